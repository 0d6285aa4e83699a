bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 1-4
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 110 ax 0 0 -1
input 110 ax 1 1 -1
input 144 ax 0 1 -1
input 144 ax 1 0 -1
input 220 kd 41
input 221 ku 41
input 222 ax 0 -1 -1
input 293 kd 41
input 293 ax 0 0 -1
input 294 ku 41
input 295 ax 1 -1 -1
input 325 ax 0 1 -1
input 325 ax 1 0 -1
input 338 ax 0 0 -1
input 355 kd 41
input 356 ku 41
input 357 ax 0 -1 -1
input 370 ax 0 0 -1
input 370 ax 1 -1 -1
input 403 ax 0 1 -1
input 403 ax 1 0 -1
input 427 ax 0 -1 -1
input 455 kd 41
input 455 ax 0 0 -1
input 456 ku 41
input 457 ax 0 1 -1
input 569 kd 41
input 570 ku 41
input 574 ax 0 0 -1
input 574 ax 1 1 -1
input 630 ax 1 -1 -1
input 631 kd 41
input 632 ku 41
input 633 ax 1 1 -1
input 642 ax 0 -1 -1
input 642 ax 1 0 -1
input 676 ax 0 0 -1
input 693 kd 41
input 694 ku 41
input 695 ax 0 -1 -1
input 755 ax 0 0 -1
input 756 ax 0 -1 -1
input 776 ax 0 0 -1
input 776 ax 1 -1 -1
input 815 kd 41
input 815 ax 1 1 -1
input 816 ku 41
input 818 ax 0 -1 -1
input 818 ax 1 0 -1
input 858 ax 0 0 -1
input 858 ax 1 -1 -1
input 922 ax 0 1 -1
input 922 ax 1 0 -1
input 956 ax 0 0 -1
input 956 ax 1 1 -1
input 1020 ax 0 1 -1
input 1020 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232571586a746bc9e2919c941938a1d670a0c7218a00216450a296c9afc292c8713926af2202
steps 51 ad384db3ed20fee979a1b403836e0a3e66dab45129dc449450cd357808d9e06398d6632f4b330752f6787392a0e649bcf2e4cd5438097778df69bb67606379324954addbff76e41beb02c5ff9ac4acaf387bc244492013bec9c1c138a6a42acb389e3a6c
steps 101 22c543559d69882e2b3709e1e9cf0e74ed3bf469bb42d442e7f86743437e53b445d0bba7ad7a86b52f64e738638af89133b7a85ec7d12d74716e7e9fdefce68c3a00e75251c228874bee2746f72a39a69accd7bbf82ce4087207e54b0c1885b610c20850
steps 151 a7f346d4baa3f02a85be4e269fc7311738d6d7987bdfc4f185ec930f8680e353bdec1fa61a5fc21cf0af30395d24b6e7bba408733d5e0125cfdab40f23651792c132686f98f28334953dc8d8bb4fbf0b0618a59138ce4a6c0b5c88ed003d63cdf1ea0c0c
steps 201 a97cde2d0d3ddf7ce519a4c4fd0d98b61a6430b7fc3529b0941b50f603cae70ec2ddb70d083c8cf05884ae27c2c5cbb702ec2e812d252e5bd08ef03215034465b2e93d9256f56e0027a0f780d4b890e4dffbd30ddfa446b65e6d158d1d4859c1a661fbde
steps 251 9b4209ab733383778a08e37f1a6597057ca0ab512f126678ddaa036585159c58c5316667a47018b82bf30b3b760d06238f7d2f7afb42b7da886c71591e41633d455e7a8464966b84b3ae5dc1cff33cf9b28d0715a3bc6ac2d28488b026babe8a230263cc
steps 301 52a5d1ad742fe6423697f9a74fd4d4eabe901ed280dff73a1df6e6753c6a17c6c5f869ff16ea5d88912201c8eb3c3c543c32a94d6896ce0fdebfea22563cdb556684cbef8302dc7135d61d945cd642dcccad9c3758e5955ee16e0435347d37ff5718e2d9
steps 351 ad61d4392050455d2f05a932fe028f08d9a1f653be848e568a83ecdd7f00a471507c8ee42a05bceb5ef96096ca10c5eea78f7929eeaa44a2d5e1d1cef4af69e841cdc6683310eb1ebe2c05fc9adc2649af268a0b7e9e5e140411b89e6aa5f1ef0d31158d
steps 401 f781170bf321251cbd847c12a240d98055cb409829c5c103e0fc8b405ecfed9236a1d0b3084e2368af0e7d5984ba5cd5662de09117332aa49ac39698e62961c4ae5c82773a49ffe3c5acb27f9bb2b85955f7e6b22e02869ff78909e589a37c94f955e3ec
steps 451 5ecbe24c31fbee7bf75a808fe8369c3beb8f9b99d7c06774a91f3a73aa2e28e4c9f1e8c78b06d211249d54a9e095ea8bf3daaeff21a240332a775f4f13d48b5ac87250926626d3bafe51d54355a485148069facd94b8e64258b74f7769d763adfc7e4e1f
steps 501 56f0081f2f41ad7673b13aa267a1b92281645411ceea6afac19c9dbd2c409e149d10d4e7ec09652d459cfe60e6799de4c0fb938023d0cd588f3cce9aac2082c118132a98e8861bff4c8902010a2ecd81937052a8eafe4b771e2b2c9e84104bfe584f8d25
steps 551 c4cf6174b105a99eec2115adbf0b1a054b65078b5814d91633d649bc6b4181358a006a441d8c5c991dcac9c84bb1be40105f8574af23b7506b21bc51fd316bb05c0411d170957dfda1abcb44bbfdfb8b58345e67d2dc5d1ad6d465421df5dbb3f7954b42
steps 601 fb13cec65d25b733a30baa2d004cfeb818d0abd090360023b57d343d38d4a4bd4174422add8afb54ef6e8659eee6f9487bd0f58d184dff48340d041aa785319bfb6d6b286eb3b6f487304098dbce1805a55703cd961a47440e8b705ed57f8bf5c2a8ae4c
steps 651 de36168e63388405a7cade78968476b2561d72cc7d539e24e02b181047bb227ef94ef801c8aade431b2cc9049cdb8bb1e65115e1e1f8c314b64fca7d6ab1a292e5cf49a54d72ee1708f3af5b6ee7ff4a3a547af2910b9d6a31dff13b1f3ebcb7d6afb327
steps 701 54900a345334bbc5b59b445b786ef078414a25ee67745ec1970cfb25a529b6ada1874bbae78e9662fb4e0e6015392d36fc1dc7d28ded474e05b7f3249c7ec268e03e71e68776ab4527809a370e7a0256c943d810545f9bfe5b04dfe774a675e96c82524a
steps 751 b7bf4cf449f914ec72f1245f6f7be484bb778fcd4e23f791c5d286cad7f2a792f6940af0b08c8f1f85d4c5607815812d4caa18d351015f5963c81e0d1765f62a8ef234feeed51eab828fc8de6796e0c84c9b9c19944405d7cfb6dcb9d357c09b41a62201
steps 801 3f46d4363b7f1ff7646bf1a334424f57be3dcb2bff30c0a3477bc4820f9c7a9b5f3b15e373480128a7f7ce7ac38c43221db794ad2ba847e51c16c3c78c62f0af626f46a6af32ce5ae5357e4246fa5ce439c4d38ff92cc2d7ff1a977e0ada1e4d33913910
steps 851 6b12675c37c839762f8c82c884c6d4459f46ce897361293655bd0f6e73e259ec20c7bce568ba3ea81f03d8f3d0d690ffec9307b9931d76577c7c70797b2d152791a0db429c7e6eae7149cd06cad348c8f339e911d5ab8edaad81749bda69524d51edcbae
steps 901 ab65649bb9b7a74e5e9961fe41eb4811d5b886e468ebb8bc9ed775760201c96843130a8ea1c2384c39f5a1c393223192fea876552cdd781ae82d8076b900985e46c1339ee32eaa21a073617b1f3ef09d871744a4223fce3413cac55df0c3c4e9c8555202
steps 951 bc383d7ce7c44785509e9b4e
check 61 50 aaab770f5b2b2202
set L3.bush(2,4) exploded 0
set L3.bush(4,0) exploded 0
set L3.bush(5,3) exploded 0
set L3.bush(6,2) exploded 0
set L3.bush(7,2) exploded 0
set L3.bush(8,0) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 1
set L3.dog1 on 1
set L3.dog1 smells 0
set L3.dog1 speed 1.62
set L3.dog1 tx 6
set L3.dog1 ty 4
set L3.dog1 x 23.7320232
set L3.dog1 y 3.28539348
set L4.bush(0,6) exploded 0
set L4.bush(2,1) exploded 0
set L4.bush(4,4) exploded 0
set L4.bush(6,4) exploded 0
set L4.bush(6,5) exploded 0
set L4.bush(7,4) exploded 0
set L4.bush(8,6) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 1
set L4.dog1 on 1
set L4.dog1 smells 0
set L4.dog1 speed 1.67999995
set L4.dog1 tx 8
set L4.dog1 ty 2
set L4.dog1 x 35.3612251
set L4.dog1 y 2.29662657
set L4.dog2 dead 0
set L4.dog2 moving 1
set L4.dog2 on 1
set L4.dog2 smells 0
set L4.dog2 speed 1.77999997
set L4.dog2 tx 4
set L4.dog2 ty 2
set L4.dog2 x 31.3499985
set L4.dog2 y 2.2666657
set L5.bush(10,5) exploded 0
set L5.bush(10,6) exploded 0
set L5.bush(2,6) exploded 0
set L5.bush(4,2) exploded 0
set L5.bush(5,3) exploded 0
set L5.bush(6,0) exploded 0
set L5.bush(7,1) exploded 0
set L5.bush(8,6) exploded 0
set L5.bush(9,3) exploded 0
set L5.dog1 dead 0
set L5.dog1 moving 0
set L5.dog1 on 0
set L5.dog1 smells 0
set L5.dog1 speed 1.74000001
set L5.dog1 tx 4
set L5.dog1 ty 3
set L5.dog1 x 41.5499992
set L5.dog1 y 2.79999995
set L5.dog2 dead 0
set L5.dog2 moving 0
set L5.dog2 on 0
set L5.dog2 smells 0
set L5.dog2 speed 1.84000003
set L5.dog2 tx 8
set L5.dog2 ty 5
set L5.dog2 x 46.1499977
set L5.dog2 y 4.4000001
set flow expired 0
set flow level 4
set flow limited 0
set flow scale 1
set flow stars 0
set flow started 1
set flow transition 0
set pig cooldown 0
set pig dead 0
set pig hp 3
set pig key 0
set pig tx 0
set pig ty 3
set pig x 27.5870667
set pig y 2.89887619
set timer left 44.6399918
set timer running 1
check 121 100 78283b32ab7b3a6c
set L3.dog1 tx 5
set L3.dog1 x 22.549839
set L3.dog1 y 3.59981704
set L4.dog1 ty 0
set L4.dog1 x 34.7713356
set L4.dog1 y 0.72358346
set L4.dog2 ty 0
set L4.dog2 x 30.7249966
set L4.dog2 y 0.59999752
set pig tx 2
set pig ty 5
set pig x 29.8373661
set pig y 4.00559568
set timer left 43.6399689
check 181 150 65b7f4d863a80850
set L3.dog1 tx 3
set L3.dog1 x 20.9298325
set L3.dog1 y 3.60000038
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 x 34.6533661
set L4.dog1 y 0.408974409
set L4.dog2 ty 2
set L4.dog2 x 31.2250004
set L4.dog2 y 1.93333352
set pig tx 4
set pig ty 6
set pig x 32.0923119
set pig y 5.09699869
set timer left 42.639946
check 241 200 9ebda2f9c8ac0c0c
set L3.dog1 tx 5
set L3.dog1 x 22.4202385
set L3.dog1 y 3.5999999
set L4.bomb1 exploded 0
set L4.bomb1 x 34.4500008
set L4.bomb1 y 5.20000029
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 ty 1
set L4.dog1 x 34.9483109
set L4.dog1 y 1.1954962
set L4.dog2 tx 2
set L4.dog2 x 29.4936352
set L4.dog2 y 1.99978387
set pig cooldown 1
set pig tx 5
set pig x 33.1721611
set pig y 5.10023117
set timer left 41.6399231
check 301 250 fb83fae383bafbde
set L3.dog1 tx 6
set L3.dog1 x 24.0402451
set L4.bomb2 exploded 0
set L4.bomb2 x 30.4500008
set L4.bomb2 y 5.20000029
set L4.dog1 ty 3
set L4.dog1 x 35.5382042
set L4.dog1 y 2.76853943
set L4.dog2 ty 4
set L4.dog2 x 29.8036556
set L4.dog2 y 3.47604942
set pig tx 2
set pig x 30.4868145
set pig y 4.81933355
set timer left 40.6399002
check 361 300 a519bf9b35dc63cc
drop L4.bomb1
set L3.dog1 tx 8
set L3.dog1 x 25.6602516
set L4.bomb3 exploded 0
set L4.bomb3 x 30.8500004
set L4.bomb3 y 3.60000014
set L4.bush(6,5) exploded 1
set L4.bush(8,6) exploded 1
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 4
set L4.dog1 x 35.844944
set L4.dog1 y 3.58652186
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 1
set L4.dog2 x 28.8949203
set L4.dog2 y 3.59891605
set L4.key1 on 1
set L4.key1 x 36.4500008
set L4.key1 y 5.20000029
set pig tx 3
set pig ty 4
set pig x 30.4854774
set pig y 3.69574165
set timer left 39.6398773
check 421 350 09fd733d74ebe2d9
drop L4.bomb2
drop L4.bush(6,5)
drop L4.bush(8,6)
set L3.dog1 ty 2
set L3.dog1 x 25.3347569
set L3.dog1 y 2.22608948
set L4.bush(0,6) exploded 1
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 x 35.7387543
set L4.dog1 y 3.30337501
set L4.dog2 moving 1
set L4.dog2 speed 2.02564144
set L4.dog2 x 29.2868309
set L4.dog2 y 3.5993607
set pig cooldown 0
set pig ty 2
set pig x 30.3756065
set pig y 2.12270832
set timer left 38.6398544
check 481 400 9aa4b364ba1e158d
drop L4.bomb3
drop L4.bush(0,6)
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 ty 1
set L3.dog1 x 24.9593601
set L3.dog1 y 1.2249577
set L4.bomb4 exploded 0
set L4.bomb4 x 29.25
set L4.bomb4 y 2
set L4.bush(4,4) exploded 1
set L4.dog1 ty 2
set L4.dog1 x 35.1488647
set L4.dog1 y 1.73033416
set L4.dog2 smells 1
set L4.dog2 speed 2.48962474
set L4.dog2 tx 2
set L4.dog2 ty 2
set L4.dog2 x 29.3581696
set L4.dog2 y 2.2884891
set pig cooldown 1
set pig x 30.4919186
set pig y 2.09796286
set timer left 37.6398315
check 541 450 9e144e710217e3ec
drop L4.bush(4,4)
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 1
set L4.dog1 x 34.9601097
set L4.dog1 y 1.22695875
set L4.dog2 smells 0
set L4.dog2 speed 1.77999997
set L4.dog2 tx 4
set L4.dog2 x 31.1193867
set L4.dog2 y 2.00000095
set pig cooldown 0
set pig tx 6
set pig x 33.4919395
set timer left 36.6398087
check 601 500 f9394ff81e2e4e1f
drop L4.bomb4
set L3.dog1 moving 1
set L3.dog1 speed 1.62
set L3.dog1 ty 2
set L3.dog1 x 25.1300049
set L3.dog1 y 1.6800133
set L4.bomb5 exploded 0
set L4.bomb5 x 35.25
set L4.bomb5 y 2
set L4.bush(2,1) exploded 1
set L4.dog1 moving 1
set L4.dog1 speed 2.40128016
set L4.dog1 ty 2
set L4.dog1 x 35.3702393
set L4.dog1 y 2.32065558
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 ty 3
set L4.dog2 x 31.5467548
set L4.dog2 y 2.79198551
set pig cooldown 1
set pig tx 8
set pig ty 4
set pig x 35.5965538
set pig y 3.39009738
set timer left 35.6397858
check 661 550 d8ad556acab18d25
drop L4.bush(2,1)
set L3.dog1 ty 3
set L3.dog1 x 25.6988258
set L3.dog1 y 3.19686866
set L4.bomb6 exploded 0
set L4.bomb6 x 36.1500015
set L4.bomb6 y 4.4000001
set L4.dog1 moving 0
set L4.dog1 smells 1
set L4.dog1 speed 0
set L4.dog1 ty 5
set L4.dog1 x 36.1455345
set L4.dog1 y 4.38809109
set L4.dog2 moving 1
set L4.dog2 speed 2.04699993
set L4.dog2 ty 2
set L4.dog2 x 31.123209
set L4.dog2 y 1.66190684
set L4.key1 on 0
set pig key 1
set pig tx 7
set pig ty 6
set pig x 35.2725105
set pig y 5.09031248
set timer left 34.6397629
check 721 600 eaf69a96ee134b42
drop L4.bomb5
set L3.dog1 tx 7
set L3.dog1 ty 4
set L3.dog1 x 24.6479721
set L3.dog1 y 3.5998311
set L4.bomb7 exploded 0
set L4.bomb7 x 34.4500008
set L4.bomb7 y 5.20000029
set L4.dog1 moving 1
set L4.dog1 smells 0
set L4.dog1 speed 1.93199992
set L4.dog1 x 36.2812195
set L4.dog1 y 4.7498889
set L4.dog2 ty 1
set L4.dog2 x 30.9219646
set L4.dog2 y 1.1252389
set pig tx 5
set pig x 33.2329559
set pig y 5.09595966
set timer left 33.63974
check 781 650 8a851ff13dd4ae4c
drop L4.bomb6
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 6
set L3.dog1 ty 3
set L3.dog1 x 23.5571976
set L3.dog1 y 2.8179729
set L4.dog1 tx 7
set L4.dog1 ty 6
set L4.dog1 x 34.9758301
set L4.dog1 y 5.19977093
set L4.dog2 ty 3
set L4.dog2 x 31.6407204
set L4.dog2 y 3.04190874
set pig cooldown 0
set pig tx 2
set pig x 30.448967
set pig y 4.87690115
set timer left 32.6397171
check 841 700 99fb5552e8d0b327
drop L4.bomb7
drop L4.dog1
set L4.bomb8 exploded 0
set L4.bomb8 x 29.8500004
set L4.bomb8 y 3.60000014
set L4.bomb9 exploded 0
set L4.bomb9 x 33.8499985
set L4.bomb9 y 3.60000014
set L4.bush(6,4) exploded 1
set L4.dog2 smells 1
set L4.dog2 speed 2.42364693
set L4.dog2 tx 2
set L4.dog2 ty 4
set L4.dog2 x 30.2258625
set L4.dog2 y 3.59981298
set pig cooldown 1
set pig tx 1
set pig ty 4
set pig x 28.7823105
set pig y 3.47241068
set timer left 31.6396942
check 901 750 7eb5fee97772524a
drop L4.bush(6,4)
set L3.dog1 moving 1
set L3.dog1 speed 1.62
set L3.dog1 ty 4
set L3.dog1 x 23.8298569
set L3.dog1 y 3.54620051
set L4.dog2 moving 0
set L4.dog2 smells 0
set L4.dog2 speed 0
set L4.dog2 tx 1
set L4.dog2 x 28.8814507
set L4.dog2 y 3.59999967
set pig cooldown 0
set pig tx 0
set pig ty 1
set pig x 27.1896858
set pig y 1.47915363
set timer left 30.6396713
check 961 800 70c84d0794442201
drop L4.bomb8
drop L4.bomb9
drop L4.dog2
set L3.dog1 tx 4
set L3.dog1 x 22.2538967
set L3.dog1 y 3.59981513
set L4.bush(7,4) exploded 1
set pig tx 2
set pig ty 0
set pig x 28.6511765
set pig y 0.723157167
set timer left 29.6396484
check 1021 850 a8b27451b0113910
drop L4.bush(7,4)
set L3.dog1 tx 3
set L3.dog1 x 21.087492
set L3.dog1 y 3.60000038
set pig ty 4
set pig x 29.7434425
set pig y 3.4759655
set timer left 28.6396255
check 1081 900 58ff42cedb78cbae
set L3.dog1 tx 5
set L3.dog1 x 22.7074986
set pig tx 5
set pig x 32.7396202
set pig y 3.49881315
set timer left 27.6396027
check 1141 950 e716aa7d91b35202
set L3.dog1 tx 6
set L3.dog1 x 24.3275051
set pig tx 8
set pig x 35.7396736
set pig y 3.49970055
set timer left 26.6395798
check 1149 956 c33a4fa8ac06d8ff
drop L4.key1
set L3.dog1 tx 7
set L3.dog1 x 24.554306
set L6.bush(0,5) exploded 0
set L6.bush(0,6) exploded 0
set L6.bush(1,6) exploded 0
set L6.bush(10,2) exploded 0
set L6.bush(3,4) exploded 0
set L6.bush(5,2) exploded 0
set L6.bush(6,4) exploded 0
set L6.bush(7,5) exploded 0
set L6.bush(8,4) exploded 0
set L6.dog1 dead 0
set L6.dog1 moving 0
set L6.dog1 on 0
set L6.dog1 smells 0
set L6.dog1 speed 1.79999995
set L6.dog1 tx 7
set L6.dog1 ty 2
set L6.dog1 x 56.25
set L6.dog1 y 2
set L6.dog2 dead 0
set L6.dog2 moving 0
set L6.dog2 on 0
set L6.dog2 smells 0
set L6.dog2 speed 1.89999998
set L6.dog2 tx 4
set L6.dog2 ty 6
set L6.dog2 x 54.4499969
set L6.dog2 y 5.20000029
set L6.dog3 dead 0
set L6.dog3 moving 0
set L6.dog3 on 0
set L6.dog3 smells 0
set L6.dog3 speed 1.79999995
set L6.dog3 tx 6
set L6.dog3 ty 5
set L6.dog3 x 56.1499977
set L6.dog3 y 4.4000001
set L6.farmer1 moving 0
set L6.farmer1 on 0
set L6.farmer1 speed 1.5
set L6.farmer1 state -1
set L6.farmer1 tx 2
set L6.farmer1 ty 4
set L6.farmer1 x 51.8499985
set L6.farmer1 y 3.60000014
set flow level 5
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 35.8499985
set pig y 3.60000014
set timer left 26.519577
set timer running 0
end 1149

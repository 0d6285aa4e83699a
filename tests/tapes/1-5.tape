bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-5
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 73 kd 41
input 74 ku 41
input 75 ax 0 -1 -1
input 104 ax 0 0 -1
input 104 ax 1 -1 -1
input 119 ax 1 0 -1
input 228 ax 1 1 -1
input 274 ax 0 1 -1
input 274 ax 1 0 -1
input 403 kd 41
input 404 ku 41
input 405 ax 0 -1 -1
input 414 ax 0 0 -1
input 414 ax 1 -1 -1
input 426 ax 1 0 -1
input 432 ax 1 -1 -1
input 454 ax 1 0 -1
input 558 kd 41
input 559 ku 41
input 560 ax 0 -1 -1
input 620 ax 0 0 -1
input 676 kd 41
input 677 ku 41
input 678 ax 0 -1 -1
input 698 ax 0 0 -1
input 698 ax 1 -1 -1
input 728 ax 0 -1 -1
input 728 ax 1 0 -1
input 768 ax 0 0 -1
input 768 ax 1 1 -1
input 832 ax 0 1 -1
input 832 ax 1 0 -1
input 1001 kd 41
input 1002 ku 41
input 1003 ax 0 -1 -1
input 1015 ax 0 0 -1
input 1015 ax 1 -1 -1
input 1045 ax 0 1 -1
input 1045 ax 1 0 -1
input 1074 kd 41
input 1075 ku 41
input 1076 ax 0 -1 -1
input 1147 ax 0 0 -1
input 1147 ax 1 1 -1
input 1177 ax 0 1 -1
input 1177 ax 1 0 -1
input 1252 ax 0 0 -1
input 1252 ax 1 -1 -1
input 1315 ax 0 1 -1
input 1315 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325e0ca2b2137f9662df5eff02e867e5daa03fd8a6e8bbe3716fc6bb1b21b03a42f8e68c1e6
steps 51 da348477129944c5de2d5206e81a031eb722041466150f6a929503f1e88e427fb09aab3f846d6ba10b0502846df2099e897aa889858cbbc7e9ee8dd8de887d8f973669e1e41841d64c04565f7afa3034f708630b7ca4c2c4e3672f0a65ae742efd20fae6
steps 101 0595900a013e19726720fb1d04796080625aa93b7c446018a818bfa756d7244a5751129cb063fa1797c83490f747e4680006356cb21022e4a2ada54f44556111d60402ffb038ff6a73f95c74b5df32bb19ddcbcf1ca47226c8fd358e58af1ec18b0448a4
steps 151 04c745aa9515bb25147385eab000fe2406d1ff85157e88cfd2cc31dbd33da86800e76249272da9198b9133d0cda11d7777eedf0771c8380757447851695cf81cec4d234342b2d2c41533b72a895c23f292943924f3fc3469e19b96e8fb8c9a4a998431dc
steps 201 a0cdafabe0a1d377e5deb936faaf7e9dab1a1bc50660bea9f3e4f557baa062bea23def84461e77874b78186b8de9227408ace6e2c40f69f25fb09f209b48d53e8f230aa69a56be36debbd250f53eb1abb36d539c22a626fc5d77aee8369c3cf9a31b89ad
steps 251 1b47e2bc83a638fabe15cc9b348c042efbdaee830c4547af4aa2eb9919d1f8be797a593adee2bd9f2b3f800cc5c4a69c4b61013d1f7ca8983dce356b39973d95ad4f53ca76c6c15fabfdb789858f64283c3b38f8512766c01b820028c302014495be89e5
steps 301 89374f781c6d92f38f34c2b522ae5a9b310831adf6298962eba29d7fee248b971be17afe35c1d686134942d48dffed899daf4c0b9c5392d0773f61b892407774934e11095eb39deb7d4149ef103eb6d76026ca185a110131e7f52ae2391d2a08fc995658
steps 351 5f98f5c95d7d4068a2cf202e99d49f32cca51c679fc405d235f1f02d47ee43c71a58224582160fbf8769ccd1d173580cfebf2f4a071cf00313581456f888c53f3e6f2a0ef05ceeafaa9cf4d784e38e4e2a4f33f9d72c31a659e82bd57d8f91773ec61486
steps 401 a5d129b69bcc41944134c949eeb12d93b89875cc713d432b36a902bbaf44558dc6508a424bac0127a795ebd834c6b3f70b87eefca378ea8c177c606ced1518c6c633b931afbd2034cb812646c558223cc04b6c67fee0b677fd2ca3f92390fc45b66e9acc
steps 451 869f1626b73f6e9b19966b37e700a80f701712e28c4f485bbaecc2b3856e7e7677739f3473eebd35d353fcfb01536375eb7a3793f2bd446880a641315a173ebdc0ce58b80079a0fec646d0b48d93f37692cd5844ff52075fdd10ab04d7aed31e7a4403f5
steps 501 7cb454942a854cd2be0f8626651830c246b599da35773dd0b8236180a668161698fcd3df6dd2d01d86a01a007e11262306a261f29def3939b98c7b8404cd68a4927dca756318974eb95327a3a64afbc06d274de1a3adf0496fcfc20695bd051b8219d859
steps 551 77bd3f2a8d125fc3ecafa8ff64c3924099a54792acc4fc24522514021df4a576109c66aee68b8bd4d2294ee15ff840abe534cc2bb859df81d1bd047ebf2652098094c5ea923ac4043149881735b3fb73df5658fa4adc956493e926c604143a0ec59bcdd8
steps 601 e46e006c5b315a722b4c0f6932b5fec9cc2c1d1ba253ca6c9f40ad626fc7005fbf530486179924e1e75c5c58663db26829cf9e899a065ea2b96b56814a023c0d95711d04132d9bb64fe4c7aa4d5b967bb7feab26de00f52ba8694575b3ac6ef440e6180f
steps 651 569680325e9f9407097a61a98456afa32a5aec636efc28eff6e6059e3fc06f533d5c3ed8a4ded3417f2f797a945a51f8d8088c0570462fecb9827b939e3a901150a9ab215307867281e486afa4a3867d6ef6f71aa00129873c227d3c0aae23a1fba52581
steps 701 17f04f04bc2e5bbe5dc83e0fa93a441826eb7d1573e8e5c5043781aa141fa5d160162a63baf51cb819a823df6745fbacd259e22cac22677de482f394de8ca23b7662fc97f728de0f05b1e696174a77b4c2bcd0e40ec29217904a10014552cea58e043d79
steps 751 ac8315ea7bf4d366749d31bbb64b17933a090fd86598181020f836cf00cf58d696644c84262c2f5d0ad9a2cc63501cb45a96bd77671a215b65d49818974a617c628c79f47ccbe2f79e1cbea89caec731ec26661b42cb24a4731bd66b881bd5ab21169da0
steps 801 7a74f5c2c079c1fe4e771e956231559f7e95ec0ac80c36ac96d2018444e32c5d8122b5482829e17820ee5e9c0da9ea327473f1648a9cb6c5c8844aa7e593597656be159bd286d2ede05fe8c963f0f1a6e933f7a0078b97114aef4efc63c03b647a673aaf
steps 851 41fcb263d7407236f3f690e96913b2f79bba8b04ce437e5b025c0fe8579f2c14de79c5a4a4cc0c246cb04305fd4882da6245015e24ea0e655ae74865fe1963175444f0e9da190b2130755ea0eefdcea5f10b262bcceb31961bb3967bfed249d5fc28cdb3
steps 901 8d7efafa2a7afe7f9a49717afb50f4135908c2cf20dc5f779e4303cfa30d8b1848f8d043171aef147dce4cd0e84906635a35874f13acb522cc51900d7284f3598b0c12a3d7b9747a2cdeb03922b16200b1dd65882e81654db2c236410f85d9cdf310c58c
steps 951 847d49fee365553c9c71884869748ebafe5f8302de9ff7ee5f295b44748e61b521da0c379b37f02adc444a3b835924a652982c7b9d14480a4d115889fcec4290625cb3332f7f1adcedb2d7b634b8935f5b1209dcfbdca698a342f84a0c4b38b9e7b8285c
steps 1001 1671ad500e6dc4bb6c581a25118ee394364f914e29125a81eb984f733337efd08a9b6f72cf9cd0478221ab0346e6e4957fa9938c5fe175ff3331471c3531a4a1b43951e967879729c65d9f2fc3d9b811594266ab500bd70914b54a8150b00e00413a2d66
steps 1051 36f7f5d929a33082e3208364a6c5ddc1be5dcf8694c159a4d8b20f10a11815d3c652a27059de41a85fa98b38be35db14c15aef11d2236410f8effd1004b0db6a105ea0c2660df53e8a1debe26452c473095192fccbd815c864f53149587f03fd8175ca03
check 61 50 8f59e8021794c1e6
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
set L5.dog1 moving 1
set L5.dog1 on 1
set L5.dog1 smells 0
set L5.dog1 speed 1.74000001
set L5.dog1 tx 4
set L5.dog1 ty 4
set L5.dog1 x 41.7454948
set L5.dog1 y 3.32134676
set L5.dog2 dead 0
set L5.dog2 moving 1
set L5.dog2 on 1
set L5.dog2 smells 0
set L5.dog2 speed 1.84000003
set L5.dog2 tx 8
set L5.dog2 ty 4
set L5.dog2 x 45.9432678
set L5.dog2 y 3.84869266
set L6.bush(10,2) exploded 0
set L6.bush(2,2) exploded 0
set L6.bush(3,3) exploded 0
set L6.bush(3,6) exploded 0
set L6.bush(4,1) exploded 0
set L6.bush(4,5) exploded 0
set L6.bush(5,2) exploded 0
set L6.bush(5,5) exploded 0
set L6.bush(6,0) exploded 0
set L6.bush(6,4) exploded 0
set L6.bush(6,6) exploded 0
set L6.bush(7,1) exploded 0
set L6.bush(7,3) exploded 0
set L6.bush(8,3) exploded 0
set L6.bush(8,6) exploded 0
set L6.bush(9,0) exploded 0
set L6.dog1 dead 0
set L6.dog1 moving 0
set L6.dog1 on 0
set L6.dog1 smells 0
set L6.dog1 speed 2.06999993
set L6.dog1 tx 4
set L6.dog1 ty 0
set L6.dog1 x 52.6500015
set L6.dog1 y 0.400000095
set L6.dog2 dead 0
set L6.dog2 moving 0
set L6.dog2 on 0
set L6.dog2 smells 0
set L6.dog2 speed 2.06999993
set L6.dog2 tx 8
set L6.dog2 ty 4
set L6.dog2 x 57.8499985
set L6.dog2 y 3.60000014
set L6.dog3 dead 0
set L6.dog3 moving 0
set L6.dog3 on 0
set L6.dog3 smells 0
set L6.dog3 speed 2.01999998
set L6.dog3 tx 10
set L6.dog3 ty 0
set L6.dog3 x 58.6500015
set L6.dog3 y 0.400000095
set L6.farmer1 moving 0
set L6.farmer1 on 0
set L6.farmer1 speed 1.52999997
set L6.farmer1 state -1
set L6.farmer1 tx 8
set L6.farmer1 ty 2
set L6.farmer1 x 57.25
set L6.farmer1 y 2
set flow expired 0
set flow level 5
set flow limited 0
set flow scale 1
set flow stars 0
set flow started 1
set flow transition 0
set pig cooldown 0
set pig dead 0
set pig hp 3
set pig key 0
set pig tx 1
set pig ty 4
set pig x 38.8100204
set pig y 3.60000014
set timer left 43.6399918
set timer running 1
check 121 100 79b3a56b9a43fae6
set L4.dog1 tx 7
set L4.dog1 x 33.8775711
set L4.dog1 y 2.00025201
set L4.dog2 ty 0
set L4.dog2 x 30.7249966
set L4.dog2 y 0.59999752
set L5.bomb1 exploded 0
set L5.bomb1 x 39.8499985
set L5.bomb1 y 3.60000014
set L5.dog1 tx 2
set L5.dog1 x 40.3283348
set L5.dog1 y 3.59996271
set L5.dog2 tx 10
set L5.dog2 x 47.4352264
set L5.dog2 y 3.60001135
set pig cooldown 1
set pig tx 0
set pig ty 3
set pig x 37.7171783
set pig y 2.925843
set timer left 42.6399689
check 181 150 fc4b19bb84d648a4
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 6
set L4.dog1 x 33.2727737
set L4.dog1 y 2.0000093
set L4.dog2 ty 2
set L4.dog2 x 31.2250004
set L4.dog2 y 1.93333352
set L5.dog1 tx 4
set L5.dog1 x 41.5160065
set L5.dog1 y 3.59999943
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 x 47.8400307
set L5.dog2 y 3.60000086
set pig cooldown 0
set timer left 41.639946
check 241 200 6da6a095fa3e31dc
drop L5.bomb1
drop L5.bush(2,6)
drop L5.dog1
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 ty 1
set L4.dog1 x 33.0716286
set L4.dog1 y 1.50145662
set L4.dog2 tx 2
set L4.dog2 x 29.4936352
set L4.dog2 y 1.99978387
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 8
set L5.dog2 x 46.2208138
set pig ty 4
set pig x 37.9489326
set pig y 3.54382038
set timer left 40.6399231
check 301 250 417874a71a8a89ad
set L4.dog1 tx 7
set L4.dog1 ty 0
set L4.dog1 x 33.1552162
set L4.dog1 y 0.40160346
set L4.dog2 ty 4
set L4.dog2 x 29.8036556
set L4.dog2 y 3.47604942
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 ty 5
set L5.dog2 x 46.1475525
set L5.dog2 y 4.39341974
set pig tx 1
set pig ty 6
set pig x 39.8878708
set pig y 5.09995794
set timer left 39.6399002
check 361 300 87563af5789189e5
set L4.dog1 x 33.4912148
set L4.dog1 y 0.400068045
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 1
set L4.dog2 x 28.8801498
set L4.dog2 y 3.5992732
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 ty 4
set L5.dog2 x 45.7728195
set L5.dog2 y 3.3941772
set pig tx 4
set pig x 42.8879356
set pig y 5.10013771
set timer left 38.6398773
check 421 350 e22dfea540ed5658
set L4.dog1 tx 6
set L4.dog1 ty 1
set L4.dog1 x 32.9451141
set L4.dog1 y 1.18691397
set L4.dog2 moving 1
set L4.dog2 speed 1.77999997
set L4.dog2 x 29.0225525
set L4.dog2 y 3.59938002
set L5.bomb2 exploded 0
set L5.bomb2 x 45.4499969
set L5.bomb2 y 5.20000029
set L5.dog2 ty 3
set L5.dog2 x 45.6048355
set L5.dog2 y 2.94624233
set pig cooldown 1
set pig tx 6
set pig ty 5
set pig x 44.4415627
set pig y 4.76306057
set timer left 37.6398544
check 481 400 f0bcc62f86ef1486
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 2
set L4.dog1 x 33.2400398
set L4.dog1 y 1.97343969
set L4.dog2 tx 2
set L4.dog2 ty 3
set L4.dog2 x 29.5112076
set L4.dog2 y 2.69728565
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 9
set L5.dog2 ty 4
set L5.dog2 x 46.8197594
set L5.dog2 y 3.59916162
set pig cooldown 0
set pig ty 4
set pig x 43.978054
set pig y 3.52710891
set timer left 36.6398315
check 541 450 0114be0b220b9acc
drop L5.bomb2
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 tx 5
set L4.dog1 x 32.60186
set L4.dog1 y 1.99056065
set L4.dog2 tx 3
set L4.dog2 ty 2
set L4.dog2 x 30.3289948
set L4.dog2 y 2.00076914
set L5.bush(8,6) exploded 1
set L5.dog2 moving 1
set L5.dog2 smells 1
set L5.dog2 speed 2.16384077
set L5.dog2 tx 8
set L5.dog2 x 45.9445038
set L5.dog2 y 3.59991717
set timer left 35.6398087
check 601 500 5df0a297ca0c03f5
drop L5.bush(8,6)
set L4.dog1 tx 4
set L4.dog1 x 31.373188
set L4.dog1 y 2.31562662
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 4
set L4.dog2 ty 3
set L4.dog2 x 31.5456638
set L4.dog2 y 2.78952003
set L5.bomb3 exploded 0
set L5.bomb3 x 43.8499985
set L5.bomb3 y 3.60000014
set L5.dog2 speed 2.72320008
set L5.dog2 tx 5
set L5.dog2 x 43.312027
set L5.dog2 y 3.60000014
set pig cooldown 1
set pig tx 4
set pig x 41.9380074
set timer left 34.6397858
check 661 550 086a878496f9d859
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 3
set L4.dog1 x 31.5460091
set L4.dog1 y 2.78907037
set L4.dog2 moving 1
set L4.dog2 speed 1.77999997
set L4.dog2 x 31.4332943
set L4.dog2 y 2.48946881
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 x 42.8763275
set pig cooldown 0
set pig tx 3
set pig x 40.9779854
set timer left 33.6397629
check 721 600 a7aedbd55839cdd8
drop L5.bomb3
drop L5.dog2
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 x 31.4043922
set L4.dog1 y 2.41155934
set L4.dog2 ty 1
set L4.dog2 x 30.8085117
set L4.dog2 y 0.822717309
set L5.bomb4 exploded 0
set L5.bomb4 x 40.8499985
set L5.bomb4 y 3.60000014
set pig cooldown 1
set pig tx 2
set pig ty 3
set pig x 39.5576591
set pig y 2.45969343
set timer left 32.63974
check 781 650 81f7b7efc901180f
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 5
set L4.dog1 ty 2
set L4.dog1 x 32.2253685
set L4.dog1 y 2.0000639
set L4.dog2 ty 2
set L4.dog2 x 31.1335201
set L4.dog2 y 1.68938327
set pig cooldown 0
set pig tx 0
set pig x 37.6875191
set pig y 2.71820855
set timer left 31.6397171
check 841 700 cfebf3c54b342581
drop L5.bomb4
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 tx 4
set L4.dog1 x 31.4861717
set L4.dog1 y 2.00001669
set L4.dog2 tx 3
set L4.dog2 x 29.7864437
set L4.dog2 y 1.999807
set pig tx 1
set pig ty 6
set pig x 39.0493317
set pig y 5.09098959
set timer left 30.6396942
check 901 750 c632833136423d79
set L4.dog1 ty 0
set L4.dog1 x 30.742815
set L4.dog1 y 0.647507429
set L4.dog2 tx 2
set L4.dog2 ty 3
set L4.dog2 x 29.687851
set L4.dog2 y 3.16745043
set pig tx 4
set pig x 42.0481529
set pig y 5.09970903
set timer left 29.6396713
check 961 800 cbe134eb195d9da0
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 5
set L4.dog1 x 31.6342392
set L4.dog1 y 0.400434256
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 1
set L4.dog2 ty 4
set L4.dog2 x 28.8771019
set L4.dog2 y 3.59910774
set pig tx 7
set pig x 45.0482216
set timer left 28.6396484
check 1021 850 be3705b393b13aaf
set L5.bomb5 exploded 0
set L5.bomb5 x 47.4499969
set L5.bomb5 y 5.20000029
set pig cooldown 1
set pig tx 8
set pig x 46.4429131
set pig y 4.81881142
set timer left 27.6396255
check 1081 900 e59b4b585f30cdb3
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 tx 6
set L4.dog1 ty 1
set L4.dog1 x 32.8352623
set L4.dog1 y 0.901755095
set L4.dog2 moving 1
set L4.dog2 speed 1.77999997
set L4.dog2 tx 2
set L4.dog2 ty 3
set L4.dog2 x 29.6331253
set L4.dog2 y 3.0306375
set L5.bomb6 exploded 0
set L5.bomb6 x 47.8499985
set L5.bomb6 y 3.60000014
set pig tx 9
set pig ty 4
set pig x 47.3415718
set pig y 3.69521952
set timer left 26.6396027
check 1141 950 3e68167e62e1c58c
drop L5.bomb5
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 x 32.94384
set L4.dog1 y 1.18398988
set L4.dog2 tx 3
set L4.dog2 ty 2
set L4.dog2 x 29.9727364
set L4.dog2 y 2.00828433
set L5.bush(10,6) exploded 1
set L5.key1 on 1
set L5.key1 x 48.4499969
set L5.key1 y 5.20000029
set pig cooldown 0
set pig tx 6
set pig x 44.3415031
set timer left 25.6395798
check 1201 1000 7dd248b1b89d285c
drop L5.bomb6
drop L5.bush(10,6)
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 ty 2
set L4.dog1 x 32.7687302
set L4.dog1 y 1.98450112
set L4.dog2 tx 4
set L4.dog2 ty 3
set L4.dog2 x 31.4229927
set L4.dog2 y 2.4933784
set L5.bush(10,5) exploded 1
set pig tx 7
set pig ty 6
set pig x 45.7682381
set pig y 5.09970903
set timer left 24.6395569
check 1261 1050 6669596cc52e2d66
drop L5.bush(10,5)
set L4.dog1 tx 5
set L4.dog1 x 31.9961624
set L4.dog1 y 1.9996711
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 x 31.5456047
set L4.dog2 y 2.78938985
set L5.key1 on 0
set pig key 1
set pig tx 10
set pig ty 5
set pig x 48.1197472
set pig y 4.65042114
set timer left 23.639534
check 1321 1100 7f84d0041bc5ca03
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 4
set L4.dog1 ty 3
set L4.dog1 x 31.5458794
set L4.dog1 y 2.78875113
set L4.dog2 moving 1
set L4.dog2 speed 1.77999997
set L4.dog2 ty 1
set L4.dog2 x 30.9334698
set L4.dog2 y 1.15592015
set pig ty 2
set pig x 47.4716682
set pig y 2.12233448
set timer left 22.6395111
check 1321 1100 23147d571c80d7cc
drop L5.key1
set L4.dog2 x 30.920969
set L4.dog2 y 1.12258685
set L7.bush(10,2) exploded 0
set L7.bush(11,2) exploded 0
set L7.bush(11,6) exploded 0
set L7.bush(12,5) exploded 0
set L7.bush(12,6) exploded 0
set L7.bush(3,3) exploded 0
set L7.bush(4,4) exploded 0
set L7.bush(6,4) exploded 0
set L7.bush(6,6) exploded 0
set L7.bush(8,2) exploded 0
set L7.bush(9,2) exploded 0
set L7.bush(9,5) exploded 0
set L7.dog1 dead 0
set L7.dog1 moving 0
set L7.dog1 on 0
set L7.dog1 smells 0
set L7.dog1 speed 1.86000001
set L7.dog1 tx 11
set L7.dog1 ty 0
set L7.dog1 x 71.6500015
set L7.dog1 y 0.400000095
set L7.dog2 dead 0
set L7.dog2 moving 0
set L7.dog2 on 0
set L7.dog2 smells 0
set L7.dog2 speed 1.96000004
set L7.dog2 tx 10
set L7.dog2 ty 0
set L7.dog2 x 70.6500015
set L7.dog2 y 0.400000095
set L7.dog3 dead 0
set L7.dog3 moving 0
set L7.dog3 on 0
set L7.dog3 smells 0
set L7.dog3 speed 1.86000001
set L7.dog3 tx 8
set L7.dog3 ty 6
set L7.dog3 x 70.4499969
set L7.dog3 y 5.20000029
set flow level 6
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 47.25
set pig y 2
set timer running 0
end 1321

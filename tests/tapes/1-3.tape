bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-3
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 125 kd 41
input 126 ku 41
input 127 ax 0 -1 -1
input 138 ax 0 0 -1
input 138 ax 1 1 -1
input 150 ax 1 0 -1
input 280 ax 1 -1 -1
input 292 ax 0 1 -1
input 292 ax 1 0 -1
input 380 kd 41
input 381 ku 41
input 382 ax 0 -1 -1
input 392 ax 0 0 -1
input 392 ax 1 1 -1
input 404 ax 1 0 -1
input 505 ax 1 -1 -1
input 517 ax 0 1 -1
input 517 ax 1 0 -1
input 546 kd 41
input 547 ku 41
input 548 ax 0 -1 -1
input 599 ax 0 0 -1
input 622 ax 0 -1 -1
input 642 ax 0 0 -1
input 642 ax 1 1 -1
input 671 ax 1 -1 -1
input 700 ax 0 1 -1
input 700 ax 1 0 -1
input 774 ax 0 0 -1
input 774 ax 1 1 -1
input 804 ax 0 1 -1
input 804 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325b071ed6430a328f193ba40a4c494c62665cfbc43043e05d2d342fe074b9eada08d450920
steps 51 965825e402f655e4d927c576b08a01783fb7f4954abeb9f746e3224cfcb89167c5b51e63e1a766a7293f3c2ad3676eeb8e4ae19f0ecd553ebe63f01dafbd5ed83bf3237ce6ccfcc630da9a90fe6f0b0c0a4971956d8e3ebe464d5f333ab8b61f3e33a2e1
steps 101 981af3761dee0ab7a804ce2f2e99e3d03a759aa6adafc3646388009d0e9420a5de81571509b027dfd3422f42e4f5a305d06bb11a3cdfd563723a7554de2d47ab83659726666bfee4a6d01a82b872e618904963f2e4bd391352528b746f80c51ecbe5df70
steps 151 8d63803b858f5d19490ec0e779e83f4a887cbe32f4e923334181b17932d25c47b4580089e147049500e21a5a8f47cc069a0dc7c06072628b2bef18e6013f6c46f1de8560bb81718a87802d7fb5a2987354d6b365ec7946ea7a38a42a1f54a55808136a84
steps 201 75ee7c093466b817fcd6649028b69b3164666460407a9d66e5bb8b049b4d03af1639f65e58a7de0c43718991ff33d8292759b0d06daff1267f3b9d22426ea1510b1bc20be2dad3f70875a4081e867e0ed14409f3119159cfa44d4c92ae11da6693353f4b
steps 251 6558614d9edb9d5eee005c8d1249dd32386a9aea426900f0194d2ef485d962071f4078c3be3ed6161916b5ff8cff6136fac1059578d284819517c4067465671b74545b4cff672f44b07d1629a406528434324b7ad140a4d5fa19cb6e511291f15b5d0b84
steps 301 d9d112ab8ecc957a20df8baf34ecae7fb62d249e64d8b01efdccc945e855090d91c24f5652b71ff43a624b5c6b53c22c72453ded08ceab81bdb46087fa9a99831b2043357d5292a42aed7d595a6c16f4f06b11f4ddb5a97effbf637ba695e4cc315c4533
steps 351 0dc04a89a41fe89217623985fbcecd6d9de74f770a8d907056b1414ec49698e508b4d2003bc5f61d26bc3aff20849a3e7d76bb0126297e44ee60665b6150f3a8043dfdab890b6129e3636279356ed4182e231fc26aaf6edf12cd1f63906c7064d492842d
steps 401 34594066ce9fbb7dcab077b9d596a3599780dce3c70ee39de644b1dc963de917e850c5896e5ce0ec8bcb3d6d677ca2a74b72ff72ff6819c42c84bdd27b50048d7d9c5950dad510b7edd55ff87d97b68fa924ecdbcb767efc58deeb5ed9ef242688bd597b
steps 451 de2386238c09839f85f9e94d62e81119a70186396347b886619abfeefec170be681c65d070aef1a0e3b042b505ff0893ff7153e87901eddac1d4a8077c43406cea9f45cdbde650ea86155c090686c7fb32a5b44f9fd102f0ff65a1ce96828862d9b1542c
steps 501 df9b0a8766d0d1b31cbb19191feca6d65a7a42d41b4f5565760ace6448c159c3a8fa753a33c0accdfdc12814dc6fe8c7336a13b41f065bd9ccd2200d40bb8afcd6254f345b7a90f3c1154aadc5415ba7aec2b101f11ccc5b65a4b73f021fa3a858e3659e
steps 551 e06460977e26b75d69748be3796294cf16c420458c4bb15e1176754f5c26ea8796a2245e282ba5a8f7a2db3917649b8f4f48cc2f9224ca8a3f0cf97fb7bc6042182eda7a2c89807da6c1ed9686378aa0723334d5561ad20b6a26223718b9b3aa76cb31ce
steps 601 4fa1a8340e111a89111aa36a3f4f30139442752b18f4e2e1b52269298b9605e4e746fa13218c1800731a247c5ff7190c03fdd79258c6ffcd662cf56d824a2b4723c9d5ee50e3b206d37aef8445ef59628ee590696f8ba0fde8730df323d4f15188d74172
steps 651 e900d088d0f492abce8463c55034cc4ecda3c0fe7f59eb3128d2ff060281f0e69253fa9284096fb1699306ad486c9737222e5cb8
check 61 50 d6e1d7752f040920
set L2.bush(2,4) exploded 0
set L2.bush(4,2) exploded 0
set L2.bush(5,3) exploded 0
set L2.bush(6,4) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 1
set L2.dog1 on 1
set L2.dog1 smells 0
set L2.dog1 speed 1.55999994
set L2.dog1 tx 5
set L2.dog1 ty 2
set L2.dog1 x 14.7492065
set L2.dog1 y 2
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
set L4.dog1 moving 0
set L4.dog1 on 0
set L4.dog1 smells 0
set L4.dog1 speed 1.67999995
set L4.dog1 tx 8
set L4.dog1 ty 3
set L4.dog1 x 35.5499992
set L4.dog1 y 2.79999995
set L4.dog2 dead 0
set L4.dog2 moving 0
set L4.dog2 on 0
set L4.dog2 smells 0
set L4.dog2 speed 1.77999997
set L4.dog2 tx 4
set L4.dog2 ty 3
set L4.dog2 x 31.5499992
set L4.dog2 y 2.79999995
set flow expired 0
set flow level 3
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
set pig ty 1
set pig x 16.9129333
set pig y 1.10112381
set timer left 34.6399918
set timer running 1
check 121 100 5de62221b96ea2e1
set L2.dog1 tx 6
set L2.dog1 ty 1
set L2.dog1 x 14.8773212
set L2.dog1 y 1.00622582
set L3.dog1 tx 5
set L3.dog1 x 22.549839
set L3.dog1 y 3.59981704
set pig tx 2
set pig ty 0
set pig x 19.0937767
set pig y 0.505367398
set timer left 33.6399689
check 181 150 82c76b70007bdf70
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 0
set L2.dog1 x 14.6582317
set L2.dog1 y 0.421952724
set L3.bomb1 exploded 0
set L3.bomb1 x 19.6499996
set L3.bomb1 y 0.399999976
set L3.dog1 tx 3
set L3.dog1 x 20.9298325
set L3.dog1 y 3.60000038
set pig cooldown 1
set pig ty 1
set pig x 19.0644455
set pig y 1.06716502
set timer left 32.639946
check 241 200 f904dd8b19ef6a84
set L2.dog1 moving 1
set L2.dog1 speed 1.55999994
set L2.dog1 tx 5
set L2.dog1 x 13.8784122
set L2.dog1 y 0.404973626
set L3.dog1 tx 5
set L3.dog1 x 22.4202385
set L3.dog1 y 3.5999999
set pig cooldown 0
set timer left 31.6399231
check 301 250 0874820884d53f4b
drop L3.bomb1
drop L3.bush(4,0)
set L2.dog1 tx 4
set L2.dog1 x 12.3184452
set L2.dog1 y 0.400001645
set L3.dog1 tx 6
set L3.dog1 x 24.0402451
set pig tx 3
set pig ty 0
set pig x 19.3337746
set pig y 0.505367398
set timer left 30.6399002
check 361 300 563d87c09e8d0b84
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 3
set L2.dog1 x 11.6632366
set L2.dog1 y 0.399999738
set L3.dog1 tx 8
set L3.dog1 x 25.6602516
set pig tx 6
set pig x 22.3330345
set pig y 0.498861194
set timer left 29.6398773
check 421 350 40514051f5874533
set L3.bomb2 exploded 0
set L3.bomb2 x 23.6499996
set L3.bomb2 y 0.399999976
set L3.dog1 ty 2
set L3.dog1 x 25.3347569
set L3.dog1 y 2.22608948
set pig cooldown 1
set pig ty 1
set pig x 23.0236969
set pig y 1.06065881
set timer left 28.6398544
check 481 400 e21cfa79e8a5842d
set L2.dog1 moving 1
set L2.dog1 speed 1.55999994
set L2.dog1 tx 4
set L2.dog1 ty 1
set L2.dog1 x 12.8387718
set L2.dog1 y 0.921533585
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 ty 1
set L3.dog1 x 24.9593601
set L3.dog1 y 1.2249577
set pig cooldown 0
set timer left 27.6398315
check 541 450 9f4ad6936bef597b
drop L3.bomb2
drop L3.bush(8,0)
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 x 12.9429302
set L2.dog1 y 1.18230104
set L3.dog1 smells 1
set L3.key1 on 1
set L3.key1 x 24.6499996
set L3.key1 y 0.399999976
set pig tx 7
set pig ty 0
set pig x 24.0130196
set pig y 0.498861194
set timer left 26.6398087
check 601 500 9add72ec122d542c
set L2.dog1 moving 1
set L2.dog1 speed 1.55999994
set L2.dog1 x 12.8116436
set L2.dog1 y 0.831675529
set L3.bomb3 exploded 0
set L3.bomb3 x 24.6499996
set L3.bomb3 y 0.399999976
set L3.dog1 moving 1
set L3.dog1 smells 0
set L3.dog1 speed 1.94497156
set L3.dog1 ty 2
set L3.dog1 x 25.1907177
set L3.dog1 y 1.84191084
set L3.key1 on 0
set pig cooldown 1
set pig key 1
set pig tx 5
set pig x 21.8530388
set timer left 25.6397858
check 661 550 574c9d1530c3659e
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 3
set L2.dog1 ty 0
set L2.dog1 x 11.6603289
set L2.dog1 y 0.400231719
set L3.dog1 speed 1.86299992
set L3.dog1 ty 4
set L3.dog1 x 25.8456249
set L3.dog1 y 3.58833432
set pig cooldown 0
set pig tx 4
set pig ty 1
set pig x 21.1701145
set pig y 1.39773738
set timer left 24.6397629
check 721 600 0e00a2d5ff2731ce
drop L3.bomb3
set L3.dog1 tx 6
set L3.dog1 x 23.9826717
set L3.dog1 y 3.59995914
set pig tx 5
set pig ty 0
set pig x 21.9130383
set pig y 0.498861194
set timer left 23.63974
check 781 650 a426d7d89b5f4172
set L2.dog1 moving 1
set L2.dog1 speed 1.55999994
set L2.dog1 tx 4
set L2.dog1 x 12.5027399
set L2.dog1 y 0.400034666
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 ty 3
set L3.dog1 x 23.5518494
set L3.dog1 y 2.80461287
set pig tx 8
set pig ty 1
set pig x 24.6794147
set pig y 0.835939765
set timer left 22.6397171
check 813 676 4891137348820928
drop L3.key1
set L2.dog1 tx 5
set L2.dog1 x 13.3451509
set L2.dog1 y 0.400002003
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
set flow level 4
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 25.25
set pig y 2
set timer left 22.1197052
set timer running 0
end 813

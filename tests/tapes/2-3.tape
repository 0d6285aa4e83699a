bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 2-3
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 151 ax 0 0 -1
input 151 ax 1 1 -1
input 185 ax 0 1 -1
input 185 ax 1 0 -1
input 210 kd 41
input 210 ax 0 0 -1
input 211 ku 41
input 212 ax 0 -1 -1
input 232 ax 0 0 -1
input 232 ax 1 -1 -1
input 244 ax 1 0 -1
input 251 ax 1 -1 -1
input 269 ax 0 -1 -1
input 269 ax 1 0 -1
input 275 kd 41
input 275 ax 0 0 -1
input 276 ku 41
input 277 ax 1 -1 -1
input 286 ax 1 1 -1
input 289 ax 0 1 -1
input 289 ax 1 0 -1
input 329 ax 0 0 -1
input 329 ax 1 1 -1
input 360 kd 41
input 361 ku 41
input 362 ax 0 -1 -1
input 362 ax 1 0 -1
input 376 ax 0 0 -1
input 376 ax 1 1 -1
input 410 ax 0 1 -1
input 410 ax 1 0 -1
input 422 kd 41
input 423 ku 41
input 424 ax 0 -1 -1
input 437 ax 0 0 -1
input 437 ax 1 -1 -1
input 450 ax 1 0 -1
input 547 ax 1 1 -1
input 559 ax 0 1 -1
input 559 ax 1 0 -1
input 614 ax 0 0 -1
input 614 ax 1 -1 -1
input 644 ax 0 1 -1
input 644 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523250563c5bbe9a3eb14b73ebe9467163df4a6b754b68930b5a1aa3dfc5f159f2c2b442c0e58
steps 51 bafb0a60a6d399c666d5b69406cfee90a5e6352c3acf7815cef8fea92d1e5a8bdbc35677222ea92299d0580e9037788043947b2dc47fe1b318b12570d0d904993ab18c7a0e864d7eb2fc72390f00d9027f13efe11e3108882a4ade18a7d126db3b1793f6
steps 101 6f3579b07122b9239e0bb70fcd0aaf6a26d95d4e5ffe5699de38ab0a4c931eeb939b549b8418020740689e3fae27c76957fa60a8e694bbb6c9e94bb5dba6c23985189a1eeeba3a1370cd37ed7919df2158b9c500bcc41d03aa440b7b3a87def57d997a12
steps 151 63aeb138efbe47ac607c312b3e9d934649260e0f461db7e04d791032035046733e730492fecde9c93fc4197d32045e7d18330407a22dcbbabe5b5d03e5098878db62a71bc0686075566f12055bf56f527ce2ff5a76d220eb54ecea0a359b46331db61ec5
steps 201 14d6c907a4ed1eb290e397c4fd45b18dd2425f4587112f3567ec7fcf8c337f1d039a193bbb93e2dfd405e3d24ee62c67a636cec0abf29827ef9775831c602524240bff5c824d51dd9a3cee76f617cabeca96d824a70fd44738a7cd6f85e6e05e82d2f34d
steps 251 0316f969950435920ce6c5670ff7f6a79c56a0f41327d90c5cc8e0155afbef1ae5055ff0fd60bd95fba7ed0fa23faa5bb0c57a1fdb05ce063332c900d9d616ae9fb8c7adb156df4194903d06c0b7f217cb37dca0d972df8238fd9d7aa17b78123fbf2828
steps 301 71199d6492aa8b1bfdf0c5b09dfce3a44c74235744c2eec80ccf5040df090e6f0f8c2ee803fbbf6333b3d03d6e4fe9f8bc886fc4be2994fab530c16dd3027887d9438ae5770f0e1fc052ff82c2781e8c9e77c939ef649047ac752e6d2c4b4f862092e59e
steps 351 8d8e7a7a1bd6a6762ee3270b15fd86e56972f3d1a7f0283be6f535a120bb4506b4ded567dde1262d6cb851739129c0d9464c310b927e7f2db384c28c481a7d7f448f72ad875e74f71250d20c6c3904c03747b239f3bccc29a32ff0be6a7a106c9aa7ec15
steps 401 dba658c4d12fdc82010adfab8e92bd1e9b02933162c94cd57b28d0fc88249b960152a036f151a07861c3f5d9ffd3104ef0a62bd7004fffa461613309689265ec8981e072387266dba4c3787b57ded33f17966811bd35da9f1604dabcf899de353ba4b3ca
steps 451 5f341fadfb46bec44971afb49ee2b49d4f0ee9599b42f002a6dcfe1faa5382618adf1130cb6462aefc0daacf905e34e612cfc8be0d0cff94c38d39f0fc17a041fb5153ea5f753fae7004ce5962ccaf7827e14f3fbfa72650aa9a0f90b595057893920d19
steps 501 ce4e2a08d87b93e1b4cdef72bf2c00d97f5dc196ce1b683f61ee1a64d0ab8832c17d901af7a0f4538776b9f3fb19520619c01bcc941ffe33ace60f3b48ba4cfac1f3ce4eea3efebd6db0d8aa563ae01a511db526c63da046f202a9f0bad9454dc692841f
steps 551 0fdba64d4084f9c4c93993492817ed0f65ff41158927e6bfe05c1606b1a16dad18a309c1935e0fc9641a675ea9dcce35f770
check 61 50 06cce2f160b70e58
set L2.bush(10,0) exploded 0
set L2.bush(2,6) exploded 0
set L2.bush(3,2) exploded 0
set L2.bush(4,1) exploded 0
set L2.bush(5,0) exploded 0
set L2.bush(6,3) exploded 0
set L2.bush(7,2) exploded 0
set L2.bush(7,3) exploded 0
set L2.bush(9,5) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 1
set L2.dog1 on 1
set L2.dog1 smells 0
set L2.dog1 speed 1.91999996
set L2.dog1 tx 8
set L2.dog1 ty 1
set L2.dog1 x 18.8657284
set L2.dog1 y 0.975280285
set L2.dog2 dead 0
set L2.dog2 moving 1
set L2.dog2 on 1
set L2.dog2 smells 0
set L2.dog2 speed 1.87
set L2.dog2 tx 8
set L2.dog2 ty 3
set L2.dog2 x 19.4601135
set L2.dog2 y 2.56029892
set L2.farmer1 moving 1
set L2.farmer1 on 1
set L2.farmer1 speed 1.47000003
set L2.farmer1 state 0
set L2.farmer1 tx 10
set L2.farmer1 ty 5
set L2.farmer1 x 22.2848396
set L2.farmer1 y 4.75955009
set L3.bush(10,4) exploded 0
set L3.bush(2,0) exploded 0
set L3.bush(2,6) exploded 0
set L3.bush(4,7) exploded 0
set L3.bush(5,7) exploded 0
set L3.bush(6,3) exploded 0
set L3.bush(7,0) exploded 0
set L3.bush(7,1) exploded 0
set L3.bush(7,5) exploded 0
set L3.bush(8,5) exploded 0
set L3.bush(8,8) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 1
set L3.dog1 on 1
set L3.dog1 smells 0
set L3.dog1 speed 1.94000006
set L3.dog1 tx 3
set L3.dog1 ty 2
set L3.dog1 x 26.6292114
set L3.dog1 y 1.99999988
set L3.dog2 dead 0
set L3.dog2 moving 1
set L3.dog2 on 1
set L3.dog2 smells 0
set L3.dog2 speed 1.94000006
set L3.dog2 tx 5
set L3.dog2 ty 8
set L3.dog2 x 30.4292126
set L3.dog2 y 6.79999971
set L3.farmer1 moving 1
set L3.farmer1 on 1
set L3.farmer1 speed 1.49000001
set L3.farmer1 state 0
set L3.farmer1 tx 10
set L3.farmer1 ty 2
set L3.farmer1 x 32.7731934
set L3.farmer1 y 1.99999988
set L4.bush(10,5) exploded 0
set L4.bush(10,8) exploded 0
set L4.bush(11,5) exploded 0
set L4.bush(12,0) exploded 0
set L4.bush(2,2) exploded 0
set L4.bush(2,7) exploded 0
set L4.bush(4,4) exploded 0
set L4.bush(5,3) exploded 0
set L4.bush(5,5) exploded 0
set L4.bush(5,6) exploded 0
set L4.bush(6,2) exploded 0
set L4.bush(7,7) exploded 0
set L4.bush(8,6) exploded 0
set L4.bush(9,4) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 0
set L4.dog1 on 0
set L4.dog1 smells 0
set L4.dog1 speed 1.90999997
set L4.dog1 tx 6
set L4.dog1 ty 4
set L4.dog1 x 41.8499985
set L4.dog1 y 3.5999999
set L4.dog2 dead 0
set L4.dog2 moving 0
set L4.dog2 on 0
set L4.dog2 smells 0
set L4.dog2 speed 1.96000004
set L4.dog2 tx 10
set L4.dog2 ty 4
set L4.dog2 x 45.8499985
set L4.dog2 y 3.5999999
set L4.dog3 dead 0
set L4.dog3 moving 0
set L4.dog3 on 0
set L4.dog3 smells 0
set L4.dog3 speed 1.90999997
set L4.dog3 tx 6
set L4.dog3 ty 8
set L4.dog3 x 43.0499992
set L4.dog3 y 6.79999971
set L4.farmer1 moving 0
set L4.farmer1 on 0
set L4.farmer1 speed 1.50999999
set L4.farmer1 state -1
set L4.farmer1 tx 6
set L4.farmer1 ty 0
set L4.farmer1 x 40.6500015
set L4.farmer1 y 0.400000095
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
set pig ty 3
set pig x 23.5870667
set pig y 2.89887595
set timer left 33.6399918
set timer running 1
check 121 100 ebbe69bce77993f6
set L2.dog1 ty 3
set L2.dog1 x 19.5398846
set L2.dog1 y 2.77302909
set L2.dog2 ty 5
set L2.dog2 x 20.1167164
set L2.dog2 y 4.31123972
set L2.farmer1 ty 4
set L2.farmer1 x 21.7686844
set L2.farmer1 y 3.38314915
set L3.dog1 smells 1
set L3.dog1 speed 2.91000009
set L3.dog1 tx 1
set L3.dog1 x 24.3529568
set L3.dog2 tx 3
set L3.dog2 x 28.4892483
set L3.farmer1 speed 2.53299999
set L3.farmer1 state 1
set L3.farmer1 tx 8
set L3.farmer1 x 31.3965855
set L3.farmer1 y 2.38061476
set pig tx 2
set pig ty 4
set pig x 26.1877613
set pig y 3.49997759
set timer left 32.6399689
check 181 150 d2ea99d655877a12
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 7
set L2.dog1 ty 4
set L2.dog1 x 18.8515797
set L2.dog1 y 3.60000014
set L2.dog2 tx 7
set L2.dog2 ty 6
set L2.dog2 x 19.5100822
set L2.dog2 y 5.19919634
set L2.farmer1 ty 2
set L2.farmer1 x 21.2525311
set L2.farmer1 y 2.00674987
set L3.dog1 moving 0
set L3.dog1 smells 0
set L3.dog1 speed 0
set L3.dog1 tx 0
set L3.dog1 ty 1
set L3.dog1 x 22.9592381
set L3.dog1 y 1.2236352
set L3.dog2 smells 1
set L3.dog2 tx 1
set L3.dog2 x 26.549284
set L3.farmer1 tx 7
set L3.farmer1 ty 4
set L3.farmer1 x 30.5719395
set L3.farmer1 y 3.59940481
set pig tx 4
set pig ty 6
set pig x 28.2144146
set pig y 4.90465975
set timer left 31.639946
check 241 200 7f91579774ea1ec5
set L2.dog1 moving 1
set L2.dog1 speed 1.91999996
set L2.dog1 tx 6
set L2.dog1 x 17.5843582
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 tx 6
set L2.dog2 x 18.462904
set L2.dog2 y 5.19999599
set L2.farmer1 tx 9
set L2.farmer1 x 19.7825375
set L2.farmer1 y 2.00001216
set L3.bomb1 exploded 0
set L3.bomb1 x 29.4500008
set L3.bomb1 y 5.19999981
set L3.dog1 moving 1
set L3.dog1 speed 1.94000006
set L3.dog1 tx 1
set L3.dog1 ty 2
set L3.dog1 x 24.1373501
set L3.dog1 y 1.99850655
set L3.dog2 smells 0
set L3.dog2 tx 0
set L3.dog2 ty 7
set L3.dog2 x 24.8997097
set L3.dog2 y 6.3686204
set L3.farmer1 tx 6
set L3.farmer1 ty 6
set L3.farmer1 x 30.2866478
set L3.farmer1 y 5.17412281
set pig cooldown 1
set pig ty 5
set pig x 28.4048595
set pig y 4.65046072
set timer left 30.6399231
check 301 250 bd5fc8b9da2ef34d
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 4
set L2.dog1 x 15.8563328
set L2.dog2 moving 1
set L2.dog2 speed 1.87
set L2.dog2 tx 7
set L2.dog2 x 19.2108898
set L2.dog2 y 5.19999647
set L2.farmer1 tx 8
set L2.farmer1 ty 1
set L2.farmer1 x 18.9200878
set L2.farmer1 y 1.12020016
set L3.bomb2 exploded 0
set L3.bomb2 x 27.8500004
set L3.bomb2 y 3.5999999
set L3.dog1 moving 0
set L3.dog1 smells 1
set L3.dog1 speed 0
set L3.dog1 tx 2
set L3.dog1 ty 3
set L3.dog1 x 25.5284462
set L3.dog1 y 2.74964237
set L3.dog2 ty 5
set L3.dog2 x 24.2085133
set L3.dog2 y 4.55604172
set L3.farmer1 tx 4
set L3.farmer1 ty 5
set L3.farmer1 x 28.2046642
set L3.farmer1 y 4.53958225
set pig ty 4
set pig x 28.2624569
set pig y 3.47068834
set timer left 29.6399002
check 361 300 73d7a8338d8a2828
drop L3.bomb1
set L2.dog1 moving 1
set L2.dog1 speed 1.91999996
set L2.dog1 ty 3
set L2.dog1 x 15.4328537
set L2.dog1 y 2.48747778
set L2.dog2 tx 8
set L2.dog2 ty 5
set L2.dog2 x 20.2250538
set L2.dog2 y 4.60348129
set L2.farmer1 tx 7
set L2.farmer1 ty 0
set L2.farmer1 x 17.9460812
set L2.farmer1 y 0.401322842
set L3.bomb3 exploded 0
set L3.bomb3 x 30.4500008
set L3.bomb3 y 5.19999981
set L3.bush(5,7) exploded 1
set L3.dog1 moving 1
set L3.dog1 smells 0
set L3.dog1 speed 1.94000006
set L3.dog1 ty 4
set L3.dog1 x 25.8029137
set L3.dog1 y 3.47548366
set L3.dog2 tx 1
set L3.dog2 ty 4
set L3.dog2 x 24.7854385
set L3.dog2 y 3.60074472
set L3.farmer1 tx 6
set L3.farmer1 ty 4
set L3.farmer1 x 29.4998684
set L3.farmer1 y 3.60026932
set pig tx 6
set pig ty 6
set pig x 30.2056694
set pig y 5.01872301
set timer left 28.6398773
check 421 350 f66b994b4d2be59e
drop L3.bomb2
drop L3.bush(5,7)
drop L3.dog2
set L2.dog1 tx 5
set L2.dog1 ty 2
set L2.dog1 x 16.6781464
set L2.dog1 y 2.00036526
set L2.dog2 ty 3
set L2.dog2 x 19.5695477
set L2.dog2 y 2.85213327
set L2.farmer1 tx 6
set L2.farmer1 x 16.7139759
set L2.farmer1 y 0.565336704
set L3.dog1 tx 0
set L3.dog1 x 24.0206146
set L3.dog1 y 3.59993839
set L3.farmer1 moving 0
set L3.farmer1 speed 0
set L3.farmer1 state 2
set L3.farmer1 x 29.8038235
set L3.farmer1 y 3.60003471
set pig cooldown 0
set pig ty 8
set pig x 30.7061977
set pig y 6.74998808
set timer left 27.6398544
check 481 400 bedf159cab07ec15
set L2.dog1 tx 6
set L2.dog1 x 17.094696
set L2.dog1 y 1.63560224
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 ty 2
set L2.dog2 x 19.2543812
set L2.dog2 y 2.01168323
set L2.farmer1 ty 2
set L2.farmer1 x 17.2283955
set L2.farmer1 y 1.9423883
set L3.bomb4 exploded 0
set L3.bomb4 x 31.0500011
set L3.bomb4 y 6.79999971
set L3.dog1 x 23.7515717
set L3.dog1 y 3.31122971
set L3.farmer1 moving 1
set L3.farmer1 speed 2.40262604
set L3.farmer1 ty 5
set L3.farmer1 x 30.078989
set L3.farmer1 y 4.23590136
set pig cooldown 1
set pig tx 5
set pig ty 7
set pig x 29.9344692
set pig y 6.13201332
set timer left 26.6398315
check 541 450 76b5b4985e88b3ca
drop L3.bomb3
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 0
set L2.dog1 x 16.6527195
set L2.dog1 y 0.407287598
set L2.dog2 moving 1
set L2.dog2 speed 1.87
set L2.dog2 ty 3
set L2.dog2 x 19.5695496
set L2.dog2 y 2.8521328
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 x 17.2490406
set L2.farmer1 y 1.99744427
set L3.dog1 ty 1
set L3.dog1 x 23.0617752
set L3.dog1 y 1.49806452
set L3.farmer1 moving 0
set L3.farmer1 speed 0
set L3.farmer1 x 30.1178455
set L3.farmer1 y 4.32569742
set pig cooldown 0
set timer left 25.6398087
check 601 500 19d63d3ccfe10d19
drop L3.bomb4
drop L3.bush(8,8)
set L2.dog1 moving 1
set L2.dog1 speed 1.91999996
set L2.dog1 tx 7
set L2.dog1 x 17.6126881
set L2.dog1 y 0.400273085
set L2.dog2 ty 5
set L2.dog2 x 20.2261524
set L2.dog2 y 4.60307169
set L2.farmer1 moving 1
set L2.farmer1 speed 1.47000003
set L2.farmer1 ty 1
set L2.farmer1 x 17.0322609
set L2.farmer1 y 1.41935563
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 ty 0
set L3.dog1 x 22.6530647
set L3.dog1 y 0.408175707
set L3.farmer1 on 0
set L3.farmer1 ty 6
set L3.farmer1 x 30.4416943
set L3.farmer1 y 5.1781354
set L3.key1 on 1
set L3.key1 x 33.0499992
set L3.key1 y 6.79999971
set pig tx 7
set pig ty 8
set pig x 32.2294312
set pig y 6.74845028
set timer left 24.6397858
check 661 550 e19a6fa3770c841f
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 8
set L2.dog1 ty 1
set L2.dog1 x 18.9465637
set L2.dog1 y 1.19084764
set L2.dog2 tx 7
set L2.dog2 ty 6
set L2.dog2 x 19.2152214
set L2.dog2 y 5.19996643
set L2.farmer1 ty 0
set L2.farmer1 x 17.032505
set L2.farmer1 y 0.40050745
set L3.dog1 moving 1
set L3.dog1 speed 2.23099995
set L3.dog1 ty 2
set L3.dog1 x 23.4715176
set L3.dog1 y 1.9967165
set L3.key1 on 0
set pig key 1
set pig tx 9
set pig ty 6
set pig x 33.2027512
set pig y 5.34396219
set timer left 23.6397629
check 691 575 6b3e87c1a34838ca
drop L3.key1
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 tx 6
set L2.dog2 x 18.4672356
set L2.dog2 y 5.19999886
set L2.farmer1 tx 7
set L2.farmer1 x 17.7969017
set L2.farmer1 y 0.400000095
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 1
set L3.dog1 x 24.2300663
set L3.dog1 y 1.99991643
set L5.bush(10,6) exploded 0
set L5.bush(11,7) exploded 0
set L5.bush(12,3) exploded 0
set L5.bush(12,8) exploded 0
set L5.bush(2,6) exploded 0
set L5.bush(3,4) exploded 0
set L5.bush(3,7) exploded 0
set L5.bush(4,0) exploded 0
set L5.bush(6,4) exploded 0
set L5.bush(6,7) exploded 0
set L5.bush(7,3) exploded 0
set L5.bush(7,8) exploded 0
set L5.bush(9,2) exploded 0
set L5.bush(9,5) exploded 0
set L5.dog1 dead 0
set L5.dog1 moving 0
set L5.dog1 on 0
set L5.dog1 smells 0
set L5.dog1 speed 1.98000002
set L5.dog1 tx 6
set L5.dog1 ty 2
set L5.dog1 x 55.25
set L5.dog1 y 1.99999988
set L5.dog2 dead 0
set L5.dog2 moving 0
set L5.dog2 on 0
set L5.dog2 smells 0
set L5.dog2 speed 1.92999995
set L5.dog2 tx 6
set L5.dog2 ty 6
set L5.dog2 x 56.4500008
set L5.dog2 y 5.19999981
set L5.dog3 dead 0
set L5.dog3 moving 0
set L5.dog3 on 0
set L5.dog3 smells 0
set L5.dog3 speed 1.92999995
set L5.dog3 tx 10
set L5.dog3 ty 8
set L5.dog3 x 61.0499992
set L5.dog3 y 6.79999971
set L5.dog4 dead 0
set L5.dog4 moving 0
set L5.dog4 on 0
set L5.dog4 smells 0
set L5.dog4 speed 1.92999995
set L5.dog4 tx 12
set L5.dog4 ty 0
set L5.dog4 x 60.6500015
set L5.dog4 y 0.400000095
set L5.farmer1 moving 0
set L5.farmer1 on 0
set L5.farmer1 speed 1.52999997
set L5.farmer1 state -1
set L5.farmer1 tx 8
set L5.farmer1 ty 0
set L5.farmer1 x 56.6500015
set L5.farmer1 y 0.400000095
set flow level 4
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 34.4500008
set pig y 5.19999981
set timer left 23.1397514
set timer running 0
end 691

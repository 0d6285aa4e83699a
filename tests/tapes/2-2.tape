bristle-replay 1
game 0.1.0
content b02a4c46681c2730ea858c8b0a68da5e7fdd5f6b8c3e136b20d279714ae2ce48
level 2-2
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 79 ax 0 0 -1
input 79 ax 1 1 -1
input 90 kd 41
input 91 ku 41
input 92 ax 1 -1 -1
input 103 ax 0 -1 -1
input 103 ax 1 0 -1
input 138 ax 0 0 -1
input 245 ax 1 1 -1
input 275 ax 0 1 -1
input 275 ax 1 0 -1
input 364 kd 41
input 365 ku 41
input 366 ax 0 -1 -1
input 377 ax 0 0 -1
input 377 ax 1 -1 -1
input 390 ax 1 0 -1
input 489 ax 1 1 -1
input 502 ax 0 1 -1
input 502 ax 1 0 -1
input 571 kd 41
input 572 ku 41
input 573 ax 0 -1 -1
input 643 ax 0 0 -1
input 643 ax 1 -1 -1
input 653 kd 41
input 654 ku 41
input 655 ax 1 1 -1
input 666 ax 0 -1 -1
input 666 ax 1 0 -1
input 745 ax 0 0 -1
input 745 ax 1 -1 -1
input 778 ax 1 1 -1
input 810 ax 0 1 -1
input 810 ax 1 0 -1
input 1004 ax 0 0 -1
input 1004 ax 1 -1 -1
input 1069 ax 0 1 -1
input 1069 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325d0a3c7b95454c0fd7d854792f6b6eeb4240011792d9b706e0a8aa2c3b44b315b50fa6a30
steps 51 1dd2bdbe34a40e52665f40485b62a3b45bc712b230baa1f2f70aba8e562ab0a5aca72e6cfdcdaee6761e75c2f3c5770ab7da588f87f254bd54edbff9e26db65a99cc37d37566a6f41131df8b18b674622669e8d9dba6fece91711d699a527b405c16f472
steps 101 1f9084dfb2b88e45c291929d6d03e06533907d04d8c08f7f2dc3972b4ae89b57dc4d2a919027ca5b0ea19f4a4a9905c55a8e3e057d681705159127a7da6d54fdd0c9cb1a1336f3eeccde8d143b7046af72f95beb02ba87b14b8b179792789bf84b45a81c
steps 151 efcf7c3f9100e7d314f440ee43107acfc8fd627e38c30d4a8f4ac99ae3ad362af01267ff351313e966c53a6950d0f43868b8bea2fc52ee99f781b19f0f375107f50c9ad2881dbe9ba9f2204ccf415450bab934a93a462a84978b943d0a5503a4b8de5d4d
steps 201 729f2c2a65f9d48d753d6c10132926b24b0ddddd5f558494da49c933a5fe84ead5311e8ef8791113ebd4b28c0b04b2adb33fe278ad85873c74dd88d0e45e72dd51486f5a712f5ae2170c4a72e5797e8c78e580eb9cd07b76ed4880a1aa6032cfbf5ef78f
steps 251 4e25a10f35c870d3ea52d830e27a05cce499cacccdd31d3be6fd35985210f6e3d84906addcf7688a560141811a3da15f306a87bf2dae1c21556af467809002a68839650f1b92a7a6ac7978e037896856c1fa9b771985e4942fd853b568a3e17be95a298c
steps 301 8fd00ea5bd135187e6c556ce88a03a88433ff15cef0168b7de8d924e9d483d9aee81404a527aba9663416abb2a56312b6defb93158e18198302abd46200d0bc2490822cad051594a3790c643dfac0ca5082132e9ae36ab1ab9d63ac21406e72472ce8a64
steps 351 b62c855c18713b9c2f086f2dc7659193f1bdb00d0593dcab8898aaf0160f1713b25b8da3b2e097a730833dc1ab20b1af03c65a06c1bf5b3146fd06f28bb4acaefea42a42eae87706b0bd5f4833de8a049c5bdabb307eea1a03d11de1d5d824f04f1a9c4c
steps 401 b417f0a5913dc6baa08cf0f590d6079d62ba3182de0a2a557cb3e403791bac3ce600c1bb984e9b1901bf67fc09c830ec9711a994122b2e17ac610bd5d3fac542fc66267846c215faf3c4c868db5ef71e6cad1e66bf0fe693aace198c954d2649cfdad489
steps 451 a6184efc74d71c76aa43c9ff50cc37ade643d07c3fbc5a6308818217efc217892de1c34702c94d51fd7f6ecdf7926b9e2f40d171fd5c62ada9a4128d5e2b6bdc4ff4e9277d4d6fea96000c9ca9039b204fbd655b811fe0d7300586ab95cc70a88cef6b77
steps 501 e321ad90e8f6ed98f4dc74097dca27aebf0a434aa33a68473198af3684ce660c1006f49ec2daabc4fe060426af59677788be056e2a51bfafaa04b11486250f053cb2a01de9dd407042fb33a4f1cd11229f09fb88c949aacbdcac09206c0bf7480c7782ac
steps 551 c2fa260dda3220b96ef95284cca2c5346500199dc1b7bcf576373d89ed76ddcf7892d5ae28f1e8a413034050ab40b953dc0091df20b950bc3161e89e170dd2717740783f63e19cd2864b479cfe08b346b8973ffff2bc860d3105a7c57070a3b7ecca4155
steps 601 266548d5581e9e2b96c455b709bea90f883c76f18a3fbd73dce6db17a0a2c81919a5fcd9c8a8154f5e5fa99a4d392727527dea5480dc41939c69efe1b3c8e4a95d51afc7fb6b47182eb82d1ce5af6258d9523757e6745f276f814981a694cd06260e222d
steps 651 4d763bab0262c09c4ecfea456990d05458587e12ae46e25115a9cd09cbe16d8cf90f5e7f49a1dee3979f01adb5450fbc78564eea079335a4e50daa4d1a64ea9698b07b8b2a612313bd2552689c7aa1fb49318b76c7180fe44b2b0a96136ec6984268a5c5
steps 701 8000c31ed7e2532995e417f817107b0f581e67f5dd0d1e0ea2e776864ce0c41bb5127d1df7859b47582a0a519eff65a1e362bdd8f3e27fd046c9bdc1d6a54e2f649005e1d4ac35269cb0e76b3eb9e8d4332a33ca59e00d168ac00ad63931ba6eff9222f2
steps 751 b9b276b81045b15ca4a01b6e0d26d5628d501a85d5f39f3a527337b7a8a43bfa9209ce876ae6d5786ac144b2318014f6697f22b977944066425fd2b725d36a58981d5658e1d3190f9748c0a6bee2106e877594f30fbccdc4030e2b8bac9719e5cffb1674
steps 801 d1a04c31c70f450551264e7e6009805c249d23342adf204d5a4b03c2abbbdcacf7aed8fcc9f4725946f9e4229bfa5b3c535b9319a65f91cf3c912fd5dce66abe453705e67503212b3aedba9c4b1b931262e801c2a0939ad007a784529bd6ab34344735fa
steps 851 c8b515b0cda439f48235d5d4f329ec9b9311c53698838f1c977c73abaabd929f2f1ba913ca7e5cc606d37b781dd375c3582ffa7562911658afe0b62ba1924761ef41506956142baf6b9da70e7e2b452b2b1d23d4ef3347d15d8474c4
check 61 50 c077609471bf6a30
set L1.bush(2,4) exploded 0
set L1.bush(4,2) exploded 0
set L1.bush(4,6) exploded 0
set L1.bush(5,3) exploded 0
set L1.bush(6,0) exploded 0
set L1.bush(6,4) exploded 0
set L1.bush(8,6) exploded 0
set L1.dog1 dead 0
set L1.dog1 moving 1
set L1.dog1 on 1
set L1.dog1 smells 0
set L1.dog1 speed 1.89999998
set L1.dog1 tx 7
set L1.dog1 ty 2
set L1.dog1 x 7.85800171
set L1.dog1 y 2
set L1.farmer1 moving 0
set L1.farmer1 on 1
set L1.farmer1 speed 0
set L1.farmer1 state 0
set L1.farmer1 tx 2
set L1.farmer1 ty 6
set L1.farmer1 x 4.44999981
set L1.farmer1 y 5.20000029
set L2.bush(10,0) exploded 0
set L2.bush(10,6) exploded 0
set L2.bush(2,2) exploded 0
set L2.bush(2,6) exploded 0
set L2.bush(4,4) exploded 0
set L2.bush(5,3) exploded 0
set L2.bush(6,0) exploded 0
set L2.bush(7,5) exploded 0
set L2.bush(8,2) exploded 0
set L2.bush(9,3) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 1
set L2.dog1 on 1
set L2.dog1 smells 0
set L2.dog1 speed 1.95000005
set L2.dog1 tx 7
set L2.dog1 ty 4
set L2.dog1 x 19.2260075
set L2.dog1 y 3.60000014
set L2.dog2 dead 0
set L2.dog2 moving 1
set L2.dog2 on 1
set L2.dog2 smells 0
set L2.dog2 speed 1.89999998
set L2.dog2 tx 4
set L2.dog2 ty 1
set L2.dog2 x 14.8634853
set L2.dog2 y 0.969288349
set L2.farmer1 moving 1
set L2.farmer1 on 1
set L2.farmer1 speed 1.5
set L2.farmer1 state 0
set L2.farmer1 tx 6
set L2.farmer1 ty 3
set L2.farmer1 x 17.4185486
set L2.farmer1 y 2.44944
set L3.bush(10,0) exploded 0
set L3.bush(10,8) exploded 0
set L3.bush(2,4) exploded 0
set L3.bush(2,8) exploded 0
set L3.bush(3,3) exploded 0
set L3.bush(4,0) exploded 0
set L3.bush(4,6) exploded 0
set L3.bush(5,5) exploded 0
set L3.bush(6,2) exploded 0
set L3.bush(7,7) exploded 0
set L3.bush(8,8) exploded 0
set L3.bush(9,3) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 0
set L3.dog1 on 0
set L3.dog1 smells 0
set L3.dog1 speed 1.85000002
set L3.dog1 tx 8
set L3.dog1 ty 2
set L3.dog1 x 31.25
set L3.dog1 y 1.99999988
set L3.dog2 dead 0
set L3.dog2 moving 0
set L3.dog2 on 0
set L3.dog2 smells 0
set L3.dog2 speed 2
set L3.dog2 tx 4
set L3.dog2 ty 8
set L3.dog2 x 29.0500011
set L3.dog2 y 6.79999971
set L3.dog3 dead 0
set L3.dog3 moving 0
set L3.dog3 on 0
set L3.dog3 smells 0
set L3.dog3 speed 1.85000002
set L3.dog3 tx 6
set L3.dog3 ty 4
set L3.dog3 x 29.8500004
set L3.dog3 y 3.5999999
set L3.farmer1 moving 0
set L3.farmer1 on 0
set L3.farmer1 speed 1.5
set L3.farmer1 state -1
set L3.farmer1 tx 8
set L3.farmer1 ty 6
set L3.farmer1 x 32.4500008
set L3.farmer1 y 5.19999981
set flow expired 0
set flow level 2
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
set pig x 12.8100071
set pig y 3.60000014
set timer left 41.6399918
set timer running 1
check 121 100 494584510f55f472
set L1.dog1 tx 8
set L1.dog1 ty 3
set L1.dog1 x 9.42570305
set L1.dog1 y 2.4930954
set L2.bomb1 exploded 0
set L2.bomb1 x 14.1500006
set L2.bomb1 y 4.4000001
set L2.dog1 tx 6
set L2.dog1 ty 3
set L2.dog1 x 17.6490498
set L2.dog1 y 3.05475783
set L2.dog2 speed 2.05833316
set L2.dog2 tx 5
set L2.dog2 ty 2
set L2.dog2 x 16.1769238
set L2.dog2 y 1.99874687
set L2.farmer1 speed 2.55000019
set L2.farmer1 state 1
set L2.farmer1 ty 2
set L2.farmer1 x 16.9020576
set L2.farmer1 y 2.01543379
set pig cooldown 1
set pig x 12.8539801
set pig y 3.70168567
set timer left 40.6399689
check 181 150 f1d650dea195a81c
set L1.dog1 tx 7
set L1.dog1 ty 4
set L1.dog1 x 9.12537479
set L1.dog1 y 3.59805822
set L2.dog1 ty 4
set L2.dog1 x 17.8103008
set L2.dog1 y 3.49413276
set L2.dog2 speed 1.89999998
set L2.dog2 tx 6
set L2.dog2 ty 3
set L2.dog2 x 17.5432358
set L2.dog2 y 2.7820909
set L2.farmer1 tx 4
set L2.farmer1 ty 1
set L2.farmer1 x 14.9310732
set L2.farmer1 y 1.14699101
set pig cooldown 0
set pig tx 0
set pig x 12.0139742
set timer left 39.639946
check 241 200 e7c2b4efc57b5d4d
drop L2.bomb1
set L1.dog1 tx 8
set L1.dog1 x 9.80938339
set L1.dog1 y 3.599998
set L2.bush(2,6) exploded 1
set L2.dog1 tx 8
set L2.dog1 x 19.7091408
set L2.dog1 y 3.59983182
set L2.dog2 tx 7
set L2.dog2 ty 4
set L2.dog2 x 18.9002228
set L2.dog2 y 3.59917235
set L2.farmer1 tx 2
set L2.farmer1 ty 0
set L2.farmer1 x 12.8771296
set L2.farmer1 y 0.400287867
set timer left 38.6399231
check 301 250 6b9e39f29badf78f
drop L2.bush(2,6)
set L1.dog1 ty 3
set L1.dog1 x 9.44936371
set L1.dog1 y 2.53173685
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 6
set L2.dog1 x 20.4494762
set L2.dog1 y 5.19860077
set L2.dog2 tx 8
set L2.dog2 ty 5
set L2.dog2 x 20.1909714
set L2.dog2 y 4.51237869
set L2.farmer1 tx 0
set L2.farmer1 x 10.796731
set L2.farmer1 y 0.738782644
set pig tx 1
set pig ty 6
set pig x 13.8606739
set pig y 5.10617495
set timer left 37.6399002
check 361 300 2ae889f830dd298c
set L1.dog1 ty 0
set L1.dog1 x 8.78225899
set L1.dog1 y 0.752699137
set L2.dog1 moving 1
set L2.dog1 speed 1.95000005
set L2.dog1 ty 4
set L2.dog1 x 19.9838867
set L2.dog1 y 3.95702982
set L2.dog2 tx 7
set L2.dog2 ty 6
set L2.dog2 x 19.26754
set L2.dog2 y 5.1999259
set L2.farmer1 ty 3
set L2.farmer1 x 11.6747189
set L2.farmer1 y 3.13258481
set pig tx 4
set pig x 16.8606815
set timer left 36.6398773
check 421 350 34a2e1fd66f78a64
set L1.dog1 ty 1
set L1.dog1 x 8.82229137
set L1.dog1 y 0.85943985
set L2.bomb2 exploded 0
set L2.bomb2 x 17.4500008
set L2.bomb2 y 5.20000029
set L2.dog1 smells 1
set L2.dog1 speed 1.98250008
set L2.dog1 tx 6
set L2.dog1 x 18.262043
set L2.dog1 y 3.60040236
set L2.dog2 smells 1
set L2.dog2 speed 2.8499999
set L2.dog2 tx 4
set L2.dog2 x 16.7291603
set L2.dog2 y 5.19999981
set L2.farmer1 ty 6
set L2.farmer1 x 12.8016977
set L2.farmer1 y 5.19093943
set pig cooldown 1
set pig ty 5
set pig x 16.3289509
set pig y 4.48820019
set timer left 35.6398544
check 481 400 29c8e97750af9c4c
set L1.dog1 ty 3
set L1.dog1 x 9.48942757
set L1.dog1 y 2.63846564
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 5
set L2.dog1 x 16.8547935
set L2.dog1 y 3.59999967
set L2.dog2 smells 0
set L2.dog2 speed 2.78666663
set L2.dog2 tx 7
set L2.dog2 x 19.1224937
set L2.farmer1 tx 3
set L2.farmer1 x 15.3516226
set L2.farmer1 y 5.20000076
set pig cooldown 0
set timer left 34.6398315
check 541 450 e0cf07862b29d489
drop L2.bomb2
drop L2.dog2
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 ty 5
set L1.dog1 x 10.1432171
set L1.dog1 y 4.38191366
set L2.dog1 moving 1
set L2.dog1 speed 2.92500019
set L2.dog1 tx 7
set L2.dog1 x 18.6683025
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 state 2
set L2.farmer1 x 15.6576204
set pig tx 6
set pig ty 6
set pig x 18.5316982
set pig y 5.14735126
set timer left 33.6398087
check 601 500 aed84c273edb6b77
set L1.dog1 moving 1
set L1.dog1 speed 1.89999998
set L1.dog1 ty 4
set L1.dog1 x 9.80964947
set L1.dog1 y 3.49239898
set L2.bomb3 exploded 0
set L2.bomb3 x 20.4500008
set L2.bomb3 y 5.20000029
set L2.dog1 smells 0
set L2.dog1 speed 2.8275001
set L2.dog1 tx 10
set L2.dog1 x 21.5913658
set L2.farmer1 moving 1
set L2.farmer1 speed 2.55000019
set L2.farmer1 tx 5
set L2.farmer1 x 17.2861328
set pig cooldown 1
set pig x 18.6516972
set timer left 32.6397858
check 661 550 a25e2142abd482ac
set L1.dog1 ty 2
set L1.dog1 x 9.14251232
set L1.dog1 y 1.71336997
set L2.bomb4 exploded 0
set L2.bomb4 x 16.1499996
set L2.bomb4 y 4.4000001
set L2.dog1 speed 1.95000005
set L2.dog1 tx 9
set L2.dog1 x 20.8757248
set L2.farmer1 tx 7
set L2.farmer1 x 19.8361626
set pig tx 4
set pig x 16.4464321
set pig y 4.86819458
set timer left 31.6397629
check 721 600 e8111e90a4284155
drop L2.bomb3
drop L2.dog1
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 ty 1
set L1.dog1 x 8.95571518
set L1.dog1 y 1.21524239
set L2.bush(10,6) exploded 1
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 tx 8
set L2.farmer1 ty 5
set L2.farmer1 x 20.163187
set L2.farmer1 y 4.43538284
set L2.key1 on 1
set L2.key1 x 22.4500008
set L2.key1 y 5.20000029
set pig cooldown 0
set pig tx 1
set pig x 13.7711458
set pig y 5.0982275
set timer left 30.63974
check 781 650 88abae8c074e222d
drop L2.bomb4
drop L2.bush(10,6)
set L1.dog1 moving 1
set L1.dog1 speed 1.89999998
set L1.dog1 tx 7
set L1.dog1 ty 2
set L1.dog1 x 8.41325283
set L1.dog1 y 1.99967659
set L2.bush(4,4) exploded 1
set L2.farmer1 moving 1
set L2.farmer1 speed 2.55000019
set L2.farmer1 ty 4
set L2.farmer1 x 19.654892
set L2.farmer1 y 3.61879873
set pig tx 0
set pig ty 4
set pig x 12.0655699
set pig y 3.75173259
set timer left 29.6397171
check 841 700 a899254601ada5c5
drop L2.bush(4,4)
set L1.dog1 tx 6
set L1.dog1 ty 3
set L1.dog1 x 7.52171707
set L1.dog1 y 2.71823692
set L2.farmer1 moving 0
set L2.farmer1 on 0
set L2.farmer1 speed 0
set L2.farmer1 tx 6
set L2.farmer1 x 17.8701
set L2.farmer1 y 3.60001802
set pig tx 2
set pig ty 6
set pig x 14.1312037
set pig y 5.10004234
set timer left 28.6396942
check 901 750 6bb19554edb122f2
set L1.dog1 ty 2
set L1.dog1 x 7.29283142
set L1.dog1 y 2.11411095
set pig tx 5
set pig x 17.1312065
set timer left 27.6396713
check 961 800 d8ee34e5822e1674
set L1.dog1 ty 1
set L1.dog1 x 7.05262804
set L1.dog1 y 1.47367382
set pig tx 8
set pig x 20.1186752
set pig y 5.15033007
set timer left 26.6396484
check 1021 850 0f773a34447c35fa
set L1.dog1 tx 7
set L1.dog1 ty 2
set L1.dog1 x 8.60704327
set L1.dog1 y 1.99959755
set L2.key1 on 0
set pig key 1
set pig tx 10
set pig ty 5
set pig x 21.9837227
set pig y 4.36381674
set timer left 25.6396255
check 1077 896 bdd2a6d2301c880d
drop L2.key1
set L1.dog1 tx 8
set L1.dog1 ty 1
set L1.dog1 x 8.83213711
set L1.dog1 y 0.886137486
set L4.bush(10,2) exploded 0
set L4.bush(11,1) exploded 0
set L4.bush(12,6) exploded 0
set L4.bush(12,8) exploded 0
set L4.bush(2,2) exploded 0
set L4.bush(2,8) exploded 0
set L4.bush(3,5) exploded 0
set L4.bush(4,4) exploded 0
set L4.bush(5,1) exploded 0
set L4.bush(6,0) exploded 0
set L4.bush(6,8) exploded 0
set L4.bush(7,3) exploded 0
set L4.bush(8,4) exploded 0
set L4.bush(9,7) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 0
set L4.dog1 on 0
set L4.dog1 smells 0
set L4.dog1 speed 2.04999995
set L4.dog1 tx 10
set L4.dog1 ty 4
set L4.dog1 x 45.8499985
set L4.dog1 y 3.5999999
set L4.dog2 dead 0
set L4.dog2 moving 0
set L4.dog2 on 0
set L4.dog2 smells 0
set L4.dog2 speed 2
set L4.dog2 tx 4
set L4.dog2 ty 2
set L4.dog2 x 39.25
set L4.dog2 y 1.99999988
set L4.dog3 dead 0
set L4.dog3 moving 0
set L4.dog3 on 0
set L4.dog3 smells 0
set L4.dog3 speed 2.04999995
set L4.dog3 tx 6
set L4.dog3 ty 6
set L4.dog3 x 42.4500008
set L4.dog3 y 5.19999981
set L4.farmer1 moving 0
set L4.farmer1 on 0
set L4.farmer1 speed 1.5
set L4.farmer1 state -1
set L4.farmer1 tx 10
set L4.farmer1 ty 8
set L4.farmer1 x 47.0499992
set L4.farmer1 y 6.79999971
set flow level 3
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 21.25
set pig y 2
set timer left 24.7196045
set timer running 0
end 1077

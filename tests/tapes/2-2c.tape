bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 2-2c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 151 ax 0 0 -1
input 151 ax 1 1 -1
input 180 kd 41
input 181 ku 41
input 182 ax 1 -1 -1
input 210 ax 0 -1 -1
input 210 ax 1 0 -1
input 242 kd 41
input 243 ku 41
input 284 ax 0 0 -1
input 284 ax 1 -1 -1
input 301 ax 1 0 -1
input 367 ax 1 -1 -1
input 384 ax 0 1 -1
input 384 ax 1 0 -1
input 538 ax 0 0 -1
input 538 ax 1 1 -1
input 564 kd 41
input 565 ku 41
input 566 ax 1 -1 -1
input 594 ax 0 -1 -1
input 594 ax 1 0 -1
input 628 ax 0 0 -1
input 628 ax 1 -1 -1
input 661 ax 0 1 -1
input 661 ax 1 0 -1
input 689 ax 0 -1 -1
input 716 ax 0 0 -1
input 716 ax 1 1 -1
input 746 ax 0 1 -1
input 746 ax 1 0 -1
input 780 ax 0 0 -1
input 780 ax 1 1 -1
input 840 ax 1 -1 -1
input 862 ax 0 1 -1
input 862 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232596f9c5b4f3c307a9eb921430461e18af9e4a4559c5642979a1708f9b538c2d5c99dd6b93
steps 51 c57a1b39e9c1f54794406332d10159a8ae853c511e05ce5aa127d88f384f6a489319846f8deeea44a708ff0e77fb8c4d25eb3937710c54d2a2b241ca375a716b068d980baa3a591c9e91a7650eac5a86affe4e52d43f424d2ad211ebae0f804142acda18
steps 101 f031f99cebaaa36a07b13a02c0ab68371ba2d5142f154ed6eee4adf2f03c887105117514bd3500fffd4e48d7caf64dc8d7984197d1d452cd149e8d4a18caff78e96e1f14b2b81eb02b52ba2a75db5c92a70b9715041d42bbd7deb4ca31f90434bd838177
steps 151 9f8834e0633dd102b5e38ef3fd9c892b4d1045297cb2a4903822dc22bce60c8b690bbc4782c25dedcbcc5142c9cdd33047455004f536d7bffb76231269bd1a92cb9d6be7bd712b27312006a4ed97f600c2bbee76e7d751424293632092a018e47e72bed6
steps 201 8528de9eb576c97dd021fcf60cd44d8d378d7f54167c1a825a600d1ed562d03105cdebdd824446879f419ae445768d3627c81f8743fd34c4e50b96698fe51cfa886eb9b2cd606d73225ebfaaba72f8e4152add6ae8dda39297482898f8fea94653e18fd7
steps 251 8edb0d1daed16176c18b7bfc4189ff8fde833f2f8973bc7741c6bfbdfde5c8050bd7dd113cdb8393b980f5e0847cbcb65ab5a6c20cbc3fbed6097c68b895cbba5ab740a97348cddea7420f1e45e753896b1424d60b4f654284670d5e61a75ecb6fa5a898
steps 301 47e63dd8db87cf5a80a4e5d182206757fd296faf622352bbeccb3a293d4829f98a4d6a0c28f4b73ca55a5f02e3f5c6ba510ebdfcb06e51753d80d4e55ff3da317765f91ecce040ad9d9fb2cf91b1878810969e63d9d9f32ac5a27456003f83f2e6e8e154
steps 351 7574aef584229b070282711d9af9a3818be1225eb33c20cae52a2382bb8f257b73e2c25f290850bef34b65749ce89a5f7aaf516f270dbd0c23fc7fa2e132620cbfde1d74077bf3975692d9f1d0f1c8d8ed64bd7053250923ebffa7e91165d3e96b2107ec
steps 401 ff4d0c53fec96579650e4000eeeaa578bf0298876f54b9745c9a0f21e1210d9100abbeb673d52af5925d4c87cda01154800a4506a5b1b59541499037f62e133f342eb7fc372b61a2b94e6faabf051f43011ed83d2271af31ed0430fd01dceb835e3fb869
steps 451 8ece59c53a63181f1307bd8c59d79df335f98a26929747d686ea452fe84a1f03aaf9aaf37b4428f647bcba7ddeb0a16aa1ba60965262b2d01e0c817f3d18618907b8aa4ff2d9acbb66b9340e600d2a828f25504db7937c1d8119611dbfaa7e96d9aafce6
steps 501 e122e2bc0c6634b61ad63681a3204406d84ad3a88692e3df46c4c3a2d54b49ef431d456cdd15994ce1e4a434a9a269bd673c79018e187e3ea6b998862d9644fc463760ddca59e1b9c1c01c7c4c07ed87ff67354d912fbbe2a6029ea9a3c13cd7bf8ce688
steps 551 7e52065b2aa1eedd7b4f49c803f3254123b1d9dbdf44733a6cf4e4b2e2485815bd6737dc5b112492d70d9ec37d6003bb60f32a57eb9ab49e3fd3f8e0429e6a4db00499e5bc707334b9058db7cdf52ed84775e64223d51491d48062e9e278383ee7f0b77d
steps 601 985983b0191b324e488153af0537d4cf59cded99ea1ee4db7692bd4607fbbef9b09c2ab8f451f186ad42f020bb4a1d17ee437706c794a9e3db64b782cc4f5a2f3a74fd870cf0705b06636946bb25666a75672fb8bd3395dc92a1fd8fd19c880fadd408dd
steps 651 7df5887ce5a48e1772bb396ec05762d62ca0cb3c21e5db5471ce55de27ee7edecf7294f1600a024202665c03acd2f819f852f86b8e9bbe005ed2db9e03f5eca1af3d0d22d1af7e20bece7107ec158245b77531952f4fbda510c9541358064a3695d53826
steps 701 604b83e6de4ea14c2901f93b6c1bcb6d17029e65d90b94df7d063de31b043bb9e7f5afef64b8e1b7660b8e7f69ca036c9d9046bb1c44b43ba8c9d71228a010b8c02fba718fb80100d93f09494d06d2eabb8f3f057b86634230456d5161aafebb758b79c7
steps 751 af027ed0d997d364f9f13c77
check 61 50 8fa93b899bc96b93
set L1.bush(2,1) exploded 0
set L1.bush(2,4) exploded 0
set L1.bush(4,3) exploded 0
set L1.bush(5,1) exploded 0
set L1.bush(5,5) exploded 0
set L1.bush(6,4) exploded 0
set L1.bush(8,0) exploded 0
set L1.bush(8,6) exploded 0
set L1.dog1 dead 0
set L1.dog1 moving 1
set L1.dog1 on 1
set L1.dog1 smells 0
set L1.dog1 speed 1.91999996
set L1.dog1 tx 6
set L1.dog1 ty 1
set L1.dog1 x 7.03427124
set L1.dog1 y 1.42471886
set L2.bush(10,2) exploded 0
set L2.bush(2,6) exploded 0
set L2.bush(4,0) exploded 0
set L2.bush(5,1) exploded 0
set L2.bush(6,3) exploded 0
set L2.bush(7,4) exploded 0
set L2.bush(8,1) exploded 0
set L2.bush(8,6) exploded 0
set L2.bush(9,1) exploded 0
set L2.bush(9,5) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 1
set L2.dog1 on 1
set L2.dog1 smells 0
set L2.dog1 speed 1.99000001
set L2.dog1 tx 6
set L2.dog1 ty 5
set L2.dog1 x 18.0736008
set L2.dog1 y 4.19625759
set L2.dog2 dead 0
set L2.dog2 moving 1
set L2.dog2 on 1
set L2.dog2 smells 0
set L2.dog2 speed 1.94000006
set L2.dog2 tx 6
set L2.dog2 ty 1
set L2.dog2 x 16.867979
set L2.dog2 y 0.981273651
set L2.farmer1 moving 1
set L2.farmer1 on 1
set L2.farmer1 speed 1.49000001
set L2.farmer1 state 0
set L2.farmer1 tx 10
set L2.farmer1 ty 0
set L2.farmer1 x 20.173193
set L2.farmer1 y 0.400000095
set L3.bush(10,8) exploded 0
set L3.bush(2,1) exploded 0
set L3.bush(3,1) exploded 0
set L3.bush(3,3) exploded 0
set L3.bush(3,6) exploded 0
set L3.bush(4,7) exploded 0
set L3.bush(5,5) exploded 0
set L3.bush(6,8) exploded 0
set L3.bush(7,2) exploded 0
set L3.bush(7,5) exploded 0
set L3.bush(8,6) exploded 0
set L3.bush(9,0) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 0
set L3.dog1 on 0
set L3.dog1 smells 0
set L3.dog1 speed 1.96000004
set L3.dog1 tx 4
set L3.dog1 ty 2
set L3.dog1 x 27.25
set L3.dog1 y 1.99999988
set L3.dog2 dead 0
set L3.dog2 moving 0
set L3.dog2 on 0
set L3.dog2 smells 0
set L3.dog2 speed 1.96000004
set L3.dog2 tx 8
set L3.dog2 ty 4
set L3.dog2 x 31.8500004
set L3.dog2 y 3.5999999
set L3.dog3 dead 0
set L3.dog3 moving 0
set L3.dog3 on 0
set L3.dog3 smells 0
set L3.dog3 speed 2.00999999
set L3.dog3 tx 8
set L3.dog3 ty 2
set L3.dog3 x 31.25
set L3.dog3 y 1.99999988
set L3.farmer1 moving 0
set L3.farmer1 on 0
set L3.farmer1 speed 1.50999999
set L3.farmer1 state -1
set L3.farmer1 tx 8
set L3.farmer1 ty 8
set L3.farmer1 x 33.0499992
set L3.farmer1 y 6.79999971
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
set pig tx 0
set pig ty 3
set pig x 11.5870819
set pig y 2.89887619
set timer left 26.6399918
set timer running 1
check 121 100 444dcf9ee1ecda18
set L1.dog1 tx 5
set L1.dog1 ty 0
set L1.dog1 x 5.81207514
set L1.dog1 y 0.402894735
set L2.dog1 tx 7
set L2.dog1 ty 6
set L2.dog1 x 19.3915634
set L2.dog1 y 5.1979928
set L2.dog2 tx 5
set L2.dog2 ty 2
set L2.dog2 x 16.3958549
set L2.dog2 y 1.99978268
set L2.farmer1 tx 8
set L2.farmer1 x 18.6831722
set pig tx 2
set pig ty 4
set pig x 14.1878252
set pig y 3.4999702
set timer left 25.6399689
check 181 150 c793215824fd8177
set L1.dog1 tx 3
set L1.dog1 x 3.89209199
set L1.dog1 y 0.400000334
set L2.bomb1 exploded 0
set L2.bomb1 x 16.4500008
set L2.bomb1 y 5.20000029
set L2.dog1 smells 1
set L2.dog1 speed 2.02316666
set L2.dog1 tx 6
set L2.dog1 x 18.8343296
set L2.dog1 y 5.19975281
set L2.dog2 speed 2.32800055
set L2.dog2 tx 3
set L2.dog2 x 13.8977861
set L2.dog2 y 1.99999964
set L2.farmer1 speed 2.53299999
set L2.farmer1 state 1
set L2.farmer1 tx 6
set L2.farmer1 x 16.764719
set L2.farmer1 y 0.640460014
set pig cooldown 1
set pig tx 4
set pig ty 6
set pig x 16.2013969
set pig y 4.95410633
set timer left 24.639946
check 241 200 325eb20fd6efbed6
set L1.dog1 tx 4
set L1.dog1 x 4.35289335
set L1.dog1 y 0.400000095
set L2.dog1 smells 0
set L2.dog1 speed 2.22216749
set L2.dog1 ty 5
set L2.dog1 x 18.221817
set L2.dog1 y 4.58990526
set L2.dog2 smells 1
set L2.dog2 speed 2.91000009
set L2.dog2 tx 2
set L2.dog2 ty 4
set L2.dog2 x 13.8479548
set L2.dog2 y 3.59452629
set L2.farmer1 tx 5
set L2.farmer1 ty 2
set L2.farmer1 x 16.1268978
set L2.farmer1 y 1.99941111
set pig cooldown 0
set pig hp 2
set pig tx 2
set pig ty 4
set pig x 14.1797094
set pig y 3.70420122
set timer left 23.6399231
check 301 250 1ba3270a94e48fd7
set L1.dog1 tx 6
set L1.dog1 x 6.27290201
set L2.bomb2 exploded 0
set L2.bomb2 x 13.8500004
set L2.bomb2 y 3.60000014
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 7
set L2.dog1 ty 6
set L2.dog1 x 19.4304161
set L2.dog1 y 5.19928122
set L2.dog2 smells 0
set L2.dog2 speed 2.03700089
set L2.dog2 tx 4
set L2.dog2 ty 5
set L2.dog2 x 16.1049938
set L2.dog2 y 4.29372454
set L2.farmer1 tx 2
set L2.farmer1 x 13.5938931
set L2.farmer1 y 2
set pig cooldown 1
set pig tx 0
set pig ty 3
set pig x 11.7253447
set pig y 2.91173363
set timer left 22.6399002
check 361 300 6c8b8b1af6eaa898
drop L2.bomb1
drop L2.bush(2,6)
drop L2.dog2
set L1.dog1 ty 1
set L1.dog1 x 6.968925
set L1.dog1 y 1.25233901
set L2.dog1 moving 1
set L2.dog1 speed 1.99000001
set L2.dog1 tx 6
set L2.dog1 x 18.385273
set L2.dog1 y 4.9787612
set L2.farmer1 tx 3
set L2.farmer1 ty 4
set L2.farmer1 x 14.3988018
set L2.farmer1 y 3.59002113
set pig cooldown 0
set timer left 21.6398773
check 421 350 7f78fc0dd8c8e154
drop L2.bomb2
set L1.dog1 tx 7
set L1.dog1 ty 2
set L1.dog1 x 8.39077377
set L1.dog1 y 1.99968994
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 5
set L2.dog1 x 18.1604519
set L2.dog1 y 4.42571163
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 state 2
set L2.farmer1 x 14.6013927
set L2.farmer1 y 3.5945015
set pig tx 2
set pig ty 2
set pig x 13.2856836
set pig y 2.09923363
set timer left 20.6398544
check 481 400 c359b0992e8b07ec
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 8
set L1.dog1 x 9.23556709
set L1.dog1 y 1.99999464
set L2.dog1 smells 1
set L2.dog1 tx 5
set L2.dog1 ty 4
set L2.dog1 x 16.8918133
set L2.dog1 y 3.60025644
set L2.farmer1 moving 1
set L2.farmer1 speed 2.53299999
set L2.farmer1 tx 2
set L2.farmer1 ty 3
set L2.farmer1 x 13.5494537
set L2.farmer1 y 2.79703021
set pig tx 5
set pig x 16.2728558
set pig y 2.05094123
set timer left 19.6398315
check 541 450 8585e27f05f9b869
set L1.dog1 moving 1
set L1.dog1 speed 1.91999996
set L1.dog1 tx 6
set L1.dog1 x 7.5843749
set L1.dog1 y 2.00000143
set L2.dog1 moving 1
set L2.dog1 speed 2.98500013
set L2.dog1 tx 6
set L2.dog1 x 17.9104481
set L2.dog1 y 3.76749086
set L2.farmer1 tx 4
set L2.farmer1 ty 2
set L2.farmer1 x 14.9860935
set L2.farmer1 y 2.0002377
set pig tx 8
set pig x 19.1560307
set pig y 2.21948051
set timer left 18.6398087
check 601 500 7c812ec5b581fce6
set L1.dog1 x 7.43077421
set L1.dog1 y 1.99999952
set L2.bomb3 exploded 0
set L2.bomb3 x 19.8500004
set L2.bomb3 y 3.60000014
set L2.dog1 moving 0
set L2.dog1 smells 0
set L2.dog1 speed 0
set L2.dog1 tx 7
set L2.dog1 ty 6
set L2.dog1 x 19.4408875
set L2.dog1 y 5.19967842
set L2.farmer1 moving 0
set L2.farmer1 on 0
set L2.farmer1 speed 0
set L2.farmer1 x 15.2393942
set L2.farmer1 y 2.00000954
set pig cooldown 1
set pig tx 7
set pig x 18.7539005
set pig y 2.10712099
set timer left 17.6397858
check 661 550 d62fb2a82cd6e688
set L1.dog1 tx 8
set L1.dog1 x 9.2777071
set L1.dog1 y 2.10721564
set L2.dog1 moving 1
set L2.dog1 speed 1.99000001
set L2.dog1 tx 6
set L2.dog1 x 18.4548721
set L2.dog1 y 5.12658787
set pig cooldown 0
set pig tx 6
set pig ty 0
set pig x 16.8449116
set pig y 0.526926994
set timer left 16.6397629
check 721 600 460e7b708630b77d
drop L2.bomb3
drop L2.bush(7,4)
drop L2.bush(8,6)
set L1.dog1 ty 4
set L1.dog1 x 9.49592495
set L1.dog1 y 3.58513308
set L2.dog1 ty 5
set L2.dog1 x 18.2875652
set L2.dog1 y 4.76486397
set L2.key1 on 1
set L2.key1 x 20.4500008
set L2.key1 y 5.20000029
set pig x 16.9254551
set pig y 0.725655556
set timer left 15.63974
check 781 650 9fb9d0ff05ec08dd
set L1.dog1 tx 7
set L1.dog1 x 9.22727966
set L1.dog1 y 3.59952998
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 7
set L2.dog1 ty 6
set L2.dog1 x 19.435358
set L2.dog1 y 5.19963741
set pig tx 8
set pig ty 2
set pig x 19.0689068
set pig y 1.96161032
set timer left 14.6397171
check 841 700 3786a344d9bc3826
set L1.dog1 tx 8
set L1.dog1 ty 2
set L1.dog1 x 9.39053535
set L1.dog1 y 2.37483048
set L2.dog1 moving 1
set L2.dog1 speed 3.0894742
set L2.dog1 tx 5
set L2.dog1 x 17.6262417
set L2.dog1 y 5.19999647
set L2.key1 on 0
set pig key 1
set pig ty 5
set pig x 20.0801067
set pig y 4.65823603
set timer left 13.6396942
check 901 750 cf400bc6a1bb79c7
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 ty 1
set L1.dog1 x 8.95909786
set L1.dog1 y 1.22425997
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 4
set L2.dog1 x 16.4766502
set L2.dog1 y 5.19999981
set pig tx 10
set pig ty 4
set pig x 21.7016716
set pig y 3.69906592
set timer left 12.6396713
check 909 756 fd97e3209afd982e
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 22.1216679
set timer left 12.5196686
set timer running 0
end 909

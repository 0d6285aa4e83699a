bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 2-2
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 119 ax 0 0 -1
input 119 ax 1 -1 -1
input 150 ax 0 1 -1
input 150 ax 1 0 -1
input 190 ax 0 0 -1
input 190 ax 1 -1 -1
input 223 ax 0 1 -1
input 223 ax 1 0 -1
input 258 kd 41
input 259 ku 41
input 264 ax 0 0 -1
input 264 ax 1 1 -1
input 311 ax 1 0 -1
input 342 kd 41
input 343 ku 41
input 344 ax 1 1 -1
input 361 ax 0 -1 -1
input 361 ax 1 0 -1
input 376 ax 0 0 -1
input 383 ax 0 -1 -1
input 443 ax 0 0 -1
input 443 ax 1 1 -1
input 467 ax 1 -1 -1
input 486 ax 0 1 -1
input 486 ax 1 0 -1
input 600 ax 0 0 -1
input 600 ax 1 -1 -1
input 649 kd 41
input 650 ku 41
input 650 ax 1 0 -1
input 651 ax 1 1 -1
input 664 ax 0 -1 -1
input 664 ax 1 0 -1
input 678 ax 0 0 -1
input 736 kd 41
input 737 ku 41
input 738 ax 0 -1 -1
input 757 ax 0 0 -1
input 757 ax 1 -1 -1
input 770 ax 1 0 -1
input 774 ax 1 -1 -1
input 791 ax 0 1 -1
input 791 ax 1 0 -1
input 815 ax 0 -1 -1
input 820 ax 0 0 -1
input 861 ax 0 1 -1
input 875 ax 0 0 -1
input 875 ax 1 1 -1
input 905 ax 0 1 -1
input 905 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232589dd4d18c402d8ce2d402497ac2648fcb1ca827531ebd700a6fe4337342e1997ff793887
steps 51 50f2177b2288ebd201fe9b47c1a92f76971d43fbef428e62a6af5b12285d2b0183d31e907dec0a90deba9d98927f1deff577ce4536d3064fcf989ce50389ad0544b6d89ebdbcc3a5fd5616355a90c0fd4de898f001030c6a5ccaa53e2fef067b9ced9b25
steps 101 31b6ef4c660c46efeeba43d567c70a1adaa599f0cb0bf88f99fd83016e9bf269553e4e6498faa72795be3b87f8e441dfef6ba931d69e32282fec1fe8d96a368e427b631d80f8d3a0839d39a519ca728a2a19e68a05e4c639a09c7fa0e4186c729145f109
steps 151 94e553f94fdf007c8b1518f76e97cb193a3de287266d57c46368c2ea42e4981a704ba2f38d4174e110319829e30d73c173b83306e4e6a6c701ead34e7ebac24830b4373479a5cec590351e0c88b1d2d8778dd1d772256531ee6bd293b57ec6b462cff629
steps 201 b29fc48f19e311e9a89b09914025ad802a1857562712b22f400554027ff72b549d3c44346094305a47e7d872847e5ee9a16b0ebddd2a9889380ca1622929d50113b24ca4bf53c2a5a10e6a3e6ffa1a33a01a426d88afe1e4ef95b2aee0226470ff6ecc4f
steps 251 22acb245dfd4b3c3ba613528bd72956bbd352616867bc7f96de0462c6a72eed899078b1e2df3258fbce932207853add20bac412fc40022e1769dd21108f7680a67c5f32f20197ef025f06868240a6f5681eb400e27451f2bbe101941d07feda8d2ca64e2
steps 301 354c1267d8a4262e84e6fc03e224f3617d92b46d408c4db3d244bf227c91e15593d3632671b5b5837dcf9a1a31f27911dcc0fdef672d88d15c75417aaf97b821392d5d203aac322399282eb791835ff82bb6e65e4ba8065c4f3c97943bd1904a20dafc85
steps 351 274a22122a622b53a174cee7f0bff563d98900d38e75aea232b852f58588212ab9ff6e0f4297add307fe894009fd570e698ba8ad4b1c838b4cba15adac2044ee3738d8ec3237c433c083e03f97491aa86e89efe8a129dc970123205457aff4b1074683ed
steps 401 829337d9552316373acc0f0dc418195cf2b38aa0e3d78dc121c6aa96ef69371c7ce1d04bd53b44c4cb1db1b456bf20740f8e8148704e393353d343d81cfb79ab9b721bd527505648950ed4b2ba033798ce245901d9b22af92be78c01f3a65a570ec55a06
steps 451 49639a345451ba7a80289f980e9b2e3ddaa54706085601817f18dda05cdb81b76e0602230f757eeb86c3c45e6bbb5a3f52cd1838ca94bf9d8805590c938d022139cc5a65277432ef1cd31c0c9d6d13c5a7a787d73e960ccf55b2395ab3c27df99a4e26ab
steps 501 529106ca58c3276234f9aafc17517229f48516ba31cca70db3ebe1d1b4c1c5b71ab4193fae945e34d0a30c37c7e03569e4680776792a82a76d275d05c2f48b1a993cce8ee430b04d44f91f94a3116c41bb92a401957e97a76d765ccb6a015aff7cbe1705
steps 551 9f0ce257cb00ca2f5ba6950b3035ca7f74a13bf426311f5ddcec82744d9ab6b30a883ca8f32539ee2115d1a4442221aef8996d6bd8acf10dd4c2cd870a187facd97fad02403930e88c9b1d4b7b187ccd9208b64f116235a5158b09ff61f44403f0232240
steps 601 9a09db615d2c2571ba05793528ce8b785cccb3269d6850b1356eaa5429a481f92e893d9b83797de538afb8690bc2f9c629dd39783719bfc0fcb1e2ebd0c76ec58131c4e7bdf47090aa8d7e237f9cd779e2e33941b251bd217a87f2afa7ba482843218843
steps 651 2f2a7e56134e6deecd1c0bb22c157c3541366f2996619cb1be82bbe9a82f2aa9dbe1f9c2ed2a828f1052831872955649fecdca910648814d909621dca898e5fa2ad6eb8b7af66ecf85b438e06a31ded306551592d26868e22af7bdeb51f0aeaec7d8910e
steps 701 7aecacefef722d4eb568d49d20a1194efdbd8f1757b945045ace6268c6747c543b7418b1d03dd68627cfd8e34e9e1c8bab78871e59e6e7a539a8932937207ada6fb2f8fa4df26ee076f130940afcbdc8bb774cb4eb764acb8a621aa2e25a85b39a265d6d
steps 751 595a0b6d41037d2fb4a0717bb71ca9c87bdc7820
check 61 50 242f7a20548c3887
set L1.bush(2,4) exploded 0
set L1.bush(3,2) exploded 0
set L1.bush(3,5) exploded 0
set L1.bush(3,6) exploded 0
set L1.bush(5,0) exploded 0
set L1.bush(6,5) exploded 0
set L1.bush(8,0) exploded 0
set L1.dog1 dead 0
set L1.dog1 moving 1
set L1.dog1 on 1
set L1.dog1 smells 0
set L1.dog1 speed 1.89999998
set L1.dog1 tx 5
set L1.dog1 ty 4
set L1.dog1 x 6.45800161
set L1.dog1 y 3.60000014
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
set L3.dog1 moving 0
set L3.dog1 on 0
set L3.dog1 smells 0
set L3.dog1 speed 1.94000006
set L3.dog1 tx 4
set L3.dog1 ty 2
set L3.dog1 x 27.25
set L3.dog1 y 1.99999988
set L3.dog2 dead 0
set L3.dog2 moving 0
set L3.dog2 on 0
set L3.dog2 smells 0
set L3.dog2 speed 1.94000006
set L3.dog2 tx 6
set L3.dog2 ty 8
set L3.dog2 x 31.0500011
set L3.dog2 y 6.79999971
set L3.farmer1 moving 0
set L3.farmer1 on 0
set L3.farmer1 speed 1.49000001
set L3.farmer1 state -1
set L3.farmer1 tx 10
set L3.farmer1 ty 2
set L3.farmer1 x 33.25
set L3.farmer1 y 1.99999988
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
set timer left 38.6399918
set timer running 1
check 121 100 8d43b118156c9b25
set L1.dog1 tx 6
set L1.dog1 ty 3
set L1.dog1 x 7.65249681
set L1.dog1 y 3.0970881
set L2.dog1 ty 3
set L2.dog1 x 19.5398846
set L2.dog1 y 2.77302909
set L2.dog2 ty 5
set L2.dog2 x 20.1167164
set L2.dog2 y 4.31123972
set L2.farmer1 ty 4
set L2.farmer1 x 21.7686844
set L2.farmer1 y 3.38314915
set pig tx 4
set pig x 15.647892
set pig y 3.48764062
set timer left 37.6399689
check 181 150 1bf04dc2c6a5f109
set L1.dog1 ty 4
set L1.dog1 x 7.79372644
set L1.dog1 y 3.45008016
set L2.dog1 moving 0
set L2.dog1 smells 1
set L2.dog1 speed 0
set L2.dog1 tx 7
set L2.dog1 ty 4
set L2.dog1 x 18.8554268
set L2.dog1 y 3.60000014
set L2.dog2 tx 7
set L2.dog2 ty 6
set L2.dog2 x 19.5100822
set L2.dog2 y 5.19919634
set L2.farmer1 speed 2.1131258
set L2.farmer1 state 1
set L2.farmer1 ty 2
set L2.farmer1 x 21.1719608
set L2.farmer1 y 2.00957012
set pig tx 5
set pig ty 2
set pig x 16.6926498
set pig y 2.09788036
set timer left 36.639946
check 241 200 18ee7aa736f4f629
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 5
set L1.dog1 x 6.85917616
set L1.dog1 y 3.59993005
set L2.dog1 moving 1
set L2.dog1 smells 0
set L2.dog1 speed 1.91999996
set L2.dog1 tx 5
set L2.dog1 x 17.2778244
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 tx 6
set L2.dog2 x 18.462904
set L2.dog2 y 5.19999599
set L2.farmer1 speed 2.49900007
set L2.farmer1 tx 8
set L2.farmer1 ty 1
set L2.farmer1 x 19.058176
set L2.farmer1 y 1.48581553
set pig tx 7
set pig ty 0
set pig x 17.4227715
set pig y 0.524847031
set timer left 35.6399231
check 301 250 31318dd8337dcc4f
set L1.dog1 moving 1
set L1.dog1 speed 1.89999998
set L1.dog1 tx 6
set L1.dog1 x 8.22717953
set L1.dog1 y 3.59999967
set L2.bomb1 exploded 0
set L2.bomb1 x 18.6499996
set L2.bomb1 y 0.400000095
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 4
set L2.dog1 x 15.8570042
set L2.dog2 moving 1
set L2.dog2 speed 1.87
set L2.dog2 tx 7
set L2.dog2 x 19.2108898
set L2.dog2 y 5.19999647
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 ty 0
set L2.farmer1 x 18.6536732
set L2.farmer1 y 0.409797192
set pig cooldown 1
set pig hp 2
set pig tx 8
set pig ty 2
set pig x 19.2108517
set pig y 2.24302149
set timer left 34.6399002
check 361 300 fc1e6897c65e64e2
set L1.dog1 tx 8
set L1.dog1 x 9.93815136
set L1.dog1 y 3.88142157
set L2.bomb2 exploded 0
set L2.bomb2 x 19.5499992
set L2.bomb2 y 2.79999995
set L2.dog1 moving 1
set L2.dog1 speed 1.91999996
set L2.dog1 ty 2
set L2.dog1 x 15.3250542
set L2.dog1 y 2.20007443
set L2.dog2 smells 1
set L2.dog2 speed 2.02583313
set L2.dog2 tx 8
set L2.dog2 ty 5
set L2.dog2 x 20.2228928
set L2.dog2 y 4.59763384
set L2.farmer1 moving 1
set L2.farmer1 speed 2.49900007
set L2.farmer1 ty 2
set L2.farmer1 x 19.1099567
set L2.farmer1 y 1.62653899
set pig ty 4
set pig x 19.6743183
set pig y 3.47897625
set timer left 33.6398773
check 421 350 e138a1b1bb91fc85
drop L2.bomb1
drop L2.bush(10,0)
set L1.dog1 ty 6
set L1.dog1 x 10.3533516
set L1.dog1 y 4.94300175
set L2.dog1 moving 0
set L2.dog1 smells 1
set L2.dog1 speed 0
set L2.dog1 tx 6
set L2.dog1 x 17.2190189
set L2.dog1 y 2.00002122
set L2.dog2 smells 0
set L2.dog2 speed 2.71150017
set L2.dog2 ty 2
set L2.dog2 x 19.297718
set L2.dog2 y 2.12724733
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 state 2
set L2.farmer1 ty 3
set L2.farmer1 x 19.4082928
set L2.farmer1 y 2.42210174
set L2.key1 on 1
set L2.key1 x 20.6499996
set L2.key1 y 0.400000095
set pig cooldown 0
set pig tx 5
set pig x 17.0380383
set pig y 3.49920368
set timer left 32.6398544
check 481 400 08df458692ba83ed
drop L2.bomb2
drop L2.dog2
set L1.dog1 tx 6
set L1.dog1 x 8.81300259
set L1.dog1 y 5.19997597
set L2.bush(7,3) exploded 1
set L2.dog1 moving 1
set L2.dog1 smells 0
set L2.dog1 speed 2.04800081
set L2.dog1 ty 0
set L2.dog1 x 16.7824554
set L2.dog1 y 0.754151344
set L2.farmer1 x 19.6661491
set L2.farmer1 y 3.1097312
set pig tx 4
set pig x 16.1265888
set pig y 3.949332
set timer left 31.6398315
check 541 450 15f8acbf17525a06
drop L2.bush(7,3)
set L1.dog1 tx 4
set L1.dog1 x 6.91299725
set L1.dog1 y 5.19999981
set L2.dog1 speed 1.91999996
set L2.dog1 x 16.6598186
set L2.dog1 y 0.426254034
set L2.farmer1 moving 1
set L2.farmer1 speed 2.49900007
set L2.farmer1 x 19.666151
set L2.farmer1 y 3.10973096
set pig tx 7
set pig x 18.7842579
set pig y 3.64877582
set timer left 30.6398087
check 601 500 b8a4867c326c26ab
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 x 6.45699596
set L1.dog1 y 5.20000029
set L2.dog1 tx 8
set L2.dog1 x 18.5795174
set L2.dog1 y 0.400055408
set L2.farmer1 moving 0
set L2.farmer1 on 0
set L2.farmer1 speed 0
set L2.farmer1 tx 6
set L2.farmer1 ty 4
set L2.farmer1 x 17.8926697
set L2.farmer1 y 3.59996152
set pig tx 10
set pig x 21.7031651
set pig y 3.59259605
set timer left 29.6397858
check 661 550 8d121623721a1705
set L1.dog1 moving 1
set L1.dog1 speed 1.89999998
set L1.dog1 ty 4
set L1.dog1 x 5.77444935
set L1.dog1 y 3.60110736
set L2.bomb3 exploded 0
set L2.bomb3 x 20.9500008
set L2.bomb3 y 1.20000005
set L2.dog1 moving 0
set L2.dog1 smells 1
set L2.dog1 speed 0
set L2.dog1 tx 10
set L2.dog1 x 20.5961723
set L2.dog1 y 0.399999857
set pig cooldown 1
set pig ty 2
set pig x 21.0290318
set pig y 1.79484367
set timer left 28.6397629
check 721 600 26c9cd9db6962240
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 3
set L1.dog1 x 4.86244678
set L1.dog1 y 3.60001493
set L2.dog1 moving 1
set L2.dog1 speed 2.87999988
set L2.dog1 ty 1
set L2.dog1 x 20.8757534
set L2.dog1 y 1.03213167
set pig cooldown 0
set pig tx 9
set pig x 20.3511715
set pig y 1.9072032
set timer left 27.63974
check 781 650 b4a1a09888e68843
drop L2.bomb3
set L1.dog1 moving 1
set L1.dog1 speed 1.89999998
set L1.dog1 tx 5
set L1.dog1 x 6.57245159
set L1.dog1 y 3.6000011
set L2.bomb4 exploded 0
set L2.bomb4 x 20.25
set L2.bomb4 y 2
set L2.dog1 moving 0
set L2.dog1 smells 0
set L2.dog1 speed 0
set L2.dog1 ty 4
set L2.dog1 x 21.8336449
set L2.dog1 y 3.55638695
set pig cooldown 1
set pig tx 8
set pig ty 1
set pig x 19.0330467
set pig y 0.952147245
set timer left 26.6397171
check 841 700 1b9e04a10ff8910e
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 6
set L1.dog1 x 7.82645512
set L1.dog1 y 3.60000038
set L2.dog1 moving 1
set L2.dog1 speed 2.20799994
set L2.dog1 ty 6
set L2.dog1 x 22.3509483
set L2.dog1 y 4.93586016
set L2.key1 on 0
set pig cooldown 0
set pig key 1
set pig tx 9
set pig ty 0
set pig x 19.8248634
set pig y 0.497578323
set timer left 25.6396942
check 901 750 51da83ee4d675d6d
drop L2.bomb4
drop L2.bush(7,2)
set L1.dog1 moving 1
set L1.dog1 speed 1.89999998
set L1.dog1 ty 2
set L1.dog1 x 7.34010077
set L1.dog1 y 2.24049497
set L2.dog1 tx 9
set L2.dog1 x 21.4725685
set L2.dog1 y 5.19963503
set pig tx 10
set pig ty 2
set pig x 21.0083237
set pig y 1.73353302
set timer left 24.6396713
check 913 760 2029d3a0cd83e317
drop L2.key1
set L1.dog1 x 7.07017946
set L1.dog1 y 2.02191281
set L2.dog1 speed 1.91999996
set L2.dog1 x 21.9583378
set L2.dog1 y 5.19981861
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
set flow level 3
set flow stars 2
set flow transition 1
set pig hp 3
set pig key 0
set pig tx -1
set pig ty -1
set pig x 21.25
set pig y 2
set timer left 24.4396667
set timer running 0
end 913

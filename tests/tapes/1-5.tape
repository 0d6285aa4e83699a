bristle-replay 1
game 0.1.0
content 97bb320b9ebce926a1864619ea52a655842458c7ed7962d9a69845ae3dc639a7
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
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325e5e2225fe5c7b19b88010b76ed6625828d8be6b62ca6b9ce548de21aed5529416234167e
steps 51 432053599227aea3599becde3d920746d62a8bc08353404278d3574fe396b2713d126e3101dbffdf7be3b750195a90c650b200371bc86e09f5366244a29429e10c2e131f0384af8edfd04811ed3295200014c56dbab0aa903269b32291f67776677cf97e
steps 101 39d3ce22c92631da557cc06b61479b9c17d2c37d431097842f84d0a958f9b262d1ef5c78da75f93960d4ee0c7689b43486def8e84a8c6bf0411bb9a18f937aaf2dd00df186649042b9c7676030915dfde22b2f219ab055beb48b629626c145bfa4d0beb0
steps 151 01099d82985326c321e5adc2a01c59302a6f836322667e215708f75daccbe03476e9a8f7ec9b8da7402f6f4c15df56592f365d491ed4a049fc102cefac388cf814fbdb950d1a5a9041a58e020c388b5af7403230499889573e1dabb4cdc86462c450e9b8
steps 201 107b9acdb6dfc8591c06622efcc166eb6e927ba325bc969756f0927963fcf9a6a1cb1650b84674c998a4c88dcbd78960622806ea91612d5afc6c3d7cf154a5261835fd3e470e492e01fd54cc052690cd16db1778853e4a98165933b4a878ccc7189dbe1b
steps 251 c2894e58a03e3732cb53a71db0c8a776485297d571237bc15eaa5527cb6f0ba6a0b28a722eeaa451ee31a7489b907878c19fc6cb0c182904c7d6378d49b921d391a1a6e2909e3111458bb53701e1e4f4e47ddb24f9298fdcafcad8f41a4aaa10faa6a383
steps 301 0d1984a409db1765ba2098b3e0f6e11dde14761be7175e6a39aaeb71a930afb9991fc4e6d2bf9c5e33f7a08056f1a737cdc1386dc785944c7231f2e40a5ce060065651b71a25c70d173fe4017e2678f9afbe85849dafc08f0bf3b2ea8a6b01140027b1c4
steps 351 9604ad77380be834fc211b76ed80129acd4315695990dffa5d4fff9b1f36c609ddc4032342ce8db1ea574c6f70e56f48e2b17b6241f8c45500c4e50e2094ec31c581e016093838c1647842f92bf51f5620a1f9c7b9a83a3edcb4e01329e11259a89e665e
steps 401 0f6f63ae6a088c404020a5f7070fb4c5d904280896cb594d3e974dfd4410593b90cc578a132889290fd38c44da9e49d990c96298e0a422c8341821e8e053669ecca5288f964be5205c7f191e86c420d87fad8569ff3c5959fba8c9c7430cc1230ab66f08
steps 451 b75121be32317d1de54ea3198d1c1d61ab392aea36a14cdde1682625ffb6026e32e56a2043366e33b485153dce854e7366b282c5474bd434af3e808f1939cb4b38d61fe4754706e6f91e60a0d4c5b96e567bf7103a7ad311738c04d057f6f7464d107ff3
steps 501 04a02d40ac637cfaaf61f1be7e840b0a04b33252de593d4c4b35969cea345ece10989a91d7fa976b67fc8e1ce9af2535b2aa555a4001cb0717c85a501c7b1eb02f0b4b738884f2563685cbb52862a6dc6d299f1f3c1be2f7fb21bcde184b2e9d50a752e7
steps 551 ae4be602d43a7f1542c1cff166150a5ccc4327ba1890633033c3854a79e03f6e66788cf66ded33809b179a1f1824c5cd0c20ac4df2e7f87fec4b7766d4be0cb751406dc26d7287d09df73339e7259ee5ee0e97326cb88370add7209e8bc09016ca1d2244
steps 601 24b601e8fe8fecda3c88425768b38077f0a8b69da9850fe8c95caa6aea09f6111885b65e79276c1f363893c4cdcbae345921323784defaaaa38da57f774ac2bb65cfcad0509b29ae8af0138233dde1bd93e638beba1cdf4d4557e4730b28e4e09b7eed61
steps 651 b44ead9a7f51d449d0b26797b50e23b52fd2ae75e29889010d7ea4c652dca8858838ed446106693fe241a0b21dd25e249b14f6e3a71e986899ca2ec531728fafbc97a25f194910da90f040c15ab56b0b63eef292edfffac93d2a59d858f667dfe2439a7f
steps 701 dfacd0d00f761ca682d42f61fa7223841a0d10535ab489a3a61971823dd10f6fecce7875ecf34be4cb740a91aa23a32870e782a80d2a060bc2ca12405ec8e67dbd6a7ab905f40f61940fe44ef3621da0ee5805f0b50a01399662bdffdc7ac34395d04447
steps 751 e1d5ddc2a3e006fe98eb62fdb1ad22c584b7d84478044c8c5324182126213c8e7e7045502ea8d4ab6a6747087fcce4a0a04e3659c2920fddf1807f847362c218cac8ade04f2d5ed94ef892747ef6e28ff3be499d712d72b0089d128d9f9ddccd27cef4fc
steps 801 d160320ab54761e66159bcd3db8fac51dcd302223f487c280afabc506bf5e3abe42a6f54ed17aaa4e236e0780b979b9a41e5b770047874a3d95019a91cc5bb6e35a63a1db05e855b9611ee7763ac7a3e1da532fcc8ed6cafdf0182989edc45703f69bcc1
steps 851 c398d075b15cc52ecaeebcd76d454ed91ff2a4d084953eddaf384eb4a251c3c01f474db03d081330bb6c63e30754a552c323568692c22103b4e9ff03e4a7ec390b10dcd798a7c25f4d732ffcf68bc343ff6dea4ddc0d6d4e6925e1bd02fa4a13ecf4ef25
steps 901 ca666d322bb2067190f7c8b287ccb64516145c213eb80c5974951721bfbbc0848b247a955292f4c087d6f24c0af72c755d334fa12b28e02a88ef1ebb8750cbe7704834b5bc87b9b2b9067807030f261cea2bff946d7fb7fb810a7a3f3363f37b058cdbc8
steps 951 750bb9e6f80321d842cf5054266060f200115a4aff51af36da17e81027967db38a527e19b319710263109e7dfbe77b3ed704f3bd8ec03622deaf90379768a80ccf382ba511715cb8b61afdaed3e41711ce3ab1b8f7b83304da8a8e6203add78754e4f138
steps 1001 e0cf0dcc4fdb83fd43c44bc316966240e4a11056c83a917fda04fae5bb19c34cf11d83daab7839896f5f1d557d7eded3d197d5c8451fcef1c68f01f8bc8fe2df6407f7d73a3346f1f0a5e68be4c17709a92033f743173f11edad00594962c4525268eb34
steps 1051 cc03eac1badf0f6047b22cc6765db59918a5881422990106a3f0ad82a85aebefefd066220adc18ca0e716b3a8c2d0dd6b2c86409645f0482dc4b0782c562def8365c11a07235827c0b65d680d9d075cfd049650eba1a58aad5edab51a77b1d05f36dd7ff
check 61 50 001beb1241e1167e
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
set L6.bush(10,1) exploded 0
set L6.bush(10,5) exploded 0
set L6.bush(2,0) exploded 0
set L6.bush(2,5) exploded 0
set L6.bush(3,2) exploded 0
set L6.bush(3,6) exploded 0
set L6.bush(4,1) exploded 0
set L6.bush(5,3) exploded 0
set L6.bush(5,5) exploded 0
set L6.bush(6,0) exploded 0
set L6.bush(6,2) exploded 0
set L6.bush(6,4) exploded 0
set L6.bush(6,6) exploded 0
set L6.bush(7,5) exploded 0
set L6.bush(8,6) exploded 0
set L6.bush(9,0) exploded 0
set L6.bush(9,5) exploded 0
set L6.dog1 dead 0
set L6.dog1 moving 0
set L6.dog1 on 0
set L6.dog1 smells 0
set L6.dog1 speed 2.01999998
set L6.dog1 tx 4
set L6.dog1 ty 0
set L6.dog1 x 52.6500015
set L6.dog1 y 0.400000095
set L6.dog2 dead 0
set L6.dog2 moving 0
set L6.dog2 on 0
set L6.dog2 smells 0
set L6.dog2 speed 2.01999998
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
set L6.farmer1 tx 10
set L6.farmer1 ty 2
set L6.farmer1 x 59.25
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
check 121 100 a6446d6c77aff97e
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
check 181 150 c7d9620f7b9cbeb0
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
check 241 200 dd3aecd63e5be9b8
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
check 301 250 7bcfacb7ebb5be1b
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
check 361 300 a32f7f924680a383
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
check 421 350 5bd8bb5bdfd9b1c4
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
check 481 400 85e54b49622b665e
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
check 541 450 ec4e530f9cf06f08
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
check 601 500 81c077b3683f7ff3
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
check 661 550 16e8cdea62fd52e7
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
check 721 600 3ab6a27567a22244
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
check 781 650 91ff169df535ed61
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
check 841 700 dd7621bea9e39a7f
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
check 901 750 7b506ac779e44447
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
check 961 800 c9f21e38ea58f4fc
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
check 1021 850 3161f794edf5bcc1
set L5.bomb5 exploded 0
set L5.bomb5 x 47.4499969
set L5.bomb5 y 5.20000029
set pig cooldown 1
set pig tx 8
set pig x 46.4429131
set pig y 4.81881142
set timer left 27.6396255
check 1081 900 43c2cf17ac62ef25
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
check 1141 950 efc0e5b31922dbc8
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
check 1201 1000 fe0a8797c106f138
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
check 1261 1050 9e08f353d905eb34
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
check 1321 1100 6afc2f5b1d56d7ff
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
check 1321 1100 985d09ba633f86c8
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

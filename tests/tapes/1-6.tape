bristle-replay 1
game 0.1.0
content 97bb320b9ebce926a1864619ea52a655842458c7ed7962d9a69845ae3dc639a7
level 1-6
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 151 ax 0 0 -1
input 151 ax 1 1 -1
input 184 ax 0 1 -1
input 184 ax 1 0 -1
input 198 kd 41
input 199 ku 41
input 200 ax 0 -1 -1
input 211 ax 0 0 -1
input 211 ax 1 -1 -1
input 223 ax 1 0 -1
input 353 ax 1 1 -1
input 365 ax 0 1 -1
input 365 ax 1 0 -1
input 394 kd 41
input 395 ku 41
input 396 ax 0 -1 -1
input 407 ax 0 0 -1
input 407 ax 1 -1 -1
input 419 ax 1 0 -1
input 456 kd 41
input 457 ku 41
input 458 ax 0 -1 -1
input 479 ax 0 0 -1
input 479 ax 1 -1 -1
input 497 ax 1 0 -1
input 581 ax 1 1 -1
input 611 ax 0 1 -1
input 611 ax 1 0 -1
input 678 ax 0 -1 -1
input 685 ax 0 0 -1
input 685 ax 1 -1 -1
input 709 kd 41
input 709 ax 1 1 -1
input 710 ku 41
input 710 ax 1 -1 -1
input 711 ax 1 1 -1
input 716 ax 0 -1 -1
input 716 ax 1 0 -1
input 736 ax 0 0 -1
input 826 kd 41
input 827 ku 41
input 828 ax 1 1 -1
input 834 ax 1 -1 -1
input 835 ax 0 -1 -1
input 835 ax 1 0 -1
input 856 ax 0 0 -1
input 856 ax 1 -1 -1
input 874 ax 1 0 -1
input 951 ax 0 1 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325b07295bcd012b758d58dd18c779775782033859dd1a9b2743e636e0e237ed450630857df
steps 51 65e692ff1fbe11354a9ca9cf19ce730b133e9c87c63862a4908a890b2048029e82f8f2d7d1212d7a1d8ee55cfe29b4d0def7619eb98eb82ea3689d3f5716e86913ab4288e252fa0ac37702fd649f50aac9746d190f998ecd4170774df38a760bab2d82c5
steps 101 5f25795fb10fa399f43849bd4de4e4a1839773394ed312567640d8d9339558a9302d727dfeaa22a9b188cd63ab48ee64a0a30ce2154ffce4ddbb7f936d9b845267146c54029872d7204bc9e7d8c82bc7aa0128cd12ae8a1ed6511af700c6827f75d97514
steps 151 49f61174126f42b9c61ea39f3d1e547c70243273ca82b66c0994f904a22b817d439849a99c2915951bb90e8dea03a7773f16a4c0f573a518c6b675d08189da479156283a8db7adc8a0ef7b05e3f9c6d50c309644310254753060d756cc61946e92de3904
steps 201 3e515065e8e1b8b929aa4b421cf7375ee7bd8842b4e42ffd08c97b98082882662d19e7dca8a51f1f8528cc8219ba6e778ed37b0637ad9b85663a824e2908e2877e626dcdc2dc2fea6d13aaaaec10e00c3bc42836cb0036338b4377607ff7cb8fbad90f08
steps 251 5ce3278419f2824a799cd386788a26746cbaa13432ae6727fd1f5a6798b5f70862ecc76704a6cf3ef0e23fc5800b4133af7ab4ab84db215f47c46d420563409cb260c3cfa4e06d9feaf765e19cde82001413b17bfe5a8bbb77333c93a6ecfc73f7855cbd
steps 301 404f195170a65dff4fc9aaaff022e4a6e32da519b6f166322152e2bebc413e301dd7fc842650fee9a999430c6961badcf96e1ccf3ccd3ec0c26dc3565c283146a0b171a7ba6fddcfc4ee73353466f5f21ca8ccc4a8a5005432f3f5ec630606705034c43d
steps 351 16c393ec82043bc08134ae012cd33ed7ae33514d7cbaae78b455656d5e716b0f39f58ec484fe5c8da7ec59fb80e7068f12d0a4e3f605535dcd345cf3da485f03a99fb5047e63a971a639a7407e4b82d278fe3135e4cb759d2d231a7a01c86bace6f8ea81
steps 401 db8b2e8127e728bc50ac099148620c64e7498a75e0cc4ed34bcc713a8ec763fbcc992c7905eff268da0fe26a72093352ec98d50c6daf8cff7685fe18aeaaf50cdf3a60e170abe7bfaf114bdd15124eb4b323db2161bad03cda09ea0ed49976c2c071e2d6
steps 451 895926d5bc37182584a41e718b8fd573a9fb87f00347780108c2e0ea0c31d9c2731e9378b6acc06acc0857fa522438815096053327bc57e68dd11564bff4d7c2ae5eef4b99e39761df3c1ca6831751d2cad0abf9e4a5301a03927d1fb3abd19441f2746e
steps 501 406883b8a0ae562b462145006121d32aecf9305e48e73944cf5afb009efdaaa2de4a763eca357b652768feec21b660de33b907564620cb656e5dfc030e0060bfb6a8eed65c86b9504deefd9c289b0e571ee096ea651f74b9c0c9746967e2ca2e5d5f4282
steps 551 970d6796c5c5253c47d3e860e1cb4e9a48ba9ab451fe29ac71ed7673577055fa093990f465840807a9a86ab7c96ef61abc0a429294c15be22bf8b02432efb35e0455ca85ec711b8fc5ca53d84baa7fd90034e8632dd6d314e0557118410d704b2a82d1d9
steps 601 9b70bec5f05a5416794bd26691cc357b2a6653928e0acdbad5760782843402689e7593d26955f6cb3e04e3258a80cd5e86a5f2422e643d7352e80c7af7d6adc7c79ddfbca7ab1cfe3f2bf4fc23ce3bb9a7ac6300714edfbd0b9d3fe9ce644cf19236eb90
steps 651 f336c596379f0a6b7afdbcdebf8b65fc048f24c742f9cd7e29f6b049fb031b8fa01c8db3a7dffc346029dec4e53f95c95b75820be4cbca6204250944ae59a219ec9a1df1163b199cf39af54e88c72a604c081a3c5b1ced098d6b82b474ddc575a7e56e7f
steps 701 26a47f8d92871a65dcbfb80b459e6896afd8ceb4b4048d7dd60748c6eb81660eac3f8d308c39d93e42b729bcc1e4feae140f83b6e85d80616dc37a63ab8fe660ab0417531ebb6fda4570f94b85d31832782b4a4bc57664829ab6134758341512cd4dfd78
steps 751 6420e294f732621f13dfd7e3b55a43d8a67f9341279615356c8fd32cc76cd8e1912d327b4d5bef6a61fd2454358a15850200d126ef88fd137d74d0e3bb5a4c28b824dd2cc6000ff96f1d5cd40ab4f1236576695621fb49c323a82db09edde956cb0ed202
steps 801 7c6c3c052ee27266bca97ad4dcdcc5eadeebe3fbc035db867925c72d2949c3aebaa49a37ec33ad59089f10075bbe5394b4a400e66cf6cde5f81d1b338ec2f91692be99b7d3331b1da24b4e2460e3fcd399d9b0ace020f2a2a3a9ad0826a88706e0b0f48b
steps 851 df36de42fb72e4790d87d76e9ef143efed36898a931396d139bf33a349665bdc986f8c70efdb2b17f16fe7e41d261f84c3e0
check 61 50 55fa2025fed557df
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
set L6.dog1 moving 1
set L6.dog1 on 1
set L6.dog1 smells 0
set L6.dog1 speed 2.01999998
set L6.dog1 tx 5
set L6.dog1 ty 0
set L6.dog1 x 53.2964249
set L6.dog1 y 0.400000095
set L6.dog2 dead 0
set L6.dog2 moving 1
set L6.dog2 on 1
set L6.dog2 smells 0
set L6.dog2 speed 2.01999998
set L6.dog2 tx 9
set L6.dog2 ty 4
set L6.dog2 x 58.4964218
set L6.dog2 y 3.60000014
set L6.dog3 dead 0
set L6.dog3 moving 0
set L6.dog3 on 1
set L6.dog3 smells 0
set L6.dog3 speed 0
set L6.dog3 tx 10
set L6.dog3 ty 0
set L6.dog3 x 58.6500015
set L6.dog3 y 0.400000095
set L6.farmer1 moving 0
set L6.farmer1 on 1
set L6.farmer1 speed 0
set L6.farmer1 state 0
set L6.farmer1 tx 10
set L6.farmer1 ty 2
set L6.farmer1 x 59.25
set L6.farmer1 y 2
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
set flow expired 0
set flow level 6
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
set pig x 49.5870972
set pig y 2.89887619
set timer left 40.6399918
set timer running 1
check 121 100 f427cef090a582c5
set L5.dog1 tx 3
set L5.dog1 x 40.3818054
set L5.dog1 y 3.59981894
set L5.dog2 tx 10
set L5.dog2 x 47.4352264
set L5.dog2 y 3.60001135
set L6.dog1 tx 4
set L6.dog1 x 52.8116074
set L6.dog2 tx 10
set L6.dog2 ty 3
set L6.dog2 x 59.6030197
set L6.dog2 y 2.95167518
set pig tx 2
set pig ty 4
set pig x 52.1878929
set pig y 3.49996209
set timer left 39.6399689
check 181 150 04e94eebfed17514
set L5.dog1 x 41.0778351
set L5.dog1 y 3.59999871
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 x 47.8400307
set L5.dog2 y 3.60000086
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6803665
set L6.dog2 ty 4
set L6.dog2 x 59.766758
set L6.dog2 y 3.59403181
set pig tx 4
set pig ty 6
set pig x 54.2015114
set pig y 4.95411205
set timer left 38.639946
check 241 200 9ea9c0e1858e3904
set L5.dog1 tx 5
set L5.dog1 x 42.8179092
set L5.dog1 y 3.60000014
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 8
set L5.dog2 x 46.2208138
set L6.bomb1 exploded 0
set L6.bomb1 x 55.4499969
set L6.bomb1 y 5.20000029
set L6.dog1 tx 5
set L6.dog1 x 53.6196365
set L6.dog2 tx 8
set L6.dog2 x 57.746769
set L6.dog2 y 3.59999752
set pig cooldown 1
set pig ty 5
set pig x 54.3264694
set pig y 4.53143501
set timer left 37.6399231
check 301 250 3b177527c6680f08
set L5.dog1 tx 6
set L5.dog1 ty 3
set L5.dog1 x 43.587925
set L5.dog1 y 2.90946841
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 ty 5
set L5.dog2 x 46.1475525
set L5.dog2 y 4.39341974
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 4
set L6.dog1 x 53.134819
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 7
set L6.dog2 x 56.8579369
set L6.dog2 y 3.60000038
set pig cooldown 0
set timer left 36.6399002
check 361 300 95874b7569805cbd
drop L6.bomb1
drop L6.bush(3,6)
drop L6.bush(5,5)
drop L6.bush(6,6)
set L5.dog1 ty 1
set L5.dog1 x 42.9797287
set L5.dog1 y 1.27926493
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 ty 4
set L5.dog2 x 46.0711441
set L5.dog2 y 3.60071588
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6803665
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 tx 9
set L6.dog2 x 58.7568054
set pig ty 6
set pig x 54.4739494
set pig y 4.92469168
set timer left 35.6398773
check 421 350 6dc676abfda0c43d
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 x 42.9552879
set L5.dog1 y 1.21409702
set L5.dog2 tx 10
set L5.dog2 x 47.8126678
set L5.dog2 y 3.53073859
set L6.bomb2 exploded 0
set L6.bomb2 x 56.4499969
set L6.bomb2 y 5.20000029
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 5
set L6.dog1 x 53.4176292
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 10
set L6.dog2 ty 3
set L6.dog2 x 59.5518036
set L6.dog2 y 2.80485177
set pig cooldown 1
set pig tx 5
set pig ty 5
set pig x 55.3464928
set pig y 4.53143501
set timer left 34.6398544
check 481 400 bb6823a19f0bea81
set L5.dog2 ty 3
set L5.dog2 x 47.5641823
set L5.dog2 y 2.83795476
set L6.bomb3 exploded 0
set L6.bomb3 x 55.1499977
set L6.bomb3 y 4.4000001
set L6.dog1 tx 4
set L6.dog1 x 52.4883957
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 ty 4
set L6.dog2 x 59.4456978
set L6.dog2 y 3.59954333
set pig tx 4
set pig x 54.2843323
set pig y 4.41907597
set timer left 33.6398315
check 541 450 aa6662d7a9a0e2d6
drop L6.bomb2
set L5.dog1 moving 1
set L5.dog1 speed 1.74000001
set L5.dog1 ty 3
set L5.dog1 x 43.5173569
set L5.dog1 y 2.71296597
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 9
set L5.dog2 ty 4
set L5.dog2 x 46.8548851
set L5.dog2 y 3.59998059
set L6.bush(6,4) exploded 1
set L6.bush(8,6) exploded 1
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6803665
set L6.dog2 y 3.59999061
set L6.key1 on 1
set L6.key1 x 58.4499969
set L6.key1 y 5.20000029
set pig cooldown 0
set pig ty 4
set pig x 54.0104408
set pig y 3.68874073
set timer left 32.6398087
check 601 500 9697eba22839746e
drop L6.bomb3
drop L6.bush(6,4)
drop L6.bush(8,6)
set L5.dog1 tx 7
set L5.dog1 ty 4
set L5.dog1 x 44.6476212
set L5.dog1 y 3.59853601
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 8
set L5.dog2 x 46.2660789
set L5.dog2 y 3.59999204
set L6.bomb4 exploded 0
set L6.bomb4 x 54.5499992
set L6.bomb4 y 2.79999995
set L6.bush(5,3) exploded 1
set L6.bush(7,5) exploded 1
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 5
set L6.dog1 x 53.4984322
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 ty 3
set L6.dog2 x 59.5520706
set L6.dog2 y 2.80552506
set pig ty 5
set pig x 54.3686066
set pig y 4.64379406
set timer left 31.6397858
check 661 550 6c0bd66c2c504282
drop L6.bush(5,3)
drop L6.bush(7,5)
set L5.dog1 x 45.2740288
set L5.dog1 y 3.5999999
set L5.dog2 tx 7
set L5.dog2 x 44.4260597
set L5.dog2 y 3.5999999
set L6.dog1 tx 4
set L6.dog1 x 53.134819
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 ty 4
set L6.dog2 x 59.5671539
set L6.dog2 y 3.59993529
set pig tx 7
set pig ty 6
set pig x 57.0572128
set pig y 5.09323025
set timer left 30.6397629
check 721 600 59bb8e7c8d98d1d9
drop L6.bomb4
set L5.dog1 tx 6
set L5.dog1 x 43.5339546
set L5.dog1 y 3.59999943
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 6
set L5.dog2 x 43.874054
set L6.bomb5 exploded 0
set L6.bomb5 x 56.8499985
set L6.bomb5 y 3.60000014
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6864738
set L6.dog2 smells 1
set L6.dog2 speed 3.48449993
set L6.dog2 tx 8
set L6.dog2 ty 5
set L6.dog2 x 58.2954941
set L6.dog2 y 4.78769732
set L6.farmer1 moving 1
set L6.farmer1 speed 2.9911499
set L6.farmer1 state 1
set L6.farmer1 tx 9
set L6.farmer1 ty 4
set L6.farmer1 x 59.2472
set L6.farmer1 y 3.5950861
set L6.key1 on 0
set pig cooldown 1
set pig key 1
set pig ty 5
set pig x 57.0022583
set pig y 4.30671692
set timer left 29.63974
check 781 650 e40d54e1bf5deb90
set L5.dog1 tx 4
set L5.dog1 x 41.8380928
set L5.dog1 y 3.53519773
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 7
set L5.dog2 x 45.125267
set L6.dog1 moving 1
set L6.dog1 speed 2.32299995
set L6.dog1 tx 5
set L6.dog1 x 53.2660866
set L6.dog2 x 58.1975174
set L6.dog2 y 4.52672052
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 tx 7
set L6.farmer1 x 56.8543396
set L6.farmer1 y 3.5999999
set pig cooldown 0
set pig tx 6
set pig x 56.2822418
set timer left 28.6397171
check 841 700 098aa3ad99676e7f
drop L6.bomb5
drop L6.dog2
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 ty 3
set L5.dog1 x 41.5587692
set L5.dog1 y 2.82237554
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 8
set L5.dog2 ty 5
set L5.dog2 x 46.1434822
set L5.dog2 y 4.38398695
set L6.bomb6 exploded 0
set L6.bomb6 x 56.1499977
set L6.bomb6 y 4.4000001
set L6.dog1 x 53.4519234
set L6.farmer1 state 2
set pig cooldown 1
set pig x 56.0665092
set pig y 4.53143501
set timer left 27.6396942
check 901 750 4cad21477adafd78
set L5.dog1 moving 1
set L5.dog1 speed 1.74000001
set L5.dog1 x 41.6930313
set L5.dog1 y 3.18086028
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 ty 4
set L5.dog2 x 45.9757652
set L5.dog2 y 3.93595028
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6864738
set L6.farmer1 moving 1
set L6.farmer1 speed 2.1187315
set L6.farmer1 x 56.6236992
set pig cooldown 0
set pig tx 5
set pig ty 4
set pig x 55.0304642
set pig y 3.68874073
set timer left 26.6396713
check 961 800 a9e36ec96daad202
drop L6.bomb6
set L5.dog1 tx 3
set L5.dog1 ty 4
set L5.dog1 x 40.5174599
set L5.dog1 y 3.59971142
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 7
set L5.dog2 x 44.8663483
set L5.dog2 y 3.60041761
set L6.dog1 moving 1
set L6.dog1 speed 2.32299995
set L6.dog1 tx 4
set L6.dog1 x 52.7085762
set L6.farmer1 speed 2.9911499
set L6.farmer1 tx 5
set L6.farmer1 ty 3
set L6.farmer1 x 54.4796944
set L6.farmer1 y 2.52664208
set pig tx 6
set pig x 55.5704765
set timer left 25.6396484
check 1021 850 043654ef2cbbf48b
set L5.dog1 x 40.9350777
set L5.dog1 y 3.59999967
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 6
set L5.dog2 x 43.8968391
set L5.dog2 y 3.66955161
set L6.dog1 tx 5
set L6.dog1 x 53.1731682
set L6.farmer1 moving 0
set L6.farmer1 on 0
set L6.farmer1 speed 0
set L6.farmer1 tx 4
set L6.farmer1 ty 2
set L6.farmer1 x 53.307785
set L6.farmer1 y 2.00188708
set pig tx 9
set pig x 58.5705452
set timer left 24.6396255
check 1051 875 dd052b5896a41818
drop L6.key1
set L5.dog1 tx 4
set L5.dog1 x 41.8399162
set L5.dog1 y 3.60000014
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 ty 5
set L5.dog2 x 44.1499062
set L5.dog2 y 4.39973879
set L6.dog1 speed 2.01999998
set L6.dog1 tx 3
set L6.dog1 x 51.965229
set L8.bush(0,8) exploded 0
set L8.bush(1,8) exploded 0
set L8.bush(10,6) exploded 0
set L8.bush(11,0) exploded 0
set L8.bush(11,3) exploded 0
set L8.bush(12,0) exploded 0
set L8.bush(2,4) exploded 0
set L8.bush(3,6) exploded 0
set L8.bush(4,2) exploded 0
set L8.bush(5,5) exploded 0
set L8.bush(6,6) exploded 0
set L8.bush(7,1) exploded 0
set L8.bush(7,6) exploded 0
set L8.bush(8,6) exploded 0
set L8.bush(9,4) exploded 0
set L8.dog1 dead 0
set L8.dog1 moving 0
set L8.dog1 on 0
set L8.dog1 smells 0
set L8.dog1 speed 1.91999996
set L8.dog1 tx 4
set L8.dog1 ty 1
set L8.dog1 x 78.9499969
set L8.dog1 y 1.19999981
set L8.dog2 dead 0
set L8.dog2 moving 0
set L8.dog2 on 0
set L8.dog2 smells 0
set L8.dog2 speed 2.01999998
set L8.dog2 tx 8
set L8.dog2 ty 7
set L8.dog2 x 84.75
set L8.dog2 y 5.99999952
set L8.dog3 dead 0
set L8.dog3 moving 0
set L8.dog3 on 0
set L8.dog3 smells 0
set L8.dog3 speed 1.91999996
set L8.dog3 tx 4
set L8.dog3 ty 8
set L8.dog3 x 81.0499954
set L8.dog3 y 6.79999971
set L8.dog4 dead 0
set L8.dog4 moving 0
set L8.dog4 on 0
set L8.dog4 smells 0
set L8.dog4 speed 2.01999998
set L8.dog4 tx 6
set L8.dog4 ty 0
set L8.dog4 x 80.6500015
set L8.dog4 y 0.400000095
set flow level 7
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 59.8499985
set pig y 3.60000014
set timer left 24.1396141
set timer running 0
end 1051

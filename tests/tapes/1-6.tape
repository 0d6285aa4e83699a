bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 1-6
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 53 kd 41
input 54 ku 41
input 55 ax 1 -1 -1
input 66 ax 0 1 -1
input 66 ax 1 0 -1
input 83 ax 0 0 -1
input 208 ax 0 -1 -1
input 222 ax 0 0 -1
input 222 ax 1 1 -1
input 264 kd 41
input 265 ku 41
input 266 ax 1 -1 -1
input 276 ax 0 1 -1
input 276 ax 1 0 -1
input 311 ax 0 0 -1
input 311 ax 1 1 -1
input 336 kd 41
input 337 ku 41
input 338 ax 1 -1 -1
input 366 ax 0 -1 -1
input 366 ax 1 0 -1
input 380 ax 0 0 -1
input 389 ax 0 -1 -1
input 409 ax 0 0 -1
input 409 ax 1 1 -1
input 430 ax 1 -1 -1
input 457 kd 41
input 457 ax 1 1 -1
input 458 ku 41
input 459 ax 1 -1 -1
input 521 ax 0 1 -1
input 521 ax 1 0 -1
input 582 ax 0 -1 -1
input 602 ax 0 0 -1
input 602 ax 1 1 -1
input 701 ax 0 1 -1
input 701 ax 1 0 -1
input 733 kd 41
input 734 ku 41
input 734 ax 0 0 -1
input 735 ax 0 -1 -1
input 809 ax 0 0 -1
input 809 ax 1 -1 -1
input 858 ax 1 1 -1
input 907 ax 0 1 -1
input 907 ax 1 0 -1
input 1102 ax 0 0 -1
input 1102 ax 1 -1 -1
input 1132 ax 0 1 -1
input 1132 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325f45d4cc14cea5ef3cf1919c16027e934cac2a1ed2f8b317f7ad851023ec8e4de57afe409
steps 51 1c75862d5c6b9143d46e8da551d2d3f120e471855e81f482f05d9b9b13896e583526c0d6de5d12f67f623806eb975d2d4134e267946761b9bf52ee751e35c04670db6a1464098419a4aedfb8fdb17c4838942add342361c62866e79c1868e1e5a97caa95
steps 101 c4372edd6e8d8ff47d842648c68e6a56472e6f4ba704f129c3aba2da7fd8d7679436c58733d1c5a68da29ad320865293b82191820e3df3674a9d88f66d4a6cdb20254924d0528d08a35b9ef4e56030dab2491c39908df27fcfbb92423e8f0b148b21bbf3
steps 151 1371194e6d902494dc9ad684645f409146a9f7cf73aa18cd90b6b4dc1fa128faf874e21986e9d66ab9fca194f8ae5ec2dc3d3b9a5c8ade4811144f32093cf109ced6af2dd5f1a42c6c59090c7c624a856b4c31d7d77d5c796857e7c12aba6a0473b1743f
steps 201 b941e1f4f7a41757644c85e898dd6d050cb0e1f7ee36303d0e304682184dd980d53e100516f17693ce28712fa58a14c2eb2db9fad69ea76977e5f67d34f7f3cf8cb640a2401785c29cf2b3a9e225e4b2bc83bc356574811f9508fa777b102abc32c7a56a
steps 251 f3c620a4efafd724c105fb93d333ba8202cdd8e432b3fcee6bc1ce52794640156a4cf51bcb118659f7ee55e08f93ac8606362d06e94dbf98379a9fed9a1698220631df08e93804aee7ab63cd016f41390ae9b60698a691c428d94e1bed665c9a6736f85f
steps 301 8e4aef8d9125b4eeb381036878ef22598f9480ec94fad338bc50441e0f434d5af2ca7c90b9e197c4aec66ba664cabe9817dc4003d79e117a0775dfacdd2bbcc157edc3acd8a0db8787f9dfa294be10c72420fde1574574aed6a9dc90fe58b6c4fa0fa3f0
steps 351 045b803001e921f733e0300ad1e3974336a15cbf17f8c93e0b8ecee39eea4411c17861f4f1ec5fdd170bee1efc003dd3c25e4494c9a119bc709ffaa9b10808fbd63e1a498ce43e328ae86168d1715ba79b9e55233d6014f0dece795556ea77e60a9e31f6
steps 401 5bc20c1bbd829c510d1490c8c186963c72e5474c5ca29ea2734279e06239ca3f46eb7a9b67de96c1699c9307108842add83da3f54b8e1b82d2217275c26c1fee7b6420c988f68b584b1df75ee5ca632f392e9e0099f38605981ad07abb02a9c841066c2a
steps 451 600d017a8a9d2d6446b63c4cdd36a85ae3d4f7a6211d3fc318f7faaba248410c526f11b5bea4133f3363f4b668c3a408a891f70c23b6110d000122196d5082b751203919a51884755c68c51ff47782fc05ccb4b9a56e0623f8c02cc9267f8751781655ea
steps 501 609f6f1c1aaa65544fec5d6fb4cf511580eef7d4329c5439702b2f3c9f53966757dc7761c4fa138a27c6c4288e70b46630b6985fd224cf238a87bf024aba71c984867debc0bc761c43ae710450afc2bc47d5fcc64d2a54f1752325e2dba899b6d789c1b9
steps 551 8d4e6b1776fdf7f897032281e00bab0f76593eecbae18b69c6eba8cf075bc9b66c1bd8d97526bdd581e46fe8b6fc35f2845d50556236629467e4aa2fdae3bdd36577aa0502a702fcd62bb7d455f4ad7724657c6258cfb4fcb13c0e1a9d1433a6e86fd298
steps 601 510a694438a196b301c33e9e024f26d1f3d383145c6693479c5b1c2c7b51a3a1d961ef3fba6599bb9d8e6581a34af2c7e14c69eb579cbeb939be3715f09c66eff9fef0eb51b040a87bc910c52b21910a758a5f8d68bb56798c6e19231e37d14db2f8cc47
steps 651 ea3c4d435f17b563b1cd03039463f38ded81f50c50a1dfaaad57386cda243f42c7d8dca3fb347072ca77b073b23f12b78966e0dced348afcf54ff482da26add79bdc35b2ea485d4c5831b40671700b1855522383235a1bf31fc05e20416df8b77e508527
steps 701 d1c662fb733cdba6c05bf9f97d0a2ddebbe710649291d62c8c3c3368baec129571bb2fa701be2d7b11ddab820de4af706003ade9a1d64db6de6bae1955e92aa2dcce65d640243d286189ed242a323daf0502048390e39a1165f9c63f234797808a986af7
steps 751 b40d8b09afef84844c0848c415d806777ee9df13c4791026f29e84d86ce0897a69c3c6415734c09c397d9b410bf457d1409a5a0eccbb0a6608326a291b3cbb04197a16d8a5b94160f8666ac361b4c37abb46244add15f6b00a0b8c34032cbaabbffba26a
steps 801 a1576eaf0f9b3c5613a97721534005a91c8eaa50c1daa6bf2fed405bf7c05aa1dbebf9ab6224ff0864d99e9fa45f47433b9ff475bcfdd1f07e363b4626aaf5683b9c9a3ae25b9fc368a07af5e9df28b4c93a7d3996f5690f17af9a548099085c16c15f67
steps 851 7072b779bcabb6cf0bfe6d1e44fd9b35bbafec68d005e9c21ec2c56eb1550296ebb664deb7b6297232965bb77f778e813a1cd9cc10555ea0cb59eeb4362812e2494925810561fd021b584737c951e589eb0d40e80ea03576174387da6ce17ccc79fa0e15
steps 901 e632a41f0be6efe0d4008faca2395ff29586450f1bcfec8fb331f1486a46970327c8fdaa7fecb8e4b1be31d4c8123901e801550bea574db818d9e305b71780379de792b5ad3d47533d4a5ad89ffbb5f5de3311ef8b2d9b21b64ab0a768e25058
check 61 50 33183c537839e409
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
set L6.bomb1 exploded 0
set L6.bomb1 x 49.5499992
set L6.bomb1 y 2.79999995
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
set L6.dog1 moving 1
set L6.dog1 on 1
set L6.dog1 smells 0
set L6.dog1 speed 1.79999995
set L6.dog1 tx 8
set L6.dog1 ty 2
set L6.dog1 x 56.8259888
set L6.dog1 y 2
set L6.dog2 dead 0
set L6.dog2 moving 1
set L6.dog2 on 1
set L6.dog2 smells 0
set L6.dog2 speed 1.89999998
set L6.dog2 tx 4
set L6.dog2 ty 5
set L6.dog2 x 54.2365074
set L6.dog2 y 4.63071012
set L6.dog3 dead 0
set L6.dog3 moving 1
set L6.dog3 on 1
set L6.dog3 smells 0
set L6.dog3 speed 1.79999995
set L6.dog3 tx 6
set L6.dog3 ty 6
set L6.dog3 x 56.3522491
set L6.dog3 y 4.93932772
set L6.farmer1 moving 1
set L6.farmer1 on 1
set L6.farmer1 speed 1.5
set L6.farmer1 state 0
set L6.farmer1 tx 2
set L6.farmer1 ty 5
set L6.farmer1 x 52.018528
set L6.farmer1 y 4.049438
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
set pig cooldown 1
set pig dead 0
set pig hp 3
set pig key 0
set pig tx 0
set pig ty 2
set pig x 49.3764114
set pig y 2.33707857
set timer left 43.6399918
set timer running 1
check 121 100 96db764e8609aa95
set L5.dog1 tx 3
set L5.dog1 x 40.3818054
set L5.dog1 y 3.59981894
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 ty 3
set L5.dog2 x 45.5556221
set L5.dog2 y 2.81499243
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 ty 3
set L6.dog1 x 57.5497551
set L6.dog1 y 2.79940653
set L6.dog2 ty 4
set L6.dog2 x 53.8762589
set L6.dog2 y 3.67003083
set L6.dog3 tx 4
set L6.dog3 x 54.8930664
set L6.dog3 y 5.19979191
set L6.farmer1 ty 6
set L6.farmer1 x 52.7397919
set L6.farmer1 y 5.18103313
set pig cooldown 0
set pig tx 1
set pig x 50.1321564
set pig y 2.11235952
set timer left 42.6399689
check 181 150 c6b3d3119b4abbf3
drop L6.bomb1
set L5.dog1 x 41.0778351
set L5.dog1 y 3.59999871
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 ty 4
set L5.dog2 x 45.3616829
set L5.dog2 y 3.58606482
set L6.bush(0,5) exploded 1
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 ty 2
set L6.dog1 x 57.3475266
set L6.dog1 y 2.26007819
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 ty 6
set L6.dog2 x 54.4499969
set L6.dog2 y 5.19999933
set L6.dog3 tx 3
set L6.dog3 x 53.8130875
set L6.dog3 y 5.20000029
set L6.farmer1 tx 4
set L6.farmer1 x 54.2395554
set L6.farmer1 y 5.19989014
set timer left 41.639946
check 241 200 bb7b48a67483743f
drop L6.bush(0,5)
set L5.dog1 tx 5
set L5.dog1 x 42.8179092
set L5.dog1 y 3.60000014
set L5.dog2 tx 6
set L5.dog2 x 43.521862
set L5.dog2 y 3.59999752
set L6.dog1 ty 0
set L6.dog1 x 56.7155075
set L6.dog1 y 0.574680328
set L6.dog2 moving 1
set L6.dog2 speed 1.89999998
set L6.dog2 ty 5
set L6.dog2 x 54.2498512
set L6.dog2 y 4.66628981
set L6.dog3 tx 4
set L6.dog3 ty 5
set L6.dog3 x 54.0296288
set L6.dog3 y 4.07984066
set L6.farmer1 tx 5
set L6.farmer1 x 55.7394943
set L6.farmer1 y 5.20000029
set pig tx 0
set pig ty 3
set pig x 49.7492371
set pig y 3.01123571
set timer left 40.6399231
check 301 250 14c207bc6992a56a
set L5.dog1 tx 6
set L5.dog1 ty 3
set L5.dog1 x 43.587925
set L5.dog1 y 2.90946841
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 5
set L5.dog2 x 42.8594551
set L5.dog2 y 3.5999999
set L6.bomb2 exploded 0
set L6.bomb2 x 50.1499977
set L6.bomb2 y 4.4000001
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 9
set L6.dog1 x 57.6242867
set L6.dog1 y 0.400157928
set L6.dog2 tx 5
set L6.dog2 ty 4
set L6.dog2 x 54.6603966
set L6.dog2 y 3.6066165
set L6.dog3 ty 6
set L6.dog3 x 54.3079948
set L6.dog3 y 4.82131624
set L6.farmer1 tx 7
set L6.farmer1 x 57.2394333
set pig cooldown 1
set pig tx 1
set pig ty 4
set pig x 51.2726974
set pig y 3.70377922
set timer left 39.6399002
check 361 300 07e799baada6f85f
set L5.dog1 ty 1
set L5.dog1 x 42.9797287
set L5.dog1 y 1.27926493
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 6
set L5.dog2 x 43.7232933
set L5.dog2 y 3.32066584
set L6.bomb3 exploded 0
set L6.bomb3 x 52.4499969
set L6.bomb3 y 5.20000029
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 tx 8
set L6.dog1 x 56.7904015
set L6.dog1 y 0.771136522
set L6.dog2 x 54.5463104
set L6.dog2 y 3.60095167
set L6.dog3 tx 6
set L6.dog3 x 56.1522942
set L6.dog3 y 5.19970608
set L6.farmer1 speed 2.55000019
set L6.farmer1 state 1
set L6.farmer1 tx 5
set L6.farmer1 x 55.3259659
set pig tx 2
set pig x 51.8369827
set pig y 3.92849827
set timer left 38.6398773
check 421 350 10324dd3b974a3f0
drop L6.bomb2
drop L6.bush(0,6)
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 x 42.9552879
set L5.dog1 y 1.21409702
set L5.dog2 ty 3
set L5.dog2 x 43.6773567
set L5.dog2 y 3.14176583
set L6.dog1 ty 3
set L6.dog1 x 57.4213524
set L6.dog1 y 2.45693111
set L6.dog2 tx 4
set L6.dog2 ty 5
set L6.dog2 x 54.2941475
set L6.dog2 y 4.78397465
set L6.dog3 x 56.3982048
set L6.dog3 y 5.06202602
set L6.farmer1 tx 2
set L6.farmer1 x 52.7760315
set L6.key1 on 1
set L6.key1 x 50.4499969
set L6.key1 y 5.20000029
set pig cooldown 0
set pig tx 0
set pig ty 5
set pig x 50.2238388
set pig y 4.26021576
set timer left 37.6398544
check 481 400 c146c898a5e231f6
drop L6.bomb3
drop L6.dog2
set L5.dog2 tx 7
set L5.dog2 ty 4
set L5.dog2 x 45.207531
set L5.dog2 y 3.599931
set L6.bomb4 exploded 0
set L6.bomb4 x 49.8499985
set L6.bomb4 y 3.60000014
set L6.bush(1,6) exploded 1
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 x 57.5389061
set L6.dog1 y 2.77041507
set L6.dog3 speed 2.06999993
set L6.dog3 tx 4
set L6.dog3 x 54.5605736
set L6.dog3 y 5.19999456
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 state 2
set L6.farmer1 ty 4
set L6.farmer1 x 51.9200172
set L6.farmer1 y 3.7860415
set L6.key1 on 0
set pig cooldown 1
set pig key 1
set pig ty 2
set pig x 49.5075073
set pig y 2.35010481
set timer left 36.6398315
check 541 450 7571765423c26c2a
drop L6.bush(1,6)
set L5.dog1 moving 1
set L5.dog1 speed 1.74000001
set L5.dog1 ty 3
set L5.dog1 x 43.5173569
set L5.dog1 y 2.71296597
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 8
set L5.dog2 ty 5
set L5.dog2 x 46.1448174
set L5.dog2 y 4.38691902
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 tx 7
set L6.dog1 ty 2
set L6.dog1 x 56.2282372
set L6.dog1 y 2.00063062
set L6.dog3 x 54.4224167
set L6.dog3 y 5.16102171
set L6.farmer1 moving 1
set L6.farmer1 speed 2.731251
set L6.farmer1 ty 3
set L6.farmer1 x 51.6562767
set L6.farmer1 y 3.08339
set pig cooldown 0
set pig tx 1
set pig ty 0
set pig x 49.8322678
set pig y 0.496172667
set timer left 35.6398087
check 601 500 c9cf75aa7aa155ea
drop L6.bomb4
set L5.dog1 tx 7
set L5.dog1 ty 4
set L5.dog1 x 44.6476212
set L5.dog1 y 3.59853601
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 ty 4
set L5.dog2 x 45.9640656
set L5.dog2 y 3.90446734
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 6
set L6.dog1 ty 3
set L6.dog1 x 55.5442963
set L6.dog1 y 2.78334785
set L6.dog3 ty 4
set L6.dog3 x 53.9977264
set L6.dog3 y 3.99391866
set L6.farmer1 speed 2.93250012
set L6.farmer1 ty 0
set L6.farmer1 x 50.787384
set L6.farmer1 y 0.447579384
set pig tx 2
set pig x 50.9122925
set timer left 34.6397858
check 661 550 af31163284a6c1b9
set L5.dog1 x 45.2740288
set L5.dog1 y 3.5999999
set L5.dog2 tx 10
set L5.dog2 x 47.406002
set L5.dog2 y 3.60040855
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 ty 2
set L6.dog1 x 55.296772
set L6.dog1 y 2.12450671
set L6.dog3 tx 5
set L6.dog3 ty 6
set L6.dog3 x 55.2349663
set L6.dog3 y 5.19905996
set L6.farmer1 moving 0
set L6.farmer1 on 0
set L6.farmer1 speed 0
set L6.farmer1 tx 4
set L6.farmer1 ty 1
set L6.farmer1 x 52.9300423
set L6.farmer1 y 1.1538223
set pig ty 4
set pig x 51.8846512
set pig y 3.248981
set timer left 33.6397629
check 721 600 40a742f4c7cad298
set L5.dog1 tx 6
set L5.dog1 x 43.5339546
set L5.dog1 y 3.59999943
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 x 47.8476067
set L5.dog2 y 3.60000229
set L6.dog1 tx 8
set L6.dog1 x 57.1988449
set L6.dog1 y 2.00000048
set L6.dog3 tx 6
set L6.dog3 ty 5
set L6.dog3 x 56.1717606
set L6.dog3 y 4.45895481
set pig tx 3
set pig ty 6
set pig x 53.5999374
set pig y 5.10290861
set timer left 32.63974
check 781 650 3d7cbf5ccb1dcc47
set L5.dog1 tx 4
set L5.dog1 x 41.8380928
set L5.dog1 y 3.53519773
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 8
set L5.dog2 x 46.2283897
set L5.dog2 y 3.60000038
set L6.bomb5 exploded 0
set L6.bomb5 x 54.4499969
set L6.bomb5 y 5.20000029
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 x 57.2402458
set L6.dog1 y 2
set L6.dog3 tx 5
set L6.dog3 ty 6
set L6.dog3 x 55.0505981
set L6.dog3 y 5.19998407
set pig cooldown 1
set pig tx 2
set pig x 51.919899
set timer left 31.6397171
check 841 700 33e8e36b2afe8527
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 ty 3
set L5.dog1 x 41.5587692
set L5.dog1 y 2.82237554
set L5.dog2 x 45.7131844
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 ty 0
set L6.dog1 x 56.9839935
set L6.dog1 y 0.405016899
set L6.dog3 tx 4
set L6.dog3 x 53.9741745
set L6.dog3 y 5.20000124
set pig cooldown 0
set pig tx 0
set pig ty 4
set pig x 49.9710159
set pig y 3.58605957
set timer left 30.6396942
check 901 750 749aaa3264ca6af7
drop L6.bomb5
drop L6.dog3
set L5.dog1 moving 1
set L5.dog1 speed 1.74000001
set L5.dog1 x 41.6930313
set L5.dog1 y 3.18086028
set L5.dog2 tx 6
set L5.dog2 x 43.8731651
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 9
set L6.dog1 x 57.646347
set L6.dog1 y 0.400027275
set pig ty 6
set pig x 50.4345245
set pig y 4.82201099
set timer left 29.6396713
check 961 800 6562ac40c999a26a
set L5.dog1 tx 3
set L5.dog1 ty 4
set L5.dog1 x 40.5174599
set L5.dog1 y 3.59971142
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 ty 5
set L5.dog2 x 44.1499519
set L5.dog2 y 4.39986944
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 tx 8
set L6.dog1 x 56.1973152
set L6.dog1 y 0.400000095
set pig tx 3
set pig x 53.2399292
set pig y 5.10290861
set timer left 28.6396484
check 1021 850 33a418036db85f67
set L5.dog1 x 40.9350777
set L5.dog1 y 3.59999967
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 7
set L5.dog2 ty 4
set L5.dog2 x 44.8095703
set L5.dog2 y 3.60029912
set L6.dog1 tx 6
set L6.dog1 ty 1
set L6.dog1 x 54.845829
set L6.dog1 y 0.907086849
set pig tx 6
set pig x 56.2399979
set timer left 27.6396255
check 1081 900 800c93ad6ee60e15
set L5.dog1 tx 5
set L5.dog1 x 42.6751518
set L5.dog1 y 3.60000014
set L5.dog2 tx 9
set L5.dog2 x 46.6495895
set L5.dog2 y 3.60000062
set L6.dog1 x 55.0155296
set L6.dog1 y 1.3739835
set pig tx 9
set pig x 59.2400665
set timer left 26.6396027
check 1139 948 3d7f008ca7863c96
drop L6.key1
set L5.dog1 tx 6
set L5.dog1 ty 3
set L5.dog1 x 43.643425
set L5.dog1 y 3.07315993
set L5.dog2 tx 8
set L5.dog2 x 46.2447853
set L6.dog1 speed 1.79999995
set L6.dog1 tx 7
set L6.dog1 ty 2
set L6.dog1 x 56.6140976
set L6.dog1 y 1.99996984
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
set timer left 25.6795807
set timer running 0
end 1139

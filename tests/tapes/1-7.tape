bristle-replay 1
game 0.1.0
content b02a4c46681c2730ea858c8b0a68da5e7fdd5f6b8c3e136b20d279714ae2ce48
level 1-7
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 58 ax 1 1 -1
input 104 ax 0 1 -1
input 104 ax 1 0 -1
input 197 kd 41
input 198 ku 41
input 199 ax 0 -1 -1
input 210 ax 0 0 -1
input 210 ax 1 -1 -1
input 222 ax 1 0 -1
input 352 ax 1 1 -1
input 364 ax 0 1 -1
input 364 ax 1 0 -1
input 392 kd 41
input 393 ku 41
input 394 ax 0 -1 -1
input 464 ax 0 0 -1
input 464 ax 1 -1 -1
input 468 ax 1 1 -1
input 472 ax 1 0 -1
input 517 ax 1 -1 -1
input 616 ax 0 1 -1
input 616 ax 1 0 -1
input 640 ax 0 -1 -1
input 643 ax 0 0 -1
input 670 ax 0 1 -1
input 684 ax 0 0 -1
input 684 ax 1 1 -1
input 782 ax 0 1 -1
input 782 ax 1 0 -1
input 877 kd 41
input 878 ku 41
input 879 ax 0 -1 -1
input 889 ax 0 0 -1
input 889 ax 1 -1 -1
input 901 ax 1 0 -1
input 1032 ax 1 1 -1
input 1044 ax 0 1 -1
input 1044 ax 1 0 -1
input 1073 kd 41
input 1074 ku 41
input 1075 ax 0 -1 -1
input 1086 ax 0 0 -1
input 1086 ax 1 -1 -1
input 1098 ax 0 -1 -1
input 1098 ax 1 0 -1
input 1118 ax 0 0 -1
input 1118 ax 1 -1 -1
input 1136 ax 0 -1 -1
input 1136 ax 1 0 -1
input 1154 kd 41
input 1155 ku 41
input 1156 ax 0 1 -1
input 1169 ax 0 0 -1
input 1169 ax 1 -1 -1
input 1186 ax 1 0 -1
input 1279 ax 1 1 -1
input 1291 ax 0 1 -1
input 1291 ax 1 0 -1
input 1332 ax 0 0 -1
input 1332 ax 1 1 -1
input 1366 ax 0 1 -1
input 1366 ax 1 0 -1
input 1398 ax 0 -1 -1
input 1424 ax 0 0 -1
input 1424 ax 1 -1 -1
input 1454 ax 0 1 -1
input 1454 ax 1 0 -1
input 1488 ax 0 0 -1
input 1488 ax 1 -1 -1
input 1522 ax 0 1 -1
input 1522 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232526bf97fda29f3e71be26d99d52c321b05d7e96bbf26dc8d3d8627206d957886e54217289
steps 51 c91660f44d99689c121082459f100d5a6a1b49a361a7e5838009f7ab4620d4c7817f69f3ff0e9280b8e6ee4eb4674b48529d8737280f7f33c6831f089de4e256722dcfcb8e92c20aeea4fc6171c4a6dab77439b6583ee5597bc43a7db4e4b3e410e371f8
steps 101 5be9dfc0174a1827469df58d38ea9db6cdc082a48d25158566fc5a446b9d6ee09e531c94b412470999462bb13c6f4056f25ffd7c2d511fd4940b4cf38c4ff12db41f5bae7bef492ebbfd18fb95a7e52fcbc22a98ae5f19234e58c20d95c719acab1b02c9
steps 151 750bc831b4e5b01dcc1797616fc52e30e9309ec54efd34fdeb4393fecfda42c8007899d1ba29160d7a33b8d8813ef149f25a262bfbae5ce7bb2eb506c15fbe89cd90e9d430dd3981e452e03fcc0efd0ae436a67184fc59c0ed0818f89fddf15a68c42732
steps 201 ce6ce678fe9297d503574f16a64be2097cef64613070a82a4977a681fa9c9813804bd750dc634654bfc43973c34f909d1cffe2dbd494d92268f48890ba3e467d2c2ae3a5e86173af8e05f960d7dde92bf15e2da74381db6b4e3ed1d284102d0363e98e5e
steps 251 106d9182c4aa35c557ad64a278f0fe7a54a4e8aa32a353d0f7c024f646888a47ccc55ee140cc3874cac06e00615796a3cb1b6debcdb993fabb60679db2eaba2616c47e4b48e611a3b733616f35384c47ae029577acf0b6f1433c781ee299dd53804c25bb
steps 301 9405e49c6291ecb32ced57f378bd2ab23eea7384f13e782a38b00a5e5cabd1496aa3398729f85c40f3232f66b26f96db1210472a3072a573fa48efc157ac258be5b97e856946d1ae88418bf84875e1a66f8b0364096a6226b58fcf53377d85712bf3bd46
steps 351 7e5f5aef2755f701490dc99ac09bb63e9efe6449d158ce10e09545dbc22a27171dde86d68585b19d33c6840540798062297036b5d9f7b413f12dc84d61f878f2cdc5b96ce1b9f95d312a46d66c529dc20037f73f8a336bf640764892bad1c128d1e69301
steps 401 829476eda941ebe118b3830118d9e21f4460f974722b26c298b286a20300b654a4f62b203772c14f1771fdc060a6cbbf32e09d1426f4e8a8946bd13b4778dd0e1bb8201b0ec33dbdcff5e186fc66e5ba88da87be778d5744e68acfcf5bb1861ff7e406b6
steps 451 420000521f8eb5c87359091a76e43a95262dc6cbd478caf7bd2231d7b64797f3f5f2f8d92b633cc6dd9b5abddab915002b422109abc3b5185d9bea49ddbf701afc783b8ba12bf462d42f3a319a4ad096c71cddd1d47721a1850f68a414a1e971babd99aa
steps 501 fd34414c7cc7ee5427a8c1ec50a3e409128da4ea701135b3185eec54a33fdacb7273e05586da374cf6526abafe885ebb3f132795418275a750766b5d626cf8554cb53fae5236b9fb59f5a7f65c91a3cd9b5e6bff1fe8eea89bb0e1cee461c959c6550db9
steps 551 0a0ef59bbda89b8390c976d58c498d0404c1d380b5745a7b542ca56f245af60752bdcf0c2a65e71b8be80f3f035e7ee27f5bf7a6b3d30f447842be2a8eeca871a13a0bd9dfbbb4b5cd63c525a55b337699dd8e5bd7b9b66846dfb9abbf0cc190ae769f89
steps 601 29a5aa0d0c9841036f9d9ab79249f54ef7d01312a36ba49ef40c1004a87c0b786f27ce839da8ccb57e695878537e313833ffb9b3e702dfddab59158f13fa9d5b8018aeab055e04932d7556b2ae0b808576c26ac0040f16803fa0f9bdb656ef3bca329f0d
steps 651 c98d78418783232f2175d0c89902e960e2663c0f02eb93807f72a470a034e190be1045c607af0f4177ac48b7a2fb82f61e9bb501abef7bcd69167e8100cfb4f14f16ac67c3be4e56299636e8d45e254ef31d0250b52f5800834359157f3740152a11a13e
steps 701 ba35edc0aab975acab0f45cba8196091c36c270f59ce833c86bfe8bc3cedd46916b2132154c001947ebf880b1af936524b463b841262cdf61ea8c904147fe15de23175f50321f7c1e692d129bc96e5148bc635e0ada70673c8c823c5aebc3265c7a50c5b
steps 751 ceb4958c91ed477ed5cd1d1902e9f598ad706ee569417242e2059dad6c8e91112a5ca623043418c0714e976ab24d0c6bd06001b8b2fe129d01572ab2309d930946a1a9022fa15cb012cc758c06bce1d921a6aec918cabb410a35d0c10f7422166e47a42a
steps 801 149bee37b6b1ad1cc3d3619e736abf4173fc4bd6c47f4718416c1cae8688cd480e18645297dad73314c93759a5de4ef2c007a3e08e395b0b84db5c42b7fe0a179f15ddaad6be583c6f8edf5b280d48d97520feb71afd557ddf8796efe1030f505f622c0d
steps 851 76fa794000c47de1fb07042f2bd4b4943446c95064bb08d190073b650871c5999f17296f64d03fcdae84ae776d46f2c064f37d9a0be4733e51e0fa76da7a24bf2b36c9b4140364e9157a60d725b3ccaac9ae2dedb1debf5ba1c8adbf3a3f235e699dbce1
steps 901 1aaad56cb98ad83137ee4ff3a5338f4c451e479e40e3038755f48cbad4419eba97e67172993b0028df1bc6061aa0530d9e091b5a57c8198a2130a606b9b00d98c029d76c66e0be0b18fb9bfd3fcc8fd7dd77a52e6a7cc2ad4c38a79e135425e6bb62de8c
steps 951 a407a74147d7b56d4cc0a00764401cc208e7a0faed02281733b0653310ac5085542df8cf7570fe0f49f4485e928537eedb66b9d9a98bb972d5484794ace020018d669ce2059c0acab2eee51ba7dd9c69b1e72a1d805c927b7e094af67ee35f8a39af2d4d
steps 1001 6ef4f7caaacbefcd8ec4997e639fc9d91a85a1f8bb82474a130dbca443e631532bf211c4298a6bb6135d6b4cb2df721f4d491a4987919c5d0cfe2d64706c0cd3fc33a74c2b72e33d66336eee70e50929a3f03fa84acb1a5283eac2bd18d42843665e9960
steps 1051 5a66740f8c42b6f50cb4b95208da87f33287d87ff3d106be3a10f49693c7f8904141d7e44c31abd2b28f45b3fdffa093fee44de0702524c97784b6842bc7eefb0d391049e148479e668d30746b31dfd558eda0d8d27c5a069cc3033f4798da6902b61b53
steps 1101 1e786a07ea7bf68b2a3f1f2fc8747dc50fb1d64121d78946d4b53ca225c8bc162af0ab4b3d59904a53f3ead3dd359dffe4321c42be735b12a1c1d60478953c622e30ab216d047c9130b9a794de0716a78b65a00c455f83c893d8a72c5b8be64508700ab3
steps 1151 522dba2ff1ee8d17236142d64154caa8755fd96ba59f68444d9231cb094c8cd58bcbcf6986853cec64570d3b7cd8e9069dbc9e22a618170c1904f7dd32135ae813a7fb58ed952df9ff4938cdff0424ae53d8fe1d0b6594401d63ae8ed87d7975920eb662
steps 1201 68e8b8a63449189714117ba99f88de1bb7c61ea6b28390ac0e1aef86feb40b2da78a2be183c5be22002dc92a54f4c508742285415deeef0ab304698fa63062ade12dabd99ded5c830c3cda7a72f8d8aa9c45ce06ede04906a925815759e12ae1aa672451
steps 1251 a6d5c7cea8b038bc0f0579fb7842a7013f7f0b3b4f1b814f3c453103c99152e0d9e0445bd1952502c005f85481ac
check 61 50 97ef12dd78207289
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
set L6.dog2 tx 5
set L6.dog2 ty 6
set L6.dog2 x 55.0579681
set L6.dog2 y 5.20000029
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
set L7.dog1 moving 1
set L7.dog1 on 1
set L7.dog1 smells 0
set L7.dog1 speed 1.86000001
set L7.dog1 tx 10
set L7.dog1 ty 0
set L7.dog1 x 71.0547867
set L7.dog1 y 0.400000095
set L7.dog2 dead 0
set L7.dog2 moving 1
set L7.dog2 on 1
set L7.dog2 smells 0
set L7.dog2 speed 1.96000004
set L7.dog2 tx 9
set L7.dog2 ty 0
set L7.dog2 x 70.0228043
set L7.dog2 y 0.400000095
set L7.dog3 dead 0
set L7.dog3 moving 1
set L7.dog3 on 1
set L7.dog3 smells 0
set L7.dog3 speed 1.86000001
set L7.dog3 tx 8
set L7.dog3 ty 5
set L7.dog3 x 70.2410126
set L7.dog3 y 4.6426959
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
set flow expired 0
set flow level 7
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
set pig x 61.6393127
set pig y 3.03820252
set timer left 57.6399918
set timer running 1
check 121 100 885508873cf971f8
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 ty 1
set L6.dog1 x 56.9554596
set L6.dog1 y 1.21606302
set L6.dog2 tx 7
set L6.dog2 x 56.9578781
set L6.dog3 tx 4
set L6.dog3 x 54.8930664
set L6.dog3 y 5.19979191
set L6.farmer1 ty 6
set L6.farmer1 x 52.7397919
set L6.farmer1 y 5.18103313
set L7.dog1 tx 9
set L7.dog1 x 69.1947403
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 8
set L7.dog2 x 68.6508102
set L7.dog3 tx 9
set L7.dog3 ty 4
set L7.dog3 x 70.6429596
set L7.dog3 y 3.6068294
set pig tx 1
set pig ty 6
set pig x 63.2278557
set pig y 5.09995794
set timer left 56.6399689
check 181 150 785db9cd022502c9
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 ty 0
set L6.dog1 x 56.7030678
set L6.dog1 y 0.541756392
set L6.dog2 tx 8
set L6.dog2 x 58.8577881
set L6.dog3 tx 3
set L6.dog3 x 53.8130875
set L6.dog3 y 5.20000029
set L6.farmer1 tx 4
set L6.farmer1 x 54.2395554
set L6.farmer1 y 5.19989014
set L7.dog1 tx 7
set L7.dog1 x 67.3346939
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 9
set L7.dog2 x 69.9052048
set L7.dog3 tx 11
set L7.dog3 x 72.5028915
set L7.dog3 y 3.60000253
set pig tx 4
set pig x 66.2277832
set pig y 5.10014439
set timer left 55.639946
check 241 200 7d200f82acee2732
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 9
set L6.dog1 x 57.6245651
set L6.dog1 y 0.400176048
set L6.dog2 tx 9
set L6.dog2 x 59.6557503
set L6.dog3 tx 4
set L6.dog3 ty 5
set L6.dog3 x 54.0296288
set L6.dog3 y 4.07984066
set L6.farmer1 tx 5
set L6.farmer1 x 55.7394943
set L6.farmer1 y 5.20000029
set L7.bomb1 exploded 0
set L7.bomb1 x 67.4499969
set L7.bomb1 y 5.20000029
set L7.dog1 x 67.8555069
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 11
set L7.dog2 x 71.6299973
set L7.dog3 tx 9
set L7.dog3 x 71.3124619
set L7.dog3 y 3.60000014
set pig cooldown 1
set pig ty 5
set pig x 66.377121
set pig y 4.53834915
set timer left 54.6399231
check 301 250 5de8a15b91848e5e
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 tx 8
set L6.dog1 x 56.7654877
set L6.dog1 y 0.703693151
set L6.dog2 tx 10
set L6.dog2 ty 5
set L6.dog2 x 60.045536
set L6.dog2 y 4.12194443
set L6.dog3 ty 6
set L6.dog3 x 54.3079948
set L6.dog3 y 4.82131624
set L6.farmer1 tx 7
set L6.farmer1 x 57.2394333
set L7.dog1 tx 9
set L7.dog1 x 69.7155533
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 10
set L7.dog2 x 70.2188034
set L7.dog3 tx 8
set L7.dog3 x 69.7130814
set L7.dog3 y 3.21870446
set pig cooldown 0
set timer left 53.6399002
check 361 300 e802d23c454d25bb
drop L7.bomb1
drop L7.bush(6,6)
set L6.dog1 ty 2
set L6.dog1 x 57.6763687
set L6.dog1 y 1.99151278
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 ty 3
set L6.dog2 x 59.5520248
set L6.dog2 y 2.80539799
set L6.dog3 tx 5
set L6.dog3 x 55.8510094
set L6.dog3 y 5.19985867
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 tx 8
set L6.farmer1 x 58.4393845
set L7.dog1 tx 11
set L7.dog1 x 71.5755997
set L7.dog2 tx 9
set L7.dog2 x 70.0228043
set L7.dog3 ty 5
set L7.dog3 x 70.0473785
set L7.dog3 y 4.12635565
set pig ty 6
set pig x 66.545639
set pig y 4.98778534
set timer left 52.6398773
check 421 350 6ddd1f42d7cebd46
set L6.dog1 tx 9
set L6.dog1 x 57.9643059
set L6.dog1 y 1.99963188
set L6.dog2 moving 1
set L6.dog2 speed 1.89999998
set L6.dog2 ty 5
set L6.dog2 x 60.1391068
set L6.dog2 y 4.3709507
set L6.dog3 tx 6
set L6.dog3 ty 5
set L6.dog3 x 56.2953415
set L6.dog3 y 4.78827477
set L7.bomb2 exploded 0
set L7.bomb2 x 68.4499969
set L7.bomb2 y 5.20000029
set L7.dog1 tx 12
set L7.dog1 ty 1
set L7.dog1 x 72.9315491
set L7.dog1 y 1.15564203
set L7.dog2 tx 11
set L7.dog2 x 71.9827957
set L7.dog3 x 70.1757431
set L7.dog3 y 4.46862745
set pig cooldown 1
set pig x 66.7077637
set pig y 5.10014439
set timer left 51.6398544
check 481 400 c5996cc371869301
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 8
set L6.dog1 ty 1
set L6.dog1 x 56.9505692
set L6.dog1 y 1.20137882
set L6.dog2 ty 6
set L6.dog2 x 60.2179985
set L6.dog2 y 5.19175577
set L6.dog3 tx 5
set L6.dog3 ty 6
set L6.dog3 x 55.079277
set L6.dog3 y 5.19988871
set L6.farmer1 moving 1
set L6.farmer1 speed 1.5
set L6.farmer1 tx 7
set L6.farmer1 x 57.419426
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 ty 3
set L7.dog1 x 73.5470352
set L7.dog1 y 2.79208159
set L7.dog2 tx 12
set L7.dog2 ty 2
set L7.dog2 x 73.1040726
set L7.dog2 y 1.61096585
set L7.dog3 tx 9
set L7.dog3 ty 4
set L7.dog3 x 70.8288879
set L7.dog3 y 3.60069776
set pig cooldown 0
set pig tx 2
set pig x 64.5478516
set timer left 50.6398315
check 541 450 0187afe1ce3006b6
drop L7.bomb2
drop L7.bush(6,4)
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 x 57.0895882
set L6.dog1 y 1.57217312
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 8
set L6.dog2 x 58.4700813
set L6.dog2 y 5.19999886
set L6.dog3 tx 3
set L6.dog3 x 53.6393051
set L6.dog3 y 5.19999981
set L6.farmer1 tx 5
set L6.farmer1 x 55.919487
set L7.bomb3 exploded 0
set L7.bomb3 x 67.8499985
set L7.bomb3 y 3.60000014
set L7.dog2 x 73.1178741
set L7.dog2 y 1.64765942
set L7.dog3 tx 11
set L7.dog3 x 72.6889343
set L7.dog3 y 3.60000038
set pig ty 4
set pig x 64.1265564
set pig y 3.97655368
set timer left 49.6398087
check 601 500 f61ad10fc59f99aa
set L6.dog1 tx 7
set L6.dog1 ty 2
set L6.dog1 x 55.8734856
set L6.dog1 y 1.99971962
set L6.dog2 moving 1
set L6.dog2 speed 1.89999998
set L6.dog2 tx 7
set L6.dog2 x 57.2921371
set L6.dog2 y 5.19999981
set L6.dog3 tx 4
set L6.dog3 ty 5
set L6.dog3 x 54.0935249
set L6.dog3 y 4.25031376
set L6.farmer1 tx 4
set L6.farmer1 x 54.419548
set L7.dog1 moving 1
set L7.dog1 speed 1.86000001
set L7.dog1 x 73.690712
set L7.dog1 y 3.17522836
set L7.dog2 tx 11
set L7.dog2 ty 0
set L7.dog2 x 71.9976578
set L7.dog2 y 0.412497044
set L7.dog3 tx 9
set L7.dog3 x 71.1264954
set L7.dog3 y 3.5999999
set pig ty 1
set pig x 63.0731506
set pig y 1.16756558
set timer left 48.6397858
check 661 550 8a36582e72e40db9
drop L7.bomb3
drop L7.dog3
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 6
set L6.dog1 ty 1
set L6.dog1 x 54.961071
set L6.dog1 y 1.2284255
set L6.dog2 tx 6
set L6.dog2 x 56.3801804
set L6.dog2 y 5.20000029
set L6.dog3 x 54.2455215
set L6.dog3 y 4.65469885
set L6.farmer1 tx 2
set L6.farmer1 x 52.9196091
set L7.bush(4,4) exploded 1
set L7.dog1 tx 11
set L7.dog1 ty 4
set L7.dog1 x 72.433815
set L7.dog1 y 3.59988356
set L7.dog2 x 71.9978409
set L7.dog2 y 0.400831461
set pig tx 3
set pig ty 0
set pig x 63.8403511
set pig y 0.493408442
set timer left 47.6397629
check 721 600 bcbbfd91139a9f89
drop L7.bush(4,4)
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 ty 0
set L6.dog1 x 54.7839012
set L6.dog1 y 0.756593227
set L6.dog2 tx 4
set L6.dog2 x 54.4802704
set L6.dog3 tx 5
set L6.dog3 ty 6
set L6.dog3 x 55.6717339
set L6.dog3 y 5.19986391
set L6.farmer1 ty 5
set L6.farmer1 x 52.0841331
set L6.farmer1 y 4.22335958
set L7.dog1 x 73.1778336
set L7.dog1 y 3.599998
set L7.dog2 tx 12
set L7.dog2 ty 2
set L7.dog2 x 73.114769
set L7.dog2 y 1.63947713
set pig tx 4
set pig ty 2
set pig x 65.2133408
set pig y 2.23498106
set timer left 46.63974
check 781 650 0bbf1d567c439f0d
set L6.dog1 tx 7
set L6.dog1 x 56.0971146
set L6.dog1 y 0.400222778
set L6.dog2 tx 2
set L6.dog2 x 52.5803604
set L6.dog3 tx 6
set L6.dog3 ty 5
set L6.dog3 x 56.232132
set L6.dog3 y 4.61999369
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 4
set L6.farmer1 x 51.852066
set L6.farmer1 y 3.60550857
set L7.dog1 tx 12
set L7.dog1 ty 3
set L7.dog1 x 73.4316483
set L7.dog1 y 2.48458624
set L7.dog2 ty 1
set L7.dog2 x 72.9909286
set L7.dog2 y 1.30913067
set pig ty 6
set pig x 66.2665787
set pig y 5.04396486
set timer left 45.6397171
check 841 700 a3734cfb85a3a13e
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 8
set L6.dog1 x 56.637104
set L6.dog1 y 0.400005102
set L6.dog2 tx 3
set L6.dog2 x 53.454319
set L6.dog3 tx 5
set L6.dog3 ty 6
set L6.dog3 x 55.2593575
set L6.dog3 y 5.19985771
set L6.farmer1 moving 1
set L6.farmer1 speed 1.5
set L6.farmer1 x 51.8625984
set L6.farmer1 y 3.63359857
set L7.dog1 ty 0
set L7.dog1 x 72.7786255
set L7.dog1 y 0.742991686
set L7.dog2 tx 11
set L7.dog2 ty 0
set L7.dog2 x 71.641777
set L7.dog2 y 0.400832653
set pig tx 7
set pig x 69.2275238
set pig y 5.10014439
set timer left 44.6396942
check 901 750 bba705ff9bda0c5b
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 ty 2
set L6.dog1 x 57.1285629
set L6.dog1 y 1.67664802
set L6.dog2 tx 4
set L6.dog2 ty 5
set L6.dog2 x 54.1287193
set L6.dog2 y 4.34360361
set L6.dog3 tx 3
set L6.dog3 x 53.4593925
set L6.dog3 y 5.19999981
set L6.farmer1 ty 6
set L6.farmer1 x 52.3892746
set L6.farmer1 y 5.03808451
set L7.bomb4 exploded 0
set L7.bomb4 x 71.4499969
set L7.bomb4 y 5.20000029
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 11
set L7.dog1 x 71.6570587
set L7.dog1 y 0.400206089
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 10
set L7.dog2 x 70.6617813
set L7.dog2 y 0.400010109
set pig cooldown 1
set pig tx 8
set pig ty 5
set pig x 70.3368225
set pig y 4.53834915
set timer left 43.6396713
check 961 800 ffc49a516019a42a
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 7
set L6.dog1 x 56.2707024
set L6.dog1 y 1.99958158
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 ty 4
set L6.dog2 x 53.8619766
set L6.dog2 y 3.63195658
set L6.dog3 tx 4
set L6.dog3 ty 5
set L6.dog3 x 54.1566505
set L6.dog3 y 4.4189086
set L6.farmer1 tx 3
set L6.farmer1 x 53.7917671
set L6.farmer1 y 5.19975042
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 8
set L7.dog2 x 68.9369888
set L7.dog2 y 0.400000095
set pig cooldown 0
set timer left 42.6396484
check 1021 850 05c8b8a8ee372c0d
drop L7.bomb4
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 tx 8
set L6.dog1 x 57.4946785
set L6.dog1 y 1.99999762
set L6.dog2 moving 1
set L6.dog2 speed 1.89999998
set L6.dog2 ty 6
set L6.dog2 x 54.3823509
set L6.dog2 y 5.01960087
set L6.dog3 x 54.1823235
set L6.dog3 y 4.4861865
set L6.farmer1 tx 5
set L6.farmer1 x 55.2917061
set L6.farmer1 y 5.20000029
set L7.bush(11,6) exploded 1
set L7.bush(9,5) exploded 1
set L7.dog1 moving 1
set L7.dog1 speed 1.86000001
set L7.dog1 tx 10
set L7.dog1 x 70.8386383
set L7.dog1 y 0.400038958
set L7.dog2 tx 6
set L7.dog2 x 66.9769974
set L7.dog2 y 0.399999857
set timer left 41.6396255
check 1081 900 4e712daf06b3bce1
drop L7.bush(11,6)
drop L7.bush(9,5)
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 9
set L6.dog1 x 58.2146645
set L6.dog1 y 2
set L6.dog2 tx 6
set L6.dog2 x 56.1589813
set L6.dog2 y 5.19999456
set L6.dog3 tx 5
set L6.dog3 ty 6
set L6.dog3 x 55.4917488
set L6.dog3 y 5.19983387
set L6.farmer1 tx 6
set L6.farmer1 x 56.7916451
set L7.bomb5 exploded 0
set L7.bomb5 x 72.4499969
set L7.bomb5 y 5.20000029
set L7.dog1 tx 8
set L7.dog1 x 68.9785919
set L7.dog1 y 0.399999619
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 ty 1
set L7.dog2 x 66.9410324
set L7.dog2 y 1.17497826
set pig cooldown 1
set pig tx 9
set pig ty 6
set pig x 71.8074188
set pig y 5.10014439
set timer left 40.6396027
check 1141 950 efbb57e9d36ade8c
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 tx 8
set L6.dog1 x 57.2376442
set L6.dog1 y 1.90010273
set L6.dog2 tx 7
set L6.dog2 x 57.2989273
set L6.dog2 y 5.20000029
set L6.dog3 tx 6
set L6.dog3 ty 5
set L6.dog3 x 56.1688347
set L6.dog3 y 4.45149565
set L6.farmer1 tx 8
set L6.farmer1 x 58.291584
set L7.dog1 tx 6
set L7.dog1 x 67.1185455
set L7.dog1 y 0.399999857
set L7.dog2 moving 1
set L7.dog2 smells 1
set L7.dog2 speed 2.2657609
set L7.dog2 ty 3
set L7.dog2 x 67.5401611
set L7.dog2 y 2.77375054
set pig cooldown 0
set pig tx 8
set pig ty 4
set pig x 69.7808609
set pig y 3.69565487
set timer left 39.6395798
check 1201 1000 11ab2adf09022d4d
drop L7.bomb5
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 ty 1
set L6.dog1 x 56.9503403
set L6.dog1 y 1.20082426
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 8
set L6.dog2 x 58.4388733
set L6.dog3 tx 5
set L6.dog3 ty 6
set L6.dog3 x 55.4393539
set L6.dog3 y 5.19982576
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 x 58.4415779
set L7.bomb6 exploded 0
set L7.bomb6 x 68.8499985
set L7.bomb6 y 3.60000014
set L7.bush(12,6) exploded 1
set L7.dog1 tx 7
set L7.dog1 x 68.0857697
set L7.dog1 y 0.399999619
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 ty 5
set L7.dog2 x 68.144104
set L7.dog2 y 4.3842721
set L7.key1 on 1
set L7.key1 x 74.4499969
set L7.key1 y 5.20000029
set pig cooldown 1
set pig ty 3
set pig x 69.4259567
set pig y 2.9091382
set timer left 38.6395569
check 1261 1050 ac76040767ba9960
drop L7.bush(12,6)
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 tx 9
set L6.dog1 ty 2
set L6.dog1 x 57.8169098
set L6.dog1 y 1.98974526
set L6.dog2 moving 1
set L6.dog2 speed 1.89999998
set L6.dog2 tx 6
set L6.dog2 x 56.8049507
set L6.dog3 tx 3
set L6.dog3 x 53.639389
set L6.dog3 y 5.19999743
set L6.farmer1 moving 1
set L6.farmer1 speed 1.5
set L6.farmer1 tx 7
set L6.farmer1 x 57.8716011
set L7.dog1 tx 9
set L7.dog1 x 69.945816
set L7.dog2 smells 0
set L7.dog2 tx 7
set L7.dog2 ty 6
set L7.dog2 x 69.4187775
set L7.dog2 y 5.19864273
set pig cooldown 0
set timer left 37.639534
check 1321 1100 51c6439a8ae91b53
drop L7.bomb6
set L6.dog1 x 57.9608154
set L6.dog1 y 1.99998021
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 5
set L6.dog2 x 55.4750137
set L6.dog3 tx 4
set L6.dog3 ty 5
set L6.dog3 x 54.2163773
set L6.dog3 y 4.58870983
set L6.farmer1 tx 6
set L6.farmer1 x 56.3716621
set L7.dog1 tx 11
set L7.dog1 x 71.8058624
set L7.dog2 moving 1
set L7.dog2 smells 1
set L7.dog2 speed 2.97920012
set L7.dog2 tx 8
set L7.dog2 ty 5
set L7.dog2 x 70.1728973
set L7.dog2 y 4.4650383
set pig tx 9
set pig ty 4
set pig x 71.131134
set pig y 3.49548244
set timer left 36.6395111
check 1381 1150 130aec5dd0190ab3
set L6.dog1 tx 8
set L6.dog1 ty 1
set L6.dog1 x 56.8615799
set L6.dog1 y 0.964220524
set L6.dog2 moving 1
set L6.dog2 speed 1.89999998
set L6.dog2 tx 4
set L6.dog2 x 53.993084
set L6.dog3 x 54.1191177
set L6.dog3 y 4.31764603
set L6.farmer1 tx 4
set L6.farmer1 x 54.8717232
set L7.dog1 tx 12
set L7.dog1 ty 1
set L7.dog1 x 73.0122681
set L7.dog1 y 1.36658382
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 9
set L7.dog2 ty 4
set L7.dog2 x 70.813385
set L7.dog2 y 3.60102534
set pig tx 11
set pig ty 6
set pig x 73.0371857
set pig y 5.08336449
set timer left 35.6394882
check 1441 1200 fca20529f0bbb662
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 9
set L6.dog1 ty 0
set L6.dog1 x 57.6310081
set L6.dog1 y 0.400476933
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 2
set L6.dog2 x 52.473156
set L6.dog3 tx 5
set L6.dog3 ty 6
set L6.dog3 x 55.3117523
set L6.dog3 y 5.19918203
set L6.farmer1 tx 3
set L6.farmer1 x 53.3717842
set L7.dog1 speed 2.13899994
set L7.dog1 ty 0
set L7.dog1 x 72.7446518
set L7.dog1 y 0.652454853
set L7.dog2 moving 1
set L7.dog2 smells 0
set L7.dog2 speed 2.52748251
set L7.dog2 tx 7
set L7.dog2 x 68.5425644
set L7.dog2 y 3.60000014
set L7.key1 on 0
set pig key 1
set pig tx 10
set pig ty 5
set pig x 72.2603455
set pig y 4.31162453
set timer left 34.6394653
check 1501 1250 6730547a332e2451
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 tx 8
set L6.dog1 x 56.6713333
set L6.dog1 y 0.433836222
set L6.dog2 moving 1
set L6.dog2 speed 1.89999998
set L6.dog2 tx 3
set L6.dog2 x 53.23312
set L6.dog3 tx 6
set L6.dog3 ty 5
set L6.dog3 x 56.2034073
set L6.dog3 y 4.55382824
set L6.farmer1 tx 2
set L6.farmer1 ty 5
set L6.farmer1 x 52.2478981
set L6.farmer1 y 4.64335203
set L7.dog1 tx 10
set L7.dog1 x 70.7723083
set L7.dog1 y 0.400029659
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 6
set L7.dog2 x 67.8942337
set pig tx 12
set pig ty 3
set pig x 73.4768524
set pig y 3.07567096
set timer left 33.6394424
check 1529 1273 83567d3180dcec68
drop L7.key1
set L6.dog1 ty 1
set L6.dog1 x 56.9673119
set L6.dog1 y 1.24556017
set L6.dog2 tx 4
set L6.dog2 x 54.1450768
set L6.dog3 ty 6
set L6.dog3 x 56.409359
set L6.dog3 y 5.09181261
set L6.farmer1 ty 4
set L6.farmer1 x 51.989502
set L6.farmer1 y 3.97135973
set L7.dog1 speed 2.24688125
set L7.dog1 tx 11
set L7.dog1 x 71.6694031
set L7.dog1 y 0.399999857
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 7
set L7.dog2 x 68.9311218
set L9.bush(10,0) exploded 0
set L9.bush(10,2) exploded 0
set L9.bush(11,1) exploded 0
set L9.bush(12,0) exploded 0
set L9.bush(12,8) exploded 0
set L9.bush(2,2) exploded 0
set L9.bush(2,6) exploded 0
set L9.bush(3,5) exploded 0
set L9.bush(4,8) exploded 0
set L9.bush(6,4) exploded 0
set L9.bush(7,3) exploded 0
set L9.bush(8,8) exploded 0
set L9.bush(9,5) exploded 0
set L9.dog1 dead 0
set L9.dog1 moving 0
set L9.dog1 on 0
set L9.dog1 smells 0
set L9.dog1 speed 2
set L9.dog1 tx 8
set L9.dog1 ty 2
set L9.dog1 x 97.25
set L9.dog1 y 1.99999988
set L9.dog2 dead 0
set L9.dog2 moving 0
set L9.dog2 on 0
set L9.dog2 smells 0
set L9.dog2 speed 1.95000005
set L9.dog2 tx 4
set L9.dog2 ty 6
set L9.dog2 x 94.4499969
set L9.dog2 y 5.19999981
set L9.dog3 dead 0
set L9.dog3 moving 0
set L9.dog3 on 0
set L9.dog3 smells 0
set L9.dog3 speed 2
set L9.dog3 tx 6
set L9.dog3 ty 6
set L9.dog3 x 96.4499969
set L9.dog3 y 5.19999981
set L9.farmer1 moving 0
set L9.farmer1 on 0
set L9.farmer1 speed 1.5
set L9.farmer1 state -1
set L9.farmer1 tx 4
set L9.farmer1 ty 4
set L9.farmer1 x 93.8499985
set L9.farmer1 y 3.5999999
set flow level 8
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 73.25
set pig y 2
set timer left 33.1794319
set timer running 0
end 1529

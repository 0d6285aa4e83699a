bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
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
steps 51 c91660f44d99689c121082459f100d5a6a1b49a361a7e5838009f7ab4620d4c7817f69f3ff0e9280b8e6ee4eb4674b48e61c8737280f7f3371941f087c279c5eb34cbe51b0680f60e07a21aba57e83582f56da1c7acc4563f85edd2f3312fd8e54e5ae36
steps 101 6e9b63ce5e684bd5508f3593eea096ccff9ee5122edf8793249ad0a6e65798b689059fb217a8388322dc5ba369a159d479e10e5607a367925a0910ad384b8747de23c88047c3958ce3796589ea0f37091026992d905b632f7164fde5355f0b24363f2f15
steps 151 26600cf980554a15c6cfc7f906bde10019a047cd04a5b0551b2be926b75228d076e83821a181291572eb47e0c6466f99b58a900882d6d7efb9c6c85e5217a7812c48f4fc86052f59da7a0dd77326d422d45ef669e584935828c0d8405f954e425e4c81da
steps 201 e5e4e440466a069d3cdf06de4c1320d110c7cf69a178c4123d1fbd695d542ccbd77b2638b4cb3cdc11d48d4b2f874265162f7ee30bec4b1acfc4f448f78618d5105ad48d20983d17b0b5bb3862d5a98337cea14fc929a3ffbbfa8d1ebd7c58d7922508ba
steps 251 bc959c06b4dea03b045199aee30c210811c81b6d90e8557bdb6ea06cf123603d528c9fb71b1b179a86493c9653f4bde5dd167cb540a3a760f502532bcc3cb3301fe2768924ccce454b448150faef85d04121fde0a99bf84e29b3ac8156ee5ed8e62bd864
steps 301 9412634b66c2d7ccb32637ac2b36ca6186798523a9c17e858bf36e4124b0a68e6270b4e436c7d8173018d41d53b4cffc85071625fd95962838eb555a7f6787ccd49a45a2fd619b190c6f13169626a12f99bbdc00e63502d956cc258707a47ea83a6fffa7
steps 351 7aaae746e56060a4ec18a6affe62ceb3a157aef86498c2e1f730955ad493855db721596d28065eadec1eb89e43e0d389ceb0283db921abff4d5f84c96fe29a17963edb4829b5a16062ce76aa5cd6be4621606687622f6b07d008829a46bf66f05b9abc8a
steps 401 636b5b1eaf6a5e9214384eb63d6a9e14b8537af3e564e5c9b7f9a809f5bb5ea7c0312e73e9b934900a76b68790d1122438cf0cff4d9bdeb72274fe7c53a3ebf15a6fd6cc0c7caf8a5eda1ecd9db578cd399d539108ba0bf33f51bad80d6eb8b489e7af7d
steps 451 fa92112ff4c01d93485247f31676a3326c5c0662c86d55e6c7c4eb72f7b77212cf20a1717f3023369edd45a5482b8e80724c18d1c935d30c30a95e19b015341f199ee4abdd29df223569b12448dd39c19a5b4c0671bcbe4e43346f03756a3ada269e8e31
steps 501 9047d23bf7001687ca03469faf24bdd23c82d711c0aaeefa4d89feb92ee0c252795c5da062ddc5617d9dbf83c1470152398c926c4215618a6e4a119cdc527270e6d17e83ba9dc13234ced87bb0819870b9f98b0661f33ef50cffaabcf49211141a522674
steps 551 c8b93c6e38bf3dc2260eb3d8e532ad8903ce1481124f173e898be3ca8207dba8e72cee672c04754059791cf0570f7125b88eeb392b920be3007b39cd8f417f0a799cf7908138c7a19a1aceaec6b6b3f599dd808971d3c792050bd3f160a1f678a73e258a
steps 601 84af7f0cc58ca656ea8f2ca862b1d74fe4b6713926fff6ff32e6c01f3ab4be11fe2dce839f00ccb57e6958785a46313833ffb9b3ed4adfddab59158f43729d5b8018aeab1b26a0032d7556b23703e7edc09aa9687a041680145df9bdb656816383ca7e0b
steps 651 72f5b9d887832ce07f4d6f61314a5a9b05ee825d02eb89fa7f720d887bd83d38039894beb4c3080d5114d39353d3951e4693f6f9a147ba15995ed8d9da2f8cd68a4ea03a92c6c04eaf0e7190938ee1b63405dac84067b05fee6bc90de857c9b3ffd9a8d6
steps 701 adfd25fcd9c1e7f4d287b11736a163c98554d3c7dcc632341cc78c648e11d46916b2110554c00194dc93880b1af9d00ece6c3b84c43dad1cc8809bff58cd0aae3d2a75f5f9188e82017788aa49b73c17b86b580bd7aa5d0c6625c9aeaf653265c7a50c5b
steps 751 ceb4958c91ed477ed5cd1d1902e961d0ad706ee569417242e2059dad6c8e98b92a5ca623043418c0714e976ab24dec53d06001b8b2fe129d01572ab2309d4971c5a9388aaea9dfe8ab64b62406bce1d921a6aec918cabb410a3593b9a51c1b9eb4cf4b02
steps 801 3593319fff891774c743618e5f3aa9f146ac20e6d7cfbcc06db4d6567e700f3083c0e6ea3802b2eb56a93939133ef01233a746c08c5998c384b3433ad8ae9fff06e57a7a4d4e210c8ffe754b051525213608da9f0bf55a7564cf4757f0136c085f622c0d
steps 851 76fa794000c47de124bf4ae7965c64dcc04ece889f4f90b58b4b11395e1dc3fd49538ab3493c612f3ab07423897aa74cdce5d02cdb7af9c35b0f2ed1cc454ef8a59171bbb3fc4d6e5e1d94708fecfa759629a962a2d90ab0466b88f45d746845cc367ffa
steps 901 d811b597234988cad1554468ab04b1c23b271564cd7c33390705c6c0103e6be8c51bab6444dd492a870d7a28201a1977782b74586e3e3ab47f7e8e8da6db2defb7a2879f26cfd408ff20fd9a501f29e44478f05d27c751e614331e255c6985e5f25f9ddf
steps 951 1a82c8f1e2c79c9d40286d6fb8f8ef7ae01fcf79e985000411285b32ab87f03bacd376c8d6d60f763039e3ef36908eafed9b39707fe6c9fb0c3da89d7875d074927b5157b4b1cc87551764c6814443209b8a10385f395df6376cb0211d48b60d050cda5a
steps 1001 692b728de518adeea33b0af91ad0a07e5e060eff93b58e459976f8dfd739b008daa5047b7d892275aaa08cda3cfe116c0914123a92c8d41e963fad07efd1e23d9c91f1750edbaa9ceb2e98cbbe28fe04fdd50d598afa4cff090399fc9c2d8c92891bb4a1
steps 1051 525fa2e6f0b3f6f05179ceaf05f3606eb37e199d1616deb6a3c8dacefe3f4c381779e44cfdf9b34a6f17caab43b7301bc09ce6686a0d74f18f5cdcfc57cf3e1370e1cad11810ec56cd75b96ce3899d2da10518b0da54c9ee1d1b58971600e771178e062b
steps 1101 a3e0053f01c373831ec7aeb7fe9c4f2dfe19bbf9fc0f7ece666da93a0d70bd6e35b8f1e3fdf1f242e7bba58b343d14df4822161e44e393a2075df6f4ac45cf355393351efa7893143ce9ab472a74a6046808fc0af74e21b0d78300142d341cb391733c10
steps 1151 5137801cd6c4f9d58663fefadbe167875a2e8e68d73cb2694c3b094af7c13a0460b45f2a2366e2b3659468bce625f9b1805152a91a4efadad93ea8c1e251c7cfdc19d0768a8a05a49201efc567145e3ec3909f850ed7c6643c1f08d441c5661165e6654a
steps 1201 34c4b8d2dce1425f3c7175d1f578ab03f46ed6836d0b358cb332a81e9624e2c54d9273e1954d412a844d51d212b41900f83a1d79f1460572429c0857621862ade12de4719dedb36b42ec97aa0bc892ea783dd656b4584256eb5d6daf98460951e9f71c61
steps 1251 05bd1bca9ab01ed46a6d5f93c0964d512fc7bc976eab73096ff5a3e3ea67e3502145d9bf168cc6154708e5701ee0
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
check 121 100 ae8c3a541713ae36
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 ty 1
set L6.dog1 x 56.9554596
set L6.dog1 y 1.21606278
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
check 181 150 7b81849dc2f42f15
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 ty 0
set L6.dog1 x 56.7030678
set L6.dog1 y 0.541756153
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
check 241 200 c33153597ca681da
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 9
set L6.dog1 x 57.6245651
set L6.dog1 y 0.40017581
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
check 301 250 1cc5a5fbd7cd08ba
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 tx 8
set L6.dog1 x 56.7654877
set L6.dog1 y 0.703692913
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
check 361 300 f44712af3a90d864
drop L7.bomb1
drop L7.bush(6,6)
set L6.dog1 ty 2
set L6.dog1 x 57.6763687
set L6.dog1 y 1.99151266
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
check 421 350 d468fb7308c6ffa7
set L6.dog1 tx 9
set L6.dog1 x 57.9643059
set L6.dog1 y 1.99963224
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
set L7.dog1 y 1.15564132
set L7.dog2 tx 11
set L7.dog2 x 71.9827957
set L7.dog3 x 70.1757431
set L7.dog3 y 4.46862745
set pig cooldown 1
set pig x 66.7077637
set pig y 5.10014439
set timer left 51.6398544
check 481 400 4f4181875e24bc8a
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
set L7.dog1 y 2.79208136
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
check 541 450 4c894bc1462daf7d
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
check 601 500 c16ab2412e7f8e31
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
set L7.dog1 y 3.17522812
set L7.dog2 tx 11
set L7.dog2 ty 0
set L7.dog2 x 71.9976578
set L7.dog2 y 0.41249752
set L7.dog3 tx 9
set L7.dog3 x 71.1264954
set L7.dog3 y 3.5999999
set pig ty 1
set pig x 63.0731506
set pig y 1.16756558
set timer left 48.6397858
check 661 550 c156a046745c2674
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
set L7.dog1 y 3.59988332
set L7.dog2 x 71.9978409
set L7.dog2 y 0.400831461
set pig tx 3
set pig ty 0
set pig x 63.8403511
set pig y 0.493408442
set timer left 47.6397629
check 721 600 70eca29c0811258a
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
set L7.dog1 y 3.60000014
set L7.dog2 tx 12
set L7.dog2 ty 2
set L7.dog2 x 73.114769
set L7.dog2 y 1.63947713
set pig tx 4
set pig ty 2
set pig x 65.2133408
set pig y 2.23498106
set timer left 46.63974
check 781 650 fec84a9c35007e0b
set L6.dog1 tx 7
set L6.dog1 x 56.0971146
set L6.dog1 y 0.40022254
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
set L7.dog2 y 1.30913079
set pig ty 6
set pig x 66.2665787
set pig y 5.04396486
set timer left 45.6397171
check 841 700 546d8d9d3098a8d6
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 8
set L6.dog1 x 56.637104
set L6.dog1 y 0.400004864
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
check 961 800 3fb62da171f64b02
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
set L7.dog2 y 0.399999857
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
set timer left 41.6396255
check 1081 900 88e82140a14e7ffa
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
set L7.dog2 y 1.17497861
set pig cooldown 1
set pig tx 9
set pig ty 6
set pig x 71.8074188
set pig y 5.10014439
set timer left 40.6396027
check 1141 950 490dc43342d09ddf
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
set L7.dog1 y 0.400000334
set L7.dog2 moving 1
set L7.dog2 smells 1
set L7.dog2 speed 2.2657609
set L7.dog2 ty 3
set L7.dog2 x 67.5401611
set L7.dog2 y 2.77375078
set pig cooldown 0
set pig tx 8
set pig ty 4
set pig x 69.7808609
set pig y 3.69565487
set timer left 39.6395798
check 1201 1000 95b5479c3f1bda5a
drop L7.bomb5
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 ty 1
set L6.dog1 x 56.9503403
set L6.dog1 y 1.20082462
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
check 1261 1050 a5ca5bc90685b4a1
drop L7.bush(12,6)
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 tx 9
set L6.dog1 ty 2
set L6.dog1 x 57.8169098
set L6.dog1 y 1.98974538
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
check 1321 1100 15aedb7d571e062b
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
check 1381 1150 38f32c06a2e33c10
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
set L7.dog1 y 1.36658418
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
check 1441 1200 1829032d62ff654a
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 9
set L6.dog1 ty 0
set L6.dog1 x 57.6310081
set L6.dog1 y 0.400477171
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
check 1501 1250 ae7165644b1b1c61
set L6.dog1 moving 1
set L6.dog1 speed 1.79999995
set L6.dog1 tx 8
set L6.dog1 x 56.6713333
set L6.dog1 y 0.433835745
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
check 1529 1273 a795b7db9eaaac34
drop L7.key1
set L6.dog1 ty 1
set L6.dog1 x 56.9673119
set L6.dog1 y 1.24555969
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

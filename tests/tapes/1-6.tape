bristle-replay 1
game 0.1.0
content b02a4c46681c2730ea858c8b0a68da5e7fdd5f6b8c3e136b20d279714ae2ce48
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
steps 151 1371194e6d902494dc9ad684645f409146a9f7cf73aa18cd90b6b4dc1fa128faf874e21986e9d66ab9fca194f8ae5ec2dc3d3b9a5c8ade4842214f32093cf109ced6af2dd5f1a42c6c59090c90944a856b4c31d7d77d5c796857a58dc076239873b1743f
steps 201 b941cb20f7a4175750d485e898dd6d050cb0e1f7ee36303db1384682184dd980d53e100516f176936cb3712fa58a14c2eb2db9fad69ea769d20df67d34f7f3cf8cb640a2401785c29cf2b3a9e225e4b2bc83bc356574811f9508fa777b102abc32c7a56a
steps 251 f3c620a4efafd724c105fb93d333ba8202cdd8e432b3fcee6bc1ce52794640156a4cf51bcb118659f7ee55e08f93ac8606362d06e94dbf98379a9fed9a1698220631df08e93804aee7ab63cd016f89310ae9a73a98a6231d28d979bccd02b82616fa2abb
steps 301 8e4a6039dc0935aac1bb036878ef38dbe082189394fad1cf3a2f257de4e828ed4c5df9a7096e45f29185b2af621b92452471fe2a4f5bd7b74610f32dd3aef99cbb1c539d446bbcc287f9dfa294be10c72420fde1574574aed6a9dc90fe58b6c4fa0fa3f0
steps 351 045b803001e921f733e0300ad1e3974336a15cbf17f8c93e0b8ecee39eea4411c17861f4f1ec5fdd170bee1efc003dd3c25e4494c9a119bc709ffaa9b10808fbd63e1a498ce43e328ae86168d1715ba79b9e55233d6014f0dece795556ea77e60a9e31f6
steps 401 5bc20c1bbd829c512c7790c8e6f3963cfee2474cd2e79ea2a17179e06239ca3f46eb7a9b67de96c1699c9307108842add83da3f54b8e1b82d2217275c26c1fee7b6420c988f68b584b1df75ee5ca632f392e9e0099f38605981ad07abb02a9c841066c2a
steps 451 600d017a8a9d2d6446b63c4cdd36a85ae3d4f7a6211d3fc318f7faaba248410c526f11b5bea4133f3363f4b668c3a408a891f70c23b6db8cadd24fe5bda7b278e68fa21a5e0c15a1ac24975b3d8f129256247f213356c72be3886c9124b353c1c866d082
steps 501 54c7e24c0e12476c7a048d57b917511580eef7d4329c5439702b2f3c9f53966757dc7761c4fa138a27c6c4288e70b46630b6985fd224cf238a87bf024aba71c91ce23d4f03100f20d4024f18fa65a86e47d50c444d2ae31404b6ac374af10a23f0c0fbf0
steps 551 2ddb45c2f1bc9d017a969778437e45fa0e90cb6dbc580b20ba5e4dba70ce3a23c78e2f1056d3ef94d2255631b83d7e87701ccc14a8a330d5b8255b1a2076dc2681225ac43a12043d2b9ec515d035c9220624ceb7fdbab63df27d5d2f21553153de5a7421
steps 601 261f0a850f186d06d256e92b1f3a350812260755fc6b9baa5016f67df3185da8e3685602b1d4a67628932188cd67af2aaa1df7e6f9ed65c04543048492ed3372c5837ee646a986a1bb50e4b4e128ee2720a7b3bc757613804df3f49e8f5aa17cb731d4aa
steps 651 520d41be053a7cde2dfc457e5bde47bca988a1dd0aa8d747eeb986bd8c50b254263c0f75012e8574cb34c70519022db7345100f66dcdfda9737641ab57ffb1b60799b2970aede3055190d463a52dd7015557dec6fa2fe086f73106c169c4d5d2322142b2
steps 701 3a6313fed8851663a2aea518072f79abe3524fdd0a60b38569059f099125ba6c21b6ba3a43e38d7644c4764fe15d10c14f8ef8e8122bfa8bf0667998a0e803ef1bf3d62bf29d9fe92c089f9dd27f5cf203cfaa0e156e390071f84002d95aecd1d099004a
steps 751 56f4378881322f7d00498abdd4d999cac9e892de0078d2bb764343d913310817f3268ac835ed9e55f5c4ab1002bdd020b09f3febd27675fb7d5fd848e575a4cdea9f8711c5181771706b3417f4ad8dd7e40bd9e7d67c9df1f5468b2d2af50166a8768887
steps 801 093a5002d2c6801b9e48db70c7319048acc3f9c127b70a528544828659b106f005d67596473d5f2901b874b27372c75e11b2befc18f47e810cbb828b55971d69a1e508e7783673ee1931033c62fa82dd8ba3435458e04b0689f6f5e137749a431ea4c156
steps 851 3053b6e6811034506e00bd4cb382cada2fb4bc8b882ad3a508a540e1f37a2a0936a9c19102a93ad55a09079c015c2946182fc95f527a4863e7be52a7f24b6bc584eec04624a63de5ff7bf71cbf16752e33121b0bf8635c694f4cc3fcdbf2b4885b519f5f
steps 901 543dcb7fcc9da1a2a8589043a576852114d9c2f0cef866183f1ed2d77d05029c3b3c04bfa262f5c353a2a6a15ab802f758f12ff660f17b735e2976984984eee801330ae415cba49477666e4846ad73beb7fcaa2c025a0822b3f96dbc015d0ce7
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
check 361 300 5d054864fa122abb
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
set L6.dog1 y 0.771136284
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
check 601 500 c567f5b153a7d082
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
set L6.farmer1 y 0.447579145
set pig tx 2
set pig x 50.9122925
set timer left 34.6397858
check 661 550 7598344d7265fbf0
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
set L6.farmer1 y 1.15382242
set pig ty 4
set pig x 51.8846512
set pig y 3.248981
set timer left 33.6397629
check 721 600 529338996db47421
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
check 781 650 052fbc8e3502d4aa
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
check 841 700 d5295beb369442b2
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
set L6.dog1 y 0.405017138
set L6.dog3 tx 4
set L6.dog3 x 53.9741745
set L6.dog3 y 5.20000124
set pig cooldown 0
set pig tx 0
set pig ty 4
set pig x 49.9710159
set pig y 3.58605957
set timer left 30.6396942
check 901 750 84c9fc7ecb59004a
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
set L6.dog1 y 0.400027514
set pig ty 6
set pig x 50.4345245
set pig y 4.82201099
set timer left 29.6396713
check 961 800 161462526aa08887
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
set L6.dog1 y 0.400000334
set pig tx 3
set pig x 53.2399292
set pig y 5.10290861
set timer left 28.6396484
check 1021 850 f25b543b1ffcc156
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
set L6.dog1 y 0.907087088
set pig tx 6
set pig x 56.2399979
set timer left 27.6396255
check 1081 900 81757a4e51ca9f5f
set L5.dog1 tx 5
set L5.dog1 x 42.6751518
set L5.dog1 y 3.60000014
set L5.dog2 tx 9
set L5.dog2 x 46.6495895
set L5.dog2 y 3.60000062
set L6.dog1 x 55.0155296
set L6.dog1 y 1.37398386
set pig tx 9
set pig x 59.2400665
set timer left 26.6396027
check 1139 948 89a595d820bc169f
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
set L6.dog1 y 1.9999696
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

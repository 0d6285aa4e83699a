bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-3c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 79 ax 0 0 -1
input 79 ax 1 -1 -1
input 145 ax 0 1 -1
input 145 ax 1 0 -1
input 240 kd 41
input 241 ku 41
input 242 ax 0 -1 -1
input 254 ax 0 0 -1
input 254 ax 1 1 -1
input 266 ax 1 0 -1
input 395 ax 1 -1 -1
input 407 ax 0 1 -1
input 407 ax 1 0 -1
input 456 kd 41
input 457 ku 41
input 458 ax 0 -1 -1
input 469 ax 0 0 -1
input 469 ax 1 1 -1
input 481 ax 1 0 -1
input 581 ax 1 -1 -1
input 593 ax 1 0 -1
input 704 ax 0 1 -1
input 730 ax 0 -1 -1
input 736 ax 0 0 -1
input 736 ax 1 1 -1
input 748 ax 0 1 -1
input 748 ax 1 0 -1
input 762 ax 0 0 -1
input 762 ax 1 1 -1
input 780 ax 0 1 -1
input 780 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232569a5a9879a4c4e46d717beed3ed7d10b8a608d14491b42d3decf2ed00354f58c42399e45
steps 51 3bfbb28763094ca51371229909953a319d0906204eb5b13d66dfccc7ee220c1eb855142461a32d6f7f8ceff69e1984edf87cb3bf28779a6474fce10bc2443e48aeadfd4cd108466aefd2fd3781a339a6fcaf6b569c2f40f7886830d15a6b0bf4caa28ee9
steps 101 16a684d7c19847923245ad9aab4f07bf167733a9a5b254777bd1b4aee486ef72d0a21f8d27a7296ce3fdd05fa609fd9b143075babde7f588e40abed0f65bc66973730022eed36855aff1487ba26d62273750001f5b8339c2068b170ed29c1c03bb6aedcc
steps 151 5f77f8b22725030fa41a7fb8d61dfb0b5a0870a4ffe0206555b329620910c7e4742a186dab22c43bb9234a8f5b9bd7b03898c0d6d3c742c51d29568898becbd6a0ffe8a487c6670587afc65c67ebf3e21429c58cd6451fcae2907d4518ab8f11caf91861
steps 201 1a3ef172292f0bd95c50d941951b614d3ace76b093e772b5f1f348c2314a612c1af90be55a9046d9edd170c95b2c9ccf202735b8679d4f5f083028e905cce995c4704dbf02abe5bd51d2c020b456bf53ebe4357e884f04f59d22e434d77b9eaa75899334
steps 251 8faae45c46bc6a09a643a522c99762c1ad502b0968c38eb486efe361bacdc7043940b3b3c2e9467d1ac987559cfd2d59a4a3c5b4a07d66b0de5b2bc8ff1efc54b315d5b204e4d3565195a53cbbfc3c92e451a5e752240ba652ce04f2e710e745f00de386
steps 301 4e2999b7f7e909cc426ad1fb6f2b7c01d9ea81a7410bb2f0e14140163b2757950206c916464a95bb6aa8b878a9a9598a45e954b129796ab364109199f8c11b08a8441bd6a0e93a042cedb4f316b7594a557a065ee32017f5c83955844f0a77daaa37cb97
steps 351 0ef0b1162ee31b0b631815dc25d5130fa9ada40b2087d37c723179800c4a4ee00caac563f5336df908e85083e343883106597c79b8b4f5e9faa7347bf47fb6e99acd0aef3ade79c4dca1810f3cf050fe1339342d77eab3466f123d38b1002c012d9f1ee7
steps 401 da0b6212704fe5f2e709281dc5452eaf972aa96da8b42fdfac8949c4c1389c8072bef9cc9c1ecb57ae95cab2218fbcca0b4b98d0425658b846534d0d6972603137ae71ef3d51cb2c5d3fe16dae891f5f2b51f705c34251e1190a37fb6dead6bcf9b808ce
steps 451 4f932371e4b5d9fc2638c121dd61aa29c7145ff33f370ba6432994416acd029bbf91040d0380ff7aa3713f29e51ae8fd39d1f758a4b5f849b8f4a041a481fb58cef1158a421c8581c5938ea6f923ac9a540ab14631be993a00c2b656d56b74fec374a703
steps 501 df6e9a916826751a25d349dffb0aff5c9c6ee49ab87e9b0176b1cc6957c33778ca377048a50579ab4d72a372441a86503929307d12475a58912175997ee1a43e46e951da79ad90e6736279919d367dde914c367edc9850219c6885cf4768491b6a02a0cd
steps 551 d6ea77d6206c130d124de61c933378c6a9c1b0bd70d09cea79d8af75210110e2e9333f4975815f3416a183c8711a30a00a64c2a9176d7a3f2d99f11c7dba6482853c3b74835fdb42719eaeca562d0621be997925138cb5bbdbf0bd3e91a9dfb3da5c2453
steps 601 cd7c703f2fa5e8ec1678a53c2df544ddb49934387f716d8d1f948c3daa796aabbe9f055ad062aedf4e259813d9f6b9374892a37c2b9f7c0c1b2e87620faaa9d1b747b87abc89b61267d5bca7dcd6c20a8866d263751e149ccf9b159feea61b714498d96f
steps 651 19fd9b7f3f0d8e64b9f08cc6
check 61 50 41125a61d8ac9e45
set L2.bush(0,6) exploded 0
set L2.bush(1,6) exploded 0
set L2.bush(3,5) exploded 0
set L2.bush(4,4) exploded 0
set L2.bush(5,3) exploded 0
set L2.bush(6,4) exploded 0
set L2.bush(7,5) exploded 0
set L2.bush(8,6) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 1
set L2.dog1 on 1
set L2.dog1 smells 0
set L2.dog1 speed 2.03999996
set L2.dog1 tx 6
set L2.dog1 ty 6
set L2.dog1 x 18.3792171
set L2.dog1 y 5.01123667
set L2.dog2 dead 0
set L2.dog2 moving 1
set L2.dog2 on 1
set L2.dog2 smells 0
set L2.dog2 speed 2.1400001
set L2.dog2 tx 4
set L2.dog2 ty 2
set L2.dog2 x 15.3095522
set L2.dog2 y 2.15880275
set L3.bush(10,0) exploded 0
set L3.bush(2,6) exploded 0
set L3.bush(3,3) exploded 0
set L3.bush(5,1) exploded 0
set L3.bush(6,2) exploded 0
set L3.bush(7,3) exploded 0
set L3.bush(8,2) exploded 0
set L3.bush(9,0) exploded 0
set L3.bush(9,1) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 1
set L3.dog1 on 1
set L3.dog1 smells 0
set L3.dog1 speed 2.03999996
set L3.dog1 tx 4
set L3.dog1 ty 3
set L3.dog1 x 25.4792175
set L3.dog1 y 2.61123657
set L3.dog2 dead 0
set L3.dog2 moving 1
set L3.dog2 on 1
set L3.dog2 smells 0
set L3.dog2 speed 2.1400001
set L3.dog2 tx 8
set L3.dog2 ty 5
set L3.dog2 x 30.2095509
set L3.dog2 y 4.55880308
set L3.dog3 dead 0
set L3.dog3 moving 1
set L3.dog3 on 1
set L3.dog3 smells 0
set L3.dog3 speed 2.03999996
set L3.dog3 tx 4
set L3.dog3 ty 6
set L3.dog3 x 26.7971992
set L3.dog3 y 5.20000029
set L4.bush(10,2) exploded 0
set L4.bush(2,1) exploded 0
set L4.bush(2,8) exploded 0
set L4.bush(3,2) exploded 0
set L4.bush(4,7) exploded 0
set L4.bush(6,0) exploded 0
set L4.bush(6,2) exploded 0
set L4.bush(6,4) exploded 0
set L4.bush(6,6) exploded 0
set L4.bush(6,8) exploded 0
set L4.bush(7,3) exploded 0
set L4.bush(7,5) exploded 0
set L4.bush(7,7) exploded 0
set L4.bush(8,1) exploded 0
set L4.bush(8,5) exploded 0
set L4.bush(8,8) exploded 0
set L4.bush(9,1) exploded 0
set L4.bush(9,4) exploded 0
set L4.bush(9,5) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 0
set L4.dog1 on 0
set L4.dog1 smells 0
set L4.dog1 speed 2.06999993
set L4.dog1 tx 4
set L4.dog1 ty 4
set L4.dog1 x 37.8499985
set L4.dog1 y 3.5999999
set L4.dog2 dead 0
set L4.dog2 moving 0
set L4.dog2 on 0
set L4.dog2 smells 0
set L4.dog2 speed 2.06999993
set L4.dog2 tx 8
set L4.dog2 ty 6
set L4.dog2 x 42.4500008
set L4.dog2 y 5.19999981
set L4.dog3 dead 0
set L4.dog3 moving 0
set L4.dog3 on 0
set L4.dog3 smells 0
set L4.dog3 speed 2.01999998
set L4.dog3 tx 10
set L4.dog3 ty 4
set L4.dog3 x 43.8499985
set L4.dog3 y 3.5999999
set L4.farmer1 moving 0
set L4.farmer1 on 0
set L4.farmer1 speed 1.52999997
set L4.farmer1 state -1
set L4.farmer1 tx 10
set L4.farmer1 ty 0
set L4.farmer1 x 42.6500015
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
set pig tx 1
set pig ty 4
set pig x 22.8099918
set pig y 3.60000014
set timer left 24.6399918
set timer running 1
check 121 100 e09fc380a1b78ee9
set L2.dog1 tx 4
set L2.dog1 x 16.5603542
set L2.dog1 y 5.19997025
set L2.dog2 tx 6
set L2.dog2 x 17.2483234
set L2.dog2 y 2.03978372
set L3.dog1 speed 2.69280052
set L3.dog1 ty 6
set L3.dog1 x 26.4006538
set L3.dog1 y 5.06840563
set L3.dog2 tx 7
set L3.dog2 ty 4
set L3.dog2 x 28.7089386
set L3.dog2 y 3.6009202
set L3.dog3 speed 3.22320008
set L3.dog3 tx 5
set L3.dog3 ty 4
set L3.dog3 x 26.5051823
set L3.dog3 y 3.60219979
set pig tx 2
set pig ty 2
set pig x 22.9726505
set pig y 1.63370848
set timer left 23.6399689
check 181 150 e74c6fc1612eedcc
set L2.dog1 tx 2
set L2.dog1 x 14.5203495
set L2.dog1 y 5.20000076
set L2.dog2 ty 3
set L2.dog2 x 17.4280777
set L2.dog2 y 2.47503376
set L3.dog1 speed 2.03999996
set L3.dog1 ty 4
set L3.dog1 x 25.4894066
set L3.dog1 y 3.61110544
set L3.dog2 x 28.3665314
set L3.dog2 y 3.60000038
set L3.dog3 speed 2.03999996
set L3.dog3 tx 6
set L3.dog3 x 27.7136745
set L3.dog3 y 3.60002756
set pig tx 4
set pig ty 0
set pig x 24.3504848
set pig y 0.501681626
set timer left 22.639946
check 241 200 5c22eee1a5641861
set L2.dog1 tx 4
set L2.dog1 x 16.478754
set L2.dog2 tx 8
set L2.dog2 ty 2
set L2.dog2 x 18.9314365
set L2.dog2 y 2.00003672
set L3.bomb1 exploded 0
set L3.bomb1 x 27.6499977
set L3.bomb1 y 0.400000095
set L3.dog1 x 26.3054943
set L3.dog1 y 3.60000801
set L3.dog2 tx 8
set L3.dog2 ty 5
set L3.dog2 x 30.0817089
set L3.dog2 y 4.23355007
set L3.dog3 ty 6
set L3.dog3 x 28.6539364
set L3.dog3 y 5.19986391
set pig cooldown 1
set pig tx 7
set pig x 27.3502674
set pig y 0.498296052
set timer left 21.6399231
check 301 250 fef05c1016899334
set L2.dog1 tx 6
set L2.dog1 x 18.4095898
set L2.dog1 y 5.12319851
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 ty 3
set L2.dog2 x 19.5480595
set L2.dog2 y 2.79513335
set L3.dog1 tx 6
set L3.dog1 x 28.345499
set L3.dog1 y 3.60000277
set L3.dog2 ty 4
set L3.dog2 x 30.289196
set L3.dog2 y 3.61726141
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 8
set L3.dog3 x 30.4491405
set L3.dog3 y 5.19999981
set pig cooldown 0
set pig tx 6
set pig ty 1
set pig x 27.0209389
set pig y 1.06009364
set timer left 20.6399002
check 361 300 b25dbf9cf00fe386
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 5
set L2.dog1 x 18.1614761
set L2.dog1 y 4.4319768
set L2.dog2 moving 1
set L2.dog2 speed 2.1400001
set L2.dog2 tx 7
set L2.dog2 ty 2
set L2.dog2 x 18.1075687
set L2.dog2 y 2.00079727
set L3.dog1 tx 8
set L3.dog1 ty 5
set L3.dog1 x 30.0353222
set L3.dog1 y 4.12670803
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 10
set L3.dog2 x 31.8297558
set L3.dog2 y 3.600003
set L3.dog3 moving 1
set L3.dog3 speed 2.03999996
set L3.dog3 tx 7
set L3.dog3 x 29.2251377
set timer left 19.6398773
check 421 350 f335eff5bd0fcb97
drop L3.bomb1
drop L3.bush(9,0)
set L2.dog1 moving 1
set L2.dog1 speed 2.03999996
set L2.dog1 ty 6
set L2.dog1 x 18.4340935
set L2.dog1 y 5.15765858
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 tx 6
set L2.dog2 ty 3
set L2.dog2 x 17.5357895
set L2.dog2 y 2.76190686
set L3.dog1 tx 7
set L3.dog1 ty 4
set L3.dog1 x 28.9215927
set L3.dog1 y 3.60183573
set L3.dog2 moving 1
set L3.dog2 speed 2.1400001
set L3.dog2 tx 8
set L3.dog2 x 30.2461224
set L3.dog2 y 3.60000038
set L3.dog3 tx 6
set L3.dog3 ty 5
set L3.dog3 x 28.2509251
set L3.dog3 y 4.63694334
set pig tx 7
set pig ty 0
set pig x 27.5302658
set pig y 0.498296022
set timer left 18.6398544
check 481 400 06d4efaacec31ee7
set L2.dog1 tx 4
set L2.dog1 x 16.4492378
set L2.dog1 y 5.1999979
set L2.dog2 moving 1
set L2.dog2 speed 2.1400001
set L2.dog2 tx 7
set L2.dog2 ty 2
set L2.dog2 x 17.9350052
set L2.dog2 y 2.00015926
set L3.bomb2 exploded 0
set L3.bomb2 x 29.6499977
set L3.bomb2 y 0.400000095
set L3.dog1 tx 5
set L3.dog1 x 26.8816013
set L3.dog1 y 3.60000086
set L3.dog2 tx 6
set L3.dog2 x 28.1060772
set L3.dog3 tx 5
set L3.dog3 ty 4
set L3.dog3 x 26.9152737
set L3.dog3 y 3.60062766
set pig cooldown 1
set pig tx 8
set pig ty 1
set pig x 29.0609207
set pig y 1.06009364
set timer left 17.6398315
check 541 450 ce252a74e7ea08ce
set L2.dog1 tx 2
set L2.dog1 x 14.4908333
set L2.dog1 y 5.20000029
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 tx 8
set L2.dog2 ty 3
set L2.dog2 x 19.5462685
set L2.dog2 y 2.79098153
set L3.dog1 tx 4
set L3.dog1 ty 3
set L3.dog1 x 25.4933262
set L3.dog1 y 2.64881396
set L3.dog2 ty 5
set L3.dog2 x 28.2164612
set L3.dog2 y 4.57445383
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 3
set L3.dog3 x 24.8752708
set L3.dog3 y 3.60000062
set pig cooldown 0
set timer left 16.6398087
check 601 500 51237ce7f193a703
drop L3.bomb2
set L2.dog1 tx 4
set L2.dog1 x 16.530838
set L2.dog2 moving 1
set L2.dog2 speed 2.1400001
set L2.dog2 ty 5
set L2.dog2 x 20.0274696
set L2.dog2 y 4.07326174
set L3.bomb3 exploded 0
set L3.bomb3 x 29.9499989
set L3.bomb3 y 1.20000005
set L3.bush(10,0) exploded 1
set L3.bush(9,1) exploded 1
set L3.dog1 ty 4
set L3.dog1 x 25.7511787
set L3.dog1 y 3.33646393
set L3.dog2 tx 7
set L3.dog2 ty 6
set L3.dog2 x 29.9387302
set L3.dog2 y 5.19970417
set L3.dog3 moving 1
set L3.dog3 speed 2.03999996
set L3.dog3 tx 4
set L3.dog3 x 26.221674
set L3.key1 on 1
set L3.key1 x 30.6499977
set L3.key1 y 0.400000095
set pig ty 0
set pig x 28.8502541
set pig y 0.498296022
set timer left 15.6397858
check 661 550 ba0352649ad1a0cd
drop L3.bush(10,0)
drop L3.bush(9,1)
set L2.dog1 tx 6
set L2.dog1 x 18.4056587
set L2.dog1 y 5.08532047
set L2.dog2 ty 4
set L2.dog2 x 19.8193874
set L2.dog2 y 3.6310668
set L3.dog1 ty 6
set L3.dog1 x 26.4101658
set L3.dog1 y 5.09377193
set L3.dog2 tx 10
set L3.dog2 x 32.0787735
set L3.dog2 y 5.19999981
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 6
set L3.dog3 x 27.8128777
set timer left 14.6397629
check 721 600 9dc90cccb35d2453
drop L3.bomb3
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 5
set L2.dog1 x 18.1632309
set L2.dog1 y 4.4354682
set L2.dog2 tx 7
set L2.dog2 x 19.0922756
set L2.dog2 y 3.60070658
set L3.dog1 ty 4
set L3.dog1 x 25.4026546
set L3.dog1 y 3.60214162
set L3.dog2 ty 5
set L3.dog2 x 32.0402527
set L3.dog2 y 4.10910749
set L3.dog3 moving 1
set L3.dog3 speed 2.03999996
set L3.dog3 tx 4
set L3.dog3 x 26.0584736
set pig tx 9
set pig x 29.6902466
set timer left 13.63974
check 781 650 8e784a97c248d96f
set L2.dog1 moving 1
set L2.dog1 speed 2.03999996
set L2.dog1 ty 6
set L2.dog1 x 18.4498081
set L2.dog1 y 5.19948721
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 tx 8
set L2.dog2 ty 5
set L2.dog2 x 20.1464119
set L2.dog2 y 4.39130688
set L3.dog1 speed 2.34599996
set L3.dog1 ty 3
set L3.dog1 x 25.5500183
set L3.dog1 y 2.80005455
set L3.dog2 smells 1
set L3.dog2 speed 2.75631976
set L3.dog2 tx 8
set L3.dog2 ty 4
set L3.dog2 x 29.9340401
set L3.dog2 y 3.60011554
set L3.dog3 speed 2.34599996
set L3.dog3 ty 5
set L3.dog3 x 26.0604916
set L3.dog3 y 4.161098
set L3.key1 on 0
set pig key 1
set pig tx 10
set pig ty 2
set pig x 31.1169052
set pig y 1.90279007
set timer left 12.6397171
check 789 656 ff419f02e6362bfb
set L2.dog1 x 18.1642075
set L2.dog1 y 5.19963408
set L3.dog1 speed 2.03999996
set L3.dog1 x 25.4347019
set L3.dog1 y 2.49252582
set L3.dog2 smells 0
set L3.dog2 speed 2.78199959
set L3.dog2 x 29.7426643
set L3.dog2 y 3.26863313
set L3.dog3 speed 2.03999996
set L3.dog3 ty 4
set L3.dog3 x 25.9451313
set L3.dog3 y 3.85358477
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 31.5369015
set timer left 12.5197144
set timer running 0
end 789

bristle-replay 1
game 0.1.0
content 97bb320b9ebce926a1864619ea52a655842458c7ed7962d9a69845ae3dc639a7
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
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523250bdb5aa19710c1be12717ce308b1802d9cacf2f863bd8f95a8c9ab9c38b811d0ac175c7b
steps 51 3c9ddda126a72cdb658f25f7284bb7cfe4a7dceca06bd633d1d908617b624216ef8bc08829a5c0e93fd001ee1577bee32300a13926d1af486380302d13a86a3463233810dd7450cac812d51189a53d1e1fa98b4e7d2997510654f36f1d8d18d843e26987
steps 101 5c1ecab130443c52387b25fa3949bd3920d17dc782f28ad18c6fa566f37ef53245e2de83c6411130e973395967a7d43d98fc359ad101b9f48c6adb9cf27d5b071935816273957f8be00feb1d566318c1d61ca199cc85ac8231ad69c67a20c105f7ca3090
steps 151 63d173f2595b8189de7a58e465938e2de0749b08082cda1b91f5f822fe5ca8c8730a28633a62595dd725b1099e3d9e7c2d4462ce35613afbd74704f4d8363bcef5f9c308933eb8bb78a97e60750ddaa2544701d0c47bccaa69dcd17bf14deb2f2c57b1ff
steps 201 75b64b322c295cb70d1c525f27bd91c30b06537cc301ac6be3b53182022ad5709c57419b91dc45b7b26f3ce7d37092c902c1eae47b138e5994fc47873890c84bbebc7f393f4d9ab33e121aecce4e3215b4c84d765849192be062ea98f01d2b8a87274f98
steps 251 a68a8860e0c053a72fc5386226f12fdfa81cbea720459b18fc69caffa943c4e86b0c5bf52587eff3cae7b48bfc7390376aa5d8180df3a37cea7dc1b413160bb88dcb92f2e7c8034e404b254050806352eeefc9012a88831e130614b2485c9f7b5f03c87e
steps 301 124723910c87e490a4ca6e9d03cd359ff44ae441502d513caa5fc48e8bc1424b62fec78e892ab8dd6b1456244fc79fea2687d24fbcd718f5475ccaf761df4b74b5a8abce6f8715e8f6e3a4b52291ba2ae7da4bd6fbec4a2b2e17c168856a9bbae4117cf1
steps 351 c53cbf8e5365ee2da9c40de0fd0b31898c23f12d57a1ec001fcf20cccb2a4d2ca58a11e51f758d57a6d4f3856ec5d1cf0337add7a918b68737418f1d897921874943286920560b289ebfab897f3c2af6c71794a37e4ab8be49d21064864cc59f51191c01
steps 401 032d1ad25049dfb252a72b93e97b85a9540a8363f91894d9c427fb283c6401cc7636349072169531df4bb9f2ce092baaf3ed799ca84ecbe4df15fe03733219cfa6667569e1efa3704eb9eb631a277e59dbefe8bbba02977f736a909dd04a10c0d6e4a506
steps 451 36d5158fd26b5a803364c73fc8ff8647b0f85db5eb11831e3947bb5f3943ab3d97afbb034ecc75da958f8d47c97ac073766fb784126bda6727d8bf5f0c1f6384150f33ea45a0d71f08d5841e9725fafa5c6a62be8b36e51a1982244ec68d36f66a581a05
steps 501 15a660af1d9ef97ab095f2d9696a1160d4a662fa4e766a9f884f5d074545ab244411d03422bb3c4dbf323132be7a1b1c8b473df3e3e15884b73f16f7267fa3b6518739ba7c237ade6622d5af05ae615614107876b944cc3f6254b5c91b5463bdb2424b43
steps 551 734a1fce8e3040034cc3d1a0a9750e3e1cdfb3b3c19cb54ada0479abec9fb9a21b75c767271f93985cbf89b44d7ae96c7f4882c7fd632db9fef7aaa08d9a34c2c54092584a59c202a196d1aa4aa35e3f59f71f5b1bd018dd343cd6b647c7bff5da602915
steps 601 ea007fb94ddbb2b02024254082d3fe7b12efaba4972715ebc298aa5bac4ff445d02145f2cada6ee1b383612da316bed9ff0aad601f215b3058ee87dab602d20717a9b6929f1f408afe33c189877622e2db86fe7decde810011756d213246cb2709841cf1
steps 651 059b0601956b2be875bcfee6
check 61 50 ec2780d98acd5c7b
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
set L4.bush(10,0) exploded 0
set L4.bush(10,4) exploded 0
set L4.bush(3,1) exploded 0
set L4.bush(3,3) exploded 0
set L4.bush(3,4) exploded 0
set L4.bush(3,7) exploded 0
set L4.bush(3,8) exploded 0
set L4.bush(4,7) exploded 0
set L4.bush(5,6) exploded 0
set L4.bush(5,7) exploded 0
set L4.bush(6,0) exploded 0
set L4.bush(6,2) exploded 0
set L4.bush(6,4) exploded 0
set L4.bush(6,8) exploded 0
set L4.bush(8,3) exploded 0
set L4.bush(8,6) exploded 0
set L4.bush(9,7) exploded 0
set L4.bush(9,8) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 0
set L4.dog1 on 0
set L4.dog1 smells 0
set L4.dog1 speed 2.01999998
set L4.dog1 tx 4
set L4.dog1 ty 0
set L4.dog1 x 36.6500015
set L4.dog1 y 0.400000095
set L4.dog2 dead 0
set L4.dog2 moving 0
set L4.dog2 on 0
set L4.dog2 smells 0
set L4.dog2 speed 2.01999998
set L4.dog2 tx 8
set L4.dog2 ty 4
set L4.dog2 x 41.8499985
set L4.dog2 y 3.5999999
set L4.dog3 dead 0
set L4.dog3 moving 0
set L4.dog3 on 0
set L4.dog3 smells 0
set L4.dog3 speed 2.01999998
set L4.dog3 tx 4
set L4.dog3 ty 8
set L4.dog3 x 39.0499992
set L4.dog3 y 6.79999971
set L4.farmer1 moving 0
set L4.farmer1 on 0
set L4.farmer1 speed 1.52999997
set L4.farmer1 state -1
set L4.farmer1 tx 8
set L4.farmer1 ty 8
set L4.farmer1 x 43.0499992
set L4.farmer1 y 6.79999971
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
check 121 100 09f06cb50b096987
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
check 181 150 d88bad9ce1dc3090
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
check 241 200 c95799ae0221b1ff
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
check 301 250 e0c41114e97d4f98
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
check 361 300 29933996296cc87e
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
check 421 350 26c1a494355f7cf1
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
check 481 400 b997d19043b01c01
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
check 541 450 7e2412734c33a506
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
check 601 500 8e33f97a81bc1a05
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
check 661 550 5003766121974b43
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
check 721 600 d59530eb7b762915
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
check 781 650 fdbf63d112981cf1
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
check 789 656 5e3b890b887628d5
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

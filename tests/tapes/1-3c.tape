bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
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
input 766 ax 0 1 -1
input 766 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325d380c8921eb2e12983accf566638da88fbb3d89ea19e915fee63b87d597f94d4af7cebd2
steps 51 9ef4b97c3290e58f9623432cf996b56028af99d0ec07ce7c7dad355d635b32e8bfb5cdaf4c8885d18c4a1a849d15b2a39ae3bc2cbd8a2a3e1cee20252124b806a3f9ddf175b18162ee66c53725c522cf11645a603b69bd7a2ad09b66736104486217c89e
steps 101 883300a03e4e81131906261e131e5a05b6acbda6a24d2bb5882c3d01bee8ee71c4c0e34beaf5a832ef58cea0083209aa2750f3493879641474b7f423ad48aaf94701669df770aab73318c858db8516288b908d1efd65f807e010b332cda980b874f9af9c
steps 151 e573674c734889125e21e2d86320af285feb25e14ed8626a795adf3608fc2e74087c25b322b350bba75131ce2882b13941a819f008a0724bf7fc8287139f60802de450c3aebe95cff17877d19c82d93d294726dfee9f96fcf5eaf18c2157f6713f1bbf9c
steps 201 7bf1eac8db6e6e1ed6520bc6135855899ccfbdc49cb5f5a32804d8b797a63d86dfd3e1bba0ccf6d1322be5737bdcf6ee35d840d17123935e72691b470c554482750bdd837e69a48c987b4089d275a0c86d063e63a606899233bfffeb28ecb9b33a991d35
steps 251 52569364a4561b2620074e23685a94ab454ba0f880848b12f95498b26d37aaaf56f0065271a33ba28dcf7b9de0837fc142e41706d6cd19237d37b558de76a877bb1cd06cbda408a44bb3d1dbf2476e2c68b090e6893f4c1ff3a460ab7b1eb82ab3dd89e4
steps 301 2304949e24034f4d210b520ddfa6eec44600e841d6b48493a78b37ce78686c31835dd7e23a3e58d2e3e16cc4df08cb1e8079924bf2eda17a6984f0a1db7160257559ef3648476e732731c11bf9d8797f5d8a2ee42e4458b0c2ed8f766abff1df7f1090d0
steps 351 540e3ec3a570bd94652cd5dd4a175034779a0a88b13024fbf26a319a313a50569c46541c0c879bcde293e662e0315bb283c49ef51a8e8f5a928820f9c9d4a7ae271a8f4dde5c82f5b6e5781443f17abec08998634f93c0dd53ba117f836cf2a22b3eb67f
steps 401 17937774eae0b1581787fef24b8ec6cd8944fef63da89b84ed11afa064fda058e8fb67abe6227e82e1eb8b85770ca18c9ae6ec11f738eee01b0c1bfc2e724830794380c152b5618fc2424aec464343dbc95c302ee7652f397c8decf5fa45fe5cfeb55176
steps 451 33f17195371dcc2165e57cb6f7c38fe4facc5d4a02c333fe9e2036f6ede1b3440a685357b39c58418598262984b86bd51d07de1c5055cb093d14c9cd11c01e8cccca73cf8af7ca9ba8b50e451ca4d1fc78d7990ce385f609422b5cb3bb71ec55297f46d4
steps 501 885ce23291437b8f2a9713002eec72edc284cbe86695fb5d6ba431db82a1517b3d1b2c3cc0c11e36f1d3c0af0756651999c3b930b78d3d87ad495e1b4c53a1229be31b185269a9a627b1334702608c840be4a18038b1e081e125bbff561d18c0370eacd6
steps 551 57a4899c325b4ef6132ab6938b7d81f83dd483993ba4d9e69fd32a634415fb6081fe48f4ac4209fe6b8f04c1176092722b76931f7c7fce2e3dc7b0d76d6cc5bdf8a495c73123d605d6b0bdd9fb0c0f8ccc9da2dc303b3591fc1d79048bfa12866c53356d
steps 601 c371e6ff0b3911695931cc91a95f3ef5d3e716ca303bbf0b21a35e33bf88ef8284b276ca9d31c9ebfed8fb552029d5bb18ec5a60afd0475f4cb1fc94eecece74dc4c6a071c6581c9be59686dc204f13f69857ee3937865f27dbe5a92b57bb909a73c9d13
steps 651 4b608fb9cd101b5d13787196
check 61 50 a6f9f256cf92ebd2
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
set L3.dog3 tx 6
set L3.dog3 ty 6
set L3.dog3 x 28.1028023
set L3.dog3 y 5.20000029
set L4.bush(1,5) exploded 0
set L4.bush(10,7) exploded 0
set L4.bush(10,8) exploded 0
set L4.bush(2,2) exploded 0
set L4.bush(3,3) exploded 0
set L4.bush(4,6) exploded 0
set L4.bush(5,5) exploded 0
set L4.bush(6,6) exploded 0
set L4.bush(7,7) exploded 0
set L4.bush(8,6) exploded 0
set L4.bush(9,5) exploded 0
set L4.bush(9,8) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 0
set L4.dog1 on 0
set L4.dog1 smells 0
set L4.dog1 speed 2.03999996
set L4.dog1 tx 6
set L4.dog1 ty 1
set L4.dog1 x 38.9500008
set L4.dog1 y 1.19999981
set L4.dog2 dead 0
set L4.dog2 moving 0
set L4.dog2 on 0
set L4.dog2 smells 0
set L4.dog2 speed 2.1400001
set L4.dog2 tx 9
set L4.dog2 ty 4
set L4.dog2 x 42.8499985
set L4.dog2 y 3.5999999
set L4.dog3 dead 0
set L4.dog3 moving 0
set L4.dog3 on 0
set L4.dog3 smells 0
set L4.dog3 speed 2.03999996
set L4.dog3 tx 6
set L4.dog3 ty 3
set L4.dog3 x 39.5499992
set L4.dog3 y 2.79999971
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
check 121 100 d50ad74f1ab3c89e
set L2.dog1 tx 4
set L2.dog1 x 16.5603542
set L2.dog1 y 5.19997025
set L2.dog2 tx 2
set L2.dog2 x 13.2535715
set L2.dog2 y 2.00000381
set L3.dog1 speed 2.69280052
set L3.dog1 ty 6
set L3.dog1 x 26.4006538
set L3.dog1 y 5.06840563
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 9
set L3.dog2 ty 4
set L3.dog2 x 30.8476238
set L3.dog2 y 3.60008955
set L3.dog3 ty 4
set L3.dog3 x 27.9009151
set L3.dog3 y 3.62596583
set pig tx 2
set pig ty 2
set pig x 22.9726505
set pig y 1.63370848
set timer left 23.6399689
check 181 150 541b3f36da61af9c
set L2.dog1 tx 2
set L2.dog1 x 14.5203495
set L2.dog1 y 5.20000076
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 ty 4
set L2.dog2 x 13.8365412
set L2.dog2 y 3.56408858
set L3.dog1 speed 2.03999996
set L3.dog1 ty 4
set L3.dog1 x 25.4894066
set L3.dog1 y 3.61110544
set L3.dog2 moving 1
set L3.dog2 speed 2.1400001
set L3.dog2 tx 7
set L3.dog2 x 29.3495922
set L3.dog2 y 3.60000181
set L3.dog3 x 28.3493652
set L3.dog3 y 3.60015368
set pig tx 4
set pig ty 0
set pig x 24.3504848
set pig y 0.501681626
set timer left 22.639946
check 241 200 7ebd14c44ebbbf9c
set L2.dog1 tx 4
set L2.dog1 x 16.478754
set L2.dog2 moving 1
set L2.dog2 speed 2.1400001
set L2.dog2 ty 6
set L2.dog2 x 14.3925734
set L2.dog2 y 5.04686165
set L3.bomb1 exploded 0
set L3.bomb1 x 27.6499977
set L3.bomb1 y 0.400000095
set L3.dog1 x 26.3054943
set L3.dog1 y 3.60000801
set L3.dog2 tx 8
set L3.dog2 x 29.8204021
set L3.dog2 y 3.60000038
set L3.dog3 tx 4
set L3.dog3 x 26.3093605
set L3.dog3 y 3.6000011
set pig cooldown 1
set pig tx 7
set pig x 27.3502674
set pig y 0.498296052
set timer left 21.6399231
check 301 250 08f9e67c21cb1d35
set L2.dog1 tx 6
set L2.dog1 x 18.4095898
set L2.dog1 y 5.12319851
set L2.dog2 ty 5
set L2.dog2 x 14.0619564
set L2.dog2 y 4.16521549
set L3.dog1 tx 6
set L3.dog1 x 28.345499
set L3.dog1 y 3.60000277
set L3.dog2 smells 1
set L3.dog2 speed 3.42400026
set L3.dog2 x 29.7047558
set L3.dog2 y 3.2141571
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 3
set L3.dog3 x 24.8813572
set L3.dog3 y 3.5999999
set pig cooldown 0
set pig tx 6
set pig ty 1
set pig x 27.0209389
set pig y 1.06009364
set timer left 20.6399002
check 361 300 9030353e7cd989e4
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 5
set L2.dog1 x 18.1614761
set L2.dog1 y 4.4319768
set L2.dog2 x 14.1070395
set L2.dog2 y 4.28543997
set L3.dog1 tx 8
set L3.dog1 ty 5
set L3.dog1 x 30.0353222
set L3.dog1 y 4.12670803
set L3.dog2 moving 0
set L3.dog2 smells 0
set L3.dog2 speed 0
set L3.dog2 tx 7
set L3.dog2 x 28.8717957
set L3.dog2 y 3.59970856
set L3.dog3 moving 1
set L3.dog3 speed 2.03999996
set L3.dog3 tx 5
set L3.dog3 x 26.5541611
set timer left 19.6398773
check 421 350 0cd008fabaab90d0
drop L3.bomb1
drop L3.bush(9,0)
set L2.dog1 moving 1
set L2.dog1 speed 2.03999996
set L2.dog1 ty 6
set L2.dog1 x 18.4340935
set L2.dog1 y 5.15765858
set L2.dog2 tx 3
set L2.dog2 ty 6
set L2.dog2 x 15.6355295
set L2.dog2 y 5.19926882
set L3.dog1 tx 7
set L3.dog1 ty 4
set L3.dog1 x 28.9215927
set L3.dog1 y 3.60183573
set L3.dog2 tx 9
set L3.dog2 x 30.8406372
set L3.dog2 y 3.60000038
set L3.dog3 tx 7
set L3.dog3 x 28.5941658
set pig tx 7
set pig ty 0
set pig x 27.5302658
set pig y 0.498296022
set timer left 18.6398544
check 481 400 fd931b6b334cb67f
set L2.dog1 tx 4
set L2.dog1 x 16.4492378
set L2.dog1 y 5.1999979
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 tx 5
set L2.dog2 x 17.4331589
set L2.dog2 y 5.19999981
set L3.bomb2 exploded 0
set L3.bomb2 x 29.6499977
set L3.bomb2 y 0.400000095
set L3.dog1 tx 5
set L3.dog1 x 26.8816013
set L3.dog1 y 3.60000086
set L3.dog2 moving 1
set L3.dog2 speed 2.1400001
set L3.dog2 tx 8
set L3.dog2 x 29.9447365
set L3.dog2 y 3.84106016
set L3.dog3 tx 8
set L3.dog3 x 29.6141682
set pig cooldown 1
set pig tx 8
set pig ty 1
set pig x 29.0609207
set pig y 1.06009364
set timer left 17.6398315
check 541 450 a07f1b4085205176
set L2.dog1 tx 2
set L2.dog1 x 14.4908333
set L2.dog1 y 5.20000029
set L2.dog2 moving 1
set L2.dog2 speed 2.1400001
set L2.dog2 tx 3
set L2.dog2 x 15.7639294
set L3.dog1 tx 4
set L3.dog1 ty 3
set L3.dog1 x 25.4933262
set L3.dog1 y 2.64881396
set L3.dog2 tx 7
set L3.dog2 ty 6
set L3.dog2 x 29.7097378
set L3.dog2 y 5.19077444
set L3.dog3 speed 3.01920033
set L3.dog3 x 29.8390942
set L3.dog3 y 3.57092738
set pig cooldown 0
set timer left 16.6398087
check 601 500 a032674cd49f46d4
drop L3.bomb2
set L2.dog1 tx 4
set L2.dog1 x 16.530838
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 tx 2
set L2.dog2 ty 5
set L2.dog2 x 14.1535702
set L2.dog2 y 4.40865707
set L3.bomb3 exploded 0
set L3.bomb3 x 29.9499989
set L3.bomb3 y 1.20000005
set L3.bush(10,0) exploded 1
set L3.bush(9,1) exploded 1
set L3.dog1 ty 4
set L3.dog1 x 25.7511787
set L3.dog1 y 3.33646393
set L3.dog2 tx 6
set L3.dog2 x 28.6398869
set L3.dog2 y 5.19998026
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 6
set L3.dog3 x 27.8860073
set L3.dog3 y 3.59998322
set L3.key1 on 1
set L3.key1 x 30.6499977
set L3.key1 y 0.400000095
set pig ty 0
set pig x 28.8502541
set pig y 0.498296022
set timer left 15.6397858
check 661 550 eeb6161452f2acd6
drop L3.bush(10,0)
drop L3.bush(9,1)
set L2.dog1 tx 6
set L2.dog1 x 18.4056587
set L2.dog1 y 5.08532047
set L2.dog2 moving 1
set L2.dog2 speed 2.1400001
set L2.dog2 ty 6
set L2.dog2 x 14.524394
set L2.dog2 y 5.17270184
set L3.dog1 ty 6
set L3.dog1 x 26.4101658
set L3.dog1 y 5.09377193
set L3.dog2 ty 4
set L3.dog2 x 27.7610741
set L3.dog2 y 3.36286235
set L3.dog3 moving 1
set L3.dog3 speed 2.03999996
set L3.dog3 ty 6
set L3.dog3 x 28.3273544
set L3.dog3 y 4.87173462
set timer left 14.6397629
check 721 600 291584ad9903356d
drop L3.bomb3
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 5
set L2.dog1 x 18.1632309
set L2.dog1 y 4.4354682
set L2.dog2 tx 4
set L2.dog2 x 16.6640263
set L2.dog2 y 5.19997501
set L3.dog1 ty 4
set L3.dog1 x 25.4026546
set L3.dog1 y 3.60214162
set L3.dog2 x 27.7009602
set L3.dog2 y 3.202564
set L3.dog3 tx 8
set L3.dog3 x 30.1549664
set L3.dog3 y 5.19981432
set pig tx 9
set pig x 29.6902466
set timer left 13.63974
check 781 650 4dc9a4136c089d13
set L2.dog1 moving 1
set L2.dog1 speed 2.03999996
set L2.dog1 ty 6
set L2.dog1 x 18.4498081
set L2.dog1 y 5.19948721
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 tx 6
set L2.dog2 x 18.4188633
set L2.dog2 y 5.19999981
set L3.dog1 speed 2.34599996
set L3.dog1 ty 3
set L3.dog1 x 25.5500183
set L3.dog1 y 2.80005455
set L3.dog2 speed 2.46099997
set L3.dog2 ty 5
set L3.dog2 x 28.2382183
set L3.dog2 y 4.63524246
set L3.dog3 speed 2.34599996
set L3.dog3 ty 5
set L3.dog3 x 30.1357689
set L3.dog3 y 4.36224079
set L3.key1 on 0
set pig key 1
set pig tx 10
set pig ty 2
set pig x 31.1169052
set pig y 1.90279007
set timer left 12.6397171
check 789 656 172f5e0491d5b189
set L2.dog1 x 18.1642075
set L2.dog1 y 5.19963408
set L3.dog1 speed 2.03999996
set L3.dog1 x 25.4347019
set L3.dog1 y 2.49252582
set L3.dog2 speed 2.1400001
set L3.dog2 ty 6
set L3.dog2 x 28.3591957
set L3.dog2 y 4.95784664
set L3.dog3 speed 2.03999996
set L3.dog3 x 30.0204659
set L3.dog3 y 4.05470371
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 31.5369015
set timer left 12.5197144
set timer running 0
end 789

bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-6
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 166 kd 41
input 167 ku 41
input 168 ax 0 -1 -1
input 179 ax 0 0 -1
input 179 ax 1 -1 -1
input 191 ax 1 0 -1
input 228 kd 41
input 229 ku 41
input 230 ax 1 -1 -1
input 248 ax 0 -1 -1
input 248 ax 1 0 -1
input 269 ax 0 0 -1
input 353 ax 0 1 -1
input 367 ax 0 0 -1
input 476 ax 1 1 -1
input 536 kd 41
input 537 ku 41
input 538 ax 1 -1 -1
input 547 ax 0 1 -1
input 547 ax 1 0 -1
input 566 ax 0 0 -1
input 581 ax 1 -1 -1
input 598 ax 0 1 -1
input 598 ax 1 0 -1
input 653 kd 41
input 654 ku 41
input 655 ax 0 -1 -1
input 707 ax 0 0 -1
input 778 ax 1 1 -1
input 808 ax 0 1 -1
input 808 ax 1 0 -1
input 901 ax 0 0 -1
input 901 ax 1 -1 -1
input 931 ax 0 1 -1
input 931 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325433aecf15c7254cd65a6d2a7d05e56c05898da932ebb766796f5f182187b344cbab7d13e
steps 51 2b1152e9ec1e2b0092961c8f505ba19b78684fc6c0908654e1c8cbeaa773a1c5a9498986f3eb8c302d2005725a2956bd4a8b285eae1b7729044cb0d5947265392a2050dc7a0c38fdc982bf3b12d50e91f0282f188eac280446b5e54dac2fd71128f60250
steps 101 ce48d37d2af7306d1a2ccb99c3be6b925a13c9bb0ca851754c9fd9da9fb3326d2f5529209f7d3d756305f5f9647b933937b6616f3aa9f6c899f5e5b7703f24da4cdda2475723cf7e1f92dbe105fc60ffa4d3c6b22e4b8afc6abef433ef39e404b63bdee4
steps 151 79c69e39853a286db3c094e706ff537366af4991193a10007bc7af6963aa7452828098067a21fcc19beefc7ed72b8e0fff0223192242cabd0f97bd7851a2eaa8150378ae23a0e1cf2463c1ac6ae0a54dde3a47907971288cf4fe5fe192e2aceaf2d0bd0d
steps 201 41903bf0da3b4ac58fde54dbe0b19595ccbaef0fa9c679861e16404019c7d0e15dae9be857b095faa4e4543630dd02bef8d1b9c511d0eb82c62ed861c104411ab459100638503ef7ff840a2bdc0d262f74487b556be4e6ca54d7e5c1d987f0ce6477bd28
steps 251 744f7275d88c281969a4b65030a58db3cb0cbf82c4dce7f1eaf40a02dda3321b6903d9f1efb95b3f705726538d90cb64adb42f519282437e3191ad93416a90ebd9f3b5b951436866cee6a971e8133f8dc737aca123b6af1ccc2d18eb887ff2a398fc344a
steps 301 afa7d3b24386809b953c09f61f8c2d3bb22e5d63b99bbd18088f1697acaa1d48757ee9ebbd83f4f7ed6c974f210ee676940c7c45f724e1a3a720dd85133d41d9a3ad7ddbf96a1cc20b4a6d01ac81ade1b108a4a1c4065cd8517ecd5e52c42602fcf16cc3
steps 351 336c799074f421c28e79ff9fd6f0bda79eb85e885c6ef0071f3362aab39f76b45d08c06e1fe7a01e77db56850a5efe5383894ab2154b23fa06d62704bce8dcca0707fbdd054595f8432bdc8bf4a3fa32540ea2ad1b190d0af5587db2c2bd73f506000577
steps 401 671a577640fddc07cbbb68f49876c5017f288d90feaf569db68ff43ea7b71fad1e089b79ba0a5b171f04b4c679e9d43c6ced6759fce7852448a90383b960761252f1e8914a5b02e09508851a59242ef2513bf182eaf012a8d705a0a8e99bd9eb6b8ee5c7
steps 451 51b2b6fc71817f25d39a1a046f507489c8ec4a56dc801891cf72623891b7043264d07458d49634153025e889d6b54e685930b14e90ef6be00c494ef6af9df85fe457d240eacfe84fe5a7a8851dafd728d30ac1d01472aec597b077718da037d83a02edcd
steps 501 54ab12a1c88bf8f11b5fc41c76e33084390dd5000a399bc3b2da66f2da2b71539112095f03418a32a8c94752f40120853e302b491eff223d5e6b4144e43985c3d9cb974d21ed041acdc1c39edfae1fc7175710e868a255be74236cc36803ba8dab826f77
steps 551 35a55ea31c0392806e2a9c8fc2bc16eecb108d545cc134b8505b5d8c0be8e0ec0b69d80876cc01f60931ec65be69cdbf4153f454b756cc2c48db92d7eb0be21fc45a7c1cd5bd16f2a263280576fa31736f1893b0af3394b3c1d5b27b8a9f86296685a287
steps 601 5fd81e6f8626bdff4e3b2ef750417737ff75c487e126077f06614abbfd6cafe9bd2bf9eff2ede54245b1380f895ac2590f8088c73aaf14fa6064a5f0284b69ff4b1ffef5ab4f3614d76de64e899c65166f7837a11c37443ae328b3c0bafbd93f65359401
steps 651 73de9f1a2b716934b030c03faf9f1da7cc9f9871b57875b94a91546258f44c0d772646a2548dfc1cd98e91365f1a55d84fe844f0ab3cd262ef0121ccf0974529462a92744836e3cea60740f1444b2b28ee3f80e41e5baca52a41b2aca85945184367878a
steps 701 c4e215de309c4f80c68b63414828615a637c9dc67ec1e709be9721b6607ccd45c33087e7d86591be51616a952298aeb9585050079fe7229de001a11d71a1ce5f6e5b1349436ca420ec66e0006a9059e051354766dd37dd2d925ff125602d0dd8d79b39ed
steps 751 89870fd1669bec729fc987f14418b29e678a4fbd891b296e1be15913a37f2ddda17a2592f990fbbe19bfe228bcd2ffcad2a09c9c09fcab0b13b2b4a27e01
check 61 50 8faaac1a6bd3d13e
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
set L6.bush(10,2) exploded 0
set L6.bush(2,2) exploded 0
set L6.bush(3,3) exploded 0
set L6.bush(3,6) exploded 0
set L6.bush(4,1) exploded 0
set L6.bush(4,5) exploded 0
set L6.bush(5,2) exploded 0
set L6.bush(5,5) exploded 0
set L6.bush(6,0) exploded 0
set L6.bush(6,4) exploded 0
set L6.bush(6,6) exploded 0
set L6.bush(7,1) exploded 0
set L6.bush(7,3) exploded 0
set L6.bush(8,3) exploded 0
set L6.bush(8,6) exploded 0
set L6.bush(9,0) exploded 0
set L6.dog1 dead 0
set L6.dog1 moving 1
set L6.dog1 on 1
set L6.dog1 smells 0
set L6.dog1 speed 2.06999993
set L6.dog1 tx 3
set L6.dog1 ty 0
set L6.dog1 x 51.987587
set L6.dog1 y 0.400000095
set L6.dog2 dead 0
set L6.dog2 moving 1
set L6.dog2 on 1
set L6.dog2 smells 0
set L6.dog2 speed 2.06999993
set L6.dog2 tx 9
set L6.dog2 ty 4
set L6.dog2 x 58.512413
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
set L6.farmer1 moving 1
set L6.farmer1 on 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 state 0
set L6.farmer1 tx 8
set L6.farmer1 ty 1
set L6.farmer1 x 57.0780907
set L6.farmer1 y 1.54157162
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
set timer left 38.6399918
set timer running 1
check 121 100 43a3cec3d6760250
set L5.dog1 tx 3
set L5.dog1 x 40.3818054
set L5.dog1 y 3.59981894
set L5.dog2 tx 10
set L5.dog2 x 47.4352264
set L5.dog2 y 3.60001135
set L6.dog1 tx 1
set L6.dog1 x 49.9175415
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 10
set L6.dog2 x 59.8372421
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 0
set L6.farmer1 x 56.6590576
set L6.farmer1 y 0.424152613
set pig tx 2
set pig ty 4
set pig x 52.1878929
set pig y 3.49996209
set timer left 37.6399689
check 181 150 8a1734cca4addee4
set L5.dog1 x 41.0778351
set L5.dog1 y 3.59999871
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 x 47.8400307
set L5.dog2 y 3.60000086
set L6.bomb1 exploded 0
set L6.bomb1 x 54.8499985
set L6.bomb1 y 3.60000014
set L6.dog1 x 49.9589424
set L6.dog2 moving 1
set L6.dog2 speed 2.06999993
set L6.dog2 tx 8
set L6.dog2 x 58.3054085
set pig cooldown 1
set pig tx 4
set pig x 53.9457932
set pig y 3.38778234
set timer left 36.639946
check 241 200 f6426ab7b409bd0d
set L5.dog1 tx 5
set L5.dog1 x 42.8179092
set L5.dog1 y 3.60000014
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 8
set L5.dog2 x 46.2208138
set L6.bomb2 exploded 0
set L6.bomb2 x 53.5499992
set L6.bomb2 y 2.79999995
set L6.dog1 moving 0
set L6.dog1 smells 1
set L6.dog1 speed 0
set L6.dog1 tx 2
set L6.dog1 ty 1
set L6.dog1 x 50.9446411
set L6.dog1 y 1.1869545
set L6.dog2 x 58.0984039
set L6.farmer1 state 1
set L6.farmer1 x 56.7879944
set L6.farmer1 y 0.767972946
set pig ty 3
set pig x 53.5876274
set pig y 2.43272638
set timer left 35.6399231
check 301 250 28c9f840c82bbd28
drop L6.bomb1
set L5.dog1 tx 6
set L5.dog1 ty 3
set L5.dog1 x 43.587925
set L5.dog1 y 2.90946841
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 ty 5
set L5.dog2 x 46.1475525
set L5.dog2 y 4.39341974
set L6.bomb3 exploded 0
set L6.bomb3 x 55.1499977
set L6.bomb3 y 4.4000001
set L6.bush(5,5) exploded 1
set L6.bush(6,4) exploded 1
set L6.dog1 moving 1
set L6.dog1 speed 3.10500002
set L6.dog1 tx 1
set L6.dog1 ty 0
set L6.dog1 x 49.978775
set L6.dog1 y 0.410046101
set L6.dog2 tx 10
set L6.dog2 x 59.7253189
set L6.dog2 y 3.28828502
set L6.farmer1 moving 1
set L6.farmer1 speed 2.15474963
set L6.farmer1 state 0
set L6.farmer1 x 56.6544037
set L6.farmer1 y 0.411738396
set pig cooldown 0
set pig tx 3
set pig ty 2
set pig x 52.4411926
set pig y 2.09564781
set timer left 34.6399002
check 361 300 b7c22a2d3208344a
drop L6.bomb2
drop L6.bush(5,5)
drop L6.bush(6,4)
set L5.dog1 ty 1
set L5.dog1 x 42.9797287
set L5.dog1 y 1.27926493
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 ty 4
set L5.dog2 x 46.0711441
set L5.dog2 y 3.60071588
set L6.bomb4 exploded 0
set L6.bomb4 x 52.5499992
set L6.bomb4 y 2.79999995
set L6.bush(3,3) exploded 1
set L6.bush(4,1) exploded 1
set L6.bush(4,5) exploded 1
set L6.dog1 smells 0
set L6.dog1 speed 2.06999993
set L6.dog1 tx 0
set L6.dog1 ty 2
set L6.dog1 x 49.1298523
set L6.dog1 y 1.67811871
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 ty 3
set L6.dog2 x 59.5574341
set L6.dog2 y 2.82071185
set L6.farmer1 speed 1.52999997
set L6.farmer1 ty 2
set L6.farmer1 x 57.2179451
set L6.farmer1 y 1.91452157
set pig tx 4
set pig x 52.8612022
set timer left 33.6398773
check 421 350 c26153832af76cc3
drop L6.bomb3
drop L6.bush(3,3)
drop L6.bush(4,1)
drop L6.bush(4,5)
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 x 42.9552879
set L5.dog1 y 1.21409702
set L5.dog2 tx 10
set L5.dog2 x 47.8126678
set L5.dog2 y 3.53073859
set L6.dog1 x 49.1729813
set L6.dog1 y 1.79458702
set L6.dog2 tx 9
set L6.dog2 ty 4
set L6.dog2 x 58.8548317
set L6.dog2 y 3.59998012
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 x 57.2394333
set L6.farmer1 y 1.971825
set pig x 53.1612091
set timer left 32.6398544
check 481 400 34705afbc1d80577
drop L6.bomb4
set L5.dog2 ty 3
set L5.dog2 x 47.5641823
set L5.dog2 y 2.83795476
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 ty 0
set L6.dog1 x 48.6641922
set L6.dog1 y 0.437843084
set L6.dog2 moving 1
set L6.dog2 speed 2.06999993
set L6.dog2 tx 8
set L6.dog2 x 58.2338181
set L6.dog2 y 3.59999084
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 ty 1
set L6.farmer1 x 57.0138016
set L6.farmer1 y 1.37013841
set pig x 53.2454834
set pig y 2.32036686
set timer left 31.6398315
check 541 450 af2fa255a2b0e5c7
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
set L6.bomb5 exploded 0
set L6.bomb5 x 54.4499969
set L6.bomb5 y 5.20000029
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 tx 1
set L6.dog1 x 49.8641167
set L6.dog1 y 0.4010005
set L6.dog2 ty 5
set L6.dog2 x 58.1278
set L6.dog2 y 4.34005308
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 0
set L6.farmer1 x 56.6592369
set L6.farmer1 y 0.424630165
set pig cooldown 1
set pig ty 5
set pig x 54.1725006
set pig y 4.79227304
set timer left 30.6398087
check 601 500 5b6fea3ccb5bedcd
set L5.dog1 tx 7
set L5.dog1 ty 4
set L5.dog1 x 44.6476212
set L5.dog1 y 3.59853601
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 8
set L5.dog2 x 46.2660789
set L5.dog2 y 3.59999204
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 2
set L6.dog1 x 50.609333
set L6.dog1 y 0.400052071
set L6.dog2 tx 9
set L6.dog2 ty 4
set L6.dog2 x 59.1347885
set L6.dog2 y 3.60001326
set pig cooldown 0
set pig tx 5
set pig ty 4
set pig x 54.9122238
set pig y 3.72486091
set timer left 29.6397858
check 661 550 071d437bb4516f77
drop L6.bomb5
set L5.dog1 x 45.2740288
set L5.dog1 y 3.5999999
set L5.dog2 tx 7
set L5.dog2 x 44.4260597
set L5.dog2 y 3.5999999
set L6.bomb6 exploded 0
set L6.bomb6 x 57.8499985
set L6.bomb6 y 3.60000014
set L6.bush(3,6) exploded 1
set L6.bush(6,6) exploded 1
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 tx 4
set L6.dog1 x 52.3895721
set L6.dog1 y 0.400000334
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 10
set L6.dog2 ty 3
set L6.dog2 x 59.557621
set L6.dog2 y 2.82113099
set L6.farmer1 state 1
set L6.farmer1 ty 1
set L6.farmer1 x 57.0138092
set L6.farmer1 y 1.37013769
set pig cooldown 1
set pig tx 7
set pig x 57.3089333
set pig y 3.70366573
set timer left 28.6397629
check 721 600 bb6d23711470a287
drop L6.bush(3,6)
drop L6.bush(6,6)
set L5.dog1 tx 6
set L5.dog1 x 43.5339546
set L5.dog1 y 3.59999943
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 6
set L5.dog2 x 43.874054
set L6.dog1 smells 1
set L6.dog1 speed 2.51849937
set L6.dog1 ty 2
set L6.dog1 x 53.04179
set L6.dog1 y 1.97057176
set L6.dog2 moving 1
set L6.dog2 speed 2.06999993
set L6.dog2 ty 4
set L6.dog2 x 59.6416092
set L6.dog2 y 3.59707427
set pig cooldown 0
set pig tx 5
set pig x 55.029068
set pig y 3.70032144
set timer left 27.63974
check 781 650 d8806bc24e5c9401
drop L6.bomb6
drop L6.dog2
set L5.dog1 tx 4
set L5.dog1 x 41.8380928
set L5.dog1 y 3.53519773
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 7
set L5.dog2 x 45.125267
set L6.bush(8,3) exploded 1
set L6.bush(8,6) exploded 1
set L6.dog1 speed 3.10500002
set L6.dog1 tx 3
set L6.dog1 x 52.5061989
set L6.dog1 y 1.9997822
set L6.key1 on 1
set L6.key1 x 58.4499969
set L6.key1 y 5.20000029
set pig x 55.0922737
set pig y 3.86886072
set timer left 26.6397171
check 841 700 d1ad44d4ab44878a
drop L6.bush(8,3)
drop L6.bush(8,6)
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
set L6.dog1 smells 0
set L6.dog1 speed 2.06999993
set L6.dog1 tx 4
set L6.dog1 ty 0
set L6.dog1 x 52.6512909
set L6.dog1 y 0.403439522
set L6.farmer1 state 0
set L6.farmer1 ty 2
set L6.farmer1 x 57.2492828
set L6.farmer1 y 1.99808967
set pig tx 7
set pig ty 6
set pig x 57.2358208
set pig y 5.10481071
set timer left 25.6396942
check 901 750 64d70632d97e39ed
set L5.dog1 moving 1
set L5.dog1 speed 1.74000001
set L5.dog1 x 41.6930313
set L5.dog1 y 3.18086028
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 ty 4
set L5.dog2 x 45.9757652
set L5.dog2 y 3.93595028
set L6.dog1 speed 2.38049984
set L6.dog1 tx 3
set L6.dog1 x 51.2912674
set L6.dog1 y 0.400047779
set L6.key1 on 0
set pig key 1
set pig tx 10
set pig x 60.2358894
set timer left 24.6396713
check 939 781 de1d6873479e379c
drop L6.key1
set L5.dog1 tx 3
set L5.dog1 ty 4
set L5.dog1 x 41.1437645
set L5.dog1 y 3.5916667
set L5.dog2 tx 7
set L5.dog2 x 45.013504
set L5.dog2 y 3.60417461
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 2
set L6.dog1 ty 1
set L6.dog1 x 50.9377213
set L6.dog1 y 1.16462135
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 ty 1
set L6.farmer1 x 56.9156723
set L6.farmer1 y 1.10845685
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
set timer left 24.0196571
set timer running 0
end 939

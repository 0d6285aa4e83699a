bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-4c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 108 ax 0 1 -1
input 108 ax 1 0 -1
input 200 kd 41
input 201 ku 41
input 202 ax 0 -1 -1
input 212 ax 0 0 -1
input 212 ax 1 -1 -1
input 224 ax 1 0 -1
input 262 kd 41
input 263 ku 41
input 264 ax 1 -1 -1
input 282 ax 0 1 -1
input 282 ax 1 0 -1
input 296 ax 0 0 -1
input 324 kd 41
input 325 ku 41
input 326 ax 0 -1 -1
input 380 ax 0 0 -1
input 387 ax 1 1 -1
input 416 ax 0 1 -1
input 416 ax 1 0 -1
input 526 kd 41
input 527 ku 41
input 528 ax 0 -1 -1
input 600 ax 0 0 -1
input 600 ax 1 1 -1
input 634 ax 0 1 -1
input 634 ax 1 0 -1
input 643 kd 41
input 644 ku 41
input 645 ax 0 -1 -1
input 655 ax 0 0 -1
input 655 ax 1 -1 -1
input 684 ax 0 1 -1
input 684 ax 1 0 -1
input 733 kd 41
input 734 ku 41
input 735 ax 0 -1 -1
input 744 ax 0 0 -1
input 744 ax 1 -1 -1
input 761 ax 1 0 -1
input 768 ax 1 -1 -1
input 785 ax 0 -1 -1
input 785 ax 1 0 -1
input 826 ax 0 0 -1
input 826 ax 1 1 -1
input 858 ax 1 0 -1
input 981 ax 1 1 -1
input 1012 ax 0 1 -1
input 1012 ax 1 0 -1
input 1126 ax 0 0 -1
input 1126 ax 1 -1 -1
input 1156 ax 0 1 -1
input 1156 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523259842eb9fa3a224fa5ca538d345ad08ebb3768b2eabde4627ee82878d08ca2079d9040659
steps 51 ed6667f32672218798024bdde52a82f38b6d5d6eb032bdf3f7cce0953f5f5ab0e452735dee4e8cb86f003bc4d2fb426fb68825f1927f841a96d6d3d46dc42cc4bdca28df1d30c52df746a37cb8dd1c627e6b80fb21f9254806a144445b62c8a270b1d4f8
steps 101 946282064b244bc5a5c0899d58fd8624d4fac5a120e1b11486de947d8c1d1d9b23bccd49ff95843578a31862f063c313584bd56c1b77a81cb93a577ed4aa3206132700de8f7edb0f4e56dbea66dd95418fdcd4e2b4ab4e8e0586bf2c314b09ec4c1e422b
steps 151 60f291365b4b4f54907bdbc67950283504141fb08b48cca5f6650c25aba23576d967ba8d8dfa4626412450985eb3bcaa56fd422fcebaac29dc251bb0ffb9ca5c9776978470a56dd86fba1d7e30587a1e0b2eed2f83f9a4bfd31c47f06955e8a5cef44b6a
steps 201 1ba5931b4ffa1d512ec659ac07e62c5571daf6d6d3a78e06b210c1094a8bc446ae0507b8cacb7a71617edf8eb0d21e622ac453be2adfe03187a9520cafa8d1c71a133c4af49b876558d6692b56074581ad325074f93b1bfd493c19f7a412624e115ceedf
steps 251 96e1ac81f1cd39c95622899a4772d17d3312d041f636bfeb5c1dda4f49c5457fa5c859aa418c90cfcf046ccec961ec2e33d448137366940fcd0f6e19025f867873283309019ed4300884f1fa65cda86e7713bd4bcbfe4192ef00d609795dac6ab3fb73c7
steps 301 c7c002175beff72ea95e8250fdce23a75d6d047cd5bc5fe8b95976ae2297e177f9751f63f1a41721da55145bb46cabc487a19383c77ebb4aa8511b96af7117dc0b3338cb59153315299f0af67cbbb6dd18fe242481444cf962183270358984b4e1822570
steps 351 72becbd7e3a12f53d24f85e1e37eea03de68d93c93fb1bcc633ff5899119b1e67a4593a364f12e0b2607a008de8595fdeba9d11288fe8e2c762ba7166cd19ecb78ec4db302f2f9605b30d337bb84f2bade52ca1a0e353db70078c4ad36630cdd1b17ef55
steps 401 7fb59fdd4bbe6ba068efc07204fda8803fa246444b75ab878f6e506c0ba1f02db85c41dd591c5a66d70cbcc57d07e58525b1c301121bb17ab27f493f36b2cebaab55fef6a4f43402036ce50ae44008de993d21e2a7f858b830e127eb9f4e4a28c2954700
steps 451 a347d93c7781ac5dcccd0119470e989266c2af7a3f07ab9d05214b21de7a7a33021e5c686c453baa7c82adf990ab31bb42dcd0af21ce25811a2e72c299d8a76b65369002b566e3b4f3eefc20ac34b81e9dfb209eb924da0fe5d162d19bc42672d7ab8256
steps 501 0e55e343bb69d4f124f70899b78949bc5de59fb06b1684dbcfdbf3f0d19f5d0fcf1bda1711ca77ad9c99c986e3c131c0905a94f59605ee5fa0535fc897d0aa165d2ea0af10f6c9b00a2fb7a1adc65bcc2c524b034a6a37cee701d2c06fe783943fd0e85f
steps 551 8d8351156277909fa1d134687a2e1e820b86b66ce33dddc79bf546d5d7c4070cc21c82da8884334f50535e3fc0711b381ac51d9fc52fdf7888c2366d6bdaa31d67af1815d49bff64fb8601a8d06f59fdbd8c89f34b006ac54537fb3e586a8686282c6341
steps 601 eb320fa2a2fb94597f5d0b81df96fe6ff1c154c6749ba1e35432ed1a70f790e04dc033118161fb695d52318098ba6bfae08ee812244a509643699cf0f902b0e825bbbbb79ffcdb0b5c3503400809f8c351ea475fdae4af27d3ea41f0d2c3f34be71b87f3
steps 651 701f45a9da9ecd4fd80943afbe5ffa0935bf1f168afbfff5bad79714c60e6c4a59e786db3b4590454e8fce19ae4e89e55de972880a79c120c3864dd5447f5c22e2b184cd572c06437af20369351586800f547eed1c1836ca07fd44a8a0c1e2181498b359
steps 701 29b02c1253a5f1de450d5814be3415f25f080c392e59a7f577448a680406ac4a3af0bb2bea8c602b1358ef378e7faa2a560974e04a8f9f74bb731cd9ae2c727505e9e3b52ae142db25b2425504eff856777b690e2c6b2f90a6ebac17246182594d20b63d
steps 751 8801f3b8790743181822fc7ce5152055aaf3ee5dbdcba97385b77047873fe5de1721f931082353f7e5de6978fb1d77ca686230527b50079e22811e319ff7d7c98b2b80a95684a8466cd11003d90289bf765b5451796f10f481777ad8d511df59bbbad34b
steps 801 1a5be082a2788bdc38414fe1123dadcded9b79cc76ddffc871c0cc689019bfdd02a317b36dc2e2c614e30b7689423e56b9f283dd19019e56d41a62d6e7cb2b1640dd7462b1b28b65c3c64f7e446e19ec4cd8ad4b3fe437a7ec15c1e7f3bafeadf8110c10
steps 851 a43c5ff093a8e6d61a3fc4dd782afe1d8fa490342565c451a7d8f0ebbf1ed3c94eae511985674cb04897bd11b7d3db84dbbe9a635d0e9e72d0e00b6000b7d19303a1deb8bdb60b9ba14028d6dd4f4be013df41282e6e2477263a7f7d6573c1b1385b8334
steps 901 f20a1f9e1122471d59e162f23a252c612d9b635f6a4ad4bb0a478259541ce1a1378211f5a11a55a81058980877bf001db998dcd50dfbd763f76ef8cc420db1b266d1b72fc46be0a3b8205f59f42dda2645e2ad698f29ac7b52e82dc53577f7ee06f2a6c1
steps 951 6b794b6fdf46c32c0c6263d1f8d7b3d95326378824bb4ef7c582eeb883b2c2f01d00afa7
check 61 50 6b0d9b71a3a60659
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
set L4.dog1 moving 1
set L4.dog1 on 1
set L4.dog1 smells 0
set L4.dog1 speed 2.06999993
set L4.dog1 tx 3
set L4.dog1 ty 4
set L4.dog1 x 37.1875839
set L4.dog1 y 3.5999999
set L4.dog2 dead 0
set L4.dog2 moving 1
set L4.dog2 on 1
set L4.dog2 smells 0
set L4.dog2 speed 2.06999993
set L4.dog2 tx 9
set L4.dog2 ty 6
set L4.dog2 x 43.1124153
set L4.dog2 y 5.19999981
set L4.dog3 dead 0
set L4.dog3 moving 0
set L4.dog3 on 1
set L4.dog3 smells 0
set L4.dog3 speed 0
set L4.dog3 tx 10
set L4.dog3 ty 4
set L4.dog3 x 43.8499985
set L4.dog3 y 3.5999999
set L4.farmer1 moving 1
set L4.farmer1 on 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 state 0
set L4.farmer1 tx 10
set L4.farmer1 ty 0
set L4.farmer1 x 42.1603775
set L4.farmer1 y 0.400000095
set L5.bush(10,4) exploded 0
set L5.bush(11,3) exploded 0
set L5.bush(11,8) exploded 0
set L5.bush(12,8) exploded 0
set L5.bush(3,5) exploded 0
set L5.bush(4,6) exploded 0
set L5.bush(5,0) exploded 0
set L5.bush(5,7) exploded 0
set L5.bush(6,0) exploded 0
set L5.bush(7,3) exploded 0
set L5.bush(8,4) exploded 0
set L5.bush(9,1) exploded 0
set L5.bush(9,5) exploded 0
set L5.dog1 dead 0
set L5.dog1 moving 0
set L5.dog1 on 0
set L5.dog1 smells 0
set L5.dog1 speed 2.03999996
set L5.dog1 tx 6
set L5.dog1 ty 6
set L5.dog1 x 52.4500008
set L5.dog1 y 5.19999981
set L5.dog2 dead 0
set L5.dog2 moving 0
set L5.dog2 on 0
set L5.dog2 smells 0
set L5.dog2 speed 2.1400001
set L5.dog2 tx 10
set L5.dog2 ty 5
set L5.dog2 x 56.1500015
set L5.dog2 y 4.39999962
set L5.dog3 dead 0
set L5.dog3 moving 0
set L5.dog3 on 0
set L5.dog3 smells 0
set L5.dog3 speed 2.03999996
set L5.dog3 tx 10
set L5.dog3 ty 2
set L5.dog3 x 55.25
set L5.dog3 y 1.99999988
set L5.dog4 dead 0
set L5.dog4 moving 0
set L5.dog4 on 0
set L5.dog4 smells 0
set L5.dog4 speed 2.1400001
set L5.dog4 tx 6
set L5.dog4 ty 4
set L5.dog4 x 51.8499985
set L5.dog4 y 3.5999999
set flow expired 0
set flow level 4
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
set pig x 33.5870972
set pig y 2.89887595
set timer left 31.6399918
set timer running 1
check 121 100 9a434481ad87d4f8
set L3.dog1 ty 5
set L3.dog1 x 26.195509
set L3.dog1 y 4.52135181
set L3.dog2 tx 7
set L3.dog2 ty 4
set L3.dog2 x 28.7089386
set L3.dog2 y 3.6009202
set L3.dog3 ty 4
set L3.dog3 x 25.850956
set L3.dog3 y 3.60254693
set L4.dog1 speed 2.44949961
set L4.dog1 tx 2
set L4.dog1 ty 3
set L4.dog1 x 35.5025787
set L4.dog1 y 2.67254305
set L4.dog2 tx 10
set L4.dog2 ty 7
set L4.dog2 x 44.70858
set L4.dog2 y 5.89404726
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 state 1
set L4.farmer1 tx 9
set L4.farmer1 x 41.4871445
set pig tx 1
set pig ty 6
set pig x 35.0687866
set pig y 5.0898819
set timer left 30.6399689
check 181 150 86173bfded2f422b
set L3.dog1 ty 4
set L3.dog1 x 25.9662895
set L3.dog1 y 3.9101162
set L3.dog2 x 28.3665314
set L3.dog2 y 3.60000038
set L3.dog3 tx 5
set L3.dog3 x 26.7077579
set L3.dog3 y 3.60004473
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 1
set L4.dog1 ty 2
set L4.dog1 x 34.2636375
set L4.dog1 y 2.00025511
set L4.dog2 ty 8
set L4.dog2 x 44.9571686
set L4.dog2 y 6.55247688
set L4.farmer1 moving 1
set L4.farmer1 speed 1.84237421
set L4.farmer1 state 0
set L4.farmer1 x 41.165596
set pig tx 4
set pig x 38.0679741
set pig y 5.09874392
set timer left 29.639946
check 241 200 a5de910949124b6a
set L3.dog1 x 25.6068859
set L3.dog1 y 3.60002398
set L3.dog2 tx 9
set L3.dog2 x 30.5065765
set L3.dog3 tx 4
set L3.dog3 ty 5
set L3.dog3 x 26.2655907
set L3.dog3 y 4.70817184
set L4.bomb1 exploded 0
set L4.bomb1 x 39.4500008
set L4.bomb1 y 5.19999981
set L4.dog1 moving 1
set L4.dog1 smells 1
set L4.dog1 speed 2.24249983
set L4.dog1 tx 2
set L4.dog1 ty 3
set L4.dog1 x 35.4738197
set L4.dog1 y 2.61760306
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 ty 6
set L4.dog2 x 44.4629364
set L4.dog2 y 5.23449421
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 state 1
set L4.farmer1 tx 8
set L4.farmer1 x 40.6563492
set pig cooldown 1
set pig ty 5
set pig x 38.3372993
set pig y 4.53694868
set timer left 28.6399231
check 301 250 4e2ad9bb91ffeedf
set L3.dog1 tx 6
set L3.dog1 x 27.6468906
set L3.dog1 y 3.60000134
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 10
set L3.dog2 ty 3
set L3.dog2 x 31.561861
set L3.dog2 y 2.83347845
set L3.dog3 tx 5
set L3.dog3 ty 6
set L3.dog3 x 27.2938023
set L3.dog3 y 5.19484615
set L4.bomb2 exploded 0
set L4.bomb2 x 38.1500015
set L4.bomb2 y 4.39999962
set L4.dog1 moving 0
set L4.dog1 smells 0
set L4.dog1 speed 0
set L4.dog1 ty 4
set L4.dog1 x 35.8313866
set L4.dog1 y 3.55044127
set L4.dog2 tx 8
set L4.dog2 x 42.4763336
set L4.dog2 y 5.2000165
set pig tx 5
set pig ty 4
set pig x 38.7412872
set pig y 3.6942544
set timer left 27.6399002
check 361 300 4a2a52cd524473c7
drop L4.bomb1
drop L4.bush(6,6)
set L3.dog1 tx 8
set L3.dog1 x 29.6868954
set L3.dog1 y 3.60000062
set L3.dog2 moving 1
set L3.dog2 speed 2.1400001
set L3.dog2 ty 4
set L3.dog2 x 31.9231377
set L3.dog2 y 3.79504919
set L3.dog3 tx 7
set L3.dog3 x 29.3337383
set L3.dog3 y 5.19999695
set L4.bomb3 exploded 0
set L4.bomb3 x 38.8499985
set L4.bomb3 y 3.5999999
set L4.dog1 moving 1
set L4.dog1 smells 1
set L4.dog1 speed 3.10500002
set L4.dog1 tx 4
set L4.dog1 x 37.8001442
set L4.dog1 y 3.59998488
set L4.dog2 moving 1
set L4.dog2 speed 2.06999993
set L4.dog2 tx 9
set L4.dog2 x 43.67696
set L4.dog2 y 5.19999981
set L4.farmer1 tx 9
set L4.farmer1 x 41.2326469
set pig hp 2
set pig tx 3
set pig x 37.0012474
set timer left 26.6398773
check 421 350 5b5494f6c0cd2570
drop L4.bomb2
drop L4.bush(4,7)
drop L4.dog1
set L3.dog1 x 29.6142693
set L3.dog1 y 3.61822033
set L3.dog2 x 31.8630295
set L3.dog2 y 3.63475084
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 8
set L3.dog3 x 30.4353409
set L3.dog3 y 5.19999981
set L4.dog2 tx 10
set L4.dog2 ty 4
set L4.dog2 x 43.9813232
set L4.dog2 y 3.95085001
set L4.farmer1 moving 1
set L4.farmer1 speed 1.88699925
set L4.farmer1 state 0
set L4.farmer1 x 41.8160858
set pig cooldown 0
set pig tx 2
set pig ty 6
set pig x 36.8079453
set pig y 5.09874392
set timer left 25.6398544
check 481 400 9773de53473bef55
drop L4.bomb3
drop L4.bush(6,4)
set L3.dog1 tx 6
set L3.dog1 x 27.5744705
set L3.dog1 y 3.60000563
set L3.dog2 tx 8
set L3.dog2 x 29.7235985
set L3.dog2 y 3.60000181
set L3.dog3 moving 1
set L3.dog3 speed 2.03999996
set L3.dog3 ty 4
set L3.dog3 x 29.6569386
set L3.dog3 y 3.62314725
set L4.dog2 ty 5
set L4.dog2 x 44.1850586
set L4.dog2 y 4.49346924
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 tx 10
set L4.farmer1 x 42.6366997
set pig tx 5
set pig x 39.8080139
set pig y 5.09891605
set timer left 24.6398315
check 541 450 46f2352474b34700
set L3.dog1 tx 4
set L3.dog1 x 25.7426414
set L3.dog1 y 3.29576302
set L3.dog2 tx 7
set L3.dog2 x 29.2527885
set L3.dog2 y 3.60000038
set L3.dog3 tx 6
set L3.dog3 x 27.61726
set L3.dog3 y 3.60000777
set L4.bomb4 exploded 0
set L4.bomb4 x 42.4500008
set L4.bomb4 y 5.19999981
set L4.dog2 speed 2.10449982
set L4.dog2 ty 8
set L4.dog2 x 44.9247208
set L4.dog2 y 6.46591806
set L4.farmer1 state 1
set pig cooldown 1
set pig tx 7
set pig x 41.4879913
set pig y 5.10079908
set timer left 23.6398087
check 601 500 1abaee33e4598256
set L3.dog1 ty 3
set L3.dog1 x 25.5075436
set L3.dog1 y 2.68677711
set L3.dog2 tx 10
set L3.dog2 x 31.3928337
set L3.dog3 x 27.4540596
set L3.dog3 y 3.60000014
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 9
set L4.dog2 x 44.0892944
set L4.dog2 y 6.79907417
set pig cooldown 0
set pig tx 4
set pig x 38.5689926
set pig y 5.15697861
set timer left 22.6397858
check 661 550 156e836a31a8e85f
drop L4.bomb4
set L3.dog1 ty 5
set L3.dog1 x 26.2238369
set L3.dog1 y 4.59689379
set L3.dog2 ty 3
set L3.dog2 x 31.4701748
set L3.dog2 y 2.58919239
set L3.dog3 tx 8
set L3.dog3 x 29.4940643
set L4.bomb5 exploded 0
set L4.bomb5 x 40.0499992
set L4.bomb5 y 6.79999971
set L4.bush(8,5) exploded 1
set L4.bush(8,8) exploded 1
set L4.dog2 moving 1
set L4.dog2 speed 2.06999993
set L4.dog2 tx 10
set L4.dog2 ty 7
set L4.dog2 x 44.6708679
set L4.dog2 y 5.78942251
set L4.farmer1 moving 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 state 0
set L4.farmer1 tx 8
set L4.farmer1 x 40.9230614
set L4.key1 on 1
set L4.key1 x 43.0499992
set L4.key1 y 6.79999971
set pig cooldown 1
set pig ty 8
set pig x 39.0301514
set pig y 6.40541601
set timer left 21.6397629
check 721 600 d042aff39d996341
drop L4.bush(8,5)
drop L4.bush(8,8)
set L3.dog1 ty 4
set L3.dog1 x 25.9373131
set L3.dog1 y 3.83284807
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 ty 1
set L3.dog2 x 30.9598961
set L3.dog2 y 1.22639561
set L3.dog3 ty 5
set L3.dog3 x 30.189806
set L3.dog3 y 4.50681305
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 9
set L4.dog2 ty 6
set L4.dog2 x 43.4594345
set L4.dog2 y 5.20007372
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 x 40.6782494
set pig cooldown 0
set pig tx 6
set pig ty 6
set pig x 40.4802322
set pig y 5.30195045
set timer left 20.63974
check 781 650 f33bf2d6fca987f3
drop L4.bomb5
set L3.dog1 x 25.6881618
set L3.dog1 y 3.60001326
set L3.dog2 moving 1
set L3.dog2 speed 2.1400001
set L3.dog2 ty 3
set L3.dog2 x 31.6211319
set L3.dog2 y 2.9896872
set L3.dog3 tx 7
set L3.dog3 ty 6
set L3.dog3 x 29.1422825
set L3.dog3 y 5.19992924
set L4.bomb6 exploded 0
set L4.bomb6 x 41.4500008
set L4.bomb6 y 5.19999981
set L4.bush(6,8) exploded 1
set L4.dog2 moving 1
set L4.dog2 smells 1
set L4.dog2 speed 3.10500002
set L4.dog2 tx 7
set L4.dog2 x 41.299736
set L4.dog2 y 5.20000029
set L4.farmer1 state 1
set pig cooldown 1
set pig ty 4
set pig x 40.133522
set pig y 3.89746189
set timer left 19.6397171
check 841 700 bb64842f50c9b359
drop L4.bush(6,8)
set L3.dog1 tx 6
set L3.dog1 x 27.7281666
set L3.dog1 y 3.60000181
set L3.dog2 tx 8
set L3.dog2 ty 4
set L3.dog2 x 30.3485641
set L3.dog2 y 3.59994507
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 5
set L3.dog3 x 27.4694786
set L3.dog3 y 5.19999933
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 6
set L4.dog2 ty 5
set L4.dog2 x 40.150322
set L4.dog2 y 4.40074587
set L4.dog4 dead 0
set L4.dog4 moving 0
set L4.dog4 on 1
set L4.dog4 smells 0
set L4.dog4 speed 0
set L4.dog4 tx 7
set L4.dog4 ty 0
set L4.dog4 x 39.6500015
set L4.dog4 y 0.400000095
set L4.farmer1 state 0
set pig cooldown 0
set pig tx 4
set pig ty 5
set pig x 38.3094482
set pig y 4.42918253
set timer left 18.6396942
check 901 750 4249a430febdb63d
drop L4.bomb6
drop L4.bush(7,5)
drop L4.bush(7,7)
set L3.dog1 tx 8
set L3.dog1 x 29.7681713
set L3.dog1 y 3.60000038
set L3.dog2 tx 9
set L3.dog2 x 30.4769669
set L3.dog2 y 3.59999752
set L3.dog3 moving 1
set L3.dog3 speed 2.03999996
set L3.dog3 tx 4
set L3.dog3 ty 5
set L3.dog3 x 26.2347622
set L3.dog3 y 4.59928179
set L4.bomb7 exploded 0
set L4.bomb7 x 41.1500015
set L4.bomb7 y 4.39999962
set L4.bomb8 exploded 0
set L4.bomb8 x 41.75
set L4.bomb8 y 5.99999952
set L4.dog2 moving 1
set L4.dog2 speed 3.10500002
set L4.dog2 ty 8
set L4.dog2 x 41.1063728
set L4.dog2 y 6.78568649
set L4.farmer1 moving 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 tx 9
set L4.farmer1 x 41.9329109
set pig ty 6
set pig x 38.6044083
set pig y 5.21569586
set timer left 17.6396713
check 961 800 10760f6f6498d34b
set L3.dog1 x 29.4973545
set L3.dog1 y 3.62433553
set L3.dog2 tx 10
set L3.dog2 ty 3
set L3.dog2 x 31.5787849
set L3.dog2 y 2.8776443
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 ty 3
set L3.dog3 x 25.552721
set L3.dog3 y 2.80725884
set L4.dog2 smells 0
set L4.dog2 speed 2.06999993
set L4.dog2 tx 7
set L4.dog2 x 41.8901634
set L4.dog2 y 6.40806961
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 tx 10
set L4.farmer1 x 42.6367455
set timer left 16.6396484
check 1021 850 83458197c9850c10
drop L4.bomb7
drop L4.bomb8
drop L4.bush(7,3)
drop L4.bush(9,5)
drop L4.dog2
set L3.dog1 tx 6
set L3.dog1 x 27.4577789
set L3.dog1 y 3.60001373
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 ty 1
set L3.dog2 x 30.9629211
set L3.dog2 y 1.23446226
set L3.dog3 moving 1
set L3.dog3 speed 2.03999996
set L3.dog3 tx 3
set L3.dog3 ty 4
set L3.dog3 x 25.0235806
set L3.dog3 y 3.5949657
set L4.bomb9 exploded 0
set L4.bomb9 x 43.1500015
set L4.bomb9 y 4.39999962
set L4.farmer1 moving 1
set L4.farmer1 speed 1.52999997
set pig tx 5
set pig ty 8
set pig x 39.6283226
set pig y 6.69111633
set timer left 15.6396255
check 1081 900 cbfb9468af6b8334
set L3.dog1 tx 4
set L3.dog1 ty 3
set L3.dog1 x 25.7014351
set L3.dog1 y 3.18268633
set L3.dog2 moving 1
set L3.dog2 speed 2.1400001
set L3.dog2 ty 3
set L3.dog2 x 31.594101
set L3.dog2 y 2.91760397
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 2
set L3.dog3 ty 5
set L3.dog3 x 24.1411018
set L3.dog3 y 4.37351084
set L4.farmer1 speed 1.75949991
set L4.farmer1 tx 8
set L4.farmer1 x 41.0974922
set L4.key1 on 0
set pig key 1
set pig tx 8
set pig x 42.6279106
set pig y 6.69661379
set timer left 14.6396027
check 1141 950 a809e86f5dbea6c1
drop L4.bomb9
drop L4.bush(9,4)
set L3.dog1 x 25.5226002
set L3.dog1 y 2.72693086
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 ty 5
set L3.dog2 x 32.1351089
set L3.dog2 y 4.36029959
set L3.dog3 moving 1
set L3.dog3 speed 2.03999996
set L3.dog3 tx 3
set L3.dog3 ty 4
set L3.dog3 x 24.5064602
set L3.dog3 y 3.6033783
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 x 40.6752052
set pig tx 10
set pig ty 7
set pig x 44.5738487
set pig y 5.96989012
set timer left 13.6395798
check 1163 968 e74c140e5a32e189
set L3.dog1 ty 4
set L3.dog1 x 25.794796
set L3.dog1 y 3.45277548
set L3.dog2 moving 1
set L3.dog2 speed 2.1400001
set L3.dog2 ty 4
set L3.dog2 x 31.8646049
set L3.dog2 y 3.63895273
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 x 24.8328457
set L3.dog3 y 3.60016918
set L4.farmer1 state 1
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 44.7410355
set pig y 5.29573584
set timer left 13.2795715
set timer running 0
end 1163

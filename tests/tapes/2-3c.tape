bristle-replay 1
game 0.1.0
content c7389d9190dd4801e19a05f8a5555ec076d6d001c4c61860e6f746b9661b93c3
level 2-3c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 83 ax 0 0 -1
input 83 ax 1 -1 -1
input 114 ax 0 1 -1
input 114 ax 1 0 -1
input 190 ax 0 0 -1
input 190 ax 1 -1 -1
input 223 ax 0 1 -1
input 223 ax 1 0 -1
input 264 ax 0 0 -1
input 264 ax 1 1 -1
input 294 ax 0 1 -1
input 294 ax 1 0 -1
input 334 ax 0 0 -1
input 334 ax 1 1 -1
input 380 kd 41
input 381 ku 41
input 382 ax 1 -1 -1
input 391 ax 0 -1 -1
input 391 ax 1 0 -1
input 425 ax 0 0 -1
input 442 kd 41
input 443 ku 41
input 444 ax 0 -1 -1
input 504 ax 0 0 -1
input 567 ax 0 1 -1
input 580 ax 0 0 -1
input 591 ax 0 1 -1
input 671 ax 0 0 -1
input 671 ax 1 1 -1
input 696 kd 41
input 697 ku 41
input 701 ax 0 -1 -1
input 701 ax 1 0 -1
input 734 ax 0 0 -1
input 734 ax 1 1 -1
input 751 ax 1 0 -1
input 775 kd 41
input 776 ku 41
input 777 ax 1 1 -1
input 793 ax 0 -1 -1
input 793 ax 1 0 -1
input 814 ax 0 0 -1
input 837 kd 41
input 838 ku 41
input 839 ax 0 1 -1
input 893 ax 0 0 -1
input 899 kd 41
input 900 ku 41
input 901 ax 1 -1 -1
input 931 ax 0 -1 -1
input 931 ax 1 0 -1
input 946 ax 0 0 -1
input 1024 ax 0 1 -1
input 1038 ax 0 0 -1
input 1038 ax 1 1 -1
input 1061 ax 1 -1 -1
input 1114 kd 41
input 1115 ku 41
input 1116 ax 1 1 -1
input 1144 ax 0 -1 -1
input 1144 ax 1 0 -1
input 1158 ax 0 0 -1
input 1239 ax 0 1 -1
input 1253 ax 0 0 -1
input 1253 ax 1 -1 -1
input 1316 ax 0 1 -1
input 1316 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232525a6e91261e6b3ead5d8ce84e42e7a0e861c552b446f597514385f61ae53c82d675f38f8
steps 51 6a0db737e19fff247066b6fe52d64aee3ee95664d88c530e13a67fbda349e5ce90723ea4edb4436de17ea00419aa7168317787482b56ce09c301074e166cc22f6cf0ed1426b26b87d5d6f71491747772e0b69b467c93b53a73896706a5d78068dd5066c4
steps 101 7abf228ec5f84b68987d8024736dd1aca638088f4e3d70af856c781ab292cc7bab3fa6fae914dea486f7c7cdd3de9ea8242801789f7cf6fa495b5854a800883c873913a6f6135e1aceaeb200893fc0d323d7664ce9a12910105fa3f5b5f9b7b37ad0804d
steps 151 ee2404b92e75c4cf7f12a748bac2ad13201e5bd8d7fd7eb2bc819acdd05c816cd3515a594e7789311c6ccc01b18d21e896651092cc12b60cfe6bad6541b7e58b6d5bfb35c82d96982dcb95ad7db4ad9a84ee2902708a838cf7d020b103bee42ad28aeba1
steps 201 238b3178473b1b3e28b22701eb0f9c2486b6655ff239f8b3e8b0cfd9655899efdb3d0a25698c596a35eda8a3fe4c1b335da5697d8882ce70e0265743b83192709280e9665b06d805fca3ccfd07974958e3b6458c361ba610febb5d2ef614166128dc9ab6
steps 251 53289f6fc3864fb7fb47b26c14f2070ad5770c52bea55dbeffa969510b3f50f3cb150fb8057529948f455296ee3c9d03297c9273934b388af502da708bcd20b4aef750191e6889f7bf3663d78f75dc6cab9d77fca4ed3662e3ed0116426e5607b1ed1d48
steps 301 7a0cfc13b98fdfbd30bccc7738f89f96f15f2fa0849c63a14310feccc4e93e5e5fb5116c9ba24af1d4abe38d1fafc8ddb937fdd82aabfc1bee03f066cb9bb2f4f726f7df5ae983f9b692fe05f52b2ffc0bc324186bc9b8357f44e5370ae9296feb04d6d0
steps 351 59934fd9956d036af6ceaf1efd2fd39059cdb82cfd1a2d71c88ba5f19211cbfdf2f59ed326825a8a0061f450f260136b415ac6f5c701f940d95835d4ce3dc705c07d6d083d107ebfffa420546ad2147e82b5638220a02ec392483013ecbb4e1b11425f5b
steps 401 8e235dfac16f9d0402dec5a34d46da32b2a16c37c7e0d75a907daafa404927a5c5613a99f5794d532f35155fc9c110db755eab11b1ccafc198a56c7645e0fa8c2bf54800b0dd0f0166a59456fd952f39467c72fd903a827c1199f271023dbf45e222590d
steps 451 29c804ef5fd33894bd7df54ce9b0f870b65fa0d381e83bb6fdd0974f93a34550720b34cc55b4106b77f8d47992ae003f0235eb139715cd9a09bb5c26b36b3ac14f21aaa16a8fde3bf996967aa4b113e7921a272741c988b4d2d2635ef7426ad0604d6f09
steps 501 fcbc28b9f087355ab2e71a4680184dddef67d4691087dc11bfd9b5ae752e7651eaf1185728a4432f18ee4f2c8f0ef37d017eb630a677d0062f5c8b14f3f62d7c56b73b3ad1b77ce5cf415553a5fbe9b9c5e166726964e28ffb32eaf9d5ee5ea3b146ac6a
steps 551 2aba3ce9ca52e690df5f0613eeb3bf8ea25dd5da793ff509fca576c62be02087e9ca3a99adcc21fc230a0d5f15792b4620c527f075d40adc6914934e062b963f0ca790a7e7353340ec318d1c074fda9ba246542bf93bec544f6560f58514b9c3ae091d9b
steps 601 64c8ce0bb08a18ee9f228cbd319bfb24b50ed88d1ae3853302a0d4d11a4568e0c1a0267aa1a73eb5e1420cde334922a327a0797da53832f04abc9d910b6cb8cae845209161b46720f36945e2d3394cf0cb77816af4211a28852886de4b54829b1972268d
steps 651 6068967a65ec2bde8f8fc231073794434889314342b46ec04813db1df544ba67c9b2cbca6119b3773e01cb729ab2f1b3222bdc1c725008125c98e5aad5fde3aa877ae3c234289851eac1a48b1e366b31f11ccf63b1bd0d4187c1f6fc5c2efbc4f2d0cf75
steps 701 14f3e21e82151509333181dd6058e67cc1f332758e5c61db7b3ddfdef4d12a56ff36cabc0a23ae9841a771ce3f5455c3f74265c7c5b17f1e1ecb7af76708162b9ffdc979c44743d98ecdf0a2a924c7255d7445e3b1b4d7bc0f1a71a3bfc362f9e418ab41
steps 751 5eacebfa52e58cfad45ce14bb498fdbea42f565570c70997f259fbe97994ea01303ef0ec7d2461162f5fe98138e90bbaecef833fb6e61888123617e176d13c852003f3d9b9f16df31676f50e25c213fb0feb247328cd9a12fd00e794b78144b9332750cb
steps 801 add5144853ecbf89e1bd6f74aa73f23eddd40b86e3254d0667ccc1485d27f12c48b06ed2f4ab503d8e4c96d73d469c92517267a2581f4e93b307a1b57aac9c7a8f27366d47e38ecb272ae572b1c98d6567bb00a17c8f602142afb2fb350b2ddab3cee52b
steps 851 c7a7ccaa3b8a070914bfa7c207d902d76cc12fed1b5d233d29a71a8406af9a6371e72ebaa024b5e0b2d7a2bf67b31cee73594134de34c582dfe51e2b46c960d531afb529442f00c2077c994f01a67f9cde0ba121292436e7b7543c58ac51233f6a03406e
steps 901 75f2e4c9844d4e6069c89ebbbf3b3781cef3cadac16f9dcac1676af4a5902c33a6b463c23b6d0c7d6a884a70d4f4781315713b7d647a5f883ab4b1e5c1fee799f605450ce9e4d79d2c312862510e55649c59543a6a62e86d3a78d3c91dbc6eca0e7a23bb
steps 951 374547fe2cc47b86c3fd5683f767e743b9f0ecdba5cdfbbc06d8b2f631b8103c78b73432255a17fb41b5f385524a0cd8aca1fa89973102ccc82466a75a7579e5095a32026f87da0d1a845c64671fcdca0ddcadd74420be107190b3e89f393e584ae60816
steps 1001 82004803a362ccf12df1be37c6415f25f2ef197bbbe42faf329403a379cbe731b7b3224ded31f0c1ac30e7c99b0df28502ffba8bd5f03081739a96f79299c515eb2114a320c50d78da3af27f4179c75792aa9edad44b49e5623671290d7540d6b8062214
steps 1051 66a9d4fcd0349ecafb6ccc1d3fa32a49be9f76adbb89702304a883fd083f5fd601ea4ffd32659207818667de08a5b9d6e3d82e8a1146fae6c8d5917fc82cad0225abe8d7e3c02f7ffd0f3ad99c338bc2927cc338a119e551e02b9286ec6edef937844d99
steps 1101 f660298e
check 61 50 eee5e29c1c5638f8
set L2.bush(10,2) exploded 0
set L2.bush(2,6) exploded 0
set L2.bush(4,0) exploded 0
set L2.bush(5,1) exploded 0
set L2.bush(6,3) exploded 0
set L2.bush(7,4) exploded 0
set L2.bush(8,1) exploded 0
set L2.bush(8,6) exploded 0
set L2.bush(9,1) exploded 0
set L2.bush(9,5) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 1
set L2.dog1 on 1
set L2.dog1 smells 0
set L2.dog1 speed 1.99000001
set L2.dog1 tx 6
set L2.dog1 ty 5
set L2.dog1 x 18.0736008
set L2.dog1 y 4.19625759
set L2.dog2 dead 0
set L2.dog2 moving 1
set L2.dog2 on 1
set L2.dog2 smells 0
set L2.dog2 speed 1.94000006
set L2.dog2 tx 6
set L2.dog2 ty 1
set L2.dog2 x 16.867979
set L2.dog2 y 0.981273651
set L2.farmer1 moving 1
set L2.farmer1 on 1
set L2.farmer1 speed 1.49000001
set L2.farmer1 state 0
set L2.farmer1 tx 10
set L2.farmer1 ty 0
set L2.farmer1 x 20.173193
set L2.farmer1 y 0.400000095
set L3.bush(10,8) exploded 0
set L3.bush(2,1) exploded 0
set L3.bush(3,1) exploded 0
set L3.bush(3,3) exploded 0
set L3.bush(3,6) exploded 0
set L3.bush(4,7) exploded 0
set L3.bush(5,5) exploded 0
set L3.bush(6,8) exploded 0
set L3.bush(7,2) exploded 0
set L3.bush(7,5) exploded 0
set L3.bush(8,6) exploded 0
set L3.bush(9,0) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 1
set L3.dog1 on 1
set L3.dog1 smells 0
set L3.dog1 speed 1.96000004
set L3.dog1 tx 4
set L3.dog1 ty 3
set L3.dog1 x 27.4702225
set L3.dog1 y 2.58726501
set L3.dog2 dead 0
set L3.dog2 moving 1
set L3.dog2 on 1
set L3.dog2 smells 0
set L3.dog2 speed 1.96000004
set L3.dog2 tx 7
set L3.dog2 ty 4
set L3.dog2 x 31.2228031
set L3.dog2 y 3.5999999
set L3.dog3 dead 0
set L3.dog3 moving 1
set L3.dog3 on 1
set L3.dog3 smells 0
set L3.dog3 speed 2.00999999
set L3.dog3 tx 8
set L3.dog3 ty 3
set L3.dog3 x 31.4758396
set L3.dog3 y 2.60224581
set L3.farmer1 moving 0
set L3.farmer1 on 1
set L3.farmer1 speed 0
set L3.farmer1 state 0
set L3.farmer1 tx 8
set L3.farmer1 ty 8
set L3.farmer1 x 33.0499992
set L3.farmer1 y 6.79999971
set L4.bush(10,1) exploded 0
set L4.bush(10,8) exploded 0
set L4.bush(12,0) exploded 0
set L4.bush(12,4) exploded 0
set L4.bush(12,7) exploded 0
set L4.bush(2,5) exploded 0
set L4.bush(3,0) exploded 0
set L4.bush(3,5) exploded 0
set L4.bush(5,1) exploded 0
set L4.bush(5,3) exploded 0
set L4.bush(6,0) exploded 0
set L4.bush(6,2) exploded 0
set L4.bush(6,4) exploded 0
set L4.bush(6,6) exploded 0
set L4.bush(6,8) exploded 0
set L4.bush(7,1) exploded 0
set L4.bush(8,5) exploded 0
set L4.bush(9,0) exploded 0
set L4.bush(9,4) exploded 0
set L4.bush(9,5) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 0
set L4.dog1 on 0
set L4.dog1 smells 0
set L4.dog1 speed 2.02999997
set L4.dog1 tx 4
set L4.dog1 ty 0
set L4.dog1 x 38.6500015
set L4.dog1 y 0.400000095
set L4.dog2 dead 0
set L4.dog2 moving 0
set L4.dog2 on 0
set L4.dog2 smells 0
set L4.dog2 speed 2.02999997
set L4.dog2 tx 10
set L4.dog2 ty 6
set L4.dog2 x 46.4500008
set L4.dog2 y 5.19999981
set L4.dog3 dead 0
set L4.dog3 moving 0
set L4.dog3 on 0
set L4.dog3 smells 0
set L4.dog3 speed 1.98000002
set L4.dog3 tx 12
set L4.dog3 ty 2
set L4.dog3 x 47.25
set L4.dog3 y 1.99999988
set L4.dog4 dead 0
set L4.dog4 moving 0
set L4.dog4 on 0
set L4.dog4 smells 0
set L4.dog4 speed 1.98000002
set L4.dog4 tx 4
set L4.dog4 ty 6
set L4.dog4 x 40.4500008
set L4.dog4 y 5.19999981
set L4.dog5 dead 0
set L4.dog5 moving 0
set L4.dog5 on 0
set L4.dog5 smells 0
set L4.dog5 speed 1.98000002
set L4.dog5 tx 8
set L4.dog5 ty 4
set L4.dog5 x 43.8499985
set L4.dog5 y 3.5999999
set L4.farmer1 moving 0
set L4.farmer1 on 0
set L4.farmer1 speed 1.52999997
set L4.farmer1 state -1
set L4.farmer1 tx 10
set L4.farmer1 ty 0
set L4.farmer1 x 44.6500015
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
set pig x 24.8099918
set pig y 3.5999999
set timer left 34.6399918
set timer running 1
check 121 100 bfe2cd48873e66c4
set L2.dog1 tx 7
set L2.dog1 ty 6
set L2.dog1 x 19.3915634
set L2.dog1 y 5.1979928
set L2.dog2 tx 5
set L2.dog2 ty 2
set L2.dog2 x 16.3958549
set L2.dog2 y 1.99978268
set L2.farmer1 tx 8
set L2.farmer1 x 18.6831722
set L3.dog1 smells 1
set L3.dog1 speed 2.94000006
set L3.dog1 tx 3
set L3.dog1 ty 4
set L3.dog1 x 26.4193439
set L3.dog1 y 3.59949613
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 6
set L3.dog2 x 29.8508091
set L3.dog3 tx 7
set L3.dog3 ty 4
set L3.dog3 x 30.8782368
set L3.dog3 y 3.59945679
set L3.farmer1 state 1
set pig tx 2
set pig ty 2
set pig x 25.7022457
set pig y 2.1393261
set timer left 33.6399689
check 181 150 bcd57b4130e5804d
set L2.dog1 tx 6
set L2.dog1 x 18.8343296
set L2.dog1 y 5.19975281
set L2.dog2 tx 3
set L2.dog2 x 14.4558525
set L2.dog2 y 1.99999964
set L2.farmer1 tx 7
set L2.farmer1 x 17.1931515
set L3.dog1 moving 0
set L3.dog1 smells 0
set L3.dog1 speed 0
set L3.dog1 tx 2
set L3.dog1 x 25.8901463
set L3.dog1 y 3.5999639
set L3.dog2 moving 1
set L3.dog2 speed 2.3846662
set L3.dog2 tx 8
set L3.dog2 x 31.5083141
set L3.dog3 moving 0
set L3.dog3 smells 1
set L3.dog3 speed 0
set L3.dog3 tx 5
set L3.dog3 x 28.8809834
set L3.dog3 y 3.60000038
set pig tx 5
set pig x 28.6943798
set pig y 2.09990597
set timer left 32.639946
check 241 200 1b264114fd83eba1
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 5
set L2.dog1 x 18.1606102
set L2.dog1 y 4.42602587
set L2.dog2 tx 2
set L2.dog2 ty 3
set L2.dog2 x 13.5095854
set L2.dog2 y 2.6911211
set L2.farmer1 tx 6
set L2.farmer1 ty 1
set L2.farmer1 x 16.9857616
set L2.farmer1 y 1.29503632
set L3.dog1 moving 1
set L3.dog1 speed 1.96000004
set L3.dog1 ty 2
set L3.dog1 x 24.9891548
set L3.dog1 y 2.02599907
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 10
set L3.dog2 x 33.8394051
set L3.dog3 moving 1
set L3.dog3 smells 0
set L3.dog3 speed 2.00999999
set L3.dog3 tx 6
set L3.dog3 x 29.7957497
set L3.dog3 y 3.48645711
set pig tx 7
set pig ty 0
set pig x 29.4245014
set pig y 0.526872635
set timer left 31.6399231
check 301 250 8f9c7029a9919ab6
set L2.dog1 tx 7
set L2.dog1 ty 6
set L2.dog1 x 19.4339733
set L2.dog1 y 5.19955063
set L2.dog2 tx 3
set L2.dog2 ty 4
set L2.dog2 x 14.8198185
set L2.dog2 y 3.5999856
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 ty 2
set L2.farmer1 x 17.247242
set L2.farmer1 y 1.99264348
set L3.dog1 tx 0
set L3.dog1 x 23.1786804
set L3.dog1 y 1.78115249
set L3.dog2 moving 1
set L3.dog2 speed 1.96000004
set L3.dog2 ty 5
set L3.dog2 x 34.178688
set L3.dog2 y 4.47748184
set L3.dog3 smells 1
set L3.dog3 speed 2.98149896
set L3.dog3 ty 1
set L3.dog3 x 29.018856
set L3.dog3 y 1.38361502
set pig tx 8
set pig ty 2
set pig x 31.4459515
set pig y 1.90385652
set timer left 30.6399002
check 361 300 9770e063556f1d48
set L2.dog1 moving 1
set L2.dog1 speed 1.99000001
set L2.dog1 tx 6
set L2.dog1 x 18.4787579
set L2.dog1 y 5.19998646
set L2.dog2 tx 4
set L2.dog2 ty 5
set L2.dog2 x 16.1740818
set L2.dog2 y 4.46473169
set L3.dog1 ty 0
set L3.dog1 x 22.77034
set L3.dog1 y 0.720260143
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 ty 7
set L3.dog2 x 34.7433319
set L3.dog2 y 5.98222303
set L3.dog3 smells 0
set L3.dog3 speed 2.00999999
set L3.dog3 ty 0
set L3.dog3 x 28.6873856
set L3.dog3 y 0.499694347
set L3.farmer1 state 0
set pig tx 10
set pig ty 3
set pig x 33.5505486
set pig y 3.19599104
set timer left 29.6398773
check 421 350 d62e7f2d6737d6d0
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 4
set L2.dog1 x 17.8527775
set L2.dog1 y 3.60738182
set L2.dog2 tx 5
set L2.dog2 ty 6
set L2.dog2 x 17.6106987
set L2.dog2 y 5.19976568
set L2.farmer1 moving 1
set L2.farmer1 speed 1.49000001
set L2.farmer1 ty 0
set L2.farmer1 x 16.7345257
set L2.farmer1 y 0.625412941
set L3.bomb1 exploded 0
set L3.bomb1 x 34.1500015
set L3.bomb1 y 4.39999962
set L3.dog1 tx 2
set L3.dog1 x 24.3060932
set L3.dog1 y 0.400094748
set L3.dog2 moving 1
set L3.dog2 smells 1
set L3.dog2 speed 2.44999957
set L3.dog2 ty 6
set L3.dog2 x 34.3781281
set L3.dog2 y 5.00834322
set L3.dog3 tx 8
set L3.dog3 x 30.5884457
set L3.dog3 y 0.400038719
set L3.farmer1 state 1
set pig cooldown 1
set pig tx 8
set pig ty 4
set pig x 32.2401314
set pig y 3.70160866
set timer left 28.6398544
check 481 400 a79a3c83cf745f5b
set L2.dog1 moving 1
set L2.dog1 speed 1.99000001
set L2.dog1 ty 6
set L2.dog1 x 18.3977871
set L2.dog1 y 5.06075811
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 tx 6
set L2.dog2 x 18.4254837
set L2.dog2 y 5.19999409
set L2.farmer1 tx 7
set L2.farmer1 x 17.9024391
set L2.farmer1 y 0.400025368
set L3.bomb2 exploded 0
set L3.bomb2 x 31.8500004
set L3.bomb2 y 3.5999999
set L3.dog1 tx 4
set L3.dog1 x 26.2660847
set L3.dog1 y 0.399999142
set L3.dog2 smells 0
set L3.dog2 speed 2.25400066
set L3.dog2 ty 4
set L3.dog2 x 33.6276474
set L3.dog2 y 3.62732744
set L3.dog3 ty 1
set L3.dog3 x 30.9433212
set L3.dog3 y 1.18337059
set pig tx 6
set pig x 30.2001534
set pig y 3.70073819
set timer left 27.6398315
check 541 450 cf53c0ec5902590d
drop L3.bomb1
set L2.dog1 tx 4
set L2.dog1 x 16.5694466
set L2.dog1 y 5.19989014
set L2.dog2 moving 1
set L2.dog2 speed 1.94000006
set L2.dog2 ty 5
set L2.dog2 x 18.0786629
set L2.dog2 y 4.21153688
set L2.farmer1 tx 9
set L2.farmer1 x 19.3924599
set L2.farmer1 y 0.400000095
set L3.dog1 x 26.5404835
set L3.dog1 y 0.400000095
set L3.dog2 speed 1.96000004
set L3.dog2 tx 8
set L3.dog2 x 31.6452446
set L3.dog2 y 3.60000753
set L3.dog3 tx 9
set L3.dog3 ty 2
set L3.dog3 x 32.4063187
set L3.dog3 y 1.99990869
set pig cooldown 0
set pig tx 5
set pig x 29.0602741
set pig y 3.69815493
set timer left 26.6398087
check 601 500 a0d593f374dc6f09
drop L3.bomb2
drop L3.bush(8,6)
drop L3.dog2
set L2.dog1 tx 5
set L2.dog1 x 17.2858582
set L2.dog1 y 5.20000029
set L2.dog2 tx 5
set L2.dog2 ty 4
set L2.dog2 x 16.5425091
set L2.dog2 y 3.60005951
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 tx 10
set L2.farmer1 x 20.6440773
set L3.dog1 tx 2
set L3.dog1 x 24.580492
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 10
set L3.dog3 ty 3
set L3.dog3 x 33.5402565
set L3.dog3 y 2.7770505
set pig tx 6
set pig x 30.2602634
set timer left 25.6397858
check 661 550 dc6804f852a4ac6a
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 6
set L2.dog1 ty 5
set L2.dog1 x 18.1551685
set L2.dog1 y 4.4142561
set L2.dog2 tx 3
set L2.dog2 x 14.6025095
set L2.dog2 y 3.60000086
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 0
set L3.dog1 x 22.6597004
set L3.dog3 smells 1
set L3.dog3 tx 9
set L3.dog3 ty 2
set L3.dog3 x 32.2990074
set L3.dog3 y 2.00179172
set L3.farmer1 moving 1
set L3.farmer1 speed 2.56700015
set L3.farmer1 ty 6
set L3.farmer1 x 32.5091972
set L3.farmer1 y 5.35786009
set pig tx 9
set pig x 33.2602768
set timer left 24.6397629
check 721 600 579860dd83241d9b
set L2.dog1 moving 1
set L2.dog1 speed 1.99000001
set L2.dog1 x 18.2810116
set L2.dog1 y 4.74962282
set L2.dog2 tx 2
set L2.dog2 ty 3
set L2.dog2 x 13.429656
set L2.dog2 y 2.47890544
set L2.farmer1 moving 1
set L2.farmer1 speed 1.49000001
set L2.farmer1 tx 9
set L2.farmer1 x 19.7202644
set L3.bomb3 exploded 0
set L3.bomb3 x 34.4500008
set L3.bomb3 y 5.19999981
set L3.dog1 moving 1
set L3.dog1 speed 1.96000004
set L3.dog1 ty 1
set L3.dog1 x 23.0780239
set L3.dog1 y 1.54091549
set L3.dog3 moving 1
set L3.dog3 smells 0
set L3.dog3 speed 2.00999999
set L3.dog3 x 31.9372139
set L3.dog3 y 2.00117373
set L3.farmer1 moving 0
set L3.farmer1 speed 0
set L3.farmer1 ty 4
set L3.farmer1 x 31.8602371
set L3.farmer1 y 3.62729549
set pig cooldown 1
set pig ty 6
set pig x 33.2469788
set pig y 5.10264444
set timer left 23.63974
check 781 650 fd393fb31e3f268d
set L2.dog1 tx 4
set L2.dog1 ty 6
set L2.dog1 x 16.9363689
set L2.dog1 y 5.19999409
set L2.dog2 tx 3
set L2.dog2 ty 2
set L2.dog2 x 14.688077
set L2.dog2 y 2.0000999
set L2.farmer1 tx 8
set L2.farmer1 x 18.2302437
set L3.bomb4 exploded 0
set L3.bomb4 x 32.75
set L3.bomb4 y 5.99999952
set L3.dog1 ty 4
set L3.dog1 x 23.7660656
set L3.dog1 y 3.37617803
set L3.dog3 tx 8
set L3.dog3 ty 4
set L3.dog3 x 31.7162895
set L3.dog3 y 3.2433877
set L3.farmer1 moving 1
set L3.farmer1 speed 2.56700015
set L3.farmer1 ty 5
set L3.farmer1 x 32.1126099
set L3.farmer1 y 4.30029106
set pig tx 8
set pig ty 7
set pig x 32.966198
set pig y 6.11387587
set timer left 22.6397171
check 841 700 cfafbd67d45fcf75
drop L3.bomb3
set L2.dog1 x 16.329792
set L2.dog1 y 4.86582661
set L2.dog2 tx 5
set L2.dog2 x 16.6280727
set L2.dog2 y 2.00000072
set L2.farmer1 tx 6
set L2.farmer1 x 16.7402229
set L3.bomb5 exploded 0
set L3.bomb5 x 32.0499992
set L3.bomb5 y 6.79999971
set L3.bush(10,8) exploded 1
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 1
set L3.dog1 x 24.8286476
set L3.dog1 y 3.59992337
set L3.dog3 ty 3
set L3.dog3 x 31.5892372
set L3.dog3 y 2.90463209
set L3.farmer1 ty 8
set L3.farmer1 x 33.0139465
set L3.farmer1 y 6.7038517
set L3.key1 on 1
set L3.key1 x 35.0499992
set L3.key1 y 6.79999971
set pig tx 7
set pig ty 8
set pig x 32.2768631
set pig y 6.6756711
set timer left 21.6396942
check 901 750 0269910f7afcab41
drop L3.bomb4
drop L3.bush(10,8)
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 4
set L2.dog1 x 15.8501835
set L2.dog1 y 3.60048842
set L2.dog2 tx 6
set L2.dog2 ty 0
set L2.dog2 x 16.7866535
set L2.dog2 y 0.764419079
set L2.farmer1 ty 2
set L2.farmer1 x 17.1418953
set L2.farmer1 y 1.71169424
set L3.bomb6 exploded 0
set L3.bomb6 x 35.0499992
set L3.bomb6 y 6.79999971
set L3.dog1 moving 1
set L3.dog1 speed 1.96000004
set L3.dog1 tx 0
set L3.dog1 x 23.7658424
set L3.dog1 y 3.31110263
set L3.dog3 ty 1
set L3.dog3 x 30.8834839
set L3.dog3 y 1.02261162
set L3.farmer1 moving 0
set L3.farmer1 speed 0
set L3.farmer1 state 2
set L3.farmer1 x 33.4438362
set L3.farmer1 y 6.79998732
set pig hp 2
set pig tx 10
set pig x 34.8526726
set pig y 6.70000362
set timer left 20.6396713
check 961 800 8f58a20544a050cb
drop L3.bomb5
set L2.dog1 moving 1
set L2.dog1 speed 1.99000001
set L2.dog1 tx 6
set L2.dog1 x 17.601408
set L2.dog1 y 3.60000205
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 x 16.6504211
set L2.dog2 y 0.401122332
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 x 17.246521
set L2.farmer1 y 1.99072337
set L3.bush(6,8) exploded 1
set L3.dog1 ty 1
set L3.dog1 x 23.0566044
set L3.dog1 y 1.48426962
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 7
set L3.dog3 ty 0
set L3.dog3 x 29.6528454
set L3.dog3 y 0.400057316
set L3.farmer1 x 33.4136353
set L3.farmer1 y 6.79998827
set pig cooldown 0
set pig tx 9
set pig ty 6
set pig x 33.6059418
set pig y 5.29551554
set timer left 19.6396484
check 1021 850 4c35888d6d38e52b
drop L3.bush(6,8)
set L2.dog1 tx 5
set L2.dog1 x 17.0839996
set L2.dog1 y 3.60000062
set L2.dog2 moving 1
set L2.dog2 speed 1.94000006
set L2.dog2 ty 2
set L2.dog2 x 17.1817436
set L2.dog2 y 1.8179785
set L2.farmer1 moving 1
set L2.farmer1 speed 1.49000001
set L2.farmer1 x 17.100029
set L2.farmer1 y 1.60008693
set L3.dog1 ty 0
set L3.dog1 x 22.7124977
set L3.dog1 y 0.566669464
set L3.dog3 moving 1
set L3.dog3 speed 2.00999999
set L3.dog3 tx 8
set L3.dog3 x 30.6638966
set L3.dog3 y 0.511372089
set timer left 18.6396255
check 1081 900 3f3137b3a37c406e
drop L3.bomb6
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 4
set L2.dog1 x 15.8501835
set L2.dog1 y 3.60000014
set L2.dog2 tx 4
set L2.dog2 x 15.5038805
set L2.dog2 y 1.99999797
set L2.farmer1 ty 0
set L2.farmer1 x 16.8587036
set L2.farmer1 y 0.400213718
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 ty 2
set L3.dog1 x 23.2458572
set L3.dog1 y 1.98895097
set L3.dog3 speed 2.31149983
set L3.dog3 tx 9
set L3.dog3 ty 2
set L3.dog3 x 31.7894306
set L3.dog3 y 1.98201847
set L3.key1 on 0
set pig key 1
set pig tx 10
set pig x 34.3680954
set pig y 5.40787458
set timer left 17.6396027
check 1141 950 564435daa9d223bb
set L2.dog1 moving 1
set L2.dog1 speed 1.99000001
set L2.dog1 tx 5
set L2.dog1 x 17.1636009
set L2.dog2 tx 2
set L2.dog2 x 13.5638685
set L2.dog2 y 1.99999988
set L2.farmer1 tx 8
set L2.farmer1 x 18.3487244
set L2.farmer1 y 0.400001049
set L3.bomb7 exploded 0
set L3.bomb7 x 33.8499985
set L3.bomb7 y 3.5999999
set L3.dog1 moving 1
set L3.dog1 speed 2.25399995
set L3.dog1 ty 0
set L3.dog1 x 22.7868214
set L3.dog1 y 0.764867306
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 10
set L3.dog3 x 33.2268753
set L3.dog3 y 1.99996054
set L3.farmer1 moving 1
set L3.farmer1 speed 2.95205021
set L3.farmer1 ty 5
set L3.farmer1 x 32.1804848
set L3.farmer1 y 4.481287
set pig cooldown 1
set pig x 34.1995468
set pig y 4.9584384
set timer left 16.6395798
check 1201 1000 04d1709666e00816
set L2.dog1 tx 6
set L2.dog1 x 17.9695587
set L2.dog1 y 3.93402958
set L2.dog2 ty 4
set L2.dog2 x 13.822629
set L2.dog2 y 3.52697301
set L2.farmer1 tx 9
set L2.farmer1 x 19.8387451
set L2.farmer1 y 0.400000095
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 1
set L3.dog1 x 23.6065178
set L3.dog1 y 0.401194572
set L3.dog3 moving 1
set L3.dog3 speed 2.31149983
set L3.dog3 tx 8
set L3.dog3 x 31.6550446
set L3.dog3 y 1.99999976
set L3.farmer1 ty 2
set L3.farmer1 x 31.1439476
set L3.farmer1 y 1.71719861
set pig cooldown 0
set pig tx 9
set pig x 33.5216675
set pig y 5.07079744
set timer left 15.6395569
check 1261 1050 06a02d8e3fa42214
drop L3.bomb7
set L2.dog1 tx 7
set L2.dog1 ty 6
set L2.dog1 x 19.0864983
set L2.dog1 y 5.1996994
set L2.dog2 tx 4
set L2.dog2 x 15.7122755
set L2.dog2 y 3.5999999
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 tx 10
set L2.farmer1 x 20.6433563
set L3.dog1 moving 1
set L3.dog1 speed 2.25399995
set L3.dog1 tx 3
set L3.dog1 x 25.6802063
set L3.dog1 y 0.399999857
set L3.dog3 ty 0
set L3.dog3 x 30.4228325
set L3.dog3 y 0.40810442
set L3.farmer1 tx 6
set L3.farmer1 ty 0
set L3.farmer1 x 29.0740643
set L3.farmer1 y 0.400271416
set pig tx 10
set pig ty 5
set pig x 34.0942039
set pig y 4.67754078
set timer left 14.639534
check 1321 1100 4200a4e045d14d99
set L2.dog1 x 19.2855015
set L2.dog1 y 5.19999599
set L2.dog2 ty 6
set L2.dog2 x 16.5631256
set L2.dog2 y 5.19228935
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 5
set L3.dog1 x 27.6186543
set L3.dog1 y 0.400000095
set L3.dog3 tx 7
set L3.dog3 x 29.2671356
set L3.dog3 y 0.400207758
set L3.farmer1 moving 0
set L3.farmer1 on 0
set L3.farmer1 speed 0
set L3.farmer1 tx 4
set L3.farmer1 x 26.6534214
set L3.farmer1 y 0.400000095
set pig ty 2
set pig x 33.3650551
set pig y 2.09327459
set timer left 13.6395111
check 1324 1102 9c30b7288c6e9779
set L2.dog1 x 19.1660995
set L2.dog2 x 16.6795235
set L2.dog2 y 5.19330072
set L3.dog3 speed 2.00999999
set L3.dog3 x 29.1284447
set L3.dog3 y 0.400161028
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 33.5450592
set timer left 13.5995102
set timer running 0
end 1324

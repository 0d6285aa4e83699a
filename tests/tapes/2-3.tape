bristle-replay 1
game 0.1.0
content b02a4c46681c2730ea858c8b0a68da5e7fdd5f6b8c3e136b20d279714ae2ce48
level 2-3
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 110 ax 0 0 -1
input 110 ax 1 1 -1
input 115 ax 1 -1 -1
input 120 ax 0 1 -1
input 120 ax 1 0 -1
input 134 kd 41
input 135 ku 41
input 136 ax 0 -1 -1
input 145 ax 0 0 -1
input 145 ax 1 1 -1
input 175 ax 0 1 -1
input 175 ax 1 0 -1
input 218 ax 0 -1 -1
input 222 ax 0 0 -1
input 289 ax 1 -1 -1
input 319 ax 0 1 -1
input 319 ax 1 0 -1
input 408 kd 41
input 409 ku 41
input 410 ax 0 -1 -1
input 421 ax 0 0 -1
input 421 ax 1 1 -1
input 433 ax 1 0 -1
input 533 ax 1 -1 -1
input 545 ax 0 1 -1
input 545 ax 1 0 -1
input 578 ax 0 0 -1
input 578 ax 1 1 -1
input 620 kd 41
input 621 ku 41
input 622 ax 1 -1 -1
input 630 ax 0 -1 -1
input 630 ax 1 0 -1
input 665 ax 0 0 -1
input 665 ax 1 1 -1
input 682 kd 41
input 682 ax 1 0 -1
input 683 ku 41
input 684 ax 1 -1 -1
input 701 ax 0 -1 -1
input 701 ax 1 0 -1
input 708 ax 0 1 -1
input 730 ax 0 0 -1
input 745 kd 41
input 746 ku 41
input 747 ax 0 1 -1
input 767 ax 0 0 -1
input 767 ax 1 -1 -1
input 800 ax 0 -1 -1
input 800 ax 1 0 -1
input 807 kd 41
input 807 ax 0 1 -1
input 808 ku 41
input 809 ax 0 -1 -1
input 840 ax 0 0 -1
input 840 ax 1 1 -1
input 852 ax 1 0 -1
input 869 kd 41
input 870 ku 41
input 871 ax 1 1 -1
input 889 ax 0 -1 -1
input 889 ax 1 0 -1
input 908 ax 0 0 -1
input 931 kd 41
input 932 ku 41
input 933 ax 0 1 -1
input 966 ax 0 0 -1
input 966 ax 1 1 -1
input 983 ax 0 1 -1
input 983 ax 1 0 -1
input 1003 ax 0 0 -1
input 1003 ax 1 1 -1
input 1055 ax 0 1 -1
input 1055 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523259498b772983fd2d1903d10cb3998c6f34bda6de272bd518915ebc35ae5ac703252d888d2
steps 51 0541d5ba3f5ab34665a6cb6490e46f270730627891b86f5cb6561ebb84683f8c9381cb5431c7c99e863343c2ce1c385ef93162d253680bfa244d9ed310e405f14c5bd2bdbe3b42c41233322c69e268bcf55000f1f5b5e6d196b5e02a752a08c8d6a9fe87
steps 101 e3cede7b77c5c901a0a362cfc6e00aa24b3a8316775b58ee9a30eafffbc2bab14f11e59ad8a9bc83b7794a0f01949f9cac476fc27189a7b45322f27d99446863c03c108a737227df75c505b023ad81e93bfcbd6d398bc82515774f9ceba088358aca016c
steps 151 885a8a334f558f38c82be7997454cd5651c9fea0ab1e46cf115d3e1d4e2aa7431f0d1a117c0bfee6459b545ed4aeb2ab580d45b57ed6580df933535ccd9be5b1708a34655859c4cabcf5096319a2057599dcf2084b263570a3389e28acdef4de0eeefa84
steps 201 bf6fe0fa6ea3067903703a6079569e04949145bbeeadd1550adcf1f06780a14d5e4d294b9c73a61d339d4c0a2218ba98e76388bd9657f2711238af1376f093c9bc118fa139dcd4d02aeb352e01e2797fbae8e87fd258ddc7cb02d8496437be006bea1381
steps 251 219e2c0b71f99064b7e507d83d4379362b40195aed90c6245ad12282b16c6a4db38e0656ecca0f47d0c8486cfe210738c77abc2f81699250bcf3260faadfeb34e4536382e2ed6b65fe0c6f23952bb4ca5926b97cd9c7284b1c1b163faf05924b1f8b5c9c
steps 301 a0f79df13b13fdd329952b709190cb024cf69c3dccc4142753353ed3c3ae71988f34910b085f5b976a772e0cde85841c63e5aebf73952385b3fb64c4c5b2d5ec5035369692e3ceb1a3dcbee8087700d282db90970cd45da5fbd554d9b86cf44cde4ea16b
steps 351 c356424f8e01cdadcc3bd16095d9419dd126e27bd7397201a286eab9a30015f4e86a1f000f9e8f114be9c389f25ba955d2539fe85f442abd5263d4fd24d17d558ddb77772cc4b0498aa1f08c3299268d8e05dce4d05c8791b89566749806024f100af647
steps 401 799c1d7e8382a8ee9222c7819f83fd9007cbe381f5c3c363b4440b95a02308a2269a1e82ccd7b659fd164a1e084abf5956f88ffae7d51bec7df5b04f9b0a4ec8e23072b0e2b7c234a34c20bf13cb135ad6b238931ad4e309e20ebda3e00af738bdeb459b
steps 451 dbabc25f1f87f3bbd3fbe78023f878a27e40b3f88dac77f2dce1a6303bb67890f85fd4d653a294bcfcbc1654329f55c6df2c32a1d68491a68b3383e7747e868ffc92b86f7cb52344a186d76502a9c8890091fbe6fefcbd9c151233edb6765feac200e009
steps 501 842895bdecdecf8f6e395b76c39188c5cc82ad08807c14bffe4c03a350068b88fa4128a0e1e54e7f1505a8dedc9e63a724fa1cf0a334d86fd65d0ba72fd0e962930dc6a6abfb10836486b9de6715e8b5a4c36499049b460a3f7fc9102ec82ec80f95cd24
steps 551 dd624adf9c1995a99757386a38c19529b1ce4390a030c1763b023442e1ca2ce7cb4727b6cce3f8e9fb6288189637acc053b67ef223c8795e10532e91c1c5f1efcae98d73adbf0d6413a5f5617c2936ef1720a8c68226ec82d8d0c2e442e03601ae18b14a
steps 601 58d07d363b29bdf1ff26b658b867634b5362e5a9b6d16d5e0935b25febfa80d45b804fb44f3ddbed07fe94007343a90ffcbb90e58e72fa81a8564d0847e20a9f1cfbaa556eb794a4284d753cdf73873edcf55022d45f8ea48f3736be4f5868080ca616af
steps 651 c2e48b499b7ee471107e36daf994998db79b7becb3bc86703a10592a509f4bdd214c6f5970aa45893b1119d4e6a721cf248e7cadc2f147591a5857ec50e8e2e1ed73f0a71bfa7c147ff28a5f414f993f4b3ab25d4bd8ae54ad71f61a68622391d6e11229
steps 701 70991a7b733d4ff9d8f567082f1e4bf1d37d02016f24cf79925c5200fc0ae7cba93514636623fbe106b5237e3262357a5ea5427f9177ce464c32d94169a2d5341ebdee490578ee61f471881c1cbcc8712e0f1dca36d4dfd99840574f636fa0eef639cf08
steps 751 d5d339eb49b16bf6572ab9b144e302a3f55eae9b0a67efe85d9f04875d6e8fe5237c756af95e349f35353363d624677a7b22a53293445ab60fd13ecca8e72f906f6d730ecf710c3c403ea64728b84a761e2a9fdf525e77ab7a6fc1d5f902ca7d931cae38
steps 801 279a9dc6feba9de27282d2bf66b734b070d7f7a72f75f2363518160ab9bfc7b007e9bd1d171d1f57ec34cb12686d1c06c3217e96fc238daa609f0ea9801ac446f6bdfc8f5e592f6fb66c7ce3004aab53d8eb2d4b9eddfeda18a22e53d4db2563febd8b6d
steps 851 7e84f36db0761065fa61b83ffced43180992ac0a2a861564abcd9a00443afe80f50d5e87ab73e0026445d5673c7f84e78f67bc51ef3cae814454f546e063436f5917af07
check 61 50 c05545c46cbb88d2
set L2.bush(10,0) exploded 0
set L2.bush(10,6) exploded 0
set L2.bush(2,2) exploded 0
set L2.bush(2,6) exploded 0
set L2.bush(4,4) exploded 0
set L2.bush(5,3) exploded 0
set L2.bush(6,0) exploded 0
set L2.bush(7,5) exploded 0
set L2.bush(8,2) exploded 0
set L2.bush(9,3) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 1
set L2.dog1 on 1
set L2.dog1 smells 0
set L2.dog1 speed 1.95000005
set L2.dog1 tx 8
set L2.dog1 ty 5
set L2.dog1 x 20.0690994
set L2.dog1 y 4.18426847
set L2.dog2 dead 0
set L2.dog2 moving 1
set L2.dog2 on 1
set L2.dog2 smells 0
set L2.dog2 speed 1.89999998
set L2.dog2 tx 4
set L2.dog2 ty 1
set L2.dog2 x 14.8634853
set L2.dog2 y 0.969288349
set L2.farmer1 moving 1
set L2.farmer1 on 1
set L2.farmer1 speed 1.5
set L2.farmer1 state 0
set L2.farmer1 tx 6
set L2.farmer1 ty 3
set L2.farmer1 x 17.4185486
set L2.farmer1 y 2.44944
set L3.bush(10,0) exploded 0
set L3.bush(10,8) exploded 0
set L3.bush(2,4) exploded 0
set L3.bush(2,8) exploded 0
set L3.bush(3,3) exploded 0
set L3.bush(4,0) exploded 0
set L3.bush(4,6) exploded 0
set L3.bush(5,5) exploded 0
set L3.bush(6,2) exploded 0
set L3.bush(7,7) exploded 0
set L3.bush(8,8) exploded 0
set L3.bush(9,3) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 1
set L3.dog1 on 1
set L3.dog1 smells 0
set L3.dog1 speed 1.85000002
set L3.dog1 tx 8
set L3.dog1 ty 1
set L3.dog1 x 31.0421371
set L3.dog1 y 1.44569421
set L3.dog2 dead 0
set L3.dog2 moving 1
set L3.dog2 on 1
set L3.dog2 smells 0
set L3.dog2 speed 2
set L3.dog2 tx 5
set L3.dog2 ty 8
set L3.dog2 x 29.6900158
set L3.dog2 y 6.79999971
set L3.dog3 dead 0
set L3.dog3 moving 1
set L3.dog3 on 1
set L3.dog3 smells 0
set L3.dog3 speed 1.85000002
set L3.dog3 tx 7
set L3.dog3 ty 4
set L3.dog3 x 30.4420109
set L3.dog3 y 3.5999999
set L3.farmer1 moving 0
set L3.farmer1 on 1
set L3.farmer1 speed 0
set L3.farmer1 state 0
set L3.farmer1 tx 8
set L3.farmer1 ty 6
set L3.farmer1 x 32.4500008
set L3.farmer1 y 5.19999981
set L4.bush(10,2) exploded 0
set L4.bush(11,1) exploded 0
set L4.bush(12,6) exploded 0
set L4.bush(12,8) exploded 0
set L4.bush(2,2) exploded 0
set L4.bush(2,8) exploded 0
set L4.bush(3,5) exploded 0
set L4.bush(4,4) exploded 0
set L4.bush(5,1) exploded 0
set L4.bush(6,0) exploded 0
set L4.bush(6,8) exploded 0
set L4.bush(7,3) exploded 0
set L4.bush(8,4) exploded 0
set L4.bush(9,7) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 0
set L4.dog1 on 0
set L4.dog1 smells 0
set L4.dog1 speed 2.04999995
set L4.dog1 tx 10
set L4.dog1 ty 4
set L4.dog1 x 45.8499985
set L4.dog1 y 3.5999999
set L4.dog2 dead 0
set L4.dog2 moving 0
set L4.dog2 on 0
set L4.dog2 smells 0
set L4.dog2 speed 2
set L4.dog2 tx 4
set L4.dog2 ty 2
set L4.dog2 x 39.25
set L4.dog2 y 1.99999988
set L4.dog3 dead 0
set L4.dog3 moving 0
set L4.dog3 on 0
set L4.dog3 smells 0
set L4.dog3 speed 2.04999995
set L4.dog3 tx 6
set L4.dog3 ty 6
set L4.dog3 x 42.4500008
set L4.dog3 y 5.19999981
set L4.farmer1 moving 0
set L4.farmer1 on 0
set L4.farmer1 speed 1.5
set L4.farmer1 state -1
set L4.farmer1 tx 10
set L4.farmer1 ty 8
set L4.farmer1 x 47.0499992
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
set pig tx 0
set pig ty 1
set pig x 22.9129333
set pig y 1.10112369
set timer left 68.6400604
set timer running 1
check 121 100 dfa813d4e6bbfe87
set L2.dog1 tx 7
set L2.dog1 ty 6
set L2.dog1 x 19.5422382
set L2.dog1 y 5.19722128
set L2.dog2 tx 5
set L2.dog2 ty 2
set L2.dog2 x 16.0725975
set L2.dog2 y 1.99396467
set L2.farmer1 ty 4
set L2.farmer1 x 18.139782
set L2.farmer1 y 3.58104205
set L3.dog1 tx 9
set L3.dog1 ty 0
set L3.dog1 x 31.3923645
set L3.dog1 y 0.401645184
set L3.dog2 tx 7
set L3.dog2 x 31.6900616
set L3.dog3 tx 8
set L3.dog3 x 32.2920303
set pig tx 2
set pig ty 0
set pig x 24.613781
set pig y 0.505367219
set timer left 67.6402283
check 181 150 234d79f1165e016c
set L2.dog1 tx 5
set L2.dog1 x 17.5922947
set L2.dog1 y 5.20000029
set L2.dog2 tx 6
set L2.dog2 ty 3
set L2.dog2 x 17.507906
set L2.dog2 y 2.70021415
set L2.farmer1 tx 8
set L2.farmer1 x 19.6395531
set L2.farmer1 y 3.59988523
set L3.bomb1 exploded 0
set L3.bomb1 x 25.6499996
set L3.bomb1 y 0.400000095
set L3.dog1 x 31.3183517
set L3.dog1 y 0.40015769
set L3.dog2 tx 6
set L3.dog2 x 31.4900551
set L3.dog3 tx 10
set L3.dog3 x 33.9511414
set L3.dog3 y 3.87669325
set pig cooldown 1
set pig ty 2
set pig x 25.6804428
set pig y 1.90986121
set timer left 66.6403961
check 241 200 3255f489d185fa84
set L2.dog1 tx 6
set L2.dog1 x 18.5282841
set L2.dog2 tx 7
set L2.dog2 ty 4
set L2.dog2 x 18.7954884
set L2.dog2 y 3.59935713
set L2.farmer1 tx 9
set L2.farmer1 x 21.1395874
set L2.farmer1 y 3.5999999
set L3.dog1 tx 8
set L3.dog1 ty 1
set L3.dog1 x 31.0660191
set L3.dog1 y 1.50937986
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 5
set L3.dog2 x 30.0500221
set L3.dog3 ty 5
set L3.dog3 x 34.2912102
set L3.dog3 y 4.77657557
set pig cooldown 0
set pig tx 4
set pig x 27.3604279
set timer left 65.640564
check 301 250 50875f21d3801381
drop L3.bomb1
drop L3.bush(4,0)
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 8
set L2.dog1 x 20.4392624
set L2.dog2 tx 8
set L2.dog2 ty 5
set L2.dog2 x 20.1524296
set L2.dog2 y 4.40890265
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 tx 10
set L2.farmer1 x 21.8296032
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 ty 3
set L3.dog1 x 31.5467033
set L3.dog1 y 2.79121161
set L3.dog2 moving 1
set L3.dog2 speed 2
set L3.dog2 tx 6
set L3.dog2 x 31.2500496
set L3.dog3 tx 9
set L3.dog3 ty 4
set L3.dog3 x 33.2338371
set L3.dog3 y 3.61263061
set pig ty 1
set pig x 27.1497612
set pig y 1.34806359
set timer left 64.6407318
check 361 300 f2b4444534725c9c
set L2.dog1 moving 1
set L2.dog1 speed 1.95000005
set L2.dog1 ty 5
set L2.dog1 x 20.0513535
set L2.dog1 y 4.13761759
set L2.dog2 tx 7
set L2.dog2 ty 6
set L2.dog2 x 19.382803
set L2.dog2 y 5.19992971
set L2.farmer1 moving 1
set L2.farmer1 speed 1.5
set L3.dog1 moving 1
set L3.dog1 speed 1.85000002
set L3.dog1 tx 9
set L3.dog1 ty 4
set L3.dog1 x 32.5854759
set L3.dog1 y 3.59684777
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 7
set L3.dog2 x 32.010067
set L3.dog3 tx 8
set L3.dog3 x 31.384058
set L3.dog3 y 3.60000348
set pig tx 6
set pig ty 0
set pig x 28.9335804
set pig y 0.502244592
set timer left 63.640831
check 421 350 b74ceabc77d2a16b
set L2.dog1 tx 9
set L2.dog1 ty 4
set L2.dog1 x 21.2635021
set L2.dog1 y 3.60023832
set L2.dog2 tx 5
set L2.dog2 x 17.4827976
set L2.dog2 y 5.19999981
set L2.farmer1 tx 8
set L2.farmer1 x 20.3295689
set L3.bomb2 exploded 0
set L3.bomb2 x 31.6499996
set L3.bomb2 y 0.400000095
set L3.dog1 tx 10
set L3.dog1 ty 5
set L3.dog1 x 34.0552788
set L3.dog1 y 4.15280151
set L3.dog2 moving 1
set L3.dog2 speed 2
set L3.dog2 tx 5
set L3.dog2 x 30.2500267
set L3.dog3 tx 6
set L3.dog3 x 30.200037
set L3.dog3 y 3.5999999
set pig cooldown 1
set pig tx 8
set pig x 30.8535633
set timer left 62.6408081
check 481 400 f7105a7efc5af647
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 10
set L2.dog1 ty 5
set L2.dog1 x 22.1373272
set L2.dog1 y 4.36638021
set L2.dog2 x 17.3307972
set L2.dog2 y 5.20000029
set L2.farmer1 tx 7
set L2.farmer1 x 18.8295345
set L3.dog1 ty 6
set L3.dog1 x 34.3428459
set L3.dog1 y 4.9143095
set L3.dog2 tx 3
set L3.dog2 x 28.2499809
set L3.dog3 tx 8
set L3.dog3 x 32.0500679
set pig cooldown 0
set pig ty 1
set pig x 31.06423
set pig y 1.06404221
set timer left 61.6407852
check 541 450 9a08f05dda5d459b
drop L3.bomb2
set L2.dog1 moving 1
set L2.dog1 speed 1.95000005
set L2.dog1 tx 9
set L2.dog1 ty 4
set L2.dog1 x 21.2399101
set L2.dog1 y 3.6138587
set L2.dog2 tx 7
set L2.dog2 x 19.2308025
set L2.farmer1 tx 6
set L2.farmer1 ty 3
set L2.farmer1 x 17.6692181
set L2.farmer1 y 3.09851694
set L3.bush(10,0) exploded 1
set L3.dog1 tx 8
set L3.dog1 x 32.892849
set L3.dog1 y 5.19986868
set L3.dog2 tx 4
set L3.dog2 x 28.6499901
set L3.dog3 tx 10
set L3.dog3 x 33.8537865
set L3.dog3 y 3.66858864
set L3.key1 on 1
set L3.key1 x 32.6500015
set L3.key1 y 0.400000095
set pig ty 0
set pig x 30.9167633
set pig y 0.670783877
set timer left 60.6407623
check 601 500 f47139a2cfc6e009
drop L3.bush(10,0)
set L2.dog1 x 20.6941643
set L2.dog1 y 3.60000491
set L2.dog2 tx 8
set L2.dog2 ty 5
set L2.dog2 x 20.2088833
set L2.dog2 y 4.5587163
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 ty 2
set L2.farmer1 x 17.2520542
set L2.farmer1 y 2.00546789
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 7
set L3.dog1 x 31.4517403
set L3.dog1 y 5.19999981
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 ty 7
set L3.dog2 x 28.7564602
set L3.dog2 y 6.01722813
set L3.dog3 speed 2.12750006
set L3.dog3 ty 6
set L3.dog3 x 34.3042488
set L3.dog3 y 4.81132078
set L3.key1 on 0
set pig key 1
set pig tx 10
set pig ty 1
set pig x 32.9338341
set pig y 1.56824648
set timer left 59.6407394
check 661 550 dd1051b11835cd24
set L2.dog1 tx 8
set L2.dog1 ty 5
set L2.dog1 x 20.2505608
set L2.dog1 y 4.66679716
set L2.dog2 tx 7
set L2.dog2 ty 4
set L2.dog2 x 18.9510307
set L2.dog2 y 3.6033349
set L3.bomb3 exploded 0
set L3.bomb3 x 33.5499992
set L3.bomb3 y 2.79999971
set L3.dog1 moving 1
set L3.dog1 speed 2.12750006
set L3.dog1 tx 6
set L3.dog1 ty 5
set L3.dog1 x 30.1703491
set L3.dog1 y 4.45038319
set L3.dog2 tx 3
set L3.dog2 ty 8
set L3.dog2 x 28.0812016
set L3.dog2 y 6.79976511
set L3.dog3 tx 9
set L3.dog3 ty 4
set L3.dog3 x 33.005127
set L3.dog3 y 3.60248351
set pig cooldown 1
set pig tx 8
set pig ty 2
set pig x 31.5905094
set pig y 2.1000936
set timer left 58.6407166
check 721 600 187107481d67b14a
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 9
set L2.dog1 ty 6
set L2.dog1 x 21.4165936
set L2.dog1 y 5.19927835
set L2.dog2 tx 6
set L2.dog2 ty 3
set L2.dog2 x 17.562479
set L2.dog2 y 2.82961798
set L2.farmer1 moving 1
set L2.farmer1 speed 1.5
set L2.farmer1 ty 3
set L2.farmer1 x 17.6102009
set L2.farmer1 y 2.96052742
set L3.bomb4 exploded 0
set L3.bomb4 x 31.5499992
set L3.bomb4 y 2.79999971
set L3.dog1 ty 4
set L3.dog1 x 29.9829731
set L3.dog1 y 3.61239123
set L3.dog2 moving 1
set L3.dog2 speed 2.29999995
set L3.dog2 tx 4
set L3.dog2 x 29.5071869
set L3.dog2 y 6.79999924
set L3.dog3 tx 7
set L3.dog3 x 30.5649109
set L3.dog3 y 3.60000086
set L3.farmer1 moving 1
set L3.farmer1 speed 2.93250012
set L3.farmer1 state 1
set L3.farmer1 ty 4
set L3.farmer1 x 31.7054081
set L3.farmer1 y 3.21442223
set pig x 31.7105083
set timer left 57.6406937
check 781 650 643ac8d3492316af
drop L3.bomb3
drop L3.bush(9,3)
set L2.dog1 moving 1
set L2.dog1 speed 1.95000005
set L2.dog1 tx 8
set L2.dog1 x 20.3763294
set L2.dog1 y 4.94767475
set L2.dog2 tx 5
set L2.dog2 ty 2
set L2.dog2 x 16.2284584
set L2.dog2 y 2.00018454
set L2.farmer1 tx 7
set L2.farmer1 ty 4
set L2.farmer1 x 18.6817474
set L2.farmer1 y 3.59641171
set L3.bomb5 exploded 0
set L3.bomb5 x 32.25
set L3.bomb5 y 1.99999988
set L3.dog1 tx 8
set L3.dog1 x 32.1103554
set L3.dog1 y 3.60000587
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 6
set L3.dog2 x 31.0251713
set L3.dog3 x 31.3307953
set L3.dog3 y 3.60000038
set L3.farmer1 tx 10
set L3.farmer1 ty 2
set L3.farmer1 x 32.972084
set L3.farmer1 y 2.00156713
set pig hp 2
set pig tx 10
set pig ty 1
set pig x 32.8977089
set pig y 1.42593646
set timer left 56.6406708
check 841 700 6af83e47db431229
drop L3.bomb4
drop L3.dog3
set L2.dog1 tx 9
set L2.dog1 ty 4
set L2.dog1 x 20.3583984
set L2.dog1 y 3.60184097
set L2.dog2 tx 4
set L2.dog2 ty 1
set L2.dog2 x 14.920805
set L2.dog2 y 1.11994648
set L2.farmer1 tx 8
set L2.farmer1 x 20.1817436
set L2.farmer1 y 3.59999156
set L3.bomb6 exploded 0
set L3.bomb6 x 32.6500015
set L3.bomb6 y 0.400000095
set L3.dog1 tx 9
set L3.dog1 x 32.7341423
set L3.dog1 y 3.31927729
set L3.dog2 moving 1
set L3.dog2 speed 2.29999995
set L3.dog2 tx 4
set L3.dog2 x 29.4151878
set L3.farmer1 tx 9
set L3.farmer1 ty 0
set L3.farmer1 x 31.6136322
set L3.farmer1 y 0.403490543
set pig tx 8
set pig ty 0
set pig x 30.8468666
set pig y 0.559686184
set timer left 55.6406479
check 901 750 5bc53a42e8d5cf08
drop L3.bomb5
drop L3.dog1
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 10
set L2.dog1 x 21.8403816
set L2.dog1 y 3.60000134
set L2.dog2 x 15.0535088
set L2.dog2 y 1.47602272
set L2.farmer1 tx 10
set L2.farmer1 x 21.681778
set L2.farmer1 y 3.60000014
set L3.bomb7 exploded 0
set L3.bomb7 x 30.9500008
set L3.bomb7 y 1.19999981
set L3.dog2 x 29.3231888
set L3.farmer1 moving 0
set L3.farmer1 speed 0
set L3.farmer1 tx 8
set L3.farmer1 ty 2
set L3.farmer1 x 31.2357941
set L3.farmer1 y 1.9620223
set pig hp 1
set pig ty 2
set pig x 30.7524719
set pig y 1.90800047
set timer left 54.640625
check 961 800 80b949f7c236ae38
drop L3.bomb6
set L2.dog1 moving 1
set L2.dog1 speed 1.95000005
set L2.dog1 tx 9
set L2.dog1 x 21.0213909
set L2.dog2 tx 5
set L2.dog2 ty 2
set L2.dog2 x 16.6079807
set L2.dog2 y 1.99964583
set L2.farmer1 moving 0
set L2.farmer1 speed 0
set L2.farmer1 x 21.8317814
set L3.bomb8 exploded 0
set L3.bomb8 x 30.25
set L3.bomb8 y 1.99999988
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 6
set L3.dog2 x 31.0251713
set L3.farmer1 tx 7
set L3.farmer1 x 30.2980804
set L3.farmer1 y 1.99814749
set pig tx 9
set pig x 31.8324623
set timer left 53.6406021
check 1021 850 b6784087364b8b6d
drop L3.bomb7
set L2.dog1 tx 8
set L2.dog1 ty 5
set L2.dog1 x 20.124155
set L2.dog1 y 4.33075571
set L2.dog2 tx 6
set L2.dog2 ty 3
set L2.dog2 x 17.6987343
set L2.dog2 y 3.19820166
set L2.farmer1 moving 1
set L2.farmer1 speed 1.5
set L2.farmer1 tx 9
set L2.farmer1 x 21.2617683
set L3.dog2 moving 1
set L3.dog2 speed 2.29999995
set L3.dog2 tx 5
set L3.dog2 x 29.691185
set L3.farmer1 state 0
set pig cooldown 0
set pig tx 10
set pig ty 4
set pig x 33.703476
set pig y 3.53721356
set timer left 52.6405792
check 1062 884 5f4f217b556b1022
drop L3.bomb8
drop L3.key1
set L2.dog1 ty 6
set L2.dog1 x 20.9068184
set L2.dog1 y 5.18424797
set L2.dog2 tx 7
set L2.dog2 ty 4
set L2.dog2 x 18.7579651
set L2.dog2 y 3.59902716
set L2.farmer1 tx 8
set L2.farmer1 x 20.2117443
set L3.bush(6,2) exploded 1
set L3.dog2 speed 2
set L3.dog2 tx 3
set L3.dog2 x 28.0812016
set L3.farmer1 state 2
set L5.bush(10,4) exploded 0
set L5.bush(11,3) exploded 0
set L5.bush(12,0) exploded 0
set L5.bush(12,8) exploded 0
set L5.bush(13,7) exploded 0
set L5.bush(14,0) exploded 0
set L5.bush(14,8) exploded 0
set L5.bush(2,4) exploded 0
set L5.bush(2,8) exploded 0
set L5.bush(3,3) exploded 0
set L5.bush(4,0) exploded 0
set L5.bush(4,6) exploded 0
set L5.bush(5,7) exploded 0
set L5.bush(6,2) exploded 0
set L5.bush(7,1) exploded 0
set L5.bush(7,5) exploded 0
set L5.bush(8,8) exploded 0
set L5.bush(9,5) exploded 0
set L5.dog1 dead 0
set L5.dog1 moving 0
set L5.dog1 on 0
set L5.dog1 smells 0
set L5.dog1 speed 2.0999999
set L5.dog1 tx 10
set L5.dog1 ty 2
set L5.dog1 x 59.2499962
set L5.dog1 y 1.99999988
set L5.dog2 dead 0
set L5.dog2 moving 0
set L5.dog2 on 0
set L5.dog2 smells 0
set L5.dog2 speed 2.04999995
set L5.dog2 tx 4
set L5.dog2 ty 8
set L5.dog2 x 55.0499992
set L5.dog2 y 6.79999971
set L5.dog3 dead 0
set L5.dog3 moving 0
set L5.dog3 on 0
set L5.dog3 smells 0
set L5.dog3 speed 2.0999999
set L5.dog3 tx 6
set L5.dog3 ty 0
set L5.dog3 x 54.6500015
set L5.dog3 y 0.400000095
set L5.farmer1 moving 0
set L5.farmer1 on 0
set L5.farmer1 speed 1.54999995
set L5.farmer1 state -1
set L5.farmer1 tx 8
set L5.farmer1 ty 6
set L5.farmer1 x 58.4500008
set L5.farmer1 y 5.19999981
set L5.farmer2 moving 0
set L5.farmer2 on 0
set L5.farmer2 speed 1.5
set L5.farmer2 state -1
set L5.farmer2 tx 2
set L5.farmer2 ty 6
set L5.farmer2 x 52.4500008
set L5.farmer2 y 5.19999981
set flow level 4
set flow stars 3
set flow transition 1
set pig hp 3
set pig key 0
set pig tx -1
set pig ty -1
set pig x 34.4500008
set pig y 5.19999981
set timer left 51.9605637
set timer running 0
end 1062

bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 1-10
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 106 kd 41
input 107 ku 41
input 108 ax 0 -1 -1
input 139 ax 0 0 -1
input 139 ax 1 -1 -1
input 203 ax 0 1 -1
input 203 ax 1 0 -1
input 231 ax 0 -1 -1
input 232 ax 0 1 -1
input 278 ax 0 0 -1
input 278 ax 1 -1 -1
input 280 ax 0 1 -1
input 280 ax 1 0 -1
input 295 kd 41
input 296 ku 41
input 297 ax 0 -1 -1
input 307 ax 0 0 -1
input 307 ax 1 -1 -1
input 323 ax 1 0 -1
input 357 kd 41
input 358 ku 41
input 359 ax 1 1 -1
input 406 ax 1 0 -1
input 419 kd 41
input 420 ku 41
input 421 ax 0 1 -1
input 456 ax 0 0 -1
input 456 ax 1 -1 -1
input 486 ax 0 1 -1
input 486 ax 1 0 -1
input 526 ax 0 0 -1
input 526 ax 1 -1 -1
input 535 ax 1 1 -1
input 540 ax 0 1 -1
input 540 ax 1 0 -1
input 660 ax 0 0 -1
input 660 ax 1 -1 -1
input 668 kd 41
input 669 ku 41
input 670 ax 1 1 -1
input 679 ax 0 -1 -1
input 679 ax 1 0 -1
input 713 ax 0 0 -1
input 730 kd 41
input 731 ku 41
input 732 ax 1 1 -1
input 793 ax 1 -1 -1
input 798 ax 1 0 -1
input 855 ax 1 -1 -1
input 872 ax 0 1 -1
input 872 ax 1 0 -1
input 906 ax 0 0 -1
input 906 ax 1 -1 -1
input 965 ax 1 1 -1
input 985 ax 0 1 -1
input 985 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232563195ee57c5e94fa24b4e233e2e4eb606380503af2d343d8a37190dd566a691e531735a6
steps 51 122381fbf043353552524b41d294768b4240554d3267ac4f8f5efb36046b618f1c0771f644032fbf80eb2c38935c5a13e09a0c6c23541423edec74515c067044ff5b8ad56c5984c3a399ea3857e6b8f9d6b08dfe7cc76cb153fe61583b81e2ce2db2f8f3
steps 101 174418a245f4dbf142d41279118f310ec0ec11d0051b49dce7def052f89d22ddfc267f71ac41c64b250f1bddd4764185fde4b10c19aa78f04ad11414e754ce5d7738e8b92264c93b93fe8efcb938ed671cd20612af0c2353886de2d6dcfc096ec22e0eab
steps 151 9ca8d6bb66c16e7f579649cb3e8ae525fd8e0c376b70523a2dc577ccb5fab5c6c4e91b1a212c27cbde2513f445fa70b2683bf9907913ccf782da85d18f6046c444d7b2a3019a4553313079cc00ca5916e162bb0cd69bab19634fe4524cbcb8e9b10a295b
steps 201 cd235126d0712a20ef0b23307df41f155e0eedf300dec2028e8cb34bb571143dfc7e51e3b680c1d0eb4ad74427e00c79151b403a555d694470aa284e07c9f1bfff2004a18b7b054609c52107520ba08c3a1dcb3069306e4d4d4cb497938d6067c2f711df
steps 251 57172688ae4aae07a6abc682ab0edbf84c43c8f3f634727155deed1082ccf2783d1beef0b50a26edc931741e23434c4d1e3e885d3d4e2014f42d6a2b1cfaa8f2ff140667839ea0fb753c61c511ed04a75f312cb8fff51059299bda59732f7c2e92ac99a3
steps 301 5ada84380eed745b09e532d40d81d28f7c07a921c7be2a4cdc51810fb0a77e415f914b953c19ebf66973ce9d015cc7eebe96b217849b22b64ece92701aa2f09e606fae049fd65a8c11b2b05a08d9bb0f5dde3183eed3444ad28140d8f820c314fefa56b6
steps 351 096160fe5ef319e783645d3d3114855a2250a2242943f67b9d6ab50d70d1d4f29b7c0084c63aae7b32764179c5242150ed3713ec490296d48bc8fecf060298f78b322d39ffddf5485cfb03c52ebbd30abd0c3307151f375c842659c5c890d60c30b3c4da
steps 401 d15e96f24034ccbdffd70d286e44afe64fdf5496011d9bb01643d75ee3ac5966ba94551626ba75a022275911234b21079793379e36c4e11cb4e04c90ecddbcb494a465cfe4c78c8ff019469100ca0679ee427dd90e95966219c9f2e0e019fccde7f96df1
steps 451 ecbab46d0376dcb09a09c6542de2d6f46b5c75fb97366060dd8abfffc5725ce9e0b5f309e36b95a671b31d7885daddc0c9762210f4f3a6f4359e049c889f88d0633e43dc44d3d3da08217f2d5a7cd0d3fec51789b5f5b29fbc3f89cae6b5aedae81bba31
steps 501 6714e4bfb51de3ceab3568dad076a247ca354f13f1c84ac4ddaca27febd3c94747ece7f9527dbfd6a4104af663b9f952871cc166cae2aeb09bc927d028069a6b9dbbc942b13c86d1432ef273527b506338cbe5adc2e92353af63fd2d4dadb0c05fdb2cad
steps 551 ce947b2c7ab1c180a00998de3e102ef7a3fcf3b60481092946d0fc97f5e4b2575ff182199ef72f226d47e0f614fb9e9a44b671a46298529726eb1405507a42caef3ef0c6d658c25295fa58fde39504a751324d4b8a856ba34b945555f2c03e6885535436
steps 601 781c63b7e5bea1193be2996dd3231760767b7bbfb9ee53cc3ce4825d7be4c7e4ac72b65ad32cd0aa90091d44562dbd6e64de4c0bfb6070447e03faf926c81bb1ad54ddb4ba7d7f30085858adc06f321df6db43ff3182ede726576eed0e6e74ad82b59d69
steps 651 02beb731b8f2e1ff4aa325d7c64d8ccc708e39cf77357cd4bb4ce11f3acab6ed87d297e9c13da9e5b41e0bb2f08ffdc6973cdf283823a6a3d6d3374a3366557c47d169fc7f638f318d6dc18a50d479d8d3cbef542e4a3364f323a6207a1e8b52f39889cb
steps 701 0c0820c5d6f33e508ce6389335647d38309066b1aad1c84da3abb02ca0d9c203d9561f1eb339c60f6878bd57803c6c5cb0bcb139d4a8086a65f6001ed0638a240290234f779b8269d2f11eaf9a466b0cca928998fec79b9706e60707bdfaf16cd4559b74
steps 751 45e2d4b7af7ae21ea1c5051ca730a0b4d1582c1951d9496d90a06dbc6668651d6d3910f9d84a6554736a5ea5cfd6780a389f494c3f91583f87f9aed6cb500903dfc2e7fcf66cf118df672a32ae4a3bab6e7e6fe77a916dc6a2c399d1792f69c76514f072
steps 801 13a5d7a3c3d068463a26a624c9fcd757d8106afe5ffd038bcbce81e0a19c01e9c4431da4379ed6b876c776b04cd75451f7cfffe6e928
check 61 50 d3f3d1677fda35a6
set L10.bush(11,5) exploded 0
set L10.bush(12,0) exploded 0
set L10.bush(12,8) exploded 0
set L10.bush(14,0) exploded 0
set L10.bush(14,8) exploded 0
set L10.bush(2,4) exploded 0
set L10.bush(2,8) exploded 0
set L10.bush(3,3) exploded 0
set L10.bush(4,0) exploded 0
set L10.bush(5,5) exploded 0
set L10.bush(6,2) exploded 0
set L10.bush(7,7) exploded 0
set L10.bush(8,4) exploded 0
set L10.bush(8,6) exploded 0
set L10.bush(9,3) exploded 0
set L10.dog1 dead 0
set L10.dog1 moving 1
set L10.dog1 on 1
set L10.dog1 smells 0
set L10.dog1 speed 2.04999995
set L10.dog1 tx 7
set L10.dog1 ty 0
set L10.dog1 x 109.306007
set L10.dog1 y 0.400000095
set L10.dog2 dead 0
set L10.dog2 moving 1
set L10.dog2 on 1
set L10.dog2 smells 0
set L10.dog2 speed 2.04999995
set L10.dog2 tx 10
set L10.dog2 ty 3
set L10.dog2 x 113.619652
set L10.dog2 y 2.98576736
set L10.dog3 dead 0
set L10.dog3 moving 1
set L10.dog3 on 1
set L10.dog3 smells 0
set L10.dog3 speed 2
set L10.dog3 tx 5
set L10.dog3 ty 6
set L10.dog3 x 109.809982
set L10.dog3 y 5.19999981
set L10.dog4 dead 0
set L10.dog4 moving 1
set L10.dog4 on 1
set L10.dog4 smells 0
set L10.dog4 speed 2
set L10.dog4 tx 6
set L10.dog4 ty 5
set L10.dog4 x 110.07473
set L10.dog4 y 4.19925213
set L10.farmer1 moving 1
set L10.farmer1 on 1
set L10.farmer1 speed 1.54999995
set L10.farmer1 state 0
set L10.farmer1 tx 8
set L10.farmer1 ty 2
set L10.farmer1 x 111.745972
set L10.farmer1 y 1.99999988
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
set L9.dog1 moving 1
set L9.dog1 on 1
set L9.dog1 smells 0
set L9.dog1 speed 2
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 97.4747314
set L9.dog1 y 2.59925437
set L9.dog2 dead 0
set L9.dog2 moving 1
set L9.dog2 on 1
set L9.dog2 smells 0
set L9.dog2 speed 1.95000005
set L9.dog2 tx 5
set L9.dog2 ty 6
set L9.dog2 x 95.0740204
set L9.dog2 y 5.19999981
set L9.dog3 dead 0
set L9.dog3 moving 1
set L9.dog3 on 1
set L9.dog3 smells 0
set L9.dog3 speed 2
set L9.dog3 tx 6
set L9.dog3 ty 7
set L9.dog3 x 96.6747284
set L9.dog3 y 5.79925203
set L9.farmer1 moving 1
set L9.farmer1 on 1
set L9.farmer1 speed 1.5
set L9.farmer1 state 0
set L9.farmer1 tx 4
set L9.farmer1 ty 5
set L9.farmer1 x 94.0185623
set L9.farmer1 y 4.04944038
set flow expired 0
set flow level 10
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
set pig ty 5
set pig x 104.187035
set pig y 4.49887419
set timer left 37.6399918
set timer running 1
check 121 100 3e9b2b3f7c69f8f3
set L10.bomb1 exploded 0
set L10.bomb1 x 106.449997
set L10.bomb1 y 5.19999981
set L10.dog1 tx 8
set L10.dog1 ty 1
set L10.dog1 x 110.900894
set L10.dog1 y 1.08164835
set L10.dog2 ty 2
set L10.dog2 x 113.317337
set L10.dog2 y 2.17957497
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 tx 4
set L10.dog3 x 108.489952
set L10.dog4 ty 7
set L10.dog4 x 110.776978
set L10.dog4 y 6.07193232
set L10.farmer1 speed 2.27333403
set L10.farmer1 state 1
set L10.farmer1 tx 10
set L10.farmer1 x 113.283501
set L10.farmer1 y 2.15956235
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 4
set L9.dog1 x 97.8398972
set L9.dog1 y 3.57304835
set L9.dog2 tx 7
set L9.dog2 x 97.0240936
set L9.dog3 tx 7
set L9.dog3 ty 8
set L9.dog3 x 97.9995499
set L9.dog3 y 6.79865265
set L9.farmer1 ty 6
set L9.farmer1 x 94.7398071
set L9.farmer1 y 5.18105507
set pig cooldown 1
set pig tx 1
set pig ty 6
set pig x 105.46769
set pig y 5.09998941
set timer left 36.6399689
check 181 150 cc2c1055970f0eab
set L10.dog1 tx 9
set L10.dog1 ty 2
set L10.dog1 x 112.342392
set L10.dog1 y 1.99901688
set L10.dog2 ty 5
set L10.dog2 x 114.037155
set L10.dog2 y 4.0990591
set L10.dog3 moving 1
set L10.dog3 speed 2
set L10.dog3 tx 3
set L10.dog3 x 107.489929
set L10.dog4 tx 7
set L10.dog4 ty 8
set L10.dog4 x 112.283669
set L10.dog4 y 6.79992151
set L10.farmer1 speed 2.63499999
set L10.farmer1 ty 5
set L10.farmer1 x 114.222755
set L10.farmer1 y 4.59403801
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 ty 6
set L9.dog1 x 98.2038727
set L9.dog1 y 5.18752337
set L9.dog2 tx 9
set L9.dog2 x 98.9741669
set L9.dog3 x 97.6795273
set L9.dog3 y 6.79982328
set L9.farmer1 tx 6
set L9.farmer1 x 96.2395706
set L9.farmer1 y 5.19989014
set pig cooldown 0
set pig tx 0
set pig ty 3
set pig x 103.83046
set pig y 3.13370228
set timer left 35.639946
check 241 200 327e95f878f6295b
drop L10.bomb1
drop L10.dog3
set L10.bush(2,4) exploded 1
set L10.bush(2,8) exploded 1
set L10.dog1 tx 11
set L10.dog1 x 114.39241
set L10.dog1 y 2.00000072
set L10.dog2 tx 11
set L10.dog2 ty 6
set L10.dog2 x 115.341911
set L10.dog2 y 5.19721508
set L10.dog4 tx 9
set L10.dog4 x 114.283714
set L10.dog4 y 6.79999924
set L10.farmer1 ty 8
set L10.farmer1 x 114.720947
set L10.farmer1 y 6.77633429
set L9.dog1 tx 6
set L9.dog1 x 96.376091
set L9.dog1 y 4.94159412
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 10
set L9.dog2 x 100.417221
set L9.dog3 tx 6
set L9.dog3 ty 6
set L9.dog3 x 96.5624924
set L9.dog3 y 5.49912786
set L9.farmer1 tx 7
set L9.farmer1 x 97.7395096
set L9.farmer1 y 5.19999981
set pig tx 2
set pig ty 2
set pig x 105.24791
set pig y 2.1016326
set timer left 34.6399231
check 301 250 164122ff394a11df
drop L10.bush(2,4)
drop L10.bush(2,8)
set L10.bomb2 exploded 0
set L10.bomb2 x 108.25
set L10.bomb2 y 1.99999988
set L10.dog1 tx 12
set L10.dog1 ty 3
set L10.dog1 x 115.676857
set L10.dog1 y 3.13872004
set L10.dog2 x 115.833885
set L10.dog2 y 5.1995945
set L10.dog4 x 113.803703
set L10.farmer1 tx 7
set L10.farmer1 x 112.086502
set L10.farmer1 y 6.79999828
set L9.dog1 x 96.3843536
set L9.dog1 y 5.0243268
set L9.dog2 moving 1
set L9.dog2 speed 1.95000005
set L9.dog2 ty 5
set L9.dog2 x 100.281303
set L9.dog2 y 4.7930975
set L9.dog3 tx 8
set L9.dog3 x 98.1832352
set L9.dog3 y 5.20026255
set L9.farmer1 tx 9
set L9.farmer1 x 99.2394485
set pig cooldown 1
set pig tx 4
set pig x 107.686531
set pig y 2.0418458
set timer left 33.6399002
check 361 300 dd8cb3c8bfb899a3
set L10.bomb3 exploded 0
set L10.bomb3 x 106.949997
set L10.bomb3 y 1.19999981
set L10.dog1 ty 6
set L10.dog1 x 116.39682
set L10.dog1 y 5.05815363
set L10.dog2 tx 13
set L10.dog2 x 117.883904
set L10.dog2 y 5.19999933
set L10.dog4 tx 7
set L10.dog4 x 111.803658
set L10.farmer1 tx 6
set L10.farmer1 ty 6
set L10.farmer1 x 110.481018
set L10.farmer1 y 5.2824564
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 7
set L9.dog1 x 96.749321
set L9.dog1 y 5.99819374
set L9.dog2 x 100.103806
set L9.dog2 y 4.27681541
set L9.dog3 tx 9
set L9.dog3 x 98.9832535
set L9.dog3 y 5.20001316
set L9.farmer1 tx 10
set L9.farmer1 x 100.547966
set L9.farmer1 y 5.47966003
set pig ty 1
set pig x 107.154831
set pig y 1.42386842
set timer left 32.6398773
check 421 350 fe27abf3e46a56b6
drop L10.bomb2
set L10.bomb4 exploded 0
set L10.bomb4 x 107.849998
set L10.bomb4 y 3.5999999
set L10.bush(6,2) exploded 1
set L10.dog1 tx 10
set L10.dog1 x 114.513344
set L10.dog1 y 5.19999075
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 14
set L10.dog2 ty 5
set L10.dog2 x 118.157387
set L10.dog2 y 4.42214108
set L10.dog4 tx 5
set L10.dog4 x 109.803612
set L10.farmer1 tx 3
set L10.farmer1 x 107.880783
set L10.farmer1 y 5.2000041
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 tx 7
set L9.dog1 ty 6
set L9.dog1 x 97.1343842
set L9.dog1 y 5.20370197
set L9.dog2 tx 9
set L9.dog2 ty 6
set L9.dog2 x 99.4711151
set L9.dog2 y 5.19978285
set L9.dog3 tx 10
set L9.dog3 ty 7
set L9.dog3 x 100.634987
set L9.dog3 y 5.71843004
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 101.049088
set L9.farmer1 y 6.7975769
set pig ty 4
set pig x 107.934227
set pig y 3.50251961
set timer left 31.6398544
check 481 400 d4da2ba82c77c4da
drop L10.bomb3
drop L10.bush(6,2)
set L10.bush(4,0) exploded 1
set L10.dog1 ty 4
set L10.dog1 x 113.747437
set L10.dog1 y 3.32650948
set L10.dog2 ty 7
set L10.dog2 x 118.748428
set L10.dog2 y 5.99580431
set L10.dog4 x 110.363625
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 tx 2
set L10.farmer1 x 106.457985
set L10.farmer1 y 5.19999933
set L9.dog1 tx 9
set L9.dog1 x 99.1344299
set L9.dog1 y 5.20000505
set L9.dog2 tx 7
set L9.dog2 x 97.5210419
set L9.dog2 y 5.19999886
set L9.dog3 tx 9
set L9.dog3 ty 8
set L9.dog3 x 100.157089
set L9.dog3 y 6.79608536
set pig cooldown 0
set pig tx 6
set pig ty 2
set pig x 109.231796
set pig y 2.32274461
set timer left 30.6398315
check 541 450 7c6c41f455cb6df1
drop L10.bush(4,0)
set L10.dog1 smells 1
set L10.dog1 speed 2.73333263
set L10.dog1 ty 1
set L10.dog1 x 112.988525
set L10.dog1 y 1.30273438
set L10.dog2 moving 1
set L10.dog2 speed 2.04999995
set L10.dog2 ty 6
set L10.dog2 x 118.561272
set L10.dog2 y 5.4967432
set L10.dog4 tx 6
set L10.dog4 ty 6
set L10.dog4 x 110.585709
set L10.dog4 y 5.56198597
set L10.farmer1 moving 1
set L10.farmer1 speed 2.63499999
set L10.farmer1 ty 5
set L10.farmer1 x 106.136536
set L10.farmer1 y 4.36375093
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 10
set L9.dog1 x 100.414459
set L9.dog1 y 5.20000029
set L9.dog2 tx 5
set L9.dog2 x 95.5709686
set L9.dog2 y 5.19999933
set L9.dog3 tx 10
set L9.dog3 x 100.797165
set L9.dog3 y 6.79974508
set L9.farmer1 moving 1
set L9.farmer1 speed 1.5
set L9.farmer1 ty 7
set L9.farmer1 x 100.775208
set L9.farmer1 y 6.06723022
set pig tx 8
set pig x 111.103195
set pig y 1.87330651
set timer left 29.6398087
check 601 500 27b92acc96a2ba31
drop L10.bomb4
set L10.dog1 smells 0
set L10.dog1 speed 2.87000012
set L10.dog1 tx 8
set L10.dog1 ty 0
set L10.dog1 x 110.571892
set L10.dog1 y 0.400005817
set L10.dog2 ty 4
set L10.dog2 x 117.814865
set L10.dog2 y 3.61499906
set L10.dog4 ty 4
set L10.dog4 x 109.883476
set L10.dog4 y 3.6893003
set L10.farmer1 ty 2
set L10.farmer1 x 105.42466
set L10.farmer1 y 2.03744602
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 ty 4
set L9.dog1 x 99.9682999
set L9.dog1 y 3.91553545
set L9.dog2 x 95.3369598
set L9.dog2 y 5.19999981
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 ty 7
set L9.dog3 x 100.753372
set L9.dog3 y 6.00938797
set L9.farmer1 tx 9
set L9.farmer1 ty 6
set L9.farmer1 x 99.8593674
set L9.farmer1 y 5.20995188
set pig tx 11
set pig x 114.098015
set pig y 1.8986516
set timer left 28.6397858
check 661 550 1384dae90c622cad
set L10.dog1 speed 2.04999995
set L10.dog1 tx 6
set L10.dog1 x 108.786926
set L10.dog1 y 0.711145878
set L10.dog2 smells 1
set L10.dog2 speed 3.07499981
set L10.dog2 tx 13
set L10.dog2 x 116.631477
set L10.dog2 y 3.60032463
set L10.dog4 ty 6
set L10.dog4 x 110.529564
set L10.dog4 y 5.41215658
set L10.farmer1 tx 5
set L10.farmer1 x 108.05867
set L10.farmer1 y 2.00001144
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 9
set L9.dog1 x 98.8561249
set L9.dog1 y 3.60009623
set L9.dog2 tx 7
set L9.dog2 x 97.2870331
set L9.dog3 moving 1
set L9.dog3 speed 2
set L9.dog3 tx 11
set L9.dog3 ty 6
set L9.dog3 x 101.218285
set L9.dog3 y 5.20533705
set L9.farmer1 tx 8
set L9.farmer1 x 98.3595276
set L9.farmer1 y 5.20001173
set pig tx 14
set pig x 117.01683
set pig y 1.84247184
set timer left 27.6397629
check 721 600 9d19d8c09e365436
set L10.bomb5 exploded 0
set L10.bomb5 x 116.949997
set L10.bomb5 y 1.19999981
set L10.dog1 tx 7
set L10.dog1 ty 2
set L10.dog1 x 109.941017
set L10.dog1 y 1.99518859
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 12
set L10.dog2 ty 3
set L10.dog2 x 115.558952
set L10.dog2 y 2.82005405
set L10.dog4 tx 7
set L10.dog4 ty 8
set L10.dog4 x 111.569237
set L10.dog4 y 6.79901123
set L10.farmer1 tx 7
set L10.farmer1 x 110.693481
set L10.farmer1 y 2.00000024
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 tx 10
set L9.dog1 x 99.8777618
set L9.dog1 y 3.74766207
set L9.dog2 tx 9
set L9.dog2 x 99.2371063
set L9.dog3 tx 12
set L9.dog3 ty 5
set L9.dog3 x 102.163918
set L9.dog3 y 4.44151402
set L9.farmer1 tx 6
set L9.farmer1 x 96.8595886
set L9.farmer1 y 5.20000029
set pig cooldown 1
set pig tx 12
set pig x 115.357971
set pig y 1.8993336
set timer left 26.63974
check 781 650 77fe6939ee959d69
set L10.bomb6 exploded 0
set L10.bomb6 x 115.25
set L10.bomb6 y 1.99999988
set L10.dog1 tx 9
set L10.dog1 x 111.990982
set L10.dog1 y 1.99999571
set L10.dog2 moving 1
set L10.dog2 smells 0
set L10.dog2 speed 3.00666666
set L10.dog2 tx 11
set L10.dog2 ty 2
set L10.dog2 x 113.903198
set L10.dog2 y 2.0001955
set L10.dog4 tx 9
set L10.dog4 x 113.569283
set L10.dog4 y 6.79999971
set L10.farmer1 tx 10
set L10.farmer1 x 113.328293
set L9.dog1 ty 6
set L9.dog1 x 100.889565
set L9.dog1 y 5.19933653
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 10
set L9.dog2 x 100.446152
set L9.dog3 ty 6
set L9.dog3 x 102.28627
set L9.dog3 y 5.19166279
set L9.farmer1 tx 5
set L9.farmer1 x 95.3596497
set pig hp 2
set pig ty 5
set pig x 116.221626
set pig y 4.202703
set timer left 25.6397171
check 841 700 0990dd898e2789cb
drop L10.bomb5
drop L10.bush(14,0)
set L10.dog1 tx 11
set L10.dog1 x 114.041
set L10.dog1 y 1.99999952
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 10
set L10.dog2 ty 1
set L10.dog2 x 112.960365
set L10.dog2 y 1.22442532
set L10.dog4 x 114.529305
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 tx 12
set L10.farmer1 x 115.225357
set L10.key1 on 1
set L10.key1 x 116.650002
set L10.key1 y 0.400000095
set L9.dog1 tx 11
set L9.dog1 x 101.089569
set L9.dog1 y 5.19999886
set L9.dog2 moving 1
set L9.dog2 speed 1.95000005
set L9.dog2 ty 5
set L9.dog2 x 100.215973
set L9.dog2 y 4.57823038
set L9.dog3 tx 11
set L9.dog3 x 101.366249
set L9.dog3 y 5.1996789
set L9.farmer1 tx 4
set L9.farmer1 ty 5
set L9.farmer1 x 94.2430878
set L9.farmer1 y 4.64046049
set pig cooldown 0
set pig x 116.348015
set pig y 4.53978014
set timer left 24.6396942
check 901 750 0b3d000f0fa59b74
drop L10.bomb6
drop L10.bush(12,0)
drop L10.dog1
set L10.dog2 moving 1
set L10.dog2 speed 2.04999995
set L10.dog2 ty 2
set L10.dog2 x 113.659393
set L10.dog2 y 1.99903643
set L10.dog4 tx 7
set L10.dog4 x 112.529259
set L10.farmer1 state 2
set L9.dog1 tx 10
set L9.dog1 ty 4
set L9.dog1 x 99.963974
set L9.dog1 y 3.90269852
set L9.dog2 x 100.189354
set L9.dog2 y 4.50492716
set L9.dog3 tx 10
set L9.dog3 ty 7
set L9.dog3 x 100.847527
set L9.dog3 y 6.25993252
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 4
set L9.farmer1 x 93.8507919
set L9.farmer1 y 3.60210633
set pig tx 14
set pig ty 4
set pig x 117.471985
set pig y 3.69708586
set timer left 23.6396713
check 961 800 b08df2856e4cf072
set L10.dog2 moving 0
set L10.dog2 smells 1
set L10.dog2 speed 0
set L10.dog2 tx 12
set L10.dog2 x 115.205788
set L10.dog2 y 1.99999833
set L10.dog4 tx 5
set L10.dog4 x 110.529213
set L10.farmer1 moving 1
set L10.farmer1 speed 2.63499999
set L10.farmer1 tx 10
set L10.farmer1 x 113.405235
set L9.dog1 ty 5
set L9.dog1 x 100.188293
set L9.dog1 y 4.50211
set L9.dog2 tx 9
set L9.dog2 ty 6
set L9.dog2 x 99.2404861
set L9.dog2 y 5.19997454
set L9.dog3 x 100.79129
set L9.dog3 y 6.11013174
set pig ty 1
set pig x 116.742996
set pig y 1.11281681
set timer left 22.6396484
check 994 827 4941182ce5a0b5ff
set L10.dog2 moving 1
set L10.dog2 smells 0
set L10.dog2 speed 3.07499981
set L10.dog2 ty 3
set L10.dog2 x 115.615952
set L10.dog2 y 2.97817969
set L10.dog4 tx 4
set L10.dog4 x 109.25927
set L10.farmer1 tx 9
set L10.farmer1 x 111.731949
set L10.key1 on 0
set L9.dog1 ty 6
set L9.dog1 x 100.840958
set L9.dog1 y 5.18567848
set L9.dog2 tx 8
set L9.dog2 x 98.1484451
set L9.dog2 y 5.19999886
set L9.dog3 ty 6
set L9.dog3 x 100.61422
set L9.dog3 y 5.20943975
set L9.farmer1 moving 1
set L9.farmer1 speed 1.5
set L9.farmer1 x 93.9982834
set L9.farmer1 y 3.99536753
set flow stars 2
set pig key 1
set pig tx -1
set pig ty -1
set pig x 117.517883
set pig y 1.89933348
set timer left 22.0996361
set timer running 0
end 994

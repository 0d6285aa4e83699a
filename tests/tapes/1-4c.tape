bristle-replay 1
game 0.1.0
content 97bb320b9ebce926a1864619ea52a655842458c7ed7962d9a69845ae3dc639a7
level 1-4c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 119 ax 0 0 -1
input 119 ax 1 -1 -1
input 150 ax 0 1 -1
input 150 ax 1 0 -1
input 164 kd 41
input 165 ku 41
input 166 ax 0 -1 -1
input 175 ax 0 0 -1
input 175 ax 1 1 -1
input 204 ax 0 1 -1
input 204 ax 1 0 -1
input 218 ax 0 0 -1
input 226 kd 41
input 227 ku 41
input 228 ax 0 -1 -1
input 242 ax 0 0 -1
input 242 ax 1 -1 -1
input 254 ax 1 0 -1
input 319 ax 1 -1 -1
input 337 ax 0 1 -1
input 337 ax 1 0 -1
input 426 kd 41
input 427 ku 41
input 428 ax 0 -1 -1
input 439 ax 0 0 -1
input 439 ax 1 1 -1
input 452 ax 1 0 -1
input 551 ax 1 -1 -1
input 564 ax 0 1 -1
input 564 ax 1 0 -1
input 598 ax 0 0 -1
input 598 ax 1 1 -1
input 623 kd 41
input 624 ku 41
input 625 ax 1 -1 -1
input 653 ax 0 -1 -1
input 653 ax 1 0 -1
input 686 ax 0 0 -1
input 686 ax 1 1 -1
input 695 kd 41
input 696 ku 41
input 697 ax 1 -1 -1
input 708 ax 0 -1 -1
input 708 ax 1 0 -1
input 728 ax 0 0 -1
input 737 ax 0 -1 -1
input 748 ax 0 1 -1
input 752 ax 0 0 -1
input 820 ax 0 1 -1
input 841 ax 0 0 -1
input 841 ax 1 1 -1
input 871 ax 0 1 -1
input 871 ax 1 0 -1
input 910 ax 0 0 -1
input 910 ax 1 1 -1
input 940 kd 41
input 941 ku 41
input 942 ax 1 -1 -1
input 986 ax 1 0 -1
input 1065 ax 1 1 -1
input 1145 ax 0 1 -1
input 1145 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523255ff82a1d3d31201fc538c9ae78768aae2936325d542a782b28689513dbc9872c69783cf0
steps 51 2b3767e24de52ec0a675fd1b70f95c388c1dc6cd4486e9dcb0bd582b527fe04e9ab2cd99663bef22e0c914fd466d5713472765e8707f5aba7745cd17ae45c4a96c416a313aa0b2162decaacd05d7f7eea889e6c095c115a81245fb1d8e874b66212428fa
steps 101 d0cd93caca56a8b46fb4af49df68c4ce1a790fc013f2193684122f5dd162a8e9499abdd35b570d6354e21f25b867fc236a7ab926da9163d5dc442d473048d64566516feedcc83e2a07887afae859e2294bba84342251b2bf9a4c457d93a553ad2275ea9e
steps 151 4bb0cd9c94693ada47012b8552671861a3b2c1bbbbe22580bf9c3e1219723eae38c94e15205ab0669ba54732a28ae62cdf6c22fa8d7bbb052b036e49520e5c9b07c7854b8199a13bae6c52fe28b0b3e15aea1e9e710e1d4c4fa6a3296e17178f223cf08f
steps 201 cfc464317a8cdafb186f2b751882d84cc4bbb81235d7e1347284b5249aa851a7020a632ee2227c3294fc68ea64daecd675ac7ac6187bdd4c76da34ccdede4286d8a82a7e5165c5bc3ae16e3fa054076f0db75d5d5929ec0afc9b643ef1742d78a372ffa9
steps 251 75df2dfb1d0d1877b92a5b3e40be1b4a0f630d31e2be78e4cd6dbd797b7ada1b3bf474ef41a3ac191e5ecd257cf604e943117d6edb3f14a5b2f2bd1171a1bd1bffdd7cecfcbe28172c86dab294dcb0cf6718e19e73ffcef5b9a438b5941167de40006149
steps 301 312d4c32b56aa265b1416affdfe975396102932256f783ce8fca25f7984c05783ee573e7ca10d9e2064e3ee0c73b0e6db5b692ee7b0daf66394492c0817dcb909d04978ceeb0866ec1a8b3caafcd03215636e8d89ccd9209067f8d40c77428b77c957808
steps 351 ee6d17dbce4beaa15994bee3f45447a03b086c7b255db35cc37276daf42d830f460a5a34de67463e9705f8cad812ad9454e7d08895a4963edd3b8459963b8e1aa987c38613c569a3eb4b0bcd5036f94b5ec66f5efa0a045e59111e97bf106040e14ff29c
steps 401 59cd3c2d51112d4e19b8e2a73acdf38d885ef599581e2104b3e9a655c51862da412c55b7a969e6eee1286fda36e738ea1861b5e1758bcb81c1e2414529b4aa496dc74b24b60f7da8a763589dc17f9bb68f55ce0c0c2be250456c2af4a7d62a8afc28aba6
steps 451 d872b98fc69416bbd91a1583d337bcc71ceb26c4e58fb12dfd4603e851f35a287c3c75a0a3f9febe4df918aee02050b6f6d233d98eac8cd118c0b31e87b7bf9181a080e50e01d8775625499f700e75fabe3b98ab3014d624f52587bcc59a6d1bcb99a9b7
steps 501 ac7fdc2ca2274aa602fa71da7c87a08614d92177c4138eee00ef84e3ba24556818d981a9d240aa5dc17d873b0f3f50dd4a4291de128668774ec9fc979289eea9dd7022d5fc9ed29b538d294d91b075d641cf666360e2ffdf2b57b047d4db0842ef160c43
steps 551 111c65a8b134a526b9bf486601a963335173046892d705a349a8ab1d6e7faac330e1cf239ecbc22b9c0b5b863867bc0bb3058d49a9e66d88ae9004db8e11dbe540cd703c964983d5c6a85596a4d0af5df4f4e83c87d42ac21e6a5c3bd7c9603ca1b6e7e5
steps 601 75f7cf73ee5ce8bac32816dc06f2ecd0eaf0e5e95b9468cb0d0f485f1cab12629a3ba15a535de32efb6aa9fccb7ba4481d41a5407a3e3b0f1d75af1bcc8d082b5c209051dcdea046709d104663b266ba4337b6bbb65bc018bb6004f862c50d531e0cf80b
steps 651 1a4e602a623b69742c93e68d1b2eba4b1614a572f3737df0d20c1638208a420be3e93fcf3a60fac775f81b931a805a695d23f31c8cbafb21560945068497c9add0681f8cb4c4ae47066d82c9c4976b1f3997e3690caa42120856c9bdb0b016c43eb6881c
steps 701 40a77c34f8ec6617e51d9c13f2b66e777be0f0f00b849f96246134fbd107a6b48addfa71dc108a0ba40a3f3015ab35ec075e8efc930c90929d98176adcac6496f3fe9db003a6ef4b62736f848f7d701caec4360cda4a1181f45e7f88f7b7442d5e2242bb
steps 751 7d604be26ae26deeffa0ac667b43726db54c3421baf1047d51ad372e177e5d2250b96ec9530591b58129261a544e73f95af18862e2cfe0de7639131d76b862bf4192421a0511a0d89aebd4bcd3a29a79673daef1f71fb5cfe4e0b592826fb4e2a5eb9a79
steps 801 36ce8a670a9cd0c84eff73c7ba492c81b0235d91c5e38cbd4ee92dc0ae8f33cfaf587ec3d7343238c52ef582792f1e02ded5e4d59debf89515f9cadf13e9427ede8986784ccd243e9cf4daf9dc6afb0dfa81128f7cedffe555c711b75e7778bbcef7b852
steps 851 5fb274eee8a44b40989a3e094d1bbbec112190cec7e1a4d6bef9051694288df6e424846fa98e430e5d279f4ea3dc0d603fba53ba172c9a7f37868f8ad273003c471c050e4387759ef53fa539787cc501695bc9ae0fbad5f3d52f24614498a2dce855aa25
steps 901 09e5b83fde245600941fafaea86852ecc5f684da7ffa83c6f1481b196f186d289233177161492f1a0494b494781ef9681264fc862f834f22d6d98b51b64e4cb14b8b7d79c2dcbaf753f6862c477ffa3ef287319ad7f40cc6f9aceaf14f81241e1c746f69
steps 951 0c8352b152d221315138c516ba518ea4bc4e9f65
check 61 50 738c758be4883cf0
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
set L4.dog1 moving 1
set L4.dog1 on 1
set L4.dog1 smells 1
set L4.dog1 speed 2.0873332
set L4.dog1 tx 3
set L4.dog1 ty 0
set L4.dog1 x 36.0029068
set L4.dog1 y 0.400000095
set L4.dog2 dead 0
set L4.dog2 moving 1
set L4.dog2 on 1
set L4.dog2 smells 0
set L4.dog2 speed 2.01999998
set L4.dog2 tx 8
set L4.dog2 ty 5
set L4.dog2 x 42.0769691
set L4.dog2 y 4.20524549
set L4.dog3 dead 0
set L4.dog3 moving 0
set L4.dog3 on 1
set L4.dog3 smells 0
set L4.dog3 speed 0
set L4.dog3 tx 4
set L4.dog3 ty 8
set L4.dog3 x 39.0499992
set L4.dog3 y 6.79999971
set L4.farmer1 moving 0
set L4.farmer1 on 1
set L4.farmer1 speed 0
set L4.farmer1 state 1
set L4.farmer1 tx 8
set L4.farmer1 ty 8
set L4.farmer1 x 43.0499992
set L4.farmer1 y 6.79999971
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
set pig tx 1
set pig ty 2
set pig x 34.210022
set pig y 1.99999988
set timer left 31.6399918
set timer running 1
check 121 100 85b441ec65cc28fa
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
set L4.dog1 smells 0
set L4.dog1 speed 2.79433346
set L4.dog1 tx 1
set L4.dog1 x 33.2085686
set L4.dog2 ty 4
set L4.dog2 x 41.9351082
set L4.dog2 y 3.82696724
set pig tx 4
set pig x 37.0479507
set pig y 1.88764036
set timer left 30.6399689
check 181 150 ccf19653c26dea9e
set L3.dog1 ty 4
set L3.dog1 x 25.9662895
set L3.dog1 y 3.9101162
set L3.dog2 x 28.3665314
set L3.dog2 y 3.60000038
set L3.dog3 tx 5
set L3.dog3 x 26.7077579
set L3.dog3 y 3.60004473
set L4.bomb1 exploded 0
set L4.bomb1 x 37.6500015
set L4.bomb1 y 0.400000095
set L4.dog1 speed 2.01999998
set L4.dog1 tx 0
set L4.dog1 x 32.726387
set L4.dog1 y 0.515212774
set L4.dog2 tx 7
set L4.dog2 x 41.0015678
set L4.dog2 y 3.60000062
set L4.farmer1 state 0
set pig cooldown 1
set pig ty 1
set pig x 36.9476547
set pig y 0.820224881
set timer left 29.639946
check 241 200 00184764e739f08f
set L3.dog1 x 25.6068859
set L3.dog1 y 3.60002398
set L3.dog2 tx 9
set L3.dog2 x 30.5065765
set L3.dog3 tx 4
set L3.dog3 ty 5
set L3.dog3 x 26.2655907
set L3.dog3 y 4.70817184
set L4.bomb2 exploded 0
set L4.bomb2 x 38.25
set L4.bomb2 y 1.99999988
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 2
set L4.dog1 x 33.2361755
set L4.dog1 y 1.96295083
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 9
set L4.dog2 x 42.8196335
set L4.dog2 y 3.5999999
set pig ty 2
set pig x 37.4061203
set pig y 1.8982954
set timer left 28.6399231
check 301 250 2f96fc494e54ffa9
drop L4.bomb1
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
set L4.bush(6,0) exploded 1
set L4.dog1 moving 1
set L4.dog1 speed 2.01999998
set L4.dog1 tx 1
set L4.dog1 x 34.6091576
set L4.dog1 y 1.99989557
set L4.dog2 moving 1
set L4.dog2 speed 2.01999998
set L4.dog2 tx 8
set L4.dog2 x 41.6883926
set pig cooldown 0
set pig ty 1
set pig x 37.1354332
set pig y 1.33649778
set timer left 27.6399002
check 361 300 b365acb0ef086149
drop L4.bomb2
drop L4.bush(6,0)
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
set L4.bush(6,2) exploded 1
set L4.dog1 speed 2.55866718
set L4.dog1 tx 2
set L4.dog1 x 35.2064171
set L4.dog1 y 1.99999261
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 7
set L4.dog2 x 40.8803635
set L4.farmer1 state 1
set pig tx 5
set pig ty 0
set pig x 38.0194321
set pig y 0.493801355
set timer left 26.6398773
check 421 350 88558bc1c3e27808
drop L4.bush(6,2)
set L3.dog1 x 29.6142693
set L3.dog1 y 3.61822033
set L3.dog2 x 31.8630295
set L3.dog2 y 3.63475084
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 8
set L3.dog3 x 30.4353409
set L3.dog3 y 5.19999981
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 4
set L4.dog1 x 35.837429
set L4.dog1 y 3.56664324
set L4.dog2 moving 1
set L4.dog2 speed 2.01999998
set L4.dog2 tx 9
set L4.dog2 x 42.6176262
set L4.farmer1 state 0
set pig tx 8
set pig x 41.0195007
set timer left 25.6398544
check 481 400 1213ff7df37cf29c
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
set L4.bomb3 exploded 0
set L4.bomb3 x 41.6500015
set L4.bomb3 y 0.400000095
set L4.dog1 moving 1
set L4.dog1 speed 2.01999998
set L4.dog1 ty 3
set L4.dog1 x 35.4261055
set L4.dog1 y 2.46961594
set L4.dog2 tx 8
set L4.dog2 x 41.7691956
set pig cooldown 1
set pig ty 1
set pig x 41.0712509
set pig y 1.11177874
set timer left 24.6398315
check 541 450 e17c34220b1caba6
set L3.dog1 tx 4
set L3.dog1 x 25.7426414
set L3.dog1 y 3.29576302
set L3.dog2 tx 7
set L3.dog2 x 29.2527885
set L3.dog2 y 3.60000038
set L3.dog3 tx 6
set L3.dog3 x 27.61726
set L3.dog3 y 3.60000777
set L4.dog1 ty 0
set L4.dog1 x 34.716835
set L4.dog1 y 0.578225374
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 7
set L4.dog2 x 40.8803635
set pig cooldown 0
set timer left 23.6398087
check 601 500 311cb24a90eca9b7
drop L4.bomb3
drop L4.bush(10,0)
set L3.dog1 ty 3
set L3.dog1 x 25.5075436
set L3.dog1 y 2.68677711
set L3.dog2 tx 10
set L3.dog2 x 31.3928337
set L3.dog3 x 27.4540596
set L3.dog3 y 3.60000014
set L4.dog1 speed 2.32299995
set L4.dog1 tx 1
set L4.dog1 x 33.7898178
set L4.dog1 y 0.400010109
set L4.dog2 tx 9
set L4.dog2 x 42.8398094
set L4.key1 on 0
set L4.key1 x 42.6500015
set L4.key1 y 0.400000095
set pig key 1
set pig tx 10
set pig ty 0
set pig x 42.5827408
set pig y 0.662340641
set timer left 22.6397858
check 661 550 22cbe2d29d6e0c43
set L3.dog1 ty 5
set L3.dog1 x 26.2238369
set L3.dog1 y 4.59689379
set L3.dog2 ty 3
set L3.dog2 x 31.4701748
set L3.dog2 y 2.58919239
set L3.dog3 tx 8
set L3.dog3 x 29.4940643
set L4.bomb4 exploded 0
set L4.bomb4 x 43.25
set L4.bomb4 y 1.99999988
set L4.dog1 tx 2
set L4.dog1 ty 2
set L4.dog1 x 35.1688042
set L4.dog1 y 1.78399944
set L4.dog2 moving 1
set L4.dog2 speed 2.32299995
set L4.dog2 tx 8
set L4.dog2 x 41.6566467
set L4.farmer1 state 1
set pig cooldown 1
set pig tx 9
set pig x 42.0995255
set pig y 0.493801355
set timer left 21.6397629
check 721 600 c41ff71be103e7e5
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
set L4.bomb5 exploded 0
set L4.bomb5 x 40.9500008
set L4.bomb5 y 1.19999981
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 3
set L4.dog1 x 36.2090378
set L4.dog1 y 1.99830449
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 7
set L4.dog2 x 40.8668404
set L4.farmer1 state 0
set pig tx 7
set pig x 40.1794815
set timer left 20.63974
check 781 650 c5b9a54db6a2f80b
drop L4.bomb4
drop L4.bush(10,4)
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
set L4.dog1 tx 2
set L4.dog1 ty 1
set L4.dog1 x 34.9610558
set L4.dog1 y 1.22681046
set L4.dog2 tx 9
set L4.dog2 x 42.8181267
set pig cooldown 0
set pig x 39.5194664
set timer left 19.6397171
check 841 700 dfa8c809ba1f881c
drop L4.bomb5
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
set L4.bush(8,3) exploded 1
set L4.dog1 moving 1
set L4.dog1 speed 2.32299995
set L4.dog1 tx 3
set L4.dog1 ty 2
set L4.dog1 x 35.7483368
set L4.dog1 y 1.98347735
set L4.dog2 moving 1
set L4.dog2 speed 2.32299995
set L4.dog2 tx 10
set L4.dog2 ty 5
set L4.dog2 x 44.0247765
set L4.dog2 y 4.07658005
set pig tx 8
set pig x 40.5994911
set timer left 18.6396942
check 901 750 c10b6ceebeb242bb
drop L4.bush(8,3)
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
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 4
set L4.dog1 ty 3
set L4.dog1 x 37.5413513
set L4.dog1 y 2.77804852
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 ty 7
set L4.dog2 x 44.746006
set L4.dog2 y 5.98935127
set pig tx 9
set pig ty 2
set pig x 42.6260033
set pig y 1.90204215
set timer left 17.6396713
check 961 800 b5b6e03b903e9a79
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
set L4.bomb6 exploded 0
set L4.bomb6 x 43.8499985
set L4.bomb6 y 3.5999999
set L4.dog1 moving 1
set L4.dog1 speed 2.32299995
set L4.dog1 ty 2
set L4.dog1 x 37.362133
set L4.dog1 y 2.2994442
set L4.dog2 moving 1
set L4.dog2 smells 1
set L4.dog2 speed 3.05861592
set L4.dog2 ty 5
set L4.dog2 x 44.0662918
set L4.dog2 y 4.17677689
set L4.farmer1 state 1
set pig cooldown 1
set pig tx 10
set pig ty 3
set pig x 43.2777672
set pig y 2.52001953
set timer left 16.6396484
check 1021 850 53c7e0162ef5b852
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
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 3
set L4.dog1 x 36.2894554
set L4.dog1 y 2.00149322
set L4.dog2 smells 0
set L4.dog2 speed 2.32299995
set L4.dog2 tx 9
set L4.dog2 ty 4
set L4.dog2 x 42.4783897
set L4.dog2 y 3.60095406
set pig cooldown 0
set pig ty 1
set pig x 42.8353271
set pig y 1.34024453
set timer left 15.6396255
check 1081 900 9d5e780a10c4aa25
drop L4.bomb6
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
set L4.dog1 moving 1
set L4.dog1 speed 2.32299995
set L4.dog1 tx 1
set L4.dog1 x 34.3846283
set L4.dog1 y 2.00000191
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 7
set L4.dog2 x 40.8523178
set L4.dog2 y 3.5999999
set L4.farmer1 state 0
set pig ty 2
set pig x 43.1302872
set pig y 2.1267612
set timer left 14.6396027
check 1141 950 9834d0f7de9f6f69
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
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 0
set L4.dog1 x 33.2696075
set L4.dog1 y 1.99999928
set L4.dog2 moving 1
set L4.dog2 smells 1
set L4.dog2 speed 2.90374923
set L4.dog2 tx 8
set L4.dog2 x 41.9160194
set L4.dog2 y 3.85540962
set L4.farmer1 state 1
set pig ty 6
set pig x 44.1837158
set pig y 4.93574524
set timer left 13.6395798
check 1153 960 56dbf31d45f860ab
set L3.dog1 x 25.6801872
set L3.dog1 y 3.14715624
set L3.dog2 moving 1
set L3.dog2 speed 2.1400001
set L3.dog2 ty 4
set L3.dog2 x 31.9848289
set L3.dog2 y 3.95955133
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 x 24.8328457
set L3.dog3 y 3.60016918
set L4.dog1 moving 1
set L4.dog1 speed 2.01999998
set L4.dog1 x 33.6877403
set L4.dog2 moving 0
set L4.dog2 smells 0
set L4.dog2 speed 0
set L4.dog2 ty 5
set L4.dog2 x 42.1367149
set L4.dog2 y 4.36907434
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 44.7269325
set pig y 5.10428381
set timer left 13.4395752
set timer running 0
end 1153

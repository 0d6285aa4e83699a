bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 1-2c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 86 kd 41
input 87 ku 41
input 88 ax 1 -1 -1
input 96 ax 0 1 -1
input 96 ax 1 0 -1
input 133 ax 0 0 -1
input 133 ax 1 1 -1
input 158 kd 41
input 159 ku 41
input 160 ax 1 -1 -1
input 203 ax 1 0 -1
input 211 ax 1 -1 -1
input 228 ax 0 -1 -1
input 228 ax 1 0 -1
input 263 ax 0 0 -1
input 263 ax 1 1 -1
input 317 ax 1 -1 -1
input 371 ax 0 1 -1
input 371 ax 1 0 -1
input 418 ax 0 -1 -1
input 425 ax 0 0 -1
input 425 ax 1 -1 -1
input 458 ax 0 1 -1
input 458 ax 1 0 -1
input 572 ax 0 0 -1
input 572 ax 1 1 -1
input 636 ax 0 1 -1
input 636 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232587b9503fb7f59bc1b557959f7ef6002febb37716338f366e7a8e7ac64de8d76710cd1df7
steps 51 e96ca69e4dc7fcdf775fc622e504356448b78f5af0db0b72668fcb4f004075a0acca91858748edde9035092228a3070d307dac9cea85edaed923eb588171572e3491d6311ef6f03c31e7cf8f3ba3aae0cd5c3ee440c6871ea9821d641226364ce877dbd9
steps 101 79fc4258fc9014bcf3e82a87884d47504b6a238654d77af99a9888f14849eb9cecd47422690bcac8c690c1b7a98029f3e6448007d675a038d7bc787a14570e02366e194f4a4fc22374bd2738f494cf7c420d8431bee4c9570d6c32c6e3e21a2b000b1c3c
steps 151 d19b905fc02aa3fdc6535b6a02b7eb4b796fad88b2c3559ec4f9e8a9b400f3eee28b0b6eb646ab2879820faf34f58dfe5b1f82318a4f45652356144c91a191405bd8b18772cd0507057e393f0c086b0cdab0e0af48d99063de98c3864000a12471c37180
steps 201 5f5fb574a8b8fcaafc7f40125ce92a8ed779122f2a72ae582ab3ea32467a5b86c10fdbdd78355375635958338a9e70066df91cdbf09f35d83d0fa054cdf6771ea55f889a3ff0f48e8b02d6f0ff5b9b521e841f140f97605ee22ffbd4eb43475e51a1b71c
steps 251 99f375269d9252ff628f8c78261681cad67d1a3d2b71602f702357430f5f27a279f7cbe6216a1aa0a1e42fae7d607155871d6bc7f6d33e9dde9c4ee1543f4722c7a1f7b417c73fddc015d9ac540aa6d0a0004cadb29d2a3067db8046c7306253d81a723a
steps 301 7d1b9912c6d0e9610d3b9f805a296acb6719cd393edd2b5fdbe9298689cd6d3abc784e8f13c636ee7f5cdc0d7191166cae16824beca71b8585db9d508f9a85153484376e3459d4feb8c72232d82170c2a7697f18976b92c489938411ba10a239c3d26119
steps 351 ed8579631f61598442ca05802ac82bc51dd1a3d96c327bfeac050ed697d5b4b18fbbb8941d5eefd3720c20ccf4ca643ccb21cd6712713dee8e5b2f028762d5d59f97a09b3ad4cfd10f347ad365ca0474f11dd37906439a4d2b19a14973dfa4aec046e11a
steps 401 8e9f48cbadff287124ca8fa51437c926453857df8348015247a72d64924d83d7504f2cc5edabd225c3aa0254e5cd64f78d0e66cff95c7d929f92e2bbe655d6131a8dbaf5ace7054416cfcc50dd6542b79ab3e45e1ceaa638cf641bfcfa32a742fb778b87
steps 451 ec8f954ffd24f9069943d45e6b35c78b3e59765461e14d180b4127f8c20abe6e7f86c1246856eecbaa64a0575184c3444ecb5b1ac351dce03587646fc93fc1a82fabd7ebac722647f4d2a99e30580305445e11bf08fbff2f0944799a70d2ea9bfe52f782
steps 501 4b8417aaf09e74930effdd9062c1b43f0f0989c1ed0976c9b4473bc886098b038d0a2acfa37492596b565a6655cffc83b63e8cb1f3b8a45ac3dd6bb259519c66291a0ca1aeb40dda5286
check 61 50 1d7d4fa986051df7
set L1.bush(3,3) exploded 0
set L1.bush(4,2) exploded 0
set L1.bush(5,1) exploded 0
set L1.bush(6,2) exploded 0
set L1.bush(7,4) exploded 0
set L1.bush(8,3) exploded 0
set L1.bush(8,4) exploded 0
set L1.dog1 dead 0
set L1.dog1 moving 1
set L1.dog1 on 1
set L1.dog1 smells 0
set L1.dog1 speed 1.98000002
set L1.dog1 tx 6
set L1.dog1 ty 0
set L1.dog1 x 6.72752666
set L1.dog1 y 0.606742144
set L1.dog2 dead 0
set L1.dog2 moving 1
set L1.dog2 on 1
set L1.dog2 smells 0
set L1.dog2 speed 2.07999992
set L1.dog2 tx 8
set L1.dog2 ty 0
set L1.dog2 x 8.31560326
set L1.dog2 y 0.399999976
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
set L3.dog1 moving 0
set L3.dog1 on 0
set L3.dog1 smells 0
set L3.dog1 speed 2.03999996
set L3.dog1 tx 4
set L3.dog1 ty 2
set L3.dog1 x 25.25
set L3.dog1 y 2
set L3.dog2 dead 0
set L3.dog2 moving 0
set L3.dog2 on 0
set L3.dog2 smells 0
set L3.dog2 speed 2.1400001
set L3.dog2 tx 8
set L3.dog2 ty 6
set L3.dog2 x 30.4499989
set L3.dog2 y 5.20000029
set L3.dog3 dead 0
set L3.dog3 moving 0
set L3.dog3 on 0
set L3.dog3 smells 0
set L3.dog3 speed 2.03999996
set L3.dog3 tx 5
set L3.dog3 ty 6
set L3.dog3 x 27.4500008
set L3.dog3 y 5.20000029
set flow expired 0
set flow level 2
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
set pig x 11.5870819
set pig y 2.89887619
set timer left 21.6399918
set timer running 1
check 121 100 eba91a915ceedbd9
set L1.dog1 tx 4
set L1.dog1 x 4.87622452
set L1.dog1 y 0.400085926
set L1.dog2 ty 2
set L1.dog2 x 9.23407269
set L1.dog2 y 1.95752776
set L2.bomb1 exploded 0
set L2.bomb1 x 12.1500006
set L2.bomb1 y 4.4000001
set L2.dog1 tx 4
set L2.dog1 x 16.5603542
set L2.dog1 y 5.19997025
set L2.dog2 tx 6
set L2.dog2 x 17.2483234
set L2.dog2 y 2.03978372
set pig cooldown 1
set pig tx 1
set pig ty 4
set pig x 13.1526403
set pig y 3.70376778
set timer left 20.6399689
check 181 150 50cc7e7c07e01c3c
set L1.dog1 ty 1
set L1.dog1 x 4.87611151
set L1.dog1 y 1.00205588
set L1.dog2 ty 0
set L1.dog2 x 8.20714378
set L1.dog2 y 0.4211061
set L2.bomb2 exploded 0
set L2.bomb2 x 14.4500008
set L2.bomb2 y 5.20000029
set L2.dog1 smells 1
set L2.dog1 speed 3.22320008
set L2.dog1 tx 3
set L2.dog1 x 15.1734257
set L2.dog1 y 5.19999981
set L2.dog2 ty 3
set L2.dog2 x 17.533247
set L2.dog2 y 2.75556922
set pig tx 2
set pig x 13.836915
set pig y 3.92848682
set timer left 19.639946
check 241 200 5ead594cb6c57180
drop L2.bomb1
drop L2.bush(0,6)
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 5
set L1.dog1 ty 0
set L1.dog1 x 5.64330769
set L1.dog1 y 0.400060177
set L1.dog2 tx 5
set L1.dog2 x 6.12752533
set L1.dog2 y 0.400005341
set L2.dog1 smells 0
set L2.dog1 speed 2.03999996
set L2.dog1 tx 5
set L2.dog1 x 17.8484058
set L2.dog2 tx 7
set L2.dog2 ty 2
set L2.dog2 x 18.6318302
set L2.dog2 y 2.00007176
set L2.key1 on 1
set L2.key1 x 12.4500008
set L2.key1 y 5.20000029
set pig cooldown 0
set pig tx 1
set pig ty 2
set pig x 12.5097075
set pig y 2.10152483
set timer left 18.6399231
check 301 250 94c121b714dcb71c
drop L2.bomb2
set L1.dog1 moving 1
set L1.dog1 speed 1.98000002
set L1.dog1 tx 6
set L1.dog1 x 6.3561058
set L1.dog1 y 0.400017738
set L1.dog2 x 5.29552078
set L1.dog2 y 0.399999738
set L2.bush(1,6) exploded 1
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 6
set L2.dog1 ty 5
set L2.dog1 x 18.159008
set L2.dog1 y 4.42673206
set L2.dog2 tx 8
set L2.dog2 ty 4
set L2.dog2 x 19.7885914
set L2.dog2 y 3.43630099
set pig tx 0
set pig ty 4
set pig x 12.1038637
set pig y 3.89927721
set timer left 17.6399002
check 361 300 42ab21440f36723a
drop L2.bush(1,6)
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 7
set L1.dog1 x 7.62330246
set L1.dog1 y 0.399999857
set L1.dog2 tx 7
set L1.dog2 x 7.37553215
set L2.dog1 moving 1
set L2.dog1 speed 2.34599996
set L2.dog1 tx 5
set L2.dog1 ty 6
set L2.dog1 x 17.5018654
set L2.dog1 y 5.19859838
set L2.dog2 speed 2.46099997
set L2.dog2 ty 3
set L2.dog2 x 19.5203571
set L2.dog2 y 2.72095656
set L2.key1 on 0
set pig key 1
set pig ty 3
set pig x 11.5982409
set pig y 2.55096292
set timer left 16.6398773
check 421 350 7390fe965d656119
set L1.dog1 moving 1
set L1.dog1 speed 1.98000002
set L1.dog1 tx 5
set L1.dog1 x 6.07890654
set L1.dog2 tx 8
set L1.dog2 ty 1
set L1.dog2 x 8.93789196
set L1.dog2 y 1.17032826
set L2.dog1 tx 3
set L2.dog1 x 15.1558609
set L2.dog1 y 5.19999933
set L2.dog2 tx 6
set L2.dog2 ty 2
set L2.dog2 x 17.5388737
set L2.dog2 y 2.00022388
set pig tx 2
set pig ty 2
set pig x 13.5895157
set pig y 2.09807515
set timer left 15.6398544
check 481 400 0aa40ba22917e11a
set L1.dog1 tx 6
set L1.dog1 x 6.4353056
set L1.dog2 x 8.82190037
set L1.dog2 y 0.858394384
set L2.dog1 tx 2
set L2.dog1 ty 4
set L2.dog1 x 13.8736429
set L2.dog1 y 3.66304159
set L2.dog2 ty 3
set L2.dog2 x 17.4970322
set L2.dog2 y 2.65835786
set pig tx 3
set pig ty 0
set pig x 13.9544373
set pig y 0.501146317
set timer left 14.6398315
check 541 450 db4b0fb01dea8b87
set L1.dog1 tx 8
set L1.dog1 x 8.41530514
set L1.dog2 tx 6
set L1.dog2 ty 0
set L1.dog2 x 7.03925467
set L1.dog2 y 0.400150657
set L2.dog1 tx 3
set L2.dog1 ty 2
set L2.dog1 x 13.873601
set L2.dog1 y 2.01433277
set L2.dog2 speed 3.79322147
set L2.dog2 tx 4
set L2.dog2 x 15.5110521
set L2.dog2 y 2.66978765
set pig tx 6
set pig x 16.9544125
set pig y 0.499812037
set timer left 13.6398087
check 601 500 7cfb27e3be06f782
set L1.dog1 tx 7
set L1.dog1 x 7.66290236
set L1.dog2 tx 4
set L1.dog2 x 4.9592433
set L1.dog2 y 0.399998426
set L2.dog1 tx 5
set L2.dog1 x 16.2193298
set L2.dog1 y 2.00000048
set L2.dog2 speed 2.46099997
set L2.dog2 tx 3
set L2.dog2 ty 2
set L2.dog2 x 14.6615171
set L2.dog2 y 2.00231385
set pig tx 8
set pig ty 2
set pig x 19.0199986
set pig y 1.84812629
set timer left 12.6397858
check 646 537 2c2c5cccfdb0df18
set L1.dog1 tx 6
set L1.dog1 x 6.15810633
set L1.dog2 tx 5
set L1.dog2 x 5.95764875
set L1.dog2 y 0.399999976
set L2.dog1 speed 3.22320008
set L2.dog1 tx 7
set L2.dog1 x 18.3288651
set L2.dog2 speed 2.1400001
set L2.dog2 tx 2
set L2.dog2 ty 3
set L2.dog2 x 13.4389925
set L2.dog2 y 2.46695161
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 20.1606731
set pig y 3.50787258
set timer left 11.8997688
set timer running 0
end 646

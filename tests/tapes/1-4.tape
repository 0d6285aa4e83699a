bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-4
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 110 ax 0 0 -1
input 110 ax 1 1 -1
input 144 ax 0 1 -1
input 144 ax 1 0 -1
input 220 kd 41
input 221 ku 41
input 222 ax 0 -1 -1
input 293 kd 41
input 293 ax 0 0 -1
input 294 ku 41
input 295 ax 1 -1 -1
input 325 ax 0 1 -1
input 325 ax 1 0 -1
input 338 ax 0 0 -1
input 355 kd 41
input 356 ku 41
input 357 ax 0 -1 -1
input 370 ax 0 0 -1
input 370 ax 1 -1 -1
input 403 ax 0 1 -1
input 403 ax 1 0 -1
input 439 ax 0 0 -1
input 439 ax 1 -1 -1
input 473 ax 0 1 -1
input 473 ax 1 0 -1
input 484 ax 0 -1 -1
input 485 ax 0 1 -1
input 486 ax 0 -1 -1
input 487 ax 0 1 -1
input 488 ax 0 -1 -1
input 490 ax 0 1 -1
input 491 ax 0 -1 -1
input 492 ax 0 1 -1
input 493 ax 0 -1 -1
input 494 ax 0 1 -1
input 496 ax 0 -1 -1
input 497 ax 0 1 -1
input 498 ax 0 -1 -1
input 499 ax 0 1 -1
input 500 ax 0 -1 -1
input 502 ax 0 1 -1
input 503 ax 0 -1 -1
input 504 ax 0 1 -1
input 505 ax 0 -1 -1
input 506 ax 0 1 -1
input 508 ax 0 -1 -1
input 509 ax 0 1 -1
input 510 ax 0 -1 -1
input 511 ax 0 1 -1
input 512 ax 0 -1 -1
input 514 ax 0 1 -1
input 581 ax 0 0 -1
input 581 ax 1 1 -1
input 672 ax 1 -1 -1
input 695 ax 0 1 -1
input 695 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232571586a746bc9e2919c941938a1d670a0c7218a00216450a296c9afc292c8713926af2202
steps 51 ad384db3ed20fee979a1b403836e0a3e66dae80777393b19e9749741e442bbbb291bd2a6a745413986c4084d5743b030b80f39fb8c7da5e32644a762a94a10d2500106665f7b0e5bb33635735664ba5795d61932e4a15caa5caf9b08b59265c1fcc14c9c
steps 101 d13455eedb352c1c85cffccb4d00724160c3e37ae2cf4983739f20e79e512e97af721aaf0feef5a996ac16f06172a3e9466f3e06b345368c107a58a714c098f83e8c5d1abff64b1f02c6438ad6a24e4ae0f06c431b746910e59be40fb490490e7f96ab2c
steps 151 6c0b9aac501b708ee1f68a7ec88f117337fe37846cb79619edf4f8675a5897cf4380f41ea90b2d403d9b5d4dcb30bc834eb6a96ffa453eeca896e9f440dac5f68c988c7d6fa4e8a77057b601093514672a6ff75366334c9e0d921467b9fb03807f349c08
steps 201 8192e4a2f1740e6b583aad2886dd37e3208982c1b72ca4a639e4098383583721c08f9257add3a3fac6fe545ed52cbcc970c8c8e67b09552d402cf2cb023729a1ea579f925bb083be55edcab1d7744f710ed5d7fa4f8f54cf27d4d5748bf015b3fcf4774e
steps 251 0bd8f84d98282f63f6edf88150332a7e3615ae841f64a5748ad947501f26d2b6e06f8960ac30f70ad12228cedbe0a1573307e057e45fe2375aa1597094f821b4a62bc5399f83e82f658193fa8b9407124726c8ce82c796554f2f9c2dbe980f097ab364f5
steps 301 117fa5954d63711031a512b3783a8ba76e33235a9e67739c1549bb1d79886ccebd794d635ea916887dd882af5775dcab5d2b123822848e4a0575d35bf14020060e2a067603946ca5917df2a9532f4639f95dfa00541e805e1a39539aaf91e8523f29987c
steps 351 66b932e5da3fc9f5b193c4580accfb7a9d3cd521d92106cfa28894f7218b9e18279d32136f15ab754604e266bda0e044801a28d74268bf694dae2075d02d110d4057435ece52510c223c125f7468634ef3326952ae61a8332c85bef5d3706a85451eaff1
steps 401 5f947b16fccd841c779005250a7fac84034745cf53eae2a1b036efc6876e5394861d4e54d25048254b909a28e2076dd9bbad175ad67142dbaebeab2c5639e3d0cf0f7e25d57d0b00679ad6f8a5a22894e34a3545c2bd51ac4fb44e5835be68a1b90d5bbf
steps 451 037401ccbe159e93a898efa888b7d2686f43dcb5fecd6426b5dc66af16e4edd4fcaa0d78e60f131ced4ff9433f6421dbf0a2c1e974066bd22904e37a4cafb4940d3cfb76a0d2ab51b232c9e1d38e4df92d403fb92394a00fdc9349710c5c794326fef4cd
steps 501 29b3f6392aa2a65e7c94852318072c41358981cfca1f107739ba5a8f5d5833185eb669544edbe6e3dcc8e12f183ea373a973e59a4dc3f04657d2076eec082d3f2aac98acf7a58e570b782ffe735af43a38d9f2da43a0d645d76abad2385d3265877baa03
steps 551 f06d7d7c137db488a9f6a210b7ad804ea71a5868660a013eb9bf4223133e7772753fa1d23031e6fb85d8cf1d67bb8e198a5c92d46a8a7e60d2ea73ab8d1729e399afd6fa
check 61 50 aaab770f5b2b2202
set L3.bush(2,4) exploded 0
set L3.bush(4,0) exploded 0
set L3.bush(5,3) exploded 0
set L3.bush(6,2) exploded 0
set L3.bush(7,2) exploded 0
set L3.bush(8,0) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 1
set L3.dog1 on 1
set L3.dog1 smells 0
set L3.dog1 speed 1.62
set L3.dog1 tx 6
set L3.dog1 ty 4
set L3.dog1 x 23.7320232
set L3.dog1 y 3.28539348
set L4.bush(0,6) exploded 0
set L4.bush(2,1) exploded 0
set L4.bush(4,4) exploded 0
set L4.bush(6,4) exploded 0
set L4.bush(6,5) exploded 0
set L4.bush(7,4) exploded 0
set L4.bush(8,6) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 1
set L4.dog1 on 1
set L4.dog1 smells 0
set L4.dog1 speed 1.67999995
set L4.dog1 tx 8
set L4.dog1 ty 2
set L4.dog1 x 35.3612251
set L4.dog1 y 2.29662657
set L4.dog2 dead 0
set L4.dog2 moving 1
set L4.dog2 on 1
set L4.dog2 smells 0
set L4.dog2 speed 1.77999997
set L4.dog2 tx 4
set L4.dog2 ty 2
set L4.dog2 x 31.3499985
set L4.dog2 y 2.2666657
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
set L5.dog1 moving 0
set L5.dog1 on 0
set L5.dog1 smells 0
set L5.dog1 speed 1.74000001
set L5.dog1 tx 4
set L5.dog1 ty 3
set L5.dog1 x 41.5499992
set L5.dog1 y 2.79999995
set L5.dog2 dead 0
set L5.dog2 moving 0
set L5.dog2 on 0
set L5.dog2 smells 0
set L5.dog2 speed 1.84000003
set L5.dog2 tx 8
set L5.dog2 ty 5
set L5.dog2 x 46.1499977
set L5.dog2 y 4.4000001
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
set pig x 27.5870667
set pig y 2.89887619
set timer left 44.6399918
set timer running 1
check 121 100 fede6b865f564c9c
set L3.dog1 tx 5
set L3.dog1 x 22.549839
set L3.dog1 y 3.59981704
set L4.dog1 tx 7
set L4.dog1 x 33.8775711
set L4.dog1 y 2.00025201
set L4.dog2 ty 0
set L4.dog2 x 30.7249966
set L4.dog2 y 0.59999752
set pig tx 2
set pig ty 5
set pig x 29.8373661
set pig y 4.00559568
set timer left 43.6399689
check 181 150 531267bf184eab2c
set L3.dog1 tx 3
set L3.dog1 x 20.9298325
set L3.dog1 y 3.60000038
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 6
set L4.dog1 x 33.2727737
set L4.dog1 y 2.0000093
set L4.dog2 ty 2
set L4.dog2 x 31.2250004
set L4.dog2 y 1.93333352
set pig tx 4
set pig ty 6
set pig x 32.0923119
set pig y 5.09699869
set timer left 42.639946
check 241 200 5af3124de3209c08
set L3.dog1 tx 5
set L3.dog1 x 22.4202385
set L3.dog1 y 3.5999999
set L4.bomb1 exploded 0
set L4.bomb1 x 34.4500008
set L4.bomb1 y 5.20000029
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 ty 1
set L4.dog1 x 33.0716286
set L4.dog1 y 1.50145662
set L4.dog2 tx 2
set L4.dog2 x 29.4936352
set L4.dog2 y 1.99978387
set pig cooldown 1
set pig tx 5
set pig x 33.1721611
set pig y 5.10023117
set timer left 41.6399231
check 301 250 187f92a6d4f2774e
set L3.dog1 tx 6
set L3.dog1 x 24.0402451
set L4.bomb2 exploded 0
set L4.bomb2 x 30.4500008
set L4.bomb2 y 5.20000029
set L4.dog1 tx 7
set L4.dog1 ty 0
set L4.dog1 x 33.1552162
set L4.dog1 y 0.40160346
set L4.dog2 ty 4
set L4.dog2 x 29.8036556
set L4.dog2 y 3.47604942
set pig tx 2
set pig x 30.4868145
set pig y 4.81933355
set timer left 40.6399002
check 361 300 bbbf671fe40164f5
drop L4.bomb1
set L3.dog1 tx 8
set L3.dog1 x 25.6602516
set L4.bomb3 exploded 0
set L4.bomb3 x 30.8500004
set L4.bomb3 y 3.60000014
set L4.bush(6,5) exploded 1
set L4.bush(8,6) exploded 1
set L4.dog1 x 33.4912148
set L4.dog1 y 0.400068045
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 1
set L4.dog2 x 28.8949203
set L4.dog2 y 3.59891605
set L4.key1 on 1
set L4.key1 x 36.4500008
set L4.key1 y 5.20000029
set pig tx 3
set pig ty 4
set pig x 30.4854774
set pig y 3.69574165
set timer left 39.6398773
check 421 350 b364f0b52515987c
drop L4.bomb2
drop L4.bush(6,5)
drop L4.bush(8,6)
set L3.dog1 ty 2
set L3.dog1 x 25.3347569
set L3.dog1 y 2.22608948
set L4.bush(0,6) exploded 1
set L4.dog1 tx 6
set L4.dog1 ty 1
set L4.dog1 x 32.9451141
set L4.dog1 y 1.18691397
set L4.dog2 moving 1
set L4.dog2 speed 2.02564144
set L4.dog2 x 29.2868309
set L4.dog2 y 3.5993607
set pig cooldown 0
set pig ty 2
set pig x 30.3756065
set pig y 2.12270832
set timer left 38.6398544
check 481 400 3684f92f7d72aff1
drop L4.bomb3
drop L4.bush(0,6)
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 ty 1
set L3.dog1 x 24.9593601
set L3.dog1 y 1.2249577
set L4.bush(4,4) exploded 1
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 2
set L4.dog1 x 33.2400398
set L4.dog1 y 1.97343969
set L4.dog2 speed 1.77999997
set L4.dog2 tx 2
set L4.dog2 ty 3
set L4.dog2 x 29.4110966
set L4.dog2 y 2.43012476
set pig tx 4
set pig ty 0
set pig x 31.1015778
set pig y 0.530180454
set timer left 37.6398315
check 541 450 99e59d78acae5bbf
drop L4.bush(4,4)
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 tx 5
set L4.dog1 x 32.60186
set L4.dog1 y 1.99056065
set L4.dog2 tx 3
set L4.dog2 ty 2
set L4.dog2 x 30.6136208
set L4.dog2 y 2.00052571
set pig tx 6
set pig x 32.5349846
set pig y 0.502042413
set timer left 36.6398087
check 601 500 507417731183f4cd
set L3.dog1 moving 1
set L3.dog1 speed 1.62
set L3.dog1 ty 2
set L3.dog1 x 25.1300049
set L3.dog1 y 1.6800133
set L4.dog1 tx 4
set L4.dog1 x 31.1372643
set L4.dog1 y 1.68643105
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 4
set L4.dog2 ty 3
set L4.dog2 x 31.5456333
set L4.dog2 y 2.78945327
set pig tx 8
set pig ty 1
set pig x 34.8730431
set pig y 1.45409846
set timer left 35.6397858
check 661 550 cebfab248bf7aa03
set L3.dog1 ty 3
set L3.dog1 x 25.6988258
set L3.dog1 y 3.19686866
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 1
set L4.dog1 x 30.956192
set L4.dog1 y 1.21608162
set L4.dog2 moving 1
set L4.dog2 speed 1.77999997
set L4.dog2 ty 2
set L4.dog2 x 31.3458748
set L4.dog2 y 2.2560277
set pig ty 5
set pig x 35.9264717
set pig y 4.26308537
set timer left 34.6397629
check 702 584 a8a60681e9148caf
drop L4.key1
set L3.dog1 tx 7
set L3.dog1 ty 4
set L3.dog1 x 25.1339588
set L3.dog1 y 3.59750819
set L4.dog2 ty 1
set L4.dog2 x 30.8597412
set L4.dog2 y 0.959318161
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
set L6.dog1 moving 0
set L6.dog1 on 0
set L6.dog1 smells 0
set L6.dog1 speed 2.06999993
set L6.dog1 tx 4
set L6.dog1 ty 0
set L6.dog1 x 52.6500015
set L6.dog1 y 0.400000095
set L6.dog2 dead 0
set L6.dog2 moving 0
set L6.dog2 on 0
set L6.dog2 smells 0
set L6.dog2 speed 2.06999993
set L6.dog2 tx 8
set L6.dog2 ty 4
set L6.dog2 x 57.8499985
set L6.dog2 y 3.60000014
set L6.dog3 dead 0
set L6.dog3 moving 0
set L6.dog3 on 0
set L6.dog3 smells 0
set L6.dog3 speed 2.01999998
set L6.dog3 tx 10
set L6.dog3 ty 0
set L6.dog3 x 58.6500015
set L6.dog3 y 0.400000095
set L6.farmer1 moving 0
set L6.farmer1 on 0
set L6.farmer1 speed 1.52999997
set L6.farmer1 state -1
set L6.farmer1 tx 8
set L6.farmer1 ty 2
set L6.farmer1 x 57.25
set L6.farmer1 y 2
set flow level 5
set flow stars 3
set flow transition 1
set pig tx -1
set pig ty -1
set pig x 35.8499985
set pig y 3.60000014
set timer left 33.9597473
set timer running 0
end 702

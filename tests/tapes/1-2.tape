bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-2
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 79 ax 0 0 -1
input 79 ax 1 1 -1
input 90 kd 41
input 91 ku 41
input 92 ax 1 -1 -1
input 103 ax 0 -1 -1
input 103 ax 1 0 -1
input 138 ax 0 0 -1
input 245 ax 1 1 -1
input 275 ax 0 1 -1
input 275 ax 1 0 -1
input 364 kd 41
input 365 ku 41
input 366 ax 0 -1 -1
input 377 ax 0 0 -1
input 377 ax 1 -1 -1
input 390 ax 1 0 -1
input 489 ax 1 1 -1
input 502 ax 0 1 -1
input 502 ax 1 0 -1
input 535 ax 0 0 -1
input 535 ax 1 -1 -1
input 565 ax 0 1 -1
input 565 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325dd4b720ca7527c9d2999d3b28a356f7244eaa9e990697af3a0941587c47aa431029e0e91
steps 51 fdae9b9d0451ca0fc3ba1ec9e73a2d124fd036bd53e536c600987bbc0f203bb347c732eae0aff2ee7793900829d6ff4ca4b5ae3fe852076cb2d0253ce4a8d88823fef48142a282e839689a470580987213df7308ee3eef7a5102b0597f171a280de950a0
steps 101 a0158a028b74df62990dd1e4211fb2bc3d6195fbed616abcc03b59a9d1c688c19865846c885e65199830f197f21a438dcb0b07f932b8751f52c2e425d0b4b4c0a20db5f243b4901d5c9a166fe625a7acebf375a6a6d9a128def0e3f56832913383dce009
steps 151 c11389a2d7d5a7508fc7ff9eb9ba1797da60115a8cd3c8c49d11484b03ca0d5d3b60dc5f6a8e07fe965b6ff4b3ed83ba49524a7e116ae85df1cde20b9ae16ed4cf73d14d4950211c8004722dda89236a07e920c72e2dfc1f300b5a1fed52daec9080104a
steps 201 85162ec989ce84d9576a0aa1b4ef2baae0397c353fc49a08721f801a655422a53d2ef5a73edfce26f92e9e977c848efe01ae8f942712c222ab67a93250b572142ce006d1c4b53dcbb0625beb41e0769d97884c8da9939e71f669309098a6d18f9b7bd7da
steps 251 5decabdd27c2f2b3813866361d1fc285f78c37f777a9aeb198bc486f95f71be755694cbe7cd6b17f6118d1699cc6fd9fc90dc3812e7edd6fd6e756f77de217c6ba5299ddd2cd59c256bc27a21ad02771ec27d736d23554943693aa8a6ff9b590948f4c23
steps 301 90aa9aebab15537f9813546656ea8c5c5da2339380f8c981f08e5d2e4183c9f9d51e75668663aff56a7c4070b68a55f7c2ba829cf2cdf9f623f3f6f0bb813ae5cba8740385920d4935ec357feaebc7a9261216df0b7cc59da5354b60fca31bf2e0396bec
steps 351 acb7aaafe9a3372db0af1c33025b4301e831390951063aeca91b3a8b300d7c1141995b53d905ad16dd031181a608b97d0f28fb9f16769e5ad8087a067383ea381b890689a46f6ad7e07375ab14c40cb4b477fa8c9e2f7b9947bf378b7abee368a234f7f1
steps 401 e24542284be38b8b2ac01768ad1bc7ad6381177ed579e0d245e26990aeb6b0880cc2267bbb889e70c3fff665da9f42faa3f1392a4a1288a1741069f06e69e5bff242ad383f3d49d69dab0e47eb0dbf19c9dc04c03be6cc1fd5f1f1b2e4db6283311c6a56
steps 451 5ffce80558ecfcc66fb9546e3c3b5add87c433482e8af53dc1384428852eb7ba43c4ff07e7fd2e00817478171dc2e25d098b2947
check 61 50 f8a92c705c330e91
set L1.bush(2,2) exploded 0
set L1.bush(3,3) exploded 0
set L1.key1 on 1
set L1.key1 x 5.8499999
set L1.key1 y 3.60000014
set L2.bush(2,4) exploded 0
set L2.bush(4,2) exploded 0
set L2.bush(5,3) exploded 0
set L2.bush(6,4) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 1
set L2.dog1 on 1
set L2.dog1 smells 0
set L2.dog1 speed 1.55999994
set L2.dog1 tx 5
set L2.dog1 ty 2
set L2.dog1 x 14.7492065
set L2.dog1 y 2
set L3.bush(2,4) exploded 0
set L3.bush(4,0) exploded 0
set L3.bush(5,3) exploded 0
set L3.bush(6,2) exploded 0
set L3.bush(7,2) exploded 0
set L3.bush(8,0) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 0
set L3.dog1 on 0
set L3.dog1 smells 0
set L3.dog1 speed 1.62
set L3.dog1 tx 6
set L3.dog1 ty 3
set L3.dog1 x 23.5499992
set L3.dog1 y 2.79999995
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
set pig tx 1
set pig ty 2
set pig x 10.2100067
set pig y 2
set timer left 30.6399918
set timer running 1
check 121 100 8d0a08620d1e50a0
set L2.bomb1 exploded 0
set L2.bomb1 x 11.5500002
set L2.bomb1 y 2.79999995
set L2.dog1 tx 6
set L2.dog1 ty 1
set L2.dog1 x 14.8773212
set L2.dog1 y 1.00622582
set pig cooldown 1
set pig x 10.2539797
set pig y 2.10168576
set timer left 29.6399689
check 181 150 53e02c60876ae009
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 0
set L2.dog1 x 14.6582317
set L2.dog1 y 0.421952724
set pig cooldown 0
set pig tx 0
set pig x 9.41397381
set timer left 28.639946
check 241 200 8b2844c84670104a
drop L2.bomb1
set L2.bush(2,4) exploded 1
set L2.dog1 moving 1
set L2.dog1 speed 1.55999994
set L2.dog1 tx 5
set L2.dog1 x 13.8784122
set L2.dog1 y 0.404973626
set timer left 27.6399231
check 301 250 564bd5814a6ed7da
drop L2.bush(2,4)
set L2.dog1 tx 4
set L2.dog1 x 12.3184452
set L2.dog1 y 0.400001645
set pig tx 1
set pig ty 4
set pig x 11.2606735
set pig y 3.50617981
set timer left 26.6399002
check 361 300 7376cc8481544c23
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 3
set L2.dog1 x 11.6632366
set L2.dog1 y 0.399999738
set pig tx 4
set pig x 14.2606945
set timer left 25.6398773
check 421 350 3dd326c6be4c6bec
set L2.bomb2 exploded 0
set L2.bomb2 x 14.8500004
set L2.bomb2 y 3.60000014
set pig cooldown 1
set pig ty 3
set pig x 13.7289486
set pig y 2.88820243
set timer left 24.6398544
check 481 400 bc4bd01c7d4ff7f1
set L2.dog1 moving 1
set L2.dog1 speed 1.55999994
set L2.dog1 tx 4
set L2.dog1 ty 1
set L2.dog1 x 12.8387718
set L2.dog1 y 0.921533585
set pig cooldown 0
set timer left 23.6398315
check 541 450 229d5ddae4c46a56
drop L2.bomb2
drop L2.bush(5,3)
drop L2.bush(6,4)
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 x 12.9429302
set L2.dog1 y 1.18230104
set L2.key1 on 0
set L2.key1 x 15.8500004
set L2.key1 y 3.60000014
set pig key 1
set pig tx 6
set pig ty 4
set pig x 15.5353661
set pig y 3.225281
set timer left 22.6398087
check 573 476 98c5836323dc12c5
drop L2.key1
set L4.bush(0,6) exploded 0
set L4.bush(2,1) exploded 0
set L4.bush(4,4) exploded 0
set L4.bush(6,4) exploded 0
set L4.bush(6,5) exploded 0
set L4.bush(7,4) exploded 0
set L4.bush(8,6) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 0
set L4.dog1 on 0
set L4.dog1 smells 0
set L4.dog1 speed 1.67999995
set L4.dog1 tx 8
set L4.dog1 ty 3
set L4.dog1 x 35.5499992
set L4.dog1 y 2.79999995
set L4.dog2 dead 0
set L4.dog2 moving 0
set L4.dog2 on 0
set L4.dog2 smells 0
set L4.dog2 speed 1.77999997
set L4.dog2 tx 4
set L4.dog2 ty 3
set L4.dog2 x 31.5499992
set L4.dog2 y 2.79999995
set flow level 3
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 15.25
set pig y 2
set timer left 22.1197968
set timer running 0
end 573

bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-1
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 108 ax 0 1 -1
input 108 ax 1 0 -1
input 185 ax 0 0 -1
input 185 ax 1 -1 -1
input 215 ax 0 1 -1
input 215 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325cf4ddcf5c8e8c814b56ea01be20064918ac2927181f144fc6358f591b6119a0d9731d19e
steps 51 9b1302d1bab4f6c9e972adea033e4820fcb8c2f0dcc3806d9ace1274bd2260490a38face46060a0d728f4923a2cf2b69332e5e3e24515e6acf224b4a549c7563c6b7f65892817406aff69c9313ae6d4f96cc2701f6e16f05f741703981fa85ed9b246a73
steps 101 a67be8d9561af3d4c3d0743573e7e8e7e86fdca8a69024dd62ce6af5d2d07b15f0251a8ef98f428b6ed7aaa0af5ccd51719e53b53ce5b19f2cff2d253a7e28f05dd73b60d6f5b2398f1b8344f286512299fcd05ce116d70ed9e5f289342161889f02aae7
steps 151 67ed486dac6f6ec0c29a52f2c5923091be6262aab2089e8cf627b4fb3fcfb6cd9d1259d7f3a2b0056fa4bf49c6d4844b767583f2f4b7baf290e945086895b52d6ae22967bd2e2d58ce82196045a498fad3c14272bc339526040821db61866d9be768adc3
steps 201 3cfaae94dcbbaa4c9985dd1924e18a06bba3f5ce01dd7b4a0a387a4ce5ad12f27d91
check 61 50 68ce4dcab4d6d19e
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
set L2.dog1 moving 0
set L2.dog1 on 0
set L2.dog1 smells 0
set L2.dog1 speed 1.55999994
set L2.dog1 tx 5
set L2.dog1 ty 2
set L2.dog1 x 14.25
set L2.dog1 y 2
set flow expired 0
set flow level 1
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
set pig x 0.987078071
set pig y 1.29887617
set timer left 39.6399918
set timer running 1
check 121 100 3c90da56444e6a73
set pig tx 1
set pig ty 4
set pig x 2.46870542
set pig y 3.48988676
set timer left 38.6399689
check 181 150 0ffda8bb4f12aae7
set L1.key1 on 0
set pig key 1
set pig tx 4
set pig x 5.46782064
set pig y 3.49876261
set timer left 37.639946
check 241 200 15fb41f1128cadc3
set pig tx 5
set pig ty 2
set pig x 6.44112873
set pig y 2.09426856
set timer left 36.6399231
check 262 217 93a018d647604f63
drop L1.key1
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
set flow level 2
set flow stars 3
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 7.25
set pig y 2
set timer left 36.2999153
set timer running 0
end 262

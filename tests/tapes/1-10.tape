bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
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
input 233 ax 0 -1 -1
input 234 ax 0 1 -1
input 235 ax 0 -1 -1
input 236 ax 0 1 -1
input 238 ax 0 -1 -1
input 239 ax 0 1 -1
input 240 ax 0 -1 -1
input 241 ax 0 1 -1
input 242 ax 0 -1 -1
input 244 ax 0 1 -1
input 245 ax 0 -1 -1
input 246 ax 0 1 -1
input 247 ax 0 -1 -1
input 248 ax 0 1 -1
input 250 ax 0 -1 -1
input 251 ax 0 1 -1
input 252 ax 0 -1 -1
input 253 ax 0 1 -1
input 254 ax 0 -1 -1
input 256 ax 0 1 -1
input 257 ax 0 -1 -1
input 258 ax 0 1 -1
input 259 ax 0 -1 -1
input 260 ax 0 1 -1
input 268 ax 0 0 -1
input 268 ax 1 1 -1
input 298 ax 0 1 -1
input 298 ax 1 0 -1
input 352 ax 0 -1 -1
input 353 ax 0 1 -1
input 354 ax 0 -1 -1
input 355 ax 0 1 -1
input 356 ax 0 -1 -1
input 358 ax 0 1 -1
input 359 ax 0 -1 -1
input 360 ax 0 1 -1
input 361 ax 0 -1 -1
input 362 ax 0 1 -1
input 364 ax 0 -1 -1
input 365 ax 0 1 -1
input 366 ax 0 -1 -1
input 367 ax 0 1 -1
input 368 ax 0 -1 -1
input 370 ax 0 1 -1
input 371 ax 0 -1 -1
input 372 ax 0 1 -1
input 373 ax 0 -1 -1
input 374 ax 0 1 -1
input 397 kd 41
input 398 ku 41
input 399 ax 0 -1 -1
input 428 ax 0 0 -1
input 428 ax 1 -1 -1
input 467 ax 1 1 -1
input 470 ax 0 -1 -1
input 470 ax 1 0 -1
input 511 ax 0 0 -1
input 511 ax 1 1 -1
input 516 ax 0 1 -1
input 516 ax 1 0 -1
input 522 ax 0 -1 -1
input 528 ax 0 0 -1
input 552 ax 0 1 -1
input 626 ax 0 0 -1
input 626 ax 1 1 -1
input 635 kd 41
input 636 ku 41
input 637 ax 1 -1 -1
input 648 ax 0 -1 -1
input 648 ax 1 0 -1
input 683 ax 0 0 -1
input 683 ax 1 1 -1
input 746 ax 0 1 -1
input 746 ax 1 0 -1
input 776 kd 41
input 777 ku 41
input 781 ax 0 0 -1
input 781 ax 1 1 -1
input 815 ax 0 -1 -1
input 815 ax 1 0 -1
input 829 ax 0 0 -1
input 834 ax 0 -1 -1
input 862 kd 41
input 862 ax 0 1 -1
input 863 ku 41
input 864 ax 0 -1 -1
input 923 ax 0 0 -1
input 931 ax 0 -1 -1
input 947 ax 0 0 -1
input 947 ax 1 -1 -1
input 987 ax 1 1 -1
input 990 ax 0 1 -1
input 990 ax 1 0 -1
input 1025 ax 0 0 -1
input 1025 ax 1 1 -1
input 1058 ax 0 1 -1
input 1058 ax 1 0 -1
input 1139 ax 0 0 -1
input 1139 ax 1 -1 -1
input 1170 ax 0 1 -1
input 1170 ax 1 0 -1
input 1213 ax 0 0 -1
input 1213 ax 1 -1 -1
input 1280 ax 0 1 -1
input 1280 ax 1 0 -1
input 1397 kd 41
input 1398 ku 41
input 1398 ax 0 0 -1
input 1399 ax 1 1 -1
input 1476 kd 41
input 1477 ku 41
input 1478 ax 1 -1 -1
input 1489 ax 0 -1 -1
input 1489 ax 1 0 -1
input 1524 ax 0 0 -1
input 1524 ax 1 -1 -1
input 1558 ax 0 1 -1
input 1558 ax 1 0 -1
input 1592 ax 0 0 -1
input 1592 ax 1 -1 -1
input 1651 ax 1 1 -1
input 1672 ax 0 1 -1
input 1672 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523254dfd02c9622fd1ed9b085bde8214165def03748aa3131b3ec75f1e3b58c2b8c9914b4c7a
steps 51 e30105bc5ad40cd41c656a9d6acd2045099f799cc831e95fcfbf9b2bb537682155d16141b94d5d669be5f6867fc62a226e3b3f7070133186ee70b3081eb615a479066fc4abeddcd4691b0d4bc6acc1fc7029b809b73ce88f55336f8e151a699698e520b3
steps 101 36011f215639f512cb96b771415683bd1b044b0829400204379d4e0a9310fd1980038ba1c10ca8958bd1d1b38fea070feba19b6d117ce12486d5f73353f79b0f60ff7b407914ec48cbbc484f7a46b6763f8f90ded02a9ffa52e38b83ea5d8277933291be
steps 151 0d2fe923c1cb2c67cf17f7bb18bc92cbb554e4f6fbbecf0d6278f809a7ee00a836902a0a93ee688e6edfd6f786d5ab11e1f66f88686cb833117ad48b55d1753530b4c22a37999a38fbb59225de3b0ee4441bd7989cb1533a1e2923bd7fa45dfdee414a4e
steps 201 874d39d8c2f3bf7163f74056acd1ad619d87711985b28ebdf949fb57bdf53ed2cc664379388835dcf12faaf956068587b572974718096104a2bc04e701aa7c5ffad8e8066e7247d4322105a590b21fa0b6fdb981ea085d13ce5a8abb25b83dfd88c7f92a
steps 251 33c5429a9dd1e3b7682812508990bb80f22248480c50a84fab4ea82f183352faeb241b5a7c36d845b64b2b050d03ba1b1227aa8f1084c39621dfb248592af34bdd6634f2c8a182306bc7b5ee3bc39c8d08e3883a8302a0b1e06ddda68b5bf79bec4dd40a
steps 301 b0482bfbd78ac26d83c363820adc4f63fb0ccf3f5d1866e9b82bf1a707b8c2f69003f5345d36bd55821ad0346f2b568ec4b49a60f261ca276305c7bb9ca2c1454b1346a59332f02d236480c86e9fd7eb9f098978a42d4ddddbfe4cb71509c9d1e40f3b48
steps 351 5c630edbb2b81527260fc1b5be23662728fe26244d945aa4c678a36645e0fabe22ccec5d19c605c1bcedfdd05ae736eebc68d2fd1f23dc3f355cac8a647f683d25a6debe63ee84b6c6edf02c1d96e3f10b07b6c372aad5be08d326e14e1b2aa7f562c1a3
steps 401 6d33e4bc53a42cdd6e54e1730527b7b28644e80fa76e12c8ab034ca255b17f1497a4fe38a7a50d4eecf0d6be181dfa450aec4e227a1fe9b7ef654b88b2979d01ba1f92d41273ca2d9844486daa96623ef0151e5da22facdb3ea839ff498f907b2b166852
steps 451 81c396d06f4bd116768a361b9d304ee7ad6bb52d8fbe9dde08fe418a420780090c879a2cc89a126e738e258f05664863782c61abde485513bb72801e2daa6b33e0abc0e80e84314a30843cf7e57c1ec44f6e029a882969baffe9dd36d3c46574ba8d5da5
steps 501 3ec6652d4a2e8a3e6f8c4528b42675a77f1511229e14c031707c238f10b23184bf04f278322d6ed1fe2db901e3e5004e5a0e100d40d0ac38ff9791c0081f6798f96464f29df5f81d9a3445083fc3070218d45c6af582d493ef501c4e22602a08b40d3c6a
steps 551 51e9422bb026dcabc45a082543fc2cdad88b2d0a7a049484a4ca8adee6f8719f2bcbaf612e0331a03c546dc0a62688e22b07d7ab31577954b93227aff2f67a840b7130a64212d3a1a874def1f82179460c00c4320bfb8f0baa20343b39894e2aefb1238a
steps 601 c9490eb61519d2e8dcc006db44807ad0587a8357ce3e61ae3c77b0a2056a71e988dcf3c1d8f3c3acbd175ac1dcf2054031e4483b7b2487a92c42d01f098ed2075269337b54cb6667ee222186bf7f32b841cb5a8deebbe76be7f6fac03ab8b2879a22b92c
steps 651 f4854c7488b98b196c27d9b5380fcdd1b74768568358ccf264ba9dcd1ff0fe06c81135dce971dcfd9166dc49f43eff39b946b4a9592a46c49ecd9b58a52474decc48dd623f21f8a791f09e665e1767135104edf01a3bf5c706901c3338a52016217a5c44
steps 701 f41c323b7b94e300acc63a8d976bbfdfca7596ebaeccfdba22a8aeba901d4c37328f62c2ec5a2d8acf09397e9ae735d5c4fb56506c4dccaaf383d84cdb19faddfb9a4288c057fafbe7a0393f420a1e0cb3740518f78416fbb89a0afb0cf2c3a7fee9ae9b
steps 751 211ca13e5d5c9615da8b9c6b8e091de1d5a433339ba31c7976931cfaa7e8f18c09ec19f6701aa1234708e348f983aa1f677215b501f17068af1f93bfb9d15a78050452cbeb5721aa78423136aac1674601ffce08def961e93301bc2f477ac85b76efed27
steps 801 b86f9b7f35941a32327ce34623375f8e69a7680f315edde719cee651c31899a31b93f4450468b693630bbe6338f2eca7316599ca2fcdb20c72073be6a6c5eeb73716a60def9cbfc63a52d5941f898a24c4f710ba262f156937f5b8ec54b4e9796d003b6e
steps 851 869dc73100296a408240afdc06427488fc02e442b9be5fbeb79443453c65904475610f38f1e62dd39f63226b4908064c8fe1e255cb6bfdee50b50882b932f570e83de4667172da0c1b1360902e55ee17435fcabcf39838e06913f90c260b776113dc4531
steps 901 125c2eeb5b37fa8d5a6f41bf1969c98988fa7d8914b55fce921f608064392d88252dca5656c888406073efbae7fa4217cd06129ddb3a5a241f0677493a65b38b4573740412ffea800971c3e3a5be7e2465b5b47207f71bb5d968133a1b8a4a114c04a67c
steps 951 9fe493aeade3733018a657c2e9feb9235c3e73882fb8bdfb4e35108a6e56d0d448d9bdb1c2efe93f3ef26c5e62ad121999fa608b8d28331097c548dc53310629500bfe76a4c54f649214dbb50a9830c47bc28f6f70b7aad2b8b3742cd6405d16e01e5b28
steps 1001 84d790d39008f799aca6e9aaff6e4a804cb247c078834d8d3854ccf690be09662b29e8e9a559f111b946acda8d56c30e18f52b51a2513a611984338e2e44989430af871b7c5d8c0d7fa6dba2ecfdfe4daff3741b0dadbf9118c55c925c0ddd2097c936aa
steps 1051 498cba9a924f466d731d506bd1b2a52293963579658e6646adc340a500094b9958277563ec2cc5232966c6b611db8e5d5502e9277d89a780b15fa24eb4316ae614570bcd5e5b59f1470de0b171e6f48c0b650fe59272b10da4178962a09f6d9a82b4a79d
steps 1101 6414679569276ee3917e9b115d9aa37b57045fd8faa880ee707b35cba63311d4412c6cf634a69d7bc39b37eb2896cd9a5cfa3e198f4c01aa1e8688171e229b40ac5f3548d436270e997362b2046e3620ba78bbb195fe4a34a360735f2434e89710b54bd2
steps 1151 98646cf96ead05b400027dbca10f3fa84d096c1785ff7a5a8eea4fc65ded48a6dcf8940e1e5b1c94e282356be200966af540c7f1ed3507d257fff45f70997a8bf200f0b1f870af017ad42468f9dc3c673217ba875dae9e6adab569353d3e7d6aa995221a
steps 1201 704b7bcc424c601eee1eb57a104bb4a4a38fb9cda779705cafa89b7407ba45c5c148c404be248b5836393386f6f111480ba895713a66bd011185afb68f2fd1e630dfef4f4a051a575c12eafa54d5f39f82894de82785230d270f93bedc3b0e8450368eee
steps 1251 4a99a2449498d306142af3e594105cbb5ce7011946bc5ff3227fc389a819d5704672557c15a324a16b30121788d1288525a2ae1e6bedbe4f1473e000117408aa140d26041b9398a9ff2493d336b3424d0f6a66615f0ae88aa0e24ba722da19213f348357
steps 1301 f74c3c0dcfed68abca4f35bb573a81a60bd661779eac899a053ce32faf5676ff35268dcc82fff761871a74cef443d2c5bfc6fdc4bf9a57854aa9254f5dace8cecdb3912af0731ef1c6876a9caed277c6b7cf081a0defada0b87dc5ae88b743a5c5f44f16
steps 1351 ebf1318bbdcaed99df5e3a75a006f4aad4b211dd162f55a3df288f31b2a253bf10b982ca10424483d5c8dc2880d93e818d4b58243de698b97db128fcf130d8f3a0da17ec7bc4aa38fd455b1a463785a9b087ec8a489603c630ca1695a540e736
check 61 50 64b721795e2c4c7a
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
set L9.dog1 ty 1
set L9.dog1 x 97.0252686
set L9.dog1 y 1.40074778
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
set L9.dog3 tx 7
set L9.dog3 ty 6
set L9.dog3 x 97.0900116
set L9.dog3 y 5.19999981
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
set timer left 54.6399918
set timer running 1
check 121 100 bd0d04f8edac20b3
set L10.bomb1 exploded 0
set L10.bomb1 x 106.449997
set L10.bomb1 y 5.19999981
set L10.dog1 tx 8
set L10.dog1 ty 1
set L10.dog1 x 110.900894
set L10.dog1 y 1.08164835
set L10.dog2 tx 11
set L10.dog2 ty 2
set L10.dog2 x 114.284393
set L10.dog2 y 2.00016594
set L10.dog3 smells 1
set L10.dog3 speed 2.23333311
set L10.dog3 tx 3
set L10.dog3 x 107.770607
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
set L9.dog1 ty 0
set L9.dog1 x 96.6601028
set L9.dog1 y 0.426949978
set L9.dog2 tx 7
set L9.dog2 x 97.0240936
set L9.dog3 tx 9
set L9.dog3 x 99.0900574
set L9.farmer1 ty 6
set L9.farmer1 x 94.7398071
set L9.farmer1 y 5.18105507
set pig cooldown 1
set pig tx 1
set pig ty 6
set pig x 105.46769
set pig y 5.09998941
set timer left 53.6399689
check 181 150 ebd8c769c0dc91be
set L10.dog1 tx 9
set L10.dog1 ty 2
set L10.dog1 x 112.342392
set L10.dog1 y 1.99901688
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 12
set L10.dog2 ty 1
set L10.dog2 x 114.958755
set L10.dog2 y 1.22525454
set L10.dog3 moving 0
set L10.dog3 smells 0
set L10.dog3 speed 0
set L10.dog3 tx 2
set L10.dog3 x 106.478607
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
set L9.dog1 ty 2
set L9.dog1 x 97.3202286
set L9.dog1 y 2.18726325
set L9.dog2 tx 9
set L9.dog2 x 98.9741669
set L9.dog3 tx 11
set L9.dog3 x 101.090103
set L9.farmer1 tx 6
set L9.farmer1 x 96.2395706
set L9.farmer1 y 5.19989014
set pig cooldown 0
set pig tx 0
set pig ty 3
set pig x 103.83046
set pig y 3.13370228
set timer left 52.639946
check 241 200 7ba2df095e8a4a4e
drop L10.bomb1
drop L10.dog3
set L10.bush(2,4) exploded 1
set L10.bush(2,8) exploded 1
set L10.dog1 tx 11
set L10.dog1 x 114.39241
set L10.dog1 y 2.00000072
set L10.dog2 moving 1
set L10.dog2 speed 2.04999995
set L10.dog2 ty 2
set L10.dog2 x 115.616302
set L10.dog2 y 1.99545717
set L10.dog4 tx 9
set L10.dog4 x 114.283714
set L10.dog4 y 6.79999924
set L10.farmer1 ty 8
set L10.farmer1 x 114.720947
set L10.farmer1 y 6.77633429
set L9.dog1 ty 5
set L9.dog1 x 98.0224915
set L9.dog1 y 4.05993938
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 10
set L9.dog2 x 100.417221
set L9.dog3 tx 12
set L9.dog3 x 102.130127
set L9.farmer1 tx 7
set L9.farmer1 x 97.7395096
set L9.farmer1 y 5.19999981
set pig tx 1
set pig ty 2
set pig x 104.767929
set pig y 2.1016326
set timer left 51.6399231
check 301 250 1f687fe86c04f92a
drop L10.bush(2,4)
drop L10.bush(2,8)
set L10.dog1 tx 12
set L10.dog1 ty 3
set L10.dog1 x 115.676857
set L10.dog1 y 3.13872004
set L10.dog2 tx 14
set L10.dog2 ty 1
set L10.dog2 x 117.073334
set L10.dog2 y 1.57192087
set L10.dog4 x 113.803703
set L10.farmer1 tx 7
set L10.farmer1 x 112.086502
set L10.farmer1 y 6.79999828
set L9.dog1 ty 4
set L9.dog1 x 97.9382019
set L9.dog1 y 3.83522725
set L9.dog2 moving 1
set L9.dog2 speed 1.95000005
set L9.dog2 ty 5
set L9.dog2 x 100.281303
set L9.dog2 y 4.7930975
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 ty 5
set L9.dog3 x 102.150383
set L9.dog3 y 4.40117836
set L9.farmer1 tx 9
set L9.farmer1 x 99.2394485
set pig tx 2
set pig ty 4
set pig x 105.834526
set pig y 3.50612664
set timer left 50.6399002
check 361 300 9335ff151545d40a
set L10.dog1 ty 6
set L10.dog1 x 116.39682
set L10.dog1 y 5.05815363
set L10.dog2 ty 2
set L10.dog2 x 117.231476
set L10.dog2 y 1.95077765
set L10.dog4 tx 7
set L10.dog4 x 111.803658
set L10.farmer1 tx 6
set L10.farmer1 ty 6
set L10.farmer1 x 110.481018
set L10.farmer1 y 5.2824564
set L9.dog1 ty 2
set L9.dog1 x 97.1840973
set L9.dog1 y 2.03449941
set L9.dog2 x 100.103806
set L9.dog2 y 4.27681541
set L9.dog3 moving 1
set L9.dog3 speed 2
set L9.dog3 tx 11
set L9.dog3 ty 6
set L9.dog3 x 101.685501
set L9.dog3 y 5.19708157
set L9.farmer1 tx 10
set L9.farmer1 x 100.547966
set L9.farmer1 y 5.47966003
set pig tx 5
set pig x 108.354424
set timer left 49.6398773
check 421 350 dd71510581bd3b48
set L10.bomb2 exploded 0
set L10.bomb2 x 109.849998
set L10.bomb2 y 3.5999999
set L10.dog1 tx 10
set L10.dog1 x 114.513344
set L10.dog1 y 5.19999075
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 12
set L10.dog2 x 115.277901
set L10.dog2 y 1.99999642
set L10.dog4 tx 5
set L10.dog4 x 109.803612
set L10.farmer1 tx 3
set L10.farmer1 x 107.880783
set L10.farmer1 y 5.2000041
set L9.dog1 tx 7
set L9.dog1 x 96.3847809
set L9.dog1 y 2.00047874
set L9.dog2 tx 9
set L9.dog2 ty 6
set L9.dog2 x 99.4711151
set L9.dog2 y 5.19978285
set L9.dog3 tx 10
set L9.dog3 ty 7
set L9.dog3 x 100.736633
set L9.dog3 y 5.95955896
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 101.049088
set L9.farmer1 y 6.7975769
set pig cooldown 1
set timer left 48.6398544
check 481 400 639ce4df5f47c1a3
set L10.dog1 ty 4
set L10.dog1 x 113.747437
set L10.dog1 y 3.32650948
set L10.dog2 moving 1
set L10.dog2 speed 2.04999995
set L10.dog2 tx 11
set L10.dog2 x 114.006889
set L10.dog2 y 1.99999988
set L10.dog4 x 110.363625
set L10.farmer1 tx 1
set L10.farmer1 x 105.245972
set L10.farmer1 y 5.19999933
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 97.5411224
set L9.dog1 y 2.77816963
set L9.dog2 tx 7
set L9.dog2 x 97.5210419
set L9.dog2 y 5.19999886
set L9.dog3 x 100.622742
set L9.dog3 y 5.66047668
set pig cooldown 0
set pig tx 4
set pig ty 2
set pig x 106.843582
set pig y 1.87691355
set timer left 47.6398315
check 541 450 23490e5bf21b6852
drop L10.bomb2
set L10.bush(6,2) exploded 1
set L10.bush(8,4) exploded 1
set L10.dog1 ty 1
set L10.dog1 x 113.027626
set L10.dog1 y 1.40702486
set L10.dog2 tx 9
set L10.dog2 x 111.956871
set L10.dog4 tx 6
set L10.dog4 ty 6
set L10.dog4 x 110.585709
set L10.dog4 y 5.56198597
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 tx 0
set L10.farmer1 x 104.455528
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 ty 2
set L9.dog1 x 97.1408539
set L9.dog1 y 2.02546382
set L9.dog2 tx 5
set L9.dog2 x 95.5709686
set L9.dog2 y 5.19999933
set L9.dog3 tx 8
set L9.dog3 ty 6
set L9.dog3 x 98.9341125
set L9.dog3 y 5.20002031
set L9.farmer1 moving 1
set L9.farmer1 speed 1.5
set L9.farmer1 ty 7
set L9.farmer1 x 100.775208
set L9.farmer1 y 6.06723022
set pig tx 2
set pig x 105.432007
set pig y 2.12101221
set timer left 46.6398087
check 601 500 dfd1761964855da5
drop L10.bush(6,2)
drop L10.bush(8,4)
set L10.dog1 tx 9
set L10.dog1 ty 0
set L10.dog1 x 111.669327
set L10.dog1 y 0.40017128
set L10.dog2 tx 8
set L10.dog2 x 111.464867
set L10.dog4 smells 1
set L10.dog4 speed 2.26666641
set L10.dog4 ty 4
set L10.dog4 x 109.877632
set L10.dog4 y 3.67369747
set L10.dog5 dead 0
set L10.dog5 moving 1
set L10.dog5 on 1
set L10.dog5 smells 0
set L10.dog5 speed 2
set L10.dog5 tx 2
set L10.dog5 ty 6
set L10.dog5 x 106.250015
set L10.dog5 y 5.19999981
set L10.farmer1 moving 1
set L10.farmer1 speed 2.31854129
set L10.farmer1 x 104.349724
set L10.farmer1 y 4.92294979
set L9.dog1 tx 6
set L9.dog1 x 95.3019104
set L9.dog1 y 2.11287117
set L9.dog2 x 95.3369598
set L9.dog2 y 5.19999981
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 7
set L9.dog3 x 97.4540787
set L9.dog3 y 5.19999981
set L9.farmer1 tx 9
set L9.farmer1 ty 6
set L9.farmer1 x 99.8593674
set L9.farmer1 y 5.20995188
set pig tx 5
set pig x 107.887573
set pig y 2.09918451
set timer left 45.6397858
check 661 550 32f1b760e31c3c6a
set L10.bomb3 exploded 0
set L10.bomb3 x 109.549995
set L10.bomb3 y 2.79999971
set L10.dog1 smells 1
set L10.dog1 speed 2.90416574
set L10.dog1 tx 7
set L10.dog1 x 109.343254
set L10.dog1 y 0.39999938
set L10.dog2 tx 10
set L10.dog2 x 113.335068
set L10.dog2 y 2.26622915
set L10.dog4 smells 0
set L10.dog4 speed 2
set L10.dog4 ty 7
set L10.dog4 x 110.620392
set L10.dog4 y 5.65434504
set L10.dog5 moving 0
set L10.dog5 speed 0
set L10.dog5 ty 8
set L10.dog5 x 107.048729
set L10.dog5 y 6.79662848
set L10.farmer1 speed 2.63499999
set L10.farmer1 ty 3
set L10.farmer1 x 103.703194
set L10.farmer1 y 3.16073632
set L9.dog1 x 95.3637466
set L9.dog1 y 2.30321479
set L9.dog2 tx 7
set L9.dog2 x 97.2870331
set L9.dog3 moving 1
set L9.dog3 speed 2
set L9.dog3 tx 8
set L9.dog3 ty 5
set L9.dog3 x 98.2134705
set L9.dog3 y 4.5922575
set L9.farmer1 tx 8
set L9.farmer1 x 98.3595276
set L9.farmer1 y 5.20001173
set pig cooldown 1
set pig x 108.487549
set timer left 44.6397629
check 721 600 ac956a4d8d75238a
set L10.dog1 smells 0
set L10.dog1 speed 3.00666666
set L10.dog1 ty 2
set L10.dog1 x 109.972763
set L10.dog1 y 1.98974061
set L10.dog2 ty 3
set L10.dog2 x 113.448685
set L10.dog2 y 2.52994752
set L10.dog4 tx 7
set L10.dog4 ty 8
set L10.dog4 x 111.841599
set L10.dog4 y 6.79544592
set L10.dog5 moving 1
set L10.dog5 smells 1
set L10.dog5 speed 2.0333333
set L10.dog5 ty 6
set L10.dog5 x 106.57119
set L10.dog5 y 5.5232091
set L10.farmer1 tx 1
set L10.farmer1 ty 2
set L10.farmer1 x 104.684425
set L10.farmer1 y 2.0007019
set L9.dog1 tx 8
set L9.dog1 x 96.9313889
set L9.dog1 y 2.00004125
set L9.dog2 tx 9
set L9.dog2 x 99.2371063
set L9.dog3 ty 6
set L9.dog3 x 98.6058044
set L9.dog3 y 5.19060278
set L9.farmer1 tx 6
set L9.farmer1 x 96.8595886
set L9.farmer1 y 5.20000029
set pig cooldown 0
set pig tx 4
set pig ty 4
set pig x 108.081665
set pig y 3.89693689
set timer left 43.63974
check 781 650 f37b5865862fb92c
drop L10.bomb3
set L10.bomb4 exploded 0
set L10.bomb4 x 110.449997
set L10.bomb4 y 5.19999981
set L10.dog1 speed 2.04999995
set L10.dog1 tx 9
set L10.dog1 x 112.248787
set L10.dog1 y 1.99999988
set L10.dog2 ty 0
set L10.dog2 x 112.728905
set L10.dog2 y 0.610447168
set L10.dog4 tx 9
set L10.dog4 x 113.841606
set L10.dog4 y 6.79999781
set L10.dog5 moving 0
set L10.dog5 smells 0
set L10.dog5 speed 0
set L10.dog5 ty 5
set L10.dog5 x 106.169518
set L10.dog5 y 4.45204449
set L10.farmer1 tx 2
set L10.farmer1 ty 4
set L10.farmer1 x 106.258476
set L10.farmer1 y 3.57996869
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 3
set L9.dog1 x 97.5388107
set L9.dog1 y 2.77357006
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 10
set L9.dog2 x 100.446152
set L9.dog3 tx 10
set L9.dog3 x 100.502701
set L9.dog3 y 5.34955502
set L9.farmer1 tx 5
set L9.farmer1 x 95.3596497
set pig cooldown 1
set pig tx 6
set pig ty 6
set pig x 110.260201
set pig y 5.09926796
set timer left 42.6397171
check 841 700 22b31b3aa5015c44
set L10.dog1 tx 11
set L10.dog1 x 114.298805
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 11
set L10.dog2 x 113.640762
set L10.dog2 y 0.400171757
set L10.dog4 x 114.241615
set L10.dog4 y 6.79999924
set L10.dog5 moving 1
set L10.dog5 speed 2
set L10.dog5 ty 7
set L10.dog5 x 106.675148
set L10.dog5 y 5.80036831
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 tx 4
set L10.farmer1 x 107.839111
set L10.farmer1 y 3.59999561
set L9.dog1 tx 9
set L9.dog1 ty 4
set L9.dog1 x 98.848938
set L9.dog1 y 3.59999681
set L9.dog2 moving 1
set L9.dog2 speed 1.95000005
set L9.dog2 ty 5
set L9.dog2 x 100.215973
set L9.dog2 y 4.57823038
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 ty 8
set L9.dog3 x 101.03936
set L9.dog3 y 6.77164316
set L9.farmer1 tx 4
set L9.farmer1 ty 5
set L9.farmer1 x 94.2430878
set L9.farmer1 y 4.64046049
set pig cooldown 0
set pig tx 5
set pig ty 8
set pig x 109.77356
set pig y 6.69296217
set timer left 41.6396942
check 901 750 249f139e7f8cae9b
drop L10.bomb4
set L10.bomb5 exploded 0
set L10.bomb5 x 109.049995
set L10.bomb5 y 6.79999971
set L10.bush(8,6) exploded 1
set L10.dog1 tx 12
set L10.dog1 ty 3
set L10.dog1 x 115.637474
set L10.dog1 y 3.03388309
set L10.dog2 moving 1
set L10.dog2 speed 2.04999995
set L10.dog2 tx 10
set L10.dog2 x 112.797859
set L10.dog2 y 0.784955263
set L10.dog4 tx 7
set L10.dog4 x 112.24157
set L10.dog5 moving 0
set L10.dog5 smells 1
set L10.dog5 speed 0
set L10.dog5 tx 3
set L10.dog5 ty 8
set L10.dog5 x 108.032486
set L10.dog5 y 6.79948664
set L10.farmer1 moving 1
set L10.farmer1 speed 2.63499999
set L10.farmer1 tx 3
set L10.farmer1 ty 6
set L10.farmer1 x 107.808594
set L10.farmer1 y 5.19109297
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 tx 8
set L9.dog1 x 98.2089233
set L9.dog1 y 3.60000062
set L9.dog2 x 100.189354
set L9.dog2 y 4.50492716
set L9.dog3 moving 1
set L9.dog3 speed 2
set L9.dog3 ty 6
set L9.dog3 x 100.519684
set L9.dog3 y 5.38586426
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 4
set L9.farmer1 x 93.8507919
set L9.farmer1 y 3.60210633
set pig cooldown 1
set pig hp 2
set pig tx 2
set pig x 107.027344
set pig y 6.74866056
set timer left 40.6396713
check 961 800 c24f33fa15b3ed27
drop L10.bush(8,6)
set L10.dog1 ty 6
set L10.dog1 x 116.357491
set L10.dog1 y 4.95328712
set L10.dog2 tx 9
set L10.dog2 ty 2
set L10.dog2 x 112.462357
set L10.dog2 y 1.99489689
set L10.dog4 tx 5
set L10.dog4 x 110.241524
set L10.dog5 moving 1
set L10.dog5 smells 0
set L10.dog5 speed 2.20000076
set L10.dog5 tx 5
set L10.dog5 x 109.675133
set L10.dog5 y 6.79999733
set L10.farmer1 tx 2
set L10.farmer1 ty 8
set L10.farmer1 x 106.918304
set L10.farmer1 y 6.44602394
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 5
set L9.dog1 x 98.1495285
set L9.dog1 y 4.39855528
set L9.dog2 tx 9
set L9.dog2 ty 6
set L9.dog2 x 99.2404861
set L9.dog2 y 5.19997454
set L9.dog3 tx 8
set L9.dog3 x 98.6240387
set L9.dog3 y 5.20008802
set pig cooldown 0
set pig tx 0
set pig ty 7
set pig x 104.914642
set pig y 6.07450628
set timer left 39.6396484
check 1021 850 f4e27ea89d693b6e
drop L10.bomb5
drop L10.dog4
drop L10.dog5
set L10.dog1 tx 10
set L10.dog1 x 114.64003
set L10.dog1 y 5.19996834
set L10.dog2 tx 10
set L10.dog2 x 113.28244
set L10.dog2 y 1.99999881
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 state 2
set L10.farmer1 tx 3
set L10.farmer1 x 107.784683
set L10.farmer1 y 6.79782677
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 97.1345139
set L9.dog1 y 3.60341907
set L9.dog2 tx 7
set L9.dog2 x 97.2904129
set L9.dog2 y 5.19999933
set L9.dog3 ty 7
set L9.dog3 x 98.690567
set L9.dog3 y 5.84119558
set L9.farmer1 moving 1
set L9.farmer1 speed 1.5
set L9.farmer1 ty 5
set L9.farmer1 x 94.2300262
set L9.farmer1 y 4.61335182
set pig tx 2
set pig ty 6
set pig x 106.087303
set pig y 5.10049105
set timer left 38.6396255
check 1081 900 bfab8fee0c004531
set L10.dog1 ty 4
set L10.dog1 x 113.791115
set L10.dog1 y 3.44296813
set L10.dog2 tx 12
set L10.dog2 x 115.257637
set L10.dog2 y 2.11317301
set L10.farmer1 moving 1
set L10.farmer1 speed 2.63499999
set L10.farmer1 tx 2
set L10.farmer1 x 107.033089
set L10.farmer1 y 6.70223951
set L9.dog1 tx 8
set L9.dog1 x 97.4945221
set L9.dog1 y 3.60002017
set L9.dog2 tx 5
set L9.dog2 x 95.3403397
set L9.dog3 tx 9
set L9.dog3 ty 6
set L9.dog3 x 99.7717209
set L9.dog3 y 5.20011377
set L9.farmer1 tx 5
set L9.farmer1 ty 6
set L9.farmer1 x 95.340416
set L9.farmer1 y 5.19730425
set pig tx 3
set pig ty 8
set pig x 107.991684
set pig y 6.69785738
set timer left 37.6396027
check 1141 950 a965928c4226a67c
set L10.dog1 ty 1
set L10.dog1 x 113.071297
set L10.dog1 y 1.52348208
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 ty 3
set L10.dog2 x 115.546684
set L10.dog2 y 2.79222322
set L10.farmer1 tx 3
set L10.farmer1 ty 6
set L10.farmer1 x 107.514381
set L10.farmer1 y 5.20106459
set L9.dog1 ty 2
set L9.dog1 x 97.2559738
set L9.dog1 y 2.01592636
set L9.dog2 x 95.5743484
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 11
set L9.dog3 x 101.411758
set L9.dog3 y 5.19999933
set L9.farmer1 tx 6
set L9.farmer1 x 96.840332
set L9.farmer1 y 5.19999266
set pig tx 6
set pig x 110.815475
set pig y 6.63724709
set timer left 36.6395798
check 1201 1000 4ed75cd1cfe75b28
set L10.dog1 tx 9
set L10.dog1 ty 0
set L10.dog1 x 111.792809
set L10.dog1 y 0.401447296
set L10.dog2 moving 1
set L10.dog2 speed 2.04999995
set L10.dog2 ty 5
set L10.dog2 x 116.180466
set L10.dog2 y 4.48122883
set L10.farmer1 moving 0
set L10.farmer1 on 0
set L10.farmer1 speed 0
set L10.farmer1 tx 4
set L10.farmer1 x 108.410217
set L10.farmer1 y 5.20004416
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 6
set L9.dog1 x 95.2561188
set L9.dog1 y 2.00000048
set L9.dog2 tx 7
set L9.dog2 x 97.5244217
set L9.dog2 y 5.19999981
set L9.dog3 moving 1
set L9.dog3 speed 2
set L9.dog3 tx 10
set L9.dog3 x 100.731743
set L9.farmer1 tx 8
set L9.farmer1 x 98.340271
set L9.farmer1 y 5.19999933
set pig tx 7
set pig ty 6
set pig x 111.869858
set pig y 5.28893852
set timer left 35.6395569
check 1261 1050 41a115fcc69e36aa
set L10.dog1 tx 7
set L10.dog1 x 109.74279
set L10.dog1 y 0.400000572
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 11
set L10.dog2 ty 6
set L10.dog2 x 115.455948
set L10.dog2 y 5.19983292
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 x 95.6961288
set L9.dog2 tx 9
set L9.dog2 x 99.4744949
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 ty 5
set L9.dog3 x 100.155304
set L9.dog3 y 4.41405249
set L9.farmer1 tx 9
set L9.farmer1 x 99.84021
set pig tx 8
set pig ty 3
set pig x 111.627243
set pig y 3.04175329
set timer left 34.639534
check 1321 1100 748dc53876d7a79d
set L10.dog1 tx 6
set L10.dog1 ty 1
set L10.dog1 x 109.037628
set L10.dog1 y 1.43250608
set L10.dog2 moving 1
set L10.dog2 speed 2.04999995
set L10.dog2 tx 12
set L10.dog2 ty 5
set L10.dog2 x 116.216438
set L10.dog2 y 4.58326292
set L9.dog1 tx 8
set L9.dog1 ty 1
set L9.dog1 x 97.0646439
set L9.dog1 y 1.54454827
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 10
set L9.dog2 x 100.449532
set L9.dog3 moving 1
set L9.dog3 speed 2
set L9.dog3 tx 9
set L9.dog3 ty 6
set L9.dog3 x 99.8366165
set L9.dog3 y 5.18555021
set L9.farmer1 tx 10
set L9.farmer1 ty 7
set L9.farmer1 x 100.764603
set L9.farmer1 y 6.03948259
set pig tx 10
set pig ty 2
set pig x 113.320351
set pig y 2.10488868
set timer left 33.6395111
check 1381 1150 d358a3b593304bd2
set L10.dog1 tx 7
set L10.dog1 ty 2
set L10.dog1 x 110.714455
set L10.dog1 y 1.99957478
set L10.dog2 smells 1
set L10.dog2 speed 2.25499964
set L10.dog2 ty 4
set L10.dog2 x 115.898323
set L10.dog2 y 3.72901344
set L9.dog1 tx 9
set L9.dog1 ty 0
set L9.dog1 x 97.4560242
set L9.dog1 y 0.403203249
set L9.dog2 moving 1
set L9.dog2 speed 1.95000005
set L9.dog2 ty 5
set L9.dog2 x 100.121277
set L9.dog2 y 4.32345104
set L9.dog3 tx 8
set L9.dog3 ty 7
set L9.dog3 x 98.6836472
set L9.dog3 y 5.80564785
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 101.049187
set L9.farmer1 y 6.79784822
set pig tx 13
set pig x 116.320122
set pig y 2.10233021
set timer left 32.6394882
check 1441 1200 7ab8ca1a5844221a
set L10.bomb6 exploded 0
set L10.bomb6 x 117.25
set L10.bomb6 y 1.99999988
set L10.dog1 tx 10
set L10.dog1 x 112.764473
set L10.dog1 y 2
set L10.dog2 smells 0
set L10.dog2 speed 2.76750016
set L10.dog2 tx 11
set L10.dog2 ty 2
set L10.dog2 x 114.181625
set L10.dog2 y 2.00165176
set L9.dog1 x 97.29599
set L9.dog1 y 0.400375128
set L9.dog2 x 100.285629
set L9.dog2 y 4.76164484
set L9.dog3 ty 6
set L9.dog3 x 98.5731735
set L9.dog3 y 5.20743608
set pig cooldown 1
set pig tx 14
set pig ty 5
set pig x 117.897049
set pig y 4.06435347
set timer left 31.6394653
check 1501 1250 d11b9501d9968eee
set L10.bomb7 exploded 0
set L10.bomb7 x 118.75
set L10.bomb7 y 5.99999952
set L10.dog1 tx 12
set L10.dog1 x 114.814491
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 10
set L10.dog2 x 113.274834
set L10.dog2 y 2.00004411
set L9.dog1 tx 7
set L9.dog1 x 95.2959442
set L9.dog1 y 0.399998665
set L9.dog2 tx 9
set L9.dog2 ty 6
set L9.dog2 x 98.9678879
set L9.dog2 y 5.19999695
set L9.dog3 tx 10
set L9.dog3 x 100.573219
set L9.dog3 y 5.2000103
set L9.farmer1 moving 1
set L9.farmer1 speed 1.5
set L9.farmer1 ty 6
set L9.farmer1 x 100.564613
set L9.farmer1 y 5.50569582
set pig tx 13
set pig ty 6
set pig x 117.760498
set pig y 5.30030298
set timer left 30.6394424
check 1561 1300 f6584d8f1da18357
drop L10.bomb6
drop L10.bush(14,0)
drop L10.dog1
set L10.dog2 moving 1
set L10.dog2 smells 1
set L10.dog2 speed 2.90416574
set L10.dog2 ty 5
set L10.dog2 x 114.005417
set L10.dog2 y 4.01440239
set L10.key1 on 1
set L10.key1 x 116.650002
set L10.key1 y 0.400000095
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 6
set L9.dog1 x 94.6559296
set L9.dog1 y 0.399999857
set L9.dog2 tx 7
set L9.dog2 x 97.0178146
set L9.dog2 y 5.19999933
set L9.dog3 tx 11
set L9.dog3 x 101.293236
set L9.dog3 y 5.20000029
set L9.farmer1 tx 9
set L9.farmer1 x 99.2595901
set L9.farmer1 y 5.2003808
set pig cooldown 0
set pig tx 12
set pig ty 4
set pig x 116.210732
set pig y 3.72637534
set timer left 29.6394196
check 1621 1350 efcf51bd4b3a4f16
drop L10.bomb7
set L10.bush(14,8) exploded 1
set L10.dog2 smells 0
set L10.dog2 speed 2.04999995
set L10.dog2 x 114.175522
set L10.dog2 y 4.46804428
set L10.key2 on 1
set L10.key2 x 119.049995
set L10.key2 y 6.79999971
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 tx 8
set L9.dog1 x 96.5759735
set L9.dog2 tx 5
set L9.dog2 x 95.0677414
set L9.dog3 tx 9
set L9.dog3 x 99.29319
set L9.dog3 y 5.19999981
set L9.farmer1 tx 7
set L9.farmer1 x 97.7596512
set L9.farmer1 y 5.20000219
set pig tx 14
set pig ty 2
set pig x 117.260391
set pig y 2.35204148
set timer left 28.6393967
check 1679 1398 f0ddd8fea22993b0
drop L10.bush(14,8)
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 ty 7
set L10.dog2 x 114.734093
set L10.dog2 y 5.95756865
set L10.key1 on 0
set L9.dog1 ty 2
set L9.dog1 x 97.4495392
set L9.dog1 y 1.9990077
set L9.dog2 x 95.8087692
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 8
set L9.dog3 ty 5
set L9.dog3 x 98.1554947
set L9.dog3 y 4.414505
set L9.farmer1 tx 6
set L9.farmer1 x 96.289711
set L9.farmer1 y 5.20000029
set flow stars 2
set pig key 1
set pig tx -1
set pig ty -1
set pig x 117.511856
set pig y 1.90260339
set timer left 27.6793747
set timer running 0
end 1679

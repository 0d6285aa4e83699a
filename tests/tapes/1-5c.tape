bristle-replay 1
game 0.1.0
content 97bb320b9ebce926a1864619ea52a655842458c7ed7962d9a69845ae3dc639a7
level 1-5c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 108 ax 0 1 -1
input 108 ax 1 0 -1
input 224 ax 0 0 -1
input 224 ax 1 -1 -1
input 236 kd 41
input 237 ku 41
input 238 ax 1 1 -1
input 246 ax 0 -1 -1
input 246 ax 1 0 -1
input 259 ax 0 0 -1
input 361 ax 0 1 -1
input 374 ax 0 0 -1
input 374 ax 1 -1 -1
input 394 ax 1 1 -1
input 413 ax 0 1 -1
input 413 ax 1 0 -1
input 488 kd 41
input 489 ku 41
input 490 ax 0 -1 -1
input 492 ax 0 1 -1
input 498 ax 0 0 -1
input 498 ax 1 -1 -1
input 528 ax 0 1 -1
input 528 ax 1 0 -1
input 548 ax 0 0 -1
input 613 ax 0 1 -1
input 634 ax 0 0 -1
input 634 ax 1 1 -1
input 659 kd 41
input 660 ku 41
input 661 ax 1 -1 -1
input 689 ax 0 -1 -1
input 689 ax 1 0 -1
input 703 ax 0 0 -1
input 749 ax 0 -1 -1
input 769 ax 0 0 -1
input 784 ax 1 1 -1
input 814 ax 0 1 -1
input 814 ax 1 0 -1
input 848 ax 0 0 -1
input 848 ax 1 1 -1
input 860 kd 41
input 861 ku 41
input 862 ax 1 -1 -1
input 870 ax 0 -1 -1
input 870 ax 1 0 -1
input 884 ax 0 0 -1
input 922 kd 41
input 923 ku 41
input 924 ax 0 -1 -1
input 944 ax 0 0 -1
input 944 ax 1 -1 -1
input 961 ax 1 0 -1
input 985 ax 1 -1 -1
input 995 kd 41
input 995 ax 1 1 -1
input 996 ku 41
input 997 ax 1 -1 -1
input 1007 ax 0 -1 -1
input 1007 ax 1 0 -1
input 1087 ax 0 0 -1
input 1087 ax 1 1 -1
input 1120 ax 0 1 -1
input 1120 ax 1 0 -1
input 1169 kd 41
input 1170 ku 41
input 1171 ax 0 -1 -1
input 1182 ax 0 0 -1
input 1182 ax 1 -1 -1
input 1214 ax 0 -1 -1
input 1214 ax 1 0 -1
input 1255 ax 0 0 -1
input 1255 ax 1 1 -1
input 1294 ax 1 -1 -1
input 1297 ax 0 1 -1
input 1297 ax 1 0 -1
input 1372 ax 0 0 -1
input 1372 ax 1 1 -1
input 1402 ax 0 1 -1
input 1402 ax 1 0 -1
input 1414 kd 41
input 1414 ax 0 -1 -1
input 1415 ku 41
input 1420 ax 0 0 -1
input 1420 ax 1 1 -1
input 1427 ax 1 -1 -1
input 1446 ax 0 1 -1
input 1446 ax 1 0 -1
input 1459 ax 0 0 -1
input 1539 ax 1 1 -1
input 1550 ax 0 1 -1
input 1550 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232548d1c50d582c9d0b9fd515595320d15efe05462359646324ef3f9a628907a79a4c6aac5f
steps 51 0a86d1c56d2e39a08c31332f20509ee3402bb0e5ff51cfd8a0e9548692a8fd45b8764e914b71329326a8cd0be5c4ac491a3195034013a77806bfcb2ace8cd34b757ebbc80662e27e1b6403bba5ef144d0132223ae6ed21ee27acc6b7ad89a78202998bff
steps 101 be539735f8751dba93c6ff82aa67d2348cf3db9e1e2eafbf32b4fd5844045c74e87f69303f851ddc6d217922b101d9f10733d750147972d5180ea8633c74d2ea238695f6f3330f01726abc9546551364a28bc1d74c2c023f9073009c3771e8f3b4c0a392
steps 151 74ade81196e4501d715b42813e14b1a52b7ab01b4dbf8bdaa11bb91e08dccf90e57ab4fb4bac1325cbf1583666c194e66608f94e6b2ea3dd5cbd5dfaff0651941950733b04ad55f1a272d599b0c0b9b2efdab9b95cb2166b4525dd78f28800cf975b89e8
steps 201 6d1097ff21e4739b7765de90c048f2955547a599138365374aa85bf645d92125fea425195d5076cb92359b0dd306408a1e9f10552b5d737c3ab495ff7573e5afe49b294ff9aeb76f34b7438b6426c995506983be61a294a988870bc0ebbb5aefe667d287
steps 251 a2728a21494aadeb863f0ab75822f47b5a5b4dd98d1aff6ce352c6d075f0cab72936fc8d73e16207d590bc8964266011b560160adfe3c04ed272b6453c16ed1ab7151ecff329f40b422fe28d40c59670c0d1db2bc1aadd4a6f999e7b2affb988f81a5176
steps 301 9bfab989cf1881eb38938a1e26d5f1a3c59dffee9204dabc6108daff3538009b27320009801cbe6ced4af7d01a943df8d14dc247519db1d1d7ab477db5fc9b359914ff86b2cd145b81679292bd5b75735284718596545834ed48d9bd18814e5a0bf7c025
steps 351 bc3cb7c83fd68b52c57a07603e84b8e0b23f0827d945c72ceffcb4478b5e176c6851b884defecfe7506ee3a4251ca759db070ea5591876f0a2368df74c4b0196e130dc12f11b63340cd7d25bdffc1882ece845bf058b417acfdaba158c048b2e139a314d
steps 401 31c9c895bfa056283d1cd0bbcb40851d22fe1a593b87b58f94067f71404dc3ad312729f44ff63bd16bddbfc8a1f4365f6bebbbe5cbca8efdf3d86416208e6b75a55807f119e796421a9299ade0de6f53e6ce45f076a9c4127ca8dc2ce42745202bba8eff
steps 451 403ebfaff9bd1edac402baafee54b8bb16b5d5c74d972b300e9c6b9fc6e1e869b889ef839639e6e302cd6d9c7315678daac62348e18c28d724d5e46cc2073b574c269affa0166eca39140d795876ab094385747b14e6776e9498158ae770729406a55646
steps 501 56314bc241ee1c608b4d09c85b85b662522eca206777cb8eb1cfc0a5e1785e56ff51059100c386ff1c8c4a3edc2339da48fafaeaf60cb7c3d190fedc8fc8a9f5c3c536a00f88fc454fd969df28a04ddf4571d47c3844ad382e419f8b22e02ca1314dd1d1
steps 551 1e24ba0a345fa52f43afb907b5935d3b99142e37e94f345a3deb8cef73d29a07ab262c3a6a435af8fe862cc99cf3518e97dc80b4c533ac89622696ea4e21931851b268129ffc7922043007a6c82e0235289c9ed409a39d0fa153c1cd0e63fda9dc90846c
steps 601 2221adb9f11ac4fe7db456a2838c1ad477a0eeea84cc6ae121566e967b948ac350e0830b9ede2f2b1388a948a634d0c16a408b58dddf8bf37ab3907340eea77cfb018dc7314891d02cb2b9f258d31536241ac3dfb0a09e7066daa9b4973ad7fd65169fef
steps 651 b5515b18129cb616af2044f41e583feca5b275f70da47b4d3ffb404cb179a72cc080de7a27b16e7c04f71c1b2653066bb8a1fa6a8d4798ca6c1e4837c7d21e846c988efd9446bfa95282efbcf685eb77d4eb27ff08e933fb4878f9838878815273b94289
steps 701 533b119a6ebcfef44a3a3423e9616f50838158c8e8f2a2feaa0a4cf734c6f2b474ed917e372c7cfd8ad41e38fa5e95b1f6eca26117f1649cb10abaf572b4d736a27da025261c88c64048687c7c3b3c3af0ebc7b5d787a763bc70ff287c7562fb4dfdfee0
steps 751 e8c1123a17c5f2f4b310901c5944219397096bb04e18551f3b41ed398e0ccca7649765daaacf5a066f041f5aff113944fb7a28b5d942baacdbd4e10244a3f590e5a6e153fe24c890fa4175575e639b22150d20a19c64ea63057c38111732ac3cbd81d689
steps 801 302cd82935a05fbfb7d7b67618c7086c6807fa727d280ed385b18a37a921cd215bdb4ea04f652d194fab068feaf53c2a36ea69b17bd914476b1608e1b57e447aca32372785b56c65e056bb9c617f8f5ea3d2ac1ba4ff7eabcb9f37698d480bd46e4a8ca4
steps 851 533930064216c1e0eb98a61939c12f9d2b301d5396973d07c8fb13b2f739f3524f6ac20dc1637f1fa7b3b78b3011a4d83988ecaea9a0e4d6d8e5573c4ae11072ac51a6e736d2762b21e14983f966c6e5e8339698e9144af8cb305813736793f3117b09d5
steps 901 e1854d08183b1060fb66a22d7d50418235b37ee31a9f3a5e67451fb57109aedd436df8e25e3ec0f11d578f16afa8619de6a85099c1ddecdf5ca5e160d0e21dc491d092b4a668ccaba9b36950ef1bdd9f1f4deb57c128a73374af52d066aba091a3cfc149
steps 951 9febd3fcb9a3d4505534294420d4c7365ebd49d8e2730d3493870fd3347c81f54c49879555930597110101dcdae4cb673c03c2091657085558cd79a0d4f6fc80a85095bff670079cd60c442b390bfcfac56e1db0623173c9881fcf97714b23032a6f8fef
steps 1001 83db8df95f6d7b5d9ebb10c403cbdb531120e9a60490b59a5cc12de0f9a65a86aa8fd62b5d51a4124a26f4b76927f7129e76fe42db343307e7a5fa56de480f220656d57d9e8c4c4732f162aa97f218ead7bc0cc173faec4322b8206ad74341a9f485b1ed
steps 1051 9499a8456830980869da36032c31968be3092941bfdc73cb61b5869183d860b1d2fe877ddb5639a2b7b195d354d528a2c998fa75494f55595ebf90a0da9b86a8a99baaa67f2bc9e9cf598c5caff96ed08cf9766df87a57ec7f1be83616bc130735e5d706
steps 1101 4399f4133cb5338d5a5aa817df728db4b339c49084248f460fb743deb005f3a3c23200330c3d0fdc53883dfc3dd6ee06faa426bdc634e1dda381c549085b2456e7fd7aeb8834a13c3d1a753a50e95b10be3a03dbe8cda11e1ed80e700a0c21199621baab
steps 1151 9f2ce19a6824941fa539fcbb0397f690d574ef259d142175fb7ec1c52e740c56254ce5c1960ecd84787dd355d3b55da7339904a2c174d15f73d971f07ab3030f4d2128878c551e3e5c8068f9ccd4969a4cdfc47eccaad75aacf86c535dffae9de98a643b
steps 1201 e80409a6a3a391d790ff3915cc2eba89a8b0d80abb6b8e92a3bd05712d7207f2920f6e13bb5a785e5f30d7cb6fac59f10990579d4901e58486c43a945ad21af586a03941732038336a68094957e4124cd944a4ae16848e1172ee3553659582fe4f014089
steps 1251 cda04c37e2d562447914291dca88538ca2f2c51ba1ae83f063a1c4a58c0c2f25b24c2cdbc3e6024709b9bb5c63375b6178587f7df7ec3026e5f1605410587233f5bb6384661d3474ade6855a8e004bae0af74c5b81629546202930e0734e7e2765f1d206
steps 1301 0bb8a270d8a6d5337f3e8e69322bc118351c5f5fd118105150dcbfea964a
check 61 50 fa50f4d17580ac5f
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
set L4.dog1 smells 0
set L4.dog1 speed 2.01999998
set L4.dog1 tx 3
set L4.dog1 ty 0
set L4.dog1 x 36.0035782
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
set L4.farmer1 state 0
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
set L5.dog1 moving 1
set L5.dog1 on 1
set L5.dog1 smells 0
set L5.dog1 speed 2.03999996
set L5.dog1 tx 7
set L5.dog1 ty 6
set L5.dog1 x 53.1027718
set L5.dog1 y 5.19999981
set L5.dog2 dead 0
set L5.dog2 moving 1
set L5.dog2 on 1
set L5.dog2 smells 0
set L5.dog2 speed 2.1400001
set L5.dog2 tx 10
set L5.dog2 ty 6
set L5.dog2 x 56.3904533
set L5.dog2 y 5.04119825
set L5.dog3 dead 0
set L5.dog3 moving 1
set L5.dog3 on 1
set L5.dog3 smells 0
set L5.dog3 speed 2.03999996
set L5.dog3 tx 9
set L5.dog3 ty 2
set L5.dog3 x 54.597229
set L5.dog3 y 1.99999988
set L5.dog4 dead 0
set L5.dog4 moving 1
set L5.dog4 on 1
set L5.dog4 smells 0
set L5.dog4 speed 2.1400001
set L5.dog4 tx 5
set L5.dog4 ty 4
set L5.dog4 x 51.165184
set L5.dog4 y 3.5999999
set L6.bush(10,7) exploded 0
set L6.bush(11,1) exploded 0
set L6.bush(11,3) exploded 0
set L6.bush(11,5) exploded 0
set L6.bush(11,8) exploded 0
set L6.bush(12,0) exploded 0
set L6.bush(12,6) exploded 0
set L6.bush(2,4) exploded 0
set L6.bush(3,0) exploded 0
set L6.bush(3,1) exploded 0
set L6.bush(4,1) exploded 0
set L6.bush(4,5) exploded 0
set L6.bush(5,3) exploded 0
set L6.bush(5,5) exploded 0
set L6.bush(5,7) exploded 0
set L6.bush(6,0) exploded 0
set L6.bush(6,2) exploded 0
set L6.bush(6,4) exploded 0
set L6.bush(6,6) exploded 0
set L6.bush(6,8) exploded 0
set L6.bush(8,3) exploded 0
set L6.bush(9,0) exploded 0
set L6.bush(9,6) exploded 0
set L6.dog1 dead 0
set L6.dog1 moving 0
set L6.dog1 on 0
set L6.dog1 smells 0
set L6.dog1 speed 2.07999992
set L6.dog1 tx 4
set L6.dog1 ty 0
set L6.dog1 x 62.6500015
set L6.dog1 y 0.400000095
set L6.dog2 dead 0
set L6.dog2 moving 0
set L6.dog2 on 0
set L6.dog2 smells 0
set L6.dog2 speed 2.13000011
set L6.dog2 tx 8
set L6.dog2 ty 6
set L6.dog2 x 68.4499969
set L6.dog2 y 5.19999981
set L6.dog3 dead 0
set L6.dog3 moving 0
set L6.dog3 on 0
set L6.dog3 smells 0
set L6.dog3 speed 2.07999992
set L6.dog3 tx 10
set L6.dog3 ty 4
set L6.dog3 x 69.8499985
set L6.dog3 y 3.5999999
set L6.dog4 dead 0
set L6.dog4 moving 0
set L6.dog4 on 0
set L6.dog4 smells 0
set L6.dog4 speed 2.07999992
set L6.dog4 tx 10
set L6.dog4 ty 0
set L6.dog4 x 68.6500015
set L6.dog4 y 0.400000095
set L6.farmer1 moving 0
set L6.farmer1 on 0
set L6.farmer1 speed 1.57000005
set L6.farmer1 state -1
set L6.farmer1 tx 8
set L6.farmer1 ty 2
set L6.farmer1 x 67.25
set L6.farmer1 y 1.99999988
set flow expired 0
set flow level 5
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
set pig x 46.1129036
set pig y 4.30112743
set timer left 46.6399918
set timer running 1
check 121 100 ecd7b8869b6a8bff
set L4.dog1 tx 1
set L4.dog1 x 33.9835052
set L4.dog2 ty 4
set L4.dog2 x 41.9351082
set L4.dog2 y 3.82696724
set L5.dog1 tx 9
set L5.dog1 x 55.1426811
set L5.dog2 ty 8
set L5.dog2 x 56.7372665
set L5.dog2 y 6.77521801
set L5.dog3 tx 8
set L5.dog3 ty 1
set L5.dog3 x 53.0067215
set L5.dog3 y 1.35080194
set L5.dog4 smells 1
set L5.dog4 speed 2.18280005
set L5.dog4 tx 3
set L5.dog4 x 49.0251389
set pig tx 1
set pig ty 2
set pig x 45.9512444
set pig y 2.11011791
set timer left 45.6399689
check 181 150 2563cfb80289a392
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 0
set L4.dog1 x 32.6502571
set L4.dog2 tx 7
set L4.dog2 x 41.0015678
set L4.dog2 y 3.60000062
set L5.dog1 tx 11
set L5.dog1 x 57.1825905
set L5.dog2 tx 8
set L5.dog2 ty 7
set L5.dog2 x 54.8943748
set L5.dog2 y 6.36259413
set L5.dog3 ty 2
set L5.dog3 x 53.6435051
set L5.dog3 y 1.97733271
set L5.dog4 moving 0
set L5.dog4 smells 0
set L5.dog4 speed 0
set L5.dog4 tx 2
set L5.dog4 ty 6
set L5.dog4 x 48.4388237
set L5.dog4 y 5.17006397
set pig tx 4
set pig x 48.9501076
set pig y 2.09829235
set timer left 44.639946
check 241 200 6bb87515dc0489e8
set L4.dog1 moving 1
set L4.dog1 speed 2.01999998
set L4.dog1 tx 1
set L4.dog1 x 33.8218994
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 8
set L4.dog2 ty 5
set L4.dog2 x 42.1478958
set L4.dog2 y 4.39438391
set L5.bomb1 exploded 0
set L5.bomb1 x 50.9500008
set L5.bomb1 y 1.19999981
set L5.dog1 tx 10
set L5.dog1 ty 7
set L5.dog1 x 56.7563705
set L5.dog1 y 6.01398468
set L5.dog2 tx 9
set L5.dog2 ty 6
set L5.dog2 x 55.3500404
set L5.dog2 y 5.20032358
set L5.dog3 tx 10
set L5.dog3 x 55.6830406
set L5.dog3 y 1.99998903
set L5.dog4 moving 1
set L5.dog4 speed 2.1400001
set L5.dog4 ty 4
set L5.dog4 x 47.9278259
set L5.dog4 y 3.80753803
set pig cooldown 1
set pig tx 6
set pig x 50.9416084
set pig y 1.64885426
set timer left 43.6399231
check 301 250 535ef55f7440d287
set L4.dog1 tx 3
set L4.dog1 x 35.8419724
set L4.dog2 moving 1
set L4.dog2 speed 2.01999998
set L4.dog2 ty 4
set L4.dog2 x 41.5267868
set L4.dog2 y 3.60000062
set L5.dog1 tx 9
set L5.dog1 ty 8
set L5.dog1 x 55.8181648
set L5.dog1 y 6.79978561
set L5.dog2 tx 11
set L5.dog2 x 57.4900856
set L5.dog2 y 5.20000029
set L5.dog3 moving 0
set L5.dog3 speed 0
set L5.dog3 tx 12
set L5.dog3 x 57.2333717
set L5.dog3 y 1.99999988
set L5.dog4 tx 1
set L5.dog4 x 46.4831429
set L5.dog4 y 3.60008168
set pig cooldown 0
set pig tx 5
set pig x 50.3658676
set pig y 1.8735733
set timer left 42.6399002
check 361 300 0d22eb4b75a25176
drop L5.bomb1
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 5
set L4.dog1 x 37.6196365
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 7
set L4.dog2 x 40.8803635
set L5.bush(6,0) exploded 1
set L5.dog1 tx 8
set L5.dog1 ty 6
set L5.dog1 x 54.5960922
set L5.dog1 y 5.58910179
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 12
set L5.dog2 x 58.4317055
set L5.dog3 tx 10
set L5.dog3 x 55.2750587
set L5.dog4 tx 0
set L5.dog4 ty 6
set L5.dog4 x 46.3951759
set L5.dog4 y 5.05324316
set L5.key1 on 1
set L5.key1 x 50.6500015
set L5.key1 y 0.400000095
set timer left 41.6398773
check 421 350 7bb173b5a30fc025
drop L5.bush(6,0)
set L4.dog1 moving 1
set L4.dog1 speed 2.01999998
set L4.dog1 tx 4
set L4.dog1 x 36.7209358
set L4.dog1 y 0.589138746
set L4.dog2 tx 9
set L4.dog2 x 42.8196335
set L4.dog2 y 3.5999999
set L5.dog1 speed 2.34599996
set L5.dog1 tx 6
set L5.dog1 x 52.6799545
set L5.dog1 y 5.20004272
set L5.dog2 moving 1
set L5.dog2 speed 2.46099997
set L5.dog2 ty 5
set L5.dog2 x 58.1705132
set L5.dog2 y 4.45781279
set L5.dog3 moving 1
set L5.dog3 speed 2.34599996
set L5.dog3 ty 0
set L5.dog3 x 54.7025604
set L5.dog3 y 0.539577246
set L5.dog4 speed 2.46099997
set L5.dog4 ty 8
set L5.dog4 x 47.4855843
set L5.dog4 y 6.78909111
set L5.key1 on 0
set pig key 1
set pig tx 6
set pig x 51.4458923
set timer left 40.6398544
check 481 400 2120f5faa8ef314d
set L4.dog1 ty 1
set L4.dog1 x 36.9762688
set L4.dog1 y 1.27004147
set L4.dog2 moving 1
set L4.dog2 speed 2.01999998
set L4.dog2 tx 8
set L4.dog2 x 42.2944145
set L5.dog1 ty 3
set L5.dog1 x 51.684185
set L5.dog1 y 3.15780115
set L5.dog2 ty 2
set L5.dog2 x 57.3074265
set L5.dog2 y 2.15313506
set L5.dog3 moving 0
set L5.dog3 smells 1
set L5.dog3 speed 0
set L5.dog3 tx 8
set L5.dog3 x 52.717083
set L5.dog3 y 0.400015354
set L5.dog4 tx 2
set L5.dog4 x 48.9654655
set L5.dog4 y 6.65962029
set pig tx 9
set pig x 54.4419136
set pig y 1.90062296
set timer left 39.6398315
check 541 450 2f4c9f58fc0f8eff
set L4.dog1 tx 3
set L4.dog1 ty 2
set L4.dog1 x 35.9934349
set L4.dog1 y 1.9997853
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 7
set L4.dog2 x 40.8803635
set L5.bomb2 exploded 0
set L5.bomb2 x 55.25
set L5.bomb2 y 1.99999988
set L5.dog1 tx 7
set L5.dog1 ty 2
set L5.dog1 x 52.3817711
set L5.dog1 y 2.00012136
set L5.dog2 smells 1
set L5.dog2 speed 3.93760014
set L5.dog2 tx 11
set L5.dog2 x 56.5321312
set L5.dog2 y 1.99999809
set L5.dog3 moving 1
set L5.dog3 smells 0
set L5.dog3 speed 2.76828098
set L5.dog3 tx 6
set L5.dog3 ty 2
set L5.dog3 x 51.4549751
set L5.dog3 y 1.99984705
set L5.dog4 ty 5
set L5.dog4 x 48.1295319
set L5.dog4 y 4.3454299
set pig cooldown 1
set pig tx 10
set pig ty 0
set pig x 55.1752281
set pig y 0.496128917
set timer left 38.6398087
check 601 500 9149379c044f5646
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 2
set L4.dog1 ty 3
set L4.dog1 x 35.5498505
set L4.dog1 y 2.79957914
set L4.dog2 moving 1
set L4.dog2 speed 2.01999998
set L4.dog2 tx 9
set L4.dog2 x 42.7388306
set L5.dog1 smells 1
set L5.dog1 speed 3.42515874
set L5.dog1 tx 10
set L5.dog1 x 54.9314461
set L5.dog1 y 1.99999988
set L5.dog2 smells 0
set L5.dog2 speed 2.46099997
set L5.dog2 tx 12
set L5.dog2 ty 5
set L5.dog2 x 58.1596375
set L5.dog2 y 4.42570162
set L5.dog3 speed 2.34599996
set L5.dog3 ty 3
set L5.dog3 x 51.6883698
set L5.dog3 y 3.16679788
set L5.dog4 x 48.0949707
set L5.dog4 y 4.2532568
set pig cooldown 0
set pig tx 11
set pig x 55.5352364
set timer left 37.6397858
check 661 550 bdffa384b081d1d1
drop L5.bomb2
drop L5.bush(10,4)
drop L5.dog1
set L4.dog1 moving 1
set L4.dog1 speed 2.01999998
set L4.dog1 ty 1
set L4.dog1 x 34.9398689
set L4.dog1 y 1.17298365
set L4.dog2 tx 8
set L4.dog2 x 42.1328087
set L5.bomb3 exploded 0
set L5.bomb3 x 57.25
set L5.bomb3 y 1.99999988
set L5.dog2 smells 1
set L5.dog2 speed 2.5594399
set L5.dog2 ty 4
set L5.dog2 x 57.8482094
set L5.dog2 y 3.59523082
set L5.dog3 ty 6
set L5.dog3 x 52.5113907
set L5.dog3 y 5.36369896
set L5.dog4 moving 0
set L5.dog4 speed 0
set L5.dog4 tx 1
set L5.dog4 ty 6
set L5.dog4 x 47.456501
set L5.dog4 y 5.19983578
set pig cooldown 1
set pig tx 12
set pig ty 2
set pig x 57.0398369
set pig y 1.78826344
set timer left 36.6397629
check 721 600 5928189f48df846c
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 3
set L4.dog1 ty 0
set L4.dog1 x 35.6256142
set L4.dog1 y 0.400402784
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 7
set L4.dog2 x 40.8803635
set L5.dog2 speed 3.93760014
set L5.dog2 tx 10
set L5.dog2 ty 2
set L5.dog2 x 55.7035675
set L5.dog2 y 2.00005507
set L5.dog3 tx 7
set L5.dog3 ty 8
set L5.dog3 x 53.8827438
set L5.dog3 y 6.79496241
set L5.dog4 tx 2
set L5.dog4 ty 7
set L5.dog4 x 48.7424736
set L5.dog4 y 5.98051453
set pig cooldown 0
set pig tx 11
set pig ty 0
set pig x 55.8352432
set pig y 0.496128917
set timer left 35.63974
check 781 650 f80c06c7ba4a9fef
set L4.dog1 moving 1
set L4.dog1 speed 2.01999998
set L4.dog1 tx 2
set L4.dog1 x 34.7535324
set L4.dog1 y 0.665442228
set L4.dog2 moving 1
set L4.dog2 speed 2.01999998
set L4.dog2 tx 8
set L4.dog2 x 42.2540131
set L5.dog2 smells 0
set L5.dog2 speed 2.46099997
set L5.dog2 ty 5
set L5.dog2 x 56.2435722
set L5.dog2 y 4.64953089
set L5.dog3 tx 6
set L5.dog3 ty 7
set L5.dog3 x 52.8494072
set L5.dog3 y 6.23735762
set L5.dog4 moving 1
set L5.dog4 speed 2.46099997
set L5.dog4 ty 5
set L5.dog4 x 48.1032181
set L5.dog4 y 4.27525949
set pig tx 10
set pig x 54.8152199
set timer left 34.6397171
check 841 700 89c01b2681ed4289
drop L5.bomb3
set L4.dog1 ty 3
set L4.dog1 x 35.4592972
set L4.dog1 y 2.55812645
set L4.dog2 tx 9
set L4.dog2 x 42.7388306
set L5.dog2 tx 12
set L5.dog2 ty 6
set L5.dog2 x 58.3523865
set L5.dog2 y 5.19986725
set L5.dog3 ty 5
set L5.dog3 x 52.016613
set L5.dog3 y 4.044312
set L5.dog4 moving 0
set L5.dog4 speed 0
set L5.dog4 tx 1
set L5.dog4 ty 4
set L5.dog4 x 46.8773041
set L5.dog4 y 3.60081196
set pig tx 12
set pig ty 2
set pig x 56.7219658
set pig y 1.90062296
set timer left 33.6396942
check 901 750 e32353d19053fee0
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 4
set L4.dog1 x 35.8423042
set L4.dog1 y 3.57947779
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 8
set L4.dog2 ty 5
set L4.dog2 x 42.1478958
set L4.dog2 y 4.39438391
set L5.bomb4 exploded 0
set L5.bomb4 x 57.5499992
set L5.bomb4 y 2.79999971
set L5.dog2 smells 1
set L5.dog2 speed 3.74071884
set L5.dog2 ty 3
set L5.dog2 x 57.4914703
set L5.dog2 y 2.64393067
set L5.dog3 ty 3
set L5.dog3 x 51.4729424
set L5.dog3 y 2.59453058
set L5.dog4 moving 1
set L5.dog4 speed 2.46099997
set L5.dog4 tx 2
set L5.dog4 ty 6
set L5.dog4 x 48.3632927
set L5.dog4 y 4.96976376
set pig cooldown 1
set pig tx 11
set pig x 56.4495125
set pig y 2.10423779
set timer left 32.6396713
check 961 800 ce65e03ab3f1d689
set L4.dog1 moving 1
set L4.dog1 speed 2.01999998
set L4.dog1 ty 2
set L4.dog1 x 35.5837593
set L4.dog1 y 2.01921773
set L4.dog2 moving 1
set L4.dog2 speed 2.01999998
set L4.dog2 ty 4
set L4.dog2 x 42.2944145
set L4.dog2 y 3.60000062
set L5.bomb5 exploded 0
set L5.bomb5 x 56.25
set L5.bomb5 y 1.99999988
set L5.dog2 speed 3.93760014
set L5.dog2 tx 10
set L5.dog2 ty 4
set L5.dog2 x 55.7275162
set L5.dog2 y 3.26999855
set L5.dog3 smells 1
set L5.dog3 speed 2.58059955
set L5.dog3 tx 8
set L5.dog3 ty 2
set L5.dog3 x 53.0039062
set L5.dog3 y 2.00003481
set L5.dog4 x 48.7270164
set L5.dog4 y 5.19956303
set pig hp 2
set pig tx 10
set pig ty 1
set pig x 55.1345291
set pig y 1.31772113
set timer left 31.6396484
check 1021 850 0b7d1a22f5fb8ca4
drop L5.bomb4
drop L5.bush(11,3)
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 4
set L4.dog1 x 37.2399139
set L4.dog1 y 2.00000596
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 9
set L4.dog2 x 42.8196335
set L5.bomb6 exploded 0
set L5.bomb6 x 56.5499992
set L5.bomb6 y 2.79999971
set L5.bomb7 exploded 0
set L5.bomb7 x 54.9500008
set L5.bomb7 y 1.19999981
set L5.dog2 smells 0
set L5.dog2 speed 2.46099997
set L5.dog2 tx 11
set L5.dog2 ty 6
set L5.dog2 x 57.2729454
set L5.dog2 y 5.19380808
set L5.dog3 moving 0
set L5.dog3 speed 0
set L5.dog3 tx 11
set L5.dog3 x 56.2085953
set L5.dog3 y 1.99999952
set L5.dog4 moving 0
set L5.dog4 speed 0
set L5.dog4 ty 8
set L5.dog4 x 49.0412254
set L5.dog4 y 6.77658129
set pig tx 9
set pig ty 0
set pig x 54.1195526
set pig y 0.531204462
set timer left 30.6396255
check 1081 900 f8eebbafe87509d5
drop L5.bomb5
drop L5.bomb6
drop L5.dog3
set L4.dog1 moving 1
set L4.dog1 speed 2.01999998
set L4.dog1 tx 2
set L4.dog1 x 35.5834541
set L4.dog1 y 1.99999833
set L4.dog2 tx 7
set L4.dog2 x 40.8803635
set L4.dog2 y 3.5999999
set L5.dog2 tx 12
set L5.dog2 ty 4
set L5.dog2 x 57.9781227
set L5.dog2 y 3.94182968
set L5.dog4 moving 1
set L5.dog4 speed 2.46099997
set L5.dog4 ty 5
set L5.dog4 x 48.2807999
set L5.dog4 y 4.7487936
set pig cooldown 0
set pig tx 6
set pig x 51.1252022
set pig y 0.500699997
set timer left 29.6396027
check 1141 950 7619d9538e89c149
drop L5.bomb7
set L4.dog1 x 34.8562279
set L4.dog1 y 1.99999976
set L4.dog2 moving 1
set L4.dog2 speed 2.01999998
set L4.dog2 tx 8
set L4.dog2 x 41.9776802
set L4.dog2 y 3.94044948
set L5.bush(9,1) exploded 1
set L5.dog2 ty 2
set L5.dog2 x 56.8585854
set L5.dog2 y 2.00375915
set L5.dog4 moving 0
set L5.dog4 speed 0
set L5.dog4 tx 3
set L5.dog4 ty 4
set L5.dog4 x 48.8495255
set L5.dog4 y 3.60002041
set pig tx 7
set pig ty 2
set pig x 52.4740715
set pig y 2.01755357
set timer left 28.6395798
check 1201 1000 04171ac7f4ba8fef
drop L5.bush(9,1)
set L4.dog1 tx 0
set L4.dog1 ty 3
set L4.dog1 x 33.4224014
set L4.dog1 y 2.42115593
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 ty 5
set L4.dog2 x 42.1478958
set L4.dog2 y 4.39438391
set L5.bomb8 exploded 0
set L5.bomb8 x 54.25
set L5.bomb8 y 1.99999988
set L5.dog2 smells 1
set L5.dog2 speed 3.93760014
set L5.dog2 tx 10
set L5.dog2 ty 4
set L5.dog2 x 55.719101
set L5.dog2 y 3.24726987
set L5.dog4 moving 1
set L5.dog4 speed 2.46099997
set L5.dog4 tx 2
set L5.dog4 ty 5
set L5.dog4 x 48.1293068
set L5.dog4 y 4.34188366
set pig cooldown 1
set pig tx 8
set pig ty 1
set pig x 53.0969963
set pig y 1.11867738
set timer left 27.6395569
check 1261 1050 a257805d1117b1ed
set L4.dog1 ty 2
set L4.dog1 x 33.3533134
set L4.dog1 y 2.27425218
set L4.dog2 tx 7
set L4.dog2 ty 4
set L4.dog2 x 40.8803635
set L4.dog2 y 3.60000062
set L5.dog2 smells 0
set L5.dog2 speed 2.46099997
set L5.dog2 tx 11
set L5.dog2 ty 6
set L5.dog2 x 57.2329559
set L5.dog2 y 5.19739628
set L5.dog4 moving 0
set L5.dog4 speed 0
set L5.dog4 ty 7
set L5.dog4 x 48.7332191
set L5.dog4 y 5.95525217
set pig cooldown 0
set pig tx 6
set pig ty 0
set pig x 50.9305687
set pig y 0.780293465
set timer left 26.639534
check 1321 1100 024e548ef916d706
drop L5.bomb8
set L4.dog1 tx 2
set L4.dog1 x 34.9907913
set L4.dog1 y 2.00006342
set L4.dog2 moving 1
set L4.dog2 speed 2.01999998
set L4.dog2 tx 8
set L4.dog2 x 41.5267868
set L5.dog2 tx 12
set L5.dog2 ty 4
set L5.dog2 x 57.9963875
set L5.dog2 y 3.99065471
set L5.dog4 tx 3
set L5.dog4 ty 6
set L5.dog4 x 49.4409714
set L5.dog4 y 5.20016193
set pig tx 7
set pig ty 2
set pig x 52.6317863
set pig y 2.10312366
set timer left 25.6395111
check 1381 1150 175ccf0459f3baab
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 1
set L4.dog1 x 34.9500847
set L4.dog1 y 1.20024014
set L4.dog2 ty 5
set L4.dog2 x 42.133709
set L4.dog2 y 4.35655642
set L5.dog2 smells 1
set L5.dog2 speed 3.19929957
set L5.dog2 ty 2
set L5.dog2 x 56.7947731
set L5.dog2 y 2.02403808
set L5.dog4 moving 1
set L5.dog4 speed 2.46099997
set L5.dog4 tx 2
set L5.dog4 ty 7
set L5.dog4 x 48.848362
set L5.dog4 y 6.26208735
set pig tx 10
set pig ty 3
set pig x 55.3199768
set pig y 2.54758811
set timer left 24.6394882
check 1441 1200 ebbbc6da6e33643b
set L4.dog1 tx 3
set L4.dog1 ty 2
set L4.dog1 x 36.2175255
set L4.dog1 y 1.99982607
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 9
set L4.dog2 ty 4
set L4.dog2 x 42.8196335
set L4.dog2 y 3.60000062
set L5.bomb9 exploded 0
set L5.bomb9 x 55.8499985
set L5.bomb9 y 3.5999999
set L5.dog2 speed 3.93760014
set L5.dog2 tx 10
set L5.dog2 ty 5
set L5.dog2 x 56.0868835
set L5.dog2 y 4.23161316
set L5.dog4 moving 0
set L5.dog4 speed 0
set L5.dog4 tx 1
set L5.dog4 ty 8
set L5.dog4 x 48.0545158
set L5.dog4 y 6.79985857
set pig cooldown 1
set pig hp 1
set pig x 55.851738
set pig y 3.16556549
set timer left 23.6394653
check 1501 1250 571ee470f2994089
set L4.dog1 moving 1
set L4.dog1 speed 2.01999998
set L4.dog1 tx 2
set L4.dog1 x 35.2096138
set L4.dog1 y 1.81394398
set L4.dog2 moving 1
set L4.dog2 speed 2.01999998
set L4.dog2 tx 8
set L4.dog2 x 42.1328087
set L5.dog2 smells 0
set L5.dog2 speed 2.46099997
set L5.dog2 tx 12
set L5.dog2 ty 6
set L5.dog2 x 58.4018517
set L5.dog2 y 5.10725784
set L5.dog4 moving 1
set L5.dog4 speed 2.46099997
set L5.dog4 tx 0
set L5.dog4 ty 6
set L5.dog4 x 46.5515251
set L5.dog4 y 5.47023439
set pig cooldown 0
set pig tx 11
set pig x 56.4274788
set pig y 2.94084644
set timer left 22.6394424
check 1561 1300 80e28a036ee4d206
drop L5.bomb9
drop L5.dog2
set L4.dog1 x 35.1842232
set L4.dog1 y 1.824054
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 7
set L4.dog2 x 40.8803635
set L4.dog2 y 3.5999999
set L5.bush(8,4) exploded 1
set L5.dog4 ty 4
set L5.dog4 x 46.3520851
set L5.dog4 y 3.61350346
set pig ty 4
set pig x 57.1781769
set pig y 3.50264406
set timer left 21.6394196
check 1579 1315 efc85563240ee1ab
drop L5.bush(8,4)
set L4.dog1 x 35.7254448
set L4.dog1 y 1.98722517
set L5.dog4 moving 0
set L5.dog4 speed 0
set L5.dog4 tx 1
set L5.dog4 x 46.8441048
set L5.dog4 y 3.60016012
set flow stars 3
set pig tx -1
set pig ty -1
set pig x 58.1381989
set timer left 21.3394127
set timer running 0
end 1579

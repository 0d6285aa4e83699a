bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 2-9
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 142 ax 0 1 -1
input 142 ax 1 0 -1
input 218 ax 0 0 -1
input 218 ax 1 1 -1
input 226 ax 1 -1 -1
input 227 ax 1 1 -1
input 228 ax 1 -1 -1
input 229 ax 1 1 -1
input 230 ax 1 -1 -1
input 232 ax 1 1 -1
input 233 ax 1 -1 -1
input 234 ax 1 1 -1
input 235 ax 1 -1 -1
input 236 ax 1 1 -1
input 238 ax 1 -1 -1
input 239 ax 1 1 -1
input 240 ax 1 -1 -1
input 241 ax 1 1 -1
input 242 ax 1 -1 -1
input 244 ax 1 1 -1
input 245 ax 1 -1 -1
input 246 ax 1 1 -1
input 247 ax 1 -1 -1
input 248 ax 1 1 -1
input 250 ax 1 -1 -1
input 251 ax 1 1 -1
input 252 ax 1 -1 -1
input 253 ax 1 1 -1
input 254 ax 1 -1 -1
input 256 ax 1 1 -1
input 257 ax 1 -1 -1
input 258 ax 1 1 -1
input 259 ax 1 -1 -1
input 260 ax 1 1 -1
input 262 ax 1 -1 -1
input 263 ax 1 1 -1
input 264 ax 1 -1 -1
input 265 ax 1 1 -1
input 266 ax 1 -1 -1
input 268 ax 1 1 -1
input 269 ax 1 -1 -1
input 270 ax 1 1 -1
input 271 ax 1 -1 -1
input 272 ax 1 1 -1
input 274 ax 1 -1 -1
input 275 ax 1 1 -1
input 276 ax 1 -1 -1
input 277 ax 1 1 -1
input 278 ax 1 -1 -1
input 280 ax 1 1 -1
input 281 ax 1 -1 -1
input 282 ax 1 1 -1
input 283 ax 1 -1 -1
input 284 ax 1 1 -1
input 286 ax 1 -1 -1
input 287 ax 1 1 -1
input 288 ax 1 -1 -1
input 289 ax 1 1 -1
input 290 ax 1 -1 -1
input 292 ax 1 1 -1
input 293 ax 1 -1 -1
input 294 ax 1 1 -1
input 295 ax 1 -1 -1
input 296 ax 1 1 -1
input 298 ax 1 -1 -1
input 299 ax 1 1 -1
input 300 ax 1 -1 -1
input 301 ax 1 1 -1
input 302 ax 1 -1 -1
input 304 ax 1 1 -1
input 305 ax 1 -1 -1
input 306 ax 1 1 -1
input 307 ax 1 -1 -1
input 308 ax 1 1 -1
input 332 ax 0 1 -1
input 332 ax 1 0 -1
input 347 kd 41
input 348 ku 41
input 349 ax 0 -1 -1
input 360 ax 0 0 -1
input 360 ax 1 -1 -1
input 390 ax 0 1 -1
input 390 ax 1 0 -1
input 404 ax 0 0 -1
input 409 kd 41
input 410 ku 41
input 411 ax 0 -1 -1
input 425 ax 0 0 -1
input 425 ax 1 1 -1
input 437 ax 1 0 -1
input 502 ax 1 1 -1
input 509 ax 1 -1 -1
input 510 ax 1 0 -1
input 534 ax 1 1 -1
input 546 ax 0 1 -1
input 546 ax 1 0 -1
input 660 ax 0 0 -1
input 660 ax 1 -1 -1
input 668 kd 41
input 669 ku 41
input 670 ax 1 1 -1
input 679 ax 0 -1 -1
input 679 ax 1 0 -1
input 694 ax 0 0 -1
input 776 kd 41
input 777 ku 41
input 778 ax 0 -1 -1
input 797 ax 0 0 -1
input 797 ax 1 -1 -1
input 809 ax 1 0 -1
input 823 ax 1 -1 -1
input 841 ax 0 1 -1
input 841 ax 1 0 -1
input 842 kd 41
input 842 ax 0 -1 -1
input 843 ku 41
input 844 ax 0 1 -1
input 898 ax 0 0 -1
input 967 ax 0 1 -1
input 982 kd 41
input 983 ku 41
input 984 ax 0 -1 -1
input 1036 ax 0 0 -1
input 1107 ax 0 1 -1
input 1241 ax 0 0 -1
input 1241 ax 1 1 -1
input 1283 kd 41
input 1284 ku 41
input 1285 ax 1 -1 -1
input 1295 ax 0 -1 -1
input 1295 ax 1 0 -1
input 1309 ax 0 0 -1
input 1408 ax 0 1 -1
input 1422 ax 0 0 -1
input 1422 ax 1 1 -1
input 1430 kd 41
input 1431 ku 41
input 1432 ax 1 -1 -1
input 1441 ax 0 -1 -1
input 1441 ax 1 0 -1
input 1456 ax 0 0 -1
input 1555 ax 0 1 -1
input 1570 ax 0 0 -1
input 1570 ax 1 1 -1
input 1600 ax 0 1 -1
input 1600 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232588bdaf43c5f854351b68d8897291ed28780de5cae897e7a98a3c5657155e78c6ce5021f4
steps 51 d3ea65d90581417e983fd5cca079efd1fe0fcf8af85a02817b8e55c852db19f6bb8e5ddb75f918dc68cd2fec12712f33531d26f2823fed0345e1b178b2fd19df5845121be70e350ea3badb7c2aa90a693913dfaaa05ccb65cc651387067e23e3eed7f53a
steps 101 a1f1f4e58c7cf9c00e500887dd1c03f282f599b792f622bbe0765cd1518f1827c14d2badead4a2fbeba7bf771d07506cd165c1f2a3661f8f19b14b13c85057a39152ef868ca970a853020eb08112d541eed8b3db7e31576c34322dfbd5c11e6aba889f01
steps 151 051f6ff27ef2ea200eb1a0e195b750d8f86c5c3fd9674a58332daa400a12187ba0037b32bf3c94496b3c20493f22fb44603acb8a86a0a458b2c81e25e912ba0a632dd195af61fd37c11f043aa6e31a570ad733bbd04933f7c978bf6fb2db14d1acf8e364
steps 201 d2a37456155857b3cbde08f66004c8a0514ee8cfff4e53b025b3e253c3847c4f8de43622abc11e7c94a62a9240f02a901672c9bb06e1d5be0143aa661ce802ba360ec3e85a32546e2adbf47fe4b37ac7937b4d163e292988ec032b9b725d45e8fc7f9df1
steps 251 6727e8ded6d364336314dabf7e5fca84c2659129b90ae51779f779ed534be1acadff39d27c9fa5dd428817b0f4c50e7c262ed75c51f0990d700533087a8ad092cbcc34f6cc44c56ec511b82d591576a6a39b0817bdacddc8572f6f6cd32aa4b317fdd3b4
steps 301 1598d9e631eb6d05e3d393cbf923526f1df4434c59c1663c714fe4a2c5b79e8e166c4f980d033aabfd6974c0743802778c0cdcbb66d99146f8a93fd513f8d64bd3d88f668c313d8054c58795564c18174d6998f4047740ec85ab45d9b8ea9adbdf935c75
steps 351 8a6196a348220b31a6947785682bd205e004924619d27dcffb74a1e87e453e76ad07af8e17449fb14bf3a46bc9d8106ba69f63f882dd7a52a356625883ca3b14783cde29a160a152f8395a810c86b23976144d5e72eafc62ad90207dfc4f70aed4071ed1
steps 401 1a9f041e4a892213dcc6f138222f2eca6889faa0b9051fbe473f8c0ec15ce26e5ad0484f0fb85a0941730cae65968df804bbf1c38be7e1af808c11cbf6379cfc19cf62464aa9ce9c70e0ee525932402c867a9ed3f366406a470a448b98179bc398fa14bc
steps 451 ccf045cdf54424a1d32f5b1680cf38abbb32dc01d837c3dbd41b14f064566c9b7a21ccbdb70816c9f90842dd06bd45f0dea72791b820a0cd7a2d005bfe73ee82c6ee67240226bcfc4a06c6a5c1bc8a5a716add5a8ed4c9f7130ad0eb0c5dd717d951889c
steps 501 21f4468dce87ace1e8595a3b64e5f9970085ac8ebf34076b30b1e20ba80e8658a9a3061a2fd2b9276a809995251e0cfde44dac72ebd7f4192bb0470590a955a3ffb969bee5b5f0f8f4d88163d4a208f0bcb8f8b1419f9b00000e2a00720fa4858626e69a
steps 551 225099df17fcf7ce987b2aa5b202099d7f36231c64b983ea59c94df0c6a49fa8097b158ec140d0bb0ccfa6d10f30e541025c68236ac2defc726ef7c4809c58b007b7061fd32854edd767350ee6ab7342fea1b72584c7ffba3f42241ae81fb2fb59e832f2
steps 601 5726d0547987762deaad2b1a2ce8eb7793cf6f8126da186870e40106388af36f8cbcf4b7fd18efa87683befdf9aa04deeee5419360b6f779299d0ca0aa2276e48ac638cbceb87d5e47a4eac17538b5752a748cf56c67a1062f864b9b429e48460f6bd270
steps 651 bed62cb72946a95a53bf56cd1d83850369bf8f25f61a83d34b3dba017dcdd4a5b542ef60684cdae0616d0af31ad135ed4341c6fb7b0b5537a4b11b2cd7ea0e44b2b902a522ecc91570434fdfe3ac4a56184cec44e0e52072541421d6ec4f6d80a2a5e115
steps 701 4838a418c3efea9532f8bb93fc26fe1b134a7d9bc4448a186400d0f8d02c333ea8164c6c1ea34a4ad025f98cfbd311d3e38c3eef91a09827f9ca6a2db99fe5324dbaa6b42442984ef62e9763e987ffcd588352ad7dcecd17396ab740d3c20211c906e4f2
steps 751 5f45057072a3041340b416026c0edb8dca15f9a6299998614ddcf42fb0d62603f8bd2a40a1f7241d8f055964827260699f8479b1f5ce24d0c06235722fdffb2095d89066bb5f0ecb2d990f77f06ec909b34df7c7ea47572b243d95b93e40ca385240ba15
steps 801 db2a5b25e534ffdc9b8005299e0ae6141f8e5f70159b440fefdd2f8fe765515c56b4d75f33e93cc42d2156576105aee7ce463bd4a3b7bdbafe7bea66e20bc44c002f98aecea926cf21edb333ff0ed2416ca8262aa79c481acd94c7412491537a82d475c9
steps 851 cc8c109fe3f16257c75c342279abe6567a89df838a05d0fb6b71fa16404aeeabc4340b398d6f0d0f4029f9d3384c2980ee05dd33a4139ddb7788d26c7969a4dc4699423861b7941c13af1502fd8fc5995757f370f8b064bfe406966c6d642c5f41435ee7
steps 901 088868182515a1fc7a59c6b0cb6a4d035831f10f5b5f6f6cbf6fb0655c04e26d622e02afcbef93d96bd0923a257718cc42487aab711a9020e088526f7670d8347442bfeef4ba12c1dae57336fb08164123d241da91fdfff1bb7a86e0d8f1c4a8a89effd7
steps 951 3e05f4c67e69fbe6e9b8e9d71eca6bf026ed58edc5e2af207ee6da78a63a32033ed7bcc5fb5c6444de9e6107c210a0d517af3b9df281c0487a855f585dcd74e0c18a192663f1e4ec90a3dd888bffc253d7a62dcbb46711fbe710b6c6b6e851c25fa7c0dd
steps 1001 c1d9a98a6a7a43d221479e4de9fcb9ca519daadafc145bb864cd112754d282ec7e79ba529ef8cdb2a555c0cbcb3bf1e563c568be02b285799e28a62fed12d205497006d5b293693379df38d10c4302847ec745e7c9c995bee714ddd622c24a5fc92a7316
steps 1051 435667a18208c273487a55c9eac3de453bd3f81fe46c7c91d40e5d27e6eca0e67b9e28f992520dd151feb8a798137a09f9cd5922b6995b81a54a4b43d7ee62d01c112bb21a2927882b812cd9d2b5d85e6700a6b0b03f72a01723c13accb741a67e300898
steps 1101 e737e56ef00b79be74b1e56d5bdf8182ae4aa29de13e28c9bc6c1b8eee37c6b82e7d82e4d076ded86cbb76964f91d22161c4d51a18470e60304d67236372705994f2dcacd23cd8258edc2e425f3fe362caa0eb085ce717ae18262ad230e65b11993ff73a
steps 1151 1525652c29f110f39ba7e2649860073b918d1cd5c14d58f56044b510dcec801c1689b1552b5cbebf5037c020c7aec0e2e74bc690998ff84fb7539b72e2ef53e1e47b25faeb97cc0f9c78055cce714acc68831de5b209d6ee9d92fae3ec33b7f773e109f9
steps 1201 d06d57d9f4fe5e321b4e5d1e34401a71cff310c14a54541bd59dfbf277c4437f53f6681713897a316215c90e57b961ab8903b7e7e88d89ae3dbce86d7aa004c25d23e5ac86752cec10fe851e86aef1d67a9843eb57127f6b5e033be13320db7f7ac8913c
steps 1251 20ffe4fa936337392b4edfee279d789d401f1139c51bfa72b120d532bba3291eaadc242ba69b922cd3a858aa81f494274cb90eec49a8d844fbb252b0047e9ea90f056b7a8f2132154bd6b19a92c5a0872b5bbaacad0f107194c262a5a425d05a8869dbf9
steps 1301 b8c4eecda66c74fa82d771fc759ee0f4d558385cc8cf03befd0ca4d85ed9e8da661f3466b2a724a68d51d5f25cf4584bad85f8b84fb51263ee4c866d4c94b0956f07e1d8f76d524480ce3b86f0f5
check 61 50 c848008e780521f4
set L10.bush(10,3) exploded 0
set L10.bush(10,7) exploded 0
set L10.bush(11,3) exploded 0
set L10.bush(11,5) exploded 0
set L10.bush(12,0) exploded 0
set L10.bush(12,10) exploded 0
set L10.bush(12,2) exploded 0
set L10.bush(12,4) exploded 0
set L10.bush(12,6) exploded 0
set L10.bush(12,8) exploded 0
set L10.bush(13,3) exploded 0
set L10.bush(13,5) exploded 0
set L10.bush(13,9) exploded 0
set L10.bush(14,10) exploded 0
set L10.bush(14,3) exploded 0
set L10.bush(14,7) exploded 0
set L10.bush(15,0) exploded 0
set L10.bush(15,6) exploded 0
set L10.bush(16,9) exploded 0
set L10.bush(2,1) exploded 0
set L10.bush(2,7) exploded 0
set L10.bush(3,3) exploded 0
set L10.bush(4,0) exploded 0
set L10.bush(4,10) exploded 0
set L10.bush(4,2) exploded 0
set L10.bush(4,4) exploded 0
set L10.bush(4,6) exploded 0
set L10.bush(4,8) exploded 0
set L10.bush(5,3) exploded 0
set L10.bush(6,1) exploded 0
set L10.bush(6,7) exploded 0
set L10.bush(7,3) exploded 0
set L10.bush(8,0) exploded 0
set L10.bush(8,10) exploded 0
set L10.bush(8,2) exploded 0
set L10.bush(8,4) exploded 0
set L10.bush(8,8) exploded 0
set L10.bush(9,5) exploded 0
set L10.dog1 dead 0
set L10.dog1 moving 0
set L10.dog1 on 0
set L10.dog1 smells 0
set L10.dog1 speed 2.07999992
set L10.dog1 tx 6
set L10.dog1 ty 0
set L10.dog1 x 134.649994
set L10.dog1 y 0.400000095
set L10.dog2 dead 0
set L10.dog2 moving 0
set L10.dog2 on 0
set L10.dog2 smells 0
set L10.dog2 speed 2.02999997
set L10.dog2 tx 10
set L10.dog2 ty 8
set L10.dog2 x 141.050003
set L10.dog2 y 6.80000019
set L10.dog3 dead 0
set L10.dog3 moving 0
set L10.dog3 on 0
set L10.dog3 smells 0
set L10.dog3 speed 2.02999997
set L10.dog3 tx 14
set L10.dog3 ty 6
set L10.dog3 x 144.449997
set L10.dog3 y 5.20000029
set L10.dog4 dead 0
set L10.dog4 moving 0
set L10.dog4 on 0
set L10.dog4 smells 0
set L10.dog4 speed 2.02999997
set L10.dog4 tx 14
set L10.dog4 ty 2
set L10.dog4 x 143.25
set L10.dog4 y 2
set L10.farmer1 moving 0
set L10.farmer1 on 0
set L10.farmer1 speed 1.63
set L10.farmer1 state -1
set L10.farmer1 tx 10
set L10.farmer1 ty 6
set L10.farmer1 x 140.449997
set L10.farmer1 y 5.20000029
set L10.farmer2 moving 0
set L10.farmer2 on 0
set L10.farmer2 speed 1.63
set L10.farmer2 state -1
set L10.farmer2 tx 14
set L10.farmer2 ty 8
set L10.farmer2 x 145.050003
set L10.farmer2 y 6.80000019
set L8.bush(11,5) exploded 0
set L8.bush(12,1) exploded 0
set L8.bush(12,10) exploded 0
set L8.bush(12,5) exploded 0
set L8.bush(13,2) exploded 0
set L8.bush(13,3) exploded 0
set L8.bush(14,4) exploded 0
set L8.bush(2,10) exploded 0
set L8.bush(2,3) exploded 0
set L8.bush(3,4) exploded 0
set L8.bush(3,5) exploded 0
set L8.bush(3,8) exploded 0
set L8.bush(4,2) exploded 0
set L8.bush(4,5) exploded 0
set L8.bush(4,9) exploded 0
set L8.bush(5,7) exploded 0
set L8.bush(5,9) exploded 0
set L8.bush(6,1) exploded 0
set L8.bush(7,5) exploded 0
set L8.bush(8,0) exploded 0
set L8.bush(8,10) exploded 0
set L8.bush(8,2) exploded 0
set L8.bush(8,4) exploded 0
set L8.bush(8,6) exploded 0
set L8.bush(8,8) exploded 0
set L8.bush(9,9) exploded 0
set L8.dog1 dead 0
set L8.dog1 moving 1
set L8.dog1 on 1
set L8.dog1 smells 0
set L8.dog1 speed 2.03999996
set L8.dog1 tx 5
set L8.dog1 ty 4
set L8.dog1 x 101.197166
set L8.dog1 y 3.60000014
set L8.dog2 dead 0
set L8.dog2 moving 1
set L8.dog2 on 1
set L8.dog2 smells 0
set L8.dog2 speed 2.03999996
set L8.dog2 tx 13
set L8.dog2 ty 6
set L8.dog2 x 109.102837
set L8.dog2 y 5.20000029
set L8.dog3 dead 0
set L8.dog3 moving 1
set L8.dog3 on 1
set L8.dog3 smells 0
set L8.dog3 speed 1.99000001
set L8.dog3 tx 4
set L8.dog3 ty 7
set L8.dog3 x 100.673607
set L8.dog3 y 5.79625988
set L8.dog4 dead 0
set L8.dog4 moving 1
set L8.dog4 on 1
set L8.dog4 smells 0
set L8.dog4 speed 1.99000001
set L8.dog4 tx 14
set L8.dog4 ty 1
set L8.dog4 x 108.873604
set L8.dog4 y 0.996260166
set L8.farmer1 moving 1
set L8.farmer1 on 1
set L8.farmer1 speed 1.59000003
set L8.farmer1 state 0
set L8.farmer1 tx 6
set L8.farmer1 ty 7
set L8.farmer1 x 102.871346
set L8.farmer1 y 6.32359648
set L9.bush(10,0) exploded 0
set L9.bush(10,4) exploded 0
set L9.bush(10,6) exploded 0
set L9.bush(11,3) exploded 0
set L9.bush(11,7) exploded 0
set L9.bush(12,1) exploded 0
set L9.bush(12,7) exploded 0
set L9.bush(13,6) exploded 0
set L9.bush(13,7) exploded 0
set L9.bush(14,0) exploded 0
set L9.bush(14,10) exploded 0
set L9.bush(14,5) exploded 0
set L9.bush(15,9) exploded 0
set L9.bush(16,9) exploded 0
set L9.bush(2,10) exploded 0
set L9.bush(2,3) exploded 0
set L9.bush(2,6) exploded 0
set L9.bush(3,2) exploded 0
set L9.bush(3,8) exploded 0
set L9.bush(4,7) exploded 0
set L9.bush(5,1) exploded 0
set L9.bush(6,0) exploded 0
set L9.bush(6,2) exploded 0
set L9.bush(6,4) exploded 0
set L9.bush(6,6) exploded 0
set L9.bush(6,8) exploded 0
set L9.bush(7,5) exploded 0
set L9.bush(8,3) exploded 0
set L9.bush(9,3) exploded 0
set L9.bush(9,9) exploded 0
set L9.dog1 dead 0
set L9.dog1 moving 1
set L9.dog1 on 1
set L9.dog1 smells 0
set L9.dog1 speed 2.05999994
set L9.dog1 tx 4
set L9.dog1 ty 3
set L9.dog1 x 115.481445
set L9.dog1 y 2.6172235
set L9.dog2 dead 0
set L9.dog2 moving 1
set L9.dog2 on 1
set L9.dog2 smells 0
set L9.dog2 speed 2.05999994
set L9.dog2 tx 12
set L9.dog2 ty 5
set L9.dog2 x 124.218559
set L9.dog2 y 4.5827775
set L9.dog3 dead 0
set L9.dog3 moving 1
set L9.dog3 on 1
set L9.dog3 smells 0
set L9.dog3 speed 2.00999999
set L9.dog3 tx 5
set L9.dog3 ty 10
set L9.dog3 x 118.29319
set L9.dog3 y 8.40000057
set L9.dog4 dead 0
set L9.dog4 moving 1
set L9.dog4 on 1
set L9.dog4 smells 0
set L9.dog4 speed 2.00999999
set L9.dog4 tx 16
set L9.dog4 ty 1
set L9.dog4 x 126.875832
set L9.dog4 y 1.00224638
set L9.farmer1 moving 1
set L9.farmer1 on 1
set L9.farmer1 speed 1.61000001
set L9.farmer1 state 0
set L9.farmer1 tx 11
set L9.farmer1 ty 10
set L9.farmer1 x 125.134743
set L9.farmer1 y 8.40000057
set flow expired 0
set flow level 9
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
set pig x 112.112968
set pig y 4.30112791
set timer left 52.6399918
set timer running 1
check 121 100 d1b87b7b6943f53a
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 4
set L8.dog1 x 99.8507004
set L8.dog2 tx 14
set L8.dog2 ty 7
set L8.dog2 x 110.693336
set L8.dog2 y 5.8492527
set L8.dog3 tx 5
set L8.dog3 ty 8
set L8.dog3 x 101.991661
set L8.dog3 y 6.79799366
set L8.dog4 x 108.901535
set L8.dog4 y 1.0707922
set L8.farmer1 ty 6
set L8.farmer1 x 102.04493
set L8.farmer1 y 5.21292877
set L9.dog1 tx 3
set L9.dog1 ty 4
set L9.dog1 x 114.813324
set L9.dog1 y 3.5999198
set L9.dog2 tx 13
set L9.dog2 ty 4
set L9.dog2 x 124.886673
set L9.dog2 y 3.60008025
set L9.dog3 tx 7
set L9.dog3 x 120.303154
set L9.dog4 ty 3
set L9.dog4 x 127.581589
set L9.dog4 y 2.88424468
set L9.farmer1 tx 10
set L9.farmer1 x 123.607712
set L9.farmer1 y 8.27957058
set pig ty 1
set pig x 111.059731
set pig y 1.49214101
set timer left 51.6399689
check 181 150 de0844fec04d9f01
set L8.dog1 moving 1
set L8.dog1 speed 2.03999996
set L8.dog1 tx 6
set L8.dog1 x 101.727592
set L8.dog2 x 110.621811
set L8.dog2 y 5.65820312
set L8.dog3 tx 7
set L8.dog3 x 103.981766
set L8.dog3 y 6.79999781
set L8.dog4 ty 2
set L8.dog4 x 109.125153
set L8.dog4 y 1.6670475
set L8.farmer1 tx 4
set L8.farmer1 x 100.455101
set L8.farmer1 y 5.20000267
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 2
set L9.dog1 ty 5
set L9.dog1 x 114.141632
set L9.dog1 y 4.37644243
set L9.dog2 tx 15
set L9.dog2 x 126.946609
set L9.dog2 y 3.60000062
set L9.dog3 tx 8
set L9.dog3 ty 9
set L9.dog3 x 121.404182
set L9.dog3 y 7.75489998
set L9.dog4 ty 5
set L9.dog4 x 128.287323
set L9.dog4 y 4.76625061
set L9.farmer1 ty 8
set L9.farmer1 x 123.083397
set L9.farmer1 y 6.80308723
set pig tx 2
set pig ty 0
set pig x 112.673225
set pig y 0.497692108
set timer left 50.639946
check 241 200 6ffff65ddb85e364
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 ty 5
set L8.dog1 x 102.13652
set L8.dog1 y 4.36405182
set L8.dog2 tx 12
set L8.dog2 ty 6
set L8.dog2 x 108.873695
set L8.dog2 y 5.20054483
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 x 104.021568
set L8.dog3 y 6.79999876
set L8.dog4 ty 0
set L8.dog4 x 108.677948
set L8.dog4 y 0.474528313
set L8.farmer1 tx 2
set L8.farmer1 x 98.8651352
set L8.farmer1 y 5.20000029
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 ty 4
set L9.dog1 x 114.016693
set L9.dog1 y 3.60421705
set L9.dog2 tx 16
set L9.dog2 ty 5
set L9.dog2 x 128.264465
set L9.dog2 y 4.70550394
set L9.dog3 tx 9
set L9.dog3 ty 8
set L9.dog3 x 122.059723
set L9.dog3 y 6.80037212
set L9.dog4 tx 14
set L9.dog4 ty 6
set L9.dog4 x 126.875008
set L9.dog4 y 5.19977236
set L9.farmer1 tx 12
set L9.farmer1 x 124.693352
set L9.farmer1 y 6.80000257
set pig tx 4
set pig x 114.638474
set pig y 0.778590918
set timer left 49.6399231
check 301 250 571641c74f709df1
set L8.dog1 moving 1
set L8.dog1 speed 2.03999996
set L8.dog1 tx 7
set L8.dog1 ty 4
set L8.dog1 x 102.72052
set L8.dog1 y 3.60502005
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 11
set L8.dog2 x 107.486427
set L8.dog2 y 5.19999981
set L8.dog3 moving 1
set L8.dog3 speed 1.99000001
set L8.dog3 tx 6
set L8.dog3 ty 7
set L8.dog3 x 102.731018
set L8.dog3 y 5.94823742
set L8.dog4 ty 1
set L8.dog4 x 109.097176
set L8.dog4 y 1.59251928
set L8.farmer1 ty 5
set L8.farmer1 x 98.0370865
set L8.farmer1 y 4.09887362
set L9.dog1 tx 4
set L9.dog1 x 115.921402
set L9.dog1 y 3.82946539
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 15
set L9.dog2 ty 6
set L9.dog2 x 127.49102
set L9.dog2 y 5.19868755
set L9.dog3 tx 11
set L9.dog3 x 124.069687
set L9.dog3 y 6.79999971
set L9.dog4 tx 16
set L9.dog4 x 128.081009
set L9.dog4 y 5.19999981
set L9.farmer1 tx 13
set L9.farmer1 x 126.303535
set L9.farmer1 y 6.80000019
set timer left 48.6399002
check 361 300 8063fff4112cd3b4
set L8.dog1 tx 6
set L8.dog1 x 101.848694
set L8.dog1 y 3.56201744
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 tx 12
set L8.dog2 ty 7
set L8.dog2 x 108.655289
set L8.dog2 y 5.76696587
set L8.dog3 tx 5
set L8.dog3 ty 6
set L8.dog3 x 101.25708
set L8.dog3 y 5.20001411
set L8.dog4 x 108.929497
set L8.dog4 y 1.14532089
set L8.farmer1 tx 1
set L8.farmer1 ty 4
set L8.farmer1 x 96.7774811
set L8.farmer1 y 3.60046244
set L9.bomb1 exploded 0
set L9.bomb1 x 116.25
set L9.bomb1 y 2
set L9.dog1 smells 1
set L9.dog1 speed 2.16299987
set L9.dog1 x 115.933235
set L9.dog1 y 3.82267189
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 tx 14
set L9.dog2 ty 7
set L9.dog2 x 126.784317
set L9.dog2 y 6.09073019
set L9.dog3 tx 13
set L9.dog3 x 126.079651
set L9.dog4 ty 4
set L9.dog4 x 127.870392
set L9.dog4 y 3.65440083
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 state 1
set L9.farmer1 tx 14
set L9.farmer1 ty 7
set L9.farmer1 x 126.777458
set L9.farmer1 y 6.07468605
set pig cooldown 1
set pig ty 2
set pig x 115.338692
set pig y 1.84600639
set timer left 47.6398773
check 421 350 a71c9c3233a45c75
set L8.dog1 ty 2
set L8.dog1 x 100.882805
set L8.dog1 y 2.00003433
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 9
set L8.dog2 x 109.349327
set L8.dog2 y 7.59819508
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 4
set L8.dog3 x 100.461029
set L8.dog3 y 5.19999981
set L8.dog4 x 108.845627
set L8.dog4 y 0.921725512
set L8.farmer1 tx 0
set L8.farmer1 ty 3
set L8.farmer1 x 95.617218
set L8.farmer1 y 2.97609401
set L9.bomb2 exploded 0
set L9.bomb2 x 115.650002
set L9.bomb2 y 0.400000095
set L9.dog1 smells 0
set L9.dog1 speed 2.05999994
set L9.dog1 tx 2
set L9.dog1 x 113.965858
set L9.dog1 y 3.60002923
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 ty 8
set L9.dog2 x 127.044456
set L9.dog2 y 6.78519964
set L9.dog3 tx 14
set L9.dog3 ty 7
set L9.dog3 x 126.682281
set L9.dog3 y 5.81953812
set L9.dog4 ty 2
set L9.dog4 x 127.164658
set L9.dog4 y 1.77239013
set pig ty 0
set pig x 115.01313
set pig y 0.497692108
set timer left 46.6398544
check 481 400 f4f59ed89bbf1ed1
drop L9.bomb1
set L8.dog1 x 100.760399
set L8.dog1 y 2.00000143
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 ty 8
set L8.dog2 x 109.105774
set L8.dog2 y 6.94875097
set L8.dog3 moving 1
set L8.dog3 speed 1.99000001
set L8.dog3 ty 7
set L8.dog3 x 100.856728
set L8.dog3 y 6.28422976
set L8.dog4 ty 2
set L8.dog4 x 109.181053
set L8.dog4 y 1.81611228
set L8.farmer1 ty 1
set L8.farmer1 x 95.0578918
set L8.farmer1 y 1.48773193
set L9.bush(3,2) exploded 1
set L9.bush(5,1) exploded 1
set L9.bush(6,2) exploded 1
set L9.dog1 tx 0
set L9.dog1 x 111.905922
set L9.dog1 y 3.5999999
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 tx 12
set L9.dog2 x 125.108116
set L9.dog2 y 6.79999447
set L9.dog3 tx 15
set L9.dog3 ty 6
set L9.dog3 x 127.823067
set L9.dog3 y 5.20030689
set L9.dog4 ty 1
set L9.dog4 x 126.854111
set L9.dog4 y 0.94431591
set L9.farmer1 moving 1
set L9.farmer1 speed 1.61000001
set L9.farmer1 state 0
set L9.farmer1 tx 15
set L9.farmer1 ty 6
set L9.farmer1 x 126.997528
set L9.farmer1 y 5.20007515
set pig cooldown 0
set pig ty 1
set pig x 115.043785
set pig y 1.05948973
set timer left 45.6398315
check 541 450 3d220f6954ac14bc
drop L9.bomb2
drop L9.bush(3,2)
drop L9.bush(5,1)
drop L9.bush(6,2)
set L8.dog1 ty 4
set L8.dog1 x 101.803322
set L8.dog1 y 3.47574902
set L8.dog2 tx 10
set L8.dog2 x 107.14566
set L8.dog2 y 6.80010748
set L8.dog3 tx 5
set L8.dog3 ty 8
set L8.dog3 x 102.510406
set L8.dog3 y 6.79971933
set L8.dog4 ty 0
set L8.dog4 x 108.733856
set L8.dog4 y 0.623591661
set L8.farmer1 ty 0
set L8.farmer1 x 95.1011276
set L8.farmer1 y 0.408736706
set L9.bush(6,0) exploded 1
set L9.dog1 x 111.744057
set L9.dog1 y 3.29328108
set L9.dog2 tx 10
set L9.dog2 x 123.073288
set L9.dog2 y 6.76207161
set L9.dog3 tx 16
set L9.dog3 ty 4
set L9.dog3 x 127.953094
set L9.dog3 y 3.87501764
set L9.dog4 ty 3
set L9.dog4 x 127.559868
set L9.dog4 y 2.82631493
set L9.farmer1 tx 16
set L9.farmer1 x 128.390594
set L9.farmer1 y 5.04904079
set pig ty 2
set pig x 115.275497
set pig y 1.67746711
set timer left 44.6398087
check 601 500 6945081ca942889c
drop L9.bush(6,0)
set L8.dog1 tx 4
set L8.dog1 x 99.9288559
set L8.dog1 y 3.59998655
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 7
set L8.dog2 x 106.750969
set L8.dog2 y 6.00247622
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 7
set L8.dog3 x 104.022903
set L8.dog3 y 6.80000019
set L8.dog4 ty 1
set L8.dog4 x 109.041283
set L8.dog4 y 1.44345331
set L8.farmer1 tx 2
set L8.farmer1 x 96.6910934
set L8.farmer1 y 0.400002718
set L9.dog1 tx 1
set L9.dog1 ty 2
set L9.dog1 x 111.959
set L9.dog1 y 2.00683832
set L9.dog2 ty 7
set L9.dog2 x 122.881607
set L9.dog2 y 6.35071754
set L9.dog3 ty 2
set L9.dog3 x 127.221306
set L9.dog3 y 2.02942014
set L9.dog4 ty 5
set L9.dog4 x 128.265594
set L9.dog4 y 4.70831919
set L9.farmer1 ty 4
set L9.farmer1 x 127.827728
set L9.farmer1 y 3.54062104
set pig tx 7
set pig x 118.119644
set pig y 1.90218616
set timer left 43.6397858
check 661 550 744214baeea9e69a
set L8.dog1 tx 5
set L8.dog1 x 100.459282
set L8.dog1 y 3.59999657
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 tx 11
set L8.dog2 ty 8
set L8.dog2 x 107.853035
set L8.dog2 y 6.79348707
set L8.dog3 moving 1
set L8.dog3 speed 1.99000001
set L8.dog3 x 103.624878
set L8.dog4 x 108.985397
set L8.dog4 y 1.29438496
set L8.farmer1 tx 4
set L8.farmer1 x 98.2810593
set L8.farmer1 y 0.399998188
set L9.dog1 tx 3
set L9.dog1 x 114.018883
set L9.dog1 y 2.00000072
set L9.dog2 ty 10
set L9.dog2 x 123.604828
set L9.dog2 y 8.27956772
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 14
set L9.dog3 x 125.251907
set L9.dog3 y 2.00000048
set L9.dog4 tx 15
set L9.dog4 ty 6
set L9.dog4 x 126.961655
set L9.dog4 y 5.19996166
set L9.farmer1 ty 2
set L9.farmer1 x 127.262413
set L9.farmer1 y 2.03311467
set pig tx 10
set pig x 121.03846
set pig y 1.84600639
set timer left 42.6397629
check 721 600 fdf54f29d6fc32f2
set L8.dog1 tx 7
set L8.dog1 x 102.499382
set L8.dog1 y 3.60000014
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 12
set L8.dog2 x 109.036201
set L8.dog2 y 6.79998589
set L8.dog3 tx 6
set L8.dog3 ty 6
set L8.dog3 x 102.549301
set L8.dog3 y 5.46433258
set L8.dog4 ty 0
set L8.dog4 x 108.789734
set L8.dog4 y 0.772660017
set L8.farmer1 tx 5
set L8.farmer1 x 99.8710251
set L8.farmer1 y 0.400000095
set L9.bomb3 exploded 0
set L9.bomb3 x 120.949997
set L9.bomb3 y 1.20000005
set L9.dog1 x 114.389671
set L9.dog1 y 2.00000024
set L9.dog2 tx 12
set L9.dog2 x 125.584579
set L9.dog2 y 8.39999676
set L9.dog4 tx 16
set L9.dog4 x 128.006836
set L9.dog4 y 5.19999981
set L9.farmer1 speed 2.73699999
set L9.farmer1 state 1
set L9.farmer1 tx 14
set L9.farmer1 x 125.188766
set L9.farmer1 y 2.00000358
set pig cooldown 1
set pig tx 9
set pig x 120.339554
set pig y 1.90218616
set timer left 41.63974
check 781 650 d47da0d1b6f0d270
set L8.dog1 x 102.744194
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 tx 11
set L8.dog2 x 107.852943
set L8.dog2 y 6.79999971
set L8.dog3 tx 4
set L8.dog3 x 100.739822
set L8.dog3 y 5.20000505
set L8.dog4 ty 2
set L8.dog4 x 109.236946
set L8.dog4 y 1.96517825
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 tx 6
set L8.farmer1 x 100.634209
set L9.bomb4 exploded 0
set L9.bomb4 x 120.25
set L9.bomb4 y 2
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 4
set L9.dog1 ty 1
set L9.dog1 x 114.955734
set L9.dog1 y 1.21741152
set L9.dog2 tx 11
set L9.dog2 x 124.9254
set L9.dog2 y 8.39999962
set L9.dog3 moving 1
set L9.dog3 speed 2.00999999
set L9.dog3 ty 4
set L9.dog3 x 126.12442
set L9.dog3 y 3.58669448
set L9.dog4 ty 4
set L9.dog4 x 127.899399
set L9.dog4 y 3.73172188
set L9.farmer1 tx 11
set L9.farmer1 x 122.451721
set L9.farmer1 y 2.00000072
set pig x 120.159561
set timer left 40.6397171
check 841 700 6ebad9da2980e115
drop L9.bomb3
drop L9.bush(10,0)
set L8.dog1 tx 6
set L8.dog1 ty 3
set L8.dog1 x 101.439674
set L8.dog1 y 2.50495648
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 10
set L8.dog2 ty 9
set L8.dog2 x 107.340637
set L8.dog2 y 7.57247019
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 x 100.461205
set L8.dog3 y 5.20000029
set L8.dog4 ty 0
set L8.dog4 x 108.789764
set L8.dog4 y 0.772656441
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 ty 0
set L9.dog1 x 114.44664
set L9.dog1 y 0.40558672
set L9.dog2 tx 10
set L9.dog2 ty 9
set L9.dog2 x 123.367599
set L9.dog2 y 7.64146423
set L9.dog3 tx 16
set L9.dog3 x 127.937592
set L9.dog3 y 3.89632988
set L9.dog4 ty 2
set L9.dog4 x 127.193649
set L9.dog4 y 1.84971642
set L9.farmer1 tx 8
set L9.farmer1 x 119.714676
set L9.farmer1 y 1.99999785
set pig cooldown 0
set pig tx 8
set pig ty 0
set pig x 118.852974
set pig y 0.497692108
set timer left 39.6396942
check 901 750 a1c1adb2286de4f2
drop L9.bomb4
set L8.dog1 ty 2
set L8.dog1 x 101.267494
set L8.dog1 y 2.0466342
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 ty 8
set L8.dog2 x 107.134895
set L8.dog2 y 6.80802965
set L8.dog3 moving 1
set L8.dog3 speed 1.99000001
set L8.dog3 ty 8
set L8.dog3 x 101.024338
set L8.dog3 y 6.73151684
set L8.dog4 ty 1
set L8.dog4 x 108.98539
set L8.dog4 y 1.29438734
set L8.farmer1 moving 1
set L8.farmer1 speed 1.59000003
set L8.farmer1 tx 4
set L8.farmer1 x 99.0760422
set L9.bomb5 exploded 0
set L9.bomb5 x 118.650002
set L9.bomb5 y 0.400000095
set L9.bomb6 exploded 0
set L9.bomb6 x 120.550003
set L9.bomb6 y 2.79999995
set L9.bush(9,3) exploded 1
set L9.dog1 tx 2
set L9.dog1 x 112.386703
set L9.dog1 y 0.400002003
set L9.dog2 ty 8
set L9.dog2 x 123.10321
set L9.dog2 y 6.83072948
set L9.dog3 ty 7
set L9.dog3 x 128.663788
set L9.dog3 y 5.77023268
set L9.dog4 ty 1
set L9.dog4 x 126.826653
set L9.dog4 y 0.871082783
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 state 2
set L9.farmer1 x 119.276749
set L9.farmer1 y 2
set pig cooldown 1
set pig tx 11
set pig x 121.552864
set timer left 38.6396713
check 961 800 f99fe0f50c27ba15
drop L9.bush(9,3)
set L8.dog1 ty 4
set L8.dog1 x 101.432663
set L8.dog1 y 3.58514237
set L8.dog2 tx 12
set L8.dog2 x 109.174995
set L8.dog2 y 6.80000544
set L8.dog3 tx 6
set L8.dog3 x 102.98806
set L8.dog3 y 6.7999692
set L8.dog4 x 109.041306
set L8.dog4 y 1.44344878
set L8.farmer1 tx 3
set L8.farmer1 x 97.4860764
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 1
set L9.dog1 x 111.686325
set L9.dog1 y 0.400000334
set L9.dog2 tx 12
set L9.dog2 x 125.162643
set L9.dog2 y 6.80001307
set L9.dog3 tx 15
set L9.dog3 ty 8
set L9.dog3 x 128.120529
set L9.dog3 y 6.7990427
set L9.dog4 ty 3
set L9.dog4 x 127.532402
set L9.dog4 y 2.75308013
set L9.farmer1 moving 1
set L9.farmer1 speed 1.61000001
set pig cooldown 0
set timer left 37.6396484
check 1021 850 da91163bdfde75c9
drop L9.bomb5
set L8.dog1 tx 5
set L8.dog1 x 100.902451
set L8.dog1 y 3.59971499
set L8.dog2 tx 13
set L8.dog2 x 109.868629
set L8.dog2 y 6.80000067
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 7
set L8.dog3 x 104.022926
set L8.dog3 y 6.80000019
set L8.dog4 ty 0
set L8.dog4 x 108.733841
set L8.dog4 y 0.623594284
set L8.farmer1 tx 2
set L8.farmer1 ty 1
set L8.farmer1 x 96.9199524
set L8.farmer1 y 1.117311
set L9.bomb7 exploded 0
set L9.bomb7 x 122.650002
set L9.bomb7 y 0.400000095
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 tx 0
set L9.dog1 ty 1
set L9.dog1 x 110.95475
set L9.dog1 y 1.21212769
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 13
set L9.dog2 x 126.027817
set L9.dog2 y 6.80000114
set L9.dog3 tx 13
set L9.dog3 x 126.110565
set L9.dog3 y 6.80000067
set L9.dog4 ty 5
set L9.dog4 x 128.238144
set L9.dog4 y 4.63509274
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 x 119.414009
set pig cooldown 1
set pig tx 10
set pig x 120.532906
set timer left 36.6396255
check 1081 900 9f31b42bfdb05ee7
drop L9.bomb6
drop L9.bush(11,3)
drop L9.bush(8,3)
set L8.dog1 tx 6
set L8.dog1 ty 3
set L8.dog1 x 101.461861
set L8.dog1 y 2.56566811
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 11
set L8.dog2 x 108.073341
set L8.dog2 y 6.80000019
set L8.dog3 moving 1
set L8.dog3 speed 1.99000001
set L8.dog3 tx 6
set L8.dog3 x 103.14727
set L8.dog4 ty 2
set L8.dog4 x 109.181038
set L8.dog4 y 1.81611514
set L8.farmer1 tx 1
set L8.farmer1 ty 2
set L8.farmer1 x 96.5752945
set L8.farmer1 y 1.99380875
set L9.bomb8 exploded 0
set L9.bomb8 x 122.550003
set L9.bomb8 y 2.79999995
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 1
set L9.dog1 ty 2
set L9.dog1 x 112.232491
set L9.dog1 y 1.99971724
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 tx 11
set L9.dog2 x 124.503464
set L9.dog2 y 6.80000067
set L9.dog3 tx 11
set L9.dog3 x 124.100601
set L9.dog4 tx 15
set L9.dog4 ty 6
set L9.dog4 x 127.042816
set L9.dog4 y 5.19999552
set L9.farmer1 moving 1
set L9.farmer1 speed 2.73699999
set L9.farmer1 tx 9
set L9.farmer1 ty 4
set L9.farmer1 x 120.747681
set L9.farmer1 y 3.32770872
set pig cooldown 0
set pig tx 9
set pig x 119.812935
set timer left 35.6396027
check 1141 950 a26dff0aad10ffd7
drop L9.bomb7
drop L9.bush(12,1)
drop L9.bush(14,0)
set L8.dog1 ty 2
set L8.dog1 x 101.390465
set L8.dog1 y 2.37456656
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 tx 10
set L8.dog2 x 106.966499
set L8.dog2 y 6.57109833
set L8.dog3 ty 6
set L8.dog3 x 102.252319
set L8.dog3 y 5.20283318
set L8.dog4 ty 1
set L8.dog4 x 108.845657
set L8.dog4 y 0.921721935
set L8.farmer1 tx 0
set L8.farmer1 x 95.3656693
set L8.farmer1 y 2.27029681
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 tx 2
set L9.dog1 ty 1
set L9.dog1 x 113.036049
set L9.dog1 y 1.45374274
set L9.dog2 x 124.132675
set L9.dog2 y 6.80000019
set L9.dog3 tx 10
set L9.dog3 ty 9
set L9.dog3 x 123.389481
set L9.dog3 y 7.70512962
set L9.dog4 x 127.9272
set L9.dog4 y 5.20000029
set L9.farmer1 tx 8
set L9.farmer1 ty 6
set L9.farmer1 x 120.370041
set L9.farmer1 y 4.98656178
set L9.key1 on 1
set L9.key1 x 124.650002
set L9.key1 y 0.400000095
set pig tx 11
set pig x 121.552864
set timer left 34.6395798
check 1201 1000 234eb39d2b21c0dd
drop L9.bomb8
set L8.dog1 tx 7
set L8.dog1 ty 4
set L8.dog1 x 102.583328
set L8.dog1 y 3.59921646
set L8.dog2 tx 11
set L8.dog2 ty 6
set L8.dog2 x 107.074631
set L8.dog2 y 5.21322918
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 4
set L8.dog3 x 100.461205
set L8.dog3 y 5.20000029
set L8.dog4 x 108.929489
set L8.dog4 y 1.14532232
set L8.farmer1 ty 4
set L8.farmer1 x 95.9113617
set L8.farmer1 y 3.76361156
set L9.dog1 speed 2.36899996
set L9.dog1 ty 2
set L9.dog1 x 113.148003
set L9.dog1 y 1.72870016
set L9.dog2 speed 2.36899996
set L9.dog2 tx 13
set L9.dog2 x 126.24205
set L9.dog3 speed 2.31149983
set L9.dog3 tx 9
set L9.dog3 ty 10
set L9.dog3 x 122.309097
set L9.dog3 y 8.39968014
set L9.dog4 speed 2.31149983
set L9.dog4 tx 16
set L9.dog4 ty 4
set L9.dog4 x 127.910774
set L9.dog4 y 3.76207614
set L9.farmer1 speed 3.14754987
set L9.farmer1 tx 9
set L9.farmer1 ty 8
set L9.farmer1 x 121.929359
set L9.farmer1 y 6.79766178
set L9.key1 on 0
set pig key 1
set pig tx 14
set pig x 124.552742
set timer left 33.6395569
check 1261 1050 228a83b2e56c7316
set L8.dog1 tx 6
set L8.dog1 x 102.134506
set L8.dog1 y 3.59998059
set L8.dog2 tx 10
set L8.dog2 x 106.666336
set L8.dog2 y 5.20006227
set L8.dog3 moving 1
set L8.dog3 speed 1.99000001
set L8.dog3 x 100.515251
set L8.dog3 y 5.34974241
set L8.dog4 x 109.097214
set L8.dog4 y 1.5925138
set L8.farmer1 ty 6
set L8.farmer1 x 96.51091
set L8.farmer1 y 5.19327974
set L9.dog1 tx 4
set L9.dog1 x 115.332703
set L9.dog1 y 1.99999928
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.349144
set L9.dog2 y 7.59771347
set L9.dog3 tx 6
set L9.dog3 x 119.997772
set L9.dog3 y 8.40000057
set L9.dog4 ty 5
set L9.dog4 x 128.267868
set L9.dog4 y 4.71440649
set L9.farmer1 moving 0
set L9.farmer1 on 0
set L9.farmer1 speed 0
set L9.farmer1 tx 12
set L9.farmer1 x 125.013908
set L9.farmer1 y 6.79999971
set pig tx 16
set pig ty 1
set pig x 126.890762
set pig y 1.45274806
set timer left 32.639534
check 1321 1100 4571525e18de0898
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 ty 5
set L8.dog1 x 102.142181
set L8.dog1 y 4.37595987
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 5
set L8.dog2 x 106.150726
set L8.dog2 y 4.40186214
set L8.dog3 ty 8
set L8.dog3 x 101.515663
set L8.dog3 y 6.78351402
set L8.dog4 ty 0
set L8.dog4 x 108.677948
set L8.dog4 y 0.474528313
set L8.farmer1 tx 2
set L8.farmer1 x 98.1008759
set L8.farmer1 y 5.19995928
set L9.bomb9 exploded 0
set L9.bomb9 x 127.550003
set L9.bomb9 y 2.79999995
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 6
set L9.dog1 x 117.227844
set L9.dog1 y 1.99999976
set L9.dog2 moving 1
set L9.dog2 speed 2.36899996
set L9.dog2 ty 7
set L9.dog2 x 126.633781
set L9.dog2 y 5.69008923
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 4
set L9.dog3 x 117.686447
set L9.dog4 ty 6
set L9.dog4 x 128.3358
set L9.dog4 y 4.89546633
set pig cooldown 1
set pig tx 15
set pig ty 2
set pig x 126.429001
set pig y 2.10245347
set timer left 31.6395111
check 1381 1150 a3b4d62dc777f73a
set L8.dog1 moving 1
set L8.dog1 speed 2.03999996
set L8.dog1 tx 5
set L8.dog1 ty 4
set L8.dog1 x 100.875565
set L8.dog1 y 3.60031295
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 ty 7
set L8.dog2 x 106.781052
set L8.dog2 y 6.08277988
set L8.dog3 tx 6
set L8.dog3 x 103.505493
set L8.dog3 y 6.79999447
set L8.dog4 ty 2
set L8.dog4 x 109.12513
set L8.dog4 y 1.66705132
set L8.farmer1 tx 3
set L8.farmer1 x 99.6908417
set L8.farmer1 y 5.20000029
set L9.dog1 moving 1
set L9.dog1 speed 2.36899996
set L9.dog1 tx 5
set L9.dog1 x 115.901245
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 15
set L9.dog2 ty 6
set L9.dog2 x 127.44574
set L9.dog2 y 5.20000935
set L9.dog4 smells 1
set L9.dog4 speed 2.96642423
set L9.dog4 ty 4
set L9.dog4 x 127.99437
set L9.dog4 y 3.98498654
set pig cooldown 0
set timer left 30.6394882
check 1441 1200 62d1f59dee0c09f9
drop L9.bomb9
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 4
set L8.dog1 ty 3
set L8.dog1 x 99.5643921
set L8.dog1 y 2.83769035
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 11
set L8.dog2 ty 8
set L8.dog2 x 108.017616
set L8.dog2 y 6.79905462
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 7
set L8.dog3 x 104.022926
set L8.dog3 y 6.80000019
set L8.dog4 ty 1
set L8.dog4 x 108.90155
set L8.dog4 y 1.07078791
set L8.farmer1 tx 4
set L8.farmer1 ty 7
set L8.farmer1 x 100.747742
set L8.farmer1 y 5.99448633
set L9.bomb10 exploded 0
set L9.bomb10 x 127.550003
set L9.bomb10 y 2.79999995
set L9.dog1 tx 2
set L9.dog1 x 113.532318
set L9.dog2 moving 1
set L9.dog2 speed 2.36899996
set L9.dog2 tx 14
set L9.dog2 ty 7
set L9.dog2 x 126.832733
set L9.dog2 y 6.22061682
set L9.dog3 moving 1
set L9.dog3 speed 2.31149983
set L9.dog3 tx 6
set L9.dog3 x 119.951546
set L9.dog4 smells 0
set L9.dog4 speed 2.35002494
set L9.dog4 ty 5
set L9.dog4 x 128.012497
set L9.dog4 y 4.03331566
set pig cooldown 1
set pig tx 16
set pig x 127.148972
set pig y 2.10236692
set timer left 29.6394653
check 1501 1250 fb68c35d6a3c913c
set L8.dog1 moving 1
set L8.dog1 speed 2.03999996
set L8.dog1 ty 4
set L8.dog1 x 100.244072
set L8.dog1 y 3.57824421
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 tx 12
set L8.dog2 x 108.874458
set L8.dog2 y 6.79983711
set L8.dog3 moving 1
set L8.dog3 speed 1.99000001
set L8.dog3 tx 6
set L8.dog3 ty 7
set L8.dog3 x 102.906113
set L8.dog3 y 6.39310598
set L8.dog4 x 108.873581
set L8.dog4 y 0.99625802
set L8.farmer1 tx 5
set L8.farmer1 ty 8
set L8.farmer1 x 101.780769
set L8.farmer1 y 6.79955196
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 1
set L9.dog1 x 112.253098
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.054054
set L9.dog2 y 6.7999897
set L9.dog3 tx 8
set L9.dog3 ty 9
set L9.dog3 x 121.41169
set L9.dog3 y 7.7857666
set L9.dog4 speed 2.31149983
set L9.dog4 x 128.275436
set L9.dog4 y 4.73456764
set pig cooldown 0
set pig tx 15
set pig x 126.429001
set timer left 28.6394424
check 1561 1300 4f38c69e3e13dbf9
drop L9.bomb10
drop L9.dog4
set L8.dog1 tx 6
set L8.dog1 ty 3
set L8.dog1 x 101.684364
set L8.dog1 y 3.17719769
set L8.dog2 tx 14
set L8.dog2 x 110.914558
set L8.dog2 y 6.80000019
set L8.dog3 tx 5
set L8.dog3 ty 6
set L8.dog3 x 101.734886
set L8.dog3 y 5.20100451
set L8.dog4 ty 2
set L8.dog4 x 109.153107
set L8.dog4 y 1.74157929
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 tx 6
set L8.farmer1 x 103.020943
set L8.farmer1 y 6.80000019
set L9.dog1 moving 1
set L9.dog1 speed 2.36899996
set L9.dog1 tx 2
set L9.dog1 ty 1
set L9.dog1 x 112.983391
set L9.dog1 y 1.28962374
set L9.dog2 moving 1
set L9.dog2 speed 2.36899996
set L9.dog2 tx 11
set L9.dog2 x 124.537941
set L9.dog2 y 6.80000019
set L9.dog3 ty 7
set L9.dog3 x 120.607094
set L9.dog3 y 5.61894035
set pig x 126.728989
set pig y 2.10228038
set timer left 27.6394196
check 1608 1339 38fc598929630992
drop L9.key1
set L8.dog1 x 101.704659
set L8.dog1 y 3.21321535
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 9
set L8.dog2 x 111.349182
set L8.dog2 y 7.59789896
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 4
set L8.dog3 x 100.461205
set L8.dog3 y 5.20000029
set L8.dog4 ty 0
set L8.dog4 x 108.761787
set L8.dog4 y 0.698127031
set L9.dog1 speed 2.05999994
set L9.dog1 tx 3
set L9.dog1 ty 0
set L9.dog1 x 113.598427
set L9.dog1 y 0.400118113
set L9.dog2 speed 2.05999994
set L9.dog2 tx 10
set L9.dog2 x 122.642799
set L9.dog3 speed 2.00999999
set L9.dog3 ty 4
set L9.dog3 x 119.957787
set L9.dog3 y 3.88747048
set flow level 10
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 127.849998
set pig y 3.60000014
set timer left 26.8594017
set timer running 0
end 1608

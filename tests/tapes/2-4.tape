bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 2-4
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 162 kd 41
input 162 ax 0 0 -1
input 163 ku 41
input 164 ax 1 -1 -1
input 174 ax 1 1 -1
input 175 ax 1 -1 -1
input 176 ax 1 1 -1
input 178 ax 1 -1 -1
input 179 ax 1 1 -1
input 180 ax 1 -1 -1
input 181 ax 1 1 -1
input 182 ax 1 -1 -1
input 184 ax 1 1 -1
input 185 ax 1 -1 -1
input 186 ax 1 1 -1
input 187 ax 1 -1 -1
input 188 ax 1 1 -1
input 190 ax 1 -1 -1
input 191 ax 1 1 -1
input 192 ax 1 -1 -1
input 193 ax 1 1 -1
input 194 ax 1 -1 -1
input 196 ax 1 1 -1
input 197 ax 1 -1 -1
input 198 ax 1 1 -1
input 199 ax 1 -1 -1
input 200 ax 1 1 -1
input 202 ax 1 -1 -1
input 203 ax 1 1 -1
input 204 ax 1 -1 -1
input 205 ax 1 1 -1
input 206 ax 1 -1 -1
input 208 ax 1 1 -1
input 209 ax 1 -1 -1
input 210 ax 1 1 -1
input 211 ax 1 -1 -1
input 212 ax 1 1 -1
input 214 ax 1 -1 -1
input 215 ax 1 1 -1
input 216 ax 1 -1 -1
input 217 ax 1 1 -1
input 218 ax 1 -1 -1
input 220 ax 1 1 -1
input 221 ax 1 -1 -1
input 222 ax 1 1 -1
input 223 ax 1 -1 -1
input 224 ax 1 1 -1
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
input 310 ax 1 -1 -1
input 311 ax 1 1 -1
input 312 ax 1 -1 -1
input 313 ax 1 1 -1
input 314 ax 1 -1 -1
input 316 ax 1 1 -1
input 356 ax 0 1 -1
input 356 ax 1 0 -1
input 449 kd 41
input 450 ku 41
input 451 ax 0 -1 -1
input 462 ax 0 0 -1
input 462 ax 1 -1 -1
input 492 ax 0 1 -1
input 492 ax 1 0 -1
input 505 ax 0 0 -1
input 511 kd 41
input 512 ku 41
input 513 ax 0 -1 -1
input 526 ax 0 0 -1
input 526 ax 1 1 -1
input 538 ax 1 0 -1
input 574 ax 1 1 -1
input 592 ax 0 1 -1
input 592 ax 1 0 -1
input 618 ax 0 -1 -1
input 636 ax 0 1 -1
input 661 ax 0 0 -1
input 661 ax 1 -1 -1
input 760 ax 0 1 -1
input 760 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523251da2c6aa700999e16dfcca3e7f379ac5ce2fda75c7adeb578f0df3724f5a6e34fedbb617
steps 51 46da5ec776a1b9d0d46ce55111fa5d504cb45ff9559e0061dd056599e169f6fe8caef3c7fe333bf1ed9ec82cd5a3f023f3bc18f55b11d9564de4c690997b0ca0144248033740541393323aa9097a1fca358c205f8669100c95c4001a010c50af08776ecc
steps 101 2452e613dbe522f3acbaa81f972f18d09041e67eae283b253d0670381cc1a08e14e7ac95362f14e0781cde1f21f947c96f97018c3272ce79be53d2f6ebe8460c8e3f02f32a5ddf8bf8824dd2275acb14d7d09ff67126656a30f6b89e184170c10419ac46
steps 151 257b912a64a230fae74f0a324c242b4f7b388fa7977b5b471419cd27ff02356c12b330ecf12220227e54c756677f04ac7244ba65e5d759f305eb4cba65ba429eda2de1a0781feb4526cacbb7566012dab83c3d1b4d9e299581135d9e958bbebb6d1db89c
steps 201 89d0a3e0a03ed75035bed16524d4d66c6b792f829698838850901aa15f52c0916087db46a1f31c19fa7bea03219744d42516bfe4340c2d4b6c77659541f2a24ee8fd1b55659291316c44f15b001ff15b16602a3ee178a4675d01dbbe60bc3f0ce5df6171
steps 251 40084f1dbd6aa69a0be8164bf95b5d7c80a76e2505a813d004a547e77c9c7a7aff8806fdf51c54f352773cac84920311500062af1d819258649b75781a8265bdade664773506ec6f6b894245c56de017fb30c20fa7aa10f6836836f74f49cc4ddd70a2aa
steps 301 a4fcefcb4018d7ee9a56741fcaefa9192dabc721fd0f4922704548c69c5674a31ccfa4398fcbed52da2fbb8adf90a0dc512c35a4f32984d7815d49a1a5c82c610a9e3874bc5864c763ad6a2a3ef1f00e5eb9ef96fcc9cfe9c2d20f60bb0fc17ee8dbc6b9
steps 351 99ed97ad7a0a06e30036c53584ed4cb6bbc3bc58be66672d09e9c6cfeb07739ef57c2d649623e3f6e3e7743759b1d0e5c781a7c959e9b09ec17763952780dffa152e1d362ffa2a2e090e54fbfce0e748ed2d649a9277890639073f74097ba731ff4ccc6d
steps 401 9b41606ea5e5557b7ef1da1e52d566ad0c7297587a927885c1e70a7f2fd045267ace9554aec4ea992d2a40e2fc3e5eaa6893135687df23f9f261dff0d03dccab140f065dfef2162e588efead12e5e244be32b218b6243b8ddd44253c7507254a805f3f68
steps 451 d6228f05628dcc5a5259ccef9b4474b4aee91c68811b33934daf69da77601696f675ad058c725a6f311f4dfef87cdcf66d4fa35f83201ee1a65c96a9a637575654f267ba5115b2c4786cb102a075b0d97a4b1c156b680686a2227e3d799e456c9d67a7c7
steps 501 6b84d3671119bf384acfa5180c0fb772e17ed902c6fa3c289c2a8cab06e3e345435dbfb80b91c156d1a61f59b2c748a9a1d921de61fae85806928a1c4813fb5c577f31a702af8a8a1dcc7fd6e78f18ee507cb798d7ffc4641635d5c910aee0c1434eea25
steps 551 11b259e0990832f7bf3f23adc9e00ba9384f370a0f71eeb46c4f58403c4425666dd2454ecc8689857cfacba584f5fc75ce4660c4da1c184c62df95410841dd3602525d59c282f42e09e555efad41cb765f745a652c58c720ae976e62e34fdca4f6bcbb25
steps 601 765098efd5d845ffaa756189c263da7e999fcbb289c3fe104f0daf80f39e2f91c1dcca3ca93e46cd78fbf165d4a350f4f876d9c699c50569db3d563dd8104b1c9bf489ca62b3ad3f782eaffb
check 61 50 3b19a2b44855b617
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
set L3.dog1 ty 3
set L3.dog1 x 31.4578629
set L3.dog1 y 2.55430603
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
set L4.dog1 moving 1
set L4.dog1 on 1
set L4.dog1 smells 0
set L4.dog1 speed 2.04999995
set L4.dog1 tx 11
set L4.dog1 ty 4
set L4.dog1 x 46.5060043
set L4.dog1 y 3.5999999
set L4.dog2 dead 0
set L4.dog2 moving 1
set L4.dog2 on 1
set L4.dog2 smells 0
set L4.dog2 speed 2
set L4.dog2 tx 5
set L4.dog2 ty 2
set L4.dog2 x 39.8900146
set L4.dog2 y 1.99999988
set L4.dog3 dead 0
set L4.dog3 moving 1
set L4.dog3 on 1
set L4.dog3 smells 0
set L4.dog3 speed 2.04999995
set L4.dog3 tx 6
set L4.dog3 ty 5
set L4.dog3 x 42.2196579
set L4.dog3 y 4.58576441
set L4.farmer1 moving 1
set L4.farmer1 on 1
set L4.farmer1 speed 1.5
set L4.farmer1 state 0
set L4.farmer1 tx 10
set L4.farmer1 ty 7
set L4.farmer1 x 46.8814697
set L4.farmer1 y 6.35056114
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
set pig ty 6
set pig x 37.4100227
set pig y 5.19999981
set timer left 35.6399918
set timer running 1
check 121 100 e377071344b36ecc
set L3.dog1 tx 7
set L3.dog1 ty 4
set L3.dog1 x 31.1076355
set L3.dog1 y 3.59835458
set L3.dog2 tx 7
set L3.dog2 x 31.6900616
set L3.dog3 tx 8
set L3.dog3 x 32.2920303
set L4.dog1 tx 12
set L4.dog1 ty 5
set L4.dog1 x 48.1008835
set L4.dog1 y 4.28164005
set L4.dog2 tx 6
set L4.dog2 ty 1
set L4.dog2 x 40.999836
set L4.dog2 y 1.3533082
set L4.dog3 ty 3
set L4.dog3 x 41.4998512
set L4.dog3 y 2.66628242
set L4.farmer1 ty 6
set L4.farmer1 x 46.1602058
set L4.farmer1 y 5.21896648
set pig tx 4
set pig x 40.4100914
set timer left 34.6399689
check 181 150 d0729de8ed08ac46
set L3.dog1 tx 6
set L3.dog1 ty 5
set L3.dog1 x 30.0833149
set L3.dog1 y 4.19744778
set L3.dog2 tx 6
set L3.dog2 x 31.050045
set L3.dog3 tx 10
set L3.dog3 x 33.9511414
set L3.dog3 y 3.87669325
set L4.bomb1 exploded 0
set L4.bomb1 x 42.4500008
set L4.bomb1 y 5.19999981
set L4.dog1 ty 4
set L4.dog1 x 47.874649
set L4.dog1 y 3.66578531
set L4.dog2 ty 2
set L4.dog2 x 41.2032204
set L4.dog2 y 1.87528443
set L4.dog3 tx 7
set L4.dog3 ty 2
set L4.dog3 x 42.6080399
set L4.dog3 y 2.00009513
set L4.farmer1 speed 2.55000019
set L4.farmer1 state 1
set L4.farmer1 tx 8
set L4.farmer1 x 44.0339317
set L4.farmer1 y 5.20012188
set pig cooldown 1
set pig tx 6
set pig ty 5
set pig x 42.2815895
set pig y 4.75056362
set timer left 33.639946
check 241 200 ec35036f09f0b89c
set L3.dog1 ty 4
set L3.dog1 x 30.0392761
set L3.dog1 y 3.60927844
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 4
set L3.dog2 x 29.0900002
set L3.dog3 ty 5
set L3.dog3 x 34.2912102
set L3.dog3 y 4.77657557
set L4.dog1 ty 2
set L4.dog1 x 46.9686546
set L4.dog1 y 2.01073527
set L4.dog2 tx 4
set L4.dog2 x 39.3654137
set L4.dog2 y 1.9999516
set L4.dog3 tx 8
set L4.dog3 ty 0
set L4.dog3 x 42.7427406
set L4.dog3 y 0.64792943
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 tx 6
set L4.farmer1 ty 5
set L4.farmer1 x 42.1639709
set L4.farmer1 y 4.43689156
set pig cooldown 0
set pig hp 2
set timer left 32.6399231
check 301 250 b79e1b9478c56171
drop L4.bomb1
set L3.dog1 tx 8
set L3.dog1 x 31.8892288
set L3.dog1 y 3.60001206
set L3.dog2 moving 1
set L3.dog2 speed 2
set L3.dog2 tx 5
set L3.dog2 x 29.9700203
set L3.dog3 tx 9
set L3.dog3 ty 4
set L3.dog3 x 33.2338371
set L3.dog3 y 3.61263061
set L4.bush(6,8) exploded 1
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 11
set L4.dog1 x 46.2717133
set L4.dog1 y 2.00032496
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 ty 1
set L4.dog2 x 38.9606171
set L4.dog2 y 1.22532129
set L4.dog3 tx 10
set L4.dog3 x 44.4603882
set L4.dog3 y 0.400032043
set L4.farmer1 state 2
set timer left 31.6399002
check 361 300 c93d0ffabc12a2aa
drop L4.bush(6,8)
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 9
set L3.dog1 x 32.8142014
set L3.dog1 y 3.60000014
set L3.dog2 tx 7
set L3.dog2 x 31.9700661
set L3.dog3 tx 8
set L3.dog3 x 31.384058
set L3.dog3 y 3.60000348
set L4.dog1 tx 12
set L4.dog1 ty 3
set L4.dog1 x 47.5475235
set L4.dog1 y 2.79409027
set L4.dog2 moving 1
set L4.dog2 speed 2
set L4.dog2 tx 3
set L4.dog2 ty 0
set L4.dog2 x 38.0506363
set L4.dog2 y 0.400689125
set L4.dog3 tx 12
set L4.dog3 x 46.5104065
set L4.dog3 y 0.399999142
set L4.farmer1 moving 1
set L4.farmer1 speed 2.11250067
set L4.farmer1 ty 6
set L4.farmer1 x 42.3145828
set L4.farmer1 y 4.83871698
set pig ty 8
set pig x 43.2379265
set pig y 6.66066742
set timer left 30.6398773
check 421 350 10e6ed1564c7c6b9
set L3.dog1 moving 1
set L3.dog1 speed 1.85000002
set L3.dog1 tx 8
set L3.dog1 x 31.4082184
set L3.dog2 x 31.7300606
set L3.dog3 tx 6
set L3.dog3 x 30.200037
set L3.dog3 y 3.5999999
set L4.dog1 moving 1
set L4.dog1 speed 2.04999995
set L4.dog1 ty 2
set L4.dog1 x 47.173439
set L4.dog1 y 1.79587674
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 2
set L4.dog2 x 36.6506042
set L4.dog2 y 0.399999857
set L4.dog3 ty 2
set L4.dog3 x 47.324501
set L4.dog3 y 2.19873333
set L4.farmer1 moving 0
set L4.farmer1 on 0
set L4.farmer1 speed 0
set L4.farmer1 tx 4
set L4.farmer1 x 40.4556999
set L4.farmer1 y 5.1999979
set pig tx 9
set pig x 46.2280617
set pig y 6.70009136
set timer left 29.6398544
check 481 400 469d82b16ff4cc6d
set L3.dog1 tx 6
set L3.dog1 x 29.7489815
set L3.dog1 y 3.32332587
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 5
set L3.dog2 x 30.0500221
set L3.dog3 tx 8
set L3.dog3 x 32.0500679
set L4.bomb2 exploded 0
set L4.bomb2 x 48.0499992
set L4.bomb2 y 6.79999971
set L4.dog1 tx 11
set L4.dog1 ty 0
set L4.dog1 x 46.0812416
set L4.dog1 y 0.405939579
set L4.dog2 moving 1
set L4.dog2 speed 2
set L4.dog2 tx 3
set L4.dog2 x 38.0106354
set L4.dog3 ty 3
set L4.dog3 x 47.6412277
set L4.dog3 y 3.04329515
set pig cooldown 1
set pig tx 10
set pig ty 7
set pig x 46.8509865
set pig y 5.80121899
set timer left 28.6398315
check 541 450 1e4030b085523f68
set L3.dog1 ty 3
set L3.dog1 x 29.6686516
set L3.dog1 y 3.11636329
set L3.dog2 moving 1
set L3.dog2 speed 2
set L3.dog2 tx 4
set L3.dog2 x 28.5699883
set L3.dog3 tx 10
set L3.dog3 x 33.8537865
set L3.dog3 y 3.66858864
set L4.bomb3 exploded 0
set L4.bomb3 x 47.4500008
set L4.bomb3 y 5.19999981
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 10
set L4.dog1 x 44.6872673
set L4.dog1 y 0.400010824
set L4.dog2 tx 4
set L4.dog2 ty 2
set L4.dog2 x 39.1360359
set L4.dog2 y 1.69737732
set L4.dog3 ty 1
set L4.dog3 x 46.9214287
set L4.dog3 y 1.12380838
set pig x 46.8720551
set pig y 5.85739851
set timer left 27.6398087
check 601 500 45d57428b146a7c7
drop L4.bomb2
set L3.dog1 tx 7
set L3.dog1 ty 4
set L3.dog1 x 31.2059879
set L3.dog1 y 3.59970641
set L3.dog2 x 28.8899956
set L3.dog3 ty 6
set L3.dog3 x 34.3665962
set L3.dog3 y 4.97761679
set L4.bush(12,8) exploded 1
set L4.dog1 moving 1
set L4.dog1 speed 2.04999995
set L4.dog1 tx 11
set L4.dog1 x 45.7122765
set L4.dog1 y 0.399999857
set L4.dog2 tx 5
set L4.dog2 x 39.8488274
set L4.dog2 y 1.9987359
set L4.dog3 tx 11
set L4.dog3 ty 0
set L4.dog3 x 45.3508339
set L4.dog3 y 0.400635958
set L4.key1 on 1
set L4.key1 x 49.0499992
set L4.key1 y 6.79999971
set pig cooldown 0
set pig tx 11
set pig ty 8
set pig x 47.6680946
set pig y 6.70009136
set timer left 26.6397858
check 661 550 f46869c088cfea25
drop L4.bomb3
drop L4.bush(12,8)
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 9
set L3.dog1 x 32.8339729
set L3.dog1 y 3.59999943
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 ty 7
set L3.dog2 x 28.7550564
set L3.dog2 y 6.01348257
set L3.dog3 ty 4
set L3.dog3 x 33.4530716
set L3.dog3 y 3.61581659
set L4.bush(12,6) exploded 1
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 12
set L4.dog1 ty 1
set L4.dog1 x 46.9430351
set L4.dog1 y 1.18329763
set L4.dog2 speed 2.29999995
set L4.dog2 tx 6
set L4.dog2 ty 3
set L4.dog2 x 41.538662
set L4.dog2 y 2.77103496
set L4.dog3 speed 2.35749984
set L4.dog3 tx 8
set L4.dog3 x 43.0794411
set L4.dog3 y 0.400000334
set L4.key1 on 0
set pig key 1
set pig tx 12
set pig x 48.8681221
set timer left 25.6397629
check 721 600 cd667e4e9862bb25
drop L4.bush(12,6)
set L3.dog1 moving 1
set L3.dog1 speed 1.85000002
set L3.dog1 tx 10
set L3.dog1 x 33.8738403
set L3.dog1 y 3.7031908
set L3.dog2 moving 1
set L3.dog2 speed 2
set L3.dog2 tx 3
set L3.dog2 ty 8
set L3.dog2 x 28.169981
set L3.dog2 y 6.79999971
set L3.dog3 tx 8
set L3.dog3 x 31.6032963
set L3.dog3 y 3.60000229
set L4.dog1 smells 1
set L4.dog1 tx 11
set L4.dog1 ty 2
set L4.dog1 x 46.2517319
set L4.dog1 y 1.99996114
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 5
set L4.dog2 ty 4
set L4.dog2 x 40.8800049
set L4.dog2 y 3.59967542
set L4.dog3 ty 2
set L4.dog3 x 43.0108719
set L4.dog3 y 1.99311733
set pig ty 4
set pig x 47.8146935
set pig y 3.89111471
set timer left 24.63974
check 767 638 99dcca4df70310b4
drop L4.key1
set L3.dog1 ty 6
set L3.dog1 x 34.3934631
set L3.dog1 y 5.0493288
set L3.dog2 x 28.3699856
set L3.dog3 tx 6
set L3.dog3 x 30.1602707
set L3.dog3 y 3.60000062
set L4.dog1 moving 1
set L4.dog1 smells 0
set L4.dog1 speed 3.07499981
set L4.dog1 tx 12
set L4.dog1 x 47.1711502
set L4.dog1 y 1.99999678
set L4.dog2 moving 1
set L4.dog2 speed 2
set L4.dog2 tx 6
set L4.dog2 x 41.750248
set L4.dog2 y 3.34115195
set L4.dog3 speed 2.04999995
set L4.dog3 tx 6
set L4.dog3 x 41.2978516
set L4.dog3 y 2.08887696
set flow level 5
set flow stars 2
set flow transition 1
set pig hp 3
set pig key 0
set pig tx -1
set pig ty -1
set pig x 47.25
set pig y 1.99999988
set timer left 23.8797226
set timer running 0
end 767

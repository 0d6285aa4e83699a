bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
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
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325a5ab9c69657afc49a44b53a74dcf3a4158e948ad865a813d206a2e8984f5f9dc9cb55a53
steps 51 6f54407ddc654c7b404c09db0e673fa2a30bdd626649eef5bfee27a5d0f5bfd5565457956622fbaa52cc6b3cdde2b3a0fc35657ab1524ac90696a5c5847bb85190d711a1508ae35603a5b849712998dc3c9cf1f7db32454eb4497ce6928556c7126a2843
steps 101 b49c08a49a0d8905afccfc0009e05dbad81bae55b3a2e85d6cc9e42ca7b8f1ca142e57e5038f590eaa726c746d2916d05c46aafd9bd754a548ec949971a9948e9410351c5f60c74a965e6ef9410abdb872d36e41ae9cea24b6196e12c0f988b2dbc176b9
steps 151 0098a6287082be4272b415394eb8b5c80ca7f5cf902e514b9358f35ff73eb96a3efb541c9ee37a45451091b4fb003b986ccedc711198bc2060406805f70e09b52695a9c221aa7884a5b57144185491ad9527a8a5f46d6499916a80ae59479b3b4fc89e04
steps 201 5b6195f4b79537ac4cef15dae5e3f2154fdbf22a0f17aecfdcc274d25d55907c5bd20d06bc361eb239734ebcfea22924954274cddefd2f72cadf495662328f0c9635902b7fd2147f31fd8697d0289f38191b079afdd74caccd72f4b3463b9f5f1138f7cb
steps 251 376d1c77bb3f9de05b823b16e78b8a6670d811515ad0c3d3bafcf3fdea208701ab9f2f407225138bde78f81847a42d50eaf41fbb711aba96a53aad48034c5bf708de8b4f8ddd8262d7c41ae28cd615f577c7f1aea0cd08a17b0aa4828390a976fa8ead4c
steps 301 e041bcaee54d468c2485bd674902503331619fd55a64d4043e29cf17df8198a24bce3a5c0086b62176775df022509334460efa589ef740c6e6387066ceb1f69ec4b10f97dd0a8448cc674604db2ad1d85369402ff8c2fe762aab0889f64e54af1e220fe2
steps 351 7217c56d98fd75dc2c26e0e102a9b738c4f730d122e0e79c7e04761bda57a3f76cf323b7e3c65bad284689932028accc0eba311a91f391b8ed51e328f0cde149f699243fcb100933d76bd86219b00640ff019d16bdb5aeefd545cca4ef6421e15e6d2e72
steps 401 6dbcdd0b80b98fbf57527fcffe7a40709f609e3a365fe77d394f0030a62d0ebcaa9523c3f0ae36e5f949840239f118cf22568f2cfe8770494640141b9c79461de01775b65b6c6ce0b5c36e929a1a03080013bf22e510cc00ef2bb96963cbd596d2e4bfae
steps 451 82ac454555a90409785e6fdbb62b25e75958795e9f94fdf25af3476a72f1a09ba078b022981eb05cc37069d7fc09a051856fe143be85f2cba316afb9797713a2aa7a7c9275d0ccc695edbd89e077aa75a66d9a335c289f8222d673203e707e2f2cd1bc4c
steps 501 7e3a2f57b6b805e93818bd573dd9001e331d309d358faeb732aa18c6dfbb4ec6b3a4eda869e1dc89b3ba44fb7e74db987035c6731b182b917749c59677dd172ea656455bb705653cc58bab022a57760ec1e9ca446b5329fb78a91cd06cee9aec0f5b6284
steps 551 e54fd3c6f224043634c7d84c14b1c79e3a0fef13b9cda6d17d6bfee0e72e10bc2a278ccb324168c41a5753bfba557ddd8cdb42bfe8a6f63d285a6f771884e56ad16226fffc3732d120e5c2220cd4ece1b56ab5ee4d227986e953a293dcc65c939750ff9f
steps 601 3703fe8bfc189d0324f8a439fbe84390793128987b51a34e6464d1a92cfa5ced104b6d54e91e0a65816ea1c170d2eeaa1180dc9df57f1598a9fc94c2c3b96deae4aee5321de2524258abae9ae9d78df187343f1ebcec8b2148aa0081c8d65a52549920ae
steps 651 19b2c5a3a4b57e1218d6a8a9083d4a601855bb7db10909c5c57be42cfd9b87115111d5ac3e3d49a4fd0ad8982d172b28558af070735bdb50a800b6fd1abee8bf40b76578ae5f14dc19400f0d69374b086fda6e284ac0df1716d643ace4d8de5adc543d63
steps 701 590861f2fde49a1420d8dcd3dc209f8e2a3fd8abf4c4a1fcef76ecac0408a057fca8f8c2decad38c98ae059bc4ed218c703ce435ee29c609a434d233a582b6f443b90d2a3643de9e3b6a110c74bc1e4eb541250acfd20b488c7ab61e0dd75564612f6002
steps 751 23ab53a5fd3ccbfecce57469d016a552a1d91d88d86a029ddc45517798a8aa05241038ea41002a2775e9f6293178ab0cda065e1dcb278281b32885c533515eb697e462a29721be043e58b775bc684c833fbeca1e5f8510722fecc6a63004201bdead65a2
steps 801 4f5c6af48fb1041fa4b0876e18680aaec39164e819bbf5070a89c596b14fd7fbe2491b3a68fa4aadc8c90dbea1984e8caa2d98284af7aaf9e75edbe1d8e3feee4e4f55868c7488416a25b1dec66eb41407236e7394895429a843426f6db214ae871ef1d2
steps 851 c8596ca6642071f1490415a91459fb24d7d9afd4fa5fbf9e2cc5af21dcbdab2f1f1d8d48efd9b3f2f1cb2e9593f62b3d8903db1febae9e5fd948ecd25c2f08a791fff9d58e5a774b128b2747d14f74117bad496dc76a20877a02a9ba53954846ca905e3e
steps 901 5f06351da7f012694c3cd7ae81aa11a2f1ad64aa97206c38ddbee2ab45b291004764f5ed0fffded6ab059b0af446e3b44b77da27c1b51bdb6a07fe5ab10959c8c02249dd948a5e028c41acdaa22ab3991380c22a2cbd49a454ad7eb206a4123094099bd0
steps 951 04b78858e237f817f6e0fab57faf7334ff682627063856b42f06a8f29b0317e0deea376d1f4606fca70594472c14a0d81da3dc9588207f805654ddb3b55c6b5d7a98c2ae6647ee5ccca63dc892dcb046b61dd2519fbbeebf9bb59f656c76ba319a5ca61b
steps 1001 5cfa361ed1415f31e91f1362bc643087e053a8e028d3f4ae4db3aa357520b9ae5b303766788d1253ee7c7c44239906a76b1f5947b99c93af80b366d7c2896f86f4229dd060bc47c99bb59124501082ce37b29bc833485e5deb06e601c167060c6aae178a
steps 1051 41884ad72a35e94941e22bff8f50417c9cab7f7c7270ef0e7b27bd8d6946109bfc8ceab76e8cb32e30f04de58853c9a2a3646c52bdea984d2f9e2439150e7034efa2e0dc7651fca422a9cac4ef547e950f2649d8a4ca930f0f0c1093ad409f36c05f6a94
steps 1101 22e3594ab945266bb0ce38039d3d00d910820dd84bb2091bdb03ba899613a4577938f746737a3f01703660ce3e3752ae1d4a3d8d7574ca849f5b6c334450aea54705a2c24f4fc521adbe2aba2c66c0ede4ae3dbc785d690be3616707858a5f3222b84020
steps 1151 7d2bed51c8274d6542817776bfa9e573ac42ad3229e1e191c63144a552ed32f379100e801765d57d828c96bdb9d062e88941f2fc17921c0bb2d574ca2e63b60d33e8e2e347bbdd340305db213e3fa990f8422ef8d712ad25d0da2b4d20974689e2a09539
steps 1201 df2389c1997c48cdcf57828d806f981739f84fa471c46a8d780eafdc467981461d2ce05216d752fb49e461f1103f1631d1a076c60a0e7896cf9693f1c37ab98da12b2231b011766f99d320a7fa83cfc06691ec7d17cf5e5d830d8a5d39f7cde1c06f9b6d
steps 1251 26e45ea655edf4c8ed34bda5ff6d130227d3bf4823b0c74e0dfa82465004240d1b53a7791b7b6951fc2d426570908b6cbeb0ea1dc326ae373356931a62ca87633eb1826cdd5c7b8f3016971b80c433c882af04be684d2de6506446d7f09c78a42b4d04b6
steps 1301 019dbe49527eb8cdd25971ba07834681eebcdf44b7c6b0be18289d80ea86
check 61 50 b5b314e4bc015a53
set L4.bush(10,2) exploded 0
set L4.bush(2,1) exploded 0
set L4.bush(2,8) exploded 0
set L4.bush(3,2) exploded 0
set L4.bush(4,7) exploded 0
set L4.bush(6,0) exploded 0
set L4.bush(6,2) exploded 0
set L4.bush(6,4) exploded 0
set L4.bush(6,6) exploded 0
set L4.bush(6,8) exploded 0
set L4.bush(7,3) exploded 0
set L4.bush(7,5) exploded 0
set L4.bush(7,7) exploded 0
set L4.bush(8,1) exploded 0
set L4.bush(8,5) exploded 0
set L4.bush(8,8) exploded 0
set L4.bush(9,1) exploded 0
set L4.bush(9,4) exploded 0
set L4.bush(9,5) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 1
set L4.dog1 on 1
set L4.dog1 smells 0
set L4.dog1 speed 2.06999993
set L4.dog1 tx 3
set L4.dog1 ty 4
set L4.dog1 x 37.1875839
set L4.dog1 y 3.5999999
set L4.dog2 dead 0
set L4.dog2 moving 1
set L4.dog2 on 1
set L4.dog2 smells 0
set L4.dog2 speed 2.06999993
set L4.dog2 tx 9
set L4.dog2 ty 6
set L4.dog2 x 43.1124153
set L4.dog2 y 5.19999981
set L4.dog3 dead 0
set L4.dog3 moving 0
set L4.dog3 on 1
set L4.dog3 smells 0
set L4.dog3 speed 0
set L4.dog3 tx 10
set L4.dog3 ty 4
set L4.dog3 x 43.8499985
set L4.dog3 y 3.5999999
set L4.farmer1 moving 1
set L4.farmer1 on 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 state 0
set L4.farmer1 tx 10
set L4.farmer1 ty 0
set L4.farmer1 x 42.1603775
set L4.farmer1 y 0.400000095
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
set L6.bush(10,1) exploded 0
set L6.bush(10,5) exploded 0
set L6.bush(11,1) exploded 0
set L6.bush(11,8) exploded 0
set L6.bush(12,0) exploded 0
set L6.bush(12,3) exploded 0
set L6.bush(12,7) exploded 0
set L6.bush(2,0) exploded 0
set L6.bush(2,7) exploded 0
set L6.bush(3,1) exploded 0
set L6.bush(3,4) exploded 0
set L6.bush(4,3) exploded 0
set L6.bush(5,1) exploded 0
set L6.bush(5,7) exploded 0
set L6.bush(6,0) exploded 0
set L6.bush(6,2) exploded 0
set L6.bush(6,4) exploded 0
set L6.bush(6,8) exploded 0
set L6.bush(7,3) exploded 0
set L6.bush(7,5) exploded 0
set L6.bush(7,7) exploded 0
set L6.bush(8,7) exploded 0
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
set L6.dog2 speed 2.07999992
set L6.dog2 tx 8
set L6.dog2 ty 4
set L6.dog2 x 67.8499985
set L6.dog2 y 3.5999999
set L6.dog3 dead 0
set L6.dog3 moving 0
set L6.dog3 on 0
set L6.dog3 smells 0
set L6.dog3 speed 2.07999992
set L6.dog3 tx 4
set L6.dog3 ty 4
set L6.dog3 x 63.8499985
set L6.dog3 y 3.5999999
set L6.dog4 dead 0
set L6.dog4 moving 0
set L6.dog4 on 0
set L6.dog4 smells 0
set L6.dog4 speed 2.07999992
set L6.dog4 tx 8
set L6.dog4 ty 2
set L6.dog4 x 67.25
set L6.dog4 y 1.99999988
set L6.farmer1 moving 0
set L6.farmer1 on 0
set L6.farmer1 speed 1.57000005
set L6.farmer1 state -1
set L6.farmer1 tx 12
set L6.farmer1 ty 6
set L6.farmer1 x 72.4499969
set L6.farmer1 y 5.19999981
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
check 121 100 1e2c899dd6e22843
set L4.dog1 tx 2
set L4.dog1 ty 3
set L4.dog1 x 35.5914192
set L4.dog1 y 2.90595269
set L4.dog2 tx 10
set L4.dog2 ty 7
set L4.dog2 x 44.70858
set L4.dog2 y 5.89404726
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 tx 8
set L4.farmer1 x 40.6609039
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
check 181 150 160574de60da76b9
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 1
set L4.dog1 ty 2
set L4.dog1 x 34.2620811
set L4.dog1 y 2.00017977
set L4.dog2 ty 8
set L4.dog2 x 44.9571686
set L4.dog2 y 6.55247688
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
check 241 200 e55026b159719e04
set L4.dog1 moving 1
set L4.dog1 speed 2.06999993
set L4.dog1 tx 2
set L4.dog1 x 35.3584633
set L4.dog1 y 2.34358168
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 ty 6
set L4.dog2 x 44.4629364
set L4.dog2 y 5.23449421
set L4.farmer1 moving 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 tx 9
set L4.farmer1 x 41.39534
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
check 301 250 a42e0e01eafff7cb
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 4
set L4.dog1 x 35.8413391
set L4.dog1 y 3.57702923
set L4.dog2 tx 8
set L4.dog2 x 42.4763336
set L4.dog2 y 5.2000165
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 tx 10
set L4.farmer1 x 42.6500015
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
check 361 300 99dabc5426c3ad4c
drop L5.bomb1
set L4.dog1 moving 1
set L4.dog1 speed 2.06999993
set L4.dog1 ty 3
set L4.dog1 x 35.4488869
set L4.dog1 y 2.53038859
set L4.dog2 moving 1
set L4.dog2 speed 2.06999993
set L4.dog2 tx 9
set L4.dog2 x 43.67696
set L4.dog2 y 5.19999981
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
check 421 350 36acd73cbc700fe2
drop L5.bush(6,0)
set L4.dog1 tx 0
set L4.dog1 ty 2
set L4.dog1 x 33.7284508
set L4.dog1 y 2.00020671
set L4.dog2 tx 10
set L4.dog2 ty 4
set L4.dog2 x 43.9813232
set L4.dog2 y 3.95085001
set L4.farmer1 moving 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 tx 9
set L4.farmer1 x 41.6707535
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
check 481 400 7ce0ba0469592e72
set L4.dog1 ty 1
set L4.dog1 x 32.9630203
set L4.dog1 y 1.2322402
set L4.dog2 x 43.9960861
set L4.dog2 y 3.98953438
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 tx 8
set L4.farmer1 x 40.6609039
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
check 541 450 f0ba3c08b74abfae
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 3
set L4.dog1 x 33.543663
set L4.dog1 y 2.78310537
set L4.dog2 tx 9
set L4.dog2 ty 6
set L4.dog2 x 43.6601639
set L4.dog2 y 5.1981473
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
check 601 500 d37c5c9823adbc4c
set L4.dog1 moving 1
set L4.dog1 speed 2.06999993
set L4.dog1 ty 4
set L4.dog1 x 34.1387367
set L4.dog1 y 3.59797859
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 8
set L4.dog2 x 42.4595566
set L4.dog2 y 5.19999886
set L4.farmer1 moving 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 tx 9
set L4.farmer1 x 41.884964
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
check 661 550 7ad8d831f9716284
drop L5.bomb2
drop L5.bush(10,4)
drop L5.dog1
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 1
set L4.dog1 x 34.8425522
set L4.dog1 y 3.59997892
set L4.dog2 moving 1
set L4.dog2 speed 2.06999993
set L4.dog2 tx 10
set L4.dog2 x 44.0327911
set L4.dog2 y 5.19999933
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 tx 10
set L4.farmer1 x 42.6500015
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
check 721 600 90b94129b334ff9f
set L4.dog1 moving 1
set L4.dog1 speed 2.06999993
set L4.dog1 tx 0
set L4.dog1 ty 3
set L4.dog1 x 33.536972
set L4.dog1 y 2.7606132
set L4.dog2 ty 8
set L4.dog2 x 45.0310593
set L4.dog2 y 6.74950695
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
check 781 650 b39df40fb74520ae
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 2
set L4.dog1 x 33.259304
set L4.dog1 y 2.02465463
set L4.dog2 ty 7
set L4.dog2 x 44.813015
set L4.dog2 y 6.16804314
set L4.farmer1 moving 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 tx 9
set L4.farmer1 x 41.150528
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
check 841 700 b9a96eaab11e3d63
drop L5.bomb3
set L4.dog1 moving 1
set L4.dog1 speed 2.06999993
set L4.dog1 ty 4
set L4.dog1 x 34.1717987
set L4.dog1 y 3.58336353
set L4.dog2 tx 9
set L4.dog2 ty 6
set L4.dog2 x 43.3884468
set L4.dog2 y 5.20072508
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 tx 8
set L4.farmer1 x 40.6609039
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
check 901 750 ee07c2a6892b6002
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 2
set L4.dog1 x 35.8276138
set L4.dog1 y 3.59999084
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 8
set L4.dog2 x 42.4776268
set L4.dog2 y 5.20002174
set L4.farmer1 moving 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 x 40.8751144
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
check 961 800 a93e48be203365a2
set L4.dog1 moving 1
set L4.dog1 speed 2.06999993
set L4.dog1 ty 3
set L4.dog1 x 35.5126152
set L4.dog1 y 2.70143819
set L4.dog2 moving 1
set L4.dog2 speed 2.06999993
set L4.dog2 tx 10
set L4.dog2 x 43.9680595
set L4.dog2 y 5.19999981
set L4.farmer1 tx 10
set L4.farmer1 x 42.4051895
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
check 1021 850 679b63f8d7d0f1d2
drop L5.bomb4
drop L5.bush(11,3)
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 1
set L4.dog1 ty 2
set L4.dog1 x 34.2577095
set L4.dog1 y 2.00002718
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 ty 7
set L4.dog2 x 44.7363663
set L4.dog2 y 5.96659756
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 x 42.6500015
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
check 1081 900 372f00798a2f5e3e
drop L5.bomb5
drop L5.bomb6
drop L5.dog3
set L4.dog1 moving 1
set L4.dog1 speed 2.06999993
set L4.dog1 tx 0
set L4.dog1 x 33.2338295
set L4.dog1 y 1.92292738
set L4.dog2 tx 9
set L4.dog2 ty 8
set L4.dog2 x 44.0905342
set L4.dog2 y 6.79919386
set L4.farmer1 moving 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 x 42.190979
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
check 1141 950 fb4011cc40579bd0
drop L5.bomb7
set L4.dog1 ty 0
set L4.dog1 x 33.1111145
set L4.dog1 y 0.408347845
set L4.dog2 moving 1
set L4.dog2 speed 2.06999993
set L4.dog2 tx 10
set L4.dog2 x 44.9185524
set L4.dog2 y 6.79989004
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 tx 8
set L4.farmer1 x 40.6609039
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
check 1201 1000 b5a362b2fc2da61b
drop L5.bush(9,1)
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 2
set L4.dog1 x 34.642849
set L4.dog1 y 0.399999857
set L4.dog2 ty 7
set L4.dog2 x 44.6710434
set L4.dog2 y 5.78981686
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
check 1261 1050 172e474316fe178a
set L4.dog1 moving 1
set L4.dog1 speed 2.06999993
set L4.dog1 tx 1
set L4.dog1 x 33.4422226
set L4.dog2 tx 9
set L4.dog2 ty 6
set L4.dog2 x 43.0041733
set L4.dog2 y 5.2000432
set L4.farmer1 moving 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 tx 9
set L4.farmer1 x 41.39534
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
check 1321 1100 4395c7f517816a94
drop L5.bomb8
set L4.dog1 tx 0
set L4.dog1 ty 2
set L4.dog1 x 33.101387
set L4.dog1 y 1.60348582
set L4.dog2 x 43.128376
set L4.dog2 y 5.20000076
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 tx 10
set L4.farmer1 x 42.6500015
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
check 1381 1150 07297653dd054020
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 1
set L4.dog1 x 34.2402153
set L4.dog1 y 1.99991333
set L4.dog2 tx 10
set L4.dog2 ty 5
set L4.dog2 x 44.1671562
set L4.dog2 y 4.45241404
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
check 1441 1200 88f746f07ab19539
set L4.dog1 moving 1
set L4.dog1 speed 2.06999993
set L4.dog1 tx 2
set L4.dog1 ty 3
set L4.dog1 x 35.4620895
set L4.dog1 y 2.57753396
set L4.dog2 ty 6
set L4.dog2 x 44.5473137
set L4.dog2 y 5.45949793
set L4.farmer1 moving 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 tx 9
set L4.farmer1 x 41.6707535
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
check 1501 1250 812ffd3aee999b6d
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 3
set L4.dog1 ty 4
set L4.dog1 x 36.8373833
set L4.dog1 y 3.59979844
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 ty 8
set L4.dog2 x 45.0415535
set L4.dog2 y 6.77747965
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 tx 8
set L4.farmer1 x 40.6609039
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
check 1561 1300 d2bfca582d4d04b6
drop L5.bomb9
drop L5.dog2
set L4.dog1 moving 1
set L4.dog1 speed 2.06999993
set L4.dog1 tx 4
set L4.dog1 x 37.4583969
set L4.dog1 y 3.59992361
set L4.dog2 ty 6
set L4.dog2 x 44.4600945
set L4.dog2 y 5.2269125
set L5.bush(8,4) exploded 1
set L5.dog4 ty 4
set L5.dog4 x 46.3520851
set L5.dog4 y 3.61350346
set pig ty 4
set pig x 57.1781769
set pig y 3.50264406
set timer left 21.6394196
check 1579 1315 f835b5f7604413ab
drop L5.bush(8,4)
set L4.dog1 x 37.7349548
set L4.dog1 y 3.32657409
set L4.farmer1 moving 1
set L4.farmer1 speed 1.52999997
set L4.farmer1 x 40.8445129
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

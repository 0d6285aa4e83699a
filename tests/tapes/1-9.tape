bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-9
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
input 331 ax 0 1 -1
input 331 ax 1 0 -1
input 408 kd 41
input 409 ku 41
input 410 ax 0 -1 -1
input 484 ax 0 0 -1
input 484 ax 1 -1 -1
input 533 ax 1 0 -1
input 563 ax 1 1 -1
input 612 ax 0 1 -1
input 612 ax 1 0 -1
input 682 kd 41
input 683 ku 41
input 684 ax 0 -1 -1
input 715 ax 0 0 -1
input 715 ax 1 -1 -1
input 744 kd 41
input 745 ku 41
input 745 ax 1 0 -1
input 746 ax 1 -1 -1
input 780 ax 0 -1 -1
input 780 ax 1 0 -1
input 860 ax 0 0 -1
input 860 ax 1 -1 -1
input 869 ax 1 1 -1
input 941 ax 0 1 -1
input 941 ax 1 0 -1
input 1150 kd 41
input 1151 ku 41
input 1152 ax 0 -1 -1
input 1163 ax 0 0 -1
input 1163 ax 1 -1 -1
input 1175 ax 1 0 -1
input 1223 kd 41
input 1224 ku 41
input 1225 ax 1 -1 -1
input 1243 ax 0 -1 -1
input 1243 ax 1 0 -1
input 1252 ax 0 1 -1
input 1273 ax 0 0 -1
input 1275 ax 0 1 -1
input 1285 kd 41
input 1285 ax 0 -1 -1
input 1286 ku 41
input 1287 ax 0 1 -1
input 1297 ax 0 0 -1
input 1297 ax 1 -1 -1
input 1300 ax 1 1 -1
input 1332 ax 1 0 -1
input 1348 ax 0 -1 -1
input 1410 ax 0 1 -1
input 1433 ax 0 0 -1
input 1433 ax 1 -1 -1
input 1459 kd 41
input 1460 ku 41
input 1463 ax 0 -1 -1
input 1463 ax 1 0 -1
input 1517 ax 0 0 -1
input 1584 ax 0 1 -1
input 1597 ax 0 0 -1
input 1597 ax 1 -1 -1
input 1631 ax 0 1 -1
input 1631 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523259527a0f5a22231d5723b25e0866bb50202d311d48ae1355894b3deec9318a1ddb151d00f
steps 51 fa497c1fc2842bdd3eb6b025aecb679e093bdc05aeab33965534e7a0061324466da9c175335f6d96a795d3c87afbbae5394594ae66d3eca507005f1a9c1757fe4eedf4362ed5aea6001bea6a73741fcd74f26aae3d8f48324997ce2a7500cd77fe18b600
steps 101 099aa64261a74645ec1ab807891fde3a375d9fc26ebb276af579709bf232070f1cfd76b2f6130ca1e9f38700a82ab21d9c48fc9f88298cb70a4fb85d0c3a650d6ad63baa9ee62e91fe8ada66bdc224468da331ee0a10997d30a8a4301f4e0501577a40fe
steps 151 46dc39d435ccd2ed9763876602768a81b5bfee19b0f49203e5fd9a19ebf5a62cb7daca1c6b2b647d0edb7e32a27aa86b51b30a0d3a00e82ec9c0923bc2e0328a10f75d05f73702f05bc7c8f9a2fae02851e0a0fb6dc675d129105b6709b20f2122bfb436
steps 201 d46f8132bd4c540b58a649492dc19b2c72bb1ee03f3204db8c57814a45c6a99057313de7adbb13194b459ee37224b14da1fb263bc9689199eb62a825d79addf9bdc856561e694f072a6be8b1ca874625661ec1499242f5d2bb968ff6a8899565d45fc36c
steps 251 172ed83b0c2911eb5f858bb0a799c77b87eaa6980729118e61712af915b9475095fbd5e49be37ffad71c14da3e439534d0c4d4b340b064b9cb1ef1fdcf3d139ca14fc4e39157cb6d46747f42507be7068b598cf8332890aecb7394fbc487cb839de528a6
steps 301 b3da114e22aa5f1b9339cbe6cafb6a700b080e2840afa0f8b6809c6bdd332a8b3510c007d8a0814a65382a37a6b4eeebcc967845afef00184566d2fe8fa9b07445d4cb3a6139271230d7866bf31885896097a9151aff7924f164eb6d0683af8ac7a5188e
steps 351 508347307dcfd1ae6619bcbaf01d62406f0b7d4d21788e802229f090a348a7b737d4d91b2c7dd8884225c070483e17791bc5e4cda8747668b9dc9612bbacc28a9195cee233becabc968ba3b03d2c092bfe8126cc0418132e72c41abd26869c601d9e92a6
steps 401 a73e15e3e35b676681a286a97a624f4286043015438bf6db78c1c9ee678ff6da11f98dcfa8caa970088af71712d166be0140e4244b3188d34b33868e73b3dfbd1a9392eddfad1a07855f3116a77753026f7c1acfd63461acd2a170110a129d6fa8b6d70d
steps 451 addf355a3ca7116513d491e701d2c279ce49fc0a7a012bb8a5b12c86d8d43e0fbbc316d067b4e460397a005954f400ea3f63e25daae642faef9204234070afd6865f0d719fb554d6797dc339ba5019fd06d8d348cf156ff073c495dec996ca32f417e827
steps 501 34c822e347149bbb456445d61a909e7856053185afa9ab1e9f5d26166a7beac6c2d3749a162bcd9161053e0aa7fbd13847cf6cbf4427d02291b001491bf9a5ef0b31e65a2da17e1f68c8860ddbbe1dee5713ff04fd366e504514723a051a94cbf74863d3
steps 551 523814edfc92aa20f93bbd3b09ab00f424c719e8e0e922b96539831937d9a06217997be6ffe69f3be7f0e108862545e35fd879a1b452895d471a37de41eda61f55e6cbe9c34a561e14a9803e95c68141c2f57805986050d9e6d6294a7ffebf90fe6ba0af
steps 601 31761dd2e0684f6f34ff26c3b139b488e00891ed55622d409388b2a7b8a62d2a9cbf7b82ce99a79bce2062bd45568bdae0db2a5f790a791ffe02264253763da684dc927776b1b22a5c8dae0303c59faed6933411d713618898e0f56283d97aec26a36e24
steps 651 e1c46cc936028e34ef2019ed7dd522cb304705380f01b84f9a780c3e12a5a4b29e0a6e95b97d86377e91b5d5caf884641a02f9ede775619d7644091a4cd6b621fa20685f199501537a7e1ca5ceee15de5b2f32d7912ba89d1a434fc2ffacf21fcb100a55
steps 701 e7521a11e8163fbb0530b98c4f6c07209c0cf37657b4215d070a53259dd83f929195bd48bf6026d8f603fb25f73d240403ba85fd83fdb02b528651158a7eef00d2b32e11f3b9c18b2dac0f31dcf5737988cdd1ba3f931f7366d84548ae13409ce2d17f2f
steps 751 b7412661254b1f554b51b428edef4662ff005525c85a14e1f9b4d5dd735dec3636d02564d17cdc81b56c74aa4d81d0809f5455ef9e7ad77bf9e6421b8e4eb7e4fd94eec3df75afca3f5fd563f6981f7075b7f774ae173320a7d5039741c551b906c47642
steps 801 e37e6e832d3f96d4e89825b53653ea1ac60865b6d4eb9c1087cc93ffba9eb7ee22877569f9ba4ac33acde7e11d8ffca3bba099ade257ebf78bdb0e48ce91f80fda3fe85993c910898bb3b2fdff8bf5f78fb687d9f3ce183d9a0023e3c71b4332ccd00612
steps 851 518054bf2b10ce4de3c8d34d83927ed3fdb9122b8b692d0540a3625d1391e9116e4ea52764b7aafb2245163aef74b2bb4c7f6bfb43e709a1ca8b1d7df34df6ca869f0ec2a7734378065e46df4683a6c02811975d3f94b8ba6934c5812b0d71dbea324919
steps 901 2e503c519ecd6fb96b2d4ee8f1a3a304cc365736f821cb8351895c5ddba542956e5dc1404a8c267be1887883793ef3f87d5b7c41174f89840dd8d241a844e76c70d81aef549694cbaa65772e007954d54d490b4b775cf838247b6c5898b0760493c0b2a0
steps 951 44873f554b098b11771ab3045badd560d03600d83b3321657e54a12fa03ed0f65e329584abf73c5d1ae2647c6510587e5c81bd6db787051c6ea5e516f8dc196a600467eaac61988b6478955a823128819fe6aac990f180bb940d830e60cb7b8c56a9684d
steps 1001 e0fa885503c62e667c4d50e6dbdd7e0865fd3c6da7bd4e6d29689b7343167b9a7067dcb966e8d48feab59e1ef489033d33144f30fc596cccfa909b721b03208efdd5d35b78354b84fe6ffa7a525fed2a2e000446416696687df0401e94741220f84d8a13
steps 1051 dfa5df74b3445f794080beb0dfc17c0caa1e48c915ce4cbd0444f1a3f62125bd43ce48e0bc43d3e50ce1cb97961b5029431b2c4ef89f2d6b2bac6298f0fe2ac9909a7ff47b911ebffcdda0fa220bbf7ea6042aa8733be95fed6b883f449b902645072618
steps 1101 b0b9a51ad448d71f151bc44a4a3858db5fa87daf49cf52336a3a4d34b08fdc02eccbbcd26a843fbdaf18bf0e50b05b134cb90cf0b339cf113c3594da37816970d4e9053639c865bf2d44ceb29be401d3146e4f0a9add81512daa26f9945e30ffe56be3e3
steps 1151 4c86aea77a63cbc9d3362b4f369e8377fcbef5772b490bb80a1e4c2da55c62617abf2b84909d8c5b27aca5d16ad491850f25c4a694b79c01d42be882b31ce7adae5d523e87b1242ef67ae8d3c5cc901d286687014918ac19a7eddc05a9801db4244ba5db
steps 1201 6197600d9734b515db0bf54d832faef864fb2ed12ba4a313a8093a7863f13ac1bd3e038125c3142c7d57bcfe3e3c28665a4815f136478404a52b4f59d56f25e60e31a66dfa7b8bc7078852b674e15fa137218d15cfba54402ee7f2105ab1128e8afac05c
steps 1251 02456bd2ff34ed6e846292a0bfc73dd8084ec56c305121d57e028766f8852c3581236b66a8e5198a8ffac972d0b66acb5c6a2a773430c7c09444cd6771bf44f95850232f70bc80f45a3d9f11bbc7bd0c017f6709e07b0f243000b5e7f8544354572b985f
steps 1301 dfb8aa2ba4f03b8cb31c09b24965a6e8c773c777a8b8c41e7ccdf58d6246e60a006165b7ec39304ff5a4bbcc0dd19b62979135ba1105eafeaed2a5150b7abadb857c499cf76e5e8d58ae21fb7204b50f67c04b9ae6f7ca48a883c678cdf680acc46990f3
steps 1351 dd08c6407a71022d7dc5ac66bdc9e74c8e2826b00ea572bb7056da36e2c4c2172fe8b0249971aba1a8c21c867369aff5fbea998af75ec16907fb7009ef3f56ed4c320208042fe33d79af043760341463ba7fde7c12c09da447ecaf6fbdeb97b7f76c9dda
steps 1401 7092905536b5a02cacce0bc40360d12bcfae14870a14d9c65b7d18e57c80cee5d0fbdb755039a7ff484be2f45e062e582865fdc24ed46f8a9c69a4ae3365
check 61 50 2e953cab07cfd00f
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
set L10.dog1 moving 0
set L10.dog1 on 0
set L10.dog1 smells 0
set L10.dog1 speed 2.04999995
set L10.dog1 tx 6
set L10.dog1 ty 0
set L10.dog1 x 108.650002
set L10.dog1 y 0.400000095
set L10.dog2 dead 0
set L10.dog2 moving 0
set L10.dog2 on 0
set L10.dog2 smells 0
set L10.dog2 speed 2.04999995
set L10.dog2 tx 10
set L10.dog2 ty 4
set L10.dog2 x 113.849998
set L10.dog2 y 3.5999999
set L10.dog3 dead 0
set L10.dog3 moving 0
set L10.dog3 on 0
set L10.dog3 smells 0
set L10.dog3 speed 2
set L10.dog3 tx 6
set L10.dog3 ty 6
set L10.dog3 x 110.449997
set L10.dog3 y 5.19999981
set L10.dog4 dead 0
set L10.dog4 moving 0
set L10.dog4 on 0
set L10.dog4 smells 0
set L10.dog4 speed 2
set L10.dog4 tx 6
set L10.dog4 ty 4
set L10.dog4 x 109.849998
set L10.dog4 y 3.5999999
set L10.farmer1 moving 0
set L10.farmer1 on 0
set L10.farmer1 speed 1.54999995
set L10.farmer1 state -1
set L10.farmer1 tx 8
set L10.farmer1 ty 2
set L10.farmer1 x 111.25
set L10.farmer1 y 1.99999988
set L8.bush(0,8) exploded 0
set L8.bush(1,8) exploded 0
set L8.bush(10,6) exploded 0
set L8.bush(11,0) exploded 0
set L8.bush(11,3) exploded 0
set L8.bush(12,0) exploded 0
set L8.bush(2,4) exploded 0
set L8.bush(3,6) exploded 0
set L8.bush(4,2) exploded 0
set L8.bush(5,5) exploded 0
set L8.bush(6,6) exploded 0
set L8.bush(7,1) exploded 0
set L8.bush(7,6) exploded 0
set L8.bush(8,6) exploded 0
set L8.bush(9,4) exploded 0
set L8.dog1 dead 0
set L8.dog1 moving 1
set L8.dog1 on 1
set L8.dog1 smells 0
set L8.dog1 speed 1.91999996
set L8.dog1 tx 4
set L8.dog1 ty 0
set L8.dog1 x 78.7342834
set L8.dog1 y 0.624723434
set L8.dog2 dead 0
set L8.dog2 moving 1
set L8.dog2 on 1
set L8.dog2 smells 0
set L8.dog2 speed 2.01999998
set L8.dog2 tx 8
set L8.dog2 ty 8
set L8.dog2 x 84.9769516
set L8.dog2 y 6.60523891
set L8.dog3 dead 0
set L8.dog3 moving 1
set L8.dog3 on 1
set L8.dog3 smells 0
set L8.dog3 speed 1.91999996
set L8.dog3 tx 4
set L8.dog3 ty 7
set L8.dog3 x 80.8342819
set L8.dog3 y 6.22472382
set L8.dog4 dead 0
set L8.dog4 moving 1
set L8.dog4 on 1
set L8.dog4 smells 0
set L8.dog4 speed 2.01999998
set L8.dog4 tx 6
set L8.dog4 ty 1
set L8.dog4 x 80.8769531
set L8.dog4 y 1.00523877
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
set pig ty 7
set pig x 90.7870331
set pig y 6.09887218
set timer left 68.6400604
set timer running 1
check 121 100 122c46df139cb600
set L8.dog1 tx 6
set L8.dog1 x 80.3429184
set L8.dog1 y 0.400098085
set L8.dog2 tx 10
set L8.dog2 x 86.8657761
set L8.dog2 y 6.79996824
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 ty 5
set L8.dog3 x 80.1601257
set L8.dog3 y 4.42699575
set L8.dog4 tx 7
set L8.dog4 ty 2
set L8.dog4 x 82.2153244
set L8.dog4 y 1.99961162
set L9.bomb1 exploded 0
set L9.bomb1 x 93.0499954
set L9.bomb1 y 6.79999971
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
set pig ty 8
set pig x 92.067688
set pig y 6.69998789
set timer left 67.6402283
check 181 150 0c06147acc5440fe
set L8.dog1 ty 2
set L8.dog1 x 81.2247314
set L8.dog1 y 1.93283534
set L8.dog2 tx 9
set L8.dog2 x 85.9366302
set L8.dog2 y 6.79999971
set L8.dog3 moving 1
set L8.dog3 speed 1.91999996
set L8.dog3 ty 6
set L8.dog3 x 80.4432602
set L8.dog3 y 5.18204403
set L8.dog4 tx 9
set L8.dog4 x 84.2352066
set L8.dog4 y 1.99999952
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
set pig ty 5
set pig x 90.4304581
set pig y 4.73370457
set timer left 66.6403961
check 241 200 6d6572eaff31b436
drop L9.bomb1
set L8.dog1 tx 8
set L8.dog1 x 83.1193924
set L8.dog1 y 1.99994457
set L8.dog2 tx 7
set L8.dog2 x 83.916748
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 ty 8
set L8.dog3 x 81.0365143
set L8.dog3 y 6.76404715
set L8.dog4 tx 8
set L8.dog4 ty 3
set L8.dog4 x 83.620697
set L8.dog4 y 2.98854256
set L9.bush(2,6) exploded 1
set L9.bush(4,8) exploded 1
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
set pig ty 4
set pig x 91.3679276
set pig y 3.70163512
set timer left 65.640564
check 301 250 c14d87d4b793c36c
drop L9.bush(2,6)
drop L9.bush(4,8)
set L8.dog1 ty 0
set L8.dog1 x 82.5396805
set L8.dog1 y 0.41151309
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 6
set L8.dog2 ty 7
set L8.dog2 x 82.7546768
set L8.dog2 y 6.01174545
set L8.dog3 moving 1
set L8.dog3 speed 1.91999996
set L8.dog3 ty 6
set L8.dog3 x 80.4432678
set L8.dog3 y 5.1820426
set L8.dog4 tx 7
set L8.dog4 ty 4
set L8.dog4 x 82.474144
set L8.dog4 y 3.59989333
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
set pig ty 6
set pig x 92.3177261
set pig y 5.27466297
set timer left 64.6407318
check 361 300 618bd240061528a6
set L8.dog1 tx 6
set L8.dog1 x 80.6197433
set L8.dog1 y 0.400000572
set L8.dog2 moving 1
set L8.dog2 speed 2.01999998
set L8.dog2 tx 7
set L8.dog2 ty 8
set L8.dog2 x 83.9265671
set L8.dog2 y 6.79614353
set L8.dog3 ty 4
set L8.dog3 x 79.6196213
set L8.dog3 y 3.60003304
set L8.dog4 tx 6
set L8.dog4 ty 2
set L8.dog4 x 81.3558731
set L8.dog4 y 2.2821269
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
set pig tx 3
set pig ty 8
set pig x 94.3416824
set pig y 6.69678974
set timer left 63.640831
check 421 350 90fc919afbcf188e
set L8.dog1 tx 4
set L8.dog1 x 78.6998062
set L8.dog1 y 0.39999938
set L8.dog2 tx 9
set L8.dog2 x 85.9464035
set L8.dog2 y 6.79999781
set L8.dog3 tx 3
set L8.dog3 x 78.8900452
set L8.dog3 y 3.59999967
set L8.dog4 ty 0
set L8.dog4 x 80.6203461
set L8.dog4 y 0.427466393
set L9.bomb2 exploded 0
set L9.bomb2 x 97.0499954
set L9.bomb2 y 6.79999971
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
set pig tx 5
set pig x 96.2615051
set pig y 6.69922876
set timer left 62.6408081
check 481 400 66567e1c5b6092a6
set L8.dog1 tx 2
set L8.dog1 x 76.7798691
set L8.dog1 y 0.399999142
set L8.dog2 tx 8
set L8.dog2 ty 7
set L8.dog2 x 84.8981171
set L8.dog2 y 6.38521194
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 4
set L8.dog3 ty 5
set L8.dog3 x 80.1407242
set L8.dog3 y 4.3780694
set L8.dog4 tx 4
set L8.dog4 x 78.7073212
set L8.dog4 y 0.476605415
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
set pig tx 2
set pig x 93.2617493
set pig y 6.70192814
set timer left 61.6407852
check 541 450 870b593f2560d70d
drop L9.bomb2
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 1
set L8.dog1 x 75.6663055
set L8.dog1 y 0.399999619
set L8.dog2 ty 8
set L8.dog2 x 85.0771484
set L8.dog2 y 6.76612329
set L8.dog3 moving 1
set L8.dog3 speed 1.91999996
set L8.dog3 ty 7
set L8.dog3 x 80.6270294
set L8.dog3 y 5.67211199
set L8.dog4 x 79.138504
set L8.dog4 y 0.405087948
set L9.bush(8,8) exploded 1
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
set pig ty 5
set pig x 92.2780991
set pig y 4.39856768
set timer left 60.6407623
check 601 500 a4f763b8df15e827
drop L9.bush(8,8)
set L8.dog1 moving 1
set L8.dog1 speed 1.91999996
set L8.dog1 tx 2
set L8.dog1 x 76.5878754
set L8.dog2 tx 9
set L8.dog2 x 86.1673355
set L8.dog2 y 6.79988194
set L8.dog3 tx 5
set L8.dog3 ty 8
set L8.dog3 x 81.7745819
set L8.dog3 y 6.79635239
set L8.dog4 tx 6
set L8.dog4 ty 1
set L8.dog4 x 80.8265762
set L8.dog4 y 0.888316154
set L9.dog1 tx 6
set L9.dog1 x 95.3019104
set L9.dog1 y 2.11287117
set L9.dog2 speed 2.30749965
set L9.dog2 x 95.6522064
set L9.dog2 y 5.19999981
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 7
set L9.dog3 x 97.4540787
set L9.dog3 y 5.19999981
set L9.farmer1 speed 2.55000019
set L9.farmer1 state 1
set L9.farmer1 tx 9
set L9.farmer1 ty 6
set L9.farmer1 x 99.376564
set L9.farmer1 y 5.20049191
set pig ty 7
set pig x 92.9521713
set pig y 6.19631243
set timer left 59.6407394
check 661 550 8fdc8511e25463d3
set L8.dog1 tx 4
set L8.dog1 x 78.5078125
set L8.dog2 tx 11
set L8.dog2 x 88.1872177
set L8.dog2 y 6.79999876
set L8.dog3 tx 6
set L8.dog3 x 82.9649429
set L8.dog3 y 6.79999161
set L8.dog4 tx 7
set L8.dog4 ty 2
set L8.dog4 x 82.0920181
set L8.dog4 y 1.9973501
set L9.dog1 x 95.3637466
set L9.dog1 y 2.30321479
set L9.dog2 smells 1
set L9.dog2 speed 1.95000005
set L9.dog2 tx 7
set L9.dog2 x 97.6367111
set L9.dog3 moving 1
set L9.dog3 speed 2
set L9.dog3 tx 9
set L9.dog3 x 99.0541153
set L9.farmer1 tx 6
set L9.farmer1 x 96.8264389
set L9.farmer1 y 5.20000267
set pig tx 5
set pig ty 8
set pig x 95.6016541
set pig y 6.70192814
set timer left 58.6407166
check 721 600 862b249f86a1a0af
set L8.dog1 tx 6
set L8.dog1 x 80.4277496
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 12
set L8.dog2 ty 7
set L8.dog2 x 88.750351
set L8.dog2 y 6.00098801
set L8.dog3 tx 8
set L8.dog3 x 84.8848801
set L8.dog3 y 6.79999971
set L8.dog4 tx 9
set L8.dog4 x 84.1119003
set L8.dog4 y 1.99999762
set L9.bomb3 exploded 0
set L9.bomb3 x 97.0499954
set L9.bomb3 y 6.79999971
set L9.dog1 tx 8
set L9.dog1 x 96.9313889
set L9.dog1 y 2.00004125
set L9.dog2 smells 0
set L9.dog2 tx 9
set L9.dog2 x 99.6959381
set L9.dog3 tx 8
set L9.dog3 x 98.5741043
set L9.farmer1 tx 5
set L9.farmer1 ty 8
set L9.farmer1 x 96.4657135
set L9.farmer1 y 6.77197504
set pig cooldown 1
set pig tx 4
set pig x 95.0763474
set pig y 6.42103052
set timer left 57.6406937
check 781 650 253f02e67fc06e24
set L8.dog1 tx 8
set L8.dog1 x 82.3476868
set L8.dog2 moving 1
set L8.dog2 speed 2.01999998
set L8.dog2 tx 11
set L8.dog2 ty 8
set L8.dog2 x 88.2807007
set L8.dog2 y 6.79892874
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 9
set L8.dog3 x 86.0368423
set L8.dog4 tx 8
set L8.dog4 ty 3
set L8.dog4 x 83.5779114
set L8.dog4 y 2.87439299
set L9.bomb4 exploded 0
set L9.bomb4 x 94.4499969
set L9.bomb4 y 5.19999981
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 3
set L9.dog1 x 97.5388107
set L9.dog1 y 2.77357006
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 10
set L9.dog2 x 100.436966
set L9.dog3 ty 8
set L9.dog3 x 98.8404617
set L9.dog3 y 6.77955723
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 tx 4
set L9.farmer1 x 95.0895615
set L9.farmer1 y 6.79997826
set pig ty 4
set pig x 94.0052414
set pig y 3.7244122
set timer left 56.6406708
check 841 700 a42f74677aec0a55
drop L9.bomb3
drop L9.dog3
set L8.dog1 x 82.9620667
set L8.dog2 tx 10
set L8.dog2 ty 7
set L8.dog2 x 86.7696915
set L8.dog2 y 6.0493989
set L8.dog3 moving 1
set L8.dog3 speed 1.91999996
set L8.dog3 tx 7
set L8.dog3 x 84.4624939
set L8.dog4 tx 7
set L8.dog4 ty 4
set L8.dog4 x 82.5950928
set L8.dog4 y 3.59986091
set L9.dog1 ty 1
set L9.dog1 x 96.9500351
set L9.dog1 y 1.20009995
set L9.dog2 moving 1
set L9.dog2 speed 1.95000005
set L9.dog2 ty 5
set L9.dog2 x 100.051033
set L9.dog2 y 4.13690329
set L9.farmer1 moving 1
set L9.farmer1 speed 2.55000019
set L9.farmer1 ty 6
set L9.farmer1 x 94.3567657
set L9.farmer1 y 4.9513526
set pig cooldown 0
set pig tx 1
set pig x 91.008728
set pig y 3.70053029
set timer left 55.6406479
check 901 750 9ac974bbdbeb7f2f
drop L9.bomb4
set L8.dog1 tx 6
set L8.dog1 x 81.0421295
set L8.dog2 ty 8
set L8.dog2 x 87.4016495
set L8.dog2 y 6.77983093
set L8.dog3 tx 8
set L8.dog3 x 84.6160889
set L8.dog4 tx 6
set L8.dog4 ty 2
set L8.dog4 x 81.3984299
set L8.dog4 y 2.39550686
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 ty 2
set L9.dog1 x 97.2449875
set L9.dog1 y 1.98662257
set L9.dog2 ty 6
set L9.dog2 x 100.352585
set L9.dog2 y 4.94018316
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 state 2
set L9.farmer1 ty 4
set L9.farmer1 x 93.9628143
set L9.farmer1 y 3.9008019
set pig tx 0
set pig ty 6
set pig x 90.4700623
set pig y 4.82412195
set timer left 54.640625
check 961 800 c06691c4443d7642
set L8.dog1 tx 4
set L8.dog1 x 79.1221924
set L8.dog2 tx 12
set L8.dog2 x 88.8892899
set L8.dog2 y 6.41682291
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 9
set L8.dog3 x 86.0368423
set L8.dog4 ty 0
set L8.dog4 x 80.6890717
set L8.dog4 y 0.504171133
set L9.dog1 tx 9
set L9.dog1 x 97.9248123
set L9.dog1 y 1.99995303
set L9.dog2 tx 8
set L9.dog2 x 98.7713623
set L9.dog2 y 5.19996977
set L9.farmer1 moving 1
set L9.farmer1 speed 2.55000019
set L9.farmer1 ty 3
set L9.farmer1 x 93.5567245
set L9.farmer1 y 2.81794643
set pig tx 1
set pig ty 8
set pig x 92.1815262
set pig y 6.69597435
set timer left 53.6406021
check 1021 850 a018a5aa7d340612
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 ty 1
set L8.dog1 x 78.948082
set L8.dog1 y 1.19468141
set L8.dog2 ty 6
set L8.dog2 x 88.5634308
set L8.dog2 y 5.50378323
set L8.dog3 moving 1
set L8.dog3 speed 1.91999996
set L8.dog3 tx 10
set L8.dog3 x 87.5343933
set L8.dog4 tx 4
set L8.dog4 x 78.7219925
set L8.dog4 y 0.40000248
set L9.dog1 tx 8
set L9.dog1 ty 0
set L9.dog1 x 96.7773514
set L9.dog1 y 0.738440514
set L9.dog2 smells 1
set L9.dog2 speed 2.0150001
set L9.dog2 tx 6
set L9.dog2 x 96.8206406
set L9.dog2 y 5.19999933
set L9.farmer1 ty 0
set L9.farmer1 x 92.661377
set L9.farmer1 y 0.430327415
set pig tx 4
set pig x 95.1808319
set pig y 6.7018261
set timer left 52.6405792
check 1081 900 d51be09df92d4919
set L8.dog2 ty 4
set L8.dog2 x 87.854599
set L8.dog2 y 3.61225724
set L8.dog3 tx 12
set L8.dog3 x 88.8915405
set L8.dog3 y 6.40161562
set L8.dog4 x 79.0173111
set L8.dog4 y 0.406289101
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 x 95.6505432
set L9.dog1 y 0.400000572
set L9.dog2 smells 0
set L9.dog2 speed 2.53500032
set L9.dog2 tx 4
set L9.dog2 x 94.7867584
set L9.farmer1 moving 0
set L9.farmer1 on 0
set L9.farmer1 speed 0
set L9.farmer1 tx 6
set L9.farmer1 x 94.5990372
set L9.farmer1 y 0.400030613
set pig tx 7
set pig x 98.1807098
set timer left 51.6405563
check 1141 950 669402ad1536b2a0
set L8.dog1 moving 1
set L8.dog1 speed 1.91999996
set L8.dog1 tx 5
set L8.dog1 ty 0
set L8.dog1 x 79.6881485
set L8.dog1 y 0.400000811
set L8.dog2 tx 11
set L8.dog2 x 86.6830673
set L8.dog2 y 3.6003449
set L8.dog3 ty 7
set L8.dog3 x 88.6567688
set L8.dog3 y 5.75153971
set L8.dog4 tx 6
set L8.dog4 x 80.7819595
set L8.dog4 y 0.775628805
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 tx 8
set L9.dog1 ty 1
set L9.dog1 x 96.9230423
set L9.dog1 y 1.13646221
set L9.dog2 speed 1.95000005
set L9.dog2 tx 6
set L9.dog2 x 96.8707047
set pig tx 10
set pig x 101.180588
set timer left 50.6405334
check 1201 1000 463cedb1d909684d
set L8.dog1 tx 6
set L8.dog1 ty 1
set L8.dog1 x 80.9868164
set L8.dog1 y 1.29826593
set L8.dog2 tx 10
set L8.dog2 ty 3
set L8.dog2 x 85.4278564
set L8.dog2 y 2.4736383
set L8.dog3 ty 4
set L8.dog3 x 87.9826813
set L8.dog3 y 3.95377684
set L8.dog4 tx 7
set L8.dog4 ty 2
set L8.dog4 x 81.9708252
set L8.dog4 y 1.99531841
set L9.bomb5 exploded 0
set L9.bomb5 x 102.049995
set L9.bomb5 y 6.79999971
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 3
set L9.dog1 x 97.5437546
set L9.dog1 y 2.78335857
set L9.dog2 smells 1
set L9.dog2 speed 2.76249933
set L9.dog2 tx 9
set L9.dog2 x 98.9871521
set pig cooldown 1
set pig ty 7
set pig x 100.96994
set pig y 6.14003086
set timer left 49.6405106
check 1261 1050 55fb117803b68a13
set L8.dog1 tx 7
set L8.dog1 ty 2
set L8.dog1 x 82.4331894
set L8.dog1 y 1.99986839
set L8.dog2 tx 8
set L8.dog2 ty 2
set L8.dog2 x 83.7225037
set L8.dog2 y 2.00033951
set L8.dog3 tx 10
set L8.dog3 x 86.2873688
set L8.dog3 y 3.600173
set L8.dog4 tx 9
set L8.dog4 x 83.9907074
set L8.dog4 y 1.99999583
set L9.bomb6 exploded 0
set L9.bomb6 x 100.75
set L9.bomb6 y 5.99999952
set L9.dog1 moving 1
set L9.dog1 smells 1
set L9.dog1 speed 2.29999971
set L9.dog1 ty 4
set L9.dog1 x 97.8461914
set L9.dog1 y 3.58985114
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 10
set L9.dog2 x 100.442551
set pig hp 2
set pig ty 6
set pig x 100.713966
set pig y 5.29733801
set timer left 48.6404877
check 1321 1100 10ff811a8b6e2618
drop L9.bomb5
drop L9.bush(12,8)
set L8.dog1 tx 8
set L8.dog1 ty 1
set L8.dog1 x 82.857666
set L8.dog1 y 0.953942537
set L8.dog2 tx 9
set L8.dog2 x 84.1264801
set L8.dog2 y 2.00000381
set L8.dog3 tx 11
set L8.dog3 x 86.55616
set L8.dog3 y 3.60000205
set L8.dog4 tx 8
set L8.dog4 ty 3
set L8.dog4 x 83.5359192
set L8.dog4 y 2.76070356
set L9.bomb7 exploded 0
set L9.bomb7 x 101.449997
set L9.bomb7 y 5.19999981
set L9.dog1 smells 0
set L9.dog1 speed 2.49999952
set L9.dog1 tx 11
set L9.dog1 x 100.418152
set L9.dog1 y 3.59999514
set L9.dog2 moving 1
set L9.dog2 smells 0
set L9.dog2 speed 2.89250016
set L9.dog2 ty 4
set L9.dog2 x 99.9560394
set L9.dog2 y 3.88300562
set L9.key1 on 1
set L9.key1 x 103.049995
set L9.key1 y 6.79999971
set pig tx 12
set pig ty 7
set pig x 102.670937
set pig y 6.19621038
set timer left 47.6404648
check 1381 1150 536da23f24f1e3e3
drop L9.bomb6
drop L9.dog2
set L8.dog1 tx 7
set L8.dog1 ty 0
set L8.dog1 x 81.3115158
set L8.dog1 y 0.400067806
set L8.dog2 tx 10
set L8.dog2 ty 3
set L8.dog2 x 85.5714951
set L8.dog2 y 2.85897493
set L8.dog3 tx 12
set L8.dog3 ty 5
set L8.dog3 x 88.0701218
set L8.dog3 y 4.20435953
set L8.dog4 tx 7
set L8.dog4 ty 4
set L8.dog4 x 82.7162857
set L8.dog4 y 3.59983802
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 12
set L9.dog1 x 101.835617
set L9.dog1 y 3.59999943
set L9.key1 on 0
set pig cooldown 0
set pig key 1
set pig tx 10
set pig ty 8
set pig x 101.180588
set pig y 6.7018261
set timer left 46.6404419
check 1441 1200 d5eaa6154528a5db
drop L9.bomb7
set L8.dog1 tx 5
set L8.dog1 x 79.3915787
set L8.dog1 y 0.400000095
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 11
set L8.dog2 ty 4
set L8.dog2 x 86.8109055
set L8.dog2 y 3.59912753
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 ty 7
set L8.dog3 x 88.7499542
set L8.dog3 y 5.99988174
set L8.dog4 tx 6
set L8.dog4 ty 3
set L8.dog4 x 81.4410095
set L8.dog4 y 2.5089798
set L9.dog1 moving 1
set L9.dog1 smells 1
set L9.dog1 speed 2.37666655
set L9.dog1 ty 6
set L9.dog1 x 102.348999
set L9.dog1 y 4.93114662
set pig ty 7
set pig x 100.733147
set pig y 6.30856943
set timer left 45.640419
check 1501 1250 2f954a11bf8ec05c
set L8.dog1 tx 3
set L8.dog1 x 77.4716415
set L8.dog1 y 0.399999857
set L8.dog2 moving 1
set L8.dog2 speed 2.01999998
set L8.dog2 tx 10
set L8.dog2 ty 3
set L8.dog2 x 85.6650848
set L8.dog2 y 3.07751822
set L8.dog3 moving 1
set L8.dog3 speed 1.91999996
set L8.dog3 ty 6
set L8.dog3 x 88.4668121
set L8.dog3 y 5.24483681
set L8.dog4 ty 0
set L8.dog4 x 80.7316284
set L8.dog4 y 0.617652893
set L9.bomb8 exploded 0
set L9.bomb8 x 100.449997
set L9.bomb8 y 5.19999981
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 10
set L9.dog1 ty 7
set L9.dog1 x 100.741493
set L9.dog1 y 5.97691059
set pig cooldown 1
set pig tx 8
set pig ty 6
set pig x 98.4340591
set pig y 5.29733801
set timer left 44.6403961
check 1561 1300 872fcab95f71985f
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 1
set L8.dog1 x 75.6669006
set L8.dog2 ty 2
set L8.dog2 x 85.2583084
set L8.dog2 y 2.02210736
set L8.dog3 ty 4
set L8.dog3 x 87.6681595
set L8.dog3 y 3.62177229
set L8.dog4 tx 4
set L8.dog4 x 78.8431854
set L8.dog4 y 0.400006294
set L9.dog1 moving 1
set L9.dog1 smells 0
set L9.dog1 speed 2.29999995
set L9.dog1 ty 8
set L9.dog1 x 100.902931
set L9.dog1 y 6.40764713
set pig cooldown 0
set pig tx 7
set pig x 97.6540909
set timer left 43.6403732
check 1621 1350 0a32ec28e43890f3
drop L9.bomb8
drop L9.dog1
set L8.dog1 moving 1
set L8.dog1 speed 1.91999996
set L8.dog1 x 75.8972931
set L8.dog2 ty 0
set L8.dog2 x 84.3395157
set L8.dog2 y 0.422716379
set L8.dog3 x 87.3996887
set L8.dog3 y 3.60014796
set L8.dog4 x 78.8961182
set L8.dog4 y 0.40749383
set pig tx 8
set pig ty 5
set pig x 97.8927689
set pig y 4.17374754
set timer left 42.6403503
check 1681 1400 eca3c8e1700e9dda
set L8.dog1 tx 3
set L8.dog1 x 77.8172302
set L8.dog2 tx 9
set L8.dog2 x 83.3703613
set L8.dog2 y 0.400074244
set L8.dog3 ty 6
set L8.dog3 x 88.3721237
set L8.dog3 y 4.99276495
set L8.dog4 tx 6
set L8.dog4 x 80.7373428
set L8.dog4 y 0.662941217
set L9.dog4 dead 0
set L9.dog4 moving 1
set L9.dog4 on 1
set L9.dog4 smells 0
set L9.dog4 speed 2
set L9.dog4 tx 4
set L9.dog4 ty 1
set L9.dog4 x 92.900177
set L9.dog4 y 1.04670191
set L9.farmer1 moving 1
set L9.farmer1 on 1
set L9.farmer1 speed 1.7249999
set L9.farmer1 state 0
set L9.farmer1 tx 5
set L9.farmer1 x 94.0470352
set L9.farmer1 y 0.40001297
set pig tx 10
set pig ty 4
set pig x 100.239281
set pig y 3.70115376
set timer left 41.6403275
check 1719 1431 ec50d6f054757e67
drop L9.key1
set L8.dog1 tx 4
set L8.dog1 x 79.04599
set L8.dog2 tx 8
set L8.dog2 ty 1
set L8.dog2 x 82.875061
set L8.dog2 y 0.974963427
set L8.dog3 x 88.426178
set L8.dog3 y 5.13653898
set L8.dog4 ty 2
set L8.dog4 x 81.201088
set L8.dog4 y 1.86965454
set L9.dog4 ty 2
set L9.dog4 x 93.3428497
set L9.dog4 y 2.24757695
set L9.dog5 dead 0
set L9.dog5 moving 1
set L9.dog5 on 1
set L9.dog5 smells 0
set L9.dog5 speed 1.95000005
set L9.dog5 tx 4
set L9.dog5 ty 1
set L9.dog5 x 92.9238815
set L9.dog5 y 1.13034582
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 x 93.6675339
set L9.farmer1 y 0.400000811
set flow level 10
set flow stars 2
set flow transition 1
set pig hp 3
set pig key 0
set pig tx -1
set pig ty -1
set pig x 101.849998
set pig y 3.5999999
set timer left 41.0203133
set timer running 0
end 1719

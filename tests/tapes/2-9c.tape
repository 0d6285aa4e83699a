bristle-replay 1
game 0.1.0
content c7389d9190dd4801e19a05f8a5555ec076d6d001c4c61860e6f746b9661b93c3
level 2-9c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 142 ax 0 1 -1
input 142 ax 1 0 -1
input 174 kd 41
input 175 ku 41
input 176 ax 0 -1 -1
input 208 ax 0 0 -1
input 208 ax 1 -1 -1
input 238 ax 0 1 -1
input 238 ax 1 0 -1
input 287 kd 41
input 288 ku 41
input 289 ax 0 -1 -1
input 301 ax 0 0 -1
input 301 ax 1 -1 -1
input 318 ax 1 0 -1
input 329 ax 1 -1 -1
input 346 ax 0 -1 -1
input 346 ax 1 0 -1
input 385 ax 0 0 -1
input 385 ax 1 1 -1
input 449 ax 0 1 -1
input 449 ax 1 0 -1
input 538 kd 41
input 539 ku 41
input 540 ax 0 -1 -1
input 551 ax 0 0 -1
input 551 ax 1 -1 -1
input 581 ax 0 1 -1
input 581 ax 1 0 -1
input 594 ax 0 0 -1
input 600 kd 41
input 601 ku 41
input 602 ax 0 -1 -1
input 616 ax 0 0 -1
input 616 ax 1 -1 -1
input 632 ax 1 0 -1
input 725 ax 1 1 -1
input 772 ax 0 1 -1
input 772 ax 1 0 -1
input 840 kd 41
input 841 ku 41
input 842 ax 0 -1 -1
input 913 ax 0 0 -1
input 913 ax 1 -1 -1
input 943 ax 0 1 -1
input 943 ax 1 0 -1
input 965 ax 0 -1 -1
input 966 ax 0 0 -1
input 995 ax 0 1 -1
input 1008 ax 0 0 -1
input 1008 ax 1 1 -1
input 1038 ax 0 1 -1
input 1038 ax 1 0 -1
input 1114 kd 41
input 1115 ku 41
input 1116 ax 0 -1 -1
input 1168 ax 0 0 -1
input 1269 ax 0 1 -1
input 1357 kd 41
input 1358 ku 41
input 1359 ax 0 -1 -1
input 1408 ax 0 0 -1
input 1482 ax 0 1 -1
input 1571 kd 41
input 1572 ku 41
input 1573 ax 0 -1 -1
input 1645 ax 0 0 -1
input 1645 ax 1 -1 -1
input 1649 ax 1 1 -1
input 1651 ax 1 0 -1
input 1654 kd 41
input 1655 ku 41
input 1656 ax 0 -1 -1
input 1722 ax 0 1 -1
input 1723 ax 0 0 -1
input 1779 ax 0 1 -1
input 1918 ax 0 0 -1
input 1918 ax 1 -1 -1
input 1927 kd 41
input 1928 ku 41
input 1929 ax 1 1 -1
input 1938 ax 0 -1 -1
input 1938 ax 1 0 -1
input 1972 ax 0 0 -1
input 1972 ax 1 -1 -1
input 2014 kd 41
input 2015 ku 41
input 2016 ax 1 1 -1
input 2026 ax 0 -1 -1
input 2026 ax 1 0 -1
input 2046 ax 0 0 -1
input 2052 ax 0 -1 -1
input 2071 ax 0 0 -1
input 2071 ax 1 1 -1
input 2076 kd 41
input 2076 ax 1 0 -1
input 2077 ku 41
input 2078 ax 0 -1 -1
input 2140 ax 0 0 -1
input 2201 ax 0 1 -1
input 2294 ax 0 0 -1
input 2294 ax 1 -1 -1
input 2327 ax 0 1 -1
input 2327 ax 1 0 -1
input 2392 kd 41
input 2392 ax 0 0 -1
input 2393 ku 41
input 2394 ax 0 -1 -1
input 2413 ax 0 0 -1
input 2413 ax 1 -1 -1
input 2430 ax 1 0 -1
input 2517 ax 1 1 -1
input 2528 ax 0 1 -1
input 2528 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523253f98bad009d8293ae62577d1a5712236240e6c8f8a2acdc7a20e6e861d3fd79761c98aef
steps 51 20f2332c70e7d691624b585ef20c173549113e85b3ae7169fffe701d6cc6fbd648eb38fdd12a29a072066d33375b663072f0c0ce495a5588b60130e204632ab546e6ac7cae52adae1ab041b4dd03ac17cfc70eb7a8fd0968d45138f2dfafec55b4fb83d5
steps 101 88f5a684ce64139f135290e1d677999773622687363b344f962825252d63a0a4318e2a496e7a3ff46b573c70b704b672fd784bd8127f451aa4c81881edd7d75121f326e536617c2c98297ecdfadeaf575d8f4d8b88471d25c22bb588b539fd82456a72b3
steps 151 ff65c5d01fdd05d5ffbc114d24809a5de6491906d164d44bb0eb25e2495c33d5b73bebe8de7ac27d2634db7de91d0f8d8eb1b2f27c441559937dc9d0947cce9f04af2bacaaf526572cc4282568155050e214ee28c3316558433974dc2160e8297e32f9f6
steps 201 02728d735ff99ad65d1d70faba16d57db2f03be8881299ac8d7677fbea7cfaa20a64bb4973afc309809d7fd1c3f4a3b23e916956479e6225e281ffccc2d9a83fc4ffe07d145bd3305e3a07b70e1544324b91e8524680e12da5a1e9b0cafee9390d37669c
steps 251 77cd1b2be5d7d3e01e2b1365d0451229a51e9bda377a5451ccb4fac99fe5ed75a2254abfe777b8f07141396116c8d201e4d8de4d34afe56b7e0681c7ea0eb19656fd2b6e4817229b82e3cd08e80a4cc787ce77e84aa48df4cc2f6d37133ce7e989847cc3
steps 301 fac15cdd8f30151578b134c975b338b76e7819ac93a5bd66e9c6ae3da20855ca67b92c5634e49bda88fe3916c1129277d4e1020097ca23b1a05658b30260427a253d915fdd237a2815cef40f9240209105dcd882f04dd51c7ce9d421384136db048b9ece
steps 351 115404e14e08219a8da7bcf5b456c2350628609a6be50fe75402cc18eb7d12bd5dd32bd3261622fa18bfb85a99819d99c4434e64e00afc37d483cb36bf23e979d9fd39646e9aa09d5853f265a33c9329d092e6e300243a3b1f1810fad0fb18c2ac9ae50f
steps 401 b7c0986a363356291661dec16b794935e70e041ef256ce8db20c3fc7443ce7555201a20637c234804a23864772d91ec89a6434d768ae2f192a6ac2e0c611515ea206884a77578e1002fadf363c795dc4416fb9c1994ea3fa85764e77b998dc2b060b4d3e
steps 451 3633a0f854f594afca8e22ec13d637251af43cd7e4706a748a5e2abb914270a276259e9a4e6dff6437fd93fb14f8993faafc1e60f464fe12e6d51103976921c95bd6375f2fb1a2e791bd934da37fe23c505ea660aaeaeb9f0aff05ce77c83e33c2acdb52
steps 501 24e7010ff927069451efa8efea13cce288f6bcbc51f11642a7ad12bfc627c9151cdd1c4068a96ac1ecd5affc4a221b23b72de14cd7bab86ebac9cbfb0e997b79b4a45872001a4513c9a6fbd886d392dfc68e862d9c5bc0cc238bac4e492318fecc327fbc
steps 551 0aff7a3c53e7f76efe4f86470f910c2fe27f6b672facec59addd3e6557a679d770a37e525b8954e0f1344a10ef6e484d35b3f00fa23d20a5e81f9bd5945e317d20fbe1dc04006022efc34751a85359307e11a765b80a5cc4afe1215c60b656e483bd3f64
steps 601 93c73fd5ef165b2adcbc4e4da682e236ad5bff7de29886e6ed32c5cf3868bd3491ab81a536f39244203be52c8abc01ddcd270e3d874c95d5d76b969c2bf4b0d1c1c0a1583e2bda60d7acc6e63a301ccc1be287c4c8073e359da3fa4f048e6106ad399094
steps 651 13c7b7e6e0f16a9c2a1651d67874e24e6317ae327fed57080f4604c54142dee862152dc1665ef5ee5766771eb09c12ff49659d5a58d47b8d14961c7cef2a541b74f3cc5ad44d255d780ceade0dd20005c68223875a7d1827e5c4313e0c675c7c42133d53
steps 701 e35c662ee38a9d581ac2921d2af1d1e007990d27dc17057e4a1eae3129e86dcd707ef92aafa31e3324e7af38da3e6530002e1d565b029d9ba76f118df31bae96ff1404efcc386e0c5c762ecd81f7c411c4a8f99115807929058b9522452ab191d3208c10
steps 751 eb41e1b01e1fea4006900f8eb08decb300673184e07a9b9a3308a8b45efaa16006d292b9486a303e3142996b300a1e43e8b3fddacd9323ec47b23283cee94e4b57a724f0df5edfc8bed1d914dbb2c5c79c596783e5a20e52eed2f0c58b81f66c2987335c
steps 801 3ff9af192159469346e1cc2c04787568299031e3d386935088cb050907e3649d48b95e939620660e00fc906a5596d9bfd8506689eb1bef2c9bc27f9432d4022b193053e46587aebf72089d2f7588ff6fa06db103c99b8fd6f748dd715efacfaca63eb0e6
steps 851 c9705945eb39820a0cbceee6b95ef391a1989484d2b21ad445735000359cee1f109cfb05824646d5de17faac1566539b84e6dbfb742a8ae8c704b75210b70daaadad1ebfab594504e020d691eee2de2af634cb4ba02426f772942e0eebf88f2519613a5f
steps 901 a4c4452c38bcb6d7ec73f8cb4a1eb44cffc30a2f48f15f90d7a213726ddf5b86e16e4bee829be0bd5c9b70992e8a47cc4d2b48d22a9e67a97b87a14bd2517d4c9ede5b3594239fd87e8d470f6f026404ea7db1817757c0e9537d10f9224e50524c823188
steps 951 f4c7281289685e707abd3af23d49ff88eafd0cdcaf0198d056096d65c6d9ab03ac7390e447dc469a30daff2d77e58359ee646c6aefa1271598585a9644f204d296f09c33ea59ab09b38fed64d62a3d1574ff25bfa37c3127c521a4ea4763d521494778da
steps 1001 2c2febfa9100ebdd1bf91b1d1c03a28be35a3edae9f8a02463111d3762ff137159bc23e3866111e800d352243ea197ca1999c574b61316c810773edc9162cf55fcfc3f8ef2ee776dbfb283d4918f930b3e575c7bb684d94e4a8f905cc2d6fbbab3f0afbb
steps 1051 fc3f9a85baf61ee4d6dabacb837664a72f6734836f6450d91230f274da680fa02110142300fb40e7326b7fa21db17c04a29ec89962f186a9aa52b17bee6fa5a2d14719dda0fdbec2b17d27e79d9bc2306e8fe99a62c2ec46e271bf81bf680abbdeefe8fc
steps 1101 6b42c59297432131fe8d98ec2f9650372ef1b1663cb52228117fbae155cfc6e89b80f00baae4a56134248b38072646bbb1adf7d774e1f95a15b26337e99d89467ddeb33c8415b8441485c34c940f870bb4d71184cee034bfa418d6da2ba418fba244517f
steps 1151 ef86f0ba9e73c484ac281801f1b1c9cae37571bfffaa2aea3bf31261bdcbe946b63c38d18f6ce439e1bf6cdd60a1d5be24aaa8585e4295999c24d993aba34e27013b883840964aefa74d13c14b39c7321b9b3dee61742b1938d5caea2896b5394d36eb48
steps 1201 a5b35709ca4b7b9bc62e06042b67ad1c6fa406105d8632cd3f1ff59795f2b1de349bf45a36b6dfca821aa3e237a4bebcd36e28c328d02f71f831a25b47221601ad7cb7bfb5d3c7fc8dbf769e0cffe747a51cb5220f1dcbba3bef3ada8e119409eb2cb9ea
steps 1251 1eb2efef8c48dbcaeecb779250970124fdd5e69f32f7432bc60b3a5ebb108f6a7d6d52381fc6a033e4ecd87f443dcffb0a1fa908269deeec45d3ac31f1425dc3e56d112612903792e01eb2f0d189ebde0c90d7f5131d87b40d725fa6b7ba18d7544adaf9
steps 1301 ead014096e8e39d64631293396faf74aca04bc4463e75ffbe378aa5d59203be89b2046a02cbf4879629f1ae5e4a7e469baf3bf51ae172e66fb095111232ee338b5cd6ab1a8bb4420c18cdb7f72fa8e78ceffa70d6868c31084bb5bc41462c7646fad7426
steps 1351 9a7869fbe38c2e562b0761afd7fb145132b29a19a8981419307d9c0af78f431aa9acbebe28759bf81f6097a4a403a42ebe7234b6089c160c649293113378d97e9f8afc4ff3718ac2bdc573b12928546758d459b9fe9e85ede845931dbb487b886003ed3f
steps 1401 1cff5d92e586220b63425498ef3197ca100a67cc8206c03611dce06d2c591317b8056afa6d7f560adb2eafca3cbdfd163b68b6561236fd46d86842f431bab5480e1c18e2f9068c628327de80b8ffe470149586727c8ab9a3def7b4d5331302ff3e5a4890
steps 1451 f72d9a7db98109277947546be45cbd59e8b4b26b1de3e83fc0d2c7720a0c4427dde8cf07f86882565d07b485e0486fe4565e03ce8e13256d79c06b0095235c7fb5f48f0e1d110edd3ee9baa3eba6b57be29f89948c87ed3bdd803801fb7867b411873d77
steps 1501 d33d602d0d5833d86f247cbf63049bb1d4ba7400a12e8d8c2606bbe8f3ffb62fc656bed5dd65b7810e028c1302e7aa9363e1e359073bfd25c9a44da656471715a2cf26714a7b9cfc8cd7e41cb8eee1bceb7ca6162479e57e40b72fb21f95522e12ce25be
steps 1551 cf5e07ee66adda876892fec786d6cf528525913e7dc8e712d6e290a697c58dfab41dc5542adc0d29c9f801732df31d9ba005de3bf2ce6515b9452dc3501934df7a10f8bcf84c7847a8b9031b10e23b0b63b1bf6aeea573cb6498398618538cee490f73a8
steps 1601 2734f89266db051946fefa0d6dc036074afc7df285da2e4157f1920759a8ccc12b10d8f8f64b22abd1495c87fd4aeb6a2aead4e21ef08527d0d5d728c1b7090a68de8655ae7ba0b7ef096ca8cacc61bfbb503546cd311580cabbbb0fff0af6f1c3b3c27f
steps 1651 e7c192ca482ee03653a8370da2f2e9c825dd157b7ab8cce6a8586a8bf13d41c21a38f701d97b95eaf9f97b56c39224ea85c2587b5399dc0f6d178b54165f69e14a3d220a18181a7a74a27b1c69ef23e8b509c6a4b824f8fab2cad94d331ebd50fbcb46bf
steps 1701 43a71d067372b4ed24a5fe90ebb673016c2e821f0ec1da2b0e042d8c8d06e4f530f3a093c6c5e0e533b82634b4a2f192582a3005f0e3f4acaf69d845fdfe5cf4499703eae4516429a85df6e7abefb306478e09507e5cbe1c1c038fdd4f4575fa83e1b34c
steps 1751 d6afaf423baa7be13161272afb55ac8e8336a8991751aba11336b145929e9067377e5915be8598210b48cf22c8b43a64802fea6621de85547d350c6ab64c6627963d3812948d2a7f5dcd56aa657b0f8178b876ca82b5d184cc84354beca079e75602154f
steps 1801 a1b8516e5c9ab7880256c08dfcb578880d4419edea102615231e030beb783b70342a2446fe4a7cf60b12f92f27bad467b36ca045042357e425eb05bc08e096b1f40defc0703c89d1e9e374c3b1dec60ecad2fb86a6612d192ea6061f5a80afb904a1f3a1
steps 1851 4bcc00c8add0f8ae5dba1271104f4dca85ad76dc9fb60e552256a274dafc591b955d7cf6932ec24c82883709bc6cb90660cf2ab07903dc54e79ba95ff03b17d09a6c21cac27be6b35b0434b6d8839ccfedf1c2d80c022ff24e80976956551f9ff2e8ccb5
steps 1901 08f7266da455099a753bfed6f784701f2ab8ef9e1a6af8cdaf9f092cd6f8be5409f0e1e7c6f7d80f9c82c86616841e56a7ff8c69769bfda1ecb7d2921451abd61a90beae3f7d59c39b420fbbe53b4c1ae9a8ce6230b4d06cdb01a44ffde5008d8f16cd81
steps 1951 db4c1b52c0ea531a1270753fb105876a8e9e1cc02ffb212c71af048894e6fdb332a09d201a04612b60c4ecf5beab677ea5f3afba733ed3142feb3614467e3ee708b1c12fb41620ab4d27a433072e4e5e28fba41eab271d7f03621dacd589edcb4479918d
steps 2001 994ca12bc028ad599e5742b60dfeb337871fe5a6e3b80e6489cd4f296c78d8da85b51c71041ce5262885c177b5565b2501d1d4646029b45bbcc74023805851126a00ad8b3b62049e3ee92546db18ffcdf5578811fea23d2fe2e92185638b6dcb166ca378
steps 2051 9f18e9fe3d788e3793b9689d1082b5de5e14e70d934dcb39feae10792ebd987c5a15962fe7698fd5c2611560a9d0fb247aac69cdebba0fb2c2acd78cc60cc1e548b472422ec810b7c0f2b97d4954ef2e4d5bc17230f1c2eb7c5061e30886438fa627d90b
steps 2101 863ee083fafa116a498e6dfdc930fce57ce2a9c3650253f78a40e9ee43beecde3dd95a60c0bf4b03db8e47cf2f083e4e5972b5c8ee59062c8a3a78a7fc0f144fab538ee55236199ce86a455e6c051d57ca6c3867
check 61 50 fae91b8b1d328aef
set L10.bush(10,0) exploded 0
set L10.bush(10,10) exploded 0
set L10.bush(10,2) exploded 0
set L10.bush(10,4) exploded 0
set L10.bush(10,6) exploded 0
set L10.bush(11,8) exploded 0
set L10.bush(12,3) exploded 0
set L10.bush(12,7) exploded 0
set L10.bush(13,2) exploded 0
set L10.bush(13,3) exploded 0
set L10.bush(13,7) exploded 0
set L10.bush(14,0) exploded 0
set L10.bush(14,5) exploded 0
set L10.bush(14,8) exploded 0
set L10.bush(15,10) exploded 0
set L10.bush(15,3) exploded 0
set L10.bush(15,6) exploded 0
set L10.bush(15,9) exploded 0
set L10.bush(16,2) exploded 0
set L10.bush(16,7) exploded 0
set L10.bush(2,0) exploded 0
set L10.bush(2,10) exploded 0
set L10.bush(2,2) exploded 0
set L10.bush(2,4) exploded 0
set L10.bush(2,6) exploded 0
set L10.bush(2,8) exploded 0
set L10.bush(4,0) exploded 0
set L10.bush(4,10) exploded 0
set L10.bush(4,4) exploded 0
set L10.bush(4,6) exploded 0
set L10.bush(4,8) exploded 0
set L10.bush(5,9) exploded 0
set L10.bush(6,0) exploded 0
set L10.bush(6,10) exploded 0
set L10.bush(6,2) exploded 0
set L10.bush(6,4) exploded 0
set L10.bush(6,6) exploded 0
set L10.bush(6,8) exploded 0
set L10.bush(7,1) exploded 0
set L10.bush(7,3) exploded 0
set L10.bush(7,9) exploded 0
set L10.bush(8,0) exploded 0
set L10.bush(8,10) exploded 0
set L10.bush(8,2) exploded 0
set L10.bush(8,4) exploded 0
set L10.bush(8,6) exploded 0
set L10.bush(8,8) exploded 0
set L10.bush(9,1) exploded 0
set L10.bush(9,3) exploded 0
set L10.dog1 dead 0
set L10.dog1 moving 0
set L10.dog1 on 0
set L10.dog1 smells 0
set L10.dog1 speed 2.0999999
set L10.dog1 tx 8
set L10.dog1 ty 5
set L10.dog1 x 138.149994
set L10.dog1 y 4.4000001
set L10.dog2 dead 0
set L10.dog2 moving 0
set L10.dog2 on 0
set L10.dog2 smells 0
set L10.dog2 speed 2.1500001
set L10.dog2 tx 12
set L10.dog2 ty 8
set L10.dog2 x 143.050003
set L10.dog2 y 6.80000019
set L10.dog3 dead 0
set L10.dog3 moving 0
set L10.dog3 on 0
set L10.dog3 smells 0
set L10.dog3 speed 2.0999999
set L10.dog3 tx 12
set L10.dog3 ty 0
set L10.dog3 x 140.649994
set L10.dog3 y 0.400000095
set L10.dog4 dead 0
set L10.dog4 moving 0
set L10.dog4 on 0
set L10.dog4 smells 0
set L10.dog4 speed 2.0999999
set L10.dog4 tx 12
set L10.dog4 ty 2
set L10.dog4 x 141.25
set L10.dog4 y 2
set L10.dog5 dead 0
set L10.dog5 moving 0
set L10.dog5 on 0
set L10.dog5 smells 0
set L10.dog5 speed 2.0999999
set L10.dog5 tx 12
set L10.dog5 ty 10
set L10.dog5 x 143.650009
set L10.dog5 y 8.40000057
set L10.farmer1 moving 0
set L10.farmer1 on 0
set L10.farmer1 speed 1.64999998
set L10.farmer1 state -1
set L10.farmer1 tx 14
set L10.farmer1 ty 10
set L10.farmer1 x 145.650009
set L10.farmer1 y 8.40000057
set L10.farmer2 moving 0
set L10.farmer2 on 0
set L10.farmer2 speed 1.64999998
set L10.farmer2 state -1
set L10.farmer2 tx 14
set L10.farmer2 ty 4
set L10.farmer2 x 143.850006
set L10.farmer2 y 3.60000014
set L8.bush(10,0) exploded 0
set L8.bush(10,10) exploded 0
set L8.bush(10,2) exploded 0
set L8.bush(10,4) exploded 0
set L8.bush(10,6) exploded 0
set L8.bush(10,8) exploded 0
set L8.bush(11,5) exploded 0
set L8.bush(12,0) exploded 0
set L8.bush(12,3) exploded 0
set L8.bush(12,7) exploded 0
set L8.bush(13,10) exploded 0
set L8.bush(13,2) exploded 0
set L8.bush(13,5) exploded 0
set L8.bush(13,6) exploded 0
set L8.bush(13,7) exploded 0
set L8.bush(14,1) exploded 0
set L8.bush(14,9) exploded 0
set L8.bush(2,3) exploded 0
set L8.bush(2,9) exploded 0
set L8.bush(3,8) exploded 0
set L8.bush(4,0) exploded 0
set L8.bush(4,10) exploded 0
set L8.bush(4,2) exploded 0
set L8.bush(4,4) exploded 0
set L8.bush(4,6) exploded 0
set L8.bush(5,3) exploded 0
set L8.bush(5,7) exploded 0
set L8.bush(6,0) exploded 0
set L8.bush(6,10) exploded 0
set L8.bush(6,2) exploded 0
set L8.bush(6,4) exploded 0
set L8.bush(6,6) exploded 0
set L8.bush(6,8) exploded 0
set L8.bush(7,9) exploded 0
set L8.bush(8,5) exploded 0
set L8.bush(8,9) exploded 0
set L8.bush(9,1) exploded 0
set L8.bush(9,3) exploded 0
set L8.dog1 dead 0
set L8.dog1 moving 0
set L8.dog1 on 1
set L8.dog1 smells 0
set L8.dog1 speed 0
set L8.dog1 tx 6
set L8.dog1 ty 5
set L8.dog1 x 102.150002
set L8.dog1 y 4.4000001
set L8.dog2 dead 0
set L8.dog2 moving 1
set L8.dog2 on 1
set L8.dog2 smells 0
set L8.dog2 speed 2.05999994
set L8.dog2 tx 9
set L8.dog2 ty 10
set L8.dog2 x 106.309181
set L8.dog2 y 8.40000057
set L8.dog3 dead 0
set L8.dog3 moving 1
set L8.dog3 on 1
set L8.dog3 smells 0
set L8.dog3 speed 2.1099999
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.574829
set L8.dog3 y 2
set L8.dog4 dead 0
set L8.dog4 moving 0
set L8.dog4 on 1
set L8.dog4 smells 0
set L8.dog4 speed 0
set L8.dog4 tx 14
set L8.dog4 ty 10
set L8.dog4 x 111.650002
set L8.dog4 y 8.40000057
set L8.dog5 dead 0
set L8.dog5 moving 0
set L8.dog5 on 1
set L8.dog5 smells 0
set L8.dog5 speed 0
set L8.dog5 tx 8
set L8.dog5 ty 6
set L8.dog5 x 104.450005
set L8.dog5 y 5.20000029
set L8.farmer1 moving 0
set L8.farmer1 on 1
set L8.farmer1 speed 0
set L8.farmer1 state 0
set L8.farmer1 tx 8
set L8.farmer1 ty 2
set L8.farmer1 x 103.25
set L8.farmer1 y 2
set L9.bush(10,0) exploded 0
set L9.bush(10,10) exploded 0
set L9.bush(10,2) exploded 0
set L9.bush(10,4) exploded 0
set L9.bush(10,6) exploded 0
set L9.bush(10,8) exploded 0
set L9.bush(11,3) exploded 0
set L9.bush(11,9) exploded 0
set L9.bush(12,0) exploded 0
set L9.bush(12,10) exploded 0
set L9.bush(12,2) exploded 0
set L9.bush(12,4) exploded 0
set L9.bush(12,6) exploded 0
set L9.bush(12,8) exploded 0
set L9.bush(13,1) exploded 0
set L9.bush(13,3) exploded 0
set L9.bush(14,0) exploded 0
set L9.bush(14,10) exploded 0
set L9.bush(14,3) exploded 0
set L9.bush(14,7) exploded 0
set L9.bush(15,4) exploded 0
set L9.bush(15,5) exploded 0
set L9.bush(15,8) exploded 0
set L9.bush(16,1) exploded 0
set L9.bush(16,5) exploded 0
set L9.bush(16,9) exploded 0
set L9.bush(2,1) exploded 0
set L9.bush(2,5) exploded 0
set L9.bush(2,9) exploded 0
set L9.bush(3,3) exploded 0
set L9.bush(3,5) exploded 0
set L9.bush(4,0) exploded 0
set L9.bush(4,10) exploded 0
set L9.bush(4,2) exploded 0
set L9.bush(4,4) exploded 0
set L9.bush(4,6) exploded 0
set L9.bush(4,8) exploded 0
set L9.bush(5,3) exploded 0
set L9.bush(5,7) exploded 0
set L9.bush(6,0) exploded 0
set L9.bush(6,10) exploded 0
set L9.bush(6,2) exploded 0
set L9.bush(6,4) exploded 0
set L9.bush(6,6) exploded 0
set L9.bush(6,8) exploded 0
set L9.bush(8,1) exploded 0
set L9.bush(8,5) exploded 0
set L9.dog1 dead 0
set L9.dog1 moving 1
set L9.dog1 on 1
set L9.dog1 smells 0
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.483711
set L9.dog1 y 2.62322116
set L9.dog2 dead 0
set L9.dog2 moving 1
set L9.dog2 on 1
set L9.dog2 smells 0
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.384354
set L9.dog2 y 6.80000019
set L9.dog3 dead 0
set L9.dog3 moving 1
set L9.dog3 on 1
set L9.dog3 smells 0
set L9.dog3 speed 2.13000011
set L9.dog3 tx 15
set L9.dog3 ty 0
set L9.dog3 x 125.968361
set L9.dog3 y 0.400000095
set L9.dog4 dead 0
set L9.dog4 moving 0
set L9.dog4 on 1
set L9.dog4 smells 0
set L9.dog4 speed 0
set L9.dog4 tx 8
set L9.dog4 ty 4
set L9.dog4 x 119.849998
set L9.dog4 y 3.60000014
set L9.dog5 dead 0
set L9.dog5 moving 0
set L9.dog5 on 1
set L9.dog5 smells 0
set L9.dog5 speed 0
set L9.dog5 tx 14
set L9.dog5 ty 4
set L9.dog5 x 125.849998
set L9.dog5 y 3.60000014
set L9.farmer1 moving 0
set L9.farmer1 on 1
set L9.farmer1 speed 0
set L9.farmer1 state 0
set L9.farmer1 tx 8
set L9.farmer1 ty 0
set L9.farmer1 x 118.650002
set L9.farmer1 y 0.400000095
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
set pig x 112.187035
set pig y 4.49887419
set timer left 57.6399918
set timer running 1
check 121 100 0df58983b5f183d5
set L8.dog2 x 106.35038
set L8.dog3 tx 12
set L8.dog3 x 107.081207
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 118.850403
set L9.dog1 y 3.59999895
set L9.dog2 tx 14
set L9.dog2 x 126.717178
set pig ty 9
set pig x 113.240273
set pig y 7.30785036
set timer left 56.6399689
check 181 150 c9c64add4bf572b3
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 ty 1
set L8.dog3 x 106.961868
set L8.dog3 y 1.23684597
set L9.bomb1 exploded 0
set L9.bomb1 x 115.650002
set L9.bomb1 y 8.40000057
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 x 119.761536
set L9.dog1 y 3.36618447
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 16
set L9.dog3 x 126.479591
set pig cooldown 1
set pig tx 1
set pig ty 10
set pig x 115.089531
set pig y 8.29692173
set timer left 55.639946
check 241 200 189ae5506f20f9f6
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 105.650002
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.316719
set L8.dog3 y 1.99912667
set L9.dog1 x 119.835258
set L9.dog1 y 3.56069565
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 126.138771
set pig cooldown 0
set pig tx 0
set pig ty 8
set pig x 113.423004
set pig y 6.89411354
set timer left 54.6399231
check 301 250 6ecae2b6d8b7669c
drop L9.bomb1
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 9
set L8.dog2 x 106.638771
set L8.dog3 x 106.569908
set L8.dog3 y 1.99977589
set L9.bomb2 exploded 0
set L9.bomb2 x 116.050003
set L9.bomb2 y 6.80000019
set L9.bush(2,9) exploded 1
set L9.bush(4,10) exploded 1
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 x 118.851395
set L9.dog1 y 3.5999999
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 14
set L9.dog2 x 126.841988
set L9.dog3 tx 16
set L9.dog3 x 126.351784
set pig cooldown 1
set pig tx 2
set pig x 115.222931
set timer left 53.6399002
check 361 300 86d2536a1ce67cc3
drop L9.bush(2,9)
drop L9.bush(4,10)
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 105.155617
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.953003
set L8.dog3 y 1.20815563
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.68924
set L9.dog1 y 3.17150998
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig cooldown 0
set pig tx 1
set pig ty 6
set pig x 113.856422
set pig y 5.30745554
set timer left 52.6398773
check 421 350 2e9694fc10b69ece
drop L9.bomb2
set L8.dog2 tx 7
set L8.dog2 x 104.743629
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 ty 2
set L8.dog3 x 107.080605
set L8.dog3 y 1.99866867
set L9.bush(4,8) exploded 1
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 118.419044
set L9.dog1 y 2.00049734
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig tx 0
set pig ty 8
set pig x 113.288681
set pig y 6.98883724
set timer left 51.6398544
check 481 400 d96653206614e50f
drop L9.bush(4,8)
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 9
set L8.dog2 x 106.638771
set L8.dog3 tx 11
set L8.dog3 x 106.574226
set L8.dog3 y 1.99996805
set L9.dog1 tx 8
set L9.dog1 x 118.751869
set L9.dog1 y 2.00000525
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.210686
set L9.dog2 y 7.22846556
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig tx 2
set pig ty 10
set pig x 115.389885
set pig y 8.29752827
set timer left 50.6398315
check 541 450 f3d465b752e54d3e
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 105.855995
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.953568
set L8.dog3 y 1.20953536
set L9.bomb3 exploded 0
set L9.bomb3 x 118.650002
set L9.bomb3 y 8.40000057
set L9.dog1 ty 4
set L9.dog1 x 119.814224
set L9.dog1 y 3.50510859
set L9.dog2 ty 8
set L9.dog2 x 126.925194
set L9.dog2 y 6.8000021
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig cooldown 1
set pig tx 5
set pig x 118.269768
set pig y 8.29754162
set timer left 49.6398087
check 601 500 812164452fdfdb52
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.448151
set L8.dog3 y 1.99995708
set L9.bomb4 exploded 0
set L9.bomb4 x 118.050003
set L9.bomb4 y 6.80000019
set L9.dog1 ty 3
set L9.dog1 x 119.536865
set L9.dog1 y 2.76497841
set L9.dog2 tx 13
set L9.dog2 x 126.134735
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig ty 8
set pig x 117.923141
set pig y 6.89305115
set timer left 48.6397858
check 661 550 94ecf89a24127fbc
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 9
set L8.dog2 x 106.473976
set L8.dog3 tx 12
set L8.dog3 x 107.2351
set L8.dog3 y 1.96048546
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 118.26123
set L9.dog1 y 2.00027752
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig cooldown 0
set pig tx 4
set pig ty 7
set pig x 116.968262
set pig y 6.10653782
set timer left 47.6397629
check 721 600 fae5724b8b8d3f64
drop L9.bomb3
drop L9.bush(6,10)
set L8.dog2 tx 8
set L8.dog2 x 105.855995
set L8.dog3 ty 1
set L8.dog3 x 106.983269
set L8.dog3 y 1.28873014
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.409393
set L9.dog1 y 2.46109867
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.217941
set L9.dog2 y 6.8000021
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set timer left 46.63974
check 781 650 2eaa930e646a9094
drop L9.bomb4
drop L9.bush(5,7)
drop L9.bush(6,8)
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.279427
set L8.dog3 y 1.99999881
set L9.dog1 ty 4
set L9.dog1 x 119.800766
set L9.dog1 y 3.46926188
set L9.dog2 y 6.80000067
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig tx 5
set pig ty 10
set pig x 118.269768
set pig y 8.29754162
set timer left 45.6397171
check 841 700 5f4c49ca00ca3d53
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 9
set L8.dog2 x 106.35038
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 12
set L8.dog3 x 107.207787
set L8.dog3 y 1.99999952
set L9.bomb5 exploded 0
set L9.bomb5 x 121.650002
set L9.bomb5 y 8.40000057
set L9.dog1 tx 7
set L9.dog1 x 118.929657
set L9.dog1 y 3.59949017
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig cooldown 1
set pig tx 8
set pig x 121.257675
set pig y 8.33490276
set timer left 44.6396942
check 901 750 ca82df1b349d8c10
set L8.dog2 tx 8
set L8.dog2 x 105.938393
set L8.dog3 ty 1
set L8.dog3 x 107.072182
set L8.dog3 y 1.52584434
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.440323
set L9.dog1 y 2.50773239
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.301147
set L9.dog2 y 6.8000021
set L9.dog3 moving 1
set L9.dog3 speed 2.13000011
set L9.dog3 tx 16
set L9.dog3 x 126.309181
set pig cooldown 0
set pig tx 5
set pig x 118.376846
set pig y 8.34270954
set timer left 43.6396713
check 961 800 189c83aac8e2335c
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.279442
set L8.dog3 y 1.99999928
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 118.252029
set L9.dog1 y 2.00000262
set L9.dog2 tx 14
set L9.dog2 x 126.633972
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 126.096169
set pig ty 8
set pig x 118.150215
set pig y 6.93821859
set timer left 42.6396484
check 1021 850 41744f9b0a5fb0e6
drop L9.bomb5
drop L9.bush(10,10)
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 106.061989
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.961868
set L8.dog3 y 1.23684525
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.469963
set L9.dog1 y 2.61227179
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 16
set L9.dog3 x 126.309181
set pig tx 6
set pig ty 9
set pig x 119.153175
set pig y 7.51716805
set timer left 41.6396255
check 1081 900 5f038de05f283a5f
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 ty 2
set L8.dog3 x 107.034088
set L8.dog3 y 1.98973322
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 118.886795
set L9.dog1 y 3.5993607
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 125.755348
set pig tx 8
set pig ty 10
set pig x 121.59761
set pig y 8.34841633
set timer left 40.6396027
check 1141 950 7c9cffc517aa3188
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 x 106.274521
set L8.dog3 y 1.99967861
set L9.bomb6 exploded 0
set L9.bomb6 x 123.650002
set L9.bomb6 y 8.40000057
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 x 119.718857
set L9.dog1 y 3.59991384
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 x 126.509163
set L9.dog3 tx 16
set L9.dog3 x 126.223976
set pig cooldown 1
set pig x 122.077591
set timer left 39.6395798
check 1201 1000 69206ae6b81078da
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 106.061989
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.953003
set L8.dog3 y 1.20815563
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 2
set L9.dog1 x 119.250343
set L9.dog1 y 2.00091958
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 15
set L9.dog3 x 125.712746
set pig cooldown 0
set pig tx 7
set pig x 120.757645
set pig y 8.34902668
set timer left 38.6395569
check 1261 1050 f2f900fca817afbb
drop L9.bomb6
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 ty 2
set L8.dog3 x 107.165001
set L8.dog3 y 1.99853325
set L9.bush(10,8) exploded 1
set L9.bush(12,10) exploded 1
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 ty 3
set L9.dog1 x 119.571701
set L9.dog1 y 2.85784817
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.384354
set L9.dog2 y 6.8000021
set L9.dog3 tx 16
set L9.dog3 x 126.479591
set timer left 37.639534
check 1321 1100 5916de94aacbe8fc
drop L9.bush(10,8)
drop L9.bush(12,10)
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 tx 11
set L8.dog3 x 106.363235
set L8.dog3 y 1.99995804
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 118.850746
set L9.dog1 y 3.59999824
set L9.dog2 y 6.80000067
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig tx 10
set pig x 123.397537
set timer left 36.6395111
check 1381 1150 d033fd3a01c8517f
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 106.103188
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.953568
set L8.dog3 y 1.20953536
set L9.bomb7 exploded 0
set L9.bomb7 x 125.650002
set L9.bomb7 y 8.40000057
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 x 119.718071
set L9.dog1 y 3.24932694
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.347008
set L9.dog2 y 7.59201002
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set L9.farmer1 state 1
set pig cooldown 1
set pig x 124.117508
set timer left 35.6394882
check 1441 1200 bb4a31d2fb2aeb48
set L8.dog2 tx 9
set L8.dog2 x 106.391579
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 ty 2
set L8.dog3 x 106.870132
set L8.dog3 y 1.99986649
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 2
set L9.dog1 x 119.25103
set L9.dog1 y 2.00275278
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 ty 8
set L9.dog2 x 126.805298
set L9.dog2 y 6.80975914
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.farmer1 state 0
set pig cooldown 0
set pig tx 9
set pig x 122.797562
set timer left 34.6394653
check 1501 1250 7d025a96b311b9ea
drop L9.bomb7
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 x 106.954529
set L8.dog3 y 1.99999714
set L9.bush(12,8) exploded 1
set L9.bush(14,10) exploded 1
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 ty 4
set L9.dog1 x 119.806091
set L9.dog1 y 3.48290348
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 13
set L9.dog2 x 126.05658
set L9.dog2 y 6.80008507
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set L9.key1 on 1
set L9.key1 x 127.650002
set L9.key1 y 8.40000057
set pig tx 10
set pig x 123.757523
set timer left 33.6394424
check 1561 1300 7172f32fdc5cdaf9
drop L9.bush(12,8)
drop L9.bush(14,10)
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 105.36161
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 ty 1
set L8.dog3 x 106.953636
set L8.dog3 y 1.20970392
set L9.dog1 ty 3
set L9.dog1 x 119.499344
set L9.dog1 y 2.66492343
set L9.dog2 smells 1
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.337425
set L9.dog2 y 7.56733179
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.farmer1 state 1
set pig tx 13
set pig x 126.757401
set timer left 32.6394196
check 1621 1350 90db428036307426
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 9
set L8.dog2 x 106.638771
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.279427
set L8.dog3 y 1.99999881
set L9.bomb8 exploded 0
set L9.bomb8 x 127.650002
set L9.bomb8 y 8.40000057
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 118.253929
set L9.dog1 y 2.00008678
set L9.dog2 moving 1
set L9.dog2 speed 3.58799982
set L9.dog2 tx 12
set L9.dog2 ty 8
set L9.dog2 x 125.410439
set L9.dog2 y 6.80006361
set L9.dog3 tx 16
set L9.dog3 x 126.64991
set L9.dog5 moving 1
set L9.dog5 speed 2.39199996
set L9.dog5 ty 6
set L9.dog5 x 126.916069
set L9.dog5 y 5.18301582
set L9.farmer1 state 0
set L9.key1 on 0
set pig cooldown 1
set pig key 1
set pig tx 11
set pig x 124.957474
set timer left 31.6393967
check 1681 1400 5091ddd9650bed3f
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 7
set L8.dog2 x 104.867226
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 12
set L8.dog3 x 107.116638
set L8.dog3 y 1.64438105
set L9.bomb9 exploded 0
set L9.bomb9 x 123.650002
set L9.bomb9 y 8.40000057
set L9.dog1 moving 1
set L9.dog1 speed 2.39199996
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.472206
set L9.dog1 y 2.61658883
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 10
set L9.dog2 x 123.114052
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog5 tx 16
set L9.dog5 ty 7
set L9.dog5 x 128.751801
set L9.dog5 y 6.00522614
set pig tx 9
set pig x 122.476509
set pig y 8.29284668
set timer left 30.6393738
check 1741 1450 72ad090563f14890
drop L9.bomb8
set L8.dog2 tx 8
set L8.dog2 x 105.650002
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 ty 1
set L8.dog3 x 106.953651
set L8.dog3 y 1.20973992
set L9.dog1 ty 2
set L9.dog1 x 119.070381
set L9.dog1 y 2.02526093
set L9.dog2 moving 1
set L9.dog2 speed 3.58799982
set L9.dog2 tx 8
set L9.dog2 x 121.343956
set L9.dog3 tx 16
set L9.dog3 x 126.64991
set L9.dog5 ty 6
set L9.dog5 x 128.483139
set L9.dog5 y 5.28843069
set L9.farmer1 state 1
set pig cooldown 0
set pig tx 7
set pig x 120.510544
set pig y 8.34877872
set timer left 29.6393509
check 1801 1500 eef019b25e5a3d77
drop L9.bomb9
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 9
set L8.dog2 x 106.638771
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.279442
set L8.dog3 y 1.99999928
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 x 118.257423
set L9.dog1 y 2.00022888
set L9.dog2 smells 0
set L9.dog2 speed 2.39199996
set L9.dog2 ty 6
set L9.dog2 x 120.456505
set L9.dog2 y 5.21733141
set L9.dog3 moving 1
set L9.dog3 speed 2.44950008
set L9.dog3 tx 15
set L9.dog3 x 126.06205
set L9.dog5 ty 7
set L9.dog5 x 128.785507
set L9.dog5 y 6.09473801
set L9.farmer1 state 0
set pig tx 8
set pig x 121.650497
set timer left 28.639328
check 1861 1550 3b12f787938225be
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 12
set L8.dog3 x 107.168961
set L8.dog3 y 1.87950158
set L9.dog1 moving 1
set L9.dog1 speed 2.39199996
set L9.dog1 tx 8
set L9.dog1 ty 4
set L9.dog1 x 119.732391
set L9.dog1 y 3.28666687
set L9.dog2 smells 1
set L9.dog2 speed 3.34879875
set L9.dog2 tx 9
set L9.dog2 ty 8
set L9.dog2 x 121.994049
set L9.dog2 y 6.79745865
set L9.dog3 tx 16
set L9.dog3 x 126.209015
set L9.dog5 ty 8
set L9.dog5 x 128.987122
set L9.dog5 y 6.63226509
set L9.farmer1 state 1
set pig tx 11
set pig x 124.650375
set timer left 27.6393051
check 1921 1600 f03d4b9d5cde73a8
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 105.402809
set L8.dog3 ty 1
set L8.dog3 x 107.006592
set L8.dog3 y 1.35528469
set L9.dog1 x 119.76606
set L9.dog1 y 3.37622237
set L9.dog2 smells 0
set L9.dog2 speed 2.39199996
set L9.dog2 tx 10
set L9.dog2 ty 7
set L9.dog2 x 122.764862
set L9.dog2 y 6.05039024
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 x 126.64991
set L9.dog5 ty 7
set L9.dog5 x 128.684753
set L9.dog5 y 5.8259573
set pig tx 14
set pig x 127.407066
set pig y 8.18023872
set timer left 26.6392822
check 1981 1650 0f08c38175f2c27f
set L8.dog2 tx 9
set L8.dog2 x 106.597572
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.274521
set L8.dog3 y 1.99967861
set L9.bomb10 exploded 0
set L9.bomb10 x 127.350006
set L9.bomb10 y 7.5999999
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 118.305878
set L9.dog1 y 2.00178742
set L9.dog2 tx 8
set L9.dog2 ty 8
set L9.dog2 x 121.411018
set L9.dog2 y 6.79962969
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog5 ty 6
set L9.dog5 x 128.520355
set L9.dog5 y 5.38771009
set pig cooldown 1
set pig tx 12
set pig ty 9
set pig x 125.601562
set pig y 7.85164976
set timer left 25.6392593
check 2041 1700 68abbb9baeb946bf
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 12
set L8.dog3 x 107.076286
set L8.dog3 y 1.99994373
set L9.bomb11 exploded 0
set L9.bomb11 x 124.75
set L9.bomb11 y 6
set L9.dog1 tx 8
set L9.dog1 x 119.233276
set L9.dog1 y 2.04413295
set L9.dog2 x 121.219673
set L9.dog2 y 6.79997826
set L9.dog3 tx 16
set L9.dog3 x 126.64991
set L9.dog5 ty 7
set L9.dog5 x 128.856339
set L9.dog5 y 6.28360462
set L9.farmer1 state 0
set pig tx 11
set pig ty 8
set pig x 124.379234
set pig y 6.67187977
set timer left 24.6392365
check 2101 1750 ef438bdf17ecb34c
drop L9.bomb10
drop L9.bush(14,7)
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 106.02079
set L8.dog3 ty 1
set L8.dog3 x 107.012276
set L8.dog3 y 1.36620426
set L9.bomb12 exploded 0
set L9.bomb12 x 123.050003
set L9.bomb12 y 6.80000019
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 4
set L9.dog1 x 119.833344
set L9.dog1 y 3.55563021
set L9.dog2 smells 1
set L9.dog2 speed 3.58799982
set L9.dog2 tx 11
set L9.dog2 x 124.305389
set L9.dog2 y 6.79999971
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog5 x 128.889969
set L9.dog5 y 6.3731761
set L9.farmer1 state 1
set pig hp 2
set pig tx 9
set pig x 122.130943
set pig y 6.90076208
set timer left 23.6392136
check 2161 1800 4e85c8ef8cd0154f
drop L9.bomb11
drop L9.dog2
set L8.dog2 tx 9
set L8.dog2 x 106.309181
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.278839
set L8.dog3 y 1.99995375
set L9.bush(12,6) exploded 1
set L9.dog1 ty 2
set L9.dog1 x 119.26223
set L9.dog1 y 2.03262091
set L9.dog3 tx 16
set L9.dog3 x 126.64991
set L9.dog5 ty 6
set L9.dog5 x 128.553986
set L9.dog5 y 5.47728443
set L9.farmer1 state 0
set pig cooldown 0
set pig tx 7
set pig x 120.223831
set pig y 6.8495636
set timer left 22.6391907
check 2221 1850 e98b3f097ebef3a1
drop L9.bomb12
drop L9.bush(12,6)
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 12
set L8.dog3 x 107.165001
set L8.dog3 y 1.99999642
set L9.bush(10,6) exploded 1
set L9.dog1 moving 1
set L9.dog1 speed 2.39199996
set L9.dog1 ty 4
set L9.dog1 x 119.749382
set L9.dog1 y 3.33165765
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog5 ty 7
set L9.dog5 x 128.688354
set L9.dog5 y 5.83565474
set pig tx 8
set pig x 121.24379
set timer left 21.6391678
check 2281 1900 0b8696c095bfccb5
drop L9.bush(10,6)
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 9
set L8.dog2 x 106.35038
set L8.dog3 ty 1
set L8.dog3 x 107.086914
set L8.dog3 y 1.56515121
set L9.dog1 ty 2
set L9.dog1 x 119.379799
set L9.dog1 y 2.34618306
set L9.dog3 moving 1
set L9.dog3 speed 2.44950008
set L9.dog3 tx 16
set L9.dog3 x 126.551933
set L9.dog5 ty 8
set L9.dog5 x 129.024338
set L9.dog5 y 6.73154354
set pig tx 11
set pig x 124.243668
set timer left 20.6391449
check 2341 1950 438a933dbdf7cd81
set L8.dog2 x 106.556374
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.279358
set L8.dog3 y 1.99999332
set L9.dog1 ty 3
set L9.dog1 x 119.547798
set L9.dog1 y 2.79412508
set L9.dog3 tx 15
set L9.dog3 x 125.915085
set L9.dog5 ty 7
set L9.dog5 x 128.72197
set L9.dog5 y 5.92523289
set pig tx 13
set pig ty 6
set pig x 125.054863
set pig y 5.33271646
set timer left 19.639122
check 2401 2000 3cee65cbab07918d
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.968445
set L8.dog3 y 1.24921966
set L9.bomb13 exploded 0
set L9.bomb13 x 127.450005
set L9.bomb13 y 5.20000029
set L9.dog1 x 119.59819
set L9.dog1 y 2.92850757
set L9.dog3 x 125.866096
set L9.dog5 smells 1
set L9.dog5 speed 3.58799982
set L9.dog5 ty 6
set L9.dog5 x 128.555923
set L9.dog5 y 5.48252773
set L9.farmer1 state 1
set pig cooldown 1
set pig tx 15
set pig x 127.208145
set pig y 5.298316
set timer left 18.6390991
check 2461 2050 080f1e06f9f0a378
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 105.938393
set L8.dog3 ty 2
set L8.dog3 x 107.190704
set L8.dog3 y 1.8419075
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 2
set L9.dog1 x 119.26223
set L9.dog1 y 2.03262091
set L9.dog3 tx 16
set L9.dog3 x 126.551933
set L9.dog5 ty 7
set L9.dog5 x 128.667923
set L9.dog5 y 5.78114605
set pig cooldown 0
set pig tx 14
set pig ty 5
set pig x 126.313263
set pig y 4.51180267
set timer left 17.6390762
check 2521 2100 e5a53c077ef4d90b
drop L9.bomb13
drop L9.dog5
set L8.dog2 tx 9
set L8.dog2 x 106.638771
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 x 106.279427
set L8.dog3 y 1.99999881
set L9.bush(15,5) exploded 1
set L9.dog1 ty 4
set L9.dog1 x 119.833359
set L9.dog1 y 3.55563021
set L9.dog3 tx 15
set L9.dog3 x 125.964073
set pig x 126.397522
set pig y 4.73652077
set timer left 16.6390533
check 2572 2142 a64c32706e38ce23
drop L9.bush(15,5)
set L8.dog2 tx 7
set L8.dog2 x 104.867226
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 12
set L8.dog3 x 107.116638
set L8.dog3 y 1.64438105
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 ty 2
set L9.dog1 x 119.379799
set L9.dog1 y 2.34618306
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 x 125.670143
set L9.farmer1 state 0
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 128.738937
set pig y 5.0960207
set timer left 15.7990341
set timer running 0
end 2572

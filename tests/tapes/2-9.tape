bristle-replay 1
game 0.1.0
content c7389d9190dd4801e19a05f8a5555ec076d6d001c4c61860e6f746b9661b93c3
level 2-9
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 142 ax 0 1 -1
input 142 ax 1 0 -1
input 233 kd 41
input 234 ku 41
input 235 ax 0 -1 -1
input 246 ax 0 0 -1
input 246 ax 1 1 -1
input 276 ax 0 1 -1
input 276 ax 1 0 -1
input 290 ax 0 0 -1
input 295 kd 41
input 296 ku 41
input 297 ax 0 -1 -1
input 311 ax 0 0 -1
input 311 ax 1 -1 -1
input 323 ax 1 0 -1
input 388 ax 1 -1 -1
input 395 ax 1 1 -1
input 396 ax 1 0 -1
input 420 ax 1 -1 -1
input 432 ax 0 1 -1
input 432 ax 1 0 -1
input 521 kd 41
input 522 ku 41
input 523 ax 0 -1 -1
input 534 ax 0 0 -1
input 534 ax 1 1 -1
input 564 ax 0 1 -1
input 564 ax 1 0 -1
input 577 ax 0 0 -1
input 583 kd 41
input 584 ku 41
input 585 ax 0 -1 -1
input 598 ax 0 0 -1
input 598 ax 1 -1 -1
input 610 ax 1 0 -1
input 676 ax 1 -1 -1
input 694 ax 0 1 -1
input 694 ax 1 0 -1
input 762 kd 41
input 763 ku 41
input 764 ax 0 -1 -1
input 816 ax 0 0 -1
input 887 ax 0 1 -1
input 956 kd 41
input 957 ku 41
input 958 ax 0 -1 -1
input 968 ax 0 0 -1
input 968 ax 1 1 -1
input 980 ax 1 0 -1
input 1081 ax 1 -1 -1
input 1093 ax 0 1 -1
input 1093 ax 1 0 -1
input 1128 ax 0 0 -1
input 1128 ax 1 1 -1
input 1192 ax 0 1 -1
input 1192 ax 1 0 -1
input 1216 kd 41
input 1216 ax 0 0 -1
input 1217 ku 41
input 1218 ax 0 -1 -1
input 1236 ax 0 0 -1
input 1236 ax 1 -1 -1
input 1266 ax 0 1 -1
input 1266 ax 1 0 -1
input 1278 kd 41
input 1279 ku 41
input 1280 ax 0 -1 -1
input 1295 ax 0 0 -1
input 1295 ax 1 -1 -1
input 1312 ax 1 0 -1
input 1341 ax 1 -1 -1
input 1357 ax 0 -1 -1
input 1357 ax 1 0 -1
input 1398 ax 0 0 -1
input 1398 ax 1 1 -1
input 1428 ax 0 1 -1
input 1428 ax 1 0 -1
input 1502 ax 0 0 -1
input 1502 ax 1 1 -1
input 1514 kd 41
input 1515 ku 41
input 1516 ax 1 -1 -1
input 1524 ax 0 -1 -1
input 1524 ax 1 0 -1
input 1538 ax 0 0 -1
input 1639 ax 0 1 -1
input 1654 ax 0 0 -1
input 1654 ax 1 1 -1
input 1662 kd 41
input 1663 ku 41
input 1664 ax 1 -1 -1
input 1675 ax 0 -1 -1
input 1675 ax 1 0 -1
input 1690 ax 0 0 -1
input 1787 ax 0 1 -1
input 1801 ax 0 0 -1
input 1801 ax 1 1 -1
input 1831 ax 0 1 -1
input 1831 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523250a4a2931828c6347939bdc876d361ccd77d3754d123dd2f139fa9e7aef6cef28ddc43b87
steps 51 31e016e8d23d2d561b590ded38fc0c921ac00281deced576b97ef155795d6392fa8574f9a6ddb5ca2012099391d0e1ef66431dd66188faffe8bf35081bc49680e2bd328d51f094833e5c552f9cea9adff18124e3d9643686f8bfbfcf818afe8037709216
steps 101 cc3e7f15ac6398e0bffdc583e10036b8f8a4efddde287f01d98387821dfa46d46716562cc543eaf681f245f91001d70718fa0552eea61773bcbe7615f7238123697a34a4b7f2ad1b5fd211e0935986a8ed972dca24196f37c45ac325569076f8fdfba39b
steps 151 842dd272f973c7f3ca67e827521671b984e61732a3c55a799b75652076f358d7ec5ad1359437c50aa51c6517b3969b4a942f6552a1caa44cf12ffe3ab30368232bbec08c5e7a8c91438f37ca0740d86da577fea98d52a5b383bc19362ce8f250c5a25aab
steps 201 19b386d9c8c3246116f66c12772249457930923b440cacb8795e23ce9c944554581c915bd8f6fa638d500a66c550c80fb876a30dd7c09024f8411be9fcac4a5651f90e4fcbad6636befc75fe2d2fd80cc9796f79e4fff65a3b5f8d734120000a32606424
steps 251 195a7e88cc71ffbc6b7705a173ac791d2691eedfe3910a1ad7d5db7956bb67c182133ccaceda2de934f4c325e11a1f4e73ded700dee3f799fbc6ec4698e7e50e0fd658461f389b2748090e8845d2bf08b68472d9d84eb3729db9362b11b76a2d7f167bd0
steps 301 6d6ea377ac015e967733b9ad6cd34b5ac3d0b29a528273f1454d9b5c5da722668561fe66f15e2fba111b925aa0666d3473ca32480aa62337ffa80b1dee2752e04e18ce18d41f848f10e029d7debf93263cb3d6be32a843ab06ca4b49abd0a9117db3cdb7
steps 351 447f59f3daffc739c2910bf2585848b3bf4e23c1e19b0c8f2c69bda770306f77bceae72cce9a3aab724efe3d6f7dab097934df830ba2b5dad6522ab39f97a41af6e6b8786444bc67c0be7e1de68b4bcf71714dd7a9cf63cb86726bfd0528eb3bbc65014b
steps 401 d4b76bcf8a9092ccb6fc187dda2e1c4cfcd03b7371d7c587d61958d414fd0afe61372d0f154c2fb0ec91797ed52275efb8b332f80f9613bc302e3bc7e242e61989ec29ef36b9396997c51f583386e03de03adf2c3bf22d84a98b32da38218f395502ee5b
steps 451 e002a542f01a629169017fecee5b58191870f2f5def99d61f2e95cc7deca0bc5f0991c112baea96aa9b01dcbfda9e523f2c963314de91e490385bfd2e6d2afa6b414fe97445847ecd170ffeaa698454dae50e69a227bc79735b7fc846b1e5d44832d027d
steps 501 77d89358054791013efd350f03ead7fcc618bf242e826b37de0d5c57918f682d7c829568a94844f6efd0f1982ef478148b57f1f463623d061d1b9d9160e90b9829113112fc6b0e132394aa06cc9283c37a58e6283b9523a2dc2421177a93152a7cedca14
steps 551 2e18780ef975adb96f0e871c4f535f3d6419f1b9780cdb004a80bc11e88de90de78db8a0e5339fb50a62c4d89f5f72419c3f7fa7e98bb010c11c134e3c893def1fe730a94ca4a0e37d529c80c4b98837edb0ca4adbc45efa229ae097642b58b20eddcda0
steps 601 c5b672f697ef0755baab6ed7093529579c18d9929e261cc0ac6c25b2bc216a01965bc3324bea6a3ee0b2b5dbe79480498e372408684a671cf33fef5329a30d1dea4238bf7e650838828e4f61d6fec546b83c69f3ffbd50e51fdf356924b6a3d3062862d8
steps 651 8ad67aaa517cfcd9d69e4e4f8a641f5f7d4bb6dbdfd02fb5432aa4054ef20f0be44b961038251fd4c2e6202aafe4d93e48a9e66e33069df8abe495e48aa2d6c8027991d5962ddbe5c8118d335f447a1cecf2fd88278fd56a650e0a4e2f6421db5148bea7
steps 701 de5d4d9ce09075b14ae218af7c4ff5f45605a9dada0d1717b5ee449cbf29101b171b14cf1aaa798dcd53333ef90c5def1a4a0b72c93e33c499125cef0d95b891198760c5d08b7a1007161457fb1ba5968f20d2589065521443caa569e1bda3df6b638595
steps 751 4dbaf104897f79c5b62c059a0b98d1004e229edac73a0b642db836d83b430741cbadabc7dbba42a993f1dd9ddae64768e460e77ca561d9dd2005259f955b2ade3923097946922c4914061be1230f91111586f4e8e7b82c6ba1896912955cc6b74b09fc37
steps 801 f3bab24e619f326780e1f4105f2e72b8cf99d74710eed4bc550656f5d5261ec93fde2c04bab13721d0289f9b223e019287408d121963000efa297e4f0ebf9a699009de77fed9cfbf6d7464596a6a941c9fc7a96dea88224ff0c462bbe80df99c1dc8079d
steps 851 ce36aa59d6b22e7e35840a73261579e82c2c27facaebea3dba1092389dd4d32855b9737deaee19d865294582f419f91f850da225ab852b13fccea342bd343f1d6ae097ddfdb3d3ca2d35bfe05a8800d5f7415849c142eeb3e024a22afcbd3b3f50f0d836
steps 901 b93acc6e0c642407a2960680ad9dad872787d776e8bc59be81e4e02eeea1b4cbc2794e9480ebbaf3bbad89d167cff7289bbd4c3750fd206ab7b2d691fea9f7ba01156a8607bf9318edaf1286372dd76f9e73e4a69109b439c53ddbe7701b937ee233a302
steps 951 4ef62b22a0896ca4b1fe8c0d81adc9c93afb4e10dfe3ea6718869c61dc3e68b3ef6edc349f00b6e17978ec7458b403affbd1300b9b571434ebb9a67a8e5d60c2707d6596e325dc11c75ab077b8535bcdf787292d809db392053366743652faae7ac869b8
steps 1001 ca16cedf488f8eb7e8e09177b02b2beb7d14beea13390ae84b35ca3f2f63550d967790854643365f2cc0f24c4e3324c615b392b1d156546f20d4c4230bda8ee33eb19993a218df938b5a849ddc79d081bb1540effa932524df52bbbbdede1e049ad4b671
steps 1051 2413f96c8ab76583149619dd294ce813d3a1610360d7897154be775554eb8e2e7aa2418e38fb35b8464678ae72083b304d5ff6d31cafce5c162162ab7bb7e38c88709d5523d6cf84f0305baedb62521f8d34618adf34424a819131e9623f00d1acaba4b9
steps 1101 9e6ed868c6eacd0e39b9fee78a683ad686f7b2fdf99a562339bf8e02ad058725a13cc76c86631cf4adcbdc9338db4d2b29a045ea3926d92838b1e4c632103103a62c3239bfeb34f95e8d24bb3f1356a3bf92bf0b610a1320e6fa27c118645970b0322149
steps 1151 ce28bf504ea5f5d053f5787161a7b680bc0bb7b0d7132c70546b0979f88d24bd642b79092f222736a970885fe7a4a618a6aaef16c82f71dfc49f4858c0d063c2ed6ef1c3e61d643b423da2a3e0d9967d6f738f050772df01a7f10fee21edd073a360dc78
steps 1201 b0d90cb000b34ba8cef4be7175f29ee01a603febced1d2ef96a8012eaf3159c1c75a2354bb8134050186801a4b7dfea81f99b10ef53ec8260ebcf737bfb0a8bbed32e5b44c64c7987afc06f6b1ecb12eb771955b4f0adee70c4ac6dd0306bf32ca830200
steps 1251 e8887d7eeaf3b284cd79d09812415fae26073b3417c52b7a2d38179bab7fadadd99132a583d23bf2dc801244c800ca90747335d5bfc9d6f245944d4f230e5dd9b36c5728533806654f1b4781c7d1670cf6edc545eff4c631023f05832b64e6a7978f1275
steps 1301 f305171b4d0d5a881fd4545aafdd114fb0b66b601e902c0866fbec8dbe8697ce211ce6a60dae8ce8622b875e8077ac2368ed9e2fd1e2533fcc7ffa76cda40987402e39aa916a47e3620416c8c5ae0cd3eccf1844813d83efcf8dc531421e3a5cb334e323
steps 1351 e5edb99ee633caffe25b3d4074759a3c9e7ef9b51d916e04cfc381eddad38c3da6ffabb2de17def3ace820d832f37dde84db899e9802b63d7246f9bf099c7fc8fe1bfee9b797efddabe1d4075b4442fe7a5df81bb78c933e4bee4867e6021139456e1c37
steps 1401 8f1c97917ba6f3fa9d2f3a8d618669f847372d3fde20df95da46a8402e60caae863b4afcf9ee5bf9b4553a2f0f43fa9f810c2370b4c3c2a90023b560cf9ad78dc53e284079038098d1ba5e726f4da766001d1aaf90ca2ea3423ea7b24b380789dc7c87c3
steps 1451 9e8137944408c7fb22ab476ee1d0581dceac9e65e6fbe20a53416749203c94024ff5e78f55f1cc437b58afd13fbde05b4eb0c1bbda26c78b5396bbe735f9d78c14a0f98e1be2beff6d3707a57a35ea0f45eccfbef453ac55f94a79cc94899c7b7768fe1e
steps 1501 623e8533203746a337ebab747b59f5abd0149921b2107adc22717b0830b10bf099e6ec9672fd51d6584885777c80a2a3eaf8fa3a3a3c62c0fed53fcbe27d7a77
check 61 50 88853d0980e93b87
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
set L10.bush(16,2) exploded 0
set L10.bush(16,5) exploded 0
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
set L10.bush(8,6) exploded 0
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
set L8.dog3 moving 0
set L8.dog3 on 1
set L8.dog3 smells 0
set L8.dog3 speed 0
set L8.dog3 tx 4
set L8.dog3 ty 6
set L8.dog3 x 100.450005
set L8.dog3 y 5.20000029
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
set L9.bush(10,10) exploded 0
set L9.bush(10,2) exploded 0
set L9.bush(10,4) exploded 0
set L9.bush(10,6) exploded 0
set L9.bush(10,8) exploded 0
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
set L9.bush(16,2) exploded 0
set L9.bush(16,9) exploded 0
set L9.bush(2,10) exploded 0
set L9.bush(2,3) exploded 0
set L9.bush(2,6) exploded 0
set L9.bush(3,2) exploded 0
set L9.bush(3,8) exploded 0
set L9.bush(4,7) exploded 0
set L9.bush(5,1) exploded 0
set L9.bush(6,0) exploded 0
set L9.bush(6,10) exploded 0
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
set L9.dog3 moving 0
set L9.dog3 on 1
set L9.dog3 smells 0
set L9.dog3 speed 0
set L9.dog3 tx 4
set L9.dog3 ty 10
set L9.dog3 x 117.650002
set L9.dog3 y 8.40000057
set L9.dog4 dead 0
set L9.dog4 moving 0
set L9.dog4 on 1
set L9.dog4 smells 0
set L9.dog4 speed 0
set L9.dog4 tx 16
set L9.dog4 ty 0
set L9.dog4 x 126.650002
set L9.dog4 y 0.400000095
set L9.farmer1 moving 0
set L9.farmer1 on 1
set L9.farmer1 speed 0
set L9.farmer1 state 0
set L9.farmer1 tx 12
set L9.farmer1 ty 10
set L9.farmer1 x 125.650002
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
set timer left 57.6399918
set timer running 1
check 121 100 83122c1f49fd9216
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 4
set L8.dog1 x 99.8507004
set L8.dog2 tx 14
set L8.dog2 ty 7
set L8.dog2 x 110.693336
set L8.dog2 y 5.8492527
set L8.dog4 x 108.901535
set L8.dog4 y 1.0707922
set L8.farmer1 ty 6
set L8.farmer1 x 102.04493
set L8.farmer1 y 5.21292877
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 5
set L9.dog1 x 116.146904
set L9.dog1 y 4.39173269
set L9.dog2 tx 13
set L9.dog2 ty 4
set L9.dog2 x 124.886673
set L9.dog2 y 3.60008025
set pig ty 1
set pig x 111.059731
set pig y 1.49214101
set timer left 56.6399689
check 181 150 7c0cfac116dfa39b
set L8.dog1 moving 1
set L8.dog1 speed 2.03999996
set L8.dog1 tx 6
set L8.dog1 x 101.727592
set L8.dog2 x 110.621811
set L8.dog2 y 5.65820312
set L8.dog4 ty 2
set L8.dog4 x 109.125153
set L8.dog4 y 1.6670475
set L8.farmer1 tx 4
set L8.farmer1 x 100.455101
set L8.farmer1 y 5.20000267
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 ty 4
set L9.dog1 x 115.569237
set L9.dog1 y 3.61442399
set L9.dog2 tx 15
set L9.dog2 x 126.946609
set L9.dog2 y 3.60000062
set pig tx 2
set pig ty 0
set pig x 112.673225
set pig y 0.497692108
set timer left 55.639946
check 241 200 ba312baaa8ff5aab
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 ty 5
set L8.dog1 x 102.13652
set L8.dog1 y 4.36405182
set L8.dog2 tx 12
set L8.dog2 ty 6
set L8.dog2 x 108.873695
set L8.dog2 y 5.20054483
set L8.dog4 ty 0
set L8.dog4 x 108.677948
set L8.dog4 y 0.474528313
set L8.farmer1 tx 2
set L8.farmer1 x 98.8651352
set L8.farmer1 y 5.20000029
set L9.bomb1 exploded 0
set L9.bomb1 x 115.650002
set L9.bomb1 y 0.400000095
set L9.dog1 tx 2
set L9.dog1 x 113.50943
set L9.dog1 y 3.60000634
set L9.dog2 tx 16
set L9.dog2 ty 5
set L9.dog2 x 128.264465
set L9.dog2 y 4.70550394
set pig cooldown 1
set pig tx 4
set pig x 115.073128
set timer left 54.6399231
check 301 250 db3ae5ca7c736424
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
set L8.dog4 ty 1
set L8.dog4 x 109.097176
set L8.dog4 y 1.59251928
set L8.farmer1 ty 5
set L8.farmer1 x 98.0370865
set L8.farmer1 y 4.09887362
set L9.bomb2 exploded 0
set L9.bomb2 x 116.25
set L9.bomb2 y 2
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 0
set L9.dog1 x 111.861481
set L9.dog1 y 3.60000014
set L9.dog2 ty 8
set L9.dog2 x 128.987839
set L9.dog2 y 6.63428783
set pig tx 5
set pig ty 2
set pig x 115.839737
set pig y 1.90218616
set timer left 53.6399002
check 361 300 38c1794e7e817bd0
drop L9.bomb1
set L8.dog1 tx 6
set L8.dog1 x 101.848694
set L8.dog1 y 3.56201744
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 tx 12
set L8.dog2 ty 7
set L8.dog2 x 108.655289
set L8.dog2 y 5.76696587
set L8.dog4 x 108.929497
set L8.dog4 y 1.14532089
set L8.farmer1 tx 1
set L8.farmer1 ty 4
set L8.farmer1 x 96.7774811
set L8.farmer1 y 3.60046244
set L9.bush(5,1) exploded 1
set L9.bush(6,0) exploded 1
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 ty 3
set L9.dog1 x 111.548035
set L9.dog1 y 2.79358649
set L9.dog2 tx 14
set L9.dog2 x 127.150574
set L9.dog2 y 6.79999352
set pig cooldown 0
set pig tx 4
set pig ty 1
set pig x 115.149109
set pig y 1.34038854
set timer left 52.6398773
check 421 350 6a89f1062fa4cdb7
drop L9.bomb2
drop L9.bush(5,1)
drop L9.bush(6,0)
set L8.dog1 ty 2
set L8.dog1 x 100.882805
set L8.dog1 y 2.00003433
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 9
set L8.dog2 x 109.349327
set L8.dog2 y 7.59819508
set L8.dog4 x 108.845627
set L8.dog4 y 0.921725512
set L8.farmer1 tx 0
set L8.farmer1 ty 3
set L8.farmer1 x 95.617218
set L8.farmer1 y 2.97609401
set L9.bush(3,2) exploded 1
set L9.bush(6,2) exploded 1
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 1
set L9.dog1 x 110.954529
set L9.dog1 y 1.2120893
set L9.dog2 x 126.976807
set L9.dog2 y 6.57029915
set pig x 115.02272
set pig y 1.00330997
set timer left 51.6398544
check 481 400 1658d3ef6b63014b
drop L9.bush(3,2)
drop L9.bush(6,2)
set L8.dog1 x 100.760399
set L8.dog1 y 2.00000143
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 ty 8
set L8.dog2 x 109.105774
set L8.dog2 y 6.94875097
set L8.dog4 ty 2
set L8.dog4 x 109.181053
set L8.dog4 y 1.81611228
set L8.farmer1 ty 1
set L8.farmer1 x 95.0578918
set L8.farmer1 y 1.48773193
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 ty 2
set L9.dog1 x 111.326233
set L9.dog1 y 1.98495626
set L9.dog2 tx 15
set L9.dog2 ty 6
set L9.dog2 x 127.077072
set L9.dog2 y 5.20921183
set pig tx 7
set pig ty 0
set pig x 117.293037
set pig y 0.497692108
set timer left 50.6398315
check 541 450 189d3f80d01cee5b
set L8.dog1 ty 4
set L8.dog1 x 101.803322
set L8.dog1 y 3.47574902
set L8.dog2 tx 10
set L8.dog2 x 107.14566
set L8.dog2 y 6.80010748
set L8.dog4 ty 0
set L8.dog4 x 108.733856
set L8.dog4 y 0.623591661
set L8.farmer1 ty 0
set L8.farmer1 x 95.1011276
set L8.farmer1 y 0.408736706
set L9.bomb3 exploded 0
set L9.bomb3 x 119.650002
set L9.bomb3 y 0.400000095
set L9.dog1 tx 2
set L9.dog1 x 113.168289
set L9.dog1 y 1.84391689
set L9.dog2 tx 16
set L9.dog2 ty 5
set L9.dog2 x 128.200363
set L9.dog2 y 4.54062557
set pig cooldown 1
set pig tx 8
set pig ty 1
set pig x 118.979362
set pig y 0.834770679
set timer left 49.6398087
check 601 500 ecce0050dc0f027d
set L8.dog1 tx 4
set L8.dog1 x 99.9288559
set L8.dog1 y 3.59998655
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 7
set L8.dog2 x 106.750969
set L8.dog2 y 6.00247622
set L8.dog4 ty 1
set L8.dog4 x 109.041283
set L8.dog4 y 1.44345331
set L8.farmer1 tx 2
set L8.farmer1 x 96.6910934
set L8.farmer1 y 0.400002718
set L9.bomb4 exploded 0
set L9.bomb4 x 120.25
set L9.bomb4 y 2
set L9.dog1 ty 0
set L9.dog1 x 112.768974
set L9.dog1 y 0.717972279
set L9.dog2 x 128.289017
set L9.dog2 y 4.77139378
set pig ty 2
set pig x 119.316399
set pig y 1.73364687
set timer left 48.6397858
check 661 550 428b9315f2a5ca14
drop L9.bomb3
set L8.dog1 tx 5
set L8.dog1 x 100.459282
set L8.dog1 y 3.59999657
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 tx 11
set L8.dog2 ty 8
set L8.dog2 x 107.853035
set L8.dog2 y 6.79348707
set L8.dog4 x 108.985397
set L8.dog4 y 1.29438496
set L8.farmer1 tx 4
set L8.farmer1 x 98.2810593
set L8.farmer1 y 0.399998188
set L9.bush(10,0) exploded 1
set L9.dog1 tx 4
set L9.dog1 x 114.38382
set L9.dog1 y 0.400019169
set L9.dog2 tx 14
set L9.dog2 ty 6
set L9.dog2 x 126.841614
set L9.dog2 y 5.19998741
set pig cooldown 0
set pig ty 1
set pig x 119.168945
set pig y 1.34038854
set timer left 47.6397629
check 721 600 3e6d7371b400cda0
drop L9.bomb4
drop L9.bush(10,0)
set L8.dog1 tx 7
set L8.dog1 x 102.499382
set L8.dog1 y 3.60000014
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 12
set L8.dog2 x 109.036201
set L8.dog2 y 6.79998589
set L8.dog4 ty 0
set L8.dog4 x 108.789734
set L8.dog4 y 0.772660017
set L8.farmer1 tx 5
set L8.farmer1 x 99.8710251
set L8.farmer1 y 0.400000095
set L9.bomb5 exploded 0
set L9.bomb5 x 120.550003
set L9.bomb5 y 2.79999995
set L9.bush(10,2) exploded 1
set L9.bush(9,3) exploded 1
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 5
set L9.dog1 x 115.619781
set L9.dog1 y 0.400000572
set L9.dog2 x 126.538689
set L9.dog2 y 5.39449739
set pig tx 10
set pig ty 0
set pig x 120.232918
set pig y 0.497692108
set timer left 46.63974
check 781 650 839cfd339c0c62d8
drop L9.bush(10,2)
drop L9.bush(9,3)
set L8.dog1 x 102.744194
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 tx 11
set L8.dog2 x 107.852943
set L8.dog2 y 6.79999971
set L8.dog4 ty 2
set L8.dog4 x 109.236946
set L8.dog4 y 1.96517825
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 tx 6
set L8.farmer1 x 100.634209
set L9.bomb6 exploded 0
set L9.bomb6 x 122.650002
set L9.bomb6 y 0.400000095
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 tx 3
set L9.dog1 x 113.807037
set L9.dog1 y 0.399999142
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.468834
set L9.dog2 y 6.79507065
set pig cooldown 1
set pig tx 11
set pig x 121.552864
set timer left 45.6397171
check 841 700 4dc1bdd6b166bea7
drop L9.bomb5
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
set L8.dog4 ty 0
set L8.dog4 x 108.789764
set L8.dog4 y 0.772656441
set L9.bomb7 exploded 0
set L9.bomb7 x 122.550003
set L9.bomb7 y 2.79999995
set L9.bush(11,3) exploded 1
set L9.bush(8,3) exploded 1
set L9.dog1 tx 1
set L9.dog1 x 111.747101
set L9.dog1 y 0.400001049
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 12
set L9.dog2 x 125.068077
set L9.dog2 y 6.79999924
set pig cooldown 0
set pig tx 9
set pig x 119.812935
set timer left 44.6396942
check 901 750 3f6d88de73a08595
drop L9.bomb6
drop L9.bush(11,3)
drop L9.bush(8,3)
set L8.dog1 ty 2
set L8.dog1 x 101.267494
set L8.dog1 y 2.0466342
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 ty 8
set L8.dog2 x 107.134895
set L8.dog2 y 6.80802965
set L8.dog4 ty 1
set L8.dog4 x 108.98539
set L8.dog4 y 1.29438734
set L8.farmer1 moving 1
set L8.farmer1 speed 1.59000003
set L8.farmer1 tx 4
set L8.farmer1 x 99.0760422
set L9.bush(12,1) exploded 1
set L9.bush(14,0) exploded 1
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 0
set L9.dog1 x 110.675934
set L9.dog1 y 0.400000095
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 tx 14
set L9.dog2 x 126.674828
set L9.dog2 y 6.79999971
set L9.key1 on 1
set L9.key1 x 124.650002
set L9.key1 y 0.400000095
set pig tx 10
set pig x 120.532906
set timer left 43.6396713
check 961 800 ed8c55adca11fc37
drop L9.bomb7
drop L9.bush(12,1)
drop L9.bush(14,0)
set L8.dog1 ty 4
set L8.dog1 x 101.432663
set L8.dog1 y 3.58514237
set L8.dog2 tx 12
set L8.dog2 x 109.174995
set L8.dog2 y 6.80000544
set L8.dog4 x 109.041306
set L8.dog4 y 1.44344878
set L8.farmer1 tx 3
set L8.farmer1 x 97.4860764
set L9.bomb8 exploded 0
set L9.bomb8 x 123.650002
set L9.bomb8 y 0.400000095
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 ty 2
set L9.dog1 x 111.289597
set L9.dog1 y 2.10558081
set L9.dog2 tx 13
set L9.dog2 x 126.056847
set L9.dog4 moving 1
set L9.dog4 smells 1
set L9.dog4 speed 2.17749977
set L9.dog4 tx 15
set L9.dog4 x 125.155922
set L9.farmer1 state 1
set pig cooldown 1
set pig tx 12
set pig x 123.172798
set timer left 42.6396484
check 1021 850 7b030c3710a6079d
set L8.dog1 tx 5
set L8.dog1 x 100.902451
set L8.dog1 y 3.59971499
set L8.dog2 tx 13
set L8.dog2 x 109.868629
set L8.dog2 y 6.80000067
set L8.dog4 ty 0
set L8.dog4 x 108.733841
set L8.dog4 y 0.623594284
set L8.farmer1 tx 2
set L8.farmer1 ty 1
set L8.farmer1 x 96.9199524
set L8.farmer1 y 1.117311
set L9.dog1 ty 4
set L9.dog1 x 112.333504
set L9.dog1 y 3.58542824
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 11
set L9.dog2 x 124.079308
set L9.dog4 speed 3.01499987
set L9.dog4 tx 14
set L9.dog4 ty 3
set L9.dog4 x 125.451454
set L9.dog4 y 2.53723621
set pig cooldown 0
set pig ty 1
set pig x 123.02346
set pig y 1.05948973
set timer left 41.6396255
check 1081 900 f563b546cf51d836
drop L9.bomb8
set L8.dog1 tx 6
set L8.dog1 ty 3
set L8.dog1 x 101.461861
set L8.dog1 y 2.56566811
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 11
set L8.dog2 x 108.073341
set L8.dog2 y 6.80000019
set L8.dog4 ty 2
set L8.dog4 x 109.181038
set L8.dog4 y 1.81611514
set L8.farmer1 tx 1
set L8.farmer1 ty 2
set L8.farmer1 x 96.5752945
set L8.farmer1 y 1.99380875
set L9.dog1 tx 2
set L9.dog1 x 113.569283
set L9.dog1 y 3.59982586
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 tx 12
set L9.dog2 x 124.903282
set L9.dog4 smells 0
set L9.dog4 speed 2.00999999
set L9.dog4 tx 15
set L9.dog4 ty 4
set L9.dog4 x 127.248466
set L9.dog4 y 3.59999824
set L9.farmer1 state 0
set timer left 40.6396027
check 1141 950 fa019ccb776fa302
set L8.dog1 ty 2
set L8.dog1 x 101.390465
set L8.dog1 y 2.37456656
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 tx 10
set L8.dog2 x 106.966499
set L8.dog2 y 6.57109833
set L8.dog4 ty 1
set L8.dog4 x 108.845657
set L8.dog4 y 0.921721935
set L8.farmer1 tx 0
set L8.farmer1 x 95.3656693
set L8.farmer1 y 2.27029681
set L9.dog1 speed 2.36899996
set L9.dog1 tx 4
set L9.dog1 x 115.746635
set L9.dog1 y 3.60000038
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 x 127.033257
set L9.dog4 speed 2.31149983
set L9.dog4 tx 16
set L9.dog4 x 127.906342
set L9.dog4 y 3.75027466
set L9.key1 on 0
set pig key 1
set pig tx 14
set pig x 124.784454
set pig y 1.11566949
set timer left 39.6395798
check 1201 1000 e11fdd8327bf69b8
set L8.dog1 tx 7
set L8.dog1 ty 4
set L8.dog1 x 102.583328
set L8.dog1 y 3.59921646
set L8.dog2 tx 11
set L8.dog2 ty 6
set L8.dog2 x 107.074631
set L8.dog2 y 5.21322918
set L8.dog4 x 108.929489
set L8.dog4 y 1.14532232
set L8.farmer1 ty 4
set L8.farmer1 x 95.9113617
set L8.farmer1 y 3.76361156
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 5
set L9.dog1 x 116.148338
set L9.dog1 y 4.39568281
set L9.dog2 moving 1
set L9.dog2 speed 2.36899996
set L9.dog2 tx 13
set L9.dog2 x 126.512093
set L9.dog4 smells 1
set L9.dog4 speed 2.81232452
set L9.dog4 ty 5
set L9.dog4 x 128.230453
set L9.dog4 y 4.61457253
set L9.farmer1 state 1
set pig ty 4
set pig x 126.149155
set pig y 3.47521949
set timer left 38.6395569
check 1261 1050 4a0af7b89677b671
set L8.dog1 tx 6
set L8.dog1 x 102.134506
set L8.dog1 y 3.59998059
set L8.dog2 tx 10
set L8.dog2 x 106.666336
set L8.dog2 y 5.20006227
set L8.dog4 x 109.097214
set L8.dog4 y 1.5925138
set L8.farmer1 ty 6
set L8.farmer1 x 96.51091
set L8.farmer1 y 5.19327974
set L9.bomb9 exploded 0
set L9.bomb9 x 126.849998
set L9.bomb9 y 3.60000014
set L9.dog1 moving 1
set L9.dog1 speed 2.36899996
set L9.dog1 ty 2
set L9.dog1 x 115.333199
set L9.dog1 y 2.22187304
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 12
set L9.dog2 x 125.090736
set L9.dog4 smells 0
set L9.dog4 speed 3.19757509
set L9.dog4 x 128.189606
set L9.dog4 y 4.50564051
set pig cooldown 1
set pig ty 2
set pig x 125.521996
set pig y 2.32172489
set timer left 37.639534
check 1321 1100 c52034ca3d5da4b9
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
set L8.dog4 ty 0
set L8.dog4 x 108.677948
set L8.dog4 y 0.474528313
set L8.farmer1 tx 2
set L8.farmer1 x 98.1008759
set L8.farmer1 y 5.19995928
set L9.bomb10 exploded 0
set L9.bomb10 x 126.25
set L9.bomb10 y 2
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 6
set L9.dog1 x 117.239922
set L9.dog1 y 2.00000024
set L9.dog2 moving 1
set L9.dog2 speed 2.36899996
set L9.dog2 tx 14
set L9.dog2 x 127.001625
set L9.dog2 y 6.71067381
set L9.dog4 speed 2.31149983
set L9.dog4 ty 6
set L9.dog4 x 128.342178
set L9.dog4 y 4.91253185
set pig ty 1
set pig x 125.14283
set pig y 1.31048918
set timer left 36.6395111
check 1381 1150 4552de614fdd2149
drop L9.bomb9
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
set L8.dog4 ty 2
set L8.dog4 x 109.12513
set L8.dog4 y 1.66705132
set L8.farmer1 tx 3
set L8.farmer1 x 99.6908417
set L8.farmer1 y 5.20000029
set L9.dog1 moving 1
set L9.dog1 speed 2.36899996
set L9.dog1 tx 5
set L9.dog1 x 116.434486
set L9.dog2 tx 15
set L9.dog2 ty 6
set L9.dog2 x 127.27047
set L9.dog2 y 5.20764875
set L9.dog4 ty 5
set L9.dog4 x 128.179871
set L9.dog4 y 4.47964764
set L9.farmer1 state 0
set pig cooldown 0
set pig tx 13
set pig ty 0
set pig x 123.652328
set pig y 0.503673077
set timer left 35.6394882
check 1441 1200 392123fdd82cdc78
drop L9.bomb10
drop L9.bush(16,2)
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
set L8.dog4 ty 1
set L8.dog4 x 108.90155
set L8.dog4 y 1.07078791
set L8.farmer1 tx 4
set L8.farmer1 ty 7
set L8.farmer1 x 100.747742
set L8.farmer1 y 5.99448633
set L9.dog1 tx 3
set L9.dog1 x 114.065559
set L9.dog2 tx 14
set L9.dog2 x 126.79657
set L9.dog2 y 5.20057631
set L9.dog4 ty 4
set L9.dog4 x 127.887672
set L9.dog4 y 3.70047927
set pig ty 2
set pig x 123.998955
set pig y 1.90816712
set timer left 34.6394653
check 1501 1250 bb22524846520200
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
set L8.dog4 x 108.873581
set L8.dog4 y 0.99625802
set L8.farmer1 tx 5
set L8.farmer1 ty 8
set L8.farmer1 x 101.780769
set L8.farmer1 y 6.79955196
set L9.dog1 tx 1
set L9.dog1 x 112.596825
set L9.dog2 ty 8
set L9.dog2 x 127.167175
set L9.dog2 y 7.11244822
set L9.dog4 ty 5
set L9.dog4 x 128.244766
set L9.dog4 y 4.65280724
set pig tx 16
set pig x 126.998833
set timer left 33.6394424
check 1561 1300 34fc1003bf841275
set L8.dog1 tx 6
set L8.dog1 ty 3
set L8.dog1 x 101.684364
set L8.dog1 y 3.17719769
set L8.dog2 tx 14
set L8.dog2 x 110.914558
set L8.dog2 y 6.80000019
set L8.dog4 ty 2
set L8.dog4 x 109.153107
set L8.dog4 y 1.74157929
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 tx 6
set L8.farmer1 x 103.020943
set L8.farmer1 y 6.80000019
set L9.bomb11 exploded 0
set L9.bomb11 x 127.550003
set L9.bomb11 y 2.79999995
set L9.dog1 tx 0
set L9.dog1 ty 3
set L9.dog1 x 111.619064
set L9.dog1 y 2.98220491
set L9.dog2 x 127.100624
set L9.dog2 y 6.9349947
set L9.dog4 ty 6
set L9.dog4 x 128.421997
set L9.dog4 y 5.12533331
set L9.farmer1 state 1
set pig cooldown 1
set pig tx 15
set pig x 126.429153
set pig y 2.10256124
set timer left 32.6394196
check 1621 1350 a454b47c536ce323
set L8.dog1 ty 4
set L8.dog1 x 101.848175
set L8.dog1 y 3.59513879
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 9
set L8.dog2 x 111.349182
set L8.dog2 y 7.59789896
set L8.dog4 ty 0
set L8.dog4 x 108.705902
set L8.dog4 y 0.549059868
set L9.dog1 x 111.668335
set L9.dog1 y 3.11552811
set L9.dog2 tx 12
set L9.dog2 x 124.823929
set L9.dog2 y 6.80000067
set L9.dog4 speed 2.81232452
set L9.dog4 ty 5
set L9.dog4 x 128.144958
set L9.dog4 y 4.3865571
set pig cooldown 0
set timer left 31.6393967
check 1681 1400 9c1d20b263c01c37
drop L9.bomb11
set L8.dog1 tx 7
set L8.dog1 x 102.664215
set L8.dog1 y 3.59990811
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 tx 13
set L8.dog2 ty 8
set L8.dog2 x 110.206329
set L8.dog2 y 6.80522394
set L8.dog4 ty 1
set L8.dog4 x 109.069229
set L8.dog4 y 1.5179863
set L8.farmer1 moving 1
set L8.farmer1 speed 1.59000003
set L8.farmer1 ty 7
set L8.farmer1 x 102.66655
set L8.farmer1 y 5.77863646
set L9.bomb12 exploded 0
set L9.bomb12 x 127.550003
set L9.bomb12 y 2.79999995
set L9.dog1 ty 1
set L9.dog1 x 110.836502
set L9.dog1 y 0.897362709
set L9.dog2 x 124.77655
set L9.dog4 smells 1
set L9.dog4 speed 2.65822458
set L9.dog4 ty 4
set L9.dog4 x 127.884155
set L9.dog4 y 3.69107556
set pig cooldown 1
set pig tx 16
set pig x 126.849136
set pig y 2.1024878
set timer left 30.6393738
check 1741 1450 6953c9e5387a87c3
set L8.dog1 tx 6
set L8.dog1 ty 3
set L8.dog1 x 101.411209
set L8.dog1 y 2.42915606
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 12
set L8.dog2 ty 7
set L8.dog2 x 108.750954
set L8.dog2 y 6.00242662
set L8.dog4 x 108.957443
set L8.dog4 y 1.2198534
set L8.farmer1 tx 5
set L8.farmer1 ty 6
set L8.farmer1 x 101.469002
set L8.farmer1 y 5.20024157
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 1
set L9.dog1 ty 0
set L9.dog1 x 111.64846
set L9.dog1 y 0.400014639
set L9.dog2 tx 14
set L9.dog2 x 126.960426
set L9.dog2 y 6.66449261
set L9.dog4 smells 0
set L9.dog4 speed 2.31149983
set L9.dog4 ty 5
set L9.dog4 x 128.155762
set L9.dog4 y 4.41539907
set pig cooldown 0
set pig tx 15
set pig x 126.429153
set timer left 29.6393509
check 1801 1500 749c540c4efcfe1e
drop L9.bomb12
drop L9.dog4
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 7
set L8.dog1 ty 2
set L8.dog1 x 102.232635
set L8.dog1 y 2.00015688
set L8.dog2 moving 1
set L8.dog2 speed 2.03999996
set L8.dog2 ty 6
set L8.dog2 x 108.531677
set L8.dog2 y 5.20017147
set L8.dog4 x 108.81768
set L8.dog4 y 0.847192764
set L8.farmer1 tx 3
set L8.farmer1 x 99.8790359
set L8.farmer1 y 5.20000076
set L9.dog1 moving 1
set L9.dog1 speed 2.36899996
set L9.dog1 tx 3
set L9.dog1 x 113.590981
set L9.dog1 y 0.399999619
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 ty 7
set L9.dog2 x 126.76017
set L9.dog2 y 6.03211737
set pig tx 16
set pig x 127.149124
set pig y 2.10241437
set timer left 28.639328
check 1840 1532 5676e76a8b2d11c4
drop L9.key1
set L8.dog1 moving 1
set L8.dog1 speed 2.03999996
set L8.dog1 tx 6
set L8.dog1 x 101.281754
set L8.dog1 y 2.07651067
set L8.dog2 tx 13
set L8.dog2 x 109.878143
set L8.dog2 y 5.20000362
set L8.dog4 x 108.97142
set L8.dog4 y 1.25711918
set L8.farmer1 tx 2
set L8.farmer1 x 98.8296585
set L9.dog1 speed 2.05999994
set L9.dog1 x 113.875252
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 tx 15
set L9.dog2 ty 8
set L9.dog2 x 127.613144
set L9.dog2 y 6.79377985
set L9.farmer1 state 0
set flow level 10
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 127.849998
set pig y 3.60000014
set timer left 27.9993134
set timer running 0
end 1840

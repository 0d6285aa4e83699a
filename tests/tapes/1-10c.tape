bristle-replay 1
game 0.1.0
content 97bb320b9ebce926a1864619ea52a655842458c7ed7962d9a69845ae3dc639a7
level 1-10c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 142 ax 0 1 -1
input 142 ax 1 0 -1
input 173 kd 41
input 174 ku 41
input 175 ax 0 -1 -1
input 206 ax 0 0 -1
input 206 ax 1 1 -1
input 236 ax 0 1 -1
input 236 ax 1 0 -1
input 286 kd 41
input 287 ku 41
input 288 ax 0 -1 -1
input 299 ax 0 0 -1
input 299 ax 1 -1 -1
input 311 ax 1 0 -1
input 328 ax 1 -1 -1
input 346 ax 0 1 -1
input 346 ax 1 0 -1
input 394 kd 41
input 395 ku 41
input 396 ax 0 -1 -1
input 407 ax 0 0 -1
input 407 ax 1 1 -1
input 419 ax 1 0 -1
input 441 ax 1 1 -1
input 458 ax 0 1 -1
input 458 ax 1 0 -1
input 467 kd 41
input 468 ku 41
input 469 ax 0 -1 -1
input 480 ax 0 0 -1
input 480 ax 1 -1 -1
input 492 ax 1 0 -1
input 549 ax 1 -1 -1
input 566 ax 0 1 -1
input 566 ax 1 0 -1
input 635 kd 41
input 636 ku 41
input 637 ax 0 -1 -1
input 708 ax 0 0 -1
input 708 ax 1 1 -1
input 738 ax 0 1 -1
input 738 ax 1 0 -1
input 760 ax 0 -1 -1
input 761 ax 0 0 -1
input 790 ax 0 1 -1
input 803 ax 0 0 -1
input 803 ax 1 -1 -1
input 833 ax 0 1 -1
input 833 ax 1 0 -1
input 928 kd 41
input 929 ku 41
input 930 ax 0 -1 -1
input 941 ax 0 0 -1
input 941 ax 1 1 -1
input 954 ax 1 0 -1
input 1083 ax 1 -1 -1
input 1094 ax 0 1 -1
input 1094 ax 1 0 -1
input 1163 kd 41
input 1164 ku 41
input 1165 ax 0 -1 -1
input 1216 ax 0 0 -1
input 1288 ax 0 1 -1
input 1372 ax 0 -1 -1
input 1396 ax 0 0 -1
input 1396 ax 1 1 -1
input 1456 kd 41
input 1457 ku 41
input 1458 ax 1 -1 -1
input 1486 ax 0 -1 -1
input 1486 ax 1 0 -1
input 1506 ax 0 0 -1
input 1581 ax 0 1 -1
input 1594 ax 0 0 -1
input 1594 ax 1 1 -1
input 1624 ax 0 1 -1
input 1624 ax 1 0 -1
input 1646 kd 41
input 1646 ax 0 0 -1
input 1647 ku 41
input 1648 ax 0 -1 -1
input 1664 ax 0 0 -1
input 1664 ax 1 -1 -1
input 1678 ax 1 0 -1
input 1771 ax 1 -1 -1
input 1788 ax 1 0 -1
input 1894 ax 1 1 -1
input 1906 ax 0 1 -1
input 1906 ax 1 0 -1
input 1934 kd 41
input 1935 ku 41
input 1940 ax 0 0 -1
input 1940 ax 1 -1 -1
input 1952 ax 0 -1 -1
input 1952 ax 1 0 -1
input 1967 ax 0 0 -1
input 2059 ax 1 1 -1
input 2064 ax 1 -1 -1
input 2069 ax 0 1 -1
input 2069 ax 1 0 -1
input 2083 ax 0 0 -1
input 2083 ax 1 1 -1
input 2084 kd 41
input 2084 ax 1 -1 -1
input 2085 ku 41
input 2119 ax 0 -1 -1
input 2119 ax 1 0 -1
input 2134 ax 0 0 -1
input 2209 ax 0 1 -1
input 2222 ax 0 0 -1
input 2222 ax 1 1 -1
input 2248 kd 41
input 2249 ku 41
input 2250 ax 1 -1 -1
input 2278 ax 0 -1 -1
input 2278 ax 1 0 -1
input 2291 ax 0 0 -1
input 2373 ax 0 1 -1
input 2386 ax 0 0 -1
input 2386 ax 1 1 -1
input 2411 kd 41
input 2412 ku 41
input 2413 ax 1 -1 -1
input 2416 ax 1 1 -1
input 2420 ax 0 -1 -1
input 2420 ax 1 0 -1
input 2434 ax 0 0 -1
input 2434 ax 1 1 -1
input 2450 ax 1 0 -1
input 2536 ax 1 1 -1
input 2552 ax 0 1 -1
input 2552 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523258ad2b7ce4ef6dc96f46b5ff41596d00e6acf070634c71957c4c225f543589e06ea44fa09
steps 51 ff6a649d470ab5b159377440f253dc3d957c913f9cfa2ce08bab59196d1c15daf629fdda07ebefaa1fe5334e6ce2cda8bad1e8eb1492e2464af75e2f1e2320dc1fddf35060dbac1be9d183a5cffc6b0c64da20501ec5424bba870f3d8a6a12cfeb9693df
steps 101 39d59adf88950c39c99507abca44d3ea7d4e69fba084c594d29718105d29b34ebedfd9f0b5aa4c342c34f63ef0a32d1aa0d1212264adfca4db95903669447e294008a76d348a35b46afafc461fe2a840e9e1cbeb98ce1f7af575c9247708e289e282c971
steps 151 388bb23eb449829d06a06dcb2d865b8c3bd528ca1176bbdfa91676f144b64e438d02a6a15f1b11c46f74f8b79b8a8524e2be586615b1f0a280f288c45dbceae735b3437838c1b151e94ea55bdd578a3b88872f9a8134c62f3dc8c03a812d15ebfea35ebc
steps 201 5646958094c59a457c2d6bf45c7ff35341d88a19c8a8ba9e985a6fd12b8d1afb9338a37c90036d0d6c6001eaa7894189c2c49e08c20be97a29d799ce6c7eede9dd487f3dd616dfa4276fac02890676611d2518e03c2dbfc94e643c786f5aaac9a30d5bd8
steps 251 838f94f4ccdfed54e8c78bf4f28ef94062d89d96a9859289f616dffc7540583de2665516ef20c54c522fdfe3969b37c56e8f665f4e3eb76e468dcf7ebb7e163fd6e50873da0b30d21cae8a744035f49ad8a9846291975a53c9dcc2b15b4588090137ae98
steps 301 9aa8f22f82910228fcd2555eb6a198eed8edf22b747b577d199bb49e8ddf48b97aa2d236d5e2af8f79a983bb2f313b2ba420501ae2d350779ad0957df4ffebd1d6ce5158eed1e61ea7f2a45f863499ba601ddb8098e9fd8518623aecb9f77989b8ed1610
steps 351 29a0f63274d9549f4ebe7bb4efdf194a4c29dc9aaa9f898a46edd3942976f8b797a563acbf770b67161880622aec8a5c8d40150736f7f780b5887a90da17eefea3a21fe91d66996df1b7076af1dce3a36033acf54bc49f5608e4f745a75d19670a39f9ab
steps 401 c7154f8646bd0ac26df95a88f87e5d8edb38c816f3852dd593f056e57414c1914045b55683b0b9e0016a2134c0d1513825d535ea277aea7b039dc32756b2a08d98dd4f94eec008598f855155e790618fa624feef0f8f5d7202a1a5bcfe1a4948a7c4313e
steps 451 4d4a295856cf61234a312c8ce7afda3ce6c474f083133e5ecd734d3afac195f839223a1a3be3f51524ac0e3aebe53d14a19719690a6439421795004583c134de42ccd06f1bce2f3c9c1bbd75ed3b40d2b1a18162b3ce9eadc6257c0932aae053e318e5dd
steps 501 d185d0886450e6203724472e1960f9ebe23fb475d51cbf6e320d97e764d227cc6e612a25c116e7f756f07dc60895c42a38b6fa75afae1a36119431a689c739021ec2eb98bfdce4372892e5763514c77eb86cf558c01c9f636599e11131e488ad5d128190
steps 551 cee7380e3a3bd78a0237f84ea2f09d808115446bc0c171d1e995d21d4a9528c37d3262dc262650e632a79a4f8f7045fac938dc0f27d26fcb3cfedc2ec462981bbbad412a4946177d02438525eaf7001f5cdfa78cf3edccc8746eae555947d41067df11d3
steps 601 56f501fc9ab41a4f050ef11fd5dc511c64c2524587666905355e55c6fb27d1cc1158e8c14ba278c8c09bccc024558adcabf32327205200ccdc1215a620f2646584629379197da9dd6c4757389a9587684c9236e122c6d07195be4359e11b04ca4a9320ca
steps 651 6c05afa9d436f9944afb28de3c0b5bac2639a86f3347a10a3200bdbcc486d8ca1955144fb0ee5f71b93eb28fa7d2a20ef71ff78dec587628964570adb8612b6679323d9be30346998a091b6736a62ba4299e458bbd5064c45caa1cecf14111d5f6a915f5
steps 701 c22317e421f84c468da5002012c3ef3e3bf24f54f74b241a5fb134a05d12ca8d723f3a6e95b4631a1b240c1ffc5cdf198c6deb08229c74aecab50dcfcf9934370c485d3f9db9542c79b730e768d1bd39e6db3d57fe5fc2e1baf670cbe99392e78840cc1e
steps 751 58a0cea94463601ba7f6bc99f7221716a3b4824ba30fd8f68f15503b78020c8d0ab9fd4ef405b46616aa67430e65f68eba5315f45a86e742178d46d47272aeca3f9fc3e87a09e06e37a7b6726e68a7126feb005143706d219c8a258f7ae6bdd203662581
steps 801 8b4b8111c7057e4c37f60eaf6cd30deea1874d7454b6fe4d64fc6b660611d739afe5a66e6e2d120901ea6b1cb03af05b3ed59a1644fec04a34fa67e5aa7fef8aa5d5332558f2a03553ec53bad66c62bb18e0eddd2b980cc28581b01874c07a8a48ca349b
steps 851 60571c030ffbb76844a7d623759232196ae913b9919aac999b23bc4cc78f5e96c7c211c22fe17f1a7c781b5e8de41bffe3a2f0fde57309676fa1a080e5fc835d66bd96dbc30f40fe7980ab19e64e266856e0d1dfe029467740ffd3510ce33f223275c409
steps 901 2035e1146be0843c4f5a7173be7dd53ab1489882415480ebde79662025b20ac258eb3cbdf325c5f4f2a46018b9b3e21f218938e1df8dffa5af341d02db022b41e1b01553b9f3549fdc1fc7e94fe4847b0d6eefb35991d6c593f78fc47a028f57ecb074bf
steps 951 2997051642244b7e64e62e525033df18abf3e8732236a404b20d389629ead30461236eb2cf4c9050b0863d630cef75abb323b46bac7e1832aa42010114529184e663def83e3466fe00877b5a479a7d82e2724518bb87ab816c778cb6dbdd9ff0fdc6d950
steps 1001 bf0d485bb4e2419f587df15d8b1ec9232be3f2ee23ca9f708695bf2f5bcaa7781a9a6523c734b9ab534d8a962999a2a6a57b0fca82953d76bb9a4d6c77a04eb27c4a8d2ad241cd8fd4d6a0c371bd5a52fbf72b5aae9f6c0c4eab88c6fb6966d8ee4e6507
steps 1051 166fdfa4f822b99e8d8eaab62e2ef9b4174a2e02f9749a36cbf66df25b4bbbb2bf5fe30b3a1f6ecb18e4c2c8f3440452b885077cfd2531e856b82b60f1e39b632aa942ae1bf9b6ab5934cf9541002d55c5e0552556b089176bec55873be688ec4669bc8b
steps 1101 4e8df418a679afb4b88ca484780c39fc4bc8344d538c1d93020c441f06a494123d197e965cb118b15532892c074445b219d083f92e24b6a3e6134b0b8596044bd88a1df34edb1a424b69c3f9176d86e0f1d83bf7c431d2175d30805139e47b7e630cfb4d
steps 1151 2b67bc3a4d28ba047290d89df9634685123dcc3071ab7cd6ed25d95d7913bc8c4476dd9943f28c139194fb502fb47722afa65b981ef4f5198eb10b241a951ea6041d788453d13e907123bf577e83900e417ccfb21e70ea60b268eebd426b316c30630a88
steps 1201 b7957505c41c555374551e56bcc24dee91eee418ee4fdce839a1718c0d69a2bd2022dc578ad9794ec7fd697a22d579bcff2af86eb5bb3a6bae5b89811c4687c14f0f9c6552bc52cd5e81b5eb8b846bb23403e156529f44c9b3f058003b59860f9cfdecb3
steps 1251 dca693e3c93cbff8701694cb1cc8777b65af7330232f78901105af6c14fc18f802693dd4cda0ff077fa06766345fe0b09ca0b7f0bc9a97ecc5ba434acfafbffd2454d3aee5ac6cb7311b70e5c7895a8effc081ba827c4032a377eb44025cb3317a40d157
steps 1301 df55a639ed5e039e7b352da14688ebeea9987cd6cb558da30128dd420b2b259f367c9357551cffe7c7d58c9bd7effa5e089f2c4478ca5905b5efb08742d2d82f555464e4cc57020bb5ee3b0cf92ac39da6bee3ca9f3ba37673e210506d0c9a13025e2a07
steps 1351 159448558c6aab40d5b13a84c23ac8b2d4212ee4072323d6b062a0fd822e14379e8b31aee72098d72d2d06c48a7bafa2789d68f46033799e298b485428b41dd90c2667a30c2fadeb236b8945dfe724c073ac32f152046f65f541a7c2d0c0c7b1c21e29bb
steps 1401 5beaba609311a91650f1f585d4233f39a4b2474cb52f0a76dfee18f7077fd1801c40d2477bd06b7335fca404dc36072b8f7f72e84118cbb93743e1cb703e125734c090d54c94329092567107b16baf6f66ad6cc10d10783da4d174624902b7c4a1f7ba23
steps 1451 65027bea4f4f21d895d31b263a7a9842d221529f89f55ba72fd86466b4e8a27fcf5de9e12f1b2466f4b1fb928c2faba8f6a3a36f51d4ca354beef2a7abe29a770073704273fc18b5075e0601a8e63f651de6e764beb5de9a844873b2e0741b712fd6dc50
steps 1501 6022922cbd1964b5f07d4415aa1a63d65a1f83ae8abdfe8771dbe9e0076495629b594a05932d592bef6d07439193d26310fec9fad3fcfefe1af8ea720535ff79673df20bcbcd4636ec2c462deb537bd2d041e00151a850a71aa82f2b86c26ecc1b5157ee
steps 1551 5ca26dce99986c449975be5981f1ae8350012b0aca8effe5e62ef4b053ea15021f7b6fbef4bc03fa23283a8f4e6662a0385f6977c1d0bc99e04fc66a82d705d11339e84fb06918ffe42332db59d72aa67ed01216898f2d79849513707ee9b8793fff7c9a
steps 1601 6d82ce0f89bba8068323aec789875f279de9940ea852f21877ff7f5ca6a38e297a7a8968c5079f838ed8894c679a65a34837d888d98c3fc74fba29643e0cb22d20e69657357cbeee915c2bab31500e2320c513b217029d3f0221e3a8d4d28424f50c2867
steps 1651 2758558c3345abeab10dd862b9d642ca6d6b947fe1f4faba63be39c2f187352496e47bff0b9e800fc2b8c5f28a124f47af5c2224b29c4633214d4272cb80c431076d2a8cc2dff2abb00558f18102690210b7bc767a45ea65043674be211e819197662db6
steps 1701 9cb395a9f7a91482f55ef284536ef7dcd20386622fe14bb52d78251b47ae1ddd0c697363b0f05bf8eb1a9ba81ce8cc9155fbcbdd5926ecc88a77df91ccd5dfb119c9f596ed1acc91edeeb7fe3058c97b751526719345f2b1e4b541931644f147669c529d
steps 1751 eafa489628f60cf6d79598237a8f6a3970e3243a9c010586d6cfc07b9c20f83c4b6c13f7ac45918aafba3c0635d4b46f71acab25b69c159dfc84746ed30b93ae5708f3f2f5536a9a8d96c8c81b010186738fa698ba141f1f0f27537033cc3d10981b8082
steps 1801 98c8eb522447a7f247e61cce634ee84687c92aeae760b9f6eb50fcd385b8020087f95b8554310b540d9919ef62abecbd2fd37d53efd78c6675716362db1cc5ef70174942178ac3f05ed76a0830b8236bcb58ad2904d315d4da0dbdd50f390bae38d0e022
steps 1851 546509a65199042c201a2bb536bbfbc3a368759a2d4273e85f6e5b0294ae6871e728ca92961b79ed71f3a07046444583b3aa27236bdc609646c11f2612a56bd6bcf93bca488a4a89fda31c93ecbaaf9c6d620719bc2848c881c3a7ed64167910e7c38e47
steps 1901 e883ea1f5f502e305d866c2534861018c4902858e42127d86dd311a392329278e24dfe6dea7818638192a56c5c3c7ddafb584eee05922af78d41d783ea2b5c3a4d29100860da1554565d00d0352cece5cfb1e516e4dab093cb91d866ed652dd4fad259f6
steps 1951 e2ab097a8377125388852418aa6ca8042b1bd808bd1af2838bda6b5c0ed5b7ec3f9674db3c6bfe00b409ad26515fea638945512b372008d73b4d143fb0fe0102883b7c07f53b8f6b1f65a9969eb31d896ca78858a9b178b1fab1d77b862ce4068dcbb12e
steps 2001 c5759c7b10d4efcdbde69327a0871abc9b15efec6e3186bcbc139d612a6f77514cd2d8b5f8f18611700d50043f25d457462e6dcae3019030b6764b06462a90d49ea220ba33dbc9fa8ededebd2e68565e7312e73311032e102a45ad79a960ba87904c73f5
steps 2051 f3d6959b86c959086ecf53549f9c6be416695c74b55921cfd850e25fa6ff78cbb55e3ececd85bb5b4b77bd3853ed789b50446512cb4d49b11019fd975191d99b43a94a1a3526955c5f18c41ef2439f01ef0633d512b64d2d749234e9cfb94b2891ae0085
steps 2101 e70a97e4a6b4e64ad78b84150dfc2a55c96fa62ad6d092a33076d110cdfee61e561ab8ef255902ae26ddc9a7c9ada42b04a8ff98348d29f03ae1262f3a60474704b578587c55773465c2184f975d82a83c6c14689b6da78e272a
check 61 50 1c343a7697dcfa09
set L10.bush(10,0) exploded 0
set L10.bush(10,10) exploded 0
set L10.bush(10,2) exploded 0
set L10.bush(10,4) exploded 0
set L10.bush(10,6) exploded 0
set L10.bush(10,8) exploded 0
set L10.bush(11,3) exploded 0
set L10.bush(12,0) exploded 0
set L10.bush(12,10) exploded 0
set L10.bush(12,2) exploded 0
set L10.bush(12,4) exploded 0
set L10.bush(12,6) exploded 0
set L10.bush(12,8) exploded 0
set L10.bush(13,5) exploded 0
set L10.bush(14,1) exploded 0
set L10.bush(14,5) exploded 0
set L10.bush(14,9) exploded 0
set L10.bush(15,2) exploded 0
set L10.bush(15,3) exploded 0
set L10.bush(15,8) exploded 0
set L10.bush(16,0) exploded 0
set L10.bush(16,10) exploded 0
set L10.bush(16,3) exploded 0
set L10.bush(16,7) exploded 0
set L10.bush(2,1) exploded 0
set L10.bush(2,5) exploded 0
set L10.bush(2,9) exploded 0
set L10.bush(3,5) exploded 0
set L10.bush(3,7) exploded 0
set L10.bush(4,0) exploded 0
set L10.bush(4,10) exploded 0
set L10.bush(4,2) exploded 0
set L10.bush(4,4) exploded 0
set L10.bush(4,6) exploded 0
set L10.bush(4,8) exploded 0
set L10.bush(5,5) exploded 0
set L10.bush(6,0) exploded 0
set L10.bush(6,10) exploded 0
set L10.bush(6,2) exploded 0
set L10.bush(6,4) exploded 0
set L10.bush(6,6) exploded 0
set L10.bush(6,8) exploded 0
set L10.bush(7,9) exploded 0
set L10.bush(8,3) exploded 0
set L10.bush(8,7) exploded 0
set L10.bush(9,3) exploded 0
set L10.bush(9,5) exploded 0
set L10.bush(9,7) exploded 0
set L10.dog1 dead 0
set L10.dog1 moving 1
set L10.dog1 on 1
set L10.dog1 smells 0
set L10.dog1 speed 2.20000005
set L10.dog1 tx 16
set L10.dog1 ty 9
set L10.dog1 x 137.297195
set L10.dog1 y 7.45917606
set L10.dog2 dead 0
set L10.dog2 moving 0
set L10.dog2 on 1
set L10.dog2 smells 0
set L10.dog2 speed 0
set L10.dog2 tx 14
set L10.dog2 ty 6
set L10.dog2 x 134.449997
set L10.dog2 y 5.20000029
set L10.farmer1 moving 0
set L10.farmer1 on 1
set L10.farmer1 speed 0
set L10.farmer1 state 0
set L10.farmer1 tx 8
set L10.farmer1 ty 4
set L10.farmer1 x 127.849998
set L10.farmer1 y 3.60000014
set L9.bush(10,0) exploded 0
set L9.bush(10,10) exploded 0
set L9.bush(10,2) exploded 0
set L9.bush(10,4) exploded 0
set L9.bush(10,6) exploded 0
set L9.bush(10,8) exploded 0
set L9.bush(11,1) exploded 0
set L9.bush(11,5) exploded 0
set L9.bush(11,7) exploded 0
set L9.bush(11,9) exploded 0
set L9.bush(12,0) exploded 0
set L9.bush(12,10) exploded 0
set L9.bush(12,2) exploded 0
set L9.bush(12,4) exploded 0
set L9.bush(12,6) exploded 0
set L9.bush(12,8) exploded 0
set L9.bush(13,5) exploded 0
set L9.bush(13,7) exploded 0
set L9.bush(14,0) exploded 0
set L9.bush(14,5) exploded 0
set L9.bush(14,9) exploded 0
set L9.bush(2,3) exploded 0
set L9.bush(2,9) exploded 0
set L9.bush(3,7) exploded 0
set L9.bush(3,8) exploded 0
set L9.bush(4,0) exploded 0
set L9.bush(4,10) exploded 0
set L9.bush(4,2) exploded 0
set L9.bush(4,4) exploded 0
set L9.bush(4,6) exploded 0
set L9.bush(6,0) exploded 0
set L9.bush(6,10) exploded 0
set L9.bush(6,2) exploded 0
set L9.bush(6,4) exploded 0
set L9.bush(6,6) exploded 0
set L9.bush(6,8) exploded 0
set L9.bush(7,9) exploded 0
set L9.bush(8,1) exploded 0
set L9.bush(8,5) exploded 0
set L9.bush(8,9) exploded 0
set L9.bush(9,3) exploded 0
set L9.dog1 dead 0
set L9.dog1 moving 1
set L9.dog1 on 1
set L9.dog1 smells 0
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 111.600571
set L9.dog1 y 2.93483543
set L9.dog2 dead 0
set L9.dog2 moving 1
set L9.dog2 on 1
set L9.dog2 smells 0
set L9.dog2 speed 2.17000008
set L9.dog2 tx 14
set L9.dog2 ty 3
set L9.dog2 x 117.606186
set L9.dog2 y 2.94981718
set L9.farmer1 moving 0
set L9.farmer1 on 1
set L9.farmer1 speed 0
set L9.farmer1 state 0
set L9.farmer1 tx 8
set L9.farmer1 ty 8
set L9.farmer1 x 113.050003
set L9.farmer1 y 6.80000019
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
set pig x 120.112968
set pig y 4.30112791
set timer left 57.6399918
set timer running 1
check 121 100 3ddb5251ed2893df
set L10.dog1 ty 8
set L10.dog1 x 137.127258
set L10.dog1 y 7.0059948
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 110.281059
set L9.dog1 y 2.00062323
set L9.dog2 x 117.667122
set L9.dog2 y 3.11236358
set pig ty 1
set pig x 119.059731
set pig y 1.49214101
set timer left 56.6399689
check 181 150 26f16d0f92cfc971
set L10.bomb1 exploded 0
set L10.bomb1 x 120.650002
set L10.bomb1 y 0.400000095
set L10.dog1 x 137.111801
set L10.dog1 y 6.9647994
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 9
set L9.dog1 x 111.790764
set L9.dog1 y 2.00001073
set L9.dog2 ty 2
set L9.dog2 x 117.270935
set L9.dog2 y 2.05581617
set pig cooldown 1
set pig tx 1
set pig ty 0
set pig x 120.07325
set pig y 0.497692108
set timer left 55.639946
check 241 200 f444f1c1014c5ebc
set L10.dog1 x 137.06546
set L10.dog1 y 6.84120417
set L9.dog1 x 112.012779
set L9.dog1 y 2.00000048
set L9.dog2 ty 3
set L9.dog2 x 117.697624
set L9.dog2 y 3.19363332
set pig cooldown 0
set pig tx 0
set pig ty 2
set pig x 119.57991
set pig y 1.90218616
set timer left 54.6399231
check 301 250 7d8ee22c385e5bd8
drop L10.bomb1
set L10.bomb2 exploded 0
set L10.bomb2 x 122.25
set L10.bomb2 y 2
set L10.bush(2,1) exploded 1
set L10.bush(4,0) exploded 1
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 ty 9
set L10.dog1 x 137.343552
set L10.dog1 y 7.5827775
set L9.dog1 tx 8
set L9.dog1 ty 4
set L9.dog1 x 111.765465
set L9.dog1 y 3.37449002
set L9.dog2 x 117.575699
set L9.dog2 y 2.86854506
set pig cooldown 1
set pig tx 2
set pig x 121.337708
set pig y 1.78982663
set timer left 53.6399002
check 361 300 a6f7820e6fdfae98
drop L10.bush(2,1)
drop L10.bush(4,0)
set L10.dog1 ty 8
set L10.dog1 x 137.050003
set L10.dog1 y 6.8000083
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 9
set L9.dog1 x 112.820091
set L9.dog1 y 3.59947658
set L9.dog2 ty 2
set L9.dog2 x 117.362373
set L9.dog2 y 2.29963398
set pig cooldown 0
set pig tx 3
set pig ty 0
set pig x 121.633186
set pig y 0.497692108
set timer left 52.6398773
check 421 350 983d9022690e1610
drop L10.bomb2
set L10.bomb3 exploded 0
set L10.bomb3 x 123.650002
set L10.bomb3 y 0.400000095
set L10.bush(4,2) exploded 1
set L10.dog1 ty 9
set L10.dog1 x 137.343552
set L10.dog1 y 7.58277845
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 111.697708
set L9.dog1 y 3.15001082
set L9.dog2 ty 4
set L9.dog2 x 117.789055
set L9.dog2 y 3.43745112
set pig cooldown 1
set pig tx 4
set pig ty 1
set pig x 123.043785
set pig y 1.05948973
set timer left 51.6398544
check 481 400 41c910bb7ae4f9ab
drop L10.bush(4,2)
set L10.bomb4 exploded 0
set L10.bomb4 x 124.25
set L10.bomb4 y 2
set L10.dog1 ty 8
set L10.dog1 x 137.050003
set L10.dog1 y 6.80000925
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 9
set L9.dog1 ty 2
set L9.dog1 x 112.238686
set L9.dog1 y 2.00038004
set L9.dog2 ty 3
set L9.dog2 x 117.484268
set L9.dog2 y 2.62472701
set pig ty 2
set pig x 123.338692
set pig y 1.84600639
set timer left 50.6398315
check 541 450 d73d77ffaa56313e
drop L10.bomb3
set L10.bush(6,0) exploded 1
set L10.dog1 ty 9
set L10.dog1 x 137.343552
set L10.dog1 y 7.58277893
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 x 111.382179
set L9.dog1 y 2.33418179
set L9.dog2 x 117.453812
set L9.dog2 y 2.54345107
set pig cooldown 0
set pig ty 1
set pig x 123.149109
set pig y 1.34038854
set timer left 49.6398087
check 601 500 8926657cbc5be5dd
drop L10.bomb4
drop L10.bush(6,0)
set L10.bush(6,2) exploded 1
set L10.dog1 ty 8
set L10.dog1 x 137.050003
set L10.dog1 y 6.80000973
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 110.95594
set L9.dog1 y 3.59825253
set L9.dog2 ty 4
set L9.dog2 x 117.819519
set L9.dog2 y 3.51872659
set pig tx 6
set pig ty 0
set pig x 124.573067
set pig y 0.497692108
set timer left 48.6397858
check 661 550 c495dca6b5238190
drop L10.bush(6,2)
set L10.bomb5 exploded 0
set L10.bomb5 x 126.650002
set L10.bomb5 y 0.400000095
set L10.dog1 ty 9
set L10.dog1 x 137.343552
set L10.dog1 y 7.58277941
set L9.dog1 x 111.133568
set L9.dog1 y 3.59979463
set L9.dog2 ty 2
set L9.dog2 x 117.39283
set L9.dog2 y 2.38090873
set pig cooldown 1
set pig x 125.173042
set timer left 47.6397629
check 721 600 808bd1f373f511d3
set L10.dog1 ty 8
set L10.dog1 x 137.050003
set L10.dog1 y 6.80000973
set L9.dog1 tx 8
set L9.dog1 ty 2
set L9.dog1 x 111.319206
set L9.dog1 y 2.18457246
set L9.dog2 ty 3
set L9.dog2 x 117.545235
set L9.dog2 y 2.78726935
set pig cooldown 0
set pig tx 4
set pig ty 1
set pig x 123.06485
set pig y 1.11566949
set timer left 46.63974
check 781 650 2d132346e60920ca
drop L10.bomb5
set L10.bush(10,0) exploded 1
set L10.dog1 ty 9
set L10.dog1 x 137.343552
set L10.dog1 y 7.58277941
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 9
set L9.dog1 x 112.233559
set L9.dog1 y 2.00030303
set L9.dog2 ty 4
set L9.dog2 x 117.728081
set L9.dog2 y 3.27490926
set pig tx 5
set pig ty 2
set pig x 124.379715
set pig y 1.90218616
set timer left 45.6397171
check 841 700 61cd5987b11f15f5
drop L10.bush(10,0)
set L10.dog1 ty 8
set L10.dog1 x 137.050003
set L10.dog1 y 6.80000973
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 111.547081
set L9.dog1 y 2.7920382
set L9.dog2 ty 2
set L9.dog2 x 117.301399
set L9.dog2 y 2.13708997
set pig tx 6
set pig ty 0
set pig x 124.933052
set pig y 0.497692108
set timer left 44.6396942
check 901 750 64829a6c9756cc1e
set L10.dog1 moving 1
set L10.dog1 speed 2.20000005
set L10.dog1 ty 9
set L10.dog1 x 137.328094
set L10.dog1 y 7.54158115
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 ty 4
set L9.dog1 x 111.812057
set L9.dog1 y 3.49880028
set L9.dog2 ty 3
set L9.dog2 x 117.636665
set L9.dog2 y 3.03108835
set pig tx 9
set pig x 127.920784
set pig y 0.450387746
set timer left 43.6396713
check 961 800 081fda3306092581
set L10.bomb6 exploded 0
set L10.bomb6 x 129.649994
set L10.bomb6 y 0.400000095
set L10.dog1 x 137.266296
set L10.dog1 y 7.37678862
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 9
set L9.dog1 x 112.819931
set L9.dog1 y 3.59946108
set L9.dog2 x 117.636642
set L9.dog2 y 3.03109097
set pig cooldown 1
set pig tx 10
set pig ty 1
set pig x 129.052551
set pig y 1.0683651
set timer left 42.6396484
check 1021 850 1899e8efd39a349b
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 ty 8
set L10.dog1 x 137.050003
set L10.dog1 y 6.80000973
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 111.418831
set L9.dog1 y 2.44870162
set L9.dog2 ty 2
set L9.dog2 x 117.301414
set L9.dog2 y 2.13708878
set pig cooldown 0
set timer left 41.6396255
check 1081 900 66ddc7f97209c409
drop L10.bomb6
set L10.bush(12,0) exploded 1
set L10.dog1 moving 1
set L10.dog1 speed 2.20000005
set L10.dog1 ty 9
set L10.dog1 x 137.235397
set L10.dog1 y 7.29439163
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 110.286278
set L9.dog1 y 2.00118709
set L9.dog2 ty 4
set L9.dog2 x 117.728111
set L9.dog2 y 3.27490544
set timer left 40.6396027
check 1141 950 af9439867b2b74bf
drop L10.bush(12,0)
set L10.dog1 ty 8
set L10.dog1 x 137.173599
set L10.dog1 y 7.12959623
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 x 111.662773
set L9.dog1 y 2.00002241
set L9.dog2 ty 3
set L9.dog2 x 117.545227
set L9.dog2 y 2.78727198
set pig tx 12
set pig ty 0
set pig x 131.180786
set pig y 0.499056458
set timer left 39.6395798
check 1201 1000 2779f8d38531d950
set L10.bomb7 exploded 0
set L10.bomb7 x 132.649994
set L10.bomb7 y 0.400000095
set L10.dog1 ty 9
set L10.dog1 x 137.219955
set L10.dog1 y 7.2531929
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 9
set L9.dog1 x 112.240013
set L9.dog1 y 2.00000072
set L9.dog2 ty 2
set L9.dog2 x 117.392853
set L9.dog2 y 2.38090634
set pig cooldown 1
set pig x 130.580811
set timer left 38.6395569
check 1261 1050 19e6485c4b4e6507
set L10.dog1 x 137.250854
set L10.dog1 y 7.33558846
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 111.610229
set L9.dog1 y 2.96038723
set L9.dog2 ty 4
set L9.dog2 x 117.819527
set L9.dog2 y 3.51872444
set pig cooldown 0
set pig tx 11
set pig x 129.86084
set timer left 37.639534
check 1321 1100 80998c8dbe01bc8b
drop L10.bomb7
drop L10.bush(14,1)
drop L10.bush(16,0)
set L10.dog1 x 137.235397
set L10.dog1 y 7.29439163
set L10.key1 on 1
set L10.key1 x 134.649994
set L10.key1 y 0.400000095
set L9.dog1 x 111.578987
set L9.dog1 y 2.8772788
set L9.dog2 ty 3
set L9.dog2 x 117.453789
set L9.dog2 y 2.54345441
set pig tx 13
set pig x 131.540771
set timer left 36.6395111
check 1381 1150 53f8e20356cbfb4d
set L10.dog1 speed 2.52999997
set L10.dog1 x 137.308029
set L10.dog1 y 7.48802328
set L10.dog2 moving 1
set L10.dog2 speed 2.52999997
set L10.dog2 x 134.854782
set L10.key1 on 0
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 2
set L9.dog1 x 111.251595
set L9.dog1 y 2.00424981
set L9.dog2 x 117.484291
set L9.dog2 y 2.62472343
set pig key 1
set pig tx 15
set pig x 133.580688
set timer left 35.6394882
check 1441 1200 1efe076a4b280a88
set L10.dog1 ty 8
set L10.dog1 x 137.165863
set L10.dog1 y 7.10900784
set L10.dog2 smells 1
set L10.dog2 speed 2.65649986
set L10.dog2 tx 16
set L10.dog2 ty 5
set L10.dog2 x 136.107559
set L10.dog2 y 4.28932524
set L10.farmer1 state 1
set L9.dog1 ty 4
set L9.dog1 x 111.844002
set L9.dog1 y 3.58401608
set L9.dog2 ty 4
set L9.dog2 x 117.78904
set L9.dog2 y 3.43745446
set pig tx 14
set pig ty 3
set pig x 133.661469
set pig y 2.63388729
set timer left 34.6394653
check 1501 1250 88615ce1d4c7ecb3
set L10.bomb8 exploded 0
set L10.bomb8 x 133.850006
set L10.bomb8 y 3.60000014
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 x 137.05928
set L10.dog1 y 6.82474136
set L10.dog2 smells 0
set L10.dog2 speed 2.82516742
set L10.dog2 x 136.111038
set L10.dog2 y 4.29612923
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 ty 3
set L9.dog1 x 111.501045
set L9.dog1 y 2.66941404
set L9.dog2 ty 2
set L9.dog2 x 117.362358
set L9.dog2 y 2.29963565
set pig cooldown 1
set pig tx 13
set pig ty 2
set pig x 132.691849
set pig y 2.12826943
set timer left 33.6394424
check 1561 1300 1c0b974864a3d157
set L10.dog1 ty 9
set L10.dog1 x 137.343552
set L10.dog1 y 7.58278179
set L10.dog2 speed 2.52999997
set L10.dog2 ty 6
set L10.dog2 x 136.388809
set L10.dog2 y 5.03679562
set L10.farmer1 state 0
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 110.274727
set L9.dog1 y 2.00010562
set L9.dog2 ty 3
set L9.dog2 x 117.575706
set L9.dog2 y 2.86854291
set pig cooldown 0
set pig x 132.455566
set pig y 2.105021
set timer left 32.6394196
check 1621 1350 d6f39d8f23752a07
drop L10.bomb8
drop L10.bush(12,4)
drop L10.bush(14,5)
set L10.dog1 ty 8
set L10.dog1 x 137.05928
set L10.dog1 y 6.82474232
set L10.dog2 smells 1
set L10.dog2 speed 3.79500008
set L10.dog2 x 136.360382
set L10.dog2 y 4.96101522
set L10.farmer1 state 1
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 111.521973
set L9.dog1 y 2.7345922
set L9.dog2 x 117.697601
set L9.dog2 y 3.19363642
set pig tx 14
set pig ty 4
set pig x 133.600067
set pig y 3.3941896
set timer left 31.6393967
check 1681 1400 ff7fd2c2256d29bb
set L10.bomb9 exploded 0
set L10.bomb9 x 134.850006
set L10.bomb9 y 3.60000014
set L10.dog1 ty 9
set L10.dog1 x 137.343552
set L10.dog1 y 7.58278227
set L10.dog2 smells 0
set L10.dog2 speed 3.45766687
set L10.dog2 x 136.363632
set L10.dog2 y 4.96970606
set L10.farmer1 state 0
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 9
set L9.dog1 ty 4
set L9.dog1 x 112.812965
set L9.dog1 y 3.59871578
set L9.dog2 ty 2
set L9.dog2 x 117.270927
set L9.dog2 y 2.05581689
set pig cooldown 1
set pig ty 3
set pig x 133.710403
set pig y 2.88857174
set timer left 30.6393738
check 1741 1450 86d6946db48eba23
set L10.dog1 ty 8
set L10.dog1 x 137.05928
set L10.dog1 y 6.82474279
set L10.dog2 smells 1
set L10.dog2 speed 3.20466709
set L10.dog2 ty 5
set L10.dog2 x 136.257339
set L10.dog2 y 4.68623114
set L10.farmer1 state 1
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 x 111.812691
set L9.dog1 y 3.43581629
set L9.dog2 ty 3
set L9.dog2 x 117.667152
set L9.dog2 y 3.11236072
set pig cooldown 0
set timer left 29.6393509
check 1801 1500 a6f8226fd1b0dc50
drop L10.bomb9
drop L10.bush(15,3)
set L10.bomb10 exploded 0
set L10.bomb10 x 134.550003
set L10.bomb10 y 2.79999995
set L10.dog1 ty 9
set L10.dog1 x 137.343552
set L10.dog1 y 7.58278275
set L10.dog2 smells 0
set L10.dog2 speed 2.99383402
set L10.dog2 x 136.161102
set L10.dog2 y 4.42960405
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 2
set L9.dog1 x 111.26152
set L9.dog1 y 2.03064346
set L9.dog2 x 117.606171
set L9.dog2 y 2.94981813
set pig ty 2
set pig x 133.41539
set pig y 2.10205507
set timer left 28.639328
check 1861 1550 138ebe73388957ee
set L10.dog1 ty 8
set L10.dog1 x 137.05928
set L10.dog1 y 6.82474327
set L10.dog2 speed 2.52999997
set L10.dog2 ty 6
set L10.dog2 x 136.347366
set L10.dog2 y 4.92627859
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 ty 4
set L9.dog1 x 111.572029
set L9.dog1 y 3.57723522
set L9.dog2 ty 2
set L9.dog2 x 117.331894
set L9.dog2 y 2.21836138
set timer left 27.6393051
check 1921 1600 a4c9d58ff6ad7c9a
drop L10.bomb10
set L10.bush(15,2) exploded 1
set L10.bush(16,3) exploded 1
set L10.dog1 moving 1
set L10.dog1 speed 2.52999997
set L10.dog1 x 137.165894
set L10.dog1 y 7.10900688
set L10.dog2 speed 3.66849995
set L10.dog2 x 136.408951
set L10.dog2 y 5.09054136
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 x 110.861946
set L9.dog1 y 3.59962344
set L9.dog2 ty 4
set L9.dog2 x 117.758583
set L9.dog2 y 3.35617805
set pig tx 15
set pig ty 3
set pig x 134.406082
set pig y 2.66385269
set timer left 26.6392822
check 1981 1650 ec70532201c82867
drop L10.bush(15,2)
drop L10.bush(16,3)
set L10.bomb11 exploded 0
set L10.bomb11 x 135.550003
set L10.bomb11 y 2.79999995
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 ty 9
set L10.dog1 x 137.343552
set L10.dog1 y 7.58278322
set L10.dog2 speed 2.82516742
set L10.dog2 x 136.409241
set L10.dog2 y 5.09132814
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 111.5056
set L9.dog1 y 2.68180275
set L9.dog2 ty 3
set L9.dog2 x 117.514748
set L9.dog2 y 2.70599961
set pig cooldown 1
set pig ty 2
set pig x 134.435349
set pig y 2.10205507
set timer left 25.6392593
check 2041 1700 d54fd9cc24792db6
set L10.dog1 ty 8
set L10.dog1 x 137.05928
set L10.dog1 y 6.82474375
set L10.dog2 speed 2.65649986
set L10.dog2 ty 5
set L10.dog2 x 136.283981
set L10.dog2 y 4.75732994
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 110.279526
set L9.dog1 y 2.00048685
set L9.dog2 x 117.423332
set L9.dog2 y 2.46217871
set pig cooldown 0
set timer left 24.6392365
check 2101 1750 47a1f49abf1d529d
drop L10.bomb11
set L10.bomb12 exploded 0
set L10.bomb12 x 135.25
set L10.bomb12 y 2
set L10.dog1 ty 9
set L10.dog1 x 137.343552
set L10.dog1 y 7.58278322
set L10.dog2 speed 2.99383283
set L10.dog2 x 136.021057
set L10.dog2 y 4.05614758
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 x 111.281113
set L9.dog1 y 2.16361594
set L9.dog2 ty 4
set L9.dog2 x 117.849998
set L9.dog2 y 3.599998
set pig cooldown 1
set pig tx 16
set pig ty 1
set pig x 134.881378
set pig y 1.37171817
set timer left 23.6392136
check 2161 1800 f8b01cb71d5f8082
set L10.dog1 ty 8
set L10.dog1 x 137.05928
set L10.dog1 y 6.82474375
set L10.dog2 speed 2.52999997
set L10.dog2 ty 4
set L10.dog2 x 135.965408
set L10.dog2 y 3.90769696
set L10.farmer1 state 0
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 111.127487
set L9.dog1 y 3.5906291
set L9.dog2 ty 3
set L9.dog2 x 117.423317
set L9.dog2 y 2.46218133
set pig cooldown 0
set pig tx 15
set pig ty 0
set pig x 133.850845
set pig y 0.504088581
set timer left 22.6391907
check 2221 1850 f97d60eb7c99e022
drop L10.bomb12
set L10.dog1 ty 9
set L10.dog1 x 137.343552
set L10.dog1 y 7.58278322
set L10.dog2 ty 5
set L10.dog2 x 136.249664
set L10.dog2 y 4.66573811
set L9.dog1 tx 8
set L9.dog1 x 111.394089
set L9.dog1 y 3.59982634
set L9.dog2 x 117.514763
set L9.dog2 y 2.70599627
set pig tx 16
set pig x 134.450638
set pig y 0.500723481
set timer left 21.6391678
check 2281 1900 6100e81e1a3a8e47
set L10.bomb13 exploded 0
set L10.bomb13 x 135.25
set L10.bomb13 y 2
set L10.dog1 ty 8
set L10.dog1 x 137.05928
set L10.dog1 y 6.82474375
set L10.dog2 ty 6
set L10.dog2 x 136.372238
set L10.dog2 y 4.99266195
set L10.farmer1 state 1
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 3
set L9.dog1 x 111.552269
set L9.dog1 y 2.80629754
set L9.dog2 ty 4
set L9.dog2 x 117.75856
set L9.dog2 y 3.3561821
set pig cooldown 1
set pig x 134.330643
set timer left 20.6391449
check 2341 1950 1ab24822a65c59f6
set L10.dog1 ty 9
set L10.dog1 x 137.343552
set L10.dog1 y 7.58278322
set L10.dog2 ty 5
set L10.dog2 x 136.087967
set L10.dog2 y 4.23462152
set L10.farmer1 state 0
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 9
set L9.dog1 ty 4
set L9.dog1 x 112.692215
set L9.dog1 y 3.59939408
set L9.dog2 ty 2
set L9.dog2 x 117.331871
set L9.dog2 y 2.21836305
set pig cooldown 0
set pig tx 15
set pig x 133.850708
set pig y 0.498952299
set timer left 19.639122
check 2401 2000 f2f7b8bdbf4fb12e
drop L10.bomb13
set L10.dog1 ty 8
set L10.dog1 x 137.05928
set L10.dog1 y 6.82474375
set L10.dog2 ty 4
set L10.dog2 x 135.910324
set L10.dog2 y 3.76084256
set L9.dog1 tx 8
set L9.dog1 x 112.070572
set L9.dog1 y 3.59997845
set L9.dog2 ty 3
set L9.dog2 x 117.606186
set L9.dog2 y 2.94981551
set pig tx 16
set pig ty 1
set pig x 134.784622
set pig y 1.22928917
set timer left 18.6390991
check 2461 2050 b1eaddaa0eff73f5
set L10.bomb14 exploded 0
set L10.bomb14 x 135.25
set L10.bomb14 y 2
set L10.dog1 moving 1
set L10.dog1 speed 2.52999997
set L10.dog1 ty 9
set L10.dog1 x 137.272507
set L10.dog1 y 7.39327097
set L10.dog2 smells 1
set L10.dog2 speed 2.74083304
set L10.dog2 ty 5
set L10.dog2 x 136.197845
set L10.dog2 y 4.52757359
set L10.farmer1 state 1
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 x 110.871689
set L9.dog1 y 3.60000038
set L9.dog2 x 117.667122
set L9.dog2 y 3.11236358
set pig cooldown 1
set pig tx 15
set pig ty 3
set pig x 134.672531
set pig y 2.68996286
set timer left 17.6390762
check 2521 2100 9c8bd9a1ab110085
set L10.dog1 x 137.325775
set L10.dog1 y 7.53540707
set L10.dog2 speed 3.45766687
set L10.dog2 x 136.139206
set L10.dog2 y 4.37124157
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 111.600166
set L9.dog1 y 2.93443131
set L9.dog2 ty 2
set L9.dog2 x 117.270935
set L9.dog2 y 2.05581617
set pig cooldown 0
set timer left 16.6390533
check 2575 2145 5d5d3d52f4eba0e2
drop L10.bomb14
drop L10.dog2
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 ty 8
set L10.dog1 x 137.05928
set L10.dog1 y 6.82474375
set L9.dog1 x 111.709503
set L9.dog1 y 3.22536325
set L9.dog2 ty 4
set L9.dog2 x 117.758583
set L9.dog2 y 3.35617805
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 136.156769
set pig y 3.50729489
set timer left 15.7390327
set timer running 0
end 2575

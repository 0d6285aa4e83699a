bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-9c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 108 ax 0 1 -1
input 108 ax 1 0 -1
input 160 kd 41
input 161 ku 41
input 162 ax 0 -1 -1
input 173 ax 0 0 -1
input 173 ax 1 1 -1
input 203 ax 0 1 -1
input 203 ax 1 0 -1
input 216 ax 0 0 -1
input 222 kd 41
input 223 ku 41
input 224 ax 0 -1 -1
input 238 ax 0 0 -1
input 238 ax 1 -1 -1
input 251 ax 1 0 -1
input 315 ax 1 -1 -1
input 331 ax 0 1 -1
input 331 ax 1 0 -1
input 379 kd 41
input 380 ku 41
input 381 ax 0 -1 -1
input 390 ax 0 0 -1
input 390 ax 1 1 -1
input 420 ax 0 1 -1
input 420 ax 1 0 -1
input 434 ax 0 0 -1
input 441 kd 41
input 442 ku 41
input 443 ax 0 -1 -1
input 457 ax 0 0 -1
input 457 ax 1 -1 -1
input 469 ax 1 0 -1
input 534 ax 1 -1 -1
input 552 ax 0 1 -1
input 552 ax 1 0 -1
input 620 kd 41
input 621 ku 41
input 622 ax 0 -1 -1
input 691 ax 0 0 -1
input 691 ax 1 1 -1
input 721 ax 0 1 -1
input 721 ax 1 0 -1
input 745 ax 0 -1 -1
input 749 ax 0 0 -1
input 775 ax 0 1 -1
input 788 ax 0 0 -1
input 788 ax 1 -1 -1
input 818 ax 0 1 -1
input 818 ax 1 0 -1
input 913 kd 41
input 914 ku 41
input 915 ax 0 -1 -1
input 924 ax 0 0 -1
input 924 ax 1 1 -1
input 936 ax 1 0 -1
input 1068 ax 1 -1 -1
input 1080 ax 0 1 -1
input 1080 ax 1 0 -1
input 1129 kd 41
input 1130 ku 41
input 1131 ax 0 -1 -1
input 1141 ax 0 0 -1
input 1141 ax 1 1 -1
input 1153 ax 1 0 -1
input 1254 ax 1 -1 -1
input 1266 ax 0 1 -1
input 1266 ax 1 0 -1
input 1301 ax 0 0 -1
input 1301 ax 1 1 -1
input 1309 kd 41
input 1310 ku 41
input 1311 ax 1 -1 -1
input 1320 ax 0 -1 -1
input 1320 ax 1 0 -1
input 1355 ax 0 0 -1
input 1355 ax 1 1 -1
input 1367 ax 1 0 -1
input 1371 kd 41
input 1372 ku 41
input 1373 ax 1 -1 -1
input 1385 ax 0 -1 -1
input 1385 ax 1 0 -1
input 1424 ax 0 0 -1
input 1424 ax 1 1 -1
input 1433 kd 41
input 1434 ku 41
input 1435 ax 1 -1 -1
input 1446 ax 0 -1 -1
input 1446 ax 1 0 -1
input 1466 ax 0 0 -1
input 1558 ax 0 1 -1
input 1572 ax 0 0 -1
input 1572 ax 1 1 -1
input 1602 ax 0 1 -1
input 1602 ax 1 0 -1
input 1682 ax 0 0 -1
input 1682 ax 1 1 -1
input 1722 kd 41
input 1722 ax 1 -1 -1
input 1723 ku 41
input 1723 ax 1 0 -1
input 1724 ax 1 -1 -1
input 1758 ax 0 -1 -1
input 1758 ax 1 0 -1
input 1772 ax 0 0 -1
input 1847 ax 0 1 -1
input 1861 ax 0 0 -1
input 1861 ax 1 1 -1
input 1886 kd 41
input 1887 ku 41
input 1888 ax 1 -1 -1
input 1914 ax 0 -1 -1
input 1914 ax 1 0 -1
input 1928 ax 0 0 -1
input 2011 ax 0 1 -1
input 2026 ax 0 0 -1
input 2026 ax 1 1 -1
input 2051 kd 41
input 2052 ku 41
input 2053 ax 1 -1 -1
input 2054 ax 1 1 -1
input 2058 ax 0 -1 -1
input 2058 ax 1 0 -1
input 2112 ax 0 0 -1
input 2176 ax 0 1 -1
input 2230 ax 0 0 -1
input 2230 ax 1 1 -1
input 2246 kd 41
input 2246 ax 1 0 -1
input 2247 ku 41
input 2248 ax 1 -1 -1
input 2260 ax 0 -1 -1
input 2260 ax 1 0 -1
input 2274 ax 0 0 -1
input 2371 ax 1 1 -1
input 2401 ax 0 1 -1
input 2401 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325c5e8a59f5d776ecf37494751d340f944da73983c073fba2fe98da0fd619329bc3ac2739e
steps 51 96f8909369615c6fd5c10f99d4b020779e7d5f52d4c85def7308e4ca9f7c0dd393ba2ee8d45cf39b383e45c21a61b290a16a586ef1f51ebaa16e31f8ab752c87c991b5de05e3c3252cd0ec4d797839b3855dc983a64ea25315eb36875ac799df0addd6cc
steps 101 5c5839292ac546519d6cda29a2557f720d2c39592162f750c20729a630b922e31600eb9602f14149f14f265d9b2f0579549f4c90600732cf13745e28dbdc3237e4ebd2a11a1274356eba28e2f77410e7a6c34ee6f66ea70d26ba85693cf723857f56f5c1
steps 151 6d523d1cf157fdc20b13ce7fed611cd514ada14e9abec9008f181fe2966698287efa0a0212b47c4fbba33eac174440aa4a7dbb3ad37079200e8332f36aaa3df26c5b62da30e0edc3349216964c485530bde896d44c242705b49cd9df8a333cb99d53550d
steps 201 7ad64b9bf38309571c6444101d8a83044ad108e1d2409565f7ebb487de8e3226cd833cb4989404ddf78eab42db00333112e78875b594a50fcf6dbb2cee168a83b706a5e6e6ecdb16a8e562b6b26ee3a748494c5df10404686b75f6d0e255f00ac6baf0b4
steps 251 8bfda9f0e1cb215d45abc2390695daf1f02df4ddb5469edeccc469e46d7815633b09abb0dc5b0a2dd7ae48d884a86b4ed90d8d7d91e2c700e23221892eb2930b7a0e084fac07f32eef0307f6a8f396e1293ab5f79cb4a2c5009c8b17c409e2c5c3570f7d
steps 301 7cb09588688321a67bcb01ae45452f7c301053551b6da50ea0330581d81d9e8770b4af32e56dc0f81adc9482dee563cc6ae84a07678ccaa4dcd8ff576f0eedd7dd58f32c3df042407fa91f0018ddd462b3ab4bd077b41e2758ee78b4172bb51749abeb9a
steps 351 77ac4a461a0a349d7719965340bec8a805ce034cc557e6587589f1df810aea3f8f45901c646498d923105951027c634cfb9ebc32c525592d143d01832c769d2565034e0b1820706ef000250e9e6fb56cde315c1760c67377f15a68d4f3960fa64330c1cc
steps 401 d36aac5ce62d460952c014495055401fa7c5a7599fce1543d2708eb5858e81a1ac0ec136e07ca066ad0475bb7f4f41d1123d9cec661467a270e31ae27eadd11bf20abf051b0a4bf5f2341073b25ccb8cf5939976f2842c77063a5ee038d306de07d2237f
steps 451 bafaf95d37aeb631d46143453984d54e16c9b8020927639d4f9fe4005c950721dec014ee23b453dedbb2e6a22d644a399c4aa1d9af2dad271512a3d0a7d081f56ac4e07a22e0f557bed2691529d5fba822896a597c6cd4ef29d919bd2af88a514c149fa0
steps 501 4144fd0a3ac5247182f1c1ade54a7f338378a80516b9be94b283092437fdcc13fe2ef8236eae9785eae31bacc1cda0c696d1652873cecfffcc29190c5274a6fb92ca21ed2020e4e311653eb5fe7309451881ffd7e9a0e3f94696cba8e85de3e0a94e0d7d
steps 551 ac8e4fc4cf8f007a3ec00af8cdb74081078be4cd47b1d4c76d5047bd9306947ac12b33121b3e519102569b953f51a8ca24ae47228555a4c7707a6e6f7c94a17ba43909efeaa37bc461f51050d74060a562e35afe13435e303e06393295d380c97c4a0617
steps 601 cc7b20e7a12136abd814882bbb19bbd9bb7914db4984661cb8d3e9bdff2c611556c9a53e8b6792e041957e30b14fcd399673cc171e1c29f38c59c0f0afe3a9650880860d9eeae07ebb4836348be4d4423e042555b2a314c154657b49cdc88c949e277088
steps 651 0b06ce727c7945e37b1f286203ac3909dddbf23e3aaf189774f703f5acd78b18d9c02818d214611188b0f74dd61c53de33d917a7ad556ef4c337005d13c986002cd5a61139da372b29c357f072aa5313ecd2c2c0a82b796707c0cf276739ef05f9f46c7b
steps 701 1333e870560e641b191055ac535233431e9a5b8b12d2929dd917a49db551465f0e535b332074743ede402df8d1252c44a138540e01c5a9174ec68839ecc876fe1272e9ab2edf3bae7e67a5c4ef73b97d1fcc47f0da7dde4972922fb4d99da95f2e7e7c07
steps 751 0ff22e93da418bfcfdd3b608cc0bce0de67e4b2e2260d1ab12e3a522367e350d36633ae96336fe91a5386d009eb65a357344bbfcf073d20685ff529c39fdc79b269bd87ce2485d692fe3513c4e98b31363aeb9b9f9d37d84dce815908344078f83d13009
steps 801 449bb323999f3eed51964daf2acbed51f327763ba213d03e185e3eb0c27ce4420c2749511295dc468c6da4a0ba46a538ea39df6b8aba932caca82df7503c3ce49deb71a6822c17f3d73ebe583f45b9425b80acce075fc1ac543fc1e361b3f95d38949fb3
steps 851 56c60819a523fe02f0819926829b75e968dc582b5a21581d7a5319a19a9ee036971954c99007ce60061a3b08385f927d4c925644cc37b8741c9078955d4f05ec40a7cef4b7bee467b444504031000fd914759ea0f08fc631c73cf09030fa9596cad193f2
steps 901 1a8de07f4a4f90e61a59dd80abfb0cb49be8d0cfa11b9c7c1a741902b11d3851425a57ffacd78fd28629e25b1265e3c56bcdfbcedb36cdea64325a5e5e97342e34bfb59e3dba1fd22ec15070e16945b219657e452d719c6d8f65582b838ec03a30ea8726
steps 951 79da62f4f9dc0723889fdbd8f4c838ab6ce7d32f8ce85ee4a92b7c3056cbdc3cf4aa1642d1ee3ea36355786720bb47dad7046c734ca5343cd17c44cff779b4cc6cebe5177395e3f57f90363efa92ec312b96fd37928393c4d85247fb82ef76fc419b067d
steps 1001 57d150aaa63115b954fa70a54e4f89c2262021d933ef2e5499974f3427dff40a059770641d0beac4bfa7028f46caca4252a93f5f52baf64395e5ad3ef954ab441f4d60575cf3e670117e51805750124b0bae823d6bc1424f68ff8e0a1c8fbd32dc15252e
steps 1051 717d4b24f8e8bf21da737782c23271cdb40f5e2405318c9e801ca7ea4df855910da8fb1e8611b491ae973750df0463a9935a8cdc643bce70ee79659abe456153cea4a36aaa9b6efcea00407e9cc8c5ddcb4826dc351dd6c61e395f21b66b1f560d518580
steps 1101 3ed52c4902c5431358e8d0cd0a649639bb046e4e59dacc822ab8c979f62839d100003ab9e36fe8f7d20ab77704036d5239a9a182afc18ab748acdc1563b3b720723387930fd146e230e1d2b23bbbc209466751230bac6628e1e1629c351cf8829e5cb290
steps 1151 21087b35e484d59043b2e91363050609f5d3e4819823ea3c287e3902d874441f507da1c2da2c6428e927b6b0697a0de1cc06ff4ff4752a82c6cf0ab4918bc9fc6d67dc516517a95926351f4c80e9b88946bc2a9961d7d9cf0b2094a3df8f59d9f4ac7a94
steps 1201 63ea747deba735b138f372cbd4b213962e2519a1ddcf4919eb8f10a38658de03faff3e2435ec2d45eb003fc1a71856f95e6c8964a409e037e74912836390cdaa473699249fedc0378b98ec73c4145e01900a8ee7d4e688812ce5c212b41b85f5dfab9a03
steps 1251 411c948a0f21633e8b1bbb4312275d33975a47038278f1bdcfcf642617f0be71c40f0e19df6ce0b021bc33f130c4da5dc3b1250dc2bd8a954b5099149c1caa77892880140899c6408f2ed8ddbe64a231ce1dead4f9128e1fef224500f68460881aff6589
steps 1301 4a6d42d25ffb1f044c318f8bbfa9626ebc232ffe5674ed560626474d328cb86da35cdca5b05301c1f79b4e7cfbb25eef1aae669ba4f9f71c6ae03fe28e361d4b6f8c156561dfad032d884f3185c2d0d9885c92b038d7b247809acb120e22520bb1bf695d
steps 1351 c9316d85a66b6d17c8f0dd07a0f4b5e251c1e49100c77ac3c0f4849fed95359682b31909cd5a092ad4569fafd5bac354683fa099bb20bc59c69493b371e9802884378a7f9130490037a1351bf2aefcaf247cb04054a1f5eb3142fff55004737ab4643e93
steps 1401 7e4e0a96de81ce510f7b59b78cc6111a8dcaa651c2a91228c987719d5817f36e094e5f42537e67c49c721fe22a150d14dea53999bd412b22e9ba18823ea0324a13eb6c83df0b51ec1a0c6030fd757b385be96116cffbca97740a2a193323243dd0dd3dd9
steps 1451 9c5e43d9913746367e1d9b774d5eb163680421a04841c02c133d16f52df9b207738e1d1583379c404fe21713b0c9b7930a43335f427200f20d91c32fe8a49af122fdcf4c4b132ec6bdf3edd1c09b3817c8133daccfdbbee2c78a0fd2937428bb8e3061d2
steps 1501 5946961a48958ec42840206de9fed54c8a43337efced97e482dafaa770017f87fa173eaf89c0c599d9ffaf3d969b9632a9a97c7effd684eecdad1935c67d5091321cdaf917e6bf442f2733772173851800bed43b0ad4161c5ecf7b68f06684d9203d15c8
steps 1551 a1a2aecffc86c33739022a697d3c1cb263cf747fc62dce40759be6093ea9d76d5ff02b01d284b07f5e3a2412f07363bad0a3544ed24b5eaa29e89c9fc0d4d71b6c7398dbfbaa47ef5af0b76695a5c2f9b9d19ec331b015d356fcd28c7b2fc21d76b11c5a
steps 1601 f7d9c8f1cec3dc2622253ed0707cfbbc6562c8945a4d6d77bacf78f40f77b6695d247d071e59c8aafc57da1eb7ab6c95c755035a3b5789ecc677c6956febd62a4a6fd9f7b2f1d37b6f0491206b17b48192c3c3828ed39ed12fb09828ff145e897ff06b3a
steps 1651 cf8d5144b561bcfb6f09d1080bce006c07c1af91eb641588b10680b11dfeefbf24caebbbe07e920eb970c606497b6256a2d34396f6d869e1333464ccab110eee7c5454c7a6b7910ea8a2c3db4263f88bef6373acf13714012a6bc3c19862c42b66bb71f1
steps 1701 7a9a9560ecbe22e73cd73a1dd8cec4b96fc8cfb880d16022b2c0993d12383b927d38a07c86e59989079c418f5534344776b8ad75e677ca4e123b70c0249accb323b391b446b2699b0365f68d48dcb9a9df99263cee69710542af0636fef42e5ef5e60081
steps 1751 2d5eb8e5b65a7306eabc14e379a2d5febf1d15fa20fbd8bb2564719cb1fd9000ed8ebc83246f8682221d245dbf330cb0185a216150340e719a0a988758109b6fc4fdca1d1944b58ef356390485a007d8c10e51690e061626b38ba5f29195cb5b6f161cbf
steps 1801 77a5e74eb272abfa1221d022dd5fc61013b3533bb17a75da415b10d7b62eada1ee97f4fc059918c95a6c4526bf093167cde5e88fe55a2d23a2b729a15660fe45c6fa17d1e43a3a270b343ab91889f0cd14b3c4cac0529b88dfd5820d55580fb9dacd69f5
steps 1851 adc5f0c612aa95c4a85bd952c2f6d7c386676446f1de9440e64b173240d03a0ac64e5fa1b8367b57e335769ca22f466546d480eb189be07a0dd818d77b8a8d56ad6060d217022d74d30f38e3c48c74d0358485742670bf285feac4de562f6e61e1da1eb9
steps 1901 0541a144fe621247f35e813d5fe316e04dbfec420de6f81a4843de8f9e32491c4279a04edd2728363197a81a14582fa89f362a8aaf72148c6bd40b0c63c97750a7fd7d7648bf94d039c15cdc64c47a4948dc63a8b513aae140a9fd224d03fa1654eaf9a6
steps 1951 454e3c0014592b4dfca61cf1d08e91a2e9e29ad2deb835e1ddaf5bb3be8aac94d768bad00845266c8193d3120695910b4bd1e7b0904c89b1328296f35843c07a0bfe467fae7c521c8d0d590c9e4254015de9acb02d88b80282ba4beae4c9e63ada2b2ee8
steps 2001 224dbc55ecf86c19c7ecacfff65e92b4a0c2f9f8d33f711013b2381a7c6201330f728516
check 61 50 61bb9758085a739e
set L10.bush(10,0) exploded 0
set L10.bush(10,10) exploded 0
set L10.bush(10,2) exploded 0
set L10.bush(10,4) exploded 0
set L10.bush(10,6) exploded 0
set L10.bush(10,8) exploded 0
set L10.bush(11,3) exploded 0
set L10.bush(11,5) exploded 0
set L10.bush(11,9) exploded 0
set L10.bush(12,0) exploded 0
set L10.bush(12,10) exploded 0
set L10.bush(12,2) exploded 0
set L10.bush(12,6) exploded 0
set L10.bush(12,8) exploded 0
set L10.bush(13,4) exploded 0
set L10.bush(14,1) exploded 0
set L10.bush(14,5) exploded 0
set L10.bush(14,9) exploded 0
set L10.bush(15,0) exploded 0
set L10.bush(15,5) exploded 0
set L10.bush(15,6) exploded 0
set L10.bush(16,10) exploded 0
set L10.bush(16,3) exploded 0
set L10.bush(16,7) exploded 0
set L10.bush(2,3) exploded 0
set L10.bush(2,9) exploded 0
set L10.bush(3,5) exploded 0
set L10.bush(4,0) exploded 0
set L10.bush(4,10) exploded 0
set L10.bush(4,2) exploded 0
set L10.bush(4,4) exploded 0
set L10.bush(4,6) exploded 0
set L10.bush(4,8) exploded 0
set L10.bush(5,1) exploded 0
set L10.bush(5,3) exploded 0
set L10.bush(6,0) exploded 0
set L10.bush(6,10) exploded 0
set L10.bush(6,2) exploded 0
set L10.bush(6,4) exploded 0
set L10.bush(6,6) exploded 0
set L10.bush(6,8) exploded 0
set L10.bush(7,3) exploded 0
set L10.bush(7,9) exploded 0
set L10.bush(8,3) exploded 0
set L10.bush(8,7) exploded 0
set L10.bush(9,3) exploded 0
set L10.dog1 dead 0
set L10.dog1 moving 0
set L10.dog1 on 0
set L10.dog1 smells 0
set L10.dog1 speed 2.25
set L10.dog1 tx 14
set L10.dog1 ty 2
set L10.dog1 x 133.25
set L10.dog1 y 2
set L10.dog2 dead 0
set L10.dog2 moving 0
set L10.dog2 on 0
set L10.dog2 smells 0
set L10.dog2 speed 2.20000005
set L10.dog2 tx 16
set L10.dog2 ty 0
set L10.dog2 x 134.649994
set L10.dog2 y 0.400000095
set L10.farmer1 moving 0
set L10.farmer1 on 0
set L10.farmer1 speed 1.64999998
set L10.farmer1 state -1
set L10.farmer1 tx 8
set L10.farmer1 ty 10
set L10.farmer1 x 129.650009
set L10.farmer1 y 8.40000057
set L8.bush(10,2) exploded 0
set L8.bush(11,5) exploded 0
set L8.bush(12,6) exploded 0
set L8.bush(13,3) exploded 0
set L8.bush(14,0) exploded 0
set L8.bush(14,8) exploded 0
set L8.bush(2,2) exploded 0
set L8.bush(3,5) exploded 0
set L8.bush(4,0) exploded 0
set L8.bush(5,3) exploded 0
set L8.bush(5,7) exploded 0
set L8.bush(6,4) exploded 0
set L8.bush(7,7) exploded 0
set L8.bush(8,8) exploded 0
set L8.bush(9,1) exploded 0
set L8.bush(9,5) exploded 0
set L8.dog1 dead 0
set L8.dog1 moving 1
set L8.dog1 on 1
set L8.dog1 smells 0
set L8.dog1 speed 2.1500001
set L8.dog1 tx 10
set L8.dog1 ty 5
set L8.dog1 x 98.0915756
set L8.dog1 y 4.24419546
set L8.dog2 dead 0
set L8.dog2 moving 1
set L8.dog2 on 1
set L8.dog2 smells 0
set L8.dog2 speed 2.0999999
set L8.dog2 tx 5
set L8.dog2 ty 2
set L8.dog2 x 91.9219971
set L8.dog2 y 1.99999988
set L8.dog3 dead 0
set L8.dog3 moving 1
set L8.dog3 on 1
set L8.dog3 smells 0
set L8.dog3 speed 2.0999999
set L8.dog3 tx 7
set L8.dog3 ty 6
set L8.dog3 x 95.121994
set L8.dog3 y 5.19999981
set L8.dog4 dead 0
set L8.dog4 moving 1
set L8.dog4 on 1
set L8.dog4 smells 0
set L8.dog4 speed 2.1500001
set L8.dog4 tx 6
set L8.dog4 ty 1
set L8.dog4 x 93.0084229
set L8.dog4 y 1.35580635
set L8.farmer1 moving 1
set L8.farmer1 on 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 state 0
set L8.farmer1 tx 4
set L8.farmer1 ty 7
set L8.farmer1 x 92.875824
set L8.farmer1 y 6.33557606
set L9.bush(10,0) exploded 0
set L9.bush(10,10) exploded 0
set L9.bush(10,2) exploded 0
set L9.bush(10,6) exploded 0
set L9.bush(10,8) exploded 0
set L9.bush(11,9) exploded 0
set L9.bush(12,0) exploded 0
set L9.bush(12,10) exploded 0
set L9.bush(12,2) exploded 0
set L9.bush(12,4) exploded 0
set L9.bush(12,6) exploded 0
set L9.bush(12,8) exploded 0
set L9.bush(13,5) exploded 0
set L9.bush(14,0) exploded 0
set L9.bush(14,3) exploded 0
set L9.bush(14,9) exploded 0
set L9.bush(2,3) exploded 0
set L9.bush(2,7) exploded 0
set L9.bush(3,5) exploded 0
set L9.bush(3,9) exploded 0
set L9.bush(4,0) exploded 0
set L9.bush(4,10) exploded 0
set L9.bush(4,2) exploded 0
set L9.bush(4,4) exploded 0
set L9.bush(4,6) exploded 0
set L9.bush(4,8) exploded 0
set L9.bush(5,3) exploded 0
set L9.bush(6,0) exploded 0
set L9.bush(6,10) exploded 0
set L9.bush(6,2) exploded 0
set L9.bush(6,4) exploded 0
set L9.bush(6,6) exploded 0
set L9.bush(6,8) exploded 0
set L9.bush(7,1) exploded 0
set L9.bush(7,3) exploded 0
set L9.bush(7,5) exploded 0
set L9.bush(8,1) exploded 0
set L9.bush(8,5) exploded 0
set L9.bush(8,9) exploded 0
set L9.bush(9,4) exploded 0
set L9.bush(9,5) exploded 0
set L9.dog1 dead 0
set L9.dog1 moving 1
set L9.dog1 on 1
set L9.dog1 smells 0
set L9.dog1 speed 2.22000003
set L9.dog1 tx 13
set L9.dog1 ty 10
set L9.dog1 x 118.939552
set L9.dog1 y 8.40000057
set L9.dog2 dead 0
set L9.dog2 moving 0
set L9.dog2 on 1
set L9.dog2 smells 0
set L9.dog2 speed 2.17000008
set L9.dog2 tx 14
set L9.dog2 ty 4
set L9.dog2 x 117.849998
set L9.dog2 y 3.60000014
set L9.farmer1 moving 1
set L9.farmer1 on 1
set L9.farmer1 speed 1.63
set L9.farmer1 state 0
set L9.farmer1 tx 8
set L9.farmer1 ty 7
set L9.farmer1 x 112.633133
set L9.farmer1 y 5.68838596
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
set pig ty 3
set pig x 103.512962
set pig y 2.70112395
set timer left 54.6399918
set timer running 1
check 121 100 d5a0168b65a8d6cc
set L8.dog1 tx 9
set L8.dog1 ty 6
set L8.dog1 x 97.2782059
set L8.dog1 y 5.19999552
set L8.dog2 tx 6
set L8.dog2 ty 1
set L8.dog2 x 92.9654236
set L8.dog2 y 1.24504328
set L8.dog3 tx 9
set L8.dog3 x 97.2219849
set L8.dog4 tx 7
set L8.dog4 ty 0
set L8.dog4 x 93.8217926
set L8.dog4 y 0.400005102
set L8.farmer1 ty 6
set L8.farmer1 x 92.792305
set L8.farmer1 y 5.20233107
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78724909
set pig tx 1
set pig ty 0
set pig x 103.35141
set pig y 0.510113239
set timer left 53.6399689
check 181 150 bfdef299aba4f5c1
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 8
set L8.dog1 ty 7
set L8.dog1 x 96.7386169
set L8.dog1 y 5.96847105
set L8.dog2 ty 2
set L8.dog2 x 93.1209106
set L8.dog2 y 1.99281192
set L8.dog3 tx 10
set L8.dog3 ty 7
set L8.dog3 x 98.758255
set L8.dog3 y 6.02255726
set L8.dog4 tx 9
set L8.dog4 x 95.971756
set L8.dog4 y 0.400001764
set L8.farmer1 tx 6
set L8.farmer1 x 94.3422165
set L8.farmer1 y 5.20000029
set L9.bomb1 exploded 0
set L9.bomb1 x 105.650002
set L9.bomb1 y 0.400000095
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 13
set L9.dog1 x 118.983955
set pig cooldown 1
set pig tx 2
set pig ty 1
set pig x 104.998375
set pig y 0.898300469
set timer left 52.639946
check 241 200 64b471abfd1d550d
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 ty 6
set L8.dog1 x 96.7523575
set L8.dog1 y 5.20253468
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 5
set L8.dog2 x 92.2809143
set L8.dog2 y 1.99974513
set L8.dog3 tx 11
set L8.dog3 ty 8
set L8.dog3 x 100.34024
set L8.dog3 y 6.79992104
set L8.dog4 tx 11
set L8.dog4 x 98.1217194
set L8.dog4 y 0.400002003
set L8.farmer1 tx 7
set L8.farmer1 x 95.892128
set L8.farmer1 y 5.19999981
set L9.bomb2 exploded 0
set L9.bomb2 x 106.25
set L9.bomb2 y 2
set L9.dog1 x 118.76194
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.621727
set L9.farmer1 y 5.65786123
set pig ty 2
set pig x 105.314346
set pig y 1.74099684
set timer left 51.6399231
check 301 250 b5231759ac79f0b4
drop L9.bomb1
set L8.dog1 tx 10
set L8.dog1 ty 7
set L8.dog1 x 98.6053162
set L8.dog1 y 5.63904047
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 6
set L8.dog2 ty 1
set L8.dog2 x 92.9692459
set L8.dog2 y 1.25186634
set L8.dog3 x 99.5842438
set L8.dog3 y 6.79999828
set L8.dog4 tx 12
set L8.dog4 ty 2
set L8.dog4 x 99.2221451
set L8.dog4 y 1.92586243
set L8.farmer1 tx 9
set L8.farmer1 x 97.4420395
set L9.bush(4,0) exploded 1
set L9.dog1 tx 14
set L9.dog1 x 119.250374
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000505
set pig cooldown 0
set pig ty 1
set pig x 105.145828
set pig y 1.29155874
set timer left 50.6399002
check 361 300 b42f837384f10f7d
drop L9.bomb2
drop L9.bush(4,0)
set L8.dog1 ty 8
set L8.dog1 x 99.0362015
set L8.dog1 y 6.76322079
set L8.dog2 ty 2
set L8.dog2 x 92.7876205
set L8.dog2 y 1.99945152
set L8.dog3 tx 10
set L8.dog3 ty 6
set L8.dog3 x 98.4935913
set L8.dog3 y 5.31593227
set L8.dog4 ty 4
set L8.dog4 x 99.4542923
set L8.dog4 y 3.58572435
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 tx 10
set L8.farmer1 x 98.4339828
set L9.bush(4,2) exploded 1
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 x 112.553001
set L9.farmer1 y 5.47472334
set pig tx 4
set pig ty 0
set pig x 106.350098
set pig y 0.498298824
set timer left 49.6398773
check 421 350 b9eb9ca53e28eb9a
drop L9.bush(4,2)
set L8.dog1 tx 9
set L8.dog1 ty 6
set L8.dog1 x 97.9467468
set L8.dog1 y 5.21631384
set L8.dog2 tx 4
set L8.dog2 ty 3
set L8.dog2 x 91.4663925
set L8.dog2 y 2.55619907
set L8.dog3 ty 4
set L8.dog3 x 98.1532516
set L8.dog3 y 3.61756086
set L8.dog4 tx 9
set L8.dog4 x 97.3044357
set L8.dog4 y 3.59999919
set L9.bomb3 exploded 0
set L9.bomb3 x 107.650002
set L9.bomb3 y 0.400000095
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78725004
set pig cooldown 1
set pig ty 2
set pig x 107.416695
set pig y 1.90279281
set timer left 48.6398544
check 481 400 4b973568f40dc1cc
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 8
set L8.dog1 x 96.4850235
set L8.dog1 y 5.20002747
set L8.dog2 x 91.6218338
set L8.dog2 y 2.99121881
set L8.dog3 tx 12
set L8.dog3 x 99.6929245
set L8.dog3 y 3.20405459
set L8.dog4 tx 8
set L8.dog4 ty 3
set L8.dog4 x 95.6027756
set L8.dog4 y 2.92586684
set L8.farmer1 moving 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 tx 9
set L8.farmer1 x 97.1630554
set L9.bomb4 exploded 0
set L9.bomb4 x 108.25
set L9.bomb4 y 2
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set pig ty 1
set pig x 107.146049
set pig y 1.34099519
set timer left 47.6398315
check 541 450 37456bc4bdf9237f
drop L9.bomb3
drop L9.bush(6,0)
set L8.dog1 tx 10
set L8.dog1 x 98.4199905
set L8.dog1 y 5.19999981
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 3
set L8.dog2 ty 4
set L8.dog2 x 90.8771133
set L8.dog2 y 3.59948492
set L8.dog3 ty 3
set L8.dog3 x 99.553009
set L8.dog3 y 2.80803633
set L8.dog4 tx 7
set L8.dog4 ty 2
set L8.dog4 x 94.0896759
set L8.dog4 y 2.00001621
set L8.farmer1 tx 7
set L8.farmer1 x 95.6131439
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.701836
set L9.farmer1 y 5.87153101
set pig cooldown 0
set pig x 107.019661
set pig y 1.00391662
set timer left 46.6398087
check 601 500 2d36aa8db2769fa0
drop L9.bomb4
drop L9.bush(6,2)
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 tx 9
set L8.dog1 x 97.216011
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 1
set L8.dog2 x 89.2811203
set L8.dog2 y 3.59999657
set L8.dog3 tx 11
set L8.dog3 ty 4
set L8.dog3 x 98.5879593
set L8.dog3 y 3.59987521
set L8.dog4 tx 6
set L8.dog4 ty 0
set L8.dog4 x 92.7848816
set L8.dog4 y 0.759576797
set L8.farmer1 tx 6
set L8.farmer1 x 94.6009293
set L8.farmer1 y 5.57980919
set L9.bush(5,3) exploded 1
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000553
set pig tx 7
set pig ty 0
set pig x 109.289978
set pig y 0.498298764
set timer left 45.6397858
check 661 550 0958bd5caf010d7d
drop L9.bush(5,3)
set L8.dog1 tx 8
set L8.dog1 x 96.5280228
set L8.dog2 tx 0
set L8.dog2 ty 3
set L8.dog2 x 87.6150131
set L8.dog2 y 2.97159576
set L8.dog3 tx 10
set L8.dog3 ty 6
set L8.dog3 x 98.3395691
set L8.dog3 y 4.90533209
set L8.dog4 tx 8
set L8.dog4 x 94.4693604
set L8.dog4 y 0.400268316
set L8.farmer1 ty 8
set L8.farmer1 x 94.7608261
set L8.farmer1 y 6.78033733
set L9.bomb5 exploded 0
set L9.bomb5 x 110.650002
set L9.bomb5 y 0.400000095
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 x 112.461449
set L9.farmer1 y 5.23052979
set pig cooldown 1
set pig tx 6
set pig x 108.330017
set timer left 44.6397629
check 721 600 e09d666b9ea60617
set L8.dog1 tx 10
set L8.dog1 x 98.3375015
set L8.dog1 y 4.95554543
set L8.dog2 ty 2
set L8.dog2 x 87.2457581
set L8.dog2 y 1.98867631
set L8.dog3 tx 8
set L8.dog3 x 96.6369247
set L8.dog3 y 5.19990349
set L8.dog4 tx 10
set L8.dog4 x 96.6193237
set L8.dog4 y 0.399999857
set L8.farmer1 tx 4
set L8.farmer1 x 93.2110825
set L8.farmer1 y 6.79987574
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 x 119.161568
set L9.farmer1 ty 8
set L9.farmer1 x 113.033775
set L9.farmer1 y 6.75672626
set pig cooldown 0
set pig tx 4
set pig ty 2
set pig x 107.356697
set pig y 1.90279281
set timer left 43.63974
check 781 650 25adf6b0561a7088
drop L9.bomb5
drop L9.bush(10,0)
drop L9.bush(8,1)
set L8.dog1 tx 9
set L8.dog1 ty 4
set L8.dog1 x 97.1267471
set L8.dog1 y 3.60558844
set L8.dog2 ty 0
set L8.dog2 x 87.0757828
set L8.dog2 y 0.409030914
set L8.dog3 tx 6
set L8.dog3 x 94.5369339
set L8.dog3 y 5.20000029
set L8.dog4 tx 12
set L8.dog4 x 98.6868668
set L8.dog4 y 0.520299673
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 x 93.0560913
set L8.farmer1 y 6.79999495
set L9.dog1 x 119.561195
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78725052
set pig tx 5
set pig x 108.676643
set timer left 42.6397171
check 841 700 9debc490f8196c7b
set L8.dog1 tx 10
set L8.dog1 x 97.7287827
set L8.dog1 y 3.60004616
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 1
set L8.dog2 x 87.6216812
set L8.dog2 y 0.400444984
set L8.dog3 tx 8
set L8.dog3 x 96.4689255
set L8.dog4 ty 3
set L8.dog4 x 99.4489899
set L8.dog4 y 2.53067088
set L8.farmer1 moving 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 ty 7
set L8.farmer1 x 92.8456116
set L8.farmer1 y 6.24988651
set L9.dog1 x 119.161568
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.793404
set L9.farmer1 y 6.11572313
set pig tx 7
set pig ty 0
set pig x 109.649963
set pig y 0.498298764
set timer left 41.6396942
check 901 750 adeb20459f1c7c07
set L8.dog1 ty 6
set L8.dog1 x 98.5701599
set L8.dog1 y 5.52043295
set L8.dog2 tx 2
set L8.dog2 ty 1
set L8.dog2 x 88.9419098
set L8.dog2 y 1.17981124
set L8.dog3 tx 10
set L8.dog3 x 98.4880753
set L8.dog3 y 5.31763124
set L8.dog4 tx 11
set L8.dog4 ty 4
set L8.dog4 x 98.8097458
set L8.dog4 y 3.59993958
set L8.farmer1 ty 6
set L8.farmer1 x 92.8860703
set L8.farmer1 y 5.20315599
set L9.dog1 tx 13
set L9.dog1 x 118.983955
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000505
set pig tx 10
set pig x 112.649841
set timer left 40.6396713
check 961 800 672a2f661e613009
set L8.dog1 x 98.5399628
set L8.dog1 y 5.4399085
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 ty 0
set L8.dog2 x 88.5781937
set L8.dog2 y 0.429759502
set L8.dog3 tx 11
set L8.dog3 ty 8
set L8.dog3 x 99.5848007
set L8.dog3 y 6.78651953
set L8.dog4 tx 9
set L8.dog4 x 96.6597824
set L8.dog4 y 3.59999943
set L8.farmer1 tx 6
set L8.farmer1 x 94.4359818
set L8.farmer1 y 5.20000029
set L9.bomb6 exploded 0
set L9.bomb6 x 113.650002
set L9.bomb6 y 0.400000095
set L9.dog1 x 119.072762
set pig cooldown 1
set pig ty 1
set pig x 113.040482
set pig y 1.06009638
set timer left 39.6396484
check 1021 850 c8d801b9ba939fb3
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 9
set L8.dog1 x 97.4761887
set L8.dog1 y 5.20099592
set L8.dog2 tx 0
set L8.dog2 x 86.7538986
set L8.dog2 y 0.599627972
set L8.dog3 x 100.34063
set L8.dog3 y 6.79999685
set L8.dog4 tx 8
set L8.dog4 ty 2
set L8.dog4 x 95.3715897
set L8.dog4 y 2.32394242
set L8.farmer1 tx 8
set L8.farmer1 x 95.9858932
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 8
set L9.farmer1 x 112.953636
set L9.farmer1 y 6.54305887
set pig cooldown 0
set timer left 38.6396255
check 1081 900 b64e8d3faf3f93f2
drop L9.bomb6
drop L9.bush(12,0)
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 tx 10
set L8.dog1 ty 5
set L8.dog1 x 98.1590424
set L8.dog1 y 4.42657185
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 1
set L8.dog2 x 86.949501
set L8.dog2 y 1.19848704
set L8.dog3 tx 10
set L8.dog3 ty 7
set L8.dog3 x 98.7597885
set L8.dog3 y 6.02368021
set L8.dog4 tx 6
set L8.dog4 x 93.4447403
set L8.dog4 y 2.00000405
set L8.farmer1 tx 9
set L8.farmer1 x 97.5358047
set L8.farmer1 y 5.19999981
set L9.dog1 x 119.028358
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78725004
set pig ty 0
set pig x 112.889832
set pig y 0.498298764
set timer left 37.6396027
check 1141 950 b8ea42bb7e098726
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 11
set L8.dog1 ty 4
set L8.dog1 x 98.8466644
set L8.dog1 y 3.60007095
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 1
set L8.dog2 ty 0
set L8.dog2 x 87.8724976
set L8.dog2 y 0.400269032
set L8.dog3 ty 5
set L8.dog3 x 98.021637
set L8.dog3 y 4.05769348
set L8.dog4 ty 0
set L8.dog4 x 92.9648514
set L8.dog4 y 0.426058054
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 tx 10
set L8.farmer1 x 98.4347534
set L9.bomb7 exploded 0
set L9.bomb7 x 115.650002
set L9.bomb7 y 0.400000095
set L9.dog1 x 118.806343
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.873543
set L9.farmer1 y 6.32939005
set pig cooldown 1
set pig tx 12
set pig x 114.809753
set timer left 36.6395798
check 1201 1000 35249598a44e067d
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 tx 12
set L8.dog1 x 99.4916534
set L8.dog1 y 3.60002446
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 2
set L8.dog2 ty 1
set L8.dog2 x 88.9417343
set L8.dog2 y 1.17943001
set L8.dog3 tx 12
set L8.dog3 ty 4
set L8.dog3 x 99.4970551
set L8.dog3 y 3.60021591
set L8.dog4 tx 8
set L8.dog4 x 95.114357
set L8.dog4 y 0.400006533
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000553
set pig cooldown 0
set pig ty 1
set pig x 115.020401
set pig y 1.06009638
set timer left 35.6395569
check 1261 1050 3b6f342465d5252e
drop L9.bomb7
set L8.dog1 tx 14
set L8.dog1 x 101.641617
set L8.dog1 y 3.60000062
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 1
set L8.dog2 ty 0
set L8.dog2 x 88.032341
set L8.dog2 y 0.41211009
set L8.dog3 ty 2
set L8.dog3 x 99.2875671
set L8.dog3 y 2.10020041
set L8.dog4 tx 11
set L8.dog4 x 97.2643204
set L8.dog4 y 0.400000095
set L8.farmer1 moving 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 tx 9
set L8.farmer1 x 97.0708313
set L9.bush(14,0) exploded 1
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set L9.key1 on 1
set L9.key1 x 116.650002
set L9.key1 y 0.400000095
set pig ty 0
set pig x 114.894012
set pig y 0.723017812
set timer left 34.639534
check 1321 1100 7e969d7afe0b8580
drop L9.bush(14,0)
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 ty 6
set L8.dog1 x 102.449219
set L8.dog1 y 5.19791937
set L8.dog2 tx 0
set L8.dog2 ty 1
set L8.dog2 x 86.9233856
set L8.dog2 y 1.11860085
set L8.dog3 tx 11
set L8.dog3 ty 4
set L8.dog3 x 99.3439713
set L8.dog3 y 3.59732008
set L8.dog4 tx 12
set L8.dog4 ty 1
set L8.dog4 x 98.9197311
set L8.dog4 y 1.12180758
set L8.farmer1 tx 7
set L8.farmer1 x 95.5209198
set L9.bomb8 exploded 0
set L9.bomb8 x 116.949997
set L9.bomb8 y 1.20000005
set L9.dog1 tx 14
set L9.dog1 x 119.645561
set L9.dog2 moving 1
set L9.dog2 speed 2.49550009
set L9.dog2 ty 5
set L9.dog2 x 118.288116
set L9.dog2 y 4.76830101
set L9.farmer1 moving 1
set L9.farmer1 speed 1.87449992
set L9.farmer1 ty 8
set L9.farmer1 x 112.904999
set L9.farmer1 y 6.41333628
set L9.key1 on 0
set pig cooldown 1
set pig key 1
set pig tx 14
set pig x 116.489685
set pig y 0.498298764
set timer left 33.6395111
check 1381 1150 fecff2a4d43db290
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 ty 5
set L8.dog1 x 102.01136
set L8.dog1 y 4.03031254
set L8.dog2 ty 2
set L8.dog2 x 87.30336
set L8.dog2 y 2.14228892
set L8.dog3 tx 10
set L8.dog3 ty 5
set L8.dog3 x 98.0794601
set L8.dog3 y 4.19554424
set L8.dog4 ty 3
set L8.dog4 x 99.6754684
set L8.dog4 y 3.13459945
set L8.farmer1 tx 6
set L8.farmer1 ty 7
set L8.farmer1 x 94.6323853
set L8.farmer1 y 5.66759729
set L9.bomb9 exploded 0
set L9.bomb9 x 114.949997
set L9.bomb9 y 1.20000005
set L9.dog1 tx 13
set L9.dog1 x 118.675354
set L9.dog2 ty 8
set L9.dog2 x 118.918999
set L9.dog2 y 6.45066261
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 x 113.049805
set L9.farmer1 y 6.7994647
set pig tx 12
set pig x 114.872948
set pig y 0.66683805
set timer left 32.6394882
check 1441 1200 42910687fb4d7a94
drop L9.bomb8
set L8.dog1 tx 12
set L8.dog1 ty 4
set L8.dog1 x 100.140755
set L8.dog1 y 3.60017037
set L8.dog2 tx 1
set L8.dog2 ty 4
set L8.dog2 x 88.3950043
set L8.dog2 y 3.59879756
set L8.dog3 tx 9
set L8.dog3 ty 6
set L8.dog3 x 97.3929214
set L8.dog3 y 5.19951677
set L8.dog4 tx 10
set L8.dog4 ty 4
set L8.dog4 x 98.1647568
set L8.dog4 y 3.5999794
set L8.farmer1 ty 8
set L8.farmer1 x 94.6679382
set L8.farmer1 y 6.7830534
set L9.bomb10 exploded 0
set L9.bomb10 x 112.949997
set L9.bomb10 y 1.20000005
set L9.bush(14,3) exploded 1
set L9.dog1 tx 14
set L9.dog1 x 119.645561
set L9.dog2 ty 7
set L9.dog2 x 118.883949
set L9.dog2 y 6.3571887
set L9.farmer1 moving 1
set L9.farmer1 speed 1.87449992
set L9.farmer1 ty 7
set L9.farmer1 x 112.891846
set L9.farmer1 y 6.37823153
set pig tx 10
set pig x 112.914093
set pig y 0.723017812
set timer left 31.6394653
check 1501 1250 459a84c2e1d29a03
drop L9.bomb9
drop L9.bush(14,3)
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 ty 3
set L8.dog1 x 99.552475
set L8.dog1 y 2.80596828
set L8.dog2 tx 3
set L8.dog2 x 90.4949951
set L8.dog2 y 3.599998
set L8.dog3 tx 7
set L8.dog3 x 95.2929306
set L8.dog3 y 5.20000029
set L8.dog4 tx 8
set L8.dog4 x 96.0147934
set L8.dog4 y 3.59999943
set L8.farmer1 tx 4
set L8.farmer1 x 93.1181717
set L8.farmer1 y 6.79994535
set L9.bush(12,2) exploded 1
set L9.dog1 tx 13
set L9.dog1 x 118.675354
set L9.dog2 x 118.603554
set L9.dog2 y 5.60947371
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.457443
set L9.farmer1 y 5.21984339
set pig cooldown 0
set pig tx 9
set pig x 111.809875
set pig y 0.498298764
set timer left 30.6394424
check 1561 1300 b3ef1ace6e046589
drop L9.bomb10
drop L9.bush(12,2)
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 tx 11
set L8.dog1 ty 4
set L8.dog1 x 98.6355133
set L8.dog1 y 3.59998798
set L8.dog2 x 90.9989929
set L8.dog2 y 3.59999943
set L8.dog3 x 95.7129288
set L8.dog4 ty 2
set L8.dog4 x 94.9497147
set L8.dog4 y 2.00131583
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 x 93.0561752
set L8.farmer1 y 6.79999495
set L9.bush(10,2) exploded 1
set L9.dog1 tx 14
set L9.dog1 x 119.645561
set L9.dog2 y 5.60947466
set pig x 111.989868
set timer left 29.6394196
check 1621 1350 7e46622782f4695d
drop L9.bush(10,2)
set L8.dog1 tx 10
set L8.dog1 x 97.9905243
set L8.dog1 y 3.5999999
set L8.dog2 tx 4
set L8.dog2 ty 3
set L8.dog2 x 91.4061966
set L8.dog2 y 2.41669393
set L8.dog3 tx 9
set L8.dog3 x 97.8129196
set L8.dog4 tx 6
set L8.dog4 ty 1
set L8.dog4 x 93.0957642
set L8.dog4 y 1.56134868
set L8.farmer1 moving 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 ty 7
set L8.farmer1 x 92.823494
set L8.farmer1 y 6.19200706
set L9.dog1 tx 13
set L9.dog1 x 118.675354
set L9.dog2 x 118.883949
set L9.dog2 y 6.35719013
set L9.farmer1 moving 1
set L9.farmer1 speed 1.87449992
set L9.farmer1 ty 8
set L9.farmer1 x 112.983978
set L9.farmer1 y 6.62395191
set pig tx 11
set pig ty 2
set pig x 114.016426
set pig y 1.90279281
set timer left 28.6393967
check 1681 1400 fd3a7530ba953e93
set L8.dog1 tx 12
set L8.dog1 x 99.9483871
set L8.dog1 y 3.88060355
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 3
set L8.dog2 ty 2
set L8.dog2 x 90.2509689
set L8.dog2 y 2.00002217
set L8.dog3 tx 10
set L8.dog3 ty 8
set L8.dog3 x 98.9652481
set L8.dog3 y 6.57407951
set L8.dog4 tx 7
set L8.dog4 ty 0
set L8.dog4 x 93.6093826
set L8.dog4 y 0.401544571
set L8.farmer1 ty 6
set L8.farmer1 x 92.948082
set L8.farmer1 y 5.20283127
set L9.dog1 tx 14
set L9.dog1 x 119.645561
set L9.dog2 ty 8
set L9.dog2 x 118.918999
set L9.dog2 y 6.4506526
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 x 113.049805
set L9.farmer1 y 6.7994647
set pig tx 14
set pig x 117.016304
set timer left 27.6393738
check 1741 1450 7b18ac99e62c3dd9
set L8.dog1 ty 5
set L8.dog1 x 100.074806
set L8.dog1 y 4.20055246
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 5
set L8.dog2 x 92.1829605
set L8.dog2 y 2.00000024
set L8.dog3 tx 12
set L8.dog3 x 100.928627
set L8.dog3 y 6.79999018
set L8.dog4 tx 9
set L8.dog4 x 95.759346
set L8.dog4 y 0.400000095
set L8.farmer1 tx 6
set L8.farmer1 x 94.4979935
set L8.farmer1 y 5.20000029
set L9.bomb11 exploded 0
set L9.bomb11 x 117.849998
set L9.bomb11 y 3.60000014
set L9.dog1 tx 13
set L9.dog1 x 118.675354
set L9.dog2 speed 2.86982489
set L9.dog2 ty 7
set L9.dog2 x 118.664604
set L9.dog2 y 5.77225876
set L9.farmer1 state 1
set L9.farmer1 x 113.010323
set L9.farmer1 y 6.69415617
set pig cooldown 1
set pig ty 3
set pig x 117.455467
set pig y 2.91402841
set timer left 26.6393509
check 1801 1500 8ea236cf5c8a61d2
set L8.dog1 ty 2
set L8.dog1 x 99.3202286
set L8.dog1 y 2.18729877
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 6
set L8.dog2 x 93.2329559
set L8.dog3 tx 10
set L8.dog3 x 99.0485458
set L8.dog3 y 6.72236824
set L8.dog4 tx 11
set L8.dog4 x 97.9093094
set L8.farmer1 tx 8
set L8.farmer1 x 96.047905
set L9.dog1 tx 14
set L9.dog1 x 119.645561
set L9.dog2 speed 2.49550009
set L9.dog2 ty 6
set L9.dog2 x 118.534622
set L9.dog2 y 5.42566252
set L9.farmer1 moving 1
set L9.farmer1 speed 3.02263093
set L9.farmer1 state 0
set L9.farmer1 x 113.010696
set L9.farmer1 y 6.69518232
set pig cooldown 0
set pig tx 13
set pig ty 2
set pig x 116.445778
set pig y 2.10392308
set timer left 25.639328
check 1861 1550 32630ad2cfab15c8
drop L9.bomb11
set L8.dog1 tx 13
set L8.dog1 x 99.9046021
set L8.dog1 y 2.00915504
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 4
set L8.dog2 x 91.5949631
set L8.dog3 ty 5
set L8.dog3 x 98.2871094
set L8.dog3 y 4.76554394
set L8.dog4 tx 12
set L8.dog4 ty 2
set L8.dog4 x 99.146904
set L8.dog4 y 1.72547615
set L8.farmer1 tx 9
set L8.farmer1 x 97.5978165
set L8.farmer1 y 5.19999981
set L9.bush(12,4) exploded 1
set L9.dog1 tx 13
set L9.dog1 x 118.675354
set L9.dog2 ty 7
set L9.dog2 x 118.815018
set L9.dog2 y 6.17337465
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.451851
set L9.farmer1 y 5.20491838
set pig tx 14
set pig x 117.165512
set pig y 2.10012603
set timer left 24.6393051
check 1921 1600 492d3fae863e1c5a
drop L9.bush(12,4)
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 14
set L8.dog1 ty 3
set L8.dog1 x 101.53476
set L8.dog1 y 2.76099396
set L8.dog2 ty 3
set L8.dog2 x 91.5756149
set L8.dog2 y 2.86804485
set L8.dog3 tx 11
set L8.dog3 ty 4
set L8.dog3 x 98.7410889
set L8.dog3 y 3.6027596
set L8.dog4 ty 4
set L8.dog4 x 99.6695862
set L8.dog4 y 3.58138633
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 tx 10
set L8.farmer1 x 98.4347687
set L9.bomb12 exploded 0
set L9.bomb12 x 117.849998
set L9.bomb12 y 3.60000014
set L9.dog1 tx 14
set L9.dog1 x 119.645561
set L9.dog2 ty 8
set L9.dog2 x 118.999023
set L9.dog2 y 6.66405535
set L9.farmer1 state 1
set pig cooldown 1
set pig x 116.805527
set timer left 23.6392822
check 1981 1650 777aa42da1d86b3a
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 tx 13
set L8.dog1 ty 2
set L8.dog1 x 100.747787
set L8.dog1 y 2.01772857
set L8.dog2 tx 3
set L8.dog2 ty 4
set L8.dog2 x 90.4973297
set L8.dog2 y 3.59961319
set L8.dog3 tx 12
set L8.dog3 ty 3
set L8.dog3 x 99.4939117
set L8.dog3 y 2.65080929
set L8.dog4 tx 10
set L8.dog4 x 97.5197678
set L8.dog4 y 3.59999871
set L9.dog1 tx 13
set L9.dog1 x 118.675354
set L9.dog2 ty 7
set L9.dog2 x 118.718628
set L9.dog2 y 5.91633463
set L9.farmer1 moving 1
set L9.farmer1 speed 2.14786339
set L9.farmer1 state 0
set L9.farmer1 ty 7
set L9.farmer1 x 112.731079
set L9.farmer1 y 5.94954252
set pig cooldown 0
set pig tx 13
set pig x 116.445541
set timer left 22.6392593
check 2041 1700 06b5c7b2d63871f1
drop L9.bomb12
set L8.dog1 tx 12
set L8.dog1 ty 1
set L8.dog1 x 99.0195999
set L8.dog1 y 1.36571717
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 2
set L8.dog2 ty 3
set L8.dog2 x 89.5575943
set L8.dog2 y 2.81916833
set L8.dog3 ty 4
set L8.dog3 x 99.759491
set L8.dog3 y 3.35862732
set L8.dog4 tx 8
set L8.dog4 ty 3
set L8.dog4 x 95.6860886
set L8.dog4 y 3.12421727
set L8.farmer1 moving 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 tx 9
set L8.farmer1 x 97.0088501
set L9.dog1 tx 14
set L9.dog1 x 119.645561
set L9.dog2 ty 6
set L9.dog2 x 118.473282
set L9.dog2 y 5.26208258
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 113.038063
set L9.farmer1 y 6.76816702
set pig tx 14
set pig ty 3
set pig x 117.439354
set pig y 2.83046293
set timer left 21.6392365
check 2101 1750 bc0c3ca4e1170081
set L8.dog1 x 99.0133286
set L8.dog1 y 1.36820555
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 3
set L8.dog2 ty 4
set L8.dog2 x 90.4671021
set L8.dog2 y 3.58732986
set L8.dog3 tx 10
set L8.dog3 x 97.9999771
set L8.dog3 y 3.5999763
set L8.dog4 tx 7
set L8.dog4 ty 2
set L8.dog4 x 94.3047256
set L8.dog4 y 2.00010347
set L8.farmer1 tx 7
set L8.farmer1 x 95.4589386
set L9.bomb13 exploded 0
set L9.bomb13 x 117.849998
set L9.bomb13 y 3.60000014
set L9.dog1 tx 13
set L9.dog1 x 118.675354
set L9.dog2 ty 7
set L9.dog2 x 118.755432
set L9.dog2 y 6.01448154
set L9.farmer1 state 1
set pig cooldown 1
set pig tx 12
set pig ty 4
set pig x 115.532219
set pig y 3.50462008
set timer left 20.6392136
check 2161 1800 9ce8d6e7a4391cbf
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 13
set L8.dog1 ty 2
set L8.dog1 x 100.228218
set L8.dog1 y 1.9994005
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 4
set L8.dog2 x 91.8108902
set L8.dog2 y 3.59999371
set L8.dog3 ty 6
set L8.dog3 x 98.1487961
set L8.dog3 y 5.18637037
set L8.dog4 tx 6
set L8.dog4 ty 1
set L8.dog4 x 92.8603973
set L8.dog4 y 0.960885048
set L8.farmer1 tx 6
set L8.farmer1 ty 7
set L8.farmer1 x 94.6530762
set L8.farmer1 y 5.72605371
set L9.dog1 moving 1
set L9.dog1 speed 2.55299997
set L9.dog1 tx 14
set L9.dog1 x 119.645561
set L9.dog2 ty 8
set L9.dog2 x 119.035828
set L9.dog2 y 6.76219273
set L9.farmer1 moving 1
set L9.farmer1 speed 1.87449992
set L9.farmer1 state 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.57888
set L9.farmer1 y 5.54365587
set pig cooldown 0
set pig tx 11
set pig x 114.992241
set timer left 19.6391907
check 2221 1850 72f464d9b31569f5
drop L9.bomb13
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 tx 14
set L8.dog1 x 101.233719
set L8.dog1 y 2.03968287
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 ty 2
set L8.dog2 x 91.3440247
set L8.dog2 y 2.25080299
set L8.dog3 tx 8
set L8.dog3 x 96.0489273
set L8.dog3 y 5.19999456
set L8.dog4 tx 8
set L8.dog4 ty 0
set L8.dog4 x 94.2543716
set L8.dog4 y 0.400586843
set L8.farmer1 ty 8
set L8.farmer1 x 94.6059647
set L8.farmer1 y 6.78475571
set L9.dog1 tx 13
set L9.dog1 x 118.777481
set L9.dog2 speed 2.70345807
set L9.dog2 ty 7
set L9.dog2 x 118.84481
set L9.dog2 y 6.25281525
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 state 1
set L9.farmer1 x 112.460403
set L9.farmer1 y 5.22773218
set pig tx 13
set pig x 117.272148
set timer left 18.6391678
check 2281 1900 fdcd946beb8e1eb9
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 ty 3
set L8.dog1 x 101.547508
set L8.dog1 y 2.79402733
set L8.dog2 tx 6
set L8.dog2 x 93.1033783
set L8.dog2 y 2.0000608
set L8.dog3 tx 7
set L8.dog3 x 94.9569321
set L8.dog3 y 5.20000029
set L8.dog4 tx 10
set L8.dog4 x 96.404335
set L8.dog4 y 0.400000095
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 tx 4
set L8.farmer1 x 93.0561829
set L8.farmer1 y 6.79999495
set L9.bomb14 exploded 0
set L9.bomb14 x 118.150002
set L9.bomb14 y 4.4000001
set L9.dog1 tx 14
set L9.dog1 x 119.492371
set L9.dog2 speed 3.28574085
set L9.dog2 x 118.636269
set L9.dog2 y 5.69670486
set pig cooldown 1
set pig x 117.06044
set pig y 3.70486307
set timer left 17.6391449
check 2341 1950 31bdb3bd754cf9a6
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 tx 13
set L8.dog1 ty 2
set L8.dog1 x 100.100227
set L8.dog1 y 2.00053
set L8.dog2 ty 3
set L8.dog2 x 93.5124207
set L8.dog2 y 2.701056
set L8.dog3 tx 9
set L8.dog3 x 97.0569229
set L8.dog4 tx 12
set L8.dog4 x 98.5542984
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 13
set L9.dog1 x 118.675354
set L9.dog2 smells 1
set L9.dog2 speed 2.57868338
set L9.dog2 ty 6
set L9.dog2 x 118.540756
set L9.dog2 y 5.44201517
set pig cooldown 0
set timer left 16.639122
check 2401 2000 3ee95076b56e2ee8
drop L9.bomb14
drop L9.dog2
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 12
set L8.dog1 x 99.2832413
set L8.dog1 y 2.00002003
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 ty 2
set L8.dog2 x 94.2275772
set L8.dog2 y 2.00073385
set L8.dog3 tx 10
set L8.dog3 ty 7
set L8.dog3 x 98.6987991
set L8.dog3 y 5.86658478
set L8.dog4 ty 2
set L8.dog4 x 99.373497
set L8.dog4 y 2.32936263
set L8.farmer1 moving 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 ty 7
set L8.farmer1 x 92.7902527
set L8.farmer1 y 6.10515404
set L9.bush(13,5) exploded 1
set L9.dog1 tx 14
set L9.dog1 x 119.645561
set pig ty 6
set pig x 117.587059
set pig y 5.10935259
set timer left 15.6390991
check 2423 2018 eb832f23ea276e12
drop L9.bush(13,5)
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 ty 3
set L8.dog1 x 99.4736862
set L8.dog1 y 2.57110929
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 x 94.1855774
set L8.dog2 y 2.00070238
set L8.dog3 ty 8
set L8.dog3 x 98.9799957
set L8.dog3 y 6.6134038
set L8.dog4 ty 3
set L8.dog4 x 99.6603699
set L8.dog4 y 3.09433746
set L8.farmer1 ty 6
set L8.farmer1 x 92.5827942
set L8.farmer1 y 5.55391169
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 x 119.185989
set L9.farmer1 moving 1
set L9.farmer1 speed 2.34312463
set L9.farmer1 state 0
set L9.farmer1 x 112.605148
set L9.farmer1 y 5.61371946
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 118.727013
set timer left 15.2790909
set timer running 0
end 2423

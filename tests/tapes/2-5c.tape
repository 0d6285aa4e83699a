bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 2-5c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 114 kd 41
input 115 ku 41
input 116 ax 0 -1 -1
input 188 ax 0 0 -1
input 188 ax 1 -1 -1
input 216 kd 41
input 217 ku 41
input 218 ax 1 1 -1
input 263 ax 1 0 -1
input 341 ax 1 -1 -1
input 353 ax 0 1 -1
input 353 ax 1 0 -1
input 475 kd 41
input 475 ax 0 -1 -1
input 476 ku 41
input 478 ax 0 0 -1
input 478 ax 1 -1 -1
input 528 ax 1 0 -1
input 600 ax 1 1 -1
input 614 kd 41
input 614 ax 1 0 -1
input 615 ku 41
input 616 ax 0 -1 -1
input 676 ax 0 0 -1
input 739 ax 0 1 -1
input 793 ax 0 0 -1
input 793 ax 1 1 -1
input 810 kd 41
input 810 ax 1 0 -1
input 811 ku 41
input 812 ax 1 -1 -1
input 827 ax 0 -1 -1
input 827 ax 1 0 -1
input 860 ax 0 0 -1
input 860 ax 1 -1 -1
input 894 ax 0 1 -1
input 894 ax 1 0 -1
input 926 ax 0 -1 -1
input 929 ax 0 1 -1
input 935 ax 0 -1 -1
input 937 ax 0 1 -1
input 948 ax 0 -1 -1
input 992 ax 0 0 -1
input 992 ax 1 1 -1
input 1022 ax 0 -1 -1
input 1022 ax 1 0 -1
input 1063 ax 0 0 -1
input 1063 ax 1 1 -1
input 1097 ax 0 1 -1
input 1097 ax 1 0 -1
input 1171 ax 0 0 -1
input 1171 ax 1 1 -1
input 1182 ax 1 -1 -1
input 1183 kd 41
input 1183 ax 1 1 -1
input 1184 ku 41
input 1185 ax 1 -1 -1
input 1186 ax 1 1 -1
input 1187 ax 1 -1 -1
input 1188 ax 1 1 -1
input 1189 ax 1 -1 -1
input 1190 ax 1 1 -1
input 1192 ax 1 -1 -1
input 1193 ax 1 1 -1
input 1194 ax 1 -1 -1
input 1195 ax 1 1 -1
input 1196 ax 1 -1 -1
input 1198 ax 1 1 -1
input 1199 ax 1 -1 -1
input 1200 ax 1 1 -1
input 1201 ax 1 -1 -1
input 1202 ax 1 1 -1
input 1204 ax 1 -1 -1
input 1205 ax 1 1 -1
input 1206 ax 1 -1 -1
input 1207 ax 1 1 -1
input 1208 ax 1 -1 -1
input 1210 ax 1 1 -1
input 1211 ax 1 -1 -1
input 1212 ax 1 1 -1
input 1213 ax 1 -1 -1
input 1214 ax 1 1 -1
input 1216 ax 1 -1 -1
input 1217 ax 1 1 -1
input 1218 ax 1 -1 -1
input 1219 ax 1 1 -1
input 1220 ax 1 -1 -1
input 1222 ax 1 1 -1
input 1223 ax 1 -1 -1
input 1224 ax 1 1 -1
input 1225 ax 1 -1 -1
input 1226 ax 1 1 -1
input 1228 ax 1 -1 -1
input 1229 ax 1 1 -1
input 1230 ax 1 -1 -1
input 1231 ax 1 1 -1
input 1232 ax 1 -1 -1
input 1234 ax 1 1 -1
input 1235 ax 1 -1 -1
input 1236 ax 1 1 -1
input 1237 ax 1 -1 -1
input 1238 ax 1 1 -1
input 1240 ax 1 -1 -1
input 1241 ax 1 1 -1
input 1242 ax 1 -1 -1
input 1243 ax 1 1 -1
input 1244 ax 1 -1 -1
input 1246 ax 1 1 -1
input 1247 ax 1 -1 -1
input 1248 ax 1 1 -1
input 1249 ax 1 -1 -1
input 1250 ax 1 1 -1
input 1252 ax 1 -1 -1
input 1253 ax 1 1 -1
input 1254 ax 1 -1 -1
input 1255 ax 1 1 -1
input 1256 ax 1 -1 -1
input 1258 ax 1 1 -1
input 1259 ax 1 -1 -1
input 1260 ax 1 1 -1
input 1261 ax 1 -1 -1
input 1262 ax 1 1 -1
input 1264 ax 1 -1 -1
input 1265 ax 1 1 -1
input 1266 ax 1 -1 -1
input 1267 ax 1 1 -1
input 1298 ax 1 -1 -1
input 1301 ax 0 1 -1
input 1301 ax 1 0 -1
input 1308 ax 0 -1 -1
input 1309 ax 0 0 -1
input 1309 ax 1 1 -1
input 1339 ax 0 1 -1
input 1339 ax 1 0 -1
input 1388 kd 41
input 1389 ku 41
input 1390 ax 0 -1 -1
input 1399 ax 0 0 -1
input 1399 ax 1 -1 -1
input 1411 ax 1 0 -1
input 1543 ax 1 1 -1
input 1555 ax 0 1 -1
input 1555 ax 1 0 -1
input 1644 kd 41
input 1645 ku 41
input 1646 ax 0 -1 -1
input 1657 ax 0 0 -1
input 1657 ax 1 -1 -1
input 1670 ax 1 0 -1
input 1769 ax 1 1 -1
input 1781 ax 1 0 -1
input 1892 ax 0 1 -1
input 1919 ax 0 -1 -1
input 1926 ax 0 0 -1
input 1926 ax 1 -1 -1
input 1938 ax 0 1 -1
input 1938 ax 1 0 -1
input 1952 ax 0 0 -1
input 1952 ax 1 -1 -1
input 2038 ax 0 1 -1
input 2038 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232593437d98552037be7afbd3138b80df7955cf258ec7b73dfedbc21bed38056ef673449d12
steps 51 5aae2a334ecaccc5f621101f4fbfa11cdfc0dddbf40c267f1dcc2e37a2f82fc111c8cfb9adb0049a4c5381726a2ee8da27b4deebfc9c5c1d7e15a9e899cdde517c2bf92c4edfc84f3cf3825ecca4f7211dc5ae268f7453224b4b473f65063beb933828ba
steps 101 4600c50d3af73c5bb7064e34baf98aabe5e215a85363a431f190d03a6e0df4e1d7be0cab5c94ecddb19c955fefc77133ad43d3cb41cd51474dc257d366e2ea34fce2ec8f36a26438065275510c82b86fbc27a0eda8d1531ff2b792522cd02a42bd68fcd0
steps 151 0105f069d7e2aebb6ee8653043b173d31ab8f75ac0300cd2e49272860b530f02153e38917e432052f34242c016b307b268a5210b586506661d3adff8915ba598b64646012f7a95a5d5d29a5510ee58ccd9c77d3662c5b99ce2df34fd6ed3d7942ad6fde7
steps 201 572d8912697264f92c000253e44308bd5fb2b5c82bd7c2e0af35df7b1d7045719f82d1c8270bfc942b4b13a82213f084fe589ec0b3ab91889311fbe9594ad16e609a9aa13c494010297cb207615bd217d6c8a5b3e6fa9774a472f09042fc730dceed44b8
steps 251 db690ce2e1a33a3177c7857386e1a4a38a94535b43f5b9b7d317ff4e40f052b81d0403c3cb3895e519f593eec07eaed0550fde524fc457cb6de14418460aa24da17b2e250c58f9a6f7ddda15dc5174db8854a262c7d6fce444fa0bb1c6a609c2ea517919
steps 301 c64b93878374e360a806992bcd255f742af50d7a7b0f5aebb66734e6ba3948407881422f440c38390a6d4594b25e3a8c15d8e288135d9b8abca07cf81b27496c3468d62e65bbf4571ab257fd69bc6ebfe514a9f16f235262e60bc18ca2d0fc6fa0c38219
steps 351 fef804de52f09792345c9f31692c899a3e5e3e120773f9b31220222938e667be982374854e1d0d8a6675a93598cc089d7826fde3608c03a8ba6ade5aeef6548bf23cb02afc7feec2aad266e391e9159bbb609d5bd68251a49c6f37dba96a350673a8bc62
steps 401 73370cd4e43cdfeb66963d29df6338e4dc382b825195a4a86b59c3ab60577b2eb5ae0a5fe6bdab2b7b2770f46c74b5fa87fa30f57f16dd33bde12e7b0a4c226c42ff17af7b16b443b66a4b8a7b9b5242ff7ad430b166db8ab0b897a2d40e74244bd384b3
steps 451 baae9e190ad525219513e11f52f26453ed65630bdc9f31ddeed5f884a3bd81ec6a4cc4bb2531f9374366381a12827eaa35c558bf4c66911f44d24d207105d0018bb9e774d7313e922015ab7e4b8b8642ed4310e395e4a50fb851d1390af31bce246734da
steps 501 bc3c1861017156b091a8bd9db0ba49dc16bed4cabc6b7f2302e5a708b82879b15bf3a5a6274a15cf80c045e0fc6e91b62ee730c050f4d62b2fd80ebd1a70b38f60a5b9839110547f478d7db63c6eead52b5608f3e4b1250ac73a3fba118e753fa076f94d
steps 551 bdd03e59321782cb742f2b0a0c634011d8373a14aa177c951cc8498059945c534a0085a91ae174f982347a52d59b9abd9ae53bfe174f1f91618e71e7708573fb55764fcda11e1bc74b402ad5141b8e5807b09c0b3a631eca2cf2d3394911faa6b09188e6
steps 601 6dc476e77742444e296f3b0c40afec36c9159cc747a5161271408e6c0924f598952ab5d9ba0dc459458a41f90bc5898eb9ff46a6101dd53b818d26e3a365d659e560b477fbbf410555286942733bd970d5aa0882557a61a5e1ec14492d6fa0d18b3c0035
steps 651 de10eb684afbe2e358f6a977fecb04dc1ddd50c80678660b54e14fb2e04f03eda4c7c145f6d14ec8edc3c5cb687080fe6eac6135dd95949661bad2c056035f8d81b4ea64753663541fe3a33d633198a3f48d958c95569c2b1b97426aeeff5720bca97085
steps 701 62c2770dd47dbe21020d740fae6980e4c79cd56899f087b4f9cdbb679f47a8898a0392abd4883391623bb7e777befc08fb9c81adaab42979ae5b4b47e469e21a80bfc7efa47507c5de1e7acd947547675022a0e3a7bdf9d83fb9e7fff7626c0513f81858
steps 751 b2a65a94d558901b5db4d56581b46197912051f0069b928d6c6bc405d66b1c2f6e3e9514b505f57a08b91ed49b76faed5cbb2fc4df994c6acc7bf34c1620af18a0148a8889862641167dfd507ce05aa8aef5f5eec27cdb5789821209c0d5f457582b46bf
steps 801 a8120288f769b51c9a8ca39e47ef8a15a6dfb6c1be4edd8ae47b129f859c0f3e08884bdfa5b420383d00f09e702f572b26fda925bc064c3e2a0cade280b5f9ad28f8abb8144592908654ec13949be9b8e3668d5fd564addf14e1dc91602b69bb132a41de
steps 851 92e40fbdf3f6ff8c0b39beb930dad3ae7ec614af58d15ae6fa03af7ed95f364cc230cc6dd2d7dd9ebd5dd73c3513b8386a40857f8b0c88d1fdd158f365a746ae87e35a70830911f018851d398fc5d2c999ccc31a90332410cba1c43ed1deb9898f51594a
steps 901 8ee84f547d88621cb97a6629f6feb339f4e215090043446f77e3e9b3d423cea5332fb0d0880a579b3c87b6ba8edb0c63c90aae93a9af254e28cf28b1b8899811f4ba915dff428569dda7ccff455521cf7ed2921b9b419ef081f5f40cdf84b25276a853e5
steps 951 f5b1ec8a46b10d5267d7890ff62d4f610dcf07fb677ad13ce4d8fc1cfb4583485e2df273f5455309d47d1319954fab316dc3fc9a718400284bcd6f77ac8dc5738728fa942f9a5dad49aa88b88ffc87e03f988d214f0ad1666ffa03a12960ebf46bb1bf74
steps 1001 bc2bbb60d86041bcdafcde5ba62cd0067990bb886683ca7713e795cb5215d2cd55c5109aded2eb35a824aa0c580b74d59984d3e62a86ffc4833df45bf2624c51b8bab4934b0a663f913d74ae20365a5702a3ca8f1b0efefc7de38f6c51fe1f9bd07df8f2
steps 1051 a6109154843d4d7129fd983a3a582cd5349628a41ff6b4004494e2d2b384ce8e757e3765dc2d7b931c72e210b4b0a1f85df240baaae92570f22816f21a897493793534f78278ecc1ff8fcb18ec999fde98c3eea07abbdb2447457b8be00022a3bb2ceb71
steps 1101 491664dd310e83e35138e3343a60cb009b364549522bbfedfc2ccd8a41ee8c71c5492eb11413e2803b1268464e9f7cbc960a9afa5ed48dd45e9b5ff1cd60f6f09c753ceae2f683fa017b8772ae54b42291cb0f7f6f73ee70a7592f42bdbf65657dbf8fed
steps 1151 0673f5da6d25e486851ba0fe63e5e3055acc8a616b9c72671b11c1606b4dc442d7bd3713bc4ae78b8ebe898d4f8cc691c18aed2b8cc2474eb434fe2f0cc26a16efa86a9dfcfc6e5e9a56fed237f1420321ec3044f97ad30fd3a8ca1dacfc6d8a99b76459
steps 1201 b6b918db2b4cff3318250123a72024dab5a9c19876cec0c1d06da2fa1405aa396251ec431bf6deddca3be3240b6ff482e611fcce6d476dc343e449fc09fc946e791654a5130749e868f3a8f0ff550a0d7ce33b1f18035901adaffb5db1eb438e052efc6f
steps 1251 265986810f707768fe3f88bf37fc07878c8d48d640a7eab6e4554e81cc194caba417b5f73eb2c5efc2c237d4661544528f3aa81ffed7e6c04b5194752f863741c001250c31e73640b2592ea276888a3e881bf4377fcac87481525a2f5f17314577deb63a
steps 1301 8c7f7e6e62045063cae0bf71a03bb0ac4af3f3c3e8c3d6ca6412f1e4eea3800ebb71063c4348ebae4e53ee1855fc5b38f25c0e8ae9dce9f2d9b30daad7518f7fc562d952fe5b3d70cfcb1376b582ed8b9710fbc42da4b1faae6649dbaacdb43c3e1b1337
steps 1351 a7a6e0934b2f90fbad40465e007b5e5a000f9196358a2b1fbdb43c6dd6de9c517a11cfd9503aca3b8a74fa7b6b8259650ee3aac9e3ca554b5f7bd679a133ff7edfdb2c78bdefc9a7ed4e137117b40dd8068255091e5d5508f9947a166b02fa006fc97e1f
steps 1401 37fa8fb56803f5e2fe9f79cabf933c30a511c14114e253d0e3abdb67978b5d393266f9d2ae772bdbe2548a74d393cf9974dcc1298bb10b427732131ad5903ce8cdb5a65caf23a90d2c42d66d7843876f53659b7223e59389e5bb720059b99feaee7545d6
steps 1451 ed15d6250ccc02e915d690ff4a2ef9424bfb657926397848069b226ab540d3d528698d00de5ca4ffda9d0c03484aa5cdf926d4e8ecf97a20076cbee9f0a9ba8695721fe1a9b589efb203ad041cdc9720d1532f8ce31769a84b17e7c1eef072a5c855a2c1
steps 1501 d20f305fe86cb729631df1f0428e23e40e14936f22b3eca9097992a8e2f04dae0fa6998c9c0594f8e7c4450e8b008fd2bc4972227c2ca039c11804a3afbb15e0bed14ac088f3b5f8074e39fe5ebb9e8eb02d096718fc207951f9f7724b5283931c896307
steps 1551 34c87877b7a0a02d4eacf81e7e2046222ce1c6e0db7dedd8e5e5baea87c272eeb4c43b2952ba94368f277a42999e84e96de6124ea3936a9c56d93c1592bf989644f015bf6ed59156f1db20cb2783948c142ca06c534b539425ade136530b2b0d6fae5b84
steps 1601 07d4678cb8591427787ad0f59c60d6443cedda531430c21d3dc7cdbf405ce24bb164362d1d43789e4c5cdf5c3ffe0aded30617e1677ddf3ba8eed5caceec0f8d6527a20848d3084e95f791b4a7fbce9785ffb88369f107be364f0c1ad60307f823b6b7ee
steps 1651 2afd3bff3849263d32e11dba6428c70db7f165f5598869d3de37b17b531860daca80b56cce06ce312eab7e11248e58474563d927980c94b5ad5c7baf9f95891576dbe152d6d7694187b6c755a511e0c3e003a6a09e62e915f342a0050daba374064e227c
steps 1701 142ae5e313af
check 61 50 0d936340c2329d12
set L4.bush(10,2) exploded 0
set L4.bush(11,3) exploded 0
set L4.bush(12,0) exploded 0
set L4.bush(12,8) exploded 0
set L4.bush(2,2) exploded 0
set L4.bush(2,8) exploded 0
set L4.bush(3,3) exploded 0
set L4.bush(4,4) exploded 0
set L4.bush(5,5) exploded 0
set L4.bush(5,7) exploded 0
set L4.bush(6,6) exploded 0
set L4.bush(7,1) exploded 0
set L4.bush(8,8) exploded 0
set L4.bush(9,1) exploded 0
set L4.bush(9,5) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 1
set L4.dog1 on 1
set L4.dog1 smells 0
set L4.dog1 speed 2.1500001
set L4.dog1 tx 7
set L4.dog1 ty 4
set L4.dog1 x 43.1620102
set L4.dog1 y 3.5999999
set L4.dog2 dead 0
set L4.dog2 moving 1
set L4.dog2 on 1
set L4.dog2 smells 0
set L4.dog2 speed 2.0999999
set L4.dog2 tx 5
set L4.dog2 ty 0
set L4.dog2 x 39.3219986
set L4.dog2 y 0.400000095
set L4.dog3 dead 0
set L4.dog3 moving 1
set L4.dog3 on 1
set L4.dog3 smells 0
set L4.dog3 speed 2.1500001
set L4.dog3 tx 5
set L4.dog3 ty 8
set L4.dog3 x 42.362011
set L4.dog3 y 6.79999971
set L4.dog4 dead 0
set L4.dog4 moving 1
set L4.dog4 on 1
set L4.dog4 smells 0
set L4.dog4 speed 2.0999999
set L4.dog4 tx 5
set L4.dog4 ty 2
set L4.dog4 x 39.9219971
set L4.dog4 y 1.99999988
set L4.farmer1 moving 0
set L4.farmer1 on 1
set L4.farmer1 speed 0
set L4.farmer1 state 0
set L4.farmer1 tx 4
set L4.farmer1 ty 6
set L4.farmer1 x 40.4500008
set L4.farmer1 y 5.19999981
set L4.farmer2 moving 1
set L4.farmer2 on 1
set L4.farmer2 speed 1.5
set L4.farmer2 state 0
set L4.farmer2 tx 10
set L4.farmer2 ty 0
set L4.farmer2 x 44.1700211
set L4.farmer2 y 0.400000095
set L5.bush(10,8) exploded 0
set L5.bush(11,5) exploded 0
set L5.bush(12,2) exploded 0
set L5.bush(12,6) exploded 0
set L5.bush(13,3) exploded 0
set L5.bush(13,7) exploded 0
set L5.bush(14,0) exploded 0
set L5.bush(14,8) exploded 0
set L5.bush(2,2) exploded 0
set L5.bush(2,6) exploded 0
set L5.bush(3,5) exploded 0
set L5.bush(4,8) exploded 0
set L5.bush(5,3) exploded 0
set L5.bush(5,7) exploded 0
set L5.bush(6,0) exploded 0
set L5.bush(6,4) exploded 0
set L5.bush(7,7) exploded 0
set L5.bush(8,6) exploded 0
set L5.bush(9,1) exploded 0
set L5.bush(9,3) exploded 0
set L5.dog1 dead 0
set L5.dog1 moving 1
set L5.dog1 on 1
set L5.dog1 smells 0
set L5.dog1 speed 2.20000005
set L5.dog1 tx 10
set L5.dog1 ty 3
set L5.dog1 x 59.6028061
set L5.dog1 y 2.94082403
set L5.dog2 dead 0
set L5.dog2 moving 1
set L5.dog2 on 1
set L5.dog2 smells 0
set L5.dog2 speed 2.1500001
set L5.dog2 tx 6
set L5.dog2 ty 7
set L5.dog2 x 56.6915779
set L5.dog2 y 5.84419537
set L5.dog3 dead 0
set L5.dog3 moving 1
set L5.dog3 on 1
set L5.dog3 smells 0
set L5.dog3 speed 2.1500001
set L5.dog3 tx 4
set L5.dog3 ty 1
set L5.dog3 x 53.0084229
set L5.dog3 y 1.35580397
set L5.dog4 dead 0
set L5.dog4 moving 1
set L5.dog4 on 1
set L5.dog4 smells 0
set L5.dog4 speed 2.20000005
set L5.dog4 tx 7
set L5.dog4 ty 2
set L5.dog4 x 55.9539795
set L5.dog4 y 1.99999988
set L5.farmer1 moving 1
set L5.farmer1 on 1
set L5.farmer1 speed 1.60000002
set L5.farmer1 state 0
set L5.farmer1 tx 7
set L5.farmer1 ty 8
set L5.farmer1 x 58.5379753
set L5.farmer1 y 6.79999971
set L5.farmer2 moving 1
set L5.farmer2 on 1
set L5.farmer2 speed 1.5
set L5.farmer2 state 0
set L5.farmer2 tx 6
set L5.farmer2 ty 7
set L5.farmer2 x 56.8814697
set L5.farmer2 y 6.35056114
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
set pig tx 1
set pig ty 4
set pig x 50.8100204
set pig y 3.5999999
set timer left 43.6399918
set timer running 1
check 121 100 e5d4a099a71e28ba
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 6
set L4.dog1 ty 5
set L4.dog1 x 42.1401825
set L4.dog1 y 4.37174416
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 6
set L4.dog2 x 40.6239929
set L4.dog3 tx 4
set L4.dog3 ty 7
set L4.dog3 x 40.7508926
set L4.dog3 y 6.00221539
set L4.dog4 tx 7
set L4.dog4 x 42.0219879
set L4.farmer2 tx 8
set L4.farmer2 x 42.6700821
set L5.bomb1 exploded 0
set L5.bomb1 x 53.8499985
set L5.bomb1 y 3.5999999
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 ty 1
set L5.dog1 x 58.9539299
set L5.dog1 y 1.21048546
set L5.dog2 tx 7
set L5.dog2 ty 8
set L5.dog2 x 58.199379
set L5.dog2 y 6.79944706
set L5.dog3 moving 0
set L5.dog3 speed 0
set L5.dog3 tx 3
set L5.dog3 ty 0
set L5.dog3 x 51.6726189
set L5.dog3 y 0.400665522
set L5.dog4 tx 8
set L5.dog4 ty 1
set L5.dog4 x 56.9229431
set L5.dog4 y 1.12850761
set L5.farmer1 tx 6
set L5.farmer1 x 57.0188942
set L5.farmer1 y 6.68094492
set L5.farmer2 ty 6
set L5.farmer2 x 56.1602058
set L5.farmer2 y 5.21896648
set pig cooldown 1
set pig tx 3
set pig x 53.3300781
set timer left 42.6399689
check 181 150 b612445d1f8efcd0
set L4.dog1 moving 1
set L4.dog1 speed 2.1500001
set L4.dog1 ty 4
set L4.dog1 x 41.867775
set L4.dog1 y 3.64726925
set L4.dog2 moving 1
set L4.dog2 speed 2.0999999
set L4.dog2 tx 4
set L4.dog2 x 38.6500015
set L4.dog3 tx 3
set L4.dog3 ty 6
set L4.dog3 x 39.1316071
set L4.dog3 y 5.20062256
set L4.dog4 x 42.3579865
set L4.farmer2 ty 2
set L4.farmer2 x 43.1791306
set L4.farmer2 y 1.81088459
set L5.dog1 moving 1
set L5.dog1 speed 2.20000005
set L5.dog1 ty 2
set L5.dog1 x 59.3092651
set L5.dog1 y 2.15805244
set L5.dog2 x 58.4143753
set L5.dog2 y 6.79999208
set L5.dog3 moving 1
set L5.dog3 speed 2.1500001
set L5.dog3 tx 2
set L5.dog3 x 50.4256401
set L5.dog3 y 0.400016308
set L5.dog4 tx 9
set L5.dog4 ty 0
set L5.dog4 x 58.112133
set L5.dog4 y 0.400326252
set L5.farmer1 ty 6
set L5.farmer1 x 56.424511
set L5.farmer1 y 5.21676922
set L5.farmer2 tx 4
set L5.farmer2 x 54.6604424
set L5.farmer2 y 5.20010996
set pig cooldown 0
set pig tx 0
set pig x 50.3300095
set timer left 41.639946
check 241 200 2ca0263ce8f8fde7
drop L5.bomb1
set L4.dog1 tx 8
set L4.dog1 x 43.7879066
set L4.dog1 y 3.4782722
set L4.dog2 tx 2
set L4.dog2 x 36.7168312
set L4.dog2 y 0.519202709
set L4.dog3 tx 2
set L4.dog3 ty 4
set L4.dog3 x 37.926384
set L4.dog3 y 3.80348706
set L4.dog4 tx 5
set L4.dog4 x 40.2579956
set L4.farmer2 ty 4
set L4.farmer2 x 43.705761
set L4.farmer2 y 3.21538901
set L5.bomb2 exploded 0
set L5.bomb2 x 49.25
set L5.bomb2 y 1.99999988
set L5.bush(6,4) exploded 1
set L5.dog1 tx 11
set L5.dog1 ty 4
set L5.dog1 x 60.5099792
set L5.dog1 y 3.5999999
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 6
set L5.dog2 x 57.081398
set L5.dog2 y 6.79999971
set L5.dog3 x 50.2242661
set L5.dog3 y 0.399999857
set L5.dog4 tx 12
set L5.dog4 x 60.3120689
set L5.dog4 y 0.399998426
set L5.farmer1 moving 0
set L5.farmer1 speed 0
set L5.farmer1 state 2
set L5.farmer1 tx 4
set L5.farmer1 x 54.7293587
set L5.farmer1 y 5.20021629
set L5.farmer2 moving 0
set L5.farmer2 speed 0
set L5.farmer2 state 2
set L5.farmer2 ty 5
set L5.farmer2 x 54.028717
set L5.farmer2 y 4.07654953
set pig cooldown 1
set pig x 49.8435898
set pig y 3.26292133
set timer left 40.6399231
check 301 250 83c0797c22ed44b8
drop L5.bush(6,4)
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 2
set L4.dog1 x 43.2588234
set L4.dog1 y 2.02358317
set L4.dog2 x 36.7416077
set L4.dog2 y 0.644160748
set L4.dog3 tx 0
set L4.dog3 x 35.9158592
set L4.dog3 y 3.60000086
set L4.dog4 x 40.4259949
set L4.farmer2 ty 5
set L4.farmer2 x 44.2324448
set L4.farmer2 y 4.61987495
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 tx 12
set L5.dog1 x 61.8299408
set L5.dog2 moving 1
set L5.dog2 speed 2.1500001
set L5.dog2 ty 6
set L5.dog2 x 56.2781181
set L5.dog2 y 5.20025063
set L5.dog3 tx 4
set L5.dog3 x 52.3742294
set L5.dog4 tx 10
set L5.dog4 x 58.7281151
set L5.dog4 y 0.399999857
set L5.farmer1 moving 1
set L5.farmer1 speed 1.69333351
set L5.farmer1 x 54.6644249
set L5.farmer1 y 5.20016575
set L5.farmer2 moving 1
set L5.farmer2 speed 1.5875001
set L5.farmer2 x 54.0500908
set L5.farmer2 y 4.13354874
set pig cooldown 0
set pig ty 5
set pig x 50.2228241
set pig y 4.27415609
set timer left 39.6399002
check 361 300 99c75eac85fc7919
drop L5.bomb2
set L4.dog1 moving 1
set L4.dog1 speed 2.1500001
set L4.dog1 ty 3
set L4.dog1 x 43.6966934
set L4.dog1 y 3.19117641
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 1
set L4.dog2 x 35.687088
set L4.dog2 y 0.400304079
set L4.dog3 ty 2
set L4.dog3 x 35.1130905
set L4.dog3 y 1.63491321
set L4.dog4 tx 7
set L4.dog4 x 42.5259857
set L4.farmer2 moving 0
set L4.farmer2 speed 0
set L4.farmer2 ty 6
set L4.farmer2 x 44.4431267
set L4.farmer2 y 5.18166685
set L5.bush(2,2) exploded 1
set L5.dog1 moving 1
set L5.dog1 speed 2.20000005
set L5.dog1 tx 13
set L5.dog1 x 63.2818985
set L5.dog2 tx 4
set L5.dog2 x 54.5850029
set L5.dog2 y 5.52495909
set L5.dog3 moving 0
set L5.dog3 speed 0
set L5.dog3 tx 5
set L5.dog3 x 53.6212082
set L5.dog4 ty 3
set L5.dog4 x 59.411026
set L5.dog4 y 2.42938685
set L5.farmer1 speed 2.72000003
set L5.farmer1 ty 3
set L5.farmer1 x 53.6303062
set L5.farmer1 y 3.01413298
set L5.farmer2 speed 2.55000019
set L5.farmer2 ty 2
set L5.farmer2 x 53.3909912
set L5.farmer2 y 2.375947
set pig tx 1
set pig ty 4
set pig x 50.432148
set pig y 3.71235943
set timer left 38.6398773
check 421 350 0281376d879d8219
drop L5.bush(2,2)
set L4.dog1 tx 10
set L4.dog1 ty 4
set L4.dog1 x 45.567646
set L4.dog1 y 3.59997773
set L4.dog2 moving 1
set L4.dog2 speed 2.0999999
set L4.dog2 tx 3
set L4.dog2 x 37.1570816
set L4.dog2 y 0.400005579
set L4.dog3 tx 1
set L4.dog3 ty 0
set L4.dog3 x 35.5198212
set L4.dog3 y 0.403556585
set L4.dog4 x 41.8539886
set L4.farmer2 moving 1
set L4.farmer2 speed 1.5
set L4.farmer2 x 44.4009972
set L4.farmer2 y 5.06930685
set L5.dog1 tx 14
set L5.dog1 ty 6
set L5.dog1 x 64.4317856
set L5.dog1 y 5.15165949
set L5.dog2 smells 1
set L5.dog2 speed 2.25749993
set L5.dog2 x 54.527565
set L5.dog2 y 5.40628195
set L5.dog3 moving 1
set L5.dog3 speed 2.1500001
set L5.dog3 tx 4
set L5.dog3 x 52.7869797
set L5.dog3 y 0.725344181
set L5.dog4 tx 11
set L5.dog4 ty 4
set L5.dog4 x 60.8114929
set L5.dog4 y 3.59934711
set L5.farmer1 tx 6
set L5.farmer1 ty 2
set L5.farmer1 x 54.9527245
set L5.farmer1 y 2.0000627
set L5.farmer2 tx 6
set L5.farmer2 x 55.4577065
set L5.farmer2 y 2.00002432
set pig tx 4
set pig x 53.4304543
set pig y 3.70069456
set timer left 37.6398544
check 481 400 5fbbcd68c35cbc62
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 5
set L4.dog1 x 46.148777
set L4.dog1 y 4.39698124
set L4.dog2 tx 4
set L4.dog2 ty 1
set L4.dog2 x 38.8628845
set L4.dog2 y 0.984198809
set L4.dog3 tx 3
set L4.dog3 x 37.6697388
set L4.dog3 y 0.399999857
set L4.dog4 tx 5
set L4.dog4 x 39.7539978
set L4.farmer2 ty 4
set L4.farmer2 x 43.8743095
set L4.farmer2 y 3.66482353
set L5.bomb3 exploded 0
set L5.bomb3 x 55.8499985
set L5.bomb3 y 3.5999999
set L5.dog1 ty 7
set L5.dog1 x 64.6326981
set L5.dog1 y 5.68720531
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 6
set L5.dog2 ty 5
set L5.dog2 x 56.1542397
set L5.dog2 y 4.41169262
set L5.dog3 smells 1
set L5.dog3 speed 3.22500014
set L5.dog3 ty 3
set L5.dog3 x 53.634388
set L5.dog3 y 3.02503395
set L5.dog4 x 60.635498
set L5.dog4 y 3.59999967
set L5.farmer1 moving 0
set L5.farmer1 on 0
set L5.farmer1 speed 0
set L5.farmer1 tx 8
set L5.farmer1 x 57.2375832
set L5.farmer1 y 1.99999952
set L5.farmer2 moving 0
set L5.farmer2 on 0
set L5.farmer2 speed 0
set L5.farmer2 tx 8
set L5.farmer2 x 57.2426605
set L5.farmer2 y 2
set pig cooldown 1
set pig tx 6
set pig x 55.9473076
set pig y 3.53215528
set timer left 36.6398315
check 541 450 08ae2823d96e84b3
set L4.dog1 moving 1
set L4.dog1 speed 2.1500001
set L4.dog1 tx 9
set L4.dog1 ty 4
set L4.dog1 x 44.7874374
set L4.dog1 y 3.60067821
set L4.dog2 ty 2
set L4.dog2 x 39.1483116
set L4.dog2 y 1.72935951
set L4.dog3 tx 4
set L4.dog3 ty 1
set L4.dog3 x 39.0681725
set L4.dog3 y 1.51557541
set L4.dog4 tx 6
set L4.dog4 x 40.9299927
set L4.farmer2 ty 2
set L4.farmer2 x 43.3476334
set L4.farmer2 y 2.26033688
set L5.dog1 ty 4
set L5.dog1 x 63.8602257
set L5.dog1 y 3.62727571
set L5.dog2 moving 1
set L5.dog2 smells 0
set L5.dog2 speed 2.1500001
set L5.dog2 ty 7
set L5.dog2 x 56.6314812
set L5.dog2 y 5.68393183
set L5.dog3 smells 0
set L5.dog3 speed 2.615834
set L5.dog3 ty 4
set L5.dog3 x 53.8912239
set L5.dog3 y 3.5702219
set L5.dog4 tx 10
set L5.dog4 ty 2
set L5.dog4 x 59.3453979
set L5.dog4 y 2.25328588
set pig cooldown 0
set pig ty 1
set pig x 55.1256332
set pig y 1.34114456
set timer left 35.6398087
check 601 500 f68db6426d1434da
drop L5.bomb3
drop L5.dog3
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 8
set L4.dog1 x 43.8844528
set L4.dog1 y 3.60002518
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 5
set L4.dog2 x 40.2443924
set L4.dog2 y 1.9998076
set L4.dog3 tx 6
set L4.dog3 ty 2
set L4.dog3 x 40.8834724
set L4.dog3 y 1.99999368
set L4.dog4 tx 8
set L4.dog4 x 43.0299835
set L4.farmer2 ty 1
set L4.farmer2 x 42.820961
set L4.farmer2 y 0.855851173
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 tx 13
set L5.dog1 x 62.8925896
set L5.dog1 y 3.60114932
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 7
set L5.dog2 ty 8
set L5.dog2 x 58.0277634
set L5.dog2 y 6.79936123
set L5.dog4 smells 1
set L5.dog4 speed 2.52999973
set L5.dog4 tx 8
set L5.dog4 x 57.2929192
set L5.dog4 y 2.00000906
set pig x 55.1467018
set pig y 1.39732432
set timer left 34.6397858
check 661 550 650cc870ea40f94d
set L4.dog1 moving 1
set L4.dog1 speed 2.1500001
set L4.dog1 tx 10
set L4.dog1 x 45.7334213
set L4.dog1 y 3.60000038
set L4.dog2 moving 1
set L4.dog2 speed 2.0999999
set L4.dog2 tx 4
set L4.dog2 ty 1
set L4.dog2 x 39.0232086
set L4.dog2 y 1.37833381
set L4.dog3 tx 8
set L4.dog3 x 43.0334358
set L4.dog3 y 1.99999917
set L4.dog4 tx 6
set L4.dog4 x 41.3499908
set L4.farmer2 tx 9
set L4.farmer2 ty 0
set L4.farmer2 x 43.6723671
set L4.farmer2 y 0.400047541
set L5.bomb4 exploded 0
set L5.bomb4 x 55.25
set L5.bomb4 y 1.99999988
set L5.dog1 moving 1
set L5.dog1 speed 2.20000005
set L5.dog1 tx 11
set L5.dog1 x 61.0446434
set L5.dog1 y 3.60000682
set L5.dog2 moving 1
set L5.dog2 speed 2.1500001
set L5.dog2 tx 6
set L5.dog2 x 57.0488358
set L5.dog2 y 6.72054052
set L5.dog4 smells 0
set L5.dog4 speed 2.97000027
set L5.dog4 tx 7
set L5.dog4 x 56.3505821
set L5.dog4 y 2
set pig cooldown 1
set pig tx 4
set pig ty 2
set pig x 53.0984039
set pig y 2.0153017
set timer left 33.6397629
check 721 600 109ffc65482588e6
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 3
set L4.dog1 x 45.5586624
set L4.dog1 y 2.82572603
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 ty 0
set L4.dog2 x 38.663784
set L4.dog2 y 0.436656475
set L4.dog3 ty 4
set L4.dog3 x 43.9292297
set L4.dog3 y 3.81128407
set L4.dog4 tx 4
set L4.dog4 x 39.3339996
set L4.farmer2 moving 0
set L4.farmer2 speed 0
set L4.farmer2 tx 10
set L4.farmer2 x 44.632328
set L4.farmer2 y 0.400000811
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 tx 9
set L5.dog1 x 58.8887062
set L5.dog1 y 3.60000014
set L5.dog2 tx 7
set L5.dog2 ty 6
set L5.dog2 x 56.9661522
set L5.dog2 y 5.20020771
set L5.dog4 speed 2.20000005
set L5.dog4 tx 8
set L5.dog4 ty 0
set L5.dog4 x 56.7383919
set L5.dog4 y 0.63587451
set pig cooldown 0
set pig tx 3
set pig x 52.3783875
set timer left 32.63974
check 781 650 4d5d8e47e3280035
drop L5.bomb4
drop L5.bush(6,0)
set L4.dog1 moving 1
set L4.dog1 speed 2.1500001
set L4.dog1 tx 9
set L4.dog1 ty 4
set L4.dog1 x 44.6854019
set L4.dog1 y 3.59994054
set L4.dog2 moving 1
set L4.dog2 speed 2.0999999
set L4.dog2 tx 2
set L4.dog2 x 36.9424324
set L4.dog2 y 0.400067806
set L4.dog3 tx 9
set L4.dog3 ty 6
set L4.dog3 x 45.1304436
set L4.dog3 y 5.19371939
set L4.dog4 tx 6
set L4.dog4 x 41.4339905
set L5.dog1 moving 1
set L5.dog1 speed 2.20000005
set L5.dog1 tx 10
set L5.dog1 x 59.798954
set L5.dog1 y 3.55819607
set L5.dog2 x 57.0091515
set L5.dog2 y 5.20000458
set L5.dog4 tx 10
set L5.dog4 x 58.6407166
set L5.dog4 y 0.400006056
set pig tx 5
set pig x 54.4784355
set timer left 31.6397171
check 841 700 4cc3756912ad7085
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 8
set L4.dog1 ty 3
set L4.dog1 x 43.5503845
set L4.dog1 y 2.80096436
set L4.dog2 tx 0
set L4.dog2 x 34.8424416
set L4.dog2 y 0.399999619
set L4.dog3 tx 11
set L4.dog3 x 47.2803535
set L4.dog3 y 5.1999979
set L4.dog4 tx 8
set L4.dog4 x 42.9459839
set L4.farmer2 moving 1
set L4.farmer2 speed 1.5
set L4.farmer2 tx 9
set L4.farmer2 x 43.4023781
set L4.farmer2 y 0.399999619
set L5.bomb5 exploded 0
set L5.bomb5 x 55.5499992
set L5.bomb5 y 2.79999971
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 ty 3
set L5.dog1 x 59.5518761
set L5.dog1 y 2.8057251
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 6
set L5.dog2 ty 5
set L5.dog2 x 56.1543465
set L5.dog2 y 4.41158199
set L5.dog4 tx 12
set L5.dog4 x 60.4006653
set L5.dog4 y 0.399999857
set pig cooldown 1
set pig x 54.4047852
set pig y 2.10309148
set timer left 30.6396942
check 901 750 4ff1d65269431858
set L4.dog1 moving 1
set L4.dog1 speed 2.1500001
set L4.dog1 ty 4
set L4.dog1 x 44.3099747
set L4.dog1 y 3.58184624
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 ty 1
set L4.dog2 x 34.9480057
set L4.dog2 y 1.19420958
set L4.dog3 tx 12
set L4.dog3 ty 5
set L4.dog3 x 48.1014404
set L4.dog3 y 4.27124977
set L4.dog4 tx 6
set L4.dog4 x 40.845993
set L4.farmer2 tx 8
set L4.farmer2 ty 1
set L4.farmer2 x 42.9139023
set L4.farmer2 y 1.10294342
set L5.dog1 moving 1
set L5.dog1 speed 2.20000005
set L5.dog1 tx 9
set L5.dog1 ty 2
set L5.dog1 x 58.1588478
set L5.dog1 y 2.000808
set L5.dog2 moving 1
set L5.dog2 speed 2.1500001
set L5.dog2 tx 5
set L5.dog2 ty 6
set L5.dog2 x 55.7963982
set L5.dog2 y 5.19180822
set L5.dog4 tx 10
set L5.dog4 ty 1
set L5.dog4 x 58.8370476
set L5.dog4 y 0.859400034
set L5.farmer1 moving 1
set L5.farmer1 on 1
set L5.farmer1 speed 2.57999992
set L5.farmer1 state 0
set L5.farmer1 x 57.3435822
set pig cooldown 0
set pig ty 0
set pig x 53.2148514
set pig y 0.530058146
set timer left 29.6396713
check 961 800 fd5de46179af46bf
drop L5.bomb5
drop L5.bush(5,3)
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 10
set L4.dog1 x 45.8146744
set L4.dog1 y 3.59997225
set L4.dog2 moving 1
set L4.dog2 speed 2.0999999
set L4.dog2 ty 3
set L4.dog2 x 35.6557236
set L4.dog2 y 3.08191633
set L4.dog3 ty 2
set L4.dog3 x 47.3467636
set L4.dog3 y 2.2580502
set L4.dog4 tx 5
set L4.dog4 x 39.8379974
set L4.farmer2 ty 3
set L4.farmer2 x 43.4403152
set L4.farmer2 y 2.50753188
set L5.bomb6 exploded 0
set L5.bomb6 x 54.5499992
set L5.bomb6 y 2.79999971
set L5.dog1 moving 0
set L5.dog1 smells 1
set L5.dog1 speed 0
set L5.dog1 tx 8
set L5.dog1 ty 1
set L5.dog1 x 56.9603386
set L5.dog1 y 1.22520018
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 4
set L5.dog2 ty 7
set L5.dog2 x 54.7389565
set L5.dog2 y 5.96916389
set L5.dog4 ty 3
set L5.dog4 x 59.5964775
set L5.dog4 y 2.92394519
set L5.farmer1 speed 2.72000003
set L5.farmer1 state 1
set L5.farmer1 ty 1
set L5.farmer1 x 57.1149483
set L5.farmer1 y 1.59796286
set L5.farmer2 moving 1
set L5.farmer2 on 1
set L5.farmer2 speed 2.375
set L5.farmer2 state 0
set L5.farmer2 x 57.3904114
set pig tx 6
set pig x 54.4093208
set pig y 0.50492537
set timer left 28.6396484
check 1021 850 56f1840fbe3341de
set L4.dog1 moving 1
set L4.dog1 speed 2.1500001
set L4.dog1 tx 12
set L4.dog1 x 47.7066422
set L4.dog1 y 3.5999999
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 1
set L4.dog2 ty 4
set L4.dog2 x 36.813427
set L4.dog2 y 3.59975028
set L4.dog3 ty 4
set L4.dog3 x 47.6300354
set L4.dog3 y 3.58957672
set L4.dog4 tx 7
set L4.dog4 x 41.9379883
set L4.farmer2 ty 4
set L4.farmer2 x 43.9669914
set L4.farmer2 y 3.91201639
set L5.dog1 moving 1
set L5.dog1 smells 0
set L5.dog1 speed 2.20000005
set L5.dog1 tx 9
set L5.dog1 ty 0
set L5.dog1 x 57.3146286
set L5.dog1 y 0.404212952
set L5.dog2 moving 1
set L5.dog2 speed 2.1500001
set L5.dog2 ty 6
set L5.dog2 x 54.5806351
set L5.dog2 y 5.20379353
set L5.dog4 tx 11
set L5.dog4 ty 4
set L5.dog4 x 61.3395424
set L5.dog4 y 3.59968424
set L5.farmer1 tx 7
set L5.farmer1 ty 0
set L5.farmer1 x 55.1936302
set L5.farmer1 y 0.40054965
set L5.farmer2 speed 1.5
set L5.farmer2 tx 10
set L5.farmer2 x 59.0391197
set pig tx 4
set pig ty 2
set pig x 53.3551254
set pig y 1.84985709
set timer left 27.6396255
check 1081 900 7a529f0072a9594a
drop L5.bomb6
set L4.dog1 tx 11
set L4.dog1 x 46.8036575
set L4.dog2 moving 1
set L4.dog2 speed 2.0999999
set L4.dog2 tx 0
set L4.dog2 ty 3
set L4.dog2 x 35.5465355
set L4.dog2 y 2.78741193
set L4.dog3 tx 10
set L4.dog3 x 45.4801407
set L4.dog3 y 3.59999847
set L4.dog4 x 42.4419861
set L4.farmer2 moving 0
set L4.farmer2 speed 0
set L4.farmer2 ty 6
set L4.farmer2 x 44.441021
set L4.farmer2 y 5.17605162
set L5.dog1 tx 10
set L5.dog1 x 58.238575
set L5.dog1 y 0.400137424
set L5.dog2 tx 6
set L5.dog2 x 56.5415154
set L5.dog2 y 5.47942257
set L5.dog4 tx 10
set L5.dog4 x 60.1075783
set L5.dog4 y 3.59999943
set L5.farmer1 moving 0
set L5.farmer1 speed 0
set L5.farmer1 tx 4
set L5.farmer1 x 52.6911659
set L5.farmer1 y 0.400000095
set L5.farmer2 ty 4
set L5.farmer2 x 59.7028313
set L5.farmer2 y 3.2075758
set pig tx 2
set pig ty 3
set pig x 51.6521759
set pig y 2.74873328
set timer left 26.6396027
check 1141 950 6826b9b0b0bd53e5
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 9
set L4.dog1 x 44.8686905
set L4.dog2 ty 1
set L4.dog2 x 34.8080711
set L4.dog2 y 0.821536541
set L4.dog3 tx 8
set L4.dog3 ty 3
set L4.dog3 x 43.6709671
set L4.dog3 y 3.08534265
set L4.dog4 tx 5
set L4.dog4 x 40.3419952
set L5.dog1 ty 2
set L5.dog1 x 59.3670235
set L5.dog1 y 1.9655242
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 ty 8
set L5.dog2 x 57.0362434
set L5.dog2 y 6.76332092
set L5.dog4 ty 2
set L5.dog4 x 58.9883614
set L5.dog4 y 2.00460672
set L5.farmer2 moving 0
set L5.farmer2 speed 0
set L5.farmer2 x 59.8397751
set L5.farmer2 y 3.57274127
set pig tx 4
set pig ty 4
set pig x 54.1425171
set pig y 3.50098372
set timer left 25.6395798
check 1201 1000 990ac58fb6e2bf74
set L4.dog1 moving 1
set L4.dog1 speed 2.1500001
set L4.dog1 tx 8
set L4.dog1 x 44.0517044
set L4.dog2 ty 0
set L4.dog2 x 34.9544945
set L4.dog2 y 0.419876575
set L4.dog3 ty 1
set L4.dog3 x 42.9039001
set L4.dog3 y 1.07707429
set L4.farmer2 moving 1
set L4.farmer2 speed 1.5
set L4.farmer2 ty 5
set L4.farmer2 x 44.1355476
set L4.farmer2 y 4.3614502
set L5.bomb7 exploded 0
set L5.bomb7 x 55.8499985
set L5.bomb7 y 3.5999999
set L5.dog1 tx 11
set L5.dog1 x 59.8064003
set L5.dog1 y 1.99992085
set L5.dog2 moving 1
set L5.dog2 speed 2.18583345
set L5.dog2 ty 7
set L5.dog2 x 56.6258163
set L5.dog2 y 5.668859
set L5.dog4 smells 1
set L5.dog4 speed 2.41999984
set L5.dog4 tx 7
set L5.dog4 x 56.7106552
set L5.dog4 y 2.00000334
set L5.dog5 dead 0
set L5.dog5 moving 1
set L5.dog5 on 1
set L5.dog5 smells 0
set L5.dog5 speed 2.1500001
set L5.dog5 tx 3
set L5.dog5 ty 0
set L5.dog5 x 51.9730301
set L5.dog5 y 0.400000095
set L5.farmer1 moving 1
set L5.farmer1 speed 2.72000003
set L5.farmer1 ty 1
set L5.farmer1 x 52.9768791
set L5.farmer1 y 1.26753664
set L5.farmer2 moving 1
set L5.farmer2 speed 2.33125091
set L5.farmer2 state 1
set L5.farmer2 tx 9
set L5.farmer2 x 59.2613678
set L5.farmer2 y 3.58867025
set pig cooldown 1
set pig tx 6
set pig ty 5
set pig x 55.8321686
set pig y 4.00660133
set timer left 24.6395569
check 1261 1050 aeb6e8512a6bf8f2
set L4.dog1 ty 6
set L4.dog1 x 44.1414185
set L4.dog1 y 5.18575811
set L4.dog2 tx 2
set L4.dog2 x 36.7884331
set L4.dog2 y 0.790679932
set L4.dog3 tx 7
set L4.dog3 ty 0
set L4.dog3 x 41.2008781
set L4.dog3 y 0.400416851
set L4.dog4 tx 7
set L4.dog4 x 42.4419861
set L4.farmer2 ty 3
set L4.farmer2 x 43.6088638
set L4.farmer2 y 2.95696545
set L5.dog1 tx 10
set L5.dog1 ty 4
set L5.dog1 x 59.8404427
set L5.dog1 y 3.5744946
set L5.dog2 smells 1
set L5.dog2 speed 3.22500014
set L5.dog2 tx 4
set L5.dog2 x 54.620285
set L5.dog2 y 5.6265521
set L5.dog4 smells 0
set L5.dog4 speed 2.20000005
set L5.dog4 tx 6
set L5.dog4 ty 1
set L5.dog4 x 54.922596
set L5.dog4 y 1.12668562
set L5.dog5 tx 1
set L5.dog5 x 49.8230667
set L5.farmer1 ty 4
set L5.farmer1 x 54.1411095
set L5.farmer1 y 3.53778028
set L5.farmer2 speed 2.55000019
set L5.farmer2 tx 7
set L5.farmer2 x 56.7212029
set L5.farmer2 y 3.599998
set pig cooldown 0
set timer left 23.639534
check 1321 1100 6846c97dca8feb71
drop L5.bomb7
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 7
set L4.dog1 x 43.4535522
set L4.dog1 y 5.19992638
set L4.dog2 ty 1
set L4.dog2 x 36.883709
set L4.dog2 y 1.02401781
set L4.dog3 tx 4
set L4.dog3 x 39.0509148
set L4.dog3 y 0.399999857
set L4.dog4 x 41.9379883
set L4.farmer2 ty 1
set L4.farmer2 x 43.0821877
set L4.farmer2 y 1.55247974
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 tx 9
set L5.dog1 x 58.8727226
set L5.dog1 y 3.59941459
set L5.dog2 ty 6
set L5.dog2 x 54.0651627
set L5.dog2 y 5.2035265
set L5.dog4 tx 7
set L5.dog4 ty 0
set L5.dog4 x 56.1115074
set L5.dog4 y 0.400314569
set L5.dog5 moving 0
set L5.dog5 speed 0
set L5.dog5 tx 0
set L5.dog5 x 48.6620865
set L5.farmer1 moving 0
set L5.farmer1 speed 0
set L5.farmer1 state 2
set L5.farmer1 tx 6
set L5.farmer1 x 55.9569778
set L5.farmer1 y 3.99315882
set L5.farmer2 moving 0
set L5.farmer2 speed 0
set L5.farmer2 state 2
set L5.farmer2 tx 6
set L5.farmer2 ty 5
set L5.farmer2 x 56.2527962
set L5.farmer2 y 4.66638803
set pig hp 2
set pig ty 7
set pig x 56.8274384
set pig y 5.86052561
set timer left 22.6395111
check 1381 1150 43456b47872e8fed
set L4.dog1 moving 1
set L4.dog1 speed 2.1500001
set L4.dog1 tx 8
set L4.dog1 ty 5
set L4.dog1 x 44.1317825
set L4.dog1 y 4.35215855
set L4.dog2 tx 3
set L4.dog2 ty 0
set L4.dog2 x 38.1322174
set L4.dog2 y 0.40038085
set L4.dog3 tx 2
set L4.dog3 x 36.9009514
set L4.dog4 tx 5
set L4.dog4 x 39.8379974
set L4.farmer2 ty 0
set L4.farmer2 x 42.9202919
set L4.farmer2 y 0.400585413
set L5.dog1 moving 1
set L5.dog1 speed 2.20000005
set L5.dog1 tx 11
set L5.dog1 x 61.0286598
set L5.dog1 y 3.60000134
set L5.dog2 smells 0
set L5.dog2 speed 2.1500001
set L5.dog2 x 54.0565605
set L5.dog2 y 5.20011091
set L5.dog4 tx 10
set L5.dog4 x 58.3114433
set L5.dog4 y 0.399998665
set L5.dog5 moving 1
set L5.dog5 speed 2.1500001
set L5.dog5 tx 2
set L5.dog5 x 50.5540543
set L5.farmer1 moving 1
set L5.farmer1 speed 2.20666742
set L5.farmer1 x 55.8442192
set L5.farmer1 y 3.59344816
set L5.farmer2 moving 1
set L5.farmer2 speed 2.06875062
set L5.farmer2 x 56.1136131
set L5.farmer2 y 4.30260801
set pig tx 8
set pig ty 8
set pig x 59.243515
set pig y 6.70321846
set timer left 21.6394882
check 1441 1200 74dff76261046459
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 9
set L4.dog1 ty 4
set L4.dog1 x 44.848877
set L4.dog1 y 3.60003114
set L4.dog2 tx 6
set L4.dog2 x 40.2322083
set L4.dog2 y 0.399999857
set L4.dog3 tx 0
set L4.dog3 x 34.750988
set L4.dog4 tx 6
set L4.dog4 x 40.845993
set L4.farmer2 tx 10
set L4.farmer2 x 44.4202309
set L4.farmer2 y 0.400001526
set L5.bomb8 exploded 0
set L5.bomb8 x 60.0499992
set L5.bomb8 y 6.79999971
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 tx 12
set L5.dog1 ty 5
set L5.dog1 x 62.1389008
set L5.dog1 y 4.37304544
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 ty 7
set L5.dog2 x 54.7358017
set L5.dog2 y 5.96293879
set L5.dog4 tx 12
set L5.dog4 x 60.5113792
set L5.dog4 y 0.399999142
set L5.dog5 moving 0
set L5.dog5 speed 0
set L5.dog5 tx 3
set L5.dog5 x 51.6290359
set L5.farmer1 speed 2.72000003
set L5.farmer1 tx 7
set L5.farmer1 ty 2
set L5.farmer1 x 56.2320938
set L5.farmer1 y 2.00014067
set L5.farmer2 speed 2.55000019
set L5.farmer2 ty 2
set L5.farmer2 x 55.3030128
set L5.farmer2 y 2.0050993
set pig cooldown 1
set pig ty 7
set pig x 58.9728279
set pig y 6.14142323
set timer left 20.6394653
check 1501 1250 448f6828efb6fc6f
set L4.dog1 moving 1
set L4.dog1 speed 2.1500001
set L4.dog1 tx 11
set L4.dog1 x 46.5258484
set L4.dog1 y 3.60000038
set L4.dog2 ty 1
set L4.dog2 x 40.8564911
set L4.dog2 y 0.979860306
set L4.dog3 ty 2
set L4.dog3 x 35.376545
set L4.dog3 y 2.33740687
set L4.dog4 tx 8
set L4.dog4 x 42.9459839
set L4.farmer2 moving 0
set L4.farmer2 speed 0
set L4.farmer2 x 44.6302223
set L4.farmer2 y 0.400000095
set L5.dog1 moving 1
set L5.dog1 speed 2.20000005
set L5.dog1 tx 11
set L5.dog1 ty 4
set L5.dog1 x 60.8501091
set L5.dog1 y 3.60000348
set L5.dog2 moving 1
set L5.dog2 speed 2.1500001
set L5.dog2 tx 5
set L5.dog2 ty 6
set L5.dog2 x 54.9799118
set L5.dog2 y 5.21818256
set L5.dog4 tx 10
set L5.dog4 x 58.6931114
set L5.dog4 y 0.482845545
set L5.dog5 moving 1
set L5.dog5 speed 2.1500001
set L5.dog5 tx 2
set L5.dog5 ty 1
set L5.dog5 x 50.9144363
set L5.dog5 y 1.09341407
set L5.farmer1 moving 0
set L5.farmer1 on 0
set L5.farmer1 speed 0
set L5.farmer1 tx 8
set L5.farmer1 x 57.211319
set L5.farmer1 y 2.00000477
set L5.farmer2 moving 0
set L5.farmer2 on 0
set L5.farmer2 speed 0
set L5.farmer2 tx 8
set L5.farmer2 x 57.240963
set L5.farmer2 y 2.00000143
set pig cooldown 0
set timer left 19.6394424
check 1561 1300 c445acb56645b63a
drop L5.bomb8
drop L5.bush(10,8)
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 12
set L4.dog1 ty 3
set L4.dog1 x 47.5582008
set L4.dog1 y 2.82468319
set L4.dog2 tx 5
set L4.dog2 ty 2
set L4.dog2 x 40.2414589
set L4.dog2 y 1.99995339
set L4.dog3 ty 5
set L4.dog3 x 36.1314507
set L4.dog3 y 4.35052443
set L4.dog4 tx 6
set L4.dog4 x 41.4339905
set L4.farmer2 moving 1
set L4.farmer2 speed 1.5
set L4.farmer2 x 44.1502419
set L5.dog1 tx 10
set L5.dog1 x 59.618145
set L5.dog1 y 3.59999967
set L5.dog2 smells 1
set L5.dog2 speed 3.22500014
set L5.dog2 tx 6
set L5.dog2 ty 7
set L5.dog2 x 56.7921982
set L5.dog2 y 6.11292028
set L5.dog4 ty 3
set L5.dog4 x 59.4550018
set L5.dog4 y 2.54665613
set L5.dog5 ty 2
set L5.dog5 x 51.4147034
set L5.dog5 y 1.98388302
set pig ty 8
set pig x 59.4835205
set pig y 6.70321846
set timer left 18.6394196
check 1621 1350 1c70c7cccd791337
set L4.dog1 moving 1
set L4.dog1 speed 2.1500001
set L4.dog1 ty 4
set L4.dog1 x 47.7853966
set L4.dog1 y 3.4283464
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 3
set L4.dog2 x 38.2674675
set L4.dog2 y 1.99999964
set L4.dog3 tx 1
set L4.dog3 ty 6
set L4.dog3 x 37.6954918
set L4.dog3 y 5.19996119
set L4.dog4 tx 4
set L4.dog4 x 39.3339996
set L4.farmer2 tx 8
set L4.farmer2 x 42.6503029
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 tx 8
set L5.dog1 x 57.8581963
set L5.dog2 smells 0
set L5.dog2 speed 2.1500001
set L5.dog2 tx 7
set L5.dog2 ty 8
set L5.dog2 x 57.675312
set L5.dog2 y 6.78149748
set L5.dog4 tx 11
set L5.dog4 ty 4
set L5.dog4 x 60.9409485
set L5.dog4 y 3.59917021
set L5.dog5 moving 0
set L5.dog5 speed 0
set L5.dog5 tx 3
set L5.dog5 x 52.2315445
set L5.dog5 y 1.99964404
set pig tx 11
set pig x 62.4709702
set pig y 6.74922609
set timer left 17.6393967
check 1681 1400 00e9431b4cc97e1f
set L4.dog1 tx 10
set L4.dog1 x 45.8680153
set L4.dog1 y 3.599998
set L4.dog2 moving 1
set L4.dog2 speed 2.0999999
set L4.dog2 tx 4
set L4.dog2 x 39.6534615
set L4.dog3 tx 3
set L4.dog3 x 39.8454552
set L4.dog3 y 5.19999886
set L4.dog4 tx 6
set L4.dog4 x 41.3499908
set L4.farmer2 ty 2
set L4.farmer2 x 43.1767197
set L4.farmer2 y 1.80459476
set L5.bomb9 exploded 0
set L5.bomb9 x 64.0499954
set L5.bomb9 y 6.79999971
set L5.dog1 moving 1
set L5.dog1 speed 2.20000005
set L5.dog1 tx 9
set L5.dog1 x 58.8261681
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 8
set L5.dog2 x 59.0078621
set L5.dog2 y 6.79993677
set L5.dog4 x 60.5009613
set L5.dog4 y 3.59999943
set L5.dog5 moving 1
set L5.dog5 speed 2.1500001
set L5.dog5 tx 1
set L5.dog5 x 50.2105789
set L5.dog5 y 1.99999976
set pig cooldown 1
set pig tx 12
set pig ty 7
set pig x 62.9592323
set pig y 6.13125134
set timer left 16.6393738
check 1741 1450 83629227e26345d6
set L4.dog1 ty 3
set L4.dog1 x 45.6711159
set L4.dog1 y 3.1229279
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 6
set L4.dog2 x 41.2494545
set L4.dog3 tx 4
set L4.dog3 ty 8
set L4.dog3 x 40.9931984
set L4.dog3 y 6.64859819
set L4.dog4 tx 8
set L4.dog4 x 43.0299835
set L4.farmer2 ty 4
set L4.farmer2 x 43.7033958
set L4.farmer2 y 3.20908093
set L5.dog1 tx 10
set L5.dog1 ty 3
set L5.dog1 x 59.4313087
set L5.dog1 y 2.48384404
set L5.dog2 moving 1
set L5.dog2 speed 2.1500001
set L5.dog2 tx 6
set L5.dog2 x 57.3308907
set L5.dog2 y 6.79999924
set L5.dog4 tx 10
set L5.dog4 ty 2
set L5.dog4 x 59.2985153
set L5.dog4 y 2.12885356
set L5.dog5 moving 0
set L5.dog5 speed 0
set L5.dog5 tx 0
set L5.dog5 ty 1
set L5.dog5 x 48.9656067
set L5.dog5 y 1.23967981
set pig cooldown 0
set timer left 15.6393509
check 1801 1500 61aa228dde5ca2c1
drop L5.bomb9
drop L5.bush(13,7)
drop L5.bush(14,8)
set L4.dog1 tx 8
set L4.dog1 ty 4
set L4.dog1 x 44.1607971
set L4.dog1 y 3.59956622
set L4.dog2 moving 1
set L4.dog2 speed 2.0999999
set L4.dog2 ty 0
set L4.dog2 x 40.4921036
set L4.dog2 y 0.422326803
set L4.dog3 tx 6
set L4.dog3 x 42.9730377
set L4.dog3 y 6.79997683
set L4.dog4 tx 6
set L4.dog4 x 40.9299927
set L4.farmer2 ty 5
set L4.farmer2 x 44.2300797
set L4.farmer2 y 4.61356831
set L5.bomb10 exploded 0
set L5.bomb10 x 63.7499962
set L5.bomb10 y 5.99999952
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 tx 11
set L5.dog1 ty 2
set L5.dog1 x 60.229023
set L5.dog1 y 2.00064993
set L5.dog2 ty 6
set L5.dog2 x 56.2492409
set L5.dog2 y 5.22958994
set L5.dog4 tx 8
set L5.dog4 x 57.1840591
set L5.dog4 y 2.00000334
set L5.dog5 moving 1
set L5.dog5 speed 2.1500001
set L5.dog5 tx 1
set L5.dog5 ty 2
set L5.dog5 x 50.2251358
set L5.dog5 y 1.99913192
set L5.key1 on 1
set L5.key1 x 65.0499954
set L5.key1 y 6.79999971
set pig ty 8
set pig x 63.1699181
set pig y 6.69304657
set timer left 14.639328
check 1861 1550 87a5cad30f796307
set L4.dog1 tx 6
set L4.dog1 x 42.0108337
set L4.dog1 y 3.59999919
set L4.dog2 tx 4
set L4.dog2 x 38.3924179
set L4.dog2 y 0.400001526
set L4.dog3 tx 4
set L4.dog3 x 40.9824219
set L4.dog3 y 6.56160736
set L4.dog4 tx 5
set L4.dog4 x 39.7539978
set L4.farmer2 moving 0
set L4.farmer2 speed 0
set L4.farmer2 ty 6
set L4.farmer2 x 44.4407616
set L4.farmer2 y 5.1753602
set L5.dog1 moving 1
set L5.dog1 speed 2.20000005
set L5.dog1 tx 10
set L5.dog1 ty 3
set L5.dog1 x 59.5759277
set L5.dog1 y 2.86869192
set L5.dog2 x 56.0347939
set L5.dog2 y 5.20040846
set L5.dog4 tx 6
set L5.dog4 x 55.1710167
set L5.dog4 y 1.7168082
set L5.dog5 moving 0
set L5.dog5 speed 0
set L5.dog5 tx 2
set L5.dog5 x 51.214119
set L5.dog5 y 1.99996889
set timer left 13.6393051
check 1921 1600 ee12278868795b84
drop L5.bomb10
set L4.dog1 tx 7
set L4.dog1 x 42.7418213
set L4.dog2 tx 3
set L4.dog2 x 37.9724197
set L4.dog2 y 0.400000095
set L4.dog3 tx 3
set L4.dog3 ty 6
set L4.dog3 x 39.762085
set L4.dog3 y 5.20005894
set L4.dog4 tx 7
set L4.dog4 x 41.8539886
set L4.farmer2 moving 1
set L4.farmer2 speed 1.5
set L4.farmer2 x 44.398632
set L4.farmer2 y 5.0630002
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 tx 11
set L5.dog1 ty 4
set L5.dog1 x 60.8499603
set L5.dog1 y 3.59999919
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 ty 5
set L5.dog2 x 56.1589851
set L5.dog2 y 4.42644548
set L5.dog4 speed 2.52999997
set L5.dog4 tx 7
set L5.dog4 ty 0
set L5.dog4 x 55.4581566
set L5.dog4 y 0.401520967
set L5.dog5 ty 0
set L5.dog5 x 50.6569405
set L5.dog5 y 0.418566227
set L5.key1 on 0
set pig key 1
set pig tx 13
set pig x 64.3699188
set timer left 12.6392822
check 1981 1650 a190cc31254cb7ee
set L4.dog1 tx 9
set L4.dog1 x 44.8917847
set L4.dog1 y 3.59999967
set L4.dog2 tx 5
set L4.dog2 x 40.0724106
set L4.dog3 tx 2
set L4.dog3 ty 5
set L4.dog3 x 38.1509018
set L4.dog3 y 4.40223837
set L4.dog4 x 42.5259857
set L4.farmer2 ty 4
set L4.farmer2 x 43.8719444
set L4.farmer2 y 3.65851712
set L5.dog1 moving 1
set L5.dog1 speed 2.52999997
set L5.dog1 tx 10
set L5.dog1 ty 3
set L5.dog1 x 59.5730362
set L5.dog1 y 2.85443497
set L5.dog2 moving 1
set L5.dog2 speed 2.47250009
set L5.dog2 tx 4
set L5.dog2 ty 6
set L5.dog2 x 54.9051361
set L5.dog2 y 5.19929743
set L5.dog4 tx 8
set L5.dog4 ty 2
set L5.dog4 x 57.126049
set L5.dog4 y 1.66962945
set L5.dog5 moving 1
set L5.dog5 speed 2.1500001
set L5.dog5 tx 3
set L5.dog5 x 51.1728401
set L5.dog5 y 0.408920527
set L5.farmer2 moving 1
set L5.farmer2 on 1
set L5.farmer2 speed 1.7249999
set L5.farmer2 state 0
set L5.farmer2 tx 9
set L5.farmer2 x 58.4628372
set L5.farmer2 y 2
set pig tx 14
set pig ty 5
set pig x 64.1336899
set pig y 4.78294277
set timer left 11.6392593
check 2041 1700 11abd36832e2227c
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 10
set L4.dog1 ty 5
set L4.dog1 x 46.1348114
set L4.dog1 y 4.36108255
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 6
set L4.dog2 ty 1
set L4.dog2 x 40.9400482
set L4.dog2 y 1.17598772
set L4.dog3 tx 1
set L4.dog3 ty 4
set L4.dog3 x 36.5316162
set L4.dog3 y 3.60062551
set L4.dog4 tx 5
set L4.dog4 x 40.4259949
set L4.farmer2 ty 2
set L4.farmer2 x 43.3452682
set L4.farmer2 y 2.25403047
set L5.dog1 ty 4
set L5.dog1 x 59.9793854
set L5.dog1 y 3.94503307
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 3
set L5.dog2 x 53.4710884
set L5.dog2 y 5.19999886
set L5.dog4 tx 10
set L5.dog4 x 59.3052063
set L5.dog4 y 2.23230863
set L5.dog5 tx 4
set L5.dog5 ty 1
set L5.dog5 x 52.8869896
set L5.dog5 y 1.04009151
set L5.farmer1 moving 1
set L5.farmer1 on 1
set L5.farmer1 speed 2.322999
set L5.farmer1 state 0
set L5.farmer1 tx 9
set L5.farmer1 x 57.8643684
set L5.farmer1 y 2.00000191
set L5.farmer2 tx 10
set L5.farmer2 ty 3
set L5.farmer2 x 59.5855103
set L5.farmer2 y 2.89487648
set pig ty 2
set pig x 63.323494
set pig y 2.14249706
set timer left 10.6392365
check 2045 1703 412b9a746bdbd7f0
set L4.dog3 x 36.3596191
set L4.dog3 y 3.60046721
set L4.dog4 x 40.2579956
set L4.farmer2 x 43.3031311
set L4.farmer2 y 2.1416719
set L5.dog1 speed 2.20000005
set L5.dog1 ty 5
set L5.dog1 x 60.0504532
set L5.dog1 y 4.1345458
set L5.dog4 speed 2.20000005
set L5.dog4 x 59.3853455
set L5.dog4 y 2.4181664
set L5.dog5 moving 0
set L5.dog5 speed 0
set L5.dog5 x 52.9342804
set L5.dog5 y 1.16010976
set L5.farmer1 speed 1.7866658
set L5.farmer1 x 58.0405464
set L5.farmer1 y 2.00000095
set L5.farmer2 speed 1.5
set L5.farmer2 x 59.6339722
set L5.farmer2 y 3.024086
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 63.5634995
set timer left 10.5792351
set timer running 0
end 2045

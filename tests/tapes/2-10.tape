bristle-replay 1
game 0.1.0
content c7389d9190dd4801e19a05f8a5555ec076d6d001c4c61860e6f746b9661b93c3
level 2-10
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 142 ax 0 1 -1
input 142 ax 1 0 -1
input 194 kd 41
input 195 ku 41
input 196 ax 0 -1 -1
input 206 ax 0 0 -1
input 206 ax 1 -1 -1
input 236 ax 0 1 -1
input 236 ax 1 0 -1
input 251 ax 0 0 -1
input 256 kd 41
input 257 ku 41
input 258 ax 0 -1 -1
input 272 ax 0 0 -1
input 272 ax 1 1 -1
input 286 ax 1 0 -1
input 349 ax 1 1 -1
input 366 ax 0 1 -1
input 366 ax 1 0 -1
input 436 kd 41
input 437 ku 41
input 438 ax 0 -1 -1
input 509 ax 0 0 -1
input 509 ax 1 -1 -1
input 540 ax 0 1 -1
input 540 ax 1 0 -1
input 561 ax 0 -1 -1
input 562 ax 0 0 -1
input 591 ax 0 1 -1
input 605 ax 0 0 -1
input 605 ax 1 1 -1
input 635 ax 0 1 -1
input 635 ax 1 0 -1
input 703 kd 41
input 703 ax 0 -1 -1
input 704 ku 41
input 704 ax 0 0 -1
input 705 ax 0 -1 -1
input 764 ax 0 0 -1
input 764 ax 1 -1 -1
input 796 ax 0 1 -1
input 796 ax 1 0 -1
input 824 kd 41
input 825 ku 41
input 826 ax 0 -1 -1
input 896 ax 0 0 -1
input 896 ax 1 1 -1
input 926 ax 0 1 -1
input 926 ax 1 0 -1
input 1097 kd 41
input 1098 ku 41
input 1099 ax 0 -1 -1
input 1111 ax 0 0 -1
input 1111 ax 1 -1 -1
input 1141 ax 1 0 -1
input 1159 kd 41
input 1160 ku 41
input 1161 ax 0 -1 -1
input 1222 ax 0 0 -1
input 1284 ax 0 1 -1
input 1298 ax 0 0 -1
input 1298 ax 1 1 -1
input 1328 ax 0 1 -1
input 1328 ax 1 0 -1
input 1366 kd 41
input 1367 ku 41
input 1368 ax 0 -1 -1
input 1415 ax 0 1 -1
input 1416 ax 0 -1 -1
input 1417 ax 0 1 -1
input 1418 ax 0 -1 -1
input 1420 ax 0 1 -1
input 1421 ax 0 -1 -1
input 1422 ax 0 1 -1
input 1423 ax 0 -1 -1
input 1424 ax 0 1 -1
input 1426 ax 0 -1 -1
input 1427 ax 0 1 -1
input 1428 kd 41
input 1428 ax 0 -1 -1
input 1429 ku 41
input 1429 ax 0 1 -1
input 1430 ax 0 -1 -1
input 1432 ax 0 1 -1
input 1433 ax 0 -1 -1
input 1434 ax 0 1 -1
input 1435 ax 0 -1 -1
input 1436 ax 0 1 -1
input 1438 ax 0 -1 -1
input 1439 ax 0 1 -1
input 1440 ax 0 -1 -1
input 1441 ax 0 1 -1
input 1442 ax 0 -1 -1
input 1444 ax 0 1 -1
input 1445 ax 0 -1 -1
input 1446 ax 0 1 -1
input 1447 ax 0 -1 -1
input 1448 ax 0 1 -1
input 1450 ax 0 -1 -1
input 1451 ax 0 1 -1
input 1452 ax 0 -1 -1
input 1453 ax 0 1 -1
input 1454 ax 0 -1 -1
input 1456 ax 0 1 -1
input 1457 ax 0 -1 -1
input 1458 ax 0 1 -1
input 1459 ax 0 -1 -1
input 1460 ax 0 1 -1
input 1462 ax 0 -1 -1
input 1463 ax 0 1 -1
input 1464 ax 0 -1 -1
input 1465 ax 0 1 -1
input 1466 ax 0 -1 -1
input 1468 ax 0 1 -1
input 1469 ax 0 -1 -1
input 1470 ax 0 1 -1
input 1471 ax 0 -1 -1
input 1472 ax 0 1 -1
input 1474 ax 0 -1 -1
input 1475 ax 0 1 -1
input 1476 ax 0 -1 -1
input 1477 ax 0 1 -1
input 1478 ax 0 -1 -1
input 1480 ax 0 1 -1
input 1481 ax 0 -1 -1
input 1482 ax 0 1 -1
input 1483 ax 0 -1 -1
input 1484 ax 0 1 -1
input 1486 ax 0 -1 -1
input 1487 ax 0 1 -1
input 1488 ax 0 -1 -1
input 1489 ax 0 1 -1
input 1490 ax 0 -1 -1
input 1491 ax 0 1 -1
input 1572 kd 41
input 1573 ku 41
input 1574 ax 0 -1 -1
input 1626 ax 0 0 -1
input 1697 ax 0 1 -1
input 1786 kd 41
input 1787 ku 41
input 1788 ax 0 -1 -1
input 1840 ax 0 0 -1
input 1911 ax 0 1 -1
input 1964 ax 0 0 -1
input 1964 ax 1 -1 -1
input 1994 ax 0 1 -1
input 1994 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523254df12ae712dd75d8e5762af775b33402e189774045589965575910a97afe6d9a49434502
steps 51 74f8afc86bbe8418416b2fbb3c8fd68372e37d91f61535907d3e12a8fbb0e15a5005714e37f43dc15e925892a371bb1cbc2565bacd04b5bf06cf61575dfb0004ef3fb8060833c63d2b19e961f3f3c8b9148062f652b56ce23e70f70da950e387d48590c1
steps 101 82f73916d4d2c7e2d6d1480ef077dbb3feefca13a73252c578410a45642bdd604310daf3c96f892d39c05e4e26761d42762582c6474cdfdaaef0707846a34616daea0e32f614a5c1e527cbb8d0105f9f9e9cfc1acd976ac9b07c2196896804cb3c394f48
steps 151 484de1420cc618040aabc427dbbb89fa661b608df74153f16938cf98434fec334cfc6aca90ec588e5afb8c228bafb5d43afea688900f7aa47f6c7dd3efd34f0ebad29e5c81d27413caca14a7d8f848356db1da71e0fefd3b929c6177f00268dfc147f150
steps 201 d80e8d4f5a8f47436ac696bb3ca78ba1765931369e2810aa515049aff68b72f7312668142c3b95c334732d199a1e02ac5cc1c0ccac79cd9f5d1373ff266e9833fa5ddc56c37de4a143d2caeca1af8583403921a62c5efe96ea247534f84c85867e14be61
steps 251 9745bae5cfdec1d57d1380707585b6e6cea6996bc543a05fc7482c5c744890292ad7b2af779bced10917806147f480858c8b384d50911ecc9a552ef75d2aebb2644ae8581adb8173d526e593b0c5e31f163e33b1067fae8e6df757866254473b54fe5452
steps 301 23cac14527839eeae2a213fd213c45c82fd4c740ef72d0712e6f184f07eb1580182a702589fb1c0a291029a8e5277a5b45f18bc6748a2dd938c0275eab22d14dfd6f1a698648dd12ed86e5783ebb3dcc833fd763070c74e294945624a3052b6ea6e4541f
steps 351 e98bab27848aa655784b56bce2555e142847e6109bf9d99396d760bac80e7ebcd6439d1682ad6999912340ede04e44153bb6f76eff83999991fcc60c355931666eb7fb8be6d45318e787de9027db8814de2c7533f6d42f7a95777d2b1f653562d00b30ce
steps 401 2f6856d36863261bd71c2d393e152715ca4c531d442b71ed05d925f8db1dc88dc1c0d51461b472bddea4885bad90563b5b12907f0eb34a876fc34e8214b754dfee019ae0c5e856efe80e40f635ece99dc7466c39756d3f37534df7e5d084f35d15670d7a
steps 451 9741ca62fba5ad951b04b60a28ede468c55e354233ef7324cbc02b516e066fdd0974fdaa7673f33c88453a051dc080beb7c360f3babaf7781d7177196679ff61233a7ad25d4d92d8fa27bc7f24c76a2901fef8a35f47c94f4a1513d09d3dd7b1d73d306b
steps 501 113e8b8503c998377fe031bb1624e499ff97964b0d4bae86a2ab3e54904188762889282d3ffc2dace9ee4d3f72349c40b0269ca83a30af7847f510d9848bf3fc0811d9aaf5278a2934ba7a95bb2f8b35ae1ae75ac13846514e4287d7d8d1966d7fa8e84b
steps 551 ec5daab8527462966341253337c334e2e1adb40fe725b5c65fb455250fa1ba25bf052f72b492d6bd600b9ab59d7ac23dfbd122032d0da549ad4b4695e6ff460e4fd4d793e7d1b08e50584ac65b27e12745f5c9f31c6f77145b7195b042924fc7b35846ca
steps 601 902d232041ba4741c9772b820eb29219dd22fc901cd85e4658709129ae4ed3dfb9f17aef85fa7950fe2b3d5cbe645675d4f5f157bce08b510cd02e154e7d1957892a57aab946afe0bc377274e6b65eecff2ea0d1ea523bce7410f9fe94b568f8ec4072df
steps 651 136cd5d5d8db3e944b952d6226366fcb4161ac5db64b64151c69d4432b8721e9023e15c90e78569a95ceb43c1f7e5050637ad497ec8a6e0a3396d25e9011c413f8a6ecc4383efff3244a19e65509f0d6192e7e7115552273e5b18bf6e9be852218495dd7
steps 701 efee75d5ae132e570542afc7e11f30f9d6806f9b86b9026c7308842d518df9d27b9004af5d29e7a4c7571cc459880b1be8990f418b27db50936f5473b42942fd00d8262cf0e41119e0ce0031c180606c0fdc27f1e017a05f602be07f111b86f9876cfd38
steps 751 6d8ad236d4cfe09f6bff4067dd73e3fb9a88163acc6cf94fdbb45c4be892178ff1f42401a572428d4e9f97c86f8768d995f023cc21799c0b3ba50ab4c75bdee92225887531552701f0d863357c6b70b254bbc15b533d40fb5195c460b92fc774ef527433
steps 801 c5b000b7d0dfaa62292a079bce27ef7ec3f32470ea276e251d8b4e100afbb669db3e1599d3772f67b91f07f88eacc78315eddba9b54b258be66f9feb771077d68a790d0eaf414180688d410f9e592eae7d074d71f9609f0f0072e865614c2f510c66a941
steps 851 d77a7d722d17f72be2477e015cdd633afb4ca38051fa8a10f2e058900b051c3b786a6402aadec84f8e108359767e3e5725728a76fd47cfa371043f3715cc40b54ee58b257407654e245a38f03935065281db548780ad2adee1393d862d10767ac059cd94
steps 901 f0354c72552df85ad81369fc853cab4bb90e2d3c699ceeac29534cc4ca14e3e3e52c0e28d89f4585e846ef6cec76121c078602fdea07735af5da1ac6f4bf4bd0735f3c949f778dae1efb81cd6d17048336df3f8ab69b5c0b7504e0b93b5b08f23b24056b
steps 951 cd2a909e10f79fdb77b237d9fd7d99d9631a35c8f4c627b88ed321f7e05331cbd9cd94e6722b13b43f4cd12dfce55b1214c7916343c1d5a9c79ff0901d87a249719ff7e2275ef544fbbc3618f0c2f4bc048066bd781edf7264824acfe8d7dfed6b23c850
steps 1001 65db5ff415a0d3a7343914d3d337d739f57aed3f5d4cd64e830a47b2dd4ef0a052583763f0dd80b9bcb0abf92bbf468f83a788fd7c115b3a908ec2bf9dd87637db850f3e196b2fa04b3417bc0c65d103f187799066d01e06f231a3154df2c2c9d56b91f4
steps 1051 aa02fb84569bfe99b43d0d95424ab9d263e71cb5b6ab8d39f20106f737cafc1440f6a21c4a76a20855aaf770b8a89e25e5c58acfd87403e27987589c355c35afcd1f556a4279971ab65f192a30551a9f151eb97bb80e2dd7f82a931728f5596038a32629
steps 1101 41ab6e221141f47041657dee4eb24e0ccd09d7af998b970552c239bfd3e2085b2d5f994ccaf9bbed17ca868bf3194da4376d573d2f67e6b403d6e97da805b4814f7ee3f5a1b2e2fc697dee0391241825c1e63a1ab226087774ce2e6b167d73ae5f50d47e
steps 1151 38a763c2e056316b3bf9aa4006ec37bf1a9f48fe3a5dfcc67f813b583ece90f5b59f0538e1a8b7f37daee613b77c46d61acf753fc134d8ca5f706cd44784e6ca83d0f03388994f0fcf9f080fdbc1b99c7a6d1d813e7923dd426258e7b306b7bce2b224c7
steps 1201 b58a280bc534e3358336951dfa8fad67cf2d597f03ad88e3d0257295e2382cfbb6a1fba438d0b27139d675b33bd8f33e7368dcda492298ae2af85c8088214d82cff95d662ce3a259120219f48818baa28626fae1dd3894370dc071bc8f80b321e544a341
steps 1251 2228774dd22eec94c891dd88d80be9a65c0288ded2c81d3220d97000b42a4764a56037682daae22ba045beaca45e73caa82cfef3ef139e32c2e2b659e6a501d0b5cecc37a5750a8d281a506f1b0114dbc563718f4950316b93500f3166d862edfb4d830f
steps 1301 b3197d28bbbf54215dced04d8b02e6dcdb3b5d8b01095655ed0c321db4077a790038b840422f3fe2f49f691484df3c8d2e90d6800849d85d65fba8342b156dece5ef99c2d930acfde8cfdc04eac0e1832484690f6285963bdf40e206ae71e93c0a7017ca
steps 1351 dc9926e3d24d54a4e7cc039fc05fce03865e4734f611954c25000c9b50686bc11c8581ffcd594801ccb96d1254a4f1177d4ca4d2042ad59eb59293cf63f26f8ef2189b791a806486aef093346dcefb4b1f6034aef29ad21603467979438e9527bb7d3a6e
steps 1401 4649345d42c3f115c172e2ed821d07d3f7836add8b47ba86cd9d2bc46debc05b875c5059aaed2dd0c5d89647ac557eb277dd73736ff4499bd670fc4506a188319167b8a0a2b1891cd2aecc5d4f295b4f6805b697d02d548b70156ca19f963af6ca38801a
steps 1451 2a9898e19aeb3a910c0eb48a4d9f91236c6cf7b1c978989127d943d9ec0bbb29481ba6daee2b97ca6fb5f50cbd1f64930ba77710ae327e2d00f28652f1d1fe755c6916dbadea571415f6f61ce19cfe7c539f1d117f617fbe071255a9a1a8af4f29105480
steps 1501 70e156b620df8ab225de459478288fe37254fd8f28d03bbcdcd499d7e168db4f8fc2792ade0b231af43bebc4ace7f349750070215b9636afc98dfd1af77873468369e5f413c91f96c392f916f6380fbcc4a056f899aecff44cd18551762de01a2f547ff2
steps 1551 abd1b3a5f981637990deaae0455b37dd45136a58047ecd392045a99c60995076de83c126c54894127bf1dd6b8eb1722761ce5893392cbc7bbe0c05d078679958857cdd254801e6ea5110e784d3431e70b102a774c49a2128dc75c7d6e69913bc3d6c4942
steps 1601 e813345158ab55fd5a7ec5e7b8ea0780759f010c7ce9c0c85bde8de83adca8d349d531ce4b78dcc7d18ac8ae3cad64bae0ae9fc8039737bccb0cb64be0edba0c8c693e5e775f2824da79e6e146047d054b13f217ee46a45c9d64863b3c0a6ed86d343a4b
steps 1651 0de82176904640a628397ffc5f6775bb4c0f705d47d23cdd06b04116ff4343d39524c36a547addf7e05e1b972706d46ffc6c274dc64362b22157b85770787229509d68a3f47c88f3d139f86ab21da9d92b09f78f82cc61c8f654a434e9f95c12ec2a585a
check 61 50 990be619204c4502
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
set L10.dog1 moving 1
set L10.dog1 on 1
set L10.dog1 smells 0
set L10.dog1 speed 2.07999992
set L10.dog1 tx 5
set L10.dog1 ty 0
set L10.dog1 x 133.984467
set L10.dog1 y 0.400000095
set L10.dog2 dead 0
set L10.dog2 moving 1
set L10.dog2 on 1
set L10.dog2 smells 0
set L10.dog2 speed 2.02999997
set L10.dog2 tx 10
set L10.dog2 ty 9
set L10.dog2 x 141.278076
set L10.dog2 y 7.40822792
set L10.dog3 dead 0
set L10.dog3 moving 0
set L10.dog3 on 1
set L10.dog3 smells 0
set L10.dog3 speed 0
set L10.dog3 tx 14
set L10.dog3 ty 6
set L10.dog3 x 144.449997
set L10.dog3 y 5.20000029
set L10.dog4 dead 0
set L10.dog4 moving 0
set L10.dog4 on 1
set L10.dog4 smells 0
set L10.dog4 speed 0
set L10.dog4 tx 14
set L10.dog4 ty 2
set L10.dog4 x 143.25
set L10.dog4 y 2
set L10.farmer1 moving 0
set L10.farmer1 on 1
set L10.farmer1 speed 0
set L10.farmer1 state 0
set L10.farmer1 tx 10
set L10.farmer1 ty 6
set L10.farmer1 x 140.449997
set L10.farmer1 y 5.20000029
set L10.farmer2 moving 0
set L10.farmer2 on 1
set L10.farmer2 speed 0
set L10.farmer2 state 0
set L10.farmer2 tx 14
set L10.farmer2 ty 8
set L10.farmer2 x 145.050003
set L10.farmer2 y 6.80000019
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
set pig x 130.187164
set pig y 4.49887419
set timer left 61.6399918
set timer running 1
check 121 100 a6e9a263110c90c1
set L10.dog1 tx 6
set L10.dog1 x 134.649994
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 11
set L10.dog2 ty 10
set L10.dog2 x 142.623215
set L10.dog2 y 8.39990902
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 5
set L9.dog1 x 116.146904
set L9.dog1 y 4.39173269
set L9.dog2 tx 13
set L9.dog2 ty 4
set L9.dog2 x 124.886673
set L9.dog2 y 3.60008025
set pig ty 9
set pig x 131.240784
set pig y 7.30785036
set timer left 60.6399689
check 181 150 3e2c3eb529544f48
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 7
set L10.dog1 x 135.648285
set L10.dog2 moving 1
set L10.dog2 speed 2.02999997
set L10.dog2 tx 10
set L10.dog2 x 141.594208
set L10.dog2 y 8.17573833
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 ty 4
set L9.dog1 x 115.569237
set L9.dog1 y 3.61442399
set L9.dog2 tx 15
set L9.dog2 x 126.946609
set L9.dog2 y 3.60000062
set pig tx 2
set pig ty 10
set pig x 133.57019
set pig y 8.296772
set timer left 59.639946
check 241 200 f565d49a07dbf150
set L10.bomb1 exploded 0
set L10.bomb1 x 134.650009
set L10.bomb1 y 8.40000057
set L10.dog1 moving 1
set L10.dog1 speed 2.07999992
set L10.dog1 tx 5
set L10.dog1 x 134.109253
set L10.dog2 tx 9
set L10.dog2 ty 8
set L10.dog2 x 140.488174
set L10.dog2 y 6.80741549
set L9.dog1 tx 2
set L9.dog1 x 113.50943
set L9.dog1 y 3.60000634
set L9.dog2 tx 16
set L9.dog2 ty 5
set L9.dog2 x 128.264465
set L9.dog2 y 4.70550394
set pig cooldown 1
set pig ty 8
set pig x 133.463364
set pig y 6.89228153
set timer left 58.6399231
check 301 250 5a639946b292be61
set L10.bomb2 exploded 0
set L10.bomb2 x 134.050003
set L10.bomb2 y 6.80000019
set L10.dog1 tx 6
set L10.dog1 x 134.358826
set L10.dog2 tx 10
set L10.dog2 x 140.85376
set L10.dog2 y 6.80011225
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 0
set L9.dog1 x 111.861481
set L9.dog1 y 3.60000014
set L9.dog2 ty 8
set L9.dog2 x 128.987839
set L9.dog2 y 6.63428783
set pig ty 9
set pig x 133.45517
set pig y 7.51025629
set timer left 57.6399002
check 361 300 42f8d911a6945452
drop L10.bomb1
drop L10.bush(4,10)
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 7
set L10.dog1 x 135.648285
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 ty 9
set L10.dog2 x 141.344528
set L10.dog2 y 7.58687735
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 ty 3
set L9.dog1 x 111.548035
set L9.dog1 y 2.79358649
set L9.dog2 tx 14
set L9.dog2 x 127.150574
set L9.dog2 y 6.79999352
set pig cooldown 0
set pig ty 10
set pig x 133.665894
set pig y 8.072052
set timer left 56.6398773
check 421 350 a59804dfca41541f
drop L10.bomb2
drop L10.bush(4,8)
set L10.dog1 moving 1
set L10.dog1 speed 2.07999992
set L10.dog1 tx 6
set L10.dog1 x 134.525208
set L10.dog2 tx 11
set L10.dog2 ty 10
set L10.dog2 x 142.618515
set L10.dog2 y 8.39953136
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 1
set L9.dog1 x 110.954529
set L9.dog1 y 1.2120893
set L9.dog2 x 126.976807
set L9.dog2 y 6.57029915
set pig tx 5
set pig x 136.509628
set pig y 8.30188751
set timer left 55.6398544
check 481 400 acdbf8fea62e30ce
set L10.bomb3 exploded 0
set L10.bomb3 x 137.650009
set L10.bomb3 y 8.40000057
set L10.dog1 tx 5
set L10.dog1 x 133.85968
set L10.dog2 moving 1
set L10.dog2 speed 2.02999997
set L10.dog2 tx 10
set L10.dog2 x 141.765839
set L10.dog2 y 8.39994431
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 ty 2
set L9.dog1 x 111.272781
set L9.dog1 y 2.06076765
set L9.dog2 tx 15
set L9.dog2 ty 6
set L9.dog2 x 127.077072
set L9.dog2 y 5.20921183
set pig cooldown 1
set pig tx 4
set pig x 135.17717
set pig y 8.35113144
set timer left 54.6398315
check 541 450 f6417cb975330d7a
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 7
set L10.dog1 x 135.648285
set L10.dog2 ty 8
set L10.dog2 x 140.812195
set L10.dog2 y 6.81155968
set L9.dog1 ty 4
set L9.dog1 x 111.996078
set L9.dog1 y 3.98958492
set L9.dog2 tx 16
set L9.dog2 ty 5
set L9.dog2 x 128.200363
set L9.dog2 y 4.54062557
set pig cooldown 0
set pig tx 2
set pig ty 8
set pig x 133.309341
set pig y 6.89046097
set timer left 53.6398087
check 601 500 c0cc66870e05306b
drop L10.bomb3
drop L10.bush(8,10)
set L10.dog1 moving 1
set L10.dog1 speed 2.07999992
set L10.dog1 tx 6
set L10.dog1 x 134.857971
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 9
set L10.dog2 x 140.081604
set L10.dog2 y 6.80047894
set L9.dog1 x 111.865898
set L9.dog1 y 3.64239359
set L9.dog2 x 128.289017
set L9.dog2 y 4.77139378
set pig tx 4
set pig x 134.749283
set timer left 52.6397858
check 661 550 112a49e438eee84b
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 5
set L10.dog1 x 133.651703
set L10.dog2 moving 1
set L10.dog2 speed 2.02999997
set L10.dog2 tx 10
set L10.dog2 ty 9
set L10.dog2 x 141.344406
set L10.dog2 y 7.58661604
set L9.dog1 tx 2
set L9.dog1 x 113.870171
set L9.dog1 y 3.60000134
set L9.dog2 tx 14
set L9.dog2 ty 6
set L9.dog2 x 126.841614
set L9.dog2 y 5.19998741
set pig tx 5
set pig ty 10
set pig x 136.775681
set pig y 8.29958153
set timer left 51.6397629
check 721 600 4f8483adbfec46ca
set L10.bomb4 exploded 0
set L10.bomb4 x 138.650009
set L10.bomb4 y 8.40000057
set L10.dog1 moving 1
set L10.dog1 speed 2.07999992
set L10.dog1 tx 7
set L10.dog1 x 135.565094
set L10.dog2 speed 2.57133269
set L10.dog2 tx 9
set L10.dog2 ty 10
set L10.dog2 x 140.377777
set L10.dog2 y 8.39968777
set L10.farmer2 state 1
set L9.dog1 tx 3
set L9.dog1 x 114.85894
set L9.dog1 y 3.60000062
set L9.dog2 x 126.538689
set L9.dog2 y 5.39449739
set pig cooldown 1
set pig tx 6
set pig x 137.962372
set pig y 8.34992504
set timer left 50.63974
check 781 650 a4971c84045a72df
set L10.dog1 tx 6
set L10.dog1 x 135.024353
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 8
set L10.dog2 x 139.682831
set L10.dog2 y 8.39998627
set L9.dog1 tx 4
set L9.dog1 ty 3
set L9.dog1 x 115.473534
set L9.dog1 y 2.59627604
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.468834
set L9.dog2 y 6.79507065
set pig cooldown 0
set pig tx 4
set pig ty 9
set pig x 135.507446
set pig y 7.56340885
set timer left 49.6397171
check 841 700 09d09eeacaf35dd7
drop L10.bomb4
drop L10.dog2
set L10.bomb5 exploded 0
set L10.bomb5 x 137.050003
set L10.bomb5 y 6.80000019
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 5
set L10.dog1 x 133.651703
set L10.farmer2 state 0
set L9.dog1 ty 0
set L9.dog1 x 114.750298
set L9.dog1 y 0.667423964
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 12
set L9.dog2 x 125.068077
set L9.dog2 y 6.79999924
set pig cooldown 1
set pig tx 5
set pig ty 8
set pig x 135.974548
set pig y 6.88925457
set timer left 48.6396942
check 901 750 c8dfc9193ee1fd38
set L10.dog1 moving 1
set L10.dog1 speed 2.07999992
set L10.dog1 tx 6
set L10.dog1 x 135.107544
set L9.dog1 ty 1
set L9.dog1 x 114.866005
set L9.dog1 y 0.976043224
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 tx 14
set L9.dog2 x 126.674828
set L9.dog2 y 6.79999971
set pig cooldown 0
set pig tx 2
set pig x 133.29895
set pig y 7.11397266
set timer left 47.6396713
check 961 800 c3586828b1f67433
drop L10.bomb5
set L10.bush(6,7) exploded 1
set L10.bush(8,8) exploded 1
set L9.dog1 ty 3
set L9.dog1 x 115.589317
set L9.dog1 y 2.90485573
set L9.dog2 tx 13
set L9.dog2 x 126.056847
set pig tx 4
set pig ty 10
set pig x 135.480804
set pig y 8.30040073
set timer left 46.6396484
check 1021 850 90ba5aafe583a941
drop L10.bush(6,7)
drop L10.bush(8,8)
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 5
set L10.dog1 x 133.651703
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 3
set L9.dog1 ty 4
set L9.dog1 x 114.860939
set L9.dog1 y 3.59999156
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 11
set L9.dog2 x 124.079308
set pig tx 7
set pig x 138.467636
set pig y 8.3474102
set timer left 45.6396255
check 1081 900 4c05304481a7cd94
set L10.dog1 moving 1
set L10.dog1 speed 2.07999992
set L10.dog1 tx 7
set L10.dog1 x 135.606689
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 tx 4
set L9.dog1 ty 5
set L9.dog1 x 116.052429
set L9.dog1 y 4.14001417
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 tx 12
set L9.dog2 x 124.903282
set pig tx 10
set pig x 141.467514
set timer left 44.6396027
check 1141 950 c21be01d1991056b
set L10.bomb6 exploded 0
set L10.bomb6 x 142.650009
set L10.bomb6 y 8.40000057
set L10.dog1 tx 6
set L10.dog1 x 134.566803
set L9.dog1 x 116.081429
set L9.dog1 y 4.21714544
set L9.dog2 tx 14
set L9.dog2 x 126.963219
set pig cooldown 1
set pig ty 8
set pig x 141.240692
set pig y 6.94291925
set timer left 43.6395798
check 1201 1000 c2fb717b61aac850
set L10.bomb7 exploded 0
set L10.bomb7 x 141.050003
set L10.bomb7 y 6.80000019
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 5
set L10.dog1 x 133.651703
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 5
set L9.dog1 ty 4
set L9.dog1 x 116.81131
set L9.dog1 y 3.60151196
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 15
set L9.dog2 x 128.034393
set pig tx 8
set pig x 139.21167
set pig y 6.90402651
set timer left 42.6395569
check 1261 1050 e0a2e0e0373091f4
drop L10.bomb6
drop L10.bush(12,10)
set L10.dog1 moving 1
set L10.dog1 speed 2.07999992
set L10.dog1 tx 6
set L10.dog1 x 135.149139
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 tx 4
set L9.dog1 x 115.410553
set L9.dog1 y 3.60001087
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 tx 13
set L9.dog2 x 126.262848
set pig cooldown 0
set pig tx 7
set pig x 138.191772
set pig y 6.90215778
set timer left 41.639534
check 1321 1100 b56cef2423172629
drop L10.bomb7
drop L10.bush(10,7)
drop L10.bush(12,8)
set L10.dog1 tx 7
set L10.dog1 x 135.398712
set L10.farmer1 moving 1
set L10.farmer1 speed 1.63
set L10.farmer1 x 140.495773
set L10.farmer1 y 5.3220973
set L9.dog1 tx 2
set L9.dog1 x 113.350616
set L9.dog1 y 3.59999967
set L9.dog2 tx 11
set L9.dog2 x 124.202911
set pig tx 8
set pig ty 9
set pig x 139.311935
set pig y 7.96629095
set timer left 40.6395111
check 1381 1150 4b0522b21b71d47e
set L10.bomb8 exploded 0
set L10.bomb8 x 141.650009
set L10.bomb8 y 8.40000057
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 5
set L10.dog1 x 133.651703
set L10.farmer1 speed 2.48575091
set L10.farmer1 state 1
set L10.farmer1 ty 8
set L10.farmer1 x 141.112167
set L10.farmer1 y 6.96579313
set L9.dog1 tx 1
set L9.dog1 x 113.021027
set L9.dog2 x 124.532501
set pig cooldown 1
set pig tx 9
set pig ty 10
set pig x 140.758316
set pig y 8.30337048
set timer left 39.6394882
check 1441 1200 eefc68e47fe624c7
set L10.bomb9 exploded 0
set L10.bomb9 x 139.650009
set L10.bomb9 y 8.40000057
set L10.dog1 moving 1
set L10.dog1 speed 2.07999992
set L10.dog1 tx 6
set L10.dog1 x 134.77478
set L10.farmer1 speed 2.77100015
set L10.farmer1 tx 9
set L10.farmer1 ty 10
set L10.farmer1 x 140.358551
set L10.farmer1 y 8.39699078
set L9.dog1 tx 3
set L9.dog1 x 115.080963
set L9.dog2 tx 14
set L9.dog2 x 126.592438
set pig tx 7
set pig x 139.078384
set timer left 38.6394653
check 1501 1250 6dee02812e8ca341
drop L10.bomb8
drop L10.bomb9
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 7
set L10.dog1 x 135.648285
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 state 2
set L10.farmer1 tx 8
set L10.farmer1 x 139.194733
set L10.farmer1 y 8.39999199
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 4
set L9.dog1 ty 5
set L9.dog1 x 116.134689
set L9.dog1 y 4.3625946
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 15
set L9.dog2 x 128.034393
set pig cooldown 0
set pig hp 2
set pig tx 8
set pig x 139.67836
set timer left 37.6394424
check 1561 1300 eb8aff3a8dfb830f
set L10.dog1 moving 1
set L10.dog1 speed 2.07999992
set L10.dog1 tx 5
set L10.dog1 x 133.85968
set L10.farmer1 moving 1
set L10.farmer1 speed 2.10541725
set L10.farmer1 x 139.526154
set L10.farmer1 y 8.39999962
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 tx 3
set L9.dog1 ty 4
set L9.dog1 x 115.160789
set L9.dog1 y 3.60898352
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 tx 13
set L9.dog2 x 126.098053
set pig tx 11
set pig x 142.678238
set timer left 36.6394196
check 1621 1350 24484544538f17ca
set L10.bomb10 exploded 0
set L10.bomb10 x 143.650009
set L10.bomb10 y 8.40000057
set L10.dog1 tx 6
set L10.dog1 x 134.483612
set L10.farmer1 speed 2.77100015
set L10.farmer1 tx 7
set L10.farmer1 ty 8
set L10.farmer1 x 138.120102
set L10.farmer1 y 6.80216837
set L9.dog1 tx 2
set L9.dog1 ty 5
set L9.dog1 x 114.130951
set L9.dog1 y 4.34275627
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 12
set L9.dog2 x 125.068085
set pig cooldown 1
set pig tx 9
set pig x 140.998306
set timer left 35.6393967
check 1681 1400 66861b897de43a6e
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 7
set L10.dog1 x 135.648285
set L10.farmer1 moving 0
set L10.farmer1 on 0
set L10.farmer1 speed 0
set L10.farmer1 tx 6
set L10.farmer1 x 137.067154
set L10.farmer1 y 6.8000083
set L9.dog1 ty 4
set L9.dog1 x 114.265961
set L9.dog1 y 3.60619497
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 tx 14
set L9.dog2 x 127.086823
set pig cooldown 0
set pig x 140.758316
set timer left 34.6393738
check 1741 1450 228a6e0c2d44801a
drop L10.bomb10
drop L10.bush(14,10)
set L10.dog1 moving 1
set L10.dog1 speed 2.07999992
set L10.dog1 tx 6
set L10.dog1 x 134.358826
set L10.key1 on 1
set L10.key1 x 145.650009
set L10.key1 y 8.40000057
set L9.dog1 tx 4
set L9.dog1 ty 5
set L9.dog1 x 116.014374
set L9.dog1 y 4.05933619
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 16
set L9.dog2 x 129.023163
set pig tx 11
set pig x 142.978226
set timer left 33.6393509
check 1801 1500 091c24b53c695480
set L10.bomb11 exploded 0
set L10.bomb11 x 145.650009
set L10.bomb11 y 8.40000057
set L10.dog1 speed 2.39199996
set L10.dog1 tx 5
set L10.dog1 x 133.795212
set L10.key1 on 0
set L9.dog1 x 116.107422
set L9.dog1 y 4.28837919
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 tx 15
set L9.dog2 x 127.951996
set pig cooldown 1
set pig key 1
set pig tx 13
set pig x 144.658157
set timer left 32.639328
check 1861 1550 4aa812f955f37ff2
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 7
set L10.dog1 x 135.612991
set L9.dog1 ty 2
set L9.dog1 x 115.38475
set L9.dog1 y 2.35930037
set L9.dog2 tx 14
set L9.dog2 x 127.054855
set L9.dog2 y 6.72405672
set pig cooldown 0
set pig tx 11
set pig x 142.738235
set timer left 31.6393051
check 1921 1600 ecee53bff4c74942
drop L10.bomb11
set L10.dog1 moving 1
set L10.dog1 speed 2.39199996
set L10.dog1 tx 6
set L10.dog1 x 134.560593
set L10.farmer2 state 2
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 1
set L9.dog1 x 114.950752
set L9.dog1 y 1.20201755
set L9.dog2 ty 6
set L9.dog2 x 126.914597
set L9.dog2 y 5.21684122
set pig tx 12
set pig x 143.278214
set timer left 30.6392822
check 1981 1650 21d7e38d84663a4b
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 5
set L10.dog1 x 133.651703
set L10.farmer2 moving 1
set L10.farmer2 speed 2.42122984
set L10.farmer2 x 144.668839
set L9.dog1 moving 1
set L9.dog1 speed 2.05999994
set L9.dog1 tx 3
set L9.dog1 ty 0
set L9.dog1 x 113.549438
set L9.dog1 y 0.400610924
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 16
set L9.dog2 x 128.43866
set L9.dog2 y 5.20000076
set pig tx 14
set pig ty 9
set pig x 145.143112
set pig y 7.51685476
set timer left 29.6392593
check 2041 1700 8723f9727c37585a
set L10.dog1 tx 7
set L10.dog1 x 135.612991
set L10.dog3 smells 1
set L10.farmer2 speed 3.18665004
set L10.farmer2 tx 11
set L10.farmer2 x 141.573898
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 2
set L9.dog1 ty 1
set L9.dog1 x 112.944016
set L9.dog1 y 1.1820035
set L9.dog2 moving 1
set L9.dog2 speed 2.05999994
set L9.dog2 ty 8
set L9.dog2 x 129.041672
set L9.dog2 y 6.77783108
set pig tx 16
set pig ty 8
set pig x 147.251221
set pig y 6.89888
set timer left 28.6392365
check 2041 1700 af79ed6cf861b652
set L10.dog3 smells 0
set L10.farmer2 speed 2.77100015
set L10.farmer2 x 141.510162
set L9.dog2 x 129.000488
set L9.dog2 y 6.77875185
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 147.311218
set timer running 0
end 2041

bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 1-5c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 108 ax 0 1 -1
input 108 ax 1 0 -1
input 146 ax 0 0 -1
input 146 ax 1 -1 -1
input 180 ax 0 1 -1
input 180 ax 1 0 -1
input 193 kd 41
input 194 ku 41
input 195 ax 0 -1 -1
input 204 ax 0 0 -1
input 204 ax 1 1 -1
input 216 ax 1 0 -1
input 250 ax 1 1 -1
input 266 ax 0 1 -1
input 266 ax 1 0 -1
input 341 ax 0 0 -1
input 341 ax 1 -1 -1
input 349 kd 41
input 350 ku 41
input 351 ax 1 1 -1
input 360 ax 0 -1 -1
input 360 ax 1 0 -1
input 374 ax 0 0 -1
input 474 ax 0 1 -1
input 488 ax 0 0 -1
input 488 ax 1 -1 -1
input 493 kd 41
input 493 ax 1 1 -1
input 494 ku 41
input 495 ax 1 -1 -1
input 521 ax 0 -1 -1
input 521 ax 1 0 -1
input 608 ax 0 1 -1
input 610 ax 0 -1 -1
input 611 ax 0 1 -1
input 612 ax 0 -1 -1
input 613 ax 0 1 -1
input 614 ax 0 -1 -1
input 616 ax 0 1 -1
input 617 ax 0 -1 -1
input 618 ax 0 1 -1
input 625 ax 0 0 -1
input 625 ax 1 1 -1
input 655 ax 0 1 -1
input 655 ax 1 0 -1
input 810 kd 41
input 811 ku 41
input 812 ax 0 -1 -1
input 878 kd 41
input 879 ku 41
input 883 ax 0 0 -1
input 883 ax 1 -1 -1
input 913 ax 0 -1 -1
input 913 ax 1 0 -1
input 994 ax 0 0 -1
input 994 ax 1 1 -1
input 1024 ax 0 1 -1
input 1024 ax 1 0 -1
input 1138 ax 0 0 -1
input 1138 ax 1 -1 -1
input 1168 ax 0 1 -1
input 1168 ax 1 0 -1
input 1180 ax 0 -1 -1
input 1186 ax 0 0 -1
input 1186 ax 1 1 -1
input 1216 ax 0 1 -1
input 1216 ax 1 0 -1
input 1290 ax 0 0 -1
input 1290 ax 1 1 -1
input 1292 kd 41
input 1292 ax 1 0 -1
input 1293 ku 41
input 1294 ax 1 -1 -1
input 1326 ax 0 -1 -1
input 1326 ax 1 0 -1
input 1340 ax 0 0 -1
input 1379 ax 0 -1 -1
input 1412 ax 0 1 -1
input 1414 ax 0 -1 -1
input 1415 ax 0 1 -1
input 1416 ax 0 -1 -1
input 1417 ax 0 1 -1
input 1424 ax 0 0 -1
input 1424 ax 1 1 -1
input 1454 ax 0 1 -1
input 1454 ax 1 0 -1
input 1495 ax 0 0 -1
input 1495 ax 1 1 -1
input 1507 kd 41
input 1508 ku 41
input 1509 ax 1 -1 -1
input 1517 ax 0 -1 -1
input 1517 ax 1 0 -1
input 1531 ax 0 0 -1
input 1569 kd 41
input 1570 ku 41
input 1571 ax 0 -1 -1
input 1591 ax 0 0 -1
input 1591 ax 1 -1 -1
input 1608 ax 1 0 -1
input 1632 ax 1 -1 -1
input 1649 ax 0 -1 -1
input 1649 ax 1 0 -1
input 1694 ax 0 0 -1
input 1694 ax 1 1 -1
input 1724 ax 0 1 -1
input 1724 ax 1 0 -1
input 1764 ax 0 0 -1
input 1764 ax 1 1 -1
input 1798 ax 0 1 -1
input 1798 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325eff8bd49b983b5ceca6c409488794b30eb146f5fa6b1769e89e761dccc606f9b9215311d
steps 51 6b102ad5ff5947a5eed7b81725c496b8bf5d9d309ddafbf41e91e9d942e51baa2e57de0225bad8e33aae4aa75f89f7f56f0016a87306bc35fe818838bf327cbc192d85c37359f2902e11243a80796820fae30e7f5ea6b4eafcfc502330b8d76d847204a5
steps 101 42c0f82ca2be490ad6956a9d567eb9bdad0bfba19d5ec62f4e278fedfedc66f01916ef819498ff199e9f6789886344eb6a6d59e2c4f33f3f1e3ce40b53a6812669f0e3d4eb37523fc3af20dc9e3b189697ef483556f59f4e41c4978c83c189bd7d53b24d
steps 151 3e09dca38827e28686b87cb1d4ad80e051d83d91d9aece561b720c2933e12fb8d95d044cf9dd6632b61294b3b9137d348ab58c50f8a9af8090667f4630fa3f9d17cf8071d2811b78200ed2a2a608992cde98d3342d0a7eefcc456bd6b75bff555e0845ba
steps 201 b051590228fa31d73945336f75b44ad7a9809a91f852eced81a28c9ed6f413c6cc2371ba847e290ecc086b101af43ad386b818625909543335d7cd0c8f108e3ee4374513cad7a1a532d7a796a59599bb34817863bc2a63a97802cf53c6ccdf98fc92698f
steps 251 f987e48833b8c1ccc1247ca60d83d15889c44b5c615b266c9519389b96c663b59f9ab972ad406c97ed38a522a38dd104c65d3ff8dc5e80a950c3b8d62d0e74cea5587d6359c09a0ce7dada7ff53f228c5710fe2b9544a93b469b405ac68968a06ce6e60b
steps 301 3e1c96742d3c82ff7303f12edcd86cc8f4e6c91b0683498bc84d164eeb7ee85e4f3f08d673ccf7394118b02b82d3f343b5440ea595a2549451d3a6cdc62aba1cda706f873c8260a5aac645bb8f8985a71604690ebdcb8e5fafb520c6245589a55c0ab2ac
steps 351 5161a9e83ddc231442103c63e8aba92a6b75391dfc72d77187a9b6a3087e9d5bc03f9346d39e88ab0e5124612588466ea092b19d34fa3580b1988f3aff1dab2acf7801dd88a3f3e49c6cbace0d18bfb4d1cc27b88899a98dfa0a5db299ba87601b613b9f
steps 401 3e918d43f8600516a619d1673a46b56af6b5151eaa155e2255c1848978e3019f85557bf275a27b6c64f6d9ab96650da2d907a4c8d2df5058265de354f2bff67e7f3638ac476faedca89558710d2309d5ddd2edf641c7b689cdc31d341178cf5a195a77f6
steps 451 ee956fbad7c14e7060c1eeb150c061a549da95e357d77b7112ab6c39bd86c4ecbd041844f44c9226bceb9ae87a113c38760d58ea6b950ababb048599144c2b6a0b9a0e7e5adc93c584eca4642308ca594430fe6e8d77d02986b42b83fd03f2cd18f7ecda
steps 501 c73f72fa34f6b7702b481b578807eb9882bc57d55caf71b8c183dcc1d0bf9c1afc0a2bcaad48635490a61513c125890f96b610fcfca54a0755b5c6743265ab6ec0c22ad608a438513e42d61ecbc4e208d11b2fccbfe36a6adfaaca1d3c2368809453e90b
steps 551 803ccc5fc93e50f6f96ba29d1f491aff4a30d0b57e4b8e305ddf45881d4eff686d9af468183956e2c1fde35397e741bcf86887b922a13a15f2f1ec8d7bb78955f7d2001a34f92163e6e782404adf712e7fc0f76c2276796e7ed6c018fe962a2fa4aaa438
steps 601 2eceead68aa1e72fc74acd142d5f8cf7f7f62e8abdc9d0b96310ac68041c080357456d106f108fcc5ff924db52de068e8d2e3716d4a446225653f6096947c66d65233e1d6d1dfc8f8d6709fdce5c0e055befcdf78cab7909b792b2bc814c1664cc8acbf4
steps 651 eb673325db37069ba80e5523da19b93a47459d36044e6f9e2d96037ecb0cd5530ce0ad9a05646aa06f288f3e9c7e5cd6b8d979ee1fc3ebef90df17e929c1fc72472f91fd56f08c0c1b28f5e433b2e2181123c9017cdf6e235f7706fa962cf1d46f5a72d6
steps 701 5a496544aa6c3304fc1ba0e05aac651398057ce01349c8ac04a2e8bd7dc4298617651db99d1f7ab6d6c01bc208e64644ea3f4829b28609f31a56920844959e23c0149f0fa2904eb5ce0226859bbc1beff94381bd6b7de084f06e5353f23a3e5b33e3d541
steps 751 9f38cb6a930de36074386aaf3cc498ddd77802925971b16a7bfdf00381b4c8be5d9f992ff057d5891e92ddabf5ab6822aeaf8b0f09cd95e86082c7599e09ab59aed02a01046efd3ed884cfd0224ca8eea2169dd882661fa24e6189ea6b8d23e9468a57f1
steps 801 d8f540a764dde8a876027a84ebe49f6902db26a5b725036e4c59b280e57980766db89516e8e027abc433f2c9820614bcf53e3499240394c5505ddfc5994b89e3dea399cf63c39643404a2f01d9e0dfe37f4ff85f9c15ea6952a2ce339c72ff734b261833
steps 851 71ee29442228b7ccf1836e7eca774ce2c465e34b0955fef4ce343786853aef45a0f73e8bf8fbdafe60e6f3eb2a67d0b4950862857a0d9db7086de5fa629ab9f7496dc78e0a066e482dcf12ca055055824e52b33f4b2f258e8d61a07782f49702fa766f05
steps 901 b6501d586e0f6ef16277d085409049f51d4b343ae278e01ec41143a00982f73cc26bd3353ee0fa94159868736c263b35f2f9e7573d9d10f421b5012eab738b199ca342db971b06c7b2e0705015f307a9335baa3d67cec514e6379da9a8b117609fa11482
steps 951 255cbdd35bb378e5b22ab45b251c5f5fcfb256279c7424db965e42ff3e456f10d3bff8075611053fb54920ee6f7a6f618e5ff75257d6df53429f9aa97e1702ee6c4ba7064ad5375ad5efbaeb7e9d0d0e9948c2361f857b331d961d9f9c3268c6e62f68b0
steps 1001 4baadbe13b485ca424e58308a426449ae43d4ce5f7069c8bd0e8aa9b15a408e719bdf81594e5036d3e83ef6fa90d9fca774241a107ef753e4d2c8c36faaa2e96cfd0385a7d966943d937e12664fe9d8dd2e31a782c62d7b623b2a602c2779d5222d72705
steps 1051 6b71302320167dcecf3e5a792662ea9dc0aea3d0fc240a2d0e391e0c1ded7c67a36a24a90dfde01aa4e1e882aafd2f35371f4be41da7f888cd0938fedb3bb8c90ed66fd7486c8dd2b798299ac42fd3438c96b2cf4b97ca147cfebd99e42f2e021735699f
steps 1101 aeebf810b301351cc1a5be87d71b681ab26e7bd7b5bf8da47ed00df3c36a8866f51abc1fe345a42fc7dbd8bcf53dbe4324ed45a5005314c307f9f2ec6182f2c2f4afa637505657ee2cabd0f3f305e98117c5f895d642f0af9f023673f011f9433b15b703
steps 1151 eb759ca677ecc7adcd7333042d3b986f78df3e5d603681d5356179d5ab0884d98d645c18a30b893a7b9f3b73d6c2139fe8aecfdbe0de122b941d6400acf79a45c61aea101e39ef3625dbac4baa85bfab5864aaf2e9a56df14a321646e65f42a58caabb43
steps 1201 02ba488e358b7c6c011520aebc68535174f59e963543cc2554a83cd6b958302e6930aa56b78cb05a70506fc4631ccc0e8c6ae477b84a047dc04b6378e8e9f2304e165e6661dacb0aca0a13c8e0428d85efdea1ae8a17437e9eb71364b181e99e70015b64
steps 1251 66b6fc870ea27e69772c3a0558d436c4ad86b2748ad22e8d3d477f2e0132919cd3aa7a20e83146e778c8a3aa78c2f49c8ef685f4fb828d3fb1671dbd465a28ab5625c2e8c723b8a66e19f97bc8bd3114aa0928c02b6f541287ed3841fa3027456efb5db2
steps 1301 2d4e62344f28f02fb42a1dd2ec694007a1675fe78d1734916d4b206369852d2a135a2209b193678b0aa9ddf94e96f19880da6993e7bdad08bedbd18d378ecfb5ea461c03f45161a3cbc5488dde222f5f609e9c1d388e16f5c821d2d875e8eecf9be2831c
steps 1351 ca3e6a661ff98ea0eec41818af32624d1be29bcc2e1ba26054be0f661b9229c05c0eec84728aad054079a489faee7188bf7aa69988ed4f24e75cbca5a4a8c5b9ab68550d9d6e93aff16f8a8f221b3d9ce2c6446973aac9453abdbe86faf26683b39604dc
steps 1401 a9018408c3e4c4c7ad65663a7ec8425aa7e7a030ba72def1376c64a3591373a6fc829a55c301032c266407ff095cab505c95341dd20bec01c8423ad0267a972b6019ee8f1606426c861692fa33b637c146fb4c539cb7478834781a6d0839d7f3b8d719d0
steps 1451 2fee02aba646f5f2bf4f6b8f1ec26e66105ba5df9d81f581110e3e951bb0d490b5868a92b5dcdfcd10e6beb5289e2a2db391e7c924b1c701cecd9a2bf253383937e47ef7e12dba47475c7936959d7ab3179af72cdce153cd303fbb2f34cf55986cfa9346
steps 1501 447571faf658f23d492d35b45f6e27a02a2e74c99dfb589cd46b63ecf5132084b940ea90f787e6fcd82230cbf129eb2d342c4bba2238e63ae7c33840e3c52953b42ac6e3536072fc1002
check 61 50 a904fa5d006a311d
set L4.bush(1,5) exploded 0
set L4.bush(10,7) exploded 0
set L4.bush(10,8) exploded 0
set L4.bush(2,2) exploded 0
set L4.bush(3,3) exploded 0
set L4.bush(4,6) exploded 0
set L4.bush(5,5) exploded 0
set L4.bush(6,6) exploded 0
set L4.bush(7,7) exploded 0
set L4.bush(8,6) exploded 0
set L4.bush(9,5) exploded 0
set L4.bush(9,8) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 1
set L4.dog1 on 1
set L4.dog1 smells 0
set L4.dog1 speed 2.03999996
set L4.dog1 tx 6
set L4.dog1 ty 2
set L4.dog1 x 39.1792107
set L4.dog1 y 1.81123495
set L4.dog2 dead 0
set L4.dog2 moving 1
set L4.dog2 on 1
set L4.dog2 smells 0
set L4.dog2 speed 2.1400001
set L4.dog2 tx 8
set L4.dog2 ty 4
set L4.dog2 x 42.165184
set L4.dog2 y 3.5999999
set L4.dog3 dead 0
set L4.dog3 moving 1
set L4.dog3 on 1
set L4.dog3 smells 0
set L4.dog3 speed 2.03999996
set L4.dog3 tx 6
set L4.dog3 ty 4
set L4.dog3 x 39.7792091
set L4.dog3 y 3.41123486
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
set L5.dog4 tx 6
set L5.dog4 ty 5
set L5.dog4 x 52.0904541
set L5.dog4 y 4.24119806
set L6.bush(1,3) exploded 0
set L6.bush(10,4) exploded 0
set L6.bush(11,5) exploded 0
set L6.bush(12,0) exploded 0
set L6.bush(12,8) exploded 0
set L6.bush(2,2) exploded 0
set L6.bush(4,6) exploded 0
set L6.bush(5,3) exploded 0
set L6.bush(6,0) exploded 0
set L6.bush(7,5) exploded 0
set L6.bush(8,8) exploded 0
set L6.bush(9,3) exploded 0
set L6.dog1 dead 0
set L6.dog1 moving 0
set L6.dog1 on 0
set L6.dog1 smells 0
set L6.dog1 speed 2.0999999
set L6.dog1 tx 8
set L6.dog1 ty 2
set L6.dog1 x 67.25
set L6.dog1 y 1.99999988
set L6.dog2 dead 0
set L6.dog2 moving 0
set L6.dog2 on 0
set L6.dog2 smells 0
set L6.dog2 speed 2.04999995
set L6.dog2 tx 6
set L6.dog2 ty 6
set L6.dog2 x 66.4499969
set L6.dog2 y 5.19999981
set L6.dog3 dead 0
set L6.dog3 moving 0
set L6.dog3 on 0
set L6.dog3 smells 0
set L6.dog3 speed 2.0999999
set L6.dog3 tx 4
set L6.dog3 ty 4
set L6.dog3 x 63.8499985
set L6.dog3 y 3.5999999
set L6.dog4 dead 0
set L6.dog4 moving 0
set L6.dog4 on 0
set L6.dog4 smells 0
set L6.dog4 speed 2
set L6.dog4 tx 2
set L6.dog4 ty 0
set L6.dog4 x 60.6500015
set L6.dog4 y 0.400000095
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
check 121 100 1278d17312ef04a5
set L4.dog1 tx 4
set L4.dog1 x 37.3604393
set L4.dog1 y 1.99996817
set L4.dog2 ty 2
set L4.dog2 x 41.2057533
set L4.dog2 y 1.88202441
set L4.dog3 tx 7
set L4.dog3 x 41.0191116
set L4.dog3 y 3.59900594
set L5.dog1 tx 9
set L5.dog1 x 55.1426811
set L5.dog2 ty 8
set L5.dog2 x 56.7372665
set L5.dog2 y 6.77521801
set L5.dog3 tx 7
set L5.dog3 x 52.5573196
set L5.dog4 ty 7
set L5.dog4 x 52.8418579
set L5.dog4 y 6.24494839
set pig tx 1
set pig ty 2
set pig x 45.9512444
set pig y 2.11011791
set timer left 45.6399689
check 181 150 c2688ba9c7c4b24d
set L4.dog1 ty 4
set L4.dog1 x 38.126297
set L4.dog1 y 3.58233309
set L4.dog2 tx 7
set L4.dog2 x 40.6370277
set L4.dog2 y 1.98514748
set L4.dog3 tx 8
set L4.dog3 ty 3
set L4.dog3 x 41.4181519
set L4.dog3 y 2.44922256
set L5.dog1 tx 11
set L5.dog1 x 57.1825905
set L5.dog2 tx 8
set L5.dog2 ty 7
set L5.dog2 x 54.8943748
set L5.dog2 y 6.36259413
set L5.dog3 tx 6
set L5.dog3 ty 1
set L5.dog3 x 50.992569
set L5.dog3 y 1.31286192
set L5.dog4 tx 5
set L5.dog4 ty 8
set L5.dog4 x 52.0962143
set L5.dog4 y 6.7998867
set pig tx 2
set pig ty 0
set pig x 46.6809196
set pig y 0.532003403
set timer left 44.639946
check 241 200 c147f488476045ba
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 6
set L4.dog1 x 39.8396263
set L4.dog1 y 3.59999204
set L4.dog2 tx 5
set L4.dog2 x 38.4972572
set L4.dog2 y 1.99999881
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 tx 9
set L4.dog3 ty 2
set L4.dog3 x 42.2396088
set L4.dog3 y 2.00030398
set L5.bomb1 exploded 0
set L5.bomb1 x 47.6500015
set L5.bomb1 y 0.400000095
set L5.dog1 tx 10
set L5.dog1 ty 7
set L5.dog1 x 56.7563705
set L5.dog1 y 6.01398468
set L5.dog2 tx 9
set L5.dog2 ty 6
set L5.dog2 x 55.3500404
set L5.dog2 y 5.20032358
set L5.dog3 ty 2
set L5.dog3 x 51.5212975
set L5.dog3 y 1.97296798
set L5.dog4 moving 0
set L5.dog4 speed 0
set L5.dog4 tx 7
set L5.dog4 x 54.0222549
set L5.dog4 y 6.79999924
set pig cooldown 1
set pig ty 1
set pig x 47.0716095
set pig y 1.09380102
set timer left 43.6399231
check 301 250 448e4ed54cb4698f
set L4.dog1 moving 1
set L4.dog1 speed 2.03999996
set L4.dog2 x 38.15485
set L4.dog2 y 1.9999994
set L4.dog3 tx 8
set L4.dog3 ty 1
set L4.dog3 x 40.9504814
set L4.dog3 y 1.20124173
set L5.dog1 tx 9
set L5.dog1 ty 8
set L5.dog1 x 55.8181648
set L5.dog1 y 6.79978561
set L5.dog2 tx 11
set L5.dog2 x 57.4900856
set L5.dog2 y 5.20000029
set L5.dog3 moving 0
set L5.dog3 speed 0
set L5.dog3 tx 8
set L5.dog3 x 53.2343674
set L5.dog3 y 1.99997962
set L5.dog4 moving 1
set L5.dog4 speed 2.1400001
set L5.dog4 tx 6
set L5.dog4 ty 7
set L5.dog4 x 52.8027229
set L5.dog4 y 6.12756681
set pig cooldown 0
set pig tx 4
set pig ty 2
set pig x 49.1030655
set pig y 1.89796317
set timer left 42.6399002
check 361 300 f3efdeaeb798e60b
drop L5.bomb1
drop L5.bush(5,0)
set L4.dog1 tx 8
set L4.dog1 x 41.8795357
set L4.dog1 y 3.59999967
set L4.dog2 tx 6
set L4.dog2 ty 3
set L4.dog2 x 39.622345
set L4.dog2 y 2.99336457
set L4.dog3 moving 1
set L4.dog3 speed 2.03999996
set L4.dog3 ty 0
set L4.dog3 x 40.33778
set L4.dog3 y 0.42523241
set L5.bomb2 exploded 0
set L5.bomb2 x 50.9500008
set L5.bomb2 y 1.19999981
set L5.dog1 tx 8
set L5.dog1 ty 6
set L5.dog1 x 54.5960922
set L5.dog1 y 5.58910179
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 12
set L5.dog2 x 58.4317055
set L5.dog3 moving 1
set L5.dog3 speed 2.03999996
set L5.dog3 tx 10
set L5.dog3 x 54.7846985
set L5.dog3 y 1.99999964
set L5.dog4 ty 5
set L5.dog4 x 52.2574539
set L5.dog4 y 4.68654442
set pig cooldown 1
set pig tx 6
set pig x 51.0231018
set pig y 1.89855766
set timer left 41.6398773
check 421 350 cf024b8d2d05b2ac
set L4.dog1 tx 10
set L4.dog1 x 43.8102226
set L4.dog1 y 3.52321887
set L4.dog2 tx 7
set L4.dog2 ty 4
set L4.dog2 x 41.3459396
set L4.dog2 y 3.59995008
set L4.dog3 tx 6
set L4.dog3 x 38.2982979
set L4.dog3 y 0.400012255
set L5.dog1 tx 6
set L5.dog1 x 52.8207512
set L5.dog1 y 5.20006037
set L5.dog2 moving 1
set L5.dog2 speed 2.1400001
set L5.dog2 tx 11
set L5.dog2 x 57.1048775
set L5.dog3 ty 1
set L5.dog3 x 54.9896469
set L5.dog3 y 1.30724669
set L5.dog4 smells 1
set L5.dog4 speed 3.42400026
set L5.dog4 tx 5
set L5.dog4 ty 4
set L5.dog4 x 50.3877068
set L5.dog4 y 3.60020208
set pig cooldown 0
set pig tx 5
set pig x 50.3630867
set timer left 40.6398544
check 481 400 25cff447b9cb3b9f
drop L5.bomb2
set L4.dog1 ty 2
set L4.dog1 x 42.8125458
set L4.dog1 y 2.01657724
set L4.dog2 tx 8
set L4.dog2 x 42.2019577
set L4.dog2 y 3.59999967
set L4.dog3 x 38.2574997
set L4.dog3 y 0.399999857
set L5.bush(6,0) exploded 1
set L5.dog1 smells 1
set L5.dog1 speed 2.40719962
set L5.dog1 ty 4
set L5.dog1 x 51.8539162
set L5.dog1 y 3.61043978
set L5.dog2 tx 9
set L5.dog2 x 54.9648323
set L5.dog3 tx 9
set L5.dog3 ty 2
set L5.dog3 x 53.9424667
set L5.dog3 y 1.99993193
set L5.dog4 smells 0
set L5.dog4 tx 2
set L5.dog4 x 48.264782
set L5.dog4 y 3.60000038
set L5.key1 on 1
set L5.key1 x 50.6500015
set L5.key1 y 0.400000095
set pig tx 6
set pig x 50.7230949
set timer left 39.6398315
check 541 450 d35183fe47f577f6
drop L5.bush(6,0)
set L4.dog1 tx 8
set L4.dog1 x 40.7728348
set L4.dog1 y 2.00000572
set L4.dog2 ty 2
set L4.dog2 x 41.2200089
set L4.dog2 y 1.9200294
set L4.dog3 ty 2
set L4.dog3 x 39.2341194
set L4.dog3 y 1.95767415
set L5.bomb3 exploded 0
set L5.bomb3 x 51.25
set L5.bomb3 y 1.99999988
set L5.dog1 smells 0
set L5.dog1 speed 3.70668006
set L5.dog1 tx 8
set L5.dog1 ty 2
set L5.dog1 x 52.9068909
set L5.dog1 y 2.0000906
set L5.dog2 speed 2.46099997
set L5.dog2 tx 6
set L5.dog2 x 52.6642838
set L5.dog2 y 5.19999981
set L5.dog3 moving 0
set L5.dog3 smells 1
set L5.dog3 speed 0
set L5.dog3 tx 6
set L5.dog3 x 51.2645874
set L5.dog3 y 1.99999964
set L5.dog4 speed 2.46099997
set L5.dog4 x 47.3617096
set L5.key1 on 0
set pig cooldown 1
set pig key 1
set pig tx 5
set pig ty 0
set pig x 49.5363655
set pig y 0.494063616
set timer left 38.6398087
check 601 500 df103413e53aecda
set L4.dog1 tx 6
set L4.dog1 ty 1
set L4.dog1 x 39.0698967
set L4.dog1 y 1.50612402
set L4.dog2 tx 7
set L4.dog2 x 40.5935402
set L4.dog2 y 1.98608541
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 ty 4
set L4.dog3 x 39.8358078
set L4.dog3 y 3.56216359
set L5.dog1 speed 2.34599996
set L5.dog1 tx 10
set L5.dog1 x 55.5860672
set L5.dog1 y 2.00000024
set L5.dog2 ty 3
set L5.dog2 x 51.6572151
set L5.dog2 y 3.08589554
set L5.dog3 moving 1
set L5.dog3 smells 0
set L5.dog3 speed 2.34599996
set L5.dog3 tx 8
set L5.dog3 ty 1
set L5.dog3 x 53.047718
set L5.dog3 y 1.46616888
set L5.dog4 ty 6
set L5.dog4 x 48.7442665
set L5.dog4 y 5.19801426
set pig cooldown 0
set pig tx 2
set pig x 46.5362968
set timer left 37.6397858
check 661 550 515f205eec4fe90b
drop L5.bomb3
drop L5.dog2
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 x 38.9508629
set L4.dog1 y 1.20220304
set L4.dog2 tx 5
set L4.dog2 x 38.4537697
set L4.dog2 y 1.99999881
set L4.dog3 moving 1
set L4.dog3 speed 2.03999996
set L4.dog3 ty 2
set L4.dog3 x 39.36306
set L4.dog3 y 2.30149102
set L5.dog1 tx 12
set L5.dog1 ty 3
set L5.dog1 x 57.4908791
set L5.dog1 y 2.65298223
set L5.dog3 ty 0
set L5.dog3 x 53.0294991
set L5.dog3 y 0.406917334
set L5.dog4 x 48.3999519
set L5.dog4 y 4.97434139
set pig ty 2
set pig x 47.363018
set pig y 1.89855766
set timer left 36.6397629
check 721 600 442f673f8753a438
set L4.dog1 moving 1
set L4.dog1 speed 2.03999996
set L4.dog1 tx 5
set L4.dog1 ty 2
set L4.dog1 x 38.4218407
set L4.dog1 y 1.9941268
set L4.dog2 x 38.1969643
set L4.dog2 y 1.9999994
set L4.dog3 tx 7
set L4.dog3 x 40.0375099
set L4.dog3 y 2.00733542
set L5.dog1 ty 6
set L5.dog1 x 58.3181114
set L5.dog1 y 4.84826374
set L5.dog3 tx 11
set L5.dog3 x 55.3754883
set L5.dog3 y 0.400000811
set L5.dog4 ty 4
set L5.dog4 x 47.8688316
set L5.dog4 y 3.64990807
set pig tx 5
set pig x 50.3630791
set pig y 1.89915228
set timer left 35.63974
check 781 650 5efc95800d72cbf4
set L4.dog1 tx 4
set L4.dog1 ty 3
set L4.dog1 x 37.5694542
set L4.dog1 y 2.84946132
set L4.dog2 tx 6
set L4.dog2 ty 3
set L4.dog2 x 39.6372833
set L4.dog2 y 3.03320193
set L4.dog3 tx 9
set L4.dog3 x 42.0773048
set L4.dog3 y 1.99999964
set L5.dog1 ty 4
set L5.dog1 x 57.7579498
set L5.dog1 y 3.35455513
set L5.dog3 smells 1
set L5.dog3 speed 2.86211944
set L5.dog3 tx 10
set L5.dog3 x 54.2503281
set L5.dog3 y 0.39999938
set L5.dog4 tx 4
set L5.dog4 x 50.2632866
set L5.dog4 y 3.60000205
set pig tx 8
set pig x 53.3630562
set pig y 1.90145624
set timer left 34.6397171
check 841 700 b30ef3d9d1c772d6
set L4.dog1 tx 5
set L4.dog1 ty 4
set L4.dog1 x 39.1053467
set L4.dog1 y 3.59947157
set L4.dog2 tx 8
set L4.dog2 ty 4
set L4.dog2 x 41.3886528
set L4.dog2 y 3.59995246
set L4.dog3 tx 10
set L4.dog3 x 43.1935921
set L4.dog3 y 1.92267406
set L5.bomb4 exploded 0
set L5.bomb4 x 55.25
set L5.bomb4 y 1.99999988
set L5.dog1 speed 2.58059955
set L5.dog1 tx 11
set L5.dog1 ty 2
set L5.dog1 x 56.2601471
set L5.dog1 y 2.00020003
set L5.dog3 speed 3.75359988
set L5.dog3 ty 1
set L5.dog3 x 54.8372726
set L5.dog3 y 0.948166609
set L5.dog4 smells 1
set L5.dog4 speed 2.80553961
set L5.dog4 tx 7
set L5.dog4 x 52.7430382
set L5.dog4 y 3.60000014
set pig cooldown 1
set pig x 53.4830589
set timer left 33.6396942
check 901 750 ae7d86d78255d541
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 6
set L4.dog1 x 39.8397141
set L4.dog1 y 3.59999228
set L4.dog2 x 42.1590691
set L4.dog2 y 3.59999967
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 ty 0
set L4.dog3 x 42.6590385
set L4.dog3 y 0.424175024
set L5.bomb5 exploded 0
set L5.bomb5 x 51.25
set L5.bomb5 y 1.99999988
set L5.dog1 speed 2.34599996
set L5.dog1 x 56.6214371
set L5.dog1 y 2.00000024
set L5.dog3 smells 0
set L5.dog3 speed 2.34599996
set L5.dog3 ty 3
set L5.dog3 x 55.5002823
set L5.dog3 y 2.66741204
set L5.dog4 smells 0
set L5.dog4 speed 3.49462056
set L5.dog4 tx 4
set L5.dog4 x 50.3116074
set pig tx 6
set pig ty 1
set pig x 51.0669823
set pig y 1.05875981
set timer left 32.6396713
check 961 800 02f2b629621357f1
drop L5.bomb4
drop L5.dog3
set L4.dog1 moving 1
set L4.dog1 speed 2.03999996
set L4.dog1 tx 7
set L4.dog1 x 40.8188705
set L4.dog1 y 3.59999943
set L4.dog2 ty 2
set L4.dog2 x 41.2049675
set L4.dog2 y 1.87992477
set L4.dog3 moving 1
set L4.dog3 speed 2.03999996
set L4.dog3 ty 2
set L4.dog3 x 43.2320976
set L4.dog3 y 1.95225835
set L5.bush(10,4) exploded 1
set L5.dog1 tx 12
set L5.dog1 ty 4
set L5.dog1 x 57.8572006
set L5.dog1 y 3.61923289
set L5.dog4 speed 2.46099997
set L5.dog4 tx 2
set L5.dog4 x 47.6664886
set pig cooldown 0
set pig tx 4
set pig ty 0
set pig x 48.4562416
set pig y 0.49696219
set timer left 31.6396484
check 1021 850 a290b9acb36e1833
drop L5.bomb5
drop L5.bush(10,4)
set L4.dog1 tx 9
set L4.dog1 x 42.8587799
set L4.dog2 tx 7
set L4.dog2 x 40.5507622
set L4.dog2 y 1.98780775
set L4.dog3 tx 8
set L4.dog3 x 41.3008041
set L4.dog3 y 2.03876925
set L5.dog1 ty 5
set L5.dog1 x 58.1867065
set L5.dog1 y 4.49788237
set L5.dog4 smells 1
set L5.dog4 speed 2.5594399
set L5.dog4 x 47.4705887
set pig tx 2
set pig ty 2
set pig x 47.3207817
set pig y 1.78909671
set timer left 30.6396255
check 1081 900 f5d5305581446f05
set L4.dog1 tx 10
set L4.dog1 ty 3
set L4.dog1 x 43.4757652
set L4.dog1 y 2.60296106
set L4.dog2 tx 5
set L4.dog2 x 38.4109573
set L4.dog2 y 1.99999881
set L4.dog3 ty 3
set L4.dog3 x 41.4844704
set L4.dog3 y 2.62276721
set L5.dog1 ty 2
set L5.dog1 x 57.3629608
set L5.dog1 y 2.30124784
set L5.dog4 speed 3.93760014
set L5.dog4 tx 5
set L5.dog4 x 51.0823097
set pig tx 5
set pig x 50.2429848
set pig y 1.90145624
set timer left 29.6396027
check 1141 950 493fc06e9ebd1482
set L4.dog1 tx 9
set L4.dog1 ty 2
set L4.dog1 x 41.8335953
set L4.dog1 y 2.00054002
set L4.dog2 x 38.2397537
set L4.dog2 y 1.9999994
set L4.dog3 ty 0
set L4.dog3 x 40.7673645
set L4.dog3 y 0.712957382
set L5.dog1 smells 1
set L5.dog1 speed 2.72135949
set L5.dog1 tx 10
set L5.dog1 x 55.3164902
set L5.dog1 y 2.10061622
set L5.dog4 tx 6
set L5.dog4 x 51.9479103
set L5.dog4 y 3.82297611
set pig tx 8
set pig x 52.9998436
set pig y 1.73291695
set timer left 28.6395798
check 1201 1000 da212fd9b93d68b0
set L4.dog1 tx 7
set L4.dog1 x 39.7936859
set L4.dog1 y 2.00000024
set L4.dog2 tx 6
set L4.dog2 ty 3
set L4.dog2 x 39.652317
set L4.dog2 y 3.0732646
set L4.dog3 tx 6
set L4.dog3 x 38.9392319
set L4.dog3 y 0.400048494
set L5.dog1 smells 0
set L5.dog1 speed 2.34599996
set L5.dog1 ty 6
set L5.dog1 x 56.3537292
set L5.dog1 y 4.94326305
set L5.dog4 smells 0
set L5.dog4 speed 2.46099997
set L5.dog4 ty 8
set L5.dog4 x 52.9739952
set L5.dog4 y 6.59732723
set pig ty 1
set pig x 53.1102333
set pig y 1.22729909
set timer left 27.6395569
check 1261 1050 9b9ca28a46d32705
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 6
set L4.dog1 ty 1
set L4.dog1 x 38.9508629
set L4.dog1 y 1.2022047
set L4.dog2 tx 8
set L4.dog2 ty 4
set L4.dog2 x 41.4314499
set L4.dog2 y 3.59995747
set L4.dog3 ty 1
set L4.dog3 x 38.8804092
set L4.dog3 y 1.01214528
set L5.dog1 tx 12
set L5.dog1 x 58.363205
set L5.dog1 y 5.06589842
set L5.dog4 tx 5
set L5.dog4 x 52.5018463
set L5.dog4 y 6.79991007
set pig tx 10
set pig ty 2
set pig x 55.6431084
set pig y 1.90145624
set timer left 26.639534
check 1321 1100 fa389295484d699f
set L4.dog1 moving 1
set L4.dog1 speed 2.03999996
set L4.dog1 ty 2
set L4.dog1 x 39.1514015
set L4.dog1 y 1.73704338
set L4.dog2 x 42.1162643
set L4.dog2 y 3.59999967
set L4.dog3 ty 3
set L4.dog3 x 39.5959435
set L4.dog3 y 2.92253733
set L5.bomb6 exploded 0
set L5.bomb6 x 57.25
set L5.bomb6 y 1.99999988
set L5.dog1 speed 2.95595932
set L5.dog1 ty 3
set L5.dog1 x 57.5144196
set L5.dog1 y 2.70512438
set L5.dog4 tx 6
set L5.dog4 ty 6
set L5.dog4 x 52.7075462
set L5.dog4 y 5.22319651
set pig cooldown 1
set pig tx 12
set pig ty 0
set pig x 56.6407013
set pig y 0.721681118
set timer left 25.6395111
check 1381 1150 8e7da0fcb092b703
set L4.dog1 tx 4
set L4.dog1 x 37.4427757
set L4.dog1 y 1.99994218
set L4.dog2 ty 2
set L4.dog2 x 41.1899376
set L4.dog2 y 1.83984971
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 tx 7
set L4.dog3 ty 4
set L4.dog3 x 40.8182793
set L4.dog3 y 3.5991199
set L5.dog1 speed 3.65976
set L5.dog1 tx 10
set L5.dog1 x 55.5051689
set L5.dog1 y 2.64744496
set L5.dog4 tx 8
set L5.dog4 x 54.4791031
set L5.dog4 y 5.20000315
set pig cooldown 0
set pig tx 11
set pig x 55.7164078
set pig y 0.49696207
set timer left 24.6394882
check 1441 1200 dde2c90c4e93bb43
drop L5.bomb6
set L4.dog1 ty 4
set L4.dog1 x 38.0448112
set L4.dog1 y 3.58052611
set L4.dog2 tx 7
set L4.dog2 x 40.5079956
set L4.dog2 y 1.98954082
set L4.dog3 tx 6
set L4.dog3 ty 3
set L4.dog3 x 39.5532532
set L4.dog3 y 2.80788636
set L5.dog1 speed 2.34599996
set L5.dog1 ty 6
set L5.dog1 x 56.4269829
set L5.dog1 y 5.13861895
set L5.dog4 tx 10
set L5.dog4 x 56.940155
set L5.dog4 y 5.20000029
set pig tx 10
set pig ty 1
set pig x 54.8113403
set pig y 1.28347874
set timer left 23.6394653
check 1501 1250 852dbc60ed7e5b64
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 6
set L4.dog1 x 39.8397141
set L4.dog1 y 3.59999228
set L4.dog2 tx 5
set L4.dog2 x 38.3681564
set L4.dog2 y 1.99999857
set L4.dog3 moving 1
set L4.dog3 speed 2.03999996
set L4.dog3 ty 2
set L4.dog3 x 39.1662025
set L4.dog3 y 1.77652061
set L5.dog1 tx 12
set L5.dog1 x 58.311058
set L5.dog1 y 4.88808823
set L5.dog4 x 56.3992043
set L5.dog4 y 4.97424173
set pig tx 12
set pig ty 2
set pig x 57.1884842
set pig y 2.18235493
set timer left 22.6394424
check 1561 1300 19fc15631d925db2
set L4.dog2 x 38.2825546
set L4.dog2 y 1.99999976
set L4.dog3 tx 7
set L4.dog3 ty 0
set L4.dog3 x 39.2216415
set L4.dog3 y 0.400532484
set L5.bomb7 exploded 0
set L5.bomb7 x 57.5499992
set L5.bomb7 y 2.79999971
set L5.dog1 smells 1
set L5.dog1 speed 3.75359988
set L5.dog1 ty 2
set L5.dog1 x 57.3337364
set L5.dog1 y 2.2233088
set L5.dog4 moving 0
set L5.dog4 smells 1
set L5.dog4 speed 0
set L5.dog4 tx 9
set L5.dog4 ty 4
set L5.dog4 x 54.9052505
set L5.dog4 y 3.60283709
set pig cooldown 1
set pig tx 11
set pig x 56.4507713
set pig y 2.10453868
set timer left 21.6394196
check 1621 1350 d3cac113ac67831c
set L4.dog1 moving 1
set L4.dog1 speed 2.03999996
set L4.dog1 tx 8
set L4.dog1 x 41.8388252
set L4.dog1 y 3.59999943
set L4.dog2 tx 6
set L4.dog2 ty 3
set L4.dog2 x 39.6673546
set L4.dog2 y 3.11333561
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 tx 8
set L4.dog3 x 40.6495781
set L4.dog3 y 0.399999857
set L5.bomb8 exploded 0
set L5.bomb8 x 56.25
set L5.bomb8 y 1.99999988
set L5.dog1 smells 0
set L5.dog1 speed 3.61284018
set L5.dog1 tx 10
set L5.dog1 ty 4
set L5.dog1 x 55.8086624
set L5.dog1 y 3.48950648
set L5.dog4 moving 1
set L5.dog4 smells 0
set L5.dog4 speed 2.6578815
set L5.dog4 tx 10
set L5.dog4 ty 6
set L5.dog4 x 56.1651039
set L5.dog4 y 5.19360352
set pig hp 2
set pig tx 10
set pig ty 1
set pig x 55.135788
set pig y 1.31802201
set timer left 20.6393967
check 1681 1400 b08cb4ff239404dc
drop L5.bomb7
drop L5.bush(11,3)
set L4.dog1 tx 10
set L4.dog1 x 43.8241196
set L4.dog1 y 3.56161022
set L4.dog2 tx 8
set L4.dog2 ty 4
set L4.dog2 x 41.4742508
set L4.dog2 y 3.59996176
set L4.dog3 moving 1
set L4.dog3 speed 2.03999996
set L4.dog3 tx 6
set L4.dog3 x 38.7320633
set L5.bomb9 exploded 0
set L5.bomb9 x 56.5499992
set L5.bomb9 y 2.79999971
set L5.dog1 speed 2.34599996
set L5.dog1 tx 11
set L5.dog1 ty 6
set L5.dog1 x 57.2813492
set L5.dog1 y 5.1943388
set L5.dog4 speed 2.46099997
set L5.dog4 tx 8
set L5.dog4 ty 5
set L5.dog4 x 54.1807594
set L5.dog4 y 4.4735074
set pig cooldown 0
set pig tx 9
set pig ty 0
set pig x 53.2265854
set pig y 0.501986802
set timer left 19.6393738
check 1741 1450 f8bae17b658419d0
drop L5.bomb8
drop L5.bomb9
set L4.dog1 ty 2
set L4.dog1 x 42.8533363
set L4.dog1 y 2.01779294
set L4.dog2 x 42.0734634
set L4.dog2 y 3.59999967
set L4.dog3 tx 5
set L4.dog3 x 37.9976959
set L5.dog1 tx 12
set L5.dog1 ty 5
set L5.dog1 x 58.0156898
set L5.dog1 y 4.04492331
set L5.dog4 ty 7
set L5.dog4 x 54.6618958
set L5.dog4 y 5.76500225
set pig ty 2
set pig x 53.9333038
set pig y 1.90648079
set timer left 18.6393509
check 1801 1500 8e0cab8d1e779346
set L4.dog1 tx 8
set L4.dog1 x 40.8136406
set L4.dog1 y 2.00000644
set L4.dog2 ty 2
set L4.dog2 x 41.1749077
set L4.dog2 y 1.79977489
set L4.dog3 tx 7
set L4.dog3 x 40.0376053
set L5.dog1 smells 1
set L5.dog1 speed 3.75359988
set L5.dog1 tx 11
set L5.dog1 ty 2
set L5.dog1 x 56.4373856
set L5.dog1 y 2.00584364
set L5.dog4 tx 9
set L5.dog4 ty 8
set L5.dog4 x 56.4200478
set L5.dog4 y 6.79969358
set pig tx 10
set pig ty 4
set pig x 55.8432541
set pig y 3.47951412
set timer left 17.639328
check 1846 1537 16ec7f7fc871e66e
set L4.dog1 tx 6
set L4.dog1 x 39.2633095
set L4.dog1 y 2.00000024
set L4.dog2 x 40.9784279
set L4.dog2 y 1.97047448
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 tx 8
set L4.dog3 ty 1
set L4.dog3 x 40.9364471
set L4.dog3 y 1.16390991
set L5.dog1 smells 0
set L5.dog1 speed 3.26399994
set L5.dog1 tx 10
set L5.dog1 ty 4
set L5.dog1 x 55.8631935
set L5.dog1 y 3.63511682
set L5.dog4 speed 2.1400001
set L5.dog4 tx 10
set L5.dog4 x 56.8886909
set L5.dog4 y 6.42559814
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 58.1183052
set pig y 3.49429703
set timer left 16.8993111
set timer running 0
end 1846

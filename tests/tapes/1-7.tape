bristle-replay 1
game 0.1.0
content 97bb320b9ebce926a1864619ea52a655842458c7ed7962d9a69845ae3dc639a7
level 1-7
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 58 ax 1 1 -1
input 104 ax 0 1 -1
input 104 ax 1 0 -1
input 197 kd 41
input 198 ku 41
input 199 ax 0 -1 -1
input 210 ax 0 0 -1
input 210 ax 1 -1 -1
input 222 ax 1 0 -1
input 352 ax 1 1 -1
input 364 ax 0 1 -1
input 364 ax 1 0 -1
input 392 kd 41
input 393 ku 41
input 394 ax 0 -1 -1
input 464 ax 0 0 -1
input 464 ax 1 -1 -1
input 468 ax 1 1 -1
input 472 ax 1 0 -1
input 517 ax 1 -1 -1
input 616 ax 0 1 -1
input 616 ax 1 0 -1
input 640 ax 0 -1 -1
input 643 ax 0 0 -1
input 670 ax 0 1 -1
input 684 ax 0 0 -1
input 684 ax 1 1 -1
input 782 ax 0 1 -1
input 782 ax 1 0 -1
input 877 kd 41
input 878 ku 41
input 879 ax 0 -1 -1
input 889 ax 0 0 -1
input 889 ax 1 -1 -1
input 901 ax 1 0 -1
input 983 ax 1 -1 -1
input 1001 ax 0 1 -1
input 1001 ax 1 0 -1
input 1002 ax 0 -1 -1
input 1003 ax 0 0 -1
input 1032 ax 1 1 -1
input 1062 ax 0 1 -1
input 1062 ax 1 0 -1
input 1091 kd 41
input 1092 ku 41
input 1093 ax 0 -1 -1
input 1104 ax 0 0 -1
input 1104 ax 1 -1 -1
input 1116 ax 0 -1 -1
input 1116 ax 1 0 -1
input 1136 ax 0 0 -1
input 1136 ax 1 -1 -1
input 1154 ax 0 -1 -1
input 1154 ax 1 0 -1
input 1194 ax 0 0 -1
input 1194 ax 1 -1 -1
input 1216 ax 1 1 -1
input 1267 ax 0 1 -1
input 1267 ax 1 0 -1
input 1374 ax 0 -1 -1
input 1400 ax 0 0 -1
input 1400 ax 1 -1 -1
input 1430 ax 0 1 -1
input 1430 ax 1 0 -1
input 1459 kd 41
input 1460 ku 41
input 1461 ax 0 -1 -1
input 1531 ax 0 0 -1
input 1549 kd 41
input 1550 ku 41
input 1551 ax 0 -1 -1
input 1630 ax 0 0 -1
input 1630 ax 1 -1 -1
input 1698 ax 0 1 -1
input 1698 ax 1 0 -1
input 1852 ax 0 0 -1
input 1852 ax 1 1 -1
input 1882 ax 0 1 -1
input 1882 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232542ae4f1ccc7d3c89055528145e95fca9f593cd4f6e4ede121cd2a7573905e21776004b95
steps 51 e3d3c35e893a9bf3b76b8ba2ee850b89547dd74ff1397a376dbd561bb18485e306e1804e7c42ddbf8a7d58a415652c30d705b02d770baf3d4a19793f75c51a9fa9e4907d2d27c87f64b979967d83fc46538a4acde59b4173c5b8f13c7b7e9842eeaff6ec
steps 101 4f9810a908dc4a7b4461b7b80e5840971f5028a38807558ea99235a9e2c3ef4cf345feab129d706eba9da580c7079739bdd3c9a4a8285183492168b87a229759d9761448bc9eebfe9280bb91dd3fedae8c0678baa396869b11013bd56fe66a9f65153fdc
steps 151 93f5e5bb7ecb418d7651d8f53debfc1b6f820cff343d05a2f5d1a2c5fb95412b75e16e213d77e4edb42825ea71ecd2003ed655559ea47fe273a757652c2d1df372349fe2b15e99b424c3061c2f4201a8d669617b68667ef73e3be70a6dd7ab52a4179a2b
steps 201 ac9ce1c38e7c7b7b56368458d25964fbebd66f88de0fbceda42953a2383ad652a994327da56ddb4fa26e23f2e0e92cc40f4b41987c3f63deab15aa0ba8f5376af2adfedc169a1f1398c4fd683818b237192ba2cc8e9cb293b434d4de1b1e44382f9442f0
steps 251 12b2711f2368114c31f563f3cea110f1b2d43a8a79a9dce8551424fd087262705124f5e337020ddf6b4add250b05c2515364c48f3253b0d368de49ef549ab575f43014f0dde31c4aa52d0b72b2441eeb16d54d91b1ca4ff8d05cef00177e2dedf2186aeb
steps 301 ae607390f30073f747b356ba560b5b288bbd6ca113d338835900d50bcb62751db6152e3741504c186206faca16ad742a3ec2b9a797c00ec29fb30395de429b70fd0d9ad13b10ae1ffe3fe5028e0e6f6eee7a99a7bc0c1de41d6bf93437cd117677f02e34
steps 351 f5200fb93a1130fb7ef6f393bbff79ce466087a74d8338b7cbeaf4db41c06314958d06cd08d8470a5f9d4a069c88dfd01c391997d35ce626879a905880f36845ce57a86b21f83fc099dab81a9ce397bb053b80c4fadbd29bda37c56626b5958135d773cf
steps 401 2863ffc261fc762d1b85f7f0be401955abd0caed2488fba00b0ab0f926de840145fc242e84de8e677cc3870704882d331e048f432a8cab7b19208475211aa6c5a0762121ef32f47c9e7d72b99418d3b4b8d8571794c333e24d18aaa7dabec55fdc46a2c9
steps 451 b64abbff6655ea4e459d80c2614cba69a2007fe3b8cd1afa54871c415985e243d99512e8e3018b1eb096ea66978dd7d7a44377eba17ab6ef4b27fb926e0b629ccf7ae6e655b083f216057116d51e5a781cffc31246bc69ceaaf4909a8c1855e7c1dacc6e
steps 501 fdc5111d8f0da3f9d841b69568cdec5f4b7a1c6727eee9cca173769327d1ffdf838311da830236ebe359926b04a722785ecb63dffd6bdc5b404e6b1cb6536e73015ef4df00adc6b69ae24cebe2b46dc461128738b9abad6722b3d67dfda1800be8d323a9
steps 551 24c31f5444edc310ac3da45683805af91404daaf8d89561df4eea2dc4fb3635332c4ef108d362b12774d5169e66fcd83ec9b867581b761b437ef229ea432861247cb4f0b72ec0182617241f3bfbe3c9cafa64858f3910c45cee04867cbc5b2dc87ae8cb4
steps 601 2806578e3e0933c6959055ceb8996e776a7bb727d1536f81fdabd47bccb2c994f869d00d194dfe5c6d5e15ffa880ec6e19875c764196412c6291c171b95e71ded9423cff5971b4a19a2e66a806e8a8c5e0a15ed32d450d846700638fe6b9c6e5d5a35a73
steps 651 60806e9663aea66d6ce0071439115137fd6c45b2ca1c79ccd95b2fb1d9dbed5ab53ba067050b05e91fca21e69297bcb5a887c688b51a4735b813d2917b8b8355f6953adfcfe1857b1e772f9f51e5390d62de264eeafdd1d4ee961bd9b7ac61bf91a1b631
steps 701 deff614d19446a9c200f0a9920500dbea211cbe4f1f51f86634011ce0ce3169579c378d8c8ca9957a071e23f985ded4c2f75cfcd3054b9dab347e939bb0b1d0d5c8fe2cf4b2d94f415cea8313086e3acda5649a9560b7ff488a1f8def2269b85362640b9
steps 751 ac6fffa5697d42287c8fa4173ffbf5550d1b87db82981a2f8e26c8078bde5db7d52251a23a6d3656637aa8cc08f7800aa581884f03ea65ef4e3e8df8d97a7424302a2f41aa96a2b2a315bd3a7e81834af51bd6ca95f450e3f068d43909eeec966018f680
steps 801 1c442131c668a60bd614f1b2190c672705066b54f3937e83964fac9f32d63ab41886859df28f6337ce78da7f0139381262032c5e6e584799737b79126ea0075109afa85690ade7132ade18350f090e14ad9281f318f3831b876ebd9133d6cb1eaab5c78b
steps 851 948080751b5bd8e201a55697e3b2618debeff543ac3f6b6d9b4382fe460ce74821e0cda7e75fcca6611a5347e5882d073f87d760a7994d147aaa2d9a98deb5d3883ac0d8744d28b1aeb7517bc37004694b5d5b2abbdf47e53a025895406d26cb3d56511a
steps 901 38c78c87bbcff242d1f83b6ff41c1044ff7fa216fe70e36ad63f7e38d96e4d31d1355a148d6703d486b6188495709a8539e821f9b19694845f51c365153cfe635099824b7cdbcb860ad0dadcc4dc0deee253d6d3dc3ab0a3efd524bb1f630b0ff47d124a
steps 951 e48a753e5c2ad21a6d9d5a98ce995ec515623c9aff92f0440ffb12e507016c1dcefbe698759c1a35a84190827be95d2757e629e9c549d3339b47c1b87449887d8f1ba66a5bb8d18d14433c5bc8c0b67cfc3fb5a07b78999bcefbcdf5074fcbf39ef43bdd
steps 1001 8e10002d9ee4e534ae92b2518ccdebe9b38702adf74800475901e8aaed30d90ab3b2aeca8194443682aef300206f65a501cdae94da1a7fba03f44665485e76643c5d4330739dba51ee6fde7d05bc90776d523ac19fd8a4403e39e905a46f4ce6e142c494
steps 1051 c33c76b04bed10487235a489381a0dca1969ca9a7911b910fba01c35e4ec695d68a39bee41722a871efe4a13a79cc0fc63574eabcb70df77086b2629f449f1342b09333662613a17b60da810290144abf42686b630a3ee7728b42f61c1767555820416f7
steps 1101 1f264326c75a512ef21be5112ce711f0d85174755547ee0db67b0ee44870b1ec833dd48603dbbd1cec9be993675b399a1aa1c0da2fec8b337cdb47f2797e186d0311a69d991940680fa4d9c471a8930b494fe2370e53ac3951971c3757cbaa0b1d0b9ce4
steps 1151 d95646b7eaa2ff2e23c859b2a0511ef28c466fdcc338489924b3a17bbdcb4abdf2f7eeea12abb1c220b0484d4b7fbf03328d331498574c4e325d7f7ae5851163253ad6be99244dd039591b3ae720bd8211c62f9caf447dd60e155ff379c42f7800e303b7
steps 1201 5bfe225119d81a19dcf26c7dd6aa46be44f5c56d751f3fe0d829e84b4f9cf856e3ba84e1fbc4b98758d227b333bf7b9eaf9716d3804f97bf76ddb2a408d12febc96c6ab2e8f5ec89240ad87e97be0b9742d2be533c1b568fa66666ced069b97a3a11c68f
steps 1251 30aa8d38c85b7dae57f4e0c70f60fec262b84574add87fb729c04dba036358516da4f89c09deb3ca9cb64c87394c60e1accad815708b25ed8d3bc92b5ae66c79c84f4fb5e1080af4f99a31fbde6e791a95fd8e0afdb2544bacaf20950159a4a1c2f35037
steps 1301 0af9db84691d92106ffd0b72331adaacc9d3b0719044bdb5d2f438ce056e320bcb79c0468cb6ddd45372452b62d7090fa9f6a69b27fe74a2a7fbe80ac0945cb09da3d14d2a4d66b76dc78fe6723aef9c492bc54c8071656dcda5e3e45fb3ccda69f7bd8a
steps 1351 9c3764d8a21872ec24b3577873952b9d21aac8d77a013a67b8dc8f4c417ef7f72795b33ddef3f7e4417a01839fd711ece153358b31d30e05fff07feca313142e490732be084dedb0277c0d30e39dd6d5cc4edd14de3c0dc75821f3388c03356d48dce2d0
steps 1401 b12e7d3f513b42fd822500c31e1af6d89b2df763500f9b8c6c1f305487321be76c077684942565a13a3d96360e591f45d1a10046e4a5e686184f7951f3181ac27022439cafae0e4c02503ed70f1789261b75a990c7ad1ee9b4dcd776e42a8fa49ffd9fec
steps 1451 aa1bcae492812f105b69051dc9969a27342738a2d0aadb3176015c91f317bfd94125e23822e4a2b49bacac239c82059228ff72dcc75b9b58c4e20e39fc8f2722a2e2240d71087e0edad4a555f09f088b585d13a07f72814920b93967d85232a5d4f1bb81
steps 1501 42f74accf7a3da6b5f9172d7d3b28857d2a0e0f2328f506968abfd68b562f064ce984ded510decff766f479da6c9d7baf00a177abe2dba1005e8e14a96f4e96282e911d556433b765317f6f1b75ae0d9a5607b3170789580618287800c7aab21aeb5a4cb
steps 1551 4543f70e1274901cf0a7694210265ff368d90dfe1100a23a26e67a9b5b2e24f28822d508dec41f9deff841af5dab8bf5
check 61 50 503e4b181b7c4b95
set L6.bush(10,1) exploded 0
set L6.bush(10,5) exploded 0
set L6.bush(2,0) exploded 0
set L6.bush(2,5) exploded 0
set L6.bush(3,2) exploded 0
set L6.bush(3,6) exploded 0
set L6.bush(4,1) exploded 0
set L6.bush(5,3) exploded 0
set L6.bush(5,5) exploded 0
set L6.bush(6,0) exploded 0
set L6.bush(6,2) exploded 0
set L6.bush(6,4) exploded 0
set L6.bush(6,6) exploded 0
set L6.bush(7,5) exploded 0
set L6.bush(8,6) exploded 0
set L6.bush(9,0) exploded 0
set L6.bush(9,5) exploded 0
set L6.dog1 dead 0
set L6.dog1 moving 1
set L6.dog1 on 1
set L6.dog1 smells 0
set L6.dog1 speed 2.01999998
set L6.dog1 tx 5
set L6.dog1 ty 0
set L6.dog1 x 53.2964249
set L6.dog1 y 0.400000095
set L6.dog2 dead 0
set L6.dog2 moving 1
set L6.dog2 on 1
set L6.dog2 smells 0
set L6.dog2 speed 2.01999998
set L6.dog2 tx 9
set L6.dog2 ty 4
set L6.dog2 x 58.4964218
set L6.dog2 y 3.60000014
set L6.dog3 dead 0
set L6.dog3 moving 0
set L6.dog3 on 1
set L6.dog3 smells 0
set L6.dog3 speed 0
set L6.dog3 tx 10
set L6.dog3 ty 0
set L6.dog3 x 58.6500015
set L6.dog3 y 0.400000095
set L6.farmer1 moving 0
set L6.farmer1 on 1
set L6.farmer1 speed 0
set L6.farmer1 state 0
set L6.farmer1 tx 10
set L6.farmer1 ty 2
set L6.farmer1 x 59.25
set L6.farmer1 y 2
set L7.bush(10,2) exploded 0
set L7.bush(11,2) exploded 0
set L7.bush(11,6) exploded 0
set L7.bush(12,5) exploded 0
set L7.bush(12,6) exploded 0
set L7.bush(3,3) exploded 0
set L7.bush(4,4) exploded 0
set L7.bush(6,4) exploded 0
set L7.bush(6,6) exploded 0
set L7.bush(8,2) exploded 0
set L7.bush(9,2) exploded 0
set L7.bush(9,5) exploded 0
set L7.dog1 dead 0
set L7.dog1 moving 1
set L7.dog1 on 1
set L7.dog1 smells 0
set L7.dog1 speed 1.86000001
set L7.dog1 tx 10
set L7.dog1 ty 0
set L7.dog1 x 71.0547867
set L7.dog1 y 0.400000095
set L7.dog2 dead 0
set L7.dog2 moving 1
set L7.dog2 on 1
set L7.dog2 smells 0
set L7.dog2 speed 1.96000004
set L7.dog2 tx 9
set L7.dog2 ty 0
set L7.dog2 x 70.0228043
set L7.dog2 y 0.400000095
set L7.dog3 dead 0
set L7.dog3 moving 1
set L7.dog3 on 1
set L7.dog3 smells 0
set L7.dog3 speed 1.86000001
set L7.dog3 tx 8
set L7.dog3 ty 5
set L7.dog3 x 70.2410126
set L7.dog3 y 4.6426959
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
set L8.dog1 moving 0
set L8.dog1 on 0
set L8.dog1 smells 0
set L8.dog1 speed 1.91999996
set L8.dog1 tx 4
set L8.dog1 ty 1
set L8.dog1 x 78.9499969
set L8.dog1 y 1.19999981
set L8.dog2 dead 0
set L8.dog2 moving 0
set L8.dog2 on 0
set L8.dog2 smells 0
set L8.dog2 speed 2.01999998
set L8.dog2 tx 8
set L8.dog2 ty 7
set L8.dog2 x 84.75
set L8.dog2 y 5.99999952
set L8.dog3 dead 0
set L8.dog3 moving 0
set L8.dog3 on 0
set L8.dog3 smells 0
set L8.dog3 speed 1.91999996
set L8.dog3 tx 4
set L8.dog3 ty 8
set L8.dog3 x 81.0499954
set L8.dog3 y 6.79999971
set L8.dog4 dead 0
set L8.dog4 moving 0
set L8.dog4 on 0
set L8.dog4 smells 0
set L8.dog4 speed 2.01999998
set L8.dog4 tx 6
set L8.dog4 ty 0
set L8.dog4 x 80.6500015
set L8.dog4 y 0.400000095
set flow expired 0
set flow level 7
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
set pig x 61.6393127
set pig y 3.03820252
set timer left 57.6399918
set timer running 1
check 121 100 93aa73a573a7f6ec
set L6.dog1 tx 4
set L6.dog1 x 52.8116074
set L6.dog2 tx 10
set L6.dog2 ty 3
set L6.dog2 x 59.6030197
set L6.dog2 y 2.95167518
set L7.dog1 tx 9
set L7.dog1 x 69.1947403
set L7.dog2 tx 8
set L7.dog2 ty 1
set L7.dog2 x 68.8567963
set L7.dog2 y 0.950749397
set L7.dog3 tx 9
set L7.dog3 ty 4
set L7.dog3 x 70.6429596
set L7.dog3 y 3.6068294
set pig tx 1
set pig ty 6
set pig x 63.2278557
set pig y 5.09995794
set timer left 56.6399689
check 181 150 e92aa0b87e833fdc
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6803665
set L6.dog2 ty 4
set L6.dog2 x 59.766758
set L6.dog2 y 3.59403181
set L7.dog1 tx 7
set L7.dog1 x 67.3346939
set L7.dog2 ty 0
set L7.dog2 x 68.8461075
set L7.dog2 y 0.40022707
set L7.dog3 tx 11
set L7.dog3 x 72.5028915
set L7.dog3 y 3.60000253
set pig tx 4
set pig x 66.2277832
set pig y 5.10014439
set timer left 55.639946
check 241 200 6aff9038516f9a2b
set L6.dog1 tx 5
set L6.dog1 x 53.6196365
set L6.dog2 tx 8
set L6.dog2 x 57.746769
set L6.dog2 y 3.59999752
set L7.bomb1 exploded 0
set L7.bomb1 x 67.4499969
set L7.bomb1 y 5.20000029
set L7.dog1 x 67.8555069
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 9
set L7.dog2 x 69.6301041
set L7.dog2 y 0.400005817
set L7.dog3 tx 9
set L7.dog3 x 71.3124619
set L7.dog3 y 3.60000014
set pig cooldown 1
set pig ty 5
set pig x 66.377121
set pig y 4.53834915
set timer left 54.6399231
check 301 250 cff39ab1eb9a42f0
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 4
set L6.dog1 x 53.134819
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 7
set L6.dog2 x 56.8579369
set L6.dog2 y 3.60000038
set L7.dog1 tx 9
set L7.dog1 x 69.7155533
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 7
set L7.dog2 x 67.8661118
set L7.dog2 y 0.399999142
set L7.dog3 tx 8
set L7.dog3 x 69.7130814
set L7.dog3 y 3.21870446
set pig cooldown 0
set timer left 53.6399002
check 361 300 5879ee345f646aeb
drop L7.bomb1
drop L7.bush(6,6)
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6803665
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 tx 9
set L6.dog2 x 58.7568054
set L7.dog1 tx 11
set L7.dog1 x 71.5755997
set L7.dog2 tx 6
set L7.dog2 ty 1
set L7.dog2 x 66.9117203
set L7.dog2 y 1.09763432
set L7.dog3 ty 5
set L7.dog3 x 70.0473785
set L7.dog3 y 4.12635565
set pig ty 6
set pig x 66.545639
set pig y 4.98778534
set timer left 52.6398773
check 421 350 748db0172ed42e34
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 5
set L6.dog1 x 53.4176292
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 10
set L6.dog2 ty 3
set L6.dog2 x 59.5518036
set L6.dog2 y 2.80485177
set L7.bomb2 exploded 0
set L7.bomb2 x 68.4499969
set L7.bomb2 y 5.20000029
set L7.dog1 tx 12
set L7.dog1 ty 1
set L7.dog1 x 72.9315491
set L7.dog1 y 1.15564203
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 ty 2
set L7.dog2 x 67.2419662
set L7.dog2 y 1.97857404
set L7.dog3 x 70.1757431
set L7.dog3 y 4.46862745
set pig cooldown 1
set pig x 66.7077637
set pig y 5.10014439
set timer left 51.6398544
check 481 400 bb671113516a73cf
set L6.dog1 tx 4
set L6.dog1 x 52.4883957
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 ty 4
set L6.dog2 x 59.4456978
set L6.dog2 y 3.59954333
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 ty 3
set L7.dog1 x 73.5470352
set L7.dog1 y 2.79208159
set L7.dog2 ty 0
set L7.dog2 x 66.650116
set L7.dog2 y 0.40031004
set L7.dog3 tx 9
set L7.dog3 ty 4
set L7.dog3 x 70.8288879
set L7.dog3 y 3.60069776
set pig cooldown 0
set pig tx 2
set pig x 64.5478516
set timer left 50.6398315
check 541 450 f5538f7aac93a2c9
drop L7.bomb2
drop L7.bush(6,4)
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6803665
set L6.dog2 y 3.59999061
set L7.bomb3 exploded 0
set L7.bomb3 x 67.8499985
set L7.bomb3 y 3.60000014
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 7
set L7.dog2 x 67.2381134
set L7.dog2 y 0.400127411
set L7.dog3 tx 11
set L7.dog3 x 72.6889343
set L7.dog3 y 3.60000038
set pig ty 4
set pig x 64.1265564
set pig y 3.97655368
set timer left 49.6398087
check 601 500 693a19f75deecc6e
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 5
set L6.dog1 x 53.4984322
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 ty 3
set L6.dog2 x 59.5520706
set L6.dog2 y 2.80552506
set L7.dog1 moving 1
set L7.dog1 speed 1.86000001
set L7.dog1 x 73.690712
set L7.dog1 y 3.17522836
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 8
set L7.dog2 x 68.6493073
set L7.dog2 y 0.399999857
set L7.dog3 tx 9
set L7.dog3 x 71.1264954
set L7.dog3 y 3.5999999
set pig ty 1
set pig x 63.0731506
set pig y 1.16756558
set timer left 48.6397858
check 661 550 b620f945fb5323a9
drop L7.bomb3
drop L7.dog3
set L6.dog1 tx 4
set L6.dog1 x 53.134819
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 ty 4
set L6.dog2 x 59.5671539
set L6.dog2 y 3.59993529
set L7.bush(4,4) exploded 1
set L7.dog1 tx 11
set L7.dog1 ty 4
set L7.dog1 x 72.433815
set L7.dog1 y 3.59988356
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 9
set L7.dog2 x 69.7861023
set pig tx 3
set pig ty 0
set pig x 63.8403511
set pig y 0.493408442
set timer left 47.6397629
check 721 600 95743fa99ee68cb4
drop L7.bush(4,4)
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6803665
set L6.dog2 tx 8
set L6.dog2 x 57.7501755
set L6.dog2 y 3.29995561
set L7.dog1 x 73.1778336
set L7.dog1 y 3.599998
set L7.dog2 tx 11
set L7.dog2 x 71.7460938
set pig tx 4
set pig ty 2
set pig x 65.2133408
set pig y 2.23498106
set timer left 46.63974
check 781 650 21f8e32ac7e75a73
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 4
set L6.dog1 x 52.8924103
set L6.dog2 ty 3
set L6.dog2 x 57.6116447
set L6.dog2 y 2.96371508
set L7.dog1 tx 12
set L7.dog1 ty 3
set L7.dog1 x 73.4316483
set L7.dog1 y 2.48458624
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 12
set L7.dog2 ty 1
set L7.dog2 x 72.9386749
set L7.dog2 y 1.17004538
set pig ty 6
set pig x 66.2665787
set pig y 5.04396486
set timer left 45.6397171
check 841 700 a97a4fc0d365b631
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 5
set L6.dog1 x 53.6196365
set L6.dog2 tx 9
set L6.dog2 ty 4
set L6.dog2 x 59.2115707
set L6.dog2 y 3.59996152
set L7.dog1 ty 0
set L7.dog1 x 72.7786255
set L7.dog1 y 0.742991686
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 ty 3
set L7.dog2 x 73.4480133
set L7.dog2 y 2.52806759
set pig tx 7
set pig x 69.2275238
set pig y 5.10014439
set timer left 44.6396942
check 901 750 b3cf2145a9aa40b9
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 3
set L6.dog1 x 51.8419724
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 10
set L6.dog2 ty 3
set L6.dog2 x 59.5612831
set L6.dog2 y 2.83372903
set L7.bomb4 exploded 0
set L7.bomb4 x 71.4499969
set L7.bomb4 y 5.20000029
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 11
set L7.dog1 x 71.6570587
set L7.dog1 y 0.400206089
set L7.dog2 tx 11
set L7.dog2 ty 4
set L7.dog2 x 73.0239792
set L7.dog2 y 3.59868526
set pig cooldown 1
set pig tx 8
set pig ty 5
set pig x 70.3368225
set pig y 4.53834915
set timer left 43.6396713
check 961 800 76c59f0e24c7f680
set L6.dog1 x 51.8823738
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 tx 9
set L6.dog2 ty 4
set L6.dog2 x 58.7150192
set L6.dog2 y 3.59977198
set L7.dog2 smells 1
set L7.dog2 speed 1.99397349
set L7.dog2 tx 10
set L7.dog2 x 72.2399826
set L7.dog2 y 3.59995031
set pig cooldown 0
set timer left 42.6396484
check 1021 850 359d8ad8f555c78b
drop L7.bomb4
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 5
set L6.dog1 x 53.6196365
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 7
set L6.dog2 x 56.8565521
set L6.dog2 y 3.60000038
set L7.bush(11,6) exploded 1
set L7.bush(9,5) exploded 1
set L7.dog1 moving 1
set L7.dog1 speed 1.86000001
set L7.dog1 tx 10
set L7.dog1 x 70.8386383
set L7.dog1 y 0.400038958
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 ty 5
set L7.dog2 x 72.1337357
set L7.dog2 y 4.34882212
set pig ty 4
set pig x 70.0208511
set pig y 3.69565487
set timer left 41.6396255
check 1081 900 fd6c4e5c8fdb511a
drop L7.bush(11,6)
drop L7.bush(9,5)
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 3
set L6.dog1 x 52.0439796
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 tx 8
set L6.dog2 x 57.9473915
set L7.dog1 tx 8
set L7.dog1 x 68.9785919
set L7.dog1 y 0.399999619
set L7.dog2 tx 11
set L7.dog2 ty 4
set L7.dog2 x 72.8000565
set L7.dog2 y 3.60123396
set pig tx 9
set pig ty 6
set pig x 71.507431
set pig y 5.10014439
set timer left 40.6396027
check 1141 950 5c5d9214a98b124a
set L6.dog1 tx 4
set L6.dog1 x 52.4479942
set L6.dog2 tx 10
set L6.dog2 x 59.8041687
set L6.dog2 y 3.48634338
set L7.bomb5 exploded 0
set L7.bomb5 x 72.4499969
set L7.bomb5 y 5.20000029
set L7.dog1 tx 6
set L7.dog1 x 67.1185455
set L7.dog1 y 0.399999857
set L7.dog2 smells 0
set L7.dog2 tx 12
set L7.dog2 ty 3
set L7.dog2 x 73.5551987
set L7.dog2 y 2.81652498
set pig cooldown 1
set pig tx 8
set pig ty 5
set pig x 70.2525635
set pig y 4.31363106
set timer left 39.6395798
check 1201 1000 4e2a28adaa823bdd
set L6.dog1 tx 5
set L6.dog1 x 53.5792351
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 ty 3
set L6.dog2 x 59.5516281
set L6.dog2 y 2.80439973
set L7.dog1 tx 7
set L7.dog1 x 68.0857697
set L7.dog1 y 0.399999619
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 ty 2
set L7.dog2 x 73.1018524
set L7.dog2 y 1.60495687
set pig cooldown 0
set pig tx 6
set pig ty 4
set pig x 67.9145432
set pig y 3.3585763
set timer left 38.6395569
check 1261 1050 4f8d95ddda0ac494
drop L7.bomb5
drop L7.bush(12,6)
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6803665
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 tx 9
set L6.dog2 ty 4
set L6.dog2 x 58.7991028
set L6.dog2 y 3.59996676
set L7.dog1 tx 9
set L7.dog1 x 69.945816
set L7.dog2 tx 11
set L7.dog2 ty 0
set L7.dog2 x 71.9560928
set L7.dog2 y 0.409211159
set L7.key1 on 1
set L7.key1 x 74.4499969
set L7.key1 y 5.20000029
set pig ty 6
set pig x 68.4622269
set pig y 4.81924677
set timer left 37.639534
check 1321 1100 3dd06c7a21ed16f7
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 4
set L6.dog1 x 52.2459869
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 7
set L6.dog2 x 56.8598328
set L6.dog2 y 3.59999967
set L7.dog1 tx 11
set L7.dog1 x 71.8058624
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 10
set L7.dog2 x 70.6626053
set L7.dog2 y 0.400012016
set pig tx 9
set pig x 71.2674408
set pig y 5.10014439
set timer left 36.6395111
check 1381 1150 b2a6f0adf75b9ce4
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 5
set L6.dog1 x 53.6196365
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 tx 8
set L6.dog2 x 57.6678619
set L7.dog1 speed 2.13899994
set L7.dog1 tx 12
set L7.dog1 ty 1
set L7.dog1 x 72.843132
set L7.dog1 y 0.917511463
set L7.dog2 moving 1
set L7.dog2 speed 2.25399995
set L7.dog2 tx 12
set L7.dog2 x 72.3050919
set L7.dog2 y 0.400000095
set L7.key1 on 0
set pig key 1
set pig tx 11
set pig x 73.547348
set timer left 35.6394882
check 1441 1200 25119672324803b7
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 3
set L6.dog1 x 51.8823738
set L6.dog2 tx 10
set L6.dog2 x 59.6879349
set L7.dog1 tx 10
set L7.dog1 ty 0
set L7.dog1 x 71.0386047
set L7.dog1 y 0.400411844
set L7.dog2 moving 0
set L7.dog2 smells 1
set L7.dog2 speed 0
set L7.dog2 ty 2
set L7.dog2 x 73.2384644
set L7.dog2 y 1.96926391
set pig ty 4
set pig x 72.6007462
set pig y 3.69565487
set timer left 34.6394653
check 1501 1250 0dba7cfe45fcc68f
set L6.dog1 x 52.1247826
set L6.dog2 tx 9
set L6.dog2 x 58.7587013
set L6.dog2 y 3.60000014
set L7.bomb6 exploded 0
set L7.bomb6 x 73.8499985
set L7.bomb6 y 3.60000014
set L7.dog1 tx 12
set L7.dog1 x 72.4075012
set L7.dog1 y 0.399998188
set L7.dog2 moving 1
set L7.dog2 speed 3.42607999
set L7.dog2 ty 4
set L7.dog2 x 73.8159027
set L7.dog2 y 3.5090735
set pig cooldown 1
set pig tx 10
set pig x 71.5207901
set timer left 33.6394424
check 1561 1300 af14b20cbd7d5037
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 5
set L6.dog1 x 53.6196365
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 8
set L6.dog2 ty 3
set L6.dog2 x 57.5548897
set L6.dog2 y 2.81223297
set L7.bomb7 exploded 0
set L7.bomb7 x 69.8499985
set L7.bomb7 y 3.60000014
set L7.dog1 ty 2
set L7.dog1 x 73.3222809
set L7.dog1 y 2.19274116
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 9
set L7.dog2 x 70.880867
set L7.dog2 y 3.59999704
set pig tx 8
set pig x 69.4808731
set timer left 32.6394196
check 1621 1350 2b24aaf6d205bd8a
drop L7.bomb6
drop L7.bush(12,5)
drop L7.dog1
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 4
set L6.dog1 x 52.2459869
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 ty 4
set L6.dog2 x 58.0806351
set L6.dog2 y 3.57633233
set L7.dog2 moving 1
set L7.dog2 smells 0
set L7.dog2 speed 2.25399995
set L7.dog2 ty 6
set L7.dog2 x 71.4860611
set L7.dog2 y 5.17702007
set pig cooldown 0
set pig tx 5
set pig x 66.4809952
set timer left 31.6393967
check 1681 1400 8bf295069e64e2d0
drop L7.bomb7
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6803665
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 10
set L6.dog2 x 59.8175354
set L6.dog2 y 3.59999824
set L7.bush(8,2) exploded 1
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 11
set L7.dog2 x 73.4242706
set L7.dog2 y 5.19999027
set pig tx 4
set pig ty 1
set pig x 65.1552277
set pig y 1.27992511
set timer left 30.6393738
check 1741 1450 12aa2045afd39fec
drop L7.bush(8,2)
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 tx 5
set L6.dog1 x 53.5388336
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 tx 9
set L6.dog2 x 58.726696
set L6.dog2 y 3.59999967
set L7.dog2 moving 1
set L7.dog2 speed 2.25399995
set L7.dog2 tx 12
set L7.dog2 ty 5
set L7.dog2 x 74.2168884
set L7.dog2 y 4.60113096
set pig tx 6
set pig ty 0
set pig x 67.0202332
set pig y 0.493408442
set timer left 29.6393509
check 1801 1500 504e028f2923bb81
set L6.dog1 x 53.2156219
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 7
set L6.dog2 x 56.8682289
set L7.dog2 ty 4
set L7.dog2 x 73.9391937
set L7.dog2 y 3.83879519
set pig tx 9
set pig x 70.0201111
set timer left 28.639328
check 1861 1550 69dfdaf0ac01a4cb
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6803665
set L6.dog2 moving 1
set L6.dog2 speed 2.01999998
set L6.dog2 tx 8
set L6.dog2 x 58.0802727
set L7.dog2 tx 10
set L7.dog2 x 71.8319626
set L7.dog2 y 3.60001302
set pig tx 12
set pig ty 1
set pig x 72.7085266
set pig y 0.942846537
set timer left 27.6393051
check 1890 1574 b594814c111d372d
drop L7.key1
set L6.dog1 moving 1
set L6.dog1 speed 2.01999998
set L6.dog1 x 51.9227753
set L6.dog2 tx 9
set L6.dog2 x 59.0903091
set L6.dog2 y 3.60000014
set L7.dog2 speed 1.96000004
set L7.dog2 tx 9
set L7.dog2 x 70.7049103
set L7.dog2 y 3.60000086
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
set L9.dog1 moving 0
set L9.dog1 on 0
set L9.dog1 smells 0
set L9.dog1 speed 2
set L9.dog1 tx 8
set L9.dog1 ty 2
set L9.dog1 x 97.25
set L9.dog1 y 1.99999988
set L9.dog2 dead 0
set L9.dog2 moving 0
set L9.dog2 on 0
set L9.dog2 smells 0
set L9.dog2 speed 1.95000005
set L9.dog2 tx 4
set L9.dog2 ty 6
set L9.dog2 x 94.4499969
set L9.dog2 y 5.19999981
set L9.dog3 dead 0
set L9.dog3 moving 0
set L9.dog3 on 0
set L9.dog3 smells 0
set L9.dog3 speed 2
set L9.dog3 tx 6
set L9.dog3 ty 6
set L9.dog3 x 96.4499969
set L9.dog3 y 5.19999981
set L9.farmer1 moving 0
set L9.farmer1 on 0
set L9.farmer1 speed 1.5
set L9.farmer1 state -1
set L9.farmer1 tx 4
set L9.farmer1 ty 4
set L9.farmer1 x 93.8499985
set L9.farmer1 y 3.5999999
set flow level 8
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 73.25
set pig y 2
set timer left 27.1592941
set timer running 0
end 1890

bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 1-1c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 166 kd 41
input 167 ku 41
input 168 ax 0 -1 -1
input 179 ax 0 0 -1
input 179 ax 1 -1 -1
input 191 ax 1 0 -1
input 321 ax 1 1 -1
input 332 ax 0 1 -1
input 332 ax 1 0 -1
input 380 kd 41
input 381 ku 41
input 382 ax 0 -1 -1
input 391 ax 0 0 -1
input 391 ax 1 -1 -1
input 403 ax 1 0 -1
input 505 ax 1 1 -1
input 517 ax 0 1 -1
input 517 ax 1 0 -1
input 544 ax 0 -1 -1
input 650 ax 0 0 -1
input 650 ax 1 -1 -1
input 710 kd 41
input 711 ku 41
input 714 ax 0 -1 -1
input 714 ax 1 0 -1
input 754 ax 0 0 -1
input 754 ax 1 1 -1
input 817 ax 0 1 -1
input 817 ax 1 0 -1
input 851 ax 0 0 -1
input 851 ax 1 -1 -1
input 914 ax 0 1 -1
input 914 ax 1 0 -1
input 949 kd 41
input 950 ku 41
input 951 ax 0 -1 -1
input 1020 ax 0 0 -1
input 1020 ax 1 1 -1
input 1074 ax 1 -1 -1
input 1128 ax 0 1 -1
input 1128 ax 1 0 -1
input 1247 kd 41
input 1247 ax 0 0 -1
input 1248 ku 41
input 1249 ax 0 -1 -1
input 1308 ax 0 0 -1
input 1372 ax 0 1 -1
input 1386 ax 0 0 -1
input 1386 ax 1 1 -1
input 1416 ax 0 1 -1
input 1416 ax 1 0 -1
input 1459 kd 41
input 1459 ax 0 0 -1
input 1460 ku 41
input 1461 ax 1 1 -1
input 1494 ax 0 -1 -1
input 1494 ax 1 0 -1
input 1512 ax 0 0 -1
input 1584 ax 0 1 -1
input 1598 ax 0 0 -1
input 1598 ax 1 -1 -1
input 1627 ax 0 1 -1
input 1627 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523256c9402e9f6e50a2f800e39a13d89cf0cbc32811377e9308703d41abd174ca8e77fb9b1a4
steps 51 cdbadbd626dd61ba88fb26f71ae736bacd4c0fc9248c36905d66c0c4b49a4faa1ff22433b14114addbd6d97f548d6723cb5e10afcc0e214021de740bc7d05de3d0238906a2af0f944319ebf11a13f53add1c44d8929678f068527fb2735eb49ecb5fd3a5
steps 101 2dc967081534ea41c9de4dfbb9ea95b93b387b401996e03d6f3b14c11e547cc3fd67628c612177baaeef9926475c334d02d1c54291db9d1b4e9f0c91c7fc7d524ad111b2861f9772300994b27df82359568d34ecdd4b7614549dbedee8cea990dec08aac
steps 151 a3934ee8d8c5e1252a5fdbb2a694645764d18e95e16d9c30c29fcece5a33ce107b74d8b650c2863196fd414854ef9f830b783a72d0697dcbeba1c7adde97af95da717e5191192ead244e2be9975aaf45521ffd5350d3c86450c4ea39eadc1dbeaf26bf5e
steps 201 44d5770d2681c085d5ad96da9f0bdf381543326d1e40f3d39f238d37342c51d22efd6739a5730c34370dffa4b182f9db34de0d79013cc3484c71c865ea885ff0699c3689ffd5e2293112b201838f9e8e40846adf098099e1cba2d27fc411b316713d22e9
steps 251 289b7d288ccd2cf38b7187102119b68dfdcf12f54843fe693efc5f4c999b4ad8b72ca1cb0b2a8863aa41fa5d3633011df5430921bfb01861cc0c06d7cd56eb5ccac243561a9064f34dd6c872c7e0669080c91206bf190d2a74b1fde432b88b002e414f40
steps 301 c2fd676a0dd5ac4a938921df12aee90330c96809de106e376e0811de6226b4ce5940e963db66a3b3dda66864da401af228bc45085f40877067fe891f2acd5767b6e9dc933e12efcdb3438578f3ea6924138f761e68c1d3802504f917ea1bd15167d0b5ef
steps 351 f89bd71cf7ddf3f0ff9fe9ad6c5b978523e2cfed1b13f2ac286aa1135b92a16ab0c8ce3aea52856a00f059e05edb38d9730728736d00fab6e36f57aa24e3da4c614acda3dc5c18bc3ee541b796371116f2433887b18f4692336c9b3118e4bc55df41cf13
steps 401 632f92c9052acecd24f8121563e53d8b33f894318055593aaaecb19b97f074249a56a96e1ce3e758acd18812160e4a92f33402370d23dbf34718897a751f75d03fded2fd7d63935f3988104dce6d912df9d7f7f2f12f5248386b731094f7ae778e548827
steps 451 eab28aed37bd19788653780ad53fafc3a61b2011061383c5ac77ee2f69cd4700793c9857f0d692ab09db60bf7c411cd3e78f26b15749c3c7573b013988d34d1681bde99fa7be552b903c049fdfb0f858f928c4b022f416615c2959eea9dd090465eef33f
steps 501 014bb318c178cb010e8b8af182996e75e5a78739c15d913f9ba6699fa54d188a6943e008d560d8b003c4ef0443a86b09c6d6a5b739c6f0ed08a9dfbb5cf19232f0c76214f56faecdf50af79b84ff0ebd0eb2224af74505359d953192fcc0ef944396aa82
steps 551 bf5f837db434887c2cfd0ea7f1b68ddd3be948225be273971e1cd4e46a91467a3325ef2246a8db86381c027e6ccdd1ddfc64bec6320836d6f225f20cc9edc281a7f5cc53838867c81af0401fa2344ffa376dc052d811e90346d11bc71b3c0e7508580d2d
steps 601 1725d9c5b28976c96707dc996ebd79b192a79edaa73cc21499a7169e2a157070f96bd9d7b8084a4c4d12e6e7743938cf07cdb8c39d943ece7681271ce88e705b7aefd93f1503e721ab565ef725275adcaac954f4772fd2f964df9d795032fa7ca09e8a07
steps 651 751bf9e203d70b153122d52b97d6615bc7e1d2cfe03b3344bd6dd816a3b1a32e0d9d9c1aa71159686263a2d6786f22b7cf400f174c533570713076579057eed7abb82fb66a28dfec0fdb740ef02c7fdcba615b714d955ebf32d74208991038766aba683e
steps 701 4fd2337d007591b27506d2386a6be0b7770b5175a92a2ff7ef36132d4815a91b3483a6be7bd065df7bcc67354b154cd7023ae5b2941ac9ce1ee235113082803f00c5f2acf5182411e0b64c834b5756ea7189fba569f2e199fa1c22ba68dafc1c21108a9a
steps 751 f073d77405a7210aa873f0ceaede9fc7ef3a4c8d64922ebaa2fa32e0a52ad825eb94ee91ccc54128093fe2e0c07a9ac6277e0b76970e0c4c1f57de11cb917bedae8935a63cb89206c0e5db94b739f836d72cb6d05fc6d7c46a307935c0cbd913cfe76736
steps 801 0839c69cefb62a64162e6d53cc1e81782ee3945e841a41b5110c3989bcb85833ed9871a9ebea018cec427f6eb028f7bb23e79260ac2b343ffb53feab249bfce72f9ee174563df860760cb2653e98bbc62726915b4c58a198db734d3f331c7cf2c394c95a
steps 851 795d5f0d9c2b0080c38247073fd3d96285939dee4f9ec4f922216a9d200ef28ac9b166bc53bad1ca4b83cd723a8de95e8941c9c39fd6e2a144b4ce41c381768a2f9fa27f542c9946f55bce50430c38fdcaf8443e1eb39a4a212758ce823741a997f2ea84
steps 901 52387ae7f26fc59179f45c1b7c2e31a963b2d792cf112eec0e6a4210a62c8943b839b626d3eed62fede1f938c8dbdbf4449dc593d82290f63a7d2d0440ccc21528cc138ff388b275a4ac9b91241558ea54bdec1e32274c45a6ec09279d4def58efe93ad7
steps 951 7eabfe94696d33e2307087e4bccfae9e5c7dcb9ade43588463e7141c23ba21d84e0cbe706c496b7985243229c91220c757383eb2cb0bb8fb95435a5065c376cbf65e861ae225de0f0c6aee69b9337d5da3553c1e8a55b08b2b47cc7872b6197694ab1932
steps 1001 324384fc8fd4149d9bcd8ac975aea014855db1c3ff1ecc735fec2b4158875a5a4786d39ade879f8126136e6ac4d0b18248c02d6b4fdbb414051272baa44d246f2c8d58a6c057fb6d69785af0a4fcfbbe940924c382974ecb0918aa8c3d931dbd2ad21f6f
steps 1051 3d9a33021b4aff58fb3375b26e90672f94d096ae85ff123f9c1d60bc2ca0f3432859c8ea6a5bff405a588909a4c55297ab51c8db713eee01e3e3fe6b8074c4f7eb5e3514ec1f532f6cd505074b832c83203bb6991461309f38d2aed320bd606b13bc70ed
steps 1101 ffb3f200b484f56c222c45e70d1ed5a9ca4198f246e780039625af7032732596fc24d9a2e12347031e9bfb90689ac5df1671ad63099f29ff4644f24f5e47050e244ac15dbf2c2c210faa388d9cad5f9e002f9b123da4c423439f2430a129bd4f4ed63e66
steps 1151 c5cb188952d99230dda47c2cff9de1e4da708f524e5e14fbba30827f2100bd98e06ba0db9bb72b2bd743e225398fc370ba6d8589d6eaed88d141819d54d96dc82c40959a7deef3fe9bdaba91b64b70a3a93d3e31f9fc12ef662a0d93b6cb02346ef0b97d
steps 1201 25b86b3ce941f3ca33e0c033943e0e90bc966d5ddb4b425d96c1c96c2fe542f31627a12037ca5cf4ad126de3fdf38b3446765a003d692216d34df14d0b5e0bb79c94dc879189bfdc292d6707ccaa081271f2ecfeab373c23a87fb31e0527c8ba5333e92d
steps 1251 0707c7a9e2bfaa0aec21e09427d49d6ca0b15b5bfc95e3fc7e3b06b8048b1a47fe51077c748831955fb937d6641b394fdf3b368b6527af4a8fed763a3332991ee9ee481f8338b2a456d3f7d09bd5d5dd9670ec2b80d1ef042bdeb98db8f1a2b93b294b82
steps 1301 a972139de5bad74486588d59515c22c025082603d27c9876435f68542bf3e2fc02122fa01e6fb2d75095656454f16bbbae98661eedabbed5a3622d001e991ed1ed2b1df685af6c6c3a85108f824067fe3110e50922d4060cbddca17e19eee1df0e27b377
steps 1351 9603c4a6adf34300a1570f7273b47a6c6567cfb34022d3c2396d80e13bca05b3284e087c83ec8ce4e8f37bca8c5a2cfff82c15164ecbf56c679357045be97070c40a51baf6b2278789c222962cd858648ec717051efb86f1
check 61 50 b7484b1caa7eb1a4
set L1.bush(3,3) exploded 0
set L1.bush(4,2) exploded 0
set L1.bush(5,1) exploded 0
set L1.bush(6,2) exploded 0
set L1.bush(7,4) exploded 0
set L1.bush(8,3) exploded 0
set L1.bush(8,4) exploded 0
set L1.dog1 dead 0
set L1.dog1 moving 1
set L1.dog1 on 1
set L1.dog1 smells 0
set L1.dog1 speed 1.98000002
set L1.dog1 tx 6
set L1.dog1 ty 0
set L1.dog1 x 6.72752666
set L1.dog1 y 0.606742144
set L1.dog2 dead 0
set L1.dog2 moving 1
set L1.dog2 on 1
set L1.dog2 smells 0
set L1.dog2 speed 2.07999992
set L1.dog2 tx 8
set L1.dog2 ty 0
set L1.dog2 x 8.31560326
set L1.dog2 y 0.399999976
set L2.bush(0,6) exploded 0
set L2.bush(1,6) exploded 0
set L2.bush(3,5) exploded 0
set L2.bush(4,4) exploded 0
set L2.bush(5,3) exploded 0
set L2.bush(6,4) exploded 0
set L2.bush(7,5) exploded 0
set L2.bush(8,6) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 0
set L2.dog1 on 0
set L2.dog1 smells 0
set L2.dog1 speed 2.03999996
set L2.dog1 tx 6
set L2.dog1 ty 5
set L2.dog1 x 18.1499996
set L2.dog1 y 4.4000001
set L2.dog2 dead 0
set L2.dog2 moving 0
set L2.dog2 on 0
set L2.dog2 smells 0
set L2.dog2 speed 2.1400001
set L2.dog2 tx 4
set L2.dog2 ty 3
set L2.dog2 x 15.5500002
set L2.dog2 y 2.79999995
set flow expired 0
set flow level 1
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
set pig x 1.58707809
set pig y 2.89887619
set timer left 42.6399918
set timer running 1
check 121 100 fc409b984418d3a5
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 5
set L1.dog1 x 5.66822243
set L1.dog1 y 0.400386333
set L1.dog2 ty 2
set L1.dog2 x 9.23407269
set L1.dog2 y 1.95752776
set pig tx 2
set pig ty 4
set pig x 4.18780041
set pig y 3.49997258
set timer left 41.6399689
check 181 150 c34f33770dae8aac
set L1.bomb1 exploded 0
set L1.bomb1 x 6.8499999
set L1.bomb1 y 3.60000014
set L1.dog1 moving 1
set L1.dog1 speed 1.98000002
set L1.dog1 tx 7
set L1.dog1 x 7.29181814
set L1.dog1 y 0.400004148
set L1.dog2 ty 0
set L1.dog2 x 8.20714378
set L1.dog2 y 0.4211061
set pig cooldown 1
set pig tx 4
set pig x 5.94566298
set pig y 3.38780165
set timer left 40.639946
check 241 200 973470763f4abf5e
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 8
set L1.dog1 x 8.63822269
set L1.dog1 y 0.399999857
set L1.dog2 tx 5
set L1.dog2 x 6.12752533
set L1.dog2 y 0.400005341
set pig cooldown 0
set pig ty 3
set pig x 5.77712202
set pig y 2.93836355
set timer left 39.6399231
check 301 250 6a236f8a0ff322e9
drop L1.bomb1
set L1.bush(7,4) exploded 1
set L1.dog1 moving 1
set L1.dog1 speed 1.98000002
set L1.dog1 tx 7
set L1.dog1 x 7.4898181
set L1.dog2 x 5.29552078
set L1.dog2 y 0.399999738
set timer left 38.6399002
check 361 300 a1eab185fdbb4f40
drop L1.bush(7,4)
set L1.dog1 tx 6
set L1.dog1 x 6.97501945
set L1.dog2 tx 7
set L1.dog2 x 7.37553215
set pig tx 6
set pig ty 4
set pig x 7.42779684
set pig y 3.50016117
set timer left 37.6398773
check 421 350 f1915716db31b5ef
set L1.bomb2 exploded 0
set L1.bomb2 x 8.85000038
set L1.bomb2 y 3.60000014
set L1.dog1 tx 8
set L1.dog1 x 8.75325871
set L1.dog1 y 0.695175886
set L1.dog2 smells 1
set L1.dog2 speed 2.42943907
set L1.dog2 tx 8
set L1.dog2 ty 1
set L1.dog2 x 8.94727993
set L1.dog2 y 1.19333506
set pig cooldown 1
set pig ty 3
set pig x 7.75712061
set pig y 2.93836355
set timer left 36.6398544
check 481 400 2b5e7be53fe4cf13
set L1.dog1 moving 0
set L1.dog1 smells 1
set L1.dog1 speed 0
set L1.dog1 ty 2
set L1.dog1 x 9.23627281
set L1.dog1 y 1.96345985
set L1.dog2 smells 0
set L1.dog2 speed 2.58474803
set L1.dog2 tx 7
set L1.dog2 ty 0
set L1.dog2 x 8.14803314
set L1.dog2 y 0.402791142
set pig cooldown 0
set timer left 35.6398315
check 541 450 bbff25eefd1b8827
drop L1.bomb2
drop L1.bush(8,4)
set L1.dog1 smells 0
set L1.dog1 ty 0
set L1.dog1 x 8.6595726
set L1.dog1 y 0.425528049
set L1.dog2 speed 2.07999992
set L1.dog2 tx 5
set L1.dog2 x 6.01134396
set L1.dog2 y 0.400001645
set L1.key1 on 1
set L1.key1 x 9.85000038
set L1.key1 y 3.60000014
set pig tx 7
set pig ty 4
set pig x 9.16780472
set pig y 3.50016117
set timer left 34.6398087
check 601 500 77cfa4c86585f33f
set L1.dog1 moving 1
set L1.dog1 speed 2.27699995
set L1.dog1 tx 6
set L1.dog1 x 7.06599236
set L1.dog1 y 0.400083542
set L1.dog2 speed 2.39199996
set L1.dog2 tx 7
set L1.dog2 x 7.746068
set L1.dog2 y 0.399999142
set L1.key1 on 0
set pig key 1
set pig tx 5
set pig x 6.40779829
set timer left 33.6397858
check 661 550 4da91ec1dc7eaa82
set L1.dog1 tx 4
set L1.dog1 x 4.78899956
set L1.dog1 y 0.399999738
set L1.dog2 tx 8
set L1.dog2 ty 2
set L1.dog2 x 9.1818409
set L1.dog2 y 1.81851053
set pig tx 2
set pig ty 3
set pig x 3.75819421
set pig y 2.99454331
set timer left 32.6397629
check 721 600 fb0ad4c0a9710d2d
set L1.bomb3 exploded 0
set L1.bomb3 x 2.6500001
set L1.bomb3 y 0.399999976
set L1.dog1 speed 3.25459242
set L1.dog1 tx 5
set L1.dog1 x 5.69846487
set L1.dog1 y 0.400000095
set L1.dog2 tx 7
set L1.dog2 ty 0
set L1.dog2 x 8.1351881
set L1.dog2 y 0.414328337
set pig cooldown 1
set pig ty 0
set pig x 2.47122979
set pig y 0.522633791
set timer left 31.63974
check 781 650 2173f6094f2e8a07
set L1.dog1 speed 2.27699995
set L1.dog1 tx 8
set L1.dog1 x 8.16587925
set L1.dog2 x 7.56131649
set L1.dog2 y 0.399999976
set pig cooldown 0
set pig tx 0
set pig ty 2
set pig x 1.34033859
set pig y 1.79238439
set timer left 30.6397171
check 841 700 a67aa5ec9984683e
drop L1.bomb3
set L1.dog1 ty 1
set L1.dog1 x 8.93282604
set L1.dog1 y 1.1582067
set L1.dog2 tx 8
set L1.dog2 ty 2
set L1.dog2 x 9.11553478
set L1.dog2 y 1.64175415
set pig tx 1
set pig ty 4
set pig x 3.16803169
set pig y 3.49957967
set timer left 29.6396942
check 901 750 2b1eb05bf8408a9a
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 ty 2
set L1.dog1 x 9.2379055
set L1.dog1 y 1.96790004
set L1.dog2 ty 0
set L1.dog2 x 8.23176479
set L1.dog2 y 0.418551087
set pig tx 2
set pig ty 1
set pig x 2.76320124
set pig y 1.14002967
set timer left 28.6396713
check 961 800 6cc11ff2dca16736
set L1.bomb4 exploded 0
set L1.bomb4 x 4.6500001
set L1.bomb4 y 0.399999976
set L1.dog1 ty 0
set L1.dog1 x 8.66230965
set L1.dog1 y 0.4328264
set L1.dog2 tx 7
set L1.dog2 x 7.49340582
set L1.dog2 y 0.400000095
set pig cooldown 1
set pig tx 3
set pig ty 0
set pig x 3.7870779
set pig y 0.500111997
set timer left 27.6396484
check 1021 850 25bc8f84f931c95a
set L1.dog1 moving 1
set L1.dog1 speed 2.27699995
set L1.dog1 tx 7
set L1.dog1 x 7.70647335
set L1.dog1 y 0.401831269
set L1.dog2 tx 8
set L1.dog2 ty 1
set L1.dog2 x 9.08549118
set L1.dog2 y 1.56191146
set pig cooldown 0
set pig tx 0
set pig x 0.86814791
set pig y 0.556291759
set timer left 26.6396255
check 1081 900 f040ffe47f0cea84
drop L1.bomb4
drop L1.dog1
set L1.bush(4,2) exploded 1
set L1.dog2 ty 0
set L1.dog2 x 8.33115101
set L1.dog2 y 0.428155422
set pig ty 3
set pig x 1.66870844
set pig y 2.69112253
set timer left 25.6396027
check 1141 950 f4fa61d48a553ad7
drop L1.bush(4,2)
set L1.dog2 tx 7
set L1.dog2 x 7.37492275
set L1.dog2 y 0.400001049
set pig tx 1
set pig ty 0
set pig x 1.50708008
set pig y 0.500111818
set timer left 24.6395798
check 1201 1000 6bbeb9d7c7801932
set L1.dog2 tx 8
set L1.dog2 ty 1
set L1.dog2 x 9.04901981
set L1.dog2 y 1.46436357
set pig tx 4
set pig x 4.50707722
set timer left 23.6395569
check 1261 1050 b68eac87e09c1f6f
set L1.bomb5 exploded 0
set L1.bomb5 x 6.6500001
set L1.bomb5 y 0.399999976
set L1.dog2 smells 1
set L1.dog2 speed 3.46361327
set L1.dog2 ty 0
set L1.dog2 x 8.20847321
set L1.dog2 y 0.422481298
set pig cooldown 1
set pig tx 5
set pig x 6.18707466
set pig y 0.499861151
set timer left 22.639534
check 1321 1100 e51b6f6d830670ed
set L1.dog2 smells 0
set L1.dog2 speed 2.61525559
set L1.dog2 x 8.61034489
set L1.dog2 y 0.400000095
set pig cooldown 0
set pig tx 3
set pig x 3.84707689
set timer left 21.6395111
check 1381 1150 b27f7f130f443e66
drop L1.bomb5
set L1.bush(6,2) exploded 1
set L1.dog2 speed 2.39199996
set L1.dog2 ty 1
set L1.dog2 x 8.98423958
set L1.dog2 y 1.29133701
set pig tx 4
set pig x 4.32707644
set timer left 20.6394882
check 1441 1200 d9c9e23b5135b97d
drop L1.bush(6,2)
set L1.dog2 smells 1
set L1.dog2 speed 2.88315606
set L1.dog2 tx 6
set L1.dog2 ty 0
set L1.dog2 x 7.13908911
set L1.dog2 y 0.400215626
set pig tx 5
set pig ty 2
set pig x 6.35376549
set pig y 1.90435517
set timer left 19.6394653
check 1501 1250 c0404fb42ae0e92d
set L1.bomb6 exploded 0
set L1.bomb6 x 7.25
set L1.bomb6 y 2
set L1.dog2 speed 3.7315197
set L1.dog2 tx 7
set L1.dog2 ty 2
set L1.dog2 x 8.73672676
set L1.dog2 y 1.99972558
set pig cooldown 1
set pig tx 6
set pig ty 4
set pig x 7.48365831
set pig y 3.47738838
set timer left 18.6394424
check 1561 1300 472c8feca5744b82
set L1.dog2 smells 0
set L1.dog2 speed 2.39199996
set L1.dog2 ty 0
set L1.dog2 x 7.93562984
set L1.dog2 y 0.402454972
set pig cooldown 0
set pig tx 5
set pig x 6.94365883
set timer left 17.6394196
check 1621 1350 90ef01760305b377
drop L1.bomb6
drop L1.dog2
set pig tx 6
set pig ty 3
set pig x 7.26337337
set pig y 2.40997291
set timer left 16.6393967
check 1674 1394 8c876b201040d5d6
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 9.55231953
set pig y 2.09992552
set timer left 15.7593765
set timer running 0
end 1674

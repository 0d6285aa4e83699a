bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-8
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 121 kd 41
input 122 ku 41
input 123 ax 1 -1 -1
input 132 ax 0 1 -1
input 132 ax 1 0 -1
input 169 ax 0 0 -1
input 169 ax 1 1 -1
input 194 kd 41
input 195 ku 41
input 196 ax 1 -1 -1
input 222 ax 0 -1 -1
input 222 ax 1 0 -1
input 236 ax 0 0 -1
input 246 ax 0 -1 -1
input 266 ax 0 0 -1
input 266 ax 1 1 -1
input 287 ax 1 -1 -1
input 319 ax 1 1 -1
input 361 ax 0 1 -1
input 361 ax 1 0 -1
input 499 kd 41
input 499 ax 0 0 -1
input 500 ku 41
input 501 ax 0 -1 -1
input 518 ax 0 0 -1
input 518 ax 1 -1 -1
input 530 ax 1 0 -1
input 624 ax 1 1 -1
input 636 ax 0 1 -1
input 636 ax 1 0 -1
input 750 ax 0 0 -1
input 750 ax 1 -1 -1
input 766 kd 41
input 766 ax 1 0 -1
input 767 ku 41
input 768 ax 1 1 -1
input 784 ax 0 -1 -1
input 784 ax 1 0 -1
input 817 ax 0 0 -1
input 828 kd 41
input 829 ku 41
input 830 ax 0 -1 -1
input 950 ax 0 0 -1
input 950 ax 1 -1 -1
input 953 ax 1 1 -1
input 955 ax 0 1 -1
input 955 ax 1 0 -1
input 1069 ax 0 0 -1
input 1069 ax 1 -1 -1
input 1099 ax 0 1 -1
input 1099 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523256fa148bc3d4bc6dbaab214a63d883908b5253253e7d0ca69c824a38cfeddf5aedac93203
steps 51 eb3888436b137cfe1b8a6bc687e8879ccbb587f7187cb05ddd98da70d93f07a35909bbcb66480125d678a33d103050c33b8ef6064d055179f730c66fa3dbbfccc0dcfacce1044f7f8e2f8c78665c8614ca281e09c9bf8159b38141687242cb90f6c2aa8b
steps 101 a8e7b704b2c2db480d633e17da4f1d80308866384372cfba05afc6ed22f57dfc40203801985e1161f2e86ff83c0d2bf417ccd11fbc5d34bf6e0377e566acb6881a9847dab9f1b6d0754fcf6328ec5d8205638624ed78d9f48340583a19fd1c66f57b8099
steps 151 016566d0c526e518b55214a9a5ab002f9ec7d819cd3d2040a8bdc72792cb131c852ca0ae7a5fe796d9a69b76bc76f0d17b4a0e039714891a4f83fd603c9c256c5ad330722151a935bf9438cf50eb140b4cf347c2c605b2419db9d609f411b6303feae43d
steps 201 4efd72b54b20013b462b5926af18fd1d29015be19ca07d4fa8331f424c6dbea35c4d201d64971b62fe0b7484be23c42bdeed224782f3c19e62a787885d1cabcaa7ad7d769e2289f874562847e981fffcd38e6c8a9ce3918bab3e31e49ea5d2bd2f224573
steps 251 2b0fef6485f339e660bf97240f8cc998f13269a0ecd51af1ff7daa6c6383b77779a2470b7c9fe354c6ea86cd98c02c9340f8b736b31ddeb4d2d1fd66001843c1ddea13f9daafbe9740eb237719e9b6f07c0432958a0984d408b15d2244b67cd5282fe69a
steps 301 126d2661841a0623a38250d3718910e931de361a62bdfc7ecb56e2b34767ff67893ea4051abf0428289b6faef40c4fefb65064892cfef7df02bf2603a52d10cc3267d8836a772e3ebd695fce59660c4862885b898da0a76769a99f601a42ee225950508e
steps 351 6d92257803ffdf1f6c0cbebe88bc3e09e46f0d62ffceba95a259981cfdaea627b1a30d37946966072cf4f03e9c376b63332f204ea5c857ed5c2d26880a35fc7807bd6dc5413a92e585807098de9dff4f61bc3cc68b74d67243df378463c7bf9943e56b93
steps 401 b5c9e8675b9e07073d8781ab7e899c4528b4b23cccb0ccd764d1882bbb7b174e59f76b6bc3ff9e550b20e376751f49543cb5e48b31084f92c6823fd89567c2836c2c4d12688bc251b8da57bce43ec422c6b063bb417f21c47e46329587a3f802de2c7b68
steps 451 69d451891d251e467fb21d47be061f01e4631cc7e83fd27ab46ec554d941c7f764298a635322dad9e8b0451cdf8c86425fdb4ae8a58537690bab1845b85aa59cc6826089c05e82188e3fe4ac4ba9f1bdcfe62c84b25ed04ec257ea65a1cc07bf5b33a75e
steps 501 caa9276a57d30ca5fd4af111b1d1dc9eb887ff734be34ad2e3c2cc86050470c845ad6d47eebe9b3780cc1db134403b80b263551f0e5f81f4dd328b461b21f5f2d59502fd42cbdf799e2812ae13ee845f092a88357a70e956a4d9742de628eb7ec46bf208
steps 551 82f0e96d6164604811d67717ae4c98e1f9163ae8fdefedcbbb46d0a4a1a396dd32c1a961ade27cb6590924f63528ea120dcaac51b633654d928c17541546b143461b5e6c066e3a4effe18d1dec0179d2ebec0e32e961b0e5bce0820605e6e6bb02ead103
steps 601 b953f56b2c53d8ec179d27720feabdcdcd8e2517d010cb8b153225bb2468f5a04acd0c81504a38c1690a7935460e8f176ecbfba291fcae023988506e406d6960b7e13a9a3915b894566460d9fdc5abd1a33c30031600a567b1b81ada4909de6c642c249d
steps 651 af6ddc2fbd6fd1e7ad17e7c431b83b5d4d0dd39bf0e60e9c43ef2e30a22e75b19ad8c42ddba2cbbaec2f149c96a82adcaca4308b514f8bad7ccdaf517eea116112b026eb507b06124f89cb206f1de58ec087e4636c7231aa3cea06d1797a205b67ba0e12
steps 701 945742f01c5ea45a0c57892cd6dbfe02470fe8da11ba242c4dc883875235965a458899a76396c703fa88ed91002c2029ae4b9852ff186f9c3b510f305c3f49a7bb555c5674d8950613f63c7f62d709b25f2d967c892e754c64587c2efde0da5c11d69d35
steps 751 3c9927f6b8c22a6b7498fcc204a4983c2c741b390d1700dfc058caec5461a656fb6e897a7c1e6b8a2344b0d6db38da8198979abc226a066177918cc5ba166ec74be19a821f39950939a16994df617f872595861f7f2062add63440db9beee687ef62e46b
steps 801 0158042303450011e83bbec224694c254f6353615b74805a3367fa1161f239dafc7c841031213dd31faf550bb110457f3a826c9bac00fa8c1c295ed7d8e096fa811a5e4fd20d54f1664e1c2f28a942ce86a8e85c9e465dae37525fcce882bb12ae70e797
steps 851 8d0e8bb44db340dfde6b7562b764c65bee99071f07705c8adfac4584323496c43802a15e51d9d2596f624bdc178022a5a64905fdaca0d682d85248fa88df9544ec2d18b303750bb6dc472a9420f4fce5d71c2cc60e91f5f69a66c274f04da42a990ad7db
steps 901 2832bd1df43eafb0e533c65c696431619f3f11cdd70c415fe8e5e1425fe0972654f32e190cb1e52c044559d87f58c360ad0722d840af8664703ea665b0cd1b1f397e8af9a7c9a22e836dbec9d83ca72814c1bbe72b56499a7e402ff5b10aee718feb37e3
steps 951 5cfb7d6abb993846
check 61 50 cbc1c4cc91b63203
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
set flow expired 0
set flow level 8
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
set pig x 75.5870361
set pig y 2.89887595
set timer left 70.6400604
set timer running 1
check 121 100 7243db80bbc3aa8b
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
set pig ty 7
set pig x 76.640274
set pig y 5.70785666
set timer left 69.6402283
check 181 150 07a422f535698099
set L7.dog1 tx 7
set L7.dog1 x 67.3346939
set L7.dog2 ty 0
set L7.dog2 x 68.8461075
set L7.dog2 y 0.40022707
set L7.dog3 tx 11
set L7.dog3 x 72.5028915
set L7.dog3 y 3.60000253
set L8.bomb1 exploded 0
set L8.bomb1 x 76.75
set L8.bomb1 y 5.99999952
set L8.dog1 ty 2
set L8.dog1 x 81.2247314
set L8.dog1 y 1.93283534
set L8.dog2 tx 9
set L8.dog2 x 85.9366302
set L8.dog2 y 6.79999971
set L8.dog3 moving 1
set L8.dog3 smells 1
set L8.dog3 speed 2.54208016
set L8.dog3 ty 6
set L8.dog3 x 80.475296
set L8.dog3 y 5.26747894
set L8.dog4 tx 9
set L8.dog4 x 84.2352066
set L8.dog4 y 1.99999952
set pig cooldown 1
set pig tx 2
set pig x 78.561264
set pig y 5.86137676
set timer left 68.6403961
check 241 200 3ebb8eda0c68e43d
set L7.dog1 x 67.8555069
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 9
set L7.dog2 x 69.6301041
set L7.dog2 y 0.400005817
set L7.dog3 tx 9
set L7.dog3 x 71.3124619
set L7.dog3 y 3.60000014
set L8.bomb2 exploded 0
set L8.bomb2 x 79.0499954
set L8.bomb2 y 6.79999971
set L8.dog1 tx 8
set L8.dog1 x 83.1193924
set L8.dog1 y 1.99994457
set L8.dog2 tx 7
set L8.dog2 x 83.916748
set L8.dog3 smells 0
set L8.dog3 speed 2.64575982
set L8.dog3 ty 7
set L8.dog3 x 80.8625336
set L8.dog3 y 6.300107
set L8.dog4 tx 8
set L8.dog4 ty 3
set L8.dog4 x 83.620697
set L8.dog4 y 2.98854256
set pig tx 1
set pig ty 6
set pig x 77.6306458
set pig y 5.29958153
set timer left 67.640564
check 301 250 057adb7989a34573
drop L8.bomb1
drop L8.bush(0,8)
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
set L8.dog1 speed 2.20799994
set L8.dog1 ty 0
set L8.dog1 x 82.7141953
set L8.dog1 y 0.571207523
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 6
set L8.dog2 ty 7
set L8.dog2 x 82.7628937
set L8.dog2 y 6.03239202
set L8.dog3 speed 2.20799994
set L8.dog3 ty 5
set L8.dog3 x 80.1187439
set L8.dog3 y 4.31661701
set L8.dog4 speed 2.32299995
set L8.dog4 tx 7
set L8.dog4 ty 4
set L8.dog4 x 83.3306351
set L8.dog4 y 3.59994769
set L8.key1 on 0
set L8.key1 x 77.0499954
set L8.key1 y 6.79999971
set pig cooldown 0
set pig key 1
set pig tx 0
set pig x 76.716011
set pig y 5.58047915
set timer left 66.6407318
check 361 300 f7253c4ec8d3e69a
drop L8.bomb2
drop L8.bush(1,8)
set L7.dog1 tx 11
set L7.dog1 x 71.5755997
set L7.dog2 tx 6
set L7.dog2 ty 1
set L7.dog2 x 66.9117203
set L7.dog2 y 1.09763432
set L7.dog3 ty 5
set L7.dog3 x 70.0473785
set L7.dog3 y 4.12635565
set L8.dog1 tx 9
set L8.dog1 ty 2
set L8.dog1 x 83.9478073
set L8.dog1 y 1.99311924
set L8.dog2 moving 1
set L8.dog2 speed 2.32299995
set L8.dog2 tx 7
set L8.dog2 ty 8
set L8.dog2 x 84.247139
set L8.dog2 y 6.79924822
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 3
set L8.dog3 ty 4
set L8.dog3 x 78.8836441
set L8.dog3 y 3.60045886
set L8.dog4 tx 8
set L8.dog4 ty 2
set L8.dog4 x 83.4010391
set L8.dog4 y 2.02685332
set pig ty 8
set pig x 77.1373062
set pig y 6.70406961
set timer left 65.6408997
check 421 350 573ba893ed6b508e
set L7.dog1 tx 12
set L7.dog1 ty 1
set L7.dog1 x 72.9315491
set L7.dog1 y 1.15564203
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 ty 2
set L7.dog2 x 67.2419662
set L7.dog2 y 1.97857404
set L7.dog3 x 70.1779938
set L7.dog3 y 4.47465897
set L8.dog1 tx 10
set L8.dog1 ty 3
set L8.dog1 x 85.572403
set L8.dog1 y 2.86114359
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 9
set L8.dog2 x 86.0127335
set L8.dog2 y 6.79999876
set L8.dog3 moving 1
set L8.dog3 speed 2.20799994
set L8.dog3 tx 4
set L8.dog3 ty 5
set L8.dog3 x 80.0005188
set L8.dog3 y 4.04727316
set L8.dog4 tx 10
set L8.dog4 ty 3
set L8.dog4 x 85.4112473
set L8.dog4 y 2.47092557
set pig tx 3
set pig x 80.1371841
set timer left 64.6410675
check 481 400 c468c185c6316b93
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
set L7.dog3 x 70.7814713
set L7.dog3 y 3.60026693
set L8.dog1 tx 11
set L8.dog1 ty 4
set L8.dog1 x 87.2930145
set L8.dog1 y 3.59918714
set L8.dog2 smells 1
set L8.dog2 tx 8
set L8.dog2 ty 7
set L8.dog2 x 84.7617111
set L8.dog2 y 6.02809715
set L8.dog3 smells 1
set L8.dog3 speed 2.76441598
set L8.dog3 ty 6
set L8.dog3 x 80.5336914
set L8.dog3 y 5.42327595
set L8.dog4 tx 11
set L8.dog4 ty 4
set L8.dog4 x 86.9638596
set L8.dog4 y 3.59992623
set pig tx 6
set pig x 83.1370621
set timer left 63.6411667
check 541 450 5978681e620d7b68
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 7
set L7.dog2 x 67.2381134
set L7.dog2 y 0.400127411
set L7.dog3 tx 11
set L7.dog3 x 72.6415176
set L7.dog3 y 3.59999871
set L8.bomb3 exploded 0
set L8.bomb3 x 84.0499954
set L8.bomb3 y 6.79999971
set L8.dog1 tx 12
set L8.dog1 ty 6
set L8.dog1 x 88.4357071
set L8.dog1 y 5.16197348
set L8.dog2 smells 0
set L8.dog2 tx 9
set L8.dog2 ty 8
set L8.dog2 x 86.0152969
set L8.dog2 y 6.79779148
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 5
set L8.dog3 ty 8
set L8.dog3 x 82.0407333
set L8.dog3 y 6.79994917
set L8.dog4 tx 12
set L8.dog4 ty 6
set L8.dog4 x 88.355278
set L8.dog4 y 4.94745827
set pig cooldown 1
set pig ty 7
set pig x 82.9264145
set pig y 6.14227438
set timer left 62.6411438
check 601 500 2dec818f1e16a75e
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
set L7.dog3 x 71.1534805
set L7.dog3 y 3.5999999
set L8.dog1 ty 7
set L8.dog1 x 88.8699036
set L8.dog1 y 6.31971455
set L8.dog2 moving 1
set L8.dog2 speed 2.32299995
set L8.dog2 tx 11
set L8.dog2 x 88.0596695
set L8.dog2 y 6.79999876
set L8.dog3 moving 1
set L8.dog3 speed 3.40031958
set L8.dog3 tx 8
set L8.dog3 x 84.6250534
set L8.dog3 y 6.79999781
set L8.dog4 ty 8
set L8.dog4 x 88.9099426
set L8.dog4 y 6.42650318
set pig cooldown 0
set timer left 61.6411209
check 661 550 6c8e5fc73911f208
drop L8.bomb3
drop L8.dog3
set L7.dog1 tx 11
set L7.dog1 ty 4
set L7.dog1 x 72.433815
set L7.dog1 y 3.59988356
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 9
set L7.dog2 x 69.7861023
set L7.dog3 tx 8
set L7.dog3 ty 3
set L7.dog3 x 69.6547165
set L7.dog3 y 3.07784295
set L8.dog1 ty 5
set L8.dog1 x 88.094635
set L8.dog1 y 4.25231743
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 12
set L8.dog2 ty 7
set L8.dog2 x 88.7544022
set L8.dog2 y 6.01234531
set L8.dog4 ty 5
set L8.dog4 x 88.0942993
set L8.dog4 y 4.25143194
set pig tx 7
set pig ty 8
set pig x 84.3970108
set pig y 6.70406961
set timer left 60.641098
check 721 600 96185653f31ed103
set L7.dog1 x 73.1778336
set L7.dog1 y 3.599998
set L7.dog2 tx 11
set L7.dog2 x 71.7460938
set L7.dog3 ty 5
set L7.dog3 x 70.1244812
set L7.dog3 y 4.33195448
set L8.dog1 tx 10
set L8.dog1 ty 4
set L8.dog1 x 86.3169785
set L8.dog1 y 3.60058475
set L8.dog2 moving 1
set L8.dog2 speed 2.32299995
set L8.dog2 ty 5
set L8.dog2 x 88.0368347
set L8.dog2 y 4.09818983
set L8.dog4 tx 10
set L8.dog4 ty 4
set L8.dog4 x 86.1941986
set L8.dog4 y 3.60056925
set pig tx 10
set pig x 87.3968887
set timer left 59.6410751
check 781 650 0f46105cb33c249d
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
set L7.dog3 x 70.0983582
set L7.dog3 y 4.26228714
set L8.bomb4 exploded 0
set L8.bomb4 x 88.75
set L8.bomb4 y 5.99999952
set L8.dog1 tx 12
set L8.dog1 x 87.6417465
set L8.dog1 y 3.60000038
set L8.dog2 speed 2.78295398
set L8.dog2 x 88.2587204
set L8.dog2 y 4.68990231
set L8.dog4 tx 12
set L8.dog4 x 87.8381042
set L8.dog4 y 3.64295697
set pig cooldown 1
set pig tx 12
set pig x 88.7947006
set pig y 6.59171057
set timer left 58.6410522
check 841 700 a2654fe3a04a0e12
set L7.dog1 ty 0
set L7.dog1 x 72.7786255
set L7.dog1 y 0.742991686
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 ty 3
set L7.dog2 x 73.4480133
set L7.dog2 y 2.52806759
set L7.dog3 tx 9
set L7.dog3 ty 4
set L7.dog3 x 71.0034103
set L7.dog3 y 3.60001326
set L8.bomb5 exploded 0
set L8.bomb5 x 87.0499954
set L8.bomb5 y 6.79999971
set L8.dog1 smells 1
set L8.dog1 speed 2.92339206
set L8.dog1 ty 6
set L8.dog1 x 88.5960159
set L8.dog1 y 5.5894146
set L8.dog2 moving 0
set L8.dog2 smells 1
set L8.dog2 speed 0
set L8.dog2 ty 8
set L8.dog2 x 89.0402145
set L8.dog2 y 6.77390766
set L8.dog4 smells 1
set L8.dog4 speed 3.41016436
set L8.dog4 ty 7
set L8.dog4 x 88.7595062
set L8.dog4 y 6.02536297
set pig tx 10
set pig x 86.6169205
set pig y 6.70406961
set timer left 57.6410294
check 901 750 d13280df91f29d35
drop L8.bomb4
drop L8.dog1
drop L8.dog2
drop L8.dog4
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 11
set L7.dog1 x 71.6570587
set L7.dog1 y 0.400206089
set L7.dog2 tx 11
set L7.dog2 ty 4
set L7.dog2 x 73.0239792
set L7.dog2 y 3.59868526
set L7.dog3 tx 11
set L7.dog3 x 72.7890549
set L7.dog3 y 3.60000014
set pig cooldown 0
set pig tx 7
set pig x 83.6170425
set timer left 56.6410065
check 961 800 7fcab12ee390e46b
drop L8.bomb5
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 10
set L7.dog2 x 71.8871841
set L7.dog2 y 3.59999537
set L7.dog3 tx 9
set L7.dog3 x 70.9290085
set L8.bush(10,6) exploded 1
set pig tx 4
set pig x 81.4571304
set timer left 55.6409836
check 1021 850 19f9dab9a175e797
drop L8.bush(10,6)
set L7.dog1 moving 1
set L7.dog1 speed 1.86000001
set L7.dog1 tx 10
set L7.dog1 x 70.8386383
set L7.dog1 y 0.400038958
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 8
set L7.dog2 x 70.2799911
set L7.dog2 y 3.59999967
set L7.dog3 tx 8
set L7.dog3 ty 3
set L7.dog3 x 69.5757294
set L7.dog3 y 2.86858892
set pig tx 7
set pig x 84.4570084
set timer left 54.6409607
check 1081 900 ca139c526556d7db
set L7.dog1 tx 8
set L7.dog1 x 68.9785919
set L7.dog1 y 0.399999619
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 68.8687973
set L7.dog3 ty 5
set L7.dog3 x 70.2026825
set L7.dog3 y 4.54050159
set pig tx 10
set pig ty 7
set pig x 86.6462631
set pig y 6.14227438
set timer left 53.6409378
check 1141 950 e071310876c437e3
set L7.dog1 tx 6
set L7.dog1 x 67.1185455
set L7.dog1 y 0.399999857
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 9
set L7.dog2 x 70.6327896
set L7.dog2 y 3.60000014
set L7.dog3 x 70.0198212
set L7.dog3 y 4.05285358
set pig tx 12
set pig ty 6
set pig x 88.4302063
set pig y 5.29958153
set timer left 52.6409149
check 1146 954 4f52775bb5186b1d
drop L8.key1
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
set L7.dog1 x 66.9325409
set L7.dog1 y 0.399999619
set L7.dog2 x 70.8287888
set L7.dog3 ty 4
set L7.dog3 x 69.9545135
set L7.dog3 y 3.8786962
set flow level 9
set flow stars 3
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 88.4499969
set pig y 5.19999981
set timer left 52.5609131
set timer running 0
end 1146

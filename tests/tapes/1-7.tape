bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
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
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523250c5cde79f8352812eaa00f87d97a4ec9a38c19bd05c28acb14a4dae3f59c86afc291d7d6
steps 51 1758aaf4856cdc5a87cb0990094c4f75f0eb948096f71cb73b19b9187afd10f2062c10ab05f6423ff905471adf9ddd2582bfd00db5f48466e433e599058336df1dade5c31ba70a9255acf02a40553bdb1dbcb9e0ab26878c77d3d5240ea53dfa8c16e03d
steps 101 d8890499202c192fc0e5079e29420cd6a14a7dc7b9704a3914637f06d5a18c8219d51a44ff7a2b1f051643d75caf46333fc20afc984766bfebb1e6085f412631c123cf6a52d8c4cc62d04a7aeb659ce083017dd7ba0a5e34fdf00e32b497eb9c8974a1e6
steps 151 9e426e5c061c06e5484587ef53a37286bcc505b6af21179eb09a13cc88536b3f0c8f11d95bd01842225b61e65f34390a2edce549ab13ecd0cae612d1f4cc2ec1b0984557c89cd21b59efbaef09cc4277d4f6069f34436cd2e3da39389449648ef7db69b1
steps 201 1f87c8d948089a02db89e2b69a969176316a427cd2c70849804c0d6f5fe6fd6275ed24b00861c806e1ebe7a534b3778edf7cb175bad2d86c78c67da5e83f99848b2282f9de520d5d07c30dc1dfc1d54658dc1763a324378b80e130600dc8f3de0e88c0b1
steps 251 a5a1098922e1bcf5959a86c0a4c04c812b37cce8bd73995ee368fd35ad9782bfa536b996fb54fb962ea17bb9d0a7ea28bab84cedf2d3f79c6273300ca7789c5dde0f5b2994fb7211adb94d45bb1f1dde7bc2671c8ff9654b2aad896d4c3b45716ea6adf6
steps 301 483b62ed12f26d886bd529d21b23a4086860dc79a41a31c3c86555084e5ac320782776b8908552ede26313d0773fd54edd8c6c85d8928807dad06292d2380a87c4e899786c7ca5586d35c384214cc4dd223a57a5caa3564c6b9269639f151cad95d40bae
steps 351 e9cd4fba6deafbd1a303463843442f9d1fd528944dee23149f6979766d19b4f3efc0cdfa988ae51fce2b53683c77c47b0531f4b39c3636e2aba805b6a2591decf28c0dce6120c795630c4eb78abcb46e6ac2df51a71312de9c63fe57613b4e70d1494045
steps 401 580fac7a36bf94b84c4ab9eacfad2ed3b8d83dc6a2ee15847809a189f0612b3f2bfb7f12eef23190758222bb10d9402aa8c0fcdad8b7c9f8b799cb7cb020d698e1f5639f811f54a23b7d09eb60ff703ec7831b005ed70039f432da2ad12337a32541dc8f
steps 451 bae831f015a857982df26ab3d9987aa6602cbf6f79d12dcfdacba4c40d85dd5ff6c2a43f632f3d727a97bb87e909af9784380370c839410b9d4dbc11be45b99a0c4c1e455e266b734ea0fae1f6a60110c1de2243c5e03965d4e894197e35365df516d78b
steps 501 eef69c2d03c11fddc55e9c5033e013914b26a4e938f130783a9a4776a1797a6ea9b2d0bd53ab9d195558f3d5c78fbc262287889e08dcc2e73cba0160ceea6c2a28ca39d7af7f1026bd91f9ec18668e240b524e64170dc2c8c4fdc73e0cd462367392fd45
steps 551 5c0438f42d0dd75b81bc2abb58afc71ab969572f1306b01041b774016cfc58b8ed45e0612269a5066a24966041e0db166d40c189f547dd59b995bb028d41f90d5ac18761e0cde604b317e23b3c51241148f380583ad37cec88cbcbfb46dacf7f246a302a
steps 601 f737442ef307c93fc23dbc464b35ee8b36165cc69915150d27269c9759b782958510281417f7b8c0daaa6d9931b8e8cc8c071269b487e2c668368540bab4845e1dc770d2189a28f3aa6b7a7669170cb1716a889bfbd6d14be3e9f7b8385726289a3f9eb2
steps 651 21b62c98feb646c711ac500fb81249cf58a73c781d32aa453815236c8eb647508da9b9f061d804e210cd4c5b99b50b559299db186bc401ab43de9014ad49afb78ad61d4db58843092973e790727e213f40721099d6a8202b7d584310f58b0c08e5be9426
steps 701 2f60037e9bca5af2cef8259a4269ef9c0f6c5893762793c5fb3dac07188461b92d765d80690fe9794aa0a15723ad565f5f838e1117b2a8e9dca8198528680ddd5070df119e371143f9eaba6c5da256692267af2457c105628cb0df4cb21cd3feafaf9312
steps 751 a34b93cda158bf9a202ed6f2698c796515fd2e2078a44e326883e3dc31333b29c39dbaa2dcc5efbda5c12cd3c475f7463a3d0258ab91f2703a215d989016e06d7772675520af53a48f7e355f55bc61cf8956a460e45466414bb740c6524a938ef25017af
steps 801 434374b39b73dcfcee207cf579afd94bd20659a8b8dcce40dd2246738c8ee4f05ea23efdfc22b84941e022f551e06072b95f1ff86ba2302873d037426bbf81dbf8c6f3251859caafc8c6d0c0f478cdf5995a5622e6baf7e0082a0bbf37fe5d39b8da7981
steps 851 ad1c4d318fac8859a2bf27df489e6ff265986134299099c4c9c0171682f33cd73873dde13a5b2bdded22b7107f033fe6618cd3ec9f505b138871b83585e1d379333dda4134016464468da9b00a2bcbc234ad09fc8a709990bf09e5d8ef4e7b92b9143461
steps 901 30b685464e9daa87912b1c13fc63e3a69838a19d42427bd35ced73ae8df94da1e5cf00da51e391e1b5c3d1374f0b695b6b10300334fb4c020fd341c0d89d3d5fca864f7b8096e65dd44004f2908f9c3ec80289b705b74901251d95a48c1b7b81f2fc1956
steps 951 f4327f3d4edd1d1c78b225df10dd587c6db7b0075065fc65aa56a8b3539018cd67dc5b4dbe94d1056fb054d3270fbdfa36f410e9fb78d9aa77d4240d47e28dc37c1265d609bd0a6bf562d27d8cdeaf9c9ad98750c352ab0da3f661fa2357927adc2d2bc8
steps 1001 75f68d93b6227fb02903596bc34ccea6d3da5e2d9d35f2d3fb7e4cd1693ac024e1da167a3386b25fdab3c0f9d6eb2199065c79c12d04d0d35de36899eb4ab5a2f678445cbc5856b7178af0bade78e21841c9fa355f31a8611b19270770da48b9bb3357e4
steps 1051 833961267a12fa23d3ef60c6153bd0943048be50fefb6e704de692524e0b0543c7c5999e4b9f756f08cdf032f382e5898a21b3e2415524acc2e2fc1ee1cbb7c71e3dd1ac2f70fdc93df946ed99dba13e489ccb2790d80ad5de56037a58ea66988fbb19e0
steps 1101 1a939638b8df58031dc5a55f1a7a70697177da3b6396266dd080e8ed6bb4db1fe0cade1408ce25daddcf8fcbdd04240ecde7c56782cd2071659016cd54a2b4e529d134c20e83c306c86380184c49177a02038604d1a9a14a03838e89f3917b763b379df2
steps 1151 86877a3ccf377ad7d80ffae4ffc2bab06ecce2a482943367f2f1b206e248baaace79e48aeef4a0d6935ec5e924e9bbc70d00419a6d4c3aaa3d3029cfde70f9a6bdbdd684f5da6804ac42ac3bab7314e96648728afab7d7aeb9c4ea85f6e1c93ce961ab8f
steps 1201 59fa64263ebd89e3f7669496aa5ecb9ffbce873b7fe83d1330b9e0582b7f4d470e191dfcba319d0a696fddb3514070d18b439ef9ed474e3e38ae9e89baa6465489b80b91fa99c656083e618f0870c1aef02831920b8d543cc2be60c25020381c83ffceb3
steps 1251 a3ef1632d6180c208a6f5cb30c70191ea0d0919bddfa010df74563efacd4e2fca8afa6c8454f981b049a1217dc7ce78252037bdb940243165bba9b03f0653eece48fe2ac15f0350b1f72505f6707118b73fcb7c41ee2a34340871411ad6432f6cc46aa86
steps 1301 fd5b7b1ce576486bda37cec33f3c8511d9c8e5989df7993fd912a5afb77b1c434390f3298ec78f87dc90c88557aa42762f9b4d15136ab8c5badde77aa30376cfb658658a09b761ca2069ff76684fc7d5036119eef2edd687b0d1c741bae1baae185b4b45
steps 1351 b4d84325013d5752d23634409cb1120a7662dfc01a064b8dc324caeaaed5cf97e5dba98ea9fdeda1c541114ab622371c8809a0d02bf1cbdcb0154dce1093fef154e82d8c882c257d9245eb4205f11258108934f893874583c4f06de83bef16d056a75793
steps 1401 fc1e061f4e1328cc55f47057efe6450008ff96f8d22693a485c0f6a5ac6b7b2f32131c1012a681089913968072aeb5775648bd23d2200d2e093ad5fe00c44472143c750474c99e44ef6a50299491b257423bf6b404665d9973ea4766c178a0241174cb9d
steps 1451 1b2208ec435f20af70d226a6480350c056b5a3dfa6459f42be76be29106141d5f2b4d4dc7ba51ade49513caf2888cf5bc45103d281d069210b6297439141b9166ca03b1fd44a9c6ac778f32871fe8496f1c8ee7ac5079fdf61e09b224d105235648ef279
steps 1501 76e2d8b0878607ccfa09bde50008b97c97eebaff6be41b8d72c6a584010db6c96a7a657f3d50330458c0b93af021a25241596f2afa833c0391aa5c61b5994bb24c9c7e2f2641e265b81ae630443c4fce28dd54716d09352f8cf30b5691b838e54e388c72
steps 1551 dd1a6629d0b1ecb3b9f9d1fed8103124451e254841fa070c25caf71224a3401f9625981b440422a3a1395a0b1730f16b
check 61 50 9357d97e4855d7d6
set L6.bush(10,2) exploded 0
set L6.bush(2,2) exploded 0
set L6.bush(3,3) exploded 0
set L6.bush(3,6) exploded 0
set L6.bush(4,1) exploded 0
set L6.bush(4,5) exploded 0
set L6.bush(5,2) exploded 0
set L6.bush(5,5) exploded 0
set L6.bush(6,0) exploded 0
set L6.bush(6,4) exploded 0
set L6.bush(6,6) exploded 0
set L6.bush(7,1) exploded 0
set L6.bush(7,3) exploded 0
set L6.bush(8,3) exploded 0
set L6.bush(8,6) exploded 0
set L6.bush(9,0) exploded 0
set L6.dog1 dead 0
set L6.dog1 moving 1
set L6.dog1 on 1
set L6.dog1 smells 0
set L6.dog1 speed 2.06999993
set L6.dog1 tx 3
set L6.dog1 ty 0
set L6.dog1 x 51.987587
set L6.dog1 y 0.400000095
set L6.dog2 dead 0
set L6.dog2 moving 1
set L6.dog2 on 1
set L6.dog2 smells 0
set L6.dog2 speed 2.06999993
set L6.dog2 tx 9
set L6.dog2 ty 4
set L6.dog2 x 58.512413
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
set L6.farmer1 moving 1
set L6.farmer1 on 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 state 0
set L6.farmer1 tx 8
set L6.farmer1 ty 1
set L6.farmer1 x 57.0780907
set L6.farmer1 y 1.54157162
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
check 121 100 81e1bf4204b4e03d
set L6.dog1 tx 1
set L6.dog1 x 49.9175415
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 10
set L6.dog2 x 59.8372421
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 0
set L6.farmer1 x 56.6590576
set L6.farmer1 y 0.424152613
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
check 181 150 13f5f6b1fd03a1e6
set L6.dog1 x 49.9589424
set L6.dog2 moving 1
set L6.dog2 speed 2.06999993
set L6.dog2 tx 8
set L6.dog2 x 58.3054085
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
check 241 200 67db24c855e769b1
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 2
set L6.dog1 ty 1
set L6.dog1 x 50.9359932
set L6.dog1 y 1.16589403
set L6.dog2 x 58.0984039
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 ty 1
set L6.farmer1 x 57.0243721
set L6.farmer1 y 1.39831161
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
check 301 250 365544b01b36c0b1
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 ty 0
set L6.dog1 x 50.4539185
set L6.dog1 y 0.423058987
set L6.dog2 tx 10
set L6.dog2 x 59.7253189
set L6.dog2 y 3.28828502
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 2
set L6.farmer1 x 57.25
set L6.farmer1 y 1.99999809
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
check 361 300 5c0c92ca4a7aadf6
drop L7.bomb1
drop L7.bush(6,6)
set L6.dog1 tx 0
set L6.dog1 x 48.7685432
set L6.dog1 y 0.673970222
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 ty 3
set L6.dog2 x 59.5574341
set L6.dog2 y 2.82071185
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 x 57.228508
set L6.farmer1 y 1.94269466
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
check 421 350 a03226139db00bae
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 ty 2
set L6.dog1 x 49.2488632
set L6.dog1 y 1.99696231
set L6.dog2 ty 5
set L6.dog2 x 60.1391869
set L6.dog2 y 4.3711648
set L6.farmer1 ty 0
set L6.farmer1 x 56.6912918
set L6.farmer1 y 0.510106564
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
check 481 400 a0d46c4a33ac4045
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 ty 1
set L6.dog1 x 48.8272896
set L6.dog1 y 0.872802734
set L6.dog2 moving 1
set L6.dog2 speed 2.06999993
set L6.dog2 ty 6
set L6.dog2 x 60.4153786
set L6.dog2 y 5.10768414
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 x 56.6590576
set L6.farmer1 y 0.424151659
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
check 541 450 2b83aabe774cdc8f
drop L7.bomb2
drop L7.bush(6,4)
set L6.dog1 ty 0
set L6.dog1 x 48.6942596
set L6.dog1 y 0.407314777
set L6.dog2 tx 9
set L6.dog2 x 59.6165237
set L6.dog2 y 5.19998884
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 ty 1
set L6.farmer1 x 56.873951
set L6.farmer1 y 0.997185946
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
check 601 500 986070fe54fcd78b
set L6.dog1 tx 2
set L6.dog1 x 50.7642174
set L6.dog1 y 0.400000334
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 10
set L6.dog2 ty 5
set L6.dog2 x 60.1584625
set L6.dog2 y 4.42298794
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 2
set L6.farmer1 x 57.25
set L6.farmer1 y 1.99999762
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
check 661 550 ae39a6b0320ffd45
drop L7.bomb3
drop L7.dog3
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6336365
set L6.dog2 moving 1
set L6.dog2 speed 2.06999993
set L6.dog2 ty 4
set L6.dog2 x 59.8533325
set L6.dog2 y 3.60889196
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
check 721 600 a07eb9920dd6302a
drop L7.bush(4,4)
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 tx 1
set L6.dog1 x 49.9361992
set L6.dog2 tx 8
set L6.dog2 x 57.7833786
set L6.dog2 y 3.60000134
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 ty 1
set L6.farmer1 x 56.8309631
set L6.farmer1 y 0.882580042
set L7.dog1 x 73.1778336
set L7.dog1 y 3.599998
set L7.dog2 tx 11
set L7.dog2 x 71.7460938
set pig tx 4
set pig ty 2
set pig x 65.2133408
set pig y 2.23498106
set timer left 46.63974
check 781 650 4c87b4b32a439eb2
set L6.dog1 tx 0
set L6.dog1 ty 1
set L6.dog1 x 48.9267273
set L6.dog1 y 1.13735676
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 7
set L6.dog2 x 56.8725586
set L6.dog2 y 3.60000038
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 0
set L6.farmer1 x 56.6590576
set L6.farmer1 y 0.424151659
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
check 841 700 535ed1136bbd9426
set L6.dog1 ty 0
set L6.dog1 x 48.7230415
set L6.dog1 y 0.594722748
set L6.dog2 moving 1
set L6.dog2 speed 2.06999993
set L6.dog2 tx 9
set L6.dog2 x 58.7355995
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 x 56.734272
set L6.farmer1 y 0.624713421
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
check 901 750 9689b5b3e8909312
set L6.dog1 tx 2
set L6.dog1 x 50.513382
set L6.dog1 y 0.400000811
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 10
set L6.dog2 ty 5
set L6.dog2 x 60.1342506
set L6.dog2 y 4.36272812
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 2
set L6.farmer1 x 57.25
set L6.farmer1 y 1.99999762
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
check 961 800 513b103eab5117af
set L6.dog1 ty 1
set L6.dog1 x 50.8081322
set L6.dog1 y 0.822334528
set L6.dog2 moving 1
set L6.dog2 speed 2.06999993
set L6.dog2 tx 9
set L6.dog2 ty 4
set L6.dog2 x 59.2387695
set L6.dog2 y 3.60987759
set L7.dog2 smells 1
set L7.dog2 speed 1.99397349
set L7.dog2 tx 10
set L7.dog2 x 72.2399826
set L7.dog2 y 3.59995031
set pig cooldown 0
set timer left 42.6396484
check 1021 850 03d5023a7d997981
drop L7.bomb4
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 1
set L6.dog1 ty 0
set L6.dog1 x 49.6699829
set L6.dog1 y 0.400682688
set L6.dog2 tx 8
set L6.dog2 ty 5
set L6.dog2 x 58.103199
set L6.dog2 y 4.26498985
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 ty 1
set L6.farmer1 x 56.9813881
set L6.farmer1 y 1.28370476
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
check 1081 900 4e9123ed86cc3461
drop L7.bush(11,6)
drop L7.bush(9,5)
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 tx 3
set L6.dog1 x 51.4916229
set L6.dog1 y 0.400002956
set L6.dog2 x 58.02742
set L6.dog2 y 4.0722928
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 0
set L6.farmer1 x 56.6590576
set L6.farmer1 y 0.424151659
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
check 1141 950 f01429e072701956
set L6.dog1 tx 5
set L6.dog1 x 53.5616684
set L6.dog1 y 0.399999142
set L6.dog2 tx 10
set L6.dog2 ty 4
set L6.dog2 x 59.4258537
set L6.dog2 y 3.60001063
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
check 1201 1000 a1933fc2edd12bc8
set L6.dog1 x 53.3132629
set L6.dog1 y 0.399999857
set L6.dog2 ty 5
set L6.dog2 x 60.1391525
set L6.dog2 y 4.37202168
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 ty 2
set L6.farmer1 x 57.131813
set L6.farmer1 y 1.68482864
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
check 1261 1050 f6511f8e1b2d57e4
drop L7.bomb5
drop L7.bush(12,6)
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6572266
set L6.dog2 ty 6
set L6.dog2 x 60.3138962
set L6.dog2 y 4.83707333
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 x 57.25
set L6.farmer1 y 1.99999762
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
check 1321 1100 40ae3bad82c619e0
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 tx 2
set L6.dog1 x 50.8292084
set L6.dog2 tx 9
set L6.dog2 ty 4
set L6.dog2 x 59.0771561
set L6.dog2 y 3.60793304
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 x 57.1210632
set L6.farmer1 y 1.65617692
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
check 1381 1150 977c24774b6d9df2
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 ty 1
set L6.dog1 x 50.9426804
set L6.dog1 y 1.17955399
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 8
set L6.dog2 ty 5
set L6.dog2 x 58.1443748
set L6.dog2 y 4.38354588
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 0
set L6.farmer1 x 56.6590576
set L6.farmer1 y 0.424151659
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
check 1441 1200 fbc8eca84f24ab8f
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 tx 3
set L6.dog1 ty 0
set L6.dog1 x 51.6452675
set L6.dog1 y 0.400020838
set L6.dog2 moving 1
set L6.dog2 speed 2.06999993
set L6.dog2 ty 4
set L6.dog2 x 58.2671394
set L6.dog2 y 3.6049366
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
check 1501 1250 5ec8a4ef8c3eceb3
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 5
set L6.dog1 x 53.6325111
set L6.dog1 y 0.400000095
set L6.dog2 tx 10
set L6.dog2 ty 5
set L6.dog2 x 60.0196724
set L6.dog2 y 4.06330061
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 ty 1
set L6.farmer1 x 56.9813957
set L6.farmer1 y 1.2837038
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
check 1561 1300 ec7530369114aa86
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 tx 4
set L6.dog1 x 53.0528984
set L6.dog2 ty 4
set L6.dog2 x 59.9359131
set L6.dog2 y 3.82939386
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 2
set L6.farmer1 x 57.25
set L6.farmer1 y 1.99999762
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
check 1621 1350 f9bd3303b2b64b45
drop L7.bomb6
drop L7.bush(12,5)
drop L7.dog1
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 3
set L6.dog1 x 51.6866684
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 ty 3
set L6.dog2 x 59.5580597
set L6.dog2 y 2.82149386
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
check 1681 1400 cd9dc9bdbf215793
drop L7.bomb7
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 tx 1
set L6.dog1 x 49.8650284
set L6.dog2 moving 1
set L6.dog2 speed 2.06999993
set L6.dog2 tx 9
set L6.dog2 ty 4
set L6.dog2 x 59.0621719
set L6.dog2 y 3.5993154
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 ty 0
set L6.farmer1 x 56.7235222
set L6.farmer1 y 0.596062183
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
check 1741 1450 e6e858298804cb9d
drop L7.bush(8,2)
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 0
set L6.dog1 ty 1
set L6.dog1 x 48.942791
set L6.dog1 y 1.17980099
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 8
set L6.dog2 x 57.8615456
set L6.dog2 y 3.60000014
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 x 56.6590576
set L6.farmer1 y 0.424151659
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
check 1801 1500 a4694df8ef8bf279
set L6.dog1 moving 1
set L6.dog1 speed 2.06999993
set L6.dog1 ty 0
set L6.dog1 x 48.6662941
set L6.dog1 y 0.443394184
set L6.dog2 moving 1
set L6.dog2 speed 2.06999993
set L6.dog2 tx 9
set L6.dog2 x 59.1863747
set L6.farmer1 moving 1
set L6.farmer1 speed 1.52999997
set L6.farmer1 ty 1
set L6.farmer1 x 56.841713
set L6.farmer1 y 0.911230803
set L7.dog2 ty 4
set L7.dog2 x 73.9391937
set L7.dog2 y 3.83879519
set pig tx 9
set pig x 70.0201111
set timer left 28.639328
check 1861 1550 0e01c15992c68c72
set L6.dog1 tx 2
set L6.dog1 x 50.6803856
set L6.dog1 y 0.400000572
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 10
set L6.dog2 ty 3
set L6.dog2 x 59.5590897
set L6.dog2 y 2.8243382
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 2
set L6.farmer1 x 57.25
set L6.farmer1 y 1.99999762
set L7.dog2 tx 10
set L7.dog2 x 71.8319626
set L7.dog2 y 3.60001302
set pig tx 12
set pig ty 1
set pig x 72.7085266
set pig y 0.942846537
set timer left 27.6393051
check 1890 1574 59708ed80d554cbf
drop L7.key1
set L6.dog1 tx 3
set L6.dog1 x 51.7154083
set L6.dog1 y 0.399999619
set L6.dog2 moving 1
set L6.dog2 speed 2.06999993
set L6.dog2 ty 4
set L6.dog2 x 59.7190056
set L6.dog2 y 3.25073695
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

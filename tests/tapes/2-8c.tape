bristle-replay 1
game 0.1.0
content c7389d9190dd4801e19a05f8a5555ec076d6d001c4c61860e6f746b9661b93c3
level 2-8c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 125 kd 41
input 126 ku 41
input 127 ax 0 -1 -1
input 138 ax 0 0 -1
input 138 ax 1 1 -1
input 168 ax 0 1 -1
input 168 ax 1 0 -1
input 181 ax 0 0 -1
input 187 kd 41
input 188 ku 41
input 189 ax 0 -1 -1
input 202 ax 0 0 -1
input 202 ax 1 -1 -1
input 215 ax 1 0 -1
input 280 ax 1 -1 -1
input 296 ax 0 1 -1
input 296 ax 1 0 -1
input 344 kd 41
input 345 ku 41
input 346 ax 0 -1 -1
input 355 ax 0 0 -1
input 355 ax 1 1 -1
input 385 ax 0 1 -1
input 385 ax 1 0 -1
input 400 ax 0 0 -1
input 406 kd 41
input 407 ku 41
input 408 ax 0 -1 -1
input 422 ax 0 0 -1
input 422 ax 1 -1 -1
input 434 ax 1 0 -1
input 499 ax 1 -1 -1
input 517 ax 0 1 -1
input 517 ax 1 0 -1
input 586 kd 41
input 587 ku 41
input 588 ax 0 -1 -1
input 628 ax 0 1 -1
input 630 ax 0 0 -1
input 630 ax 1 1 -1
input 642 ax 1 0 -1
input 662 kd 41
input 663 ku 41
input 664 ax 1 1 -1
input 682 ax 0 -1 -1
input 682 ax 1 0 -1
input 695 ax 0 0 -1
input 724 kd 41
input 725 ku 41
input 726 ax 0 -1 -1
input 746 ax 0 0 -1
input 746 ax 1 -1 -1
input 758 ax 1 0 -1
input 787 ax 1 -1 -1
input 805 ax 0 1 -1
input 805 ax 1 0 -1
input 914 kd 41
input 915 ku 41
input 916 ax 0 -1 -1
input 966 ax 0 0 -1
input 1039 ax 0 1 -1
input 1168 kd 41
input 1169 ku 41
input 1170 ax 0 -1 -1
input 1201 ax 0 0 -1
input 1201 ax 1 1 -1
input 1213 ax 1 0 -1
input 1230 kd 41
input 1231 ku 41
input 1232 ax 1 1 -1
input 1250 ax 0 -1 -1
input 1250 ax 1 0 -1
input 1270 ax 0 0 -1
input 1355 ax 0 1 -1
input 1368 ax 0 0 -1
input 1368 ax 1 1 -1
input 1402 ax 0 1 -1
input 1402 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232562e098a5c4975017474b60cc941ba6c72134f64e580b2c4c34eebfd53db4c4a010d47992
steps 51 c8e2253a01dd6ad1daded8cfbca3698bd0ac619a82b1b91be2cf1925814d9d36d599f5182b97f5458fe14bbd574fa82cd7c1eb33bb8d83ad65fd2214cb8b77212becc142dc398ef91b3f4f3adb95c9258534bf54ed1100b67ef436d699ed0ed24e29b80a
steps 101 bfcc30659873f3ff2522806f036df3bcc21357f0ca228b64fb1fbe693a36bf63efb62df640620cf1d0719a3c13658d05e318a6131da320db316fa610b1f510638e7bb4d8cc84d728b0b1b1f0af02ec22f70a06690d740e034faf69bc63c659b01f75cc55
steps 151 96f00f505e9b24065853f232ddc7eb1f7fc75aa5021fa576abd4a1223adc696cd8e1e92d8983f740e43e7c52ebd901d208678a234017a6486bab86dc38ab4c58f15e004380dfa67edc5966c6aa53b670412afae5b250314dfc6c2ebab06974587cbb1db6
steps 201 dbedc1e80d945fa8620ac5b141b4df9ce6381257f67366b64c5baf5868136d57c45f4d9d4d67648cbb1d613c375c2d0403b278a75d8d1e103c78aadb7a7efecfa575053389adf8acfbd3a6a9aa21f358676000417d97fccb634e55a00fdafb7a771d36b1
steps 251 3e8429fc1f4c5e6686e05dc0b1bcf375c86a33cb7d84f8e8a9a0f17d21a7f22d5266e6936e467e3e6c221b75b8330df01cb11c5670a10aed8bfbf0b6ae6a12d455f2f5b074f8c71b5cc4b02493d3a2d44adcd5ac3051cfa222719e1e795b8b5d4ef6be23
steps 301 f0c8a0ebdb8fd3385800a8f176b3bb1a6f5bbe5c0aff4f4004fc0061dd4c7b8febc4c98a09c7449a184060c9c05b895256ce5d48175b7d22373ec80994350aab21f4e901bd6dfafb968208b71f042870640ab7d140c3cba473888c6fe00ba07f989b1c35
steps 351 c6f148d5af7c857dc46a54e0eb827d01084fc52fe73d678eaa93ebcd33c0f398cfa923a6e323eddb6d5854dd1585f27e07d666349f39af28dcc3e9162fc777bc891650f89f6aa1aa862effa35564492c6e6d72970e1d02d0da829a612ac19ae902952116
steps 401 c318e8645730369b37c002ea1c822ebd7bb02e71ccdc7c84e96465657d5b59df886d7fbdf497b98e50d253c8b377090b4021653b9fe15b0198f9442508ca4325b36f4f1ed39542d23291d841b204e31326eb4e75166c7378b6e3fb9d1dcfdadff9827a29
steps 451 5b802ae3f2048017f09caf45878191fed306627f80f2a404e31f75f8c2a8999f9f0f45be52c41d11fd5f3668f4c9ad5634a564d17b1227652e089fa37a98bb672b2d02d651a3d08bcd3bd829471e390e2e79d777d0fef2241cd07cc1fe8e281a181ab977
steps 501 250bf1f10d24f6a0e40d1bcbaffd3b7eddc0a4f0ccfb6e7c6d1a5ae917985fd7c75f510152a281b6e72cfc61f165a529aabfb95f5f7c5744c531701eabe1ec15c3be8c518f69bb745a874cc29a453220e4cd53185cc44f2dc566dd03b7ef41d52c734101
steps 551 1531c48f7ff72ce7b5438fde21afdd7cc536637116f4e00223328e0736bbc585ca789b75d01298da3d702d049560c7c6f55724d2b9a0cf1567a16d7ffa0a1d62f3572caaacfbad93be192fabf0758a741de3382cda460a9a83daec4971df950dcfc77aab
steps 601 7d4c441b09cc492e8052d40123b8098dd6bbfc0e7d2b9376b5e655317720c3fa20b9b44db26dd3a1291c40f1fbda257ccc711d05336abe8da5c1bda4ac9ad0a6a80fd344964f8cbd40c6cac097436fe6aeed80df6ee0267edf74c8cc23e43a0d10616002
steps 651 4f83f7650c58c2366c3a53c95a83ec7a10b3fb53cc20d642a2e89e1e3e426892c14fcd5f1414fd1099577ae2a6ed835cf4ecbb5ba4151ae3402b12ecd4cc0ed52079c9362230c91ee85342d45521c6cab542007eabe9cbf404f98f8e43b6c9ab996b67ab
steps 701 a70d9b0e960909064c2ffd009e3c104cb5a90e634e34431a33305edeccb829093f73b1d08d10136909cb49132866d7b19dcba1d9f92d94f4dabd6614eb82560a7d136e1ef2cadc6047f18bdeaeb75b94c34033875f5d26a6caef18275f122780add1cc38
steps 751 373e2e32a73fe3ea01e2120bba851639798b6b9b459e648768e940ec52b74a25ac1546e4ac1c2a89aaa37f29c8fafbe8ada2ce0ed7c4a31e5a0d6eeefc3b539489ab5c0884ad0e30c2e4cd2ca165586820a77822adaafc0fc5753d5a82261a3fc23f6c96
steps 801 05247d99af3299114cc03a2d872ed5b367201d7c22fafdfcd1e78af3318913b46944c67ef1ced19878ef1aca7f5982677c78411e032468cdf6775b26e51f255fc441c3551f07d70e0842e6c0d278eb4d0b0387d338107a9067570b1cb2ff4ce94733b6c6
steps 851 e99bac0e793779f25db547b81e208b31281f86491434d6f6d0b15e0109a32807dfe4fdcd507fd8fc3d79d4a40f8083c15f5500e64f29130e549b6619397a7de19389c24a2da2d4f37ba1cb1f893a1ec95d6e752aa03738c2b76ffdc4b9162c1a70016568
steps 901 d589d3c700bc0b4cf6c599d9849a260d3eb59ca283cc0d4c15919477a72e508bf5606ce5b7243ca463b364d76e41765637c0280d2e3f1b5911fa362870c578d77caa8753fbf5de494f25ba2bf0579bde263e1ec9153044ee8ba0e9fc9ba5d6947e45786e
steps 951 3b24c9cc8aeda493f9ff20df0de1fe6145af7e9f8285b76c1458c74c94dea8af6e2e660d8560d3d90e7f386a1fceaf2a31d6cc138ea2a46668db820ffd6aa21aa974c6c50724796c90c36cb5bd8e9c8f61c0753f5c3befc927e9136740a60b68b91db0dc
steps 1001 446c67c30c241e1d069df453d45dc1edb9d93d30532d4a13df13788b17476db9785bf72ff543050130c68ad189df232c53fa7a3f2a6ea44f8faf9447cfde4e9bc12c7a37039b2ffcfd25dd3aaec3239916a07a69af06dda0582fd26eb5fac3d09228bd21
steps 1051 5da366d6c0ec4bb36b45cb6bc2caaf242cb6d632bf46c3207b7417b39c55a42ab9cc4fb4a37ae6d1631c209c7366404ae29ff00c512f340df89acbcbf31b7e7be08e5d90f9b6b98b6b646debc266c79651de4a979dfd91d16b1843ffe6cae02d2c1cdb3c
steps 1101 9b0fe77134e93c5506cbb5b34c31de7c6875d067992f446f57ead1a2449d1e47695da9c433e8b62d2e792ef9b07f07424aa591696fe56a061a9fdb42e66004c564842040a852c108ab32bacda1dcf85b3f6412e41ea67d4cec3813010b9d73c51b90e195
steps 1151 4a646ad65bef7aa3689d7b0ef2015cdbdabf378ce67f0248ce81a7badd23829885c4185a3bb0da79ca634434680d55a5ca2bd4a1b7dbc6f00ff416e8b68d39884c09e301ea71bdee098816525456af5c83b385f3951f64cd6d42f8bb83de7498361b1957
steps 1201 75c9889d8bfd13e5254970a3b0343fe8
check 61 50 ee4709f201347992
set L7.bush(10,0) exploded 0
set L7.bush(10,2) exploded 0
set L7.bush(10,4) exploded 0
set L7.bush(10,6) exploded 0
set L7.bush(10,8) exploded 0
set L7.bush(11,5) exploded 0
set L7.bush(11,7) exploded 0
set L7.bush(12,0) exploded 0
set L7.bush(12,5) exploded 0
set L7.bush(13,4) exploded 0
set L7.bush(13,7) exploded 0
set L7.bush(13,8) exploded 0
set L7.bush(14,0) exploded 0
set L7.bush(14,6) exploded 0
set L7.bush(2,1) exploded 0
set L7.bush(2,7) exploded 0
set L7.bush(3,2) exploded 0
set L7.bush(3,6) exploded 0
set L7.bush(4,3) exploded 0
set L7.bush(5,1) exploded 0
set L7.bush(6,0) exploded 0
set L7.bush(6,2) exploded 0
set L7.bush(6,4) exploded 0
set L7.bush(6,6) exploded 0
set L7.bush(6,8) exploded 0
set L7.bush(7,5) exploded 0
set L7.bush(8,1) exploded 0
set L7.bush(8,7) exploded 0
set L7.bush(9,1) exploded 0
set L7.bush(9,7) exploded 0
set L7.dog1 dead 0
set L7.dog1 moving 1
set L7.dog1 on 1
set L7.dog1 smells 0
set L7.dog1 speed 2.03999996
set L7.dog1 tx 3
set L7.dog1 ty 4
set L7.dog1 x 83.1971664
set L7.dog1 y 3.5999999
set L7.dog2 dead 0
set L7.dog2 moving 1
set L7.dog2 on 1
set L7.dog2 smells 0
set L7.dog2 speed 2.08999991
set L7.dog2 tx 7
set L7.dog2 ty 8
set L7.dog2 x 88.3811722
set L7.dog2 y 6.79999971
set L7.dog3 dead 0
set L7.dog3 moving 1
set L7.dog3 on 1
set L7.dog3 smells 0
set L7.dog3 speed 2.03999996
set L7.dog3 tx 9
set L7.dog3 ty 4
set L7.dog3 x 88.5028305
set L7.dog3 y 3.5999999
set L7.dog4 dead 0
set L7.dog4 moving 0
set L7.dog4 on 1
set L7.dog4 smells 0
set L7.dog4 speed 0
set L7.dog4 tx 12
set L7.dog4 ty 6
set L7.dog4 x 92.4499969
set L7.dog4 y 5.19999981
set L7.dog5 dead 0
set L7.dog5 moving 0
set L7.dog5 on 1
set L7.dog5 smells 0
set L7.dog5 speed 0
set L7.dog5 tx 8
set L7.dog5 ty 6
set L7.dog5 x 88.4499969
set L7.dog5 y 5.19999981
set L7.farmer1 moving 0
set L7.farmer1 on 1
set L7.farmer1 speed 0
set L7.farmer1 state 0
set L7.farmer1 tx 12
set L7.farmer1 ty 4
set L7.farmer1 x 91.8499985
set L7.farmer1 y 3.5999999
set L8.bush(10,0) exploded 0
set L8.bush(10,10) exploded 0
set L8.bush(10,2) exploded 0
set L8.bush(10,4) exploded 0
set L8.bush(10,6) exploded 0
set L8.bush(10,8) exploded 0
set L8.bush(11,5) exploded 0
set L8.bush(12,0) exploded 0
set L8.bush(12,3) exploded 0
set L8.bush(12,7) exploded 0
set L8.bush(13,10) exploded 0
set L8.bush(13,2) exploded 0
set L8.bush(13,5) exploded 0
set L8.bush(13,6) exploded 0
set L8.bush(13,7) exploded 0
set L8.bush(14,1) exploded 0
set L8.bush(14,9) exploded 0
set L8.bush(2,3) exploded 0
set L8.bush(2,9) exploded 0
set L8.bush(3,8) exploded 0
set L8.bush(4,0) exploded 0
set L8.bush(4,10) exploded 0
set L8.bush(4,2) exploded 0
set L8.bush(4,4) exploded 0
set L8.bush(4,6) exploded 0
set L8.bush(5,3) exploded 0
set L8.bush(5,7) exploded 0
set L8.bush(6,0) exploded 0
set L8.bush(6,10) exploded 0
set L8.bush(6,2) exploded 0
set L8.bush(6,4) exploded 0
set L8.bush(6,6) exploded 0
set L8.bush(6,8) exploded 0
set L8.bush(7,9) exploded 0
set L8.bush(8,5) exploded 0
set L8.bush(8,9) exploded 0
set L8.bush(9,1) exploded 0
set L8.bush(9,3) exploded 0
set L8.dog1 dead 0
set L8.dog1 moving 0
set L8.dog1 on 1
set L8.dog1 smells 0
set L8.dog1 speed 0
set L8.dog1 tx 6
set L8.dog1 ty 5
set L8.dog1 x 102.150002
set L8.dog1 y 4.4000001
set L8.dog2 dead 0
set L8.dog2 moving 1
set L8.dog2 on 1
set L8.dog2 smells 0
set L8.dog2 speed 2.05999994
set L8.dog2 tx 9
set L8.dog2 ty 10
set L8.dog2 x 106.309181
set L8.dog2 y 8.40000057
set L8.dog3 dead 0
set L8.dog3 moving 1
set L8.dog3 on 1
set L8.dog3 smells 0
set L8.dog3 speed 2.1099999
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.574829
set L8.dog3 y 2
set L8.dog4 dead 0
set L8.dog4 moving 0
set L8.dog4 on 1
set L8.dog4 smells 0
set L8.dog4 speed 0
set L8.dog4 tx 14
set L8.dog4 ty 10
set L8.dog4 x 111.650002
set L8.dog4 y 8.40000057
set L8.dog5 dead 0
set L8.dog5 moving 0
set L8.dog5 on 1
set L8.dog5 smells 0
set L8.dog5 speed 0
set L8.dog5 tx 8
set L8.dog5 ty 6
set L8.dog5 x 104.450005
set L8.dog5 y 5.20000029
set L8.farmer1 moving 0
set L8.farmer1 on 1
set L8.farmer1 speed 0
set L8.farmer1 state 0
set L8.farmer1 tx 8
set L8.farmer1 ty 2
set L8.farmer1 x 103.25
set L8.farmer1 y 2
set L9.bush(10,0) exploded 0
set L9.bush(10,10) exploded 0
set L9.bush(10,2) exploded 0
set L9.bush(10,4) exploded 0
set L9.bush(10,6) exploded 0
set L9.bush(10,8) exploded 0
set L9.bush(11,3) exploded 0
set L9.bush(11,9) exploded 0
set L9.bush(12,0) exploded 0
set L9.bush(12,10) exploded 0
set L9.bush(12,2) exploded 0
set L9.bush(12,4) exploded 0
set L9.bush(12,6) exploded 0
set L9.bush(12,8) exploded 0
set L9.bush(13,1) exploded 0
set L9.bush(13,3) exploded 0
set L9.bush(14,0) exploded 0
set L9.bush(14,10) exploded 0
set L9.bush(14,3) exploded 0
set L9.bush(14,7) exploded 0
set L9.bush(15,4) exploded 0
set L9.bush(15,5) exploded 0
set L9.bush(15,8) exploded 0
set L9.bush(16,1) exploded 0
set L9.bush(16,5) exploded 0
set L9.bush(16,9) exploded 0
set L9.bush(2,1) exploded 0
set L9.bush(2,5) exploded 0
set L9.bush(2,9) exploded 0
set L9.bush(3,3) exploded 0
set L9.bush(3,5) exploded 0
set L9.bush(4,0) exploded 0
set L9.bush(4,10) exploded 0
set L9.bush(4,2) exploded 0
set L9.bush(4,4) exploded 0
set L9.bush(4,6) exploded 0
set L9.bush(4,8) exploded 0
set L9.bush(5,3) exploded 0
set L9.bush(5,7) exploded 0
set L9.bush(6,0) exploded 0
set L9.bush(6,10) exploded 0
set L9.bush(6,2) exploded 0
set L9.bush(6,4) exploded 0
set L9.bush(6,6) exploded 0
set L9.bush(6,8) exploded 0
set L9.bush(8,1) exploded 0
set L9.bush(8,5) exploded 0
set L9.dog1 dead 0
set L9.dog1 moving 0
set L9.dog1 on 0
set L9.dog1 smells 0
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 2
set L9.dog1 x 119.25
set L9.dog1 y 2
set L9.dog2 dead 0
set L9.dog2 moving 0
set L9.dog2 on 0
set L9.dog2 smells 0
set L9.dog2 speed 2.07999992
set L9.dog2 tx 14
set L9.dog2 ty 8
set L9.dog2 x 127.050003
set L9.dog2 y 6.80000019
set L9.dog3 dead 0
set L9.dog3 moving 0
set L9.dog3 on 0
set L9.dog3 smells 0
set L9.dog3 speed 2.13000011
set L9.dog3 tx 16
set L9.dog3 ty 0
set L9.dog3 x 126.650002
set L9.dog3 y 0.400000095
set L9.dog4 dead 0
set L9.dog4 moving 0
set L9.dog4 on 0
set L9.dog4 smells 0
set L9.dog4 speed 2.07999992
set L9.dog4 tx 8
set L9.dog4 ty 4
set L9.dog4 x 119.849998
set L9.dog4 y 3.60000014
set L9.dog5 dead 0
set L9.dog5 moving 0
set L9.dog5 on 0
set L9.dog5 smells 0
set L9.dog5 speed 2.07999992
set L9.dog5 tx 14
set L9.dog5 ty 4
set L9.dog5 x 125.849998
set L9.dog5 y 3.60000014
set L9.farmer1 moving 0
set L9.farmer1 on 0
set L9.farmer1 speed 1.63
set L9.farmer1 state -1
set L9.farmer1 tx 8
set L9.farmer1 ty 0
set L9.farmer1 x 118.650002
set L9.farmer1 y 0.400000095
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
set pig ty 1
set pig x 94.9129639
set pig y 1.10112381
set timer left 36.6399918
set timer running 1
check 121 100 edd41dd846afb80a
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 2
set L7.dog1 x 81.8507004
set L7.dog2 x 88.3393707
set L7.dog3 x 88.6252365
set L8.dog2 x 106.35038
set L8.dog3 tx 12
set L8.dog3 x 107.081207
set pig tx 2
set pig ty 0
set pig x 97.09375
set pig y 0.50537008
set timer left 35.6399689
check 181 150 27f4f79a58e5cc55
set L7.dog1 moving 1
set L7.dog1 speed 2.03999996
set L7.dog1 tx 1
set L7.dog1 x 80.8306503
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 9
set L7.dog2 x 90.0114288
set L7.dog3 moving 0
set L7.dog3 speed 0
set L7.dog3 tx 7
set L7.dog3 x 86.8707504
set L8.bomb1 exploded 0
set L8.bomb1 x 97.6500015
set L8.bomb1 y 0.400000095
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 ty 1
set L8.dog3 x 106.961868
set L8.dog3 y 1.23684597
set pig cooldown 1
set pig tx 3
set pig ty 2
set pig x 98.0403519
set pig y 1.90986407
set timer left 34.639946
check 241 200 47b50460c5f71db6
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 0
set L7.dog1 x 79.8514023
set L7.dog2 moving 1
set L7.dog2 speed 2.08999991
set L7.dog2 tx 8
set L7.dog2 x 89.008194
set L7.dog3 moving 1
set L7.dog3 speed 2.03999996
set L7.dog3 tx 8
set L7.dog3 x 88.3396225
set L8.bomb2 exploded 0
set L8.bomb2 x 98.25
set L8.bomb2 y 2
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 105.650002
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.316719
set L8.dog3 y 1.99912667
set pig tx 2
set pig ty 1
set pig x 97.1486664
set pig y 1.29188669
set timer left 33.6399231
check 301 250 cfb87e70a7c336b1
drop L8.bomb1
drop L8.bush(4,0)
set L7.dog1 moving 1
set L7.dog1 speed 2.03999996
set L7.dog1 ty 2
set L7.dog1 x 79.219841
set L7.dog1 y 1.9195714
set L7.dog2 tx 7
set L7.dog2 x 88.5065765
set L7.dog3 x 88.2580185
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 9
set L8.dog2 x 106.638771
set L8.dog3 x 106.569908
set L8.dog3 y 1.99977589
set pig cooldown 0
set pig ty 0
set pig x 97.09375
set pig y 0.505370021
set timer left 32.6399002
check 361 300 81c6684490ddbe23
drop L8.bomb2
drop L8.bush(4,2)
set L7.dog1 ty 0
set L7.dog1 x 78.7613983
set L7.dog1 y 0.697090626
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 9
set L7.dog2 x 90.0114288
set L7.dog3 moving 0
set L7.dog3 speed 0
set L7.dog3 tx 7
set L7.dog3 x 86.8707504
set L8.bomb3 exploded 0
set L8.bomb3 x 99.6500015
set L8.bomb3 y 0.400000095
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 105.155617
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.953003
set L8.dog3 y 1.20815563
set pig cooldown 1
set pig tx 4
set pig x 98.9382935
set pig y 0.779758573
set timer left 31.6398773
check 421 350 982acf09b09f1c35
set L7.dog1 tx 2
set L7.dog1 x 80.415062
set L7.dog1 y 0.400071144
set L7.dog2 moving 1
set L7.dog2 speed 2.08999991
set L7.dog2 tx 8
set L7.dog2 x 88.6319809
set L7.dog3 moving 1
set L7.dog3 speed 2.03999996
set L7.dog3 tx 9
set L7.dog3 x 88.4212265
set L8.bomb4 exploded 0
set L8.bomb4 x 100.25
set L8.bomb4 y 2
set L8.dog2 tx 7
set L8.dog2 x 104.743629
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 ty 2
set L8.dog3 x 107.080605
set L8.dog3 y 1.99866867
set pig ty 2
set pig x 99.4195862
set pig y 1.90335381
set timer left 30.6398544
check 481 400 ad12488c83e42116
drop L8.bomb3
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 3
set L7.dog1 x 81.639122
set L7.dog1 y 0.399999857
set L7.dog2 tx 7
set L7.dog2 x 88.2975693
set L7.dog3 x 88.6660385
set L8.bush(6,0) exploded 1
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 9
set L8.dog2 x 106.638771
set L8.dog3 tx 11
set L8.dog3 x 106.574226
set L8.dog3 y 1.99996805
set pig cooldown 0
set pig ty 1
set pig x 99.148941
set pig y 1.34155619
set timer left 29.6398315
check 541 450 a5e94a4e0caa7a29
drop L8.bomb4
drop L8.bush(6,0)
set L7.dog1 moving 1
set L7.dog1 speed 2.03999996
set L7.dog1 tx 4
set L7.dog1 x 82.7589951
set L7.dog1 y 0.739210606
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 9
set L7.dog2 x 90.0114288
set L7.dog3 moving 0
set L7.dog3 speed 0
set L7.dog3 tx 7
set L7.dog3 x 86.8707504
set L8.bomb5 exploded 0
set L8.bomb5 x 100.550003
set L8.bomb5 y 2.79999995
set L8.bush(5,3) exploded 1
set L8.bush(6,2) exploded 1
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 105.855995
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.953568
set L8.dog3 y 1.20953536
set pig tx 5
set pig ty 0
set pig x 100.032921
set pig y 0.498859763
set timer left 28.6398087
check 601 500 b8238babac17b977
drop L8.bush(5,3)
drop L8.bush(6,2)
set L7.dog1 tx 5
set L7.dog1 ty 2
set L7.dog1 x 83.941246
set L7.dog1 y 1.99804151
set L7.dog2 moving 1
set L7.dog2 speed 2.08999991
set L7.dog2 tx 8
set L7.dog2 x 89.008194
set L7.dog3 moving 1
set L7.dog3 speed 2.03999996
set L7.dog3 tx 9
set L7.dog3 x 88.4212265
set L8.bomb6 exploded 0
set L8.bomb6 x 102.650002
set L8.bomb6 y 0.400000095
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.448151
set L8.dog3 y 1.99995708
set L8.farmer1 moving 1
set L8.farmer1 speed 2.31437588
set L8.farmer1 state 1
set L8.farmer1 ty 1
set L8.farmer1 x 103.073013
set L8.farmer1 y 1.52803135
set pig cooldown 1
set pig tx 7
set pig x 101.712852
set timer left 27.6397858
check 661 550 81ae670a85cf4101
drop L8.bomb5
set L7.dog1 y 1.99989569
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 88.088562
set L7.dog3 tx 8
set L7.dog3 x 87.8908005
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 9
set L8.dog2 x 106.473976
set L8.dog3 tx 12
set L8.dog3 x 107.2351
set L8.dog3 y 1.96048546
set L8.farmer1 speed 2.73699999
set L8.farmer1 tx 6
set L8.farmer1 ty 0
set L8.farmer1 x 101.096603
set L8.farmer1 y 0.401660442
set pig cooldown 0
set pig tx 6
set pig ty 1
set pig x 100.723549
set pig y 1.06065738
set timer left 26.6397629
check 721 600 cbcecaf7a38d7aab
drop L8.bomb6
set L7.dog1 tx 4
set L7.dog1 ty 0
set L7.dog1 x 82.7680893
set L7.dog1 y 0.714370728
set L7.dog2 tx 9
set L7.dog2 x 90.0114288
set L7.dog3 moving 0
set L7.dog3 speed 0
set L7.dog3 tx 7
set L7.dog3 x 86.8707504
set L8.bomb7 exploded 0
set L8.bomb7 x 100.949997
set L8.bomb7 y 1.20000005
set L8.bush(10,0) exploded 1
set L8.dog2 tx 8
set L8.dog2 x 105.855995
set L8.dog3 ty 1
set L8.dog3 x 106.983269
set L8.dog3 y 1.28873014
set L8.farmer1 tx 5
set L8.farmer1 ty 2
set L8.farmer1 x 100.523109
set L8.farmer1 y 1.98800278
set pig cooldown 1
set pig hp 2
set pig tx 5
set pig ty 2
set pig x 100.379547
set pig y 1.90335381
set timer left 25.63974
check 781 650 da9f008a91156002
drop L8.bush(10,0)
set L7.dog1 tx 2
set L7.dog1 x 80.9396286
set L7.dog1 y 0.400059938
set L7.dog2 moving 1
set L7.dog2 speed 2.08999991
set L7.dog2 tx 8
set L7.dog2 x 89.2172012
set L7.dog3 moving 1
set L7.dog3 speed 2.03999996
set L7.dog3 tx 9
set L7.dog3 x 88.4620285
set L8.bomb8 exploded 0
set L8.bomb8 x 100.25
set L8.bomb8 y 2
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.279427
set L8.dog3 y 1.99999881
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 x 100.304359
set L8.farmer1 y 1.997612
set pig tx 4
set pig ty 1
set pig x 99.148941
set pig y 1.34155619
set timer left 24.6397171
check 841 700 05a2030e130a67ab
drop L8.bomb7
set L7.dog1 x 80.6948166
set L7.dog1 y 0.400001049
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 88.088562
set L7.dog3 tx 8
set L7.dog3 x 88.0540085
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 9
set L8.dog2 x 106.35038
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 12
set L8.dog3 x 107.207787
set L8.dog3 y 1.99999952
set L8.farmer1 state 0
set pig cooldown 0
set pig tx 6
set pig ty 0
set pig x 100.632896
set pig y 0.498859763
set timer left 23.6396942
check 901 750 2f7bc2c22403cc38
drop L8.bomb8
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 4
set L7.dog1 x 82.6125107
set L7.dog1 y 0.399999619
set L7.dog2 moving 1
set L7.dog2 speed 2.08999991
set L7.dog2 tx 9
set L7.dog2 x 89.7188187
set L7.dog3 moving 0
set L7.dog3 speed 0
set L7.dog3 tx 7
set L7.dog3 x 86.8707504
set L8.dog2 tx 8
set L8.dog2 x 105.938393
set L8.dog3 ty 1
set L8.dog3 x 107.072182
set L8.dog3 y 1.52584434
set L8.farmer1 state 2
set pig tx 9
set pig x 103.632774
set timer left 22.6396713
check 961 800 6d64a1efcf4c6c96
set L7.dog1 moving 1
set L7.dog1 speed 2.03999996
set L7.dog1 ty 1
set L7.dog1 x 82.8979645
set L7.dog1 y 1.07665825
set L7.dog2 x 89.844223
set L7.dog3 moving 1
set L7.dog3 speed 2.03999996
set L7.dog3 tx 9
set L7.dog3 x 88.6660385
set L8.bomb9 exploded 0
set L8.bomb9 x 104.650002
set L8.bomb9 y 0.400000095
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.254822
set L8.dog3 y 1.99980664
set pig cooldown 1
set pig tx 7
set pig x 102.072838
set timer left 21.6396484
check 1021 850 ec34b902a640b6c6
set L7.dog1 ty 2
set L7.dog1 x 83.1321869
set L7.dog1 y 1.68589568
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 88.088562
set L7.dog3 tx 8
set L7.dog3 x 87.6459885
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 106.061989
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.950668
set L8.dog3 y 1.20195985
set pig cooldown 0
set pig x 101.832848
set timer left 20.6396255
check 1081 900 0b0323a2c8dd6568
drop L8.bomb9
drop L8.bush(10,2)
drop L8.bush(12,0)
set L7.dog1 tx 3
set L7.dog1 ty 0
set L7.dog1 x 81.9660797
set L7.dog1 y 0.407892227
set L7.dog2 moving 1
set L7.dog2 speed 2.08999991
set L7.dog2 tx 8
set L7.dog2 x 89.1335983
set L7.dog3 tx 7
set L7.dog3 x 86.9115524
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 ty 2
set L8.dog3 x 107.120483
set L8.dog3 y 1.9931922
set L8.key1 on 1
set L8.key1 x 106.650002
set L8.key1 y 0.400000095
set pig tx 9
set pig x 103.932762
set timer left 19.6396027
check 1141 950 9fd1cd7f42cb786e
set L7.dog1 tx 1
set L7.dog1 x 79.9260864
set L7.dog1 y 0.40000248
set L7.dog2 tx 9
set L7.dog2 x 89.7606201
set L7.dog3 moving 0
set L7.dog3 speed 0
set L7.dog3 tx 9
set L7.dog3 x 88.8292465
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 0
set L8.dog3 smells 1
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 x 106.299721
set L8.dog3 y 1.9996109
set L8.key1 on 0
set pig key 1
set pig tx 12
set pig x 106.93264
set timer left 18.6395798
check 1201 1000 ce0f4efdbec1b0dc
set L7.dog1 tx 0
set L7.dog1 x 79.1100464
set L7.dog1 y 0.400000334
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 88.088562
set L7.dog3 moving 1
set L7.dog3 speed 2.03999996
set L7.dog3 tx 8
set L7.dog3 x 87.9724045
set L8.bomb10 exploded 0
set L8.bomb10 x 108.650002
set L8.bomb10 y 0.400000095
set L8.dog2 moving 1
set L8.dog2 speed 2.36899996
set L8.dog2 tx 9
set L8.dog2 x 106.272102
set L8.dog3 moving 1
set L8.dog3 speed 2.6691494
set L8.dog3 tx 10
set L8.dog3 ty 0
set L8.dog3 x 104.671036
set L8.dog3 y 0.455994129
set pig cooldown 1
set pig x 106.812645
set timer left 17.6395569
check 1261 1050 8a3fb389f519bd21
set L7.dog1 ty 2
set L7.dog1 x 79.2101135
set L7.dog1 y 1.89350057
set L7.dog2 moving 1
set L7.dog2 speed 2.08999991
set L7.dog2 tx 9
set L7.dog2 x 89.8860245
set L7.dog3 moving 0
set L7.dog3 speed 0
set L7.dog3 tx 7
set L7.dog3 x 86.8707504
set L8.bomb11 exploded 0
set L8.bomb11 x 106.949997
set L8.bomb11 y 1.20000005
set L8.dog2 tx 8
set L8.dog2 x 105.608803
set L8.dog3 moving 0
set L8.dog3 smells 0
set L8.dog3 speed 0
set L8.dog3 tx 8
set L8.dog3 x 102.678719
set L8.dog3 y 0.400007725
set pig ty 2
set pig x 106.799286
set pig y 1.90335381
set timer left 16.639534
check 1321 1100 7e9e09d867d8db3c
drop L8.bomb10
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 ty 3
set L7.dog1 x 79.539566
set L7.dog1 y 2.77217603
set L7.dog2 x 89.6352158
set L7.dog3 moving 1
set L7.dog3 speed 2.03999996
set L7.dog3 tx 9
set L7.dog3 x 88.7476425
set L8.bush(14,1) exploded 1
set L8.dog2 tx 7
set L8.dog2 x 104.850746
set L8.dog3 moving 1
set L8.dog3 smells 1
set L8.dog3 speed 3.5184238
set L8.dog3 tx 10
set L8.dog3 x 104.570564
set L8.dog3 y 0.400000095
set pig cooldown 0
set pig tx 11
set pig x 106.379303
set timer left 15.6395111
check 1381 1150 6abceb192b43e195
drop L8.bomb11
drop L8.bush(14,1)
drop L8.dog3
set L7.dog1 moving 1
set L7.dog1 speed 2.03999996
set L7.dog1 tx 1
set L7.dog1 ty 4
set L7.dog1 x 80.4522095
set L7.dog1 y 3.58992743
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 88.088562
set L7.dog3 tx 8
set L7.dog3 x 87.8499985
set L8.bush(12,3) exploded 1
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 9
set L8.dog2 x 106.603752
set pig tx 12
set pig ty 3
set pig x 107.270988
set pig y 2.52133107
set timer left 14.6394882
check 1441 1200 887b666345b71957
drop L8.bush(12,3)
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 2
set L7.dog1 x 81.8393402
set L7.dog1 y 3.5999918
set L7.dog2 moving 1
set L7.dog2 speed 2.08999991
set L7.dog2 tx 9
set L7.dog2 x 89.7188187
set L7.dog3 moving 0
set L7.dog3 speed 0
set L7.dog3 tx 7
set L7.dog3 x 86.8707504
set L8.dog2 moving 1
set L8.dog2 speed 2.36899996
set L8.dog2 tx 7
set L8.dog2 x 105.04026
set pig tx 14
set pig ty 4
set pig x 109.605537
set pig y 3.49795055
set timer left 13.6394653
check 1451 1208 504e55b06f8e34be
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 x 90.0114288
set L7.dog3 moving 1
set L7.dog3 speed 2.03999996
set L7.dog3 x 87.1971664
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 x 104.661232
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 110.145515
set timer left 13.4794617
set timer running 0
end 1451

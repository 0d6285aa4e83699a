bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 1-9
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 106 kd 41
input 107 ku 41
input 108 ax 0 -1 -1
input 139 ax 0 0 -1
input 139 ax 1 -1 -1
input 203 ax 0 1 -1
input 203 ax 1 0 -1
input 231 ax 0 -1 -1
input 232 ax 0 1 -1
input 233 ax 0 -1 -1
input 234 ax 0 1 -1
input 235 ax 0 -1 -1
input 236 ax 0 1 -1
input 238 ax 0 -1 -1
input 239 ax 0 1 -1
input 240 ax 0 -1 -1
input 241 ax 0 1 -1
input 242 ax 0 -1 -1
input 244 ax 0 1 -1
input 245 ax 0 -1 -1
input 246 ax 0 1 -1
input 247 ax 0 -1 -1
input 248 ax 0 1 -1
input 250 ax 0 -1 -1
input 251 ax 0 1 -1
input 252 ax 0 -1 -1
input 253 ax 0 1 -1
input 254 ax 0 -1 -1
input 256 ax 0 1 -1
input 257 ax 0 -1 -1
input 258 ax 0 1 -1
input 259 ax 0 -1 -1
input 260 ax 0 1 -1
input 268 ax 0 0 -1
input 268 ax 1 1 -1
input 331 ax 0 1 -1
input 331 ax 1 0 -1
input 408 kd 41
input 409 ku 41
input 410 ax 0 -1 -1
input 484 ax 0 0 -1
input 484 ax 1 -1 -1
input 533 ax 1 0 -1
input 563 ax 1 1 -1
input 612 ax 0 1 -1
input 612 ax 1 0 -1
input 661 kd 41
input 662 ku 41
input 663 ax 0 -1 -1
input 713 ax 0 0 -1
input 713 ax 1 -1 -1
input 743 ax 0 1 -1
input 743 ax 1 0 -1
input 772 kd 41
input 773 ku 41
input 778 ax 0 0 -1
input 778 ax 1 -1 -1
input 786 ax 1 1 -1
input 790 ax 0 -1 -1
input 790 ax 1 0 -1
input 864 ax 0 0 -1
input 864 ax 1 -1 -1
input 897 ax 1 1 -1
input 901 ax 1 -1 -1
input 904 ax 0 1 -1
input 904 ax 1 0 -1
input 978 ax 0 0 -1
input 978 ax 1 -1 -1
input 990 ax 1 1 -1
input 1066 ax 0 1 -1
input 1066 ax 1 0 -1
input 1181 kd 41
input 1182 ku 41
input 1183 ax 0 -1 -1
input 1235 ax 0 0 -1
input 1306 ax 0 1 -1
input 1399 ax 0 0 -1
input 1399 ax 1 -1 -1
input 1463 ax 0 1 -1
input 1463 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523259527a0f52312548eec8c4287e937b29b914ca3da002da620524d838367e9751df31dc119
steps 51 d823f6991043b90fccf21e4dad158757c63f67a8fc918732da6d0cc9359401b3b9e2a70e33fcbebb89f901f456cc0ccd3e0baffbd100b343ab08c625fb92f08726108f465faad8b32196803fb271e04295fc1a69bf5ca448502d276593b8e425f58a4402
steps 101 1cc659decda3b4db48e2b11b9bb67b1adbf9a3ba527d4e1e85c95160dd5749a800fb0e6233dcc8a57bb79eced81a719a38147b906c0bcb434a75c11bd86b772bfd94bcef98b3cdbf64effe97ac7cbff76a101db978ec361fad9837cdecc8a4bd92c62e9f
steps 151 b4918c1c6e95cce17b8963f7725104dde842bca7911c02f12d1d3f04bf7e2df1cfdda48eda490d5a79e724adf480d00b43b70156378cd3605b9495b92331fc5c317210828adf14eb2757de31e3715c86b4d0cfd8bc9a3a5302a06f5a0d88c951dce51bf5
steps 201 53c5dceb9e79c9ce78007e4853d442159192462dc6079ea8d5111595109f116637e0c9daa9be6fb1b978981cbe06d230d02232cf0625c440efbeddba831e4219bdc6df2726eaea9aec4073893725c3f33890d49602ec1706e15b0045b144c6a75da31f40
steps 251 bd227b4acba22a5e727a1fa1f5b6a60a579f964455f965db07d0feeaea9eccaacab25abfdbf80e13e33513ad91f4b62675d80c77a670678e96c3126da23312404d4d4b2ac81bc86ab41f6f1372eeee8d3315321797942636c7add9ad61b887d466bf8bd4
steps 301 571f9bc1648ae730da8746c49a62ce2b239551defc5146db5bf0b2e3c7ccf2a9ccae86524e547b577301e1a0b601f1cd3364d492679f4aba6ebd14f652543bb3dddc6ffb04f3da1bef7b04ddffbf2ef63e0094e4f70310c1712c2d0bc57d7c334647b5d5
steps 351 5102c94e09ebcd4b29f2d061d733af6a02bd976f3c1a7efbf1677b49a16ad0df4978106aabb5db971ee357d76b02e8af91f7fe61fd8c649c359dbc4d18c415e2f8f2f80bebf79ecbace6cb5ef9b7a1cf14b79e12fdf5bb105cc659f83de4fb407c7e1a6f
steps 401 0fdeaa8c635ed56c5ea91c7d5268d498cf8f6e137c6fa7ada059c410b8e61e0370cd8b1fcb411ec29cce9ea7cd9686ab2a2e7b6ad3b3770ff3dc98abbf7e575dd1ab5b20aadc57483caa237a5b50845f888f10eb6428bfae8f6a153a36a179f4a2c1360c
steps 451 4f7230439359bd66e907bea1eba612e4c39a7a9b0b19247cdbbc2e42e3f21fba3970625e21e7ee69f0d36892177ac4b2a4cd5e21778f8c0e0cab9735e6ab545948e3abec8ee3f6da85d69a776fbc7b052fcfa302bbe5288ea2dd84489b644b12c0f402a7
steps 501 457a42ef51349a6808afd376bc97b6274eec67e416ca8b11024cd14bb80846949604d3aa728a3e301ffe7d811f1de930811695f1a996b14a506d8450f43e1c226ef5f6bd7dc2facec1f6966a5e14f0859ad85356d8cbc626d7403cbc3fffb2a05a55734c
steps 551 6f6e8a5820997cd62517c809b887d744b3b59f87b19430f24945191ec743b78b6bde4bf7556c29bdac893202cfdbe1410614596289c0cef337031a7283510786f4a001007dea3cadf70e32f51464af8ea52bc96b88f94e08e3a89c4eeecf537ec00b7843
steps 601 6a143a558872f58cd68eabd003c714f80b5a26443a89a52878f832aeb1bc92dad637e454712c211c5d7130a8631d002364692f75643d80ed7526bf350d60e5c8759a75223e8f12512c5861d42e963c64d62ccb4abbf6640abac57aa70ed28fd55b158e3f
steps 651 8edfc8624c3453115feeeb7a83591884f41a44b7c17a6b708ed40963a4caa97f3cfba4a1c2ad828ea76a51e155d8113f947114280fbd9291b60a27a372a456f6b973e9988b42180f00e6bac45753d40b86225b7132315d267029fe24789e7a63613e2bd4
steps 701 e2b8915f588f03831e253f2412e4df606bba3c1f05bb98b9ded8e28b70a08692a0afa05589a5847b91e67541f3ddd714f3a150d5ca165ba5c5ec95006ce57a95a9fc1559f4ad100605473183ae1bc888b15a74f285ec8dff28db1993dec0e8686fe2c20a
steps 751 4cfde78ae46351a8e6f416b1987840d6ee42ba6c39af298eb796774b4364eb1543fb52eef017ed63af28ca92f0b73770ec3aa549fed413786a24a76d1954dc7edacd8fcb1b93d63c6639393f164c24eb76da545fa717852be5a0ef863b0b60abcb9cc5e6
steps 801 8d5a48c9a48f3de514fc45b1c6b34800f3f3cb68c3cda380b30dd9a8b609ed89a55b6d48e06bd95be58fce0280e65c43c8627cd8088057073e2432b9bbf6e15c960f0bf70a61b4961b04320e66639689d32cfccb075c8dffba178eb660969fa5d00dd7b3
steps 851 325c46ab22f5ef70fc7eb3a91ed72d96851f6defb02af65f5294dd844eb23e34179d9aa640b4e6456c8ae7a640b05e256317360001ac57700eeb5c2fe38f99d7015511e910a1132ae4f89f35d9225314788df2235bed587552cb435005ca24ce3e14ef6f
steps 901 1a08b020dda397a1d3739d5f2cd41777c38f16c423c5e3a2c1042bf20aa4ffdf0a22d7a2fa8391c73e3756ac8eee20847ad51b5259dcb519d035643e4d3ecf9390d2808d56c45a226a1a1d3fb2207c1accce18b23393c67955526f0ccceb6b62646aeca4
steps 951 f98f726e78d91deb4775adcc85e1e752882ccf545abe65dbbc60b805c78b7084fa8f5c2853b9a5dfd7272549423dd3c05668f53c93a21cad63f23bdb27abefe32d2f21809c60388aeebecec72ea9a0136d8e682f9e6129db7e48409423e4c2b9deca13ac
steps 1001 aa5f1c4fe27f632b6e5d295098e00f5162bec3229bbf3fd6f030c64fad8ee435ea17912dab2be817fd7d67b62c1e10d777010a0a76978a8be61a5c4b28dd2b3bfe04464401d634a08e87fa716ad9c9b12a65e183744c3940147ae1fa5b39773de1284c68
steps 1051 2dc44706694edd34baa824bcb2dab0d82ccdcdd48adf88a2445f2f0e963dd2eee71de14d3769e2c29b7b1a0638ea75452dc8531a438c06d5b1d817cb2d106187fae11da2412b0a804e2467fcbc4305bddd35588d42a4adac14591fa859821ca58da2ebc3
steps 1101 ec9cdde6ce97f0a16f847cb7c3433e648ad096f3074384f4c2449deb2698da2a768ff7559923af8f4acbb30291f4c25da1f57c1064341ba15c708312e4553e81a577571dfc2ed56c846b5ef1667e975f2a14bcdf10f12f36f6e87d87d720cb79d6a05dc0
steps 1151 ccff2a904af45c740f1dbdc355577401e55048f06ccb70764904324033f821b4636da1b06d02a60b8b6fe9307a66eb6f4a111ff25f1146bfe71f27c0ea4f7cb3cd1b920aeb16e8b9c8e2733401a124a54c69d969bc8eb1a414c3618b1b89371da9b5acae
steps 1201 3592a9b0dc23196cb9ac9338a4a001dd12628c2a14c5799b56acf08003aeebcac05da4b40b44a6d43398c862877feb8b
check 61 50 3e04fd1f520fc119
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
set L8.dog3 tx 5
set L8.dog3 ty 8
set L8.dog3 x 81.6643753
set L8.dog3 y 6.79999971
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
set L9.dog1 moving 1
set L9.dog1 on 1
set L9.dog1 smells 0
set L9.dog1 speed 2
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 97.4747314
set L9.dog1 y 2.59925437
set L9.dog2 dead 0
set L9.dog2 moving 1
set L9.dog2 on 1
set L9.dog2 smells 0
set L9.dog2 speed 1.95000005
set L9.dog2 tx 5
set L9.dog2 ty 6
set L9.dog2 x 95.0740204
set L9.dog2 y 5.19999981
set L9.dog3 dead 0
set L9.dog3 moving 1
set L9.dog3 on 1
set L9.dog3 smells 0
set L9.dog3 speed 2
set L9.dog3 tx 7
set L9.dog3 ty 6
set L9.dog3 x 97.0900116
set L9.dog3 y 5.19999981
set L9.farmer1 moving 1
set L9.farmer1 on 1
set L9.farmer1 speed 1.5
set L9.farmer1 state 0
set L9.farmer1 tx 4
set L9.farmer1 ty 5
set L9.farmer1 x 94.0185623
set L9.farmer1 y 4.04944038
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
set pig ty 7
set pig x 90.7870331
set pig y 6.09887218
set timer left 68.6400604
set timer running 1
check 121 100 03e8f7c3efe64402
set L8.dog1 tx 6
set L8.dog1 x 80.3429184
set L8.dog1 y 0.400098085
set L8.dog2 tx 10
set L8.dog2 x 86.8657761
set L8.dog2 y 6.79996824
set L8.dog3 tx 7
set L8.dog3 x 83.5843124
set L8.dog4 tx 7
set L8.dog4 ty 2
set L8.dog4 x 82.2153244
set L8.dog4 y 1.99961162
set L9.bomb1 exploded 0
set L9.bomb1 x 93.0499954
set L9.bomb1 y 6.79999971
set L9.dog1 ty 5
set L9.dog1 x 98.1769791
set L9.dog1 y 4.47193241
set L9.dog2 tx 7
set L9.dog2 x 97.0240936
set L9.dog3 tx 9
set L9.dog3 x 99.0900574
set L9.farmer1 ty 6
set L9.farmer1 x 94.7398071
set L9.farmer1 y 5.18105507
set pig cooldown 1
set pig tx 1
set pig ty 8
set pig x 92.067688
set pig y 6.69998789
set timer left 67.6402283
check 181 150 59ac1e0bef7e2e9f
set L8.dog1 ty 2
set L8.dog1 x 81.2247314
set L8.dog1 y 1.93283534
set L8.dog2 tx 9
set L8.dog2 x 86.0578232
set L8.dog2 y 6.79999971
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 8
set L8.dog3 x 85.0434647
set L8.dog4 tx 9
set L8.dog4 x 84.2352066
set L8.dog4 y 1.99999952
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 7
set L9.dog1 x 98.7387848
set L9.dog1 y 5.97007561
set L9.dog2 tx 9
set L9.dog2 x 98.9741669
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 10
set L9.dog3 x 100.410088
set L9.farmer1 tx 6
set L9.farmer1 x 96.2395706
set L9.farmer1 y 5.19989014
set pig cooldown 0
set pig tx 0
set pig ty 5
set pig x 90.4304581
set pig y 4.73370457
set timer left 66.6403961
check 241 200 984088a3ec3c1bf5
drop L9.bomb1
set L8.dog1 tx 8
set L8.dog1 x 83.1193924
set L8.dog1 y 1.99994457
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 8
set L8.dog2 ty 7
set L8.dog2 x 84.7578659
set L8.dog2 y 6.01859522
set L8.dog3 moving 1
set L8.dog3 speed 1.91999996
set L8.dog3 tx 9
set L8.dog3 x 86.3490219
set L8.dog4 tx 8
set L8.dog4 ty 3
set L8.dog4 x 83.620697
set L8.dog4 y 2.98854256
set L9.bush(2,6) exploded 1
set L9.bush(4,8) exploded 1
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 ty 6
set L9.dog1 x 98.4578705
set L9.dog1 y 5.22101068
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 10
set L9.dog2 x 100.417221
set L9.dog3 moving 1
set L9.dog3 speed 2
set L9.dog3 tx 11
set L9.dog3 x 101.570114
set L9.farmer1 tx 7
set L9.farmer1 x 97.7395096
set L9.farmer1 y 5.19999981
set pig tx 1
set pig ty 4
set pig x 91.3679276
set pig y 3.70163512
set timer left 65.640564
check 301 250 3eb7835ecfcc1f40
drop L9.bush(2,6)
drop L9.bush(4,8)
set L8.dog1 ty 0
set L8.dog1 x 82.5396805
set L8.dog1 y 0.41151309
set L8.dog2 moving 1
set L8.dog2 speed 2.01999998
set L8.dog2 ty 8
set L8.dog2 x 85.4043198
set L8.dog2 y 6.78427601
set L8.dog3 tx 11
set L8.dog3 x 88.268959
set L8.dog4 tx 7
set L8.dog4 ty 4
set L8.dog4 x 82.474144
set L8.dog4 y 3.59989333
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 4
set L9.dog1 x 97.8539352
set L9.dog1 y 3.61050797
set L9.dog2 moving 1
set L9.dog2 speed 1.95000005
set L9.dog2 ty 5
set L9.dog2 x 100.281303
set L9.dog2 y 4.7930975
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 12
set L9.dog3 ty 5
set L9.dog3 x 102.150383
set L9.dog3 y 4.40117836
set L9.farmer1 tx 9
set L9.farmer1 x 99.2394485
set pig tx 2
set pig ty 6
set pig x 92.3177261
set pig y 5.27466297
set timer left 64.6407318
check 361 300 33e2c959a3628bd4
set L8.dog1 tx 6
set L8.dog1 x 80.6197433
set L8.dog1 y 0.400000572
set L8.dog2 tx 10
set L8.dog2 x 87.4240875
set L8.dog2 y 6.79998064
set L8.dog3 tx 12
set L8.dog3 ty 7
set L8.dog3 x 88.8035889
set L8.dog3 y 6.14939022
set L8.dog4 tx 6
set L8.dog4 ty 2
set L8.dog4 x 81.3558731
set L8.dog4 y 2.2821269
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 tx 9
set L9.dog1 x 98.8139572
set L9.dog1 y 3.60037994
set L9.dog2 x 100.103806
set L9.dog2 y 4.27681541
set L9.dog3 moving 1
set L9.dog3 speed 2
set L9.dog3 ty 6
set L9.dog3 x 102.365387
set L9.dog3 y 5.18865919
set L9.farmer1 tx 10
set L9.farmer1 x 100.547966
set L9.farmer1 y 5.47966003
set pig tx 3
set pig ty 8
set pig x 94.3416824
set pig y 6.69678974
set timer left 63.640831
check 421 350 2c68842824a4b5d5
set L8.dog1 tx 4
set L8.dog1 x 78.6998062
set L8.dog1 y 0.39999938
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 12
set L8.dog2 x 89.0399933
set L8.dog2 y 6.79999924
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 ty 5
set L8.dog3 x 88.1585388
set L8.dog3 y 4.4227643
set L8.dog4 ty 0
set L8.dog4 x 80.6203461
set L8.dog4 y 0.427466393
set L9.bomb2 exploded 0
set L9.bomb2 x 97.0499954
set L9.bomb2 y 6.79999971
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 10
set L9.dog1 ty 5
set L9.dog1 x 100.139275
set L9.dog1 y 4.37445927
set L9.dog2 tx 9
set L9.dog2 ty 6
set L9.dog2 x 99.4711151
set L9.dog2 y 5.19978285
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 11
set L9.dog3 x 101.485535
set L9.dog3 y 5.19955921
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 101.049088
set L9.farmer1 y 6.7975769
set pig cooldown 1
set pig tx 5
set pig x 96.2615051
set pig y 6.69922876
set timer left 62.6408081
check 481 400 b4dbb9768c301a6f
set L8.dog1 tx 2
set L8.dog1 x 76.7798691
set L8.dog1 y 0.399999142
set L8.dog2 moving 1
set L8.dog2 speed 2.01999998
set L8.dog2 tx 10
set L8.dog2 x 87.2624969
set L8.dog3 moving 1
set L8.dog3 speed 1.91999996
set L8.dog3 ty 4
set L8.dog3 x 87.8753967
set L8.dog3 y 3.66771698
set L8.dog4 tx 4
set L8.dog4 x 78.7073212
set L8.dog4 y 0.476605415
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 ty 4
set L9.dog1 x 99.9433212
set L9.dog1 y 3.84985828
set L9.dog2 tx 7
set L9.dog2 x 97.5210419
set L9.dog2 y 5.19999886
set L9.dog3 moving 1
set L9.dog3 speed 2
set L9.dog3 tx 9
set L9.dog3 x 99.925499
set L9.dog3 y 5.19999218
set pig cooldown 0
set pig tx 2
set pig x 93.2617493
set pig y 6.70192814
set timer left 61.6407852
check 541 450 4d5b90b25411360c
drop L9.bomb2
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 1
set L8.dog1 x 75.6663055
set L8.dog1 y 0.399999619
set L8.dog2 tx 8
set L8.dog2 x 85.2426147
set L8.dog2 y 6.79999971
set L8.dog3 tx 11
set L8.dog3 x 87.2095261
set L8.dog3 y 3.60028338
set L8.dog4 x 79.138504
set L8.dog4 y 0.405087948
set L9.bush(8,8) exploded 1
set L9.dog1 tx 8
set L9.dog1 x 98.0996857
set L9.dog1 y 3.60005927
set L9.dog2 tx 5
set L9.dog2 x 95.5709686
set L9.dog2 y 5.19999933
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 8
set L9.dog3 x 98.485466
set L9.dog3 y 5.19999933
set L9.farmer1 moving 1
set L9.farmer1 speed 1.5
set L9.farmer1 ty 7
set L9.farmer1 x 100.775208
set L9.farmer1 y 6.06723022
set pig ty 5
set pig x 92.2780991
set pig y 4.39856768
set timer left 60.6407623
check 601 500 7a17aedd719702a7
drop L9.bush(8,8)
set L8.dog1 moving 1
set L8.dog1 speed 1.91999996
set L8.dog1 tx 2
set L8.dog1 x 76.5878754
set L8.dog2 tx 9
set L8.dog2 x 85.8485794
set L8.dog3 tx 12
set L8.dog3 ty 6
set L8.dog3 x 88.3048477
set L8.dog3 y 4.81368399
set L8.dog4 tx 6
set L8.dog4 ty 1
set L8.dog4 x 80.8265762
set L8.dog4 y 0.888316154
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 x 96.8596573
set L9.dog1 y 3.60000014
set L9.dog2 speed 2.30749965
set L9.dog2 x 95.6522064
set L9.dog2 y 5.19999981
set L9.dog3 moving 1
set L9.dog3 speed 2
set L9.dog3 ty 7
set L9.dog3 x 98.7632217
set L9.dog3 y 6.03498602
set L9.farmer1 speed 2.55000019
set L9.farmer1 state 1
set L9.farmer1 tx 9
set L9.farmer1 ty 6
set L9.farmer1 x 99.376564
set L9.farmer1 y 5.20049191
set pig ty 7
set pig x 92.9521713
set pig y 6.19631243
set timer left 59.6407394
check 661 550 ae8440309a32734c
set L8.dog1 tx 4
set L8.dog1 x 78.5078125
set L8.dog2 tx 10
set L8.dog2 x 86.7373276
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 ty 7
set L8.dog3 x 88.7365494
set L8.dog3 y 5.96414185
set L8.dog4 tx 7
set L8.dog4 ty 2
set L8.dog4 x 82.0920181
set L8.dog4 y 1.9973501
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 tx 8
set L9.dog1 x 98.1396866
set L9.dog2 smells 1
set L9.dog2 speed 1.95000005
set L9.dog2 tx 7
set L9.dog2 x 97.6367111
set L9.dog3 smells 1
set L9.dog3 tx 7
set L9.dog3 ty 8
set L9.dog3 x 97.8441849
set L9.dog3 y 6.79957867
set L9.farmer1 tx 6
set L9.farmer1 x 96.8264389
set L9.farmer1 y 5.20000267
set pig tx 5
set pig ty 8
set pig x 95.6016541
set pig y 6.70192814
set timer left 58.6407166
check 721 600 cb1dc7cf797b7843
set L8.dog1 tx 6
set L8.dog1 x 80.4277496
set L8.dog2 tx 8
set L8.dog2 x 84.9419937
set L8.dog2 y 6.46402407
set L8.dog3 moving 1
set L8.dog3 speed 1.91999996
set L8.dog3 tx 11
set L8.dog3 ty 8
set L8.dog3 x 88.2402802
set L8.dog3 y 6.79829741
set L8.dog4 tx 9
set L8.dog4 x 84.1119003
set L8.dog4 y 1.99999762
set L9.bomb3 exploded 0
set L9.bomb3 x 96.0499954
set L9.bomb3 y 6.79999971
set L9.dog1 tx 10
set L9.dog1 x 99.9418564
set L9.dog1 y 3.89578533
set L9.dog2 smells 0
set L9.dog2 tx 9
set L9.dog2 x 99.6062698
set L9.dog3 moving 0
set L9.dog3 smells 0
set L9.dog3 speed 0
set L9.dog3 tx 6
set L9.dog3 x 97.0568542
set L9.dog3 y 6.7999959
set L9.farmer1 tx 5
set L9.farmer1 ty 8
set L9.farmer1 x 96.5333252
set L9.farmer1 y 6.79125929
set pig cooldown 1
set pig tx 2
set pig ty 7
set pig x 92.9943008
set pig y 6.30867147
set timer left 57.6406937
check 781 650 1513db2b3bc48e3f
set L8.dog1 tx 8
set L8.dog1 x 82.3476868
set L8.dog2 x 85.0256653
set L8.dog2 y 6.73497677
set L8.dog3 tx 9
set L8.dog3 x 86.320343
set L8.dog3 y 6.79999828
set L8.dog4 tx 8
set L8.dog4 ty 3
set L8.dog4 x 83.5779114
set L8.dog4 y 2.87439299
set L9.bomb4 exploded 0
set L9.bomb4 x 94.4499969
set L9.bomb4 y 5.19999981
set L9.dog1 ty 5
set L9.dog1 x 100.252922
set L9.dog1 y 4.67596102
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 10
set L9.dog2 x 100.425301
set L9.dog3 moving 1
set L9.dog3 smells 1
set L9.dog3 speed 2.29999971
set L9.dog3 ty 6
set L9.dog3 x 96.1597595
set L9.dog3 y 5.22052002
set L9.farmer1 tx 3
set L9.farmer1 x 94.1872787
set L9.farmer1 y 6.79999876
set pig tx 4
set pig ty 6
set pig x 94.2918701
set pig y 5.12890148
set timer left 56.6406708
check 841 700 264e8bf6a8b12bd4
drop L9.bomb3
set L8.dog1 x 82.9620667
set L8.dog2 tx 10
set L8.dog2 x 87.0189285
set L8.dog2 y 6.79999828
set L8.dog3 tx 10
set L8.dog3 x 86.8195267
set L8.dog3 y 6.79999971
set L8.dog4 tx 7
set L8.dog4 ty 4
set L8.dog4 x 82.5950928
set L8.dog4 y 3.59986091
set L9.dog1 ty 8
set L9.dog1 x 100.955666
set L9.dog1 y 6.54842472
set L9.dog2 moving 1
set L9.dog2 speed 1.95000005
set L9.dog2 ty 5
set L9.dog2 x 100.07682
set L9.dog2 y 4.20640755
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 3
set L9.dog3 x 93.4647675
set L9.dog3 y 5.20000029
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 state 2
set L9.farmer1 x 94.3402863
set pig cooldown 0
set pig tx 1
set pig x 91.6957779
set pig y 5.09926319
set timer left 55.6406479
check 901 750 2f74ef34d7c9c20a
drop L9.bomb4
drop L9.dog3
set L8.dog1 tx 6
set L8.dog1 x 81.0421295
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 7
set L8.dog2 x 86.7614746
set L8.dog2 y 6.03412199
set L8.dog3 tx 12
set L8.dog3 x 88.7394638
set L8.dog4 tx 6
set L8.dog4 ty 2
set L8.dog4 x 81.3984299
set L8.dog4 y 2.39550686
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 9
set L9.dog1 x 100.080276
set L9.dog1 y 6.79917765
set L9.dog2 ty 6
set L9.dog2 x 100.32383
set L9.dog2 y 4.86351347
set L9.farmer1 tx 4
set L9.farmer1 ty 7
set L9.farmer1 x 94.7893219
set L9.farmer1 y 6.12097263
set pig tx 0
set pig ty 4
set pig x 90.0713348
set pig y 3.80763054
set timer left 54.640625
check 961 800 cf9938ca4c85c5e6
set L8.dog1 tx 4
set L8.dog1 x 79.1221924
set L8.dog2 moving 1
set L8.dog2 speed 2.01999998
set L8.dog2 tx 9
set L8.dog2 ty 8
set L8.dog2 x 85.874794
set L8.dog2 y 6.79978943
set L8.dog3 ty 6
set L8.dog3 x 88.4832993
set L8.dog3 y 5.28879404
set L8.dog4 ty 0
set L8.dog4 x 80.6890717
set L8.dog4 y 0.504171133
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 tx 8
set L9.dog1 x 98.9276047
set L9.dog1 y 6.43024111
set L9.dog2 tx 8
set L9.dog2 x 98.8479996
set L9.dog2 y 5.19993353
set L9.farmer1 moving 1
set L9.farmer1 speed 2.55000019
set L9.farmer1 x 94.7220993
set L9.farmer1 y 5.92841768
set pig tx 3
set pig x 92.9090881
set pig y 3.69527102
set timer left 53.6406021
check 1021 850 d5a5c983aba1d7b3
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 ty 1
set L8.dog1 x 78.948082
set L8.dog1 y 1.19468141
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 8
set L8.dog2 ty 7
set L8.dog2 x 84.7544327
set L8.dog2 y 6.011199
set L8.dog3 ty 8
set L8.dog3 x 88.9012451
set L8.dog3 y 6.40339136
set L8.dog4 tx 4
set L8.dog4 x 78.7219925
set L8.dog4 y 0.40000248
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 6
set L9.dog1 x 98.4640198
set L9.dog1 y 5.23729324
set L9.dog2 smells 1
set L9.dog2 tx 6
set L9.dog2 x 96.8979263
set L9.dog2 y 5.19999933
set L9.farmer1 ty 4
set L9.farmer1 x 93.8276672
set L9.farmer1 y 3.54044175
set pig tx 4
set pig ty 5
set pig x 94.0860901
set pig y 4.59414482
set timer left 52.6405792
check 1081 900 c34e1f5b5a7fef6f
set L8.dog2 moving 1
set L8.dog2 speed 2.01999998
set L8.dog2 tx 7
set L8.dog2 ty 8
set L8.dog2 x 84.4725876
set L8.dog2 y 6.78623724
set L8.dog3 tx 11
set L8.dog3 x 87.5520248
set L8.dog3 y 6.79999876
set L8.dog4 x 79.0173111
set L8.dog4 y 0.406289101
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 ty 4
set L9.dog1 x 97.9162292
set L9.dog1 y 3.77663374
set L9.dog2 speed 2.92500019
set L9.dog2 tx 4
set L9.dog2 x 94.6878815
set L9.farmer1 ty 1
set L9.farmer1 x 92.9323044
set L9.farmer1 y 1.15282345
set pig tx 5
set pig ty 8
set pig x 95.642067
set pig y 6.68663311
set timer left 51.6405563
check 1141 950 b62e1116b85beca4
set L8.dog1 moving 1
set L8.dog1 speed 1.91999996
set L8.dog1 tx 5
set L8.dog1 ty 0
set L8.dog1 x 79.6881485
set L8.dog1 y 0.400000811
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 6
set L8.dog2 x 83.0588226
set L8.dog2 y 6.79999495
set L8.dog3 tx 9
set L8.dog3 x 86.3616638
set L8.dog3 y 6.79999971
set L8.dog4 tx 6
set L8.dog4 x 80.7819595
set L8.dog4 y 0.775628805
set L9.dog1 tx 10
set L9.dog1 x 99.6997299
set L9.dog1 y 3.60011816
set L9.dog2 tx 7
set L9.dog2 x 97.6129913
set L9.farmer1 tx 6
set L9.farmer1 ty 0
set L9.farmer1 x 94.4480667
set L9.farmer1 y 0.400132179
set pig tx 8
set pig x 98.6402054
set pig y 6.70007324
set timer left 50.6405334
check 1201 1000 8fa791021f0613ac
set L8.dog1 tx 6
set L8.dog1 ty 1
set L8.dog1 x 80.9868164
set L8.dog1 y 1.29826593
set L8.dog2 moving 1
set L8.dog2 speed 2.01999998
set L8.dog2 tx 8
set L8.dog2 x 84.9171143
set L8.dog2 y 6.79999924
set L8.dog3 tx 8
set L8.dog3 x 84.9793091
set L8.dog4 tx 7
set L8.dog4 ty 2
set L8.dog4 x 81.9708252
set L8.dog4 y 1.99531841
set L9.bomb5 exploded 0
set L9.bomb5 x 101.049995
set L9.bomb5 y 6.79999971
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 3
set L9.dog1 x 99.5513611
set L9.dog1 y 2.80405378
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 10
set L9.dog2 x 100.421097
set L9.farmer1 moving 0
set L9.farmer1 on 0
set L9.farmer1 speed 0
set L9.farmer1 x 94.6010742
set L9.farmer1 y 0.400032282
set pig cooldown 1
set pig tx 9
set pig x 99.8401566
set timer left 49.6405106
check 1261 1050 459345e2e6004c68
set L8.dog1 tx 7
set L8.dog1 ty 2
set L8.dog1 x 82.4331894
set L8.dog1 y 1.99986839
set L8.dog2 tx 7
set L8.dog2 x 84.270752
set L8.dog3 tx 6
set L8.dog3 x 83.0593719
set L8.dog4 tx 9
set L8.dog4 x 83.9907074
set L8.dog4 y 1.99999583
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 tx 9
set L9.dog1 ty 4
set L9.dog1 x 99.2464294
set L9.dog1 y 3.59623265
set L9.dog2 moving 1
set L9.dog2 smells 0
set L9.dog2 speed 1.95000005
set pig cooldown 0
set pig tx 7
set pig x 98.1602249
set timer left 48.6404877
check 1321 1100 3819ea62a76cebc3
drop L9.bomb5
set L8.dog1 tx 8
set L8.dog1 ty 1
set L8.dog1 x 82.857666
set L8.dog1 y 0.953942537
set L8.dog2 tx 6
set L8.dog2 ty 7
set L8.dog2 x 82.7678375
set L8.dog2 y 6.04621458
set L8.dog3 tx 4
set L8.dog3 x 81.1394348
set L8.dog4 tx 8
set L8.dog4 ty 3
set L8.dog4 x 83.5359192
set L8.dog4 y 2.76070356
set L9.bush(12,8) exploded 1
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 8
set L9.dog1 x 97.8863983
set L9.dog1 y 3.59998798
set L9.dog2 ty 4
set L9.dog2 x 99.9535904
set L9.dog2 y 3.87629056
set L9.key1 on 1
set L9.key1 x 103.049995
set L9.key1 y 6.79999971
set pig tx 8
set pig x 98.9401932
set timer left 47.6404648
check 1381 1150 2ff77b2c8dce5dc0
drop L9.bush(12,8)
set L8.dog1 tx 7
set L8.dog1 ty 0
set L8.dog1 x 81.3115158
set L8.dog1 y 0.400067806
set L8.dog2 ty 8
set L8.dog2 x 83.3195419
set L8.dog2 y 6.77484798
set L8.dog3 tx 3
set L8.dog3 x 80.1410675
set L8.dog4 tx 7
set L8.dog4 ty 4
set L8.dog4 x 82.7162857
set L8.dog4 y 3.59983802
set L9.dog1 moving 1
set L9.dog1 speed 2
set L9.dog1 ty 6
set L9.dog1 x 98.447403
set L9.dog1 y 5.19308472
set L9.dog2 smells 1
set L9.dog2 speed 2.82749915
set L9.dog2 tx 9
set L9.dog2 ty 6
set L9.dog2 x 99.6819
set L9.dog2 y 5.19387531
set pig tx 11
set pig x 101.940071
set timer left 46.6404419
check 1441 1200 a099e0a48f6dacae
set L8.dog1 tx 5
set L8.dog1 x 79.3915787
set L8.dog1 y 0.400000095
set L8.dog2 tx 7
set L8.dog2 x 84.5310593
set L8.dog2 y 6.79993486
set L8.dog3 tx 5
set L8.dog3 x 82.0610046
set L8.dog4 tx 6
set L8.dog4 ty 3
set L8.dog4 x 81.4410095
set L8.dog4 y 2.5089798
set L9.dog1 speed 2.29999995
set L9.dog1 tx 9
set L9.dog1 ty 8
set L9.dog1 x 99.5940857
set L9.dog1 y 6.79060555
set L9.dog2 smells 0
set L9.dog2 speed 2.24250007
set L9.dog2 tx 7
set L9.dog2 x 96.9940262
set L9.dog2 y 5.19999981
set L9.key1 on 0
set pig key 1
set pig tx 12
set pig ty 5
set pig x 102.102768
set pig y 4.73378992
set timer left 45.640419
check 1470 1224 9faf10ebd6df1817
drop L9.key1
set L8.dog1 tx 4
set L8.dog1 x 78.4316101
set L8.dog1 y 0.39999938
set L8.dog2 tx 8
set L8.dog2 x 85.5410004
set L8.dog2 y 6.7999959
set L8.dog3 tx 6
set L8.dog3 x 83.0209732
set L8.dog4 ty 2
set L8.dog4 x 81.0862656
set L8.dog4 y 1.56333637
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 x 100.007996
set L9.dog1 y 6.79913521
set L9.dog2 speed 1.95000005
set L9.dog2 tx 5
set L9.dog2 x 95.8726959
set flow level 10
set flow stars 3
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 101.849998
set pig y 3.5999999
set timer left 45.160408
set timer running 0
end 1470

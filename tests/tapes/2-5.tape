bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 2-5
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 133 kd 41
input 134 ku 41
input 135 ax 0 -1 -1
input 144 ax 0 0 -1
input 144 ax 1 -1 -1
input 158 ax 1 0 -1
input 195 kd 41
input 196 ku 41
input 197 ax 1 1 -1
input 242 ax 0 1 -1
input 242 ax 1 0 -1
input 258 ax 0 0 -1
input 288 ax 0 1 -1
input 307 ax 0 0 -1
input 307 ax 1 -1 -1
input 314 ax 1 1 -1
input 316 ax 1 -1 -1
input 317 ax 1 1 -1
input 318 ax 1 -1 -1
input 319 ax 1 1 -1
input 320 ax 1 -1 -1
input 322 ax 1 1 -1
input 323 ax 1 -1 -1
input 324 ax 1 1 -1
input 325 ax 1 -1 -1
input 326 ax 1 1 -1
input 328 ax 1 -1 -1
input 329 ax 1 1 -1
input 330 ax 1 -1 -1
input 331 ax 1 1 -1
input 332 ax 1 -1 -1
input 334 ax 1 1 -1
input 335 ax 1 -1 -1
input 336 ax 1 1 -1
input 337 ax 1 -1 -1
input 338 ax 1 1 -1
input 346 ax 0 1 -1
input 346 ax 1 0 -1
input 385 ax 0 0 -1
input 385 ax 1 -1 -1
input 414 kd 41
input 415 ku 41
input 415 ax 1 0 -1
input 416 ax 1 1 -1
input 480 ax 0 1 -1
input 480 ax 1 0 -1
input 560 ax 0 0 -1
input 560 ax 1 -1 -1
input 624 ax 0 1 -1
input 624 ax 1 0 -1
input 664 ax 0 0 -1
input 664 ax 1 -1 -1
input 676 kd 41
input 677 ku 41
input 678 ax 1 1 -1
input 688 ax 0 -1 -1
input 688 ax 1 0 -1
input 721 ax 0 0 -1
input 721 ax 1 -1 -1
input 733 ax 1 0 -1
input 738 kd 41
input 739 ku 41
input 740 ax 1 1 -1
input 752 ax 0 -1 -1
input 752 ax 1 0 -1
input 773 ax 0 0 -1
input 801 kd 41
input 802 ku 41
input 803 ax 0 -1 -1
input 822 ax 0 0 -1
input 822 ax 1 -1 -1
input 852 ax 0 -1 -1
input 852 ax 1 0 -1
input 863 ax 0 1 -1
input 947 ax 0 0 -1
input 947 ax 1 1 -1
input 1010 ax 0 1 -1
input 1010 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325a8d4d8e76b2585bc8d9cd812756aa24425d1a5b9e5070b2a16c2b9fa9975ea5cbd473344
steps 51 8d7ad79390ca2c018e66c490875367982ce81cae1a80447225ec104d6f8b27e844279d160e305c1c8dc918f7a87f557fc1872022e50db4cc0566c8af2f4f096af160119b90db2b6b6c676a09ccf99cc8fc116cdd1052c9f3cb71660698e354faacafecb5
steps 101 bec7329cd3fe17109e995152457a9a2fe4f59a16743bb94aed5c50a79e7dc53c54252c1a56740f0e203602bebdc554e88d210bfd063cffd136226ea6d22b486f91f3629512398132ee5e29cd15a94ba8d17ddcb632b9f05b8fcb16f6a53dcb993b027386
steps 151 d963429c864a44e8f8fa6d3a0f54e5af0f2757af2ee423057dc65785fc9e7e049565310a35193cd3d6f53add52f132455999fb181958a23466a0e046af02e15445b543e6681b83eda6f85dbf8d425e89ee84f443a413072ce271da56067ef49a1ce8f14d
steps 201 4885dac6a90383a3a8eaf8c008d7320d473bd003a5c4ae711f3c2f1fcb769757ddb918e5f125ab960755748591343856967e9ed7d01d947859dda0873f43187705cde94ae04b77d5f2a7d217b0b9b2e19a640efe7aecc30b822b92bc4e6c0a8699826ea0
steps 251 37f553b5babbeb48fb29f06363257c9df0a426d847e167b0456aa7c2dded2871e4147390c3323be546f6fb8f3d265b878ff399789ceca213b1bf1cda33b44cd641e7c762764168b8135be77e0abd5469f927105cd227ea535a663c9badae66f26d8e8b26
steps 301 d81bb82a6d3f31444801f1c2f5903ebb1a03443d6972b2f6079eb3d65c666178caaf6dff753c0565573ded6faf53477c4ea54aa015d93ae4415ebf949e73596ddd02bef584db0473dee375e1a5c7859c3c6ef5c46cdc18433cbeee73a9af9858912d9897
steps 351 b85a8e7e3a9151c6314bc55591dcc2e9e436e587ed274af953e9f932bd715a1c3483491d0852ea1f98c684789f4b8a0d49a0ef961ee0758750d5c24235f0c456ac308467a7b34e745f3ce7b1251c6d597603d38d66dc22acce948d122a1ffb1dc2b45aa7
steps 401 845679ea09e70da47041b7209e999fb1e0b70c06cbd3f7e4acd0c14019eda3fe976f3e51adb285a9854f43f87c6828789923d2056046cc4a32158bd1f7a14a6faa854b67df660460d0a2854f7f0b02c705cc3ce8fbbd6eac3bff6dfffb2304a8f99e4cf7
steps 451 ebb4755dd37b91f1a0ebec6cea2b78a8c670508b6dc1d5132437a1f6174184fe92f01a2344b820d75526d8efaba785e3d55c7136148cac6c8b017e55f3a8982d8969947abb85d34a5a673f1c4be0840baccce550fa8df96557417af20b71eeeb2b96d433
steps 501 8c6aa323996c0d97e8de541cdd04c3c104ac41ac205c5b4a881d36c72769d7ae8b33340eb9838c650c2abfeb5351b8501ac236e1e0d6446eb5289443bec6cdae86e00689e8f845e40ba5c6b9fe65f86a6b2d8a407658d677782e54703e027e0e64ff7cd3
steps 551 ebb3970acce467c4f85566ba20172f5a44e169fd4e0c0d7a0a5b06a535e3696f3d6c462d967fb42b4f24b646b01766ecc5a4795e4ad7a99831b3ea69c6986709aa35beb585fc31562f555f910edcb7669a37f0a552198dcf08ac8518630927315cbac82e
steps 601 12a8b1e737cdc33a73e2e08e784add7c64df8bb81771f0be85770efe1ddb8d4d8846b572b305c065adedf30a59a896695231b98b4df6692c69aa5602049e19305173f3fe2f6ca4316a55f805226fb25ff10f2185160fda77c08996cfc6a5ca18e260e360
steps 651 7c23084e38dafd274fc41c24e220a17382f847078ee7b490de675d560bf492cd3a7a2203e719798a8c13bfb590db0d1cd4ccf4e9b69d5763ca9ba87c429f8bed26b59c40c87790a4a1f80a486cfd817103437c179dca1f6b3eb4fcb447ca11b96c374c19
steps 701 139415b70d1c08045597836c33f572aa8318322511adef68e6340cf01838a71b077d5a0b52ba632eb350f8610d13466be00c770e6ddbe671a9d7ad6e118f78a602c13318dbf49a6c6a8f4da86a1638f82e38ca5fe8b91eb14f949b20ada7de4ae05e790b
steps 751 11b0560e05148b1782778e8a71bf0d7cef7d3846cccdc5bc7eeb5dfc865bc14b35e93ec62dce607f46cfbe41c6209ddc55fe36eb4d9c1a702765f58e6f38b5708b2295c296e144b4a0b15607461b22a4e8a350ee4a19d014ecfd1bfe742c42281172e98c
steps 801 3f0032267a1fcb2faec884e4342d14384f48b3d79aa2f762af9785750d7b9b0665f03471c2c12140ee5a201200f00d07d2ade4b429b45ab0570ad9e52fac083da9203cc4f8598b4a4d1bdb4c8242f2127137d70b304f034151780570bbd7662c1580
check 61 50 36ae1b9c02a33344
set L4.bush(10,2) exploded 0
set L4.bush(11,1) exploded 0
set L4.bush(12,6) exploded 0
set L4.bush(12,8) exploded 0
set L4.bush(2,2) exploded 0
set L4.bush(2,8) exploded 0
set L4.bush(3,5) exploded 0
set L4.bush(4,4) exploded 0
set L4.bush(5,1) exploded 0
set L4.bush(6,0) exploded 0
set L4.bush(6,8) exploded 0
set L4.bush(7,3) exploded 0
set L4.bush(8,4) exploded 0
set L4.bush(9,7) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 1
set L4.dog1 on 1
set L4.dog1 smells 0
set L4.dog1 speed 2.04999995
set L4.dog1 tx 11
set L4.dog1 ty 4
set L4.dog1 x 46.5060043
set L4.dog1 y 3.5999999
set L4.dog2 dead 0
set L4.dog2 moving 1
set L4.dog2 on 1
set L4.dog2 smells 0
set L4.dog2 speed 2
set L4.dog2 tx 4
set L4.dog2 ty 1
set L4.dog2 x 39.0252762
set L4.dog2 y 1.40074682
set L4.dog3 dead 0
set L4.dog3 moving 1
set L4.dog3 on 1
set L4.dog3 smells 0
set L4.dog3 speed 2.04999995
set L4.dog3 tx 6
set L4.dog3 ty 5
set L4.dog3 x 42.2196579
set L4.dog3 y 4.58576441
set L4.farmer1 moving 1
set L4.farmer1 on 1
set L4.farmer1 speed 1.5
set L4.farmer1 state 0
set L4.farmer1 tx 10
set L4.farmer1 ty 7
set L4.farmer1 x 46.8814697
set L4.farmer1 y 6.35056114
set L5.bush(10,4) exploded 0
set L5.bush(11,3) exploded 0
set L5.bush(12,0) exploded 0
set L5.bush(12,8) exploded 0
set L5.bush(13,7) exploded 0
set L5.bush(14,0) exploded 0
set L5.bush(14,8) exploded 0
set L5.bush(2,4) exploded 0
set L5.bush(2,8) exploded 0
set L5.bush(3,3) exploded 0
set L5.bush(4,0) exploded 0
set L5.bush(4,6) exploded 0
set L5.bush(5,7) exploded 0
set L5.bush(6,2) exploded 0
set L5.bush(7,1) exploded 0
set L5.bush(7,5) exploded 0
set L5.bush(8,8) exploded 0
set L5.bush(9,5) exploded 0
set L5.dog1 dead 0
set L5.dog1 moving 1
set L5.dog1 on 1
set L5.dog1 smells 0
set L5.dog1 speed 2.0999999
set L5.dog1 tx 9
set L5.dog1 ty 2
set L5.dog1 x 58.5779991
set L5.dog1 y 1.99999988
set L5.dog2 dead 0
set L5.dog2 moving 1
set L5.dog2 on 1
set L5.dog2 smells 0
set L5.dog2 speed 2.04999995
set L5.dog2 tx 5
set L5.dog2 ty 8
set L5.dog2 x 55.7060051
set L5.dog2 y 6.79999971
set L5.dog3 dead 0
set L5.dog3 moving 1
set L5.dog3 on 1
set L5.dog3 smells 0
set L5.dog3 speed 2.0999999
set L5.dog3 tx 7
set L5.dog3 ty 0
set L5.dog3 x 55.3219986
set L5.dog3 y 0.400000095
set L5.farmer1 moving 1
set L5.farmer1 on 1
set L5.farmer1 speed 1.54999995
set L5.farmer1 state 0
set L5.farmer1 tx 8
set L5.farmer1 ty 6
set L5.farmer1 x 58.9459724
set L5.farmer1 y 5.19999981
set L5.farmer2 moving 1
set L5.farmer2 on 1
set L5.farmer2 speed 1.5
set L5.farmer2 state 0
set L5.farmer2 tx 2
set L5.farmer2 ty 6
set L5.farmer2 x 51.9700203
set L5.farmer2 y 5.19999981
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
set pig ty 2
set pig x 50.210022
set pig y 1.99999988
set timer left 39.6399918
set timer running 1
check 121 100 c0af17ca4b09ecb5
set L4.dog1 tx 12
set L4.dog1 ty 3
set L4.dog1 x 47.58358
set L4.dog1 y 2.90022945
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 ty 0
set L4.dog2 x 38.6601105
set L4.dog2 y 0.426957846
set L4.dog3 ty 3
set L4.dog3 x 41.4998512
set L4.dog3 y 2.66628242
set L4.farmer1 ty 6
set L4.farmer1 x 46.1602058
set L4.farmer1 y 5.21896648
set L5.dog1 tx 8
set L5.dog1 ty 3
set L5.dog1 x 57.5345688
set L5.dog1 y 2.75494647
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 6
set L5.dog2 x 57.0180168
set L5.dog3 tx 8
set L5.dog3 ty 1
set L5.dog3 x 56.9251442
set L5.dog3 y 1.13899612
set L5.farmer1 tx 10
set L5.farmer1 x 60.4958839
set L5.farmer2 tx 0
set L5.farmer2 x 50.4700813
set pig tx 4
set pig x 53.2100906
set timer left 38.6399689
check 181 150 4c2727baadef7386
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 1
set L4.dog1 x 46.9536858
set L4.dog1 y 1.20982361
set L4.dog2 moving 1
set L4.dog2 speed 2
set L4.dog2 tx 2
set L4.dog2 x 36.7004471
set L4.dog2 y 0.400014162
set L4.dog3 tx 7
set L4.dog3 ty 2
set L4.dog3 x 42.6080399
set L4.dog3 y 2.00009513
set L4.farmer1 tx 8
set L4.farmer1 x 44.6604424
set L4.farmer1 y 5.20010996
set L5.bomb1 exploded 0
set L5.bomb1 x 54.25
set L5.bomb1 y 1.99999988
set L5.dog1 x 57.4153786
set L5.dog1 y 2.44077277
set L5.dog2 moving 1
set L5.dog2 speed 2.04999995
set L5.dog2 ty 6
set L5.dog2 x 56.7019691
set L5.dog2 y 5.21204996
set L5.dog3 tx 9
set L5.dog3 ty 2
set L5.dog3 x 58.4538918
set L5.dog3 y 1.99982953
set L5.farmer1 tx 12
set L5.farmer1 x 62.0457954
set L5.farmer2 ty 4
set L5.farmer2 x 49.9259758
set L5.farmer2 y 3.80226517
set pig cooldown 1
set pig ty 1
set pig x 53.1372719
set pig y 1.32584274
set timer left 37.639946
check 241 200 1d9e0bb08e51f14d
set L4.dog1 moving 1
set L4.dog1 speed 2.04999995
set L4.dog1 ty 2
set L4.dog1 x 47.2272148
set L4.dog1 y 1.93922806
set L4.dog2 x 36.9404526
set L4.dog2 y 0.400002241
set L4.dog3 tx 8
set L4.dog3 ty 0
set L4.dog3 x 42.7427406
set L4.dog3 y 0.64792943
set L4.farmer1 tx 7
set L4.farmer1 x 43.1605034
set L4.farmer1 y 5.19999981
set L5.bomb2 exploded 0
set L5.bomb2 x 52.9500008
set L5.bomb2 y 1.19999981
set L5.dog1 tx 10
set L5.dog1 ty 2
set L5.dog1 x 58.8910751
set L5.dog1 y 2.00008678
set L5.dog2 tx 8
set L5.dog2 x 58.3176651
set L5.dog2 y 4.88968945
set L5.dog3 tx 11
set L5.dog3 x 60.5538826
set L5.dog3 y 2.00000191
set L5.farmer1 tx 13
set L5.farmer1 x 63.5957069
set L5.farmer2 ty 2
set L5.farmer2 x 49.3991928
set L5.farmer2 y 2.39781952
set pig ty 4
set pig x 53.9168091
set pig y 3.40449381
set timer left 36.6399231
check 301 250 1253c6e684256ea0
drop L5.bomb1
drop L5.bush(6,2)
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 4
set L4.dog1 x 47.8462448
set L4.dog1 y 3.58998513
set L4.dog2 tx 4
set L4.dog2 x 38.7423592
set L4.dog2 y 0.695883274
set L4.dog3 tx 10
set L4.dog3 x 44.4603882
set L4.dog3 y 0.400032043
set L4.farmer1 tx 6
set L4.farmer1 ty 5
set L4.farmer1 x 42.1692696
set L4.farmer1 y 4.448102
set L5.dog1 ty 1
set L5.dog1 x 58.9226875
set L5.dog1 y 1.12761068
set L5.dog2 ty 5
set L5.dog2 x 58.1582947
set L5.dog2 y 4.42421722
set L5.dog3 tx 12
set L5.dog3 ty 4
set L5.dog3 x 61.7481346
set L5.dog3 y 3.32894349
set L5.farmer1 moving 0
set L5.farmer1 speed 0
set L5.farmer1 tx 14
set L5.farmer1 x 64.432663
set L5.farmer2 tx 1
set L5.farmer2 x 50.3316689
set L5.farmer2 y 2.00003433
set pig cooldown 0
set pig tx 6
set pig x 55.3698273
set pig y 3.49808073
set timer left 35.6399002
check 361 300 84b11f10b5f98b26
drop L5.bomb2
drop L5.bush(4,0)
set L4.dog1 moving 1
set L4.dog1 speed 2.04999995
set L4.dog1 tx 11
set L4.dog1 x 46.9853172
set L4.dog1 y 3.5986414
set L4.dog2 tx 5
set L4.dog2 ty 2
set L4.dog2 x 39.8756561
set L4.dog2 y 1.98631883
set L4.dog3 tx 12
set L4.dog3 x 46.5104065
set L4.dog3 y 0.399999142
set L4.farmer1 ty 3
set L4.farmer1 x 41.6415176
set L4.farmer1 y 3.04402757
set L5.dog1 moving 0
set L5.dog1 speed 0
set L5.dog1 tx 9
set L5.dog1 ty 0
set L5.dog1 x 57.691555
set L5.dog1 y 0.400812387
set L5.dog2 smells 1
set L5.dog2 speed 2.08416653
set L5.dog2 tx 9
set L5.dog2 ty 6
set L5.dog2 x 59.9393501
set L5.dog2 y 5.19994545
set L5.dog3 ty 6
set L5.dog3 x 62.3971977
set L5.dog3 y 5.05920601
set L5.farmer2 speed 2.55000019
set L5.farmer2 state 1
set L5.farmer2 tx 3
set L5.farmer2 x 52.668129
set L5.farmer2 y 2.00000048
set pig tx 7
set pig x 56.449852
set timer left 34.6398773
check 421 350 b3c601baaecf9897
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 10
set L4.dog1 ty 3
set L4.dog1 x 45.5514221
set L4.dog1 y 2.80346274
set L4.dog2 x 40.715435
set L4.dog2 y 1.99971867
set L4.dog3 ty 2
set L4.dog3 x 47.324501
set L4.dog3 y 2.19873333
set L4.farmer1 ty 2
set L4.farmer1 x 41.6417503
set L4.farmer1 y 2.00287008
set L5.bomb3 exploded 0
set L5.bomb3 x 57.25
set L5.bomb3 y 1.99999988
set L5.dog1 moving 1
set L5.dog1 smells 1
set L5.dog1 speed 2.48499942
set L5.dog1 tx 8
set L5.dog1 ty 1
set L5.dog1 x 56.9200134
set L5.dog1 y 1.10998154
set L5.dog2 moving 0
set L5.dog2 smells 0
set L5.dog2 speed 0
set L5.dog2 tx 11
set L5.dog2 x 61.4119301
set L5.dog2 y 5.19999933
set L5.dog3 ty 3
set L5.dog3 x 61.659832
set L5.dog3 y 3.09290886
set L5.farmer1 moving 1
set L5.farmer1 speed 2.09250045
set L5.farmer1 state 1
set L5.farmer1 tx 13
set L5.farmer1 x 62.9542732
set L5.farmer2 tx 4
set L5.farmer2 ty 4
set L5.farmer2 x 54.1441116
set L5.farmer2 y 3.57822824
set pig cooldown 1
set pig tx 8
set pig ty 2
set pig x 57.2072411
set pig y 2.32174492
set timer left 33.6398544
check 481 400 65db355ecfbe5aa7
set L4.dog1 moving 1
set L4.dog1 speed 2.04999995
set L4.dog1 ty 4
set L4.dog1 x 45.7672806
set L4.dog1 y 3.37933421
set L4.dog2 tx 6
set L4.dog2 ty 4
set L4.dog2 x 41.767746
set L4.dog2 y 3.38090801
set L4.dog3 ty 3
set L4.dog3 x 47.6412277
set L4.dog3 y 3.04329515
set L4.farmer1 tx 8
set L4.farmer1 x 43.1416893
set L4.farmer1 y 2.00000286
set L5.dog1 moving 0
set L5.dog1 smells 0
set L5.dog1 speed 0
set L5.dog1 tx 9
set L5.dog1 ty 2
set L5.dog1 x 58.2391243
set L5.dog1 y 1.99950874
set L5.dog2 moving 1
set L5.dog2 speed 2.04999995
set L5.dog2 tx 12
set L5.dog2 x 62.6009407
set L5.dog3 tx 11
set L5.dog3 ty 2
set L5.dog3 x 60.2961006
set L5.dog3 y 2.00141692
set L5.farmer1 speed 2.63499999
set L5.farmer1 tx 12
set L5.farmer1 ty 4
set L5.farmer1 x 61.7141571
set L5.farmer1 y 3.2376833
set L5.farmer2 tx 7
set L5.farmer2 x 56.6937485
set L5.farmer2 y 3.59999442
set pig cooldown 0
set pig ty 6
set pig x 58.2996025
set pig y 5.07454872
set timer left 32.6398315
check 541 450 d7adc43bc9af4cf7
drop L5.bomb3
drop L5.dog1
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 11
set L4.dog1 x 46.8228798
set L4.dog1 y 3.59923005
set L4.dog2 ty 3
set L4.dog2 x 41.6975899
set L4.dog2 y 3.1936121
set L4.dog3 ty 1
set L4.dog3 x 46.9214287
set L4.dog3 y 1.12380838
set L4.farmer1 ty 0
set L4.farmer1 x 42.7526627
set L4.farmer1 y 0.673931599
set L5.dog2 tx 14
set L5.dog2 x 64.3748093
set L5.dog2 y 5.0077343
set L5.dog3 tx 10
set L5.dog3 ty 1
set L5.dog3 x 58.872303
set L5.dog3 y 0.990442276
set L5.farmer1 tx 11
set L5.farmer1 ty 2
set L5.farmer1 x 59.9340248
set L5.farmer1 y 2.00000095
set L5.farmer2 moving 0
set L5.farmer2 speed 0
set L5.farmer2 state 2
set L5.farmer2 tx 8
set L5.farmer2 x 57.8157196
set L5.farmer2 y 3.59999967
set pig tx 11
set pig x 61.2965622
set pig y 5.0974679
set timer left 31.6398087
check 601 500 20fc5733c640d433
set L4.dog1 moving 1
set L4.dog1 speed 2.04999995
set L4.dog1 tx 12
set L4.dog1 ty 3
set L4.dog1 x 47.6761971
set L4.dog1 y 3.13892531
set L4.dog2 tx 5
set L4.dog2 ty 2
set L4.dog2 x 40.5026245
set L4.dog2 y 2.00812578
set L4.dog3 tx 11
set L4.dog3 ty 0
set L4.dog3 x 45.3508339
set L4.dog3 y 0.400635958
set L4.farmer1 tx 9
set L4.farmer1 x 43.8877335
set L4.farmer1 y 0.400036812
set L5.dog2 smells 1
set L5.dog2 speed 3.07499981
set L5.dog2 ty 5
set L5.dog2 x 64.1823349
set L5.dog2 y 4.4865942
set L5.dog3 tx 9
set L5.dog3 ty 0
set L5.dog3 x 57.1803246
set L5.dog3 y 0.400014877
set L5.farmer1 moving 0
set L5.farmer1 speed 0
set L5.farmer1 tx 8
set L5.farmer1 x 57.2990227
set L5.farmer2 moving 1
set L5.farmer2 speed 1.5875001
set L5.farmer2 x 57.7548447
set pig tx 12
set pig ty 3
set pig x 61.5402527
set pig y 3.18736053
set timer left 30.6397858
check 661 550 338b1a9d20b27cd3
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 2
set L4.dog1 x 47.2594948
set L4.dog1 y 2.02533293
set L4.dog2 tx 4
set L4.dog2 ty 1
set L4.dog2 x 38.9860268
set L4.dog2 y 1.2921629
set L4.dog3 tx 9
set L4.dog3 x 43.3008156
set L4.dog3 y 0.399999142
set L4.farmer1 tx 11
set L4.farmer1 x 45.3876724
set L4.farmer1 y 0.399999857
set L5.dog2 smells 0
set L5.dog2 speed 2.04999995
set L5.dog2 tx 12
set L5.dog2 ty 6
set L5.dog2 x 62.7064133
set L5.dog2 y 5.1997304
set L5.dog3 tx 6
set L5.dog3 x 55.0803337
set L5.dog3 y 0.39999938
set L5.farmer2 moving 0
set L5.farmer2 on 0
set L5.farmer2 speed 0
set L5.farmer2 tx 6
set L5.farmer2 x 55.894249
set pig tx 14
set pig ty 2
set pig x 62.9961472
set pig y 2.09942698
set timer left 29.6397629
check 721 600 e189b1afbcf9c82e
set L4.dog1 moving 1
set L4.dog1 speed 2.04999995
set L4.dog1 ty 4
set L4.dog1 x 47.7921638
set L4.dog1 y 3.44574857
set L4.dog2 ty 2
set L4.dog2 x 39.1954651
set L4.dog2 y 1.85443425
set L4.dog3 tx 8
set L4.dog3 ty 2
set L4.dog3 x 43.1582985
set L4.dog3 y 1.7547015
set L4.farmer1 tx 12
set L4.farmer1 x 46.7324791
set L4.farmer1 y 0.624499083
set L5.bomb4 exploded 0
set L5.bomb4 x 62.9499969
set L5.bomb4 y 1.19999981
set L5.dog2 tx 10
set L5.dog2 x 60.656395
set L5.dog2 y 5.19999981
set L5.dog3 ty 2
set L5.dog3 x 55.2411423
set L5.dog3 y 1.97637296
set L5.farmer1 moving 1
set L5.farmer1 speed 1.54999995
set L5.farmer1 state 0
set L5.farmer1 ty 4
set L5.farmer1 x 57.7080879
set L5.farmer1 y 3.22037649
set pig cooldown 1
set pig tx 12
set pig x 61.3564568
set pig y 1.89602482
set timer left 28.63974
check 781 650 14a83b22bcabe360
set L4.dog1 tx 10
set L4.dog1 x 45.9637222
set L4.dog1 y 3.59999967
set L4.dog2 tx 6
set L4.dog2 x 41.1170349
set L4.dog2 y 1.99994421
set L4.dog3 tx 6
set L4.dog3 x 41.4405174
set L4.dog3 y 1.99997115
set L4.farmer1 moving 0
set L4.farmer1 speed 0
set L4.farmer1 ty 2
set L4.farmer1 x 47.2395935
set L4.farmer1 y 1.97225547
set L5.bomb5 exploded 0
set L5.bomb5 x 60.9499969
set L5.bomb5 y 1.19999981
set L5.dog2 tx 11
set L5.dog2 x 61.1483994
set L5.dog3 tx 8
set L5.dog3 x 57.3408585
set L5.dog3 y 1.99999857
set L5.farmer1 ty 5
set L5.farmer1 x 58.2519226
set L5.farmer1 y 4.67182732
set pig tx 11
set pig x 60.3364334
set timer left 27.6397171
check 841 700 5c87198d17b24c19
drop L5.bomb4
drop L5.bush(14,0)
set L4.dog1 ty 3
set L4.dog1 x 45.6670418
set L4.dog1 y 3.11179662
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 ty 4
set L4.dog2 x 41.8382492
set L4.dog2 y 3.56869268
set L4.dog3 ty 4
set L4.dog3 x 41.9153786
set L4.dog3 y 3.77429628
set L5.bomb6 exploded 0
set L5.bomb6 x 60.2499962
set L5.bomb6 y 1.99999988
set L5.dog2 tx 13
set L5.dog2 x 63.1984177
set L5.dog3 smells 1
set L5.dog3 speed 3.14999986
set L5.dog3 tx 11
set L5.dog3 x 59.9973755
set L5.dog3 y 2
set L5.farmer1 speed 2.63499999
set L5.farmer1 state 1
set L5.farmer1 ty 4
set L5.farmer1 x 57.8682404
set L5.farmer1 y 3.64864564
set L5.key1 on 1
set L5.key1 x 62.6499977
set L5.key1 y 0.400000095
set pig hp 2
set pig tx 10
set pig ty 1
set pig x 59.039402
set pig y 0.999423623
set timer left 26.6396942
check 901 750 71de5219f687790b
drop L5.bomb5
drop L5.bush(12,0)
drop L5.dog3
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 9
set L4.dog1 ty 4
set L4.dog1 x 44.8560562
set L4.dog1 y 3.59983182
set L4.dog2 moving 1
set L4.dog2 speed 2
set L4.dog2 ty 2
set L4.dog2 x 41.3747635
set L4.dog2 y 2.33272934
set L4.dog3 ty 5
set L4.dog3 x 42.2608643
set L4.dog3 y 4.69565535
set L4.farmer1 moving 1
set L4.farmer1 speed 1.5
set L4.farmer1 ty 1
set L4.farmer1 x 46.9762573
set L4.farmer1 y 1.27001238
set L5.dog2 tx 14
set L5.dog2 ty 7
set L5.dog2 x 64.7342529
set L5.dog2 y 5.96082544
set L5.farmer1 tx 9
set L5.farmer1 ty 2
set L5.farmer1 x 58.1533051
set L5.farmer1 y 2.00197339
set pig cooldown 0
set pig tx 12
set pig ty 0
set pig x 60.2298164
set pig y 0.493805766
set timer left 25.6396713
check 961 800 3a6df06a2eb2e98c
drop L5.bomb6
drop L5.bush(11,3)
set L4.dog1 moving 1
set L4.dog1 speed 2.04999995
set L4.dog1 tx 10
set L4.dog1 x 46.0040665
set L4.dog1 y 3.59999776
set L4.dog2 tx 4
set L4.dog2 x 39.5829468
set L4.dog2 y 2.00014019
set L4.dog3 ty 3
set L4.dog3 x 41.5410614
set L4.dog3 y 2.7761724
set L4.farmer1 tx 11
set L4.farmer1 ty 0
set L4.farmer1 x 46.0605011
set L4.farmer1 y 0.411099911
set L5.bomb7 exploded 0
set L5.bomb7 x 60.5499954
set L5.bomb7 y 2.79999971
set L5.dog2 speed 2.35749984
set L5.dog2 ty 6
set L5.dog2 x 64.4515686
set L5.dog2 y 5.20418692
set L5.farmer1 moving 0
set L5.farmer1 speed 0
set L5.farmer1 state 2
set L5.farmer1 tx 10
set L5.farmer1 x 59.2072945
set L5.farmer1 y 2.00003743
set L5.key1 on 0
set pig key 1
set pig tx 14
set pig ty 1
set pig x 62.7626915
set pig y 1.16796291
set timer left 24.6396484
check 1020 849 1ed611606b8493ff
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 12
set L4.dog1 x 47.8490829
set L4.dog1 y 3.5999999
set L4.dog2 x 39.1026459
set L4.dog2 y 1.59024
set L4.dog3 tx 7
set L4.dog3 ty 2
set L4.dog3 x 42.4831505
set L4.dog3 y 2.00008249
set L4.farmer1 tx 10
set L4.farmer1 x 44.5607109
set L4.farmer1 y 0.400000095
set L5.dog2 speed 2.52833271
set L5.dog2 tx 12
set L5.dog2 x 62.6109962
set L5.dog2 y 5.60875082
set L5.farmer1 moving 1
set L5.farmer1 speed 2.63499999
set L5.farmer1 tx 9
set L5.farmer1 x 57.6993065
set L5.farmer1 y 1.99999988
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 64.1526337
set pig y 3.50722694
set timer left 23.659626
set timer running 0
end 1020

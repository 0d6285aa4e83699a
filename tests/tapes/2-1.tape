bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 2-1
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 60 ax 1 1 -1
input 76 ax 0 1 -1
input 76 ax 1 0 -1
input 128 kd 41
input 129 ku 41
input 130 ax 0 -1 -1
input 140 ax 0 0 -1
input 140 ax 1 1 -1
input 156 ax 1 0 -1
input 283 ax 1 -1 -1
input 295 ax 0 1 -1
input 295 ax 1 0 -1
input 337 ax 0 -1 -1
input 338 ax 0 0 -1
input 338 ax 1 1 -1
input 380 kd 41
input 381 ku 41
input 382 ax 1 -1 -1
input 390 ax 0 -1 -1
input 390 ax 1 0 -1
input 410 ax 0 0 -1
input 535 ax 0 1 -1
input 548 ax 0 0 -1
input 548 ax 1 1 -1
input 578 ax 0 1 -1
input 578 ax 1 0 -1
input 634 kd 41
input 635 ku 41
input 636 ax 0 -1 -1
input 647 ax 0 0 -1
input 647 ax 1 -1 -1
input 659 ax 1 0 -1
input 759 ax 1 1 -1
input 770 ax 0 1 -1
input 770 ax 1 0 -1
input 804 ax 0 0 -1
input 804 ax 1 -1 -1
input 834 ax 0 1 -1
input 834 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325c3dd16f89170f758cbeedd4a2a24cf367179cbf49120eeb58db5c90c1184b5d097ce1c85
steps 51 ed5476a17586ac57cd7e75c86330f83c47bb2ddb9a6752e086468a7ce1cbab03fbef83101c332aa2518a8357eba4a7a093c67b69d34c4c0516e2ad6cfe29d6bc9d081db53ac305a8a6788c88807800a5a1112a7e64bc1bcc80d6b4e8425d34f7d34e28d9
steps 101 b034a87876001160a3317e1ef5aae87697ed771f9b849360174397016bbb01000628b33b645b8aed708f7fb3fb175132863fcba2e227fa60410478bde4bd18c9a98e4bb2abe14dfdef28b882f867a1db67f008e841d891ff17e11fb8e52d49b29f4f336b
steps 151 1dcbad3c508373a1cefe8bf6a5bb0caae128ca79b5ee424cf497270794a85206d685c305b87ab7cf5444a4dc97eb4f692552a73a36adc6b3abd07ca0a53f39c843df332fadc491c98d7143c4ed820d272e4bd3f68d58d79540fe4c8f2580ee5cb763d40f
steps 201 d5166f46774041bdcd005638a5e9c684079a0e8b56b9f21eda1112a970f84818f8383c97c70cec10a748d221d4e518eb3b45877f1402f10181a40d1bfa76b440fd48e8fa0dc2a6eba4e87ee98d73aac924b6863c18c921137f8856257827ee00e3514859
steps 251 b64da1c1235ea9d5fd7101a7a9802ad672a98cd79dbabd799f4cda3c70d58984433dba70c5fa0be129bd1f49959d75a60fb5f614b7db1f3db667e33569075d4e0b612ec0718052dd84c6358adc058a791e715168b4ebeb7f81284a54f7affee362f059c7
steps 301 d8513d4f5ed193c9e6c37884d8961b68df398c3d8862f946eaa3ee60d235dc2e21808fefac1c65d8ce037f717250a2569fa4205df6fc8ae1281136913cb0d1b8e455011e57781f9447e60c6add38eab9910f94fd56cb8266ab095660e711fde394914d1f
steps 351 6d57af99e55534339b204c4f6d828ad5993f04603b1546319cbbc36ffe3334120cdf199c8996d62166201871b05ce4272438f0a57a61258e14f1272939545f195a28806d4472f303101fd08b86c51160f915b7c33e7b99b2e056087271b71d4e7b0aecc3
steps 401 6324f3ef9c2da0974fd4b44d90e3406b2a76e1b080eb9e5fa959e348e7fb53bb00da62acf7534860db2258aae70527470f7c734fc90cfd4db4e9799a94f895b0b79124562a7b52b13fed07f120e6056ebe42a1663229d1ccb9e0e75f28800e47b5dc1747
steps 451 44799c07e3fc7b1c834d41e5fa6ad91f3b737aabf581dacb65a0ba7fccd73f1cd066ae109be713ea2184ba3570dac0a4318899d4e1ad890333df0a4ec60f8bf4bbddf1406a837c61b909e02127dcc1cecc8638cec0bdf289d88468b56e70c4a43aeb4f1c
steps 501 7695d65460fa4f86207f1fa59f3e2cb4ed50cbd0671703ce1e26f612b7edf5f612270bf121466fa7bec2e6a840f592f33dccf37284ff46dd520b344a9c3eeb96794a89dfbdf65a4a48c9af055b5c4f58531d9eeec9cc55ceaf5ab6198120029b90458947
steps 551 f6081f151a54ce2c472def8178171b22d4b73e1867decc61bf2baf758e80a21475540cacdb8b64d2df9d189b38d325f8171c72d6d030588c8cf0e6bb3dcf1ca96fdf9f73ae127a91890185930f9fc54dda938ec9b65913292042d2d233a56476c6e95cd3
steps 601 fc5ac6454da0552d3322cd461a01124142b2349bf33f79da1d7491224e7bed40462125b3b6a6bc4b707d4afda492b727bc639bf9a59fe55adb7942ba603814d81b3ca68a85fbae49bdd94e937db823a7d4e408d997a3c6ae764efc270c4a76246df6020e
steps 651 48029af106f0708d23d12a5903fc4d86478696997d3c19f8d5afe74e4c49484b0367ab34b97ebf4fbd0e5eae22504aeecef772b66cf460d3c082f93954f0783d64679436d51ae4916789e45e435b6d8fb1a019d16b298c9000a5b8d57f429d37849d1ae7
check 61 50 d837d1dabdc71c85
set L1.bush(2,4) exploded 0
set L1.bush(4,2) exploded 0
set L1.bush(4,6) exploded 0
set L1.bush(5,3) exploded 0
set L1.bush(6,0) exploded 0
set L1.bush(6,4) exploded 0
set L1.bush(8,6) exploded 0
set L1.dog1 dead 0
set L1.dog1 moving 1
set L1.dog1 on 1
set L1.dog1 smells 0
set L1.dog1 speed 1.89999998
set L1.dog1 tx 7
set L1.dog1 ty 2
set L1.dog1 x 7.85800171
set L1.dog1 y 2
set L1.farmer1 moving 0
set L1.farmer1 on 1
set L1.farmer1 speed 0
set L1.farmer1 state 0
set L1.farmer1 tx 2
set L1.farmer1 ty 6
set L1.farmer1 x 4.44999981
set L1.farmer1 y 5.20000029
set L2.bush(10,0) exploded 0
set L2.bush(10,6) exploded 0
set L2.bush(2,2) exploded 0
set L2.bush(2,6) exploded 0
set L2.bush(4,4) exploded 0
set L2.bush(5,3) exploded 0
set L2.bush(6,0) exploded 0
set L2.bush(7,5) exploded 0
set L2.bush(8,2) exploded 0
set L2.bush(9,3) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 0
set L2.dog1 on 0
set L2.dog1 smells 0
set L2.dog1 speed 1.95000005
set L2.dog1 tx 8
set L2.dog1 ty 4
set L2.dog1 x 19.8500004
set L2.dog1 y 3.60000014
set L2.dog2 dead 0
set L2.dog2 moving 0
set L2.dog2 on 0
set L2.dog2 smells 0
set L2.dog2 speed 1.89999998
set L2.dog2 tx 4
set L2.dog2 ty 0
set L2.dog2 x 14.6499996
set L2.dog2 y 0.400000095
set L2.farmer1 moving 0
set L2.farmer1 on 0
set L2.farmer1 speed 1.5
set L2.farmer1 state -1
set L2.farmer1 tx 6
set L2.farmer1 ty 2
set L2.farmer1 x 17.25
set L2.farmer1 y 2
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
set pig ty 1
set pig x 0.955056667
set pig y 1.21348333
set timer left 35.6399918
set timer running 1
check 121 100 8af1d767354828d9
set L1.dog1 tx 8
set L1.dog1 ty 1
set L1.dog1 x 9.05250168
set L1.dog1 y 1.49708986
set pig tx 2
set pig ty 2
set pig x 3.47360206
set pig y 1.94949293
set timer left 34.6399689
check 181 150 921d6c9f368a336b
set L1.bomb1 exploded 0
set L1.bomb1 x 4.25
set L1.bomb1 y 2
set L1.dog1 tx 7
set L1.dog1 ty 0
set L1.dog1 x 7.90032387
set L1.dog1 y 0.406654358
set pig cooldown 1
set pig ty 3
set pig x 3.62747812
set pig y 2.67982984
set timer left 33.639946
check 241 200 dd2325b34f5cd40f
set L1.dog1 x 7.78640366
set L1.dog1 y 0.400526047
set pig cooldown 0
set timer left 32.6399231
check 301 250 ba18b5fe7d6a4859
drop L1.bomb1
drop L1.bush(4,2)
set L1.dog1 tx 8
set L1.dog1 ty 1
set L1.dog1 x 9.0194788
set L1.dog1 y 1.38706923
set pig ty 2
set pig x 3.71680403
set pig y 2.11803222
set timer left 31.6399002
check 361 300 7b2cf94b4fc859c7
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 7
set L1.dog1 ty 2
set L1.dog1 x 8.25890827
set L1.dog1 y 1.99992609
set L1.farmer1 moving 1
set L1.farmer1 speed 1.45000005
set L1.farmer1 tx 1
set L1.farmer1 x 3.31900167
set pig tx 4
set pig ty 3
set pig x 5.85508537
set pig y 3.17079711
set timer left 30.6398773
check 421 350 89efc7f1ef3e4d1f
set L1.bomb2 exploded 0
set L1.bomb2 x 6.14999962
set L1.bomb2 y 4.4000001
set L1.dog1 moving 1
set L1.dog1 speed 1.89999998
set L1.dog1 tx 6
set L1.dog1 x 7.34690571
set L1.dog1 y 1.99999189
set L1.farmer1 tx 0
set L1.farmer1 ty 5
set L1.farmer1 x 2.24697256
set L1.farmer1 y 4.63652563
set pig cooldown 1
set pig tx 3
set pig ty 4
set pig x 5.05301332
set pig y 3.70257926
set timer left 29.6398544
check 481 400 41418e68c942ecc3
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 ty 1
set L1.dog1 x 6.9596653
set L1.dog1 y 1.22409558
set L1.farmer1 ty 4
set L1.farmer1 x 1.73062944
set L1.farmer1 y 3.28166604
set pig cooldown 0
set timer left 28.6398315
check 541 450 7444ae908c831747
drop L1.bomb2
drop L1.bush(4,6)
set L1.dog1 tx 7
set L1.dog1 ty 2
set L1.dog1 x 8.22693729
set L1.dog1 y 1.99934983
set L1.farmer1 ty 2
set L1.farmer1 x 1.33904266
set L1.farmer1 y 2.00497699
set pig x 5.35284472
set pig y 3.69940615
set timer left 27.6398087
check 601 500 8bd5cf0cf3794f1c
set L1.dog1 moving 1
set L1.dog1 speed 1.89999998
set L1.dog1 tx 6
set L1.dog1 x 7.61893559
set L1.dog1 y 1.99975419
set L1.farmer1 tx 2
set L1.farmer1 x 2.78903031
set L1.farmer1 y 2.00002885
set pig tx 5
set pig ty 6
set pig x 7.37953377
set pig y 5.10389566
set timer left 26.6397858
check 661 550 c0568cc774378947
set L1.bomb3 exploded 0
set L1.bomb3 x 9.44999981
set L1.bomb3 y 5.20000029
set L1.dog1 tx 4
set L1.dog1 x 5.71893024
set L1.dog1 y 2.00000143
set L1.farmer1 tx 3
set L1.farmer1 x 4.23903036
set L1.farmer1 y 1.99999988
set pig cooldown 1
set pig tx 6
set pig ty 5
set pig x 8.3688612
set pig y 4.54210043
set timer left 25.6397629
check 721 600 5adeb8af075c5cd3
set L1.dog1 ty 0
set L1.dog1 x 4.74469709
set L1.dog1 y 0.65223527
set L1.farmer1 tx 4
set L1.farmer1 x 5.68902063
set pig cooldown 0
set timer left 24.63974
check 781 650 f2abbdba8729020e
drop L1.bomb3
set L1.bush(8,6) exploded 1
set L1.dog1 x 4.77128601
set L1.dog1 y 0.723431826
set L1.farmer1 tx 6
set L1.farmer1 x 7.13901091
set L1.key1 on 1
set L1.key1 x 10.4499998
set L1.key1 y 5.20000029
set pig tx 7
set pig ty 6
set pig x 9.11954117
set pig y 5.10389566
set timer left 23.6397171
check 841 700 a06079b1d73b1ae7
drop L1.bush(8,6)
set L1.dog1 speed 2.18499994
set L1.dog1 tx 5
set L1.dog1 ty 2
set L1.dog1 x 6.02236843
set L1.dog1 y 1.99178362
set L1.farmer1 speed 1.66750002
set L1.farmer1 tx 7
set L1.farmer1 x 8.74995804
set L1.key1 on 0
set pig key 1
set pig tx 8
set pig ty 4
set pig x 10.0928612
set pig y 3.69940615
set timer left 22.6396942
check 841 700 2f25e5afb9689c24
drop L1.key1
set L1.dog1 speed 1.89999998
set L1.dog1 x 6.06604004
set L1.dog1 y 1.99335992
set L1.farmer1 speed 1.45000005
set L1.farmer1 x 8.78330803
set L3.bush(10,0) exploded 0
set L3.bush(10,8) exploded 0
set L3.bush(2,4) exploded 0
set L3.bush(2,8) exploded 0
set L3.bush(3,3) exploded 0
set L3.bush(4,0) exploded 0
set L3.bush(4,6) exploded 0
set L3.bush(5,5) exploded 0
set L3.bush(6,2) exploded 0
set L3.bush(7,7) exploded 0
set L3.bush(8,8) exploded 0
set L3.bush(9,3) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 0
set L3.dog1 on 0
set L3.dog1 smells 0
set L3.dog1 speed 1.85000002
set L3.dog1 tx 8
set L3.dog1 ty 2
set L3.dog1 x 31.25
set L3.dog1 y 1.99999988
set L3.dog2 dead 0
set L3.dog2 moving 0
set L3.dog2 on 0
set L3.dog2 smells 0
set L3.dog2 speed 2
set L3.dog2 tx 4
set L3.dog2 ty 8
set L3.dog2 x 29.0500011
set L3.dog2 y 6.79999971
set L3.dog3 dead 0
set L3.dog3 moving 0
set L3.dog3 on 0
set L3.dog3 smells 0
set L3.dog3 speed 1.85000002
set L3.dog3 tx 6
set L3.dog3 ty 4
set L3.dog3 x 29.8500004
set L3.dog3 y 3.5999999
set L3.farmer1 moving 0
set L3.farmer1 on 0
set L3.farmer1 speed 1.5
set L3.farmer1 state -1
set L3.farmer1 tx 8
set L3.farmer1 ty 6
set L3.farmer1 x 32.4500008
set L3.farmer1 y 5.19999981
set flow level 2
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 9.85000038
set pig y 3.60000014
set timer running 0
end 841

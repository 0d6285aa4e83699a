bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 2-1c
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
input 332 ax 0 -1 -1
input 332 ax 1 0 -1
input 373 ax 0 0 -1
input 373 ax 1 1 -1
input 385 kd 41
input 386 ku 41
input 387 ax 1 -1 -1
input 395 ax 0 -1 -1
input 395 ax 1 0 -1
input 415 ax 0 0 -1
input 442 ax 0 -1 -1
input 443 ax 0 0 -1
input 447 kd 41
input 448 ku 41
input 449 ax 0 -1 -1
input 467 ax 0 0 -1
input 467 ax 1 -1 -1
input 478 ax 1 1 -1
input 479 ax 1 -1 -1
input 480 ax 1 1 -1
input 481 ax 1 -1 -1
input 482 ax 1 1 -1
input 484 ax 1 -1 -1
input 485 ax 1 1 -1
input 486 ax 1 -1 -1
input 487 ax 1 1 -1
input 488 ax 1 -1 -1
input 490 ax 1 1 -1
input 491 ax 1 -1 -1
input 492 ax 1 1 -1
input 493 ax 1 -1 -1
input 494 ax 1 1 -1
input 496 ax 1 -1 -1
input 497 ax 1 1 -1
input 498 ax 1 -1 -1
input 499 ax 1 1 -1
input 500 ax 1 -1 -1
input 502 ax 1 1 -1
input 503 ax 1 -1 -1
input 504 ax 1 1 -1
input 505 ax 1 -1 -1
input 506 ax 1 1 -1
input 508 ax 1 -1 -1
input 509 ax 1 1 -1
input 510 ax 1 -1 -1
input 511 ax 1 1 -1
input 512 ax 1 -1 -1
input 520 ax 1 0 -1
input 540 ax 1 -1 -1
input 572 ax 1 1 -1
input 652 ax 0 1 -1
input 652 ax 1 0 -1
input 761 kd 41
input 762 ku 41
input 763 ax 0 -1 -1
input 815 ax 0 0 -1
input 886 ax 0 1 -1
input 979 ax 0 0 -1
input 979 ax 1 -1 -1
input 1010 ax 0 1 -1
input 1010 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523256fbddce9378cef312a76c99b2c7ab96ca58b0eb83d92b80472013ffcfb55446035d0be0f
steps 51 7ce373050c45a12aee7014204fe7028cfc66da8108613d36f808129178c88b60b26fd5fdefd609735854d6de42df40b3e0757651d1239d42886ac4a16887656b7625fa1978564de1fe575756c2fb0405b4f70194136a5b24804ed4c740b5e0481a20aa3f
steps 101 4e56e7d333d32120fbf0e50777409a72ac58771a4835aca736c15e7c5195c6db1e8703cf0772114731f34532a3d9bdf811d8caa6f8161635b21e7ec85694f805a6ef9e9dabad0c8f4035a4518e2db21af6bb20493ba72786679f61c96d5124797eaf6f81
steps 151 e2142a23b96803140124102ba0063bfea79bd6c63c729483c989da982e5ed55b014097809f14d1e640518ee63196a41a61ab30cf69ce5e6459a5f77a8fa121b264372e4b910d34c5ce0e7305edbec3d37136ba698eacbcde86114c2d57ed67b46549f29c
steps 201 fcaba3139c5f129fab28aebd165ea8bc6f3b9d3e92dc93f982fe101aaf9cf195d2a6e78f37cce9c7d9022895f161c3949434530644eb0d39cfb9405b6c164dba9160eed5fbfb92ba34a609b53d876732bfd56f0b97c162ca821052451c75c60157aae244
steps 251 b20cf5279ef2b69b9d35d893d09146bfc2bdf15384363aef4364a2ff47c3be95bf79bd0ab7e84437ba1bbf3cc0ea4d85bf849370d855010edba8898a9bb7d1268d493942c812c643f0ca471a9f5a0226c20a2bcdfb5b73099ff771d3915d414dbf406f80
steps 301 47ea81557086d0f181e630284e89d39fef7133d248b726316d4653e07d5e8a5bf7cb15d93b57ca5a1f0995e376830f1774cf450d573d69f7167b60a58ca3bbced29b508f226b374ca04996d51c5271d57d9ccd34d658f87f09399017030b56eaa0e64a48
steps 351 1c5dffdc20b111c7656dcda506a14b4e3a2af7933eadb00d9384c363fb8062d7f74f3011ba6bfe98bb4de05422c4c64715e2f8a5b3b34f0d46782f594380ae2d78c8b19e741c11d1fdf9c71bd25db3fe114d8ac14bfeb98ef7c0aafca13833a512d06beb
steps 401 5066d103a0aab06f23524131d5676d60adbf5de2f95c09966a9c889afbc20727840b1a839fbece8ffd9255b2fb9ee3953d5f4426f52e70f0cbfaaa9fec373608a470a78d0e70b76999e908d83f6f7bc982bb34821f565199ad34531dcead933a5b0bbc4e
steps 451 5477b7284249d943c14d361b22d46c7d62f5e87cbb3b8a59a6006e0f62d1025a68691d75bbddafa1fad4c8515cc083543e9ffe812cabf2db54e203d22f909875e25056eac69256d13a7c39764754d44e86fab5b565120890d0d1ae0bce9d59f194c36ed4
steps 501 3bee813419aa80ddf927341db2da60095c92e74a35540a35c32e8f55e4bf999ade75a452742c2c43f3453a676175ee8e239a87530860392d1e62f0100f83cccf144450850eccb7273ff7fee0f07da9fcd7d4b373159c5021847772b7e0caae1b10957950
steps 551 4cf3df373a35094631ead4fc5b308e37a34d410aeb7ea30c8988007c2ae6c51ac9205fbfa49ee60cc0efb4dab5d1fdc72fd5d2391b71e377e4bbe89bab718dd9a15c13fa4dc877568361257e37151b6189f4969c955574e53097d25cb61a0dcd36da0f69
steps 601 18d3a54bec815140854317b8a7a560f1473cb131b63cb89a1658d5e035cb32817953902e4feee7b5ca50435810d0fb3d51652097878b95507fdd01d2c877455bba429a10d202787206b019fc6914cf5c4f42edffa3fcbf27492ae92a86110e18a1a44dfb
steps 651 573595f118c467a82ecf0c0cd4d480cdd4aaa4fb26cb9e462adc5cbc80f5b2ce946fcb210107e57401f25ac8f74d96388130855572a7765db0f916e9192b49a1f22414597b68f7470bc1bbdca32b4f42d49e111d8ae9403a7b0cc8d03a10b3c1b206aea2
steps 701 1349b94a16dc5e158f73141d1ef7e7916f9092914afb8b7f7924901d825d2b0f459e274a42c1c3476a925ca9608f0ef0ab4491820335fa0155248652b2f751b63be8edc142d4568f8563469889502f6e9effa323bc86efdf6e977756637ec94e3c8a2ca7
steps 751 0a0cf589e1e2c599c13047e180307069b93dc5377c2d7c4f9426238bb0d06a575f73f6a8bc0c86be4b88305ef12c2987ad1b61db22bf3740e66a078044d8f0890ddb15a26b5039d28bd04292e4120946b0b56877db4b39db547d0c4e491ffec5310801ab
steps 801 648ca9f474e7d423114bb846d07e36fe51411a9d50511d897cef1ca3812ef86f85b53781cc8b4a1cfcd8010317c426ca5b5a04f5742dad8c03111d6396cb118826cd443a82169de88dce21919703636e1f8430dbcb1c3dd451b248e88045
check 61 50 38a357a60747be0f
set L1.bush(2,6) exploded 0
set L1.bush(3,3) exploded 0
set L1.bush(4,2) exploded 0
set L1.bush(5,5) exploded 0
set L1.bush(6,4) exploded 0
set L1.bush(7,1) exploded 0
set L1.bush(8,0) exploded 0
set L1.bush(8,6) exploded 0
set L1.dog1 dead 0
set L1.dog1 moving 1
set L1.dog1 on 1
set L1.dog1 smells 0
set L1.dog1 speed 2.04999995
set L1.dog1 tx 7
set L1.dog1 ty 2
set L1.dog1 x 7.90599823
set L1.dog1 y 2
set L1.dog2 dead 0
set L1.dog2 moving 0
set L1.dog2 on 1
set L1.dog2 smells 0
set L1.dog2 speed 0
set L1.dog2 tx 4
set L1.dog2 ty 6
set L1.dog2 x 6.44999981
set L1.dog2 y 5.20000029
set L1.farmer1 moving 1
set L1.farmer1 on 1
set L1.farmer1 speed 1.5
set L1.farmer1 state 0
set L1.farmer1 tx 2
set L1.farmer1 ty 0
set L1.farmer1 x 3.12999964
set L1.farmer1 y 0.400000095
set L2.bush(10,0) exploded 0
set L2.bush(10,6) exploded 0
set L2.bush(2,2) exploded 0
set L2.bush(3,1) exploded 0
set L2.bush(4,6) exploded 0
set L2.bush(5,1) exploded 0
set L2.bush(5,5) exploded 0
set L2.bush(6,0) exploded 0
set L2.bush(7,3) exploded 0
set L2.bush(8,4) exploded 0
set L2.bush(9,5) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 0
set L2.dog1 on 0
set L2.dog1 smells 0
set L2.dog1 speed 2.0999999
set L2.dog1 tx 8
set L2.dog1 ty 2
set L2.dog1 x 19.25
set L2.dog1 y 2
set L2.dog2 dead 0
set L2.dog2 moving 0
set L2.dog2 on 0
set L2.dog2 smells 0
set L2.dog2 speed 2.04999995
set L2.dog2 tx 4
set L2.dog2 ty 0
set L2.dog2 x 14.6499996
set L2.dog2 y 0.400000095
set L2.dog3 dead 0
set L2.dog3 moving 0
set L2.dog3 on 0
set L2.dog3 smells 0
set L2.dog3 speed 2
set L2.dog3 tx 6
set L2.dog3 ty 4
set L2.dog3 x 17.8500004
set L2.dog3 y 3.60000014
set L2.farmer1 moving 0
set L2.farmer1 on 0
set L2.farmer1 speed 1.54999995
set L2.farmer1 state -1
set L2.farmer1 tx 8
set L2.farmer1 ty 6
set L2.farmer1 x 20.4500008
set L2.farmer1 y 5.20000029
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
set timer left 28.6399918
set timer running 1
check 121 100 1852b6ce37b6aa3f
set L1.dog1 tx 8
set L1.dog1 x 9.218009
set L1.dog2 smells 1
set L1.farmer1 speed 2.20000076
set L1.farmer1 state 1
set L1.farmer1 tx 4
set L1.farmer1 x 4.55025196
set pig tx 2
set pig ty 4
set pig x 4.18780041
set pig y 3.49997258
set timer left 27.6399689
check 181 150 191c8d9f62a36f81
set L1.bomb1 exploded 0
set L1.bomb1 x 6.8499999
set L1.bomb1 y 3.60000014
set L1.dog1 smells 1
set L1.dog1 speed 2.56249952
set L1.dog1 tx 6
set L1.dog1 x 7.30716896
set L1.dog1 y 2.1404345
set L1.farmer1 speed 2.55000019
set L1.farmer1 tx 2
set L1.farmer1 ty 1
set L1.farmer1 x 2.89427567
set L1.farmer1 y 1.03001201
set pig cooldown 1
set pig tx 4
set pig x 5.94566298
set pig y 3.38780165
set timer left 26.639946
check 241 200 6a7f1d868b1ff29c
set L1.dog1 speed 3.07499981
set L1.dog1 x 7.56600761
set L1.dog1 y 2.01579547
set L1.dog2 smells 0
set L1.farmer1 ty 4
set L1.farmer1 x 3.78255916
set L1.farmer1 y 3.42016244
set pig cooldown 0
set pig ty 3
set pig x 5.77712202
set pig y 2.93836355
set timer left 25.6399231
check 301 250 70d984e76df3e244
drop L1.bomb1
set L1.bomb2 exploded 0
set L1.bomb2 x 7.14999962
set L1.bomb2 y 4.4000001
set L1.bush(5,5) exploded 1
set L1.bush(6,4) exploded 1
set L1.dog1 smells 0
set L1.dog1 speed 2.04999995
set L1.dog1 tx 8
set L1.dog1 ty 3
set L1.dog1 x 9.50665665
set L1.dog1 y 2.68814397
set L1.farmer1 moving 0
set L1.farmer1 speed 0
set L1.farmer1 state 2
set L1.farmer1 tx 4
set L1.farmer1 x 5.77365255
set L1.farmer1 y 3.59988141
set pig hp 2
set timer left 24.6399002
check 361 300 8f740d5dbc396f80
drop L1.bush(5,5)
drop L1.bush(6,4)
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 ty 4
set L1.dog1 x 9.83897495
set L1.dog1 y 3.57064223
set L1.dog2 moving 1
set L1.dog2 smells 1
set L1.dog2 speed 3
set L1.dog2 tx 5
set L1.dog2 ty 5
set L1.dog2 x 7.1539073
set L1.dog2 y 4.41113949
set L1.farmer1 on 0
set L1.farmer1 x 5.83452702
set L1.farmer1 y 3.59997606
set pig tx 3
set pig ty 4
set pig x 4.54779959
set pig y 3.50016117
set timer left 23.6398773
check 421 350 9a53477bfebf4a48
drop L1.bomb2
set L1.bomb3 exploded 0
set L1.bomb3 x 4.14999962
set L1.bomb3 y 4.4000001
set L1.dog1 moving 1
set L1.dog1 speed 2.04999995
set L1.dog1 tx 6
set L1.dog1 x 8.03539371
set L1.dog1 y 3.59996843
set L1.dog2 speed 2.33333397
set L1.dog2 tx 3
set L1.dog2 ty 4
set L1.dog2 x 5.19438362
set L1.dog2 y 3.6000433
set pig cooldown 1
set pig tx 1
set pig x 3.01697969
set pig y 3.69829464
set timer left 22.6398544
check 481 400 eb8235d745c86beb
set L1.bomb4 exploded 0
set L1.bomb4 x 2.8499999
set L1.bomb4 y 3.60000014
set L1.dog1 tx 4
set L1.dog1 x 5.98539925
set L1.dog1 y 3.5999999
set L1.dog2 speed 3
set L1.dog2 tx 2
set L1.dog2 ty 2
set L1.dog2 x 3.30455279
set L1.dog2 y 2.14527202
set pig tx 0
set pig x 1.88844156
set pig y 3.24885654
set timer left 21.6398315
check 541 450 a92506bd63babc4e
drop L1.bomb3
drop L1.bush(2,6)
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 ty 3
set L1.dog1 x 5.56412697
set L1.dog1 y 2.83617353
set L1.dog2 smells 0
set L1.dog2 speed 2
set L1.dog2 tx 3
set L1.dog2 ty 0
set L1.dog2 x 3.55481815
set L1.dog2 y 0.402882338
set pig cooldown 0
set pig ty 3
set pig x 1.7409699
set pig y 2.85559821
set timer left 20.6398087
check 601 500 44ba314ef1156ed4
drop L1.bomb4
set L1.dog1 moving 1
set L1.dog1 speed 2.04999995
set L1.dog1 tx 5
set L1.dog1 ty 4
set L1.dog1 x 7.02561808
set L1.dog1 y 3.59920478
set L1.dog2 tx 5
set L1.dog2 x 5.55477953
set L1.dog2 y 0.400000334
set pig x 1.69883513
set pig y 2.74323869
set timer left 19.6397858
check 661 550 6b92e99d5e7e7950
set L1.dog1 tx 7
set L1.dog1 x 9.07562542
set L1.dog1 y 3.59999919
set L1.dog2 tx 6
set L1.dog2 ty 1
set L1.dog2 x 6.97083569
set L1.dog2 y 1.25641501
set pig tx 1
set pig ty 6
set pig x 3.06366467
set pig y 5.10278416
set timer left 18.6397629
check 721 600 cb0a96d3993d0f69
set L1.dog1 tx 8
set L1.dog1 x 9.56762981
set L1.dog1 y 3.59999967
set L1.dog2 tx 7
set L1.dog2 ty 2
set L1.dog2 x 8.47745609
set L1.dog2 y 1.99969709
set pig tx 4
set pig x 6.05272245
set pig y 5.14304399
set timer left 17.63974
check 781 650 2cc3fbeb3a064dfb
set L1.bomb5 exploded 0
set L1.bomb5 x 8.44999981
set L1.bomb5 y 5.20000029
set L1.dog1 smells 1
set L1.dog1 speed 3.07499981
set L1.dog1 tx 6
set L1.dog1 ty 5
set L1.dog1 x 8.13178158
set L1.dog1 y 4.34803104
set L1.dog2 tx 8
set L1.dog2 ty 3
set L1.dog2 x 9.68368912
set L1.dog2 y 3.15689754
set pig cooldown 1
set pig tx 5
set pig x 7.25171041
set pig y 5.15076685
set timer left 16.6397171
check 841 700 d154e691987caea2
set L1.dog1 moving 0
set L1.dog1 smells 0
set L1.dog1 speed 0
set L1.dog1 tx 7
set L1.dog1 ty 6
set L1.dog1 x 9.40309048
set L1.dog1 y 5.19790745
set L1.dog2 tx 6
set L1.dog2 ty 4
set L1.dog2 x 8.27878571
set L1.dog2 y 3.5996213
set L1.farmer1 moving 1
set L1.farmer1 on 1
set L1.farmer1 speed 1.5
set L1.farmer1 state 0
set L1.farmer1 x 6.22540474
set L1.farmer1 y 3.59998536
set pig cooldown 0
set pig tx 3
set pig x 5.57171202
set timer left 15.6396942
check 901 750 1db1f697f1c92ca7
drop L1.bomb5
drop L1.dog1
drop L1.dog2
set L1.bush(8,6) exploded 1
set L1.farmer1 tx 6
set L1.farmer1 x 7.72541523
set L1.farmer1 y 3.59999967
set L1.key1 on 1
set L1.key1 x 10.4499998
set L1.key1 y 5.20000029
set pig tx 4
set pig x 6.35171127
set timer left 14.6396713
check 961 800 adbf5509656f01ab
drop L1.bush(8,6)
set L1.farmer1 ty 2
set L1.farmer1 x 7.36486959
set L1.farmer1 y 2.30637836
set pig tx 7
set pig x 9.3517189
set timer left 13.6396484
check 1018 847 edf2eef8dbab6efe
set L1.farmer1 ty 1
set L1.farmer1 x 6.79765272
set L1.farmer1 y 0.793733835
set L1.key1 on 0
set flow stars 2
set pig key 1
set pig tx -1
set pig ty -1
set pig x 10.12397
set pig y 3.69009781
set timer left 12.6996269
set timer running 0
end 1018

bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-1c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 85 kd 41
input 86 ku 41
input 87 ax 0 -1 -1
input 97 ax 0 0 -1
input 97 ax 1 1 -1
input 109 ax 1 0 -1
input 240 ax 1 -1 -1
input 252 ax 0 1 -1
input 252 ax 1 0 -1
input 322 kd 41
input 323 ku 41
input 324 ax 0 -1 -1
input 396 ax 0 0 -1
input 447 ax 0 1 -1
input 560 ax 0 0 -1
input 560 ax 1 1 -1
input 570 kd 41
input 571 ku 41
input 572 ax 1 -1 -1
input 583 ax 0 -1 -1
input 583 ax 1 0 -1
input 596 ax 0 0 -1
input 695 ax 0 1 -1
input 708 ax 0 0 -1
input 708 ax 1 1 -1
input 738 ax 0 1 -1
input 738 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325b663115c35e48fdce52c52692256b2f34b6c3ad9daad9d59fc8dd15dbe47ba0845022c83
steps 51 a703d131d3808fa817e1eb3c8a83f056931aeada9295e1165389ee3c34b36f213e6fa377fdbd7af0847c8df22b297057840bba2979b580a51a0ec6e35c3307791df4dce8c5c8755d4d0042d6746affd53e7072ce0ce962541d9d24a9e2846a4fa3e9e8fe
steps 101 fe36d8b2064f76b83a2147968a3e42ed2c2f8c3ad3c57644961ba14dae92d337b748dbd9dd86a2e281a41e854ad627d32d402106fe65d734bf8f6042516903e11eb61563cb09850aaef7a35c852a0cb09ffab227730e652d1d41973a31bd012fe95866e7
steps 151 e5a04817e284c15a52087725cc5f87f2f89315ec528e06a3b137e6e13ff0ec12858ffe1e01a5f76bbf2ae5816444ff68f49dad8bddd16503f5a0a51e87a2b6641da3b4d6e3e297a5c06ebd4e78cb372121ecbc9a15293d07f20e4e6db67dc47f4bbbbce1
steps 201 850c5ebcdf27833af0cd4fc6fa8569345ff371677853e84e93ae2c0a196fdcc1ea5cae2fea7274b1ed409d2f96bdbf56eebf53803108f79ce8d5af8bbe71362da5e0f35ed06df762a9692f8319637300562d02cd3f27e3929e9bdbcbba8df453a9688927
steps 251 0b33426da603557a3953879d7f5bcea5bb5c86f5e84f2f3b5b68f0f499523831f3b23632facd3a267f2a35cb03acbe3a273e70f68d28de60f7fe4709746116c7e228648df4b062c021696e933ee63d4d9bc9ba55b6d19fb1f02aca428c4e91d4a25648aa
steps 301 02727ed5c98a60932cea6bcb6800f1a26705c02a2f7ccdb7d0092e0de7cb7021163b77e9e0607c154f943bf7490b138055810edd9a613f9a711a23b31024d02c82ff0426105d93c04c9b2b52abce899c5ee1b586f42a6f4672c199e975e3db156fd43b02
steps 351 07c7ea5f2322bcbd4cc9ac17fae06f61a093512b5addced443a0f9b11a3ece0b4c270101680b34245361d538b2415725f6aad4508f8e06b696a5ba087982cd949e33479244eef7f96315e79e6403a43ae636d93e097172cf948357cf7067ee4f1f4eefab
steps 401 f3959922fda3c786db30552ef0525419371ac2d56751b7b79ce91b22eb898b7ce88767e1da6fdf920a54a35dee5f8fed9775ae06948dba2a0da88dd2793a7af229d650ee63a08826f8c5d20fe72850113ca32f9e242ef5eef8e927b3ef8d422c4656bb44
steps 451 33445e11f37106e57ba8ac14c2d18b1a2087c7099d4516ec32c586ddfda4fd16f55b9d65c1063a7bd18d3e00ed9982ea42d59f91a753a5719a0c283058736e4fd2c09b32ca3120b76307035db833fbce67a6b3630dede6f2b31bb38f9a0fa35388857190
steps 501 7334df6c21bbf0556f57be7382ce70d8f9125b44ef0f3451ed634daef92c271a27c166ef1444f9259f2fbf89095250fcb40df9fca31a58605dd3dd4990cfaad949c3efb5aa57aabc4c1ebbc868e12407596c7df951321be7fdf2fff3ad465d026cc11552
steps 551 354a1d5534b62b531ecfff19465d25e60ac03cbada846084523393c0005df98b2c41085fa18543f56beffd09031a764ca736528bcfc6d4fcc5d950da69ca7862c0437a1952f94be25540422bf6b897601180b3a0c324a4190ea03efd8e1bbf371ffe1cd1
steps 601 26ec4c24ac18781cc873e4cef3564d91514f8fbdafdd577570a8c18f09cc03f84b5ef8b88daf26d0ce77ceb54c1f1b0753d0c3feca91b5090cebf8c4801eb9e433f6969c1be881c988dc5facd6b7777ba66ca590c398c9e42d9a7a86e28bd3860bfda395
steps 651 108aa1a6b93784d6
check 61 50 b0f3e441eb232c83
set L1.bush(2,0) exploded 0
set L1.bush(2,3) exploded 0
set L1.bush(3,1) exploded 0
set L1.bush(3,2) exploded 0
set L1.bush(5,4) exploded 0
set L1.bush(6,0) exploded 0
set L1.bush(7,1) exploded 0
set L1.bush(8,1) exploded 0
set L1.dog1 dead 0
set L1.dog1 moving 1
set L1.dog1 on 1
set L1.dog1 smells 0
set L1.dog1 speed 1.98000002
set L1.dog1 tx 4
set L1.dog1 ty 3
set L1.dog1 x 5.47247314
set L1.dog1 y 2.5932579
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
set pig ty 1
set pig x 0.912921906
set pig y 1.10112381
set timer left 24.6399918
set timer running 1
check 121 100 3f93afcf62c3e8fe
set L1.bomb1 exploded 0
set L1.bomb1 x 1.6500001
set L1.bomb1 y 0.399999976
set L1.dog1 tx 3
set L1.dog1 ty 4
set L1.dog1 x 4.93710661
set L1.dog1 y 3.59950948
set pig cooldown 1
set pig x 1.03292191
set timer left 23.6399689
check 181 150 fe60748e387266e7
set L1.dog1 x 5.25390673
set L1.dog1 y 3.59997439
set pig cooldown 0
set timer left 22.639946
check 241 200 3b13dd09aedabce1
drop L1.bomb1
drop L1.bush(2,0)
set L1.dog1 tx 4
set L1.dog1 ty 2
set L1.dog1 x 5.36307049
set L1.dog1 y 2.30156779
set pig x 1.01185453
set pig y 1.04494405
set timer left 21.6399231
check 301 250 7d80098ad7508927
set L1.dog1 smells 1
set L1.dog1 speed 2.50799942
set L1.dog1 tx 5
set L1.dog1 x 5.91052198
set L1.dog1 y 2.00167775
set pig tx 3
set pig ty 0
set pig x 3.27377439
set pig y 0.505365908
set timer left 20.6399002
check 361 300 2b35ad5a702548aa
set L1.bomb2 exploded 0
set L1.bomb2 x 4.6500001
set L1.bomb2 y 0.399999976
set L1.dog1 smells 0
set L1.dog1 speed 1.98000002
set L1.dog1 tx 7
set L1.dog1 x 8.56437778
set L1.dog1 y 1.99999869
set pig cooldown 1
set pig tx 2
set pig x 2.55306149
set pig y 0.498860091
set timer left 19.6398773
check 421 350 ac40103c4f8d3b02
set L1.dog1 tx 8
set L1.dog1 x 9.33842087
set L1.dog1 y 2.25820804
set pig cooldown 0
set pig tx 0
set pig x 0.813062906
set timer left 18.6398544
check 481 400 37c4288b3336efab
drop L1.bomb2
drop L1.bush(6,0)
set L1.dog1 tx 7
set L1.dog1 ty 4
set L1.dog1 x 9.29195309
set L1.dog1 y 3.59566593
set L1.key1 on 1
set L1.key1 x 6.6500001
set L1.key1 y 0.399999976
set pig tx 2
set pig x 2.55306149
set timer left 17.6398315
check 541 450 49c4a6962b57bb44
set L1.dog1 tx 6
set L1.dog1 x 8.02476215
set L1.dog1 y 3.59998775
set pig tx 5
set pig x 5.54087019
set pig y 0.449508935
set timer left 16.6398087
check 601 500 91dd3d5f6cf97190
set L1.bomb3 exploded 0
set L1.bomb3 x 6.94999981
set L1.bomb3 y 1.20000005
set L1.dog1 smells 1
set L1.dog1 speed 3.14984918
set L1.dog1 tx 7
set L1.dog1 ty 2
set L1.dog1 x 7.84619379
set L1.dog1 y 2.01491094
set L1.key1 on 0
set pig cooldown 1
set pig key 1
set pig x 5.86206436
set pig y 0.502934575
set timer left 15.6397858
check 661 550 defacc3d707c1552
set L1.dog1 speed 3.41549993
set L1.dog1 tx 6
set L1.dog1 x 7.6243
set L1.dog1 y 2.00015187
set pig cooldown 0
set timer left 14.6397629
check 721 600 f360e59abedf1cd1
drop L1.bomb3
drop L1.dog1
set L1.bush(7,1) exploded 1
set pig tx 6
set pig ty 1
set pig x 6.75371122
set pig y 1.1185112
set timer left 13.63974
check 781 650 7bd04238948fa395
drop L1.bush(7,1)
set pig tx 8
set pig ty 2
set pig x 9.20866585
set pig y 1.90502787
set timer left 12.6397171
check 786 654 e3677ffad562f751
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 9.50866795
set timer left 12.5597153
set timer running 0
end 786

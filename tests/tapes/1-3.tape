bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 1-3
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
input 150 ax 1 0 -1
input 280 ax 1 -1 -1
input 292 ax 0 1 -1
input 292 ax 1 0 -1
input 380 kd 41
input 381 ku 41
input 382 ax 0 -1 -1
input 392 ax 0 0 -1
input 392 ax 1 1 -1
input 404 ax 1 0 -1
input 505 ax 1 -1 -1
input 517 ax 0 1 -1
input 517 ax 1 0 -1
input 546 kd 41
input 547 ku 41
input 548 ax 0 -1 -1
input 599 ax 0 0 -1
input 622 ax 0 -1 -1
input 642 ax 0 0 -1
input 642 ax 1 1 -1
input 671 ax 1 -1 -1
input 700 ax 0 1 -1
input 700 ax 1 0 -1
input 774 ax 0 0 -1
input 774 ax 1 1 -1
input 804 ax 0 1 -1
input 804 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325b071ed6430a328f193ba40a4c494c62665cfbc43043e05d2d342fe074b9eada08d450920
steps 51 965825e402f655e4d927c576b08a01783fb7f4954abeb9f746e3224cfcb89167c5b51e63e1a766a7293f3c2ad3676eeb8e4ae19f0ecd553ebe63f01dafbd5ed83bf3237ce6ccfcc630da9a90fe6f0b0c0a497195221f3b8c52508c9c7772644761592bfd
steps 101 adfbaa17c41b9b23f8320223d3a0a627cacb185b3e470baf648b96c0590f5bd6f81b6865cc6fb0f7139a9a0a7b2d8dad1373ffa2ab97a79be4e2aaac48c5040386adedaef3c3affcc9782c7ad40af7c08721226aabe54b0b54ea437c44c82b3616fde0e8
steps 151 125b5d0374873101d6a6d75fbe20ddf21ef481eae921f16be2b90711ed2a1f7fa9604351681f309d236abc52d6bf6a2eaf1cf6d79dc906d0cde53381bc7b31abd9314caa6e66dd3e49e5b56c632a0f025f518e3bf921ab42a6edaeae59e02246508134b1
steps 201 29683d66ba179fcc3fa01b288094c1ff18025eaa5c8a35c995b40b4d5d5a0a69bfd7d22911fff3cc70b795fc9de24a8ba66538a3ae908f0e8095e82df8277dc5380b8a8973fa792ec1a8d0990852e2ee5d677d90eacb7aaab7ff30b8aa164b65de1c053e
steps 251 c5d88129096fd5d5fd2a652ec249db1ee35a5f0e06064ddb044784fd932773756547f289df833753a3f7c6027d5204fb498098dc201feb2060d24087eb44a793c5962e45dddfa31a7c2dc7a9bb2aa4b3b79a85a7702d9a9d0328f41498be4249a9642717
steps 301 c1489d3272261cec23e220554acaaaa5e56404582fcd170de646c4b5dd67632853e3dd64030caf59bfa8e37ed573b321fea0a4d699d768a067a3a1a73ee3c49134e38f6e77ab0b784d4d1b491a3ca3687ab7baa4182508c2e2938a7b316554f0c69038e3
steps 351 700941dd914f21d17538872e128d941960f449c1e70f1185495098076a7f3e4fd16fd9e641c8b2cbbd767868ed0f165fe80b9b2d5f4926a7a77c1a7283658636c6e713be365d5e10e0ab0a121b22a57370f08e85af78b44f12cea3045c0611d87a1fd04d
steps 401 ea3b197687c83acf8da0e3191775dd59e5713ed16da42faaea29829a32644f9dfa38d3c2f5298c958bd15286f8e42a2acec22a0b6a852049c8a138f5c825cb1f35b219411a397ee0e877417f5fe0d2a9b590dc46b663a7f0715742abaa5084a23b0dfcc1
steps 451 921fc3d0150e2d68cde16debefb8b77bc4831f4e915b002cb3fe79eb84191ed67803f2354e12fffa9f57d1e506302d0c089a58f05b61e8777045b119f6323e1b8068bba65addde3938e2a3b19e4e04f36295c087a3b90a5aaab213a77e5685977521a9a3
steps 501 c7bf85e0b405f673d1fffde8c3e23d12b308051034ccd05a5d6bb64303daeafba34fc31465bf33442a797b3ca8079b39c37d93c34c2f1ec220e06db03386f1fe298ee832fe0106e1b1da0a3019af756822c9cae58b63f07e5d7c7e7a3b397501ea541672
steps 551 5816bc7dbdf3bddeca76fa0feb2a35dd13e3f6a267ce0dc163ca5f38e3bde9be09a5a63d55517fec00c92e3f6d31f2748c50417bdcef26e9403485cc28cbaaf9b13b220e2ed44ba98328004e106738a9bfd79e9e0436380dd762e45f94ba42ecd9249f85
steps 601 7131f7d832b767d38c87b3831da782deb1f8aa4dd16b3539a73ac18543e7fbb1f2c492441076921a16739cddf5d3f2b65b93b1ccaf6694d7e081771445606152b3f30090e2ee8c3546d9e927c160b2d75f0fb4cb94344656c6112f8b2fa2abebfda8677f
steps 651 5a00c35dd390f489aa2ecd640dd6626924303d9e02dca671f70aa4d93c96433bdfa23f00e6afc202996c4a2df2f4c0d2c38f626d
check 61 50 d6e1d7752f040920
set L2.bush(2,4) exploded 0
set L2.bush(4,2) exploded 0
set L2.bush(5,3) exploded 0
set L2.bush(6,4) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 1
set L2.dog1 on 1
set L2.dog1 smells 0
set L2.dog1 speed 1.55999994
set L2.dog1 tx 5
set L2.dog1 ty 2
set L2.dog1 x 14.7492065
set L2.dog1 y 2
set L3.bush(2,4) exploded 0
set L3.bush(4,0) exploded 0
set L3.bush(5,3) exploded 0
set L3.bush(6,2) exploded 0
set L3.bush(7,2) exploded 0
set L3.bush(8,0) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 1
set L3.dog1 on 1
set L3.dog1 smells 0
set L3.dog1 speed 1.62
set L3.dog1 tx 6
set L3.dog1 ty 4
set L3.dog1 x 23.7320232
set L3.dog1 y 3.28539348
set L4.bush(0,6) exploded 0
set L4.bush(2,1) exploded 0
set L4.bush(4,4) exploded 0
set L4.bush(6,4) exploded 0
set L4.bush(6,5) exploded 0
set L4.bush(7,4) exploded 0
set L4.bush(8,6) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 0
set L4.dog1 on 0
set L4.dog1 smells 0
set L4.dog1 speed 1.67999995
set L4.dog1 tx 8
set L4.dog1 ty 3
set L4.dog1 x 35.5499992
set L4.dog1 y 2.79999995
set L4.dog2 dead 0
set L4.dog2 moving 0
set L4.dog2 on 0
set L4.dog2 smells 0
set L4.dog2 speed 1.77999997
set L4.dog2 tx 4
set L4.dog2 ty 3
set L4.dog2 x 31.5499992
set L4.dog2 y 2.79999995
set flow expired 0
set flow level 3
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
set pig x 16.9129333
set pig y 1.10112381
set timer left 34.6399918
set timer running 1
check 121 100 4ca975d271da2bfd
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 6
set L2.dog1 ty 1
set L2.dog1 x 14.9539986
set L2.dog1 y 1.21072149
set L3.dog1 tx 5
set L3.dog1 x 22.549839
set L3.dog1 y 3.59981704
set pig tx 2
set pig ty 0
set pig x 19.0937767
set pig y 0.505367398
set timer left 33.6399689
check 181 150 b6bbbe42d69ae0e8
set L3.bomb1 exploded 0
set L3.bomb1 x 19.6499996
set L3.bomb1 y 0.399999976
set L3.dog1 tx 3
set L3.dog1 x 20.9298325
set L3.dog1 y 3.60000038
set pig cooldown 1
set pig ty 1
set pig x 19.0644455
set pig y 1.06716502
set timer left 32.639946
check 241 200 27445ec9203134b1
set L2.dog1 moving 1
set L2.dog1 speed 1.55999994
set L2.dog1 ty 2
set L2.dog1 x 15.1183357
set L2.dog1 y 1.64891934
set L3.dog1 tx 5
set L3.dog1 x 22.4202385
set L3.dog1 y 3.5999999
set pig cooldown 0
set timer left 31.6399231
check 301 250 3b3d7d35ec16053e
drop L3.bomb1
drop L3.bush(4,0)
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 x 15.2498045
set L2.dog1 y 1.99947822
set L3.dog1 tx 6
set L3.dog1 x 24.0402451
set pig tx 3
set pig ty 0
set pig x 19.3337746
set pig y 0.505367398
set timer left 30.6399002
check 361 300 17a444fac2762717
set L2.dog1 moving 1
set L2.dog1 speed 1.55999994
set L2.dog1 ty 1
set L2.dog1 x 15.0526171
set L2.dog1 y 1.47363651
set L3.dog1 tx 8
set L3.dog1 x 25.6602516
set pig tx 6
set pig x 22.3330345
set pig y 0.498861194
set timer left 29.6398773
check 421 350 c99db73cae9638e3
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 0
set L2.dog1 x 14.6582327
set L2.dog1 y 0.421953082
set L3.bomb2 exploded 0
set L3.bomb2 x 23.6499996
set L3.bomb2 y 0.399999976
set L3.dog1 ty 2
set L3.dog1 x 25.3347569
set L3.dog1 y 2.22608948
set pig cooldown 1
set pig ty 1
set pig x 23.0236969
set pig y 1.06065881
set timer left 28.6398544
check 481 400 333062737209d04d
set L2.dog1 moving 1
set L2.dog1 speed 1.55999994
set L2.dog1 x 14.3774977
set L2.dog1 y 0.415840268
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 ty 1
set L3.dog1 x 24.9593601
set L3.dog1 y 1.2249577
set pig cooldown 0
set timer left 27.6398315
check 541 450 101780ee142dfcc1
drop L3.bomb2
drop L3.bush(8,0)
set L2.dog1 tx 4
set L2.dog1 x 12.8176527
set L2.dog1 y 0.400036097
set L3.dog1 smells 1
set L3.key1 on 1
set L3.key1 x 24.6499996
set L3.key1 y 0.399999976
set pig tx 7
set pig ty 0
set pig x 24.0130196
set pig y 0.498861194
set timer left 26.6398087
check 601 500 ad8922ba7a00a9a3
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 1
set L2.dog1 x 12.9472952
set L2.dog1 y 1.19249427
set L3.bomb3 exploded 0
set L3.bomb3 x 24.6499996
set L3.bomb3 y 0.399999976
set L3.dog1 moving 1
set L3.dog1 smells 0
set L3.dog1 speed 1.94497156
set L3.dog1 ty 2
set L3.dog1 x 25.1907177
set L3.dog1 y 1.84191084
set L3.key1 on 0
set pig cooldown 1
set pig key 1
set pig tx 5
set pig x 21.8530388
set timer left 25.6397858
check 661 550 7de58fd052391672
set L2.dog1 moving 1
set L2.dog1 speed 1.55999994
set L2.dog1 ty 0
set L2.dog1 x 12.7938738
set L2.dog1 y 0.783524632
set L3.dog1 speed 1.86299992
set L3.dog1 ty 4
set L3.dog1 x 25.8456249
set L3.dog1 y 3.58833432
set pig cooldown 0
set pig tx 4
set pig ty 1
set pig x 21.1701145
set pig y 1.39773738
set timer left 24.6397629
check 721 600 5d590180eda39f85
drop L3.bomb3
set L2.dog1 tx 5
set L2.dog1 x 13.8057976
set L2.dog1 y 0.400000572
set L3.dog1 tx 6
set L3.dog1 x 23.9826717
set L3.dog1 y 3.59995914
set pig tx 5
set pig ty 0
set pig x 21.9130383
set pig y 0.498861194
set timer left 23.63974
check 781 650 54ecf7c6f3c3677f
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 6
set L2.dog1 x 14.6482086
set L2.dog1 y 0.399999857
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 ty 3
set L3.dog1 x 23.5518494
set L3.dog1 y 2.80461287
set pig tx 8
set pig ty 1
set pig x 24.6794147
set pig y 0.835939765
set timer left 22.6397171
check 813 676 58ed3f49eef9c86f
drop L3.key1
set L5.bush(10,5) exploded 0
set L5.bush(10,6) exploded 0
set L5.bush(2,6) exploded 0
set L5.bush(4,2) exploded 0
set L5.bush(5,3) exploded 0
set L5.bush(6,0) exploded 0
set L5.bush(7,1) exploded 0
set L5.bush(8,6) exploded 0
set L5.bush(9,3) exploded 0
set L5.dog1 dead 0
set L5.dog1 moving 0
set L5.dog1 on 0
set L5.dog1 smells 0
set L5.dog1 speed 1.74000001
set L5.dog1 tx 4
set L5.dog1 ty 3
set L5.dog1 x 41.5499992
set L5.dog1 y 2.79999995
set L5.dog2 dead 0
set L5.dog2 moving 0
set L5.dog2 on 0
set L5.dog2 smells 0
set L5.dog2 speed 1.84000003
set L5.dog2 tx 8
set L5.dog2 ty 5
set L5.dog2 x 46.1499977
set L5.dog2 y 4.4000001
set flow level 4
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 25.25
set pig y 2
set timer left 22.1197052
set timer running 0
end 813

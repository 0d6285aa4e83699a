bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 2-1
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
input 168 ax 1 0 -1
input 187 kd 41
input 188 ku 41
input 189 ax 0 -1 -1
input 229 ax 0 0 -1
input 229 ax 1 -1 -1
input 242 ax 1 0 -1
input 312 ax 1 -1 -1
input 329 ax 0 1 -1
input 329 ax 1 0 -1
input 458 kd 41
input 459 ku 41
input 460 ax 0 -1 -1
input 470 ax 0 0 -1
input 470 ax 1 1 -1
input 484 ax 1 0 -1
input 583 ax 1 -1 -1
input 595 ax 0 1 -1
input 595 ax 1 0 -1
input 630 ax 0 0 -1
input 630 ax 1 1 -1
input 694 ax 0 1 -1
input 694 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325d3cbdfbc8de4b864c7bf92c10ae8ed72639913d29e179bdcc0050616ef1ef3860b28e188
steps 51 4a5712b3ec2f336c4202e2eb195b8215b8d0876d98f7754b52cb15ebb07110f9f4565101686b46dc2ff993e96267741f6adfa08a585329fa038845070bd7b224489cda0a6bcc1158a8e51ad81c0b18cf933b64e7d0587099412bd2e7b6b08c13d8caaa81
steps 101 4fb835a3871f24eeee02745399f1f2381aa38ba3db2b400ec0ce04792e9f85f6b09a5439a4737636dafe00e7df03adc534acc34f130b6ea60fe6199ea781056ef855c6abf7cf6f1895b73bacd79e40b35361f81a25a53eb068b7b7cf55e54ee6d33cbdfa
steps 151 f4d1a19ab88f8f27c5b040365afe7d9b8ee5f5fa983034cd507a54643bf49abf86054da4bb7b41931a51fe9c305d812d04ab524d902d6ef4c7006528eaeca5071930d34ace69502e52a34ae44071976e1e19b5bceb2d5058f85edd8d5c7dc90592df5c1e
steps 201 f9fdfed44db7b49afaf1face9e8694738f180069e56258409a4d5e1c2330fa980510164c331c40d8a6278b075350901e05ac110e1da4ec2ee758fa8f00bb94b97ff26942436d9943e441a5addba81f6ceb2dc952af2fc909ba1ab07d5840e62e9fd1cb7e
steps 251 40bfdc8351d9c7aa879650d27cf0339cba4a341799cd7cb5aba93eaac8e03db156e61b04994b309aa6f39ebac7f1025b6158a79631d9770f1ad5d9ea8d1a17d570bd1e3b0372b8d94a9a41638987036f0b0573e20b0024092b3d4de1cb8e73cbc4f79ac7
steps 301 aadcb7367d943c921d27beb9b8015e7a21b5dca458c56daa8b476cdc0754a9f057381dd91591f32a58caa2daa18adff19bb9d7c2a357b2b6bc6c4a8ab51876f2f0c418480bb1cd7fd28296f530f25c990da4305d51b2ed83f92eafc401b3db5edec61835
steps 351 d37d0711f925fd8ba134fad14b45468095161b1b68be9a1d56ce97fcffb4c79b2edf6c368acdf67c212490a91fa05c7de4e07b96c2c1838577b7dcceba49501c12612ea39b894f05be2dee8dbd4be1cb4370009355d03fa26a47a6eca60e0f79faff109a
steps 401 1f35d2d683fc8062da491b703292e8988276cd92f12f84a6fe4b9de6ef03e9a7c5e02f5962d3c6cf382cc540cfb6e9836a86e2989e7146f0976d628e9e4fcf3d81fbc6f462651dc00aeff11a56e4458189c76cbae56fbdf800493260d7182980fef3a6fb
steps 451 ecb3e856099d426c6f46ffacd0c49ad8769d8f3604fa046086972223675c4df9566e8040d7c1d58da45076270da61dc1b5dc488e467f9460cc8d57aade43bf4b195625bc97d7a67befc66b6e23da2eed48fc2520f62494737be7913bbf9ea1961640f478
steps 501 5262382f9fdd2deffb83cf4881de7f83430e1eae93c64ca4d5594ce185363e7e3b9d9137ae50a9941cfd245591823907d417180dfb6a759782f491340090fb94aff7aa2a5dc2174307a65aabe75637f46f3ff69538c72e3fd7f3c231bd43ba933ce20dbb
steps 551 0e4c3a33d20b9a225936f884580b5ac052e7bd5814bf0216c38d9d601fe113747f315d1cebc0bf482de8f81f08b409b9089dcdc0737bd13a2910f2bd91c67e5e839ace47
check 61 50 ae2182dbe710e188
set L1.bush(2,4) exploded 0
set L1.bush(3,2) exploded 0
set L1.bush(3,5) exploded 0
set L1.bush(3,6) exploded 0
set L1.bush(5,0) exploded 0
set L1.bush(6,5) exploded 0
set L1.bush(8,0) exploded 0
set L1.dog1 dead 0
set L1.dog1 moving 1
set L1.dog1 on 1
set L1.dog1 smells 0
set L1.dog1 speed 1.89999998
set L1.dog1 tx 5
set L1.dog1 ty 4
set L1.dog1 x 6.45800161
set L1.dog1 y 3.60000014
set L2.bush(10,0) exploded 0
set L2.bush(2,6) exploded 0
set L2.bush(3,2) exploded 0
set L2.bush(4,1) exploded 0
set L2.bush(5,0) exploded 0
set L2.bush(6,3) exploded 0
set L2.bush(7,2) exploded 0
set L2.bush(7,3) exploded 0
set L2.bush(9,5) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 0
set L2.dog1 on 0
set L2.dog1 smells 0
set L2.dog1 speed 1.91999996
set L2.dog1 tx 8
set L2.dog1 ty 0
set L2.dog1 x 18.6499996
set L2.dog1 y 0.400000095
set L2.dog2 dead 0
set L2.dog2 moving 0
set L2.dog2 on 0
set L2.dog2 smells 0
set L2.dog2 speed 1.87
set L2.dog2 tx 8
set L2.dog2 ty 2
set L2.dog2 x 19.25
set L2.dog2 y 2
set L2.farmer1 moving 0
set L2.farmer1 on 0
set L2.farmer1 speed 1.47000003
set L2.farmer1 state -1
set L2.farmer1 tx 10
set L2.farmer1 ty 6
set L2.farmer1 x 22.4500008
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
set pig ty 1
set pig x 0.912921906
set pig y 1.10112381
set timer left 33.6399918
set timer running 1
check 121 100 f6eb6d22f45eaa81
set L1.dog1 tx 6
set L1.dog1 ty 3
set L1.dog1 x 7.65249681
set L1.dog1 y 3.0970881
set pig tx 2
set pig ty 0
set pig x 3.09377456
set pig y 0.505366027
set timer left 32.6399689
check 181 150 7f1d4ce62166bdfa
set L1.bomb1 exploded 0
set L1.bomb1 x 3.6500001
set L1.bomb1 y 0.400000095
set L1.dog1 ty 4
set L1.dog1 x 7.79372644
set L1.dog1 y 3.45008016
set pig cooldown 1
set pig ty 2
set pig x 3.38045931
set pig y 1.90986001
set timer left 31.639946
check 241 200 b2d647361ede5c1e
set L1.bomb2 exploded 0
set L1.bomb2 x 3.25
set L1.bomb2 y 2
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 5
set L1.dog1 x 6.85917616
set L1.dog1 y 3.59993005
set pig tx 0
set pig ty 1
set pig x 1.12978745
set pig y 1.3480624
set timer left 30.6399231
check 301 250 2e10fe7037d4cb7e
drop L1.bomb1
drop L1.bush(5,0)
set L1.dog1 moving 1
set L1.dog1 speed 1.89999998
set L1.dog1 tx 6
set L1.dog1 x 8.22717953
set L1.dog1 y 3.59999967
set pig cooldown 0
set pig x 1.10872006
set pig y 1.29188263
set timer left 29.6399002
check 361 300 58f97ee714529ac7
drop L1.bomb2
drop L1.bush(2,4)
drop L1.bush(3,2)
set L1.dog1 tx 8
set L1.dog1 x 9.93815136
set L1.dog1 y 3.88142157
set pig tx 2
set pig ty 0
set pig x 2.43338513
set pig y 0.500541151
set timer left 28.6398773
check 421 350 880e5f2f52221835
set L1.dog1 ty 6
set L1.dog1 x 10.3533516
set L1.dog1 y 4.94300175
set pig tx 5
set pig x 5.42116737
set pig y 0.449758321
set timer left 27.6398544
check 481 400 51612b8ff84d109a
set L1.bomb3 exploded 0
set L1.bomb3 x 7.6500001
set L1.bomb3 y 0.400000095
set L1.dog1 tx 6
set L1.dog1 x 8.81300259
set L1.dog1 y 5.19997597
set pig cooldown 1
set pig tx 6
set pig ty 1
set pig x 6.99077463
set pig y 0.955376148
set timer left 26.6398315
check 541 450 ad227d6b8a72a6fb
set L1.dog1 tx 4
set L1.dog1 x 6.91299725
set L1.dog1 y 5.19999981
set pig cooldown 0
set pig x 7.03290987
set pig y 1.06773567
set timer left 25.6398087
check 601 500 64e66fdd818ef478
drop L1.bomb3
set L1.bush(8,0) exploded 1
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 x 6.45699596
set L1.dog1 y 5.20000029
set L1.key1 on 1
set L1.key1 x 8.64999962
set L1.key1 y 0.400000095
set pig ty 0
set pig x 7.12223339
set pig y 0.505938053
set timer left 24.6397858
check 661 550 d7a445bede370dbb
drop L1.bush(8,0)
set L1.dog1 moving 1
set L1.dog1 speed 2.18499994
set L1.dog1 ty 4
set L1.dog1 x 6.16883612
set L1.dog1 y 3.62415528
set L1.key1 on 0
set pig key 1
set pig tx 8
set pig ty 2
set pig x 9.10971165
set pig y 1.96250188
set timer left 23.6397629
check 702 584 2cbdf68926a05d34
drop L1.key1
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 5
set L1.dog1 x 6.82392454
set L1.dog1 y 3.60092449
set L3.bush(10,4) exploded 0
set L3.bush(2,0) exploded 0
set L3.bush(2,6) exploded 0
set L3.bush(4,7) exploded 0
set L3.bush(5,7) exploded 0
set L3.bush(6,3) exploded 0
set L3.bush(7,0) exploded 0
set L3.bush(7,1) exploded 0
set L3.bush(7,5) exploded 0
set L3.bush(8,5) exploded 0
set L3.bush(8,8) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 0
set L3.dog1 on 0
set L3.dog1 smells 0
set L3.dog1 speed 1.94000006
set L3.dog1 tx 4
set L3.dog1 ty 2
set L3.dog1 x 27.25
set L3.dog1 y 1.99999988
set L3.dog2 dead 0
set L3.dog2 moving 0
set L3.dog2 on 0
set L3.dog2 smells 0
set L3.dog2 speed 1.94000006
set L3.dog2 tx 6
set L3.dog2 ty 8
set L3.dog2 x 31.0500011
set L3.dog2 y 6.79999971
set L3.farmer1 moving 0
set L3.farmer1 on 0
set L3.farmer1 speed 1.49000001
set L3.farmer1 state -1
set L3.farmer1 tx 10
set L3.farmer1 ty 2
set L3.farmer1 x 33.25
set L3.farmer1 y 1.99999988
set flow level 2
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 9.85000038
set pig y 3.60000014
set timer left 22.9597473
set timer running 0
end 702

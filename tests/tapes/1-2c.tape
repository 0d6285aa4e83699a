bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-2c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 86 kd 41
input 87 ku 41
input 88 ax 1 -1 -1
input 96 ax 0 1 -1
input 96 ax 1 0 -1
input 133 ax 0 0 -1
input 133 ax 1 1 -1
input 158 kd 41
input 159 ku 41
input 160 ax 1 -1 -1
input 203 ax 1 0 -1
input 211 ax 1 -1 -1
input 228 ax 0 -1 -1
input 228 ax 1 0 -1
input 263 ax 0 0 -1
input 263 ax 1 1 -1
input 317 ax 1 -1 -1
input 404 ax 0 1 -1
input 404 ax 1 0 -1
input 486 ax 0 -1 -1
input 487 ax 0 0 -1
input 487 ax 1 1 -1
input 517 ax 0 1 -1
input 517 ax 1 0 -1
input 564 kd 41
input 564 ax 0 -1 -1
input 565 ku 41
input 565 ax 0 1 -1
input 566 ax 0 -1 -1
input 568 ax 0 1 -1
input 569 ax 0 -1 -1
input 570 ax 0 1 -1
input 571 ax 0 -1 -1
input 572 ax 0 1 -1
input 574 ax 0 -1 -1
input 575 ax 0 1 -1
input 576 ax 0 -1 -1
input 577 ax 0 1 -1
input 578 ax 0 -1 -1
input 580 ax 0 1 -1
input 581 ax 0 -1 -1
input 582 ax 0 1 -1
input 583 ax 0 -1 -1
input 584 ax 0 1 -1
input 586 ax 0 -1 -1
input 587 ax 0 1 -1
input 588 ax 0 -1 -1
input 589 ax 0 1 -1
input 590 ax 0 -1 -1
input 592 ax 0 1 -1
input 593 ax 0 -1 -1
input 594 ax 0 1 -1
input 595 ax 0 -1 -1
input 612 ax 0 1 -1
input 616 ax 0 0 -1
input 616 ax 1 -1 -1
input 629 ax 1 0 -1
input 689 ax 1 1 -1
input 702 ax 0 1 -1
input 702 ax 1 0 -1
input 713 kd 41
input 713 ax 0 -1 -1
input 714 ku 41
input 798 ax 0 0 -1
input 798 ax 1 1 -1
input 838 ax 1 -1 -1
input 872 ax 0 1 -1
input 872 ax 1 0 -1
input 928 kd 41
input 928 ax 0 0 -1
input 929 ku 41
input 930 ax 0 -1 -1
input 944 ax 0 0 -1
input 944 ax 1 -1 -1
input 978 ax 0 1 -1
input 978 ax 1 0 -1
input 1051 ax 0 0 -1
input 1051 ax 1 1 -1
input 1080 kd 41
input 1081 ku 41
input 1081 ax 1 0 -1
input 1082 ax 1 -1 -1
input 1112 ax 0 -1 -1
input 1112 ax 1 0 -1
input 1126 ax 0 0 -1
input 1205 ax 0 1 -1
input 1218 ax 0 0 -1
input 1218 ax 1 1 -1
input 1282 ax 0 1 -1
input 1282 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523250e50b58c2caa82ad5859526694cb25ce040fa0f2bfb13781273e82850cdbd962564acac4
steps 51 eada87df22a6ba8869be0a8752fbe52c40995edaa9d50af587e42f9a81b46e5637cc3e47ac3f3925cb979a5f2f66bb86484e6f1cbaf92dcb20677e993109c2184bf0c6bf13e590ab8c2d13cf87c4af6d9d84257fad3b180150e17107215416e0b286d60a
steps 101 a982aa1a82ee36e339524e0a9ff065ff96352cb78df67e4033439631b8808504880723158d579d6a6f032de5b345688e5feae0ce9fcd651003547270ff34f51ae722d10d5cd19533fd35a898a94fa9cb3f011d1c9a50589fd86add8cdc54254683ffbdf4
steps 151 31f5d1302882dba9fc5abeab696bc5bd2bed66ae4e7ae335eaa9049e85a339ef6afaf047f0e04ce051532d7a0e23739744f89efdc4ab339a5fc51cd67fffde3600c5220c00d7a7018c48d465e27afe7236ddfe8c2bd470560b38ba725607d2acf9a877fe
steps 201 131f50c3dc255f5ec1e664447db0490cdfd831072064f58df69a1c05c226c1108253467d34781dcdba932d2eee091868d9e7edf1c405a4011f5340eed3f89fe881e1bde0f8161b9a2bd7152758bc508ebdea1bf1ca40f8cc8f1c39738015f382390ede7f
steps 251 b82747bcb0788576e2241ea7bc60ec3ebd9f7c5b48811074c0041129514dd56ffe5f8746c7fe9fae3a33b458c8c0b5dc2e1e6f6ad393f74d363dddf620edb4c6d45ca1c109da75829cb8e4cf7ba7b9c358142034d046b4837cfedebdf7356d1dce9fa06f
steps 301 68dbc9a25119a833cd7b8c5124c832bd1a128a3dbee823692581d49272c692e739c4fb1d84dabc5adf9818222cc53f8328337e93a592a7b435a5b18c286a11be55e7661d3c7c4791f172965798cfba8ca946c850213e696065b9b90692598ee58ac32c6c
steps 351 3cf65ee5e96e6b2aa74ff0209d18e8afb7c4bb68f0bb398b3fd4061a65902b987b6fa0bba5851dad7891f0c08a034fb41d39555bd953a816fb054fefc0c1bb15ff5ea456fc3f967dc25a1f35cbe5303356d8628a985238d2d558116e6ce81d0b1fa9e5ce
steps 401 b9394dbd8a611c2d674029d5dbe1fcc3e52677ba7ed073cc7465c13519ffd714e423e13f236198f8df2bdb35d8bdd2efcad2dd290d8a7a08de0161f908fd413a701c060a690199d0bbce76651c2f862f23e3edd14890a746a667251489c3cd7452d6b6fe
steps 451 688b133ffc8b6a424c99280c7085bad2a6b3637a2b548efacf0f5bf0b309e9aec797ebeb249b7553f10f87cdf84bf4fc77c8704eb261c27d908f5ee819d1fd665cbc3756875f682723f9dcff50856a3e1eedbdc05ab7062555227759373a86a59e050dcb
steps 501 bbf0bea267d28de27f014de8330ed0fee31d0f82e79be214e2967d29778168e35829a4c9c941f0f207fa6a6f6bef12768d9b029bb3522393b0510c7e43d3cbb7d5de94282932b31d00b7f86fc4d2be6586eca5baac133c66ada0966d29440e0ed728dd97
steps 551 c11df4b1f80e9ce4a4d7518c500c5019a964e2d190824f0c6d0f82a192e8c5df6ac7b6598240bd137b209536b809cb6a81ce3ada60674016baaf59c32b3dd94c722556183b38151f083a0525c72ae6a4b69cd4ee7374dc36d095cce17bd6cd970e23e4bc
steps 601 498a6e26ed0dc020b780052830400144f93ffe716c34b6112a0e8be36b93b318bdbc1c618963d4f63dcc51e33f26326719491f38f1b6fd496a0fdd815c1e8592622ea745dc0f458fea60ad3d514cc889e95ba36f7d2f95e986fee07d95a60e3e3f04dc96
steps 651 0927af442a1bcc691e5cbe2a8e17686d9e277afb77b03b168430867a70bad0d817300a877c17f2b0196bb2c61561a3ba1a5907646b71a2ac0348d5b0c9722c6d565699cba9482797e2af2643e9b52ff92512d2f52faa503d7b95b8469cde671bcc3e35ec
steps 701 1e718cff6e0a15ae6c496b2a0b0abca72405e57d8c013663951b920d8a5b3c5c2fedb4718371d574cc8f28560e7f005a56fa80789f431aed069706c2a5e1e810c56db06606f6b5b2f11321bbf24617d9732bb1dfc4f2ae5f634e7e0e1040866791ab10e5
steps 751 c892efdf9b4d19201799cdbf0f61c82fbc68f66925fa857ad7744bdb6a08ad6ae1aef2873539e5740ef89200d8cf138ef45dcee6df77d97f34daf7555cf8d22ea4bed952bc38432d43eeaefe5acde1d1007c8182cc70c430730c8153c7c7af0b6af6f38a
steps 801 95cbda57de27732fe4c704e9f75631ffe0efa9055b2a0e53747d76ca46f4e879c068e7b70e37da36f0e556ae8244c048872eeeeeb6454ffb4d88e8323bdc3c6fda9f396b2d47ab6ee69f74f40935143fdb931c1747cd214dba854c31628f1df3ad2c4f35
steps 851 28b72c4ede55617465c69dc97557c36dcd8de8e1d765819b6e1cf911ad73e188861c7fafb5f746bc5fa8be5bd66ef31e118afd15ad2bce3a1c859758294cc2b0cf9276b7fff8663cc8d096f92164f177ef1a0b41934206db2110a455430edc67aa5274da
steps 901 7972ec5c81df18f66758095b67be92b5fea510180238a95bee7c3a6474fabab3ff4a321534ea445d2abc459f0d76c586848bd2e229ffeb400a5b0f7e4cbdca0f420bf11397971dd96d5a58692f0b984d918b2babb3efa6faa4c7c0c99825a635e74a7867
steps 951 61de2851753efda9dc143e60003f770c1a788004dbfe54c44c9b874d472dd449993aa1c13be55906fa70c5e24f99b33bd1c98b0f2f9806278b7643aef2b6f2f907d8cd4306d002314b7dfc0e24cd35248f04e184ccd189a49bc3019f7fd97f3976c4fdee
steps 1001 d64b7e208e723055ad9eb84548946077f27038b5e6fa8bb969a0bc86f3d0eab17b897965ac0e7f8dc3d910dadbc070e04cae65e5fe1340657a50082e68a8d093525e45ff51f4194db27574a5603c50d174d3845b314b3b304ca80bee135c3b02956f406b
steps 1051 64c6a92d7ca61013dbb01f2d5e0ed5c76c23858c6d57aff780b4e4fbebc7ea762069f6aa77ff67060495e1ecc66d7f54
check 61 50 3cbab6c86800cac4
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
set L2.dog1 moving 1
set L2.dog1 on 1
set L2.dog1 smells 0
set L2.dog1 speed 2.03999996
set L2.dog1 tx 6
set L2.dog1 ty 6
set L2.dog1 x 18.3792171
set L2.dog1 y 5.01123667
set L2.dog2 dead 0
set L2.dog2 moving 1
set L2.dog2 on 1
set L2.dog2 smells 0
set L2.dog2 speed 2.1400001
set L2.dog2 tx 4
set L2.dog2 ty 2
set L2.dog2 x 15.3095522
set L2.dog2 y 2.15880275
set L3.bush(10,0) exploded 0
set L3.bush(2,6) exploded 0
set L3.bush(3,3) exploded 0
set L3.bush(5,1) exploded 0
set L3.bush(6,2) exploded 0
set L3.bush(7,3) exploded 0
set L3.bush(8,2) exploded 0
set L3.bush(9,0) exploded 0
set L3.bush(9,1) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 0
set L3.dog1 on 0
set L3.dog1 smells 0
set L3.dog1 speed 2.03999996
set L3.dog1 tx 4
set L3.dog1 ty 2
set L3.dog1 x 25.25
set L3.dog1 y 2
set L3.dog2 dead 0
set L3.dog2 moving 0
set L3.dog2 on 0
set L3.dog2 smells 0
set L3.dog2 speed 2.1400001
set L3.dog2 tx 8
set L3.dog2 ty 6
set L3.dog2 x 30.4499989
set L3.dog2 y 5.20000029
set L3.dog3 dead 0
set L3.dog3 moving 0
set L3.dog3 on 0
set L3.dog3 smells 0
set L3.dog3 speed 2.03999996
set L3.dog3 tx 5
set L3.dog3 ty 6
set L3.dog3 x 27.4500008
set L3.dog3 y 5.20000029
set flow expired 0
set flow level 2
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
set pig x 11.5870819
set pig y 2.89887619
set timer left 33.6399918
set timer running 1
check 121 100 f0f551878116d60a
set L1.dog1 tx 3
set L1.dog1 ty 4
set L1.dog1 x 4.93710661
set L1.dog1 y 3.59950948
set L2.bomb1 exploded 0
set L2.bomb1 x 12.1500006
set L2.bomb1 y 4.4000001
set L2.dog1 tx 4
set L2.dog1 x 16.5603542
set L2.dog1 y 5.19997025
set L2.dog2 tx 6
set L2.dog2 x 17.2483234
set L2.dog2 y 2.03978372
set pig cooldown 1
set pig tx 1
set pig ty 4
set pig x 13.1526403
set pig y 3.70376778
set timer left 32.6399689
check 181 150 370674e13166bdf4
set L1.dog1 x 5.25390673
set L1.dog1 y 3.59997439
set L2.bomb2 exploded 0
set L2.bomb2 x 14.4500008
set L2.bomb2 y 5.20000029
set L2.dog1 smells 1
set L2.dog1 speed 3.22320008
set L2.dog1 tx 3
set L2.dog1 x 15.1734257
set L2.dog1 y 5.19999981
set L2.dog2 ty 3
set L2.dog2 x 17.4280777
set L2.dog2 y 2.47503376
set pig tx 2
set pig x 13.836915
set pig y 3.92848682
set timer left 31.639946
check 241 200 4d747484411877fe
drop L2.bomb1
drop L2.bush(0,6)
set L1.dog1 tx 4
set L1.dog1 ty 2
set L1.dog1 x 5.36307049
set L1.dog1 y 2.30156779
set L2.dog1 smells 0
set L2.dog1 speed 2.03999996
set L2.dog1 tx 5
set L2.dog1 x 17.8484058
set L2.dog2 tx 8
set L2.dog2 ty 2
set L2.dog2 x 18.9314365
set L2.dog2 y 2.00003672
set L2.key1 on 1
set L2.key1 x 12.4500008
set L2.key1 y 5.20000029
set pig cooldown 0
set pig tx 1
set pig ty 2
set pig x 12.5097075
set pig y 2.10152483
set timer left 30.6399231
check 301 250 389416e3b88cde7f
drop L2.bomb2
set L1.dog1 tx 5
set L1.dog1 x 5.80624151
set L1.dog1 y 2.00219297
set L2.bush(1,6) exploded 1
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 6
set L2.dog1 ty 5
set L2.dog1 x 18.159008
set L2.dog1 y 4.42673206
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 ty 3
set L2.dog2 x 19.5480595
set L2.dog2 y 2.79513335
set pig tx 0
set pig ty 4
set pig x 12.1038637
set pig y 3.89927721
set timer left 29.6399002
check 361 300 d1a149f93ccfa06f
drop L2.bush(1,6)
set L1.dog1 tx 7
set L1.dog1 x 7.78623104
set L1.dog1 y 2.00000048
set L2.dog1 moving 1
set L2.dog1 speed 2.34599996
set L2.dog1 tx 5
set L2.dog1 ty 6
set L2.dog1 x 17.5018654
set L2.dog1 y 5.19859838
set L2.dog2 moving 1
set L2.dog2 speed 2.46099997
set L2.dog2 tx 7
set L2.dog2 ty 2
set L2.dog2 x 17.8793831
set L2.dog2 y 2.00027847
set L2.key1 on 0
set pig key 1
set pig ty 3
set pig x 11.5982409
set pig y 2.55096292
set timer left 28.6398773
check 421 350 376b8b70d8e52c6c
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 8
set L1.dog1 x 9.21184158
set L2.dog1 tx 3
set L2.dog1 x 15.1558609
set L2.dog1 y 5.19999933
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 tx 6
set L2.dog2 ty 3
set L2.dog2 x 17.5485039
set L2.dog2 y 2.79541969
set pig tx 1
set pig ty 0
set pig x 11.6798124
set pig y 0.528491497
set timer left 27.6398544
check 481 400 f7fb4cd1bd00e5ce
set L1.dog1 moving 1
set L1.dog1 speed 1.98000002
set L1.dog1 ty 4
set L1.dog1 x 9.77306843
set L1.dog1 y 3.39591074
set L2.dog1 tx 2
set L2.dog1 ty 4
set L2.dog1 x 13.8736429
set L2.dog1 y 3.66304159
set L2.dog2 moving 1
set L2.dog2 speed 2.46099997
set L2.dog2 tx 7
set L2.dog2 ty 2
set L2.dog2 x 18.6326103
set L2.dog2 y 2.00008154
set pig tx 4
set pig x 14.6752443
set pig y 0.499013931
set timer left 26.6398315
check 541 450 d7c983b714aab6fe
set L1.dog1 tx 7
set L1.dog1 x 8.73428822
set L1.dog1 y 3.59994888
set L2.dog1 smells 1
set L2.dog1 speed 3.70668006
set L2.dog1 tx 3
set L2.dog1 ty 2
set L2.dog1 x 14.488574
set L2.dog1 y 2.00011063
set L2.dog2 tx 8
set L2.dog2 ty 3
set L2.dog2 x 19.5916061
set L2.dog2 y 2.91283178
set pig tx 5
set pig ty 2
set pig x 16.5819359
set pig y 1.90350795
set timer left 25.6398087
check 601 500 17b63f768aec0dcb
set L1.dog1 tx 6
set L1.dog1 ty 3
set L1.dog1 x 7.46256828
set L1.dog1 y 2.56608248
set L2.bomb3 exploded 0
set L2.bomb3 x 18.25
set L2.bomb3 y 2
set L2.dog1 tx 7
set L2.dog1 x 18.1943321
set L2.dog1 y 2.00000024
set L2.dog2 ty 5
set L2.dog2 x 20.0968781
set L2.dog2 y 4.25834703
set pig cooldown 1
set pig hp 2
set pig tx 6
set pig x 17.4219284
set timer left 24.6397858
check 661 550 9aeecd9c4c37dd97
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 5
set L1.dog1 ty 2
set L1.dog1 x 6.26380444
set L1.dog1 y 2.00013757
set L2.dog1 smells 0
set L2.dog1 speed 2.79955864
set L2.dog1 tx 8
set L2.dog1 ty 5
set L2.dog1 x 20.1329155
set L2.dog1 y 4.35444307
set L2.dog2 moving 0
set L2.dog2 speed 0
set L2.dog2 tx 7
set L2.dog2 ty 4
set L2.dog2 x 18.8917751
set L2.dog2 y 3.60181165
set pig cooldown 0
set pig ty 1
set pig x 16.8301983
set pig y 1.28553057
set timer left 23.6397629
check 721 600 245d4d038879e4bc
drop L2.bomb3
set L1.dog1 moving 1
set L1.dog1 speed 1.98000002
set L1.dog1 tx 6
set L1.dog1 x 7.22952843
set L1.dog1 y 2.03651929
set L2.bomb4 exploded 0
set L2.bomb4 x 17.25
set L2.bomb4 y 2
set L2.dog1 smells 1
set L2.dog1 speed 3.57061362
set L2.dog1 ty 2
set L2.dog1 x 19.0651608
set L2.dog1 y 2.05004072
set L2.dog2 tx 8
set L2.dog2 ty 5
set L2.dog2 x 20.1402683
set L2.dog2 y 4.37590361
set pig cooldown 1
set pig ty 2
set pig x 17.1819305
set pig y 1.90350795
set timer left 22.63974
check 781 650 783b866e8628dc96
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 ty 3
set L1.dog1 x 7.53606081
set L1.dog1 y 2.7667942
set L2.dog1 smells 0
set L2.dog1 speed 2.7542026
set L2.dog1 x 19.0553093
set L2.dog1 y 1.99999988
set L2.dog2 moving 1
set L2.dog2 speed 2.46099997
set L2.dog2 ty 3
set L2.dog2 x 19.6224022
set L2.dog2 y 2.99309278
set pig cooldown 0
set pig tx 3
set pig x 14.1819277
set timer left 21.6397171
check 841 700 fbf54778715035ec
drop L2.bomb4
drop L2.dog2
set L1.dog1 moving 1
set L1.dog1 speed 1.98000002
set L1.dog1 tx 5
set L1.dog1 ty 2
set L1.dog1 x 6.38829899
set L1.dog1 y 2.0033927
set L2.bush(6,4) exploded 1
set L2.dog1 speed 2.34599996
set L2.dog1 ty 5
set L2.dog1 x 20.0240612
set L2.dog1 y 4.06416607
set pig tx 2
set pig ty 4
set pig x 13.9739504
set pig y 3.5889008
set timer left 20.6396942
check 901 750 8fb22c7e534e10e5
drop L2.bush(6,4)
set L1.dog1 tx 4
set L1.dog1 ty 3
set L1.dog1 x 5.55976486
set L1.dog1 y 2.82489324
set L2.dog1 ty 3
set L2.dog1 x 19.4309692
set L2.dog1 y 2.48259544
set pig tx 4
set pig ty 2
set pig x 14.8610773
set pig y 2.1008687
set timer left 19.6396713
check 961 800 7ff56a311623f38a
set L1.dog1 ty 4
set L1.dog1 x 5.75406075
set L1.dog1 y 3.34412885
set L2.bomb5 exploded 0
set L2.bomb5 x 16.25
set L2.bomb5 y 2
set L2.dog1 smells 1
set L2.dog1 speed 2.75420451
set L2.dog1 tx 6
set L2.dog1 ty 2
set L2.dog1 x 17.25243
set L2.dog1 y 2.00000501
set pig cooldown 1
set pig ty 1
set pig x 15.1661348
set pig y 1.31435204
set timer left 18.6396484
check 1021 850 1ddc75d4ca3f4f35
set L1.dog1 tx 5
set L1.dog1 ty 2
set L1.dog1 x 5.8078661
set L1.dog1 y 2.00412726
set L2.dog1 smells 0
set L2.dog1 speed 2.34599996
set L2.dog1 tx 7
set L2.dog1 ty 4
set L2.dog1 x 18.8311749
set L2.dog1 y 3.59979606
set pig cooldown 0
set pig tx 6
set pig ty 0
set pig x 17.025362
set pig y 0.502141893
set timer left 17.6396255
check 1081 900 be144c9cfb9874da
drop L2.bomb5
drop L2.bush(5,3)
set L1.dog1 tx 6
set L1.dog1 ty 3
set L1.dog1 x 7.4374299
set L1.dog1 y 2.51551032
set L2.bomb6 exploded 0
set L2.bomb6 x 16.5499992
set L2.bomb6 y 2.79999995
set L2.bomb7 exploded 0
set L2.bomb7 x 19.25
set L2.bomb7 y 2
set L2.dog1 smells 1
set L2.dog1 speed 2.39135599
set L2.dog1 tx 8
set L2.dog1 x 19.9607162
set L2.dog1 y 3.89609838
set pig cooldown 1
set pig tx 8
set pig ty 2
set pig x 19.0519409
set pig y 1.90451944
set timer left 16.6396027
check 1141 950 252948a7ec067867
set L1.dog1 ty 4
set L1.dog1 x 7.748312
set L1.dog1 y 3.32932258
set L2.dog1 speed 3.29847741
set L2.dog1 tx 7
set L2.dog1 ty 2
set L2.dog1 x 18.5949364
set L2.dog1 y 2.00234246
set pig cooldown 0
set pig tx 7
set pig ty 0
set pig x 17.8652802
set pig y 0.500025392
set timer left 15.6395798
check 1201 1000 2dcc43160a3afdee
drop L2.bomb6
drop L2.dog1
set L1.dog1 tx 8
set L1.dog1 x 9.54854202
set L1.dog1 y 3.59995317
set timer left 14.6395569
check 1261 1050 c19893a2d840406b
drop L2.bomb7
set L1.dog1 x 9.69670296
set L1.dog1 y 3.22561264
set pig tx 8
set pig ty 3
set pig x 19.2836742
set pig y 2.5224967
set timer left 13.639534
check 1290 1074 a59d0bd5aec42d8c
set L1.dog1 ty 2
set L1.dog1 x 9.36032772
set L1.dog1 y 2.29460263
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 20.1159267
set pig y 3.49386191
set timer left 13.159523
set timer running 0
end 1290

bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 2-1c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 84 ax 0 -1 -1
input 85 ax 0 1 -1
input 86 ax 0 -1 -1
input 88 ax 0 1 -1
input 89 ax 0 -1 -1
input 90 ax 0 1 -1
input 91 ax 0 -1 -1
input 92 ax 0 1 -1
input 94 ax 0 -1 -1
input 95 ax 0 1 -1
input 96 ax 0 -1 -1
input 97 ax 0 1 -1
input 98 ax 0 -1 -1
input 100 ax 0 1 -1
input 101 ax 0 -1 -1
input 102 ax 0 1 -1
input 103 ax 0 -1 -1
input 104 ax 0 1 -1
input 106 ax 0 -1 -1
input 107 ax 0 1 -1
input 108 ax 0 -1 -1
input 109 ax 0 1 -1
input 110 ax 0 -1 -1
input 112 ax 0 1 -1
input 113 ax 0 -1 -1
input 114 ax 0 1 -1
input 115 ax 0 -1 -1
input 116 ax 0 1 -1
input 118 ax 0 -1 -1
input 119 ax 0 1 -1
input 120 ax 0 -1 -1
input 121 ax 0 1 -1
input 122 ax 0 -1 -1
input 124 ax 0 1 -1
input 125 ax 0 -1 -1
input 126 ax 0 1 -1
input 127 ax 0 -1 -1
input 128 ax 0 1 -1
input 130 ax 0 -1 -1
input 131 ax 0 1 -1
input 132 ax 0 -1 -1
input 133 ax 0 1 -1
input 134 ax 0 -1 -1
input 136 ax 0 1 -1
input 137 ax 0 -1 -1
input 138 ax 0 1 -1
input 139 ax 0 -1 -1
input 140 ax 0 1 -1
input 142 ax 0 -1 -1
input 143 ax 0 1 -1
input 144 ax 0 -1 -1
input 145 ax 0 1 -1
input 146 ax 0 -1 -1
input 148 ax 0 1 -1
input 149 ax 0 -1 -1
input 150 ax 0 1 -1
input 151 ax 0 -1 -1
input 152 ax 0 1 -1
input 154 ax 0 -1 -1
input 155 ax 0 1 -1
input 156 ax 0 -1 -1
input 157 ax 0 1 -1
input 158 ax 0 -1 -1
input 160 ax 0 1 -1
input 161 ax 0 -1 -1
input 162 ax 0 1 -1
input 163 ax 0 -1 -1
input 164 ax 0 1 -1
input 166 ax 0 -1 -1
input 167 ax 0 1 -1
input 168 ax 0 -1 -1
input 169 ax 0 1 -1
input 170 ax 0 -1 -1
input 172 ax 0 1 -1
input 173 ax 0 -1 -1
input 174 ax 0 1 -1
input 175 ax 0 -1 -1
input 176 kd 41
input 176 ax 0 1 -1
input 177 ku 41
input 178 ax 0 -1 -1
input 186 ax 0 0 -1
input 186 ax 1 1 -1
input 215 ax 0 1 -1
input 215 ax 1 0 -1
input 325 kd 41
input 326 ku 41
input 327 ax 0 -1 -1
input 397 ax 0 0 -1
input 450 ax 0 1 -1
input 564 ax 0 0 -1
input 564 ax 1 -1 -1
input 574 kd 41
input 575 ku 41
input 576 ax 1 1 -1
input 587 ax 0 -1 -1
input 587 ax 1 0 -1
input 600 ax 0 0 -1
input 699 ax 0 1 -1
input 712 ax 0 0 -1
input 712 ax 1 -1 -1
input 731 ax 1 1 -1
input 750 ax 0 1 -1
input 750 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232524015b61dd22d748867a137fed260910d455dfc9e793c9e6f655bfea1ab4d399ca20a46a
steps 51 d941af85efb84830c22609a4ca384980613209681c23b8fe682fe81ef4c57c27fe4c2490e790f4dba3e4badab6d1e2c7476da233b9e055a8f352ae98721c061fb14cf964720b227ff1daa53a6aee92b1e72d2f87d06f61dbd553454fad36670f23e15b80
steps 101 78c84bdb039904b5577e8ba4b20f3d4af76e259d54b290929761e80ca96770a329e952d15d597a8d5ef30792d08e3b0cf1fff66ddcab517539d2cd1bd653a010728996f8aa4f777b819af7c70c382d6057e8d0ff7f8b617885940d05bb551acc550e2a53
steps 151 65b2df1aa402cb25ba2b0bf8aece986ab42cfd5e6b675b2deb55bc5ea0514dcf878dca3a548f75bfbcefa108006da59aec7024bfcc3212a7158c9f7d3eda582f4b9c97863889f30436a462b8b13c6326e6bac43d21eca435821c7f56a9c11b549141f578
steps 201 5ccf5f6586effe87a9011acff1db4c988784af00316a8db5c5ef317b2c51c9891f9634979ff02a5c21ecfcb21f0ccc0033b1166eb4d16699fab098b3f1858c96bb6aad8c3b5b029a4ca2ccbda118b9aec75f9b10e66451483abc51dc4ec9b06dab27ecc7
steps 251 66cb9570aaf7074f16001c890162284d41b51f10091fe700af30a2fb432eb25dfa28b82f19f21fed4164671f940be3eba2bf326438d3d6dc639279575079dd72eb849ebc050dd84351a13c161434e105990f778a68bc055deae48427abae6423539db01b
steps 301 90ecd2c56130d83488f65e23dba09ba1762aca5b7e1e5b9bf027645be892251575616e88ad2e3e96287791a38e854e44e46802ee49e90be660a03f19812b20134e16eda15de050970dd2ae3dd1a9dca3ffc4c38100468ba7596b5d8695a1cd400ac7e282
steps 351 02e05569e5e65babf474ee1d20057348a0c7e946dc09f0cc8f03eedf73f9abdc358e7366f583dfaa5cef29660e42799dbf6b1a608f62d314265d1e4f70ce4cdbfe1d351352a2723ac311fc856dfcfc91f9ca632c8df6f331dfb0cd513b5269092eef30da
steps 401 694c5267ee3b7ec374332f14df038e42f792d7c1fc6de91412e442098d1554ba7dc61ab439f967f42aebbc5159d085e63ae9a1eabd335a0531c3bec1049dd3f002f744d91b10fb42c57df79b96071d7d43ca841aedaa4d994a1ad2db00408edf035b07ee
steps 451 11731ebbfd56591cbe15f8f2d640fbf8b6a5fe3e50fb7da51c4461eb554e18fd46428714d49d6890019bb1f2e611d96eb65ff9f1d2440232ff7129fc1aac4a38558a538cb466770f817378833edcd58c50f4e5a5e407ff9a3311bec9d6f813714ae98143
steps 501 a2ee5c04403a4e217077d1f24bd755f98d3bed7514fe23984622ff7780cdf6133108fd9e9e75d3ac5fde6cc0657be51dfd174fdad0c0801d0be624fc33c2144c3a96ff08a7daa859c84bb9b54364f20a2f680c43a3a1c73a56e739510973e6a0b5e285e4
steps 551 90356fd345e1594a3438d22e6a387f421d2cb1ee31e5d47763598fe85d46ef04c017a07579abccfb4d652a1f771c633600d8afc1e90ffdb5c89e69345327033e90b7608cfbe4e297c93cda51366c16b0dce4fcabca37a60b52d2a8f32469f2f88ee2f077
steps 601 001e744162d654962df0a08db447c0446ffa56a9ac3961e7fba0a33eb17954b94ceb751d8e5bb3b83105f6dd6592c9daada1497820888ed4c8828aea10d2
check 61 50 a3020ba0bb72a46a
set L1.bush(2,1) exploded 0
set L1.bush(2,4) exploded 0
set L1.bush(4,3) exploded 0
set L1.bush(5,1) exploded 0
set L1.bush(5,5) exploded 0
set L1.bush(6,4) exploded 0
set L1.bush(8,0) exploded 0
set L1.bush(8,6) exploded 0
set L1.dog1 dead 0
set L1.dog1 moving 1
set L1.dog1 on 1
set L1.dog1 smells 0
set L1.dog1 speed 1.91999996
set L1.dog1 tx 6
set L1.dog1 ty 1
set L1.dog1 x 7.03427124
set L1.dog1 y 1.42471886
set L2.bush(10,2) exploded 0
set L2.bush(2,6) exploded 0
set L2.bush(4,0) exploded 0
set L2.bush(5,1) exploded 0
set L2.bush(6,3) exploded 0
set L2.bush(7,4) exploded 0
set L2.bush(8,1) exploded 0
set L2.bush(8,6) exploded 0
set L2.bush(9,1) exploded 0
set L2.bush(9,5) exploded 0
set L2.dog1 dead 0
set L2.dog1 moving 0
set L2.dog1 on 0
set L2.dog1 smells 0
set L2.dog1 speed 1.99000001
set L2.dog1 tx 6
set L2.dog1 ty 4
set L2.dog1 x 17.8500004
set L2.dog1 y 3.60000014
set L2.dog2 dead 0
set L2.dog2 moving 0
set L2.dog2 on 0
set L2.dog2 smells 0
set L2.dog2 speed 1.94000006
set L2.dog2 tx 6
set L2.dog2 ty 0
set L2.dog2 x 16.6499996
set L2.dog2 y 0.400000095
set L2.farmer1 moving 0
set L2.farmer1 on 0
set L2.farmer1 speed 1.49000001
set L2.farmer1 state -1
set L2.farmer1 tx 10
set L2.farmer1 ty 0
set L2.farmer1 x 20.6499996
set L2.farmer1 y 0.400000095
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
check 121 100 e9ec1dd295375b80
set L1.dog1 tx 5
set L1.dog1 ty 0
set L1.dog1 x 5.81207514
set L1.dog1 y 0.402894735
set pig ty 0
set pig x 1.18224788
set pig y 0.539326191
set timer left 23.6399689
check 181 150 fdef186034922a53
set L1.bomb1 exploded 0
set L1.bomb1 x 1.6500001
set L1.bomb1 y 0.400000095
set L1.dog1 speed 1.9519999
set L1.dog1 tx 3
set L1.dog1 x 3.88825178
set L1.dog1 y 0.400000334
set pig cooldown 1
set pig x 1.06224799
set timer left 22.639946
check 241 200 58610b163174f578
set L1.dog1 speed 2.14399981
set L1.dog1 tx 4
set L1.dog1 x 4.41113186
set L1.dog1 y 0.400000095
set pig cooldown 0
set pig tx 1
set pig ty 2
set pig x 2.64695454
set pig y 1.89668882
set timer left 21.6399231
check 301 250 ef3c03055f2becc7
drop L1.bomb1
set L1.dog1 moving 0
set L1.dog1 smells 1
set L1.dog1 speed 0
set L1.dog1 tx 6
set L1.dog1 x 6.62745142
set pig tx 4
set pig x 5.63530445
set pig y 1.94554067
set timer left 20.6399002
check 361 300 ac1a4c19b3a0b01b
set L1.bomb2 exploded 0
set L1.bomb2 x 7.25
set L1.bomb2 y 2
set L1.dog1 moving 1
set L1.dog1 smells 0
set L1.dog1 speed 2.87999988
set L1.dog1 tx 7
set L1.dog1 ty 2
set L1.dog1 x 7.80905628
set L1.dog1 y 1.98109722
set pig cooldown 1
set pig x 5.15530491
set timer left 19.6398773
check 421 350 0be4fe3a505fe282
set L1.dog1 moving 0
set L1.dog1 speed 0
set L1.dog1 tx 8
set L1.dog1 x 9.24225426
set L1.dog1 y 1.99999881
set pig cooldown 0
set pig tx 2
set pig x 3.35537577
set pig y 1.94757485
set timer left 18.6398544
check 481 400 df4f2292d71630da
drop L1.bomb2
drop L1.bush(6,4)
drop L1.dog1
set pig tx 4
set pig x 4.91537428
set timer left 17.6398315
check 541 450 752382296e2c07ee
set pig tx 7
set pig x 7.91524315
set pig y 1.9503479
set timer left 16.6398087
check 601 500 6865b9a9f4388143
set L1.bomb3 exploded 0
set L1.bomb3 x 8.94999981
set L1.bomb3 y 1.20000005
set pig cooldown 1
set pig x 8.37417793
set pig y 1.89416814
set timer left 15.6397858
check 661 550 a3f8a2b00eb185e4
set pig cooldown 0
set timer left 14.6397629
check 721 600 70d185c8e4fff077
drop L1.bomb3
set L1.bush(8,0) exploded 1
set L1.key1 on 1
set L1.key1 x 8.64999962
set L1.key1 y 0.400000095
set pig tx 8
set pig ty 1
set pig x 8.86564159
set pig y 1.44473004
set timer left 13.63974
check 759 631 175495fc85fe693b
drop L1.bush(8,0)
set L1.key1 on 0
set flow stars 2
set pig key 1
set pig tx -1
set pig ty -1
set pig x 9.51418591
set pig y 1.89416814
set timer left 13.0197258
set timer running 0
end 759

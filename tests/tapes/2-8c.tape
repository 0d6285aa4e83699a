bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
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
input 565 kd 41
input 565 ax 0 -1 -1
input 566 ku 41
input 566 ax 0 1 -1
input 567 ax 0 -1 -1
input 613 ax 0 0 -1
input 630 kd 41
input 631 ku 41
input 632 ax 1 1 -1
input 679 ax 1 0 -1
input 690 ax 0 1 -1
input 694 kd 41
input 694 ax 0 -1 -1
input 695 ku 41
input 696 ax 0 1 -1
input 709 ax 0 0 -1
input 709 ax 1 -1 -1
input 713 ax 1 1 -1
input 733 ax 1 0 -1
input 819 ax 1 -1 -1
input 847 ax 0 1 -1
input 847 ax 1 0 -1
input 866 ax 0 0 -1
input 866 ax 1 -1 -1
input 901 ax 0 1 -1
input 901 ax 1 0 -1
input 950 kd 41
input 950 ax 0 -1 -1
input 951 ku 41
input 1013 ax 0 0 -1
input 1105 ax 0 1 -1
input 1194 kd 41
input 1195 ku 41
input 1196 ax 0 -1 -1
input 1248 ax 0 0 -1
input 1319 ax 0 1 -1
input 1404 ax 0 -1 -1
input 1429 ax 0 0 -1
input 1429 ax 1 1 -1
input 1454 kd 41
input 1455 ku 41
input 1459 ax 0 -1 -1
input 1459 ax 1 0 -1
input 1519 ax 0 0 -1
input 1579 ax 0 1 -1
input 1608 ax 0 -1 -1
input 1616 ax 0 0 -1
input 1616 ax 1 1 -1
input 1650 ax 0 1 -1
input 1650 ax 1 0 -1
input 1693 kd 41
input 1693 ax 0 -1 -1
input 1694 ku 41
input 1695 ax 0 1 -1
input 1740 ax 0 -1 -1
input 1741 ax 0 1 -1
input 1742 ax 0 -1 -1
input 1744 ax 0 1 -1
input 1745 ax 0 -1 -1
input 1746 ax 0 1 -1
input 1747 ax 0 -1 -1
input 1748 ax 0 1 -1
input 1750 ax 0 -1 -1
input 1751 ax 0 1 -1
input 1752 ax 0 -1 -1
input 1753 ax 0 1 -1
input 1754 ax 0 -1 -1
input 1756 kd 41
input 1756 ax 0 1 -1
input 1757 ku 41
input 1757 ax 0 -1 -1
input 1758 ax 0 1 -1
input 1759 ax 0 -1 -1
input 1760 ax 0 1 -1
input 1762 ax 0 -1 -1
input 1763 ax 0 1 -1
input 1764 ax 0 -1 -1
input 1765 ax 0 1 -1
input 1766 ax 0 -1 -1
input 1768 ax 0 1 -1
input 1769 ax 0 -1 -1
input 1770 ax 0 1 -1
input 1771 ax 0 -1 -1
input 1772 ax 0 1 -1
input 1774 ax 0 -1 -1
input 1775 ax 0 1 -1
input 1776 ax 0 -1 -1
input 1777 ax 0 1 -1
input 1778 ax 0 -1 -1
input 1780 ax 0 1 -1
input 1781 ax 0 -1 -1
input 1782 ax 0 1 -1
input 1783 ax 0 -1 -1
input 1784 ax 0 1 -1
input 1786 ax 0 -1 -1
input 1787 ax 0 1 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523253d39248230e89371da5363adf0723ca68df8da89d60b732aa4d2358c15600a0b8b0ae1fe
steps 51 4b8fd8e96ca9af401676023d9e0dae4407b65d5c057cfb1ce6ee64205bf12da357e27f01e1cf08939d4723d58e91f31bf96c7879d7b79f0294f5c7976c053b2ff2edfc5aff86522176a533d91a948b77c76bb3c0e39332e71d0a44112845cfa800e66002
steps 101 c879a28e4850facd6d3137e459e697799cb03d7ae42c1314d94235091c9cb7af60c248182c0a978a362215747a4ca943b6047c44aa3c0e15bdd15ad3580bb3342e15b7e790efb12b9138bb2b6c3e899ae538faf3ffc739bfb36ed7f1aaf582da83d4389e
steps 151 3b9c9ce794ab1b72f9e11bcdc9c654f6b089049ffce8492588be0c06b174889e68fcc049394ca4525103677ef921d7c278b64df638127de0e3030030f802952856b2ca7b5ea34e00092dc6ce3166675550157d27565342ccad553bd8a6f34c661a250853
steps 201 845da0f4da67c61c8f2d2d6b2a9f1c000112e17a043d65e53ea020d645edc3f091cf9240576ad06718b1b9c39e9c1b0b1c7e8fdee6cf0010e68fb1f53fdf1018635d984dc32e1e4fa9daac8db6a9091760a5a07fee184ea2acc59ba10f911f87b8a3a174
steps 251 66b0b19f2e4dc40c6c67c981ac6fdaadc127a1e35cb3936d2b0ec9f5ef614534d1ae530c66358bee8f3403ca3c6ef69ff6c7d8dd010bef0408b065431a0553720cb0fbeb1e578254cdbec64c43bd2db79b9b1c2ae788d6da04f2a46a6c465018f0dcc227
steps 301 9c9474b2ad0714f946694fc2b0405ce6e0aff66a138fa518b37099a8fa1c95f83433087549c1afde80c2a6a49d9bd378da4bd729ef35b16019733214880516c906ce180f074e74cf640bbb08ee4ba35a185195d96247978e48c0a53def488a123a1006e1
steps 351 eb60768de8c3452fcebc8eda44eb1855c3e06990db8ebd113dd22ea7431b9e7ddda9328bb40393fcbdb9907f46de76cc2c87d6f17c29264746d2749e178b905c98d1dabd3c54df694136b6132024bd9fd46a890cc66f0c9878b4cd0fa27e75afd5c3a2dc
steps 401 341bc0cd5400ed043cf93b6c600ca339ab34f7fdfb66bb1a7f1a2c8a99526dc530265dd57722e85c3914985e8fbf51d8d9732f8517bd9830f364d5ab2f84bfb2830e4e7cac1630171719c7096098a7f8224935da99af4498e1725c4f5ac9adae6e5b8fc4
steps 451 b99a261516819d9be2a782323a5ccbb2d4db90380edf78262b931684485582922b0266788219a4039a8291d5d4bb03173a903c0ba6478c6aa82f5f9a2d2b1d0e241c018dd10e0cac197f64a6849e866a042d2cfdad0aed05820b860c55f0a076778c006b
steps 501 c8fff77e0d28f6ef06490db3775b4f4354ce87d414268d4355553a9eb2e9201479f6407422ac02afdf05175d389188ddd363858983401cc0945da1ecd920a46caf92cf52177736eb00e2ec67ea8c78711af7ebb2920f9c0c893e6b89675e55fb9592e2ba
steps 551 6e9986966cd4df0b2683b0add48625bae196315183f5af55f7793ea02689eec003c47300361dc7e808b818f00e7ae11f40777f34907647b25bac9550690a17ab25c406995c28722ff55766530a029f677339a598ae792c16a9dfb8b8978639ae7eebf265
steps 601 e096257ee2deedd716c25de944bd59eb2c6da5c1ff2aaed1527b2f8c5664e914f8ba1653431384f0940db760e3627f71dcc0a8995908cf8365e507d74a5c375fb8dc7630f4760f08e32a78fac56894954430f71ecd512f8e57606466c3dc7992aaae9318
steps 651 049cce95bd9964e6e620fb4c3fa032f4ff68882e021b0b7e4d0ebcac7c0b1713df629c055505d2d17b7030c4294391f53a6bfd7b2a602b446110b16f7558d65ddb2896264ccc0c445eb8612d0bbfea7071e6dd89ac0ef2d76768f70232e75c377e333ade
steps 701 b208701f9f59c33923995596a46e1bc2804be69fb51b1d8ab234470787865a09f4d6dbcc6d16790ec5df808c9d83a536ca0f714ef8e0f7364d86ee8c9dae26345c30d32fa16c62da84935608fe8e8a58c58331dee919b8fe6e1aa9020e19a1c7501cce9b
steps 751 1184c73392eb6f7abf6847d5ac3ec3f372b36c1f6d5a150c3956d3343f6c06a35412809f47a6e389e97e71a71fa51989a0f4df20f3aabbf66786a8378eab9405e5b99ec9aca5ca086d97d9d18119082b095e37dde9a52f1edcae8ef1540311af8f54e501
steps 801 64304a21579a75f45232edeb4b6cef42f02e66ef6c68ba5d55f41391f60538a351e0f70d97bb52e5b5654f7bf955e9d0730444eb71904b9e95a968e86044db430091c271fc431eef1dafc1a8d012d8ec33ec472942a21d558065acdcee0477f40486e783
steps 851 2b1d34c71ac6cd1dce470ef8ab1d873664b81d419de16aff9ebd61ebfc1033df7539d416859de07232727f7c03572a375689186c0f8296d1159c3660d418464b3ac9028f90c405491465caf9e5190e9573495b0858bddd4a8c5db3998bf28adfdda1e388
steps 901 4d266b5b18c73f8afefa590a3838bf879157f4fa26bfa14681d4423b817cb9fd036e9c6e1ecfb7e511abd046ce45b10f94b8d59f783a22353294c51606d04a63b85a8ef63d7faa28be25de87b5f6eaf42261f6c033579d251e617618a6232b57487e4d07
steps 951 df931c2a035278029606f460138c638eb9c28ca620a33f1774d1f82b5419c2c3df21bb48cdb230662c3774c0bc2823371c4909ba54854d99fa42b148a20dd568657d0db9b553d718b8b06624967a16d41dbf94cc4d0a558d20a4b0d2a0bcf181dfb42b4b
steps 1001 6006761abb30424df64dce6f4f77e1fead982b17d6768b7d6446b2befb19e4f0800dfb21798f8f66ae4e741d8a733e2f2e2c7196d8be71db9ae07127f6245609fcb9d58d9722400a172eb9d327cafa505daeb0c3ce2c50ff40df2854e9aabff100535756
steps 1051 d5410151982050a503bc2cb91c1e8169ec843c7066d7cddbcded4389bd121412e5f625f56175876bf55e28cf14719ac856515bfe9431aab2264a7b7039fcf358d938d76df54375162468974d90a1ee42a6a22e6e8d058328504ae3f06ef63444a5713e13
steps 1101 9dd691959f63dc0e02ce62f9737fbc7b9e75bb306e92ed4cdec68b4f4ceedfd3e0938347442d935eb6533d5d31f91c875512b681045e4ff5aae6d190e47f4739b0d3a556d3126f6f2a146d01ac33a86457ba5a98a6cc604e8358e5cdfe90b4f67aff9db7
steps 1151 19aa25eb4d82158dfb8307c801ff9dfb55b640073cc410b30f5e5d3597e8fe9da2d76b01911987f0fd5588ec5e2b51072b04f800a94586ad497463fe88999a63fd86aadfc013fa6acfcac9a103a83e6fe837858bf1cc61d47e2ce3376a9d933a5d44a362
steps 1201 bbd66d7c52faac164a582cab1723191fbe49bdf61172fd86b6b2a579dfe0bc9d0a2aa619096850b399758151500ff30efda4970ddef55e9e8b4f24c367179caf71689b5e1e50db44ff79c235a5fa3b25ff330b143913b465b82f731f9a6d028923707b80
steps 1251 3b6e488095ef47b90a3a0df1234409a28b2fba6d3f157fd27f2fd40530010a3ac0fcce66c1d00e745d53fe6b4ba21441bc78dc92a0e243e2b494ea9ba9365d5373098f76347fd651fef498fb80b071b696cad58c3fe74a0cb600ba658d8c07d9d1380b70
steps 1301 fb307ef3001fd2b0dd58d06b2ca0ef4737ae3790da2b6c0594d77f9f91e199063ec23c267c5718245466f466eae1f91155aeafc1bd04470ad16d09eed4720c116d3498852d65f392e27ddaed5d8631457f1807681c9ca9fcffc60f8e5e503a56649f720a
steps 1351 852eac89442acca3c9eeec74dd2dd6f33d1dad6480ac1438831bb2b05406f1af28d08855368353c6a188ec18ec74075c52b391d29d9fd07466ff6099e5a42ee890c995eaa77e7b90316716d299042aee2bff709eb9c2e1253270e1afbf8bac5b1e17d0d4
steps 1401 1e633717d960a5a15eee58e78f77888786603d1344d3b8677db72ae6d1cb71c53b4474e5d215be1f6d9a903bb6c74d137e13c1a45151e1ad9f90b6400541eaec145221d6f46d9b3a00add15f60199c52853efff17d09b3719e2f1de89408757f255c5a42
steps 1451 869c4b92b255e8f6243720d9acd6592739c9bfdf26f80ab153519fdf560fa070d2ccc1c2c32538414cbf5aa25f2ac869f05b7700b7dbdc881ef970252c914d4773ba293497a504152921dd870f3e30cacb004a3dbbb4d5dfe7730f3d2de40552db8ced8f
steps 1501 9ec26f35088e64ada78c993ab4af6e5ccbf75e0aaaf0b923ed26d3f729b9bb5644875e6d
check 61 50 4835d65d4acde1fe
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
set L7.dog4 moving 1
set L7.dog4 on 1
set L7.dog4 smells 0
set L7.dog4 speed 2.03999996
set L7.dog4 tx 11
set L7.dog4 ty 6
set L7.dog4 x 91.7971649
set L7.dog4 y 5.19999981
set L7.dog5 dead 0
set L7.dog5 moving 1
set L7.dog5 on 1
set L7.dog5 smells 0
set L7.dog5 speed 2.03999996
set L7.dog5 tx 9
set L7.dog5 ty 6
set L7.dog5 x 89.102829
set L7.dog5 y 5.19999981
set L7.farmer1 moving 1
set L7.farmer1 on 1
set L7.farmer1 speed 1.59000003
set L7.farmer1 state 0
set L7.farmer1 tx 12
set L7.farmer1 ty 3
set L7.farmer1 x 91.6713409
set L7.farmer1 y 3.12359595
set L8.bush(10,0) exploded 0
set L8.bush(10,10) exploded 0
set L8.bush(10,2) exploded 0
set L8.bush(10,6) exploded 0
set L8.bush(10,8) exploded 0
set L8.bush(11,5) exploded 0
set L8.bush(12,0) exploded 0
set L8.bush(12,3) exploded 0
set L8.bush(12,7) exploded 0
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
set L8.dog2 tx 7
set L8.dog2 ty 10
set L8.dog2 x 104.990822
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
set L8.dog4 moving 1
set L8.dog4 on 1
set L8.dog4 smells 0
set L8.dog4 speed 2.05999994
set L8.dog4 tx 13
set L8.dog4 ty 10
set L8.dog4 x 110.990822
set L8.dog4 y 8.40000057
set L8.dog5 dead 0
set L8.dog5 moving 1
set L8.dog5 on 1
set L8.dog5 smells 0
set L8.dog5 speed 2.05999994
set L8.dog5 tx 8
set L8.dog5 ty 7
set L8.dog5 x 104.68145
set L8.dog5 y 5.81722546
set L8.farmer1 moving 1
set L8.farmer1 on 1
set L8.farmer1 speed 1.61000001
set L8.farmer1 state 0
set L8.farmer1 tx 8
set L8.farmer1 ty 3
set L8.farmer1 x 103.430908
set L8.farmer1 y 2.48239636
set L9.bush(10,0) exploded 0
set L9.bush(10,10) exploded 0
set L9.bush(10,2) exploded 0
set L9.bush(10,6) exploded 0
set L9.bush(10,8) exploded 0
set L9.bush(11,3) exploded 0
set L9.bush(11,9) exploded 0
set L9.bush(12,0) exploded 0
set L9.bush(12,10) exploded 0
set L9.bush(12,2) exploded 0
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
set timer left 43.6399918
set timer running 1
check 121 100 989716f4d6e96002
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 2
set L7.dog1 x 81.8507004
set L7.dog2 x 88.3393707
set L7.dog3 x 88.6252365
set L7.dog4 moving 0
set L7.dog4 speed 0
set L7.dog4 x 91.4707489
set L7.dog5 x 89.184433
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 ty 2
set L7.farmer1 x 91.2582169
set L7.farmer1 y 2.02190948
set L8.dog2 tx 8
set L8.dog2 x 105.485207
set L8.dog3 x 106.617027
set L8.dog4 tx 12
set L8.dog4 ty 9
set L8.dog4 x 109.39521
set L8.dog4 y 7.71216536
set L8.dog5 tx 7
set L8.dog5 ty 8
set L8.dog5 x 104.095726
set L8.dog5 y 6.79992008
set L8.farmer1 ty 4
set L8.farmer1 x 104.267883
set L8.farmer1 y 3.59881258
set pig tx 2
set pig ty 0
set pig x 97.09375
set pig y 0.50537008
set timer left 42.6399689
check 181 150 760ebfa1a9ac389e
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
set L7.dog4 tx 12
set L7.dog4 x 92.4499969
set L7.dog5 x 89.266037
set L8.bomb1 exploded 0
set L8.bomb1 x 97.6500015
set L8.bomb1 y 0.400000095
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 9
set L8.dog2 x 106.638771
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.961868
set L8.dog3 y 1.23684597
set L8.dog4 tx 13
set L8.dog4 ty 8
set L8.dog4 x 110.171768
set L8.dog4 y 6.80004263
set L8.dog5 tx 8
set L8.dog5 ty 7
set L8.dog5 x 104.658455
set L8.dog5 y 5.75628138
set L8.farmer1 tx 10
set L8.farmer1 x 105.878067
set L8.farmer1 y 3.5999999
set pig cooldown 1
set pig tx 3
set pig ty 2
set pig x 98.0403519
set pig y 1.90986407
set timer left 41.639946
check 241 200 75d0787ac5b10853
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
set L7.dog4 moving 1
set L7.dog4 speed 2.03999996
set L7.dog4 tx 11
set L7.dog4 x 91.8787689
set L7.dog5 x 89.347641
set L7.farmer1 moving 1
set L7.farmer1 speed 1.59000003
set L7.farmer1 ty 3
set L7.farmer1 x 91.6601791
set L7.farmer1 y 3.09381938
set L8.bomb2 exploded 0
set L8.bomb2 x 98.25
set L8.bomb2 y 2
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 ty 2
set L8.dog3 x 106.780899
set L8.dog3 y 1.99304867
set L8.dog4 tx 14
set L8.dog4 ty 7
set L8.dog4 x 110.6287
set L8.dog4 y 5.67714596
set L8.dog5 ty 8
set L8.dog5 x 104.976822
set L8.dog5 y 6.60490131
set L8.farmer1 tx 12
set L8.farmer1 x 107.488251
set pig tx 2
set pig ty 1
set pig x 97.1486664
set pig y 1.29188669
set timer left 40.6399231
check 301 250 11bf005c0c13a174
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
set L7.dog4 moving 0
set L7.dog4 speed 0
set L7.dog4 x 91.4707489
set L7.dog5 x 89.429245
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 ty 4
set L7.farmer1 x 91.8499985
set L7.farmer1 y 3.59999752
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 105.36161
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 x 106.274521
set L8.dog3 y 1.99967909
set L8.dog4 ty 4
set L8.dog4 x 109.905602
set L8.dog4 y 3.74824095
set L8.dog5 x 104.925575
set L8.dog5 y 6.79999685
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 x 107.842491
set pig cooldown 0
set pig ty 0
set pig x 97.09375
set pig y 0.505370021
set timer left 39.6399002
check 361 300 666e70ec2620c227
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
set L7.dog4 tx 12
set L7.dog4 x 92.4499969
set L7.dog5 x 89.347641
set L7.farmer1 moving 1
set L7.farmer1 speed 1.59000003
set L7.farmer1 x 91.7830048
set L7.farmer1 y 3.42134595
set L8.bomb3 exploded 0
set L8.bomb3 x 99.6500015
set L8.bomb3 y 0.400000095
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 9
set L8.dog2 x 106.638771
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.953003
set L8.dog3 y 1.20815563
set L8.dog4 tx 12
set L8.dog4 x 107.926399
set L8.dog4 y 3.60005665
set L8.dog5 ty 6
set L8.dog5 x 104.543571
set L8.dog5 y 5.44953442
set L8.farmer1 moving 1
set L8.farmer1 speed 1.61000001
set L8.farmer1 x 107.456047
set pig cooldown 1
set pig tx 4
set pig x 98.9382935
set pig y 0.779758573
set timer left 38.6398773
check 421 350 238a2296ee9406e1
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
set L7.dog4 moving 1
set L7.dog4 speed 2.03999996
set L7.dog4 tx 11
set L7.dog4 x 91.8787689
set L7.dog5 x 89.266037
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 ty 2
set L7.farmer1 x 91.2582169
set L7.farmer1 y 2.02190804
set L8.bomb4 exploded 0
set L8.bomb4 x 100.25
set L8.bomb4 y 2
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 105.444008
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 ty 2
set L8.dog3 x 107.160477
set L8.dog3 y 1.76132441
set L8.dog4 tx 10
set L8.dog4 x 105.866463
set L8.dog4 y 3.60000014
set L8.dog5 tx 7
set L8.dog5 ty 8
set L8.dog5 x 104.431908
set L8.dog5 y 6.79988956
set L8.farmer1 tx 10
set L8.farmer1 x 105.845863
set pig ty 2
set pig x 99.4195862
set pig y 1.90335381
set timer left 37.6398544
check 481 400 46ac39278a16a2dc
drop L8.bomb3
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 3
set L7.dog1 x 81.639122
set L7.dog1 y 0.399999857
set L7.dog2 tx 7
set L7.dog2 x 88.2975693
set L7.dog3 x 88.6660385
set L7.dog4 moving 0
set L7.dog4 speed 0
set L7.dog4 x 91.4707489
set L7.dog5 x 89.184433
set L8.bush(6,0) exploded 1
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 x 106.278839
set L8.dog3 y 1.99995375
set L8.dog4 tx 8
set L8.dog4 x 103.856773
set L8.dog4 y 3.5241282
set L8.dog5 tx 8
set L8.dog5 ty 7
set L8.dog5 x 104.804039
set L8.dog5 y 6.14416409
set L8.farmer1 tx 8
set L8.farmer1 x 104.23568
set pig cooldown 0
set pig ty 1
set pig x 99.148941
set pig y 1.34155619
set timer left 36.6398315
check 541 450 4225016343288fc4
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
set L7.dog4 tx 12
set L7.dog4 x 92.4499969
set L7.dog5 x 89.102829
set L7.farmer1 moving 1
set L7.farmer1 speed 1.59000003
set L7.farmer1 ty 3
set L7.farmer1 x 91.5485229
set L7.farmer1 y 2.79606557
set L8.bomb5 exploded 0
set L8.bomb5 x 100.550003
set L8.bomb5 y 2.79999995
set L8.bush(5,3) exploded 1
set L8.bush(6,2) exploded 1
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 9
set L8.dog2 x 106.515175
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.953568
set L8.dog3 y 1.20953536
set L8.dog4 ty 2
set L8.dog4 x 103.102844
set L8.dog4 y 1.60752535
set L8.dog5 x 104.832985
set L8.dog5 y 6.22131348
set L8.farmer1 ty 3
set L8.farmer1 x 103.413612
set L8.farmer1 y 2.43477654
set pig tx 5
set pig ty 0
set pig x 100.032921
set pig y 0.498859763
set timer left 35.6398087
check 601 500 f61b074d8612006b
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
set L7.dog4 moving 1
set L7.dog4 speed 2.03999996
set L7.dog4 tx 11
set L7.dog4 x 91.8787689
set L7.dog5 x 89.021225
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 ty 4
set L7.farmer1 x 91.8499985
set L7.farmer1 y 3.59999704
set L8.bomb6 exploded 0
set L8.bomb6 x 101.650002
set L8.bomb6 y 0.400000095
set L8.dog2 tx 8
set L8.dog2 x 105.732399
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 ty 2
set L8.dog3 x 107.2351
set L8.dog3 y 1.96027279
set L8.dog4 moving 0
set L8.dog4 speed 0
set L8.dog4 ty 0
set L8.dog4 x 102.658958
set L8.dog4 y 0.423873901
set L8.dog5 tx 7
set L8.dog5 ty 8
set L8.dog5 x 104.514404
set L8.dog5 y 6.80000019
set L8.farmer1 speed 2.73699999
set L8.farmer1 state 1
set L8.farmer1 ty 0
set L8.farmer1 x 102.381371
set L8.farmer1 y 0.409767628
set pig cooldown 1
set pig x 99.4329453
set timer left 34.6397858
check 661 550 ad81636c7afee2ba
drop L8.bomb5
set L7.dog1 y 1.99989569
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 88.088562
set L7.dog3 tx 8
set L7.dog3 x 87.8908005
set L7.dog4 moving 0
set L7.dog4 speed 0
set L7.dog4 x 91.4707489
set L7.dog5 tx 8
set L7.dog5 x 88.939621
set L8.bomb7 exploded 0
set L8.bomb7 x 98.6500015
set L8.bomb7 y 0.400000095
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 tx 11
set L8.dog3 x 106.448151
set L8.dog3 y 1.99999428
set L8.dog4 moving 1
set L8.dog4 speed 2.05999994
set L8.dog4 ty 1
set L8.dog4 x 102.977203
set L8.dog4 y 1.27256012
set L8.dog5 tx 8
set L8.dog5 ty 6
set L8.dog5 x 104.514763
set L8.dog5 y 5.37266016
set L8.farmer1 tx 5
set L8.farmer1 x 99.6444168
set L8.farmer1 y 0.400003433
set pig tx 4
set pig ty 2
set pig x 99.3385239
set pig y 1.84717405
set timer left 33.6397629
check 721 600 8cca7de3dfb2f265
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
set L7.dog4 tx 12
set L7.dog4 x 92.4499969
set L7.dog5 x 88.858017
set L7.farmer1 moving 1
set L7.farmer1 speed 1.59000003
set L7.farmer1 ty 2
set L7.farmer1 x 91.3363724
set L7.farmer1 y 2.23033571
set L8.bomb8 exploded 0
set L8.bomb8 x 99.5500031
set L8.bomb8 y 2.79999995
set L8.dog1 smells 1
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 9
set L8.dog2 x 106.597572
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.953636
set L8.dog3 y 1.20970392
set L8.dog4 ty 4
set L8.dog4 x 103.700508
set L8.dog4 y 3.20137644
set L8.dog5 ty 8
set L8.dog5 x 104.844002
set L8.dog5 y 6.79998875
set L8.farmer1 tx 4
set L8.farmer1 ty 2
set L8.farmer1 x 99.2661667
set L8.farmer1 y 2.0430882
set pig tx 5
set pig ty 3
set pig x 100.458725
set pig y 2.91458941
set timer left 32.63974
check 781 650 089a0f62457b9318
drop L8.bomb7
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
set L7.dog4 moving 1
set L7.dog4 speed 2.03999996
set L7.dog4 tx 11
set L7.dog4 x 91.8787689
set L7.dog5 x 88.776413
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 x 91.2582169
set L7.farmer1 y 2.02190804
set L8.dog2 tx 8
set L8.dog2 x 105.855995
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.65921
set L8.dog3 y 1.99998164
set L8.dog4 tx 10
set L8.dog4 x 105.493126
set L8.dog4 y 3.59992838
set L8.dog5 x 104.948738
set L8.dog5 y 6.52996397
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 ty 3
set L8.farmer1 x 99.5352478
set L8.farmer1 y 2.76064944
set pig cooldown 0
set pig ty 4
set pig x 100.669373
set pig y 3.47638702
set timer left 31.6397171
check 841 700 8cbcb9546cd03ade
drop L8.bomb8
set L7.dog1 x 80.6948166
set L7.dog1 y 0.400001049
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 88.088562
set L7.dog3 tx 8
set L7.dog3 x 88.0540085
set L7.dog4 moving 0
set L7.dog4 speed 0
set L7.dog4 x 91.4707489
set L7.dog5 x 88.694809
set L7.farmer1 moving 1
set L7.farmer1 speed 1.59000003
set L7.farmer1 ty 3
set L7.farmer1 x 91.4368591
set L7.farmer1 y 2.49831247
set L8.bush(4,4) exploded 1
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 x 106.743607
set L8.dog3 y 1.99999881
set L8.dog4 tx 12
set L8.dog4 x 107.553062
set L8.dog4 y 3.59999943
set L8.dog5 ty 7
set L8.dog5 x 104.688339
set L8.dog5 y 5.83559799
set L8.farmer1 state 2
set L8.farmer1 x 99.4977951
set L8.farmer1 y 2.66077828
set pig ty 3
set pig x 100.269142
set pig y 2.40897155
set timer left 30.6396942
check 901 750 d05afe16a717ce9b
drop L8.bush(4,4)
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
set L7.dog4 tx 12
set L7.dog4 x 92.4499969
set L7.dog5 x 88.613205
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 ty 4
set L7.farmer1 x 91.8499985
set L7.farmer1 y 3.59999704
set L8.dog1 smells 0
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 106.061989
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 106.953651
set L8.dog3 y 1.20973992
set L8.dog4 tx 14
set L8.dog4 x 109.612999
set L8.dog4 y 3.60000038
set L8.dog5 tx 7
set L8.dog5 ty 8
set L8.dog5 x 104.212265
set L8.dog5 y 6.79868174
set pig tx 6
set pig ty 0
set pig x 100.512901
set pig y 0.498859644
set timer left 29.6396713
check 961 800 fe3d09c3324be501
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
set L7.dog4 moving 1
set L7.dog4 speed 2.03999996
set L7.dog4 tx 11
set L7.dog4 x 91.8787689
set L7.dog5 x 88.531601
set L8.bomb9 exploded 0
set L8.bomb9 x 102.650002
set L8.bomb9 y 0.400000095
set L8.dog2 x 106.02079
set L8.dog3 moving 1
set L8.dog3 speed 2.1099999
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.32164
set L8.dog3 y 1.99999833
set L8.dog4 ty 6
set L8.dog4 x 110.496986
set L8.dog4 y 5.32530403
set L8.dog5 tx 8
set L8.dog5 ty 7
set L8.dog5 x 104.614143
set L8.dog5 y 5.63832331
set pig cooldown 1
set pig tx 8
set pig x 102.432823
set timer left 28.6396484
check 1021 850 a0fadc9402a8e783
set L7.dog1 ty 2
set L7.dog1 x 83.1321869
set L7.dog1 y 1.68589568
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 88.088562
set L7.dog3 tx 8
set L7.dog3 x 87.6459885
set L7.dog4 moving 0
set L7.dog4 speed 0
set L7.dog4 x 91.4707489
set L7.dog5 x 88.4499969
set L7.farmer1 moving 1
set L7.farmer1 speed 1.59000003
set L7.farmer1 ty 3
set L7.farmer1 x 91.4480286
set L7.farmer1 y 2.52808833
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 tx 12
set L8.dog3 x 106.870216
set L8.dog3 y 1.99999928
set L8.dog4 ty 8
set L8.dog4 x 110.552315
set L8.dog4 y 6.79556751
set L8.dog5 ty 8
set L8.dog5 x 105.019386
set L8.dog5 y 6.71837854
set pig cooldown 0
set pig tx 5
set pig x 99.8529282
set timer left 27.6396255
check 1081 900 a56d099e890fe388
drop L8.bomb9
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
set L7.dog4 tx 12
set L7.dog4 x 92.4499969
set L7.dog5 x 88.531601
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 ty 2
set L7.farmer1 x 91.2582169
set L7.farmer1 y 2.02190804
set L8.bush(10,0) exploded 1
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 9
set L8.dog2 x 106.473976
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 ty 1
set L8.dog3 x 106.961868
set L8.dog3 y 1.23684525
set L8.dog4 tx 12
set L8.dog4 ty 9
set L8.dog4 x 109.260231
set L8.dog4 y 7.34424067
set L8.dog5 x 105.048325
set L8.dog5 y 6.80000019
set timer left 26.6396027
check 1141 950 d4a7ad0957e14d07
drop L8.bush(10,0)
set L7.dog1 tx 1
set L7.dog1 x 79.9260864
set L7.dog1 y 0.40000248
set L7.dog2 tx 9
set L7.dog2 x 89.7606201
set L7.dog3 moving 0
set L7.dog3 speed 0
set L7.dog3 tx 9
set L7.dog3 x 88.8292465
set L7.dog4 moving 1
set L7.dog4 speed 2.03999996
set L7.dog4 tx 11
set L7.dog4 x 91.8787689
set L7.dog5 x 88.613205
set L7.farmer1 moving 1
set L7.farmer1 speed 1.59000003
set L7.farmer1 x 91.3252106
set L7.farmer1 y 2.20055962
set L8.dog2 tx 8
set L8.dog2 x 105.650002
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.274521
set L8.dog3 y 1.99967861
set L8.dog4 tx 13
set L8.dog4 ty 10
set L8.dog4 x 110.592995
set L8.dog4 y 8.3993063
set L8.dog5 ty 6
set L8.dog5 x 104.586861
set L8.dog5 y 5.56497431
set pig tx 7
set pig x 101.652855
set timer left 25.6395798
check 1201 1000 96cf0a5338412b4b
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
set L7.dog4 moving 0
set L7.dog4 speed 0
set L7.dog4 x 91.4707489
set L7.dog5 x 88.694809
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 ty 4
set L7.farmer1 x 91.8499985
set L7.farmer1 y 3.59999704
set L8.bomb10 exploded 0
set L8.bomb10 x 104.650002
set L8.bomb10 y 0.400000095
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 1
set L8.dog3 smells 1
set L8.dog3 speed 3.05949903
set L8.dog3 tx 12
set L8.dog3 x 107.046783
set L8.dog3 y 1.99993324
set L8.dog4 moving 0
set L8.dog4 speed 0
set L8.dog4 tx 14
set L8.dog4 x 111.622963
set L8.dog4 y 8.3999958
set L8.dog5 tx 7
set L8.dog5 ty 8
set L8.dog5 x 104.308205
set L8.dog5 y 6.79985237
set pig cooldown 1
set pig tx 9
set pig x 104.172752
set timer left 24.6395569
check 1261 1050 5c1444e641695756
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
set L7.dog4 tx 12
set L7.dog4 x 92.4499969
set L7.dog5 x 88.776413
set L8.dog2 moving 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 9
set L8.dog2 x 106.473976
set L8.dog3 smells 0
set L8.dog3 speed 2.1099999
set L8.dog3 ty 1
set L8.dog3 x 107.007561
set L8.dog3 y 1.35561752
set L8.dog4 moving 1
set L8.dog4 speed 2.05999994
set L8.dog4 tx 13
set L8.dog4 x 110.634193
set L8.dog4 y 8.40000057
set L8.dog5 tx 8
set L8.dog5 ty 7
set L8.dog5 x 104.760635
set L8.dog5 y 6.02838945
set pig cooldown 0
set pig tx 7
set pig x 101.832848
set timer left 23.639534
check 1321 1100 f4c9ec5b659a3e13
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
set L7.dog4 moving 1
set L7.dog4 speed 2.03999996
set L7.dog4 tx 11
set L7.dog4 x 91.8787689
set L7.dog5 x 88.858017
set L7.farmer1 moving 1
set L7.farmer1 speed 1.59000003
set L7.farmer1 ty 3
set L7.farmer1 x 91.5596848
set L7.farmer1 y 2.82584095
set L8.bush(10,2) exploded 1
set L8.bush(12,0) exploded 1
set L8.dog2 tx 8
set L8.dog2 x 105.650002
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 ty 2
set L8.dog3 x 106.274765
set L8.dog3 y 1.99969053
set L8.dog4 tx 12
set L8.dog4 ty 9
set L8.dog4 x 109.264229
set L8.dog4 y 7.37107658
set L8.dog5 x 104.876366
set L8.dog5 y 6.33700037
set L8.key1 on 1
set L8.key1 x 106.650002
set L8.key1 y 0.400000095
set pig x 101.952843
set timer left 22.6395111
check 1381 1150 4eb6e04f75ad9db7
drop L8.bush(10,2)
drop L8.bush(12,0)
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
set L7.dog4 moving 0
set L7.dog4 speed 0
set L7.dog4 x 91.4707489
set L7.dog5 x 88.939621
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 ty 2
set L7.farmer1 x 91.2582169
set L7.farmer1 y 2.02190804
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.661232
set L8.dog3 moving 1
set L8.dog3 smells 1
set L8.dog3 speed 2.56716609
set L8.dog3 tx 12
set L8.dog3 ty 1
set L8.dog3 x 107.051598
set L8.dog3 y 1.47918558
set L8.dog4 tx 13
set L8.dog4 ty 8
set L8.dog4 x 110.544441
set L8.dog4 y 6.80062914
set L8.dog5 ty 8
set L8.dog5 x 104.637985
set L8.dog5 y 6.79999971
set pig tx 10
set pig x 104.952721
set timer left 21.6394882
check 1441 1200 ced2c02a4941a362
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
set L7.dog4 tx 12
set L7.dog4 x 92.4499969
set L7.dog5 tx 9
set L7.dog5 x 89.021225
set L8.dog2 tx 9
set L8.dog2 x 106.611992
set L8.dog3 speed 3.63974977
set L8.dog3 ty 2
set L8.dog3 x 106.950768
set L8.dog3 y 1.98470449
set L8.dog4 speed 2.36899996
set L8.dog4 tx 14
set L8.dog4 ty 6
set L8.dog4 x 110.431656
set L8.dog4 y 5.15110445
set L8.dog5 speed 2.36899996
set L8.dog5 ty 6
set L8.dog5 x 104.311852
set L8.dog5 y 5.20912266
set L8.key1 on 0
set pig key 1
set pig ty 1
set pig x 105.043373
set pig y 1.06065726
set timer left 20.6394653
check 1501 1250 90d3a52f23537b80
set L7.dog1 moving 1
set L7.dog1 speed 2.03999996
set L7.dog1 ty 3
set L7.dog1 x 81.4330368
set L7.dog1 y 2.48875475
set L7.dog2 x 89.8024216
set L7.dog3 tx 9
set L7.dog3 x 88.8292465
set L7.dog4 moving 1
set L7.dog4 speed 2.03999996
set L7.dog4 tx 11
set L7.dog4 x 91.8787689
set L7.dog5 x 89.102829
set L7.farmer1 moving 1
set L7.farmer1 speed 1.59000003
set L7.farmer1 ty 4
set L7.farmer1 x 91.7718353
set L7.farmer1 y 3.39157152
set L8.bomb11 exploded 0
set L8.bomb11 x 105.25
set L8.bomb11 y 2
set L8.dog2 moving 1
set L8.dog2 speed 2.36899996
set L8.dog2 tx 8
set L8.dog2 x 105.617043
set L8.dog3 tx 10
set L8.dog3 ty 3
set L8.dog3 x 105.441429
set L8.dog3 y 2.4821775
set L8.dog4 tx 13
set L8.dog4 ty 4
set L8.dog4 x 109.108582
set L8.dog4 y 3.61088204
set L8.dog5 ty 7
set L8.dog5 x 104.630875
set L8.dog5 y 5.7224679
set pig cooldown 1
set pig tx 8
set pig ty 2
set pig x 103.25943
set pig y 1.90335369
set timer left 19.6394424
check 1561 1300 4bf34fb8f18f0b70
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 1
set L7.dog1 ty 2
set L7.dog1 x 80.2826309
set L7.dog1 y 2.00097632
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 88.088562
set L7.dog3 moving 1
set L7.dog3 speed 2.03999996
set L7.dog3 tx 8
set L7.dog3 x 87.9316025
set L7.dog4 moving 0
set L7.dog4 speed 0
set L7.dog4 x 91.4707489
set L7.dog5 x 89.184433
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 x 91.8499985
set L7.farmer1 y 3.59999704
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 104.669472
set L8.dog3 moving 0
set L8.dog3 smells 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 ty 4
set L8.dog3 x 106.798759
set L8.dog3 y 3.59821558
set L8.dog4 tx 11
set L8.dog4 x 106.739845
set L8.dog4 y 3.60000062
set L8.dog5 tx 7
set L8.dog5 ty 6
set L8.dog5 x 103.750572
set L8.dog5 y 5.20033503
set pig cooldown 0
set pig tx 7
set pig x 102.359467
set timer left 18.6394196
check 1621 1350 3e2946170e8a720a
drop L8.bomb11
drop L8.dog4
set L7.dog1 moving 1
set L7.dog1 speed 2.03999996
set L7.dog1 tx 0
set L7.dog1 x 79.3315506
set L7.dog1 y 2.19199705
set L7.dog2 moving 1
set L7.dog2 speed 2.08999991
set L7.dog2 tx 9
set L7.dog2 x 89.6770172
set L7.dog3 moving 0
set L7.dog3 speed 0
set L7.dog3 tx 7
set L7.dog3 x 86.8707504
set L7.dog4 tx 12
set L7.dog4 x 92.4499969
set L7.dog5 x 89.266037
set L7.farmer1 moving 1
set L7.farmer1 speed 1.59000003
set L7.farmer1 ty 3
set L7.farmer1 x 91.6713409
set L7.farmer1 y 3.12359309
set L8.dog2 moving 1
set L8.dog2 speed 2.36899996
set L8.dog2 tx 9
set L8.dog2 x 106.517235
set L8.dog3 moving 1
set L8.dog3 smells 1
set L8.dog3 speed 3.63974977
set L8.dog3 tx 10
set L8.dog3 ty 2
set L8.dog3 x 105.392021
set L8.dog3 y 2.37867928
set L8.dog5 tx 8
set L8.dog5 x 104.414589
set L8.dog5 y 5.23041058
set pig tx 8
set pig x 103.463684
set pig y 2.12807274
set timer left 17.6393967
check 1681 1400 a5a8d77eb752d0d4
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 ty 3
set L7.dog1 x 79.538475
set L7.dog1 y 2.76794577
set L7.dog2 tx 8
set L7.dog2 x 89.008194
set L7.dog3 moving 1
set L7.dog3 speed 2.03999996
set L7.dog3 tx 8
set L7.dog3 x 88.2172165
set L7.dog4 moving 1
set L7.dog4 speed 2.03999996
set L7.dog4 tx 11
set L7.dog4 x 91.8787689
set L7.dog5 x 89.347641
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 ty 2
set L7.farmer1 x 91.2582169
set L7.farmer1 y 2.02190804
set L8.dog2 tx 8
set L8.dog2 x 105.569664
set L8.dog3 speed 2.70959234
set L8.dog3 x 105.218201
set L8.dog3 y 1.91520119
set L8.dog5 speed 3.27711558
set L8.dog5 ty 7
set L8.dog5 x 104.748222
set L8.dog5 y 5.99599314
set pig tx 10
set pig ty 4
set pig x 105.524643
set pig y 3.49872971
set timer left 16.6393738
check 1741 1450 66e59a9062985a42
set L7.dog1 moving 1
set L7.dog1 speed 2.03999996
set L7.dog1 ty 1
set L7.dog1 x 78.893364
set L7.dog1 y 1.04899597
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 88.088562
set L7.dog3 tx 9
set L7.dog3 x 88.6660385
set L7.dog4 moving 0
set L7.dog4 speed 0
set L7.dog4 x 91.4707489
set L7.dog5 x 89.429245
set L8.bomb12 exploded 0
set L8.bomb12 x 105.849998
set L8.bomb12 y 3.60000014
set L8.dog2 x 105.285393
set L8.dog3 speed 3.63974977
set L8.dog3 tx 12
set L8.dog3 ty 4
set L8.dog3 x 107.518822
set L8.dog3 y 3.59974098
set L8.dog5 speed 2.36899996
set L8.dog5 ty 6
set L8.dog5 x 104.453362
set L8.dog5 y 5.28753662
set pig cooldown 1
set pig tx 12
set pig x 108.284531
set pig y 3.49919343
set timer left 15.6393509
check 1801 1500 ad4646d69513ed8f
set L7.dog1 tx 1
set L7.dog1 ty 0
set L7.dog1 x 80.0506897
set L7.dog1 y 0.400166988
set L7.dog2 moving 1
set L7.dog2 speed 2.08999991
set L7.dog2 tx 9
set L7.dog2 x 89.8024216
set L7.dog3 moving 0
set L7.dog3 speed 0
set L7.dog3 tx 7
set L7.dog3 x 86.8707504
set L7.dog4 tx 12
set L7.dog4 x 92.4499969
set L7.dog5 x 89.347641
set L7.farmer1 moving 1
set L7.farmer1 speed 1.59000003
set L7.farmer1 ty 3
set L7.farmer1 x 91.6601791
set L7.farmer1 y 3.0938189
set L8.bomb13 exploded 0
set L8.bomb13 x 107.849998
set L8.bomb13 y 3.60000014
set L8.dog2 tx 9
set L8.dog2 x 106.469856
set L8.dog3 tx 11
set L8.dog3 x 106.426941
set L8.dog3 y 3.5999999
set L8.dog5 tx 7
set L8.dog5 x 103.657333
set L8.dog5 y 5.20676947
set pig hp 2
set pig tx 13
set pig x 109.004425
set pig y 3.50137734
set timer left 14.639328
check 1823 1518 e2e15633e2248897
drop L8.bomb12
drop L8.bomb13
drop L8.dog3
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 2
set L7.dog1 x 80.6219177
set L7.dog1 y 0.400007725
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 x 90.0114288
set L7.dog5 tx 8
set L7.dog5 x 88.572403
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 ty 4
set L7.farmer1 x 91.8499985
set L7.farmer1 y 3.59999704
set L8.bush(10,6) exploded 1
set L8.bush(12,3) exploded 1
set L8.dog2 speed 2.05999994
set L8.dog2 tx 8
set L8.dog2 x 105.569664
set L8.dog5 speed 2.05999994
set L8.dog5 tx 8
set L8.dog5 x 104.178589
set L8.dog5 y 5.20016289
set flow stars 2
set pig cooldown 0
set pig tx -1
set pig ty -1
set pig x 110.144379
set timer left 14.2793198
set timer running 0
end 1823

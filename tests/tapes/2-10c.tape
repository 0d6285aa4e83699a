bristle-replay 1
game 0.1.0
content c7389d9190dd4801e19a05f8a5555ec076d6d001c4c61860e6f746b9661b93c3
level 2-10c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 142 ax 0 1 -1
input 142 ax 1 0 -1
input 154 kd 41
input 155 ku 41
input 156 ax 0 -1 -1
input 167 ax 0 0 -1
input 167 ax 1 1 -1
input 196 ax 0 1 -1
input 196 ax 1 0 -1
input 209 ax 0 0 -1
input 216 kd 41
input 217 ku 41
input 218 ax 0 -1 -1
input 232 ax 0 0 -1
input 232 ax 1 -1 -1
input 244 ax 1 0 -1
input 309 ax 1 -1 -1
input 326 ax 0 1 -1
input 326 ax 1 0 -1
input 374 kd 41
input 375 ku 41
input 376 ax 0 -1 -1
input 385 ax 0 0 -1
input 385 ax 1 1 -1
input 398 ax 1 0 -1
input 529 ax 1 -1 -1
input 542 ax 0 1 -1
input 542 ax 1 0 -1
input 592 kd 41
input 593 ku 41
input 594 ax 0 -1 -1
input 606 ax 0 0 -1
input 606 ax 1 1 -1
input 636 ax 0 1 -1
input 636 ax 1 0 -1
input 650 ax 0 0 -1
input 654 kd 41
input 655 ku 41
input 656 ax 0 -1 -1
input 671 ax 0 0 -1
input 671 ax 1 -1 -1
input 683 ax 1 0 -1
input 747 ax 1 -1 -1
input 764 ax 0 1 -1
input 764 ax 1 0 -1
input 814 kd 41
input 815 ku 41
input 816 ax 0 -1 -1
input 827 ax 0 0 -1
input 827 ax 1 1 -1
input 840 ax 1 0 -1
input 969 ax 1 -1 -1
input 982 ax 0 1 -1
input 982 ax 1 0 -1
input 1010 kd 41
input 1011 ku 41
input 1012 ax 0 -1 -1
input 1022 ax 0 0 -1
input 1022 ax 1 1 -1
input 1036 ax 1 0 -1
input 1072 kd 41
input 1073 ku 41
input 1074 ax 0 -1 -1
input 1093 ax 0 0 -1
input 1093 ax 1 1 -1
input 1110 ax 1 0 -1
input 1320 ax 1 -1 -1
input 1350 ax 0 1 -1
input 1350 ax 1 0 -1
input 1458 kd 41
input 1459 ku 41
input 1460 ax 0 -1 -1
input 1511 ax 0 0 -1
input 1511 ax 1 1 -1
input 1536 kd 41
input 1537 ku 41
input 1541 ax 0 -1 -1
input 1541 ax 1 0 -1
input 1561 ax 0 0 -1
input 1561 ax 1 -1 -1
input 1573 ax 1 0 -1
input 1661 ax 1 -1 -1
input 1679 ax 0 1 -1
input 1679 ax 1 0 -1
input 1793 ax 0 0 -1
input 1793 ax 1 1 -1
input 1818 kd 41
input 1819 ku 41
input 1820 ax 1 -1 -1
input 1848 ax 0 -1 -1
input 1848 ax 1 0 -1
input 1862 ax 0 0 -1
input 1943 ax 0 1 -1
input 1957 ax 0 0 -1
input 1957 ax 1 1 -1
input 2021 ax 0 1 -1
input 2021 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523257b802d107dda3c67851175f79a0f41c14ebd53c655b112ccb5b6833e000b569faec56ffc
steps 51 7fef27c548435aab20a88d678ea98260851cb286081ae4cc41e9d619827d8cadf0989dca5eacccffd647eb91ca182fcf0f90f163dd12f5455911a71820a4e75619d07102d3129dddc9a1a910e3721f43edb6e25e0c78cddce0c83f07dddf190bcc29c4be
steps 101 0128c3cdb3143e21dd629f518b752e093d44bc0d58157456b06785951a2427b21065c2774c04ad1020a6030ba7f8069969ab5fd13d9823d931f20786b91051a7a2172350386bcd1ee50240913672fe8ddeee1a93716894cc4aac557f6eac6fbbc1474330
steps 151 9f96a12c7155d6dc291d20159337efe80503b388f0d61d0ad61904eb853906a8b7c74da60aad6cea6e9677efe09200fc9e057ffaf863d117d3c32fbbbd407a5c46a33f031f9af380eea06ddd05ec63e91ec96810436185ef6c0586e35717c102dcaae964
steps 201 2b79076e67ae6f0e2ebad634271f83afef04ef265ebc08f9818296b00ab2a2878cf577ce9261ec668125a4381da419c14dc2ec7298c28a92cbb01929e773552612a67d61c31980f71011e8a6051a8958bdfcdc342b63427f45f71ab9ec437bbe7c5a8828
steps 251 83387ee688c1077204b0745394ad0e3c2948661a20d19c7f7cff15d0c9f50ebb37f75c5240f2d5d2e4374fae9854f33483303c69b4c442d75a72c7bcd814d67425b154855a1795a7bf4911dc048d97e9043fb5c10a6d4420f94db9b9545290a10089f3a7
steps 301 b5fe0ad1000f37e92fd7aa57abdabf2f895eecd069f46ca3fa3d189916c434b7b1e3705c5ca22ba13b45b8e769df8234844643709b89f54cb1981455da7012d72c769f79a23e634e3c70fbf4669f87e57d56b907fe6f048d063b8d2080b1f84fbc3d607d
steps 351 789c18097dcb20a039d44300a45a089a2e0da62fddec213ccbf004bcbd12a754aa5776b629d9ef7e818ebca5647d4ba7119fe49a9d9eb59a31af8eefb61a588df85ec1fa530676de2c33b47a8cb061269d75b1e601d425570ba9dfd64b1246b4f30b428a
steps 401 17d375ae4350dc8284007f82136415f54d9c5b8da63adb67dabb205bceee6fcb04dec46da9104c6c014935f241da9f31926b1c80c6088ef2952d5609978f342b8b2fe4b70e4949fdf5ddc5a61b50c69970ab8b77b306d15f934661fc12603dda6168e3ac
steps 451 3a325e0d6e45429938921ac83f278782b3684068566cd2982ec9d900ccbea6ee207c47511df0912bda62c61927c4be525e8804d06e1e1814377f7a3192fe236e86073935e58e7f2805c441a4968e55ba5d67df8760368ae9e5b851aa18c70e891e90171a
steps 501 9342f449288ddfd0ecefb7186edd0fd377e116603b71a1f3e6ab0db01bd2aa4ee8534b8087fd888288ed5ae1bd8311294bc34b7366ebf7ba82fc0f116f1f25af7dc2bb79c1b5957a7e9cd77ca4865b886af40d84d1e0a93d2cb5f4ce362248d89e4ffbf3
steps 551 0936d8068e5f7b3b4556dd05f9421cda65744f5c3323460797db111331075e7fffca8b84a86bb42ed2d5fee31e3ba0db0e7f38edd1e049f5506fd9f7713755ba1d27520dba641423e52f2c19f021ceb9b344e397332e668f203a351db1ab2a931cc620fa
steps 601 159ec57e210e33e27618fb6cfb85c570ba0fb0252709c6576a9f4625d7527f659a753a4d69b5e98f43f1907d40401b3ddac398821915a797726e1b59e91a0c92956969ec0609c04c515b252cb96005b10eb27844d450887072112eb6d40d5b69e0d453ba
steps 651 3c86a68f69e1253a298f9b9308a183a6dbea73596088dc15a8d77e08835da1bfa4e7dfc2ac257a6fc19de51767f809ee9c64169df2fae16eab6d534ab51513b8bd346b0b4482d964024f53e07b0c460951c9c84cdf8d2190d3c046caad4ad4ecef599251
steps 701 1ec681e2115d8acc29ca0ab1d052af597db53c791e0156913cb7bb24831e8ae64174ce391e4dfd8a47edc7a36b6f379e25e55f02ad31c058f0549f2bf50ff468f029562d9715e842304fdfe22a65a23f88ce1c8970411a7058062d602e44cc82d59f9e44
steps 751 c74d3109d20b2ca5d967f075b5c0a96ab45c1960dc02f60ad192bbdc48f95dd46d952e7d840ea4999595d5c5c09dbb2080c971725c0fd08fb1aedc3197dd4460ae9ff4d9477703de05919b682052ab8bf2942d15bf812a131036cbfae9f447cae76e59c1
steps 801 6ca1ecf273e05588265deb3ea3be54fd4f4561f7c68d91efeca52f0fec5b8ca40b5ffaac55c021fbd824bdf7f9dda9bc3cdaabb135f0dcc5420fa2dd9730c357ee09e09ae227422f97651d1c37dd0360194d7831c1a5eee5eeec11e24bdd61f030b0a7ce
steps 851 d75b45a2821cb56cfeb9d8889ab1c62363796d763869f410ef73433d585b487808a386f1aa499d57b2181b17232bd6709b6cb5d45123b9c4cbe1702e6aeab7e33f211bfbb466e546f891352cf0f053db7d014c4320d076d30b1d42bc1037e3d16d9b9f58
steps 901 64004aa786ff2ed84b7851a0f68b64b902345ed0808be347d5769bc3027cb1c4311c44883e3b2e89abbeffa767c5a762b1704fb949231d88ac2599521d33d562b72a6da1107a9de8d3065f0fa1db22ac0cbe99db1180dd9f16f766338b1c03da6609b619
steps 951 b926169856f822e85bc26c74b2d0798394bb6139365867e956518b370ea4c404432e1b23a5151128b21a6d7efe2f9073aa511774b34f6bc42b07c05208550540c12cad3e356d8a6b5a36ba93dd92f6d91071c921ee028a4810659bd2aad22fd28e7628a2
steps 1001 eeba59d0a93a87844cb314339a600903348fdb7d80e304c1a6a8a2e8b522f214b8f312aa2566e52614a3d7e621a34cf7f1aa4d1a5b43efdd6113ad6ebd0f581e168e328ff364aff051f1d4f22361368e4348801fc4f29e7c8ff231b4878bc12b7f05f10c
steps 1051 0f4d1e23ffbcc108974d383810ea17165e26cf687a13a308b19c5df1326000dff4a7a51d701b0c750f0669c93be52ded3fb4e26d036783be15a79539f3addecd34640a2a0aaac0b6ded85e4dfa29d4ae7562d9d0c9f91128f5cffcecfece49d4181623b6
steps 1101 f68b969ccb3a3584ea3751f592c6eb9134335160c9e7a465d2967f72fb6c55c4231c76b081af8e54b96aa7ae3854d1b50925669ea4436bc6c36a6d27755fd0eb5d21be3c8e22cd5b5cda795f8cd6a301fa93c905eb26b95f21f86fb4dfec8a0bf9f0475f
steps 1151 f7539bb3a277449f59abadfea57da31f2b858ad2f71ccff5cb3194e61e462d2c1d713278791b60708ca3ce065045d4d737ee594f4f7b180d353711c67555c0298c1c5617267105283fdb7e0be0ef6b3029240e73bc423599d60ea7d2b53913d58c9b0f27
steps 1201 e285850745ba7b9c8a86d0c8f31a6b4a2052be05ca04dbdac9b428f0ebb21d4dc303f3d0b65263e708529a9897d8174e0cc0eca341ea8dc3de2be7b48073b183fed84a836637823481a6e09ef44ba062ac504f139c0c165a64ae348cd6843c5151827061
steps 1251 bf9e9f83e8459f445733b9ecca1cb51081cdeb96212ae25f9771ef40654c9e1e808d731c81b35f9a389861cfd573c7c43f10c622e2b9c8c14d791569f32178ca14a6c3fe6f34840b728f3013e298761a487c09e6d198a6de037c6ae86a498d677f5cab98
steps 1301 3d33532b11ae050e292883b1050699d211428f9b874970c7d12ee4e4e584a2fc0d9e61bba75865b2a50462ae8545e132a484a53730ad63ac56cd8c75bebde172a3fbb78c85a47357f82de51cb6b6a7bab2d8f468a6a7a47a9ad8155b9b69474fbf56cab5
steps 1351 a1d278b55fdf2f63ad1a940600a68282557e3aadae5af964cd7c5091562335b61a767fe594311b29c33cdf3dc4a6684cd1391e19f0eec77f5674e426715f7149433dee6bd1630163ac4fe83e461ca989e1f8b9a020e057878ca5d6289bd17d0db41f5a5a
steps 1401 8e98154903bd882f2bf707eaceb4b05a11b605ed5b869400dc50c8eaf4b88f6e58ca631d5d473c9ddb2082dc541be91a1b992ed731f2733fb69fbe89d257f0678e5d3aa4b2b86d400cde9c2fc417d638fda9f69aed50c3d32d0e5041e24d7e6d37ec4366
steps 1451 2d61577e4596bc29be32c5f5893e2b80d3bf518b6c2572d43d369ff67b705f513bf8a727d6967b5ad42d75e40c4aa05a8cffb0e7995d948144dd7e1dd38e4bfae30c1c17aceeecb1bebd569c2a40895c47fc2baa68de1e3abb361fad087745fbd633268b
steps 1501 586ec7c7fbadc73eb7a19144f4b1edd2d7e0afa46f8cc9a2d059958c993405ee6ce15084813312f060914458b07120b3300c7276f005524ded8619f97dc09f61fecf198d9499c39322fb2ba4469d3cc7d24c712d00390d4baace31fbe2ab0693441777b9
steps 1551 ea26b2eabe688949ee67175e8c9bcc76186c3b3adf941409576c51495bf3b0b76b4a54dc511aa15770201b3a2b99cfb2a5dfca8b91c989d57ef12a096becdda04179fa41ca09cd803ac49eb193579f844afe42f2c1b03c8eda88af00ce6c15417a687d0b
steps 1601 7719e68f423ebfe08690d6ae049a794eeea2e05589fe507c169a3a7ac1e74955c63fad9119aa8aa8306322a08b0bbc14719ec5d668afbd89a56e1c220b1ec0d8c1127168ef898d042bc036f0fdc17af8c4705ebe4bbfc4faf613a9668ff2288b0750f1a0
steps 1651 ef316fda8f304886443be4b96cabb72d7a540da9652261e56f9a39872746658c000337ff17ee37b9b19c2724bcf283b9004425654c7c0dd82d79c0827bcb610a839e73bff64565588b1cdc83fa5cb9195e50b16dea1bd640c678ec190d64729e0bceba72
steps 1701 7499752d6fe3c1f52a2a8a29ee2a4e8a544ae765684f2747c3146cda4bbb1c4e3d1b0bc449c940546c38cfb70939
check 61 50 a0c86379cc296ffc
set L10.bush(10,0) exploded 0
set L10.bush(10,10) exploded 0
set L10.bush(10,2) exploded 0
set L10.bush(10,4) exploded 0
set L10.bush(10,6) exploded 0
set L10.bush(11,8) exploded 0
set L10.bush(12,3) exploded 0
set L10.bush(12,7) exploded 0
set L10.bush(13,2) exploded 0
set L10.bush(13,3) exploded 0
set L10.bush(13,7) exploded 0
set L10.bush(14,0) exploded 0
set L10.bush(14,5) exploded 0
set L10.bush(14,8) exploded 0
set L10.bush(15,10) exploded 0
set L10.bush(15,3) exploded 0
set L10.bush(15,6) exploded 0
set L10.bush(15,9) exploded 0
set L10.bush(16,2) exploded 0
set L10.bush(16,7) exploded 0
set L10.bush(2,0) exploded 0
set L10.bush(2,10) exploded 0
set L10.bush(2,2) exploded 0
set L10.bush(2,4) exploded 0
set L10.bush(2,6) exploded 0
set L10.bush(2,8) exploded 0
set L10.bush(4,0) exploded 0
set L10.bush(4,10) exploded 0
set L10.bush(4,4) exploded 0
set L10.bush(4,6) exploded 0
set L10.bush(4,8) exploded 0
set L10.bush(5,9) exploded 0
set L10.bush(6,0) exploded 0
set L10.bush(6,10) exploded 0
set L10.bush(6,2) exploded 0
set L10.bush(6,4) exploded 0
set L10.bush(6,6) exploded 0
set L10.bush(6,8) exploded 0
set L10.bush(7,1) exploded 0
set L10.bush(7,3) exploded 0
set L10.bush(7,9) exploded 0
set L10.bush(8,0) exploded 0
set L10.bush(8,10) exploded 0
set L10.bush(8,2) exploded 0
set L10.bush(8,4) exploded 0
set L10.bush(8,6) exploded 0
set L10.bush(8,8) exploded 0
set L10.bush(9,1) exploded 0
set L10.bush(9,3) exploded 0
set L10.dog1 dead 0
set L10.dog1 moving 0
set L10.dog1 on 1
set L10.dog1 smells 0
set L10.dog1 speed 0
set L10.dog1 tx 8
set L10.dog1 ty 5
set L10.dog1 x 138.149994
set L10.dog1 y 4.4000001
set L10.dog2 dead 0
set L10.dog2 moving 1
set L10.dog2 on 1
set L10.dog2 smells 0
set L10.dog2 speed 2.1500001
set L10.dog2 tx 12
set L10.dog2 ty 9
set L10.dog2 x 143.29158
set L10.dog2 y 7.44419193
set L10.dog3 dead 0
set L10.dog3 moving 1
set L10.dog3 on 1
set L10.dog3 smells 0
set L10.dog3 speed 2.0999999
set L10.dog3 tx 12
set L10.dog3 ty 1
set L10.dog3 x 140.885956
set L10.dog3 y 1.02921176
set L10.dog4 dead 0
set L10.dog4 moving 0
set L10.dog4 on 1
set L10.dog4 smells 0
set L10.dog4 speed 0
set L10.dog4 tx 12
set L10.dog4 ty 2
set L10.dog4 x 141.25
set L10.dog4 y 2
set L10.dog5 dead 0
set L10.dog5 moving 0
set L10.dog5 on 1
set L10.dog5 smells 0
set L10.dog5 speed 0
set L10.dog5 tx 12
set L10.dog5 ty 10
set L10.dog5 x 143.650009
set L10.dog5 y 8.40000057
set L10.farmer1 moving 0
set L10.farmer1 on 1
set L10.farmer1 speed 0
set L10.farmer1 state 0
set L10.farmer1 tx 14
set L10.farmer1 ty 10
set L10.farmer1 x 145.650009
set L10.farmer1 y 8.40000057
set L10.farmer2 moving 0
set L10.farmer2 on 1
set L10.farmer2 speed 0
set L10.farmer2 state 0
set L10.farmer2 tx 14
set L10.farmer2 ty 4
set L10.farmer2 x 143.850006
set L10.farmer2 y 3.60000014
set L9.bush(10,0) exploded 0
set L9.bush(10,10) exploded 0
set L9.bush(10,2) exploded 0
set L9.bush(10,4) exploded 0
set L9.bush(10,6) exploded 0
set L9.bush(10,8) exploded 0
set L9.bush(11,3) exploded 0
set L9.bush(11,9) exploded 0
set L9.bush(12,0) exploded 0
set L9.bush(12,10) exploded 0
set L9.bush(12,2) exploded 0
set L9.bush(12,4) exploded 0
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
set L9.bush(16,5) exploded 0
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
set L9.bush(8,1) exploded 0
set L9.bush(8,5) exploded 0
set L9.dog1 dead 0
set L9.dog1 moving 1
set L9.dog1 on 1
set L9.dog1 smells 0
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.483711
set L9.dog1 y 2.62322116
set L9.dog2 dead 0
set L9.dog2 moving 1
set L9.dog2 on 1
set L9.dog2 smells 0
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.384354
set L9.dog2 y 6.80000019
set L9.dog3 dead 0
set L9.dog3 moving 1
set L9.dog3 on 1
set L9.dog3 smells 0
set L9.dog3 speed 2.13000011
set L9.dog3 tx 15
set L9.dog3 ty 0
set L9.dog3 x 125.968361
set L9.dog3 y 0.400000095
set L9.dog4 dead 0
set L9.dog4 moving 0
set L9.dog4 on 1
set L9.dog4 smells 0
set L9.dog4 speed 0
set L9.dog4 tx 8
set L9.dog4 ty 4
set L9.dog4 x 119.849998
set L9.dog4 y 3.60000014
set L9.dog5 dead 0
set L9.dog5 moving 0
set L9.dog5 on 1
set L9.dog5 smells 0
set L9.dog5 speed 0
set L9.dog5 tx 14
set L9.dog5 ty 4
set L9.dog5 x 125.849998
set L9.dog5 y 3.60000014
set L9.farmer1 moving 0
set L9.farmer1 on 1
set L9.farmer1 speed 0
set L9.farmer1 state 0
set L9.farmer1 tx 8
set L9.farmer1 ty 0
set L9.farmer1 x 118.650002
set L9.farmer1 y 0.400000095
set flow expired 0
set flow level 10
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
set pig ty 5
set pig x 130.112839
set pig y 4.30112791
set timer left 48.6399918
set timer running 1
check 121 100 fde114c985cfc4be
set L10.dog2 tx 13
set L10.dog2 ty 10
set L10.dog2 x 144.799469
set L10.dog2 y 8.39944744
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 tx 11
set L10.dog3 ty 2
set L10.dog3 x 140.274414
set L10.dog3 y 1.99933577
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 118.850403
set L9.dog1 y 3.59999895
set L9.dog2 tx 14
set L9.dog2 x 126.717178
set pig ty 1
set pig x 129.059219
set pig y 1.49214101
set timer left 47.6399689
check 181 150 3dfd30b2b9034330
set L10.bomb1 exploded 0
set L10.bomb1 x 129.649994
set L10.bomb1 y 0.400000095
set L10.dog2 tx 14
set L10.dog2 x 145.186462
set L10.dog2 y 8.39998817
set L10.dog3 moving 1
set L10.dog3 speed 2.0999999
set L10.dog3 tx 12
set L10.dog3 x 141.125839
set L10.dog3 y 1.68418074
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 x 119.761536
set L9.dog1 y 3.36618447
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 16
set L9.dog3 x 126.479591
set pig cooldown 1
set pig x 129.13385
set pig y 1.2112422
set timer left 46.639946
check 241 200 543cb8a02db9e964
set L10.bomb2 exploded 0
set L10.bomb2 x 130.25
set L10.bomb2 y 2
set L10.dog2 tx 12
set L10.dog2 ty 9
set L10.dog2 x 143.434555
set L10.dog2 y 7.80411339
set L10.dog3 ty 1
set L10.dog3 x 140.821136
set L10.dog3 y 0.856502056
set L9.dog1 x 119.835258
set L9.dog1 y 3.56069565
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 126.138771
set pig x 129.217331
set pig y 1.44871354
set timer left 45.6399231
check 301 250 391bc12343b98828
drop L10.bomb1
set L10.bush(2,0) exploded 1
set L10.dog2 x 143.412643
set L10.dog2 y 7.76654243
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 tx 11
set L10.dog3 ty 0
set L10.dog3 x 139.651154
set L10.dog3 y 0.40002799
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 x 118.851395
set L9.dog1 y 3.5999999
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 14
set L9.dog2 x 126.841988
set L9.dog3 tx 16
set L9.dog3 x 126.351784
set pig cooldown 0
set pig x 129.175186
set pig y 1.33635402
set timer left 44.6399002
check 361 300 81f06560169cf3a7
drop L10.bomb2
drop L10.bush(2,0)
set L10.bush(2,2) exploded 1
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 13
set L10.dog2 ty 10
set L10.dog2 x 144.627609
set L10.dog2 y 8.39934731
set L10.dog3 moving 1
set L10.dog3 speed 2.0999999
set L10.dog3 tx 12
set L10.dog3 ty 1
set L10.dog3 x 140.810867
set L10.dog3 y 0.865371227
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.68924
set L9.dog1 y 3.17150998
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig tx 2
set pig ty 0
set pig x 130.59903
set pig y 0.493657589
set timer left 43.6398773
check 421 350 f32cba9fc978607d
drop L10.bush(2,2)
set L10.bomb3 exploded 0
set L10.bomb3 x 131.649994
set L10.bomb3 y 0.400000095
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 tx 12
set L10.dog2 ty 9
set L10.dog2 x 143.401718
set L10.dog2 y 7.72471094
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 ty 2
set L10.dog3 x 141.235626
set L10.dog3 y 1.9618175
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 118.419044
set L9.dog1 y 2.00049734
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig cooldown 1
set pig ty 1
set pig x 131.070816
set pig y 1.11163497
set timer left 42.6398544
check 481 400 0a8452c8ca4e428a
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 13
set L10.dog2 ty 8
set L10.dog2 x 144.039139
set L10.dog2 y 6.80000401
set L10.dog3 moving 1
set L10.dog3 speed 2.0999999
set L10.dog3 ty 0
set L10.dog3 x 140.734268
set L10.dog3 y 0.624737263
set L9.dog1 tx 8
set L9.dog1 x 118.751869
set L9.dog1 y 2.00000525
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.210686
set L9.dog2 y 7.22846556
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig cooldown 0
set timer left 41.6398315
check 541 450 134bbb3c57eae3ac
drop L10.bomb3
drop L10.bush(4,0)
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 tx 12
set L10.dog2 x 143.351151
set L10.dog3 ty 1
set L10.dog3 x 140.955475
set L10.dog3 y 1.21461987
set L9.dog1 ty 4
set L9.dog1 x 119.814224
set L9.dog1 y 3.50510859
set L9.dog2 ty 8
set L9.dog2 x 126.925194
set L9.dog2 y 6.8000021
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig ty 0
set pig x 130.860092
set pig y 0.549837351
set timer left 40.6398087
check 601 500 8d1a88124a11171a
set L10.bomb4 exploded 0
set L10.bomb4 x 133.649994
set L10.bomb4 y 0.400000095
set L10.dog2 ty 10
set L10.dog2 x 143.466919
set L10.dog2 y 8.37543488
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 tx 11
set L10.dog3 ty 2
set L10.dog3 x 140.270554
set L10.dog3 y 1.99920464
set L9.dog1 ty 3
set L9.dog1 x 119.536865
set L9.dog1 y 2.76497841
set L9.dog2 tx 13
set L9.dog2 x 126.134735
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig cooldown 1
set pig tx 4
set pig x 133.058929
set pig y 0.493657589
set timer left 39.6397858
check 661 550 da33d6179ea3fbf3
set L10.bomb5 exploded 0
set L10.bomb5 x 134.25
set L10.bomb5 y 2
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 11
set L10.dog2 x 142.650223
set L10.dog2 y 8.3999939
set L10.dog3 moving 1
set L10.dog3 speed 2.0999999
set L10.dog3 tx 12
set L10.dog3 x 141.026688
set L10.dog3 y 1.99981833
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 118.26123
set L9.dog1 y 2.00027752
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig tx 5
set pig ty 2
set pig x 133.825729
set pig y 1.8985188
set timer left 38.6397629
check 721 600 73224c4c483720fa
drop L10.bomb4
set L10.bush(6,0) exploded 1
set L10.dog2 tx 13
set L10.dog2 x 144.628189
set L10.dog2 y 8.40000057
set L10.dog3 ty 0
set L10.dog3 x 140.448532
set L10.dog3 y 0.417955637
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.409393
set L9.dog1 y 2.46109867
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.217941
set L9.dog2 y 6.8000021
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig cooldown 0
set pig tx 4
set pig ty 1
set pig x 133.135025
set pig y 1.33672118
set timer left 37.63974
check 781 650 1989f09eb51053ba
drop L10.bomb5
drop L10.bush(6,0)
set L10.bush(6,2) exploded 1
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 tx 12
set L10.dog2 x 143.166214
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 tx 11
set L10.dog3 x 139.650681
set L10.dog3 y 0.400015831
set L9.dog1 ty 4
set L9.dog1 x 119.800766
set L9.dog1 y 3.46926188
set L9.dog2 y 6.80000067
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig tx 5
set pig ty 0
set pig x 133.658905
set pig y 0.494024754
set timer left 36.6397171
check 841 700 63ac50c3661c9251
drop L10.bush(6,2)
set L10.bomb6 exploded 0
set L10.bomb6 x 135.649994
set L10.bomb6 y 0.400000095
set L10.dog2 x 143.510208
set L10.dog3 tx 13
set L10.dog3 x 141.625031
set L10.dog3 y 0.400000095
set L9.dog1 tx 7
set L9.dog1 x 118.929657
set L9.dog1 y 3.59949017
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig cooldown 1
set pig tx 6
set pig ty 1
set pig x 135.090652
set pig y 1.11200213
set timer left 35.6396942
check 901 750 32abb4375f769e44
set L10.dog2 ty 9
set L10.dog2 x 143.497559
set L10.dog2 y 7.99396801
set L10.dog3 moving 1
set L10.dog3 speed 2.0999999
set L10.dog3 tx 12
set L10.dog3 x 140.673218
set L10.dog3 y 0.439467669
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.440323
set L9.dog1 y 2.50773239
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.301147
set L9.dog2 y 6.8000021
set L9.dog3 moving 1
set L9.dog3 speed 2.13000011
set L9.dog3 tx 16
set L9.dog3 x 126.309181
set pig cooldown 0
set timer left 34.6396713
check 961 800 1e920e2ae0ad59c1
drop L10.bomb6
set L10.bush(7,1) exploded 1
set L10.bush(8,0) exploded 1
set L10.dog2 tx 14
set L10.dog2 ty 10
set L10.dog2 x 145.368683
set L10.dog2 y 8.39999008
set L10.dog3 ty 1
set L10.dog3 x 140.8871
set L10.dog3 y 1.03204346
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 118.252029
set L9.dog1 y 2.00000262
set L9.dog2 tx 14
set L9.dog2 x 126.633972
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 126.096169
set timer left 33.6396484
check 1021 850 fa9037a26f1ea7ce
drop L10.bush(7,1)
drop L10.bush(8,0)
set L10.bomb7 exploded 0
set L10.bomb7 x 136.649994
set L10.bomb7 y 0.400000095
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 ty 9
set L10.dog2 x 145.35965
set L10.dog2 y 7.62788391
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 tx 11
set L10.dog3 ty 0
set L10.dog3 x 139.684891
set L10.dog3 y 0.400099516
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.469963
set L9.dog1 y 2.61227179
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 16
set L9.dog3 x 126.309181
set pig cooldown 1
set pig tx 7
set pig ty 0
set pig x 135.878815
set pig y 0.494024754
set timer left 32.6396255
check 1081 900 92155323d2049f58
set L10.bomb8 exploded 0
set L10.bomb8 x 135.949997
set L10.bomb8 y 1.20000005
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 tx 13
set L10.dog2 ty 10
set L10.dog2 x 144.959244
set L10.dog2 y 8.39770699
set L10.dog3 moving 1
set L10.dog3 speed 2.0999999
set L10.dog3 tx 12
set L10.dog3 ty 1
set L10.dog3 x 140.93837
set L10.dog3 y 1.17273593
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 118.886795
set L9.dog1 y 3.5993607
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 125.755348
set pig ty 1
set pig x 135.690628
set pig y 1.11200213
set timer left 31.6396027
check 1141 950 b0a73eb90381b619
drop L10.bomb7
set L10.bush(10,0) exploded 1
set L10.bush(8,2) exploded 1
set L10.dog2 tx 11
set L10.dog2 x 142.80928
set L10.dog2 y 8.39999962
set L10.dog3 ty 2
set L10.dog3 x 141.234543
set L10.dog3 y 1.95877695
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 x 119.718857
set L9.dog1 y 3.59991384
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 x 126.509163
set L9.dog3 tx 16
set L9.dog3 x 126.223976
set pig cooldown 0
set pig tx 6
set pig ty 2
set pig x 135.385666
set pig y 1.8985188
set timer left 30.6395798
check 1201 1000 e07078812ba828a2
drop L10.bomb8
drop L10.bush(10,0)
drop L10.bush(8,2)
set L10.bomb10 exploded 0
set L10.bomb10 x 137.949997
set L10.bomb10 y 1.20000005
set L10.bomb9 exploded 0
set L10.bomb9 x 136.550003
set L10.bomb9 y 2.79999995
set L10.bush(7,3) exploded 1
set L10.bush(9,1) exploded 1
set L10.dog2 tx 12
set L10.dog2 x 143.712265
set L10.dog2 y 8.40000057
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 ty 0
set L10.dog3 x 140.659393
set L10.dog3 y 0.425075054
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 2
set L9.dog1 x 119.250343
set L9.dog1 y 2.00091958
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 15
set L9.dog3 x 125.712746
set timer left 29.6395569
check 1261 1050 3d93f3eec5fcf10c
drop L10.bush(7,3)
drop L10.bush(9,1)
set L10.dog2 tx 14
set L10.dog2 x 145.572372
set L10.dog2 y 8.19846153
set L10.dog3 moving 1
set L10.dog3 speed 2.0999999
set L10.dog3 tx 10
set L10.dog3 x 138.853439
set L10.dog3 y 0.40000844
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 ty 3
set L9.dog1 x 119.571701
set L9.dog1 y 2.85784817
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.384354
set L9.dog2 y 6.8000021
set L9.dog3 tx 16
set L9.dog3 x 126.479591
set timer left 28.639534
check 1321 1100 56925749b3a923b6
drop L10.bomb10
drop L10.bomb9
drop L10.dog3
set L10.bush(9,3) exploded 1
set L10.dog2 ty 9
set L10.dog2 x 145.377808
set L10.dog2 y 7.67441559
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 118.850746
set L9.dog1 y 3.59999824
set L9.dog2 y 6.80000067
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig x 135.364594
set pig y 1.84233904
set timer left 27.6395111
check 1381 1150 ac23c9b5b333475f
drop L10.bush(9,3)
set L10.dog2 tx 13
set L10.dog2 ty 10
set L10.dog2 x 144.273697
set L10.dog2 y 8.39999104
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 x 119.718071
set L9.dog1 y 3.24932694
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig tx 8
set pig ty 0
set pig x 136.418793
set pig y 0.494024754
set timer left 26.6394882
check 1441 1200 aa96c1fdf8990f27
set L10.dog2 tx 12
set L10.dog2 ty 8
set L10.dog2 x 143.109222
set L10.dog2 y 6.95792389
set L10.dog4 smells 1
set L10.farmer1 state 1
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 2
set L9.dog1 x 119.25103
set L9.dog1 y 2.00275278
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 ty 8
set L9.dog2 x 126.800385
set L9.dog2 y 6.8000021
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig tx 11
set pig x 139.418671
set timer left 25.6394653
check 1501 1250 04e55b0066fc7061
set L10.bomb11 exploded 0
set L10.bomb11 x 140.649994
set L10.bomb11 y 0.400000095
set L10.dog2 ty 9
set L10.dog2 x 143.426285
set L10.dog2 y 7.80342865
set L10.farmer1 state 0
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 ty 4
set L9.dog1 x 119.806091
set L9.dog1 y 3.48290348
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 13
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig cooldown 1
set pig tx 10
set pig x 138.338715
set timer left 24.6394424
check 1561 1300 2001dcb08567ab98
set L10.bomb12 exploded 0
set L10.bomb12 x 138.25
set L10.bomb12 y 2
set L10.dog2 tx 14
set L10.dog2 ty 10
set L10.dog2 x 145.185287
set L10.dog2 y 8.39965153
set L10.dog4 smells 0
set L9.dog1 ty 3
set L9.dog1 x 119.499344
set L9.dog1 y 2.66492343
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig tx 8
set pig ty 2
set pig x 137.365585
set pig y 1.8985188
set timer left 23.6394196
check 1621 1350 5ba67f9c0d5acab5
drop L10.bomb11
drop L10.bush(14,0)
drop L10.dog4
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 ty 9
set L10.dog2 x 145.358124
set L10.dog2 y 7.62449598
set L10.key1 on 1
set L10.key1 x 142.649994
set L10.key1 y 0.400000095
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 118.252556
set L9.dog1 y 2.00000715
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 ty 8
set L9.dog2 x 126.592369
set L9.dog2 y 6.8000021
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig cooldown 0
set pig ty 1
set pig x 137.154861
set pig y 1.33672118
set timer left 22.6393967
check 1681 1400 78c3e3c634595a5a
drop L10.bomb12
set L10.bush(10,2) exploded 1
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 tx 13
set L10.dog2 ty 10
set L10.dog2 x 144.398941
set L10.dog2 y 8.3999424
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 x 119.307205
set L9.dog1 y 2.22965527
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 13
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 moving 1
set L9.dog3 speed 2.13000011
set L9.dog3 tx 15
set L9.dog3 x 125.925758
set pig ty 0
set pig x 136.958771
set pig y 0.494024754
set timer left 21.6393738
check 1741 1450 b3f1a39162394366
drop L10.bush(10,2)
set L10.dog2 tx 12
set L10.dog2 ty 8
set L10.dog2 x 143.154022
set L10.dog2 y 7.07737541
set L9.dog1 x 119.375526
set L9.dog1 y 2.33674502
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig tx 11
set pig x 139.958649
set timer left 20.6393509
check 1801 1500 dc376aa69d01268b
set L10.dog2 speed 2.47250009
set L10.dog2 ty 9
set L10.dog2 x 143.237076
set L10.dog2 y 7.29881763
set L10.key1 on 0
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 x 118.261177
set L9.dog1 y 2.00027609
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.46756
set L9.dog2 y 6.8000021
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set pig key 1
set pig tx 14
set pig ty 1
set pig x 142.68605
set pig y 0.887283087
set timer left 19.639328
check 1861 1550 b0adb5ec3a0477b9
set L10.bomb13 exploded 0
set L10.bomb13 x 143.25
set L10.bomb13 y 2
set L10.dog2 tx 13
set L10.dog2 ty 10
set L10.dog2 x 144.971069
set L10.dog2 y 8.39940357
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.393448
set L9.dog1 y 2.42266703
set L9.dog2 tx 14
set L9.dog2 x 127.0084
set L9.dog2 y 6.80000067
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig cooldown 1
set pig tx 13
set pig ty 0
set pig x 141.878571
set pig y 0.494024754
set timer left 18.6393051
check 1921 1600 522d0fa01ee97d0b
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 14
set L10.dog2 ty 9
set L10.dog2 x 145.350555
set L10.dog2 y 7.60165453
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 119.012833
set L9.dog1 y 3.59771538
set L9.dog2 x 127.196068
set L9.dog2 y 7.18951416
set L9.dog3 moving 1
set L9.dog3 speed 2.13000011
set L9.dog3 tx 15
set L9.dog3 x 125.883156
set pig cooldown 0
set pig x 141.818573
set timer left 17.6392822
check 1981 1650 e0e1fedb586af1a0
drop L10.bomb13
drop L10.bush(13,2)
drop L10.bush(16,2)
set L10.dog2 moving 1
set L10.dog2 speed 2.47250009
set L10.dog2 tx 13
set L10.dog2 ty 10
set L10.dog2 x 144.903976
set L10.dog2 y 8.39712715
set L10.farmer2 state 2
set L9.dog1 tx 8
set L9.dog1 x 119.803314
set L9.dog1 y 3.59997487
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 13
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set pig tx 14
set pig ty 2
set pig x 142.959991
set pig y 1.61761999
set timer left 16.6392593
check 2041 1700 ce2bc8fca991ba72
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 12
set L10.dog2 ty 9
set L10.dog2 x 143.357407
set L10.dog2 y 7.61866188
set L10.farmer2 moving 1
set L10.farmer2 speed 3.22574997
set L10.farmer2 ty 2
set L10.farmer2 x 143.139481
set L10.farmer2 y 2.0427618
set L9.dog1 ty 2
set L9.dog1 x 118.917671
set L9.dog1 y 2.0008862
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.269112
set L9.dog2 y 7.38427067
set L9.dog3 moving 1
set L9.dog3 speed 2.13000011
set L9.dog3 x 126.181374
set pig tx 15
set pig ty 4
set pig x 144.669357
set pig y 3.5013752
set timer left 15.6392365
check 2069 1723 9ee474503c55239c
set L10.farmer2 speed 2.80500007
set L10.farmer2 tx 12
set L10.farmer2 x 141.592133
set L10.farmer2 y 2.00081038
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 x 118.252022
set L9.dog1 y 2.00000262
set L9.dog2 x 127.31292
set L9.dog2 y 7.50112534
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 146.109299
set timer left 15.1792259
set timer running 0
end 2069

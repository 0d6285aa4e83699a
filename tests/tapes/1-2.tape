bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 1-2
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 79 ax 0 0 -1
input 79 ax 1 1 -1
input 90 kd 41
input 91 ku 41
input 92 ax 1 -1 -1
input 103 ax 0 -1 -1
input 103 ax 1 0 -1
input 138 ax 0 0 -1
input 245 ax 1 1 -1
input 275 ax 0 1 -1
input 275 ax 1 0 -1
input 344 kd 41
input 345 ku 41
input 346 ax 0 -1 -1
input 396 ax 0 0 -1
input 469 ax 0 1 -1
input 563 ax 0 0 -1
input 563 ax 1 -1 -1
input 593 ax 0 1 -1
input 593 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325dd4b720ca7527c9d2999d3b28a356f7244eaa9e990697af3a0941587c47aa431029e0e91
steps 51 fdae9b9d0451ca0fc3ba1ec9e73a2d124fd036bd53e536c600987bbc0f203bb35d1a945ed0e9f660c68edc198541b40e7be7de29c5ede4489d035d733eec5a82ff962f3a1985690229f769536db4c38aa90167ca9cb009ff6d8cb785ce72eb5374d03097
steps 101 57cfe600cb167e91c118cd1305f948d07758618df2beb1786ee7660b84061cf9a56083579752892ac7abbd5c36c1dc4e0ba0edcae0d3f52433c9ace6304f8a3bf7cec739a34f031eb641e234aee6e3871948a63db26a2a83c9ebe776f5f924087df79e1a
steps 151 c428ec508fcfea6b0b5ecd5d4204a89c9b15b224f50cdb1020a1c96824caa4f1974109015f6ce1d4af6964a3d6c95eb9f3a6f7dff26632b95644e4a76ab695faa6cf1cc432f59f4ffaa430e17e2f79c62f257c00e0a3bbc2bf1248ffbadc33fd08deaf53
steps 201 28b54be524da6bad99f3b6db1ccc630692f21c695bd1b8401d9b435806d099e04b0bc747f21c9bfda4abd405919a996b8e854cb08bae961144f26da239778aa3460fa4b4d86e2911257c5961412f23a6a24088712f9ec0c73e48e2792c7e3ddf97a5bf0c
steps 251 b02a521242fef65474434176b44009e29038348e262042c6118c5ac2078bc701df25cde30722610d079b2ea273835054f8f0f944012763a69dbe062ec3d3f28f9a63ac60ce702b92e6344e4d24ef280bc43c121cd0a33852055125d55b64a6ebf51aee28
steps 301 afa0cd77274e2c2d4283b5bc0e01d6ee235af5bd4f203673c24d5cc031cf459246ac0419a2465d63a241e7d20babece5d9fc643322bea0496b9c6c07a8c69aea72ff9fac0035bcb11868df03bbff3d11c7927f6381f88ce5911d08edd31303f2c9e7e694
steps 351 e81b97b390be7a7428cab455c93cf61561f6ec87036404c120db29600a6874506614300a47e0216a67466bca10c9b3c252c26127f0aec7c980aa355fb9377b6ab43427169d53b283aa270618e123c40b5a0167f242953322e61674273f00818eaa85eda5
steps 401 3131f836140155dc1eccb1d0cdbfa8ffc95b2e6bf547a6bddefd514cd25c9d5f6c5b30cc632c22b816b8149022067b38fe0de48dd789c6dfe370314ec125445043bfd4163c1db7f3a884fdb145b5c75531f62c80753dfdfacb55d0bbe5aa1641d485ff45
steps 451 8de5e6dcb46c6085a54e049f4c0cf8c1d5a6c593a3bf98b652b6657c1c2f974ffd047134051f3b6ba3d70244b3624f57b576393c09a287310ab6e2727b48c0b8c438203284d5a8ccbc47a68992d6c7083422ecc2f44510f9780b7546dfa5ce9f9f34
check 61 50 f8a92c705c330e91
set L1.bush(2,2) exploded 0
set L1.bush(3,3) exploded 0
set L1.key1 on 1
set L1.key1 x 5.8499999
set L1.key1 y 3.60000014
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
set L3.dog1 moving 0
set L3.dog1 on 0
set L3.dog1 smells 0
set L3.dog1 speed 1.62
set L3.dog1 tx 6
set L3.dog1 ty 3
set L3.dog1 x 23.5499992
set L3.dog1 y 2.79999995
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
set pig tx 1
set pig ty 2
set pig x 10.2100067
set pig y 2
set timer left 30.6399918
set timer running 1
check 121 100 a7fbbc5160033097
set L2.bomb1 exploded 0
set L2.bomb1 x 11.5500002
set L2.bomb1 y 2.79999995
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 tx 6
set L2.dog1 ty 3
set L2.dog1 x 15.5455694
set L2.dog1 y 2.78824735
set pig cooldown 1
set pig x 10.2539797
set pig y 2.10168576
set timer left 29.6399689
check 181 150 a287b886f4f19e1a
set pig cooldown 0
set pig tx 0
set pig x 9.41397381
set timer left 28.639946
check 241 200 ff6cd09ddcc1af53
drop L2.bomb1
set L2.bush(2,4) exploded 1
set L2.dog1 ty 2
set L2.dog1 x 15.2607594
set L2.dog1 y 2.02869225
set timer left 27.6399231
check 301 250 a5ade6c566babf0c
drop L2.bush(2,4)
set pig tx 1
set pig ty 4
set pig x 11.2606735
set pig y 3.50617981
set timer left 26.6399002
check 361 300 d677e3048475ee28
set L2.bomb2 exploded 0
set L2.bomb2 x 13.8500004
set L2.bomb2 y 3.60000014
set L2.dog1 ty 3
set L2.dog1 x 15.5455904
set L2.dog1 y 2.78824139
set pig cooldown 1
set pig tx 3
set pig x 12.7006836
set timer left 25.6398773
check 421 350 8fa9fcac85b5e694
set L2.dog1 moving 1
set L2.dog1 speed 1.55999994
set L2.dog1 x 15.501771
set L2.dog1 y 2.67138767
set pig cooldown 0
set pig tx 1
set pig x 10.9606714
set timer left 24.6398544
check 481 400 df84f7285b07eda5
drop L2.bomb2
set L2.bush(4,2) exploded 1
set L2.bush(6,4) exploded 1
set L2.dog1 ty 1
set L2.dog1 x 14.9540186
set L2.dog1 y 1.21071696
set L2.key1 on 1
set L2.key1 x 15.8500004
set L2.key1 y 3.60000014
set pig tx 2
set pig x 11.5606756
set timer left 23.6398315
check 541 450 b795d019b414ff45
drop L2.bush(4,2)
drop L2.bush(6,4)
set L2.dog1 moving 0
set L2.dog1 speed 0
set L2.dog1 ty 0
set L2.dog1 x 14.6582327
set L2.dog1 y 0.421953797
set pig tx 5
set pig x 14.5606966
set timer left 22.6398087
check 600 499 29d3e100d6deb6f0
drop L2.key1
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
set flow level 3
set flow stars 2
set flow transition 1
set pig tx -1
set pig ty -1
set pig x 15.25
set pig y 2
set timer left 21.6597862
set timer running 0
end 600

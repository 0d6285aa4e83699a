bristle-replay 1
game 0.1.0
content 97bb320b9ebce926a1864619ea52a655842458c7ed7962d9a69845ae3dc639a7
level 1-6c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 150 ax 0 0 -1
input 150 ax 1 1 -1
input 180 ax 0 1 -1
input 180 ax 1 0 -1
input 194 kd 41
input 195 ku 41
input 196 ax 0 -1 -1
input 205 ax 0 0 -1
input 205 ax 1 -1 -1
input 235 ax 1 0 -1
input 256 kd 41
input 257 ku 41
input 258 ax 0 -1 -1
input 338 ax 0 0 -1
input 338 ax 1 1 -1
input 368 ax 0 1 -1
input 368 ax 1 0 -1
input 378 kd 41
input 379 ku 41
input 380 ax 0 -1 -1
input 392 ax 0 0 -1
input 392 ax 1 -1 -1
input 404 ax 1 0 -1
input 442 ax 1 -1 -1
input 460 ax 0 1 -1
input 460 ax 1 0 -1
input 488 kd 41
input 489 ku 41
input 490 ax 0 -1 -1
input 520 ax 0 0 -1
input 520 ax 1 -1 -1
input 536 ax 1 0 -1
input 596 kd 41
input 597 ku 41
input 598 ax 1 -1 -1
input 614 ax 0 1 -1
input 614 ax 1 0 -1
input 649 ax 0 0 -1
input 649 ax 1 1 -1
input 713 ax 0 1 -1
input 713 ax 1 0 -1
input 836 ax 0 -1 -1
input 874 ax 0 0 -1
input 874 ax 1 -1 -1
input 904 ax 0 1 -1
input 904 ax 1 0 -1
input 944 kd 41
input 944 ax 0 -1 -1
input 945 ku 41
input 946 ax 0 0 -1
input 946 ax 1 -1 -1
input 979 ax 0 -1 -1
input 979 ax 1 0 -1
input 1000 ax 0 0 -1
input 1069 ax 0 1 -1
input 1084 ax 0 0 -1
input 1084 ax 1 1 -1
input 1114 ax 0 1 -1
input 1114 ax 1 0 -1
input 1188 kd 41
input 1189 ku 41
input 1193 ax 0 0 -1
input 1193 ax 1 1 -1
input 1226 ax 0 -1 -1
input 1226 ax 1 0 -1
input 1240 ax 0 0 -1
input 1313 ax 0 1 -1
input 1326 ax 0 0 -1
input 1326 ax 1 -1 -1
input 1380 ax 1 1 -1
input 1400 ax 0 1 -1
input 1400 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325861106c1b0f54bf9fd4d865f7b1c4ed572ca13adb168f2c2417e5bf173fabba5347b65d4
steps 51 bc735a4cc8257a147930db32440555ee1b942812ce5948d0bdf1882043366c8447b6823a9b20549af26f4c9f2531ff5a2a71f5d81a3a42d3a954bd2069a5e278ef545635f8f86237ecb456f5923a8a642e724eeab923b7aac37467f6b44e6a6e5d0885c7
steps 101 688e62ac297eafd564f54bdc48acb220727cfb9029029281bcdc0c1e7cad7f07d076541b83995d444f432d7621d3c7e8471882363f9a4558109ddc294f458c982c538a27d3a5e3ae148deee5cc2e578a09a791ab19b01c0437cedc6883e25e87dd45895b
steps 151 4251a88f29311c7d89b41b7b58fe30a75ed70b9131fbd3aa4ae29ce15871c685cb786a0144211322ccc194d35ca0cbfb60b9606a253aa908bf92fee7cc981dc72ddd7f22f0285d41f4b668b906dadd35737dd1888f96c1a5606ad3eca0d43d4db9110b41
steps 201 d00ed9539f96abcfe44dde43a5f28b660aac2675157289384077256c5ef2c0f08fde881c00f4a993efbb641d0b39b740f4c1c3e3ef3e7f0f89dd9253ec5e4dc7364df2f9b2e3c9d5b6481209705b55273e55ee4127a95226bb053cadb639e2de7e2e7f0c
steps 251 7fc6ff371f6da16db94f0b4b66f04e54d4b0797c4d2775a9874387610a5221747db1596a6687039efd11d3e7c2c322c978e6788392f7a670ab3b2bd9f9f7c4214f74d9c1673744025a23fd67bd31d1f612f1aded0be695586aad7b37c747c97b52af8976
steps 301 e2197a5f001afb4805342a71dd84c8930a3fd593567aaadac096a08dc659d37da9fb3364280a9ec9d07502e41d1b19a04c1b990cc6bdefba5a532d4a4ee8d0d306c9700ae90ae7642433b5bf574955d10c1b30969e389077255c6abbcd24c667778d31b1
steps 351 f29056fa3bd9b91d2398bb2426a9cc44575d09cf4b667d8b3c1ca1c8598b9d4cd806d2be33625f30a819a78e8fcbb2e02777f88a4077da0355a63796605fac402a92b1891319b831c06049a1094f5bccb68a25175678c8d3c2fa070c03df3b654046d86a
steps 401 fb94670437ec28980b941c2aca59fb12f9ebdbeb8ba7608c71fb0f73867e77b024bd908f8c369f094bdd4961d7ba48d59872791cd823b9a36a5d237ebf6c698b7a38612f6098c2149b51f869d53d85cc214285aec68beea5b04d61f3fdd2b3d1212de494
steps 451 d60b8e7e4790079ccb4b877d5bd612fc76a12d60c5d2cd666ecc7fc6ed6b0f31c38437bef2b3a05d9d2ae31ac57c626dde116e34cd0b482333c0b6243e9053a0091f797931a11400f13bc825837d166d104f8713f6673a29acf6da0d21f0b9ad27e41bc3
steps 501 7a7b5d89234acc85b480316487b9a402048e72c995516afb915522b9963f8f326c475eb92e1cd2ea4201b6515629a6c827157b530f9d690ccc67d9944d3e73d701e02f38b346bd4e8a17d8d94512f2e264b05af829127ca9eb3eca838b062758a433836d
steps 551 99127837a2419a9dd44d94e1ca47371b1b091ad43e75716e8ffbe54ef2ba9cfe452ece0a1c536d51ff46a5fbe2a553a478a8dabcace34ee3c108ff647ba299b734bbec47a0c58c7f3f3553e2fe966dedf9628c58d11692737c196dfdc46d25f03e1f9fc8
steps 601 2ea55a10abe665438459f48e89c9999a12869da41f116931f10f7b9ece16cf78b6d744f1e0d03d9e6bba5115a7aa9655d8a6b53fa9ce55b088ec1c9bc61f17b9afb7417630de80eb7ce599dfd6d8f908cb7b04b4a3908a7a7007769bf148f5b5f986f2c9
steps 651 c5ce23f9278db2047d4cbc93550ca440e5c0f098d1043ae4e9717f8b278c6105fc3c233447fd22956c00d43cf3afa73b5af809262b7c0615893275519d10b88047c225ff313a4b144e78c1320bfddfdc385989a537f932876d8b6252217868198ac98c93
steps 701 1e65348f4a5568bfa9f2b856eca24c583abbf63494a3dd1dfda1d6b8c410fe548a2d41b4943b44b6ef05641ee268446a35b0f6d647fbb23141625a42de8c68b4be2c99c57ab3d5c2c914a168e5ea431f1989b2b8b00ccce457cafad433a8e2108ab0994e
steps 751 be0f912ac5f20913c9e562c9cc23b9196ec2a5d7d737409d870a9e58116f158ca257048bbaedf533becb2c3a564dce937551b70688ec99186b949215d90f58b48ba89c9cc2408b28acc354a6cb10e2b2bb95ecab48a2d45aaae08dc4a0e3373398157ecf
steps 801 31ca1c34cedf38ec361657adaf069d430cd9269047b679273f7b19affa62344952ec7dafa601bc674fdcffb4d10bab691a53f0cb66492d8fadb12c3be6c85c353c19ae416fa32a551105b6de77ad7bf5544599f84e07393954a04ee03cb1ba9fd1dd63c6
steps 851 d6c8ac3cc2dcc8e36295efe361c1febba4fe839fcb6c276572f85048c04fa02c5dbcfd7a4f467d080fe4d100ca62e085a8471049472d1beaed15ba7d208c873dc9b10bd50666723cf61b4f126c72d50f8143e8ad281e5ac01e30d50c1a5a45a26ebf13de
steps 901 4b50721210213d1f18204217235f23f6b4270c55221bfdad2023b098b0b132fb210773b30a2a9a4dfa911211ad5c260a481fcca1f3340d3b19ebd197bf2bfd7bf17eef4f205dc9007e6ed84b383243c4c2061413dbfed08bdf60bd3a3965959eb5956f6c
steps 951 aec44b6acf065e572db89f6674b4d9e0aa7e065067d026a30bd2f990abe7986a5e26a5f18a66dd5bb728f3d42ff4b9e969bef511a97b3200860aa97b052e45a793262acb0c69a9d75c88c5c88a98d64de14efa86e9824c421274398de80e8531a4abd372
steps 1001 e99d78b2f297772d2477abc0a6451dcb29463d82775f35255522c93992504ffb4fbbd532eb6bd3de2f9893e3fbeb4b84ec2b03c052c292bf5fbdbd4945608d1d607bdad28ee454cfd05712deb01a37c08056e7b355e1da094e2c2f282527b64f46d6019e
steps 1051 47b66c4d7615120b944301de4223c3b06a241a3852c9beb42b60cd9638afb1fdd4e4adfbc9b3c8547be0f030e60c5c159854ebb4d7339ae678411f2c6d382d8e64595ca2da9637352be3ac6ed167807af1a82e61f1063b1bb02d965bfd5a4898ea3fcf9b
steps 1101 c4df442c6301d1767e7471758aa06c2e4a15562f2d9d47a1302fa2d70d42030de06441d6e7114c8bf38189d852c66b75b6f2eef3d9743dcb87091e39e6fb36678c1c227eefa92a49c307b28ed4d92ad3d87615bf8fa274506ac44f5709a8b33c774de008
steps 1151 73a8de4d3580c2258d91b2184899bff572e5731a0791c65a71c4c4c0d69f4632d63d3a64ef6efaa6ce3ad2fd49ca
check 61 50 1497dde75e8f65d4
set L5.bush(10,4) exploded 0
set L5.bush(11,3) exploded 0
set L5.bush(11,8) exploded 0
set L5.bush(12,8) exploded 0
set L5.bush(3,5) exploded 0
set L5.bush(4,6) exploded 0
set L5.bush(5,0) exploded 0
set L5.bush(5,7) exploded 0
set L5.bush(6,0) exploded 0
set L5.bush(7,3) exploded 0
set L5.bush(8,4) exploded 0
set L5.bush(9,1) exploded 0
set L5.bush(9,5) exploded 0
set L5.dog1 dead 0
set L5.dog1 moving 1
set L5.dog1 on 1
set L5.dog1 smells 0
set L5.dog1 speed 2.03999996
set L5.dog1 tx 7
set L5.dog1 ty 6
set L5.dog1 x 53.1027718
set L5.dog1 y 5.19999981
set L5.dog2 dead 0
set L5.dog2 moving 1
set L5.dog2 on 1
set L5.dog2 smells 0
set L5.dog2 speed 2.1400001
set L5.dog2 tx 10
set L5.dog2 ty 6
set L5.dog2 x 56.3904533
set L5.dog2 y 5.04119825
set L5.dog3 dead 0
set L5.dog3 moving 1
set L5.dog3 on 1
set L5.dog3 smells 0
set L5.dog3 speed 2.03999996
set L5.dog3 tx 9
set L5.dog3 ty 2
set L5.dog3 x 54.597229
set L5.dog3 y 1.99999988
set L5.dog4 dead 0
set L5.dog4 moving 1
set L5.dog4 on 1
set L5.dog4 smells 0
set L5.dog4 speed 2.1400001
set L5.dog4 tx 5
set L5.dog4 ty 4
set L5.dog4 x 51.165184
set L5.dog4 y 3.5999999
set L6.bush(10,7) exploded 0
set L6.bush(11,1) exploded 0
set L6.bush(11,3) exploded 0
set L6.bush(11,5) exploded 0
set L6.bush(11,8) exploded 0
set L6.bush(12,0) exploded 0
set L6.bush(12,6) exploded 0
set L6.bush(2,4) exploded 0
set L6.bush(3,0) exploded 0
set L6.bush(3,1) exploded 0
set L6.bush(4,1) exploded 0
set L6.bush(4,5) exploded 0
set L6.bush(5,3) exploded 0
set L6.bush(5,5) exploded 0
set L6.bush(5,7) exploded 0
set L6.bush(6,0) exploded 0
set L6.bush(6,2) exploded 0
set L6.bush(6,4) exploded 0
set L6.bush(6,6) exploded 0
set L6.bush(6,8) exploded 0
set L6.bush(8,3) exploded 0
set L6.bush(9,0) exploded 0
set L6.bush(9,6) exploded 0
set L6.dog1 dead 0
set L6.dog1 moving 1
set L6.dog1 on 1
set L6.dog1 smells 0
set L6.dog1 speed 2.07999992
set L6.dog1 tx 5
set L6.dog1 ty 0
set L6.dog1 x 63.3155899
set L6.dog1 y 0.400000095
set L6.dog2 dead 0
set L6.dog2 moving 1
set L6.dog2 on 1
set L6.dog2 smells 0
set L6.dog2 speed 2.13000011
set L6.dog2 tx 8
set L6.dog2 ty 7
set L6.dog2 x 68.6893311
set L6.dog2 y 5.83820486
set L6.dog3 dead 0
set L6.dog3 moving 1
set L6.dog3 on 1
set L6.dog3 smells 0
set L6.dog3 speed 2.07999992
set L6.dog3 tx 10
set L6.dog3 ty 3
set L6.dog3 x 69.6162949
set L6.dog3 y 2.97677588
set L6.dog4 dead 0
set L6.dog4 moving 0
set L6.dog4 on 1
set L6.dog4 smells 0
set L6.dog4 speed 0
set L6.dog4 tx 10
set L6.dog4 ty 0
set L6.dog4 x 68.6500015
set L6.dog4 y 0.400000095
set L6.farmer1 moving 1
set L6.farmer1 on 1
set L6.farmer1 speed 1.57000005
set L6.farmer1 state 0
set L6.farmer1 tx 9
set L6.farmer1 ty 2
set L6.farmer1 x 67.7524414
set L6.farmer1 y 1.99999988
set L7.bush(10,0) exploded 0
set L7.bush(10,4) exploded 0
set L7.bush(10,8) exploded 0
set L7.bush(11,5) exploded 0
set L7.bush(11,7) exploded 0
set L7.bush(12,2) exploded 0
set L7.bush(12,7) exploded 0
set L7.bush(2,0) exploded 0
set L7.bush(2,3) exploded 0
set L7.bush(2,6) exploded 0
set L7.bush(3,2) exploded 0
set L7.bush(4,7) exploded 0
set L7.bush(5,1) exploded 0
set L7.bush(6,0) exploded 0
set L7.bush(6,2) exploded 0
set L7.bush(6,4) exploded 0
set L7.bush(6,6) exploded 0
set L7.bush(6,8) exploded 0
set L7.bush(7,1) exploded 0
set L7.bush(7,3) exploded 0
set L7.bush(8,1) exploded 0
set L7.bush(8,7) exploded 0
set L7.bush(9,2) exploded 0
set L7.bush(9,5) exploded 0
set L7.bush(9,7) exploded 0
set L7.dog1 dead 0
set L7.dog1 moving 0
set L7.dog1 on 0
set L7.dog1 smells 0
set L7.dog1 speed 2.16000009
set L7.dog1 tx 4
set L7.dog1 ty 2
set L7.dog1 x 77.25
set L7.dog1 y 1.99999988
set L7.dog2 dead 0
set L7.dog2 moving 0
set L7.dog2 on 0
set L7.dog2 smells 0
set L7.dog2 speed 2.16000009
set L7.dog2 tx 10
set L7.dog2 ty 6
set L7.dog2 x 84.4499969
set L7.dog2 y 5.19999981
set L7.dog3 dead 0
set L7.dog3 moving 0
set L7.dog3 on 0
set L7.dog3 smells 0
set L7.dog3 speed 2.16000009
set L7.dog3 tx 8
set L7.dog3 ty 0
set L7.dog3 x 80.6500015
set L7.dog3 y 0.400000095
set L7.dog4 dead 0
set L7.dog4 moving 0
set L7.dog4 on 0
set L7.dog4 smells 0
set L7.dog4 speed 2.1099999
set L7.dog4 tx 10
set L7.dog4 ty 2
set L7.dog4 x 83.25
set L7.dog4 y 1.99999988
set L7.dog5 dead 0
set L7.dog5 moving 0
set L7.dog5 on 0
set L7.dog5 smells 0
set L7.dog5 speed 2.1099999
set L7.dog5 tx 8
set L7.dog5 ty 2
set L7.dog5 x 81.25
set L7.dog5 y 1.99999988
set L7.farmer1 moving 0
set L7.farmer1 on 0
set L7.farmer1 speed 1.59000003
set L7.farmer1 state -1
set L7.farmer1 tx 12
set L7.farmer1 ty 4
set L7.farmer1 x 85.8499985
set L7.farmer1 y 3.5999999
set flow expired 0
set flow level 6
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
set pig x 59.5129013
set pig y 2.70112371
set timer left 36.6399918
set timer running 1
check 121 100 9feafa4ab5ec85c7
set L5.dog1 tx 9
set L5.dog1 x 55.1426811
set L5.dog2 ty 8
set L5.dog2 x 56.7372665
set L5.dog2 y 6.77521801
set L5.dog3 tx 8
set L5.dog3 ty 1
set L5.dog3 x 53.0067215
set L5.dog3 y 1.35080194
set L5.dog4 tx 3
set L5.dog4 x 49.0251389
set L6.dog1 x 63.4403877
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 ty 8
set L6.dog2 x 69.048317
set L6.dog2 y 6.79550934
set L6.dog3 tx 9
set L6.dog3 ty 2
set L6.dog3 x 68.2110443
set L6.dog3 y 2.00000763
set L6.farmer1 tx 10
set L6.farmer1 x 69.2634964
set L6.farmer1 y 2.08740044
set pig tx 2
set pig ty 2
set pig x 61.6937943
set pig y 2.1053648
set timer left 35.6399689
check 181 150 c7f1fd58f81a895b
set L5.dog1 tx 11
set L5.dog1 x 57.1825905
set L5.dog2 tx 8
set L5.dog2 ty 7
set L5.dog2 x 54.8943748
set L5.dog2 y 6.36259413
set L5.dog3 ty 2
set L5.dog3 x 53.6435051
set L5.dog3 y 1.97733271
set L5.dog4 tx 2
set L5.dog4 ty 5
set L5.dog4 x 48.1985512
set L5.dog4 y 4.52774525
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 4
set L6.dog1 x 62.6576195
set L6.dog2 moving 1
set L6.dog2 speed 2.13000011
set L6.dog2 ty 6
set L6.dog2 x 68.4799118
set L6.dog2 y 5.27977896
set L6.dog3 tx 8
set L6.dog3 ty 1
set L6.dog3 x 66.8562088
set L6.dog3 y 0.949663162
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 state 1
set L6.farmer1 x 69.2986298
set L6.farmer1 y 2.17480063
set pig tx 4
set pig ty 4
set pig x 63.7198296
set pig y 3.50335622
set timer left 34.639946
check 241 200 f4535f27b6b10b41
set L5.dog1 tx 10
set L5.dog1 ty 7
set L5.dog1 x 56.7563705
set L5.dog1 y 6.01398468
set L5.dog2 tx 9
set L5.dog2 ty 6
set L5.dog2 x 55.3500404
set L5.dog2 y 5.20032358
set L5.dog3 tx 10
set L5.dog3 x 55.6830406
set L5.dog3 y 1.99998903
set L5.dog4 x 48.2130127
set L5.dog4 y 4.56803036
set L6.bomb1 exploded 0
set L6.bomb1 x 64.8499985
set L6.bomb1 y 3.5999999
set L6.dog1 smells 1
set L6.dog1 tx 5
set L6.dog1 x 63.6164856
set L6.dog2 ty 7
set L6.dog2 x 68.8688354
set L6.dog2 y 6.31686068
set L6.dog3 moving 0
set L6.dog3 speed 0
set L6.dog3 ty 0
set L6.dog3 x 66.6516418
set L6.dog3 y 0.404378414
set L6.farmer1 ty 3
set L6.farmer1 x 69.5455322
set L6.farmer1 y 2.78818965
set pig cooldown 1
set pig ty 2
set pig x 63.4331207
set pig y 2.09886217
set timer left 33.6399231
check 301 250 a499000efb0a7f0c
set L5.dog1 tx 9
set L5.dog1 ty 8
set L5.dog1 x 55.8181648
set L5.dog1 y 6.79978561
set L5.dog2 tx 11
set L5.dog2 x 57.4900856
set L5.dog2 y 5.20000029
set L5.dog3 moving 0
set L5.dog3 speed 0
set L5.dog3 tx 12
set L5.dog3 x 57.2333717
set L5.dog3 y 1.99999988
set L5.dog4 moving 0
set L5.dog4 speed 0
set L5.dog4 tx 1
set L5.dog4 ty 4
set L5.dog4 x 46.8679161
set L5.dog4 y 3.60011172
set L6.bomb2 exploded 0
set L6.bomb2 x 63.25
set L6.bomb2 y 1.99999988
set L6.dog1 tx 4
set L6.dog1 x 62.6804733
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 9
set L6.dog2 ty 8
set L6.dog2 x 70.028183
set L6.dog2 y 6.79990244
set L6.dog3 moving 1
set L6.dog3 speed 2.07999992
set L6.dog3 ty 2
set L6.dog3 x 67.1482773
set L6.dog3 y 1.72872579
set pig tx 2
set pig x 61.2730713
set timer left 32.6399002
check 361 300 ad70cae56a6f8976
drop L6.bomb1
drop L6.bush(5,3)
drop L6.bush(5,5)
drop L6.bush(6,4)
set L5.dog1 tx 8
set L5.dog1 ty 6
set L5.dog1 x 54.5960922
set L5.dog1 y 5.58910179
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 12
set L5.dog2 x 58.4317055
set L5.dog3 moving 1
set L5.dog3 speed 2.03999996
set L5.dog3 tx 10
set L5.dog3 x 55.2750587
set L5.dog4 moving 1
set L5.dog4 speed 2.1400001
set L5.dog4 tx 2
set L5.dog4 ty 5
set L5.dog4 x 48.1112251
set L5.dog4 y 4.30888033
set L6.bomb3 exploded 0
set L6.bomb3 x 64.5500031
set L6.bomb3 y 2.79999971
set L6.bomb4 exploded 0
set L6.bomb4 x 65.1500015
set L6.bomb4 y 4.39999962
set L6.dog1 smells 0
set L6.dog1 tx 5
set L6.dog1 x 63.611618
set L6.dog2 moving 1
set L6.dog2 speed 2.13000011
set L6.dog2 tx 8
set L6.dog2 x 68.9907227
set L6.dog2 y 6.56485748
set L6.dog3 tx 10
set L6.dog3 x 69.0657196
set L6.dog3 y 1.99989009
set L6.farmer1 moving 1
set L6.farmer1 speed 1.57000005
set L6.farmer1 state 0
set L6.farmer1 ty 5
set L6.farmer1 x 70.1137238
set L6.farmer1 y 4.3032856
set pig cooldown 0
set pig tx 0
set pig ty 3
set pig x 59.8133316
set pig y 3.16627765
set timer left 31.6398773
check 421 350 068e4d4b5fd331b1
drop L6.bomb2
drop L6.bush(4,1)
drop L6.bush(6,2)
set L5.dog1 tx 6
set L5.dog1 x 52.8207512
set L5.dog1 y 5.20006037
set L5.dog2 moving 1
set L5.dog2 speed 2.1400001
set L5.dog2 tx 11
set L5.dog2 x 57.1048775
set L5.dog3 tx 8
set L5.dog3 x 53.2605515
set L5.dog3 y 1.96221566
set L5.dog4 ty 7
set L5.dog4 x 48.6412201
set L5.dog4 y 5.70991421
set L6.bomb5 exploded 0
set L6.bomb5 x 60.8499985
set L6.bomb5 y 3.5999999
set L6.dog1 tx 4
set L6.dog1 x 62.6548347
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 ty 6
set L6.dog2 x 68.4570389
set L6.dog2 y 5.21873188
set L6.dog3 moving 0
set L6.dog3 speed 0
set L6.dog3 ty 4
set L6.dog3 x 69.846611
set L6.dog3 y 3.59097624
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 ty 6
set L6.farmer1 x 70.4444809
set L6.farmer1 y 5.18529749
set pig cooldown 1
set pig x 59.7290573
set pig y 2.9415586
set timer left 30.6398544
check 481 400 e03560981d55d86a
drop L6.bomb3
drop L6.bomb4
drop L6.bush(4,5)
drop L6.bush(5,7)
set L5.dog1 ty 4
set L5.dog1 x 51.8630905
set L5.dog1 y 3.63488746
set L5.dog2 tx 9
set L5.dog2 x 54.9648323
set L5.dog3 x 53.1530914
set L5.dog3 y 1.74140716
set L5.dog4 tx 3
set L5.dog4 ty 8
set L5.dog4 x 50.031311
set L5.dog4 y 6.79984903
set L6.dog1 ty 2
set L6.dog1 x 63.2494698
set L6.dog1 y 1.99858975
set L6.dog2 moving 1
set L6.dog2 speed 2.13000011
set L6.dog2 ty 8
set L6.dog2 x 69.3384933
set L6.dog2 y 6.78192425
set L6.dog3 moving 1
set L6.dog3 speed 2.07999992
set L6.dog3 x 69.7881927
set L6.dog3 y 3.43517089
set pig cooldown 0
set pig tx 1
set pig ty 2
set pig x 60.4930534
set pig y 2.09886217
set timer left 29.6398315
check 541 450 2d881d764169e494
drop L6.bomb5
drop L6.bush(2,4)
set L5.dog1 ty 2
set L5.dog1 x 50.9351349
set L5.dog1 y 2.02059054
set L5.dog2 tx 6
set L5.dog2 x 52.8247871
set L5.dog2 y 5.19999981
set L5.dog3 tx 10
set L5.dog3 x 55.0337486
set L5.dog3 y 1.99980378
set L5.dog4 tx 5
set L5.dog4 x 51.5721436
set L5.dog4 y 6.79999971
set L6.bomb6 exploded 0
set L6.bomb6 x 61.25
set L6.bomb6 y 1.99999988
set L6.dog1 moving 1
set L6.dog1 speed 2.07999992
set L6.dog1 tx 3
set L6.dog1 x 62.0430908
set L6.dog1 y 1.99999893
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 10
set L6.dog2 x 71.0423508
set L6.dog2 y 6.79999399
set L6.dog3 tx 9
set L6.dog3 ty 2
set L6.dog3 x 68.6802216
set L6.dog3 y 2.01399302
set L6.farmer1 moving 1
set L6.farmer1 speed 2.66900015
set L6.farmer1 state 1
set L6.farmer1 ty 3
set L6.farmer1 x 69.6905289
set L6.farmer1 y 3.17476702
set pig cooldown 1
set pig tx 0
set pig ty 1
set pig x 59.1180687
set pig y 1.3123455
set timer left 28.6398087
check 601 500 dbde8b1734351bc3
set L5.dog1 tx 4
set L5.dog1 x 49.3867836
set L5.dog1 y 2.34559536
set L5.dog2 tx 8
set L5.dog2 x 54.2800179
set L5.dog3 tx 11
set L5.dog3 x 56.1352997
set L5.dog3 y 2
set L5.dog4 tx 6
set L5.dog4 ty 7
set L5.dog4 x 52.8030472
set L5.dog4 y 6.15298939
set L6.bomb7 exploded 0
set L6.bomb7 x 58.9500008
set L6.bomb7 y 1.19999981
set L6.dog1 smells 1
set L6.dog1 speed 3.11999989
set L6.dog1 tx 0
set L6.dog1 x 59.377224
set L6.dog1 y 2
set L6.dog2 moving 1
set L6.dog2 speed 2.13000011
set L6.dog2 tx 9
set L6.dog2 x 70.1476974
set L6.dog2 y 6.79999924
set L6.dog3 tx 8
set L6.dog3 ty 1
set L6.dog3 x 67.0214386
set L6.dog3 y 1.38093376
set L6.farmer1 tx 9
set L6.farmer1 ty 2
set L6.farmer1 x 67.8185196
set L6.farmer1 y 2.00066113
set pig x 59.054863
set pig y 1.14380622
set timer left 27.6397858
check 661 550 9cf26239db5e836d
drop L6.bomb6
drop L6.dog1
set L5.dog1 tx 5
set L5.dog1 ty 4
set L5.dog1 x 50.5730019
set L5.dog1 y 3.59188581
set L5.dog2 tx 10
set L5.dog2 x 56.420063
set L5.dog3 tx 10
set L5.dog3 ty 1
set L5.dog3 x 54.8383675
set L5.dog3 y 0.901848316
set L5.dog4 moving 0
set L5.dog4 speed 0
set L5.dog4 tx 7
set L5.dog4 ty 6
set L5.dog4 x 53.4451599
set L5.dog4 y 5.20014668
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 8
set L6.dog2 ty 7
set L6.dog2 x 68.7555237
set L6.dog2 y 6.01328421
set L6.dog3 moving 0
set L6.dog3 speed 0
set L6.dog3 ty 0
set L6.dog3 x 66.6531448
set L6.dog3 y 0.408359528
set L6.farmer1 tx 6
set L6.farmer1 x 65.1493759
set L6.farmer1 y 2.00000048
set pig cooldown 0
set pig tx 2
set pig x 60.7685318
set pig y 1.05981958
set timer left 26.6397629
check 721 600 142059c6c50a9fc8
drop L6.bomb7
set L5.dog1 tx 6
set L5.dog1 ty 5
set L5.dog1 x 52.1195946
set L5.dog1 y 4.32210684
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 ty 5
set L5.dog2 x 56.1599655
set L5.dog2 y 4.42951632
set L5.dog3 x 54.9384956
set L5.dog3 y 1.16932106
set L5.dog4 moving 1
set L5.dog4 speed 2.1400001
set L5.dog4 tx 6
set L5.dog4 x 52.3212814
set L5.dog4 y 4.84093809
set L6.dog2 moving 1
set L6.dog2 speed 2.13000011
set L6.dog2 tx 7
set L6.dog2 ty 8
set L6.dog2 x 68.3579941
set L6.dog2 y 6.79106855
set L6.dog3 moving 1
set L6.dog3 speed 2.07999992
set L6.dog3 ty 1
set L6.dog3 x 67.0037003
set L6.dog3 y 1.34319377
set L6.farmer1 tx 3
set L6.farmer1 x 62.4803429
set pig ty 4
set pig x 62.0944901
set pig y 3.47554922
set timer left 25.63974
check 781 650 6301f9858959f2c9
set L5.dog1 tx 7
set L5.dog1 ty 6
set L5.dog1 x 53.5775185
set L5.dog1 y 5.19887733
set L5.dog2 moving 1
set L5.dog2 speed 2.1400001
set L5.dog2 x 56.295681
set L5.dog2 y 4.7900219
set L5.dog3 tx 9
set L5.dog3 ty 2
set L5.dog3 x 54.0565567
set L5.dog3 y 1.99975765
set L5.dog4 tx 5
set L5.dog4 ty 4
set L5.dog4 x 51.0370026
set L5.dog4 y 3.60010886
set L6.dog2 tx 8
set L6.dog2 x 68.9545898
set L6.dog2 y 6.79997158
set L6.dog3 tx 9
set L6.dog3 ty 2
set L6.dog3 x 68.6513596
set L6.dog3 y 1.99971294
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 tx 2
set L6.farmer1 x 61.2526245
set L6.farmer1 y 1.99999988
set pig tx 5
set pig x 65.090065
set pig y 3.50048542
set timer left 24.6397171
check 841 700 98aac9b6e06d8c93
set L5.dog1 tx 9
set L5.dog1 x 55.6174278
set L5.dog1 y 5.20000029
set L5.dog2 ty 8
set L5.dog2 x 57.0475922
set L5.dog2 y 6.79357767
set L5.dog3 tx 7
set L5.dog3 x 52.0166473
set L5.dog3 y 2.00000119
set L5.dog4 tx 4
set L5.dog4 x 50.2665863
set L5.dog4 y 3.5999999
set L6.dog2 smells 1
set L6.dog2 speed 2.80449963
set L6.dog2 ty 6
set L6.dog2 x 67.9897079
set L6.dog2 y 5.21272135
set L6.dog3 smells 1
set L6.dog3 speed 2.53066611
set L6.dog3 tx 10
set L6.dog3 ty 4
set L6.dog3 x 69.7902374
set L6.dog3 y 3.44095421
set L6.farmer1 moving 1
set L6.farmer1 speed 2.66900015
set L6.farmer1 ty 3
set L6.farmer1 x 61.5503426
set L6.farmer1 y 2.80051112
set pig tx 8
set pig x 67.6099625
set timer left 23.6396942
check 901 750 8c7391a65ab2994e
set L5.dog1 tx 11
set L5.dog1 x 57.1677589
set L5.dog2 tx 8
set L5.dog2 x 55.0136719
set L5.dog2 y 6.64164639
set L5.dog3 x 52.0574455
set L5.dog3 y 2.00000048
set L5.dog4 tx 6
set L5.dog4 ty 5
set L5.dog4 x 52.0433006
set L5.dog4 y 4.15082264
set L6.dog2 smells 0
set L6.dog2 speed 2.52050066
set L6.dog2 tx 7
set L6.dog2 x 67.7704697
set L6.dog2 y 5.20002699
set L6.dog3 moving 0
set L6.dog3 smells 0
set L6.dog3 speed 0
set L6.dog3 x 69.8448639
set L6.dog3 y 3.58633661
set L6.farmer1 tx 4
set L6.farmer1 ty 4
set L6.farmer1 x 63.6985283
set L6.farmer1 y 3.5995872
set pig tx 6
set pig ty 2
set pig x 65.5055389
set pig y 2.2083509
set timer left 22.6396713
check 961 800 084eaa1ef0ec7ecf
set L5.dog1 tx 10
set L5.dog1 ty 8
set L5.dog1 x 56.9259262
set L5.dog1 y 6.46823406
set L5.dog2 tx 9
set L5.dog2 ty 6
set L5.dog2 x 55.0517807
set L5.dog2 y 5.20273113
set L5.dog3 tx 9
set L5.dog3 x 54.0973549
set L5.dog3 y 2
set L5.dog4 moving 0
set L5.dog4 speed 0
set L5.dog4 tx 5
set L5.dog4 ty 6
set L5.dog4 x 51.461216
set L5.dog4 y 5.19986677
set L6.bomb8 exploded 0
set L6.bomb8 x 67.25
set L6.bomb8 y 1.99999988
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 8
set L6.dog2 ty 7
set L6.dog2 x 68.7486954
set L6.dog2 y 5.99655962
set L6.dog3 moving 1
set L6.dog3 smells 1
set L6.dog3 speed 3.08533216
set L6.dog3 ty 2
set L6.dog3 x 68.8014755
set L6.dog3 y 2.02449131
set L6.dog4 smells 1
set L6.farmer1 tx 5
set L6.farmer1 ty 3
set L6.farmer1 x 64.4782257
set L6.farmer1 y 2.60810184
set pig cooldown 1
set pig tx 8
set pig ty 1
set pig x 67.169487
set pig y 1.36565447
set timer left 21.6396484
check 1021 850 478eeda62ae863c6
set L5.dog1 tx 8
set L5.dog1 x 55.3270111
set L5.dog1 y 6.79991531
set L5.dog2 tx 11
set L5.dog2 x 57.1918106
set L5.dog2 y 5.20000219
set L5.dog3 tx 10
set L5.dog3 x 55.2119179
set L5.dog3 y 1.92327571
set L5.dog4 moving 1
set L5.dog4 speed 2.1400001
set L5.dog4 tx 6
set L5.dog4 x 52.9164467
set L5.dog4 y 5.19999933
set L6.dog2 tx 7
set L6.dog2 ty 6
set L6.dog2 x 67.4853516
set L6.dog2 y 5.20134878
set L6.dog3 speed 3.11999989
set L6.dog3 tx 8
set L6.dog3 ty 0
set L6.dog3 x 66.687706
set L6.dog3 y 0.500514269
set L6.dog4 smells 0
set L6.farmer1 tx 7
set L6.farmer1 ty 2
set L6.farmer1 x 66.2815628
set L6.farmer1 y 2.00000572
set pig cooldown 0
set pig tx 7
set pig ty 0
set pig x 65.8361053
set pig y 0.505160093
set timer left 20.6396255
check 1081 900 743c2a2313c513de
drop L6.bomb8
drop L6.dog3
set L5.dog1 ty 6
set L5.dog1 x 54.3708763
set L5.dog1 y 5.20604467
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 12
set L5.dog2 x 58.4330368
set L5.dog2 y 5.20000029
set L5.dog3 moving 0
set L5.dog3 speed 0
set L5.dog3 ty 0
set L5.dog3 x 54.6613731
set L5.dog3 y 0.430372715
set L5.dog4 tx 8
set L5.dog4 ty 5
set L5.dog4 x 54.2129555
set L5.dog4 y 4.59044409
set L6.bush(8,3) exploded 1
set L6.dog2 moving 1
set L6.dog2 speed 2.13000011
set L6.dog2 tx 8
set L6.dog2 x 68.0817871
set L6.dog2 y 5.20051432
set L6.dog4 smells 1
set L6.farmer1 moving 0
set L6.farmer1 speed 0
set L6.farmer1 state 2
set L6.farmer1 tx 8
set L6.farmer1 x 67.2424545
set L6.farmer1 y 2
set pig tx 8
set pig x 66.4357224
set pig y 0.500534117
set timer left 19.6396027
check 1141 950 b5048ad514006f6c
drop L6.bush(8,3)
set L5.dog1 tx 6
set L5.dog1 x 52.4099655
set L5.dog1 y 5.08555174
set L5.dog2 moving 1
set L5.dog2 speed 2.1400001
set L5.dog2 tx 11
set L5.dog2 x 57.4058151
set L5.dog3 moving 1
set L5.dog3 speed 2.03999996
set L5.dog3 ty 2
set L5.dog3 x 55.2200966
set L5.dog3 y 1.9202559
set L5.dog4 ty 6
set L5.dog4 x 53.9750557
set L5.dog4 y 5.19415236
set L6.dog2 ty 8
set L6.dog2 x 69.1300125
set L6.dog2 y 6.78736687
set L6.farmer1 moving 1
set L6.farmer1 speed 2.11950064
set L6.farmer1 x 67.3741913
set L6.farmer1 y 2.34266853
set pig tx 9
set pig ty 2
set pig x 68.4622803
set pig y 1.9050281
set timer left 18.6395798
check 1201 1000 196061e90e61d372
set L5.dog1 ty 3
set L5.dog1 x 51.6911469
set L5.dog1 y 3.17639875
set L5.dog2 tx 9
set L5.dog2 x 55.26577
set L5.dog3 tx 8
set L5.dog3 x 53.2904358
set L5.dog3 y 1.99999702
set L5.dog4 tx 5
set L5.dog4 x 51.8350563
set L5.dog4 y 5.19999552
set L6.bomb9 exploded 0
set L6.bomb9 x 71.25
set L6.bomb9 y 1.99999988
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 10
set L6.dog2 x 71.0469666
set L6.dog2 y 6.79999828
set L6.farmer1 moving 0
set L6.farmer1 on 0
set L6.farmer1 speed 0
set L6.farmer1 ty 4
set L6.farmer1 x 67.8453369
set L6.farmer1 y 3.58758187
set pig cooldown 1
set pig tx 12
set pig x 71.1896286
set pig y 2.29828644
set timer left 17.6395569
check 1261 1050 83eb7ddfe643019e
set L5.dog1 tx 5
set L5.dog1 ty 2
set L5.dog1 x 50.4457169
set L5.dog1 y 2.00587106
set L5.dog2 tx 7
set L5.dog2 x 53.1257248
set L5.dog2 y 5.19999981
set L5.dog3 moving 0
set L5.dog3 speed 0
set L5.dog3 tx 6
set L5.dog3 x 51.2505264
set L5.dog3 y 2
set L5.dog4 tx 6
set L5.dog4 x 52.4656944
set L5.dog4 y 5.27962255
set L6.dog2 moving 1
set L6.dog2 speed 2.13000011
set L6.dog2 tx 9
set L6.dog2 x 70.0245056
set L6.dog2 y 6.79999924
set L6.dog4 smells 0
set pig cooldown 0
set pig tx 11
set pig ty 4
set pig x 70.9720154
set pig y 3.47806144
set timer left 16.639534
check 1321 1100 ee8870017587cf9b
drop L6.bomb9
set L5.dog1 tx 4
set L5.dog1 ty 3
set L5.dog1 x 49.5527992
set L5.dog1 y 2.80618167
set L5.dog2 tx 8
set L5.dog2 x 53.9817429
set L5.dog3 moving 1
set L5.dog3 speed 2.03999996
set L5.dog3 tx 7
set L5.dog3 x 52.7192612
set L5.dog4 tx 7
set L5.dog4 ty 8
set L5.dog4 x 53.5627518
set L5.dog4 y 6.79888582
set L6.bush(12,0) exploded 1
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 8
set L6.dog2 ty 7
set L6.dog2 x 68.7562866
set L6.dog2 y 6.01490784
set L6.key1 on 1
set L6.key1 x 70.6500015
set L6.key1 y 0.400000095
set pig tx 12
set pig x 71.3919983
set timer left 15.6395111
check 1381 1150 5dc26ce63681e008
drop L6.bush(12,0)
set L5.dog1 tx 5
set L5.dog1 ty 4
set L5.dog1 x 51.0624847
set L5.dog1 y 3.59927821
set L5.dog2 tx 10
set L5.dog2 x 56.121788
set L5.dog3 tx 10
set L5.dog3 x 54.7591705
set L5.dog4 tx 9
set L5.dog4 x 55.7027969
set L5.dog4 y 6.79999733
set L6.dog2 moving 1
set L6.dog2 speed 2.44950008
set L6.dog2 ty 8
set L6.dog2 x 69.2592239
set L6.dog2 y 6.77885818
set L6.dog4 moving 1
set L6.dog4 smells 1
set L6.dog4 speed 3.58799863
set L6.dog4 x 68.6749191
set L6.dog4 y 0.466444492
set L6.key1 on 0
set pig key 1
set pig ty 1
set pig x 70.7051392
set pig y 1.00615191
set timer left 14.6394882
check 1409 1173 5dc974cf4b6ab584
set L5.dog1 tx 6
set L5.dog1 x 51.9118462
set L5.dog1 y 3.79001784
set L5.dog2 ty 5
set L5.dog2 x 56.1876488
set L5.dog2 y 4.51097012
set L5.dog3 x 55.738327
set L5.dog4 x 55.9168015
set L5.dog4 y 6.79999924
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 9
set L6.dog2 x 70.0427933
set L6.dog2 y 6.79980659
set L6.dog4 smells 0
set L6.dog4 speed 3.11999989
set L6.dog4 ty 2
set L6.dog4 x 69.3725586
set L6.dog4 y 1.9524225
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 71.5221558
set pig y 1.9050281
set timer left 14.1794777
set timer running 0
end 1409

bristle-replay 1
game 0.1.0
content b02a4c46681c2730ea858c8b0a68da5e7fdd5f6b8c3e136b20d279714ae2ce48
level 1-8
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 121 kd 41
input 122 ku 41
input 123 ax 1 -1 -1
input 132 ax 0 1 -1
input 132 ax 1 0 -1
input 169 ax 0 0 -1
input 169 ax 1 1 -1
input 194 kd 41
input 195 ku 41
input 196 ax 1 -1 -1
input 222 ax 0 -1 -1
input 222 ax 1 0 -1
input 236 ax 0 0 -1
input 246 ax 0 -1 -1
input 266 ax 0 0 -1
input 266 ax 1 1 -1
input 287 ax 1 -1 -1
input 319 ax 1 1 -1
input 361 ax 0 1 -1
input 361 ax 1 0 -1
input 414 kd 41
input 415 ku 41
input 415 ax 0 0 -1
input 416 ax 0 -1 -1
input 470 ax 0 0 -1
input 470 ax 1 -1 -1
input 511 kd 41
input 511 ax 1 1 -1
input 512 ku 41
input 512 ax 1 -1 -1
input 514 ax 1 1 -1
input 515 ax 1 -1 -1
input 516 ax 1 1 -1
input 517 ax 1 -1 -1
input 518 ax 1 1 -1
input 520 ax 1 -1 -1
input 521 ax 1 1 -1
input 522 ax 1 -1 -1
input 523 ax 1 1 -1
input 524 ax 1 -1 -1
input 526 ax 1 1 -1
input 527 ax 1 -1 -1
input 528 ax 1 1 -1
input 529 ax 1 -1 -1
input 530 ax 1 1 -1
input 532 ax 1 -1 -1
input 533 ax 1 1 -1
input 534 ax 1 -1 -1
input 535 ax 1 1 -1
input 536 ax 1 -1 -1
input 538 ax 1 1 -1
input 539 ax 1 -1 -1
input 540 ax 1 1 -1
input 541 ax 1 -1 -1
input 542 ax 1 1 -1
input 544 ax 1 -1 -1
input 545 ax 1 1 -1
input 546 ax 1 -1 -1
input 547 ax 1 1 -1
input 548 ax 1 -1 -1
input 550 ax 1 1 -1
input 551 ax 1 -1 -1
input 552 ax 1 1 -1
input 553 ax 1 -1 -1
input 554 ax 1 1 -1
input 556 ax 1 -1 -1
input 557 ax 1 1 -1
input 558 ax 1 -1 -1
input 559 ax 1 1 -1
input 560 ax 1 -1 -1
input 562 ax 1 1 -1
input 563 ax 1 -1 -1
input 564 ax 1 1 -1
input 565 ax 1 -1 -1
input 566 ax 1 1 -1
input 568 ax 1 -1 -1
input 569 ax 1 1 -1
input 570 ax 1 -1 -1
input 571 ax 1 1 -1
input 572 ax 1 -1 -1
input 574 ax 1 1 -1
input 575 ax 1 -1 -1
input 576 ax 1 1 -1
input 577 ax 1 -1 -1
input 578 ax 1 1 -1
input 580 ax 1 -1 -1
input 581 ax 1 1 -1
input 582 ax 1 -1 -1
input 583 ax 1 1 -1
input 584 ax 1 -1 -1
input 586 ax 1 1 -1
input 587 ax 1 -1 -1
input 588 ax 1 1 -1
input 589 ax 1 -1 -1
input 590 ax 1 1 -1
input 592 ax 1 -1 -1
input 593 ax 1 1 -1
input 594 ax 1 -1 -1
input 595 ax 1 1 -1
input 596 ax 1 -1 -1
input 598 ax 1 1 -1
input 599 ax 1 -1 -1
input 600 ax 1 1 -1
input 601 ax 1 -1 -1
input 602 ax 1 1 -1
input 604 ax 1 -1 -1
input 605 ax 1 1 -1
input 606 ax 1 -1 -1
input 607 ax 1 1 -1
input 608 ax 1 -1 -1
input 610 ax 1 1 -1
input 611 ax 1 -1 -1
input 612 ax 1 1 -1
input 613 ax 1 -1 -1
input 614 ax 1 1 -1
input 616 ax 1 -1 -1
input 617 ax 1 1 -1
input 618 ax 1 -1 -1
input 619 ax 1 1 -1
input 620 ax 1 -1 -1
input 622 ax 1 1 -1
input 623 ax 1 -1 -1
input 624 ax 1 1 -1
input 625 ax 1 -1 -1
input 626 ax 1 1 -1
input 628 ax 1 -1 -1
input 629 ax 1 1 -1
input 630 ax 1 -1 -1
input 631 ax 1 1 -1
input 632 ax 1 -1 -1
input 634 ax 1 1 -1
input 635 ax 1 -1 -1
input 636 ax 1 1 -1
input 642 ax 0 1 -1
input 642 ax 1 0 -1
input 672 kd 41
input 673 ku 41
input 674 ax 0 -1 -1
input 706 ax 0 0 -1
input 706 ax 1 -1 -1
input 797 ax 1 1 -1
input 823 ax 1 -1 -1
input 857 ax 0 1 -1
input 857 ax 1 0 -1
input 937 ax 0 -1 -1
input 978 ax 0 0 -1
input 978 ax 1 1 -1
input 1110 ax 0 1 -1
input 1110 ax 1 0 -1
input 1114 ax 0 -1 -1
input 1117 ax 0 0 -1
input 1117 ax 1 -1 -1
input 1181 ax 0 1 -1
input 1181 ax 1 0 -1
input 1222 ax 0 -1 -1
input 1223 ax 0 0 -1
input 1223 ax 1 1 -1
input 1286 ax 0 1 -1
input 1286 ax 1 0 -1
input 1304 kd 41
input 1304 ax 0 0 -1
input 1305 ku 41
input 1306 ax 0 -1 -1
input 1322 ax 0 0 -1
input 1322 ax 1 -1 -1
input 1386 ax 0 1 -1
input 1386 ax 1 0 -1
input 1420 ax 0 0 -1
input 1420 ax 1 -1 -1
input 1453 ax 0 1 -1
input 1453 ax 1 0 -1
input 1506 ax 0 -1 -1
input 1507 ax 0 1 -1
input 1508 ax 0 -1 -1
input 1510 ax 0 1 -1
input 1511 ax 0 -1 -1
input 1512 ax 0 1 -1
input 1513 ax 0 -1 -1
input 1514 ax 0 1 -1
input 1516 ax 0 -1 -1
input 1517 ax 0 1 -1
input 1518 ax 0 -1 -1
input 1565 ax 0 0 -1
input 1565 ax 1 1 -1
input 1595 ax 0 -1 -1
input 1595 ax 1 0 -1
input 1636 ax 0 0 -1
input 1636 ax 1 1 -1
input 1704 ax 0 1 -1
input 1704 ax 1 0 -1
input 1859 ax 0 0 -1
input 1859 ax 1 -1 -1
input 1889 ax 0 1 -1
input 1889 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523256fa148bc746fcfd34d9d6348929655665057233da88d64780d2177f8b5af93e0a1efb405
steps 51 58d5898f859f4cfa279a4699b9feeff04a9379fa3f5b6528650d9902322f31e9173367751f747689e0c299f998284dbfb816170c24c84972d00bc5fa314bf33cb71f4fb712dedb91773fc30cb1a28bff6a496d66f02c7d1c045ace19a6e74b188ea0c27f
steps 101 1ede68301efe1f8269945be0dbc1bcc941f79fe00b853386ea03ca6847cc96c586a1733e1b5eb4d25ef9934609e82af4a60e36a0714b6927aa5555ae809bdc322ac590500f55489052ef40e7af490caf57da831aef2c99e07ac35b385a739a5b28a0687d
steps 151 2c8cc2bf9a171c679547f46e709e5204236136a11ed2277a705376be4a39722e0db9043e42c8f41b5fc843f49dae6ea58b36b6fd80b04baf7c620194c222a33fb5eb9a41cfade9054f66894880189abdaddb25fb8d04f9ea72914969cf4233024b50e50b
steps 201 96709283bf59797ad9fc03d85dff821e51f60311113e246dda3469869acc977519bb7ed21d2a202b6808a8f5879fe9d017d595e8727170bfae6b3d8e9d516263389254fd48d45f47e615e3fa44ff628d65c8c00445ef7354ae9f1e824b764e20b69253b9
steps 251 654850eeb0f2a860847dcab750cf07064dd92f04d1443d9ad88cb64643e08020ed335228cccc8810ee7d23aa5d62ea6a83fd089af61f90ec0a5bfe3c353cab2ea0ae23b647d4a904834da31524c2b4e1f068c6930f05f96927ecba12d43b167f5b777f20
steps 301 154b68e02e62a5d28944ba45436bf9192292c4fec99ebf64950418f37eb92329cf4f6607cefade5aceadb1782444ef0718140db58b09038273168491b4e7320def87f2dc9bafebeba51925b2d0f8d606448b3f1ec18302ad1ccbc625508cb423c89eb7a8
steps 351 890e246eb52b072bc8d4b604fb2e909e6b8e56b26be8ff0aa035e373cab1e535a97ab04c8f848d5c56a4803724f21440764e661ab37a411c18907fda05fb05bdb8c38d4f6cbebbac824890df4c414116f6e23f28596f97c12c195960c167a76d9f154a45
steps 401 d7aab5bf45f6658bf4a12b6bcf7bff0e178ef09da55a57c867231ca73e914ed69f39b483e0696d8e7e5eb28bac8b1dd95d7b78430c808d49203c491692b2e03b3aa5f5bc3fa968cce32c57bd3e4eca75bf1e8a5f8f7815958e6c341ddf85c8c728edfa92
steps 451 386d3780c5e7f7d52a3974688b917fe0541c643bb483e7d6715feea8687f4386dacdd980fa7c5e80017bcf8cf9ae14a86d2ddd94427340edf133e03e2d345d64314ad57d70b7ee5933621a4bf47f10ad14986db685f288ff0e0051edbd9aa3f748f6d860
steps 501 8916f4ec5efc0f225fba4e6a7321fe12088354b19c349438c2b160d4a621b4b700a572862db2936197fc8c13cf44196a1df62a9842f8b06c94188222202f14acad7544636dd1d6aa5ffede04c65a0ba119152cf8575f9094108d5dbaa1228226554c0bf2
steps 551 f3a961438367c14e44003d9af28f7cfe38b0269f51e6821cc332b19a517b07031fcf7e8c4957ed822d0346040e8ba830a180a7ef6692f2aeca5e920e78392064e3378ebc1b5672fbc5e9b6bc1c502cafa3a03927e2b030c988cb6acb202d7991bb530bd9
steps 601 eb7320803641017ce836db66300648be1d524fe16024ad2b176b0952a201e22a5c7cda866d253c55fc608c46a712edb79eb6cf883d5d85427fad02a7f5b1fde4cee0d522996eaff80e86d849ffa0b575f15630c5777cd5949af9ff3674ab7e8208a1ac9d
steps 651 75a4d9f9dcc2fb7e17604efb5af01d0b7d8939fbce33637a1a5e6063bf511d30c87ec96ed57873fb0c310315d3d0d327def0772b101f365c12720c5e40616bfd7a86e09c89b6deefa0e27dcc3fb846327c2f9ff24eaa01cb6154233bee619740ddd6cf51
steps 701 11345dcd1044c60ea679ba2ccfbd32c6344a9dbf083959ff52fff6c361639041f3d94856a47a0c9521149d9ba15b93252351de40f265137085540a061288f056c4f1ab572e4905235227814f6af33d08ed0b8426428f80712a1c7555ec128dc6eec7d3a2
steps 751 3a85f1bc636011a81b9a50ab7f8baf30976318c26bd4c3b545b5cf3d7106d543f9e32cb0888306432faa0c7b592521a852c113eee0c58dd3dcf97202fd8f19fb1e6ab79205076c440ada914fb3c7dfbcb7d44b7994b3c215cd2918d969dfea5786dfebeb
steps 801 8f67f006eea644043ccc43cd1e5a350f05fbde6fbd4156c65f4fea82db96ddad3743baa894275b4f86cb96b70a353283744a8df61c49e6cb12f62038047d7663a4d6302322994ea1a0f4e962227a68b66e598fa0ce97470809c98fdc78617ec943f25923
steps 851 f03111d48442d8285432667e1ecb363d5875f65d41d304866500ba89426fa0e2a3fcf9899cade7c887368e5d8357dca888fc7d1b51c53c5787a7063228e397c8aae7e180a2a051b4aceade5bc719a9a8a99300326907d3a30b72f40290a152a8aff189ff
steps 901 7aa917129b8dd957f77f977df59af35d2f7ac3a83cf2dc68c46c32e26665a92b507daf52c1addbdd27df79b6fe5e9410061d3c6195a12d92a6b56008c3c758ccbd71a92e46e865dac3621a8118df5b66e7cf366dba1c8a69e2c1f2140ad8232f3b339510
steps 951 82238fdb5abdd46715e56c1d9442940522e9c5ccf55cf184c80c50b57da32508873e5811b33547c699fbb52e8ff52ed697b097076a8651d4ec4671db1e7f9cf999028a1498aedd8c01b9da50f0c5e664163db4b501248ef49a46ff0451f108c1bbdd2551
steps 1001 4580d96073db6f5db63f9c47152747f78cacb130c4b9bab3f2c5ba8664c2e10194f0090305566d85692e7e9debb206787e5f79179a07a84f0daac5dab125ca869f41fedc14aa816ebb47a52d3f006417bde913145c21148f1e52f5c3eafe1d6aa47f0a8e
steps 1051 9f33e13b34ab00a3236b3798e6ba32a3e2726b84bf75dbeb7ef40dcf776c0b4402cff168f98dad2303f5da159af8227095b71c601cb188853b2b8cdda092e9c459f33abc897c494a7669d707c8c51246468f6eb118fa059078e47d7e25f3dc8216f41359
steps 1101 9b60edc3e33bee044141172e63228eef859a89ec4e6df04dc327f00c0464283d6ceda908517acfc06aed3609f9f4644fd2028e7a9d6419a03a7b849a177c39246f137d7d7742d0c0d6ab14c922adea318d6cb3efdcf3e4c20c05fac966412a2a4da9c17f
steps 1151 d9e167e0ceb07daed9990df690ac70f66e982107838abfe9b8f15d38112ae1a17b01c3cb6ba3feba83a2223ac31aed57773d9d6c3c7225ef3f4fc378085153653d41bb3b52b0aa2cd63e16bd5f0551207f739d7da3e4f1914cf23544a47f07d5fb9c247b
steps 1201 791f15bd1ba4f14026fff92b71339d6e313e12c3d18f4bfb2597527443cf225c371364cf44196c93900efc3dc0e815eca15fae60e3f544149df2304ba402b9d993f518a2f58ff8b4d2b54d228ed53f8d17e89cddeeaab6747f84f14973bfb2b3be82c7ec
steps 1251 d39b9188b3f4dea61be294d49bb29e46c42ef8a7532fb7b38ecfd35c3e10a7a26c3711c2a87aef26cb7d3f8b40a29aa1f3371dcd5b9b427bd60eb270457e3d598fcabaa896ffc4c669f4c2d7a4461e5b76fd22fb77bef720fa06adc335e96ec128a48fe5
steps 1301 74454c95a661ac485f838456f69d9b55d7387b6cbe9408c55751746e473e31ef00f1bc4a55bfedf67a9c2efaa538afe0b71bb3b54c56266d67ab320f9233e815c2b7d3ae5e02ba54e7a5e3aa1519d1a02c6711273d52690527532e100c920605f2c3da85
steps 1351 aa9ce4d574f88b050c0e5305db4e54f24d8ade7a3387c09b39a3d53cb73fd96cfbc1c24dd78d3b9683cf9bf227bc8eaf5e05bef44d1e853203b5e04a232856784666cd0f017fe65073c91b6a4a8b7ec1c29cb5f10c5d9097fba9338f729af6f6389d0b85
steps 1401 30d090f85bc799387970337bb7c0e626d5abf75d5c7087f1246eaed463577c5417f17896a907585a07a7a18cea1e490232b46a32d2de427baac20bcfc041cf65a611ddee454cb75e1572b15a501870d89f3e02dbcd6dde9567f3524dcd8e017687bd0c5b
steps 1451 d1ff4dd57fc0db7584012b1255a4f283625bcff09483b93ba5d685026737d8493e44b94f90e1f3d7673a842b184d14108cdfd61486ee0588ad12f59e4b7c3990ef29f721acb746928b00406ac7b86be6c7bf7c65ec2c5d7ca14a490360108b00aeb72232
steps 1501 aa28cef9d62fc773396c366db5feb5a71dd198abd9091c37b2d1ad0620009e306176e53b3e52e04b855b2ed97b7a84ed0512ed057205d7d955941cfa112dd86573db8f97403b96c42d4dd6de8b1aa42b74e4e96cc3a3d2cfe8c6120a4c443c8ff5e61fd1
steps 1551 3ceed0bcaa131998575cd1f2ab1daac5cb6da13b2b22704626ea51491c45d49c245fea925a06027447950361b00e54cdf5c55bfea4f066af
check 61 50 39a142dd05d2b405
set L7.bush(10,2) exploded 0
set L7.bush(11,2) exploded 0
set L7.bush(11,6) exploded 0
set L7.bush(12,5) exploded 0
set L7.bush(12,6) exploded 0
set L7.bush(3,3) exploded 0
set L7.bush(4,4) exploded 0
set L7.bush(6,4) exploded 0
set L7.bush(6,6) exploded 0
set L7.bush(8,2) exploded 0
set L7.bush(9,2) exploded 0
set L7.bush(9,5) exploded 0
set L7.dog1 dead 0
set L7.dog1 moving 1
set L7.dog1 on 1
set L7.dog1 smells 0
set L7.dog1 speed 1.86000001
set L7.dog1 tx 10
set L7.dog1 ty 0
set L7.dog1 x 71.0547867
set L7.dog1 y 0.400000095
set L7.dog2 dead 0
set L7.dog2 moving 1
set L7.dog2 on 1
set L7.dog2 smells 0
set L7.dog2 speed 1.96000004
set L7.dog2 tx 11
set L7.dog2 ty 0
set L7.dog2 x 71.2771988
set L7.dog2 y 0.400000095
set L7.dog3 dead 0
set L7.dog3 moving 1
set L7.dog3 on 1
set L7.dog3 smells 0
set L7.dog3 speed 1.86000001
set L7.dog3 tx 8
set L7.dog3 ty 5
set L7.dog3 x 70.2410126
set L7.dog3 y 4.6426959
set L8.bush(0,8) exploded 0
set L8.bush(1,8) exploded 0
set L8.bush(10,6) exploded 0
set L8.bush(11,0) exploded 0
set L8.bush(11,3) exploded 0
set L8.bush(12,0) exploded 0
set L8.bush(2,4) exploded 0
set L8.bush(3,6) exploded 0
set L8.bush(4,2) exploded 0
set L8.bush(5,5) exploded 0
set L8.bush(6,6) exploded 0
set L8.bush(7,1) exploded 0
set L8.bush(7,6) exploded 0
set L8.bush(8,6) exploded 0
set L8.bush(9,4) exploded 0
set L8.dog1 dead 0
set L8.dog1 moving 1
set L8.dog1 on 1
set L8.dog1 smells 0
set L8.dog1 speed 1.91999996
set L8.dog1 tx 4
set L8.dog1 ty 0
set L8.dog1 x 78.7342834
set L8.dog1 y 0.624723434
set L8.dog2 dead 0
set L8.dog2 moving 1
set L8.dog2 on 1
set L8.dog2 smells 0
set L8.dog2 speed 2.01999998
set L8.dog2 tx 8
set L8.dog2 ty 8
set L8.dog2 x 84.9769516
set L8.dog2 y 6.60523891
set L8.dog3 dead 0
set L8.dog3 moving 1
set L8.dog3 on 1
set L8.dog3 smells 0
set L8.dog3 speed 1.91999996
set L8.dog3 tx 4
set L8.dog3 ty 7
set L8.dog3 x 80.8342819
set L8.dog3 y 6.22472382
set L8.dog4 dead 0
set L8.dog4 moving 1
set L8.dog4 on 1
set L8.dog4 smells 0
set L8.dog4 speed 2.01999998
set L8.dog4 tx 6
set L8.dog4 ty 1
set L8.dog4 x 80.8769531
set L8.dog4 y 1.00523877
set L9.bush(10,0) exploded 0
set L9.bush(10,2) exploded 0
set L9.bush(11,1) exploded 0
set L9.bush(12,0) exploded 0
set L9.bush(12,8) exploded 0
set L9.bush(2,2) exploded 0
set L9.bush(2,6) exploded 0
set L9.bush(3,5) exploded 0
set L9.bush(4,8) exploded 0
set L9.bush(6,4) exploded 0
set L9.bush(7,3) exploded 0
set L9.bush(8,8) exploded 0
set L9.bush(9,5) exploded 0
set L9.dog1 dead 0
set L9.dog1 moving 0
set L9.dog1 on 0
set L9.dog1 smells 0
set L9.dog1 speed 2
set L9.dog1 tx 8
set L9.dog1 ty 2
set L9.dog1 x 97.25
set L9.dog1 y 1.99999988
set L9.dog2 dead 0
set L9.dog2 moving 0
set L9.dog2 on 0
set L9.dog2 smells 0
set L9.dog2 speed 1.95000005
set L9.dog2 tx 4
set L9.dog2 ty 6
set L9.dog2 x 94.4499969
set L9.dog2 y 5.19999981
set L9.dog3 dead 0
set L9.dog3 moving 0
set L9.dog3 on 0
set L9.dog3 smells 0
set L9.dog3 speed 2
set L9.dog3 tx 6
set L9.dog3 ty 6
set L9.dog3 x 96.4499969
set L9.dog3 y 5.19999981
set L9.farmer1 moving 0
set L9.farmer1 on 0
set L9.farmer1 speed 1.5
set L9.farmer1 state -1
set L9.farmer1 tx 4
set L9.farmer1 ty 4
set L9.farmer1 x 93.8499985
set L9.farmer1 y 3.5999999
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
set pig ty 3
set pig x 75.5870361
set pig y 2.89887595
set timer left 70.6400604
set timer running 1
check 121 100 e5cee558f9ecc27f
set L7.dog1 tx 9
set L7.dog1 x 69.1947403
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 12
set L7.dog2 x 72.6491928
set L7.dog3 tx 9
set L7.dog3 ty 4
set L7.dog3 x 70.6429596
set L7.dog3 y 3.6068294
set L8.dog1 tx 6
set L8.dog1 x 80.3429184
set L8.dog1 y 0.400098085
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 7
set L8.dog2 x 84.0783386
set L8.dog2 y 6.79984045
set L8.dog3 ty 6
set L8.dog3 x 80.3758621
set L8.dog3 y 5.00226641
set L8.dog4 tx 7
set L8.dog4 ty 2
set L8.dog4 x 82.2153244
set L8.dog4 y 1.99961162
set pig ty 7
set pig x 76.640274
set pig y 5.70785666
set timer left 69.6402283
check 181 150 a832d6a79eb6687d
set L7.dog1 tx 7
set L7.dog1 x 67.3346939
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 11
set L7.dog2 x 71.5123978
set L7.dog3 tx 11
set L7.dog3 x 72.5028915
set L7.dog3 y 3.60000253
set L8.bomb1 exploded 0
set L8.bomb1 x 76.75
set L8.bomb1 y 5.99999952
set L8.dog1 ty 2
set L8.dog1 x 81.2247314
set L8.dog1 y 1.93283534
set L8.dog2 moving 1
set L8.dog2 speed 2.01999998
set L8.dog2 tx 9
set L8.dog2 x 85.8154373
set L8.dog2 y 6.79999971
set L8.dog3 speed 2.33472013
set L8.dog3 tx 5
set L8.dog3 ty 4
set L8.dog3 x 80.4064331
set L8.dog3 y 3.61471224
set L8.dog4 tx 9
set L8.dog4 x 84.2352066
set L8.dog4 y 1.99999952
set pig cooldown 1
set pig tx 2
set pig x 78.561264
set pig y 5.86137676
set timer left 68.6403961
check 241 200 2379442d2a33e50b
set L7.dog1 x 67.8555069
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 9
set L7.dog2 x 69.6700058
set L7.dog3 tx 9
set L7.dog3 x 71.3124619
set L7.dog3 y 3.60000014
set L8.bomb2 exploded 0
set L8.bomb2 x 79.0499954
set L8.bomb2 y 6.79999971
set L8.dog1 tx 8
set L8.dog1 x 83.1193924
set L8.dog1 y 1.99994457
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 10
set L8.dog2 x 87.0273666
set L8.dog3 speed 1.91999996
set L8.dog3 tx 4
set L8.dog3 x 80.1034775
set L8.dog3 y 3.6001451
set L8.dog4 tx 8
set L8.dog4 ty 3
set L8.dog4 x 83.620697
set L8.dog4 y 2.98854256
set pig tx 1
set pig ty 6
set pig x 77.6306458
set pig y 5.29958153
set timer left 67.640564
check 301 250 08afed674b5953b9
drop L8.bomb1
drop L8.bush(0,8)
set L7.dog1 tx 9
set L7.dog1 x 69.7155533
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 8
set L7.dog2 x 68.925209
set L7.dog3 tx 8
set L7.dog3 x 69.7130814
set L7.dog3 y 3.21870446
set L8.dog1 speed 2.20799994
set L8.dog1 ty 0
set L8.dog1 x 82.7141953
set L8.dog1 y 0.571207523
set L8.dog2 moving 1
set L8.dog2 speed 2.32299995
set L8.dog2 tx 12
set L8.dog2 x 89.0176697
set L8.dog2 y 6.7562027
set L8.dog3 speed 2.20799994
set L8.dog3 ty 6
set L8.dog3 x 80.5275497
set L8.dog3 y 5.1738801
set L8.dog4 speed 2.32299995
set L8.dog4 tx 7
set L8.dog4 ty 4
set L8.dog4 x 83.3306351
set L8.dog4 y 3.59994769
set L8.key1 on 0
set L8.key1 x 77.0499954
set L8.key1 y 6.79999971
set pig cooldown 0
set pig key 1
set pig tx 0
set pig x 76.716011
set pig y 5.58047915
set timer left 66.6407318
check 361 300 807680d1e6da7f20
drop L8.bomb2
drop L8.bush(1,8)
set L7.dog1 tx 11
set L7.dog1 x 71.5755997
set L7.dog2 tx 6
set L7.dog2 x 66.9652176
set L7.dog3 ty 5
set L7.dog3 x 70.0473785
set L7.dog3 y 4.12635565
set L8.dog1 tx 9
set L8.dog1 ty 2
set L8.dog1 x 83.9478073
set L8.dog1 y 1.99311924
set L8.dog2 tx 11
set L8.dog2 ty 6
set L8.dog2 x 87.7640839
set L8.dog2 y 5.20886946
set L8.dog3 tx 5
set L8.dog3 x 81.2337875
set L8.dog3 y 5.19908381
set L8.dog4 tx 8
set L8.dog4 ty 2
set L8.dog4 x 83.4010391
set L8.dog4 y 2.02685332
set pig ty 8
set pig x 77.1373062
set pig y 6.70406961
set timer left 65.6408997
check 421 350 817bb2269735b7a8
set L7.dog1 tx 12
set L7.dog1 ty 1
set L7.dog1 x 72.9315491
set L7.dog1 y 1.15564203
set L7.dog2 ty 2
set L7.dog2 x 67.228302
set L7.dog2 y 1.94211292
set L7.dog3 x 70.1779938
set L7.dog3 y 4.47465897
set L8.bomb3 exploded 0
set L8.bomb3 x 80.0499954
set L8.bomb3 y 6.79999971
set L8.dog1 tx 10
set L8.dog1 ty 3
set L8.dog1 x 85.572403
set L8.dog1 y 2.86114359
set L8.dog2 tx 12
set L8.dog2 x 88.2288513
set L8.dog2 y 5.20022964
set L8.dog3 smells 1
set L8.dog3 speed 3.40031958
set L8.dog3 tx 4
set L8.dog3 ty 8
set L8.dog3 x 80.8934631
set L8.dog3 y 6.75014877
set L8.dog4 tx 10
set L8.dog4 ty 3
set L8.dog4 x 85.4112473
set L8.dog4 y 2.47092557
set pig cooldown 1
set pig tx 3
set pig x 79.5972061
set timer left 64.6410675
check 481 400 b7181728ac6a4a45
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 ty 3
set L7.dog1 x 73.5470352
set L7.dog1 y 2.79208159
set L7.dog2 x 67.1044235
set L7.dog2 y 1.61177862
set L7.dog3 tx 9
set L7.dog3 ty 4
set L7.dog3 x 70.7814713
set L7.dog3 y 3.60026693
set L8.dog1 tx 11
set L8.dog1 ty 4
set L8.dog1 x 87.2930145
set L8.dog1 y 3.59918714
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 4
set L8.dog2 x 87.8585968
set L8.dog2 y 3.62295818
set L8.dog3 tx 2
set L8.dog3 ty 7
set L8.dog3 x 78.838356
set L8.dog3 y 6.22896671
set L8.dog4 tx 11
set L8.dog4 ty 4
set L8.dog4 x 86.9638596
set L8.dog4 y 3.59992623
set pig cooldown 0
set pig tx 0
set pig ty 7
set pig x 76.9477234
set pig y 6.1984539
set timer left 63.6411667
check 541 450 f9f7119c06d6fa92
drop L8.bomb3
set L7.dog2 tx 7
set L7.dog2 ty 0
set L7.dog2 x 67.3166046
set L7.dog2 y 0.400184631
set L7.dog3 tx 11
set L7.dog3 x 72.6415176
set L7.dog3 y 3.59999871
set L8.bomb4 exploded 0
set L8.bomb4 x 76.1500015
set L8.bomb4 y 4.39999962
set L8.dog1 tx 12
set L8.dog1 ty 6
set L8.dog1 x 88.4357071
set L8.dog1 y 5.16197348
set L8.dog2 moving 1
set L8.dog2 speed 2.32299995
set L8.dog2 ty 2
set L8.dog2 x 87.2085724
set L8.dog2 y 2.01278114
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 1
set L8.dog3 ty 6
set L8.dog3 x 77.5021057
set L8.dog3 y 5.2005682
set L8.dog4 tx 12
set L8.dog4 ty 6
set L8.dog4 x 88.355278
set L8.dog4 y 4.94745827
set pig cooldown 1
set pig ty 6
set pig x 76.4421692
set pig y 4.85014534
set timer left 62.6411438
check 601 500 376120e76b79d860
set L7.dog1 moving 1
set L7.dog1 speed 1.86000001
set L7.dog1 x 73.690712
set L7.dog1 y 3.17522836
set L7.dog2 x 67.5910034
set L7.dog2 y 0.400010347
set L7.dog3 tx 9
set L7.dog3 x 71.1534805
set L7.dog3 y 3.5999999
set L8.dog1 ty 7
set L8.dog1 x 88.8699036
set L8.dog1 y 6.31971455
set L8.dog2 tx 10
set L8.dog2 x 84.8855743
set L8.dog2 y 2.00000072
set L8.dog3 moving 1
set L8.dog3 smells 0
set L8.dog3 speed 3.36057568
set L8.dog3 tx 0
set L8.dog3 ty 8
set L8.dog3 x 77.249939
set L8.dog3 y 6.79978466
set L8.dog4 ty 8
set L8.dog4 x 88.9099426
set L8.dog4 y 6.42650318
set pig cooldown 0
set pig hp 2
set timer left 61.6411209
check 661 550 3502c0b52c6a0bf2
drop L8.bomb4
set L7.dog1 tx 11
set L7.dog1 ty 4
set L7.dog1 x 72.433815
set L7.dog1 y 3.59988356
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 6
set L7.dog2 ty 1
set L7.dog2 x 66.9390793
set L7.dog2 y 1.17085481
set L7.dog3 tx 8
set L7.dog3 ty 3
set L7.dog3 x 69.6547165
set L7.dog3 y 3.07784295
set L8.dog1 ty 5
set L8.dog1 x 88.094635
set L8.dog1 y 4.25231743
set L8.dog2 tx 8
set L8.dog2 x 83.2593689
set L8.dog2 y 1.99999952
set L8.dog3 smells 1
set L8.dog3 speed 3.40031958
set L8.dog3 tx 2
set L8.dog3 x 78.8733978
set L8.dog3 y 6.79999542
set L8.dog4 ty 5
set L8.dog4 x 88.0942993
set L8.dog4 y 4.25143194
set pig tx 1
set pig x 77.4827118
set pig y 5.09733343
set timer left 60.641098
check 721 600 753e9f1a5c470bd9
set L7.dog1 x 73.1778336
set L7.dog1 y 3.599998
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 ty 2
set L7.dog2 x 67.3202591
set L7.dog2 y 1.98002815
set L7.dog3 ty 5
set L7.dog3 x 70.1244812
set L7.dog3 y 4.33195448
set L8.bomb5 exploded 0
set L8.bomb5 x 78.4499969
set L8.bomb5 y 5.19999981
set L8.dog1 tx 10
set L8.dog1 ty 4
set L8.dog1 x 86.3169785
set L8.dog1 y 3.60058475
set L8.dog2 tx 9
set L8.dog2 ty 0
set L8.dog2 x 83.3138504
set L8.dog2 y 0.412629128
set L8.dog3 smells 0
set L8.dog3 speed 2.24774337
set L8.dog3 tx 4
set L8.dog3 ty 7
set L8.dog3 x 80.7081375
set L8.dog3 y 5.88937998
set L8.dog4 tx 10
set L8.dog4 ty 4
set L8.dog4 x 86.1941986
set L8.dog4 y 3.60056925
set pig cooldown 1
set pig tx 0
set pig ty 5
set pig x 76.3090363
set pig y 4.36980915
set timer left 59.6410751
check 781 650 ce69d0f76192ac9d
set L7.dog1 tx 12
set L7.dog1 ty 3
set L7.dog1 x 73.4316483
set L7.dog1 y 2.48458624
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 68.2216797
set L7.dog2 y 1.99939132
set L7.dog3 x 70.0983582
set L7.dog3 y 4.26228714
set L8.dog1 tx 12
set L8.dog1 x 87.6417465
set L8.dog1 y 3.60000038
set L8.dog2 tx 10
set L8.dog2 x 84.5216217
set L8.dog2 y 0.400053263
set L8.dog3 speed 2.20799994
set L8.dog3 x 80.6616669
set L8.dog3 y 5.76445913
set L8.dog4 tx 12
set L8.dog4 x 87.8381042
set L8.dog4 y 3.64295697
set pig cooldown 0
set pig ty 1
set pig x 75.2557983
set pig y 1.56082249
set timer left 58.6410522
check 841 700 bf08d700bde4cf51
drop L8.bomb5
drop L8.bush(2,4)
drop L8.bush(3,6)
set L7.dog1 ty 0
set L7.dog1 x 72.7786255
set L7.dog1 y 0.742991686
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 6
set L7.dog2 ty 1
set L7.dog2 x 67.0411377
set L7.dog2 y 1.42039728
set L7.dog3 tx 9
set L7.dog3 ty 4
set L7.dog3 x 71.0034103
set L7.dog3 y 3.60001326
set L8.bomb6 exploded 0
set L8.bomb6 x 79.4499969
set L8.bomb6 y 5.19999981
set L8.dog1 ty 6
set L8.dog1 x 88.5591736
set L8.dog1 y 5.49117756
set L8.dog2 ty 3
set L8.dog2 x 85.4284363
set L8.dog2 y 2.47588706
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 5
set L8.dog3 ty 8
set L8.dog3 x 82.0207977
set L8.dog3 y 6.79994678
set L8.dog4 ty 7
set L8.dog4 x 88.6781616
set L8.dog4 y 5.80845785
set pig x 75.1294098
set pig y 1.22374392
set timer left 57.6410294
check 901 750 5eece96bb34cd3a2
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 11
set L7.dog1 x 71.6570587
set L7.dog1 y 0.400206089
set L7.dog2 ty 0
set L7.dog2 x 66.7309494
set L7.dog2 y 0.615805626
set L7.dog3 tx 11
set L7.dog3 x 72.7890549
set L7.dog3 y 3.60000014
set L8.dog1 ty 7
set L8.dog1 x 88.7452621
set L8.dog1 y 5.98734903
set L8.dog2 ty 4
set L8.dog2 x 86.0684433
set L8.dog2 y 3.57179594
set L8.dog3 moving 1
set L8.dog3 speed 2.20799994
set L8.dog3 tx 7
set L8.dog3 x 83.6105194
set L8.dog3 y 6.79999971
set L8.dog4 ty 6
set L8.dog4 x 88.580307
set L8.dog4 y 5.54744339
set pig tx 2
set pig ty 0
set pig x 77.0754776
set pig y 0.493407011
set timer left 56.6410065
check 961 800 094474091318ebeb
drop L8.bomb6
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 7
set L7.dog2 x 67.6415405
set L7.dog2 y 0.400276184
set L7.dog3 tx 9
set L7.dog3 x 70.9290085
set L8.dog1 ty 4
set L8.dog1 x 87.969986
set L8.dog1 y 3.91994953
set L8.dog2 tx 12
set L8.dog2 ty 3
set L8.dog2 x 87.6472931
set L8.dog2 y 3.07449269
set L8.dog3 tx 9
set L8.dog3 x 85.8184662
set L8.dog4 ty 4
set L8.dog4 x 87.5839233
set L8.dog4 y 3.62419891
set pig tx 3
set pig x 77.6754532
set timer left 55.6409836
check 1021 850 c9d98418873f5923
set L7.dog1 moving 1
set L7.dog1 speed 1.86000001
set L7.dog1 tx 10
set L7.dog1 x 70.8386383
set L7.dog1 y 0.400038958
set L7.dog2 tx 6
set L7.dog2 ty 1
set L7.dog2 x 66.940773
set L7.dog2 y 1.17441034
set L7.dog3 tx 8
set L7.dog3 ty 3
set L7.dog3 x 69.5757294
set L7.dog3 y 2.86858892
set L8.dog1 tx 10
set L8.dog1 x 85.962944
set L8.dog1 y 3.6001308
set L8.dog2 ty 2
set L8.dog2 x 86.9820862
set L8.dog2 y 2.02073908
set L8.dog3 tx 10
set L8.dog3 x 86.8782806
set L8.dog4 tx 11
set L8.dog4 x 86.4692688
set L8.dog4 y 3.60000563
set pig tx 2
set pig ty 3
set pig x 77.5938187
set pig y 2.51587844
set timer left 54.6409607
check 1081 900 8909dc9fb43e89ff
set L7.dog1 tx 8
set L7.dog1 x 68.9785919
set L7.dog1 y 0.399999619
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 ty 0
set L7.dog2 x 66.6906128
set L7.dog2 y 0.403603792
set L7.dog3 ty 5
set L7.dog3 x 70.2026825
set L7.dog3 y 4.54050159
set L8.dog1 tx 12
set L8.dog1 x 87.8853989
set L8.dog1 y 3.76312089
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 10
set L8.dog2 x 85.263298
set L8.dog2 y 2.00001311
set L8.dog3 tx 12
set L8.dog3 x 89.0269241
set L8.dog3 y 6.75851774
set L8.dog4 tx 12
set L8.dog4 ty 5
set L8.dog4 x 88.1874161
set L8.dog4 y 4.50240707
set pig ty 6
set pig x 78.6470566
set pig y 5.32486105
set timer left 53.6409378
check 1141 950 9bf96892378f9510
set L7.dog1 tx 6
set L7.dog1 x 67.1185455
set L7.dog1 y 0.399999857
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 8
set L7.dog2 x 68.6114044
set L7.dog2 y 0.400002718
set L7.dog3 x 70.0198212
set L7.dog3 y 4.05285358
set L8.dog1 ty 7
set L8.dog1 x 88.6831284
set L8.dog1 y 5.82169056
set L8.dog2 moving 1
set L8.dog2 speed 2.32299995
set L8.dog2 tx 12
set L8.dog2 x 87.0753555
set L8.dog2 y 2.00000024
set L8.dog3 ty 7
set L8.dog3 x 88.8784103
set L8.dog3 y 6.34261513
set L8.dog4 ty 8
set L8.dog4 x 89.0039215
set L8.dog4 y 6.67715502
set pig x 78.7313156
set pig y 5.54957914
set timer left 52.6409149
check 1201 1000 c6fb6ca1b7ea2551
set L7.dog1 tx 7
set L7.dog1 x 68.0857697
set L7.dog1 y 0.399999619
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 9
set L7.dog2 x 69.7481995
set L7.dog2 y 0.400000095
set L7.dog3 tx 9
set L7.dog3 ty 4
set L7.dog3 x 71.2264481
set L7.dog3 y 3.60000134
set L8.dog1 x 88.6211243
set L8.dog1 y 5.65629959
set L8.dog2 x 87.1152725
set L8.dog2 y 1.64104235
set L8.dog3 moving 0
set L8.dog3 speed 0
set L8.dog3 tx 11
set L8.dog3 ty 8
set L8.dog3 x 88.0775299
set L8.dog3 y 6.79992962
set L8.dog4 ty 5
set L8.dog4 x 88.2535477
set L8.dog4 y 4.67608309
set pig tx 3
set pig ty 4
set pig x 79.0561371
set pig y 3.69565344
set timer left 51.640892
check 1261 1050 25446596d03f0a8e
set L7.dog1 tx 9
set L7.dog1 x 69.945816
set L7.dog2 tx 11
set L7.dog2 x 71.7081909
set L7.dog2 y 0.399999619
set L7.dog3 tx 11
set L7.dog3 x 72.5656815
set L7.dog3 y 3.60000038
set L8.dog1 ty 4
set L8.dog1 x 87.8171997
set L8.dog1 y 3.62892747
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 4
set L8.dog2 x 87.8494644
set L8.dog2 y 3.59857321
set L8.dog3 moving 1
set L8.dog3 speed 2.20799994
set L8.dog3 tx 9
set L8.dog3 x 86.0903778
set L8.dog3 y 6.79999924
set L8.dog4 tx 11
set L8.dog4 ty 4
set L8.dog4 x 86.6544647
set L8.dog4 y 3.60090423
set pig tx 4
set pig ty 6
set pig x 80.6901703
set pig y 5.49339962
set timer left 50.6408691
check 1321 1100 4621965a4fbe1359
set L7.dog1 tx 11
set L7.dog1 x 71.8058624
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 12
set L7.dog2 ty 1
set L7.dog2 x 72.9388809
set L7.dog2 y 1.17046165
set L7.dog3 tx 9
set L7.dog3 x 70.7056351
set L8.bomb7 exploded 0
set L8.bomb7 x 82.0499954
set L8.bomb7 y 6.79999971
set L8.dog1 tx 10
set L8.dog1 x 86.1394806
set L8.dog1 y 3.6000216
set L8.dog2 moving 1
set L8.dog2 speed 2.32299995
set L8.dog2 ty 3
set L8.dog2 x 87.4253311
set L8.dog2 y 2.46753359
set L8.dog3 speed 2.64518404
set L8.dog3 tx 7
set L8.dog3 x 83.7933807
set L8.dog4 tx 12
set L8.dog4 x 87.3978729
set L8.dog4 y 3.60000014
set pig cooldown 1
set pig ty 8
set pig x 81.2493286
set pig y 6.69843626
set timer left 49.6408463
check 1381 1150 3a6ed0a9590fc17f
set L7.dog1 tx 12
set L7.dog1 ty 1
set L7.dog1 x 73.0122681
set L7.dog1 y 1.36658382
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 11
set L7.dog2 ty 0
set L7.dog2 x 72.1543274
set L7.dog2 y 0.418090582
set L7.dog3 tx 8
set L7.dog3 ty 3
set L7.dog3 x 69.6279602
set L7.dog3 y 3.00787592
set L8.dog1 tx 12
set L8.dog1 ty 5
set L8.dog1 x 88.020874
set L8.dog1 y 4.0893383
set L8.dog2 tx 11
set L8.dog2 ty 2
set L8.dog2 x 86.380043
set L8.dog2 y 2.0010767
set L8.dog3 speed 2.7246716
set L8.dog3 tx 5
set L8.dog3 x 81.8158035
set L8.dog4 ty 6
set L8.dog4 x 88.5144424
set L8.dog4 y 5.37188768
set pig cooldown 0
set pig ty 4
set pig x 80.1571579
set pig y 3.94563937
set timer left 48.6408234
check 1441 1200 4836d60a1407247b
drop L8.bomb7
drop L8.dog3
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 ty 3
set L7.dog1 x 73.5479736
set L7.dog1 y 2.79459333
set L7.dog2 tx 12
set L7.dog2 x 72.3114014
set L7.dog2 y 0.400430202
set L7.dog3 ty 5
set L7.dog3 x 70.2810364
set L7.dog3 y 4.74945021
set L8.dog1 ty 7
set L8.dog1 x 88.8071442
set L8.dog1 y 6.15242052
set L8.dog2 tx 12
set L8.dog2 ty 4
set L8.dog2 x 87.7674103
set L8.dog2 y 3.38062477
set L8.dog4 ty 7
set L8.dog4 x 88.7428436
set L8.dog4 y 5.98090172
set pig tx 6
set pig ty 3
set pig x 81.3714447
set pig y 2.69385338
set timer left 47.6408005
check 1501 1250 49dd73110701c7ec
set L7.dog2 ty 2
set L7.dog2 x 73.2248993
set L7.dog2 y 1.93308532
set L7.dog3 ty 4
set L7.dog3 x 69.9414368
set L7.dog3 y 3.84382439
set L8.dog1 ty 6
set L8.dog1 x 88.4970474
set L8.dog1 y 5.32546091
set L8.dog2 ty 5
set L8.dog2 x 88.0450287
set L8.dog2 y 4.12004375
set L8.dog4 ty 4
set L8.dog4 x 87.9272003
set L8.dog4 y 3.80583215
set pig tx 8
set pig ty 2
set pig x 83.5533371
set pig y 2.09854126
set timer left 46.6407776
check 1561 1300 a843276c623a8fe5
set L7.dog1 moving 1
set L7.dog1 speed 1.86000001
set L7.dog1 ty 4
set L7.dog1 x 73.7700195
set L7.dog1 y 3.386729
set L7.dog2 ty 3
set L7.dog2 x 73.5690002
set L7.dog2 y 2.85067749
set L7.dog3 tx 10
set L7.dog3 x 71.4496384
set L7.dog3 y 3.60000086
set L8.dog1 ty 4
set L8.dog1 x 87.4640274
set L8.dog1 y 3.6183331
set L8.dog2 tx 11
set L8.dog2 ty 4
set L8.dog2 x 86.7977295
set L8.dog2 y 3.60151505
set L8.dog4 tx 10
set L8.dog4 x 86.0038986
set L8.dog4 y 3.60001421
set pig tx 6
set pig x 81.6334152
set timer left 45.6407547
check 1621 1350 37a371ed4de8da85
set L7.dog1 tx 10
set L7.dog1 x 72.2115479
set L7.dog1 y 3.5999527
set L7.dog2 tx 11
set L7.dog2 ty 4
set L7.dog2 x 72.6684723
set L7.dog2 y 3.59982133
set L7.dog3 x 72.3424606
set L7.dog3 y 3.60000038
set L8.dog1 tx 11
set L8.dog1 x 86.4927292
set L8.dog1 y 3.60001135
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 10
set L8.dog2 ty 5
set L8.dog2 x 86.1460876
set L8.dog2 y 4.38888502
set L8.dog4 tx 12
set L8.dog4 ty 5
set L8.dog4 x 88.0128708
set L8.dog4 y 4.07159662
set pig tx 5
set pig ty 4
set pig x 80.6600952
set pig y 3.50303531
set timer left 44.6407318
check 1681 1400 09d1d37b030f0b85
set L7.dog1 tx 12
set L7.dog1 x 73.4019775
set L7.dog1 y 3.59999847
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 9
set L7.dog2 x 70.8652802
set L7.dog2 y 3.5999999
set L7.dog3 tx 9
set L7.dog3 x 70.4824142
set L8.dog1 tx 12
set L8.dog1 ty 5
set L8.dog1 x 88.1550674
set L8.dog1 y 4.41611433
set L8.dog2 moving 1
set L8.dog2 speed 2.32299995
set L8.dog2 tx 11
set L8.dog2 ty 4
set L8.dog2 x 87.0601044
set L8.dog2 y 3.60010171
set L8.dog4 ty 7
set L8.dog4 x 88.8406906
set L8.dog4 y 6.24187469
set pig tx 4
set pig ty 7
set pig x 80.7405853
set pig y 5.63785934
set timer left 43.6407089
check 1741 1450 212fae7f4ddb0c5b
set L7.dog1 ty 2
set L7.dog1 x 73.3534164
set L7.dog1 y 2.27587414
set L7.dog2 moving 1
set L7.dog2 speed 1.96000004
set L7.dog2 tx 8
set L7.dog2 x 70.1596832
set L7.dog3 tx 8
set L7.dog3 x 69.7063217
set L7.dog3 y 3.21685433
set L8.dog1 ty 8
set L8.dog1 x 88.9311905
set L8.dog1 y 6.48320436
set L8.dog2 tx 12
set L8.dog2 ty 6
set L8.dog2 x 88.3883133
set L8.dog2 y 5.03554392
set L8.dog4 ty 6
set L8.dog4 x 88.4165649
set L8.dog4 y 5.11083412
set pig tx 6
set pig ty 8
set pig x 83.0007401
set pig y 6.70527029
set timer left 42.640686
check 1801 1500 f8d1dc94901c2232
set L7.dog1 ty 0
set L7.dog1 x 72.7003632
set L7.dog1 y 0.53428936
set L7.dog2 ty 6
set L7.dog2 x 70.4459915
set L7.dog2 y 5.18928242
set L7.dog3 ty 6
set L7.dog3 x 70.3593979
set L7.dog3 y 4.95842123
set L8.dog1 ty 6
set L8.dog1 x 88.3730164
set L8.dog1 y 4.99467564
set L8.dog2 ty 4
set L8.dog2 x 87.9478912
set L8.dog2 y 3.86100125
set L8.dog4 tx 11
set L8.dog4 ty 4
set L8.dog4 x 87.1188812
set L8.dog4 y 3.60844922
set pig tx 9
set pig x 86.000618
set timer left 41.6406631
check 1861 1550 b163d0517b071fd1
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 11
set L7.dog1 x 71.6571655
set L7.dog1 y 0.400211334
set L7.dog2 tx 7
set L7.dog2 x 69.6619949
set L7.dog2 y 5.199862
set L7.dog3 ty 4
set L7.dog3 x 69.86306
set L7.dog3 y 3.63481855
set L8.dog1 tx 11
set L8.dog1 ty 4
set L8.dog1 x 87.110878
set L8.dog1 y 3.60779119
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 2
set L8.dog2 x 87.2627335
set L8.dog2 y 2.0339427
set L8.dog4 x 86.9331436
set L8.dog4 y 3.60000038
set pig tx 12
set pig x 88.8383713
set pig y 6.59291124
set timer left 40.6406403
check 1895 1578 111d1ad5e6c45927
drop L8.key1
set L10.bush(11,5) exploded 0
set L10.bush(12,0) exploded 0
set L10.bush(12,8) exploded 0
set L10.bush(14,0) exploded 0
set L10.bush(14,8) exploded 0
set L10.bush(2,4) exploded 0
set L10.bush(2,8) exploded 0
set L10.bush(3,3) exploded 0
set L10.bush(4,0) exploded 0
set L10.bush(5,5) exploded 0
set L10.bush(6,2) exploded 0
set L10.bush(7,7) exploded 0
set L10.bush(8,4) exploded 0
set L10.bush(8,6) exploded 0
set L10.bush(9,3) exploded 0
set L10.dog1 dead 0
set L10.dog1 moving 0
set L10.dog1 on 0
set L10.dog1 smells 0
set L10.dog1 speed 2.04999995
set L10.dog1 tx 6
set L10.dog1 ty 0
set L10.dog1 x 108.650002
set L10.dog1 y 0.400000095
set L10.dog2 dead 0
set L10.dog2 moving 0
set L10.dog2 on 0
set L10.dog2 smells 0
set L10.dog2 speed 2.04999995
set L10.dog2 tx 10
set L10.dog2 ty 4
set L10.dog2 x 113.849998
set L10.dog2 y 3.5999999
set L10.dog3 dead 0
set L10.dog3 moving 0
set L10.dog3 on 0
set L10.dog3 smells 0
set L10.dog3 speed 2
set L10.dog3 tx 6
set L10.dog3 ty 6
set L10.dog3 x 110.449997
set L10.dog3 y 5.19999981
set L10.dog4 dead 0
set L10.dog4 moving 0
set L10.dog4 on 0
set L10.dog4 smells 0
set L10.dog4 speed 2
set L10.dog4 tx 6
set L10.dog4 ty 4
set L10.dog4 x 109.849998
set L10.dog4 y 3.5999999
set L10.farmer1 moving 0
set L10.farmer1 on 0
set L10.farmer1 speed 1.54999995
set L10.farmer1 state -1
set L10.farmer1 tx 8
set L10.farmer1 ty 2
set L10.farmer1 x 111.25
set L10.farmer1 y 1.99999988
set L7.dog2 tx 8
set L7.dog2 x 70.3235626
set L7.dog2 y 4.86912107
set L7.dog3 tx 9
set L7.dog3 x 70.9412918
set L7.dog3 y 3.60063839
set L8.dog1 speed 2.33472013
set L8.dog1 tx 10
set L8.dog1 x 85.9958496
set L8.dog1 y 3.60004115
set L8.dog2 moving 1
set L8.dog2 speed 2.01999998
set L8.dog2 tx 11
set L8.dog2 x 86.4269485
set L8.dog2 y 2.00592828
set L8.dog4 speed 2.45632005
set L8.dog4 tx 12
set L8.dog4 ty 5
set L8.dog4 x 88.0130157
set L8.dog4 y 4.07193851
set flow level 9
set flow stars 2
set flow transition 1
set pig hp 3
set pig key 0
set pig tx -1
set pig ty -1
set pig x 88.4499969
set pig y 5.19999981
set timer left 40.0806274
set timer running 0
end 1895

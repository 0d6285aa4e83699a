bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 1-10c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 94 kd 41
input 95 ku 41
input 96 ax 0 -1 -1
input 107 ax 0 0 -1
input 107 ax 1 -1 -1
input 138 ax 0 1 -1
input 138 ax 1 0 -1
input 152 ax 0 0 -1
input 156 kd 41
input 157 ku 41
input 158 ax 0 -1 -1
input 173 ax 0 0 -1
input 173 ax 1 1 -1
input 185 ax 1 0 -1
input 219 ax 1 1 -1
input 235 ax 1 0 -1
input 281 ax 0 1 -1
input 310 kd 41
input 311 ku 41
input 312 ax 0 -1 -1
input 323 ax 0 0 -1
input 323 ax 1 -1 -1
input 335 ax 1 0 -1
input 465 ax 1 1 -1
input 476 ax 0 1 -1
input 476 ax 1 0 -1
input 584 kd 41
input 585 ku 41
input 586 ax 0 -1 -1
input 595 ax 0 0 -1
input 595 ax 1 -1 -1
input 607 ax 1 0 -1
input 646 kd 41
input 647 ku 41
input 648 ax 1 -1 -1
input 666 ax 0 -1 -1
input 666 ax 1 0 -1
input 686 ax 0 0 -1
input 771 ax 0 1 -1
input 785 ax 0 0 -1
input 785 ax 1 1 -1
input 810 kd 41
input 811 ku 41
input 815 ax 0 -1 -1
input 815 ax 1 0 -1
input 848 ax 0 0 -1
input 848 ax 1 -1 -1
input 860 ax 1 0 -1
input 872 kd 41
input 873 ku 41
input 874 ax 1 1 -1
input 886 ax 0 -1 -1
input 886 ax 1 0 -1
input 926 ax 0 0 -1
input 926 ax 1 1 -1
input 935 ax 1 -1 -1
input 938 ax 1 0 -1
input 991 kd 41
input 992 ku 41
input 993 ax 0 -1 -1
input 1013 ax 0 0 -1
input 1013 ax 1 -1 -1
input 1030 ax 1 0 -1
input 1116 ax 1 1 -1
input 1128 ax 0 1 -1
input 1128 ax 1 0 -1
input 1278 kd 41
input 1279 ku 41
input 1280 ax 0 -1 -1
input 1292 ax 0 0 -1
input 1292 ax 1 -1 -1
input 1304 ax 1 0 -1
input 1433 ax 1 1 -1
input 1445 ax 0 1 -1
input 1445 ax 1 0 -1
input 1519 ax 0 0 -1
input 1519 ax 1 1 -1
input 1552 ax 0 1 -1
input 1552 ax 1 0 -1
input 1592 ax 0 0 -1
input 1592 ax 1 1 -1
input 1604 kd 41
input 1605 ku 41
input 1606 ax 1 -1 -1
input 1614 ax 0 -1 -1
input 1614 ax 1 0 -1
input 1648 ax 0 0 -1
input 1666 kd 41
input 1667 ku 41
input 1668 ax 1 -1 -1
input 1702 ax 0 -1 -1
input 1702 ax 1 0 -1
input 1722 ax 0 0 -1
input 1729 kd 41
input 1730 ku 41
input 1731 ax 0 -1 -1
input 1751 ax 0 0 -1
input 1751 ax 1 1 -1
input 1763 ax 1 0 -1
input 1791 ax 1 1 -1
input 1808 ax 0 1 -1
input 1808 ax 1 0 -1
input 1842 ax 0 0 -1
input 1842 ax 1 1 -1
input 1876 ax 0 1 -1
input 1876 ax 1 0 -1
input 1916 ax 0 0 -1
input 1916 ax 1 -1 -1
input 1942 kd 41
input 1943 ku 41
input 1944 ax 1 1 -1
input 1972 ax 0 -1 -1
input 1972 ax 1 0 -1
input 1986 ax 0 0 -1
input 2067 ax 0 1 -1
input 2081 ax 0 0 -1
input 2081 ax 1 -1 -1
input 2136 kd 41
input 2136 ax 1 1 -1
input 2137 ku 41
input 2156 ax 0 -1 -1
input 2156 ax 1 0 -1
input 2171 ax 0 0 -1
input 2182 ax 0 -1 -1
input 2183 ax 0 0 -1
input 2198 ax 0 -1 -1
input 2216 ax 0 0 -1
input 2216 ax 1 -1 -1
input 2225 kd 41
input 2226 ku 41
input 2236 ax 1 1 -1
input 2255 ax 0 -1 -1
input 2255 ax 1 0 -1
input 2275 ax 0 0 -1
input 2350 ax 0 1 -1
input 2364 ax 0 0 -1
input 2364 ax 1 -1 -1
input 2428 ax 0 1 -1
input 2428 ax 1 0 -1
input 2443 kd 41
input 2444 ku 41
input 2445 ax 0 -1 -1
input 2455 ax 0 0 -1
input 2455 ax 1 -1 -1
input 2490 ax 0 1 -1
input 2490 ax 1 0 -1
input 2519 kd 41
input 2520 ku 41
input 2521 ax 0 -1 -1
input 2573 ax 0 0 -1
input 2644 ax 0 1 -1
input 2698 ax 0 0 -1
input 2698 ax 1 1 -1
input 2728 ax 0 1 -1
input 2728 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325913d861ad0b10a557aa63432d755d075296f49bc586cc1f9960bd1e1b9fee9ef8d765a19
steps 51 51c31b6d4af7a751fd0dab9fe4123014aea286a655a5c4d58eb31730e2e419b3779359352de465c70b1de061051b04691ef94352ee20ef237aa08d43610241158f55930028a960bfd886739acd6dafdbe335c9cd834098141b79d717e038772df1401530
steps 101 077c36436ca48097569a7b2dde5119c4ffa7575ee6ee295932503a61c64ffe977f74d5e3d206e93569ce32f7fe79eb905dc08834fb7ad4edea936704a21b12f8841bc9f095485546631c7d23eba931eac159ed6c2716e71a060fe392c51a367cba300705
steps 151 a9528449c16389bf96f8402210edb069b5d9c9041b04ddb1cf621737eec92941d3457246700fdf2938ff11276e3e7c92f8a34ea8a1c254c376998446040ee4cb0ceefebc4c52acf405a66c0bb7168b9d939e6defcd139400bb199ba6dec487b10096557d
steps 201 99a43cf76912646acf89bb8d42735280725e6263f744e536fb2a629b19ef2f1d610e7e0f53500aa02fd57e7556b0d16bad7bd5e8faaab52a2a84f96d089859971ca4d3e4bd99cbfb2144798f61f4e28e1f430e3f5e618ba1cd760b2d9a58404c0669dd95
steps 251 19dcfbd875a8ec7f330b96be74a20ba18ba5b1f0f161c0ce08af754ee53fb86ed8732e36e9792b373720c3537f3787e20c689f20b36127d8b0083fe20b1c5269ff5fa320513611173c7d8d624ec80d688d2fa7b382a39a69e8465b1734b683afe572a7b9
steps 301 4e0f4c4f0a7c410566ef2d2b2886470bc2339ebcf62e48ed88171fb45fa4d50883bd8a681fa54528a72449dea4c695e236a1048880e9e02d3bd67e617faa33897ed05f4dff446447823aee8e5dd997f59e068eb567ad44239bd0424977ded7f51a6bb188
steps 351 ed271a3bd235e589df22a7f70e52f3da4e385e177bac9063f96ebef8f12c8090dccb419fddb3c6bf58c3f7eaf776134e47ef0e6b4afef5127592f10b2e3fc149112073f9861c1d01df7197479c568e4ce4d17dfb97094532b2c4b1ef44db2341088958be
steps 401 0895862bdd1f1954dcb40d2f37dabf2339d5d2cdb992110533ee924ccd891cbc1d9bc4591bec8544773639b8bc5cb03ed0ed6ed0b2aaef8294c245df89684b94049f4eefb7811b653f0af54b9ec03e6fc1595c4b1d8993c3eddf15e8f3873f9ce4eb12fb
steps 451 84bdcf84ca82ac83c08fc24d47249376d6fcd830c7ed7e4a44a300779f5fb0ba3973292620ecab69b06b04508bb3ef044ca8350143c48071180ba4f1d265e8b79b446c2bc80e6a0e9502edbbb9e88272e0bd7f0aafb1f26bd0d15acbc35da3c3558d85b4
steps 501 003183acb9d010a56e990fc988e4d97588a3606beaeb52890b0287c40d8ed92c4a1e5b6773e9968386e96abbce656f96dba139d656e6b9464af689456fe9722b57e610d08f4bce3402e211f8ebb04b669f042ce16b4dfc0eca662a83fe53380de19cd808
steps 551 84dcd3e1270fbd44b4529bbb0fa423c0bf63ea4e1adad0153e50f0ce3dacac26806605f51e51ffff57387a96e54dd144bf60bf55af9b3527eceb0d1481f65158cdef951a9135d1f1ee6b828e70c3f1a7b1cfffb7d2c292f671b3fa54c485dc8aee05b646
steps 601 0003d2c068e355bd8f89797fbd7535f645d0064580d739bd93c5d0c6861343bb9ad351ca407602a9d3f2a8ad3370e9efc52fe2d05de75e5e5f2632ff18469ff611071a49f26a67fc43fbcf28e12487808c1a220e40cbd452c7a00e14450d9137f9702685
steps 651 27630d783c19003348595a00d49fb165cacb683bc0b0a360621671f83cffc5f7a0cbbecbbc0e659a2fde5c9b53be89d0ac59d5e49a39875ee572cf160d7b7e4c70ddc41f23918fe0a9b0c91ad6762cbb8cad5d0d0a9fa261df09b2b8ce7debeee7929c63
steps 701 16ec38575e509890d48f91fb3665a14ea92225de80b756bd028a4fb3afaafec8173c076da8917d7016ea77d705415a663a1db1b48c765bf8cda5160cda82f6735afdccfd7f5969ac08182bf954ca9998b7065beb98d4d2173e794710060c15fd4cf07efa
steps 751 4ec25a77a6fcb6bf9e3666d43ad24435743ff51fbca73e81c60c4775a4e9311372e72ad275348b763e89bd816a290116a89338bfe65d5c2fe9f4915b25ea7aeeb83e444467f992982ae6c66bb0420cd73a216aca2a41f2cd43ebe4918562aafd5bebe6b1
steps 801 9978d7ec248117f211a1dd54e9c351c434b62dc2c94175ba1fcc48fe447a534d3ec15d799d8fc83651948f4d0ee2e32b70fd1a4942c2b3863d46df0fbedbe9f1baa91b7001997cc0c3f45e5264eba96a85be28a722a182db8e95e9147292e4a8a757bf93
steps 851 b99c9ca0dde22058319a23fa6bf2e403baa91606c132ad69a7f197e473c239bbf10f418f49e6a039d351ec1a5975804466a92e6b34bf4df327c29dbad8a0e48e693b0fa06cceeb0e0f54b57ff3a8bcb877e3a26be9557635247f2b66001ee9fe0bf07c43
steps 901 a76ffbb902f5e3c7cdad4cb6db314f4128b9add71a5bb4b50bfb34d1a764b00be6b837de65fa5cbf5c850d16476a01514084d8c521d846ac9439917735772463efb47671473cad14daaa8626a1c439133ef2e3f3245708b983b613ea572c3c5fed408e28
steps 951 197ba4aa1d07064be22711ccd10417e5f533abfd9f896282fa2e3048d3b528c18163d63099a377b290a1cbf983292a3c3f81c20303730a015b0da72d52e9e04965ac27562bf391724dac77f9edc5c9206d6689cdd661a8f0c22660788e6236998f00f03e
steps 1001 95e93621c1006c67ca05de1f7d7605bd38706cc3f17d77d254ec5200fe0ee178b006244dc0e7514a40d81e24e431d36c8c2d9cd6d50a1216589c1910b7010affa5c1a9374e042ec05f35ed3ddb269144585ef38d57211dd688b7f2f8432ac614d48c648c
steps 1051 4a7d26c234c91b8acb7aff5a63062bb0db329a04a9d75595c21951b7d23d4e0b1ac31cf80c63e866c081d74f68f2aad0c14128f6cadfcca7c7765c687ca653979b5e2aee9dfc98e7a7e09a033c4dd5d66fb2855754373d6326a21fc9e74d98a3c88732c6
steps 1101 7b44113c52b5994b7351ba69d02ec9b85f449ac11d941960f0dcadb7e1aece16149497422c778c4b2ac22adff56ab25fbb4557e468f6741e5722bd0b88e49b767e09da96ab08699653977625a25e775f474a22fe8ca237c49e1bf03d0a67fe456e63d588
steps 1151 3be6b9149d14f89b7a28cc1cf75b3be23934b7a2b386be73e54614e907fb0b35c801f6e17f9deb7cd95799d454aef27b03b0a9d55823f576167c78130a2ac3857938eefbe5121a1d9848b41578a716459b6583e6560fab2ccc64379a1d49e9244ac9437c
steps 1201 5448d7d0a60fe60a34fe6cd756816d7341b02f19ab7ba883785e12a920779184845bb7fdd88786a55955e4ab5e2476691319bea735a63861cb018c78512f8265fc45a82edf64bd787c5ac0bef1278bcebe3be78a9e7800a7302d1fa28e06e58d14bc88ee
steps 1251 e6de6d301c2d34a6d53fc31016802f3079ee59bbe26a3f56cc2a31bcb192d434b8c2e8ce6d58f0189a9ce723ea12df7dec86e3b4a89da94e9da4a9784bde1c32c546da120dbe9e54280471fb0e0ece8cce3d6448eba84bf3eec7b71a7eae6871602061c9
steps 1301 6b8b335b7c15ef936d0bd8ad60b931704fa5db7def220879ac2e3fd6cb9dae7262583bf98027f2963b9178eeb2d40649520f3cd46bd247812fca39a429ac5c79225ca020c5e97674c34d3dade92335d6c431e1a476f06762bc3bd2198193dbd6a07366d3
steps 1351 743dd816a22acfacadc222749b27c03c223e9008ba6261314f929a68811c486de14810933756cbf5a791f99036b6f03870d99b8a97022300a3f48fa75cdc9db3a1ad3d242d619e8efe64f9310ac53023bc0ec301bf93ca67ae1dbe70431f3c3feea83c07
steps 1401 0d63cd6c57b186782436e363c187b47b0f6344b2062947605e9f3c8d2d582f9f4c6d3734465b03e0f8d0cabd389f7dd782a10c68f7a1d0a401b68b35ab8202ae71625d1dcdc503d9a070ab0d67291033b7793ca0d9cfad947ad02afe96fff41cbf1fc6bd
steps 1451 91a56e80c44786e7d7e179a1b1374e460d87ed4ad350ef627bee007caeb3b867b2781abdae7250c2a67c8b03dc056f3d7be564289486c4a67f311633fbf49daffe384db43eec8c79e6072bdfd5b28d4dd4539199d48469b81f370da2d84c6b18c7a75075
steps 1501 ad2dd0c2a264263ae115fd38b43a4be2d2910c282cd98ec9f1e679c2febbf2cbd875bf79deb413b0355e1a00866b5adf7a22ef18cd1b3568d729585b05658838b98fceebb568cafa923811c71712320b85fe0c05b18ae1e182e0adfa39ff4afb42a1980c
steps 1551 2e760b9875790655ffca5a227c17c43345db5dccc62f93206f68e26586df09cf62b9de08608890264a93f846e9e38e30b7d7f9cbe0758f6f149e094f926d88ea87a5c1f7ef27b961b1241aa222d540add1b38fd7ed88afbd9cfd1aedfcf486f215777c5c
steps 1601 67d87e7f95668ea6d0ed27bb029c87f42e842e0ec40d3ab86f284826050bd0c723549bc6c45ff5ffe100bcb866895df7d6a3b82782fb4b972c454678d64127172e76a51290c5f8a6e567a8d5c237d6843cdc5a5348b5cdc750999a1069305e5d84666434
steps 1651 ac72b0502ad16a21d91427e390627744c892ec29194a464c85e3208949baf9abdd83c8b4d43ee26e3cb0045f7678287432732c2656b82c1fee1a78657169374b587ae61946f8f09eca28b125f2de05bf0cac85aff78b4c862ad6003805bc06afc6da3360
steps 1701 890b7e9c25db4010fc69d6c2043f1a01480689b0d227823fbc5b619ea7c2297b2f976dc6a78a898afbebb34f24520f9490852d7fe2688614f883b5e09ea51cb1992aea773382db4286cb96f26a0a03f9f38f81a6f5c0d32fc172af9a4c262c8544d68f9a
steps 1751 16065fac954510312f538a46740f0c431dd3c82aa198726d680febbb550816d548834b686f225bc4fd67b0158bbaf3d37f2c763f664b054ca6b3afac3b2d9427fe84e0c87f7c50e2f521598d5dca861a7434867756a9e9f6a41fc6e211388143f091613b
steps 1801 b03580c409c625bbc616dc41951ea1da610a30a6b39155322bd3758e92c11624c064a7eb5fd117efbf9c56dfc1cac04515e1de740879dd38ffdd2ded5f0b36d7ac141c262c0a2a87815c1f29cf239f2195ac4e12198691c1822e5ea751538ec24e356262
steps 1851 822e238491c35ea872b5fdd127b232ff652780883fa33c9d8ef34dfd415078ca08ba016facd18dd775734181996b550f7ad3869e62f4ad96b6ed96aa32646c4967cdc13f867485a17b3c4d29acc12e25b4a5bb47b972f87152e5cabb8187c7f17ee8d257
steps 1901 8406dad3dca987599be24e77242ad2c8f2c2c7c295d2b7e1dbfae906f0d087586de48f0abce48a81662cccebb186e5fb9b07c5d646dbf7c6f4c68b838cc30e40c14cb050dd3ccf1cf58b1596ac47b88614a9025a3ea84bb940f9e1d9904fb669028c72da
steps 1951 f59292a607313ef74906a34a3496d4489555c2ecc92a8a862eeedc9e8dfe64d8911d6e3e52d9a4118adb3982f93ff93f5e9ae434445628395190b3b28fa294ea8a74f7e4c53a292a90456487cf8d172ec72f20043168cd0953cf4d65ba1652f986257375
steps 2001 4120c7a97628ac6fc1b4f14e169a68572aa55dc80d540bbc88fab48b3c5c62a3ada7d7722c2cb441052884acb22a7726bc3a6ae136d931077083ce44df5a1848d23c6d6379fb686d2f40bef58445ebeeda6af7be0b68fca4adf25269d694440ea666818f
steps 2051 3688e532ba5ff269f346d404478aee65d01ec1b08dbdf9888a769d2d19f8b079a0deb132c137fd13e601ecc36c7e166911eda946adfa1b1813d48ad78de91f4bab9d3ee4a8d0e6d49ebe8750e28e73f36ad7fb64662df456e02f5f2169523268b91073a0
steps 2101 302ce6da07121aa635c99c9034cd61c833c1b0a6b3c84d48b8cba719a51e0b578d1ed8401b1678082bd31663d4170cc2d4854b37f376ee26961fac43c637b032e5218f4d200dcc10d45bc55670bae03892ad82751ef8a78121d0dfce6a75dc209e1c4af9
steps 2151 5f33f25a53393f9cefc774d69453f8581b206d9f0ae2116db882a030f861108223cdbb134c0d52b2d0d4516140eba24aa2cb0bdf819d5d7f18440406217e09950c18018bbedeb97c794b39b69bb7234ecc77891ff8c9d8372316baf875c16d7f8af4a9c9
steps 2201 0165b33f20aa618ed83e3f2852c38765ba74aa6353515585eac52f685cdb032b6b83b474d773ceea2ffd8a2aa577a6eda1aaa6c202579ebe5d1006af622984b49086ce73f34816b8eb069007c2649be8eade3a60fee61c568977d13d58be391ffb884898
steps 2251 ca6ceb767f1cac262822308e451948f0c6298738e9bdbfd10aeace6d7c352af942fdb70488d7b33a69ef16f37990bfcb2811c42d1d613dad587b
check 61 50 ce58f02485e15a19
set L10.bush(10,0) exploded 0
set L10.bush(10,10) exploded 0
set L10.bush(10,2) exploded 0
set L10.bush(10,4) exploded 0
set L10.bush(10,6) exploded 0
set L10.bush(10,8) exploded 0
set L10.bush(11,3) exploded 0
set L10.bush(11,5) exploded 0
set L10.bush(11,9) exploded 0
set L10.bush(12,0) exploded 0
set L10.bush(12,10) exploded 0
set L10.bush(12,2) exploded 0
set L10.bush(12,6) exploded 0
set L10.bush(12,8) exploded 0
set L10.bush(13,4) exploded 0
set L10.bush(14,1) exploded 0
set L10.bush(14,5) exploded 0
set L10.bush(14,9) exploded 0
set L10.bush(15,0) exploded 0
set L10.bush(15,5) exploded 0
set L10.bush(15,6) exploded 0
set L10.bush(16,10) exploded 0
set L10.bush(16,3) exploded 0
set L10.bush(16,7) exploded 0
set L10.bush(2,3) exploded 0
set L10.bush(2,9) exploded 0
set L10.bush(3,5) exploded 0
set L10.bush(4,0) exploded 0
set L10.bush(4,10) exploded 0
set L10.bush(4,2) exploded 0
set L10.bush(4,4) exploded 0
set L10.bush(4,6) exploded 0
set L10.bush(4,8) exploded 0
set L10.bush(5,1) exploded 0
set L10.bush(5,3) exploded 0
set L10.bush(6,0) exploded 0
set L10.bush(6,10) exploded 0
set L10.bush(6,2) exploded 0
set L10.bush(6,4) exploded 0
set L10.bush(6,6) exploded 0
set L10.bush(6,8) exploded 0
set L10.bush(7,3) exploded 0
set L10.bush(7,9) exploded 0
set L10.bush(8,3) exploded 0
set L10.bush(8,7) exploded 0
set L10.bush(9,3) exploded 0
set L10.dog1 dead 0
set L10.dog1 moving 1
set L10.dog1 on 1
set L10.dog1 smells 0
set L10.dog1 speed 2.25
set L10.dog1 tx 15
set L10.dog1 ty 2
set L10.dog1 x 133.969971
set L10.dog1 y 2
set L10.dog2 dead 0
set L10.dog2 moving 1
set L10.dog2 on 1
set L10.dog2 smells 0
set L10.dog2 speed 2.20000005
set L10.dog2 tx 16
set L10.dog2 ty 1
set L10.dog2 x 134.897186
set L10.dog2 y 1.05917692
set L10.farmer1 moving 1
set L10.farmer1 on 1
set L10.farmer1 speed 1.64999998
set L10.farmer1 state 0
set L10.farmer1 tx 8
set L10.farmer1 ty 9
set L10.farmer1 x 129.464645
set L10.farmer1 y 7.90562725
set L9.bush(10,0) exploded 0
set L9.bush(10,10) exploded 0
set L9.bush(10,2) exploded 0
set L9.bush(10,6) exploded 0
set L9.bush(10,8) exploded 0
set L9.bush(11,9) exploded 0
set L9.bush(12,0) exploded 0
set L9.bush(12,10) exploded 0
set L9.bush(12,2) exploded 0
set L9.bush(12,4) exploded 0
set L9.bush(12,6) exploded 0
set L9.bush(12,8) exploded 0
set L9.bush(13,5) exploded 0
set L9.bush(14,0) exploded 0
set L9.bush(14,3) exploded 0
set L9.bush(14,9) exploded 0
set L9.bush(2,3) exploded 0
set L9.bush(2,7) exploded 0
set L9.bush(3,5) exploded 0
set L9.bush(3,9) exploded 0
set L9.bush(4,0) exploded 0
set L9.bush(4,10) exploded 0
set L9.bush(4,2) exploded 0
set L9.bush(4,4) exploded 0
set L9.bush(4,6) exploded 0
set L9.bush(4,8) exploded 0
set L9.bush(5,3) exploded 0
set L9.bush(6,0) exploded 0
set L9.bush(6,10) exploded 0
set L9.bush(6,2) exploded 0
set L9.bush(6,4) exploded 0
set L9.bush(6,6) exploded 0
set L9.bush(6,8) exploded 0
set L9.bush(7,1) exploded 0
set L9.bush(7,3) exploded 0
set L9.bush(7,5) exploded 0
set L9.bush(8,1) exploded 0
set L9.bush(8,5) exploded 0
set L9.bush(8,9) exploded 0
set L9.bush(9,4) exploded 0
set L9.bush(9,5) exploded 0
set L9.dog1 dead 0
set L9.dog1 moving 1
set L9.dog1 on 1
set L9.dog1 smells 0
set L9.dog1 speed 2.22000003
set L9.dog1 tx 13
set L9.dog1 ty 10
set L9.dog1 x 118.939552
set L9.dog1 y 8.40000057
set L9.dog2 dead 0
set L9.dog2 moving 0
set L9.dog2 on 1
set L9.dog2 smells 0
set L9.dog2 speed 2.17000008
set L9.dog2 tx 14
set L9.dog2 ty 4
set L9.dog2 x 117.849998
set L9.dog2 y 3.60000014
set L9.farmer1 moving 1
set L9.farmer1 on 1
set L9.farmer1 speed 1.63
set L9.farmer1 state 0
set L9.farmer1 tx 8
set L9.farmer1 ty 7
set L9.farmer1 x 112.633133
set L9.farmer1 y 5.68838596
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
set pig tx 1
set pig ty 6
set pig x 121.409966
set pig y 5.20000029
set timer left 60.6399918
set timer running 1
check 121 100 7ad7492c7ad01530
set L10.bomb1 exploded 0
set L10.bomb1 x 123.450005
set L10.bomb1 y 5.20000029
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 16
set L10.dog1 x 135.229919
set L10.dog2 x 134.804489
set L10.dog2 y 0.811990261
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 ty 8
set L10.farmer1 x 129.059082
set L10.farmer1 y 6.82419252
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78724909
set pig cooldown 1
set pig tx 2
set pig ty 5
set pig x 122.35714
set pig y 4.525846
set timer left 59.6399689
check 181 150 9404f37819210705
set L10.bomb2 exploded 0
set L10.bomb2 x 122.849998
set L10.bomb2 y 3.60000014
set L10.dog1 moving 1
set L10.dog1 speed 2.25
set L10.dog1 tx 14
set L10.dog1 x 133.30867
set L10.dog1 y 2.04287457
set L10.dog2 ty 2
set L10.dog2 x 135.206192
set L10.dog2 y 1.88315105
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 13
set L9.dog1 x 118.983955
set pig x 122.209686
set pig y 4.13258934
set timer left 58.639946
check 241 200 d0f1bcd5f5c5557d
drop L10.bomb1
set L10.bomb3 exploded 0
set L10.bomb3 x 123.150002
set L10.bomb3 y 4.4000001
set L10.bush(3,5) exploded 1
set L10.bush(4,6) exploded 1
set L10.dog1 tx 15
set L10.dog1 ty 4
set L10.dog1 x 134.469635
set L10.dog1 y 3.58977294
set L10.dog2 ty 1
set L10.dog2 x 134.866287
set L10.dog2 y 0.976788044
set L10.farmer1 moving 1
set L10.farmer1 speed 1.64999998
set L10.farmer1 ty 10
set L10.farmer1 x 129.510941
set L10.farmer1 y 8.02922821
set L9.dog1 x 118.76194
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.621727
set L9.farmer1 y 5.65786123
set pig cooldown 0
set pig ty 6
set pig x 122.567787
set pig y 5.08764124
set timer left 57.6399231
check 301 250 d5ebc0e74e92dd95
drop L10.bomb2
drop L10.bomb3
drop L10.bush(3,5)
drop L10.bush(4,6)
set L10.bush(4,4) exploded 1
set L10.dog1 x 135.234482
set L10.dog1 y 3.59966755
set L10.dog2 x 134.835388
set L10.dog2 y 0.894390106
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 x 129.638428
set L10.farmer1 y 8.3691082
set L9.dog1 tx 14
set L9.dog1 x 119.250374
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000505
set pig tx 3
set pig x 123.587746
set timer left 56.6399002
check 361 300 13b4c51430e2a7b9
drop L10.bush(4,4)
set L10.bomb4 exploded 0
set L10.bomb4 x 124.450005
set L10.bomb4 y 5.20000029
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 16
set L10.dog1 ty 5
set L10.dog1 x 136.145935
set L10.dog1 y 4.39017439
set L10.dog2 ty 2
set L10.dog2 x 135.237076
set L10.dog2 y 1.96554899
set L10.farmer1 moving 1
set L10.farmer1 speed 1.64999998
set L10.farmer1 ty 9
set L10.farmer1 x 129.499405
set L10.farmer1 y 7.99832726
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 x 112.553001
set L9.farmer1 y 5.47472334
set pig cooldown 1
set pig ty 5
set pig x 123.377098
set pig y 4.525846
set timer left 55.6398773
check 421 350 560074ee03e5b188
set L10.dog1 moving 1
set L10.dog1 speed 2.25
set L10.dog1 ty 4
set L10.dog1 x 135.457016
set L10.dog1 y 3.6189816
set L10.dog2 ty 1
set L10.dog2 x 134.835388
set L10.dog2 y 0.894391537
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 ty 8
set L10.farmer1 x 129.059082
set L10.farmer1 y 6.82419538
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78725004
set pig cooldown 0
set timer left 54.6398544
check 481 400 622a130f7be458be
drop L10.bomb4
drop L10.bush(4,8)
drop L10.bush(6,6)
set L10.dog1 x 135.727203
set L10.dog1 y 3.60008907
set L10.dog2 x 134.866287
set L10.dog2 y 0.97678709
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set pig ty 6
set pig x 123.827736
set pig y 5.08764124
set timer left 53.6398315
check 541 450 6724bc04618e12fb
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 ty 6
set L10.dog1 x 136.446198
set L10.dog1 y 5.18989611
set L10.dog2 ty 2
set L10.dog2 x 135.206177
set L10.dog2 y 1.88315225
set L10.farmer1 moving 1
set L10.farmer1 speed 1.64999998
set L10.farmer1 ty 9
set L10.farmer1 x 129.464584
set L10.farmer1 y 7.90563679
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.701836
set L9.farmer1 y 5.87153101
set pig tx 6
set pig x 126.825775
set pig y 5.09834385
set timer left 52.6398087
check 601 500 680c1221793285b4
set L10.bomb5 exploded 0
set L10.bomb5 x 129.449997
set L10.bomb5 y 5.20000029
set L10.dog1 moving 1
set L10.dog1 speed 2.25
set L10.dog1 ty 4
set L10.dog1 x 135.81662
set L10.dog1 y 3.62953329
set L10.dog2 ty 1
set L10.dog2 x 134.804489
set L10.dog2 y 0.811994791
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 ty 10
set L10.farmer1 x 129.638428
set L10.farmer1 y 8.36910915
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000553
set pig cooldown 1
set pig tx 8
set pig x 128.460281
set pig y 4.8195262
set timer left 51.6397858
check 661 550 a1240c33d544d808
set L10.bomb6 exploded 0
set L10.bomb6 x 128.149994
set L10.bomb6 y 4.4000001
set L10.dog1 tx 14
set L10.dog1 x 133.761292
set L10.dog1 y 3.30908394
set L10.dog2 x 134.897186
set L10.dog2 y 1.05918407
set L10.farmer1 moving 1
set L10.farmer1 speed 1.64999998
set L10.farmer1 x 129.53418
set L10.farmer1 y 8.09102249
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 x 112.461449
set L9.farmer1 y 5.23052979
set pig ty 4
set pig x 128.123123
set pig y 3.92065334
set timer left 50.6397629
check 721 600 976a14613d29b646
drop L10.bomb5
set L10.bush(10,6) exploded 1
set L10.dog1 ty 2
set L10.dog1 x 133.364426
set L10.dog1 y 2.30479765
set L10.dog2 ty 2
set L10.dog2 x 135.175278
set L10.dog2 y 1.8007555
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 ty 8
set L10.farmer1 x 129.059082
set L10.farmer1 y 6.82419586
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 x 119.161568
set L9.farmer1 ty 8
set L9.farmer1 x 113.033775
set L9.farmer1 y 6.75672626
set pig cooldown 0
set pig tx 7
set pig x 127.018875
set pig y 3.6959343
set timer left 49.63974
check 781 650 060fdb121bf62685
drop L10.bomb6
drop L10.bush(10,6)
set L10.bush(8,3) exploded 1
set L10.bush(8,7) exploded 1
set L10.dog1 tx 16
set L10.dog1 x 135.188629
set L10.dog1 y 2.00000286
set L10.dog2 ty 0
set L10.dog2 x 134.77359
set L10.dog2 y 0.729598045
set L9.dog1 x 119.561195
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78725052
set pig tx 8
set pig x 127.558853
set timer left 48.6397171
check 841 700 dd82f6e026649c63
drop L10.bush(8,3)
drop L10.bush(8,7)
set L10.bomb7 exploded 0
set L10.bomb7 x 128.449997
set L10.bomb7 y 5.20000029
set L10.dog1 tx 15
set L10.dog1 x 134.063675
set L10.dog1 y 2.00000072
set L10.dog2 ty 1
set L10.dog2 x 134.928101
set L10.dog2 y 1.14158058
set L10.farmer1 moving 1
set L10.farmer1 speed 2.80500007
set L10.farmer1 state 1
set L10.farmer1 ty 6
set L10.farmer1 x 128.477188
set L10.farmer1 y 5.27255058
set L9.dog1 x 119.161568
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.793404
set L9.farmer1 y 6.11572313
set pig cooldown 1
set pig tx 7
set pig ty 6
set pig x 126.945618
set pig y 5.10042381
set timer left 47.6396942
check 901 750 17f6fe9ff1cc7efa
set L10.bomb8 exploded 0
set L10.bomb8 x 126.150002
set L10.bomb8 y 4.4000001
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 14
set L10.dog1 x 133.253708
set L10.dog1 y 2
set L10.dog2 ty 2
set L10.dog2 x 135.144379
set L10.dog2 y 1.71835852
set L10.farmer1 tx 6
set L10.farmer1 ty 5
set L10.farmer1 x 126.176254
set L10.farmer1 y 4.46772051
set L9.dog1 tx 13
set L9.dog1 x 118.983955
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000505
set pig hp 2
set pig tx 5
set pig x 125.805664
set timer left 46.6396713
check 961 800 6ba722d97559e6b1
drop L10.bomb7
set L10.dog1 moving 1
set L10.dog1 speed 2.25
set L10.dog1 tx 16
set L10.dog1 x 135.203568
set L10.dog1 y 1.91517353
set L10.dog2 ty 0
set L10.dog2 x 134.742691
set L10.dog2 y 0.647201061
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 x 126.155975
set L10.farmer1 y 4.41541338
set L9.dog1 x 119.072762
set pig cooldown 0
set pig tx 4
set pig x 124.629974
set pig y 5.32514191
set timer left 45.6396484
check 1021 850 c8a65d353e8cbf93
drop L10.bomb8
set L10.bomb9 exploded 0
set L10.bomb9 x 124.450005
set L10.bomb9 y 5.20000029
set L10.bush(6,4) exploded 1
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 ty 0
set L10.dog1 x 134.663376
set L10.dog1 y 0.435781002
set L10.dog2 ty 1
set L10.dog2 x 134.958984
set L10.dog2 y 1.22397757
set L10.farmer1 state 2
set L10.farmer1 ty 6
set L10.farmer1 x 126.38353
set L10.farmer1 y 5.02262449
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 8
set L9.farmer1 x 112.953636
set L9.farmer1 y 6.54305887
set pig cooldown 1
set pig tx 3
set pig x 123.467316
set pig y 4.9058032
set timer left 44.6396255
check 1081 900 db9916219d8b7c43
drop L10.bush(6,4)
set L10.dog1 moving 1
set L10.dog1 speed 2.25
set L10.dog1 ty 1
set L10.dog1 x 135.090027
set L10.dog1 y 1.57341933
set L10.dog2 ty 2
set L10.dog2 x 135.11348
set L10.dog2 y 1.63596177
set L9.dog1 x 119.028358
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78725004
set pig cooldown 0
set pig ty 5
set pig x 123.319862
set pig y 4.51254654
set timer left 43.6396027
check 1141 950 0e4a1959c54d8e28
drop L10.bomb9
set L10.dog1 tx 14
set L10.dog1 ty 2
set L10.dog1 x 133.448105
set L10.dog1 y 1.99999189
set L10.dog2 ty 0
set L10.dog2 x 134.711792
set L10.dog2 y 0.564804316
set L9.dog1 x 118.806343
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.873543
set L9.farmer1 y 6.32939005
set pig tx 4
set pig ty 6
set pig x 124.190483
set pig y 5.07434177
set timer left 42.6395798
check 1201 1000 9a143660268df03e
set L10.dog1 tx 13
set L10.dog1 x 132.278152
set L10.dog1 y 1.99999952
set L10.dog2 ty 1
set L10.dog2 x 134.989883
set L10.dog2 y 1.30637407
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000553
set pig tx 7
set pig x 127.185822
set pig y 5.09721851
set timer left 41.6395569
check 1261 1050 6824aaed3c02648c
set L10.dog1 tx 14
set L10.dog1 ty 4
set L10.dog1 x 133.704636
set L10.dog1 y 3.21277046
set L10.dog2 x 135.082581
set L10.dog2 y 1.55356503
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set pig tx 10
set pig x 130.185455
set pig y 5.10101128
set timer left 40.639534
check 1321 1100 65356af16b5832c6
set L10.bomb10 exploded 0
set L10.bomb10 x 131.449997
set L10.bomb10 y 5.20000029
set L10.dog1 x 133.799576
set L10.dog1 y 3.46552992
set L10.dog2 ty 0
set L10.dog2 x 134.680908
set L10.dog2 y 0.482406855
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.862053
set L9.farmer1 y 6.29886913
set pig cooldown 1
set pig ty 5
set pig x 130.334717
set pig y 4.53921604
set timer left 39.6395111
check 1381 1150 921e2ad00bb5d588
set L10.dog1 tx 15
set L10.dog1 ty 2
set L10.dog1 x 133.981842
set L10.dog1 y 2.0089426
set L10.dog2 ty 1
set L10.dog2 x 135.020782
set L10.dog2 y 1.38877106
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78725052
set pig cooldown 0
set timer left 38.6394882
check 1441 1200 b9099e38cd17437c
drop L10.bomb10
drop L10.bush(11,5)
drop L10.bush(12,6)
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 16
set L10.dog1 ty 1
set L10.dog1 x 134.964218
set L10.dog1 y 1.23901033
set L10.dog2 x 135.051682
set L10.dog2 y 1.47116828
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 x 112.965111
set L9.farmer1 y 6.57358074
set pig ty 6
set pig x 130.482224
set pig y 4.93247271
set timer left 37.6394653
check 1501 1250 3c8f8f608eb088ee
set L10.dog1 moving 1
set L10.dog1 speed 2.25
set L10.dog1 ty 2
set L10.dog1 x 134.889008
set L10.dog1 y 1.99828696
set L10.dog2 ty 0
set L10.dog2 x 134.649994
set L10.dog2 y 0.400010109
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000505
set pig tx 13
set pig x 133.35257
set pig y 5.14905882
set timer left 36.6394424
check 1561 1300 f7e0aeee6cbf61c9
set L10.dog1 tx 13
set L10.dog1 x 132.639099
set L10.dog1 y 1.99999952
set L10.dog2 ty 1
set L10.dog2 x 135.051682
set L10.dog2 y 1.47116804
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 14
set L9.dog1 x 119.516792
set pig tx 14
set pig ty 8
set pig x 135.301468
set pig y 6.66590595
set timer left 35.6394196
check 1621 1350 d7fa75b0b2f766d3
set L10.bomb11 exploded 0
set L10.bomb11 x 137.350006
set L10.bomb11 y 7.5999999
set L10.dog2 x 135.020782
set L10.dog2 y 1.38877153
set L9.dog1 tx 13
set L9.dog1 x 118.939552
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.781944
set L9.farmer1 y 6.08520031
set pig cooldown 1
set pig tx 15
set pig x 136.578369
set pig y 6.92588568
set timer left 34.6393967
check 1681 1400 7f523b9489063c07
set L10.bomb12 exploded 0
set L10.bomb12 x 135.050003
set L10.bomb12 y 6.80000019
set L10.dog1 tx 14
set L10.dog1 ty 4
set L10.dog1 x 133.831299
set L10.dog1 y 3.55015564
set L10.dog2 ty 0
set L10.dog2 x 134.680893
set L10.dog2 y 0.482406139
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78725004
set pig tx 14
set pig ty 7
set pig x 135.032043
set pig y 6.2797327
set timer left 33.6393738
check 1741 1450 826124273796c6bd
drop L10.bomb11
set L10.bomb13 exploded 0
set L10.bomb13 x 133.449997
set L10.bomb13 y 5.20000029
set L10.bush(16,10) exploded 1
set L10.bush(16,7) exploded 1
set L10.dog1 smells 1
set L10.dog1 speed 3.375
set L10.dog1 tx 15
set L10.dog1 x 134.413284
set L10.dog1 y 3.59985852
set L10.dog2 ty 1
set L10.dog2 x 135.082581
set L10.dog2 y 1.55356479
set L10.key1 on 1
set L10.key1 x 137.650009
set L10.key1 y 8.40000057
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set pig tx 13
set pig ty 6
set pig x 133.117538
set pig y 5.30226183
set timer left 32.6393509
check 1801 1500 beec0d86a56c5075
drop L10.bomb12
drop L10.bush(16,10)
drop L10.bush(16,7)
set L10.bush(12,8) exploded 1
set L10.bush(14,9) exploded 1
set L10.dog1 smells 0
set L10.dog1 speed 2.25
set L10.dog1 tx 14
set L10.dog1 ty 3
set L10.dog1 x 133.629135
set L10.dog1 y 3.01099133
set L10.dog2 x 134.989883
set L10.dog2 y 1.30637455
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 14
set L9.dog1 x 119.250374
set L9.farmer1 ty 6
set L9.farmer1 x 112.4729
set L9.farmer1 y 5.26105309
set pig cooldown 0
set pig tx 12
set pig ty 7
set pig x 133.037933
set pig y 6.36967278
set timer left 31.639328
check 1861 1550 ba477f6b27b0980c
drop L10.bomb13
drop L10.bush(12,8)
drop L10.bush(14,9)
set L10.bush(15,6) exploded 1
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 15
set L10.dog1 ty 4
set L10.dog1 x 134.823822
set L10.dog1 y 3.5989356
set L10.dog2 ty 0
set L10.dog2 x 134.711792
set L10.dog2 y 0.564802885
set L9.dog1 x 119.383583
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000553
set pig tx 14
set pig ty 9
set pig x 135.181458
set pig y 7.60562229
set timer left 30.6393051
check 1921 1600 d56cf46b20817c5c
drop L10.bush(15,6)
set L10.dog1 moving 1
set L10.dog1 speed 2.58749986
set L10.dog1 tx 16
set L10.dog1 ty 5
set L10.dog1 x 136.167648
set L10.dog1 y 4.45184565
set L10.dog2 speed 2.52999997
set L10.dog2 ty 2
set L10.dog2 x 134.837051
set L10.dog2 y 1.98692179
set L10.key1 on 0
set L9.dog1 tx 13
set L9.dog1 x 118.717537
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.690369
set L9.farmer1 y 5.84100914
set pig key 1
set pig tx 16
set pig ty 10
set pig x 137.386856
set pig y 8.07487679
set timer left 29.6392822
check 1981 1650 655bcc5ef7a56434
set L10.bomb14 exploded 0
set L10.bomb14 x 137.050003
set L10.bomb14 y 6.80000019
set L10.dog1 ty 7
set L10.dog1 x 136.750671
set L10.dog1 y 6.00181103
set L10.dog2 tx 14
set L10.dog2 ty 3
set L10.dog2 x 133.590439
set L10.dog2 y 2.90591311
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78725052
set pig cooldown 1
set pig tx 15
set pig x 136.991165
set pig y 8.29959679
set timer left 28.6392593
check 2041 1700 f3994bd5bd6a3360
set L10.dog1 smells 1
set L10.dog1 speed 3.8812499
set L10.dog1 tx 15
set L10.dog1 ty 8
set L10.dog1 x 136.193634
set L10.dog1 y 6.79902554
set L10.dog2 tx 16
set L10.dog2 ty 4
set L10.dog2 x 135.659821
set L10.dog2 y 3.59972572
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set pig cooldown 0
set pig x 136.751175
set timer left 27.6392365
check 2101 1750 3f1fcaa3487e8f9a
drop L10.bomb14
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 14
set L10.dog1 ty 7
set L10.dog1 x 134.762527
set L10.dog1 y 6.02806425
set L10.dog2 ty 5
set L10.dog2 x 136.218109
set L10.dog2 y 4.58162403
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 6
set L9.farmer1 x 112.564484
set L9.farmer1 y 5.50524282
set pig tx 16
set pig ty 9
set pig x 137.112915
set pig y 7.3445425
set timer left 26.6392136
check 2161 1800 eb8092064080613b
set L10.bomb15 exploded 0
set L10.bomb15 x 136.75
set L10.bomb15 y 6
set L10.dog1 moving 1
set L10.dog1 smells 0
set L10.dog1 speed 3.10500073
set L10.dog1 tx 12
set L10.dog1 ty 6
set L10.dog1 x 132.789917
set L10.dog1 y 5.20013905
set L10.dog2 smells 1
set L10.dog2 speed 3.49983239
set L10.dog2 ty 6
set L10.dog2 x 136.419464
set L10.dog2 y 5.11857033
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000505
set pig cooldown 1
set pig ty 8
set pig x 136.620056
set pig y 6.67038822
set timer left 25.6391907
check 2221 1850 f9cb791e647b6262
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 10
set L10.dog1 x 130.459671
set L10.dog1 y 5.20000076
set L10.dog2 speed 2.61433315
set L10.dog2 x 136.356079
set L10.dog2 y 4.94957447
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 14
set L9.dog1 x 119.294777
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.610237
set L9.farmer1 y 5.62734222
set pig cooldown 0
set pig tx 14
set pig x 135.100082
set pig y 6.47090101
set timer left 24.6391678
check 2281 1900 488c7892a986d257
drop L10.bomb15
set L10.bomb16 exploded 0
set L10.bomb16 x 134.75
set L10.bomb16 y 6
set L10.dog1 moving 1
set L10.dog1 speed 2.58749986
set L10.dog1 tx 9
set L10.dog1 x 129.21785
set L10.dog2 smells 0
set L10.dog2 speed 2.52999997
set L10.dog2 x 136.334167
set L10.dog2 y 4.89113569
set L9.dog1 tx 13
set L9.dog1 x 118.983955
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78725004
set pig cooldown 1
set pig tx 13
set pig x 134.164413
set pig y 6.69561911
set timer left 23.6391449
check 2341 1950 b9fe8166164a72da
set L10.dog1 tx 8
set L10.dog1 x 128.752167
set L10.dog2 ty 5
set L10.dog2 x 136.049896
set L10.dog2 y 4.1330924
set L9.dog1 tx 14
set L9.dog1 x 119.427986
set pig cooldown 0
set timer left 22.639122
check 2401 2000 1b74265db4ee7375
drop L10.bomb16
drop L10.bush(14,5)
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 10
set L10.dog1 ty 5
set L10.dog1 x 130.153839
set L10.dog1 y 4.41193867
set L10.dog2 smells 1
set L10.dog2 speed 3.79500008
set L10.dog2 ty 4
set L10.dog2 x 135.978531
set L10.dog2 y 3.94276953
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.644615
set L9.farmer1 y 5.71890974
set pig tx 14
set pig ty 6
set pig x 134.23114
set pig y 4.95405388
set timer left 21.6390991
check 2461 2050 1f8e295ee9fd818f
set L10.bomb17 exploded 0
set L10.bomb17 x 134.850006
set L10.bomb17 y 3.60000014
set L10.dog1 moving 1
set L10.dog1 speed 2.58749986
set L10.dog1 tx 11
set L10.dog1 x 130.98172
set L10.dog1 y 4.40201473
set L10.dog2 ty 5
set L10.dog2 x 136.191742
set L10.dog2 y 4.51130724
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000553
set pig cooldown 1
set pig ty 4
set pig x 133.962173
set pig y 3.43720412
set timer left 20.6390762
check 2521 2100 f3735dc33fbe73a0
set L10.bomb18 exploded 0
set L10.bomb18 x 135.25
set L10.bomb18 y 2
set L10.dog1 ty 4
set L10.dog1 x 130.966568
set L10.dog1 y 3.91143107
set L10.dog2 smells 0
set L10.dog2 speed 3.0781672
set L10.dog2 x 136.270493
set L10.dog2 y 4.72136164
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 x 112.518669
set L9.farmer1 y 5.38315105
set pig tx 16
set pig ty 2
set pig x 135.016373
set pig y 2.08888984
set timer left 19.6390533
check 2581 2150 3cd974d67d124af9
drop L10.bomb17
drop L10.dog2
set L10.bomb19 exploded 0
set L10.bomb19 x 135.149994
set L10.bomb19 y 4.4000001
set L10.bush(13,4) exploded 1
set L10.bush(15,5) exploded 1
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 ty 6
set L10.dog1 x 131.439194
set L10.dog1 y 5.17119932
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 8
set L9.farmer1 x 113.045219
set L9.farmer1 y 6.78725052
set pig cooldown 0
set pig tx 13
set pig x 132.436478
set timer left 18.6390305
check 2641 2200 a8602c8c50d9a9c9
drop L10.bush(13,4)
drop L10.bush(15,5)
set L10.dog1 moving 1
set L10.dog1 speed 2.58749986
set L10.dog1 tx 9
set L10.dog1 x 129.731979
set L10.dog1 y 5.19994831
set L9.dog1 tx 13
set L9.dog1 x 118.673134
set timer left 17.6390076
check 2701 2250 aa35b571d0474898
drop L10.bomb18
drop L10.bomb19
drop L10.bush(16,3)
set L10.dog1 moving 0
set L10.dog1 speed 0
set L10.dog1 tx 7
set L10.dog1 x 127.455223
set L10.dog1 y 5.20000076
set L9.dog1 tx 14
set L9.dog1 x 119.650002
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 7
set L9.farmer1 x 112.736168
set L9.farmer1 y 5.96310329
set pig tx 16
set pig x 135.199585
set pig y 2.25742912
set timer left 16.6389847
check 2736 2279 9891a835e4ee5379
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 x 119.472389
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 6
set L9.farmer1 x 112.450005
set L9.farmer1 y 5.20000505
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 136.143158
set pig y 3.49338388
set timer left 16.0589714
set timer running 0
end 2736

bristle-replay 1
game 0.1.0
content 97bb320b9ebce926a1864619ea52a655842458c7ed7962d9a69845ae3dc639a7
level 1-9c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 108 ax 0 1 -1
input 108 ax 1 0 -1
input 160 kd 41
input 161 ku 41
input 162 ax 0 -1 -1
input 173 ax 0 0 -1
input 173 ax 1 1 -1
input 203 ax 0 1 -1
input 203 ax 1 0 -1
input 216 ax 0 0 -1
input 222 kd 41
input 223 ku 41
input 224 ax 0 -1 -1
input 238 ax 0 0 -1
input 238 ax 1 -1 -1
input 251 ax 1 0 -1
input 315 ax 1 -1 -1
input 331 ax 0 1 -1
input 331 ax 1 0 -1
input 379 kd 41
input 380 ku 41
input 381 ax 0 -1 -1
input 390 ax 0 0 -1
input 390 ax 1 1 -1
input 420 ax 0 1 -1
input 420 ax 1 0 -1
input 434 ax 0 0 -1
input 441 kd 41
input 442 ku 41
input 443 ax 0 -1 -1
input 457 ax 0 0 -1
input 457 ax 1 -1 -1
input 469 ax 1 0 -1
input 534 ax 1 -1 -1
input 552 ax 0 1 -1
input 552 ax 1 0 -1
input 620 kd 41
input 621 ku 41
input 622 ax 0 -1 -1
input 691 ax 0 0 -1
input 691 ax 1 1 -1
input 721 ax 0 1 -1
input 721 ax 1 0 -1
input 742 kd 41
input 742 ax 0 0 -1
input 743 ku 41
input 744 ax 0 -1 -1
input 764 ax 0 0 -1
input 764 ax 1 -1 -1
input 794 ax 0 1 -1
input 794 ax 1 0 -1
input 923 kd 41
input 924 ku 41
input 925 ax 0 -1 -1
input 936 ax 0 0 -1
input 936 ax 1 1 -1
input 948 ax 1 0 -1
input 1048 ax 1 -1 -1
input 1060 ax 1 0 -1
input 1135 kd 41
input 1136 ku 41
input 1137 ax 0 -1 -1
input 1196 ax 0 0 -1
input 1260 ax 0 1 -1
input 1349 kd 41
input 1350 ku 41
input 1351 ax 0 -1 -1
input 1362 ax 0 0 -1
input 1362 ax 1 1 -1
input 1374 ax 1 0 -1
input 1474 ax 1 -1 -1
input 1486 ax 0 1 -1
input 1486 ax 1 0 -1
input 1540 ax 0 0 -1
input 1540 ax 1 1 -1
input 1565 kd 41
input 1566 ku 41
input 1567 ax 1 -1 -1
input 1595 ax 0 -1 -1
input 1595 ax 1 0 -1
input 1609 ax 0 0 -1
input 1690 ax 0 1 -1
input 1704 ax 0 0 -1
input 1704 ax 1 1 -1
input 1746 kd 41
input 1747 ku 41
input 1748 ax 1 -1 -1
input 1758 ax 0 -1 -1
input 1758 ax 1 0 -1
input 1793 ax 0 0 -1
input 1808 kd 41
input 1809 ku 41
input 1810 ax 0 -1 -1
input 1829 ax 0 0 -1
input 1829 ax 1 -1 -1
input 1846 ax 0 -1 -1
input 1846 ax 1 0 -1
input 1866 ax 0 0 -1
input 1866 ax 1 -1 -1
input 1871 ax 1 0 -1
input 1933 ax 1 1 -1
input 1950 ax 0 1 -1
input 1950 ax 1 0 -1
input 1984 ax 0 0 -1
input 1984 ax 1 1 -1
input 2018 ax 0 1 -1
input 2018 ax 1 0 -1
input 2059 ax 0 0 -1
input 2059 ax 1 1 -1
input 2093 ax 0 1 -1
input 2093 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325aefcde5af1a7164dc171ded3231523673b7a4a9c42e3527094eb3bf6ce6879dda36441e5
steps 51 1ca1cda28ad8d03f91f45f7f718edb5c95da90e3007fbc31a8d16e63d7f1290bc83191033769be550b5b6614d5352a933282349c74dd265143770f59de7e6412776b6ecfb2d4dd39b782031e98bc3c3fa64c55d7ed16ffa8fc1ddfeb0ba77b6511f15ae7
steps 101 7fea8afb86c840668886813086b15f3f5442ada66749342ee30cfda3a0c732ee0d47a864781d6331681d5a2adff5ab5dd06d0d911ef93091aa4898e291b387a17bfd7309fb8bb3192d52751793869a41f38888320cafb68b356cbe6183314e019f188208
steps 151 a57c33fe4853e12c04103f4c09a01574c3e0ea704ecbbe3760672890b8ddb164945f02dfd780a70be3c1fa0ecf805020855a6fc07ff8719f1c063363238565bea7707e9a869745bd3f54bc5b904e20107f078960461cf98de53f6556d5eaa1e79204db6e
steps 201 1e45a159e1eb538285ec6de15dadea58e0124e20f98b53ae73e30d06e72be2c7aae373b16fe616497509b5f99eea44cf0df4377caea9c4ca1132a9b7f6364cd27386cdf39fca8509fea6fcf9d99cc7b3cd0ec106fc9f9722b8864614a490deb5b2204c3f
steps 251 7110d74ce2444fffd1d9e42b9f207d2829d12f7f576de46766287a2e5f79ea71c599e3c6eace03e296795397b35e63f54803229c763fe8431a4e797fc29eee654f44cd0b26feecdd6f651b67a41ccf8c81ac5029790a04ce2f9fd367e92bbee091a63c4a
steps 301 80804c64fd1f4016103c54d6256f5470f93888a9f636d3899f49a0dab6fece19536c30601832c61b8a6d7744c4dfaa43d0e4c8f26f98232c35cb2c633af70fe6b3f19e1564dc682f1e31e6c7fa8d74d8575f7f420751b3c65eeed52b4090a887f717a1be
steps 351 04b62f2f764e91e0dbe147d4c2ffcfdbea687050adcdde136b5562a715bcbdebcfeece3c6d368d6c88468092f40f019833dd28ad74ff5e24cd99cc3986756fc8f3bcf6203faee32b7904efa4b6d8c00340fad8d1de302d202efc431f858d49758d67aed4
steps 401 c53f7da2e82daa376dc4de73aa875899863d0902076ab4b84118a99d165fa082bbb9a79ff45e2c5e06c50eaad68c6550be6ba1f7c45ac92e210d4faf803b165a2f0a612bad9f84726e1b8d7130623a009dac7f209bf89d04a2475548b86af1d226b9c9d0
steps 451 4e82e6d102c0004da7309e7ea21bbb2bbfe91e825dc8faa5ad778879e8f69ec6ec2da46fd6f78df83a5125c24a61b73fa377f463385e6d7e31c5625d5b1ec374171ded667660bf40133f7075e777e74c2f1cd344679d50d6be51e759b6488991667fb010
steps 501 69278e13344520d1baf03ef52d5edf0d606486d913563db3aaf1f88c017333bd6fb4ca5ffc2ddfa84c1573e566be88c1b1b5894a900021febcc671dfe11d98fe27489051611c3a04ddc02d7ea538110b0e1a7a03160ef53216721fe75ca85809e5430e2c
steps 551 52383980df2b76cd3e0f4857f3190f12ca7a363f669506918a6f1fbc3b3b025c72c9d3a8a9902d48ef925f1936126b0ed497e22946d407d2fd01cb8cd37c75e05b790e6d741113e054c448dac227b61f29593436cf2c94ac944338e6f0f60e3f9d02e6ca
steps 601 5dde7a9579bb4f019c5056597e41606b14d70fb11895239c571851dfc78846daa2c1cc8da9dfec99f674b8626a743915c8903200404791464ead8ab75ff843fee4cc7e4c4a05c455b6f5dcc94a8449c9630f3a23b388a6ffd608639b1627203cd0ed4a53
steps 651 2f2bf8f55c1095f3c8d4922cf24df886ac6a38ca51c7ad4c15936a8951fa4ace0c04631058a6ceb9c7b3de095c4f2b2f18ad4bc93be60810aaec6df976b04d8ce359ae5e2b81314b43b4552df1fc3efa3471e4cb46d42a2ce3cbf40f3a278dc47aa7e27a
steps 701 e37986626f10894cd4d6bd69443310db2e6002f2bf2cc717abe1377cd4589c2ba80c8a4e8f05b7b2fc2c2fa9819d96aa6428652cece2ebbfb1890a9de30b514d37d9bfc4bbe345c265b8f1d546215540f7798f938048d17270e0a66fe09bc746bc605e13
steps 751 b21b7e5186a2403f5ec5b426020c020a38495b0a92699243436f9b79f9116a017c3f406abcee19d536b63a9afd4a871edd442da3099252b4e868d3a51003197fcbfe2e5459b3acf5350ae4c1182e28702584976e0fb740291fbebad00259de135c0566b6
steps 801 fae0dedf769e3cad3d580d50a152088531d17d07ef6d595cebb751c9fae5598cbf1d08cb1125e828ffe712cbf9e3a9ededc91856c408c611abb3c3cc1c67763dffc262cad416d75dc23a8e952e513db4eb3a6bf61783e349aed81542b93eda7767a1f48c
steps 851 7eed63ead246a683fbda0a96c03990da94ef13d985108a007041b2ac9deee1b4f9fd14f35fde779958f1afbcbaa7066707edc3843a124385484e9f799b370fc33a1daf096664e027f1125b52e095d427e15c0aae8c7c953d68bcf9cb579bf9a85f27377e
steps 901 41c6e723d8dc30f12ab6761da5914d1838b54c3a2400ffad01d603845586b809f2709f0d8cb9ebd990b1cc5552409d7fe32bea9d41c33163df061d2c5f1539e49a825fba00c945f1e28c65871e289a38738593995734b21c36b83ea719e855aef35b8d34
steps 951 1d45c7f29db4f9c66e5d322dc23d44caecf715729b72cb1e84c88ec663c4e2d5ec82ea02eaa3ea499404b6d89f9a3ecb2210731bfdab0c09ed2083f1133ce3eaadae5e6a36faac1e4f8df77115da5df12c9907b2cab951aae8201c1dec0c54dd394f7faa
steps 1001 bf8c26418ad67128c94991859e7c092e5e40c58b1dc65735ea6105c8c1842fcc1f94f6b676d9ff8f8aab56c5c58ce9d2dd7440c2b045b8bdbf3e9c0765666d5f8acc1970c9ef189292ab1f34fd0094bc401c3eb7735b96ad2f7b459ff8b48495e62aace3
steps 1051 83a4a03d5a2ec9fb70a8c72de34eea28b1c6aa57bf8a8b906f93970f27e52dad54683f25bbadd0223393337af5db35d18874ab2da81a6c5ddc4af5b25e05a90b77f0dafc912166ea2aa8e7e6cbd74e6b023e04aa4c08362bd732106f4be9dddc03ba0d5c
steps 1101 15a5e58c820d1b18fbfc93897036fee89505a3766f8fe147a2dda389d664397425e0045cd78245d5c932d34d20eff5203f35f7875bbc449bcd39bd7c2e1ef5b0b635f54d5fb16da42284b5416f8532bb7f75f1283045ac78b938e533330b858557e1ee74
steps 1151 785a72d7e85aadd988c326e0a78a715fd58ceb9b4ae89d9bc4023968398d84add03ff54950d7ef2757733992247b1f070fcaae97b7a1e905e38953ed7ae7791709885a4ed3506c00ee82a80ce4e0002c4219ddbb10e6c6ea33b3a213191faf6e9c816e7a
steps 1201 8750e39197eb2345ba59975e8ca33f7bdbb55f99c2c7bde2522c1ad0cccb67d789bf681d53e05b4313b7230ccb344e1cfd2b18333cfd56f5f3a0f1ec55c92ee939944102238c81fd30bb6b2f8dff2f706a71d5fbf7d31a1fbf6a7271ec7d9baee59e4526
steps 1251 82a399467a7b8ac27b35eddeea5b24095a01daf26dea517a10d59d5596bd43946e3c1da69a043f2b4acbe319a73e079c7227a520c9ceb811f635d5127c616e43f7d8deda45d3f13c29cdedf9390611fecbc81ffa7126bde6c9ca1df9681f60bde5dbb553
steps 1301 a74b451d9e03c4b3f8acde8ae835be0804295f8b12eedef10a1cf8be097363a1d49dbd819b5cd2f245bf65e27731baaa2e94659f1602368c9d73ad58580ca080f0b1f822bbd50dbc095992c2fbea5f05c5bafcedd319a8e300ea636730e3874140073e05
steps 1351 bf8e5a96fc0fc81a9a7b65d1397e871ee8625f8414ff8aa2a12b19754be97cd93f27d4be9b615788f66165dc7e42cf7dde27937939a11a1745bf44f5d954d59bc93c1211a6b3b20971d8149467f6f3b4cccfaeddee9ec46275186d58335abb6de684aa57
steps 1401 c0caa37ed62b62cbc84c44d7c8a09f3ce8d626b6538354d14364b4f9f6d5e7e4904ae1a4888f8240789bf7bd5d929dd47317dc2c7db070cf0229be9964d97666bb1b8d88cb417ac06f25d518636d411210c19d604ba0049bab5ae8cdf8d3f42c0ea3cbc2
steps 1451 2627a97613c3cb70fe8aebad3f6a1dd9e92b1c8af3ac75b1a1703def80f524bdc816824f2ab4043706cae31c99ddd13406305e9799c5a03e5c180f54081df6d6d74b17303fa6078ceb1185aa55ffe7976341252eff5431fc715d97952520b58a01570717
steps 1501 1243fe1eca4f8e44ca4193121ec2a0f1a8bb5b27d9214a7338a517f22c430bfc2e549190921d2e9822527b09c054eba00533f382e9b3528c7e638a1db65627c28f924314064d54c8d047332c29b1f2d7ed1b2352c91b16803669bdbc483c12f8596d94cf
steps 1551 8798216c53eeb8ef60000949e423dc67be04fd19a536b9bf65cb829342dcbfe3a4c29ad6d79d526f2ce3e8b5f8fb8b4a7cba0d69414aceb84c711da68d4b9b9b46dfb59dde6ad8421c6aebcfb2f1894c17a1a4d7dd75713e52f0922687f80df1115c2695
steps 1601 538e2e4ea8b082b066bcaf3980d0a8831dc5714a8fa637c07406f098ab2d4cf44f0de11c9b8f968a642aae961980e6ad284ba81a1b56a43293a352d4568d362eb6b6d7097c9d2a302ae52919af121cdd56044ad1f5ef915d39d22237e090de872594df34
steps 1651 7b8bdd37eb89454bf5e6b8960e3300eee4517acf09276b6a3d079abae3e253e3d4b9949813754333c187d05e5135512c8ba5a136c70535eb73392e7fc9e690d1f2bf1a1e51e6a70a09dcb5e4182ef465bf685c6b98ce0111deb5ee7dc9af9ae3761d80d3
steps 1701 cfa569364525e60fe0f21b67f5f8165c9e5654e3e4079a25d506651dd8556ee936912cd65e7759fdfe238267abe8503e67ec19d50770b415654930e84689627d49bf3161021413ae0a83d6ff7b5e976a8d079848f61eb2f33fab871fac332fe1050716f5
check 61 50 874d13ee5e9941e5
set L10.bush(10,0) exploded 0
set L10.bush(10,10) exploded 0
set L10.bush(10,2) exploded 0
set L10.bush(10,4) exploded 0
set L10.bush(10,6) exploded 0
set L10.bush(10,8) exploded 0
set L10.bush(11,3) exploded 0
set L10.bush(12,0) exploded 0
set L10.bush(12,10) exploded 0
set L10.bush(12,2) exploded 0
set L10.bush(12,4) exploded 0
set L10.bush(12,6) exploded 0
set L10.bush(12,8) exploded 0
set L10.bush(13,5) exploded 0
set L10.bush(14,1) exploded 0
set L10.bush(14,5) exploded 0
set L10.bush(14,9) exploded 0
set L10.bush(15,2) exploded 0
set L10.bush(15,3) exploded 0
set L10.bush(15,8) exploded 0
set L10.bush(16,0) exploded 0
set L10.bush(16,10) exploded 0
set L10.bush(16,3) exploded 0
set L10.bush(16,7) exploded 0
set L10.bush(2,1) exploded 0
set L10.bush(2,5) exploded 0
set L10.bush(2,9) exploded 0
set L10.bush(3,5) exploded 0
set L10.bush(3,7) exploded 0
set L10.bush(4,0) exploded 0
set L10.bush(4,10) exploded 0
set L10.bush(4,2) exploded 0
set L10.bush(4,4) exploded 0
set L10.bush(4,6) exploded 0
set L10.bush(4,8) exploded 0
set L10.bush(5,5) exploded 0
set L10.bush(6,0) exploded 0
set L10.bush(6,10) exploded 0
set L10.bush(6,2) exploded 0
set L10.bush(6,4) exploded 0
set L10.bush(6,6) exploded 0
set L10.bush(6,8) exploded 0
set L10.bush(7,9) exploded 0
set L10.bush(8,3) exploded 0
set L10.bush(8,7) exploded 0
set L10.bush(9,3) exploded 0
set L10.bush(9,5) exploded 0
set L10.bush(9,7) exploded 0
set L10.dog1 dead 0
set L10.dog1 moving 0
set L10.dog1 on 0
set L10.dog1 smells 0
set L10.dog1 speed 2.20000005
set L10.dog1 tx 16
set L10.dog1 ty 8
set L10.dog1 x 137.050003
set L10.dog1 y 6.80000019
set L10.dog2 dead 0
set L10.dog2 moving 0
set L10.dog2 on 0
set L10.dog2 smells 0
set L10.dog2 speed 2.20000005
set L10.dog2 tx 14
set L10.dog2 ty 6
set L10.dog2 x 134.449997
set L10.dog2 y 5.20000029
set L10.farmer1 moving 0
set L10.farmer1 on 0
set L10.farmer1 speed 1.64999998
set L10.farmer1 state -1
set L10.farmer1 tx 8
set L10.farmer1 ty 4
set L10.farmer1 x 127.849998
set L10.farmer1 y 3.60000014
set L8.bush(10,2) exploded 0
set L8.bush(11,5) exploded 0
set L8.bush(12,6) exploded 0
set L8.bush(13,3) exploded 0
set L8.bush(14,0) exploded 0
set L8.bush(14,8) exploded 0
set L8.bush(2,2) exploded 0
set L8.bush(3,5) exploded 0
set L8.bush(4,0) exploded 0
set L8.bush(5,3) exploded 0
set L8.bush(5,7) exploded 0
set L8.bush(6,4) exploded 0
set L8.bush(7,7) exploded 0
set L8.bush(8,8) exploded 0
set L8.bush(9,1) exploded 0
set L8.bush(9,5) exploded 0
set L8.dog1 dead 0
set L8.dog1 moving 1
set L8.dog1 on 1
set L8.dog1 smells 0
set L8.dog1 speed 2.1500001
set L8.dog1 tx 10
set L8.dog1 ty 5
set L8.dog1 x 98.0915756
set L8.dog1 y 4.24419546
set L8.dog2 dead 0
set L8.dog2 moving 1
set L8.dog2 on 1
set L8.dog2 smells 0
set L8.dog2 speed 2.0999999
set L8.dog2 tx 5
set L8.dog2 ty 2
set L8.dog2 x 91.9219971
set L8.dog2 y 1.99999988
set L8.dog3 dead 0
set L8.dog3 moving 1
set L8.dog3 on 1
set L8.dog3 smells 0
set L8.dog3 speed 2.0999999
set L8.dog3 tx 7
set L8.dog3 ty 6
set L8.dog3 x 95.121994
set L8.dog3 y 5.19999981
set L8.dog4 dead 0
set L8.dog4 moving 1
set L8.dog4 on 1
set L8.dog4 smells 0
set L8.dog4 speed 2.1500001
set L8.dog4 tx 6
set L8.dog4 ty 1
set L8.dog4 x 93.0084229
set L8.dog4 y 1.35580635
set L8.farmer1 moving 1
set L8.farmer1 on 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 state 0
set L8.farmer1 tx 4
set L8.farmer1 ty 7
set L8.farmer1 x 92.875824
set L8.farmer1 y 6.33557606
set L9.bush(10,0) exploded 0
set L9.bush(10,10) exploded 0
set L9.bush(10,2) exploded 0
set L9.bush(10,4) exploded 0
set L9.bush(10,6) exploded 0
set L9.bush(10,8) exploded 0
set L9.bush(11,1) exploded 0
set L9.bush(11,5) exploded 0
set L9.bush(11,7) exploded 0
set L9.bush(11,9) exploded 0
set L9.bush(12,0) exploded 0
set L9.bush(12,10) exploded 0
set L9.bush(12,2) exploded 0
set L9.bush(12,4) exploded 0
set L9.bush(12,6) exploded 0
set L9.bush(12,8) exploded 0
set L9.bush(13,5) exploded 0
set L9.bush(13,7) exploded 0
set L9.bush(14,0) exploded 0
set L9.bush(14,5) exploded 0
set L9.bush(14,9) exploded 0
set L9.bush(2,3) exploded 0
set L9.bush(2,9) exploded 0
set L9.bush(3,7) exploded 0
set L9.bush(3,8) exploded 0
set L9.bush(4,0) exploded 0
set L9.bush(4,10) exploded 0
set L9.bush(4,2) exploded 0
set L9.bush(4,4) exploded 0
set L9.bush(4,6) exploded 0
set L9.bush(6,0) exploded 0
set L9.bush(6,10) exploded 0
set L9.bush(6,2) exploded 0
set L9.bush(6,4) exploded 0
set L9.bush(6,6) exploded 0
set L9.bush(6,8) exploded 0
set L9.bush(7,9) exploded 0
set L9.bush(8,1) exploded 0
set L9.bush(8,5) exploded 0
set L9.bush(8,9) exploded 0
set L9.bush(9,3) exploded 0
set L9.dog1 dead 0
set L9.dog1 moving 1
set L9.dog1 on 1
set L9.dog1 smells 0
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 111.600571
set L9.dog1 y 2.93483543
set L9.dog2 dead 0
set L9.dog2 moving 1
set L9.dog2 on 1
set L9.dog2 smells 0
set L9.dog2 speed 2.17000008
set L9.dog2 tx 14
set L9.dog2 ty 3
set L9.dog2 x 117.606186
set L9.dog2 y 2.94981718
set L9.farmer1 moving 0
set L9.farmer1 on 1
set L9.farmer1 speed 0
set L9.farmer1 state 0
set L9.farmer1 tx 8
set L9.farmer1 ty 8
set L9.farmer1 x 113.050003
set L9.farmer1 y 6.80000019
set flow expired 0
set flow level 9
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
set pig x 103.512962
set pig y 2.70112395
set timer left 48.6399918
set timer running 1
check 121 100 7e9f5fbf8d235ae7
set L8.dog1 tx 9
set L8.dog1 ty 6
set L8.dog1 x 97.2782059
set L8.dog1 y 5.19999552
set L8.dog2 tx 6
set L8.dog2 ty 1
set L8.dog2 x 92.9654236
set L8.dog2 y 1.24504328
set L8.dog3 tx 9
set L8.dog3 x 97.2219849
set L8.dog4 tx 7
set L8.dog4 ty 0
set L8.dog4 x 93.8217926
set L8.dog4 y 0.400005102
set L8.farmer1 ty 6
set L8.farmer1 x 92.792305
set L8.farmer1 y 5.20233107
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 110.281059
set L9.dog1 y 2.00062323
set L9.dog2 x 117.667122
set L9.dog2 y 3.11236358
set pig tx 1
set pig ty 0
set pig x 103.35141
set pig y 0.510113239
set timer left 47.6399689
check 181 150 7fd1ae090f858208
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 8
set L8.dog1 ty 7
set L8.dog1 x 96.7386169
set L8.dog1 y 5.96847105
set L8.dog2 ty 2
set L8.dog2 x 93.1209106
set L8.dog2 y 1.99281192
set L8.dog3 tx 10
set L8.dog3 ty 7
set L8.dog3 x 98.758255
set L8.dog3 y 6.02255726
set L8.dog4 tx 9
set L8.dog4 x 95.971756
set L8.dog4 y 0.400001764
set L8.farmer1 tx 6
set L8.farmer1 x 94.3422165
set L8.farmer1 y 5.20000029
set L9.bomb1 exploded 0
set L9.bomb1 x 105.650002
set L9.bomb1 y 0.400000095
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 9
set L9.dog1 x 111.790764
set L9.dog1 y 2.00001073
set L9.dog2 ty 2
set L9.dog2 x 117.270935
set L9.dog2 y 2.05581617
set pig cooldown 1
set pig tx 2
set pig ty 1
set pig x 104.998375
set pig y 0.898300469
set timer left 46.639946
check 241 200 4fd5a9afeb32db6e
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 ty 6
set L8.dog1 x 96.7523575
set L8.dog1 y 5.20253468
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 5
set L8.dog2 x 92.2809143
set L8.dog2 y 1.99974513
set L8.dog3 tx 11
set L8.dog3 ty 8
set L8.dog3 x 100.34024
set L8.dog3 y 6.79992104
set L8.dog4 tx 11
set L8.dog4 x 98.1217194
set L8.dog4 y 0.400002003
set L8.farmer1 tx 7
set L8.farmer1 x 95.892128
set L8.farmer1 y 5.19999981
set L9.bomb2 exploded 0
set L9.bomb2 x 106.25
set L9.bomb2 y 2
set L9.dog1 x 112.012779
set L9.dog1 y 2.00000048
set L9.dog2 ty 3
set L9.dog2 x 117.697624
set L9.dog2 y 3.19363332
set pig ty 2
set pig x 105.314346
set pig y 1.74099684
set timer left 45.6399231
check 301 250 bf1b49ceeff14c3f
drop L9.bomb1
set L8.dog1 tx 10
set L8.dog1 ty 7
set L8.dog1 x 98.6053162
set L8.dog1 y 5.63904047
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 6
set L8.dog2 ty 1
set L8.dog2 x 92.9692459
set L8.dog2 y 1.25186634
set L8.dog3 x 99.5842438
set L8.dog3 y 6.79999828
set L8.dog4 tx 12
set L8.dog4 ty 2
set L8.dog4 x 99.2221451
set L8.dog4 y 1.92586243
set L8.farmer1 tx 9
set L8.farmer1 x 97.4420395
set L9.bush(4,0) exploded 1
set L9.dog1 tx 8
set L9.dog1 ty 4
set L9.dog1 x 111.765465
set L9.dog1 y 3.37449002
set L9.dog2 x 117.575699
set L9.dog2 y 2.86854506
set pig cooldown 0
set pig ty 1
set pig x 105.145828
set pig y 1.29155874
set timer left 44.6399002
check 361 300 d621c897bb1c3c4a
drop L9.bomb2
drop L9.bush(4,0)
set L8.dog1 ty 8
set L8.dog1 x 99.0362015
set L8.dog1 y 6.76322079
set L8.dog2 ty 2
set L8.dog2 x 92.7876205
set L8.dog2 y 1.99945152
set L8.dog3 tx 10
set L8.dog3 ty 6
set L8.dog3 x 98.4935913
set L8.dog3 y 5.31593227
set L8.dog4 ty 4
set L8.dog4 x 99.4542923
set L8.dog4 y 3.58572435
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 tx 10
set L8.farmer1 x 98.4339828
set L9.bush(4,2) exploded 1
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 9
set L9.dog1 x 112.820091
set L9.dog1 y 3.59947658
set L9.dog2 ty 2
set L9.dog2 x 117.362373
set L9.dog2 y 2.29963398
set pig tx 4
set pig ty 0
set pig x 106.350098
set pig y 0.498298824
set timer left 43.6398773
check 421 350 dfbf689d203fa1be
drop L9.bush(4,2)
set L8.dog1 tx 9
set L8.dog1 ty 6
set L8.dog1 x 97.9467468
set L8.dog1 y 5.21631384
set L8.dog2 tx 4
set L8.dog2 ty 3
set L8.dog2 x 91.4663925
set L8.dog2 y 2.55619907
set L8.dog3 ty 4
set L8.dog3 x 98.1532516
set L8.dog3 y 3.61756086
set L8.dog4 tx 9
set L8.dog4 x 97.3044357
set L8.dog4 y 3.59999919
set L9.bomb3 exploded 0
set L9.bomb3 x 107.650002
set L9.bomb3 y 0.400000095
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 111.697708
set L9.dog1 y 3.15001082
set L9.dog2 ty 4
set L9.dog2 x 117.789055
set L9.dog2 y 3.43745112
set pig cooldown 1
set pig ty 2
set pig x 107.416695
set pig y 1.90279281
set timer left 42.6398544
check 481 400 97ed399f2d32aed4
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 8
set L8.dog1 x 96.4850235
set L8.dog1 y 5.20002747
set L8.dog2 x 91.6218338
set L8.dog2 y 2.99121881
set L8.dog3 tx 12
set L8.dog3 x 99.6929245
set L8.dog3 y 3.20405459
set L8.dog4 tx 8
set L8.dog4 ty 3
set L8.dog4 x 95.6027756
set L8.dog4 y 2.92586684
set L8.farmer1 moving 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 tx 9
set L8.farmer1 x 97.1630554
set L9.bomb4 exploded 0
set L9.bomb4 x 108.25
set L9.bomb4 y 2
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 9
set L9.dog1 ty 2
set L9.dog1 x 112.238686
set L9.dog1 y 2.00038004
set L9.dog2 ty 3
set L9.dog2 x 117.484268
set L9.dog2 y 2.62472701
set pig ty 1
set pig x 107.146049
set pig y 1.34099519
set timer left 41.6398315
check 541 450 41210db1297ec9d0
drop L9.bomb3
drop L9.bush(6,0)
set L8.dog1 tx 10
set L8.dog1 x 98.4199905
set L8.dog1 y 5.19999981
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 3
set L8.dog2 ty 4
set L8.dog2 x 90.8771133
set L8.dog2 y 3.59948492
set L8.dog3 ty 3
set L8.dog3 x 99.553009
set L8.dog3 y 2.80803633
set L8.dog4 tx 7
set L8.dog4 ty 2
set L8.dog4 x 94.0896759
set L8.dog4 y 2.00001621
set L8.farmer1 tx 7
set L8.farmer1 x 95.6131439
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 x 111.382179
set L9.dog1 y 2.33418179
set L9.dog2 x 117.453812
set L9.dog2 y 2.54345107
set pig cooldown 0
set pig x 107.019661
set pig y 1.00391662
set timer left 40.6398087
check 601 500 fe3cde9a81b1b010
drop L9.bomb4
drop L9.bush(6,2)
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 tx 9
set L8.dog1 x 97.216011
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 1
set L8.dog2 x 89.2811203
set L8.dog2 y 3.59999657
set L8.dog3 tx 11
set L8.dog3 ty 4
set L8.dog3 x 98.5879593
set L8.dog3 y 3.59987521
set L8.dog4 tx 6
set L8.dog4 ty 0
set L8.dog4 x 92.7848816
set L8.dog4 y 0.759576797
set L8.farmer1 tx 6
set L8.farmer1 x 94.6009293
set L8.farmer1 y 5.57980919
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 110.95594
set L9.dog1 y 3.59825253
set L9.dog2 ty 4
set L9.dog2 x 117.819519
set L9.dog2 y 3.51872659
set pig tx 7
set pig ty 0
set pig x 109.289978
set pig y 0.498298764
set timer left 39.6397858
check 661 550 cb3465f4ac760e2c
set L8.dog1 tx 8
set L8.dog1 x 96.5280228
set L8.dog2 tx 0
set L8.dog2 ty 3
set L8.dog2 x 87.6150131
set L8.dog2 y 2.97159576
set L8.dog3 tx 10
set L8.dog3 ty 6
set L8.dog3 x 98.3395691
set L8.dog3 y 4.90533209
set L8.dog4 tx 8
set L8.dog4 x 94.4693604
set L8.dog4 y 0.400268316
set L8.farmer1 ty 8
set L8.farmer1 x 94.7608261
set L8.farmer1 y 6.78033733
set L9.bomb5 exploded 0
set L9.bomb5 x 110.650002
set L9.bomb5 y 0.400000095
set L9.dog1 x 111.133568
set L9.dog1 y 3.59979463
set L9.dog2 ty 2
set L9.dog2 x 117.39283
set L9.dog2 y 2.38090873
set pig cooldown 1
set pig tx 6
set pig x 108.330017
set timer left 38.6397629
check 721 600 5254696f9105e6ca
set L8.dog1 tx 10
set L8.dog1 x 98.3375015
set L8.dog1 y 4.95554543
set L8.dog2 ty 2
set L8.dog2 x 87.2457581
set L8.dog2 y 1.98867631
set L8.dog3 tx 8
set L8.dog3 x 96.6369247
set L8.dog3 y 5.19990349
set L8.dog4 tx 10
set L8.dog4 x 96.6193237
set L8.dog4 y 0.399999857
set L8.farmer1 tx 4
set L8.farmer1 x 93.2110825
set L8.farmer1 y 6.79987574
set L9.dog1 tx 8
set L9.dog1 ty 2
set L9.dog1 x 111.319206
set L9.dog1 y 2.18457246
set L9.dog2 ty 3
set L9.dog2 x 117.545235
set L9.dog2 y 2.78726935
set pig cooldown 0
set pig tx 4
set pig ty 2
set pig x 107.356697
set pig y 1.90279281
set timer left 37.63974
check 781 650 f1fedb4aed324a53
drop L9.bomb5
drop L9.bush(10,0)
drop L9.bush(8,1)
set L8.dog1 tx 9
set L8.dog1 ty 4
set L8.dog1 x 97.1267471
set L8.dog1 y 3.60558844
set L8.dog2 ty 0
set L8.dog2 x 87.0757828
set L8.dog2 y 0.409030914
set L8.dog3 tx 6
set L8.dog3 x 94.5369339
set L8.dog3 y 5.20000029
set L8.dog4 tx 12
set L8.dog4 x 98.6868668
set L8.dog4 y 0.520299673
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 x 93.0560913
set L8.farmer1 y 6.79999495
set L9.bomb6 exploded 0
set L9.bomb6 x 108.25
set L9.bomb6 y 2
set L9.dog1 moving 0
set L9.dog1 smells 1
set L9.dog1 speed 0
set L9.dog1 tx 6
set L9.dog1 x 109.251595
set L9.dog1 y 2.00000143
set L9.dog2 ty 4
set L9.dog2 x 117.728081
set L9.dog2 y 3.27490926
set L9.farmer1 state 1
set pig cooldown 1
set pig ty 1
set pig x 107.06179
set pig y 1.11627614
set timer left 36.6397171
check 841 700 2fd03b3ebafae27a
set L8.dog1 tx 10
set L8.dog1 x 97.7287827
set L8.dog1 y 3.60004616
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 1
set L8.dog2 x 87.6216812
set L8.dog2 y 0.400444984
set L8.dog3 tx 8
set L8.dog3 x 96.4689255
set L8.dog4 ty 3
set L8.dog4 x 99.4489899
set L8.dog4 y 2.53067088
set L8.farmer1 moving 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 ty 7
set L8.farmer1 x 92.8456116
set L8.farmer1 y 6.24988651
set L9.dog1 moving 1
set L9.dog1 speed 3.32999992
set L9.dog1 tx 8
set L9.dog1 x 110.849922
set L9.dog2 ty 2
set L9.dog2 x 117.301399
set L9.dog2 y 2.13708997
set pig cooldown 0
set pig tx 6
set pig ty 0
set pig x 109.169983
set pig y 0.498298764
set timer left 35.6396942
check 901 750 70837017e0315e13
drop L9.bomb6
set L8.dog1 ty 6
set L8.dog1 x 98.5701599
set L8.dog1 y 5.52043295
set L8.dog2 tx 2
set L8.dog2 ty 1
set L8.dog2 x 88.9419098
set L8.dog2 y 1.17981124
set L8.dog3 tx 10
set L8.dog3 x 98.4880753
set L8.dog3 y 5.31763124
set L8.dog4 tx 11
set L8.dog4 ty 4
set L8.dog4 x 98.8097458
set L8.dog4 y 3.59993958
set L8.farmer1 ty 6
set L8.farmer1 x 92.8860703
set L8.farmer1 y 5.20315599
set L9.dog1 smells 0
set L9.dog1 speed 3.29299998
set L9.dog1 ty 3
set L9.dog1 x 111.460274
set L9.dog1 y 2.56112218
set L9.dog2 ty 3
set L9.dog2 x 117.636665
set L9.dog2 y 3.03108835
set L9.farmer1 state 0
set pig tx 9
set pig x 112.169861
set timer left 34.6396713
check 961 800 920d7c8c2dbd66b6
set L8.dog1 x 98.5399628
set L8.dog1 y 5.4399085
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 ty 0
set L8.dog2 x 88.5781937
set L8.dog2 y 0.429759502
set L8.dog3 tx 11
set L8.dog3 ty 8
set L8.dog3 x 99.5848007
set L8.dog3 y 6.78651953
set L8.dog4 tx 9
set L8.dog4 x 96.6597824
set L8.dog4 y 3.59999943
set L8.farmer1 tx 6
set L8.farmer1 x 94.4359818
set L8.farmer1 y 5.20000029
set L9.bomb7 exploded 0
set L9.bomb7 x 113.650002
set L9.bomb7 y 0.400000095
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 9
set L9.dog1 ty 4
set L9.dog1 x 112.83371
set L9.dog1 y 3.59975982
set L9.dog2 x 117.636642
set L9.dog2 y 3.03109097
set pig cooldown 1
set pig tx 10
set pig ty 1
set pig x 113.040482
set pig y 1.06009638
set timer left 33.6396484
check 1021 850 164e39b1d9b0f48c
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 9
set L8.dog1 x 97.4761887
set L8.dog1 y 5.20099592
set L8.dog2 tx 0
set L8.dog2 x 86.7538986
set L8.dog2 y 0.599627972
set L8.dog3 x 100.34063
set L8.dog3 y 6.79999685
set L8.dog4 tx 8
set L8.dog4 ty 2
set L8.dog4 x 95.3715897
set L8.dog4 y 2.32394242
set L8.farmer1 tx 8
set L8.farmer1 x 95.9858932
set L9.dog1 moving 1
set L9.dog1 speed 2.22000003
set L9.dog1 tx 8
set L9.dog1 x 111.713745
set L9.dog1 y 3.22690129
set L9.dog2 ty 2
set L9.dog2 x 117.301414
set L9.dog2 y 2.13708878
set pig cooldown 0
set timer left 32.6396255
check 1081 900 31bd8d8d951e377e
drop L9.bomb7
drop L9.bush(11,1)
drop L9.bush(12,0)
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 tx 10
set L8.dog1 ty 5
set L8.dog1 x 98.1590424
set L8.dog1 y 4.42657185
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 ty 1
set L8.dog2 x 86.949501
set L8.dog2 y 1.19848704
set L8.dog3 tx 10
set L8.dog3 ty 7
set L8.dog3 x 98.7597885
set L8.dog3 y 6.02368021
set L8.dog4 tx 6
set L8.dog4 x 93.4447403
set L8.dog4 y 2.00000405
set L8.farmer1 tx 9
set L8.farmer1 x 97.5358047
set L8.farmer1 y 5.19999981
set L9.bomb8 exploded 0
set L9.bomb8 x 113.949997
set L9.bomb8 y 1.20000005
set L9.dog1 moving 0
set L9.dog1 smells 1
set L9.dog1 speed 0
set L9.dog1 ty 0
set L9.dog1 x 110.659531
set L9.dog1 y 0.425410032
set L9.dog2 ty 4
set L9.dog2 x 117.728111
set L9.dog2 y 3.27490544
set L9.farmer1 state 1
set pig ty 0
set pig x 112.829834
set pig y 0.498298764
set timer left 31.6396027
check 1141 950 ef9b2788491c8d34
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 11
set L8.dog1 ty 4
set L8.dog1 x 98.8466644
set L8.dog1 y 3.60007095
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 1
set L8.dog2 ty 0
set L8.dog2 x 87.8724976
set L8.dog2 y 0.400269032
set L8.dog3 ty 5
set L8.dog3 x 98.021637
set L8.dog3 y 4.05769348
set L8.dog4 ty 0
set L8.dog4 x 92.9648514
set L8.dog4 y 0.426058054
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 tx 10
set L8.farmer1 x 98.4347534
set L9.bomb9 exploded 0
set L9.bomb9 x 112.650002
set L9.bomb9 y 0.400000095
set L9.dog1 moving 1
set L9.dog1 speed 3.32999992
set L9.dog1 tx 9
set L9.dog1 x 111.591675
set L9.dog1 y 0.401497602
set L9.dog2 ty 3
set L9.dog2 x 117.545227
set L9.dog2 y 2.78727198
set L9.farmer1 state 0
set pig cooldown 1
set pig x 112.589844
set timer left 30.6395798
check 1201 1000 8aacb91b74f37faa
drop L9.bomb8
drop L9.dog1
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 tx 12
set L8.dog1 x 99.4916534
set L8.dog1 y 3.60002446
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 2
set L8.dog2 ty 1
set L8.dog2 x 88.9417343
set L8.dog2 y 1.17943001
set L8.dog3 tx 12
set L8.dog3 ty 4
set L8.dog3 x 99.4970551
set L8.dog3 y 3.60021591
set L8.dog4 tx 8
set L8.dog4 x 95.114357
set L8.dog4 y 0.400006533
set L9.dog2 ty 2
set L9.dog2 x 117.392853
set L9.dog2 y 2.38090634
set pig cooldown 0
set pig hp 2
set pig tx 7
set pig x 109.829956
set timer left 29.6395569
check 1261 1050 655db172d565ace3
drop L9.bomb9
set L8.dog1 tx 14
set L8.dog1 x 101.641617
set L8.dog1 y 3.60000062
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 1
set L8.dog2 ty 0
set L8.dog2 x 88.032341
set L8.dog2 y 0.41211009
set L8.dog3 ty 2
set L8.dog3 x 99.2875671
set L8.dog3 y 2.10020041
set L8.dog4 tx 11
set L8.dog4 x 97.2643204
set L8.dog4 y 0.400000095
set L8.farmer1 moving 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 tx 9
set L8.farmer1 x 97.0708313
set L9.bush(10,2) exploded 1
set L9.dog2 ty 4
set L9.dog2 x 117.819527
set L9.dog2 y 3.51872444
set pig x 109.889954
set timer left 28.639534
check 1321 1100 5a19cfbb25cc0d5c
drop L9.bush(10,2)
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 ty 6
set L8.dog1 x 102.449219
set L8.dog1 y 5.19791937
set L8.dog2 tx 0
set L8.dog2 ty 1
set L8.dog2 x 86.9233856
set L8.dog2 y 1.11860085
set L8.dog3 tx 11
set L8.dog3 ty 4
set L8.dog3 x 99.3439713
set L8.dog3 y 3.59732008
set L8.dog4 tx 12
set L8.dog4 ty 1
set L8.dog4 x 98.9197311
set L8.dog4 y 1.12180758
set L8.farmer1 tx 7
set L8.farmer1 x 95.5209198
set L9.dog2 ty 3
set L9.dog2 x 117.453789
set L9.dog2 y 2.54345441
set pig tx 10
set pig x 112.889832
set timer left 27.6395111
check 1381 1150 6d32bb8a192eee74
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 ty 5
set L8.dog1 x 102.01136
set L8.dog1 y 4.03031254
set L8.dog2 ty 2
set L8.dog2 x 87.30336
set L8.dog2 y 2.14228892
set L8.dog3 tx 10
set L8.dog3 ty 5
set L8.dog3 x 98.0794601
set L8.dog3 y 4.19554424
set L8.dog4 ty 3
set L8.dog4 x 99.6754684
set L8.dog4 y 3.13459945
set L8.farmer1 tx 6
set L8.farmer1 ty 7
set L8.farmer1 x 94.6323853
set L8.farmer1 y 5.66759729
set L9.bomb10 exploded 0
set L9.bomb10 x 114.650002
set L9.bomb10 y 0.400000095
set L9.dog2 x 117.484291
set L9.dog2 y 2.62472343
set pig cooldown 1
set pig tx 11
set pig ty 1
set pig x 114.06044
set pig y 1.06009638
set timer left 26.6394882
check 1441 1200 6e07c37e9d626e7a
set L8.dog1 tx 12
set L8.dog1 ty 4
set L8.dog1 x 100.140755
set L8.dog1 y 3.60017037
set L8.dog2 tx 1
set L8.dog2 ty 4
set L8.dog2 x 88.3950043
set L8.dog2 y 3.59879756
set L8.dog3 tx 9
set L8.dog3 ty 6
set L8.dog3 x 97.3929214
set L8.dog3 y 5.19951677
set L8.dog4 tx 10
set L8.dog4 ty 4
set L8.dog4 x 98.1647568
set L8.dog4 y 3.5999794
set L8.farmer1 ty 8
set L8.farmer1 x 94.6679382
set L8.farmer1 y 6.7830534
set L9.dog2 ty 4
set L9.dog2 x 117.78904
set L9.dog2 y 3.43745446
set pig cooldown 0
set timer left 25.6394653
check 1501 1250 30aa6e03a9824526
drop L9.bomb10
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 ty 3
set L8.dog1 x 99.552475
set L8.dog1 y 2.80596828
set L8.dog2 tx 3
set L8.dog2 x 90.4949951
set L8.dog2 y 3.599998
set L8.dog3 tx 7
set L8.dog3 x 95.2929306
set L8.dog3 y 5.20000029
set L8.dog4 tx 8
set L8.dog4 x 96.0147934
set L8.dog4 y 3.59999943
set L8.farmer1 tx 4
set L8.farmer1 x 93.1181717
set L8.farmer1 y 6.79994535
set L9.bush(12,2) exploded 1
set L9.bush(14,0) exploded 1
set L9.dog2 smells 1
set L9.dog2 speed 2.42316651
set L9.dog2 ty 2
set L9.dog2 x 117.367188
set L9.dog2 y 2.31250477
set L9.farmer1 state 1
set L9.key1 on 1
set L9.key1 x 116.650002
set L9.key1 y 0.400000095
set pig tx 12
set pig ty 0
set pig x 114.629761
set pig y 0.498298764
set timer left 24.6394424
check 1561 1300 95dc31d40f51b553
drop L9.bush(12,2)
drop L9.bush(14,0)
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 tx 11
set L8.dog1 ty 4
set L8.dog1 x 98.6355133
set L8.dog1 y 3.59998798
set L8.dog2 x 90.9989929
set L8.dog2 y 3.59999943
set L8.dog3 x 95.7129288
set L8.dog4 ty 2
set L8.dog4 x 94.9497147
set L8.dog4 y 2.00131583
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 x 93.0561752
set L8.farmer1 y 6.79999495
set L9.dog2 moving 0
set L9.dog2 smells 0
set L9.dog2 speed 0
set L9.dog2 ty 4
set L9.dog2 x 117.753738
set L9.dog2 y 3.34331679
set L9.key1 on 0
set pig key 1
set pig tx 14
set pig ty 1
set pig x 116.928848
set pig y 1.50953448
set timer left 23.6394196
check 1621 1350 c3b4aa6f093e3e05
set L8.dog1 tx 10
set L8.dog1 x 97.9905243
set L8.dog1 y 3.5999999
set L8.dog2 tx 4
set L8.dog2 ty 3
set L8.dog2 x 91.4061966
set L8.dog2 y 2.41669393
set L8.dog3 tx 9
set L8.dog3 x 97.8129196
set L8.dog4 tx 6
set L8.dog4 ty 1
set L8.dog4 x 93.0957642
set L8.dog4 y 1.56134868
set L8.farmer1 moving 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 ty 7
set L8.farmer1 x 92.823494
set L8.farmer1 y 6.19200706
set L9.bomb11 exploded 0
set L9.bomb11 x 117.25
set L9.bomb11 y 2
set pig cooldown 1
set pig tx 13
set pig ty 0
set pig x 115.829712
set pig y 0.498298764
set timer left 22.6393967
check 1681 1400 ff710040dd92aa57
set L8.dog1 tx 12
set L8.dog1 x 99.9483871
set L8.dog1 y 3.88060355
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 3
set L8.dog2 ty 2
set L8.dog2 x 90.2509689
set L8.dog2 y 2.00002217
set L8.dog3 tx 10
set L8.dog3 ty 8
set L8.dog3 x 98.9652481
set L8.dog3 y 6.57407951
set L8.dog4 tx 7
set L8.dog4 ty 0
set L8.dog4 x 93.6093826
set L8.dog4 y 0.401544571
set L8.farmer1 ty 6
set L8.farmer1 x 92.948082
set L8.farmer1 y 5.20283127
set L9.dog3 dead 0
set L9.dog3 moving 1
set L9.dog3 on 1
set L9.dog3 smells 0
set L9.dog3 speed 2.22000003
set L9.dog3 tx 8
set L9.dog3 ty 7
set L9.dog3 x 112.890213
set L9.dog3 y 6.3471446
set L9.farmer1 state 0
set pig cooldown 0
set timer left 21.6393738
check 1741 1450 b0ce5f3d27b9cbc2
drop L9.bomb11
drop L9.dog2
set L8.dog1 ty 5
set L8.dog1 x 100.074806
set L8.dog1 y 4.20055246
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 5
set L8.dog2 x 92.1829605
set L8.dog2 y 2.00000024
set L8.dog3 tx 12
set L8.dog3 x 100.928627
set L8.dog3 y 6.79999018
set L8.dog4 tx 9
set L8.dog4 x 95.759346
set L8.dog4 y 0.400000095
set L8.farmer1 tx 6
set L8.farmer1 x 94.4979935
set L8.farmer1 y 5.20000029
set L9.dog3 ty 8
set L9.dog3 x 112.771141
set L9.dog3 y 6.77536058
set pig tx 14
set pig ty 2
set pig x 117.20269
set pig y 2.23987126
set timer left 20.6393509
check 1801 1500 eb0794bea2dd0717
set L8.dog1 ty 2
set L8.dog1 x 99.3202286
set L8.dog1 y 2.18729877
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 6
set L8.dog2 x 93.2329559
set L8.dog3 tx 10
set L8.dog3 x 99.0485458
set L8.dog3 y 6.72236824
set L8.dog4 tx 11
set L8.dog4 x 97.9093094
set L8.farmer1 tx 8
set L8.farmer1 x 96.047905
set L9.bomb12 exploded 0
set L9.bomb12 x 117.550003
set L9.bomb12 y 2.79999995
set L9.dog3 tx 7
set L9.dog3 x 112.149986
set L9.dog3 y 6.79965258
set pig cooldown 1
set pig tx 12
set pig x 115.425819
set pig y 2.10392308
set timer left 19.639328
check 1861 1550 7c9f0dbde12194cf
set L8.dog1 tx 13
set L8.dog1 x 99.9046021
set L8.dog1 y 2.00915504
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 4
set L8.dog2 x 91.5949631
set L8.dog3 ty 5
set L8.dog3 x 98.2871094
set L8.dog3 y 4.76554394
set L8.dog4 tx 12
set L8.dog4 ty 2
set L8.dog4 x 99.146904
set L8.dog4 y 1.72547615
set L8.farmer1 tx 9
set L8.farmer1 x 97.5978165
set L8.farmer1 y 5.19999981
set L9.bomb13 exploded 0
set L9.bomb13 x 115.25
set L9.bomb13 y 2
set L9.dog3 tx 8
set L9.dog3 ty 6
set L9.dog3 x 112.580803
set L9.dog3 y 5.54895449
set pig tx 10
set pig ty 1
set pig x 113.391136
set pig y 1.31432438
set timer left 18.6393051
check 1921 1600 813bb206ca0c2695
drop L9.bomb12
drop L9.bush(14,5)
set L8.dog1 moving 0
set L8.dog1 speed 0
set L8.dog1 tx 14
set L8.dog1 ty 3
set L8.dog1 x 101.53476
set L8.dog1 y 2.76099396
set L8.dog2 ty 3
set L8.dog2 x 91.5756149
set L8.dog2 y 2.86804485
set L8.dog3 tx 11
set L8.dog3 ty 4
set L8.dog3 x 98.7410889
set L8.dog3 y 3.6027596
set L8.dog4 ty 4
set L8.dog4 x 99.6695862
set L8.dog4 y 3.58138633
set L8.farmer1 moving 0
set L8.farmer1 speed 0
set L8.farmer1 tx 10
set L8.farmer1 x 98.4347687
set L9.dog3 ty 7
set L9.dog3 x 112.752335
set L9.dog3 y 6.00623322
set pig cooldown 0
set pig x 113.066887
set pig y 1.08960533
set timer left 17.6392822
check 1981 1650 d17a5cc643a8df34
drop L9.bomb13
drop L9.bush(12,4)
set L8.dog1 moving 1
set L8.dog1 speed 2.1500001
set L8.dog1 tx 13
set L8.dog1 ty 2
set L8.dog1 x 100.747787
set L8.dog1 y 2.01772857
set L8.dog2 tx 3
set L8.dog2 ty 4
set L8.dog2 x 90.4973297
set L8.dog2 y 3.59961319
set L8.dog3 tx 12
set L8.dog3 ty 3
set L8.dog3 x 99.4939117
set L8.dog3 y 2.65080929
set L8.dog4 tx 10
set L8.dog4 x 97.5197678
set L8.dog4 y 3.59999871
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 9
set L9.dog3 ty 8
set L9.dog3 x 114.025414
set L9.dog3 y 6.79990435
set pig tx 12
set pig ty 2
set pig x 114.92173
set pig y 1.876122
set timer left 16.6392593
check 2041 1700 349244e50e0480d3
set L8.dog1 tx 12
set L8.dog1 ty 1
set L8.dog1 x 99.0195999
set L8.dog1 y 1.36571717
set L8.dog2 moving 0
set L8.dog2 speed 0
set L8.dog2 tx 2
set L8.dog2 ty 3
set L8.dog2 x 89.5575943
set L8.dog2 y 2.81916833
set L8.dog3 ty 4
set L8.dog3 x 99.759491
set L8.dog3 y 3.35862732
set L8.dog4 tx 8
set L8.dog4 ty 3
set L8.dog4 x 95.6860886
set L8.dog4 y 3.12421727
set L8.farmer1 moving 1
set L8.farmer1 speed 1.54999995
set L8.farmer1 tx 9
set L8.farmer1 x 97.0088501
set L9.dog3 moving 1
set L9.dog3 speed 2.22000003
set L9.dog3 tx 8
set L9.dog3 x 113.005478
set L9.dog3 y 6.59595442
set pig tx 13
set pig ty 4
set pig x 116.792557
set pig y 3.50533509
set timer left 15.6392365
check 2101 1750 b767f87151e516f5
set L8.dog1 x 99.0133286
set L8.dog1 y 1.36820555
set L8.dog2 moving 1
set L8.dog2 speed 2.0999999
set L8.dog2 tx 3
set L8.dog2 ty 4
set L8.dog2 x 90.4671021
set L8.dog2 y 3.58732986
set L8.dog3 tx 10
set L8.dog3 x 97.9999771
set L8.dog3 y 3.5999763
set L8.dog4 tx 7
set L8.dog4 ty 2
set L8.dog4 x 94.3047256
set L8.dog4 y 2.00010347
set L8.farmer1 tx 7
set L8.farmer1 x 95.4589386
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 ty 6
set L9.dog3 x 112.463249
set L9.dog3 y 5.23516607
set pig tx 14
set pig ty 6
set pig x 118.702316
set pig y 5.0783639
set timer left 14.6392136
check 2101 1750 ae30e2090c219514
set L8.dog1 x 99.0284119
set L8.dog1 y 1.40847301
set L8.dog2 x 90.509079
set L8.dog2 y 3.58871913
set L8.dog3 x 97.9579773
set L8.dog3 y 3.59998298
set L8.dog4 x 94.2617264
set L8.dog4 y 2.00002217
set L8.farmer1 x 95.4279404
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 118.752449
set pig y 5.10650587
set timer running 0
end 2101

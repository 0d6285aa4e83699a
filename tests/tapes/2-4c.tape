bristle-replay 1
game 0.1.0
content c7389d9190dd4801e19a05f8a5555ec076d6d001c4c61860e6f746b9661b93c3
level 2-4c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 1 -1
input 142 ax 0 1 -1
input 142 ax 1 0 -1
input 214 kd 41
input 215 ku 41
input 216 ax 0 -1 -1
input 266 ax 0 0 -1
input 369 ax 0 1 -1
input 497 kd 41
input 498 ku 41
input 499 ax 0 -1 -1
input 570 ax 0 0 -1
input 570 ax 1 -1 -1
input 600 ax 0 1 -1
input 600 ax 1 0 -1
input 608 kd 41
input 609 ku 41
input 610 ax 0 -1 -1
input 619 ax 0 0 -1
input 619 ax 1 1 -1
input 648 ax 0 1 -1
input 648 ax 1 0 -1
input 763 ax 0 0 -1
input 763 ax 1 -1 -1
input 794 ax 0 1 -1
input 794 ax 1 0 -1
input 821 kd 41
input 821 ax 0 -1 -1
input 822 ku 41
input 822 ax 0 0 -1
input 823 ax 0 -1 -1
input 853 ax 0 1 -1
input 858 ax 0 0 -1
input 858 ax 1 -1 -1
input 869 ax 1 1 -1
input 870 ax 1 -1 -1
input 871 ax 1 1 -1
input 872 ax 1 -1 -1
input 874 ax 1 1 -1
input 875 ax 1 -1 -1
input 876 ax 1 1 -1
input 877 ax 1 -1 -1
input 878 ax 1 1 -1
input 880 ax 1 -1 -1
input 881 ax 1 1 -1
input 882 ax 1 -1 -1
input 883 ax 1 1 -1
input 884 kd 41
input 884 ax 1 -1 -1
input 885 ku 41
input 886 ax 1 1 -1
input 887 ax 1 -1 -1
input 888 ax 1 1 -1
input 889 ax 1 -1 -1
input 890 ax 1 1 -1
input 892 ax 1 -1 -1
input 893 ax 1 1 -1
input 894 ax 1 -1 -1
input 895 ax 1 1 -1
input 896 ax 1 -1 -1
input 898 ax 1 1 -1
input 899 ax 1 -1 -1
input 900 ax 1 1 -1
input 901 ax 1 -1 -1
input 902 ax 1 1 -1
input 904 ax 1 -1 -1
input 905 ax 1 1 -1
input 906 ax 1 -1 -1
input 907 ax 1 1 -1
input 908 ax 1 -1 -1
input 910 ax 1 1 -1
input 911 ax 1 -1 -1
input 912 ax 1 1 -1
input 913 ax 1 -1 -1
input 914 ax 1 1 -1
input 916 ax 1 -1 -1
input 917 ax 1 1 -1
input 918 ax 1 -1 -1
input 919 ax 1 1 -1
input 920 ax 1 -1 -1
input 922 ax 1 1 -1
input 923 ax 1 -1 -1
input 924 ax 1 1 -1
input 925 ax 1 -1 -1
input 926 ax 1 1 -1
input 928 ax 1 -1 -1
input 929 ax 1 1 -1
input 930 ax 1 -1 -1
input 931 ax 1 1 -1
input 932 ax 1 -1 -1
input 934 ax 1 1 -1
input 935 ax 1 -1 -1
input 936 ax 1 1 -1
input 937 ax 1 -1 -1
input 938 ax 1 1 -1
input 940 ax 1 -1 -1
input 941 ax 1 1 -1
input 942 ax 1 -1 -1
input 943 ax 1 1 -1
input 944 ax 1 -1 -1
input 946 ax 1 1 -1
input 947 ax 1 -1 -1
input 948 ax 1 1 -1
input 949 ax 1 -1 -1
input 950 ax 1 1 -1
input 952 ax 1 -1 -1
input 953 ax 1 1 -1
input 954 ax 1 -1 -1
input 955 ax 1 1 -1
input 956 ax 1 -1 -1
input 958 ax 1 1 -1
input 959 ax 1 -1 -1
input 960 ax 1 1 -1
input 961 ax 1 -1 -1
input 962 ax 1 1 -1
input 964 ax 1 -1 -1
input 965 ax 1 1 -1
input 966 ax 1 -1 -1
input 967 ax 1 1 -1
input 973 ax 0 -1 -1
input 973 ax 1 0 -1
input 988 ax 0 0 -1
input 1009 ax 0 -1 -1
input 1069 ax 0 0 -1
input 1069 ax 1 1 -1
input 1103 ax 0 1 -1
input 1103 ax 1 0 -1
input 1132 ax 0 -1 -1
input 1150 ax 0 1 -1
input 1188 kd 41
input 1189 ku 41
input 1190 ax 0 -1 -1
input 1241 ax 0 0 -1
input 1241 ax 1 -1 -1
input 1272 ax 0 1 -1
input 1272 ax 1 0 -1
input 1320 kd 41
input 1321 ku 41
input 1345 ax 0 0 -1
input 1345 ax 1 1 -1
input 1358 ax 1 0 -1
input 1386 kd 41
input 1387 ku 41
input 1388 ax 1 1 -1
input 1406 ax 0 -1 -1
input 1406 ax 1 0 -1
input 1420 ax 0 0 -1
input 1511 ax 0 1 -1
input 1524 ax 0 0 -1
input 1524 ax 1 -1 -1
input 1554 ax 0 1 -1
input 1554 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325e353b1306416098a6feb1468a63b542b16212bb326095b397a0aa7bdd975a46faac24111
steps 51 ee0d682352562c9e77278971258f22b7f7e9b691d44e2e1dc085d346ac15eb6a9f3f603b7e84a597fb2538401cf718020f54d036224fb505031a16c05a3c3a77a1ceee68398ca499c8f10ddd90399f4fbf9190805e68957b8f9be92439aa890db80795a9
steps 101 dda36755248b7bb93e74a72178a7adcfbd0128be9da0133eab3a8677ac3905ca0c646fcb28d1d4083c3a84874b71b7016cdd78ba909076b7896d35d56033f8f5fc9e47024289a153ed83371ce934067a4759fc90b2fe696549baafa4a0b73fd42141c58f
steps 151 9fdeb14bc9709301ac39441f829a8460b49c53dfaa711bb6e56e11cfaa87de0bb236ec39a19bce5287d137654520aaedb6e0bf9fa6d91d61330263d8474c430d89b97362efd66b43a105bd8ea7009163964b2b2b38651d003362572e928ce9319cf8f6d0
steps 201 a5d84d80a9f09459cc52c37aafbc8f086a343f6244e2a75ec8e305ade62e67d7c3cc1a0ab0985e57a313d50429ebf34353e90cd7ef99a323fb350e1719ba0a1803775d3238ca58bb9610ccfc086366272f9b434d0a6cccda213323d376d839a5b3cc36af
steps 251 8ba825e5207dcafcf8fb26fdd458a8a1ef3296f4e705e75a3d0f9a26520db439951dd0b9953ec38dfda4ebaec0d4fe7b17d2852f7bca3fc298d76b6126935be7ecf4c24f66ead936cba14fa54963e1dedb9ca0864a62fac54b4011171e05fafd469ca549
steps 301 52aca726572814ae33c49fac2ea6ab6413487faf6d5940ad42c2e62395e6760793dd245e0bddd9acfcd3867a0edac23e4b5f66f76d273f3eb0a2fd83ecba83628d2bcd20095a9248ae6298c1703b214933d256dfac17e8a5cccea3fb438a07fec3fbc04c
steps 351 48b03462afe445ddfe101eb123066605f0ab1b09d8282e747b88c06524f9c8ff28b3e68f3ed1053c3f72037aec77802845d8776fc00af283d63896ad41ffb8e5c4d5584cf478a64ed0fa9d9055f97f809e09ce1e208f182d21b56e630bac9355e53e9570
steps 401 6ab9defeda45ac05dda366614c566392c371e534ed175353a0a4c1b2f365e9e1e116c5fd0e63bcca62acea01225ee6242ef6bc548ddd97a18124af0d2fd6a7c3908707f915213d0b4e062212a203858a6b58b25bacd805629f3e9f43d24b3f88572be3bc
steps 451 f3193dc6e08e465ac908e6cec92baed51284a38b05d7879e20cee78cf3f5d6f73af4af6003725562c78859c8d9cca6c03081c3f8d8ab64b09de1a52d4a0b044cb27a13264d5104c60df4ab7b71aaac53f8c6326733946c2b9a6d688289ee9af5085acc4d
steps 501 e830379f6ea817c08751c2d19587540e094916d2b5d6342c9ad91896c29b5bc8658ef74d400d17f75edeaad1ca9aa831be2e463f4c2f5a8cd1a1ee562ed5347ba45dca31c7d2aa2b32cbf0061e1815cbcf5b3445f4b9d4b756cf8e90b4e933df86d412c8
steps 551 57924aa83b20ee89a449e235ca921763e8b94ec0690f28dd61c599b592c52a2d34e2f0157009609d8ddfb1a3a882689fa35553219171b5cc061bc606bbeec8fda3871a6902eb1ae110eef6f0196d141f0f8d728a434af1b9df03a5842890a95377dc3620
steps 601 1177afc6576dcd482e3a7d385a41e95eec148811e9697bef491172e05ae0688a9e7aa1dad338d8d69c1a4ed28f7cb5a74e09213d85e98c0d2c60dc8d129480b680d48e302eac321fd4455e27b6186ceb35d6052b7d52e1e8b4fa25e54f7d062ee9a89b51
steps 651 40549d634412d7f4cda28e44bd087473d2a7a3d0848ad3358ef71de6d6e751911e8bf4d2c63af788b73d9fec4a684f4aba2021bf4c875bfa9ebf3cbe23212babf1285e49286d55f4027918a92d36f539a77079928735300afce624a25b91af6dee7e2cba
steps 701 a40605953d4c8c75a737c150b1dbbaf111dc1a45f888bb852a2e9d9fdf4f767419bf1f7f84d2fa839de1acf8ae281cccf5618c4e85c608f7a47ed67df1f4189a2b114c60bf4562aded1a75567d78dabc826322507d18b362587621ca942fc0b965444a9f
steps 751 84abbee94259784d794b55e7708a0dc06f39a9d2539abfe4b7dfad9a64762d48a7c4986a9ee1fe4867ef9d3b755a7092a329ba64960ca5b0d976fe0c5ab90a0edf936a898bd866d1f4c167053fd1d1991b36c79c29c07f3dedff35c72665e833a0eef5b7
steps 801 9da4f5ec1ea252c20c99fec599ea64818bba0934a1b85dce43c3ce273ef9b00c73ba1d5470198f334a8afa955fb66c343d1284e8762cc72f214891579eefeb8743e25081db6b7cf3cdc73501c76e9663b090a45f57a278eb7f985620df43694fbff8130d
steps 851 8571e0a724f59ebd629730b982e1a585eb635760c0ca44d5f7745cce16ded4f4566ce4fa64e9382d5994ea776cfa739432e85a70079fa64518cdf1971bb5af3c999a46531fd01c5ed9752f70c9417e4aba22aa93bf47874f87a5c14690f15ac1d8c5b483
steps 901 793afa2aa958f85239ee80b7325238fff4ee0bd869eba5e850caf3bbb651ecacd758323356b7af41dec951e9251c8cbacc773e80a47bcc45b4117424c7b688c72937583598e615a21738faab1b5a339dd2c259acf89e80f3870b9c1f9925408db9ef2046
steps 951 0fb853a83a60743d138e069b8d3bd75994900bfbe93abeca3d1f11adbfb39aef8530b6b9fa1d2b27f9f994fe680d9e34712e623f0c08fab7f8867b86061cd475bb730515fe6e39b99dd6a89d30858bab61f1a231ab202aed7a8a927dd9d5e714710152ce
steps 1001 e9efbcc42e318eba727999734c6664ffbb7b4fce91a9514d5adf829d169e22f12c930e7a1510f55590ffeb16a3e6d049fa337427c01bc01457ce67592ded1c52780bf999f67a10dc244a9fd7f9a41b1a4dada32588490e946f2d9599a50e4e313c5ce08d
steps 1051 3a0c487311244f793d3403d5275c86e364356bfbe5e5f5c3dbc6b538e80b676580b9a70fb269a5128b4ee7fdde18a3a1ab8dc1b844a276c22b854baa84c19029a6540857add1d09a7600fd4ead376002ecfaebe4294be1752c924f4a986e9b4c3769b235
steps 1101 5decfde62d594683b58f86b0289fae82ff5921fd402e394d5c1c4ee3fa0956579f0136361c6993e7794300ec3c3de78c6799824074004febf4c6077c88492b7cd7a4ca161f6e32a9a0e208ee3ee8cf34125993f1520c8f411da5e9cca590b8b60a6372d5
steps 1151 122d803b76eba786d725715016c4e0a1d70866d89ad7394b94a0da769cc083e2bae98e55663ba376a5f3e93fd781a5b8dd3ec76c5be355ac188676f8b1f7034c616fa8f9d0e3c0b9fbbcb5e0b03b87db81a5e6bd95c518e871a8eec23552751edfbb1139
steps 1201 e77ed66bb8d798159603b53f5d612f2ef669626b814e34d49b2a09aaf7bc5c03e41ccafff4558802c4cccbb7d2094e100a4218a3c5b791410f697937f8e77d6c860a66f98740ca8de13c04bfaa8b824d9b791a035829eba460d76d158ac6c91999300c3e
steps 1251 d1d93ab4357e3c7ddf53f5673d6846f73a280048ece11c308c3423ea3fa6e52dc4ac642ddcaf4d38dd99d390b3adddf19dc8e2c940bd24da0e263408b771928234ab7d4944fbd77519f0fec5afa656b3c2195da6154e098443be577818e802a3e1b85b9b
steps 1301 046b7c754e9f4eac628aa58548a16a170790a82f8485a1a092ae8f6e6950f98ca23d17b4e27096f8e7e80e6669b376b9c048e265c84c6976a749a5a5629148ab6035
check 61 50 a2eb2d2bcc634111
set L3.bush(10,8) exploded 0
set L3.bush(2,1) exploded 0
set L3.bush(3,1) exploded 0
set L3.bush(3,3) exploded 0
set L3.bush(3,6) exploded 0
set L3.bush(4,7) exploded 0
set L3.bush(5,5) exploded 0
set L3.bush(6,8) exploded 0
set L3.bush(7,2) exploded 0
set L3.bush(7,5) exploded 0
set L3.bush(8,6) exploded 0
set L3.bush(9,0) exploded 0
set L3.dog1 dead 0
set L3.dog1 moving 1
set L3.dog1 on 1
set L3.dog1 smells 0
set L3.dog1 speed 1.96000004
set L3.dog1 tx 4
set L3.dog1 ty 3
set L3.dog1 x 27.4702225
set L3.dog1 y 2.58726501
set L3.dog2 dead 0
set L3.dog2 moving 1
set L3.dog2 on 1
set L3.dog2 smells 0
set L3.dog2 speed 1.96000004
set L3.dog2 tx 7
set L3.dog2 ty 4
set L3.dog2 x 31.2228031
set L3.dog2 y 3.5999999
set L3.dog3 dead 0
set L3.dog3 moving 1
set L3.dog3 on 1
set L3.dog3 smells 0
set L3.dog3 speed 2.00999999
set L3.dog3 tx 8
set L3.dog3 ty 3
set L3.dog3 x 31.4758396
set L3.dog3 y 2.60224581
set L3.farmer1 moving 0
set L3.farmer1 on 1
set L3.farmer1 speed 0
set L3.farmer1 state 0
set L3.farmer1 tx 8
set L3.farmer1 ty 8
set L3.farmer1 x 33.0499992
set L3.farmer1 y 6.79999971
set L4.bush(10,1) exploded 0
set L4.bush(10,8) exploded 0
set L4.bush(12,0) exploded 0
set L4.bush(12,4) exploded 0
set L4.bush(12,7) exploded 0
set L4.bush(2,5) exploded 0
set L4.bush(3,0) exploded 0
set L4.bush(3,5) exploded 0
set L4.bush(5,1) exploded 0
set L4.bush(5,3) exploded 0
set L4.bush(6,0) exploded 0
set L4.bush(6,2) exploded 0
set L4.bush(6,4) exploded 0
set L4.bush(6,6) exploded 0
set L4.bush(6,8) exploded 0
set L4.bush(7,1) exploded 0
set L4.bush(8,5) exploded 0
set L4.bush(9,0) exploded 0
set L4.bush(9,4) exploded 0
set L4.bush(9,5) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 1
set L4.dog1 on 1
set L4.dog1 smells 0
set L4.dog1 speed 2.02999997
set L4.dog1 tx 4
set L4.dog1 ty 1
set L4.dog1 x 38.8780899
set L4.dog1 y 1.00823927
set L4.dog2 dead 0
set L4.dog2 moving 1
set L4.dog2 on 1
set L4.dog2 smells 0
set L4.dog2 speed 2.02999997
set L4.dog2 tx 11
set L4.dog2 ty 6
set L4.dog2 x 47.0995979
set L4.dog2 y 5.19999981
set L4.dog3 dead 0
set L4.dog3 moving 1
set L4.dog3 on 1
set L4.dog3 smells 0
set L4.dog3 speed 1.98000002
set L4.dog3 tx 11
set L4.dog3 ty 2
set L4.dog3 x 46.616394
set L4.dog3 y 1.99999988
set L4.dog4 dead 0
set L4.dog4 moving 0
set L4.dog4 on 1
set L4.dog4 smells 0
set L4.dog4 speed 0
set L4.dog4 tx 4
set L4.dog4 ty 6
set L4.dog4 x 40.4500008
set L4.dog4 y 5.19999981
set L4.dog5 dead 0
set L4.dog5 moving 1
set L4.dog5 on 1
set L4.dog5 smells 0
set L4.dog5 speed 1.98000002
set L4.dog5 tx 8
set L4.dog5 ty 3
set L4.dog5 x 43.6275253
set L4.dog5 y 3.006742
set L4.farmer1 moving 0
set L4.farmer1 on 1
set L4.farmer1 speed 0
set L4.farmer1 state 0
set L4.farmer1 tx 10
set L4.farmer1 ty 0
set L4.farmer1 x 44.6500015
set L4.farmer1 y 0.400000095
set L5.bush(10,0) exploded 0
set L5.bush(10,7) exploded 0
set L5.bush(11,3) exploded 0
set L5.bush(11,7) exploded 0
set L5.bush(12,3) exploded 0
set L5.bush(12,6) exploded 0
set L5.bush(2,3) exploded 0
set L5.bush(2,6) exploded 0
set L5.bush(3,3) exploded 0
set L5.bush(4,1) exploded 0
set L5.bush(5,2) exploded 0
set L5.bush(6,0) exploded 0
set L5.bush(6,4) exploded 0
set L5.bush(6,6) exploded 0
set L5.bush(6,8) exploded 0
set L5.bush(7,7) exploded 0
set L5.bush(8,1) exploded 0
set L5.bush(9,2) exploded 0
set L5.bush(9,7) exploded 0
set L5.dog1 dead 0
set L5.dog1 moving 0
set L5.dog1 on 0
set L5.dog1 smells 0
set L5.dog1 speed 2.04999995
set L5.dog1 tx 4
set L5.dog1 ty 4
set L5.dog1 x 53.8499985
set L5.dog1 y 3.5999999
set L5.dog2 dead 0
set L5.dog2 moving 0
set L5.dog2 on 0
set L5.dog2 smells 0
set L5.dog2 speed 2.04999995
set L5.dog2 tx 10
set L5.dog2 ty 6
set L5.dog2 x 60.4500008
set L5.dog2 y 5.19999981
set L5.dog3 dead 0
set L5.dog3 moving 0
set L5.dog3 on 0
set L5.dog3 smells 0
set L5.dog3 speed 2
set L5.dog3 tx 8
set L5.dog3 ty 4
set L5.dog3 x 57.8499985
set L5.dog3 y 3.5999999
set L5.dog4 dead 0
set L5.dog4 moving 0
set L5.dog4 on 0
set L5.dog4 smells 0
set L5.dog4 speed 2
set L5.dog4 tx 12
set L5.dog4 ty 0
set L5.dog4 x 60.6500015
set L5.dog4 y 0.400000095
set L5.dog5 dead 0
set L5.dog5 moving 0
set L5.dog5 on 0
set L5.dog5 smells 0
set L5.dog5 speed 2
set L5.dog5 tx 8
set L5.dog5 ty 6
set L5.dog5 x 58.4500008
set L5.dog5 y 5.19999981
set L5.farmer1 moving 0
set L5.farmer1 on 0
set L5.farmer1 speed 1.54999995
set L5.farmer1 state -1
set L5.farmer1 tx 10
set L5.farmer1 ty 4
set L5.farmer1 x 59.8499985
set L5.farmer1 y 3.5999999
set flow expired 0
set flow level 4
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
set pig x 35.5870972
set pig y 2.89887595
set timer left 39.6399918
set timer running 1
check 121 100 3afb079ac53a95a9
set L3.dog1 tx 3
set L3.dog1 ty 4
set L3.dog1 x 26.9404755
set L3.dog1 y 3.59801912
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 6
set L3.dog2 x 29.8508091
set L3.dog3 tx 7
set L3.dog3 ty 4
set L3.dog3 x 30.8782368
set L3.dog3 y 3.59945679
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 2
set L4.dog1 x 39.2487335
set L4.dog1 y 1.99662757
set L4.dog2 tx 12
set L4.dog2 ty 5
set L4.dog2 x 48.2046089
set L4.dog2 y 4.55096149
set L4.dog3 tx 10
set L4.dog3 ty 3
set L4.dog3 x 45.4793053
set L4.dog3 y 2.5980258
set L4.dog5 ty 1
set L4.dog5 x 42.9323006
set L4.dog5 y 1.15280557
set pig ty 7
set pig x 36.6405258
set pig y 5.70785666
set timer left 38.6399689
check 181 150 693b40dd0cd7c58f
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 2
set L3.dog1 x 25.8820992
set L3.dog1 y 3.59999156
set L3.dog2 moving 1
set L3.dog2 speed 1.96000004
set L3.dog2 tx 8
set L3.dog2 x 31.4188023
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 5
set L3.dog3 x 28.8682728
set L3.dog3 y 3.59999919
set L4.dog1 moving 1
set L4.dog1 speed 2.02999997
set L4.dog1 tx 2
set L4.dog1 x 37.4217415
set L4.dog1 y 1.99998534
set L4.dog2 ty 6
set L4.dog2 x 48.4344368
set L4.dog2 y 5.15856266
set L4.dog3 x 45.4194374
set L4.dog3 y 2.45125246
set L4.dog4 smells 1
set L4.dog5 x 43.0713501
set L4.dog5 y 1.5235908
set L4.farmer1 state 1
set pig tx 2
set pig ty 8
set pig x 38.9699745
set pig y 6.69684124
set timer left 37.639946
check 241 200 23c203aafa68f6d0
set L3.dog1 moving 1
set L3.dog1 speed 1.96000004
set L3.dog1 ty 3
set L3.dog1 x 25.4275265
set L3.dog1 y 2.47317624
set L3.dog2 tx 10
set L3.dog2 x 33.3787956
set L3.dog3 moving 1
set L3.dog3 speed 2.00999999
set L3.dog3 tx 6
set L3.dog3 x 29.6320591
set L4.bomb1 exploded 0
set L4.bomb1 x 41.0499992
set L4.bomb1 y 6.79999971
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 1
set L4.dog1 x 36.2849464
set L4.dog1 y 1.9999994
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 11
set L4.dog2 x 47.4743156
set L4.dog2 y 5.19991589
set L4.dog3 tx 8
set L4.dog3 ty 2
set L4.dog3 x 43.7475815
set L4.dog3 y 2.00003862
set L4.dog5 ty 4
set L4.dog5 x 43.7665749
set L4.dog5 y 3.37752533
set pig cooldown 1
set pig x 39.449543
set pig y 6.7019701
set timer left 36.6399231
check 301 250 9ab380846fb436af
set L3.dog1 tx 1
set L3.dog1 ty 2
set L3.dog1 x 23.7732201
set L3.dog1 y 2.00053835
set L3.dog2 ty 5
set L3.dog2 x 34.0147591
set L3.dog2 y 4.04030418
set L3.dog3 ty 2
set L3.dog3 x 29.2127819
set L3.dog3 y 1.90074766
set L4.dog1 moving 1
set L4.dog1 speed 2.02999997
set L4.dog1 tx 2
set L4.dog1 x 37.6653404
set L4.dog2 moving 1
set L4.dog2 speed 2.02999997
set L4.dog2 tx 10
set L4.dog2 ty 5
set L4.dog2 x 46.1811333
set L4.dog2 y 4.48051023
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 tx 7
set L4.dog3 x 42.2823677
set L4.dog3 y 2.00000048
set L4.dog4 smells 0
set L4.dog5 ty 2
set L4.dog5 x 43.2382011
set L4.dog5 y 1.96853542
set L4.farmer1 state 0
set pig cooldown 0
set pig tx 1
set pig x 38.1895142
set timer left 35.6399002
check 361 300 05a3c552fcd0a549
drop L4.bomb1
drop L4.dog4
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 0
set L3.dog1 ty 1
set L3.dog1 x 22.9631748
set L3.dog1 y 1.23360229
set L3.dog2 ty 7
set L3.dog2 x 34.7032661
set L3.dog2 y 5.87538671
set L3.dog3 ty 1
set L3.dog3 x 28.9022522
set L3.dog3 y 1.07265854
set L4.bush(6,8) exploded 1
set L4.dog1 tx 4
set L4.dog1 ty 1
set L4.dog1 x 39.0925102
set L4.dog1 y 1.58161879
set L4.dog2 ty 4
set L4.dog2 x 45.9807281
set L4.dog2 y 3.94861054
set L4.dog3 moving 1
set L4.dog3 speed 1.98000002
set L4.dog3 tx 8
set L4.dog3 ty 1
set L4.dog3 x 42.9688301
set L4.dog3 y 1.25327492
set L4.dog5 ty 0
set L4.dog5 x 42.7654495
set L4.dog5 y 0.707858801
set timer left 34.6398773
check 421 350 057f4da24c6dc04c
drop L4.bush(6,8)
set L3.dog1 moving 1
set L3.dog1 speed 1.96000004
set L3.dog1 tx 1
set L3.dog1 ty 0
set L3.dog1 x 23.5219803
set L3.dog1 y 0.403399944
set L3.dog2 ty 6
set L3.dog2 x 34.5518723
set L3.dog2 y 5.47164106
set L3.dog3 tx 7
set L3.dog3 ty 0
set L3.dog3 x 29.9883633
set L3.dog3 y 0.400502682
set L4.dog1 x 39.0787773
set L4.dog1 y 1.54340935
set L4.dog2 tx 11
set L4.dog2 ty 6
set L4.dog2 x 47.1672897
set L4.dog2 y 5.19025946
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 tx 7
set L4.dog3 ty 0
set L4.dog3 x 41.6600304
set L4.dog3 y 0.400000811
set L4.dog5 ty 3
set L4.dog5 x 43.4606743
set L4.dog5 y 2.5617938
set pig tx 4
set pig x 40.8295746
set timer left 33.6398544
check 481 400 085a3064d1ba9570
set L3.dog1 tx 3
set L3.dog1 x 25.4819317
set L3.dog1 y 0.400001049
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 ty 4
set L3.dog2 x 33.8636665
set L3.dog2 y 3.63644695
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 8
set L3.dog3 ty 1
set L3.dog3 x 30.9437733
set L3.dog3 y 1.18435574
set L4.dog1 tx 2
set L4.dog1 ty 2
set L4.dog1 x 37.7070541
set L4.dog1 y 1.99999571
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 12
set L4.dog2 x 48.4257469
set L4.dog2 y 5.19996929
set L4.dog3 moving 1
set L4.dog3 speed 1.98000002
set L4.dog3 tx 8
set L4.dog3 x 42.6568565
set L4.dog3 y 0.509356976
set L4.dog5 x 43.5440979
set L4.dog5 y 2.78426838
set pig tx 7
set pig x 43.8296432
set timer left 32.6398315
check 541 450 0e31383ad420e3bc
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 4
set L3.dog1 x 26.6187267
set L3.dog1 y 0.400000095
set L3.dog2 moving 1
set L3.dog2 speed 1.96000004
set L3.dog2 tx 9
set L3.dog2 x 32.6099396
set L3.dog2 y 3.60090685
set L3.dog3 moving 1
set L3.dog3 speed 2.00999999
set L3.dog3 tx 9
set L3.dog3 ty 2
set L3.dog3 x 31.8031273
set L3.dog3 y 1.98879528
set L4.bomb2 exploded 0
set L4.bomb2 x 45.0499992
set L4.bomb2 y 6.79999971
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 1
set L4.dog1 x 36.9519997
set L4.dog1 y 1.20515442
set L4.dog2 moving 1
set L4.dog2 speed 2.02999997
set L4.dog2 tx 11
set L4.dog2 x 47.3295517
set L4.dog2 y 5.19999981
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 ty 2
set L4.dog3 x 43.2427139
set L4.dog3 y 1.98067772
set L4.dog5 ty 1
set L4.dog5 x 42.8488731
set L4.dog5 y 0.930333138
set pig cooldown 1
set pig tx 6
set pig x 42.6188812
set pig y 6.74230576
set timer left 31.6398087
check 601 500 bdafca7dc3b3cc4d
set L3.dog1 moving 1
set L3.dog1 speed 1.96000004
set L3.dog1 tx 3
set L3.dog1 x 25.3643322
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 8
set L3.dog2 ty 5
set L3.dog2 x 32.1412811
set L3.dog2 y 4.37551737
set L3.dog3 tx 10
set L3.dog3 ty 1
set L3.dog3 x 33.0236092
set L3.dog3 y 1.42651677
set L4.dog1 moving 1
set L4.dog1 speed 2.02999997
set L4.dog1 ty 2
set L4.dog1 x 37.3796082
set L4.dog1 y 2.34562016
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 10
set L4.dog2 ty 5
set L4.dog2 x 46.1544037
set L4.dog2 y 4.41076899
set L4.dog3 moving 1
set L4.dog3 speed 1.98000002
set L4.dog3 ty 4
set L4.dog3 x 43.8128319
set L4.dog3 y 3.50088596
set L4.dog5 ty 2
set L4.dog5 x 43.1547775
set L4.dog5 y 1.74606204
set pig cooldown 0
set pig tx 4
set pig ty 6
set pig x 40.7121353
set pig y 5.33781767
set timer left 30.6397858
check 661 550 08881541072412c8
drop L4.bomb2
drop L4.bush(10,8)
set L3.dog1 tx 1
set L3.dog1 x 23.4043407
set L3.dog2 moving 1
set L3.dog2 speed 1.96000004
set L3.dog2 tx 7
set L3.dog2 ty 4
set L3.dog2 x 31.224638
set L3.dog2 y 3.60182452
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 ty 0
set L3.dog3 x 32.6524925
set L3.dog3 y 0.406685114
set L4.bomb3 exploded 0
set L4.bomb3 x 41.4500008
set L4.bomb3 y 5.19999981
set L4.dog1 tx 3
set L4.dog1 ty 4
set L4.dog1 x 38.5661011
set L4.dog1 y 3.58939075
set L4.dog2 moving 1
set L4.dog2 speed 2.02999997
set L4.dog2 ty 6
set L4.dog2 x 46.5247421
set L4.dog2 y 5.39927435
set L4.dog3 ty 3
set L4.dog3 x 43.6598816
set L4.dog3 y 3.09302163
set L4.dog5 ty 4
set L4.dog5 x 43.8499985
set L4.dog5 y 3.59999895
set L4.key1 on 1
set L4.key1 x 47.0499992
set L4.key1 y 6.79999971
set pig cooldown 1
set pig tx 5
set pig ty 8
set pig x 41.8158722
set pig y 6.70029306
set timer left 29.6397629
check 721 600 9687512b70ab3620
set L3.dog1 tx 0
set L3.dog1 ty 1
set L3.dog1 x 22.8067036
set L3.dog1 y 0.805312395
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 6
set L3.dog2 x 29.852644
set L3.dog2 y 3.60000014
set L3.dog3 moving 1
set L3.dog3 speed 2.00999999
set L3.dog3 ty 2
set L3.dog3 x 32.9639702
set L3.dog3 y 1.9910835
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 4
set L4.dog1 x 39.8245354
set L4.dog1 y 3.59996247
set L4.dog2 smells 1
set L4.dog2 speed 2.19916654
set L4.dog2 x 46.5366135
set L4.dog2 y 5.43096113
set L4.dog3 tx 9
set L4.dog3 ty 2
set L4.dog3 x 44.0880966
set L4.dog3 y 2.00289059
set L4.dog5 ty 2
set L4.dog5 x 43.1547737
set L4.dog5 y 1.74606371
set L4.farmer1 state 1
set pig cooldown 0
set pig tx 8
set pig x 44.8039627
set pig y 6.74918318
set timer left 28.63974
check 781 650 d7f5cd2e70909b51
drop L4.bomb3
drop L4.bush(6,6)
set L3.dog1 tx 1
set L3.dog1 ty 2
set L3.dog1 x 23.9485168
set L3.dog1 y 1.99442255
set L3.dog2 moving 1
set L3.dog2 speed 1.96000004
set L3.dog2 ty 6
set L3.dog2 x 30.4146595
set L3.dog2 y 5.10572958
set L3.dog3 tx 8
set L3.dog3 x 31.1544037
set L3.dog3 y 1.70212495
set L4.dog1 moving 1
set L4.dog1 speed 2.33449984
set L4.dog1 tx 2
set L4.dog1 x 38.3101158
set L4.dog1 y 3.59999943
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 12
set L4.dog2 ty 5
set L4.dog2 x 48.1675415
set L4.dog2 y 4.46028376
set L4.dog3 speed 2.27699995
set L4.dog3 tx 10
set L4.dog3 x 45.2424164
set L4.dog3 y 2.00000024
set L4.dog5 speed 2.27699995
set L4.dog5 ty 1
set L4.dog5 x 42.8933716
set L4.dog5 y 1.04898477
set L4.key1 on 0
set pig key 1
set pig tx 10
set pig ty 7
set pig x 46.5879822
set pig y 5.90649033
set timer left 27.6397171
check 841 700 9f9dc31620e92cba
set L3.dog1 tx 2
set L3.dog1 ty 3
set L3.dog1 x 25.4814548
set L3.dog1 y 2.62191796
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 ty 7
set L3.dog2 x 30.7449856
set L3.dog2 y 5.98662901
set L3.dog3 ty 1
set L3.dog3 x 30.9855499
set L3.dog3 y 1.29339361
set L4.bomb4 exploded 0
set L4.bomb4 x 47.4500008
set L4.bomb4 y 5.19999981
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 1
set L4.dog1 x 36.8626671
set L4.dog2 moving 1
set L4.dog2 speed 3.50174999
set L4.dog2 tx 11
set L4.dog2 ty 6
set L4.dog2 x 47.5320625
set L4.dog2 y 5.19834328
set L4.dog3 tx 8
set L4.dog3 x 43.1613159
set L4.dog3 y 1.70585549
set L4.dog5 tx 9
set L4.dog5 ty 2
set L4.dog5 x 44.5201874
set L4.dog5 y 1.99997163
set L4.dog6 dead 0
set L4.dog6 moving 0
set L4.dog6 on 1
set L4.dog6 smells 0
set L4.dog6 speed 0
set L4.dog6 tx 11
set L4.dog6 ty 0
set L4.dog6 x 45.6500015
set L4.dog6 y 0.400000095
set L4.farmer1 state 0
set pig cooldown 1
set pig ty 6
set pig x 46.7162361
set pig y 5.28851557
set timer left 26.6396942
check 901 750 675120abf7ae4a9f
set L3.dog1 ty 4
set L3.dog1 x 25.8270836
set L3.dog1 y 3.53894424
set L3.dog2 moving 1
set L3.dog2 speed 1.96000004
set L3.dog2 ty 5
set L3.dog2 x 30.1944256
set L3.dog2 y 4.51846647
set L3.dog3 tx 9
set L3.dog3 ty 2
set L3.dog3 x 32.5251732
set L3.dog3 y 1.99987185
set L4.bomb5 exploded 0
set L4.bomb5 x 46.1500015
set L4.bomb5 y 4.39999962
set L4.dog1 tx 2
set L4.dog1 ty 3
set L4.dog1 x 37.5539932
set L4.dog1 y 2.81090164
set L4.dog2 tx 10
set L4.dog2 ty 5
set L4.dog2 x 46.2578735
set L4.dog2 y 4.6860218
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 ty 0
set L4.dog3 x 42.6627922
set L4.dog3 y 0.434096336
set L4.dog5 smells 1
set L4.dog5 speed 2.54264975
set L4.dog5 tx 10
set L4.dog5 ty 4
set L4.dog5 x 45.8017693
set L4.dog5 y 3.47141576
set L4.farmer1 state 1
set pig hp 2
set pig x 46.1876793
set pig y 4.83907938
set timer left 25.6396713
check 961 800 ad3adb3c2219f5b7
drop L4.bomb4
drop L4.dog5
set L3.dog1 tx 4
set L3.dog1 x 27.761364
set L3.dog1 y 3.59993744
set L3.dog2 x 30.0843163
set L3.dog2 y 4.22483397
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 10
set L3.dog3 ty 1
set L3.dog3 x 32.9534149
set L3.dog3 y 1.20914388
set L4.dog1 moving 1
set L4.dog1 speed 2.33449984
set L4.dog1 ty 4
set L4.dog1 x 37.3822861
set L4.dog1 y 3.59881949
set L4.dog2 smells 0
set L4.dog2 speed 3.46284151
set L4.dog2 tx 11
set L4.dog2 ty 8
set L4.dog2 x 48.2904663
set L4.dog2 y 6.79958916
set L4.dog3 moving 1
set L4.dog3 speed 2.27699995
set L4.dog3 ty 2
set L4.dog3 x 43.2224464
set L4.dog3 y 1.92651939
set pig cooldown 0
set timer left 24.6396484
check 1021 850 b6bd83c27d5b130d
drop L4.bomb5
set L3.dog1 ty 3
set L3.dog1 x 27.4356518
set L3.dog1 y 2.49562168
set L3.dog2 tx 7
set L3.dog2 ty 4
set L3.dog2 x 31.143919
set L3.dog2 y 3.60001183
set L3.dog3 moving 1
set L3.dog3 speed 2.00999999
set L3.dog3 ty 2
set L3.dog3 x 33.2498436
set L3.dog3 y 1.99958503
set L4.bomb6 exploded 0
set L4.bomb6 x 45.1500015
set L4.bomb6 y 4.39999962
set L4.bush(9,5) exploded 1
set L4.dog1 tx 1
set L4.dog1 x 36.8687172
set L4.dog1 y 3.59995818
set L4.dog2 smells 1
set L4.dog2 speed 3.03485036
set L4.dog2 x 47.8796158
set L4.dog2 y 6.79999971
set L4.dog3 x 43.3663521
set L4.dog3 y 2.31028605
set pig tx 9
set pig x 44.9519234
set pig y 5.06379747
set timer left 23.6396255
check 1081 900 9d8527cb8219b483
drop L4.bush(9,5)
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 5
set L3.dog1 ty 2
set L3.dog1 x 28.2367477
set L3.dog1 y 2.00024581
set L3.dog2 tx 8
set L3.dog2 x 32.1239166
set L3.dog2 y 3.5999999
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 ty 4
set L3.dog3 x 33.8426743
set L3.dog3 y 3.58047509
set L4.dog1 tx 2
set L4.dog1 ty 2
set L4.dog1 x 37.374485
set L4.dog1 y 2.33195972
set L4.dog2 moving 0
set L4.dog2 smells 0
set L4.dog2 speed 0
set L4.dog2 tx 10
set L4.dog2 ty 6
set L4.dog2 x 46.4572067
set L4.dog2 y 5.21919346
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 tx 9
set L4.dog3 x 44.2106819
set L4.dog3 y 2.00046635
set pig tx 6
set pig ty 7
set pig x 42.7712975
set pig y 5.66231537
set timer left 22.6396027
check 1141 950 8e4d533229512046
drop L4.bomb6
set L3.dog1 moving 1
set L3.dog1 speed 1.96000004
set L3.dog1 tx 4
set L3.dog1 x 27.297224
set L3.dog1 y 2.11041689
set L3.dog2 tx 10
set L3.dog2 x 33.9316101
set L3.dog2 y 3.82010698
set L3.dog3 moving 1
set L3.dog3 speed 2.00999999
set L3.dog3 ty 3
set L3.dog3 x 33.5886078
set L3.dog3 y 2.90294838
set L4.bush(8,5) exploded 1
set L4.bush(9,4) exploded 1
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 4
set L4.dog1 x 39.2203865
set L4.dog1 y 2.00000787
set L4.dog2 moving 1
set L4.dog2 speed 2.33449984
set L4.dog2 ty 8
set L4.dog2 x 47.2824211
set L4.dog2 y 6.79632521
set L4.dog3 moving 1
set L4.dog3 speed 2.27699995
set L4.dog3 tx 8
set L4.dog3 ty 3
set L4.dog3 x 43.6663704
set L4.dog3 y 3.1100378
set pig tx 7
set pig ty 8
set pig x 44.0959625
set pig y 6.72647285
set timer left 21.6395798
check 1201 1000 bd978528ca6052ce
drop L4.bush(8,5)
drop L4.bush(9,4)
set L3.dog1 ty 4
set L3.dog1 x 27.4507618
set L3.dog1 y 3.5881834
set L3.dog2 ty 7
set L3.dog2 x 34.6206207
set L3.dog2 y 5.65501118
set L3.dog3 ty 1
set L3.dog3 x 32.8828583
set L3.dog3 y 1.02093792
set L4.bomb7 exploded 0
set L4.bomb7 x 46.0499992
set L4.bomb7 y 6.79999971
set L4.dog1 moving 1
set L4.dog1 speed 2.33449984
set L4.dog1 ty 3
set L4.dog1 x 39.5227623
set L4.dog1 y 2.7338891
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 11
set L4.dog2 x 48.0294304
set L4.dog2 y 6.79990196
set L4.dog3 ty 4
set L4.dog3 x 43.7941971
set L4.dog3 y 3.45119643
set pig cooldown 1
set pig tx 8
set pig x 45.171257
set pig y 6.74934149
set timer left 20.6395569
check 1261 1050 c493914d43afe08d
set L3.dog1 tx 3
set L3.dog1 x 26.4316807
set L3.dog1 y 3.59985399
set L3.dog2 ty 6
set L3.dog2 x 34.5793419
set L3.dog2 y 5.54489613
set L3.dog3 x 32.8122711
set L3.dog3 y 0.832740307
set L4.dog1 x 39.6724319
set L4.dog1 y 3.12652469
set L4.dog2 moving 1
set L4.dog2 speed 2.33449984
set L4.dog2 tx 10
set L4.dog2 ty 6
set L4.dog2 x 46.5810165
set L4.dog2 y 5.54762411
set L4.dog3 ty 1
set L4.dog3 x 42.9946861
set L4.dog3 y 1.31916308
set pig cooldown 0
set pig tx 6
set pig ty 7
set pig x 42.833046
set pig y 5.79438925
set timer left 19.639534
check 1321 1100 e13041cbad6ab235
drop L4.bomb7
set L3.dog1 tx 1
set L3.dog1 x 24.4716892
set L3.dog1 y 3.59999943
set L3.dog2 ty 4
set L3.dog2 x 33.89114
set L3.dog2 y 3.70970154
set L3.dog3 ty 3
set L3.dog3 x 33.5180283
set L3.dog3 y 2.71475005
set L4.bomb8 exploded 0
set L4.bomb8 x 45.4500008
set L4.bomb8 y 5.19999981
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 3
set L4.dog1 ty 2
set L4.dog1 x 38.2826271
set L4.dog1 y 2.00108242
set L4.dog2 moving 0
set L4.dog2 smells 1
set L4.dog2 speed 0
set L4.dog2 tx 9
set L4.dog2 ty 5
set L4.dog2 x 45.205658
set L4.dog2 y 4.40062094
set L4.dog3 ty 2
set L4.dog3 x 43.1386032
set L4.dog3 y 1.70292807
set pig cooldown 1
set pig tx 9
set pig ty 6
set pig x 45.0948181
set pig y 5.24879551
set timer left 18.6395111
check 1381 1150 f111d0bbb13672d5
set L3.dog1 moving 0
set L3.dog1 speed 0
set L3.dog1 tx 0
set L3.dog1 ty 3
set L3.dog1 x 23.5516949
set L3.dog1 y 2.80406332
set L3.dog2 tx 9
set L3.dog2 x 33.3151855
set L3.dog2 y 3.6166544
set L3.dog3 moving 0
set L3.dog3 speed 0
set L3.dog3 tx 9
set L3.dog3 ty 4
set L3.dog3 x 32.8780785
set L3.dog3 y 3.5994482
set L4.dog1 moving 1
set L4.dog1 speed 2.33449984
set L4.dog1 tx 4
set L4.dog1 x 39.2163887
set L4.dog1 y 2.00003815
set L4.dog2 moving 1
set L4.dog2 speed 3.50174999
set L4.dog2 ty 6
set L4.dog2 x 45.7803764
set L4.dog2 y 5.15884161
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 tx 7
set L4.dog3 x 42.2790031
set L4.dog3 y 1.9987849
set L4.dog7 dead 0
set L4.dog7 moving 0
set L4.dog7 on 1
set L4.dog7 smells 0
set L4.dog7 speed 0
set L4.dog7 tx 11
set L4.dog7 ty 0
set L4.dog7 x 45.6500015
set L4.dog7 y 0.400000095
set L4.farmer1 state 0
set pig cooldown 0
set pig tx 10
set pig ty 7
set pig x 46.5265999
set pig y 5.86677027
set timer left 17.6394882
check 1441 1200 6e76b40787661139
set L3.dog1 moving 1
set L3.dog1 speed 1.96000004
set L3.dog1 ty 2
set L3.dog1 x 23.4583893
set L3.dog1 y 2.02671933
set L3.dog2 tx 8
set L3.dog2 x 31.3554878
set L3.dog2 y 3.60000825
set L3.dog3 moving 1
set L3.dog3 speed 2.00999999
set L3.dog3 tx 10
set L3.dog3 x 33.6820641
set L3.dog3 y 3.59990597
set L4.bomb9 exploded 0
set L4.bomb9 x 46.75
set L4.bomb9 y 5.99999952
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 1
set L4.dog1 x 38.9508858
set L4.dog1 y 1.20265532
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 11
set L4.dog2 x 47.3899918
set L4.dog2 y 5.1998558
set L4.dog3 moving 1
set L4.dog3 speed 2.27699995
set L4.dog3 tx 8
set L4.dog3 ty 3
set L4.dog3 x 43.5187073
set L4.dog3 y 2.72044063
set pig cooldown 1
set pig tx 9
set pig ty 8
set pig x 46.1826134
set pig y 6.70946312
set timer left 16.6394653
check 1501 1250 33ed5f9fd9b60c3e
drop L4.bomb8
drop L4.dog2
set L3.dog1 tx 1
set L3.dog1 x 23.9675293
set L3.dog1 y 2.00019741
set L3.dog2 moving 0
set L3.dog2 speed 0
set L3.dog2 tx 6
set L3.dog2 x 29.8658943
set L3.dog2 y 3.60000014
set L3.dog3 ty 3
set L3.dog3 x 33.665596
set L3.dog3 y 3.10835886
set L4.dog1 moving 1
set L4.dog1 speed 2.33449984
set L4.dog1 tx 3
set L4.dog1 ty 2
set L4.dog1 x 37.8453979
set L4.dog1 y 1.99990296
set L4.dog3 moving 0
set L4.dog3 speed 0
set L4.dog3 tx 7
set L4.dog3 ty 4
set L4.dog3 x 42.8837509
set L4.dog3 y 3.59907174
set pig cooldown 0
set timer left 15.6394424
check 1561 1300 e0c51ec60f3c5b9b
drop L4.bomb9
set L3.dog1 tx 0
set L3.dog1 ty 1
set L3.dog1 x 22.8112755
set L3.dog1 y 0.829377651
set L3.dog2 moving 1
set L3.dog2 speed 1.96000004
set L3.dog2 tx 7
set L3.dog2 x 30.9242897
set L3.dog3 tx 9
set L3.dog3 ty 4
set L3.dog3 x 32.3617516
set L3.dog3 y 3.59996009
set L4.dog1 tx 2
set L4.dog1 ty 3
set L4.dog1 x 37.5328751
set L4.dog1 y 2.7540946
set L4.dog3 moving 1
set L4.dog3 smells 1
set L4.dog3 speed 2.7323997
set L4.dog3 tx 8
set L4.dog3 x 44.0662766
set L4.dog3 y 3.599967
set L4.farmer1 state 1
set pig tx 10
set pig ty 6
set pig x 46.6759224
set pig y 5.30497503
set timer left 14.6394196
check 1601 1333 d7d89d604424c375
set L3.dog1 tx 1
set L3.dog1 ty 0
set L3.dog1 x 23.5609455
set L3.dog1 y 0.402311802
set L3.dog2 tx 8
set L3.dog2 x 32.2570839
set L3.dog3 tx 7
set L3.dog3 x 30.994976
set L3.dog3 y 3.59999776
set L4.dog1 speed 2.02999997
set L4.dog1 tx 3
set L4.dog1 ty 2
set L4.dog1 x 38.0477982
set L4.dog1 y 2.00221777
set L4.dog3 smells 0
set L4.dog3 speed 2.97000003
set L4.dog3 tx 10
set L4.dog3 x 46.2840652
set L4.dog3 y 3.60000229
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 48.7156067
set pig y 5.30033684
set timer left 13.9794044
set timer running 0
end 1601

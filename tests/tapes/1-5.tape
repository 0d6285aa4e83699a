bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 1-5
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 0 1 -1
input 73 kd 41
input 74 ku 41
input 75 ax 0 -1 -1
input 104 ax 0 0 -1
input 104 ax 1 -1 -1
input 119 ax 1 0 -1
input 192 ax 1 -1 -1
input 198 ax 1 1 -1
input 199 ax 1 0 -1
input 220 ax 1 1 -1
input 236 ax 0 1 -1
input 236 ax 1 0 -1
input 360 kd 41
input 360 ax 0 -1 -1
input 361 ku 41
input 362 ax 0 0 -1
input 362 ax 1 -1 -1
input 409 ax 1 0 -1
input 485 ax 1 1 -1
input 532 ax 0 1 -1
input 532 ax 1 0 -1
input 565 ax 0 0 -1
input 565 ax 1 1 -1
input 577 kd 41
input 578 ku 41
input 579 ax 1 -1 -1
input 587 ax 0 -1 -1
input 587 ax 1 0 -1
input 622 ax 0 0 -1
input 732 ax 1 1 -1
input 762 ax 0 1 -1
input 762 ax 1 0 -1
input 811 kd 41
input 812 ku 41
input 813 ax 0 -1 -1
input 822 ax 0 0 -1
input 822 ax 1 -1 -1
input 852 ax 0 1 -1
input 852 ax 1 0 -1
input 881 kd 41
input 882 ku 41
input 883 ax 0 -1 -1
input 935 ax 0 0 -1
input 936 ax 0 -1 -1
input 956 ax 0 0 -1
input 956 ax 1 1 -1
input 986 ax 0 1 -1
input 986 ax 1 0 -1
input 1061 ax 0 0 -1
input 1061 ax 1 -1 -1
input 1124 ax 0 1 -1
input 1124 ax 1 0 -1
steps 1 232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252e85a3f28c3aa4e6c748cc413d112965ca76d2011ad1e9d9105cb4bdf6248a080ed3eb29
steps 51 9b27ffc0da5aceee5ce6ffc95755d31b1fd6b8dd553d212a8f41b81ae32eb7c7a3dae3dfb9755950c860cccf473bb536602cf67292af75b7a239fa247955599055b501254a2f249f655df67f0718ca16d7623291e91f37f93f20ff836fda44903199d05f
steps 101 dd5c1c554d02995db032cce7acef9f45819d12564356847ff927273a49e3e4d933722170385f2c73cb7e12d0f8a980689f011eb5b84ad32096f217367cc6004a4d2cc0c55a7233182c8b901c43cf3a575e052bcc614c0cc004c2d2cf21c41bb5751a1e0c
steps 151 0d08202484027195a842bec7ef7085bb971bad199e704ada515a6d10b2ae90c0769af63139421cf0f022096dfd3c6a9ff52fbb632d22039d1418832c555dc2b39eec8e351df76a2dacce45019341ee7eaf96f885041cc0d73451f253022429d5625d6a16
steps 201 79f380e1b9bb1111aec4440ced7d9007ae377c5992cd633490b7e0b1dab9655a4c5165dcd7010509a4c0bd8fdb28a5c5265ce3a151798f988d33f9d28016e1748986d628ec49ab4375ed686b94a12ca0aa2b8de1b0705ebd5c30ed4b2926f3c904df9a0d
steps 251 46dad13b793ce52ec229516986c8f4af092a57ea8a9ea028cebe2133c2cdc9de18f6b8f951c8671cd45fad79b6a6764796cf58fdc3aebddc437666b7d4eeee276dca7d48dc34469e79160dba825c9bfdd68db5293c11d2d6a577d99247e53cf0a9d6488a
steps 301 2e10f4fc87b586467bd7c531049d045f1d000e7833898628381c5e7f01dcf5377375609fed57617b8a0e58847160357b60b3a0edf9892def429e35ae3642b4b8f58d4f90f52282a5ffd8b2bd4405aa276c3e442688adebd2e5667f37dcbc02966a374492
steps 351 9d5659f51aa9d962c8f26061ea39b6a2d27e7cb1f6192f36e7efad88b52f0e5604d0f2307119b303e590064273923fcd657d3e120a54f00a048d9d8be3409672a69a83e14dca5cbdab76cc5553083381314c4a20c3402722ef37a78878ebc6c7e8a65e78
steps 401 91b6c916fd10b3e85e753bd20af78d93701d136252ae0641ecd3e478bcf09700dfb3bbe066dfa3e3eb31e8faa3f2aa673f5dc2ff6e328c50e715d676c16b729827b0e3345c22e9f34012aff77482b2a552b6a5fc1aa7c974ced94eaac919c17a465861ed
steps 451 399ff1c5a10ef1382450f9731771675094ae3e62eb5e77e3543c67555fc08a55c64be354117ff439c6e4365c62c0a9b8b80e422ab5704dd54daa1884712b2e1ffde9e3c8d01abfab53fd0535250b18cf276721220c1d461f650d26437b8de9163cd232b6
steps 501 ea6a963a096b0913fe5a12127c0d7a583a7a140eeb694860e7a0ca0e2c2ac0bf554f0b56750d7adb022e910f44ec7f886cf2d3afeb719e19d79ce064f71629b348c6632e7747414d92a4d3f47e29d51f63985536222a6896dbe4c92d7f16ef2cb0ae1316
steps 551 b42e13e068cfa9131da00a455eaa4c1d3cda3770ce349d55ac076c652efe9a121207982a46b7300b8cdf65842ec7058a7b9a5e8f06dc54df9cd50ae1ea493728f6a51399d157a8a169be33a3a0b8cad2f1a740dd70dd934d2c5fafaadf047b3c842367d4
steps 601 73aa2778ddc0ccdbcd12ac9b583067f33abcb48c13a30fa60c09bd14b46bdfa1e1fc30c2c619e7d13e6fe94f36bcbe063210ce12de69dce384d83355ab792c6bc4f982d7a58db021dc6e41e84aed9a65638b0143d483a1e2ab55a724583221f505787b74
steps 651 95fa3792a630393da2e65664fcf75fc9518d7c3ce99d4111832bee168ede0917387beaa76c9a2d869a79cdf96ff5c39268afb239a059a430a929e6a66830b1317d099883017f67b6e9ad763929d375ba94eb743757157a78909249c9d484c9142377b04b
steps 701 2b729d145f424c9d050dba7563b9430395ad2926b8bdb5dca6ddd97ca2653a775521ebe3eb7668c16bd5d31f9f073c4c77f7d37ca177b661375cdff5c81b694a271b93800450ad3c8582f39c26a7afe3940e28cef2e11a818ef7c164cfc583c8e774f0a5
steps 751 8989ad9dda1a33235954d6b1c4d65ad9039ac50b0ec488faa281582a069020df6c122b641b00e55025a88a4c93368c5292531b2bb938c4ea5be58cffae9bd1402170a2405b287670037e518120a317f3e7f5b74e238bdf020eb557aa4b2d46333aef397c
steps 801 9b941ead5db8e04c1d14625d4feaf7c1104f3473ea4879705b5c754952173f95484412bc2792c0b4fbde47adab085f32165eedb1c9241daf9a0417c841fed0d07e4ad56079ecf612a6dfc58743b989ff4c0896bda8767c789c40c36d7abc8f015729e5e9
steps 851 d81ac19492b2b3d238120cf2bc1c5ffe867049e8429b6f04125f1c59657038f0fcbe75a71c1e00a1a61f191257343d7a814eb5a449bb984df27396b1ab71a82d9976706f200780105d29ce8ad0b2434cd33027db88a0c241ba0cd81ac9f3678a2ba06941
steps 901 35880dad489ad042d4e9c8f294c77c35ab937f0f4b2182819bea79dfbe3b6c390f4239d93e781c29793c5460d3c63d6cfbd7df8d179790c2f290d57bd02e6247178190c01785d02ef76b06662c61237156d5d6e2
check 61 50 d1487929a9a4eb29
set L4.bush(0,6) exploded 0
set L4.bush(2,1) exploded 0
set L4.bush(4,4) exploded 0
set L4.bush(6,4) exploded 0
set L4.bush(6,5) exploded 0
set L4.bush(7,4) exploded 0
set L4.bush(8,6) exploded 0
set L4.dog1 dead 0
set L4.dog1 moving 1
set L4.dog1 on 1
set L4.dog1 smells 0
set L4.dog1 speed 1.67999995
set L4.dog1 tx 8
set L4.dog1 ty 2
set L4.dog1 x 35.3612251
set L4.dog1 y 2.29662657
set L4.dog2 dead 0
set L4.dog2 moving 1
set L4.dog2 on 1
set L4.dog2 smells 0
set L4.dog2 speed 1.77999997
set L4.dog2 tx 4
set L4.dog2 ty 2
set L4.dog2 x 31.3499985
set L4.dog2 y 2.2666657
set L5.bush(10,5) exploded 0
set L5.bush(10,6) exploded 0
set L5.bush(2,6) exploded 0
set L5.bush(4,2) exploded 0
set L5.bush(5,3) exploded 0
set L5.bush(6,0) exploded 0
set L5.bush(7,1) exploded 0
set L5.bush(8,6) exploded 0
set L5.bush(9,3) exploded 0
set L5.dog1 dead 0
set L5.dog1 moving 1
set L5.dog1 on 1
set L5.dog1 smells 0
set L5.dog1 speed 1.74000001
set L5.dog1 tx 4
set L5.dog1 ty 4
set L5.dog1 x 41.7454948
set L5.dog1 y 3.32134676
set L5.dog2 dead 0
set L5.dog2 moving 1
set L5.dog2 on 1
set L5.dog2 smells 0
set L5.dog2 speed 1.84000003
set L5.dog2 tx 8
set L5.dog2 ty 4
set L5.dog2 x 45.9432678
set L5.dog2 y 3.84869266
set L6.bush(0,5) exploded 0
set L6.bush(0,6) exploded 0
set L6.bush(1,6) exploded 0
set L6.bush(10,2) exploded 0
set L6.bush(3,4) exploded 0
set L6.bush(5,2) exploded 0
set L6.bush(6,4) exploded 0
set L6.bush(7,5) exploded 0
set L6.bush(8,4) exploded 0
set L6.dog1 dead 0
set L6.dog1 moving 0
set L6.dog1 on 0
set L6.dog1 smells 0
set L6.dog1 speed 1.79999995
set L6.dog1 tx 7
set L6.dog1 ty 2
set L6.dog1 x 56.25
set L6.dog1 y 2
set L6.dog2 dead 0
set L6.dog2 moving 0
set L6.dog2 on 0
set L6.dog2 smells 0
set L6.dog2 speed 1.89999998
set L6.dog2 tx 4
set L6.dog2 ty 6
set L6.dog2 x 54.4499969
set L6.dog2 y 5.20000029
set L6.dog3 dead 0
set L6.dog3 moving 0
set L6.dog3 on 0
set L6.dog3 smells 0
set L6.dog3 speed 1.79999995
set L6.dog3 tx 6
set L6.dog3 ty 5
set L6.dog3 x 56.1499977
set L6.dog3 y 4.4000001
set L6.farmer1 moving 0
set L6.farmer1 on 0
set L6.farmer1 speed 1.5
set L6.farmer1 state -1
set L6.farmer1 tx 2
set L6.farmer1 ty 4
set L6.farmer1 x 51.8499985
set L6.farmer1 y 3.60000014
set flow expired 0
set flow level 5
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
set pig ty 4
set pig x 38.8100204
set pig y 3.60000014
set timer left 43.6399918
set timer running 1
check 121 100 b3f627e16f40d05f
set L4.dog1 ty 0
set L4.dog1 x 34.7713356
set L4.dog1 y 0.72358346
set L4.dog2 ty 0
set L4.dog2 x 30.7249966
set L4.dog2 y 0.59999752
set L5.bomb1 exploded 0
set L5.bomb1 x 39.8499985
set L5.bomb1 y 3.60000014
set L5.dog1 tx 2
set L5.dog1 x 40.3283348
set L5.dog1 y 3.59996271
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 7
set L5.dog2 x 44.8591995
set L5.dog2 y 3.60006928
set pig cooldown 1
set pig tx 0
set pig ty 3
set pig x 37.7171783
set pig y 2.925843
set timer left 42.6399689
check 181 150 5cb654add5bf1e0c
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 7
set L4.dog1 x 33.6789703
set L4.dog1 y 0.400259018
set L4.dog2 ty 2
set L4.dog2 x 31.2250004
set L4.dog2 y 1.93333352
set L5.dog1 tx 4
set L5.dog1 x 41.5160065
set L5.dog1 y 3.59999943
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 6
set L5.dog2 x 43.9148903
set L5.dog2 y 3.73869658
set pig cooldown 0
set timer left 41.639946
check 241 200 69ce296784ae6a16
drop L5.bomb1
drop L5.bush(2,6)
drop L5.dog1
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 tx 8
set L4.dog1 x 34.5189667
set L4.dog1 y 0.400034666
set L4.dog2 tx 2
set L4.dog2 x 29.4936352
set L4.dog2 y 1.99978387
set L5.dog2 ty 6
set L5.dog2 x 44.7406311
set L5.dog2 y 5.19295311
set pig ty 4
set pig x 38.1678696
set pig y 3.48764062
set timer left 40.6399231
check 301 250 ef7ec8a01e7a9a0d
set L4.dog1 ty 2
set L4.dog1 x 35.2004852
set L4.dog1 y 1.86834753
set L4.dog2 ty 4
set L4.dog2 x 29.8036556
set L4.dog2 y 3.47604942
set L5.dog2 moving 0
set L5.dog2 speed 0
set L5.dog2 tx 7
set L5.dog2 x 45.4397659
set L5.dog2 y 5.19989824
set pig tx 3
set pig x 41.1667938
set pig y 3.50037551
set timer left 39.6399002
check 361 300 28191ab4007e488a
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 x 35.2477989
set L4.dog1 y 1.99414504
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 1
set L4.dog2 x 28.8801498
set L4.dog2 y 3.5992732
set L5.bomb2 exploded 0
set L5.bomb2 x 43.8499985
set L5.bomb2 y 3.60000014
set L5.dog2 moving 1
set L5.dog2 smells 1
set L5.dog2 speed 2.72320008
set L5.dog2 tx 6
set L5.dog2 ty 5
set L5.dog2 x 44.2576599
set L5.dog2 y 4.66214848
set pig cooldown 1
set pig tx 6
set pig x 44.0468597
set timer left 38.6398773
check 421 350 258f0cfdcab54492
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 tx 6
set L4.dog1 x 33.6686058
set L4.dog1 y 1.99994457
set L4.dog2 moving 1
set L4.dog2 speed 1.77999997
set L4.dog2 x 29.0225525
set L4.dog2 y 3.59938002
set L5.dog2 moving 0
set L5.dog2 smells 0
set L5.dog2 speed 0
set L5.dog2 tx 7
set L5.dog2 ty 4
set L5.dog2 x 44.8445816
set L5.dog2 y 3.60025048
set pig cooldown 0
set pig ty 1
set pig x 43.165184
set pig y 1.3093648
set timer left 37.6398544
check 481 400 f5ed604dc9ff5e78
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 1
set L4.dog1 x 32.9573097
set L4.dog1 y 1.21853626
set L4.dog2 tx 2
set L4.dog2 ty 3
set L4.dog2 x 29.5112076
set L4.dog2 y 2.69728565
set L5.dog2 moving 1
set L5.dog2 speed 1.84000003
set L5.dog2 tx 6
set L5.dog2 x 43.9025154
set L5.dog2 y 3.73788357
set timer left 36.6398315
check 541 450 3c4318ecc36861ed
drop L5.bomb2
drop L5.dog2
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 ty 2
set L4.dog1 x 33.4080925
set L4.dog1 y 1.97807562
set L4.dog2 tx 3
set L4.dog2 ty 2
set L4.dog2 x 30.3289948
set L4.dog2 y 2.00076914
set pig tx 7
set pig ty 4
set pig x 44.4668694
set pig y 3.50037551
set timer left 35.6398087
check 601 500 700fa5b90ece32b6
set L4.dog1 tx 8
set L4.dog1 x 35.0877991
set L4.dog1 y 1.99999034
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 4
set L4.dog2 ty 3
set L4.dog2 x 31.5456638
set L4.dog2 y 2.78952003
set L5.bomb3 exploded 0
set L5.bomb3 x 46.1499977
set L5.bomb3 y 4.4000001
set pig cooldown 1
set pig x 45.0357246
set pig y 3.70395803
set timer left 34.6397858
check 661 550 b56c398a46b11316
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 ty 3
set L4.dog1 x 35.5406914
set L4.dog1 y 2.77728128
set L4.dog2 moving 1
set L4.dog2 speed 1.77999997
set L4.dog2 x 31.4332943
set L4.dog2 y 2.48946881
set pig cooldown 0
set pig tx 6
set pig x 44.0157013
set timer left 33.6397629
check 721 600 9adad146dcc567d4
drop L5.bomb3
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 ty 2
set L4.dog1 x 34.9222984
set L4.dog1 y 2.01465559
set L4.dog2 ty 1
set L4.dog2 x 30.8085117
set L4.dog2 y 0.822717309
set L5.bush(8,6) exploded 1
set timer left 32.63974
check 781 650 107d14e8ef967b74
drop L5.bush(8,6)
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 7
set L4.dog1 x 34.2504539
set L4.dog1 y 2.00000954
set L4.dog2 ty 2
set L4.dog2 x 31.1335201
set L4.dog2 y 1.68938327
set pig tx 7
set pig ty 6
set pig x 45.5024376
set pig y 5.10844755
set timer left 31.6397171
check 841 700 33af202566b3b04b
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 x 34.0824547
set L4.dog1 y 2.00000834
set L4.dog2 tx 3
set L4.dog2 x 29.7864437
set L4.dog2 y 1.999807
set L5.bomb4 exploded 0
set L5.bomb4 x 47.4499969
set L5.bomb4 y 5.20000029
set pig cooldown 1
set pig tx 8
set pig ty 5
set pig x 46.2453651
set pig y 4.20957518
set timer left 30.6396942
check 901 750 b1f1a195987cf0a5
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 6
set L4.dog1 ty 3
set L4.dog1 x 33.5481834
set L4.dog1 y 2.79469872
set L4.dog2 tx 2
set L4.dog2 ty 3
set L4.dog2 x 29.687851
set L4.dog2 y 3.16745043
set L5.bomb5 exploded 0
set L5.bomb5 x 47.8499985
set L5.bomb5 y 3.60000014
set pig tx 9
set pig ty 4
set pig x 46.7150879
set pig y 3.6976316
set timer left 29.6396713
check 961 800 9766d120fa55397c
drop L5.bomb4
set L4.dog2 moving 0
set L4.dog2 speed 0
set L4.dog2 tx 1
set L4.dog2 ty 4
set L4.dog2 x 28.8771019
set L4.dog2 y 3.59910774
set L5.bush(10,6) exploded 1
set L5.key1 on 1
set L5.key1 x 48.4499969
set L5.key1 y 5.20000029
set pig cooldown 0
set pig tx 6
set pig x 44.0993004
set pig y 3.92235065
set timer left 28.6396484
check 1021 850 999ab9fa659fe5e9
drop L5.bomb5
drop L5.bush(10,6)
set L4.dog1 moving 1
set L4.dog1 speed 1.67999995
set L4.dog1 ty 2
set L4.dog1 x 33.6898918
set L4.dog1 y 2.004632
set L5.bush(10,5) exploded 1
set pig tx 8
set pig ty 6
set pig x 46.2817802
set pig y 5.10212088
set timer left 27.6396255
check 1081 900 83cfdfa2b84d6941
drop L5.bush(10,5)
set L4.dog1 moving 0
set L4.dog1 speed 0
set L4.dog1 tx 8
set L4.dog1 x 35.2354851
set L4.dog1 y 2.00000238
set L4.dog2 moving 1
set L4.dog2 speed 1.77999997
set L4.dog2 tx 2
set L4.dog2 ty 3
set L4.dog2 x 29.6331253
set L4.dog2 y 3.0306375
set L5.key1 on 0
set pig key 1
set pig tx 10
set pig ty 5
set pig x 47.9036598
set pig y 4.14706898
set timer left 26.6396027
check 1132 942 2209ecca99cbe243
drop L5.key1
set L4.dog2 ty 2
set L4.dog2 x 29.7236519
set L4.dog2 y 2.01572776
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
set L7.dog1 moving 0
set L7.dog1 on 0
set L7.dog1 smells 0
set L7.dog1 speed 1.86000001
set L7.dog1 tx 11
set L7.dog1 ty 0
set L7.dog1 x 71.6500015
set L7.dog1 y 0.400000095
set L7.dog2 dead 0
set L7.dog2 moving 0
set L7.dog2 on 0
set L7.dog2 smells 0
set L7.dog2 speed 1.96000004
set L7.dog2 tx 10
set L7.dog2 ty 0
set L7.dog2 x 70.6500015
set L7.dog2 y 0.400000095
set L7.dog3 dead 0
set L7.dog3 moving 0
set L7.dog3 on 0
set L7.dog3 smells 0
set L7.dog3 speed 1.86000001
set L7.dog3 tx 8
set L7.dog3 ty 6
set L7.dog3 x 70.4499969
set L7.dog3 y 5.20000029
set flow level 6
set flow stars 2
set flow transition 1
set pig key 0
set pig tx -1
set pig ty -1
set pig x 47.25
set pig y 2
set timer left 25.7995834
set timer running 0
end 1132

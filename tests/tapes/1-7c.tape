bristle-replay 1
game 0.1.0
content 7cc647a609ff0656507bd7a35e3fccf6898513acb75a9742c01b5c6f5fb3ca80
level 1-7c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 73 ax 0 1 -1
input 73 ax 1 0 -1
input 265 kd 41
input 266 ku 41
input 267 ax 0 -1 -1
input 327 kd 41
input 327 ax 0 1 -1
input 328 ku 41
input 329 ax 0 -1 -1
input 342 ax 0 0 -1
input 342 ax 1 1 -1
input 372 ax 1 0 -1
input 374 ax 0 1 -1
input 389 kd 41
input 389 ax 0 0 -1
input 390 ku 41
input 390 ax 0 -1 -1
input 404 ax 0 0 -1
input 404 ax 1 -1 -1
input 416 ax 1 0 -1
input 452 ax 1 -1 -1
input 470 ax 0 1 -1
input 470 ax 1 0 -1
input 489 ax 0 -1 -1
input 514 ax 0 1 -1
input 626 ax 0 -1 -1
input 652 ax 0 0 -1
input 652 ax 1 1 -1
input 692 ax 1 -1 -1
input 694 kd 41
input 694 ax 1 1 -1
input 695 ku 41
input 695 ax 1 -1 -1
input 696 ax 1 1 -1
input 697 ax 1 -1 -1
input 698 ax 1 1 -1
input 700 ax 1 -1 -1
input 701 ax 1 1 -1
input 702 ax 1 -1 -1
input 703 ax 1 1 -1
input 704 ax 1 -1 -1
input 706 ax 1 1 -1
input 707 ax 1 -1 -1
input 708 ax 1 1 -1
input 709 ax 1 -1 -1
input 710 ax 1 1 -1
input 712 ax 1 -1 -1
input 713 ax 1 1 -1
input 714 ax 1 -1 -1
input 715 ax 1 1 -1
input 716 ax 1 -1 -1
input 718 ax 1 1 -1
input 719 ax 1 -1 -1
input 720 ax 1 1 -1
input 721 ax 1 -1 -1
input 722 ax 1 1 -1
input 724 ax 1 -1 -1
input 725 ax 1 1 -1
input 726 ax 1 -1 -1
input 727 ax 1 1 -1
input 728 ax 1 -1 -1
input 730 ax 1 1 -1
input 731 ax 1 -1 -1
input 732 ax 1 1 -1
input 733 ax 1 -1 -1
input 734 ax 1 1 -1
input 736 ax 1 -1 -1
input 737 ax 1 1 -1
input 738 ax 1 -1 -1
input 739 ax 1 1 -1
input 740 ax 1 -1 -1
input 742 ax 1 1 -1
input 743 ax 1 -1 -1
input 744 ax 1 1 -1
input 745 ax 1 -1 -1
input 746 ax 1 1 -1
input 748 ax 1 -1 -1
input 749 ax 1 1 -1
input 750 ax 1 -1 -1
input 751 ax 1 1 -1
input 752 ax 1 -1 -1
input 754 ax 1 1 -1
input 755 ax 1 -1 -1
input 756 ax 1 1 -1
input 757 ax 1 -1 -1
input 758 ax 1 1 -1
input 760 ax 1 -1 -1
input 761 ax 1 1 -1
input 762 ax 1 -1 -1
input 763 ax 1 1 -1
input 764 ax 1 -1 -1
input 766 ax 1 1 -1
input 767 ax 1 -1 -1
input 768 ax 1 1 -1
input 769 ax 1 -1 -1
input 770 ax 1 1 -1
input 772 ax 1 -1 -1
input 773 ax 1 1 -1
input 774 ax 1 -1 -1
input 775 ax 1 1 -1
input 776 ax 1 -1 -1
input 778 ax 1 1 -1
input 779 ax 1 -1 -1
input 780 ax 1 1 -1
input 781 ax 1 -1 -1
input 782 ax 1 1 -1
input 784 ax 1 -1 -1
input 785 ax 1 1 -1
input 786 ax 1 -1 -1
input 787 ax 1 1 -1
input 788 ax 1 -1 -1
input 790 ax 1 1 -1
input 791 ax 1 -1 -1
input 792 ax 1 1 -1
input 793 ax 1 -1 -1
input 794 ax 1 1 -1
input 796 ax 1 -1 -1
input 797 ax 1 1 -1
input 798 ax 1 -1 -1
input 799 ax 1 1 -1
input 800 ax 1 -1 -1
input 802 ax 1 1 -1
input 803 ax 1 -1 -1
input 804 ax 1 1 -1
input 805 ax 1 -1 -1
input 806 ax 1 1 -1
input 808 ax 1 -1 -1
input 809 ax 1 1 -1
input 810 ax 1 -1 -1
input 811 ax 1 1 -1
input 812 ax 1 -1 -1
input 814 ax 1 1 -1
input 815 ax 1 -1 -1
input 816 ax 1 1 -1
input 817 ax 1 -1 -1
input 818 ax 1 1 -1
input 823 kd 41
input 824 ku 41
input 825 ax 1 -1 -1
input 835 ax 0 -1 -1
input 835 ax 1 0 -1
input 876 ax 0 0 -1
input 876 ax 1 1 -1
input 926 kd 41
input 926 ax 1 0 -1
input 927 ku 41
input 928 ax 1 -1 -1
input 943 ax 0 -1 -1
input 943 ax 1 0 -1
input 962 ax 0 0 -1
input 1012 kd 41
input 1013 ku 41
input 1014 ax 0 -1 -1
input 1034 ax 0 0 -1
input 1034 ax 1 1 -1
input 1046 ax 1 0 -1
input 1137 ax 1 -1 -1
input 1148 ax 0 1 -1
input 1148 ax 1 0 -1
input 1182 ax 0 0 -1
input 1182 ax 1 1 -1
input 1212 ax 0 1 -1
input 1212 ax 1 0 -1
steps 1 23252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325b7d1d9fb85ad9a8a8d4901a34bd94e95819ba9edc4b8bc89d978347fe1c1939ea37eab75
steps 51 dbe08620acad2a4d71ebe6f8feffedf5b29d1936571d7e0e6b7f4235a3ea720aefbcd9cc5d21a7896bb97434f0758e22c7b68f49254918a2244015627395329ea52035807e1bd3c163e66d4e5b9fa5bb1f9d63f4ee8a6089e096708cbf86dc4bbe16a4e9
steps 101 cf5a2ca9510ca2f3778ad29313c6756ec4defd82dbbdd94be0a8ebfee14b366e29aaffd0412b4ed38e082665996d263ba7d98ca976c8cb1f25a3be0ed12cf14bf45593d99cafb9b5131552ab5b5ae63ac27c12296bfebe57b4cb864967c01fb13aa8bf3c
steps 151 f140e6ac7d037840a6a4553431b34dbfc1cacb94f66f054284350422a5dfcc9529ccae72a1418f2f95d8405e2fdecb42723055856e25b66de84b348da06c5f0a7d5beb151873e1ade779d803ddb08dd949f0960e7148db5b68454c37034ae562df0d5172
steps 201 fd6c113dd93d2eb2742543e0bb7ddd77c35837567c7dd73b89165a58549871b5e80562e9625b76241807e364b1f83e35997cf2f3dd2311c0510d3bf55778d6dfb1afa10320dd186046d46a1986142098a32414896bb4f9261a6beb10717622948570f274
steps 251 223b8e92092b5b4e74271b6b0156be1f599b882555d6f6c5e1eaddbd478cf6f0cbb229a35e32acdbd10498b4483dfd1de827a2ce95cbd4e12ae00a0ddec6cb1fd314ea83de4a5c7867e47f5c66a83f860806232f3da2fba2212e60c3c4595aebc33da80f
steps 301 fc58986df7b5c607d84f92205cf42107b3b818d5375f95c9a9f926ea789955bab6bf710a80319b1d6f4bfdf3f3561bcb46ba316d32789a6a6e0d1573f1bf98387a3ef17a46977e143bf77a8dd8a48acf9b50f3d498a6fc759726d32deb6ff3b672eeafe6
steps 351 6e475f1b8bb6ad5aaa60ab7134f33debbb5e1bb4a63e053647a98a2062184ffd5fe93da11a96e3a3dfaab72301aeb68295bf79dd11ea2c06298061a29edc9aaca01e7828a6fd4b2d66eacd50639c964d6765a1b01fae6d74cf288fdd6735cd89ec577fb3
steps 401 f41c2980b7fb54bc00b46b908afae32e628f4429a538825ccbaee6f50b6d3eb0313d00d3316151966cba87053e0d5315ff770723d6f9000a550bfa2d2fc4d67245fe7b5c38ce4728b3d4daf7808f1a8c63fdfce01d2a221a1cffd9475d2b7f43dc05ae56
steps 451 1e854bd5c69f9fca1b7395ed96a5ffcd32511fd43a8beee2c0b69272d8bedd059ded0b559fe4e8a8e55c458ea4691b0c04d05d56c9c8878fb93a718e7d8b320f0dbd38615c4e7fb75836d870ea51cf6fcda875de4d8e84f97104966de90ad0e1cbd53638
steps 501 bbbffb2d61ba6b65588335f356a21e77bff97b2463999af83fb34c48c9b65c6d29a0be44fd9e377f5febf35c73d6c56775c10489a81c6ec5b0998f4062d7a2accea4f4e0a0251200893c881f3e53af3bce4ee9990443438b891d789bd22e2b9a99ffdce1
steps 551 8df6438794145109842eed54f1d7c249c74065f51be0d1f69e6bbf02b46904df6eaea9cab6bfcff7a0e68f4e1f912f82711a9f80012adc75bf5b17a12078a402b60d880ee32839b75e681f733e38dd3af10311e2fafccbe4b8fb3afd672ecafe23ef4786
steps 601 0c6088f1be67c2b529ca3f8f0058fb5682dca9e526606d198053587e5d5c4af69ce80bfe4aa30f98c2999df00f2abff887775181985ef2a86feb7b4532e3f358125888b203f5a09ec3d41bd058e4d9f1715cd57e2a078dcb398dbe185a8cfa412a4952fc
steps 651 4c1cd65539fc1f51a67ca15da79c6dad00d8f8a59a1d86b5a80485a7d19999c1d5d7ec8b2d733beaece8252af63f5f537235d034c8c255c347db195968c17abfefa64b67e9bf0cfbdb16ffc45e90d2b15ba4dd05d2d391bb663a5994306c0776c331d009
steps 701 15976566b6d597122de50bd624a2fd53de37a32c795e3e232f55cd690afada2b870599725aca2a0dc0000ab007c35f20ec96742ecf0a8edca84767a3e599f43749d403c68263378b64654dcc930b6cd18d845c9ac7d184232154e2185cec5026bc34768a
steps 751 a501246cc9d9f17836275f366271e7a33e7c6ced4d3fddef156bc5b70230dd50647b26f24b15ee13ffc95264e3047d49be500f39911b478255a73e707a476fcf4d7ccb3b1b5a8264e9cb99a3f6ec42a79fbe084dc88453371c586ab0800fea43518e4eaa
steps 801 bbb98367b151d36132fea1f373e55b6a0a3a8fa5724d1a8d733b6510f796ad40500cde4b848a5109ddf4bc11edc697dc2c3386b8c0c130117a002433580aeabe614773d7f3fa8b0974cb53fcf0fdb3f6be68a3b537f8ebb01775791539278b84335b71c6
steps 851 58400583cabb90286f618f7597843dcad288d628bf909a2c24cff7ca71506588f48cfdb9d8ddb3fbdd8368513ba29895b89656071eff5d2f2229b4b5f4dd9717d88abfb1d36875e1071cbd23790b7ef5eda1bfd577c54852f5c13fbc929e72fac094d2cd
steps 901 9fb383b6186b3192c79e1b5ad2224f284e74b7d5530693201803995769c59a7353c3293eff77b8141602379b668e78ed495981bc6ac4506716f9b2f5f708f7207b3f2e55ed803b6f43dddd4b52b478b215bcdd7e73f4a07b1c23fefb7c130200af91b39b
steps 951 15e9db45b7bfcbbf3628a767498493abe7edf44957e7d01e727a220f2a59c086ebfa75a5dfb3e69e992ba88ec7e43c085306984c82a4fe9de6bc34d37e75d8167df15cb4265a63cc531eae1e99b3c9893a837b32a8ac34b473b87d6ffb092b475a7185de
steps 1001 8c2784244dd1982caf18fd5e148f06893ea2388f130a6fbd8d6869fad5c64cef61de977cae9c39ac62186d522cc44a412fe6ca38a9e6ce81407d85820965c1e2f93f3904c216177e2e134d703c3bd9f1554396b11bd71ecfde8ec46e6fd1acde01a8a26d
steps 1051 0bcdb5845bb7abd71899630fbbeb399ddf8a0cc17a1645af3a0049e44a240482442f6d30d98ca5e95bc20f74ad3cba5165799974708af19aabce832fe24ecd5a9f29
check 61 50 739c7f3053bbab75
set L6.bush(1,3) exploded 0
set L6.bush(10,4) exploded 0
set L6.bush(11,5) exploded 0
set L6.bush(12,0) exploded 0
set L6.bush(12,8) exploded 0
set L6.bush(2,2) exploded 0
set L6.bush(4,6) exploded 0
set L6.bush(5,3) exploded 0
set L6.bush(6,0) exploded 0
set L6.bush(7,5) exploded 0
set L6.bush(8,8) exploded 0
set L6.bush(9,3) exploded 0
set L6.dog1 dead 0
set L6.dog1 moving 1
set L6.dog1 on 1
set L6.dog1 smells 0
set L6.dog1 speed 2.0999999
set L6.dog1 tx 8
set L6.dog1 ty 1
set L6.dog1 x 67.0140381
set L6.dog1 y 1.37078738
set L6.dog2 dead 0
set L6.dog2 moving 1
set L6.dog2 on 1
set L6.dog2 smells 0
set L6.dog2 speed 2.04999995
set L6.dog2 tx 7
set L6.dog2 ty 6
set L6.dog2 x 67.1060028
set L6.dog2 y 5.19999981
set L6.dog3 dead 0
set L6.dog3 moving 1
set L6.dog3 on 1
set L6.dog3 smells 0
set L6.dog3 speed 2.0999999
set L6.dog3 tx 5
set L6.dog3 ty 4
set L6.dog3 x 64.5219955
set L6.dog3 y 3.5999999
set L6.dog4 dead 0
set L6.dog4 moving 1
set L6.dog4 on 1
set L6.dog4 smells 0
set L6.dog4 speed 2
set L6.dog4 tx 3
set L6.dog4 ty 0
set L6.dog4 x 61.2900162
set L6.dog4 y 0.400000095
set L7.bush(10,8) exploded 0
set L7.bush(11,5) exploded 0
set L7.bush(12,0) exploded 0
set L7.bush(12,4) exploded 0
set L7.bush(2,4) exploded 0
set L7.bush(3,3) exploded 0
set L7.bush(4,8) exploded 0
set L7.bush(5,5) exploded 0
set L7.bush(6,6) exploded 0
set L7.bush(7,1) exploded 0
set L7.bush(8,2) exploded 0
set L7.bush(9,3) exploded 0
set L7.bush(9,7) exploded 0
set L7.dog1 dead 0
set L7.dog1 moving 1
set L7.dog1 on 1
set L7.dog1 smells 0
set L7.dog1 speed 2.0999999
set L7.dog1 tx 10
set L7.dog1 ty 3
set L7.dog1 x 83.4859619
set L7.dog1 y 2.62921596
set L7.dog2 dead 0
set L7.dog2 moving 1
set L7.dog2 on 1
set L7.dog2 smells 0
set L7.dog2 speed 2.0999999
set L7.dog2 tx 4
set L7.dog2 ty 5
set L7.dog2 x 78.214035
set L7.dog2 y 4.57078457
set L7.dog3 dead 0
set L7.dog3 moving 1
set L7.dog3 on 1
set L7.dog3 smells 0
set L7.dog3 speed 2.0999999
set L7.dog3 tx 9
set L7.dog3 ty 4
set L7.dog3 x 82.5219955
set L7.dog3 y 3.5999999
set L7.farmer1 moving 1
set L7.farmer1 on 1
set L7.farmer1 speed 1.54999995
set L7.farmer1 state 0
set L7.farmer1 tx 8
set L7.farmer1 ty 7
set L7.farmer1 x 82.875824
set L7.farmer1 y 6.33557606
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
set L8.dog1 moving 0
set L8.dog1 on 0
set L8.dog1 smells 0
set L8.dog1 speed 2.1500001
set L8.dog1 tx 10
set L8.dog1 ty 4
set L8.dog1 x 97.8499985
set L8.dog1 y 3.5999999
set L8.dog2 dead 0
set L8.dog2 moving 0
set L8.dog2 on 0
set L8.dog2 smells 0
set L8.dog2 speed 2.0999999
set L8.dog2 tx 4
set L8.dog2 ty 2
set L8.dog2 x 91.25
set L8.dog2 y 1.99999988
set L8.dog3 dead 0
set L8.dog3 moving 0
set L8.dog3 on 0
set L8.dog3 smells 0
set L8.dog3 speed 2.0999999
set L8.dog3 tx 6
set L8.dog3 ty 6
set L8.dog3 x 94.4499969
set L8.dog3 y 5.19999981
set L8.dog4 dead 0
set L8.dog4 moving 0
set L8.dog4 on 0
set L8.dog4 smells 0
set L8.dog4 speed 2.1500001
set L8.dog4 tx 6
set L8.dog4 ty 2
set L8.dog4 x 93.25
set L8.dog4 y 1.99999988
set L8.farmer1 moving 0
set L8.farmer1 on 0
set L8.farmer1 speed 1.54999995
set L8.farmer1 state -1
set L8.farmer1 tx 4
set L8.farmer1 ty 8
set L8.farmer1 x 93.0499954
set L8.farmer1 y 6.79999971
set flow expired 0
set flow level 7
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
set pig x 72.9129639
set pig y 1.10112369
set timer left 34.6399918
set timer running 1
check 121 100 00b0387806fda4e9
set L6.dog1 tx 9
set L6.dog1 ty 0
set L6.dog1 x 67.7517548
set L6.dog1 y 0.400578976
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 8
set L6.dog2 x 68.4180145
set L6.dog3 tx 6
set L6.dog3 ty 5
set L6.dog3 x 66.1251373
set L6.dog3 y 4.3389926
set L6.dog4 tx 4
set L6.dog4 ty 1
set L6.dog4 x 62.8759956
set L6.dog4 y 1.0258379
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 9
set L7.dog1 ty 4
set L7.dog1 x 82.8742447
set L7.dog1 y 3.59933972
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 ty 4
set L7.dog2 x 77.8601074
set L7.dog2 y 3.62695718
set L7.dog3 tx 10
set L7.dog3 ty 3
set L7.dog3 x 83.5654221
set L7.dog3 y 2.84504366
set L7.farmer1 ty 6
set L7.farmer1 x 82.792305
set L7.farmer1 y 5.20233107
set pig tx 2
set pig ty 0
set pig x 75.09375
set pig y 0.505369902
set timer left 33.6399689
check 181 150 dbc6191c9dd2bf3c
set L6.dog1 tx 10
set L6.dog1 x 68.6337509
set L6.dog1 y 0.400010109
set L6.dog2 moving 1
set L6.dog2 speed 2.04999995
set L6.dog2 tx 6
set L6.dog2 x 66.7369995
set L6.dog3 tx 7
set L6.dog3 ty 6
set L6.dog3 x 67.6539841
set L6.dog3 y 5.19983244
set L6.dog4 tx 5
set L6.dog4 ty 2
set L6.dog4 x 64.2087479
set L6.dog4 y 1.99986053
set L7.dog1 moving 1
set L7.dog1 speed 2.0999999
set L7.dog1 tx 8
set L7.dog1 x 82.1602478
set L7.dog1 y 3.59980178
set L7.dog2 moving 1
set L7.dog2 speed 2.0999999
set L7.dog2 tx 6
set L7.dog2 x 79.4977493
set L7.dog2 y 3.60022855
set L7.dog3 tx 11
set L7.dog3 ty 2
set L7.dog3 x 84.4748383
set L7.dog3 y 2.00038624
set L7.farmer1 tx 10
set L7.farmer1 x 84.3422165
set L7.farmer1 y 5.20000029
set pig tx 5
set pig x 78.0929184
set pig y 0.498859674
set timer left 32.639946
check 241 200 daea9cca9d395172
set L6.dog1 tx 8
set L6.dog1 x 66.5337601
set L6.dog1 y 0.399999857
set L6.dog2 ty 5
set L6.dog2 x 66.1476746
set L6.dog2 y 4.3938117
set L6.dog3 tx 9
set L6.dog3 x 69.7539749
set L6.dog3 y 5.20000029
set L6.dog4 tx 7
set L6.dog4 x 66.2087936
set L6.dog4 y 1.99999988
set L7.dog1 ty 6
set L7.dog1 x 82.486084
set L7.dog1 y 5.29620838
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 ty 5
set L7.dog2 x 80.1425705
set L7.dog2 y 4.38119268
set L7.dog3 x 83.8868408
set L7.dog3 y 2.00000167
set L7.farmer1 tx 11
set L7.farmer1 x 85.892128
set L7.farmer1 y 5.19999981
set pig tx 8
set pig x 81.0927963
set timer left 31.6399231
check 301 250 7bb6c105639df274
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 7
set L6.dog1 x 65.6517639
set L6.dog2 tx 5
set L6.dog2 ty 4
set L6.dog2 x 64.6301041
set L6.dog2 y 3.60051036
set L6.dog3 x 68.9979782
set L6.dog4 tx 8
set L6.dog4 ty 1
set L6.dog4 x 66.9127502
set L6.dog4 y 1.10073948
set L7.bomb1 exploded 0
set L7.bomb1 x 82.6500015
set L7.bomb1 y 0.400000095
set L7.dog1 ty 7
set L7.dog1 x 82.6777954
set L7.dog1 y 5.80745077
set L7.dog2 moving 1
set L7.dog2 speed 2.0999999
set L7.dog2 tx 7
set L7.dog2 ty 4
set L7.dog2 x 80.8701553
set L7.dog2 y 3.60071874
set L7.dog3 smells 1
set L7.dog3 speed 3.14999986
set L7.dog3 tx 10
set L7.dog3 ty 0
set L7.dog3 x 82.1581955
set L7.dog3 y 0.415950775
set L7.farmer1 speed 2.63499999
set L7.farmer1 state 1
set L7.farmer1 tx 10
set L7.farmer1 x 84.6266556
set pig cooldown 1
set pig x 80.6128159
set timer left 30.6399002
check 361 300 89cc6a553906a80f
set L6.dog1 moving 1
set L6.dog1 speed 2.0999999
set L6.dog1 tx 9
set L6.dog1 x 67.5417557
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 4
set L6.dog2 ty 5
set L6.dog2 x 64.1380997
set L6.dog2 y 4.36814356
set L6.dog3 tx 8
set L6.dog3 ty 4
set L6.dog3 x 67.9046173
set L6.dog3 y 3.74560642
set L6.dog4 ty 2
set L6.dog4 x 67.1094131
set L6.dog4 y 1.62507343
set L7.bomb2 exploded 0
set L7.bomb2 x 79.6500015
set L7.bomb2 y 0.400000095
set L7.dog1 tx 9
set L7.dog1 ty 6
set L7.dog1 x 83.9263992
set L7.dog1 y 5.20024776
set L7.dog2 tx 9
set L7.dog2 x 82.9701462
set L7.dog2 y 3.5999999
set L7.dog3 smells 0
set L7.dog3 speed 2.34500074
set L7.dog3 x 82.2585602
set L7.dog3 y 0.399999619
set L7.farmer1 ty 3
set L7.farmer1 x 83.5826492
set L7.farmer1 y 2.88707638
set pig tx 6
set pig ty 1
set pig x 79.1499252
set pig y 1.39773583
set timer left 29.6398773
check 421 350 4e89f7ff6b8dafe6
drop L7.bomb1
drop L7.bush(12,0)
drop L7.dog3
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 11
set L6.dog1 x 69.6417465
set L6.dog2 moving 1
set L6.dog2 speed 2.04999995
set L6.dog2 ty 4
set L6.dog2 x 63.6041374
set L6.dog2 y 3.600281
set L6.dog3 ty 2
set L6.dog3 x 67.5076752
set L6.dog3 y 2.01139998
set L6.dog4 ty 4
set L6.dog4 x 67.8116684
set L6.dog4 y 3.49775362
set L7.bomb3 exploded 0
set L7.bomb3 x 80.25
set L7.bomb3 y 1.99999988
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 11
set L7.dog1 x 85.4383926
set L7.dog1 y 5.19999933
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 10
set L7.dog2 x 83.8101425
set L7.farmer1 moving 0
set L7.farmer1 speed 0
set L7.farmer1 state 2
set L7.farmer1 ty 2
set L7.farmer1 x 83.1570663
set L7.farmer1 y 1.75215662
set L7.key1 on 1
set L7.key1 x 84.6500015
set L7.key1 y 0.400000095
set pig x 79.1288605
set pig y 1.34155607
set timer left 28.6398544
check 481 400 456d8889110f7fb3
drop L7.bomb2
set L6.dog1 moving 1
set L6.dog1 speed 2.0999999
set L6.dog1 tx 10
set L6.dog1 x 68.9697495
set L6.dog2 tx 2
set L6.dog2 x 61.9862785
set L6.dog2 y 3.91102672
set L6.dog3 tx 10
set L6.dog3 x 68.8515396
set L6.dog3 y 2.00000596
set L6.dog4 ty 2
set L6.dog4 x 66.984108
set L6.dog4 y 2.02683806
set L7.bush(7,1) exploded 1
set L7.dog1 moving 1
set L7.dog1 speed 2.0999999
set L7.dog1 tx 10
set L7.dog1 ty 5
set L7.dog1 x 84.2212067
set L7.dog1 y 4.57670403
set L7.dog2 moving 1
set L7.dog2 speed 2.0999999
set L7.dog2 ty 6
set L7.dog2 x 84.3234406
set L7.dog2 y 5.19870949
set L7.farmer1 moving 1
set L7.farmer1 speed 2.63499999
set L7.farmer1 ty 1
set L7.farmer1 x 82.923584
set L7.farmer1 y 1.12954664
set pig cooldown 0
set pig tx 7
set pig ty 0
set pig x 79.3528671
set pig y 0.498859644
set timer left 27.6398315
check 541 450 02ed904a6624ae56
drop L7.bomb3
drop L7.bush(7,1)
set L6.dog1 tx 8
set L6.dog1 x 66.8697586
set L6.dog2 ty 5
set L6.dog2 x 62.1999245
set L6.dog2 y 4.53118277
set L6.dog3 tx 8
set L6.dog3 ty 3
set L6.dog3 x 67.4296417
set L6.dog3 y 2.47297978
set L6.dog4 tx 6
set L6.dog4 x 64.9846115
set L6.dog4 y 2.00000572
set L7.bush(8,2) exploded 1
set L7.dog1 tx 9
set L7.dog1 ty 4
set L7.dog1 x 82.7715378
set L7.dog1 y 3.60017347
set L7.dog2 x 84.0294418
set L7.dog2 y 5.19998074
set L7.farmer1 tx 8
set L7.farmer1 ty 0
set L7.farmer1 x 80.7681885
set L7.farmer1 y 0.400062323
set pig x 79.8328476
set timer left 26.6398087
check 601 500 208a13edacc13638
drop L7.bush(8,2)
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 7
set L6.dog1 x 65.6517639
set L6.dog2 ty 8
set L6.dog2 x 62.9190941
set L6.dog2 y 6.45090199
set L6.dog3 tx 7
set L6.dog3 ty 4
set L6.dog3 x 66.9169083
set L6.dog3 y 3.59830189
set L6.dog4 tx 4
set L6.dog4 x 63.1621132
set L6.dog4 y 1.73942161
set L7.dog1 tx 8
set L7.dog1 x 81.6375427
set L7.dog1 y 3.60000634
set L7.dog2 ty 4
set L7.dog2 x 83.8600311
set L7.dog2 y 3.62677002
set L7.farmer1 tx 6
set L7.farmer1 ty 1
set L7.farmer1 x 78.8397598
set L7.farmer1 y 0.895521879
set pig tx 10
set pig x 82.8327255
set timer left 25.6397858
check 661 550 07baf6de3128dce1
set L6.dog1 moving 1
set L6.dog1 speed 2.0999999
set L6.dog1 tx 8
set L6.dog1 ty 1
set L6.dog1 x 66.9547119
set L6.dog1 y 1.21506691
set L6.dog2 tx 4
set L6.dog2 x 64.7296677
set L6.dog2 y 6.79997778
set L6.dog3 tx 5
set L6.dog3 x 64.8169327
set L6.dog3 y 3.5999999
set L6.dog4 tx 3
set L6.dog4 ty 0
set L6.dog4 x 62.0622368
set L6.dog4 y 0.412979603
set L7.dog1 moving 0
set L7.dog1 speed 0
set L7.dog1 tx 6
set L7.dog1 x 79.886116
set L7.dog1 y 3.60000062
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 tx 11
set L7.dog2 x 84.8382645
set L7.dog2 y 3.600317
set L7.farmer1 moving 0
set L7.farmer1 on 0
set L7.farmer1 speed 0
set L7.farmer1 ty 2
set L7.farmer1 x 79.24617
set L7.farmer1 y 1.98978758
set L7.key1 on 0
set pig key 1
set pig ty 1
set pig x 83.0012436
set pig y 0.948297739
set timer left 24.6397629
check 721 600 1228932b93104786
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 7
set L6.dog1 ty 2
set L6.dog1 x 66.2703934
set L6.dog1 y 1.99921262
set L6.dog2 tx 3
set L6.dog2 x 64.4426651
set L6.dog2 y 6.79999685
set L6.dog3 x 64.9849319
set L6.dog4 x 61.2624092
set L6.dog4 y 0.400002003
set L7.bomb4 exploded 0
set L7.bomb4 x 83.25
set L7.bomb4 y 1.99999988
set L7.dog1 moving 1
set L7.dog1 speed 2.41499972
set L7.dog1 tx 7
set L7.dog1 x 80.9970551
set L7.dog2 smells 1
set L7.dog2 tx 9
set L7.dog2 x 82.8587799
set L7.dog2 y 3.60000062
set pig cooldown 1
set pig ty 3
set pig x 83.5489273
set pig y 2.40897155
set timer left 23.63974
check 781 650 b7d27714a8dd52fc
set L6.dog1 moving 1
set L6.dog1 speed 2.0999999
set L6.dog1 tx 8
set L6.dog1 x 67.3203888
set L6.dog1 y 1.99998951
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 2
set L6.dog2 x 63.089653
set L6.dog2 y 6.79999924
set L6.dog3 tx 6
set L6.dog3 ty 5
set L6.dog3 x 66.2889175
set L6.dog3 y 4.77135229
set L6.dog4 tx 4
set L6.dog4 ty 1
set L6.dog4 x 62.8649406
set L6.dog4 y 0.992272377
set L7.dog1 smells 1
set L7.dog1 speed 3.6224997
set L7.dog1 tx 10
set L7.dog1 x 84.0922699
set L7.dog1 y 3.5999999
set L7.dog2 moving 1
set L7.dog2 smells 0
set L7.dog2 speed 3.6224997
set L7.dog2 tx 10
set L7.dog2 ty 5
set L7.dog2 x 84.1192551
set L7.dog2 y 4.32960272
set pig cooldown 0
set timer left 22.6397171
check 841 700 bd282fa4dcbdd009
drop L7.bomb4
set L6.dog1 tx 10
set L6.dog1 x 69.4203796
set L6.dog1 y 2
set L6.dog2 moving 1
set L6.dog2 speed 2.04999995
set L6.dog2 ty 7
set L6.dog2 x 62.6234665
set L6.dog2 y 5.66202497
set L6.dog3 tx 8
set L6.dog3 ty 6
set L6.dog3 x 68.1161041
set L6.dog3 y 5.19993019
set L6.dog4 tx 5
set L6.dog4 ty 2
set L6.dog4 x 64.1957245
set L6.dog4 y 1.99805188
set L7.bomb5 exploded 0
set L7.bomb5 x 83.5499954
set L7.bomb5 y 2.79999971
set L7.dog1 smells 0
set L7.dog1 speed 3.50174999
set L7.dog1 ty 5
set L7.dog1 x 84.109726
set L7.dog1 y 4.28284883
set L7.dog2 moving 0
set L7.dog2 speed 0
set L7.dog2 ty 6
set L7.dog2 x 84.4475098
set L7.dog2 y 5.19338179
set pig cooldown 1
set pig hp 2
set pig ty 2
set pig x 83.1436157
set pig y 2.12807274
set timer left 21.6396942
check 901 750 7df3e491b1da768a
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 12
set L6.dog1 x 71.2263718
set L6.dog2 tx 0
set L6.dog2 ty 6
set L6.dog2 x 60.8925171
set L6.dog2 y 5.20000935
set L6.dog3 tx 10
set L6.dog3 x 70.216095
set L6.dog3 y 5.20000029
set L6.dog4 tx 7
set L6.dog4 x 66.1957474
set L6.dog4 y 1.99999857
set L7.dog1 moving 0
set L7.dog1 smells 1
set L7.dog1 speed 0
set L7.dog1 tx 9
set L7.dog1 ty 6
set L7.dog1 x 83.4927673
set L7.dog1 y 5.19862175
set L7.dog2 moving 1
set L7.dog2 speed 2.97849917
set L7.dog2 tx 11
set L7.dog2 ty 4
set L7.dog2 x 84.6985168
set L7.dog2 y 3.6062541
set pig cooldown 0
set pig tx 8
set pig ty 4
set pig x 81.8519287
set pig y 3.27828908
set timer left 20.6396713
check 961 800 f4c5a8541ca14eaa
drop L7.bomb5
drop L7.dog2
set L6.dog1 moving 1
set L6.dog1 speed 2.0999999
set L6.dog1 tx 11
set L6.dog1 x 70.4283752
set L6.dog2 ty 7
set L6.dog2 x 60.7568932
set L6.dog2 y 6.01608086
set L6.dog3 tx 8
set L6.dog3 x 68.5361023
set L6.dog4 tx 8
set L6.dog4 ty 1
set L6.dog4 x 66.9110794
set L6.dog4 y 1.09657884
set L7.bomb6 exploded 0
set L7.bomb6 x 82.1500015
set L7.bomb6 y 4.39999962
set L7.bomb7 exploded 0
set L7.bomb7 x 82.5499954
set L7.bomb7 y 2.79999971
set L7.bush(9,3) exploded 1
set L7.dog1 moving 1
set L7.dog1 speed 3.6224997
set L7.dog1 tx 8
set L7.dog1 ty 4
set L7.dog1 x 81.8464355
set L7.dog1 y 3.59044576
set pig cooldown 1
set pig hp 1
set pig tx 7
set pig x 81.1246796
set pig y 3.70315051
set timer left 19.6396484
check 1021 850 f920355adbb771c6
drop L7.bush(9,3)
set L6.dog1 tx 10
set L6.dog1 ty 1
set L6.dog1 x 68.9258957
set L6.dog1 y 1.13561106
set L6.dog2 tx 1
set L6.dog2 ty 8
set L6.dog2 x 62.2739906
set L6.dog2 y 6.79973555
set L6.dog3 ty 4
set L6.dog3 x 67.7423935
set L6.dog3 y 3.31305432
set L6.dog4 ty 2
set L6.dog4 x 67.1078415
set L6.dog4 y 1.62089109
set L7.bomb8 exploded 0
set L7.bomb8 x 80.8499985
set L7.bomb8 y 3.5999999
set L7.dog1 x 81.9481583
set L7.dog1 y 3.86179471
set pig x 80.7046967
set timer left 18.6396255
check 1081 900 64478a3b7755d2cd
drop L7.bomb6
drop L7.bomb7
drop L7.dog1
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 tx 11
set L6.dog1 ty 0
set L6.dog1 x 69.6260605
set L6.dog1 y 0.400672436
set L6.dog2 moving 0
set L6.dog2 speed 0
set L6.dog2 tx 3
set L6.dog2 x 64.0370026
set L6.dog2 y 6.79999924
set L6.dog3 tx 9
set L6.dog3 ty 2
set L6.dog3 x 67.9696045
set L6.dog3 y 2.00431061
set L6.dog4 ty 4
set L6.dog4 x 67.8100967
set L6.dog4 y 3.49356794
set pig cooldown 0
set pig tx 6
set pig ty 5
set pig x 80.2553711
set pig y 4.26494694
set timer left 17.6396027
check 1141 950 dfff0351e674b39b
drop L7.bomb8
set L6.dog1 moving 1
set L6.dog1 speed 2.0999999
set L6.dog1 tx 10
set L6.dog1 x 68.828064
set L6.dog1 y 0.400122404
set L6.dog2 moving 1
set L6.dog2 speed 2.04999995
set L6.dog2 tx 5
set L6.dog2 x 65.6360168
set L6.dog3 x 68.3895569
set L6.dog3 y 2.00000262
set L6.dog4 ty 2
set L6.dog4 x 66.9824829
set L6.dog4 y 2.02379322
set pig x 80.1711121
set pig y 4.04022884
set timer left 16.6395798
check 1201 1000 8b02f8d1781585de
set L6.dog1 moving 0
set L6.dog1 speed 0
set L6.dog1 ty 2
set L6.dog1 x 69.2411118
set L6.dog1 y 1.97629797
set L6.dog2 tx 7
set L6.dog2 x 67.6860352
set L6.dog2 y 6.79999971
set L6.dog3 tx 8
set L6.dog3 ty 3
set L6.dog3 x 67.58992
set L6.dog3 y 2.90628195
set L6.dog4 tx 6
set L6.dog4 x 64.9828491
set L6.dog4 y 2.00000358
set L7.dog4 dead 0
set L7.dog4 moving 1
set L7.dog4 on 1
set L7.dog4 smells 0
set L7.dog4 speed 2.0999999
set L7.dog4 tx 7
set L7.dog4 ty 2
set L7.dog4 x 80.7134018
set L7.dog4 y 1.99999988
set L7.farmer1 moving 1
set L7.farmer1 on 1
set L7.farmer1 speed 3.03024983
set L7.farmer1 state 1
set L7.farmer1 tx 7
set L7.farmer1 x 79.9117355
set L7.farmer1 y 1.99655902
set pig tx 8
set pig x 82.061615
set pig y 4.59984636
set timer left 15.6395569
check 1261 1050 9bb503eda1d4a26d
set L6.dog1 moving 1
set L6.dog1 speed 2.0999999
set L6.dog1 tx 9
set L6.dog1 x 68.0654678
set L6.dog1 y 1.99951589
set L6.dog2 x 67.891037
set L6.dog3 tx 7
set L6.dog3 ty 4
set L6.dog3 x 66.4549255
set L6.dog3 y 3.59962773
set L6.dog4 tx 4
set L6.dog4 x 63.1608391
set L6.dog4 y 1.73922563
set L7.dog4 smells 1
set L7.dog4 speed 2.34499955
set L7.dog4 tx 8
set L7.dog4 ty 4
set L7.dog4 x 81.8107376
set L7.dog4 y 3.49565578
set L7.farmer1 tx 8
set L7.farmer1 ty 4
set L7.farmer1 x 81.8452225
set L7.farmer1 y 3.58725882
set pig tx 10
set pig ty 6
set pig x 84.7110977
set pig y 5.10546207
set timer left 14.639534
check 1301 1083 8fb8d7b2bf9f1aae
set L6.dog1 tx 8
set L6.dog1 ty 1
set L6.dog1 x 67.03508
set L6.dog1 y 1.41441107
set L6.dog2 tx 5
set L6.dog2 x 66.4970245
set L6.dog3 tx 5
set L6.dog3 x 65.0269318
set L6.dog3 y 3.59999895
set L6.dog4 ty 0
set L6.dog4 x 62.6757851
set L6.dog4 y 0.46869421
set L7.dog4 smells 0
set L7.dog4 speed 2.0999999
set L7.dog4 ty 2
set L7.dog4 x 81.3463058
set L7.dog4 y 2.25684667
set L7.farmer1 speed 2.63499999
set L7.farmer1 ty 6
set L7.farmer1 x 82.8045578
set L7.farmer1 y 5.18473816
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 86.7510147
set timer left 13.9795189
set timer running 0
end 1301

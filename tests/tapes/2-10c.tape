bristle-replay 1
game 0.1.0
content 2ecf7fabe33d7396787b3b011659679074fa2876775b614b1f3896c4844c3ba5
level 2-10c
seed 5489
frame 1280 720
length 1 0.016666666666666666
input 41 ax 1 -1 -1
input 142 ax 0 1 -1
input 142 ax 1 0 -1
input 152 ax 0 -1 -1
input 154 kd 41
input 154 ax 0 1 -1
input 155 ku 41
input 155 ax 0 -1 -1
input 156 ax 0 1 -1
input 157 ax 0 -1 -1
input 158 ax 0 1 -1
input 160 ax 0 -1 -1
input 161 ax 0 1 -1
input 162 ax 0 -1 -1
input 163 ax 0 1 -1
input 164 ax 0 -1 -1
input 166 ax 0 1 -1
input 167 ax 0 -1 -1
input 168 ax 0 1 -1
input 169 ax 0 -1 -1
input 170 ax 0 1 -1
input 172 ax 0 -1 -1
input 173 ax 0 1 -1
input 174 ax 0 -1 -1
input 175 ax 0 1 -1
input 176 ax 0 -1 -1
input 178 ax 0 1 -1
input 179 ax 0 -1 -1
input 180 ax 0 1 -1
input 181 ax 0 -1 -1
input 182 ax 0 1 -1
input 184 ax 0 -1 -1
input 185 ax 0 1 -1
input 186 ax 0 -1 -1
input 187 ax 0 1 -1
input 188 ax 0 -1 -1
input 190 ax 0 1 -1
input 191 ax 0 -1 -1
input 192 ax 0 1 -1
input 193 ax 0 -1 -1
input 194 ax 0 1 -1
input 196 ax 0 -1 -1
input 197 ax 0 1 -1
input 198 ax 0 -1 -1
input 199 ax 0 1 -1
input 200 ax 0 -1 -1
input 202 ax 0 1 -1
input 203 ax 0 -1 -1
input 204 ax 0 1 -1
input 205 ax 0 -1 -1
input 206 ax 0 1 -1
input 208 ax 0 -1 -1
input 209 ax 0 1 -1
input 210 ax 0 -1 -1
input 211 ax 0 1 -1
input 212 ax 0 -1 -1
input 214 ax 0 1 -1
input 215 ax 0 -1 -1
input 216 ax 0 1 -1
input 217 ax 0 -1 -1
input 218 ax 0 1 -1
input 220 ax 0 -1 -1
input 221 ax 0 1 -1
input 222 ax 0 -1 -1
input 223 ax 0 1 -1
input 224 ax 0 -1 -1
input 226 ax 0 1 -1
input 227 ax 0 -1 -1
input 228 ax 0 1 -1
input 229 ax 0 -1 -1
input 230 ax 0 1 -1
input 232 ax 0 -1 -1
input 233 ax 0 1 -1
input 234 ax 0 -1 -1
input 235 ax 0 1 -1
input 236 ax 0 -1 -1
input 238 ax 0 1 -1
input 239 ax 0 -1 -1
input 240 ax 0 1 -1
input 241 ax 0 -1 -1
input 242 ax 0 1 -1
input 244 ax 0 -1 -1
input 245 ax 0 1 -1
input 246 ax 0 -1 -1
input 247 ax 0 1 -1
input 248 ax 0 -1 -1
input 250 ax 0 1 -1
input 251 ax 0 -1 -1
input 252 ax 0 1 -1
input 253 ax 0 -1 -1
input 254 ax 0 1 -1
input 256 ax 0 -1 -1
input 257 ax 0 1 -1
input 258 ax 0 -1 -1
input 259 ax 0 1 -1
input 260 ax 0 -1 -1
input 262 ax 0 1 -1
input 263 ax 0 -1 -1
input 264 ax 0 1 -1
input 265 ax 0 -1 -1
input 266 ax 0 1 -1
input 268 ax 0 -1 -1
input 269 ax 0 1 -1
input 270 ax 0 -1 -1
input 271 ax 0 1 -1
input 272 ax 0 -1 -1
input 274 ax 0 1 -1
input 275 ax 0 -1 -1
input 276 ax 0 1 -1
input 277 ax 0 -1 -1
input 278 ax 0 1 -1
input 280 ax 0 -1 -1
input 281 ax 0 1 -1
input 282 ax 0 -1 -1
input 283 ax 0 1 -1
input 284 ax 0 -1 -1
input 286 ax 0 1 -1
input 287 ax 0 -1 -1
input 288 ax 0 1 -1
input 289 ax 0 -1 -1
input 290 ax 0 1 -1
input 292 ax 0 -1 -1
input 293 ax 0 1 -1
input 294 ax 0 -1 -1
input 295 ax 0 1 -1
input 296 ax 0 -1 -1
input 298 ax 0 1 -1
input 299 ax 0 -1 -1
input 300 ax 0 1 -1
input 301 ax 0 -1 -1
input 302 ax 0 1 -1
input 304 ax 0 -1 -1
input 305 ax 0 1 -1
input 306 ax 0 -1 -1
input 307 ax 0 1 -1
input 308 ax 0 -1 -1
input 309 ax 0 1 -1
input 349 kd 41
input 350 ku 41
input 351 ax 0 -1 -1
input 360 ax 0 0 -1
input 360 ax 1 1 -1
input 372 ax 1 0 -1
input 504 ax 1 -1 -1
input 516 ax 0 1 -1
input 516 ax 1 0 -1
input 564 kd 41
input 565 ku 41
input 566 ax 0 -1 -1
input 577 ax 0 0 -1
input 577 ax 1 1 -1
input 607 ax 0 1 -1
input 607 ax 1 0 -1
input 622 ax 0 0 -1
input 626 kd 41
input 627 ku 41
input 628 ax 0 -1 -1
input 642 ax 0 0 -1
input 642 ax 1 -1 -1
input 654 ax 1 0 -1
input 719 ax 1 -1 -1
input 737 ax 0 1 -1
input 737 ax 1 0 -1
input 786 kd 41
input 787 ku 41
input 788 ax 0 -1 -1
input 800 ax 0 0 -1
input 800 ax 1 1 -1
input 812 ax 1 0 -1
input 883 ax 1 1 -1
input 901 ax 0 1 -1
input 901 ax 1 0 -1
input 916 ax 0 0 -1
input 948 ax 1 -1 -1
input 978 ax 0 1 -1
input 978 ax 1 0 -1
input 992 kd 41
input 993 ku 41
input 994 ax 0 -1 -1
input 1003 ax 0 0 -1
input 1003 ax 1 1 -1
input 1015 ax 1 0 -1
input 1054 kd 41
input 1055 ku 41
input 1056 ax 0 -1 -1
input 1076 ax 0 0 -1
input 1076 ax 1 1 -1
input 1094 ax 1 0 -1
input 1308 ax 0 1 -1
input 1326 ax 0 0 -1
input 1326 ax 1 -1 -1
input 1356 ax 0 1 -1
input 1356 ax 1 0 -1
input 1447 kd 41
input 1448 ku 41
input 1449 ax 0 -1 -1
input 1499 ax 0 0 -1
input 1499 ax 1 1 -1
input 1519 kd 41
input 1519 ax 1 -1 -1
input 1520 ku 41
input 1521 ax 1 1 -1
input 1531 ax 0 -1 -1
input 1531 ax 1 0 -1
input 1550 ax 0 0 -1
input 1644 ax 1 -1 -1
input 1674 ax 0 1 -1
input 1674 ax 1 0 -1
input 1788 ax 0 0 -1
input 1788 ax 1 1 -1
input 1848 kd 41
input 1849 ku 41
input 1850 ax 1 -1 -1
input 1895 ax 1 0 -1
input 1938 kd 41
input 1939 ku 41
input 1940 ax 1 -1 -1
input 1958 ax 0 -1 -1
input 1958 ax 1 0 -1
input 1993 ax 0 0 -1
input 1993 ax 1 1 -1
input 2000 kd 41
input 2000 ax 1 -1 -1
input 2001 ku 41
input 2002 ax 1 1 -1
input 2026 ax 0 -1 -1
input 2026 ax 1 0 -1
input 2045 ax 0 0 -1
input 2125 ax 0 1 -1
input 2138 ax 0 0 -1
input 2138 ax 1 -1 -1
input 2168 ax 0 1 -1
input 2168 ax 1 0 -1
input 2208 kd 41
input 2209 ku 41
input 2209 ax 0 0 -1
input 2210 ax 0 -1 -1
input 2264 ax 0 0 -1
input 2282 kd 41
input 2283 ku 41
input 2284 ax 0 -1 -1
input 2304 ax 0 0 -1
input 2304 ax 1 1 -1
input 2316 ax 0 -1 -1
input 2316 ax 1 0 -1
input 2336 ax 0 0 -1
input 2336 ax 1 1 -1
input 2371 ax 0 1 -1
input 2371 ax 1 0 -1
input 2381 kd 41
input 2382 ku 41
input 2383 ax 0 -1 -1
input 2395 ax 0 0 -1
input 2395 ax 1 -1 -1
input 2442 ax 0 1 -1
input 2442 ax 1 0 -1
input 2471 kd 41
input 2472 ku 41
input 2473 ax 0 -1 -1
input 2484 ax 0 0 -1
input 2484 ax 1 1 -1
input 2496 ax 1 0 -1
input 2506 ax 1 1 -1
input 2557 ax 0 1 -1
input 2557 ax 1 0 -1
steps 1 2325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232523252325232515cfe11b780f78baba01fff329a55057413499d06d057c5647ed98e94961eb8f7497e223
steps 51 e3282c3ca9dae6924dd7751c140bac0d629275d5f6cc33616c7f5412ea1a63c1ad465bba9f30c1228dbd0dbb06447a19d8e2dbfecfb76ac0374d435a07b4d3560abb4019792c7cabfe5adebf9da4efb5a20f2e519084fc8c432abc72fa83491da8e2ad20
steps 101 2e21ceef7d22433d36005e7147fe1aa189a782d8471e10bc670172dd8a5429dde1bfc2f7e5df752cc1ef90d7e315e222656faf9b9eefb270e0564c0ddc2ef7ca2975901a421c86d84aede6a392ef9ddb674c5797e955e8759ee9070ca48da3f92863babc
steps 151 b99169528baad16a357f3765d87f88e47901f35269335a9fcb713a52d6361940a5d4af39f5d4531ed04998486b176540bf9819b1cc3d530e5507d9bbca9e1aeed1a0e2706634eed4c1768fbc5a6ee737db2614ede6667e3ddb8d4279eb6ed8496577632f
steps 201 45d92371452b2c2dd992c2ac05552ea4d0a9a38a875e0e0dc37c24a5c27bf41063963265884c1670d29a8d9dfff438283af2545dd8afee9236d9d13dc9849af42d2d28a981e0cd30660e8deb26272a87ca5a3d82375b484c3b04360a88186f489d0c67fd
steps 251 ffd1ca3cf8ed45db07b98695d686e846a16d685c953cf7f6064cf87114195db7a5a77e361ed4545a22e14e5dfac2c39ca6e1115965bb88dc69af18dad6640b5eaa885c139014978edfcebcfb7c148a3c0cac81161a7bd098147651dead6cc8aa8283d944
steps 301 eaf4e931869861ba2b5dc9fd798f346a24440f90237bf046fb0a6627e95f3e4c14b2bcac206b1fb306dfecdef99130940e7b6a106c973dcf460dcaa8e5fcbaa651af1d9423d5309692c215aba5f665b8c267cbbb4adc5c0e5132c7c15d7238e9c237a022
steps 351 675982b60a8dd7216e0c4bfc0f1a2da855bd79f1a505658b4e44f20439681e69ed2db684c11bf70da44aa334e87765577879b8665131a3b05d826def2d3d62706fc38bd18195d10d6525b1c1e3b7a8360682a13dce0d40d2a58aaeea02a1fb52b7d9a185
steps 401 d0dfc8cc9e6ee0f84932d5c44e2ee97e64a50149c869d84f771fad15c977682330c0b68833fb75671930d38468748659324d507ddfb41df194144fa4faf4c6cd0ee8f7182ab8a82433c81e635dfe35efc88ca45fff485094b0b704d2a1e8857850c18146
steps 451 707acce9c7022d02bd0cfa7877f638c61af19430d9c1ecabdbb7ce7741b0999b4b364ab6705beaf0f86dff4af364fbd0fcae54959f1bfb67ca86d0a9daba9a41dad764393162fa9aaabebd469ceff5f9da4ed4edfc9876eb9121ad4a9a093b2e35b034ff
steps 501 f279ef6ba9acdbd3b44c1403a3d08edbe21e0f8b5be5e65b8eccd9afeda44487cb1cc5ebf8d64599077ccae809a981fd3b8025bcb9cad9749d311abbbb875b5516ae0911aa6b700af3f08f1432572bfde9f53e7fe55d7cd03459b4b499789c11622e6d12
steps 551 b98faa3eae22f2f5ebd8380ac665d2da316eaece512bc930b55177bf57af4f07314acaa754bb1612928ea32f29bac95accd096b09e42dfcc2ba4aab4950672e8dc5f31205d9e6572a0cda7b143c421bae0936d4e0337f55e424d322ce94283197cc5d534
steps 601 284ff1becc4b91505124e2f5138652fdfe1980b91e497943afdeabb0366dff69d75bb65ea5e433593cf798b5983bb3d3f719376105a3f33aad627cfb4be32742958161670f7ebe2bbff146e9bcf1f697bbc30aa03de1587913755044e6278171c009e7c6
steps 651 ddee3683bbc65aa5a14b34e88433d8744765fcde7e777c6a9aa6d34581d49b4ef460916978efe511a91e1702b8507b4530530d9caece37659c87afb42f824fc1d5048f11caebf668d353f47382ed03cd3d9e49411b438dfc2db79aa0aabaea27d755d974
steps 701 18fceff332d104df80d3d45e6f53c499c904e1dc9c39a0c9493116f9c63727554273d46bce8d5bef1a85694be8d70bb08f15cf446b9befa87a2e4d736d89d7d6fdc32fa8969b87bfecc04a2d54fd80ecde6a5b02cbd6eb700cfe355f303beba505f99b51
steps 751 3dce010d084a4715cd97c7f2b6fc585c42998cbf3b49ac58a4f3d233572d5b3f9fca9250b24c96a9a587cf5800f0ca374c7e80b24a986bd1adc9f056757378e5c07687b776e827f7316f34b7f0d310bb9e5944c7a70ab0872fae8bcb6b138d51b309a009
steps 801 1b02c4bc2d1803320c2094d7e4bc8407b0fa109963fa3a32bb7c3170e27e7bf25a8aad0159c0790ed2cea6ae4be653f5fbc8f643206c0e3a37c4b75f937e320e0e7816179015d022d4ce3186dc0883fba74aee687039f864d5fa78ab60f7299616b2613b
steps 851 c4eb86aedd641113cab9ba7678d1c5624e193ff94a4986220408f123fd995e822bac3f9a59eed611fa1d3d6c0249cd45fa47d422eba5da15e56d13ffec92535dabd0de0e7265f96d902ab69f72e7ac18d62af85777a476f09803564d48be0de6e1c2568e
steps 901 9559cae6a33fa0b073f4a73ef3a2f541e2ca5d5d341bcbde5c7a387aa5bfaa249770fa29e48444b3230f40af185e4b4174d24457ec3f689c1be3f9890259aec1157bca02a4482c34e1bd64f619f9b7413dce664e54c0bbd7ce802f268e569beea79cbec4
steps 951 d97c60c470efe3678529e22f658e5048f00f3916059f631f90862e2d15790925ea467d2d390b853c39d9f04aba0215074bc0fa1fcf3aabb8711d97e6d58491295e7fea3c919c51d711abbafd903f92f5e00d147867a6d88bd53953d808112a0aa7b94d8e
steps 1001 91cd142f517481e8fd09a59b7037b9a7b7652b81480858fc7d14ea1a2ce076d3e42c54e69f4f49afb6a040c0869f71a2db92aec3906550d1502eeae39b620e9132f5a90345a7e46688b436efd9bb033a5e267fb77edd7bc7969db4a3592bf01ce819d502
steps 1051 91e43e931230858758aca7cf011ab3ee2d087ceb43840616756fccb13e1a817dcd3f95a838d7711520101d72596681e41c27db19bb92cbf41508f99207ea4a08f03db34207d236c76f05ea844e668de674e83962dc1dfdb03269d287b4405d930b802399
steps 1101 309b21f97e953b37b177ef6ce3feb8362e22aa91e8f4e3f18b3a7db37fa7d59522b611f3d18b7c2cab7c3ad2faf18669e5e73875123fb9fa2314a06905849c123820261d257901287a316abb5a17fa3548c9a61db21629df79367e02f1aa1d99df8e8a48
steps 1151 56c51ae706df6725efc6a1673ccb75db6c9fe0bf0a128f93cafe24c79b056b53414ac0215b6e2069e8a1162fdb08ce8e81729bd782b83e24581e4598c5cc9eff6e9a959a4bfc9c89aa213e7cc4f19872a463c11afa9956e77f69d66388144626099044a7
steps 1201 f4d92894ab4201fee9b35afd5c43e3c0e3d8f877ce12a9635960a41a144123aed4c3a33b2f2b7e5ce08e0f6dfc50f39bfab0a5a06a3e241583bc7fbd7d9d10629471b2edb99d1bc7b280fea46e0cbe476608b71587fe8054d82ac10b15ab44f84ba295c9
steps 1251 71c444472a2a39b8368cdc5aa72198dda9ab8179205029eb75008b09eb7e5d82d3deb8568077788d996076caf5b07a2c13fffaf73f3efa844f1590eddfc4015e0dea39da0f50d404aaf0311e69bcdaf4cb5944073d3f56b393f378d37de2727c3a6c6ee0
steps 1301 aaa2e7357a7e3967a67022c4936c22b2973dc0e36653b059fa095ee330520f7058012059df1771d3689ffad04f2499ddbe88e2b5db3f6b6112bc968ed634e3579b8d9edb1447d71c0e9c243bb947e06ea23e017ac70622a83699df4a109998d946fae697
steps 1351 345eb0c3a56dc70e3f6c3b51cb76c49994e1f5acc960113ad37b9574bb9e406fe21f49f86bda761e4915356170f60cdb4556dd83b4f68854ad5af986807327ba6452658056102cdd258b37ecb6e6eafdb5d635a49ea35dc4c8203e376efff547fd53877f
steps 1401 d474d3316b9bca916f5876717f315fdd795581375d9c2b6fbdf120f04008cd9e3331c8c4c7df260dc270ca41d51fea2d2fc39bcf37a0d59aae11f1942f7367ccc296f6c0ce2a12b9d84f636b9c082a33deff0292cfcc0535e52544631e43e37f8741abcd
steps 1451 37c68704cf0dc6e61d96593e47a3908959e08abb077fed36accad4742f613056954bce57b10cbd6bb98a27ae057b18f138bc46a89a9d0da9786cf1fc4309e7ae09184cc0eac89577e089c924dd1d4b8461419fba13556a9335c3a52c16cbb44046b4d317
steps 1501 7d85d242d6cb7875fcd70a6505723abbd6dd3339f1c6f0bfd1ded93c810e8bccec649cf859742a44ce95021cc66c00023344b8d9a4e776c1524cb5344d15d2a5729d004954d701db687ba6bc6986aeee55d1803ffb480439d8d92abb508929253125322a
steps 1551 452a17185ad4866f7786630d7db05bb11f78d9e96944d829005734fc8519d9b723be7047ef223618268dbfb6e8dea1239c4a6186fe56a7555b5479b5963ecf16169e4f04bb79810622309630528fb8b2443091b742fc1a5f3532136f15bbafaaab1617dc
steps 1601 b7312a65412acbf0dd2e23b2eb1980ae1661a20b4098633068b792603561c27a1daacec05fcbbcd9be492157c31131d0df39bdd7bbc5e42f97b70aa40fafc7a20cd4552b37eb23aaac43c7f0a301f52ca28657443484ceccb10be4ce6d11bdf99db5f53a
steps 1651 9ab9b31c6f041451bd8b47a54e19df25fd0b4adcdbb40f11cccf59c77dca28bd9d2e1e9b668ef75a2bff1ecf6be345436a41554459ef4e41927cd7a6a502c5f21a7d7ff1fe70c3ba81471801a3ca9e1402d5e38124d993dea5c875f9783a987edbb49fd1
steps 1701 77cdd7f4b7246cf2bb86f94cabf0c6a9ea0d37db17e8b4b57d4f7b21720e2884a692673b5b613d0f153bddf362ba9d97f05914c399c6b975b1de360bde9ba18f83b4b9074f47f537e74cd02299ea17dabb69ce860797673908507bcd40cda2bf199da858
steps 1751 3d7ff365650640837cea783c2f31d6109eb9b4c88486eed6f91c8dbfbaf8ba1f3c97c6b178c8e93f674ce4988a1b3e66ed77f9dd1e4235473876b63392c9b3ed4601adf14c5710e1060d63b6894b01a529fc30633f17a1b947cb9bb79b1094e2e8eefb3b
steps 1801 3b2127a3d0f9d0ee771e2be27f25e24f0136357fd0f91f6622628a992cda03ad25572e2e987071f4f1e7c14715013467d423304806d4af2a0a89c4914ca7a5ac173cc6dead52d772b28b5aaf62a5a1c33af988ba2eb74c1f02a2cfec7f548a11ebe1fd65
steps 1851 2cdfcb83e22f7429bf9ecf017b1a443d725e2361ba65a7a5a4c54273efdb7fbae837d8f662954f6b06edd59a04befa70c36e01d63fd887d6494f05316fae0b31a275f181c25d17488a0a4b74f0e953eccb298c549220c3e30393ee8f2f31a6d66e6b145c
steps 1901 a170f3938a931bf37ed8dee47c30acb61c5af5fe6f4838c591c44d3099e5365b667b198ea67de67995ff647ac4237fc7b1afdc573737bf6a78f3e4f0ca48a857e13f8dadfd9a44fc910083b9dccb2ad5c885e10f04f52661668fa2412f606ff73bf7ad57
steps 1951 3a7329c6b6586fd7e42039bbcc2485f7660b28cbbde14569addeed112671d614c4eeacde17899796c2ef06f522394280d137f57d5182b4fd7cbd040bbf4b1a7773b0abea364ea5bfa0771797dd55dcfd760b4ced9237b3d701705f745f5b97c4a93dce53
steps 2001 0a3de691a04051f2b5be9de3989d890089ef0d5928c15412707cb9e08fc34b3c37888016185f08255955038e5875de7cf32f989885ff8b1d81e5011e44d6c3ee2499113fb6fb4245d61bc1ecaa8ad25fb2f5b6d17ddb423d5451c365c8b7358e133d2138
steps 2051 05929d5f2666b536531d12d1455b1b8f3415da96bab7b986e1f68e00862d983a24c8031a7fe037c152bf825c796566e25f90da8cdfb9fbe72a0d1a7df0e9cdac0ea83d48fd3c4468a78fe8fad55d8dda7805c59de706514148e80cdc581ec255c646a34c
steps 2101 943969d6203d890dbb8de5ab47d956b58ba547d9c768e1cd8c53eab54909caa3c17f621c3e53de857d013b9251d82696b6e8525114111010421e241f6aa16c2a173543476fdbefd7b7e50d74a2210efe69640d7ed6ca9838625b3804b2f88f66b3f3e197
steps 2151 8b9a0aa45e8903b3498628cc61c6c0ac7a11f55d05fdbb44d7d52e3cb4e3edcd033ab4f8d911c754fa2e4a4d060d0917fcb32afa856143386cbf0ddbe932c53e4767ee6c8bf835e0e6c38d40a9275b961b92b74900ed96d157d35f7146a42f3701c5bbf1
steps 2201 b2361bd9df787028085435c8656de8c0e97083d072ca38d55f264b8db1d5c04d0fc44c4a4a943f357cf20a2a7fa43b10ca9e12b04421e65485dcba11b359800a
check 61 50 4a5385f6196be223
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
set L10.dog2 tx 13
set L10.dog2 ty 8
set L10.dog2 x 143.737991
set L10.dog2 y 6.80000019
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
set L10.dog4 moving 1
set L10.dog4 on 1
set L10.dog4 smells 0
set L10.dog4 speed 2.0999999
set L10.dog4 tx 12
set L10.dog4 ty 1
set L10.dog4 x 141.014038
set L10.dog4 y 1.37078857
set L10.dog5 dead 0
set L10.dog5 moving 1
set L10.dog5 on 1
set L10.dog5 smells 0
set L10.dog5 speed 2.0999999
set L10.dog5 tx 12
set L10.dog5 ty 9
set L10.dog5 x 143.414047
set L10.dog5 y 7.77078867
set L10.farmer1 moving 1
set L10.farmer1 on 1
set L10.farmer1 speed 1.64999998
set L10.farmer1 state 0
set L10.farmer1 tx 14
set L10.farmer1 ty 9
set L10.farmer1 x 145.464645
set L10.farmer1 y 7.90562725
set L10.farmer2 moving 1
set L10.farmer2 on 1
set L10.farmer2 speed 1.64999998
set L10.farmer2 state 0
set L10.farmer2 tx 13
set L10.farmer2 ty 4
set L10.farmer2 x 143.32193
set L10.farmer2 y 3.60000014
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
set L9.dog4 moving 1
set L9.dog4 on 1
set L9.dog4 smells 0
set L9.dog4 speed 2.07999992
set L9.dog4 tx 9
set L9.dog4 ty 4
set L9.dog4 x 120.515648
set L9.dog4 y 3.60000014
set L9.dog5 dead 0
set L9.dog5 moving 1
set L9.dog5 on 1
set L9.dog5 smells 0
set L9.dog5 speed 2.07999992
set L9.dog5 tx 13
set L9.dog5 ty 4
set L9.dog5 x 125.184349
set L9.dog5 y 3.60000014
set L9.farmer1 moving 1
set L9.farmer1 on 1
set L9.farmer1 speed 1.63
set L9.farmer1 state 0
set L9.farmer1 tx 8
set L9.farmer1 ty 1
set L9.farmer1 x 118.83313
set L9.farmer1 y 0.88838625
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
set timer left 59.6399918
set timer running 1
check 121 100 f918a86bdac3ad20
set L10.dog2 tx 14
set L10.dog2 ty 7
set L10.dog2 x 144.744751
set L10.dog2 y 5.98797369
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 ty 2
set L10.dog3 x 141.239883
set L10.dog3 y 1.97303104
set L10.dog4 moving 0
set L10.dog4 speed 0
set L10.dog4 tx 13
set L10.dog4 ty 0
set L10.dog4 x 141.62558
set L10.dog4 y 0.40066433
set L10.dog5 x 143.443542
set L10.dog5 y 7.84943533
set L10.farmer1 ty 7
set L10.farmer1 x 144.8853
set L10.farmer1 y 6.36071825
set L10.farmer2 tx 12
set L10.farmer2 x 141.935181
set L10.farmer2 y 3.78686357
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 4
set L9.dog1 x 119.848877
set L9.dog1 y 3.59700632
set L9.dog2 x 126.217941
set L9.dog3 tx 16
set L9.dog3 x 126.607399
set L9.dog4 tx 11
set L9.dog4 x 122.595802
set L9.dog5 tx 11
set L9.dog5 x 123.104195
set L9.farmer1 ty 3
set L9.farmer1 x 119.405457
set L9.farmer1 y 2.41458559
set pig ty 1
set pig x 129.059219
set pig y 1.49214101
set timer left 58.6399689
check 181 150 a1945a97ff54babc
set L10.bomb1 exploded 0
set L10.bomb1 x 128.649994
set L10.bomb1 y 0.400000095
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 13
set L10.dog2 ty 6
set L10.dog2 x 143.469879
set L10.dog2 y 5.20044804
set L10.dog3 moving 1
set L10.dog3 speed 2.0999999
set L10.dog3 ty 0
set L10.dog3 x 140.72374
set L10.dog3 y 0.59663415
set L10.dog4 moving 1
set L10.dog4 speed 2.0999999
set L10.dog4 x 141.583572
set L10.dog4 y 0.400635719
set L10.dog5 ty 8
set L10.dog5 x 143.11911
set L10.dog5 y 6.98426771
set L10.farmer1 ty 6
set L10.farmer1 x 144.027695
set L10.farmer1 y 5.21003294
set L10.farmer2 ty 6
set L10.farmer2 x 142.608246
set L10.farmer2 y 5.18503475
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 ty 2
set L9.dog1 x 119.279213
set L9.dog1 y 2.07790041
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog4 tx 13
set L9.dog4 x 124.675957
set L9.dog5 tx 9
set L9.dog5 x 121.02404
set L9.farmer1 ty 4
set L9.farmer1 x 120.231544
set L9.farmer1 y 3.58437657
set pig cooldown 1
set pig tx 1
set pig ty 0
set pig x 129.240967
set pig y 0.537085056
set timer left 57.639946
check 241 200 02847dc138d2632f
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 tx 14
set L10.dog2 x 144.449005
set L10.dog2 y 5.27937269
set L10.dog3 ty 1
set L10.dog3 x 141.062912
set L10.dog3 y 1.50112629
set L10.dog4 tx 12
set L10.dog4 ty 1
set L10.dog4 x 141.064117
set L10.dog4 y 1.50417066
set L10.dog5 ty 10
set L10.dog5 x 143.561523
set L10.dog5 y 8.1640358
set L10.farmer1 tx 12
set L10.farmer1 x 142.439285
set L10.farmer1 y 5.10835648
set L10.farmer2 tx 14
set L10.farmer2 x 144.258102
set L10.farmer2 y 5.19994545
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 0
set L9.dog1 x 118.651123
set L9.dog1 y 0.402992725
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 ty 8
set L9.dog2 x 126.883591
set L9.dog2 y 6.8000021
set L9.dog3 moving 1
set L9.dog3 speed 2.13000011
set L9.dog3 tx 16
set L9.dog3 x 126.522194
set L9.dog4 tx 14
set L9.dog4 ty 5
set L9.dog4 x 126.169991
set L9.dog4 y 4.45395994
set L9.dog5 tx 8
set L9.dog5 ty 3
set L9.dog5 x 119.530014
set L9.dog5 y 2.74604011
set L9.farmer1 tx 10
set L9.farmer1 x 121.861427
set L9.farmer1 y 3.59998417
set pig cooldown 0
set timer left 56.6399231
check 301 250 db19f0be97a567fd
drop L10.bomb1
set L10.bush(2,0) exploded 1
set L10.dog2 tx 15
set L10.dog2 ty 8
set L10.dog2 x 145.565506
set L10.dog2 y 6.79936886
set L10.dog3 x 141.018677
set L10.dog3 y 1.38314939
set L10.dog4 moving 0
set L10.dog4 speed 0
set L10.dog4 ty 2
set L10.dog4 x 141.241028
set L10.dog4 y 1.97608709
set L10.dog5 ty 9
set L10.dog5 x 143.296066
set L10.dog5 y 7.45617533
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 ty 4
set L10.farmer1 x 141.850876
set L10.farmer1 y 3.60233641
set L10.farmer2 ty 8
set L10.farmer2 x 144.967972
set L10.farmer2 y 6.58129644
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 ty 1
set L9.dog1 x 119.089325
set L9.dog1 y 1.57153392
set L9.dog2 x 126.592369
set L9.dog2 y 6.80000067
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog4 tx 15
set L9.dog4 ty 6
set L9.dog4 x 127.737244
set L9.dog4 y 5.19998264
set L9.dog5 ty 0
set L9.dog5 x 118.799454
set L9.dog5 y 0.798555613
set L9.farmer1 tx 12
set L9.farmer1 x 123.491447
set L9.farmer1 y 3.5999999
set pig hp 2
set timer left 55.6399002
check 361 300 b1b1d1dccefed944
drop L10.bush(2,0)
set L10.bomb2 exploded 0
set L10.bomb2 x 131.649994
set L10.bomb2 y 0.400000095
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 16
set L10.dog2 x 147.027481
set L10.dog2 y 6.79999876
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 tx 11
set L10.dog3 ty 0
set L10.dog3 x 139.683823
set L10.dog3 y 0.400000095
set L10.dog4 moving 1
set L10.dog4 speed 2.0999999
set L10.dog4 ty 0
set L10.dog4 x 140.710129
set L10.dog4 y 0.560363054
set L10.dog5 x 143.266586
set L10.dog5 y 7.37752342
set L10.farmer2 tx 15
set L10.farmer2 x 146.468307
set L10.farmer2 y 6.79998636
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 118.251526
set L9.dog1 y 1.99999976
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 moving 1
set L9.dog3 speed 2.13000011
set L9.dog3 tx 16
set L9.dog3 x 126.266579
set L9.dog4 tx 16
set L9.dog4 ty 4
set L9.dog4 x 127.967224
set L9.dog4 y 3.9127903
set L9.dog5 ty 2
set L9.dog5 x 119.237663
set L9.dog5 y 1.96709728
set L9.farmer1 tx 13
set L9.farmer1 x 125.121468
set pig cooldown 1
set pig tx 2
set pig x 130.873642
set pig y 0.553870499
set timer left 54.6398773
check 421 350 12010599bc2ea022
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 tx 14
set L10.dog2 x 145.30751
set L10.dog2 y 6.79999971
set L10.dog3 moving 1
set L10.dog3 speed 2.0999999
set L10.dog3 tx 12
set L10.dog3 x 140.73848
set L10.dog3 y 0.635954142
set L10.dog4 moving 0
set L10.dog4 speed 0
set L10.dog4 tx 13
set L10.dog4 x 141.616959
set L10.dog4 y 0.400100946
set L10.dog5 ty 10
set L10.dog5 x 143.591019
set L10.dog5 y 8.24268818
set L10.farmer1 moving 1
set L10.farmer1 speed 1.64999998
set L10.farmer1 ty 5
set L10.farmer1 x 142.128952
set L10.farmer1 y 4.343894
set L10.farmer2 tx 16
set L10.farmer2 ty 9
set L10.farmer2 x 147.429733
set L10.farmer2 y 7.81271219
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 x 119.396072
set L9.dog1 y 2.38951278
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.301147
set L9.dog2 y 6.8000021
set L9.dog3 tx 15
set L9.dog3 x 126.053566
set L9.dog4 moving 0
set L9.dog4 speed 0
set L9.dog4 x 127.850433
set L9.dog4 y 3.60115552
set L9.dog5 ty 4
set L9.dog5 x 120.210693
set L9.dog5 y 3.57735658
set L9.farmer1 tx 14
set L9.farmer1 ty 5
set L9.farmer1 x 126.168976
set L9.farmer1 y 4.45094967
set pig cooldown 0
set pig ty 1
set pig x 131.063293
set pig y 1.0594883
set timer left 53.6398544
check 481 400 a2c7cd6870d1a185
drop L10.bomb2
set L10.bush(4,0) exploded 1
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 ty 9
set L10.dog2 x 145.342834
set L10.dog2 y 7.577703
set L10.dog3 tx 11
set L10.dog3 ty 2
set L10.dog3 x 140.568253
set L10.dog3 y 1.99133205
set L10.dog4 moving 1
set L10.dog4 speed 2.0999999
set L10.dog4 tx 12
set L10.dog4 x 140.734802
set L10.dog4 y 0.400008917
set L10.dog5 ty 8
set L10.dog5 x 143.14859
set L10.dog5 y 7.06291866
set L10.farmer1 tx 13
set L10.farmer1 ty 6
set L10.farmer1 x 143.200562
set L10.farmer1 y 5.19459581
set L10.farmer2 moving 0
set L10.farmer2 speed 0
set L10.farmer2 ty 10
set L10.farmer2 x 147.649918
set L10.farmer2 y 8.39977455
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 119.058418
set L9.dog1 y 3.59937525
set L9.dog2 x 126.384354
set L9.dog2 y 6.80000067
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set L9.dog4 moving 1
set L9.dog4 speed 2.07999992
set L9.dog4 ty 6
set L9.dog4 x 128.434692
set L9.dog4 y 5.15918541
set L9.dog5 tx 10
set L9.dog5 x 122.29039
set L9.dog5 y 3.59999657
set L9.farmer1 tx 15
set L9.farmer1 ty 6
set L9.farmer1 x 127.291229
set L9.farmer1 y 5.19739342
set timer left 52.6398315
check 541 450 eaf85746b4928146
drop L10.bush(4,0)
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 tx 15
set L10.dog2 ty 8
set L10.dog2 x 145.957932
set L10.dog2 y 6.80121517
set L10.dog3 x 140.442444
set L10.dog3 y 1.99945021
set L10.dog4 moving 0
set L10.dog4 speed 0
set L10.dog4 ty 2
set L10.dog4 x 141.239975
set L10.dog4 y 1.97327185
set L10.dog5 ty 9
set L10.dog5 x 143.414047
set L10.dog5 y 7.77077961
set L10.farmer1 tx 14
set L10.farmer1 x 144.584488
set L10.farmer1 y 5.59685373
set L10.farmer2 moving 1
set L10.farmer2 speed 1.64999998
set L10.farmer2 x 147.603592
set L10.farmer2 y 8.27617836
set L9.dog1 x 119.308037
set L9.dog1 y 3.59999871
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog4 tx 14
set L9.dog4 x 126.437714
set L9.dog4 y 5.16108751
set L9.dog5 tx 13
set L9.dog5 x 124.370544
set L9.dog5 y 3.60000157
set L9.farmer1 tx 16
set L9.farmer1 ty 5
set L9.farmer1 x 128.26947
set L9.farmer1 y 4.73882437
set pig tx 3
set pig ty 0
set pig x 132.112518
set pig y 0.497690678
set timer left 51.6398087
check 601 500 66fadfd2283634ff
set L10.bomb3 exploded 0
set L10.bomb3 x 133.649994
set L10.bomb3 y 0.400000095
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 16
set L10.dog2 ty 9
set L10.dog2 x 147.349792
set L10.dog2 y 7.59947586
set L10.dog3 tx 12
set L10.dog3 ty 0
set L10.dog3 x 140.791656
set L10.dog3 y 0.777847767
set L10.dog4 moving 1
set L10.dog4 speed 2.0999999
set L10.dog4 x 141.151505
set L10.dog4 y 1.73731756
set L10.dog5 x 143.443542
set L10.dog5 y 7.84943151
set L10.farmer1 ty 8
set L10.farmer1 x 145.176315
set L10.farmer1 y 7.13689709
set L10.farmer2 ty 8
set L10.farmer2 x 146.960022
set L10.farmer2 y 6.82160616
set L9.dog1 tx 8
set L9.dog1 ty 2
set L9.dog1 x 119.309418
set L9.dog1 y 2.15844941
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.342751
set L9.dog2 y 6.8000021
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set L9.dog4 ty 4
set L9.dog4 x 125.435387
set L9.dog4 y 3.60221791
set L9.dog5 x 125.202606
set L9.dog5 y 3.5999999
set L9.farmer1 ty 4
set L9.farmer1 x 127.703842
set L9.farmer1 y 3.21019602
set pig cooldown 1
set pig tx 4
set pig ty 2
set pig x 133.253937
set pig y 1.62128592
set timer left 50.6397858
check 661 550 480774f9b4f86d12
set L10.bomb4 exploded 0
set L10.bomb4 x 134.25
set L10.bomb4 y 2
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 tx 15
set L10.dog2 ty 8
set L10.dog2 x 146.504349
set L10.dog2 y 6.81547213
set L10.dog3 x 140.703201
set L10.dog3 y 0.541890144
set L10.dog4 tx 13
set L10.dog4 ty 0
set L10.dog4 x 141.322205
set L10.dog4 y 0.40008235
set L10.dog5 ty 8
set L10.dog5 x 143.11911
set L10.dog5 y 6.98426676
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 ty 10
set L10.farmer1 x 145.639816
set L10.farmer1 y 8.37282848
set L10.farmer2 tx 14
set L10.farmer2 x 145.310196
set L10.farmer2 y 6.80011797
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 x 118.252518
set L9.dog1 y 2.00000644
set L9.dog2 x 126.176338
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog4 tx 12
set L9.dog4 x 123.355232
set L9.dog4 y 3.60000014
set L9.dog5 tx 11
set L9.dog5 x 123.122452
set L9.farmer1 ty 2
set L9.farmer1 x 126.898895
set L9.farmer1 y 2.01273155
set pig ty 1
set pig x 133.148575
set pig y 1.34038711
set timer left 49.6397629
check 721 600 5a974a94a6afd534
drop L10.bomb3
drop L10.bush(6,0)
set L10.dog2 tx 13
set L10.dog2 x 144.354691
set L10.dog2 y 6.80001211
set L10.dog3 tx 11
set L10.dog3 ty 2
set L10.dog3 x 140.702957
set L10.dog3 y 1.99861217
set L10.dog4 moving 0
set L10.dog4 speed 0
set L10.dog4 x 141.616257
set L10.dog4 y 0.400008678
set L10.dog5 ty 10
set L10.dog5 x 143.561523
set L10.dog5 y 8.1640358
set L10.farmer2 ty 6
set L10.farmer2 x 144.555542
set L10.farmer2 y 5.48129416
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.564674
set L9.dog1 y 2.8433547
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set L9.dog4 tx 9
set L9.dog4 x 121.275078
set L9.dog5 tx 9
set L9.dog5 x 121.042297
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 tx 14
set L9.farmer1 x 125.26902
set L9.farmer1 y 2.00001073
set pig cooldown 0
set pig x 133.10643
set pig y 1.22802758
set timer left 48.63974
check 781 650 7aed4289becfe7c6
drop L10.bomb4
drop L10.bush(6,2)
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 12
set L10.dog2 x 143.064713
set L10.dog2 y 6.80000019
set L10.dog3 x 140.53508
set L10.dog3 y 1.99992561
set L10.dog4 moving 1
set L10.dog4 speed 2.0999999
set L10.dog4 tx 12
set L10.dog4 ty 1
set L10.dog4 x 140.915451
set L10.dog4 y 1.10787463
set L10.dog5 ty 9
set L10.dog5 x 143.296066
set L10.dog5 y 7.45617533
set L10.farmer1 moving 1
set L10.farmer1 speed 1.64999998
set L10.farmer1 ty 9
set L10.farmer1 x 145.245895
set L10.farmer1 y 7.32228756
set L10.farmer2 tx 13
set L10.farmer2 x 143.098007
set L10.farmer2 y 5.20002556
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 118.886864
set L9.dog1 y 3.59936666
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.342751
set L9.dog2 y 6.8000021
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog4 moving 0
set L9.dog4 speed 0
set L9.dog4 tx 8
set L9.dog4 x 119.860573
set L9.dog5 tx 8
set L9.dog5 ty 3
set L9.dog5 x 119.532982
set L9.dog5 y 2.75212741
set pig tx 6
set pig ty 0
set pig x 135.052399
set pig y 0.497690678
set timer left 47.6397171
check 841 700 db568dddd58fd974
set L10.bomb5 exploded 0
set L10.bomb5 x 135.649994
set L10.bomb5 y 0.400000095
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 tx 14
set L10.dog2 x 144.913681
set L10.dog3 tx 12
set L10.dog3 ty 0
set L10.dog3 x 140.763245
set L10.dog3 y 0.702009678
set L10.dog4 moving 0
set L10.dog4 speed 0
set L10.dog4 ty 2
set L10.dog4 x 141.239883
set L10.dog4 y 1.97303748
set L10.dog5 x 143.266586
set L10.dog5 y 7.37752342
set L10.farmer1 ty 7
set L10.farmer1 x 144.66655
set L10.farmer1 y 5.77737474
set L10.farmer2 tx 12
set L10.farmer2 ty 5
set L10.farmer2 x 142.093506
set L10.farmer2 y 4.24922228
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.599991
set L9.dog1 y 2.93613553
set L9.dog2 x 126.093132
set L9.dog2 y 6.80000067
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set L9.dog4 moving 1
set L9.dog4 speed 2.07999992
set L9.dog4 tx 9
set L9.dog4 x 120.443016
set L9.dog5 ty 1
set L9.dog5 x 118.801826
set L9.dog5 y 0.804869652
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 tx 15
set L9.farmer1 x 126.05143
set L9.farmer1 y 2.00000453
set pig cooldown 1
set pig ty 1
set pig x 135.023132
set pig y 1.0594883
set timer left 46.6396942
check 901 750 5958f1fb350e9b51
set L10.dog2 ty 9
set L10.dog2 x 145.411209
set L10.dog2 y 7.76394939
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 tx 11
set L10.dog3 x 139.652206
set L10.dog3 y 0.400058985
set L10.dog4 moving 1
set L10.dog4 speed 2.0999999
set L10.dog4 ty 1
set L10.dog4 x 140.856461
set L10.dog4 y 0.950569153
set L10.dog5 ty 10
set L10.dog5 x 143.591019
set L10.dog5 y 8.24268818
set L10.farmer1 tx 13
set L10.farmer1 ty 6
set L10.farmer1 x 143.402252
set L10.farmer1 y 5.20035934
set L10.farmer2 tx 13
set L10.farmer2 ty 4
set L10.farmer2 x 142.807281
set L10.farmer2 y 3.60001493
set L9.dog1 ty 2
set L9.dog1 x 119.279579
set L9.dog1 y 2.07885337
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog4 tx 11
set L9.dog4 x 122.52317
set L9.dog5 ty 2
set L9.dog5 x 119.240028
set L9.dog5 y 1.97340989
set L9.farmer1 tx 16
set L9.farmer1 ty 3
set L9.farmer1 x 127.396797
set L9.farmer1 y 2.42284656
set pig cooldown 0
set pig ty 2
set pig x 135.339218
set pig y 1.90218472
set timer left 45.6396713
check 961 800 359464506e28a009
drop L10.bomb5
drop L10.bush(7,1)
drop L10.bush(8,0)
set L10.dog2 x 145.471848
set L10.dog2 y 7.92491293
set L10.dog3 tx 13
set L10.dog3 x 141.626556
set L10.dog3 y 0.400000095
set L10.dog4 moving 0
set L10.dog4 speed 0
set L10.dog4 tx 13
set L10.dog4 ty 0
set L10.dog4 x 141.616165
set L10.dog4 y 0.400000572
set L10.dog5 ty 8
set L10.dog5 x 143.14859
set L10.dog5 y 7.06291866
set L10.farmer1 tx 12
set L10.farmer1 ty 5
set L10.farmer1 x 142.202606
set L10.farmer1 y 4.52829695
set L10.farmer2 moving 0
set L10.farmer2 speed 0
set L10.farmer2 tx 14
set L10.farmer2 x 143.830429
set L10.farmer2 y 3.60000014
set L9.dog1 ty 4
set L9.dog1 x 119.391602
set L9.dog1 y 3.59889221
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.46756
set L9.dog2 y 6.8000021
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set L9.dog4 tx 13
set L9.dog4 x 124.603325
set L9.dog5 ty 4
set L9.dog5 x 120.213127
set L9.dog5 y 3.58136487
set L9.farmer1 ty 4
set L9.farmer1 x 127.979362
set L9.farmer1 y 3.94504666
set pig tx 7
set pig ty 1
set pig x 135.827393
set pig y 1.28420734
set timer left 44.6396484
check 1021 850 5db8a4bd8ca8613b
set L10.bomb6 exploded 0
set L10.bomb6 x 136.649994
set L10.bomb6 y 0.400000095
set L10.dog2 ty 8
set L10.dog2 x 145.064194
set L10.dog2 y 6.83783579
set L10.dog3 moving 1
set L10.dog3 speed 2.0999999
set L10.dog3 tx 12
set L10.dog3 x 140.282318
set L10.dog4 moving 1
set L10.dog4 speed 2.0999999
set L10.dog4 x 141.154083
set L10.dog4 y 0.400000334
set L10.dog5 ty 9
set L10.dog5 x 143.414047
set L10.dog5 y 7.77077961
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 ty 4
set L10.farmer1 x 141.851074
set L10.farmer1 y 3.60283899
set L9.dog1 tx 7
set L9.dog1 x 118.892365
set L9.dog1 y 3.59999847
set L9.dog2 tx 14
set L9.dog2 x 126.758781
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog4 tx 14
set L9.dog4 ty 5
set L9.dog4 x 126.150078
set L9.dog4 y 4.40458488
set L9.dog5 tx 10
set L9.dog5 x 122.292938
set L9.dog5 y 3.59999681
set L9.farmer1 ty 6
set L9.farmer1 x 128.15535
set L9.farmer1 y 5.19752789
set pig cooldown 1
set pig x 136.043091
set pig y 1.0594883
set timer left 43.6396255
check 1081 900 c39f56e384ca568e
set L10.bomb7 exploded 0
set L10.bomb7 x 135.949997
set L10.bomb7 y 1.20000005
set L10.dog2 ty 6
set L10.dog2 x 144.030411
set L10.dog2 y 5.21571732
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 tx 11
set L10.dog3 x 139.652206
set L10.dog4 tx 12
set L10.dog4 ty 2
set L10.dog4 x 141.210388
set L10.dog4 y 1.8943789
set L10.dog5 x 143.443542
set L10.dog5 y 7.84943151
set L10.farmer2 moving 1
set L10.farmer2 speed 1.64999998
set L10.farmer2 tx 13
set L10.farmer2 x 142.444229
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.557762
set L9.dog1 y 2.82073641
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set L9.dog4 tx 15
set L9.dog4 ty 6
set L9.dog4 x 127.691536
set L9.dog4 y 5.19989872
set L9.dog5 tx 13
set L9.dog5 x 124.373093
set L9.dog5 y 3.60000157
set L9.farmer1 tx 14
set L9.farmer1 x 126.52536
set L9.farmer1 y 5.19999552
set pig tx 6
set pig x 135.107422
set pig y 1.28420734
set timer left 42.6396027
check 1141 950 f8b3902f179ebec4
drop L10.bomb6
set L10.bush(10,0) exploded 1
set L10.bush(8,2) exploded 1
set L10.dog2 tx 12
set L10.dog2 ty 5
set L10.dog2 x 142.251495
set L10.dog2 y 4.64414978
set L10.dog3 tx 12
set L10.dog3 ty 1
set L10.dog3 x 140.940033
set L10.dog3 y 1.17597151
set L10.dog4 moving 0
set L10.dog4 speed 0
set L10.dog4 x 141.239883
set L10.dog4 y 1.97303104
set L10.dog5 ty 8
set L10.dog5 x 143.11911
set L10.dog5 y 6.98426676
set L10.farmer1 moving 1
set L10.farmer1 speed 1.64999998
set L10.farmer1 ty 6
set L10.farmer1 x 142.36087
set L10.farmer1 y 4.9623642
set L10.farmer2 tx 12
set L10.farmer2 ty 5
set L10.farmer2 x 142.220749
set L10.farmer2 y 4.58879995
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 ty 1
set L9.dog1 x 119.090355
set L9.dog1 y 1.57429266
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 moving 1
set L9.dog3 speed 2.13000011
set L9.dog3 tx 15
set L9.dog3 x 125.840553
set L9.dog4 tx 16
set L9.dog4 ty 4
set L9.dog4 x 127.981293
set L9.dog4 y 3.95044088
set L9.dog5 x 125.205154
set L9.dog5 y 3.60000062
set L9.farmer1 ty 4
set L9.farmer1 x 125.901833
set L9.farmer1 y 3.7382021
set pig cooldown 0
set pig ty 2
set pig x 135.339218
set pig y 1.90218472
set timer left 41.6395798
check 1201 1000 41a84019675c4d8e
drop L10.bomb7
drop L10.bush(10,0)
drop L10.bush(8,2)
set L10.bomb8 exploded 0
set L10.bomb8 x 136.550003
set L10.bomb8 y 2.79999995
set L10.bomb9 exploded 0
set L10.bomb9 x 137.949997
set L10.bomb9 y 1.20000005
set L10.bush(7,3) exploded 1
set L10.bush(9,1) exploded 1
set L10.dog2 ty 6
set L10.dog2 x 142.333542
set L10.dog2 y 4.889112
set L10.dog3 moving 1
set L10.dog3 speed 2.0999999
set L10.dog3 ty 0
set L10.dog3 x 140.618652
set L10.dog3 y 0.427284241
set L10.dog4 moving 1
set L10.dog4 speed 2.0999999
set L10.dog4 ty 0
set L10.dog4 x 140.902039
set L10.dog4 y 0.400006056
set L10.dog5 ty 10
set L10.dog5 x 143.561523
set L10.dog5 y 8.1640358
set L10.farmer1 tx 13
set L10.farmer1 x 143.860733
set L10.farmer1 y 5.19977331
set L10.farmer2 tx 13
set L10.farmer2 ty 6
set L10.farmer2 x 143.463638
set L10.farmer2 y 5.19955206
set L9.dog1 tx 7
set L9.dog1 ty 0
set L9.dog1 x 117.820099
set L9.dog1 y 0.400976658
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 14
set L9.dog2 x 127.196075
set L9.dog2 y 7.18951416
set L9.dog3 x 126.138771
set L9.dog4 moving 0
set L9.dog4 speed 0
set L9.dog4 x 127.864532
set L9.dog4 y 3.63879538
set L9.dog5 tx 11
set L9.dog5 x 123.125
set L9.farmer1 tx 13
set L9.farmer1 x 124.356651
set L9.farmer1 y 3.60022354
set timer left 40.6395569
check 1261 1050 aa84b4163492d502
drop L10.bush(7,3)
drop L10.bush(9,1)
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 13
set L10.dog2 x 143.427765
set L10.dog2 y 5.1993618
set L10.dog3 moving 0
set L10.dog3 speed 0
set L10.dog3 tx 10
set L10.dog3 x 138.687012
set L10.dog3 y 0.400003195
set L10.dog4 moving 0
set L10.dog4 speed 0
set L10.dog4 tx 13
set L10.dog4 x 141.616165
set L10.dog4 y 0.400000334
set L10.dog5 ty 9
set L10.dog5 x 143.296066
set L10.dog5 y 7.45617533
set L10.farmer1 tx 14
set L10.farmer1 ty 7
set L10.farmer1 x 144.828644
set L10.farmer1 y 6.21008968
set L10.farmer2 tx 14
set L10.farmer2 ty 7
set L10.farmer2 x 144.684494
set L10.farmer2 y 5.84084129
set L9.dog1 x 117.861702
set L9.dog1 y 0.400016785
set L9.dog2 ty 9
set L9.dog2 x 127.254494
set L9.dog2 y 7.34531975
set L9.dog3 x 125.840553
set L9.dog4 moving 1
set L9.dog4 speed 2.07999992
set L9.dog4 ty 6
set L9.dog4 x 128.448807
set L9.dog4 y 5.19681883
set L9.dog5 tx 9
set L9.dog5 x 121.044846
set L9.farmer1 tx 11
set L9.farmer1 x 122.726631
set L9.farmer1 y 3.60000038
set timer left 39.639534
check 1321 1100 f48ddd6834f22399
drop L10.bomb8
drop L10.bomb9
set L10.bush(9,3) exploded 1
set L10.dog2 tx 12
set L10.dog2 ty 5
set L10.dog2 x 142.152313
set L10.dog2 y 4.40558195
set L10.dog3 moving 1
set L10.dog3 speed 2.0999999
set L10.dog3 tx 11
set L10.dog3 x 139.443146
set L10.dog3 y 0.400000572
set L10.dog4 moving 1
set L10.dog4 speed 2.0999999
set L10.dog4 tx 12
set L10.dog4 x 140.767975
set L10.dog4 y 0.714605808
set L10.dog5 x 143.266586
set L10.dog5 y 7.37752342
set L10.farmer1 ty 9
set L10.farmer1 x 145.408096
set L10.farmer1 y 7.75498915
set L10.farmer2 tx 15
set L10.farmer2 ty 8
set L10.farmer2 x 145.675873
set L10.farmer2 y 6.79877424
set L9.dog1 tx 8
set L9.dog1 ty 2
set L9.dog1 x 119.111649
set L9.dog1 y 1.63302326
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 tx 16
set L9.dog3 x 126.309181
set L9.dog4 tx 14
set L9.dog4 x 126.422562
set L9.dog4 y 5.12215948
set L9.dog5 tx 8
set L9.dog5 ty 3
set L9.dog5 x 119.533417
set L9.dog5 y 2.75298572
set L9.farmer1 tx 9
set L9.farmer1 x 121.096611
set pig tx 7
set pig x 135.999191
set timer left 38.6395111
check 1381 1150 51893b7c60b58a48
drop L10.bush(9,3)
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 ty 6
set L10.dog2 x 142.333405
set L10.dog2 y 4.88877726
set L10.dog3 tx 12
set L10.dog3 ty 1
set L10.dog3 x 140.969772
set L10.dog3 y 1.25491667
set L10.dog4 moving 0
set L10.dog4 speed 0
set L10.dog4 ty 2
set L10.dog4 x 141.239883
set L10.dog4 y 1.97303104
set L10.dog5 ty 10
set L10.dog5 x 143.591019
set L10.dog5 y 8.24268818
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 ty 10
set L10.farmer1 x 145.639862
set L10.farmer1 y 8.37295341
set L10.farmer2 tx 16
set L10.farmer2 x 147.139618
set L10.farmer2 y 7.07564449
set L9.dog1 x 119.345993
set L9.dog1 y 2.25600839
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 14
set L9.dog2 x 127.181465
set L9.dog2 y 7.15056276
set L9.dog3 tx 15
set L9.dog3 x 125.883156
set L9.dog4 ty 4
set L9.dog4 x 125.39373
set L9.dog4 y 3.60197473
set L9.dog5 ty 1
set L9.dog5 x 118.802155
set L9.dog5 y 0.805750132
set L9.farmer1 tx 8
set L9.farmer1 x 119.717346
set L9.farmer1 y 3.23489356
set pig tx 8
set pig ty 0
set pig x 136.972321
set pig y 0.497690678
set timer left 37.6394882
check 1441 1200 7e65edc356fc44a7
set L10.dog2 tx 14
set L10.dog2 x 144.287628
set L10.dog2 y 5.19989538
set L10.dog3 smells 1
set L10.dog3 speed 3.14999986
set L10.dog3 ty 2
set L10.dog3 x 141.191666
set L10.dog3 y 1.84455013
set L10.dog4 moving 1
set L10.dog4 smells 1
set L10.dog4 speed 3.14999986
set L10.dog4 ty 1
set L10.dog4 x 140.913467
set L10.dog4 y 1.10262108
set L10.dog5 ty 8
set L10.dog5 x 143.14859
set L10.dog5 y 7.06291866
set L10.farmer1 state 1
set L10.farmer2 moving 0
set L10.farmer2 speed 0
set L10.farmer2 ty 10
set L10.farmer2 x 147.649872
set L10.farmer2 y 8.39963055
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 119.177101
set L9.dog1 y 3.59352493
set L9.dog2 x 127.064613
set L9.dog2 y 6.83895254
set L9.dog3 tx 16
set L9.dog3 x 126.351784
set L9.dog4 tx 11
set L9.dog4 x 123.313576
set L9.dog4 y 3.60000277
set L9.dog5 ty 2
set L9.dog5 x 119.240356
set L9.dog5 y 1.97429132
set L9.farmer1 ty 2
set L9.farmer1 x 119.141304
set L9.farmer1 y 1.71008229
set pig tx 11
set pig x 139.972198
set timer left 36.6394653
check 1501 1250 2c1ae8c16db395c9
set L10.bomb10 exploded 0
set L10.bomb10 x 140.649994
set L10.bomb10 y 0.400000095
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 ty 8
set L10.dog2 x 145.049606
set L10.dog2 y 6.79896069
set L10.dog3 tx 10
set L10.dog3 ty 0
set L10.dog3 x 139.023193
set L10.dog3 y 0.400033951
set L10.dog4 moving 0
set L10.dog4 smells 0
set L10.dog4 speed 0
set L10.dog4 tx 13
set L10.dog4 ty 0
set L10.dog4 x 141.613815
set L10.dog4 y 0.401985168
set L10.dog5 ty 9
set L10.dog5 x 143.414047
set L10.dog5 y 7.77077961
set L10.farmer1 moving 1
set L10.farmer1 speed 1.9868741
set L10.farmer1 state 0
set L10.farmer1 ty 9
set L10.farmer1 x 145.403961
set L10.farmer1 y 7.74390268
set L9.dog1 x 119.093948
set L9.dog1 y 3.59944201
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 13
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog4 tx 9
set L9.dog4 x 121.233421
set L9.dog4 y 3.60000229
set L9.dog5 ty 4
set L9.dog5 x 120.213455
set L9.dog5 y 3.58192658
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 ty 0
set L9.farmer1 x 118.66053
set L9.farmer1 y 0.428077221
set pig cooldown 1
set pig hp 1
set pig tx 9
set pig x 137.854431
set pig y 0.610050201
set timer left 35.6394424
check 1561 1300 3b00a7d9dd2f6ee0
set L10.bomb11 exploded 0
set L10.bomb11 x 137.949997
set L10.bomb11 y 1.20000005
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 ty 10
set L10.dog2 x 145.608261
set L10.dog2 y 8.28865814
set L10.dog3 tx 9
set L10.dog3 x 138.07814
set L10.dog3 y 0.400000095
set L10.dog4 moving 1
set L10.dog4 speed 2.0999999
set L10.dog4 tx 12
set L10.dog4 x 140.689651
set L10.dog4 y 0.400081873
set L10.dog5 x 143.443542
set L10.dog5 y 7.84943151
set L10.farmer1 speed 1.64999998
set L10.farmer1 ty 7
set L10.farmer1 x 144.8172
set L10.farmer1 y 6.17915583
set L10.farmer2 moving 1
set L10.farmer2 speed 1.64999998
set L10.farmer2 ty 9
set L10.farmer2 x 147.302292
set L10.farmer2 y 7.47267866
set L9.dog1 tx 8
set L9.dog1 ty 2
set L9.dog1 x 119.38163
set L9.dog1 y 2.35124016
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 moving 1
set L9.dog3 speed 2.13000011
set L9.dog3 tx 16
set L9.dog3 x 126.436989
set L9.dog4 moving 0
set L9.dog4 speed 0
set L9.dog4 tx 8
set L9.dog4 x 119.860519
set L9.dog4 y 3.60000062
set L9.dog5 tx 10
set L9.dog5 x 122.293266
set L9.dog5 y 3.599998
set pig tx 8
set pig ty 2
set pig x 137.379135
set pig y 1.90218472
set timer left 34.6394196
check 1621 1350 0d431efe4538e697
drop L10.bomb10
drop L10.bush(14,0)
drop L10.dog3
drop L10.dog4
set L10.dog2 tx 12
set L10.dog2 x 143.574829
set L10.dog2 y 8.39998913
set L10.dog5 ty 8
set L10.dog5 x 143.11911
set L10.dog5 y 6.98426676
set L10.farmer1 tx 13
set L10.farmer1 ty 6
set L10.farmer1 x 143.831192
set L10.farmer1 y 5.20805454
set L10.farmer2 tx 15
set L10.farmer2 ty 8
set L10.farmer2 x 146.102234
set L10.farmer2 y 6.80123377
set L10.key1 on 1
set L10.key1 x 142.649994
set L10.key1 y 0.400000095
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 x 118.25177
set L9.dog1 y 2.00000119
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 ty 8
set L9.dog2 x 126.717178
set L9.dog2 y 6.8000021
set L9.dog3 tx 15
set L9.dog3 x 125.797951
set L9.dog4 moving 1
set L9.dog4 speed 2.07999992
set L9.dog4 tx 9
set L9.dog4 x 120.484566
set L9.dog5 tx 13
set L9.dog5 x 124.373421
set L9.dog5 y 3.60000038
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 ty 1
set L9.farmer1 x 119.01535
set L9.farmer1 y 1.37432289
set pig cooldown 0
set timer left 33.6393967
check 1681 1400 e3e54501116d877f
drop L10.bomb11
set L10.dog2 tx 11
set L10.dog2 x 142.886841
set L10.dog2 y 8.40000057
set L10.dog5 ty 10
set L10.dog5 x 143.561523
set L10.dog5 y 8.1640358
set L10.farmer1 tx 12
set L10.farmer1 x 142.365417
set L10.farmer1 y 4.92523003
set L10.farmer2 tx 14
set L10.farmer2 ty 7
set L10.farmer2 x 144.84053
set L10.farmer2 y 6.2201457
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 3
set L9.dog1 x 119.388237
set L9.dog1 y 2.42088652
set L9.dog2 tx 13
set L9.dog2 x 126.425957
set L9.dog2 y 6.80000067
set L9.dog3 tx 16
set L9.dog3 x 126.351784
set L9.dog4 tx 11
set L9.dog4 x 122.56472
set L9.dog5 x 125.205482
set L9.farmer1 ty 3
set L9.farmer1 x 119.587685
set L9.farmer1 y 2.90052009
set pig tx 9
set pig ty 0
set pig x 137.212311
set pig y 0.497690678
set timer left 32.6393738
check 1741 1450 0f388a880c45abcd
set L10.dog2 tx 12
set L10.dog2 ty 8
set L10.dog2 x 143.147675
set L10.dog2 y 7.06134558
set L10.dog5 ty 9
set L10.dog5 x 143.296066
set L10.dog5 y 7.45617533
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 ty 4
set L10.farmer1 x 141.851074
set L10.farmer1 y 3.60285568
set L10.farmer2 tx 13
set L10.farmer2 ty 6
set L10.farmer2 x 143.890106
set L10.farmer2 y 5.20140648
set L9.dog1 tx 7
set L9.dog1 ty 4
set L9.dog1 x 119.011543
set L9.dog1 y 3.5971756
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 x 126.607399
set L9.dog4 tx 13
set L9.dog4 x 124.644875
set L9.dog5 tx 11
set L9.dog5 x 123.125328
set L9.farmer1 tx 9
set L9.farmer1 ty 4
set L9.farmer1 x 120.7519
set L9.farmer1 y 3.59728718
set pig tx 12
set pig x 140.212189
set timer left 31.6393509
check 1801 1500 e48f84112ab2d317
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 14
set L10.dog2 x 145.022156
set L10.dog2 y 6.80000305
set L10.dog5 speed 2.41499972
set L10.dog5 x 143.224564
set L10.dog5 y 7.26545
set L10.farmer2 speed 1.89749992
set L10.farmer2 tx 12
set L10.farmer2 x 142.354675
set L10.farmer2 y 4.88530254
set L10.key1 on 0
set L9.dog1 tx 8
set L9.dog1 x 119.635612
set L9.dog1 y 3.59985495
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 ty 8
set L9.dog2 x 126.633972
set L9.dog2 y 6.8000021
set L9.dog3 tx 15
set L9.dog3 x 125.797951
set L9.dog4 tx 14
set L9.dog4 ty 5
set L9.dog4 x 126.164742
set L9.dog4 y 4.44348145
set L9.dog5 tx 9
set L9.dog5 x 121.045174
set L9.farmer1 tx 11
set L9.farmer1 x 122.381874
set L9.farmer1 y 3.59999967
set pig key 1
set pig tx 14
set pig ty 1
set pig x 142.78389
set pig y 1.11566806
set timer left 30.639328
check 1861 1550 a107ea987afc322a
set L10.bomb12 exploded 0
set L10.bomb12 x 143.850006
set L10.bomb12 y 3.60000014
set L10.dog2 moving 1
set L10.dog2 speed 2.47250009
set L10.dog2 ty 9
set L10.dog2 x 145.427933
set L10.dog2 y 7.80931473
set L10.dog5 tx 14
set L10.dog5 ty 8
set L10.dog5 x 144.986725
set L10.dog5 y 6.80002499
set L10.farmer1 moving 1
set L10.farmer1 speed 1.89749992
set L10.farmer1 ty 5
set L10.farmer1 x 142.250778
set L10.farmer1 y 4.6688447
set L10.farmer2 speed 2.61696959
set L10.farmer2 state 1
set L10.farmer2 tx 13
set L10.farmer2 ty 4
set L10.farmer2 x 142.461761
set L10.farmer2 y 3.60542178
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 2
set L9.dog1 x 119.250336
set L9.dog1 y 2.0009017
set L9.dog2 x 126.841988
set L9.dog2 y 6.80000067
set L9.dog3 tx 16
set L9.dog3 x 126.223976
set L9.dog4 tx 15
set L9.dog4 ty 6
set L9.dog4 x 127.733131
set L9.dog4 y 5.19990396
set L9.dog5 tx 8
set L9.dog5 ty 3
set L9.dog5 x 119.53347
set L9.dog5 y 2.75308752
set L9.farmer1 tx 12
set L9.farmer1 x 124.011894
set L9.farmer1 y 3.5999999
set pig cooldown 1
set pig ty 3
set pig x 143.458206
set pig y 2.91342044
set timer left 29.6393051
check 1921 1600 c004266a3c3817dc
set L10.dog2 tx 12
set L10.dog2 ty 10
set L10.dog2 x 143.758102
set L10.dog2 y 8.39982414
set L10.dog5 tx 13
set L10.dog5 x 144.292847
set L10.dog5 y 6.80962944
set L10.farmer1 tx 13
set L10.farmer1 ty 6
set L10.farmer1 x 143.803116
set L10.farmer1 y 5.1994462
set L10.farmer2 moving 0
set L10.farmer2 speed 0
set L10.farmer2 tx 14
set L10.farmer2 x 143.823486
set L10.farmer2 y 3.60001922
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 ty 4
set L9.dog1 x 119.776184
set L9.dog1 y 3.40314889
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 x 126.479591
set L9.dog4 tx 16
set L9.dog4 ty 4
set L9.dog4 x 127.966698
set L9.dog4 y 3.9114852
set L9.dog5 ty 1
set L9.dog5 x 118.802193
set L9.dog5 y 0.805854559
set L9.farmer1 tx 14
set L9.farmer1 x 125.641914
set pig cooldown 0
set pig ty 1
set pig x 142.868179
set pig y 1.34038711
set timer left 28.6392822
check 1981 1650 2683d747dca6f53a
drop L10.bomb12
set L10.bomb13 exploded 0
set L10.bomb13 x 142.949997
set L10.bomb13 y 1.20000005
set L10.bush(14,5) exploded 1
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 11
set L10.dog2 x 142.67012
set L10.dog2 y 8.40000057
set L10.dog5 tx 14
set L10.dog5 x 145.197632
set L10.dog5 y 7.19610357
set L10.farmer1 tx 14
set L10.farmer1 ty 7
set L10.farmer1 x 144.889481
set L10.farmer1 y 6.37205315
set L10.farmer2 moving 1
set L10.farmer2 speed 3.22574997
set L10.farmer2 ty 1
set L10.farmer2 x 142.850113
set L10.farmer2 y 0.933671713
set L9.dog1 ty 3
set L9.dog1 x 119.615509
set L9.dog1 y 2.97468305
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.134735
set L9.dog2 y 6.80000162
set L9.dog3 tx 15
set L9.dog3 x 125.755348
set L9.dog4 moving 0
set L9.dog4 speed 0
set L9.dog4 x 127.864532
set L9.dog4 y 3.63879538
set L9.dog5 ty 2
set L9.dog5 x 119.240402
set L9.dog5 y 1.97439766
set L9.farmer1 ty 6
set L9.farmer1 x 126.352036
set L9.farmer1 y 4.93891764
set pig cooldown 1
set pig tx 13
set pig ty 0
set pig x 141.41214
set pig y 0.497690678
set timer left 27.6392593
check 2041 1700 2b8b7da63ba59fd1
drop L10.bush(14,5)
set L10.bomb14 exploded 0
set L10.bomb14 x 140.649994
set L10.bomb14 y 0.400000095
set L10.dog2 moving 1
set L10.dog2 speed 2.47250009
set L10.dog2 tx 13
set L10.dog2 x 144.598816
set L10.dog5 x 145.070724
set L10.dog5 y 6.93369341
set L10.dog6 dead 0
set L10.dog6 moving 1
set L10.dog6 on 1
set L10.dog6 smells 0
set L10.dog6 speed 2.0999999
set L10.dog6 tx 14
set L10.dog6 ty 9
set L10.dog6 x 145.428802
set L10.dog6 y 7.81011438
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 ty 9
set L10.farmer1 x 145.34256
set L10.farmer1 y 7.58016348
set L10.farmer2 moving 0
set L10.farmer2 speed 0
set L10.farmer2 tx 12
set L10.farmer2 ty 0
set L10.farmer2 x 140.670105
set L10.farmer2 y 0.400049448
set L9.dog1 ty 1
set L9.dog1 x 118.885162
set L9.dog1 y 1.0271163
set L9.dog2 x 126.384354
set L9.dog2 y 6.80000067
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set L9.dog4 moving 1
set L9.dog4 speed 2.07999992
set L9.dog4 ty 6
set L9.dog4 x 128.407211
set L9.dog4 y 5.19695139
set L9.dog5 ty 4
set L9.dog5 x 120.213501
set L9.dog5 y 3.5819931
set L9.farmer1 tx 15
set L9.farmer1 x 127.812645
set L9.farmer1 y 5.19970417
set pig tx 11
set pig ty 2
set pig x 140.559006
set pig y 1.90218472
set timer left 26.6392365
check 2101 1750 32378e1a458aa858
drop L10.bomb13
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 14
set L10.dog2 x 145.637344
set L10.dog5 tx 13
set L10.dog5 x 144.096771
set L10.dog5 y 6.80153275
set L10.dog6 ty 7
set L10.dog6 x 144.691437
set L10.dog6 y 5.84382725
set L10.farmer1 ty 10
set L10.farmer1 x 145.649033
set L10.farmer1 y 8.39741421
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 0
set L9.dog1 x 117.652985
set L9.dog1 y 0.400012016
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog4 tx 14
set L9.dog4 x 126.407875
set L9.dog4 y 5.08323908
set L9.dog5 tx 10
set L9.dog5 x 122.293312
set L9.dog5 y 3.59999728
set L9.farmer1 tx 16
set L9.farmer1 ty 5
set L9.farmer1 x 128.092987
set L9.farmer1 y 4.24798965
set pig cooldown 0
set pig x 140.379013
set timer left 25.6392136
check 2161 1800 71b0a6b8a328fb3b
drop L10.bomb14
set L10.dog2 moving 1
set L10.dog2 speed 2.47250009
set L10.dog2 tx 12
set L10.dog2 x 143.807556
set L10.dog5 tx 14
set L10.dog5 x 145.096008
set L10.dog5 y 6.92355061
set L10.dog6 ty 4
set L10.dog6 x 143.954086
set L10.dog6 y 3.87754583
set L10.farmer2 state 2
set L10.farmer2 tx 13
set L10.farmer2 x 141.478439
set L10.farmer2 y 0.400008678
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 1
set L9.dog1 x 118.870293
set L9.dog1 y 1.01253247
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 ty 8
set L9.dog2 x 126.883591
set L9.dog2 y 6.8000021
set L9.dog3 moving 1
set L9.dog3 speed 2.13000011
set L9.dog3 tx 16
set L9.dog3 x 126.564796
set L9.dog4 ty 4
set L9.dog4 x 125.352127
set L9.dog4 y 3.60182381
set L9.dog5 tx 13
set L9.dog5 x 124.373466
set L9.dog5 y 3.59999776
set L9.farmer1 ty 3
set L9.farmer1 x 127.520683
set L9.farmer1 y 2.72178674
set pig tx 12
set pig ty 1
set pig x 140.638611
set pig y 0.834769249
set timer left 24.6391907
check 2221 1850 60c37e009a5ffd65
set L10.bomb15 exploded 0
set L10.bomb15 x 142.649994
set L10.bomb15 y 0.400000095
set L10.dog2 ty 8
set L10.dog2 x 143.199799
set L10.dog2 y 7.19920826
set L10.dog5 ty 9
set L10.dog5 x 145.182541
set L10.dog5 y 7.20089579
set L10.dog6 smells 1
set L10.dog6 speed 2.55499935
set L10.dog6 ty 2
set L10.dog6 x 143.199997
set L10.dog6 y 1.86668992
set L10.farmer1 moving 1
set L10.farmer1 speed 2.61696959
set L10.farmer1 state 1
set L10.farmer1 ty 8
set L10.farmer1 x 145.102936
set L10.farmer1 y 6.94115067
set L10.farmer2 moving 1
set L10.farmer2 speed 3.22574997
set L10.farmer2 tx 11
set L10.farmer2 x 140.136597
set L10.farmer2 y 0.399999619
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 2
set L9.dog1 x 118.286934
set L9.dog1 y 1.99937153
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 13
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 126.053566
set L9.dog4 tx 11
set L9.dog4 x 123.271973
set L9.dog4 y 3.60000253
set L9.dog5 x 125.205528
set L9.dog5 y 3.5999999
set L9.farmer1 tx 15
set L9.farmer1 ty 2
set L9.farmer1 x 126.377396
set L9.farmer1 y 2.00249743
set pig cooldown 1
set pig tx 13
set pig ty 0
set pig x 142.012115
set pig y 0.497690678
set timer left 23.6391678
check 2281 1900 64ecec05e61b145c
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 14
set L10.dog2 x 145.038361
set L10.dog2 y 6.80000067
set L10.dog5 tx 13
set L10.dog5 ty 8
set L10.dog5 x 144.386475
set L10.dog5 y 6.80105972
set L10.dog6 speed 3.14999986
set L10.dog6 tx 12
set L10.dog6 ty 0
set L10.dog6 x 141.148102
set L10.dog6 y 0.400014162
set L10.farmer1 speed 3.22574997
set L10.farmer1 ty 4
set L10.farmer1 x 143.990494
set L10.farmer1 y 3.97466993
set L10.farmer2 tx 9
set L10.farmer2 ty 1
set L10.farmer2 x 138.041672
set L10.farmer2 y 1.19872713
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 1
set L9.dog1 x 119.086029
set L9.dog1 y 1.57044744
set L9.dog2 tx 14
set L9.dog2 ty 9
set L9.dog2 x 127.34214
set L9.dog2 y 7.57902813
set L9.dog3 x 125.968361
set L9.dog4 tx 9
set L9.dog4 x 121.191818
set L9.dog4 y 3.60000205
set L9.dog5 tx 11
set L9.dog5 x 123.125374
set L9.farmer1 moving 0
set L9.farmer1 speed 0
set L9.farmer1 tx 14
set L9.farmer1 x 125.269005
set L9.farmer1 y 2.00001097
set pig cooldown 0
set pig tx 11
set pig x 139.852203
set timer left 22.6391449
check 2341 1950 e9d0205fca6ead57
drop L10.bomb15
set L10.bomb16 exploded 0
set L10.bomb16 x 139.649994
set L10.bomb16 y 0.400000095
set L10.dog2 moving 1
set L10.dog2 speed 2.47250009
set L10.dog2 ty 10
set L10.dog2 x 145.586777
set L10.dog2 y 8.23147011
set L10.dog5 tx 14
set L10.dog5 x 144.869171
set L10.dog5 y 6.82670116
set L10.dog6 moving 0
set L10.dog6 smells 0
set L10.dog6 speed 0
set L10.dog6 ty 2
set L10.dog6 x 141.231659
set L10.dog6 y 1.95089674
set L10.farmer1 moving 0
set L10.farmer1 speed 0
set L10.farmer1 state 2
set L10.farmer1 ty 1
set L10.farmer1 x 143.039078
set L10.farmer1 y 1.43754816
set L10.farmer2 tx 7
set L10.farmer2 ty 2
set L10.farmer2 x 135.925262
set L10.farmer2 y 1.99999237
set L9.dog1 ty 2
set L9.dog1 x 119.278458
set L9.dog1 y 2.07586646
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.46756
set L9.dog2 y 6.8000021
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set L9.dog4 moving 0
set L9.dog4 speed 0
set L9.dog4 tx 8
set L9.dog4 x 119.860519
set L9.dog4 y 3.60000062
set L9.dog5 tx 9
set L9.dog5 x 121.045219
set pig cooldown 1
set pig tx 9
set pig ty 1
set pig x 138.1073
set pig y 1.28420734
set timer left 21.639122
check 2401 2000 325346161c33ce53
set L10.bomb17 exploded 0
set L10.bomb17 x 139.550003
set L10.bomb17 y 2.79999995
set L10.dog1 smells 1
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 13
set L10.dog2 x 144.650421
set L10.dog2 y 8.39998817
set L10.dog5 ty 9
set L10.dog5 x 145.294678
set L10.dog5 y 7.46811771
set L10.dog6 moving 1
set L10.dog6 speed 2.0999999
set L10.dog6 ty 1
set L10.dog6 x 140.997604
set L10.dog6 y 1.32694864
set L10.farmer1 moving 1
set L10.farmer1 speed 2.34025025
set L10.farmer1 x 142.936081
set L10.farmer1 y 1.16290402
set L10.farmer2 moving 0
set L10.farmer2 on 0
set L10.farmer2 speed 0
set L10.farmer2 tx 4
set L10.farmer2 x 133.280182
set L10.farmer2 y 2.00000048
set L9.dog1 x 119.380692
set L9.dog1 y 2.34852767
set L9.dog2 tx 14
set L9.dog2 x 126.841988
set L9.dog2 y 6.80000067
set L9.dog3 moving 1
set L9.dog3 speed 2.13000011
set L9.dog3 tx 15
set L9.dog3 x 125.712746
set L9.dog4 moving 1
set L9.dog4 speed 2.07999992
set L9.dog4 tx 9
set L9.dog4 x 120.526169
set L9.dog5 tx 8
set L9.dog5 ty 3
set L9.dog5 x 119.533485
set L9.dog5 y 2.75311494
set L9.farmer1 moving 1
set L9.farmer1 speed 1.63
set L9.farmer1 tx 15
set L9.farmer1 x 126.540421
set L9.farmer1 y 2
set pig ty 3
set pig x 138.52803
set pig y 2.41433668
set timer left 20.6390991
check 2461 2050 724ddb5ed0a02138
drop L10.bomb16
set L10.dog1 smells 0
set L10.dog2 moving 1
set L10.dog2 speed 2.47250009
set L10.dog2 tx 14
set L10.dog2 ty 8
set L10.dog2 x 145.145157
set L10.dog2 y 7.05385637
set L10.dog5 ty 8
set L10.dog5 x 144.676239
set L10.dog5 y 6.80059671
set L10.dog6 moving 0
set L10.dog6 speed 0
set L10.dog6 tx 13
set L10.dog6 ty 0
set L10.dog6 x 141.624237
set L10.dog6 y 0.400583744
set L10.farmer1 speed 3.22574997
set L10.farmer1 tx 12
set L10.farmer1 ty 0
set L10.farmer1 x 140.339249
set L10.farmer1 y 0.400010109
set L9.dog1 ty 1
set L9.dog1 x 118.913269
set L9.dog1 y 1.10208249
set L9.dog2 ty 9
set L9.dog2 x 127.283707
set L9.dog2 y 7.42322254
set L9.dog3 moving 0
set L9.dog3 speed 0
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set L9.dog4 tx 11
set L9.dog4 x 122.606323
set L9.dog5 ty 1
set L9.dog5 x 118.802208
set L9.dog5 y 0.805886984
set L9.farmer1 tx 16
set L9.farmer1 ty 3
set L9.farmer1 x 127.5784
set L9.farmer1 y 2.87682748
set pig cooldown 0
set pig tx 10
set pig ty 0
set pig x 138.77153
set pig y 0.504224777
set timer left 19.6390762
check 2521 2100 c43eb2bfaa66a34c
drop L10.bomb17
set L10.bomb18 exploded 0
set L10.bomb18 x 139.649994
set L10.bomb18 y 0.400000095
set L10.bush(10,2) exploded 1
set L10.bush(10,4) exploded 1
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 ty 6
set L10.dog2 x 144.450653
set L10.dog2 y 5.20176411
set L10.dog5 x 144.579498
set L10.dog5 y 6.81725979
set L10.dog6 moving 1
set L10.dog6 speed 2.0999999
set L10.dog6 x 141.540222
set L10.dog6 y 0.400533438
set L10.farmer1 tx 9
set L10.farmer1 ty 1
set L10.farmer1 x 138.236404
set L10.farmer1 y 1.19686127
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 tx 7
set L9.dog1 ty 0
set L9.dog1 x 117.651886
set L9.dog1 y 0.400001526
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 13
set L9.dog2 ty 8
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog4 tx 13
set L9.dog4 x 124.686478
set L9.dog5 ty 2
set L9.dog5 x 119.24041
set L9.dog5 y 1.97442675
set L9.farmer1 ty 5
set L9.farmer1 x 128.151062
set L9.farmer1 y 4.40288448
set pig cooldown 1
set pig ty 2
set pig x 139.316193
set pig y 1.7963593
set timer left 18.6390533
check 2581 2150 fcbcd7aebdc3e197
drop L10.bush(10,2)
drop L10.bush(10,4)
set L10.dog2 moving 1
set L10.dog2 speed 2.47250009
set L10.dog2 ty 8
set L10.dog2 x 145.145203
set L10.dog2 y 7.05383968
set L10.dog5 ty 9
set L10.dog5 x 145.264603
set L10.dog5 y 7.37615013
set L10.dog6 tx 12
set L10.dog6 ty 1
set L10.dog6 x 141.078323
set L10.dog6 y 1.54216194
set L10.farmer1 tx 7
set L10.farmer1 ty 2
set L10.farmer1 x 136.118958
set L10.farmer1 y 1.99998999
set L9.dog1 moving 1
set L9.dog1 speed 2.07999992
set L9.dog1 tx 8
set L9.dog1 ty 1
set L9.dog1 x 118.853569
set L9.dog1 y 0.973961353
set L9.dog2 moving 1
set L9.dog2 speed 2.07999992
set L9.dog2 tx 14
set L9.dog2 x 127.13765
set L9.dog2 y 7.03370857
set L9.dog3 tx 16
set L9.dog3 x 126.650002
set L9.dog4 tx 14
set L9.dog4 ty 5
set L9.dog4 x 126.17942
set L9.dog4 y 4.48240614
set L9.dog5 ty 4
set L9.dog5 x 120.213509
set L9.dog5 y 3.58200884
set L9.farmer1 tx 15
set L9.farmer1 ty 6
set L9.farmer1 x 127.666374
set L9.farmer1 y 5.19923735
set pig cooldown 0
set pig tx 11
set pig ty 4
set pig x 141.145966
set pig y 3.49793315
set timer left 17.6390305
check 2641 2200 1dfbfd65b50ebbf1
drop L10.bomb18
set L10.dog2 moving 0
set L10.dog2 speed 0
set L10.dog2 tx 13
set L10.dog2 ty 10
set L10.dog2 x 144.659668
set L10.dog2 y 8.39996815
set L10.dog5 ty 8
set L10.dog5 x 144.966003
set L10.dog5 y 6.80013323
set L10.dog6 moving 0
set L10.dog6 smells 1
set L10.dog6 speed 0
set L10.dog6 ty 2
set L10.dog6 x 141.248642
set L10.dog6 y 1.99638081
set L10.farmer1 moving 0
set L10.farmer1 on 0
set L10.farmer1 speed 0
set L10.farmer1 tx 4
set L10.farmer1 x 133.280334
set L10.farmer1 y 1.99999928
set L9.dog1 moving 0
set L9.dog1 speed 0
set L9.dog1 ty 3
set L9.dog1 x 119.535637
set L9.dog1 y 2.76169276
set L9.dog2 x 127.152252
set L9.dog2 y 7.07265997
set L9.dog3 tx 15
set L9.dog3 x 125.670143
set L9.dog4 tx 15
set L9.dog4 ty 6
set L9.dog4 x 127.774734
set L9.dog4 y 5.19990969
set L9.dog5 tx 10
set L9.dog5 x 122.29332
set L9.dog5 y 3.59999728
set L9.farmer1 tx 14
set L9.farmer1 x 126.306953
set L9.farmer1 y 4.80485582
set pig tx 14
set pig x 144.145615
set pig y 3.50170517
set timer left 16.6390076
check 2680 2232 097c5a1666cf3db5
set L10.dog2 moving 1
set L10.dog2 speed 2.1500001
set L10.dog2 x 145.154205
set L10.dog2 y 8.39998722
set L10.dog5 speed 2.0999999
set L10.dog5 x 145.079147
set L10.dog5 y 6.87825871
set L10.dog6 moving 1
set L10.dog6 smells 0
set L10.dog6 speed 2.0999999
set L10.dog6 ty 1
set L10.dog6 x 140.914383
set L10.dog6 y 1.10500002
set L9.dog2 moving 0
set L9.dog2 speed 0
set L9.dog2 tx 13
set L9.dog2 x 126.051529
set L9.dog2 y 6.80000067
set L9.dog3 moving 1
set L9.dog3 speed 2.13000011
set L9.dog3 tx 16
set L9.dog3 x 126.309181
set L9.dog4 tx 16
set L9.dog4 ty 5
set L9.dog4 x 128.199066
set L9.dog4 y 4.53521681
set L9.dog5 tx 12
set L9.dog5 x 123.666222
set L9.dog5 y 3.60000086
set L9.farmer1 ty 4
set L9.farmer1 x 125.924728
set L9.farmer1 y 3.79924989
set flow stars 2
set pig tx -1
set pig ty -1
set pig x 146.125534
set timer left 15.9989929
set timer running 0
end 2680

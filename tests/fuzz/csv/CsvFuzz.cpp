// Any bytes must read to some records without a crash or a hang: the CSV reader has no error case.
#include "game/presentation/localisation/CsvParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::text::Utf8Reader reader(std::string(reinterpret_cast<const char*>(data), size));
    size_t fields = 0;
    for (auto records = CsvParser::Parse(reader, U',', U'"'); records.MoveNext();) {
        fields += records.Current().size();
    }
    return fields > size + 1 ? 1 : 0;
}

// A localisation table imported from any text, then every key looked up with parameters: formats such
// as "{0}", "{1:N2}", "{{" or a stray "{" in a translation must give text or a logged miss, never a
// crash.
#include "engine/text/FormatArg.h"
#include "game/presentation/localisation/Localization.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Localization table;
    table.Import(text);
    const std::vector<engine::text::FormatArg> parameters = {3, 2.5, std::string("Anna"), -7};
    std::vector<LanguageId> languages;
    if (table.LangSets()) {
        for (const LangSet& set : *table.LangSets()) {
            languages.push_back(set.Language());
        }
    }
    for (const LanguageId language : languages) {
        table.SetLanguage(language);
        for (const std::string& key : table.Keys()) {
            (void)table.Get(key);
            (void)table.Get(key, parameters);
        }
    }
    (void)table.Get("str_missing", parameters);
    return 0;
}

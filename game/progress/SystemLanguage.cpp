/*
 * Looks a device language code up in a fixed table and gives the matching LanguageId. Several
 * codes may lead to one language, so the lookup works one way: "no", "nb" and "nn" give Norwegian.
 * Current feeds the platform's code through the same lookup, and a code without a row ends as
 * Unknown.
 */
#include "game/progress/SystemLanguage.h"

#include "engine/platform/DeviceLanguage.h"

#include <array>
#include <string>
#include <utility>

namespace {

// Older systems still report the withdrawn codes "iw" and "in"; Serbian, Croatian and Bosnian are one
// entry in the list of languages.
constexpr std::array<std::pair<std::string_view, LanguageId>, 47> Codes = {{
    {"af", LanguageId::Afrikaans},     {"ar", LanguageId::Arabic},        {"eu", LanguageId::Basque},
    {"be", LanguageId::Belarusian},    {"bg", LanguageId::Bulgarian},     {"ca", LanguageId::Catalan},
    {"zh", LanguageId::Chinese},       {"cs", LanguageId::Czech},         {"da", LanguageId::Danish},
    {"nl", LanguageId::Dutch},         {"en", LanguageId::English},       {"et", LanguageId::Estonian},
    {"fo", LanguageId::Faroese},       {"fi", LanguageId::Finnish},       {"fr", LanguageId::French},
    {"de", LanguageId::German},        {"el", LanguageId::Greek},         {"he", LanguageId::Hebrew},
    {"iw", LanguageId::Hebrew},        {"hu", LanguageId::Hungarian},     {"is", LanguageId::Icelandic},
    {"id", LanguageId::Indonesian},    {"in", LanguageId::Indonesian},    {"it", LanguageId::Italian},
    {"ja", LanguageId::Japanese},      {"ko", LanguageId::Korean},        {"lv", LanguageId::Latvian},
    {"lt", LanguageId::Lithuanian},    {"no", LanguageId::Norwegian},     {"nb", LanguageId::Norwegian},
    {"nn", LanguageId::Norwegian},     {"pl", LanguageId::Polish},        {"pt", LanguageId::Portuguese},
    {"ro", LanguageId::Romanian},      {"ru", LanguageId::Russian},       {"sh", LanguageId::SerboCroatian},
    {"sr", LanguageId::SerboCroatian}, {"hr", LanguageId::SerboCroatian}, {"bs", LanguageId::SerboCroatian},
    {"sk", LanguageId::Slovak},        {"sl", LanguageId::Slovenian},     {"es", LanguageId::Spanish},
    {"sv", LanguageId::Swedish},       {"th", LanguageId::Thai},          {"tr", LanguageId::Turkish},
    {"uk", LanguageId::Ukrainian},     {"vi", LanguageId::Vietnamese},
}};

} // namespace

LanguageId SystemLanguage::FromIsoCode(std::string_view code) {
    // The table's size is written out, so a new row needs the number 47 raised; otherwise the
    // initialiser does not compile.
    for (const auto& [iso, language] : Codes) {
        // The whole code must match, case included: "pt" gives Portuguese, while "pt-BR" or "PT"
        // matches no row.
        if (iso == code) {
            return language;
        }
    }
    return LanguageId::Unknown;
}

// Nothing is cached here: each call asks the platform again.
LanguageId SystemLanguage::Current() {
    return FromIsoCode(engine::platform::DeviceLanguage::Code());
}

/*
 * Import turns CSV text into a list of keys, a map from key to row and one LangSet per recognised
 * language column. Lookup goes the other way: key to row, current language to set, row to text,
 * then plural forms and formatting when parameters were given. The shared table sits in one cached
 * pointer that SharedInstance fills on demand. Language changes reach listeners through the
 * table's own event.
 */
#include "game/presentation/localisation/Localization.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8Reader.h"
#include "game/presentation/localisation/CsvParser.h"
#include "game/presentation/localisation/PluralRules.h"

#include <utility>

using engine::core::Log;
using engine::text::FormatArg;

namespace {

// A function-local static is built on first use, so the order in which other statics are
// initialised does not matter.
std::shared_ptr<Localization>& Cached() {
    static std::shared_ptr<Localization> table;
    return table;
}

} // namespace

Localization& Localization::Instance() {
    return *SharedInstance();
}

std::shared_ptr<Localization> Localization::SharedInstance() {
    std::shared_ptr<Localization>& cached = Cached();
    if (!cached) {
        auto table = std::make_shared<Localization>();
        try {
            table->Import(engine::assets::TextAsset::LoadText(ResourcePath, ".csv"));
        } catch (const std::exception& error) {
            Log::Error(std::string("Localization table could not be loaded: ") + error.what());
        }
        // Cached after a failed load as well, so the file is not read and the error not logged
        // again on each lookup.
        cached = std::move(table);
    }
    return cached;
}

// Asks without triggering a load, unlike Instance.
bool Localization::HasInstance() {
    return Cached() != nullptr;
}

// The language and the event belong to the table, so listeners of the old table are not carried
// over to the new one.
void Localization::SetInstance(std::shared_ptr<Localization> table) {
    Cached() = std::move(table);
}

void Localization::DestroyInstance() {
    Cached().reset();
}

void Localization::SetLanguage(LanguageId language) {
    // Written before the event, because listeners read the current language while it is being
    // raised.
    _language = language;
    OnLanguageChange.Raise();
}

bool Localization::HasLanguage(LanguageId language) const {
    if (!_langSets) {
        return false;
    }
    for (const LangSet& set : *_langSets) {
        if (set.Language() == language) {
            return true;
        }
    }
    return false;
}

std::string Localization::Get(std::string_view key) const {
    return Lookup(key, nullptr);
}

std::string Localization::Get(std::string_view key, std::span<const FormatArg> parameters) const {
    return Lookup(key, &parameters);
}

std::string Localization::Get(std::string_view key, std::initializer_list<FormatArg> parameters) const {
    const std::span<const FormatArg> list(parameters.begin(), parameters.size());
    return Lookup(key, &list);
}

// A null `parameters` returns the text as stored, while a pointer to an empty list still formats
// it; that is why a pointer to the span is passed. The key is checked before the language, so an
// unknown key is reported as such even when the language is missing too.
std::string Localization::Lookup(std::string_view key, const std::span<const FormatArg>* parameters) const {
    if (!_langSets) {
        return std::string(key);
    }
    const auto row = _firstRowOfKey.find(key);
    if (row == _firstRowOfKey.end()) {
        return "NO KEY FOUND: " + std::string(key);
    }
    const LangSet* set = nullptr;
    for (const LangSet& candidate : *_langSets) {
        if (candidate.Language() == _language) {
            set = &candidate;
            break;
        }
    }
    if (set == nullptr) {
        return "LNG`S NOT FOUND " + LanguageName(_language);
    }
    const std::string& text = set->GetString(row->second);
    if (text.empty()) {
        return std::string(key);
    }
    if (parameters == nullptr) {
        return text;
    }
    try {
        // Plural forms are chosen first, so Format receives the chosen word in place of the form
        // list. Both steps number the parameters alike.
        return engine::text::Format(PluralRules::Apply(text, _language, *parameters), *parameters);
    } catch (const engine::text::FormatError& error) {
        Log::Error("Localization text of \"" + std::string(key) + "\" in " + LanguageName(_language) +
                   " could not be formatted: " + error.what());
        return text;
    }
}

void Localization::Upload(const std::string& filePathName) {
    Import(engine::assets::TextAsset::ReadFile(filePathName, filePathName));
}

void Localization::Import(std::string csvText) {
    // The tail is read lazily from this reader, so it has to live until the record loop ends.
    engine::text::Utf8Reader reader(std::move(csvText));
    HeadAndTailPair<CsvParser::Record> parsed = CsvParser::ParseHeadAndTail(reader, U',', U'"');
    if (!parsed.Head || parsed.Head->empty()) {
        Log::Error("Localization file is corrupt.");
        return;
    }

    // Cells go to the set of their own column, so a column headed by no language is skipped instead
    // of shifting every column after it into the wrong language.
    std::vector<LangSet> sets;
    // For a header "key,English,Foo,French" this becomes 0, none, 1. Indices stay valid while
    // `sets` grows, where pointers would not.
    std::vector<std::optional<size_t>> setOfColumn;
    const CsvParser::Record& header = *parsed.Head;
    for (size_t column = 1; column < header.size(); ++column) {
        if (const std::optional<LanguageId> language = ParseLanguageName(header[column])) {
            setOfColumn.emplace_back(sets.size());
            sets.emplace_back(*language);
        } else {
            Log::Warning("Localization column \"" + header[column] + "\" names no language and is skipped.");
            setOfColumn.emplace_back();
        }
    }

    std::vector<std::string> keys;
    std::map<std::string, std::int32_t, std::less<>> firstRowOfKey;
    for (CsvParser::Record& record : parsed.Tail) {
        const auto row = static_cast<std::int32_t>(keys.size());
        // Cell 0 is the key. A short record leaves its remaining columns without a text, and cells
        // beyond the header are dropped.
        for (size_t cell = 1; cell < record.size() && cell - 1 < setOfColumn.size(); ++cell) {
            if (const std::optional<size_t> set = setOfColumn[cell - 1]) {
                sets[*set].AddPair(row, std::move(record[cell]));
            }
        }
        // Of rows with the same key the first wins, as emplace does not overwrite; later ones keep
        // their row number but Get does not reach them. The key is copied here before the next
        // line moves it away.
        firstRowOfKey.emplace(record[0], row);
        keys.push_back(std::move(record[0]));
    }

    // Members are replaced only once the whole text is read, so an exception on the way leaves the
    // old table intact. No event is raised, so texts on screen stay until they are next updated.
    _keys = std::move(keys);
    _firstRowOfKey = std::move(firstRowOfKey);
    _langSets = std::move(sets);
}

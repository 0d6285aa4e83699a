#pragma once
// The localisation table: a column of texts per language, looked up by key in the current language.
// One table serves the whole run (Instance); it is imported from the authors' CSV file when loaded.
// Everything here runs on the main thread.

#include "engine/core/Event.h"
#include "engine/text/FormatArg.h"
#include "game/presentation/localisation/LangSet.h"
#include "game/presentation/localisation/LanguageId.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Localization final {
public:
    static constexpr std::string_view ResourcePath = "Localization/Localization";

    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // The cached table; the first call, and the first after DestroyInstance, loads it from ResourcePath.
    // A table that cannot be loaded is logged and stays empty, so every lookup shows its key.
    static Localization& Instance();
    // The same, for holders that must notice when the table is destroyed (keep it as a weak_ptr).
    static std::shared_ptr<Localization> SharedInstance();
    static bool HasInstance();
    // Replaces the cached table (tests, a tool reloading the texts); null drops it like DestroyInstance.
    static void SetInstance(std::shared_ptr<Localization> table);
    static void DestroyInstance();

    LanguageId Language() const { return _language; }
    // Writes the current language and tells no one; SetLanguage is the call that refreshes the screens.
    void Language(LanguageId language) { _language = language; }
    // Sets the language, then raises OnLanguageChange, also when the language stays the same.
    void SetLanguage(LanguageId language);
    // True when some column holds this language.
    bool HasLanguage(LanguageId language) const;

    // The text of `key` in the current language, returned as it is stored. Never fails: a missing
    // key gives "NO KEY FOUND: <key>", a missing language "LNG`S NOT FOUND <language>", an empty cell
    // the key itself.
    std::string Get(std::string_view key) const;
    // The same text used as a composite format pattern with `parameters`; an empty list still formats,
    // so "{{" reads "{". A text that does not format is logged and returned as stored.
    std::string Get(std::string_view key, std::span<const engine::text::FormatArg> parameters) const;
    std::string Get(std::string_view key, std::initializer_list<engine::text::FormatArg> parameters) const;

    // Imports the CSV file (UTF-8, a byte-order mark is skipped). A file without records logs
    // "Localization file is corrupt." and keeps the table as it was; a file that cannot be opened or
    // read throws, and the table keeps its contents then too.
    void Upload(const std::string& filePathName);
    // Imports CSV text held in memory, by the same rules.
    void Import(std::string csvText);

    // Row i's key; the header row is not counted.
    const std::vector<std::string>& Keys() const { return _keys; }
    // One set per language column, in column order; absent until a first successful import.
    const std::optional<std::vector<LangSet>>& LangSets() const { return _langSets; }

    engine::core::Event<> OnLanguageChange;

private:
    std::string Lookup(std::string_view key,
                       const std::span<const engine::text::FormatArg>* parameters) const;

    std::vector<std::string> _keys;
    std::map<std::string, std::int32_t, std::less<>> _firstRowOfKey;
    std::optional<std::vector<LangSet>> _langSets;
    LanguageId _language = LanguageId::English;
};

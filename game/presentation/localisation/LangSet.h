#pragma once
// One language column of the localisation table: the texts of the rows that have a cell in it.

#include "game/presentation/localisation/LanguageId.h"

#include <cstdint>
#include <map>
#include <string>

class LangSet final {
public:
    explicit LangSet(LanguageId language = LanguageId::English) : _language(language) {}

    LanguageId Language() const { return _language; }

    // The text of row `keyIndex`; an empty cell is stored as an empty text.
    void AddPair(std::int32_t keyIndex, std::string value);
    // The stored text, or the empty text when the row has no cell in this column.
    const std::string& GetString(std::int32_t keyIndex) const;

    const std::map<std::int32_t, std::string>& Pairs() const { return _pairs; }

private:
    LanguageId _language;
    std::map<std::int32_t, std::string> _pairs;
};

/*
 * Stores texts by row number, a repeated row replacing its text; a miss returns a reference to one
 * static empty string.
 */
#include "game/presentation/localisation/LangSet.h"

#include <utility>

void LangSet::AddPair(std::int32_t keyIndex, std::string value) {
    _pairs.insert_or_assign(keyIndex, std::move(value));
}

const std::string& LangSet::GetString(std::int32_t keyIndex) const {
    static const std::string empty;
    const auto found = _pairs.find(keyIndex);
    return found == _pairs.end() ? empty : found->second;
}

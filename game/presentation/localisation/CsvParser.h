#pragma once
// Reads comma-separated records the way the authors' spreadsheet tool writes them. There is no error
// case: every input reads to some records (see CsvParser.cpp for the rules).

#include "engine/text/Utf8Reader.h"
#include "game/presentation/localisation/HeadAndTailPair.h"
#include "game/presentation/localisation/Sequence.h"

#include <stdexcept>
#include <string>
#include <vector>

class CsvParser final {
public:
    using Record = std::vector<std::string>;

    CsvParser() = delete;

    // Records are read lazily, one per step; `reader` must outlive the sequence. The delimiter and
    // qualifier are single characters.
    static Sequence<Record> Parse(engine::text::Utf8Reader& reader, char32_t delimiter, char32_t qualifier);

    static HeadAndTailPair<Record> ParseHeadAndTail(engine::text::Utf8Reader& reader, char32_t delimiter,
                                                    char32_t qualifier) {
        return HeadAndTail(Parse(reader, delimiter, qualifier));
    }

    // Starts `source`, takes its first element and hands on the same, already advanced sequence.
    template <class T> static HeadAndTailPair<T> HeadAndTail(Sequence<T> source) {
        if (source.IsNull()) {
            throw std::invalid_argument("Value cannot be null. (Parameter 'source')");
        }
        HeadAndTailPair<T> result;
        if (source.MoveNext()) {
            result.Head = std::move(source.Current());
        }
        result.Tail = EnumerateTail(std::move(source));
        return result;
    }

    // The remaining elements of a sequence that has already been started.
    template <class T> static Sequence<T> EnumerateTail(Sequence<T> en) {
        while (en.MoveNext()) {
            co_yield std::move(en.Current());
        }
    }
};

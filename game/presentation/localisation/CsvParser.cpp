#include "game/presentation/localisation/CsvParser.h"

#include "engine/text/Utf8.h"

using engine::text::AppendUtf8;
using engine::text::IsWhiteSpace;
using engine::text::Utf8Reader;

// Per character, with one character of look-ahead:
// - A line end is LF, or CR followed by LF. Inside quotes it stays in the field as read; outside it
//   ends the record. A CR alone is an ordinary character.
// - At the start of a field, outside quotes: the qualifier opens quotes, the delimiter ends an empty
//   field, white space is skipped. So leading white space goes and trailing white space stays.
// - Inside quotes a doubled qualifier is one qualifier and a single one closes the quotes; anything
//   after the closing qualifier, and a qualifier in the middle of an unquoted field, is kept.
// - A line that gives no field (empty, white space only, or just "") gives no record.
Sequence<CsvParser::Record> CsvParser::Parse(Utf8Reader& reader, char32_t delimiter, char32_t qualifier) {
    std::string field;
    Record record;
    bool inQuotes = false;

    // Ends the record at a line end or at the end of input; true when it has a field to yield.
    auto closeRecord = [&] {
        if (!record.empty() || !field.empty()) {
            record.push_back(field);
            field.clear();
        }
        return !record.empty();
    };

    while (true) {
        const int read = reader.Read();
        if (read == Utf8Reader::EndOfText) {
            if (closeRecord()) {
                co_yield std::move(record);
            }
            co_return;
        }
        const auto c = static_cast<char32_t>(read);

        const bool lf = c == U'\n';
        const bool crlf = c == U'\r' && reader.Peek() == '\n';
        if (lf || crlf) {
            if (crlf) {
                reader.Read();
            }
            if (inQuotes) {
                field.append(crlf ? "\r\n" : "\n");
            } else if (closeRecord()) {
                co_yield std::move(record);
                record.clear();
            }
            continue;
        }

        if (field.empty() && !inQuotes) {
            if (c == qualifier) {
                inQuotes = true;
            } else if (c == delimiter) {
                record.emplace_back();
            } else if (!IsWhiteSpace(c)) {
                AppendUtf8(field, c);
            }
            continue;
        }

        if (c == delimiter && !inQuotes) {
            record.push_back(field);
            field.clear();
        } else if (c == qualifier && inQuotes) {
            if (reader.Peek() == static_cast<int>(qualifier)) {
                reader.Read();
                AppendUtf8(field, qualifier);
            } else {
                inQuotes = false;
            }
        } else {
            AppendUtf8(field, c);
        }
    }
}

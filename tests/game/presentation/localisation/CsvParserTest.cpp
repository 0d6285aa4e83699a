/*
 * Pins down how CsvParser turns text into records, and that it does so lazily. Parse pulls
 * characters from a Utf8Reader and yields one record per step, so the reader must live as long as
 * the sequence is used. HeadAndTail takes the first item off a sequence and hands on the rest
 * unread, which lets a caller treat the header row apart from the data rows. The splitting helpers
 * are also tested with plain integers, as they work on other item types.
 */
#include "game/presentation/localisation/CsvParser.h"

#include "engine/text/Utf8Reader.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using engine::text::Utf8Reader;
using Records = std::vector<CsvParser::Record>;

namespace {

// Runs the parser to the end with comma and double quote. Each record is copied out before the
// loop takes the next step, so the result does not depend on the reader or the sequence.
Records ParseAll(std::string text) {
    Utf8Reader reader(std::move(text));
    Records records;
    for (CsvParser::Record& record : CsvParser::Parse(reader, U',', U'"')) {
        records.push_back(record);
    }
    return records;
}

// A small lazy source for the splitting tests: Count(3) yields 1, 2, 3, and a count below 1 yields
// nothing.
Sequence<int> Count(int n) {
    for (int i = 1; i <= n; ++i) {
        co_yield i;
    }
}

} // namespace

TEST(CsvParser, ReadingRules) {
    struct Case {
        const char* name;
        std::string input;
        Records expected;
    };
    // Some rules depend on position. A qualifier opens quoting at the start of a cell and is plain
    // text in the middle of one. Inside quotes a doubled qualifier stands for one, so "a, ""b"""
    // gives a, "b" with its comma kept. White space is dropped before a cell but not after it. A
    // line holding nothing but "" counts as empty and gives no record, yet the same "" after a
    // delimiter is a real empty cell. Line ends inside quotes are kept as they are, CRLF included.
    const std::vector<Case> cases = {
        {"plain rows, LF", "k,a,b\nx,1,2\n", {{"k", "a", "b"}, {"x", "1", "2"}}},
        {"CRLF rows", "k,a\r\nx,1\r\n", {{"k", "a"}, {"x", "1"}}},
        {"last line without a line end", "k,a\nx,1", {{"k", "a"}, {"x", "1"}}},
        {"leading space goes, trailing stays", "k, text ,b", {{"k", "text ", "b"}}},
        {"tab and no-break space are white space", "\t\xC2\xA0x", {{"x"}}},
        {"quoted delimiter and doubled qualifier", "k,\"a, \"\"b\"\"\"", {{"k", "a, \"b\""}}},
        {"quoted white space is kept", "\"  a  \"", {{"  a  "}}},
        {"quoted LF stays LF", "k,\"one\ntwo\"\nx", {{"k", "one\ntwo"}, {"x"}}},
        {"quoted CRLF stays CRLF", "k,\"one\r\ntwo\"\r\nx", {{"k", "one\r\ntwo"}, {"x"}}},
        {"lone CR inside an unquoted cell stays", "k,a\rb", {{"k", "a\rb"}}},
        {"lone CR at the start of a cell is skipped", "k,\rb", {{"k", "b"}}},
        {"CR at the end of the input stays", "k,a\r", {{"k", "a\r"}}},
        {"trailing delimiter gives an empty last cell", "k,a,\nx,1,", {{"k", "a", ""}, {"x", "1", ""}}},
        {"empty cells", ",,", {{"", "", ""}}},
        {"empty lines give no records", "\n\nk\n\n\r\nx\n\n", {{"k"}, {"x"}}},
        {"white-space-only line gives no record", "k\n   \t \nx", {{"k"}, {"x"}}},
        {"a line of just \"\" gives no record", "k\n\"\"\nx", {{"k"}, {"x"}}},
        {"\"\" after a cell is an empty cell", "k,\"\"", {{"k", ""}}},
        {"qualifier mid-field is kept", "k,a\"b\"c", {{"k", "a\"b\"c"}}},
        {"text after a closing qualifier is kept", "k,\"ab\"cd, e", {{"k", "abcd", "e"}}},
        {"open quote at the end keeps the rest", "k,\"open,\nstill", {{"k", "open,\nstill"}}},
        {"lone qualifier", "\"", {}},
        {"empty input", "", {}},
        {"only line ends", "\r\n\n", {}},
        {"UTF-8 texts pass through",
         "str_time_d,\xE5\xA4\xA9,\xD0\xB4",
         {{"str_time_d", "\xE5\xA4\xA9", "\xD0\xB4"}}},
        {"invalid bytes read as U+FFFD", "k,caf\xE9", {{"k", "caf\xEF\xBF\xBD"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseAll(c.input), c.expected) << c.name;
    }
}

// The delimiter and qualifier are parameters: with a semicolon and a single quote, 'it''s' reads
// as it's by the same doubling rule.
TEST(CsvParser, OtherDelimiterAndQualifier) {
    Utf8Reader reader("a;'b;c';'it''s'\n");
    Records records;
    for (CsvParser::Record& record : CsvParser::Parse(reader, U';', U'\'')) {
        records.push_back(record);
    }
    EXPECT_EQ(records, (Records{{"a", "b;c", "it's"}}));
}

// Peeks at the reader between steps to see how far the parser has read. Callers can rely on a
// record costing no more input than its own line.
TEST(CsvParser, ReadsLazilyOneRecordPerStep) {
    Utf8Reader reader("k,a\nx,1\ny,2\n");
    Sequence<CsvParser::Record> records = CsvParser::Parse(reader, U',', U'"');
    EXPECT_EQ(reader.Peek(), 'k'); // nothing read before the first step
    ASSERT_TRUE(records.MoveNext());
    EXPECT_EQ(records.Current(), (CsvParser::Record{"k", "a"}));
    // The first step consumed the line end as well, so the reader stands at the start of the
    // second row.
    EXPECT_EQ(reader.Peek(), 'x');
}

// Taking the head makes exactly one step, and the tail continues from there on the same reader.
// The blank line between x and y gives no record in the tail either.
TEST(CsvParser, HeadAndTailSplitsTheFirstRecordOff) {
    Utf8Reader reader("Keys,English\nx,1\n\ny,2");
    HeadAndTailPair<CsvParser::Record> parsed = CsvParser::ParseHeadAndTail(reader, U',', U'"');
    ASSERT_TRUE(parsed.Head.has_value());
    EXPECT_EQ(*parsed.Head, (CsvParser::Record{"Keys", "English"}));
    EXPECT_EQ(reader.Peek(), 'x'); // the tail has not been read yet
    Records tail;
    for (CsvParser::Record& record : parsed.Tail) {
        tail.push_back(record);
    }
    EXPECT_EQ(tail, (Records{{"x", "1"}, {"y", "2"}}));

    // Input of nothing but line ends has no first record: the head is empty and the tail ends at
    // once, with no exception.
    Utf8Reader empty("\n\n");
    HeadAndTailPair<CsvParser::Record> none = CsvParser::ParseHeadAndTail(empty, U',', U'"');
    EXPECT_FALSE(none.Head.has_value());
    EXPECT_FALSE(none.Tail.MoveNext());
}

TEST(CsvParser, HeadAndTailOfAnySequence) {
    HeadAndTailPair<int> parsed = CsvParser::HeadAndTail(Count(3));
    EXPECT_EQ(parsed.Head, 1);
    std::vector<int> rest;
    for (int value : parsed.Tail) {
        rest.push_back(value);
    }
    EXPECT_EQ(rest, (std::vector<int>{2, 3}));

    // With one item the head takes it and the tail is empty, which differs from an empty source,
    // where the head is missing as well.
    HeadAndTailPair<int> single = CsvParser::HeadAndTail(Count(1));
    EXPECT_EQ(single.Head, 1);
    EXPECT_FALSE(single.Tail.MoveNext());

    // A default-made Sequence has no source behind it and is refused with an exception, unlike a
    // source that merely yields nothing. Caught by hand so that the message can be checked for the
    // argument's name.
    try {
        (void)CsvParser::HeadAndTail(Sequence<int>{});
        ADD_FAILURE() << "a null source was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'source'"), std::string::npos) << error.what();
    }
}

// The tail begins after the current item. Two steps leave the sequence at 2, so 3 and 4 follow and
// the 2 is not repeated.
TEST(CsvParser, EnumerateTailContinuesAStartedSequence) {
    Sequence<int> numbers = Count(4);
    ASSERT_TRUE(numbers.MoveNext());
    ASSERT_TRUE(numbers.MoveNext());
    std::vector<int> rest;
    for (int value : CsvParser::EnumerateTail(std::move(numbers))) {
        rest.push_back(value);
    }
    EXPECT_EQ(rest, (std::vector<int>{3, 4}));
}

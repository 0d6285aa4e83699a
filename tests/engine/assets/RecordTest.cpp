/*
 * Checks that records are read from JSON and written back through one Describe method per type,
 * which hands a visitor each key with a reference to its field. FromJson fills an existing object,
 * so what the JSON leaves out keeps its value; LoadRecord starts from a content path and returns a
 * new record, and ToJson produces the output. The fixture records mix nesting, containers, enums
 * and number widths, so that one table can check the field path and the problem in each error
 * message.
 */
#include "engine/assets/Record.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using engine::assets::AssetError;
using engine::assets::ContentPaths;
using engine::assets::FromJson;
using engine::assets::LoadRecord;
using engine::assets::ToJson;
using engine::math::Color;
using engine::math::Vector2;
using engine::math::Vector2Int;
using engine::math::Vector3;

namespace fixture {

enum class Direction { Left, Up, Right, Down, None };
// The parameter only selects the overload for Direction; its value is unused. The array order is
// also the order in which the error text lists the accepted names, and the size 5 has to grow with
// any added name.
constexpr auto EnumNames(Direction) {
    return std::array<std::pair<Direction, std::string_view>, 5>{{{Direction::Left, "Left"},
                                                                  {Direction::Up, "Up"},
                                                                  {Direction::Right, "Right"},
                                                                  {Direction::Down, "Down"},
                                                                  {Direction::None, "None"}}};
}
enum class Team : int { Red = 0, Blue = 1 }; // no names: stored as its number

struct Level {
    // Initial values double as defaults: a level written as {} is valid and loads with these.
    float timeFor1Star = 60;
    int32_t tries = 3;
    uint8_t bombs = 1;
    std::vector<Vector2Int> stones;
    Direction direction = Direction::None;
    // Not const, because the visitor needs writable references when loading. A field missing from
    // this list would be neither read nor written.
    template <class V> void Describe(V& v) {
        v("timeFor1Star", timeFor1Star);
        v("tries", tries);
        v("bombs", bombs);
        v("stones", stones);
        v("direction", direction);
    }
};

struct World {
    std::string name = "Unnamed";
    bool enabled = true;
    std::vector<Level> levels;
    // Keys here come from the data rather than from Describe, so error paths have to quote one
    // that contains a space, as in speeds["dog run"].
    std::map<std::string, float> speeds;
    template <class V> void Describe(V& v) {
        v("name", name);
        v("enabled", enabled);
        v("levels", levels);
        v("speeds", speeds);
    }
};

// Declared out of alphabetical order on purpose: the written keys must follow Describe.
struct Settings {
    // As a double this float is about 0.89999998, yet the writer is expected to give 0.9.
    float volume = 0.9f;
    Team team = Team::Blue;
    Direction facing = Direction::Left;
    std::optional<int64_t> exitTime;
    Vector2 offset{1.5f, -2};
    Vector3 position{1, 2, 3};
    Color tint{1, 0.5f, 0, 1};
    // vector<bool> hands out proxy objects instead of bool references, so its elements can't be
    // visited the way those of other vectors are.
    std::vector<bool> flags{true, false};
    std::map<std::string, Level> named;
    double ratio = 0.1;
    // The largest uint64_t, beyond int64_t and not exact as a double, so it survives only if
    // handled as an unsigned integer throughout.
    uint64_t big = 18446744073709551615u;
    template <class V> void Describe(V& v) {
        v("volume", volume);
        v("team", team);
        v("facing", facing);
        v("exitTime", exitTime);
        v("offset", offset);
        v("position", position);
        v("tint", tint);
        v("flags", flags);
        v("named", named);
        v("ratio", ratio);
        v("big", big);
    }
    // Level has no equality operator, so named is compared by size alone; the round-trip test
    // compares the stones of its entry separately.
    bool operator==(const Settings& o) const {
        return volume == o.volume && team == o.team && facing == o.facing && exitTime == o.exitTime &&
               offset == o.offset && position == o.position && tint == o.tint && flags == o.flags &&
               named.size() == o.named.size() && ratio == o.ratio && big == o.big;
    }
};

} // namespace fixture

using fixture::Direction;
using fixture::Settings;
using fixture::World;

namespace {

class RecordFiles : public ::testing::Test {
protected:
    void SetUp() override { ContentPaths::SetRoot(BRISTLE_TEST_DATA_DIR); }
    void TearDown() override { ContentPaths::ResetRoot(); }
};

// The file name is only a label for the messages; nothing is opened. The text must be well-formed
// JSON, since a parse exception from nlohmann is not an AssetError and would escape.
std::string ErrorOf(const std::string& text) {
    World world;
    try {
        FromJson(nlohmann::json::parse(text), world, "worlds/World1.json");
    } catch (const AssetError& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace

TEST_F(RecordFiles, LoadsNestedRecordsKeepingDefaultsAndIgnoringNotes) {
    const World world = LoadRecord<World>("worlds/World1");
    EXPECT_EQ(world.name, "Meadow");
    EXPECT_TRUE(world.enabled); // not in the file
    ASSERT_EQ(world.levels.size(), 2u);
    EXPECT_EQ(world.levels[0].timeFor1Star, 30.0f);
    EXPECT_EQ(world.levels[0].stones, (std::vector<Vector2Int>{{1, 2}, {3, 4}}));
    EXPECT_EQ(world.levels[0].direction, Direction::None);
    EXPECT_EQ(world.levels[1].timeFor1Star, 45.5f);
    EXPECT_EQ(world.levels[1].tries, 3);
    EXPECT_EQ(world.levels[1].direction, Direction::Up);
}

TEST_F(RecordFiles, MissingFileAndBadJsonNameTheFile) {
    try {
        (void)LoadRecord<World>("worlds/World9");
        // Reached only when nothing was thrown; FAIL returns from the test, so the second half is
        // then skipped.
        FAIL() << "no error";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("worlds/World9.json: file not found (looked for "));
        // The closing bracket ties this match to the path that was tried, not to the name at the
        // start of the message.
        EXPECT_THAT(error.what(), ::testing::HasSubstr("worlds/World9.json)"));
    }
    try {
        (void)LoadRecord<World>("worlds/Broken");
        FAIL() << "no error";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(),
                    ::testing::StartsWith("worlds/Broken.json: line 3, column 18: not valid JSON: "));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("invalid literal"));
    }
}

TEST(Record, MalformedFieldsGiveTheFileFieldPathAndProblem) {
    // Whole numbers are judged by value: 1e3 passes as an integer and fails on range, giving
    // 1000.0 against 0 to 255, while 2.5 is refused as no integer at all. Indexes count from zero,
    // so the two empty levels in the first case load and the error is at levels[2]. An error in
    // the root value has no field path.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"levels": [{}, {}, {"timeFor1Star": "soon"}]})",
         "worlds/World1.json: levels[2].timeFor1Star: expected a number, got a string"},
        {R"({"levels": [{"tries": 2.5}]})",
         "worlds/World1.json: levels[0].tries: expected an integer, got 2.5"},
        {R"({"levels": [{"tries": 3000000000}]})", "worlds/World1.json: levels[0].tries: expected an integer "
                                                   "from -2147483648 to 2147483647, got 3000000000"},
        {R"({"levels": [{"bombs": 256}]})",
         "worlds/World1.json: levels[0].bombs: expected an integer from 0 to 255, got 256"},
        {R"({"levels": [{"bombs": -1}]})",
         "worlds/World1.json: levels[0].bombs: expected an integer from 0 to 255, got -1"},
        {R"({"levels": [{"bombs": 1e3}]})",
         "worlds/World1.json: levels[0].bombs: expected an integer from 0 to 255, got 1000.0"},
        {R"({"levels": [{"stones": [{"x": 1, "y": "2"}]}]})",
         "worlds/World1.json: levels[0].stones[0].y: expected an integer, got a string"},
        {R"({"levels": [{"stones": [[1, 2, 3]]}]})",
         "worlds/World1.json: levels[0].stones[0]: expected an array of 2 integers, got an array of 3"},
        {R"({"levels": [{"stones": {"x": 1}}]})",
         "worlds/World1.json: levels[0].stones: expected an array, got an object"},
        {R"({"levels": [{"stones": [7]}]})", "worlds/World1.json: levels[0].stones[0]: expected an object "
                                             "with x and y or an array of 2 integers, got 7"},
        {R"({"levels": [{"direction": "Sideways"}]})",
         "worlds/World1.json: levels[0].direction: expected one of Left, Up, Right, Down, None, got "
         "\"Sideways\""},
        {R"({"levels": [{"direction": true}]})", "worlds/World1.json: levels[0].direction: expected one of "
                                                 "Left, Up, Right, Down, None, got a boolean"},
        {R"({"levels": [5]})", "worlds/World1.json: levels[0]: expected an object, got 5"},
        {R"({"name": null})", "worlds/World1.json: name: expected a string, got null"},
        {R"({"enabled": 1})", "worlds/World1.json: enabled: expected true or false, got 1"},
        {R"({"speeds": {"dog": 1, "dog run": true}})",
         "worlds/World1.json: speeds[\"dog run\"]: expected a number, got a boolean"},
        {R"({"speeds": {"farmer": 1e300}})",
         "worlds/World1.json: speeds.farmer: expected a number within the range of a float, got 1e+300"},
        {R"([1, 2])", "worlds/World1.json: expected an object, got an array"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.json), c.error) << c.json;
    }
}

TEST(Record, AcceptsWholeFloatsEnumNumbersAndShortArrays) {
    Settings settings;
    FromJson(nlohmann::json::parse(R"({"team": 0, "facing": 2, "exitTime": 1e3, "position": [7, 8],
                                       "tint": [0.25, 0.5, 0.75], "offset": {"y": 4}})"),
             settings, "Settings.json");
    EXPECT_EQ(settings.team, fixture::Team::Red);
    // Numbers are matched by enumerator value: Left is 0 and Up is 1, so 2 is Right.
    EXPECT_EQ(settings.facing, Direction::Right);
    EXPECT_EQ(settings.exitTime, 1000);
    EXPECT_EQ(settings.position, (Vector3{7, 8, 3})); // z keeps its default
    EXPECT_EQ(settings.tint, (Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(settings.offset, (Vector2{1.5f, 4})); // x keeps its default

    // Same object as above, where exitTime holds 1000, so null has to clear a value and not just
    // leave an empty one.
    FromJson(nlohmann::json::parse(R"({"exitTime": null})"), settings, "Settings.json");
    EXPECT_FALSE(settings.exitTime.has_value());
}

TEST(Record, WritesKeysInDescribeOrderAndReadsItsOwnOutputBack) {
    Settings settings;
    settings.exitTime = 133500000000000000;
    // Creates the entry with Level's defaults and changes only its stones; the expected text still
    // lists the default fields, so nothing is left out for being unchanged.
    settings.named["first"].stones = {{1, 2}};
    const std::string text = ToJson(settings).dump();
    EXPECT_EQ(text, R"({"volume":0.9,"team":1,"facing":"Left","exitTime":133500000000000000,)"
                    R"("offset":{"x":1.5,"y":-2.0},"position":{"x":1.0,"y":2.0,"z":3.0},)"
                    R"("tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"flags":[true,false],)"
                    R"("named":{"first":{"timeFor1Star":60.0,"tries":3,"bombs":1,"stones":[{"x":1,"y":2}],)"
                    R"("direction":"None"}},"ratio":0.1,"big":18446744073709551615})");

    Settings back;
    // Moved away from the defaults first, since a fresh Settings already equals the saved one in
    // these fields, and a field that was never read would go unnoticed.
    back.volume = 0;
    back.facing = Direction::Down;
    back.flags.clear();
    FromJson(nlohmann::json::parse(text), back, "Settings.json");
    EXPECT_EQ(back, settings);
    EXPECT_EQ(back.named.at("first").stones, settings.named.at("first").stones);
    settings.exitTime.reset();
    EXPECT_EQ(ToJson(settings)["exitTime"], nullptr);
}

/*
 * Adds up one level's measurements into a weighted score and reports, as lines of text, the places
 * where a world's rows fail to grow harder. Check walks the normal and the challenge row by the
 * same rules, then compares the two rows index by index. Nothing is kept between calls.
 */
#include "game/autoplay/DifficultyCurve.h"

#include <algorithm>
#include <cstdio>

namespace {

// A hit costs the player more than any few seconds of walking; a bomb is a small task of its own.
constexpr double kPerHpLost = 8.0;
constexpr double kPerBomb = 1.5;
constexpr double kPerDodge = 2.0;
constexpr double kPerEnemy = 2.0;
constexpr double kPerTile = 0.05;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

void CheckRow(const std::vector<LevelDifficulty>& row, std::vector<std::string>& faults) {
    const LevelDifficulty* last = nullptr; // the last level that was not a breather
    // Starting four places before the row keeps the first breather from counting as too close: at
    // index 1 the distance is 5. So the name lookup below never gets a negative index.
    int lastBreather = -DifficultyCurve::kBreatherSpacing;
    for (size_t i = 0; i < row.size(); ++i) {
        const LevelDifficulty& level = row[i];
        const int at = static_cast<int>(i);
        if (level.breather) {
            if (i == 0) {
                faults.push_back(level.name + ": the first level of a row cannot be a breather");
            } else if (at - lastBreather < DifficultyCurve::kBreatherSpacing) {
                faults.push_back(level.name + ": a breather only " + std::to_string(at - lastBreather) +
                                 " levels after the breather " + row[static_cast<size_t>(lastBreather)].name +
                                 " (at most one in " + std::to_string(DifficultyCurve::kBreatherSpacing) +
                                 ")");
            }
            lastBreather = at;
            continue;
        }
        if (last != nullptr && level.Score() <= last->Score()) {
            faults.push_back(level.name + ": scores " + Number(level.Score()) + ", not above " + last->name +
                             " (" + Number(last->Score()) + ")");
        }
        // A level that failed still becomes the base for the next, so scores 10, 30, 20, 25 report
        // only the 20.
        last = &level;
    }
}

} // namespace

double LevelDifficulty::Score() const {
    // With 40 seconds, 3 of 5 hit points left, 4 bombs, 1 dodge, 2 enemies and 100 tiles: 40 + 16
    // + 6 + 2 + 4 + 5 = 73.
    return seconds + kPerHpLost * std::max(0.0, maxHp - hpLeft) + kPerBomb * bombs + kPerDodge * dodges +
           kPerEnemy * enemies + kPerTile * tiles;
}

std::vector<std::string> DifficultyCurve::Check(const std::vector<LevelDifficulty>& normal,
                                                const std::vector<LevelDifficulty>& challenge) {
    std::vector<std::string> faults;
    CheckRow(normal, faults);
    CheckRow(challenge, faults);
    // Stops at the end of the shorter row; levels beyond it have no partner to compare with.
    for (size_t i = 0; i < challenge.size() && i < normal.size(); ++i) {
        if (challenge[i].Score() <= normal[i].Score()) {
            faults.push_back(challenge[i].name + ": scores " + Number(challenge[i].Score()) + ", not above " +
                             normal[i].name + " (" + Number(normal[i].Score()) + ")");
        }
    }
    return faults;
}

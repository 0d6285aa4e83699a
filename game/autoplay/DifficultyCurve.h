#pragma once
// How hard the autoplay planner found each level, as one score, and whether a world's rows of levels
// grow harder as they go: within a row every level scores above the one before it, except a level
// the authors mark as a breather (at most one in any four levels), and each challenge level scores
// above its normal level. The score's weights are in the README ("Checking levels").

#include <string>
#include <vector>

struct LevelDifficulty {
    std::string name; // "2-4", "2-4c"
    bool breather = false;
    // Means over the planner's runs of the level (a death counts as no hit point left).
    double seconds = 0.0; // game seconds the planner needed
    double hpLeft = 0.0;
    int maxHp = 0;
    double bombs = 0.0;
    double dodges = 0.0; // times the plan changed its way because enemies moved
    int enemies = 0;
    int tiles = 0; // grid width x height

    double Score() const;
};

class DifficultyCurve final {
public:
    DifficultyCurve() = delete;

    static constexpr int kBreatherSpacing = 4;

    // One line for each place where the curve does not rise; none when the rows are sound. `normal` and
    // `challenge` are one world's rows in order; a challenge level is compared with the normal level of
    // its own number.
    static std::vector<std::string> Check(const std::vector<LevelDifficulty>& normal,
                                          const std::vector<LevelDifficulty>& challenge);
};

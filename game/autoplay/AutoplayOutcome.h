#pragma once
// How an autoplayed level ended, as the level run reports it.

#include <string>
#include <vector>

struct AutoplayOutcome {
    std::string result = "running"; // "passed", "died", "expired", or "running" when the run was cut short
    int stars = 0;
    float timeLeft = 0.0f;
    double gameSeconds = 0.0; // from the start of play to the outcome
    int hp = 0;
    int bombsPlanted = 0;
    int dodges = 0;                  // times the planner changed its way because enemies moved
    std::string deathSource;         // "Farmer", "Dog" or "Bomb" when the pig died and the run tells
    std::vector<std::string> errors; // error lines logged during the run

    bool Passed() const { return result == "passed"; }
};

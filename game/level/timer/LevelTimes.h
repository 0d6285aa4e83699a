#pragma once
// A level's clock as its authors set it, in seconds: the time for each star, and the share of the
// whole time that a pick-up gives back.

struct LevelTimes {
    float timeRestorePercent = 0.333f;
    float timeFor1Star = 45.0f;
    float timeFor2Stars = 40.0f;
    float timeFor3Stars = 35.0f;
};

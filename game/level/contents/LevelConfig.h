#pragma once
// One level as the authors describe it. The grid, contents, pig and camera parts join with the level
// play work; the times and switches below are what the menu and the tries already read.

struct LevelConfig {
    float timeRestorePercent = 0.333f;
    float timeFor1Star = 45.0f;
    float timeFor2Stars = 40.0f;
    float timeFor3Stars = 35.0f;
    float onKeyPickSpeedModifier = 1.15f;
    bool noConsumeTry = false;

    template <class V> void Describe(V& v) {
        v("timeRestorePercent", timeRestorePercent);
        v("timeFor1Star", timeFor1Star);
        v("timeFor2Stars", timeFor2Stars);
        v("timeFor3Stars", timeFor3Stars);
        v("onKeyPickSpeedModifier", onKeyPickSpeedModifier);
        v("noConsumeTry", noConsumeTry);
    }
};

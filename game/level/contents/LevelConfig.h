#pragma once
// One level as the authors describe it: its grid, its contents, the pig and the camera on it, and its
// times in seconds.

#include "game/level/contents/CameraConfig.h"
#include "game/level/contents/ObjectsSpawnConfig.h"
#include "game/level/contents/PigConfig.h"
#include "game/level/grid/GridConfig.h"
#include "game/level/timer/LevelTimes.h"

// The times are the timer's own type, so that the timer needs nothing else of the level.
struct LevelConfig : LevelTimes {
    GridConfig gridConfig;
    ObjectsSpawnConfig spawnConfig;
    PigConfig pigConfig;
    CameraConfig cameraConfig;
    float onKeyPickSpeedModifier = 1.15f;
    bool noConsumeTry = false;
    // An easier level on purpose, after a run of harder ones: the level checker lets its difficulty dip.
    bool breather = false;

    template <class V> void Describe(V& v) {
        v("gridConfig", gridConfig);
        v("spawnConfig", spawnConfig);
        v("pigConfig", pigConfig);
        v("cameraConfig", cameraConfig);
        v("timeRestorePercent", timeRestorePercent);
        v("timeFor1Star", timeFor1Star);
        v("timeFor2Stars", timeFor2Stars);
        v("timeFor3Stars", timeFor3Stars);
        v("onKeyPickSpeedModifier", onKeyPickSpeedModifier);
        v("noConsumeTry", noConsumeTry);
        v("breather", breather);
    }
};

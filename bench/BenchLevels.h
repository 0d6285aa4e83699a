#pragma once
// The levels the speed and memory benchmarks play, and one autoplayed run of a level as the game's
// headless run plays it: the normal start-up, the level opened in its world scene, the autoplay planner
// at the controls, frames of 1/60 s, a 1280 x 720 offscreen frame drawn every frame or never.
//
// The busiest shipped level is 1-10c (five dogs, a farmer, traps and restrooms). The generated level
// is 1-10c grown to 129 x 81 tiles: the stone lattice over the whole field and 1-10c's objects
// repeated in every 17 x 11 block, with its own enemies only, so that what is on screen stays what a
// shipped level shows while the level's area grows 56 times.

#include "engine/core/GameObject.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "game/autoplay/AutoplayDriver.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/level/flow/InGameManager.h"
#include "game/startup/GameScenes.h"
// Where the level run lives in builds from before the run harness had its folder.
#if __has_include("game/harness/LevelRun.h")
#include "game/harness/LevelRun.h"
#else
#include "game/level/flow/LevelRun.h"
#endif

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace bench_levels {

constexpr int kWorld = 1;
constexpr int kLevel = 10; // its challenge level, 1-10c
constexpr int kFrameWidth = 1280;
constexpr int kFrameHeight = 720;

inline CommonConfigs Busiest() {
    return CommonConfigs::Load();
}

inline CommonConfigs Generated(int width = 129, int height = 81) {
    CommonConfigs configs = CommonConfigs::Load();
    LevelConfig& level = configs.worldConfigs.at(kWorld - 1).challangeLevelConfigs.at(kLevel - 1);
    GridConfig& grid = level.gridConfig;
    const engine::math::Vector2Int size = grid.gridSize;
    const engine::math::Vector3 lb = grid.gridLeftBottomCorner;
    const engine::math::Vector3 up = (grid.gridLeftUpperCorner - lb) / static_cast<float>(size.y);
    const engine::math::Vector3 right =
        (grid.gridRightUpperCorner - grid.gridLeftUpperCorner) / static_cast<float>(size.x);
    grid.gridSize = {width, height};
    grid.gridLeftUpperCorner = lb + up * static_cast<float>(height);
    grid.gridRightUpperCorner = grid.gridLeftUpperCorner + right * static_cast<float>(width);
    auto& stones = level.spawnConfig.stonesSpawnConfig;
    stones.numberOfStones = {(width - 1) / 2, (height - 1) / 2};
    const auto objects = level.spawnConfig.objects;
    level.spawnConfig.objects.clear();
    for (int bx = 0; bx + size.x <= width; bx += size.x) {
        for (int by = 0; by + size.y <= height; by += size.y) {
            for (SpawnConfig object : objects) {
                object.position = object.position + engine::math::Vector2Int{bx, by};
                level.spawnConfig.objects.push_back(object);
            }
        }
    }
    CameraConfig& camera = level.cameraConfig;
    camera.borderLeftBottomCorner = lb + engine::math::Vector3{-1.5f, -1.5f, 0.0f};
    camera.borderRightUpperCorner = grid.gridRightUpperCorner + engine::math::Vector3{2.5f, 1.5f, 0.0f};
    return configs;
}

// The process's peak resident memory so far, in bytes (VmHWM), and a reset of it (Linux: "5" in
// clear_refs), so that each benchmark reads its own peak.
inline double PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) * 1024.0;
        }
    }
    return 0.0;
}
inline void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Builds from before the switch draw every frame; the benchmarks build against them too.
template <class Render> void SetDrawing(Render& render, bool drawing) {
    if constexpr (requires { render.SetDrawing(drawing); }) {
        render.SetDrawing(drawing);
    }
}

struct Run {
    double wallSeconds = 0.0; // the frames of play, start-up excluded
    double cpuSeconds = 0.0;  // the processor time of those frames: on a busy machine, the steadier figure
    double loadSeconds = 0.0; // from the level's scene load to its first frame of play
    double gameSeconds = 0.0; // frames played x 1/60 s
    std::string result;
};

// Plays 1-10c of `configs` until its outcome or `maxSeconds` of frames.
inline Run Play(const CommonConfigs& configs, bool drawing, double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    Run run;
    GlobalManager::ResetForTests();
    engine::platform::Random::Shared().SetSeed(engine::platform::Random::DefaultSeed);
    {
        engine::platform::MemoryKeyValueStore device;
        engine::testing::Harness::Options options;
        options.headlessRender = true;
        options.renderWidth = kFrameWidth;
        options.renderHeight = kFrameHeight;
        engine::testing::Harness harness(options);
        SetDrawing(*harness.Render(), drawing);
        GameScenes::Register(harness.Scenes().Registry(), configs, &device);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        harness.RunUntil([] { return GlobalManager::Initialized(); }, 30.0);
        LevelRun& level = engine::core::GameObject::Create("LevelRun").AddComponent<LevelRun>();
        level.Init(kWorld, kLevel, true, "", {}, nullptr);
        engine::core::GameObject::Create("Autoplay").AddComponent<AutoplayDriver>().Init(&harness.Script());
        const auto loadStart = Clock::now();
        harness.RunUntil(
            [] { return InGameManager::Instance() != nullptr && InGameManager::Instance()->Started(); },
            30.0);
        const auto playStart = Clock::now();
        const std::clock_t cpuStart = std::clock();
        const uint64_t framesBefore = harness.FramesRun();
        harness.RunUntil([&level] { return level.Result() != "running"; }, maxSeconds);
        const auto playEnd = Clock::now();
        run.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        run.loadSeconds = std::chrono::duration<double>(playStart - loadStart).count();
        run.wallSeconds = std::chrono::duration<double>(playEnd - playStart).count();
        run.gameSeconds = static_cast<double>(harness.FramesRun() - framesBefore) * harness.FrameSeconds();
        run.result = level.Result();
    }
    GlobalManager::ResetForTests();
    return run;
}

} // namespace bench_levels

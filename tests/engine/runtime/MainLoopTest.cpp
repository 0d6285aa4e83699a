/*
 * Drives whole runs of the main loop without a window and checks how a run ends, what time it
 * reports, which frames it draws and which lifecycle events it raises. A run is set up by filling
 * LaunchOptions, constructing a MainLoop, calling Open, and then adding objects and subscriptions
 * before Run. Run keeps the thread until the end, so a test acts in mid-run through a FrameScript,
 * whose steps fire from Update on chosen frames. Time, the event pump and the lifecycle are
 * reached through static functions, so a test sees the same state as the loop it is running.
 */
#include "engine/runtime/MainLoop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EventPump.h"
#include "engine/runtime/OptionError.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace engine::runtime {
namespace {

namespace fs = std::filesystem;
using core::GameObject;

// Runs a step at the end of the Update of given frames (Time::FrameCount numbering, from 1).
class FrameScript final : public core::Component {
public:
    // Assigning to a frame that already has a step replaces it. Steps often capture locals of the
    // test by reference, so those locals must live until Run returns.
    std::map<uint64_t, std::function<void()>> steps;

protected:
    void Update() override {
        // Uses find rather than the index operator, which would insert an empty function for each
        // frame without a step, and calling an empty std::function throws.
        if (auto step = steps.find(core::Time::FrameCount()); step != steps.end()) {
            step->second();
        }
    }
};

// Leaving out the argument keeps the frame limit unset, which is not the same as a limit of 0: the
// loop then picks its own bound.
LaunchOptions Headless(std::optional<uint64_t> frames = std::nullopt) {
    LaunchOptions options;
    options.headless = true;
    options.frames = frames;
    return options;
}

// Deletes whatever an earlier run left under this name, so an old screenshot cannot satisfy an
// existence check. Tests must use different names, since each call empties the folder.
fs::path TempFolder(const std::string& name) {
    const fs::path folder = fs::path(BRISTLE_BINARY_DIR) / "test_engine_runtime" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A camera and a red square in the middle of the view.
void BuildSquareScene() {
    // The blue background and the red square share no colour channel, so a single pixel tells
    // which of the two was drawn there.
    GameObject::Create("Camera").AddComponent<render::Camera>().SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
    GameObject& square = GameObject::Create("Square");
    square.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto& renderer = square.AddComponent<render::SpriteRenderer>();
    // A white sprite takes on the renderer's colour unchanged, which lets the test expect exact
    // red.
    renderer.sprite = render::Sprite::WhiteSquare();
    renderer.color = {1.0f, 0.0f, 0.0f, 1.0f};
}

TEST(MainLoopTest, HeadlessRunStepsASimulatedClockAndWritesTheLastFrame) {
    const fs::path shot = TempFolder("screenshot") / "last.png";
    LaunchOptions options = Headless(5);
    options.screenshot = shot;
    MainLoop loop(options);
    loop.Open("test");
    ASSERT_TRUE(loop.IsHeadless());
    EXPECT_FALSE(loop.FellBackToHeadless());
    BuildSquareScene();

    ASSERT_TRUE(loop.Run());
    EXPECT_EQ(loop.FramesRun(), 5u);
    EXPECT_EQ(core::Time::FrameCount(), 5u);
    // Exactly five sixtieths, however long the frames really took.
    EXPECT_NEAR(core::Time::UnscaledTime(), 5.0 / 60.0, 1e-9);
    EXPECT_NEAR(core::Time::TimeSinceStart(), 5.0 / 60.0, 1e-9);

    std::ifstream file(shot, std::ios::binary);
    // Filled with zeros so that a missing or short file gives a failed comparison instead of a
    // read of unset bytes.
    char signature[8] = {};
    file.read(signature, sizeof signature);
    // Every PNG file begins with these eight bytes. Both lengths are explicit because the array
    // has no terminating zero. The hex escape ends before P, which is not a hex digit.
    EXPECT_EQ(std::string(signature, sizeof signature), std::string("\x89PNG\r\n\x1a\n", 8));

    const auto image = render::ImageFile::Load(shot);
    ASSERT_EQ(image->Width(), MainLoop::kWindowWidth);
    ASSERT_EQ(image->Height(), MainLoop::kWindowHeight);
    // Pixels are rows of four bytes each, in the order red, green, blue, alpha. In an image 100
    // wide, pixel (5, 5) would start at byte (5 * 100 + 5) * 4 = 2020. The casts come before the
    // multiplication so that it is done in size_t, not int.
    const auto pixel = [&](int x, int y) {
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(image->Width()) + static_cast<size_t>(x)) * 4;
        return std::array<uint8_t, 4>{image->Pixels()[i], image->Pixels()[i + 1], image->Pixels()[i + 2],
                                      image->Pixels()[i + 3]};
    };
    EXPECT_EQ(pixel(image->Width() / 2, image->Height() / 2), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(5, 5), (std::array<uint8_t, 4>{0, 0, 255, 255}));
}

TEST(MainLoopTest, HeadlessRunsDrawOnlyTheFrameAScreenshotIsTakenOf) {
    const fs::path folder = TempFolder("drawn");
    struct Case {
        const char* name;
        std::optional<uint64_t> frames;
        std::optional<double> runFor;
        bool screenshot;
        uint64_t quitAfter; // 0: the run ends on its own bound
        uint64_t drawnAt;   // the frame whose end the screenshot shows
    };
    // At 1/60 s a frame, 0.1 s of run time is 6 frames, so the time-bounded case draws frame 6
    // although it has no frame limit.
    const std::vector<Case> cases = {
        {"no screenshot", 8, std::nullopt, false, 0, 0},
        {"--frames", 8, std::nullopt, true, 0, 8},
        {"--run-for", std::nullopt, 0.1, true, 0, 6},
        // Where the run ends is not known ahead: its last state is drawn after the loop.
        {"ended by the game", 8, std::nullopt, true, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchOptions options = Headless(c.frames);
        options.runFor = c.runFor;
        if (c.screenshot) {
            // The case name goes into the file name, so one case never finds the screenshot of
            // another.
            options.screenshot = folder / (std::string(c.name) + ".png");
        }
        MainLoop loop(options);
        loop.Open("test");
        BuildSquareScene();
        std::vector<uint64_t> drawnInFrames;
        auto& script = GameObject::Create("Script").AddComponent<FrameScript>();
        // Eight frames is the length of the longest case; shorter runs end before they reach the
        // later steps.
        for (uint64_t frame = 1; frame <= 8; ++frame) {
            // The frame number is copied because the loop variable changes and is gone by the time
            // the step runs. The quit flag is worked out here too: a quitAfter of 0 matches no
            // frame, as frames start from 1.
            script.steps[frame] = [&loop, &drawnInFrames, frame, quit = c.quitAfter == frame] {
                if (loop.Render().Drawing()) {
                    drawnInFrames.push_back(frame);
                }
                if (quit) {
                    core::Engine::Current().RequestQuit();
                }
            };
        }
        ASSERT_TRUE(loop.Run());
        EXPECT_EQ(loop.Render().FramesDrawn(), c.screenshot ? 1u : 0u);
        // When the game ends the run, this list is expected to be empty although FramesDrawn is 1:
        // that draw comes after the loop, when no Update is left to notice it.
        EXPECT_EQ(drawnInFrames, c.drawnAt != 0 && c.quitAfter == 0 ? std::vector<uint64_t>{c.drawnAt}
                                                                    : std::vector<uint64_t>{});
        EXPECT_EQ(fs::exists(options.screenshot), c.screenshot);
    }
}

// Clears the display variables for one test and puts them back.
class NoDisplay final {
public:
    NoDisplay() {
        for (const char* name : kNames) {
            if (const char* value = std::getenv(name)) {
                // The value is copied into a string before unsetenv, which may invalidate the
                // pointer that getenv returned. A variable that was not set is not saved, so the
                // destructor leaves it unset.
                _saved[name] = value;
            }
            unsetenv(name);
        }
    }
    ~NoDisplay() {
        for (const auto& [name, value] : _saved) {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    // A copy would write the saved values back a second time, perhaps in the middle of another
    // test.
    NoDisplay(const NoDisplay&) = delete;
    NoDisplay& operator=(const NoDisplay&) = delete;

private:
    static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY"};
    std::map<std::string, std::string> _saved;
};

TEST(MainLoopTest, WithoutADisplayAWindowedRunBecomesTheBoundedHeadlessOne) {
    // Must come before the loop opens, and being declared first it is also destroyed last, so the
    // variables stay cleared for the loop's whole life.
    NoDisplay noDisplay;
    MainLoop loop(LaunchOptions{});
    loop.Open("test");
    EXPECT_TRUE(loop.IsHeadless());
    EXPECT_TRUE(loop.FellBackToHeadless());
    EXPECT_EQ(loop.FrameLimit(), MainLoop::kDefaultHeadlessFrames);
    EXPECT_TRUE(loop.Render().Device().IsHeadless());
}

TEST(MainLoopTest, RunForEndsOnTheRunClockWhichGoesOnWhilePausedAndTimeAwayJumpsTheDeviceClock) {
    LaunchOptions options = Headless();
    // Two seconds at 1/60 s a frame make 120 frames. The time away falls at the half, after frame
    // 60, and moves the device clock on by 600 s without adding frames.
    options.runFor = 2.0;
    options.backgroundFor = 600.0;
    MainLoop loop(options);
    loop.Open("test");
    platform::ApplicationLifecycle& lifecycle = platform::ApplicationLifecycle::Current();
    std::vector<std::pair<std::string, uint64_t>> events;
    std::vector<double> deviceSecondsAtEvents;
    // Later readings are taken relative to this one, so the clock's starting point does not
    // matter.
    const auto start = platform::Clock::Current().Now();
    auto record = [&](const char* what) {
        events.emplace_back(what, core::Time::FrameCount());
        deviceSecondsAtEvents.push_back(
            std::chrono::duration<double>(platform::Clock::Current().Now() - start).count());
    };
    // The three connections are declared after the vectors they write to, so they are cut before
    // those vectors are destroyed.
    core::ScopedConnection away = lifecycle.WentToBackground.Subscribe([&] { record("background"); });
    core::ScopedConnection back = lifecycle.CameBack.Subscribe([&] { record("back"); });
    core::ScopedConnection quit = lifecycle.Quitting.Subscribe([&] { record("quit"); });
    core::Time::SetTimeScale(0.0f); // a frozen game: the run clock still moves
    ASSERT_TRUE(loop.Run());
    // The scale is set through a static function, so it is put back to normal once the run is
    // over.
    core::Time::SetTimeScale(1.0f);
    EXPECT_EQ(loop.FramesRun(), 120u);
    EXPECT_NEAR(loop.RunSeconds(), 2.0, 1e-9);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].first, "background");
    EXPECT_EQ(events[0].second, 60u); // after the 60th frame, half of the run
    EXPECT_EQ(events[1].first, "back");
    EXPECT_EQ(events[2].first, "quit");
    EXPECT_NEAR(deviceSecondsAtEvents[0], 1.0, 1e-3);
    // Sixty frames give 1 s, and the 600 s away bring the device clock to 601 s.
    EXPECT_NEAR(deviceSecondsAtEvents[1], 601.0, 1e-3);
    // What the quit stores is stamped no later than the real clock, however far the run's clock went.
    EXPECT_GE(deviceSecondsAtEvents[2], 0.0);
    // Had the clock stayed on simulated time, the quit would read about 602 s, so a value below 60
    // shows that it was set back first.
    EXPECT_LT(deviceSecondsAtEvents[2], 60.0);
}

TEST(MainLoopTest, FrameLimitDefaultsOnlyForHeadlessRuns) {
    // The limit is asked for straight after construction, without Open, so it follows from the
    // options alone. A given frame count wins in both modes.
    EXPECT_EQ(MainLoop(Headless()).FrameLimit(), MainLoop::kDefaultHeadlessFrames);
    EXPECT_EQ(MainLoop(Headless(7)).FrameLimit(), 7u);
    LaunchOptions windowed;
    EXPECT_EQ(MainLoop(windowed).FrameLimit(), std::nullopt);
    windowed.frames = 3;
    EXPECT_EQ(MainLoop(windowed).FrameLimit(), 3u);
}

TEST(MainLoopTest, EveryWayToQuitEndsTheRunAfterThatFrameAndQuitsOnce) {
    struct Case {
        const char* name;
        std::function<void()> quit;
    };
    // std::raise runs the handler on this thread before it returns. Without the loop's own
    // handlers, the default action for either signal would end the test process.
    const std::vector<Case> cases = {
        {"window closed", [] { EventPump::Post(SystemEvent::Quit); }},
        {"Ctrl+C", [] { std::raise(SIGINT); }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"engine asked", [] { core::Engine::Current().RequestQuit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A headless run is bounded even without a frame count, so a quit request that has no
        // effect gives a wrong count instead of a hang.
        MainLoop loop(Headless());
        loop.Open("test");
        int quitting = 0;
        core::ScopedConnection connection(
            platform::ApplicationLifecycle::Current().Quitting.Subscribe([&] { ++quitting; }));
        GameObject::Create("Script").AddComponent<FrameScript>().steps[3] = c.quit;

        EXPECT_TRUE(loop.Run());
        EXPECT_EQ(loop.FramesRun(), 3u);
        EXPECT_EQ(quitting, 1);
        EXPECT_TRUE(platform::ApplicationLifecycle::Current().HasQuit());
    }
    // The handlers went back with the loop: a signal now would end the test, so just check the state.
    EXPECT_EQ(std::signal(SIGINT, SIG_DFL), SIG_DFL);
}

TEST(MainLoopTest, MinimisingAndFocusPauseAndResumeOncePerChange) {
    MainLoop loop(Headless(6));
    loop.Open("test");
    auto& lifecycle = platform::ApplicationLifecycle::Current();
    std::vector<std::string> heard;
    core::ScopedConnection away(lifecycle.WentToBackground.Subscribe([&] { heard.push_back("background"); }));
    core::ScopedConnection back(lifecycle.CameBack.Subscribe([&] { heard.push_back("back"); }));
    std::map<uint64_t, bool> inBackground;
    auto& script = GameObject::Create("Script").AddComponent<FrameScript>();
    // Two events report the same absence, and only one "background" may be heard. They are posted
    // during frame 1, and the step of frame 2 looks at the resulting state.
    script.steps[1] = [] {
        EventPump::Post(SystemEvent::Minimised);
        EventPump::Post(SystemEvent::FocusLost);
    };
    script.steps[2] = [&] { inBackground[2] = lifecycle.IsInBackground(); };
    script.steps[3] = [&] {
        EventPump::Post(SystemEvent::Restored);
        EventPump::Post(SystemEvent::FocusGained);
    };
    // The state is read before the new event is posted, so it still shows the return from frame 3.
    // Losing focus alone, without minimising, is enough to be in the background by frame 5.
    script.steps[4] = [&] {
        inBackground[4] = lifecycle.IsInBackground();
        EventPump::Post(SystemEvent::FocusLost);
    };
    script.steps[5] = [&] { inBackground[5] = lifecycle.IsInBackground(); };

    EXPECT_TRUE(loop.Run());
    // The run goes on counting frames while in the background; otherwise it would never reach its
    // limit of 6.
    EXPECT_EQ(loop.FramesRun(), 6u);
    EXPECT_EQ(heard, (std::vector<std::string>{"background", "back", "background"}));
    EXPECT_EQ(inBackground, (std::map<uint64_t, bool>{{2, true}, {4, false}, {5, true}}));
}

TEST(MainLoopTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const fs::path folder = TempFolder("unwritable");
    LaunchOptions options = Headless(1);
    // The folder "missing" is not created, so the image has nowhere to go. The failure shows as a
    // false result and one logged error, not as an exception.
    options.screenshot = folder / "missing" / "shot.png";
    MainLoop loop(options);
    core::LogCapture log;
    EXPECT_FALSE(loop.Run());
    EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
    EXPECT_FALSE(fs::exists(options.screenshot));
}

TEST(MainLoopTest, AMissingContentFolderIsRefused) {
    LaunchOptions options = Headless(1);
    // TempFolder creates "content" but not "nowhere" inside it.
    options.content = TempFolder("content") / "nowhere";
    try {
        // The folder is checked in the constructor, so neither Open nor Run is needed. An
        // exception of another type is not caught below and fails the test.
        MainLoop loop(options);
        FAIL() << "accepted";
    } catch (const OptionError& error) {
        EXPECT_NE(std::string(error.what()).find("is not a folder"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace engine::runtime

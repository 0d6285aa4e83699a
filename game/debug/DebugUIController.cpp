/*
 * Runs the developer's panel: cheats, resets, time scale and a console fed by the game's log. Init
 * binds the buttons and adds a log listener, which sends lines through LogToConsole into the
 * console list. Draw paints the panel from that stored state and runs button actions as they are
 * pressed, while Update refreshes the level text. Warnings and errors carry a stack trace, which
 * OpenLine shows in the error view.
 */
#include "game/debug/DebugUIController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugGui.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/runtime/EventPump.h"
#include "engine/text/Format.h"
#include "game/GameVersion.h"
#include "game/characters/pig/PigController.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/level/flow/InGameManager.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"
#include "game/services/AccountAuth.h"
#include "game/services/CloudServicesManager.h"

#include <charconv>
#include <execinfo.h>
#include <stdexcept>

using engine::core::Log;
using engine::core::LogLevel;
using engine::debug::DebugGui;
using engine::math::Color;

namespace {

// Where the line was logged from, as far as the symbols tell.
std::string StackTrace() {
    // Deeper stacks are cut at 32 frames; with the first three skipped, a trace has at most 29
    // lines.
    void* frames[32];
    const int count = backtrace(frames, 32);
    char** names = backtrace_symbols(frames, count);
    std::string trace;
    // The first frames are this function and the log's own.
    for (int i = 3; names != nullptr && i < count; ++i) {
        // Not reached when backtrace_symbols fails and returns null; the trace is then empty, and
        // freeing null does nothing.
        trace += names[i];
        trace += '\n';
    }
    std::free(names); // NOLINT(cppcoreguidelines-no-malloc): backtrace_symbols hands over a malloc'd block
    return trace;
}

// The console is drawn on a light ground, so plain messages can stay black.
constexpr Color ConsoleGround(0.93f, 0.93f, 0.9f, 1.0f);
constexpr size_t LinesDrawn = 400;

// Marks every level of every world in the save available through `setAvailable` (normal or challenge).
engine::async::Task<> UnlockEveryLevel(void (SaveManager::*setAvailable)(int world, int level,
                                                                         bool available)) {
    SaveManager* saves = SaveManager::I();
    if (saves == nullptr) {
        co_return;
    }
    // The loop below tolerates a null result, and passes zero-based world and level indices to the
    // setter.
    const auto worlds = co_await saves->GetWorldSaves();
    for (size_t w = 0; worlds != nullptr && w < worlds->size(); ++w) {
        for (size_t l = 0; l < (*worlds)[w].levelSaves.size(); ++l) {
            (saves->*setAvailable)(static_cast<int>(w), static_cast<int>(l), true);
        }
    }
}

} // namespace

Color DebugUIController::ColorOf(DebugLogType type) {
    // There is no default case, so a compiler can warn when a new kind is added without a colour.
    switch (type) {
    case DebugLogType::Error:
    case DebugLogType::Exception:
        return Color(0.85f, 0.1f, 0.1f, 1.0f);
    case DebugLogType::Warning:
    case DebugLogType::Assert:
        return Color(0.75f, 0.6f, 0.0f, 1.0f); // yellow that reads on the light ground
    case DebugLogType::Log:
        break;
    }
    return Color(0.0f, 0.0f, 0.0f, 1.0f);
}

void DebugUIController::Init() {
    // A second run would add another log listener, and log lines would appear twice.
    if (_initialized) {
        return;
    }
    _initialized = true;
    closeButton.onClick = [this] { GetGameObject().SetActive(false); };
    resetFreeRestorsButton.onClick = [] {
        if (TriesManager* tries = TriesManager::I()) {
            tries->ResetFreeRestors();
        }
    };
    resetSavesButton.onClick = [this] { ResetSaves(); };
    resetPreferencesButton.onClick = [] { SaveManager::Preferences().SetDefaultPrefs(); };
    toggleFreezeButton.onClick = [this] { ToggleFreeze(); };
    unlockAllLevelsButton.onClick = [this] { UnlockAllLevels(); };
    unlockNormalLevelsButtton.onClick = [this] { UnlockNormalLevels().Forget(); };
    getKeyButton.onClick = [this] { GetKey(); };
    passLevelButton.onClick = [this] { PassLevel(); };
    // Posts a quit event instead of ending the process here, so the game leaves by way of its
    // event pump.
    exitGameButton.onClick = [] { engine::runtime::EventPump::Post(engine::runtime::SystemEvent::Quit); };
    // Neither Click nor Draw catches this, so it travels out through the panel's drawing code.
    crashButton.onClick = [] { throw std::runtime_error("Test exception"); };
    setTriesCountButton.onClick = [this] { SetTriesCount(); };
    performanceButton.onClick = [this] { _performanceShown = !_performanceShown; };
    signOutButton.onClick = [] {
        GlobalManager* global = GlobalManager::Instance();
        if (global != nullptr && global->CloudServicesManager() != nullptr &&
            global->CloudServicesManager()->Auth() != nullptr) {
            global->CloudServicesManager()->Auth()->SignOut();
        }
    };
    emailButton.onClick = [this] { emailAuthUI.Open(); };

    emailAuthUI.Init(false);
    // Starts the slider at the real scale, so it agrees with the game before anyone moves it.
    timeScaleSlider = engine::core::Time::TimeScale();
    errorView.Close();
    // Building a std::string from a null pointer is undefined, hence the check.
    versionText = game::GameVersion() != nullptr ? game::GameVersion() : "";
    _logListener = Log::AddListener(
        [self = engine::core::WeakRef<DebugUIController>(this)](LogLevel level, const std::string& message) {
            if (!self) {
                return;
            }
            const DebugLogType type = level == LogLevel::Error     ? DebugLogType::Error
                                      : level == LogLevel::Warning ? DebugLogType::Warning
                                                                   : DebugLogType::Log;
            // Only warnings and errors pay for a stack trace; plain lines get an empty one. It is
            // taken here, while the logging call is still on the stack.
            self->LogToConsole(message, type == DebugLogType::Log ? std::string() : StackTrace(), type);
        });
}

void DebugUIController::OnDestroy() {
    // A negative id stands for no listener, so a panel that was never initialized removes nothing.
    if (_logListener >= 0) {
        Log::RemoveListener(_logListener);
        _logListener = -1;
    }
}

// Accepts digits only, and the whole text must be used up. "12" sets 12; "12a" stops at the
// letter, "-1" has no valid start and "4294967296" does not fit 32 bits, so those three are logged
// as errors and change nothing. An empty box is ignored silently.
void DebugUIController::SetTriesCount() {
    if (triesInput.empty()) {
        return;
    }
    uint32_t count = 0;
    const char* first = triesInput.data();
    const char* last = first + triesInput.size();
    const auto [end, error] = std::from_chars(first, last, count);
    if (error != std::errc() || end != last) {
        Log::Error("Tries count \"" + triesInput + "\" is not an unsigned integer.");
        return;
    }
    if (TriesManager* tries = TriesManager::I()) {
        tries->SetTriesCount(count);
    }
}

// Clears the saves before asking for the tutorial, so the scene that opens starts from the cleared
// state. Either step is skipped if its manager is missing.
void DebugUIController::ResetSaves() {
    if (SaveManager* saves = SaveManager::I()) {
        saves->ClearSaves();
    }
    if (GlobalManager* global = GlobalManager::Instance();
        global != nullptr && global->SceneManager() != nullptr) {
        global->SceneManager()->ToTutorial();
    }
}

void DebugUIController::ToggleFreeze() {
    // Unfreezing gives normal speed, not the earlier one: from 2.0 the scale goes to 0 and then to
    // 1.
    engine::core::Time::SetTimeScale(engine::core::Time::TimeScale() != 0.0f ? 0.0f : 1.0f);
    // Read back from the clock so the slider follows a change it did not make.
    timeScaleSlider = engine::core::Time::TimeScale();
}

void DebugUIController::UnlockAllLevels() {
    // The two tasks are started without waiting for either, so the button returns before the
    // levels need be unlocked.
    UnlockNormalLevels().Forget();
    UnlockChallangeLevels().Forget();
}

engine::async::Task<> DebugUIController::UnlockNormalLevels() {
    // Hands on the task of the shared helper; only the setter differs between normal and challenge
    // levels.
    return UnlockEveryLevel(&SaveManager::SetNormalLevelAvailable);
}

engine::async::Task<> DebugUIController::UnlockChallangeLevels() {
    return UnlockEveryLevel(&SaveManager::SetChallangeLevelAvailable);
}

void DebugUIController::GetKey() {
    // Checked first so that no stray key object is created when there is no pig to take it.
    if (PigController* pig = PigController::Instance()) {
        pig->PickUpKey(&engine::core::GameObject::Create("DebugKey"));
    }
}

void DebugUIController::PassLevel() {
    if (InGameManager* flow = InGameManager::Instance()) {
        flow->OnNextLevel();
    }
}

void DebugUIController::LogToConsole(const std::string& logString, const std::string& stackTrace,
                                     DebugLogType type) {
    // Without a layout group there is no console, and the line is dropped, not saved for later.
    if (!consoleLayoutGroup) {
        return;
    }
    // The colour is fixed on arrival, so drawing need not work it out again each frame.
    console.push_back({logString, stackTrace, type, ColorOf(type)});
}

void DebugUIController::OpenLine(size_t index) {
    // Guards against an index past the end; an out-of-range call opens nothing.
    if (index < console.size()) {
        errorView.Open(console[index].text, console[index].stackTrace);
    }
}

void DebugUIController::Update() {
    InGameManager* flow = InGameManager::Instance();
    // The null test comes first because the other checks use the pointer. A level in transition
    // counts as not running, so its number is not shown.
    const bool running =
        flow != nullptr && flow->Started() && !flow->InTransition() && flow->CurrentLevel() != nullptr;
    currentLevelText = running ? engine::text::Format("Current level: {0}", {flow->CurrentLevelNumber()})
                               : std::string("Not on level");
}

// Called by the canvas whether or not the panel is active. The performance overlay comes before
// the activity check, so it stays up after the panel is closed; the error view and the e-mail form
// come after it and disappear with the panel. Frame time is turned into milliseconds and memory
// into units of 1024 × 1024 bytes, so 0.016 s shows as 16 and 268435456 bytes as 256.
void DebugUIController::Draw() {
    if (_performanceShown) {
        DebugGui::PerformanceOverlay(engine::core::Time::UnscaledDeltaTime() * 1000.0f,
                                     static_cast<double>(engine::platform::ProcessMemory::ResidentBytes()) /
                                         (1024.0 * 1024.0));
    }
    if (!GetGameObject().ActiveInHierarchy()) {
        return;
    }
    if (DebugGui::Begin("Debug", {20.0f, 20.0f}, {380.0f, 680.0f})) {
        DebugGui::Text(currentLevelText);
        DebugGui::Text("Version " + versionText);
        DebugGui::Separator();
        // The order here is the order on screen; a button left out of the list could not be
        // pressed from this panel.
        for (DebugButton* row : {&resetSavesButton, &resetPreferencesButton, &resetFreeRestorsButton,
                                 &unlockAllLevelsButton, &unlockNormalLevelsButtton, &getKeyButton,
                                 &passLevelButton, &toggleFreezeButton, &performanceButton, &emailButton,
                                 &signOutButton, &crashButton, &exitGameButton, &closeButton}) {
            if (DebugGui::Button(row->label)) {
                row->Click();
            }
        }
        DebugGui::InputText("##tries", triesInput);
        DebugGui::SameLine();
        if (DebugGui::Button(setTriesCountButton.label)) {
            setTriesCountButton.Click();
        }
        // True only when the slider was moved, so the panel does not overwrite a scale set
        // elsewhere.
        if (DebugGui::SliderFloat("Time scale", timeScaleSlider, 0.0f, 4.0f)) {
            engine::core::Time::SetTimeScale(timeScaleSlider);
        }
        DebugGui::Separator();
        DebugGui::BeginScroll("console", 0.0f, ConsoleGround);
        // Only the newest lines are drawn: with 1000 stored, drawing starts at 600. The size test
        // also prevents the unsigned subtraction from wrapping when there are fewer than 400.
        const size_t first = console.size() > LinesDrawn ? console.size() - LinesDrawn : 0;
        for (size_t i = first; i < console.size(); ++i) {
            // Uses the position in the full list, not the row on screen, because OpenLine looks
            // the entry up by it.
            if (DebugGui::Line(std::to_string(i), console[i].text, console[i].color)) {
                OpenLine(i);
            }
        }
        DebugGui::EndScroll();
    }
    DebugGui::End();
    // Drawn after End because these are windows of their own, not parts of the panel.
    errorView.Draw();
    emailAuthUI.Draw();
}

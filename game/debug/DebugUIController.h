#pragma once
// The developers' panel: test actions on saves, tries, levels and the account, the current level, the
// version, and a console of every log line (errors red, warnings yellow, the rest black) whose lines
// open their full text and stack trace. Drawn through the engine's debug overlay.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "game/debug/DebugButton.h"
#include "game/debug/DebugEmailAuthUI.h"
#include "game/debug/DebugLogType.h"
#include "game/debug/ErrorViewUIController.h"

#include <string>
#include <vector>

class InGameManager;

class DebugUIController final : public engine::core::Component {
public:
    struct ConsoleLine {
        std::string text;
        std::string stackTrace;
        DebugLogType type = DebugLogType::Log;
        engine::math::Color color;
    };

    DebugButton closeButton{"Close", {}};
    DebugButton resetFreeRestorsButton{"Reset free restorations", {}};
    DebugButton resetSavesButton{"Reset saves", {}};
    DebugButton resetPreferencesButton{"Reset preferences", {}};
    DebugButton toggleFreezeButton{"Toggle freeze", {}};
    DebugButton unlockAllLevelsButton{"Unlock all levels", {}};
    DebugButton getKeyButton{"Get key", {}};
    DebugButton passLevelButton{"Pass level", {}};
    DebugButton exitGameButton{"Exit game", {}};
    DebugButton unlockNormalLevelsButtton{"Unlock normal levels", {}};
    DebugButton crashButton{"Crash", {}};
    DebugButton setTriesCountButton{"Set tries", {}};
    DebugButton performanceButton{"Performance overlay", {}};
    DebugButton signOutButton{"Sign out", {}};
    DebugButton emailButton{"E-mail account", {}};
    std::string triesInput;
    float timeScaleSlider = 1.0f;
    ErrorViewUIController errorView;
    std::string currentLevelText;
    // Present when the panel keeps a console; a panel without one ignores log lines.
    bool consoleLayoutGroup = true;
    std::vector<ConsoleLine> console;
    std::string versionText;
    DebugEmailAuthUI emailAuthUI;

    static engine::math::Color ColorOf(DebugLogType type);

    void Init();
    void SetTriesCount();
    void ResetSaves();
    void ToggleFreeze();
    void UnlockAllLevels();
    engine::async::Task<> UnlockNormalLevels();
    engine::async::Task<> UnlockChallangeLevels();
    void GetKey();
    void PassLevel();
    void LogToConsole(const std::string& logString, const std::string& stackTrace, DebugLogType type);
    // Clicking a console line.
    void OpenLine(size_t index);

    bool PerformanceOverlayShown() const { return _performanceShown; }
    // The panel's widgets, drawn inside the debug overlay while the panel's object is active.
    void Draw();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::core::WeakRef<InGameManager> _inGameManager;
    int _logListener = -1;
    bool _performanceShown = false;
    bool _initialized = false;
};

#pragma once
// A scripted run of one level from the command line: after the normal start-up it opens the level in
// its world scene, feeds the input script frame by frame from the level's first frame of play, notes
// the first outcome (passed, died, expired) and can end the run there. The same script gives the same
// run every time, as headless frames are fixed.
//
// Script lines, counted in frames from the start of play; '#' starts a comment:
//     <frame> key Up|Down|Left|Right|Space down|up
//     <frame> button PlaceBomb down|up
//     <frame> axis Horizontal|Vertical <value -1..1>
//     <frame> tap <x> <y>          (pixels from the top left; let go a frame later)

#include "engine/core/Component.h"
#include "engine/core/Connection.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine::input {
class ScriptedInput;
}

class LevelRun final : public engine::core::Component {
public:
    struct Step {
        uint64_t frame = 0;
        std::function<void(engine::input::ScriptedInput&)> apply;
    };

    // "W-L" or "W-Lc". Throws std::invalid_argument.
    static void ParseLevel(const std::string& text, int& world, int& level, bool& challenge);
    // Throws std::invalid_argument naming the line.
    static std::vector<Step> ParseScript(const std::string& text);

    static LevelRun* Current() { return _current; }

    // World 0 is the tutorial world, started as a first start starts it.
    void Init(int world, int level, bool challenge, std::string until, std::vector<Step> script,
              engine::input::ScriptedInput* input);

    // "passed", "died", "expired" or "running".
    const std::string& Result() const { return _result; }
    // The report's fields for this run.
    nlohmann::ordered_json Report() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Launch();
    void Begin();
    void Outcome(const std::string& result);
    void Snapshot();

    static inline LevelRun* _current = nullptr;

    int _world = 1;
    int _level = 1;
    bool _challenge = false;
    std::string _until;
    std::vector<Step> _script;
    engine::input::ScriptedInput* _input = nullptr;

    bool _launched = false;
    bool _begun = false;
    const void* _flow = nullptr;
    double _startTime = 0.0;
    std::string _result = "running";
    int _stars = 0;
    float _timeLeft = 0.0f;
    int _hp = 0;
    int _bombsPlanted = 0;
    double _gameSeconds = 0.0;
    std::string _deathSource;
    engine::core::ConnectionList _connections;
};

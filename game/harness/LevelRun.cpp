/*
 * Turns a text script into timed input steps and carries one level from start-up to its first
 * outcome. Parsing throws on malformed lines and otherwise leaves closures to be run later. Update
 * drives the rest: it calls Launch until the level has been asked for, waits for the flow to
 * start, lets Begin subscribe to the pig and the flow and queue the script, then refreshes the
 * figures through Snapshot while the result is "running". Outcome fixes the result and the
 * figures, which Report puts into JSON.
 */
#include "game/harness/LevelRun.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/pig/PigController.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/level/contents/TutorialWorldConfig.h"
#include "game/level/flow/InGameManager.h"
#include "game/level/timer/LevelTimer.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/ingame/InGameUIManager.h"
#include "game/progress/SaveManager.h"
#include "game/services/CloudServicesManager.h"

#include <charconv>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

using engine::input::KeyCode;
using engine::input::ScriptedInput;

namespace {

// Takes the whole text or throws: "12" gives 12, while "", "12x", "-3", "0" and a number too big
// for an int are refused.
int Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
        throw std::invalid_argument("not a number above zero: '" + std::string(text) + "'");
    }
    return value;
}

KeyCode Key(const std::string& name) {
    if (name == "Up") {
        return KeyCode::UpArrow;
    }
    if (name == "Down") {
        return KeyCode::DownArrow;
    }
    if (name == "Left") {
        return KeyCode::LeftArrow;
    }
    if (name == "Right") {
        return KeyCode::RightArrow;
    }
    if (name == "Space") {
        return KeyCode::Space;
    }
    if (name == "Escape") {
        return KeyCode::Escape;
    }
    if (name == "Enter") {
        return KeyCode::Return;
    }
    if (name == "Tab") {
        return KeyCode::Tab;
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // Relies on the letter codes running in order from A, so "C" is A's code plus 2.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    }
    throw std::invalid_argument("unknown key '" + name +
                                "' (Up, Down, Left, Right, Space, Escape, Enter, Tab, A to Z)");
}

bool Down(const std::string& state) {
    if (state == "down") {
        return true;
    }
    if (state == "up") {
        return false;
    }
    throw std::invalid_argument("a key or button is 'down' or 'up', not '" + state + "'");
}

std::optional<engine::input::GamepadButton> PadButton(const std::string& name) {
    using engine::input::GamepadButton;
    static const std::pair<const char*, GamepadButton> kNames[] = {
        {"A", GamepadButton::A},
        {"B", GamepadButton::B},
        {"X", GamepadButton::X},
        {"Y", GamepadButton::Y},
        {"Back", GamepadButton::Back},
        {"Start", GamepadButton::Start},
        {"DPadUp", GamepadButton::DPadUp},
        {"DPadDown", GamepadButton::DPadDown},
        {"DPadLeft", GamepadButton::DPadLeft},
        {"DPadRight", GamepadButton::DPadRight},
        {"LeftShoulder", GamepadButton::LeftShoulder},
        {"RightShoulder", GamepadButton::RightShoulder}};
    for (const auto& [text, button] : kNames) {
        if (name == text) {
            return button;
        }
    }
    return std::nullopt;
}

std::optional<engine::input::GamepadAxis> PadAxis(const std::string& name) {
    using engine::input::GamepadAxis;
    if (name == "LeftX") {
        return GamepadAxis::LeftX;
    }
    if (name == "LeftY") {
        return GamepadAxis::LeftY;
    }
    return std::nullopt;
}

float AxisValue(const std::string& value) {
    size_t used = 0;
    // stof itself throws when the text starts with no number or the value does not fit a float;
    // `used` catches what trails it, as in "0.5x".
    const float amount = std::stof(value, &used);
    // Written so that nan, which compares false both ways, is refused too.
    if (used != value.size() || !(amount >= -1.0f && amount <= 1.0f)) {
        throw std::invalid_argument("an axis value is a number from -1 to 1");
    }
    return amount;
}

// One virtual pad per script, plugged in by its first "pad attach".
using SharedPad = std::shared_ptr<engine::input::VirtualGamepad>;

// Checks the name and value at once, so a bad line fails while parsing and only the pad call is
// left for later. Each closure holds a share of the pad, which keeps it alive after ParseScript
// returns.
LevelRun::Step PadStep(const SharedPad& pad, const std::string& name, const std::string& value) {
    LevelRun::Step step;
    step.pad = true;
    if (name == "attach" || name == "detach") {
        if (!value.empty()) {
            throw std::invalid_argument("'pad " + name + "' takes nothing after it");
        }
        const bool attach = name == "attach";
        step.apply = [pad, attach](ScriptedInput&) {
            // A runtime_error from plugging the pad in or out is logged, so it does not escape
            // into the frame that runs the step.
            try {
                attach ? pad->Attach() : pad->Detach();
            } catch (const std::runtime_error& error) {
                engine::core::Log::Error(error.what());
            }
        };
    } else if (const auto button = PadButton(name)) {
        const bool down = Down(value);
        step.apply = [pad, button, down](ScriptedInput&) { pad->SetButton(*button, down); };
    } else if (const auto axis = PadAxis(name)) {
        const float amount = AxisValue(value);
        step.apply = [pad, axis, amount](ScriptedInput&) { pad->SetAxis(*axis, amount); };
    } else {
        throw std::invalid_argument("unknown pad part '" + name +
                                    "' (attach, detach, A, B, X, Y, Back, Start, DPadUp, DPadDown, DPadLeft, "
                                    "DPadRight, LeftShoulder, RightShoulder, LeftX, LeftY)");
    }
    return step;
}

} // namespace

// "3-12c" sets the challenge flag, loses its c and splits at the first dash into world 3 and level
// 12. "1-2-3" throws, because Number must use up all of "2-3". The outputs may be partly written
// when it throws.
void LevelRun::ParseLevel(const std::string& text, int& world, int& level, bool& challenge) {
    std::string_view rest = text;
    challenge = rest.ends_with('c');
    if (challenge) {
        rest.remove_suffix(1);
    }
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos) {
        throw std::invalid_argument("a level is WORLD-LEVEL, not '" + text + "'");
    }
    world = Number(rest.substr(0, dash));
    level = Number(rest.substr(dash + 1));
}

std::vector<LevelRun::Step> LevelRun::ParseScript(const std::string& text) {
    std::vector<Step> steps;
    SharedPad pad;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so an error names the line's real
        // place in the text.
        ++number;
        if (const size_t comment = line.find('#'); comment != std::string::npos) {
            line.erase(comment);
        }
        std::istringstream words(line);
        std::string frame;
        if (!(words >> frame)) {
            continue;
        }
        std::string kind;
        std::string name;
        std::string value;
        std::string extra;
        try {
            words >> kind >> name;
            // For these two forms no value is read, so any further word lands in `extra` and fails
            // the line.
            const bool padLine = kind == "pad" && (name == "attach" || name == "detach");
            if (name.empty() || (!padLine && !(words >> value)) || (words >> extra)) {
                throw std::invalid_argument("expected '<frame> <key|button|axis|pad> <name> <value>', "
                                            "'<frame> pad attach|detach' or '<frame> tap <x> <y>'");
            }
            Step step;
            // Number refuses 0, yet a step may fall on the first frame of play, so "0" is let
            // through here.
            step.frame = static_cast<uint64_t>(frame == "0" ? 0 : Number(frame));
            if (kind == "pad") {
                if (pad == nullptr) {
                    pad = std::make_shared<engine::input::VirtualGamepad>();
                }
                // PadStep returns a whole new step whose frame is 0, so the parsed frame is kept
                // aside and put back.
                const uint64_t at = step.frame;
                step = PadStep(pad, name, value);
                step.frame = at;
            } else if (kind == "key") {
                const KeyCode key = Key(name);
                const bool down = Down(value);
                step.apply = [key, down](ScriptedInput& input) {
                    down ? input.PressKey(key) : input.ReleaseKey(key);
                };
            } else if (kind == "button") {
                const bool down = Down(value);
                step.apply = [name, down](ScriptedInput& input) {
                    down ? input.PressButton(name) : input.ReleaseButton(name);
                };
            } else if (kind == "axis") {
                const float amount = AxisValue(value);
                step.apply = [name, amount](ScriptedInput& input) { input.SetAxis(name, amount); };
            } else if (kind == "tap") {
                // A press on the screen, let go one frame later: the way a finger taps a button.
                size_t usedX = 0;
                size_t usedY = 0;
                const engine::math::Vector2 at{std::stof(name, &usedX), std::stof(value, &usedY)};
                if (usedX != name.size() || usedY != value.size() || at.x < 0.0f || at.y < 0.0f) {
                    throw std::invalid_argument("a tap is at two pixel numbers, x and y, from the top left");
                }
                // One tap makes two steps: "10 tap 5 5" presses at frame 10 and lets go at 11. The
                // press is copied into the list before `step` is reused for the release, which the
                // common push below adds.
                step.apply = [at](ScriptedInput& input) { input.PointerDown(at); };
                steps.push_back(step);
                step.frame += 1;
                step.apply = [at](ScriptedInput& input) { input.PointerUp(at); };
            } else {
                throw std::invalid_argument("unknown kind '" + kind + "' (key, button, axis, pad, tap)");
            }
            steps.push_back(std::move(step));
        } catch (const std::exception& error) {
            // Also turns stof's out_of_range into invalid_argument, the one type the header
            // promises.
            throw std::invalid_argument("input line " + std::to_string(number) + ": " + error.what());
        }
    }
    return steps;
}

// The object must outlive scene loads, as Launch itself changes the scene. A null `input` leaves
// the script unplayed.
void LevelRun::Init(int world, int level, bool challenge, std::string until, std::vector<Step> script,
                    ScriptedInput* input) {
    _current = this;
    _world = world;
    _level = level;
    _challenge = challenge;
    _until = std::move(until);
    _script = std::move(script);
    _input = input;
    GetGameObject().SetSurvivesSceneLoads();
}

void LevelRun::OnDestroy() {
    // A later run's Init may have taken `_current` over, and that pointer must stay.
    if (_current == this) {
        _current = nullptr;
    }
}

// Update calls this each frame until `_launched` is set. The tutorial branch leaves it unset while
// a load is running or queued, since the active scene may still change, and tries again next
// frame.
void LevelRun::Launch() {
    GlobalManager* global = GlobalManager::Instance();
    CommonManagers::SceneManager* scenes = global->SceneManager();
    if (_world == TutorialWorldConfig::Number) {
        // A first start opens the tutorial world itself; only a start into the menu needs sending there.
        if (scenes->IsLoading() || scenes->QueuedLoads() > 0) {
            return;
        }
        auto* loader = engine::scene::SceneLoader::Current();
        if (loader == nullptr || loader->ActiveSceneName() != CommonManagers::SceneManager::TutorialScene) {
            scenes->ToTutorial();
        }
        _launched = true;
        return;
    }
    // The run plays the level whatever the save says, so the save is told it may be played.
    if (SaveManager* save = SaveManager::I()) {
        // The save counts worlds and levels from 0 and the run from 1: world 2, level 5 is entry
        // (1, 4). `loadedLevel` below keeps the number from 1.
        if (_challenge) {
            save->SetChallangeLevelAvailable(_world - 1, _level - 1, true);
        } else {
            save->SetNormalLevelAvailable(_world - 1, _level - 1, true);
        }
    }
    scenes->loadedLevel = _level;
    if (_challenge) {
        scenes->ToWorldChallange(_world);
    } else {
        scenes->ToWorld(_world);
    }
    _launched = true;
}

// Must run once per run: a second call would subscribe again, counting each bomb twice, and queue
// the script again.
void LevelRun::Begin() {
    InGameManager& flow = *InGameManager::Instance();
    _begun = true;
    _flow = &flow;
    _startTime = engine::core::Time::TimeSinceStart();
    if (PigController* pig = flow.Pig()) {
        _connections += pig->Died.Subscribe([this](DeathSource source) {
            // The cause is noted before Outcome changes `_result`, as this check would fail
            // afterwards. A death after the level was passed leaves it empty.
            if (_result == "running") {
                for (const auto& [value, name] : EnumNames(source)) {
                    if (value == source) {
                        _deathSource = std::string(name);
                    }
                }
            }
            Outcome("died");
        });
        _connections +=
            pig->BombCooldown.Subscribe([this](bool started) { _bombsPlanted += started ? 1 : 0; });
    }
    _connections += flow.PassedLevel.Subscribe([this](int) { Outcome("passed"); });
    if (_input != nullptr) {
        // Script frame 0 is the next engine frame: with FrameCount at 200, step 0 is queued for
        // 201 and step 10 for 211.
        const uint64_t start = engine::core::Time::FrameCount() + 1;
        for (const Step& step : _script) {
            _input->AtFrame(start + step.frame, step.apply);
        }
    }
}

void LevelRun::Update() {
    // Stands before the returns below, so the wait goes on even when no flow is left. It takes
    // three idle frames in a row, as a busy one sets the count back to 0. After more than 600
    // unsettled frames it quits anyway, so a service that stays busy cannot hold the run open.
    if (_quitWhenSettled) {
        const CloudServicesManager* cloud = CloudServicesManager::I();
        const bool busy = cloud != nullptr && cloud->Busy();
        _settledFrames = busy ? 0 : _settledFrames + 1;
        if (_settledFrames >= 3 || ++_waitedFrames > 600) {
            _quitWhenSettled = false;
            engine::core::Engine::Current().RequestQuit();
        }
    }
    if (!_launched) {
        if (GlobalManager::Initialized() && GlobalManager::Instance() != nullptr &&
            GlobalManager::Instance()->SceneManager() != nullptr) {
            Launch();
        }
        return;
    }
    InGameManager* flow = InGameManager::Instance();
    if (flow == nullptr || !flow->Started()) {
        return;
    }
    if (!_begun) {
        Begin();
    }
    // A first run shows the first-level card; a scripted run has nobody to tap it.
    if (InGameUIManager* ui = flow->uiManager.Get();
        ui != nullptr && ui->firstLevelTutorial && ui->firstLevelTutorial->IsOpened()) {
        ui->ClickFirstLevelTutorial();
    }
    // Expiry is polled here, while passing and dying arrive as events; if one of those came first,
    // its result stands.
    if (_result == "running" && flow->TimeExpired()) {
        Outcome("expired");
    }
    if (_result == "running") {
        Snapshot();
    }
}

void LevelRun::Snapshot() {
    InGameManager* flow = InGameManager::Instance();
    // Figures come only from the flow that Begin saw. Once another has taken its place, the last
    // figures stay instead of being overwritten by a different level's. `_flow` is only compared,
    // never dereferenced.
    if (flow == nullptr || flow != _flow) {
        return;
    }
    if (const LevelTimer* timer = flow->LevelTimer()) {
        _timeLeft = timer->TimeLeft();
    }
    if (const PigController* pig = flow->Pig()) {
        _hp = pig->HP();
    }
    _stars = flow->LastStars();
    _gameSeconds = engine::core::Time::TimeSinceStart() - _startTime;
}

// The first outcome wins and later ones return at once. The snapshot is taken again because an
// event can arrive between two Updates, when the stored figures are a frame old.
void LevelRun::Outcome(const std::string& result) {
    if (_result != "running") {
        return;
    }
    Snapshot();
    _result = result;
    if (_until == result) {
        const SaveManager* saves = SaveManager::I();
        // With a cloud save provider the quit is left to Update, which waits for the cloud
        // services to go idle. An empty `_until` equals no result, so the run then never asks to
        // quit.
        if (saves != nullptr && dynamic_cast<const ICloudSaveProvider*>(saves->Provider()) != nullptr) {
            _quitWhenSettled = true;
        } else {
            engine::core::Engine::Current().RequestQuit();
        }
    }
}

// Can be read at any time; before play begins it gives "running" with zero figures.
nlohmann::ordered_json LevelRun::Report() const {
    nlohmann::ordered_json report;
    report["world"] = _world;
    report["level"] = _level;
    report["challenge"] = _challenge;
    report["result"] = _result;
    report["stars"] = _stars;
    report["timeLeft"] = _timeLeft;
    report["hp"] = _hp;
    report["bombsPlanted"] = _bombsPlanted;
    report["gameSeconds"] = _gameSeconds;
    // What killed the pig in a "died" run: "Farmer", "Dog" or "Bomb"; null otherwise.
    report["deathSource"] =
        _deathSource.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(_deathSource);
    return report;
}

/*
 * Walks the running game and reports its state as named fields to a sink. One sink folds the
 * fields into a 64-bit hash, the other keeps them as text, and both are fed by the same Read, so
 * they cover the same fields. Changes turns two text states into a list of differences, and Apply
 * plays such a list onto the earlier state to get the later one. Object names are kept between
 * reads and numbered in the order objects are first met, so names compare between two readers only
 * if both met the objects in the same order.
 */
#include "game/replay/GameStateReader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/characters/bombs/BombController.h"
#include "game/characters/dogs/DogController.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/farmer/FarmerController.h"
#include "game/characters/movement/PathFollowingMovement.h"
#include "game/characters/pig/PigController.h"
#include "game/level/contents/Key.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/Obstacle.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/flow/InGameManager.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/PositionInGridController.h"
#include "game/level/timer/LevelTimer.h"

#include <algorithm>
#include <bit>
#include <cstdio>

using engine::core::Component;

namespace {

// The standard 64-bit FNV-1a parameters; each byte is XORed in before the multiplication, and the
// product wraps modulo 2^64.
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// The result depends on the order of the fields as well as their values, so reordering the calls
// in Read changes every hash that includes the moved fields.
class HashSink final : public GameStateReader::Sink {
public:
    void Field(const std::string& object, std::string_view field, int64_t value) override {
        Add(object, field);
        Mix(static_cast<uint64_t>(value));
    }
    void Field(const std::string& object, std::string_view field, float value) override {
        Add(object, field);
        // The exact bits go in, so a difference in the last bit shows, and 0.0 and -0.0 hash
        // differently.
        Mix(std::bit_cast<uint32_t>(value));
    }
    uint64_t hash = kFnvOffset;

private:
    void Bytes(std::string_view bytes) {
        for (const char c : bytes) {
            hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
        }
        // An end mark after each string, a byte that UTF-8 text does not contain. Without it "ab"
        // then "c" would hash like "a" then "bc".
        hash = (hash ^ 0xffu) * kFnvPrime;
    }
    void Add(const std::string& object, std::string_view field) {
        Bytes(object);
        Bytes(field);
    }
    void Mix(uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            // Shifts take the lowest byte first whatever the machine's byte order, so the hash
            // does not depend on it.
            hash = (hash ^ ((value >> (8 * i)) & 0xffu)) * kFnvPrime;
        }
    }
};

// A field reported twice for one object in a read keeps the later text.
class StateSink final : public GameStateReader::Sink {
public:
    void Field(const std::string& object, std::string_view field, int64_t value) override {
        state[object][std::string(field)] = GameStateReader::Text(value);
    }
    void Field(const std::string& object, std::string_view field, float value) override {
        state[object][std::string(field)] = GameStateReader::Text(value);
    }
    GameStateReader::State state;
};

// A component without a level counts as level 0, which gives names such as "L0.key1".
int LevelOf(const Level* level) {
    return level != nullptr ? level->LevelNumber() : 0;
}

// Only x and y are reported; a change of z alone shows in neither the hash nor the state.
void Place(GameStateReader::Sink& sink, const std::string& name, const engine::core::GameObject& object) {
    const engine::math::Vector3 at = object.GetTransform().Position();
    sink.Field(name, "x", at.x);
    sink.Field(name, "y", at.y);
}

void Tile(GameStateReader::Sink& sink, const std::string& name, engine::math::Vector2Int tile) {
    sink.Field(name, "tx", int64_t{tile.x});
    sink.Field(name, "ty", int64_t{tile.y});
}

} // namespace

std::string GameStateReader::Text(int64_t value) {
    return std::to_string(value);
}

std::string GameStateReader::Text(float value) {
    char text[32];
    // Nine significant digits are enough to tell any two different finite floats apart, so a
    // changed value also changes its text.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Names a component on first sight and returns the same name on later reads, even if it is then
// met under another level. Numbers start at 1 for each level and kind: the second dog first met on
// level 3 becomes "L3.dog2". An unnumbered kind must be unique on its level by itself.
const std::string& GameStateReader::NameOf(const Component& component, std::string_view kind, int level,
                                           bool numbered) {
    auto found = _names.find(&component);
    // A new object may take the memory of one destroyed since the last read.
    if (found == _names.end() || found->second.component.Get() != &component) {
        const std::string prefix = "L" + std::to_string(level) + "." + std::string(kind);
        Named named{const_cast<Component*>(&component),
                    numbered ? prefix + std::to_string(++_counts[prefix]) : prefix};
        found = _names.insert_or_assign(&component, std::move(named)).first;
    }
    return found->second.name;
}

// Without a game flow nothing is reported, so the hash stays at its starting value and the state
// is empty.
void GameStateReader::Read(Sink& sink) {
    const InGameManager* flow = InGameManager::Instance();
    if (flow == nullptr) {
        return;
    }
    static const std::string kFlow = "flow";
    // The braces pick the int64_t overload; a plain int or bool would be ambiguous between int64_t
    // and float. Flags arrive as 0 or 1.
    sink.Field(kFlow, "level", int64_t{flow->CurrentLevelNumber()});
    sink.Field(kFlow, "started", int64_t{flow->Started()});
    sink.Field(kFlow, "transition", int64_t{flow->InTransition()});
    sink.Field(kFlow, "expired", int64_t{flow->TimeExpired()});
    sink.Field(kFlow, "stars", int64_t{flow->LastStars()});
    sink.Field(kFlow, "limited", int64_t{flow->StarsLimited()});
    sink.Field(kFlow, "scale", engine::core::Time::TimeScale());

    if (const LevelTimer* timer = flow->LevelTimer()) {
        static const std::string kTimer = "timer";
        sink.Field(kTimer, "left", timer->TimeLeft());
        sink.Field(kTimer, "running", int64_t{timer->IsRunning()});
    }
    if (const PigController* pig = flow->Pig()) {
        static const std::string kPig = "pig";
        Place(sink, kPig, pig->GetGameObject());
        Tile(sink, kPig, pig->GetPosition());
        sink.Field(kPig, "hp", int64_t{pig->HP()});
        sink.Field(kPig, "dead", int64_t{pig->Dead()});
        sink.Field(kPig, "key", int64_t{pig->PickedUpKeyNow()});
        sink.Field(kPig, "cooldown", int64_t{pig->OnCooldown()});
    }
    // Walked level by level along the lists the game keeps, not over every component: this runs after
    // every physics step.
    for (const ConfigLevelPair& pair : flow->levelConfigs) {
        const Level* level = pair.level.Get();
        if (level == nullptr) {
            continue;
        }
        const int number = level->LevelNumber();
        if (const SpawnManager* spawn = level->GetSpawnManager()) {
            for (const Enemy* enemy : spawn->Enemies()) {
                if (enemy != nullptr) {
                    ReadEnemy(sink, *enemy, number);
                }
            }
        }
        const GridManager* grid = level->GetGridManager();
        if (grid == nullptr) {
            continue;
        }
        for (const GridManager::ObjectList& objects : grid->ObjectsGrid()) {
            for (const engine::core::GameObject* object : objects) {
                ReadGridObject(sink, *object, number);
            }
        }
    }
    // The walk above covers only the grids' lists, so the key in the pig's keeping is read from
    // the pig. NameOf goes by the component, so a key already met in a grid keeps its name here.
    if (const PigController* pig = flow->Pig()) {
        if (const engine::core::GameObject* carried = pig->CarriedKey()) {
            if (const Key* key = carried->GetComponent<Key>()) {
                const std::string& name = NameOf(*key, "key", LevelOf(key->GetLevel()));
                Place(sink, name, *carried);
                sink.Field(name, "on", int64_t{carried->ActiveInHierarchy()});
            }
        }
    }
}

void GameStateReader::ReadEnemy(Sink& sink, const Enemy& enemy, int level) {
    // The name follows the configured type, and anything but a farmer is called a dog; the extra
    // fields below follow the object's actual class.
    const bool farmer = enemy.Config().enemyType == EnemyType::Farmer;
    const std::string& name = NameOf(enemy, farmer ? "farmer" : "dog", level);
    Place(sink, name, enemy.GetGameObject());
    if (const PositionInGridController* position = enemy.GetPositionInGridController()) {
        Tile(sink, name, position->PositionInGrid());
    }
    sink.Field(name, "on", int64_t{enemy.IsActiveAndEnabled()});
    if (const PathFollowingMovement* movement = enemy.GetMovement()) {
        sink.Field(name, "speed", movement->Speed().Value());
        sink.Field(name, "moving", int64_t{movement->Moving()});
    }
    if (const auto* dog = dynamic_cast<const DogController*>(&enemy)) {
        sink.Field(name, "smells", int64_t{dog->SmellsPig()});
        sink.Field(name, "dead", int64_t{dog->IsDead()});
    } else if (const auto* farmerController = dynamic_cast<const FarmerController*>(&enemy)) {
        const auto state = farmerController->CurrentState();
        // -1 stands for a farmer with no current state.
        sink.Field(name, "state", int64_t{state ? static_cast<int>(*state) : -1});
    }
}

void GameStateReader::ReadGridObject(Sink& sink, const engine::core::GameObject& object, int level) {
    // The first match decides: an object with both a bomb and a key component is reported as a
    // bomb only.
    if (const BombController* bomb = object.GetComponent<BombController>()) {
        const std::string& name = NameOf(*bomb, "bomb", level);
        Place(sink, name, object);
        sink.Field(name, "exploded", int64_t{bomb->HasExploded()});
    } else if (const Key* key = object.GetComponent<Key>()) {
        const std::string& name = NameOf(*key, "key", level);
        Place(sink, name, object);
        sink.Field(name, "on", int64_t{object.ActiveInHierarchy()});
    } else if (const Obstacle* obstacle = object.GetComponent<Obstacle>()) {
        // Stones never change; bushes are what bombs open up.
        if (obstacle->isDestroyable) {
            // The tile tells the bushes of a level apart, so no number is added: on level 2 at
            // tile 3,4 the name is "L2.bush(3,4)".
            const engine::math::Vector2Int tile = obstacle->Position();
            const std::string& name =
                NameOf(*obstacle, "bush(" + std::to_string(tile.x) + "," + std::to_string(tile.y) + ")",
                       level, false);
            sink.Field(name, "exploded", int64_t{obstacle->HasExploded()});
        }
    }
}

// Like ReadState, this names objects it meets for the first time, so either call can settle the
// names the other will use.
uint64_t GameStateReader::Hash() {
    HashSink sink;
    Read(sink);
    return sink.hash;
}

GameStateReader::State GameStateReader::ReadState() {
    StateSink sink;
    Read(sink);
    // A member of a local is not moved by a plain return; without the move the whole state would
    // be copied.
    return std::move(sink.state);
}

// Lists what turns the first state into the second, removals before values. A change can set a
// field but not drop a single one, so an object that lost a field is removed and written again in
// full: a dog going from x, y, tx to x, y gives one removal, then x and y, even if both are
// unchanged.
std::vector<StateChange> GameStateReader::Changes(const State& before, const State& after) {
    std::vector<StateChange> changes;
    for (const auto& [object, fields] : before) {
        auto now = after.find(object);
        const bool lostField =
            now != after.end() && std::any_of(fields.begin(), fields.end(), [&](const auto& field) {
                return !now->second.contains(field.first);
            });
        if (now == after.end() || lostField) {
            // Empty field and value mark the removal of the whole object.
            changes.push_back({object, "", ""});
        }
    }
    for (const auto& entry : after) {
        // Named, not bound: clang before 16 cannot capture a structured binding in a lambda.
        const auto& object = entry.first;
        const auto& fields = entry.second;
        auto then = before.find(object);
        // True for a new object and for one removed above; its fields are then all listed, without
        // comparing them.
        const bool whole = then == before.end() ||
                           std::any_of(then->second.begin(), then->second.end(),
                                       [&](const auto& field) { return !fields.contains(field.first); });
        for (const auto& [field, value] : fields) {
            // For a new object there is no earlier entry to look into, so the end iterator only
            // fills the place; the test below checks the flag first and does not use it.
            const auto old = whole ? fields.end() : then->second.find(field);
            if (whole || old == then->second.end() || old->second != value) {
                changes.push_back({object, field, value});
            }
        }
    }
    return changes;
}

// The order of the list matters: a removal must run before the values that rebuild the same
// object, or it would erase them. The state has to be the one the changes were worked out from,
// since unchanged fields are not in the list.
void GameStateReader::Apply(State& state, const std::vector<StateChange>& changes) {
    for (const StateChange& change : changes) {
        if (change.Removes()) {
            state.erase(change.object);
        } else {
            state[change.object][change.field] = change.value;
        }
    }
}

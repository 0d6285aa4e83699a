#pragma once
// Reads the part of the game state that decides how play goes on: the level flow, the timer, the pig
// (place, tile, hit points, key, bomb cooldown), every enemy (place, tile, speed, what it is doing),
// bomb, key and obstacle. Each object gets a name that stays the same from one read to the next and
// from one run to another that plays the same: "pig", "timer", "flow", "L2.dog3" (the third dog seen
// in level 2), "L1.bush(4,2)" (an obstacle by its tile). Reading changes nothing.

#include "engine/core/WeakRef.h"
#include "game/replay/StateChange.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::core {
class Component;
class GameObject;
} // namespace engine::core
class Enemy;

class GameStateReader final {
public:
    // Receives the fields in a fixed order, object by object.
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void Field(const std::string& object, std::string_view field, int64_t value) = 0;
        virtual void Field(const std::string& object, std::string_view field, float value) = 0;
    };

    // object -> field -> value as a tape writes it.
    using State = std::map<std::string, std::map<std::string, std::string>>;

    void Read(Sink& sink);
    // The 64-bit hash of what Read gives.
    uint64_t Hash();
    State ReadState();

    // What turns `before` into `after`: objects gone, then fields new or changed. An object that lost a
    // field is dropped and listed again whole.
    static std::vector<StateChange> Changes(const State& before, const State& after);
    static void Apply(State& state, const std::vector<StateChange>& changes);

    // How a tape writes a value.
    static std::string Text(int64_t value);
    static std::string Text(float value);

private:
    void ReadEnemy(Sink& sink, const Enemy& enemy, int level);
    void ReadGridObject(Sink& sink, const engine::core::GameObject& object, int level);
    // Numbered: the kind followed by how many of that kind in that level were seen before, plus one.
    const std::string& NameOf(const engine::core::Component& component, std::string_view kind, int level,
                              bool numbered = true);

    struct Named {
        engine::core::WeakRef<engine::core::Component> component;
        std::string name;
    };
    std::unordered_map<const engine::core::Component*, Named> _names;
    std::map<std::string, int> _counts;
};

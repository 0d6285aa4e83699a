#pragma once
// What killed the pig; the death screen shows it. The numbers reach analytics, so they never change.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

enum class DeathSource : int32_t { Farmer = 0, Dog = 1, Bomb = 2 };

inline constexpr std::array<std::pair<DeathSource, std::string_view>, 3> EnumNames(DeathSource) {
    return {{{DeathSource::Farmer, "Farmer"}, {DeathSource::Dog, "Dog"}, {DeathSource::Bomb, "Bomb"}}};
}

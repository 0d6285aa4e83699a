#pragma once
// Which kind of enemy a config describes. Stored in level configs by number, so the numbers never change.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

enum class EnemyType : int32_t { Dog = 0, Farmer = 1 };

inline constexpr std::array<std::pair<EnemyType, std::string_view>, 2> EnumNames(EnemyType) {
    return {{{EnemyType::Dog, "Dog"}, {EnemyType::Farmer, "Farmer"}}};
}

#pragma once
// The level's key: a grid object the pig picks up. Keys are not told apart; any one opens the exit.

#include "game/level/contents/GridObject.h"

class Key final : public GridObject {};

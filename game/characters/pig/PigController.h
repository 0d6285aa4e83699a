#pragma once
// The player's pig. The level's exit and the enemies recognise the pig by this component.

#include "engine/core/Component.h"

class PigController : public engine::core::Component {};

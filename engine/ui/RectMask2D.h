#pragma once
// Cuts everything below it to its rectangle, in drawing and for pointers alike: a scroll view's
// viewport, so plates scrolled out of sight neither show nor catch taps. Masks nest by intersection.

#include "engine/core/Component.h"

namespace engine::ui {

class RectMask2D final : public core::Component {};

} // namespace engine::ui

#pragma once
// Which clock an animator plays on: game time stops in a frozen game; unscaled time keeps interface
// animations (a loading screen) going while it is.

namespace engine::anim {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

} // namespace engine::anim

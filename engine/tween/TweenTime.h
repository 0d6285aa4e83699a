#pragma once
// Which clock a tween runs on. Game time follows the time scale and stands still while the game is
// frozen (time scale 0); real time ignores it, so interface fades go on in a paused game.

namespace engine::tween {

enum class TweenTime { Game, Real };

} // namespace engine::tween

#pragma once
// How a body moves: Dynamic is moved by its velocity and stopped by solid colliders; Kinematic is moved
// by its velocity only: nothing stops it, and it shoves dynamic bodies aside; Static never moves by itself.

namespace engine::physics {

enum class BodyType2D { Dynamic, Kinematic, Static };

} // namespace engine::physics

#pragma once
// Single replaces every loaded scene (survivors stay); Additive adds the scene beside the others.

namespace engine::scene {

enum class LoadSceneMode { Single, Additive };

} // namespace engine::scene

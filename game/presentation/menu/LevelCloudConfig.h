#pragma once
// The clouds that hide one level on a world map, and where each drifts to (its anchored X) once the
// level is open. Up to four; a cloud may be absent.

#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <utility>

struct LevelCloudConfig {
    engine::core::WeakRef<engine::ui::RectTransform> cloudTransform1;
    float newXPosition1 = 0.0f;
    engine::core::WeakRef<engine::ui::RectTransform> cloudTransform2;
    float newXPosition2 = 0.0f;
    engine::core::WeakRef<engine::ui::RectTransform> cloudTransform3;
    float newXPosition3 = 0.0f;
    engine::core::WeakRef<engine::ui::RectTransform> cloudTransform4;
    float newXPosition4 = 0.0f;

    // The four pairs in order, absent clouds included.
    std::array<std::pair<engine::ui::RectTransform*, float>, 4> Clouds() const {
        return {{{cloudTransform1.Get(), newXPosition1},
                 {cloudTransform2.Get(), newXPosition2},
                 {cloudTransform3.Get(), newXPosition3},
                 {cloudTransform4.Get(), newXPosition4}}};
    }
};

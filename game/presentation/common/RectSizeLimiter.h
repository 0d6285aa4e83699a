#pragma once
// Keeps a rectangle's size within limits during the layout pass (after any fitter on the same object
// has sized it). A limit component of 0 or less means no limit; when the two contradict, the minimum
// wins.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ILayoutController.h"

#include <optional>

class RectSizeLimiter final : public engine::core::Component, public engine::ui::ILayoutController {
public:
    // Which sizes this component set in the last pass; other layout code leaves those alone.
    struct Tracker {
        bool width = false;
        bool height = false;
        void Clear() { width = height = false; }
    };

    engine::math::Vector2 maxSize() const { return m_maxSize; }
    void SetMaxSize(engine::math::Vector2 value);
    engine::math::Vector2 minSize() const { return m_minSize; }
    void SetMinSize(engine::math::Vector2 value);
    const Tracker& DrivenProperties() const { return m_Tracker; }

    // The size along one axis after the limits; none when it stays as it is.
    static std::optional<float> Limit(float size, float max, float min);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDirty();

    engine::math::Vector2 m_maxSize;
    engine::math::Vector2 m_minSize;
    Tracker m_Tracker;
};

#pragma once
// A tutorial card that reports touches: a press raises OnClick (only inside clickAreaToContinue when
// one is set), drags and releases are passed on as they come. For a short while after every opening
// presses are ignored, so a tap meant for the screen below does not skip the card at once.

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/common/MenuWindow.h"

class TutorialWindow final : public MenuWindow,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler,
                             public engine::ui::IDragHandler {
public:
    engine::core::WeakRef<engine::ui::RectTransform> clickAreaToContinue;
    engine::core::Event<engine::ui::PointerEventData&> OnClick;
    // The pointer handlers below take the names OnDrag and OnPointerUp.
    engine::core::Event<engine::ui::PointerEventData&> OnDragged;
    engine::core::Event<engine::ui::PointerEventData&> OnPointerReleased;

    void Init(bool startOpenedValue = false) override;
    bool Clickable() const { return _clickable; }
    // A press from code or the keyboard, by the same rules as a touch (the area aside).
    bool Press();

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;

protected:
    void SetOpenedInternal(bool value, bool instantly, bool callbacks) override;
    void Update() override;

private:
    void BlockClicks();

    double _clickableAt = 0.0; // real seconds
    bool _clickable = false;
};

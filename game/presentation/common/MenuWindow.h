#pragma once
// Base of every screen, panel, dialog and button group: open or closed, fading between the two on its
// object's canvas group in real time (so windows work while the game is frozen), and telling owners
// when it changes. Every form of opening and closing goes through SetOpenedInternal.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"

namespace engine::ui {
class CanvasGroup;
}

class MenuWindow : public engine::core::Component {
public:
    bool startOpened = false;

    bool IsOpened() const { return _isOpened; }
    bool Initialized() const { return _initialized; }

    // Raised when a change starts, not when its fade ends.
    engine::core::Event<> Opened;
    engine::core::Event<> Closed;
    engine::core::Event<bool> WasSetOpened;

    // Sets the state at once and raises nothing; an owner may initialise a window again later.
    virtual void Init(bool startOpenedValue = false);

    void Open() { SetOpenedInternal(true, false, true); }
    void Open(bool withoutCallbacks) { SetOpenedInternal(true, false, !withoutCallbacks); }
    void Close(bool withoutCallbacks = false) { SetOpenedInternal(false, false, !withoutCallbacks); }
    void OpenInstantly() { SetOpenedInternal(true, true, true); }
    void OpenInstantly(bool withoutCallbacks) { SetOpenedInternal(true, true, !withoutCallbacks); }
    void CloseInstantly() { SetOpenedInternal(false, true, true); }
    void CloseInstantly(bool withoutCallbacks) { SetOpenedInternal(false, true, !withoutCallbacks); }
    void SetOpenedInstantly(bool value) { SetOpenedInternal(value, true, true); }
    void SetOpenedInstantly(bool value, bool withoutCallbacks) {
        SetOpenedInternal(value, true, !withoutCallbacks);
    }
    // Fades without raising anything: screens hide and show groups of elements this way.
    void SetOpened(bool value) { SetOpenedInternal(value, false, false); }
    void SetOpened(bool value, bool withoutCallbacks) { SetOpenedInternal(value, false, !withoutCallbacks); }

    // The group this window fades; added to its object when the authors gave it none.
    engine::ui::CanvasGroup& Group();

protected:
    // Initialises with startOpened at the end of the first frame, unless an owner did so first.
    void Start() override;
    // Overrides call the base first. Asking for the state the window is already in does nothing.
    virtual void SetOpenedInternal(bool value, bool instantly, bool callbacks);

private:
    engine::core::ScopedConnection _firstFrameEnd;
    engine::core::WeakRef<engine::ui::CanvasGroup> _canvasGroup;
    bool _isOpened = false;
    bool _initialized = false;
};

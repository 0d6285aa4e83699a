#pragma once
// The "Controls" tab of the settings: one button a control, showing its key or pad button; pressing it
// waits for the next key (or pad button) and gives it to that control. A key another control has, or
// one the interface keeps, is refused with a toast and nothing changes; Escape stops waiting. Every
// change is stored in the preferences at once and steers the pig from the next frame.

#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/progress/ControlBindings.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class ToastManager;

class ControlsUI final : public MenuWindow {
public:
    struct Row {
        ControlBindings::Action action = ControlBindings::Action::Up;
        bool pad = false;
        engine::core::WeakRef<engine::ui::Button> button;
        engine::core::WeakRef<engine::ui::Text> keyText;
    };
    std::vector<Row> rows;
    engine::core::WeakRef<engine::ui::Button> resetButton;
    // Null: the global manager's.
    engine::core::WeakRef<ToastManager> toastManager;

    void Init(bool startOpenedValue) override;
    // Shows what the preferences hold.
    void Refresh();
    // Waits for the key of `rows[index]`.
    void BeginCapture(size_t index);
    bool Capturing() const { return _capturing.has_value(); }

    // What a key cap shows: arrows as arrows, letters and digits as themselves, Space in the language.
    static std::string KeyLabel(engine::input::KeyCode key);
    static std::string PadLabel(engine::input::GamepadButton button);

protected:
    void SetOpenedInternal(bool value, bool instantly, bool callbacks) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EndCapture();
    // Open, and so is every window it lies in.
    bool Shown() const;
    void Refuse(const ControlBindings::Refusal& refusal);
    ToastManager* Toasts() const;

    std::optional<size_t> _capturing;
    uint64_t _capturedFrom = 0;
    engine::core::ConnectionList _connections;
};

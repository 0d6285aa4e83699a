#pragma once
// The widgets a panel of the debug overlay draws, in our own terms so the game never sees Dear ImGui.
// Call them only from inside a panel (DebugOverlay::AddPanel).

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine::debug {

class DebugGui final {
public:
    // A window at a place and size (pixels) on first show; false when collapsed. Always call End.
    static bool Begin(const std::string& title, math::Vector2 position, math::Vector2 size);
    static void End();
    // A button in the corner of the screen, in a window of its own without decorations.
    static bool CornerButton(const std::string& id, const std::string& label, math::Vector2 position);

    static bool Button(const std::string& label);
    static void SameLine();
    static void Separator();
    static void Text(const std::string& text);
    static void TextColored(const std::string& text, math::Color color);
    // True on the frame the value changed. `password` hides what is typed.
    static bool InputText(const std::string& label, std::string& value, bool password = false);
    static bool SliderFloat(const std::string& label, float& value, float minimum, float maximum);
    // A clickable line of coloured text; true when clicked.
    static bool Line(const std::string& id, const std::string& text, math::Color color);
    // A scrolling area `height` pixels high (0: the rest of the window; negative: all but that much),
    // on its own ground colour when one is given. Always call EndScroll.
    static void BeginScroll(const std::string& id, float height,
                            math::Color ground = math::Color(0, 0, 0, 0));
    // Scrolls to the end when the view was at the end before new lines arrived.
    static void EndScroll();
    // Frame time and memory in a small corner window.
    static void PerformanceOverlay(float frameMilliseconds, double residentMegabytes);
};

} // namespace engine::debug

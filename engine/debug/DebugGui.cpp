/*
 * Wraps Dear ImGui calls so that callers pass only strings, numbers and the engine's math types.
 * Each call acts on the current ImGui context and on the window or scroll area opened last, so a
 * frame must be in progress and openings and closings must nest. Nothing is kept here between
 * calls except a stack of flags, which BeginScroll fills and EndScroll empties to keep ImGui's
 * colour stack balanced.
 */
#include "engine/debug/DebugGui.h"

#include <imgui.h>
#include <imgui_stdlib.h>
#include <vector>

namespace engine::debug {

namespace {
ImVec4 ToImGui(math::Color c) {
    return {c.r, c.g, c.b, c.a};
}
} // namespace

bool DebugGui::Begin(const std::string& title, math::Vector2 position, math::Vector2 size) {
    // Applied only when the window appears, so in between the user can drag and resize it without
    // being overruled.
    ImGui::SetNextWindowPos({position.x, position.y}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({size.x, size.y}, ImGuiCond_Appearing);
    return ImGui::Begin(title.c_str());
}

void DebugGui::End() {
    ImGui::End();
}

bool DebugGui::CornerButton(const std::string& id, const std::string& label, math::Vector2 position) {
    // Set on every frame, unlike in Begin, so the button stays pinned to its place. The window
    // sizes itself to the label.
    ImGui::SetNextWindowPos({position.x, position.y}, ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.6f);
    ImGui::Begin(id.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoNav);
    const bool pressed = ImGui::Button(label.c_str());
    ImGui::End();
    return pressed;
}

bool DebugGui::Button(const std::string& label) {
    return ImGui::Button(label.c_str());
}

void DebugGui::SameLine() {
    ImGui::SameLine();
}

void DebugGui::Separator() {
    ImGui::Separator();
}

void DebugGui::Text(const std::string& text) {
    // Takes the text as it is, so a percent sign in it is not read as a format.
    ImGui::TextUnformatted(text.c_str());
}

void DebugGui::TextColored(const std::string& text, math::Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopStyleColor();
}

bool DebugGui::InputText(const std::string& label, std::string& value, bool password) {
    // This overload comes from imgui_stdlib and resizes the string as the user types, so no fixed
    // buffer limits the length.
    return ImGui::InputText(label.c_str(), &value, password ? ImGuiInputTextFlags_Password : 0);
}

bool DebugGui::SliderFloat(const std::string& label, float& value, float minimum, float maximum) {
    return ImGui::SliderFloat(label.c_str(), &value, minimum, maximum);
}

bool DebugGui::Line(const std::string& id, const std::string& text, math::Color color) {
    // ImGui identifies a Selectable by its text, so the id keeps two lines with equal text apart.
    ImGui::PushID(id.c_str());
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));
    const bool clicked = ImGui::Selectable(text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopID();
    return clicked;
}

namespace {
// Whether each open scroll area pushed a ground colour, innermost last.
std::vector<bool> g_grounds;
} // namespace

void DebugGui::BeginScroll(const std::string& id, float height, math::Color ground) {
    // A fully transparent ground means none was asked for, and the current style's background
    // stays.
    const bool coloured = ground.a > 0.0f;
    if (coloured) {
        ImGui::PushStyleColor(ImGuiCol_ChildBg, ToImGui(ground));
    }
    g_grounds.push_back(coloured);
    // The colour stays pushed until EndScroll, so an area nested inside without a ground of its
    // own shows it too.
    ImGui::BeginChild(id.c_str(), {0.0f, height}, true);
}

void DebugGui::EndScroll() {
    // Must run before EndChild, while the area is still the current window. The maximum does not
    // yet count lines added this frame: with the view at 300 of 300 the test passes and the view
    // follows the new lines, while at 200 it stays where the user left it. The 1 pixel of slack
    // absorbs rounding.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f) {
        ImGui::SetScrollHereY(1.0f);
    }
    ImGui::EndChild();
    if (!g_grounds.empty()) {
        // Pops only what the matching BeginScroll pushed; an extra pop would take a colour
        // belonging to someone else.
        if (g_grounds.back()) {
            ImGui::PopStyleColor();
        }
        g_grounds.pop_back();
    }
}

void DebugGui::PerformanceOverlay(float frameMilliseconds, double residentMegabytes) {
    const ImGuiViewport* view = ImGui::GetMainViewport();
    // The pivot (1, 0) makes this point the window's top right corner, so the window grows to the
    // left as its text widens. In a work area 1280 wide starting at (0, 0) the corner sits at
    // (1270, 10).
    ImGui::SetNextWindowPos({view->WorkPos.x + view->WorkSize.x - 10.0f, view->WorkPos.y + 10.0f},
                            ImGuiCond_Always, {1.0f, 0.0f});
    ImGui::SetNextWindowBgAlpha(0.5f);
    ImGui::Begin("##performance", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
    // The rate is derived from this one frame time, so 20 ms shows as 50 fps; a time of 0 shows 0
    // instead of dividing by zero.
    ImGui::Text("%.2f ms  (%.0f fps)", static_cast<double>(frameMilliseconds),
                frameMilliseconds > 0.0f ? 1000.0 / static_cast<double>(frameMilliseconds) : 0.0);
    ImGui::Text("%.1f MB resident", residentMegabytes);
    ImGui::End();
}

} // namespace engine::debug

/*
 * Shows the opened console line's message in red above its scrolling stack trace, until the button
 * or Close hides it; DebugGui::End runs whatever Begin returned, so the two stay paired.
 */
#include "game/debug/ErrorViewUIController.h"

#include "engine/debug/DebugGui.h"

using engine::debug::DebugGui;

void ErrorViewUIController::Draw() {
    if (!_visible) {
        return;
    }
    if (DebugGui::Begin("Error", {420.0f, 80.0f}, {640.0f, 420.0f})) {
        DebugGui::TextColored(errorMessageText, engine::math::Color(1.0f, 0.45f, 0.4f, 1.0f));
        DebugGui::Separator();
        DebugGui::BeginScroll("stack", -40.0f);
        DebugGui::Text(stackTraceText.empty() ? "(no stack trace)" : stackTraceText);
        DebugGui::EndScroll();
        if (DebugGui::Button("Close")) {
            Close();
        }
    }
    DebugGui::End();
}

#pragma once
// Lays out the tutorial world's windows by code on the level's canvas: the greetings, the six lessons
// with their arrows and the hand over the stick and the bomb button, the complete window, the skip
// dialog, and the skip, tip and language buttons.

namespace engine::core {
class GameObject;
}
class InGameUIManager;
class TutorialInGameUIManager;

class TutorialUIBuilder final {
public:
    TutorialUIBuilder() = delete;

    static constexpr int LessonCount = 6;

    // On `canvas` of the in-game interface `ui`; the manager goes on the canvas's object.
    static TutorialInGameUIManager& Build(engine::core::GameObject& canvas, InGameUIManager& ui);
};

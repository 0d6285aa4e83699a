/*
 * Shows a title card until the player presses something, then saves the tutorial as passed and
 * asks for the main menu. Init must run first, since Update ignores input until the card is built.
 * Pass can also be called from outside and does its work once.
 */
#include "game/level/tutorial/TutorialGate.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalManager.h"
#include "game/core/LoaderUIController.h"
#include "game/core/SceneManager.h"
#include "game/presentation/common/UIBuilder.h"
#include "game/progress/SaveManager.h"

void TutorialGate::Init() {
    engine::core::GameObject& root = GetGameObject();
    UIBuilder::Canvas(root, 0);
    UIBuilder::Panel(root, "Background", engine::math::Color(0.95f, 0.78f, 0.55f, 1.0f));
    UIBuilder::Label(root, "Title", "Bristle Dash", false, {0.5f, 0.62f}, {1600.0f, 200.0f}, 140.0f).color =
        engine::math::Color(0.55f, 0.2f, 0.3f, 1.0f);
    UIBuilder::Label(root, "Hint", "str_press_to_continue", true, {0.5f, 0.35f}, {1600.0f, 100.0f}, 56.0f)
        .color = engine::math::Color(0.3f, 0.2f, 0.15f, 1.0f);
    if (LoaderUIController* loader = LoaderUIController::Instance()) {
        loader->TurnOff().Forget();
    }
    _ready = true;
}

void TutorialGate::Update() {
    using engine::input::Input;
    if (_ready && !_passed &&
        (Input::AnyKey() || Input::PointerDown() ||
         Input::GetGamepadButtonDown(engine::input::GamepadButton::A) ||
         Input::GetGamepadButtonDown(engine::input::GamepadButton::Start))) {
        Pass();
    }
}

void TutorialGate::Pass() {
    if (_passed) {
        return;
    }
    // Set before the save and the scene change, so a second press while the menu loads repeats
    // neither.
    _passed = true;
    if (SaveManager* save = SaveManager::I()) {
        save->SetTutorialPassed(true);
        save->SaveGame();
    }
    // Without a scene manager the card stays up, though the pass is already saved.
    if (auto* manager = GlobalManager::Instance(); manager != nullptr && manager->SceneManager() != nullptr) {
        manager->SceneManager()->ToMainMenu();
    }
}

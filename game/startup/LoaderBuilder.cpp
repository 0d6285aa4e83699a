/*
 * Builds the loading screen as an inactive tree, a canvas root with two full-screen panels, and
 * hands the root back live. Each panel gets a window, an animator and a text, and their addresses
 * are stored in the root's LoaderUIController, so that controller must not use them once the
 * children are gone. Activation is the last step, so the controller's fields must be filled before
 * it.
 */
#include "game/startup/LoaderBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LoaderText.h"
#include "game/core/LoaderUIController.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/UIBuilder.h"

namespace {

using engine::core::GameObject;
using engine::math::Color;
using engine::math::Vector2;

// In front of every screen, toasts included.
constexpr int LoaderSortOrder = 1000;
constexpr const char* LoaderController = "animators/Loader";
constexpr const char* LabelKey = "str_easy";

// Unscaled time keeps the loader's animation independent of the game's time scale. Both panels
// load the same controller asset.
engine::anim::Animator& AddAnimator(GameObject& object) {
    auto& animator = object.AddComponent<engine::anim::Animator>();
    animator.SetUpdateMode(engine::anim::AnimatorUpdateMode::UnscaledTime);
    animator.LoadController(LoaderController);
    return animator;
}

LoaderText& AddLabel(GameObject& parent, Vector2 anchor, float fontSize) {
    auto& text = UIBuilder::Label(parent, "Label", LabelKey, true, anchor, {1200.0f, 120.0f}, fontSize);
    text.color = Color::White();
    return text.GetGameObject().AddComponent<LoaderText>();
}

} // namespace

GameObject& LoaderBuilder::Build(GameObject& parent) {
    GameObject& root = GameObject::Create("Loader", &parent);
    root.SetActive(false); // every part in place before anything starts
    UIBuilder::Canvas(root, LoaderSortOrder);
    root.AddComponent<engine::ui::CanvasGroup>();
    auto& controller = root.AddComponent<LoaderUIController>();

    // Alpha 1.0 hides what is behind this panel; the in-game overlay below uses 0.6, so the game
    // shows through.
    GameObject& scene =
        UIBuilder::Panel(root, "SceneLoader", Color(0.16f, 0.11f, 0.14f, 1.0f)).GetGameObject();
    controller.sceneLoader = &scene.AddComponent<MenuWindow>();
    controller.sceneLoaderAnimator = &AddAnimator(scene);
    controller.sceneLoaderText = &AddLabel(scene, {0.5f, 0.3f}, 56.0f);

    // The error line starts empty and is a child of the scene panel, not of the overlay.
    auto& errorText = UIBuilder::Label(scene, "Error", "", false, {0.5f, 0.55f}, {1600.0f, 300.0f}, 40.0f);
    errorText.color = Color(1.0f, 0.55f, 0.5f, 1.0f);
    controller.errorMessageText = &errorText;

    GameObject& overlay =
        UIBuilder::Panel(root, "InGameLoader", Color(0.0f, 0.0f, 0.0f, 0.6f)).GetGameObject();
    controller.inGameLoader = &overlay.AddComponent<MenuWindow>();
    controller.inGameLoaderAnimator = &AddAnimator(overlay);
    controller.inGameText = &AddLabel(overlay, {0.5f, 0.5f}, 48.0f);

    root.SetActive(true);
    return root;
}

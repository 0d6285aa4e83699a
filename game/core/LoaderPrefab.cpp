/*
 * Builds the loader's object tree in code and hands its parts to the LoaderUIController on the
 * root. The tree holds an opaque screen for scene loads, with an error line, and a translucent
 * overlay for waits during play. Both hang under the root's single CanvasGroup, so one fade covers
 * them both, and the controller opens the one it needs. Calling the controller's Init is left to
 * the caller.
 */
#include "game/core/LoaderPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LoaderText.h"
#include "game/core/LoaderUIController.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/localisation/UiTextTarget.h"

namespace {

using engine::core::GameObject;
using engine::math::Color;
using engine::math::Vector2;

// In front of every screen, toasts included.
constexpr int LoaderSortOrder = 1000;
constexpr const char* LoaderController = "animators/Loader";
constexpr const char* LabelKey = "str_easy";

// Anchors on the parent's opposite corners with a zero sizeDelta give exactly the parent's size,
// whatever the resolution.
engine::ui::RectTransform& Stretch(GameObject& object) {
    auto& rect = engine::ui::RectTransform::Of(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.sizeDelta = {0.0f, 0.0f};
    return rect;
}

engine::anim::Animator& AddAnimator(GameObject& object) {
    auto& animator = object.AddComponent<engine::anim::Animator>();
    // Unscaled time keeps the loader moving while the game's time is stopped.
    animator.updateMode = engine::anim::AnimatorUpdateMode::UnscaledTime;
    animator.LoadController(LoaderController);
    return animator;
}

// The Text, the Localizable and the LoaderText share one object because LoaderText::Init looks up
// the other two on its own object.
LoaderText& AddLabel(GameObject& parent, Vector2 anchor, float fontSize) {
    GameObject& label = GameObject::Create("Label", &parent);
    auto& rect = engine::ui::RectTransform::Of(label);
    // Both anchors are the same point, so sizeDelta is the label's actual size rather than an
    // addition to the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.sizeDelta = {1200.0f, 120.0f};
    auto& text = label.AddComponent<engine::ui::Text>();
    text.fontSize = fontSize;
    text.alignment = engine::ui::TextAlignment::MiddleCenter;
    text.color = Color::White();
    label.AddComponent<UiTextTarget>();
    // Only a starting key: InGameTurnOn can replace it on the overlay's label.
    label.AddComponent<Localizable>().key = LabelKey;
    return label.AddComponent<LoaderText>();
}

} // namespace

GameObject& LoaderPrefab::Build(GameObject& parent) {
    GameObject& root = GameObject::Create("Loader", &parent);
    root.SetActive(false); // every part in place before anything starts
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.sortOrder = LoaderSortOrder;
    canvas.matchWidthOrHeight = 0.5f;
    root.AddComponent<engine::ui::CanvasGroup>();
    auto& controller = root.AddComponent<LoaderUIController>();

    GameObject& scene = GameObject::Create("SceneLoader", &root);
    Stretch(scene);
    scene.AddComponent<engine::ui::Image>().color = Color(0.16f, 0.11f, 0.14f, 1.0f);
    controller.sceneLoader = &scene.AddComponent<MenuWindow>();
    controller.sceneLoaderAnimator = &AddAnimator(scene);
    controller.sceneLoaderText = &AddLabel(scene, {0.5f, 0.3f}, 56.0f);

    // A child of the scene screen, so the error line belongs to that screen and the overlay has
    // none.
    GameObject& error = GameObject::Create("Error", &scene);
    auto& errorRect = engine::ui::RectTransform::Of(error);
    errorRect.SetAnchors({0.5f, 0.55f}, {0.5f, 0.55f});
    errorRect.sizeDelta = {1600.0f, 300.0f};
    auto& errorText = error.AddComponent<engine::ui::Text>();
    errorText.fontSize = 40.0f;
    errorText.alignment = engine::ui::TextAlignment::MiddleCenter;
    errorText.color = Color(1.0f, 0.55f, 0.5f, 1.0f);
    controller.errorMessageText = &errorText;

    GameObject& overlay = GameObject::Create("InGameLoader", &root);
    Stretch(overlay);
    // An alpha of 0.6 leaves the game visible underneath, where the scene screen's 1.0 hides it.
    overlay.AddComponent<engine::ui::Image>().color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    controller.inGameLoader = &overlay.AddComponent<MenuWindow>();
    controller.inGameLoaderAnimator = &AddAnimator(overlay);
    controller.inGameText = &AddLabel(overlay, {0.5f, 0.5f}, 48.0f);

    // The controller's references are all filled in by now, so components that start here find
    // them set.
    root.SetActive(true);
    return root;
}

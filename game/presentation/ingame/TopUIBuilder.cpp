/*
 * Builds the top bar in code: a strip across the canvas with the shop button at the left and, next
 * to it, a pill holding the tries icon, count and timer. The pieces the TopUIManager has to move,
 * show or fill are handed to it as they are made. Count and timer start as empty texts, which the
 * manager fills once its Init runs.
 */
#include "game/presentation/ingame/TopUIBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/timer/TimerUI.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/UIBuilder.h"
#include "game/presentation/ingame/TopUIManager.h"

using engine::core::GameObject;
using W = UIBuilder;

TopUIManager& TopUIBuilder::Build(GameObject& canvas, const std::string& name) {
    GameObject& bar = GameObject::Create(name, &canvas);
    auto& barRect = engine::ui::RectTransform::Of(bar);
    // Anchored to both ends of the top edge, so a width of 0 in sizeDelta means the full width of
    // the canvas.
    barRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    barRect.sizeDelta = {0.0f, 170.0f};
    // Half the height of 170: with the pivot in the middle, the bar reaches from the canvas's top
    // edge down to -170.
    barRect.anchoredPosition = {0.0f, -85.0f};
    auto& top = bar.AddComponent<TopUIManager>();
    bar.AddComponent<engine::anim::Animator>().LoadController("animators/TopUI");

    engine::ui::Button& shop =
        W::Button(bar, "ShopButton", "ui/Shop", "", {0.0f, 0.5f}, {W::ThumbSize, W::ThumbSize});
    engine::ui::RectTransform::Of(shop.GetGameObject()).anchoredPosition = {85.0f, 0.0f};
    top.openShopButton = &shop;
    // Makes the button a window of its own, so the manager can open and close it apart from the
    // bar.
    top.shop = &shop.GetGameObject().AddComponent<MenuWindow>();

    GameObject& container = W::Place(bar, "TriesContainer", {0.0f, 0.5f}, {470.0f, 110.0f});
    auto& containerRect = engine::ui::RectTransform::Of(container);
    // With the pivot on the left edge, the x that the manager slides is where the container
    // begins; a centred pivot would start it 235 further left.
    containerRect.pivot = {0.0f, 0.5f};
    containerRect.anchoredPosition = {TopUIManager::TriesXShopShown, 0.0f};
    top.triesContainer = &containerRect;
    GameObject& tries = W::Place(container, "Tries", {0.5f, 0.5f}, {0.0f, 0.0f});
    auto& triesRect = engine::ui::RectTransform::Of(tries);
    // Stretched over the container, so its size of 0 by 0 means no margin, not an empty box.
    triesRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    tries.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Pill");
    // The x anchors are fractions of the pill's 470: the icon centres near 56, the count near 207
    // and the timer near 371.
    W::Icon(tries, "Icon", "ui/Tries", {0.12f, 0.5f}, {84.0f, 84.0f});
    top.triesObject = &tries;
    top.triesCountText = &W::Label(tries, "Count", "", false, {0.44f, 0.5f}, {230.0f, 90.0f}, 46.0f);
    top.triesCountText->wrapping = false;
    // Counts and times read as one piece: they never wrap ("15 /" above "30").
    engine::ui::Text& timer = W::Label(tries, "Timer", "", false, {0.79f, 0.5f}, {180.0f, 80.0f}, 40.0f);
    timer.wrapping = false;
    top.triesTimer = &timer.GetGameObject().AddComponent<TimerUI>();
    return top;
}

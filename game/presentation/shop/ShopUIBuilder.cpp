/*
 * Creates the shop's object tree under a canvas and returns its controller with the background,
 * close button and tab container already set. Objects are made from the outside in: the window,
 * the gray backdrop, the card, then the tab with its content and the button for the free tries.
 * The parts reach each other through pointers assigned here, so a new part must also be registered
 * with its owner, as the tab is with the container and the graphics are with the free tries
 * button.
 */
#include "game/presentation/shop/ShopUIBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/cues/ButtonAudioObserver.h"
#include "game/presentation/common/KeyboardNavigator.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/Tab.h"
#include "game/presentation/common/TabContainer.h"
#include "game/presentation/common/UIBuilder.h"
#include "game/presentation/common/UIConfig.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/shop/FreeTriesButton.h"
#include "game/presentation/shop/ShopAnalyticsObserver.h"
#include "game/presentation/shop/ShopButtonAudioObserver.h"
#include "game/presentation/shop/ShopMenuUIController.h"
#include "game/progress/TriesManager.h"

using engine::core::GameObject;
using W = UIBuilder;

// The controller's hidable windows stay unset, as they are no part of this tree, and the top bar
// comes later through Init.
ShopMenuUIController& ShopUIBuilder::Build(GameObject& canvas) {
    GameObject& object = GameObject::Create("Shop", &canvas);
    engine::ui::RectTransform::Of(object).StretchToParent();
    auto& shop = object.AddComponent<ShopMenuUIController>();
    object.AddComponent<ShopAnalyticsObserver>();

    GameObject& background = GameObject::Create("Background", &object);
    engine::ui::RectTransform::Of(background).StretchToParent();
    auto& backgroundImage = background.AddComponent<engine::ui::Image>();
    backgroundImage.color = UIConfig::I().grayBackgroundColor;
    shop.background = &backgroundImage;

    // Below the top bar, which stays in view with the tries.
    GameObject& card = W::Place(object, "Card", {0.5f, 0.46f}, {1300.0f, 760.0f});
    card.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Card");
    // On the card's title band, like every card's title.
    W::Label(card, "Title", "str_shop_title", true, {0.5f, 1.0f}, {700.0f, 760.0f * W::CardBandHeight}, 64.0f,
             W::Ink)
        .wrapping = false;
    // This relies on the label above having made a child named "Title" under the card; the two
    // names must stay equal. The anchor is the card's top edge, so the negative offset moves the
    // text down into the band.
    engine::ui::RectTransform::Of(*card.FindChild("Title")).anchoredPosition = {0.0f,
                                                                                -760.0f * W::CardBandMiddle};
    engine::ui::Button& close =
        W::Button(card, "Close", "ui/Close", "", {1.0f, 1.0f}, {W::ThumbSize, W::ThumbSize});
    // Measured from the card's top right corner: 30 units to the left and 30 down.
    engine::ui::RectTransform::Of(close.GetGameObject()).anchoredPosition = {-30.0f, -30.0f};
    shop.closeButton = &close;

    auto& tabs = card.AddComponent<TabContainer>();
    GameObject& tabObject = W::Place(card, "FreeTriesTab", {0.5f, 0.7f}, {420.0f, 110.0f});
    tabObject.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/ButtonOrange");
    tabObject.AddComponent<engine::ui::Button>();
    // The label's box follows from the tab's 420 by 110: the width is 420 - 49.5 = 370.5 and the
    // height is 0.7 * 110 = 77. Resizing the tab means changing these numbers too.
    W::Label(tabObject, "Title", "str_shop_tab_free", true, {0.5f, 0.55f}, {420.0f - 110.0f * 0.45f, 77.0f},
             Tab::SelectedFontSize)
        .wrapping = false;
    auto& tab = tabObject.AddComponent<Tab>();

    GameObject& content = W::Place(card, "FreeTriesContent", {0.5f, 0.33f}, {1200.0f, 440.0f});
    tab.content = &content.AddComponent<MenuWindow>();
    tabs.tabs.emplace_back(&tab);
    W::Icon(content, "Tries", "ui/Tries", {0.2f, 0.55f}, {220.0f, 220.0f});
    engine::ui::Text& text = W::Label(content, "Text", "str_shop_free_text", true, {0.62f, 0.72f},
                                      {700.0f, 160.0f}, 46.0f, W::Ink);
    const TriesManager* tries = TriesManager::I();
    // Without a tries manager the text is still built and shows 0.
    const uint32_t batch = tries != nullptr ? tries->Config().triesPerFreeRestorationVideo : 0;
    // The number is filled in once, while building. The lookup needs the Localizable that comes
    // with a label made from a text key.
    text.GetGameObject().GetComponent<Localizable>()->UpdateParams({static_cast<int64_t>(batch)});

    engine::ui::Button& take = W::Button(content, "FreeTriesButton", "ui/ButtonGreen", "str_shop_free_button",
                                         {0.62f, 0.3f}, {520.0f, 170.0f});
    GameObject& takeObject = take.GetGameObject();
    auto& free = takeObject.AddComponent<FreeTriesButton>();
    // The shop's own cues replace the common click: bought, or not possible yet.
    if (auto* click = takeObject.GetComponent<ButtonAudioObserver>()) {
        click->SetEnabled(false);
    }
    takeObject.AddComponent<ShopButtonAudioObserver>();
    free.button = &take;
    GameObject& overlay = GameObject::Create("Grayscale", &takeObject);
    engine::ui::RectTransform::Of(overlay).StretchToParent();
    overlay.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Gray");
    // The overlay and the check mark below both start inactive; the free tries button gets
    // pointers to them.
    overlay.SetActive(false);
    free.grayscaleOverlay = &overlay;
    free.graphics.emplace_back(takeObject.GetComponent<engine::ui::Image>());
    if (GameObject* label = takeObject.FindChild("Label")) {
        free.graphics.emplace_back(label->GetComponent<engine::ui::Text>());
    }
    engine::ui::Image& check =
        W::Icon(takeObject, "Check", "ui/Check", {1.0f, 1.0f}, {110.0f, 110.0f}, {-20.0f, -20.0f});
    check.GetGameObject().SetActive(false);
    free.checkMark = &check.GetGameObject();

    shop.tabContainer = &tabs;
    // The tab's own button is not in this list, so further tabs would have to be added here as
    // well.
    KeyboardNavigator::Add(object, shop, {&take, &close}, &close);
    return shop;
}

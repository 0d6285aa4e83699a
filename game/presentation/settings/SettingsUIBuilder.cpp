/*
 * Puts together in code the settings window with its tabs and popups and, apart from it, the
 * rate-us popup. Small helpers create the objects and hand back the parts that matter; the
 * builders store these in the fields of the window components and list them for keyboard focus. No
 * Init is called and no click is connected here: windows such as RateUsMenu subscribe from these
 * fields in their Init, so the fields have to be filled first. In Build, a tab's content exists
 * before its button, and the settings tabs' buttons exist before the focus lists that take them
 * in.
 */
#include "game/presentation/settings/SettingsUIBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SliderAudioObserver.h"
#include "game/audio/ToggleAudioObserver.h"
#include "game/presentation/common/DialogUI.h"
#include "game/presentation/common/KeyboardNavigator.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/SlideToggle.h"
#include "game/presentation/common/Tab.h"
#include "game/presentation/common/TabContainer.h"
#include "game/presentation/common/UIBuilder.h"
#include "game/presentation/common/UIConfig.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/settings/ComfortUI.h"
#include "game/presentation/settings/ConnectionsUI.h"
#include "game/presentation/settings/ControlsUI.h"
#include "game/presentation/settings/DevelopersUIController.h"
#include "game/presentation/settings/LinksConfig.h"
#include "game/presentation/settings/PrivacyPolicyUI.h"
#include "game/presentation/settings/ProfileMainUI.h"
#include "game/presentation/settings/ProfileSlideToggle.h"
#include "game/presentation/settings/ProfileUI.h"
#include "game/presentation/settings/RateUsMenu.h"
#include "game/presentation/settings/RedirectionWarningUI.h"
#include "game/presentation/settings/SettingsUIManager.h"

#include <string>
#include <utility>

using engine::core::GameObject;
using engine::math::Color;
using engine::math::Vector2;
using engine::ui::RectTransform;
using W = UIBuilder;

namespace {

// Shared by the right-hand column of the general tab and the reset button of the controls tab.
// Label widths are worked out from it, so a change here also moves the room left for text.
const Vector2 RowButton{560.0f, 104.0f};

// An empty titleKey leaves the title out, for cards whose top is taken by tabs or by headings of
// their own. The title is 320 narrower than the card, 160 on each side, which keeps it clear of
// the corner where CloseButton goes: a card 1100 wide gets a title box of 780.
GameObject& CardOn(GameObject& parent, const std::string& name, Vector2 size, const std::string& titleKey) {
    GameObject& card = W::Place(parent, name, {0.5f, 0.5f}, size);
    card.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Card");
    if (!titleKey.empty()) {
        W::Label(card, "Title", titleKey, true, {0.5f, 1.0f}, {size.x - 320.0f, 110.0f}, 62.0f, W::Ink);
        // The label is anchored to the card's top edge, so the negative offset brings it down into
        // the card. The child is looked up by the name given one line above; the two names must
        // stay the same, as the result is used unchecked.
        RectTransform::Of(*card.FindChild("Title")).anchoredPosition = {0.0f, -78.0f};
    }
    return card;
}

// Anchored to the card's top right corner and drawn 30 inwards on both axes, so it keeps its place
// whatever the card's size. The caller gets the button back to store it in its window and to list
// it for the keyboard.
engine::ui::Button& CloseButton(GameObject& card) {
    engine::ui::Button& close =
        W::Button(card, "Close", "ui/Close", "", {1.0f, 1.0f}, {W::ThumbSize, W::ThumbSize});
    RectTransform::Of(close.GetGameObject()).anchoredPosition = {-30.0f, -30.0f};
    return close;
}

// A dimmed full-screen window holding a card; the card is returned.
template <class Window>
std::pair<Window*, GameObject*> Popup(GameObject& parent, const std::string& name, Vector2 size,
                                      const std::string& titleKey) {
    // The window component sits on the full-screen object, not on the card. Callers therefore put
    // their content on the returned card, but attach the keyboard navigator to the window's own
    // object.
    GameObject& object = W::FullScreen(parent, name);
    object.AddComponent<engine::ui::Image>().color = Color(0.05f, 0.06f, 0.1f, 0.6f);
    auto& window = object.AddComponent<Window>();
    return {&window, &CardOn(object, "Card", size, titleKey)};
}

// `cue` is the bank's event heard when the slider is taken and let go of.
engine::ui::Slider& VolumeSlider(GameObject& parent, Vector2 anchor, const std::string& cue) {
    GameObject& object = W::Place(parent, "Slider", anchor, {360.0f, 70.0f});
    // Fully transparent, yet it takes the pointer over the whole 360 by 70 area; the track, fill
    // and handle below turn their raycasts off so that they do not get in its way.
    object.AddComponent<engine::ui::Image>().color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto& slider = object.AddComponent<engine::ui::Slider>();
    object.AddComponent<SliderAudioObserver>().sliderEvent = {cue};
    GameObject& track = W::Place(object, "Track", {0.5f, 0.5f}, {0.0f, 36.0f});
    // Anchored from the left to the right edge, so the width of 0 given above means nothing added
    // to the parent's width: the track is as wide as the slider, 360. The fill is set up the same
    // way.
    RectTransform::Of(track).SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    track.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/SliderTrack");
    track.GetComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& fill = W::Place(object, "Fill", {0.5f, 0.5f}, {0.0f, 36.0f});
    RectTransform::Of(fill).SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    fill.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/SliderFill");
    fill.GetComponent<engine::ui::Image>()->raycastTarget = false;
    slider.fillRect = &RectTransform::Of(fill);
    GameObject& handle = W::Place(object, "Handle", {0.0f, 0.5f}, {84.0f, 84.0f});
    handle.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/SliderHandle");
    handle.GetComponent<engine::ui::Image>()->raycastTarget = false;
    slider.handleRect = &RectTransform::Of(handle);
    // The image on the slider's own object cannot be seen, so the handle stands in as the graphic
    // that shows its state.
    slider.targetGraphic = handle.GetComponent<engine::ui::Image>();
    return slider;
}

// An on/off switch: the toggle on a transparent catch, the two backgrounds and the handle.
template <class Slide> engine::ui::Toggle& Switch(GameObject& parent, Vector2 anchor, Slide*& slide) {
    // The slide component comes back through the reference, and the type of the caller's pointer
    // picks which one is added: SlideToggle for the settings rows, ProfileSlideToggle for the
    // account switches. Passing a pointer of another type changes the component, not just the
    // variable.
    GameObject& object = W::Place(parent, "Switch", anchor, {180.0f, 90.0f});
    object.AddComponent<engine::ui::Image>().color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    object.AddComponent<ToggleAudioObserver>();
    auto& off = W::Icon(object, "Off", "ui/SwitchOff", {0.5f, 0.5f}, {180.0f, 90.0f});
    auto& on = W::Icon(object, "On", "ui/SwitchOn", {0.5f, 0.5f}, {180.0f, 90.0f});
    auto& handle = W::Icon(object, "Handle", "ui/SwitchHandle", {0.5f, 0.5f}, {80.0f, 80.0f});
    slide = &object.AddComponent<Slide>();
    slide->disabledMask = &off;
    slide->enabledMask = &on;
    slide->handle = &handle.GetRectTransform();
    // Offsets of the handle from the middle of the switch. Half the switch is 90 and half the
    // handle is 40, so 50 is the furthest it can go without sticking out; 44 leaves an edge of 6
    // on either side. Resizing either picture means working these out again.
    slide->enabledX = 44.0f;
    slide->disabledX = -44.0f;
    return toggle;
}

// One line of the left-hand column; y is a fraction of the parent's height, and the caller adds
// the control to the row it gets back. On a content 1480 wide the row runs from about 20 to 780,
// just short of the right-hand buttons, which start at about 800. Inside it the label ends at
// about 350, and a slider centred at 0.74 begins at about 382.
void Row(GameObject& parent, const std::string& name, const std::string& icon, const std::string& key,
         float y, GameObject*& row) {
    row = &W::Place(parent, name, {0.27f, y}, {760.0f, 120.0f});
    W::Icon(*row, "Icon", icon, {0.06f, 0.5f}, {90.0f, 90.0f});
    W::Label(*row, "Label", key, true, {0.29f, 0.5f}, {260.0f, 110.0f}, 38.0f, W::Ink).alignment =
        engine::ui::TextAlignment::MiddleLeft;
}

engine::ui::Button& RowButtonWithIcon(GameObject& parent, const std::string& name, const std::string& icon,
                                      const std::string& key, float y) {
    engine::ui::Button& button = W::Button(parent, name, "ui/ButtonBlue", key, {0.73f, y}, RowButton);
    GameObject& object = button.GetGameObject();
    // The button has already placed its label for a plain button, so the label is moved aside for
    // the icon. The icon covers 18 to 102 from the left edge; the label, 560 - 150 = 410 wide and
    // shifted by 40, covers 115 to 525.
    if (GameObject* label = object.FindChild("Label")) {
        auto& rect = RectTransform::Of(*label);
        rect.anchoredPosition = {40.0f, 0.0f};
        rect.sizeDelta = {RowButton.x - 150.0f, RowButton.y};
        label->GetComponent<engine::ui::Text>()->fontSize = 38.0f;
    }
    W::Icon(object, "Icon", icon, {0.0f, 0.5f}, {84.0f, 84.0f}, {60.0f, 4.0f});
    return button;
}

// The buttons are made from the table below, so a new language needs only an entry there, as long
// as the grid still has room for its row.
void BuildLanguageMenu(GameObject& settingsObject, SettingsUIManager& settings) {
    auto [menu, card] =
        Popup<MenuWindow>(settingsObject, "LanguageMenu", {1300.0f, 820.0f}, "str_language_title");
    settings.languageMenu = menu;
    engine::ui::Button& close = CloseButton(*card);
    settings.closeLanguageButton = &close;
    // Each language by its own name, so a player who cannot read the current one still finds theirs.
    const std::pair<const char*, const char*> languages[] = {
        {"English", "English"}, {"French", "Français"}, {"German", "Deutsch"},       {"Italian", "Italiano"},
        {"Spanish", "Español"}, {"Russian", "Русский"}, {"Ukrainian", "Українська"}, {"Chinese", "中文"}};
    std::vector<engine::core::WeakRef<engine::ui::Selectable>> items;
    for (size_t i = 0; i < std::size(languages); ++i) {
        // Even entries go left, odd ones right. Entry 5, Russian, lands in the right column on row
        // 2, at a height of 0.68 - 0.36 = 0.32. The eight entries fill rows 0 to 3, the last at
        // 0.14, so a fifth row would fall off the bottom of the card.
        const float x = i % 2 == 0 ? 0.29f : 0.71f;
        const size_t row = i / 2; // two languages a row
        const float y = 0.68f - 0.18f * static_cast<float>(row);
        engine::ui::Button& button =
            W::Button(*card, languages[i].first, "ui/ButtonOrange", "", {x, y}, {480.0f, 120.0f});
        // Passed as plain text and not as a text key, so the name stays the same when the language
        // changes. The button itself was made with an empty key for that reason.
        W::Label(button.GetGameObject(), "Label", languages[i].second, false, {0.5f, 0.55f}, {440.0f, 110.0f},
                 44.0f);
        // The manager gets the first name of the pair, the English one, along with the button; the
        // name shown to the player is not stored. Correcting a shown name is therefore harmless,
        // while changing the first one changes what the manager works with.
        settings.languages.push_back({&button, languages[i].first});
        items.emplace_back(&button);
    }
    items.emplace_back(&close);
    KeyboardNavigator::Add(menu->GetGameObject(), *menu, items, &close).horizontal = true;
}

// Used for both the store and the developers' site. `text` may be null; a caller passes it when
// the message has a parameter to fill in and needs the body's Localizable for that. No address is
// set here: it has to arrive through SetURL before the player accepts.
RedirectionWarningUI& BuildWarning(GameObject& parent, const std::string& name, const std::string& textKey,
                                   Localizable** text) {
    auto [warning, card] = Popup<RedirectionWarningUI>(parent, name, {1100.0f, 640.0f}, "str_redirect_title");
    engine::ui::Text& body =
        W::Label(*card, "Body", textKey, true, {0.5f, 0.58f}, {940.0f, 200.0f}, 44.0f, W::Ink);
    if (text != nullptr) {
        *text = body.GetGameObject().GetComponent<Localizable>();
    }
    warning->acceptButton =
        &W::Button(*card, "Accept", "ui/ButtonGreen", "str_go", {0.7f, 0.18f}, W::WideButton);
    warning->closeButton =
        &W::Button(*card, "Cancel", "ui/ButtonBlue", "str_cancel", {0.3f, 0.18f}, W::WideButton);
    // Cancel is listed first, so the focus starts on the choice that stays in the game, and it is
    // also named as the button that leaves the window. The two buttons lie side by side, hence
    // horizontal.
    KeyboardNavigator::Add(warning->GetGameObject(), *warning,
                           {warning->closeButton.Get(), warning->acceptButton.Get()},
                           warning->closeButton.Get())
        .horizontal = true;
    return *warning;
}

// A yes/no question. As in BuildWarning, the refusing button comes first in the focus list, so
// confirming without looking does not log anybody out. What yes and no do is left to the owner of
// the dialog.
DialogUI& Dialog(GameObject& parent, const std::string& name, const std::string& titleKey,
                 const std::string& textKey) {
    auto [dialog, card] = Popup<DialogUI>(parent, name, {1100.0f, 600.0f}, titleKey);
    W::Label(*card, "Body", textKey, true, {0.5f, 0.56f}, {940.0f, 200.0f}, 42.0f, W::Ink);
    dialog->yesButton = &W::Button(*card, "Yes", "ui/ButtonGreen", "str_yes", {0.7f, 0.18f}, W::WideButton);
    dialog->noButton = &W::Button(*card, "No", "ui/ButtonBlue", "str_no", {0.3f, 0.18f}, W::WideButton);
    KeyboardNavigator::Add(dialog->GetGameObject(), *dialog,
                           {dialog->noButton.Get(), dialog->yesButton.Get()}, dialog->noButton.Get())
        .horizontal = true;
    return *dialog;
}

// The content must exist already, as the tab keeps a pointer to it. The text key doubles as the
// object's name, and tabs enter the container in the order of the calls. The Button added here is
// not returned; Build fetches it from the tab's object when it needs it for the focus lists.
Tab& TabButton(GameObject& parent, TabContainer& tabs, const std::string& key, Vector2 anchor,
               MenuWindow& content) {
    GameObject& object = W::Place(parent, key, anchor, {380.0f, 100.0f});
    object.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/ButtonOrange");
    object.AddComponent<engine::ui::Button>();
    W::Label(object, "Title", key, true, {0.5f, 0.55f}, {360.0f, 90.0f}, Tab::SelectedFontSize);
    auto& tab = object.AddComponent<Tab>();
    tab.content = &content;
    tabs.tabs.emplace_back(&tab);
    return tab;
}

// Unlike the other popups, this one has a card without a title: the top of the card belongs either
// to the sign-in heading or to the tab buttons, each in a window of its own.
void BuildProfile(GameObject& settingsObject, SettingsUIManager& settings) {
    GameObject& object = W::FullScreen(settingsObject, "Profile");
    object.AddComponent<engine::ui::Image>().color = Color(0.05f, 0.06f, 0.1f, 0.6f);
    auto& profile = object.AddComponent<ProfileUI>();
    settings.profileUI = &profile;
    GameObject& card = CardOn(object, "Card", {1400.0f, 860.0f}, "");
    engine::ui::Button& close = CloseButton(card);
    // ProfileUI holds its close button as a MenuWindowButton, so that component is added to the
    // same object. The plain Button is still needed below for the focus lists.
    profile.closeButton = &close.GetGameObject().AddComponent<MenuWindowButton>();

    GameObject& login = W::FullScreen(card, "LogInTop");
    profile.logInTopUI = &login.AddComponent<MenuWindow>();
    W::Label(login, "Title", "str_profile_sign_in_title", true, {0.5f, 0.91f}, {1000.0f, 100.0f}, 60.0f,
             W::Ink);
    GameObject& main = W::FullScreen(card, "MainTop");
    profile.mainTopUI = &main.AddComponent<MenuWindow>();

    // The two tabs' contents.
    GameObject& profileContent = W::Place(card, "ProfileTab", {0.5f, 0.4f}, {1300.0f, 600.0f});
    // Both contents are children of the card and not of MainTop, although the tab buttons and the
    // container are on MainTop. Opening or closing that top part is thus a separate matter from
    // the contents.
    auto& tab = profileContent.AddComponent<ProfileMainUI>();
    profile.profileTab = &tab;
    // Texts made with an empty string and without localisation are only places to write to; the
    // name, the time and the tries come from the account's data later. The labels beside them use
    // text keys.
    tab.usernameText =
        &W::Label(profileContent, "Username", "", false, {0.5f, 0.86f}, {1000.0f, 90.0f}, 56.0f, W::Ink);
    tab.googleIcon =
        &W::Icon(profileContent, "Google", "ui/Google", {0.4f, 0.66f}, {90.0f, 90.0f}).GetGameObject();
    tab.appleIcon =
        &W::Icon(profileContent, "Apple", "ui/Apple", {0.5f, 0.66f}, {90.0f, 90.0f}).GetGameObject();
    tab.emailIcon =
        &W::Icon(profileContent, "Email", "ui/Email", {0.6f, 0.66f}, {90.0f, 90.0f}).GetGameObject();
    W::Label(profileContent, "TimeLabel", "str_profile_time_spent", true, {0.3f, 0.4f}, {500.0f, 70.0f},
             40.0f, W::Ink);
    tab.timeSpentText =
        &W::Label(profileContent, "Time", "", false, {0.3f, 0.24f}, {500.0f, 100.0f}, 72.0f, W::Ink);
    W::Label(profileContent, "TriesLabel", "str_profile_tries_used", true, {0.7f, 0.4f}, {500.0f, 70.0f},
             40.0f, W::Ink);
    tab.triesUsedText =
        &W::Label(profileContent, "Tries", "", false, {0.7f, 0.24f}, {500.0f, 100.0f}, 72.0f, W::Ink);

    // Same place and size as the profile content, since the two tabs take turns in one area.
    GameObject& connectionsContent = W::Place(card, "ConnectionsTab", {0.5f, 0.4f}, {1300.0f, 600.0f});
    auto& connections = connectionsContent.AddComponent<ConnectionsUI>();
    profile.connectionsTab = &connections;
    std::vector<engine::core::WeakRef<engine::ui::Selectable>> connectionItems;
    // Google is row 0 at a height of 0.78, Apple row 1 at 0.56. On a content 600 high the step of
    // 0.22 is 132, and a row is 130 high, so only 2 remain between them: a smaller step would make
    // them overlap.
    for (int i = 0; i < 2; ++i) {
        const bool apple = i == 1;
        GameObject& row = W::Place(connectionsContent, apple ? "AppleRow" : "GoogleRow",
                                   {0.5f, 0.78f - 0.22f * static_cast<float>(i)}, {800.0f, 130.0f});
        row.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Pill");
        W::Icon(row, "Icon", apple ? "ui/Apple" : "ui/Google", {0.1f, 0.5f}, {96.0f, 96.0f});
        W::Label(row, "Name", apple ? "Apple" : "Google", false, {0.42f, 0.5f}, {360.0f, 90.0f}, 48.0f);
        // Declared with this type so that Switch adds a ProfileSlideToggle, which is what the
        // connections tab keeps.
        ProfileSlideToggle* slide = nullptr;
        engine::ui::Toggle& toggle = Switch(row, {0.82f, 0.5f}, slide);
        (apple ? connections.appleToggle : connections.googleToggle) = slide;
        connectionItems.emplace_back(&toggle);
        if (apple) {
            // The whole Apple row is kept, not just its switch, so that the icon, name and switch
            // can be handled as one. Google has no such field.
            connections.appleButton = &row;
        }
    }
    connections.exitButton = &W::Button(connectionsContent, "LogOut", "ui/ButtonRed", "str_profile_log_out",
                                        {0.5f, 0.18f}, {420.0f, 130.0f});
    // Added after the loop so that the focus order follows the screen: the two switches, log out,
    // then close.
    connectionItems.emplace_back(connections.exitButton.Get());

    // Made after the contents because TabButton needs them. Profile is added first and connections
    // second, which is also their order from left to right.
    auto& tabs = main.AddComponent<TabContainer>();
    profile.tabContainer = &tabs;
    TabButton(main, tabs, "str_profile_tab_profile", {0.33f, 0.9f}, tab);
    TabButton(main, tabs, "str_profile_tab_connections", {0.67f, 0.9f}, connections);
    connectionItems.emplace_back(&close);
    // Each content has its own navigator, bound to that content's window, so the two tabs do not
    // share a focus list. The profile tab only shows data, so close is its single item.
    KeyboardNavigator::Add(connectionsContent, connections, connectionItems, &close);
    KeyboardNavigator::Add(profileContent, tab, {&close}, &close);

    // The three dialogs are children of the profile's full-screen object, beside the card and not
    // on it, so they do not depend on which tab or top part is open.
    profile.notLoggedDialog =
        &Dialog(object, "NotLoggedDialog", "str_profile_not_logged_title", "str_profile_not_logged_text");
    profile.logOutDialog = &Dialog(object, "LogOutDialog", "str_profile_log_out", "str_profile_log_out_text");
    profile.accountLinkedDialog = &Dialog(object, "AccountLinkedDialog", "str_profile_account_linked_title",
                                          "str_profile_account_linked_text");
}

void BuildDevelopers(GameObject& settingsObject, SettingsUIManager& settings) {
    auto [developers, card] = Popup<DevelopersUIController>(settingsObject, "Developers", {1200.0f, 760.0f},
                                                            "str_developers_title");
    settings.developersUI = developers;
    W::Label(*card, "Body", "str_developers_text", true, {0.5f, 0.56f}, {1040.0f, 300.0f}, 42.0f, W::Ink);
    developers->visitWebsiteButton =
        &W::Button(*card, "Visit", "ui/ButtonGreen", "str_visit_website", {0.5f, 0.17f}, {520.0f, 150.0f});
    engine::ui::Button& close = CloseButton(*card);
    developers->closeButton = &close;
    KeyboardNavigator::Add(developers->GetGameObject(), *developers,
                           {developers->visitWebsiteButton.Get(), &close}, &close);
    // The warning is a child of the settings object and not of the developers popup, so it is a
    // window next to the popup that opens it. Its message has no parameter to fill, hence the
    // null.
    developers->redirectionWarning =
        &BuildWarning(settingsObject, "DevelopersWarning", "str_redirect_site_text", nullptr);
}

void BuildPrivacy(GameObject& settingsObject, SettingsUIManager& settings) {
    auto [privacy, card] =
        Popup<PrivacyPolicyUI>(settingsObject, "PrivacyPolicy", {1500.0f, 900.0f}, "str_privacy_title");
    settings.privacyPolicyUI = privacy;
    engine::ui::Text& text =
        W::Label(*card, "Body", "str_privacy_text", true, {0.5f, 0.44f}, {1340.0f, 560.0f}, 34.0f, W::Ink);
    // The text is long and read as a page, so it starts at the top left corner of its box.
    text.alignment = engine::ui::TextAlignment::UpperLeft;
    // Where the whole policy can be read; an address reads the same in every language.
    if (const std::string& page = LinksConfig::I().privacyPolicyPage; !page.empty()) {
        W::Label(*card, "Address", page, false, {0.5f, 0.1f}, {1340.0f, 60.0f}, 32.0f, W::Ink);
    }
    engine::ui::Button& close = CloseButton(*card);
    privacy->closeButton = &close;
    KeyboardNavigator::Add(privacy->GetGameObject(), *privacy, {&close}, &close);
}

// A control's name and the key cap that shows (and takes) its key.
void ControlRow(GameObject& parent, ControlsUI& controls, ControlBindings::Action action, bool pad,
                Vector2 at, std::vector<engine::core::WeakRef<engine::ui::Selectable>>& items) {
    // The prefix keeps the names apart when one action has both a keyboard row and a pad row, as
    // both use the same text key.
    GameObject& row =
        W::Place(parent, std::string(pad ? "Pad" : "Key") + ControlBindings::ActionTextKey(action), at,
                 {640.0f, 110.0f});
    W::Label(row, "Label", ControlBindings::ActionTextKey(action), true, {0.3f, 0.5f}, {370.0f, 100.0f},
             38.0f, W::Ink)
        .alignment = engine::ui::TextAlignment::MiddleLeft;
    engine::ui::Button& cap = W::Button(row, "Cap", "ui/ButtonBlue", "", {0.8f, 0.5f}, {240.0f, 100.0f});
    // Left empty here; ControlsUI reaches it through the entry in `rows`. Wrapping is off so that
    // a key's name stays on one line of the cap.
    engine::ui::Text& text =
        W::Label(cap.GetGameObject(), "Label", "", false, {0.5f, 0.55f}, {210.0f, 70.0f}, 40.0f);
    text.wrapping = false;
    // Ties the action and the device to the button that takes the key and the text that shows it.
    // A row left out of this list would be on the screen but unknown to ControlsUI.
    controls.rows.push_back({action, pad, &cap, &text});
    items.emplace_back(&cap);
}

// `items` arrives by value holding the three tab buttons, so adding to it leaves the caller's list
// as it was for BuildComfort. Those buttons must stay in front: firstItem 1 below means the second
// of them, the Controls tab.
void BuildControls(ControlsUI& controls, std::vector<engine::core::WeakRef<engine::ui::Selectable>> items,
                   engine::ui::Button& close) {
    GameObject& content = controls.GetGameObject();
    W::Label(content, "Keyboard", "str_controls_keyboard", true, {0.27f, 0.95f}, {640.0f, 80.0f}, 42.0f,
             W::Ink);
    // Rows go down from 0.83 in steps of 0.14. On a content 760 high that is about 106 from row to
    // row, and the caps are 100 high, so about 6 stays free between them.
    float y = 0.83f;
    for (ControlBindings::Action action : ControlBindings::Actions) {
        ControlRow(content, controls, action, false, {0.27f, y}, items);
        y -= 0.14f;
    }
    W::Label(content, "Pad", "str_controls_pad", true, {0.73f, 0.95f}, {640.0f, 80.0f}, 42.0f, W::Ink);
    y = 0.83f;
    for (ControlBindings::Action action : ControlBindings::PadActions) {
        ControlRow(content, controls, action, true, {0.73f, y}, items);
        y -= 0.14f;
    }
    // This note has a fixed place, whatever the number of pad rows. Its top is at 0.48 * 760 + 60
    // = 425; a second pad row ends at about 469, above it, while a third would reach down to about
    // 363 and cross it.
    W::Label(content, "PadSteer", "str_controls_pad_steer", true, {0.73f, 0.48f}, {640.0f, 120.0f}, 34.0f,
             W::Ink);
    engine::ui::Button& reset =
        W::Button(content, "Reset", "ui/ButtonOrange", "str_controls_reset", {0.73f, 0.2f}, RowButton);
    controls.resetButton = &reset;
    items.emplace_back(&reset);
    items.emplace_back(&close);
    // Opened from its own tab's button, where the focus stays.
    KeyboardNavigator::Add(content, controls, std::move(items), &close).firstItem = 1;
}

void BuildComfort(ComfortUI& comfort, std::vector<engine::core::WeakRef<engine::ui::Selectable>> items,
                  engine::ui::Button& close) {
    GameObject& content = comfort.GetGameObject();
    GameObject* row = nullptr;
    // Switch insists on a place for the slide component, but only the toggles are kept, so the
    // same variable is reused and its value ignored.
    SlideToggle* slide = nullptr;
    Row(content, "Fullscreen", "ui/Fullscreen", "str_comfort_fullscreen", 0.84f, row);
    comfort.fullscreenToggle = &Switch(*row, {0.74f, 0.5f}, slide);
    // The row is stored along with its switch, so that the whole line can be handled and not the
    // switch alone; the other two switches have no such field.
    comfort.fullscreenRow = row;
    Row(content, "ReducedMotion", "ui/Motion", "str_comfort_reduced_motion", 0.62f, row);
    comfort.reducedMotionToggle = &Switch(*row, {0.74f, 0.5f}, slide);
    Row(content, "ShapeCues", "ui/Shapes", "str_comfort_shape_cues", 0.4f, row);
    comfort.shapeCuesToggle = &Switch(*row, {0.74f, 0.5f}, slide);
    Row(content, "TextSize", "ui/TextSize", "str_comfort_text_size", 0.18f, row);
    // A button and not a switch, as a size is not an on/off choice. Its own text key is empty, and
    // the label added next is kept so that ComfortUI can write the current size into it.
    comfort.textSizeButton = &W::Button(*row, "Size", "ui/ButtonBlue", "", {0.74f, 0.5f}, {220.0f, 100.0f});
    comfort.textSizeText = &W::Label(comfort.textSizeButton->GetGameObject(), "Label", "", false,
                                     {0.5f, 0.55f}, {190.0f, 70.0f}, 40.0f);
    // Toggles and a button have different types, so the list has to name their common base; a bare
    // brace list would not compile. The order is that of the rows from top to bottom.
    for (engine::ui::Selectable* each : std::initializer_list<engine::ui::Selectable*>{
             comfort.fullscreenToggle.Get(), comfort.reducedMotionToggle.Get(), comfort.shapeCuesToggle.Get(),
             comfort.textSizeButton.Get()}) {
        items.emplace_back(each);
    }
    items.emplace_back(&close);
    // The list begins with the tab buttons General, Controls and Comfort, so item 2 is Comfort's
    // own button and the focus stays where the player pressed. Reordering the tabs means changing
    // this number and the one in BuildControls.
    KeyboardNavigator::Add(content, comfort, std::move(items), &close).firstItem = 2;
}

} // namespace

// Adds everything under the given canvas and returns the manager that holds the references. Call
// it once for each settings window wanted, as every call creates a new set of objects.
SettingsUIManager& SettingsUIBuilder::Build(GameObject& canvas) {
    GameObject& object = W::FullScreen(canvas, "Settings");
    auto& settings = object.AddComponent<SettingsUIManager>();
    auto& background = W::FullScreen(object, "Background").AddComponent<engine::ui::Image>();
    background.color = UIConfig::I().grayBackgroundColor;
    settings.background = &background;

    GameObject& common = W::FullScreen(object, "Common");
    auto& commonWindow = common.AddComponent<MenuWindow>();
    // Only the common part is listed as hideable here; the popups built further down are its
    // siblings and so are not hidden along with it.
    settings.hideableElements.emplace_back(&commonWindow);
    // The tabs' row is the card's title band: each tab names what it shows.
    GameObject& card = CardOn(common, "Card", {1560.0f, 960.0f}, "");
    engine::ui::Button& close = CloseButton(card);
    settings.closeSettingsButton = &close;

    auto& tabs = card.AddComponent<TabContainer>();
    settings.tabContainer = &tabs;
    // The one tab's content lives beside the common part, so hiding one leaves the other alone.
    GameObject& content = W::Place(object, "GeneralContent", {0.5f, 0.44f}, {1480.0f, 760.0f});
    auto& general = content.AddComponent<MenuWindow>();
    Tab& tab = TabButton(card, tabs, "str_settings_tab_general", {0.18f, 0.9f}, general);
    // These lie on the card and hide with it.
    GameObject& controlsContent = W::Place(common, "ControlsContent", {0.5f, 0.44f}, {1480.0f, 760.0f});
    auto& controls = controlsContent.AddComponent<ControlsUI>();
    Tab& controlsTab = TabButton(card, tabs, "str_settings_tab_controls", {0.44f, 0.9f}, controls);
    GameObject& comfortContent = W::Place(common, "ComfortContent", {0.5f, 0.44f}, {1480.0f, 760.0f});
    auto& comfort = comfortContent.AddComponent<ComfortUI>();
    Tab& comfortTab = TabButton(card, tabs, "str_settings_tab_comfort", {0.7f, 0.9f}, comfort);
    settings.controlsUI = &controls;
    settings.comfortUI = &comfort;
    std::vector<engine::core::WeakRef<engine::ui::Selectable>> tabItems;
    // The tabs' buttons are collected once, before any of the three focus lists is made, because
    // all three lists include them.
    for (Tab* each : {&tab, &controlsTab, &comfortTab}) {
        tabItems.emplace_back(each->GetGameObject().GetComponent<engine::ui::Button>());
    }
    BuildControls(controls, tabItems, close);
    BuildComfort(comfort, tabItems, close);

    std::vector<engine::core::WeakRef<engine::ui::Selectable>> items;
    GameObject* row = nullptr;
    // The order of these rows is also the order of the focus, so a new row has to be added to
    // `items` at the same point where it is placed.
    Row(content, "Music", "ui/Music", "str_settings_music", 0.84f, row);
    settings.musicVolumeSlider = &VolumeSlider(*row, {0.74f, 0.5f}, "uiMusicSlider");
    items.emplace_back(settings.musicVolumeSlider.Get());
    Row(content, "Effects", "ui/Effects", "str_settings_effects", 0.62f, row);
    settings.effectsVolumeSlider = &VolumeSlider(*row, {0.74f, 0.5f}, "uiEffectsSlider");
    items.emplace_back(settings.effectsVolumeSlider.Get());
    SlideToggle* slide = nullptr;
    Row(content, "Notifications", "ui/Bell", "str_settings_notifications", 0.4f, row);
    settings.notificationsToggle = &Switch(*row, {0.74f, 0.5f}, slide);
    items.emplace_back(settings.notificationsToggle.Get());
    Row(content, "BananaSkin", "ui/Banana", "str_settings_banana", 0.18f, row);
    // The row itself is kept besides its switch, which lets the manager treat the whole line as
    // one, icon and label included.
    settings.bananaSkinPlate = row;
    settings.bananaSkinToggle = &Switch(*row, {0.74f, 0.5f}, slide);
    items.emplace_back(settings.bananaSkinToggle.Get());

    // The right-hand column goes down in steps of 0.145, from 0.9 to 0.175. On a height of 760 a
    // step is about 110, and the buttons are 104 high, which leaves about 6 between them.
    engine::ui::Button& language =
        RowButtonWithIcon(content, "Language", "ui/Globe", "str_settings_language", 0.9f);
    settings.openLanguageButton = &language;
    GameObject& mark =
        W::Place(language.GetGameObject(), "Abbreviation", {1.0f, 0.5f}, {120.0f, 70.0f}, {-80.0f, 4.0f});
    mark.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Pill");
    settings.languageAbbreviationText =
        &W::Label(mark, "Text", "", false, {0.5f, 0.5f}, {110.0f, 60.0f}, 34.0f);
    // Overrides the label placement from RowButtonWithIcon, since this button also carries the
    // pill with the language's abbreviation. The pill covers 420 to 540 from the left; the label,
    // now 560 - 280 = 280 wide and shifted by -20, covers 120 to 400, between the icon, which ends
    // at 102, and the pill.
    if (GameObject* label = language.GetGameObject().FindChild("Label")) {
        RectTransform::Of(*label).sizeDelta = {RowButton.x - 280.0f, RowButton.y};
        RectTransform::Of(*label).anchoredPosition = {-20.0f, 0.0f};
    }
    settings.profileButton =
        &RowButtonWithIcon(content, "Profile", "ui/Profile", "str_settings_profile", 0.755f);
    settings.playTutorialButton =
        &RowButtonWithIcon(content, "Tutorial", "ui/Tutorial", "str_settings_tutorial", 0.61f);
    settings.developersButton =
        &RowButtonWithIcon(content, "Developers", "ui/Team", "str_settings_developers", 0.465f);
    settings.privacyPolicyButton =
        &RowButtonWithIcon(content, "Privacy", "ui/Shield", "str_settings_privacy", 0.32f);
    // Last, so that where no store can be reached its place is not a hole in the column.
    settings.rateUsButton = &RowButtonWithIcon(content, "Rate", "ui/Star", "str_settings_rate", 0.175f);
    // Listed from top to bottom, after the left-hand column, so the focus goes through one column
    // and then the other.
    for (engine::ui::Button* button :
         {settings.openLanguageButton.Get(), settings.profileButton.Get(), settings.playTutorialButton.Get(),
          settings.developersButton.Get(), settings.privacyPolicyButton.Get(), settings.rateUsButton.Get()}) {
        items.emplace_back(button);
    }
    items.emplace_back(&close);
    // The tabs come after the rows: the focus starts on the first setting, and Up from it reaches them.
    items.insert(items.end(), tabItems.begin(), tabItems.end());
    KeyboardNavigator::Add(object, settings, items, &close);

    // The popups are added to the settings object itself, beside the common part, so hiding the
    // card does not take an open popup with it.
    BuildLanguageMenu(object, settings);
    BuildProfile(object, settings);
    BuildDevelopers(object, settings);
    BuildPrivacy(object, settings);
    Localizable* store = nullptr;
    settings.marketRedirectionWarning =
        &BuildWarning(object, "MarketWarning", "str_redirect_store_text", &store);
    // Fills the store's name into the translated message. `store` is used unchecked: BuildWarning
    // must keep making the body as a localised label, or there is no Localizable to return. The
    // manager keeps the pointer too, so the name can be replaced later.
    store->UpdateParams({std::string("Google Play")});
    settings.marketLocalizable = store;
    return settings;
}

// Stands directly on the canvas, independent of the settings window. The card has no title because
// its two pages bring their own.
RateUsMenu& SettingsUIBuilder::BuildRateUs(GameObject& canvas) {
    auto [rate, card] = Popup<RateUsMenu>(canvas, "RateUs", {1100.0f, 700.0f}, "");
    // The question and the thank-you fill the same card as two separate windows; RateUsMenu::Init
    // opens the first and keeps the second closed, so they are not meant to be seen together.
    GameObject& ask = W::FullScreen(*card, "Rate");
    rate->rateMenu = &ask.AddComponent<MenuWindow>();
    W::Label(ask, "Title", "str_rate_us_title", true, {0.5f, 0.86f}, {900.0f, 110.0f}, 62.0f, W::Ink);
    W::Label(ask, "Body", "str_rate_us_text", true, {0.5f, 0.6f}, {900.0f, 160.0f}, 44.0f, W::Ink);
    // The stars are pictures only and take no rating. They stand at 0.3 to 0.7 of the width, 110
    // apart on a card of 1100, which leaves 20 between pictures 90 wide.
    for (int i = 0; i < 5; ++i) {
        W::Icon(ask, "Star" + std::to_string(i + 1), "ui/Star", {0.3f + 0.1f * static_cast<float>(i), 0.4f},
                {90.0f, 90.0f});
    }
    rate->notNowButton =
        &W::Button(ask, "NotNow", "ui/ButtonBlue", "str_rate_later", {0.28f, 0.16f}, W::WideButton);
    rate->rateButton =
        &W::Button(ask, "RateButton", "ui/ButtonGreen", "str_rate_now", {0.72f, 0.16f}, W::WideButton);
    GameObject& thanks = W::FullScreen(*card, "Thanks");
    rate->thanksMenu = &thanks.AddComponent<MenuWindow>();
    W::Label(thanks, "Title", "str_rate_thanks_title", true, {0.5f, 0.86f}, {900.0f, 110.0f}, 62.0f, W::Ink);
    W::Label(thanks, "Body", "str_rate_thanks_text", true, {0.5f, 0.55f}, {900.0f, 160.0f}, 44.0f, W::Ink);
    rate->continueButton =
        &W::Button(thanks, "Continue", "ui/ButtonGreen", "str_continue", {0.5f, 0.18f}, W::WideButton);
    // Each page has a navigator bound to its own window and not to the popup, so the focus list
    // changes with the page. "Not now" comes first, so the focus does not start on rating.
    KeyboardNavigator::Add(ask, *rate->rateMenu, {rate->notNowButton.Get(), rate->rateButton.Get()},
                           rate->notNowButton.Get())
        .horizontal = true;
    KeyboardNavigator::Add(thanks, *rate->thanksMenu, {rate->continueButton.Get()},
                           rate->continueButton.Get());
    return *rate;
}

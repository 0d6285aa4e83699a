/*
 * Builds a level's whole interface in code: one canvas object that carries InGameUIManager, with
 * the HUD, the menu screens, the shop, the top bar, the settings and the star effects as its
 * children. Build creates the canvas and the manager first, then hands both to helpers that store
 * the widgets the manager needs in its fields. Creation order is also drawing order, so a helper's
 * place in Build matters. The window lists come last, because they are filled from fields the
 * earlier steps have set.
 */
#include "game/presentation/ingame/InGameUIBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/MenuWindowAudioObserver.h"
#include "game/characters/pig/JoystickManager.h"
#include "game/level/timer/TimerFlicker.h"
#include "game/level/timer/TimerStarsController.h"
#include "game/level/timer/TimerUI.h"
#include "game/presentation/common/KeyboardNavigator.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/TutorialWindow.h"
#include "game/presentation/common/UIBuilder.h"
#include "game/presentation/common/UIConfig.h"
#include "game/presentation/ingame/DeathScreenUIController.h"
#include "game/presentation/ingame/InGameUIManager.h"
#include "game/presentation/ingame/LevelPassedUIController.h"
#include "game/presentation/ingame/NoTriesLeftUIController.h"
#include "game/presentation/ingame/PauseMenuUIController.h"
#include "game/presentation/ingame/StarsUIAnimator.h"
#include "game/presentation/ingame/TimeExpiredUIController.h"
#include "game/presentation/ingame/TopUIBuilder.h"
#include "game/presentation/ingame/TopUIManager.h"
#include "game/presentation/ingame/UIParticles.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/settings/RateUsMenu.h"
#include "game/presentation/settings/SettingsUIBuilder.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/presentation/shop/ShopMenuUIController.h"
#include "game/presentation/shop/ShopUIBuilder.h"

using engine::core::GameObject;
using engine::math::Vector2;
using W = UIBuilder;

namespace {

// Makes the common frame of a menu screen. The new card comes back through the reference
// parameter, because the return value is the window. BuildScreens passes the same pointer each
// time, so a screen's widgets must be added before the next Screen call moves the pointer on.
template <class Window>
Window& Screen(GameObject& canvas, const std::string& name, const std::string& titleKey, GameObject*& card,
               Vector2 size = {1100.0f, 700.0f}) {
    GameObject& object = GameObject::Create(name, &canvas);
    card = &W::Card(object, titleKey, size);
    Window& window = object.AddComponent<Window>();
    object.AddComponent<MenuWindowAudioObserver>();
    return window;
}

// The row of the smaller buttons along a card's bottom edge that every losing screen and the pause
// menu share.
template <class Window> void MenuAndRestart(GameObject& card, Window& screen, float y) {
    // Window is a template parameter because the two fields are assigned by name on whichever
    // controller is given. The anchors 0.27 and 0.73 lie equally far from the card's middle; only
    // the height differs between callers, 0.2 on the pause menu and 0.17 on the death and time
    // screens.
    screen.toMainMenuButton =
        &W::Button(card, "ToMainMenu", "ui/ButtonBlue", "str_to_menu", {0.27f, y}, W::WideButton);
    screen.restartButton =
        &W::Button(card, "Restart", "ui/ButtonOrange", "str_restart", {0.73f, y}, W::WideButton);
}

// Counts and times read as one piece: they shrink rather than wrap ("15 /" above "30").
engine::ui::Text& Number(engine::ui::Text& text) {
    text.wrapping = false;
    return text;
}

// Returns the text's Localizable so that a controller can swap the message later; screens with one
// fixed message ignore the result.
Localizable* Body(GameObject& card, const std::string& key, float y = 0.64f) {
    return W::Label(card, "Body", key, true, {0.5f, y}, {900.0f, 160.0f}, 44.0f, W::Ink)
        .GetGameObject()
        .GetComponent<Localizable>();
}

// Fills two separate layers: InfoPanels, a window with health, key, timer and pause button, and
// Input, with the stick and the bomb button. Being apart, they can be switched independently, the
// first as a window and the second through SetInputActive.
void BuildHud(GameObject& canvas, InGameUIManager& ui) {
    GameObject& panels = W::FullScreen(canvas, "InfoPanels");
    ui.infoPanelsWindow = &panels.AddComponent<MenuWindow>();
    auto& panelsAnimator = panels.AddComponent<engine::anim::Animator>();
    panelsAnimator.LoadController("animators/InfoPanels");
    // Unscaled time keeps the panels' clips moving while a menu has the game frozen, since the
    // panels open and close along with those menus.
    panelsAnimator.SetUpdateMode(engine::anim::AnimatorUpdateMode::UnscaledTime);
    ui.infoPanelsAnimator = &panelsAnimator;

    // Anchors are fractions of the parent with y growing upwards, and the last pair is an offset
    // from the anchor: {0, 1} with {200, -85} means 200 units right of and 85 below the top left
    // corner.
    GameObject& hp = W::Place(panels, "HP", {0.0f, 1.0f}, {330.0f, 110.0f}, {200.0f, -85.0f});
    hp.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Pill");
    W::Icon(hp, "Heart", "ui/Heart", {0.2f, 0.5f}, {84.0f, 84.0f});
    ui.hp = &hp;
    ui.hpAmountText = &Number(W::Label(hp, "Amount", "", false, {0.62f, 0.5f}, {220.0f, 90.0f}, 52.0f));
    engine::ui::Text& hpTime = Number(W::Label(hp, "Timer", "", false, {0.5f, 0.0f}, {300.0f, 60.0f}, 36.0f));
    // Anchored to the pill's bottom edge and moved 40 units down, the countdown hangs beneath the
    // health count. It has an object of its own, so SetHPTimerActive can hide it without touching
    // the pill.
    engine::ui::RectTransform::Of(hpTime.GetGameObject()).anchoredPosition = {0.0f, -40.0f};
    ui.hpTimer = &hpTime.GetGameObject().AddComponent<TimerUI>();

    GameObject& key = W::Place(panels, "KeyPanel", {0.0f, 1.0f}, {130.0f, 110.0f}, {455.0f, -85.0f});
    key.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Pill");
    ui.keyIcon = &W::Icon(key, "Key", "Key", {0.5f, 0.5f}, {80.0f, 80.0f});
    ui.keyPanel = &key;
    GameObject& held =
        W::Icon(key, "Held", "ui/Check", {1.0f, 0.0f}, {56.0f, 56.0f}, {-8.0f, 8.0f}).GetGameObject();
    held.SetActive(false);
    ui.keyHeldMark = &held;

    GameObject& timer = W::Place(panels, "Timer", {0.5f, 1.0f}, {560.0f, 120.0f}, {0.0f, -85.0f});
    timer.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Pill");
    W::Icon(timer, "Clock", "ui/Clock", {0.1f, 0.5f}, {76.0f, 76.0f});
    ui.levelTimer = &Number(W::Label(timer, "Time", "", false, {0.38f, 0.5f}, {220.0f, 100.0f}, 64.0f))
                         .GetGameObject()
                         .AddComponent<TimerUI>();
    // The level timer sets "flicking" for the last tenth of the time; the clip blinks the digits, and
    // stops with the game when it is frozen.
    GameObject& time = ui.levelTimer->GetGameObject();
    auto& flicker = time.AddComponent<TimerFlicker>();
    GameObject& warning = W::Place(timer, "Warning", {0.0f, 0.5f}, {70.0f, 70.0f}, {-20.0f, 0.0f});
    warning.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Warning");
    warning.SetActive(false);
    flicker.warningMark = &warning;
    time.AddComponent<engine::anim::Animator>().LoadController("animators/Timer");
    auto& stars = timer.AddComponent<TimerStarsController>();
    stars.normalStarFill = W::Sprite("ui/Star");
    stars.challangeStarFill = W::Sprite("ui/StarHard");
    // Pointers to the three named fields let the loop fill star1, star2 and star3 by index.
    engine::core::WeakRef<engine::ui::Image>* icons[] = {&stars.star1, &stars.star2, &stars.star3};
    for (int i = 0; i < 3; ++i) {
        // Gives 0.66, 0.78 and 0.90, all to the right of the time at 0.38.
        const float x = 0.66f + 0.12f * static_cast<float>(i);
        const std::string name = "Star" + std::to_string(i + 1);
        // The empty star is created first, so it lies under the filled one and shows through as
        // that drains.
        W::Icon(timer, name + "Back", "ui/StarEmpty", {x, 0.5f}, {64.0f, 64.0f});
        engine::ui::Image& star = W::Icon(timer, name, "ui/Star", {x, 0.5f}, {64.0f, 64.0f});
        // Drains from the top as its time runs out.
        star.type = engine::ui::ImageType::Filled;
        star.fillMethod = engine::ui::FillMethod::Vertical;
        *icons[i] = &star;
    }
    ui.timerStarsController = &stars;

    engine::ui::Button& pause =
        W::Button(panels, "Pause", "ui/Pause", "", {1.0f, 1.0f}, {W::ThumbSize, W::ThumbSize});
    engine::ui::RectTransform::Of(pause.GetGameObject()).anchoredPosition = {-100.0f, -100.0f};
    ui.openPauseMenuButton = &pause;

    GameObject& input = W::FullScreen(canvas, "Input");
    ui.input = &input;
    ui.inputGroup = &input.AddComponent<engine::ui::CanvasGroup>();
    GameObject& stick = GameObject::Create("Joystick", &input);
    auto& stickRect = engine::ui::RectTransform::Of(stick);
    // The left part of the screen below the panels: wherever the thumb lands there.
    stickRect.SetAnchors({0.0f, 0.0f}, {0.5f, 0.78f});
    // With no extra size the rectangle equals the span of its anchors: on a canvas of 2000 by 1000
    // units, 1000 by 780 from the bottom left corner. InGameUIManager::Update passes this
    // rectangle to the stick as its touch area, so changing it changes where the stick answers.
    stickRect.sizeDelta = {0.0f, 0.0f};
    ui.joystickManager = &stick.AddComponent<JoystickManager>();
    engine::ui::Button& bomb =
        W::Button(input, "PlaceBomb", "ui/BombButton", "", {1.0f, 0.0f}, {250.0f, 250.0f});
    engine::ui::RectTransform::Of(bomb.GetGameObject()).anchoredPosition = {-210.0f, 210.0f};
    ui.placeBombButton = &bomb;
    ui.placeBombImage = bomb.GetGameObject().GetComponent<engine::ui::Image>();

    // Has the size and place of the pause button above, but is a child of the canvas instead of
    // InfoPanels, so it does not depend on the panels being open.
    engine::ui::Button& transition = W::Button(canvas, "PauseDuringTransition", "ui/Pause", "", {1.0f, 1.0f},
                                               {W::ThumbSize, W::ThumbSize});
    engine::ui::RectTransform::Of(transition.GetGameObject()).anchoredPosition = {-100.0f, -100.0f};
    ui.openPauseMenuDuringTransitionButton = &transition.GetGameObject().AddComponent<MenuWindowButton>();
}

// Creates the menu screens one after another through a single card pointer. Buttons must exist
// before their screen's KeyboardNavigator is added, because Get() reads the references at that
// moment.
void BuildScreens(GameObject& canvas, InGameUIManager& ui) {
    GameObject* card = nullptr;

    auto& pause = Screen<PauseMenuUIController>(canvas, "PauseMenu", "str_pause_title", card);
    pause.closeButton =
        &W::Button(*card, "Continue", "ui/ButtonGreen", "str_continue", {0.5f, 0.55f}, W::BigButton);
    MenuAndRestart(*card, pause, 0.2f);
    engine::ui::Button& settings =
        W::Button(*card, "OpenSettings", "ui/Settings", "", {0.0f, 1.0f}, {W::ThumbSize, W::ThumbSize});
    // Inside the card's top corner, below the title band: on the card's edge it would sit on the frame
    // and, on wide short screens, on the top bar's tries.
    engine::ui::RectTransform::Of(settings.GetGameObject()).anchoredPosition = {150.0f, -250.0f};
    pause.openSettingsButton = &settings;
    ui.pauseMenuUI = &pause;
    // The close button is passed twice: as the first item and as the separate last argument, where
    // the other screens pass nullptr. Build later appends the top bar's shop button to this list.
    KeyboardNavigator::Add(
        pause.GetGameObject(), pause,
        {pause.closeButton.Get(), pause.toMainMenuButton.Get(), pause.restartButton.Get(), &settings},
        pause.closeButton.Get());

    // The farmer's title and text are only starting content: ShowDeathScreen calls ShowCause with
    // the real source before opening. That is why this screen keeps references to both title and
    // body.
    auto& death = Screen<DeathScreenUIController>(
        canvas, "DeathScreen", DeathScreenUIController::TitleKey(DeathSource::Farmer), card);
    death.title = card->FindChild("Title")->GetComponent<Localizable>();
    death.body = Body(*card, DeathScreenUIController::TextKey(DeathSource::Farmer));
    death.reviveButton =
        &W::Button(*card, "Revive", "ui/ButtonGreen", "str_revive", {0.5f, 0.42f}, W::BigButton);
    MenuAndRestart(*card, death, 0.17f);
    ui.deathScreenUI = &death;
    KeyboardNavigator::Add(
        death.GetGameObject(), death,
        {death.reviveButton.Get(), death.toMainMenuButton.Get(), death.restartButton.Get()}, nullptr)
        .closes = false;

    auto& expired = Screen<TimeExpiredUIController>(canvas, "TimeExpired", "str_time_expired_title", card);
    expired.body = Body(*card, TimeExpiredUIController::ExitClosedKey);
    expired.restoreTimeButton =
        &W::Button(*card, "RestoreTime", "ui/ButtonGreen", "str_add_time", {0.5f, 0.42f}, W::BigButton);
    MenuAndRestart(*card, expired, 0.17f);
    ui.timeExpiredUI = &expired;
    KeyboardNavigator::Add(
        expired.GetGameObject(), expired,
        {expired.restoreTimeButton.Get(), expired.toMainMenuButton.Get(), expired.restartButton.Get()},
        nullptr)
        .closes = false;

    auto& passed = Screen<LevelPassedUIController>(canvas, "LevelPassed", "str_level_passed_title", card,
                                                   {1250.0f, 720.0f});
    passed.normalStar = W::Sprite("ui/Star");
    passed.challangeStar = W::Sprite("ui/StarHard");
    // The row is scaled up as a whole, so that the outer stars keep their sizes beside the middle one.
    GameObject& row = W::Place(*card, "Stars", {0.5f, 0.55f}, {0.0f, 0.0f});
    row.GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
    passed.starSpacing = 120.0f;
    for (int i = 0; i < 3; ++i) {
        // The middle star, i == 1, is 100 units wide and the row's scale of 1.5 draws it 150 wide.
        // All three begin at the row's centre; starSpacing gives the controller the distance
        // between them.
        const float size = i == 1 ? 100.0f : LevelPassedUIController::OuterStarSize;
        engine::ui::Image& star =
            W::Icon(row, "Star" + std::to_string(i + 1), "ui/Star", {0.5f, 0.5f}, {size, size});
        passed.stars.emplace_back(&star.GetGameObject());
        passed.starsRenderers.emplace_back(&star);
    }
    passed.toMainMenuButton =
        &W::Button(*card, "ToMainMenu", "ui/ButtonBlue", "str_to_menu", {0.2f, 0.17f}, W::WideButton);
    passed.restartButton =
        &W::Button(*card, "Restart", "ui/ButtonOrange", "str_restart", {0.5f, 0.17f}, W::WideButton);
    // The holder fills the card, so the button's anchor still counts from the card's edges and
    // lines it up with the other two: 0.2, 0.5 and 0.8 at height 0.17.
    GameObject& holder = W::FullScreen(*card, "ContinueHolder");
    passed.continueButton =
        &W::Button(holder, "Continue", "ui/ButtonGreen", "str_continue", {0.8f, 0.17f}, W::WideButton);
    ui.levelPassedUI = &passed;
    KeyboardNavigator::Add(
        passed.GetGameObject(), passed,
        {passed.continueButton.Get(), passed.toMainMenuButton.Get(), passed.restartButton.Get()}, nullptr)
        .closes = false;

    // Taller than the other cards: two rows of buttons under the text, both clear of the bottom frame.
    auto& noTries =
        Screen<NoTriesLeftUIController>(canvas, "NoTriesLeft", "str_no_tries_title", card, {1100.0f, 780.0f});
    Body(*card, "str_no_tries_text", 0.66f);
    noTries.restoreTryButton =
        &W::Button(*card, "RestoreTry", "ui/ButtonGreen", "str_get_tries", {0.5f, 0.42f}, W::BigButton);
    noTries.toMainMenuButton =
        &W::Button(*card, "ToMainMenu", "ui/ButtonBlue", "str_to_menu", {0.5f, 0.17f}, W::WideButton);
    ui.noTriesLeftUI = &noTries;
    KeyboardNavigator::Add(noTries.GetGameObject(), noTries,
                           {noTries.restoreTryButton.Get(), noTries.toMainMenuButton.Get()}, nullptr)
        .closes = false;

    auto& soon = Screen<MenuWindow>(canvas, "ComingSoon", "str_coming_soon_title", card);
    Body(*card, "str_coming_soon_text", 0.58f);
    // This screen is a plain MenuWindow with no controller class of its own, so its one button is
    // stored on the manager.
    ui.comingSoonToMainMenuButton =
        &W::Button(*card, "ToMainMenu", "ui/ButtonGreen", "str_to_menu", {0.5f, 0.2f}, W::BigButton);
    ui.comingSoonScreen = &soon;
    KeyboardNavigator::Add(soon.GetGameObject(), soon, {ui.comingSoonToMainMenuButton.Get()}, nullptr)
        .closes = false;

    ui.rateUsMenu = &SettingsUIBuilder::BuildRateUs(canvas);

    // A tap anywhere dismisses the tip, once its short delay is over; Enter presses its button.
    auto& tutorial = Screen<TutorialWindow>(canvas, "FirstLevelTutorial", "str_tutorial_title", card);
    Body(*card, "str_tutorial_first_level", 0.58f);
    engine::ui::Button& ok = W::Button(*card, "Ok", "ui/ButtonGreen", "str_ok", {0.5f, 0.2f}, W::BigButton);
    // The button reports to the window through Press instead of calling the manager. Both lambdas
    // hold references, which works because button, window and manager all belong to this one
    // canvas.
    ok.onClick.Subscribe([&tutorial] { tutorial.Press(); });
    tutorial.OnClick.Subscribe([&ui](engine::ui::PointerEventData&) { ui.ClickFirstLevelTutorial(); });
    ui.firstLevelTutorial = &tutorial;
    KeyboardNavigator::Add(tutorial.GetGameObject(), tutorial, {&ok}, nullptr);
}

void BuildTopBar(GameObject& canvas, InGameUIManager& ui) {
    ui.topUI = &TopUIBuilder::Build(canvas);
}

// Runs last in Build, so stars and confetti draw over everything else on the canvas. Each star and
// its sparks share one point and are stored under the same index in starImages and
// particleSystems, which must stay in step.
void BuildStarsAnimation(GameObject& canvas, InGameUIManager& ui) {
    GameObject& overlay = W::FullScreen(canvas, "StarsAnimation");
    // Invisible until it plays; it never takes a tap.
    auto& group = overlay.AddComponent<engine::ui::CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(false);
    auto& animator = overlay.AddComponent<engine::anim::Animator>();
    animator.SetUpdateMode(engine::anim::AnimatorUpdateMode::UnscaledTime);
    animator.LoadController("animators/StarsUI");
    auto& stars = overlay.AddComponent<StarsUIAnimator>();
    stars.easyStar = W::Sprite("ui/Star");
    stars.hardStar = W::Sprite("ui/StarHard");
    engine::ui::Text& level =
        W::Label(overlay, "Level", "strwp_level", true, {0.5f, 0.74f}, {900.0f, 130.0f}, 96.0f);
    level.GetGameObject().GetComponent<Localizable>()->UpdateParams({1});
    stars.levelText = level.GetGameObject().GetComponent<Localizable>();
    for (int i = 0; i < 3; ++i) {
        // Gives a shallow arch: {0.38, 0.52}, {0.50, 0.55} and {0.62, 0.52}.
        const Vector2 at{0.38f + 0.12f * static_cast<float>(i), i == 1 ? 0.55f : 0.52f};
        engine::ui::Image& star =
            W::Icon(overlay, "Star" + std::to_string(i + 1), "ui/Star", at, {180.0f, 180.0f});
        star.GetGameObject().SetActive(false);
        stars.starImages.emplace_back(&star);
        auto& sparks = W::Place(overlay, "Sparks" + std::to_string(i + 1), at, {10.0f, 10.0f})
                           .AddComponent<UIParticles>();
        stars.particleSystems.emplace_back(&sparks);
    }
    ui.starsAnimator = &stars;

    // A child of the canvas, not of the overlay, whose group starts at alpha 0 and would hide the
    // confetti too.
    auto& confetti = W::Place(canvas, "Confetti", {0.5f, 0.8f}, {10.0f, 10.0f}).AddComponent<UIParticles>();
    confetti.count = 28;
    confetti.speed = 1100.0f;
    confetti.lifetime = 1.4f;
    confetti.size = 30.0f;
    confetti.textureSheetFrame = W::Sprite("ui/Star");
    ui.confettiParticles = &confetti;
}

} // namespace

// Sets up references and layout only. The caller still has to run InGameUIManager::Init on the
// result; until then the pause, shop and menu buttons are not connected to the manager.
InGameUIManager& InGameUIBuilder::Build(const Screens& extraScreens) {
    GameObject& canvasObject = GameObject::Create("InGameUI");
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortOrder = 10;
    canvas.referenceResolution = UIConfig::I().referenceResolution;
    canvas.matchWidthOrHeight = 0.5f;
    auto& ui = canvasObject.AddComponent<InGameUIManager>();

    // Drawn in this order: the HUD, the screens over it, the shop, then the top bar over the shop.
    BuildHud(canvasObject, ui);
    BuildScreens(canvasObject, ui);
    if (extraScreens) {
        extraScreens(canvasObject, ui);
    }
    ui.shopUI = &ShopUIBuilder::Build(canvasObject);
    BuildTopBar(canvasObject, ui);
    // The shop's button sits on the top bar, which shows with the pause menu: reached from it.
    if (auto* keys = ui.pauseMenuUI->GetGameObject().GetComponent<KeyboardNavigator>();
        keys != nullptr && ui.topUI) {
        // Added here because the button does not exist until BuildTopBar has run, well after the
        // pause menu's navigator was made.
        keys->items.emplace_back(ui.topUI->openShopButton.Get());
    }
    ui.settingsUI = &SettingsUIBuilder::Build(canvasObject);
    BuildStarsAnimation(canvasObject, ui);

    // Read by FreezeMenuOpened. The list copies the references as they stand, so it must follow
    // the builders that set them; an earlier copy of shopUI would be empty. The assignment also
    // replaces earlier contents, so windows from extraScreens can join either list only after
    // Build returns.
    ui.freezeWindows = {ui.pauseMenuUI, ui.deathScreenUI, ui.timeExpiredUI,     ui.noTriesLeftUI,
                        ui.shopUI,      ui.rateUsMenu,    ui.firstLevelTutorial};
    // The freeze windows plus levelPassedUI and comingSoonScreen. While one of these is open,
    // leaving the application does not open the pause menu.
    ui.noPauseWindows = {ui.pauseMenuUI,      ui.deathScreenUI, ui.timeExpiredUI,
                         ui.levelPassedUI,    ui.noTriesLeftUI, ui.shopUI,
                         ui.comingSoonScreen, ui.rateUsMenu,    ui.firstLevelTutorial};
    // Over a level Space plants bombs; Enter and the pad's A press, once the screen has faded in.
    for (const auto& window : ui.noPauseWindows) {
        if (window) {
            if (auto* keys = window->GetGameObject().GetComponent<KeyboardNavigator>()) {
                keys->spacePresses = false;
                keys->settleSeconds = UIConfig::I().uiFadeTime;
            }
        }
    }
    return ui;
}

/*
 * Builds the main menu in code as one canvas holding the background, a plate and a map per world,
 * and the windows over them. Build creates the canvas and the manager; the helpers then each add
 * one part, fill in the references of that part's controller and hand it over for the manager to
 * keep. There is one more plate and one more map than there are configs, the extra pair standing
 * for the world still to come. Most positions are anchors, fractions of the parent with y growing
 * upwards, plus an offset in canvas units.
 */
#include "game/presentation/menu/MainMenuUIBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/SwipeDetector.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/level/contents/WorldConfig.h"
#include "game/presentation/common/AnimatedGroupAlpha.h"
#include "game/presentation/common/CurvedSliderUI.h"
#include "game/presentation/common/KeyboardNavigator.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/PosNegButton.h"
#include "game/presentation/common/TutorialWindow.h"
#include "game/presentation/common/UIBuilder.h"
#include "game/presentation/common/UIConfig.h"
#include "game/presentation/ingame/NoTriesLeftUIController.h"
#include "game/presentation/ingame/TopUIBuilder.h"
#include "game/presentation/ingame/TopUIManager.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/menu/BackgroundUIAnimator.h"
#include "game/presentation/menu/LevelButtonUIController.h"
#include "game/presentation/menu/MainMenuAudioObserver.h"
#include "game/presentation/menu/MainMenuUIManager.h"
#include "game/presentation/menu/MenuBackgroundLayers.h"
#include "game/presentation/menu/PlayLevelUIController.h"
#include "game/presentation/menu/ProgressSliderUIController.h"
#include "game/presentation/menu/RequirementsUIController.h"
#include "game/presentation/menu/WorldMenuCloudsController.h"
#include "game/presentation/menu/WorldPlateController.h"
#include "game/presentation/menu/WorldUIManager.h"
#include "game/presentation/settings/RateUsMenu.h"
#include "game/presentation/settings/SettingsUIBuilder.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/presentation/shop/ShopMenuUIController.h"
#include "game/presentation/shop/ShopUIBuilder.h"

#include <cmath>
#include <string>

using engine::core::GameObject;
using engine::math::Color;
using engine::math::Vector2;
using engine::ui::RectTransform;
using W = UIBuilder;

namespace {

constexpr int BackgroundCount = 3; // the pictures behind the menu; later worlds reuse the last

// Gives the localisation key, not the shown name: 2 becomes "str_world2_name".
std::string WorldName(int number) {
    return engine::text::Format("str_world{0}_name", {number});
}

// A pill with a localised title across the top of `parent`.
void Ribbon(GameObject& parent, const std::string& key, Vector2 anchor, Vector2 size) {
    GameObject& ribbon = W::Place(parent, "Title", anchor, size);
    ribbon.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Pill");
    // The text keeps clear of the pill's edges and is half its height: a 700 by 120 ribbon gets a
    // 640 by 110 text area and font size 60.
    W::Label(ribbon, "Text", key, true, {0.5f, 0.5f}, {size.x - 60.0f, size.y - 10.0f}, size.y * 0.5f);
}

// Makes a button that also carries a MenuWindowButton, and returns the latter. The offset moves it
// from its anchor: {1, 1} with {-100, -100} lands inside the top right corner.
MenuWindowButton& WindowButton(GameObject& parent, const std::string& name, const std::string& sprite,
                               const std::string& labelKey, Vector2 anchor, Vector2 size,
                               Vector2 offset = {}) {
    engine::ui::Button& button = W::Button(parent, name, sprite, labelKey, anchor, size);
    RectTransform::Of(button.GetGameObject()).anchoredPosition = offset;
    return button.GetGameObject().AddComponent<MenuWindowButton>();
}

// Builds three stars of which the first `filled` are lit, so 2 gives lit, lit, empty. The
// challenge flag changes only the lit picture; empty stars look the same in both modes.
GameObject& StarRow(GameObject& parent, const std::string& name, int filled, bool challenge, Vector2 anchor) {
    GameObject& row = W::Place(parent, name, anchor, {180.0f, 60.0f});
    for (int i = 0; i < 3; ++i) {
        const std::string sprite = i < filled ? (challenge ? "ui/StarHard" : "ui/Star") : "ui/StarEmpty";
        // The centres fall at 0.18, 0.5 and 0.82 of the row's width; the middle star is larger and
        // raised by 6.
        W::Icon(row, "Star" + std::to_string(i + 1), sprite, {0.18f + 0.32f * static_cast<float>(i), 0.5f},
                {i == 1 ? 64.0f : 54.0f, i == 1 ? 64.0f : 54.0f}, {0.0f, i == 1 ? 6.0f : 0.0f});
    }
    return row;
}

// Stacks the world pictures in one object and hands the animator and the swipe detector to the
// menu. The first picture starts opaque and the others at alpha 0, so world 1 is what shows until
// the animator changes it.
void BuildBackground(GameObject& canvas, MainMenuUIManager& menu) {
    GameObject& background = W::FullScreen(canvas, "Background");
    auto& layers = background.AddComponent<MenuBackgroundLayers>();
    for (int i = 1; i <= BackgroundCount; ++i) {
        GameObject& layer = W::FullScreen(background, "World" + std::to_string(i));
        auto& image = layer.AddComponent<engine::ui::Image>();
        image.sprite = W::Sprite("menu/BackgroundWorld" + std::to_string(i));
        image.raycastTarget = false;
        image.color.a = i == 1 ? 1.0f : 0.0f;
        // Added in world order, so layers[0] is the picture of world 1.
        layers.layers.emplace_back(&image);
    }
    auto& animator = background.AddComponent<engine::anim::Animator>();
    // Unscaled time keeps the background animating even while the game's time scale is zero.
    animator.SetUpdateMode(engine::anim::AnimatorUpdateMode::UnscaledTime);
    animator.LoadController("animators/MenuBackground");
    background.AddComponent<BackgroundUIAnimator>();
    menu.backgroundAnimator = &animator;
    // Swipes start anywhere on the menu, buttons included.
    menu.swipeDetector = &background.AddComponent<engine::input::SwipeDetector>();
}

// Builds one world's plate and gives its controller the texts and the padlock it will work with.
// The padlock and the coming-soon pill start hidden, because nothing here knows the player's
// progress.
WorldPlateController& BuildPlate(GameObject& parent, int number, bool comingSoon) {
    GameObject& object = W::Place(parent, "Plate" + std::to_string(number), {0.5f, 0.53f}, {900.0f, 586.0f});
    auto& plate = object.AddComponent<WorldPlateController>();
    // World 2 has a picture of its own; each other configured world uses the first one, so a world
    // 3 would show PlateWorld1 until a case is added here.
    const std::string picture =
        comingSoon ? "menu/PlateComingSoon" : (number == 2 ? "menu/PlateWorld2" : "menu/PlateWorld1");
    object.AddComponent<engine::ui::Image>().sprite = W::Sprite(picture);
    Ribbon(object, WorldName(number), {0.5f, 1.0f}, {700.0f, 120.0f});

    GameObject& local = W::Place(object, "LocalProgress", {0.24f, 0.12f}, {300.0f, 110.0f});
    local.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Pill");
    W::Icon(local, "Star", "ui/Star", {0.2f, 0.52f}, {80.0f, 80.0f});
    plate.localProgressText = &W::Label(local, "Text", "", false, {0.62f, 0.5f}, {180.0f, 90.0f}, 56.0f);

    GameObject& global = W::Place(object, "GlobalProgress", {0.76f, 0.12f}, {300.0f, 110.0f});
    global.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Pill");
    W::Label(global, "Label", "str_menu_all_worlds", true, {0.5f, 0.76f}, {270.0f, 40.0f}, 28.0f);
    plate.globalProgressText = &W::Label(global, "Text", "", false, {0.5f, 0.36f}, {260.0f, 60.0f}, 48.0f);

    // At 480 wide this pill spans 210 to 690 of the plate's 900, which overlaps both progress
    // pills; shown together with them it would cover parts of both.
    GameObject& soon = W::Place(object, "ComingSoon", {0.5f, 0.12f}, {480.0f, 110.0f});
    soon.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Pill");
    plate.comingSoonText =
        &W::Label(soon, "Text", "str_coming_soon_title", true, {0.5f, 0.5f}, {440.0f, 90.0f}, 52.0f);
    // The pill is switched off rather than the label in it, so comingSoonText becomes visible only
    // once its parent object is active.
    soon.SetActive(false);
    // The coming-soon plate has no world progress of its own: its pill is the coming-soon text.
    global.SetActive(!comingSoon);

    GameObject& lock = W::Place(object, "Lock", {0.5f, 0.55f}, {240.0f, 240.0f});
    lock.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Lock");
    lock.GetComponent<engine::ui::Image>()->raycastTarget = false;
    lock.SetActive(false);
    plate.lockIcon = &lock;
    return plate;
}

// Builds one level's slot, its controller and its pair of clouds. The button and the cloud config
// are appended to their lists in the same call, so the same 0-based index finds a level in
// map.levelButtons and in clouds.levelCloudsConfigs.
void BuildLevelButton(GameObject& content, WorldUIManager& map, int index, WorldMenuCloudsController& clouds,
                      GameObject& cloudLayer) {
    // The path is a wave around the middle line: index 0 lies at {220, 0}, and index 1 one
    // LevelSpacing further right and sin(1.1) * 90, about 80, higher. It stays within 90 either
    // way.
    const float x = 220.0f + MainMenuUIBuilder::LevelSpacing * static_cast<float>(index);
    const float y = std::sin(static_cast<float>(index) * 1.1f) * 90.0f;
    GameObject& slot =
        W::Place(content, "Level" + std::to_string(index + 1), {0.0f, 0.5f}, {200.0f, 200.0f}, {x, y});
    auto& face = slot.AddComponent<engine::ui::Image>();
    face.sprite = W::Sprite("ui/LevelButtonNext");
    slot.AddComponent<engine::ui::Button>();
    auto& pos = slot.AddComponent<PosNegButton>();
    auto& level = slot.AddComponent<LevelButtonUIController>();
    level.button = &pos;
    level.face = &face;
    level.positiveSprite = W::Sprite("ui/LevelButton");
    // The face starts in its negative look and shares that sprite here, so a button whose
    // controller has not been initialised yet looks like a level not passed.
    level.negativeSprite = face.sprite;
    engine::ui::Text& number = W::Label(slot, "Number", LevelButtonUIController::_levelKey, true,
                                        {0.5f, 0.55f}, {180.0f, 80.0f}, 40.0f);
    // The key takes the level's number as its parameter; index 0 is level 1. The controller's Init
    // sets both again.
    number.GetGameObject().GetComponent<Localizable>()->UpdateParams({static_cast<int64_t>(index + 1)});
    level.levelTextObject = number.GetGameObject().GetComponent<Localizable>();
    engine::ui::Image& lock = W::Icon(slot, "Lock", "ui/Lock", {0.5f, 0.5f}, {110.0f, 110.0f});
    level.lockIcon = &lock.GetGameObject();
    // All seven rows are built at the same spot, so they lie on top of one another until the
    // controller's Init leaves at most one of them active.
    level.star0 = &StarRow(slot, "Stars0", 0, false, {0.5f, -0.12f});
    level.star1 = &StarRow(slot, "Stars1", 1, false, {0.5f, -0.12f});
    level.star2 = &StarRow(slot, "Stars2", 2, false, {0.5f, -0.12f});
    level.star3 = &StarRow(slot, "Stars3", 3, false, {0.5f, -0.12f});
    level.star1Challange = &StarRow(slot, "Stars1Challenge", 1, true, {0.5f, -0.12f});
    level.star2Challange = &StarRow(slot, "Stars2Challenge", 2, true, {0.5f, -0.12f});
    level.star3Challange = &StarRow(slot, "Stars3Challenge", 3, true, {0.5f, -0.12f});
    map.levelButtons.emplace_back(&pos);

    // Two clouds over each level; once it opens they drift off to the left, over the open levels.
    LevelCloudConfig cloud;
    // Clouds go into their own layer instead of the slot, so that they cover neighbouring buttons
    // too; the slot's x and y still fit, because both layers fill the same content.
    GameObject& first = W::Place(cloudLayer, "Cloud" + std::to_string(index + 1) + "a", {0.0f, 0.5f},
                                 {330.0f, 206.0f}, {x - 40.0f, y + 40.0f});
    first.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Cloud");
    // Clouds drift across open levels, and as pointer targets they would take the presses meant
    // for the buttons below.
    first.GetComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& second = W::Place(cloudLayer, "Cloud" + std::to_string(index + 1) + "b", {0.0f, 0.5f},
                                  {330.0f, 206.0f}, {x + 40.0f, y - 90.0f});
    second.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Cloud");
    second.GetComponent<engine::ui::Image>()->raycastTarget = false;
    cloud.cloudTransform1 = &RectTransform::Of(first);
    // Targets are measured from the content's left edge: level 1, at x 220, sends its clouds to
    // -1280 and -1680. The second has the longer way, 1940 against 1460.
    cloud.newXPosition1 = x - 1500.0f;
    cloud.cloudTransform2 = &RectTransform::Of(second);
    cloud.newXPosition2 = x - 1900.0f;
    // Slots 3 and 4 stay unset, and Clouds() still lists them, so whoever moves the clouds has to
    // skip absent ones.
    clouds.levelCloudsConfigs.push_back(cloud);
}

// Draws one arc twice, a thick track under a thinner coloured fill, and puts the controller on the
// fill. The caller asks the returned controller for the slider that the map keeps.
ProgressSliderUIController& ProgressBar(GameObject& map, const std::string& name, const std::string& key,
                                        const std::string& star, Vector2 anchor, Color colour) {
    // With relativeSize on, these are fractions of the holder: in 620 by 170 the first point lies
    // about 12 from the left and 43 up. Track and fill must share them, or the fill would leave
    // its track.
    const std::vector<Vector2> arc = {{0.02f, 0.25f}, {0.3f, 0.7f}, {0.7f, 0.7f}, {0.98f, 0.25f}};
    GameObject& holder = W::Place(map, name, anchor, {620.0f, 170.0f});
    // A card behind the bar keeps its texts readable over every world's ground.
    holder.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Card");
    GameObject& track = W::FullScreen(holder, "Track");
    auto& back = track.AddComponent<CurvedSliderUI>();
    back.color = Color(0.62f, 0.5f, 0.33f, 1.0f);
    back.relativeSize = true;
    back.lineCaps = true;
    back.BezierMode = CurvedSliderUI::BezierType::Basic;
    back.SetLineThickness(30.0f);
    back.SetPoints(arc);
    // The track is held at full length, so the part not yet earned stays visible behind the fill.
    back.SetSliderValue(1.0f);
    GameObject& fill = W::FullScreen(holder, "Bar");
    auto& line = fill.AddComponent<CurvedSliderUI>();
    line.color = colour;
    line.relativeSize = true;
    line.lineCaps = true;
    line.BezierMode = CurvedSliderUI::BezierType::Basic;
    line.SetLineThickness(20.0f);
    line.SetPoints(arc);
    W::Icon(holder, "Star", star, {0.12f, 0.78f}, {70.0f, 70.0f});
    W::Label(holder, "Label", key, true, {0.5f, 0.3f}, {360.0f, 56.0f}, 38.0f, W::Ink);
    auto& controller = fill.AddComponent<ProgressSliderUIController>();
    W::Label(fill, "Percent", "", false, {0.88f, 0.78f}, {150.0f, 60.0f}, 44.0f, W::Ink);
    return controller;
}

// Builds one world's full-screen map: its picture, a scrolling row of levels, the two progress
// bars and the way back. A null config stands for the world still to come: the row stays without
// levels, a card with the coming-soon texts appears, and neither progress bar reference of the map
// is set.
WorldUIManager& BuildWorldMap(GameObject& canvas, const WorldConfig* config, int number) {
    GameObject& object = W::FullScreen(canvas, "WorldMap" + std::to_string(number));
    auto& map = object.AddComponent<WorldUIManager>();
    auto& picture = W::FullScreen(object, "Background").AddComponent<engine::ui::Image>();
    picture.sprite = W::Sprite("menu/BackgroundWorld" + std::to_string(std::min(number, BackgroundCount)));
    Ribbon(object, WorldName(number), {0.5f, 0.9f}, {700.0f, 120.0f});

    GameObject& viewport = W::Place(object, "Scroll", {0.5f, 0.5f}, {0.0f, 520.0f}, {0.0f, 30.0f});
    auto& viewRect = RectTransform::Of(viewport);
    // Anchors at 0 and 1 stretch the row sideways, so its width of 0 means exactly as wide as the
    // map, while the height stays 520.
    viewRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    viewport.AddComponent<engine::ui::RectMask2D>();
    // The empty background of the row takes the drags between the buttons.
    viewport.AddComponent<engine::ui::Image>().color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto& scroll = viewport.AddComponent<engine::ui::ScrollRect>();
    map.scroll = &scroll;

    auto& clouds = object.AddComponent<WorldMenuCloudsController>();
    map.cloudsController = &clouds;
    const size_t levels = config != nullptr ? config->levelConfigs.size() : 0;
    GameObject& content = W::Place(viewport, "Content", {0.0f, 0.5f}, {0.0f, 520.0f});
    auto& contentRect = RectTransform::Of(content);
    // With the pivot on the left edge the content grows to the right only, and the first level
    // stays at the start of the row however many levels there are.
    contentRect.pivot = {0.0f, 0.5f};
    // The first level stands 220 from the left edge; the last, at 220 + LevelSpacing * (levels -
    // 1), keeps 220 + LevelSpacing free on its right. Changing the 220 in BuildLevelButton calls
    // for a change here too.
    contentRect.sizeDelta = {440.0f + MainMenuUIBuilder::LevelSpacing * static_cast<float>(levels), 520.0f};
    scroll.content = &contentRect;
    // Order matters: the cloud layer comes second, so it is drawn over the buttons.
    GameObject& buttons = W::FullScreen(content, "Buttons");
    GameObject& cloudLayer = W::FullScreen(content, "Clouds");
    for (size_t i = 0; i < levels; ++i) {
        BuildLevelButton(buttons, map, static_cast<int>(i), clouds, cloudLayer);
    }
    if (config == nullptr) {
        GameObject& soon = W::Place(object, "ComingSoon", {0.5f, 0.5f}, {900.0f, 300.0f});
        soon.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Card");
        W::Label(soon, "Title", "str_coming_soon_title", true, {0.5f, 0.7f}, {800.0f, 100.0f}, 64.0f, W::Ink);
        W::Label(soon, "Text", "str_coming_soon_text", true, {0.5f, 0.32f}, {800.0f, 130.0f}, 38.0f, W::Ink);
    } else {
        ProgressSliderUIController& normal =
            ProgressBar(object, "NormalProgress", "str_normal_mode", "ui/Star", {0.3f, 0.11f},
                        Color(0.24f, 0.73f, 0.36f, 1.0f));
        ProgressSliderUIController& hard =
            ProgressBar(object, "ChallengeProgress", "str_challenge_mode", "ui/StarHard", {0.7f, 0.11f},
                        Color(0.86f, 0.33f, 0.33f, 1.0f));
        map.normalProgressBar = normal.Slider();
        map.challangeProgressBar = hard.Slider();
    }
    map.closeButton = &WindowButton(object, "Close", "ui/Back", "", {0.0f, 0.0f},
                                    {W::ThumbSize, W::ThumbSize}, {110.0f, 110.0f});

    // Comes after the levels and the close button because it refers to both. Items follow the
    // order of the levels, which runs left to right, hence the horizontal setting.
    KeyboardNavigator& keys = KeyboardNavigator::Add(object, map, {}, nullptr);
    keys.horizontal = true;
    for (const auto& button : map.levelButtons) {
        // The map keeps each level as a PosNegButton, while the navigator wants the plain Button
        // on the same object.
        keys.items.emplace_back(button->GetComponent<engine::ui::Button>());
    }
    keys.escapeButton = map.closeButton->Button();
    return map;
}

// Builds one mode's table of star rows with a time text beside each, then stores its controller in
// the window's reference for that mode.
void BuildRequirements(GameObject& column, PlayLevelUIController& window, bool challenge) {
    GameObject& object = W::Place(column, "Requirements", {0.5f, 0.56f}, {460.0f, 250.0f});
    auto& requirements = object.AddComponent<RequirementsUIController>();
    // Listed from three stars down to one, so index i serves 3 - i stars: the top row, i = 0,
    // fills star3requirements.
    engine::core::WeakRef<engine::ui::Text>* rows[] = {
        &requirements.star3requirements, &requirements.star2requirements, &requirements.star1requirements};
    for (int i = 0; i < 3; ++i) {
        // Rows at 0.83, 0.5 and 0.17 of the height, top to bottom.
        const float y = 0.83f - 0.33f * static_cast<float>(i);
        StarRow(object, "Stars" + std::to_string(3 - i), 3 - i, challenge, {0.3f, y});
        *rows[i] = &W::Label(object, "Time" + std::to_string(3 - i), "", false, {0.75f, y}, {200.0f, 70.0f},
                             46.0f, W::Ink);
    }
    object.AddComponent<AnimatedGroupAlpha>();
    auto& animator = object.AddComponent<engine::anim::Animator>();
    animator.SetUpdateMode(engine::anim::AnimatorUpdateMode::UnscaledTime);
    animator.LoadController("animators/Requirements");
    (challenge ? window.challangeRequirementsUI : window.normalRequirementsUI) = &requirements;
}

// Builds the one window that serves all levels. World 1 and level 1 are just what its headers
// start with; the window keeps both Localizable references, so the headers can change without a
// rebuild.
PlayLevelUIController& BuildLevelWindow(GameObject& canvas) {
    GameObject& object = GameObject::Create("PlayLevel", &canvas);
    GameObject& card = W::Card(object, "", {1300.0f, 800.0f});
    auto& window = object.AddComponent<PlayLevelUIController>();
    // Relies on W::Card having made a child named "Title" with a Text and a Localizable on it;
    // neither is tested before use, so renaming that child means changing this line as well.
    engine::ui::Text& title = *card.FindChild("Title")->GetComponent<engine::ui::Text>();
    title.GetGameObject().GetComponent<Localizable>()->UpdateKey("str_world1_name");
    window.worldHeader = title.GetGameObject().GetComponent<Localizable>();
    engine::ui::Text& level =
        W::Label(card, "Level", "strwp_level", true, {0.5f, 0.775f}, {700.0f, 70.0f}, 48.0f, W::Ink);
    level.GetGameObject().GetComponent<Localizable>()->UpdateParams({1});
    window.levelHeader = level.GetGameObject().GetComponent<Localizable>();
    engine::ui::Button& close =
        W::Button(card, "Close", "ui/Close", "", {1.0f, 1.0f}, {W::ThumbSize, W::ThumbSize});
    RectTransform::Of(close.GetGameObject()).anchoredPosition = {-30.0f, -30.0f};
    window.closeButton = &close;

    GameObject& content = W::FullScreen(card, "Content");
    window.content = &content.AddComponent<MenuWindow>();
    window.content->startOpened = true;
    // The first pass builds the normal column at 0.26, the second the challenge column at 0.74.
    // The flag also decides which of the window's references each pass fills.
    for (int c = 0; c < 2; ++c) {
        const bool challenge = c == 1;
        GameObject& column = W::Place(content, challenge ? "Challenge" : "Normal",
                                      {challenge ? 0.74f : 0.26f, 0.4f}, {560.0f, 560.0f});
        W::Label(column, "Header", challenge ? "str_challenge_mode" : "str_normal_mode", true, {0.5f, 0.86f},
                 {520.0f, 70.0f}, 50.0f, W::Ink);
        if (challenge) {
            // The hint has the same anchor as the requirements table, {0.5, 0.56}, so the two
            // would overlap if they were visible together.
            window.challangeLockedHint = &W::Label(column, "Locked", "str_challenge_locked", true,
                                                   {0.5f, 0.56f}, {500.0f, 200.0f}, 38.0f, W::Ink)
                                              .GetGameObject();
        }
        BuildRequirements(column, window, challenge);
        engine::ui::Button& play = W::Button(column, "Play", challenge ? "ui/ButtonOrange" : "ui/ButtonGreen",
                                             "str_play", {0.5f, 0.14f}, {400.0f, 150.0f});
        (challenge ? window.playChallangeButton : window.playNormalButton) = &play;
    }
    KeyboardNavigator& keys = KeyboardNavigator::Add(object, window, {}, nullptr);
    keys.horizontal = true;
    // Set after the loop, since both play buttons exist only then. The keys go through the columns
    // left to right and end at the close button, which Escape shares.
    keys.items = {window.playNormalButton.Get(), window.playChallangeButton.Get(), &close};
    keys.escapeButton = &close;
    return window;
}

// Builds the window that offers more tries or a way out. The button labelled str_close is kept in
// toMainMenuButton, and Escape is tied to that same button.
NoTriesLeftUIController& BuildNoTries(GameObject& canvas) {
    GameObject& object = GameObject::Create("NoTriesLeft", &canvas);
    GameObject& card = W::Card(object, "str_no_tries_title");
    auto& window = object.AddComponent<NoTriesLeftUIController>();
    W::Label(card, "Body", "str_no_tries_text", true, {0.5f, 0.64f}, {900.0f, 160.0f}, 44.0f, W::Ink);
    window.restoreTryButton =
        &W::Button(card, "RestoreTry", "ui/ButtonGreen", "str_get_tries", {0.5f, 0.38f}, W::BigButton);
    window.toMainMenuButton =
        &W::Button(card, "Close", "ui/ButtonBlue", "str_close", {0.5f, 0.13f}, W::WideButton);
    KeyboardNavigator& keys = KeyboardNavigator::Add(object, window, {}, nullptr);
    // Ordered as on the card, from the upper button to the lower one.
    keys.items = {window.restoreTryButton.Get(), window.toMainMenuButton.Get()};
    keys.escapeButton = window.toMainMenuButton.Get();
    return window;
}

// Builds the tutorial steps as separate full-screen windows. They are appended in order, so a
// window's place in menu.tutorials matches the number in its text key: the third, at index 2,
// shows str_menu_tutorial_2.
void BuildTutorials(GameObject& canvas, MainMenuUIManager& menu) {
    // Where each card sits, clear of what its step shows.
    const Vector2 at[] = {{0.5f, 0.5f}, {0.5f, 0.62f}, {0.5f, 0.36f}, {0.5f, 0.8f}, {0.5f, 0.5f}};
    // The count has to agree with the entries of `at` and with the numbered text keys; a sixth
    // step needs a new position first, or at[5] would read past the array.
    for (int i = 0; i < 5; ++i) {
        GameObject& object = W::FullScreen(canvas, "MenuTutorial" + std::to_string(i));
        // A tint over the whole screen, at alpha 0.35 thin enough to leave what the step explains
        // visible.
        object.AddComponent<engine::ui::Image>().color = Color(0.05f, 0.06f, 0.1f, 0.35f);
        auto& window = object.AddComponent<TutorialWindow>();
        // Tall enough that three lines of text stay clear of the card's top band.
        GameObject& card = W::Place(object, "Card", at[i], {1100.0f, 350.0f});
        card.AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Card");
        W::Label(card, "Text", "str_menu_tutorial_" + std::to_string(i), true, {0.5f, 0.5f},
                 {1000.0f, 170.0f}, 42.0f, W::Ink);
        W::Label(card, "Continue", "str_tap_to_continue", true, {0.5f, 0.12f}, {900.0f, 50.0f}, 30.0f,
                 Color(0.48f, 0.29f, 0.12f, 1.0f));
        // The card takes Enter and Space from the windows its step opens below it (the menu presses
        // the card itself).
        auto& keys = object.AddComponent<KeyboardNavigator>();
        keys.window = &window;
        keys.modal = true;
        menu.tutorials.emplace_back(&window);
    }
}

} // namespace

// Creates the manager before the parts, because the helpers for the background and the tutorials
// write straight into it. The configs are read only during the call, so the caller's vector need
// not outlive it. The returned manager is a component of the new canvas object and goes with it.
MainMenuUIManager& MainMenuUIBuilder::Build(const std::vector<WorldConfig>& worldConfigs) {
    GameObject& canvasObject = GameObject::Create("MainMenu");
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortOrder = 0;
    canvas.referenceResolution = UIConfig::I().referenceResolution;
    // Half way between the two: width and height weigh equally when the canvas scales to a screen
    // of another shape.
    canvas.matchWidthOrHeight = 0.5f;
    auto& menu = canvasObject.AddComponent<MainMenuUIManager>();
    canvasObject.AddComponent<MainMenuAudioObserver>();

    // Drawn in this order, back to front.
    BuildBackground(canvasObject, menu);

    GameObject& main = W::FullScreen(canvasObject, "Plates");
    auto& mainWindow = main.AddComponent<MenuWindow>();
    const int worlds = static_cast<int>(worldConfigs.size());
    // Runs one step past the configs: 2 worlds give three plates, the last one marked as coming
    // soon and numbered 3. The test on i in the next line keeps that last step from reading beyond
    // the vector.
    for (int i = 0; i <= worlds; ++i) {
        const int number = i < worlds ? worldConfigs[static_cast<size_t>(i)].number : worlds + 1;
        menu.worldPlates.emplace_back(&BuildPlate(main, number, i == worlds));
    }
    // Each of these controls is kept twice, as the MenuWindowButton and as the Button it returns,
    // so the first assignment has to come before the second.
    menu.previousWorldButtonObject =
        &WindowButton(main, "PreviousWorld", "ui/ArrowLeft", "", {0.1f, 0.53f}, {170.0f, 170.0f});
    menu.previousWorldButton = menu.previousWorldButtonObject->Button();
    menu.nextWorldButtonObject =
        &WindowButton(main, "NextWorld", "ui/ArrowRight", "", {0.9f, 0.53f}, {170.0f, 170.0f});
    menu.nextWorldButton = menu.nextWorldButtonObject->Button();
    menu.playButtonObject =
        &WindowButton(main, "Play", "ui/ButtonGreen", "str_play", {0.5f, 0.1f}, W::BigButton);
    menu.playButton = menu.playButtonObject->Button();

    // This bar belongs to the plates: it comes before the maps, which therefore cover it. The maps
    // have a second bar, worldMenusTopUI, created after them.
    TopUIManager& top = TopUIBuilder::Build(canvasObject, "TopUI");
    menu.topUI = &top;

    // Same bounds and numbering as the loop over the plates, so worldPlates[i] and worldMenus[i]
    // stand for the same world. The null config of the last step selects the coming-soon map.
    for (int i = 0; i <= worlds; ++i) {
        const WorldConfig* config = i < worlds ? &worldConfigs[static_cast<size_t>(i)] : nullptr;
        const int number = config != nullptr ? config->number : worlds + 1;
        menu.worldMenus.emplace_back(&BuildWorldMap(canvasObject, config, number));
    }
    menu.worldMenusTopUI = &TopUIBuilder::Build(canvasObject, "WorldMenusTopUI");
    menu.playLevelUI = &BuildLevelWindow(canvasObject);
    // A child of the canvas rather than of the plates, and created after the maps and the level
    // window, so it is drawn over them; the windows created below cover it in turn.
    menu.openSettingsButton = &WindowButton(canvasObject, "OpenSettings", "ui/Settings", "", {1.0f, 1.0f},
                                            {W::ThumbSize, W::ThumbSize}, {-100.0f, -100.0f});
    menu.noTriesLeftUI = &BuildNoTries(canvasObject);
    ShopMenuUIController& shop = ShopUIBuilder::Build(canvasObject);
    menu.shopUI = &shop;
    menu.rateUsMenu = &SettingsUIBuilder::BuildRateUs(canvasObject);
    menu.settingsUI = &SettingsUIBuilder::Build(canvasObject);
    // Comes last so that the tutorial cards lie over each window built above, the shop and the
    // settings included.
    BuildTutorials(canvasObject, menu);

    // Filled once its members exist. The bar of the world maps is not in this list, so hiding
    // these elements leaves it alone.
    menu.hideableElements = {&mainWindow, menu.openSettingsButton.Get(), &top};
    return menu;
}

/*
 * Builds the tutorial's windows and buttons in code and hands references to them to a
 * TutorialInGameUIManager, which it adds to the canvas. Build is the entry: it places the skip and
 * tip buttons, then the greetings, the lessons, the complete window and the skip dialog, and after
 * them the language button. Keyboard navigation for the greetings and the lessons comes at the
 * very end, because it joins each continue button with the language button, which must exist by
 * then. What most buttons do is connected later, when the scene starts.
 */
#include "game/level/tutorial/TutorialUIBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/MenuWindowAudioObserver.h"
#include "game/level/tutorial/TutorialInGameUIManager.h"
#include "game/presentation/common/KeyboardNavigator.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/TutorialWindow.h"
#include "game/presentation/common/UIBuilder.h"
#include "game/presentation/ingame/InGameUIManager.h"

#include <string>
#include <vector>

using engine::core::GameObject;
using engine::math::Color;
using engine::math::Vector2;
using W = UIBuilder;

namespace {

const Vector2 WideButton{360.0f, W::ThumbSize};
const Color HintInk{0.48f, 0.29f, 0.12f, 1.0f};
// Light enough that the level the lesson talks about stays in sight.
const Color LessonDim{0.05f, 0.06f, 0.1f, 0.3f};

// A rectangle anchored to a corner or an edge of the screen, as the HUD places its controls.
GameObject& Pinned(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                   Vector2 offset) {
    // Both anchors are the same point, so `size` is the real size and `offset` runs from that
    // point to the centre. The exit lesson's arrow, 150 wide at -110 from the right edge,
    // therefore spans 35 to 185 units from that edge.
    GameObject& object = GameObject::Create(name, &parent);
    auto& rect = engine::ui::RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = size;
    rect.anchoredPosition = offset;
    return object;
}

void Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 anchor,
             Vector2 size, Vector2 offset = {}) {
    GameObject& object = Pinned(parent, name, anchor, size, offset);
    auto& image = object.AddComponent<engine::ui::Image>();
    image.sprite = W::Sprite(sprite);
    // Pictures point; the window beneath takes the touch.
    image.raycastTarget = false;
}

// The card's "tap to continue" line is also its button for the keyboard; it draws nothing of its own
// and lets pointers through to the window, so a touch is judged by the window's click area alone.
engine::ui::Button& ContinueLine(GameObject& card, TutorialWindow& window, float y) {
    W::Label(card, "Continue", "str_tap_to_continue", true, {0.5f, y}, {860.0f, 56.0f}, 32.0f, HintInk);
    GameObject& object = W::Place(card, "ContinueButton", {0.5f, y}, {880.0f, 70.0f});
    auto& button = object.AddComponent<engine::ui::Button>();
    // The window is held by reference: the button lives on a card inside that window and goes with
    // it.
    button.onClick.Subscribe([&window] { window.Press(); });
    return button;
}

struct Lesson {
    const char* text;
    Vector2 card;
    Vector2 cardSize;
};

// `card` and `next` are handed back because the caller still has work for them: pictures go on
// some cards, and the button joins the keyboard navigation once the language button is there.
TutorialWindow& LessonWindow(GameObject& canvas, const std::string& name, const Lesson& lesson,
                             GameObject*& card, engine::ui::Button*& next) {
    GameObject& object = W::FullScreen(canvas, name);
    object.AddComponent<engine::ui::Image>().color = LessonDim;
    auto& window = object.AddComponent<TutorialWindow>();
    object.AddComponent<MenuWindowAudioObserver>();
    card = &W::Place(object, "Card", lesson.card, lesson.cardSize);
    card->AddComponent<engine::ui::Image>().sprite = W::Sprite("ui/Card");
    // The card lets touches fall through to the full-screen window, so a press on the card is
    // judged like one beside it.
    card->GetComponent<engine::ui::Image>()->raycastTarget = false;
    // Title and text follow the card's size: a card of 1100 by 300 gets a title 980 wide and a
    // text box of 990 by 144.
    W::Label(*card, "Title", "str_tutorial_title", true, {0.5f, 1.0f - W::CardBandMiddle},
             {lesson.cardSize.x - 120.0f, lesson.cardSize.y * W::CardBandHeight}, 34.0f, HintInk)
        .wrapping = false;
    W::Label(*card, "Text", lesson.text, true, {0.5f, 0.5f},
             {lesson.cardSize.x - 110.0f, lesson.cardSize.y * 0.48f}, 40.0f, W::Ink);
    next = &ContinueLine(*card, window, 0.13f);
    return window;
}

// Where the HUD puts the stick and the bomb button (InGameUIBuilder): a lesson's click area covers the
// control it teaches.
GameObject& StickArea(GameObject& window) {
    GameObject& area = GameObject::Create("ClickArea", &window);
    auto& rect = engine::ui::RectTransform::Of(area);
    // The anchors stretch over the left half and the lower 78 percent of the window, and a zero
    // sizeDelta adds nothing: on a canvas of 1920 by 1080 the area is 960 by 842.4.
    rect.SetAnchors({0.0f, 0.0f}, {0.5f, 0.78f});
    rect.sizeDelta = {0.0f, 0.0f};
    area.AddComponent<engine::ui::Image>().color = Color(1.0f, 0.95f, 0.7f, 0.16f);
    // The area only marks where clicks count; it is drawn, but the window underneath gets the
    // touch.
    area.GetComponent<engine::ui::Image>()->raycastTarget = false;
    return area;
}

// Fills three lists in step, so with empty lists passed in, index i names the same lesson in
// `tutorials`, `windows` and `nexts`. The rows of the table follow the order LessonClicked
// switches on, so moving a row changes which text goes with which step.
void BuildLessons(GameObject& canvas, TutorialInGameUIManager& tutorial, std::vector<MenuWindow*>& windows,
                  std::vector<engine::ui::Button*>& nexts) {
    // The cards sit in the band under the level, clear of the pig and of the control each lesson shows.
    const Lesson lessons[TutorialUIBuilder::LessonCount] = {
        {"str_tutorial_steer", {0.73f, 0.15f}, {960.0f, 300.0f}},
        {"str_tutorial_bomb", {0.4f, 0.15f}, {1100.0f, 300.0f}},
        {"str_tutorial_enemies", {0.5f, 0.15f}, {1150.0f, 300.0f}},
        {"str_tutorial_hp", {0.5f, 0.15f}, {1100.0f, 300.0f}},
        {"str_tutorial_key", {0.5f, 0.15f}, {1150.0f, 300.0f}},
        {"str_tutorial_exit", {0.45f, 0.15f}, {1100.0f, 300.0f}},
    };
    for (int i = 0; i < TutorialUIBuilder::LessonCount; ++i) {
        GameObject* card = nullptr;
        engine::ui::Button* next = nullptr;
        TutorialWindow& window = LessonWindow(canvas, "Tutorial" + std::to_string(i), lessons[i], card, next);
        GameObject& object = window.GetGameObject();
        switch (i) {
        case 0: {
            GameObject& area = StickArea(object);
            // Lessons 0 and 1 take clicks over the control they teach; the others leave
            // `clickAreaToContinue` as the window has it.
            window.clickAreaToContinue = &engine::ui::RectTransform::Of(area);
            Picture(area, "Hand", "ui/TutorialHand", {0.45f, 0.42f}, {150.0f, 190.0f});
            Picture(area, "Left", "ui/TutorialArrowLeft", {0.45f, 0.42f}, {110.0f, 90.0f}, {-170.0f, 40.0f});
            Picture(area, "Right", "ui/TutorialArrowRight", {0.45f, 0.42f}, {110.0f, 90.0f}, {170.0f, 40.0f});
            Picture(area, "Up", "ui/TutorialArrowUp", {0.45f, 0.42f}, {90.0f, 110.0f}, {0.0f, 200.0f});
            break;
        }
        case 1: {
            // Over the HUD's bomb button: 250 units at 210 from the bottom right corner.
            GameObject& area = Pinned(object, "ClickArea", {1.0f, 0.0f}, {300.0f, 300.0f}, {-210.0f, 210.0f});
            // The area runs from 60 to 360 units off both edges, against 85 to 335 for the button,
            // so a tap 25 units beside it still counts.
            window.clickAreaToContinue = &engine::ui::RectTransform::Of(area);
            Picture(area, "Hand", "ui/TutorialHand", {0.5f, 0.5f}, {130.0f, 165.0f}, {30.0f, -40.0f});
            // With its centre at 440 and a height of 125, the arrow ends at 377.5, just above the
            // click area's top at 360.
            Picture(object, "Arrow", "ui/TutorialArrowDown", {1.0f, 0.0f}, {100.0f, 125.0f},
                    {-210.0f, 440.0f});
            break;
        }
        case 2:
            Picture(*card, "Dog", "DogLeft", {0.06f, 0.9f}, {130.0f, 130.0f});
            break;
        case 3:
            // Under the HUD's hit points: 330 units wide at (200, -85) from the top left corner.
            Picture(object, "Arrow", "ui/TutorialArrowUp", {0.0f, 1.0f}, {100.0f, 125.0f}, {200.0f, -225.0f});
            break;
        case 4:
            Picture(*card, "Key", "Key", {0.06f, 0.9f}, {110.0f, 110.0f});
            break;
        default:
            Picture(object, "Arrow", "ui/TutorialArrowRight", {1.0f, 0.5f}, {150.0f, 120.0f},
                    {-110.0f, 0.0f});
            break;
        }
        tutorial.tutorials.emplace_back(&window);
        windows.push_back(&window);
        nexts.push_back(next);
    }
}

TutorialWindow& BuildGreetings(GameObject& canvas, engine::ui::Button*& next) {
    GameObject& object = GameObject::Create("Greetings", &canvas);
    GameObject& card = W::Card(object, "str_tutorial_greetings_title", {1250.0f, 720.0f});
    auto& window = object.AddComponent<TutorialWindow>();
    object.AddComponent<MenuWindowAudioObserver>();
    Picture(card, "Pig", "Pig", {0.5f, 0.57f}, {210.0f, 210.0f});
    W::Label(card, "Text", "str_tutorial_greetings", true, {0.5f, 0.3f}, {1080.0f, 150.0f}, 42.0f, W::Ink);
    next = &ContinueLine(card, window, 0.1f);
    return window;
}

TutorialWindow& BuildComplete(GameObject& canvas, TutorialInGameUIManager& tutorial) {
    GameObject& object = GameObject::Create("Complete", &canvas);
    GameObject& card = W::Card(object, "str_tutorial_complete_title", {1150.0f, 700.0f});
    auto& window = object.AddComponent<TutorialWindow>();
    object.AddComponent<MenuWindowAudioObserver>();
    Picture(card, "Key", "Key", {0.5f, 0.6f}, {150.0f, 150.0f});
    W::Label(card, "Text", "str_tutorial_complete", true, {0.5f, 0.4f}, {1000.0f, 130.0f}, 42.0f, W::Ink);
    engine::ui::Button& again =
        W::Button(card, "Restart", "ui/ButtonOrange", "str_tutorial_again", {0.28f, 0.15f}, WideButton);
    engine::ui::Button& begin =
        W::Button(card, "Begin", "ui/ButtonGreen", "str_tutorial_begin", {0.72f, 0.15f}, WideButton);
    // Only stored here; TutorialInGameUIManager::Init connects them, one to the main menu and the
    // other to a reload of the scene.
    tutorial.beginButton = &begin;
    tutorial.restartButton = &again;
    // Both buttons exist already, so this navigator need not wait for the end of Build. They stand
    // side by side, hence the horizontal setting.
    KeyboardNavigator& keys = KeyboardNavigator::Add(object, window, {&begin, &again}, nullptr);
    keys.horizontal = true;
    return window;
}

void BuildSkip(GameObject& canvas, TutorialInGameUIManager& tutorial) {
    GameObject& object = GameObject::Create("SkipTutorial", &canvas);
    GameObject& card = W::Card(object, "str_tutorial_skip_title", {1000.0f, 600.0f});
    // A plain MenuWindow, not a TutorialWindow: it waits for Yes or No instead of a tap, and
    // ActiveTutorialWindow does not report it.
    auto& window = object.AddComponent<MenuWindow>();
    object.AddComponent<MenuWindowAudioObserver>();
    W::Label(card, "Text", "str_tutorial_skip_text", true, {0.5f, 0.55f}, {860.0f, 150.0f}, 42.0f, W::Ink);
    engine::ui::Button& no = W::Button(card, "No", "ui/ButtonGreen", "str_no", {0.28f, 0.17f}, WideButton);
    engine::ui::Button& yes =
        W::Button(card, "Yes", "ui/ButtonOrange", "str_yes", {0.72f, 0.17f}, WideButton);
    tutorial.skip = &window;
    tutorial.skipNo = &no;
    tutorial.skipYes = &yes;
    KeyboardNavigator& keys = KeyboardNavigator::Add(object, window, {&no, &yes}, nullptr);
    keys.horizontal = true;
    // Escape is tied to No, so backing out of the dialog does not skip the tutorial.
    keys.escapeButton = &no;
}

} // namespace

// Expects the HUD to be built first: with no info panels window yet, the skip and tip buttons land
// on the canvas itself and do not fade with the panels.
TutorialInGameUIManager& TutorialUIBuilder::Build(GameObject& canvas, InGameUIManager& ui) {
    auto& tutorial = canvas.AddComponent<TutorialInGameUIManager>();

    // The skip and tip buttons sit with the HUD's panels, so they fade with them under the level screens.
    GameObject* panels = ui.infoPanelsWindow ? &ui.infoPanelsWindow->GetGameObject() : &canvas;
    engine::ui::Button& skip = W::Button(*panels, "SkipTutorial", "ui/ButtonOrange", "str_tutorial_skip",
                                         {1.0f, 1.0f}, {260.0f, 120.0f});
    // The top right row is measured from the corner: language at 100 units, skip at 330 and tip at
    // 560, all 100 below the edge.
    engine::ui::RectTransform::Of(skip.GetGameObject()).anchoredPosition = {-330.0f, -100.0f};
    tutorial.skipTutorualButton = &skip;
    engine::ui::Button& tip =
        W::Button(*panels, "Tip", "ui/Tip", "", {1.0f, 1.0f}, {W::ThumbSize, W::ThumbSize});
    engine::ui::RectTransform::Of(tip.GetGameObject()).anchoredPosition = {-560.0f, -100.0f};
    tutorial.tipButton = &tip;

    std::vector<MenuWindow*> windows;
    std::vector<engine::ui::Button*> nexts;
    engine::ui::Button* greetingsNext = nullptr;
    TutorialWindow& greetings = BuildGreetings(canvas, greetingsNext);
    tutorial.greetings = &greetings;
    BuildLessons(canvas, tutorial, windows, nexts);
    tutorial.complete = &BuildComplete(canvas, tutorial);
    BuildSkip(canvas, tutorial);

    // Where the pause button is: that one is hidden whenever a tutorial window shows this one.
    engine::ui::Button& language =
        W::Button(canvas, "Language", "ui/Globe", "", {1.0f, 1.0f}, {W::ThumbSize, W::ThumbSize});
    engine::ui::RectTransform::Of(language.GetGameObject()).anchoredPosition = {-100.0f, -100.0f};
    // Gives the button the Open and Close that TutorialInGameUIManager::Init calls as tutorial
    // windows come and go.
    tutorial.languageButton = &language.GetGameObject().AddComponent<MenuWindowButton>();

    KeyboardNavigator::Add(greetings.GetGameObject(), greetings, {greetingsNext, &language}, nullptr);
    // `windows` and `nexts` were filled together, so i pairs a lesson with its own continue
    // button. The complete window and the skip dialog are not in these lists and have navigators
    // of their own.
    for (size_t i = 0; i < windows.size(); ++i) {
        KeyboardNavigator::Add(windows[i]->GetGameObject(), *windows[i], {nexts[i], &language}, nullptr);
    }
    return tutorial;
}

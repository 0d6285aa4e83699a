/*
 * Builds a scene that shows the interface parts side by side: languages, tabs, windows, controls
 * and toasts. UIGallery::Build creates the root canvas and calls one function per area; these
 * share small helpers that place, paint and write, with positions mostly measured from lower-left
 * corners. The windows, the scroll view and the toast manager are also handed to a
 * UIGalleryDirector on the root. The localisation table is shared with the rest of the game, so
 * the language switched while building its card is put back afterwards.
 */
#include "game/presentation/gallery/UIGallery.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SliderAudioObserver.h"
#include "game/audio/ToggleAudioObserver.h"
#include "game/presentation/common/CurvedSliderUI.h"
#include "game/presentation/common/DialogUI.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/PosNegButton.h"
#include "game/presentation/common/SlideToggle.h"
#include "game/presentation/common/Tab.h"
#include "game/presentation/common/TabContainer.h"
#include "game/presentation/common/ToastManager.h"
#include "game/presentation/gallery/UIGalleryDirector.h"
#include "game/presentation/localisation/Localization.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

using engine::core::GameObject;
using engine::math::Color;
using engine::math::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::TextAlignment;

namespace {

// The gallery's own palette: a dark farmyard night with straw and brick accents.
constexpr Color kBackground{0.086f, 0.106f, 0.149f};
constexpr Color kHeader{0.122f, 0.153f, 0.212f};
constexpr Color kCard{0.149f, 0.184f, 0.251f};
// The two row shades alternate, so neighbouring languages can be told apart.
constexpr Color kRowA{0.176f, 0.216f, 0.294f};
constexpr Color kRowB{0.161f, 0.200f, 0.275f};
constexpr Color kTitle{0.965f, 0.780f, 0.361f};
constexpr Color kText{0.933f, 0.949f, 0.976f};
constexpr Color kMuted{0.600f, 0.663f, 0.757f};
// Used for whatever is empty or off: slider and fill backgrounds, the undrawn path, the off side
// of a switch.
constexpr Color kTrack{0.271f, 0.314f, 0.400f};
constexpr Color kAccent{0.980f, 0.553f, 0.333f};
// Button faces: dark enough for kText to read at 4.5:1 or better.
constexpr Color kGreen{0.13f, 0.45f, 0.22f};
constexpr Color kRed{0.70f, 0.16f, 0.18f};
// Light tiles under dark text.
constexpr Color kLeaf{0.357f, 0.757f, 0.451f};
constexpr Color kPink{0.961f, 0.620f, 0.710f};
constexpr Color kSky{0.380f, 0.643f, 0.902f};

// The positions below are worked out for this size. Three columns of cards, each 580 wide, start
// at x 45, 670 and 1295, which leaves 45 units at both edges and between them.
constexpr Vector2 kReference{1920.0f, 1080.0f};
constexpr float kCardTitleHeight = 90.0f;
// Shown once per language column of the table.
constexpr const char* kLanguageKey = "str_notification_not_played_3d_title";

// A rectangle whose lower-left corner sits `at` from its parent's lower-left corner.
GameObject& Place(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    // Both anchors on one point keep the size fixed, so a child does not stretch when its parent
    // changes.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return object;
}

// A rectangle covering its parent, `inset` in from every edge.
GameObject& Stretch(GameObject& parent, const std::string& name, float inset = 0.0f) {
    GameObject& object = GameObject::Create(name, &parent);
    RectTransform::Of(object).StretchToParent({inset, inset});
    return object;
}

// Callers turn raycastTarget off on pieces that are only looked at, so these do not take presses
// from the controls around or beneath them.
Image& Paint(GameObject& object, Color color) {
    Image& image = object.AddComponent<Image>();
    image.color = color;
    return image;
}

// Adds a text that does not wrap by itself: a line too long for its box shrinks instead, down to
// half its font size, so 44 may become 22. The box is the rectangle already on the object.
Text& Write(GameObject& object, std::string content, float fontSize, Color color,
            TextAlignment alignment = TextAlignment::MiddleLeft) {
    Text& text = object.AddComponent<Text>();
    text.text = std::move(content);
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = alignment;
    text.wrapping = false;
    text.bestFit = true;
    text.minFontSize = fontSize * 0.5f;
    return text;
}

// Place and Write in one step, for a text with a rectangle of its own.
Text& Label(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, std::string content,
            float fontSize, Color color = kText, TextAlignment alignment = TextAlignment::MiddleLeft) {
    return Write(Place(parent, name, at, size), std::move(content), fontSize, color, alignment);
}

// A panel with a title along its top; its contents go below kCardTitleHeight.
GameObject& Card(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, std::string title) {
    GameObject& card = Place(parent, name, at, size);
    Paint(card, kCard).raycastTarget = false;
    // On a card 910 high the title box runs from y 830 to 900 and the rule lies at 820, which is
    // where the space for contents ends.
    Label(card, "Title", {28.0f, size.y - kCardTitleHeight + 10.0f},
          {size.x - 56.0f, kCardTitleHeight - 20.0f}, std::move(title), 44.0f, kTitle);
    Paint(Place(card, "Rule", {28.0f, size.y - kCardTitleHeight}, {size.x - 56.0f, 3.0f}), kTrack)
        .raycastTarget = false;
    return card;
}

// A coloured button with a centred caption that says whether it confirms or cancels.
PosNegButton& MakeButton(GameObject& parent, const std::string& name, Vector2 at, Vector2 size,
                         std::string caption, bool positive, float fontSize = 40.0f) {
    GameObject& object = Place(parent, name, at, size);
    Paint(object, positive ? kGreen : kRed);
    // The Button sits on the same object as the PosNegButton that is returned, so callers can
    // reach it with GetComponent, as BuildWindows does for its dialog.
    object.AddComponent<engine::ui::Button>();
    PosNegButton& button = object.AddComponent<PosNegButton>();
    button.positive = positive;
    Write(Stretch(object, "Caption"), std::move(caption), fontSize, kText, TextAlignment::MiddleCenter);
    return button;
}

void BuildHeader(GameObject& canvas) {
    GameObject& header = GameObject::Create("Header", &canvas);
    RectTransform& rect = header.AddComponent<RectTransform>();
    // Anchored along the canvas's top edge with the pivot on that edge: the zero width in
    // sizeDelta means as wide as the canvas, and the 100 units of height hang down from the top.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, 100.0f};
    Paint(header, kHeader).raycastTarget = false;
    Paint(Place(header, "Stripe", {0.0f, 0.0f}, {kReference.x, 4.0f}), kAccent).raycastTarget = false;
    Label(header, "Title", {48.0f, 8.0f}, {560.0f, 88.0f}, "Bristle Dash <size=70%>interface gallery</size>",
          44.0f);
    // The box starts at x 1472 and ends at 1872, so the right-aligned text keeps the same 48 units
    // from the edge as the title on the left.
    Label(header, "Resolution", {kReference.x - 448.0f, 8.0f}, {400.0f, 88.0f}, "1920 × 1080 reference",
          28.0f, kMuted, TextAlignment::MiddleRight);
}

// One row per language column of the table, each showing the same key in that language.
void BuildLanguages(GameObject& canvas) {
    constexpr Vector2 size{580.0f, 910.0f};
    GameObject& card = Card(canvas, "Languages", {45.0f, 40.0f}, size, "Every language");
    constexpr float rowHeight = 84.0f;
    // Rows are 84 high with a gap of 8. The first spans y 726 to 810, and an eighth would end at
    // 82, just above the rich text line, whose box reaches up to 78. A ninth language would need
    // smaller rows.
    constexpr float rowStep = 92.0f;

    Localization& table = Localization::Instance();
    // The loop below switches the table's language, so the current one is kept to be restored
    // after it.
    const LanguageId shown = table.Language();
    float top = size.y - kCardTitleHeight - 10.0f;
    int index = 0;
    // Without language sets the card stays empty and index stays 0, which leads to the warning
    // below.
    if (table.LangSets()) {
        for (const LangSet& column : *table.LangSets()) {
            // Get is asked for the same key each time, so the table has to be switched to the
            // column's language first. The line is kept as a string of its own and does not depend
            // on later switches.
            table.Language(column.Language());
            const std::string line = table.Get(kLanguageKey);
            GameObject& row = Place(card, LanguageName(column.Language()), {20.0f, top - rowHeight},
                                    {size.x - 40.0f, rowHeight});
            Paint(row, index % 2 == 0 ? kRowA : kRowB).raycastTarget = false;
            Paint(Place(row, "Marker", {0.0f, 0.0f}, {6.0f, rowHeight}), kAccent).raycastTarget = false;
            Label(row, "Name", {22.0f, 52.0f}, {300.0f, 28.0f}, LanguageName(column.Language()), 22.0f,
                  kMuted);
            // The row is 540 wide and the text 496, which leaves 22 units on either side.
            Label(row, "Text", {22.0f, 6.0f}, {size.x - 84.0f, 48.0f}, line, 36.0f);
            top -= rowStep;
            ++index;
        }
    }
    // Only the lines above needed another language; everything else shows the player's own.
    table.Language(shown);
    if (index == 0) {
        engine::core::Log::Warning("Interface gallery: the localisation table has no languages.");
    }
    // Tries the rich text tags: sizes relative to the font, and offsets that raise the exponent
    // and lower the index.
    Label(card, "RichText", {28.0f, 14.0f}, {size.x - 56.0f, 64.0f},
          "<size=150%>Big</size>, <size=70%>small</size>, x<voffset=0.45em><size=60%>2</size></voffset> and "
          "H<voffset=-0.2em><size=60%>2</size></voffset>O",
          36.0f, kPink);
}

void BuildTabs(GameObject& canvas) {
    constexpr Vector2 size{580.0f, 430.0f};
    GameObject& card = Card(canvas, "Tabs", {670.0f, 520.0f}, size, "Tabs");
    constexpr float tabWidth = 180.0f;
    constexpr float barHeight = 80.0f;
    // The bar's lower edge comes out at 250. The content area below it runs from 20 to 234,
    // leaving a gap of 16 under the bar.
    const float barY = size.y - kCardTitleHeight - 10.0f - barHeight;
    GameObject& bar = Place(card, "TabBar", {20.0f, barY}, {tabWidth * 3.0f, barHeight});
    GameObject& area = Place(card, "TabContent", {20.0f, 20.0f}, {tabWidth * 3.0f, barY - 36.0f});

    const std::array<const char*, 3> titles = {"Worlds", "Shop", "Settings"};
    const std::array<const char*, 3> pages = {
        "World 1 <size=70%>the farm</size>\n<size=120%>★★★  ★★☆  ★☆☆</size>",
        "Free tries today: 3\n<size=75%>next try in 12:40</size>",
        "Music, sound, language\n<size=75%>and notifications</size>",
    };
    const std::array<Color, 3> shades = {kRowA, kRowB, kRowA};

    TabContainer& container = bar.AddComponent<TabContainer>();
    // The titles, pages and shades are read by the same index, so a further tab needs an entry in
    // each, as well as room in a bar that is three tabs wide.
    for (size_t i = 0; i < titles.size(); ++i) {
        const float x = tabWidth * static_cast<float>(i);
        GameObject& tabObject = Place(bar, std::string("Tab") + titles[i], {x, 0.0f}, {tabWidth, barHeight});
        // An invisible image gives the button an area to press without covering the bar.
        Paint(tabObject, Color::Clear());
        tabObject.AddComponent<engine::ui::Button>();
        Tab& tab = tabObject.AddComponent<Tab>();
        // The title has to be below the tab's object, because that is where Tab looks for its
        // text. It starts at the unselected size; Init restyles the tab it selects.
        Write(Stretch(tabObject, "Title"), titles[i], Tab::UnselectedFontSize, kText,
              TextAlignment::MiddleCenter);

        // All the pages cover the same area, one over the other, and rely on the container to show
        // just the selected one.
        GameObject& page = Stretch(area, std::string("Page") + titles[i]);
        Paint(page, shades[i]).raycastTarget = false;
        Write(Stretch(page, "Text", 24.0f), pages[i], 40.0f, kText, TextAlignment::MiddleCenter);
        tab.content = &page.AddComponent<MenuWindow>();
        container.tabs.emplace_back(&tab);
        // The middle of the tab: 90, 270 and 450. Added together with the tab, so that both lists
        // keep the same order.
        container.dirtXPositions.push_back(x + tabWidth / 2.0f);
    }
    GameObject& dirt = GameObject::Create("Dirt", &bar);
    RectTransform& dirtRect = dirt.AddComponent<RectTransform>();
    dirtRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    // The pivot is the marker's middle, which is why the positions above are tab centres and not
    // left edges.
    dirtRect.pivot = {0.5f, 0.5f};
    dirtRect.sizeDelta = {120.0f, 8.0f};
    Paint(dirt, kAccent).raycastTarget = false;
    container.dirt = &dirtRect;
    // Comes last because Init subscribes to the tabs listed so far and moves the marker at once,
    // here to x 90.
    container.Init(0);
}

// Three windows side by side; the director closes and reopens them in turn. The last is a yes/no
// dialog, whose answers only show on its buttons.
std::vector<engine::core::WeakRef<MenuWindow>> BuildWindows(GameObject& canvas) {
    constexpr Vector2 size{580.0f, 450.0f};
    GameObject& card = Card(canvas, "Windows", {670.0f, 40.0f}, size, "Windows");
    constexpr Vector2 windowSize{170.0f, 320.0f};
    const std::array<Color, 3> colours = {kSky, kLeaf, kAccent};
    std::vector<engine::core::WeakRef<MenuWindow>> windows;
    for (size_t i = 0; i < colours.size(); ++i) {
        const std::string name = "Window" + std::to_string(i + 1);
        // The windows start at x 20, 205 and 390. The last ends at 560, as far from the card's
        // right edge as the first is from its left.
        GameObject& object = Place(card, name, {20.0f + 185.0f * static_cast<float>(i), 20.0f}, windowSize);
        Paint(object, kRowA);
        Paint(Place(object, "Header", {0.0f, windowSize.y - 60.0f}, {windowSize.x, 60.0f}), colours[i])
            .raycastTarget = false;
        Label(object, "Title", {0.0f, windowSize.y - 60.0f}, {windowSize.x, 60.0f},
              "Window " + std::to_string(i + 1), 32.0f, kBackground, TextAlignment::MiddleCenter);
        MenuWindow* window = nullptr;
        // Every window but the last is a plain MenuWindow; the last place goes to the dialog.
        if (i + 1 < colours.size()) {
            Label(object, "Body", {0.0f, 60.0f}, {windowSize.x, 180.0f},
                  "fades\n<size=80%>in real time</size>", 30.0f, kMuted, TextAlignment::MiddleCenter);
            window = &object.AddComponent<MenuWindow>();
        } else {
            Label(object, "Body", {0.0f, 150.0f}, {windowSize.x, 100.0f}, "Leave?", 36.0f, kText,
                  TextAlignment::MiddleCenter);
            // The buttons cover x 12 to 80 and 90 to 158 in a window 170 wide, so the outer
            // margins are equal.
            PosNegButton& yes = MakeButton(object, "Yes", {12.0f, 20.0f}, {68.0f, 64.0f}, "Yes", true, 26.0f);
            PosNegButton& no = MakeButton(object, "No", {90.0f, 20.0f}, {68.0f, 64.0f}, "No", false, 26.0f);
            auto& dialog = object.AddComponent<DialogUI>();
            dialog.yesButton = yes.GetComponent<engine::ui::Button>();
            dialog.noButton = no.GetComponent<engine::ui::Button>();
            window = &dialog;
        }
        // Called once the window's contents exist and the dialog knows its buttons. The window
        // starts open.
        window->Init(true);
        windows.emplace_back(window);
    }
    return windows;
}

// Here y is the lower edge of the row. Labels are 70 high and the switches 46, so an offset of 12
// puts both on the same middle line.
void BuildSwitches(GameObject& card, float y) {
    Label(card, "SoundLabel", {28.0f, y}, {170.0f, 70.0f}, "Sound", 36.0f);
    GameObject& slide = Place(card, "SlideToggle", {200.0f, y + 12.0f}, {120.0f, 46.0f});
    Paint(slide, Color::Clear());
    auto& toggle = slide.AddComponent<engine::ui::Toggle>();
    slide.AddComponent<ToggleAudioObserver>();
    // Sets the starting state without notifying listeners, since building the gallery is not a
    // change made by the player.
    toggle.SetIsOnWithoutNotify(true);
    auto& look = slide.AddComponent<SlideToggle>();
    // Both faces cover the whole switch, with the on face created after the off face. Neither
    // takes the pointer, so presses reach the toggle's own invisible image.
    look.disabledMask = &Paint(Stretch(slide, "Off"), kTrack);
    look.enabledMask = &Paint(Stretch(slide, "On"), kGreen);
    look.disabledMask->raycastTarget = false;
    look.enabledMask->raycastTarget = false;
    GameObject& handle = GameObject::Create("Handle", &slide);
    RectTransform& handleRect = handle.AddComponent<RectTransform>();
    handleRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    handleRect.sizeDelta = {36.0f, 36.0f};
    // These are centres of a handle 36 wide on a track 120 wide: 23 leaves 5 units at the left end
    // and 97 leaves 5 at the right.
    look.disabledX = 23.0f;
    look.enabledX = 97.0f;
    handleRect.anchoredPosition = {look.disabledX, 0.0f};
    Paint(handle, kText).raycastTarget = false;
    look.handle = &handleRect;

    Label(card, "AlertsLabel", {350.0f, y}, {140.0f, 70.0f}, "Alerts", 36.0f);
    GameObject& box = Place(card, "Toggle", {500.0f, y + 12.0f}, {46.0f, 46.0f});
    Paint(box, kTrack);
    auto& check = box.AddComponent<engine::ui::Toggle>();
    box.AddComponent<ToggleAudioObserver>();
    // An inset of 9 makes the mark 28 units square inside the box of 46.
    Image& mark = Paint(Stretch(box, "Check", 9.0f), kAccent);
    mark.raycastTarget = false;
    check.graphic = &mark;
    check.SetIsOnWithoutNotify(true);
}

void BuildSlider(GameObject& card, float y) {
    Label(card, "MusicLabel", {28.0f, y}, {170.0f, 70.0f}, "Music", 36.0f);
    // At 26 high and 22 up, the track shares its middle line with the label, 35 units above y.
    GameObject& object = Place(card, "Slider", {200.0f, y + 22.0f}, {346.0f, 26.0f});
    Paint(object, kTrack);
    auto& slider = object.AddComponent<engine::ui::Slider>();
    object.AddComponent<SliderAudioObserver>().sliderEvent = {"uiMusicSlider"};
    GameObject& fill = Stretch(object, "Fill");
    Paint(fill, kAccent).raycastTarget = false;
    GameObject& handle = GameObject::Create("Handle", &object);
    RectTransform& handleRect = handle.AddComponent<RectTransform>();
    // Anchored halfway up the track, which the handle overlaps above and below, being 52 high
    // against 26.
    handleRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    handleRect.sizeDelta = {26.0f, 52.0f};
    Paint(handle, kText).raycastTarget = false;
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.handleRect = &handleRect;
    // Set after the fill and the handle are linked, so the slider has both when it takes the
    // value.
    slider.SetValue(0.7f);
}

// The world map's progress path: the whole path dimmed, the first half drawn over it.
void BuildProgress(GameObject& card, float y) {
    Label(card, "ProgressLabel", {28.0f, y + 110.0f}, {520.0f, 40.0f}, "Progress path <size=80%>50 %</size>",
          30.0f, kMuted);
    // Two cubic curves (control points 0-3 and 3-6) make an S; the basic smoothing steps evenly, so
    // the drawn half ends halfway along.
    const std::vector<Vector2> wave = {{0.03f, 0.25f}, {0.2f, 1.05f},  {0.36f, 1.0f}, {0.5f, 0.5f},
                                       {0.64f, 0.0f},  {0.8f, -0.05f}, {0.97f, 0.75f}};
    // Both lines use the same rectangle and points, so they coincide. The full track is created
    // first and the half in the accent colour after it, to lie on top.
    for (const auto& [name, colour, value] :
         {std::tuple{"PathTrack", kTrack, 1.0f}, std::tuple{"PathProgress", kAccent, 0.5f}}) {
        GameObject& object = Place(card, name, {28.0f, y}, {524.0f, 110.0f});
        auto& line = object.AddComponent<CurvedSliderUI>();
        line.color = colour;
        // The points are fractions of the rectangle: 0.5, 0.5 means 262, 55 here. A few control
        // points lie just outside 0 to 1; they only pull the curve and are not points on it.
        line.relativeSize = true;
        line.lineCaps = true;
        line.BezierMode = CurvedSliderUI::BezierType::Basic;
        line.SetLineThickness(14.0f);
        line.SetPoints(wave);
        line.SetSliderValue(value);
    }
}

void BuildFill(GameObject& card, float y) {
    Label(card, "FillLabel", {28.0f, y + 35.0f}, {170.0f, 50.0f}, "Fill 0.5", 36.0f);
    std::string error;
    // The sample picture is optional. Without it both images stay plain rectangles in other
    // colours, so the half fill can still be seen.
    auto pig = engine::render::SpriteLibrary::Shared().TryLoad("demo/Pig", error);
    GameObject& ghost = Place(card, "PictureBack", {200.0f, y}, {120.0f, 120.0f});
    // The faint copy lies under the filled one in the same place, so the part that is not filled
    // remains visible as a ghost.
    Image& back = Paint(ghost, pig ? kText.WithAlpha(0.2f) : kTrack);
    back.sprite = pig;
    back.raycastTarget = false;
    Image& picture = Paint(Place(card, "Picture", {200.0f, y}, {120.0f, 120.0f}), pig ? kText : kPink);
    picture.sprite = pig;
    picture.type = engine::ui::ImageType::Filled;
    picture.fillAmount = 0.5f;
    picture.raycastTarget = false;

    GameObject& bar = Place(card, "Bar", {350.0f, y + 40.0f}, {196.0f, 40.0f});
    Paint(bar, kTrack).raycastTarget = false;
    // The same fill without a picture, as a plain bar half covered.
    Image& fill = Paint(Stretch(bar, "Fill"), kPink);
    fill.type = engine::ui::ImageType::Filled;
    fill.fillAmount = 0.5f;
    fill.raycastTarget = false;
}

engine::ui::ScrollRect& BuildScroll(GameObject& card, float y) {
    Label(card, "ScrollLabel", {28.0f, y + 130.0f}, {520.0f, 40.0f}, "Scroll view", 30.0f, kMuted);
    GameObject& view = Place(card, "ScrollView", {28.0f, y}, {524.0f, 124.0f});
    Paint(view, kBackground);
    // Clips the plates to the view; the content is about twice as wide.
    view.AddComponent<engine::ui::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    constexpr int plates = 8;
    constexpr float step = 132.0f;
    // Eight steps of 132 plus the first gap make 1068 units in a view of 524, so 544 are left to
    // scroll. Each step is a plate of 120 and a gap of 12, and the last plate ends 12 before the
    // content does.
    GameObject& content = Place(view, "Content", {0.0f, 0.0f}, {step * plates + 12.0f, 124.0f});
    const std::array<Color, 4> colours = {kSky, kLeaf, kAccent, kPink};
    for (int i = 0; i < plates; ++i) {
        GameObject& plate = Place(content, "Plate" + std::to_string(i + 1),
                                  {12.0f + step * static_cast<float>(i), 12.0f}, {120.0f, 100.0f});
        // The plates do not take the pointer, so a drag that starts on one goes to the scroll view
        // behind it. The four colours repeat, so plate 5 looks like plate 1.
        Paint(plate, colours[static_cast<size_t>(i) % colours.size()]).raycastTarget = false;
        Write(Stretch(plate, "Number"), std::to_string(i + 1), 48.0f, kBackground,
              TextAlignment::MiddleCenter);
    }
    scroll.content = content.GetComponent<RectTransform>();
    return scroll;
}

engine::ui::ScrollRect& BuildControls(GameObject& canvas) {
    constexpr Vector2 size{580.0f, 910.0f};
    GameObject& card = Card(canvas, "Controls", {1295.0f, 40.0f}, size, "Controls");
    // The numbers are the lower edges of the rows, from top to bottom. The scroll view with its
    // label reaches up to 200, the buttons span 232 to 316, the fill row ends at 460 and the path
    // with its label at 630. A taller row means moving the ones above it.
    BuildSwitches(card, 730.0f);
    BuildSlider(card, 650.0f);
    BuildProgress(card, 480.0f);
    BuildFill(card, 340.0f);
    MakeButton(card, "Play", {28.0f, 232.0f}, {252.0f, 84.0f}, "Play", true);
    MakeButton(card, "Close", {300.0f, 232.0f}, {252.0f, 84.0f}, "Close", false);
    return BuildScroll(card, 30.0f);
}

// The run's toast manager when the global manager made one; otherwise one of the gallery's own, on a
// canvas above the gallery's.
ToastManager& FindOrBuildToasts(engine::core::Scene& scene, UIGalleryDirector& director) {
    // A manager in the persistent scene is used as it is, so a second one with a queue of its own
    // does not show toasts over the first.
    for (GameObject* root : engine::core::Engine::Current().PersistentScene().RootObjects()) {
        if (auto* existing = root->GetComponentInChildren<ToastManager>(true)) {
            return *existing;
        }
    }
    GameObject& root = GameObject::CreateIn(scene, "GalleryToasts");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.referenceResolution = kReference;
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortOrder = 50;
    GameObject& object = Stretch(root, "Toast");
    auto& toasts = object.AddComponent<ToastManager>();

    GameObject& mask = GameObject::Create("Mask", &object);
    RectTransform& maskRect = mask.AddComponent<RectTransform>();
    // Hangs from the middle of the canvas's top edge by its own lower edge. At Y 0 the panel lies
    // just above the screen; at -133 its lower edge is 133 below the top and, being 104 high, its
    // upper edge 29 below.
    maskRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    maskRect.pivot = {0.5f, 0.0f};
    maskRect.sizeDelta = {680.0f, 104.0f};
    // Starts in the hidden position, from which the first toast slides in.
    maskRect.anchoredPosition = {0.0f, toasts.yPositions.x};
    Paint(mask, kBackground).raycastTarget = false;
    Paint(Place(mask, "Edge", {0.0f, 0.0f}, {680.0f, 6.0f}), kTitle).raycastTarget = false;
    // The text is a child of the mask and so slides along with it.
    toasts.text = &Write(Stretch(mask, "Text", 12.0f), "", 38.0f, kText, TextAlignment::MiddleCenter);
    toasts.mask = &maskRect;
    toasts.Init(false);
    // Init has made the toast object survive scene loads, so it does not go away with the
    // gallery's scene. The director is given the root only in this case; a manager that was found
    // belongs to the run, not to the gallery.
    director.ownedToastRoot = &root;
    return toasts;
}

} // namespace

// Expects a scene to build into and adds a new root on each call. The background comes first so
// that everything else lies over it.
void UIGallery::Build(engine::core::Scene& scene) {
    GameObject& root = GameObject::CreateIn(scene, "UIGallery");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.referenceResolution = kReference;
    canvas.matchWidthOrHeight = 0.5f;
    Paint(Stretch(root, "Background"), kBackground).raycastTarget = false;

    BuildHeader(root);
    BuildLanguages(root);
    BuildTabs(root);
    // The director has to exist before the toasts are looked for, because FindOrBuildToasts
    // records a root it creates there.
    auto& director = root.AddComponent<UIGalleryDirector>();
    director.windows = BuildWindows(root);
    director.scroll = &BuildControls(root);
    director.toasts = &FindOrBuildToasts(scene, director);
    director.toastKeys = {"str_toast_added_tries", "str_toast_check_connection"};
}

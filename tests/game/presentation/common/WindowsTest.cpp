/*
 * Drives windows, toasts, tabs, dialogs, buttons and the size limiter through an engine that is
 * ticked by hand. The fixture installs a UIConfig with short, round times before each test and
 * clears the shared state afterwards, so the expected alphas follow from a 0.2 s fade. The tests
 * mostly build objects, subscribe to their events, make a call and check what holds at once, then
 * run past the fade and check where things end up.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/common/DialogUI.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/PosNegButton.h"
#include "game/presentation/common/RectSizeLimiter.h"
#include "game/presentation/common/Tab.h"
#include "game/presentation/common/TabContainer.h"
#include "game/presentation/common/ToastManager.h"
#include "game/presentation/common/UIConfig.h"
#include "game/presentation/localisation/Localization.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using engine::core::Engine;
using engine::core::GameObject;
using engine::core::LogCapture;
using engine::core::LogLevel;
using engine::core::Time;
using engine::ui::CanvasGroup;

namespace {

// A 0.2 s fade takes four of these frames and alpha moves by 0.25 in each, which gives exact
// values to check in mid-fade.
constexpr double Frame = 0.05;

// The engine is a member, so it exists before SetUp runs and is destroyed only after TearDown has
// reset the time scale, the config and the localisation.
class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = std::make_shared<UIConfig>();
        config->uiFadeTime = 0.2f;
        config->toastTime = 1.0f;
        UIConfig::SetInstance(config);
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        UIConfig::SetInstance(nullptr);
        Localization::DestroyInstance();
    }
    void Run(double seconds) {
        // The small tolerance keeps rounding in the sum of 0.05 steps from adding a frame.
        // Run(0.1) makes 2 ticks and Run(0.25) makes 5.
        for (double t = 0.0; t < seconds - 1e-9; t += Frame) {
            engine.Tick(Frame);
        }
    }
    // Initialises the window as closed, so a test can open it straight away without waiting for
    // the start on the first tick.
    template <class W> W& Window(const char* name) {
        W& window = GameObject::Create(name).AddComponent<W>();
        window.Init(false);
        return window;
    }

    Engine engine;
};

// Every event a window raises, in order.
struct Recorder {
    std::vector<std::string> events;
    // The handlers capture this recorder by pointer, so it has to outlive any event the window
    // still raises.
    void Watch(MenuWindow& window) {
        window.Opened.Subscribe([this] { events.emplace_back("Opened"); });
        window.Closed.Subscribe([this] { events.emplace_back("Closed"); });
        window.WasSetOpened.Subscribe(
            [this](bool value) { events.push_back(value ? "Set(true)" : "Set(false)"); });
    }
};

} // namespace

TEST_F(WindowsTest, EveryOpenAndCloseFormSetsTheStateAndRaisesItsEvents) {
    using Call = void (*)(MenuWindow&);
    struct Case {
        const char* name;
        bool startOpen;
        Call call;
        bool opened;
        // True when alpha must already have its end value right after the call. Calls that change
        // nothing set it too, because they start no fade.
        bool instantly;
        std::vector<std::string> events;
    };
    const std::vector<std::string> opens = {"Opened", "Set(true)"};
    const std::vector<std::string> closes = {"Closed", "Set(false)"};
    // The rows also pin down the default arguments. The bool of Open and Close, instant or not,
    // means silent. SetOpened is silent unless its second argument is false, while
    // SetOpenedInstantly raises events unless its second argument is true.
    const std::vector<Case> cases = {
        {"Open()", false, [](MenuWindow& w) { w.Open(); }, true, false, opens},
        {"Open(true)", false, [](MenuWindow& w) { w.Open(true); }, true, false, {}},
        {"Close()", true, [](MenuWindow& w) { w.Close(); }, false, false, closes},
        {"Close(true)", true, [](MenuWindow& w) { w.Close(true); }, false, false, {}},
        {"OpenInstantly()", false, [](MenuWindow& w) { w.OpenInstantly(); }, true, true, opens},
        {"OpenInstantly(true)", false, [](MenuWindow& w) { w.OpenInstantly(true); }, true, true, {}},
        {"CloseInstantly()", true, [](MenuWindow& w) { w.CloseInstantly(); }, false, true, closes},
        {"CloseInstantly(true)", true, [](MenuWindow& w) { w.CloseInstantly(true); }, false, true, {}},
        {"SetOpenedInstantly(true)", false, [](MenuWindow& w) { w.SetOpenedInstantly(true); }, true, true,
         opens},
        {"SetOpenedInstantly(false, true)",
         true,
         [](MenuWindow& w) { w.SetOpenedInstantly(false, true); },
         false,
         true,
         {}},
        {"SetOpened(true)", false, [](MenuWindow& w) { w.SetOpened(true); }, true, false, {}},
        {"SetOpened(false, false)", true, [](MenuWindow& w) { w.SetOpened(false, false); }, false, false,
         closes},
        {"Open() on an open window", true, [](MenuWindow& w) { w.Open(); }, true, true, {}},
        {"Close() on a closed window", false, [](MenuWindow& w) { w.Close(); }, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWindow& window = GameObject::Create(c.name).AddComponent<MenuWindow>();
        window.Init(c.startOpen);
        Recorder recorder;
        // Subscribed after Init, so only the call under test can be recorded.
        recorder.Watch(window);
        c.call(window);
        EXPECT_EQ(window.IsOpened(), c.opened);
        EXPECT_EQ(recorder.events, c.events) << "raised when the change starts";
        const CanvasGroup& group = window.Group();
        // Raycast blocking follows the new state at once, even when the fade has only just begun.
        EXPECT_EQ(group.BlocksRaycasts(), c.opened);
        // No tick has run yet, so a fading window still shows its old alpha: 0 when opening, 1
        // when closing.
        EXPECT_EQ(group.Alpha(), c.instantly ? (c.opened ? 1.0f : 0.0f) : (c.opened ? 0.0f : 1.0f));
        // Five frames, one more than the fade needs.
        Run(0.25);
        EXPECT_EQ(group.Alpha(), c.opened ? 1.0f : 0.0f);
    }
}

// Both windows ask to start open, but only one of them gets an explicit Init(false) before the
// first tick. That one has to stay closed, while the other takes its state from startOpened.
TEST_F(WindowsTest, InitSetsTheStateSilentlyAndStartInitialisesOnlyUntouchedWindows) {
    GameObject& object = GameObject::Create("panel");
    MenuWindow& untouched = object.AddComponent<MenuWindow>();
    untouched.startOpened = true;
    MenuWindow& owned = GameObject::Create("owned").AddComponent<MenuWindow>();
    owned.startOpened = true;
    Recorder recorder;
    recorder.Watch(untouched);
    owned.Init(false);
    // Turned off between Init and the tick, so a start that switched it back on would show up
    // below.
    owned.Group().SetInteractable(false);
    EXPECT_FALSE(untouched.Initialized());

    engine.Tick(Frame);
    EXPECT_TRUE(untouched.Initialized());
    EXPECT_TRUE(untouched.IsOpened());
    EXPECT_EQ(untouched.Group().Alpha(), 1.0f);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(owned.IsOpened()) << "an owner's Init wins over the window's own start";
    EXPECT_FALSE(owned.Group().Interactable()) << "Init leaves interactable alone";
}

TEST_F(WindowsTest, FadesRunInRealTimeWhileTheGameIsPausedAndRestartFromTheEnd) {
    MenuWindow& window = Window<MenuWindow>("pause menu");
    // At scale 0 a fade moves only if it uses unscaled time. Two frames of 0.05 s in a 0.2 s fade
    // give 0.5, and a third gives 0.75, which also shows that the repeated Open did not restart
    // it.
    Time::SetTimeScale(0.0f);
    window.Open();
    Run(0.1);
    EXPECT_NEAR(window.Group().Alpha(), 0.5f, 1e-4f);
    window.Open(); // already opening: nothing
    Run(0.05);
    EXPECT_NEAR(window.Group().Alpha(), 0.75f, 1e-4f);

    window.Close(); // completes the fade in first
    EXPECT_EQ(window.Group().Alpha(), 1.0f);
    // Input is off from the moment closing starts, although the window is still fully visible.
    EXPECT_FALSE(window.Group().Interactable());
    Run(0.1);
    EXPECT_NEAR(window.Group().Alpha(), 0.5f, 1e-4f);
    Run(0.1);
    EXPECT_EQ(window.Group().Alpha(), 0.0f);
}

// Follows three queued toasts through slide in, hold and slide out with the clock paused, then a
// fourth one for its text formatting.
TEST_F(WindowsTest, ToastsPlayOneAtATimeInOrderAlsoWhilePaused) {
    auto table = std::make_shared<Localization>();
    // The doubled braces are format escapes: str_braces reads {ok} only if the text goes through
    // formatting even when there are no parameters.
    table->Import("Keys,English\nstr_toast_added_tries,Tries added!\nstr_braces,{{ok}}\n");
    Localization::SetInstance(table);
    ToastManager& toasts = Window<ToastManager>("toasts");
    auto& mask = engine::ui::RectTransform::Of(GameObject::Create("mask"));
    toasts.mask = &mask;
    auto& label = GameObject::Create("label").AddComponent<engine::ui::Text>();
    toasts.text = &label;
    std::vector<Toast> shown;
    toasts.NotificationShown.Subscribe([&](const Toast& toast) { shown.push_back(toast); });
    LogCapture log;

    Time::SetTimeScale(0.0f);
    toasts.PlayLocalizedToast("str_toast_added_tries");
    toasts.PlayToast("Plain words", Toast::Type::Error);
    // A key that is missing from the table is queued all the same, and its toast shows a message
    // naming the key.
    toasts.PlayLocalizedToast("str_missing", Toast::Type::Error);
    EXPECT_TRUE(shown.empty()) << "asking only queues";

    engine.Tick(Frame);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(label.text, "Tries added!");
    EXPECT_TRUE(toasts.IsOpened());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tries added!"));
    // Together with the first tick this makes 0.25 s, past the 0.2 s slide in, so the mask rests
    // at its shown position.
    Run(0.2);
    EXPECT_FLOAT_EQ(mask.anchoredPosition.y, -133.0f);

    // Each toast takes uiFadeTime + toastTime + uiFadeTime = 1.4 s of real time.
    Run(1.1);
    // Now at 0.25 + 1.1 = 1.35 s: the hold ended at 1.2 s, so the window already counts as closed,
    // but the toast lasts until 1.4 s and still holds back the next one.
    EXPECT_EQ(shown.size(), 1u) << "still sliding out";
    EXPECT_FALSE(toasts.IsOpened());
    Run(0.15);
    EXPECT_EQ(shown.size(), 2u);
    // The middle field is false for a toast that was queued as plain words rather than by key.
    EXPECT_EQ(shown[1], (Toast{"Plain words", false, Toast::Type::Error}));
    EXPECT_EQ(label.text, "Plain words");
    Run(1.5); // the next toast starts on the frame after the last one ended
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(label.text, "NO KEY FOUND: str_missing");
    Run(1.5);
    EXPECT_FALSE(toasts.Playing());
    EXPECT_EQ(toasts.QueuedCount(), 0u);
    EXPECT_FLOAT_EQ(mask.anchoredPosition.y, 0.0f);

    toasts.PlayLocalizedToast("str_braces"); // shown with an empty parameter list
    engine.Tick(Frame);
    EXPECT_EQ(label.text, "{ok}");
    EXPECT_TRUE(toasts.GetGameObject().SurvivesSceneLoads());
}

namespace {

// Entry i of tabs, contents and titles belongs to the same tab. The pointers own nothing; they
// refer to objects made through GameObject::Create.
struct TabFixture {
    TabContainer* container = nullptr;
    std::vector<Tab*> tabs;
    std::vector<MenuWindow*> contents;
    std::vector<engine::ui::Text*> titles;
};

// Leaves the container uninitialised, so a test can subscribe first and choose the starting tab
// itself.
TabFixture MakeTabs(int count) {
    TabFixture f;
    f.container = &GameObject::Create("profile tabs").AddComponent<TabContainer>();
    for (int i = 0; i < count; ++i) {
        GameObject& object = GameObject::Create("tab " + std::to_string(i));
        object.AddComponent<engine::ui::Button>();
        Tab& tab = object.AddComponent<Tab>();
        // The title is not assigned to the tab. Being a child of the tab's object is its only
        // link, and the font size and colour checks depend on it.
        f.titles.push_back(&GameObject::Create("title", &object).AddComponent<engine::ui::Text>());
        f.contents.push_back(&GameObject::Create("content " + std::to_string(i)).AddComponent<MenuWindow>());
        tab.content = f.contents.back();
        f.tabs.push_back(&tab);
        f.container->tabs.emplace_back(&tab);
        // Tab i places the dirt at x = 100 * i, so with three tabs a position of 0, 100 or 200
        // tells which one is selected.
        f.container->dirtXPositions.push_back(100.0f * static_cast<float>(i));
    }
    f.container->dirt = &engine::ui::RectTransform::Of(GameObject::Create("dirt"));
    return f;
}

} // namespace

TEST_F(WindowsTest, TabsSelectOneAtATimeByClickOrCode) {
    TabFixture f = MakeTabs(3);
    std::vector<int> selected;
    f.container->TabSelected.Subscribe([&](int index) { selected.push_back(index); });
    EXPECT_EQ(f.container->SelectedTabIndex(), -1);

    // Init applies the selection at once: the contents, title sizes and dirt position below are
    // checked without a tick.
    f.container->Init(1);
    EXPECT_EQ(f.container->SelectedTabIndex(), 1);
    EXPECT_EQ(selected, (std::vector<int>{1}));
    EXPECT_TRUE(f.contents[1]->IsOpened());
    EXPECT_FALSE(f.contents[0]->IsOpened());
    EXPECT_EQ(f.titles[1]->fontSize, 52.0f);
    EXPECT_EQ(f.titles[0]->fontSize, 42.0f);
    EXPECT_EQ(f.titles[0]->color, UIConfig::I().halfTransparentColor);
    EXPECT_EQ(f.container->dirt->anchoredPosition.x, 100.0f);

    Recorder content;
    content.Watch(*f.contents[2]);
    // Goes through the real button, so this also checks that Init connected the tab's click to the
    // container.
    f.tabs[2]->GetGameObject().GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(f.container->SelectedTabIndex(), 2);
    EXPECT_EQ(selected, (std::vector<int>{1, 2}));
    EXPECT_TRUE(f.contents[2]->IsOpened());
    EXPECT_FALSE(f.contents[1]->IsOpened());
    EXPECT_TRUE(content.events.empty()) << "tab contents change silently";
    // After a click the sizes and the dirt are checked only once the 0.2 s fade time has passed,
    // unlike after Init.
    Run(0.25);
    EXPECT_EQ(f.titles[2]->fontSize, 52.0f);
    EXPECT_EQ(f.titles[1]->fontSize, 42.0f);
    EXPECT_EQ(f.container->dirt->anchoredPosition.x, 200.0f);

    f.container->SetTabActive(2); // selected and open: nothing
    EXPECT_EQ(selected.size(), 2u);
    f.contents[2]->CloseInstantly();
    f.container->SetTabActive(2); // selected but closed: shown again
    EXPECT_TRUE(f.contents[2]->IsOpened());
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 2}));

    f.container->Init(0); // a second Init does not make one click select twice
    // Init raises TabSelected as well, as the first Init(1) showed, so the list is emptied before
    // the click is counted.
    selected.clear();
    f.tabs[1]->GetGameObject().GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(selected, (std::vector<int>{1}));
}

// An empty container must get through Init without selecting anything. The index stays at -1,
// which stands for no selection, and the warning carries the object's name so the container can be
// found.
TEST_F(WindowsTest, EmptyTabContainerWarnsAndSelectsNothing) {
    LogCapture log;
    TabContainer& container = GameObject::Create("settings tabs").AddComponent<TabContainer>();
    container.Init();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No tabs in tab container - settings tabs"));
    EXPECT_EQ(container.SelectedTabIndex(), -1);
}

TEST_F(WindowsTest, DialogAndPosNegButtonsReportClicks) {
    DialogUI& dialog = GameObject::Create("log out?").AddComponent<DialogUI>();
    auto& yes = GameObject::Create("yes").AddComponent<engine::ui::Button>();
    auto& no = GameObject::Create("no").AddComponent<engine::ui::Button>();
    dialog.yesButton = &yes;
    dialog.noButton = &no;
    dialog.Init(true);
    // The repeated Init must not connect the buttons twice: one press of yes below still has to
    // count as one.
    dialog.Init(true);
    int yeses = 0;
    int nos = 0;
    dialog.OnYes.Subscribe([&] { ++yeses; });
    dialog.OnNo.Subscribe([&] { ++nos; });
    yes.Press();
    no.Press();
    no.Press();
    EXPECT_EQ(yeses, 1);
    EXPECT_EQ(nos, 2);
    EXPECT_TRUE(dialog.IsOpened()) << "the owner closes the dialog";

    GameObject& object = GameObject::Create("close");
    auto& button = object.AddComponent<engine::ui::Button>();
    PosNegButton& close = object.AddComponent<PosNegButton>();
    close.positive = false;
    std::vector<bool> clicks;
    close.Clicked.Subscribe([&](bool positive) { clicks.push_back(positive); });
    // PosNegButton gets no Init call here, so this tick is its chance to connect to the button
    // before the press.
    engine.Tick(Frame);
    button.Press();
    // Invoke raises the same event as a press and passes on the value of positive, hence two
    // entries of false.
    close.Invoke();
    EXPECT_EQ(clicks, (std::vector<bool>{false, false}));
    close.SetClickable(false);
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(close.Clickable());
}

TEST(RectSizeLimiter, LimitsEachAxisAndTheMinimumWins) {
    struct Case {
        float size;
        float max;
        float min;
        float expected;
    };
    // A limit of 0 or less is no limit, so 450 with a maximum of 0 stays 450. Where both limits
    // apply and contradict each other the minimum wins: 350 with a maximum of 300 and a minimum of
    // 400 gives 400.
    const std::vector<Case> cases = {
        {350, 300, 400, 400}, // contradicting limits
        {350, 300, 0, 300},   {250, 300, 0, 250}, {350, 0, 400, 400},
        {450, 0, 400, 450},   {350, -1, -1, 350}, // no limits
    };
    for (const Case& c : cases) {
        // Limit returns an optional, and an empty one means the size may stay as it is, so
        // value_or puts the input size back in.
        EXPECT_EQ(RectSizeLimiter::Limit(c.size, c.max, c.min).value_or(c.size), c.expected)
            << c.size << " within " << c.min << ".." << c.max;
    }
}

// Width 350 meets the contradicting limits 300 and 400 and ends at 400. Height 80 has no maximum
// and is raised to its minimum of 100. The two layout calls are made by hand, horizontal before
// vertical.
TEST_F(WindowsTest, SizeLimiterDrivesTheRectangleInTheLayoutPass) {
    GameObject& object = GameObject::Create("bubble");
    auto& rect = engine::ui::RectTransform::Of(object);
    rect.sizeDelta = {350.0f, 80.0f};
    RectSizeLimiter& limiter = object.AddComponent<RectSizeLimiter>();
    limiter.SetMaxSize({300.0f, 0.0f});
    limiter.SetMinSize({400.0f, 100.0f});
    limiter.SetLayoutHorizontal();
    limiter.SetLayoutVertical();
    EXPECT_EQ(rect.Size().x, 400.0f);
    EXPECT_EQ(rect.Size().y, 100.0f);
    EXPECT_TRUE(limiter.DrivenProperties().width);
    EXPECT_TRUE(limiter.DrivenProperties().height);
    limiter.SetEnabled(false);
    EXPECT_FALSE(limiter.DrivenProperties().width);
}

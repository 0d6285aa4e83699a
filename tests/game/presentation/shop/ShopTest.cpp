/*
 * Presses the buttons of an opened shop and checks what follows in the tries, the toasts and the
 * windows around it. ShopRun builds on the in-game interface fixture, gives the free-tries button
 * its own toast manager and reachability switch, opens the shop and runs two frames, so a test
 * starts from a settled screen. A press goes through Click; its effects are then read from the
 * fixture's tries manager and from the text and counter that the subscriptions fill. The later
 * tests cover the return window, the hidden common interface and closing.
 */
#include "engine/platform/InternetReachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/presentation/common/Tab.h"
#include "game/presentation/common/TabContainer.h"
#include "game/presentation/common/ToastManager.h"
#include "game/presentation/ingame/DeathScreenUIController.h"
#include "game/presentation/ingame/TopUIManager.h"
#include "game/presentation/shop/FreeTriesButton.h"
#include "game/presentation/shop/ShopMenuUIController.h"
#include "tests/game/presentation/ingame/HudFixture.h"

#include <gtest/gtest.h>

namespace {

// Both subscriptions capture `this`, so a run has to stay where it was constructed: the lambdas of
// a copy would still write to the original.
struct ShopRun : HudFixture {
    explicit ShopRun(uint32_t triesLeft = 3) : HudFixture(triesLeft) {
        shop = hud().shopUI.Get();
        button = shop->GetGameObject().GetComponentInChildren<FreeTriesButton>(true);
        auto& toastObject = engine::core::GameObject::Create("Toasts");
        toasts = &toastObject.AddComponent<ToastManager>();
        toasts->Init(false);
        // One string records text, type, number and order of the toasts: an error toast "x" adds
        // "x (error);" and any other adds "x;".
        toasts->NotificationShown.Subscribe([this](const Toast& toast) {
            shown += toast.text + (toast.type == Toast::Type::Error ? " (error);" : ";");
        });
        button->toastManager = toasts;
        // Starts online, so the connection toast appears only where a test switches reachability
        // off.
        internet.ForceReachable(true);
        button->reachability = &internet;
        button->Clicked.Subscribe([this] { ++clicks; });
        shop->Open();
        harness.RunFrames(2);
    }

    InGameUIManager& hud() { return *ui; }
    // Long enough for a queued toast to start.
    void Click() {
        button->GetComponent<engine::ui::Button>()->Press();
        harness.RunFrames(2);
    }

    ShopMenuUIController* shop = nullptr;
    FreeTriesButton* button = nullptr;
    ToastManager* toasts = nullptr;
    engine::platform::InternetReachability internet;
    std::string shown;
    int clicks = 0;
};

TEST(ShopTest, AFreeRestoreAddsItsBatchEvenPastTheMaximum) {
    // Starting at the maximum shows that the batch is not cut: 4 becomes 6, and one of the two
    // free restores is spent.
    ShopRun run(4);
    run.Click();
    EXPECT_EQ(run.tries->Tries(), 6u) << "4 + 2, over the maximum of 4";
    EXPECT_EQ(run.tries->FreeTryRestorsLeft(), 1u);
    EXPECT_EQ(run.clicks, 1);
    EXPECT_EQ(run.shown, "str_toast_added_tries;");
    EXPECT_FALSE(run.button->ExhaustedLookShown());
}

TEST(ShopTest, WithoutTheInternetTheButtonOnlyComplains) {
    ShopRun run;
    run.internet.ForceReachable(false);
    // The click is still counted, but tries and restores keep their values, so nothing is consumed
    // while offline.
    run.Click();
    EXPECT_EQ(run.tries->Tries(), 3u);
    EXPECT_EQ(run.tries->FreeTryRestorsLeft(), 2u);
    EXPECT_EQ(run.shown, "str_toast_check_connection (error);");
    EXPECT_EQ(run.clicks, 1);
}

TEST(ShopTest, TheExhaustedLookComesOnTheFrameTheRestoresRunOutAndGoesWithTheRefill) {
    ShopRun run;
    FreeTriesButton& button = *run.button;
    // Reads the live objects again on each call, so the same lambda serves before and after a
    // change.
    const auto lookShown = [&button] {
        return std::tuple{button.grayscaleOverlay->ActiveSelf(), button.checkMark->ActiveSelf(),
                          button.graphics.front()->color.a};
    };
    EXPECT_EQ(lookShown(), std::tuple(false, false, 1.0f));
    // Two presses spend both restores: 3 + 2 + 2 gives the 7 tries checked further down.
    run.Click();
    run.Click();
    EXPECT_EQ(run.tries->FreeTryRestorsLeft(), 0u);
    EXPECT_EQ(lookShown(), std::tuple(true, true, 0.3f));
    EXPECT_FALSE(button.interactable);

    // Used up: a click is heard and does nothing else.
    run.shown.clear();
    run.Click();
    EXPECT_EQ(run.clicks, 3);
    EXPECT_EQ(run.tries->Tries(), 7u);
    EXPECT_EQ(run.shown, "");

    // Restores used up elsewhere (the menu's shop) show on the next frame.
    run.tries->ResetFreeRestors();
    // No press happens here, so only the button's own frame work can bring the normal look back.
    run.harness.RunFrames(1);
    EXPECT_EQ(lookShown(), std::tuple(false, false, 1.0f));
    while (run.tries->ConsumeFreeRestor()) {
    }
    run.harness.RunFrames(1);
    EXPECT_EQ(lookShown(), std::tuple(true, true, 0.3f));
}

TEST(ShopTest, OpeningWithAReturnWindowClosesItAndAPlainOpeningForgetsIt) {
    ShopRun run;
    MenuWindow& death = *run.hud().deathScreenUI;
    // ShopRun has already opened the shop; closing it makes the next call a real opening.
    run.shop->Close();
    death.Open();
    int deathClosed = 0;
    death.Closed.Subscribe([&deathClosed] { ++deathClosed; });
    run.shop->OpenWithReturn(&death);
    EXPECT_EQ(deathClosed, 1);
    EXPECT_TRUE(run.shop->FromMenu());
    run.shop->Close();
    EXPECT_TRUE(run.shop->FromMenu()) << "kept until the next opening";
    run.shop->Open();
    EXPECT_FALSE(run.shop->FromMenu());
}

TEST(ShopTest, HidingTheCommonInterfaceFadesTheTopBarAndTheTabWithoutEvents) {
    ShopRun run;
    TopUIManager& top = *run.hud().topUI;
    top.Open();
    MenuWindow& content = *run.shop->tabContainer->tabs.front()->content;
    ASSERT_TRUE(content.IsOpened());
    int events = 0;
    // Subscribed after the top bar was opened, so the count covers only hiding and showing, which
    // flip IsOpened without raising the event.
    top.WasSetOpened.Subscribe([&events](bool) { ++events; });
    run.shop->HideCommonUI();
    EXPECT_FALSE(top.IsOpened());
    EXPECT_FALSE(content.IsOpened());
    run.shop->ShowCommonUI();
    EXPECT_TRUE(top.IsOpened());
    EXPECT_TRUE(content.IsOpened());
    EXPECT_EQ(events, 0);
}

TEST(ShopTest, TheCloseButtonClosesTheShop) {
    ShopRun run;
    run.shop->closeButton->Press();
    EXPECT_FALSE(run.shop->IsOpened());
}

} // namespace

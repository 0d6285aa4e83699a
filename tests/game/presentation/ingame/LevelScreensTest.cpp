/*
 * Tests the single parts of the in-game screens: the stars on the level-passed screen, the
 * animated star row, the top bar with its tries display, the no-tries window and the texts that
 * name a cause. Each test takes its part from a HudFixture, changes it through its own methods or
 * through the tries source, and reads back the objects that would be drawn. Animated parts are
 * read after harness frames have run.
 */
#include "HudFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/timer/TimerUI.h"
#include "game/presentation/ingame/DeathScreenUIController.h"
#include "game/presentation/ingame/LevelPassedUIController.h"
#include "game/presentation/ingame/NoTriesLeftUIController.h"
#include "game/presentation/ingame/StarsUIAnimator.h"
#include "game/presentation/ingame/TimeExpiredUIController.h"
#include "game/presentation/ingame/TopUIManager.h"
#include "game/presentation/ingame/UIParticles.h"
#include "game/presentation/localisation/Localizable.h"

#include <gtest/gtest.h>

namespace {

// Calls SetStars twice on the same screen, because the sizes set for three stars must not linger
// when fewer are shown next.
TEST(LevelPassedTest, ThreeStarsDrawTheOuterOnesSmallerAndFewerResetThem) {
    HudFixture hud;
    LevelPassedUIController& passed = *hud.ui->levelPassedUI;
    // Width and scale are read together, since the three-star layout changes both.
    auto outer = [&passed](size_t i) {
        engine::core::GameObject& star = *passed.stars[i];
        return std::pair{engine::ui::RectTransform::Of(star).sizeDelta.x, star.GetTransform().LocalScale().x};
    };
    // Read before the first SetStars, so the check below proves that the middle star is left at
    // the size it came with.
    const float middleSize = engine::ui::RectTransform::Of(*passed.stars[1]).sizeDelta.x;

    passed.SetStars(3, false);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(passed.stars[i]->ActiveSelf()) << i;
        EXPECT_EQ(passed.starsRenderers[i]->sprite, passed.normalStar) << i;
    }
    // At three stars the outer two shrink to 78 wide and a scale of 0.78. The pairs are compared
    // exactly, without a float tolerance.
    EXPECT_EQ(outer(0), std::pair(78.0f, 0.78f));
    EXPECT_EQ(outer(2), std::pair(78.0f, 0.78f));
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*passed.stars[1]).sizeDelta.x, middleSize);

    // Two challenge stars: the third is hidden, the first two take the challenge sprite, and both
    // outer ones go back to 100 and 1.0, even the hidden star 2.
    passed.SetStars(2, true);
    EXPECT_TRUE(passed.stars[0]->ActiveSelf());
    EXPECT_TRUE(passed.stars[1]->ActiveSelf());
    EXPECT_FALSE(passed.stars[2]->ActiveSelf());
    EXPECT_EQ(passed.starsRenderers[0]->sprite, passed.challangeStar);
    EXPECT_EQ(passed.starsRenderers[1]->sprite, passed.challangeStar);
    EXPECT_EQ(outer(0), std::pair(100.0f, 1.0f));
    EXPECT_EQ(outer(2), std::pair(100.0f, 1.0f));

    passed.SetContinueButtonActive(false);
    EXPECT_FALSE(passed.ContinueButtonActive());
    EXPECT_TRUE(passed.GetGameObject().ActiveSelf()) << "only the button's holder goes";
}

// What the star animation has shown so far, one letter a change: S0 for star 0 appearing, P0 for its
// sparks, F when it fades.
std::string Watch(HudFixture& hud, StarsUIAnimator& stars, double seconds) {
    // Steps one frame at a time and writes down changes since the frame before. Within a frame a
    // star is written before its sparks and lower stars before higher ones, so the string shows
    // order between frames but not within one.
    std::string seen;
    std::vector<bool> shown(3, false);
    std::vector<int> plays(3, 0);
    bool faded = false;
    const auto* group = stars.GetComponent<engine::ui::CanvasGroup>();
    // Counts 1/60 second for each frame, so 4.0 seconds come to about 240 frames.
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
        hud.harness.RunFrames(1);
        for (size_t i = 0; i < 3; ++i) {
            if (!shown[i] && stars.starImages[i]->GetGameObject().ActiveSelf()) {
                shown[i] = true;
                seen += "S" + std::to_string(i);
            }
            // Plays is a running count, so comparing it with the last value seen notes a repeated
            // burst as another P, while a star's S is written once at most.
            const int now = stars.particleSystems[i]->Plays();
            if (now != plays[i]) {
                plays[i] = now;
                seen += "P" + std::to_string(i);
            }
        }
        // The flag keeps the fade to a single F, though the alpha stays below 1 for many frames.
        if (!faded && group->Alpha() < 1.0f) {
            faded = true;
            seen += "F";
        }
    }
    return seen;
}

// With 2 stars the row must read S0P0S1P1F: star 0, its sparks, star 1, its sparks, then the fade.
// An extra star, a second burst or an early fade would each change the string.
TEST(StarsAnimationTest, StarsLandInOrderEachWithItsSparksThenTheRowFades) {
    const std::pair<int, const char*> cases[] = {
        {1, "S0P0F"},
        {2, "S0P0S1P1F"},
        {3, "S0P0S1P1S2P2F"},
    };
    for (const auto& [count, expected] : cases) {
        HudFixture hud;
        StarsUIAnimator& stars = *hud.ui->starsAnimator;
        stars.Play(count, 4);
        EXPECT_EQ(Watch(hud, stars, 4.0), expected) << count;
        // The expected label is built from the same table entry with level 4 as its parameter, so
        // the check does not depend on the wording.
        EXPECT_EQ(stars.levelText->GetComponent<engine::ui::Text>()->text,
                  Localization::Instance().Get("strwp_level", {4}));
    }
}

// Init sets one sprite for both the pictures and the sparks. Calling it again with false must
// switch back.
TEST(StarsAnimationTest, ChallengeLevelsUseTheHardStarForPicturesAndSparks) {
    HudFixture hud;
    StarsUIAnimator& stars = *hud.ui->starsAnimator;
    stars.Init(true);
    EXPECT_EQ(stars.starImages[1]->sprite, stars.hardStar);
    EXPECT_EQ(stars.particleSystems[2]->textureSheetFrame, stars.hardStar);
    stars.Init(false);
    EXPECT_EQ(stars.starImages[1]->sprite, stars.easyStar);
}

// The display listens to the tries source while enabled, and reads it afresh when it is enabled
// again. While disabled it keeps its last text.
TEST(TopBarTest, TheTriesDisplayFollowsTheTriesManagerWhileEnabled) {
    HudFixture hud;
    TopUIManager& top = *hud.ui->topUI;
    EXPECT_EQ(top.triesCountText->text, "<size=20>x</size> 3 <size=20>/</size> 4");
    EXPECT_EQ(top.triesTimer->ShownText(), "01:05") << "the ceiling of 64.2 s";
    // The number after the slash is no cap for the display: 7 tries are shown as 7 / 4.
    hud.tries->SetTriesCount(7);
    EXPECT_EQ(top.triesCountText->text, "<size=20>x</size> 7 <size=20>/</size> 4");
    // Rounded up, 3599.5 seconds become 3600, which adds an hours field and drops the leading
    // zero.
    hud.tries->SetTimeUntilRestoration(3599.5f);
    EXPECT_EQ(top.triesTimer->ShownText(), "1:00:00");
    hud.tries->SetRestoring(true);
    EXPECT_TRUE(top.triesTimer->GetGameObject().ActiveSelf());
    hud.tries->SetRestoring(false);
    EXPECT_FALSE(top.triesTimer->GetGameObject().ActiveSelf());

    top.DisableTries();
    EXPECT_FALSE(top.triesObject->ActiveSelf());
    // Set while the display is off, so the label still says 7. The 1 appears once EnableTries
    // reads the source.
    hud.tries->SetTriesCount(1);
    EXPECT_EQ(top.triesCountText->text, "<size=20>x</size> 7 <size=20>/</size> 4");
    // Enabling twice leaves one subscription, which disabling drops.
    top.EnableTries();
    top.EnableTries();
    EXPECT_EQ(top.triesCountText->text, "<size=20>x</size> 1 <size=20>/</size> 4");
    top.DisableTries();
    hud.tries->SetTriesCount(4);
    EXPECT_EQ(top.triesCountText->text, "<size=20>x</size> 1 <size=20>/</size> 4");
}

// Shop button and tries container share the bar: with the shop hidden the tries sit at x 4, and
// showing it moves them to 170.
TEST(TopBarTest, TheShopButtonSlidesTheTriesAsideInRealTime) {
    HudFixture hud;
    TopUIManager& top = *hud.ui->topUI;
    // With true the container is in place at once, as no time passes before the check.
    top.HideShop(true);
    EXPECT_FLOAT_EQ(top.triesContainer->anchoredPosition.x, 4.0f);
    EXPECT_FALSE(top.shop->IsOpened());
    // A time scale of 0 stops game time, as in a paused level, where the top bar is still used.
    engine::core::Time::SetTimeScale(0.0f);
    top.ShowShop();
    EXPECT_TRUE(top.shop->IsOpened());
    hud.Settle();
    EXPECT_FLOAT_EQ(top.triesContainer->anchoredPosition.x, 170.0f) << "moves in a frozen game too";
    // The time scale is static, so it has to be put back for the tests that follow.
    engine::core::Time::SetTimeScale(1.0f);
}

// FromMenu depends on the last Open, not on whether the window is open: closing keeps the return
// window, and opening with null clears it.
TEST(NoTriesLeftTest, TheReturnWindowIsKeptAfterClosingAndReplacedByTheNextOpening) {
    HudFixture hud(0);
    NoTriesLeftUIController& noTries = *hud.ui->noTriesLeftUI;
    MenuWindow& death = *hud.ui->deathScreenUI;
    death.Open();
    noTries.Open(&death);
    EXPECT_FALSE(death.IsOpened());
    noTries.CloseInstantly();
    EXPECT_TRUE(noTries.FromMenu());
    noTries.Open(nullptr);
    EXPECT_FALSE(noTries.FromMenu());
}

} // namespace

namespace {

// The cause handed to the screen picks its title and body. All three sources are shown in turn on
// one HUD, so a text left from the cause before would fail the next check.
TEST(LevelScreensCauseTest, TheDeathAndTimeUpScreensSayWhatHappened) {
    HudFixture hud;
    // Looks the label up by name below the child called Card. Renaming either in the screen's
    // layout breaks these lookups, as the results are used without a null check.
    auto textOf = [](MenuWindow& screen, const char* name) {
        return screen.GetGameObject()
            .FindChild("Card")
            ->FindChild(name)
            ->GetComponent<engine::ui::Text>()
            ->text;
    };
    const struct {
        DeathSource source;
        const char* title;
        const char* body;
    } deaths[] = {
        {DeathSource::Farmer, "Caught!", "The farmer got you this time."},
        {DeathSource::Dog, "Bitten!", "A dog sniffed you out."},
        {DeathSource::Bomb, "Boom!", "Your own bomb got you. Step clear before it blows."},
    };
    for (const auto& death : deaths) {
        hud.ui->ShowDeathScreen(true, death.source);
        EXPECT_EQ(textOf(*hud.ui->deathScreenUI, "Title"), death.title);
        EXPECT_EQ(textOf(*hud.ui->deathScreenUI, "Body"), death.body);
        // Closes the screen before the next cause is shown.
        hud.ui->ShowDeathScreen(false, death.source);
    }
    // False stands for a player without the key, true for one who had the key with the exit open;
    // the two differ in the body text.
    hud.ui->timeExpiredUI->ShowCause(false);
    EXPECT_EQ(textOf(*hud.ui->timeExpiredUI, "Body"),
              "Time ran out before you found the key. Take some extra time?");
    hud.ui->timeExpiredUI->ShowCause(true);
    EXPECT_EQ(textOf(*hud.ui->timeExpiredUI, "Body"),
              "You had the key and the exit was open. So close! Take some extra time?");
    // A language change redraws the cause shown, in the new language.
    Localization::Instance().SetLanguage(LanguageId::Russian);
    EXPECT_EQ(textOf(*hud.ui->timeExpiredUI, "Body"),
              "Ключ был у тебя, и выход был открыт. Совсем чуть-чуть! Добавить времени?");
}

} // namespace

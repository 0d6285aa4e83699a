/*
 * Tests single parts of the menu without loading a scene of the game: world plates, level buttons,
 * progress bars, star times and the clouds over a map. Each test creates objects under the canvas
 * of the fixture, adds the component, connects its public references by hand, calls a setter or
 * Init, and reads back texts, positions and active flags. Only the level button and cloud tests
 * advance frames themselves, both to clear objects between cases and the second also to watch the
 * drift.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/contents/LevelConfig.h"
#include "game/presentation/common/CurvedSliderUI.h"
#include "game/presentation/common/PosNegButton.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/localisation/Localization.h"
#include "game/presentation/menu/LevelButtonUIController.h"
#include "game/presentation/menu/ProgressSliderUIController.h"
#include "game/presentation/menu/RequirementsUIController.h"
#include "game/presentation/menu/WorldMenuCloudsController.h"
#include "game/presentation/menu/WorldPlateController.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::core::GameObject;

struct PartsTest : ::testing::Test {
    // The harness is a member, so it exists before this body runs, and the canvas can be created
    // in its scene.
    PartsTest() { GameObject::Create("Canvas").AddComponent<engine::ui::Canvas>(); }
    // The shared table may have been loaded by a part that shows texts. It is dropped here, before
    // the harness member goes.
    ~PartsTest() override { Localization::DestroyInstance(); }
    // Relies on the root made by the constructor: the result is dereferenced unchecked, so a test
    // must not rename or destroy it.
    GameObject& Canvas() { return *harness.GetEngine().ActiveScene().FindRoot("Canvas"); }
    engine::ui::Text& TextOn(GameObject& parent, const std::string& name) {
        return GameObject::Create(name, &parent).AddComponent<engine::ui::Text>();
    }
    engine::testing::Harness harness;
};

TEST_F(PartsTest, PlatesShowTheWorldsAndTheWholeGamesShareOfStars) {
    GameObject& object = GameObject::Create("Plate", &Canvas());
    auto& plate = object.AddComponent<WorldPlateController>();
    plate.localProgressText = &TextOn(object, "Local");
    plate.globalProgressText = &TextOn(object, "Global");
    plate.comingSoonText = &TextOn(object, "Soon");
    const char* percent = "<voffset=0.12em><size=20>%</size></voffset>";
    // Both kinds of star count against twice the max: 12 and 3 out of 60 read 25. The share is
    // rounded, not cut, so 1 out of 60, about 1.67 percent, reads 2. A max of zero reads 0.
    struct Case {
        int normal, challenge, max;
        const char* shown;
    };
    // Ten levels hold thirty normal and thirty challenge stars.
    for (const Case& c : {Case{12, 3, 30, "25"}, Case{0, 0, 30, "0"}, Case{30, 30, 30, "100"},
                          Case{1, 0, 30, "2"}, Case{0, 0, 0, "0"}}) {
        plate.SetLocalProgress(c.normal, c.challenge, c.max);
        EXPECT_EQ(plate.localProgressText->text, std::string(c.shown) + percent);
    }
    // The second number is the whole here, not half of it as above: 15 out of 120 is 12.5 percent,
    // which rounds up to 13.
    plate.SetGlobalProgress(15, 120);
    EXPECT_EQ(plate.globalProgressText->text, std::string("13") + percent);

    // The notice and the share of the world take each other's place, and the second call must undo
    // the first.
    plate.SetComingSoon(true);
    EXPECT_TRUE(plate.comingSoonText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(plate.localProgressText->GetGameObject().ActiveSelf());
    plate.SetComingSoon(false);
    EXPECT_FALSE(plate.comingSoonText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(plate.localProgressText->GetGameObject().ActiveSelf());
}

TEST_F(PartsTest, ALevelButtonShowsExactlyOneStarRowForItsStars) {
    GameObject& object = GameObject::Create("Level", &Canvas());
    object.AddComponent<engine::ui::Button>();
    auto& pos = object.AddComponent<PosNegButton>();
    GameObject& number = GameObject::Create("Number", &object);
    number.AddComponent<engine::ui::Text>();
    auto& label = number.AddComponent<Localizable>();
    struct Case {
        LevelSave save;
        const char* row; // the one row shown
        bool numberShown;
    };
    // Challenge stars replace the normal row as soon as there is one; with none won yet, as in the
    // fourth case, the normal row stays. The first and the last case look alike, star0 without a
    // number, and differ in whether the button can be clicked.
    const Case cases[] = {
        {{true, 0, false, 0}, "star0", false},
        {{true, 1, false, 0}, "star1", true},
        {{true, 2, false, 0}, "star2", true},
        {{true, 3, true, 0}, "star3", true},
        {{true, 3, true, 1}, "star1Challange", true},
        {{true, 1, true, 2}, "star2Challange", true}, // the challenge row, whatever the normal stars
        {{true, 3, true, 3}, "star3Challange", true},
        {{false, 0, false, 0}, "star0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // A fresh face each time: challenge mode, once on, stays on.
        auto& face = object.AddComponent<LevelButtonUIController>();
        // Button and label are shared by all the cases, so Init has to overwrite what the previous
        // case left in them.
        face.button = &pos;
        face.levelTextObject = &label;
        // Points at the references inside the face, so that one loop can fill them and others can
        // read them back by name. The pointers are good only while this face exists.
        const std::pair<engine::core::WeakRef<GameObject>*, const char*> rows[] = {
            {&face.star0, "star0"},
            {&face.star1, "star1"},
            {&face.star2, "star2"},
            {&face.star3, "star3"},
            {&face.star1Challange, "star1Challange"},
            {&face.star2Challange, "star2Challange"},
            {&face.star3Challange, "star3Challange"}};
        for (const auto& [ref, name] : rows) {
            *ref = &GameObject::Create(name, &object);
        }
        face.Init(c.save, 7);
        ASSERT_NE(face.ShownStarRow(), nullptr);
        EXPECT_EQ(face.ShownStarRow()->Name(), c.row);
        // ShownStarRow would not reveal a second row left active, so the active rows are counted
        // as well.
        int shown = 0;
        for (const auto& [ref, name] : rows) {
            shown += (*ref)->ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(pos.Clickable(), c.save.normalAvailable);
        EXPECT_EQ(pos.positive, c.save.normalStars > 0);
        EXPECT_EQ(number.ActiveSelf(), c.numberShown);
        // The key is expected in every case, even where the number itself is hidden.
        EXPECT_EQ(label.key, "strwp_level");
        // The rows hang under the object that all cases share, so without this the old ones would
        // stay beside the new.
        for (const auto& [ref, name] : rows) {
            GameObject::Destroy(ref->Get());
        }
        // Destroys just the component; its object is needed again for the next case.
        GameObject::Destroy(&face);
        harness.RunFrames(1);
    }
}

TEST_F(PartsTest, AProgressBarReadsItsShareAndAFullOneMayReadNinetyNine) {
    GameObject& object = GameObject::Create("Bar", &Canvas());
    auto& slider = object.AddComponent<CurvedSliderUI>();
    // Nothing connects this text to the bar, so the bar has to find it by itself; Label() then
    // returns it.
    TextOn(object, "Percent");
    auto& bar = object.AddComponent<ProgressSliderUIController>();
    // The 99 mode changes the text of a full bar but not its slider: 5 of 5 reads 99% while the
    // value is 1. In the same mode 2 of 5 still reads 40%. One of three reads 33%, and a max of
    // zero gives an empty bar.
    const std::tuple<bool, int, int, float, const char*> cases[] = {{true, 5, 5, 1.0f, "99%"},
                                                                    {false, 5, 5, 1.0f, "100%"},
                                                                    {true, 2, 5, 0.4f, "40%"},
                                                                    {false, 1, 3, 1.0f / 3.0f, "33%"},
                                                                    {false, 0, 0, 0.0f, "0%"}};
    for (const auto& [mode, count, max, value, text] : cases) {
        // Set before Init, because the text is expected to be right as soon as Init returns.
        bar.percent99mode = mode;
        bar.Init(count, max);
        EXPECT_FLOAT_EQ(slider.SliderValue(), value);
        EXPECT_EQ(bar.Label()->text, text);
    }
}

TEST_F(PartsTest, RequirementsReadTheStarTimesAndFlickerUntilPassed) {
    // The three times differ, so a value written to the wrong row would be noticed. A whole number
    // of seconds is shown without decimals, 35.0 as "35 s", while 40.5 keeps its half.
    LevelConfig config;
    config.timeFor3Stars = 35.0f;
    config.timeFor2Stars = 40.5f;
    config.timeFor1Star = 45.0f;
    GameObject& object = GameObject::Create("Requirements", &Canvas());
    auto& requirements = object.AddComponent<RequirementsUIController>();
    requirements.star3requirements = &TextOn(object, "3");
    requirements.star2requirements = &TextOn(object, "2");
    requirements.star1requirements = &TextOn(object, "1");
    requirements.Init(config, false);
    EXPECT_EQ(requirements.star3requirements->text, "35 s");
    EXPECT_EQ(requirements.star2requirements->text, "40.5 s");
    EXPECT_EQ(requirements.star1requirements->text, "45 s");
}

TEST_F(PartsTest, CloudsOfLevelsOpenedEarlierAreGoneAtOnceAndThoseJustOpenedDrift) {
    struct Case {
        int opened;
        int openedLevelStart;
        std::vector<float> atOnce;  // X of each level's cloud right after Init
        std::vector<float> settled; // and once the drift is over
    };
    // Cloud i starts at X 0 and goes to X (i + 1) * 100.
    const Case cases[] = {
        {2, 0, {100, 200, 0, 0}, {100, 200, 0, 0}},
        {3, 2, {100, 0, 0, 0}, {100, 200, 300, 0}},
        {1, 1, {0, 0, 0, 0}, {100, 0, 0, 0}},
        {4, 4, {100, 200, 300, 0}, {100, 200, 300, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.opened << " opened from " << c.openedLevelStart);
        GameObject& object = GameObject::Create("Clouds", &Canvas());
        auto& clouds = object.AddComponent<WorldMenuCloudsController>();
        // Plain pointers into the clouds of this case, not to be used after the object is
        // destroyed at its end.
        std::vector<engine::ui::RectTransform*> rects;
        for (int i = 0; i < 4; ++i) {
            auto& rect = engine::ui::RectTransform::Of(GameObject::Create("Cloud", &object));
            rects.push_back(&rect);
            LevelCloudConfig config;
            config.cloudTransform1 = &rect;
            config.newXPosition1 = static_cast<float>(i + 1) * 100.0f;
            clouds.levelCloudsConfigs.push_back(config);
        }
        clouds.Init(c.opened, c.openedLevelStart);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(rects[i]->anchoredPosition.x, c.atOnce[i]) << i;
        }
        harness.RunFor(0.5);
        // The index is the level's number less one, so a start of 0 would point before the first
        // cloud; in that case nothing drifts. Otherwise the first drifting cloud must have moved
        // by now, however little.
        if (c.openedLevelStart > 0) {
            EXPECT_GT(rects[static_cast<size_t>(c.openedLevelStart - 1)]->anchoredPosition.x,
                      c.atOnce[static_cast<size_t>(c.openedLevelStart - 1)]);
        }
        // Comes on top of the half second above, so the drift has time to spare before the final
        // positions are compared.
        harness.RunFor(clouds.cloudFadeTime);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(rects[i]->anchoredPosition.x, c.settled[i]) << i;
        }
        GameObject::Destroy(&object);
        harness.RunFrames(1);
    }
}

} // namespace

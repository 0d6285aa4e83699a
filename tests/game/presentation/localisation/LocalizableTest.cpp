/*
 * Tests the components that keep a text or picture in step with the current language. Localizable
 * looks up its key in the shared Localization table and passes the result to a text target on the
 * same object; LocalizableImage does the same with a sprite per language. Both listen for language
 * changes while active and redraw when they are activated again. The fixture installs a small
 * table as the shared instance, and fake targets record what reaches them.
 */
#include "game/presentation/localisation/Localizable.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/presentation/localisation/IContentSizeFitter.h"
#include "game/presentation/localisation/IImageTarget.h"
#include "game/presentation/localisation/ITextTarget.h"
#include "game/presentation/localisation/LocalizableImage.h"
#include "game/presentation/localisation/Localization.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using engine::core::Component;
using engine::core::Engine;
using engine::core::GameObject;

namespace {

// Keeps all texts it was given, in order, so a test can tell a redraw with the same text from no
// redraw at all.
class FakeText final : public Component, public ITextTarget {
public:
    std::vector<std::string> shown;
    void SetText(std::string text) override { shown.push_back(std::move(text)); }
};

// Starts with a name no language uses, so a test sees whether a picture was really set.
class FakeImage final : public Component, public IImageTarget {
public:
    std::string sprite = "placeholder";
    void SetSprite(std::string spriteName) override { sprite = std::move(spriteName); }
};

// Counts layout calls: the fitter has to run again after each new text or picture, as the size may
// have changed.
class FakeFitter final : public Component, public IContentSizeFitter {
public:
    int layouts = 0;
    void SetLayoutHorizontal() override { ++layouts; }
};

class LocalizableTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto table = std::make_shared<Localization>();
        table->Import("Keys,English,French\n"
                      "str_play,Play,Jouer\n"
                      "strwp_level,Level {0},Niveau {0}\n");
        // Held weakly, so the shared instance is the sole owner after the move below and
        // DestroyInstance really ends the table's life. A strong pointer here would keep it alive
        // and spoil the tests about a table that is gone.
        _table = table;
        Localization::SetInstance(std::move(table));
    }
    void TearDown() override { Localization::DestroyInstance(); }

    // Valid while the shared instance exists; after DestroyInstance the lock gives null, so tests
    // must not call it then.
    Localization& Table() { return *_table.lock(); }

    // The text first, and the key set before the object is shown, as a template builds a label.
    static FakeText& Label(GameObject& object, std::string key) {
        // The object is switched off while it is put together, so the label first becomes active
        // with its key and text target in place. The former state is put back at the end: an
        // object that was inactive stays so and shows nothing yet.
        const bool active = object.ActiveSelf();
        object.SetActive(false);
        auto& text = object.AddComponent<FakeText>();
        object.AddComponent<Localizable>().key = std::move(key);
        object.SetActive(active);
        return text;
    }

    // A member of the fixture, so it lives on past TearDown. Objects still active in it therefore
    // meet a table that has already been destroyed.
    Engine engine;
    std::weak_ptr<Localization> _table;
};

} // namespace

// Activation and each SetLanguage draw once, and each draw is followed by one layout, hence 3
// texts and 3 layouts after one activation and two changes.
TEST_F(LocalizableTest, ShowsItsTextWhenActivatedAndFollowsEveryLanguageChange) {
    GameObject& object = GameObject::Create("play");
    object.SetActive(false);
    FakeText& text = Label(object, "str_play");
    auto& fitter = object.AddComponent<FakeFitter>();
    EXPECT_TRUE(text.shown.empty());

    object.SetActive(true);
    EXPECT_EQ(text.shown, (std::vector<std::string>{"Play"}));
    EXPECT_EQ(fitter.layouts, 1);

    Table().SetLanguage(LanguageId::French);
    EXPECT_EQ(text.shown, (std::vector<std::string>{"Play", "Jouer"}));
    Table().SetLanguage(LanguageId::French);
    EXPECT_EQ(text.shown.size(), 3u) << "a change to the same language still redraws";
    EXPECT_EQ(fitter.layouts, 3);

    // Language(x) sets the value without telling the listeners, while SetLanguage also raises the
    // change event.
    Table().Language(LanguageId::English);
    EXPECT_EQ(text.shown.size(), 3u) << "assigning the language redraws nothing";
}

// Both setters redraw at once. The parameters are kept apart from the key, so a language change
// fills them into the new text: 4 gives Level 4, then Niveau 4.
TEST_F(LocalizableTest, KeysAndParametersSetByCode) {
    GameObject& object = GameObject::Create("level button");
    FakeText& text = object.AddComponent<FakeText>();
    auto& label = object.AddComponent<Localizable>();
    label.UpdateKey("strwp_level");
    EXPECT_EQ(text.shown.back(), "Level {0}"); // no parameters: shown as stored
    label.UpdateParams({4});
    EXPECT_EQ(text.shown.back(), "Level 4");
    Table().SetLanguage(LanguageId::French);
    EXPECT_EQ(text.shown.back(), "Niveau 4");
    // Clearing the parameters brings back the raw text with its placeholder. A key the table does
    // not know is shown as an error text, not as an empty label.
    label.UpdateParams(std::nullopt);
    EXPECT_EQ(text.shown.back(), "Niveau {0}");
    label.UpdateKey("str_missing");
    EXPECT_EQ(text.shown.back(), "NO KEY FOUND: str_missing");
}

// The subscription follows the active state: one listener while shown, none while hidden. A change
// in between is picked up on activation, and the count of 1 at the end shows that nothing was
// subscribed twice.
TEST_F(LocalizableTest, InactiveTextsDoNotListenAndCatchUpWhenShownAgain) {
    GameObject& object = GameObject::Create("play");
    FakeText& text = Label(object, "str_play");
    EXPECT_EQ(Table().OnLanguageChange.Count(), 1u);

    object.SetActive(false);
    EXPECT_EQ(Table().OnLanguageChange.Count(), 0u);
    Table().SetLanguage(LanguageId::French);
    EXPECT_EQ(text.shown, (std::vector<std::string>{"Play"}));

    object.SetActive(true);
    EXPECT_EQ(text.shown, (std::vector<std::string>{"Play", "Jouer"}));
    EXPECT_EQ(Table().OnLanguageChange.Count(), 1u);
}

// The label may be active before its text target exists. Adding the target does not trigger a
// draw, so UpdateText has to be called by hand.
TEST_F(LocalizableTest, TextComponentAddedLaterOrDestroyedEarlyIsHandled) {
    GameObject& object = GameObject::Create("label");
    auto& label = object.AddComponent<Localizable>();
    label.key = "str_play";
    auto& text = object.AddComponent<FakeText>();
    EXPECT_TRUE(text.shown.empty());
    label.UpdateText();
    EXPECT_EQ(text.shown, (std::vector<std::string>{"Play"}));

    GameObject::Destroy(&text);
    // Destroy takes effect in the engine's tick, so one tick of zero length is run before the
    // language changes.
    engine.Tick(0.0);
    Table().SetLanguage(LanguageId::French); // must not touch the destroyed text
    auto& replacement = object.AddComponent<FakeText>();
    // The label must look for a target again after losing the first one, and so finds the
    // replacement.
    label.UpdateText();
    EXPECT_EQ(replacement.shown, (std::vector<std::string>{"Jouer"}));
}

// Deactivating unsubscribes from the table. If that went through a call that creates the table on
// demand, shutdown would bring a new one to life.
TEST_F(LocalizableTest, DisablingAfterTheTableIsGoneLoadsNoNewTable) {
    GameObject& object = GameObject::Create("play");
    Label(object, "str_play");
    Localization::DestroyInstance();
    object.SetActive(false);
    EXPECT_FALSE(Localization::HasInstance());
}

// The picture changes when the new language has an entry; otherwise both the sprite and the layout
// are left alone. The rules for hidden objects are the same as for texts.
TEST_F(LocalizableTest, ImageShowsThePictureOfTheLanguageOrKeepsThePreviousOne) {
    GameObject& object = GameObject::Create("logo");
    object.SetActive(false);
    auto& image = object.AddComponent<FakeImage>();
    auto& fitter = object.AddComponent<FakeFitter>();
    auto& localized = object.AddComponent<LocalizableImage>();
    localized.images = {{LanguageId::English, "logo_en"}, {LanguageId::Russian, "logo_ru"}};

    object.SetActive(true);
    EXPECT_EQ(image.sprite, "logo_en");
    EXPECT_EQ(fitter.layouts, 1);

    Table().SetLanguage(LanguageId::French);
    EXPECT_EQ(image.sprite, "logo_en") << "no French picture: the shown one stays";
    EXPECT_EQ(fitter.layouts, 1);

    Table().SetLanguage(LanguageId::Russian);
    EXPECT_EQ(image.sprite, "logo_ru");

    // While hidden the image misses the change to English and keeps logo_ru until it is activated.
    object.SetActive(false);
    Table().SetLanguage(LanguageId::English);
    EXPECT_EQ(image.sprite, "logo_ru");
    object.SetActive(true);
    EXPECT_EQ(image.sprite, "logo_en");

    // With the table gone an update must keep the sprite shown, and neither it nor the
    // deactivation may create a new table.
    Localization::DestroyInstance();
    localized.UpdateImage(); // the cached table is gone: nothing to follow
    EXPECT_EQ(image.sprite, "logo_en");
    object.SetActive(false);
    EXPECT_FALSE(Localization::HasInstance());
}

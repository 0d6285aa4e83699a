// Every scene the game registers, in every language of the localisation table, at the narrowest, the
// usual and the widest screen the game supports: each window is opened in turn, and every text of the
// scene must lie inside its rectangle at the size it is drawn (after shrinking, for texts that may).
// Nothing here lists screens: a scene registered by GameScenes, a window (any MenuWindow) or a text
// added to one is covered as it lands.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GameScenes.h"
#include "game/core/GlobalManager.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/localisation/Localization.h"
#include "game/progress/TriesManager.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using engine::core::GameObject;

namespace {

struct Aspect {
    const char* name;
    float width;
    float height;
};

void PrintTo(const Aspect& aspect, std::ostream* out) {
    *out << aspect.name;
}

// 4:3 tablets to 21:9 phones; the height stays, as on the devices that matter most.
const Aspect kAspects[] = {{"4x3", 1440.0f, 1080.0f}, {"16x9", 1920.0f, 1080.0f}, {"21x9", 2520.0f, 1080.0f}};

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

class ScreenTextsTest : public ::testing::TestWithParam<Aspect> {
protected:
    ScreenTextsTest() {
        GlobalManager::ResetForTests();
        engine::ui::UISystem::Current().SetScreenSize({GetParam().width, GetParam().height});
        GameScenes::Register(harness.Scenes().Registry(), configs, &harness.Store());
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        EXPECT_TRUE(harness.RunUntil([] { return GlobalManager::Initialized(); }, 10.0));
        harness.RunFor(1.0);
    }
    ~ScreenTextsTest() override {
        GlobalManager::ResetForTests();
        Localization::DestroyInstance();
    }

    // The widest numbers the top bar shows: two-digit tries and a restoration an hour away.
    void LongestCounts() {
        if (GlobalManager::Instance() == nullptr || GlobalManager::Instance()->TriesManager() == nullptr) {
            return;
        }
        TriesManager& tries = *GlobalManager::Instance()->TriesManager();
        tries.SetTriesCount(99);
        tries.SetRestoring(true);
        tries.SetTimeUntilRestoration(3599.0f);
    }

    // Every text of the scene at the size it is drawn, inactive ones included: a localised text shows
    // what it will show once active.
    void Measure(const std::string& scene, const std::string& language, const std::string& window) {
        for (Localizable* localizable : harness.GetEngine().FindObjectsOfType<Localizable>(true)) {
            localizable->UpdateText();
        }
        engine::ui::UISystem::Current().UpdateLayout();
        for (engine::ui::Text* text : harness.GetEngine().FindObjectsOfType<engine::ui::Text>(true)) {
            auto& rect = text->GetRectTransform();
            const engine::ui::Canvas* canvas = rect.GetCanvas();
            if (canvas == nullptr || text->text.empty()) {
                continue;
            }
            engine::ui::UIDrawState state;
            state.placement = rect.ComputePlacement();
            state.scaleFactor = canvas->ScaleFactor();
            state.screenHeight = canvas->ScreenSize().y;
            const engine::ui::Text::Fit fit = text->FitAt(state);
            if (fit.fits) {
                continue;
            }
            const Localizable* localizable = text->GetGameObject().GetComponent<Localizable>();
            const std::string key = localizable != nullptr ? localizable->key : "(set by code)";
            const std::string where = PathOf(text->GetGameObject());
            if (!_seen.insert(language + "|" + where + "|" + key).second) {
                continue;
            }
            std::ostringstream line;
            line << "key " << key << ", language " << language << ", screen " << scene << " ("
                 << (window.empty() ? "as it opens" : "window " + window + " open") << "), text " << where
                 << ": \"" << text->text << "\" is " << fit.size.x << "x" << fit.size.y << " px at size "
                 << fit.fontSize << " in a " << fit.box.x << "x" << fit.box.y << " box"
                 << (fit.tooWide ? (fit.lines > 1 ? ", a word is wider than the box" : ", too wide") : "")
                 << (fit.tooTall ? ", lines below the box" : "");
            _faults.push_back(line.str());
        }
    }

    // Opens `window` and the windows around it, so that what it holds is on screen, with the events a
    // player's tap would raise.
    static void OpenWithParents(MenuWindow& window) {
        std::vector<MenuWindow*> chain;
        for (GameObject* object = &window.GetGameObject(); object != nullptr; object = object->Parent()) {
            if (auto* around = object->GetComponent<MenuWindow>()) {
                chain.push_back(around);
            }
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            (*it)->OpenInstantly();
        }
    }

    void CheckScene(const std::string& scene) {
        harness.Scenes().LoadSceneAsync(scene);
        harness.RunFor(2.0);
        ASSERT_EQ(harness.Scenes().ActiveSceneName(), scene) << "the scene did not load";
        LongestCounts();
        const auto* sets =
            Localization::Instance().LangSets() ? &*Localization::Instance().LangSets() : nullptr;
        ASSERT_NE(sets, nullptr) << "the localisation table did not load";
        for (const LangSet& set : *sets) {
            const std::string language = LanguageName(set.Language());
            Localization::Instance().SetLanguage(set.Language());
            harness.RunFrames(1);
            Measure(scene, language, "");
            for (MenuWindow* window : harness.GetEngine().FindObjectsOfType<MenuWindow>(true)) {
                if (window->IsOpened() || window->GetGameObject().IsDestroyed()) {
                    continue;
                }
                std::map<MenuWindow*, bool> before;
                for (MenuWindow* any : harness.GetEngine().FindObjectsOfType<MenuWindow>(true)) {
                    before[any] = any->IsOpened();
                }
                OpenWithParents(*window);
                harness.RunFrames(1);
                Measure(scene, language, PathOf(window->GetGameObject()));
                // Back as it was, silently, so that the next window starts from the scene's own state.
                for (auto [any, opened] : before) {
                    if (!any->GetGameObject().IsDestroyed() && any->IsOpened() != opened) {
                        any->SetOpenedInstantly(opened, true);
                    }
                }
            }
        }
    }

    engine::testing::Harness harness;
    CommonConfigs configs = CommonConfigs::Load();
    std::set<std::string> _seen;
    std::vector<std::string> _faults;
};

TEST_P(ScreenTextsTest, EveryTextOfEveryScreenFitsItsBoxInEveryLanguage) {
    const std::vector<std::string> scenes = harness.Scenes().Registry().Names();
    ASSERT_GE(scenes.size(), 4u);
    for (const std::string& scene : scenes) {
        CheckScene(scene);
        if (HasFatalFailure()) {
            return;
        }
    }
    std::string report;
    for (const std::string& fault : _faults) {
        report += fault + "\n";
    }
    EXPECT_TRUE(_faults.empty()) << _faults.size() << " texts do not fit:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Aspects, ScreenTextsTest, ::testing::ValuesIn(kAspects),
                         [](const ::testing::TestParamInfo<Aspect>& param) {
                             return std::string(param.param.name);
                         });

} // namespace

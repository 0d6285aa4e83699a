// Every scene the game registers, in every language of the localisation table, at the narrowest, the
// usual and the widest screen the game supports: each window is opened in turn, and every text of the
// scene must lie inside its rectangle at the size it is drawn (after shrinking, for texts that may).
// Drawn once more in English, every text on screen is also measured against what lies behind it: at
// least 4.5:1 (WCAG 2.x contrast), 3:1 for large titles. Nothing here lists screens: a scene registered by
// GameScenes, a window (any MenuWindow) or a text added to one is covered as it lands.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITreeWalker.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/localisation/Localization.h"
#include "game/progress/TriesManager.h"
#include "game/startup/GameScenes.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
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
    int width;
    int height;
    // Drawn, in English only, for the contrast: colours do not change with the language.
    bool contrast;
};

void PrintTo(const Aspect& aspect, std::ostream* out) {
    *out << aspect.name;
}

// 4:3 tablets to 21:9 phones at 1080 lines, measured without drawing; then a phone's 720 lines drawn.
const Aspect kAspects[] = {{"4x3", 1440, 1080, false},
                           {"16x9", 1920, 1080, false},
                           {"21x9", 2520, 1080, false},
                           {"16x9_drawn", 1280, 720, true}};

// WCAG 2.x: large text is 18 pt, about 105 units of the 1080-unit canvas on a phone held sideways.
constexpr float kLargeText = 105.0f;

double Channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(double r, double g, double b) {
    return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b);
}
double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

class ScreenTextsTest : public ::testing::TestWithParam<Aspect> {
protected:
    ScreenTextsTest()
        : harness(engine::testing::Harness::Options{.headlessRender = GetParam().contrast,
                                                    .renderWidth = GetParam().width,
                                                    .renderHeight = GetParam().height}) {
        GlobalManager::ResetForTests();
        if (!GetParam().contrast) {
            engine::ui::UISystem::Current().SetScreenSize(
                {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)});
        }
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

    // Every text on screen against the frame drawn without the texts: the glyphs' own pixels are those
    // that take the text's colour, and the worst twentieth of them must still stand out enough.
    void MeasureContrast(const std::string& scene, const std::string& window) {
        struct Shown {
            engine::ui::Text* text;
            engine::math::Rect box;
            engine::math::Color color;
            float fontSize;
            size_t order;
        };
        struct Cover {
            engine::math::Rect box;
            size_t order;
        };
        std::vector<Shown> shown;
        std::vector<Cover> covers;
        size_t order = 0;
        for (engine::ui::Canvas* canvas : engine::ui::UISystem::CanvasesInDrawOrder()) {
            engine::ui::UITreeWalker::Walk(
                *canvas, [&](GameObject& object, const engine::ui::UITreeWalker::Node& node) {
                    ++order;
                    if (const auto* image = object.GetComponent<engine::ui::Image>();
                        image != nullptr && image->Enabled() && image->DrawColor(node.draw.alpha).a > 0.5f) {
                        covers.push_back({node.draw.ScreenRect(), order});
                    }
                    auto* text = object.GetComponent<engine::ui::Text>();
                    if (text == nullptr || !text->Enabled() || text->text.empty()) {
                        return;
                    }
                    const engine::math::Color color = text->DrawColor(node.draw.alpha);
                    // Fading, or dimmed as out of use: not read as it stands (WCAG leaves inactive controls
                    // out).
                    if (color.a < 0.9f) {
                        return;
                    }
                    const auto fit = text->FitAt(node.draw);
                    shown.push_back({text, node.draw.ScreenRect(), color, fit.fontSize, order});
                });
        }
        // The test opens windows over the scene's own, one at a time, that never stand open together in
        // play: a text under a later picture (a dim, another panel) is not read there.
        std::erase_if(shown, [&covers](const Shown& one) {
            for (const Cover& cover : covers) {
                if (cover.order <= one.order) {
                    continue;
                }
                const auto overlap = engine::ui::UIDrawState::Intersect(cover.box, one.box);
                if (overlap && overlap->width * overlap->height >= 0.25f * one.box.width * one.box.height) {
                    return true;
                }
            }
            return false;
        });
        if (shown.empty()) {
            return;
        }
        const engine::render::PixelBuffer with = harness.Render()->ReadPixels();
        std::vector<float> alphas;
        for (const Shown& one : shown) {
            alphas.push_back(one.text->color.a);
            one.text->color.a = 0.0f;
        }
        harness.RunFrames(1);
        const engine::render::PixelBuffer without = harness.Render()->ReadPixels();
        for (size_t i = 0; i < shown.size(); ++i) {
            shown[i].text->color.a = alphas[i];
        }
        for (const Shown& one : shown) {
            const int r = static_cast<int>(std::lround(one.color.r * 255.0f));
            const int g = static_cast<int>(std::lround(one.color.g * 255.0f));
            const int b = static_cast<int>(std::lround(one.color.b * 255.0f));
            const double ink = Luminance(one.color.r, one.color.g, one.color.b);
            std::vector<double> ratios;
            const int x0 = std::max(0, static_cast<int>(one.box.x));
            const int y0 = std::max(0, static_cast<int>(one.box.y));
            const int x1 = std::min(with.width, static_cast<int>(one.box.x + one.box.width));
            const int y1 = std::min(with.height, static_cast<int>(one.box.y + one.box.height));
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const auto p = with.At(x, y);
                    const auto q = without.At(x, y);
                    // Glyph pixels take the text's colour; and where it hardly differs from what lies
                    // below (a white pill's rim under white letters) a moving picture may be all that
                    // changed between the two frames, so those are left to their neighbours.
                    const int change =
                        std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                    if (std::abs(p.r - r) > 24 || std::abs(p.g - g) > 24 || std::abs(p.b - b) > 24 ||
                        change < 8) {
                        continue;
                    }
                    ratios.push_back(Contrast(ink, Luminance(q.r / 255.0, q.g / 255.0, q.b / 255.0)));
                }
            }
            if (ratios.size() < 20) {
                continue; // hardly drawn (cut by a mask, off screen)
            }
            std::sort(ratios.begin(), ratios.end());
            const double worst = ratios[ratios.size() / 20];
            const double needed = one.fontSize >= kLargeText ? 3.0 : 4.5;
            const std::string where = PathOf(one.text->GetGameObject());
            if (worst < needed && _seen.insert("contrast|" + where).second) {
                std::ostringstream line;
                line << "contrast " << std::fixed << std::setprecision(2) << worst << ":1 (needs " << needed
                     << ":1), screen " << scene << " ("
                     << (window.empty() ? "as it opens" : "window " + window + " open") << "), text " << where
                     << ": \"" << one.text->text << "\"";
                _faults.push_back(line.str());
            }
        }
    }

    // Whether `object` is `around` or lies below it.
    static bool Within(const GameObject& object, const GameObject& around) {
        for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
            if (at == &around) {
                return true;
            }
        }
        return false;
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
        harness.RunFor(1.5);
        ASSERT_EQ(harness.Scenes().ActiveSceneName(), scene) << "the scene did not load";
        LongestCounts();
        const auto* sets =
            Localization::Instance().LangSets() ? &*Localization::Instance().LangSets() : nullptr;
        ASSERT_NE(sets, nullptr) << "the localisation table did not load";
        for (const LangSet& set : *sets) {
            const std::string language = LanguageName(set.Language());
            Localization::Instance().SetLanguage(set.Language());
            // The sizes need no frame; the contrast is measured on frames drawn for it.
            const bool contrast = GetParam().contrast;
            if (contrast && set.Language() != LanguageId::English) {
                continue;
            }
            Measure(scene, language, "");
            if (contrast) {
                harness.RunFrames(1);
                MeasureContrast(scene, "");
            }
            for (MenuWindow* window : harness.GetEngine().FindObjectsOfType<MenuWindow>(true)) {
                if (window->IsOpened() || window->GetGameObject().IsDestroyed()) {
                    continue;
                }
                std::map<MenuWindow*, bool> before;
                for (MenuWindow* any : harness.GetEngine().FindObjectsOfType<MenuWindow>(true)) {
                    before[any] = any->IsOpened();
                }
                OpenWithParents(*window);
                Measure(scene, language, PathOf(window->GetGameObject()));
                if (contrast) {
                    // Alone on screen, but for what it lies in and holds: another window's dim over it
                    // would hide it from the measure.
                    for (MenuWindow* any : harness.GetEngine().FindObjectsOfType<MenuWindow>(true)) {
                        if (any->IsOpened() && !Within(window->GetGameObject(), any->GetGameObject()) &&
                            !Within(any->GetGameObject(), window->GetGameObject())) {
                            any->SetOpenedInstantly(false, true);
                        }
                    }
                    harness.RunFrames(1);
                    MeasureContrast(scene, PathOf(window->GetGameObject()));
                }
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
    EXPECT_TRUE(_faults.empty()) << _faults.size() << " texts do not fit or do not stand out:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Aspects, ScreenTextsTest, ::testing::ValuesIn(kAspects),
                         [](const ::testing::TestParamInfo<Aspect>& param) {
                             return std::string(param.param.name);
                         });

} // namespace

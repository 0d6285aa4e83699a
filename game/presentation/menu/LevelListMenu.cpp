/*
 * Lays out a plain grid of level buttons in code and starts the level that is pressed. Init copies
 * the configs and launches Build, which waits for the saves, places two rows per world and last
 * turns the loader off. Each button calls StartLevel with its own numbers, and that checks the
 * tries before it asks for the scene.
 */
#include "game/presentation/menu/LevelListMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalManager.h"
#include "game/core/LoaderUIController.h"
#include "game/core/SceneManager.h"
#include "game/presentation/common/UIBuilder.h"
#include "game/presentation/localisation/Localization.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"

using engine::core::GameObject;
using engine::math::Color;

namespace {
// Dark enough for white labels to read at 4.5:1 or better.
const Color Background(0.18f, 0.38f, 0.16f, 1.0f);
const Color Open(0.70f, 0.22f, 0.36f, 1.0f);
const Color Challenge(0.42f, 0.24f, 0.58f, 1.0f);
const Color Closed(0.4f, 0.4f, 0.4f, 0.6f);
constexpr float ButtonSize = 110.0f;
} // namespace

void LevelListMenu::Init(const std::vector<WorldConfig>& worldConfigs) {
    _worlds = worldConfigs;
    Build().Forget();
}

bool LevelListMenu::StartLevel(int world, int level, bool challenge) {
    auto* manager = GlobalManager::Instance();
    // An absent manager gives false as well, the same answer as having no tries.
    if (manager == nullptr || manager->TriesManager() == nullptr || manager->SceneManager() == nullptr) {
        return false;
    }
    if (!manager->TriesManager()->TryAvailable()) {
        engine::core::Log::Info("No tries left.");
        return false;
    }
    // The calls below take only the world, so the level number has to be left with the scene
    // manager first.
    manager->SceneManager()->loadedLevel = level;
    if (challenge) {
        manager->SceneManager()->ToWorldChallange(world);
    } else {
        manager->SceneManager()->ToWorld(world);
    }
    return true;
}

engine::async::Task<> LevelListMenu::Build() {
    // The component may be destroyed while the saves load, so this reference is tested before a
    // member is touched again.
    engine::core::WeakRef<LevelListMenu> self(this);
    std::shared_ptr<std::vector<WorldSave>> saves;
    if (SaveManager* save = SaveManager::I()) {
        saves = co_await save->GetWorldSaves();
    }
    if (!self) {
        co_return;
    }
    GameObject& root = GetGameObject();
    UIBuilder::Canvas(root, 0);
    UIBuilder::Panel(root, "Background", Background);
    Localization& texts = Localization::Instance();
    // Two slots per world and one spare: 2 worlds give 5, which puts their tops at 1 - 1/5 = 0.8
    // and 1 - 3/5 = 0.4.
    const float rows = static_cast<float>(_worlds.size() * 2 + 1);
    for (size_t w = 0; w < _worlds.size(); ++w) {
        const WorldConfig& world = _worlds[w];
        const float top = 1.0f - static_cast<float>(w * 2 + 1) / rows;
        UIBuilder::Label(root, "World", texts.Get(engine::text::Format("str_world{0}_name", {world.number})),
                         false, {0.5f, top + 0.6f / rows}, {1200.0f, 80.0f}, 56.0f);
        for (int row = 0; row < 2; ++row) {
            const bool challenge = row == 1;
            const auto& levels = challenge ? world.challangeLevelConfigs : world.levelConfigs;
            for (size_t l = 0; l < levels.size(); ++l) {
                // The answer when the save has no entry for this level: just the first normal
                // level is open. Saves are matched by the world's position in the list, not by its
                // number.
                bool available = l == 0 && !challenge;
                if (saves && w < saves->size() && l < (*saves)[w].levelSaves.size()) {
                    const LevelSave& level = (*saves)[w].levelSaves[l];
                    available = challenge ? level.challangeAvailable : level.normalAvailable;
                }
                // Centres the row: 5 levels run from 0.5 - 2 * 0.07 = 0.36 to 0.64.
                const float x =
                    0.5f + (static_cast<float>(l) - static_cast<float>(levels.size() - 1) / 2.0f) * 0.07f;
                const float y = top - static_cast<float>(row) * 0.55f / rows;
                auto& button = UIBuilder::FlatButton(root, "Level", std::to_string(l + 1), {x, y},
                                                     {ButtonSize, ButtonSize},
                                                     available ? (challenge ? Challenge : Open) : Closed);
                button.interactable = available;
                const int worldNumber = world.number;
                const int levelNumber = static_cast<int>(l) + 1;
                // Numbers are captured by value, since the loop's variables are gone by the time
                // of a press.
                button.onClick.Subscribe([this, worldNumber, levelNumber, challenge] {
                    StartLevel(worldNumber, levelNumber, challenge);
                });
            }
        }
    }
    if (LoaderUIController* loader = LoaderUIController::Instance()) {
        loader->TurnOff().Forget();
    }
}

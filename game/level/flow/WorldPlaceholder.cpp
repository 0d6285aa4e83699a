#include "game/level/flow/WorldPlaceholder.h"

#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalManager.h"
#include "game/core/LoaderUIController.h"
#include "game/core/SceneManager.h"
#include "game/presentation/common/UiBuilder.h"
#include "game/presentation/localisation/Localization.h"

void WorldPlaceholder::Init(int world, bool challenge) {
    engine::core::GameObject& root = GetGameObject();
    UiBuilder::Canvas(root, 0);
    UiBuilder::Panel(root, "Background", challenge ? engine::math::Color(0.35f, 0.25f, 0.5f, 1.0f)
                                                   : engine::math::Color(0.3f, 0.55f, 0.3f, 1.0f));
    // Level 1 is shown when no scene manager can supply the loaded level.
    int level = 1;
    if (auto* manager = GlobalManager::Instance(); manager != nullptr && manager->SceneManager() != nullptr) {
        level = manager->SceneManager()->loadedLevel;
    }
    Localization& texts = Localization::Instance();
    UiBuilder::Label(root, "World", texts.Get(engine::text::Format("str_world{0}_name", {world})), false,
                     {0.5f, 0.6f}, {1600.0f, 120.0f}, 80.0f);
    UiBuilder::Label(root, "Level", texts.Get("strwp_level", {level}), false, {0.5f, 0.45f}, {1600.0f, 100.0f},
                     64.0f);
    if (LoaderUIController* loader = LoaderUIController::Instance()) {
        // The loader's task is started without being awaited, so Init finishes without waiting for
        // it.
        loader->TurnOff().Forget();
    }
    _ready = true;
}

void WorldPlaceholder::Update() {
    if (!_ready || _leaving) {
        return;
    }
    if (engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape) || engine::input::Input::PointerDown()) {
        // Set before the request, so further presses in later frames cannot ask for the menu a
        // second time.
        _leaving = true;
        if (auto* manager = GlobalManager::Instance(); manager != nullptr && manager->SceneManager() != nullptr) {
            manager->SceneManager()->ToMainMenu();
        }
    }
}

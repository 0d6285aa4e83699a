#pragma once
// The persistent loading screen, with two faces: the full-screen scene loader and the lighter in-game
// overlay shown while services work. One canvas group over both fades the loader in and out in real
// time and, while it is up, keeps touches from reaching the scene below.

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/WeakRef.h"

#include <optional>
#include <string>

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class CanvasGroup;
class Text;
} // namespace engine::ui
class LoaderText;
class MenuWindow;

class LoaderUIController final : public engine::core::Component,
                                 private engine::core::StaticInstance<LoaderUIController> {
    friend engine::core::StaticInstance<LoaderUIController>;

public:
    static constexpr const char* ActiveParameter = "active";

    engine::core::WeakRef<MenuWindow> sceneLoader;
    engine::core::WeakRef<engine::anim::Animator> sceneLoaderAnimator;
    engine::core::WeakRef<MenuWindow> inGameLoader;
    engine::core::WeakRef<engine::anim::Animator> inGameLoaderAnimator;
    engine::core::WeakRef<LoaderText> sceneLoaderText;
    engine::core::WeakRef<LoaderText> inGameText;
    engine::core::WeakRef<engine::ui::Text> errorMessageText;
    bool enableOnStart = false;

    static LoaderUIController* Instance() { return I(); }

    void Init();
    void TurnOnImmediately();
    // Finish when the fade ends or the token is cancelled; neither fails on cancellation.
    engine::async::Task<> TurnOn(engine::async::CancellationToken token = {});
    engine::async::Task<> TurnOff(engine::async::CancellationToken token = {});
    engine::async::Task<> InGameTurnOn(std::optional<std::string> labelKey = std::nullopt);
    engine::async::Task<> InGameTurnOff();
    void SetErrorMessage(const std::string& text);

    float Alpha() const;
    bool BlocksTouches() const;

protected:
    void OnDestroy() override;

private:
    engine::ui::CanvasGroup& Group();
    // Fades the whole loader in unscaled time; false when the token cancelled it or the loader went.
    engine::async::Task<bool> Fade(float alpha, engine::async::CancellationToken token);
    static void SetActive(const engine::core::WeakRef<engine::anim::Animator>& animator, bool active);

    engine::core::WeakRef<engine::ui::CanvasGroup> _canvasGroup;
};

#pragma once
// The label of a loading screen: its localised text followed by dots that count up to three and start
// over, every half second of real time, so they keep moving while the game is frozen.

#include "engine/async/RoutineOwner.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string>

namespace engine::async {
class Routine;
}
namespace engine::ui {
class Text;
}
class Localizable;

class LoaderText final : public engine::core::Component {
public:
    static constexpr float DotSeconds = 0.5f;

    engine::core::WeakRef<engine::ui::Text> text;
    engine::core::WeakRef<Localizable> localizable;

    void Init();
    void StartAnimation();
    void StopAnimation();

private:
    void RefreshText();
    engine::async::Routine Dots();

    std::string _initialText;
    bool _dotsShown = false;
    engine::async::RoutineHandle _loaderCoroutine;
};

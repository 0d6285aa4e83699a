#pragma once
// The debug canvas: one per run, kept across scenes, with a small button that opens the panel. It
// exists only when the common configs enable debugging.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/StaticInstance.h"
#include "game/debug/DebugButton.h"

class DebugUIController;

class DebugUICanvasContoller final : public engine::core::Component,
                                     private engine::core::StaticInstance<DebugUICanvasContoller> {
    friend engine::core::StaticInstance<DebugUICanvasContoller>;

public:
    static DebugUICanvasContoller* Instance() { return I(); }

    DebugButton openDebugButton{"Debug", {}};

    void Init();
    DebugUIController* Panel() const { return _debugUIController; }

protected:
    void OnDestroy() override;

private:
    void Draw();

    DebugUIController* _debugUIController = nullptr;
    engine::core::ScopedConnection _panel;
};

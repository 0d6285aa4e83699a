#include "engine/core/Engine.h"

int main() {
    engine::core::Engine engine;
    engine.Tick(1.0 / 60.0);
    return 0;
}

#pragma once
// The player's comfort choices as the game reads them while playing. The camera, the timer and the
// HUD read them every frame; the preferences live with the save manager, which sits in the include
// cycle of the game's folders, so the save manager hands in a source instead of being included here.
// Without a source, or while the source has nothing loaded, the game runs as designed.

#include <optional>

class ComfortPreferences final {
public:
    struct Choices {
        bool reducedMotion = false;
        bool shapeCues = false;
    };
    using Source = std::optional<Choices> (*)();

    ComfortPreferences() = delete;

    static void SetSource(Source source);
    static bool ReducedMotion();
    static bool ShapeCues();
};

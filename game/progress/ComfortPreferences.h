#pragma once
// The player's comfort choices as the game reads them while playing: the preferences when the save
// manager has them, else the defaults (the game as designed).

class ComfortPreferences final {
public:
    ComfortPreferences() = delete;

    static bool ReducedMotion();
    static bool ShapeCues();
};

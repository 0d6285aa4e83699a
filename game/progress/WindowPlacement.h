#pragma once
// The desktop window as the player left it: where it was and how large, in the system's window units.
// A width of 0 means none kept yet, and the window opens at its default size in the middle.

#include <cstdint>

struct WindowPlacement {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool Kept() const { return width > 0 && height > 0; }
    bool operator==(const WindowPlacement&) const = default;

    template <class V> void Describe(V& v) {
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
    }
};

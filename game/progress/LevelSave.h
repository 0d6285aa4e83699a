#pragma once
// Progress on one level: whether its two variants may be played and their best stars.

#include <cstdint>

struct LevelSave {
    bool normalAvailable = false;
    int32_t normalStars = 0;
    bool challangeAvailable = false;
    int32_t challangeStars = 0;

    template <class V> void Describe(V& v) {
        v("normalAvailable", normalAvailable);
        v("normalStars", normalStars);
        v("challangeAvailable", challangeAvailable);
        v("challangeStars", challangeStars);
    }
};

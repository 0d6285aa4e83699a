#pragma once
// How near a dog smells the pig: both the column and the row distance at most this many tiles.

struct DogConfig {
    int smellRange = 2;

    template <class V> void Describe(V& v) { v("smellRange", smellRange); }
};

#pragma once
// Sound settings, part of the common configs. Its fields arrive with the audio work.

struct AudioConfig {
    template <class V> void Describe(V& /*v*/) {}
};

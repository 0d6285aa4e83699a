#pragma once
// The first element of a sequence and a sequence of the rest. Head is empty when the sequence was.

#include "game/presentation/localisation/Sequence.h"

#include <optional>

template <class T> struct HeadAndTailPair {
    std::optional<T> Head;
    Sequence<T> Tail;
};

#pragma once
// One field of one object of the game state, as a checkpoint of a tape lists it. An empty field
// stands for the whole object, which is gone.

#include <string>

struct StateChange {
    std::string object;
    std::string field;
    std::string value;

    bool Removes() const { return field.empty(); }
};

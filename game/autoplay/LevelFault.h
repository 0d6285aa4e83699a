#pragma once
// One authoring fault of a level: the file, the field (a path into the file, as the loaders name
// fields: "levelConfigs[2].spawnConfig.objects[1].prefab") and what is wrong.

#include <string>

struct LevelFault {
    std::string file;
    std::string field;
    std::string message;

    std::string Text() const { return file + ": " + field + ": " + message; }
};

#pragma once
// The end state of a scripted run, as JSON, for tests and tools that drive the game from outside.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class RunReport final {
public:
    RunReport() = delete;
    // The active scene, the tries and play statistics, and the error lines given.
    static nlohmann::ordered_json Build(const std::vector<std::string>& errors);
    // Through a temporary file, so a reader never sees half a report. Throws std::runtime_error.
    static void Write(const std::filesystem::path& file, const nlohmann::ordered_json& report);
};

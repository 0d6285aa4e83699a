#pragma once
// A digest of everything in the content folder (worlds, templates, settings, texts, pictures, sounds),
// so that a tape can say which content it was recorded with. Any change of a file, its name or its place
// changes it.

#include <filesystem>
#include <string>

class ContentHash final {
public:
    // 64 hex digits. Throws std::filesystem::filesystem_error when the folder cannot be read.
    static std::string Of(const std::filesystem::path& folder);
};

/*
 * Reads whole files into strings as raw bytes. LoadText turns a resource path into a file and a
 * display name and hands both to ReadFile, which checks the file before opening it so that the
 * failures get distinct messages.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine::assets {

std::string TextAsset::LoadText(std::string_view resourcePath, std::string_view extension) {
    return ReadFile(ContentPaths::Resolve(resourcePath, extension),
                    ContentPaths::DisplayName(resourcePath, extension));
}

std::string TextAsset::ReadFile(const std::filesystem::path& file, std::string_view displayName) {
    const std::string name(displayName);
    std::error_code ec;
    // The error_code overload does not throw filesystem_error, so a missing file is reported below
    // as an AssetError.
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) {
        throw AssetError(name + ": file not found (looked for " + file.string() + ")");
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw AssetError(name + ": not a file (" + file.string() + ")");
    }
    // Binary mode prevents line-ending translation on platforms that do it.
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        throw AssetError(name + ": could not be opened (" + file.string() + ")");
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw AssetError(name + ": could not be read (" + file.string() + ")");
    }
    return text;
}

} // namespace engine::assets

/*
 * Joins each regular file's path, size and bytes, in sorted path order, into one string held in
 * memory and hashes that.
 */
#include "game/replay/ContentHash.h"

#include "engine/platform/Sha256.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

std::string ContentHash::Of(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // The walk's order is the file system's; the digest must not be.
    std::sort(files.begin(), files.end());
    std::string all;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string content = bytes.str();
        // Relative paths with forward slashes keep the folder's location and the system's
        // separator out of the digest. The size marks where the content ends, so bytes cannot
        // shift between neighbouring files unnoticed.
        all += std::filesystem::relative(file, folder).generic_string();
        all += '\0';
        all += std::to_string(content.size());
        all += '\0';
        all += content;
    }
    return engine::platform::Sha256::Hex(all);
}

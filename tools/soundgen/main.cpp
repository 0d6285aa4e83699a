// bristle-soundgen: renders the game's sound content at build time. Every effect recipe of
// <content>/audio/Effects.json becomes <out>/audio/sounds/<Name>.wav, and every score
// <content>/audio/music/<Name>.json becomes <out>/audio/music/<Name>.mid. Files whose bytes would not
// change are left alone, so a rebuild touches nothing.

#include "EffectRecipe.h"
#include "MusicScore.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exact, which the comparison in WriteIfChanged depends on.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parser's message does not know the file, so the path is put in front. Errors from Read
// already carry it and pass through unchanged.
nlohmann::json ReadJson(const fs::path& file) {
    try {
        return nlohmann::json::parse(Read(file));
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// Written beside and renamed over, so a build stopped halfway never leaves half a file.
void WriteIfChanged(const fs::path& file, const std::string& bytes) {
    std::error_code error;
    // With an error code, a failed check counts as "not there" instead of throwing. An old file
    // that cannot be read is likewise treated as changed, and the write goes ahead.
    if (fs::exists(file, error)) {
        try {
            if (Read(file) == bytes) {
                return;
            }
        } catch (const std::runtime_error&) {
        }
    }
    fs::create_directories(file.parent_path());
    // Placed in the same directory, so the rename stays within one file system.
    const fs::path temporary = file.string() + ".tmp";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error(file.string() + ": cannot be written");
        }
    }
    fs::rename(temporary, file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bristle-soundgen CONTENT_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path content = argv[1];
    const fs::path out = argv[2];
    // The first failure stops the run with exit code 1, against 2 for wrong usage. Files finished
    // before it stay in place.
    try {
        const nlohmann::json effects = ReadJson(content / "audio" / "Effects.json");
        if (!effects.is_object()) {
            throw std::runtime_error("audio/Effects.json: expected an object of recipes");
        }
        for (const auto& [name, recipe] : effects.items()) {
            if (name.empty() || name.front() == '_') {
                continue; // authors' notes
            }
            const auto clip = soundgen::EffectRecipe::Render(name, recipe);
            WriteIfChanged(out / "audio" / "sounds" / (name + ".wav"), clip.ToWavBytes());
        }
        // Looks only at the top level of the directory. A missing directory throws and is reported
        // below.
        for (const auto& entry : fs::directory_iterator(content / "audio" / "music")) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            const std::string name = entry.path().stem().string();
            // The path given to ToMidi serves as the prefix of its error messages; the output is
            // named by the stem alone.
            WriteIfChanged(
                out / "audio" / "music" / (name + ".mid"),
                soundgen::MusicScore::ToMidi("audio/music/" + name + ".json", ReadJson(entry.path())));
        }
    } catch (const std::exception& error) {
        std::cerr << "bristle-soundgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

// A command line from any bytes (one argument per line) is read or refused with OptionError, the
// engine's and the run's options together, as bristle-dash reads them.
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/LaunchOptions.h"
#include "engine/runtime/OptionError.h"
#include "game/harness/RunOptions.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> args;
    for (std::string line; std::getline(text, line);) {
        args.push_back(line);
    }
    engine::runtime::CommandLine line;
    engine::runtime::LaunchOptions engine;
    RunOptions run;
    engine::runtime::LaunchOptions::Register(line, engine);
    RunOptions::Register(line, run);
    try {
        line.Parse(args);
        run.Check();
        (void)line.Usage("bristle-dash");
    } catch (const engine::runtime::OptionError&) {
    }
    return 0;
}

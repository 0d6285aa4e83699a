#pragma once
// The command line's options, registered by whoever reads them: the engine its own, the application
// the rest. Options are `--name value` or `--name=value`; each may be given once, so a script that
// sets one twice learns of it instead of getting whichever came last. Every fault is one line that
// names the option, thrown as OptionError.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::runtime {

class CommandLine final {
public:
    // Turns an option's text into its setting; throws OptionError saying what it needs.
    using Reader = std::function<void(const std::string& value)>;

    CommandLine();
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // `name` without the dashes; `valueName` is what the usage shows after it ("FILE", "N").
    void AddValue(const std::string& name, const std::string& valueName, const std::string& help,
                  Reader read);
    void AddValue(const std::string& name, const std::string& valueName, const std::string& help,
                  std::string& target);
    void AddValue(const std::string& name, const std::string& valueName, const std::string& help,
                  std::filesystem::path& target);
    void AddFlag(const std::string& name, const std::string& help, bool& target);

    // `args` without the program name. `-h` and `--help` set the flag given to WantsHelp. Throws OptionError.
    void Parse(const std::vector<std::string>& args);
    void Parse(int argc, const char* const* argv);
    bool WantsHelp() const { return _help; }
    // One line per option, in the order they were registered.
    std::string Usage(std::string_view program) const;

    // Readers for the common kinds of value.
    static uint64_t ReadCount(const std::string& option, const std::string& value); // a whole number above 0
    static double ReadSeconds(const std::string& option, const std::string& value); // a finite number above 0

private:
    struct Entry;
    struct Parser;

    std::vector<Entry> _entries;
    std::unique_ptr<Parser> _parser;
    bool _help = false;
};

} // namespace engine::runtime

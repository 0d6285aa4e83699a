/*
 * Turns a tape into lines of words and back, and keeps it in a file. ToText writes one line for
 * each item, and Parse reads them in one pass through Line, which splits a line and reports errors
 * with its number. Writer and reader share the word order of each line, so a change to one needs
 * the same change in the other. Parse enforces the ordering that playback and FrameSeconds rely
 * on, then checks the tape as a whole. Load and Save wrap these two with file access.
 */
#include "game/replay/ReplayTape.h"

#include "game/replay/ReplayError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

using engine::input::InputEvent;

namespace {

constexpr std::string_view kMagic = "bristle-replay";
// Part of the format, not just layout: Parse refuses a line with more hashes than this.
constexpr size_t kHashesPerLine = ReplayTape::kStepsPerCheckpoint;

// Nine significant digits are enough to get the same float back; 0.1f is written as 0.100000001.
std::string Float(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Seventeen significant digits bring back the same double, so a replayed frame has exactly the
// recorded length.
std::string Double(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Writes a two-letter kind and then its values in the order ParseEvent reads them. Key code 65
// going down gives "kd 65"; axis 1 at 0.5 on pad 0 gives "ax 1 0.5 0".
std::string EventText(const InputEvent& event) {
    using Type = InputEvent::Type;
    const auto code = [](auto value) { return std::to_string(static_cast<int>(value)); };
    const std::string pad = std::to_string(event.gamepad);
    const std::string at =
        Float(event.position.x) + ' ' + Float(event.position.y) + ' ' + std::to_string(event.pointer);
    switch (event.type) {
    case Type::KeyDown:
        return "kd " + code(event.key);
    case Type::KeyUp:
        return "ku " + code(event.key);
    case Type::GamepadButtonDown:
        return "bd " + code(event.button) + ' ' + pad;
    case Type::GamepadButtonUp:
        return "bu " + code(event.button) + ' ' + pad;
    case Type::GamepadAxisMoved:
        return "ax " + code(event.axis) + ' ' + Float(event.value) + ' ' + pad;
    case Type::GamepadConnected:
        return "pc " + pad;
    case Type::GamepadDisconnected:
        return "pr " + pad;
    case Type::PointerDown:
        return "pd " + at;
    case Type::PointerMoved:
        return "pm " + at;
    case Type::PointerUp:
        return "pu " + at;
    case Type::FocusLost:
        return "fl";
    }
    // A type outside the cases above is written like a lost focus, so the line still parses.
    return "fl";
}

// Reads one line's words; every accessor throws with the line's number.
class Line {
public:
    // Splits at runs of spaces, so "a  b " gives two words. The words are views into the caller's
    // text, which must outlive this object.
    Line(size_t number, std::string_view text) : _number(number) {
        size_t at = 0;
        while (at < text.size()) {
            const size_t start = text.find_first_not_of(' ', at);
            if (start == std::string_view::npos) {
                break;
            }
            // For the last word find returns npos, which min turns into the end of the text.
            const size_t end = std::min(text.find(' ', start), text.size());
            _words.push_back(text.substr(start, end - start));
            at = end;
        }
    }

    bool Empty() const { return _words.empty(); }
    // Needs at least one word; Parse skips empty lines before it asks.
    std::string_view Kind() const { return _words.front(); }
    size_t Count() const { return _words.size(); }
    // The count includes the kind itself, so Expect(3) on a two-word line reports that 2 values
    // were expected.
    void Expect(size_t count) const {
        if (_words.size() != count) {
            Fail("expected " + std::to_string(count - 1) + " values after '" + std::string(Kind()) + "'");
        }
    }
    std::string_view Word(size_t i) const {
        if (i >= _words.size()) {
            Fail("a value is missing");
        }
        return _words[i];
    }
    template <class T> T Integer(size_t i, int base = 10) const {
        const std::string_view word = Word(i);
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
        // The whole word must be used up: "12x" fails here although 12 was read, and so does a
        // number too large for T or a minus sign when T is unsigned.
        if (error != std::errc() || end != word.data() + word.size()) {
            Fail("'" + std::string(word) + "' is not a whole number");
        }
        return value;
    }
    double Real(size_t i) const {
        // strtod needs a terminated string, which a view into the middle of the text is not, hence
        // the copy.
        const std::string word(Word(i));
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        // The finite test refuses "inf" and "nan", which strtod accepts, and numbers such as 1e999
        // that overflow to infinity.
        if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value)) {
            Fail("'" + word + "' is not a number");
        }
        return value;
    }
    float Single(size_t i) const { return static_cast<float>(Real(i)); }
    [[noreturn]] void Fail(const std::string& message) const {
        throw ReplayError("line " + std::to_string(_number) + ": " + message);
    }

private:
    size_t _number;
    std::vector<std::string_view> _words;
};

// Takes the whole line, so "input" and the frame are words 0 and 1 and the kind is word 2. The
// counts given to Expect include them: "input 12 kd 65" has 4 words.
InputEvent ParseEvent(const Line& line) {
    using Type = InputEvent::Type;
    const std::string_view kind = line.Word(2);
    InputEvent event;
    const auto pad = [&](size_t i) { return line.Integer<int>(i); };
    const auto pointer = [&](Type type) {
        line.Expect(6);
        event.type = type;
        event.position = {line.Single(3), line.Single(4)};
        event.pointer = line.Integer<int>(5);
    };
    if (kind == "kd" || kind == "ku") {
        line.Expect(4);
        event.type = kind == "kd" ? Type::KeyDown : Type::KeyUp;
        const int key = line.Integer<int>(3);
        // Checked before the cast, which would turn any number into a KeyCode without complaint.
        // Buttons and axes below follow the same pattern.
        if (key < 0 || key >= static_cast<int>(engine::input::kKeyCodeCount)) {
            line.Fail("no key has the code " + std::to_string(key));
        }
        event.key = static_cast<engine::input::KeyCode>(key);
    } else if (kind == "bd" || kind == "bu") {
        line.Expect(5);
        event.type = kind == "bd" ? Type::GamepadButtonDown : Type::GamepadButtonUp;
        const int button = line.Integer<int>(3);
        if (button < 0 || button >= static_cast<int>(engine::input::kGamepadButtonCount)) {
            line.Fail("no pad button has the code " + std::to_string(button));
        }
        event.button = static_cast<engine::input::GamepadButton>(button);
        event.gamepad = pad(4);
    } else if (kind == "ax") {
        line.Expect(6);
        event.type = Type::GamepadAxisMoved;
        const int axis = line.Integer<int>(3);
        if (axis < 0 || axis >= static_cast<int>(engine::input::kGamepadAxisCount)) {
            line.Fail("no pad axis has the code " + std::to_string(axis));
        }
        event.axis = static_cast<engine::input::GamepadAxis>(axis);
        event.value = line.Single(4);
        event.gamepad = pad(5);
    } else if (kind == "pc" || kind == "pr") {
        line.Expect(4);
        event.type = kind == "pc" ? Type::GamepadConnected : Type::GamepadDisconnected;
        event.gamepad = pad(3);
    } else if (kind == "pd") {
        pointer(Type::PointerDown);
    } else if (kind == "pm") {
        pointer(Type::PointerMoved);
    } else if (kind == "pu") {
        pointer(Type::PointerUp);
    } else if (kind == "fl") {
        line.Expect(3);
        event.type = Type::FocusLost;
    } else {
        line.Fail("unknown input '" + std::string(kind) + "'");
    }
    return event;
}

} // namespace

// Entries must be sorted by frame. With entries at frames 1 and 40, frame 39 gets the first
// length, and frame 40 and all later ones the second.
double ReplayTape::FrameSeconds(uint64_t frame) const {
    // The last entry that starts at or before the frame.
    auto after = std::upper_bound(lengths.begin(), lengths.end(), frame,
                                  [](uint64_t f, const FrameLength& length) { return f < length.frame; });
    // Happens for an empty list or a frame before the first entry, such as frame 0.
    if (after == lengths.begin()) {
        throw std::out_of_range("no frame length for frame " + std::to_string(frame));
    }
    return std::prev(after)->seconds;
}

// The magic line must come first and "end" last, and the changes must directly follow their check,
// because Parse attaches them to the latest one.
std::string ReplayTape::ToText() const {
    std::string text;
    const auto line = [&text](const std::string& content) {
        text += content;
        text += '\n';
    };
    line(std::string(kMagic) + ' ' + std::to_string(formatVersion));
    // Written as it is, so it must be a single word: Parse expects exactly two words on this line.
    // The same holds for the content hash and the level.
    line("game " + gameVersion);
    line("content " + contentHash);
    // An empty name would leave the line one word short, so a dash stands for it and Parse turns
    // it back.
    line("level " + (level.empty() ? std::string("-") : level));
    line("seed " + std::to_string(seed));
    line("frame " + std::to_string(frameWidth) + ' ' + std::to_string(frameHeight));
    for (const FrameLength& length : lengths) {
        line("length " + std::to_string(length.frame) + ' ' + Double(length.seconds));
    }
    for (const FrameInput& input : inputs) {
        line("input " + std::to_string(input.frame) + ' ' + EventText(input.event));
    }
    // Each line starts with the number of its first step, counted from 1, which lets Parse notice
    // a lost or repeated line.
    for (size_t first = 0; first < stepHashes.size(); first += kHashesPerLine) {
        std::string hashes;
        for (size_t i = first; i < std::min(stepHashes.size(), first + kHashesPerLine); ++i) {
            char hex[8];
            // Padded with zeros because Parse cuts the run into groups of four: 0xab must appear
            // as 00ab.
            std::snprintf(hex, sizeof hex, "%04x", static_cast<unsigned>(stepHashes[i]));
            hashes += hex;
        }
        line("steps " + std::to_string(first + 1) + ' ' + hashes);
    }
    for (const Checkpoint& check : checkpoints) {
        char hash[24];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(check.hash));
        line("check " + std::to_string(check.frame) + ' ' + std::to_string(check.step) + ' ' + hash);
        for (const StateChange& change : check.changes) {
            // A removal needs only the object; its fields go with it.
            line(change.Removes() ? "drop " + change.object
                                  : "set " + change.object + ' ' + change.field + ' ' + change.value);
        }
    }
    line("end " + std::to_string(frames));
    return text;
}

ReplayTape ReplayTape::Parse(std::string_view text) {
    // A tape is written whole, newline last; anything else was cut off in the middle of a line.
    if (!text.empty() && text.back() != '\n' && text.starts_with(kMagic)) {
        // Asked only of text that begins like a tape, so that a foreign file gets the "not a
        // replay tape" message instead.
        throw ReplayError("the tape is cut short: its last line is not whole");
    }
    ReplayTape tape;
    // Zero means that the magic line has not been read yet. The version check below refuses a
    // written 0, so the mark stays unambiguous.
    tape.formatVersion = 0;
    bool ended = false;
    bool sawFrame = false;
    size_t number = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t newline = text.find('\n', at);
        const size_t end = newline == std::string_view::npos ? text.size() : newline;
        std::string_view content = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // Accepts a tape whose line endings were changed to CR LF.
        if (!content.empty() && content.back() == '\r') {
            content.remove_suffix(1);
        }
        const Line line(number, content);
        if (line.Empty()) {
            continue;
        }
        if (ended) {
            line.Fail("nothing may follow 'end'");
        }
        const std::string_view kind = line.Kind();
        // Blank lines are skipped before this point, so the first line with words must be the
        // magic one, whatever its number.
        if (number == 1 || tape.formatVersion == 0) {
            if (kind != kMagic) {
                throw ReplayError("not a replay tape (it does not begin with '" + std::string(kMagic) + "')");
            }
            line.Expect(2);
            tape.formatVersion = line.Integer<int>(1);
            // Formats from 1 up to the current one are read; a newer one stops here, before its
            // lines could be misread.
            if (tape.formatVersion < 1 || tape.formatVersion > kFormatVersion) {
                line.Fail("tape format " + std::to_string(tape.formatVersion) + "; this game reads format " +
                          std::to_string(kFormatVersion));
            }
        } else if (kind == "game") {
            line.Expect(2);
            tape.gameVersion = std::string(line.Word(1));
        } else if (kind == "content") {
            line.Expect(2);
            tape.contentHash = std::string(line.Word(1));
        } else if (kind == "level") {
            line.Expect(2);
            tape.level = line.Word(1) == "-" ? std::string() : std::string(line.Word(1));
        } else if (kind == "seed") {
            line.Expect(2);
            tape.seed = line.Integer<uint32_t>(1);
        } else if (kind == "frame") {
            line.Expect(3);
            tape.frameWidth = line.Integer<int>(1);
            tape.frameHeight = line.Integer<int>(2);
            sawFrame = true;
        } else if (kind == "length") {
            line.Expect(3);
            const FrameLength length{line.Integer<uint64_t>(1), line.Real(2)};
            // Frames must strictly rise because FrameSeconds searches the list by halves. Real has
            // already refused values that are not finite.
            if (length.seconds < 0.0 || length.frame < 1 ||
                (!tape.lengths.empty() && length.frame <= tape.lengths.back().frame)) {
                line.Fail("frame lengths go forward from frame 1 and are not negative");
            }
            tape.lengths.push_back(length);
        } else if (kind == "input") {
            const FrameInput input{line.Integer<uint64_t>(1), ParseEvent(line)};
            // Equal frames are allowed, as one frame can have several events; they keep their
            // order in the file.
            if (!tape.inputs.empty() && input.frame < tape.inputs.back().frame) {
                line.Fail("input goes back to frame " + std::to_string(input.frame));
            }
            tape.inputs.push_back(input);
        } else if (kind == "steps") {
            line.Expect(3);
            // After 100 hashes the next line must start at step 101.
            if (line.Integer<uint64_t>(1) != tape.stepHashes.size() + 1) {
                line.Fail("step hashes go on from step " + std::to_string(tape.stepHashes.size() + 1));
            }
            const std::string_view hashes = line.Word(2);
            // A length divisible by four also keeps the reads below inside the word.
            if (hashes.size() % 4 != 0 || hashes.size() > 4 * kHashesPerLine) {
                line.Fail("step hashes are four hex digits each, at most " + std::to_string(kHashesPerLine) +
                          " a line");
            }
            for (size_t i = 0; i < hashes.size(); i += 4) {
                uint16_t hash = 0;
                const auto [endOfHash, error] =
                    std::from_chars(hashes.data() + i, hashes.data() + i + 4, hash, 16);
                // The end is tested too, because "12g4" would otherwise be taken as 0x12.
                if (error != std::errc() || endOfHash != hashes.data() + i + 4) {
                    line.Fail("'" + std::string(hashes.substr(i, 4)) + "' is not a hex step hash");
                }
                tape.stepHashes.push_back(hash);
            }
        } else if (kind == "check") {
            line.Expect(4);
            Checkpoint check;
            check.frame = line.Integer<uint64_t>(1);
            check.step = line.Integer<uint64_t>(2);
            check.hash = line.Integer<uint64_t>(3, 16);
            // Equal values pass: a run that stops right after a regular check gets its closing
            // check at the same step.
            if (!tape.checkpoints.empty() &&
                (check.frame < tape.checkpoints.back().frame || check.step < tape.checkpoints.back().step)) {
                line.Fail("checks go forward");
            }
            // Stored before its changes are known; the "set" and "drop" lines that follow add to
            // this last entry.
            tape.checkpoints.push_back(std::move(check));
        } else if (kind == "set" || kind == "drop") {
            if (tape.checkpoints.empty()) {
                line.Fail("'" + std::string(kind) + "' belongs to a 'check'");
            }
            StateChange change;
            if (kind == "set") {
                line.Expect(4);
                change = {std::string(line.Word(1)), std::string(line.Word(2)), std::string(line.Word(3))};
            } else {
                line.Expect(2);
                change.object = std::string(line.Word(1));
            }
            tape.checkpoints.back().changes.push_back(std::move(change));
        } else if (kind == "end") {
            line.Expect(2);
            tape.frames = line.Integer<uint64_t>(1);
            ended = true;
        } else {
            line.Fail("unknown line '" + std::string(kind) + "'");
        }
    }
    // Reached only when the text has no line with words.
    if (tape.formatVersion == 0) {
        throw ReplayError("the tape is empty");
    }
    // Catches a tape cut exactly between two lines, which the newline test at the top cannot see.
    if (!ended) {
        throw ReplayError("the tape is cut short: it has no 'end' line");
    }
    // A length from frame 1 on guarantees that FrameSeconds has an answer for every frame of the
    // run.
    if (!sawFrame || tape.lengths.empty() || tape.lengths.front().frame != 1) {
        throw ReplayError("the tape lacks its frame size or the length of its first frame");
    }
    // The loop has already enforced rising order, so testing the last input and the last check
    // covers all earlier ones. A check may also not name a step without a hash, since playback
    // would never reach it.
    const auto late = [&tape](uint64_t frame) { return frame > tape.frames; };
    if ((!tape.inputs.empty() && late(tape.inputs.back().frame)) ||
        (!tape.checkpoints.empty() &&
         (late(tape.checkpoints.back().frame) || tape.checkpoints.back().step > tape.stepHashes.size()))) {
        throw ReplayError("the tape has input or checks after its end");
    }
    return tape;
}

ReplayTape ReplayTape::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ReplayError("cannot read '" + file.string() + "'");
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        // The tape holds its own copies of the words, so the temporary text may go away
        // afterwards.
        return Parse(text.str());
    } catch (const ReplayError& error) {
        // Thrown again with the file name in front, since Parse knows only line numbers.
        throw ReplayError(file.string() + ": " + error.what());
    }
}

// Writes beside the target and then renames, so a failed write leaves an existing tape as it was.
void ReplayTape::Save(const std::filesystem::path& file) const {
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ToText();
        // Flushed before the test, because a full disk may show only once the buffered text is
        // really written. The block then closes the file ahead of the rename, which some platforms
        // require.
        out.flush();
        if (!out) {
            throw ReplayError("cannot write '" + temporary.string() + "'");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Taken before the cleanup, which reuses the same error code and would overwrite the
        // reason.
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw ReplayError("cannot write '" + file.string() + "': " + reason);
    }
}

/*
 * Cuts a soundfont down to chosen presets, finds which presets a MIDI file uses, and describes a
 * preset in a form that does not depend on record numbers. Load reads the preset tables into
 * memory but only notes where the sample points lie, and Consistent checks the indexes that the
 * later loops follow without further tests. Write follows presets to instruments to samples,
 * renumbers what it reached, builds new tables with CopyZones and Terminate, then streams the
 * points from the font into a partial file that is renamed at the end. SoundingOf walks the same
 * chain for one preset and yields text and bytes that can be compared between a font and its cut.
 * PresetsOf works on MIDI data alone and returns a set that Write accepts.
 */
#include "engine/audio/SoundFontSubset.h"

#include "engine/audio/LittleEndian.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <system_error>

namespace engine::audio {
namespace {

// Record sizes of the font's preset data (the format's own).
constexpr size_t kPhdr = 38;
constexpr size_t kBag = 4;
constexpr size_t kMod = 10;
constexpr size_t kGen = 4;
constexpr size_t kInst = 22;
constexpr size_t kShdr = 46;
// The amounts of these two generators are indexes, of an instrument and of a sample header, so
// they must be renumbered in a cut. Other generators are copied unchanged.
constexpr uint16_t kInstrumentGen = 41;
constexpr uint16_t kSampleGen = 53;
// Points after each sample that the format keeps (silence, read when a voice ends between points).
constexpr uint32_t kGuardPoints = 46;
// Channels are counted from 0 in a status byte, so this is the channel musicians call 10.
constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;

using namespace little_endian;

// One table of the preset data: fixed-size records, the last one the format's terminal record.
struct Table {
    std::string bytes;
    size_t size = 1;
    // Includes the terminal record, so the usable records are 0 to Count() - 2. That is why
    // lookups test `index + 1 < Count()`.
    size_t Count() const { return bytes.size() / size; }
    std::string Record(size_t i) const { return bytes.substr(i * size, size); }
    uint16_t Field16(size_t i, size_t at) const { return U16(bytes, i * size + at); }
    uint32_t Field32(size_t i, size_t at) const { return U32(bytes, i * size + at); }
};

struct Font {
    std::string info; // the INFO list, header and all
    // Byte offset of the first 16-bit point in the font file. The points themselves stay on disk
    // until they are copied or described.
    uint64_t pointsAt = 0;
    uint32_t points = 0;
    bool extraBits = false; // a 24-bit part (sm24), which is not copied
    Table phdr{{}, kPhdr}, pbag{{}, kBag}, pmod{{}, kMod}, pgen{{}, kGen};
    Table inst{{}, kInst}, ibag{{}, kBag}, imod{{}, kMod}, igen{{}, kGen};
    Table shdr{{}, kShdr};
};

// A short read returns false but still leaves `into` at the full requested size, so its contents
// count only when this returns true.
bool ReadExactly(std::ifstream& in, std::string& into, size_t count) {
    into.resize(count);
    in.read(into.data(), static_cast<std::streamsize>(count));
    return static_cast<size_t>(in.gcount()) == count;
}

// Every index of the preset data points inside its table, in order, so a cut can follow them.
bool Consistent(const Font& font) {
    const Table* tables[] = {&font.phdr, &font.pbag, &font.pmod, &font.pgen, &font.inst,
                             &font.ibag, &font.imod, &font.igen, &font.shdr};
    for (const Table* table : tables) {
        // At least the terminal record must exist, or `Count() - 1` below would wrap.
        if (table->bytes.size() % table->size != 0 || table->Count() < 1) {
            return false;
        }
    }
    // An owner's entries run from its own index up to the next owner's. Starts of 0, 3 and 7 give
    // the first owner entries 0 to 2 and the second 3 to 6. Starts must therefore not decrease,
    // and the terminal one must still name an existing record, because the loops also read the
    // record after the last entry.
    const auto ordered = [](const Table& owners, size_t at, size_t count) {
        for (size_t i = 0; i + 1 < owners.Count(); ++i) {
            if (owners.Field16(i, at) > owners.Field16(i + 1, at)) {
                return false;
            }
        }
        return owners.Field16(owners.Count() - 1, at) < count;
    };
    return ordered(font.phdr, 24, font.pbag.Count()) && ordered(font.pbag, 0, font.pgen.Count()) &&
           ordered(font.pbag, 2, font.pmod.Count()) && ordered(font.inst, 20, font.ibag.Count()) &&
           ordered(font.ibag, 0, font.igen.Count()) && ordered(font.ibag, 2, font.imod.Count());
}

std::optional<Font> Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head;
    if (!in || !ReadExactly(in, head, 12) || head.compare(0, 4, "RIFF") != 0 ||
        head.compare(8, 4, "sfbk") != 0) {
        return std::nullopt;
    }
    Font font;
    bool havePoints = false;
    bool haveData = false;
    uint64_t at = 12;
    // The RIFF size leaves out the 8 bytes of its own header, so the chunk walk ends at 8 plus
    // that size.
    const uint64_t end = 8 + static_cast<uint64_t>(U32(head, 4));
    while (at + 12 <= end) {
        std::string chunk;
        in.seekg(static_cast<std::streamoff>(at));
        if (!ReadExactly(in, chunk, 12) || chunk.compare(0, 4, "LIST") != 0) {
            return std::nullopt;
        }
        const uint32_t size = U32(chunk, 4);
        const std::string type = chunk.substr(8, 4);
        // An odd-sized list is followed by a padding byte that its size does not count.
        const uint64_t next = at + 8 + size + (size & 1);
        if (type == "INFO") {
            in.seekg(static_cast<std::streamoff>(at));
            if (!ReadExactly(in, font.info, 8 + static_cast<size_t>(size))) {
                return std::nullopt;
            }
        } else if (type == "sdta" || type == "pdta") {
            std::string body;
            // Only the preset data is read whole. The read starts just after the 12 bytes of list
            // header and type, so file offset `at + 12` is offset 0 in `body`.
            if (type == "pdta" && !ReadExactly(in, body, size - 4)) {
                return std::nullopt;
            }
            uint64_t sub = at + 12;
            while (sub + 8 <= at + 8 + size) {
                std::string header;
                in.seekg(static_cast<std::streamoff>(sub));
                if (!ReadExactly(in, header, 8)) {
                    return std::nullopt;
                }
                const std::string id = header.substr(0, 4);
                const uint32_t length = U32(header, 4);
                // A sub-chunk may not reach past its list. This also keeps the `substr` on `body`
                // below within what was read.
                if (sub + 8 + length > at + 8 + size) {
                    return std::nullopt;
                }
                if (id == "smpl") {
                    font.pointsAt = sub + 8;
                    // A point takes two bytes, so the length halves into a count of points.
                    font.points = length / 2;
                    havePoints = true;
                } else if (id == "sm24") {
                    font.extraBits = true;
                } else if (type == "pdta") {
                    const std::map<std::string, Table*> tables{
                        {"phdr", &font.phdr}, {"pbag", &font.pbag}, {"pmod", &font.pmod},
                        {"pgen", &font.pgen}, {"inst", &font.inst}, {"ibag", &font.ibag},
                        {"imod", &font.imod}, {"igen", &font.igen}, {"shdr", &font.shdr}};
                    // Sub-chunks with other names are passed over. A table that is absent stays
                    // empty, and Consistent then rejects the font.
                    if (const auto table = tables.find(id); table != tables.end()) {
                        table->second->bytes = body.substr(static_cast<size_t>(sub + 8 - (at + 12)), length);
                    }
                    haveData = true;
                }
                sub += 8 + length + (length & 1);
            }
        }
        at = next;
    }
    if (!havePoints || !haveData || font.info.empty() || !Consistent(font)) {
        return std::nullopt;
    }
    return font;
}

std::optional<size_t> FindPreset(const Font& font, SoundFontSubset::Preset preset) {
    // Stops before the terminal record, which is not a preset. If two records share a bank and
    // program, the first one wins.
    for (size_t i = 0; i + 1 < font.phdr.Count(); ++i) {
        if (font.phdr.Field16(i, 22) == preset.bank && font.phdr.Field16(i, 20) == preset.program) {
            return i;
        }
    }
    return std::nullopt;
}

// The generators of `bag` in `bags` that point at another table (instruments, samples).
template <typename Each>
void ForEachGen(const Table& bags, const Table& gens, size_t owner, const Table& owners, size_t bagField,
                Each each) {
    // Visits every generator in the owner's zones, whether or not it points at another table; the
    // callers pick out the ones they need by `op`. `owner` must not be the terminal record, since
    // the record after it is read for the end of the range.
    for (size_t bag = owners.Field16(owner, bagField); bag < owners.Field16(owner + 1, bagField); ++bag) {
        for (size_t gen = bags.Field16(bag, 0); gen < bags.Field16(bag + 1, 0); ++gen) {
            each(bag, gen, gens.Field16(gen, 0), gens.Field16(gen, 2));
        }
    }
}

// Copies the zones of `owners[i]` into the cut tables, the generator `pointer` renumbered by `renumber`.
void CopyZones(const Table& owners, size_t i, size_t bagField, const Table& bags, const Table& gens,
               const Table& mods, uint16_t pointer, const std::map<size_t, size_t>& renumber,
               Table& outOwners, Table& outBags, Table& outGens, Table& outMods) {
    // The owner's first bag is the number of bags already written: if earlier owners wrote 3, this
    // one starts at 3. The same rule sets each bag's first generator and modulator, so these
    // indexes must be taken before the records are appended.
    std::string owner = owners.Record(i);
    Set16(owner, bagField, static_cast<uint16_t>(outBags.Count()));
    outOwners.bytes += owner;
    for (size_t bag = owners.Field16(i, bagField); bag < owners.Field16(i + 1, bagField); ++bag) {
        std::string record = bags.Record(bag);
        Set16(record, 0, static_cast<uint16_t>(outGens.Count()));
        Set16(record, 2, static_cast<uint16_t>(outMods.Count()));
        outBags.bytes += record;
        for (size_t gen = bags.Field16(bag, 0); gen < bags.Field16(bag + 1, 0); ++gen) {
            std::string g = gens.Record(gen);
            if (U16(g, 0) == pointer) {
                // `at` throws for a number missing from the map, so the caller must have collected
                // every target of the copied zones beforehand, as Write does.
                Set16(g, 2, static_cast<uint16_t>(renumber.at(U16(g, 2))));
            }
            outGens.bytes += g;
        }
        for (size_t mod = bags.Field16(bag, 2); mod < bags.Field16(bag + 1, 2); ++mod) {
            outMods.bytes += mods.Record(mod);
        }
    }
}

// Closes a cut table: its owners' terminal record pointing past the last bag, and the bag table's
// pointing past the last generator and modulator.
void Terminate(const Table& owners, size_t bagField, const Table& bags, const Table& gens, const Table& mods,
               Table& outOwners, Table& outBags, Table& outGens, Table& outMods) {
    // Call once, after the last CopyZones for these tables. The counts are taken before the
    // terminal generator and modulator are appended, so the terminal bag points exactly at those
    // two records, which is what Consistent asks of a font.
    std::string owner = owners.Record(owners.Count() - 1);
    Set16(owner, bagField, static_cast<uint16_t>(outBags.Count()));
    outOwners.bytes += owner;
    std::string bag = bags.Record(bags.Count() - 1);
    Set16(bag, 0, static_cast<uint16_t>(outGens.Count()));
    Set16(bag, 2, static_cast<uint16_t>(outMods.Count()));
    outBags.bytes += bag;
    outGens.bytes += gens.Record(gens.Count() - 1);
    outMods.bytes += mods.Record(mods.Count() - 1);
}

// Writes no padding byte. The tables passed here have records of even size, so their bodies are
// even too.
void PutChunk(std::string& out, const char* id, const std::string& body) {
    out += id;
    Put32(out, static_cast<uint32_t>(body.size()));
    out += body;
}

// What the sample reaches: its header but for where it lies, and its points with the silence after.
std::optional<std::string> DescribeSample(const Font& font, std::ifstream& in, size_t sample) {
    const uint32_t start = font.shdr.Field32(sample, 20);
    const uint32_t end = font.shdr.Field32(sample, 24);
    if (start > end || end > font.points) {
        return std::nullopt;
    }
    std::string header = font.shdr.Record(sample);
    // Makes start, end and both loop points relative to the start, so a sample that was moved
    // gives the same text. Start 1000, end 1500 and loop 1100 to 1400 become 0, 500, 100 and 400.
    for (size_t field = 20; field < 36; field += 4) {
        Set32(header, field, U32(header, field) - start);
    }
    Set16(header, 42, 0); // the link is a sample number
    // The silence is cut short where the font's points end. A sample from 1000 to 1500 yields 546
    // points if at least 46 follow it.
    const uint32_t count = std::min(end + kGuardPoints, font.points) - start;
    std::string points;
    in.seekg(static_cast<std::streamoff>(font.pointsAt + 2 * static_cast<uint64_t>(start)));
    if (!ReadExactly(in, points, 2 * static_cast<size_t>(count))) {
        return std::nullopt;
    }
    return header + points;
}

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        // The cast comes first because `char` may be signed, and a negative value would shift in
        // sign bits.
        out += kDigits[(static_cast<uint8_t>(c) >> 4) & 0xF];
        out += kDigits[static_cast<uint8_t>(c) & 0xF];
    }
    return out;
}

} // namespace

std::optional<std::set<SoundFontSubset::Preset>>
SoundFontSubset::PresetsOf(const std::filesystem::path& midi) {
    std::ifstream in(midi, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves `b` empty and is turned away here as well.
    if (b.size() < 14 || b.compare(0, 4, "MThd") != 0) {
        return std::nullopt;
    }
    // MIDI stores its numbers with the high byte first, unlike the little-endian RIFF data read
    // elsewhere here.
    const auto be32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 |
               static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3]));
    };
    // These two are in the result even when the file has no program change, since a channel can
    // play notes without one.
    std::set<Preset> presets{{0, 0}, {kDrumBank, 0}};
    size_t at = 8 + static_cast<size_t>(be32(4));
    while (at + 8 <= b.size()) {
        const size_t length = be32(at + 4);
        const size_t end = at + 8 + length;
        if (end > b.size()) {
            return std::nullopt;
        }
        if (b.compare(at, 4, "MTrk") != 0) {
            at = end;
            continue;
        }
        size_t p = at + 8;
        // Running status: a channel message may leave out its status byte and reuse the previous
        // one. It starts afresh in each track, and 0 means none has been seen yet.
        uint8_t running = 0;
        const auto byte = [&]() -> std::optional<uint8_t> {
            if (p >= end) {
                return std::nullopt;
            }
            return static_cast<uint8_t>(b[p++]);
        };
        // Seven bits per byte, high part first, with the top bit set on all but the last byte:
        // 0x81 0x48 is 1 * 128 + 72 = 200. More than four bytes, or the track ending midway, gives
        // no value.
        const auto quantity = [&]() -> std::optional<size_t> {
            size_t value = 0;
            for (int i = 0; i < 4; ++i) {
                const auto next = byte();
                if (!next) {
                    return std::nullopt;
                }
                value = (value << 7) | (*next & 0x7Fu);
                if ((*next & 0x80u) == 0) {
                    return value;
                }
            }
            return std::nullopt;
        };
        while (p < end) {
            // The delta time before each event only has to be stepped over, as timing does not
            // affect which presets are used.
            if (!quantity()) {
                return std::nullopt;
            }
            auto status = byte();
            if (!status) {
                return std::nullopt;
            }
            // A meta event carries its own length and is skipped whole. It leaves `running` as it
            // was.
            if (*status == 0xFF) {
                const auto type = byte();
                const auto size = quantity();
                if (!type || !size || *size > end - p) {
                    return std::nullopt;
                }
                p += *size;
                continue;
            }
            if (*status >= 0xF0) {
                return std::nullopt; // system exclusive: may reset or re-map the channels
            }
            uint8_t first = 0;
            if ((*status & 0x80u) != 0) {
                running = *status;
                const auto data = byte();
                if (!data) {
                    return std::nullopt;
                }
                first = *data;
            } else if (running != 0) {
                // The byte just read was no status but the first data byte of a message that
                // reuses `running`.
                first = *status;
            } else {
                return std::nullopt;
            }
            const int kind = running >> 4;
            const int channel = running & 0x0F;
            // Program change (0xC) and channel pressure (0xD) have one data byte. The other
            // channel messages have a second, which must be consumed here or the next delta time
            // would be read from the wrong place.
            if (kind != 0xC && kind != 0xD && !byte()) {
                return std::nullopt;
            }
            if (kind == 0xB && (first == 0 || first == 32)) {
                return std::nullopt; // a bank select
            }
            if (kind == 0xC) {
                // On the drum channel a program picks a kit: 0xC9 0x19 adds bank 128, program 25,
                // while 0xC3 0x19 adds bank 0, program 25.
                presets.insert({channel == kDrumChannel ? kDrumBank : 0, first & 0x7F});
            }
        }
        at = end;
    }
    return presets;
}

bool SoundFontSubset::Write(const std::filesystem::path& fontFile, const std::set<Preset>& presets,
                            const std::filesystem::path& out) {
    const std::optional<Font> loaded = Load(fontFile);
    if (!loaded || loaded->extraBits) {
        return false;
    }
    const Font& font = *loaded;
    std::vector<size_t> kept;
    for (const Preset& preset : presets) {
        const std::optional<size_t> found = FindPreset(font, preset);
        if (!found) {
            return false;
        }
        kept.push_back(*found);
    }
    // `presets` is ordered by bank and program, while the cut keeps its presets in the order of
    // the font's own records.
    std::sort(kept.begin(), kept.end());
    // Both maps go from a number in the font to the number in the cut. The values stay 0 until
    // everything reached has been collected.
    std::map<size_t, size_t> instruments;
    std::map<size_t, size_t> samples;
    bool inRange = true;
    for (const size_t preset : kept) {
        ForEachGen(font.pbag, font.pgen, preset, font.phdr, 24,
                   [&](size_t, size_t, uint16_t op, uint16_t amount) {
                       if (op == kInstrumentGen) {
                           inRange = inRange && amount + 1u < font.inst.Count();
                           instruments[amount] = 0;
                       }
                   });
    }
    for (auto& [instrument, number] : instruments) {
        // Tested before the number is used: an instrument out of range would make ForEachGen read
        // past the table.
        if (!inRange) {
            return false;
        }
        ForEachGen(font.ibag, font.igen, instrument, font.inst, 20,
                   [&](size_t, size_t, uint16_t op, uint16_t amount) {
                       if (op == kSampleGen) {
                           inRange = inRange && amount + 1u < font.shdr.Count();
                           samples[amount] = 0;
                       }
                   });
    }
    // A stereo sample's other half comes along.
    for (bool grew = true; grew && inRange;) {
        grew = false;
        for (const auto& [sample, number] : samples) {
            const uint16_t type = font.shdr.Field16(sample, 44);
            if ((type & 0x8000u) != 0) {
                return false; // kept in the instrument's memory, not in the file
            }
            const uint16_t link = font.shdr.Field16(sample, 42);
            // The mask covers the right, left and linked sample types. For other types the link
            // field is not followed, and a link outside the table is passed over.
            if ((type & 0x0Eu) != 0 && link + 1u < font.shdr.Count() && !samples.contains(link)) {
                samples[link] = 0;
                grew = true;
                break;
            }
        }
    }
    if (!inRange) {
        return false;
    }
    // Numbers follow map order, which is ascending font order. The loops below append the
    // instruments and sample headers in that same order, so each record lands at the number given
    // to it here.
    size_t count = 0;
    for (auto& [instrument, number] : instruments) {
        number = count++;
    }
    count = 0;
    for (auto& [sample, number] : samples) {
        number = count++;
    }

    Font cut;
    for (const size_t preset : kept) {
        CopyZones(font.phdr, preset, 24, font.pbag, font.pgen, font.pmod, kInstrumentGen, instruments,
                  cut.phdr, cut.pbag, cut.pgen, cut.pmod);
    }
    Terminate(font.phdr, 24, font.pbag, font.pgen, font.pmod, cut.phdr, cut.pbag, cut.pgen, cut.pmod);
    for (const auto& [instrument, number] : instruments) {
        CopyZones(font.inst, instrument, 20, font.ibag, font.igen, font.imod, kSampleGen, samples, cut.inst,
                  cut.ibag, cut.igen, cut.imod);
    }
    Terminate(font.inst, 20, font.ibag, font.igen, font.imod, cut.inst, cut.ibag, cut.igen, cut.imod);

    // Each sample with the silence after it, moved down to where the cut's points reach.
    struct Span {
        uint32_t from = 0;
        uint32_t count = 0;
    };
    std::vector<Span> spans;
    uint32_t points = 0;
    for (const auto& [sample, number] : samples) {
        std::string header = font.shdr.Record(sample);
        const uint32_t start = U32(header, 20);
        const uint32_t end = U32(header, 24);
        // Points to copy, with the silence cut short at the end of the font's points. The value is
        // used only after the next test has shown the range to be valid.
        const uint32_t copied = std::min(end + kGuardPoints, font.points) - std::min(start, font.points);
        // Loop points before the start would wrap when shifted below, and a loop end past the
        // copied points would reach into the next sample.
        if (start > end || end > font.points || U32(header, 28) < start || U32(header, 32) < start ||
            U32(header, 32) > start + copied) {
            return false;
        }
        for (size_t field = 20; field < 36; field += 4) {
            // Shifts the four positions from the font's points to the cut's. With 546 points
            // already placed, a sample at 1000 to 1500 moves to 546 to 1046.
            Set32(header, field, U32(header, field) - start + points);
        }
        // The link becomes the partner's new number. Where the type has no partner, or the partner
        // is not in the cut, the field is copied as it stands.
        if (const auto link = samples.find(U16(header, 42));
            link != samples.end() && (U16(header, 44) & 0x0Eu) != 0) {
            Set16(header, 42, static_cast<uint16_t>(link->second));
        }
        cut.shdr.bytes += header;
        // Spans are written out in this order, which is the order in which `points` assigned their
        // places.
        spans.push_back({start, copied});
        points += copied;
    }
    cut.shdr.bytes += font.shdr.Record(font.shdr.Count() - 1);

    std::string data;
    // The list type is part of `data`, so data.size() is the list's size as it stands.
    data += "pdta";
    PutChunk(data, "phdr", cut.phdr.bytes);
    PutChunk(data, "pbag", cut.pbag.bytes);
    PutChunk(data, "pmod", cut.pmod.bytes);
    PutChunk(data, "pgen", cut.pgen.bytes);
    PutChunk(data, "inst", cut.inst.bytes);
    PutChunk(data, "ibag", cut.ibag.bytes);
    PutChunk(data, "imod", cut.imod.bytes);
    PutChunk(data, "igen", cut.igen.bytes);
    PutChunk(data, "shdr", cut.shdr.bytes);

    const uint32_t sampleBytes = 2 * points;
    // Counts the "sdta" type (4), the header of "smpl" (8) and the points: 546 points make 1092
    // bytes and a list size of 1104.
    const uint32_t sampleList = 4 + 8 + sampleBytes;
    std::string head = "RIFF";
    // Adds up what follows the RIFF size: the form type (4), the INFO list with its header, then
    // the two other lists, each with 8 bytes of header.
    Put32(head, static_cast<uint32_t>(4 + font.info.size() + 8 + sampleList + 8 + data.size()));
    head += "sfbk";
    head += font.info;
    head += "LIST";
    Put32(head, sampleList);
    head += "sdtasmpl";
    Put32(head, sampleBytes);

    const std::filesystem::path partial = out.string() + ".part";
    bool written = false;
    {
        std::ifstream in(fontFile, std::ios::binary);
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(head.data(), static_cast<std::streamsize>(head.size()));
        std::string buffer;
        bool read = true;
        for (const Span& span : spans) {
            in.seekg(static_cast<std::streamoff>(font.pointsAt + 2 * static_cast<uint64_t>(span.from)));
            // After a failed read no further ones are tried. The loop still writes, but `written`
            // comes out false and the partial file is removed.
            read = read && ReadExactly(in, buffer, 2 * static_cast<size_t>(span.count));
            file.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        }
        file.write("LIST", 4);
        std::string size;
        Put32(size, static_cast<uint32_t>(data.size()));
        file.write(size.data(), 4);
        file.write(data.data(), static_cast<std::streamsize>(data.size()));
        written = read && static_cast<bool>(file);
    }
    std::error_code error;
    if (written) {
        // Both streams are closed by the scope above before this. The rename reports failure
        // through `error` instead of throwing, so the partial file can still be removed below.
        std::filesystem::rename(partial, out, error);
    }
    if (!written || error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

std::optional<SoundFontSubset::Sounding> SoundFontSubset::SoundingOf(const std::filesystem::path& fontFile,
                                                                     Preset preset) {
    const std::optional<Font> loaded = Load(fontFile);
    if (!loaded) {
        return std::nullopt;
    }
    const Font& font = *loaded;
    const std::optional<size_t> found = FindPreset(font, preset);
    if (!found) {
        return std::nullopt;
    }
    std::ifstream in(fontFile, std::ios::binary);
    Sounding sounding;
    // From the font's sample number to the sample's position in `sounding.samples`, given in order
    // of first use. A font and its cut number their samples differently but reach them in the same
    // order, so the positions agree.
    std::map<size_t, size_t> reached;
    bool readable = true;
    const auto mods = [](const Table& bags, const Table& table, size_t bag) {
        std::string out;
        for (size_t mod = bags.Field16(bag, 2); mod < bags.Field16(bag + 1, 2); ++mod) {
            out += " mod " + Hex(table.Record(mod));
        }
        return out;
    };
    for (size_t bag = font.phdr.Field16(*found, 24); bag < font.phdr.Field16(*found + 1, 24); ++bag) {
        std::string zone = "preset zone" + mods(font.pbag, font.pmod, bag);
        for (size_t gen = font.pbag.Field16(bag, 0); gen < font.pbag.Field16(bag + 1, 0); ++gen) {
            const uint16_t op = font.pgen.Field16(gen, 0);
            const uint16_t amount = font.pgen.Field16(gen, 2);
            // An instrument number outside the table is written as a plain number, like an
            // ordinary generator, because following it would read past the records.
            if (op != kInstrumentGen || amount + 1u >= font.inst.Count()) {
                zone += " " + std::to_string(op) + "=" + std::to_string(amount);
                continue;
            }
            // The first 20 bytes of the record are the instrument's name. The bag index after them
            // is left out, since it changes in a cut.
            zone += " instrument " + font.inst.Record(amount).substr(0, 20) + " {";
            for (size_t ib = font.inst.Field16(amount, 20); ib < font.inst.Field16(amount + 1u, 20); ++ib) {
                zone += " zone" + mods(font.ibag, font.imod, ib);
                for (size_t ig = font.ibag.Field16(ib, 0); ig < font.ibag.Field16(ib + 1, 0); ++ig) {
                    const uint16_t iop = font.igen.Field16(ig, 0);
                    const uint16_t iamount = font.igen.Field16(ig, 2);
                    if (iop != kSampleGen || iamount + 1u >= font.shdr.Count()) {
                        zone += " " + std::to_string(iop) + "=" + std::to_string(iamount);
                        continue;
                    }
                    // The size is taken before the sample is added, so it is the index the sample
                    // is about to get. One reached again keeps its first index and is not read
                    // twice.
                    auto [entry, added] = reached.try_emplace(iamount, sounding.samples.size());
                    if (added) {
                        const std::optional<std::string> sample = DescribeSample(font, in, iamount);
                        readable = readable && sample.has_value();
                        // An unreadable sample still takes up a place, so later indexes stay right
                        // until the whole result is dropped below.
                        sounding.samples.push_back(sample.value_or(""));
                    }
                    zone += " sample " + std::to_string(entry->second);
                }
            }
            zone += " }";
        }
        sounding.zones.push_back(zone);
    }
    if (!readable) {
        return std::nullopt;
    }
    return sounding;
}

} // namespace engine::audio

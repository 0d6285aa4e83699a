/*
 * Builds a sound bank from JSON and refuses one whose entries contradict each other. Load passes
 * its JSON on to Parse as text, so both ways in go through the same reading and the same Check.
 * The lookups and curves used afterwards lean on what Check enforced, such as sorted curve points
 * and a minimum below the maximum; a bank filled by hand has to keep those rules itself.
 */
#include "engine/audio/SoundBank.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Record.h"

#include <algorithm>
#include <set>

namespace engine::audio {
namespace {

[[noreturn]] void Fail(std::string_view file, const std::string& where, const std::string& message) {
    throw assets::AssetError(std::string(file) + ": " + where + ": " + message);
}

// Equal first values pass, which lets a curve jump. Empty and single-point curves have nothing to
// compare and pass too.
void CheckCurve(const std::vector<math::Vector2>& curve, std::string_view file, const std::string& where) {
    for (size_t i = 1; i < curve.size(); ++i) {
        if (curve[i].x < curve[i - 1].x) {
            Fail(file, where + ".curve[" + std::to_string(i) + "]",
                 "points must be sorted by their first value");
        }
    }
}

// Throws at the first problem it meets, going through events and then parameters in name order.
void Check(const SoundBank& bank, std::string_view file) {
    for (const auto& [name, event] : bank.events) {
        const std::string where = "events." + name;
        if (event.sounds.empty() && event.music.empty() && event.stop.empty() && event.pauseBuses.empty() &&
            event.resumeBuses.empty()) {
            Fail(file, where, "plays, stops, pauses and resumes nothing");
        }
        if (!event.music.empty() && !event.sounds.empty()) {
            Fail(file, where, "has both music and sounds; an event plays one or the other");
        }
        // An event's bus starts as Effects, so a music event has to name its bus.
        if (!event.music.empty() && event.bus != Bus::Music) {
            Fail(file, where + ".bus", "music plays on the music bus");
        }
        if (event.volume < 0.0f || event.volume > 1.0f) {
            Fail(file, where + ".volume", "expected a value from 0 to 1");
        }
        for (size_t i = 0; i < event.stop.size(); ++i) {
            // The bank is complete by now, so an event may stop itself or one that comes later.
            if (bank.FindEvent(event.stop[i]) == nullptr) {
                Fail(file, where + ".stop[" + std::to_string(i) + "]",
                     "no event named '" + event.stop[i] + "'");
            }
        }
    }
    for (const auto& [name, parameter] : bank.parameters) {
        const std::string where = "parameters." + name;
        // Written as a negation so that a NaN bound fails as well as equal or swapped ones.
        if (!(parameter.min < parameter.max)) {
            Fail(file, where, "min must be below max");
        }
        CheckCurve(parameter.curve, file, where);
        if (parameter.drive == Drive::Layer && parameter.layerSound.empty()) {
            Fail(file, where + ".layerSound", "a layer needs its sound");
        }
        if (parameter.drive == Drive::BusVolume && parameter.buses.empty()) {
            Fail(file, where + ".buses", "a bus volume needs its buses");
        }
    }
}

} // namespace

float CurveAt(const std::vector<math::Vector2>& points, float x) {
    if (points.empty()) {
        return x;
    }
    if (x <= points.front().x) {
        return points.front().y;
    }
    for (size_t i = 1; i < points.size(); ++i) {
        const math::Vector2& a = points[i - 1];
        const math::Vector2& b = points[i];
        // The first segment that reaches x decides, so at a jump the earlier point counts: with
        // (0, 0), (50, 0), (50, 1), 50 gives 0 and 51 gives 1.
        if (x <= b.x) {
            // Between (0, 0) and (100, 1), 25 gives 0.25. The width test keeps the division away
            // from zero.
            return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
        }
    }
    return points.back().y;
}

float BankParameter::Clamp(float value) const {
    // std::clamp needs bounds in order, which Check guarantees for a parsed bank.
    return std::clamp(value, min, max);
}

const BankEvent* SoundBank::FindEvent(std::string_view name) const {
    const auto it = events.find(name);
    // Points into the map, so it lasts only as long as the bank keeps that entry.
    return it != events.end() ? &it->second : nullptr;
}

const BankParameter* SoundBank::FindParameter(std::string_view name) const {
    const auto it = parameters.find(name);
    return it != parameters.end() ? &it->second : nullptr;
}

SoundBank SoundBank::Load(std::string_view resourcePath) {
    const nlohmann::json json = assets::JsonAsset::Load(resourcePath);
    return Parse(json.dump(), assets::ContentPaths::DisplayName(resourcePath, ".json"));
}

SoundBank SoundBank::Parse(std::string_view jsonText, std::string_view displayName) {
    const nlohmann::json json = assets::JsonAsset::Parse(jsonText, displayName);
    if (!json.is_object()) {
        throw assets::AssetError(std::string(displayName) + ": expected an object");
    }
    SoundBank bank;
    assets::FromJson(json, bank, displayName);
    // Must follow the filling, since stop lists are looked up in the bank itself.
    Check(bank, displayName);
    return bank;
}

std::vector<std::string> SoundBank::SoundNames() const {
    std::set<std::string> names;
    for (const auto& [name, event] : events) {
        names.insert(event.sounds.begin(), event.sounds.end());
    }
    for (const auto& [name, parameter] : parameters) {
        // Collected whatever the parameter's drive is, so a layer sound named under another drive
        // is listed too.
        if (!parameter.layerSound.empty()) {
            names.insert(parameter.layerSound);
        }
    }
    return {names.begin(), names.end()};
}

std::string_view BusName(Bus bus) {
    // The argument's type picks the EnumNames table; a value outside that table falls through to
    // the effects name.
    for (const auto& [value, name] : EnumNames(bus)) {
        if (value == bus) {
            return name;
        }
    }
    return "effects";
}

int BusIndex(Bus bus) {
    // Follows the order of declaration: Music 0, Effects 1, Interface 2, all below kBusCount.
    // Reordering the enum changes these.
    return static_cast<int>(bus);
}

} // namespace engine::audio

/*
 * Converts between JSON and C++ values, picking the conversion from the static type at compile
 * time. LoadRecord takes parsed JSON from JsonAsset and FromJson starts Read at an empty root
 * path; for a record, Read passes a Reader to Describe, which calls back into Read for the
 * described fields, so nested types recurse. Each step down adds a FieldPath link on the stack,
 * and the first mismatch ends the read in Fail with an AssetError that names the source and the
 * place. Writing runs the same Describe with a Writer, so one field list serves both directions.
 * Records are filled in place, so a failed read can leave earlier fields already changed.
 */
#pragma once
// Plain records read from and written to JSON by the fields they describe:
//
//     struct LevelTimes {
//         float timeFor1Star = 60;
//         std::vector<Vector2Int> stones;
//         template <class V> void Describe(V& v) { v("timeFor1Star", timeFor1Star); v("stones", stones); }
//     };
//
// Reading starts from the record's own defaults, so a key missing from the file keeps its default, and
// keys the record does not describe are ignored (authors keep notes in them). Writing keeps the order
// of Describe: saves are compared and uploaded as text, so key order is part of their format.
//
// An enum is read by name when a function `EnumNames(E)` is found next to it (by argument-dependent
// lookup) that returns pairs of value and name; it is then also written by name. Without one, an enum
// is its number. A number is accepted for a named enum too.
//
// Field types: bool, integers, float, double, std::string, enums, Vector2, Vector3, Vector2Int, Color,
// std::vector, std::optional (null is empty), std::map with string keys, and nested records.

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"
#include "engine/assets/JsonAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::assets {

// A record may refuse values its type allows but the game cannot use (sizes beyond a limit): after
// its fields are read, a `ReadFault()` that names a field and a message fails the read there.
struct RecordFault {
    // One name, appended to the path of the record that reports it: "x" from a record at stones[2]
    // is shown as stones[2].x.
    std::string field;
    std::string message;
};

namespace detail {

// Where in the file a value sits; built on the stack while reading and spelt out only for an error.
struct FieldPath {
    enum class Kind { Root, Field, Index, MapKey };
    // Null marks the root, where Text stops climbing. Otherwise it points at a path in a caller's
    // stack frame, so a child must not outlive the call that made it.
    const FieldPath* parent = nullptr;
    Kind kind = Kind::Root;
    // A view, not a copy: the name has to stay alive as long as the path. Used by Field and MapKey
    // links, while Index links use `index`.
    std::string_view key;
    size_t index = 0;

    FieldPath Field(std::string_view name) const { return {this, Kind::Field, name, 0}; }
    FieldPath Index(size_t i) const { return {this, Kind::Index, {}, i}; }
    FieldPath MapKey(std::string_view name) const { return {this, Kind::MapKey, name, 0}; }

    // Recurses to the parent first, so the text grows from the root down: Field "levels", Index 2,
    // Field "name" gives levels[2].name.
    std::string Text() const {
        if (parent == nullptr) {
            return {};
        }
        std::string text = parent->Text();
        switch (kind) {
        case Kind::Root:
            break;
        case Kind::Field:
            // A dot goes only between names, so a top-level field reads "stones" and not
            // ".stones".
            text += text.empty() ? "" : ".";
            text += key;
            break;
        case Kind::Index:
            text += "[" + std::to_string(index) + "]";
            break;
        case Kind::MapKey:
            if (IsPlainName(key)) {
                text += text.empty() ? "" : ".";
                text += key;
            } else {
                // dump() adds quotes and escapes, so the key a.b is shown as ["a.b"] and cannot be
                // mistaken for field b inside a.
                text += "[" + nlohmann::json(std::string(key)).dump() + "]";
            }
            break;
        }
        return text;
    }

    // ASCII letters, digits and underscores, not starting with a digit. The map key "3" is
    // therefore shown as ["3"], distinct from the array index [3].
    static bool IsPlainName(std::string_view name) {
        if (name.empty() || (name.front() >= '0' && name.front() <= '9')) {
            return false;
        }
        for (const char c : name) {
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) {
                return false;
            }
        }
        return true;
    }
};

// The view refers to the caller's text, which must last for the whole read.
struct ReadContext {
    std::string_view file;
};

// A fault in the top-level value has no path and gives "file: message"; a deeper one gives "file:
// stones[1].x: message".
[[noreturn]] inline void Fail(const ReadContext& context, const FieldPath& path, const std::string& message) {
    const std::string where = path.Text();
    throw AssetError(std::string(context.file) + ": " + (where.empty() ? "" : where + ": ") + message);
}

// Numbers are shown by value, because the value itself is often what is wrong. Strings, arrays and
// objects are named by kind only, which keeps long content out of the message.
inline std::string Got(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        return value.dump();
    default:
        return "an unsupported value";
    }
}

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
// Matches std::string keys only; a map with another key type falls through to the static_assert at
// the end of Read or Write.
template <class T> struct IsStringMap : std::false_type {};
template <class T, class C, class A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    {EnumNames(e)};
};

// Stands in for the real visitors when asking whether a type is a record.
struct AnyVisitor {
    template <class F> void operator()(std::string_view, F&) {}
};
// Describe has to accept any visitor type and pass its fields as lvalues, since the visitors take
// them by reference.
template <class T>
concept Describable = std::is_class_v<T> && requires(T& t, AnyVisitor& v) {
    t.Describe(v);
};

// ReadFault must be callable on a const record and return exactly this type. With another
// signature the concept is simply false and Read compiles without the check.
template <class T>
concept SelfChecked = requires(const T& t) {
    { t.ReadFault() } -> std::same_as<std::optional<RecordFault>>;
};

// Declared ahead because ReadMembers and Reader call Read while Read calls them.
template <class T>
void Read(const nlohmann::json& json, T& out, const FieldPath& path, const ReadContext& context);

template <class T> std::string IntegerRange() {
    return "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
           std::to_string(std::numeric_limits<T>::max());
}

// The parser stores whole literals without a sign as unsigned, negative ones as signed, and those
// with a fraction or exponent as double, so each storage kind has its own range check before the
// cast. For int32_t, 2147483648 arrives as unsigned and is refused.
template <class T>
void ReadInteger(const nlohmann::json& json, T& out, const FieldPath& path, const ReadContext& context) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(Limits::max())) {
            Fail(context, path, "expected " + IntegerRange<T>() + ", got " + json.dump());
        }
        out = static_cast<T>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.get<int64_t>();
        // Negative values are compared as signed and the rest as unsigned, so neither comparison
        // mixes signedness. For an unsigned T, is_signed is false and -1 is refused without
        // looking at min().
        if (value < 0 ? (!Limits::is_signed || value < static_cast<int64_t>(Limits::min()))
                      : static_cast<uint64_t>(value) > static_cast<uint64_t>(Limits::max())) {
            Fail(context, path, "expected " + IntegerRange<T>() + ", got " + json.dump());
        }
        out = static_cast<T>(value);
    } else if (json.is_number_float()) {
        // Authors write 3.0 or 1e3 for whole numbers; only a real fraction is a mistake.
        const auto value = json.get<double>();
        // Infinity equals its own floor, so the whole-number test alone would let it through.
        if (!std::isfinite(value) || std::floor(value) != value) {
            Fail(context, path, "expected an integer, got " + json.dump());
        }
        // The max of a 64-bit type has no exact double and would round up, while a power of two is
        // exact, hence the exclusive upper bound. For int32_t, digits is 31, so -2147483648 to
        // 2147483647 pass and 2147483648 does not.
        const double limit = std::ldexp(1.0, Limits::digits); // 2^digits is the first value past max
        const double lowest = Limits::is_signed ? -limit : 0.0;
        if (value < lowest || value >= limit) {
            Fail(context, path, "expected " + IntegerRange<T>() + ", got " + json.dump());
        }
        out = static_cast<T>(value);
    } else {
        Fail(context, path, "expected an integer, got " + Got(json));
    }
}

// The parameter only selects the enum type; the names are joined in the order EnumNames gives
// them.
template <class E> std::string EnumChoices(E) {
    std::string text;
    for (const auto& [value, name] : EnumNames(E{})) {
        text += text.empty() ? "" : ", ";
        text += name;
    }
    return text;
}

template <class E>
void ReadEnum(const nlohmann::json& json, E& out, const FieldPath& path, const ReadContext& context) {
    using Underlying = std::underlying_type_t<E>;
    if constexpr (NamedEnum<E>) {
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            for (const auto& [value, name] : EnumNames(E{})) {
                // The match is exact, including case, and the first entry with the name wins.
                if (name == text) {
                    out = value;
                    return;
                }
            }
            Fail(context, path, "expected one of " + EnumChoices(E{}) + ", got " + json.dump());
        }
        if (!json.is_number()) {
            Fail(context, path, "expected one of " + EnumChoices(E{}) + ", got " + Got(json));
        }
    }
    // Reached by numbers for a named enum and by every value for an unnamed one. The number only
    // has to fit the underlying type; it is not looked up in EnumNames.
    Underlying number{};
    ReadInteger(json, number, path, context);
    out = static_cast<E>(number);
}

// The math types read from {"x": 1, "y": 2} (missing members keep their value) or [1, 2].
template <class T, class M, size_t N> struct Members {
    // Order matters: array element i is read into entry i, and WriteMembers emits the keys in this
    // order.
    std::array<std::pair<const char*, M T::*>, N> list;
    // Fewest array elements accepted; N is the most. Members beyond a shorter array keep the value
    // they had.
    size_t minimumArray;
    const char* elements; // what the array holds, for the error
    const char* shape;
};

template <class T, class M, size_t N>
void ReadMembers(const nlohmann::json& json, T& out, const Members<T, M, N>& members, const FieldPath& path,
                 const ReadContext& context) {
    // Looks up only the listed names, so other keys in the object are ignored.
    if (json.is_object()) {
        for (const auto& [name, member] : members.list) {
            if (const auto it = json.find(name); it != json.end()) {
                Read(*it, out.*member, path.Field(name), context);
            }
        }
    } else if (json.is_array()) {
        if (json.size() < members.minimumArray || json.size() > N) {
            // Gives "2" when the size is fixed and "2 or 3" otherwise, wording that is complete
            // only while the minimum is N or N - 1.
            const std::string count = members.minimumArray == N
                                          ? std::to_string(N)
                                          : std::to_string(members.minimumArray) + " or " + std::to_string(N);
            Fail(context, path,
                 "expected an array of " + count + " " + members.elements + ", got an array of " +
                     std::to_string(json.size()));
        }
        for (size_t i = 0; i < json.size(); ++i) {
            Read(json[i], out.*(members.list[i].second), path.Index(i), context);
        }
    } else {
        Fail(context, path, std::string("expected ") + members.shape + ", got " + Got(json));
    }
}

inline constexpr Members<math::Vector2, float, 2> Vector2Members{
    {{{"x", &math::Vector2::x}, {"y", &math::Vector2::y}}},
    2,
    "numbers",
    "an object with x and y or an array of 2 numbers"};
// [1, 2] sets x and y and leaves z as it was.
inline constexpr Members<math::Vector3, float, 3> Vector3Members{
    {{{"x", &math::Vector3::x}, {"y", &math::Vector3::y}, {"z", &math::Vector3::z}}},
    2,
    "numbers",
    "an object with x, y and z or an array of 2 or 3 numbers"};
inline constexpr Members<math::Vector2Int, int32_t, 2> Vector2IntMembers{
    {{{"x", &math::Vector2Int::x}, {"y", &math::Vector2Int::y}}},
    2,
    "integers",
    "an object with x and y or an array of 2 integers"};
// Three elements set r, g and b; a keeps the value already in the field.
inline constexpr Members<math::Color, float, 4> ColorMembers{
    {{{"r", &math::Color::r}, {"g", &math::Color::g}, {"b", &math::Color::b}, {"a", &math::Color::a}}},
    3,
    "numbers",
    "an object with r, g, b and a or an array of 3 or 4 numbers"};

// The visitor Read passes to Describe. It holds only references into that call, so it must not be
// kept afterwards.
class Reader {
public:
    Reader(const nlohmann::json& object, const FieldPath& path, const ReadContext& context)
        : _object(object), _path(path), _context(context) {}

    template <class F> void operator()(std::string_view key, F& field) {
        // A missing key returns without touching the field, which is how defaults survive.
        if (const auto it = _object.find(key); it != _object.end()) {
            Read(*it, field, _path.Field(key), _context);
        }
    }

private:
    const nlohmann::json& _object;
    const FieldPath& _path;
    const ReadContext& _context;
};

template <class T>
void Read(const nlohmann::json& json, T& out, const FieldPath& path, const ReadContext& context) {
    // The branches are tried in order and only the chosen one is compiled for T. bool has to come
    // before the integral test, which is true for bool as well.
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            Fail(context, path, "expected true or false, got " + Got(json));
        }
        out = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, out, path, context);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            Fail(context, path, "expected a number, got " + Got(json));
        }
        const auto value = json.get<double>();
        // Checked while still a double, because narrowing a value outside float's range is
        // undefined. 1e39 is refused for a float; 0.1 passes and is rounded.
        if (std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
            Fail(context, path, "expected a number within the range of a float, got " + json.dump());
        }
        out = static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            Fail(context, path, "expected a string, got " + Got(json));
        }
        out = json.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        ReadEnum(json, out, path, context);
    } else if constexpr (std::is_same_v<T, math::Vector2>) {
        ReadMembers(json, out, Vector2Members, path, context);
    } else if constexpr (std::is_same_v<T, math::Vector3>) {
        ReadMembers(json, out, Vector3Members, path, context);
    } else if constexpr (std::is_same_v<T, math::Vector2Int>) {
        ReadMembers(json, out, Vector2IntMembers, path, context);
    } else if constexpr (std::is_same_v<T, math::Color>) {
        ReadMembers(json, out, ColorMembers, path, context);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            // Starts from the value already held, so an object that lists some members changes
            // just those. An empty optional starts from a default value.
            typename T::value_type value = out.value_or(typename T::value_type{});
            Read(json, value, path, context);
            out = std::move(value);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            Fail(context, path, "expected an array, got " + Got(json));
        }
        // Built aside and moved in at the end: the array replaces the old list rather than
        // extending it, and a bad element leaves `out` as it was. Elements start from their type's
        // defaults, not from the old entries.
        T list;
        list.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            Read(json[i], element, path.Index(i), context);
            list.push_back(std::move(element));
        }
        out = std::move(list);
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object()) {
            Fail(context, path, "expected an object, got " + Got(json));
        }
        // Replaces the map as a whole, so default entries whose keys the file lacks are dropped,
        // not merged.
        T map;
        for (const auto& [key, value] : json.items()) {
            typename T::mapped_type element{};
            Read(value, element, path.MapKey(key), context);
            map.emplace(key, std::move(element));
        }
        out = std::move(map);
    } else if constexpr (Describable<T>) {
        if (!json.is_object()) {
            Fail(context, path, "expected an object, got " + Got(json));
        }
        Reader reader(json, path, context);
        out.Describe(reader);
        // Runs once the fields are read, nested records having checked themselves by then, so
        // ReadFault can compare fields with each other. It sees defaults for keys the file left
        // out.
        if constexpr (SelfChecked<T>) {
            if (const std::optional<RecordFault> fault = out.ReadFault()) {
                Fail(context, path.Field(fault->field), fault->message);
            }
        }
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated and not
        // when the template is parsed.
        static_assert(sizeof(T) == 0, "this field type cannot be read from JSON; give it a Describe");
    }
}

// A float written through double would carry its binary noise (0.9f -> 0.8999999761581421); the
// shortest text that reads back as the same float keeps saves as the author or player would write them.
inline double ShortestDouble(float value) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves its output alone when it fails, so the plain widened value remains as the
    // fallback.
    double result = value;
    std::from_chars(text.data(), written.ptr, result);
    return result;
}

// ordered_json keeps insertion order, where plain nlohmann::json would sort the keys.
template <class T> nlohmann::ordered_json Write(const T& value);

// Writes each field Describe visits, also when it equals its default.
class Writer {
public:
    explicit Writer(nlohmann::ordered_json& object) : _object(object) {}

    template <class F> void operator()(std::string_view key, const F& field) {
        _object[std::string(key)] = Write(field);
    }

private:
    nlohmann::ordered_json& _object;
};

template <class T, class M, size_t N>
nlohmann::ordered_json WriteMembers(const T& value, const Members<T, M, N>& members) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, member] : members.list) {
        object[name] = Write(value.*member);
    }
    return object;
}

// Mirrors the branches of Read; a field type added to one needs its counterpart in the other, or
// saved records will not load.
template <class T> nlohmann::ordered_json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<int64_t>(value);
        } else {
            return static_cast<uint64_t>(value);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        return ShortestDouble(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            // A value without an entry falls through to its number, which ReadEnum accepts, so it
            // still survives a round trip.
            for (const auto& [entry, name] : EnumNames(T{})) {
                if (entry == value) {
                    return std::string(name);
                }
            }
        }
        return Write(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, math::Vector2>) {
        return WriteMembers(value, Vector2Members);
    } else if constexpr (std::is_same_v<T, math::Vector3>) {
        return WriteMembers(value, Vector3Members);
    } else if constexpr (std::is_same_v<T, math::Vector2Int>) {
        return WriteMembers(value, Vector2IntMembers);
    } else if constexpr (std::is_same_v<T, math::Color>) {
        return WriteMembers(value, ColorMembers);
    } else if constexpr (IsOptional<T>::value) {
        // Empty is written as null instead of being left out, so reading it back clears the
        // optional even if the record's default holds a value.
        return value ? Write(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        // Spelling out value_type makes std::vector<bool> use Write<bool> even where the library
        // hands out a proxy object.
        for (const typename T::value_type& element : value) {
            array.push_back(Write(element));
        }
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        // Entries come out in the map's own sort order, so equal maps give the same text however
        // they were filled.
        for (const auto& [key, element] : value) {
            object[key] = Write(element);
        }
        return object;
    } else if constexpr (Describable<T>) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        // The record may really be const, so Describe must do nothing but visit its fields.
        Writer writer(object);
        // Describe hands out mutable references, but the writer only reads them.
        const_cast<T&>(value).Describe(writer);
        return object;
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be written to JSON; give it a Describe");
    }
}

} // namespace detail

// `context` names the source in errors, usually the file ("worlds/World1.json").
template <class T> void FromJson(const nlohmann::json& json, T& record, std::string_view context) {
    // Keys missing from the JSON keep whatever the record holds now, so reading into a filled
    // record changes only the fields the JSON names.
    const detail::ReadContext readContext{context};
    detail::Read(json, record, detail::FieldPath{}, readContext);
}

template <class T> nlohmann::ordered_json ToJson(const T& record) {
    return detail::Write(record);
}

// Reads <content>/<resourcePath>.json into a T that starts at its defaults.
template <class T> T LoadRecord(std::string_view resourcePath) {
    const nlohmann::json json = JsonAsset::Load(resourcePath);
    T record{};
    // The same name JsonAsset::Load uses, so syntax errors and field errors name the file alike.
    // The temporary string lives until FromJson returns, which covers every use of the view.
    FromJson(json, record, ContentPaths::DisplayName(resourcePath, ".json"));
    return record;
}

} // namespace engine::assets

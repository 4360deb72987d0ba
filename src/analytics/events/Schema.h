#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/events/Enums.h"

// Every record of the envelope describes its keys once, in output order, as a function template over a visitor:
//
//     template <class K> void Keys(K& k) {
//         k("ad_name", ad_name, Text(1, 100))("cpm", cpm, AtLeast(0.0));
//     }
//
// JsonWriter writes and checks, JsonReader reads and checks, both from that one list. A key is required unless its
// member is a std::optional, which is left out while it holds nothing.
namespace pulsegram {

using Json = nlohmann::ordered_json;

/// A value that breaks a key's rule, or a document that lacks a required key.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Direction { Write, Read };

struct NoRule {};

/// Lengths count UTF-16 code units, as the readers of the stream do.
struct TextRule {
    std::size_t min = 0;
    std::size_t max = std::numeric_limits<std::size_t>::max();
    const std::regex* pattern = nullptr;  // searched in the whole text
};

template <class T>
struct MinRule {
    T min;
};

struct IpRule {};

inline TextRule Text(std::size_t min, std::size_t max = std::numeric_limits<std::size_t>::max(),
                     const std::regex* pattern = nullptr) {
    return {min, max, pattern};
}
inline MinRule<double> AtLeast(double min) { return {min}; }
inline MinRule<std::int64_t> AtLeast(std::int64_t min) { return {min}; }

/// A version-4 UUID, and any UUID.
const std::regex& Uuid4Pattern();
const std::regex& UuidPattern();

std::size_t Utf16Length(std::string_view text);
bool IsIpAddress(const std::string& text);

[[noreturn]] void FailType(Direction direction, std::string_view typeName);

void Check(const TextRule& rule, const std::string& value, Direction direction);
void Check(const IpRule& rule, const std::string& value, Direction direction);
inline void Check(NoRule, const auto&, Direction) {}

template <class T, class V>
void Check(const MinRule<T>& rule, V value, Direction direction) {
    if (static_cast<T>(value) < rule.min) FailType(direction, std::is_floating_point_v<T> ? "double" : "long");
}

/// A 32-bit number written as its shortest text, as the readers of the stream expect "12.5" and not 12.500000476837158.
double WidenFloat(float value);

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<std::shared_ptr<T>> = true;

class JsonWriter;
class JsonReader;

template <class T>
concept Described = requires(T& value, JsonWriter& writer) {
    value.Keys(writer);
};

/// A kind that writes itself, for members whose kind is only known at run time.
template <class T>
concept SelfWriting = requires(const T& value, JsonWriter& writer) {
    value.Visit(writer);
};

class JsonWriter {
public:
    Json object = Json::object();

    template <class V, class R = NoRule>
    JsonWriter& operator()(std::string_view key, const V& value, R rule = {}) {
        if constexpr (kIsOptional<V>) {
            if (value) object[std::string(key)] = Encode(*value, rule);
        } else {
            object[std::string(key)] = Encode(value, rule);
        }
        return *this;
    }

    /// An optional key that is written as JSON null while it holds nothing.
    template <class V, class R = NoRule>
    JsonWriter& Nullable(std::string_view key, const std::optional<V>& value, R rule = {}) {
        object[std::string(key)] = value ? Encode(*value, rule) : Json(nullptr);
        return *this;
    }

    /// A computed key: written, and on reading only required.
    template <class V, class R = NoRule>
    JsonWriter& Constant(std::string_view key, const V& value, R rule = {}) {
        return (*this)(key, value, rule);
    }

    template <class V, class R = NoRule>
    static Json Encode(const V& value, R rule = {}) {
        if constexpr (std::is_same_v<V, bool>) {
            return value;
        } else if constexpr (std::is_same_v<V, float>) {
            Check(rule, value, Direction::Write);
            return WidenFloat(value);
        } else if constexpr (std::is_arithmetic_v<V>) {
            Check(rule, value, Direction::Write);
            return value;
        } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
            const std::string text(value);
            Check(rule, text, Direction::Write);
            return text;
        } else if constexpr (WireEnum<V>) {
            const std::string_view text = EnumText(value);
            if (text.empty()) FailType(Direction::Write, EnumTexts<V>::name);
            return std::string(text);
        } else if constexpr (kIsVector<V>) {
            Json array = Json::array();
            for (const auto& element : value) array.push_back(Encode(element));
            return array;
        } else if constexpr (kIsShared<V>) {
            if (!value) throw FormatError("Cannot write a null object");
            return Encode(*value, rule);
        } else if constexpr (SelfWriting<V>) {
            JsonWriter writer;
            value.Visit(writer);
            return std::move(writer.object);
        } else {
            static_assert(Described<V>, "a key's value needs Keys");
            JsonWriter writer;
            const_cast<V&>(value).Keys(writer);
            return std::move(writer.object);
        }
    }
};

class JsonReader {
public:
    const Json& object;

    explicit JsonReader(const Json& object) : object(object) {
        if (!object.is_object()) throw FormatError("Expected a JSON object");
    }

    template <class V, class R = NoRule>
    JsonReader& operator()(std::string_view key, V& value, R rule = {}) {
        const auto found = object.find(key);
        const bool absent = found == object.end() || found->is_null();
        if constexpr (kIsOptional<V>) {
            if (absent) {
                value.reset();
            } else {
                value.emplace();
                Decode(*found, *value, rule);
            }
        } else {
            if (absent) throw FormatError("Required property '" + std::string(key) + "' not found in JSON");
            Decode(*found, value, rule);
        }
        return *this;
    }

    template <class V, class R = NoRule>
    JsonReader& Nullable(std::string_view key, std::optional<V>& value, R rule = {}) {
        return (*this)(key, value, rule);
    }

    template <class V, class R = NoRule>
    JsonReader& Constant(std::string_view key, const V&, R rule = {}) {
        V value{};
        return (*this)(key, value, rule);
    }

    template <class V, class R = NoRule>
    static void Decode(const Json& json, V& value, R rule = {}) {
        if constexpr (WireEnum<V>) {
            const auto member = json.is_string() ? EnumFromText<V>(json.get_ref<const std::string&>()) : std::nullopt;
            if (!member) FailType(Direction::Read, EnumTexts<V>::name);
            value = *member;
        } else if constexpr (std::is_same_v<V, bool> || std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) {
            try {
                value = json.get<V>();
            } catch (const nlohmann::json::exception& error) {
                throw FormatError(error.what());
            }
            Check(rule, value, Direction::Read);
        } else if constexpr (kIsVector<V>) {
            if (!json.is_array()) throw FormatError("Expected a JSON array");
            value.clear();
            for (const Json& element : json) Decode(element, value.emplace_back());
        } else if constexpr (kIsShared<V>) {
            value = std::make_shared<typename V::element_type>();
            Decode(json, *value, rule);
        } else if constexpr (requires(JsonReader & reader) { value.Visit(reader); }) {
            JsonReader reader(json);
            value.Visit(reader);
        } else {
            JsonReader reader(json);
            value.Keys(reader);
        }
    }
};

/// Fills a described value from compact JSON text. Throws FormatError.
template <class T>
T ReadJson(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw FormatError(error.what());
    }
    T value{};
    JsonReader::Decode(json, value);
    return value;
}

}  // namespace pulsegram

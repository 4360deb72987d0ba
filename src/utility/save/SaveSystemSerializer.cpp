/*
 * Builds JSON text by walking a described value. SerializeObject chooses by kind and hands
 * records, maps, lists and optionals to Entries, which calls it again for each part and joins the
 * results. An empty result means that the value is left out, so Entries tests for it before it
 * adds a name or a comma.
 */
#include "utility/save/SaveSystemSerializer.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace utility::SaveSystemSerializer {
namespace {

std::string Literal(std::string_view text) {
    // Invalid UTF-8 is replaced, since the library's default is to throw.
    return engine::Json(text).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

template <class Real>
std::string RealText(const void* value) {
    const Real number = *static_cast<const Real*>(value);
    // JSON has no form for infinity or NaN.
    return std::isfinite(number) ? engine::FormatNumber(number) : "";
}

/// The entries of a record, a map, a list or an optional, with commas between.
std::string Entries(const engine::Type& type, void* value) {
    std::vector<std::string> entries;
    const auto addMember = [&](std::string_view name, const std::string& text) {
        if (!name.empty() && !text.empty()) entries.push_back(Literal(name) + ":" + text);
    };
    if (type.kind == engine::Type::Kind::Record) {
        type.ForEachField(value, [&](const engine::Field& field, void* member) {
            addMember(field.name, SerializeObject(field.type(), member));
        });
    } else {
        type.forEach(value, [&](const void* key, void* element) {
            const std::string text = SerializeObject(type.element(), element);
            // Map entries come with a key; list and optional entries do not.
            if (key) {
                const bool isText = type.key().kind == engine::Type::Kind::String;
                // JSON names are strings, so an integer key 7 becomes the text 7, and addMember
                // then puts it in quotes.
                addMember(isText ? *static_cast<const std::string*>(key) : SerializeObject(type.key(), key), text);
            } else if (!text.empty()) {
                entries.push_back(text);
            }
        });
    }
    return fmt::format("{}", fmt::join(entries, ","));
}

}  // namespace

std::string SerializeObject(const engine::Type& type, const void* value) {
    using enum engine::Type::Kind;
    // The walks take a mutable value so that loading can share them; nothing here writes.
    void* walked = const_cast<void*>(value);
    switch (type.kind) {
        case Bool: return *static_cast<const bool*>(value) ? "true" : "false";
        case Integer:
        case Enum: return std::to_string(type.getInteger(value));
        case Float: return RealText<float>(value);
        case Double: return RealText<double>(value);
        case String: return Literal(*static_cast<const std::string*>(value));
        case Record:
        case Map: return "{" + Entries(type, walked) + "}";
        case List: return "[" + Entries(type, walked) + "]";
        // There are no brackets here: an optional's text is that of the value it holds.
        case Optional: return Entries(type, walked);
        case Reference:
        case Opaque: break;
    }
    return "";
}

}  // namespace utility::SaveSystemSerializer

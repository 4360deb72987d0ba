/*
 * Reads a save text into a described value in place. Deserialize drops trailing commas, parses the
 * text and passes the root to DeserializeNode, which chooses by kind and comes back to itself
 * through lists, maps, records and optionals. A false result means that nothing was read, and the
 * caller decides what follows: a record field keeps its value, while a list or map item is left
 * out or ends the load with Unreadable.
 */
#include "utility/save/SaveSystemDeserializer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Strings.h"

namespace utility::SaveSystemDeserializer {
namespace {

using engine::Json;
using engine::Type;
using engine::TypeOf;

std::string WithoutTrailingCommas(std::string_view text) {
    std::string kept;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!inString && text[i] == ',') {
            // Only a comma followed by blanks and a closing bracket goes, so [1,2, ] becomes [1,2
            // ]. A comma inside a string stays.
            const std::size_t next = text.find_first_not_of(" \t\r\n", i + 1);
            if (next != text.npos && (text[next] == '}' || text[next] == ']')) continue;
        }
        kept += text[i];
        if (text[i] == '"') inString = !inString;
        // The character after a backslash is copied along with it, so an escaped quote does not
        // end the string.
        if (inString && text[i] == '\\' && i + 1 < text.size()) kept += text[++i];
    }
    return kept;
}

/// Vectors, rotations, colours, rectangles and boxes: a member that the text lacks reads as 0.
bool IsFixedType(const Type& type) {
    const Type* fixed[] = {&TypeOf<engine::Vec2>(),  &TypeOf<engine::Vec3>(),  &TypeOf<engine::Vec4>(),
                           &TypeOf<engine::Quat>(),  &TypeOf<engine::Color>(), &TypeOf<engine::Rect>(),
                           &TypeOf<engine::Bounds>()};
    // Types are compared by address, so this needs TypeOf to return one object per type.
    return std::ranges::find(fixed, &type) != std::end(fixed);
}

/// Whether a list can do without an item of this type that reads as nothing.
bool CanBeAbsent(const Type& type) {
    return type.kind == Type::Kind::String || type.element || (type.kind == Type::Kind::Record && !IsFixedType(type));
}

/// Narrowing a double beyond the float range is undefined, and would give an infinity at best.
bool FitsInFloat(double number) { return std::abs(number) <= std::numeric_limits<float>::max(); }

bool ReadWhole(double number, const Type& type, void* value) {
    // 3.0 passes and 3.5 does not; a NaN fails the first comparison. The bound of 1e15 keeps to
    // whole numbers that a double holds exactly and that the cast can take.
    const bool fits = number == std::trunc(number) && std::abs(number) < 1e15 &&
                      number >= static_cast<double>(type.min) && number <= static_cast<double>(type.max);
    if (fits) type.setInteger(value, static_cast<std::int64_t>(number));
    return fits;
}

template <class T>
bool ReadAs(const Json& node, bool matches, void* value) {
    if (matches) *static_cast<T*>(value) = node.get<T>();
    return matches;
}

bool ReadItem(const Json& node, const Type& type, void* element) {
    // A null optional still counts as an item and keeps its place, while a null among numbers ends
    // the load.
    if (DeserializeNode(node, type, element) || type.kind == Type::Kind::Optional) return true;
    if (!CanBeAbsent(type)) throw Unreadable("an item is of the wrong kind");
    return false;
}

void ReadList(const Json& node, const Type& type, void* list) {
    // The reset comes before the kind test, so a node that is no array leaves an empty list, not
    // the old items.
    type.reset(list);
    if (!node.is_array()) return;
    for (const Json& item : node)
        type.add(list, [&](void*, void* element) { return ReadItem(item, type.element(), element); });
}

void FeedDictionary(const Json& node, const Type& type, void* map) {
    type.reset(map);
    if (!node.is_object()) return;
    // Two different key texts can parse to one number, which comparing the texts alone would not
    // show.
    std::set<std::int64_t> numbers;
    for (const auto& member : node.items()) {
        type.add(map, [&](void* key, void* element) {
            const auto number = engine::ParseInteger(member.key());
            if (type.key().kind == Type::Kind::String) {
                *static_cast<std::string*>(key) = member.key();
            } else if (!type.key().setInteger || !number || !ReadWhole(static_cast<double>(*number), type.key(), key)) {
                throw Unreadable("a key is of the wrong kind");
            } else if (!numbers.insert(*number).second) {
                throw Unreadable("a key stands twice");
            }
            return ReadItem(member.value(), type.element(), element);
        });
    }
}

bool ReadRecord(const Json& node, const Type& type, void* record) {
    if (!node.is_object()) return false;
    // A fixed type starts from zero: reading a text with only the first member, 1, over a Vec3 of
    // (5, 6, 7) gives (1, 0, 0). Other records keep the fields that the text lacks.
    if (IsFixedType(type))
        type.ForEachField(record, [](const engine::Field& field, void* value) { field.type().reset(value); });
    DeserializeObject(type, record, node);
    return true;
}

bool ReadOptional(const Json& node, const Type& type, void* optional) {
    // Stays unset while the optional holds nothing. A held value is updated in place; only an
    // empty optional is given a fresh one.
    std::optional<bool> read;
    type.forEach(optional, [&](const void*, void* held) { read = DeserializeNode(node, type.element(), held); });
    if (!read)
        type.add(optional, [&](void*, void* fresh) { return *(read = DeserializeNode(node, type.element(), fresh)); });
    return *read;
}

}  // namespace

bool Deserialize(std::string_view jsonString, const Type& targetType, void* value) {
    const std::optional<Json> node = engine::ParseJson(WithoutTrailingCommas(jsonString));
    if (!node || !node->is_structured()) throw Unreadable("node is not a JSON object or array");
    return DeserializeNode(*node, targetType, value);
}

bool DeserializeNode(const Json& node, const Type& type, void* value) {
    if (node.is_null()) return false;
    switch (type.kind) {
        case Type::Kind::Bool: return ReadAs<bool>(node, node.is_boolean(), value);
        case Type::Kind::Float: return ReadAs<float>(node, node.is_number() && FitsInFloat(node.get<double>()), value);
        case Type::Kind::Double: return ReadAs<double>(node, node.is_number(), value);
        case Type::Kind::Integer: return node.is_number() && ReadWhole(node.get<double>(), type, value);
        case Type::Kind::Enum:
            // A number outside the enumeration's range ends the load, whereas an integer out of
            // its range just reads as nothing.
            if (node.is_number() && !ReadWhole(node.get<double>(), type, value))
                throw Unreadable(node.dump() + " is no enumeration value");
            return node.is_number();
        // Numbers and booleans are taken as their text, so 12 becomes "12"; an object or array
        // clears the string.
        case Type::Kind::String:
            *static_cast<std::string*>(value) = node.is_string()      ? node.get<std::string>()
                                                : node.is_primitive() ? node.dump()
                                                                      : "";
            return true;
        case Type::Kind::List: ReadList(node, type, value); return true;
        case Type::Kind::Map: FeedDictionary(node, type, value); return true;
        case Type::Kind::Record: return ReadRecord(node, type, value);
        case Type::Kind::Optional: return ReadOptional(node, type, value);
        case Type::Kind::Reference:
        case Type::Kind::Opaque: break;
    }
    return false;
}

void DeserializeObject(const Type& type, void* obj, const Json& node) {
    if (!node.is_object()) return;
    for (const auto& member : node.items()) DeserializeClassMember(type, obj, member.key(), member.value());
}

void DeserializeClassMember(const Type& type, void* filledObject, std::string_view name, const Json& node) {
    bool assigned = false;
    type.ForEachField(filledObject, [&](const engine::Field& field, void* value) {
        // If two fields share a name, the first that can read the node takes it.
        if (!assigned && field.name == name) assigned = DeserializeNode(node, field.type(), value);
    });
}

}  // namespace utility::SaveSystemDeserializer

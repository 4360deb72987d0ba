/*
 * Converts registered config fields to and from the text a remote service deals in. All() pairs
 * each described field with a pointer into its shared instance, so Parse writes straight into the
 * object the game reads. Parse tries the four supported list types first and falls back to a
 * scalar chosen by the type's kind. Bad text surfaces as std::invalid_argument, thrown before
 * anything is stored.
 */
#include "MarketingSDK/Core/RemoteConfig/RemoteField.h"

#include <algorithm>
#include <cmath>

#include "MarketingSDK/Core/RemoteConfig/RemoteConfigDefinition.h"
#include "MarketingSDK/Core/Utilities/GenericUtilities.h"
#include "engine/core/Strings.h"

namespace marketing {

namespace {

using Kind = engine::Type::Kind;

// Nothing escapes this character, so the elements of a string list must not contain it.
constexpr char kArraySeparatorChar = '_';

template <class T>
T Required(std::optional<T> parsed, std::string_view expected) {
    if (!parsed) throw std::invalid_argument(fmt::format("The value is not {}.", expected));
    return *parsed;
}

// Case and surrounding blanks do not matter: " Yes " becomes "yes" and gives true. Empty text
// counts as false, while a word in neither list, such as "2", throws.
bool ParseRemoteFlag(std::string_view text) {
    const std::string word = engine::ToLower(engine::Trim(text));
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (word == yes) return true;
    }
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""}) {
        if (word == no) return false;
    }
    throw std::invalid_argument("The value is not a boolean.");
}

template <class Real>
Real ParseRemoteReal(std::string_view text) {
    const double number = Required(engine::ParseReal(text), "a number");
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too. For a float, 1e39 parses as a double but exceeds the float maximum of about
    // 3.4e38, so it throws instead of overflowing in the cast.
    if (!(std::abs(number) <= std::numeric_limits<Real>::max()))
        throw std::invalid_argument("The value is out of range.");
    return static_cast<Real>(number);
}

std::int64_t ParseRemoteInteger(const engine::Type& type, std::string_view text) {
    // Names are tried before numbers and must match in case. A number is checked against the
    // type's range only, not against the list of members.
    for (const engine::EnumMember& member : type.members) {
        if (member.name == engine::Trim(text)) return member.value;
    }
    const std::int64_t number = Required(engine::ParseInteger(text), "a whole number or a member's name");
    if (number < type.min || number > type.max) throw std::invalid_argument("The value is out of range.");
    return number;
}

// Each parser returns before its result is assigned, so a throw leaves the value untouched.
// Strings are stored as they come, blanks included.
void ParseRemoteScalar(const engine::Type& type, void* value, std::string_view text) {
    switch (type.kind) {
        case Kind::Bool: *static_cast<bool*>(value) = ParseRemoteFlag(text); break;
        case Kind::Integer:
        case Kind::Enum: type.setInteger(value, ParseRemoteInteger(type, text)); break;
        case Kind::Float: *static_cast<float*>(value) = ParseRemoteReal<float>(text); break;
        case Kind::Double: *static_cast<double*>(value) = ParseRemoteReal<double>(text); break;
        case Kind::String: *static_cast<std::string*>(value) = text; break;
        // A kind with no text form goes back to its reset state, whatever the text says.
        default: type.reset(value);
    }
}

template <class Element>
Element ParseRemoteElement(const std::string& text) {
    // Numbers and flags lose all whitespace, so "1 000" is read as 1000; strings lose it only at
    // the ends.
    const std::string compact = GenericUtilities::RemoveWhitespace(text);
    if constexpr (std::is_same_v<Element, std::string>) {
        return std::string(engine::Trim(text));
    } else if constexpr (std::is_same_v<Element, bool>) {
        // Stricter than a lone flag: the element must be a whole number and only 1 is true, so "0"
        // and "2" give false and "true" throws.
        return Required(engine::ParseInteger(compact), "a whole number") == 1;
    } else {
        Element element{};
        ParseRemoteScalar(engine::TypeOf<Element>(), &element, compact);
        return element;
    }
}

/// False when the field is not a list of this element.
template <class Element>
bool ParseArrayData(const RemoteField& field, std::string_view text) {
    // Types are compared by address, which relies on TypeOf giving one object per type. False
    // means the field was not touched and the caller may try another element type.
    if (field.type != &engine::TypeOf<std::vector<Element>>()) return false;
    std::vector<Element> list;
    // Empty text means an empty list, not a list with one empty element.
    if (!text.empty()) {
        for (const std::string& piece : engine::Split(text, kArraySeparatorChar)) {
            list.push_back(ParseRemoteElement<Element>(piece));
        }
    }
    *static_cast<std::vector<Element>*>(field.value) = std::move(list);
    return true;
}

std::string RemoteScalarText(const engine::Type& type, const void* value) {
    switch (type.kind) {
        // Digits rather than words, because flags inside a list are parsed as whole numbers.
        case Kind::Bool: return *static_cast<const bool*>(value) ? "1" : "0";
        case Kind::Integer:
        case Kind::Enum: return std::to_string(type.getInteger(value));
        case Kind::Float: return engine::FormatNumber(*static_cast<const float*>(value));
        case Kind::Double: return engine::FormatNumber(*static_cast<const double*>(value));
        case Kind::String: return *static_cast<const std::string*>(value);
        default: return {};
    }
}

}  // namespace

std::vector<RemoteField> RemoteField::All() {
    std::vector<RemoteField> fields;
    for (const RemoteConfigDefinitionClass& definition : engine::Shared<RemoteConfigRegistry>().classes) {
        // Calling instance() yields the shared object itself, so the stored pointers refer to live
        // values, not copies.
        definition.type().ForEachField(definition.instance(), [&](const engine::Field& field, void* value) {
            fields.push_back({std::string(field.name), &field.type(), value});
        });
    }
    return fields;
}

std::string RemoteField::ToText() const {
    if (type->kind != Kind::List) return RemoteScalarText(*type, value);
    const engine::Type& element = type->element();
    constexpr Kind kListKinds[] = {Kind::Bool, Kind::Integer, Kind::Float, Kind::String};
    // Lists of other elements, such as doubles or enumerations, have no text and give an empty
    // string.
    if (std::ranges::count(kListKinds, element.kind) == 0) return {};
    std::vector<std::string> pieces;
    type->forEach(value,
                  [&](const void*, void* item) { pieces.emplace_back(engine::Trim(RemoteScalarText(element, item))); });
    // The one-character view is needed because the separator is a lone char without a terminator.
    // A list of 1, 2 and 3 becomes "1_2_3".
    return fmt::to_string(fmt::join(pieces, std::string_view(&kArraySeparatorChar, 1)));
}

void RemoteField::Parse(std::string_view text) const {
    // At most one call can match the field's type, and the || stops there. A list of any other
    // element falls through to the scalar parser, which resets it.
    const bool isList = ParseArrayData<bool>(*this, text) || ParseArrayData<int>(*this, text) ||
                        ParseArrayData<float>(*this, text) || ParseArrayData<std::string>(*this, text);
    if (!isList) ParseRemoteScalar(*type, value, text);
}

}  // namespace marketing

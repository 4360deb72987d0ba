/*
 * Fills values in place from a Source, guided by the Type that describes them. LoadValue takes the
 * type's own `load` or else LoadDescribed, then runs the `loaded` hook; records and containers
 * lead back into it for their parts. References are not looked up here: LoadReference notes the
 * path in a shared list and leaves its index in the handle, for UnresolvedPath to give back later.
 * Input that does not fit ends in Source::Expected, with words for what would have fitted.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Services.h"
#include "engine/core/Strings.h"
#include "engine/core/Type.h"

namespace engine {
namespace {

// Until it is resolved, a reference holds this generation and the index of its path.
constexpr std::uint32_t kUnresolved = ~0u;
// A type of its own, so that Shared keeps one list for it. Paths are only appended, so an index
// held by a handle stays good.
struct ReferencePaths : std::vector<Source> {};

void LoadWithoutCheck(const Type& type, void* value, const Source& source) {
    if (type.load) return type.load(value, source);
    LoadDescribed(type, value, source);
}

// Goes through LoadWithoutCheck, so that `loaded` does not run on the half-filled value: LoadValue
// runs it once, after the members beside the include are in.
void LoadIncluded(const Type& type, void* value, const Source& name) {
    Assets().Include(name, [&](const Source& included) { LoadWithoutCheck(type, value, included); });
}

void SetWholeNumber(const Type& type, void* value, std::optional<double> number, const Source& blamed) {
    // NaN fails the comparison with its own trunc. The upper test is `>= max + 1` because a 64-bit
    // max of 2^63 - 1 becomes 2^63 as a double, and `> max` would let 2^63 through to the cast.
    if (!number || *number != std::trunc(*number) || *number < static_cast<double>(type.min) ||
        *number >= static_cast<double>(type.max) + 1) {
        blamed.Expected(fmt::format("a whole number from {} to {}", type.min, type.max));
    }
    type.setInteger(value, static_cast<std::int64_t>(*number));
}

int EnumValueOf(const Type& type, std::string_view name, const Source& blamed) {
    if (const auto value = detail::FindEnumValue(type.members, name)) return *value;
    std::vector<std::string_view> names;
    for (const EnumMember& member : type.members) names.push_back(member.name);
    blamed.Expected(fmt::format("one of {}", fmt::join(names, ", ")));
}

// Several names in a list are or-ed together: members worth 1 and 4 give 5, and an empty list
// gives 0.
void LoadEnum(const Type& type, void* value, const Source& source) {
    int bits = 0;
    for (const Source& name : source.IsList() ? source.Items() : std::vector{source}) {
        bits |= EnumValueOf(type, name.String(), name);
    }
    type.setInteger(value, bits);
}

void LoadKey(const Type& type, void* key, std::string_view text, const Source& blamed) {
    switch (type.kind) {
        case Type::Kind::String: *static_cast<std::string*>(key) = text; break;
        case Type::Kind::Enum: type.setInteger(key, EnumValueOf(type, text, blamed)); break;
        case Type::Kind::Integer: SetWholeNumber(type, key, ParseReal(text), blamed); break;
        default: blamed.Expected("no entries in a map with such keys");
    }
}

// Items go to fields by position. A short list leaves the later fields as they were, but `index`
// still counts them, so that it ends as the number of fields for the check below.
void LoadRecordInOrder(const Type& type, void* record, const Source& source) {
    const std::vector<Source> items = source.Items();
    std::size_t index = 0;
    type.ForEachField(record, [&](const Field& field, void* value) {
        if (index < items.size()) LoadValue(field.type(), value, items[index]);
        ++index;
    });
    if (items.size() > index) source.Expected(fmt::format("at most {} values", index));
}

// A type's own field hides one of the same name in its base. `toBase` converts the record at each
// step up, since `locate` needs a pointer to the type that declares the field. False means that no
// type in the chain has the name.
bool LoadField(const Type& type, void* record, std::string_view name, const Source& source) {
    const auto field = std::ranges::find(type.fields, name, &Field::name);
    if (field == type.fields.end()) return type.base && LoadField(type.base(), type.toBase(record), name, source);
    LoadValue(field->type(), field->locate(record, field->member), source);
    return true;
}

void LoadRecord(const Type& type, void* record, const Source& source, std::initializer_list<std::string_view> ownKeys) {
    if (source.IsList()) return LoadRecordInOrder(type, record, source);
    // The include goes first, so that the members written beside it override what it set.
    if (const auto include = source.Find("include")) LoadIncluded(type, record, *include);
    const bool isComponent = !type.assign;
    for (const auto& [key, value] : source.Members()) {
        if (key == "include" || key == "class" || std::ranges::find(ownKeys, key) != ownKeys.end()) continue;
        // A type without `assign` may carry `enabled` though no field has that name; it is passed
        // over here instead of being reported.
        if (LoadField(type, record, key, value) || (isComponent && key == "enabled")) continue;
        std::vector<std::string_view> names;
        type.ForEachField(record, [&](const Field& field, void*) { names.push_back(field.name); });
        value.Expected(names.empty() ? "no fields" : fmt::format("one of the fields {}", fmt::join(names, ", ")));
    }
}

// The key is filled before the element, and only where `add` hands one over. A bad key is blamed
// on the entry's value, since the key itself is plain text without a Source.
void AddElement(const Type& type, void* container, const Source& source, std::string_view keyText = {}) {
    type.add(container, [&](void* key, void* element) {
        if (key) LoadKey(type.key(), key, keyText, source);
        LoadValue(type.element(), element, source);
        return true;
    });
}

void LoadReference(Handle& reference, const Source& source) {
    reference = {};
    if (source.IsNull()) return;
    if (!source.IsString()) source.Expected("the path of a node");
    auto& paths = Shared<ReferencePaths>();
    // The size before the push is the index the path is about to get: with two paths noted, the
    // handle holds 2.
    reference = {static_cast<std::uint32_t>(paths.size()), kUnresolved};
    paths.push_back(source);
}

}  // namespace

void LoadValue(const Type& type, void* value, const Source& source) {
    LoadWithoutCheck(type, value, source);
    if (type.loaded) type.loaded(value, source);
}

void LoadDescribed(const Type& type, void* value, const Source& source,
                   std::initializer_list<std::string_view> ownKeys) {
    using enum Type::Kind;
    // Optional is not in this list: its element passes through LoadValue and so finds its own
    // include.
    if (source.IsString() && (type.kind == Record || type.kind == List || type.kind == Map)) {
        return LoadIncluded(type, value, source);
    }
    switch (type.kind) {
        case Bool: *static_cast<bool*>(value) = source.Bool(); break;
        case Integer: SetWholeNumber(type, value, source.Number(), source); break;
        case Float: *static_cast<float*>(value) = static_cast<float>(source.Number()); break;
        case Double: *static_cast<double*>(value) = source.Number(); break;
        case String: *static_cast<std::string*>(value) = source.String(); break;
        case Enum: LoadEnum(type, value, source); break;
        case Record: LoadRecord(type, value, source, ownKeys); break;
        case List:
            // A list replaces what the value held, for instance from an include, while a map below
            // is not reset and adds its entries to those already there.
            type.reset(value);
            for (const Source& item : source.Items()) AddElement(type, value, item);
            break;
        case Map:
            for (const auto& [key, item] : source.Members()) AddElement(type, value, item, key);
            break;
        case Optional:
            type.reset(value);
            if (!source.IsNull()) AddElement(type, value, source);
            break;
        case Reference: LoadReference(*static_cast<Handle*>(value), source); break;
        case Opaque: source.Expected("a value of a type with described fields");
    }
}

// Any other generation gives nothing, so the index of an ordinary handle is never taken for a
// place in the list.
std::optional<Source> UnresolvedPath(Handle reference) {
    if (reference.generation != kUnresolved) return std::nullopt;
    return Shared<ReferencePaths>()[reference.index];
}

}  // namespace engine

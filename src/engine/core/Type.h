#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Source.h"

namespace engine {

struct Type;
/// Types name each other through getters, so that a record can hold a list of itself.
using TypeGetter = const Type& (*)();

struct Field {
    struct Erased;
    using Member = char Erased::*;

    std::string_view name;
    TypeGetter type;
    Member member;
    void* (*locate)(void* record, Member member);
};

/// A fact about a type, worked out when first asked: -1 until then, else 0 or 1. A copy of a type asks again.
struct LazyFact {
    mutable std::atomic<std::int8_t> value{-1};

    LazyFact() = default;
    LazyFact(const LazyFact&) {}
    LazyFact& operator=(const LazyFact&) { return *this; }
};

/// What the engine knows of a C++ type at run time, from TypeOf<T>() in Fields.h. Loading, copying, the save text and
/// remote keys all walk values through it. Only the operations of its kind are set.
struct Type {
    enum class Kind {
        Bool,       // bool
        Integer,    // any other integral type
        Float,      // float
        Double,     // double
        String,     // std::string
        Enum,       // an enum class
        Record,     // a class with Describe; also vectors, Quat, Color, Rect and Bounds
        List,       // std::vector
        Map,        // anything with a mapped_type
        Optional,   // std::optional
        Reference,  // Ref<T>
        Opaque,     // std::shared_ptr<T>, or a class with only LoadFrom
    };

    Kind kind = Kind::Opaque;
    void (*assign)(void* to, const void* from) = nullptr;       // not for components
    void (*reset)(void* value) = nullptr;                       // to T{}; not for components
    void (*load)(void* value, const Source& source) = nullptr;  // replaces the usual loading, where set

    // Integer, Enum
    std::int64_t (*getInteger)(const void* value) = nullptr;
    void (*setInteger)(void* value, std::int64_t number) = nullptr;
    std::int64_t min = 0, max = 0;
    std::span<const EnumMember> members;

    // Record
    std::vector<Field> fields;  // its own, without the base's
    TypeGetter base = nullptr;
    void* (*toBase)(void* record) = nullptr;
    void (*loaded)(void* record, const Source& source) = nullptr;

    // List, Map, Optional: an optional is a list of at most one element
    TypeGetter key = nullptr;  // Map
    TypeGetter element = nullptr;
    /// `key` is null but for a map.
    void (*forEach)(void* container, FunctionRef<void(const void* key, void* element)> visit) = nullptr;
    /// Hands `fill` a default key (null but for a map) and element, and adds them when it returns true.
    void (*add)(void* container, FunctionRef<bool(void* key, void* element)> fill) = nullptr;

    // Reference: the value is a Handle
    bool (*accepts)(Object& target) = nullptr;
    const char* targetName = nullptr;  // as typeid spells it

    /// Visits a record's fields in the order described, the base's first.
    void ForEachField(void* record, FunctionRef<void(const Field& field, void* value)> visit) const;
    /// Visits every Ref inside the value.
    void ForEachReference(void* value, FunctionRef<void(const Type& type, Handle& handle)> visit) const;
    /// Whether a value of this type can have a Ref inside it, so that copies need not walk the many that cannot.
    bool HoldsReferences() const;

    LazyFact holdsReferences;
};

/// Fills a value from an asset, or throws LoadError. Fields that the source leaves out keep their values.
///  - A record is an object of its fields, or a list of them in order. "include" names an asset to load first.
///  - An enumeration is a member's name, or a list of names for flags. A map is an object. Null empties an optional.
///  - A vector may be one number for all its components; a Quat is its Euler angles.
///  - A string in place of a record, a list or a map names the asset that holds it.
void LoadValue(const Type& type, void* value, const Source& source);
/// The same without the type's own LoadFrom, for that function to fall back on. It skips `ownKeys`.
void LoadDescribed(const Type& type, void* value, const Source& source,
                   std::initializer_list<std::string_view> ownKeys = {});
/// The path that a reference was loaded from, until whoever loads the nodes has resolved it.
std::optional<Source> UnresolvedPath(Handle reference);

/// A class's name as it is written, from the way typeid spells it.
std::string ReadableTypeName(const char* mangled);

template <class T>
class Fields;

}  // namespace engine

/*
 * Derives a runtime Type from a C++ type, so that untyped code can read, fill and walk values
 * through void pointers. TypeOf makes each description on first use; MakeType picks its shape from
 * what T is or declares, and the helpers install the matching functions. For a class, Describe
 * receives a Fields object that appends its fields and links its base. Types name each other
 * through getters, not references, so a class that holds a list of itself does not re-enter its
 * own initialization.
 */
#pragma once

#include <typeinfo>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"

// A class describes its fields once:
//
//     static void Describe(engine::Fields<Beacon>& f);                        // in the header
//     void Beacon::Describe(engine::Fields<Beacon>& f) {                      // in the source file
//         f.Base<Lamp>()("lamp", &Beacon::lamp)("period", &Beacon::period);
//     }
//
// It may also have `void LoadFrom(const Source&)`, to read a short form in place of the usual loading, and
// `void OnLoaded(const Source&)`, to check or derive values once its fields are in.
namespace engine {

template <class T>
class Fields {
public:
    explicit Fields(Type& type) : type_(type) {}

    template <class M, class Class>
    Fields& operator()(std::string_view name, M Class::*member) {
        // The member may belong to a base of T, so it is first converted to a member of T and then
        // to the common Field::Member. Locate<M> of the same Fields<T> casts it back to exactly
        // that type, which the round trip requires.
        type_.fields.push_back(
            {name, &TypeOf<M>, reinterpret_cast<Field::Member>(static_cast<M T::*>(member)), &Locate<M>});
        return *this;
    }

    /// Takes over the fields of a base class.
    template <class B>
    Fields& Base() {
        // There is one slot for a base, so a second call replaces the first.
        type_.base = &TypeOf<B>;
        type_.toBase = [](void* record) -> void* { return static_cast<B*>(static_cast<T*>(record)); };
        return *this;
    }

private:
    template <class M>
    static void* Locate(void* record, Field::Member member) {
        return &(static_cast<T*>(record)->*reinterpret_cast<M T::*>(member));
    }

    Type& type_;
};

// The common types are compiled once, in Type.cpp.
template <>
const Type& TypeOf<bool>();
template <>
const Type& TypeOf<int>();
template <>
const Type& TypeOf<float>();
template <>
const Type& TypeOf<double>();
template <>
const Type& TypeOf<std::string>();
template <>
const Type& TypeOf<Vec2>();
template <>
const Type& TypeOf<Vec3>();
template <>
const Type& TypeOf<Vec4>();
template <>
const Type& TypeOf<Quat>();
template <>
const Type& TypeOf<Color>();
template <>
const Type& TypeOf<Rect>();
template <>
const Type& TypeOf<Bounds>();

namespace detail {

// kIs<std::vector<int>, std::vector> is true through the specialization below, while kIs<int,
// std::vector> stays false.
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

// Serves only to deduce, inside decltype, which class declared Describe. When T inherits it from
// B, &T::Describe takes a Fields<B>&, and the result names B instead of T.
template <class B>
B* DescribedClass(void (*)(Fields<B>&));

// The conditional picks a trait first and takes its ::type afterwards, so underlying_type is not
// asked about a plain integer.
template <class T>
void DescribeInteger(Type& type) {
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    type.kind = std::is_enum_v<T> ? Type::Kind::Enum : Type::Kind::Integer;
    type.getInteger = [](const void* value) { return static_cast<std::int64_t>(*static_cast<const T*>(value)); };
    type.setInteger = [](void* value, std::int64_t number) { *static_cast<T*>(value) = static_cast<T>(number); };
    type.min = std::numeric_limits<Number>::min();
    // The largest unsigned 64-bit value would turn into -1 as an int64_t, so 8-byte types are
    // capped at INT64_MAX.
    type.max = sizeof(Number) < 8 ? static_cast<std::int64_t>(std::numeric_limits<Number>::max()) : INT64_MAX;
    if constexpr (std::is_enum_v<T>) type.members = EnumMembers<T>();
}

template <class T>
void DescribeSequence(Type& type) {
    using Element = typename T::value_type;
    // An optional is handled as a list of at most one element, so adding to a full one replaces
    // its value.
    type.kind = kIs<T, std::optional> ? Type::Kind::Optional : Type::Kind::List;
    type.element = &TypeOf<Element>;
    type.forEach = [](void* container, FunctionRef<void(const void*, void*)> visit) {
        T& sequence = *static_cast<T*>(container);
        if constexpr (kIs<T, std::optional>) {
            if (sequence) visit(nullptr, &*sequence);
        } else if constexpr (std::is_same_v<Element, bool>) {
            // std::vector<bool> has no real bool to point at, so the visitor gets the address of a
            // copy and cannot change the vector through it.
            for (bool element : sequence) visit(nullptr, &element);
        } else {
            for (Element& element : sequence) visit(nullptr, &element);
        }
    };
    type.add = [](void* container, FunctionRef<bool(void*, void*)> fill) {
        Element element{};
        // The element is filled before it joins the container, so a refused or throwing fill
        // leaves the container unchanged. The key is null, as sequences have none.
        if (!fill(nullptr, &element)) return;
        if constexpr (kIs<T, std::optional>) {
            *static_cast<T*>(container) = std::move(element);
        } else {
            static_cast<T*>(container)->push_back(std::move(element));
        }
    };
}

template <class T>
void DescribeMap(Type& type) {
    type.kind = Type::Kind::Map;
    type.key = &TypeOf<typename T::key_type>;
    type.element = &TypeOf<typename T::mapped_type>;
    type.forEach = [](void* container, FunctionRef<void(const void*, void*)> visit) {
        for (auto& [key, element] : *static_cast<T*>(container)) visit(&key, &element);
    };
    type.add = [](void* container, FunctionRef<bool(void*, void*)> fill) {
        typename T::key_type key{};
        typename T::mapped_type element{};
        // A repeated key replaces the earlier element.
        if (fill(&key, &element)) (*static_cast<T*>(container))[key] = std::move(element);
    };
}

template <class T>
void DescribeRecord(Type& type) {
    using Described = std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>;
    type.kind = Type::Kind::Record;
    Fields<T> fields(type);
    if constexpr (std::is_same_v<Described, T>) {
        T::Describe(fields);
    } else {
        // T only inherited its Describe, so it adds no fields of its own and reaches the inherited
        // ones through the base link. Calling T::Describe with a Fields<T> would not compile.
        fields.template Base<Described>();
    }
}

template <class T>
Type ValueType(Type::Kind kind) {
    Type type;
    type.kind = kind;
    // Objects and abstract classes get neither function, so code that copies or resets a value
    // through its Type must allow for their absence.
    if constexpr (!std::is_base_of_v<Object, T> && !std::is_abstract_v<T>) {
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        type.reset = [](void* value) { *static_cast<T*>(value) = T{}; };
    }
    return type;
}

template <class T>
Type MakeType() {
    // The kind stays Opaque unless a branch below changes it, as for shared pointers, which only
    // get a load function.
    Type type = ValueType<T>(Type::Kind::Opaque);
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        DescribeInteger<T>(type);
    } else if constexpr (kIs<T, std::vector> || kIs<T, std::optional>) {
        DescribeSequence<T>(type);
    } else if constexpr (requires { typename T::mapped_type; }) {
        DescribeMap<T>(type);
    } else if constexpr (kIs<T, Ref>) {
        using Target = std::remove_pointer_t<decltype(T().Get())>;
        type.kind = Type::Kind::Reference;
        type.accepts = [](Object& target) { return dynamic_cast<Target*>(&target) != nullptr; };
        type.targetName = typeid(Target).name();
    } else if constexpr (kIs<T, std::shared_ptr>) {
        // Dropping const makes shared_ptr<const T> and shared_ptr<T> use the same Type, and so
        // share one cached instance.
        type.load = [](void* value, const Source& source) {
            *static_cast<T*>(value) = Assets().Load<std::remove_const_t<typename T::element_type>>(source);
        };
    } else if constexpr (requires { &T::Describe; }) {
        DescribeRecord<T>(type);
    } else if constexpr (std::is_base_of_v<Object, T>) {
        type.kind = Type::Kind::Record;
    } else {
        static_assert(
            requires { &T::LoadFrom; }, "a field's type needs Describe or LoadFrom");
    }
    // Checked apart from the chain above, so a record with its own LoadFrom keeps its field list
    // too. Inherited methods count as well.
    if constexpr (requires { &T::LoadFrom; }) {
        type.load = [](void* value, const Source& source) { static_cast<T*>(value)->LoadFrom(source); };
    }
    if constexpr (requires { &T::OnLoaded; }) {
        type.loaded = [](void* value, const Source& source) { static_cast<T*>(value)->OnLoaded(source); };
    }
    return type;
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    // One static per type gives each description a fixed address. AssetStore compares and keys
    // types by that address, so a copied Type would not match.
    static const Type type = detail::MakeType<T>();
    return type;
}

template <class T>
void Load(T& value, const Source& source) {
    LoadValue(TypeOf<T>(), &value, source);
}

}  // namespace engine

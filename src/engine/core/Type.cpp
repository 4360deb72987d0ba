/*
 * Describes the basic value types at run time and walks values by those descriptions. A TypeOf
 * defined here builds its Type once and then returns that same object, so later code can tell
 * types apart by address. ForEachReference goes down through records and elements to the handles
 * inside a value, and asks HoldsReferences first to skip types that can hold none. The answer is
 * stored in the Type, unless it is a no that leaned on a type still being worked out.
 */
#include "engine/core/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {
namespace {

// The loader is optional: Rect and Bounds pass none, while the vectors, Quat and Color bring one
// for their short forms.
template <class T>
Type RecordOf(FunctionRef<void(Fields<T>&)> describe, void (*load)(void*, const Source&) = nullptr) {
    Type type = detail::ValueType<T>(Type::Kind::Record);
    Fields<T> fields(type);
    describe(fields);
    type.load = load;
    return type;
}

template <class V>
void LoadVector(void* value, const Source& source) {
    // A lone number such as 2 becomes V(2.f); everything else is left to LoadDescribed.
    if (!source.IsNumber()) return LoadDescribed(TypeOf<V>(), value, source);
    *static_cast<V*>(value) = V(static_cast<float>(source.Number()));
}

void LoadRotation(void* value, const Source& source) {
    // Assets give a rotation as angles, read as a Vec3 and turned by Euler, not as the four fields
    // that Quat is described with.
    Vec3 angles{0};
    Load(angles, source);
    *static_cast<Quat*>(value) = Euler(angles);
}

void LoadColor(void* value, const Source& source) {
    if (!source.IsString()) return LoadDescribed(TypeOf<Color>(), value, source);
    const std::string& text = source.String();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is no hexadecimal digit, so reaching the end
    // proves them all. Eight digits at most always fit into 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, bits, 16).ptr != end) {
        source.Expected("a colour as \"#rrggbb\" or \"#rrggbbaa\"");
    }
    // Six digits carry no alpha, so a full one is added below them: "#ff8000" becomes 0xff8000ff,
    // which gives red 1, green 128/255, blue 0 and alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    *static_cast<Color*>(value) = {channel(24), channel(16), channel(8), channel(0)};
}

// Goes by the kind alone and looks at no fields, so a record passes even if it holds no Ref.
bool MayHoldReferences(const Type& type) {
    return type.kind == Type::Kind::Record || type.kind == Type::Kind::Reference || type.element;
}

/// `open` holds the types being worked out further up: a way back to one of them adds no Ref of its own, but an answer
/// of no that leant on it is only kept once that type is settled, so `settled` turns false.
bool WorkOutReferences(const Type& type, std::vector<const Type*>& open, bool& settled) {
    // A negative value means that no answer is stored yet. Relaxed order is enough: threads that
    // work it out at the same time reach the same answer, and no other data depends on it.
    if (const std::int8_t known = type.holdsReferences.value.load(std::memory_order_relaxed); known >= 0) return known;
    if (std::ranges::find(open, &type) != open.end()) {
        settled = false;
        return false;
    }
    // `mine` gathers whether the answers below were settled, apart from the caller's `settled`,
    // which also covers its other fields.
    bool holds = type.kind == Type::Kind::Reference, mine = true;
    open.push_back(&type);
    if (type.kind == Type::Kind::Record) {
        // Inherited fields count too, so this climbs the chain of bases and stops at the first Ref
        // found.
        for (const Type* record = &type; record && !holds; record = record->base ? &record->base() : nullptr) {
            for (const Field& field : record->fields) {
                if ((holds = WorkOutReferences(field.type(), open, mine))) break;
            }
        }
    } else if (type.element) {
        holds = WorkOutReferences(type.element(), open, mine);
    }
    open.pop_back();
    // A yes is stored at once, since one Ref proves it whatever is still open. A no is stored only
    // when nothing below leaned on an open type.
    if (holds || mine) type.holdsReferences.value.store(holds, std::memory_order_relaxed);
    settled = settled && (holds || mine);
    return holds;
}

}  // namespace

// Specialises TypeOf around a static local, which C++ initialises once even when several threads
// arrive together.
#define ENGINE_DEFINE_TYPE(T, ...)            \
    template <>                               \
    const Type& TypeOf<T>() {                 \
        static const Type type = __VA_ARGS__; \
        return type;                          \
    }

// clang-format off
ENGINE_DEFINE_TYPE(bool, detail::ValueType<bool>(Type::Kind::Bool))
ENGINE_DEFINE_TYPE(int, detail::MakeType<int>())
ENGINE_DEFINE_TYPE(float, detail::ValueType<float>(Type::Kind::Float))
ENGINE_DEFINE_TYPE(double, detail::ValueType<double>(Type::Kind::Double))
ENGINE_DEFINE_TYPE(std::string, detail::ValueType<std::string>(Type::Kind::String))
ENGINE_DEFINE_TYPE(Vec2, RecordOf<Vec2>([](auto& f) { f("x", &Vec2::x)("y", &Vec2::y); }, LoadVector<Vec2>))
ENGINE_DEFINE_TYPE(Vec3, RecordOf<Vec3>(
    [](auto& f) { f("x", &Vec3::x)("y", &Vec3::y)("z", &Vec3::z); }, LoadVector<Vec3>))
ENGINE_DEFINE_TYPE(Vec4, RecordOf<Vec4>(
    [](auto& f) { f("x", &Vec4::x)("y", &Vec4::y)("z", &Vec4::z)("w", &Vec4::w); }, LoadVector<Vec4>))
ENGINE_DEFINE_TYPE(Quat, RecordOf<Quat>(
    [](auto& f) { f("x", &Quat::x)("y", &Quat::y)("z", &Quat::z)("w", &Quat::w); }, LoadRotation))
ENGINE_DEFINE_TYPE(Color, RecordOf<Color>(
    [](auto& f) { f("r", &Color::r)("g", &Color::g)("b", &Color::b)("a", &Color::a); }, LoadColor))
ENGINE_DEFINE_TYPE(Rect, RecordOf<Rect>(
    [](auto& f) { f("x", &Rect::x)("y", &Rect::y)("width", &Rect::width)("height", &Rect::height); }))
ENGINE_DEFINE_TYPE(Bounds, RecordOf<Bounds>([](auto& f) { f("center", &Bounds::center)("extents", &Bounds::extents); }))
// clang-format on

#undef ENGINE_DEFINE_TYPE

std::string ReadableTypeName(const char* mangled) {
    // The demangler returns memory from malloc, which must be freed after the copy, or null on
    // failure. Then the mangled name serves instead, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

void Type::ForEachField(void* record, FunctionRef<void(const Field&, void*)> visit) const {
    // Inherited fields come first. toBase turns the pointer into one to the base part, which is
    // what the base's own fields are located from.
    if (base) base().ForEachField(toBase(record), visit);
    for (const Field& field : fields) visit(field, field.locate(record, field.member));
}

bool Type::HoldsReferences() const {
    if (const std::int8_t known = holdsReferences.value.load(std::memory_order_relaxed); known >= 0) return known;
    std::vector<const Type*> open;
    // Nothing is open at the outermost call, so what comes back in `settled` is not needed here.
    bool settled = true;
    return WorkOutReferences(*this, open, settled);
}

void Type::ForEachReference(void* value, FunctionRef<void(const Type&, Handle&)> visit) const {
    if (!HoldsReferences()) return;
    if (kind == Kind::Reference) {
        // `handle` is the one data member of Ref, so a pointer to the Ref also points to its
        // Handle. Another member placed before it would break this.
        visit(*this, *static_cast<Handle*>(value));
    } else if (kind == Kind::Record) {
        // `member` is the address of the field inside this record, so a visitor that changes the
        // handle changes the record itself.
        ForEachField(value, [&](const Field& field, void* member) { field.type().ForEachReference(member, visit); });
    } else if (element && MayHoldReferences(element())) {
        // Searches the items alone; the first pointer that forEach passes is ignored.
        forEach(value, [&](const void*, void* item) { element().ForEachReference(item, visit); });
    }
}

}  // namespace engine

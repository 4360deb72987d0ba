/*
 * Creates objects from registered class names, and reads or writes described fields by name. The
 * public templates pick the shared or given record, FindField fixes the wanted type, and the
 * untemplated Locate does the search. A missing field is logged and tolerated; a field of another
 * type throws.
 */
#pragma once

#include <stdexcept>
#include <typeinfo>

#include "engine/core/Factory.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace marketing {

/// Objects and fields by name. The "static" fields of a class are the described fields of `engine::Shared<Class>()`.
struct GenericUtilities {
    /// Null when neither name is registered.
    template <class Base, class... Args>
    static std::unique_ptr<Base> CreateInstanceFromTypeName(std::string_view name, std::string_view fallback,
                                                            Args&&... args) {
        const auto& factory = engine::Shared<typename Base::Factory>();
        // The view itself is replaced, so TypeName below records the class really made, not the
        // one asked for.
        if (!factory.Has(name)) name = fallback;
        std::unique_ptr<Base> instance = factory.Create(name, std::forward<Args>(args)...);
        if (instance) instance->TypeName = name;
        return instance;
    }

    /// The full names of the classes registered under a base.
    template <class Base>
    static std::vector<std::string> GetInheritedClassTypes() {
        return engine::Shared<typename Base::Factory>().Names();
    }

    // T comes from the default value and must be the field's exact type: reading a std::int64_t
    // field with the default 0 makes T an int, and Locate throws rather than letting the default
    // be returned.
    template <class Class, class T>
    static T GetStaticFieldWithReflection(const std::string& name, T defaultValue) {
        if (const T* field = FindField<T>(engine::Shared<Class>(), name)) return *field;
        engine::log::Error("Couldn't found field : {} in {} returning default value : {}", name, NameOf(typeid(Class)),
                           defaultValue);
        return defaultValue;
    }

    template <class Class, class T>
    static void SetStaticFieldWithReflection(const std::string& name, T value) {
        SetField("field", engine::Shared<Class>(), name, std::move(value));
    }

    // A null source is skipped without a log entry.
    template <class Class, class T>
    static void SetPropertyWithReflection(Class* source, const std::string& name, T value) {
        if (source) SetField("property", *source, name, std::move(value));
    }

    static std::string RemoveWhitespace(std::string input);

private:
    /// Throws when the field is not a T.
    template <class T, class Class>
    static T* FindField(Class& record, const std::string& name) {
        // The cast from void* relies on Locate having compared the field's type with that of T.
        return static_cast<T*>(Locate(engine::TypeOf<Class>(), &record, name, engine::TypeOf<T>()));
    }

    template <class Class, class T>
    static void SetField(std::string_view noun, Class& record, const std::string& name, T value) {
        if (T* field = FindField<T>(record, name)) {
            *field = std::move(value);
        } else {
            engine::log::Error("Couldn't found {} : {} in {} so the value couldn't set", noun, name,
                               NameOf(typeid(Class)));
        }
    }

    // The pointer it returns leads into the record, so it is valid only as long as the record is.
    static void* Locate(const engine::Type& type, void* record, const std::string& name, const engine::Type& wanted);
    static std::string NameOf(const std::type_info& type);
};

}  // namespace marketing

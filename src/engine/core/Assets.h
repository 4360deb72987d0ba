#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Type.h"

namespace engine {

/// Defined in Fields.h.
template <class T>
const Type& TypeOf();

/// The assets folder. A name is a path from its top, without ".json"; "models/Pickups#Heart" names one member of a
/// file. Each file is parsed once and each asset made once, and both stay until the app ends. Failures throw LoadError.
class AssetStore {
public:
    /// Folders to search, the first match winning.
    std::vector<std::filesystem::path> roots;

    AssetStore();
    ~AssetStore();

    bool Exists(std::string_view name);
    Source Open(std::string_view name);
    /// Opens the asset that a string inside another names, and blames that string when it is missing.
    Source Open(const Source& name);
    /// Opens the named asset for `use`, and refuses one that comes back to itself.
    void Include(const Source& name, FunctionRef<void(const Source&)> use);
    /// Any file, by its name with its extension.
    std::optional<std::filesystem::path> FindFile(std::string_view fileName);
    std::optional<std::string> ReadText(std::string_view fileName);
    /// Makes JSON text available under a name, in place of a file.
    void Define(std::string_view name, std::string_view json);

    /// The one shared instance of a named asset. These two need Fields.h.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadShared(ClassOf<T>(), Open(name)));
    }

    /// What a `std::shared_ptr<T>` field does: a string names an asset, null is none, and anything else is the asset
    /// written in place. "class" picks a registered subclass. A class with `static bool IsShortForm(string_view)` gets
    /// the strings it accepts in its LoadFrom.
    template <class T>
    std::shared_ptr<T> Load(const Source& source) {
        if (source.IsNull()) return nullptr;
        bool named = source.IsString();
        if constexpr (requires { &T::IsShortForm; }) named = named && !T::IsShortForm(source.String());
        return std::static_pointer_cast<T>(LoadShared(ClassOf<T>(), named ? Open(source) : source));
    }

    /// Every asset of exactly this class made so far, in no particular order.
    template <class T>
    std::vector<std::shared_ptr<T>> Loaded() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& [key, instance] : instances_) {
            if (key.second == &TypeOf<T>()) found.push_back(std::static_pointer_cast<T>(instance));
        }
        return found;
    }

    /// Lets an asset say `"class": name`.
    template <class T>
    void RegisterClass(std::string name) {
        classes_[std::move(name)] = ClassOf<T>();
    }

private:
    struct Class {
        TypeGetter type;
        std::shared_ptr<void> (*create)();
    };

    template <class T>
    static Class ClassOf() {
        return {&TypeOf<T>, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }};
    }

    std::optional<Source> TryOpen(std::string_view name);
    std::shared_ptr<void> LoadShared(Class wanted, const Source& source);
    void Enter(const Source& source, const Source& blamed, FunctionRef<void()> action);

    std::map<std::string, std::unique_ptr<Document>, std::less<>> documents_;
    std::map<std::pair<const Json*, const Type*>, std::shared_ptr<void>> instances_;
    std::map<std::string, Class, std::less<>> classes_;
    std::vector<const Json*> loading_;
};

AssetStore& Assets();

}  // namespace engine

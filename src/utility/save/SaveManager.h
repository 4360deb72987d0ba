#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace utility {

/// A described struct whose one instance, engine::Shared<T>(), is stored as one text under its full name.
struct SaveClassType {
    std::string fullName;
    engine::TypeGetter type = nullptr;
    void* (*instance)() = nullptr;
};

/// Keeps the save classes in the preference store. Every operation also works without the component, which only loads
/// them all at creation, ahead of everything else.
class SaveManager : public engine::Component {
public:
    struct State {
        std::vector<SaveClassType> SaveClassList;
        bool IsShowDebugLog = false;
        engine::Event<const SaveClassType&> OnSaveClassSaved, OnSaveClassLoaded, OnSaveClassDeleted;
        engine::Event<> OnAllSaveClassesSaved, OnAllSaveClassesLoaded, OnAllSaveClassesDeleted;
    };

    bool isAutoLoadAtAwake = true;
    bool isShowDebugLog = false;

    static void Describe(engine::Fields<SaveManager>& f);
    static State& Shared() { return engine::Shared<State>(); }

    /// Makes T a save class.
    template <class T>
    static void Register(std::string fullName) {
        Shared().SaveClassList.push_back(TypeFor<T>(std::move(fullName)));
    }

    template <class T>
    static void SaveClass() {
        SaveClass(Find(TypeFor<T>()));
    }
    template <class T>
    static void LoadClass() {
        LoadClass(Find(TypeFor<T>()));
    }
    template <class T>
    static void DeleteSaveClass() {
        DeleteSaveClass(Find(TypeFor<T>()));
    }

    static void SaveClass(const SaveClassType& saveClassType);
    /// An unreadable text gives an error line, and is copied to its key plus ".unreadable".
    static void LoadClass(const SaveClassType& saveClassType);
    static void DeleteSaveClass(const SaveClassType& saveClassType);
    static void SaveAllClasses();
    static void LoadAllClasses();
    static void DeleteAllSaveClasses();
    /// Every field becomes absent or zero, whatever its initial value was.
    static void ResetSaveClass(const SaveClassType& saveClass);
    static void ResetField(const engine::Field& fieldInfo, void* value);

    int ExecutionOrder() const override { return -200; }
    void OnCreate() override;

private:
    template <class T>
    static SaveClassType TypeFor(std::string fullName = engine::ReadableTypeName(typeid(T).name())) {
        return {std::move(fullName), &engine::TypeOf<T>, []() -> void* { return &engine::Shared<T>(); }};
    }

    /// The registered entry of the same class, or else the one given.
    static SaveClassType Find(SaveClassType type);

    static inline engine::Ref<SaveManager> _instance;
};

}  // namespace utility

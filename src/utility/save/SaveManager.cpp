/*
 * Stores registered save classes as texts in the preference store, one key per full name, and
 * loads them back into their live instances. The template calls resolve a type to its registered
 * entry through Find, and the plain overloads then do the work and raise the events. The class
 * list, the debug flag and the events sit in the shared State. A class must be registered before
 * the component's OnCreate for the automatic load to reach it.
 */
#include "utility/save/SaveManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "utility/save/SaveSystemDeserializer.h"
#include "utility/save/SaveSystemSerializer.h"

namespace utility {
namespace {

const SaveClassType* RegisteredEntry(const SaveClassType& type) {
    const auto& list = SaveManager::Shared().SaveClassList;
    // Classes match by their type getter, so the full name may differ from the registered one. The
    // result points into the live list and must not be kept once that list changes.
    const auto found = std::ranges::find(list, type.type, &SaveClassType::type);
    return found == list.end() ? nullptr : &*found;
}

void LogSuccess(const SaveClassType& type, std::string_view text, std::string_view verb) {
    if (!SaveManager::Shared().IsShowDebugLog) return;
    engine::log::Info("{}", text);
    engine::log::Info("{} class has been {} successfully.", type.fullName, verb);
}

void ForAllSaveClasses(void (*operation)(const SaveClassType&), const engine::Event<>& done) {
    // Works on a copy, so that an event handler can register a class during the walk. An empty
    // list ends here without raising the event.
    const auto list = SaveManager::Shared().SaveClassList;
    if (list.empty()) return engine::log::Info("Could not find any class with SaveDefinitionClass attribute.");
    std::ranges::for_each(list, operation);
    done();
}

}  // namespace

void SaveManager::Describe(engine::Fields<SaveManager>& f) {
    f("isAutoLoadAtAwake", &SaveManager::isAutoLoadAtAwake)("isShowDebugLog", &SaveManager::isShowDebugLog);
}

void SaveManager::OnCreate() {
    Shared().IsShowDebugLog = isShowDebugLog;
    if (_instance) {
        engine::log::Error(
            "There is already another instance of SaveManager. You should avoid having two instances of SaveManager at "
            "the same time. Destroying second instance that is attached to : {}",
            node().name);
        return Destroy();
    }
    _instance = this;
    if (isAutoLoadAtAwake) LoadAllClasses();
}

SaveClassType SaveManager::Find(SaveClassType type) {
    const SaveClassType* registered = RegisteredEntry(type);
    return registered ? *registered : type;
}

void SaveManager::SaveClass(const SaveClassType& type) {
    if (!RegisteredEntry(type)) return engine::log::Error("{} class is can not be saved this type.", type.fullName);
    const std::string text = SaveSystemSerializer::SerializeObject(type.type(), type.instance());
    engine::Prefs().SetString(type.fullName, text);
    LogSuccess(type, text, "saved");
    Shared().OnSaveClassSaved(type);
}

void SaveManager::LoadClass(const SaveClassType& type) {
    if (!RegisteredEntry(type)) return engine::log::Error("{} class is can not be loaded this type.", type.fullName);
    const std::string text = engine::Prefs().GetString(type.fullName);
    // Without a stored text the instance keeps its values and no event is raised.
    if (text.empty()) return;
    try {
        SaveSystemDeserializer::Deserialize(text, type.type(), type.instance());
    } catch (const SaveSystemDeserializer::Unreadable& failure) {
        // The next save overwrites the main key, so the text is copied aside first.
        const std::string keptKey = type.fullName + ".unreadable";
        engine::Prefs().SetString(keptKey, text);
        return engine::log::Error("{} could not be read ({}); its text is kept under {}.", type.fullName,
                                  failure.what(), keptKey);
    }
    LogSuccess(type, text, "loaded");
    Shared().OnSaveClassLoaded(type);
}

void SaveManager::DeleteSaveClass(const SaveClassType& type) {
    engine::Prefs().SetString(type.fullName, "");
    // The live instance is reset too, or the next save would write the old values back.
    ResetSaveClass(type);
    if (Shared().IsShowDebugLog) engine::log::Info("{} save data has been deleted successfully.", type.fullName);
    Shared().OnSaveClassDeleted(type);
}

void SaveManager::SaveAllClasses() { ForAllSaveClasses(SaveClass, Shared().OnAllSaveClassesSaved); }

void SaveManager::LoadAllClasses() { ForAllSaveClasses(LoadClass, Shared().OnAllSaveClassesLoaded); }

void SaveManager::DeleteAllSaveClasses() {
    // Unlike the saving and loading of all classes, this raises its closing event for an empty
    // list as well.
    for (const SaveClassType& type : std::vector(Shared().SaveClassList)) DeleteSaveClass(type);
    if (Shared().IsShowDebugLog) engine::log::Info("All classes save data have been deleted successfully.");
    Shared().OnAllSaveClassesDeleted();
}

void SaveManager::ResetSaveClass(const SaveClassType& saveClass) {
    saveClass.type().ForEachField(saveClass.instance(), &ResetField);
}

void SaveManager::ResetField(const engine::Field& fieldInfo, void* value) {
    const engine::Type& type = fieldInfo.type();
    // A nested record is opened field by field, while a list, map or optional is reset as a whole.
    if (type.kind == engine::Type::Kind::Record) return type.ForEachField(value, &ResetField);
    type.reset(value);
}

}  // namespace utility

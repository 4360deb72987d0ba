#pragma once

#include "MarketingSDK/Core/ModuleBase.h"
#include "MarketingSDK/Core/Utilities/GenericUtilities.h"

namespace marketing {

/// The back-end of a module. The settings pick one by its full type name; see RegisterPlatform.
class PlatformBase : public ModuleBase {
public:
    std::string PlatformID;
    std::string TypeName;  // the name it was made by
    bool IsInitialized = false;
    engine::Event<> OnInitializeFinished;

    PlatformBase(engine::Object& monoHandler, marketing::Settings& settings, std::string platformID = "Dummy")
        : ModuleBase(monoHandler, settings), PlatformID(std::move(platformID)) {}

    virtual void Initialize(bool /*dataSharable*/) {}
    virtual void DataSharableChanged(bool /*dataSharable*/) {}
    virtual void HandlePause(bool /*paused*/) {}
    virtual void HandleFocus(bool /*hasFocus*/) {}
    virtual void Shutdown() {}

    /// Passes a change of consent on, unless the platform has yet to start.
    void TellConsent(bool dataSharable) {
        if (IsInitialized) DataSharableChanged(dataSharable);
    }

protected:
    void InitializeFinished() {
        IsInitialized = true;
        OnInitializeFinished();
    }
};

/// Each module's platform base names one of these as its `Factory`.
template <class Base, class... Extra>
using PlatformFactory = engine::Factory<Base, engine::Object&, Settings&, Extra...>;

template <class T>
void RegisterPlatform(std::string fullTypeName) {
    engine::Shared<typename T::Factory>().template Add<T>(std::move(fullTypeName));
}

template <class Base, class... Extra>
std::unique_ptr<Base> CreatePlatform(ModuleBase& manager, Text typeName, Text dummyTypeName, Extra&&... extra) {
    return GenericUtilities::CreateInstanceFromTypeName<Base>(typeName, dummyTypeName, manager.MonoHandler,
                                                              manager.Settings, std::forward<Extra>(extra)...);
}

}  // namespace marketing

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace marketing {

/// The one start-up of the app-platform service that its analytics, remote-configuration and push platforms share.
/// The first caller runs the service's dependency check; the others wait for it.
class FirebaseSDKController : public engine::Object {
public:
    enum class InitializeStatus { None, InitializeWorking, Initialized };

    std::string InstallationsId, InstallationsToken;  // empty until fetched

    /// The one of the running app.
    static FirebaseSDKController& Instance();

    /// Runs the completion once the service is ready, at once when it is already.
    void Initialize(bool dataSharable, std::function<void()> completeCallback = {});
    bool IsInitialized() const { return _initializeStatus == InitializeStatus::Initialized; }

private:
    void InitializationFinished();

    InitializeStatus _initializeStatus = InitializeStatus::None;
    std::vector<std::function<void()>> OnInitializeFinished;
};

}  // namespace marketing

/*
 * Chooses a review back-end once, at construction: a two-step store flow on Android, and one that
 * does nothing elsewhere. On Android, ShowRateUsPopup only starts the request; its answer arrives
 * through an event carrying a ticket, and the launch follows from there. A failure in either step
 * is logged and ends the flow, so the caller hears of neither.
 */
#include "MarketingSDK/Core/Native/NativeController.h"

#include "MarketingSDK/Core/Native/ReviewService.h"
#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/Service.h"
#include "engine/platform/Device.h"

namespace marketing {

namespace {

class DummyNativePlatform : public NativePlatformBase {
public:
    void ShowRateUsPopup() override {}
};

class AndroidNativePlatform : public NativePlatformBase, public engine::Object {
public:
    AndroidNativePlatform() {
        // The ticket is used only after an empty error, since the launch needs what the request
        // produced.
        _reviewManager.OnReviewFlowRequested.Subscribe(this, [this](Text error, Text ticket) {
            if (!Failed("request", error)) _reviewManager.LaunchReviewFlow(ticket);
        });
        _reviewManager.OnReviewFlowFinished.Subscribe(this, [](Text error) { Failed("launch", error); });
    }

    void ShowRateUsPopup() override { _reviewManager.RequestReviewFlow(); }

private:
    // Answers true after logging a non-empty error, so the request handler can use it as its
    // guard.
    static bool Failed(std::string_view step, Text error) {
        if (error.empty()) return false;
        SDKLog::Error(fmt::format("Error at android rate us popup {} review flow with error : {}", step, error),
                      "RequestReviewFlow");
        return true;
    }

    ReviewService& _reviewManager = Service<ReviewService>();
};

}  // namespace

NativeController::NativeController() {
    if (engine::Device().platform == engine::Platform::Android) {
        _nativePlatform = std::make_unique<AndroidNativePlatform>();
    } else {
        _nativePlatform = std::make_unique<DummyNativePlatform>();
    }
}

}  // namespace marketing

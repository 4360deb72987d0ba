#pragma once

#include "MarketingSDK/Core/CallRecorder.h"
#include "MarketingSDK/Core/ModuleBase.h"

namespace marketing {

/// The store's in-app review. An error is the store's name for it, and empty after a success.
class ReviewService {
public:
    engine::Event<Text, Text> OnReviewFlowRequested;  // the error; the ticket
    engine::Event<Text> OnReviewFlowFinished;         // the error

    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow() = 0;
    virtual void LaunchReviewFlow(Text ticket) = 0;
};

class LocalReviewService : public ReviewService, public CallRecorder {
public:
    void RequestReviewFlow() override { Record(__func__); }
    void LaunchReviewFlow(Text ticket) override { Record(__func__, ticket); }
};

}  // namespace marketing

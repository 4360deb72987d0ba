#pragma once

#include <memory>

namespace marketing {

class NativePlatformBase {
public:
    virtual ~NativePlatformBase() = default;
    virtual void ShowRateUsPopup() = 0;
};

/// What the phone's own store can be asked to do.
class NativeController {
public:
    NativeController();

    /// The store decides whether its review dialog appears, and reports nothing back.
    void ShowRateUsPopup() { _nativePlatform->ShowRateUsPopup(); }

private:
    std::unique_ptr<NativePlatformBase> _nativePlatform;
};

}  // namespace marketing

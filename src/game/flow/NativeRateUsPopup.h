#pragma once

namespace game {

/// Asks for a store rating, once for each install.
class NativeRateUsPopup {
public:
    static bool IsShown();
    static void SetShown(bool shown);
    static bool CanShow(int level);
    static void Show(int level);
};

}  // namespace game

#pragma once

#include "engine/scene/Node.h"

namespace game {

/// The game's rows in the debug console's options panel.
class DebugOptions : public engine::Component {
public:
    bool UnlockAllItems = false;
    engine::Event<> ABStateChanged;

    void OnCreate() override;

private:
    void SetOpenAllMarketItems(bool open);
};

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace engine {
class Sprite;
}

namespace game {

class StoreItem;

/// Something that the store offers.
struct CustomizableItemData {
    std::string id;
    bool isDefault = false;     // unlocked from the start
    bool isComingSoon = false;  // can never be unlocked
    std::shared_ptr<engine::Sprite> storeVisual;
    bool IsUnlocked = false;
    engine::Ref<StoreItem> storeItem;  // its tile, once the store screen is built

    virtual ~CustomizableItemData() = default;
    static void Describe(engine::Fields<CustomizableItemData>& f);

    /// The name by which assets and store pages know the class.
    virtual std::string_view TypeName() const { return "CustomizableItemData"; }
};

struct TestItemData : CustomizableItemData {
    static constexpr std::string_view kTypeName = "TestItemData";

    std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace game

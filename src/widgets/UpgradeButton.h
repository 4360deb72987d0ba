#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace widgets {

/// A button with a title, a price and two icons that turn grey while it is disabled.
class UpgradeButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> titleText, currencyText;
    engine::Ref<engine::Image> upgradeIconImage, currencyIconImage;
    std::shared_ptr<engine::Sprite> upgradeIconDisabledSprite, currencyIconDisabledSprite;

    static void Describe(engine::Fields<UpgradeButton>& f);

    void SetTitleText(std::string text) { titleText->text = std::move(text); }
    void SetCurrency(int currencyAmount) { currencyText->text = std::to_string(currencyAmount); }
    /// These two are about the offer; they hide the component's own switch.
    bool IsEnabled() const { return _offered; }
    void SetEnabled(bool enabled);

    void OnCreate() override { RememberSprites(); }

private:
    void RememberSprites();

    bool _offered = true;
    std::shared_ptr<engine::Sprite> _upgradeIconSprite, _currencyIconSprite;
};

}  // namespace widgets

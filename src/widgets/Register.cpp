/*
 * Ties each concrete widget type to the string by which assets refer to it. RegisterTypes makes
 * one call per type, and the calls share no state in this code.
 */
#include "widgets/Register.h"

#include "widgets/AccuracyMechanicWidget.h"
#include "widgets/AnimatedTextWidget.h"
#include "widgets/CountdownClockWidget.h"
#include "widgets/CountdownImageWidget.h"
#include "widgets/CountdownRealClockWidget.h"
#include "widgets/CountdownTextWidget.h"
#include "widgets/CurrencyHudWidget.h"
#include "widgets/EmojiFeedbackWidget.h"
#include "widgets/GenericButton.h"
#include "widgets/GradientColorImage.h"
#include "widgets/ImageSequenceWidget.h"
#include "widgets/JapaneseSunPop.h"
#include "widgets/NoThanksButton.h"
#include "widgets/ProgressWidget.h"
#include "widgets/RewardedButton.h"
#include "widgets/StageProgressWidget.h"
#include "widgets/StarProgressWidget.h"
#include "widgets/TutorialWidgets.h"
#include "widgets/UIOutline.h"
#include "widgets/UIParticleEffect.h"
#include "widgets/UpgradeButton.h"
#include "widgets/VirtualJoystickWidget.h"

namespace widgets {

// The string is written out beside the type and not derived from it, so renaming a class in C++
// leaves the asset name as it was. Changing the string is what affects assets that use it. A new
// widget needs its own line here and the header that defines it, since the type is a template
// argument.
void RegisterTypes() {
    engine::RegisterComponent<AccuracyMechanicWidget>("AccuracyMechanicWidget");
    engine::RegisterComponent<AnimatedTextWidget>("AnimatedTextWidget");
    engine::RegisterComponent<CountdownClockWidget>("CountdownClockWidget");
    engine::RegisterComponent<CountdownImageWidget>("CountdownImageWidget");
    engine::RegisterComponent<CountdownRealClockWidget>("CountdownRealClockWidget");
    engine::RegisterComponent<CountdownTextWidget>("CountdownTextWidget");
    engine::RegisterComponent<CurrencyHudWidget>("CurrencyHudWidget");
    engine::RegisterComponent<EmojiFeedbackWidget>("EmojiFeedbackWidget");
    engine::RegisterComponent<GenericButton>("GenericButton");
    engine::RegisterComponent<GenericToggle>("GenericToggle");
    engine::RegisterComponent<ImageToggle>("ImageToggle");
    engine::RegisterComponent<GradientColorImage>("GradientColorImage");
    engine::RegisterComponent<ImageSequenceWidget>("ImageSequenceWidget");
    engine::RegisterComponent<JapaneseSunPop>("JapaneseSunPop");
    engine::RegisterComponent<NoThanksButton>("NoThanksButton");
    // The two concrete bars are listed, but not ProgressWidget: its FillAmount and ApplyFill are
    // pure virtual, so no object of it can be made.
    engine::RegisterComponent<GenericProgressBar>("GenericProgressBar");
    engine::RegisterComponent<UnlockProgressWidget>("UnlockProgressWidget");
    // A component in its own right, because RewardedButton looks it up on its node in OnStart.
    engine::RegisterComponent<ShineEffect>("ShineEffect");
    engine::RegisterComponent<RewardedButton>("RewardedButton");
    // Knob and fill bar sit on nodes of their own, which StageProgressWidget copies, so they need
    // names besides that of the row.
    engine::RegisterComponent<StageProgressWidgetKnob>("StageProgressWidgetKnob");
    engine::RegisterComponent<StageProgressWidgetFillBar>("StageProgressWidgetFillBar");
    engine::RegisterComponent<StageProgressWidget>("StageProgressWidget");
    engine::RegisterComponent<StarProgressWidget>("StarProgressWidget");
    // Only the finished hints appear; their shared bases TutorialWidget and TutorialSequenceWidget
    // are left out, the latter having a pure virtual AddSteps.
    engine::RegisterComponent<TutorialTapWidget>("TutorialTapWidget");
    engine::RegisterComponent<TutorialHoldWidget>("TutorialHoldWidget");
    engine::RegisterComponent<TutorialSwipeWidget>("TutorialSwipeWidget");
    engine::RegisterComponent<TutorialSliderWidget>("TutorialSliderWidget");
    engine::RegisterComponent<TutorialDragDropWidget>("TutorialDragDropWidget");
    engine::RegisterComponent<TutorialEightWidget>("TutorialEightWidget");
    engine::RegisterComponent<UIOutline>("UIOutline");
    engine::RegisterComponent<UIParticleEffect>("UIParticleEffect");
    engine::RegisterComponent<UpgradeButton>("UpgradeButton");
    engine::RegisterComponent<VirtualJoystickWidget>("VirtualJoystickWidget");
}

}  // namespace widgets

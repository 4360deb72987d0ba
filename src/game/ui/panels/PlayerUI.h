/*
 * Declares the bar and the floating display that owns its use. PlayerUI forwards fill values to
 * PlayerProgressBar, and keeps one ComboPop for gains and one for losses, so that the same
 * animation and reset code serves both.
 */
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PlayerManager;

class PlayerProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> filledImage;

    static void Describe(engine::Fields<PlayerProgressBar>& f);

    void UpdateProgressBar(float percent);
    void ResetProgressBar() { UpdateProgressBar(0); }
};

/// What floats over the runner: the nickname, the way to the next character level, and the size of each live change.
class PlayerUI : public engine::Component {
public:
    engine::Ref<PlayerManager> playerManager;  // none: the one among its parents
    engine::Ref<PlayerProgressBar> playerBar;
    engine::Ref<engine::Text> nickname;
    engine::Ref<engine::Node> goodComboTransform, badComboTransform;
    engine::Ref<engine::Text> goodComboText, badComboText;
    // A gain rises by this much, and a loss sinks by twice as much.
    float comboYDistance = 60;  // canvas units
    float comboMaxScale = 1.5f;
    engine::Ease comboPopEase = engine::Ease::OutBack;
    // The base for all pop timings: the move takes exactly this long, the fade 1.2 times as long.
    float comboMaxDuration = 0.6f;

    static void Describe(engine::Fields<PlayerUI>& f);

    void OnCreate() override;

    void OpenPlayerUI() { SetOpen(true); }
    void ClosePlayerUI() { SetOpen(false); }
    void OpenProgressBar();
    void CloseProgressBar();
    void SetProgressBar(float percent);
    void GameplayStart();
    void SetPlayerProgressOnStart() { ProgressBarUpdate(); }
    void ProgressBarUpdate();
    void SetNickname(const std::string& nick);
    void ResetUI();
    void PopCollectableAnim(float value);

private:
    struct ComboPop {
        engine::Ref<engine::Node> transform;
        engine::Ref<engine::Text> text;
        // The text's colour before any fade, put back by ResetPop.
        engine::Color color;
    };

    // Switches the bar, the nickname and the permission for new pops together. A pop already
    // running is left to finish.
    void SetOpen(bool open);
    void ResetPop(const ComboPop& pop);
    void ResetPops();

    ComboPop _good, _bad;
    float _comboInitialPosY = 0;
    // While false, PopCollectableAnim returns at once, though the bar is still updated.
    bool _isComboActive = true;
};

}  // namespace game

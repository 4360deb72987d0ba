#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace game {

/// A face effect on the player, hidden until an effect door names it.
class EffectItemBase : public engine::Component {
public:
    enum class EffectType {
        Angel,
        Demon,
        CatFace,
        EmojiHeart,
        EmojiCry,
        EmojiDevil,
        EmojiLaugh,
        EmojiSunGlass,
        PigHead,
        PoopHead,
        Snapchat,
        ThugLife,
        BunnyFace,
        Panda,
        Tiger,
        Horse,
        Squid,
        Papel,
        MoniBrow,
        Alien,
        Clown,
        Pumpkin,
        Skull,
        Chicken,
        Llama,
        Baby,
        Bold,
        PaperBag,
        Old,
        Butterfly,
        Dragon,
        AnimeFace,
        AnimeSad,
        DisneyFace,
        CatEmoji,
    };

    EffectType effectType = EffectType::Angel;

    static void Describe(engine::Fields<EffectItemBase>& f);

    virtual void EffectEnable() = 0;
    virtual void EffectDisable() = 0;
};

/// An effect that is simply shown.
class MaskEffect : public EffectItemBase {
public:
    void EffectEnable() override;
    void EffectDisable() override;
};

/// An effect that plays a clip as it appears.
class BlendEffect : public MaskEffect {
public:
    engine::Ref<engine::ClipPlayer> blendAnim;

    static void Describe(engine::Fields<BlendEffect>& f);

    void EffectEnable() override;
};

/// An animated effect that clings to the head.
class HuggerEffect : public BlendEffect {};

}  // namespace game

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Sprites thrown from the node along its forward. Under a screen canvas it is drawn with the UI, in canvas units.
class ParticleSystem : public QuadRenderer {
public:
    enum class Shape { Sphere, Cone, Box, Ring };

    std::vector<std::shared_ptr<Sprite>> sprites;  // each particle takes one; none: a soft dot
    std::vector<Color> colors;                     // likewise
    bool playOnEnable = false;                     // with the systems right below it
    bool loop = false;
    float duration = 1;  // seconds of emission
    int burst = 0;       // particles at the start
    float rate = 0;      // particles a second
    // Each particle draws from these ranges.
    Vec2 lifetime{0.6f};
    Vec2 speed{3};
    Vec2 size{0.2f};
    Vec2 spin{0};  // degrees a second
    Shape shape = Shape::Sphere;
    Vec3 extents{0};  // of the place where particles appear
    float coneAngle = 25;
    float gravity = 0;    // downward, units a second squared
    float drag = 0;       // a second
    Curve sizeOverLife;   // none: pops in and shrinks away
    Curve alphaOverLife;  // none: opaque
    bool additive = false;
    bool followsNode = false;          // particles move with the node once they are out
    bool streaks = false;              // each points the way it was thrown
    std::shared_ptr<AudioClip> sound;  // played by Play

    static void Describe(Fields<ParticleSystem>& f);

    /// These three also act on the systems among the children.
    void Play();
    /// Stops emitting; the particles that are out live on.
    void Stop();
    void Clear();
    /// Emitting, or particles are still out.
    bool IsPlaying() const;
    int ParticleCount() const;

    Bounds LocalBounds() const override;
    void Emit(DrawList& list, const Camera& camera) override;
    /// For the walk of a screen canvas. `toPixels` takes the node's own space to the screen.
    void EmitOnCanvas(DrawList& list, const Mat4& toPixels, float alpha);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Submit(VisibleSet& visible) override;

private:
    /// Its whole flight follows from these, so nothing is stepped while nobody looks.
    struct Particle {
        double birth;
        float lifetime;
        Vec3 origin, velocity;  // in the node's space when they follow it, otherwise in the world
        float size, angle, spin;
        std::uint16_t sprite, color;  // taken modulo the length of the list
    };

    /// Where quads go, and how they face.
    struct Target {
        Mat4 fromParticles;
        Vec3 right, up;
        float pixelsPerUnit, alpha;
        std::optional<Vec3> eye;  // none on a canvas
    };

    /// The particle lists of systems that are gone, for those made later.
    static std::vector<std::vector<Particle>>& SpareLists();

    void ForEachSystem(void (ParticleSystem::*action)());
    void Begin();
    void EndEmission();
    void Reset();
    /// Drops the dead, and adds those born since the last call.
    void CatchUp() const;
    void Spawn(double birth, Vec3 worldShift) const;
    bool IsLocal() const { return followsNode || onCanvas_; }
    void EmitQuads(DrawList& list, const Target& target) const;

    mutable std::vector<Particle> particles_;
    mutable double nextBirth_ = 0, nextBurst_ = 0;
    mutable double seenAt_ = 0;
    mutable Vec3 seenPosition_{0};
    std::int64_t startFrame_ = -1;
    double emissionEnd_ = 0;
    bool onCanvas_ = false;
};

}  // namespace engine

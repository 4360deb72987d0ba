/*
 * Works out particles from the clock instead of moving them frame by frame. Begin opens a span of
 * emission, and CatchUp later removes the dead and has Spawn make whatever fell due since it last
 * ran, which is why the list and its clocks are mutable. Spawn settles every random choice at
 * birth; EmitQuads then derives place, size and tint from age alone. Anything that counts
 * particles, draws them or changes the emission must catch up first, or births that were due are
 * lost.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 400;

struct ParticleRandom : RandomSource {};

float DrawFrom(Vec2 range) { return Lerp(range.x, range.y, Shared<ParticleRandom>().Float()); }

float Longest(Vec2 range) { return std::max(std::abs(range.x), std::abs(range.y)); }

/// The distance that a speed of one covers, and that a pull of one adds, against drag.
Vec2 FlightAfter(float seconds, float drag) {
    // Near zero drag the formulas below would divide by almost nothing, so the plain ones stand
    // in. One second without drag gives {1, 0.5}; with a drag of 1 it gives about {0.63, 0.37}.
    if (drag < 0.01f) return {seconds, seconds * seconds / 2};
    const float coasted = (1 - std::exp(-drag * seconds)) / drag;
    return {coasted, (seconds - coasted) / drag};
}

// Starts at 0.4 of full size, is full from a tenth of the life to six tenths, and shrinks to
// nothing at the end.
float PopAndShrink(float life) { return Clamp01(0.4f + life * 6) * Clamp01((1 - life) * 2.5f); }

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
    using P = ParticleSystem;
    f.Base<Renderer>()("sprites", &P::sprites)("colors", &P::colors)("playOnEnable", &P::playOnEnable);
    f("loop", &P::loop)("duration", &P::duration)("burst", &P::burst)("rate", &P::rate);
    f("lifetime", &P::lifetime)("speed", &P::speed)("size", &P::size)("spin", &P::spin);
    f("shape", &P::shape)("extents", &P::extents)("coneAngle", &P::coneAngle)("gravity", &P::gravity);
    f("drag", &P::drag)("sizeOverLife", &P::sizeOverLife)("alphaOverLife", &P::alphaOverLife);
    f("additive", &P::additive)("followsNode", &P::followsNode)("streaks", &P::streaks)("sound", &P::sound);
}

void ParticleSystem::Play() { ForEachSystem(&ParticleSystem::Begin); }

void ParticleSystem::Stop() { ForEachSystem(&ParticleSystem::EndEmission); }

void ParticleSystem::Clear() { ForEachSystem(&ParticleSystem::Reset); }

bool ParticleSystem::IsPlaying() const { return Time().now < emissionEnd_ || ParticleCount() > 0; }

int ParticleSystem::ParticleCount() const {
    CatchUp();
    return static_cast<int>(particles_.size());
}

void ParticleSystem::OnCreate() {
    // Room for as many as may be out at once, so that playing does not allocate.
    const float longest = std::max(lifetime.x, lifetime.y);
    // Counts the looped bursts that can overlap. With a lifetime of 2, a duration of 1, a burst of
    // 10 and a rate of 5, three bursts and ten steady particles may be out, and with one to spare
    // that makes 41.
    const float bursts = 1 + (loop && duration > 0 ? std::ceil(longest / duration) : 0);
    const float most = static_cast<float>(burst) * bursts + std::ceil(rate * longest) + 1;
    const std::size_t room = std::min(kMostParticles, static_cast<std::size_t>(most));
    auto& spares = SpareLists();
    const auto roomy = std::ranges::find_if(spares, [room](const auto& list) { return list.capacity() >= room; });
    if (roomy != spares.end()) {
        // Swapping with the last list lets it be popped without shifting the rest.
        std::swap(*roomy, spares.back());
        particles_ = std::move(spares.back());
        spares.pop_back();
    }
    particles_.reserve(room);
}

void ParticleSystem::OnDestroy() {
    if (particles_.capacity() == 0) return;
    // Clearing keeps the capacity, which is what makes the list worth handing on.
    particles_.clear();
    SpareLists().push_back(std::move(particles_));
}

std::vector<std::vector<ParticleSystem::Particle>>& ParticleSystem::SpareLists() {
    static std::vector<std::vector<Particle>> spares;
    return spares;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Climbs through parents for as long as each has a system too. The first one with playOnEnable
    // starts this system; a node without a system ends the search.
    for (const Node* above = &node(); above; above = above->Parent()) {
        const auto* system = above == &node() ? this : above->Get<ParticleSystem>();
        if (!system) break;
        if (system->playOnEnable) return Begin();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // With the end at zero, CatchUp makes nothing more until Begin sets a new end.
    emissionEnd_ = 0;
    Reset();
}

void ParticleSystem::ForEachSystem(void (ParticleSystem::*action)()) {
    node().Visit(Search::Active, [&](Node& below) {
        for (const auto& component : below.Components()) {
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) (system->*action)();
        }
        return true;
    });
}

void ParticleSystem::Begin() {
    // A system that has just started with its node is not started again by its parent.
    if (!IsRunning() || startFrame_ == Time().frame) return;
    // Settles what the previous run still owed, before its clocks and position are overwritten
    // below.
    CatchUp();
    const Canvas* canvas = node().GetInParents<Canvas>();
    onCanvas_ = canvas && !canvas->world;
    startFrame_ = Time().frame;
    nextBirth_ = seenAt_ = Time().now;
    // The loop below makes the first burst, so the next is due one duration later, or never when
    // not looping.
    nextBurst_ = loop && duration > 0 ? Time().now + duration : INFINITY;
    seenPosition_ = node().Position();
    // A lone burst has no span of emission: IsPlaying then depends only on its particles.
    emissionEnd_ = loop ? INFINITY : Time().now + (rate > 0 ? duration : 0);
    for (int i = 0; i < burst; ++i) Spawn(Time().now, Vec3(0));
    if (sound) PlaySound(sound);
}

void ParticleSystem::EndEmission() {
    CatchUp();
    // The minimum keeps a late stop from prolonging an emission that has already ended.
    emissionEnd_ = std::min(emissionEnd_, Time().now);
    // Lets a Play in this same frame start it again.
    startFrame_ = -1;
}

void ParticleSystem::Reset() {
    particles_.clear();
    nextBirth_ = Time().now;
    startFrame_ = -1;
}

void ParticleSystem::CatchUp() const {
    const double now = Time().now;
    std::erase_if(particles_, [&](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    // Tests the previous catch-up, not the current time, so the first call after the end still
    // makes the births due before it.
    if (seenAt_ >= emissionEnd_) return;

    const Vec3 position = node().Position();
    const auto spawnDue = [&](double& next, double interval, int count) {
        // Those that would be dead by now are never made.
        const double overdue = now - Longest(lifetime) - next;
        if (overdue > 0) next += std::ceil(overdue / interval) * interval;
        for (; next <= now && next < emissionEnd_; next += interval) {
            // How far back towards the last seen position a birth belongs, so that a fast emitter
            // leaves an even trail. Seen at 1.0 and now at 1.2, a birth at 1.05 is shifted back by
            // 0.75 of the way.
            const auto behind = static_cast<float>(now > seenAt_ ? (now - next) / (now - seenAt_) : 0);
            for (int i = 0; i < count; ++i) Spawn(next, (seenPosition_ - position) * Clamp01(behind));
        }
    };
    if (rate > 0) spawnDue(nextBirth_, 1.0 / rate, 1);
    if (burst > 0 && duration > 0) spawnDue(nextBurst_, duration, burst);
    seenAt_ = now;
    seenPosition_ = position;
}

void ParticleSystem::Spawn(double birth, Vec3 worldShift) const {
    RandomSource& random = Shared<ParticleRandom>();
    Particle particle{birth, DrawFrom(lifetime)};
    // Births over the limit are dropped, not postponed. A lifetime of zero also ends here, so
    // EmitQuads never divides by it.
    if (particles_.size() >= kMostParticles || Time().now - birth >= particle.lifetime) return;

    const Vec3 inBall = random.InsideUnitSphere();
    const Vec3 around{Normalized(Vec2(inBall)), 0};
    Vec3 direction = kForward;
    particle.origin = inBall * extents;
    switch (shape) {
        case Shape::Sphere: direction = Normalized(inBall); break;
        case Shape::Cone: {
            // The square root spreads directions evenly over the cone's width instead of crowding
            // its axis. A draw of 0.25 with an angle of 25 tilts by 12.5 degrees.
            const float tilt = glm::radians(coneAngle) * std::sqrt(random.Float());
            direction = kForward * std::cos(tilt) + around * std::sin(tilt);
            break;
        }
        case Shape::Box:
            particle.origin = Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)} * extents;
            break;
        case Shape::Ring:
            direction = around;
            particle.origin = around * extents;
            break;
    }
    particle.velocity = direction * DrawFrom(speed);
    particle.size = DrawFrom(size);
    particle.spin = DrawFrom(spin);
    // Begins somewhere within the first second of its turn, while sprites that do not spin stay
    // upright.
    particle.angle = spin == Vec2(0) ? 0 : particle.spin * random.Float();
    particle.sprite = static_cast<std::uint16_t>(random.Bits());
    particle.color = static_cast<std::uint16_t>(random.Bits());
    // Particles that do not follow the node take its place, rotation and scale once, at birth;
    // EmitOnCanvas or Emit supplies the matrix for the others at each draw.
    if (!IsLocal()) {
        particle.origin = node().PointToWorld(particle.origin) + worldShift;
        particle.velocity = glm::mat3(node().WorldMatrix()) * particle.velocity;
        particle.size *= glm::length(Vec3(node().WorldMatrix()[0]));
    }
    particles_.push_back(particle);
}

Bounds ParticleSystem::LocalBounds() const {
    const Vec2 flight = FlightAfter(Longest(lifetime), drag);
    // Adds up the worst case of each draw in every direction. The default ranges reach 0.6 * 3 +
    // 0.2 = 2 units.
    return {Vec3(0), extents + flight.x * Longest(speed) + flight.y * std::abs(gravity) + Longest(size)};
}

void ParticleSystem::Submit(VisibleSet& visible) {
    // The list may be out of date here, so an unfinished emission counts as something to draw even
    // while it is empty.
    if (!onCanvas_ && (!particles_.empty() || seenAt_ < emissionEnd_)) QuadRenderer::Submit(visible);
}

void ParticleSystem::Emit(DrawList& list, const Camera& camera) {
    const Mat4 space = followsNode ? node().WorldMatrix() : Mat4(1);
    EmitQuads(list, {space, camera.node().Right(), camera.node().Up(), PaintedPixelsPerUnit(camera, node().Position()),
                     1, camera.node().Position()});
}

void ParticleSystem::EmitOnCanvas(DrawList& list, const Mat4& toPixels, float alpha) {
    EmitQuads(list, {toPixels, kRight, kUp, 1, alpha});
}

void ParticleSystem::EmitQuads(DrawList& list, const Target& target) const {
    CatchUp();
    const float scale =
        std::max(glm::length(Vec3(target.fromParticles[0])), glm::length(Vec3(target.fromParticles[1])));
    const float paintedHeight = Longest(size) * scale * target.pixelsPerUnit;
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(Time().now - particle.birth);
        const float life = age / particle.lifetime;
        const Vec2 flight = FlightAfter(age, drag);
        Vec3 center = target.fromParticles * Vec4(particle.origin + particle.velocity * flight.x, 1);
        // Gravity is applied after the transform, so it pulls down the target's y axis however the
        // node is turned; the scale turns its units into the target's.
        center.y -= gravity * flight.y * scale;
        if (onCanvas_) center.z = 0;

        const Sprite* sprite = sprites.empty() ? nullptr : sprites[particle.sprite % sprites.size()].get();
        const float growth = sizeOverLife.keys.empty() ? PopAndShrink(life) : sizeOverLife.Evaluate(life);
        const float half = particle.size * scale * growth / 2;
        const float angle = glm::radians(particle.angle + particle.spin * age);
        const float sin = std::sin(angle) * half, cos = std::cos(angle) * half;
        Vec3 x = target.right * cos + target.up * sin, y = target.up * cos - target.right * sin;
        if (streaks) {
            // A streak lies along its velocity at birth, and its width is set square to both that
            // and the line from the eye, so that it shows its face.
            y = Normalized(glm::mat3(target.fromParticles) * particle.velocity) * half;
            x = Normalized(glm::cross(y, target.eye ? center - *target.eye : kForward)) * half;
        }
        // Size is the height; the width follows the sprite's proportions, so a 64 by 32 sprite is
        // twice as wide as high.
        if (sprite) x *= sprite->size.x / sprite->size.y;

        Color tint = colors.empty() ? color : color * colors[particle.color % colors.size()];
        tint.a *= target.alpha * (alphaOverLife.keys.empty() ? 1 : Clamp01(alphaOverLife.Evaluate(life)));
        list.AddQuad({center - x - y, center + x - y, center + x + y, center - x + y},
                     sprite ? sprite->Region(paintedHeight) : SoftDot(), DrawList::Premultiplied(tint, additive));
    }
}

}  // namespace engine

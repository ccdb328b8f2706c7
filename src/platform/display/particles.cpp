/*
 * Simulates and draws particles from one random source and one list. While the per-frame listener
 * is registered, each step ages and moves the living, drops the expired and then lets new ones be
 * born. The state decides how much of that runs: paused skips it all, stopped skips only the
 * births. Drawing and bounds read the list and work out size and colour from each particle's share
 * of life gone by.
 */
#include "platform/display/particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/paint.hpp"
#include "platform/time/clock.hpp"

namespace ost::platform {

namespace {
constexpr double kStep = 1.0 / kFrameRate;

Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

ParticleEmitter::ParticleEmitter(Stage& stage, EmitterDef def, BaseDir dir) : Object(stage), def_(std::move(def)) {
    if (!def_.texture.empty() && stage.textures()) texture_ = stage.textures()->load(def_.texture, dir);
    if (def_.additive) blendMode = BlendMode::Add;
    start();
}

void ParticleEmitter::start() {
    if (!exists()) return;
    // Only a start from pause keeps the time emitted and the births owed; any other start begins
    // the duration again.
    if (state_ != State::Paused) {
        elapsed_ = 0;
        owed_ = 1;  // the first particle appears on the first frame
    }
    state_ = State::Playing;
    // A stopped emitter whose particles are still running out has its listener yet; a second one
    // would step it twice a frame.
    if (!tick_) tick_ = stage().everyFrame.add([this](double) { step(); }, owner());
}

void ParticleEmitter::stop() { state_ = State::Stopped; }

void ParticleEmitter::pause() { state_ = State::Paused; }

// Without variance no random number is drawn, so giving a field a variance shifts the numbers that
// all later draws get. The variance must not be negative, as the distribution needs its bounds in
// order.
double ParticleEmitter::spread(double value, double variance) {
    if (variance == 0) return value;
    return value + std::uniform_real_distribution<double>(-variance, variance)(random_);
}

Color ParticleEmitter::spreadColor(const ParticleColor& c, const ParticleColor& v) {
    const auto ch = [&](float x, float dx) { return float(std::clamp(spread(x, dx), 0.0, 1.0)); };
    return {ch(c.r, v.r), ch(c.g, v.g), ch(c.b, v.b), ch(c.a, v.a)};
}

void ParticleEmitter::spawn() {
    Particle p;
    p.pos = {spread(0, def_.sourceVarianceX), spread(0, def_.sourceVarianceY)};
    const double a = spread(def_.angle, def_.angleVariance) * std::numbers::pi / 180,
                 v = spread(def_.speed, def_.speedVariance);
    p.vel = {std::cos(a) * v, std::sin(a) * v};
    // A life of at least one step keeps `age / life` from dividing by zero.
    p.life = std::max(kStep, spread(def_.lifespan, def_.lifespanVariance));
    p.size0 = std::max(0.0, spread(def_.startSize, def_.startSizeVariance));
    p.size1 = std::max(0.0, spread(def_.endSize, def_.endSizeVariance));
    p.color0 = spreadColor(def_.startColor, def_.startColorVariance);
    p.color1 = spreadColor(def_.endColor, def_.endColorVariance);
    particles_.push_back(p);
}

void ParticleEmitter::step() {
    if (state_ == State::Paused) return;
    for (Particle& p : particles_) {
        p.age += kStep;
        p.vel = p.vel + Vec2{def_.gravityX, def_.gravityY} * kStep;
        p.pos = p.pos + p.vel * kStep;
    }
    // Expired particles go before the births, so their places can be filled in the same frame, and
    // bounds and drawing see only ages below the life.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (state_ == State::Playing) {
        const double rate =
            def_.emissionRate > 0 ? def_.emissionRate : def_.maxParticles / std::max(def_.lifespan, kStep);
        // The fraction of a birth is carried from step to step: at 0.4 births a step, 0.8 owed
        // gives 1.2, so one is born and 0.2 stays.
        owed_ += rate * kStep;
        while (owed_ >= 1 && int(particles_.size()) < def_.maxParticles) {
            spawn();
            owed_ -= 1;
        }
        owed_ = std::min(owed_, 1.0);  // a full emitter does not save births for later
        elapsed_ += kStep;
        // A negative duration never ends. With 0 the births of the first step still happen, as the
        // check comes after them.
        if (def_.duration >= 0 && elapsed_ >= def_.duration) state_ = State::Stopped;
    }
    // The listener goes only when the last particle has run out; `start` adds it again.
    if (state_ == State::Stopped && particles_.empty()) {
        stage().everyFrame.remove(tick_);
        tick_ = {};
    }
}

Rect ParticleEmitter::localBounds() const {
    Rect r;
    for (const Particle& p : particles_) {
        // Half the present size: from 16 to 0, halfway through life, the size is 8 and `half` is
        // 4.
        const double t = p.age / p.life, half = (p.size0 + (p.size1 - p.size0) * t) / 2;
        r = r.unite({p.pos.x - half, p.pos.y - half, p.pos.x + half, p.pos.y + half});
    }
    return r;
}

Size ParticleEmitter::size() const {
    const Rect r = localBounds();
    return {r.width(), r.height()};
}

void ParticleEmitter::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    if (particles_.empty()) return;
    const float alpha = ctx.alpha();
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    static constexpr Vec2 kCorner[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    static constexpr float kU[4] = {0, 1, 1, 0}, kV[4] = {0, 0, 1, 1};
    for (const Particle& p : particles_) {
        const float t = float(p.age / p.life);
        const double half = (p.size0 + (p.size1 - p.size0) * t) / 2;
        const Color c = withAlpha(lerp(p.color0, p.color1, t), alpha);
        const auto base = std::uint32_t(vertices.size());
        for (int k = 0; k < 4; ++k) {
            const Vec2 at = toContent.apply(p.pos + kCorner[k] * half);
            vertices.push_back({float(at.x), float(at.y), kU[k], kV[k], c});
        }
        // Two triangles that share the diagonal from the first corner to the third.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    ctx.drawTriangles(texture_.get(), vertices, indices, blendMode);
}

}  // namespace ost::platform

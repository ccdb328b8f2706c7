#pragma once
// Particle emitters: textured particles born at the emitter's position that fly, fall, fade and shrink, described
// by a definition that screens keep as JSON files.
//
// Particles live in the emitter's own coordinates (they move with it). The emitter steps once per stage frame, at the
// fixed game rate, through a per-frame listener that ends with it; it starts emitting when made.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "platform/display/object.hpp"

namespace ost::platform {

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
};
JSON_FIELDS(ParticleColor, r, g, b, a)

/// An emitter definition. Times are in seconds, distances in content units, angles in degrees clockwise from the
/// right (-90 is up); each "Variance" is the half-width of a uniform spread around its value.
struct EmitterDef {
    std::string texture;      ///< the particles' picture, in the definition's folder; none: flat squares
    int maxParticles = 50;    ///< alive at once
    double duration = -1;     ///< how long it emits; -1 without end
    double emissionRate = 0;  ///< particles a second; 0: maxParticles / lifespan
    double lifespan = 1, lifespanVariance = 0;
    double speed = 100, speedVariance = 0;
    double angle = -90, angleVariance = 0;
    double sourceVarianceX = 0, sourceVarianceY = 0;  ///< the birth area around the emitter
    double gravityX = 0, gravityY = 0;                ///< acceleration, units a second squared
    double startSize = 16, startSizeVariance = 0, endSize = 16, endSizeVariance = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0}, endColor, endColorVariance{0, 0, 0, 0};
    bool additive = false;  ///< add the particles' light instead of covering
};
JSON_FIELDS(EmitterDef, texture, maxParticles, duration, emissionRate, lifespan, lifespanVariance, speed, speedVariance,
            angle, angleVariance, sourceVarianceX, sourceVarianceY, gravityX, gravityY, startSize, startSizeVariance,
            endSize, endSizeVariance, startColor, startColorVariance, endColor, endColorVariance, additive)

class ParticleEmitter : public Object {
public:
    explicit ParticleEmitter(Stage& stage) : Object(stage) {}
    /// Loads the texture from `dir` and starts emitting.
    ParticleEmitter(Stage& stage, EmitterDef def, BaseDir dir = BaseDir::Resource);
    /// From a decoded JSON definition (absent fields keep their defaults).
    ParticleEmitter(Stage& stage, const json::value& def, BaseDir dir = BaseDir::Resource)
        : ParticleEmitter(stage, fromJson<EmitterDef>(def), dir) {}

    enum class State { Playing, Stopped, Paused };
    /// Emits again from the start of its duration; a paused emitter goes on where it was.
    void start();
    /// Stops emitting; living particles run out (also those of a paused emitter).
    void stop();
    /// Freezes everything until `start`.
    void pause();
    State state() const { return state_; }

    int liveParticles() const { return int(particles_.size()); }
    const EmitterDef& definition() const { return def_; }

    /// The box of the living particles.
    Rect localBounds() const override;
    Size size() const override;
    bool hitsPoint(Vec2) const override { return false; }  // particles never take touches

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;

private:
    struct Particle {
        Vec2 pos, vel;
        double age = 0, life = 1;
        double size0 = 0, size1 = 0;
        Color color0, color1;
    };
    void step();
    void spawn();
    double spread(double value, double variance);
    Color spreadColor(const ParticleColor& c, const ParticleColor& v);

    EmitterDef def_;
    TexturePtr texture_;
    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    double elapsed_ = 0, owed_ = 0;
    Token tick_;
    std::minstd_rand random_{20240229};  // fixed seed: the same definition plays the same way
};

}  // namespace ost::platform

/*
 * Emits particles and draws them from very little stored state: a seed, a birth time, a life and a
 * birthplace. draw() works out place, turn, size and colour afresh from the age and the seed, so
 * no particle is moved step by step. update() emits, then advances the clock, then drops the
 * spent, so that ages are never negative when drawn.
 */
#include "engine/particles/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graph/canvas.h"
#include "engine/particles/particle_effect.h"

namespace brambleden {
namespace {

constexpr std::size_t kMostParticles = 1000;
constexpr double kSwayRadiansPerSecond = 3;

// One particle's own dice, so that sparkle never uses up the draws that decide the game.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}

    double fraction() {
        std::uint32_t bits = state_ += 0x9E3779B9;
        bits = (bits ^ bits >> 16) * 0x85EBCA6B;
        bits = (bits ^ bits >> 13) * 0xC2B2AE35;
        // The result is at least 0 and below 1, which keeps the index in oneOf() inside the list.
        return (bits ^ bits >> 16) / 4294967296.0;
    }
    double operator()(ParticleEffect::Spread spread) {
        // A value of 10 with variance 2 and a fraction of 0.25 gives 10 + 2 * -0.5 = 9.
        return spread.value + spread.variance * (2 * fraction() - 1);
    }
    template <class T>
    const T& oneOf(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(fraction() * static_cast<double>(choices.size()))];
    }

private:
    std::uint32_t state_;
};

struct Flight {
    Vec2 offset;
    Vec2 velocity;
};

Flight flightAfter(double age, Vec2 launch, const ParticleEffect& effect) {
    // Without drag the general formula would divide by 0.
    if (effect.drag == 0) {
        return {launch * age + effect.gravity * (age * age / 2), launch + effect.gravity * age};
    }
    const Vec2 terminal = effect.gravity * (1 / effect.drag);
    // The share of the launch velocity still felt: 1 at birth, sinking towards 0 as the particle
    // nears its terminal velocity.
    const double left = std::exp(-effect.drag * age);
    return {terminal * age + (launch - terminal) * ((1 - left) / effect.drag),
            mix(terminal, launch, left)};
}

int opacityAt(double shareOfLife, const ParticleEffect& effect) {
    double strength = 1;
    if (shareOfLife < effect.fadeIn) strength = shareOfLife / effect.fadeIn;
    // With fadeOut 0.3, a particle at 0.85 of its life has half its strength, an opacity of 127. A
    // fade of 0 never gets as far as the division.
    if (1 - shareOfLife < effect.fadeOut) strength *= (1 - shareOfLife) / effect.fadeOut;
    return static_cast<int>(255 * strength);
}

}  // namespace

Particles::Particles(const std::string& file) : effect_(ParticleEffect::load(file)) {
    if (effect_) duration_ = effect_->duration;
    restart();
    enableUpdates();
}

void Particles::restart() {
    particles_.clear();
    clock_ = 0;
    emitting_ = effect_ != nullptr;
    // The burst is only owed here; the next update() brings it out, even if the duration is 0.
    owed_ = effect_ ? effect_->burst : 0;
}

void Particles::update(double seconds) {
    if (emitting_) emit(seconds);
    clock_ += seconds;
    if (duration_ >= 0 && clock_ >= duration_) emitting_ = false;
    // A life drawn as 0 or less also ends here, before draw() could divide by it.
    std::erase_if(particles_,
                  [this](const Particle& one) { return clock_ - one.birth >= one.life; });
    if (removeWhenSpent_ && !emitting_ && particles_.empty()) removeFromParent();
}

void Particles::emit(double seconds) {
    const Vec2 here = toWorld({0, 0});
    // The fraction left over is carried on: 50 a second at 60 frames adds 0.83 a frame, so the
    // second frame emits one and keeps 0.67.
    for (owed_ += effect_->rate * seconds; owed_ >= 1; owed_ -= 1) {
        // When full, births are still paid off, so they are dropped and do not pile up for later.
        if (particles_.size() == kMostParticles) continue;
        const std::uint32_t seed = ++born_ * 0x2545F491;
        // draw() starts its dice from the seed itself, so the birth draws use another sequence.
        Dice dice(~seed);
        // Births are spread over the frame, so that a fast stream does not come in slices.
        particles_.push_back({seed, clock_ + seconds * dice.fraction(), dice(effect_->life), here});
    }
}

void Particles::draw(Canvas& canvas, const Transform& toTarget) {
    const Transform fromWorld = worldTransform().inverse();
    for (const Particle& particle : particles_) {
        const ParticleEffect& effect = *effect_;
        const double age = clock_ - particle.birth;
        const double shareOfLife = age / particle.life;
        // The same seed replays the same draws every frame. Their number and order must not depend
        // on age or settings, or a particle would change its looks in flight.
        Dice dice(particle.seed);

        // Effect angles run anticlockwise and rotation() clockwise, hence the minus.
        const Vec2 heading = Transform::rotation(-dice(effect.angle)).xAxis;
        const Flight flight = flightAfter(age, heading * dice(effect.speed), effect);
        // The birthplace is kept in world space, so unless relative_ is set, particles stay behind
        // when the node moves.
        Vec2 place = relative_ ? Vec2{} : fromWorld(particle.birthplace);
        place += flight.offset + Vec2{dice(effect.x), dice(effect.y)};
        const double swayPhase = dice.fraction() * 2 * std::numbers::pi;
        place.x += dice(effect.sway) * std::sin(swayPhase + age * kSwayRadiansPerSecond);

        double degrees = dice(effect.rotation);
        degrees += dice(effect.spin) * age;
        if (effect.alignToMotion) {
            // With x before y this is the clockwise angle from straight up: flying right gives 90
            // degrees.
            degrees += std::atan2(flight.velocity.x, flight.velocity.y) * 180 / std::numbers::pi;
        }

        const Texture& texture = *dice.oneOf(effect.textures);
        const double width = dice(effect.size) * mix(1.0, effect.growth, shareOfLife);
        const Size size{width, width * texture.size().height / texture.size().width};
        const Color color =
            dice.oneOf(effect.colors).faded(opacityAt(shareOfLife, effect)).faded(opacity());
        canvas.drawQuad(toTarget * Transform::shift(place) * Transform::rotation(degrees),
                        Rect::around({0, 0}, size), {&texture, color, effect.blend},
                        {{0, 0}, texture.size()});
    }
}

}  // namespace brambleden

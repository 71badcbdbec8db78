// A node that emits the particles of an effect file. It starts at once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/graph/node.h"

namespace brambleden {

struct ParticleEffect;

class Particles : public Node {
public:
    explicit Particles(const std::string& file);

    // Emits no more; the particles in the air live out their time.
    void stop() { emitting_ = false; }
    // Clears the air and begins again.
    void restart();
    bool isEmitting() const { return emitting_; }
    // How long it emits, in place of what the file says.
    void setDuration(double seconds) { duration_ = seconds; }
    // Particles stay where they were born unless this makes them move with the emitter.
    void setRelative(bool relative) { relative_ = relative; }
    // For an effect that plays once and that nobody keeps a reference to.
    void removeWhenSpent() { removeWhenSpent_ = true; }

protected:
    void update(double seconds) override;
    void draw(Canvas& canvas, const Transform& toTarget) override;

private:
    // All else about a particle follows from its seed and its age, and is worked out when drawn.
    struct Particle {
        std::uint32_t seed;
        double birth;
        double life;
        Vec2 birthplace;  // the emitter's, in the world
    };

    void emit(double seconds);

    std::shared_ptr<const ParticleEffect> effect_;
    std::vector<Particle> particles_;
    double duration_ = 0;
    double clock_ = 0;
    double owed_ = 0;  // particles due but not yet born
    std::uint32_t born_ = 0;
    bool emitting_ = false;
    bool relative_ = false;
    bool removeWhenSpent_ = false;
};

}  // namespace brambleden

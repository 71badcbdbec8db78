/*
 * Turns a take into curves by working on a table of frames, each holding a pose for every bone.
 * The constructor fills the table from the keys, adds the waves, lets the poser solve each frame
 * and then applies the habits of single bones. Each of these steps builds on what the earlier ones
 * left in the table, so their order matters. Recording only reads the finished table and the take,
 * and keeps no more keys than the tolerances ask for.
 */
#include "tools/bake/figures/performance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/bake/figures/curves.h"

namespace brambleden {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFramesPerSecond = 30;
// Below 1, so a swinging bone overshoots its rest before it settles.
constexpr double kSwingDamping = 0.4;
// In degrees; swing bends larger angles smoothly towards this limit.
constexpr double kWidestSwing = 22;
constexpr double kFastTurn = 330;  // Degrees a second.
// One for each channel. They decide both whether a channel counts as moving and how far its
// thinned curve may stray at the least.
constexpr BonePose kTolerances{0.06, 0.1, 0.1, 0.002, 0.001};

using Frame = std::vector<BonePose>;

class Performance {
public:
    // The extra frame lets the table hold both the start and the end of the take. A length of 1.01
    // seconds gives 30.3, so 31 intervals and 32 frames, spaced slightly closer than a thirtieth
    // of a second.
    Performance(const Take& take, const Rig& rig, const Poser& poser)
        : take_(take),
          rig_(rig),
          frames_(static_cast<std::size_t>(std::ceil(take.length * kFramesPerSecond)) + 1,
                  Frame(rig.bones.size())) {
        for (std::size_t bone = 0; bone < rig.bones.size(); ++bone) {
            for (int channel = 0; channel < kChannelCount; ++channel) followKeys(bone, channel);
        }
        for (const Take::Wave& wave : take.waves) add(wave);
        // Solved after the waves, so that the poser sees the movement they add.
        for (Frame& frame : frames_) frame = poser.solved(frame);
        // Rig::readBone looks a parent up among the bones already read, so parents come first
        // here. A child thus hangs and swings from a parent whose own movement is final.
        for (std::size_t bone = 0; bone < rig.bones.size(); ++bone) {
            if (rig.habits[bone].shortening > 0) shorten(bone);
            if (rig.habits[bone].hangs > 0) hang(bone);
            if (rig.habits[bone].swingLength > 0) swing(bone);
        }
    }

    SkeletonMotion record() const {
        SkeletonMotion motion{take_.duration, take_.length, take_.blend};
        for (int bone = 0; bone < static_cast<int>(rig_.bones.size()); ++bone) {
            for (int channel = 0; channel < kChannelCount; ++channel) {
                recordChannel(bone, channel, motion);
            }
        }
        for (int index = 0; index < static_cast<int>(rig_.switches.size()); ++index) {
            recordSwitch(index, motion);
        }
        return motion;
    }

private:
    double timeOf(std::size_t frame) const {
        return take_.length * frame / static_cast<double>(frames_.size() - 1);
    }

    // Whatever trails has caught up by the end of a take that is played once.
    double freedomAt(double time) const {
        // Elsewhere the freedom is 1 until 0.3 seconds before the end and then eases to 0. At 0.15
        // seconds before it, the share is 0.5 and so is the result.
        if (take_.looped) return 1;
        const double share = std::clamp((take_.length - time) / 0.3, 0.0, 1.0);
        return share * share * (3 - 2 * share);
    }

    void followKeys(std::size_t bone, int channel) {
        std::vector<Keyframe> keys;
        for (const Take::Key& key : take_.keys) {
            keys.push_back({key.time, key.stance.bones[bone][channel]});
        }
        for (std::size_t frame = 0; frame < frames_.size(); ++frame) {
            const double time = timeOf(frame);
            // A lagging bone reads its keys at an earlier time: a lag of 0.1 shows at 1.0 what the
            // keys say at 0.9. The lag shrinks with the freedom, so a take played once still ends
            // on its last pose.
            frames_[frame][bone][channel] =
                smoothValue(keys, time - rig_.habits[bone].lag * freedomAt(time),
                            take_.looped ? take_.length : 0);
        }
    }

    void add(const Take::Wave& wave) {
        for (std::size_t frame = 0; frame < frames_.size(); ++frame) {
            // The phase is in turns, so 0.25 starts at the crest. In a loop, a whole number of
            // cycles makes the wave meet itself.
            const double turns = wave.cycles * timeOf(frame) / take_.length + wave.phase;
            frames_[frame][wave.bone][wave.channel] += wave.height * std::sin(2 * kPi * turns);
        }
    }

    // An arm that is lifted passes in front of the body, not round its side like a clock's hand.
    void shorten(std::size_t bone) {
        // The first and last frames lack a neighbour on one side and keep their scale.
        for (std::size_t frame = 1; frame + 1 < frames_.size(); ++frame) {
            const double turn = frames_[frame + 1][bone][kTurn] - frames_[frame - 1][bone][kTurn];
            // The turn spans two frames, hence the time of frame 2 to get degrees a second. At 330
            // the haste is tanh 1, about 0.76, and a shortening of 0.2 scales the bone by about
            // 0.88. Squaring makes both directions count alike.
            const double haste = std::tanh(turn / timeOf(2) / kFastTurn);
            frames_[frame][bone][kScaleY] *= 1 - rig_.habits[bone].shortening * haste * haste;
        }
    }

    void hang(std::size_t bone) {
        for (Frame& frame : frames_) {
            // The parent's angle in the whole figure, with all that its own parents add. With a
            // lean of 20 degrees and hangs at 0.5, the bone turns back by 10; at 1 it would undo
            // the lean entirely.
            const double lean = placeBones(rig_.bones, frame)[rig_.bones[bone].parent].angle;
            frame[bone][kTurn] -= lean * rig_.habits[bone].hangs;
        }
    }

    // The bone's tip is a weight on a damped spring, pulled sideways to where it would rest.
    void swing(std::size_t bone) {
        const Habits& habits = rig_.habits[bone];
        const Vec2 tip = rig_.bones[bone].pivot + Vec2{0, habits.swingLength};
        std::vector<double> rests;
        for (const Frame& frame : frames_) {
            // Gathered before the turns are changed below, so the rests follow the figure's
            // movement without any swing.
            rests.push_back(placeBones(rig_.bones, frame)[bone].carry(tip).x);
        }

        constexpr int kStepsPerFrame = 4;
        const double step = timeOf(1) / kStepsPerFrame;
        const double rate = 2 * kPi * habits.swingRate;
        double x = rests.front();
        double speed = 0;
        std::vector<double> offsets(frames_.size());
        // A loop is run in until it ends as it starts.
        for (int round = 0; round < (take_.looped ? 4 : 1); ++round) {
            // Each further round starts with the offset, place and speed the last one ended with.
            // In the first round this copies a zero.
            offsets.front() = offsets.back();
            for (std::size_t frame = 1; frame < frames_.size(); ++frame) {
                for (double done = 1; done <= kStepsPerFrame; ++done) {
                    const double rest =
                        std::lerp(rests[frame - 1], rests[frame], done / kStepsPerFrame);
                    // The speed is changed before the place and the new speed is used for it,
                    // which keeps a spring steadier in steps of this size than using the old one.
                    speed += (rate * rate * (rest - x) - 2 * kSwingDamping * rate * speed) * step;
                    x += speed * step;
                }
                offsets[frame] = x - rests[frame];
            }
        }
        for (std::size_t frame = 0; frame < frames_.size(); ++frame) {
            // Sideways distance over length gives the angle in radians. An offset of 10 at length
            // 100 is 0.1, or -5.73 degrees, which the limit below eases to about -5.6.
            const double degrees = -offsets[frame] / habits.swingLength * 180 / kPi;
            frames_[frame][bone][kTurn] +=
                kWidestSwing * std::tanh(degrees / kWidestSwing) * freedomAt(timeOf(frame));
        }
    }

    void recordChannel(int bone, int channel, SkeletonMotion& motion) const {
        std::vector<Keyframe> samples;
        bool moves = false;
        for (std::size_t frame = 0; frame < frames_.size(); ++frame) {
            samples.push_back({timeOf(frame), frames_[frame][bone][channel]});
            moves |= std::abs(samples.back().value - kAtRest[channel]) > kTolerances[channel];
        }
        // A channel that stays within its tolerance of the rest value gets no curve.
        if (!moves) return;
        // Wide movements hide larger errors.
        const auto [least, most] = std::ranges::minmax(samples, {}, &Keyframe::value);
        // With a channel tolerance of 0.1, a range of 30 allows 0.2, while a range of 6 would give
        // 0.04 and so keeps 0.1.
        const double tolerance = std::max(kTolerances[channel], (most.value - least.value) / 150);
        motion.curves.push_back({bone, channel, thinned(samples, tolerance)});
    }

    // A switch changes halfway between two keys; the last cue that covers the time holds over them.
    int switchAt(int index, double time) const {
        const auto distance = [&](const Take::Key& key) {
            const double apart = key.time - time;
            // In a loop the distance goes the shorter way round. With a length of 2, a key at 0.1
            // is 0.2 away from time 1.9, not 1.8.
            return std::abs(take_.looped ? std::remainder(apart, take_.length) : apart);
        };
        // The take needs at least one key. Of two equally near, the one listed first counts.
        int value = std::ranges::min_element(take_.keys, {}, distance)->stance.switches[index];
        for (const Take::Cue& cue : take_.cues) {
            if (cue.setting.switchIndex == index && time >= cue.from && time < cue.to) {
                value = cue.setting.values.front();
            }
        }
        return value;
    }

    void recordSwitch(int index, SkeletonMotion& motion) const {
        SwitchCurve curve{index};
        for (std::size_t frame = 0; frame + 1 < frames_.size(); ++frame) {
            const auto value = static_cast<double>(switchAt(index, timeOf(frame)));
            // A switch is taken to start at 0, so one that stays there gets no curve. Values 0, 0,
            // 2, 2, 1 leave keys at the third and fifth frames only.
            if (value != (curve.keys.empty() ? 0 : curve.keys.back().value)) {
                curve.keys.push_back({timeOf(frame), value});
            }
        }
        if (!curve.keys.empty()) motion.switchCurves.push_back(curve);
    }

    const Take& take_;
    const Rig& rig_;
    std::vector<Frame> frames_;
};

}  // namespace

// The performance holds references to the take and the rig, so it lives no longer than this call.
SkeletonMotion perform(const Take& take, const Rig& rig, const Poser& poser) {
    return Performance(take, rig, poser).record();
}

}  // namespace brambleden

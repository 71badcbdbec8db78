// What a figure's files hold: its bones, slots, meshed layers and animations. It never changes once
// read, so any number of figures share one. Coordinates are those of the drawings: y runs down.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace brambleden {

struct Bone {
    std::string name;
    int parent = -1;  // Always an earlier bone.
    Vec2 pivot;       // In the set-up pose.
    double tilt = 0;  // Of the axes along which it is scaled, in degrees clockwise.
};

// Something that a look shows or hides, such as one dress.
struct SkeletonSlot {
    std::string name;
    double alpha = 1;
};

struct Influence {
    int bone = 0;
    double weight = 0;
};

struct BoundPoint {
    Vec2 place;  // In the set-up pose.
    Vec2 texel;  // From 0 to 1 across the page.
    std::array<Influence, 4> influences;
};

struct BoundMesh {
    std::vector<BoundPoint> points;
    std::vector<int> triangles;
};

// One drawing of a slot. An attachment shows only while its switch is at one of its values.
struct SlotLayer {
    int slot = 0;
    int page = 0;
    int switchIndex = -1;
    std::uint32_t values = 0;  // One bit for each.
    BoundMesh mesh;
};

// The ways in which a bone can leave its set-up pose.
enum Channel { kTurn, kMoveX, kMoveY, kScaleX, kScaleY, kChannelCount };

struct Keyframe {
    double time = 0;
    double value = 0;
};

// Runs in straight lines from key to key.
struct BoneCurve {
    int bone = 0;
    int channel = kTurn;
    std::vector<Keyframe> keys;
};

// Steps from key to key.
struct SwitchCurve {
    int switchIndex = 0;
    std::vector<Keyframe> keys;
};

struct SkeletonMotion {
    double duration = 0;
    // The keys of a looped motion may cover several durations, so that not every round is alike.
    double period = 0;
    double blend = 0;  // Seconds in which the pose before gives way to this one.
    std::vector<BoneCurve> curves;
    std::vector<SwitchCurve> switchCurves;
};

struct Skeleton {
    // The point of the drawings that stands at the node's position, and their size there.
    Vec2 origin;
    double scale = 1;
    std::vector<Bone> bones;
    std::vector<SkeletonSlot> slots;
    std::map<std::string, int, std::less<>> slotIndices;
    int switchCount = 0;
    std::vector<std::string> pages;
    std::vector<SlotLayer> layers;  // From back to front.
    std::map<std::string, SkeletonMotion, std::less<>> motions;
};

// Reads the texts of a figure's two files. Throws a std::exception if either is malformed.
Skeleton readSkeleton(std::string_view json, std::string_view atlas);

}  // namespace brambleden

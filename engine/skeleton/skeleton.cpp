/*
 * Parses a figure's JSON and its word-separated atlas into one Skeleton, throwing as soon as a
 * check fails. readSkeleton fills the result in order of dependence: switch count, bones and slots
 * come first, because binds, layers and animations refer to them by index and indexIn checks those
 * against what has been read so far. Atlas regions and bind lattices are only scaffolding: a
 * layer's mesh is cut from a lattice and its texels come from a region, and both lists are dropped
 * at the end.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/skeleton/lattice.h"

namespace brambleden {
namespace {

using Json = nlohmann::json;

void require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

// Accepts 0 to count - 1, so with a count of 0 every index throws.
int indexIn(const Json& number, std::size_t count) {
    const int index = number.get<int>();
    require(index >= 0 && static_cast<std::size_t>(index) < count, "an index is out of range");
    return index;
}

Vec2 pointOf(const Json& pair) {
    return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

// A drawing's corners in the set-up pose and on its page.
struct Region {
    int page = 0;
    Vec2 topLeft, bottomRight;
    Vec2 firstTexel, lastTexel;

    // Maps each axis linearly. With corners at x 10 and 30 and texels 0.2 and 0.6, a place at x 15
    // is a quarter across and gets 0.3. The divisions rely on readAtlas refusing regions without
    // width or height.
    Vec2 texelAt(Vec2 place) const {
        return {std::lerp(firstTexel.x, lastTexel.x,
                          (place.x - topLeft.x) / (bottomRight.x - topLeft.x)),
                std::lerp(firstTexel.y, lastTexel.y,
                          (place.y - topLeft.y) / (bottomRight.y - topLeft.y))};
    }

    // Reflects about x = 0: corners at x 10 and 30 become -30 and -10, changing places so that
    // topLeft stays the left one. The texels' x values are swapped too, so -30 shows what stood at
    // 30.
    Region mirrored() const {
        return {page,
                {-bottomRight.x, topLeft.y},
                {-topLeft.x, bottomRight.y},
                {lastTexel.x, firstTexel.y},
                {firstTexel.x, lastTexel.y}};
    }
};

// A region belongs to the last page before it, whose size is still in pageSize. Line breaks count
// as any other space.
std::vector<Region> readAtlas(std::string_view atlas, std::vector<std::string>& pages) {
    std::vector<Region> regions;
    std::istringstream in{std::string(atlas)};
    Vec2 pageSize;
    for (std::string word; in >> word;) {
        if (word == "page") {
            in >> pages.emplace_back() >> pageSize.x >> pageSize.y;
            require(in && pageSize.x > 0 && pageSize.y > 0, "a page has no size");
            continue;
        }
        Vec2 pixel, pixels, place, size;
        in >> pixel.x >> pixel.y >> pixels.x >> pixels.y >> place.x >> place.y >> size.x >> size.y;
        // The word is checked only after its numbers are read, so an unknown word and missing
        // numbers end in the same error.
        require(in && word == "region" && !pages.empty() && size.x > 0 && size.y > 0,
                "a region is malformed");
        // Turns pixels into shares of the page: on a page 200 wide, pixel 50 becomes 0.25.
        const auto texel = [&](Vec2 at) { return Vec2{at.x / pageSize.x, at.y / pageSize.y}; };
        regions.push_back({static_cast<int>(pages.size()) - 1, place, place + size, texel(pixel),
                           texel(pixel + pixels)});
    }
    return regions;
}

Lattice readLattice(const Json& json, const Skeleton& skeleton) {
    Lattice lattice{json.at("columns"), json.at("rows")};
    for (const Json& bone : json.at("bones")) {
        lattice.bones.push_back(indexIn(bone, skeleton.bones.size()));
    }
    // Each crossing of a column and a row has one bone, so 3 columns and 4 rows need 12. As bones
    // may not be empty, neither may the columns or rows.
    require(!lattice.bones.empty() &&
                lattice.bones.size() == lattice.columns.size() * lattice.rows.size() &&
                std::ranges::is_sorted(lattice.columns) && std::ranges::is_sorted(lattice.rows),
            "a bind is no grid");
    return lattice;
}

SlotLayer readLayer(const Json& json, const Skeleton& skeleton, const std::vector<Lattice>& binds,
                    const std::vector<Region>& regions) {
    // This is a copy, so mirroring it leaves the region as it was for other layers.
    Region region = regions[indexIn(json.at("region"), regions.size())];
    if (json.value("mirrored", false)) region = region.mirrored();

    SlotLayer layer{.slot = indexIn(json.at("slot"), skeleton.slots.size()), .page = region.page};
    if (json.contains("switch")) {
        layer.switchIndex = indexIn(json.at("switch"), skeleton.switchCount);
        // The limit of 32 keeps the shift within the mask. Values 0 and 3 give binary 1001, which
        // SkeletonPose::shows tests at the bit of the switch's current value.
        for (const Json& value : json.at("values")) layer.values |= 1U << indexIn(value, 32);
    }

    // The optional bounds can only narrow the drawing: for a region from y 0 to 100, "from" 40 and
    // "to" 150 leave 40 to 100.
    const double top = std::max(region.topLeft.y, json.value("from", region.topLeft.y));
    const double bottom = std::min(region.bottomRight.y, json.value("to", region.bottomRight.y));
    // A layer with nothing left keeps its place in the order, with an empty mesh.
    if (top >= bottom) return layer;
    layer.mesh = binds[indexIn(json.at("bind"), binds.size())].mesh({region.topLeft.x, top},
                                                                    {region.bottomRight.x, bottom});
    // Texels are worked out from the whole region, not the narrowed one, so a cut drawing is not
    // stretched.
    for (BoundPoint& point : layer.mesh.points) point.texel = region.texelAt(point.place);
    return layer;
}

// Keys are whole numbers, which are quick to read: milliseconds and values by turns.
std::vector<Keyframe> readKeys(const Json& numbers, double unit) {
    std::vector<Keyframe> keys;
    // With a unit of 0.001, the pair 1500, 250 means 0.25 at 1.5 seconds. An odd count throws at
    // the missing value.
    for (std::size_t at = 0; at < numbers.size(); at += 2) {
        keys.push_back(
            {numbers.at(at).get<double>() / 1000, numbers.at(at + 1).get<double>() * unit});
    }
    require(!keys.empty() && std::ranges::is_sorted(keys, {}, &Keyframe::time),
            "a curve's keys are out of order");
    return keys;
}

SkeletonMotion readMotion(const Json& json, const Skeleton& skeleton) {
    SkeletonMotion motion{json.at("duration"), json.at("period"), json.at("blend")};
    require(motion.duration >= 0.01 && motion.period >= motion.duration,
            "an animation has no length");
    for (const Json& curve : json.at("curves")) {
        motion.curves.push_back({indexIn(curve.at(0), skeleton.bones.size()),
                                 indexIn(curve.at(1), kChannelCount),
                                 readKeys(curve.at(2), 0.001)});
    }
    for (const Json& curve : json.at("switches")) {
        const auto& added = motion.switchCurves.emplace_back(
            SwitchCurve{indexIn(curve.at(0), skeleton.switchCount), readKeys(curve.at(1), 1)});
        // A switch's value picks a bit of SlotLayer::values, so it must stay below 32.
        for (const Keyframe& key : added.keys) {
            require(key.value >= 0 && key.value < 32, "a switch has no such value");
        }
    }
    return motion;
}

}  // namespace

Skeleton readSkeleton(std::string_view json, std::string_view atlas) {
    const Json file = Json::parse(json);
    Skeleton skeleton{.origin = pointOf(file.at("origin")),
                      .scale = file.at("scale"),
                      .switchCount = static_cast<int>(file.at("switches").size())};
    for (const Json& bone : file.at("bones")) {
        // Only bones already read are valid parents, so going through the list in order meets each
        // parent before its children. A bone without one gets -1.
        const int parent =
            bone.contains("parent") ? indexIn(bone.at("parent"), skeleton.bones.size()) : -1;
        skeleton.bones.push_back(
            {bone.at("name"), parent, pointOf(bone.at("pivot")), bone.value("tilt", 0.0)});
    }
    for (const Json& slot : file.at("slots")) {
        // The size is the index that the slot is about to get, so this must come before the
        // push_back.
        skeleton.slotIndices.emplace(slot.at("name"), skeleton.slots.size());
        skeleton.slots.push_back({slot.at("name"), slot.at("alpha")});
    }

    const std::vector<Region> regions = readAtlas(atlas, skeleton.pages);
    std::vector<Lattice> binds;
    for (const Json& bind : file.at("binds")) binds.push_back(readLattice(bind, skeleton));
    for (const Json& layer : file.at("layers")) {
        skeleton.layers.push_back(readLayer(layer, skeleton, binds, regions));
    }
    for (const auto& [name, motion] : file.at("animations").items()) {
        skeleton.motions.emplace(name, readMotion(motion, skeleton));
    }
    return skeleton;
}

}  // namespace brambleden

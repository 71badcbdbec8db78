/*
 * Joins a shared skeleton to the state of one figure on screen: its animation track, the alpha of
 * each slot and the texture pages it has needed so far. Play and queue calls look a name up in the
 * skeleton and pass the entry to the track. Updates move the track's clock, and drawing turns its
 * pose into bone places, then mesh points, then one textured mesh for each visible layer.
 */
#include "engine/skeleton/figure.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/graph/canvas.h"
#include "engine/skeleton/animation_track.h"

namespace brambleden {
namespace {

std::shared_ptr<const Skeleton> loadSkeleton(const std::string& name) {
    const auto read = [&]() -> std::shared_ptr<Skeleton> {
        const auto json = files().readResource(name + ".json");
        if (!json) return nullptr;
        const auto atlas = files().readResource(name + ".atlas");
        if (!atlas) {
            // The shared asset goes by the .json name alone, so the atlas is reported here under
            // its own. The empty skeleton returned has no bones, which keeps find() from reporting
            // every animation as well.
            Assets::reportMissing(name + ".atlas");
            return std::make_shared<Skeleton>();
        }
        try {
            return std::make_shared<Skeleton>(readSkeleton(*json, *atlas));
        } catch (const std::exception&) {
            return nullptr;
        }
    };
    const auto skeleton = assets().shared<Skeleton>(name + ".json", read);
    return skeleton ? skeleton : std::make_shared<Skeleton>();
}

}  // namespace

struct Figure::State {
    explicit State(std::shared_ptr<const Skeleton> loaded)
        : skeleton(std::move(loaded)), track(*skeleton), pages(skeleton->pages.size()) {
        for (const SkeletonSlot& slot : skeleton->slots) alphas.push_back(slot.alpha);
    }

    std::optional<AnimationTrack::Entry> find(std::string_view animation, bool looped) const {
        const auto found = skeleton->motions.find(animation);
        // The entry's name views the map's key, not the caller's string, so it stays valid as long
        // as the skeleton does.
        if (found != skeleton->motions.end()) return {{found->first, &found->second, looped}};
        // A figure whose files are missing has been reported as a whole.
        if (!skeleton->bones.empty()) Assets::reportMissing(std::string(animation));
        return std::nullopt;
    }

    // A wardrobe is large, so a page is loaded only when it is worn.
    const Texture* page(int index) {
        if (!pages[index]) pages[index] = assets().picture(skeleton->pages[index]);
        return pages[index]->get();
    }

    // Ahead of their first drawing, which gives the host time to decode them.
    void loadWornPages() {
        for (const SlotLayer& layer : skeleton->layers) {
            if (alphas[layer.slot] > 0) page(layer.page);
        }
    }

    // Must stay above the track, which keeps a reference to the skeleton: members are built in
    // this order and destroyed in reverse.
    std::shared_ptr<const Skeleton> skeleton;
    AnimationTrack track;
    std::vector<double> alphas;
    // An empty optional means not asked for yet. One that holds a null pointer was asked for
    // without success, and is not tried again.
    std::vector<std::optional<std::shared_ptr<Texture>>> pages;
    bool lookIsNew = true;
};

Figure::Figure(std::string name)
    : name_(std::move(name)), state_(std::make_unique<State>(loadSkeleton(name_))) {
    enableUpdates();
}

Figure::Figure(std::string name, std::string_view animation) : Figure(std::move(name)) {
    play(animation);
}

Figure::~Figure() = default;

void Figure::play(std::string_view animation) {
    if (const auto entry = state_->find(animation, true)) state_->track.set(*entry);
}

void Figure::playOnce(std::string_view animation) {
    if (const auto entry = state_->find(animation, false)) state_->track.set(*entry);
}

void Figure::queue(std::string_view animation) {
    if (const auto entry = state_->find(animation, true)) state_->track.add(*entry);
}

void Figure::queueOnce(std::string_view animation) {
    if (const auto entry = state_->find(animation, false)) state_->track.add(*entry);
}

void Figure::playInTurn(const std::vector<std::string_view>& animations) {
    bool started = false;
    for (const std::string_view& animation : animations) {
        // The last is told by its address, not its name: in "a", "b", "a" the first "a" plays once
        // and only the final one loops. If the last is lacking, nothing loops and the one before
        // it holds its end.
        const auto entry = state_->find(animation, &animation == &animations.back());
        if (!entry) continue;
        // The first animation found replaces what was playing and the rest queue behind it. If
        // none is found, the track is left as it was.
        started ? state_->track.add(*entry) : state_->track.set(*entry);
        started = true;
    }
}

double Figure::duration(std::string_view animation) const {
    const auto entry = state_->find(animation, false);
    return entry ? entry->motion->duration : 0;
}

std::string_view Figure::currentAnimation() const {
    return state_->track.current();
}

bool Figure::hasSlot(std::string_view slot) const {
    return state_->skeleton->slotIndices.contains(slot);
}

double Figure::slotAlpha(std::string_view slot) const {
    const auto& indices = state_->skeleton->slotIndices;
    const auto found = indices.find(slot);
    // A lacking slot reads the same as a hidden one; hasSlot() tells them apart.
    return found == indices.end() ? 0 : state_->alphas[found->second];
}

void Figure::setSlotAlpha(std::string_view slot, double alpha) {
    const auto& indices = state_->skeleton->slotIndices;
    if (const auto found = indices.find(slot); found != indices.end()) {
        state_->alphas[found->second] = std::clamp(alpha, 0.0, 1.0);
        state_->lookIsNew = true;
    }
}

std::vector<std::string> Figure::shownSlots() const {
    std::vector<std::string> names;
    for (std::size_t slot = 0; slot < state_->alphas.size(); ++slot) {
        // The exact comparison works because setSlotAlpha() clamps: 1 or more is stored as exactly
        // 1, while a slot at 0.99 is not listed.
        if (state_->alphas[slot] == 1) names.push_back(state_->skeleton->slots[slot].name);
    }
    return names;
}

Rect Figure::boundingBox() const {
    return transform()(boundsOf(*state_->skeleton, state_->track.pose(), state_->alphas));
}

void Figure::update(double seconds) {
    // However many slots changed since the last update, the layers are gone through once. The flag
    // starts true, so the first update loads the initial look.
    if (std::exchange(state_->lookIsNew, false)) state_->loadWornPages();
    state_->track.advance(seconds);
}

void Figure::draw(Canvas& canvas, const Transform& toTarget) {
    const Skeleton& skeleton = *state_->skeleton;
    const SkeletonPose pose = state_->track.pose();
    const auto places = placeBones(skeleton.bones, pose.bones);
    std::vector<MeshPoint> points;
    for (const SlotLayer& layer : skeleton.layers) {
        // Rounded before the test, so an alpha of 0.001 gives 0 and the layer is skipped without
        // loading its page, while 0.002 gives 1 and is drawn.
        const auto opacity = static_cast<int>(std::lround(255 * state_->alphas[layer.slot]));
        const Texture* page = opacity > 0 && pose.shows(layer) ? state_->page(layer.page) : nullptr;
        if (!page) continue;
        points.clear();
        for (const BoundPoint& point : layer.mesh.points) {
            points.push_back({placePoint(point, places, skeleton), point.texel});
        }
        canvas.drawMesh(toTarget, points, layer.mesh.triangles, {page, drawColor().faded(opacity)});
    }
}

}  // namespace brambleden

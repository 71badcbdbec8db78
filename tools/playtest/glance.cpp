/*
 * Finds out what is drawn by walking the node tree of the shown scene. The walk carries two things
 * down: the transform to the layer's space and the window that is still in sight. It adds things
 * in drawing order, and the lookups rely on that when they take the last match as the topmost.
 */
#include "tools/playtest/glance.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/graph/label.h"
#include "engine/skeleton/figure.h"
#include "engine/widgets/progress.h"

namespace brambleden {
namespace {

// The text must begin with what precedes the first star; then every possible end of the star's run
// is tried. For "UI_*.png" and "UI_Next.png" the rest ".png" is tried on "Next.png", "ext.png" and
// so on until it fits. Without a star the two must be equal.
bool matches(std::string_view text, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // The end of the text counts as a place too, so that a star can stand for nothing.
    for (std::size_t rest = star; rest <= text.size(); ++rest) {
        if (matches(text.substr(rest), pattern.substr(star + 1))) return true;
    }
    return false;
}

// What the node shows, if anything, but not yet where.
std::optional<Seen> recognise(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        const auto* bar = dynamic_cast<const Progress*>(sprite);
        // A bar at 0 percent has a texture but shows none of it.
        if (!sprite->texture() || (bar && bar->percentage() <= 0)) return std::nullopt;
        return Seen{.kind = Seen::Kind::Sprite, .name = sprite->picture()};
    }
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (label->shownText().empty()) return std::nullopt;
        return Seen{.kind = Seen::Kind::Label, .name = label->shownText()};
    }
    if (const auto* figure = dynamic_cast<const Figure*>(&node)) {
        return Seen{.kind = Seen::Kind::Figure,
                    .name = figure->name(),
                    .animation = std::string(figure->currentAnimation()),
                    .slots = figure->shownSlots()};
    }
    return std::nullopt;
}

// `parentToLayer` takes the space of the node's parent to the layer's.
void collect(const Node& node, const Transform& parentToLayer, Rect window,
             std::vector<Seen>& things) {
    if (!node.isVisible()) return;
    const Transform toLayer = parentToLayer * node.transform();
    if (toLayer.isCollapsed()) return;

    // Opacity 0 hides only this node, and the walk still goes on to its children. An invisible or
    // collapsed node takes its whole branch with it.
    std::optional<Seen> seen = node.opacity() > 0 ? recognise(node) : std::nullopt;
    if (seen) {
        // A node's position and a figure's bounding box are in the parent's space, while the plain
        // rectangle from 0, 0 is in the node's own. Hence the two transforms.
        seen->position = parentToLayer(node.position());
        seen->box = seen->kind == Seen::Kind::Figure ? parentToLayer(node.boundingBox())
                                                     : toLayer(Rect{{0, 0}, node.size()});
        seen->inSight = seen->box.overlap(window);
        seen->opacity = node.opacity();
        seen->tint = node.tint();
    }
    // This comes after inSight, so the clip narrows the window for the children and not for the
    // node itself. The window is a copy, so siblings keep theirs.
    if (const auto clip = node.clipArea()) window = window.overlap(toLayer(*clip));

    const auto& children = node.children();
    auto child = children.begin();
    // Children with a negative z lie beneath their parent and must be listed before it. The split
    // works only while children are sorted by z.
    for (; child != children.end() && (*child)->z() < 0; ++child) {
        collect(**child, toLayer, window, things);
    }
    if (seen && !seen->inSight.size().isEmpty()) things.push_back(std::move(*seen));
    for (; child != children.end(); ++child) collect(**child, toLayer, window, things);
}

}  // namespace

Glance Glance::take() {
    Glance glance;
    if (const Scene* scene = director().shownScene()) {
        // The walk starts at the scene, above the layer, so the inverse cancels the layer's own
        // shift and scale on the way down.
        const Transform worldToLayer = scene->layer().worldTransform().inverse();
        collect(*scene, worldToLayer, worldToLayer(Rect{{0, 0}, director().visibleSize()}),
                glance.things_);
    }
    return glance;
}

std::vector<Seen> Glance::all(Seen::Kind kind, std::string_view pattern) const {
    std::vector<Seen> found;
    for (const Seen& thing : things_) {
        if (thing.kind == kind && matches(thing.name, pattern)) found.push_back(thing);
    }
    return found;
}

std::optional<Seen> Glance::topmost(Seen::Kind kind, std::string_view pattern) const {
    std::vector<Seen> found = all(kind, pattern);
    if (found.empty()) return std::nullopt;
    return std::move(found.back());
}

std::vector<Seen> Glance::sprites(std::string_view pattern) const {
    return all(Seen::Kind::Sprite, pattern);
}

std::vector<Seen> Glance::labels(std::string_view pattern) const {
    return all(Seen::Kind::Label, pattern);
}

std::optional<Seen> Glance::sprite(std::string_view pattern) const {
    return topmost(Seen::Kind::Sprite, pattern);
}

std::optional<Seen> Glance::label(std::string_view pattern) const {
    return topmost(Seen::Kind::Label, pattern);
}

std::optional<Seen> Glance::figure(std::string_view pattern) const {
    return topmost(Seen::Kind::Figure, pattern);
}

}  // namespace brambleden

#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace brambleden {
namespace {

// A finger that wanders less than this is still tapping.
constexpr double kTapSlop = 12;
// A fling loses this share of its speed a second, on a logarithmic scale.
constexpr double kFriction = 5;
constexpr double kSlowestGlide = 5;
// The fling's speed is the finger's over about this long.
constexpr double kSpeedMemory = 0.05;

}  // namespace

ScrollView::ScrollView(Size view, Size content) : content_(add()) {
    setSize(view);
    content_.setSize(content);
    jumpTo(Edge::Top);
    listen();
    enableUpdates();
}

Vec2 ScrollView::clamped(Vec2 place) const {
    const double spareWidth = size().width - content_.size().width;
    const double spareHeight = size().height - content_.size().height;
    // Content that is too small to scroll stays at the top left.
    return {std::clamp(place.x, std::min(spareWidth, 0.0), 0.0),
            std::clamp(place.y, spareHeight, std::max(spareHeight, 0.0))};
}

Vec2 ScrollView::positionAt(Edge edge) const {
    Vec2 place = content_.position();
    switch (edge) {
        case Edge::Left: place.x = 0; break;
        case Edge::Right: place.x = -content_.size().width; break;
        case Edge::Top: place.y = -content_.size().height; break;
        case Edge::Bottom: place.y = 0; break;
    }
    return clamped(place);
}

void ScrollView::halt() {
    content_.stopActions();
    velocity_ = {};
}

void ScrollView::jumpTo(Edge edge) {
    halt();
    content_.setPosition(positionAt(edge));
}

void ScrollView::scrollTo(Edge edge, double seconds) {
    halt();
    const Vec2 from = content_.position();
    const Vec2 to = positionAt(edge);
    content_.run(tween(seconds, [this, from, to](double progress) {
        content_.setPosition(mix(to, from, std::pow(1 - progress, 5)));
    }));
}

TouchReply ScrollView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled_ || !isTouchableAt(touch.location)) return TouchReply::Ignore;
    beginDrag(touch);
    return TouchReply::Swallow;
}

void ScrollView::beginDrag(const Touch& touch) {
    if (!touchEnabled_) return;
    velocity_ = {};
    drag_ = Drag{fromWorld(touch.location), content_.position(), content_.position()};
}

void ScrollView::drag(const Touch& touch) {
    if (!drag_ || !touchEnabled_) return;
    const Vec2 travel = fromWorld(touch.location) - drag_->fingerStart;
    if (!drag_->scrolling) {
        if (travel.length() < kTapSlop) return;
        // A glide goes on under a tap, but a drag takes over from wherever it has come to.
        halt();
        drag_->scrolling = true;
        drag_->contentStart = drag_->contentLastFrame = content_.position();
    }
    content_.setPosition(clamped(drag_->contentStart + travel));
}

void ScrollView::endDrag() {
    drag_.reset();
}

void ScrollView::update(double seconds) {
    if (seconds <= 0) return;
    const Vec2 place = content_.position();
    if (hasScrolledInDrag()) {
        const Vec2 latest = (place - drag_->contentLastFrame) * (1 / seconds);
        velocity_ = mix(latest, velocity_, std::exp(-seconds / kSpeedMemory));
        drag_->contentLastFrame = place;
    } else if (velocity_ != Vec2{}) {
        content_.setPosition(clamped(place + velocity_ * seconds));
        velocity_ = velocity_ * std::exp(-kFriction * seconds);
        if (velocity_.length() < kSlowestGlide) velocity_ = {};
    }
}

}  // namespace brambleden

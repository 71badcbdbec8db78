#include "engine/director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/playback.h"
#include "engine/engine.h"
#include "engine/graph/canvas.h"
#include "engine/ports/fonts.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brambleden {
namespace {

// After a stall the game goes on from where it was.
constexpr double kLongestFrame = 0.1;

// A scene leaves its memory scattered over the allocator's heaps, where it would stay resident
// until the same sizes are asked for again.
void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Size Director::visibleSize() const {
    return designSize_ ? *designSize_ : ports().view.frameSize();
}

Transform Director::worldToView() const {
    return stretchOver(visibleSize(), ports().view.frameSize());
}

void Director::runScene(const SceneFactory& make) {
    input_.setScene(nullptr);
    retireAll();
    stack_.push_back(make());
    directInput();
}

void Director::replaceScene(const SceneFactory& make, double fadeSeconds) {
    if (!acceptsChange()) return;
    if (stack_.empty()) return runScene(make);

    input_.setScene(nullptr);
    std::unique_ptr<Scene> leaving = std::move(stack_.back());
    stack_.pop_back();
    retireAll();
    outgoing_ = std::move(leaving);
    fadeSeconds_ = fadeSeconds;
    fadeElapsed_ = 0;
    stack_.push_back(make());
    // The rest of this frame still belongs to the scene that asked.
    outgoingHasTurn_ = true;
}

void Director::pushScene(const SceneFactory& make) {
    if (isFading()) return;
    if (inFrame_) {
        // The scene first finishes its frame, in which it may yet ask to be replaced.
        pendingCover_ = make;
        return;
    }
    input_.setScene(nullptr);
    stack_.push_back(make());
    directInput();
}

void Director::popScene() {
    if (isFading() || stack_.size() < 2) return;
    input_.setScene(nullptr);
    retired_.push_back(std::move(stack_.back()));
    stack_.pop_back();
    directInput();
}

void Director::retireAll() {
    if (outgoing_) retired_.push_back(std::move(outgoing_));
    for (auto& scene : stack_) retired_.push_back(std::move(scene));
    stack_.clear();
    outgoingHasTurn_ = false;
}

void Director::directInput() {
    const bool open = animating_ && !isFading() && !stack_.empty();
    input_.setScene(open ? stack_.back().get() : nullptr);
}

Scene* Director::shownScene() const {
    if (outgoing_ && fadeElapsed_ < fadeSeconds_ / 2) return outgoing_.get();
    return stack_.empty() ? nullptr : stack_.back().get();
}

void Director::stopAnimation() {
    animating_ = false;
    directInput();
}

void Director::startAnimation() {
    animating_ = true;
    directInput();
}

void Director::tick(double seconds) {
    if (!retired_.empty()) {
        retired_.clear();
        giveBackFreedMemory();
    }
    if (!animating_ || ended_ || stack_.empty()) return;
    seconds = std::clamp(seconds, 0.0, kLongestFrame);
    input_.beginFrame();

    if (outgoing_) {
        outgoingHasTurn_ = true;
        outgoing_->advanceTree(seconds);
        fadeElapsed_ += seconds;
    }
    outgoingHasTurn_ = false;
    if (outgoing_ && fadeElapsed_ + kTimeSlack >= fadeSeconds_) {
        outgoing_.reset();
        giveBackFreedMemory();
        directInput();
    }

    inFrame_ = true;
    stack_.back()->advanceTree(seconds);
    inFrame_ = false;
    if (pendingCover_) pushScene(std::exchange(pendingCover_, nullptr));

    // What is drawn from now on is wholly another scene's, and its letters are all it needs.
    if (std::exchange(lastShown_, shownScene()) != lastShown_) ports().fonts.forgetLetters();
}

void Director::render(DrawList& list) const {
    const Size pixels = ports().view.frameSize();
    Canvas canvas(list, pixels);
    if (Scene* scene = shownScene()) scene->drawTree(canvas, worldToView());
    if (outgoing_) {
        const double darkness = 1 - std::abs(2 * fadeElapsed_ / fadeSeconds_ - 1);
        const Color black = kBlack.faded(static_cast<int>(255 * darkness));
        canvas.drawQuad({}, {{0, 0}, pixels}, {.color = black});
    }
}

}  // namespace brambleden

/*
 * Builds a side panel of tool buttons and, for each tool, a scrolling strip of item buttons on the
 * bottom panel. Taps go to the listener, which is captured by reference and must outlive the
 * buttons. At most one strip shows at a time, because showItems hides them all first. The video
 * locks live in the global VID_CHECK, outside the panels.
 */
#include "scenes/makeover/makeup_panels.h"

#include "app/kit/motions.h"
#include "app/toolkit.h"

namespace brambleden {
namespace {

constexpr int kFreeItems = 2;
constexpr Vec2 kToolSlide{200, 0};

std::uint8_t& videoFlag(MakeupItem item) {
    // Each tool has a run of 15 slots. Tool number 2 with item 3 uses slot 33, and item numbers
    // above 15 would run into the next tool's slots.
    return VID_CHECK[15 * item.toolNumber() + item.number];
}

}  // namespace

bool VideoLock(MakeupItem item) {
    // Items 1 and 2 are open whatever their flags say.
    return item.number > kFreeItems && videoFlag(item) == 0;
}

MakeupPanels::MakeupPanels(Node& scene, Listener& listener)
    : itemPanel_(Gen.GetSprite(scene, 1, "MakeupPanel1.png", nearBottom(384, 30))),
      toolPanel_(Gen.GetSprite(scene, 1, "MakeupPanel2.png", {-130, 510})) {
    ScrollView& tools = toolPanel_.add<ScrollView>(Size{130, 495}, Size{130, 500});
    tools.setPosition({30, 50});
    for (int number = 1; number <= kMakeupTools; ++number) {
        const auto tool = static_cast<MakeupTool>(number);
        Button& button = tools.content().add<Button>(format("MakeupPnlBtn%i.png", number));
        button.setPosition({65, 445 - 100 * (number - 1)});
        button.onTap([&listener, tool] { listener.toolTapped(tool); });
        stripOf(tool) = addStrip(tool, listener);
    }
    // This has to follow the loop, since it goes through the view of every strip.
    hideItems();
}

MakeupPanels::Strip MakeupPanels::addStrip(MakeupTool tool, Listener& listener) {
    Strip strip{&itemPanel_.add<ScrollView>(Size{768, 110}, Size{1500, 110}), {}};
    strip.view->setPosition({0, 155});
    for (int number = 1; number <= kItemsPerTool; ++number) {
        const MakeupItem item{tool, number};
        Button& button = strip.view->content().add<Button>(
            format("MakeupPnlBtn%i%i.png", item.toolNumber(), number));
        button.setPosition({75 + 150 * (number - 1), 55});
        button.onTap([&listener, item] { listener.itemTapped(item); });

        Sprite& badge = Gen.GetSprite(button, 1, "videoadbtn.png", button.centre());
        // The flag is read only once for the badge, when the strip is built, so unlock must hide
        // the badge itself.
        badge.setVisible(VideoLock(item));
        strip.badges[number - 1] = &badge;
    }
    return strip;
}

void MakeupPanels::bringIn() {
    toolPanel_.run(slideIn(0.5, kToolSlide));
}

void MakeupPanels::takeAway() {
    toolPanel_.run(slideOut(0.5, -kToolSlide));
    hideItems();
}

void MakeupPanels::showItems(MakeupTool tool) {
    hideItems();
    ScrollView& view = *stripOf(tool).view;
    view.setVisible(true);
    // The strip opens at its far end and runs back to the first item in half a second.
    view.jumpTo(ScrollView::Edge::Right);
    view.scrollTo(ScrollView::Edge::Left, 0.5);
}

void MakeupPanels::hideItems() {
    for (const Strip& strip : strips_) strip.view->setVisible(false);
}

void MakeupPanels::unlock(MakeupItem item) {
    videoFlag(item) = 1;
    stripOf(item.tool).badges[item.number - 1]->setVisible(false);
}

void MakeupPanels::setEnabled(bool enabled) {
    itemPanel_.setEnabled(enabled);
    toolPanel_.setEnabled(enabled);
}

}  // namespace brambleden

// The row of buttons from which the tools of body care are taken, a few at a time.
#pragma once

#include "app/toolkit.h"

namespace brambleden {

enum class BodyStep { Soap, RinseSoap, DrySoap, Scrub, RinseScrub, DryScrub, File, Polish, Spray };

class BodyToolBar {
public:
    // Every button waits below the screen. Without the nail file, those after it close the gap.
    BodyToolBar(Node& scene, bool withFile);

    const Sprite& button(BodyStep step) const { return *entry(step).button; }

    // The buttons from one step to another.
    void raise(BodyStep first, BodyStep last, double delay);
    void lower(BodyStep first, BodyStep last);

    // A button's icon is faint while its tool is out.
    void lend(BodyStep step);
    void takeBack(BodyStep step, double delay);
    void tick(BodyStep step);

private:
    struct Entry {
        Sprite* button;
        Sprite* icon;
        Sprite* tick;
    };

    const Entry& entry(BodyStep step) const { return entries_[static_cast<int>(step)]; }
    void move(BodyStep first, BodyStep last, const Action& motion);

    std::vector<Entry> entries_;
};

}  // namespace brambleden

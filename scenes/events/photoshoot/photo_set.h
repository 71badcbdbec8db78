// What the studio's camera sees: the painted backdrop, with the heroine posing in front of it.
#pragma once

#include <span>

#include "app/toolkit.h"

namespace brambleden {

// The backdrops and tints on offer. The set starts with the last backdrop, untinted.
struct SetChoices {
    int backdrops;
    std::span<const Color> tints;
};

class PhotoSet : public Sprite {
public:
    explicit PhotoSet(const SetChoices& choices);

    Figure& heroine() const { return heroine_; }

    // Each goes one further round its own cycle.
    void nextBackdrop();
    void nextTint();
    void PoseCycle();
    bool isHoldingPose() const { return heroine_.actionCount() > 0; }

    // Writes the set alone, in its true proportions and on a clear ground, as an AlbumPhoto.
    void saveAlbumPhoto(const std::string& name);

private:
    void showBackdrop(int number);

    SetChoices choices_;
    Figure& heroine_;
    int backdrop_ = 0;
    std::size_t tintsUsed_ = 0;
    std::size_t posesStruck_ = 0;
};

}  // namespace brambleden

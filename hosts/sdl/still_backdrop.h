// Most of a scene stands still behind what moves. The batches at the bottom of a list that have
// stayed the same for a while are painted once onto a texture of the frame's size, which is drawn
// in their place, solid, for as long as they stay. Without a GPU that spares nearly all they cost.
#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ports/graphics.h"

namespace brambleden {

class StillBackdrop {
public:
    // How many frames the batches must stay the same before they are painted once.
    static constexpr int kSettlingFrames = 30;

    StillBackdrop();
    ~StillBackdrop();

    // What to draw over an opaque background in place of `list`: the list itself, or one that
    // starts with the copy. `paint` draws a list onto the renderer's target, background and all.
    const DrawList& standIn(SDL_Renderer* renderer, const DrawList& list,
                            const std::function<void(const DrawList&)>& paint);
    // How many batches of the last list the copy stood in for.
    std::size_t batchesStoodIn() const { return copied_; }

private:
    class Copy;

    std::size_t batchesAlikeBefore(const DrawList& list) const;
    void remember(const DrawList& list);

    // The last list, with its textures' serial numbers: an address can be taken again.
    DrawList last_;
    std::vector<std::uint64_t> lastTextures_;
    // For each of the first batches that stayed the same, for how many frames in a row.
    std::vector<int> stillFor_;
    std::unique_ptr<Copy> copy_;
    std::size_t copied_ = 0;
    DrawList standIn_;
};

}  // namespace brambleden

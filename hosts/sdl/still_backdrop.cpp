/*
 * Spares the renderer the first batches of a list while they stay the same from frame to frame.
 * standIn() compares each list with the one before, counts for how many frames each leading batch
 * has been alike, and has the settled ones painted once into a texture. From then on it returns a
 * list that begins with that copy and goes on with the remaining batches. A change in a copied
 * batch drops the copy, and the list is drawn as it came until enough batches have settled again.
 */
#include "hosts/sdl/still_backdrop.h"

#include <algorithm>
#include <span>

#include "hosts/sdl/bitmap.h"
#include "hosts/sdl/sdl_texture.h"

namespace brambleden {
namespace {

// One picture costs as much as its copy.
constexpr std::size_t kLeastBatches = 2;

std::uint64_t serialOf(const Texture* texture) {
    // Serials start at 1, so 0 is free to stand for no texture.
    return texture ? static_cast<const SdlTexture*>(texture)->serial() : 0;
}

bool same(const Vertex& one, const Vertex& other) {
    return one.x == other.x && one.y == other.y && one.u == other.u && one.v == other.v &&
           one.color == other.color;
}

}  // namespace

// What the first batches painted, over the background. It covers the frame wholly, and is drawn
// pixel for pixel, so never smoothed.
class StillBackdrop::Copy : public SdlTexture {
public:
    Copy(SDL_Renderer* renderer, Size size)
        : renderer_(renderer),
          size_(size),
          texture_(SDL_CreateTexture(renderer, kBitmapFormat, SDL_TEXTUREACCESS_TARGET,
                                     static_cast<int>(size.width), static_cast<int>(size.height))) {
        if (texture_) SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    }

    // Also when the renderer could not make the texture: it would not make it the next time.
    bool isFor(SDL_Renderer* renderer, Size size) const {
        return renderer == renderer_ && size == size_;
    }

    Size size() const override { return size_; }
    Upload uploadedTo(SDL_Renderer*, double) const override { return wholly(texture_.get()); }
    Cover coverOver(const Rect&) const override { return Cover::Solid; }

    bool paint(const DrawList& list, std::size_t batches,
               const std::function<void(const DrawList&)>& paint) {
        // The frame may be on its way into a bitmap instead of the window, so the target is noted
        // and put back.
        SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
        if (!texture_ || SDL_SetRenderTarget(renderer_, texture_.get()) != 0) return false;
        // All vertices and indices go along, as the batches point into them by position.
        paint({list.size,
               list.vertices,
               list.indices,
               {list.batches.begin(), list.batches.begin() + static_cast<long>(batches)}});
        // Back to the window, SDL also brings back the part of it that was drawn into.
        return SDL_SetRenderTarget(renderer_, target) == 0;
    }

private:
    SDL_Renderer* renderer_;
    Size size_;
    TextureHandle texture_;
};

StillBackdrop::StillBackdrop() = default;
StillBackdrop::~StillBackdrop() = default;

const DrawList& StillBackdrop::standIn(SDL_Renderer* renderer, const DrawList& list,
                                       const std::function<void(const DrawList&)>& paint) {
    // Has to come before remember(), which overwrites the list it compares with.
    const std::size_t alike = batchesAlikeBefore(list);
    remember(list);
    // Batches from the first changed one on lose their count. If the third of four changes, counts
    // of 5, 5, 5, 5 become 6, 6, and in the next unchanged frame 7, 7, 1, 1. Counts therefore
    // never rise along the list, and the first one too low ends the settled part.
    stillFor_.resize(alike, 0);
    for (int& frames : stillFor_) ++frames;
    // The copy holds a batch that has changed.
    if (copied_ > alike) copied_ = 0;

    const auto settled = static_cast<std::size_t>(
        std::ranges::find_if(stillFor_, [](int frames) { return frames < kSettlingFrames; }) -
        stillFor_.begin());
    // A copy is painted anew only when it can take in more batches than it has.
    if (settled >= kLeastBatches && settled > copied_) {
        if (!copy_ || !copy_->isFor(renderer, list.size))
            copy_ = std::make_unique<Copy>(renderer, list.size);
        // If painting fails nothing counts as copied, and the caller gets its own list back.
        copied_ = copy_->paint(list, settled, paint) ? settled : 0;
    }
    if (copied_ == 0) return list;

    standIn_.size = list.size;
    // All vertices and indices are kept, even those of the copied batches, so that the later
    // batches' positions still hold. The copy's corners go at the end: after 400 vertices its
    // firstVertex is 400, and its indices 0 to 3 count from there.
    standIn_.vertices.assign(list.vertices.begin(), list.vertices.end());
    standIn_.indices.assign(list.indices.begin(), list.indices.end());
    const DrawList::Batch copy{.texture = copy_.get(),
                               .firstVertex = static_cast<int>(standIn_.vertices.size()),
                               .vertexCount = 4,
                               .firstIndex = static_cast<int>(standIn_.indices.size()),
                               .indexCount = 6};
    const auto width = static_cast<float>(list.size.width);
    const auto height = static_cast<float>(list.size.height);
    standIn_.vertices.insert(standIn_.vertices.end(), {{0, 0, kWhite, 0, 0},
                                                       {width, 0, kWhite, 1, 0},
                                                       {width, height, kWhite, 1, 1},
                                                       {0, height, kWhite, 0, 1}});
    standIn_.indices.insert(standIn_.indices.end(), {0, 1, 2, 0, 2, 3});
    standIn_.batches.assign({copy});
    standIn_.batches.insert(standIn_.batches.end(),
                            list.batches.begin() + static_cast<long>(copied_), list.batches.end());
    // Belongs to this object and is overwritten by a later call.
    return standIn_;
}

std::size_t StillBackdrop::batchesAlikeBefore(const DrawList& list) const {
    if (list.size != last_.size) return 0;
    std::size_t count = 0;
    for (; count < list.batches.size() && count < last_.batches.size(); ++count) {
        const DrawList::Batch& now = list.batches[count];
        const DrawList::Batch& then = last_.batches[count];
        // The earlier list's texture may be gone by now, so its remembered serial is compared and
        // its pointer is never followed.
        if (serialOf(now.texture) != lastTextures_[count] || now.blend != then.blend ||
            now.vertexCount != then.vertexCount || now.indexCount != then.indexCount)
            break;
        const auto corners = [](const DrawList& of, const DrawList::Batch& batch) {
            return std::span(of.vertices.data() + batch.firstVertex, batch.vertexCount);
        };
        const auto indices = [](const DrawList& of, const DrawList::Batch& batch) {
            return std::span(of.indices.data() + batch.firstIndex, batch.indexCount);
        };
        // Compares contents, not positions, so a batch that has merely moved within the list's
        // arrays still counts as alike.
        if (!std::ranges::equal(corners(list, now), corners(last_, then), same) ||
            !std::ranges::equal(indices(list, now), indices(last_, then)))
            break;
    }
    return count;
}

void StillBackdrop::remember(const DrawList& list) {
    last_ = list;
    lastTextures_.clear();
    // Serials are read now, while the textures of this list still exist.
    for (const DrawList::Batch& batch : list.batches)
        lastTextures_.push_back(serialOf(batch.texture));
}

}  // namespace brambleden

#include "hosts/sdl/shared_pages.h"

#include <algorithm>
#include <vector>

#include "hosts/sdl/sdl_texture.h"

namespace brambleden {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = 512;
// Each picture is framed by a copy of its own edge, so that smoothing at the edge mixes in
// nothing of its neighbours and the edge looks as it would on a texture of its own.
constexpr int kFrame = 1;

Bitmap framed(const Bitmap& bitmap) {
    Bitmap out(bitmap.width + 2 * kFrame, bitmap.height + 2 * kFrame);
    for (int y = 0; y < out.height; ++y) {
        const int from = std::clamp(y - kFrame, 0, bitmap.height - 1);
        for (int x = 0; x < out.width; ++x)
            out.at(x, y) = bitmap.at(std::clamp(x - kFrame, 0, bitmap.width - 1), from);
    }
    return out;
}

double areaOf(const SDL_Rect& rect) {
    return double(rect.w) * rect.h;
}

}  // namespace

// Its free space is a set of rectangles. A picture takes the corner of the smallest that holds
// it, and what is left of that beside and below it stays free. A picture that goes frees its own.
class SharedPage {
public:
    explicit SharedPage(SDL_Renderer* renderer)
        : renderer_(renderer),
          texture_(smoothTexture(renderer, {kPageSide, kPageSide})),
          free_{{0, 0, kPageSide, kPageSide}} {}

    bool isFor(SDL_Renderer* renderer) const { return texture_ && renderer == renderer_; }
    SDL_Texture* texture() const { return texture_.get(); }

    // The place of the frame and picture.
    std::optional<SDL_Rect> paste(const Bitmap& slot) {
        const auto fits = [&](const SDL_Rect& space) {
            return space.w >= slot.width && space.h >= slot.height;
        };
        auto best = free_.end();
        for (auto space = free_.begin(); space != free_.end(); ++space) {
            if (fits(*space) && (best == free_.end() || areaOf(*space) < areaOf(*best)))
                best = space;
        }
        if (best == free_.end()) return std::nullopt;

        const SDL_Rect space = *best;
        const SDL_Rect area{space.x, space.y, slot.width, slot.height};
        if (!paint(renderer_, texture_.get(), &area, slot)) return std::nullopt;

        free_.erase(best);
        const SDL_Rect beside{area.x + area.w, area.y, space.w - area.w, area.h};
        const SDL_Rect below{space.x, area.y + area.h, space.w, space.h - area.h};
        for (const SDL_Rect& left : {beside, below})
            if (left.w > 0 && left.h > 0) free_.push_back(left);
        return area;
    }

    void release(const SDL_Rect& area) { free_.push_back(area); }

private:
    SDL_Renderer* renderer_;
    TextureHandle texture_;
    std::vector<SDL_Rect> free_;
};

std::optional<PlaceOnPage> PlaceOnPage::take(SDL_Renderer* renderer, const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) > kLargestShared || bitmap.pixels.empty())
        return std::nullopt;
    // The page last placed on comes first, so that pictures which are drawn together, such as
    // those of a figure, mostly share one. A page goes as soon as nothing is placed on it.
    static std::vector<std::weak_ptr<SharedPage>> pages;
    std::erase_if(pages, [](const auto& page) { return page.expired(); });

    const Bitmap slot = framed(bitmap);
    for (auto known = pages.begin(); known != pages.end(); ++known) {
        const std::shared_ptr<SharedPage> page = known->lock();
        if (!page->isFor(renderer)) continue;
        if (const auto area = page->paste(slot)) {
            std::rotate(pages.begin(), known, known + 1);
            return PlaceOnPage(page, *area);
        }
    }
    const auto page = std::make_shared<SharedPage>(renderer);
    if (!page->isFor(renderer)) return std::nullopt;
    const auto area = page->paste(slot);
    if (!area) return std::nullopt;
    pages.insert(pages.begin(), page);
    return PlaceOnPage(page, *area);
}

PlaceOnPage::PlaceOnPage(PlaceOnPage&& other) noexcept
    : page_(std::move(other.page_)), area_(other.area_) {}

PlaceOnPage& PlaceOnPage::operator=(PlaceOnPage&& other) noexcept {
    if (this == &other) return *this;
    if (page_) page_->release(area_);
    page_ = std::move(other.page_);
    area_ = other.area_;
    return *this;
}

PlaceOnPage::~PlaceOnPage() {
    if (page_) page_->release(area_);
}

Upload PlaceOnPage::upload() const {
    return {page_->texture(),
            Rect(area_.x + kFrame, area_.y + kFrame, area_.w - 2 * kFrame, area_.h - 2 * kFrame),
            {kPageSide, kPageSide}};
}

}  // namespace brambleden

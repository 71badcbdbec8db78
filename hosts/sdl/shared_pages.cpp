#include "hosts/sdl/shared_pages.h"

#include <algorithm>
#include <utility>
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

// Its free space is kept as the largest rectangles that lie between the pictures on it, which may
// overlap. A picture takes the corner of the smallest that holds it. When pictures go, the free
// space is worked out anew from those that stay, so that the places they leave join up again.
class SharedPage {
public:
    explicit SharedPage(SDL_Renderer* renderer)
        : renderer_(renderer),
          texture_(smoothTexture(renderer, {kPageSide, kPageSide})),
          free_{kWholePage} {}

    bool isFor(SDL_Renderer* renderer) const { return texture_ && renderer == renderer_; }
    SDL_Texture* texture() const { return texture_.get(); }

    // The place of the frame and picture.
    std::optional<SDL_Rect> paste(const Bitmap& slot) {
        if (std::exchange(somethingWent_, false)) {
            free_ = {kWholePage};
            for (const SDL_Rect& area : taken_) cutOut(area);
        }
        const auto fits = [&](const SDL_Rect& space) {
            return space.w >= slot.width && space.h >= slot.height;
        };
        auto best = free_.end();
        for (auto space = free_.begin(); space != free_.end(); ++space) {
            if (fits(*space) && (best == free_.end() || areaOf(*space) < areaOf(*best)))
                best = space;
        }
        if (best == free_.end()) return std::nullopt;

        const SDL_Rect area{best->x, best->y, slot.width, slot.height};
        if (!paint(renderer_, texture_.get(), &area, slot)) return std::nullopt;
        taken_.push_back(area);
        cutOut(area);
        return area;
    }

    void release(const SDL_Rect& area) {
        const auto place = std::ranges::find_if(
            taken_, [&](const SDL_Rect& taken) { return taken.x == area.x && taken.y == area.y; });
        if (place == taken_.end()) return;
        *place = taken_.back();
        taken_.pop_back();
        somethingWent_ = true;
    }

private:
    static constexpr SDL_Rect kWholePage{0, 0, kPageSide, kPageSide};

    // Each free rectangle that the area overlaps gives way to the parts of it left, right, above
    // and below the area, and of all of them only those that no other holds are kept.
    void cutOut(const SDL_Rect& area) {
        std::vector<SDL_Rect> pieces;
        for (const SDL_Rect& space : free_) {
            if (!SDL_HasIntersection(&space, &area)) {
                pieces.push_back(space);
                continue;
            }
            const int right = space.x + space.w, bottom = space.y + space.h;
            const int areaRight = area.x + area.w, areaBottom = area.y + area.h;
            if (area.x > space.x) pieces.push_back({space.x, space.y, area.x - space.x, space.h});
            if (areaRight < right)
                pieces.push_back({areaRight, space.y, right - areaRight, space.h});
            if (area.y > space.y) pieces.push_back({space.x, space.y, space.w, area.y - space.y});
            if (areaBottom < bottom)
                pieces.push_back({space.x, areaBottom, space.w, bottom - areaBottom});
        }
        free_.clear();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto holds = [&](std::size_t j) {
                const SDL_Rect &outer = pieces[j], &inner = pieces[i];
                const bool same = outer.x == inner.x && outer.y == inner.y && outer.w == inner.w &&
                                  outer.h == inner.h;
                return j != i && (!same || j < i) && outer.x <= inner.x && outer.y <= inner.y &&
                       outer.x + outer.w >= inner.x + inner.w &&
                       outer.y + outer.h >= inner.y + inner.h;
            };
            bool isHeld = false;
            for (std::size_t j = 0; j < pieces.size() && !isHeld; ++j) isHeld = holds(j);
            if (!isHeld) free_.push_back(pieces[i]);
        }
    }

    SDL_Renderer* renderer_;
    TextureHandle texture_;
    std::vector<SDL_Rect> free_;
    std::vector<SDL_Rect> taken_;
    bool somethingWent_ = false;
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

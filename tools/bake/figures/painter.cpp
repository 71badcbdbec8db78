#include "tools/bake/figures/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brambleden {
namespace {

constexpr std::array<std::uint8_t, 4> kPaper{226, 232, 240, 255};
constexpr int kOversampling = 2;

struct Corner {
    Vec2 pixel;
    Vec2 texel;
};

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Blends the four texels around a point onto an opaque pixel.
void dab(const Image& page, Vec2 texel, std::uint8_t* pixel) {
    const float x = texel.x * page.width - 0.5F;
    const float y = texel.y * page.height - 0.5F;
    std::array<float, 4> sum{};
    for (const float row : {std::floor(y), std::floor(y) + 1}) {
        for (const float column : {std::floor(x), std::floor(x) + 1}) {
            if (row < 0 || column < 0 || row >= page.height || column >= page.width) continue;
            const auto* from = &page.rgba[static_cast<int>(row * page.width + column) * 4];
            const float cover = (1 - std::abs(x - column)) * (1 - std::abs(y - row)) * from[3] / 255;
            for (int channel = 0; channel < 3; ++channel) sum[channel] += from[channel] * cover;
            sum[3] += cover;
        }
    }
    for (int channel = 0; channel < 3; ++channel) {
        pixel[channel] = std::min(255.0F, sum[channel] + pixel[channel] * (1 - sum[3]) + 0.5F);
    }
}

void fill(Image& image, const Image& page, const Corner& a, const Corner& b, const Corner& c) {
    const Vec2 toB = b.pixel - a.pixel;
    const Vec2 toC = c.pixel - a.pixel;
    const float area = cross(toB, toC);
    if (area == 0) return;
    const auto [left, right] = std::minmax({a.pixel.x, b.pixel.x, c.pixel.x});
    const auto [top, bottom] = std::minmax({a.pixel.y, b.pixel.y, c.pixel.y});
    for (int y = std::max(0.0F, top); y < std::min<float>(image.height, bottom); ++y) {
        for (int x = std::max(0.0F, left); x < std::min<float>(image.width, right); ++x) {
            // Off the pixel's centre, so that no sample lies on an edge that two triangles share.
            const Vec2 to = Vec2{x + 0.513F, y + 0.471F} - a.pixel;
            const float ofB = cross(to, toC) / area;
            const float ofC = cross(toB, to) / area;
            if (ofB < 0 || ofC < 0 || ofB + ofC > 1) continue;
            dab(page, a.texel * (1 - ofB - ofC) + b.texel * ofB + c.texel * ofC,
                &image.rgba[(y * image.width + x) * 4]);
        }
    }
}

Image shrunk(const Image& large) {
    Image small = clearImage(large.width / kOversampling, large.height / kOversampling);
    for (std::size_t at = 0; at < small.rgba.size(); ++at) {
        const std::size_t x = at / 4 % small.width * kOversampling;
        const std::size_t y = at / 4 / small.width * kOversampling;
        int sum = 0;
        for (int sample = 0; sample < kOversampling * kOversampling; ++sample) {
            const std::size_t row = y + sample / kOversampling;
            sum += large.rgba[(row * large.width + x + sample % kOversampling) * 4 + at % 4];
        }
        small.rgba[at] = sum / (kOversampling * kOversampling);
    }
    return small;
}

}  // namespace

Painter::Painter(const FigureSource& source) : pages_(source.pages()) {
    std::string atlas;
    for (const Page& page : pages_) atlas += page.atlasLines();
    skeleton_ = readSkeleton(source.json(), atlas);
}

Image Painter::paint(const Pose& pose, const std::vector<bool>& shownSlots, const ViewBox& view,
                     float zoom) {
    zoom *= kOversampling;
    Image image = clearImage(static_cast<int>(view.width * zoom), static_cast<int>(view.height * zoom));
    for (std::size_t at = 0; at < image.rgba.size(); ++at) image.rgba[at] = kPaper[at % 4];

    const auto places = placeBones(skeleton_.bones, pose.bones);
    for (const SlotLayer& layer : skeleton_.layers) {
        if (!shownSlots[layer.slot] || !pose.shows(layer)) continue;
        if (!rendered_.contains(layer.page)) rendered_[layer.page] = pages_[layer.page].render();
        std::vector<Corner> corners;
        for (const int index : layer.mesh.triangles) {
            const MeshPoint& point = layer.mesh.points[index];
            const Vec2 place = placePoint(point, places, skeleton_);
            const Vec2 inView{static_cast<float>(place.x - view.x),
                              static_cast<float>(-place.y - view.y)};
            corners.push_back({inView * zoom, point.texel});
        }
        for (std::size_t at = 0; at < corners.size(); at += 3) {
            fill(image, rendered_[layer.page], corners[at], corners[at + 1], corners[at + 2]);
        }
    }
    return shrunk(image);
}

}  // namespace brambleden

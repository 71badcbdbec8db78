/*
 * Paints the triangles of a posed skeleton in software. The constructor reads the skeleton from
 * the source's JSON and the atlas text of its pages; wearing and poseOf then turn text into the
 * alphas and the pose that paint takes. Painting goes through the layers in order, places their
 * mesh points by the bones and fills triangles in an enlarged image with premultiplied colours,
 * which is averaged down at the end. Pictures of pages are rendered when first needed and kept for
 * later calls.
 */
#include "tools/bake/figures/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "tools/bake/core/files.h"

namespace brambleden {
namespace {

// Samples along each side of a pixel, so four to a pixel.
constexpr int kOversampling = 2;

// The pixel is a place in the enlarged image, the texel a share of the page's width and height.
struct Corner {
    Vec2 pixel;
    Vec2 texel;
};

double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Blends the four texels around a point onto a premultiplied pixel.
void dab(const Image& page, Vec2 texel, std::uint8_t* pixel) {
    // Texel centres lie at halves. On a page 4 wide, 0.5 becomes 1.5, halfway between columns 1
    // and 2, which then weigh the same.
    const double x = texel.x * page.width - 0.5;
    const double y = texel.y * page.height - 0.5;
    std::array<double, 4> sum{};
    for (const double row : {std::floor(y), std::floor(y) + 1}) {
        for (const double column : {std::floor(x), std::floor(x) + 1}) {
            // What lies beyond the page counts as clear, so a drawing at its border fades out.
            if (row < 0 || column < 0 || row >= page.height || column >= page.width) continue;
            const auto* from = &page.rgba[static_cast<int>(row * page.width + column) * 4];
            const double cover =
                (1 - std::abs(x - column)) * (1 - std::abs(y - row)) * from[3] / 255;
            for (int channel = 0; channel < 3; ++channel) sum[channel] += from[channel] * cover;
            sum[3] += 255 * cover;
        }
    }
    for (int channel = 0; channel < 4; ++channel) {
        // What is already there shows through by the share that the new colour leaves open. The
        // added half rounds to the nearest value, and the limit keeps that within a byte.
        pixel[channel] = std::min(255.0, sum[channel] + pixel[channel] * (1 - sum[3] / 255) + 0.5);
    }
}

// Weighs the three corners at each pixel by signed areas. As these are divided by the triangle's
// own signed area, both windings work; a triangle without area is left out before that division.
void fill(Image& image, const Image& page, const Corner& a, const Corner& b, const Corner& c) {
    const Vec2 toB = b.pixel - a.pixel;
    const Vec2 toC = c.pixel - a.pixel;
    const double area = cross(toB, toC);
    if (area == 0) return;
    const auto [left, right] = std::minmax({a.pixel.x, b.pixel.x, c.pixel.x});
    const auto [top, bottom] = std::minmax({a.pixel.y, b.pixel.y, c.pixel.y});
    for (int y = std::max(0.0, top); y < std::min<double>(image.height, bottom); ++y) {
        for (int x = std::max(0.0, left); x < std::min<double>(image.width, right); ++x) {
            // Off the pixel's centre, so that no sample lies on an edge that two triangles share.
            const Vec2 to = Vec2{x + 0.513, y + 0.471} - a.pixel;
            // With corners at (0, 0), (4, 0) and (0, 4) the area is 16. The sample of pixel (1, 0)
            // gets 1.513 * 4 / 16 = 0.378 of b and 4 * 0.471 / 16 = 0.118 of c; the remaining
            // 0.504 is a's.
            const double ofB = cross(to, toC) / area;
            const double ofC = cross(toB, to) / area;
            if (ofB < 0 || ofC < 0 || ofB + ofC > 1) continue;
            dab(page, a.texel * (1 - ofB - ofC) + b.texel * ofB + c.texel * ofC,
                &image.rgba[(y * image.width + x) * 4]);
        }
    }
}

// Averages the samples of each pixel, and makes its alpha straight again.
Image shrunk(const Image& large) {
    constexpr int kSamples = kOversampling * kOversampling;
    Image small = clearImage(large.width / kOversampling, large.height / kOversampling);
    for (int at = 0; at < small.width * small.height; ++at) {
        std::array<int, 4> sum{};
        for (int sample = 0; sample < kSamples; ++sample) {
            const int x = at % small.width * kOversampling + sample % kOversampling;
            const int y = at / small.width * kOversampling + sample / kOversampling;
            for (int channel = 0; channel < 4; ++channel) {
                sum[channel] += large.rgba[(y * large.width + x) * 4 + channel];
            }
        }
        // Dividing by the summed alpha undoes the premultiplying. Two opaque red samples and two
        // clear ones sum to 510 in red and in alpha: red stays 255, while alpha becomes 510 / 4 =
        // 127. Clear pixels are skipped, as they would divide by zero.
        for (int channel = 0; channel < 3 && sum[3] > 0; ++channel) {
            small.rgba[at * 4 + channel] = std::min(255, sum[channel] * 255 / sum[3]);
        }
        small.rgba[at * 4 + 3] = sum[3] / kSamples;
    }
    return small;
}

}  // namespace

// The pages are held by reference and must outlive the painter. Their atlas lines are joined in
// the order of pages_, because paint uses a layer's page as an index into it.
Painter::Painter(const FigureSource& source) : pages_(source.pages()) {
    std::string atlas;
    for (const Page& page : pages_) atlas += page.atlasLines();
    skeleton_ = readSkeleton(source.json(), atlas);
}

std::vector<double> Painter::wearing(const std::string& patterns) const {
    std::vector<double> alphas;
    for (const SkeletonSlot& slot : skeleton_.slots) {
        alphas.push_back(slot.alpha);
        // Later patterns win: with "-A A", a slot that both match ends at 1. A slot that no
        // pattern matches keeps its set-up alpha.
        for (const std::string& pattern : wordsOf(patterns)) {
            const bool off = pattern.starts_with('-');
            if (matches(slot.name, {pattern.substr(off)})) alphas.back() = off ? 0 : 1;
        }
    }
    return alphas;
}

SkeletonPose Painter::poseOf(const std::string& shot) const {
    if (shot == "rest") return SkeletonPose::atRest(skeleton_);
    const auto at = shot.find('@');
    const auto found = skeleton_.motions.find(shot.substr(0, at));
    if (found == skeleton_.motions.end() || at == shot.npos) {
        throw std::runtime_error('"' + shot + "\" is no moment of an animation");
    }
    return SkeletonPose::during(skeleton_, found->second, std::stod(shot.substr(at + 1)));
}

Image Painter::paint(const SkeletonPose& pose, const std::vector<double>& alphas,
                     const ViewBox& view, double zoom) {
    zoom *= kOversampling;
    Image image =
        clearImage(static_cast<int>(view.width * zoom), static_cast<int>(view.height * zoom));
    const auto places = placeBones(skeleton_.bones, pose.bones);
    for (const SlotLayer& layer : skeleton_.layers) {
        // The alphas are indexed by slot, one for each, as wearing returns them.
        if (alphas[layer.slot] == 0 || !pose.shows(layer)) continue;
        if (!rendered_.contains(layer.page)) rendered_[layer.page] = pages_[layer.page].render();
        std::vector<Corner> corners;
        for (const int index : layer.mesh.triangles) {
            const BoundPoint& point = layer.mesh.points[index];
            const Vec2 place = placePoint(point, places, skeleton_);
            // Skeletons have y up and the view has it down. With the view starting at y -900, a
            // point at height 900 lands on row 0.
            corners.push_back({Vec2{place.x - view.x, -place.y - view.y} * zoom, point.texel});
        }
        for (std::size_t at = 0; at < corners.size(); at += 3) {
            fill(image, rendered_[layer.page], corners[at], corners[at + 1], corners[at + 2]);
        }
    }
    return shrunk(image);
}

}  // namespace brambleden

/*
 * Converts between PNG files and premultiplied pixels, and derives smaller copies and painted
 * bounds from them. decodePng() brings whatever the file holds into kBitmapFormat and then
 * multiplies by alpha. encodePng() undoes that through straightPixels() first, because PNG stores
 * plain colours. Both return nothing on failure.
 */
#include "hosts/sdl/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

#include "hosts/sdl/handles.h"

namespace brambleden {
namespace {

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

bool isPainted(Bitmap::Pixel pixel) {
    return pixel.a != 0;
}

}  // namespace

Bitmap Bitmap::halved() const {
    // Odd sides round up: a width of 5 gives 3, and the last column then counts pixel 4 twice
    // instead of reading past the edge.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) -> std::uint8_t {
                const int sum = at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel +
                                at(2 * x, below).*channel + at(right, below).*channel;
                return (sum + 2) / 4;
            };
            half.at(x, y) = {mean(&Pixel::b), mean(&Pixel::g), mean(&Pixel::r), mean(&Pixel::a)};
        }
    }
    return half;
}

Rect Bitmap::paintedArea() const {
    // The bounds start inside out, so the first painted row sets them. If right is still 0 at the
    // end, nothing was painted.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const std::span row(&at(0, y), width);
        const auto first = std::find_if(row.begin(), row.end(), isPainted);
        if (first == row.end()) continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), isPainted);
        left = std::min<int>(left, first - row.begin());
        // This is one past the last painted column: pixels 3 to 6 give left 3 and right 7, widened
        // below to 2 and 8 where the bitmap has room.
        right = std::max<int>(right, row.rend() - last);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right == 0) return {};
    return Rect::enclosing({{std::max(left - 1, 0), std::max(top - 1, 0)},
                            {std::min(right + 1, width), std::min(bottom + 1, height)}});
}

std::vector<Bitmap::Pixel> Bitmap::straightPixels() const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        // Alpha 0 would divide by zero, and 255 changes nothing. Otherwise a channel of 64 at
        // alpha 128 becomes 128, rounded to the nearest.
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
        }
    }
    return straight;
}

std::optional<Bitmap> decodePng(std::string_view bytes) {
    SurfaceHandle surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()),
                                           /*freesrc=*/1, "PNG"));
    // The old surface is freed only after the conversion has read it. A failed conversion leaves
    // the handle empty, for the check below.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kBitmapFormat, 0));
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, kBitmapFormat, surface->pixels,
                         surface->pitch, kBitmapFormat, bitmap.pixels.data(), bitmap.pitch());
    return bitmap;
}

std::optional<std::string> encodePng(const Bitmap& bitmap) {
    std::vector<Bitmap::Pixel> pixels = bitmap.straightPixels();
    // The surface borrows these pixels, so the vector must outlive it.
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), bitmap.width, bitmap.height, 32, bitmap.pitch(), kBitmapFormat));
    // Room for pixels that can't be packed at all.
    std::string bytes(2 * bitmap.pitch() * bitmap.height + 1024, '\0');
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), bytes.size()));
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return std::nullopt;
    // The position in the stream is the number of bytes written, so it is read before the spare
    // room is cut off.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

}  // namespace brambleden

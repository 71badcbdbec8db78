/*
 * Renders SVG text with librsvg through a cairo surface that lies directly over the image's own
 * buffer, then converts the pixels in place from cairo's layout to plain RGBA bytes, which is the
 * form writePng hands to libpng. The font configuration is process-wide and is chosen once, before
 * the first drawing. Library objects are held in Owned pointers, so they are released when an
 * error is thrown too.
 */
#include "tools/bake/core/image.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace brambleden {
namespace {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

// Takes over the error, which is freed once its message has been copied into the exception; null
// gives the general message.
[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "the drawing cannot be rendered");
}

void chooseFonts() {
    const Owned<FcConfig, FcConfigDestroy> settings(FcConfigCreate());
    if (!FcConfigParseAndLoad(settings.get(), reinterpret_cast<const FcChar8*>(FONT_SETTINGS),
                              true) ||
        !FcConfigSetCurrent(settings.get())) {
        throw std::runtime_error("cannot read " FONT_SETTINGS);
    }
}

// Cairo keeps each pixel as one native word of premultiplied ARGB.
void straighten(std::vector<std::uint8_t>& pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        std::uint32_t argb = 0;
        // The word is copied out first because the bytes it came from are overwritten below.
        std::memcpy(&argb, &pixels[at], sizeof argb);
        const std::uint32_t alpha = argb >> 24;
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = (argb >> (16 - 8 * channel)) & 255;
            // Undoes the premultiplication, rounding to the nearest: a value of 64 at alpha 128
            // becomes (16320 + 64) / 128 = 128.
            pixels[at + channel] = alpha == 255 ? value : (value * 255 + alpha / 2) / alpha;
        }
        pixels[at + 3] = alpha;
    }
}

}  // namespace

Image renderSvg(std::string_view svg, int width, int height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("a picture needs a width and a height");
    static std::once_flag fontsChosen;
    // If chooseFonts throws, the flag stays unset and the next call tries again.
    std::call_once(fontsChosen, chooseFonts);

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) fail(error);

    // Starting with size_t keeps the product from overflowing an int. The zeroed bytes are a
    // transparent background.
    Image image{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        image.rgba.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) fail(error);
    // Cairo may hold back drawing until the flush, so the buffer is read only after it.
    cairo_surface_flush(surface.get());
    straighten(image.rgba);
    return image;
}

void writePng(const Image& image, const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
    }
}

}  // namespace brambleden

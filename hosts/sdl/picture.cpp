#include "hosts/sdl/picture.h"

#include <array>
#include <future>

#include "engine/files.h"
#include "hosts/sdl/file_checks.h"
#include "hosts/sdl/sdl_texture.h"
#include "hosts/sdl/worker.h"

namespace brambleden {
namespace {

// Smoothing mixes only neighbouring pixels, so thin lines flicker in a picture that is drawn much
// smaller than it is. From this much on, a copy of half the size is drawn, and then of a quarter.
constexpr double kMostShrink = 1.9;

struct Decoded {
    explicit Decoded(std::string_view png)
        : whole(decodePng(png).value_or(Bitmap(1, 1))),
          half(whole.halved()),
          paintedArea(whole.paintedArea()),
          cover(whole) {}

    mutable Bitmap whole;  // until it is uploaded
    Bitmap half;
    Rect paintedArea;
    CoverMap cover;
};

class Picture : public SdlTexture {
public:
    Picture(Size size, std::shared_future<Decoded> decoded)
        : size_(size), decoded_(std::move(decoded)) {}

    Size size() const override { return size_; }
    Rect paintedArea() const override { return decoded_.get().paintedArea; }
    Cover coverOver(const Rect& part) const override { return decoded_.get().cover.over(part); }

    Upload uploadedTo(SDL_Renderer* renderer, double shrink) const override {
        const int halvings = (shrink > kMostShrink) + (shrink > 2 * kMostShrink);
        if (halvings == 0 && placed_) return placed_->upload();
        std::optional<TextureHandle>& texture = textures_[halvings];
        if (!texture) {
            Bitmap bitmap = takeBitmap(halvings);
            if (halvings == 0 && (placed_ = PlaceOnPage::take(renderer, bitmap)))
                return placed_->upload();
            texture = upload(renderer, bitmap);
        }
        return wholly(texture->get());
    }

private:
    Bitmap takeBitmap(int halvings) const {
        const Decoded& decoded = decoded_.get();
        if (halvings == 0) return std::move(decoded.whole);
        return halvings == 1 ? decoded.half : decoded.half.halved();
    }

    Size size_;
    std::shared_future<Decoded> decoded_;
    mutable std::array<std::optional<TextureHandle>, 3> textures_;
    mutable std::optional<PlaceOnPage> placed_;
};

}  // namespace

std::shared_ptr<Texture> loadPicture(const std::string& path, Worker* decoder) {
    std::optional<std::string> bytes = readWholeFile(path);
    const std::optional<Size> size = bytes ? measurePng(*bytes) : std::nullopt;
    if (!size) return nullptr;

    // Whoever waits for it first does the work, so a frame never queues behind other pictures.
    const std::shared_future<Decoded> decoded = std::async(
        std::launch::deferred, [](std::string png) { return Decoded(png); }, std::move(*bytes));
    if (decoder) decoder->post([decoded] { decoded.wait(); });
    return std::make_shared<Picture>(*size, decoded);
}

}  // namespace brambleden

#include "hosts/sdl/picture.h"

#include <future>

#include "engine/files.h"
#include "hosts/sdl/file_checks.h"
#include "hosts/sdl/sdl_texture.h"

namespace brambleden {
namespace {

// Anything smaller is decoded sooner than a thread is started.
constexpr double kPixelsWorthAThread = 100 * 100;

struct Decoded {
    Bitmap bitmap;
    Rect paintedArea;
    bool opaque = false;
};

Decoded decode(std::string bytes) {
    Decoded decoded{decodePng(bytes).value_or(Bitmap(1, 1))};
    decoded.paintedArea = decoded.bitmap.paintedArea();
    decoded.opaque = decoded.bitmap.isOpaque();
    return decoded;
}

class Picture : public SdlTexture {
public:
    Picture(Size size, std::future<Decoded> pending) : size_(size), pending_(std::move(pending)) {}

    Size size() const override { return size_; }
    Rect paintedArea() const override { return decoded().paintedArea; }
    bool isOpaque() const override { return decoded().opaque; }

    SDL_Texture* uploadedTo(SDL_Renderer* renderer) const override {
        if (!texture_) {
            texture_ = upload(renderer, decoded().bitmap);
            decoded_.bitmap = {};
        }
        return texture_.get();
    }

private:
    const Decoded& decoded() const {
        if (pending_.valid()) decoded_ = pending_.get();
        return decoded_;
    }

    Size size_;
    mutable std::future<Decoded> pending_;
    mutable Decoded decoded_;
    mutable TextureHandle texture_;
};

}  // namespace

std::shared_ptr<Texture> loadPicture(const std::string& path, PngWork pngWork) {
    std::optional<std::string> bytes = readWholeFile(path);
    const std::optional<Size> size = bytes ? measurePng(*bytes) : std::nullopt;
    if (!size) return nullptr;

    auto policy = std::launch::deferred;
    if (pngWork == PngWork::InBackground && size->width * size->height >= kPixelsWorthAThread) {
        policy |= std::launch::async;
    }
    return std::make_shared<Picture>(*size, std::async(policy, decode, std::move(*bytes)));
}

}  // namespace brambleden

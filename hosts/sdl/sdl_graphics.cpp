/*
 * Turns the engine's draw lists into SDL geometry calls, for the window or for a bitmap that is
 * written as a PNG. present() and saveScreen() pass through drawFrame(), where the list's first
 * batches may give way to a still copy, while savePng() draws the list itself on a transparent
 * background. All of them end in draw(), which first brings the pictures to the renderer and then
 * gathers neighbouring batches into shared calls. Drawing uses uploads_, calls_ and still_ without
 * a lock, so it belongs on one thread; for a photo just the encoding and writing go to
 * photoWriter_.
 */
#include "hosts/sdl/sdl_graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <span>

#include "engine/store/replace_file.h"
#include "hosts/sdl/overdraw.h"
#include "hosts/sdl/picture.h"
#include "hosts/sdl/sdl_texture.h"
#include "hosts/sdl/sdl_view.h"

namespace brambleden {
namespace {

constexpr Color kClear{0, 0, 0, 0};

// Light that is added covers nothing, so it brings no alpha.
Color premultiplied(Color color, Blend blend) {
    // White at alpha 128 becomes about 128 in each colour, with alpha 128 in normal blending and 0
    // in additive.
    return {timesAlpha(color.r, color.a), timesAlpha(color.g, color.a),
            timesAlpha(color.b, color.a), blend == Blend::Additive ? std::uint8_t{0} : color.a};
}

// For a renderer that refuses the composed modes; the colours then go to it unmultiplied.
SDL_BlendMode straight(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// How many of the texture's pixels go to one of the target's, measured along an edge.
double shrinkOf(const DrawList& list, const DrawList::Batch& batch) {
    // Sums twice the area of each triangle, on the texture and on the target; the doubling cancels
    // out in the quotient. A 100 by 100 picture on a 50 by 50 square gives 2 and 5000, so the
    // result is the root of 2 * 10000 / 5000, which is 2. A batch without area on the target
    // counts as unshrunk. The batch must have a texture.
    double onTexture = 0, onTarget = 0;
    for (int first = 0; first < batch.indexCount; first += 3) {
        const auto corner = [&](int number) {
            const int index = list.indices[batch.firstIndex + first + number];
            return list.vertices[batch.firstVertex + index];
        };
        const Vertex a = corner(0), b = corner(1), c = corner(2);
        onTexture += std::abs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v));
        onTarget += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    const Size size = batch.texture->size();
    return onTarget > 0 ? std::sqrt(onTexture * size.width * size.height / onTarget) : 1;
}

// Without a bitmap or an encoded PNG it returns false before replaceFile() is called, so a file
// already at the path stays as it was.
bool writePng(const std::optional<Bitmap>& bitmap, const std::string& path) {
    const std::optional<std::string> png = bitmap ? encodePng(*bitmap) : std::nullopt;
    return png && replaceFile(path, *png);
}

}  // namespace

SdlGraphics::SdlGraphics(SdlView& view, PngWork pngWork) : view_(view), pngWork_(pngWork) {
    // Here, or several threads would do it at once.
    IMG_Init(IMG_INIT_PNG);
}

std::shared_ptr<Texture> SdlGraphics::loadTexture(const std::string& path) {
    return loadPicture(path, pngWork_ == PngWork::InBackground ? &decoder_ : nullptr);
}

void SdlGraphics::present(const DrawList& list) {
    SDL_Renderer* renderer = view_.renderer();
    if (!renderer) return;
    SDL_Rect frame{0, 0, static_cast<int>(list.size.width), static_cast<int>(list.size.height)};
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // An output 1920 wide puts a list 1280 wide at 320. A list larger than the output gets a
    // negative offset and loses as much on either side. SDL's clear ignores the viewport, so the
    // margins are painted black too.
    frame.x = (width - frame.w) / 2;
    frame.y = (height - frame.h) / 2;
    SDL_RenderSetViewport(renderer, &frame);
    drawFrame(renderer, list, kBlack);
    SDL_RenderPresent(renderer);
}

std::shared_future<bool> SdlGraphics::savePng(const DrawList& list, const std::string& path) {
    const auto outcome = std::make_shared<std::promise<bool>>();
    const std::shared_future<bool> written = outcome->get_future();
    // The capture draws the bitmap here, on the caller's thread, before the job is posted; the
    // worker gets finished pixels and never touches the renderer. The promise is held by a shared
    // pointer because it can't be copied, which would make the lambda uncopyable too.
    photoWriter_.post([outcome, path, bitmap = drawToBitmap(list, kClear)] {
        outcome->set_value(writePng(bitmap, path));
    });
    // The worker does the writing in this case as well, but the caller gets a future that is
    // already settled.
    if (pngWork_ == PngWork::WhenNeeded) written.wait();
    return written;
}

bool SdlGraphics::saveScreen(const DrawList& list, const std::string& path) {
    return writePng(drawToBitmap(list, kBlack), path);
}

std::optional<Bitmap> SdlGraphics::drawToBitmap(const DrawList& list, Color background) {
    SDL_Renderer* renderer = view_.renderer();
    if (!renderer) return std::nullopt;
    Bitmap bitmap(list.size.width, list.size.height);
    const TextureHandle target(SDL_CreateTexture(renderer, kBitmapFormat, SDL_TEXTUREACCESS_TARGET,
                                                 bitmap.width, bitmap.height));
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) return std::nullopt;
    // The still copy passes for solid, so a background that shows through must not go by way of
    // it.
    background.a == 255 ? drawFrame(renderer, list, background)
                        : draw(renderer, withoutOverdraw(list), background);
    // Reads from the current target, so it has to come before the window is made the target again.
    // The target is reset even if reading failed, or later frames would land in the bitmap's
    // texture.
    const int failure = SDL_RenderReadPixels(renderer, nullptr, kBitmapFormat, bitmap.pixels.data(),
                                             bitmap.pitch());
    SDL_SetRenderTarget(renderer, nullptr);
    if (failure) return std::nullopt;
    return bitmap;
}

void SdlGraphics::drawFrame(SDL_Renderer* renderer, const DrawList& list, Color background) {
    // standIn() may call back to paint the copy, and that draw() is over before the one below
    // starts, so both can use the same uploads_ and calls_. The background is not among the things
    // standIn() compares: callers that share still_ must pass the same one.
    const DrawList& drawn = still_.standIn(renderer, list, [&](const DrawList& backdrop) {
        draw(renderer, withoutOverdraw(backdrop), background);
    });
    draw(renderer, withoutOverdraw(drawn), background);
}

void SdlGraphics::draw(SDL_Renderer* renderer, const LeanList& lean, Color background) {
    const DrawList& list = lean.list;
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);
    const bool premultiplies = blendsPremultiplied(renderer);

    // Batches in a row that are drawn from the same texture in the same way are drawn at once.
    SDL_Texture* texture = nullptr;
    // No batch has this mode, so the first one drawn always sets texture and mode, even if it has
    // no texture and matches the null above.
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    const auto drawCall = [&](std::span<const SDL_Vertex> corners, std::span<const int> indices,
                              bool cutShort) {
        // SDL takes the mode from the texture if there is one, and otherwise from the renderer.
        texture ? SDL_SetTextureBlendMode(texture, mode)
                : SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_RenderGeometry(renderer, texture, corners.data(), static_cast<int>(corners.size()),
                           indices.data(), static_cast<int>(indices.size()));
        // SDL would join the next call to this one, which is drawn in the same way.
        if (cutShort) SDL_RenderFlush(renderer);
    };

    // Pictures new to the renderer go to it first: a shared texture that the frame already draws
    // from could only be changed after what went before had been painted.
    uploads_.clear();
    for (const DrawList::Batch& batch : list.batches) {
        const auto* source = static_cast<const SdlTexture*>(batch.texture);
        // Batches that draw nothing get an empty entry, so that uploads_ keeps the same numbering
        // as the batches.
        uploads_.push_back(source && batch.indexCount > 0
                               ? source->uploadedTo(renderer, shrinkOf(list, batch))
                               : Upload{});
    }

    for (std::size_t number = 0; number < list.batches.size(); ++number) {
        const DrawList::Batch& batch = list.batches[number];
        const Upload& upload = uploads_[number];
        // A picture the renderer couldn't take is left out; drawn without its texture, it would
        // show as plain coloured triangles.
        if (batch.indexCount == 0 || (batch.texture && !upload.texture)) continue;
        const SDL_BlendMode batchMode = lean.isSolid[number] ? SDL_BLENDMODE_NONE
                                        : premultiplies      ? premultiplied(batch.blend)
                                                             : straight(batch.blend);
        if (upload.texture != texture || batchMode != mode) {
            // What is gathered must be drawn before texture and mode change, since drawCall reads
            // both at the moment it is called.
            calls_.drawGathered(drawCall);
            texture = upload.texture;
            mode = batchMode;
        }

        const auto vertices = std::span(&list.vertices[batch.firstVertex], batch.vertexCount);
        const auto corner = [&](int number) {
            const auto [x, y, color, u, v] = vertices[number];
            const auto [r, g, b, a] = premultiplies ? premultiplied(color, batch.blend) : color;
            // SDL refuses a whole batch for one corner that rounding has put off the picture.
            return SDL_Vertex{{x, y},
                              {r, g, b, a},
                              upload.at(std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f))};
        };
        // Indices count from the batch's own first vertex, as corner() does.
        calls_.add(batch.vertexCount, std::span(&list.indices[batch.firstIndex], batch.indexCount),
                   corner, drawCall);
    }
    // The last run has no later change of texture or mode to send it off.
    calls_.drawGathered(drawCall);
}

}  // namespace brambleden

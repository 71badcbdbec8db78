// Draws the engine's lists with SDL's renderer, into the view or into a PNG file.
#pragma once

#include <SDL_render.h>

#include "engine/ports/graphics.h"
#include "hosts/sdl/bitmap.h"
#include "hosts/sdl/geometry_calls.h"
#include "hosts/sdl/shared_pages.h"
#include "hosts/sdl/still_backdrop.h"
#include "hosts/sdl/worker.h"

namespace brambleden {

class SdlView;
struct LeanList;

// When PNG files are decoded and encoded.
enum class PngWork {
    WhenNeeded,    // for a game that is hardly ever looked at
    InBackground,  // on other threads, while the scene before fades out or the camera flashes
};

class SdlGraphics : public Graphics {
public:
    SdlGraphics(SdlView& view, PngWork pngWork);

    std::shared_ptr<Texture> loadTexture(const std::string& path) override;
    // A list that is smaller than the view is shown in its middle.
    void present(const DrawList& list) override;
    std::shared_future<bool> savePng(const DrawList& list, const std::string& path) override;
    // Writes what present() would show.
    bool saveScreen(const DrawList& list, const std::string& path);
    // How many of the last frame's first batches were drawn from a still copy of them.
    std::size_t batchesStoodIn() const { return still_.batchesStoodIn(); }

private:
    std::optional<Bitmap> drawToBitmap(const DrawList& list, Color background);
    // What the screen shows: a still backdrop comes from its copy.
    void drawFrame(SDL_Renderer* renderer, const DrawList& list, Color background);
    void draw(SDL_Renderer* renderer, const LeanList& lean, Color background);

    SdlView& view_;
    PngWork pngWork_;
    GeometryCalls calls_;
    std::vector<Upload> uploads_;
    StillBackdrop still_;
    Worker decoder_;
    Worker photoWriter_;
};

}  // namespace brambleden

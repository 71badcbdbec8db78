/*
 * Resolves names to paths, loads through the ports and reports what fails. Pictures are held
 * weakly, so they last as long as their users; fonts are held strongly, and photos not at all.
 */
#include "engine/assets.h"

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/ports/fonts.h"
#include "engine/ports/graphics.h"
#include "engine/ports/monitor.h"

namespace brambleden {
namespace {

std::shared_ptr<Texture> loadTexture(const std::optional<std::string>& path) {
    return path ? ports().graphics.loadTexture(*path) : nullptr;
}

}  // namespace

std::shared_ptr<Texture> Assets::picture(const std::string& name) {
    return shared<Texture>(name, [&] { return loadTexture(files().resourcePath(name)); });
}

std::shared_ptr<Texture> Assets::photo(const std::string& name) {
    const auto path = files().writtenFile(name);
    auto texture = loadTexture(path);
    // A photo that was never taken is no fault; one that can't be read is.
    if (path && !texture) reportMissing(name);
    return texture;
}

std::shared_ptr<Font> Assets::font(const std::string& name) {
    // A reference to the map's own slot, so assigning to it below stores the font. A failed load
    // leaves the slot empty, and the next request tries and reports again.
    std::shared_ptr<Font>& font = fonts_[name];
    if (font) return font;
    if (const auto path = files().resourcePath(name)) font = ports().fonts.loadFont(*path);
    if (!font) reportMissing(name);
    return font;
}

void Assets::forgetReleased() {
    std::erase_if(inUse_, [](const auto& entry) { return entry.second.expired(); });
}

void Assets::reportMissing(const std::string& name) {
    ports().monitor.missing(name);
}

}  // namespace brambleden

/*
 * Stands in for the screen, the sound and the host, and notes each request in plain lists that a
 * test can compare. Files are still looked up on the disk, so a missing picture, font or sound is
 * refused and not recorded. Pictures are reduced to their PNG header, which is enough for layout,
 * and savePng writes the same header that loadTexture reads.
 */
#include "tests/support/recording_ports.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/globals.h"

namespace brambleden {
namespace {

namespace fs = std::filesystem;

// A PNG begins with these 16 bytes, and then its width and its height.
const std::string kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// The outcome is set before the future is handed out, so whoever waits for it gets it at once.
std::shared_future<bool> written(bool succeeded) {
    std::promise<bool> outcome;
    outcome.set_value(succeeded);
    return outcome.get_future().share();
}

struct SizedTexture : Texture {
    explicit SizedTexture(Size size) : pixels(size) {}
    Size size() const override { return pixels; }
    Size pixels;
};

struct EvenFont : Font {
    double ascent() const override { return 0.8; }
    double lineHeight() const override { return 1; }
    double advance(char32_t) override { return 0.5; }
    double kerning(char32_t, char32_t) override { return 0; }
    Glyph glyph(char32_t, const GlyphStyle& style) override {
        // At 20 pixels a glyph is 10 wide and 20 high, with its top 16 above the baseline. All
        // glyphs point into the one page that the font owns, so they are good only while the font
        // lives.
        return {&page, {0, 0, style.pixels / 2, style.pixels}, {0, style.pixels * ascent()}};
    }
    SizedTexture page{{256, 256}};
};

int readBigEndian(std::istream& file) {
    int value = 0;
    // The highest byte comes first: 0, 0, 3, 0 gives 768.
    for (int i = 0; i < 4; ++i) value = value * 256 + file.get();
    return value;
}

void writeBigEndian(std::ostream& file, int value) {
    for (const int shift : {24, 16, 8, 0}) file.put(static_cast<char>(value >> shift));
}

}  // namespace

bool RecordingPorts::isLooping(const std::string& name) const {
    return std::ranges::any_of(loops, [&](const auto& loop) { return loop.second.name == name; });
}

std::shared_ptr<Texture> RecordingPorts::loadTexture(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string start(kPngStart.size(), '\0');
    if (!file.read(start.data(), std::ssize(start)) || start != kPngStart) return nullptr;
    // Braces evaluate from left to right, so the width is read before the height, as they stand in
    // the file.
    const Size size{readBigEndian(file), readBigEndian(file)};
    loadedPictures.push_back(fs::path(path).filename());
    return std::make_shared<SizedTexture>(size);
}

std::shared_future<bool> RecordingPorts::savePng(const DrawList& list, const std::string& path) {
    // A refused photo leaves `lastPhoto` as it was.
    if (!canWritePhotos) return written(false);
    lastPhoto = list;
    std::ofstream file(path, std::ios::binary);
    file << kPngStart;
    writeBigEndian(file, static_cast<int>(list.size.width));
    writeBigEndian(file, static_cast<int>(list.size.height));
    return written(file.good());
}

std::shared_ptr<Font> RecordingPorts::loadFont(const std::string& path) {
    return fs::exists(path) ? std::make_shared<EvenFont>() : nullptr;
}

bool RecordingPorts::play(SoundId id, const std::string& path, bool loop, float volume) {
    if (!fs::exists(path)) return false;
    sounds.push_back(fs::path(path).filename());
    // Only loops are kept by id, so a sound that plays once is never found by isLooping or changed
    // by setVolume.
    if (loop) loops[id] = {sounds.back(), volume};
    return true;
}

void RecordingPorts::setVolume(SoundId id, float volume) {
    // Without the check, [] would add a nameless loop for an id that is not playing.
    if (loops.contains(id)) loops[id].volume = volume;
}

void RecordingPorts::uncacheAll() {
    loops.clear();
    audioPaused = false;
}

void RecordingPorts::call(HostMethod method, const std::string& argument) {
    hostCalls.push_back(method.name + (" " + argument));
}

void RecordingPorts::sceneBuilt(const std::string& className) {
    scenes.push_back(className + " " + std::to_string(RSCENENO));
}

void RecordingPorts::saved(const std::string& key, const std::string& value) {
    saves.push_back(key + " " + value);
    // The save is already in the list when the test is called, and an empty function would throw.
    if (whenSaved) whenSaved();
}

}  // namespace brambleden

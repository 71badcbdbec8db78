// The texture of a PNG file. Loading one only checks and measures the file.
#pragma once

#include <memory>
#include <string>

namespace brambleden {

class Texture;

// When PNG files are decoded and encoded.
enum class PngWork {
    WhenNeeded,    // for a game that is hardly ever looked at
    InBackground,  // on other threads, while the scene before fades out or the camera flashes
};

// Nothing when the file is absent, cut short or damaged.
std::shared_ptr<Texture> loadPicture(const std::string& path, PngWork pngWork);

}  // namespace brambleden

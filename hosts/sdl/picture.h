// The texture of a PNG file. Loading one only checks and measures the file.
#pragma once

#include <memory>
#include <string>

namespace brambleden {

class Texture;

enum class Decoding {
    WhenDrawn,  // for a game that is hardly ever looked at
    Ahead,      // on other threads, while the scene before is still fading out
};

// Nothing when the file is absent, cut short or damaged.
std::shared_ptr<Texture> loadPicture(const std::string& path, Decoding decoding);

}  // namespace brambleden

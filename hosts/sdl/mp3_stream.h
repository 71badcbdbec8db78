// An MP3 file that is decoded bit by bit as it plays, so that starting it takes no time.
#pragma once

#include <mpg123.h>

#include <optional>
#include <span>
#include <string>

#include "hosts/sdl/handles.h"

namespace brambleden {

// Whatever the file holds, it comes out as pairs of left and right samples at this rate.
inline constexpr int kSampleRate = 44100;

class Mp3Stream {
public:
    // Nothing when the file is absent, cut short or no MP3.
    static std::optional<Mp3Stream> open(const std::string& path);

    // How many samples it could fill. The encoder's padding is left out, so a loop has no gap.
    std::size_t read(std::span<float> samples, bool loop);

private:
    Handle<mpg123_handle, mpg123_delete> decoder_;
};

}  // namespace brambleden

/*
 * Opens an MP3 file after a check that it is not cut short, sets one output format, and then
 * decodes on demand. The decoder handle remembers its place, so each read goes on where the last
 * one ended.
 */
#include "hosts/sdl/mp3_stream.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "hosts/sdl/big_endian.h"

namespace brambleden {
namespace {

// The first frame, which holds no sound, says how long the file was when it was written.
bool isWhole(const std::string& path) {
    constexpr std::size_t kLengthAfterTag = 12;
    std::string head(64, '\0');
    if (!std::ifstream(path, std::ios::binary).read(head.data(), head.size())) return false;
    // A name that is absent gives npos, the largest value, so the smaller result is the name that
    // was found.
    const std::size_t tag = std::min(head.find("Xing"), head.find("Info"));
    if (tag >= head.size() - kLengthAfterTag) return true;
    std::error_code ignored;
    return std::filesystem::file_size(path, ignored) >=
           bigEndian32(std::string_view(head).substr(tag + kLengthAfterTag));
}

}  // namespace

std::optional<Mp3Stream> Mp3Stream::open(const std::string& path) {
    if (!isWhole(path)) return std::nullopt;
    Mp3Stream stream;
    stream.decoder_.reset(mpg123_new(nullptr, nullptr));
    mpg123_handle* decoder = stream.decoder_.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Clears the accepted formats, so that the next line leaves the decoder a single one to
    // convert to.
    mpg123_format_none(decoder);
    mpg123_format(decoder, kSampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(decoder, path.c_str()) != MPG123_OK ||
        mpg123_getformat(decoder, nullptr, nullptr, nullptr) != MPG123_OK) {
        return std::nullopt;
    }
    return stream;
}

std::size_t Mp3Stream::read(std::span<float> samples, bool loop) {
    std::size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        const std::span rest = samples.subspan(filled);
        std::size_t bytes = 0;
        mpg123_read(decoder_.get(), rest.data(), rest.size_bytes(), &bytes);
        filled += bytes / sizeof(float);
        // A second empty read straight after a rewind means there is nothing to play, so the loop
        // ends rather than spinning forever.
        if (bytes == 0 && (!loop || justRewound)) break;
        justRewound = bytes == 0;
        if (justRewound) mpg123_seek(decoder_.get(), 0, SEEK_SET);
    }
    return filled;
}

}  // namespace brambleden

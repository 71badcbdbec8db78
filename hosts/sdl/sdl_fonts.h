// Measures and paints letters with SDL_ttf.
#pragma once

#include <memory>
#include <vector>

#include "engine/ports/fonts.h"

namespace brambleden {

class SdlFont;

// It must outlive the fonts that it loads.
class SdlFonts : public Fonts {
public:
    SdlFonts();
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    std::shared_ptr<Font> loadFont(const std::string& path) override;
    void forgetLetters() override;

private:
    std::vector<std::weak_ptr<SdlFont>> fonts_;
};

}  // namespace brambleden

/*
 * Draws small pictures made in memory and checks the resulting pixels. A test builds a Bitmap,
 * load() passes it through a PNG file into a texture, a Canvas adds quads with that texture to the
 * draw list, and saved() draws the list, writes it out and reads it back. Expected values follow
 * from the scale between source and target. Textures reach the canvas as bare pointers, so a test
 * must keep its shared pointers until the last drawing. Some edge checks are left out when the
 * renderer cannot blend premultiplied colour.
 */
#include "hosts/sdl/sdl_graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/files.h"
#include "engine/graph/canvas.h"
#include "engine/store/replace_file.h"
#include "hosts/sdl/bitmap.h"
#include "hosts/sdl/file_checks.h"
#include "hosts/sdl/offscreen_view.h"
#include "hosts/sdl/overdraw.h"
#include "hosts/sdl/sdl_fonts.h"
#include "hosts/sdl/sdl_texture.h"
#include "tools/playtest/temporary_folder.h"

namespace brambleden {
namespace {

class SdlGraphicsTest : public testing::Test {
protected:
    static constexpr Size kTarget{256, 256};

    // Clear, but for a white square from (3, 2) to (5, 4).
    static std::string dotPng() {
        Bitmap dot(8, 8);
        dot.at(3, 2) = dot.at(4, 2) = dot.at(3, 3) = dot.at(4, 3) = {255, 255, 255, 255};
        return *encodePng(dot);
    }

    std::shared_ptr<Texture> load(const std::string& bytes) {
        replaceFile(folder / "in.png", bytes);
        return graphics.loadTexture(folder / "in.png");
    }

    Bitmap saved() {
        // get() waits for the file, which is written in the background; reading earlier could find
        // it absent or half done.
        EXPECT_TRUE(graphics.savePng(list, folder / "out.png").get());
        return decodePng(readWholeFile(folder / "out.png").value()).value();
    }

    // Members are destroyed in reverse order: the canvas before its list, the graphics before the
    // view it draws with, and the folder last.
    TemporaryFolder folder;
    OffscreenView view{kTarget};
    SdlGraphics graphics{view, PngWork::InBackground};
    SdlFonts fonts;
    DrawList list;
    Canvas canvas{list, kTarget};
};

TEST_F(SdlGraphicsTest, APictureKnowsItsSizeAndWhereItIsPainted) {
    const auto dot = load(dotPng());
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->size(), Size(8, 8));
    // One pixel is added on each side of the square: 3 - 1 = 2, 2 - 1 = 1, and 2 + 2 = 4 across.
    EXPECT_EQ(dot->paintedArea(), Rect(2, 1, 4, 4));
}

TEST_F(SdlGraphicsTest, APictureThatIsCutShortOrDamagedAnywhereIsMissing) {
    const std::string whole = dotPng();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string damaged = whole;
        // One flipped bit at any position has to be noticed. PNG chunks carry checksums, which
        // makes that possible even where the changed value would still make sense.
        damaged[i] ^= 0x40;
        EXPECT_FALSE(measurePng(damaged)) << i;
        EXPECT_FALSE(measurePng(whole.substr(0, i))) << i;
    }
    // The signature and the header chunk take 8 + 25 = 33 bytes, so at 40 the size can still be
    // read but the pixels are gone.
    EXPECT_FALSE(load(whole.substr(0, 40)));
    EXPECT_FALSE(graphics.loadTexture(folder / "absent.png"));
}

TEST_F(SdlGraphicsTest, AScaledAndFadedPictureIsSavedWithItsAlphaAndNoDarkFringe) {
    const auto dot = load(dotPng());
    canvas.drawQuad(stretchOver(kTarget, kTarget), {{0, 0}, kTarget},
                    {dot.get(), kWhite.faded(128)}, {0, 0, 8, 8});
    const Bitmap picture = saved();
    // The scale is 256 / 8 = 32, so the white square covers x 96 to 160 and y 64 to 128. This is
    // its middle; the next point, in source row 6, lies in the clear part.
    EXPECT_NEAR(picture.at(128, 96).a, 128, 2);
    EXPECT_EQ(picture.at(128, 192).a, 0);
    EXPECT_FALSE(graphics.savePng(list, folder / "no/such/folder.png").get());

    // The software renderer is known to leave a fringe.
    if (!blendsPremultiplied(view.renderer())) return;
    // The colour comes multiplied by alpha, so white has r equal to a even at a blurred edge. A
    // dark fringe would show as r below a.
    for (const Bitmap::Pixel pixel : picture.pixels) ASSERT_NEAR(pixel.r, pixel.a, 2);
}

TEST_F(SdlGraphicsTest, APictureHidesWhatIsBehindItOnlyWhereAndWhileItIsSolid) {
    Bitmap red(256, 256), wall(256, 256);
    std::ranges::fill(red.pixels, Bitmap::Pixel{.r = 255, .a = 255});
    // Blue above row 100, but for a pinhole.
    std::fill_n(wall.pixels.begin(), 256 * 100, Bitmap::Pixel{.b = 255, .a = 255});
    // One clear pixel amid the solid part: if the red were left out by a rough outline of the
    // wall, it would be missing here.
    wall.at(64, 31) = {};
    const auto back = load(*encodePng(red)), front = load(*encodePng(wall));

    const Rect whole{{0, 0}, kTarget};
    for (const int opacity : {255, 128}) {
        Canvas anew(list, kTarget);
        anew.drawQuad(stretchOver(kTarget, kTarget), whole, {back.get(), kWhite}, whole);
        anew.drawQuad(stretchOver(kTarget, kTarget), whole, {front.get(), kWhite.faded(opacity)},
                      whole);
        const Bitmap picture = saved();
        for (std::size_t i = 0; i < wall.pixels.size(); ++i) {
            // The solid wall leaves 255 - 255 = 0 of the red and the faded one 255 - 128 = 127;
            // where the wall is clear, the full 255 shows.
            ASSERT_NEAR(picture.pixels[i].r, wall.pixels[i].a ? 255 - opacity : 255, 3) << i;
        }
    }
}

TEST_F(SdlGraphicsTest, TrianglesWhollyBehindSomethingSolidAreLeftOutAndTheRestAreDrawn) {
    Bitmap red(16, 16), wall(256, 256);
    std::ranges::fill(red.pixels, Bitmap::Pixel{.r = 255, .a = 255});
    std::fill_n(wall.pixels.begin(), 256 * 160, Bitmap::Pixel{.b = 255, .a = 255});
    const auto back = load(*encodePng(red)), front = load(*encodePng(wall));

    // Turned squares: a large one across the wall's lower edge, a small one wholly behind it.
    const Transform turned = Transform::rotation(30);
    canvas.drawQuad(Transform::shift({128, 128}) * turned, {-80, -80, 160, 160},
                    {back.get(), kWhite}, {0, 0, 16, 16});
    // Half its diagonal is about 28, so it lies between rows 31 and 89, well above row 160 where
    // the wall ends.
    canvas.drawQuad(Transform::shift({128, 60}) * turned, {-20, -20, 40, 40}, {back.get(), kWhite},
                    {0, 0, 16, 16});
    canvas.drawQuad(stretchOver(kTarget, kTarget), {{0, 0}, kTarget}, {front.get(), kWhite},
                    {{0, 0}, kTarget});

    int trianglesKept = 0;
    const LeanList lean = withoutOverdraw(list);
    // Both squares use the same texture and may share a batch, so triangles are counted rather
    // than batches. The 2 expected are the large square's.
    for (const DrawList::Batch& batch : lean.list.batches)
        trianglesKept += batch.texture == back.get() ? batch.indexCount / 3 : 0;
    EXPECT_EQ(trianglesKept, 2);
    const Bitmap picture = saved();
    // These points lie in the large square below the wall's edge at row 160, three of them within
    // a few rows of it, where leaving out too much would show first.
    for (const auto& [x, y] : {std::pair{128, 162}, {110, 164}, {146, 164}, {128, 200}})
        EXPECT_EQ(picture.at(x, y).r, 255) << x << ", " << y;
    EXPECT_EQ(picture.at(128, 156).b, 255);
}

TEST_F(SdlGraphicsTest, ThousandsOfTrianglesInARowAreAllDrawnWhereTheyBelong) {
    Bitmap white(4, 4);
    std::ranges::fill(white.pixels, Bitmap::Pixel{255, 255, 255, 255});
    const auto texture = load(*encodePng(white));
    // A square of 4 x 4 pixels in each cell of a grid of 64 x 64: many more corners than one
    // call takes. Its colour tells its column.
    constexpr std::array<Color, 3> kColumns{Color{255, 0, 0}, Color{0, 255, 0}, Color{0, 0, 255}};
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 64; ++column) {
            canvas.drawQuad(stretchOver(kTarget, kTarget),
                            {static_cast<float>(column * 4), static_cast<float>(row * 4), 4, 4},
                            {texture.get(), kColumns[column % 3]}, {0, 0, 4, 4});
        }
    }
    // 64 * 64 quads of 6 corners make 24576. If the limit for a call grew past a quarter of that,
    // the grid would have to grow too.
    ASSERT_GT(list.indices.size(), 4 * GeometryCalls::kMostCorners);

    const Bitmap picture = saved();
    for (int y = 0; y < 256; y += 4) {
        for (int x = 0; x < 256; x += 4) {
            const Color expected = kColumns[x / 4 % 3];
            // The two pixels lie on either side of the diagonal from the cell's top left corner,
            // to look at both halves of the quad.
            for (const auto& [dx, dy] : {std::pair{1, 2}, {2, 1}}) {
                const Bitmap::Pixel pixel = picture.at(x + dx, y + dy);
                ASSERT_EQ((Color{pixel.r, pixel.g, pixel.b, pixel.a}), expected) << x << ", " << y;
            }
        }
    }
}

TEST_F(SdlGraphicsTest, ThinLinesSurviveWhenAPictureIsDrawnVerySmall) {
    Bitmap stripes(64, 64);
    // The width of 64 is a multiple of 4, so these pixels line up as upright lines one pixel wide.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 4)
        stripes.pixels[i] = {255, 255, 255, 255};
    const auto texture = load(*encodePng(stripes));
    canvas.drawQuad({}, {0, 0, 16, 16}, {texture.get(), kWhite}, {0, 0, 64, 64});
    // Four columns shrink into one, and one of the four is solid: 255 / 4 is about 64. Picking a
    // single source pixel would give 0 or 255.
    EXPECT_NEAR(saved().at(8, 8).a, 64, 3);
}

// Small pictures share a texture, side by side.
TEST_F(SdlGraphicsTest, APictureDrawnLargerKeepsItsEdgesAndTakesNothingFromItsNeighbours) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const Bitmap::Pixel colour :
         {Bitmap::Pixel{.r = 255, .a = 255}, Bitmap::Pixel{.b = 255, .a = 255},
          Bitmap::Pixel{.g = 255, .a = 255}}) {
        Bitmap square(4, 4);
        std::ranges::fill(square.pixels, colour);
        pictures.push_back(load(*encodePng(square)));
    }
    // Drawn for the first time in this order, the middle one lies between the others.
    for (const auto& picture : pictures) {
        canvas.drawQuad(stretchOver(kTarget, kTarget), {{0, 0}, kTarget}, {picture.get(), kWhite},
                        {0, 0, 4, 4});
    }
    // The picture is not looked at; saving is what draws the list, and so uses the three for the
    // first time.
    saved();
    Canvas anew(list, kTarget);
    anew.drawQuad(stretchOver(kTarget, kTarget), {{0, 0}, kTarget}, {pictures[1].get(), kWhite},
                  {0, 0, 4, 4});
    const Bitmap picture = saved();
    EXPECT_EQ(picture.at(128, 128).b, 255);
    // The software renderer, the last resort, is known to miss parts of a scaled edge.
    if (!blendsPremultiplied(view.renderer())) return;
    for (const auto& [x, y] :
         {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}, {128, 0}, {0, 128}}) {
        const Bitmap::Pixel pixel = picture.at(x, y);
        EXPECT_EQ(pixel.a, 255) << x << ", " << y;
        EXPECT_EQ(pixel.b, 255) << x << ", " << y;
        EXPECT_EQ(pixel.r + pixel.g, 0) << x << ", " << y;
    }
}

TEST_F(SdlGraphicsTest, AStillBackdropIsDrawnFromACopyThatIsExactAndLastsOnlyWhileItStays) {
    const auto noise = [](std::uint32_t seed) {
        Bitmap bitmap(256, 256);
        for (Bitmap::Pixel& pixel : bitmap.pixels) {
            // Unsigned arithmetic wraps round, so a seed gives the same picture again.
            // Neighbouring pixels differ widely, which makes a copy shifted by one pixel show up.
            seed = seed * 1664525 + 1013904223;
            pixel = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
                     static_cast<std::uint8_t>(seed >> 8), 255};
        }
        return *encodePng(bitmap);
    };
    const auto back = load(noise(1)), dot = load(dotPng());
    // The back, a faded dot scaled up, and in front a part of the back that moves every frame.
    const auto frame = [&](const Texture* backdrop, int opacity, int step) {
        Canvas anew(list, kTarget);
        anew.drawQuad(stretchOver(kTarget, kTarget), {{0, 0}, kTarget}, {backdrop, kWhite},
                      {{0, 0}, kTarget});
        anew.drawQuad(stretchOver(kTarget, kTarget), {40, 40, 100, 60},
                      {dot.get(), kWhite.faded(opacity)}, {0, 0, 8, 8});
        anew.drawQuad(stretchOver(kTarget, kTarget), {step * 3.0, 100, 64, 64}, {backdrop, kWhite},
                      {0, 0, 50, 30});
    };
    // The back is opaque, so what is saved over clear is what the screen shows.
    const auto expectShownAsDrawn = [&](const char* when) {
        ASSERT_TRUE(graphics.saveScreen(list, folder / "screen.png"));
        const Bitmap shown = decodePng(readWholeFile(folder / "screen.png").value()).value();
        const Bitmap drawn = saved();
        // Off by one in red, green and blue adds up to 3 and passes as rounding; 4 does not.
        const auto differs = [](Bitmap::Pixel one, Bitmap::Pixel other) {
            return std::abs(one.r - other.r) + std::abs(one.g - other.g) +
                       std::abs(one.b - other.b) >
                   3;
        };
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < shown.pixels.size(); ++i)
            wrong += differs(shown.pixels[i], drawn.pixels[i]);
        EXPECT_EQ(wrong, 0U) << when;
    };

    for (int step = 0; step <= StillBackdrop::kSettlingFrames; ++step) {
        frame(back.get(), 128, step);
        expectShownAsDrawn("settling");
    }
    // The backdrop and the dot stand still and come from the copy; the third quad moves 3 pixels a
    // frame and is still drawn itself.
    EXPECT_EQ(graphics.batchesStoodIn(), 2U);

    const auto other = load(noise(2));
    frame(other.get(), 128, 0);
    expectShownAsDrawn("a new picture in the same place");
    EXPECT_EQ(graphics.batchesStoodIn(), 0U);

    // Together with the frame before, the new backdrop is shown kSettlingFrames + 1 times, as many
    // as in the first loop, before the dot's fading changes.
    for (int step = 0; step < StillBackdrop::kSettlingFrames; ++step) {
        frame(other.get(), 128, step);
        graphics.saveScreen(list, folder / "screen.png");
    }
    frame(other.get(), 200, 0);
    expectShownAsDrawn("the same pictures, one of them less faded");
    EXPECT_EQ(graphics.batchesStoodIn(), 0U);
}

TEST_F(SdlGraphicsTest, LettersStandOnTheBaselineAndTheirOutlineSurroundsThem) {
    const auto font = fonts.loadFont(BRAMBLEDEN_RESOURCES "/fonts/arial.ttf");
    ASSERT_TRUE(font);
    const Glyph body = font->glyph('H', {.pixels = 100});
    // The offset measures upwards from the baseline to the top of the letter, so taking off the
    // height gives its foot, at 0.
    EXPECT_NEAR(body.offset.y - body.area.height, 0, 2);
    EXPECT_NEAR(body.offset.x + body.area.width / 2, font->advance('H') * 100 / 2, 2);

    const Glyph outline = font->glyph('H', {.pixels = 100, .outline = 3});
    // The outline reaches 3 pixels further left and up, and 3 on both sides widen it by 6.
    EXPECT_EQ(outline.offset, body.offset + Vec2(-3, 3));
    EXPECT_EQ(outline.area.width, body.area.width + 6);
    EXPECT_EQ(outline.texture, body.texture);

    // Once forgotten, letters are painted afresh onto a new page, the first of them in its corner.
    fonts.forgetLetters();
    const Glyph first = font->glyph('I', {.pixels = 100});
    const Glyph again = font->glyph('H', {.pixels = 100});
    EXPECT_EQ(first.area, Rect(0, 0, first.area.width, first.area.height));
    // The body glyph dates from before the letters were forgotten, so its measures are compared
    // from here on but not its texture.
    EXPECT_EQ(again.area, Rect(first.area.width, 0, body.area.width, body.area.height));
    EXPECT_EQ(again.offset, body.offset);

    EXPECT_FALSE(font->glyph(' ', {.pixels = 100}).texture);
    EXPECT_FALSE(fonts.loadFont(BRAMBLEDEN_RESOURCES "/BGMusic.mp3"));
}

}  // namespace
}  // namespace brambleden

/*
 * Checks how pictures are given room on shared texture pages. take() has a blank bitmap of the
 * given size placed on a page, and the PlaceOnPage it returns holds that room until it is
 * destroyed, which is how the tests give room back. framed() widens a place by its edge of one
 * pixel, so overlap is judged with the edges included.
 */
#include "hosts/sdl/shared_pages.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "hosts/sdl/offscreen_view.h"

namespace brambleden {
namespace {

class SharedPagesTest : public testing::Test {
protected:
    PlaceOnPage take(int width, int height) {
        auto place = PlaceOnPage::take(view.renderer(), Bitmap(width, height));
        EXPECT_TRUE(place);
        return std::move(*place);
    }

    OffscreenView view{{64, 64}};
};

// With its edge around it, as it lies on the page.
SDL_Rect framed(const Upload& upload) {
    return {static_cast<int>(upload.part.x) - 1, static_cast<int>(upload.part.y) - 1,
            static_cast<int>(upload.part.width) + 2, static_cast<int>(upload.part.height) + 2};
}

TEST_F(SharedPagesTest, ThePlacesOfPicturesThatHaveGoneJoinUpForALargerOne) {
    std::vector<PlaceOnPage> squares;
    for (int i = 0; i < 9; ++i) squares.push_back(take(300, 300));
    SDL_Texture* page = squares.front().upload().texture;
    for (const PlaceOnPage& square : squares) ASSERT_EQ(square.upload().texture, page);

    // The first square stays, so its page is still in use. One square with its edge leaves 302
    // pixels, too few for the 502 needed next unless neighbouring places join.
    squares.erase(squares.begin() + 1, squares.end());
    EXPECT_EQ(take(500, 500).upload().texture, page);
}

TEST_F(SharedPagesTest, PicturesThatComeAndGoNeverOverlapOnAPage) {
    // The fixed seed repeats the same run. About one round in three gives a place back, so that
    // later pictures can land in the gaps.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 200);
    std::vector<PlaceOnPage> places;
    for (int round = 0; round < 300; ++round) {
        if (!places.empty() && random() % 3 == 0) {
            places.erase(places.begin() + static_cast<long>(random() % places.size()));
        } else {
            places.push_back(take(side(random), side(random)));
        }
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Upload one = places[i].upload();
        const SDL_Rect area = framed(one);
        ASSERT_TRUE(area.x >= 0 && area.y >= 0 && area.x + area.w <= one.whole.width &&
                    area.y + area.h <= one.whole.height);
        for (std::size_t j = 0; j < i; ++j) {
            const Upload other = places[j].upload();
            const SDL_Rect otherArea = framed(other);
            // Frames that merely touch do not intersect.
            ASSERT_FALSE(one.texture == other.texture && SDL_HasIntersection(&area, &otherArea))
                << "pictures " << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace brambleden

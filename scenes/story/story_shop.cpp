/*
 * Leads from the heroine's thought to her tablet, the shop and a celebration. The constructor
 * starts the chain, and closing the shop calls celebrate(), which lets 4.5 seconds pass before the
 * ending that the leg's creator supplied.
 */
#include "scenes/story/story_shop.h"

#include "app/kit/celebration.h"

namespace brambleden {

StoryShop::StoryShop(SceneFrame& scene, Callback ending)
    : SceneLeg(scene),
      ending_(std::move(ending)),
      room_(scene, {.fontSize = 28}),
      veil_(scene.add<BlackVeil>()),
      shop_(scene.add<ShopPop>(veil_, ShopKind::Story,
                               ShopOwner{.onClose = [this] { celebrate(); }})) {
    const Line need = musing(
        "I have to purchase online some clothes and accessories for dance performance and "
        "rampwalk. ",
        "MainGirlSnd15.mp3");
    room_.think(3, {need}, [this] { awaitTablet(); });
}

void StoryShop::awaitTablet() {
    scene_.awaitTap(1, {.area = {358, 127, 150, 150}}, [this] { shop_.open(); });
}

void StoryShop::celebrate() {
    CelebrationBurst(scene_);
    scene_.run(sequence(wait(4.5), call(ending_)));
}

}  // namespace brambleden

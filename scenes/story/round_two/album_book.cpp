/*
 * Steps through the book with a single counter, index_, which decides what a tap does. The first
 * tap opens it, the next five turn a leaf each, and the seventh shuts it and tells the owner.
 * Touch is given back after each step by goOn, once its short pause is over.
 */
#include "scenes/story/round_two/album_book.h"

namespace brambleden {
namespace {

std::string photoFile(int number) {
    return format("Album1%d.png", number);
}

}  // namespace

AlbumBook::AlbumBook(SceneFrame& scene)
    : Sprite("CmnAlbumF.png"),
      scene_(scene),
      spread_(Gen.GetSprite(*this, 1, "CmnAlbum.png", centre())) {
    setPosition(designCentre());
    setScale(0);
    setZ(2);
    spread_.setVisible(false);
    // Added from the last to the first, so that page 1 ends up on top of the pile.
    for (int number = kPages; number >= 1; --number) addPage(number);
}

void AlbumBook::addPage(int number) {
    Sprite& leaf =
        Gen.GetSprite(spread_, 1, format("CmnAlbumPage%i2.png", number), spread_.centre());
    // The anchor is the middle of the left edge, which sits on the fold, so scaling the leaf
    // swings it about the fold.
    leaf.setAnchor({0, 0.5});
    Sprite& photo = Gen.GetSprite(leaf, 0.4, leaf.centre());
    photo.setPhoto(photoFile(number));
    pages_[number - 1] = {&leaf, &photo};
}

void AlbumBook::raise(Callback onClosed) {
    onClosed_ = std::move(onClosed);
    run(sequence(wait(1), zoomIn(0.5)));
    // Growth ends at 1.5 seconds, half a second before touch comes back.
    scene_.AllTouchSetAfter(2);
}

void AlbumBook::StepHint() {
    if (hasPageToTurn()) {
        Gen.SetMoveInstruction(scene_, {565, 470}, {230, 470});
    } else {
        Gen.SetScaleInstruction(scene_, position());
    }
}

void AlbumBook::stepTouched(Vec2 point) {
    // The touch is turned into the book's own space, where the spread lies. The same area serves
    // for the closed book, when the spread is still hidden.
    if (!spread_.contains(fromWorld(scene_.toWorld(point)))) return;
    scene_.acceptStep("");
    if (index_ == 0) {
        spread_.setVisible(true);
        goOn();
    } else if (hasPageToTurn()) {
        turnPage();
    } else {
        shut();
    }
}

// The leaf swings round the fold to a scale of -1, so its back and that photo are seen mirrored.
void AlbumBook::turnPage() {
    Sprite& leaf = *pages_[index_ - 1].leaf;
    // Turned leaves pile up the other way: leaf 2 gets level 2 and so covers leaf 1 at level 1.
    leaf.setZ(index_);
    leaf.run(sequence(scaleTo(0.5, 0, 1), call([this] { showBackOfPage(); }), scaleTo(0.5, -1, 1),
                      call([this] { goOn(); })));
}

void AlbumBook::showBackOfPage() {
    // Called at scale 0, when the leaf is edge-on and the swap cannot be seen. Leaf 2 then shows
    // photo 5 + 2, Album17.png.
    const Page& page = pages_[index_ - 1];
    page.leaf->setPicture(format("CmnAlbumPage%i1.png", index_));
    page.photo->setPhoto(photoFile(kPages + index_));
}

void AlbumBook::goOn() {
    // After the fifth leaf this gives 6, which hasPageToTurn rejects, so the next tap shuts the
    // book.
    ++index_;
    Gen.PlayCompPar(scene_, position());
    scene_.AllTouchSetAfter(0.5);
}

void AlbumBook::shut() {
    spread_.setVisible(false);
    Gen.PlayCompPar(scene_, position());
    setPicture("CmnAlbumB.png");
    run(sequence(wait(1), zoomOut(0.5)));
    onClosed_();
}

}  // namespace brambleden

/*
 * Keeps the single review view and redraws its glyph when the character or the number setting
 * changes, stopping the animation before each drawing.
 */
#include "hanzi/review_view.h"

#include "data/character_database.h"
#include "data/learning_list.h"
#include "hanzi/hanzi_drawing.h"
#include "hanzi/stroke_animation.h"

namespace {

constexpr char kReviewViewClass[] = "ReviewKanjiDisplayWindow";

HanziView gView;

}  // namespace

HanziView& reviewView() { return gView; }

void createReviewView(Window parent, int x, int y, int position, int showNumbers) {
    registerViewClass(kReviewViewClass, Cursor::Arrow);
    openHanziView(gView, ViewKind::Review, kReviewViewClass, parent, x, y);
    gView.stylus = nullptr;
    // Set before showCharacter, which draws the glyph with this flag at once.
    gView.showNumbers = showNumbers;
    showCharacter(position);
    showWindow(gView.window, true);
}

void showCharacter(int position) {
    if (!gView.surface) return;
    stopAnimation(gView);
    const std::int32_t id = llist::at(position - 1);
    loadViewStrokes(gView, id);
    const CharacterRecord* record = chars::readCharacter(id);
    // A missing record becomes a blank one, so the previous character's data does not linger.
    gView.character = record ? *record : CharacterRecord{};
    drawViewPicture(gView, drawGlyph);
    repaintView(gView);
}

void setShowNumbers(int flag) {
    if (!gView.surface) return;
    stopAnimation(gView);
    // An unchanged flag returns after the stop, so the surface keeps the animation's last step.
    if (flag == gView.showNumbers) return;
    gView.showNumbers = flag;
    drawViewPicture(gView, drawGlyph);
    repaintView(gView);
}

void destroyReviewView() {
    if (!gView.surface) return;
    closeHanziView(gView);
}

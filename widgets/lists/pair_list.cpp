/*
 * Builds the two-column kind of list view on top of the shared code: it supplies the cell style,
 * the columns and the way rows are added. setUpPairListClass must run before the first create,
 * since it registers the window class and makes the fonts styleCell hands out.
 */
#include "widgets/lists/pair_list.h"

#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"

namespace {

constexpr const char* kClassName = "LVCW2";
constexpr int kCharacterHeight = 12;

text::Font* gColumnFont = nullptr;   // the hanzi
text::Font* gMeaningFont = nullptr;  // the meanings

void styleCell(const ListView& view, ListNotification& cell) {
    int colourIndex = valueAt(view.colourIndices, cell.row);
    // Chosen per cell, as the list control itself has just one font.
    cell.font = cell.column == 0 ? gColumnFont : gMeaningFont;
    cell.textColor = cell.column == 1 && colourIndex == 0 ? look::kPaleMeaning : viewColour(view, colourIndex);
}

}  // namespace

void setUpPairListClass() {
    registerListViewClass(kClassName);
    // Frees the fonts of an earlier set-up, so that running this again does not lose them.
    releasePairListClass();
    gColumnFont = createHanziListFont(kCharacterHeight);
    gMeaningFont = createControlFont("Arial", 11, 700);
}

void releasePairListClass() {
    text::deleteFont(gColumnFont);
    text::deleteFont(gMeaningFont);
    gColumnFont = gMeaningFont = nullptr;
}

void create(PairList& list, Window owner, int x, int y, int width, int height, ListAction action) {
    createListView(list, kClassName, owner, x, y, width, height, action, kCharacterHeight);
    // Must match the two texts addItem appends per item, or itemText would look up the wrong ones.
    list.textsPerItem = 2;
    list.doubleTapActs = false;
    list.cellStyle = styleCell;
    insertListColumn(list.list, 0, kPairListHanziColumn);
    // Room for the scroll bar is kept free from the start, so the columns need no refitting as
    // rows arrive.
    insertListColumn(list.list, 1, width - verticalScrollBarWidth() - kPairListHanziColumn - 12);
    showWindow(list.frame, true);
}

void addItem(PairList& list, const char16_t* hanzi, const char16_t* meaning, int colourIndex) {
    // Texts and colour index go in before the row, which may ask for them as soon as it exists.
    appendText(list.texts, hanzi);
    appendText(list.texts, meaning);
    appendValue(list.colourIndices, colourIndex);
    beginAddingRow(list);
    insertListItem(list.list, listItemCount(list.list));
    endAddingRow(list);
}

void setRedraw(PairList& list, int redraw) {
    list.redrawOnAdd = redraw;
    setListRedraw(list.list, redraw != 0);
    if (!redraw) return;
    invalidateWindow(list.list);
    updateWindow(list.list);
}

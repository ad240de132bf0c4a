/*
 * Builds the one-column kind of list view on top of the shared code. Its column width depends on
 * the number of rows, so addItem refits it after each insertion.
 */
#include "widgets/lists/text_list.h"

namespace {

constexpr const char* kClassName = "LVCW";
constexpr int kCharacterHeight = 14;

void styleCell(const ListView& view, ListNotification& cell) { cell.textColor = itemColour(view, cell.row); }

// The rows are counted as 25 pixels high: once they need more than the list
// control's height, the scroll bar appears and the column gives way to it.
void fitColumn(TextList& list) {
    int inner = list.width - 12;
    int rows = listItemCount(list.list);
    // In a view 177 high the list has 165 pixels: 6 rows take 150 and fit, 7 take 175 and narrow
    // the column. An exact fit does not count as scrolling.
    bool scrolls = rows * kTextListRowHeight > list.height - 12;
    setListColumnWidth(list.list, 0, scrolls ? inner - verticalScrollBarWidth() : inner);
}

}  // namespace

void setUpTextListClass() { registerListViewClass(kClassName); }

void create(TextList& list, Window owner, int x, int y, int width, int height, ListAction action) {
    createListView(list, kClassName, owner, x, y, width, height, action, kCharacterHeight);
    list.textsPerItem = 1;
    list.doubleTapActs = true;
    list.cellStyle = styleCell;
    // fitColumn reckons with this same constant, so the two must stay equal.
    setListRowHeight(list.list, kTextListRowHeight);
    insertListColumn(list.list, 0, width - 12);
    showWindow(list.frame, true);
}

void addItem(TextList& list, const char16_t* text, int colourIndex) {
    appendText(list.texts, text);
    appendValue(list.colourIndices, colourIndex);
    beginAddingRow(list);
    int row = insertListItem(list.list, listItemCount(list.list));
    ensureListItemVisible(list.list, row);
    // Done before endAddingRow so that the new row and the new width appear in one repaint.
    fitColumn(list);
    endAddingRow(list);
}

void removeItem(TextList& list, int index) {
    // `index` serves for the text as well because there is one text per item. Removing all three
    // entries moves the later ones up together.
    removeTextAt(list.texts, index);
    removeAt(list.colourIndices, index);
    deleteListItem(list.list, index);
}

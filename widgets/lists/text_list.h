#pragma once
// TextList (class "LVCW"): the narrow Learning List column of the main
// screen, one hanzi per row, rows 25 pixels high, each in the colour its
// colour index names. Once the rows no longer fit, the column narrows by the
// scroll bar's width so that no row runs under the scroll bar.
//
//   Owned<TextList> list = createOwned<TextList>(mainWindow, 8, 8, 55, 177, onListAction);
//   watchKeys(*list);
//   addColour(*list, look::kLearningListUnused);
//   addItem(*list, u"學", 0);
//
// Shared operations (watchKeys, addColour, clear, selection, ...) are those
// of widgets/lists/list_view.h.
#include "widgets/lists/list_view.h"

struct TextList : ListView {};

constexpr int kTextListRowHeight = 25;

// Declares "LVCW". Once, while the widget kit is set up.
void setUpTextListClass();

void create(TextList& list, Window owner, int x, int y, int width, int height, ListAction action);
// Copies the text, appends its row and scrolls it into view.
void addItem(TextList& list, const char16_t* text, int colourIndex);
// Deletes the item's text, colour index and row; the other rows keep their colours.
void removeItem(TextList& list, int index);

#pragma once
// PairList (class "LVCW2"): the result list of the Add Word window, a hanzi
// column 40 pixels wide and a meaning column, each item two texts. The hanzi
// are drawn in bold "MingLiU" 12, the meanings in bold "Arial" 11, both in
// the item's colour, except that items of colour index 0 show their meaning
// in grey.
//
//   Owned<PairList> list = createOwned<PairList>(window, 10, 94, 220, 63, onResultAction);
//   addColour(*list, look::kResultCompleted);
//   watchKeys(*list);
//   setRedraw(*list, 0);
//   addItem(*list, u"一", u"one", 0);
//   setRedraw(*list, 1);
//   ...
//   list.reset();
//
// Shared operations (watchKeys, addColour, clear, selection, ...) are those
// of widgets/lists/list_view.h.
#include "widgets/lists/list_view.h"

struct PairList : ListView {};

constexpr int kPairListHanziColumn = 40;

// Declares "LVCW2" and makes the two fonts every pair list shares. Once,
// while the widget kit is set up; the release frees the fonts.
void setUpPairListClass();
void releasePairListClass();

void create(PairList& list, Window owner, int x, int y, int width, int height, ListAction action);
// Copies both texts and appends their row.
void addItem(PairList& list, const char16_t* hanzi, const char16_t* meaning, int colourIndex);
// Stores the redraw-on-add flag and suspends (0) or resumes drawing; resuming
// repaints the list at once.
void setRedraw(PairList& list, int redraw);

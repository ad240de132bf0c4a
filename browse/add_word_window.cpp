// The Add Word window: the search box with its three "Search by:" choices,
// the result list, the detail pane of the picked character and the buttons
// "Show All", "Add Word" and "Close". The search table is read from the
// character database at every opening, so searching and filling the list
// read memory only.
#include <algorithm>
#include <string>
#include <vector>

#include "browse/add_word.h"
#include "browse/add_word_pane.h"
#include "browse/adding_words.h"
#include "browse/radical_search.h"
#include "browse/ranking_search.h"
#include "browse/search_table.h"
#include "data/learning_list.h"
#include "data/scores.h"
#include "widgets/controls/edit_box.h"
#include "widgets/controls/frame_box.h"
#include "widgets/controls/option_controls.h"
#include "widgets/controls/skin_button.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/lists/pair_list.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"
#include "widgets/window_host.h"
#include "widgets/window_keys.h"

namespace {

constexpr char kWindowClass[] = "AddWord Window";
constexpr int kReadLimit = 100;  // units with the terminator: at most 99 are read

enum SearchMode : int { ByMeaning = 0, ByPinyin = 1, ByRadicalNumber = 2 };

// Colour indices of the result list's rows.
enum RowColour : int { OtherRow = 0, CompletedRow = 1, OnLearningListRow = 3 };

Window gWindow = Window::None;
SearchTable gTable;
std::vector<std::int32_t> gResults;  // entry numbers in row order, one a row of the list
int gChosenMode = ByMeaning;
int gListMode = ByMeaning;

Owned<PairList> gList;
Owned<FrameBox> gSearchFrame;
Owned<EditBox> gSearchText;
Owned<RadioButton> gModes[3];
Owned<SkinButton> gSearch;
Owned<SkinButton> gShowAll;
Owned<SkinButton> gAddWord;
Owned<SkinButton> gClose;

void showEveryCharacter() {
    gResults.resize(gTable.entries.size());
    for (std::size_t e = 0; e < gResults.size(); ++e) gResults[e] = static_cast<std::int32_t>(e);
    gListMode = ByMeaning;
}

void runSearch(std::u16string_view text, int mode) {
    if (mode == ByRadicalNumber) {
        gResults = entriesWithRadical(gTable, text);
    } else {
        gResults = rankEntries(mode == ByMeaning ? gTable.meaningIndex : gTable.pinyinIndex, text);
    }
    gListMode = mode;
}

int rowColour(std::int32_t id) {
    if (llist::isOnLearningList(id)) return OnLearningListRow;
    if (scores::isCompleted(scores::scoresOf(id))) return CompletedRow;
    return OtherRow;
}

void fillList() {
    setRedraw(*gList, 0);
    for (std::int32_t result : gResults) {
        const SearchEntry& entry = gTable.entries[static_cast<std::size_t>(result)];
        const std::u16string hanzi(entry.hanzi != 0 ? 1 : 0, entry.hanzi);
        const std::u16string& second = gListMode == ByMeaning ? entry.meaning : entry.pinyin;
        addItem(*gList, hanzi.c_str(), second.c_str(), rowColour(entry.entryNumber + 1));
    }
    setRedraw(*gList, 1);
    pumpMessages();
}

void refillList() {
    clear(*gList);
    fillList();
}

// --- Actions -------------------------------------------------------------------

void onSearchTextChanged(int* length) {
    if (gSearch) setEnabled(*gSearch, *length > 0);
}

void onModeChosen(int, int mode) {
    if (mode == gChosenMode) return;
    setSelected(*gModes[gChosenMode], 0);
    gChosenMode = mode;
}

// The screen stays alive while the wait cursor shows, so a tap that was
// waiting may have closed the window meanwhile.
bool pumpAndStillOpen() {
    pumpMessages();
    return gWindow != Window::None;
}

void searchWithCursorShown() {
    if (!pumpAndStillOpen()) return;
    setHeld(*gSearch, -1);
    setEnabled(*gAddWord, 0);
    clearAddWordPane();
    if (!pumpAndStillOpen()) return;
    // The box may hold more than it hands out; the search takes what it read.
    const std::u16string text = getText(*gSearchText);
    const auto length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(std::max(0, textLength(*gSearchText))));
    runSearch(std::u16string_view(text).substr(0, length), gChosenMode);
    refillList();
    if (!pumpAndStillOpen()) return;
    setHeld(*gSearch, 0);
}

void onSearch() {
    const Cursor previous = setCursor(Cursor::Wait);
    searchWithCursorShown();
    setCursor(previous);
}

// A cleared list keeps its last tapped row as its selection, so "Add Word"
// waits for a new pick here as it does after a search.
void onShowAll() {
    setEnabled(*gAddWord, 0);
    clearAddWordPane();
    if (!pumpAndStillOpen()) return;
    showEveryCharacter();
    refillList();
}

void onResultAction(int row, const char16_t*) {
    if (row >= 0) {
        if (static_cast<std::size_t>(row) >= gResults.size()) return;
        setEnabled(*gAddWord, 1);
        showInAddWordPane(gResults[static_cast<std::size_t>(row)] + 1);
    } else if (row == kListNoItem) {
        setEnabled(*gAddWord, 0);
        clearAddWordPane();
    }
}

// The rows selected now, however they were chosen: the list's selection
// value names only the row tapped last, while the arrow keys move the
// selection (and the pane follows them).
void onAddWord() {
    std::vector<std::int32_t> rows;
    selectedItems(*gList, rows);
    std::vector<std::int32_t> ids;
    for (std::int32_t row : rows)
        if (row >= 0 && static_cast<std::size_t>(row) < gResults.size())
            ids.push_back(gResults[static_cast<std::size_t>(row)] + 1);
    addToLearningList(gWindow, ids);
}

// A double tap on a row adds that row, as picking it and "Add Word" do.
void onResultDoubleTapped(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= gResults.size()) return;
    onResultAction(row, nullptr);
    addToLearningList(gWindow, {gResults[static_cast<std::size_t>(row)] + 1});
}

// --- Keys --------------------------------------------------------------------------

// The list takes the focus with its first selected row (row 0 when none
// is) highlighted; the pane and "Add Word" follow that row.
void focusList() {
    if (!gList) return;
    setFocus(gList->list);
    if (selection(*gList) >= 0) onResultAction(selection(*gList), nullptr);
}

// Enter searches from the search box and adds the highlighted rows from the
// list; Tab goes between the two (Down too, from the box to the list);
// Escape closes.
bool addWordKey(Window target, int key, int modifiers) {
    if (modifiers & (ModControl | ModAlt) || gWindow == Window::None) return false;
    const bool inSearchBox = gSearchText && target == gSearchText->edit;
    const bool inList = gList && target == gList->list;
    switch (key) {
        case KeyEnter:
            if (inSearchBox) pressByKey(*gSearch);
            else if (inList) pressByKey(*gAddWord);
            else return false;
            return true;
        case KeyTab:
            if (inSearchBox) focusList();
            else takeFocus(*gSearchText);
            return true;
        case KeyDown:
            if (!inSearchBox) return false;
            focusList();
            return true;
        case KeyEscape:
            pressByKey(*gClose);
            return true;
        default:
            return false;
    }
}

// --- Window ----------------------------------------------------------------------

void destroyParts() {
    destroyAddWordPane();
    gList.reset();
    gSearchText.reset();
    gSearch.reset();
    gSearchFrame.reset();
    for (Owned<RadioButton>& mode : gModes) mode.reset();
    gShowAll.reset();
    gAddWord.reset();
    gClose.reset();
}

void releaseSearchTable() {
    gTable = SearchTable{};
    gResults = {};
}

void paintWindow(Window window) {
    PaintInfo paint = beginPaint(window);
    const Rect client = clientRect(window);
    drawStripes(paint.surface, 0, 0, rectWidth(client), rectHeight(client), 1);
    drawLabel(paint.surface, 20, 45, u"Search by:", 11, LabelTahomaBold, 1);
    endPaint(window);
}

std::intptr_t windowProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg == Msg::Paint) {
        paintWindow(window);
        return 0;
    }
    // Destroyed without Close (the main window went first): free the parts.
    if (msg == Msg::Destroy && window == gWindow) {
        gWindow = Window::None;
        destroyParts();
        releaseSearchTable();
    }
    return defaultWindowProc(window, msg, a, b);
}

void createParts() {
    gList = createOwned<PairList>(gWindow, 10, 94, 220, 63, onResultAction);
    addColour(*gList, look::kResultCompleted);
    addColour(*gList, look::kResultUnused);
    addColour(*gList, look::kResultOnLearningList);
    watchKeys(*gList);
    gList->doubleTapped = onResultDoubleTapped;

    createAddWordPane(gWindow, 10, 166, 135, 93);

    gSearchFrame = createOwned<FrameBox>(gWindow, 10, 10, 220, 75, nullptr);

    const struct {
        const char16_t* caption;
        int x;
    } modes[3] = {{u"Meaning", 17}, {u"Pinyin", 85}, {u"Radical Num.", 140}};
    for (int mode = 0; mode < 3; ++mode) {
        gModes[mode] = createOwned<RadioButton>(gWindow, nullptr, modes[mode].caption, modes[mode].x, 61, -1,
                                                mode == ByMeaning ? 1 : 0, 1, onModeChosen, mode);
    }

    gAddWord = createOwned<SkinButton>(
        gWindow, SkinButtonOptions{.x = 151,
                                   .y = 197,
                                   .caption = u"Add Word",
                                   .onClick = onAddWord,
                                   .description = u"Click to add the selected word to the Learning List"});
    setEnabled(*gAddWord, 0);
    gClose = createOwned<SkinButton>(gWindow, SkinButtonOptions{.x = 151,
                                                                .y = 239,
                                                                .caption = u"Close",
                                                                .onClick = closeAddWord,
                                                                .description = u"Click to exit the AddWord window"});
    gSearch = createOwned<SkinButton>(
        gWindow,
        SkinButtonOptions{
            .x = 156, .y = 23, .caption = u"Search", .onClick = onSearch, .description = u"Click to search for kanji"});
    setEnabled(*gSearch, 0);
    gShowAll = createOwned<SkinButton>(
        gWindow, SkinButtonOptions{.x = 151,
                                   .y = 169,
                                   .caption = u"Show All",
                                   .onClick = onShowAll,
                                   .description = u"Click to display all hanzi - ignoring the search string"});

    gSearchText = createOwned<EditBox>(gWindow, 21, 21, 130, 21, 12, EditAutoScroll, 0, onSearchTextChanged);
    setReadLimit(*gSearchText, kReadLimit);
    takeFocus(*gSearchText);
    setWindowKeys(gWindow, WindowKeys{.other = addWordKey});
}

}  // namespace

void openAddWord() {
    // A second tap on the main screen's button, taken while the first opens.
    static bool opening = false;
    if (gWindow != Window::None || opening) return;
    opening = true;
    const Cursor previous = setCursor(Cursor::Wait);
    pumpMessages();
    opening = false;

    gTable = buildSearchTable();
    showEveryCharacter();
    gChosenMode = ByMeaning;

    registerWindowClass(WindowClass{kWindowClass, windowProc, Cursor::Arrow, ClassRedrawOnResize, false, 0});
    const Rect over = windowRect(host::mainWindow());
    gWindow = createWindow(kWindowClass, u"", StylePopup, over.left, over.top, rectWidth(over), rectHeight(over),
                           host::mainWindow());
    createParts();
    fillList();

    setCursor(previous);
    updateWindow(gWindow);
    showWindow(gWindow, true);
    takeFocus(*gSearchText);
}

void closeAddWord() {
    if (gWindow == Window::None) return;
    showWindow(gWindow, false);
    pumpMessages();
    destroyParts();
    const Window window = gWindow;
    gWindow = Window::None;
    destroyWindow(window);
    releaseSearchTable();
    // The main screen kept its drawing while it was covered; the statistics
    // show the longer Learning List only once they are painted again. The
    // detail pane stays as the Learning List's selection has it.
    host::repaintStatistics();
}

bool isAddWordOpen() { return gWindow != Window::None; }

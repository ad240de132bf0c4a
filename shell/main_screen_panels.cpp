// The main screen's three panels: the learning-list view (one hanzi per
// Learning List entry), the statistics panel with its four counts and the
// detail pane with the shown character's meaning, pronunciation and the bar
// of the exercises it has not passed yet.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/character_database.h"
#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/scores.h"
#include "shell/main_screen.h"
#include "shell/main_screen_services.h"
#include "widgets/controls/exercise_bar.h"
#include "widgets/controls/round_panel.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/lists/text_list.h"
#include "widgets/look.h"
#include "widgets/speak_readings.h"
#include "widgets/widget_handle.h"

namespace {

constexpr int kShownSlots = 10;
constexpr ExerciseBarLayout kBar{136, 26, 28};
constexpr int kFitWidth = 130;

Owned<TextList> gView;
Owned<RoundPanel> gStatistics;
Owned<RoundPanel> gDetail;
Surface* gExerciseBar = nullptr;
// planeScalesGeneration() when the bar was last drawn: after the display's
// scale changes it is drawn again instead of shown resampled.
unsigned gExerciseBarScales = 0;

// The detail pane starts without a character while the shown position is 0,
// so the first refresh after an exercise shows the character at position 0.
int gShownPosition = 0;
CharacterRecord gShownRecord{};
std::int32_t gShownScores[kShownSlots] = {};

text::Font* makeArial(int weight) { return createControlFont("Arial", 11, weight); }

// The hanzi of a character as a one-character row text (empty when the
// database does not know it).
std::u16string hanziOf(std::int32_t id) {
    const CharacterRecord* record = chars::readCharacter(id);
    if (!record || record->character == 0) return std::u16string();
    return std::u16string(1, char16_t(record->character));
}

// One record read per character: a long Learning List repeats characters,
// and every read costs two system calls.
void fillViewFromLearningList() {
    constexpr char16_t kNotRead = 0xFFFF;
    std::vector<char16_t> hanzi(clist::kDatabaseCharacters + 1, kNotRead);
    for (int position = 0; position < llist::count(); ++position) {
        std::int32_t id = llist::at(position);
        if (id < 0 || id > clist::kDatabaseCharacters) {
            addItem(*gView, hanziOf(id).c_str(), 0);
            continue;
        }
        char16_t& known = hanzi[std::size_t(id)];
        if (known == kNotRead) {
            std::u16string text = hanziOf(id);
            known = text.empty() ? 0 : text[0];
        }
        const char16_t row[2] = {known, 0};
        addItem(*gView, row, 0);
    }
    // Each row scrolled itself into view as it came; the learner starts
    // reading at the top, with the first characters of the list.
    ensureListItemVisible(gView->list, 0);
}

void drawCount(Surface* surface, int y, int number) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d words", number);
    std::u16string text(buffer, buffer + std::strlen(buffer));
    textOut(surface, 95, y, text);
}

// Panel texts are single lines on the surface's default opaque white
// background.
void startText(Surface* surface, Color colour) {
    setBackgroundMode(surface, BackgroundMode::Opaque);
    setBackgroundColor(surface, look::kMainPanelTextGround);
    setTextColor(surface, colour);
}

struct Label {
    int y;
    const char16_t* text;
};

void drawLabels(Surface* surface, int x, std::initializer_list<Label> labels) {
    for (const Label& label : labels) textOut(surface, x, label.y, label.text);
}

void paintStatistics(Surface* surface) {
    startText(surface, look::kMainPanelText);
    {
        SelectedFont normal(surface, makeArial(400));
        drawCount(surface, 5, llist::count());
        drawCount(surface, 19, clist::characterCount());
        drawCount(surface, 33, clist::completedCount());
        drawCount(surface, 47, clist::characterCount() - clist::completedCount());
    }
    setTextColor(surface, look::kMainPanelLabel);
    SelectedFont bold(surface, makeArial(700));
    drawLabels(surface, 10, {{5, u"Learning List:"}, {19, u"Total:"}, {33, u"Completed:"}, {47, u"Incomplete:"}});
}

void drawExerciseBar() {
    drawExerciseBar(gExerciseBar, kBar, gShownRecord.character != 0, gShownScores);
    gExerciseBarScales = planeScalesGeneration();
}

void paintDetail(Surface* surface) {
    {
        SelectedFont bold(surface, makeArial(700));
        startText(surface, look::kMainPanelText);
        if (gShownRecord.meaningLength != 0) {
            const CharacterRecord& r = gShownRecord;
            drawStoredField(surface, 14, 19, kFitWidth, r.meaning, r.meaningLength, kMeaningUnits - 1);
            drawStoredField(surface, 14, 47, kFitWidth, r.pinyin, r.pinyinLength, kPinyinUnits - 1);
        }
        setTextColor(surface, look::kMainPanelLabel);
        drawLabels(surface, 10, {{5, u"Meaning:"}, {33, u"Pronunciation:"}, {63, u"Incomplete Exercises:"}});
    }
    if (!gExerciseBar) return;
    if (gExerciseBarScales != planeScalesGeneration()) drawExerciseBar();
    blit(surface, 13, 81, kBar.width, kExerciseBarHeight, gExerciseBar, 0, 0);
}

void repaintPanel(const Owned<RoundPanel>& panel) {
    if (panel) setStyle(*panel, 1);
}

void ignoreTap(int) {}

// The label "Pronunciation:" and the readings below it.
constexpr Rect kPronunciation{10, 33, 150, 61};

void speakOnTap(Point at) { speakReadingsOnTap(gShownRecord, at, kPronunciation); }

}  // namespace

void buildLearningListView(Window mainWindow, int x, int y, int width, int height) {
    llist::loadLearningList();
    gView = createOwned<TextList>(mainWindow, x, y, width, height, learningListAction);
    watchKeys(*gView);
    addColour(*gView, look::kLearningListUnused);
    fillViewFromLearningList();
}

void createStatisticsPanel(Window mainWindow) {
    gStatistics = createOwned<RoundPanel>(mainWindow, 73, 8, 160, 65, nullptr, paintStatistics, nullptr);
}

void createDetailPane(Window mainWindow) {
    gShownPosition = 0;
    gShownRecord = CharacterRecord{};
    std::fill(std::begin(gShownScores), std::end(gShownScores), 0);
    gExerciseBar = createExerciseBar(kBar);
    drawExerciseBar();
    gDetail = createOwned<RoundPanel>(mainWindow, 73, 82, 160, 103, nullptr, paintDetail, ignoreTap);
    setPointAction(*gDetail, speakOnTap);
}

void destroyMainScreenPanels() {
    gView.reset();
    gStatistics.reset();
    gDetail.reset();
    deleteSurface(gExerciseBar);
    gExerciseBar = nullptr;
}

void paintMainScreen(Surface* surface, int width, int height) { drawStripes(surface, 0, 0, width, height, 1); }

void showPosition(int position) {
    gShownPosition = position;
    std::int32_t id = llist::at(position);
    if (position >= 0 && id >= 0) {
        const CharacterRecord* record = chars::readCharacter(id);
        gShownRecord = record ? *record : CharacterRecord{};
        const ScoreRecord& scores = scores::scoresOf(id);
        std::copy(scores.slot, scores.slot + kShownSlots, gShownScores);
    } else {
        gShownRecord = CharacterRecord{};
        std::fill(std::begin(gShownScores), std::end(gShownScores), 0);
    }
    drawExerciseBar();
    repaintPanel(gDetail);
}

int shownPosition() { return gShownPosition; }

void repaintStatistics() { repaintPanel(gStatistics); }

void removeCharacterRow(int row) {
    if (gView) removeItem(*gView, row);
    showPosition(-1);
    // No row is shown any more, and the view's remembered selection may no
    // longer name the row the learner picked: the row commands wait for a new tap.
    enableRowButtons(false);
}

void refillLearningListView() {
    if (!gView) return;
    clear(*gView);
    fillViewFromLearningList();
    showPosition(-1);
    enableRowButtons(false);
}

void relabelLearningListView() {
    if (!gView) return;
    StringListNode* row = gView->texts.first;
    for (int position = 0; row && position < llist::count(); ++position, row = row->next) {
        const std::u16string text = hanziOf(llist::at(position));
        row->text[0] = text.empty() ? 0 : text[0];
        row->text[text.empty() ? 0 : 1] = 0;
    }
    invalidateWindow(gView->list);
    // The pane's copy of the shown record, read again in the chosen script.
    if (gShownRecord.character != 0) showPosition(gShownPosition);
}

std::vector<std::int32_t> collectSelectedRows() {
    std::vector<std::int32_t> rows;
    if (!gView) return rows;
    if (hasMultipleSelection(*gView)) {
        selectedItems(*gView, rows);
    } else if (selection(*gView) >= 0) {
        rows.push_back(selection(*gView));
    }
    // Only rows the Learning List has.
    std::erase_if(rows, [](std::int32_t row) { return row < 0 || row >= llist::count(); });
    return rows;
}

void refreshMainScreen() {
    repaintStatistics();
    if (gShownPosition != -1) showPosition(gShownPosition);
    repaintPanel(gDetail);
}

void appendCharacterRow(std::int32_t id) {
    if (!gView) return;
    std::u16string text = hanziOf(clist::characterAtPosition(id));
    addItem(*gView, text.c_str(), 0);
}

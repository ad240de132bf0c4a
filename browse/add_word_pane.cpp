/*
 * Holds a copy of one character's record and scores and paints it as two lines of text over an
 * exercise bar. The bar is drawn ahead onto its own surface, and painting the pane only copies it
 * in, unless the display's scales have changed since. Showing or clearing a character replaces id,
 * record and scores together, then redraws the bar and repaints the panel.
 */
#include "browse/add_word_pane.h"

#include <algorithm>
#include <string>

#include "data/character_database.h"
#include "data/scores.h"
#include "widgets/controls/exercise_bar.h"
#include "widgets/controls/round_panel.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/speak_readings.h"
#include "widgets/widget_handle.h"

namespace {

constexpr ExerciseBarLayout kBar{115, 22, 23};
constexpr int kFitWidth = 110;

Owned<RoundPanel> gPane;
Surface* gBar = nullptr;
unsigned gBarScales = 0;  // planeScalesGeneration() when the bar was drawn
std::int32_t gShownId = -1;
CharacterRecord gShownRecord{};
ScoreRecord gShownScores{};

// The bar of the shown character's exercises; drawn again when the
// display's scales change, never shown resampled.
void drawBar() {
    drawExerciseBar(gBar, kBar, gShownRecord.character != 0, gShownScores.slot);
    gBarScales = planeScalesGeneration();
}

// Texts on the surface's default opaque white background.
void paintPane(Surface* surface) {
    {
        SelectedFont font(surface, createControlFont("Arial", 11, 700));
        setBackgroundMode(surface, BackgroundMode::Opaque);
        setBackgroundColor(surface, look::kAddWordTextGround);
        setTextColor(surface, look::kAddWordText);
        // The empty record has length 0 here, so only the labels appear. The pinyin hangs on the
        // same test as the meaning.
        if (gShownRecord.meaningLength != 0) {
            const CharacterRecord& r = gShownRecord;
            drawStoredField(surface, 16, 22, kFitWidth, r.meaning, r.meaningLength, kMeaningUnits - 1);
            drawStoredField(surface, 16, 50, kFitWidth, r.pinyin, r.pinyinLength, kPinyinUnits - 1);
        }
        // The label colour follows the id, not the record: an id without a record still gets the
        // colour of a shown character.
        setTextColor(surface, gShownId != -1 ? look::kAddWordLabel : look::kAddWordLabelEmpty);
        textOut(surface, 10, 8, u"Meaning:");
        textOut(surface, 10, 36, u"Pronunciation:");
    }
    if (!gBar) return;
    if (gBarScales != planeScalesGeneration()) drawBar();
    blit(surface, 10, 68, kBar.width, kExerciseBarHeight, gBar, 0, 0);
}

void ignoreTap(int) {}

// The label "Pronunciation:" and the readings below it.
constexpr Rect kPronunciation{8, 34, 130, 64};

void speakOnTap(Point at) { speakReadingsOnTap(gShownRecord, at, kPronunciation); }

void redrawPane() {
    drawBar();
    if (gPane) setStyle(*gPane, -1);
}

}  // namespace

void createAddWordPane(Window window, int x, int y, int width, int height) {
    // These globals outlive the pane, so they are reset before drawBar reads them; otherwise a
    // reopened pane would start with the last character.
    gShownId = -1;
    gShownRecord = CharacterRecord{};
    gShownScores = ScoreRecord{};
    gBar = createExerciseBar(kBar);
    drawBar();
    gPane = createOwned<RoundPanel>(window, x, y, width, height, nullptr, paintPane, ignoreTap);
    setPointAction(*gPane, speakOnTap);
}

void destroyAddWordPane() {
    // The pane goes before the bar because paintPane copies from gBar.
    gPane.reset();
    deleteSurface(gBar);
    gBar = nullptr;
}

void showInAddWordPane(std::int32_t id) {
    gShownId = id;
    const CharacterRecord* record = chars::readCharacter(id);
    gShownRecord = record ? *record : CharacterRecord{};
    gShownScores = scores::scoresOf(id);
    redrawPane();
}

void clearAddWordPane() {
    gShownId = -1;
    gShownRecord = CharacterRecord{};
    gShownScores = ScoreRecord{};
    redrawPane();
}

std::int32_t addWordPaneId() { return gShownId; }

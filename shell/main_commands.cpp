// The main window's buttons and menu commands: the Do All Exercises
// sequence, the menu states while an exercise is open, autoprogress, and the
// list editing commands Remove Word, Zero Score and Reset Database.
#include <array>

#include "browse/progress_window.h"
#include "data/character_list.h"
#include "data/learner_file.h"
#include "data/learning_list.h"
#include "data/review_state.h"
#include "data/scores.h"
#include "data/settings.h"
#include "exercises/exercise_type.h"
#include "platform/menu.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/main_screen.h"
#include "shell/main_screen_services.h"
#include "shell/main_window.h"
#include "shell/review_option.h"
#include "shell/speak_option.h"
#include "shell/traditional_option.h"
#include "shell/window_table.h"
#include "widgets/controls/skin_button.h"
#include "widgets/dialogs/message_box.h"
#include "widgets/widget_handle.h"

namespace {

int gOpenExercise = ExerciseNone;
int gSequenceStep = -1;  // -1 idle, else the exercise the sequence opened last

enum MainButton { AddWord, RemoveWord, ZeroScore, ReviewList, DoExercises, StrokeOrder, kButtonCount };
std::array<Owned<SkinButton>, kButtonCount> gButtons;

void openAddWord() { browseEntries().openAddWord(); }
void openReview() { browseEntries().openReview(); }
void openWritingExercise() { browseEntries().openWritingExercise(); }
void openHelp() { openProgramDocument("help/help.htm"); }

Menu* popup(int buttonCommand) { return menuBarPopup(mainMenuBar(), buttonCommand); }

void setButtonEnabled(MainButton which, bool enable) {
    if (gButtons[which]) setEnabled(*gButtons[which], enable ? 1 : 0);
}

// Remove Word: asks whether the removed words count as completed, then
// removes the selected rows from the last to the first, so that the
// positions still to be removed stay valid.
void removeWord() {
    int answer = showMessageBox(mainWindow(), u"Would you like to mark removed words as completed?",
                                MessageBoxYesNo, settings::kNoSlot);
    if (answer != MessageBoxClosed) {
        bool completed = answer == MessageBoxYes;
        std::vector<std::int32_t> rows = collectSelectedRows();
        // The marks, the completed count, the schedule and the list change as
        // one: a kill part-way must not count a character without removing it.
        beginLearnerFilesTogether();
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            if (completed) {
                std::int32_t id = llist::at(*row);
                for (int slot = 0; slot <= 5; ++slot) scores::setScore(id, slot, 1);
                scores::setScore(id, scores::kCompletedSlot, 1);
                review::rateCompletion(id, true);
            }
            removeCharacterRow(*row);
            llist::removeFromLearningList(*row);
            if (completed) clist::changeCompletedCount(+1);
        }
        commitLearnerFilesTogether();
        showPosition(-1);
    }
    enableRowButtons(false);
    repaintStatistics();
}

// Zero Score: the selected characters must pass all five exercises again.
void zeroScore() {
    std::vector<std::int32_t> rows = collectSelectedRows();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) scores::clearScores(llist::at(*row));
    showPosition(rows.empty() ? -1 : rows.back());
    setButtonEnabled(ZeroScore, false);
}

void resetDatabase() {
    int answer = showMessageBox(
        mainWindow(), u"Are you sure you would like to reset the learning list and set all word scores to zero?",
        MessageBoxYesNo, settings::kSkipResetDatabaseQuestion, MessageBoxNo);
    if (answer != MessageBoxYes) return;
    // Review and stroke practice page through the list they were opened on,
    // which is about to go: they close (and open again on the new list).
    browseEntries().closeReview();
    browseEntries().closeWritingExercise();
    closeProgressWindow();
    // Every file starts afresh together: a kill part-way never leaves a
    // reset list beside the old scores.
    beginLearnerFilesTogether();
    scores::clearAllScores();
    scores::loadScores();
    clist::writeDefaultCharacterList();
    clist::loadCharacterList();
    review::resetReviews();
    llist::writeDefaultLearningList();
    llist::loadLearningList();
    commitLearnerFilesTogether();
    refillLearningListView();
    repaintStatistics();
}

// With no exercise open the item only changes its check mark.
void toggleAutoprogress() {
    int open = gOpenExercise;
    int current = open >= 0 ? settings::getSetting(settings::autoprogressSlot(open)) : 0;
    int next = current == 0 ? 1 : 0;
    checkMenuItem(popup(CommandOptionsMenu), CommandAutoprogress, next == 1);
    if (open < 0) return;
    exerciseEntry(open).setAutoprogress(next);
    settings::setSetting(settings::autoprogressSlot(open), next);
}

void openExerciseAlone(int type) {
    llist::saveLearningList();
    exerciseEntry(type).open(0);
}

struct ButtonDefinition {
    const char16_t* caption;
    int x, y;
    ButtonAction click;
};

constexpr ButtonDefinition kButtonDefinitions[kButtonCount] = {
    {u"Add Word", 8, 193, openAddWord},          {u"Remove Word", 8, 217, removeWord},
    {u"Zero Score", 8, 241, zeroScore},          {u"Review List", 126, 193, openReview},
    {u"Do Exercises", 126, 217, runExerciseSequence}, {u"Stroke Order", 126, 241, openWritingExercise},
};

}  // namespace

void createMainButtons(Window mainWindow) {
    for (int b = 0; b < kButtonCount; ++b) {
        const ButtonDefinition& definition = kButtonDefinitions[b];
        gButtons[b] = createOwned<SkinButton>(mainWindow, SkinButtonOptions{.x = definition.x,
                                                                            .y = definition.y,
                                                                            .caption = definition.caption,
                                                                            .onClick = definition.click,
                                                                            .description = u""});
        if (b == RemoveWord || b == ZeroScore) setButtonEnabled(MainButton(b), false);
    }
}

void destroyMainButtons() { gButtons = {}; }

void enableRowButtons(bool enable) {
    setButtonEnabled(RemoveWord, enable);
    setButtonEnabled(ZeroScore, enable);
}

void resetCommandState() {
    gOpenExercise = ExerciseNone;
    gSequenceStep = -1;
}

bool runMainCommand(Window window, int command) {
    switch (command) {
        case CommandCtrlQ:
            // Quits as closing the desktop window does; every change is on disk already.
            destroyWindow(window);
            return true;
        case CommandAbout:
            openAbout();
            return true;
        case CommandHelp:
            openHelp();
            return true;
        case CommandDoAll:
            runExerciseSequence();
            return true;
        case CommandStrokePractice:
            openWritingExercise();
            return true;
        case CommandAutoprogress:
            toggleAutoprogress();
            return true;
        case CommandResetDatabase:
            resetDatabase();
            return true;
        case CommandSpeakPinyin:
            toggleSpeakPinyin(mainMenuBar());
            return true;
        case CommandReviewCompleted:
            toggleReviewCompleted(mainMenuBar());
            return true;
        case CommandProgress:
            openProgress();
            return true;
        case CommandRoundNote:
            showRoundNote();
            return true;
        case CommandTraditionalCharacters:
            toggleTraditionalCharacters(mainMenuBar());
            return true;
        default:
            if (command >= CommandMeaning && command <= CommandGridSearch) {
                openExerciseAlone(command - CommandMeaning);
                return true;
            }
            return false;
    }
}

void learningListAction(int row, const char16_t*) {
    if (row >= 0) {
        showPosition(row);
        enableRowButtons(true);
    } else if (row == -1) {
        showPosition(-1);
        enableRowButtons(false);
    }
    // -2: the view lost the focus; the shown row stays.
}

void setOpenExercise(int exerciseType) {
    gOpenExercise = exerciseType;
    Menu* exercises = popup(CommandExercisesMenu);
    Menu* options = popup(CommandOptionsMenu);
    bool none = exerciseType == ExerciseNone;
    for (int command = CommandDoAll; command <= CommandStrokePractice; ++command)
        enableMenuItem(exercises, command, none);
    enableMenuItem(options, CommandAutoprogress, !none);
    enableTraditionalItem(mainMenuBar(), none);
    if (!none) {
        bool on = settings::getSetting(settings::autoprogressSlot(exerciseType)) != 0;
        checkMenuItem(options, CommandAutoprogress, on);
    }
}

void runExerciseSequence() {
    if (llist::isEmpty() && !(gSequenceStep == -1 && bringBackIntoEmptyList())) return;
    // -1 (idle), then each exercise in ExerciseType order, then the audit.
    if (gSequenceStep >= -1 && gSequenceStep < ExerciseGridSearch) {
        ++gSequenceStep;
        exerciseEntry(gSequenceStep).open(1);
    } else if (gSequenceStep == ExerciseGridSearch) {
        gSequenceStep = -1;
        llist::AuditLearningList();
        tellWhatTheRoundChanged();
    }
}

/*
 * Connects the Options menu's review item and the round note to the review state, which is asked
 * afresh each time. The note reads the last audit's result, so it has to follow the audit:
 * directly when an empty list is refilled, by a posted command after a round.
 */
#include "shell/review_option.h"

#include <string>
#include <vector>

#include "browse/progress_window.h"
#include "data/character_database.h"
#include "data/learning_list.h"
#include "data/review_refill.h"
#include "data/review_state.h"
#include "data/settings.h"
#include "platform/calendar.h"
#include "platform/menu.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "widgets/dialogs/message_box.h"

namespace {

Menu* optionsMenu(Window menuBar) { return menuBarPopup(menuBar, CommandOptionsMenu); }

// "Completed: 着 和": the hanzi of the ids, each once.
void appendLine(std::u16string& text, const char16_t* label, const std::vector<std::int32_t>& ids) {
    // An empty group leaves out its label and line break too, so the note has no blank lines.
    if (ids.empty()) return;
    if (!text.empty()) text += u'\n';
    text += label;
    std::u16string seen;
    for (std::int32_t id : ids) {
        const char16_t hanzi = char16_t(chars::readCharacter(id)->character);
        // Different ids can carry the same hanzi: ids reading 着, 着, 和 give "着 和". An id without a
        // character is skipped.
        if (hanzi == 0 || seen.find(hanzi) != std::u16string::npos) continue;
        seen += hanzi;
        text += u' ';
        text += hanzi;
    }
}

}  // namespace

void showReviewCompletedItem(Window menuBar) {
    checkMenuItem(optionsMenu(menuBar), CommandReviewCompleted, review::bringingBackOn());
}

void toggleReviewCompleted(Window menuBar) {
    review::setBringingBackOn(!review::bringingBackOn());
    showReviewCompletedItem(menuBar);
}

void openProgress() { openProgressWindow(); }

bool bringBackIntoEmptyList() {
    if (!review::bringingBackOn() || review::newCharactersLeft() > 0 || !review::anyDue(calendar::today()))
        return false;
    llist::AuditLearningList();
    showRoundNote();
    // The audit may still bring nothing back, so the list itself gives the answer.
    return !llist::isEmpty();
}

void tellWhatTheRoundChanged() {
    // The audit runs while the grid search closes: the note waits until its
    // window is gone.
    postMessage(mainWindow(), Msg::Command, makeCommand(CommandRoundNote), 0);
}

void showRoundNote() {
    if (!review::bringingBackOn()) return;
    const review::AuditSummary& audit = review::lastAudit();
    // New characters alone open no box; they are listed only beside completed or returned ones.
    if (audit.completed.empty() && audit.broughtBack.empty()) return;
    std::u16string text;
    appendLine(text, u"Completed:", audit.completed);
    appendLine(text, u"Back for review:", audit.broughtBack);
    appendLine(text, u"New:", audit.added);
    showMessageBox(mainWindow(), text, MessageBoxOk, settings::kNoSlot);
}

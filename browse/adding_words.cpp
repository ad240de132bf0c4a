#include "browse/adding_words.h"

#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/review_state.h"
#include "data/scores.h"
#include "data/settings.h"
#include "widgets/dialogs/message_box.h"
#include "widgets/window_host.h"

namespace {

constexpr char16_t kAddCopyQuestion[] =
    u"The selected hanzi is already on the Learning List. Would you like to add a copy of the hanzi?";
constexpr char16_t kResetCompletedQuestion[] =
    u"The selected hanzi has been successfully completed.\nWould you reset scores and add it to the Learning List?";

// A ticked "do not show again" adds 10 to the answer.
bool answeredYes(int answer) { return answer % 10 == MessageBoxYes; }

void append(std::int32_t id) {
    // A copy of a character already on the list does not start a new stay.
    if (!llist::isOnLearningList(id)) review::beginStay(id);
    llist::appendToLearningList(id);
    host::appendCharacterRow(id);
}

}  // namespace

// Both questions start on No: an Enter pressed once too often in the list
// neither adds a copy nor wipes a completed character's scores.
void addToLearningList(Window parent, const std::vector<std::int32_t>& ids) {
    for (std::int32_t id : ids) {
        if (llist::isOnLearningList(id) &&
            !answeredYes(showMessageBox(parent, kAddCopyQuestion, MessageBoxYesNo, settings::kSkipAddCopyQuestion, MessageBoxNo)))
            continue;
        if (scores::isCompleted(scores::scoresOf(id))) {
            if (answeredYes(
                    showMessageBox(parent, kResetCompletedQuestion, MessageBoxYesNo,
                                   settings::kSkipResetCompletedQuestion, MessageBoxNo))) {
                scores::clearScores(id);
                clist::changeCompletedCount(-1);
                append(id);
            }
            continue;
        }
        append(id);
    }
}

// The audit: the one place where the Learning List, the scores, the
// character list and the main screen change together.
//
// Its writes (the completed count in "clist.dat", the completed marks in
// "scores.dat", the new "llist.dat", and whatever a later step adds) are one
// change of the learner's files: they are held from the first to the last
// and written through the journal (beginLearnerFilesTogether). No order of
// separate writes could do it: counting before the list is saved counts a
// character twice after a kill in between, saving the list first loses the
// count. With the journal a kill at any moment leaves the state before the
// audit or, at the next start, the whole audit; a later audit then counts
// each character exactly once. A step added to the audit writes its file
// between the begin and the commit and is part of the same change.
#include "data/character_list.h"
#include "data/debug_output.h"
#include "data/learner_file.h"
#include "data/learning_list.h"
#include "data/review_refill.h"
#include "data/scores.h"

namespace {
llist::MainScreenCallbacks gCallbacks;
}

namespace llist {

void setMainScreenCallbacks(const MainScreenCallbacks& callbacks) { gCallbacks = callbacks; }

void AuditLearningList() {
    debugOutput("AuditLearningList >>> \n");
    beginLearnerFilesTogether();
    review::auditStarts();
    const int lengthBefore = count();

    int removed = 0;
    for (int n = count() - 1; n >= 0; --n) {
        std::int32_t id = at(n);
        if (!scores::passedAllExercises(scores::scoresOf(id))) continue;
        if (gCallbacks.removeCharacterRow) gCallbacks.removeCharacterRow(n);
        clist::changeCompletedCount(+1);
        scores::setScore(id, scores::kCompletedSlot, 1);
        removeWithoutSaving(n);
        review::auditCompleted(id);
        ++removed;
    }

    // Characters due for review take their share of the freed places first.
    int added = review::auditBringsBack(lengthBefore, removed, gCallbacks.appendCharacterRow);
    for (int k = 1; k <= clist::characterCount() && added < removed; ++k) {
        std::int32_t id = clist::characterAtPosition(k);
        const ScoreRecord& record = scores::scoresOf(id);
        if (scores::passedAllExercises(record)) {
            if (!scores::isCompleted(record)) scores::setScore(id, scores::kCompletedSlot, 1);
            continue;
        }
        if (scores::isCompleted(record) || isOnLearningList(id)) continue;
        appendToLearningList(id);
        if (gCallbacks.appendCharacterRow) gCallbacks.appendCharacterRow(id);
        review::auditAdded(id);
        ++added;
    }

    saveLearningList();
    review::auditEnds();
    commitLearnerFilesTogether();
    if (gCallbacks.refreshMainScreen) gCallbacks.refreshMainScreen();
    debugOutput("AuditLearningList >>> DONE \n");
}

}  // namespace llist

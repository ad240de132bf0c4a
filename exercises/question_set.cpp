/*
 * Collects the askable entries of the Learning List and shuffles them by random exchanges.
 */
#include "exercises/question_set.h"

#include <cstdlib>
#include <utility>

#include "data/learning_list.h"

std::vector<std::int32_t> buildQuestionSet(bool (*askable)(std::int32_t id, const ScoreRecord& scores),
                                           int swapsPerQuestion) {
    std::vector<std::int32_t> set;
    set.reserve(std::size_t(llist::count()));
    for (int position = 0; position < llist::count(); ++position) {
        std::int32_t id = llist::at(position);
        if (askable(id, scores::scoresOf(id))) set.push_back(id);
    }
    int n = int(set.size());
    // Testing n > 0 keeps rand() % n from dividing by zero; 20 entries at 3 swaps each make 60
    // exchanges.
    for (int swap = 0; n > 0 && swap < swapsPerQuestion * n; ++swap) {
        int a = std::rand() % n;
        int b = std::rand() % n;
        std::swap(set[std::size_t(a)], set[std::size_t(b)]);
    }
    return set;
}

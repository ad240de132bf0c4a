#pragma once
// The learner the review benchmarks start from: 990 characters completed
// at different times with different stabilities (most of them due), the
// last ten on the Learning List, one of them through all five exercises.
#include <cstdint>
#include <string>
#include <vector>

#include "data/review_file.h"
#include "tests/support/temp_directory.h"

inline void writeReviewBenchLearner(const TempProgramDirectory& dir, int today) {
    std::vector<std::int32_t> scores(1001 * 20, 0);
    review::ReviewTable table{};
    for (int id = 1; id <= 990; ++id) {
        for (int s = 0; s < 5; ++s) scores[std::size_t(id) * 20 + std::size_t(s)] = 1;
        scores[std::size_t(id) * 20 + 19] = 1;
        ReviewRecord& r = table[std::size_t(id)];
        r.firstDay = today - 400 + id % 300;
        r.lastDay = today - 1 - id % 90;
        r.stability = 1.0 + id % 37;
        r.difficulty = 1.0 + id % 9;
        r.dueDay = r.lastDay + int(r.stability);
        r.reviews = id % 5;
        r.lapses = id % 3 == 0 ? 1 : 0;
        r.recalled = r.reviews - r.lapses > 0 ? r.reviews - r.lapses : 0;
    }
    for (int s = 0; s < 5; ++s) scores[991 * 20 + std::size_t(s)] = 1;
    writeWords(dir.file("scores.dat"), scores);
    std::vector<std::int32_t> list{10};
    for (int id = 991; id <= 1000; ++id) list.push_back(id);
    writeWords(dir.file("llist.dat"), list);
    std::vector<std::int32_t> clist{1000, 990};
    for (int k = 0; k <= 1000; ++k) clist.push_back(k);
    writeWords(dir.file("clist.dat"), clist);
    writeBytes(dir.file("review.dat"), review::encodeReviewTable(table));
}

// The memory model against values computed apart from the program
// (tests/data/fsrs_reference.py writes the table out again in Python), and
// review.dat: its round trip and how a damaged file is read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "data/review_file.h"
#include "data/review_schedule.h"

namespace {

// One rating and the memory expected right after it. elapsedDays counts from the previous rating,
// not from the first, and grade runs from 1 (Again) to 4 (Easy).
struct Step {
    int elapsedDays;
    int grade;
    double stability;
    double difficulty;
    int dueInDays;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;  // the first is the first rating
};

// From tests/data/fsrs_reference.py.
const Sequence kSequences[] = {
    {"GoodThenGood3Again30Good1", {
        {0, 3, 3.173, 5.282434422319005, 3},
        {3, 3, 10.73892584613159, 5.272967931287446, 11},
        {30, 1, 2.874486698842605, 8.170909306114632, 3},
        {1, 3, 4.219487912458459, 8.148155830617613, 4},
    }},
    {"HardThenHard1Good5", {
        {0, 2, 1.18385, 6.488305268471453, 1},
        {1, 2, 1.7073629306504086, 7.926973931547592, 2},
        {5, 3, 7.810666838005867, 7.905342558773581, 8},
    }},
    {"GoodFourTimesGrowing", {
        {0, 3, 3.173, 5.282434422319005, 3},
        {3, 3, 10.73892584613159, 5.272967931287446, 11},
        {10, 3, 32.6152222948248, 5.263544986114632, 33},
        {25, 3, 81.42051015363579, 5.254165386489613, 81},
    }},
    {"GoodThenAgainTwice", {
        {0, 3, 3.173, 5.282434422319005, 3},
        {2, 1, 0.9890384868360809, 8.180332251287444, 1},
        {1, 1, 0.4370020759531877, 10, 1},
    }},
    {"SameDayKeepsStability", {
        {0, 2, 1.18385, 6.488305268471453, 1},
        {0, 3, 1.18385, 6.473291771547592, 1},
    }},
    {"LongGapEasy", {
        {0, 3, 3.173, 5.282434422319005, 3},
        {400, 4, 292.4641628937464, 3.8192857712874453, 292},
    }},
};

TEST(ReviewSchedule, RatingSequencesMatchTheIndependentValues) {
    for (const Sequence& sequence : kSequences) {
        SCOPED_TRACE(sequence.name);
        fsrs::Memory m;
        for (std::size_t k = 0; k < sequence.steps.size(); ++k) {
            const Step& step = sequence.steps[k];
            SCOPED_TRACE("step " + std::to_string(k));
            // The first step has no earlier memory, so its elapsedDays is not used. Later steps
            // build on the computed m rather than on the table's values, so an error in one step
            // also carries into those after it.
            m = k == 0 ? fsrs::firstRating(step.grade) : fsrs::nextRating(m, step.elapsedDays, step.grade);
            EXPECT_NEAR(m.stability, step.stability, 1e-9);
            EXPECT_NEAR(m.difficulty, step.difficulty, 1e-9);
            // The due days are the stability rounded to whole days, but at least 1: 10.74 gives
            // 11, 81.42 gives 81 and 0.437 gives 1.
            EXPECT_EQ(fsrs::daysUntilDue(m.stability), step.dueInDays);
        }
    }
}

TEST(ReviewSchedule, RecallAndIntervalMeetAtNinetyPercent) {
    EXPECT_DOUBLE_EQ(fsrs::retrievability(0, 5), 1.0);
    // interval and retrievability must be inverses: the time after which recall falls to 0.9, put
    // back into the recall curve, has to give 0.9 for short and long stabilities alike.
    for (double s : {0.5, 3.173, 40.0, 900.0}) EXPECT_NEAR(fsrs::retrievability(fsrs::interval(0.9, s), s), 0.9, 1e-12);
    // Due days stay within 1 to 3650 whatever the stability.
    EXPECT_EQ(fsrs::daysUntilDue(0.01), 1);
    EXPECT_EQ(fsrs::daysUntilDue(1e7), 3650);
    // NaN compares false with every number, so a clamp made of comparisons can let it through; the
    // expected answer is the shortest interval.
    EXPECT_EQ(fsrs::daysUntilDue(std::nan("")), 1);
}

// Builds a record that decoding accepts, for example with no more lapses than reviews. The seed
// shifts the three days and the stability, so two samples with different seeds never compare equal
// and swapped records are noticed.
ReviewRecord sample(int seed) {
    ReviewRecord r;
    r.firstDay = 20000 + seed;
    r.lastDay = 20010 + seed;
    r.dueDay = 20020 + seed;
    r.stability = 3.5 + seed;
    r.difficulty = 5.25;
    r.reviews = 4;
    r.lapses = 1;
    r.recalled = 2;
    r.stayWrong = 1;
    r.stayFlags = review::kStayReturn;
    return r;
}

// Equal bytes settle it at once. Otherwise the fields decide, because padding bytes may differ
// between records that hold the same values. A field added to ReviewRecord needs adding here too,
// or a difference in it goes unnoticed.
bool same(const ReviewRecord& a, const ReviewRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0 ||
           (a.firstDay == b.firstDay && a.lastDay == b.lastDay && a.dueDay == b.dueDay && a.stability == b.stability &&
            a.difficulty == b.difficulty && a.reviews == b.reviews && a.lapses == b.lapses &&
            a.recalled == b.recalled && a.stayWrong == b.stayWrong && a.stayFlags == b.stayFlags);
}

TEST(ReviewFile, RoundTripHoldsOnlyTheCharactersWithSomething) {
    review::ReviewTable table{};
    table[7] = sample(1);
    table[1000] = sample(2);
    std::vector<std::uint8_t> bytes = review::encodeReviewTable(table);
    ASSERT_EQ(bytes.size(), review::kHeaderBytes + 2 * review::kRecordBytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "PVRV");
    review::ReviewTable back{};
    EXPECT_TRUE(review::decodeReviewTable(bytes, back));
    // The whole table is compared, not just slots 7 and 1000, so a record decoded into the wrong
    // slot or a changed empty slot fails as well.
    for (int id = 0; id < review::kCharacterSlots; ++id) EXPECT_TRUE(same(back[id], table[id])) << id;
    // The empty schedule is a header alone.
    EXPECT_EQ(review::encodeReviewTable(review::ReviewTable{}).size(), review::kHeaderBytes);
}

// Each case damages a copy of a valid two-record file. Decoding must return false every time and
// still keep the records that can be read, so the result reports damage rather than an empty
// table.
TEST(ReviewFile, DamagedFilesAreReadAsFarAsTheyGo) {
    review::ReviewTable table{};
    table[3] = sample(1);
    table[9] = sample(2);
    const std::vector<std::uint8_t> whole = review::encodeReviewTable(table);
    // The patch helpers copy the value in bytewise, since an offset in the byte vector need not be
    // aligned for an int or a double.
    auto withInt = [&](std::size_t at, std::int32_t v) {
        std::vector<std::uint8_t> b = whole;
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    auto withDouble = [&](std::size_t at, double v) {
        std::vector<std::uint8_t> b = whole;
        std::memcpy(b.data() + at, &v, 8);
        return b;
    };
    // Records are written in id order, so character 3 comes first and character 9 starts here.
    // Patches from this offset on damage only the record of 9.
    const std::size_t second = review::kHeaderBytes + review::kRecordBytes;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool keeps3, keeps9;
    };
    // A wrong magic or version rejects everything, while a wrong count loses nothing: with 5 or -1
    // in the header, both records present are still read. In the repeated id case the second
    // record also claims 3, and the first one must win, so slot 3 still equals sample(1). The last
    // four cases put one bad field into the second record, such as 99 lapses against 4 reviews,
    // which drops that record alone.
    const Case cases[] = {
        {"empty", {}, false, false},
        {"wrong magic", withInt(0, 0x11223344), false, false},
        {"other version", withInt(4, 2), false, false},
        {"torn last record", std::vector<std::uint8_t>(whole.begin(), whole.end() - 5), true, false},
        {"count too large", withInt(8, 5), true, true},
        {"negative count", withInt(8, -1), true, true},
        {"id out of range", withInt(second, 1001), true, false},
        {"id repeated", withInt(second, 3), true, false},
        {"stability not a number", withDouble(second + 16, std::nan("")), true, false},
        {"difficulty out of range", withDouble(second + 24, 11.0), true, false},
        {"more lapses than reviews", withInt(second + 36, 99), true, false},
        {"unknown stay flags", withInt(second + 48, 8), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh table for each case keeps records decoded in an earlier case from hiding a loss.
        review::ReviewTable back{};
        EXPECT_FALSE(review::decodeReviewTable(c.bytes, back));
        // Comparing with the flag checks both directions: a record that should be dropped must not
        // turn up intact either.
        EXPECT_EQ(same(back[3], table[3]), c.keeps3);
        EXPECT_EQ(same(back[9], table[9]), c.keeps9);
        // No case holds character 1000, so a record there could only come from misread bytes.
        EXPECT_FALSE(review::isScheduled(back[1000]));
    }
}

}  // namespace

#pragma once
// The review schedule file "review.dat": per character, when it was first
// completed, when it was last rated and when it is due again, its memory
// (stability, difficulty), how its returns went, and the state of its
// current stay on the Learning List. docs/learner-files.md gives the format.
#include <array>
#include <cstdint>
#include <vector>

struct ReviewRecord {
    std::int32_t firstDay = 0;    // day of its first completion
    std::int32_t lastDay = 0;     // day of its last rating
    std::int32_t dueDay = 0;      // day it comes back for review
    double stability = 0;         // days; 0 = never completed, no schedule
    double difficulty = 0;        // 1 to 10
    std::int32_t reviews = 0;     // returns rated (Good, Hard or Again)
    std::int32_t lapses = 0;      // returns rated Again
    std::int32_t recalled = 0;    // returns completed without a wrong answer
    std::int32_t stayWrong = 0;   // wrong answers since it came on the list
    std::int32_t stayFlags = 0;   // kStayReturn, kStayAgainRated
};

namespace review {

constexpr int kCharacterSlots = 1001;  // ids 0 to 1000, as the score table
constexpr int kStayReturn = 1;         // this stay on the list is a return for review
constexpr int kStayAgainRated = 2;     // this stay was already rated Again
using ReviewTable = std::array<ReviewRecord, kCharacterSlots>;

constexpr std::uint8_t kMagic[4] = {'P', 'V', 'R', 'V'};
constexpr std::int32_t kVersion = 1;
constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kRecordBytes = 52;

bool isDefault(const ReviewRecord& record);
bool isScheduled(const ReviewRecord& record);

// The file image of a table: only the characters that hold something.
std::vector<std::uint8_t> encodeReviewTable(const ReviewTable& table);
// Reads as far as the file goes: every whole, valid record is kept, the rest
// stay default. Returns false when the file was damaged.
bool decodeReviewTable(const std::vector<std::uint8_t>& bytes, ReviewTable& table);

}  // namespace review

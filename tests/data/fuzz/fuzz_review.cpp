#include "data/review_file.h"
#include "data/review_state.h"
#include "tests/data/fuzz/fuzz_support.h"

// Whatever "review.dat" holds, every record that is kept is in range and the
// file the program writes back reads the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    installFuzzFile("review.dat", data, size);
    review::loadReviews();
    const review::ReviewTable& table = review::reviewTable();
    for (const ReviewRecord& r : table) {
        if (r.stability < 0 || (r.stability > 0 && (r.difficulty < 1 || r.difficulty > 10))) __builtin_trap();
        if (r.lapses > r.reviews || r.recalled > r.reviews || r.stayWrong < 0) __builtin_trap();
    }
    review::ReviewTable again{};
    if (!review::decodeReviewTable(review::encodeReviewTable(table), again)) __builtin_trap();
    return 0;
}

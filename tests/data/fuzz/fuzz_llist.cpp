/*
 * Loads each input as llist.dat against the default character list and traps on a kept id outside
 * 0 to the character count.
 */
#include "data/character_list.h"
#include "data/learning_list.h"
#include "tests/data/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static is initialised on the first input only, so later inputs reuse the same character
    // list.
    static bool listLoaded = [] {
        installFuzzFile("clist.dat", nullptr, 0);
        clist::writeDefaultCharacterList();
        clist::loadCharacterList();
        return true;
    }();
    (void)listLoaded;
    installFuzzFile("llist.dat", data, size);
    llist::loadLearningList();
    for (int i = 0; i < llist::count(); ++i)
        if (llist::at(i) < 0 || llist::at(i) > clist::characterCount()) __builtin_trap();
    llist::releaseLearningList();
    return 0;
}

// Compiled into every test program (penv_test in cmake/PenvTesting.cmake)
// with PENV_GOLDEN_DIR naming the golden/ folder beside its sources.
#include "tests/support/golden_image.h"

const std::string& goldenDirectory() {
    static const std::string directory = PENV_GOLDEN_DIR;
    return directory;
}

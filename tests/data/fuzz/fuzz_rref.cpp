/*
 * Loads each input as rref.dat and reads records 0 to one past kRadicalCount in full, so that a
 * bad length or a missing terminator shows as a read out of bounds.
 */
#include "data/radical_table.h"
#include "tests/data/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    installFuzzFile("rref.dat", data, size);
    radicals::loadRadicalTable();
    // Volatile, so that the reads are not optimised away.
    volatile int sum = 0;
    for (int r = 0; r <= radicals::kRadicalCount + 1; ++r) {
        const RadicalRecord& record = radicals::radicalRecord(r);
        // Forms are drawn with their stored lengths; the meaning up to its terminator.
        for (int i = 0; i < record.formLength; ++i) sum = sum + record.form[i];
        for (int i = 0; i < record.variantLength; ++i) sum = sum + record.variant[i];
        for (const char16_t* m = record.meaning; *m; ++m) sum = sum + *m;
    }
    return 0;
}

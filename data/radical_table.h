#pragma once
// The radical table "rref.dat": 214 records, record r - 1 for radical r.
#include <cstddef>
#include <cstdint>

struct RadicalRecord {
    std::uint8_t spare0;
    std::int8_t formLength;        // units of `form`
    char16_t form[3];              // the usual form
    std::uint8_t variantLength;    // units of `variant`; 0 = no variant
    std::uint8_t spare9;
    char16_t variant[10];          // the variant form in common use
    std::uint8_t spare30[2];
    char16_t meaning[50];          // 0-terminated
};
static_assert(sizeof(RadicalRecord) == 132);
static_assert(offsetof(RadicalRecord, form) == 2);
static_assert(offsetof(RadicalRecord, variantLength) == 8);
static_assert(offsetof(RadicalRecord, variant) == 10);
static_assert(offsetof(RadicalRecord, meaning) == 32);

namespace radicals {

constexpr int kRadicalCount = 214;

void loadRadicalTable();
// Radical numbers outside 1..214 give an all-zero record.
const RadicalRecord& radicalRecord(int number);

}  // namespace radicals

/*
 * Reads a signed decimal number from the search text and collects the entries that carry it, in
 * one pass over the table.
 */
#include "browse/radical_search.h"

#include <algorithm>

namespace {

bool isBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int32_t radicalNumberOf(std::u16string_view text) {
    std::size_t i = 0;
    // Only the low byte counts, so the unit 0x0131 reads as the digit 1.
    auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(text[k] & 0xFF); };
    while (i < text.size() && isBlank(byteAt(i))) ++i;
    bool negative = false;
    if (i < text.size() && (byteAt(i) == '+' || byteAt(i) == '-')) negative = byteAt(i++) == '-';
    // Kept as the magnitude of a 64-bit value and stopped growing past the
    // 32-bit range, so a long row of digits cannot overflow.
    std::int64_t magnitude = 0;
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    for (; i < text.size() && isDigit(byteAt(i)); ++i)
        magnitude = std::min(magnitude * 10 + (byteAt(i) - '0'), kLimit);
    // The limit, 2147483648, fits only as a negative value, so positive numbers stop one lower.
    const std::int64_t value = negative ? -magnitude : std::min(magnitude, kLimit - 1);
    return static_cast<std::int32_t>(value);
}

std::vector<std::int32_t> entriesWithRadical(const SearchTable& table, std::u16string_view text) {
    // Text without digits gives 0 and so finds the entries whose radical number is 0.
    const std::int32_t radical = radicalNumberOf(text);
    std::vector<std::int32_t> found;
    for (const SearchEntry& entry : table.entries)
        if (entry.radicalNumber == radical) found.push_back(entry.entryNumber);
    return found;
}

// The converter's text rules on arbitrary bytes: no crash, and every result
// within its field.
#include <cstdint>
#include <string>

#include "tools/chardb/source_files.h"
#include "tools/chardb/text_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::u16string out;
    // Only accepted input has to survive the round trip; a refusal is a valid result. Any decoding
    // that loses or normalises bytes would come back different and trap.
    if (chardb::utf8ToUtf16(text, out) && chardb::utf16ToUtf8(out) != text) __builtin_trap();
    if (chardb::convertMeaning(text, {"/", ", "}, chardb::kMeaningLimits, out) && out.size() > chardb::kMeaningUnits)
        __builtin_trap();
    if (chardb::convertMeaning(text, {"/"}, chardb::kRadicalMeaningLimits, out) &&
        out.size() > chardb::kRadicalMeaningUnits)
        __builtin_trap();
    std::string bad;
    if (chardb::convertPinyin(text, out, bad)) {
        // The empty check has to come first, since back() on an empty string is undefined.
        if (out.empty() || out.size() > chardb::kPinyinUnits) __builtin_trap();
        char16_t tone = out.back();
        if (tone < u'1' || tone > u'5') __builtin_trap();
    }
    if (chardb::toneMarksToNumbered(text, out) && (out.back() < u'1' || out.back() > u'5')) __builtin_trap();
    // Storing the sum in a volatile keeps the compiler from discarding both results; these two
    // calls are checked only for not crashing.
    volatile int n = chardb::radicalNumberOf(text) + chardb::totalStrokesOf(text);
    (void)n;
    return 0;
}

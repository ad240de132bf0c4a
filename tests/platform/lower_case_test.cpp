// Letter case of single UTF-16 units.
#include <gtest/gtest.h>

#include "platform/unicode.h"

namespace {

TEST(LowerCase, MapsCapitalsOfEveryScriptAndLeavesTheRest) {
    const struct {
        char16_t unit, lower;
    } cases[] = {
        {u'A', u'a'}, {u'Z', u'z'}, {u'a', u'a'}, {u'@', u'@'}, {u'[', u'['}, {u'1', u'1'},
        {u'Ü', u'ü'}, {u'ß', u'ß'}, {u'Ā', u'ā'}, {u'ā', u'ā'},
        {u'Ω', u'ω'}, {u'Σ', u'σ'}, {u'ς', u'ς'}, {u'Ж', u'ж'}, {u'Ё', u'ё'},
        {u'İ', u'i'},       // dotted capital I
        {u'\u212A', u'k'},  // Kelvin sign
        {u'Ａ', u'ａ'},       // full-width
        {u'的', u'的'}, {u'\xD840', u'\xD840'}, {u'\xDC00', u'\xDC00'}, {u'\xFFFF', u'\xFFFF'},
    };
    for (const auto& c : cases) EXPECT_EQ(lowerCaseUnit(c.unit), c.lower) << static_cast<int>(c.unit);
    EXPECT_EQ(lowerCase(u"Yi1 ONE, Ωmega"), u"yi1 one, ωmega");
}

// Matching that ignores letter case relies on this: a lowered unit lowers to itself.
TEST(LowerCase, LoweringTwiceChangesNothingMore) {
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const char16_t once = lowerCaseUnit(static_cast<char16_t>(unit));
        ASSERT_EQ(lowerCaseUnit(once), once) << static_cast<int>(unit);
    }
}

}  // namespace

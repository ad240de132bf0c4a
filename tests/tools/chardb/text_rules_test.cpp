/*
 * Pins down how source text becomes the strings stored in the database: meanings, pinyin readings
 * and the UTF-8 conversion beneath them. Most tests run a table of source and expected pairs, with
 * SCOPED_TRACE naming the pair that failed. The length tests sit exactly on a limit and one unit
 * past it, because alternatives must be kept or dropped whole. The refusal tests check the
 * returned bool, and for pinyin also the reading reported as unreadable.
 */
#include <gtest/gtest.h>

#include "tools/chardb/text_rules.h"

using namespace chardb;

namespace {

// Converts with the separators and limits of character meanings; the radical tests call
// convertMeaning themselves with "/" alone and tighter limits. A refusal is recorded as a failure,
// but the caller still goes on with whatever is in the result.
std::u16string meaningOf(const std::string& source) {
    std::u16string out;
    EXPECT_TRUE(convertMeaning(source, {"/", ", "}, kMeaningLimits, out));
    return out;
}

// Both "/" and ", " separate alternatives, so a repeat is found across either: "to know/to
// understand/to know, clear" splits into four, the third equals the first and is dropped, and
// three remain. Blanks around an alternative and empty alternatives go too.
TEST(MeaningRules, SeparatorsBecomeCommaBlankAndRepeatsGo) {
    struct Case {
        const char* source;
        const char16_t* expected;
    } cases[] = {
        {"one/1/single/a(n)", u"one, 1, single, a(n)"},
        {"to know/to understand/to know, clear", u"to know, to understand, clear"},
        {" man / person /people", u"man, person, people"},
        {"a//b/", u"a, b"},
        // A bracketed remark keeps its commas, as "; ", since the program splits at every ", ".
        {"previous or last (week, etc.)/upper", u"previous or last (week; etc.), upper"},
        {"(will, shall, \"future tense\")/ready", u"(will; shall; \"future tense\"), ready"},
        {"(literary equivalent of 的)/him", u"(literary equivalent of 的), him"},
        {"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(meaningOf(c.source), c.expected);
    }
}

TEST(MeaningRules, KeepWholeLeadingAlternativesWithinTheField) {
    // 8 alternatives of 9 units: 8 * 9 + 7 * 2 = 86 units fit; a ninth would make 97.
    std::string source;
    std::u16string expected;
    for (int i = 0; i < 9; ++i) {
        std::string word = "meaning-" + std::to_string(i);
        source += (i ? "/" : "") + word;
        if (i < 8) expected += (i ? u", " : u"") + std::u16string(word.begin(), word.end());
    }
    std::u16string out = meaningOf(source);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(out.size(), 86u);

    // Exactly 88 units stay whole.
    std::string exact = std::string(40, 'a') + "/" + std::string(46, 'b');
    // 40 + 2 for the separator + 46 = 88 units, so the limit itself is still allowed.
    EXPECT_EQ(meaningOf(exact).size(), 88u);
    // One unit more drops the whole second alternative, never part of it.
    EXPECT_EQ(meaningOf(exact + "b"), std::u16string(40, u'a'));
}

TEST(MeaningRules, FitTheGridSearchsTablesOfNineAlternativesOfFortyNineUnits) {
    // Eleven one-letter alternatives are cut to nine by the count alone: nine letters and eight
    // separators take only 25 units, far below the field's 88.
    EXPECT_EQ(meaningOf("a/b/c/d/e/f/g/h/i/j/k"), u"a, b, c, d, e, f, g, h, i");
    std::string longest(49, 'x'), tooLong(50, 'y');
    // The 50-unit alternative is skipped although the field has room for it, and the search goes
    // on to the later ones, so 49 + 2 + 1 units remain.
    EXPECT_EQ(meaningOf(tooLong + "/" + longest + "/z"), std::u16string(longest.begin(), longest.end()) + u", z");
}

TEST(MeaningRules, AnAlternativeTooLongForTheFieldIsPassedOverNotCut) {
    std::string longRemark = "(" + std::string(95, 'x') + ")";
    EXPECT_EQ(meaningOf(longRemark + "/old (of people)/aged"), u"old (of people), aged");
}

TEST(MeaningRules, RadicalMeaningsFitFortyNineUnits) {
    std::u16string out;
    ASSERT_TRUE(convertMeaning("eight/divide", {"/"}, kRadicalMeaningLimits, out));
    EXPECT_EQ(out, u"eight, divide");
    // 30 + 2 + 17 fills the 49 units exactly, which leaves no room for "c".
    ASSERT_TRUE(convertMeaning(std::string(30, 'a') + "/" + std::string(17, 'b') + "/c", {"/"},
                               kRadicalMeaningLimits, out));
    EXPECT_EQ(out.size(), 49u);
    // One letter more makes 50, so the second alternative goes as a whole.
    ASSERT_TRUE(convertMeaning(std::string(30, 'a') + "/" + std::string(18, 'b'), {"/"}, kRadicalMeaningLimits, out));
    EXPECT_EQ(out, std::u16string(30, u'a'));
}

TEST(PinyinRules, EveryReadingGetsItsToneDigit) {
    struct Case {
        const char* source;
        const char16_t* expected;
    } cases[] = {
        {"yi1", u"yi1"},
        {"le/liao3/liao4", u"le5, liao3, liao4"},  // toneless is the neutral tone
        {"de/di2/di4", u"de5, di2, di4"},
        {"lu:4", u"l\u00FC4"},                      // u: is ü
        {"nu:3/lu:", u"n\u00FC3, l\u00FC5"},
        {"lue4/nue4/lu:e4", u"l\u00FCe4, n\u00FCe4"},  // no syllable lue: it is lüe
        {"bu4/bu2/bu4", u"bu4, bu2"},               // repeats go
        {"lv4", u"l\u00FC4"},                       // v is ü too
        {"nu:3/nv3", u"n\u00FC3"},                  // one reading in two spellings is kept once
        {"lu:4/shuai4/lv4", u"l\u00FC4, shuai4"},
        {"lve4", u"l\u00FCe4"},
        {"zhao1/zhao2/zhe/zhu4/zhuo2", u"zhao1, zhao2, zhe5, zhu4, zhuo2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        std::u16string out;
        std::string bad;
        ASSERT_TRUE(convertPinyin(c.source, out, bad));
        EXPECT_EQ(out, c.expected);
    }
}

TEST(PinyinRules, KeepWholeLeadingReadingsWithinThirtyNineUnits) {
    // Seven readings of 5 units: 7 * 5 + 6 * 2 = 47 units; six take 40, five take 33.
    std::u16string out;
    std::string bad;
    ASSERT_TRUE(convertPinyin("zhao1/zhao2/zhao3/zhao4/zhuo1/zhuo2/zhuo3", out, bad));
    EXPECT_EQ(out, u"zhao1, zhao2, zhao3, zhao4, zhuo1");
    EXPECT_LE(out.size(), kPinyinUnits);
}

TEST(PinyinRules, UnreadableReadingsAreNamed) {
    const std::string tooLong(39, 'a');  // 39 letters and the tone digit cannot fit 39 units
    // In turn: a tone above 5, two digits, a capital, a digit inside the syllable, no letters,
    // nothing at all, a bad second reading, a colon after a letter other than u, and a reading too
    // long for the field. One bad reading refuses the whole source, even after a good one.
    for (const char* source : {"yi6", "yi11", "Yi1", "y1i", "1", "", "ni3/h?o3", "a:", tooLong.c_str()}) {
        SCOPED_TRACE(source);
        std::u16string out;
        // The marker value proves that the function wrote to bad, even where the reading it names
        // is empty.
        std::string bad = "unset";
        EXPECT_FALSE(convertPinyin(source, out, bad));
        EXPECT_NE(bad, "unset");
    }
    std::u16string out;
    std::string bad;
    EXPECT_FALSE(convertPinyin("ni3/h?o3", out, bad));
    // Only the failing reading is named, without the good one before it.
    EXPECT_EQ(bad, "h?o3");
}

TEST(PinyinRules, ToneMarksBecomeDigits) {
    struct Case {
        const char* marked;
        const char16_t* numbered;
    } cases[] = {
        {"xíng", u"xing2"}, {"de", u"de5"}, {"lǜ", u"l\u00FC4"}, {"nǚ", u"n\u00FC3"},
        {"yī", u"yi1"},     {"shuǐ", u"shui3"}, {"hu\u0101", u"hua1"}, {"h\u00E1n\u0261", u"hang2"},
    };
    // An unmarked syllable gets 5, the neutral tone, and the mark on ü is removed while its dots
    // stay. The script letter U+0261 comes out as a plain g.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        std::u16string out;
        ASSERT_TRUE(toneMarksToNumbered(c.marked, out));
        EXPECT_EQ(out, c.numbered);
    }
    std::u16string out;
    EXPECT_FALSE(toneMarksToNumbered("xíńg", out));  // two tone marks
    // Digits are refused here, since the tone has to come from a mark.
    EXPECT_FALSE(toneMarksToNumbered("x1ng", out));
}

TEST(Utf8, MalformedInputIsRefused) {
    std::u16string out;
    EXPECT_TRUE(utf8ToUtf16("a\xE7\x9A\x84", out));
    EXPECT_EQ(out, u"a的");
    EXPECT_FALSE(utf8ToUtf16("\xE7\x9A", out));        // cut short
    // These two bytes would spell "/" in a longer form than needed.
    EXPECT_FALSE(utf8ToUtf16("\xC0\xAF", out));        // overlong
    EXPECT_FALSE(utf8ToUtf16("\xED\xA0\x80", out));    // a surrogate
    EXPECT_TRUE(utf8ToUtf16("\xF0\xA0\x80\x80", out));  // beyond 16 bits: a surrogate pair
    // The four bytes encode U+20000, which UTF-16 holds as two units; converting back must join
    // them into one four-byte sequence again.
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(utf16ToUtf8(out), "\xF0\xA0\x80\x80");
}

}  // namespace

// How the converter picks each id's traditional form: OpenCC's candidates as
// Unihan allows them, a character that is its own form keeping it, and the
// next candidate (or a stop) where two characters would share a form.
#include <gtest/gtest.h>

#include "tools/chardb/traditional_forms.h"

namespace {

using chardb::TraditionalForm;

TEST(TraditionalForms, ChoiceFollowsOpenccAsUnihanAllows) {
    struct Case {
        const char* what;
        std::vector<char32_t> simplified;
        std::vector<std::vector<char32_t>> candidates;
        std::map<char32_t, std::vector<char32_t>> unihan;
        std::vector<char32_t> expected;  // empty: the converter stops
        std::vector<bool> noted;         // which ids say why they are not OpenCC's first
    } cases[] = {
        {"first candidate", {U'这'}, {{U'這'}}, {{U'这', {U'這'}}}, {U'這'}, {false}},
        {"own form when neither lists another", {U'一'}, {{U'一'}}, {}, {U'一'}, {false}},
        {"first of several", {U'发'}, {{U'發', U'髮'}}, {{U'发', {U'發', U'髮'}}}, {U'發'}, {false}},
        // 着 would share 著 with 著 itself, which keeps it; 着 takes its next candidate.
        {"a character that is its own form keeps it", {U'着', U'著'}, {{U'著'}, {U'著'}},
         {{U'着', {U'着', U'著'}}, {U'著', {U'著'}}}, {U'着', U'著'}, {true, false}},
        // OpenCC's 遊 is not among Unihan's forms of 游 (Unihan has none: 游 is its own).
        {"Unihan overrules OpenCC", {U'游'}, {{U'遊', U'游'}}, {}, {U'游'}, {true}},
        {"no form both agree on", {U'游'}, {{U'遊'}}, {{U'游', {U'斿'}}}, {}, {}},
        {"a shared form with nothing else to take", {U'甲', U'乙'}, {{U'丙'}, {U'丙'}},
         {{U'甲', {U'丙'}}, {U'乙', {U'丙'}}}, {}, {}},
        {"a list repeating a character", {U'一', U'一'}, {{U'一'}, {U'一'}}, {}, {U'一', U'一'}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TraditionalForm> forms;
        std::string error;
        bool ok = chardb::chooseTraditionalForms(c.simplified, c.candidates, c.unihan, forms, error);
        ASSERT_EQ(ok, !c.expected.empty()) << error;
        if (!ok) {
            EXPECT_NE(error.find("(id "), std::string::npos) << error;
            EXPECT_NE(error.find("traditional form"), std::string::npos) << error;
            continue;
        }
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(forms[i].form, c.expected[i]) << i;
            EXPECT_EQ(!forms[i].note.empty(), c.noted[i]) << forms[i].note;
        }
    }
}

TEST(TraditionalForms, UnihanVariantValuesAreReadAsCodePoints) {
    EXPECT_EQ(chardb::codePointsOf("U+7740 U+8457"), (std::vector<char32_t>{U'着', U'著'}));
    EXPECT_EQ(chardb::codePointsOf("U+53F0<kLau U+81FA"), (std::vector<char32_t>{U'台', U'臺'}));
    EXPECT_EQ(chardb::codePointsOf("U+ZZ 7740"), std::vector<char32_t>{});
    EXPECT_EQ(chardb::utf8Of(U'國'), "\u570B");
}

}  // namespace

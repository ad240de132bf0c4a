#pragma once
// Which traditional form each of the 1000 characters takes in "tchars.dat":
// OpenCC's Taiwan-standard conversion proposes the forms (first candidate
// first), Unihan's kTraditionalVariant must agree, and no two ids may share
// a form.
#include <map>
#include <string>
#include <vector>

namespace chardb {

// OpenCC's candidates for one character under a conversion configuration
// ("s2tw.json"): every value of the first conversion's dictionary (or the
// character itself when it has none), each carried through the later
// conversions of the chain (Taiwan's variant forms), without repeats, in
// OpenCC's order. The first is what OpenCC converts the character to.
struct OpenccCandidates;
OpenccCandidates* openOpencc(const std::string& configPath, std::string& error);
void closeOpencc(OpenccCandidates* opencc);
std::vector<char32_t> candidatesOf(OpenccCandidates* opencc, char32_t character);

// The chosen form of one id, and why it is not OpenCC's first candidate
// (empty when it is).
struct TraditionalForm {
    char32_t form = 0;
    std::string note;
};

// `candidates[i]` are OpenCC's candidates of `simplified[i]`; `unihanVariants`
// holds kTraditionalVariant by character. A candidate is taken only when
// Unihan lists it as a traditional variant of the character (or it is the
// character itself and Unihan lists none); the character itself comes last
// when Unihan allows it. A character that is its own first form keeps it;
// the others, in order, take their first form that no other character
// holds (a list that repeats a character gives the repeats one form). False,
// with `error` naming the character, when one is left without a form.
bool chooseTraditionalForms(const std::vector<char32_t>& simplified,
                            const std::vector<std::vector<char32_t>>& candidates,
                            const std::map<char32_t, std::vector<char32_t>>& unihanVariants,
                            std::vector<TraditionalForm>& forms, std::string& error);

// "U+8457 U+7740" -> {著, 着}; unreadable parts are left out.
std::vector<char32_t> codePointsOf(const std::string& unihanValue);

// One character as UTF-8.
std::string utf8Of(char32_t character);

}  // namespace chardb

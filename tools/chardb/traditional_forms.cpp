/*
 * Gives every simplified character one traditional form, such that two different characters never
 * share one. codePointsOf reads the code points of a Unihan value, and chooseTraditionalForms
 * keeps the candidates that Unihan confirms and hands them out in passes: first to characters that
 * are their own first choice, then to the rest in list order. A last pass notes why a form differs
 * from OpenCC's first candidate. `holder` links the passes by recording which index took each
 * form, and it also supplies the names in messages.
 */
#include "tools/chardb/traditional_forms.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "tools/chardb/text_rules.h"

namespace chardb {

// Goes through UTF-16 to reuse utf16ToUtf8, so a code point above FFFF is first split into a
// surrogate pair.
std::string utf8Of(char32_t c) {
    if (c < 0x10000) return utf16ToUtf8(std::u16string(1, static_cast<char16_t>(c)));
    const char16_t pair[2] = {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)),
                              static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
    return utf16ToUtf8(std::u16string_view(pair, 2));
}

// Words that are not a readable code point are skipped without an error, so the result may be
// empty.
std::vector<char32_t> codePointsOf(const std::string& unihanValue) {
    std::vector<char32_t> points;
    std::istringstream words(unihanValue);
    std::string word;
    while (words >> word) {
        if (word.rfind("U+", 0) != 0) continue;
        // Drops a source tag from the first "<" on: in "U+9AD4<kX" the "<" is at 6, so 4 digits
        // are taken from position 2.
        std::string digits = word.substr(2, word.find('<') == std::string::npos ? std::string::npos
                                                                                   : word.find('<') - 2);
        // This test is what keeps std::stoul from throwing: there is at least one digit, all are
        // hexadecimal, and six of them cannot overflow.
        if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
            continue;
        points.push_back(static_cast<char32_t>(std::stoul(digits, nullptr, 16)));
    }
    return points;
}

namespace {

// Ids count from 1 while indices count from 0.
std::string name(char32_t c, std::size_t index) {
    return utf8Of(c) + " (id " + std::to_string(index + 1) + ")";
}

// The forms Unihan and OpenCC agree on, OpenCC's order first, the character
// itself last where Unihan allows it.
std::vector<char32_t> acceptedForms(char32_t character, const std::vector<char32_t>& candidates,
                                    const std::map<char32_t, std::vector<char32_t>>& unihanVariants) {
    auto listed = unihanVariants.find(character);
    auto accepted = [&](char32_t form) {
        // A character without a Unihan entry can only stand for itself, so its list is never
        // empty, even without candidates.
        if (listed == unihanVariants.end()) return form == character;
        return std::find(listed->second.begin(), listed->second.end(), form) != listed->second.end();
    };
    std::vector<char32_t> forms;
    for (char32_t c : candidates)
        if (accepted(c) && std::find(forms.begin(), forms.end(), c) == forms.end()) forms.push_back(c);
    if (accepted(character) && std::find(forms.begin(), forms.end(), character) == forms.end())
        forms.push_back(character);
    return forms;
}

}  // namespace

bool chooseTraditionalForms(const std::vector<char32_t>& simplified,
                            const std::vector<std::vector<char32_t>>& candidates,
                            const std::map<char32_t, std::vector<char32_t>>& unihanVariants,
                            std::vector<TraditionalForm>& forms, std::string& error) {
    // On failure `forms` already has its full size but may be only partly filled.
    const std::size_t count = simplified.size();
    forms.assign(count, TraditionalForm{});
    std::vector<std::vector<char32_t>> accepted(count);
    std::map<char32_t, std::size_t> holder;  // form -> the id index holding it
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<char32_t> none;
        // `candidates` may be shorter than the character list; the characters beyond its end count
        // as having none.
        const std::vector<char32_t>& proposed = i < candidates.size() ? candidates[i] : none;
        accepted[i] = acceptedForms(simplified[i], proposed, unihanVariants);
        if (accepted[i].empty()) {
            error = "character " + name(simplified[i], i) + ": traditional form: none of OpenCC's candidates is " +
                    "among Unihan's kTraditionalVariant";
            return false;
        }
    }
    // A character that is its own traditional form keeps it: it is the very
    // character the id teaches.
    for (std::size_t i = 0; i < count; ++i) {
        // Only a character whose own form comes first is settled here. One that merely allows
        // itself further down the list waits for the next pass.
        if (accepted[i].front() != simplified[i]) continue;
        if (holder.count(simplified[i]) && simplified[holder[simplified[i]]] != simplified[i]) {
            error = "character " + name(simplified[i], i) + ": traditional form: the same character as " +
                    name(simplified[holder[simplified[i]]], holder[simplified[i]]);
            return false;
        }
        // emplace keeps the first index when the list repeats a character, so messages name its
        // first id.
        holder.emplace(simplified[i], i);
        forms[i].form = simplified[i];
    }
    for (std::size_t i = 0; i < count; ++i) {
        // A form of 0 marks an entry the pass before left open.
        if (forms[i].form != 0) continue;
        // A list that repeats a character gives the repeats the same form.
        auto free = std::find_if(accepted[i].begin(), accepted[i].end(), [&](char32_t f) {
            return !holder.count(f) || simplified[holder[f]] == simplified[i];
        });
        // Earlier characters choose first and their choice is not revisited: if the first accepts
        // X and Y and the second only X, the first takes X and the second ends here.
        if (free == accepted[i].end()) {
            std::size_t other = holder[accepted[i].front()];
            error = "character " + name(simplified[i], i) + ": traditional form: " + utf8Of(accepted[i].front()) +
                    " is already the form of " + name(simplified[other], other) + " and there is no other candidate";
            return false;
        }
        holder.emplace(*free, i);
        forms[i].form = *free;
    }
    // Why a form is not OpenCC's first candidate.
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<char32_t>& proposed = i < candidates.size() ? candidates[i] : std::vector<char32_t>{};
        // Without candidates the character itself is the expected form, so keeping it needs no
        // note.
        char32_t first = proposed.empty() ? simplified[i] : proposed.front();
        if (forms[i].form == first) continue;
        // Taking the first accepted form means that Unihan ruled out OpenCC's first candidate.
        // Otherwise the first accepted form was already held by another character, which the note
        // names.
        if (forms[i].form == accepted[i].front()) {
            forms[i].note = "OpenCC's " + utf8Of(first) + " is not among Unihan's traditional variants; takes " +
                            utf8Of(forms[i].form);
        } else {
            std::size_t other = holder[accepted[i].front()];
            forms[i].note = utf8Of(accepted[i].front()) + " is the form of " + name(simplified[other], other) +
                            "; takes the next candidate " + utf8Of(forms[i].form);
        }
    }
    return true;
}

}  // namespace chardb

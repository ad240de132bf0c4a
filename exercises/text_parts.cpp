/*
 * Cuts a text into its pieces and finds pieces that two lists share; a piece list starts with one
 * empty piece, so it never comes back empty.
 */
#include "exercises/text_parts.h"

std::vector<std::u16string> splitAtCommas(std::u16string_view text, int maxParts, int maxUnits) {
    std::vector<std::u16string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u',') {
            ++i;  // the blank after the comma
            // With maxParts 2, "a, b, c" stops at its second comma.
            if (int(parts.size()) == maxParts) break;
            parts.emplace_back();
            continue;
        }
        if (int(parts.back().size()) < maxUnits) parts.back().push_back(text[i]);
    }
    return parts;
}

bool sharePiece(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b) {
    for (const std::u16string& x : a)
        for (const std::u16string& y : b)
            if (x == y) return true;
    return false;
}

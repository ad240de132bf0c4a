/*
 * Splits numbered pinyin at commas into one lower-case ASCII string per reading, so "Nü3, lu:4"
 * gives "nv3" and "lv4".
 */
#include "platform/speech/spoken_readings.h"

std::vector<std::string> spokenReadings(std::u16string_view text) {
    std::vector<std::string> readings;
    std::string current;
    auto endReading = [&] {
        // Doubled or trailing commas add no empty reading.
        if (!current.empty()) readings.push_back(current);
        current.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (unit == u',') {
            endReading();
        } else if (unit == u'ü' || unit == u'Ü') {
            current += 'v';
        } else if ((unit == u'u' || unit == u'U') && i + 1 < text.size() && text[i + 1] == u':') {
            // Tested before the plain letters, which would keep the u and drop the colon.
            current += 'v';
            ++i;
        } else if (unit >= u'A' && unit <= u'Z') {
            current += char(unit - u'A' + 'a');
        } else if ((unit >= u'a' && unit <= u'z') || (unit >= u'1' && unit <= u'5')) {
            current += char(unit);
        }
    }
    endReading();
    return readings;
}

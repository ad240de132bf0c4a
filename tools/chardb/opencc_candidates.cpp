// OpenCC's candidates, read from the conversion chain of a configuration
// through the library's own classes: the plain conversion gives only the
// first candidate, and the converter needs the next one where two
// characters would share a form.
#include <opencc/Config.hpp>
#include <opencc/Conversion.hpp>
#include <opencc/ConversionChain.hpp>
#include <opencc/Converter.hpp>
#include <opencc/Dict.hpp>
#include <opencc/DictEntry.hpp>
#include <opencc/Exception.hpp>

#include <algorithm>

#include "tools/chardb/text_rules.h"
#include "tools/chardb/traditional_forms.h"

namespace chardb {

struct OpenccCandidates {
    opencc::ConverterPtr converter;
};

OpenccCandidates* openOpencc(const std::string& configPath, std::string& error) {
    try {
        opencc::Config config;
        auto* opencc = new OpenccCandidates{config.NewFromFile(configPath)};
        return opencc;
    } catch (const opencc::Exception& e) {  // not a std::exception
        error = "OpenCC configuration " + configPath + ": " + e.what();
        return nullptr;
    } catch (const std::exception& e) {
        error = "OpenCC configuration " + configPath + ": " + e.what();
        return nullptr;
    }
}

void closeOpencc(OpenccCandidates* opencc) { delete opencc; }

namespace {

// A dictionary's values for a whole key; none when it has no entry.
std::vector<std::string> valuesOf(const opencc::ConversionPtr& conversion, const std::string& key) {
    auto match = conversion->GetDict()->Match(key);
    if (match.IsNull()) return {};
    return match.Get()->Values();
}

char32_t singleCharacter(const std::string& utf8) {
    std::u16string units;
    if (!utf8ToUtf16(utf8, units) || units.size() != 1) return 0;
    return units[0];
}

}  // namespace

std::vector<char32_t> candidatesOf(OpenccCandidates* opencc, char32_t character) {
    const auto& conversions = opencc->converter->GetConversionChain()->GetConversions();
    if (conversions.empty()) return {character};
    const std::string key = utf8Of(character);
    std::vector<std::string> values = valuesOf(conversions.front(), key);
    if (values.empty()) values.push_back(key);
    std::vector<char32_t> candidates;
    for (std::string value : values) {
        for (auto later = std::next(conversions.begin()); later != conversions.end(); ++later) {
            std::vector<std::string> next = valuesOf(*later, value);
            if (!next.empty()) value = next.front();
        }
        char32_t c = singleCharacter(value);
        if (c != 0 && std::find(candidates.begin(), candidates.end(), c) == candidates.end()) candidates.push_back(c);
    }
    return candidates;
}

}  // namespace chardb

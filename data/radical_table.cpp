#include "data/radical_table.h"

#include <algorithm>
#include <cstring>

#include "platform/program_files.h"

namespace {
RadicalRecord gTable[radicals::kRadicalCount];
const RadicalRecord kNoRadical{};
}  // namespace

namespace radicals {

void loadRadicalTable() {
    std::memset(gTable, 0, sizeof gTable);
    // A missing file leaves the table all zero.
    readFileInto(programFile("rref.dat"), gTable, sizeof gTable);
    // The lengths are drawn as stored, so they must stay inside their fields.
    for (RadicalRecord& r : gTable) {
        r.formLength = static_cast<std::int8_t>(std::clamp<int>(r.formLength, 0, 3));
        r.variantLength = static_cast<std::uint8_t>(std::min<int>(r.variantLength, 10));
        r.meaning[49] = 0;
    }
}

const RadicalRecord& radicalRecord(int number) {
    if (number < 1 || number > kRadicalCount) return kNoRadical;
    return gTable[number - 1];
}

}  // namespace radicals

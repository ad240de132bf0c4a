/*
 * The chosen script is not stored here but derived from the current database file name; only the
 * usability check's answer is cached.
 */
#include "data/character_script.h"

#include <string>

#include "data/character_database.h"

namespace chars {
namespace {

int gTraditionalUsable = -1;  // -1: not checked yet

}  // namespace

bool traditionalDatabaseUsable() {
    if (gTraditionalUsable < 0) {
        gTraditionalUsable = databaseFileIsUsable(kTraditionalDatabase) ? 1 : 0;
    }
    return gTraditionalUsable == 1;
}

void selectScript(Script script) {
    // The script is compared first, so choosing Simplified never sets off the whole-file check.
    const bool traditional = script == Script::Traditional && traditionalDatabaseUsable();
    useDatabaseFile(traditional ? kTraditionalDatabase : kSimplifiedDatabase);
}

Script selectedScript() {
    return databaseFile() == kTraditionalDatabase ? Script::Traditional : Script::Simplified;
}

void forgetScriptCheck() { gTraditionalUsable = -1; }

}  // namespace chars

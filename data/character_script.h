#pragma once
// The script the characters are shown, asked and judged in. Both databases
// hold the same ids in the same layout, "chars.dat" their simplified forms
// and "tchars.dat" their traditional ones, so every reader of
// data/character_database.h follows the choice and the learner's files,
// which hold ids, serve both.
namespace chars {

enum class Script { Simplified, Traditional };

constexpr const char* kSimplifiedDatabase = "chars.dat";
constexpr const char* kTraditionalDatabase = "tchars.dat";

// Whether "tchars.dat" passes the check "chars.dat" passes at start-up
// (databaseIsUsable). Checked on the first call, the answer kept; the
// chosen script stays as it was.
bool traditionalDatabaseUsable();

// Reads the chosen script's database from the next read on. Traditional
// falls back to simplified when "tchars.dat" cannot be used.
void selectScript(Script script);
Script selectedScript();

// Forgets the kept answer (tests, a new program directory).
void forgetScriptCheck();

}  // namespace chars

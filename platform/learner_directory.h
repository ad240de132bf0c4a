#pragma once
// Where the learner's own files live, apart from the program's files.
//
// The program's files (the database, sounds, help pages, resource libraries)
// are read-only and shared by every learner of the machine. The learner's
// files (named by the program's identity, platform/program_identity.h, with
// their ".tmp" and ".damaged" companions) live in the learner directory, by
// default $XDG_DATA_HOME/NAME/ (~/.local/share/NAME/), NAME being the
// program's, so that progress survives a new build or a reinstall and each
// user has their own.
#include <string>
#include <vector>

// The learner directory, ending with "/". Until setLearnerDirectory names
// one it is the program directory: one directory holds everything, as the
// tests and the script driver's --dir use it.
const std::string& learnerDirectory();
// Empty = follow the program directory again.
void setLearnerDirectory(const std::string& directory);

// learnerDirectory() + name.
std::string learnerFile(const std::string& name);

// $XDG_DATA_HOME/NAME/ when XDG_DATA_HOME is an absolute path, else
// ~/.local/share/NAME/ ($HOME, or the user's home from the password
// database), NAME being the program's. Empty when no home can be found.
std::string defaultLearnerDirectory();

// $XDG_CACHE_HOME/NAME/ when XDG_CACHE_HOME is an absolute path, else
// ~/.cache/NAME/: files the program can make again, kept to save time.
// Empty when no home can be found.
std::string defaultCacheDirectory();

// Creates the directory and its missing parents, each with mode 0700 (an
// existing one keeps its mode). Returns false with the reason in `error`.
bool makeLearnerDirectory(const std::string& directory, std::string& error);

// The program directory for an executable in `executableDirectory`: that
// directory itself when the program's marker file lies beside the executable
// (a build tree), else <prefix>/share/NAME/ when the executable is
// <prefix>/bin/... and that directory exists (an installed copy), else the
// executable's directory. Ends with "/".
std::string programDirectoryFor(const std::string& executableDirectory);

// The path with a "/" at its end (an empty path stays empty).
std::string asDirectory(std::string path);

// Whether two paths name the same directory.
bool sameDirectory(const std::string& a, const std::string& b);

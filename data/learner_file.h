#pragma once
// A file of the learner's state ("llist.dat", "clist.dat", "scores.dat",
// "penv.opt"), read and written through one layer so that every such file
// gets the same care:
//
// - Missing and unreadable are told apart. Only a file that does not exist
//   takes its defaults; one that exists but cannot be read whole (no
//   permission, not a regular file, an I/O error, larger than its format
//   allows) is noted, and from then on no learner file is written at all in
//   this run: the start-up says where and why and ends (shell/start_up.h).
// - Reads are bounded by the format's size and never block (FIFOs, devices).
// - Every write is checked. A failed write leaves the old file as it was
//   (replaceFile), the state stays in memory, the learner is told once
//   ("Your progress cannot be saved: DIR: the disk is full"), and the file is
//   written again from memory at the next successful write of any learner
//   file, so one later success brings every file up to date.
// - A damaged file (its loader says so) is kept as "NAME.damaged" before its
//   first rewrite, so nothing the learner had is lost to the repair.
// - Changes to several files that belong together (the audit) are written
//   through a journal: see beginLearnerFilesTogether.
//
// A new learner file adds one line to the table of formats in
// learner_file.cpp (its name and largest size) and uses readLearnerFile and
// writeLearnerFile; everything above comes with it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct LearnerFile {
    const char* name;            // relative to the learner directory
    void (*save)() = nullptr;    // writes the file again from memory (the retry of a failed save)
    bool readAsDamaged = false;  // set by its loader
    bool savePending = false;    // the last write failed: memory is newer than the file
};

enum class LearnerRead {
    Read,        // `bytes` hold the whole file
    Missing,     // no file: the loader takes its defaults (and may write them)
    Unreadable,  // noted; the loader keeps its defaults in memory and nothing is written
};

// Reads the whole file afresh (it is not damaged until its loader finds it so).
LearnerRead readLearnerFile(LearnerFile& file, std::vector<std::uint8_t>& bytes);

// Replaces the whole file (atomically), keeping the damaged copy first when
// the file was read as damaged. Returns false when the file was not written
// (the failure is told and the write retried as above).
bool writeLearnerFile(LearnerFile& file, const void* bytes, std::size_t size);

// The largest size the file's format allows, by name (0: not a learner file).
std::size_t learnerFileMaxSize(const char* name);
// The names of every learner file, in the order they are checked.
std::vector<const char*> learnerFileNames();

// Reads every learner file (bounded) before any loader runs and notes each
// one that exists but cannot be read. Returns the notes.
const std::vector<std::string>& checkLearnerFilesReadable();
// Notes a problem that keeps the learner's files from being used as they
// are ("PATH: reason"): from then on nothing is written, as for an
// unreadable file.
void noteUnreadableLearnerFile(const std::string& note);
// "PATH: reason" for each learner file found unreadable this run (by the
// check or by a loader). While this is not empty nothing is written.
const std::vector<std::string>& unreadableLearnerFiles();

// Where the learner is told that saving fails (a message box); the text is
// "Your progress cannot be saved: DIR: reason". Without a handler it goes
// to standard error only (it always goes there too).
using SaveFailureHandler = void (*)(const std::string& message);
void setSaveFailureHandler(SaveFailureHandler handler);
// Tells the learner (once, until saving works again) that nothing can be
// saved, for the reason `error` (an errno). Used for a failed write and at
// start for a learner directory the program may not write.
void reportSaveFailure(int error);
// Whether a write failed and has not been made good yet.
bool learnerSavesPending();

// Several files changed as one. Between begin and commit, writes are held in
// memory; the commit first writes every held file into one journal
// ("journal.dat", itself written atomically), then each file, then removes
// the journal. A kill at any moment leaves either the old files and no
// journal, or a whole journal that finishInterruptedLearnerChange applies at
// the next start: never half of the change. Calls nest; the outermost
// commit writes.
void beginLearnerFilesTogether();
void commitLearnerFilesTogether();

// At start-up, before any learner file is read: applies a journal left by a
// change that was cut short and removes it. Returns false (with the reason
// noted among the unreadable files) when a journal exists but cannot be
// applied; a damaged journal is kept as "journal.dat.damaged" and ignored.
bool finishInterruptedLearnerChange();

// The name of the journal in the learner directory.
extern const char* const kLearnerJournalName;

// Forgets what this run noted (unreadable files, pending saves, the told
// failure): a program started again in the same process (tests) begins afresh.
void resetLearnerFileState();

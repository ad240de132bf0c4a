#include "data/learner_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "data/little_endian.h"
#include "data/review_file.h"
#include "platform/learner_directory.h"
#include "platform/program_files.h"
#include "platform/program_identity.h"

const char* const kLearnerJournalName = "journal.dat";

namespace {

// Every learner file and the largest whole file its format holds. A file a
// little longer (a torn or appended tail, up to kSlack) is still read, as
// damaged, keeping what it holds; a larger one is no file this program
// wrote, is never read into memory and never overwritten.
struct LearnerFileFormat {
    const char* name;
    std::size_t largestWholeFile;
};
constexpr std::size_t kSlack = 4096;
// The Learning List may repeat ids (Add Word adds copies): a million
// entries is far beyond any learner and still only 4 MB.
constexpr std::size_t kLongestLearningList = 1000000;
constexpr LearnerFileFormat kFormats[] = {
    {"llist.dat", 4 + 4 * kLongestLearningList},
    {"clist.dat", 8 + 4 * 1001},
    {"scores.dat", 1001 * 80},
    {"penv.opt", 69 * 4},
    {"review.dat", review::kHeaderBytes + review::kRecordBytes * (review::kCharacterSlots - 1)},
};

std::vector<std::string> gUnreadable;
std::vector<LearnerFile*> gPending;
bool gFailureTold = false;
bool gRetrying = false;
SaveFailureHandler gFailureHandler = nullptr;

// The writes held by beginLearnerFilesTogether, in the order they came.
struct HeldWrite {
    LearnerFile* file;
    std::vector<std::uint8_t> bytes;
    bool keepDamagedCopy;
};
int gTogetherDepth = 0;
std::vector<HeldWrite> gHeld;

std::string learnerDirectoryName() {
    std::string directory = learnerDirectory();
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory;
}

void noteUnreadable(const std::string& path, const std::string& reason) { noteUnreadableLearnerFile(path + ": " + reason); }

void markPending(LearnerFile& file) {
    file.savePending = true;
    if (std::find(gPending.begin(), gPending.end(), &file) == gPending.end()) gPending.push_back(&file);
}

void clearPending(LearnerFile& file) {
    file.savePending = false;
    gPending.erase(std::remove(gPending.begin(), gPending.end(), &file), gPending.end());
}

// Writes again, from memory, every file whose last write failed.
void retryPendingWrites() {
    if (gRetrying) return;
    if (!gPending.empty()) {
        gRetrying = true;
        std::vector<LearnerFile*> pending = gPending;
        for (LearnerFile* file : pending)
            if (file->save) file->save();
        gRetrying = false;
    }
    if (gPending.empty()) gFailureTold = false;  // a later failure is told again
}

// The one real write of a learner file.
bool writeNow(LearnerFile& file, const void* bytes, std::size_t size, bool keepDamaged) {
    const std::string path = learnerFile(file.name);
    if (keepDamaged) keepDamagedCopy(path);
    int error = replaceFileReporting(path, bytes, size);
    if (error != 0) {
        markPending(file);
        reportSaveFailure(error);
        return false;
    }
    clearPending(file);
    retryPendingWrites();
    return true;
}

void removeJournal() {
    ::unlink(learnerFile(kLearnerJournalName).c_str());
    // Durable, so that a journal applied and removed never comes back after a
    // crash to overwrite later changes.
    flushDirectory(learnerDirectory());
}

// The journal: "PVJ1", the number of files, then per file the length of its
// name, the name, 1 when a damaged copy is due first (else 0), the size and
// the bytes; last a 64-bit FNV-1a sum of everything before it. All numbers
// are 32-bit little-endian, the sum two of them (low word first).
constexpr char kJournalMagic[4] = {'P', 'V', 'J', '1'};

std::uint64_t fnv1a(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

std::vector<std::uint8_t> journalOf(const std::vector<HeldWrite>& writes) {
    std::vector<std::uint8_t> out(kJournalMagic, kJournalMagic + 4);
    appendInt32(out, std::int32_t(writes.size()));
    for (const HeldWrite& w : writes) {
        std::size_t length = std::strlen(w.file->name);
        appendInt32(out, std::int32_t(length));
        out.insert(out.end(), w.file->name, w.file->name + length);
        appendInt32(out, w.keepDamagedCopy ? 1 : 0);
        appendInt32(out, std::int32_t(w.bytes.size()));
        out.insert(out.end(), w.bytes.begin(), w.bytes.end());
    }
    std::uint64_t sum = fnv1a(out.data(), out.size());
    appendInt32(out, std::int32_t(std::uint32_t(sum)));
    appendInt32(out, std::int32_t(std::uint32_t(sum >> 32)));
    return out;
}

struct JournalEntry {
    std::string name;
    bool keepDamagedCopy;
    std::vector<std::uint8_t> bytes;
};

// Every number is checked before it sizes or indexes anything; only the
// known learner files may be named.
bool parseJournal(const std::vector<std::uint8_t>& bytes, std::vector<JournalEntry>& entries) {
    entries.clear();
    if (bytes.size() < 16 || std::memcmp(bytes.data(), kJournalMagic, 4) != 0) return false;
    const std::size_t body = bytes.size() - 8;
    std::uint64_t sum = std::uint64_t(std::uint32_t(readInt32(bytes.data() + body))) |
                        std::uint64_t(std::uint32_t(readInt32(bytes.data() + body + 4))) << 32;
    if (sum != fnv1a(bytes.data(), body)) return false;
    std::size_t at = 4;
    auto word = [&](std::int32_t& value) {
        if (body - at < 4) return false;
        value = readInt32(bytes.data() + at);
        at += 4;
        return true;
    };
    std::int32_t count = 0;
    if (!word(count) || count < 0 || std::size_t(count) > std::size(kFormats)) return false;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t length = 0, damaged = 0, size = 0;
        if (!word(length) || length <= 0 || length > 64 || body - at < std::size_t(length)) return false;
        JournalEntry entry;
        entry.name.assign(reinterpret_cast<const char*>(bytes.data() + at), std::size_t(length));
        at += std::size_t(length);
        if (learnerFileMaxSize(entry.name.c_str()) == 0) return false;
        if (!word(damaged) || !word(size) || size < 0 || std::size_t(size) > learnerFileMaxSize(entry.name.c_str()) ||
            body - at < std::size_t(size))
            return false;
        entry.keepDamagedCopy = damaged == 1;
        entry.bytes.assign(bytes.data() + at, bytes.data() + at + size);
        at += std::size_t(size);
        entries.push_back(std::move(entry));
    }
    return at == body;
}

}  // namespace

std::size_t learnerFileMaxSize(const char* name) {
    for (const LearnerFileFormat& format : kFormats)
        if (std::strcmp(format.name, name) == 0) return format.largestWholeFile + kSlack;
    return 0;
}

std::vector<const char*> learnerFileNames() {
    std::vector<const char*> names;
    for (const LearnerFileFormat& format : kFormats) names.push_back(format.name);
    return names;
}

LearnerRead readLearnerFile(LearnerFile& file, std::vector<std::uint8_t>& bytes) {
    file.readAsDamaged = false;
    // Inside a change held together, the file already holds what was written
    // in it (a reload after a write must not see the old file).
    for (const HeldWrite& w : gHeld) {
        if (std::strcmp(w.file->name, file.name) == 0) {
            bytes = w.bytes;
            return LearnerRead::Read;
        }
    }
    const std::string path = learnerFile(file.name);
    std::string reason;
    switch (readBoundedFile(path, learnerFileMaxSize(file.name), bytes, reason)) {
        case FileRead::Read: return LearnerRead::Read;
        case FileRead::Missing: return LearnerRead::Missing;
        case FileRead::Unreadable: break;
    }
    noteUnreadable(path, reason);
    return LearnerRead::Unreadable;
}

bool writeLearnerFile(LearnerFile& file, const void* bytes, std::size_t size) {
    // A file that could not be read must not be overwritten, and the others
    // are not written either: together they are one state of the learner.
    if (!gUnreadable.empty()) return false;
    const bool keepDamaged = file.readAsDamaged;
    file.readAsDamaged = false;
    if (gTogetherDepth > 0) {
        const auto* p = static_cast<const std::uint8_t*>(bytes);
        auto held = std::find_if(gHeld.begin(), gHeld.end(), [&](const HeldWrite& w) { return w.file == &file; });
        if (held == gHeld.end()) {
            gHeld.push_back(HeldWrite{&file, std::vector<std::uint8_t>(p, p + size), keepDamaged});
        } else {
            held->bytes.assign(p, p + size);
            held->keepDamagedCopy = held->keepDamagedCopy || keepDamaged;
        }
        return true;
    }
    return writeNow(file, bytes, size, keepDamaged);
}

const std::vector<std::string>& checkLearnerFilesReadable() {
    std::vector<std::uint8_t> bytes;
    for (const LearnerFileFormat& format : kFormats) {
        LearnerFile probe{format.name};
        readLearnerFile(probe, bytes);
    }
    return gUnreadable;
}

const std::vector<std::string>& unreadableLearnerFiles() { return gUnreadable; }

void noteUnreadableLearnerFile(const std::string& note) {
    if (std::find(gUnreadable.begin(), gUnreadable.end(), note) == gUnreadable.end()) gUnreadable.push_back(note);
}

void setSaveFailureHandler(SaveFailureHandler handler) { gFailureHandler = handler; }

void reportSaveFailure(int error) {
    if (gFailureTold) return;
    gFailureTold = true;
    const std::string message = "Your progress cannot be saved: " + learnerDirectoryName() + ": " + describeFileError(error);
    sayOnStandardError("%s", message.c_str());
    if (gFailureHandler) gFailureHandler(message);
}

bool learnerSavesPending() { return !gPending.empty(); }

void beginLearnerFilesTogether() { ++gTogetherDepth; }

void commitLearnerFilesTogether() {
    if (gTogetherDepth == 0 || --gTogetherDepth > 0) return;
    std::vector<HeldWrite> writes;
    writes.swap(gHeld);
    if (writes.empty()) return;
    if (writes.size() > 1) {
        std::vector<std::uint8_t> journal = journalOf(writes);
        int error = replaceFileReporting(learnerFile(kLearnerJournalName), journal.data(), journal.size());
        if (error != 0) {
            // Nothing of the change is on disk: every file stays as it was
            // and is written whole at the next successful write.
            for (HeldWrite& w : writes) {
                w.file->readAsDamaged = w.file->readAsDamaged || w.keepDamagedCopy;
                markPending(*w.file);
            }
            reportSaveFailure(error);
            return;
        }
    }
    for (HeldWrite& w : writes) writeNow(*w.file, w.bytes.data(), w.bytes.size(), w.keepDamagedCopy);
    // Also after a failed file: the files that failed are pending and are
    // written from memory, so a journal kept now would later put the older
    // state back over them.
    if (writes.size() > 1) removeJournal();
}

bool finishInterruptedLearnerChange() {
    const std::string path = learnerFile(kLearnerJournalName);
    std::vector<std::uint8_t> bytes;
    std::string reason;
    // The journal holds at most every learner file once, with names and sums.
    std::size_t largest = 16;
    for (const LearnerFileFormat& format : kFormats) largest += 80 + learnerFileMaxSize(format.name);
    switch (readBoundedFile(path, largest, bytes, reason)) {
        case FileRead::Missing: return true;
        case FileRead::Unreadable: noteUnreadable(path, reason); return false;
        case FileRead::Read: break;
    }
    std::vector<JournalEntry> entries;
    if (!parseJournal(bytes, entries)) {
        // Not a journal this program wrote whole: the learner files stay as
        // they are, and the journal is kept aside for whoever looks.
        keepDamagedCopy(path);
        sayOnStandardError("%s is damaged and was not applied; it is kept as %s.damaged", path.c_str(), path.c_str());
        ::unlink(path.c_str());
        return true;
    }
    for (const JournalEntry& entry : entries) {
        const std::string file = learnerFile(entry.name);
        if (entry.keepDamagedCopy) keepDamagedCopy(file);
        int error = replaceFileReporting(file, entry.bytes.data(), entry.bytes.size());
        if (error != 0) {
            noteUnreadable(path, "a change to the learner's files was cut short and cannot be finished (" +
                                     describeFileError(error) + ")");
            return false;
        }
    }
    removeJournal();
    return true;
}

void resetLearnerFileState() {
    gUnreadable.clear();
    for (LearnerFile* file : gPending) file->savePending = false;
    gPending.clear();
    gFailureTold = false;
    gRetrying = false;
    gTogetherDepth = 0;
    gHeld.clear();
}

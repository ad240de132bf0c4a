#include "platform/text/kept_glyphs.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <string_view>

#include "platform/learner_directory.h"
#include "platform/program_files.h"
#include "platform/text.h"
#include "platform/text/font_internal.h"

namespace text {
namespace {

// A glyph file larger than this was not written by the program (its largest
// is a few megabytes): it is not read, and a run does not grow a file past it.
constexpr std::size_t kLargestFile = std::size_t(32) << 20;

struct KeptGlyphs {
    std::string path;  // empty: glyphs are not kept
    bool read = false;
    std::string stamp;
    MappedFile mapped;
    GlyphFile file;
    bool grew = false;
    std::map<std::string, std::string> fontIdentities;
};

KeptGlyphs& kept() {
    static auto* state = new KeptGlyphs;  // animation threads may draw while the program exits
    return *state;
}

std::string identityOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::string();
    return path + ":" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
           std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// What rendered the glyphs: this program and the FreeType library it runs
// with. A new build of either renders anew.
std::string stampOfThisRun() {
    std::string stamp = "program " + identityOf("/proc/self/exe");
    Dl_info library{};
    if (::dladdr(reinterpret_cast<void*>(&FT_Load_Glyph), &library) && library.dli_fname)
        stamp += " freetype " + identityOf(library.dli_fname);
    return stamp;
}

void readOnce() {
    KeptGlyphs& k = kept();
    if (k.read || k.path.empty()) return;
    k.read = true;
    k.stamp = stampOfThisRun();
    // Only a regular file is read (whatever else stands under the name, a
    // FIFO or a device, reads as no glyphs), and none larger than any the
    // program writes.
    ReadOnlyFile file;
    if (!openForReading(k.path, file)) return;
    if (std::uint64_t(file.size) <= kLargestFile) k.mapped = mapFile(file, MapPages::WhenRead);
    closeFile(file);
    readGlyphFile(k.mapped.bytes, k.mapped.size, k.stamp, k.file);
}

}  // namespace

GlyphFileRecord* keptRecordOf(const StrikeKey& key) {
    readOnce();
    const std::string name = keptKeyOf(key);
    return name.empty() ? nullptr : findGlyphRecord(kept().file, name);
}

std::string keptKeyOf(const StrikeKey& key) {
    KeptGlyphs& k = kept();
    if (k.path.empty()) return std::string();
    auto found = k.fontIdentities.find(key.path);
    if (found == k.fontIdentities.end()) found = k.fontIdentities.emplace(key.path, identityOf(key.path)).first;
    if (found->second.empty()) return std::string();
    return found->second + "#" + std::to_string(key.index) + " " + std::to_string(key.pixelHeight) + "px" +
           (key.embolden ? " bold" + std::to_string(key.emboldenPixels) : "") + (key.monochrome ? " mono" : "") +
           (key.ideographicEmBox ? " ideographic" : "");
}

void noteGlyphsToKeep() { kept().grew = true; }

void keepGlyphsIn(const std::string& path) {
    std::lock_guard<std::mutex> lock(engineMutex());
    KeptGlyphs& k = kept();
    if (path == k.path) return;
    // The strikes made so far let go of the old file's records (from now
    // on they render what they have not drawn yet); the glyphs drawn from it
    // are copies, so nothing points into its bytes any more.
    forgetKeptRecords();
    unmapFile(k.mapped);
    k.path = path;
    k.read = false;
    k.file = GlyphFile{};
    k.grew = false;
    k.fontIdentities.clear();
}

bool writeKeptGlyphs() {
    std::lock_guard<std::mutex> lock(engineMutex());
    KeptGlyphs& k = kept();
    if (k.path.empty() || !k.grew) return true;
    readOnce();
    // This run's strikes first, with what the file knew of them; then the
    // file's other records, while the file stays within its size.
    std::vector<GlyphFileStrike> strikes = strikesToKeep();
    std::size_t size = 0;
    auto estimate = [](const GlyphFileStrike& s) {
        std::size_t bytes = s.key.size() + 64;
        for (const auto& [character, glyph] : s.glyphs) bytes += 36 + glyph.glyph.coverage.size();
        return bytes;
    };
    std::vector<GlyphFileStrike> keep;
    for (GlyphFileStrike& strike : strikes) {
        if (GlyphFileRecord* record = findGlyphRecord(k.file, strike.key)) readAllKeptGlyphs(*record, strike.glyphs);
        size += estimate(strike);
        if (size > kLargestFile) break;
        keep.push_back(std::move(strike));
    }
    std::set<std::string_view> written;
    for (const GlyphFileStrike& strike : keep) written.insert(strike.key);
    for (auto& [name, record] : k.file.records) {
        if (size > kLargestFile) break;
        if (written.count(name) || !findGlyphRecord(k.file, name)) continue;
        GlyphFileStrike other;
        other.key = name;
        other.metrics = record.metrics;
        readAllKeptGlyphs(record, other.glyphs);
        size += estimate(other);
        if (size <= kLargestFile) keep.push_back(std::move(other));
    }
    std::string error;
    if (!makeLearnerDirectory(directoryOf(k.path), error)) return false;
    // Not flushed to disk: a file cut by a crash reads as damaged and is
    // rendered anew.
    const std::vector<std::uint8_t> bytes = encodeGlyphFile(k.stamp, keep);
    if (!replaceRemakeableFile(k.path, bytes.data(), bytes.size())) return false;
    k.grew = false;
    return true;
}

}  // namespace text

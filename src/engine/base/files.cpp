/*
 * Reads, writes, lists and deletes files through POSIX calls and std::filesystem, and cuts paths
 * into their parts. Writer does all the writing: it fills a draft beside the target and renames it
 * over the target on Commit. Write and Save run that sequence, Save with a Sync before the Commit.
 * Reading is layered too: ReadText decodes what Read collects from ReadInPieces. The constructor
 * of Writer builds a draft's name and RemoveDrafts takes it apart again, so the two must change
 * together.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/owned.h"
#include "engine/base/text.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// The default reason reads errno at the moment of the call, so nothing that may change errno can
// stand between the failed system call and this one.
[[noreturn]] void Fail(std::string_view action, const std::string& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw Error("cannot {} {}: {}", action, path, reason.message());
}

/// The system would cut a path at a NUL and so reach another file.
const char* Checked(const std::string& path) {
    if (path.find('\0') != std::string::npos) throw Error("a path cannot hold a NUL");
    return path.c_str();
}

// Any failure of stat counts as "no", and so does a NUL, where Checked would throw. stat follows
// links, so a link to a file passes as a file.
bool HasMode(const std::string& path, unsigned mode) {
    struct stat status {};
    return path.find('\0') == std::string::npos && stat(path.c_str(), &status) == 0 &&
           (status.st_mode & S_IFMT) == mode;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    // Takes two bytes at a time; an odd last byte is dropped. Little-endian 41 00 gives high 00
    // and low 41, so U+0041.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto high = static_cast<unsigned char>(bytes[i + (bigEndian ? 0 : 1)]);
        const auto low = static_cast<unsigned char>(bytes[i + (bigEndian ? 1 : 0)]);
        units += static_cast<char16_t>(high << 8 | low);
    }
    return ToUtf8(units);
}

std::atomic<int> failingWrite = 0;

/// A writer replaces a file or fills an empty place, and nothing else: a rename would put the
/// draft in the place of a device, say, and call it written.
void CheckReplaceable(const std::string& path) {
    struct stat status {};
    // Without a status there is nothing to refuse: a missing target is fine, and other trouble is
    // left for open or rename to report.
    if (stat(path.c_str(), &status) != 0) return;
    if (S_ISREG(status.st_mode)) return;
    throw Error("cannot write {}: {}", path,
                S_ISDIR(status.st_mode) ? "a folder stands there" : "it is not a regular file");
}

/// Whether the armed failure falls on this step of a writer.
bool FailsNow() {
    int left = failingWrite.load(std::memory_order_relaxed);
    // Counts down but not below zero, and a failed exchange reloads `left`. Armed with 2, the
    // first step takes 2 to 1 and passes, the second takes 1 to 0 and fails, and later ones see 0.
    while (left > 0 && !failingWrite.compare_exchange_weak(left, left - 1)) {
    }
    return left == 1;
}

constexpr std::string_view draftEnd = ".part";

std::string DraftMark(long process) {
    return fmt::format(".{}-", process);
}

}  // namespace

void FailWrite(int n) {
    failingWrite = n;
}

bool IsFile(const std::string& path) {
    return HasMode(path, S_IFREG);
}

bool IsFolder(const std::string& path) {
    return HasMode(path, S_IFDIR);
}

void ReadInPieces(const std::string& path, const std::function<void(std::string_view)>& take) {
    // Devices and pipes never end, or never answer.
    if (!IsFile(path) && access(Checked(path), F_OK) == 0) throw Error("{} is not a file", path);
    // A missing path gets past the check above and fails here, where errno still gives the
    // system's reason.
    const Owned<FILE, std::fclose> file(std::fopen(path.c_str(), "rbe"));
    if (!file) Fail("read", path);
    char piece[64 * 1024];
    // The view handed to `take` lasts only for that call, as the next round overwrites the buffer.
    // fread gives 0 both at the end and on an error, hence the ferror check after the loop.
    while (const std::size_t size = std::fread(piece, 1, sizeof piece, file.get())) {
        take({piece, size});
    }
    if (std::ferror(file.get())) Fail("read", path);
}

std::string Read(const std::string& path) {
    std::string bytes;
    std::error_code unknown;
    // The size only saves reallocations. If it can't be had, reading goes on and reports its own
    // error.
    if (const auto size = fs::file_size(path, unknown); !unknown) bytes.reserve(size);
    ReadInPieces(path, [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

std::string ReadText(const std::string& path) {
    std::string bytes = Read(path);
    // FF and FE never occur in UTF-8, so these marks are unambiguous: FF FE means little-endian,
    // FE FF big-endian.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return DecodeUtf16(std::string_view(bytes).substr(2), bytes[0] == '\xFE');
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) return DecodeUtf8(WithoutByteOrderMark(bytes));
    return ToValidUtf8(std::move(bytes));
}

// Each throw in here comes before a descriptor is held, which matters because the destructor does
// not run for an object whose constructor threw.
Writer::Writer(std::string target) : path(std::move(target)) {
    static std::atomic<unsigned> drafts = 0;
    // The third draft of process 42 for "a.txt" is "a.txt.42-3.part". The counter keeps two
    // writers of one target apart, and the shared folder keeps the rename within one file system.
    draft = fmt::format("{}{}{}{}", Checked(path), DraftMark(getpid()), ++drafts, draftEnd);
    CheckReplaceable(path);
    if (FailsNow()) {
        draft.clear();
        Fail("write", path, std::make_error_code(std::errc::no_space_on_device));
    }
    // O_TRUNC empties a leftover draft that happens to have the same name.
    descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        draft.clear();
        Fail("write", path);
    }
}

Writer::~Writer() {
    // After a Commit both conditions are false. If Commit threw after its close, only the draft is
    // left to delete.
    if (descriptor >= 0) close(descriptor);
    if (!draft.empty()) unlink(draft.c_str());
}

void Writer::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // An interrupted write is tried again with the same bytes, and a short one goes on with
        // the rest.
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void Writer::Sync() {
    if (fsync(descriptor) != 0) Fail("write", path);
}

void Writer::Commit() {
    if (FailsNow()) Fail("write", path, std::make_error_code(std::errc::no_space_on_device));
    // The descriptor is given up before the result is known, so the destructor can't close it
    // twice. Closing may still report a write error, so it comes before the rename, while the old
    // file is whole.
    if (close(std::exchange(descriptor, -1)) != 0) Fail("write", path);
    // The target may have changed since the constructor looked.
    CheckReplaceable(path);
    if (rename(draft.c_str(), path.c_str()) != 0) Fail("write", path);
    // Tells the destructor that no draft is left to delete.
    draft.clear();
}

void Write(const std::string& path, std::string_view bytes) {
    Writer writer(path);
    writer.Append(bytes);
    writer.Commit();
}

void Save(const std::string& path, std::string_view bytes) {
    Writer writer(path);
    writer.Append(bytes);
    writer.Sync();
    writer.Commit();
}

void Remove(const std::string& path) {
    if (unlink(Checked(path)) != 0 && errno != ENOENT) Fail("delete", path);
}

void RemoveFolder(const std::string& path) {
    std::error_code reason;
    fs::remove_all(Checked(path), reason);
    if (reason) Fail("delete", path, reason);
}

void RemoveDrafts(const std::string& folder) {
    const std::string ours = DraftMark(getpid());
    for (const std::string& relative : List(folder)) {
        const std::string_view name = NameOf(relative);
        if (!name.ends_with(draftEnd) || name.find(ours) != std::string_view::npos) continue;
        // The writer's mark: ".PROCESS-NUMBER" before the end.
        const std::string_view stem = name.substr(0, name.size() - draftEnd.size());
        // For "a.txt.42-3.part" the stem is "a.txt.42-3", with the dash at 8 and the dot at 5,
        // which gives "42" and "3". A file such as "notes.v2-1.part" stays, because "v2" is not
        // all digits.
        const std::size_t dash = stem.rfind('-');
        const std::size_t dot = stem.rfind('.', dash);
        if (dash == std::string_view::npos || dot == std::string_view::npos) continue;
        const std::string_view process = stem.substr(dot + 1, dash - dot - 1);
        const std::string_view number = stem.substr(dash + 1);
        const auto digits = [](std::string_view text) {
            return !text.empty() &&
                   std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
        };
        if (digits(process) && digits(number)) {
            Remove(folder.ends_with('/') ? folder + relative : folder + "/" + relative);
        }
    }
}

void CreateFolder(const std::string& path) {
    std::error_code reason;
    fs::create_directories(Checked(path), reason);
    if (reason) Fail("create", path, reason);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> paths;
    // A missing folder gives an empty list, not an error.
    if (!IsFolder(folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(paths);
    return paths;
}

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(path.substr(0, slash == std::string_view::npos ? 0 : slash));
}

std::string_view NameOf(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

std::string_view StemOf(std::string_view path) {
    const std::string_view name = NameOf(path);
    // Without a dot, npos keeps the whole name. "a.tar.gz" gives "a.tar", and ".env" gives an
    // empty stem, so ExtensionOf gives ".env".
    return name.substr(0, name.rfind('.'));
}

std::string_view ExtensionOf(std::string_view path) {
    return NameOf(path).substr(StemOf(path).size());
}

bool IsContained(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    const std::string slashed = ReplaceAll(path, "\\", "/");
    // Compares whole parts, so "a..b" passes, while "a/../b" is refused although it would end up
    // inside.
    return slashed[0] != '/' && std::ranges::count(Split(slashed, '/'), "..") == 0;
}

}  // namespace Engine::Files

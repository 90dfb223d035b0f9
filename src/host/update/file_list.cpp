/*
 * Reads the text of a "files.txt" into entries and works out where each entry lives on disk and on
 * the server. `Parse` is the gate: the path and MD5 it lets through are later joined to folder
 * names and URLs without another check. The naming methods are pure string work, and whoever
 * writes, checks or moves a file must use the same ones to arrive at the same name.
 */
#include "host/update/file_list.h"

#include <climits>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace Corvane {
namespace {

/// The MD5 field is part of a file name, so it may not lead anywhere else.
bool IsNameSafe(std::string_view md5) {
    // The explicit length of 3 brings the NUL into the set; without it the view would end before
    // that character.
    return !md5.empty() && md5.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos &&
           md5 != "." && md5 != "..";
}

// Refusing every backslash leaves "/" as the only separator, whatever the platform makes of the
// other.
bool IsPathSafe(std::string_view path) {
    return !path.empty() && path.find('\0') == std::string_view::npos && !path.starts_with('/') &&
           !path.starts_with('\\') && path.find('\\') == std::string_view::npos &&
           Engine::Files::IsContained(path);
}

bool IsMd5(std::string_view md5) {
    return md5.size() == 32 && md5.find_first_not_of("0123456789abcdefABCDEF") == md5.npos;
}

// Spelled out as ASCII ranges, because the library's character tests depend on the locale.
bool IsUnreserved(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

// The test is case-sensitive, and it decides both the local name and the download name, so a
// change here moves files that are already on disk.
bool FileEntry::IsScript() const {
    return path.ends_with(".lua");
}

// Nothing is put between folder and path, so `dataPath` must end with a separator. With "/d/",
// "ui/a.png" becomes "/d/ui/a.png_" plus the MD5, and "x.lua" stays "/d/x.lua".
std::string FileEntry::LocalPath(const std::string& dataPath) const {
    const std::string local = dataPath + path;
    return std::string(Engine::Trim(IsScript() ? local : local + "_" + md5));
}

std::string FileEntry::DownloadPath(const std::string& dataPath) const {
    return std::string(Engine::Trim(dataPath + path + "_" + md5));
}

std::string FileEntry::UrlAt(const std::string& base) const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string url = base;
    url.reserve(base.size() + 3 * path.size());
    for (const char c : path) {
        // A plain char may be negative, which would make the shift below index outside the digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '/' || IsUnreserved(byte)) {
            url += c;
        } else {
            url += '%';
            // A space is 0x20, so its halves 2 and 0 give "%20".
            url += digits[byte >> 4];
            url += digits[byte & 15];
        }
    }
    return url;
}

FileList FileList::Parse(std::string_view text, Partial partial) {
    FileList list;
    const std::vector<std::string_view> lines =
        Engine::Split(Engine::WithoutByteOrderMark(text), '\n');
    std::unordered_map<std::string, std::size_t> positions;
    positions.reserve(lines.size());
    list.entries.reserve(lines.size());
    int number = 0;
    for (std::string_view line : lines) {
        // Counted before blank lines are skipped, so the number in an error is the one an editor
        // shows.
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (Engine::Trim(line).empty()) continue;
        const std::vector<std::string_view> fields = Engine::Split(line, '|');
        if (fields.size() < 2) throw Engine::Error("files.txt line {} has only one field", number);
        // The fields are copied out of the views here, so the list does not depend on `text`
        // afterwards.
        FileEntry entry{std::string(Engine::Trim(fields[0])), std::string(Engine::Trim(fields[1])),
                        std::nullopt};
        // With any other number of fields the size stays unset.
        if (fields.size() == 3) {
            const auto size = Engine::ParseInteger(Engine::Trim(fields[2]));
            if (!size || *size < INT_MIN || *size > INT_MAX) {
                throw Engine::Error("files.txt line {} has no size in its third field", number);
            }
            entry.size = *size;
        }
        if (partial == Partial::Refuse) {
            if (entry.path.empty()) {
                throw Engine::Error("files.txt line {} is not whole: its path is empty", number);
            }
            // An unsafe path is not refused for its MD5; the line falls through to the skip below,
            // in both modes.
            if (IsPathSafe(entry.path) && !IsMd5(entry.md5)) {
                throw Engine::Error(
                    "files.txt line {} is not whole: its MD5 is not 32 hexadecimal digits", number);
            }
        }
        if (!IsPathSafe(entry.path) || !IsNameSafe(entry.md5)) continue;
        // For the paths a, b, a the result is a, b, with the MD5 and size of the third line in the
        // first position.
        if (const auto found = positions.find(entry.path); found != positions.end()) {
            list.entries[found->second] = std::move(entry);
        } else {
            // The index is recorded before the push, while the size still equals the position the
            // entry will get, and before its path is moved away.
            positions.emplace(entry.path, list.entries.size());
            list.entries.push_back(std::move(entry));
        }
    }
    return list;
}

std::unordered_map<std::string, std::string> FileList::Versions() const {
    std::unordered_map<std::string, std::string> versions;
    versions.reserve(entries.size());
    for (const FileEntry& entry : entries) versions[entry.path] = entry.md5;
    return versions;
}

// Searches the whole list on each call. An unlisted path and an entry without a size both give 0.
std::int64_t FileList::SizeOf(const std::string& path) const {
    for (const FileEntry& entry : entries) {
        if (entry.path == path) return entry.size.value_or(0);
    }
    return 0;
}

}  // namespace Corvane

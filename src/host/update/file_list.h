#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Corvane {

/// One line of a "files.txt": a relative path, the file's MD5 (which is also its version), and
/// perhaps its size.
struct FileEntry {
    std::string path;
    std::string md5;
    std::optional<std::int64_t> size;

    bool IsScript() const;
    /// Where it is kept in the data folder: scripts under their own path, every other file with
    /// "_" and its MD5 after it, so that versions never meet.
    std::string LocalPath(const std::string& dataPath) const;
    /// Where a download of it is kept until the whole update has arrived: the same for every file
    /// but scripts, which wait beside their place under the other form of name.
    std::string DownloadPath(const std::string& dataPath) const;
    /// Where the patch server at `base` serves it: each segment of the path percent-encoded, all
    /// but the unreserved characters of a URL, byte by byte of the UTF-8.
    std::string UrlAt(const std::string& base) const;
};

/// A parsed "files.txt". Lines that are empty, hold only a CR, or name a path that leads out of
/// the folder (absolute, ".."), are skipped. A later line with the same path replaces an earlier
/// one.
struct FileList {
    /// What becomes of a line that is not whole: one whose path or MD5 is empty, or whose MD5 is
    /// no file name (`Skip`) or not 32 hexadecimal digits (`Refuse`). The package's list skips
    /// it; the server's, which a dropped connection may have cut, is refused.
    enum class Partial { Skip, Refuse };

    std::vector<FileEntry> entries;  ///< In the order of their first lines.

    /// Throws for a line of one field, a size that is no decimal integer of 32 bits, and a line
    /// that `Refuse` refuses.
    static FileList Parse(std::string_view text, Partial partial = Partial::Skip);

    /// Path to MD5.
    std::unordered_map<std::string, std::string> Versions() const;
    std::int64_t SizeOf(const std::string& path) const;
};

}  // namespace Corvane

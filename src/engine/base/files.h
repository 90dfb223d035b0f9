#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Files and folders. Any thread may use these; a failure throws an error that names the path.
namespace Engine::Files {

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);

std::string Read(const std::string& path);
/// Hands the file to `take` piece by piece.
void ReadInPieces(const std::string& path, const std::function<void(std::string_view)>& take);
/// The file as text: a byte-order mark is honoured, and what is not UTF-8 becomes U+FFFD.
std::string ReadText(const std::string& path);

/// Writes a file beside its target and gives it the target's name only on `Commit`, so the old
/// file stays whole until then. Without a commit nothing is left behind.
class Writer {
public:
    /// The folder must exist.
    explicit Writer(std::string path);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    void Append(std::string_view bytes);
    /// Waits until the bytes are on the disk.
    void Sync();
    void Commit();

private:
    const std::string path;
    std::string draft;
    int descriptor = -1;
};

/// For tests of what a failing disk leaves behind: the n-th time from now (1 is the next) that a
/// `Writer` in this process opens its draft or commits it, it fails as a full disk would; 0
/// disarms. Costs one atomic read per opening and commit. Any thread.
void FailWrite(int n);

/// Deletes the drafts below `folder` that the writers of an ended process left behind; those of
/// this process stay.
void RemoveDrafts(const std::string& folder);

/// Replaces the file in one step.
void Write(const std::string& path, std::string_view bytes);
/// The same, synced first: for what must outlast a loss of power.
void Save(const std::string& path, std::string_view bytes);

/// A missing file is no error.
void Remove(const std::string& path);
void RemoveFolder(const std::string& path);
/// Creates the folder and those above it.
void CreateFolder(const std::string& path);
/// Every file below `folder`, as sorted relative paths.
std::vector<std::string> List(const std::string& folder);

/// What stands before the last "/".
std::string FolderOf(std::string_view path);
/// What stands after the last "/".
std::string_view NameOf(std::string_view path);
/// The name without its last extension.
std::string_view StemOf(std::string_view path);
/// The last extension with its dot; empty when there is none.
std::string_view ExtensionOf(std::string_view path);
/// Whether `path` stays inside any folder that it is appended to.
bool IsContained(std::string_view path);

}  // namespace Engine::Files

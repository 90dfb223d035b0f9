#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A tree of files that is read in place: a zip archive or a folder. Any thread may read from it.
class Archive {
public:
    /// No file in an archive may be larger.
    static constexpr std::size_t maxFileSize = std::size_t{512} << 20;

    /// Both throw when there is no such archive or it is corrupt.
    static std::unique_ptr<Archive> Open(const std::string& zipOrFolder);
    static std::unique_ptr<Archive> FromBytes(std::string zip);

    virtual ~Archive() = default;

    /// The path of every file, sorted.
    virtual std::vector<std::string> List() const = 0;
    virtual bool Has(const std::string& path) const = 0;
    /// Throws when the file is missing or damaged.
    virtual std::string Read(const std::string& path) const = 0;
};

/// A zip archive of `files`, by path. The same files give the same bytes.
std::string BuildZip(const std::map<std::string, std::string>& files);

}  // namespace Engine

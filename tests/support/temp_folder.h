#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view relative) const;

    /// Writes a file, with the folders above it, and gives its full path.
    std::string Write(std::string_view relative, std::string_view bytes) const;

private:
    std::string path;
};

}  // namespace Testing

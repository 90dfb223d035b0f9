#pragma once

#include <map>
#include <optional>

#include "engine/scene/behaviour.h"

namespace Corvane {

/// Reads the files that ship in the package, below its content folder "abfiles/", synchronously.
/// It also keeps the package's file list. Main thread only.
class ProviderService final : public Engine::Behaviour {
public:
    /// Made on first use, on a scene object of its own that is kept across scenes.
    static ProviderService& Instance();

    /// The bytes of a path below "abfiles/", such as "lua/Main.lua"; nothing after three failed
    /// attempts.
    std::optional<std::string> ReadBytes(const std::string& fileName) const;

    /// Keeps a copy of the package's file list: path to MD5 field.
    void setOrgFileDic(const std::map<std::string, std::string>& files);
    /// Whether the list has exactly that path. Throws before `setOrgFileDic`.
    bool isFileInPkg(const std::string& file) const;

private:
    void Awake() override;
    /// In the editor, a button that sends the native layer's "UICloseAll" as if it came from it.
    void Update() override;

    std::optional<std::map<std::string, std::string>> org_file_dic;
};

}  // namespace Corvane

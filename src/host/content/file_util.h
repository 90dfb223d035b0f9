#pragma once

#include "engine/base/function.h"
#include "engine/scene/behaviour.h"

namespace Corvane {

/// The scripts' own files in the persistent folder, and the text files of the package. Saving
/// replaces a file in one step, so a save that fails leaves the old file whole. A name may hold
/// folders, which must exist. Main thread only.
class FileUtil final : public Engine::Behaviour {
public:
    /// Lua may replace it.
    static inline Engine::Ref<FileUtil> _Instance;
    /// Made on first use, on a scene object of its own that is kept across scenes.
    static FileUtil& Instance();

    /// Where the package's content lies inside the Android application archive.
    static const std::string& PathURL();
    /// The persistent folder with a "/" at its end: not the data folder, which lies below it on a
    /// phone. Both are fixed when first asked for.
    static const std::string& FilePathURL();

    /// The text, then a line end. Throws when the file cannot be written.
    void SaveFile(const std::string& data, const std::string& name);
    /// Exactly the bytes.
    void SaveFile(const Engine::Bytes& data, const std::string& name);
    /// A file below the package's "abfiles/" as text. Throws when the package lacks it.
    std::string LoadFileInPackage(const std::string& filename);
    /// Calls `func` with the file's text, or "" when there is no such file, before it returns.
    void LoadFile(const std::string& name, Engine::LuaFunction func);
    /// Reads an image file over frames and calls `func` once with a sprite of all of it, pivot at
    /// the lower left; without arguments when the file is no image, and within the call when
    /// there is no such file. Nothing is called once this component is destroyed.
    void LoadLocalImageFromUrl(const std::string& name, Engine::LuaFunction func);

private:
    void Awake() override;
    Engine::Task LoadLocalImage(std::string name, Engine::LuaFunction func);
};

}  // namespace Corvane

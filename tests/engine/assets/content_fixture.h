#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/bundle.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

namespace Testing {

/// A data asset with references, as a game would declare one.
struct Palette final : Engine::Asset {
    Engine::Color main;
    std::vector<Engine::Ref<Engine::TextAsset>> notes;
};

struct Holder final : Engine::Behaviour {
    Engine::Ref<Engine::Object> asset;
    Engine::Ref<Holder> other;
    Engine::Ref<Engine::SceneObject> buddy;
    int count = 0;
};

/// A small project of two content folders, built for real: "Common" has a text and a data asset,
/// "UI" a template and a scene that refer into "Common".
class ContentTest : public EngineTest {
protected:
    ContentTest();

    /// Writes `PROJECT/content/` + path.
    void Put(std::string_view path, std::string_view bytes) const;
    /// Builds the project and writes each file under "out/".
    std::map<std::string, std::string> Build() const;
    /// Builds and opens one bundle, with what it depends on opened first.
    Engine::Ref<Engine::Bundle> Open(const std::string& name);

    std::string Project() const { return temp / "project"; }
    std::string Out(std::string_view name) const { return temp / "out/" + std::string(name); }

    std::vector<Engine::Ref<Engine::Bundle>> opened;
};

}  // namespace Testing

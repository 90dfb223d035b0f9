#pragma once

#include <algorithm>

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

/// A record whose field shares its name with one of a file's own members.
struct Label {
    std::string name;
    int size = 0;
};

struct Holder final : Engine::Behaviour {
    Engine::Ref<Engine::Object> asset;
    Engine::Ref<Holder> other;
    Engine::Ref<Engine::SceneObject> buddy;
    int count = 0;
    std::vector<Label> labels;
};

/// A value kept within its range, as the controls keep theirs: setting it before its range would
/// lose it, were settings applied in the file's order.
struct Dial final : Engine::Behaviour {
    float low = 0, high = 1, value = 0;

    float Low() const { return low; }
    float High() const { return high; }
    float Value() const { return value; }
    void SetLow(float to) { low = to, value = std::max(value, low); }
    void SetHigh(float to) { high = to, value = std::min(value, high); }
    void SetValue(float to) { value = std::clamp(to, low, high); }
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

/*
 * Declares the fixture's own types to the engine and fills a temporary project with two content
 * folders that refer to each other's files by name. The constructor writes the sources, and a test
 * may add or replace some with Put before it builds. Open runs a full Build first, so what it
 * opens reflects the sources as they stand at that call.
 */
#include "content_fixture.h"

#include "engine/assets/content_builder.h"
#include "engine/base/files.h"
#include "engine/script/declare.h"

namespace Testing {
namespace {

using namespace Engine;

void DeclareFixtures(Declarations& types) {
    types.Class<Palette, Asset>("Test.Palette")
        .Field<&Palette::main>("main", Saved | Scripted)
        .Field<&Palette::notes>("notes", Saved);
    types.Class<Holder, Behaviour>("Test.Holder")
        .Field<&Holder::asset>("asset", Saved | Scripted)
        .Field<&Holder::other>("other", Saved | Scripted)
        .Field<&Holder::buddy>("buddy", Saved)
        .Field<&Holder::count>("count", Saved | Scripted)
        .Field<&Holder::labels>("labels", Saved);
    types.Record<Label>("Test.Label").Field<&Label::name>("name").Field<&Label::size>("size");
    // Value comes after its range because SetValue clamps: 5 set while high is still 1 would be
    // kept as 1.
    types.Class<Dial, Behaviour>("Test.Dial")
        .Property<&Dial::Low, &Dial::SetLow>("Low", Saved)
        .Property<&Dial::High, &Dial::SetHigh>("High", Saved)
        .Property<&Dial::Value, &Dial::SetValue>("Value", Saved);
}

}  // namespace

ContentTest::ContentTest() : EngineTest({DeclareFixtures}) {
    Put("Common/words.txt", "hello");
    Put("Common/palette.asset",
        R"({"type": "Test.Palette", "main": "#ff0000", "notes": ["@words"]})");
    // Names the same field as the asset with another colour, so the colour of a loaded palette
    // tells which of the two was applied.
    Put("Common/palette.asset.meta", R"({"Test.Palette": {"main": "#00ff00"}})");
    Put("UI/panel.template", R"({
        "layer": 5,
        "components": [
            {"type": "Engine.Transform", "localPosition": [1, 2, 3]},
            {"type": "Test.Holder", "id": "top", "asset": "@common:palette", "other": "#child",
             "buddy": "#child", "count": 2}],
        "children": [
            {"name": "Child", "id": "child", "active": false,
             "components": [{"type": "Test.Holder", "other": "#top", "asset": "@common:words"}]}]})");
    Put("UI/start.scene", R"({"objects": [
        {"name": "Camera"},
        {"name": "Canvas", "children": [
            {"name": "Button", "components": [{"type": "Test.Holder", "asset": "@common:words"}]}]}]})");
}

void ContentTest::Put(std::string_view path, std::string_view bytes) const {
    temp.Write("project/content/" + std::string(path), bytes);
}

std::map<std::string, std::string> ContentTest::Build() const {
    std::map<std::string, std::string> built = BuildContent(Project());
    for (const auto& [name, bytes] : built) temp.Write("out/" + name, bytes);
    return built;
}

// The UI files refer into "Common", so that bundle is opened first, unless it is the one asked
// for. `opened` holds a reference to both for as long as the fixture lives.
Ref<Bundle> ContentTest::Open(const std::string& name) {
    Build();
    if (name != "common.bundle") opened.push_back(Bundle::FromFile(Out("common.bundle")));
    opened.push_back(Bundle::FromFile(Out(name)));
    return opened.back();
}

}  // namespace Testing

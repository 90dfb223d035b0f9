/*
 * Measures copying a template of 100 objects and destroying the copy, against 9,000 bare Lua
 * calls, or 90 for an object. The template is written as JSON, zipped into a bundle in memory and
 * loaded back as an asset, so the copies start from an object that came through the loader.
 * Declaring the widget's class comes first, since the JSON names it as a component type. All of
 * this happens before the timed loop, which holds just the copy, its destruction and the freeing.
 */
#include "engine/assets/bundle.h"
#include "engine/base/json.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/instantiate.h"
#include "engine/script/declare.h"
#include "support/goals.h"

namespace {

using namespace Engine;

/// Stands for a control: a few settings and a reference within its template.
struct Widget final : Behaviour {
    Color tint;
    float alpha = 1;
    Ref<SceneObject> link;
};

/// A root with ten rows of nine cells: 100 objects, each with a transform and a widget.
std::string TemplateFile() {
    std::vector<Value> rows;
    for (int row = 0; row < 10; ++row) {
        std::vector<Value> cells;
        for (int cell = 0; cell < 9; ++cell) {
            // The cells set all three fields, while the widgets of the rows and of the panel keep
            // their defaults. A cell in row 3 links to "#row3", which is the id given to its own
            // row below, so the link must change along with that id.
            cells.push_back(JsonObject(
                {{"name", Value("cell")},
                 {"components", ToValue(std::vector{JsonObject(
                                    {{"type", Value("Bench.Widget")},
                                     {"tint", Value("#336699")},
                                     {"alpha", Value(0.5)},
                                     {"link", Value("#row" + std::to_string(row))}})})}}));
        }
        rows.push_back(JsonObject(
            {{"name", Value("row")},
             {"id", Value("row" + std::to_string(row))},
             {"components", ToValue(std::vector{JsonObject({{"type", Value("Bench.Widget")}})})},
             {"children", ToValue(Table::List(std::move(cells)))}}));
    }
    return WriteJson(JsonObject(
        {{"name", Value("panel")},
         {"components", ToValue(std::vector{JsonObject({{"type", Value("Bench.Widget")}})})},
         {"children", ToValue(Table::List(std::move(rows)))}}));
}

Ref<SceneObject> LoadTemplate() {
    // The names given here are the keys that TemplateFile writes; a field renamed in one place has
    // to be renamed in the other.
    Bench::Declare({[](Declarations& types) {
        types.Class<Widget, Behaviour>("Bench.Widget")
            .Field<&Widget::tint>("tint", Saved)
            .Field<&Widget::alpha>("alpha", Saved)
            .Field<&Widget::link>("link", Saved);
    }});
    // Built on the first call and kept, so later calls only ask it for the asset. The entry
    // "panel.template" is asked for without its extension.
    static const Ref<Bundle> bundle =
        Bundle::FromBytes(BuildZip({{"panel.template", TemplateFile()}}), "bench.bundle");
    return bundle->LoadAsset<SceneObject>("panel");
}

void InstantiateAndDestroy(benchmark::State& state) {
    const Ref<SceneObject> panel = LoadTemplate();
    for (auto _ : state) {
        // Freeing is part of the timed work, and it keeps destroyed copies from piling up from one
        // iteration to the next.
        Instantiate(*panel)->DestroyImmediate();
        Object::FreeDestroyed();
    }
}

const Bench::Ratio copy("Instantiating and destroying a 100-object template", InstantiateAndDestroy,
                        "9,000 bare `lua_pcall`s", Bench::BarePcalls(9000), 1);

}  // namespace

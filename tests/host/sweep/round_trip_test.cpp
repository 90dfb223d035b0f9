// Every saved setting of every declared type, set to a value other than its default, written to a
// template or a file of settings as a content author writes them, in the declaration's order and
// in reverse, packed by the pack tool, loaded and compared, and cloned and compared: a setting that
// the file format drops, renames, refuses or reads by its place shows here.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/assets/asset.h"
#include "engine/assets/formats.h"
#include "engine/assets/import.h"
#include "engine/assets/tree_file.h"
#include "engine/base/archive.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/table.h"
#include "engine/base/type.h"
#include "engine/scene/component.h"
#include "engine/scene/instantiate.h"
#include "support/host/host_test.h"
#include "support/temp_folder.h"

namespace {

using namespace Engine;

constexpr std::string_view assetBundle = "sweepassets", sweptBundle = "swept";

/// A value as the comparison reads it: objects by what they are and their names.
std::string Show(const Value& value) {
    if (value.Is(Value::Kind::Object)) {
        const Object* object = value.LiveObject();
        return object ? object->ToString() : "destroyed";
    }
    if (!value.Is(Value::Kind::Table)) return value.ToString();
    std::string text = "{";
    for (const auto& [key, item] : value.As<Table>().Entries()) {
        text += Show(key) + "=" + Show(item) + ",";
    }
    return text + "}";
}

/// The saved settings of a type that files can set, its bases' first.
std::vector<const Property*> SavedOf(const Type& type) {
    std::vector<const Type*> chain;
    for (const Type* each = &type; each; each = each->base) chain.insert(chain.begin(), each);
    std::vector<const Property*> saved;
    for (const Type* each : chain) {
        for (const Property& property : each->properties) {
            if ((property.access & Saved) && !(property.access & Derived) && !property.isStatic &&
                property.get && property.set) {
                saved.push_back(&property);
            }
        }
    }
    return saved;
}

/// The same value with the members of every object in reverse order, at any depth: what a file
/// holds must not depend on where a setting stands.
Value Reversed(const Value& value) {
    if (!value.Is(Value::Kind::Table)) return value;
    const Table table = value.As<Table>();
    if (table.GetForm() == Table::Form::List) {
        std::vector<Value> items;
        for (const Value& item : table.Items()) items.push_back(Reversed(item));
        return ToValue(Table::List(std::move(items)));
    }
    std::vector<Table::Entry> entries;
    for (const auto& [key, item] : table.Entries()) entries.emplace_back(key, Reversed(item));
    std::ranges::reverse(entries);
    return ToValue(Table::Map(std::move(entries)));
}

/// The name of the copy of asset `asset` whose members are reversed.
std::string ReversedName(const std::string& asset) {
    return asset + "r";
}

bool OwnsSettings(const Type& type) {
    return std::ranges::any_of(type.properties, [](const Property& property) {
        return (property.access & Saved) && !property.isStatic && property.set;
    });
}

/// The declared type that a value type's name names, without its "?".
const Type* Named(std::string name) {
    if (name.ends_with('?')) name.pop_back();
    return Types().Find(name);
}

class RoundTripTest : public Testing::HostTest {
protected:
    RoundTripTest() {
        OpenPackage({{"lua/Main.lua", "function Main() end"}});
        StartHost();
        Step();
    }

    /// Packs the project and opens the bundle `name` of it; the pack tool's complaint fails the
    /// test.
    Ref<Bundle> Pack(std::string_view name) {
        const std::string out = project / ("out" + std::to_string(++packs));
        const std::string log = out + ".log";
        const std::string command =
            std::string(PACKER) + " " + project.Path() + " " + out + " >" + log + " 2>&1";
        if (std::system(command.c_str()) != 0) {
            ADD_FAILURE() << "corvane-pack refused the settings:\n" << Files::Read(log);
            return {};
        }
        const auto game = Archive::Open(out + "/game.zip");
        const std::string path = "assets/abfiles/" + std::string(name) + ".bundle";
        if (Ref<Bundle> open = Bundle::Find(name)) open->Unload(false);
        return Bundle::FromBytes(game->Read(path), std::string(name) + ".bundle");
    }

    /// Values other than `current` to try for `property`, in order.
    std::vector<Value> Candidates(const Property& property, const Value& current,
                                  SceneObject& root) {
        const std::string typeName = property.type ? property.type->name() : "";
        return Others(typeName, current, root);
    }

    std::vector<Value> Others(const std::string& typeName, const Value& current,
                              SceneObject& root) {
        if (current.IsNil()) {
            // An empty optional setting of a plain kind.
            if (typeName == "string?") return {Value("swept")};
            if (typeName == "number?" || typeName == "integer?") return {Value(3)};
        }
        if (const Type* named = Named(typeName);
            named && named->kind == Type::Kind::Record && current.Is(Value::Kind::Table)) {
            // A record: each of its members changed at once.
            std::vector<Table::Entry> members;
            for (const auto& [key, member] : current.As<Table>().Entries()) {
                const Property* declared = named->FindProperty(key.ToString());
                const std::vector<Value> others =
                    Others(declared && declared->type ? declared->type->name() : "", member, root);
                members.emplace_back(key, others.empty() ? member : others.front());
            }
            return {ToValue(Table::Map(std::move(members)))};
        }
        if (typeName.starts_with("table<") || typeName.ends_with("[]")) {
            std::vector<Value> values;
            for (const Value& item : Items(typeName, root)) {
                if (typeName.starts_with("table<")) {
                    values.push_back(ToValue(Table::Map({{Value("swept"), item}})));
                } else {
                    values.push_back(ToValue(Table::List({item})));
                }
            }
            return values;
        }
        switch (current.GetKind()) {
            case Value::Kind::Bool: return {Value(!current.Flag())};
            case Value::Kind::Number: {
                std::vector<Value> values;
                if (const Type* named = Named(typeName);
                    named && named->kind == Type::Kind::Enumeration) {
                    for (const Property& each : named->properties) {
                        if (Show(each.constant) != Show(current)) values.push_back(each.constant);
                    }
                    return values;
                }
                for (double step : {3.0, 0.5, -0.25, 1.0}) {
                    values.emplace_back(current.Number() + step);
                }
                return values;
            }
            case Value::Kind::Floats: {
                std::vector<Value> values;
                for (float step : {0.25f, 0.5f, -0.125f}) {
                    Floats floats = current.GetFloats();
                    const int size = Floats::LayoutOf(floats.shape).count;
                    for (int i = 0; i < size; ++i) floats.values[std::size_t(i)] += step;
                    values.emplace_back(floats);
                }
                return values;
            }
            case Value::Kind::Text: return {Value(current.Text() + "-swept"), Value("swept")};
            case Value::Kind::Nil:
            case Value::Kind::Object: return References(typeName, root);
            default: return {};
        }
    }

    /// Values that a list or map of `typeName` may hold.
    std::vector<Value> Items(const std::string& typeName, SceneObject& root) {
        return Samples(ItemOf(typeName), root);
    }

    /// The type of the items of a list or the values of a map; empty for any other type.
    static std::string ItemOf(const std::string& typeName) {
        if (typeName.starts_with("table<")) {
            std::string item = typeName.substr(typeName.find(',') + 1);
            item = item.substr(item.find_first_not_of(' '));
            item.pop_back();
            return item;
        }
        if (typeName.starts_with('(') && typeName.ends_with(")[]")) {
            return typeName.substr(1, typeName.size() - 4);
        }
        return {};
    }

    /// Values of `typeName` that are not what a new one holds. A record is an empty one, which
    /// `Change` then changes member by member.
    std::vector<Value> Samples(const std::string& typeName, SceneObject& root) {
        if (typeName == "integer" || typeName == "number") return {Value(3)};
        if (typeName == "string") return {Value("swept")};
        if (typeName == "boolean") return {Value(true)};
        for (const Floats::Layout& layout : Floats::layouts) {
            if (typeName == layout.name) {
                return {Value(
                    Floats{{0.25f, 0.5f, 0.75f, 1.5f}, Floats::Shape(&layout - Floats::layouts)})};
            }
        }
        if (!ItemOf(typeName).empty()) return Others(typeName, Value(), root);
        if (const Type* named = Named(typeName); named && named->kind == Type::Kind::Record) {
            return {ToValue(Table::Map({}))};
        }
        return References(typeName, root);
    }

    /// A list or map of records, each changed member by member from what it reads now.
    std::vector<Value> Refined(const std::string& typeName, const Value& now, SceneObject& root) {
        const Type* record = Named(ItemOf(typeName));
        if (!record || record->kind != Type::Kind::Record || !now.Is(Value::Kind::Table)) return {};
        std::vector<Table::Entry> entries;
        for (const auto& [key, item] : now.As<Table>().Entries()) {
            const std::vector<Value> others = Others(ItemOf(typeName), item, root);
            entries.emplace_back(key, others.empty() ? item : others.front());
        }
        if (typeName.starts_with("table<")) return {ToValue(Table::Map(std::move(entries)))};
        std::vector<Value> items;
        for (auto& entry : entries) items.push_back(std::move(entry.second));
        return {ToValue(Table::List(std::move(items)))};
    }

    /// Objects for a reference to `typeName`: one of the tree's, made for it, or an asset of the
    /// packed fixture.
    std::vector<Value> References(const std::string& typeName, SceneObject& root) {
        std::vector<Value> values;
        const Type* named = Named(typeName);
        if (!named || named->kind != Type::Kind::Class) return values;
        if (named == &TypeOf<SceneObject>()) {
            const Ref<SceneObject> target =
                SceneObject::Create("Target" + std::to_string(root.Children().size()), &root);
            ids[target.Get()] = "o" + std::to_string(ids.size());
            values.emplace_back(target.Get());
        } else if (named->IsA(TypeOf<Component>())) {
            for (const Type* type : Types().All()) {
                if (type->kind != Type::Kind::Class || !type->create || !type->IsA(*named) ||
                    type->IsA(TypeOf<Transform>())) {
                    continue;
                }
                const Ref<SceneObject> target = SceneObject::Create(
                    "Target" + std::to_string(root.Children().size()), &root,
                    named->IsA(TypeOf<Transform>()) ? *named : TypeOf<Transform>());
                ids[target.Get()] = "o" + std::to_string(ids.size());
                try {
                    const Ref<Component> component = target->AddComponent(*type);
                    ids[component.Get()] = "c" + std::to_string(ids.size());
                    values.emplace_back(component.Get());
                    break;
                } catch (const std::exception&) {
                    target->DestroyImmediate();
                }
            }
            if (named->IsA(TypeOf<Transform>())) {
                const Ref<SceneObject> target = SceneObject::Create(
                    "Target" + std::to_string(root.Children().size()), &root, *named);
                ids[&target->GetTransform()] = "t" + std::to_string(ids.size());
                values.emplace_back(&target->GetTransform());
            }
        }
        for (const Ref<Object>& asset : assets) {
            if (asset && asset->GetType().IsA(*named)) values.emplace_back(asset.Get());
        }
        return values;
    }

    /// Sets each saved setting of `object` to the first other value that it takes, and gives
    /// what each then reads, with the settings that took none.
    std::map<std::string, std::string> Change(Object& object, SceneObject& root,
                                              std::vector<std::string>& unchanged) {
        for (const Property* property : SavedOf(object.GetType())) {
            const Value current = property->Get(&object);
            // A list or a map reads as a live view of itself: what it held is kept as text.
            const std::string before = Show(current);
            bool changed = false;
            for (const Value& candidate : Candidates(*property, current, root)) {
                try {
                    property->set(&object, candidate);
                } catch (const std::exception&) {
                    continue;
                }
                if (Show(property->Get(&object)) != before) {
                    changed = true;
                    const std::string typeName = property->type ? property->type->name() : "";
                    for (const Value& refined : Refined(typeName, property->Get(&object), root)) {
                        try {
                            property->set(&object, refined);
                        } catch (const std::exception&) {
                        }
                    }
                    break;
                }
            }
            if (!changed) {
                const bool event = property->type && property->type->name() == "Engine.Event";
                unchanged.push_back(object.GetType().name + "." + property->name +
                                    (event ? " (an event)" : ""));
            }
        }
        return Read(object);
    }

    static std::map<std::string, std::string> Read(Object& object) {
        std::map<std::string, std::string> values;
        for (const Property* property : SavedOf(object.GetType())) {
            values[property->name] = Show(property->Get(&object));
        }
        return values;
    }

    /// A setting's value as a content author writes it: "#id" for an object of the file,
    /// "@bundle:name" for an asset.
    Value Portable(const Value& value) const {
        if (const Object* object = value.LiveObject()) {
            if (const auto id = ids.find(object); id != ids.end()) return Value("#" + id->second);
            const auto origin = Bundle::OriginOf(*object);
            return origin ? Value("@" + origin->bundle + ":" + origin->asset) : Value();
        }
        if (!value.Is(Value::Kind::Table)) return value;
        const Table table = value.As<Table>();
        if (table.GetForm() == Table::Form::List ||
            (table.Count() > 0 && table.Items().size() == table.Count())) {
            std::vector<Value> items;
            for (const Value& item : table.Items()) items.push_back(Portable(item));
            return ToValue(Table::List(std::move(items)));
        }
        std::vector<Table::Entry> entries;
        for (const auto& [key, item] : table.Entries()) entries.emplace_back(key, Portable(item));
        return ToValue(Table::Map(std::move(entries)));
    }

    /// The members of a file's entry: `own` first, then every saved setting of `object`.
    Value Entry(std::vector<Table::Entry> own, const Object& object,
                std::span<const std::string_view> reserved) const {
        for (const Property* property : SavedOf(object.GetType())) {
            own.emplace_back(Value(SettingMember(property->name, reserved)),
                             Portable(property->Get(const_cast<Object*>(&object))));
        }
        return ToValue(Table::Map(std::move(own)));
    }

    /// A template of `object`'s tree, in which only `swept` carries settings.
    Value Template(const SceneObject& object, const Component& swept) const {
        const auto idOf = [&](const Object& each, std::vector<Table::Entry>& entry) {
            if (const auto id = ids.find(&each); id != ids.end()) {
                entry.emplace_back(Value("id"), Value(id->second));
            }
        };
        std::vector<Table::Entry> members{{Value("name"), Value(object.name)}};
        idOf(object, members);
        std::vector<Value> components, children;
        for (const Component* component : object.Components()) {
            std::vector<Table::Entry> own{{Value("type"), Value(component->GetType().name)}};
            idOf(*component, own);
            components.push_back(component == &swept
                                     ? Entry(std::move(own), *component, TreeFile::componentMembers)
                                     : ToValue(Table::Map(std::move(own))));
        }
        for (const SceneObject* child : object.Children()) {
            children.push_back(Template(*child, swept));
        }
        members.emplace_back(Value("components"), ToValue(Table::List(std::move(components))));
        members.emplace_back(Value("children"), ToValue(Table::List(std::move(children))));
        return ToValue(Table::Map(std::move(members)));
    }

    Testing::TempFolder project;
    std::vector<Ref<Object>> assets;
    std::map<const Object*, std::string> ids;  ///< Of the objects that settings refer to.
    int packs = 0;
};

TEST_F(RoundTripTest, EverySavedSettingOfEveryTypeSurvivesAFileThePackToolAndALoad) {
    project.Write("app.json", R"({"version": "1.0.0"})");
    project.Write("lua/Main.lua", "function Main() end");
    for (const auto& entry : std::filesystem::directory_iterator(TEST_FOLDER "/round_trip")) {
        project.Write(
            "content/" + std::string(assetBundle) + "/" + entry.path().filename().string(),
            Files::Read(entry.path().string()));
    }
    const Ref<Bundle> fixture = Pack(assetBundle);
    ASSERT_TRUE(fixture);
    for (const Type* type : Types().All()) {
        if (type->kind != Type::Kind::Class || !type->IsA(TypeOf<Asset>())) continue;
        for (const Ref<Object>& asset : fixture->LoadAllAssets(*type)) {
            if (std::ranges::find(assets, asset) == assets.end()) assets.push_back(asset);
        }
    }
    ASSERT_GE(assets.size(), 7u);

    struct Swept {
        const Type* type;
        std::string asset;
        std::map<std::string, std::string> expected;
    };
    std::vector<Swept> swept;
    std::vector<std::string> unchanged;
    const Formats& formats = Formats::Known();
    for (const Type* type : Types().All()) {
        if (type->kind != Type::Kind::Class || !type->create || !OwnsSettings(*type)) continue;
        const std::string asset = "T" + std::to_string(swept.size());
        if (type->IsA(TypeOf<Component>())) {
            const bool transform = type->IsA(TypeOf<Transform>());
            const Ref<SceneObject> root =
                SceneObject::CreateDormant("Sweep", transform ? *type : TypeOf<Transform>());
            const Ref<Component> component =
                transform ? Ref<Component>(&root->GetTransform()) : root->AddComponent(*type);
            auto expected = Change(*component, *root, unchanged);
            const Value described = Template(*root, *component);
            const std::string folder = "content/" + std::string(sweptBundle) + "/";
            project.Write(folder + asset + ".template", WriteJson(described));
            project.Write(folder + ReversedName(asset) + ".template",
                          WriteJson(Reversed(described)));
            swept.push_back({type, asset, expected});
            swept.push_back({type, ReversedName(asset), std::move(expected)});
            continue;
        }
        if (!type->IsA(TypeOf<Asset>())) continue;
        // A file of settings: an ".asset" names its type, other extensions stand for theirs.
        std::string extension = ".asset";
        bool imported = false;
        for (const Formats::Importer& importer : formats.importers) {
            if (importer.type != type) continue;
            if (importer.import)
                imported = true;
            else
                extension = importer.extension;
        }
        // An imported asset takes its settings from a ".meta" beside a file of the fixture.
        std::string source;
        for (const Formats::Importer& importer : formats.importers) {
            if (importer.type != type || !importer.import) continue;
            for (const auto& file :
                 std::filesystem::directory_iterator(TEST_FOLDER "/round_trip")) {
                if (file.path().extension() == importer.extension) source = file.path().string();
            }
        }
        if (imported && source.empty()) {
            ADD_FAILURE() << type->name << " has saved settings and no file in the fixture";
            continue;
        }
        if (imported) extension = std::filesystem::path(source).extension().string();
        const Ref<Object> object = type->Create();
        const Ref<SceneObject> none = SceneObject::CreateDormant("None");
        auto expected = Change(*object, *none, unchanged);
        const std::string_view typeMember[] = {"type"};
        for (const bool reversed : {false, true}) {
            // An asset is named after its file, whatever its settings say.
            const std::string name = reversed ? ReversedName(asset) : asset;
            static_cast<Asset&>(*object).name = name;
            std::vector<Table::Entry> own;
            if (extension == ".asset") own.emplace_back(Value("type"), Value(type->name));
            const Value settings =
                Entry(std::move(own), *object,
                      extension == ".asset" ? std::span<const std::string_view>(typeMember)
                                            : std::span<const std::string_view>());
            const std::string path = "content/" + std::string(sweptBundle) + "/" + name + extension;
            const Value written = reversed ? Reversed(settings) : settings;
            if (imported) {
                project.Write(path, Files::Read(source));
                project.Write(path + ".meta",
                              WriteJson(ToValue(Table::Map({{Value(type->name), written}}))));
            } else {
                project.Write(path, WriteJson(written));
            }
            expected["name"] = Show(Value(name));
            swept.push_back({type, name, expected});
        }
    }
    // Settings that the sweep cannot give another value, and why; any other shows as a failure,
    // so that a new setting is swept or said to be left out.
    const std::map<std::string, std::string, std::less<>> untried{
        {"Engine.Camera.targetTexture", "render textures are made at run time, not from files"},
        {"Engine.MeshFilter.mesh", "meshes are made at run time"},
        {"Engine.PuppetModel.data", "the fixture has no puppet model"},
        {"Engine.SkeletonAnimation.skeletonData", "the fixture has no skeleton"},
        {"Engine.SkeletonRenderer.skeletonData", "the fixture has no skeleton"},
        {"Engine.Text.font", "the fixture has no font file"},
        {"Engine.TimelineDirector.playableAsset", "the fixture has no timeline"},
        {"Engine.Dropdown.value", "it stays within the options, which are set after it"},
        {"Engine.Toggle.isOn", "its group keeps one toggle on"},
        {"PeltoToggle.isOn", "its group keeps one toggle on"},
        {"GalleryUI.ItemRender", "a Lua function, not data"},
    };
    for (const std::string& each : unchanged) {
        EXPECT_TRUE(untried.contains(each) || each.ends_with("(an event)"))
            << each << " took no value other than its default";
    }

    const Ref<Bundle> bundle = Pack(sweptBundle);
    ASSERT_TRUE(bundle);
    std::size_t settings = 0;
    const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
    shelf->SetActive(false);
    for (const Swept& each : swept) {
        Ref<Object> loaded;
        try {
            loaded = each.type->IsA(TypeOf<Component>())
                         ? bundle->LoadAsset(each.asset, TypeOf<SceneObject>())
                         : bundle->LoadAsset(each.asset, *each.type);
        } catch (const std::exception& error) {
            ADD_FAILURE() << each.type->name << " does not load: " << error.what();
            continue;
        }
        ASSERT_TRUE(loaded) << each.type->name;
        std::vector<std::pair<std::string, Object*>> readings;
        Ref<Object> copy;
        if (auto* root = dynamic_cast<SceneObject*>(loaded.Get())) {
            Object* component = root->GetComponent(*each.type).Get();
            ASSERT_TRUE(component) << each.type->name;
            readings.emplace_back("loaded", component);
            // Copied under an inactive object, where nothing wakes to need what it lacks here.
            copy = Instantiate(*static_cast<Component*>(component), shelf.Get());
            readings.emplace_back("instantiated", copy.Get());
        } else {
            readings.emplace_back("loaded", loaded.Get());
        }
        for (const auto& [how, object] : readings) {
            const auto read = Read(*object);
            for (const auto& [name, value] : each.expected) {
                EXPECT_EQ(read.at(name), value) << each.type->name << "." << name << ", " << how;
                ++settings;
            }
        }
        if (copy) copy.As<Component>()->Owner().DestroyImmediate();
    }
    std::fprintf(stderr, "%zu types, %zu settings compared\n", swept.size(), settings);
    Step();
}

// Only a file of data names its type: in every other file of settings, "type" is a setting like
// any other, so a type that has none refuses it, as it refuses a member given twice.
TEST_F(RoundTripTest, OnlyAFileOfDataHasAMemberOfItsOwn) {
    const std::pair<const char*, const char*> cases[] = {
        {"bad.mat", "Engine.Material has no setting \"type\""},
        {"bad.anim", "Engine.AnimationClip has no setting \"type\""},
        {"bad.controller", "Engine.AnimatorController has no setting \"type\""},
    };
    for (const auto& [path, message] : cases) {
        const Ref<Bundle> bad =
            Bundle::FromBytes(BuildZip({{path, R"({"type": "x"})"}}), "bad.bundle");
        EXPECT_THAT(Testing::FailureOf([&] { bad->LoadAllAssets(TypeOf<Object>()); }),
                    testing::AllOf(testing::HasSubstr(std::string("bad.bundle/") + path),
                                   testing::HasSubstr(message)));
        bad->Unload(true);
    }
}

}  // namespace

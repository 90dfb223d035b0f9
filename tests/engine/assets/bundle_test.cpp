/*
 * Checks how bundles open, load, share and let go of their assets, and how templates and scenes
 * are read. Tests either build the fixture's project and open a bundle from it, or zip a few files
 * in memory and open the bytes. Ref and WeakRef both test false once their object is destroyed,
 * which is how the tests see lifetimes end. Assets that nothing holds end between frames, so Step
 * has to run before that is checked.
 */
#include "content_fixture.h"
#include "engine/assets/import.h"
#include "engine/assets/manifest.h"
#include "engine/assets/scene_file.h"
#include "engine/assets/tree_file.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/scene/instantiate.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::FailureOf;
using testing::HasSubstr;

class BundleTest : public Testing::ContentTest {};

TEST_F(BundleTest, LoadsEachAssetOnceAsTheTypeAsked) {
    const Ref<Bundle> common = Open("common.bundle");
    EXPECT_EQ(common->Name(), "common.bundle");
    EXPECT_THAT(common->AssetNames(), ElementsAre("palette", "words"));

    const Ref<TextAsset> words = common->LoadAsset<TextAsset>("words");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->Text(), "hello");
    EXPECT_EQ(words->name, "words");
    EXPECT_EQ(common->LoadAsset<TextAsset>("words"), words) << "a second load gives the same one";
    // Asking by the base type finds the same asset, so the requested type filters and does not
    // make a second copy.
    EXPECT_EQ(common->LoadAsset("words", TypeOf<Object>()), words);
    EXPECT_FALSE(common->LoadAsset<Testing::Palette>("words")) << "no file gives that type";
    EXPECT_FALSE(common->LoadAsset<TextAsset>("nothing"));

    const Ref<Testing::Palette> palette = common->LoadAsset<Testing::Palette>("palette");
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->main, (Color{0, 1, 0, 1})) << "the meta file's settings come last";
    // The palette's reference gives the object loaded above, not another copy.
    EXPECT_THAT(palette->notes, ElementsAre(words));
    EXPECT_EQ(common->LoadAllAssets(TypeOf<Asset>()).size(), 2u);
}

TEST_F(BundleTest, ADamagedBundleOpensAsNone) {
    Build();
    const std::string whole = Files::Read(Out("common.bundle"));
    std::string flipped = whole;
    // Turns "hello" into "Hello" inside the file, so the bytes no longer agree with the zip's
    // checksum. The text has to lie in the file uncompressed for find to locate it.
    flipped[flipped.find("hello")] ^= 0x20;
    // The central directory's record of "palette.asset" claims an enormous size.
    std::string huge = whole;
    const std::size_t central = huge.find("PK\1\2");
    // In a zip's central directory record the uncompressed size takes four bytes at offset 24,
    // little-endian; these read 0x7ffffff0, almost 2 GiB.
    huge.replace(central + 24, 4, "\xf0\xff\xff\x7f");
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not a zip", "hello, world"},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"cut short by a byte", whole.substr(0, whole.size() - 1)},
        {"a changed byte", flipped},
        {"a false size", huge},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_FALSE(Bundle::FromBytes(bytes, "common.bundle")) << what;
    }
    Files::Write(Out("cut.bundle"), whole.substr(0, 100));
    EXPECT_FALSE(Bundle::FromFile(Out("cut.bundle")));
    EXPECT_FALSE(Bundle::FromFile(Out("missing.bundle")));
    // The six cases and the two files make eight messages.
    EXPECT_EQ(Logged("cannot be opened"), 8);
    EXPECT_TRUE(Bundle::FromBytes(whole)) << "the whole file still opens";
}

TEST_F(BundleTest, ATemplateCopiesWithItsReferencesLeadingIntoTheCopy) {
    const Ref<Bundle> ui = Open("ui.bundle");
    const Ref<SceneObject> panel = ui->LoadAsset<SceneObject>("panel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsDormant());
    EXPECT_EQ(panel->name, "panel") << "a template without a name takes its file's";

    const Ref<SceneObject> copy = Instantiate(*panel);
    const Ref<Testing::Holder> top = copy->GetComponent<Testing::Holder>();
    const Ref<SceneObject> child = copy->FindChild("Child");
    ASSERT_TRUE(top && child);
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(top->count, 2);
    // References that the template holds to its own parts must lead to the copy's parts; leading
    // back into the template would tie live objects to the dormant one.
    EXPECT_EQ(top->buddy, child);
    EXPECT_EQ(top->other, child->GetComponent<Testing::Holder>())
        << "an object's id names its component";
    EXPECT_EQ(top->other->other, top);
    // An asset is shared and not copied. opened.front() is common.bundle, which the fixture opened
    // ahead of ui.bundle, its dependant.
    EXPECT_EQ(top->asset, opened.front()->LoadAsset<Testing::Palette>("palette"));
}

TEST_F(BundleTest, TreesRoundTripThroughTheirDescription) {
    const Ref<Bundle> ui = Open("ui.bundle");
    const Ref<SceneObject> panel = ui->LoadAsset<SceneObject>("panel");
    const SceneObject* roots[] = {panel.Get()};
    const std::string described = WriteJson(TreeFile::Describe(roots));
    EXPECT_THAT(described, HasSubstr(R"("asset":"@common.bundle:palette")"));

    // The description names assets as "@bundle:asset"; the scope gives Build the bundle on whose
    // behalf it resolves them.
    const ImportScope scope(*ui);
    const std::vector<Ref<SceneObject>> rebuilt = TreeFile::Build(ParseJson(described));
    const SceneObject* again[] = {rebuilt.front().Get()};
    // Comparing the text covers the whole tree at once: a described setting lost on the way would
    // change the second description.
    EXPECT_EQ(WriteJson(TreeFile::Describe(again)), described);
    const Ref<Testing::Holder> top = rebuilt.front()->GetComponent<Testing::Holder>();
    EXPECT_EQ(top->other->other, top);
}

TEST_F(BundleTest, ASceneOpensInPlaceOfTheLastOne) {
    // This object stands for the scene before; opening "start" must destroy it, which the false
    // Ref shows below.
    const Ref<SceneObject> old = SceneObject::Create("old");
    const Ref<SceneFile> start = Open("ui.bundle")->LoadAsset<SceneFile>("start");
    ASSERT_TRUE(start);
    start->Open();
    EXPECT_EQ(Scene::Name(), "start");
    EXPECT_FALSE(old);
    ASSERT_EQ(Scene::Roots().size(), 2u);
    EXPECT_EQ(Scene::Roots()[1]->Path(), "Canvas");
    const Ref<SceneObject> button = Scene::Find("Canvas/Button");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->GetComponent<Testing::Holder>()->asset);
}

TEST_F(BundleTest, ABadFileNamesItselfAndTheSettingAndLeavesNothingBehind) {
    const Ref<Bundle> common = Open("common.bundle");
    // Each pair is a bad template and a part of the message it must give, which leads from the
    // objects, as A/B, to the component and the setting. "@bad" refers to itself because the loop
    // below stores every case as the file bad.template, so the name means the very asset being
    // loaded.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": [{"type": "Test.Holder", "count": "many"}]})",
         "bad.template: bad: Test.Holder.count"},
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
         "bad.template: A/B: components[0]: there is no component type \"Nope\""},
        {R"({"name": "A", "components": [{"type": "Test.Holder", "other": "#ghost"}]})",
         "A: Test.Holder.other: \"#ghost\" names nothing"},
        {R"({"name": "A", "components": [{"type": "Test.Holder", "asset": "@elsewhere:x"}]})",
         "there is no open bundle elsewhere"},
        {R"({"name": "A", "colour": 1})", "A: Engine.SceneObject has no setting \"colour\""},
        {R"({"name": "A", "children": 3})", "A: children must be a list"},
        {"{", "bad.template"},
        {R"({"name": "A", "components": [{"type": "Test.Holder", "asset": "@bad"}]})",
         "refers to itself"},
        {R"({"name": "A", "components": [{"type": "Test.Holder", "count": 1, "$count": 2}]})",
         "A: \"count\" is set twice, as \"count\" and \"$count\""},
        {R"({"name": "A", "components": [{"type": "Test.Holder", "$type": 2}]})",
         "A: Test.Holder has no setting \"type\""},
        // A member given twice, wherever it stands, and a record's member both ways.
        {R"({"name": "A", "components": [{"type": "Test.Holder", "count": 1, "count": 2}]})",
         "components[0]: \"count\" is given twice"},
        {R"({"name": "A", "components": [{"type": "Test.Holder", "$type": 1, "$type": 2}]})",
         "components[0]: \"$type\" is given twice"},
        {R"({"name": "A", "components": [{"type": "Test.Holder", "type": "Test.Holder"}]})",
         "components[0]: \"type\" is given twice"},
        {R"({"name": "A", "name": "B"})", "\"name\" is given twice"},
        {R"({"name": "A", "components": [{"type": "Test.Holder",
             "labels": [{"size": 1}, {"name": "x", "size": 1, "size": 2}]}]})",
         "components[0].labels[1]: \"size\" is given twice"},
        {R"({"name": "A", "components": [{"type": "Test.Holder",
             "labels": [{"name": "x", "$name": "y"}]}]})",
         "A: Test.Holder.labels: [1]: \"name\" is set twice, as \"name\" and \"$name\""},
        {R"({"name": "A", "components": [{"type": "Test.Holder", "labels": [{"$colour": 1}]}]})",
         "Test.Label has no field \"$colour\""},
    };
    // Lets pending destruction finish, so that the count starts from a settled state.
    Step();
    const std::size_t before = Object::LiveCount();
    for (const auto& [file, message] : cases) {
        // The bundle goes with its round, so whatever a failed load left behind would show in
        // LiveCount below.
        const Ref<Bundle> bad = Bundle::FromBytes(BuildZip({{"bad.template", file}}), "bad.bundle");
        EXPECT_THAT(FailureOf([&] { bad->LoadAsset<SceneObject>("bad"); }),
                    testing::AllOf(HasSubstr("bad.bundle/bad.template"), HasSubstr(message)));
    }
    const Ref<Bundle> scenes =
        Bundle::FromBytes(BuildZip({{"bad.scene", R"({"objects": [{"name": "Camera"},
                  {"name": "Canvas", "components": [{"type": "Test.Holder", "count": []}]}]})"}}));
    EXPECT_THAT(FailureOf([&] { scenes->LoadAsset<SceneFile>("bad"); }),
                HasSubstr("bad.scene: Canvas: Test.Holder.count"));
    Step();
    EXPECT_EQ(Object::LiveCount(), before + 1) << "only the bundle of scenes is left";
    EXPECT_TRUE(Scene::Roots().empty());
    // Failed loads elsewhere must not harm a bundle that was open before.
    EXPECT_TRUE(common->LoadAsset<TextAsset>("words"));
}

// What a file gives does not depend on where each member stands, in an object, a component or a
// record of a list, nor on whether a member is written with its "$".
TEST_F(BundleTest, SettingsReadTheSameInAnyOrderAndWithTheirEscape) {
    // All three files say the same: Value 5, Low 2, High 10 and one label. Value comes before Low
    // and High in the first and third and after them in the second; some members carry "$", and a
    // type may come last.
    const char* const files[] = {
        R"({"components": [{"type": "Test.Dial", "Value": 5, "High": 10, "Low": 2},
                           {"type": "Test.Holder", "labels": [{"size": 3, "$name": "a"}]}]})",
        R"({"components": [{"type": "Test.Dial", "Low": 2, "High": 10, "Value": 5},
                           {"type": "Test.Holder", "labels": [{"name": "a", "size": 3}]}]})",
        R"({"components": [{"$Value": 5, "type": "Test.Dial", "$Low": 2, "High": 10},
                           {"labels": [{"$size": 3, "name": "a"}], "type": "Test.Holder"}]})",
    };
    for (const char* file : files) {
        const Ref<Bundle> bundle = Bundle::FromBytes(BuildZip({{"dial.template", file}}), "d");
        const Ref<SceneObject> dial = bundle->LoadAsset<SceneObject>("dial");
        ASSERT_TRUE(dial) << file;
        EXPECT_EQ(dial->GetComponent<Testing::Dial>()->value, 5) << file;
        EXPECT_EQ(dial->GetComponent<Testing::Dial>()->low, 2) << file;
        const auto& labels = dial->GetComponent<Testing::Holder>()->labels;
        ASSERT_EQ(labels.size(), 1u) << file;
        EXPECT_EQ(labels[0].name, "a") << file;
        EXPECT_EQ(labels[0].size, 3) << file;
        // Closes "d" and destroys its assets before the next round opens another bundle of that
        // name.
        bundle->Unload(true);
    }
}

// A ".meta" gives each type once.
TEST_F(BundleTest, AMetaFileNamesEachTypeOnce) {
    // Both entries are empty, so the repeated name alone is the mistake.
    const Ref<Bundle> meta = Bundle::FromBytes(
        BuildZip({{"words.txt", "hello"},
                  {"words.txt.meta", R"({"Engine.TextAsset": {}, "Engine.TextAsset": {}})"}}),
        "meta.bundle");
    EXPECT_THAT(FailureOf([&] { meta->LoadAsset<TextAsset>("words"); }),
                HasSubstr("words.txt.meta: \"Engine.TextAsset\" is given twice"));
}

TEST_F(BundleTest, UnloadingKeepsOrDestroysWhatWasLoaded) {
    const Ref<Bundle> common = Open("common.bundle");
    const Ref<TextAsset> words = common->LoadAsset<TextAsset>("words");
    // Unload(false) closes only the bundle; Unload(true) below also destroys what it loaded.
    common->Unload(false);
    EXPECT_FALSE(common->IsOpen());
    EXPECT_FALSE(Bundle::Find("common"));
    EXPECT_EQ(words->Text(), "hello") << "a loaded asset outlives its bundle";
    EXPECT_THAT(FailureOf([&] { common->LoadAsset<TextAsset>("words"); }),
                HasSubstr("has been unloaded"));

    const Ref<Bundle> again = Bundle::FromFile(Out("common.bundle"));
    EXPECT_EQ(Bundle::Find("common"), again);
    const Ref<TextAsset> fresh = again->LoadAsset<TextAsset>("words");
    // The reopened bundle knows nothing of the earlier load: it makes its own words, and
    // Unload(true) destroys only that one.
    EXPECT_NE(fresh, words);
    again->Unload(true);
    EXPECT_FALSE(fresh);
    EXPECT_TRUE(words);
}

TEST_F(BundleTest, UnusedAssetsAreLetGoAndReleasedOnesMadeAnew) {
    const Ref<Bundle> common = Open("common.bundle");
    WeakRef<TextAsset> words = common->LoadAsset<TextAsset>("words");
    const Ref<Testing::Palette> palette = common->LoadAsset<Testing::Palette>("palette");
    words = nullptr;
    // A WeakRef does not keep its asset, so from here only the palette's notes hold the words.
    const WeakRef<TextAsset> held = palette->notes.front();
    Bundle::UnloadUnusedAssets();
    Step();
    EXPECT_TRUE(held) << "the palette still holds the words";
    palette->notes.clear();
    Bundle::UnloadUnusedAssets();
    Step();
    EXPECT_FALSE(held) << "an asset that nothing holds ends between frames";

    const Ref<TextAsset> loaded = common->LoadAsset<TextAsset>("words");
    // ReleaseAsset destroys at once, with no Step, even though the Ref still points at the asset.
    Bundle::ReleaseAsset(*loaded);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(common->LoadAsset<TextAsset>("words"));
    // A scene object is refused, with a hint at the right call.
    EXPECT_THAT(FailureOf([] { Bundle::ReleaseAsset(*SceneObject::Create("live")); }),
                HasSubstr("destroy it instead"));
}

// Each LoadAsset adds a hold and each ReleaseAsset takes one away: two loads make 2, a release
// leaves 1, the third load makes 2 again, and two releases reach 0, where the words are destroyed.
// Keeping a WeakRef does not count.
TEST_F(BundleTest, AnAssetLoadedByTwoHoldersIsDestroyedByTheLastRelease) {
    const Ref<Bundle> common = Open("common.bundle");
    const WeakRef<TextAsset> words = common->LoadAsset<TextAsset>("words");
    ASSERT_EQ(common->LoadAsset<TextAsset>("words"), words) << "the second holder";
    Bundle::ReleaseAsset(*words);
    EXPECT_TRUE(words) << "the other holder keeps it";
    EXPECT_EQ(common->LoadAsset<TextAsset>("words"), words);
    Bundle::ReleaseAsset(*words);
    Bundle::ReleaseAsset(*words);
    EXPECT_FALSE(words) << "released by its last holder";
    const WeakRef<TextAsset> again = common->LoadAsset<TextAsset>("words");
    ASSERT_TRUE(again) << "made anew";
    Bundle::ReleaseAsset(*again);
    EXPECT_FALSE(again) << "by its one holder";

    // What an asset refers to is no holder's: the palette's words go with one release.
    const Ref<Testing::Palette> palette = common->LoadAsset<Testing::Palette>("palette");
    const WeakRef<TextAsset> noted = common->LoadAsset<TextAsset>("words");
    ASSERT_EQ(palette->notes.front(), noted);
    Bundle::ReleaseAsset(*noted);
    EXPECT_FALSE(noted);

    // Once the bundle is closed, nothing counts the holds: a release destroys.
    const WeakRef<TextAsset> last = common->LoadAsset<TextAsset>("words");
    // The result is ignored, yet the call makes a second hold; with the bundle open, one release
    // would not be enough.
    common->LoadAsset<TextAsset>("words");
    common->Unload(false);
    Bundle::ReleaseAsset(*last);
    EXPECT_FALSE(last);
}

TEST_F(BundleTest, LuaLoadsAndUnloads) {
    Build();
    // The script adds file names straight onto folder, so it has to end in a slash.
    SetGlobal("folder", temp / "out/");
    // common is opened before the panel loads, since the panel refers to its palette and a
    // reference into a bundle that is not open is refused. deps[1] is the first entry, as Lua
    // counts from 1. The text is read before Unload(true) destroys its asset.
    EXPECT_EQ(Lua<std::string>(R"(
        local manifestBundle = Engine.Bundle.FromFile(folder .. "content")
        local manifest = manifestBundle:LoadAsset("dependencies", Engine.BundleManifest)
        local deps = manifest:GetAllDependencies("ui.bundle")
        local common = Engine.Bundle.FromFile(folder .. deps[1])
        local ui = Engine.Bundle.FromFile(folder .. "ui.bundle")
        local copy = Engine.Object.Instantiate(ui:LoadAsset("panel"))
        local text = common:LoadAsset("words", Engine.TextAsset).text
        common:Unload(true)
        return text .. " " .. copy.name .. " " .. tostring(common.isOpen)
    )"),
              "hello panel false");
}

}  // namespace

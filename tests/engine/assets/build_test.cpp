/*
 * Packs small projects with the content builder and checks what comes out: the bundles, the
 * manifest, the name map and the error messages. Tests add files with Put to the fixture's
 * standard project, call Build or BuildContent, and open the results from the output folder.
 * Failures are compared as text, since the message must lead to the file or folder at fault.
 */
#include "content_fixture.h"
#include "engine/assets/content_builder.h"
#include "engine/assets/import.h"
#include "engine/assets/importer.h"
#include "engine/assets/manifest.h"
#include "engine/assets/naming.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

class BuildTest : public Testing::ContentTest {};

TEST_F(BuildTest, MakesABundlePerFolderWithTheManifestAndTheNameMap) {
    Put("Common/Sub/more.txt", "more");
    const auto built = Build();
    // Common and UI become common.bundle and ui.bundle; the other two hold the name map and the
    // manifest, and the manifest does not list them.
    EXPECT_THAT(built, ElementsAre(Key("assets_packageres_resmap.json.bundle"),
                                   Key("common.bundle"), Key("content"), Key("ui.bundle")));

    const Ref<Bundle> content = Bundle::FromFile(Out("content"));
    EXPECT_EQ(content->Name(), "content");
    const auto manifest = content->LoadAsset<BundleManifest>(BundleNaming::manifestAsset);
    ASSERT_TRUE(manifest);
    EXPECT_THAT(manifest->AllBundles(), ElementsAre("common.bundle", "ui.bundle"));
    EXPECT_THAT(manifest->AllDependencies("ui.bundle"), ElementsAre("common.bundle"));
    EXPECT_TRUE(manifest->AllDependencies("common.bundle").empty());

    const Ref<Bundle> names = Bundle::FromFile(Out(BundleNaming::NameMapBundle()));
    const Ref<TextAsset> map = names->LoadAsset<TextAsset>(BundleNaming::nameMapAsset);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Text(), R"({"content/Common/Sub/more.txt":"common.bundle",)"
                           R"("content/Common/palette.asset":"common.bundle",)"
                           R"("content/Common/words.txt":"common.bundle",)"
                           R"("content/UI/panel.template":"ui.bundle",)"
                           R"("content/UI/start.scene":"ui.bundle"})");
    // An asset's name is its file name without folder or extension: Common/Sub/more.txt loads as
    // "more".
    EXPECT_TRUE(Bundle::FromFile(Out("common.bundle"))->LoadAsset<TextAsset>("more"));

    EXPECT_EQ(BuildContent(Project()), built) << "the same folders give the same bytes";
}

TEST_F(BuildTest, BakersShipFilesInAnotherForm) {
    // The baker turns .shout bytes into a .txt, so "HEY" loads as a TextAsset with "hey!". Its
    // exception comes out with the path of the file in front.
    AddBaker(".shout", ".txt", [](std::string_view bytes) {
        if (bytes.empty()) throw Error("nothing to shout");
        return ToLower(bytes) + "!";
    });
    Put("Common/call.shout", "HEY");
    Build();
    const Ref<TextAsset> call =
        Bundle::FromFile(Out("common.bundle"))->LoadAsset<TextAsset>("call");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->Text(), "hey!");
    const Ref<Bundle> names = Bundle::FromFile(Out(BundleNaming::NameMapBundle()));
    // The map keeps the source name, .shout, though the bundle holds the baked form.
    EXPECT_THAT(names->LoadAsset<TextAsset>(BundleNaming::nameMapAsset)->Text(),
                HasSubstr(R"("content/Common/call.shout":"common.bundle")"));
    Put("Common/quiet.shout", "");
    EXPECT_THAT(Testing::FailureOf([&] { BuildContent(Project()); }),
                HasSubstr("content/Common/quiet.shout: nothing to shout"));
}

// Each template of a long chain needs the next one made first: the chain is refused before it
// uses up the stack, and one a little shorter than the limit packs.
TEST_F(BuildTest, RefusesAChainOfFilesTooLongToFollow) {
    // Writes t0 up to t(length - 1), each referring to the next and the last holding null: a
    // length of 3 gives t0 to t1 to t2.
    const auto chain = [&](int length) {
        for (int i = 0; i < length; ++i) {
            const std::string next = i + 1 < length ? fmt::format(R"("@t{}")", i + 1) : "null";
            Put(fmt::format("Chain/t{}.template", i),
                fmt::format(R"({{"components": [{{"type": "Test.Holder", "asset": {}}}]}})", next));
        }
    };
    chain(ImportScope::maxDepth);
    EXPECT_NO_THROW(BuildContent(Project()));
    // Rewrites the files of the first chain as well, so its former end now leads on to another
    // file. The message names t0, where the chain begins.
    chain(5000);
    EXPECT_THAT(Testing::FailureOf([&] { BuildContent(Project()); }),
                testing::AllOf(HasSubstr("content/Chain: chain.bundle/t0.template: t0:"),
                               HasSubstr("a chain of more than 64 files")));
}

TEST_F(BuildTest, ManifestOrdersIndirectDependenciesFirst) {
    const Ref<BundleManifest> manifest = Make<BundleManifest>();
    // A walk from a goes to b, which needs d first, then to c, whose d is already listed and whose
    // a is the start: d, b, c. The loop between a and c must neither hang the walk nor list a
    // itself.
    manifest->dependencies = {{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d", "a"}}, {"d", {}}};
    EXPECT_THAT(manifest->AllDependencies("a"), ElementsAre("d", "b", "c"));
    EXPECT_THAT(manifest->DirectDependencies("c"), ElementsAre("d", "a"));
    EXPECT_TRUE(manifest->AllDependencies("unknown").empty());
}

TEST_F(BuildTest, NamesTheFileAndTheFieldOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"components": [{"type": "Test.Holder", "asset": "@shop:coin"}]}]})",
         R"(content/UI: ui.bundle/bad.template: bad/New Scene Object: Test.Holder.asset: "@shop:coin": there is no open bundle shop)"},
        {R"({"components": [{"type": "Test.Holder", "asset": "@common:gone"}]})",
         R"(bad.template: bad: Test.Holder.asset: "@common:gone": common.bundle has no Engine.Object "gone")"},
        {R"({"components": [{"type": "Test.Holder", "count": true}]})",
         "content/UI: ui.bundle/bad.template: bad: Test.Holder.count"},
        {R"({"components": [)", "content/UI/bad.template"},
    };
    for (const auto& [file, message] : cases) {
        // Each case overwrites the same file, so that one mistake at a time is in the project.
        Put("UI/bad.template", file);
        EXPECT_THAT(Testing::FailureOf([&] { BuildContent(Project()); }), HasSubstr(message));
    }
    Files::Remove(Project() + "/content/UI/bad.template");
    Put("loose.txt", "");
    EXPECT_THAT(Testing::FailureOf([&] { BuildContent(Project()); }),
                HasSubstr("content/loose.txt: a file must lie in a bundle's folder"));
    Files::Remove(Project() + "/content/loose.txt");
    // Differs from Common only in case, and bundle names are lower case. This needs a file system
    // that tells the two folders apart.
    Put("common/other.txt", "");
    EXPECT_THAT(Testing::FailureOf([&] { BuildContent(Project()); }),
                HasSubstr("both make the bundle common.bundle"));
}

}  // namespace

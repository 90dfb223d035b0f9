#include "engine/base/text.h"
#include "engine/assets/formats.h"
#include "engine/base/files.h"
#include "engine/toolkit/fitters.h"
#include "engine/toolkit/text.h"
#include "toolkit_test.h"

namespace {

using namespace Engine;

class TextTest : public Testing::ToolkitTest {
protected:
    /// The lines of the label as last laid out.
    std::vector<std::string> Lines() const {
        const std::u32string all = RichText::Parse(label->GetText()).text;
        const std::vector<std::size_t>& starts = label->Block().lineStarts;
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : all.size();
            std::u32string line = all.substr(starts[i], end - starts[i]);
            while (!line.empty() && (line.back() == U'\n' || line.back() == U' ')) line.pop_back();
            lines.push_back(ToUtf8(line));
        }
        return lines;
    }

    /// The screen point at the middle of the glyph of character `index`.
    Vector2 OnGlyph(std::size_t index) const {
        const Engine::Rect cell = label->Block().glyphs.at(index).cell;
        return (label->Layout().TransformPoint(WithZ(cell.Center()))).XY();
    }

    Ref<Text> label = Add<Text>("label");
};

TEST_F(TextTest, ChineseBreaksBetweenCharactersButNeverBeforeClosingPunctuation) {
    label->fontSize = 20;
    label->SetText("字");
    const float character = label->PreferredWidth();
    ASSERT_GT(character, 10);
    label->SetText("你好，世界。欢迎光临！");
    label->Layout().SetSizeDelta({character * 2.5f, 200});
    Step();
    EXPECT_THAT(Lines(), testing::ElementsAre("你", "好，", "世", "界。", "欢迎", "光", "临！"));

    label->SetText("Hello brave new world");
    label->Layout().SetSizeDelta({label->PreferredWidth() * 0.6f, 200});
    Step();
    EXPECT_THAT(Lines(), testing::ElementsAre("Hello brave", "new world"));
    label->SetText("第一行\n第二行");
    label->Layout().SetSizeDelta({1000, 200});
    Step();
    EXPECT_THAT(Lines(), testing::ElementsAre("第一行", "第二行"));
}

TEST_F(TextTest, ColourAndLinkTagsStyleTheirRunAndLinksCanBeHit) {
    label->fontSize = 24;
    label->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
    label->Layout().SetSizeDelta({400, 100});
    label->SetText("<color=#FF0000>红</color>字<link=shop>商店</link><b>");
    Step();
    const std::vector<PlacedGlyph>& glyphs = label->Block().glyphs;
    ASSERT_EQ(glyphs.size(), 7u) << "an unknown tag stays as text";
    EXPECT_EQ(glyphs[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(glyphs[1].color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(label->LinkAt(OnGlyph(2)), "shop");
    EXPECT_EQ(label->LinkAt(OnGlyph(3)), "shop");
    EXPECT_EQ(label->LinkAt(OnGlyph(1)), std::nullopt);
    EXPECT_EQ(label->LinkAt({0, 0}), std::nullopt);

    label->richText = false;
    label->SetDirty();
    Step();
    EXPECT_GT(label->Block().glyphs.size(), 30u) << "without rich text the tags are text";
}

TEST_F(TextTest, AFitterSizesALabelToItsText) {
    const Ref<ContentSizeFitter> fitter = label->Owner().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    fitter->SetDirty();
    label->SetText("字");
    Step();
    const Vector2 one = label->Layout().Size();
    label->SetText("字字\n字字");
    Step();
    EXPECT_EQ(label->Layout().Size(), (Vector2{one.x * 2, one.y * 2}));
}

TEST_F(TextTest, GlyphsAreRasterisedIntoTheAtlasThatTheMeshNames) {
    label->fontSize = 32;
    label->SetText("汉");
    const std::uint64_t before = label->GetFont()->Atlas()->Revision();
    Step();
    ASSERT_EQ(label->Block().glyphs.size(), 1u);
    EXPECT_GT(label->GetFont()->Atlas()->Revision(), before);
    EXPECT_EQ(label->MainTexture(), label->GetFont()->Atlas());
    const Engine::Rect pixels = label->Block().glyphs[0].pixels;
    const Pixels& atlas = *label->GetFont()->Atlas();
    float ink = 0;
    for (int y = int(pixels.y); y < int(pixels.Max().y); ++y) {
        for (int x = int(pixels.x); x < int(pixels.Max().x); ++x) ink += atlas.AlphaAt(x, y);
    }
    EXPECT_GT(ink, pixels.width * pixels.height * 0.1f) << "the glyph has ink";
    EXPECT_EQ(label->Mesh().vertices.size(), 4u);
    EXPECT_EQ(label->Mesh().vertices[0].uv, pixels.Min() / 1024.0f);
}

TEST_F(TextTest, FontFilesImportAsFontsAndOtherBytesAsErrors) {
    const auto& importers = Formats::Known().importers;
    const auto ttc = std::ranges::find(importers, ".ttc", &Formats::Importer::extension);
    ASSERT_NE(ttc, importers.end());
    const std::string bytes = Files::Read("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    const Ref<Font> font = ttc->import({"ui/hei.ttc", bytes}).As<Font>();
    ASSERT_TRUE(font);
    EXPECT_GT(font->MetricsAt(20).lineHeight, 20);
    EXPECT_THAT(Testing::FailureOf([&] {
                    ttc->import({"ui/bad.ttc", bytes.substr(0, 100)});
                }),
                testing::HasSubstr("not a font"));
}

}  // namespace

/*
 * Exercises the base helpers for text, JSON, files, archives and matrices, mostly with input that
 * is damaged or refused. The file tests each work in a temporary folder of their own and look at
 * what is left there afterwards, because a failed write must leave neither a changed file nor a
 * draft. Some provoke real failures of the system, others arm one through Files.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "engine/base/archive.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::FailureOf;
using testing::HasSubstr;

TEST(TextTest, MalformedBytesBecomeReplacementCharacters) {
    // In turn: a byte that UTF-8 does not use; a character cut short, whose two bytes become one
    // mark; an overlong form, whose bytes become one mark each; and a valid character of four
    // bytes.
    for (const auto& [bytes, text] : {std::pair{"a\xFFz", "a\uFFFDz"},
                                      {"\xE4\xB8\xAD\xE4\xB8", "中\uFFFD"},
                                      {"\xC0\x80", "\uFFFD\uFFFD"},
                                      {"\xF0\x9F\x98\x80", "😀"}}) {
        EXPECT_EQ(DecodeUtf8(bytes), text);
    }
    EXPECT_EQ(ToUtf8(ToUtf16("a😀中")), "a😀中");
    // 0xD83D is the first half of a surrogate pair, and no second half follows.
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'x'}), "\uFFFDx");
}

TEST(JsonTest, KeepsOrderAndLargeIntegers) {
    // The id is 2^53 + 1, which a double cannot hold: it would come back as 9007199254740992 had
    // it passed through one.
    const std::string text = R"({"z":[1,2.5,null,{}],"a":"\"中\n","id":9007199254740993,"e":[]})";
    EXPECT_EQ(WriteJson(ParseJson(text)), text);
    EXPECT_THAT(FailureOf([] { ParseJson("{\"a\":}"); }), HasSubstr("line 1, column 6"));
    // Nesting this deep must end in an error, not in an exhausted stack.
    EXPECT_THAT(FailureOf([] { ParseJson(std::string(100000, '[')); }), HasSubstr("too deeply"));
}

TEST(FilesTest, AFailedSaveLeavesTheOldFileAndNothingElse) {
    const Testing::TempFolder temp;
    const std::string path = temp.Write("save", "old");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Just the soft limit is lowered. An ordinary process may not raise its hard limit again, so
    // that one stays as it was.
    const rlimit small{1000, limit.rlim_max};
    // By default this signal ends the process; ignored, it lets the write past 1000 bytes fail
    // with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_ANY_THROW(Files::Save(path, std::string(5000, 'x')));
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_THAT(Files::List(temp.Path()), ElementsAre("save"));
}

TEST(FilesTest, AnArmedFailureFallsOnTheNthOpeningOrCommit) {
    const Testing::TempFolder temp;
    // The first file uses up two counts, its opening and its commit, so the third falls on the
    // opening of "second". The failure strikes once, and "third" is written normally.
    Files::FailWrite(3);
    Files::Write(temp / "first", "1");
    EXPECT_THAT(FailureOf([&] { Files::Write(temp / "second", "2"); }), HasSubstr("space"));
    Files::Write(temp / "third", "3");
    EXPECT_THAT(Files::List(temp.Path()), ElementsAre("first", "third"));
}

TEST(FilesTest, AWriterReplacesOnlyAFileAndRefusesWhatElseStandsThere) {
    const Testing::TempFolder temp;
    Files::CreateFolder(temp / "folder");
    ASSERT_EQ(mkfifo((temp / "pipe").c_str(), 0600), 0);  // stands for a device
    for (const char* name : {"folder", "pipe"}) {
        SCOPED_TRACE(name);
        EXPECT_THAT(FailureOf([&] { Files::Write(temp / name, "x"); }),
                    HasSubstr("cannot write " + (temp / name)));
        EXPECT_THAT(FailureOf([&] { Files::Save(temp / name, "x"); }), HasSubstr("cannot write"));
    }
    // What comes to stand there while the draft is written is refused at the commit.
    {
        Files::Writer late(temp / "late");
        late.Append("x");
        // Moving the draft onto the pipe would replace it without complaint, so Commit has to look
        // at what stands there by then.
        ASSERT_EQ(mkfifo((temp / "late").c_str(), 0600), 0);
        EXPECT_THAT(FailureOf([&] { late.Commit(); }), HasSubstr("not a regular file"));
    }
    EXPECT_THAT(Files::List(temp.Path()), testing::Not(testing::Contains(HasSubstr(".part"))))
        << "no draft is left";
    EXPECT_TRUE(Files::IsFolder(temp / "folder"));
    Files::Write(temp / "file", "old");
    Files::Write(temp / "file", "new");
    EXPECT_EQ(Files::Read(temp / "file"), "new") << "a file is replaced as before";
}

TEST(FilesTest, DraftsOfEndedProcessesGoAndOursStay) {
    const Testing::TempFolder temp;
    temp.Write("a.txt.4000000-1.part", "");
    temp.Write("deep/b.bundle_0a.17-30.part", "");
    // None of these has the full ending of a draft, a number, a dash, a number and ".part", so
    // they stay. With the open draft of g.txt that makes five.
    for (const char* name : {"c.part", "d.x-1.part", "e.1-.part", "f.txt"}) temp.Write(name, "");
    Files::Writer ours(temp / "g.txt");
    Files::RemoveDrafts(temp.Path());
    const std::vector<std::string> left = Files::List(temp.Path());
    EXPECT_EQ(left.size(), 5u);
    EXPECT_THAT(left, testing::Not(testing::Contains(HasSubstr("4000000"))));
    EXPECT_THAT(left, testing::Not(testing::Contains(HasSubstr("deep"))));
    EXPECT_THAT(left, testing::Contains(testing::StartsWith("g.txt.")));
}

TEST(FilesTest, TextHonoursByteOrderMarks) {
    const Testing::TempFolder temp;
    // The same character, U+4E2D, in UTF-8 and in both byte orders of UTF-16. No byte is zero, so
    // C strings can carry them.
    for (const char* bytes : {"\xEF\xBB\xBF中", "\xFF\xFE\x2D\x4E", "\xFE\xFF\x4E\x2D"}) {
        EXPECT_EQ(Files::ReadText(temp.Write("text", bytes)), "中");
    }
}

TEST(ArchiveTest, ReadsWhatWasPackedAndNoticesDamage) {
    const std::string zip = BuildZip({{"a/b.txt", "some text that is stored"}, {"empty", ""}});
    const auto archive = Archive::FromBytes(zip);
    EXPECT_THAT(archive->List(), ElementsAre("a/b.txt", "empty"));
    EXPECT_EQ(archive->Read("a/b.txt"), "some text that is stored");
    EXPECT_THAT(Archive::FromBytes(BuildZip({}))->List(), ElementsAre());

    // A zip is read from the directory at its end, which this cuts short.
    EXPECT_ANY_THROW(Archive::FromBytes(zip.substr(0, zip.size() - 5)));
    std::string damaged = zip;
    // The name's first occurrence is in the entry's own header. 12 skips its 7 letters and lands 5
    // bytes beyond, where one flipped bit spoils the contents.
    damaged[zip.find("a/b.txt") + 12] ^= 1;
    EXPECT_THAT(FailureOf([&] { Archive::FromBytes(damaged)->Read("a/b.txt"); }),
                HasSubstr("a/b.txt is damaged"));
}

TEST(MathsTest, AFlattenedMatrixStillFindsLocalPoints) {
    // A z scale of 0 makes the determinant 0, so an ordinary inverse does not exist; x and y must
    // be recovered all the same.
    const Matrix4 flat = Matrix4::Compose({10, 20, 0}, Quaternion::Euler({0, 0, 90}), {2, 2, 0});
    const Vector3 local = flat.Inverse().TransformPoint(flat.TransformPoint({3, 4, 0}));
    EXPECT_NEAR(Length(local - Vector3{3, 4, 0}), 0, 1e-4);
    // 300 must come back as 300, not as the equal turn of -60.
    const Vector3 angles = Quaternion::Euler({20, 300, 45}).EulerAngles();
    EXPECT_NEAR(Length(angles - Vector3{20, 300, 45}), 0, 1e-3);
}

}  // namespace

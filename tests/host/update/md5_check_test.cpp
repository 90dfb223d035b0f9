/*
 * Checks that Md5Check reports as missing just the files whose content does not match the listed
 * MD5, and adds up their listed sizes.
 */
#include "host/update/md5_check.h"

#include <cctype>
#include <thread>

#include "engine/base/md5.h"
#include "support/engine_test.h"

namespace {

using namespace Corvane;

TEST(Md5CheckTest, AFileIsPresentWhenItsMd5MatchesInEitherCase) {
    const Testing::TempFolder temp;
    const std::string bytes = "bundle bytes";
    const std::string md5 = Engine::Md5::Of(bytes);
    std::vector<FileEntry> list;
    std::string capitals = md5;
    for (char& c : capitals) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& listed : {md5, capitals, std::string(32, '0')}) {
        FileEntry entry{"ui" + std::to_string(list.size()) + ".bundle", listed, 5};
        // The name is made from the listed MD5, so all three files exist and only their content
        // can tell them apart.
        temp.Write(entry.LocalPath(""), bytes);
        list.push_back(entry);
    }
    Md5Check check(list, temp.Path() + "/");
    // Take gives nothing until the check has finished, so the loop polls it.
    std::optional<Md5Check::Outcome> outcome;
    while (!(outcome = check.Take())) std::this_thread::yield();
    ASSERT_EQ(outcome->missing.size(), 1u);
    EXPECT_EQ(outcome->missing[0].path, "ui2.bundle") << "only the file of another MD5";
    // This is the size from the list, not the 12 bytes on the disk.
    EXPECT_EQ(outcome->size, 5);
}

}  // namespace

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/script/box_set.h"

namespace {

using Engine::BoxSet;

// Boxes come and go in any order; every one that is left must still be found after the table has
// grown and after others have been taken out of the middle of its runs.
TEST(BoxSetTest, KnowsEachBoxThatIsLeftWhateverCameAndWent) {
    std::vector<char> memory(1 << 20);
    std::mt19937 random(7);
    std::set<const void*> distinct;
    while (distinct.size() < 4096) distinct.insert(&memory[random() % memory.size()]);
    const std::vector<const void*> places(distinct.begin(), distinct.end());
    std::vector<bool> inside(places.size());
    BoxSet boxes;
    for (int step = 0; step < 40000; ++step) {
        const std::size_t at = random() % places.size();
        if (random() % 3 == 0) {
            boxes.Erase(places[at]);
            inside[at] = false;
        } else if (!inside[at]) {
            boxes.Insert(places[at]);
            inside[at] = true;
        }
    }
    for (std::size_t at = 0; at < places.size(); ++at) {
        ASSERT_EQ(boxes.Contains(places[at]), inside[at]) << at;
    }
    EXPECT_FALSE(boxes.Contains(nullptr));
}

}  // namespace

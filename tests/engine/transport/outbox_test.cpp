#include <gtest/gtest.h>

#include "engine/transport/outbox.h"

namespace {

using Engine::Outbox;

TEST(OutboxTest, TheMessageUnderWayOutlivesAClearAndGoesWhenItsWriteEnds) {
    Outbox outbox;
    outbox.Push("first");
    outbox.Push("second");
    const std::string* writing = outbox.Start();
    ASSERT_NE(writing, nullptr);
    EXPECT_EQ(*writing, "first");
    EXPECT_EQ(outbox.Start(), nullptr) << "one write at a time";
    // The connection ends while the write is under way: the write still reads its message.
    outbox.Clear();
    EXPECT_EQ(*writing, "first");
    outbox.Finish();
    EXPECT_TRUE(outbox.Empty()) << "the second message was dropped with the connection";
    EXPECT_EQ(outbox.Start(), nullptr);

    outbox.Push("third");
    outbox.Clear();
    EXPECT_TRUE(outbox.Empty()) << "with no write under way, everything goes";
}

}  // namespace

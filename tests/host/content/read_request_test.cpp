/*
 * Checks that file reads share the load thread with bundles and give way to them. A hold keeps the
 * thread idle while two reads and then a bundle are queued; once it ends, the log line about the
 * missing bundle marks the moment at which the reads must still be undone.
 */
#include "host/content/read_request.h"
#include "engine/assets/request.h"
#include "engine/base/log.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using Corvane::ReadRequest;

using ReadRequestTest = Testing::EngineTest;

TEST_F(ReadRequestTest, ReadsWaitOnTheLoadThreadBehindEveryBundle) {
    temp.Write("a.txt", "first");
    std::vector<Ref<ReadRequest>> reads;
    // Optional, so that a log line that never came (no value) is not taken for the right answer,
    // false.
    std::optional<bool> readBeforeTheBundle;
    const Log::Tap tap([&](Log::Level, std::string_view text) {
        // Hand-overs reach the main thread in the order in which the thread did the work.
        if (text.find("missing.bundle cannot be opened") != std::string_view::npos) {
            readBeforeTheBundle = reads[0]->IsDone() || reads[1]->IsDone();
        }
    });
    Ref<BundleRequest> bundle;
    {
        // Lives until the end of the block, so all three requests are queued before any work
        // starts.
        const BundleRequest::Hold hold;
        reads.push_back(ReadRequest::Start(temp / "a.txt"));
        reads.push_back(ReadRequest::Start(temp / "missing.txt"));
        // Queued last and with a negative priority, yet it has to overtake both reads.
        bundle = BundleRequest::Start(temp / "missing.bundle", -5);
        EXPECT_FALSE(StepUntil([&] { return reads[0]->IsDone(); }, 0.2))
            << "the reads wait with the bundles";
    }
    ASSERT_TRUE(StepUntil([&] { return reads[0]->IsDone() && reads[1]->IsDone(); }));
    EXPECT_EQ(readBeforeTheBundle, false) << "a bundle of any priority goes first";
    EXPECT_EQ(reads[0]->Bytes(), "first");
    EXPECT_FALSE(reads[1]->Error().empty());
    EXPECT_EQ(Logged("missing.bundle cannot be opened"), 1);
}

}  // namespace

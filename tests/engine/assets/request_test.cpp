/*
 * Starts asynchronous bundle requests and checks the order in which they are taken, how they are
 * awaited, and what becomes of one that is dropped. A request is opened on a load thread and
 * handed over on the main thread, so the tests either step frames until it is done or call Wait.
 * Bundles come from the fixture's build, apart from the priority test, which needs only paths that
 * lead nowhere.
 */
#include "engine/assets/request.h"
#include "content_fixture.h"
#include "engine/base/files.h"
#include "engine/device/package.h"
#include "engine/scene/task.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class RequestTest : public Testing::ContentTest {};

// The request is taken by value, so the suspended coroutine keeps it alive; `text` must outlive
// the task.
Task ReadWords(Ref<BundleRequest> request, std::string* text) {
    co_await request;
    *text = request->Result()->LoadAsset<TextAsset>("words")->Text();
}

TEST_F(RequestTest, TheLoadThreadTakesRequestsByPriority) {
    // The tap may be called from the load thread, so the list is guarded here and again where it
    // is read.
    std::mutex mutex;
    std::vector<std::string> order;
    const Log::Tap tap([&](Log::Level, std::string_view text) {
        if (!text.starts_with("the bundle ")) return;
        const std::lock_guard lock(mutex);
        // "the bundle " is 11 characters long; what follows up to the next space is the path.
        order.emplace_back(text.substr(11, text.find(' ', 11) - 11));
    });
    std::vector<Ref<BundleRequest>> requests;
    {
        // Keeps the load thread from taking the first request before the others are queued and the
        // last is raised. It must end before the wait below, or nothing would be taken.
        const BundleRequest::Hold hold;
        for (const auto& [path, priority] :
             {std::pair{"low", 0}, {"high", 9}, {"mid", 5}, {"mid-later", 5}, {"raised", 1}}) {
            requests.push_back(BundleRequest::Start(temp / path, priority));
        }
        requests.back()->SetPriority(BundleRequest::highestPriority);
    }
    ASSERT_TRUE(StepUntil([&] {
        return std::ranges::all_of(requests, [](const auto& each) { return each->IsDone(); });
    }));
    // No file stands at these paths. The failures are what puts the lines into the log.
    for (const Ref<BundleRequest>& request : requests) EXPECT_FALSE(request->Result());
    const std::lock_guard lock(mutex);
    for (std::string& path : order) path = path.substr(path.rfind('/') + 1);
    // "mid" and "mid-later" share priority 5 and keep the order in which they were started.
    EXPECT_THAT(order, ElementsAre("raised", "high", "mid", "mid-later", "low"));
}

TEST_F(RequestTest, ATaskAwaitsTheBundleWhichArrivesOnTheMainThread) {
    Build();
    const Ref<BundleRequest> request = BundleRequest::Start(Out("common.bundle"));
    EXPECT_FALSE(request->IsDone()) << "only the main thread hands a bundle over";
    std::string text;
    StartTask(ReadWords(request, &text));
    ASSERT_TRUE(StepUntil([&] { return !text.empty(); }));
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(Bundle::Find("common"), request->Result());
}

TEST_F(RequestTest, WaitingNeedsNoFrameLoop) {
    Build();
    {
        const BundleRequest::Hold hold;
        const Ref<BundleRequest> request = BundleRequest::Start(Out("common.bundle"));
        request->Wait();
        EXPECT_TRUE(request->IsDone()) << "a request that the thread has not taken opens at once";
        EXPECT_TRUE(request->Result());
    }
    // The first 64 bytes alone make no bundle: its request must still finish, with nil as the
    // result and one line in the log.
    Files::Write(Out("cut.bundle"), Files::Read(Out("ui.bundle")).substr(0, 64));
    SetGlobal("folder", temp / "out/");
    EXPECT_EQ(Lua<std::string>(R"(
        local found = Engine.Bundle.FromFileAsync(folder .. "ui.bundle", 3)
        local cut = Engine.Bundle.FromFileAsync(folder .. "cut.bundle")
        found:Wait(); cut:Wait()
        return found.bundle.name .. " " .. tostring(cut.bundle) .. " " .. found.priority
    )"),
              "ui.bundle nil 3");
    EXPECT_EQ(Logged("cut.bundle cannot be opened"), 1);
}

TEST_F(RequestTest, OpensFromThePackageAndFromFileUrls) {
    const auto built = Build();
    temp.Write("game.zip", BuildZip({{"app.json", R"({"version": "1.0.0"})"},
                                     {"assets/abfiles/ui.bundle", built.at("ui.bundle")}}));
    Package::Open(temp / "game.zip");
    for (const std::string& location :
         {Package::AssetsLocation() + "/abfiles/ui.bundle", "file://" + Out("ui.bundle")}) {
        const Ref<BundleRequest> request = BundleRequest::Start(location);
        request->Wait();
        ASSERT_TRUE(request->Result()) << location;
        EXPECT_EQ(request->Result()->Name(), "ui.bundle");
        // Both locations hold the same bundle, so it is unloaded before the next round opens it
        // again.
        request->Result()->Unload(false);
    }
}

TEST_F(RequestTest, ABundleThatNobodyWaitsForAnyMoreIsNotKept) {
    Build();
    // Just a weak reference is kept, so the request has lost its last owner by the end of this
    // line and goes at the next step.
    WeakRef<BundleRequest> request = BundleRequest::Start(Out("common.bundle"));
    Step();
    EXPECT_FALSE(request);
    Advance(0.2);
    EXPECT_FALSE(Bundle::Find("common"));
}

}  // namespace

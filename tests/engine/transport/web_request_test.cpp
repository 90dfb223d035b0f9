/*
 * Sends HTTP requests to a Python child server on the loopback interface and checks how each
 * transfer ends: its result, status code, body and error text. Headers, limits and a file target
 * are set on a request first; Finished then sends it and steps the engine until it is done.
 * Misuse, such as a URL of another scheme or a header set too late, must fail in the call itself
 * and not in the transfer.
 */
#include "engine/transport/web_request.h"
#include "engine/base/files.h"
#include "engine/base/md5.h"
#include "support/child_process.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using Result = WebRequest::Result;
using testing::HasSubstr;

class WebRequestTest : public Testing::EngineTest {
protected:
    WebRequestTest()
        : server({"/usr/bin/python3", TEST_FOLDER "/http_server.py", "60"}),
          base("http://127.0.0.1:" + server.ReadLine() + "/") {}

    // Hands the same request back, so that a check can be chained onto the call. Running out of
    // time is a non-fatal failure, and the caller's checks then see an unfinished request.
    Ref<WebRequest> Finished(Ref<WebRequest> request) {
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); })) << request->Url();
        return request;
    }

    // Must stay above `base`, whose initialiser reads the port from this process: declaration
    // order decides, not the order in the constructor's list.
    Testing::ChildProcess server;
    const std::string base;
};

TEST_F(WebRequestTest, FollowsRedirectsAndTellsStatusesFromFailures) {
    // A 404 is a ProtocolError and keeps its body. The redirect to a file is refused after its
    // response came, so the code stays 302 although the result is a ConnectionError. With no
    // response at all the code is 0.
    const struct {
        std::string url;
        Result result;
        long code;
        std::string body;
    } cases[] = {
        {base + "text", Result::Success, 200, "你好, world"},
        {base + "redirect", Result::Success, 200, "你好, world"},
        {base + "missing", Result::ProtocolError, 404, "gone"},
        {base + "redirect-file", Result::ConnectionError, 302, ""},
        {"http://127.0.0.1:1/closed", Result::ConnectionError, 0, ""},
    };
    for (const auto& each : cases) {
        const Ref<WebRequest> request = Finished(WebRequest::Get(each.url));
        EXPECT_EQ(request->GetResult(), each.result) << each.url;
        EXPECT_EQ(request->ResponseCode(), each.code) << each.url;
        EXPECT_EQ(request->Text(), each.body) << each.url;
        // The error text must be empty exactly when the request succeeded.
        EXPECT_EQ(request->ErrorText().empty(), each.result == Result::Success) << each.url;
    }
}

TEST_F(WebRequestTest, RefusesWhatWouldChangeTheRequest) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "127.0.0.1/text", ""}) {
        EXPECT_THAT(Testing::FailureOf([&] { WebRequest::Get(url); }), HasSubstr("http")) << url;
    }
    const Ref<WebRequest> request = WebRequest::Get(base + "text");
    // A line break in a name or value would begin a header of its own, a colon would shift where
    // the name ends, and an empty name leaves no header at all.
    for (const auto& [name, value] : {std::pair{"X-Token\r\nEvil", "1"},
                                      {"X-Token", "1\nEvil: 2"},
                                      {"Bad:Name", "1"},
                                      {"", "1"}}) {
        // The init-captures copy the structured bindings, which some compilers do not let a lambda
        // capture directly.
        EXPECT_THAT(Testing::FailureOf([&, name = name, value = value] {
                        request->SetRequestHeader(name, value);
                    }),
                    HasSubstr("break"));
    }
    // Once the request has been sent, even a well-formed header is refused.
    Finished(request);
    EXPECT_THAT(Testing::FailureOf([&] { request->SetRequestHeader("X-Late", "1"); }),
                HasSubstr("sent"));
}

TEST_F(WebRequestTest, ABodyPastItsLimitEndsTheTransfer) {
    const struct {
        std::string path;
        bool tooLarge;
    } cases[] = {{"big/1000", false}, {"big/1001", true}, {"endless", true}};
    for (const auto& each : cases) {
        const Ref<WebRequest> request = WebRequest::Get(base + each.path);
        request->SetBodyLimit(1000);
        Finished(request);
        EXPECT_EQ(request->TooLarge(), each.tooLarge) << each.path;
        EXPECT_EQ(request->GetResult(), each.tooLarge ? Result::ConnectionError : Result::Success)
            << each.path;
        // A body over the limit is discarded whole, not cut to the first 1000 bytes.
        EXPECT_EQ(request->Data().size(), each.tooLarge ? 0u : 1000u) << each.path;
        if (each.tooLarge) {
            EXPECT_THAT(request->ErrorText(), HasSubstr("larger than 1000 bytes"));
        }
    }
}

TEST_F(WebRequestTest, PostsAndSavesToFilesWithTheirDigest) {
    const Ref<WebRequest> post =
        WebRequest::Post(base + "echo", R"({"名": 1})", "application/json");
    post->SetRequestHeader("x-token", "abc");
    // Replaces the type given to Post: the echo below must report text/plain.
    post->SetRequestHeader("Content-Type", "text/plain");
    EXPECT_EQ(Finished(post)->Text(),
              R"({"body": "{\"\u540d\": 1}", "type": "text/plain", "token": "abc"})");

    const std::string path = temp / "big.bin";
    const Ref<WebRequest> download = WebRequest::Get(base + "big/3000000");
    download->SaveTo(path);
    Finished(download);
    ASSERT_EQ(download->GetResult(), Result::Success);
    // A body saved to a file is not held in memory as well.
    EXPECT_TRUE(download->Data().empty());
    EXPECT_EQ(Files::Read(path).size(), 3000000u);
    // The request's own digest must match one computed afresh from the saved file.
    EXPECT_EQ(download->Md5(), Md5::OfFile(path));
    EXPECT_EQ(download->ReceivedBytes(), 3000000u);

    const Ref<WebRequest> missing = WebRequest::Get(base + "missing");
    missing->SaveTo(path);
    EXPECT_EQ(Finished(missing)->GetResult(), Result::ProtocolError);
    EXPECT_EQ(Files::Read(path).size(), 3000000u) << "a failed transfer leaves the file whole";
    // The one entry is big.bin itself, so the failed transfer has left no partial file beside it.
    EXPECT_EQ(Files::List(temp.Path()).size(), 1u);
}

TEST_F(WebRequestTest, AStalledOrAbortedTransferEnds) {
    const Ref<WebRequest> stalled = WebRequest::Get(base + "stall");
    stalled->SetStallTimeout(1);
    EXPECT_EQ(Finished(stalled)->GetResult(), Result::ConnectionError);

    const Ref<WebRequest> aborted = WebRequest::Get(base + "stall");
    aborted->Send();
    // Waits for the first bytes, so that the abort strikes a transfer already under way.
    ASSERT_TRUE(StepUntil([&] { return aborted->ReceivedBytes() > 0; }));
    aborted->Abort();
    ASSERT_TRUE(StepUntil([&] { return aborted->IsDone(); }, 5));
    EXPECT_EQ(aborted->ErrorText(), "aborted");

    // The caller's reference is dropped right after Send, and the fixture is torn down one step
    // later with the transfer still stalled.
    WebRequest::Get(base + "stall")->Send();
    Step();
}

}  // namespace

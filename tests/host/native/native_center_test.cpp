#include <cstdlib>

#include "engine/base/files.h"

#include "engine/device/activity.h"
#include "engine/device/java_activity.h"
#include "engine/device/platform.h"
#include "engine/device/settings.h"
#include "host/native/native_center.h"
#include "host/native/web_service.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;
using testing::HasSubstr;

class NativeCenterTest : public Testing::HostTest {
protected:
    NativeCenterTest() {
        OpenPackage({{"lua/Main.lua", "function Main() end"}});
        StartHost();
        Lua("Native = Corvane.NativeCenter.Instance");
    }

    // Has to run before the first call through `Native` in a test that expects answers from the
    // Java class.
    void UseJava() {
        Engine::Activity::SetCurrent(Engine::MakeJavaActivity(JAVA_CLASSES, "TestActivity"));
    }
};

TEST_F(NativeCenterTest, CallsTheJavaActivityByNameWithAnyText) {
    UseJava();
    // The last character lies outside the 16-bit range. Java holds it as two units, and JNI's
    // modified UTF-8 encodes those differently from standard UTF-8, so a plain copy of the bytes
    // would not match.
    EXPECT_EQ(Lua<std::string>("return Native:ReadMeta('WEB_CHANNEL')"), "渠道-𝄞");
    EXPECT_EQ(Util::GetChannel(), "渠道-𝄞");
    EXPECT_FALSE(Lua<bool>("return Native:CheckStoragePermission()")) << "2 is no yes";
    EXPECT_TRUE(Lua<bool>("return Native:IsNotifiAllow()"));
    EXPECT_EQ(Lua<std::string>("return Native:CallStrAndroidNative('{\"a\":\"😀\"}')"),
              "echo:{\"a\":\"😀\"}");
    // The Java exception becomes a Lua error that keeps its class and message and adds the method
    // that was called.
    EXPECT_THAT(LuaFailure("Native:Login()"),
                testing::AllOf(HasSubstr("IllegalStateException: no account for 🀄"),
                               HasSubstr("NativeCenter.Login")));
    EXPECT_THAT(LuaFailure("Native:SwitchAccount()"), HasSubstr("SwitchAccount"));
}

TEST_F(NativeCenterTest, MessagesFromJavaThreadsReachLuaOnTheMainThread) {
    UseJava();
    Lua("heard = {} Game = {OnNativeMsg = function(text) heard[#heard + 1] = text end}"
        "Native._onpmssuccess = function() granted = true end");
    Lua("Native:TrackEvent('第一')");
    // The messages are sent from other threads and reach Lua only while frames are stepped, so the
    // test steps until three texts and the permission callback have arrived.
    ASSERT_TRUE(StepUntil(
        [&] { return Lua<int>("return #heard") == 3 && Lua<bool>("return granted == true"); }));
    EXPECT_THAT(Lua<std::string>("return heard[1]"), HasSubstr("\"text\":\"第一\""));
    EXPECT_EQ(Logged("OnPermissionAgreed"), 0) << "it is not for Lua, but it is reached by name";
}

TEST_F(NativeCenterTest, OutsideAndroidTheCallsFailButTheDefaultsHold) {
    // With no activity, reading metadata still gives a result, while `DoCash` raises an error.
    Engine::Activity::SetCurrent(nullptr);
    EXPECT_EQ(Lua<std::string>("return Native:ReadMeta('WEB_URL')"), "");
    EXPECT_THAT(LuaFailure("Native:DoCash('{}')"), HasSubstr("no activity"));
    EXPECT_EQ(Util::GetBGURL(), "http://127.0.0.1:8700");
    EXPECT_EQ(Util::GetChannel(), "test");

    Engine::Activity::SetCurrent(Engine::MakeStandInActivity());
    auto& metadata = Engine::Launch::Current().metadata;
    // The first two values yield the default. The third differs from the first only in its capital
    // letter and is returned as it is, so the comparison heeds case.
    for (const auto& [given, channel] : {std::pair{"quicksdk_webchannel", "test"},
                                         {"", "test"},
                                         {"Quicksdk_webchannel", "Quicksdk_webchannel"}}) {
        metadata["WEB_CHANNEL"] = given;
        EXPECT_EQ(Lua<std::string>("return Corvane.Util.GetChannel()"), channel) << given;
    }
    metadata["WEB_URL"] = "quicksdk_weburl";
    EXPECT_EQ(Util::GetBGURL(), "http://127.0.0.1:8700");
    metadata["WEB_URL"] = "https://example.org";
    EXPECT_EQ(Util::GetBGURL(), "https://example.org");
    Lua("Native:Login()");
    EXPECT_EQ(Logged("the stand-in activity takes Login()"), 1);
}

TEST_F(NativeCenterTest, NamesTheLanguageOfTheSystemOrTheChosenOne) {
    // Taiwan and Hong Kong select traditional characters, and an encoding such as ".UTF-8" does
    // not matter. A locale that is not recognised gives "Unknown".
    for (const auto& [locale, name] : {std::pair{"zh_CN.UTF-8", "Chinese"},
                                       {"zh_TW", "ChineseTraditional"},
                                       {"zh_HK.UTF-8", "ChineseTraditional"},
                                       {"en_GB", "English"},
                                       {"pt_BR", "Portuguese"},
                                       {"C", "Unknown"},
                                       {"xx_YY", "Unknown"}}) {
        // The variable is replaced on each round, so the language has to be looked up anew on each
        // call and not kept from the first.
        setenv("LANGUAGE", locale, 1);
        EXPECT_EQ(NativeCenter::GetSystemLan(), name) << locale;
        // As long as no language is stored, the current one is the system's.
        EXPECT_EQ(NativeCenter::GetCurrentLan(), name);
    }
    // The stored choice wins although LANGUAGE still holds the last locale of the loop.
    Engine::Settings::SetString("SELECT_LAN", "Japanese");
    EXPECT_EQ(Lua<std::string>("return Native:GetCurrentLan()"), "Japanese");
}

TEST_F(NativeCenterTest, SharesAScreenshotAsAJpegAndAValidRequest) {
    Engine::Activity::SetCurrent(Engine::MakeStandInActivity());
    // The quotes in the title must be escaped, or the request would not be valid JSON.
    Lua("Native:ShareScreenshoot('wechat', 'say \"hi\"', '文字', 'https://example.org')");
    Step(3);
    Lua("Native:ShareScreenshoot('qq', 't', 'x', 'u')");
    Step(3);
    std::vector<std::string> pictures;
    for (const std::string& file : Engine::Files::List(temp / "data")) {
        if (file.starts_with("zq_screeshot_") && file.ends_with(".jpg")) pictures.push_back(file);
    }
    ASSERT_EQ(pictures.size(), 2u) << "two shares write two files";
    // FF D8 is the marker that opens a JPEG file.
    EXPECT_EQ(Engine::Files::Read(temp / ("data/" + pictures[0])).substr(0, 2), "\xFF\xD8");
    // The expected text stops after `cmd`, so the fields behind it are not compared.
    EXPECT_EQ(Logged(R"(showShare({"title":"say \"hi\"","Text":"文字","cmd":"NativeShare")"), 1);
}

}  // namespace

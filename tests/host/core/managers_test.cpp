/*
 * Starts the host much as the start scene would and tests the managers that this adds, along with
 * the pools, the Lua callbacks, the debug view and the game speed. Start creates the host object
 * and Main, and two steps later the managers can be looked up by name; Timer and Sound dereference
 * the result at once, so they need Start first. Tests act from C++ or from Lua and judge by state
 * and by logged messages. The plain ObjectPool and GameSpeed are tested without that start-up.
 */
#include <SDL_mixer.h>

#include <atomic>
#include <thread>

#include "engine/assets/bundle.h"
#include "engine/audio/audio_device.h"
#include "engine/base/archive.h"
#include "engine/device/settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "host/core/debug_views.h"
#include "host/core/facade.h"
#include "host/core/main.h"
#include "host/core/object_pool.h"
#include "host/core/sound_manager.h"
#include "host/core/timer_manager.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;
using Engine::Ref;
using Engine::SceneObject;
using testing::HasSubstr;

/// A mono WAV file of a short square wave.
std::string Wave() {
    std::string wav = "RIFF";
    // Appends the low bytes of a value, lowest first, as WAV wants them: 48000 is 0xBB80 and
    // becomes 80 BB 00 00.
    auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) wav.push_back(char((value >> (8 * i)) & 0xff));
    };
    const int frames = 4800;
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header and 9600 for the samples, 9636 in all.
    put(36 + frames * 2, 4);
    wav += "WAVEfmt ";
    // Plain PCM with one channel at 48000 frames a second. With 2 bytes a frame that makes 96000
    // bytes a second, in blocks of 2 bytes and 16 bits a sample.
    put(16, 4), put(1, 2), put(1, 2), put(48000, 4), put(96000, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(frames * 2, 4);
    // The sign flips every 24 frames, so a period is 48 frames, or 1000 Hz, and 4800 frames last
    // 0.1 s. The cast turns -4000 into 61536, its 16-bit pattern, written as 60 F0.
    for (int i = 0; i < frames; ++i) put(std::uint16_t(i / 24 % 2 ? 4000 : -4000), 2);
    return wav;
}

class ManagersTest : public Testing::HostTest {
protected:
    /// The host object has an audio source, as the start scene gives it.
    void Start(bool withAudio = true) {
        const Ref<SceneObject> host = SceneObject::Create("GameManager");
        if (withAudio) host->AddComponent<Engine::AudioSource>();
        SceneObject::Create("Main")->AddComponent<Main>();
        Step(2);
    }

    // The manager is registered as "TimeManager", although its type is TimerManager.
    static TimerManager& Timer() { return *AppFacade::GetManager<TimerManager>("TimeManager"); }
    static SoundManager& Sound() { return *AppFacade::GetManager<SoundManager>("SoundManager"); }
};

struct Ticker final : Engine::Behaviour, ITimerBehaviour {
    int ticks = 0;
    void TimerUpdate() override { ++ticks; }
};

TEST_F(ManagersTest, TheStartUpAddsTheManagersInTheirOrder) {
    Start();
    const Ref<SceneObject> host = Engine::Scene::Find("GameManager");
    std::vector<std::string> names;
    for (const Engine::Component* component : host->Components()) {
        names.push_back(component->GetType().name);
    }
    // The order counts: first the two components that the host object began with, then the
    // managers as they were added, with GameManager last.
    EXPECT_THAT(names, testing::ElementsAre("Engine.Transform", "Engine.AudioSource",
                                            "Corvane.LuaManager", "Corvane.PanelManager",
                                            "Corvane.SoundManager", "Corvane.TimerManager",
                                            "Corvane.NetworkManager", "Corvane.ResourceManager",
                                            "Corvane.ObjectPoolManager", "GameManager"));
    EXPECT_EQ(Lua<std::string>("return Corvane.LuaHelper.GetSoundManager():ToString()"),
              Sound().ToString());
    EXPECT_TRUE(Lua<bool>("return Corvane.LuaHelper.GetPanelManager() ~= nil"));
    EXPECT_TRUE(
        Lua<bool>("return Corvane.LuaHelper.GetType('Corvane.SoundManager') == "
                  "Corvane.SoundManager and Corvane.LuaHelper.GetType('Nope') == nil"));
}

TEST_F(ManagersTest, TheTimerStepsItsEntriesOnGameTime) {
    Start();
    const Ref<Ticker> ticker = SceneObject::Create("ticker")->AddComponent<Ticker>();
    const auto info = Engine::Make<TimerInfo>("Ticker", ticker.Get());
    Timer().AddTimerEvent(info);
    // Adding the same entry again is ignored, or each step would tick it twice.
    Timer().AddTimerEvent(info);
    EXPECT_EQ(Timer().Objects().size(), 1u);
    EXPECT_FLOAT_EQ(Timer().Interval(), 1);

    Timer().StopTimer();
    Timer().StartTimer(0.5f);
    Advance(1);
    EXPECT_EQ(ticker->ticks, 3) << "at once, after 0.5 s and after 1 s";
    EXPECT_EQ(info->tick, 3);
    Timer().StopTimer();
    Advance(2);
    EXPECT_EQ(ticker->ticks, 3);
}

TEST_F(ManagersTest, StoppedEntriesStayStoppedAndRemovalsWaitForTheNextStep) {
    Start();
    // With the timer stopped, each call of OnTimer below is exactly one step.
    Timer().StopTimer();
    const Ref<Ticker> ticker = SceneObject::Create("ticker")->AddComponent<Ticker>();
    const auto info = Engine::Make<TimerInfo>("Ticker", ticker.Get());
    const auto plain = Engine::Make<TimerInfo>("Transform", &ticker->GetTransform());
    Timer().AddTimerEvent(info);
    Timer().AddTimerEvent(plain);
    Timer().OnTimer();
    EXPECT_EQ(info->tick, 1);
    EXPECT_EQ(plain->tick, 0) << "a target that is no timer behaviour is skipped";

    Timer().StopTimerEvent(info);
    Timer().OnTimer();
    Timer().ResumeTimerEvent(info);
    Timer().OnTimer();
    EXPECT_EQ(info->tick, 1) << "a stopped entry stays stopped, also after a resume";

    Timer().RemoveTimerEvent(info);
    // Resuming clears the removal but not the stop, so the entry stays in the list and its tick
    // stays at 1.
    Timer().ResumeTimerEvent(info);
    Timer().OnTimer();
    EXPECT_EQ(Timer().Objects().size(), 2u) << "the removal was cancelled";
    Lua("local timer, info = ...; timer:RemoveTimerEvent(info); timer:AddTimerEvent(nil)",
        Ref<TimerManager>(&Timer()), info);
    // Still info and plain: the removal waits for the next OnTimer, and adding nil added nothing.
    EXPECT_EQ(Timer().Objects().size(), 2u);
    Timer().OnTimer();
    EXPECT_EQ(info->tick, 1);
    EXPECT_EQ(Timer().Objects().size(), 1u);
}

TEST_F(ManagersTest, BackgroundMusicLoopsOnceAndStops) {
    ASSERT_TRUE(Engine::AudioDevice::IsOpen());
    const Ref<Engine::Bundle> resources = Engine::Bundle::FromBytes(
        Engine::BuildZip({{"main_theme.wav", Wave()}, {"click.wav", Wave()}}), "resources");
    Start();
    Lua("sound = Corvane.LuaHelper.GetSoundManager()");
    // The bundle holds the clip without a folder, so it is found by the last part of
    // 'bgm/main_theme'.
    Lua("sound:PlayBacksound('bgm/main_theme', sound:CanPlayBackSound())");
    Engine::AudioSource& audio = *Sound().audio;
    ASSERT_TRUE(audio.clip);
    EXPECT_EQ(audio.clip->name, "main_theme");
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_TRUE(audio.loop);

    // Serves as a marker: a fresh start would set loop to true again, so false afterwards shows
    // that the playing music was left alone.
    audio.loop = false;
    Lua("sound:PlayBacksound('bgm/main_theme', true)");
    EXPECT_FALSE(audio.loop) << "the music that plays is not started again";
    Lua("sound:PlayBacksound('bgm/main_theme', false)");
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_FALSE(audio.clip);

    EXPECT_TRUE(Lua<bool>("return sound:LoadAudioClip('nothing') == nil"));
    EXPECT_TRUE(Lua<bool>("return sound:LoadAudioClip('click') == sound:LoadAudioClip('click')"));
    Engine::Settings::SetInt("Corvane_SoundEffect", 0);
    Lua("sound:Play(sound:LoadAudioClip('click'), Engine.Vector3.New(0, 0, 0))");
    // Mix_Playing(-1) gives the number of channels that play, so 0 shows that the setting kept the
    // click from starting at all.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(Lua<bool>("return sound:CanPlaySoundEffect()"));
    Engine::Settings::SetInt("Corvane_SoundEffect", 1);
    Lua("sound:Play(sound:LoadAudioClip('click'), Engine.Vector3.New(0, 0, 0))");
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(ManagersTest, MusicWithoutAnAudioSourceFailsInLua) {
    Start(false);
    EXPECT_THAT(LuaFailure("Corvane.LuaHelper.GetSoundManager():PlayBacksound('bgm', true)"),
                HasSubstr("AudioSource"));
}

TEST_F(ManagersTest, PoolsHandOutTheirCopiesAndNeverGrow) {
    Start();
    auto& pools = *AppFacade::GetManager<ObjectPoolManager>("ObjectPoolManager");
    const Ref<SceneObject> bullet = SceneObject::Create("Bullet");
    pools.CreatePool("a", 2, 4, bullet);
    pools.CreatePool("b", 1, 1, bullet);
    // Two copies for a and one for b. The 4 given to a does not let it grow, as its third Get
    // below shows.
    EXPECT_EQ(pools.PoolRootObject().ChildCount(), 3);
    EXPECT_EQ(pools.PoolRootObject().Owner().Parent(), &pools.Owner());

    const Ref<SceneObject> first = pools.Get("a");
    const Ref<SceneObject> second = pools.Get("a");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->ActiveSelf() && second->ActiveSelf());
    EXPECT_FALSE(pools.Get("a"));
    EXPECT_EQ(Logged("No object available & cannot grow pool: a"), 1);
    EXPECT_EQ(Logged("No object available in pool. Consider setting fixedSize to false.: a"), 1);

    // Release goes by the name it is given, not by the pool that the copy came from. Pool a was
    // empty, so its stack then holds one.
    pools.Release("a", pools.Get("b"));
    EXPECT_EQ(pools.GetPool("a")->availableObjStack.size(), 1u) << "b's copy joins a";
    pools.GetPool("a")->ReturnObjectToPool("b", first);
    EXPECT_EQ(TakeErrors("Trying to add object to incorrect pool a "), 1);
    EXPECT_FALSE(pools.Get("none"));
    EXPECT_EQ(TakeErrors("Invalid pool name specified: none"), 1);
    pools.Release("none", first);
    EXPECT_EQ(Logged("No pool available with name: none"), 1);
}

TEST_F(ManagersTest, APlainPoolSaysWhenTheSameElementComesBackTwice) {
    std::vector<std::string> heard;
    ObjectPool<int> pool([&](int& got) { heard.push_back("get " + std::to_string(got)); },
                         [&](int& back) { heard.push_back("release " + std::to_string(back)); });
    // A double release is reported but not refused: 7 is kept twice, its callback runs twice, and
    // Get hands it out twice.
    pool.Release(7);
    pool.Release(7);
    EXPECT_EQ(TakeErrors("already released to pool"), 1);
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_EQ(pool.Get(), 7);
    EXPECT_EQ(pool.Get(), 7);
    // This pool makes no elements of its own, so Get on an empty one fails, and the get callback
    // does not run.
    EXPECT_THAT(Testing::FailureOf([&] { pool.Get(); }), HasSubstr("empty"));
    EXPECT_THAT(heard, testing::ElementsAre("release 7", "release 7", "get 7", "get 7"));
}

TEST_F(ManagersTest, LuaCallbacksGetTheDataAndTheLengthIsLogged) {
    Start();
    Lua("Corvane.LuaHelper.OnJsonCallFunc('{\"a\":1}', function(text) got = text end)");
    EXPECT_EQ(Lua<std::string>("return got"), "{\"a\":1}");
    EXPECT_EQ(Logged("OnJsonCallback data:>>{\"a\":1} lenght:>>7"), 1);
    // The backslashes are doubled so that Lua, not C++, reads the escapes; the data is the bytes
    // 0, 1 and 2.
    for (const char* data : {"Engine.Bytes.New('\\0\\1\\2')", "'\\0\\1\\2'"}) {
        Lua(std::string("Corvane.LuaHelper.OnCallLuaFunc(") + data +
            ", function(bytes) got = type(bytes) .. ' ' .. #bytes .. ' ' .. string.byte(bytes, 3)"
            " .. ' ' .. #bytes:sub(2) end)");
        // Type, length, third byte, and the length from the second byte on: the leading zero must
        // not cut the data short.
        EXPECT_EQ(Lua<std::string>("return got"), "string 3 2 2") << "a byte string, from " << data;
    }
    EXPECT_EQ(Logged("OnCallLuaFunc length:>>3"), 2);
    // A nil callback is passed over, while an error raised inside a callback reaches the caller.
    Lua("Corvane.LuaHelper.OnJsonCallFunc('x', nil)");
    EXPECT_THAT(LuaFailure("Corvane.LuaHelper.OnJsonCallFunc('x', function() error('boom') end)"),
                HasSubstr("boom"));
}

TEST_F(ManagersTest, TheDebugViewShowsTheLastUpdateMessageFromAnyThread) {
    // Has to exist before the start-up, which gives it the AppView looked up below.
    SceneObject::Create("GlobalGenerator");
    Start();
    const Ref<AppView> view = Engine::Scene::Find("GlobalGenerator")->GetComponent<AppView>();
    ASSERT_TRUE(view);
    // A download thread reports while the frame reads and draws the text.
    std::atomic<bool> sent = false;
    std::thread sender([&] {
        for (int i = 0; i < 200; ++i) {
            AppFacade::Instance().SendMessageCommand("UpdateProgress", Engine::Value("busy"));
        }
        AppFacade::Instance().SendMessageCommand("UpdateProgress", Engine::Value("12.50 kb/s"));
        // Set only after the last message is sent, so the loop below cannot end before that.
        sent = true;
    });
    while (!sent) {
        const std::optional<std::string> now = view->CurrentMessage();
        EXPECT_TRUE(!now || *now == "busy" || *now == "12.50 kb/s") << *now;
        Step();
    }
    sender.join();
    EXPECT_EQ(view->CurrentMessage(), "12.50 kb/s");
    AppFacade::Instance().SendMessageCommand("UpdateMessage", Engine::Value("Checking"));
    AppFacade::Instance().SendMessageCommand("Unrelated", Engine::Value("ignored"));
    Step();
    EXPECT_EQ(view->CurrentMessage(), "Checking");
}

TEST_F(ManagersTest, GameSpeedLocksTheTimeScale) {
    const Ref<GameSpeed> speed = SceneObject::Create("speed")->AddComponent<GameSpeed>();
    speed->speed = 2;
    // UpdateSpeed is a toggle. The first call locks the scale at 2, so the 1 set next is
    // overwritten by the step; the second call releases it, and 0.5 is taken over.
    speed->UpdateSpeed();
    Engine::Time::SetScale(1);
    Step();
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 2) << "locked";
    speed->UpdateSpeed();
    Engine::Time::SetScale(0.5f);
    Step();
    EXPECT_FLOAT_EQ(speed->currentSpeed, 0.5f) << "unlocked, it follows";
}

}  // namespace

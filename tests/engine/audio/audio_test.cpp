/*
 * Plays generated square waves through audio sources and judges them by the loudest sample that
 * SDL_mixer puts out. The post-mix hook stores that peak from the audio thread, and the tests step
 * frames until it falls within the expected range. Since a square wave stays at its amplitude,
 * volume and mixing can be checked by plain arithmetic. Other tests follow the playing state
 * instead, including on a machine without a sound device.
 */
#include <SDL_mixer.h>

#include <atomic>
#include <cstring>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/types.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

/// A mono 16-bit WAV file of a square wave that swings by ±`amplitude`.
std::string SquareWave(int amplitude, float seconds) {
    const int rate = 48000;
    // One frame is one 16-bit sample: 0.3 seconds make 14400 frames and so 28800 bytes of data.
    const int frames = int(rate * seconds);
    std::string wav;
    // WAV numbers are little-endian, so the lowest byte goes first: 0x1234 in two bytes becomes 34
    // 12.
    auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) wav.push_back(char((value >> (8 * i)) & 0xff));
    };
    wav += "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 36 bytes of header remain, then the
    // samples.
    put(36 + frames * 2, 4);
    wav += "WAVEfmt ";
    // The format block: 16 bytes long, PCM, one channel, frames per second, bytes per second,
    // bytes per frame, bits per sample.
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(frames * 2, 4);
    // The sign changes every 24 frames, which gives a 1000 Hz tone. The cast keeps the two's
    // complement bits of a negative sample: -8000 is stored as 57536.
    for (int i = 0; i < frames; ++i) put(std::uint16_t((i / 24) % 2 ? amplitude : -amplitude), 2);
    return wav;
}

/// The loudest sample of the last buffer that the mixer finished, read from its post-mix hook.
std::atomic<int> peak{-1};

// Runs on the audio thread, hence the atomic. The peak is stored once, after the whole buffer has
// been scanned, so a test can't see a half-finished value.
void HearMix(void*, Uint8* stream, int length) {
    int loudest = 0;
    for (int i = 0; i + 1 < length; i += 2) {
        Sint16 sample;
        // The stream is a plain byte pointer; copying avoids an unaligned or wrongly typed read.
        std::memcpy(&sample, stream + i, 2);
        // Widened before abs, since 32768 does not fit into 16 bits.
        loudest = std::max(loudest, std::abs(int(sample)));
    }
    peak = loudest;
}

class AudioTest : public Testing::EngineTest {
protected:
    AudioTest() : EngineTest({DeclareAudioTypes}) {}

    Ref<AudioClip> Clip(int amplitude = 8000, float seconds = 0.3f) {
        const Ref<AudioClip> clip = Make<AudioClip>();
        clip->name = "square";
        clip->bytes = SquareWave(amplitude, seconds);
        return clip;
    }

    Ref<AudioSource> Source() {
        return SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    }

    /// Waits for mixed buffers whose loudest sample lies within `low` .. `high`.
    bool HearPeakWithin(int low, int high) {
        return StepUntil([&] { return peak >= low && peak <= high; }, 5);
    }
};

TEST_F(AudioTest, MixesTheSamplesOfALoopingClipAtItsVolume) {
    ASSERT_TRUE(AudioDevice::IsOpen());
    Mix_SetPostMix(HearMix, nullptr);
    const Ref<AudioSource> source = Source();
    source->clip = Clip(8000);
    source->loop = true;
    source->Play();
    EXPECT_TRUE(HearPeakWithin(7900, 8100)) << "loudest " << peak;

    source->volume = 0.5f;
    EXPECT_TRUE(HearPeakWithin(3900, 4100)) << "loudest " << peak;
    AudioDevice::SetMasterVolume(0.5f);
    // The two volumes multiply: 8000 × 0.5 × 0.5 = 2000.
    EXPECT_TRUE(HearPeakWithin(1900, 2100)) << "loudest " << peak;

    Advance(1);  // longer than the clip: only the loop keeps it going
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_TRUE(HearPeakWithin(0, 0)) << "loudest " << peak;
    EXPECT_FALSE(source->IsPlaying());
    Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipAndEndByThemselves) {
    ASSERT_TRUE(AudioDevice::IsOpen());
    Mix_SetPostMix(HearMix, nullptr);
    const Ref<AudioSource> source = Source();
    source->clip = Clip(4000);
    source->loop = true;
    source->Play();
    source->PlayOneShot(Clip(3000, 0.2f));
    // Samples are added: 4000 + 3000 = 7000 wherever both waves have the same sign. Once the 0.2
    // seconds of the shot are over, the looping 4000 remains.
    EXPECT_TRUE(HearPeakWithin(6900, 7100)) << "both together, loudest " << peak;
    EXPECT_TRUE(HearPeakWithin(3900, 4100)) << "the shot has ended, loudest " << peak;
    Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(AudioTest, FadesFollowGameTime) {
    const Ref<AudioSource> source = Source();
    source->clip = Clip();
    source->loop = true;
    source->FadeIn(1);
    EXPECT_TRUE(source->IsPlaying());
    // Takes over while the fade-in is still under way. The source plays at 0.4 seconds and has
    // stopped by 0.6, either side of the 0.5 asked for.
    source->FadeOut(0.5f);
    Advance(0.4);
    EXPECT_TRUE(source->IsPlaying());
    Advance(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, DisablingOrDestroyingASourceStopsItsClip) {
    ASSERT_TRUE(AudioDevice::IsOpen());
    const Ref<AudioSource> source = Source();
    source->clip = Clip();
    source->loop = true;
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    source->Play();
    source->Owner().Destroy();
    Step();
    // -1 asks for the number of channels playing in the whole mixer, since the source itself is
    // gone.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, BytesThatAreNoSoundFailWhenPlayed) {
    const Ref<AudioSource> source = Source();
    source->clip = Make<AudioClip>();
    source->clip->name = "noise";
    source->clip->bytes = "RIFF....WAVEjunk";
    EXPECT_THAT(Testing::FailureOf([&] { source->Play(); }), testing::HasSubstr("noise"));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, WithoutASoundDeviceTheGamePlaysOnInSilence) {
    // SDL reads this variable when it starts its audio, so it has to be set before the device is
    // first asked for.
    setenv("SDL_AUDIODRIVER", "no-such-driver", true);
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_EQ(Logged("no sound"), 1);
    const Ref<AudioSource> source = Source();
    source->clip = Clip();
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "a clip without a device ends at once";
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->IsPlaying()) << "a looped one plays on until it is stopped";
    source->PlayOneShot(source->clip);
    AudioSource::PlayClipAtPoint(source->clip, {});
    Step();
    // Still the one line from above: playing without a device does not log again.
    EXPECT_EQ(Logged("no sound"), 1);
}

}  // namespace

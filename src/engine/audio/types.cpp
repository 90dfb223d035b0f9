/*
 * Connects sound to the asset importers and to scripts. The importer stores a file's bytes
 * undecoded in a new clip, so a file with the right signature but damaged contents is refused only
 * when the clip is first decoded. DeclareAudioTypes then names the members of clips and sources
 * that scripts can reach, and puts the master volume under a module of its own.
 */
#include "engine/audio/types.h"

#include "engine/assets/importer.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/script/declare.h"

namespace Engine {
namespace {

/// Checks only the file's signature: decoding waits for the sound device.
Ref<Object> ImportClip(const AssetFile& file) {
    const std::string_view bytes = file.bytes;
    // The tag "RIFF" is followed by a four-byte size, so the form name starts at offset 8 and ends
    // at 12. The length is tested first because substr throws when its offset lies past the end.
    const bool wave =
        bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE";
    if (!wave && !bytes.starts_with("OggS")) throw Error("a sound file is WAV or Ogg Vorbis");
    const Ref<AudioClip> clip = Make<AudioClip>();
    clip->bytes = file.bytes;
    return clip;
}

}  // namespace

void DeclareAudioTypes(Declarations& types) {
    AddImporter({".wav", ".ogg"}, TypeOf<AudioClip>(), ImportClip);

    types.Class<AudioClip, Asset>("Engine.AudioClip").Property<&AudioClip::Length>("length");

    types.Class<AudioSource, Behaviour>("Engine.AudioSource")
        .Field<&AudioSource::clip>("clip", Saved | Scripted)
        .Field<&AudioSource::loop>("loop", Saved | Scripted)
        .Field<&AudioSource::playOnAwake>("playOnAwake", Saved | Scripted)
        .Field<&AudioSource::mute>("mute", Saved | Scripted)
        .Field<&AudioSource::volume>("volume", Saved | Scripted)
        .Property<&AudioSource::IsPlaying>("isPlaying")
        .Method<&AudioSource::Play>("Play")
        .Method<&AudioSource::Stop>("Stop")
        .Method<&AudioSource::Pause>("Pause")
        .Method<&AudioSource::UnPause>("UnPause")
        .Method<&AudioSource::FadeIn>("FadeIn(seconds)")
        .Method<&AudioSource::FadeOut>("FadeOut(seconds)")
        .Method("PlayOneShot(clip, volumeScale)",
                [](AudioSource& source, const Ref<AudioClip>& clip, std::optional<float> scale) {
                    // A default argument is not part of a member function's type, so the lambda
                    // supplies the 1 when a script leaves the scale out.
                    source.PlayOneShot(clip, scale.value_or(1));
                })
        .Static("PlayClipAtPoint(clip, position, volume)",
                [](const Ref<AudioClip>& clip, Vector3 position, std::optional<float> volume) {
                    AudioSource::PlayClipAtPoint(clip, position, volume.value_or(1));
                });

    types.Module("Engine.AudioListener")
        .StaticProperty<&AudioDevice::MasterVolume, &AudioDevice::SetMasterVolume>("volume");
}

}  // namespace Engine

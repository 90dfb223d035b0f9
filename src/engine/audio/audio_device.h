#pragma once

/// The sound device, opened on first use. Main thread only.
///
/// Without a device (none on the machine, or it refuses to open) the game plays on in silence: a
/// warning is logged once, and every sound counts as ended at once.
namespace Engine::AudioDevice {

/// Whether sounds are really mixed. Opens the device on the first call.
bool IsOpen();

/// How many sounds may play at once.
inline constexpr int channelCount = 32;

/// The volume of everything, from 0 to 1.
float MasterVolume();
void SetMasterVolume(float volume);

}  // namespace Engine::AudioDevice

#pragma once

/// Feeds the UI's event system from the device's input events (`engine/device/input.h`): the
/// mouse and each finger become pointers, the wheel scrolls, typed text and editing keys reach the
/// selected control. A press and release of one pointer within a frame are kept apart: the release
/// counts in the next frame, so that a quick tap is still a click. Main thread only.
namespace Engine::UiInput {

/// Makes the device the UI's source, for the player.
void UseDevice();

}  // namespace Engine::UiInput

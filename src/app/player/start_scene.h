#pragma once

namespace App {

/// Builds the start scene: the object "GameManager" that hosts the managers, and `Main`, which
/// starts the application on the first frame.
void BuildStartScene();

/// Starts the game's Lua once the managers are there. Until the content update runs the start,
/// the player does it; an error is logged.
void StartLuaWhenReady();

}  // namespace App

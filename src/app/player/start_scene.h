#pragma once

namespace App {

/// Builds the start scene: the object "GameManager" that hosts the managers and the music, and
/// `Main`, which starts the application on the first frame.
void BuildStartScene();

}  // namespace App

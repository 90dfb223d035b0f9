#pragma once

/// Random numbers for play, not for secrets. Main thread only. The bounds may come in any order.
namespace Engine::Random {

/// From `from` up to but not including `to`; `from` when the two are equal.
int Range(int from, int to);
/// Both bounds included.
float Range(float from, float to);

}  // namespace Engine::Random

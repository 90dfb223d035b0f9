#pragma once

/// The bone runtime: what its users include. A skeleton file (docs/skeleton-format.md) loads as a
/// `SkeletonData`; a `SkeletonAnimation` plays it on a scene object through an `AnimationState`
/// and draws it through the object's mesh renderer.
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_renderer.h"

#pragma once

/// The parameter-driven mesh runtime: what its users include. A model file (docs/puppet-format.md)
/// loads as a `PuppetData`; a `PuppetModel` plays it on a scene object, with the render, look and
/// mouth controllers and the raycaster beside it.
#include "engine/puppet/puppet_controllers.h"
#include "engine/puppet/puppet_model.h"
#include "engine/puppet/puppet_raycaster.h"

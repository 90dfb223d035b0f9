#pragma once

#include <string_view>

namespace Engine::Story {

/// Registers the engine's own commands under their aliases (see docs/story-scripts.md).
void RegisterEngineCommands();

/// Whether a condition holds: "A op B" with op one of == != < > <= >=, compared as numbers when
/// both read as numbers and as text otherwise; or one word, which holds unless it is "false",
/// "0" or empty. The condition is split as written, and each side then has its variables put in,
/// so that what a variable holds is compared as it stands and never read as an operator.
bool Holds(std::string_view condition);

}  // namespace Engine::Story

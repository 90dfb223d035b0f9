#pragma once

namespace Engine::Story {

/// Registers the engine's own commands under their aliases (see docs/story-scripts.md).
void RegisterEngineCommands();

/// Whether a condition holds: "A op B" with op one of == != < > <= >=, compared as numbers when
/// both read as numbers and as text otherwise; or one word, which holds unless it is "false",
/// "0" or empty. Variables have been put in already.
bool Holds(std::string_view condition);

}  // namespace Engine::Story

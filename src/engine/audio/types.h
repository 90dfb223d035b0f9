#pragma once

namespace Engine {

class Declarations;

/// Also registers the importer of ".wav" and ".ogg" files.
void DeclareAudioTypes(Declarations& types);

}  // namespace Engine

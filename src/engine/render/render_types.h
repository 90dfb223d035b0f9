#pragma once

// The parts of the declaration of this folder, each in its own source file.
namespace Engine {

class Declarations;

namespace Detail {

void AddRenderImporters();
void DeclareRenderAssets(Declarations& types);
void DeclareRenderScene(Declarations& types);

}  // namespace Detail
}  // namespace Engine

#pragma once

namespace Engine {

class Declarations;

/// Declares the drawing types, registers their importers and joins the frame loop.
void DeclareRenderTypes(Declarations& types);

}  // namespace Engine

#pragma once

#include "engine/base/function.h"
#include "host/core/base.h"

namespace Corvane {

/// Opens UI panels from content bundles under the object tagged "GuiCamera", and closes them. A
/// panel `name` is the template `name` + "Panel" of the bundle `name`, and its copy gets that name
/// and the Lua module component. Main thread only.
class PanelManager final : public Manager {
public:
    /// The transform of the object tagged "GuiCamera", looked up while it is missing. Throws when
    /// there is none.
    Engine::Transform& Parent();

    /// Does nothing when the panel is open already or its template is missing; calls `func`, if
    /// given, with the new panel after the panel's Lua `Awake`.
    void CreatePanel(const std::string& name, Engine::LuaFunction func);
    /// Destroys the panel when the frame ends; nothing when it is not open.
    void ClosePanel(const std::string& name);

private:
    Engine::WeakRef<Engine::Transform> parent;
};

}  // namespace Corvane

#include "host/fx/types.h"

#include "engine/base/declare.h"
#include "engine/toolkit/canvas.h"
#include "host/fx/resolution_bg_fix.h"
#include "host/fx/resolution_panels.h"

namespace Corvane {

void DeclareFxTypes(Engine::Declarations& types) {
    using Engine::RectLayout;
    using Engine::Saved;
    types.Class<ResolutionChangeMonoBehaviour, Engine::Behaviour>("ResolutionChangeMonoBehaviour")
        .Requires<RectLayout>()
        .Method<&ResolutionChangeMonoBehaviour::UpdateScreenMatch>("UpdateScreenMatch");
    types.Class<ResolutionBGFix, ResolutionChangeMonoBehaviour>("ResolutionBGFix");
    types.Class<ResolutionBGWithOffsetFix, ResolutionBGFix>("ResolutionBGWithOffsetFix")
        .Hidden()
        .Field<&ResolutionBGWithOffsetFix::offset>("offset", Saved);
    using Widget = ResolutionBGWithWigdetFix;
    types
        .Enum<Widget::SideEnum>("ResolutionBGWithWigdetFix.SideEnum",
                                {{"Left", Widget::SideEnum::Left},
                                 {"Center", Widget::SideEnum::Center},
                                 {"Right", Widget::SideEnum::Right}})
        .Hidden()
        .Open();
    types.Class<Widget, ResolutionBGFix>("ResolutionBGWithWigdetFix")
        .Hidden()
        .Field<&Widget::side>("side", Saved)
        .Field<&Widget::offset>("offset", Saved);
    types.Class<ResolutionCanvasFix, ResolutionChangeMonoBehaviour>("ResolutionCanvasFix")
        .Requires<Engine::CanvasScaler>();
    types.Class<ResolutionRootPanel, ResolutionChangeMonoBehaviour>("ResolutionRootPanel");
    using Fix = ResolutionFix::FixType;
    types
        .Enum<Fix>("ResolutionFix.FixType",
                   {{"无", Fix::None}, {"右对齐", Fix::AlignRight}, {"左对齐", Fix::AlignLeft}})
        .Hidden()
        .Open();
    types.Class<ResolutionFix, Engine::Behaviour>("ResolutionFix")
        .Hidden()
        .Requires<RectLayout>()
        .Field<&ResolutionFix::fixType>("fixType", Saved);
    types.Class<AdaptiveResolution, Engine::Behaviour>("AdaptiveResolution")
        .Hidden()
        .Requires<RectLayout>()
        .Field<&AdaptiveResolution::headSpacing>("headSpacing", Saved);
}

}  // namespace Corvane

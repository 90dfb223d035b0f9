/*
 * Registers the update's classes with the engine's type declarations, under the names given here.
 * GameManager also exposes its downloader list and two methods, while the four HotUpdateUI fields
 * are marked as saved settings.
 */
#include "host/update/types.h"

#include "engine/script/declare.h"
#include "host/update/asyn_download_mono.h"
#include "host/update/game_manager.h"
#include "host/update/hot_update_ui.h"

namespace Corvane {

void DeclareUpdateTypes(Engine::Declarations& types) {
    using Engine::Saved;
    types.Class<AsynDownloadMono, Engine::Behaviour>("AsynDownloadMono");
    types.Class<GameManager, Manager>("GameManager")
        .Field<&GameManager::asyndownload_list>("asyndownload_list")
        .Method<&GameManager::CheckExtractResource>("CheckExtractResource")
        .Method<&GameManager::OnResourceInited>("OnResourceInited");
    // Saved marks settings that content files give; unlike GameManager's list, Lua does not see
    // them.
    types.Class<HotUpdateUI, Engine::Behaviour>("HotUpdateUI")
        .Field<&HotUpdateUI::process_bar>("process_bar", Saved)
        .Field<&HotUpdateUI::process_point>("process_point", Saved)
        .Field<&HotUpdateUI::hot_text>("hot_text", Saved)
        .Field<&HotUpdateUI::per_text>("per_text", Saved);
}

}  // namespace Corvane

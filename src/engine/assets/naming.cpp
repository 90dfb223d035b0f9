/*
 * Builds bundle names from two build-time settings; with the default suffix, the folder "Panels"
 * gives "panels.bundle", while the name map has a fixed stem.
 */
#include "engine/assets/naming.h"

#include "engine/base/text.h"

namespace Engine::BundleNaming {

std::string_view Suffix() {
    return CORVANE_BUNDLE_SUFFIX;
}

std::string_view ContentFolder() {
    return CORVANE_CONTENT_FOLDER;
}

std::string FromFolder(std::string_view folder) {
    return WithSuffix(ToLower(folder), Suffix());
}

std::string NameMapBundle() {
    return "assets_packageres_resmap.json" + std::string(Suffix());
}

}  // namespace Engine::BundleNaming

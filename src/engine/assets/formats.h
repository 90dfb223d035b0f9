#pragma once

#include "engine/assets/importer.h"

namespace Engine {

/// What has been registered through `importer.h`.
struct Formats {
    struct Importer {
        std::string extension;
        const Type* type;
        Import import;  ///< Null for a file of saved settings.
    };

    struct Baker {
        std::string from;
        std::string to;
        std::string (*bake)(std::string_view bytes);
    };

    std::vector<Importer> importers;
    std::vector<Baker> bakers;

    static Formats& Known();
};

}  // namespace Engine

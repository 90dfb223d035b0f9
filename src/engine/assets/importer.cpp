/*
 * Appends registrations to one shared table, which importing and packing search from the front, so
 * the order of the calls decides between matches.
 */
#include "engine/assets/importer.h"

#include "engine/assets/formats.h"
#include "engine/base/global.h"

namespace Engine {

Formats& Formats::Known() {
    return Global<Formats>();
}

void AddImporter(std::initializer_list<std::string_view> extensions, const Type& type,
                 Import import) {
    // Stored as given, while lookups lower the file's extension first, so register it in lower
    // case with its dot.
    for (const std::string_view extension : extensions) {
        Formats::Known().importers.push_back({std::string(extension), &type, import});
    }
}

void AddSettingsImporter(std::string_view extension, const Type& type) {
    AddImporter({extension}, type, nullptr);
}

void AddBaker(std::string_view from, std::string_view to, std::string (*bake)(std::string_view)) {
    Formats::Known().bakers.push_back({std::string(from), std::string(to), bake});
}

}  // namespace Engine

/*
 * Turns the device's preferred locale into a language name. The locale is put in lower case and
 * cut to its language code, which is looked up in a fixed table; Chinese is handled before the
 * lookup because its name depends on the rest of the locale. A code that is not in the table gives
 * "Unknown".
 */
#include <map>

#include "engine/base/text.h"
#include "engine/device/activity.h"
#include "host/native/native_center.h"

namespace Corvane {

std::string NativeCenter::GetSystemLan() {
    // Built once, on the first call. Some languages have two codes: "iw" and "in" are the older
    // forms of "he" and "id", so a device that reports either form gets the same name.
    static const std::map<std::string, std::string, std::less<>> names = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
        {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
        {"cs", "Czech"},         {"da", "Danish"},        {"nl", "Dutch"},
        {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
        {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},
        {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
        {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
        {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
        {"no", "Norwegian"},     {"nb", "Norwegian"},     {"nn", "Norwegian"},
        {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
        {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
        {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
        {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
    };
    const std::string locale = Engine::ToLower(Engine::PreferredLocale());
    // "en_us" gives "en". Without a separator the search returns `npos`, and `substr` then keeps
    // the whole string, so "fr" stays "fr".
    const std::string language = locale.substr(0, locale.find_first_of("_-"));
    if (language == "zh") {
        // Taiwan, Hong Kong and Macao write traditional characters; simplified ones count as
        // plain "Chinese", as scripts expect.
        const bool traditional =
            locale.find("tw") != std::string::npos || locale.find("hk") != std::string::npos ||
            locale.find("mo") != std::string::npos || locale.find("hant") != std::string::npos;
        // The region and script are searched for anywhere in the lower-case locale: "zh_tw" and
        // "zh-hant" give "ChineseTraditional", "zh_cn" and a bare "zh" give "Chinese".
        return traditional ? "ChineseTraditional" : "Chinese";
    }
    const auto found = names.find(language);
    return found == names.end() ? "Unknown" : found->second;
}

}  // namespace Corvane

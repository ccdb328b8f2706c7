#include "frame/utils/languageUtils.hpp"

#include <algorithm>

#include "frame/utils/stringUtils.hpp"

namespace ost::frame::languageUtils {

std::string languageQorn(std::string_view langCode) {
    if (langCode == "zh-cn") return "zh";
    if (langCode == "zh-tw") return "tw";
    return std::string(langCode);
}

bool isCutDealWithZh(std::string_view langCode) {
    return std::find(std::begin(kPerCharacterLanguages), std::end(kPerCharacterLanguages), langCode) !=
           std::end(kPerCharacterLanguages);
}

bool isAsZhText(std::string_view text, std::string_view langCode) {
    const auto found = stringUtils::recognizeLanguage(text, langCode);
    if (!found) return false;
    return std::any_of(std::begin(kPerCharacterLanguages), std::end(kPerCharacterLanguages),
                       [&](std::string_view code) { return languageQorn(code) == *found; });
}

}  // namespace ost::frame::languageUtils

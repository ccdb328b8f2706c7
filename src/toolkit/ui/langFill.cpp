/*
 * Looks each text up through the installed `Ui` and fills it by that `Ui`'s language code, both
 * read afresh on every call.
 */
#include "toolkit/ui/langFill.hpp"

#include "toolkit/ui/ui.hpp"

namespace ost::toolkit {

std::string langFill(std::string_view key, const frame::TextArgMap& args) {
    return frame::sharpReplace(ui().langFile(key), args, ui().langCode());
}

std::string langFill(std::string_view key, const frame::TextArgs& args) {
    return frame::sharpReplace(ui().langFile(key), args, ui().langCode());
}

std::string langText(std::string_view key) { return ui().langFile(key); }

}  // namespace ost::toolkit

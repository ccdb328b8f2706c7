#pragma once
// Dictionary texts with their placeholders filled, in the interface language of the installed `Ui`.

#include <string>
#include <string_view>

#include "frame/tools/translate.hpp"

namespace ost::toolkit {

/// The text of `key` with its #name# placeholders filled by the rules of the interface language.
std::string langFill(std::string_view key, const frame::TextArgMap& args);
std::string langFill(std::string_view key, const frame::TextArgs& args);
/// The text of `key` in the interface language, as it stands.
std::string langText(std::string_view key);

}  // namespace ost::toolkit

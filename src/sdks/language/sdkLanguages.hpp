#pragma once
// The SDK's own text tables, one per language, shipped inside the SDK. The simplified-Chinese table holds every
// key; each other table holds the same keys but `inviteWarning`, many of them copying the simplified text, and the
// text loader falls back key by key to the simplified table for anything a table lacks.

#include <string>
#include <string_view>

#include "sdks/configs/sdkTexts.hpp"

namespace ost::sdks {

/// Loads the shipped tables by module name ("sdks.language.english"); nullopt for a table that is not shipped
/// (traditional Chinese, Turkish, Vietnamese, Thai).
SdkTextLoader builtInSdkTexts();

/// The welcome-back greeting around an account name.
std::string welcomeAccountBack(const SdkTexts& texts, std::string_view name);

namespace language {
std::string_view simplified();
std::string_view english();
}  // namespace language

}  // namespace ost::sdks

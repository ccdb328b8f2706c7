#pragma once
// The SDK's own text tables, one per language, shipped inside the SDK. The simplified-Chinese table holds every
// key; each other table holds the same keys but `inviteWarning` (a warning that nothing shows), in its own language
// where it has its own rows and in English elsewhere, and the text loader falls back key by key to the simplified
// table for anything a table lacks.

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
std::string_view arabic();
}  // namespace language

}  // namespace ost::sdks

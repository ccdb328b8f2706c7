#pragma once
// The sample hot update that `drive --update` publishes on its stand-in: patch level 2, which replaces the English
// dictionary (the login screen's start prompt reads `kPatchedStartPrompt`) and the opening picture, made with the
// client's own digest and ciphers so that the client accepts it as it would a real one.

#include <filesystem>
#include <string_view>

#include "frame/settings.hpp"
#include "standin/control.hpp"

namespace ost::drive {

inline constexpr double kSamplePatchLevel = 2;
inline constexpr std::string_view kPatchedStartPrompt = "Tap to enter the renewed court";

/// The sample patch set over the resource folder `resources`, for a client of `settings`.
standin::PatchSet samplePatchSet(const frame::Settings& settings, const std::filesystem::path& resources);

}  // namespace ost::drive

#pragma once
// The pictures of the story layer and the developer's skip control.

#include <functional>
#include <string_view>

#include "platform/display/object.hpp"

namespace ost::gameUI::story {

inline constexpr std::string_view kBox = "assets/unpack/image9/image3.png";
inline constexpr std::string_view kInnerBox = "assets/unpack/image9/image150.png";
inline constexpr std::string_view kDivider = "assets/unpack/other/line/line4.png";
inline constexpr std::string_view kTopEdge = "assets/unpack/other/line/line2.png";
inline constexpr std::string_view kArrow = "assets/unpack/other/arrow/5.png";
inline constexpr std::string_view kStoryBgFolder = "assets/unpack/bg/story/";
inline constexpr std::string_view kBossFolder = "assets/unpack/character/stage/boss/";
inline constexpr std::string_view kSkipLabel = "Story_Btn_Skip";

/// The developer tools' skip control, top right of the layer; shown only in developer builds.
void addSkipControl(const platform::Ref<platform::Group>& layer, std::function<void()> skip);

}  // namespace ost::gameUI::story

#pragma once
// The pop-in of messages and boxes: a scale from 0.01 to 1 over 150 ms.

#include "platform/display/object.hpp"

namespace ost::toolkit::effects {

inline constexpr double kShowPopupMs = 150;

void applyShowPopup(const platform::Ref<platform::Object>& target);

}  // namespace ost::toolkit::effects

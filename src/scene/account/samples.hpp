#pragma once
// The account dialog's inner views for the screen catalogue: the chat-avatar panel and the switch popup, each opened
// over the dialog as its buttons open them. The avatar panel tells the server the current choice as it opens.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::scene::accountDialog {

const std::vector<toolkit::samples::Sample>& samples();

}  // namespace ost::scene::accountDialog

#pragma once
// The effects library of the shared game UI: one per session, made on first use over the toolkit's stage and
// scheduler, with the root group above every scene as the home of its touch blockers. A logout ends it with the
// session, and with it every effect still running.

#include "toolkit/effects/animations.hpp"

namespace ost::gameUI::gameUi {

toolkit::Animations& animations();

}  // namespace ost::gameUI::gameUi

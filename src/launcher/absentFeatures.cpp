// The answers of features that are not built yet, as the game answers while a feature is locked or empty:
// nothing held, nothing to show, nothing unlocked. They are filled first; the economy and the court then take over
// the hooks that their modules answer (and pass the keys and kinds they do not own on to these). A feature that
// lands takes its hook over the same way, from its own module.

#include "launcher/wiring.hpp"

namespace ost::launcher {

void Wiring::addAbsentFeatureHooks(session::SessionHooks& h) {
    h.refreshBlockList = [](const json::value&) {};                               // chat
    h.collectRankSort = [] { return session::RankSort{}; };                       // the features' sort flags
    h.restoreRankSort = [](const session::RankSort&) {};                          // the features' sort flags
    h.loginTimeDataHandler = [](const std::string&) {};                           // the features' login countdowns
    h.moduleRedPoint = [](const std::string&) { return std::optional<bool>(); };  // horse race, Ramadan
    h.unlockValue = [](int) { return std::int64_t(0); };                          // court and campaign counts
    h.attributeTotals = [] { return session::AttributeTotals{}; };                // ministers
    h.unlockWife = [](std::int64_t) {};                                           // wives
    h.setGovernmentOverTime = [](std::int64_t) {};                                // government affairs
    h.setUniversalItemBaseUrl = [](const std::string&) {};                        // the universal items' pictures
    h.portraitPosition = [](char, std::int64_t) { return std::optional<std::int64_t>(); };  // ministers, wives
}

void Wiring::addAbsentFeatureHooks(session::NetHooks& h) {
    h.setCurrRewardData = [](const std::vector<session::RemainItem>&) {};  // the bag
    h.check_red_dot = [](const session::RedPoints&) {};                    // the features' own red dots
    h.setWivesInfo = [](const std::vector<std::int64_t>&) {};              // wives
    h.checkMainTaskComplete = [](std::int64_t) {};                         // main tasks
    h.setMainTaskServerData = [](const session::AnswerExtra&) {};          // main tasks
}

void Wiring::addAbsentFeatureHooks(session::LoginHooks& h) {
    h.calIconHint = [] { return false; };                     // the barbarian king
    h.isRedPoint = [](const std::string&) { return false; };  // the fight against pirates, Ramadan
    h.setBoardCountInfinite = [] {};                          // the shared boards
}

}  // namespace ost::launcher

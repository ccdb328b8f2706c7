// The festival guide's flags, kept in the archive, and the sample wreath that its first part shows.

#include "frame/client.hpp"
#include "modules/activities/valentineJson.hpp"
#include "modules/activities/valentineMod.hpp"
#include "session/archive/archiveMod.hpp"

namespace ost::modules {

using namespace valentinejson;

// Guide flags.

bool ValentineMod::isShowGuide(int stage) const {
    const auto* flags = mod<session::ArchiveMod>().getLocalDataBykey(kGuideKey);
    // A stage without a stored flag counts as not seen yet, so its guide is shown.
    if (!flags || !flags->is_array() || stage < 1 || std::size_t(stage) > flags->get_array().size()) return true;
    return num(&flags->get_array()[std::size_t(stage - 1)]) == 0;
}

void ValentineMod::saveGuidStage(int stage) {
    if (stage < 1) return;
    auto& archive = mod<session::ArchiveMod>();
    const auto* held = archive.getLocalDataBykey(kGuideKey);
    // A copy of the stored flags, or four unset ones. With nothing stored, saving stage 3 gives
    // {0, 0, 1, 0}; saving stage 6 first lengthens the list to six entries.
    json::array flags = held && held->is_array() ? held->get_array() : json::array{0, 0, 0, 0};
    while (flags.size() < std::size_t(stage)) flags.push_back(0);
    flags[std::size_t(stage - 1)] = 1;
    archive.set(kGuideKey, std::move(flags));
    archive.save();
}

void ValentineMod::setGuideData(std::int64_t grade, const std::string& name, std::int64_t score) {
    // Writes into the live `tWreath` record, not the archive; the flower counts and `fIndex` held
    // there stay as they are.
    auto& w = record("tWreath");
    w["grade"] = grade;
    w["gradeName"] = name;
    w["score"] = score;
}

}  // namespace ost::modules

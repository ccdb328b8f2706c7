/*
 * Finds the frame hooks that are still empty by testing whether each function holds a target,
 * without calling it.
 */
#include "frame/hooks.hpp"

namespace ost::frame {

std::vector<std::string> missingHooks(const FrameHooks& hooks) {
    std::vector<std::string> missing;
    // Names are added in the order of the checks below; the list is empty when all are filled. A
    // new hook needs its own line here to be reported.
    auto need = [&](bool present, const char* name) {
        if (!present) missing.emplace_back(name);
    };
    const auto& root = hooks.root;
    need(bool(root.skeleton), "root.skeleton");
    need(bool(root.bottomShade), "root.bottomShade");
    need(bool(root.openCustomerService), "root.openCustomerService");
    need(bool(root.cheatPanel), "root.cheatPanel");
    need(bool(root.basePower), "root.basePower");
    need(bool(root.rolePower), "root.rolePower");
    need(bool(root.setBasePower), "root.setBasePower");
    need(bool(root.powerSprite), "root.powerSprite");
    need(bool(root.numberRoll), "root.numberRoll");
    need(bool(root.playSound), "root.playSound");
    need(bool(hooks.common.prompt), "common.prompt");
    need(bool(hooks.common.nickName), "common.nickName");
    return missing;
}

}  // namespace ost::frame

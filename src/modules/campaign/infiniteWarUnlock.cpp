// Whether the infinite war's attacks are open: by the chapters that the campaign has cleared.

#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/campaign/infiniteWarMod.hpp"
#include "modules/campaign/stageMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

// Opens the attacks once the chapters before the current one number at least
// InfiniteBattleUnLockPlay, and otherwise refuses, with a prompt unless the caller asks for
// silence.
bool InfiniteWarMod::judgeIsUnlockAttack(bool silent) {
    // The current chapter is still being fought, so only those before it count: at chapter 6, five
    // are cleared and a need of 5 opens the attacks.
    const std::int64_t cleared = std::get<0>(mod<StageMod>().getThreeId()) - 1;
    const std::int64_t need = mod<session::DataMod>().getEnvCfg<std::int64_t>("InfiniteBattleUnLockPlay").value_or(0);
    if (need <= cleared) return true;
    if (!silent) {
        const std::string text(client().dictionaries().langFile("InfiniteWarScene_InfiniteWarScene_Tip1"));
        if (const auto& prompt = session::sessionHooks(client()).prompt)
            prompt(frame::sharpReplace(text, frame::TextArgMap{{"num", need}}, client().langCode(), &client().log()));
    }
    return false;
}

}  // namespace ost::modules

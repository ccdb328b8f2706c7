// The role's own server actions: office promotion, renaming, guide progress and the social-page like.
#include "frame/client.hpp"
#include "session/account/afMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::session {

namespace {

struct NewBeauty {
    std::int64_t BeautyId = 0;
    std::int64_t IsUnlock = 0;
};
JSON_FIELDS(NewBeauty, BeautyId, IsUnlock)

struct Promotion {
    std::int64_t NewLevel = 0;
    std::optional<std::int64_t> GovOverTime;
    std::vector<NewBeauty> NewBeautyList;
};
JSON_FIELDS(Promotion, NewLevel, GovOverTime, NewBeautyList)

struct Renamed {
    // An answer without `Stat` keeps -1 and so counts as refused in reName, where only 0 is
    // success.
    std::int64_t Stat = -1;
    std::string NewName;
    std::string Info;
};
JSON_FIELDS(Renamed, Stat, NewName, Info)

struct LikeStatus {
    json::value Status;
};
JSON_FIELDS(LikeStatus, Status)

}  // namespace

void RoleMod::upOfficeRequist(Callback<> onDone) {
    auto done = [this, onDone](const Promotion& answer) {
        const auto& hooks = sessionHooks(client());
        // This must run before the new level is stored, because it compares with the old one:
        // going from 1 to 2 sets the flag, while an answer of 2 at level 2 leaves it alone.
        if (answer.NewLevel == 2 && answer.NewLevel > number("Lv")) visitUnlocked_ = 1;
        if (auto* p = part("RoleData")) (*p)["Lv"] = answer.NewLevel;  // directly: no event
        // An answer without `GovOverTime` leaves the government time untouched, which a default of
        // 0 could not express.
        if (answer.GovOverTime && hooks.setGovernmentOverTime) hooks.setGovernmentOverTime(*answer.GovOverTime);
        for (const auto& beauty : answer.NewBeautyList)
            if (beauty.IsUnlock == 1 && hooks.unlockWife) hooks.unlockWife(beauty.BeautyId);
        mod<AfMod>().setEvent("levelUp", answer.NewLevel);
        onDone();
    };
    mod<NetProtocol>().action<Promotion>(10010, json::value(json::object{{"Rid", getRid()}}),
                                         Callback<const Promotion&>(std::move(done), owner()));
}

void RoleMod::reName(const std::string& name, Callback<const std::string&> onDone) {
    auto done = [this, name, onDone](const Renamed& answer) {
        const auto& hooks = sessionHooks(client());
        // A refusal shows the server's text and ends here: the name stays as it was and onDone is
        // not called.
        if (answer.Stat != 0) {
            if (hooks.prompt) hooks.prompt(answer.Info);
            return;
        }
        // The record takes the name that the server returned, while onDone gets the one that was
        // asked for.
        setNickName(answer.NewName);
        onDone(name);
        if (hooks.promptKey) hooks.promptKey("Modules_ItemMod_Prompt_RenamedSuccessfully");
    };
    mod<NetProtocol>().action<Renamed>(10011, json::value(json::object{{"NewName", name}}),
                                       Callback<const Renamed&>(std::move(done), owner()));
}

void RoleMod::action10018(const std::string& kind, std::int64_t n, Callback<> onDone) {
    const auto [storedKind, storedStep] = getStatus();
    // Progress only moves forward within a kind. With "story-5" stored, step 3 or 5 of "story"
    // finishes at once without a request, while step 6, or any step of another kind, goes to the
    // server.
    if (storedKind == kind && n <= storedStep) {
        onDone();
        return;
    }
    const std::string text = kind + "-" + std::to_string(n);
    auto done = [this, text, onDone](const json::value&) {
        // Assigned directly, so the field is created if the record lacks it; setRoleData would
        // refuse that. It is stored only once the answer is here, and getStatus splits the same
        // "kind-step" text again.
        if (auto* p = part("RoleData")) (*p)["LastStatus"] = text;
        onDone();
    };
    mod<NetProtocol>().action<json::value>(10018, json::value(json::object{{"StatusStr", text}}),
                                           Callback<const json::value&>(std::move(done), owner()));
}

void RoleMod::action16001(Callback<> onDone) {
    auto done = [this, onDone](const LikeStatus& answer) {
        // getIsLike reads this field and takes 0 as yes. The write goes through setRoleData, so it
        // is dropped when the record holds no `Status`.
        setRoleData("Status", answer.Status);
        onDone();
    };
    mod<NetProtocol>().action<LikeStatus>(16001, json::value(json::object{}),
                                          Callback<const LikeStatus&>(std::move(done), owner()));
}

void RoleMod::action16002(Callback<> onDone) {
    const auto& uid = sessionHooks(client()).uid;
    auto done = [this, onDone](const LikeStatus& answer) {
        setRoleData("Status", answer.Status);
        onDone();
    };
    // Without a `uid` hook the request carries an empty `Uid`.
    mod<NetProtocol>().action<LikeStatus>(16002, json::value(json::object{{"Uid", uid ? uid() : std::string()}}),
                                          Callback<const LikeStatus&>(std::move(done), owner()));
}

}  // namespace ost::session

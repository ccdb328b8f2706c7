#pragma once
// What the role-creation scene does with the player's choice: founding the role (10011), or changing the portrait of
// an existing role with the figure card (10013). The scene draws; this decides what is sent and what follows.
//
// What callers may rely on:
// - A name that holds "#" or "&", or that the nickname check refuses, is refused with a prompt and nothing is sent.
// - A name that the server finds sensitive leaves the scene as it is; the player may try again.
// - A portrait change to the portrait the role already has is refused with a prompt and nothing is sent.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "frame/module.hpp"
#include "session/login/loginHooks.hpp"

namespace ost::session {

struct CreateRoleRequest {
    std::int64_t Rid = 0;
    std::string Name;
    std::int64_t Sex = 1;
    std::int64_t Avatar = 1;
};
JSON_FIELDS(CreateRoleRequest, Rid, Name, Sex, Avatar)

struct ChangeAvatarRequest {
    std::int64_t Rid = 0;
    std::int64_t Sex = 1;
    std::int64_t Avatar = 1;
};
JSON_FIELDS(ChangeAvatarRequest, Rid, Sex, Avatar)

struct CreateRoleAnswer {
    std::optional<std::vector<std::string>> SensitiveWord;
};
JSON_FIELDS(CreateRoleAnswer, SensitiveWord)

class CreateRoleMod : public frame::Module {
public:
    static constexpr std::int64_t kSex = 1;

    /// Founds the role with the chosen portrait (1 to 5); on success the role record holds it, the milestone is
    /// recorded, the poll starts when the login scene asked for it, and the hub opens. A refused founding logs in
    /// again, since the role may exist already; the login's road then decides where the player goes. False when
    /// nothing was sent.
    bool createRole(const std::string& name, std::int64_t avatar, const SceneRequest& scene);

    /// What a portrait change comes to: refused (the role already wears it), or sent.
    enum class Change { same, sent };
    /// Changes the role's portrait with the figure card (item 554). `same` when the role already has this portrait
    /// and sex: nothing is sent. On success the role record holds the portrait, "upDateItem" is heard and `done` runs.
    Change changeAvatar(std::int64_t avatar, Callback<> done);

    /// The figure card that pays for a portrait change.
    static constexpr std::int64_t kAvatarCard = 554;

private:
    void onFounded(const std::string& name, std::int64_t avatar, const SceneRequest& scene);
};

}  // namespace ost::session

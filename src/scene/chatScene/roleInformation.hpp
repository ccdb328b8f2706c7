#pragma once
// Another player's card: the figure, nickname, ID with a copy button, rank title, alliance, campaign progress,
// power and attributes, and the buttons to add the player as a friend, to chat privately and to report or block.
// The report popup is the one way to report a message, block a player's messages or black-list them.
//
// What callers may rely on:
// - The card is built once its data is there (11003 on the own server, 11006 on another); a refused query builds
//   nothing and calls `errorListener`.
// - `closeListener` hears the card record (with the friend and black-list changes) when the card closes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "modules/social/rankingMod.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::chatScene {

struct RoleInformationOptions {
    std::string rid;
    std::string showId;
    std::optional<std::int64_t> msgId;
    std::string channel;
    platform::Ref<platform::Group> parent;
    std::optional<std::int64_t> roleServerId;
    bool hideBtnReport = false;
    bool isPrivate = false;
    bool isCustomerService = false;
    bool isFromFeast = false;
    std::function<void(const modules::social::RoleInformation&)> closeListener;
    std::function<void()> respondListener;
    /// When the card's query is refused, so that a caller that hid something shows it again.
    std::function<void()> errorListener;
};

void showRoleInformation(RoleInformationOptions options);
/// The card of a record already held (the catalogue's sample, the customer service).
void showRoleCard(RoleInformationOptions options, std::shared_ptr<modules::social::RoleInformation> record);

/// The report reasons' box numbers: 1 block, 2 black list, 3 to 6 the four reasons.
inline constexpr int kBoxBlock = 1, kBoxBlack = 2, kBoxOther = 6;
inline constexpr std::size_t kReportMaxWide = 120;

}  // namespace ost::scene::chatScene

/*
 * Turns soldier numbers into figure counts, ranks and places, and keeps the battle's shared store.
 * The free functions are pure: a count from countArmy feeds getArmyType, and getTeamPos turns an
 * index into the team and slot that getArmyType and getMapPos take. The store carries the march
 * speed, the pooled figures and the volley marks from one battle to the next and steps the physics
 * world each frame.
 */
#include "scene/chapterScene/armyLayout.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "frame/client.hpp"
#include "modules/campaign/stageMod.hpp"
#include "platform/time/clock.hpp"

namespace ost::scene::chapterScene {

namespace {

int ceilDiv(double amount, double unit) { return static_cast<int>(std::ceil(amount / unit)); }

/// 0 for none, one team for up to 100,000, then one figure more for every `perFigure` soldiers, at most 60.
int countTotal(double soldiers, double perFigure) {
    if (soldiers <= 0) return 0;
    if (soldiers <= 100000) return kTeamSize;
    // With 100,000 soldiers a figure, 250,000 give 12 + 2 = 14 figures, as the started second
    // hundred thousand counts in full.
    return std::min(kMaxFigures, kTeamSize + ceilDiv(soldiers - 100000, perFigure));
}

// One row for each side of getMapPos and one column for each team; the archers' teams all share
// one anchor.
constexpr std::array<std::array<Vec2, 5>, 3> kAnchors{{
    {{{292, 777}, {111, 680}, {470, 870}, {88, 850}, {267, 954}}},
    {{{436, 483}, {258, 387}, {602, 575}, {454, 314}, {628, 408}}},
    {{{650, 200}, {650, 200}, {650, 200}, {650, 200}, {650, 200}}},
}};

}  // namespace

ArmyCount countArmy(bool isEnemy, double soldiers, std::int64_t phase) {
    if (isEnemy) return {.total = countTotal(soldiers, 50000)};
    if (phase >= 7) return {.total = countTotal(soldiers, 100000)};
    if (soldiers <= 0) return {};
    // Up to 4,500,000 all are common, at most 56 figures. Above that the side always shows 60 and
    // higher ranks replace lower ones: 10,000,000 gives 6 elite and 54 common. Past 48,000,000
    // generals replace elite in the same way.
    if (soldiers <= 4500000) {
        const int total = countTotal(soldiers, 100000);
        return {.total = total, .common = total};
    }
    if (soldiers <= 48000000) {
        const int elite = ceilDiv(soldiers - 4500000, 1000000);
        return {.total = kMaxFigures, .common = kMaxFigures - elite, .elite = elite};
    }
    const int general = std::min(kMaxFigures, ceilDiv(soldiers - 48000000, 10000000));
    return {.total = kMaxFigures, .elite = kMaxFigures - general, .general = general};
}

// The higher rank takes the lowest indexes. With 6 elite and 54 common, team 1 slot 6 is elite and
// slot 7 common.
std::string getArmyType(int team, int slot, int common, int elite, int general) {
    const int index = (team - 1) * kTeamSize + slot;
    if (common == 0) return index <= general ? "general" : "elite";
    if (general == 0) return index <= elite ? "elite" : "common";
    return "common";
}

// Index 12 is (1, 12) and index 13 is (2, 1).
std::pair<int, int> getTeamPos(int index) {
    const int team = (index + kTeamSize - 1) / kTeamSize;
    const int slot = index % kTeamSize;
    return {team, slot == 0 ? kTeamSize : slot};
}

Vec2 getMapPos(int team, int slot, int side) {
    const auto& anchors = kAnchors[std::clamp(side, 1, 3) - 1];
    const Vec2 anchor = anchors[std::clamp(team, 1, 5) - 1];
    const int line = (slot + 3) / 4;
    const int place = slot % 4 == 0 ? 4 : slot % 4;
    return {anchor.x + (place - 1) * 32 - (line - 1) * 36, anchor.y + (place - 1) * 16 + (line - 1) * 22};
}

void ArmyLayoutMod::setSpeed(double rate) { speed_ = std::clamp(24 / rate, 3.0, 5.5); }

void ArmyLayoutMod::setArmyPool(platform::Ref<platform::Object> figure, const std::string& kind) {
    pool_[kind].push_back(std::move(figure));
}

platform::Ref<platform::Object> ArmyLayoutMod::getArmyPool(const std::string& kind) {
    auto& stack = pool_[kind];
    while (!stack.empty()) {
        auto figure = stack.back();
        stack.pop_back();
        if (figure) return figure;  // a figure removed with its layer is skipped
    }
    return {};
}

void ArmyLayoutMod::cleanArmyPool() {
    for (auto& [kind, stack] : pool_)
        for (auto& figure : stack) figure->removeSelf();
    pool_.clear();
}

std::string ArmyLayoutMod::positionKey() const {
    const auto [chapter, section, phase] = mod<modules::StageMod>().getThreeId();
    return std::to_string(chapter) + std::to_string(section) + std::to_string(phase);
}

void ArmyLayoutMod::setIsPlayCannon() { cannonPlayed_.insert(positionKey()); }

bool ArmyLayoutMod::getIsPlayCannon() const { return cannonPlayed_.contains(positionKey()); }

std::string ArmyLayoutMod::nextFigureTag(const std::string& camp, int index) {
    // The count keeps growing across battles and logins, so the same camp and index give a new tag
    // each time.
    return camp + std::to_string(index) + "#" + std::to_string(++tagCount_);
}

void ArmyLayoutMod::onCreate() {
    // Each frame advances the world by the same fixed time, however long the frame really took.
    client().scheduler().everyFrame([this](double) { physics_.step(platform::kFrameMs); }, owner());
}

void ArmyLayoutMod::onLogin(frame::Event&) {
    speed_ = 3;
    pool_.clear();
    cannonPlayed_.clear();
}

}  // namespace ost::scene::chapterScene

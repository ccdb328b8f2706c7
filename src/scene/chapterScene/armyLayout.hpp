#pragma once
// The layout rules of a phase battle's armies and the small stores that the battle screens share: how many figures a
// side shows for its soldiers, which kind each figure is, where it stands, how far figures and the rolling ground move
// per frame, the pool of hidden figures kept for reuse, the two sprite sheets every figure draws from, and the marks
// that keep the artillery volley from playing twice at one campaign position.
//
// What callers may rely on:
// - A side shows at most 60 figures, five teams of 12; figure indexes count from 1.
// - The store starts afresh at every login: speed 3, an empty pool, no cannon marks. The sheets are held from the
//   moment the chapter map stores them until it clears them.
// - `getArmyPool` hands out the figure pushed last of a kind, or an empty Ref.
// - The physics world lives as long as the store; it steps only between `start` and `pause`.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/module.hpp"
#include "platform/display/image_sheet.hpp"
#include "platform/display/object.hpp"
#include "platform/physics/physics.hpp"

namespace ost::scene::chapterScene {

/// Figure counts of one side: `total`, and for the player's foot in phases 1 to 6 the split by rank.
struct ArmyCount {
    int total = 0, common = 0, elite = 0, general = 0;
    friend bool operator==(const ArmyCount&, const ArmyCount&) = default;
};

inline constexpr int kTeamSize = 12;
inline constexpr int kMaxFigures = 60;

/// Figure counts for `soldiers`; the enemy side ignores `phase` and gives the total only.
ArmyCount countArmy(bool isEnemy, double soldiers, std::int64_t phase);
/// "common", "elite" or "general" for the figure at (team, slot).
std::string getArmyType(int team, int slot, int common, int elite, int general);
/// (team, slot) of a figure index.
std::pair<int, int> getTeamPos(int index);
/// Where a figure stands in the 750 x 1334 design area; side 1 the player's army, 2 the enemy, 3 the wall archers.
Vec2 getMapPos(int team, int slot, int side);

/// The campaign's shared battle store, made anew at each login.
class ArmyLayoutMod : public frame::Module {
public:
    double getSpeed() const { return speed_; }
    /// Speed = 24 / rate, held within 3 to 5.5.
    void setSpeed(double rate);

    void setArmyPool(platform::Ref<platform::Object> figure, const std::string& kind);
    platform::Ref<platform::Object> getArmyPool(const std::string& kind);
    const std::map<std::string, std::vector<platform::Ref<platform::Object>>>& getPool() const { return pool_; }
    /// Removes every pooled figure's display object and empties the pool.
    void cleanArmyPool();

    void setImageSheet(std::shared_ptr<const platform::ImageSheet> sheet) { sheet_ = std::move(sheet); }
    const std::shared_ptr<const platform::ImageSheet>& getImageSheet() const { return sheet_; }
    void setDustImageSheet(std::shared_ptr<const platform::ImageSheet> sheet) { dustSheet_ = std::move(sheet); }
    const std::shared_ptr<const platform::ImageSheet>& getDustImageSheet() const { return dustSheet_; }

    /// Marks the current campaign position as having played its artillery volley.
    void setIsPlayCannon();
    bool getIsPlayCannon() const;

    /// The battle figures' physics world, stepped once a frame while started. Pooled figures keep their bodies in
    /// it from one battle to the next.
    platform::Physics& physics() { return physics_; }
    /// The phase battle dialog on show, if any: there is one at a time.
    void setBattleDialog(platform::Ref<platform::Object> dialog) { battleDialog_ = std::move(dialog); }
    bool hasBattleDialog() const { return battleDialog_.exists(); }
    /// A transition tag that no figure has used before: the camp, the index and a running count.
    std::string nextFigureTag(const std::string& camp, int index);

protected:
    void onCreate() override;
    void onLogin(frame::Event&) override;

private:
    std::string positionKey() const;
    double speed_ = 3;
    std::map<std::string, std::vector<platform::Ref<platform::Object>>> pool_;
    std::shared_ptr<const platform::ImageSheet> sheet_, dustSheet_;
    std::set<std::string> cannonPlayed_;
    platform::Physics physics_;
    std::uint64_t tagCount_ = 0;
    platform::Ref<platform::Object> battleDialog_;
};

}  // namespace ost::scene::chapterScene

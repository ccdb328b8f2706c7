#pragma once
// The popup in which the player picks the minister who fights next in a battle that sends ministers one by one:
// cards in a scrolling grid of three per row with each one's power and fight state, Select, Recover (spending one
// campaign order) and an order button. The battle mode owns the list, the states and the recovery; the dialog only
// shows them and calls back.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameUI/popups/popups.hpp"
#include "modules/court/ministerRecords.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::gameUi {

/// The item that lets a minister fight again.
inline constexpr std::int64_t kCampaignOrderItem = 512;

/// A minister's state in such a battle.
enum class BattleState : int { mayFight = 0, foughtMayRecover = 1, foughtFinally = 2 };

struct FightMinister {
    std::int64_t CounsellorId = 0;
    std::int64_t Lv = 1;
    BattleState state = BattleState::mayFight;
};

struct FightMinistersOptions {
    std::optional<std::string> title;
    std::optional<std::vector<FightMinister>> counsellors;  ///< absent: the unlocked ministers, unsorted
    std::optional<FightMinister> counsellorDispatched;
    bool sortFlag = false;
    /// The list in the order of the new flag; nothing keeps `counsellors`.
    std::function<std::optional<std::vector<FightMinister>>(bool sortFlag)> sortListener;
    std::function<void(const FightMinister&)> battleListener;
    /// Recovers the minister and calls `done` on success.
    std::function<void(std::int64_t ministerId, std::function<void()> done)> recoverListener;
    std::function<void()> closeListener;
    bool systemTyp = false;  ///< a lack of the item takes the shortage road instead of a toast
    platform::Ref<platform::Group> parent;
};

class FightMinistersDialog : public PopupBox {
public:
    explicit FightMinistersDialog(platform::Stage& stage) : PopupBox(stage) {}
    platform::Ref<toolkit::myWidget::Button> btnSort;
    platform::Ref<platform::Group> grid;
    bool sortFlag() const { return o_.sortFlag; }

    void setup(FightMinistersOptions options);

private:
    void fill(const std::vector<FightMinister>& list);
    platform::Ref<platform::Object> card(const FightMinister& record);
    void select(const FightMinister& record);
    void recover(const FightMinister& record, const platform::Ref<platform::Group>& place);
    void flipOrder();
    FightMinistersOptions o_;
    std::vector<FightMinister> shown_;
    platform::Ref<platform::Group> content_;
    platform::Ref<platform::ScrollView> view_;
};

/// The dialog; the caller inserts it.
platform::Ref<FightMinistersDialog> craeteFightMinistersDialog(FightMinistersOptions options);

}  // namespace ost::gameUI::gameUi

#pragma once
// The top bar of the main map: the player's role block (head, rank name, power), which opens the rank overlay, and
// under it the shared resource bar. It follows the role record's "upDateInfo" announcements and lights the head
// while the player holds enough experience for the next rank.
//
// What callers may rely on:
// - The bar is returned detached; the caller inserts it and keeps it. It listens until it is removed.
// - `RoleInfoDialog::updateInfo` and `updateVip` always act on the most recently built bar.

#include <string>
#include <vector>

#include "base/lifetime.hpp"
#include "frame/module.hpp"
#include "gameUI/icons/resourceBar.hpp"
#include "platform/display/object.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::placeMap {

class TopBar : public platform::Group {
public:
    explicit TopBar(platform::Stage& stage) : Group(stage) {}

    static constexpr std::string_view kUpOfficerScene = "scene.character.upOfficerScene";

    /// The bar applies "upDateInfo" keys only while this is set.
    bool isNeedEvent = true;
    platform::Ref<platform::Group> roleInfoGroup;
    platform::Ref<platform::Group> headGroup;
    platform::Ref<platform::Object> imgLightBottom;  ///< the promotion-ready effect
    platform::Ref<toolkit::myUi::OutlineText> txtVip;
    platform::Ref<toolkit::myUi::OutlineText> txtPower;
    platform::Ref<platform::Text> txtLv;
    platform::Ref<toolkit::myWidget::Button> btnRole;
    platform::Ref<gameUI::gameUi::ResourceBar> resBar;

    /// Applies changed role fields in their order, then the promotion-ready rule once.
    void updateInfo(const std::vector<std::string>& keys);
    /// Rebuilds the VIP plate's label (the same at every level).
    void updateVip(std::int64_t vipLv);
    /// Shows the promotion-ready effect exactly when the next rank exists and its experience is held.
    void applyPromotionRule();
    void buildHead();
};

/// Builds a new bar (the argument, the map's scene group, is not read) and makes it the latest one.
platform::Ref<TopBar> newTopBar(platform::Group* scene = nullptr);

/// The bar module: which bar is the latest, for callers that update it from outside.
class RoleInfoDialog : public frame::Module {
public:
    void updateInfo(const std::vector<std::string>& keys) {
        if (auto* bar = latest_.get()) bar->updateInfo(keys);
    }
    void updateVip(std::int64_t vipLv) {
        if (auto* bar = latest_.get()) bar->updateVip(vipLv);
    }
    platform::Ref<TopBar> latest() const { return latest_; }
    void setLatest(platform::Ref<TopBar> bar) { latest_ = std::move(bar); }

private:
    platform::Ref<TopBar> latest_;
};

}  // namespace ost::scene::placeMap

/*
 * Draws the small badges of ministers and decides what follows a reward. The badge factories only
 * create and place a group; its stars or peerage pictures appear when update is called, and each
 * update clears the earlier ones first, so a badge can be reused. The halo badge owns a star row
 * and lets the row's answer decide whether the whole badge is visible.
 */
#include "gameUI/figures/ministerBadges.hpp"

#include <fmt/format.h>

#include "frame/configs.hpp"
#include "frame/module.hpp"
#include "frame/reLib.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/ministerTables.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::ministerUI {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

// ---- Star rows

StarsShown StarRow::update(int n) {
    // The old stars go before the count is checked, so a count that cannot be shown leaves none
    // behind.
    for (auto& s : stars) s.remove();
    stars.clear();
    // Rounds up to whole tiers: 12 gives (12 + 4) / 5 = 3 and 10 gives 14 / 5 = 2. Zero and
    // negative counts have no tier.
    const int tier = n <= 0 ? 0 : (n + STARS_LIMITED - 1) / STARS_LIMITED;
    if (tier == 0 || n > kMaxStars) {
        isVisible = false;
        return tier == 0 ? StarsShown::none : StarsShown::beyondRange;
    }
    // An earlier update may have hidden the row.
    isVisible = true;
    // A full tier leaves remainder 0 and must show five stars, not none: 10 shows five stars of
    // tier 2, 12 shows two of tier 3.
    const int c = n % STARS_LIMITED == 0 ? STARS_LIMITED : n % STARS_LIMITED;
    for (int i = 1; i <= c; ++i) {
        auto star = frame::newImage(Parent(*this), fmt::format("assets/unpack/other/halo_break/{}.png", tier));
        // Centres the row on x 0. With spacing 17, two stars stand at -8.5 and 8.5, and five run
        // from -34 to 34.
        star->x = (i - 0.5 - c / 2.0) * offsetX;
        stars.push_back(star);
    }
    return StarsShown::row;
}

Ref<StarRow> getStars(const StarsOptions& o) {
    auto row = platform::create<StarRow>(Parent(o.parent));
    row->x = o.x, row->y = o.y;
    row->offsetX = o.offsetX;
    return row;
}

// ---- Peerage badges

PeerageBadge& PeerageBadge::update(const modules::RoleCounsellor& info, bool previous) {
    while (numChildren() > 0) children().back()->removeSelf();
    // The badge is already empty at this point, so an index without a row leaves it blank.
    int index = frame::mod<modules::MinisterMod>().getIndexByMInfo(info);
    if (previous) --index;
    const auto& rows = frame::mod<frame::ConfigTables>().table<modules::PeerageUICfg>("peerageUICfg").iconCfg;
    const auto it = rows.find(index);
    if (it == rows.end()) return *this;  // the first step has no step before it
    const auto& row = it->second;
    frame::newImage(Parent(*this), fmt::format("assets/unpack/icon/honor/{}.png", row.iconId));
    for (const auto& place : row.star) {
        auto star = frame::newImage(Parent(*this), fmt::format("assets/unpack/icon/honor/star{}.png", row.starId));
        star->x = place.x, star->y = place.y;
        // Rotation and scale are optional in the configuration; a star without them keeps those of
        // a new picture.
        if (place.rotation) star->rotation = *place.rotation;
        if (place.scale) star->xScale = star->yScale = *place.scale;
    }
    return *this;
}

// Returns the badge so that calls can be chained after update; an empty fn is allowed and does
// nothing.
PeerageBadge& PeerageBadge::play(const std::function<void(PeerageBadge&)>& fn) {
    if (fn) fn(*this);
    return *this;
}

Ref<PeerageBadge> getPeerageIcon(const PeerageIconOptions& o) {
    auto badge = platform::create<PeerageBadge>(Parent(o.parent));
    badge->x = o.x, badge->y = o.y;
    badge->xScale = badge->yScale = o.scale;
    return badge;
}

// ---- Halo badges

HaloBadge& HaloBadge::update(int n) {
    // Only a count above 25 hides the badge. At 0 the row hides itself while the halo picture
    // stays.
    if (auto* row = starRow.get()) isVisible = row->update(n) != StarsShown::beyondRange;
    return *this;
}

platform::Ref<platform::Image> haloPicture(platform::Parent parent, std::int64_t counsellorType, std::int64_t haloNum) {
    auto cut = toolkit::packImg::create(std::move(parent), kMinisterPack,
                                        fmt::format("auraIcon_{}_{}", counsellorType, haloNum));
    return cut ? cut->picture : platform::Ref<platform::Image>{};
}

Ref<HaloBadge> getHaloIcon(const HaloIconOptions& o) {
    auto badge = platform::create<HaloBadge>(Parent(o.parent));
    const auto frameName = fmt::format("auraIcon_{}_{}", o.counsellorType, o.haloNum);
    auto cut = toolkit::packImg::create(Parent(badge), kMinisterPack, frameName);
    const double height = cut && cut->picture ? cut->picture->height() : 0;
    if (cut) badge->picture = cut->picture;
    // The stars sit half the picture's height below the badge's origin, y 40 for a picture 80
    // high, or at the origin when the sheet lacks the picture.
    badge->starRow = getStars({.parent = badge, .y = height / 2});
    return badge;
}

// ---- After a reward of ministers

void ministerUnlockOrGuide(MinisterUnlockOptions o) {
    // New ministers take precedence over the tip, and when there are any the function ends there,
    // even if no animation hook is set. The listener is called only from the tip's OK button.
    auto& u = ui();
    auto parent = o.parent ? o.parent : u.root();
    const auto answer = frame::mod<modules::MinisterMod>().getHaloMinisterData(o.data, o.ministerId);
    const auto& hooks = gameUiHooks();
    if (!answer.tMinisterId.empty()) {
        if (hooks.ministerUnlockAnimation)
            if (auto shown = hooks.ministerUnlockAnimation(answer.tMinisterId); shown && parent)
                parent->insert(shown.lock());
        return;
    }
    if (!answer.ministerId) return;
    gameUi::createTipPrompt2({.parent = parent,
                              .str = answer.textTip,
                              .okListener =
                                  [listener = o.listener, id = *answer.ministerId] {
                                      if (listener) listener();
                                      if (const auto& open = gameUiHooks().openCrossServerMinister) open(id);
                                  },
                              .colorId = 1004,
                              .bgHeight = 260,
                              .txtPosY = -40,
                              .btnPosY = -30});
}

}  // namespace ost::gameUI::ministerUI

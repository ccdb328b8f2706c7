/*
 * Shows rewards in two ways: an icon that flies along a curve to a target, and a run of rising
 * notices for a list of gained items. `storeEffect` handles the single icon and chains flight,
 * fade, removal and listener. `show_fly_item` puts its list into a shared `FlyItemRun`, whose
 * `handleNext` takes one record per call and sends it to an attribute notice or a plain gain. The
 * notices share one start point and are drawn by the session's animations object.
 */
#include "gameUI/effects/rewardFlights.hpp"

#include <memory>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "modules/court/visitTables.hpp"
#include "modules/court/wivesMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::effects {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kArcRise = 150;    // the flight's control point stands this far above the start
constexpr double kFadeOutMs = 200;  // the icon's fade once it has arrived
constexpr double kVisitRise = 120;  // how far the visit and attribute notices rise
// Applies to item pictures in `handleGain`; the resources 1 to 5 and item 6 keep the notice's
// default scale.
constexpr double kItemIconScale = 0.6;
// The bound itself is excluded: 10000 still takes its picture from the props folder, 10001 from
// `universalItems`.
constexpr std::int64_t kUniversalFrom = 10000;

void fadeAndClean(const Ref<gameUi::ItemIcon>& icon, std::function<void()> listener) {
    platform::Tween fade;
    fade.alpha = 0, fade.time = kFadeOutMs;
    fade.onComplete = [icon, listener = std::move(listener)] {
        // An icon removed by someone else during the fade ends the chain here, without the
        // listener.
        if (!icon) return;
        icon.remove();
        if (listener) listener();
    };
    frame::reLib().to(icon, std::move(fade));
}

}  // namespace

std::string resourceIconPath(std::int64_t itemId) {
    // Indexed by item id, so the id must be 0 to 5. Id 1 gives "4.png" and id 4 gives "1.png".
    static constexpr int kIconNumber[] = {0, 4, 2, 3, 1, 5};  // gold, silver, food, soldiers, experience
    return "assets/unpack/icon/res/" + std::to_string(kIconNumber[itemId]) + ".png";
}

std::optional<FlyingIcon> storeEffect(StoreEffectOptions o) {
    const auto parent = o.parent.lock();
    // Checked before the icon is made, so a missing parent leaves no stray picture behind.
    if (!parent) return std::nullopt;
    auto& u = ui();
    Vec2 start{o.startX.value_or(u.HALF_W()), o.startY.value_or(u.HALF_H())};
    // Moves the start along with the list's scrolling: a start y of 600 in a list whose content
    // stands at -200 becomes 400. The end is not shifted.
    if (auto* list = o.list.get()) start.y += list->getContentPosition().y;
    const Vec2 end{o.endX.value_or(u.HALF_W()), o.endY.value_or(u.SCREEN_H())};
    auto icon = gameUi::getItemImage({.item = o.resType});
    // Either on top of the parent's children or at the position `childNum` among them.
    if (o.notChildIndex)
        parent->insert(icon.lock());
    else
        parent->insert(o.childNum, icon.lock());
    icon->xScale = o.scale.x, icon->yScale = o.scale.y;
    icon->x = start.x, icon->y = start.y;
    // Halfway across and 150 above the start, whatever the height of the end. From (100, 500) to
    // (300, 900) the control point is (200, 350).
    const Vec2 control{start.x + (end.x - start.x) * 0.5, start.y - kArcRise};
    // The caller's listener runs after the flight and the fade, so about `time` + 200 from now.
    gameUi::animations().curve(
        {.target = icon, .posT = {control, end}, .time = o.time, .listener = [icon, listener = std::move(o.listener)] {
             fadeAndClean(icon, listener);
         }});
    return FlyingIcon(icon);
}

// ---- The notices of a reward list

namespace {

/// One `show_fly_item` call: the list and the next record to handle.
struct FlyItemRun {
    ShowFlyItemOptions o;
    std::vector<FlyItem> list;
    std::size_t next = 0;  // 0-based

    // A run without a group is never stopped by this; only a group that was given and has since
    // been removed counts as gone.
    bool groupGone() const { return o.group && !o.group->exists(); }
    Vec2 start() const { return {o.startX.value_or(ui().HALF_W()), o.startY.value_or(ui().HALF_H())}; }

    void notice(toolkit::FlyTextOptions t, bool last) const {
        t.startPos = start();
        if (o.group) t.group = *o.group;
        // Handed to the notice itself, unlike `endListener`, which `handleNext` calls directly.
        if (last) t.listener = o.lastEndListener;
        gameUi::animations().show_fly_text(std::move(t));
    }
    void visitNotice(std::string text, bool last) const {
        notice({.text = std::move(text), .color = o.color, .offset = kVisitRise}, last);
    }

    void handleNext();
    bool handleAttribute(const FlyItem& record, const modules::ItemCfg& cfg, bool last) const;
    void handleGain(const FlyItem& record, bool last) const;
};

std::string wifeName(std::int64_t id) {
    const auto* wife = frame::mod<modules::WivesMod>().get_wives_setting(id);
    return wife ? wife->Name : std::string();
}

std::string withName(std::string_view key, std::string_view placeholder, std::int64_t wifeId) {
    auto& u = ui();
    return frame::sharpReplace(u.langFile(key), frame::TextArgMap{{std::string(placeholder), wifeName(wifeId)}},
                               u.langCode());
}

// An attribute gain of a minister or wife; false when the record is not one.
bool FlyItemRun::handleAttribute(const FlyItem& record, const modules::ItemCfg& cfg, bool last) const {
    // The result tells `handleNext` whether the record is dealt with. True also covers the cases
    // below that show nothing, so such a record does not appear again as a plain gain.
    if (cfg.Type1 != 101 && cfg.Type1 != 102) return false;
    // `Id` wins over `BeautyId`. With neither, the record is treated as an ordinary gain.
    const auto holder = record.Id ? record.Id : record.BeautyId;
    if (!holder) return false;
    switch (record.ItemId) {
        case 1100: {
            if (o.noUnlockTips) break;
            const auto& favors = frame::mod<session::DataMod>().getTcData<modules::TcVisitFavorRow>("TcVisitFavor");
            // The favor must match exactly; a value between two rows shows no tip.
            for (const auto& row : favors)
                if (row.Favor == record.Num) {
                    visitNotice(frame::sharpReplace(row.UnlockTips, frame::TextArgMap{{"npc", wifeName(*holder)}},
                                                    ui().langCode()),
                                last);
                    break;
                }
            break;
        }
        case 1101:
            visitNotice(withName("FindScene_FindAutoDialog_Text_VisitBeauty1", "name", *holder), last);
            break;
        case 1104:
            visitNotice(withName("FindScene_FindAutoDialog_Text_Meet", "npc", *holder), last);
            break;
        case 1105:
            visitNotice(ui().langFile("FindScene_FindAutoDialog_Text_Nothing"), last);
            break;
        case 1000:
            break;
        default: {
            const std::string text = cfg.Name + "+" + std::to_string(record.Num);
            const auto& details = o.ministerDetails;
            // The render index counts from 1. A 0 wraps round to the largest size and fails the
            // bounds check below.
            const auto index = std::size_t(o.nowMinisterRenderIndex - 1);
            if (details && details->view) {
                // While the minister view is there, the text, such as "Name+5", goes to that
                // minister's cell in place of a rising notice.
                if (index < details->cell.size() && details->cell[index]) details->cell[index](text);
            } else {
                notice({.text = text, .offset = kVisitRise}, last);
            }
        }
    }
    return true;
}

void FlyItemRun::handleGain(const FlyItem& record, bool last) const {
    // Zero and negative amounts are not announced.
    if (record.Num <= 0) return;
    auto& u = ui();
    toolkit::FlyTextOptions t{
        .text = frame::sharpReplace(u.langFile("Public_Plus_Type"), frame::TextArg(record.Num), u.langCode())};
    const auto id = record.ItemId;
    if (id >= 1 && id <= 5) {
        t.url_img = resourceIconPath(id);
    } else {
        t.url_img = id > kUniversalFrom ? "universalItems/" + std::to_string(id) + ".png"
                                        : "assets/unpack/icon/props/icon/" + std::to_string(id) + ".png";
        if (id != 6) t.xScale = t.yScale = kItemIconScale, t.itemId = id;
    }
    notice(std::move(t), last);
}

void FlyItemRun::handleNext() {
    if (next >= list.size() || groupGone()) return;
    const FlyItem record = list[next];
    const bool last = next + 1 == list.size();
    // Advanced before the record is handled, so the early returns below cannot make the next call
    // repeat it.
    ++next;
    if (record.EmptyEvent) {
        visitNotice(ui().langFile("FindScene_FindAutoDialog_Text_Nothing"), last);
        return;
    }
    if (const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(record.ItemId)) {
        // Items of this kind are passed over without a notice.
        if (cfg->Type1 == 1 && cfg->Type2 == 9) return;
        if (handleAttribute(record, *cfg, last)) {
            if (last && o.isPlayEffect && o.endListener) o.endListener();
            return;
        }
    }
    // Reached by records with no item settings and by those that are not attribute gains.
    handleGain(record, last);
    // Called as soon as the last record has been handled, while its notice may still be rising;
    // `lastEndListener` is the one that goes with the notice.
    if (last && o.isPlayEffect && o.endListener) o.endListener();
}

std::vector<FlyItem> currentRewards() {
    std::vector<FlyItem> out;
    // Copies id, amount and holder only; the other fields of the record keep their defaults.
    for (const auto& r : frame::mod<modules::ItemMod>().getTempItemData())
        out.push_back({.ItemId = r.ItemId, .Num = r.Num, .Id = r.Id});
    return out;
}

}  // namespace

void show_fly_item(ShowFlyItemOptions o) {
    auto run = std::make_shared<FlyItemRun>();
    run->list = o.tempAddItem ? *o.tempAddItem : currentRewards();
    // Extra items only accompany a list: when the main list is empty they are dropped and nothing
    // is shown.
    if (!run->list.empty()) run->list.insert(run->list.end(), o.extraItem.begin(), o.extraItem.end());
    run->o = std::move(o);
    if (run->list.empty()) return;
    run->handleNext();
    // The first record was handled above, so four records need three more calls. The check keeps a
    // count of 0 from being passed, and the captured `run` keeps the list alive until the calls
    // are over.
    if (run->list.size() > 1)
        frame::reLib().delayedCall(0, [run] { run->handleNext(); }, {.iterations = int(run->list.size() - 1)});
}

}  // namespace ost::gameUI::effects

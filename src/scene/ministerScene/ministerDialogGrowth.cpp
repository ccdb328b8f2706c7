// The minister's growth pop-ups: the peerage (or break) pop-up, the celebration after a promotion, the book upgrade
// pop-up, the halo break box and the short-item dialog that they send a player to.

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/attributeDisplays.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/ministerBadges.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/popups.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/ministerScene/haloBreakBox.hpp"
#include "scene/ministerScene/ministerComponent.hpp"
#include "scene/ministerScene/ministerDialog.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ministerScene::ministerDialog {

using gameUI::gameUi::selfOf;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Item ids. kShortItemFrom is a border rather than an item: a missing promotion item above 540
// opens the short-item dialog, one at or below it goes to the item module's action 10307.
constexpr std::int64_t kBreakItem = 583, kScrollItem = 581, kBookExp = 1006, kShortItemFrom = 540;
constexpr const char* kArrow = "assets/unpack/other/arrow_right.png";
constexpr const char* kPanelPicture = "assets/unpack/image9/image26.png";
constexpr const char* kRowPicture = "assets/unpack/image9/image6.png";
constexpr const char* kBanner = "assets/unpack/other/banner.png";
constexpr const char* kBookUpTag = "bookUpFly";
// The book pop-up's upgrade rows, from the pop-up's centre. The main task's book guide cuts its hole over the first
// row's button at (HALF_W + 200, HALF_H + 40).
constexpr double kFirstBookRowY = 40, kBookRowStep = 110, kBookUpX = 200;

modules::MinisterMod& ministers() { return frame::mod<modules::MinisterMod>(); }
modules::ItemMod& items() { return frame::mod<modules::ItemMod>(); }

// An id without a configuration gives an empty name, so the sentences built from it still form.
std::string itemName(std::int64_t id) {
    const auto* cfg = items().getItemCfg(id);
    return cfg ? cfg->Name : std::string();
}

Ref<platform::Text> text(Group& parent, const std::string& s, double x, double y, double size,
                         toolkit::Colour colour = 1001) {
    return toolkit::common::createText(Parent(parent), s, x, y, size, colour);
}

// No parent is passed on, so the finished pop-up has to be inserted by whoever receives it.
Ref<gameUI::gameUi::PopupBox> titledPopup(const std::string& title, double w, double h, const Ref<Group>& body) {
    return gameUI::gameUi::createPopupBoxBgAdd(
        {.bottom_bg = {.width = w, .height = h}, .other_bg = body, .title = title});
}

// ---- The peerage pop-up

/// One slot of a cost: the item's icon and its counter.
struct Slot {
    // need is the amount asked for, not the amount held; the held count is looked up again at each
    // refresh.
    std::int64_t itemId = 0, need = 0;
    Ref<gameUI::gameUi::ItemIcon> icon;
    Ref<platform::Text> counter;
};

// The body of the peerage pop-up. createPromotKnight fills the fields and slots, refreshSlots
// compares the slots with the player's items, and press either sends the promotion or leads the
// player to the missing item. The same body serves promotion and break; breakMode picks the texts
// and the way out.
class KnightPopup : public Group {
public:
    explicit KnightPopup(platform::Stage& stage) : Group(stage) {}
    std::int64_t id = 0;
    // ready is worked out by refreshSlots and is valid only right after it has run. A cost without
    // slots leaves it true.
    bool breakMode = false, ready = true;
    std::vector<Slot> slots;
    Ref<Group> shortParent;
    std::function<void()> callBack;
    // The frame around this body. It is set after the body is complete, because the frame is built
    // from the body; press needs it to close the pop-up.
    Ref<gameUI::gameUi::PopupBox> box;

    void refreshSlots() {
        // Start from true and let a single short slot turn it off. With 3 held of 5 needed the
        // slot gets the fill colour and counter colour 1008, and ready becomes false whatever the
        // other slots hold.
        ready = true;
        for (auto& s : slots) {
            const std::int64_t have = items().getItemCount(s.itemId);
            const bool enough = have >= s.need;
            if (!enough) ready = false;
            if (s.icon) {
                if (enough)
                    toolkit::common::cancelFillColor(*s.icon);
                else
                    toolkit::common::setFillColor(*s.icon);
            }
            if (s.counter) {
                s.counter->setText(
                    trFill("Public_Proportion_Type", frame::TextArgMap{{"have", have}, {"need", s.need}}));
                toolkit::common::setNewFontColorId(*s.counter, enough ? 1006 : 1008);
            }
        }
    }

    void press() {
        // Items can change while the pop-up is open, so the count is taken again here; a stale
        // ready could send a request that the player cannot pay.
        refreshSlots();
        if (ready) {
            // The pop-up closes without waiting for the answer. callBack is therefore copied into
            // the handler, which must not touch this object.
            ministers().action10103(id, {[cb = callBack] {
                                        if (cb) cb();
                                    }});
            if (box) box->onClose();
            return;
        }
        auto self = selfOf(*this);
        const auto refresh = [self] {
            if (auto* p = self.get()) p->refreshSlots();
        };
        if (breakMode) {
            const std::int64_t ministerId = id;
            // A break names the fixed break item instead of looking through the slots for the one
            // that is short.
            showShortItemDialog(
                {.parent = shortParent,
                 .itemId = kBreakItem,
                 .listener =
                     [self, ministerId] {
                         // If this pop-up still stands, a recount is enough. If it has gone, the
                         // player is taken back to the same minister with the break pop-up
                         // requested.
                         if (auto* p = self.get()) return p->refreshSlots();
                         gameUI::skipScene::show(
                             gameUI::skipScene::MINISTER_SCENE,
                             {.ministerId = ministerId, .crossService = true, .popType = std::string("break")});
                     },
                 .clickListener = [] { ui().back().clean(); }});
            return;
        }
        const auto* r = ministers().get_minister_info(id);
        // Here the short item is derived from the next step's cost list. Without a record or a
        // next step the id stays 0, and 0 ends the press with nothing shown.
        const auto* next = r ? ministers().get_peerages(*r, 2) : nullptr;
        const std::int64_t missing = next ? ministers().getKnightedId(next->ConsumeItem) : 0;
        if (missing == 0) return;
        // Item 581 lies above the border of 540 and opens the dialog, which recounts the slots
        // once the item is held; item 540 itself takes the other branch.
        if (missing > kShortItemFrom) {
            showShortItemDialog({.parent = shortParent, .itemId = missing, .listener = refresh});
        } else {
            items().action10307(missing);
        }
    }
};

}  // namespace

// Builds the body first, then the frame around it, and returns the frame. The record supplies the
// current step for the left side and the next step for the right side and for the cost.
Ref<Group> createPromotKnight(const PromotKnightOptions& o) {
    auto& m = ministers();
    const auto* r = m.get_minister_info(o.id);
    const auto* cur = r ? m.get_peerages(*r, 1) : nullptr;
    const auto* next = r ? m.get_peerages(*r, 2) : nullptr;
    // Past the last step there is nothing to promote to.
    if (!r || !next) return {};
    auto body = platform::create<KnightPopup>(ui().stage());
    body->id = o.id;
    body->callBack = o.callBack;
    body->shortParent = o.parent;
    // Decided once, from the level at opening; the caption, the button text, the title and the way
    // out for a missing item all follow it.
    body->breakMode = m.getIsBreakableByLv(r->Lv);
    auto panel = gameUI::gameUi::createNinePatchImgWithType(
        {.imgPath = kPanelPicture, .cornerWidth = 20, .cornerHeight = 20, .width = 600, .height = 300});
    body->insert(panel.lock());
    panel->y = -200;
    // The pop-up's scale, on the figure's own, and the minister's place scale of the figure table.
    auto figure = gameUI::gameUi::draw_minister({.id = o.id, .isSkeleton = true, .skeletonScale = 0.48 * kFigureScale});
    body->insert(figure.lock());
    figure->x = 0, figure->y = -210;
    // A missing row gives empty texts instead of a crash. That matters for the left side, as only
    // the next step has been checked above.
    const auto side = [&](const modules::TcPeeragesUpgradeRow* row, double x, toolkit::Colour c) {
        text(*body, row ? row->Describe : "", x, -30, 28, c);
        text(*body, row ? std::to_string(row->LvLimit) : "", x, 10, 26, c);
    };
    side(cur, -170, 1004);
    auto arrow = frame::newImage(Parent(body), kArrow);
    arrow->y = -10;
    side(next, 170, 1007);
    text(
        *body,
        tr(body->breakMode ? "MinisterScene_MiniSterDialog_TxtBreakItem" : "MinisterScene_MiniSterDialog_TxtNeedProps"),
        0, 60, 24, 1004);
    const auto& cost = next->ConsumeItem;
    for (std::size_t i = 0; i < cost.size(); ++i) {
        // A cost entry is an id followed by an amount; a shorter one is skipped, since reading its
        // second number would run past its end. The places are worked out from the full list, so a
        // skipped entry leaves a gap.
        if (cost[i].size() < 2) continue;
        Slot s{.itemId = cost[i][0], .need = cost[i][1]};
        // Spreads the icons 150 apart around the centre: two entries land at -75 and 75, three at
        // -150, 0 and 150.
        const double x = (double(i) - double(cost.size() - 1) / 2) * 150;
        s.icon = gameUI::gameUi::getItemImage(
            {.item = gameUI::gameUi::IconItem(modules::ItemRecord{.ItemId = s.itemId, .Num = s.need}),
             .isShowDetail = true});
        body->insert(s.icon.lock());
        s.icon->xScale = s.icon->yScale = 0.7;
        s.icon->x = x, s.icon->y = 140;
        s.counter = text(*body, "", x, 210, 22);
        body->slots.push_back(s);
    }
    // The counters were created empty; this first count fills them and colours the slots, and must
    // follow the loop that collects them.
    body->refreshSlots();
    auto self = Ref<KnightPopup>(body);
    auto button =
        toolkit::myWidget::newButton({.parent = body,
                                      .default_ = toolkit::myWidget::kBtn2,
                                      .y = 290,
                                      .text = tr(body->breakMode ? "MinisterScene_MiniSterDialog_TxtBreak"
                                                                 : "MinisterScene_MiniSterDialog_Btn_BtnKnighted"),
                                      .onRelease = [self] {
                                          // The button refers to the body through a reference that
                                          // is tested on each press, so a press after the body has
                                          // gone does nothing.
                                          if (auto* p = self.get()) p->press();
                                      }});
    button->name = "promote";
    body->box = titledPopup(
        tr(body->breakMode ? "MinisterScene_MiniSterDialog_TxtTitle2" : "MinisterScene_MiniSterDialog_TxtTitle"), 650,
        780, body);
    return body->box;
}

// Meant to run once the record already holds the new peerage: offset 1 then gives the step just
// reached and -1 the step left behind. The dialog plays its entry, refuses to close for its first
// second and after that closes by a tap or the back key.
Ref<Group> createPromotSuccess(const PromotSuccessOptions& o) {
    auto& u = ui();
    auto& m = ministers();
    auto group = platform::create<Group>(u.stage());
    const auto* r = m.get_minister_info(o.id);
    // Without a record the caller gets a bare group that has neither been filled nor inserted into
    // the parent.
    if (!r) return group;
    const auto* prev = m.get_peerages(*r, -1);
    const auto* cur = m.get_peerages(*r, 1);
    // Shared by the tap handler and the one-second timer, which both outlive this function; a
    // plain local would be gone by the time they run.
    auto closeOn = std::make_shared<bool>(false);
    auto layer = gameUI::gameUi::createTapLayer({.alpha = 0.8, .parent = Parent(group)});
    auto content = platform::create<Group>(Parent(group));
    content->x = u.HALF_W(), content->y = u.HALF_H();
    gameUI::gameUi::animations().applyShowPopup({.target = content});
    if (auto light = gameUI::gameUi::playSprite(*group, "patronize", 1, 0, false))
        light->x = u.HALF_W(), light->y = 150;
    auto banner = frame::newImage(Parent(content), kBanner);
    banner->y = -330;
    auto title = text(*content, tr("MinisterScene_MiniSterDialog_Txt_TxtSuccess"), 0, -335, 56, 101);
    toolkit::myUi::gradientText(*title);
    // At peerage 1 there is no earlier badge to draw, so the left side stays empty.
    if (r->Peerages >= 2) {
        auto before = gameUI::ministerUI::getPeerageIcon({.parent = content, .x = -170, .y = -170});
        before->update(*r, true);
    }
    auto after = gameUI::ministerUI::getPeerageIcon({.parent = content, .x = 170, .y = -170});
    after->update(*r);
    // The new badge starts invisible and fades in after a delay of 500, so the old one is seen
    // first.
    after->alpha = 0;
    frame::reLib().to(after, {.alpha = 1, .delay = 500, .time = 100});
    struct RowSpec {
        std::string left, right, label;
    };
    // The rows compare description, level cap and book level cap, old on the left and new on the
    // right. A missing step leaves its side empty.
    const RowSpec rows[3] = {
        {prev ? prev->Describe : "", cur ? cur->Describe : "", ""},
        {prev ? std::to_string(prev->LvLimit) : "", cur ? std::to_string(cur->LvLimit) : "",
         tr("MinisterScene_MiniSterDialog_Txt_TxtLvLimit")},
        {prev ? std::to_string(prev->TalentLvLimit) : "", cur ? std::to_string(cur->TalentLvLimit) : "",
         tr("MinisterScene_MiniSterDialog_Txt_TxtBookLimit")},
    };
    for (int i = 0; i < 3; ++i) {
        // The rows lie at -40, 20 and 80; the first one holds words and keeps the plain colour,
        // while the two caps on the right get colour 1006.
        const double y = -40 + 60 * i;
        text(*content, rows[i].left, -200, y, 28);
        text(*content, rows[i].label, 0, y, 24, 1010);
        text(*content, rows[i].right, 200, y, 28, i == 0 ? toolkit::Colour(1001) : toolkit::Colour(1006));
    }
    // The award is an item id followed by an amount, so fewer than two numbers means there is no
    // award line to show.
    if (cur && cur->Award.size() >= 2)
        text(*content,
             trFill("MinisterScene_MinisterDialog_CreatePromotSuccess_TxtAword",
                    frame::TextArgMap{{"name", itemName(cur->Award[0])}, {"addNum", cur->Award[1]}}),
             0, 170, 26, 1006);
    frame::reLib().delayedCall(100,
                               [content, after] {
                                   // The content can be removed before the delay ends, so both
                                   // targets are looked up again and tested.
                                   if (auto* c = content.get()) gameUI::gameUi::playSprite(*c, "light6", 2);
                                   if (auto* a = after.get()) gameUI::gameUi::playSprite(*a, "light7", 1);
                               },
                               {.owner = group->owner()});
    frame::mod<session::MusicMod>().play("common", "minister_rank_up");
    // The first second cannot be closed.
    // Removed within its first second (a logout, its parent closing), the dialog gives the key back all the same.
    frame::BackHold hold;
    u.back().holdBack(hold, *group);
    // Both the tap and the back key lead here. The second call finds the group gone and returns,
    // so the removal happens once; the hold is released first so that the key does not stay
    // blocked.
    auto closeNow = [group, hold] {
        if (!group) return;
        hold.release();
        group.remove();
    };
    *layer.onTap = [closeOn, closeNow] {
        // Taps during the first second are swallowed: the flag is still false and nothing closes.
        if (*closeOn) closeNow();
    };
    frame::reLib().delayedCall(1000,
                               [closeOn, group, closeNow, hold] {
                                   *closeOn = true;
                                   // The hold is given up before the close handler is registered,
                                   // so from here on the back key closes the dialog instead of
                                   // being blocked. The handler is tied to the group's owner.
                                   hold.release();
                                   if (group) ui().back().addEvent(closeNow, group->owner());
                               },
                               {.owner = group->owner()});
    if (auto* p = o.parent.get()) p->insert(group.lock());
    return group;
}

// ---- The book upgrade pop-up

namespace {

// The body of the book upgrade pop-up: the levels at the top and three rows that each pay in
// another way. Row 1 uses the book's own item, row 2 the scroll and row 3 the minister's book
// experience. Levels and amounts are read live, so after an answer the refresh methods are enough
// to bring the texts up to date.
class BookPopup : public Group {
public:
    explicit BookPopup(platform::Stage& stage) : Group(stage) {}
    BookUpGradeOptions o;
    // Copies of the table rows rather than pointers, so the pop-up does not depend on how long the
    // tables keep theirs. star keeps its default values if no row matches the book's star level.
    modules::TcTalentRow book;
    modules::TcStarRow star;
    Ref<platform::Text> leftLv, leftAttr, rightLv, rightAttr;
    // Rows count from 1 and these arrays from 0, so row 3 is at index 2.
    std::array<Ref<platform::Text>, 3> captions, chances;
    Ref<platform::Object> icon;

    // Searches the minister's talent entries, where the first number is the book and the second
    // its level. The level passed in at opening is used only if the record or the entry is
    // missing.
    std::int64_t level() const {
        if (const auto* r = ministers().get_minister_info(o.id))
            for (const auto& e : r->Talent)
                if (e.size() >= 2 && e[0] == o.aptiId) return e[1];
        return o.aptiLv;
    }
    // Returns 0 when the record or its step is missing. As the callers test limit() <= level, the
    // book then counts as capped and no request is sent.
    std::int64_t limit() const {
        const auto* r = ministers().get_minister_info(o.id);
        const auto* cur = r ? ministers().get_peerages(*r, 1) : nullptr;
        return cur ? cur->TalentLvLimit : 0;
    }
    std::string attrLine(std::int64_t lv) const {
        // The attribute grows by the star level with each book level: a book of 4 stars at level 6
        // shows 24, and 28 on the right for level 7.
        return trFill("Public_NameNLv",
                      frame::TextArgMap{{"name", tr(attributeKey(book.TalentType))}, {"lv", book.StarLevel * lv}});
    }
    void refreshLevels() {
        const std::int64_t lv = level();
        const auto lvText = [](const std::string& v) {
            return trFill("MinisterScene_MinisterDialog_CreateBookUpGrade_UpdateInfo_TxtLv", frame::TextArg(v));
        };
        leftLv->setText(lvText(std::to_string(lv)));
        leftAttr->setText(attrLine(lv));
        // At the cap there is no next level to preview, so the right side turns to the maximum
        // texts. The test is not a plain equality, so a level above the cap is covered too.
        if (limit() <= lv) {
            rightLv->setText(lvText(tr("Public_Max")));
            rightAttr->setText(trFill("MinisterScene_MinisterDialog_CreateBookUpGrade_UpdateInfo_TxtAttrFull",
                                      frame::TextArg(tr(attributeKey(book.TalentType)))));
        } else {
            rightLv->setText(lvText(std::to_string(lv + 1)));
            rightAttr->setText(attrLine(lv + 1));
        }
        // Attribute names differ in length between languages; both lines are fitted to a width of
        // 180, starting from size 24, after their texts have been set.
        for (auto* t : {leftAttr.get(), rightAttr.get()})
            if (t) t->setFontSize(toolkit::common::reduceFontSize({.textObj = t, .size = 24, .limitWidth = 180}));
    }
    // Gives the amount held and the amount needed for a row. Rows 1 and 2 share one need, the star
    // row's ConsumeScroll, but count different items; row 3 compares the minister's AptitudeExp
    // with ConsumeExp.
    std::pair<std::int64_t, std::int64_t> haveNeed(int row) const {
        if (row == 3) {
            const auto* r = ministers().get_minister_info(o.id);
            return {r ? r->AptitudeExp : 0, star.ConsumeExp};
        }
        return {items().getItemCount(row == 1 ? book.BookId() : kScrollItem), star.ConsumeScroll};
    }
    void refreshCaption(int row) {
        auto& t = captions[std::size_t(row - 1)];
        if (!t) return;
        const auto [have, need] = haveNeed(row);
        if (row == 3)
            t->setText(trFill("MinisterScene_MiniSterDialog_Txt_TxtBookExp",
                              frame::TextArgMap{{"hasExp", have}, {"needExp", need}}));
        else
            t->setText(trFill("MinisterScene_MiniSterDialog_Txt_TxtPropsNum",
                              frame::TextArgMap{{"name", itemName(row == 1 ? 500 + book.TalentType : kScrollItem)},
                                                {"hasNum", have},
                                                {"needNum", need}}));
        // Colour 1008 marks a row whose amount is below the need, the same colour the peerage
        // pop-up gives to a short counter.
        toolkit::common::setNewFontColorId(*t, have < need ? 1008 : 1004);
    }
    void showChance(int row, std::int64_t chance) {
        if (auto& t = chances[std::size_t(row - 1)])
            t->setText(trFill("MinisterScene_MiniSterDialog_Txt_TxtProbability", frame::TextArg(chance)));
    }
    // One press on a row. Supplies are checked first and the level cap second; each refusal plays
    // the grey button sound and returns before a request is made.
    void up(int row) {
        namespace guide = gameUI::guide;
        auto& music = frame::mod<session::MusicMod>();
        // The guide moves to step 4 on the press itself, ahead of the checks, so a refused press
        // advances it as well.
        if (guide::isShowing("mainTaskMinisterBookGuide"))
            guide::createGuide({.guideType = guide::kOtherGuide, .stepName = "mainTaskMinisterBookGuide", .step = 4});
        const auto [have, need] = haveNeed(row);
        if (row == 3 && need > have) {
            toolkit::common::prompt(tr("MinisterScene_MiniSterDialog_Prompt_NoBookExp"));
            music.play("common", "button_grey");
            return;
        }
        if (row != 3 && have < 1) {
            items().action10307(row == 1 ? book.BookId() : kScrollItem);
            music.play("common", "button_grey");
            return;
        }
        // Kept for the answer handler: by then the record may hold the new level, and comparing
        // with this value is what tells success from failure.
        const std::int64_t before = level();
        if (limit() <= before) {
            music.play("common", "button_grey");
            toolkit::common::prompt(tr("MinisterScene_MiniSterDialog_Prompt_BookLvCapped"));
            return;
        }
        auto self = selfOf(*this);
        ministers().action10102(o.id, o.aptiId, row, {[self, row, before](std::int64_t lv, std::int64_t probability) {
                                    // The pop-up may have been closed while the request was under
                                    // way; nothing is drawn then.
                                    auto* p = self.get();
                                    if (!p) return;
                                    const bool success = lv > before;
                                    // Only a success changes the level, so the book's tile behind
                                    // the pop-up is updated in that case alone.
                                    if (success && p->o.itemBtn) p->o.itemBtn(p->o.sort);
                                    // A failed try can change the chance, but only row 1 has a
                                    // variable one; rows 2 and 3 stay at 100. A zero from the
                                    // answer is not shown and leaves the old text.
                                    if (row == 1 && probability) p->showChance(1, probability);
                                    p->resultEffect(success);
                                    p->refreshLevels();
                                    p->refreshCaption(row);
                                }});
    }
    // Plays the picture effect over the book, the sounds and a rising text. A success adds the
    // minister's voice and gets a golden gradient; a failure gets a pale one.
    void resultEffect(bool success) {
        auto& music = frame::mod<session::MusicMod>();
        if (icon)
            if (auto fx = gameUI::gameUi::playSprite(*this, success ? "bookUpgrade" : "bookUpFail", 2.5))
                fx->x = icon->x, fx->y = icon->y;
        if (success) {
            music.stop(true);
            music.playSpecialVoice("servant", o.id);
        }
        music.play("common", "button");
        music.play("common", success ? "book_lv_up_success" : "book_lv_up_fail");
        auto fly = text(*this,
                        tr(success ? "MinisterScene_MiniSterDialog_Prompt_UpSuccess"
                                   : "MinisterScene_MiniSterDialog_Prompt_UpFail"),
                        0, -220, 36);
        if (success)
            toolkit::myUi::gradientText(*fly, toolkit::Rgb{193, 147, 73}, toolkit::Rgb{255, 237, 130});
        else
            toolkit::myUi::gradientText(*fly, toolkit::Rgb{218, 210, 194}, toolkit::Rgb{249, 250, 252});
        fly->alpha = 0.2;
        // The text rises from -220 to -280 while it brightens, taking 400; the second transition
        // waits those 400, fades it for another 400 and then removes it. Without that removal each
        // press would leave a text behind.
        frame::reLib().to(fly, {.y = -280, .alpha = 1, .time = 400, .tag = kBookUpTag});
        frame::reLib().to(
            fly, {.alpha = 0.2, .delay = 400, .time = 400, .tag = kBookUpTag, .onComplete = [fly] { fly.remove(); }});
    }
};

}  // namespace

// Builds the body, fills it from the tables and the minister's record, and returns it inside a
// titled frame for the caller to insert.
Ref<Group> createBookUpGrade(const BookUpGradeOptions& o) {
    auto& m = ministers();
    const auto* book = m.get_treasure_cfg(o.aptiId);
    auto body = platform::create<BookPopup>(ui().stage());
    body->o = o;
    // An unknown book gives back the empty body without a frame, so the caller still receives a
    // valid group.
    if (!book) return body;
    body->book = *book;
    if (const auto* s =
            frame::mod<session::DataMod>().findTcRow<modules::TcStarRow>("TcStar", {{"StarLevel", book->StarLevel}}))
        body->star = *s;
    text(*body, book->Name, 0, -330, 30, 1004);
    auto pic = frame::newImage(Parent(body), fmt::format("assets/unpack/icon/book/{}.png", book->ImgId));
    pic->y = -240;
    body->icon = pic;
    auto stars = createStar({.num = int(book->StarLevel), .scale = 0.6, .dis = 24, .y = -165});
    body->insert(stars.lock());
    body->leftLv = text(*body, "", -170, -115, 24, 1004);
    body->leftAttr = text(*body, "", -170, -80, 24, 1004);
    auto arrow = frame::newImage(Parent(body), kArrow);
    arrow->y = -100;
    body->rightLv = text(*body, "", 170, -115, 24, 1007);
    body->rightAttr = text(*body, "", 170, -80, 24, 1007);
    body->refreshLevels();
    // Picture ids 1 to 4 map to the items 501 to 504, so 3 becomes 503; a larger id such as 12 is
    // used as the item id directly.
    const std::int64_t chanceOne = book->ImgId >= 1 && book->ImgId <= 4 ? 500 + book->ImgId : book->ImgId;
    // The star row gives the starting chance. If the minister's entry for this book carries a
    // third number, that one replaces it, so a chance changed by earlier tries is shown when the
    // pop-up opens again.
    std::int64_t probability = body->star.Probability;
    if (const auto* r = m.get_minister_info(o.id))
        for (const auto& e : r->Talent)
            if (e.size() >= 3 && e[0] == o.aptiId) probability = e[2];
    const std::int64_t icons[3] = {chanceOne, kScrollItem, kBookExp};
    const std::int64_t chance[3] = {probability, 100, 100};
    auto self = Ref<BookPopup>(body);
    for (int row = 1; row <= 3; ++row) {
        // Gives 40, 150 and 260 for the three rows. The first one has to stay at 40 for the guide
        // hole described above.
        const double y = kFirstBookRowY + kBookRowStep * (row - 1);
        auto panel = gameUI::gameUi::createNinePatchImgWithType(
            {.imgPath = kRowPicture, .cornerWidth = 40, .cornerHeight = 40, .width = 600, .height = 100});
        body->insert(panel.lock());
        panel->y = y;
        auto icon = gameUI::gameUi::getItemImage(
            {.item = gameUI::gameUi::IconItem(modules::ItemRecord{.ItemId = icons[row - 1], .Num = 0}),
             .bgId = row == 3 ? 5 : 1});
        body->insert(icon.lock());
        icon->xScale = icon->yScale = 0.55;
        icon->x = -240, icon->y = y;
        body->captions[std::size_t(row - 1)] = toolkit::common::createText(Parent(body), "", -180, y - 18, 22, 1004, 1);
        body->chances[std::size_t(row - 1)] = toolkit::common::createText(Parent(body), "", -180, y + 18, 22, 1003, 1);
        // The caption text must be stored in the array before this call, because refreshCaption
        // returns early when it finds the slot empty.
        body->refreshCaption(row);
        body->showChance(row, chance[row - 1]);
        auto up = toolkit::myWidget::newButton({.parent = body,
                                                .default_ = toolkit::myWidget::kBtn2,
                                                .x = kBookUpX,
                                                .y = y,
                                                .defaultScale = 0.7,
                                                .text = tr("MinisterScene_MiniSterDialog_Btn_BtnUp"),
                                                .onRelease =
                                                    [self, row] {
                                                        if (auto* p = self.get()) p->up(row);
                                                    },
                                                .musicName = ""});
        // Rows are named up1 to up3, so each button can be told apart by its row.
        up->name = fmt::format("up{}", row);
    }
    return titledPopup(tr("Public_Talent"), 660, 800, body);
}

// ---- The halo break box

void HaloBreakBox::update(bool next) {
    const auto data = ministers().getHaloBreakData(counsellorId, next);
    // No data hides the whole box, button included. A later call that finds data shows it again,
    // so one box can be refilled in place.
    if (!data) {
        isVisible = false;
        return;
    }
    isVisible = true;
    if (first) first->setText(data->first);
    if (second) second->setText(data->second);
}

// The two value texts are created empty and nothing here fills them, so the caller has to run
// update before the box shows any numbers.
Ref<HaloBreakBox> haloBreakDialog(const HaloBreakOptions& o) {
    auto box = platform::create<HaloBreakBox>(ui().stage());
    box->counsellorId = o.counsellorId;
    auto panel = gameUI::gameUi::createNinePatchImgWithType(
        {.imgPath = kPanelPicture, .cornerWidth = 20, .cornerHeight = 20, .width = 600, .height = 260});
    box->insert(panel.lock());
    text(*box, tr("MinisterScene_MiniSterDialog_HaloBreakTitle"), 0, -100, 28, 1010);
    // Without an attribute type the icons fall back to attribute 1.
    const int attr = o.attrType.value_or(1);
    const char* keys[2] = {"MinisterScene_MiniSterDialog_HaloBreakTips1",
                           "MinisterScene_MiniSterDialog_HaloBreakTips2"};
    for (int i = 0; i < 2; ++i) {
        const double y = -40 + 60 * i;
        auto icon = gameUI::gameUi::getMinisterAttriIcon(attr);
        box->insert(icon.lock());
        icon->xScale = icon->yScale = 0.6, icon->x = -250, icon->y = y;
        toolkit::common::createText(Parent(box), tr(keys[i]), -215, y, 22, 1001, 1);
        (i == 0 ? box->first : box->second) = toolkit::common::createText(Parent(box), "", 250, y, 22, 1006, 2);
    }
    const std::int64_t id = o.counsellorId;
    auto self = Ref<HaloBreakBox>(box);
    auto button = toolkit::myWidget::newButton(
        {.parent = box,
         .default_ = toolkit::myWidget::kBtn2,
         .y = 90,
         .defaultScale = 0.8,
         .text = tr("MinisterScene_MiniSterDialog_Btn_HaloBreak"),
         .onRelease = [self, id, cb = o.callback] {
             // The box is refilled before the callback runs, so the callback meets it up to date.
             // If the box has gone, only the refill is skipped; the callback still runs.
             ministers().action10105(id, {[self, cb](std::int64_t, const std::vector<session::RemainItem>&) {
                                         if (auto* b = self.get()) b->update();
                                         if (cb) cb();
                                     }});
         }});
    button->name = "haloBreak";
    return box;
}

// ---- Short items

Ref<Group> showShortItemDialog(const ShortItemOptions& o) {
    auto body = platform::create<Group>(ui().stage());
    // The configuration may be missing; name and source are then left empty, while the icon and
    // the store button still work.
    const auto* cfg = items().getItemCfg(o.itemId);
    auto icon = gameUI::gameUi::getItemImage({.item = gameUI::gameUi::IconItem(modules::ItemRecord{
                                                  .ItemId = o.itemId, .Num = items().getItemCount(o.itemId)}),
                                              .isShowNum = true});
    body->insert(icon.lock());
    icon->y = -90;
    text(*body, cfg ? cfg->Name : "", 0, 10, 28, 1004);
    auto from = text(*body, cfg ? cfg->Output : "", 0, 70, 24, 1003);
    // The source text can be a full sentence; wrapping at 520 keeps it inside the frame, which is
    // 620 wide.
    from->setWrapWidth(520);
    // The button must exist before the frame that contains it, yet its handler has to close that
    // frame. This shared slot is captured empty and filled once the frame has been created.
    std::shared_ptr<Ref<gameUI::gameUi::PopupBox>> box = std::make_shared<Ref<gameUI::gameUi::PopupBox>>();
    auto go = toolkit::myWidget::newButton({.parent = body,
                                            .default_ = toolkit::myWidget::kBtn2,
                                            .y = 170,
                                            .text = tr("MinisterScene_ShortItem_Btn_Store"),
                                            .onRelease = [box, click = o.clickListener] {
                                                // The order counts: the dialog closes first, then
                                                // the caller's clickListener clears what it needs
                                                // to, such as the back stack, and only then does the
                                                // store open on top.
                                                if (*box) (*box)->onClose();
                                                if (click) click();
                                                gameUI::skipScene::show(gameUI::skipScene::STORE_SCENE);
                                            }});
    go->name = "store";
    *box = gameUI::gameUi::createPopupBoxBgAdd({.parent = o.parent,
                                                .bottom_bg = {.width = 620, .height = 480},
                                                .other_bg = body,
                                                .title = tr("MinisterScene_ShortItem_Txt_Title")});
    // The pop-ups re-check their counts once the item is held.
    if (o.listener) {
        // Item updates can be announced many times while the dialog stands; the flag makes the
        // listener run once.
        auto done = std::make_shared<bool>(false);
        ui().client().events().addEventListener(
            "upDateItem",
            [done, listener = o.listener, itemId = o.itemId] {
                // One piece is enough here, whatever the cost asks for. Callers that need more
                // recount for themselves, as refreshSlots does: with 1 held of 5 needed the slot
                // simply stays short.
                if (*done || items().getItemCount(itemId) <= 0) return;
                *done = true;
                listener();
            },
            (*box)->owner());
    }
    return *box;
}

}  // namespace ost::scene::ministerScene::ministerDialog

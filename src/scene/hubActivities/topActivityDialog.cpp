/*
 * Builds and runs the activity buttons over the map: a fixed row along the top, a left column and
 * a folding right column. createBtnActive makes the root and the buttons from built-in and
 * registered entries, then runs refreshAll at once and from a one-second timer, so that each
 * button follows its entry's rule. The fixed row and left column keep their buttons and just show,
 * hide and move them, while the right column is torn down and rebuilt when its set changes. fold_
 * holds the right column's state and outlives a single root, redPoints_ indexes the dots by name,
 * and resetBtnWarY reports the room the right column takes. When the root goes, finalize takes
 * down the countdown, the listener and the dots.
 */
#include "scene/hubActivities/topActivityDialog.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/deadlines.hpp"
#include "frame/featureRegistry.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/router/screenJump.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/economy/storeMod.hpp"
#include "modules/economy/welfCardMod.hpp"
#include "modules/economy/welfareMod.hpp"
#include "scene/entryQueue/entryPopups.hpp"
#include "scene/login/antiAddiction.hpp"
#include "scene/registries/hubButtons.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Neighbouring buttons stand kPitch apart, centre to centre, which leaves 10 between two 90-wide
// plates. kEdge is the distance of the outer button's centre from the screen's side.
constexpr double kPlateSize = 90, kLabelSize = 22, kLabelWidth = 80, kPitch = 100, kEdge = 55;
constexpr Size kLabelPlatePad{10, 2};
constexpr double kLabelPlateRadius = 8, kLabelPlateAlpha = 0.7;
constexpr int kLabelPlateColour = 1011;  // black
constexpr const char* kLabelPlateName = "labelPlate";
constexpr double kLeftTop = 150, kFixedY = 10, kCountdownBelow = 20;
constexpr Size kContainer{100, 300};
constexpr double kContainerY = -10;
constexpr Size kRightBg{77, 140};
constexpr double kRightButtonsY = 20, kRightFirst = 98.5, kRightBgBase = 131, kToggleAbove = 35;
// kFoldedFree and kHiddenFree are the values handed to resetBtnWarY while the right column is
// folded or has nothing to show. An unfolded column reports its own height plus 50 instead.
constexpr double kFoldedToggleY = 105, kFoldedFree = 190, kHiddenFree = 100;
constexpr double kSparkleFirstMs = 600, kSparkleStepMs = 400;
constexpr const char* kSevenDays = "sevenDaysScene.sevenDaysView";
constexpr const char* kRightBgPath = "assets/unpack/other/other104.png";
constexpr const char* kTogglePath = "assets/unpack/other/arrow/8.png";

// True when one of the three rules holds. A rule function that is not set counts as a no, and the
// later ones are not called once an earlier one has passed.
bool passes(const ActivityEntry& e) {
    return e.init_create || (e.is_create && e.is_create()) || (e.create && e.create());
}

// Draws a button's face: plate, picture, then label. It is created on the stage just to have a
// parent, and makeButton hands it to newButton as the default look.
Ref<Group> faceOf(const ActivityEntry& e) {
    auto face = platform::create<Group>(Parent(ui().stage()));
    if (auto plate = toolkit::packImg::create(Parent(face), "main", "button_bg"))
        plate->picture->setSize({kPlateSize, kPlateSize});
    if (e.isImg) {
        // An activity's own picture keeps its orientation on the mirrored map, as its words and figures are drawn.
        if (auto picture = frame::newImage(Parent(face), e.img_url); picture && frame::reverseUI::getIsReverse())
            picture->xScale = -1;
    } else
        toolkit::packImg::create(Parent(face), "main", e.img_url);
    // A literal name wins over nameTag, so an entry with a name shows it as written in whatever
    // language is set.
    const std::string label = e.name ? *e.name : ui().langFile(e.nameTag);
    auto text = toolkit::myUi::strokeText(
        {.str = label, .size = kLabelSize, .gradient = true, .gradientColor1 = 103, .gradientColor2 = 104},
        Parent(face));
    // The face is shrunk to fit and its outline copies follow it, so that the outline neither doubles the label
    // nor spills out of the right column's clip.
    if (auto t = text->face()) {
        toolkit::common::setTextSize(*t, kLabelWidth);
        text->setSize(t->fontSize());
    }
    // Puts the label's lower edge on the plate's lower edge: a label 26 high gets y = 45 - 13 = 32
    // and covers 19 to 45. It must follow the resizing above, as it reads the final height.
    text->y = kPlateSize / 2 - text->height() / 2;
    // The label stands on a dark plate of its own: the column lies over the map, where the sea and the light ground
    // would leave its light letters unreadable.
    const Rect inText = text->localBounds();
    // Sized from the label as shrunk, so it has to come after the resizing: bounds of 80 by 24
    // give a plate of 90 by 26.
    auto labelPlate =
        platform::create<platform::RoundedRect>(Parent(face), inText.xMax - inText.xMin + kLabelPlatePad.width,
                                                inText.yMax - inText.yMin + kLabelPlatePad.height, kLabelPlateRadius);
    toolkit::common::setNewFontColorId(*labelPlate, kLabelPlateColour);
    labelPlate->alpha = kLabelPlateAlpha;
    labelPlate->name = kLabelPlateName;
    // Centred on the middle of the label's bounds and not on its origin, so the plate fits even
    // where the bounds lie unevenly about that origin.
    labelPlate->x = text->x + (inText.xMin + inText.xMax) / 2;
    labelPlate->y = text->y + (inText.yMin + inText.yMax) / 2;
    // The plate was created after the text and would cover it without this.
    text->toFront();
    return face;
}

}  // namespace

// Makes the holder, its button and the optional dot and sparkle. The refresh methods move and hide
// the holder, so whatever belongs to a button must be parented to it. The listener is copied out
// of the entry because the entry lists are replaced while buttons live on.
ActivityButton TopActivityDialog::makeButton(Group& parent, const ActivityEntry& e, bool passTap) {
    ActivityButton b;
    b.holder = platform::create<Group>(Parent(parent));
    auto listener = e.listener;
    b.btnImg =
        toolkit::myWidget::newButton({.parent = b.holder,
                                      .default_ = faceOf(e),
                                      .onRelease = [listener, passTap](const toolkit::myWidget::ButtonEvent&) {
                                          (void)passTap;  // the columns hand their tap on; no handler here reads it
                                          if (listener) listener();
                                      }});
    addRedPoint(b, e);
    if (e.isEffect) addSparkle(*b.holder, e.playId);
    return b;
}

// Gives the button a dot if its entry names one; without getHint the dot starts hidden. The dot is
// also filed in redPoints_, where rebuildRight and finalize find it for removal. Names should be
// unique across the three groups, since a second dot under the same name takes the first one's
// place there.
void TopActivityDialog::addRedPoint(ActivityButton& b, const ActivityEntry& e) {
    if (!e.red_name) return;
    b.red_name = *e.red_name;
    b.redPoint = toolkit::common::createHint(
        {.initShow = e.getHint ? e.getHint() : false, .hintEventName = "updateRedBall", .hintkey = *e.red_name},
        Parent(b.holder));
    redPoints_[*e.red_name] = b.redPoint;
}

// Adds two looping animations: the particle plays at once, the star is made hidden and starts
// later. Either may fail to be created, and the button then goes without it.
void TopActivityDialog::addSparkle(Group& button, int playId) {
    auto group = platform::create<Group>(Parent(button));
    auto& sprites = gameUI::gameUi::mySprite();
    if (auto particle =
            sprites.createSprite({.sprName = "particle_1", .time = 1600, .loopCount = 0}).as<toolkit::FrameSprite>()) {
        group->insert(particle.lock());
        particle->x = 0, particle->y = -15;
        particle->play();
    }
    auto star = sprites.createSprite({.sprName = "star_1", .time = 1400, .loopCount = 0}).as<toolkit::FrameSprite>();
    if (!star) return;
    group->insert(star.lock());
    star->isVisible = false;
    // The delay grows with playId, so sparkling buttons do not start their stars together: playId
    // 1 waits 600 ms, playId 2 waits 1000 ms. The call belongs to the group's owner, and the star
    // is checked again because it may be gone by then.
    frame::reLib().delayedCall(kSparkleFirstMs + (playId - 1) * kSparkleStepMs,
                               [star] {
                                   if (!star) return;
                                   star->isVisible = true;
                                   star->play();
                                   star->x = 20, star->y = -20;
                                   star->xScale = star->yScale = 0.4;
                               },
                               {.owner = group->owner()});
}

// Shows the label and feeds it the remaining gift time, and hides it again when the end is
// reported. Buttons without a countdown label return at once; createBtnActive gives one to the
// shop alone. The callbacks keep their own reference and test it on each call, since they can
// arrive after the label is gone.
void TopActivityDialog::startCountdown(ActivityButton& b) {
    auto* text = b.countdown.get();
    if (!text) return;
    text->isVisible = true;
    const Ref<toolkit::myUi::OutlineText> label = b.countdown;
    mod<modules::StoreMod>().getGiftCdTime(
        [label](const std::string& left, bool urgent) {
            if (!label) return;
            if (urgent) label->setFontColor(toolkit::Colour(1015), toolkit::Colour(1001));
            label->setText(left);
        },
        [label] {
            if (label) label->isVisible = false;
        });
}

// Stacks the shown buttons without gaps: n advances for a shown one alone, so if the first and
// third of three are shown they stand at y 150 and 250.
void TopActivityDialog::refreshLeft() {
    int n = 0;
    for (const auto& e : leftEntries_) {
        auto it = left_.find(e.btn_name);
        if (it == left_.end() || !it->second.holder) continue;
        const bool shown = e.create && e.create();
        it->second.holder->isVisible = shown;
        if (!shown) continue;
        it->second.holder->x = kEdge, it->second.holder->y = kLeftTop + kPitch * n++;
    }
}

// Lays the row out from the right edge leftwards, closing gaps: on a screen 1000 wide the shown
// buttons stand at x 945, 845, 745.
void TopActivityDialog::refreshFixed() {
    int n = 0;
    for (const auto& e : fixedEntries_) {
        auto it = fixed_.find(e.btn_name);
        if (it == fixed_.end() || !it->second.holder) continue;
        auto& b = it->second;
        // The fixed row goes by init_create and is_create; an entry that sets just create stays
        // hidden here.
        const bool rule = e.init_create || (e.is_create && e.is_create());
        if (!b.holder->isVisible && rule) {
            b.holder->isVisible = true;
            // Started on the change from hidden to shown. Starting it whenever the rule holds
            // would start it anew on each one-second refresh.
            startCountdown(b);
        } else if (b.holder->isVisible && !rule) {
            b.holder->isVisible = false;
        }
        if (!b.holder->isVisible) continue;
        b.holder->x = ui().SCREEN_W() - kEdge - kPitch * n++, b.holder->y = kFixedY;
    }
}

// Returns the content-space rectangles of the buttons that can be seen, or an empty list before a
// root exists.
std::vector<Rect> TopActivityDialog::shownButtonBounds() const {
    std::vector<Rect> out;
    if (!root_) return out;
    // Climbs from the button to the root. One hidden or fully transparent ancestor is enough to
    // rule it out, so the right column's buttons drop out while folding hides gBtn_. An object
    // that does not hang below the root counts as not shown.
    const auto shows = [root = root_.get()](const platform::Object* o) {
        for (; o; o = o->parent()) {
            if (!o->isVisible || o->alpha <= 0) return false;
            if (o == root) return true;
        }
        return false;
    };
    const auto add = [&](const std::map<std::string, ActivityButton>& buttons, const platform::Object* frame) {
        for (const auto& [name, b] : buttons) {
            const auto* h = b.holder.get();
            if (!h || !shows(h)) continue;
            Rect r = h->contentBounds();
            if (frame) {
                const Rect f = frame->contentBounds();
                // Right-hand buttons are cut to the container's bounds: a button from y -20 to 70
                // in a container whose top is at -10 is reported as -10 to 70. One wholly outside
                // gives an empty rectangle and is left out below.
                r = {std::max(r.xMin, f.xMin), std::max(r.yMin, f.yMin), std::min(r.xMax, f.xMax),
                     std::min(r.yMax, f.yMax)};
            }
            if (!r.empty()) out.push_back(r);
        }
    };
    add(fixed_, nullptr), add(left_, nullptr), add(right_, root_->container.get());
    return out;
}

// Tells whether the column is there at all; a folded column still counts as shown.
bool TopActivityDialog::rightColumnShown() const { return root_ && root_->container && root_->container->isVisible; }

// Brings the right column in line with the registry's present entries: first whether it appears,
// then, if unfolded, which buttons it holds.
void TopActivityDialog::refreshRight() {
    auto* root = root_.get();
    if (!root || !root->container) return;
    const auto entries = getctiveCfg();
    const bool any = std::any_of(entries.begin(), entries.end(), passes);
    root->container->isVisible = any;
    // With nothing left to show, the column is folded at once. That sets fold_ to 0, so the next
    // branch runs in the same pass and its delayed report of 100 replaces the 190 that toggleRight
    // has just given.
    if (!any && fold_ == 1) toggleRight(0.0);
    // While folded there is nothing to rebuild, because toggleRight rebuilds the buttons on
    // unfolding.
    if (fold_ == 0) {
        const Ref<ActivityGroup> self = root_;
        frame::reLib().delayedCall(0,
                                   [self, any] {
                                       if (self && self->resetBtnWarY)
                                           self->resetBtnWarY(any ? kFoldedFree : kHiddenFree);
                                   },
                                   {.owner = root->owner()});
        return;
    }
    // Unfolded: rebuild only when the set of showable entries changed.
    bool changed = false;
    // An entry differs when its create() answer disagrees with its presence in right_: a button
    // whose rule has turned false gives false against true. The rebuild makes the two agree, so
    // later refreshes leave the column alone until a rule changes again.
    for (const auto& e : entries) changed |= (e.create && e.create()) != right_.contains(e.btn_name);
    if (changed) {
        rebuildRight();
        resetPosition(0);
    }
    if (root->resetBtnWarY) root->resetBtnWarY(std::nullopt);
}

void TopActivityDialog::refreshAll() {
    refreshRight();
    refreshLeft();
    refreshFixed();
}

// Builds the column's parts in the order they depend on: rebuildRight needs gBtn_, and
// resetPosition needs the background, the toggle and root_, which createBtnActive sets beforehand.
void TopActivityDialog::buildRight(ActivityGroup& root) {
    // The container's children stand about its centre; its top edge is kept at kContainerY as its height changes.
    root.container = platform::create<platform::Container>(Parent(root), kContainer.width, kContainer.height);
    root.container->x = ui().SCREEN_W() - kEdge, root.container->y = kContainerY + kContainer.height / 2;
    column_ = platform::create<Group>(Parent(*root.container));
    rightBg_ = toolkit::myUi::createRegularNinePatchImage({.imgPath = kRightBgPath,
                                                           .cornerWidth = 20,
                                                           .cornerHeight = 20,
                                                           .width = kRightBg.width,
                                                           .height = kRightBg.height},
                                                          Parent(*column_));
    // Anchored at its top middle, so resetHeight stretches the background downwards and leaves its
    // top edge in place.
    toolkit::common::setAnchor(*rightBg_, 0.5, 0);
    rightBg_->isVisible = false;
    gBtn_ = platform::create<Group>(Parent(*column_));
    gBtn_->y = kRightButtonsY;
    toggle_ = toolkit::myWidget::newButton({.parent = column_,
                                            .default_ = std::string(kTogglePath),
                                            .width = 76,
                                            .height = 70,
                                            .y = kRightBg.height - 50,
                                            .onRelease = Callback<>([this] { toggleRight(std::nullopt); }, owner())});
    toggle_->isVisible = false;
    rebuildRight();
    resetPosition(0);
    // A column not built since the login (or left unfolded) comes up unfolded; a folded one stays folded.
    if (fold_ != 0) {
        // toggleRight flips the state, so fold_ is set to folded first; left at 1, the call would
        // fold the column.
        fold_ = 0;
        toggleRight(0.0);
    }
}

// Drops the old right-hand buttons and makes new ones from the registry. It does not place them,
// so resetPosition must follow.
void TopActivityDialog::rebuildRight() {
    for (auto& [name, b] : right_) {
        // The dots go before right_ is cleared, because the button's red_name is the key to its
        // entry in redPoints_. Dots of the other two groups stay.
        auto found = redPoints_.find(b.red_name);
        if (b.redPoint && found != redPoints_.end()) {
            b.redPoint->onRemove();
            redPoints_.erase(found);
        }
    }
    right_.clear(), rightOrder_.clear();
    if (gBtn_) {
        // The children are taken into a local first, as removeSelf changes the group's own list
        // during the loop.
        const auto children = gBtn_->children();
        for (const auto& c : children) c->removeSelf();
    }
    rightEntries_ = getctiveCfg();
    if (!gBtn_) return;
    for (const auto& e : rightEntries_) {
        if (!(e.create && e.create())) continue;
        right_[e.btn_name] = makeButton(*gBtn_, e, true);
        // right_ is a map sorted by name, so the registry's order is kept separately for
        // resetPosition to lay the buttons out by.
        rightOrder_.push_back(e.btn_name);
    }
}

// Fits the column to its buttons. With three of them they stand at y 98.5, 198.5 and 298.5, the
// height is 131 + 300 = 431 and the toggle sits at 396.
void TopActivityDialog::resetPosition(double ms) {
    int n = 0;
    for (const auto& name : rightOrder_)
        if (auto* h = right_[name].holder.get(); h && h->isVisible) h->x = 0, h->y = kRightFirst + kPitch * n++;
    const double height = kRightBgBase + kPitch * n;
    if (rightBg_) rightBg_->resetWidth(kRightBg.width), rightBg_->resetHeight(height);
    if (toggle_) toggle_->y = height - kToggleAbove;
    auto* root = root_.get();
    if (!root || !root->container) return;
    root->container->setSize({kContainer.width, height});
    // Keeps the top edge at -10: for a height of 431 the centre goes to 205.5, and the column's
    // origin, moved to -215.5 within it, lands on that edge.
    root->container->y = kContainerY + height / 2;
    const Ref<ActivityGroup> self = root_;
    // The container changes at once and the column glides there over ms. The new extent, 481 for a
    // height of 431, is reported when the move completes.
    frame::reLib().to(column_, {.y = -height / 2, .time = ms, .onComplete = [self, height] {
                                    if (self && self->resetBtnWarY) self->resetBtnWarY(height + 50);
                                }});
}

// Switches between folded and unfolded; fold_ is 1 when unfolded, and any other value leads to 1.
// A given ms times both the arrow and the column. Without one, as on a tap, the arrow turns in the
// tween's default time and the column moves in 0 ms.
void TopActivityDialog::toggleRight(std::optional<double> ms) {
    fold_ = fold_ == 1 ? 0 : 1;
    const bool unfolded = fold_ == 1;
    if (toggle_) {
        platform::Tween turn{.rotation = unfolded ? 180.0 : 0.0};
        if (ms) turn.time = *ms;
        frame::reLib().to(toggle_, turn);
    }
    if (unfolded) {
        // The collective dot belongs to the folded state. Once unfolded, the buttons show their
        // own dots again.
        if (rightRed_) rightRed_->onRemove();
        rightRed_ = {};
        if (gBtn_) gBtn_->isVisible = true;
        // Refreshes skip the buttons while the column is folded, so the set may be out of date by
        // now and is made anew before it is placed.
        rebuildRight();
        resetPosition(ms.value_or(0));
        if (rightBg_) rightBg_->y = 1;
        return;
    }
    if (toggle_ && column_) {
        rightRed_ = toolkit::common::createHint({.x = toggle_->x + 30,
                                                 .y = toggle_->y - 16,
                                                 .initShow = mod<session::RedPointMod>().getListRedPoint(),
                                                 .hintEventName = "updateRedBall",
                                                 .hintkey = std::string("RightRed")},
                                                Parent(*column_));
    }
    // Folding supersedes the column's move of an unfolding still under way, and what it would report.
    if (column_) frame::reLib().cancelTransitions(Ref<platform::Object>(column_));
    if (gBtn_) gBtn_->isVisible = false;
    // Back to the folded measures, whatever number of buttons the column held: background 140
    // high, toggle at y 105, and 190 reported as taken.
    if (rightBg_) rightBg_->resetHeight(kRightBg.height), rightBg_->y = 0;
    if (toggle_) toggle_->y = kFoldedToggleY;
    if (root_ && root_->resetBtnWarY) root_->resetBtnWarY(kFoldedFree);
}

// Runs when the root is finalized. The dots are told to go before the map forgets them, and both
// the dots and the root's removeEventListener are tested, as either may be unset.
void TopActivityDialog::finalize() {
    client().timerListener().removeListenerByKey(modules::StoreMod::kCountdownKey);
    if (root_ && root_->removeEventListener) root_->removeEventListener();
    for (auto& [key, dot] : redPoints_)
        if (dot) dot->onRemove();
    redPoints_.clear();
}

namespace {

// The fixed row's built-in entries. The shop's listener keeps a reference to the dialog, so this
// list must not outlive it; it is stored in the dialog's own fixedEntries_.
std::vector<ActivityEntry> fixedRowEntries(TopActivityDialog& self) {
    using gameUI::skipScene::show;
    return {{.btn_name = "welfare",
             .img_url = "welfare",
             .nameTag = "PlaceMap_TopActivityDialog_Btn_Benifits",
             .red_name = "card",
             .getHint = [] { return frame::mod<modules::WelfCardMod>().isRedPoint(); },
             .listener = [] { show(gameUI::skipScene::WELFARE_SCENE); },
             .init_create = true},
            {.btn_name = "shop",
             .img_url = "shop",
             .nameTag = "PlaceMap_TopActivityDialog_Btn_Gift",
             .isEffect = true,
             .playId = 1,
             .listener =
                 [&self] {
                     // Opens the gift screen if the shop button is still shown, else prompts that
                     // the event has ended. The final true makes ifShown look in the fixed row
                     // instead of the right column.
                     self.ifShown(
                         "shop", [] { show(gameUI::skipScene::CASHGIFT); }, true);
                 },
             .is_create = [] { return frame::mod<modules::StoreMod>().getGiftOpenState().first; }}};
}

// The left column's built-in entries. Their rules are in create, the one rule refreshLeft asks.
std::vector<ActivityEntry> leftColumnEntries() {
    return {{.btn_name = "sevenLogin",
             .img_url = "sevenLand",
             .nameTag = "PlaceMap_TopActivityDialog_Btn_7Days",
             .red_name = "sevenLogin",
             .getHint = [] { return frame::mod<modules::SevenDaysMod>().isRedPoint().value_or(false); },
             .listener = [] { gameUI::openScreen({.name = kSevenDays, .mode = gameUI::ScreenMode::ModalOverlay}); },
             .create = [] { return frame::mod<modules::SevenDaysMod>().isActivity(); }},
            {.btn_name = "antiAddiction",
             .img_url = "antiAddiction",
             .name = "防沉迷",
             .red_name = "antiAddiction",
             .listener = [] { antiAddiction::createInfoPop(); },
             .create =
                 [] {
                     // The same test of a minor's account as the entry queue's, lent by the launcher.
                     const auto* hooks = ui().client().provided<EntryPopupHooks>();
                     // If the hooks or their test were not provided, the button stays hidden.
                     return hooks && hooks->isYoung && hooks->isYoung();
                 }}};
}

}  // namespace

// Creates a new root with all three groups and returns it. The maps still describe the previous
// root, so they are emptied first; fold_ is kept, and buildRight restores from it. root_ must be
// set before buildRight, whose resetPosition sizes the container through it.
Ref<ActivityGroup> TopActivityDialog::createBtnActive() {
    redPoints_.clear(), fixed_.clear(), left_.clear(), right_.clear(), rightOrder_.clear();
    auto root = platform::create<ActivityGroup>(Parent(ui().stage()));
    root_ = root;
    buildRight(*root);
    // A placeholder that does nothing, so the calls to it have a target until another function is
    // assigned.
    root->resetBtnWarY = [](std::optional<double>) {};
    root->resetBtnWarY(std::nullopt);

    fixedEntries_ = fixedRowEntries(*this), leftEntries_ = leftColumnEntries();
    const auto& registered = frame::registered<HubButtons>(client());
    // Registered entries come after the built-in ones, so the built-in buttons take the slots
    // nearest the right edge, and in the left column the top ones.
    for (auto& e : registered.entries(HubColumn::Fixed, *this)) fixedEntries_.push_back(std::move(e));
    for (auto& e : registered.entries(HubColumn::Left, *this)) leftEntries_.push_back(std::move(e));
    for (const auto& e : fixedEntries_) {
        auto b = makeButton(*root, e, false);
        b.holder->isVisible = false;  // the first refresh shows what its rule allows
        // The shop's label starts hidden and empty at y = 45 + 20 + 11 = 76, below the plate.
        // Since its button starts hidden too, the first refresh that shows it also starts the
        // countdown.
        if (e.btn_name == "shop") {
            b.countdown = toolkit::myUi::strokeText(
                {.str = "", .size = kLabelSize, .color1 = toolkit::Colour(1011), .color2 = toolkit::Colour(1001)},
                Parent(b.holder));
            b.countdown->y = kPlateSize / 2 + kCountdownBelow + kLabelSize / 2;
            b.countdown->isVisible = false;
        }
        fixed_[e.btn_name] = b;
    }
    for (const auto& e : leftEntries_) left_[e.btn_name] = makeButton(*root, e, true);

    registered.decorate(Ref<platform::Group>(root));
    const Owner owner = root->owner();
    // Two lifetimes are guarded here: the callback is bound to the dialog's owner, the timer to
    // the root's. The direct call places the buttons at once, without waiting for the first second
    // to pass.
    const Callback<> tick([this] { refreshAll(); }, this->owner());
    tick();
    frame::reLib().delayedCall(1000, [tick] { tick(); }, {.iterations = 0, .owner = owner});
    // Rebuilds the unfolded column even when the same entries are showable, a case refreshRight
    // passes over, so that changed pictures or names appear. A folded column needs nothing, as
    // unfolding rebuilds it.
    client().events().addEventListener<frame::Event>("activityRefresh",
                                                     Callback<frame::Event&>(
                                                         [this](frame::Event&) {
                                                             if (fold_ == 1) rebuildRight(), resetPosition(0);
                                                         },
                                                         this->owner()),
                                                     owner);
    root->onFinalize([done = Callback<>([this] { finalize(); }, this->owner())] { done(); });
    return root;
}

// Asks the registry anew on each call, so a refresh sees entries as they stand at that moment.
std::vector<ActivityEntry> TopActivityDialog::getctiveCfg() {
    return frame::registered<HubButtons>(client()).entries(HubColumn::Right, *this);
}

// Runs the action if the named button exists and its holder is visible, else shows the event-ended
// prompt. Just the holder's own flag is read: folding hides gBtn_ and not the holders, so a
// right-hand activity still passes while the column is folded.
void TopActivityDialog::ifShown(const std::string& name, const std::function<void()>& action, bool fixedRow) {
    const auto& buttons = fixedRow ? fixed_ : right_;
    const auto it = buttons.find(name);
    if (it != buttons.end() && it->second.holder && it->second.holder->isVisible) return action();
    toolkit::common::prompt(ui().langFile("Public_EventEnd"));
}

}  // namespace ost::scene::placeMap

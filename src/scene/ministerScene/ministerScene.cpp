/*
 * Fills the screen with a sortable grid of minister cards and passes taps or jump requests on to
 * the info panel. Control runs from new_ through build to the selected tab, whose handler
 * selectTab calls buildList, and the list then calls card back for its entries. Cards may arrive
 * after newList has returned, so three counters and flags decide when jumpStep may run. The timer
 * newUnLock scrolls to a freshly unlocked minister, and selectTab, openInfo and close cancel it
 * before they change what is shown. Callbacks that reach back to the screen hold a Ref and test it
 * first, because the screen can be removed while they wait.
 */
#include "scene/ministerScene/ministerScene.hpp"

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/story/story.hpp"
#include "modules/court/ministerMod.hpp"
#include "platform/display/shapes.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/ministerScene/ministerComponent.hpp"
#include "scene/ministerScene/ministerInfo.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "session/music/musicMod.hpp"
#include "toolkit/effects/mapMotion.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ministerScene {

using gameUI::gameUi::selfOf;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The grid: three columns of 240 x 330 cells, 10 apart, the first centred at (125, 142) of the scroll content.
constexpr int kColumns = 3;
// The row pitch is 330 + 10 = 340. The list takes cell size and gap separately, while the scroll
// height and the scroll to a new card count in whole pitches, so all of them must keep coming from
// these constants.
constexpr double kCellW = 240, kCellH = 330, kCellGap = 10, kRowPitch = kCellH + kCellGap;
constexpr Vec2 kFirstCell{125, 142};
constexpr int kBatch = 12;
// The tab strip of the board stands 117 below the top of its title strip and is 76 high.
constexpr double kTabY = 117, kTabHalf = 38, kNameWidth = 212, kNameSize = 22;
/// The card's face sits this far down its cell, so that the first row shows whole below the tabs and each card, its
/// level plate too, stands whole in the rectangle that the minister lesson lights on the first one.
constexpr double kCardDrop = 46;
// These heights count from the centre of the card's face, which itself sits kCardDrop below the
// centre of the cell. In the first row the level is thus centred 142 + 46 - 146 = 42 below the top
// of the scroll content.
constexpr double kLevelY = -146, kNameY = 138, kValueY = 110;
constexpr Vec2 kRedDot{95, -140};
constexpr double kBubbleWidth = 215, kBubbleTextSize = 20, kBubbleTypeMs = 800, kBubbleHideMs = 3000;
// The bubble stands on its own card, just above the name strip: standing on the card's top edge it would cover the card
// of the row above, or be cut off by the list's top, and at the top of the card it would hide the level.
constexpr double kBubbleAboveName = 20;
// One tag serves the bubbles of all cards, so cancelling by it reaches a pending hide whichever
// card started it.
constexpr const char* kBubbleTag = "ministerRedFlash";
constexpr const char* kRedDotPicture = "assets/unpack/other/red.png";
constexpr const char* kBubblePicture = "assets/unpack/image9/bubble1.png";
// The minister whose books the main task's book guide shows.
constexpr std::int64_t kBookGuideMinister = 4;
// Where the main map goes for the second battle of the novice guide; mirrored, its x counts from the other end.
constexpr double kNoviceMapX = -830, kNoviceMapXMirrored = 1580;

// Both strings are text keys, resolved with tr or trFill at the moment of use.
struct SortTab {
    const char* label;
    const char* valueKey;  ///< empty: no value line
};
// Position carries the meaning: entry n - 1 belongs to sort condition n. A change of order here
// has to be matched by the cases of sortValue and by the order in which the minister module sorts.
constexpr SortTab kSortTabs[4] = {
    {"MinisterScene_MinisterScene_Txt_SortGrade", ""},
    {"MinisterScene_MinisterScene_Txt_SortId", "MinisterScene_MinisterScene_Content_Power"},
    {"Public_Talent", "MinisterScene_MinisterScene_Content_Aptitude"},
    {"MinisterScene_MinisterScene_Txt_SortAttribude", "MinisterScene_MinisterScene_Content_Attribute"},
};

modules::MinisterMod& ministers() { return frame::mod<modules::MinisterMod>(); }

/// The value that condition 2 to 4 sorts by; 0 for condition 1.
double sortValue(int condition, std::int64_t id) {
    auto& m = ministers();
    switch (condition) {
        case 2:
            return double(m.get_minister_fight(id));
        case 3:
            return m.get_treasure_aptitude(id).total;
        case 4:
            return double(m.get_minister_attribute(id).total);
        default:
            return 0;
    }
}

// Gives an empty string for conditions outside 2 to 4, which also keeps the table index in range.
// Condition 3, for example, takes the total aptitude, shortens it through dealNumber and fills it
// into the key of entry 2.
std::string valueLine(int condition, std::int64_t id) {
    if (condition < 2 || condition > 4) return {};
    const auto shown = frame::number::dealNumber(ui().client().dictionaries(), sortValue(condition, id));
    return trFill(kSortTabs[condition - 1].valueKey, frame::TextArg(shown));
}

/// The one short-name size of a list: the widest `ShortName` of every minister fitted to 212 at most 22.
double shortNameSize() {
    double size = kNameSize;
    // The loop covers every configured minister, not just the unlocked ones, so the names keep
    // their size as the player gains ministers. If one long name fits only at 18, all cards use
    // 18.
    for (const auto& [id, row] : ministers().get_setting_info()) {
        const double fit = toolkit::common::reduceFontSize(
            {.label = row.ShortName, .size = kNameSize, .limitWidth = kNameWidth, .reduceNum = 2});
        size = std::min(size, fit);
    }
    return size;
}

/// Scrolls the main map to `x` when it exists.
void moveMainMap(double x) {
    auto* scenes = frame::reLib().scenes();
    // The cast yields null both when there is no such scene and when it has another type. Together
    // with the test for a set moveToPos this makes the call a no-op whenever the map cannot be
    // moved.
    auto* main = scenes ? dynamic_cast<placeMap::MainScene*>(scenes->scene(placeMap::MainScene::kName)) : nullptr;
    if (!main || !main->mainGroup()) return;
    if (const auto& move = toolkit::moveMapState(*main->mainGroup()).moveToPos) move(x);
}

// openInfo and close call this themselves, so a panel opened by a jump sounds the same as one
// opened by a tap.
void playButton() {
    auto& music = frame::mod<session::MusicMod>();
    music.stop(true);
    music.play("common", "button");
}

}  // namespace

// ---- Cards

void MinisterCard::updateFunc(const std::string& field, std::int64_t counsellorId) {
    const auto* record = ministers().get_minister_info(counsellorId);
    if (!record) return;
    if (field == "Lv" && lvText) lvText->setText(std::to_string(record->Lv));
    if (field == "peerages" && portrait) portrait->updatePeerages(*record);
    // The condition is read from the module, since a card does not know its screen. valueText
    // exists just on cards built under conditions 2 to 4, so the pointer test skips the list that
    // has no value line.
    const int condition = ministers().getMinistersSortCondition();
    if (valueText && condition >= 2) valueText->setText(valueLine(condition, counsellorId));
}

void MinisterCard::showRed_flash(std::size_t j, std::size_t count) {
    if (!bubble) return;
    bubble->isVisible = true;
    // Stops a hide that is still counting down, so that it cannot take this bubble away early.
    frame::reLib().cancelTransitions(std::string(kBubbleTag));
    // Clearing the module's record makes the bubble a one-time event. The cards still to be built
    // are not affected, because they look themselves up in newIds_, the copy that buildList took
    // beforehand.
    ministers().newUnLock_clear();
    // One countdown serves all new ministers, and the one in last position starts it. With two new
    // ones, the call with j = 1 just shows its bubble and the call with j = 2 goes on to the
    // timer.
    if (j != count) return;
    auto self = selfOf(*this);
    // The transition changes no property and works purely as a timer of 3000 ms. When it ends, the
    // card's siblings are walked through the parent and their bubbles are removed for good, not
    // merely hidden.
    frame::reLib().to(bubble, {.time = kBubbleHideMs, .tag = kBubbleTag, .onComplete = [self] {
                                   auto* card = self.get();
                                   if (!card) return;
                                   card->bubble->isVisible = false;
                                   if (auto* list = card->parent())
                                       for (const auto& other : list->children())
                                           if (auto* c = dynamic_cast<MinisterCard*>(other.get())) c->bubble.remove();
                               }});
}

// ---- The screen

void MinisterScreen::build(gameUI::skipScene::JumpParams p) {
    params = std::move(p);
    auto& u = ui();
    // Opening the screen counts as having seen the news, so the red ball with the key "minister"
    // is switched off before anything is built.
    toolkit::common::RedBallEvent hide;
    hide.key = "minister";
    hide.isShow = false;
    u.client().events().dispatchEvent("updateRedBall", hide);

    auto screen = platform::create<Group>(Parent(*this));
    auto self = selfOf(*this);
    const platform::Ref<Group> rulesOver = selfOf(static_cast<Group&>(*this));  // over the cards, in front of the board
    auto board = gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = tr("MinisterScene_MinisterScene_Content_Title")},
         .group = screen,
         .bgImgPath = "assets/unpack/bg/bg256.jpg",
         .bgImg_y = u.HALF_H() - 506,
         .isLine = gameUI::gameUi::IsLine::rule,
         .ruleId = gameUI::gameUi::RuleId(std::int64_t(1)),
         .rulePopParent = rulesOver,
         .isGoldLine = true,
         .isTabBg = true,
         .closeListener =
             [self](const platform::TouchEvent*) {
                 if (auto* s = self.get()) s->close();
             },
         .notAutoDelete = true,
         .isCloseFront = true});

    // The list starts at the lower edge of the tabs: with the title strip at y = 0 that is 117 +
    // 38 = 155. The view takes the rest of the screen height, so both options must use the same
    // top.
    const double top = (board->gTop ? board->gTop->y : 0) + kTabY + kTabHalf;
    scrollView = platform::create<platform::ScrollView>(Parent(screen), platform::ScrollViewOptions{
                                                                            .left = 0,
                                                                            .top = top,
                                                                            .width = 750,
                                                                            .height = u.SCREEN_H() - top,
                                                                            .bottomPadding = 20,
                                                                            .horizontalScrollDisabled = true,
                                                                            .hideBackground = true,
                                                                            .hideScrollBar = true,
                                                                        });
    std::vector<std::string> labels;
    for (const auto& t : kSortTabs) labels.push_back(tr(t.label));
    // The tab index counts from 1 and is passed to selectTab unchanged, where it becomes the sort
    // condition.
    tabBar = toolkit::myWidget::newTab(
        {.parent = board->gTop, .y = kTabY, .labels = labels, .tabWidth = 180, .selectFunc = [self](int i) {
             if (auto* s = self.get()) s->selectTab(i);
         }});

    gameUI::gameUi::newButtomShade(Parent(screen), {.height = 70, .colorId = toolkit::Colour(1011)});
    // The count is taken once, when the screen is built. The total beside it is the constant
    // kCountNeed and not the number of configured ministers.
    const std::size_t have = ministers().get_minister_UnLock().size();
    countText = toolkit::common::createText(
        Parent(screen),
        trFill("Public_Proportion_Type", frame::TextArgMap{{"have", std::int64_t(have)}, {"need", kCountNeed}}),
        u.SCREEN_W() - 30, u.SCREEN_H() - 35, 34, 1006, 2);

    if (board->btnClose) board->btnClose->toFront();
    // Created after the board, the list and the count text, so that info panels inserted here lie
    // above them.
    infoLayer = platform::create<Group>(Parent(screen));
    // Selecting the tab is what builds the first list, so scrollView and infoLayer must exist by
    // now. The clamp turns a stored condition outside the four tabs into the nearest valid one,
    // for instance 0 into 1.
    tabBar->selectIndex(std::clamp(ministers().getMinistersSortCondition(), 1, 4));

    // Mirroring comes after the board, the tabs and the count text have been placed, because it
    // works on the finished group.
    if (u.isReverse()) frame::reverseUI::reverseUI(*screen);
    if (const auto* g = gameUI::guide::shownRequest(); g && g->guideType == gameUI::guide::kNoviceGuide)
        gameUI::guide::createGuide({.guideType = gameUI::guide::kNoviceGuide, .stepName = "minister", .step = 2});
    auto& music = frame::mod<session::MusicMod>();
    // The background music stays lowered while the screen is open, and close raises it to 1 again.
    music.fadeBgm(0.2);
    music.play("other_npc", "servants");
}

// May be called at any time: without a pending timer it does nothing, and resetting the handle
// keeps a second call from cancelling the same timer again.
void MinisterScreen::cancelScrollTimer() {
    if (newUnLock) frame::reLib().cancel(newUnLock);
    newUnLock = {};
}

void MinisterScreen::selectTab(int index) {
    if (index < 1 || index > 4) return;
    // The old timer and list go first, because buildList resets the state they use. The condition
    // has to be stored before buildList runs, as getSortData takes no argument and card reads
    // condition_ to decide on the value line.
    cancelScrollTimer();
    ministerList.remove();
    ministers().setMinistersSortCondition(index);
    condition_ = index;
    buildList();
    scrollView->scrollToPosition({.y = 0, .time = 10});
}

void MinisterScreen::buildList() {
    const auto data = ministers().getSortData();
    // Copied before any card is built, because the first bubble shown clears the module's record
    // while later cards still need to find themselves in it.
    newIds_ = ministers().newUnLock_returnId().first;
    tMinisterBtn.clear();
    scrollTarget = {};
    // All three must be reset before newList is called, since it may render cards at once and each
    // of them counts up built_.
    built_ = 0, expected_ = data.size(), listReturned_ = false;
    const double nameSize = shortNameSize();
    auto self = selfOf(*this);
    // The renderer keeps its own copy of the sorted data, so cards that are drawn later still
    // match the order and size given here. It answers with an empty Ref when the screen is gone or
    // k lies outside 1 to the number of entries.
    auto list = toolkit::myWidget::newList({.parent = {},
                                            .x = kFirstCell.x,
                                            .y = kFirstCell.y,
                                            .spaceX = kCellGap,
                                            .spaceY = kCellGap,
                                            .renderWidth = kCellW,
                                            .renderHeight = kCellH,
                                            .dataSourceSize = int(data.size()),
                                            .itemRender = [self, data, nameSize](int k, Vec2) -> Ref<platform::Object> {
                                                auto* s = self.get();
                                                if (!s || k < 1 || k > int(data.size())) return {};
                                                auto c = s->card(data[std::size_t(k - 1)], std::size_t(k), nameSize);
                                                s->cardsBuilt();
                                                return c;
                                            },
                                            .delayCol = kBatch - 1,
                                            .repeatX = kColumns});
    scrollView->insert(list.lock());
    ministerList = list;
    // A started row counts in full: 10 ministers make ceil(10 / 3) = 4 rows and a height of 1360.
    scrollView->setScrollHeight(std::ceil(double(data.size()) / kColumns) * kRowPitch);
    // Covers the cards the list already holds. A card that is built later sets its own red dot in
    // card.
    updateRed();
    // While a guide layer is up the list is locked, so that the player cannot drag away the card
    // the guide points at.
    scrollView->setIsLocked(gameUI::guide::hasLayer());
    // The wait grows with the number of cards beyond the first nine, so 33 ministers give 24 and
    // up to nine give 0.
    const double delay = std::max(0.0, double(data.size()) - 9);
    newUnLock = frame::reLib().delayedCall(
        delay,
        [self] {
            auto* s = self.get();
            if (!s || !s->scrollTarget) return;
            // Turns the card's y back into a row counted from 0. Card 10 lies at 142 + 3 * 340 =
            // 1162, which gives row 3 and a scroll to -40 - (1020 - 810) = -250.
            const double row = std::floor((s->scrollTarget->y - kFirstCell.y) / kRowPitch);
            s->scrollView->scrollToPosition({.y = -40 - (kRowPitch * row - 810), .time = 300});
        },
        {.owner = owner()});
    // Set only after ministerList has been assigned. If every card was already drawn inside
    // newList, the call below is the one that triggers the jump, and with an empty list it does so
    // at once.
    listReturned_ = true;
    cardsBuilt();
}

void MinisterScreen::cardsBuilt() {
    // The jump waits for both the list object and its last card, whichever comes second.
    if (listReturned_ && built_ >= expected_) jumpStep();
}

Ref<MinisterCard> MinisterScreen::card(const modules::RoleCounsellor& m, std::size_t k, double nameSize) {
    auto& u = ui();
    // Counted on entry, while the check in cardsBuilt follows after the card is complete and
    // registered in tMinisterBtn.
    ++built_;
    auto c = platform::create<MinisterCard>(u.stage());
    c->CounsellorId = m.CounsellorId;
    tMinisterBtn[m.CounsellorId] = c;
    c->portrait = gameUI::gameUi::draw_minister(
        {.id = m.CounsellorId, .drawType = "half", .isShowBg = true, .isBottomBg = true, .isShowIcon = true});
    auto self = selfOf(*this);
    const auto id = m.CounsellorId;
    // The tap and openInfo meet here: the button passes an empty CardClick, so a plain tap opens
    // the panel without a preset tab, pop-up or close listener.
    c->onClick = [self, id](const CardClick& o) {
        if (auto* s = self.get()) s->openInfo(id, o);
    };
    auto face = platform::create<Group>(Parent(c));
    face->y = kCardDrop;
    c->btnMinister = toolkit::myWidget::newButton({.parent = face,
                                                   .default_ = toolkit::myWidget::Face(c->portrait),
                                                   .onRelease =
                                                       [c = Ref<MinisterCard>(c)] {
                                                           if (auto* card = c.get()) card->onClick({});
                                                       },
                                                   .view = scrollView,
                                                   .musicName = ""});
    if (condition_ >= 2) {
        c->portrait->updateBottomRect(220, 60);
        c->valueText = toolkit::common::createText(Parent(face), valueLine(condition_, id), 0, kValueY, 20, 1001);
    }
    // The level stands on a dark plate across the top of the card.
    auto lvPlate = platform::create<platform::RoundedRect>(Parent(face), 80, 32, 10);
    toolkit::common::setNewFontColorId(*lvPlate, 1011);
    lvPlate->alpha = 0.65;
    lvPlate->y = kLevelY;
    c->lvText = toolkit::common::createText(Parent(face), std::to_string(m.Lv), 0, kLevelY, 24, 105);
    const auto* row = ministers().get_minister_setting(id);
    c->nameText = toolkit::common::createText(Parent(face), row ? row->ShortName : "", 0, kNameY, nameSize, 1002);
    // The first nine cards fill the three top rows and need no scrolling, so only a later card can
    // become the target. Of several new ministers the last in newIds_ is chosen.
    if (k > 9 && !newIds_.empty() && newIds_.back() == id) scrollTarget = c;
    // The bubble of a minister just unlocked.
    c->bubble = platform::create<Group>(Parent(face));
    c->bubble->isVisible = false;
    auto words = toolkit::myUi::createTxtShow({.text = tr("MinisterScene_MinisterScene_Minister_Dialog"),
                                               .size = kBubbleTextSize,
                                               .width = kBubbleWidth,
                                               .playTime = kBubbleTypeMs,
                                               .colorId = 1011},
                                              Parent(c->bubble));
    frame::reverseUI::setTextAnchorX(*words, 0.5);
    // The bubble is as high as the whole text, not the part typed so far; the words are typed again below.
    words->setShowTextAll();
    const double h = words->height() + 25;
    // The words hang from their top line, which stays in place while they are typed: the whole text centres on the
    // plate.
    words->y = -words->height() / 2;
    auto plate = gameUI::gameUi::createNinePatchImgWithType(
        {.imgPath = kBubblePicture, .cornerWidth = 20, .cornerHeight = 20, .width = kBubbleWidth + 30, .height = h});
    c->bubble->insert(plate.lock());
    plate->toBack();
    // Puts the lower edge of the bubble at 138 - 11 - 20 = 107 whatever its height. A plate 65
    // high is centred at 74.5 and reaches from 42 to 107.
    c->bubble->y = kNameY - kNameSize / 2 - kBubbleAboveName - h / 2;
    c->redPoint = frame::newImage(Parent(face), kRedDotPicture);
    c->redPoint->x = kRedDot.x, c->redPoint->y = kRedDot.y;
    c->redPoint->isVisible = ministers().checkMinisterRed(id);
    // The position is passed on counting from 1, so the last new minister gets j equal to count
    // and starts the countdown. Other cards keep their bubble hidden and never start typing.
    if (const auto at = std::find(newIds_.begin(), newIds_.end(), id); at != newIds_.end()) {
        words->play();
        c->showRed_flash(std::size_t(at - newIds_.begin()) + 1, newIds_.size());
    }
    return c;
}

void MinisterScreen::updateRed() {
    if (!ministerList) return;
    for (const auto& item : ministerList->itemArr)
        if (auto* c = dynamic_cast<MinisterCard*>(item.get()))
            if (c->redPoint) c->redPoint->isVisible = ministers().checkMinisterRed(c->CounsellorId);
}

void MinisterScreen::jumpStep() {
    if (isJumped) return;
    // Set before the parameters are looked at, so a jump happens at most once, and later tab
    // changes, which build the cards again, do not reopen the panel.
    isJumped = true;
    auto self = selfOf(*this);
    // For jumps that come from tasks, the panel gets a listener that closes this whole screen as
    // well. The cross-service jump below passes none and hands over tab and pop-up type instead.
    const CardClick closeAll{.sceneCloseListener = [self] {
        if (auto* s = self.get()) s->close();
    }};
    const std::int64_t id = params.ministerId.value_or(0);
    if (params.isMainTaskMinisterBookGuide.value_or(false)) {
        // The book guide starts on the panel's Culture tab; its later records follow the page, the tile and the
        // upgrade button.
        if (openInfo(kBookGuideMinister, closeAll))
            gameUI::guide::createGuide(
                {.guideType = gameUI::guide::kOtherGuide, .stepName = "mainTaskMinisterBookGuide", .step = 1});
    } else if (params.mainTaskPowerUpGuide.value_or(false)) {
        openInfo(2, closeAll);
    } else if (params.taskTyp.value_or(0) == 2 && id != 0) {
        openInfo(id, closeAll);
    } else if (params.crossService.value_or(false) && id != 0) {
        openInfo(id, {.defaultTab = params.defaultTab, .popType = params.popType});
    }
}

bool MinisterScreen::openInfo(std::int64_t id, const CardClick& o) {
    // Fails without side effects when the minister has no card, which lets jumpStep start the book
    // guide only if its panel really opened.
    const auto it = tMinisterBtn.find(id);
    if (it == tMinisterBtn.end() || !it->second) return false;
    // Without this the delayed scroll could still move the list underneath the open panel.
    cancelScrollTimer();
    playButton();
    auto info = newInfo({.counsellorId = id,
                         .ministerBtn = tMinisterBtn,
                         .ministerList = selfOf(*this),
                         .defaultTab = o.defaultTab,
                         .popType = o.popType,
                         .sceneCloseListener = o.sceneCloseListener});
    infoLayer->insert(info.lock());
    return true;
}

void MinisterScreen::close() {
    cancelScrollTimer();
    auto& music = frame::mod<session::MusicMod>();
    playButton();
    music.fadeBgm(1);
    // A guide layer still present at closing means the novice guide goes on at its next stage, for
    // which the main map is moved into place.
    if (gameUI::guide::hasLayer()) {
        gameUI::guide::createGuide({.guideType = gameUI::guide::kNoviceGuide, .stepName = "stage2", .step = 1});
        moveMainMap(ui().isReverse() ? kNoviceMapXMirrored : kNoviceMapX);
    }
    // Copied to a local because the removal may end this object. After it nothing but the local is
    // touched, and the callback runs when the screen is already gone.
    const auto closed = onClosed;
    selfOf(*this).remove();
    if (closed) closed();
}

Ref<MinisterScreen> new_(const gameUI::skipScene::JumpParams& params) {
    auto screen = platform::create<MinisterScreen>(ui().stage());
    // The screen is created without a parent and returned for the caller to insert, so build must
    // not rely on it being shown yet.
    screen->build(params);
    return screen;
}

namespace {

/// The list as an overlay of its own, for the screens that open it by name.
class MinisterOverlay final : public platform::SceneWith<gameUI::skipScene::JumpParams> {
    void onCreate(Group& view) override {
        auto screen = new_(params());
        // Closing runs in two steps: the screen removes itself, then this callback hides the
        // overlay that held it.
        screen->onClosed = [] { frame::reLib().hideOverlay(); };
        view.insert(screen.lock());
    }
};

}  // namespace

void defineMinisterScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                          gameUI::skipScene::JumpViews* views) {
    scenes.define<MinisterOverlay>(MinisterScreen::kName);
    catalogue.add<gameUI::skipScene::JumpParams>(MinisterScreen::kName, frame::ScreenKind::Overlay,
                                                 [] { return gameUI::skipScene::JumpParams{}; });
    // The jump router is optional. A view made through it has no onClosed, so closing just removes
    // the group from the screen it was inserted into.
    if (views)
        views->define(MinisterScreen::kViewName,
                      [](const gameUI::skipScene::JumpParams& p) { return Ref<Group>(new_(p)); });
}

}  // namespace ost::scene::ministerScene

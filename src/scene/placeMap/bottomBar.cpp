/*
 * Builds the main map's bottom bar and answers its taps. newBottomBar lays out the buttons from
 * bottomButtons(), gives each a tap function, a label and a red dot, then sets the dots from the
 * held red points and keeps them current through the red-ball event. The taps other than the bag's
 * send a query and act on its answer. The fifth button has a state of its own: its dot, its badge
 * and its change from mail to diplomacy depend on the guide, the player's level and the unread
 * count. BottomActiveDialog holds the latest bar so that a late answer can find it.
 */
#include "scene/placeMap/bottomBar.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/router/screenJump.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/economy/achieveMod.hpp"
#include "modules/economy/dailyTaskMod.hpp"
#include "modules/economy/mailMod.hpp"
#include "modules/economy/storeMod.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "scene/diplomacyScene/diplomacyScene.hpp"
#include "session/login/dataMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr const char* kBackground = "assets/unpack/image9/image45.png";
constexpr const char* kPlate = "button_bg";
constexpr const char* kRedDot = "assets/unpack/other/red.png";
constexpr const char* kBadge = "assets/unpack/other/red2.png";
constexpr int kDiplomacyGuide = 2;

constexpr double kBackgroundW = 750, kBackgroundH = 220, kBackgroundCorner = 20, kBackgroundAboveBottom = 20;
constexpr double kButtonsAboveBottom = 70, kButtonPitch = 120, kPlateSize = 90;
// A label may be as wide as one button pitch, 120, so that neighbours do not run into each other.
constexpr double kLabelBelow = 48, kLabelWidth = 120, kLabelLargest = 24;
// Offsets from the button's own position. y grows downwards, so a negative y lies above it.
constexpr Vec2 kRedDotAt{35, -37}, kBadgeAt{35, -35};
constexpr double kBadgeTextSize = 22, kBadgeTextWidth = 30;
constexpr int kBadgeCap = 99;

session::RoleMod& role() { return frame::mod<session::RoleMod>(); }

bool diplomacyGuided() { return role().judgeIsGuided(kDiplomacyGuide); }

// Without the setting the level is 0, so the level check in refreshMailBadge passes for a player
// of level 0 or higher.
std::int64_t chatUnlockLevel() {
    return frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("AddChatUnlock").value_or(0);
}

// shared_from_this needs an object that a shared pointer already holds, so this must not be called
// from a constructor.
Ref<Group> selfRef(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

/// The round plate with the button's picture on it.
Ref<Group> buttonFace(int picture, Ref<platform::Object>* pictureOut) {
    auto face = platform::create<Group>(Parent(ui().stage()));
    if (auto plate = toolkit::packImg::create(Parent(face), "main", kPlate)) {
        plate->picture->setSize({kPlateSize, kPlateSize});
    }
    if (auto pic = toolkit::packImg::create(Parent(face), "main", fmt::format("btn{}", picture))) {
        // When the picture cannot be made, the caller's reference stays as it was, which is empty
        // in newBottomBar.
        if (pictureOut) *pictureOut = pic->picture;
    }
    return face;
}

void addLabel(BottomBar& bar, int i, const std::string& text, double x, double y) {
    // A long translation gets a smaller font instead of a second row; 24 is the largest size.
    const double size = toolkit::common::reduceFontSize(
        {.label = text, .size = kLabelLargest, .limitWidth = kLabelWidth, .limitRow = 1, .reduceNum = 2});
    bar.labels[std::size_t(i)] = toolkit::txtWgt::newStrokeText({.parent = selfRef(bar),
                                                                 .text = text,
                                                                 .x = x,
                                                                 .y = y + kLabelBelow,
                                                                 .fontSize = size,
                                                                 .color1 = 5,
                                                                 .color2 = toolkit::Colour(toolkit::Rgb{0, 0, 0}),
                                                                 .difxy = 3})
                                     .group();
}

// The flag travels to the screen as a parameter. tapMail sets it when friends are closed or when
// the second callback of its friends query runs.
void openDiplomacy(bool friendClose = false) {
    gameUI::openScreen({.name = std::string(BottomBar::kDiplomacyScene),
                        .mode = gameUI::ScreenMode::ModalOverlay,
                        .params = diplomacyScene::DiplomacyParams{.isFriendClose = friendClose}});
}

// The taps. Each screen opens only when its query has answered.
void tapDailyTask(Owner owner) {
    frame::mod<modules::DailyTaskMod>().action11301(
        {[] { gameUI::openScreen({.name = std::string(BottomBar::kDailyTaskScene)}); }, owner});
}

void tapAchievement(Owner owner) {
    frame::mod<modules::AchieveMod>().action11201(
        {[] {
             gameUI::openScreen(
                 {.name = std::string(BottomBar::kAchieveScene), .mode = gameUI::ScreenMode::ModalOverlay});
         },
         owner});
}

void tapBag() { gameUI::skipScene::show(gameUI::skipScene::KNAPSACK_SCENE); }

void openStore() {
    gameUI::openScreen({.name = std::string(BottomBar::kStoreScene), .mode = gameUI::ScreenMode::ModalOverlay});
}

// With a gift pack on sale the list of packs is enough; otherwise the plain goods are fetched first.
void tapStore(Owner owner) {
    auto& store = frame::mod<modules::StoreMod>();
    store.netStoreData(true, {[owner] {
                                  auto& s = frame::mod<modules::StoreMod>();
                                  // The second half of the open state decides here, while the cash
                                  // gift step of the entry queue asks for the first.
                                  if (s.getGiftOpenState().second) return openStore();
                                  s.netStoreData(false, {[] { openStore(); }, owner});
                              },
                              owner});
}

// The diplomacy button's first tap after the unlock plays the button's change and starts the diplomacy guide;
// the guided tap that follows opens the screen, which leads the guide on over its tabs.
void startDiplomacyGuide() {
    // The bar is looked up now and not captured at the tap, since another may have taken its place
    // while the query ran.
    auto bar = frame::mod<BottomActiveDialog>().latest();
    auto* b = bar.get();
    if (!b) return;
    b->mailToDiplomacy([] {
        // mailToDiplomacy raises the mask and does not lower it once the light has played, so this
        // callback has to; otherwise touches would stay blocked.
        ui().client().globalGroup().hide_mask();
        gameUI::guide::createGuide({.guideType = gameUI::guide::kOtherGuide, .stepName = "diplomacyGuide", .step = 1});
        frame::mod<modules::social::DiplomacyMod>().setIsShowGuide();
    });
}

// With friends unlocked the friends' home comes first; when the server has the friend feature closed, the mail list
// is fetched and the diplomacy screen opens on it alone. The mail tab opens first, so mail page 0 is always held.
void tapMail(Owner owner) {
    // The callbacks below run after tapMail has returned, so they hold this function by value, and
    // it holds the owner by value too.
    const auto mailThenOpen = [owner](bool friendClose) {
        frame::mod<modules::MailMod>().action12111(
            0, {[friendClose](const std::vector<modules::Mail>&) { openDiplomacy(friendClose); }, owner});
    };
    auto& friends = frame::mod<modules::social::DiplomacyMod>();
    // The order of the checks matters: locked friends end on the plain mail path before the closed
    // flag or the guide state is looked at.
    if (!friends.getIsFriendUnlock()) return mailThenOpen(false);
    if (friends.isFriendClose()) return mailThenOpen(true);
    // The guide state goes from 1 to 2 to 0. When the friends query has answered and the state is
    // 1, it becomes 2 and the button changes without a screen being opened. The next tap finds 2
    // here, sets 0 and opens the screen without asking for the friends again. With another value
    // the tap asks first and looks at the state after the answer.
    if (const auto& data = friends.getData(); data && data->isGuide1 == 2) {
        friends.setIsGuide1(0);
        return mailThenOpen(false);
    }
    friends.action18121({[mailThenOpen] {
                             auto& f = frame::mod<modules::social::DiplomacyMod>();
                             if (const auto& data = f.getData(); data && data->isGuide1 == 1) {
                                 f.setIsGuide1(2);
                                 return startDiplomacyGuide();
                             }
                             mailThenOpen(false);
                         },
                         owner},
                        {[mailThenOpen] { mailThenOpen(true); }, owner});
}

}  // namespace

// Both forms of the fifth button keep the red key "mail", so red points reach it whether or not
// the guide is done. The order has to match the taps in newBottomBar, which are paired with these
// rows by index.
std::array<BottomButton, 5> bottomButtons(bool guided) {
    return {{
        {19, "dailyTask", "MainUi_BottomActiveDialog_Text_Mission"},
        {20, "achievement", "MainUi_BottomActiveDialog_Text_Achievement"},
        {18, "item", "MainUi_BottomActiveDialog_Text_Item"},
        {21, "shop", "MainUi_BottomActiveDialog_Text_Shop"},
        guided ? BottomButton{BottomBar::kDiplomacyPicture, "mail", BottomBar::kDiplomacyLabel}
               : BottomButton{BottomBar::kMailPicture, "mail", "MainUi_BottomActiveDialog_Text_Mail"},
    }};
}

// For "mail" the value of isShow is not used, because the badge is worked out afresh from the
// guide, the level and the unread count. A key that is not in the map is ignored.
void BottomBar::onRedBall(std::string_view key, bool isShow) {
    if (key == "mail") return refreshMailBadge();
    const auto it = redPointMap.find(key);
    if (it == redPointMap.end()) return;
    if (auto* dot = it->second.get()) dot->isVisible = isShow;
}

void BottomBar::refreshMailBadge() {
    auto* dot = mail.redPoint.get();
    if (!dot) return;
    // With an unlock level of 20, a player of level 20 who has not done the guide gets the dot
    // whatever the unread count is; at level 19 the count decides.
    if (!diplomacyGuided() && role().number("Lv") >= chatUnlockLevel()) {
        dot->isVisible = true;  // it invites the first tap, which turns the button into diplomacy
        return;
    }
    // A count that is not held yet leaves the badge as it is. A held 0 still goes through, which
    // hides the badge.
    if (auto unread = frame::mod<modules::social::DiplomacyMod>().getUnreadNum()) showUnreadCount(*unread);
}

void BottomBar::mailToDiplomacy(std::function<void()> done) {
    ui().client().globalGroup().show_mask();
    // The old picture goes first, so that the new one, put into the same face, does not share the
    // place with it.
    mail.imgMail.remove();
    if (auto* text = mail.textMail.get()) text->setText(ui().langFile(kDiplomacyLabel));
    if (auto face = mail.gDefault) {
        if (auto pic = toolkit::packImg::create(Parent(face), "main", fmt::format("btn{}", kDiplomacyPicture)))
            mail.imgMail = pic->picture;
    }
    auto light = gameUI::gameUi::mySprite().createSprite({.sprName = "mail_light"});
    auto* sprite = dynamic_cast<toolkit::FrameSprite*>(light.get());
    auto button = mail.btnMail;
    // Without the light or the button no completion would ever be reported, so the mask is lowered
    // and `done` runs at once.
    if (!sprite || !button) {
        ui().client().globalGroup().hide_mask();
        if (done) done();
        return;
    }
    button->insert(sprite->shared_from_this());
    // Set before play(), so that the end of the light cannot be missed. `done` can be moved in
    // here because the path above that also needs it has already returned. The mask is still up
    // when `done` runs.
    sprite->onComplete = [done = std::move(done)](const platform::SpriteEvent&) {
        if (done) done();
    };
    sprite->play();
}

Ref<BottomBar> newBottomBar() {
    auto bar = platform::create<BottomBar>(Parent(ui().stage()));
    bar->name = "bottomGroup";
    const auto& layout = ui().client().layout();
    const double halfW = ui().HALF_W(), screenH = ui().SCREEN_H();
    bar->imgBottom = toolkit::myUi::newSprite9Image({.path = kBackground,
                                                     .group = Parent(bar),
                                                     .width = kBackgroundW,
                                                     .height = kBackgroundH,
                                                     .x = halfW,
                                                     .y = screenH - kBackgroundAboveBottom + layout.BOTTOM_MOVE_Y,
                                                     .bare = true});

    // Read once, when the bar is built. A bar that is already up changes its fifth button through
    // mailToDiplomacy.
    const auto rows = bottomButtons(diplomacyGuided());
    const double y = screenH - kButtonsAboveBottom + layout.BOTTOM_MOVE_Y;
    const Owner owner = bar->owner();
    // Index i means the same button here, in the rows and in the bar's arrays.
    const std::array<std::function<void()>, 5> taps{[owner] { tapDailyTask(owner); },
                                                    [owner] { tapAchievement(owner); }, [] { tapBag(); },
                                                    [owner] { tapStore(owner); }, [owner] { tapMail(owner); }};
    for (int i = 0; i < 5; ++i) {
        const auto& row = rows[std::size_t(i)];
        // For i = 0 this is (1 - 3.5) * 120 + 60 = -240 from the middle, for i = 2 it is 0 and for
        // i = 4 it is 240, so the row is centred on the screen.
        const double x = halfW + (i + 1 - 3.5) * kButtonPitch + 60;
        Ref<platform::Object> picture;
        auto face = buttonFace(row.picture, &picture);
        bar->buttons[std::size_t(i)] = toolkit::myWidget::newButton(
            {.parent = bar, .default_ = face, .x = x, .y = y, .onRelease = taps[std::size_t(i)]});
        addLabel(*bar, i, ui().langFile(row.labelKey), x, y);
        auto dot = frame::newImage(Parent(bar), kRedDot);
        dot->x = x + kRedDotAt.x, dot->y = y + kRedDotAt.y;
        // Hidden until the held red points are read after the loop.
        dot->isVisible = false;
        bar->redDots[std::size_t(i)] = dot;
        // The first four buttons end here, with their dot as the thing that onRedBall switches.
        // The fifth goes on to its badge.
        if (i < 4) {
            bar->redPointMap[std::string(row.redKey)] = dot;
            continue;
        }
        // Gathers the parts that mailToDiplomacy changes later, so the button, its face and
        // picture and the label must have been made by now. Under "mail" the map gets the badge
        // group and not the dot. The badge stands 240 + 35 = 275 to the right of the middle.
        auto& m = bar->mail;
        m.group = platform::create<Group>(Parent(bar));
        m.group->x = x + kBadgeAt.x, m.group->y = y + kBadgeAt.y;
        m.group->isVisible = false;
        frame::newImage(Parent(m.group), kBadge);
        m.count = toolkit::common::newText({.parent = Parent(m.group), .text = "0", .size = kBadgeTextSize});
        m.redPoint = dot, m.btnMail = bar->buttons[4], m.gDefault = face, m.imgMail = picture,
        m.textMail = bar->labels[4];
        bar->redPointMap["mail"] = m.group;
    }

    // Every button's dot starts from the red point that the login record holds.
    const auto& points = frame::mod<session::RedPointMod>();
    // The mail button is left out because refreshMailBadge, called next, works out its state.
    for (int i = 0; i < 4; ++i)
        bar->onRedBall(rows[std::size_t(i)].redKey, points.getRedPoint(rows[std::size_t(i)].redKey));
    bar->refreshMailBadge();
    // The unread count of private messages, once a login, when friends are unlocked.
    auto& friends = frame::mod<modules::social::DiplomacyMod>();
    // A held count of 0 also counts as known and is not fetched again.
    if (friends.getIsFriendUnlock() && !friends.getUnreadNum())
        friends.action18129({[self = Ref<BottomBar>(bar)] {
                                 // The answer may come after the bar has gone, so the reference is
                                 // checked first.
                                 if (auto* b = self.get()) b->refreshMailBadge();
                             },
                             bar->owner()});

    Ref<BottomBar> self = bar;
    ui().client().events().addEventListener<session::RedBallEvent>(
        "updateRedBall",
        [self](session::RedBallEvent& e) {
            if (auto* b = self.get()) b->onRedBall(e.key, e.isShow);
        },
        owner);
    // From here on startDiplomacyGuide finds this bar in place of an earlier one.
    frame::mod<BottomActiveDialog>().setLatest(bar);
    return bar;
}

void BottomBar::showUnreadCount(std::int64_t count) {
    auto& bar = *this;
    auto* text = bar.mail.count.get();
    if (!text) return;
    // A count of 99 is written as it is, and 100 becomes "99+".
    text->setText(count > kBadgeCap ? fmt::format("{}+", kBadgeCap) : std::to_string(count));
    // Back to the full size before fitting, because an earlier, wider text such as "99+" may have
    // left a smaller font that a single figure would otherwise keep.
    text->setFontSize(kBadgeTextSize);
    toolkit::common::setTextSize(*text, kBadgeTextWidth);
    bar.mail.group->isVisible = count != 0;
    // With a count other than 0 the red dot keeps the state it had; the red points are read again
    // at 0.
    if (count != 0) return;
    const auto& points = frame::mod<session::RedPointMod>();
    if (auto* dot = bar.mail.redPoint.get())
        dot->isVisible =
            points.getRedPoint("mail") || points.getRedPoint("friendReq") || points.getRedPoint("friendAdded");
}

}  // namespace ost::scene::placeMap

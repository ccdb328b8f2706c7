// The leftover-item dialog: the activities whose items will be cleared, each with its countdown, its items and a go
// button to the activity.

#include <array>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/popups.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/economy/mailMod.hpp"
#include "platform/controls/scroll_view.hpp"
#include "scene/diplomacyScene/diplomacyScene.hpp"
#include "scene/notices/inAppNoticeDialog.hpp"
#include "session/login/dataMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap::inAppNoticeDialog {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The dialog's width, and how far the close button is raised from its usual place.
constexpr double kBodyWidth = 728, kCloseRaise = 5;
constexpr const char* kOrnament = "assets/unpack/other/other12.png";
constexpr const char* kBanner = "assets/unpack/other/other81.png";
constexpr const char* kDivider = "assets/unpack/other/line/line12.png";
constexpr const char* kPanelPath = "assets/unpack/image9/base5.png";
constexpr double kBannerBelow = 80, kDividerBelow = 34, kTitleSize = 38, kTitleWidth = 480;
constexpr double kViewWidth = 700, kViewLess = 120, kViewDown = 25, kFriction = 0.88;
// A row's origin is on its name's line. 350 is the middle of the 700 wide view, so x positions
// inside a row run from negative on the left to positive on the right.
constexpr double kRowX = 350, kRowTop = 25, kRowPitch = 230;
constexpr Size kShade{700, 80};
constexpr double kShadeBelow = 15;
// A row, from its name's line.
constexpr double kNameX = -330, kNameSize = 30;
// Centred 110 below the name's line, the panel spans 32.5 to 187.5, which leaves 42.5 before the
// next row's line at 230.
constexpr Size kPanel{690, 155};
constexpr double kPanelCorner = 10, kPanelDown = 110, kWarnIn = 13, kWarnDown = 30, kWarnSize = 24, kWarnWidth = 670;
constexpr double kTimeSize = 30, kIconScale = 0.5, kIconPitch = 90, kIconRight = 40, kIconDown = 70;
constexpr double kGoIn = 55, kGoScale = 0.9;

std::string tr(std::string_view key) { return ui().langFile(key); }

// Must be in seconds like RemainTime, since the two are added to form a deadline.
std::int64_t serverNow() { return frame::mod<session::DataMod>().getNowTime(); }

// Without a formatTime hook the bare number of seconds is shown, so 90 reads "90".
std::string timeText(std::int64_t seconds) {
    const auto& format = session::sessionHooks(ui().client()).formatTime;
    return format ? format(seconds, 48) : std::to_string(seconds);
}

// Builds the keys again from name and position, so the entries must be the same and in the same
// order as when the rows were made. It can run twice for one dialog, from a button and again when
// the dialog's owner ends.
void removeKeys(const std::vector<LeftoverEntry>& data) {
    auto& deadlines = frame::Client::current()->timerListener();
    for (std::size_t k = 1; k <= data.size(); ++k) deadlines.removeListenerByKey(leftoverKey(data[k - 1], k));
}

// ---- The jumps. The activities' own modules come with their features; until then their screens open by name, and
// the shared board stands in for those not built.

struct ActivityJump {
    // Compared with the entry's activity as a whole and with regard to case.
    std::string_view activity;
    // The name that openScreen is given.
    std::string_view screen;
    // Whether the screen opens as an overlay or as a scene.
    gameUI::ScreenMode mode;
};

// The array's size is written out, so a new line needs the 8 raised as well. A size larger than
// the list would leave entries with an empty activity, which an entry without a kind would match.
constexpr std::array<ActivityJump, 8> kJumps{{
    {"BoardActivity", "scene.treasureScene.treasureScene", gameUI::ScreenMode::ModalOverlay},
    {"LampActivity", "scene.lanternScene.lanternScene", gameUI::ScreenMode::ModalOverlay},
    {"ValentineActivity", "scene.valentineScene.valentineScene", gameUI::ScreenMode::ModalOverlay},
    {"PirateActivity", "scene.fightPirateScene.fightPirateScene", gameUI::ScreenMode::Scene},
    {"MysteryActivity", "scene.exploreMysteryScene.exploreMysteryScene", gameUI::ScreenMode::Scene},
    {"BarbarianActivity", "scene.barbarianKingScene.barbarianKingScene", gameUI::ScreenMode::Scene},
    {"HorseRaceActivity", "scene.horseRaceScene.horseRaceScene", gameUI::ScreenMode::Scene},
    {"RamadanActivity", "scene.ramadanScene.ramadanScene", gameUI::ScreenMode::ModalOverlay},
}};

// The mail tab of the friends-and-mail screen, once mail page 0 is held.
void openMail(std::function<void()> listener) {
    // The screen is opened from the callback, so it appears only after the request for page 0 has
    // been answered. The callback holds its own copy of the listener, as this function has
    // returned by then.
    frame::mod<modules::MailMod>().action12111(
        0, {[listener](const std::vector<modules::Mail>&) {
            gameUI::openScreen(
                {.name = diplomacyScene::DiplomacyScene::kName,
                 .mode = gameUI::ScreenMode::ModalOverlay,
                 .params = diplomacyScene::DiplomacyParams{.showTabIndex = diplomacyScene::DiplomacyScene::kMailTab,
                                                           .backListener = listener},
                 .onClose = listener});
        }});
}

// On each path the listener is either handed to the screen that opens or called here, so the
// caller's sequence goes on. The two kinds handled before the table have no line in it.
void jump(const LeftoverEntry& entry, std::function<void()> listener) {
    if (entry.activity == "MailActivity") return openMail(std::move(listener));
    // The universal activity has no screen of its own: the hub goes on with its next step.
    if (entry.activity == "UniversalActivity") {
        if (listener) listener();
        return;
    }
    for (const auto& j : kJumps) {
        if (j.activity != entry.activity) continue;
        // The first match ends the search. The listener becomes the screen's onClose and so waits
        // until the player leaves it.
        gameUI::openScreen({.name = std::string(j.screen), .mode = j.mode, .onClose = listener});
        return;
    }
    // A kind that the table doesn't know opens nothing and counts as finished at once.
    if (listener) listener();
}

// ---- The rows

void startRowCountdown(Ref<platform::Text> text, const LeftoverEntry& entry, std::size_t k) {
    // Shared, because show and tick are separate lambdas that are copied on: with a plain copy in
    // each, tick would lower one number while show printed another.
    auto left = std::make_shared<std::int64_t>(entry.RemainTime);
    auto show = [text, left] {
        if (auto* t = text.get()) t->setText(timeText(*left));
    };
    show();
    // Takes off one second per call whatever the clock says, so the display is right as long as
    // the ticks come once a second.
    auto tick = [show, left] {
        --*left;
        show();
    };
    // The deadline is in server time: 3600 seconds left at time 1000 gives 4600. The key has to
    // come from leftoverKey, or removeKeys won't find it. The empty callback leaves the row as it
    // is.
    frame::Client::current()->timerListener().addListenerByKey(double(entry.RemainTime + serverNow()),
                                                               leftoverKey(entry, k), Callback<>([] {}, text->owner()),
                                                               Callback<>(tick, text->owner()));
}

// k counts from 1 and sets both the row's place and its countdown key. Everything is placed from
// the name's line, so moving the row moves all its parts.
Ref<Group> buildRow(const LeftoverEntry& entry, std::size_t k, std::function<void()> onGo,
                    Ref<platform::ScrollView> view) {
    auto row = platform::create<Group>(Parent(ui().stage()));
    // Rows 1, 2 and 3 stand at y 25, 255 and 485.
    row->x = kRowX, row->y = kRowTop + double(k - 1) * kRowPitch;
    const auto rowRef = Ref<Group>(row);
    toolkit::txtWgt::newText(
        {.parent = rowRef, .text = entry.Name, .x = kNameX, .fontSize = kNameSize, .anchorX = 0, .color = 1010});
    auto panel = gameUI::gameUi::createNinePatchImgWithType({.imgPath = kPanelPath,
                                                             .cornerWidth = kPanelCorner,
                                                             .cornerHeight = kPanelCorner,
                                                             .width = kPanel.width,
                                                             .height = kPanel.height},
                                                            Parent(row));
    toolkit::common::setFillColor(*panel, toolkit::Colour(305));
    panel->y = kPanelDown;
    const double panelLeft = -kPanel.width / 2, panelRight = kPanel.width / 2;
    // 110 - 77.5 = 32.5. The warning and the icons are measured from this edge, so they follow the
    // panel when it is moved or resized.
    const double panelTop = kPanelDown - kPanel.height / 2;
    const std::string warning = tr("PlaceMap_inAppNoticeDialog_Text_Clear");
    auto warn = toolkit::txtWgt::newText({.parent = rowRef,
                                          .text = warning,
                                          .x = panelLeft + kWarnIn,
                                          .y = panelTop + kWarnDown,
                                          .fontSize = kWarnSize,
                                          .anchorX = 0});
    // The wording depends on the language, so its size is lowered where it would be wider than 670
    // in the 690 wide panel.
    warn.setSize(toolkit::common::reduceFontSize({.label = warning, .size = kWarnSize, .limitWidth = kWarnWidth}));
    // Anchored at its right end, the time grows to the left and keeps its distance of 13 from the
    // panel's edge. Like the name it gets no y, so both stand on one line. The text is empty only
    // until startRowCountdown fills it.
    auto time = toolkit::txtWgt::newText(
        {.parent = rowRef, .text = "", .x = panelRight - kWarnIn, .fontSize = kTimeSize, .anchorX = 1, .color = 1008});
    startRowCountdown(time.object(), entry, k);

    // 32.5 + 30 + 70 = 132.5, the common line of the icons and the go button.
    const double iconsY = panelTop + kWarnDown + kIconDown;
    // The first icon is centred at -345 + 13 + 40 = -292, the next at -202, then -112. An entry
    // without items shows just the button, at 345 - 55 = 290.
    double x = panelLeft + kWarnIn + kIconRight;
    for (const auto& item : entry.AttackItems) {
        auto icon = gameUI::gameUi::getItemImage({.item = gameUI::gameUi::IconItem(item), .isShowNum = true});
        row->insert(icon.lock());
        icon->xScale = icon->yScale = kIconScale;
        icon->x = x, icon->y = iconsY;
        x += kIconPitch;
    }
    toolkit::myWidget::newButton(
        {.parent = rowRef,
         .default_ = gameUI::gameUi::getButtonImage(
             {.action = std::string("go"), .color = gameUI::gameUi::FaceColor::green, .scale = kGoScale}),
         .x = panelRight - kGoIn,
         .y = iconsY,
         .onRelease = [onGo] { onGo(); },
         .view = Ref<platform::Object>(view)});
    return row;
}

}  // namespace

// The position keeps entries of the same name apart: two called "Event" in places 1 and 2 get
// "Event1" and "Event2".
std::string leftoverKey(const LeftoverEntry& entry, std::size_t k) { return entry.Name + std::to_string(k); }

// The view is 120 lower than the dialog and a row's panel ends 187.5 below its line. One row needs
// 212.5 of 250, two need 442.5 of 450, but three need 672.5 of 642, so scrolling starts there. An
// empty list also gets the largest size.
ItemDialogSize itemDialogSize(std::size_t entries) {
    if (entries == 1) return {.height = 370, .ornamentY = -220, .scrolls = false};
    if (entries == 2) return {.height = 570, .ornamentY = -320, .scrolls = false};
    return {.height = 762, .ornamentY = -420, .scrolls = true};
}

// Makes the popup, then the rows, and ties the countdowns to the dialog. Closing ends in the
// listener directly, a go button ends in jump, which passes the listener on.
Ref<Group> itemDialog(ItemDialogOptions options) {
    auto& u = ui();
    // The count is read here because the entries are moved out of options further down.
    const auto size = itemDialogSize(options.data.size());
    auto dialog = platform::create<Group>(Parent(u.stage()));
    dialog->name = "itemDialog";
    // Shared by the close button, the go buttons and the end of the owner, so the keys can still
    // be built whichever of them comes last.
    auto data = std::make_shared<std::vector<LeftoverEntry>>(std::move(options.data));
    // Covers a dialog that goes away with its parent, where neither button runs; the listener
    // isn't called then.
    dialog->owner().onEnd([data] { removeKeys(*data); });
    auto body = platform::create<Group>(Parent(u.stage()));
    const auto bodyRef = Ref<Group>(body);
    Ref<Group> self = dialog;
    auto listener = options.listener;
    auto box = gameUI::gameUi::createPopupBoxBgAdd({.parent = dialog,
                                                    .bottom_bg = {.width = kBodyWidth, .height = size.height},
                                                    .other_bg = body,
                                                    .closeListener =
                                                        [self, data, listener] {
                                                            // The countdowns stop first, then the dialog goes,
                                                            // and the listener runs last, so whatever it shows
                                                            // next finds this dialog gone.
                                                            removeKeys(*data);
                                                            self.remove();
                                                            if (listener) listener();
                                                        },
                                                    .imgType = gameUI::gameUi::ImgType::popup});
    // The frame may have no close button, hence the null checks; a smaller y is further up.
    if (auto* close = box->otherBox ? box->otherBox->btnClose.get() : nullptr) close->y -= kCloseRaise;

    frame::newImage(Parent(body), kOrnament)->y = size.ornamentY;
    // The banner and divider hang from the ornament and move with it: a single entry gives -220,
    // -140 and -106.
    const double bannerY = size.ornamentY + kBannerBelow;
    frame::newImage(Parent(body), kBanner)->y = bannerY;
    frame::newImage(Parent(body), kDivider)->y = bannerY + kDividerBelow;
    const std::string title = tr("PlaceMap_inAppNoticeDialog_Text_Unused");
    auto stroke = toolkit::txtWgt::newStrokeText({.parent = bodyRef,
                                                  .text = title,
                                                  .y = bannerY,
                                                  .fontSize = kTitleSize,
                                                  .gradientColor1 = 103,
                                                  .gradientColor2 = 104});
    stroke.setSize(toolkit::common::reduceFontSize({.label = title, .size = kTitleSize, .limitWidth = kTitleWidth}));

    const double viewHeight = size.height - kViewLess;
    // For a height of 762 the view is 642 high and starts at 25 - 321 = -296. One or two rows fit,
    // so vertical scrolling is disabled for them.
    auto view = platform::create<platform::ScrollView>(
        Parent(body), platform::ScrollViewOptions{.left = -kViewWidth / 2,
                                                  .top = kViewDown - viewHeight / 2,
                                                  .width = kViewWidth,
                                                  .height = viewHeight,
                                                  .friction = kFriction,
                                                  .horizontalScrollDisabled = true,
                                                  .verticalScrollDisabled = !size.scrolls,
                                                  .hideBackground = true,
                                                  .hideScrollBar = true});
    for (std::size_t k = 1; k <= data->size(); ++k) {
        const auto& entry = (*data)[k - 1];
        // The entry is copied into the handler, so jump has it after the dialog is removed. The
        // dialog goes first and the new screen opens without it.
        auto onGo = [self, data, entry, listener] {
            removeKeys(*data);
            self.remove();
            jump(entry, listener);
        };
        auto row = buildRow(entry, k, onGo, view);
        view->insert(row.lock());
    }
    // The shade belongs to the view's lower edge, where rows are cut off, so it's left out when
    // nothing scrolls. For a height of 762 the edge is at 346 and the shade at 361.
    if (size.scrolls) {
        gameUI::gameUi::newButtomShade(
            Parent(body),
            {.x = 0, .y = kViewDown + viewHeight / 2 + kShadeBelow, .width = kShade.width, .height = kShade.height});
    }
    // Comes last, when the box already holds the rows and the shade.
    frame::reverseUI::reverseUI(*box, true);
    return dialog;
}

}  // namespace ost::scene::placeMap::inAppNoticeDialog

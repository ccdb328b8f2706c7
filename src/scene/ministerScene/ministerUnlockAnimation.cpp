/*
 * Plays a full-screen show for newly gained ministers, one after another, each in two stages. The
 * first stage opens a banner and types the minister's lines, and the second presents the figure,
 * the name and the books. The path is firstStage, bannerOpened, showLine and advance, then
 * secondStage and giveBack, which either starts the next minister or calls endShow. The member
 * stage_ tells which stage may react to input and is 0 in between, so late taps and callbacks fall
 * through. overlay_ lives for the whole show, while stageGroup_ is built anew for each stage.
 */
#include "scene/ministerScene/ministerUnlockAnimation.hpp"

#include <fmt/format.h>

#include <cmath>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/ministerOffers.hpp"
#include "platform/display/container.hpp"
#include "platform/display/shapes.hpp"
#include "scene/ministerScene/ministerComponent.hpp"
#include "session/music/musicMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ministerScene {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The banner widths grow by a fixed step per frame, not per millisecond. From 120 to 728 in steps
// of 15 takes 41 frames, and the congratulation strip from 550 to 720 in steps of 5 takes 34.
constexpr double kBannerStart = 120, kBannerHeight = 383, kBannerFromBottom = 500, kBannerOpen = 728, kBannerStep = 15;
constexpr double kButtonFromBottom = 75, kLineTypeMs = 1200, kLineWidth = 550;
constexpr double kCongratsStart = 550, kCongratsOpen = 720, kCongratsStep = 5;
constexpr double kPlateFromBottom = 540, kBookBoxHeight = 325, kBookFrameHeight = 335;
constexpr double kBookPitchX = 167, kBookPitchY = 154, kBookStaggerMs = 120;
// A book's title stays within its own column, clear of the next one's.
constexpr double kBookTitleWidth = kBookPitchX - 17;
constexpr const char* kBanner = "assets/unpack/image9/image35.png";
// The name and the lines are in dark ink, and the banner is dark wood: they stand on a sheet of parchment laid inside
// it once it has opened.
constexpr double kSheetInset = 18, kSheetRadius = 12;
constexpr Color kSheetFill{0.933f, 0.863f, 0.702f, 1};
constexpr const char* kTitleBanner = "assets/unpack/other/banner.png";
constexpr const char* kLine = "assets/unpack/other/line/line2.png";
constexpr const char* kArrow = "assets/unpack/other/arrow_down.png";
constexpr const char* kBackground = "assets/unpack/bg/minister_unlock.jpg";
constexpr const char* kBookBg = "assets/unpack/icon/book/bg.png";
constexpr const char* kBookFrame = "assets/unpack/icon/book/frame.png";
constexpr const char* kOrnament = "assets/unpack/other/other95.png";

// When the module has no entry for the minister, the result carries just the id and default
// values, so the show goes on with whatever those provide instead of failing on an empty list.
modules::MinisterDisplay entryOf(std::int64_t id) {
    auto list = frame::mod<modules::PaidMinisterMod>().getMinisterData(0, id);
    return list.empty() ? modules::MinisterDisplay{.id = id} : list.front();
}

/// A banner that widens every frame until it is `open` wide; the growth ends with the banner.
void widen(const Ref<toolkit::myUi::NinePatch>& banner, double step, double open, std::function<void()> opened) {
    // The callback has to remove itself, but its token is known only after everyFrame has
    // returned. Both sides therefore share the token through a pointer.
    auto token = std::make_shared<Token>();
    *token = ui().scheduler().everyFrame(
        [banner, step, open, opened, token](double) {
            auto* b = banner.get();
            if (!b) return;
            if (b->width() < open) {
                // The last step is cut to the target width: from 720 the next step gives 728 and
                // not 735. The same frame then falls through to the end, so opened runs without
                // waiting for another frame.
                b->resetWidth(std::min(open, b->width() + step));
                if (b->width() < open) return;
            }
            // Unregistered before opened is called, so that opened runs exactly once.
            ui().scheduler().removeEveryFrame(*token);
            if (opened) opened();
        },
        banner->owner());
}

Ref<platform::Object> figureOf(Group& parent, const modules::MinisterDisplay& m, bool animated) {
    auto& u = ui();
    const double s = u.SCREEN_H() / 1334;
    // The figure is clipped to the area above the lowest 430 of the screen. The first-stage banner
    // starts 500 above the bottom and is inserted later, so it covers the lowest 70 of that area.
    auto clip = platform::create<platform::Container>(Parent(parent), u.SCREEN_W(), u.SCREEN_H() - 430);
    clip->x = u.HALF_W(), clip->y = (u.SCREEN_H() - 430) / 2;
    auto figure = gameUI::gameUi::draw_minister(
        {.id = m.id, .isSkeleton = animated, .skeletonScale = 0.75 * s * m.offsetScale, .isUnlock = 1});
    clip->insert(figure.lock());
    figure->name = "unlockFigure";
    // Multiplied rather than assigned, so the scale set by draw_minister survives and a negative
    // facing just mirrors the figure.
    figure->xScale *= double(m.facing);
    figure->x = m.offsetX;
    // Stands the figure on the lower edge of the clip, then shifts it by its own offset. On a
    // screen 1334 high the clip is 904 high, so a figure 800 high at scale 1 gets y = 452 - 400 =
    // 52 plus offsetY.
    figure->y = (u.SCREEN_H() - 430) / 2 - figure->height() / 2 * std::abs(figure->yScale) + m.offsetY;
    return figure;
}

}  // namespace

// Serves three purposes: with ids and no running show it starts one, with ids during a show it
// appends them, and without ids it moves a running show on to the next minister. It returns the
// overlay, or an empty Ref when there is nothing to show.
Ref<Group> MinisterUnlockShow::unLockMinisterAnimation(std::optional<std::vector<std::int64_t>> ids,
                                                       std::function<void()> listener) {
    auto& u = ui();
    session::RoleFieldEvent lv;
    lv.field = "Lv";
    client().events().dispatchEvent("upDateInfo", lv);
    // A show whose overlay went from outside has ended.
    if (!overlay_) {
        if (!ids || ids->empty()) return {};
        auto root = client().globalGroup().group();
        overlay_ = platform::create<Group>(root ? Parent(root) : Parent(u.stage()));
        // Only the call that starts the show stores its listener. Calls that merely add ministers
        // leave it as it is.
        listener_ = std::move(listener);
        tMinister_ = *ids;
        index_ = 0;
        mod<session::RedPointMod>().setRedPoint("minister", 1);
    } else if (ids) {
        // A call during a running show queues its ministers behind the running ones.
        tMinister_.insert(tMinister_.end(), ids->begin(), ids->end());
        return overlay_;
    }
    // index_ counts from 1 and names the minister being shown, so the first one is tMinister_[0]
    // with index_ at 1. It is raised here and nowhere else, which is why a queueing call returns
    // before this line.
    index_ += 1;
    if (index_ > tMinister_.size()) {
        endShow();
        return {};
    }
    firstStage();
    return overlay_;
}

void MinisterUnlockShow::firstStage() {
    auto& u = ui();
    const auto m = entryOf(tMinister_[index_ - 1]);
    tDialogue_ = m.tDialogue;
    // Input stays closed until the banner has opened and the name has faded in, so taps on the
    // mask during that time have no effect.
    line_ = 0, stage_ = 1, isFinish_ = false, acceptInput_ = false;
    stageGroup_ = platform::create<Group>(Parent(overlay_));
    // The callbacks of both stages hold a plain this pointer, so the show object has to outlive
    // the stage group they belong to.
    toolkit::myUi::createMaskLayer(
        {.alpha = 0.9, .parent = Parent(stageGroup_), .maskListener = [this] { advance(); }});
    figure_ = figureOf(*stageGroup_, m, true);
    figure_->alpha = 0;
    auto banner = gameUI::gameUi::createNinePatchImgWithType(
        {.imgPath = kBanner, .cornerWidth = 40, .cornerHeight = 40, .width = kBannerStart, .height = kBannerHeight});
    stageGroup_->insert(banner.lock());
    banner->x = u.HALF_W(), banner->y = u.SCREEN_H() - kBannerFromBottom + kBannerHeight / 2;
    // The sheet has its final size of 692 x 347 from the start, while the banner is still 120
    // wide. It must therefore stay invisible until bannerOpened, or it would stick out on both
    // sides.
    auto sheet = platform::create<platform::RoundedRect>(Parent(stageGroup_), kBannerOpen - 2 * kSheetInset,
                                                         kBannerHeight - 2 * kSheetInset, kSheetRadius);
    sheet->setFillColor(kSheetFill);
    sheet->x = banner->x, sheet->y = banner->y;
    sheet_ = sheet;
    const double left = u.HALF_W() - kBannerOpen / 2 + 50, top = u.SCREEN_H() - kBannerFromBottom;
    nameText_ = toolkit::common::createText(Parent(stageGroup_), m.name, left, top + 45, 36, 1004, 1);
    auto line = frame::newImage(Parent(stageGroup_), kLine);
    // Anchored at its left end, so that the scaling below stretches the line to the right and its
    // start stays flush with the name.
    line->anchorX = 0, line->x = left, line->y = top + 85;
    // Stretches the picture to 550 whatever its own width. The lower bound of 1 avoids a division
    // by zero for an image without width.
    line->xScale = kLineWidth / std::max(1.0, line->width());
    lineImg_ = line;
    auto arrow = frame::newImage(Parent(stageGroup_), kArrow);
    arrow->x = u.HALF_W() + kBannerOpen / 2 - 60, arrow->y = top + kBannerHeight - 50;
    gameUI::gameUi::animations().arrowMoveEffect({.target = arrow});
    arrow_ = arrow;
    auto skipButton = toolkit::myWidget::newButton({.parent = stageGroup_,
                                                    .default_ = toolkit::myWidget::kBtn2,
                                                    .x = u.HALF_W(),
                                                    .y = u.SCREEN_H() - kButtonFromBottom,
                                                    .text = tr("PaidMinisterScene_PaidMinisterScene_Text_Skip"),
                                                    .onRelease = [this] { skip(); }});
    skipButton->name = "skip";
    skipBtn_ = skipButton;
    // The fades are split between two methods: bannerOpened brings in the sheet, the line and the
    // name, and lineFinished brings in the arrow and the skip button.
    for (auto* o : {nameText_.get(), lineImg_.get(), arrow_.get(), skipBtn_.get(), sheet_.get()}) o->alpha = 0;
    mod<session::RoleMod>().setRolePower();
    auto& music = mod<session::MusicMod>();
    music.play("common", "minister_unlock");
    music.play("servant", fmt::format("{}_1", m.id));
    if (u.isReverse()) frame::reverseUI::reverseUI(*stageGroup_);
    // Started last, because the callback fades in the objects created above and they have to exist
    // by then.
    widen(banner, kBannerStep, kBannerOpen, [this] { bannerOpened(); });
}

void MinisterUnlockShow::bannerOpened() {
    auto& lib = frame::reLib();
    lib.to(figure_, {.alpha = 1, .time = 400});
    lib.to(sheet_, {.alpha = 1, .time = 100});
    lib.to(lineImg_, {.alpha = 1, .time = 100});
    lib.to(nameText_, {.alpha = 1, .time = 300, .onComplete = [this] {
                           // The stage may have ended during the fade. In that case no text may be
                           // created and no back entry registered.
                           if (stage_ != 1) return;
                           showLine(0);
                           // Opened after showLine, so advance finds a text to complete. The back
                           // key is bound at the same moment and does the same as a tap on the
                           // mask.
                           acceptInput_ = true;
                           backEntry_ = ui().back().addEvent([this] { advance(); }, stageGroup_->owner());
                       }});
}

void MinisterUnlockShow::showLine(std::size_t i) {
    line_ = i;
    isFinish_ = false;
    textDialogue_.remove();
    auto& u = ui();
    // A minister without dialogue gets one empty line, so the first stage keeps its normal course
    // and the next step leads straight to the second.
    textDialogue_ = toolkit::myUi::createTxtShow({.text = i < tDialogue_.size() ? tDialogue_[i] : std::string(),
                                                  .size = 28,
                                                  .width = kLineWidth,
                                                  .playTime = kLineTypeMs,
                                                  .colorId = 1003,
                                                  .listener = [this] { lineFinished(); }},
                                                 Parent(stageGroup_));
    // A typewriter text is not mirrored by its maker; in a mirrored stage it turns back to read forwards.
    frame::reverseUI::setTextAnchorX(*textDialogue_, 0);
    // Anchored at the top, so that the text grows downwards from a fixed first line however many
    // rows it needs.
    textDialogue_->anchorY = 0;
    textDialogue_->x = u.HALF_W() - kBannerOpen / 2 + 50;
    textDialogue_->y = u.SCREEN_H() - kBannerFromBottom + 110;
    textDialogue_->play();
}

// Reached in two ways, from the typewriter when it ends and from advance when the player cuts it
// short. The arrow and the skip button belong to the first line, and the alpha test keeps a
// repeated call from fading them in again once they are fully visible.
void MinisterUnlockShow::lineFinished() {
    isFinish_ = true;
    if (line_ != 0) return;
    for (auto* o : {&arrow_, &skipBtn_})
        if (*o && (*o)->alpha < 1) frame::reLib().to(*o, {.alpha = 1, .time = 200});
}

void MinisterUnlockShow::advance() {
    if (stage_ != 1 || !acceptInput_) return;
    // The first tap during typing only completes the line, and a second one moves on. With two
    // lines and an impatient player that makes four taps: complete, next, complete, second stage.
    if (!isFinish_) {
        if (textDialogue_) {
            textDialogue_->cancelPlay();
            textDialogue_->setShowTextAll();
        }
        // The typing has been cancelled, so the end of the line is reported by hand. It sets
        // isFinish_, without which the next tap would land here again.
        lineFinished();
        return;
    }
    if (line_ + 1 < tDialogue_.size()) return showLine(line_ + 1);
    // The entry has to go before secondStage runs, because that method stores its own back entry
    // in the same member.
    ui().back().removeEvent(backEntry_);
    clearOverlay();
    secondStage();
}

void MinisterUnlockShow::skip() {
    if (stage_ != 1 || !acceptInput_) return;
    // Pretends that the last line is showing, so that advance finds no further one. If the current
    // text is still being typed, this press completes it and the next press leaves the stage.
    if (!tDialogue_.empty()) line_ = tDialogue_.size() - 1;
    advance();
}

void MinisterUnlockShow::secondStage() {
    auto& u = ui();
    const double s = u.SCREEN_H() / 1334;
    const auto m = entryOf(tMinister_[index_ - 1]);
    stage_ = 2;
    auto& music = mod<session::MusicMod>();
    music.play("common", "miracle");
    stageGroup_ = platform::create<Group>(Parent(overlay_));
    // This mask has no listener, so a tap beside the button does nothing, and the player leaves by
    // the return button or the back key.
    toolkit::myUi::createMaskLayer({.alpha = 0.9, .parent = Parent(stageGroup_)});
    auto bg = frame::newImage(Parent(stageGroup_), kBackground);
    gameUI::gameUi::adaptImg(*bg, u.SCREEN_H());
    bg->x = u.HALF_W(), bg->y = u.HALF_H();
    // The light is optional: if playSprite gives nothing back, the stage is built without it.
    if (auto light = gameUI::gameUi::playSprite(*stageGroup_, "patronize", 1, 0, false)) {
        light->x = u.HALF_W(), light->y = 120 * s;
        light->xScale = light->yScale = u.SCREEN_W() / 750;
    }
    auto banner = gameUI::gameUi::createNinePatchImgWithType(
        {.imgPath = kTitleBanner, .cornerWidth = 40, .cornerHeight = 40, .width = kCongratsStart, .height = 110});
    stageGroup_->insert(banner.lock());
    banner->x = u.HALF_W(), banner->y = 130 * s;
    // Nothing waits for this banner, so the title and the rest are placed at once while it is
    // still widening.
    widen(banner, kCongratsStep, kCongratsOpen, {});
    auto title = toolkit::common::createText(Parent(stageGroup_), tr("Public_Congras"), u.HALF_W(), 130 * s, 40, 101);
    toolkit::myUi::gradientText(*title);
    figureOf(*stageGroup_, m, true);
    // The name plate.
    const double plateY = u.SCREEN_H() - kPlateFromBottom;
    auto strip = toolkit::myUi::createShadeBar({.width = 420, .height = 45, .color1 = 1011}, Parent(stageGroup_));
    strip->name = "namePlate";
    strip->x = u.HALF_W(), strip->y = plateY;
    auto name = toolkit::common::createText(Parent(stageGroup_), m.name, u.HALF_W(), plateY, 32, 1010);
    strip->alpha = 0, name->alpha = 0;
    std::array<Ref<platform::Image>, 2> ornaments{frame::newImage(Parent(stageGroup_), kOrnament),
                                                  frame::newImage(Parent(stageGroup_), kOrnament)};
    for (int i = 0; i < 2; ++i) {
        ornaments[i]->x = u.HALF_W();
        // The ornaments rest 48 above and below the name and stay hidden until it has faded in.
        ornaments[i]->y = plateY + (i == 0 ? -48 : 48);
        ornaments[i]->xScale = ornaments[i]->yScale = 0.6;
        ornaments[i]->isVisible = false;
    }
    frame::reLib().to(strip, {.alpha = 1, .time = 500});
    auto group = stageGroup_;
    frame::reLib().to(name, {.alpha = 1, .time = 500, .onComplete = [ornaments, group] {
                                 if (!group) return;
                                 for (int i = 0; i < 2; ++i) {
                                     auto& o = ornaments[std::size_t(i)];
                                     if (!o) continue;
                                     // The resting place is read here, then the ornament is moved
                                     // 50 further out and slides back within 300 ms. The upper one
                                     // runs from 98 above the name to 48 above it.
                                     const double at = o->y;
                                     o->isVisible = true;
                                     o->y = at + (i == 0 ? -50 : 50);
                                     frame::reLib().to(o, {.y = at, .time = 300});
                                 }
                             }});
    // The books.
    const double boxTop = plateY + 45;
    auto frameImg = gameUI::gameUi::createNinePatchImgWithType({.imgPath = kBanner,
                                                                .cornerWidth = 40,
                                                                .cornerHeight = 40,
                                                                .width = u.SCREEN_W() - 40,
                                                                .height = kBookFrameHeight});
    stageGroup_->insert(frameImg.lock());
    frameImg->x = u.HALF_W(), frameImg->y = boxTop + kBookFrameHeight / 2;
    auto dark = platform::create<platform::Rectangle>(Parent(stageGroup_), u.SCREEN_W() - 60, kBookBoxHeight);
    toolkit::common::setNewFontColorId(*dark, 1011);
    dark->alpha = 0.8;
    dark->x = u.HALF_W(), dark->y = boxTop + kBookFrameHeight / 2;
    bookView_ = platform::create<platform::ScrollView>(Parent(stageGroup_), platform::ScrollViewOptions{
                                                                                .left = 0,
                                                                                .top = boxTop + 10,
                                                                                .width = u.SCREEN_W(),
                                                                                .height = kBookFrameHeight - 20,
                                                                                .horizontalScrollDisabled = true,
                                                                                .hideBackground = true,
                                                                                .hideScrollBar = true,
                                                                            });
    const std::size_t count = m.tBook.size();
    // The integer division rounds the number of rows up: 9 books make (9 + 3) / 4 = 3 rows and a
    // height of 77 + 3 * 154 = 539.
    bookView_->setScrollHeight(77 + double((count + 3) / 4) * kBookPitchY);
    for (std::size_t k = 1; k <= count; ++k) {
        const auto& book = m.tBook[k - 1].row;
        auto cell = platform::create<Group>(u.stage());
        // k counts from 1, so column and row both use k - 1. Book 6 stands in the second column of
        // the second row, at x = 125 + 167 = 292 and y = 77 + 154 = 231.
        cell->x = 125 + double((k - 1) % 4) * kBookPitchX;
        cell->y = 77 + double((k - 1) / 4) * kBookPitchY;
        // Each cell is laid out completely but hidden, and its timer below does no more than
        // reveal it.
        cell->isVisible = false;
        for (const char* p : {kBookBg, kBookFrame}) {
            auto img = frame::newImage(Parent(cell), p);
            img->xScale = img->yScale = 0.7;
        }
        auto icon = frame::newImage(Parent(cell), fmt::format("assets/unpack/icon/book/{}.png", book.ImgId));
        icon->xScale = icon->yScale = 1.15 * 0.5;
        // Six stars 20 apart fill 120 of the frame's 140: small enough to keep off its border.
        auto stars = createStar({.num = int(book.StarLevel), .scale = 0.4, .dis = 20, .y = 38});
        stars->name = "bookStars";
        cell->insert(stars.lock());
        auto bookTitle = toolkit::common::createText(Parent(cell), book.Name, 0, 62, 18, 1001);
        bookTitle->name = "bookTitle";
        toolkit::common::setTextSize(*bookTitle, kBookTitleWidth);
        bookView_->insert(cell.lock());
        auto view = bookView_;
        // The books appear 120 ms apart, the ninth one after 960 ms. Each timer belongs to its
        // cell, so leaving the stage early also drops the reveals still pending.
        frame::reLib().delayedCall(double(k - 1) * kBookStaggerMs,
                                   [cell, view, k, count] {
                                       auto* c = cell.get();
                                       if (!c) return;
                                       c->isVisible = true;
                                       gameUI::gameUi::playSprite(*c, "light2", 3.5);
                                       // With more than two rows the view follows the first book
                                       // of each row from the second on. Book 5 scrolls to -140 *
                                       // (5 / 4 - 1) = -35 and book 9 to -175, in floating-point
                                       // division.
                                       if (count > 8 && k > 4 && k % 4 == 1 && view)
                                           view->scrollToPosition({.y = -140 * (double(k) / 4 - 1), .time = 100});
                                   },
                                   {.owner = cell->owner()});
    }
    auto back = toolkit::myWidget::newButton({.parent = stageGroup_,
                                              .default_ = toolkit::myWidget::kBtn2,
                                              .x = u.HALF_W(),
                                              .y = u.SCREEN_H() - kButtonFromBottom,
                                              .text = tr("PaidMinisterScene_PaidMinisterScene_Btn_Return"),
                                              .fontSize = 26,
                                              .textColor = 1001,
                                              .onRelease = [this] { giveBack(); }});
    back->name = "return";
    // Done once the whole stage is laid out, so that the books and the return button are mirrored
    // with the rest.
    if (u.isReverse()) frame::reverseUI::reverseUI(*stageGroup_);
    backEntry_ = u.back().addEvent([this] { giveBack(); }, stageGroup_->owner());
}

void MinisterUnlockShow::giveBack() {
    // The button and the back key both lead here. clearOverlay sets stage_ to 0, so a second press
    // cannot skip a minister.
    if (stage_ != 2) return;
    ui().back().removeEvent(backEntry_);
    clearOverlay();
    if (index_ < tMinister_.size()) {
        // Called without ids while overlay_ still exists, which makes it step to the next
        // minister, including those that were queued during the show.
        unLockMinisterAnimation();
        return;
    }
    endShow();
}

// Despite its name this leaves overlay_ in place and removes only the group of the current stage.
// The typed text is a child of that group, so dropping the reference is enough.
void MinisterUnlockShow::clearOverlay() {
    stageGroup_.remove();
    textDialogue_ = {};
    stage_ = 0;
}

void MinisterUnlockShow::endShow() {
    // Taken out first and called last, when all members are reset. A listener that starts another
    // show therefore finds no overlay and begins with a fresh list instead of joining the old one.
    auto listener = std::move(listener_);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    listener_ = {};
    mod<modules::MinisterMod>().newUnLock_clear(2);
    overlay_.remove();
    overlay_ = {};
    tMinister_.clear();
    index_ = 0;
    stage_ = 0;
    if (listener) listener();
}

}  // namespace ost::scene::ministerScene

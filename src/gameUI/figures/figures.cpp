/*
 * Turns the figure and avatar values of a role into typed looks, and draws ministers and wives as
 * groups. The parsers accept a narrow set of forms and fall back to a default look instead of
 * failing. A minister portrait is created empty and then built: its picture is made first and goes
 * either straight into the group or onto a peerage card. The card measures its frame once, and the
 * extras drawn on it are placed from those stored edges. The options stay with the portrait, so
 * later updates of the card still read them.
 */
#include "gameUI/figures/figures.hpp"

#include <fmt/format.h>

#include <charconv>

#include "frame/configs.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/figures/ministerBadges.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/ministerTables.hpp"
#include "platform/display/container.hpp"
#include "platform/skeleton/atlas.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Object;
using platform::Ref;
using toolkit::ui;
namespace common = toolkit::common;

namespace {

constexpr Size kCardSize{220, 312};
constexpr double kCardBelow = 2, kCardPictureBelow = 5, kCardFigureBelow = 15;
constexpr std::string_view kCardFrame = "assets/unpack/other/other102.png";
constexpr std::string_view kGem = "assets/unpack/other/other1.png";
constexpr std::string_view kBadge = "assets/unpack/other/other2.png";
constexpr double kBadgeX = 23, kBadgeY = 30, kBadgePitch = 34, kAttributeScale = 0.6;
constexpr std::int64_t kHaloMinister = 53;
constexpr double kLightScale = 1.18;

// The whole text must be one number that is not negative: "12" gives 12, while "", "12a", "-3", "
// 5" and a number too large for 64 bits give nothing.
std::optional<std::int64_t> wholeNumber(std::string_view s) {
    std::int64_t n = 0;
    if (s.empty()) return std::nullopt;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || end != s.data() + s.size() || n < 0) return std::nullopt;
    return n;
}

/// A number, optionally after `letter` (then `lettered` is set).
std::optional<std::int64_t> lookNumber(const json::value& v, char letter, bool& lettered) {
    // Cleared first, so the caller reads a settled flag whichever way this returns.
    lettered = false;
    if (v.is_int64()) return v.as_int64() >= 0 ? std::optional(v.as_int64()) : std::nullopt;
    if (v.is_uint64()) return std::int64_t(v.as_uint64());
    if (!v.is_string()) return std::nullopt;
    std::string_view s = v.as_string();
    // At most one letter is taken off: "B12" leaves "12", while "B" alone leaves an empty text and
    // gives nothing.
    if (!s.empty() && s.front() == letter) {
        lettered = true;
        s.remove_prefix(1);
    }
    return wholeNumber(s);
}

}  // namespace

// Only the letter B is known here: 7 and "7" give minister 7 and "B7" wife 7, but "C7" keeps its
// letter, fails as a number and gives the own figure. A zero also means the own figure.
Figure parseFigure(const std::optional<json::value>& value) {
    if (!value || value->is_null() || value->is_object() || value->is_array()) return OwnLook{};
    bool wife = false;
    const auto n = lookNumber(*value, 'B', wife);
    if (!n || *n == 0) return OwnLook{};
    if (wife) return WifeLook{*n};
    return MinisterLook{*n};
}

// The first character picks the kind before the number is read: "C53" is minister 53, "B2" wife 2,
// "3" or 3 face 3. A letter without a valid number gives face 1, and so does a plain 0.
Avatar parseAvatar(const std::optional<json::value>& value) {
    if (!value) return FaceLook{};
    bool lettered = false;
    if (value->is_string() && !value->as_string().empty()) {
        const char first = value->as_string().front();
        if (first == 'B' || first == 'C') {
            const auto n = lookNumber(*value, first, lettered);
            if (!n) return FaceLook{};
            if (first == 'B') return WifeLook{*n};
            return MinisterLook{*n};
        }
    }
    const auto n = lookNumber(*value, 'C', lettered);
    if (!n || lettered) return FaceLook{};
    return FaceLook{*n == 0 ? 1 : *n};
}

// ---- Minister portrait

void MinisterPortrait::build(PortraitOptions options) {
    o_ = std::move(options);
    auto& ministers = frame::mod<modules::MinisterMod>();
    const auto* setting = ministers.get_minister_setting(o_.id);
    if (o_.drawType == "full") {
        double scale = o_.skeletonScale;
        // The table's scale multiplies the caller's, so 0.8 with a PosScale of 1.5 gives 1.2. A
        // minister without a row keeps the caller's scale.
        if (o_.isUnlock == 0) {
            const auto& places = frame::mod<frame::ConfigTables>().table<modules::MinistersCfg>("ministersCfg");
            for (const auto& p : places.counsellorPos)
                if (p.Id == o_.id) scale *= p.PosScale;
        }
        // The figure is made on the stage because its final parent, this group or the card's
        // container, is chosen further down. Scaling multiplies, which keeps any scale the figure
        // already has.
        auto fig = figureOrDefault(platform::Parent(stage()), fmt::format("minister_{}", o_.id),
                                   {.isSkeleton = o_.isSkeleton});
        if (auto* f = fig.get()) f->xScale *= scale, f->yScale *= scale;
        imgMinister = fig;
    } else {
        auto pic = frame::newImage(ui().stage(), fmt::format("assets/unpack/character/servant/{}/{}.png", o_.drawType,
                                                             setting ? setting->ImgId : o_.id));
        pic->xScale *= o_.imgScale, pic->yScale *= o_.imgScale;
        imgMinister = pic;
    }
    if (!o_.isShowBg) {
        if (auto p = imgMinister.lock()) insert(p);
    } else {
        buildCard();
    }
    if (o_.isLight) {
        auto light = mySprite().createSprite({.sprName = "light24"});
        if (auto p = light.lock()) {
            insert(p);
            p->xScale = p->yScale = kLightScale;
            if (auto* s = dynamic_cast<platform::Sprite*>(p.get())) s->play();
        }
    }
    if (o_.anchorChildren) common::setAnchor(*this, 0.5, 0.5, true);
}

// The order matters: updatePeerages does nothing until the container exists, and the extras need
// the frame's edges. A frame 320 high centred at y 2 has its top at -158 and its bottom at 162.
void MinisterPortrait::buildCard() {
    container = platform::create<platform::Container>(*this, kCardSize.width, kCardSize.height);
    container->y = kCardBelow;
    updatePeerages();
    if (auto p = imgMinister.lock()) {
        container->insert(p);
        p->x = 0, p->y = kCardFigureBelow;
    }
    frame = frame::newImage(*this, kCardFrame);
    frame->y = kCardBelow;
    frameTop_ = frame->y - frame->height() / 2;
    frameBottom_ = frame->y + frame->height() / 2;
    frameLeft_ = -frame->width() / 2;
    addCardExtras();
}

// Each number comes from the first source that has it: info, then the options given at build, then
// the minister's own record. With none of them, peerage and level count as 1 and the break level
// stays absent.
void MinisterPortrait::updatePeerages(const std::optional<modules::RoleCounsellor>& info) {
    if (!container) return;
    auto& ministers = frame::mod<modules::MinisterMod>();
    const auto* own = ministers.get_minister_info(o_.id);
    const std::int64_t peerages = info ? info->Peerages : o_.peerages.value_or(own ? own->Peerages : 1);
    const std::int64_t lv = info ? info->Lv : o_.lv.value_or(own ? own->Lv : 1);
    const std::optional<std::int64_t> breakLv = info         ? info->BreakLv
                                                : o_.breakLv ? o_.breakLv
                                                : own        ? own->BreakLv
                                                             : std::nullopt;
    const auto n = ministers.getBgNumByPeerages(peerages, lv, breakLv);
    const bool first = !cardBg;
    cardBg.remove();
    cardBg = frame::newImage(container, fmt::format("assets/unpack/card/card_7_{}.jpg", n));
    cardBg->y = first ? kCardPictureBelow : 0;
    // On later calls the minister already stands in the container, so the new picture has to go
    // behind it.
    cardBg->toBack();
}

void MinisterPortrait::updateBottomRect(double width, double height) {
    if (!container) return;
    bottomRect.remove();
    auto band = platform::create<platform::Rectangle>(container, width, height);
    band->setFillColor({0, 0, 0, 1});
    band->alpha = 0.6;
    band->anchorY = 1;
    // The band hangs by its bottom edge. frameBottom_ is measured in the portrait, but the band
    // lives in the container, which itself sits kCardBelow lower; with the frame's bottom at 162
    // the band ends at 160 there.
    band->y = frameBottom_ - kCardBelow;
    bottomRect = band;
}

void MinisterPortrait::addCardExtras() {
    if (o_.isBottomBg) updateBottomRect(o_.bottomBg.width, o_.bottomBg.height);
    if (o_.isGem) {
        auto gem = frame::newImage(*this, kGem);
        gem->y = frameTop_ + 2 + gem->height() / 2;
    }
    Ref<platform::Text> level;
    if (o_.isShowLv) {
        const auto* own = frame::mod<modules::MinisterMod>().get_minister_info(o_.id);
        const auto lv = o_.lv.value_or(own ? own->Lv : 1);
        level = common::createText(*this, std::to_string(lv), 0, frameTop_ + 14, 18, 105);
    }
    if (o_.isShowIcon) addSpecialityIcons();
    if (o_.isShowHalo && o_.id == kHaloMinister) {
        const auto* setting = frame::mod<modules::MinisterMod>().get_minister_setting(o_.id);
        const auto frameName = fmt::format("auraIcon_{}_1", setting ? setting->CounsellorType : 1);
        // When the pack yields no picture the card is simply drawn without the halo icon.
        if (auto cut = toolkit::packImg::create(platform::Parent(*this), ministerUI::kMinisterPack, frameName);
            cut && cut->picture) {
            cut->picture->xScale = cut->picture->yScale = 0.4;
            cut->picture->x = frameLeft_ + 40, cut->picture->y = frameTop_ + 38;
        }
    }
    // These lines are placed from the band's height, so they are drawn only together with the
    // band.
    if (o_.isShowBtmInfo && o_.isBottomBg) addBottomTexts();
    if (o_.isMask) {
        mask = platform::create<platform::Rectangle>(container, kCardSize.width, kCardSize.height);
        common::setNewFontColorId(*mask, 1011);
        mask->alpha = 0.3;
        // The mask starts hidden; whoever holds the portrait shows it through the public member.
        mask->isVisible = false;
        // Raising the frame puts it over everything added to the portrait since, the level text
        // included, so the level has to be raised after it.
        frame->toFront();
        if (level) level->toFront();
    }
}

// A list gives one badge for each entry. A single type gives one badge, except that 7 gives none
// and 6 borrows picture 5. Badges run down the left edge 34 apart: with the frame's top at -158,
// two of them stand at y -128 and -94.
void MinisterPortrait::addSpecialityIcons() {
    const auto kinds = frame::mod<modules::MinisterMod>().getSpecialityType(o_.id, true);
    std::vector<int> shown;
    if (const auto* list = std::get_if<std::vector<int>>(&kinds))
        shown = *list;
    else if (const int one = std::get<int>(kinds); one != 7)
        shown = {one == 6 ? 5 : one};
    for (std::size_t k = 0; k < shown.size(); ++k) {
        auto badge = frame::newImage(*this, kBadge);
        badge->x = frameLeft_ + kBadgeX;
        badge->y = frameTop_ + kBadgeY + double(k) * kBadgePitch;
        auto icon = frame::newImage(*this, fmt::format("assets/unpack/icon/attribute/{}.png", shown[k]));
        icon->x = badge->x, icon->y = badge->y;
        icon->xScale = icon->yScale = kAttributeScale;
    }
}

void MinisterPortrait::addBottomTexts() {
    auto& ministers = frame::mod<modules::MinisterMod>();
    const auto* setting = ministers.get_minister_setting(o_.id);
    const auto* own = ministers.get_minister_info(o_.id);
    // Lines are counted down from the band's top: with the frame's bottom at 162 and a band of 90
    // the top is 72, and the lines stand at 88, 113 and 138. The height is the one from the
    // options, not that of a band replaced later.
    const double bandTop = frameBottom_ - o_.bottomBg.height;
    const std::string name = setting ? setting->ShortName : "";
    // A long name gets a smaller font, starting from 24, to keep within 175 of the card's 220.
    const double size = common::reduceFontSize({.label = name, .size = 24, .limitWidth = 175});
    common::createText(*this, name, 0, bandTop + 16, size);
    const std::string pvp = frame::sharpReplace(ui().langFile("Ui_GameUi_DrawMinister_Txt_PVP"),
                                                frame::TextArg(own ? own->SkillLv : 1), ui().langCode());
    common::createText(*this, pvp, 0, bandTop + 41, 20, 105);
    if (!o_.btmText.empty()) common::createText(*this, o_.btmText, 0, bandTop + 66, 20, 105);
}

Ref<MinisterPortrait> draw_minister(PortraitOptions options) {
    auto g = platform::create<MinisterPortrait>(platform::Parent(ui().stage()));
    g->build(std::move(options));
    return g;
}

// The head picture ignores both the scale and the skeleton switch; only the full figure uses them.
Ref<WifePortrait> draw_wives(const WifeOptions& o) {
    auto g = platform::create<WifePortrait>(platform::Parent(ui().stage()));
    if (o.drawType == "head") {
        g->imgWives = frame::newImage(*g, fmt::format("assets/unpack/character/wives/head/{}.png", o.wivesId));
    } else {
        auto fig = figureOrDefault(*g, fmt::format("wife_{}", o.wivesId), {.isSkeleton = o.isSkeleton});
        if (auto* f = fig.get()) f->xScale *= o.imgScale, f->yScale *= o.imgScale;
        g->imgWives = fig;
    }
    return g;
}

}  // namespace ost::gameUI::gameUi

/*
 * Draws an item's icon as a group of frame, picture, count on a dark plate, and optional light.
 * getItemImage() creates the icon and build() fills it; a universal picture not yet on disk is
 * fetched, and pictureArrived() or pictureFailed() ends the wait. Children are stacked in the
 * order of adding, so the picture steps finish by raising the plate and then the text. numPlate
 * and txt_num belong together: they are removed and drawn as a pair, and fitNumPlate() must follow
 * a change to the text, its size or its place.
 */
#include "gameUI/icons/itemImage.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "frame/reLib.hpp"
#include "frame/tools/number.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/icons/itemImageDownload.hpp"
#include "modules/court/beautyTables.hpp"
#include "modules/court/ministerTables.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Object;
using platform::Ref;
using toolkit::ui;
namespace common = toolkit::common;

namespace {

constexpr std::string_view kBox = "assets/unpack/image9/image10.png";
constexpr std::string_view kMask = "assets/unpack/other/mask/mask24.jpg";
constexpr double kHeroScale = 11.0 / 6;
constexpr double kCountSize = 30, kCountWidthShare = 0.8;
constexpr int kNameRows = 2;
constexpr Vec2 kCountAt{60, 52};
constexpr int kCountColour = 18;
// The count's light figures stand on a dark plate over the picture's lower edge, where gold coins and light
// pictures would swallow them.
// Opaque, so that no detail of the picture beneath reads as part of the count ("2..." over a chest's studs).
constexpr Color kNumPlate = Color::rgb255(41, 23, 10, 255);
constexpr double kNumPlatePadX = 5, kNumPlatePadY = 1, kNumPlateRadius = 6;
// A count grown for a small icon keeps its plate this far inside the frame's edge.
constexpr double kNumPlateMargin = 8;
constexpr std::string_view kLight = "box_light_effect";

// Both ends are excluded: 10001 to 19999 are universal.
bool isUniversal(std::int64_t id) { return id > 10000 && id < 20000; }
bool isMinisterHero(std::int64_t id) { return id == 1000 || id == 1006 || id == 1007; }
bool isWifeHero(std::int64_t id) { return id == 1100 || id == 1101 || id == 1102; }
bool isHeroKind(const modules::ItemCfg* cfg) {
    return cfg && (cfg->Type1 == modules::itemKind::kMinisterBound || cfg->Type1 == modules::itemKind::kWifeItem);
}

std::string propsPicture(std::int64_t id) { return fmt::format("assets/unpack/icon/props/icon/{}.png", id); }

/// The hero's name that prefixes the count of an award-form hero item.
std::string heroPrefix(const IconItem& item) {
    // The first holder that is set wins, in this order. Names are looked up for ids 1000 and 1100
    // alone; another hero item, such as 1006, gets no prefix.
    const auto hero = item.CounsellorId ? item.CounsellorId : item.BeautyId ? item.BeautyId : item.awardHeroId;
    if (!hero) return "";
    auto& data = frame::mod<session::DataMod>();
    if (item.ItemId == 1000) {
        const auto* row = data.findTcRow<modules::TcCounsellorRow>("TcCounsellor", {{"CounsellorId", *hero}});
        return row ? row->Name : "";
    }
    if (item.ItemId == 1100) {
        const auto* row = data.findTcRow<modules::TcBeautyRow>("TcBeauty", {{"BeautyId", *hero}});
        return row ? row->Name : "";
    }
    return "";
}

void ownImageToFront(const Ref<Object>& obj) {
    if (auto* o = obj.get()) o->toFront();
}

}  // namespace

IconItem IconItem::fromAward(const modules::AwardPair& pair) {
    IconItem item;
    item.ItemId = pair.itemId;
    item.Num = pair.num;
    // Only the award's holder is filled in, not CounsellorId or BeautyId, so drawPicture() shows
    // the item's own picture and drawCount() can put the hero's name before the count.
    item.awardHeroId = pair.holderId;
    return item;
}

void ItemIcon::build(ItemImageOptions o) {
    options = std::move(o);
    record = options.item;
    // Without an item the frame is drawn even if needBg is off, and nothing else.
    if (!record) {
        drawFrame();
        return;
    }
    const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(record->ItemId);
    if (isUniversal(record->ItemId)) {
        if (options.needBg) drawFrame();
        universalPicture();
    } else {
        if (options.needBg) drawFrame();
        drawPicture(cfg);
    }
    if (options.isShowNum) drawCount(cfg);
    // While a universal picture is being fetched img is empty, so this step is skipped and
    // pictureArrived() does its own finishing.
    if (img) finishPicture();
    if (options.isShowDetail && (img || unlisted)) installTouch();
    if (options.isShowLight) showLight();
}

void ItemIcon::drawFrame() {
    iconBg = frame::newImage(*this, fmt::format("assets/unpack/other/props_bg/{}.png", options.bgId));
    iconBox = frame::newImage(*this, kBox);
}

void ItemIcon::drawPicture(const modules::ItemCfg* cfg) {
    const auto& item = *record;
    // With its holder known, a hero item shows the hero's head; if none can be drawn, img stays
    // empty and no item picture takes its place.
    if (isHeroKind(cfg) && (item.CounsellorId || item.BeautyId)) {
        Ref<Object> head;
        if (isMinisterHero(item.ItemId) && item.CounsellorId)
            head = draw_minister({.id = *item.CounsellorId, .drawType = "head"});
        else if (isWifeHero(item.ItemId) && item.BeautyId)
            head = draw_wives({.wivesId = *item.BeautyId, .drawType = "head"});
        if (auto p = head.lock()) {
            insert(p);
            // Multiplies the scale that the head came with: 0.6 becomes 0.6 * 11 / 6 = 1.1.
            p->xScale *= kHeroScale, p->yScale *= kHeroScale;
            img = head;
        }
        return;
    }
    // Only items of the table have pictures; an id from an old mail or a spoiled answer draws an empty frame.
    unlisted = !cfg;
    if (item.ItemId && cfg) img = frame::newImage(*this, propsPicture(item.ItemId));
}

void ItemIcon::universalPicture() {
    const std::string file = UniversalPictures::fileName(record->ItemId);
    if (ui().client().folders().exists(file, platform::BaseDir::Documents)) {
        auto pic = frame::newImage(*this, file, platform::BaseDir::Documents);
        if (pic->hasPicture()) {
            img = pic;
            return;
        }
        pic->removeSelf();  // a damaged file counts as missing and is fetched again
    }
    loadingGroup = animations().createLoding();
    if (auto p = loadingGroup.lock()) insert(p);
    // The request carries a handle to this icon made with shared_from_this(), so build() must run
    // on an icon already held by a shared pointer, never from a constructor.
    frame::mod<UniversalPictures>().fetch(record->ItemId,
                                          Ref<ItemIcon>(std::static_pointer_cast<ItemIcon>(shared_from_this())));
}

void ItemIcon::pictureArrived(const std::string& fileName) {
    auto pic = frame::newImage(*this, fileName, platform::BaseDir::Documents);
    if (!pic->hasPicture()) {
        pic->removeSelf();
        ui().client().folders().remove(fileName);  // not a picture: fetched again next time
        return pictureFailed();
    }
    if (options.needBg) {
        // Drawing the frame anew puts it in front of the older children, the count included; the
        // picture, the plate and the text are then raised in turn.
        iconBg.remove(), iconBox.remove();
        drawFrame();
        pic->toFront();
    } else {
        pic->setSize({kBareSize, kBareSize});
    }
    img = pic;
    ownImageToFront(numPlate);
    ownImageToFront(txt_num);
    loadingGroup.remove();
    if (itemGrayFlag) setGray(true);
    if (options.isShowDetail) installTouch();
    if (options.isShowLight) showLight();
}

void ItemIcon::pictureFailed() { loadingGroup.remove(); }

void ItemIcon::drawCount(const modules::ItemCfg* cfg) {
    auto& item = *record;
    std::string text = countText();
    if (isHeroKind(cfg) && item.awardHeroId) text = heroPrefix(item) + text;
    drawCountText(text);
}

void ItemIcon::drawCountText(const std::string& text) {
    const double limit = kCountWidthShare * kFrameSize;
    const double size = common::reduceFontSize({.label = text, .size = kCountSize, .limitWidth = limit});
    // Made before the text so that it lies behind it, and fitted after, when the text's size is
    // known.
    numPlate = platform::create<platform::RoundedRect>(platform::Parent(*this), 0, 0, kNumPlateRadius);
    numPlate->setFillColor(kNumPlate);
    txt_num = common::createText(*this, text, kCountAt.x, kCountAt.y, size, kCountColour, 2);
    fitNumPlate();
}

void ItemIcon::showHeroNameAlone() {
    if (!record || !txt_num || !record->awardHeroId) return;
    if (!isHeroKind(frame::mod<modules::ItemMod>().getItemCfg(record->ItemId))) return;
    const std::string name = heroPrefix(*record);
    if (name.empty()) return;
    // Both go before drawNameText() overwrites the handles, or the old pair would stay on the
    // icon.
    numPlate.remove(), txt_num.remove();
    drawNameText(name);
    nameAlone_ = true;
    if (itemGrayFlag) setGray(true);
}

std::string ItemIcon::takeHeroName() {
    if (!nameAlone_ || !txt_num) return "";
    // Copied before the removal, which takes the text object away. Both flags fall, so a second
    // call returns an empty string.
    std::string name = txt_num->text();
    numPlate.remove(), txt_num.remove();
    nameAlone_ = nameWrapped_ = false;
    return name;
}

void ItemIcon::drawNameText(const std::string& name) {
    const double limit = kCountWidthShare * kFrameSize;
    // One line is tried first; the name is wrapped onto two rows only when fitting it would take
    // the size below kLeastNameSize.
    if (common::reduceFontSize({.label = name, .size = kCountSize, .limitWidth = limit}) >= kLeastNameSize)
        return drawCountText(name);
    const double size = common::reduceFontSize(
        {.label = name, .size = kCountSize, .limitWidth = limit, .limitRow = kNameRows, .reduceNum = 1});
    numPlate = platform::create<platform::RoundedRect>(platform::Parent(*this), 0, 0, kNumPlateRadius);
    numPlate->setFillColor(kNumPlate);
    txt_num = common::newText({.parent = platform::Parent(*this),
                               .text = name,
                               .size = size,
                               .width = limit,
                               .align = platform::TextAlign::Center});
    common::setNewFontColorId(*txt_num, kCountColour);
    // The two lines stand centred over the frame's lower edge, their plate inside the frame.
    common::setAnchor(*txt_num, 0.5, 1);
    // The text ends 9 units above the frame's lower edge: 8 of margin and 1 of plate padding, so
    // the plate itself ends 8 inside.
    txt_num->x = 0, txt_num->y = kFrameSize / 2 - kNumPlateMargin - kNumPlatePadY;
    nameWrapped_ = true;
    fitNumPlate();
}

std::string ItemIcon::countText() const {
    return record ? frame::number::getAbbreviationNumber(ui().client().dictionaries(), double(record->Num)) : "";
}

// Fits the plate to the text and centres it there; an empty text hides it. With anchorX 1 and a
// width of 40 the plate is 50 wide and its centre lies 20 left of the text's x, or 20 right of it
// at an xScale of -1.
void ItemIcon::fitNumPlate() {
    auto* plate = numPlate.get();
    const auto* num = txt_num.get();
    if (!plate || !num) return;
    plate->isVisible = !num->text().empty();
    plate->setSize({num->width() + 2 * kNumPlatePadX, num->height() + 2 * kNumPlatePadY});
    // A text turned for a mirrored screen (a negative scale) reaches from its anchor the other way.
    plate->x = num->x + (0.5 - num->anchorX) * num->width() * num->xScale;
    plate->y = num->y + (0.5 - num->anchorY) * num->height() * num->yScale;
}

void ItemIcon::countInsteadOfLongName() {
    if (!nameWrapped_) return;
    nameWrapped_ = false;
    numPlate.remove(), txt_num.remove();
    drawCountText(countText());
}

void ItemIcon::scaleKeepingCountReadable(double scale) {
    xScale = yScale = scale;
    // Two lines of a name cannot be read on a small icon; the details tip held on the icon names the hero.
    if (scale * kLeastNameSize < kLeastDrawnCount) countInsteadOfLongName();
    auto* num = txt_num.get();
    // The drawn size is the font size times the scale: 30 at scale 0.5 is drawn at 15. A count
    // that is large enough keeps its size and place, and a scale of 0 or less leaves before the
    // division.
    if (!num || scale <= 0 || num->fontSize() * scale >= kLeastDrawnCount) return;
    const double limit = kCountWidthShare * kFrameSize, wanted = kLeastDrawnCount / scale;
    double size = common::reduceFontSize({.label = num->text(), .size = wanted, .limitWidth = limit});
    // A hero's name before the count cannot be read on so small an icon: the count stands alone there, and the
    // details tip held on the icon names the hero.
    if (size < wanted && record && num->text() != countText()) {
        num->setText(countText());
        size = common::reduceFontSize({.label = num->text(), .size = wanted, .limitWidth = limit});
    }
    num->setFontSize(size);
    // The plate keeps a margin inside the frame's lower right corner, where the count stands at its own size.
    const double edge = kFrameSize / 2 - kNumPlateMargin;
    // The smaller value wins, so the text moves only inward: it keeps 60 and 52 where the grown
    // plate still fits.
    num->x = std::min(kCountAt.x, edge - kNumPlatePadX);
    num->y = std::min(kCountAt.y, edge - kNumPlatePadY - num->height() / 2);
    fitNumPlate();
}

// Centres the count under the frame and returns how far the whole reaches below the icon's centre,
// in the parent's units; without a count that is half the scaled frame.
double ItemIcon::scaleWithCountBelow(double scale, double width) {
    xScale = yScale = scale;
    countInsteadOfLongName();
    auto* num = txt_num.get();
    if (!num || scale <= 0) return scale * kFrameSize / 2;
    // A hero's name is left to the details tip: under so small an icon the count stands alone.
    num->setText(countText());
    // The width is in the parent's units and is turned into the icon's: 60 at scale 0.5 gives 120,
    // less 10 of plate padding, 110 for the text.
    num->setFontSize(common::reduceFontSize(
        {.label = num->text(), .size = kLeastDrawnCount / scale, .limitWidth = width / scale - 2 * kNumPlatePadX}));
    common::setAnchor(*num, 0.5, 0.5);
    num->x = 0;
    // The plate's top ends up 4 units below the frame: 8 / 2 of gap, then 1 of padding before the
    // text.
    num->y = kFrameSize / 2 + kNumPlateMargin / 2 + kNumPlatePadY + num->height() / 2;
    fitNumPlate();
    return scale * (num->y + num->height() / 2 + kNumPlatePadY);
}

void ItemIcon::finishPicture() {
    auto* pic = img.get();
    if (iconBg) {
        if (auto mask = frame::reLib().newMask(kMask)) {
            // The inverse cancels the picture's own scale: at picture scale 2 the mask gets 0.5.
            mask->xScale = 1 / pic->xScale, mask->yScale = 1 / pic->yScale;
            pic->mask = *mask;
        }
    } else if (!dynamic_cast<platform::Group*>(pic)) {
        pic->setSize({kBareSize, kBareSize});
    }
    // From back to front: picture, box, plate, text. A handle left empty is passed over.
    ownImageToFront(iconBox);
    ownImageToFront(numPlate);
    ownImageToFront(txt_num);
}

void ItemIcon::installTouch() {
    if (record && record->ItemId) addTouch(*this);
}

void ItemIcon::disposeLight() { lightSprite.remove(); }

void ItemIcon::showLight(double scale) {
    // The old light goes first, so repeated calls leave one at most, and none while there is no
    // picture.
    disposeLight();
    if (!record || !img) return;
    lightSprite = mySprite().createSprite({.sprName = std::string(kLight)});
    auto* light = lightSprite.get();
    if (!lightSprite) return;
    insert(light->shared_from_this());
    light->x = 0, light->y = 0;
    light->xScale = light->yScale = scale;
    if (auto* s = dynamic_cast<platform::Sprite*>(light)) s->play();
}

void ItemIcon::setGray(bool flag) {
    // Remembered because pieces drawn later, by pictureArrived() or showHeroNameAlone(), must be
    // grayed again.
    itemGrayFlag = flag;
    if (flag)
        common::setFillColor(*this);
    else
        common::cancelFillColor(*this);
}

void ItemIcon::setItemNum(std::int64_t n) {
    // Kept in the record too, so that countText() gives the new number later. The text shows all
    // digits here, where countText() abbreviates.
    if (record) record->Num = n;
    if (txt_num) txt_num->setText(std::to_string(n));
    fitNumPlate();
}

Ref<ItemIcon> getItemImage(ItemImageOptions options) {
    auto icon = platform::create<ItemIcon>(platform::Parent(ui().stage()));
    icon->build(std::move(options));
    return icon;
}

}  // namespace ost::gameUI::gameUi

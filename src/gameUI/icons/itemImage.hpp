#pragma once
// The item icon that every item, reward and cost on screen is drawn with: a 154 x 154 frame with the item's picture,
// an optional count, an optional light, a grey state, and a details tip shown while a finger rests on the icon.
//
// What callers rely on:
// - The icon is centred on its origin; without a frame the picture is 100 x 100.
// - Universal items (ids 10001 to 19999) have downloaded pictures: the icon shows a loading mark until the picture
//   is in the documents folder, then shows it. All icons of one item share one download; a picture that cannot be
//   decoded counts as missing; a failed download leaves the frame empty and is not retried by that icon.
// - The hero items 1000, 1006, 1007 (ministers) and 1100, 1101, 1102 (wives) show the hero's head.
// - An item id without a row in the item table (outside the universal range) draws the frame without a picture and
//   asks for no file; its details tip shows the icon alone.
// - The details tip lives only while the icon is pressed, and goes with the icon at the latest.

#include <cstdint>
#include <optional>
#include <string>

#include "modules/economy/itemRecords.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"

namespace ost::gameUI::gameUi {

/// The item record an icon draws, with the hero of a hero item.
struct IconItem : modules::ItemRecord {
    std::optional<std::int64_t> CounsellorId;
    std::optional<std::int64_t> BeautyId;
    /// The third element of a record made from an award pair {itemId, num, heroId}; present only for that form.
    std::optional<std::int64_t> awardHeroId;

    IconItem() = default;
    IconItem(const modules::ItemRecord& record) : ItemRecord(record) {}
    static IconItem fromAward(const modules::AwardPair& pair);
};

struct ItemImageOptions {
    /// Absent: an empty frame (frame and box only, also without `needBg`).
    std::optional<IconItem> item;
    bool needBg = true;  ///< frame, box and mask; false: the bare picture, 100 x 100
    std::int64_t bgId = 1;
    bool isShowNum = false;
    /// Handed to the details tip: absent or 1 shows the count on the tip's icon, any other value hides it.
    std::optional<int> item_isShowNum;
    bool isShowDetail = false;
    double detailPosY = 150;  ///< the gap between the icon and its details tip
    bool isShowLight = false;
};

class ItemIcon : public platform::Group {
public:
    explicit ItemIcon(platform::Stage& stage) : Group(stage) {}

    static constexpr double kFrameSize = 154;
    static constexpr double kBareSize = 100;

    platform::Ref<platform::Object> img;  ///< absent while the picture downloads, or when there is none
    platform::Ref<platform::Image> iconBg, iconBox;
    platform::Ref<platform::Text> txt_num;
    /// The dark plate under the count, so that the light figures read on any item's picture.
    platform::Ref<platform::RoundedRect> numPlate;
    platform::Ref<platform::Object> loadingGroup;
    bool unlisted = false;  ///< the item has no row in the item table, so no picture exists for it
    platform::Ref<platform::Object> lightSprite;
    bool itemGrayFlag = false;
    /// The tip shown while this icon is pressed.
    platform::Ref<platform::Group> itemDetail;
    std::optional<IconItem> record;
    ItemImageOptions options;

    /// Holding a finger on `target` shows the details tip (the icon installs it on itself).
    void addTouch(platform::Object& target);
    void disposeLight();
    /// The looping light at the icon's centre, above everything; nothing on an icon without picture.
    void showLight(double scale = 2);
    /// Greys every picture and text of the icon, or takes the grey off; the state is kept for a late picture.
    void setGray(bool flag);
    /// Stores `n` as the count and shows it unchanged.
    void setItemNum(std::int64_t n);
    /// Fits the count's plate to the count as it reads now (after its text was changed).
    void fitNumPlate();
    /// On an award that brings a hero (whose count carries the hero's name before it), shows the name alone in the
    /// count's place: a hero comes one at a time, and "Junia1" reads as an unfinished name. A name too long to read
    /// on one line at `kLeastNameSize` breaks onto two lines inside the frame instead of shrinking further. Other
    /// icons keep their count.
    void showHeroNameAlone();
    static constexpr double kLeastNameSize = 24;
    /// After `showHeroNameAlone`, takes the hero's name off the icon, for a caller that writes it beside the frame
    /// instead of over the portrait; returns it, or nothing (and changes nothing) on an icon that shows no hero's
    /// name alone.
    std::string takeHeroName();
    /// Shows the icon at `scale` and keeps its count legible there: a count that would be drawn smaller than
    /// `kLeastDrawnCount` grows to that size, as far as the frame's width allows, and moves up and in so that its
    /// plate stays inside the frame.
    void scaleKeepingCountReadable(double scale);
    static constexpr double kLeastDrawnCount = 20;
    /// Shows the icon at `scale` with its count under the frame instead of over the picture, drawn at
    /// `kLeastDrawnCount` (or as wide as `width` allows, in the parent's units), so that a small picture stays whole.
    /// Returns how far the icon and its count reach below its centre, in the parent's units.
    double scaleWithCountBelow(double scale, double width);

    void build(ItemImageOptions options);
    /// A downloaded picture has arrived in the documents folder.
    void pictureArrived(const std::string& fileName);
    /// The download failed: the frame stays empty.
    void pictureFailed();

private:
    bool nameWrapped_ = false;  ///< the count's place shows a hero's name on two lines
    bool nameAlone_ = false;    ///< the count's place shows a hero's name without the count
    void drawFrame();
    void drawPicture(const modules::ItemCfg* cfg);
    void drawCount(const modules::ItemCfg* cfg);
    void drawCountText(const std::string& text);
    void drawNameText(const std::string& name);
    /// A name broken onto two lines gives way to the plain count (on an icon too small to read it).
    void countInsteadOfLongName();
    /// The count as shown, shortened, without a hero's name.
    std::string countText() const;
    void finishPicture();
    void universalPicture();
    void installTouch();
};

platform::Ref<ItemIcon> getItemImage(ItemImageOptions options);

struct ItemDetailsOptions {
    std::optional<IconItem> Item;
    /// Used when the item module has no configuration for the item.
    std::optional<modules::ItemCfg> itemCfg;
    std::optional<int> item_isShowNum;     ///< absent or 1 shows the count on the tip's icon
    std::optional<double> itemDetailBg_x;  ///< absent: the screen's centre
    double itemDetailBg_y = 1100;
    double width = 648, height = 232;
    std::optional<double> posX, posY;  ///< either one moves the whole tip there (a missing one counts as 0)
};

/// The details tip: the item's icon, name, description and source. Without a configuration it shows the icon
/// alone; without an item, the empty tip.
platform::Ref<platform::Group> showItemDetails(const ItemDetailsOptions& options);

}  // namespace ost::gameUI::gameUi

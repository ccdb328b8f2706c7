// The minister's information pop-ups: attribute details, skill details, halo details and the speciality label.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "frame/client.hpp"
#include "frame/configs.hpp"
#include "frame/reLib.hpp"
#include "gameUI/figures/attributeDisplays.hpp"
#include "gameUI/figures/ministerBadges.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/shapes.hpp"
#include "scene/ministerScene/ministerComponent.hpp"
#include "scene/ministerScene/ministerDialog.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/slideSwitch.hpp"

namespace ost::scene::ministerScene::ministerDialog {

using gameUI::gameUi::selfOf;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr const char* kBoxPicture = "assets/unpack/image9/image6.png";
constexpr const char* kPanelPicture = "assets/unpack/image9/image26.png";
constexpr const char* kLinePicture = "assets/unpack/other/line/line2.png";
/// The attribute rows' wood is dimmed, so that the green figures on it read.
constexpr toolkit::Rgb kPanelTint{200, 200, 200};
constexpr toolkit::Rgb kBoardShade{22, 19, 16};  ///< the light boxes' ground, beneath their open frame
constexpr double kBoardInset = 6;                ///< the board stays under the frame's rim
constexpr double kPairInset = 12;  ///< a label-and-value pair keeps clear of its panel's edge and of each other
// Indexed from 0 in the order of the attribute numbers: entry i names the attribute that
// `attribute(i + 1)` returns, so reordering the list would put labels beside the wrong figures.
constexpr const char* kAttrLabels[4] = {
    "MinisterScene_MiniSterDialog_MilitaryAttributes", "MinisterScene_MiniSterDialog_BusinessAttributes",
    "MinisterScene_MiniSterDialog_FarmAttributes", "MinisterScene_MiniSterDialog_ArmyAttributes"};
// Speciality types count from 1, so type t reads entry t - 1: type 1 is "Public_Force" and type 6
// is the last entry.
constexpr const char* kSpecialtyNames[6] = {"Public_Force",
                                            "Public_Intelligence",
                                            "Public_Politic",
                                            "Public_Charm",
                                            "WelfareScene_WelfareScene_Txt_AttrBalanced",
                                            "CrossServiceActivityScene_ActivityInformation_Txt_All"};

modules::MinisterMod& ministers() { return frame::mod<modules::MinisterMod>(); }

// The box's picture is a gold frame, open in the middle: a board of our shade fills it, so that the page the box
// stands over does not show through it.
Ref<gameUI::gameUi::PopupNotCloseBtn> lightBox(const Ref<Group>& parent, double w, double h, double y) {
    // Lays the popup and its board and hands the box back for the caller to fill. Callers place
    // their content relative to the box's middle, so x runs from -w / 2 to w / 2 and y from -h / 2
    // to h / 2.
    auto box = gameUI::gameUi::createPopupBoxNotCloseBtn(
        {.parent = parent,
         .yBox = y,
         .popupBg = gameUI::gameUi::PopupBg(gameUI::gameUi::NinePatchSpec{
             .imgPath = kBoxPicture, .cornerWidth = 40, .cornerHeight = 40, .width = w, .height = h})});
    if (auto* frame = box->bgBox.get()) {
        // The board is smaller than the frame by the inset on both sides: a box 586 wide gets a
        // board 574 wide.
        auto board = std::make_shared<platform::Rectangle>(ui().stage(), w - 2 * kBoardInset, h - 2 * kBoardInset);
        toolkit::common::setFillColor(*board, kBoardShade);
        board->x = frame->x, board->y = frame->y;
        // Inserting at the frame's own index puts the board directly beneath the frame; added at
        // the end it would cover the gold rim.
        box->insert(frame->index(), board);
    }
    return box;
}

// One text in a group. The layouts here count on anchor 1 starting the text at `x`, 0 centring it
// there and 2 ending it there, which is why right-hand values are laid with 2 and the next item is
// placed by subtracting their width.
Ref<platform::Text> line(Group& parent, const std::string& text, double x, double y, double size,
                         toolkit::Colour colour = 1001, int anchor = 1, double width = 0) {
    auto t = toolkit::common::createText(Parent(parent), text, x, y, size, colour, anchor);
    // A width of 0 leaves the text unwrapped, and the fitting code below needs that: it compares a
    // label's natural width with its room.
    if (width > 0) t->setWrapWidth(width);
    return t;
}

/// The texts of a design-table field that holds a list of texts; one text reads as a list of one.
std::vector<std::string> textsOf(const json::value& v) {
    // A value that is neither a text nor a list gives an empty list. An entry that is not a text
    // becomes an empty string instead of being skipped, so that later entries keep their index and
    // still match the skill they belong to.
    if (v.is_string()) return {std::string(v.as_string())};
    std::vector<std::string> out;
    if (const auto* a = v.if_array())
        for (const auto& e : *a) out.push_back(e.is_string() ? std::string(e.as_string()) : std::string());
    return out;
}

// Past the end it returns an empty text, so a short table list leaves a blank line and is not read
// out of range.
std::string entryAt(const std::vector<std::string>& list, std::size_t i) { return i < list.size() ? list[i] : ""; }

// The minister ids for which the halo details offer the figure switch. With no "MinisterReplace"
// setting the list is empty and no switch appears.
std::vector<std::int64_t> replaceList() {
    auto v = frame::mod<session::DataMod>().getEnvCfg<std::vector<std::int64_t>>("MinisterReplace");
    return v.value_or(std::vector<std::int64_t>{});
}

std::string fill(const std::string& text, const frame::TextArgs& args) {
    // A table text holds only some of the values offered: fill those that it names.
    if (const auto* map = std::get_if<frame::TextArgMap>(&args)) {
        // For example, a text holding "#num#" alone, offered `num`, `name` and `speciality`, is
        // filled from a map with just `num`.
        frame::TextArgMap named;
        for (const auto& [key, value] : *map)
            if (text.find("#" + key + "#") != std::string::npos) named.insert_or_assign(key, value);
        return frame::sharpReplace(text, named, ui().langCode());
    }
    // Arguments that are not a named map have no keys to look for and go through unchanged.
    return frame::sharpReplace(text, args, ui().langCode());
}

/// Entry `i` of a minister's list of four, 0 where the list is short.
std::int64_t entryOf(const std::vector<std::int64_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace

// The part of an attribute that comes from the minister's level and aptitude, rounded down. Level
// 1 gives 10 times the aptitude, since the (lv - 1) factor is 0. At level 10 the bracket is 0.1 *
// 9 * 12 + 10 = 20.8, so an aptitude of 1.5 gives 31.2, returned as 31.
std::int64_t aptitudeAddition(std::int64_t level, double aptitude) {
    const double lv = double(level);
    return std::int64_t(std::floor((0.1 * (lv - 1) * (lv + 2) + 10) * aptitude));
}

// Lays the box from top to bottom: the total, four attribute blocks, the minister's name and a
// scrolling introduction. Type 2 chooses the smaller set of sizes, and nearly all positions derive
// from `w`, `h` and `blockH`, so a change to one of these moves everything below it.
Ref<Group> createAttrDetailDialog(const AttrDetailOptions& o) {
    auto& m = ministers();
    const auto* r = m.get_minister_info(o.id);
    const bool compact = o.typ == 2;
    const double w = compact ? 575 : 694, h = compact ? 692 : 838;
    const double big = compact ? 24 : 30, small = compact ? 22 : 26;
    auto box = lightBox(o.parent, w, h, o.posY - 420);
    // Without a record there are no figures to show, but the caller still receives a box, empty
    // and framed.
    if (!r) return box;
    const auto sums = m.get_minister_attribute(o.id);
    const auto apt = m.get_treasure_aptitude(o.id);
    double y = -h / 2 + 50;
    line(*box, trFill("MinisterScene_MiniSterDialog_AllAttributes", frame::TextArg(sums.total)), 0, y, big, 1010, 0);
    const double blockH = compact ? 105 : 128;
    // The four rows' "from beauty and halo" labels shrink alike, to what the row with the least room allows, so that
    // they read at one size.
    std::vector<Ref<platform::Text>> otherLabels;
    double otherFit = 1;
    // `i` indexes the label and aptitude lists from 0, while the icon and `attribute` take the
    // attribute's number from 1, hence the i + 1 in those calls.
    for (int i = 0; i < 4; ++i) {
        const double by = y + 60 + blockH * i;
        auto icon = gameUI::gameUi::getMinisterAttriIcon(i + 1, o.id);
        box->insert(icon.lock());
        icon->x = -w / 2 + 60, icon->y = by + 25;
        const double headX = -w / 2 + 100;
        // The heading is kept because its drawn width, which varies with language and number, sets
        // how far left the label opposite may reach.
        auto head = line(*box,
                         trFill("MinisterScene_MiniSterDialog_TalentName",
                                frame::TextArgMap{{"name", tr(kAttrLabels[i])}, {"number", r->attribute(i + 1)}}),
                         headX, by, big);
        // What the linked beauty and the group halo add stands beside the value, so that the block's three figures
        // add up to it.
        const std::int64_t other = entryOf(r->BeautyAdd, std::size_t(i)) + entryOf(r->HaloAdd, std::size_t(i));
        // The right side is laid from the edge inwards: the value ends here, and its label ends
        // one inset to the left of the value. In the compact box the edge is 247.5, so a value 40
        // wide makes the label end at 195.5.
        const double otherRight = w / 2 - 40;
        auto otherValue = line(*box, std::to_string(other), otherRight, by, small, 1006, 2);
        const double otherEnd = otherRight - otherValue->width() - kPairInset;
        auto otherLabel = line(*box, tr("MinisterScene_MiniSterDialog_OtherAddition"), otherEnd, by, small, 1001, 2);
        // What is left between the heading's end plus an inset and the label's end. It can be
        // negative when the heading is long.
        const double otherRoom = otherEnd - (headX + head->width() + kPairInset);
        // Keeps the smallest ratio of the four rows. With room 171 and a label 190 wide, f is 0.9.
        // A row with no room at all is passed over, as a zero or negative scale would hide or
        // mirror the labels in every row.
        if (const double f = otherRoom / otherLabel->width(); f > 0) otherFit = std::min(otherFit, f);
        otherLabels.push_back(otherLabel);
        auto panel = gameUI::gameUi::createNinePatchImgWithType(
            {.imgPath = kPanelPicture, .cornerWidth = 20, .cornerHeight = 20, .width = w - 140, .height = 46});
        box->insert(panel.lock());
        panel->x = 40, panel->y = by + 48;
        toolkit::common::setFillColor(*panel, kPanelTint);
        // The two pairs share the panel half and half; where a label is too long for its half, both labels shrink
        // alike, so that the two read at one size.
        const double middle = panel->x, left = -w / 2 + 110 + kPairInset, right = w / 2 - 40;
        const double pairY = by + 48;
        // The labels are created at full size first, because the shrink factor below is worked out
        // from their unscaled widths.
        auto label = line(*box, tr("MinisterScene_MiniSterDialog_AptitudeAddition"), left, pairY, small);
        auto value = line(*box, std::to_string(aptitudeAddition(r->Lv, apt.byType[std::size_t(i)])),
                          middle - kPairInset, pairY, small, 1006, 2);
        auto pillLabel = line(*box, tr("MinisterScene_MiniSterDialog_DanAddition"), middle + kPairInset, pairY, small);
        auto pillValue = line(*box, std::to_string(entryOf(r->PillAdd, std::size_t(i))), right, pairY, small, 1006, 2);
        // The left half less its value and the gaps around it. In the compact box `middle` is 40
        // and `left` is -165.5, so a value 40 wide leaves 40 - 24 - 40 + 165.5 = 141.5 for the
        // label.
        const double room = middle - 2 * kPairInset - value->width() - left;
        const double pillRoom = right - pillValue->width() - 2 * kPairInset - middle;
        // The 1.0 stops short labels from being enlarged; otherwise the tighter half decides for
        // both. A room of 141.5 against a label of 160 gives about 0.88.
        const double f = std::min({1.0, room / label->width(), pillRoom / pillLabel->width()});
        // A factor of 0 or less means a value has used up its half; the labels then keep their
        // full size.
        if (f > 0 && f < 1)
            for (auto* t : {label.get(), pillLabel.get()}) t->xScale *= f, t->yScale *= f;
    }
    // Applied only after the loop, since the smallest ratio is not known until the fourth row has
    // been measured.
    if (otherFit < 1)
        for (const auto& t : otherLabels) t->xScale *= otherFit, t->yScale *= otherFit;
    // Starts below the fourth block: in the compact box y is -296, so the name stands at -296 + 60
    // + 420 + 10 = 194.
    const double nameY = y + 60 + blockH * 4 + 10;
    const auto* row = m.get_minister_setting(o.id);
    auto name = line(*box, row ? row->Name : "", 0, nameY, big, 1010, 0);
    toolkit::myUi::gradientText(*name);
    // One ornament on either side of the name. Each is 140 wide and centred 90 past the name's
    // edge, so its inner end stays 20 clear of the name whatever the name's length.
    for (double side : {-1.0, 1.0}) {
        auto l = frame::newImage(Parent(box), kLinePicture);
        l->x = side * (name->width() / 2 + 90), l->y = nameY;
        // Scales the picture to 140 from its own width; the floor of 1 prevents a division by
        // zero.
        l->xScale = 140 / std::max(1.0, l->width());
    }
    const double areaW = compact ? 510 : 640, areaH = compact ? 130 : 150;
    auto area = platform::create<platform::ScrollView>(Parent(box), platform::ScrollViewOptions{
                                                                        .left = -areaW / 2,
                                                                        .top = nameY + 25,
                                                                        .width = areaW,
                                                                        .height = areaH,
                                                                        .horizontalScrollDisabled = true,
                                                                        .hideBackground = true,
                                                                        .hideScrollBar = true,
                                                                    });
    // Created on the stage and then moved into the scroll view. It wraps at the view's own width,
    // as sideways scrolling is off and a longer line could not be reached.
    auto intro = toolkit::common::newText(
        {.parent = Parent(ui().stage()), .text = row ? row->Introduction : "", .size = small, .width = areaW});
    toolkit::common::setAnchor(*intro, 0, 0);  // in right-to-left the text turns with its anchor
    area->insert(intro.lock());
    // The scroll range follows the wrapped text's height, so this has to come after the text is
    // made; an introduction taller than the view is then read by scrolling.
    area->setScrollHeight(intro->height());
    return box;
}

// Shows the skill's level and experience, then its effect now and at the next level. As in the
// attribute dialog, a missing record yields the bare box.
Ref<Group> createSkillDetailDialog(const SkillDetailOptions& o) {
    auto box = lightBox(o.parent, 586, 360, o.posY - 155);
    const auto* r = ministers().get_minister_info(o.id);
    if (!r) return box;
    const std::int64_t L = r->SkillLv;
    line(*box, trFill("MinisterScene_MiniSterDialog_CreateSkillDetailDialog_Txt_SkillName", frame::TextArg(L)), -250,
         -140, 28, 1010);
    line(*box,
         trFill("MinisterScene_MiniSterInfo_CharacterCulture_Skill_Content_SkillExpend",
                frame::TextArgMap{{"haveExp", r->SkillExp}, {"needExp", modules::MinisterMod::getSkillLvExp(L)}}),
         -250, -95, 24);
    auto sep = frame::newImage(Parent(box), kLinePicture);
    // Stretches the line to 520 across whatever the picture's width: a picture 260 wide is scaled
    // by 2.
    sep->y = -65, sep->xScale = 520 / std::max(1.0, sep->width());
    // Draws one level's chance and damage side by side at height `y`. Used for both the current
    // and the next level, so the two rows stay aligned for comparison.
    const auto effects = [&](std::int64_t level, double y) {
        const auto [p, d] = modules::MinisterMod::getHurtAndProbability(level);
        line(*box,
             trFill("MinisterScene_MiniSterInfo_CharacterCulture_Skill_Content_CritProbability",
                    frame::TextArgMap{{"probability", p}}),
             -250, y, 22);
        line(*box,
             trFill("MinisterScene_MiniSterInfo_CharacterCulture_Skill_Content_CritHurt",
                    frame::TextArgMap{{"cirteffect", d}}),
             20, y, 22);
    };
    line(*box, tr("MinisterScene_MiniSterInfo_CharacterCulture_Skill_Content_CurrentEffect"), -250, -35, 24, 1010);
    effects(L, 5);
    line(*box, tr("MinisterScene_MiniSterInfo_CharacterCulture_Skill_Content_UpLvEffect"), -250, 55, 24, 1010);
    // The same lookup one level up; nothing in the record changes by showing it.
    effects(L + 1, 95);
    return box;
}

// The speciality as text. `plain` gives the bare names, for use inside another sentence such as
// the halo description; otherwise the names are set into a translated label.
std::string getSpecialty(std::int64_t counsellorId, bool plain) {
    const auto type = ministers().getSpecialityType(counsellorId, true);
    // Turns a type from 1 to 6 into its translated name; other numbers give an empty text and
    // never index outside the list.
    const auto name = [](int i) { return i >= 1 && i <= 6 ? tr(kSpecialtyNames[i - 1]) : std::string(); };
    if (const auto* list = std::get_if<std::vector<int>>(&type)) {
        // The type is either a list, of which the first two entries are used, or a single number.
        // Missing entries read as empty names.
        const std::string a = list->size() > 0 ? name((*list)[0]) : "", b = list->size() > 1 ? name((*list)[1]) : "";
        if (plain) return a + ", " + b;
        return trFill("MarshalMinisterScene_MarshalMinisterScene_TxtAttr", frame::TextArgMap{{"str1", a}, {"str2", b}});
    }
    const int i = std::get<int>(type);
    // Type 7 has no speciality text, and leaving here keeps the label from being drawn around an
    // empty name.
    if (i == 7) return {};
    if (i == 6)
        return plain ? name(6) : trFill("PaidMinisterScene_PaidMinisterScene_Text_Specialty", frame::TextArg(name(5)));
    return plain ? name(i) : trFill("PaidMinisterScene_PaidMinisterScene_Text_Specialty", frame::TextArg(name(i)));
}

namespace {

// The rows one halo pop-up draws on, gathered once. The pointers are borrowed, and each stays null
// when its lookup finds nothing, so test them before use.
struct HaloRows {
    const modules::RoleCounsellor* record = nullptr;
    const modules::TcCounsellorRow* row = nullptr;
    const modules::TcCounsellorSpecialHaloRow* special = nullptr;
    const modules::TcCounsellorHaloRow* halo = nullptr;
};

HaloRows haloRows(std::int64_t ministerId, int typ) {
    auto& data = frame::mod<session::DataMod>();
    HaloRows h;
    h.record = ministers().get_minister_info(ministerId);
    h.row = ministers().get_minister_setting(ministerId);
    // Both halo lookups are keyed by the record's `CounsellorType`, so without a record they
    // cannot be made and stay null.
    if (!h.record) return h;
    h.special = data.findTcRow<modules::TcCounsellorSpecialHaloRow>("TcCounsellorSpecialHalo",
                                                                    {{"HaloType", h.record->CounsellorType}});
    h.halo = data.findTcRow<modules::TcCounsellorHaloRow>(
        "TcCounsellorHalo", {{"CounsellorType", h.record->CounsellorType}, {"UpgradeType", typ}});
    return h;
}

// Effect of a minister's special skill at exactly this level, or 0 when the table has no row for
// that pair.
std::int64_t specialSkillEffect(std::int64_t id, std::int64_t level) {
    const auto* row = frame::mod<session::DataMod>().findTcRow<modules::TcCounsellorSpecialSkillRow>(
        "TcCounsellorSpecialSkill", {{"CounsellorId", id}, {"Level", level}});
    return row ? row->Effect : 0;
}

// Builds the halo's description and, through `conditionName`, what the upgrade condition line
// names. It reads `h.halo` and `h.record` unchecked, so the caller must have tested both; `h.row`
// and `h.special` may be null.
std::string haloDescription(const HaloDetailsOptions& o, const HaloRows& h, std::string& conditionName) {
    // The table holds a fraction: 0.05 is shown as 5.
    const double percent = h.halo->AddPercent * 100;
    conditionName = h.row ? h.row->Name : "";
    const auto item = [](std::int64_t id) {
        const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(id);
        return cfg ? cfg->Name : std::string();
    };
    // An ordinary halo carries its own description. Its named values depend on whether an item is
    // involved: the combination's name and the minister's speciality without one, the item's name
    // with one.
    if (h.halo->IsSpecial == 0) {
        frame::TextArgMap args{{"num", percent}};
        if (h.halo->ItemId == 0) {
            args.insert_or_assign("name", frame::TextArg(h.halo->CombinationName));
            args.insert_or_assign("speciality", frame::TextArg(getSpecialty(o.ministerId, true)));
        } else {
            args.insert_or_assign("token", frame::TextArg(item(h.halo->ItemId)));
        }
        return fill(h.halo->Description, args);
    }
    const auto descs = h.special ? textsOf(h.special->DescriptionHalo) : std::vector<std::string>{};
    // Halo types count from 1, the list from 0. A type without an entry, or a missing special row,
    // gives an empty description.
    const std::string desc = entryAt(descs, std::size_t(o.typ - 1));
    if (h.halo->ItemId != 0) {
        // A special halo tied to an item names that item as the condition, replacing the
        // minister's name set above.
        conditionName = item(h.halo->ItemId);
        return trFill("CrossServiceActivityScene_ShowMinisterInfo_Txt_Intensify",
                      frame::TextArg(fill(desc, frame::TextArg(percent))));
    }
    if (h.record->CounsellorType == 6)
        return trFill("CrossServiceActivityScene_ShowMinisterInfo_Txt_Intensify",
                      frame::TextArg(fill(desc, frame::TextArg(h.halo->SkillName))));
    // With `isInfo` the figure is the one the minister's halo gives now; without it, the special
    // skill's figure at level 0 stands in the text.
    const std::int64_t effect =
        o.isInfo ? ministers().getHaloLvAddEffect(o.ministerId) : specialSkillEffect(o.ministerId, 0);
    return fill(desc, frame::TextArg(effect));
}

// Adds the figure switch to a skill row. While not `open` it is only a picture of the off state
// that answers a touch with the "locked" prompt, so nothing can be toggled.
void addFigureSwitch(Group& box, std::int64_t ministerId, bool open, double x, double y) {
    if (!open) {
        auto off = frame::newImage(Parent(box), "assets/unpack/other/switch/off.png");
        off->x = x, off->y = y;
        toolkit::common::touchDelegate({.target = off, .onRelease = [](const platform::TouchEvent&) {
                                            toolkit::common::prompt(tr("Public_Locked"));
                                        }});
        return;
    }
    // The switch starts from the stored state and sends each change as 1 or 0. The listener holds
    // the id by value because it runs long after this call has returned.
    auto sw = toolkit::myWidget::newSlideSwitch(
        {.parent = selfOf(box),
         .bgPath = "assets/unpack/other/switch/off.png",
         .barPath = "assets/unpack/other/switch/on.png",
         .maskPath = "assets/unpack/other/switch/mask.png",
         .isMoveImg = "assets/unpack/other/switch/knob.png",
         .open = ministers().isOpenMinisterFashion(ministerId),
         .listener = [ministerId](bool on) { ministers().action10104(ministerId, on ? 1 : 0); }});
    sw->x = x, sw->y = y;
    sw->name = "figureSwitch";
}

}  // namespace

// Gathers the rows, builds the description, sizes the box from it and then fills the box
// downwards. The order matters: the height must be known before the box is made, and building the
// description also sets `conditionName`.
Ref<Group> haloDetailsDialog(const HaloDetailsOptions& o) {
    const auto h = haloRows(o.ministerId, o.typ);
    // Only the special halo of type 2 with a special row gets the three skill rows. Past the
    // `!full` return below, `h.special` is therefore known not to be null.
    const bool full = h.halo && h.halo->IsSpecial == 1 && o.typ == 2 && h.special;
    std::string conditionName;
    const std::string desc = h.halo && h.record ? haloDescription(o, h, conditionName) : std::string();
    // Measured at the wrap width the description is drawn with, 425; change both together.
    const double descH = ui().SCREEN_W() > 0 ? toolkit::measureText(desc, 24, 425).height : 0;
    // The box grows by half the description's height, and by at least 30. A description 80 high
    // gives 850 for the full box and 210 for the short one.
    const double height = (full ? 810 : 170) + (descH <= 30 ? 30 : descH / 2);
    auto box = lightBox({}, 586, height, ui().HALF_H());
    // The box is made first, so a halo or minister that is not found still gives the caller a box,
    // without content.
    if (!h.halo || !h.record) return box;
    const double top = -height / 2;
    auto title = line(*box, h.halo->SkillName, 40, top + 45, 28, 1010, 0);
    // A title centred on 40 and held to 362 reaches left to -141, which leaves the space at the
    // left to the halo picture.
    title->setFontSize(toolkit::common::reduceFontSize({.textObj = title.get(), .size = 28, .limitWidth = 362}));
    toolkit::myUi::gradientText(*title);
    auto icon = gameUI::ministerUI::haloPicture(Parent(box), h.record->CounsellorType, o.typ);
    icon->x = -220, icon->y = top + 85;
    double descY = top + 80;
    // Type 1 has no condition line, so its description moves up into that place, 30 higher.
    if (o.typ != 1) {
        line(*box, trFill("CrossServiceActivityScene_ShowMinisterInfo_Txt_UpCondition", frame::TextArg(conditionName)),
             -150, top + 80, 22, 1006);
        descY = top + 110;
    }
    auto d = line(*box, desc, -150, descY, 22, 1001, 1, 425);
    // Anchored at its top, so that further lines grow downwards, as the separator's position below
    // expects.
    d->anchorY = 0;
    if (!full) return box;
    const auto names = textsOf(h.special->SkillName);
    const auto descs = textsOf(h.special->Description);
    const auto replace = replaceList();
    // The separator keeps at least 60 below the description's top: a height of 24 still gives 60,
    // a height of 80 gives 100.
    const double lineY = descY + std::max(60.0, descH + 20);
    auto sep = frame::newImage(Parent(box), kLinePicture);
    sep->y = lineY, sep->xScale = 540 / std::max(1.0, sep->width());
    constexpr double kOffsets[3] = {0, 192, 412};
    for (std::size_t i = 0; i < 3; ++i) {
        // A skill without an entry in the list needs level 0, which any halo level from 0 up
        // meets.
        const std::int64_t need = i < h.special->UpgradeLv.size() ? h.special->UpgradeLv[i] : 0;
        // Locks are shown only with `isInfo`; otherwise all three skills appear as unlocked,
        // whatever the record's level.
        const bool locked = o.isInfo && h.record->HaloLv < need;
        // The offsets are scaled by 0.8, so the rows stand at 70, 223.6 and 399.6 below the
        // separator.
        const double y = lineY + 70 + kOffsets[i] * 0.8;
        auto row = platform::create<Group>(Parent(box));
        row->y = y;
        row->name = "haloSkill" + std::to_string(i + 1);
        // The picture is chosen by type and by the skill's number from 1: the first skill of type
        // 6 uses "halo_skill_6_1.png".
        auto pic = frame::newImage(Parent(row), locked ? "assets/unpack/other/lock.png"
                                                       : fmt::format("assets/unpack/icon/halo/halo_skill_{}_{}.png",
                                                                     h.record->CounsellorType, i + 1));
        pic->x = -220;
        line(*row, entryAt(names, i), -150, -40, 24, locked ? 1012 : 1010);
        line(*row,
             trFill("CrossServiceActivityScene_ShowMinisterInfo_Txt_Condition",
                    frame::TextArgMap{{"name", h.halo->SkillName}, {"lv", need}}),
             -150, -8, 20, 1006);
        std::string effect = entryAt(descs, i);
        // For type 7 the second and third skills' texts may name the type 1 halo's skill and a
        // figure, taken at the level that unlocks the skill. `fill` passes on only the values a
        // text holds; the first skill's text is used as it stands.
        if (i > 0 && h.record->CounsellorType == 7) {
            const auto* level1 = frame::mod<session::DataMod>().findTcRow<modules::TcCounsellorHaloRow>(
                "TcCounsellorHalo", {{"CounsellorType", 7}, {"UpgradeType", 1}});
            effect = fill(effect, frame::TextArgMap{{"SkillName", level1 ? level1->SkillName : ""},
                                                    {"num", specialSkillEffect(o.ministerId, need)}});
        }
        auto e = line(*row, trFill("CrossServiceActivityScene_ShowMinisterInfo_Txt_Effect", frame::TextArg(effect)),
                      -150, 22, 20, 1001, 1, 380);
        e->anchorY = 0;
        if (locked) row->alpha = 0.7;
        const bool listed = std::find(replace.begin(), replace.end(), o.ministerId) != replace.end();
        // The switch belongs to the first skill, and only for listed ministers shown with
        // `isInfo`. It becomes usable at the same halo level that removes the row's lock.
        if (i == 0 && o.isInfo && listed) addFigureSwitch(*row, o.ministerId, h.record->HaloLv >= need, 210, -48);
    }
    return box;
}

}  // namespace ost::scene::ministerScene::ministerDialog

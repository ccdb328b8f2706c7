#pragma once
// The minister info panel: one minister over the list, on a board with a background chosen by the minister's
// speciality, the animated figure, a name plate, the peerage badge and a bottom panel of tabs: Detail (attributes,
// level up, peerage and break), Culture (books), Aword (attribute items) and Halo (the group halos, for ministers
// that have them). Tapping the figure slides up a strip of every unlocked minister; tapping one switches the panel
// to that minister on its Detail tab.
//
// What callers may rely on:
// - `new_` returns the panel for the caller to insert; its back button and the back key close it, refresh the list's
//   red dots and then run `sceneCloseListener`.
// - Every growth answer updates the list's card of the minister (level, frame, value line).
// - The panel does not mirror itself: it stands in the list, which mirrors for right-to-left languages.
// - The panel reads the live records whenever it draws and keeps no copy; an answer for a closed panel draws nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gameUI/figures/ministerBadges.hpp"
#include "gameUI/parts/checkBox.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"
#include "scene/ministerScene/ministerScene.hpp"
#include "toolkit/widgets/progress.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::scene::ministerScene {

struct InfoOptions {
    std::int64_t counsellorId = 0;
    /// The list's cards by minister id, which growth answers refresh; may be empty.
    std::map<std::int64_t, platform::Ref<MinisterCard>> ministerBtn;
    /// The list whose red dots the panel refreshes when it closes; may be empty.
    platform::Ref<MinisterScreen> ministerList;
    std::optional<int> defaultTab;
    std::optional<std::string> popType;  ///< "knighted" or "break"
    std::function<void()> sceneCloseListener;
};

/// The tabs of the bottom panel.
/// The pages of the bottom panel; a tab shows one of them. Halo and Beauty stand only for the ministers that have them.
enum InfoTab : int { kDetail = 1, kCulture = 2, kAword = 3, kHalo = 4, kBeauty = 5 };

class MinisterInfo : public platform::Group {
public:
    static constexpr const char* kName = "scene.ministerScene.ministerInfo";
    explicit MinisterInfo(platform::Stage& stage) : Group(stage) {}

    std::int64_t ministerId = 0;
    InfoOptions options;
    platform::Ref<platform::Group> gCharacter, bgGroup, bottomGroup, page, ministersPanel;
    /// Where the background's top edge stands: at the board's top bar, so that the title strip above the figure
    /// hides the list's own title beneath.
    double bgTop = 0;
    platform::Ref<toolkit::myWidget::TabBar> tabBar;
    platform::Ref<gameUI::ministerUI::PeerageBadge> knightIcon;
    platform::Ref<platform::Object> figure;
    platform::Ref<platform::Image> bg;
    struct StripItem {
        platform::Ref<platform::Group> item;
        platform::Ref<gameUI::gameUi::MinisterPortrait> portrait;
        platform::Ref<platform::Image> redPoint;
    };
    std::map<std::int64_t, StripItem> charaterList;
    platform::Ref<platform::Object> selectedMark;
    bool stripShown = false;
    int currentTab = kDetail;  ///< the page on show
    /// Book id to the red dot of its Culture tile.
    std::map<std::int64_t, platform::Ref<platform::Image>> red_list;
    /// Book ids that can rise now.
    std::map<std::int64_t, bool> aptitudeRedList;
    platform::TimerHandle awordAnima;
    // Detail page handles.
    platform::Ref<toolkit::myWidget::ProgressBar> expBar;
    platform::Ref<platform::Text> totalAttr, costText, lvText;
    std::array<platform::Ref<platform::Text>, 4> attrTexts;
    /// The attributes' names in those boxes, between the icon and the value.
    std::array<platform::Ref<platform::Text>, 4> attrNames;
    /// The four attribute boxes of the Detail page (force, intelligence, politics, charm), where the guide points.
    std::array<platform::Ref<platform::Group>, 4> attrBoxes;
    platform::Ref<gameUI::gameUi::CheckBox> gUpTen;
    platform::Ref<toolkit::myWidget::Button> btnUpLever, btnKnighted, btnBreak;
    platform::Ref<platform::Object> btnEffect;

    /// The pages this minister's tabs show, in tab order: the first three, the halo of a halo group, the skills of
    /// the unlocked beauty linked to the minister.
    std::vector<int> pages() const;
    int tabCount() const { return int(pages().size()); }
    /// The tab (from 1) that shows `page`; 0 when this minister has no such tab.
    int indexOf(int page) const;
    /// 1 or 2 recompute the upgradable books (2 also sets the Culture tiles' dots); 0 everything; then the tab dots.
    void updataRed(int kind = 0);
    void selectTab(int index);
    /// Redraws the peerage badge from the live record.
    void updateKnightIcon();
    /// Calls the list card's `updateFunc`, when the panel came from a list.
    void updateCard(const std::string& field);
    /// Redraws the peerage frames of the card and the strip item.
    void updatePeerageFrames();
    /// Opens the peerage (or break) dialog, as the Detail page's button does.
    void openPromotion();
    /// Shows or hides the minister strip.
    void toggleStrip();
    /// Switches the panel to minister `id` on its Detail tab.
    void switchTo(std::int64_t id);
    void close();
    void build(InfoOptions options);

private:
    void createMinisterInfoPanle(std::optional<int> defaultTab);
    void updateMinisterBg(std::int64_t id);
    void getMinisterUnlock();
    void runGuides();
};

platform::Ref<MinisterInfo> newInfo(InfoOptions options);

// The pages, each built into the panel's `page` group.
void buildDetailPage(MinisterInfo& info);
void buildCulturePage(MinisterInfo& info);
void buildAwordPage(MinisterInfo& info);
void buildHaloPage(MinisterInfo& info);
void buildBeautyPage(MinisterInfo& info);

/// The unlocked beauty whose skills strengthen `ministerId`, if any.
std::optional<std::int64_t> linkedBeauty(std::int64_t ministerId);

/// The Detail page's cost text for the minister with the level-ten box `upTen`.
std::string detailCostText(std::int64_t id, bool upTen);
/// The still fill of the Detail page's bar.
double detailBarRatio(std::int64_t id);

}  // namespace ost::scene::ministerScene

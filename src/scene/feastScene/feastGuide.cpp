#include "scene/feastScene/feastGuide.hpp"

#include "frame/client.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/story/story.hpp"
#include "modules/activities/feastMod.hpp"
#include "scene/feastScene/feastScene.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::feastScene {

using gameUI::gameUi::ListBoard;
using gameUI::guide::createGuide;
using modules::FeastMod;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr const char* kChain = "feastGuide";
constexpr const char* kHostButtonName = "feastGuideHost";
// Where each part of the chain begins: hosting, the feast, the hall, the store and the ranking.
constexpr std::int64_t kHostStep = 2, kSeatStep = 3, kFeastPart = 4, kHallPart = 10, kStorePart = 17, kRankPart = 20;
constexpr double kHostFromBottom = 150;  // the chain's first hole, above the bottom edge
constexpr int kFeastTab = 2, kHallTab = 1;
constexpr std::size_t kFirstSeatRow = 3;  // below the awards, the VIP seats and the end of the feast
constexpr double kSeatFingerX = 225;      // the seat row's button, right of the row's centre

FeastMod& feast() { return frame::mod<FeastMod>(); }
std::string text(std::string_view key) { return toolkit::langText(key); }

void part(std::int64_t step, std::function<void()> next) {
    createGuide(
        {.guideType = gameUI::guide::kOtherGuide, .stepName = kChain, .step = step, .listener = std::move(next)});
}

void removeNamed(const Ref<ListBoard>& board, std::string_view name) {
    auto* b = board.get();
    if (!b) return;
    std::vector<std::shared_ptr<platform::Object>> found;
    for (const auto& c : b->children())
        if (c->name == name) found.push_back(c);
    for (const auto& c : found) c->removeSelf();
}

void finish(const Ref<ListBoard>& board) {
    removeNamed(board, kHostButtonName);
    feast().setFeastGuide();
    feast().setGuideData(true);
    feast().action12450({[board] {
                             if (auto* b = board.get()) b->selectTab(kHallTab);
                         },
                         feast().owner()});
}

void rankPart(const Ref<ListBoard>& board) {
    part(kRankPart, [board] { finish(board); });
}

// The store's records stand over the hall's store row.
void storePart(const Ref<ListBoard>& board) {
    part(kStorePart, [board] { rankPart(board); });
}

void hallPart(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->selectTab(kHallTab);
    part(kHallPart, [board] { storePart(board); });
}

void hostTapped(const Ref<ListBoard>& board, const Ref<platform::Object>& button);

// The host button under the chain's first hole: it shows the sample feast and points at its honoured seat.
void addHostButton(const Ref<ListBoard>& board) {
    auto* b = board.get();
    if (!b) return;
    const double y = ui().SCREEN_H() - kHostFromBottom + ui().client().layout().BOTTOM_MOVE_Y;
    auto holder = std::make_shared<Ref<platform::Object>>();
    auto button =
        toolkit::myWidget::newButton({.parent = Ref<platform::Group>(board),
                                      .default_ = toolkit::myWidget::Face(toolkit::myWidget::kBtn2),
                                      .x = ui().HALF_W(),
                                      .y = y,
                                      .text = text("FeastScene_Btn_Host"),
                                      .onRelease = [board, holder](const auto&) { hostTapped(board, *holder); }});
    button->name = kHostButtonName;
    *holder = Ref<platform::Object>(button);
}

void hostTapped(const Ref<ListBoard>& board, const Ref<platform::Object>& button) {
    {
        if (!feastGuideAt(kHostStep)) return;
        if (auto* s = button.get()) s->removeSelf();
        auto* shown = board.get();
        if (!shown) return;
        // The seat record's hole and finger, moved onto the sample feast's honoured seat.
        auto* table = frame::mod<gameUI::guide::GuideTable>().chain(gameUI::guide::kOtherGuide, kChain);
        if (!table || table->size() < std::size_t(kSeatStep)) return;
        auto chain = *table;
        const auto hole = rowHole(*shown, kFirstSeatRow);
        chain[kSeatStep - 1].rect = hole;
        chain[kSeatStep - 1].fingerXY = Vec2{hole[0] + kSeatFingerX, hole[1]};
        createGuide({.guideType = gameUI::guide::kOtherGuide,
                     .stepName = kChain,
                     .step = kSeatStep,
                     .config = std::move(chain)});
        shown->selectTab(kFeastTab);
    }
}

// The guide belongs to the feast screen: when the screen goes, its records go with it rather than stay over
// whatever comes next.
void endWithBoard(const Ref<ListBoard>& board) {
    if (auto* b = board.get())
        b->onFinalize([] {
            if (frame::Client::current() && gameUI::guide::isShowing(kChain)) gameUI::guide::removeLayer();
        });
}

}  // namespace

bool feastGuideAt(std::int64_t step) {
    const auto* r = gameUI::guide::shownRequest();
    return r && r->stepName == kChain && r->step == step;
}

std::vector<double> rowHole(ListBoard& board, std::size_t index) {
    const double y = board.contentTop() + (double(index) + 0.5) * board.rowHeight();
    return {ui().HALF_W(), y, ListBoard::kRowWidth, board.rowHeight()};
}

void startFeastGuide(const Ref<ListBoard>& board) {
    feast().setGuideData(false);
    addHostButton(board);
    // The chain's first record is the story that asks whether to learn the feast: its accepting button goes on to
    // the host button; declining ends the guide.
    auto* chain = frame::mod<gameUI::guide::GuideTable>().chain(gameUI::guide::kOtherGuide, kChain);
    if (!chain || chain->empty() || !chain->front().story) return;
    endWithBoard(board);
    // The story stands inside the feast screen: a screen shown over the feast covers it, and it goes with the feast.
    gameUI::story::story().new_({.dialogConfig = chain->front().story->dialogConfig,
                                 .configNum = chain->front().story->configNum,
                                 .listener = Callback<>([board] { finish(board); }, feast().owner()),
                                 .parent = Ref<platform::Group>(board)});
}

void feastGuideSeat(const Ref<ListBoard>& board) {
    if (!feastGuideAt(kSeatStep)) return;
    part(kFeastPart, [board] { hallPart(board); });
}

}  // namespace ost::scene::feastScene

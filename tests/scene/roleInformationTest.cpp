// Another player's card on a headless client with the shipped content: the figure that the player has set in place
// of his own, a beauty or a minister, fills the card's place as the player's own figure does.

#include <gtest/gtest.h>

#include "gameUI/boards/board.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/gameUiFixture.hpp"
#include "modules/offlineLogin.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chatScene/roleInformation.hpp"
#include "session/login/loginHooks.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chatScene {
namespace {

using gameUI::gameUi::RoleFigure;

struct RoleCardTest : gameUI::test::GameUiFixture {
    session::LoginHooks login;  // the card asks which server the player is on

    /// Where the figure and the shade under the player's lines stand on the card of a player whose `Figure` is
    /// `figure`.
    struct Placed {
        Rect figure, shade;
    };
    Placed onCard(const json::value& figure) {
        auto host = platform::create<platform::Group>(platform::Parent(screen));
        auto record = std::make_shared<modules::social::RoleInformation>();
        record->RoleId = record->Rid = record->ShowId = "880001";
        record->Nickname = "Lady Wen";
        record->Lv = 12;
        record->Avatar = 1;
        record->Figure = figure;
        showRoleCard({.rid = "880001", .parent = host}, record);
        frames(2);
        const RoleFigure* found = nullptr;
        const platform::RoundedRect* shade = nullptr;
        std::vector<const platform::Object*> walk{host.get()};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (!found) found = dynamic_cast<const RoleFigure*>(walk[i]);
            if (!shade) shade = dynamic_cast<const platform::RoundedRect*>(walk[i]);
        }
        EXPECT_TRUE(found) << "no figure on the card";
        EXPECT_TRUE(shade) << "no shade under the player's lines";
        const Placed placed{found ? found->contentBounds() : Rect{}, shade ? shade->contentBounds() : Rect{}};
        host->removeSelf();
        frames(1);
        return placed;
    }

    /// The height of the figure on the card of a player whose `Figure` is `figure`.
    double figureHeightOnCard(const json::value& figure) {
        const auto b = onCard(figure).figure;
        return b.yMax - b.yMin;
    }

    /// Every object under `root`, the first drawn first.
    static std::vector<const platform::Object*> allUnder(const platform::Object& root) {
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i)
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (std::size_t k = 0; k < g->children().size(); ++k)
                    walk.insert(walk.begin() + std::ptrdiff_t(i + 1 + k), g->children()[k].get());
        return walk;
    }
};

// Every card, the customer service's too, stands on a blurred picture that fills the screen's width, drawn before
// (under) the board.
TEST_F(RoleCardTest, EveryCardStandsOnABlurredPicture) {
    modules::test::fillOfflineLogin(login, "device-card");
    client->provide(login);
    for (const bool service : {true, false}) {
        SCOPED_TRACE(service ? "customer service" : "a player");
        auto host = platform::create<platform::Group>(platform::Parent(screen));
        if (service) {
            showRoleInformation(
                {.rid = modules::social::kCustomerServiceRid, .parent = host, .isCustomerService = true});
        } else {
            auto record = std::make_shared<modules::social::RoleInformation>();
            record->RoleId = record->Rid = record->ShowId = "880001";
            record->Lv = 12;
            showRoleCard({.rid = "880001", .parent = host}, record);
        }
        frames(2);
        const auto all = allUnder(*host);
        std::ptrdiff_t picture = -1, board = -1;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto* image = dynamic_cast<const platform::Image*>(all[i]);
            if (picture < 0 && image && image->effect &&
                image->contentBounds().xMax - image->contentBounds().xMin >= toolkit::ui().SCREEN_W())
                picture = std::ptrdiff_t(i);
            if (board < 0 && dynamic_cast<const gameUI::gameUi::BoardBg*>(all[i])) board = std::ptrdiff_t(i);
        }
        EXPECT_GE(picture, 0) << "no blurred picture behind the card";
        EXPECT_LT(picture, board) << "the picture is drawn over the board";
        host->removeSelf();
        frames(1);
    }
}

TEST_F(RoleCardTest, ABeautyOrAMinisterInThePlayersPlaceStandsAsTallAsHisOwnFigure) {
    modules::test::fillOfflineLogin(login, "device-card");
    client->provide(login);
    const double own = figureHeightOnCard(json::value(""));
    ASSERT_GT(own, 200);
    for (const char* figure : {"B3", "B14", "7"}) {
        SCOPED_TRACE(figure);
        const double h = figureHeightOnCard(json::value(figure));
        EXPECT_GT(h, 0.75 * own);
        EXPECT_LT(h, 1.1 * own);
    }
}

// The shade under the player's lines ends before the figure beside it, whoever stands in the player's place: it
// ran over the figure's left side.
TEST_F(RoleCardTest, TheShadeUnderThePlayersLinesLeavesTheFigureClear) {
    modules::test::fillOfflineLogin(login, "device-card");
    client->provide(login);
    for (const char* figure : {"", "B3", "B14", "7"}) {
        SCOPED_TRACE(figure);
        const auto placed = onCard(json::value(figure));
        ASSERT_GT(placed.figure.xMax, placed.figure.xMin);
        EXPECT_LE(placed.shade.xMax, placed.figure.xMin);
    }
}

}  // namespace
}  // namespace ost::scene::chatScene

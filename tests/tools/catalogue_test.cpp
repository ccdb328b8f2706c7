// Every screen of the catalogue in the real client, logged in against the driver's own stand-in: each opens in
// English, Chinese and Arabic and on a tall screen, and closes both as a player closes it and by losing its parent.
// Neither way may raise an error, ask for a missing picture or text, or leave a listener, timer, transition or
// back-key entry behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include "frame/client.hpp"
#include "frame/commandLine.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/utils/backUtils.hpp"
#include "launcher/app.hpp"
#include "platform/app/platform.hpp"
#include "platform/display/headless_textures.hpp"
#include "platform/text/text.hpp"
#include "support/registries.hpp"
#include "support/temp_dir.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::drive {
namespace {

/// Samples whose texts are known to read backwards in right-to-left languages, not yet mended: the chat bars' line
/// in their samples (on the map it reads as written).
const std::set<std::string> kReadBackwards = {"chatScene.chatBar", "chatScene.teamChatBar"};

/// The scene the player rests on between two screens: empty, so that what a screen leaves behind stands out.
constexpr const char* kRest = "test.rest";
/// Long enough for every entry effect, and after closing for every toast and fade to end.
constexpr double kOpenMs = 1500, kSettleMs = 3500, kAnswerSettleMs = 500;
constexpr int kMostAnswerWaits = 250;

using ost::test::Registries;

struct Case {
    const char* lang;
    Size content;
};

std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string lang = info.param.lang;
    std::erase(lang, '-');
    return lang + "_" + std::to_string(int(info.param.content.height));
}

class EveryScreen : public testing::TestWithParam<Case> {
protected:
    EveryScreen() { std::filesystem::create_directories(dir / "docs"); }

    frame::Client& client() { return *frame::Client::current(); }

    Registries registries() { return ost::test::registriesOf(platform, client()); }

    void rest() {
        auto& scenes = platform.scenes();
        scenes.hideOverlay();
        if (scenes.currentName() != kRest) {
            ASSERT_TRUE(scenes.gotoScene(kRest));
        }
        driver.wait(kSettleMs);
        // The stand-in answers in real time: an answer that comes late must not land in the next screen's count.
        awaitAnswers();
    }

    /// Steps the loop until the stand-in has answered every request, then lets the answers' effects play.
    void awaitAnswers() {
        for (int i = 0; i < kMostAnswerWaits && game_ && game_->pendingRequests() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            driver.step(1);
        }
        if (game_ && game_->pendingRequests() == 0) driver.wait(kAnswerSettleMs);
    }

    DrivenGame* game_ = nullptr;

    /// No text on show is drawn mirrored. Texts are made turned round on right-to-left screens, for the mirrored
    /// screen that holds them; one that no mirrored group holds reads backwards. A sign alone (the arrow "<" of a
    /// back button) is turned with its screen, so that it points the other way.
    void expectTextsReadAsWritten(const std::string& name) {
        if (kReadBackwards.contains(name)) return;
        const auto readable = [](const std::string& text) {
            return std::ranges::any_of(text,
                                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c & 0x80; });
        };
        std::vector<std::string> mirrored;
        const std::function<void(const platform::Object&, double)> visit = [&](const platform::Object& o,
                                                                               double scale) {
            if (!o.isVisible || o.alpha < 0.05) return;
            scale *= o.xScale;
            if (const auto* t = dynamic_cast<const platform::Text*>(&o); t && scale < 0 && readable(t->text()))
                mirrored.push_back(t->text());
            if (const auto* g = dynamic_cast<const platform::Group*>(&o))
                for (const auto& c : g->children()) visit(*c, scale);
        };
        visit(platform.stage().root(), 1);
        EXPECT_TRUE(mirrored.empty()) << mirrored.size() << " texts read backwards, the first \"" << mirrored.front()
                                      << "\"";
    }

    /// As a player leaves it: the back key while a popup of the screen answers it, then the overlay hidden or the
    /// scene left.
    void closeProperly(const Registries& before) {
        for (int presses = 0; presses < 8 && registries().backEntries > before.backEntries; ++presses) {
            driver.back();
            driver.wait(500);
        }
        rest();
    }

    /// As when the group that holds the screen is removed under it.
    void closeByParent(const std::string& name) {
        auto& scenes = platform.scenes();
        if (auto view = scenes.view(name)) view.remove();
        driver.step(2);
        rest();
    }

    bool silent = (::setenv("SDL_AUDIODRIVER", "dummy", 0), true);
    ost::test::TempDir dir;
    platform::Folders::Roots roots{std::filesystem::path(OST_BUILD_DIR) / "resources", dir / "docs", dir / "tmp"};
    platform::Folders folders{roots};
    platform::Platform platform{{.content = GetParam().content, .headless = true, .windowEvents = false}};
    platform::HeadlessTextures textures{folders};
    bool decoding = (platform.stage().setTextures(&textures), true);  // before the driver, which watches them
    GameCatalogue catalogue;
    std::ostringstream out;
    Driver driver{platform, catalogue, out};
};

TEST_P(EveryScreen, OpensAndClosesWithoutTraces) {
    std::string error;
    auto settings = frame::launchSettings(
        {.settingsFile = std::string(OST_SOURCE_DIR) + "/config/demo.json", .lang = GetParam().lang}, error);
    ASSERT_TRUE(settings) << error;
    DrivenGame game(platform, driver, catalogue, *settings, roots, true);
    game_ = &game;
    platform.scenes().define<platform::Scene>(kRest);
    try {
        driver.login();
    } catch (const CommandFailed& e) {
        FAIL() << "login: " << e.what();
    }
    const auto names = catalogue.names();
    ASSERT_GT(names.size(), 40u) << "every layer's samples are in the catalogue";
    // Each screen opens once before it is measured: what its first opening makes for good (a module that its
    // sample asks for, with the module's own listeners) is no trace.
    enum class Close { Warm, Properly, ByParent };
    for (const auto& name : names) {
        for (const auto how : {Close::Warm, Close::Properly, Close::ByParent}) {
            SCOPED_TRACE(name + (how == Close::ByParent ? ", removed with its parent" : ", closed"));
            try {
                rest();
                const auto before = registries();
                driver.open(name);
                driver.wait(kOpenMs);
                // A sample that loads its data first is built only when the answer comes, which on a loaded machine
                // can be after the opening time. Closed before it, the warm-up would build nothing, and the modules
                // that the screen's first build makes for good would count as the next opening's traces.
                if (how == Close::Warm) {
                    awaitAnswers();
                    expectTextsReadAsWritten(name);
                }
                how == Close::ByParent ? closeByParent(name) : closeProperly(before);
                if (how != Close::Warm) {
                    EXPECT_EQ(registries(), before) << "what the screen left behind";
                }
            } catch (const CommandFailed& e) {
                ADD_FAILURE() << e.what();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryScreen,
                         testing::Values(Case{"en", {750, 1334}}, Case{"zh-cn", {750, 1334}}, Case{"ar", {750, 1334}},
                                         Case{"en", {750, 1624}}),
                         caseName);

}  // namespace
}  // namespace ost::drive

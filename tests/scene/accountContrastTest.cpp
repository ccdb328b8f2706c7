// Every text of the account pop-up reads clearly on what is drawn beneath it: measured on the drawn frame, the
// contrast ratio between the text's own pixels and the pixels around it is at least 4.5 to 1, in English, Chinese and
// Arabic.

#include <gtest/gtest.h>

#include <filesystem>

#include "netScreensFixture.hpp"
#include "platform/display/screen.hpp"
#include "platform/text/text.hpp"
#include "scene/account/accountDialog.hpp"
#include "session/login/dataMod.hpp"
#include "support/contrast.hpp"
#include "support/keep_gl_loaded.hpp"

namespace ost::scene::accountDialog {
namespace {

using ost::test::contrastOf;
using ost::test::kLeastContrast;

std::unique_ptr<platform::Screen> fullSize() {
    platform::ScreenOptions o;
    o.pixelWidth = 450, o.pixelHeight = 800, o.offscreen = true;
    const auto tmp = std::filesystem::temp_directory_path();
    o.folders = {scene::test::LoginScreensFixture::resources(), tmp, tmp};
    ost::test::keepGlLoaded();
    return platform::openScreen(o);
}

void textsOf(const platform::Object& root, std::vector<const platform::Text*>& out) {
    if (!root.isVisible) return;
    if (const auto* t = dynamic_cast<const platform::Text*>(&root); t && !t->text().empty()) out.push_back(t);
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) textsOf(*c, out);
}

struct AccountContrast : scene::test::NetScreensFixture {
    AccountContrast() : NetScreensFixture(fullSize()) {
        hooks.getRetailId = [] { return std::int64_t(1); };
        hooks.getLoginPlatform = [] { return std::string("revezar"); };
    }

    void measure(const std::string& lang) {
        startNet(lang);
        client->mod<session::DataMod>().init(json::object{
            {"RoleBase",
             json::object{{"Nickname", "Lord Bao"}, {"ShowId", "100254"}, {"Avatar", 2}, {"ChatAvatar", "2"}}}});
        auto dialog = new_();
        auto holder = platform::create<platform::Group>(platform.stage());
        holder->insert(dialog.group.lock());
        ms(700);
        ASSERT_TRUE(platform.drawNow());
        const ost::test::DrawnFrame f{platform.screen()->readPixels(), platform.screen()->letterbox()};
        std::vector<const platform::Text*> texts;
        textsOf(*dialog.group, texts);
        ASSERT_GE(texts.size(), 8u) << "the title, three labels, three values and the footer";
        for (const auto* t : texts) {
            EXPECT_GE(contrastOf(f, *t), kLeastContrast) << lang << ": \"" << t->text() << "\" does not read clearly";
            // Thin glyphs of a small text never reach their colour's full strength: their drawn pixels must read too.
            EXPECT_GE(ost::test::drawnContrastIn(f, t->contentBounds()), kLeastContrast)
                << lang << ": \"" << t->text() << "\" is drawn too faint";
        }
        const auto folder = std::filesystem::path(OST_BUILD_DIR) / "scene-samples";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(platform.screen()->savePng((folder / ("accountContrast." + lang + ".png")).string()));
        holder->removeSelf();
        frames(2);
    }
};

TEST_F(AccountContrast, EveryTextOfThePopupReadsClearlyOnTheArtBeneathIt) {
    for (const char* lang : {"en", "zh-cn", "ar"}) measure(lang);
}

}  // namespace
}  // namespace ost::scene::accountDialog

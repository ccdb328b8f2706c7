// Every text of the account pop-up reads clearly on what is drawn beneath it: measured on the drawn frame, the
// contrast ratio between the text's own pixels and the pixels around it is at least 4.5 to 1, in English, Chinese and
// Arabic.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "netScreensFixture.hpp"
#include "platform/display/screen.hpp"
#include "platform/text/text.hpp"
#include "scene/account/accountDialog.hpp"
#include "session/login/dataMod.hpp"
#include "support/keep_gl_loaded.hpp"

namespace ost::scene::accountDialog {
namespace {

constexpr double kLeast = 4.5;

std::unique_ptr<platform::Screen> fullSize() {
    platform::ScreenOptions o;
    o.pixelWidth = 750, o.pixelHeight = 1334, o.offscreen = true;
    const auto tmp = std::filesystem::temp_directory_path();
    o.folders = {scene::test::LoginScreensFixture::resources(), tmp, tmp};
    ost::test::keepGlLoaded();
    return platform::openScreen(o);
}

/// The relative luminance of a colour, as the contrast ratio of text counts it.
double luminance(double r, double g, double b) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}
double luminance(const unsigned char* p) { return luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0); }

double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Frame {
    std::string pixels;
    platform::Letterbox box;
    const unsigned char* at(int x, int y) const {
        x = std::clamp(x, 0, box.drawableWidth - 1), y = std::clamp(y, 0, box.drawableHeight - 1);
        return reinterpret_cast<const unsigned char*>(pixels.data()) +
               (std::size_t(y) * std::size_t(box.drawableWidth) + std::size_t(x)) * 4;
    }
};

/// The contrast of a text on the frame: its own colour against its background, the commonest shade among the pixels
/// of its bounds (a text covers less of its box than what lies beneath it).
double contrastOf(const Frame& f, const platform::Text& text) {
    const Rect b = text.contentBounds();
    const Vec2 lo = f.box.contentToPixels({b.xMin, b.yMin}), hi = f.box.contentToPixels({b.xMax, b.yMax});
    const int x0 = int(std::floor(lo.x)), y0 = int(std::floor(lo.y)), x1 = int(std::ceil(hi.x)),
              y1 = int(std::ceil(hi.y));
    constexpr int kShades = 64;
    std::vector<int> count(kShades, 0);
    std::vector<double> sum(kShades, 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double l = luminance(f.at(x, y));
            const int shade = std::min(kShades - 1, int(std::sqrt(l) * kShades));
            ++count[std::size_t(shade)], sum[std::size_t(shade)] += l;
        }
    const auto commonest = std::size_t(std::max_element(count.begin(), count.end()) - count.begin());
    if (count[commonest] == 0) return 0;
    const Color c = text.fill().color;
    return ratio(luminance(c.r, c.g, c.b), sum[commonest] / count[commonest]);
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
        const Frame f{platform.screen()->readPixels(), platform.screen()->letterbox()};
        std::vector<const platform::Text*> texts;
        textsOf(*dialog.group, texts);
        ASSERT_GE(texts.size(), 8u) << "the title, three labels, three values and the footer";
        for (const auto* t : texts)
            EXPECT_GE(contrastOf(f, *t), kLeast) << lang << ": \"" << t->text() << "\" does not read clearly";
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

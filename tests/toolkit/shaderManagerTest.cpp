// The custom effects' registry: each name is defined once, by the first module that defines it, with its defaults.

#include <gtest/gtest.h>

#include "platform/display/shapes.hpp"
#include "toolkit/shader/roundedRect.hpp"
#include "toolkit/shader/shaderManager.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using platform::EffectCategory;
using shader::ShaderManager;

// A missing parameter is reported as a failure, but 0 is returned so that the remaining checks of
// the test still run.
double defaultOf(const platform::CustomEffectDefinition& d, std::string_view name) {
    for (const auto& p : d.params)
        if (p.name == name) return p.defaultValue;
    ADD_FAILURE() << "no parameter " << name;
    return 0;
}

TEST(ShaderManager, TheFirstWaterModuleWinsAndLoadsAreOnce) {
    // A registry of its own starts empty, so the counts don't depend on what other tests put into
    // the shared one.
    ShaderManager m;
    EXPECT_TRUE(m.load("waterEffect"));
    EXPECT_TRUE(m.load("waterEffect"));
    // Loading the second water module succeeds even though "water" is taken. Its definition is
    // dropped, as the defaults and the count of 1 below show.
    EXPECT_TRUE(m.load("waterEffect2"));
    const auto water = m.definition(EffectCategory::Filter, "water");
    ASSERT_TRUE(water);
    EXPECT_TRUE(water->timeDependent);
    EXPECT_DOUBLE_EQ(defaultOf(*water, "xSpeed"), 0.008);
    EXPECT_DOUBLE_EQ(defaultOf(*water, "ySpeed"), 0.005);
    EXPECT_EQ(m.shaderRecoder.size(), 1u);
    EXPECT_FALSE(m.load("noSuchModule"));
}

TEST(ShaderManager, TheGradientsAreDefinedByLoadOnly) {
    ShaderManager m;
    // Getting the kernel registers nothing; only its load() does, and a second load() adds nothing
    // to the three names.
    auto kernel = m.kernel_filter_custom_gradient();
    EXPECT_TRUE(m.shaderRecoder.empty());
    kernel.load();
    kernel.load();
    EXPECT_EQ(m.shaderRecoder.size(), 3u);
    EXPECT_TRUE(m.definition(EffectCategory::Filter, "gradient_sin"));
    EXPECT_TRUE(m.definition(EffectCategory::Filter, "gradient_sqrt3"));
    EXPECT_TRUE(m.definition(EffectCategory::Generator, "gradientRect__"));
    EXPECT_FALSE(m.definition(EffectCategory::Filter, "gradientRect__")) << "addressed by its category too";
}

TEST(ShaderManager, EveryModuleDefinesAnEffectThePlatformAccepts) {
    ShaderManager m;
    for (const char* module : {"waterEffect", "roundedRect", "perspective", "perspective2", "roll"}) m.load(module);
    m.kernel_filter_custom_gradient().load();
    // Five modules with one effect each, plus the three gradients.
    EXPECT_EQ(m.shaderRecoder.size(), 8u);
    platform::Stage stage;
    platform::Rectangle object(stage, 10, 10);
    for (const auto& [name, marked] : m.shaderRecoder) {
        // The registry is keyed by name alone, so the category has to be given here: one of the
        // gradients is a generator and the other effects are filters.
        const auto category = name == "gradientRect__" ? EffectCategory::Generator : EffectCategory::Filter;
        EXPECT_TRUE(m.setEffect(object, category, name)) << name;
    }
    auto roll = m.setEffect(object, EffectCategory::Filter, "roll");
    EXPECT_DOUBLE_EQ(roll->value("time"), -1);
    EXPECT_TRUE(roll->set("offset", 0.25));
    // The refused call must not clear the object's effect, which the next check compares with the
    // one set before.
    EXPECT_FALSE(m.setEffect(object, EffectCategory::Filter, "unknown"));
    EXPECT_EQ(object.effect, roll) << "an unknown effect leaves the object's own";
}

TEST_F(ToolkitFixture, RoundedCornersAreFractionsOfThePicturesHeight) {
    auto picture = platform::create<platform::Rectangle>(platform.stage(), 708.0, 388.0);
    shader::setRoundedRectEffect({.target = picture, .radius = 14, .wipeWidth = 1.6});
    ASSERT_TRUE(picture->effect);
    // Both lengths are divided by the height of 388, not the width of 708, so 14 becomes about
    // 0.036.
    EXPECT_DOUBLE_EQ(picture->effect->value("radius"), 14.0 / 388);
    EXPECT_DOUBLE_EQ(picture->effect->value("wipeWidth"), 1.6 / 388);
    // The call loads the module into the shared registry itself; the test never loads it.
    EXPECT_TRUE(shader::shaderManager().shaderRecoder.contains("roundedRect"));
}

}  // namespace
}  // namespace ost::toolkit::test

/*
 * Turns a string into a row, or several rows, of glyph pictures inside one group. Each character
 * becomes a frame name through the digit set and glyphName, is cut from the pack by
 * packImg::create, and is placed relative to the glyph drawn before it. The group is anchored and
 * mirrored as a whole at the end.
 */
#include "toolkit/ui/numberImage.hpp"

#include <algorithm>

#include "frame/utils/stringUtils.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myUi {

std::string glyphName(const std::string& c) {
    static constexpr std::pair<std::string_view, std::string_view> kWords[] = {
        {"/", "gang"}, {".", "dot"}, {"+", "add"}, {"-", "sub"},   {"*", "mul"},  {"亿", "y"},
        {"万", "w"},   {"第", "di"}, {"波", "bo"}, {"档", "dang"}, {"元", "rmb"},
    };
    for (const auto& [ch, word] : kWords)
        if (c == ch) return std::string(word);
    // Digits fall through to here, so "7" of set 2 is the frame "num2_7", while "+" becomes
    // "num2_add".
    return c;
}

double glyphAdvance(int set) {
    switch (set) {
        case 2:
            return 37;
        case 4:
            return 104;
        default:
            return 25;
    }
}

platform::Ref<platform::Group> numberUsingImage(const NumberImageOptions& o, platform::Parent parent) {
    Ui& u = ui();
    auto group = platform::create<platform::Group>(std::move(parent));
    if (!group) return group;
    auto chars = frame::stringUtils::cut(o.str, 1);
    // In Arabic the sign goes to the end, so that it reads on the right side inside the mirrored screen.
    if (u.isReverse() && !chars.empty() && (chars.front() == "+" || chars.front() == "-"))
        std::rotate(chars.begin(), chars.begin() + 1, chars.end());
    // The last glyph actually drawn. A character without a picture is logged and skipped; it
    // leaves no gap and doesn't count towards the row.
    platform::Object* previous = nullptr;
    int drawn = 0;
    for (const auto& c : chars) {
        platform::Ref<platform::Object> glyph;
        if (c == " ") {
            auto gap = platform::create<platform::Rectangle>(group, o.spaceWidth, o.spaceHeight);
            gap->setFillColor({0, 0, 0, 0.01f});
            glyph = gap;
        } else {
            const auto name = "num" + std::to_string(o.index) + "_" + glyphName(c);
            auto pic = packImg::create(platform::Parent(group), "num", name, true);
            if (!pic) {
                u.client().log().print({"-----createNumImage---no found img--", c.c_str()});
                continue;
            }
            glyph = pic->picture;
        }
        glyph->xScale = glyph->yScale = o.scale;
        glyph->anchorX = 0.5;
        ++drawn;
        // `drawn` already counts this glyph, so with 3 per row the 4th starts a new one (4 % 3 ==
        // 1). One per row needs its own test, as n % 1 is never 1; zero or less means no wrapping
        // and keeps zero out of the modulo.
        const bool newRow =
            previous && o.maxWidthNum && (*o.maxWidthNum == 1 || (*o.maxWidthNum > 1 && drawn % *o.maxWidthNum == 1));
        if (!previous) {
            glyph->x = o.x1, glyph->y = o.y1;
        } else if (newRow) {
            glyph->x = o.x1, glyph->y = previous->y + previous->height() * o.scale + o.increateY;
        } else {
            // The scale applies to the advance but not to increateX: set 2 at scale 0.5 with
            // increateX 3 moves on by 37 * 0.5 + 3 = 21.5.
            glyph->x = previous->x + glyphAdvance(o.index) * o.scale + o.increateX, glyph->y = previous->y;
        }
        previous = glyph.get();
    }
    group->anchorChildren = true;
    group->anchorX = o.gAnchorX, group->anchorY = o.gAnchorY;
    // Flips the group once more, so that inside a mirrored screen the two flips cancel out and the
    // digits stay readable.
    if (u.isReverse()) group->xScale = -1;
    return group;
}

}  // namespace ost::toolkit::myUi

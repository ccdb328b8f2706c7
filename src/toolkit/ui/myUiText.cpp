/*
 * Builds text effects that a single plain text can't give, such as outlines, embossing, mixed
 * colours, vertical writing and typing. Most effects stack or line up several text objects in one
 * group, and later changes go to the stored pieces. Wrapping happens here before the texts are
 * made: strings are measured and cut either by character units or at spaces, depending on the
 * language mode. The typewriter is one text object that stores each prefix of its string and steps
 * through them with a timer, so its text must be set before it plays.
 */
#include "toolkit/ui/myUiText.hpp"

#include <algorithm>
#include <cmath>

#include "frame/utils/languageUtils.hpp"
#include "frame/utils/stringUtils.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/markup.hpp"

namespace ost::toolkit::myUi {

using platform::Ref;
using platform::Text;

platform::Text& gradientText(Text& text, Colour colour1, Colour colour2) {
    // Both points share x = 1, so the blend runs only vertically, between 0.3 and 0.8 of the
    // text's height.
    text.setFillGradient({.from = toColor(colour1), .to = toColor(colour2), .start = {1, 0.3}, .end = {1, 0.8}});
    return text;
}

// ---- Outlined text

void OutlineText::build(const StrokeTextOptions& o) {
    // Four copies shifted by d to each side form the outline, and the unshifted fifth lies on top
    // as the face. setFontColor() relies on the face being last.
    const double d = o.difxy;
    const Vec2 offsets[5] = {{d, 0}, {-d, 0}, {0, d}, {0, -d}, {0, 0}};
    gradient_ = o.gradient;
    for (const Vec2& at : offsets) {
        auto t = common::newText(
            {.parent = platform::Parent(*this), .text = o.str, .size = o.size, .width = o.width, .align = o.align});
        t->x = at.x, t->y = at.y;
        common::setAnchor(*t, o.anchorX, o.anchorY);
        // The gradient must be in place before setFontColor() below, which tints an existing
        // gradient rather than creating one.
        if (o.gradient) gradientText(*t, o.gradientColor1, o.gradientColor2);
        copies_.push_back(t);
    }
    setFontColor(o.color1, o.color2);
}

void OutlineText::setFontColor(const Colour& fill, const Colour& outline) {
    for (std::size_t i = 0; i < copies_.size(); ++i) {
        auto* t = copies_[i].get();
        if (!t) continue;
        // The last copy gets the fill colour and the others the outline colour.
        const Color c = toColor(i + 1 == copies_.size() ? fill : outline);
        // Over a gradient the colour is a tint: it multiplies both ends.
        if (gradient_ && t->fill().gradient) {
            auto g = *t->fill().gradient;
            g.from = g.from * c, g.to = g.to * c;
            t->setFillGradient(g);
        } else {
            t->setFillColor(c);
        }
    }
}

void OutlineText::setText(const std::string& text) {
    for (auto& t : copies_) t->setText(text);
}

void OutlineText::setSize(double size) {
    for (auto& t : copies_) t->setFontSize(size);
}

// The copies all carry the same string, so the first can answer for the group; before build() the
// answer is empty.
std::string OutlineText::text() const { return copies_.empty() ? std::string() : copies_.front()->text(); }
double OutlineText::fontSize() const { return copies_.empty() ? 0 : copies_.front()->fontSize(); }

Ref<OutlineText> strokeText(const StrokeTextOptions& options, platform::Parent parent) {
    auto g = platform::create<OutlineText>(std::move(parent));
    if (g) g->build(options);
    return g;
}

// ---- Outlined lines of text

namespace {

std::vector<std::string> wrapParagraph(const std::string& text, double width, double size) {
    // In this mode the text goes through the cutter even if it would fit; otherwise it is measured
    // first and cut only when too wide.
    if (ui().perCharacter())
        return txtWgtUtils::cutEnOrZh(frame::languageUtils::lineBreakUnits(frame::stringUtils::cut(text, 1)), width,
                                      size);
    if (measureText(text, size).width > width) return txtWgtUtils::cutEnOrZh(text, width, size);
    return {text};
}

// The lines of a text cut to `width`. A line feed always ends a line: cutting at white space alone would join the
// paragraphs that it separates (a visit's finding and the description of the person met), so each paragraph is cut
// on its own.
std::vector<std::string> wrapLines(const std::string& text, double width, double size) {
    if (text.find('\n') == std::string::npos) return wrapParagraph(text, width, size);
    std::vector<std::string> lines;
    // Each round handles one paragraph: "a\n\nb" yields "a", a blank line and "b". The loop ends
    // with the paragraph that has no line feed after it.
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find('\n', from);
        auto part =
            wrapParagraph(text.substr(from, end == std::string::npos ? std::string::npos : end - from), width, size);
        if (part.empty()) part.emplace_back();  // an empty paragraph keeps its blank line
        lines.insert(lines.end(), part.begin(), part.end());
        if (end == std::string::npos) return lines;
        // Steps over the line feed. At the end of the text this equals its length, which substr
        // accepts, so a trailing line feed adds a last blank line.
        from = end + 1;
    }
}

}  // namespace

Ref<platform::Group> multipleStrokeText(MultipleStrokeTextOptions o, platform::Parent parent) {
    auto group = platform::create<platform::Group>(std::move(parent));
    const double width = o.text.width;
    // Lines are cut at the original font size; multipleSize replaces it further down and affects
    // only how several lines are drawn.
    const auto lines = width > 0 ? wrapLines(o.text.str, width, o.text.size) : std::vector<std::string>{};
    if (lines.size() <= 1 || width == 0) {
        StrokeTextOptions one = o.text;
        // A single line is passed on as the whole string, without the box width.
        one.width = 0;
        strokeText(one, *group)->y = 8;
        return group;
    }
    if (o.multipleSize) o.text.size = *o.multipleSize;
    double y = 0, previousHeight = 0;
    bool first = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A blank line is dropped only at the very top; later ones keep their place.
        if (i == 0 && lines[i].empty()) continue;
        StrokeTextOptions line = o.text;
        line.str = lines[i];
        const double own = measureText(lines[i], line.size).width;
        // The box of the last line widens to the line's own width, so a slightly longer line isn't
        // broken again.
        line.width = (i + 1 == lines.size()) ? std::max(width, own) : width;
        auto t = strokeText(line, *group);
        // Advances by half the previous line's height plus the distance: 30 high with distance 20
        // gives 35. The flag, unlike a test on i, keeps the first drawn line at 0 even after a
        // skipped blank one.
        if (!first) y += previousHeight / 2 + o.rowDistance;
        t->y = y;
        previousHeight = t->height();
        first = false;
    }
    return group;
}

// ---- Outlined line

void StrokeLine::setFontColor(const Ref<platform::Line>& which, const Colour& colour) {
    which->setStrokeColor(toColor(colour));
}

Ref<StrokeLine> strokeLine(const StrokeLineOptions& o, platform::Parent parent) {
    auto g = platform::create<StrokeLine>(std::move(parent));
    if (!g) return g;
    // An absent end coordinate repeats the start, so giving x2 alone draws a horizontal line.
    const double x2 = o.x2.value_or(o.x1), y2 = o.y2.value_or(o.y1), d = o.difxy;
    // Inserted first to lie beneath the main line, and longer by d at both ends along x. From 0 to
    // 100 with d 1 it spans -1 to 101, and its stroke is 2 thicker.
    g->lineBg = platform::create<platform::Line>(platform::Parent(*g), Vec2{o.x1 - d, o.y1}, Vec2{x2 + d, y2});
    g->lineBg->strokeWidth = o.strokeWidth + 2;
    g->lineBg->setStrokeColor(toColor(o.color2));
    g->line = platform::create<platform::Line>(platform::Parent(*g), Vec2{o.x1, o.y1}, Vec2{x2, y2});
    g->line->strokeWidth = o.strokeWidth;
    g->line->setStrokeColor(toColor(o.color1));
    return g;
}

// ---- Lines with a fixed gap

Ref<RowDistanceText> rowDistanceText(const RowDistanceTextOptions& o) {
    auto g = platform::create<RowDistanceText>(o.parent ? *o.parent : platform::Parent(ui().stage()));
    if (!g) return g;
    double width = o.width.value_or(ui().SCREEN_W());
    const auto lines = wrapLines(o.text, width, o.fontSize);
    const bool perChar = ui().perCharacter();
    double y = o.startY;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double own = measureText(lines[i], o.fontSize, o.font).width;
        // Only the last line may widen the box; the lines before it keep the requested width.
        if (i + 1 == lines.size() && own > width) width = own;
        auto t =
            common::newText({.parent = platform::Parent(*g),
                             .text = lines[i],
                             .size = o.fontSize,
                             // A line that ends on a hanging mark is wider than the box; its text is not cut again.
                             .width = perChar ? std::max(width, own + 1) : 0,
                             .align = o.align,
                             .font = o.font});
        common::setAnchor(*t, 0.5, 0.5);
        common::setNewFontColorId(*t, o.color);
        t->y = y;
        y += o.rowDistance + t->height();
        g->lines.push_back(t);
    }
    if (g->lines.size() > 1) g->disY = (g->height() - g->lines.back()->height()) / 2;
    return g;
}

// ---- Several colours on one line

namespace {

double segmentSize(const MulColorTextOptions& o, std::size_t i) {
    // With a list of sizes, strings beyond its end fall back to 24.
    if (const auto* list = std::get_if<std::vector<double>>(&o.size)) return i < list->size() ? (*list)[i] : 24;
    return std::get<double>(o.size);
}

}  // namespace

Ref<MulColorText> mulColorText(const MulColorTextOptions& o, platform::Parent parent) {
    auto g = platform::create<MulColorText>(std::move(parent));
    if (!g) return g;
    double x = 0, y = 0;
    // Both counters live outside the loop, so rows and characters are counted across all the
    // strings rather than anew for each.
    int rows = 0, count = 0;
    for (std::size_t i = 0; i < o.strs.size(); ++i) {
        const double size = segmentSize(o, i);
        const Colour colour = i < o.colors.size() ? o.colors[i] : Colour(1);
        const auto make = [&] {
            auto t = platform::create<Text>(platform::Parent(*g), platform::TextOptions{.size = size});
            // Anchored at the left edge, so x is where the next piece starts.
            t->anchorX = 0, t->anchorY = 0.5;
            t->x = x, t->y = y;
            common::setNewFontColorId(*t, colour);
            return t;
        };
        auto t = make();
        // The finished piece stays in the group, but only the current one is recorded in strTxt.
        // The list therefore holds one entry per string, namely the piece on its last row.
        const auto newRow = [&] {
            x = 0, y += o.yOffset;
            t = make();
        };
        if (o.width || o.preRowNum) {
            for (const auto& ch : frame::stringUtils::ustring(o.strs[i])) {
                // Counts characters only when no width is set, since a width takes precedence.
                // With preRowNum 5 the sixth character opens a new row and becomes its first.
                if (!o.width && o.preRowNum && ++count > *o.preRowNum) {
                    count = 1;
                    newRow();
                }
                t->setText(t->text() + ch);
                // Checked after the character is added, so the one that reaches the width still
                // belongs to this row.
                if (o.width && x + t->width() >= *o.width) {
                    ++rows;
                    // With lineNum 2, filling the second row adds the dots and drops everything
                    // that remains, including later strings.
                    if (o.lineNum && rows >= *o.lineNum) {
                        t->setText(t->text() + "...");
                        g->strTxt.push_back(t);
                        return g;
                    }
                    newRow();
                }
            }
        } else {
            t->setText(o.strs[i]);
        }
        // A string that ended exactly at a row break leaves an empty piece, and the next string
        // then starts at the left edge.
        x = t->text().empty() ? 0 : x + t->width();
        g->strTxt.push_back(t);
    }
    g->anchorChildren = true;
    g->anchorX = o.anchorX;
    return g;
}

void MulColorText::setTextProps(std::size_t index, std::string_view property,
                                const std::variant<std::string, double>& value) {
    // An index past the end is ignored.
    if (index >= strTxt.size()) return;
    auto& t = strTxt[index];
    const double before = t->width();
    // The value must hold the type that the property needs, a string for "text" and a number for
    // "size" and "color"; std::get throws otherwise.
    if (property == "text") t->setText(std::get<std::string>(value));
    if (property == "size") t->setFontSize(std::get<double>(value));
    if (property == "color") common::setNewFontColorId(*t, int(std::get<double>(value)));
    // Pieces after the changed one move by its growth: a width going from 40 to 55 shifts them by
    // 15, and a shrinking one pulls them back.
    const double shift = t->width() - before;
    for (std::size_t k = index + 1; k < strTxt.size(); ++k) strTxt[k]->x += shift;
}

// ---- Text written top to bottom

void VerticalText::updateText(const std::string& text, const std::vector<std::string>& pieces) {
    while (numChildren() > 0) child(numChildren())->removeSelf();
    // Ready-made pieces take precedence, which allows entries longer than one character; otherwise
    // the string is split into characters.
    const auto list = pieces.empty() ? frame::stringUtils::ustring(text) : pieces;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto t = common::newText({.parent = platform::Parent(*this), .text = list[i], .size = options.fontSize});
        // The step is fixed, so tall or short characters don't alter the spacing.
        t->y = double(i) * options.intervalY;
        common::setNewFontColorId(*t, options.colorId);
    }
}

Ref<VerticalText> verticalText(const VerticalTextOptions& options, platform::Parent parent) {
    auto g = platform::create<VerticalText>(std::move(parent));
    if (!g) return g;
    // Must precede updateText(), which reads the font size, spacing and colour from here.
    g->options = options;
    g->updateText(options.str, options.tStr);
    return g;
}

// ---- Embossed title

Ref<platform::Group> embossText(const EmbossTextOptions& o, platform::Parent parent) {
    auto g = platform::create<platform::Group>(std::move(parent));
    if (!g) return g;
    double brightness = 0;
    if (const auto* rgb = std::get_if<Rgba>(&o.textColor)) {
        brightness = (rgb->r + rgb->g + rgb->b) / 3;
    } else {
        const Rgb p = getNewColorParams(std::get<int>(o.textColor));
        brightness = (p.r + p.g + p.b) / 3.0;
    }
    // Compares the average channel value with the middle of the 0-255 range: (255, 200, 0)
    // averages about 151 and counts as bright. Bright text uses the alphas from the options, dark
    // text the fixed ones below.
    const bool bright = brightness > 127;
    const auto copy = [&](Vec2 at) {
        auto t = common::newText({.parent = platform::Parent(*g), .text = o.text, .size = o.fontSize, .font = o.font});
        t->x = at.x, t->y = at.y;
        return t;
    };
    // The highlight sits 1.5 below the shared offset and the shadow 1 above it. The face is
    // created last so that it covers both.
    auto highlight = copy({o.embossOffsetX, o.embossOffsetY + 1.5});
    highlight->setFillColor(toColor(o.labelHighlight, bright ? o.HighlightAlpha : 140.0 / 255));
    auto shadow = copy({o.embossOffsetX, o.embossOffsetY - 1});
    shadow->setFillColor(toColor(o.ShadowColor, bright ? o.ShadowAlpha : 20.0 / 255));
    auto face = copy({0, 0});
    if (const int* id = std::get_if<int>(&o.textColor))
        common::setNewFontColorId(*face, *id);
    else if (o.gradientColor1 && o.gradientColor2)
        gradientText(*face, *o.gradientColor1, *o.gradientColor2);
    return g;
}

// ---- Typewriter

std::string wrapForTypewriter(std::string_view text, double width, double size) {
    // Returns the text with line feeds inserted and leaves drawing to the caller. The running
    // value is the measured width of the current line.
    std::string out;
    double running = 0;
    if (ui().perCharacter()) {
        // A line ends after the character that passes the width; a closing mark after it still joins that line.
        bool full = false;
        for (const auto& ch : frame::languageUtils::lineBreakUnits(frame::stringUtils::ustring(text))) {
            // The break is put off until the next unit is known. With width 100 and units of 30,
            // the fourth reaches 120 and marks the line full; the fifth starts a new line unless
            // it may not begin one, in which case it joins and the line stays full.
            if (full && ch != "\n" && !frame::languageUtils::mayNotBeginLine(ch)) {
                out += "\n";
                running = 0;
            }
            full = false;
            out += ch;
            if (ch == "\n") {
                // An existing line feed starts the count again, so no second break follows it.
                running = 0;
                continue;
            }
            running += measureText(ch, size).width;
            full = running > width;
        }
        return out;
    }
    bool first = true;
    for (const auto& word : frame::stringUtils::split(text, " ")) {
        if (const auto lf = word.find('\n'); lf != std::string::npos) {
            if (!first) out += " ";
            out += word;
            // A word containing a line feed is written unchanged, and counting resumes with what
            // follows its first feed: for "end\nNew" that is the width of "New".
            running = measureText(word.substr(lf + 1), size).width;
        } else if (!first && running + measureText(" " + word, size).width > width) {
            // The line feed takes the place of the space. The first word never comes here, so an
            // overlong one doesn't cause a blank line at the top.
            out += "\n" + word;
            running = measureText(word, size).width;
        } else {
            if (!first) out += " ";
            running += measureText(first ? word : " " + word, size).width;
            out += word;
        }
        first = false;
    }
    return out;
}

namespace {
// Rounded down to whole seconds, so differences between two readings are whole as well.
double deviceSeconds() { return std::floor(double(ui().client().clock().nowMs()) / 1000); }
}  // namespace

void TypewriterText::setup(TxtShowOptions options) {
    options_ = std::move(options);
    anchorX = 0, anchorY = 0;
    setFontSize(options_.size);
    // Its lines are broken by hand: from right to left each must end at the right, as a wrapped new text's do.
    if (ui().isReverse()) setAlign(platform::TextAlign::Right);
    common::setNewFontColorId(*this, options_.colorId);
    // Counting from the setup makes playRelay delay the first run too, not just a replay.
    lastEnd_ = deviceSeconds();
}

void TypewriterText::cancelPlay() {
    if (playTimer) ui().scheduler().cancel(playTimer);
    // Clearing the handle is what allows play() to start again.
    playTimer = {};
}

void TypewriterText::setText(const std::string& text) {
    // Setting the same text again leaves a running animation undisturbed.
    if (text == full_ && !steps_.empty()) return;
    cancelPlay();
    steps_.clear();
    std::string acc;
    const auto chars = ui().perCharacter() ? frame::stringUtils::cut(text, 1) : frame::stringUtils::ustring(text);
    // Each step stores the whole prefix so far: "abc" gives "a", "ab", "abc".
    for (const auto& c : chars) steps_.push_back(acc += c);
    full_ = text;
    // Calls the base class to display the full text at once; it is play() that blanks it.
    Text::setText(text);
}

void TypewriterText::setShowTextAll() {
    cancelPlay();
    Text::setText(full_);
}

void TypewriterText::play() {
    // Does nothing while a run is active, without any characters, or before playRelay seconds have
    // passed since the last end. The empty check also protects the division by n below.
    if (playTimer || steps_.empty() || deviceSeconds() - lastEnd_ < options_.playRelay) return;
    Text::setText("");
    const std::size_t n = steps_.size();
    std::size_t k = 0;
    // Spreads playTime evenly: 2 over 40 prefixes gives 0.05 per step. The closure owns the
    // counter k, and the repeat count matches the number of prefixes, so the last tick shows the
    // full text.
    playTimer = ui().scheduler().timer(options_.playTime / double(n), [this, k]() mutable { step(k++); },
                                       {.count = int(n), .owner = owner()});
}

void TypewriterText::step(std::size_t k) {
    if (options_.inPlayListener) options_.inPlayListener();
    if (k < steps_.size()) Text::setText(steps_[k]);
    // Only the final step goes on to record the end time and free the handle for another run.
    if (k + 1 < steps_.size()) return;
    lastEnd_ = deviceSeconds();
    playTimer = {};
    // The closing listener follows after a short delay and is copied into the timer. Its handle
    // isn't stored, so cancelPlay() doesn't affect it.
    ui().scheduler().timer(1,
                           [listener = options_.listener] {
                               if (listener) listener();
                           },
                           {.owner = owner()});
}

Ref<TypewriterText> createTxtShow(const TxtShowOptions& options, platform::Parent parent) {
    auto t = platform::create<TypewriterText>(std::move(parent));
    if (!t) return t;
    t->setup(options);
    // Breaks are inserted before the prefixes are made, so a word is typed on its final line from
    // its first letter instead of jumping down halfway.
    const std::string text = options.width && !options.text.empty()
                                 ? wrapForTypewriter(options.text, *options.width, options.size)
                                 : options.text;
    t->setText(text);
    // Needs the prefixes from setText(). With a playRelay above the time elapsed since setup it
    // returns at once, and the full text stays visible.
    t->play();
    return t;
}

}  // namespace ost::toolkit::myUi

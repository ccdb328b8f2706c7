#pragma once
// Lays out, measures and rasterises texts with Pango and Cairo.
//
// One engine serves a stage (`textEngine(stage)`); it keeps the Pango context and a cache of measurements keyed by
// every field of the style, so fitting loops that measure a text per character and per size stay cheap. Metrics do
// not depend on the pixel scale: glyph metrics are unhinted and positions unrounded, so a text rendered at any
// density fills exactly the box it was measured in.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/texture_source.hpp"
#include "platform/render/texture.hpp"
#include "platform/text/text_style.hpp"

namespace ost::platform {

class Stage;

/// Straight RGBA pixels, row after row: white glyphs (colour emoji in their colours) on transparency.
struct TextRaster {
    int width = 0;
    int height = 0;
    std::string rgba;
};

/// Where a caret may stand in a text, by character index (one entry per character, and one for the end).
struct CursorStops {
    /// Between grapheme clusters: never inside an emoji sequence, a letter with its marks or a line break pair.
    std::vector<bool> stop;
    /// At a stop, whether backspace removes only the character before it (scripts whose marks are typed one by
    /// one, as Thai) rather than the whole cluster.
    std::vector<bool> backspaceDeletesCharacter;
};

class TextEngine {
public:
    TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;
    ~TextEngine();

    /// The layout's measurements; from the cache when this style was measured before.
    TextMetrics measure(const TextStyle& style);
    /// The caret before the character at `byteOffset` (the text's size: after the last one), in layout units: its x,
    /// top and bottom. In right-to-left text offset 0 lies at the right.
    Rect caretAt(const TextStyle& style, std::size_t byteOffset);
    /// The caret stops of `text`, in the engine's language.
    CursorStops cursorStops(std::string_view text) const;
    /// The byte offset of the caret position nearest to `point` (layout units), on the line nearest to it.
    std::size_t indexAt(const TextStyle& style, Vec2 point);
    /// How many characters of the text no installed font can show (they would draw as boxes).
    int unknownGlyphs(const TextStyle& style);
    /// Renders the text into a box of `box` content units grown by `pad` on every side, at `scale` pixels per unit.
    /// The layout's top-left corner sits at (pad, pad); with `clip` nothing is drawn below the box's bottom edge.
    TextRaster render(const TextStyle& style, Size box, double pad, double scale, bool clip);

    /// The texture of `render`'s raster made by `source`; shared with every text still shown that renders the same
    /// (an outlined text's copies differ only in colour, which the vertices carry), made anew otherwise.
    TexturePtr texture(TextureSource& source, const TextStyle& style, Size box, double pad, double scale, bool clip);
    /// Textures of texts that something still shows (for tests).
    std::size_t sharedTextures() const;

    /// Device pixels per content unit for text textures (2 unless the screen reports its own).
    double pixelScale() const { return pixelScale_; }
    void setPixelScale(double scale) { pixelScale_ = scale > 0 ? scale : 2; }
    /// The interface language code ("en", "zh-cn", "ja", ...): picks the CJK face variant and Pango's language.
    void setLanguage(const std::string& code);
    const std::string& language() const { return language_; }
    /// Whether the interface reads right to left ("ar"): signs then stand on their numbers' right.
    bool rightToLeft() const { return language_ == "ar" || language_.starts_with("ar-"); }

    /// How many layouts the cache saved (for tests and `stats`).
    std::size_t cacheHits() const { return cacheHits_; }
    std::size_t cacheSize() const { return cache_.size(); }
    /// A name for a new text texture, unique within this engine.
    std::string nextTextureKey() { return "text:" + std::to_string(++textures_); }

    struct Pango;  // the library objects, kept out of this header

private:
    std::string familyList(const Font& font) const;

    std::unique_ptr<Pango> pango_;
    std::unordered_map<std::string, TextMetrics> cache_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> textureCache_;  ///< by source, style, box and scale
    std::size_t texturesPruned_ = 0;  ///< the size of `textureCache_` after its last pruning
    std::size_t cacheHits_ = 0;
    std::uint64_t textures_ = 0;
    double pixelScale_ = 2;
    std::string language_ = "en";
};

/// The stage's text engine, made on first use and destroyed with the stage.
TextEngine& textEngine(Stage& stage);

}  // namespace ost::platform

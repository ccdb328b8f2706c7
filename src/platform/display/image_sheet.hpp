#pragma once
// Image sheets: one picture cut into frames, for sprites and for pictures made of a single frame.
//
// A frame is a rectangle of the sheet in the sheet's content pixels (fractions allowed). A trimmed frame also says
// how large its untrimmed area is and where the rectangle lies inside it; pictures and sprites take the untrimmed
// size and draw the rectangle at its place, so trimmed and untrimmed frames line up. Frames count from 1.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "platform/display/paint.hpp"
#include "platform/display/texture_source.hpp"
#include "platform/render/draw_context.hpp"

namespace ost::platform {

class Stage;

struct SheetFrame {
    double x = 0, y = 0, width = 0, height = 0;
    /// Trim data: all four or none.
    std::optional<double> sourceX, sourceY, sourceWidth, sourceHeight;

    bool trimmed() const { return sourceX && sourceY && sourceWidth && sourceHeight; }
    /// The untrimmed size: the source size when trimmed, else the rectangle's own.
    Size sourceSize() const { return trimmed() ? Size{*sourceWidth, *sourceHeight} : Size{width, height}; }
    /// Where the rectangle lies inside the untrimmed area, in 0..1 units of that area.
    Rect innerUnits() const;
};
JSON_FIELDS(SheetFrame, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight)

/// The sheet data as generated sheet modules carry it. A content size of 0 takes the picture's pixel size.
struct SheetData {
    std::vector<SheetFrame> frames;
    double sheetContentWidth = 0, sheetContentHeight = 0;
};
JSON_FIELDS(SheetData, frames, sheetContentWidth, sheetContentHeight)

/// A uniform grid: `numFrames` frames of `sheetSize` / (cols, rows), numbered row by row from the top left.
SheetData gridSheet(Size sheetSize, int rows, int cols, int numFrames);

class ImageSheet {
public:
    /// A sheet over a texture (null: the picture is missing; frames keep their sizes and draw nothing).
    ImageSheet(TexturePtr texture, SheetData data);
    /// The sheet of a picture file, through the stage's texture source.
    static std::shared_ptr<ImageSheet> load(Stage& stage, std::string_view path, BaseDir dir, SheetData data);
    static std::shared_ptr<ImageSheet> load(Stage& stage, std::string_view path, SheetData data) {
        return load(stage, path, BaseDir::Resource, std::move(data));
    }

    const TexturePtr& texture() const { return texture_; }
    int frameCount() const { return int(data_.frames.size()); }
    /// The 1-based frame `n`, clamped into range; a sheet without frames gives an empty frame.
    const SheetFrame& frame(int n) const;
    /// The texture rectangle of frame `n` in 0..1 units.
    Rect uv(int n) const;
    Size contentSize() const { return content_; }

private:
    TexturePtr texture_;
    SheetData data_;
    Size content_;
    SheetFrame empty_;
};

/// Draws a picture: the part `inner` (0..1 units of the quad) of the content-space quad `quad` (top-left, top-right,
/// bottom-right, bottom-left), showing the texture rectangle `uv`, coloured by `fill` (over the whole quad) times
/// `alpha`. Nothing is drawn without a texture.
void drawPicture(DrawContext& ctx, const Texture* texture, const Vec2 (&quad)[4], const Rect& inner, const Rect& uv,
                 const Fill& fill, float alpha, BlendMode blend);

/// The point of a quad at 0..1 units (bilinear, so corner offsets distort the inside as they do the edges).
Vec2 pointInQuad(const Vec2 (&quad)[4], Vec2 unit);

}  // namespace ost::platform

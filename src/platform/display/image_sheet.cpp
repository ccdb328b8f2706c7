/*
 * Turns frame rectangles into texture coordinates and draws a picture as one quad. A sheet pairs a
 * texture with frame data in content pixels; dividing by the content size gives 0..1 coordinates,
 * so the frame data need not match the texture's real resolution. A trimmed frame's place inside
 * its untrimmed area is worked out separately and applied when drawing.
 */
#include "platform/display/image_sheet.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.hpp"

namespace ost::platform {

Rect SheetFrame::innerUnits() const {
    // For example, a rectangle 40 wide at sourceX 10 in an 80 wide source spans 0.125 to 0.625
    // across.
    if (!trimmed() || *sourceWidth <= 0 || *sourceHeight <= 0) return {0, 0, 1, 1};
    return {*sourceX / *sourceWidth, *sourceY / *sourceHeight, (*sourceX + width) / *sourceWidth,
            (*sourceY + height) / *sourceHeight};
}

SheetData gridSheet(Size sheetSize, int rows, int cols, int numFrames) {
    SheetData data;
    data.sheetContentWidth = sheetSize.width;
    data.sheetContentHeight = sheetSize.height;
    if (rows <= 0 || cols <= 0) return data;
    const double w = sheetSize.width / cols, h = sheetSize.height / rows;
    const int n = std::min(numFrames, rows * cols);
    // With 4 columns, i = 5 (frame 6) falls in column 1 of row 1, both counted from 0.
    for (int i = 0; i < n; ++i) data.frames.push_back({(i % cols) * w, (i / cols) * h, w, h});
    return data;
}

ImageSheet::ImageSheet(TexturePtr texture, SheetData data) : texture_(std::move(texture)), data_(std::move(data)) {
    content_ = {data_.sheetContentWidth, data_.sheetContentHeight};
    if (content_.width <= 0 && texture_) content_.width = texture_->pixelWidth();
    if (content_.height <= 0 && texture_) content_.height = texture_->pixelHeight();
}

std::shared_ptr<ImageSheet> ImageSheet::load(Stage& stage, std::string_view path, BaseDir dir, SheetData data) {
    TexturePtr texture = stage.textures() ? stage.textures()->load(path, dir) : nullptr;
    return std::make_shared<ImageSheet>(std::move(texture), std::move(data));
}

const SheetFrame& ImageSheet::frame(int n) const {
    // Must come before the clamp, whose upper bound of 0 would lie below its lower bound of 1.
    if (data_.frames.empty()) return empty_;
    return data_.frames[std::size_t(std::clamp(n, 1, frameCount()) - 1)];
}

Rect ImageSheet::uv(int n) const {
    const SheetFrame& f = frame(n);
    if (content_.width <= 0 || content_.height <= 0) return {0, 0, 1, 1};
    return {f.x / content_.width, f.y / content_.height, (f.x + f.width) / content_.width,
            (f.y + f.height) / content_.height};
}

Vec2 pointInQuad(const Vec2 (&q)[4], Vec2 u) {
    const Vec2 top = q[0] + (q[1] - q[0]) * u.x;
    // The corners run round the quad, so the bottom edge goes left to right from q[3] to q[2].
    const Vec2 bottom = q[3] + (q[2] - q[3]) * u.x;
    return top + (bottom - top) * u.y;
}

void drawPicture(DrawContext& ctx, const Texture* texture, const Vec2 (&quad)[4], const Rect& inner, const Rect& uv,
                 const Fill& fill, float alpha, BlendMode blend) {
    if (!texture) return;
    const Vec2 units[4] = {
        {inner.xMin, inner.yMin}, {inner.xMax, inner.yMin}, {inner.xMax, inner.yMax}, {inner.xMin, inner.yMax}};
    Vec2 at[4];
    Color colors[4];
    for (int i = 0; i < 4; ++i) {
        at[i] = pointInQuad(quad, units[i]);
        // The fill is sampled at the corner's place in the whole picture, so a gradient does not
        // shift when a frame is trimmed.
        colors[i] = withAlpha(fill.at(units[i]), alpha);
    }
    ctx.drawQuad(texture, at, uv, colors, blend);
}

}  // namespace ost::platform

#pragma once
// Pictures: a texture drawn as one quad, at its natural size (one picture pixel is one content unit) or at a given
// size, distorted by the object's corner offsets and tinted by its fill.
//
// A missing picture is not an error: the object exists, has size 0 and draws nothing (unless a size was given, which
// it keeps). Callers that need to know test `hasPicture()`, the size, or `pictureExists` beforehand.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/image_sheet.hpp"
#include "platform/display/object.hpp"
#include "platform/display/paint.hpp"

namespace ost::platform {

class Image : public Object {
public:
    explicit Image(Stage& stage);
    Image(Stage& stage, std::string_view path, BaseDir dir = BaseDir::Resource);
    Image(Stage& stage, std::string_view path, BaseDir dir, Size size);
    Image(Stage& stage, std::string_view path, Size size) : Image(stage, path, BaseDir::Resource, size) {}
    /// A picture of a texture already at hand (preloaded, generated); `size` 0 x 0 takes its pixel size.
    Image(Stage& stage, TexturePtr texture, Size size = {});
    /// One frame (1-based) of an image sheet, at the frame's untrimmed size unless `size` is given.
    Image(Stage& stage, std::shared_ptr<const ImageSheet> sheet, int frame, std::optional<Size> size = {});

    const TexturePtr& texture() const { return texture_; }
    bool hasPicture() const { return texture_ != nullptr; }
    /// The picture's own size (the frame's untrimmed size for a sheet frame), 0 x 0 when missing.
    Size naturalSize() const { return natural_; }

    /// Tint: multiplies the picture's colours.
    void setFillColor(Color c) { fill = Fill::solid(c); }
    void setFillGradient(Color a, Color b, Vec2 fromPoint = {0.5, 0}, Vec2 toPoint = {0.5, 1}) {
        fill = Fill::gradient(a, b, fromPoint, toPoint);
    }
    Fill fill;

    /// A touch polygon in picture pixels relative to the picture's centre (as `traceOutline` gives it), scaled with
    /// the picture's size; when set, only points inside it hit.
    std::vector<Vec2> hitShape;
    bool hitsPoint(Vec2 contentPoint) const override;

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;

private:
    void loadFile(std::string_view path, BaseDir dir);
    TexturePtr texture_;
    Size natural_;
    Rect uv_{0, 0, 1, 1};
    Rect inner_{0, 0, 1, 1};  ///< where a trimmed frame's rectangle lies inside the picture, 0..1
};

/// Whether the picture file exists and can be read, through the stage's texture source.
bool pictureExists(Stage& stage, std::string_view path, BaseDir dir = BaseDir::Resource);

}  // namespace ost::platform

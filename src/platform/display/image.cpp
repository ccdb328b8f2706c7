/*
 * Draws a texture, or one frame of a sheet, as a single quad and tests touches against it. The
 * constructors settle the texture, the natural size and the drawn size; drawing then places the
 * quad in content space, while hit testing maps a touch the other way, back into picture pixels.
 * The natural size is kept apart from the drawn size because the touch polygon is measured in it.
 */
#include "platform/display/image.hpp"

#include "platform/display/outline.hpp"

namespace ost::platform {

Image::Image(Stage& stage) : Object(stage) {}

Image::Image(Stage& stage, std::string_view path, BaseDir dir) : Object(stage) {
    // Sets natural_, so it must run before the size is taken from it.
    loadFile(path, dir);
    size_ = natural_;
}

Image::Image(Stage& stage, std::string_view path, BaseDir dir, Size size) : Object(stage) {
    loadFile(path, dir);
    size_ = size;
}

Image::Image(Stage& stage, TexturePtr texture, Size size) : Object(stage), texture_(std::move(texture)) {
    if (texture_) natural_ = {double(texture_->pixelWidth()), double(texture_->pixelHeight())};
    size_ = size.width > 0 || size.height > 0 ? size : natural_;
}

Image::Image(Stage& stage, std::shared_ptr<const ImageSheet> sheet, int frame, std::optional<Size> size)
    : Object(stage) {
    if (!sheet) return;
    // Sizes come from the frame, not the texture, so a sheet whose picture is missing still gives
    // the image its size.
    const SheetFrame& f = sheet->frame(frame);
    texture_ = sheet->texture();
    natural_ = f.sourceSize();
    uv_ = sheet->uv(frame);
    inner_ = f.innerUnits();
    size_ = size ? *size : natural_;
}

void Image::loadFile(std::string_view path, BaseDir dir) {
    if (auto* source = stage().textures()) texture_ = source->load(path, dir);
    if (texture_) natural_ = {double(texture_->pixelWidth()), double(texture_->pixelHeight())};
}

void Image::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    if (!texture_) return;
    Vec2 quad[4];
    contentQuad(toContent, quad);
    drawPicture(ctx, texture_.get(), quad, inner_, uv_, fill, ctx.alpha(), blendMode);
}

bool Image::hitsPoint(Vec2 contentPoint) const {
    if (!Object::hitsPoint(contentPoint)) return false;
    if (hitShape.empty()) return true;
    const Vec2 local = contentToLocal(contentPoint);
    const Rect b = localBounds();
    const Size s = size();
    // The shape is centred on the picture and measured in its pixels: bring the point there.
    const double sx = natural_.width > 0 && s.width > 0 ? natural_.width / s.width : 1;
    const double sy = natural_.height > 0 && s.height > 0 ? natural_.height / s.height : 1;
    // A picture 100 pixels wide shown 50 units wide has sx 2, so a touch 10 units right of the
    // centre is tested at 20.
    const Vec2 p{(local.x - b.center().x) * sx, (local.y - b.center().y) * sy};
    return polygonContains(hitShape, p);
}

bool pictureExists(Stage& stage, std::string_view path, BaseDir dir) {
    auto* source = stage.textures();
    return source && source->load(path, dir) != nullptr;
}

}  // namespace ost::platform

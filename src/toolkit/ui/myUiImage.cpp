/*
 * Fills areas of a chosen size from small pictures and plain rectangles. The sliced pictures
 * measure their file first, describe its parts as numbered sheet frames, and then place one image
 * per frame, stretching the inner frames while the outer ones keep their size. The nine-slice
 * groups store their corner sizes and pieces, so they can be laid out again at a new size without
 * reloading. For them the build step must come before sizing, since layout works on the stored
 * pieces. The shade bars and the mask layer use filled rectangles instead, and the shaded line is
 * composed of several bars.
 */
#include "toolkit/ui/myUiImage.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/image_sheet.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myUi {

using platform::Image;
using platform::Ref;

// Constructs a temporary image just to read its natural size, so each call looks the picture up
// again.
Size pictureSize(std::string_view path) {
    Image probe(ui().stage(), path);
    return probe.naturalSize();
}

namespace {

// The empty size is only a placeholder; layout() gives the piece its real one.
Ref<Image> piece(NinePatch& group, const std::shared_ptr<platform::ImageSheet>& sheet, int frame) {
    return platform::create<Image>(platform::Parent(group), sheet, frame, Size{});
}

// Clamping at zero lets a target smaller than its two corners collapse the middle instead of
// producing a negative size.
void put(const Ref<Image>& img, Size size, double ax, double ay, double x, double y) {
    img->setSize({std::max(0.0, size.width), std::max(0.0, size.height)});
    img->anchorX = ax;
    img->anchorY = ay;
    img->x = x;
    img->y = y;
}

}  // namespace

// Frames are pushed row by row, so the piece at row r and column c (both from 0) becomes frame r *
// 3 + c + 1.
void NinePatch::build(const NinePatchOptions& o) {
    w_ = o.tWidth;
    h_ = o.tHeight;
    width_ = o.width;
    height_ = o.height;
    platform::SheetData data;
    for (int row = 0; row < 3; ++row) {
        double x = o.initX, y = o.initY;
        // Sums the heights of the rows above: with initY 5 and heights 10, 20, 10 the rows start
        // at 5, 15 and 35.
        for (int r = 0; r < row; ++r) y += h_[std::size_t(r)];
        for (int col = 0; col < 3; ++col) {
            // Widths are looked up per row, so the corners at the top and at the bottom may differ
            // from the side pieces.
            const double w = w_[std::size_t(row * 3 + col)];
            data.frames.push_back({.x = x, .y = y, .width = w, .height = h_[std::size_t(row)]});
            x += w;
        }
    }
    // The sheet is given the size of the whole file, even when the grid covers only a rectangle
    // starting at initX, initY.
    const Size file = pictureSize(o.imgPath);
    data.sheetContentWidth = file.width;
    data.sheetContentHeight = file.height;
    auto sheet = platform::ImageSheet::load(ui().stage(), o.imgPath, std::move(data));
    // Inserted centre first, then the sides, then the corners.
    imgMiddle = piece(*this, sheet, 5);
    imgMiddleLeft = piece(*this, sheet, 4);
    imgMiddleRight = piece(*this, sheet, 6);
    imgTopMiddle = piece(*this, sheet, 2);
    imgTopLeft = piece(*this, sheet, 1);
    imgTopRight = piece(*this, sheet, 3);
    imgDownMiddle = piece(*this, sheet, 8);
    imgDownLeft = piece(*this, sheet, 7);
    imgDownRight = piece(*this, sheet, 9);
    // Has to come last: it dereferences all nine pieces.
    layout();
}

// Each side and corner piece is anchored on the edge that touches the centre piece, so it extends
// outwards from there. This works only on stored sizes, which is why a reset can call it at any
// time after build().
void NinePatch::layout() {
    // Indices here start at 1 to match the frame numbers: w(4) and w(6) are the left and right
    // pieces of the middle row.
    const auto w = [this](int k) { return w_[std::size_t(k - 1)]; };
    const auto h = [this](int r) { return h_[std::size_t(r - 1)]; };
    // The centre takes what the sides leave. With width 200 and sides of 30, cw is 140: the left
    // piece ends at -70 and reaches out to -100, half the target width.
    const double cw = width_ - w(4) - w(6), ch = height_ - h(1) - h(3);
    put(imgMiddle, {cw, ch}, 0.5, 0.5, 0, 0);
    put(imgMiddleLeft, {w(4), ch}, 1, 0.5, -cw / 2, 0);
    put(imgMiddleRight, {w(6), ch}, 0, 0.5, cw / 2, 0);
    put(imgTopMiddle, {width_ - w(1) - w(3), h(1)}, 0.5, 1, 0, -ch / 2);
    put(imgDownMiddle, {width_ - w(7) - w(9), h(3)}, 0.5, 0, 0, ch / 2);
    put(imgTopLeft, {w(1), h(1)}, 1, 1, -cw / 2, -ch / 2);
    put(imgTopRight, {w(3), h(1)}, 0, 1, cw / 2, -ch / 2);
    put(imgDownLeft, {w(7), h(3)}, 1, 0, -cw / 2, ch / 2);
    put(imgDownRight, {w(9), h(3)}, 0, 0, cw / 2, ch / 2);
}

// Resizes and moves the existing pieces; the corner sizes from build() stay as they are.
void NinePatch::resetHeight(double height) {
    height_ = height;
    layout();
}

void NinePatch::resetWidth(double width) {
    width_ = width;
    layout();
}

Ref<NinePatch> createNinePatchImage(const NinePatchOptions& options, platform::Parent parent) {
    auto patch = platform::create<NinePatch>(std::move(parent));
    // The group must exist before build(), which makes it the parent of the pieces. If creation
    // gave nothing, the empty reference is returned unbuilt.
    if (auto* p = patch.get()) p->build(options);
    return patch;
}

// Translates corner sizes into the nine slice widths and three row heights, with the middle slices
// getting the remainder of the picture.
Ref<NinePatch> createRegularNinePatchImage(const RegularNinePatchOptions& o, std::optional<platform::Parent> parent) {
    // The file is measured only if at least one dimension is absent; with both given, the empty
    // size is never read.
    const Size file = (o.imgWidth && o.imgHeight) ? Size{} : pictureSize(o.imgPath);
    const double iw = o.imgWidth.value_or(file.width), ih = o.imgHeight.value_or(file.height);
    auto cornerW = o.cornerWidth, cornerH = o.cornerHeight;
    double width = o.width.value_or(ui().SCREEN_W()), height = o.height.value_or(ui().SCREEN_H());
    // The requested size is kept apart because the one-pixel cases below replace width or height,
    // and the final scaling still needs the original.
    const double targetW = width, targetH = height;
    if (o.is1PixelW) {
        // Leaves a middle column one unit wide: iw 41 gives corners of 20 and a middle of 1. The
        // corners share the full height between them, so the patch is built at the picture's own
        // height and scaled vertically at the end.
        cornerW = iw / 2 - 0.5, cornerH = ih / 2, height = ih;
    } else if (o.is1PixelH) {
        // The same with the axes swapped: a middle row one unit high, the picture's own width, and
        // horizontal scaling at the end.
        cornerW = iw / 2, cornerH = ih / 2 - 0.5, width = iw;
    } else if (o.is1PixelBoth) {
        cornerW = iw / 2 - 0.5, cornerH = ih / 2 - 0.5;
    }
    double left, right, top, bottom, bottomLeft, bottomRight;
    // Tests whether both values are present, not whether they are above zero. If either is absent,
    // both are ignored in favour of the separate top and bottom sizes.
    if (cornerW && cornerH) {
        left = *cornerW, right = o.rightCorWidth.value_or(*cornerW);
        top = *cornerH, bottom = o.btmCorHeight.value_or(*cornerH);
        bottomLeft = left, bottomRight = right;
    } else {
        // An absent corner size counts as 0 x 0. The middle row takes its side widths from the top
        // corners.
        const CornerSize t = o.topCorSize.value_or(CornerSize{}), b = o.bottomCorSize.value_or(CornerSize{});
        left = right = t.width, top = t.height;
        bottomLeft = bottomRight = b.width, bottom = b.height;
    }
    // For iw 100 with left 30 and right 20, the middle slice is 50 wide.
    NinePatchOptions g{.imgPath = o.imgPath,
                       .tWidth = {left, iw - left - right, right, left, iw - left - right, right, bottomLeft,
                                  iw - bottomLeft - bottomRight, bottomRight},
                       .tHeight = {top, ih - top - bottom, bottom},
                       .width = width,
                       .height = height,
                       .initX = o.initX,
                       .initY = o.initY};
    auto patch = parent ? createNinePatchImage(g, *parent) : createNinePatchImage(g, ui().stage());
    // The patch was built ih high, so this factor brings it to the requested height: ih 50 and a
    // target of 100 give 2. The check avoids dividing by zero for a missing picture.
    if (o.is1PixelW && ih > 0) patch->yScale = targetH / ih;
    if (o.is1PixelH && iw > 0) patch->xScale = targetW / iw;
    return patch;
}

// ---- Thirds nine-slice

void Sprite9::build(std::string_view path, Vec2 at) {
    const Size s = pictureSize(path);
    // Rounding up makes the middle the smaller part: a width of 100 gives corners of 34 and a
    // middle of 32.
    cw_ = std::ceil(s.width / 3), ch_ = std::ceil(s.height / 3);
    const double mw = s.width - 2 * cw_, mh = s.height - 2 * ch_;
    const double xs[3] = {0, cw_, cw_ + mw}, ws[3] = {cw_, mw, cw_};
    const double ys[3] = {0, ch_, ch_ + mh}, hs[3] = {ch_, mh, ch_};
    platform::SheetData data{.sheetContentWidth = s.width, .sheetContentHeight = s.height};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) data.frames.push_back({.x = xs[c], .y = ys[r], .width = ws[c], .height = hs[r]});
    auto sheet = platform::ImageSheet::load(ui().stage(), path, std::move(data));
    // Anchored at the top-left, so the coordinates used in setSize() are the top-left points of
    // the slices.
    const auto make = [&](int frame) {
        auto img = platform::create<Image>(platform::Parent(*this), sheet, frame, Size{});
        img->anchorX = 0, img->anchorY = 0;
        return img;
    };
    // Both arrays run clockwise while frames run row by row, hence frame 9 before 7 and 6, 8
    // before 4. setSize() depends on this order.
    corner_t = {make(1), make(3), make(9), make(7)};
    border_t = {make(2), make(6), make(8), make(4)};
    centre = make(5);
    // Only remembered here; setSize() applies it.
    home_ = at;
}

void Sprite9::setSize(double w, double h) {
    // With corners of 34, a requested width of 50 becomes 68 and the middle shrinks to nothing.
    w = std::max(w, 2 * cw_), h = std::max(h, 2 * ch_);
    const auto at = [](const Ref<Image>& img, double x, double y, double iw, double ih) {
        img->x = x, img->y = y;
        img->setSize({iw, ih});
    };
    at(corner_t[0], 0, 0, cw_, ch_);
    at(corner_t[1], w - cw_, 0, cw_, ch_);
    at(corner_t[2], w - cw_, h - ch_, cw_, ch_);
    at(corner_t[3], 0, h - ch_, cw_, ch_);
    at(border_t[0], cw_, 0, w - 2 * cw_, ch_);
    at(border_t[2], cw_, h - ch_, w - 2 * cw_, ch_);
    at(border_t[3], 0, ch_, cw_, h - 2 * ch_);
    at(border_t[1], w - cw_, ch_, cw_, h - 2 * ch_);
    at(centre, cw_, ch_, w - 2 * cw_, h - 2 * ch_);
    // A position given to the group after its creation is lost at the next resize.
    x = home_.x, y = home_.y;
}

void Sprite9::setAnchor(double ax, double ay) {
    anchorChildren = true;
    anchorX = ax, anchorY = ay;
}

Ref<Sprite9> newSprite9Image(const Sprite9Options& o) {
    auto group = platform::create<Sprite9>(o.group ? *o.group : platform::Parent(ui().stage()));
    auto* g = group.get();
    if (!g) return group;
    const Size s = pictureSize(o.path);
    const double w = o.width.value_or(s.width), h = o.height.value_or(s.height);
    if (!o.bare) {
        // Makes the whole area touchable, behind the slices.
        g->backing = platform::create<platform::Rectangle>(platform::Parent(*g), o.maskW.value_or(w) + 2,
                                                           o.maskH.value_or(h) + 2);
        // The slices start at 0, 0, so the backing is centred on half the size: 100 x 60 puts it
        // at 50, 30.
        g->backing->x = w / 2, g->backing->y = h / 2;
        const Rgba c = o.color.value_or(Rgba{0, 0, 0, o.alpha});
        // A given colour brings its own alpha, and the alpha option applies only without one.
        g->backing->setFillColor({float(c.r), float(c.g), float(c.b), float(o.color ? c.a : o.alpha)});
    }
    // Order matters: setSize() needs the corner sizes, pieces and home position stored by build().
    g->build(o.path, {o.x, o.y});
    g->setSize(w, h);
    g->setAnchor(o.anchorX, o.anchorY);
    return group;
}

Ref<Sprite9> newSprite9Image(std::string_view path) {
    return newSprite9Image(Sprite9Options{.path = std::string(path), .bare = true});
}

// ---- Three-patch

namespace {

void band(platform::Group& g, const std::shared_ptr<platform::ImageSheet>& sheet, int frame, Size size, Vec2 at) {
    auto img = platform::create<Image>(platform::Parent(g), sheet, frame, size);
    img->x = at.x, img->y = at.y;
}

}  // namespace

// The two directions are tested separately. With both corner sizes above zero, two sets of bands
// share the group, the horizontal set inserted later; with neither, the group stays empty.
Ref<platform::Group> createThreePatchImgWithType(const ThreePatchOptions& o, platform::Parent parent) {
    auto group = platform::create<platform::Group>(std::move(parent));
    auto* g = group.get();
    if (!g) return group;
    const Size s = pictureSize(o.imgPath);
    const double iw = s.width, ih = s.height;
    if (o.cornerHeight > 0) {
        const double c = o.cornerHeight;
        platform::SheetData d{.frames = {{.x = 0, .y = 0, .width = iw, .height = c},
                                         {.x = 0, .y = c, .width = iw, .height = ih - 2 * c},
                                         {.x = 0, .y = ih - c, .width = iw, .height = c}},
                              .sheetContentWidth = iw,
                              .sheetContentHeight = ih};
        auto sheet = platform::ImageSheet::load(ui().stage(), o.imgPath, std::move(d));
        // Positions are band centres around the origin. For height 128 and c 20 the middle is 88
        // high and the outer bands sit at -54 and 54. The width stays the picture's own.
        band(*g, sheet, 2, {iw, o.height - 2 * c}, {0, 0});
        band(*g, sheet, 1, {iw, c}, {0, -o.height / 2 + c / 2});
        band(*g, sheet, 3, {iw, c}, {0, o.height / 2 - c / 2});
    }
    if (o.cornerWidth > 0) {
        const double c = o.cornerWidth;
        platform::SheetData d{.frames = {{.x = 0, .y = 0, .width = c, .height = ih},
                                         {.x = c, .y = 0, .width = iw - 2 * c, .height = ih},
                                         {.x = iw - c, .y = 0, .width = c, .height = ih}},
                              .sheetContentWidth = iw,
                              .sheetContentHeight = ih};
        auto sheet = platform::ImageSheet::load(ui().stage(), o.imgPath, std::move(d));
        // The same along x: width 740 and c 30 give a middle of 680 and end bands at -355 and 355.
        band(*g, sheet, 2, {o.width - 2 * c, ih}, {0, 0});
        band(*g, sheet, 1, {c, ih}, {-o.width / 2 + c / 2, 0});
        band(*g, sheet, 3, {c, ih}, {o.width / 2 - c / 2, 0});
    }
    return group;
}

// ---- Shade bar

namespace {

// idAlpha applies only to a colour given as an id; explicit channels carry their own alpha.
Color shadeColour(const ShadeColour& c, double idAlpha) {
    if (const int* id = std::get_if<int>(&c.value)) return toColor(getNewColorParams(*id), idAlpha);
    const auto& [rgb, alpha] = std::get<std::pair<Rgb, double>>(c.value);
    return toColor(rgb, alpha);
}

constexpr const char* kShadeMask = "assets/unpack/other/mask/mask18.jpg";

void softEnd(platform::Object& half, double rotation, double x) {
    auto* textures = ui().stage().textures();
    // Without the texture store or the mask picture the half is left unmasked, with its gradient
    // intact.
    if (!textures) return;
    auto texture = textures->load(kShadeMask, platform::BaseDir::Resource);
    if (!texture) return;
    half.mask = platform::Mask{.texture = texture, .size = pictureSize(kShadeMask), .x = x, .rotation = rotation};
}

}  // namespace

Ref<platform::Group> createShadeBar(const ShadeBarOptions& o, platform::Parent parent) {
    auto group = platform::create<platform::Group>(std::move(parent));
    auto* g = group.get();
    if (!g) return group;
    // A first colour given by id is opaque, while a second one given by id gets alpha 0, so the
    // bar fades out towards it. With no second colour, the first fades out in its own hue.
    const Color c1 = shadeColour(o.color1, 1);
    Color c2 = o.color2 ? shadeColour(*o.color2, 0) : Color{c1.r, c1.g, c1.b, 0};
    // Types 1 and 2 show both halves, so each takes half the width. The others make each half full
    // width, as types 3 and 4 hide one of them.
    const double hw = (o.shadeType == 1 || o.shadeType == 2) ? o.width / 2 : o.width;
    auto left = platform::create<platform::Rectangle>(platform::Parent(*g), hw, o.height);
    auto right = platform::create<platform::Rectangle>(platform::Parent(*g), hw, o.height);
    left->x = hw / 2, right->x = hw + hw / 2;
    if (o.shadeType == 1) {
        left->setFillGradient(c1, c2, {0.5, 0}, {0.5, 1});
        right->setFillGradient(c1, c2, {0.5, 0}, {0.5, 1});
        // The soft ends are cut by a mask picture, turned to face outwards on each side.
        const double leftMaskX = o.leftMaskX.value_or(30 - o.width / 4);
        softEnd(*left, 90, leftMaskX);
        softEnd(*right, -90, o.rigthMaskX.value_or(-leftMaskX));
    } else {
        // Both gradients start with c1 at the seam and run outwards, so the halves join without a
        // visible step.
        left->setFillGradient(c1, c2, {1, 0.5}, {0, 0.5});
        right->setFillGradient(c1, c2, {0, 0.5}, {1, 0.5});
    }
    if (o.shadeType == 3) right->isVisible = false;
    if (o.shadeType == 4) {
        left->isVisible = false;
        // Moves the remaining half into the place of the hidden one, so the bar still starts at 0.
        right->x = hw / 2;
    }
    // The halves run rightwards from 0; anchoring the group at its middle lets callers place the
    // bar by its centre.
    g->anchorChildren = true;
    g->anchorX = 0.5, g->anchorY = 0.5;
    return group;
}

Ref<platform::Group> createShadeWithLine(const ShadeWithLineOptions& o, platform::Parent parent) {
    auto group = platform::create<platform::Group>(std::move(parent));
    auto* g = group.get();
    if (!g) return group;
    createShadeBar(o.bar, platform::Parent(*g));
    // The lines copy the bar's options, so they share its width, shade type and second colour.
    ShadeBarOptions line = o.bar;
    line.height = o.lineHeight;
    line.color1 = o.lineColor;
    // Places each line just outside the bar's edge: a bar of 40 and a line of 2 give 21. A
    // positive offY then draws both lines inwards.
    const double gap = o.bar.height / 2 + o.lineHeight / 2;
    if (!o.notLineUp) createShadeBar(line, platform::Parent(*g))->y = -gap + o.offY;
    if (!o.notLineDown) createShadeBar(line, platform::Parent(*g))->y = gap - o.offY;
    g->alpha = o.alpha;
    return group;
}

// ---- Mask layer

Ref<platform::Rectangle> createMaskLayer(const MaskLayerOptions& o) {
    Ui& u = ui();
    auto rect = platform::create<platform::Rectangle>(o.parent ? *o.parent : platform::Parent(u.stage()),
                                                      o.width.value_or(u.SCREEN_W()), o.height.value_or(u.SCREEN_H()));
    rect->x = o.x.value_or(u.HALF_W());
    rect->y = o.y.value_or(u.HALF_H());
    Color c = toColor(o.color);
    // A colour given as Rgba keeps its own alpha; any other form takes the alpha option.
    if (!std::holds_alternative<Rgba>(o.color.value)) c.a = float(o.alpha);
    rect->setFillColor(c);
    // Returning true consumes every phase of the touch, though the listener runs only when it
    // ends.
    rect->addTouch([listener = o.maskListener](const platform::TouchEvent& e) {
        if (listener && e.phase == platform::TouchPhase::Ended) listener();
        return true;
    });
    rect->addTap([](const platform::TapEvent&) { return true; });
    return rect;
}

// ---- Changeable image

void ChangeableImage::newImg(const platform::Ref<platform::Object>& image) {
    while (numChildren() > 0) child(numChildren())->removeSelf();
    // The old children are already gone here, so an empty or expired reference leaves the holder
    // empty.
    if (auto p = image.lock()) insert(p);
}

Ref<ChangeableImage> createChangeableImage(const platform::Ref<platform::Object>& image, platform::Parent parent) {
    auto group = platform::create<ChangeableImage>(std::move(parent));
    group->newImg(image);
    return group;
}

}  // namespace ost::toolkit::myUi

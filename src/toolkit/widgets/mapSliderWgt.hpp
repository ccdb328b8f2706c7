#pragma once
// The MapSlider: a ladder of items seen in perspective, as on a trapezoid whose wide base is nearest the player. The
// current item stands on the base, the next one above it and smaller, the previous one below and larger; a move
// brings the next (or previous) item to the base with a perspective scale and an ease-in timing.
//
// Geometry: step h = mapHeight - bulgeHeight, k = bottomWidth / topWidth, L = h x k, and the vanishing point lies
// D = h x bottomWidth / (bottomWidth - topWidth) above the base line.

#include <functional>
#include <optional>
#include <string>

#include "frame/utils/backUtils.hpp"
#include "platform/display/container.hpp"
#include "platform/display/object.hpp"
#include "platform/time/easing.hpp"

namespace ost::toolkit::mapSliderWgt {

inline constexpr std::string_view kLadderMoveTag = "ladderMoveTag";

struct MapSliderOptions {
    platform::Ref<platform::Group> parent;
    double containerWidth = 0, containerHeight = 0;
    std::function<platform::Ref<platform::Group>(int index)> createItem;
    int itemNum = 0;
    double mapHeight = 0, bulgeHeight = 0, topWidth = 0, bottomWidth = 0;
    int nowItemIndex = 1;
};

struct MoveOptions {
    int pages = 0;
    std::function<void()> endListener;
    platform::Easing easingType;
    double moveTime = 1500;
};

struct MoveAnimationOptions {
    double offsetY = 0;
    bool isShowAnimation = true;
    std::function<void()> endListener;
    double moveTime = 1500;
};

class MapSlider : public platform::Container {
public:
    explicit MapSlider(platform::Stage& stage) : Container(stage) {}
    MapSlider(platform::Stage& stage, double w, double h) : Container(stage, w, h) {}

    platform::Ref<platform::Group> base, gPreMap, gNowMap, gNextMap;
    platform::Ref<platform::Object> mask;
    int index() const { return now_; }
    double h() const { return h_; }
    double k() const { return k_; }
    double L() const { return h_ * k_; }
    double D() const { return d_; }
    /// The item number a group shows; 0 for the empty groups beyond either end.
    static int mapIndex(const platform::Group& item);

    void movePages(MoveOptions options);
    void moveAnimation(MoveAnimationOptions options);
    void resetNowItemIndex(int index);
    void replaceNextMap(const platform::Ref<platform::Group>& group);
    platform::Ref<platform::Group> getMap(std::string_view which) const;

    void build(MapSliderOptions options);

private:
    struct Place {
        double y, scale;
    };
    void takeTrio(int index);
    void layout(double y, double s, bool animate, std::function<void()> end, const platform::Easing& easing = {},
                double moveTime = 1500);
    void step(int direction, int left, MoveOptions options);
    double r(double y) const;

    MapSliderOptions o_;
    int now_ = 1;
    double h_ = 0, k_ = 1, d_ = 0;
    frame::BackHold hold_;  ///< the key is off while the maps move; the slider gives it back when it goes
};

platform::Ref<MapSlider> newSlider(MapSliderOptions options);

}  // namespace ost::toolkit::mapSliderWgt

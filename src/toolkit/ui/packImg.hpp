#pragma once
// Single pictures cut from packed picture sheets. A pack "<pack>" is the picture "assets/pack/effect/<pack>.png" with
// its sheet "assets/pack/effect/<pack>.json": the frames, the sheet's content size and the frame names (`names`,
// frame 1 first). In right-to-left mode the frames that must face the other way are mirrored.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/module.hpp"
#include "platform/display/image.hpp"
#include "platform/display/image_sheet.hpp"

namespace ost::toolkit::packImg {

/// One pack as loaded: its sheet description and the frame index by name.
struct Pack {
    std::string imgStr;
    platform::SheetData sheetData;
    std::map<std::string, int, std::less<>> frameIndex;
};

/// The packs loaded so far, each read once.
class PackCache : public frame::Module {
public:
    const Pack& pack(std::string_view name);

private:
    std::map<std::string, Pack, std::less<>> packs_;
};

struct PackPicture {
    platform::Ref<platform::Image> picture;
    std::shared_ptr<platform::ImageSheet> sheet;
    int index = 0;  ///< 0 when the frame is not in the pack
};

/// Cuts `frame` out of `pack` into `parent` (absent: the stage). A frame that is not in the pack gives nothing when
/// `quiet`, else a warning in the log and an empty picture.
std::optional<PackPicture> create(std::optional<platform::Parent> parent, std::string_view pack, std::string_view frame,
                                  bool quiet = false);

/// Whether a frame of a pack is drawn mirrored in right-to-left mode.
bool isMirrored(std::string_view pack, std::string_view frame);

}  // namespace ost::toolkit::packImg

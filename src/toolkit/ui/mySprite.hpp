#pragma once
// The sprite registry: turns an animation name into a frame sprite that is ready to play.
//
// What callers rely on:
// - `createSprite` returns the sprite stopped on the first frame of the selected sequence, on top of the stage; the
//   caller inserts it, places it, sets `onComplete` or `onNext`, and starts it. A name without entry gives nothing.
// - A sequence that plays once shows its last frame twice as long and, unless `autoRemove` is false, the sprite
//   removes itself after `onComplete`.
// - Sheets are read on first use of their entry; every sprite works on its own copy of the sequences.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "platform/display/image_sheet.hpp"
#include "platform/display/sprite.hpp"
#include "platform/files/folders.hpp"
#include "platform/time/scheduler.hpp"
#include "toolkit/ui/spriteDefs.hpp"

namespace ost::toolkit {

/// The generated frame table of one sheet picture ("sheetModules/<name>.json").
struct SheetModule {
    platform::SheetData sheet;
    std::map<std::string, int> frameIndex;  ///< frame name -> position in `sheet.frames`, from 1
    std::string textureFullName;

    const platform::SheetData& getSheet() const { return sheet; }
    std::optional<int> getFrameIndex(const std::string& name) const;
    /// Every frame whose name contains `prefix`, keyed by the first run of digits in its name.
    std::map<int, int> getFrames(const std::string& prefix) const;
    /// The positions of the names, in order; names the sheet lacks are left out.
    std::vector<int> getFrameIndexs(const std::vector<std::string>& names) const;
    const std::string& getTextureFullName() const { return textureFullName; }
};
JSON_FIELDS(SheetModule, sheet, frameIndex, textureFullName)

/// A sprite of the registry.
class FrameSprite : public platform::Sprite {
public:
    using Sprite::Sprite;

    /// Called when the sprite's sequence has ended, before it removes itself.
    std::function<void(const platform::SpriteEvent&)> onComplete;
    /// Called each time the sprite shows another frame.
    std::function<void(const platform::SpriteEvent&)> onNext;
    /// The entry's placement offset, added by `setPosition`.
    Vec2 tOffset;

    void setPosition(double px, double py);
    /// Pauses, shows frame 1 and plays again.
    void replay();
};

/// A light stretched to a size: one hidden nine-slice picture per frame, shown one at a time once `play` is called.
class StretchedSprite : public platform::Group {
public:
    explicit StretchedSprite(platform::Stage& stage) : Group(stage) {}
    StretchedSprite(platform::Stage& stage, platform::Scheduler& scheduler, double frameMs)
        : Group(stage), scheduler_(&scheduler), frameMs_(frameMs) {}
    /// Shows the first picture at once, then the next one every frame period, without end until removed.
    void play();

private:
    void showOnly(int index);
    platform::Scheduler* scheduler_ = nullptr;
    double frameMs_ = 0;
    int shown_ = 0;
    platform::TimerHandle timer_;
};

struct FrameSpriteOptions {
    std::string sprName;
    std::string strIndex = "all";
    std::optional<double> time;  ///< pass time of the selected sequence
    std::optional<int> loopCount;
    bool autoRemove = true;
    std::shared_ptr<const platform::ImageSheet> imgSheet;  ///< a sheet built earlier for the same entry
    /// Only builds the image sheet and hands it over; no sprite is made.
    std::function<void(std::shared_ptr<const platform::ImageSheet>)> saveListener;
    std::optional<double> width, height;  ///< either: the stretched form
};

class MySprite {
public:
    MySprite(platform::Stage& stage, platform::Scheduler& scheduler, const platform::Folders& folders);
    /// A registry over a table of its own (the updater screen's two animations).
    MySprite(platform::Stage& stage, platform::Scheduler& scheduler, const platform::Folders& folders,
             std::map<std::string, SpriteDef> defs);

    /// A FrameSprite, or with `width` or `height` the stretched form (`createSpriteResetSize`); nothing for a name
    /// without entry or with `saveListener`.
    platform::Ref<platform::Object> createSprite(FrameSpriteOptions options);
    /// Nine-slice frames of the entry stretched to the size, cycling without end once `play` is called on it.
    platform::Ref<platform::Object> createSpriteResetSize(const FrameSpriteOptions& options);

    const SpriteDef* find(const std::string& name) const;
    const std::map<std::string, SpriteDef>& spriteDefs() const { return spriteDefs_; }
    /// The sheet module of the name, read on first use. Throws std::runtime_error when it is missing or damaged.
    const SheetModule& sheetModule(const std::string& name);
    static std::string getSpriteSheetPath(const std::string& name = "");

private:
    struct Resolved {
        std::vector<platform::SpriteSequence> sequences;
    };
    const Resolved& resolve(const std::string& name, const SpriteDef& def);
    std::shared_ptr<const platform::ImageSheet> imageSheet(const SpriteDef& def);
    std::vector<platform::SpriteSequence> sequencesFor(const std::string& name, const SpriteDef& def,
                                                       const FrameSpriteOptions& o);

    platform::Stage& stage_;
    platform::Scheduler& scheduler_;
    const platform::Folders& folders_;
    std::map<std::string, SpriteDef> spriteDefs_;
    std::map<std::string, SheetModule> sheets_;
    std::map<std::string, Resolved> resolved_;
};

}  // namespace ost::toolkit

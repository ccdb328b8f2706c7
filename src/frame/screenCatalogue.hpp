#pragma once
// The catalogue of screens: every scene, overlay and dialog registers under its module path with a sample, which
// opens it with believable data of its own parameter type. The developer panel and the driver list it; `open` shows
// one sample. The catalogue lasts as long as the client (`client.lasting<ScreenCatalogue>()`), so a screen registers
// once per run, where its scene is defined.
//
// The layers' own sample lists ({name, build(Group&)}: a widget family, a board, a dialog built into a full-screen
// group) join the catalogue through `addSamples`: each becomes an overlay (or a modal dialog) of its own name, whose
// view the sample builds, so that hiding the overlay or leaving the scene under it takes the sample away.

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ost::platform {
class Group;
class SceneManager;
}  // namespace ost::platform

namespace ost::frame {

class ReLib;

enum class ScreenKind { Scene, Overlay, Dialog };

class ScreenCatalogue {
public:
    struct Entry {
        ScreenKind kind = ScreenKind::Scene;
        /// The sample's parameters, made anew for each opening (empty: the screen's defaults).
        std::function<std::any()> sample;
    };

    /// Registers `name` with a sample of its parameter type `P`; a second registration replaces the first.
    template <class P>
    void add(std::string name, ScreenKind kind, std::function<P()> sample) {
        entries_[std::move(name)] = {kind, [sample = std::move(sample)] { return std::any(sample()); }};
    }
    /// Registers a screen that takes no parameters.
    void add(std::string name, ScreenKind kind) { entries_[std::move(name)] = {kind, {}}; }

    /// Builds a sample into the full-screen view of its overlay.
    using SampleBuilder = std::function<void(platform::Group& screen)>;
    /// Makes `name` known to `scenes` as a screen whose view `build` fills, and registers it as `kind` (an overlay
    /// or a dialog; a scene works too).
    void addSample(platform::SceneManager& scenes, std::string name, ScreenKind kind, SampleBuilder build);
    /// `addSample` for every entry of a list whose entries have a `name` and a `build`.
    template <class List>
    void addSamples(platform::SceneManager& scenes, const List& samples, ScreenKind kind = ScreenKind::Overlay) {
        for (const auto& sample : samples) addSample(scenes, std::string(sample.name), kind, sample.build);
    }

    /// Every name, sorted.
    std::vector<std::string> names() const;
    bool has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    /// The kind `name` was registered as; a scene when it is unknown.
    ScreenKind kindOf(std::string_view name) const;
    /// Opens the sample of `name`: a scene becomes the current scene, an overlay or dialog shows over it (a dialog
    /// modally). False with `error` saying why when the name is unknown or the change was refused.
    bool open(ReLib& wrappers, std::string_view name, std::string& error) const;

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace ost::frame

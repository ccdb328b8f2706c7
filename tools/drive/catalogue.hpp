#pragma once
// What `list` shows and `open` opens. The game fills this from its screen catalogue, where every screen has a
// sample with believable data; until then the platform's scene names stand in.

#include <string>
#include <string_view>
#include <vector>

namespace ost::platform {
class SceneManager;
}

namespace ost::drive {

class Catalogue {
public:
    virtual ~Catalogue() = default;
    /// Every name that `open` takes, sorted.
    virtual std::vector<std::string> names() const = 0;
    /// Opens the sample of `name`. False, with `error` saying why, when there is no such name or it did not open.
    virtual bool open(std::string_view name, std::string& error) = 0;
};

/// The scenes defined in a scene manager; `open` makes one the current scene, with its default parameters.
class SceneCatalogue : public Catalogue {
public:
    explicit SceneCatalogue(platform::SceneManager& scenes) : scenes_(scenes) {}
    std::vector<std::string> names() const override;
    bool open(std::string_view name, std::string& error) override;

private:
    platform::SceneManager& scenes_;
};

}  // namespace ost::drive

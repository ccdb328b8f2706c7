#pragma once
// The developer panel: the catalogue of screens as a list, one button a name; a press opens that screen's sample.
// "Play" at the top goes on to the login road. `--dev` (or the debug marker picture) opens it at start.

#include <functional>

#include "frame/client.hpp"
#include "platform/scenes/scene.hpp"

namespace ost::launcher {

class DevPanel final : public platform::Scene {
public:
    static constexpr const char* kPlayLabel = "Play";

    /// `play` goes on to the login road.
    DevPanel(frame::Client& client, std::function<void()> play) : client_(client), play_(std::move(play)) {}

private:
    void onCreate(platform::Group& view) override;

    frame::Client& client_;
    std::function<void()> play_;
};

}  // namespace ost::launcher

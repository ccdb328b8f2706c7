#pragma once
// A client on a virtual clock, with its own folders, stage and scheduler; `frames(n)` steps the loop.

#include <gtest/gtest.h>

#include <string>

#include "frame/client.hpp"
#include "platform/display/stage.hpp"
#include "support/temp_dir.hpp"

namespace ost::frame::test {

struct ManualClock final : Clock {
    std::int64_t ms = 0;
    std::int64_t nowMs() const override { return ms; }
    std::int64_t wallSeconds() const override { return ms / 1000; }
};

struct ClientFixture : testing::Test {
    ost::test::TempDir dir;
    platform::Folders folders{{dir / "res", dir / "docs", dir / "tmp"}};
    platform::Stage stage;
    platform::ErrorSink errors{[](std::string line) { ADD_FAILURE() << line; }};
    platform::Scheduler scheduler{stage, errors};
    ManualClock clock;
    std::unique_ptr<Client> client = makeClient();

    std::unique_ptr<Client> makeClient(Settings settings = {}) {
        return std::make_unique<Client>(std::move(settings), ClientServices{folders, scheduler, clock, errors});
    }
    /// Steps the loop `n` frames of 1/60 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            clock.ms = frame_ * 1000 / 60;
            scheduler.beginFrame(double(frame_) * 1000.0 / 60.0);
            stage.everyFrame.dispatch(double(frame_) * 1000.0 / 60.0);
            scheduler.fireTimers();
            scheduler.stepTransitions();
            client->endFrame();
            stage.endFrame();
        }
    }
    void seconds(double s) { frames(int(s * 60 + 0.5)); }

private:
    std::int64_t frame_ = 0;
};

}  // namespace ost::frame::test

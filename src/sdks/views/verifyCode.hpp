#pragma once
// The image captcha over the current screen: fetches an image from the publisher's frontend, lets the player type
// the answer, has the frontend verify it, and tells the caller whether the player passed (0) or closed the view (1).
//
// The image is written to the temporary folder under a name that this view chooses; the server's captcha id is only
// ever sent back, never used as a path.

#include <cstdint>
#include <functional>
#include <string>

#include "sdks/views/control.hpp"
#include "sdks/views/tooltip.hpp"

namespace ost::sdks {

inline constexpr std::int64_t kCaptchaFetchAct = 1920;
inline constexpr std::int64_t kCaptchaVerifyAct = 1921;
inline constexpr std::int64_t kCaptchaStale = 1900;

class VerifyCodeView {
public:
    VerifyCodeView(ViewHost& host, Tooltip& tooltip) : host_(host), tooltip_(tooltip) {}
    /// Opens a new, independent captcha view and fetches its first image.
    platform::Ref<platform::Group> verifyView(std::function<void(int)> callback = {});

private:
    struct State;
    void fetch(const std::shared_ptr<State>& state);
    void fetched(const std::shared_ptr<State>& state, const json::object& answer);
    void verify(const std::shared_ptr<State>& state);
    void build(const std::shared_ptr<State>& state);
    double imageRowY() const;

    ViewHost& host_;
    Tooltip& tooltip_;
    std::uint64_t nextImage_ = 1;
};

}  // namespace ost::sdks

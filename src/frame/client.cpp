#include "frame/client.hpp"

namespace ost::frame {

namespace {
// The client that the free mod<T>() reaches. One per thread, set by the newest client and cleared by its end.
Client*& currentSlot() {
    thread_local Client* current = nullptr;
    return current;
}
}  // namespace

Client* Client::current() { return currentSlot(); }

Client::Client(Settings settings, ClientServices services, Layout layout)
    : settings_(std::move(settings)),
      services_(services),
      layout_(layout),
      log_(settings_.ISPRINT),
      files_(services.folders),
      data_(services.folders, loader_),
      serverClock_(services.clock) {
    currentSlot() = this;
    start();
}

Client::~Client() {
    if (registry_) registry_->release();
    registry_.reset();
    retired_.clear();
    deadlines_.reset();
    retiredDeadlines_.clear();
    if (currentSlot() == this) currentSlot() = nullptr;
}

void Client::start() {
    // The deadline list hears "__login" before any module, so their login handlers may add countdowns at once.
    deadlines_ = std::make_unique<DeadlineList>(
        services_.scheduler, [this] { return serverClock_.getNowTime(); }, log_);
    deadlines_->listen(events_);
    registry_ = std::make_unique<Registry>(*this);
}

void Client::release() {
    runtime_ = Runtime{.loginCount = runtime_.loginCount + 1, .jwt = std::string()};
    serverClock_.reset();
    events_.dispatchEvent("__logout");
    deadlines_->clean();
    events_.clean(true);
    registry_->release();
    // The old session may be on the stack (a restart from one of its callbacks): free it at the end of the frame.
    retired_.push_back(std::move(registry_));
    retiredDeadlines_.push_back(std::move(deadlines_));
    start();
}

void Client::endFrame() {
    retired_.clear();
    retiredDeadlines_.clear();
}

}  // namespace ost::frame

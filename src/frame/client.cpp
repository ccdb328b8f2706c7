#include "frame/client.hpp"

#include <stdexcept>

#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"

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
    // Dictionaries are data: a patched dictionary wins over the shipped one.
    dictionaries_.setReader(services.folders.root(platform::BaseDir::Resource),
                            [this](std::string_view path) { return data_.read(path); });
    start();
}

Client::~Client() {
    if (registry_) registry_->release();
    globalGroup_.reset();
    reLib_.reset();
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

std::string Client::langCode() const {
    return dictionaries_.langCode().empty() ? settings_.language : dictionaries_.langCode();
}

void Client::install(std::unique_ptr<ReLib> wrappers) { reLib_ = std::move(wrappers); }
void Client::install(std::unique_ptr<GlobalGroup> root) { globalGroup_ = std::move(root); }

ReLib& Client::reLib() {
    if (!reLib_) throw std::logic_error("the platform wrappers are not installed");
    return *reLib_;
}

GlobalGroup& Client::globalGroup() {
    if (!globalGroup_) throw std::logic_error("the root group is not installed");
    return *globalGroup_;
}

void Client::release() { release({}); }

void Client::release(const std::function<void()>& afterLogout) {
    runtime_ = Runtime{.loginCount = runtime_.loginCount + 1, .jwt = std::string()};
    serverClock_.reset();
    events_.dispatchEvent("__logout");
    if (afterLogout) afterLogout();
    deadlines_->clean();
    events_.clean(true);
    registry_->release();
    // The old session may be on the stack (a restart from one of its callbacks): free it at the end of the frame.
    retired_.push_back(std::move(registry_));
    retiredDeadlines_.push_back(std::move(deadlines_));
    start();
}

void Client::reloadModules() {
    registry_->release();
    retired_.push_back(std::move(registry_));
    registry_ = std::make_unique<Registry>(*this);
}

void Client::endFrame() {
    retired_.clear();
    retiredDeadlines_.clear();
}

}  // namespace ost::frame

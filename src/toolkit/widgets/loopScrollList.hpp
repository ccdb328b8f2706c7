#pragma once
// The LoopScrollList: a ScrollList that keeps only as many rows as fit the view plus one, moves them by whole
// multiples of that number as the content scrolls, refills them from the data list and asks its owner for the next
// page when the rows would run past the end.
//
//     auto teams = myWidget::drawLoopScrollList<Team>({.list = {.height = 900, .totalMember = 15, .rowHeight = 120,
//                                                              .drawViewG = ...}, .listData = &teams_,
//                                                      .dataFunc = [this](int from, auto deliver) { fetch(from,
//                                                      deliver); }});
//
// Rows are made by `drawViewG` and must derive from `LoopRow<Entry>`, whose `update` shows an entry.

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::toolkit::myWidget {

template <class Entry>
class LoopRow : public platform::Group {
public:
    explicit LoopRow(platform::Stage& stage) : Group(stage) {}
    virtual void update(const Entry& entry) = 0;
    int index = 0;  ///< the data position shown
};

template <class Entry>
struct LoopScrollListOptions {
    ScrollListOptions list;  ///< `height` and `rowHeight` are required
    /// The owner's list; delivered entries are appended to it.
    std::vector<Entry>* listData = nullptr;
    /// Asked with the next position when more entries are needed; the owner calls deliver, at once or later.
    std::function<void(int next, std::function<void(std::vector<Entry>)> deliver)> dataFunc;
    /// Identifies an entry: a delivered entry with a stored entry's key replaces it in place.
    std::function<std::string(const Entry&)> checkRepetitionKey;
};

template <class Entry>
class LoopScrollList : public ScrollList {
public:
    explicit LoopScrollList(platform::Stage& stage) : ScrollList(stage) {}

    int poolSize() const { return n_; }
    int firstRow() const { return f_; }
    bool isEnd() const { return end_; }

    void deleteItem(std::optional<int> position = std::nullopt) override;
    void reDrawList(std::optional<int> total = std::nullopt, bool keepPosition = false) override;
    void refreshTheList();
    void resetDatas(std::vector<Entry>* list) {
        end_ = false;
        data_ = list;
    }
    /// One recycling step from the scroll position.
    void recycle();

    void buildLoop(LoopScrollListOptions<Entry> options);

private:
    LoopRow<Entry>* row(int i) { return dynamic_cast<LoopRow<Entry>*>(tItems[std::size_t(i - 1)].get()); }
    int entries() const { return data_ ? int(data_->size()) : 0; }
    void reIndex(int page, std::vector<Entry> fresh);
    void show(int i, int position);
    void onScroll(const platform::ScrollEvent& e);

    std::vector<Entry>* data_ = nullptr;
    std::function<void(int, std::function<void(std::vector<Entry>)>)> dataFunc_;
    std::function<std::string(const Entry&)> key_;
    int n_ = 0, f_ = 1, count_ = 0;
    bool end_ = false;
    Token frameRun_;
};

template <class Entry>
platform::Ref<LoopScrollList<Entry>> drawLoopScrollList(LoopScrollListOptions<Entry> options) {
    auto list = platform::create<LoopScrollList<Entry>>(ui().stage());
    list->buildLoop(std::move(options));
    return list;
}

template <class Entry>
void LoopScrollList<Entry>::buildLoop(LoopScrollListOptions<Entry> o) {
    const double rh = o.list.rowHeight.value();
    n_ = int(std::ceil(o.list.height / rh)) + 1;
    data_ = o.listData;
    dataFunc_ = std::move(o.dataFunc);
    key_ = std::move(o.checkRepetitionKey);
    count_ = o.list.totalMember;
    o.list.totalMember = std::min(o.list.totalMember, n_);
    auto self = platform::Ref<LoopScrollList>(std::static_pointer_cast<LoopScrollList>(shared_from_this()));
    o.list.listener = [self](const platform::ScrollEvent& e) {
        if (self) self->onScroll(e);
    };
    build(std::move(o.list));
    for (int i = 1; i <= int(tItems.size()); ++i)
        if (auto* r = row(i)) r->index = i;
}

template <class Entry>
void LoopScrollList<Entry>::onScroll(const platform::ScrollEvent& e) {
    if (count_ < n_) return;
    recycle();
    ui().scheduler().removeEveryFrame(frameRun_);
    frameRun_ = {};
    if (e.phase == platform::ScrollPhase::Ended)
        frameRun_ = ui().scheduler().everyFrame([this](double) { recycle(); }, owner());
}

template <class Entry>
void LoopScrollList<Entry>::recycle() {
    if (!list) {
        ui().scheduler().removeEveryFrame(frameRun_);
        return;
    }
    const double y = list->getContentPosition().y;
    const double rh = *o_.rowHeight;
    const int first = y >= 0 ? 1 : int(std::ceil(-y / rh));
    if (first == f_) return;
    f_ = first;
    const int page = f_ / n_;
    if (f_ + n_ - 1 <= entries()) return reIndex(page, {});
    if (end_) return;
    if (!dataFunc_) {
        end_ = true;
        return;
    }
    auto self = platform::Ref<LoopScrollList>(std::static_pointer_cast<LoopScrollList>(shared_from_this()));
    dataFunc_(entries() + 1, [self, page](std::vector<Entry> fresh) {
        if (self) self->reIndex(page, std::move(fresh));
    });
}

template <class Entry>
void LoopScrollList<Entry>::reIndex(int page, std::vector<Entry> fresh) {
    if (!data_) return;
    if (key_) {
        for (int j = int(fresh.size()) - 1; j >= 0; --j) {
            const std::string k = key_(fresh[std::size_t(j)]);
            for (auto& stored : *data_)
                if (key_(stored) == k) {
                    stored = std::move(fresh[std::size_t(j)]);
                    fresh.erase(fresh.begin() + j);
                    break;
                }
        }
    }
    for (auto& e : fresh) data_->push_back(std::move(e));
    list->setScrollHeight(entries() * *o_.rowHeight);
    int r = f_ - page * n_;
    if (r == 0) r = n_, --page;
    for (int i = 1; i <= int(tItems.size()); ++i) {
        const int position = i < r ? i + (page + 1) * n_ : i + page * n_;
        auto* pr = row(i);
        if (!pr || pr->index == position) continue;
        if (position > entries()) {
            end_ = true;
            continue;
        }
        show(i, position);
    }
}

template <class Entry>
void LoopScrollList<Entry>::show(int i, int position) {
    auto* pr = row(i);
    pr->index = position;
    pr->update((*data_)[std::size_t(position - 1)]);
    pr->y = (position - 1) * *o_.rowHeight;
}

template <class Entry>
void LoopScrollList<Entry>::deleteItem(std::optional<int> position) {
    const int at = position.value_or(entries());
    if (!data_ || at < 1 || at > entries()) return;
    data_->erase(data_->begin() + (at - 1));
    const int pool = int(tItems.size());
    if (pool > entries()) {
        for (int i = pool; i >= 1; --i) {
            if (i > entries()) {
                tItems[std::size_t(i - 1)].remove();
                tItems.erase(tItems.begin() + (i - 1));
            } else {
                show(i, i);
            }
        }
        total_ = int(tItems.size());
        return;
    }
    f_ = std::max(1, std::min(f_, entries() - pool + 1));
    for (int i = pool; i >= 1; --i) show(i, f_ + i - 1);
}

template <class Entry>
void LoopScrollList<Entry>::reDrawList(std::optional<int> total, bool keepPosition) {
    count_ = total.value_or(count_);
    ScrollList::reDrawList(std::min(count_, n_), keepPosition);
    for (int i = 1; i <= int(tItems.size()); ++i)
        if (auto* r = row(i)) r->index = i;
}

template <class Entry>
void LoopScrollList<Entry>::refreshTheList() {
    for (int i = 1; i <= int(tItems.size()); ++i)
        if (auto* r = row(i); r && r->index >= 1 && r->index <= entries())
            r->update((*data_)[std::size_t(r->index - 1)]);
}

}  // namespace ost::toolkit::myWidget

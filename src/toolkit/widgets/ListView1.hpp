#pragma once
// The accordion list with fixed times: opening pushes the rows beneath down over 250 ms, closing pulls them up over
// 100 ms, and opening a row below the open one collapses the open one upwards and re-lays every row on a pitch of
// 190 pixels. Toggling the open row returns the list to where it was before that row opened, unless the user has
// scrolled since.

#include <functional>

#include "toolkit/widgets/ListView.hpp"

namespace ost::toolkit::myWidget {

struct ListView1Options {
    platform::Ref<platform::Group> parent;  ///< empty: the stage, for the caller to insert
    double x = 0, y = 0;
    std::optional<double> width, height;
    std::function<void(const platform::ScrollEvent&)> listener;
};

class ListView1 : public AccordionList {
public:
    explicit ListView1(platform::Stage& stage) : AccordionList(stage) {}
    void build(ListView1Options options);

    /// Toggles row i's sub item; `onDone` once the move has finished.
    void showSubItem(int i, std::function<void()> onDone = {});
    int openRow() const { return isOpen_ ? open_ : 0; }

private:
    void scrollToRow(int i, std::function<void()> done = {});
    void openItem(int i, std::function<void()> done);
    void closeItem(int k, std::function<void()> then);
    void collapseUp(int k, std::function<void()> then);
    void relayOnPitch();

    bool isOpen_ = false;
    int open_ = 0;
    double openedY_ = 0;
    double returnY_ = 0;
};

platform::Ref<ListView1> newListView1(ListView1Options options = {});

}  // namespace ost::toolkit::myWidget

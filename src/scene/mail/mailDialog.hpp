#pragma once
// The mail reader: the mail tab of the friends-and-mail screen. It lists the mail that the mail module holds as rows;
// tapping a row asks the server for the mail and folds out its text, a signature and its attachments with a claim
// button; pulling past the end of the list loads the next page.
//
// What callers may rely on:
// - The reader shows the list held when it is built: the host asks for mail page 0 first.
// - At most one mail is open. A refused open or claim leaves rows, detail and button as they were, so the claim can
//   be tried again.
// - Answers that arrive after the reader is gone do nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls/scroll_view.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::scene::placeMap::mailDialog {

/// Rows follow each other at this pitch; a row is 146 high.
inline constexpr double kRowPitch = 158, kRowHeight = 146;
/// How far the list must be pulled past its end to load the next page.
inline constexpr double kPullToLoad = 120;

class MailRow : public platform::Group {
public:
    explicit MailRow(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> bg, dot, arrow, badge;
    platform::Ref<platform::Text> title, date;
};

/// The detail of the open mail.
class MailDetail : public platform::Group {
public:
    explicit MailDetail(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> bg;
    platform::Ref<platform::Text> title, content;
    platform::Ref<toolkit::myWidget::Button> claimButton;
    std::vector<platform::Ref<platform::Object>> icons;
    double height = 0;  ///< of the background
};

class MailReader : public platform::Group {
public:
    explicit MailReader(platform::Stage& stage) : Group(stage) {}

    platform::Ref<toolkit::myWidget::ScrollList> glist;
    platform::Ref<platform::Object> emptyPrompt;
    int openIndex = 0;  ///< the open mail, from 1; 0 for none
    platform::Ref<MailDetail> gMailDetail;
    double addHeight = 0, oHeight = 0, cHeight = 0, scrollHeight = 0;
    std::int64_t nextPage = 1;

    MailRow* row(int index) const;
    /// Opens mail `index`, or closes it when it is the open one.
    void tapRow(int index);
    void openMail(int index);
    void closeMail(int index);
    void claim(int index);
    void loadMore();
    void onScroll(const platform::ScrollEvent& event);

private:
    void showOpened(int index);
    void placeRows();
    platform::ScrollView* view() const;
    bool pulled_ = false;   ///< this touch has asked for a page
    bool loading_ = false;  ///< a page is under way
};

/// What the reader needs of the screen that embeds it.
struct HostView {
    /// The host's top part; the list starts 157 below its y.
    platform::Ref<platform::Object> gTop;
};
struct NewOptions {
    HostView gDiplo;
};
platform::Ref<MailReader> new_(NewOptions options);

/// Sets on `text` the longest run of leading whole characters of `str` that measures at most 600 px, followed by
/// "..."; a text that fits whole stays whole.
void getOmissionText(platform::Text& text, const std::string& str);

/// Where the detail of a mail puts its parts, from the row's top: the content's bottom `contentBottom` and the number
/// of attachments decide the rest.
struct DetailLayout {
    double attachTop = 0;  ///< B
    int lines = 0;         ///< of six icons
    double bgBottom = 0;
    double buttonY = 0;
    double panelY = 0, panelHeight = 0;
};
DetailLayout detailLayout(double contentBottom, std::size_t attachments);
/// Icon `j` (from 1) of a detail: its centre, from the row's top-left.
Vec2 attachmentAt(const DetailLayout& layout, std::size_t j);

}  // namespace ost::scene::placeMap::mailDialog

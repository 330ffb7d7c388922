// The View buttons of every tab: the checks, the 40 KB limit for showing a
// file as text, the view prompt and its kept answer, the fallback to the
// desktop's program, and the viewer.
#pragma once

#include "viewing/view_answer.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace velmora {

class ProgramTextStore;
class ViewerWindow;
class ViewPrompt;

class ViewCommands {
public:
    // The prompt and the viewer are children of window, made on first use.
    ViewCommands(QWidget* window, const ProgramTextStore& texts);

    // The files as their fields name them. An input that is an HTML page is
    // refused when refuse_page; a blank list's input is shown without
    // measuring it (measure false). After a run the output is shown as the
    // kept answer says, without asking.
    void view_input_file(const QString& typed, bool refuse_page, bool measure);
    void view_output_file(const QString& typed, bool after_run);
    void view_header_or_footer_file(const QString& typed, bool header);

    // The view prompt's answer kept for the runs to come.
    std::optional<ViewAnswer> kept_answer() const { return kept_answer_; }
    void set_kept_answer(std::optional<ViewAnswer> answer) { kept_answer_ = answer; }

    // Run when the kept answer changed, and to hand the focus back to the
    // tab strip.
    std::function<void()> answer_changed;
    std::function<void()> focus_tab_strip;

private:
    // How to view an output file: the kept answer after a run when it can
    // be followed, else the view prompt's; none when it was closed.
    std::optional<ViewAnswer> how_to_view(const QString& name, bool after_run);
    bool open_with_desktop(const QString& path, bool report);
    // Shows the file in the viewer, or says that the kind's file ("input",
    // "header") is missing, naming it.
    void show_in_viewer(const QString& name, const QString& kind, const QString& caption);
    // The size of the file when it can be measured; none (reported) when it
    // cannot.
    std::optional<qint64> measured_size(const QString& name);
    bool fits(qint64 size) const { return size <= view_size_limit * 1024; }

    QWidget* window_;
    const ProgramTextStore& texts_;
    static constexpr int view_size_limit = 40; // in units of 1024 bytes
    std::optional<ViewAnswer> kept_answer_;
    ViewerWindow* frmView = nullptr;
    ViewPrompt* frmHowToView = nullptr;
};

} // namespace velmora

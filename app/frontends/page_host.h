// What a tool page needs of the window around it: the shared services (the
// colour and layout sets, the conversion library, the file choosers) and the
// reactions that span the tabs.
#pragma once

#include "platform/platform.h"

#include <QString>

class QWidget;

namespace velmora {

class ColourSets;
class ConversionLibrary;
class TableLayoutSets;

class PageHost {
public:
    virtual ~PageHost() = default;

    // Whether start-up is over; until then the controls' reactions wait.
    virtual bool startup_completed() const = 0;
    // The window, as the parent of dialogs and messages.
    virtual QWidget* window_widget() = 0;
    virtual bool window_visible() const = 0;
    virtual void focus_tab_strip() = 0;
    // Enables the buttons of the tab shown as its fields allow.
    virtual void refresh_command_states() = 0;
    // Clears the result of the tool whose tab is shown.
    virtual void reset_current_result() = 0;
    // Writes the settings files a moment from now.
    virtual void schedule_save() = 0;
    // A file dialog starting in the folder of path_in_field, else in the
    // one the chooser (named) was left in, else in first_folder, or when
    // that is empty in the one any chooser was left in last, or the home
    // folder.
    virtual QString choose_file(FileDialogRequest request, const QString& path_in_field, const QString& chooser,
                                const QString& first_folder = {}) = 0;
    // Opens a user guide in the browser.
    virtual void open_guide(const QString& address) = 0;
    // The text of the tab of a page.
    virtual void set_tab_text(const QWidget* page, const QString& text) = 0;

    virtual ColourSets& colour_sets() = 0;
    virtual TableLayoutSets& table_layouts() = 0;
    virtual ConversionLibrary& conversion_library() = 0;
};

} // namespace velmora

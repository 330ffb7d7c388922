// What the Table Creator needs of the main window around it: the table's
// colour set and layout set, the tool's output field and result line, and
// the window's shared services. The main window implements it.
#pragma once

#include "colours/colour_sets.h"
#include "platform/platform.h"
#include "table/table_options.h"

#include <QString>

#include <string>

class QWidget;

namespace velmora {

class SpecifyColorsDialog;

class TableCreatorWindow {
public:
    virtual ~TableCreatorWindow() = default;

    virtual ColourChoice table_colours() const = 0;
    virtual void set_table_colours(const ColourChoice& colours) = 0;
    virtual TableLayout table_layout() const = 0;
    virtual void set_table_layout(const TableLayout& layout) = 0;

    // The Table Creator's output field.
    virtual QString output_file() const = 0;
    virtual void set_output_file(const QString& path) = 0;

    // The Table Creator's result line and whether its run made a page.
    virtual void show_result(const std::string& caption, bool created) = 0;
    // Shows a line in the Table Creator's result line, leaving whether its
    // run made a page as it was.
    virtual void show_note(const QString& text) = 0;
    // Clears the result of the tool whose tab is shown.
    virtual void clear_result() = 0;
    // The design's file (empty: none) and whether the design has changed
    // since, on the Table Creator's tab ("Table Creator - prices.tbl *").
    virtual void show_design_name(const QString& file_name, bool changed) = 0;

    // Whether start-up is over; until then the controls' reactions wait.
    virtual bool startup_completed() const = 0;
    // The window, as the parent of dialogs and messages.
    virtual QWidget* window_widget() = 0;
    virtual bool window_visible() const = 0;
    virtual void focus_tab_strip() = 0;
    // A file dialog for table files starting in the folder of
    // path_in_field, else in the one the last was left in, else in the
    // documents folder.
    virtual QString choose_file(FileDialogRequest request, const QString& path_in_field) = 0;
    // The colour dialog the window's colour sets use.
    virtual SpecifyColorsDialog& colour_chooser() = 0;
};

} // namespace velmora

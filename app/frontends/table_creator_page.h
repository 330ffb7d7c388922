// The Table Creator page: the grid of a table design, its files and its
// history (TableCreator), with the table's colours and layout. It serves the
// Table Creator through TableCreatorWindow.
#pragma once

#include "frontends/tool_page.h"
#include "tablecreator/table_creator_window.h"

#include <memory>

namespace velmora {

class TableCreator;

class TableCreatorPage : public ToolPage, private TableCreatorWindow {
public:
    explicit TableCreatorPage(PageHost& host);
    ~TableCreatorPage() override;

    TableCreator& creator() { return *creator_; }

    void run() override;
    void shown() override;
    void fill_start_values() override;

protected:
    QWidget* build() override;

private:
    // What the Table Creator needs of the window.
    ColourChoice table_colours() const override;
    void set_table_colours(const ColourChoice& colours) override;
    TableLayout table_layout() const override;
    void set_table_layout(const TableLayout& layout) override;
    QString output_file() const override;
    void set_output_file(const QString& path) override;
    void show_result(const std::string& caption, bool created) override;
    void show_note(const QString& text) override;
    void clear_result() override;
    void show_design_name(const QString& file_name, bool changed) override;
    bool startup_completed() const override;
    QWidget* window_widget() override;
    bool window_visible() const override;
    void focus_tab_strip() override;
    QString choose_file(FileDialogRequest request, const QString& path_in_field) override;
    SpecifyColorsDialog& colour_chooser() override;

    std::unique_ptr<TableCreator> creator_;
};

} // namespace velmora

// Save, Save as, Load and New: table designs kept in table files, and
// starting anew, with the keys of a document editor (Ctrl+S, Ctrl+Shift+S,
// Ctrl+O, Ctrl+N). Save writes to the design's file when it has one. Load and
// New are steps of the undo history, and both, like Quit, first offer to save
// a design that has changed.
#include "tablecreator/table_creator.h"

#include "common/control_names.h"
#include "common/file_names.h"
#include "platform/platform.h"
#include "table/table_file.h"
#include "tablecreator/table_creator_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QWidget>

#include <variant>

namespace velmora {

namespace {

const QString table_filter = "Table files (*.tbl)";

std::string file_name(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Why a table file was not loaded, naming the file: the reader's reason
// ("line 71: expected 6 numbers, found 3"), or the system's, which names the
// file itself.
QString load_failure(const QString& path, const std::string& reason)
{
    const QString why = QFile::decodeName(QByteArray::fromStdString(reason));
    return "Error when attempting to load table.\n\n" + (why.contains(path) ? why : path + ":\n" + why);
}

} // namespace

void TableCreator::make_file_buttons(QBoxLayout* row)
{
    // Alt+F: the other letters of "Save as" belong to Save, Rows and the tabs.
    cmdSaveAs = named(new QPushButton("Save as &file..."), "cmdSaveAs");
    cmdSaveAs->setToolTip("Save this table specification to a file of another name.");
    row->insertWidget(row->indexOf(cmdSaveLoad[0]) + 1, cmdSaveAs);
    QObject::connect(cmdSaveAs, &QPushButton::clicked, controls_, [this] { save_table(true); });

    // Like the undo keys, these work only while the tab is shown.
    const auto key = [this](QKeySequence keys, const std::function<void()>& command) {
        auto* action = new QAction(controls_);
        action->setShortcut(keys);
        QObject::connect(action, &QAction::triggered, controls_, command);
        controls_->addAction(action);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save_table(false); });
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { save_table(true); });
    key(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { load_table(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { new_table(); });
}

bool TableCreator::save_design(bool choose_name)
{
    QString path = strTableFileName;
    if (choose_name || path.isEmpty()) {
        FileDialogRequest request(FileDialogKind::save, "Save table as", table_filter);
        request.confirm_overwrite = true;
        request.proposed_name = strTableFileName;
        path = window_.choose_file(request, strTableFileName);
        if (path.isEmpty()) return false;
    }
    read_table_size();
    if (is_special_file(path) || !SaveTableFile(file_name(path), state().table)) {
        platform().message(window_.window_widget(), "Error when attempting to save table.", "Save table error",
                           MessageIcon::none, MessageButtons::ok);
        return false;
    }
    strTableFileName = path;
    mark_saved();
    window_.show_note("Table design saved in " + QDir::toNativeSeparators(path) + ".");
    return true;
}

void TableCreator::save_table(bool choose_name)
{
    save_design(choose_name);
    window_.focus_tab_strip();
}

void TableCreator::load_table()
{
    if (!may_discard_design()) {
        window_.focus_tab_strip();
        return;
    }
    const QString path = window_.choose_file({FileDialogKind::open, "Load table", table_filter}, strTableFileName);
    if (path.isEmpty()) {
        window_.focus_tab_strip();
        return;
    }
    load_file(path);
    window_.focus_tab_strip();
}

void TableCreator::load_file(const QString& path)
{
    // The file is read whole before anything of it is shown, so a file that
    // fails leaves the design on the tab as it was.
    const auto loaded = is_special_file(path) ? std::variant<TableFile, std::string>("not a regular file")
                                              : LoadTableFile(file_name(path));
    if (const auto* table = std::get_if<TableFile>(&loaded)) {
        as_step("Load table", [&] { show_state({*table, path}); });
        mark_saved();
    } else {
        platform().message(window_.window_widget(), load_failure(path, std::get<std::string>(loaded)),
                           "Load table error", MessageIcon::none, MessageButtons::ok);
    }
    DrawTable();
}

void TableCreator::new_table()
{
    // A changed design is offered for saving; an unchanged one is cleared
    // only when the user agrees.
    const auto clear_asked = [this] {
        return platform().message(window_.window_widget(), "Clear table and start anew?", "New table",
                                  MessageIcon::none, MessageButtons::yes_no_cancel) == MessageAnswer::yes;
    };
    const bool agreed = design_changed() ? may_discard_design() : clear_asked();
    if (!agreed) {
        window_.focus_tab_strip();
        return;
    }
    as_step("New table", [this] {
        // A new table keeps its size, layout and whether its colours are used;
        // it has no file yet.
        TableOptions fresh = options();
        fresh.add_html_wrapper = false;
        fresh.center_table = false;
        fresh.place_markers = false;
        fresh.text_colour = TableOptions{}.text_colour;
        fresh.background_colour = TableOptions{}.background_colour;
        apply(fresh);
        read_table_size();
        for (int r = 1; r <= Cells.intNumRows; ++r)
            for (int c = 1; c <= Cells.intNumCols; ++c) Cells.ResetCell(r, c);
        strTableFileName.clear();
    });
    mark_saved();
    DrawTable();
    window_.focus_tab_strip();
}

} // namespace velmora

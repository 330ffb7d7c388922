/*
 * Edits one cell of a table design without writing to the design. show_cell must come before the
 * dialog is shown: it copies the cell into the controls and into the two colour members, from
 * which showEvent then sets the colour box and labels. Accepting trims and checks the input, and a
 * refusal shows a message and leaves the dialog open. After it closes, answer() tells whether it
 * was accepted and with which spans, and read_into copies the other values into a cell. The colour
 * members hold no_cell_colour while the cell has no colours of its own.
 */
#include "tablecreator/cell_info_dialog.h"

#include "colours/specify_colors_dialog.h"
#include "common/dialog_keys.h"
#include "platform/platform.h"
#include "platform/text_trim.h"
#include "table/cell_checks.h"
#include "tablecreator/colour_palette.h"
#include "tablecreator/dialog_controls.h"
#include "tablecreator/number_lists.h"
#include "text/colour_values.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

const QString inadmissible_title = QStringLiteral("Inadmissible input");

// Fills a list with "1" to n and selects the item for the value, kept within
// the list so that a damaged design still shows a choice.
void fill_span_list(QComboBox* list, int n, int value)
{
    fill_numbers(list, n);
    // Item 0 stands for span 1, hence the -1: with n = 3 a value of 7 selects item 2 and a value
    // of 0 selects item 0. The inner max keeps the upper bound from falling below the lower one,
    // which std::clamp does not allow.
    list->setCurrentIndex(std::clamp(value, 1, std::max(n, 1)) - 1);
}

// Both alignment lists have four items, so any value outside 0 to 3 shows the first.
int alignment_index(int value) { return value >= 0 && value <= 3 ? value : 0; }

} // namespace

// The colour dialog is not fetched here; the function is kept and called each time the user asks
// for colours.
CellInfoDialog::CellInfoDialog(std::function<SpecifyColorsDialog&()> colour_chooser, QWidget* parent)
    : QDialog(parent), colour_chooser_(std::move(colour_chooser))
{
    setObjectName("frmCellInfo");
    setWindowTitle("Cell specification");

    lblCellAt = caption_label("Specify size, font, content, alignment, width and colors of cell at row X column Y",
                              "lblCellAt");
    lblCellAt->setWordWrap(true);
    QFont bold = lblCellAt->font();
    bold.setBold(true);
    lblCellAt->setFont(bold);
    lblCellContent = caption_label("Cell content:", "lblCellContent");
    txbCellContent = named(new QLineEdit, "txbCellContent");
    lblCellContentMay = caption_label("Cell content may include HTML tags, e.g. <BR>.", "lblCellContentMay");
    lblRowSpan = caption_label("Row span:", "lblRowSpan");
    cboRowSpan = named(new QComboBox, "cboRowSpan");
    lblColSpan = caption_label("Column span:", "lblColSpan");
    cboColSpan = named(new QComboBox, "cboColSpan");
    lblFont = caption_label("Font", "lblFont");
    lblFont->setFont(bold);
    lblFace = caption_label("Face", "lblFace");
    txbFontFace = named(new QLineEdit, "txbFontFace");
    lblSize = caption_label("Size", "lblSize");
    txbFontSize = named(new QLineEdit, "txbFontSize");
    txbFontSize->setFixedWidth(64);
    lblAlign = caption_label("Align", "lblAlign");
    cboAlign = named(new QComboBox, "cboAlign");
    // The item's position is the number stored in the cell, as read_into saves currentIndex
    // directly. The items must therefore stay in numerical order.
    for (int index = 0; index < 4; ++index) cboAlign->addItem(horizontal_alignment_name(index));
    lblVAlign = caption_label("VAlign", "lblVAlign");
    cboVAlign = named(new QComboBox, "cboVAlign");
    for (int index = 0; index < 4; ++index) cboVAlign->addItem(vertical_alignment_name(index));
    lblWidth = caption_label("Width", "lblWidth");
    txbWidth = named(new QLineEdit, "txbWidth");
    txbWidth->setFixedWidth(64);
    optPercent = named(new QRadioButton("percent"), "optPercent");
    optPixels = named(new QRadioButton("pixels"), "optPixels");
    lblHeight = caption_label("Height", "lblHeight");
    txbHeight = named(new QLineEdit, "txbHeight");
    txbHeight->setFixedWidth(64);
    optPerCentHeight = named(new QRadioButton("percent"), "optPerCentHeight");
    optPixelHeight = named(new QRadioButton("pixels"), "optPixelHeight");
    lblEmptyBox = caption_label("Empty box = use browser default", "lblEmptyBox");
    chkUseSpecifiedCellColors =
        named(new QCheckBox("&Use specified text and background colors for cell"), "chkUseSpecifiedCellColors");
    cmdSpecifyCellColors = named(new QPushButton("&Specify cell colors"), "cmdSpecifyCellColors");
    lblCellTextColor = caption_label("Cell text color:", "lblCellTextColor");
    lblCellTextHex = caption_label("", "lblCellTextHex");
    lblCellBackgroundColor = caption_label("Cell background color:", "lblCellBackgroundColor");
    lblCellBackgroundHex = caption_label("", "lblCellBackgroundHex");
    Label1 = caption_label(
        "Cell specification and content may be copied to other cells by right-clicking on this cell.", "Label1");
    Label1->setWordWrap(true);
    cmdResetCell = named(new QPushButton("C&lear cell"), "cmdResetCell");
    cmdAccept = named(new QPushButton("&Accept"), "cmdAccept");
    cmdCancel = named(new QPushButton("&Cancel"), "cmdCancel");

    // The width unit and the height unit are chosen independently.
    width_unit_ = new QButtonGroup(this);
    width_unit_->addButton(optPercent);
    width_unit_->addButton(optPixels);
    // Qt makes radio buttons with the same parent exclude one another, so without separate groups
    // choosing a height unit would clear the width unit.
    height_unit_ = new QButtonGroup(this);
    height_unit_->addButton(optPerCentHeight);
    height_unit_->addButton(optPixelHeight);

    // A form of label and field pairs in two column pairs.
    auto* form = new QGridLayout;
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    // The row counter moves on by hand after each line of the form, so a line inserted in between
    // shifts those below without renumbering.
    int row = 0;
    form->addWidget(lblCellContent, row, 0);
    form->addWidget(txbCellContent, row, 1, 1, 3);
    ++row;
    form->addWidget(lblCellContentMay, row, 1, 1, 3);
    ++row;
    form->addWidget(lblRowSpan, row, 0);
    form->addWidget(cboRowSpan, row, 1, Qt::AlignLeft);
    form->addWidget(lblColSpan, row, 2);
    form->addWidget(cboColSpan, row, 3, Qt::AlignLeft);
    ++row;
    form->addWidget(lblFont, row, 0, 1, 4);
    ++row;
    form->addWidget(lblFace, row, 0);
    form->addWidget(txbFontFace, row, 1);
    form->addWidget(lblSize, row, 2);
    form->addWidget(txbFontSize, row, 3, Qt::AlignLeft);
    ++row;
    form->addWidget(lblAlign, row, 0);
    form->addWidget(cboAlign, row, 1, Qt::AlignLeft);
    form->addWidget(lblVAlign, row, 2);
    form->addWidget(cboVAlign, row, 3, Qt::AlignLeft);
    ++row;
    form->addWidget(lblWidth, row, 0);
    form->addLayout(row_layout({txbWidth, optPercent, optPixels}), row, 1, 1, 3);
    ++row;
    form->addWidget(lblHeight, row, 0);
    form->addLayout(row_layout({txbHeight, optPerCentHeight, optPixelHeight}), row, 1, 1, 3);
    ++row;
    form->addWidget(lblEmptyBox, row, 1, 1, 3);
    ++row;
    form->addLayout(row_layout({chkUseSpecifiedCellColors, cmdSpecifyCellColors}), row, 0, 1, 4);
    ++row;
    form->addWidget(lblCellTextColor, row, 0);
    form->addWidget(lblCellTextHex, row, 1);
    ++row;
    form->addWidget(lblCellBackgroundColor, row, 0);
    form->addWidget(lblCellBackgroundHex, row, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdResetCell);
    buttons->addStretch(1);
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdCancel);

    // Constructed with the dialog as its parent, this layout becomes the dialog's own, and the
    // widgets placed in it and in its nested layouts become children that the dialog deletes.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCellAt);
    layout->addLayout(form);
    layout->addWidget(Label1);
    layout->addLayout(buttons);

    // Enter in the content box accepts at once, while in the width and height boxes it only moves
    // to Accept, so a second key press is needed there.
    connect(txbCellContent, &QLineEdit::returnPressed, this, [this] { accept_clicked(); });
    for (QLineEdit* box : {txbWidth, txbHeight})
        connect(box, &QLineEdit::returnPressed, this, [this] { cmdAccept->setFocus(); });
    // A list keeps the focus when an item is chosen, and Enter in it
    // accepts (keyPressEvent); a unit chosen hands the focus to Accept.
    for (QRadioButton* option : {optPercent, optPixels, optPerCentHeight, optPixelHeight})
        connect(option, &QRadioButton::clicked, this, [this] { accept_takes_focus_while_visible(); });
    // The clicked signal comes from the user's action and not from setChecked. Code that sets the
    // box itself, as showEvent and reset_cell_clicked do, must update the labels and the button as
    // well.
    connect(chkUseSpecifiedCellColors, &QCheckBox::clicked, this, [this] { use_cell_colours_clicked(); });
    connect(cmdSpecifyCellColors, &QPushButton::clicked, this, [this] { specify_cell_colours_clicked(); });
    connect(cmdResetCell, &QPushButton::clicked, this, [this] { reset_cell_clicked(); });
    connect(cmdAccept, &QPushButton::clicked, this, [this] { accept_clicked(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    // Cancel, Escape and closing the dialog by its frame all end here.
    connect(this, &QDialog::rejected, this, [this] { blnAccepted = false; });
}

void CellInfoDialog::show_cell(const TableDesign& design, CellPosition at, const ColourChoice& table_colours,
                               bool content_is_place_marker)
{
    // Only the address is kept, and CellSizeOK reads the design through it on Accept, so the
    // design must outlive the editing.
    design_ = &design;
    cell_ = at;
    table_colours_ = table_colours;
    const TableCell& cell = design.cell(at.row, at.col);
    // The longest span offered reaches the table's last row: in a table of 5 rows, a cell in row 4
    // gets the choices 1 and 2. Columns work the same way.
    fill_span_list(cboRowSpan, design.intNumRows - at.row + 1, cell.RowSpan);
    fill_span_list(cboColSpan, design.intNumCols - at.col + 1, cell.ColSpan);
    // Only the members are loaded here; the colour box, the labels and the content box's colours
    // follow in showEvent.
    lngThisCellTextColor = cell.TextColor;
    lngThisCellBackgroundColor = cell.BackgroundColor;
    lblCellAt->setText("Specify size, font, content, alignment, width and colors of cell at row  " +
                       QString::number(at.row) + " column " + QString::number(at.col));
    // A place marker is not the user's text, so the box starts empty; accepting it unchanged gives
    // the cell empty content.
    txbCellContent->setText(content_is_place_marker ? QString() : QString::fromStdString(cell.Content));
    cboAlign->setCurrentIndex(alignment_index(cell.Align));
    cboVAlign->setCurrentIndex(alignment_index(cell.VAlign));
    txbWidth->setText(shown_setting(cell.Width));
    (cell.WidthInPixels != 0 ? optPixels : optPercent)->setChecked(true);
    txbHeight->setText(shown_setting(cell.Height));
    (cell.HeightInPixels != 0 ? optPixelHeight : optPerCentHeight)->setChecked(true);
    txbFontFace->setText(QString::fromStdString(cell.FontFace));
    txbFontSize->setText(QString::fromStdString(cell.FontSize));
    // The same dialog can be used for one cell after another, and an earlier acceptance must not
    // count for this one.
    blnAccepted = false;
}

// The spans are set only when accept_clicked gets as far as the overlap check, so they belong to
// this cell only if blnAccepted is true.
CellAnswer CellInfoDialog::answer() const { return {blnAccepted, intRowSpan, intColSpan}; }

void CellInfoDialog::read_into(TableCell& cell) const
{
    // Meant for after an accepted answer, when the texts have been trimmed and checked. RowSpan
    // and ColSpan are not touched, as they are handed over by answer().
    cell.TextColor = lngThisCellTextColor;
    cell.BackgroundColor = lngThisCellBackgroundColor;
    cell.Content = trim_spaces(txbCellContent->text()).toStdString();
    // A list without a selection reports -1, which is stored as 0, the first alignment.
    cell.Align = std::max(cboAlign->currentIndex(), 0);
    cell.VAlign = std::max(cboVAlign->currentIndex(), 0);
    cell.Width = typed_setting(txbWidth);
    cell.WidthInPixels = optPercent->isChecked() ? 0 : 1;
    cell.Height = typed_setting(txbHeight);
    cell.HeightInPixels = optPerCentHeight->isChecked() ? 0 : 1;
    cell.FontFace = txbFontFace->text().toStdString();
    cell.FontSize = txbFontSize->text().toStdString();
}

void CellInfoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The text colour alone tells whether the cell has colours of its own. The handler is then
    // called directly, because setChecked does not emit clicked.
    chkUseSpecifiedCellColors->setChecked(lngThisCellTextColor != no_cell_colour);
    use_cell_colours_clicked();
    // These two lines have to follow use_cell_colours_clicked, which ends by giving the focus to
    // Accept.
    txbCellContent->end(false);
    txbCellContent->setFocus();
}

void CellInfoDialog::setVisible(bool visible)
{
    // The base call comes first because showing, with showEvent and its change of focus, happens
    // inside it; a caret set earlier would be lost.
    QDialog::setVisible(visible);
    // Showing gives the content box a tab-style focus, which selects all of
    // its text; the caret belongs after the text, with nothing selected.
    if (visible) txbCellContent->end(false);
}

void CellInfoDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter after a choice in a span or alignment list, of a unit or of the
    // colour box accepts, as in the content box.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QList<QWidget*> choices{cboRowSpan,       cboColSpan,     cboAlign,
                                  cboVAlign,        optPercent,     optPixels,
                                  optPerCentHeight, optPixelHeight, chkUseSpecifiedCellColors};
    if (enter && choices.contains(focusWidget())) {
        // The event is marked as handled so that the key does not travel on to a parent widget.
        event->accept();
        accept_clicked();
        return;
    }
    // QDialog's own handling, such as Escape rejecting the dialog, is reached only for keys that
    // stop_enter_key does not claim.
    if (!stop_enter_key(event)) QDialog::keyPressEvent(event);
}

void CellInfoDialog::accept_takes_focus_while_visible()
{
    if (isVisible()) cmdAccept->setFocus();
}

QString CellInfoDialog::inherited_colour_description() const
{
    // A cell without its own colours takes the table's, and if the table uses none either, the
    // label refers to the page.
    return table_colours_.use ? QStringLiteral("table default") : QStringLiteral("page default");
}

void CellInfoDialog::show_colour_descriptions(int text_colour, int background_colour)
{
    lblCellTextHex->setText(QString::fromStdString(ColorToHexText(text_colour)));
    lblCellBackgroundHex->setText(QString::fromStdString(ColorToHexText(background_colour)));
}

void CellInfoDialog::show_content_in_table_colours()
{
    show_text_in_colours(*txbCellContent, table_colours_.text, table_colours_.background);
}

void CellInfoDialog::use_cell_colours_clicked()
{
    if (chkUseSpecifiedCellColors->isChecked()) {
        cmdSpecifyCellColors->setEnabled(true);
        // The box is checked but no colours have been chosen yet. Accepting in this state keeps
        // no_cell_colour, so the cell goes on inheriting and the labels say so.
        if (lngThisCellTextColor == no_cell_colour) {
            lblCellTextHex->setText("table default");
            lblCellBackgroundHex->setText("table default");
            show_content_in_table_colours();
        } else {
            show_colour_descriptions(lngThisCellTextColor, lngThisCellBackgroundColor);
            show_text_in_colours(*txbCellContent, lngThisCellTextColor, lngThisCellBackgroundColor);
        }
    } else {
        // The cell's own colours stay until Accept, so checking the box again
        // brings them back.
        cmdSpecifyCellColors->setEnabled(false);
        lblCellTextHex->setText(inherited_colour_description());
        lblCellBackgroundHex->setText(inherited_colour_description());
        show_content_in_table_colours();
    }
    // Convenient after a click, but a caller that wants the focus elsewhere must set it after this
    // method, as showEvent does.
    cmdAccept->setFocus();
}

void CellInfoDialog::specify_cell_colours_clicked()
{
    SpecifyColorsDialog& chooser = colour_chooser_();
    // One test serves both colours because they are set and cleared as a pair in this dialog.
    // Without own colours the chooser starts from the table's.
    const bool own = lngThisCellTextColor != no_cell_colour;
    chooser.show_colours({QStringLiteral("Colors for cell at row %1 column %2").arg(cell_.row).arg(cell_.col),
                          own ? lngThisCellTextColor : table_colours_.text,
                          own ? lngThisCellBackgroundColor : table_colours_.background});
    // This blocks until the chooser closes, so its answer may be read only afterwards.
    chooser.exec();
    // Back from the colours, Enter accepts the cell.
    accept_takes_focus_while_visible();
    const ColourAnswer answer = chooser.answer();
    // A cancelled choice leaves the members, the labels and the content box as they were.
    if (!answer.blnAccepted) return;
    lngThisCellTextColor = answer.lngTextColor;
    lngThisCellBackgroundColor = answer.lngBackgroundColor;
    show_text_in_colours(*txbCellContent, lngThisCellTextColor, lngThisCellBackgroundColor);
    show_colour_descriptions(lngThisCellTextColor, lngThisCellBackgroundColor);
}

void CellInfoDialog::reset_cell_clicked()
{
    // Only the controls change; the cell keeps everything until Accept.
    txbCellContent->clear();
    cboAlign->setCurrentIndex(0);
    cboVAlign->setCurrentIndex(0);
    txbWidth->clear();
    txbHeight->clear();
    // Both units go to pixels, whatever the cell had before; with the size boxes empty they
    // describe no size yet.
    optPixels->setChecked(true);
    optPixelHeight->setChecked(true);
    lblCellTextHex->setText(inherited_colour_description());
    lblCellBackgroundHex->setText(inherited_colour_description());
    show_content_in_table_colours();
    // The colour members keep their values, so checking the box again brings the colours back;
    // Accept discards them while it is unchecked. As setChecked emits no clicked, the labels and
    // the button are set by hand here. The span lists are not reset.
    chkUseSpecifiedCellColors->setChecked(false);
    cmdSpecifyCellColors->setEnabled(false);
    txbFontFace->clear();
    txbFontSize->clear();
}

bool CellInfoDialog::CellSizeOK()
{
    // Tests the proposed spans in intRowSpan and intColSpan, which the caller must set first. On a
    // conflict the other cell's position is kept in members for the caller's message.
    const auto conflict = design_->span_conflict(cell_.row, cell_.col, intRowSpan, intColSpan);
    if (!conflict) return true;
    intCellConflictRow = conflict->row;
    intCellConflictCol = conflict->col;
    return false;
}

void CellInfoDialog::accept_clicked()
{
    // Each refusal below is followed by a return, so blnAccepted stays false and the dialog stays
    // open with the input for correction.
    const auto refuse = [this](const QString& text) {
        platform().message(this, text, inadmissible_title, MessageIcon::none, MessageButtons::ok);
    };
    // The trimmed text goes back into the boxes, so the checks, the user and read_into all see the
    // same text.
    for (QLineEdit* box : {txbCellContent, txbWidth, txbHeight}) box->setText(trim_spaces(box->text()));

    // The unit is passed along because the check depends on it as well as on the number; an empty
    // answer means the size is admissible.
    const std::string width_refusal =
        cell_size_refusal(CellDimension::width, txbWidth->text().toStdString(), optPercent->isChecked());
    if (!width_refusal.empty()) {
        refuse(QString::fromStdString(width_refusal));
        return;
    }
    const std::string height_refusal =
        cell_size_refusal(CellDimension::height, txbHeight->text().toStdString(), optPerCentHeight->isChecked());
    if (!height_refusal.empty()) {
        refuse(QString::fromStdString(height_refusal));
        return;
    }

    // A span list without a selection (a damaged design's span lies beyond
    // its items) proposes span 1 rather than an invisible cell.
    intRowSpan = std::max(1, cboRowSpan->currentIndex() + 1);
    // Item 0 means span 1, so the third item gives 3; no selection gives -1 + 1 = 0, which is
    // raised to 1.
    intColSpan = std::max(1, cboColSpan->currentIndex() + 1);
    // Both spans must be stored by now, since CellSizeOK takes them from the members and not as
    // arguments.
    if (!CellSizeOK()) {
        refuse(QStringLiteral("Proposed cell size is inadmissible because the resulting cell would overlap with the "
                              "cell at row %1 column %2.")
                   .arg(intCellConflictRow)
                   .arg(intCellConflictCol));
        return;
    }

    txbFontSize->setText(trim_spaces(txbFontSize->text()));
    if (!is_admissible_font_size(txbFontSize->text().toStdString())) {
        refuse("Proposed font size is inadmissible.");
        return;
    }

    // Double quotes are dropped without a message, unlike the inputs above, which are refused:
    // "Arial" typed with its quotes becomes Arial.
    txbFontFace->setText(trim_spaces(txbFontFace->text()).remove(u'"'));

    if (!chkUseSpecifiedCellColors->isChecked()) {
        // The colours are given up only after every check has passed. Done earlier, a refusal
        // would lose them and checking the box again could not bring them back.
        lngThisCellTextColor = no_cell_colour;
        lngThisCellBackgroundColor = no_cell_colour;
    }
    // Set before accept(), which closes the dialog and lets the caller go on to read the answer.
    // Accepting does not emit rejected, so the handler that clears the flag does not run.
    blnAccepted = true;
    accept();
}

} // namespace velmora

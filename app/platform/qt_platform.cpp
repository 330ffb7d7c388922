/*
 * Carries out the program's platform requests with Qt's dialogs and desktop services, and holds
 * the pointer through which callers reach them. platform() returns the built-in object until
 * set_platform() installs another. The dialogs are local objects run with exec() or a static Qt
 * call, so a request blocks its caller until the user has answered, and Qt's result is then turned
 * into the program's own terms. The application object must exist before a dialog, the clipboard
 * or the program folder is asked for.
 */
#include "platform/qt_platform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace velmora {

namespace {

QMessageBox::Icon qt_icon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::information: return QMessageBox::Information;
    case MessageIcon::exclamation: return QMessageBox::Warning;
    case MessageIcon::question: return QMessageBox::Question;
    case MessageIcon::stop: return QMessageBox::Critical;
    case MessageIcon::none: break;
    }
    // Reached for none, and for a value outside the enumeration.
    return QMessageBox::NoIcon;
}

// The value of key in group of a desktop file (a desktop entry, a
// mimeapps.list); empty when it has none.
QString desktop_file_value(const QString& path, QStringView group, QStringView key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    bool in_group = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            // Strips the brackets before comparing: "[Desktop Entry]" has 15 characters, and
            // mid(1, 13) leaves "Desktop Entry". Any other heading ends the group, so a key of the
            // same name further down is not taken.
            in_group = line.mid(1, line.size() - 2) == group;
        } else if (in_group && line.startsWith(key) && line.mid(key.size()).trimmed().startsWith(u'=')) {
            // Only spaces may stand between the key and "=". For the key Name, "Name = Editor"
            // gives "Editor", while the translated "Name[de]=..." is passed over. The value starts
            // after the first "=", so it may contain more of them.
            const QString value = line.mid(line.indexOf(u'=') + 1).trimmed();
            // An empty value does not end the search; a later line with the same key can still
            // supply one.
            if (!value.isEmpty()) return value;
        }
    }
    return {};
}

QtPlatform default_platform;
Platform* current = &default_platform;

} // namespace

Platform& platform() { return *current; }

// The replacement is not owned: it must live until another is set. Null brings the built-in
// platform back. A reference obtained from platform() earlier still means the previous object.
void set_platform(Platform* replacement) { current = replacement != nullptr ? replacement : &default_platform; }

MessageAnswer QtPlatform::message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                                  MessageButtons buttons)
{
    QMessageBox box(qt_icon(icon), title, text, QMessageBox::NoButton, parent);
    switch (buttons) {
    case MessageButtons::ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::yes_no: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::yes_no_cancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::yes;
    case QMessageBox::No: return MessageAnswer::no;
    case QMessageBox::Cancel: return MessageAnswer::cancel;
    // Ok has no case of its own: a box with only that button answers ok whatever exec() returned.
    // In the other boxes an unlisted result counts as cancel, so a caller of yes_no should be
    // ready for that answer too.
    default: return buttons == MessageButtons::ok ? MessageAnswer::ok : MessageAnswer::cancel;
    }
}

MessageAnswer QtPlatform::ask_with_check_box(QWidget* parent, const QString& text, const QString& title,
                                             const QString& check_box, bool& checked)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    auto* box_under = new QCheckBox(check_box);
    box_under->setChecked(checked);
    // The message box takes ownership of the check box and deletes it on return, so its state is
    // read before then. It is read whichever button was pressed, so a tick given together with No
    // is reported as well.
    box.setCheckBox(box_under);
    const int answer = box.exec();
    checked = box_under->isChecked();
    return answer == QMessageBox::Yes ? MessageAnswer::yes : MessageAnswer::no;
}

QColor QtPlatform::choose_colour(QWidget* parent, const QString& title, const QColor& initial)
{
    return QColorDialog::getColor(initial, parent, title);
}

QString QtPlatform::choose_file(QWidget* parent, const FileDialogRequest& request)
{
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    dialog.setAcceptMode(request.kind == FileDialogKind::save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which a save dialog needs; ExistingFile does
    // not.
    dialog.setFileMode(request.file_must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Unless the dialog asks, the program asks before it overwrites a file,
    // when it writes it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirm_overwrite);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // With the suffix "htm", a typed "report" comes back as "report.htm".
    if (!request.default_suffix.isEmpty()) dialog.setDefaultSuffix(request.default_suffix);
    if (!request.proposed_name.isEmpty()) dialog.selectFile(request.proposed_name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // Qt returns paths with "/"; on Windows "C:/pages/a.htm" becomes "C:\pages\a.htm", elsewhere
    // the path is unchanged.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QString QtPlatform::application_data_folder()
{
    // A variable that is set but empty counts as unset, as the XDG rules require.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty()) return config;
    return QDir::homePath() + "/.config";
}

QString QtPlatform::program_folder() { return QCoreApplication::applicationDirPath(); }

bool QtPlatform::open_with_desktop(const QString& address_or_path)
{
    // Looks for "://" and not just a colon, since in "C:\a.htm" the drive letter would pass for a
    // scheme. fromLocalFile() keeps a "#" in a file name from being read as the start of a
    // fragment.
    const QUrl url = address_or_path.contains("://") ? QUrl(address_or_path) : QUrl::fromLocalFile(address_or_path);
    return QDesktopServices::openUrl(url);
}

void QtPlatform::set_clipboard_text(const QString& text)
{
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(text);
}

QString QtPlatform::text_editor_name()
{
#ifdef Q_OS_WIN
    return "Notepad";
#else
    // The desktop's default program for text/plain, looked up as xdg-open
    // looks it up: the mimeapps.list files of the configuration folders,
    // then those and the defaults.list files of the application folders.
    QStringList lists;
    // standardLocations() names the user's own folder first, so the user's choice is found before
    // the system's.
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << folder + "/mimeapps.list";
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        lists << folder + "/mimeapps.list" << folder + "/defaults.list";
    for (const QString& list : lists) {
        const QString entries = desktop_file_value(list, u"Default Applications", u"text/plain");
        // The value can list several programs, as in "a.desktop;b.desktop;". One whose desktop
        // file is not found, or has no name, is passed over for the next, and then for the next
        // list.
        for (const QString& entry : entries.split(u';', Qt::SkipEmptyParts)) {
            const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry.trimmed());
            const QString name = path.isEmpty() ? QString() : desktop_file_value(path, u"Desktop Entry", u"Name");
            if (!name.isEmpty()) return name;
        }
    }
    return {};
#endif
}

} // namespace velmora

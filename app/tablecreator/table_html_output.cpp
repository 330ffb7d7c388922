// "Create table": the designed table's HTML written to the tool's output file.
#include "tablecreator/table_creator.h"

#include "shell/main_window.h"
#include "table/table_html_writer.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace velmora {

void TableCreator::WriteTableHtml()
{
    ReadTableSize();
    const QString output = main_.txbOutputFile[4]->text();
    const TableWriteResult result = velmora::WriteTableHtml(Cells, options(), QFile::encodeName(output).toStdString());
    main_.Label2[4]->setText(QString::fromStdString(result.caption));
    main_.blnOutputCreated[4] = result.created;
}

} // namespace velmora

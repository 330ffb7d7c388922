// "Create table": the designed table's HTML written to the tool's output file,
// in the character set of the user's locale, since it is made from no file.
#include "tablecreator/table_creator.h"

#include "encoding/page_encoding.h"
#include "table/table_html_writer.h"
#include "tablecreator/table_creator_window.h"

#include <QFile>

namespace velmora {

void TableCreator::WriteTableHtml()
{
    read_table_size();
    const QString output = window_.output_file();
    const TableWriteResult result =
        velmora::WriteTableHtml(Cells, options(), QFile::encodeName(output).toStdString(), locale_page_encoding());
    window_.show_result(result.caption, result.created);
}

} // namespace velmora

/*
 * Copies file names between the pages' fields and the settings file through one array filled by
 * position. Saving and restoring must walk the pages in the same order, or names land in the wrong
 * fields.
 */
#include "shell/remembered_file_names.h"

#include "shell/settings_file.h"

namespace velmora {

void restore_file_names(const ToolPages& pages, const QString& path)
{
    const RememberedFileNames names = read_file_names(path);
    std::size_t k = 0;
    for (const auto& page : pages) {
        // A page without an input field takes one slot, not two.
        const QString input = page->controls().txbInputFile != nullptr ? names[k++] : QString();
        page->restore_file_names(input, names[k++]);
    }
}

void save_file_names(const ToolPages& pages, const QString& path)
{
    RememberedFileNames names;
    std::size_t k = 0;
    for (const auto& page : pages) {
        const ToolControls& t = page->controls();
        if (t.txbInputFile != nullptr) names[k++] = t.txbInputFile->text();
        names[k++] = t.txbOutputFile->text();
    }
    write_file_names(path, names);
}

} // namespace velmora

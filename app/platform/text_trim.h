// Trimming as the file fields and the settings file do it: spaces only, on
// both sides.
#pragma once

#include <QString>

namespace velmora {

inline QString trim_spaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ') ++first;
    while (end > first && text[end - 1] == u' ') --end;
    return text.mid(first, end - first);
}

} // namespace velmora

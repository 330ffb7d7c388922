#include "text_helpers.h"

namespace velm62 {

void trim_control_tail(std::string& line)
{
    std::size_t end = line.size();
    while (end > 0 && static_cast<unsigned char>(line[end - 1]) < 32) --end;
    line.resize(end);
}

void strip_leading_blanks(std::string& line)
{
    line.erase(0, skip_blanks(line, 0));
}

void trim_space_tail(std::string& line)
{
    std::size_t end = line.size();
    while (end > 0 && line[end - 1] == ' ') --end;
    line.resize(end);
}

std::size_t skip_blanks(std::string_view line, std::size_t pos)
{
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    return pos;
}

std::string_view file_name_part(std::string_view path)
{
    const std::size_t last = path.find_last_of("\\/");
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

} // namespace velm62

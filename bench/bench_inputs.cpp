// Writes one of the benchmarks' generated inputs to a file, so that the
// programs can be measured whole on inputs of the same shape:
//   bench_inputs NAME MEGABYTES PATH
#include "input_pieces.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

using namespace velmora::bench;

namespace {

std::map<std::string, WritePiece, std::less<>> shapes()
{
    std::map<std::string, WritePiece, std::less<>> all = {
        {"mail", write_mail_message}, {"dense", write_dense_message}, {"source", write_source}, {"data", write_csv}};
    for (const ListShape& shape : list_shapes) all.emplace(shape.name, shape.write);
    return all;
}

int usage(const std::map<std::string, WritePiece, std::less<>>& all)
{
    std::fprintf(stderr, "usage: bench_inputs NAME MEGABYTES PATH\nNAME is one of:");
    for (const auto& [name, write] : all) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const auto all = shapes();
    if (argc != 4) return usage(all);
    const auto shape = all.find(std::string_view(argv[1]));
    const std::string_view size_text(argv[2]);
    std::uintmax_t megabytes = 0;
    const auto [end, error] = std::from_chars(size_text.data(), size_text.data() + size_text.size(), megabytes);
    if (shape == all.end() || error != std::errc() || end != size_text.data() + size_text.size() || megabytes == 0 ||
        megabytes > 4096)
        return usage(all);
    if (!write_pieces(argv[3], megabytes << 20, shape->second)) {
        std::perror(argv[3]);
        return 1;
    }
    return 0;
}

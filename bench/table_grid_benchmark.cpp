// Time to redraw the Table Creator's grid: a 20 x 20 table full of content,
// some cells with colours of their own and some spans, painted whole, as
// every change of the design does. One frame at 60 Hz is 16.7 ms.
#include "table/table_design.h"
#include "tablecreator/table_grid.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void full_design(velmora::TableDesign& design)
{
    design.FitCellsToGrid(20, 20);
    for (int r = 1; r <= 20; ++r) {
        for (int c = 1; c <= 20; ++c) {
            velmora::TableCell& cell = design.cell(r, c);
            cell.Content = "Cell " + std::to_string(r) + "/" + std::to_string(c) + " with <b>text</b>";
            if ((r + c) % 3 == 0) {
                cell.TextColor = 0x0000FF;
                cell.BackgroundColor = 0xE0FFE0;
            }
        }
    }
    design.change_span(2, 2, 3, 4);
    design.change_span(10, 5, 5, 2);
}

void redraw(benchmark::State& state, int width, int height)
{
    velmora::TableDesign design;
    full_design(design);
    velmora::TableGrid grid(design);
    grid.resize(width, height);
    QImage picture(grid.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid.DrawTable(0, 0xFFFFFF);
        grid.render(&picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void BM_RedrawSmallestGrid(benchmark::State& state) { redraw(state, 520, 235); }
void BM_RedrawLargeGrid(benchmark::State& state) { redraw(state, 1800, 900); }

BENCHMARK(BM_RedrawSmallestGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawLargeGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The page viewer's load of a tall page (737 x 7000 px GIF) and its first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <memory>

#include "gif_writer.h"
#include "launcher_state.h"
#include "viewer_screen.h"

namespace {

struct TallPage {
    QTemporaryDir folder;
    velmora::LauncherState state;
    std::unique_ptr<velmora::app::ViewerScreen> viewer;

    TallPage() {
        QDir(folder.path()).mkpath(QStringLiteral("pict"));
        velmora::testing::write_banded_gif(
            (folder.path() + QStringLiteral("/pict/tensiq_teor.gif")).toStdString(), 737, 7000, 7);
        velmora::choose_topic(state, *velmora::topic_by_code(7));
        state.teoria = true;
        viewer = std::make_unique<velmora::app::ViewerScreen>(state, folder.path().toStdString(),
                                                              nullptr);
        viewer->setGeometry(0, 0, 1280, 1024);
        viewer->show();  // loads once
    }
};

TallPage& page() {
    static TallPage shared;
    return shared;
}

// The picture decoding alone, for comparison with the whole load.
void decode_tall_page(benchmark::State& state) {
    const QString file = page().folder.path() + QStringLiteral("/pict/tensiq_teor.gif");
    for (auto _ : state) {
        QImageReader reader(file);
        benchmark::DoNotOptimize(reader.read());
    }
}
BENCHMARK(decode_tall_page)->Unit(benchmark::kMillisecond);

void load_tall_page(benchmark::State& state) {
    TallPage& tall = page();
    for (auto _ : state) tall.viewer->load_page();
    state.counters["scroll_max"] = tall.viewer->scroll().maximum;
}
BENCHMARK(load_tall_page)->Unit(benchmark::kMillisecond);

void load_and_paint_tall_page(benchmark::State& state) {
    TallPage& tall = page();
    for (auto _ : state) {
        tall.viewer->load_page();
        tall.viewer->repaint();
    }
}
BENCHMARK(load_and_paint_tall_page)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    page().viewer.reset();
    benchmark::Shutdown();
    return 0;
}

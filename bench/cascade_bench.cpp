// The whole repaint cascade of the main window at thirty chine lines in the
// profile view: the model part, the three thumbnails and the main view, run
// offscreen. A point drag runs it at every mouse move.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include <memory>

#include "ThirtyChines.h"
#include "mainwindow/Form1.h"

namespace {

using tarvel::Form1;
using tarvel::SharedState;

struct Window {
  SharedState s;
  std::unique_ptr<Form1> form;
  Window() {
    form = std::make_unique<Form1>(s, std::make_shared<tarvel::ScriptedDialogs>());
    form->Form_Load();
    // No autosave into the folder the benchmark runs in.
    form->Timer1->stop();
    form->show();
    QApplication::processEvents();
    // The main view at the size of a full-screen window, 981 by 571 pixels.
    for (int i = 0; i < 3; ++i) {
      form->resize(form->width() + 981 - form->Picture2->width(), form->height() + 571 - form->Picture2->height());
      QApplication::processEvents();
    }
    tarvel::bench::MakeThirtyChines(s);
    s.Form1.Text3 = "30";
    s.Form1.VScroll1 = 30;
    s.Form1.AutoSpline = true;
    s.Form1.Profile = true;
    form->SyncFromState();
    form->RepaintMainWindow();
    QApplication::processEvents();
  }
  // Ends the drawing passes, as showing the areas does.
  void endPasses() {
    for (tarvel::DrawingArea* thumb : form->Picture1) benchmark::DoNotOptimize(thumb->Image().constBits());
    benchmark::DoNotOptimize(form->Picture2->Image().constBits());
  }
};

void BM_MainWindowRepaint(benchmark::State& state) {
  Window w;
  state.counters["main_view_px"] = w.form->Picture2->width() * w.form->Picture2->height();
  for (auto _ : state) {
    w.form->RepaintMainWindow();
    w.endPasses();
  }
}
BENCHMARK(BM_MainWindowRepaint)->Unit(benchmark::kMillisecond);

// The same, with the areas then shown on the offscreen screen.
void BM_MainWindowRepaintShown(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    w.form->RepaintMainWindow();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_MainWindowRepaintShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

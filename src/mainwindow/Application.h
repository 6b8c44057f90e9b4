#pragma once
class QApplication;

namespace tarvel {
// Creates the main window, runs its start-up sequence and the event loop.
int RunTarvel(QApplication& app);
}  // namespace tarvel

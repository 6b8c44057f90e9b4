#include "mainwindow/Application.h"

#include <QApplication>

namespace tarvel {
int RunTarvel(QApplication& app) { return app.exec(); }
}  // namespace tarvel

/*
 * Creates the Qt application object, then hands control to RunTarvel.
 */
#include <QApplication>

#include "mainwindow/Application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return tarvel::RunTarvel(app);
}

#include "mainwindow/Application.h"

#include <QApplication>
#include <QTimer>

#include "mainwindow/Form1.h"
#include "model/SharedState.h"

namespace tarvel {

int RunTarvel(QApplication& app) {
  // The run ends when the main window unloads, even while the hidden Open
  // dialog is still there.
  app.setQuitOnLastWindowClosed(false);
  SharedState state;
  Form1 form1(state);
  QObject::connect(&form1, &Form1::Unloaded, &app, &QApplication::quit, Qt::QueuedConnection);
  QTimer::singleShot(0, &form1, [&form1] { form1.Form_Load(); });
  return app.exec();
}

}  // namespace tarvel

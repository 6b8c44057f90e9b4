#include "mainwindow/Application.h"

#include <QApplication>
#include <QFont>
#include <QTimer>
#include <QWidget>

#include "mainwindow/Form1.h"
#include "model/SharedState.h"
#include "platform/Screen.h"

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

QFont DesignFont(bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")});
  font.setPointSizeF(8.25);
  font.setBold(bold);
  return font;
}

void CentreOnScreen(QWidget& window) {
  window.ensurePolished();
  window.resize(window.size().expandedTo(window.minimumSizeHint()));
  const QRect area = ScreenRect(&window);
  const QSize outer = window.frameGeometry().size();
  window.move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

}  // namespace tarvel

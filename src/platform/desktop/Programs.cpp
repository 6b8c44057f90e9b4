#include "platform/desktop/Programs.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QUrl>

namespace tarvel {

bool DesktopProgramStarter::OpenDocument(const std::string& absolutePath) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(absolutePath)));
}

void SetBusyPointer(bool busy) {
  if (!qApp) return;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
}

}  // namespace tarvel

#include "platform/desktop/DesktopPrograms.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace tarvel {

bool DesktopProgramStarter::OpenDocument(const std::string& absolutePath) {
  const QString path = QString::fromStdString(absolutePath);
  const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (launcher.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));

  // The path is the launcher's one argument, through no shell; being
  // absolute it never reads as an option. The process object outlives this
  // call when the launcher is still running, and goes when it ends; it is
  // never killed, so neither is the program it started.
  auto* process = new QProcess;
  process->setProgram(launcher);
  process->setArguments({path});
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  process->start();
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  if (!process->waitForFinished(answerMs_)) return true;
  return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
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

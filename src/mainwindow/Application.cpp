#include "mainwindow/Application.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "mainwindow/Form1.h"
#include "mainwindow/Form2.h"
#include "model/SharedState.h"
#include "platform/desktop/Screen.h"

namespace tarvel {

int RunTarvel(QApplication& app) {
  // The run ends when the main window unloads, even while the hidden Open
  // dialog is still there.
  app.setQuitOnLastWindowClosed(false);
  SharedState state;
  // Declared before the main window, so it is destroyed after it: form1 keeps a pointer to it.
  NestingWindow nesting(state);
  Form1 form1(state);
  form1.Nesting = &nesting;
  // Queued, because the signal is sent from inside the close event; the quit then waits until that
  // event has returned.
  QObject::connect(&form1, &Form1::Unloaded, &app, &QApplication::quit, Qt::QueuedConnection);
  // Runs once the event loop has started.
  QTimer::singleShot(0, &form1, [&form1] { form1.Form_Load(); });
  return app.exec();
}

void CentreOnScreen(QWidget& window) {
  window.ensurePolished();
  window.resize(window.size().expandedTo(window.minimumSizeHint()));
  const QRect area = ScreenRect(&window);
  const QSize outer = window.frameGeometry().size();
  window.move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

NestingWindow::NestingWindow(SharedState& s) : s_(s) {}

NestingWindow::~NestingWindow() {
  delete form_;
  // A window whose deferred deletion has already run leaves a null pointer here, and deleting null
  // does nothing.
  for (const QPointer<Form2>& f : discarded_) delete f.data();
}

Form2& NestingWindow::Show() {
  if (!form_) {
    form_ = new Form2(s_, data_);
    form_->onUnloaded = [this] { discard(); };
    form_->Form_Load();
  }
  form_->show();
  form_->raise();
  form_->activateWindow();
  return *form_;
}

void NestingWindow::Unload() {
  if (!form_) return;
  form_->Form_Unload();
  // Does nothing if onUnloaded has already discarded the window.
  discard();
}

void NestingWindow::discard() {
  if (!form_) return;
  // The window may be inside its own close event; it goes once that is done.
  form_->deleteLater();
  std::erase_if(discarded_, [](const QPointer<Form2>& f) { return f.isNull(); });
  discarded_.emplace_back(form_);
  form_ = nullptr;
}

}  // namespace tarvel

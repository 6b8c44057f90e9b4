/*
 * Builds each box on the stack, runs it modally and turns the outcome into the program's own
 * answer types. The helpers translate icons and buttons to Qt's values and the pressed button
 * back. Both boxes keep a dismissal apart from an answer: Message gives Closed, Input gives
 * nullopt.
 */
#include "platform/desktop/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tarvel {

namespace {

QMessageBox::Icon toQIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

// The way back from toQButtons; a button that it does not ask for falls to Closed.
MsgAnswer toAnswer(QMessageBox::StandardButton b) {
  switch (b) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return MsgAnswer::Closed;
  }
}

}  // namespace

MsgAnswer QtDialogs::Message(const std::string& text, const std::string& title, MsgButtons buttons,
                             MsgIcon icon) {
  QMessageBox box(toQIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                  toQButtons(buttons), parent_);
  // The close box and Escape reach no button's clicked signal for the close
  // box, so an answer that no button gave is a close.
  QAbstractButton* clicked = nullptr;
  // The box's own clickedButton() can name the escape button after a use of the close box, so real
  // clicks are recorded here. The captured reference holds because exec() returns before the local
  // goes.
  QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&clicked](QAbstractButton* b) { clicked = b; });
  box.exec();
  if (!clicked) return MsgAnswer::Closed;
  return toAnswer(box.standardButton(clicked));
}

std::optional<std::string> QtDialogs::Input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
  QInputDialog dialog(parent_);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextValue(QString::fromStdString(defaultText));
  // Accepting an empty field gives an empty string, not nullopt; a caller that treats both as a
  // cancel must test for both.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

void QtDialogs::Beep() { QApplication::beep(); }

}  // namespace tarvel

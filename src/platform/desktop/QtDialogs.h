/*
 * Gives the program's Dialogs interface a Qt form whose parent window can be changed between
 * boxes.
 */
#pragma once
// Message and input boxes shown with Qt's standard dialogs.
#include <QPointer>
#include <QWidget>

#include "platform/Services.h"

namespace tarvel {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  MsgAnswer Message(const std::string& text, const std::string& title, MsgButtons buttons,
                    MsgIcon icon) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override;
  void Beep() override;

 private:
  // Becomes null by itself when the widget is destroyed, so a later box opens without a parent.
  QPointer<QWidget> parent_;
};

}  // namespace tarvel

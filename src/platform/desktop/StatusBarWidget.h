#pragma once
// The main window's status line: seven text panels, numbered 1..7.
#include <QLabel>
#include <QStatusBar>

#include "platform/Services.h"

namespace tarvel {

class StatusBarWidget : public QStatusBar, public StatusBar {
  Q_OBJECT
 public:
  explicit StatusBarWidget(QWidget* parent = nullptr);

  void SetText(int panel, const std::string& text) override;
  std::string Text(int panel) const override;
  void Repaint() override { repaint(); }
  // The label of a panel 1..7, or nullptr.
  QLabel* Panel(int panel) const;

 private:
  QLabel* panels_[kPanels + 1] = {};
};

}  // namespace tarvel

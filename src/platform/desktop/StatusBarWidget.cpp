#include "platform/desktop/StatusBarWidget.h"

namespace tarvel {

StatusBarWidget::StatusBarWidget(QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (int i = 1; i <= kPanels; ++i) {
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setObjectName(QStringLiteral("panel%1").arg(i));
    // Panel 1 carries the long progress texts and takes the spare width.
    if (i == 1) {
      label->setMinimumWidth(160);
      addWidget(label, 4);
    } else {
      // Wide enough for the beam ("MBm:123.45") and the read-outs ("-123.45z").
      label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("MBm:000.00")) + 12);
      addWidget(label, 0);
    }
    panels_[i] = label;
  }
}

void StatusBarWidget::SetText(int panel, const std::string& text) {
  if (QLabel* label = Panel(panel)) label->setText(QString::fromStdString(text));
}

std::string StatusBarWidget::Text(int panel) const {
  if (QLabel* label = Panel(panel)) return label->text().toStdString();
  return {};
}

QLabel* StatusBarWidget::Panel(int panel) const {
  if (panel < 1 || panel > kPanels) return nullptr;
  return panels_[panel];
}

}  // namespace tarvel

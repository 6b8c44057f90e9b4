#include "platform/desktop/StatusBarWidget.h"

#include <QResizeEvent>

namespace tarvel {

namespace {

// The widest read-outs of the panels that show one: the beam ("MBm:123.45")
// in panel 2, the point's z, y and x ("-123.45z") in panels 3 to 5.
constexpr const char* kBeamReadOut = "MBm:000.00";
constexpr const char* kPointReadOut = "-000.00z";
constexpr int kReadOutPanels = 5;

// A panel shows as much of its text as fits; a text cut short shows whole
// as the panel's tooltip, so a narrowed window still lets it be read.
class PanelLabel : public QLabel {
 public:
  using QLabel::QLabel;

  void setPanelText(const QString& text) {
    setText(text);
    updateTip();
  }

  // The width the text has inside the frame: a framed label without an
  // indent of its own sets its text half an "x" in from the left.
  int textRoom() const {
    const int in = indent() >= 0 ? indent() : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QChar('x')) / 2 : 0);
    return contentsRect().width() - 2 * margin() - in;
  }

  // Wide enough for `sample` in full.
  int widthFor(const QString& sample) const {
    return width() - textRoom() + fontMetrics().horizontalAdvance(sample);
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QLabel::resizeEvent(e);
    updateTip();
  }

 private:
  void updateTip() {
    const bool cut = fontMetrics().horizontalAdvance(text()) > textRoom();
    const QString tip = cut ? text() : QString();
    if (toolTip() != tip) setToolTip(tip);
  }
};

}  // namespace

StatusBarWidget::StatusBarWidget(QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (int i = 1; i <= kPanels; ++i) {
    auto* label = new PanelLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setObjectName(QStringLiteral("panel%1").arg(i));
    if (i == 1) {
      // The progress and result texts take all the width the read-outs
      // leave; the minimum keeps the long texts from widening the window.
      label->setMinimumWidth(160);
      addWidget(label, 1);
    } else {
      // The read-outs take their own width; panels 6 and 7, which nothing
      // writes, none until they hold a text.
      if (i <= kReadOutPanels)
        label->setMinimumWidth(label->widthFor(QString::fromLatin1(i == 2 ? kBeamReadOut : kPointReadOut)));
      else
        label->hide();
      addWidget(label, 0);
    }
    panels_[i] = label;
  }
}

void StatusBarWidget::SetText(int panel, const std::string& text) {
  auto* label = static_cast<PanelLabel*>(Panel(panel));
  if (!label) return;
  label->setPanelText(QString::fromStdString(text));
  if (panel > kReadOutPanels) label->setVisible(!text.empty());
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

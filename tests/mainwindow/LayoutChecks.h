#pragma once
// A window's layout and its text boxes checked by what the user sees.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tarvel {

// What the user sees of a control, in its parent's coordinates: of a label
// its text where the label draws it, of a check box or an option button its
// mark and caption (the design's boxes may reach under the box beside or
// below them), of any other control the whole.
inline QRect ShownArea(const QWidget* w) {
  const auto* check = qobject_cast<const QCheckBox*>(w);
  const auto* option = qobject_cast<const QRadioButton*>(w);
  if (check || option) {
    QStyleOptionButton button;
    button.initFrom(w);
    button.text = check ? check->text() : option->text();
    const QStyle* style = w->style();
    const QRect mark = style->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                                             &button, w);
    const QRect contents = style->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                 &button, w);
    const QSize text(w->fontMetrics().horizontalAdvance(button.text), w->fontMetrics().height());
    const QRect caption = QStyle::alignedRect(w->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, text, contents);
    return (mark | caption).intersected(w->rect()).translated(w->pos());
  }
  const auto* label = qobject_cast<const QLabel*>(w);
  if (!label || label->text().isEmpty()) return w->geometry();
  const QFontMetrics metrics = label->fontMetrics();
  const QRect inside = label->contentsRect();
  const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
  const QSize text(metrics.horizontalAdvance(label->text()), metrics.height());
  return QStyle::alignedRect(label->layoutDirection(), alignment, text, inside).intersected(inside).translated(label->pos());
}

inline std::string ControlName(const QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName().toStdString();
  if (const auto* label = qobject_cast<const QLabel*>(w)) return "label \"" + label->text().toStdString() + "\"";
  return w->metaObject()->className();
}

inline std::string describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

using MeantOverlaps = std::vector<std::pair<const QWidget*, const QWidget*>>;

// The controls of `area` (its own children, but those hidden) show inside
// it, a frame's between its top line and its bottom line, and none covers
// another but the pairs the layout means to lie on each other. The controls
// of every frame in it are checked the same way.
inline void ExpectClearLayout(const QWidget* area, const MeantOverlaps& meant = {}) {
  QRect inside = area->rect();
  if (const auto* frame = qobject_cast<const QGroupBox*>(area)) {
    const QRect contents = frame->contentsRect();
    inside = QRect(QPoint(contents.left(), contents.top() + 1), QPoint(contents.right(), frame->rect().bottom() - 1));
  }
  std::vector<const QWidget*> controls;
  for (const QObject* child : area->children())
    if (const auto* w = qobject_cast<const QWidget*>(child); w && !w->isWindow() && !w->isHidden()) controls.push_back(w);
  auto isMeant = [&meant](const QWidget* a, const QWidget* b) {
    return std::any_of(meant.begin(), meant.end(), [&](const auto& pair) {
      return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
    });
  };
  for (size_t i = 0; i < controls.size(); ++i) {
    const QWidget* w = controls[i];
    SCOPED_TRACE(ControlName(area) + " > " + ControlName(w));
    EXPECT_TRUE(inside.contains(ShownArea(w)));
    for (size_t j = i + 1; j < controls.size(); ++j) {
      if (isMeant(w, controls[j])) continue;
      EXPECT_FALSE(ShownArea(w).intersects(ShownArea(controls[j]))) << "covers " << ControlName(controls[j]) << " " << describe(ShownArea(w)) << " " << describe(ShownArea(controls[j]));
    }
    if (qobject_cast<const QGroupBox*>(w)) ExpectClearLayout(w, meant);
  }
}

// Whether the box shows its text from the first character: over the width
// of the first few characters its picture is that of a box of its size that
// holds only those. Neither box may have the focus, whose caret would show.
inline bool ShowsTextFromItsStart(QLineEdit* box, int lead = 3) {
  QLineEdit twin(box->text().left(lead), box->parentWidget());
  twin.setFont(box->font());
  twin.setGeometry(box->geometry());
  twin.setCursorPosition(lead);
  const int width = twin.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  const QImage shown = box->grab().toImage(), expected = twin.grab().toImage();
  if (box->hasFocus() || width <= 0 || shown.size() != expected.size()) return false;
  return shown.copy(0, 0, width, shown.height()) == expected.copy(0, 0, width, expected.height());
}

}  // namespace tarvel

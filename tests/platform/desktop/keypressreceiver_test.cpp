/*
 * Checks which widget a key press is credited to when a window sees the same event at several
 * receivers. The answer is the widget itself for the first receiver in the window and null for the
 * rest, so one key press is not handled twice.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QWidget>

#include "platform/desktop/KeyPressReceiver.h"

using namespace tarvel;

namespace {

// A window with two boxes inside a group, the first one focused, and a
// second window.
struct Windows {
  QWidget window;
  // The raw pointers are owned by their Qt parents, so each parent has to be declared before its
  // children.
  QGroupBox* group = new QGroupBox(&window);
  QLineEdit* focused = new QLineEdit(group);
  QLineEdit* other = new QLineEdit(group);
  QWidget elsewhere;
  QLineEdit* elsewhereBox = new QLineEdit(&elsewhere);

  Windows() {
    window.show();
    focused->setFocus();
  }
};

TEST(KeyPressReceiver, OnlyTheFirstReceiverInTheWindowCounts) {
  Windows w;
  // The cases below mean nothing unless the focus is really on this box.
  ASSERT_EQ(w.window.focusWidget(), w.focused);
  struct Case {
    const char* what;
    QObject* watched;
    QWidget* receiver;
  };
  const Case cases[] = {
      {"the focus widget", w.focused, w.focused},
      {"a box without the focus", w.other, w.other},
      {"the group round the focus widget", w.group, nullptr},
      {"the window round the focus widget", &w.window, nullptr},
      {"a box of another window", w.elsewhereBox, nullptr},
      {"another window", &w.elsewhere, nullptr},
      {"no widget", qApp, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyPressReceiver(w.window, c.watched), c.receiver) << c.what;
}

TEST(KeyPressReceiver, AWindowWithoutFocusTakesItsOwnKeys) {
  QWidget window;
  auto* box = new QLineEdit(&window);
  // With no focus widget inside, the window is itself the first receiver.
  EXPECT_EQ(KeyPressReceiver(window, &window), &window);
  EXPECT_EQ(KeyPressReceiver(window, box), box);
}

}  // namespace

/*
 * Checks the status bar's panels, the message and input dialogs, and the conversion between twips
 * and pixels. The dialogs block their caller until answered, so each test first arms a timer that
 * finds the open dialog, reads or fills it and closes it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "platform/desktop/QtDialogs.h"
#include "platform/desktop/StatusBarWidget.h"
#include "platform/desktop/Twips.h"

using namespace tarvel;

TEST(StatusBarWidget, SevenPanelsNumberedFromOne) {
  StatusBarWidget bar;
  for (int i = 1; i <= 7; ++i) ASSERT_NE(bar.Panel(i), nullptr) << i;
  // Numbers outside 1..7 give a null panel; the texts set for them below are dropped without
  // touching a neighbour.
  EXPECT_EQ(bar.Panel(0), nullptr);
  EXPECT_EQ(bar.Panel(8), nullptr);
  bar.SetText(1, "Working on...default.tvl");
  bar.SetText(2, "MBm:47.28");
  bar.SetText(7, "last");
  bar.SetText(0, "dropped");
  bar.SetText(8, "dropped");
  EXPECT_EQ(bar.Text(1), "Working on...default.tvl");
  EXPECT_EQ(bar.Text(2), "MBm:47.28");
  EXPECT_EQ(bar.Text(3), "");
  EXPECT_EQ(bar.Text(7), "last");
  EXPECT_EQ(bar.Text(0), "");
  EXPECT_EQ(bar.Panel(2)->text(), QString("MBm:47.28"));
  // The panels are distinct labels in order.
  StatusBar& plain = bar;
  // Goes through the base interface, and must reach the same label as the widget's own call.
  plain.SetText(5, "12.5x");
  EXPECT_EQ(bar.Panel(5)->text(), QString("12.5x"));
  EXPECT_EQ(bar.Panel(4)->text(), QString());
}

namespace {

// Runs `act` on the modal dialog once it is up.
void whenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      // Stopped before `act` runs, so one call serves exactly one dialog and a later tick cannot
      // act on the next.
      timer->stop();
      // The timer is in the middle of its own signal here, so it may only be deleted later, from
      // the event loop.
      timer->deleteLater();
      act(w);
    }
  });
  timer->start();
}

void clickButton(QWidget* w, QMessageBox::StandardButton which) {
  auto* box = qobject_cast<QMessageBox*>(w);
  ASSERT_NE(box, nullptr);
  box->button(which)->click();
}

}  // namespace

TEST(QtDialogs, MessageBoxShowsTextTitleButtonsAndIconAndGivesTheAnswer) {
  QtDialogs d;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  whenModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    // Comes last, since the click closes the box whose properties are being read.
    clickButton(w, QMessageBox::Yes);
  });
  EXPECT_EQ(d.Message("Do you want to save to default.tvl?", "Tarvel 1.91", MsgButtons::YesNoCancel,
                      MsgIcon::Exclamation),
            MsgAnswer::Yes);
  EXPECT_EQ(title, QString("Tarvel 1.91"));
  EXPECT_EQ(text, QString("Do you want to save to default.tvl?"));
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

  struct Case {
    MsgButtons buttons;
    QMessageBox::StandardButton click;
    MsgAnswer answer;
  } cases[] = {
      {MsgButtons::YesNoCancel, QMessageBox::Cancel, MsgAnswer::Cancel},
      {MsgButtons::YesNo, QMessageBox::No, MsgAnswer::No},
      {MsgButtons::OkCancel, QMessageBox::Ok, MsgAnswer::Ok},
      {MsgButtons::Ok, QMessageBox::Ok, MsgAnswer::Ok},
  };
  for (const Case& c : cases) {
    // Armed anew for each case, because the timer is gone after one dialog.
    whenModal([&](QWidget* w) {
      icon = qobject_cast<QMessageBox*>(w)->icon();
      clickButton(w, c.click);
    });
    EXPECT_EQ(d.Message("m", "t", c.buttons, MsgIcon::None), c.answer);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
  }
}

TEST(QtDialogs, ClosingTheMessageBoxGivesClosed) {
  QtDialogs d;
  whenModal([](QWidget* w) { w->close(); });
  // Closing the window is told apart from pressing Cancel, and in the next call from pressing the
  // only button, Ok.
  EXPECT_EQ(d.Message("m", "t", MsgButtons::YesNoCancel, MsgIcon::Question), MsgAnswer::Closed);
  whenModal([](QWidget* w) { w->close(); });
  EXPECT_EQ(d.Message("m", "t", MsgButtons::Ok, MsgIcon::Information), MsgAnswer::Closed);
}

TEST(QtDialogs, InputBoxGivesTheTextOrNothingOnCancel) {
  QtDialogs d;
  QString label, title, shown;
  whenModal([&](QWidget* w) {
    auto* box = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(box, nullptr);
    label = box->labelText();
    title = box->windowTitle();
    shown = box->textValue();
    box->setTextValue("12.5");
    box->accept();
  });
  EXPECT_EQ(d.Input("Enter a new X value:", "New Bulkhead Width", "3.00"), std::optional<std::string>("12.5"));
  EXPECT_EQ(label, QString("Enter a new X value:"));
  EXPECT_EQ(title, QString("New Bulkhead Width"));
  EXPECT_EQ(shown, QString("3.00"));

  // Rejecting gives no value at all, not the suggested "3.00".
  whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  EXPECT_EQ(d.Input("p", "t", "3.00"), std::nullopt);
  // An emptied box is an empty answer, not a cancel.
  whenModal([](QWidget* w) {
    auto* box = qobject_cast<QInputDialog*>(w);
    box->setTextValue("");
    box->accept();
  });
  EXPECT_EQ(d.Input("p", "t", "3.00"), std::optional<std::string>(""));
}

TEST(Twips, ConvertAtTheScreenResolution) {
  const double dpi = ScreenDpiX();
  ASSERT_GT(dpi, 0);
  // 1440 twips are one inch, so they come to the screen's dots per inch, rounded to a whole pixel.
  EXPECT_EQ(TwipsToPixelsX(1440), static_cast<int>(std::lround(dpi)));
  EXPECT_EQ(TwipsToPixelsY(1440), static_cast<int>(std::lround(ScreenDpiY())));
  EXPECT_EQ(TwipsToPixelsX(0), 0);
  // Rounding to whole pixels loses up to half a pixel, so the way back may miss by a little. The
  // tolerance is one pixel in twips; at 96 dots per inch that is 15.
  EXPECT_NEAR(PixelsToTwipsX(TwipsToPixelsX(2880)), 2880, 1440 / dpi);
  const QRect r = TwipRect(1440, 720, 2880, 1361);
  EXPECT_EQ(r.left(), TwipsToPixelsX(1440));
  EXPECT_EQ(r.top(), TwipsToPixelsY(720));
  // Width and height are converted as lengths of their own, not as the difference of two rounded
  // edges, so the same twip size gives the same pixel size at any position.
  EXPECT_EQ(r.width(), TwipsToPixelsX(2880));
  EXPECT_EQ(r.height(), TwipsToPixelsY(1361));
}

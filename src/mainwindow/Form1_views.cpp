// View selection, true view, 3-D spin and the window's key strokes.
#include <QLineEdit>

#include "mainwindow/Form1.h"
#include "views/ViewCommands.h"

namespace tarvel {
namespace {

// The view commands hand the keyboard to the stem's station box, away from
// the button, picture or menu that was used.
void FocusStemStationBox(Form1& f) {
  if (f.Text1[0] && f.Text1[0]->isEnabled()) f.Text1[0]->setFocus();
}

}  // namespace

void Form1::Sections_Click() {
  ChooseMenuView(s, ShownView::Sections);
  FocusStemStationBox(*this);
}

void Form1::Profile_Click() {
  ChooseMenuView(s, ShownView::Profile);
  FocusStemStationBox(*this);
}

void Form1::Plan_Click() {
  ChooseMenuView(s, ShownView::Plan);
  FocusStemStationBox(*this);
}

void Form1::TrueView_Click() { ToggleTrueView(s); }

void Form1::Picture1_Click(int index) {
  ThumbnailClick(s, index);
  FocusStemStationBox(*this);
}

void Form1::Picture3_Click() {
  LogoClick(s);
  FocusStemStationBox(*this);
}

void Form1::Command1_Click() {
  SpinView(s, SpinAxis::X);
  FocusStemStationBox(*this);
}

void Form1::Command5_Click() {
  SpinView(s, SpinAxis::Y);
  FocusStemStationBox(*this);
}

void Form1::Command6_Click() {
  SpinView(s, SpinAxis::Z);
  FocusStemStationBox(*this);
}

void Form1::Form_KeyDown(int& keyCode, int) {
  if (!ViewArrowKey(s, keyCode)) return;
  FocusStemStationBox(*this);
  keyCode = 0;
}

}  // namespace tarvel

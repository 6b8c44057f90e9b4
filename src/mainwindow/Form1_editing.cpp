// Mouse editing of the main view, the offsets table and the VRML export.
#include "mainwindow/Form1.h"
#include "mainwindow/Form5.h"
#include "platform/desktop/Screen.h"
#include "views/Editing.h"
#include "views/OffsetsGrid.h"
#include "views/VrmlExport.h"

namespace tarvel {

void Form1::Picture2_MouseDown(const MouseEvent& e) { MainViewMouseDown(s, e); }
void Form1::Picture2_MouseMove(const MouseEvent& e) { MainViewMouseMove(s, *Picture2, e); }
void Form1::Picture2_MouseUp(const MouseEvent& e) { MainViewMouseUp(s, e); }
// The double-click comes without a press of its own: it works on the point
// that its first press picked.
void Form1::Picture2_DblClick() { MainViewDoubleClick(s); }
void Form1::LockBulkheads_Click() { LockBulkheadsToggle(s); }

void Form1::dummy8_Click() {
  if (OffsetsHelpShown.Num() == 0) {
    s.Dialog().Message(OffsetsHelpText(), "Offsets Table", MsgButtons::Ok, MsgIcon::None);
    OffsetsHelpShown = 1;
  }
  if (!OffsetsWindow) OffsetsWindow = new Form5(s, this);
  // A grid built for another chine count would name other offsets than its labels.
  if (!OffsetsWindow->Loaded() || OffsetsWindow->BuiltFor() != s.Chines()) OffsetsWindow->Form_Load();
  const QRect area = ScreenRect(OffsetsWindow);
  const QSize outer = OffsetsWindow->frameGeometry().size();
  OffsetsWindow->move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
  OffsetsWindow->show();
  OffsetsWindow->raise();
  OffsetsWindow->activateWindow();
}

void Form1::Command2_Click() { VrmlExport(s); }

}  // namespace tarvel

#pragma once
class QApplication;
class QFont;
class QWidget;

namespace tarvel {

// Creates the main window, runs its start-up sequence and the event loop.
int RunTarvel(QApplication& app);

// The windows' text font, 8.25 pt: a sans serif of the width the layouts
// were designed for, or a condensed one, so the design texts fit their
// controls.
QFont DesignFont(bool bold);

// Centres a window's outer frame on its screen, at the size its layout gives
// it (which may exceed the size set before it was first shown).
void CentreOnScreen(QWidget& window);

}  // namespace tarvel

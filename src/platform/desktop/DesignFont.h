#pragma once
#include <QFont>

namespace tarvel {

// The face the windows, the offsets grid and the drawing areas were laid out
// for: MS Sans Serif, 8.25 pt. Where it is not installed, a face with
// Arial's widths (Liberation Sans, which tools/setup.sh installs) keeps the
// design texts inside their boxes; the system face is the last resort.
// The Open dialog and the offsets table write in the bold weight.
QFont DesignFont(bool bold);

}  // namespace tarvel

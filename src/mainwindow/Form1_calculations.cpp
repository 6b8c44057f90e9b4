// The waterline, displacement, pitch, contours and heel items of the
// Calculations menu.
#include "hydrostatics/HeelRun.h"
#include "hydrostatics/WaterlineCommands.h"
#include "mainwindow/Form1.h"

namespace tarvel {

void Form1::EnterWaterline_Click() { EnterWaterlineClick(s, Hydro()); }
void Form1::displacement_Click() { DisplacementClick(s, Hydro()); }
void Form1::EnterPitch_Click() { EnterPitchClick(s, Hydro()); }
void Form1::Contours_Click() { ContoursClick(s, Hydro()); }
void Form1::EnterHeel_Click() { EnterHeelClick(s, Hydro()); }

}  // namespace tarvel

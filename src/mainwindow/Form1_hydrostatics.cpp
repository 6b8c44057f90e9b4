// The waterline slider, the results list and the water items.
#include <QScrollBar>

#include "hydrostatics/WaterlineHydrostatics.h"
#include "hydrostatics/WaterlineSlider.h"
#include "mainwindow/Form1.h"

namespace tarvel {

HydroSurfaces Form1::Hydro() { return HydroSurfaces{Picture2, {Picture1[0], Picture1[1], Picture1[2]}}; }

// The scroll bar only shows the model's slider: a move of it by the user
// becomes a new value of the model's slider, which runs the change steps.
void Form1::HScroll1_Change() { SetSliderValue(s, Hydro(), HScroll1->value()); }
void Form1::HScroll1_Scroll() { SetSliderValue(s, Hydro(), HScroll1->value()); }

void Form1::Freshwater_Click() { FreshwaterClick(s, Hydro()); }
void Form1::Seawater_Click() { SeawaterClick(s, Hydro()); }

}  // namespace tarvel

#include "model/ChinePoints.h"

namespace tarvel {

void DeriveChinePoints(SharedState&) {}
void Build3DPointSets(SharedState&) {}

void RunModelRepaint(SharedState& s) {
  DeriveChinePoints(s);
  Build3DPointSets(s);
}

}  // namespace tarvel

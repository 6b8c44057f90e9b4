#include "views/Logo.h"

namespace tarvel {

void DrawLogo(DrawingSurface& box) {
  box.Clear();
  if (box.WidthPx() <= 0 || box.HeightPx() <= 0) return;
  box.SetScale(0, 14, 10, 0);
  const Rgb darkBlue = StandardColour(1), blue = StandardColour(9), red = StandardColour(12),
            brown = StandardColour(6);
  // Water.
  for (double y = 1.0; y >= 0.4; y -= 0.6)
    for (double x = 0.5; x < 9.5; x += 2.0) {
      box.Line(x, y, x + 0.5, y + 0.3, blue);
      box.Line(x + 0.5, y + 0.3, x + 1.0, y, blue);
    }
  // Hull: sheer, chine and keel lines meeting at the stem.
  box.Line(1.0, 3.2, 9.2, 3.6, darkBlue);
  box.Line(1.6, 2.2, 9.2, 3.6, darkBlue);
  box.Line(2.6, 1.6, 9.2, 3.6, darkBlue);
  box.Line(1.0, 3.2, 1.6, 2.2, darkBlue);
  box.Line(1.6, 2.2, 2.6, 1.6, darkBlue);
  // Mast, boom and gaff with the sail between them.
  box.Line(5.0, 3.4, 5.0, 13.0, brown);
  box.Line(5.0, 4.6, 1.4, 4.4, brown);
  box.Line(5.0, 12.2, 2.2, 13.4, brown);
  box.Line(1.4, 4.4, 2.2, 13.4, red);
  box.Line(5.0, 4.6, 5.0, 12.2, red);
  box.Refresh();
}

}  // namespace tarvel

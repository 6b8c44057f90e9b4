#pragma once
#include "platform/DrawingSurface.h"

namespace tarvel {

// The program's logo: a hard-chine hull under a gaff sail, drawn in the
// logo picture's own scale (0..10 across, 0..14 up).
void DrawLogo(DrawingSurface& box);

}  // namespace tarvel

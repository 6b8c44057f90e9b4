#include "platform/desktop/DesignFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace tarvel {

QFont DesignFont(bool bold) {
  // Only installed faces are taken: asked for a missing one, the font
  // matcher would hand out its own default face, wider than the design.
  static const QStringList kFaces = {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                     QStringLiteral("Arial")};
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  for (const QString& face : kFaces) {
    if (QFontDatabase::hasFamily(face)) {
      font.setFamily(face);
      break;
    }
  }
  font.setPointSizeF(8.25);
  font.setBold(bold);
  return font;
}

}  // namespace tarvel

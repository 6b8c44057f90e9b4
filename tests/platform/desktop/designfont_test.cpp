#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>

#include "platform/desktop/DesignFont.h"
#include "platform/desktop/PaintSurface.h"

namespace tarvel {
namespace {

// The advance of a text in font units (2048 to the em), unhinted.
double advanceInUnits(QFont font, const QString& text) {
  font.setPixelSize(2048);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  return QFontMetricsF(font).horizontalAdvance(text);
}

TEST(DesignFont, IsTheDesignedSizeInEitherWeight) {
  for (bool bold : {false, true}) {
    const QFont font = DesignFont(bold);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
    EXPECT_EQ(font.bold(), bold);
    EXPECT_EQ(QFontInfo(font).bold(), bold);
  }
}

// Without the designed face, the texts keep the widths they were laid out
// for through a face with Arial's advances: "BH 4 transom" is 12520 units in
// Arial and 13315 in Arial Bold (the system's default face is wider).
TEST(DesignFont, WithoutTheDesignedFaceHasArialsWidths) {
  if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
    EXPECT_EQ(QFontInfo(DesignFont(false)).family(), QStringLiteral("MS Sans Serif"));
    GTEST_SKIP() << "the designed face is installed";
  }
  const struct {
    bool bold;
    double units;
  } cases[] = {{false, 12520}, {true, 13315}};
  for (const auto& c : cases) {
    const QFont font = DesignFont(c.bold);
    EXPECT_NEAR(advanceInUnits(font, QStringLiteral("BH 4 transom")), c.units, 1)
        << QFontInfo(font).family().toStdString() << (c.bold ? " bold" : "");
  }
}

TEST(DesignFont, TheDrawingSurfacesWriteInTheWindowsFace) {
  QImage image(40, 20, QImage::Format_RGB32);
  PaintSurface surface(&image);
  const QFont font = surface.Font();
  EXPECT_EQ(QFontInfo(font).family(), QFontInfo(DesignFont(false)).family());
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
  EXPECT_FALSE(font.bold());
  // Text has the foreground colour only.
  EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
}

}  // namespace
}  // namespace tarvel

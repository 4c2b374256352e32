/*
 * Builds the drop shadow, the screen object names and the rating-bar style sheet. Each call makes
 * its result afresh, and the skin path and window width are read at that moment.
 */
#include "ui/widgets/decorations/decorations.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>

#include "ui/shell/screenstate.h"
#include "world/skin/skinfiles.h"

QGraphicsDropShadowEffect* CreateDropShadowEffect() {
  auto* effect = new QGraphicsDropShadowEffect();
  effect->setColor(QColor(49, 49, 49, 255));
  effect->setBlurRadius(30);
  effect->setOffset(2, 2);
  return effect;
}

QString GetScreenObjectName() { return QStringLiteral("HomeScreen"); }

QString GetGameScreenObjectName() {
  switch (GetScreenWidthClass(g_ScreenWidth)) {
    case 1900:
      return QStringLiteral("GameScreen1900");
    case 1280:
      return QStringLiteral("GameScreen1280");
    default:
      return QStringLiteral("GameScreen");
  }
}

QString RatingBarStyle(int value) {
  QString path = GetSkinPath() + QStringLiteral("images/") + GetRatingBarImageName(value) + QStringLiteral(".png");
  // Backslashes are doubled before quotes are escaped. In the other order a"b would first become
  // a\"b and then a\\"b, whose bare quote ends the url.
  path.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QStringLiteral("QLabel { \tborder-image: url(\"%1\") stretch; }").arg(path);
}

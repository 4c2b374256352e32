/*
 * Checks that drop shadows come as fresh, unparented effects with a fixed look, and that the game
 * screen's object name steps with g_ScreenWidth.
 */
#include "ui/widgets/decorations/decorations.h"

#include <gtest/gtest.h>

#include <QGraphicsDropShadowEffect>
#include <QWidget>
#include <memory>

#include "ui/shell/screenstate.h"

TEST(Decorations, DropShadowForDialogsAndPanels) {
  QWidget panel;
  QGraphicsDropShadowEffect* shadow = CreateDropShadowEffect();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->parent(), nullptr);
  EXPECT_EQ(shadow->color(), QColor(49, 49, 49, 255));
  EXPECT_DOUBLE_EQ(shadow->blurRadius(), 30.0);
  EXPECT_EQ(shadow->offset(), QPointF(2, 2));
  panel.setGraphicsEffect(shadow);  // the panel owns and frees it
  EXPECT_EQ(panel.graphicsEffect(), shadow);
  // No widget takes this second effect, so the unique_ptr frees it. It must be a new object,
  // because a Qt effect can sit on only one widget at a time.
  std::unique_ptr<QGraphicsDropShadowEffect> second(CreateDropShadowEffect());
  EXPECT_NE(second.get(), shadow);
}

TEST(Decorations, ScreenObjectNamesByWidth) {
  EXPECT_EQ(GetScreenObjectName(), QStringLiteral("HomeScreen"));
  // 1279 and 1899 are the last widths below a step, 1280 and 1900 the first on it.
  const struct {
    quint16 width;
    const char* name;
  } cases[] = {{0, "GameScreen"},        {1024, "GameScreen"},     {1279, "GameScreen"},    {1280, "GameScreen1280"},
               {1899, "GameScreen1280"}, {1900, "GameScreen1900"}, {3840, "GameScreen1900"}};
  for (const auto& c : cases) {
    g_ScreenWidth = c.width;
    EXPECT_EQ(GetGameScreenObjectName(), QString::fromLatin1(c.name)) << c.width;
  }
  g_ScreenWidth = 0;
}

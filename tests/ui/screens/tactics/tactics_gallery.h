#pragma once
// Shared steps of the tactics screens' galleries.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>

#include "ui/screens/tactics/tacticsscreen.h"
#include "world/records/store/worldlists.h"

// With VKR_SHOTS_DIR set, writes the picture there as "<prefix>_<page>_<w>x<h>.png".
inline void SaveTacticsShot(const QImage& picture, const char* prefix, const char* page) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(QDir(shots).filePath(QStringLiteral("%1_%2_%3x%4.png")
                                                    .arg(QLatin1String(prefix), QLatin1String(page))
                                                    .arg(picture.width())
                                                    .arg(picture.height()))));
}

// The first team the current manager may not edit; -1 when he may edit them all.
inline int FirstTeamNotEditable() {
  for (int t = 0; t < g_TeamList.size(); ++t)
    if (g_TeamList[t] && !TacticsScreen::MayEditTeam(g_TeamList[t])) return t;
  return -1;
}

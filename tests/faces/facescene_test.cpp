/*
 * Checks, by tables over the portrait kind and one flag, which models are drawn and where the
 * camera stands.
 */
#include "faces/facescene.h"

#include <gtest/gtest.h>

#include <QStringList>

TEST(PortraitScene, ModelsDrawnByKindAndCaps) {
  const QStringList all = {"facehi", "visor", "helmet", "helmet_g", "upper", "cap", "jacket"};
  // Kind 0 wears "helmet". Kind 1 wears "helmet_g", or "cap" when caps are on. Kind 2 has the cap
  // either way. "visor" is drawn in none of the cases.
  const struct {
    quint32 kind;
    bool caps;
    QStringList drawn;
  } cases[] = {
      {0, false, {"facehi", "helmet", "upper"}}, {1, false, {"facehi", "helmet_g", "upper"}},
      {1, true, {"facehi", "upper", "cap"}},     {2, false, {"facehi", "cap", "jacket"}},
      {2, true, {"facehi", "cap", "jacket"}},
  };
  for (const auto& c : cases) {
    QStringList drawn;
    for (const QString& name : all)
      if (SceneDrawsModel(name, c.kind, c.caps)) drawn << name;
    EXPECT_EQ(drawn, c.drawn) << "kind " << c.kind << (c.caps ? " with caps" : "");
  }
}

TEST(PortraitScene, CameraByKindAndZoom) {
  // Zoom moves z from -600 to -775 and raises y for kinds 0 and 1, as from 52 to 110; kind 2 stays
  // at 0.
  const struct {
    quint32 kind;
    bool zoom;
    float y, z;
  } cases[] = {{0, false, 52, -600}, {1, false, 31, -600}, {2, false, 0, -600},
               {0, true, 110, -775}, {1, true, 90, -775},  {2, true, 0, -775}};
  for (const auto& c : cases) {
    const PortraitCamera camera = CameraForKind(c.kind, c.zoom);
    EXPECT_EQ(camera.y, c.y) << c.kind << c.zoom;
    EXPECT_EQ(camera.z, c.z) << c.kind << c.zoom;
  }
}

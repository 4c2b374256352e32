#pragma once
#include <QOpenGLFunctions>

#include "faces/facekit.h"

// Uploads image as an RGBA texture with its rows flipped (OpenGL's first row is the bottom),
// unpack alignment 1, linear filtering and repeat; into `name`, or a new name when it is 0.
// An empty image leaves the texture without pixels. Returns the name.
quint32 UploadFaceTexture(QOpenGLFunctions* gl, const CFaceImage& image, quint32 name);

// The camera of a portrait kind (0 skater, 1 goalie, 2 staff): height and distance.
struct PortraitCamera {
  float y;
  float z;
};
PortraitCamera CameraForKind(quint32 kind, bool zoomOut);

// Whether the scene draws model `name` for the kind with the caps setting.
bool SceneDrawsModel(const QString& name, quint32 kind, bool alwaysCaps);

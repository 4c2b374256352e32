#pragma once
#include <QString>

// Writes the face kit's data into facegenFolder ("3d", "skin", "hair", "facial_hair"): the twenty
// models with their textures, the control set "si.ctl", the reference face "fg0.fg", the 32 skin
// details, the hair and beard styles in five colours and the uniform templates; beside it, in
// "uniforms", three helmet decals. The same files every time. False with
// *problem set when a folder or file cannot be written.
bool WriteFaceKitData(const QString& facegenFolder, QString* problem);

#pragma once
#include <QColor>
#include <QDir>

#include "faces/facekit.h"

// The shipped helmet decals and team pictures: "uniforms" of the user data folder, set when the
// renderer starts.
extern QDir g_UniformsDir;

// Fills g_HelmetDecals from the files "helmet_default_<n>_<Name>.png" of g_UniformsDir (name
// order, letter case ignored; a number below 1 or a picture that does not load is left out).
bool LoadHelmetDecals();

// Red above 250 takes colour 1, else green above 250 colour 2, else blue above 250 colour 3;
// alpha stays.
void ApplyTeamColorMask(CFaceImage* image, const QColor& colour1, const QColor& colour2, const QColor& colour3);

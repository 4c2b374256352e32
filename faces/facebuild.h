#pragma once
#include "faces/facemodels.h"

// Recomputes a model's vertex normals from its morphed mesh: each triangle's and quad's unit
// normal added to its corners, then every sum made unit length.
void ComputeVertexNormals(CFaceModel* model);

// The weight of the eye models' stat morph for an eye morph value: 0.0325 per started hundredth
// of its size, 0.78 from 0.23 on.
float EyeMorphWeight(float value);

// The skin detail a face without its own skin uses: group 0 young (up to 32), 1 middle (33..50),
// 2 older; a stored index in the group's range is kept, else one is drawn. Returns the index into
// the renderer's 32 skin details.
int ChooseSkinDetail(int age, bool firstYoungOnly, qint16* group, qint16* index);

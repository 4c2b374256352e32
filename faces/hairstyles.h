#pragma once
#include <QList>

#include "faces/facemodels.h"

// The styles in file order (hair) and in name order (beards); owned by the lists.
extern QList<CHairStyle*> g_HairStyles;
extern QList<CHairStyle*> g_BeardStyles;
extern QList<CHelmetDecal*> g_HelmetDecals;

// Read "facegen/hair" and "facegen/facial_hair" of the custom data folder; false when a folder is
// missing.
bool load_hairs();
bool load_beards();

// Stores `frequency` as the draw weight of the beard style at `index` of g_BeardStyles and says
// WorldOptionsEdited when it changed; 0 keeps the style from being drawn. False, with nothing
// changed, without a style there or for a weight outside 0 to 32767.
bool SetBeardStyleFrequency(int index, int frequency);

// Orders beard styles by name, by character code.
bool SortBeardStylesByNameAsc(const CHairStyle* a, const CHairStyle* b);

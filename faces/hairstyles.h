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

// Orders beard styles by name, by character code.
bool SortBeardStylesByNameAsc(const CHairStyle* a, const CHairStyle* b);

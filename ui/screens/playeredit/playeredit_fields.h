#pragma once
#include "world/players/playeredit.h"

// Object names of the player editor's fields that its load and save walk besides the attributes.

// The six position spin boxes, goalie first (the order of the position ratings).
extern const char* const kEditorPositionFields[kEditedPositions];

#pragma once
#include <QString>

class CPerson;
class QDir;

// The picture menu's edits of a person's face, as operations of the face layer.

// Reads a face file into a face of its own first: a bad file leaves the person's face and portrait
// as they were and answers false. On success his portrait is reset in `folder` and the new face
// stands as a photofit.
bool ImportFaceFile(CPerson& person, const QString& file, QDir* folder);

// The facial type, kept to 1..5 ("Not set" stands for the first), with the portrait reset in
// `folder`; a player's changed type marks both his pictures for an update.
void SetPersonFacialType(CPerson& person, int type, bool isPlayer, QDir* folder);

// The developer tools' weight step: ten more.
void AddPersonWeight(CPerson& person);

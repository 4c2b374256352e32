// The pre-step: penalties started, strength, goalie pulls and line changes before each play.
#include "sim/sim.h"

QStringList CSim::PreStep() { return {}; }
void CSim::RemoveExtraSkater(int side) {}
void CSim::AddExtraAttacker(int side) {}
CPlayer* CSim::PickFaceoffSubstitute(int side) { return nullptr; }
bool CSim::ChooseBreakawayShot(const CPlayer* skater, const CPlayer* goalie) { return true; }
CPlayer* CSim::PickRandomOnIcePlayer(int side) { return nullptr; }

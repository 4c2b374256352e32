// Signing steps that other operations call. Not built yet: they change nothing.
#include "world/players/player.h"

void CPlayer::AssignJerseyNumber(bool /*force*/) {}

void CPlayer::CreateFranchiseContract(bool /*professionalTerms*/, quint16 /*length*/, bool /*noEntryLevel*/,
                                      bool /*atLeastOneYear*/, int /*demandContext*/) {}

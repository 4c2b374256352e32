// Daily and monthly player steps of the day advance that are not built yet.
#include "world/players/player.h"

void CPlayer::ExpireDraftRights(bool /*collegeRule*/) {}
quint16 CPlayer::CalcStayHomeValue() { return stayHomeValue; }
void CPlayer::AgeMoodEventsDaily() {}
void CPlayer::CheckIceTime() {}
void CPlayer::AgeOtherTeamsReports() {}
void CPlayer::RollHeightGrowth() {}
QString CPlayer::ApplySkillDecline(bool /*report*/) { return QString(); }
QString CPlayer::ApplyPhysicalDecline(bool /*report*/) { return QString(); }
QString CPlayer::ApplyMentalDecline(bool /*report*/) { return QString(); }

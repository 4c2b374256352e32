// Play-by-play phrase builders of the game record. The template file is not read yet: every
// category draws an empty text, and the faceoff lines carry only their prefix.
#include <QCoreApplication>

#include "world/records/game.h"

namespace {
QString FaceoffPrefix() { return QCoreApplication::translate("CGame", "Faceoff: "); }
}  // namespace

QString CGame::GetCommentary1() const { return {}; }
QString CGame::GetCommentary447(const CTeam*, const CTeam*) const { return {}; }
QString CGame::GetCommentary448() const { return {}; }
QString CGame::GetCommentary449(const CPerson*, const CTeam*) const { return {}; }
QString CGame::GetCommentary450(const CPlayer*) const { return {}; }

QString CGame::GetFaceoffWonText(const CPlayer*, const CPlayer*) const { return FaceoffPrefix(); }
QString CGame::GetFaceoffResultText(const CPlayer*, const CPlayer*) const { return FaceoffPrefix(); }

QString CGame::GetCommentary498(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary499(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary500(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary501(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary502(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary496(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary497(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary253(const CPlayer*, const CPlayer*) const { return {}; }

QString CGame::GetCommentary508(const CPlayer*, const CTeam*) const { return {}; }
QString CGame::GetCommentary464(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary465(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary466(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary467(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary468(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary469(const CPlayer*, const CPlayer*) const { return {}; }

// Shot handler.
QString CGame::GetCommentary505(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary483(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary490(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary493(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary494(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary485(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary486(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary487(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary488(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary489(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary238(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary509(const CPlayer*) const { return {}; }

// Missed shots, blocked shots and the races after them.

// Saves and rebounds.
QString CGame::GetCommentary422(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary423(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary424(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary426(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary427(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary428(const CPlayer*, const CPlayer*) const { return {}; }

// Goals.
QString CGame::GetCommentary241(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary506(const CPlayer*) const { return {}; }
QString CGame::GetCommentary451(const CPlayer*) const { return {}; }
QString CGame::GetCommentary453(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary452(const CPlayer*) const { return {}; }

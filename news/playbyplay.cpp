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
QString CGame::GetCommentary242(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary243(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary349(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary350(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary351(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary352(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary353(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary354(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary355(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary356(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary357(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary358(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary359(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary360(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary361(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary362(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary363(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary364(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary365() const { return {}; }
QString CGame::GetCommentary366(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary367(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary368() const { return {}; }
QString CGame::GetCommentary369() const { return {}; }
QString CGame::GetCommentary370() const { return {}; }
QString CGame::GetCommentary371() const { return {}; }
QString CGame::GetCommentary372() const { return {}; }
QString CGame::GetCommentary373(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary374(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary375() const { return {}; }
QString CGame::GetCommentary376() const { return {}; }
QString CGame::GetCommentary377() const { return {}; }
QString CGame::GetCommentary378() const { return {}; }
QString CGame::GetCommentary379() const { return {}; }
QString CGame::GetCommentary380(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary381(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary382() const { return {}; }
QString CGame::GetCommentary383() const { return {}; }
QString CGame::GetCommentary384() const { return {}; }
QString CGame::GetCommentary385() const { return {}; }
QString CGame::GetCommentary386(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary387(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary388(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary389(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary390(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary392(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary393(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary394(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary395(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary397(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary398(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary401(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary402(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary403(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary404(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary405(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary406(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary407(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary408(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary409(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary410(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary411(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary412(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary413(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary414(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary415(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary416(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary417(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary418(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary419(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary420(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary421(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary507(const CPlayer*, const CPlayer*) const { return {}; }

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

// Penalties.
QString CGame::GetCommentary504() const { return {}; }

// Fights.
QString CGame::GetCommentary510(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary511(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary516(const CPlayer*, const CPlayer*) const { return {}; }

// Hits, takeaways and giveaways.
QString CGame::GetCommentary250(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary251(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary252(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary480(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary481(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary482(const CPlayer*, const CPlayer*) const { return {}; }

// Stoppages.
QString CGame::GetCommentary254(const CPlayer*) const { return {}; }
QString CGame::GetCommentary255(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary503(const CPlayer*, const CPlayer*) const { return {}; }

// Passes and breakaways.
QString CGame::GetCommentary454(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary459(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary455(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary456(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary457(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary340(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary458(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary463(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary461(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary462(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary460(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary344(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary343(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary347(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary342(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary346(const CPlayer*, const CPlayer*) const { return {}; }

// Puck moves.
QString CGame::GetCommentary323(const CPlayer*) const { return {}; }
QString CGame::GetCommentary324(const CPlayer*) const { return {}; }
QString CGame::GetCommentary325(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary328(const CPlayer*) const { return {}; }
QString CGame::GetCommentary329(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary330(const CPlayer*) const { return {}; }
QString CGame::GetCommentary332(const CPlayer*) const { return {}; }
QString CGame::GetCommentary333(const CPlayer*, const CPlayer*) const { return {}; }
QString CGame::GetCommentary334(const CPlayer*) const { return {}; }
QString CGame::GetCommentary335(const CPlayer*) const { return {}; }
QString CGame::GetCommentary336(const CPlayer*) const { return {}; }
QString CGame::GetCommentary337(const CPlayer*) const { return {}; }
QString CGame::GetCommentary338(const CPlayer*) const { return {}; }
QString CGame::GetCommentary470(const CPlayer*) const { return {}; }
QString CGame::GetCommentary471(const CPlayer*) const { return {}; }
QString CGame::GetCommentary472(const CPlayer*) const { return {}; }
QString CGame::GetCommentary477(const CPlayer*) const { return {}; }
QString CGame::GetCommentary478(const CPlayer*) const { return {}; }
QString CGame::GetCommentary479(const CPlayer*) const { return {}; }

// Dump-ins, clears and icing.
QString CGame::GetCommentary432(const CPlayer*) const { return {}; }
QString CGame::GetCommentary434(const CPlayer*) const { return {}; }
QString CGame::GetCommentary435(const CPlayer*) const { return {}; }
QString CGame::GetCommentary436(const CPlayer*) const { return {}; }
QString CGame::GetCommentary437(const CPlayer*) const { return {}; }
QString CGame::GetCommentary438(const CPlayer*, const CTeam*, const CTeam*) const { return {}; }
QString CGame::GetCommentary439(const CPlayer*, const CTeam*, const CTeam*) const { return {}; }
QString CGame::GetCommentary440(const CPlayer*, const CTeam*, const CTeam*) const { return {}; }
QString CGame::GetCommentary441(const CPlayer*, const CTeam*, const CTeam*) const { return {}; }
QString CGame::GetCommentary442(const CPlayer*, const CTeam*, const CTeam*) const { return {}; }
QString CGame::GetCommentary443(const CPlayer*, const CTeam*, const CTeam*) const { return {}; }
QString CGame::GetCommentary444(const CPlayer*, const CTeam*, const CTeam*) const { return {}; }

// Post-step: injuries.

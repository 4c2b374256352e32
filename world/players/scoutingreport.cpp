#include "world/players/scoutingreport.h"

#include "world/players/playerfileversions.h"
#include "world/records/store/streamutil.h"

namespace {
// The report's items in stream order, gated by the version of the enclosing player file.
template <class Io, class R>
void TransferScoutingReport(Io& io, R& r) {
  using namespace PlayerFileVersion;
  io(kFirst, r.reportId);
  io(kFirst, r.playerId);
  io(kFirst, r.scoutId);
  io.Ymd(kFirst, r.date);  // an impossible date, such as 0-0-0, stays null
  io.template Dropped<quint16>(kFirst, kWithoutScoutingReportValues, 3);
  io(kFirst, r.accurate);
  io(kFirst, r.abilityEstimate);
  io(kFirst, r.potentialEstimate);
  io(kWithScoutingReportTeam, r.teamId);
  io(kWithScoutingReportTexts, r.state);
  io(kWithScoutingReportTexts, r.error);
  io(kWithScoutingReportTexts, r.secondError);
  io(kWithScoutingReportTexts, r.strengthsText);
  io(kWithScoutingReportTexts, r.weaknessesText);
  io(kWithScoutingReportTexts, r.personalityText);
  io(kWithScoutingReportTexts, r.abilityText);
  io(kWithScoutingReportTexts, r.potentialText);
  io(kWithScoutingReportTexts, r.recommendationText);
}
}  // namespace

void CScoutingReport::Read(QDataStream& in, qint32 version) {
  VersionedStreamReader reader(in, version);
  TransferScoutingReport(reader, *this);
}

void CScoutingReport::Write(QDataStream& out) const {
  VersionedStreamWriter writer(out);
  TransferScoutingReport(writer, *this);
}

void CScoutingReport::Compose(CPlayer* /*player*/, CTeam* /*team*/, CPersonal* /*scout*/, bool /*fromPlayerError*/,
                              bool /*stampDate*/) {}

void CScoutingReport::UpdateEstimates(CPlayer* /*player*/, CTeam* /*team*/, double /*abilityAccuracy*/,
                                      double /*potentialAccuracy*/) {}

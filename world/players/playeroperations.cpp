// Small operations on a player record: dressing for the next game, draft-record rows, rights
// entries, potentials from a master database's star codes and the dispersal of a merging
// league's players.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/rightsindex.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
constexpr qint32 kMergerLeague = 0;  // the league whose rights keep a merging player out
constexpr int kStarCodeStep = 50;    // potential points per star of a code
constexpr int kSkippedBirthYears[] = {1959, 1960};

// -(50 c) less a draw of 0..49; `potential` stays for a code that is no star code.
void SetPotentialFromStars(qint32& potential, qint32 code) {
  if (code >= 0) return;
  potential = -(kStarCodeStep * code) - RandIndex(kStarCodeStep);
}

// The receiving team (1-4) of a player of the franchise team with this second abbreviation;
// 0 for a team that sends nobody. Draws the roll only for the teams that split their players.
int ReceivingTeamNumber(const QString& abbreviation) {
  struct Fixed {
    const char* abbreviation;
    int number;
  };
  static const Fixed kFixed[] = {{"EMO", 1}, {"WNW", 2}, {"NEN", 3}, {"QUE", 4}};
  for (const Fixed& f : kFixed)
    if (abbreviation == QLatin1String(f.abbreviation)) return f.number;
  struct Split {
    const char* abbreviation;
    int above;  // the roll that sends him to the higher number
    int higher;
  };
  static const Split kSplit[] = {{"IND", 75, 2}, {"CIN", 50, 3}, {"OTO", 25, 4}};
  for (const Split& s : kSplit)
    if (abbreviation == QLatin1String(s.abbreviation)) return RandPercent() > s.above ? s.higher : s.higher - 1;
  return 0;
}
}  // namespace

int CPlayer::DressForGame() {
  const CTeam* own = GetTeamByIndex(team);
  const CLeague* league = own ? GetLeagueByIndex(own->league) : nullptr;
  const CLeagueRules* rules = RulesOf(league);
  if (!rules) return kDressRefusedFull;
  int dressedCount = 0;
  int dressedForeigners = 0;
  for (const CPlayer* other : RosterCandidates(team)) {
    if (other->removed || other->team != team || !other->dressed) continue;
    ++dressedCount;
    if (league->IsPlayerForeigner(other, own)) ++dressedForeigners;
  }
  if (dressedCount >= rules->playersDressed) return kDressRefusedFull;
  if (dressedForeigners >= rules->GetMaxForeignPlayers(own) && league->IsPlayerForeigner(this, own))
    return kDressRefusedForeigner;
  dressed = true;
  changed = 1;
  return kDressed;
}

void CPlayer::UndressForGame() {
  dressed = false;
  changed = 1;
  if (CTeam* own = GetTeamByIndex(team)) own->RemoveFromLines(id);
}

quint16 CPlayer::GetDraftRecordCount() const {
  return static_cast<quint16>(std::min<int>(draftRecordRows, draftRecords.size() / kDraftRecordFields));
}

qint32 CPlayer::GetDraftRecordValue(int row, int column) const {
  if (row < 0 || row >= GetDraftRecordCount() || column < 0 || column >= kDraftRecordFields) return kNoIndex;
  return draftRecords.at(row * kDraftRecordFields + column);
}

void CPlayer::SetDraftRecordValue(int row, int column, qint32 value) {
  if (row < 0 || row >= GetDraftRecordCount() || column < 0 || column >= kDraftRecordFields) return;
  draftRecords[row * kDraftRecordFields + column] = value;
}

void CPlayer::AddDraftRecordRow() {
  for (int i = 0; i < kDraftRecordFields; ++i) draftRecords << 0;
  draftRecordRows = static_cast<quint16>(std::min(draftRecords.size() / kDraftRecordFields, 65535));
}

void CPlayer::RemoveDraftRecordRow(int row) {
  const int first = row * kDraftRecordFields;
  if (row < 0 || first >= draftRecords.size()) return;
  const int last = std::min(first + kDraftRecordFields, draftRecords.size());
  draftRecords.erase(draftRecords.begin() + first, draftRecords.begin() + last);
  draftRecordRows = static_cast<quint16>(std::min(draftRecords.size() / kDraftRecordFields, 65535));
}

void CPlayer::RemoveDraftRecord(int fromYear) {
  for (int row = draftRecords.size() / kDraftRecordFields - 1; row >= 0; --row)
    if (draftRecords.at(row * kDraftRecordFields + 1) >= fromYear) RemoveDraftRecordRow(row);
}

void CPlayer::SetRightsEntry(int index, qint32 value) {
  if (index < 0 || index >= rights.size()) return;
  rights[index].first = value;
  NoteRightsChange(this);
}

void CPlayer::SetDefensivePotentialFromStars(qint32 code) { SetPotentialFromStars(defensivePotential, code); }

void CPlayer::SetOffensivePotentialFromStars(qint32 code) { SetPotentialFromStars(offensivePotential, code); }

void CPlayer::SetGoaliePotentialFromStars(qint32 code) { SetPotentialFromStars(goaliePotential, code); }

void CPlayer::AddToMergerDispersal(QList<qint32>& dispersal) {
  const int birthYear = GetBirthDate().year();
  if (std::find(std::begin(kSkippedBirthYears), std::end(kSkippedBirthYears), birthYear) !=
      std::end(kSkippedBirthYears))
    return;
  if (GetRightsTeam(kMergerLeague) >= 0) return;
  if (rosterStatus == kRosterCapNotCounted) {
    SetRightsTeam(kMergerLeague, kRightsReleased);
    return;
  }
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  if (!franchise) return;
  const int number = ReceivingTeamNumber(franchise->GetSecondAbbreviation());
  if (number > 0) dispersal << id << number;
}

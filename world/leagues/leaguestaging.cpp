/*
 * Keeps an editable copy of one league's structure, apart from the world's own records. Reset
 * comes first: it fills the names, the full list of 32 division slots that the other edits index,
 * and a stage entry for each world team. An edit then changes names and team places together, so
 * that conference c owns slots 4c to 4c + 3, and a removal is also logged. A new team exists as an
 * owned CTeam and as a stage entry, joined by an id past the end of the world's list.
 */
#include "world/leagues/leaguestaging.h"

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

StagedTeam StageOf(const CTeam& team, double mark) {
  StagedTeam s;
  s.id = team.id;
  s.names = QStringList{team.name, team.nickname, team.abbreviation};
  s.conference = team.conference;
  s.division = team.division;
  s.removalMark = mark;
  return s;
}

constexpr int kDraftPickYears = 4;

}  // namespace

LeagueStaging::LeagueStaging() = default;
// Defined here, where team.h is included, because destroying the unique_ptrs of m_newTeams needs
// the complete CTeam.
LeagueStaging::~LeagueStaging() = default;

void LeagueStaging::Reset(const CLeague& league) {
  leagueId = league.id;
  conferenceNames.clear();
  for (const QString& name : league.conferenceNames)
    if (!name.isEmpty() && conferenceNames.size() < kConferenceSlots) conferenceNames << name;
  divisionNames.clear();
  for (int s = 0; s < kDivisionSlots; ++s) divisionNames << league.GetDivisionName(s);
  teams.clear();
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team) teams << StageOf(*team, kNoMark);
}

// A world team's membership is read from its live record, not from its stage; every new team
// counts as the league's.
template <class Act>
void LeagueStaging::ForLeagueTeams(Act act) {
  for (StagedTeam& s : teams) {
    const CTeam* team = GetTeamByIndex(s.id);
    if (team && team->league == leagueId) act(s);
  }
  for (StagedTeam& s : newTeamStages) act(s);
}

bool LeagueStaging::AddConference() {
  const int free = conferenceNames.indexOf(QString());
  if (free >= 0) {
    conferenceNames[free] = QStringLiteral("New Conference");
    return true;
  }
  if (conferenceNames.size() >= kConferenceSlots) return false;
  conferenceNames << QStringLiteral("New Conference");
  return true;
}

bool LeagueStaging::AddDivision(int conference) {
  if (conference < 0 || conference >= kConferenceSlots) return false;
  for (int s = conference * kDivisionsPerConference; s < (conference + 1) * kDivisionsPerConference; ++s) {
    if (divisionNames.at(s).isEmpty()) {
      divisionNames[s] = QStringLiteral("New Division");
      return true;
    }
  }
  return false;
}

bool LeagueStaging::RemoveConference(int c) {
  if (c < 0 || c >= conferenceNames.size()) return false;
  // The index is the one valid after the removals before it: conference 1 removed twice means the
  // first 1 and 2, so the log depends on its order.
  m_removals << LeagueStructureRemoval{true, c};
  const int first = c * kDivisionsPerConference;
  // Removing conference 1 moves the names of slots 8-31 to 4-27 and empties 28-31; a team in
  // conference 2, slot 9, goes to conference 1, slot 5.
  for (int s = first; s < kDivisionSlots; ++s) {
    const int from = s + kDivisionsPerConference;
    divisionNames[s] = from < kDivisionSlots ? divisionNames.at(from) : QString();
  }
  ForLeagueTeams([c](StagedTeam& s) {
    if (s.conference == c) {
      s.conference = s.division = -1;
    } else if (s.conference > c) {
      if (s.division >= 0) s.division -= kDivisionsPerConference;
      s.conference -= 1;
    }
  });
  conferenceNames.removeAt(c);
  // The empty name keeps the list's length, and AddConference fills it before it appends another.
  conferenceNames << QString();
  return true;
}

bool LeagueStaging::RemoveDivision(int slot) {
  if (slot < 0 || slot >= kDivisionSlots) return false;
  m_removals << LeagueStructureRemoval{false, slot};
  const int conference = slot / kDivisionsPerConference;
  const int end = (conference + 1) * kDivisionsPerConference;
  // Only this conference's slots move: removing slot 5 puts 6 into 5 and 7 into 6, and empties 7.
  for (int s = slot; s < end - 1; ++s) divisionNames[s] = divisionNames.at(s + 1);
  divisionNames[end - 1].clear();
  ForLeagueTeams([slot, conference](StagedTeam& s) {
    if (s.division == slot) {
      s.conference = s.division = -1;
    } else if (s.conference == conference && s.division > slot) {
      s.division -= 1;
    }
  });
  return true;
}

CTeam* LeagueStaging::AddTeam(int slot) {
  if (slot < 0 || slot >= kDivisionSlots) return nullptr;
  auto team = std::make_unique<CTeam>();
  // With 30 world teams and 2 staged ones the id is 32. FindMutable and RemoveTeamNow tell new
  // teams from the world's by this range.
  team->id = g_TeamList.size() + int(m_newTeams.size());
  team->name = QStringLiteral("Teamname");
  team->nickname = QStringLiteral("Teamnick");
  team->abbreviation = QStringLiteral("Abb");
  team->league = leagueId;
  int named = 0;
  for (const QString& name : qAsConst(divisionNames))
    if (!name.isEmpty()) ++named;
  bool conferences = false;
  for (const QString& name : qAsConst(conferenceNames))
    if (!name.isEmpty()) conferences = true;
  if (conferences) {
    // With named divisions slot 5 means conference 1, division 5; with none named it is the
    // conference itself, and the division is 0.
    team->conference = named > 0 ? slot / kDivisionsPerConference : slot;
    team->division = named > 0 ? slot : 0;
  } else {
    team->conference = 0;
    team->division = named > 0 ? slot : 0;
  }
  // Only the new team gets picks: rebuilding the others' tables would hand traded picks back.
  const CLeague* league = GetLeagueByIndex(leagueId);
  const CDraft* draft = league ? GetDraftByIndex(league->draftIndex) : nullptr;
  if (draft && team->draftPickCount != kDraftPickYears * draft->rounds) team->InitDraftPicks(true);
  // Must precede the move below, which leaves `team` null. The returned pointer stays owned by
  // m_newTeams and is valid until Clear.
  newTeamStages << StageOf(*team, kNewTeamMark);
  m_newTeams.push_back(std::move(team));
  return m_newTeams.back().get();
}

StagedTeam* LeagueStaging::FindMutable(qint32 team) {
  if (team >= 0 && team < g_TeamList.size()) {
    for (StagedTeam& s : teams)
      if (s.id == team) return &s;
    return nullptr;
  }
  for (StagedTeam& s : newTeamStages)
    if (s.id == team) return &s;
  return nullptr;
}

const StagedTeam* LeagueStaging::Find(qint32 team) const { return const_cast<LeagueStaging*>(this)->FindMutable(team); }

const QList<CTeam*> LeagueStaging::NewTeams() const {
  QList<CTeam*> list;
  for (const auto& team : m_newTeams) list << team.get();
  return list;
}

bool LeagueStaging::MarkTeamForRemoval(qint32 team) {
  StagedTeam* s = FindMutable(team);
  if (!s) return false;
  s->removalMark = kRemovalMark;
  return true;
}

bool LeagueStaging::RemoveTeamNow(qint32 team) {
  if (team >= 0 && team < g_TeamList.size()) {
    CTeam* club = g_TeamList.at(team);
    if (!club || club->league != leagueId) return false;
    club->RemoveFromLeague();
    return true;
  }
  bool found = false;
  for (const auto& staged : m_newTeams) {
    if (staged->id != team) continue;
    // The team is only switched off: it stays in NewTeams and keeps its stage entry.
    staged->active = false;
    found = true;
  }
  return found;
}

// Destroys the new teams, so pointers from AddTeam or NewTeams must not be used afterwards. Edited
// names and places stay until the next Reset.
void LeagueStaging::Clear() {
  m_removals.clear();
  m_newTeams.clear();
  newTeamStages.clear();
  for (StagedTeam& s : teams) s.removalMark = kNoMark;
}

#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "world/leagues/leagueedit.h"
#include "world/records/store/fwd.h"

// A team's place in the league as the editor stages it.
struct StagedTeam {
  qint32 id = -1;
  QStringList names;  // name, nickname, abbreviation
  int conference = -1;
  int division = -1;  // a division slot, 4 x conference + d; -1 none
  double removalMark = -1.0;
};

// The league editor's staged structure: conference and division names, each team's staged
// conference and division, teams marked for removal, new teams, and the removals the save
// applies in the order they were staged. Nothing reaches the world until the save, except
// RemoveTeamNow.
class LeagueStaging {
 public:
  static constexpr int kConferenceSlots = 8;
  static constexpr int kDivisionSlots = 32;
  static constexpr int kDivisionsPerConference = 4;
  static constexpr double kNoMark = -1.0;
  static constexpr double kRemovalMark = -99999.0;
  static constexpr double kNewTeamMark = 0.0;

  LeagueStaging();
  ~LeagueStaging();
  LeagueStaging(const LeagueStaging&) = delete;
  LeagueStaging& operator=(const LeagueStaging&) = delete;

  // The names and every world team's staged fields from the league; the removals and the new
  // teams stay until Clear.
  void Reset(const CLeague& league);
  // The first empty conference name, or a new one while fewer than eight, is "New Conference".
  bool AddConference();
  // The first empty division slot of the conference is "New Division"; false when all four are named.
  bool AddDivision(int conference);
  // Stage a removal: later slots move down, the teams of the removed slot lose their place.
  bool RemoveConference(int conference);
  bool RemoveDivision(int slot);
  // A new team in the division slot (or conference, by what is named), with picks of the
  // league's first draft; it stays staged and never joins the world.
  CTeam* AddTeam(int slot);
  // Marks a world team, or else a staged new team, for removal.
  bool MarkTeamForRemoval(qint32 team);
  // A world team of the league leaves it at once (CTeam::RemoveFromLeague); a staged team of
  // that id becomes inactive.
  bool RemoveTeamNow(qint32 team);
  // After a save: no removals, no new teams, no marks.
  void Clear();

  const QList<LeagueStructureRemoval>& Removals() const { return m_removals; }
  const StagedTeam* Find(qint32 team) const;
  const QList<CTeam*> NewTeams() const;

  qint32 leagueId = -1;
  QStringList conferenceNames;  // at most kConferenceSlots
  QStringList divisionNames;    // kDivisionSlots
  QList<StagedTeam> teams;      // every team of the world, in list order
  QList<StagedTeam> newTeamStages;

 private:
  StagedTeam* FindMutable(qint32 team);
  // The staged teams of the league: the world's, then the new ones.
  template <class Act>
  void ForLeagueTeams(Act act);

  QList<LeagueStructureRemoval> m_removals;
  std::vector<std::unique_ptr<CTeam>> m_newTeams;
};

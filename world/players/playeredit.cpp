/*
 * Changes players by index: small setters for one field, a whole-sheet editor and the creation of
 * a requested player. The setters turn away an unknown player or an out-of-range value before
 * writing, then report through Edited. ReadPlayerEdits copies a player into a PlayerEdits and
 * ApplyPlayerEdits writes such a sheet back, so the two must agree on units, attribute names and
 * the league positions that key the rights. Applying has a fixed order: the old team and franchise
 * are left while their ids still stand, roster, contract and rights follow from the new ids, and
 * ratings and scouting reports are recomputed after the attributes.
 */
#include "world/players/playeredit.h"

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/scoutingreport.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Marks him changed and says so once.
void Edited(CPlayer& player) {
  player.changed = 1;
  EmitWorldEvent(PlayerEdited{player.id});
}

}  // namespace

// Both limits are allowed numbers. A number already worn by a teammate is not looked for here.
bool SetPlayerJersey(qint32 player, int number) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p || number < kMinEditableJersey || number > kMaxEditableJersey) return false;
  p->jersey = quint16(number);
  Edited(*p);
  return true;
}

// Writes the position alone and leaves the position ratings as they are. ApplyPlayerEdits takes
// the position anew from GetBestPosition, so a choice made here lasts only until the next full
// edit.
bool SetPlayerPosition(qint32 player, int position) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p || position < kPositionGoalie || position > kPositionRightWing) return false;
  p->position = position;
  Edited(*p);
  return true;
}

bool SetPlayerTrainingFocus(qint32 player, int focus) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p || focus < 0 || focus > kMaxPrimaryTrainingFocus) return false;
  p->primaryTrainingFocus = focus;
  Edited(*p);
  return true;
}

// The bound is a count, so the last valid role is kMajorRoleCount - 1; the training focus above is
// checked against a maximum that is itself valid.
bool SetPlayerMajorRole(qint32 player, int role) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p || role < 0 || role >= kMajorRoleCount) return false;
  p->SetPlayerType(quint16(role));
  Edited(*p);
  return true;
}

bool SetPlayerSupplementaryRole(qint32 player, int role) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p || role < 0 || role >= kSupplementaryRoleCount) return false;
  p->SetTeamRole(quint16(role));
  Edited(*p);
  return true;
}

// The event goes out even when he was not dressed before, because UndressForGame is not asked
// whether it changed anything.
bool ScratchPlayer(qint32 player) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p) return false;
  p->UndressForGame();
  Edited(*p);
  return true;
}

// An unknown player gets the same answer as kDressRefusedFull. Only kDressed marks him changed;
// other answers are passed on without an event.
int DressPlayer(qint32 player) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p) return kDressRefusedFull;
  const int answer = p->DressForGame();
  if (answer == kDressed) Edited(*p);
  return answer;
}

// ---------------------------------------------------------------------------------------------
// The player editor

const PlayerAttributeField kEditedAttributes[] = {
    {"_InjuryProneness", &CPlayer::injuryProneness, 40},  // stored x10, shown /10
    {"_BigGames", &CPlayer::bigGames, 40},
    {"_Consistency", &CPlayer::consistency, 40},
    {"_Adaptability", &CPlayer::adaptability, 40},
    {"_Greed", &CPlayer::greed, 40},
    {"_Loyalty", &CPlayer::loyalty, 40},
    {"_Ambition", &CPlayer::ambition, 40},
    {"_Sportmanship", &CPlayer::sportsmanship, 40},
    {"_Aging", &CPlayer::aging, 40},
    {"_PassShootTendency", &CPlayer::passShootTendency, 20},
    {"_Coachability", &CPlayer::coachability, 40},
    {"_Aggression", &CPlayer::aggression, 40},
    {"_Bravery", &CPlayer::bravery, 40},
    {"_Determination", &CPlayer::determination, 40},
    {"_Teamplayer", &CPlayer::teamplayer, 40},
    {"_Leadership", &CPlayer::leadership, 40},
    {"_Professionalism", &CPlayer::professionalism, 40},
    {"_Temperament", &CPlayer::temperament, 40},
    {"_MentalToughness", &CPlayer::mentalToughness, 40},
    {"_Goalie Stamina", &CPlayer::goalieStamina, 40},
    {"_Acceleration", &CPlayer::acceleration, 40},
    {"_Agility", &CPlayer::agility, 40},
    {"_Balance", &CPlayer::balance, 40},
    {"_Speed", &CPlayer::speed, 40},
    {"_Stamina", &CPlayer::stamina, 40},
    {"_Strength", &CPlayer::strength, 40},
    {"_Fighting", &CPlayer::fighting, 40},
    {"_Screening", &CPlayer::screening, 40},
    {"_GettingOpen", &CPlayer::gettingOpen, 40},
    {"_Passing", &CPlayer::passing, 40},
    {"_Puckhandling", &CPlayer::puckHandling, 40},
    {"_ShootingAccuracy", &CPlayer::shootingAccuracy, 40},
    {"_ShootingRange", &CPlayer::shootingRange, 40},
    {"_Offensive Read", &CPlayer::offensiveRead, 40},
    {"_Checking", &CPlayer::checking, 40},
    {"_Hitting", &CPlayer::hitting, 40},
    {"_Positioning", &CPlayer::positioning, 40},
    {"_Pokechecking", &CPlayer::stickchecking, 40},
    {"_ShotBlocking", &CPlayer::shotBlocking, 40},
    {"_Faceoffs", &CPlayer::faceoffs, 40},
    {"_DefensiveRead", &CPlayer::defensiveRead, 40},
    {"_Blocker", &CPlayer::blocker, 40},
    {"_Glove", &CPlayer::glove, 40},
    {"_GPassing", &CPlayer::goaliePassing, 40},
    {"_PokeCheck", &CPlayer::pokecheck, 40},
    {"_GPositioning", &CPlayer::goaliePositioning, 40},
    {"_Rebound", &CPlayer::rebound, 40},
    {"_Recovery", &CPlayer::recovery, 40},
    {"_GPuckhandling", &CPlayer::goaliePuckhandling, 40},
    {"_LowShots", &CPlayer::lowShots, 40},
    {"_Reflexes", &CPlayer::reflexes, 40},
    {"_Skating", &CPlayer::goalieSkating, 40},
};
// Counted from the table, so a new row is read and written by both editor loops without further
// change.
const int kEditedAttributeCount = int(sizeof(kEditedAttributes) / sizeof(kEditedAttributes[0]));
// The potentials share one name-keyed map with the attributes above, so a name may stand in only
// one of the two tables.
const PlayerPotentialField kEditedPotentials[kEditedPotentialCount] = {
    {"_OffensivePotential", &CPlayer::offensivePotential},
    {"_DefensivePotential", &CPlayer::defensivePotential},
    {"_GoaliePotential", &CPlayer::goaliePotential},
};

namespace {

constexpr int kInjuryPronenessScale = 10;

// Knows the row by its member pointer, not by its name, so the scaling survives a renamed label.
bool IsInjuryProneness(const PlayerAttributeField& f) { return f.value == &CPlayer::injuryProneness; }

// Reading and writing the rights use this same test, so the sheet holds an entry for exactly the
// leagues WriteRights goes through.
bool EditsRights(const CLeague* league) { return league && league->isFullLeague && league->isPlayable; }

// The first contract with the current status wins, and null means he has none. The pointer leads
// into his own contract list, so it must not be kept across an append or removal.
const CContract* CurrentContract(const CPlayer& p) {
  for (const CContract& c : p.contracts)
    if (c.status == CContract::kCurrent) return &c;
  return nullptr;
}
// The cast only takes back the const added for the shared search; the player came in writable.
CContract* CurrentContract(CPlayer& p) { return const_cast<CContract*>(CurrentContract(std::as_const(p))); }

// -1 stands for no team and is accepted; other values must lead to an existing team.
bool NamesTeam(qint32 team) { return team == -1 || GetTeamByIndex(team); }

// Takes him off his old team's lines and captaincy.
void LeaveTeam(CPlayer& p) {
  // Cleared before the early return, so a player without a team ends up undressed too.
  p.dressed = false;
  CTeam* old = GetTeamByIndex(p.team);
  if (!old) return;
  old->RemoveFromLines(p.id);
  for (qint32* slot : {&old->captain, &old->alternateCaptain1, &old->alternateCaptain2})
    if (*slot == p.id) *slot = kNoPlayerSlot;
}

// Reads the team and franchise ids, so both must be the new ones by now. Without a franchise he
// joins no roster and his next contracts end. Otherwise he goes to the franchise's roster, unless
// he plays for another team that does not name the franchise as its parent. With team 12 and
// franchise 3 he lands on 3's roster if team 12 answers yes to IsParentTeam(3), else on 12's.
void JoinFranchiseRoster(CPlayer& p) {
  if (p.franchiseTeamId < 0) {
    for (CContract& c : p.contracts)
      if (c.status == CContract::kNext) c.status = CContract::kEnded;
    return;
  }
  CTeam* franchise = GetTeamByIndex(p.franchiseTeamId);
  CTeam* current = GetTeamByIndex(p.team);
  CTeam* roster = franchise;
  if (p.team != p.franchiseTeamId && current && !current->IsParentTeam(p.franchiseTeamId)) roster = current;
  if (roster) roster->AddToFranchiseRoster(&p);
}

// The league is that of the contract's team, so teamId must be set first. A missing team, missing
// rules or a minimum of zero or less gives the default.
qint32 LeagueMinimum(const CContract& c) {
  const CTeam* team = GetTeamByIndex(c.teamId);
  const CLeagueRules* rules = team ? RulesOf(GetLeagueByIndex(team->league)) : nullptr;
  return rules && rules->minimumSalary > 0 ? rules->minimumSalary : kDefaultMinimumSalary;
}

// His current contract as edited: a new one with a new franchise, ended without one.
void WriteContract(CPlayer& p, const PlayerEdits& e) {
  CContract* c = CurrentContract(p);
  if (!c) {
    // Neither a contract nor a franchise: there is nothing to write or to end.
    if (p.franchiseTeamId < 0) return;
    CTeam* franchise = GetTeamByIndex(p.franchiseTeamId);
    p.SetNewContractOfferIni(p.franchiseTeamId);
    // The new contract is taken as the last in the list, which must not be empty for last() to be
    // valid.
    if (p.contracts.isEmpty()) return;
    c = &p.contracts.last();
    c->status = CContract::kCurrent;
    c->signingDate = WorldDate();
    c->teamId = p.franchiseTeamId;
    c->currentYear = 0;
    const qint32 demand =
        franchise ? p.GetContractDemand(GetLeagueByIndex(franchise->league), franchise, false, false) : 0;
    c->salaries[0] = c->salaries[1] = demand;
  } else if (p.franchiseTeamId >= 0) {
    c->teamId = p.franchiseTeamId;
  } else {
    c->status = CContract::kEnded;
  }
  // Emptied before the rebuild, so teams from an earlier clause do not linger. The list is filled
  // again only with the clause ticked and a franchise present.
  c->noTradeTeams.clear();
  c->ntcOffered = e.noTrade;
  if (e.noTrade && p.franchiseTeamId >= 0) c->BuildTeamClauseList(p);
  c->nmcOffered = e.noMovement;
  // The rows start at the contract's current season, which keeps its slot.
  for (int i = 0; i < kEditedSalaryYears; ++i) {
    // Each season holds two neighbouring salaries. With currentYear 2, row 0 goes to slot 2,
    // entries 4 and 5, and row 1 to slot 3, entries 6 and 7. Rows past the last slot are dropped,
    // and an amount of zero or less is stored as -1, which ReadPlayerEdits shows as 0 again.
    const int slot = c->currentYear + i;
    if (slot >= CContract::kYearSlots) break;
    for (int k = 0; k < 2; ++k) c->salaries[2 * slot + k] = e.salaries[i][k] > 0 ? e.salaries[i][k] : -1;
  }
  c->fixedCapHit = -1;  // no buried salary
  c->terminationClauseLeague = e.terminationLeague;
  // Runs after the rows are written, since they can leave a current contract with no years
  // remaining. It then gets the league minimum in both salaries of its current season; a
  // currentYear past the slots falls back to slot 0, which keeps the write inside the array.
  if (c->status == CContract::kCurrent && c->GetYearsRemaining() == 0) {
    const int slot = c->currentYear < CContract::kYearSlots ? c->currentYear : 0;
    c->salaries[2 * slot] = c->salaries[2 * slot + 1] = LeagueMinimum(*c);
  }
}

// In the franchise's own league the sheet's value is ignored: the right goes to the franchise if
// the league's rules have league rights, else it becomes -1. In the other edited leagues the sheet
// decides, and a league missing from it keeps its present right.
void WriteRights(CPlayer& p, const PlayerEdits& e) {
  const CTeam* franchise = GetTeamByIndex(p.franchiseTeamId);
  for (int n = 0; n < g_LeagueList.size(); ++n) {
    const CLeague* league = g_LeagueList.at(n);
    if (!EditsRights(league)) continue;
    qint32 value = e.rights.value(n, p.GetRightsTeam(n));
    if (franchise && franchise->league == n) {
      const CLeagueRules* rules = RulesOf(league);
      value = rules && rules->leagueRights ? franchise->id : -1;
    }
    p.SetRightsTeam(n, value);
  }
}

void RecomposeScoutingReports(CPlayer& p) {
  for (CTeam* team : std::as_const(g_TeamList)) {
    if (!team || !team->IsHumanControlled()) continue;
    CScoutingReport* report = team->FindScoutingReport(&p);
    if (!report) continue;
    // A positive state drops by one before the report is composed again, and zero stays zero.
    if (report->state > 0) --report->state;
    const qint32 scout = team->GetBestScoutIndex(1);
    report->Compose(&p, team, scout >= 0 ? GetPersonalByIndex(scout) : nullptr, false, true);
  }
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  // The current manager's team gets its report generated as well, but only if it already has one;
  // an edit never starts a new report here.
  CTeam* own = manager ? GetTeamByIndex(manager->team) : nullptr;
  if (own && own->FindScoutingReport(&p)) own->GenerateScoutReport(&p);
}

}  // namespace

PlayerEdits ReadPlayerEdits(const CPlayer& p) {
  PlayerEdits e;
  e.firstName = p.firstName ? p.firstName->text : QString();
  e.lastName = p.lastName ? p.lastName->text : QString();
  e.nickname = p.thirdNameId >= 0 && p.thirdName ? p.thirdName->text : QString();
  if (const CCity* city = p.birthCity >= 0 ? GetCityByIndex(p.birthCity) : nullptr)
    e.city = city->GetNameWithStateAndNation();
  e.birthDate = p.birthDate;
  e.height = p.height;
  e.weight = p.weight;
  e.contentment = p.contentment;
  e.reputation = p.reputation;
  for (int i = 0; i < kEditedPositions; ++i) e.positions[i] = p.GetPositionRating(i);
  e.rightHanded = p.handedness == 1;
  e.nation = p.nationality;
  e.secondNation = p.secondNationality;
  e.team = p.team;
  e.franchise = p.franchiseTeamId;
  // Without a franchise the contract is not looked up, and the clause and salary fields keep the
  // defaults of PlayerEdits.
  if (const CContract* c = e.franchise >= 0 ? CurrentContract(p) : nullptr) {
    e.noTrade = c->ntcOffered;
    e.noMovement = c->nmcOffered;
    for (int i = 0; i < kEditedSalaryYears && c->currentYear + i < CContract::kYearSlots; ++i)
      for (int k = 0; k < 2; ++k) e.salaries[i][k] = qMax(0, c->salaries[2 * (c->currentYear + i) + k]);
    e.terminationLeague = c->terminationClauseLeague;
  }
  e.injuryType = p.injury;
  e.injuryLength = p.injuryDaysLeft;
  // A healthy player's sheet offers today, so an injury entered in the editor starts with a usable
  // date.
  e.injuryDate = p.injury >= 0 ? p.injuryDate : WorldDate();
  for (int n = 0; n < g_LeagueList.size(); ++n)
    if (EditsRights(g_LeagueList.at(n))) e.rights.insert(n, p.GetRightsTeam(n));
  for (int i = 0; i < kEditedAttributeCount; ++i) {
    const PlayerAttributeField& f = kEditedAttributes[i];
    const int v = p.*f.value;
    // Whole-number division drops the remainder: a stored 75 is shown as 7 and written back as 70.
    e.attributes.insert(f.name, IsInjuryProneness(f) ? v / kInjuryPronenessScale : v);
  }
  for (const PlayerPotentialField& f : kEditedPotentials) e.attributes.insert(f.name, p.*f.value);
  return e;
}

// Works in place and leaves one rating at the top. A top goalie rating wins over everything and
// zeroes the rest. Among skaters the first top rating stays and later ones fall one below: with T
// as the top, 0, T, 3, T becomes 0, T, 3, T - 1. Ratings above the top are cut the same way.
void NormalisePositionRatings(quint16 r[kEditedPositions]) {
  if (r[kPositionGoalie] >= kTopPositionRating) {
    r[kPositionGoalie] = kTopPositionRating;
    for (int i = 1; i < kEditedPositions; ++i) r[i] = 0;
    return;
  }
  int best = 0;
  bool skaterTop = false;
  for (int i = 0; i < kEditedPositions; ++i) {
    if (i > 0 && r[i] >= kTopPositionRating) {
      r[i] = skaterTop ? kTopPositionRating - 1 : kTopPositionRating;
      skaterTop = true;
    }
    if (r[i] > r[best]) best = i;
  }
  // No skater rating reached the top, so the highest is raised to it. The comparison is strict, so
  // the lowest index wins a tie, and a row of zeros raises index 0.
  if (!skaterTop) r[best] = kTopPositionRating;
}

// The player and both team ids are checked before the first write, so false means he is unchanged.
// The sheet is copied because the position ratings and team ids are adjusted on the way.
bool ApplyPlayerEdits(qint32 player, const PlayerEdits& edits) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p || !NamesTeam(edits.team) || !NamesTeam(edits.franchise)) return false;
  PlayerEdits e = edits;

  UseTypedName(e.firstName.isEmpty() ? QStringLiteral("Joe") : e.firstName, TypedNameKind::kFirst, p->firstName,
               p->firstNameId);
  UseTypedName(e.lastName.isEmpty() ? QStringLiteral("Average") : e.lastName, TypedNameKind::kLast, p->lastName,
               p->lastNameId);
  if (e.nickname.isEmpty()) {
    p->thirdName = nullptr;
    p->thirdNameId = -1;
  } else {
    UseTypedName(e.nickname, TypedNameKind::kNick, p->thirdName, p->thirdNameId);
  }
  // The city is found by its full display text, and the first match wins. Text that matches no
  // city leaves the birthplace as it was.
  if (!e.city.isEmpty())
    for (int i = 0; i < g_CityList.size(); ++i)
      if (g_CityList.at(i) && g_CityList.at(i)->GetNameWithStateAndNation() == e.city) {
        p->birthCity = i;
        break;
      }
  if (e.birthDate.isValid()) p->birthDate = e.birthDate;
  p->height = e.height;
  p->weight = e.weight;
  p->contentment = e.contentment;
  p->reputation = e.reputation;

  NormalisePositionRatings(e.positions);
  // The ratings are written before GetBestPosition is asked, so the position agrees with the new
  // ones.
  for (int i = 0; i < kEditedPositions; ++i) p->SetPositionRating(i, e.positions[i]);
  p->position = p->GetBestPosition();
  p->handedness = e.rightHanded ? 1 : 2;
  p->nationality = e.nation;
  p->secondNationality = e.secondNation;

  // Must come before the franchise id is overwritten, while he still belongs to the old one. It
  // runs for an unchanged franchise too, since JoinFranchiseRoster adds him again below.
  if (p->franchiseTeamId >= 0) {
    p->RemoveFromFranchiseRoster();
    p->CancelTradeOffers();
  }
  // A free agent in one of the two is one in both, when the user chose it.
  if (e.freeAgentChosen && (e.team < 0 || e.franchise < 0)) e.team = e.franchise = -1;
  // LeaveTeam finds the old team through p->team, so it has to run before the assignment. A player
  // who stays keeps his lines and captaincy.
  if (e.team != p->team) LeaveTeam(*p);
  p->team = e.team;
  p->franchiseTeamId = e.franchise;
  JoinFranchiseRoster(*p);
  WriteContract(*p, e);

  // A length of zero means healthy whatever type the sheet names, and the stored injury date is
  // then left alone.
  p->injury = e.injuryLength == 0 ? kNoInjury : e.injuryType;
  p->injuryDaysLeft = e.injuryLength;
  if (e.injuryLength > 0 && e.injuryDate.isValid()) p->injuryDate = e.injuryDate;
  WriteRights(*p, e);
  if (p->franchiseTeamId < 0) p->primaryTrainingFocus = kNoTrainingFocus;

  for (int i = 0; i < kEditedAttributeCount; ++i) {
    const PlayerAttributeField& f = kEditedAttributes[i];
    auto it = e.attributes.constFind(f.name);
    // An attribute missing from the sheet keeps its value, so a partial sheet is allowed.
    if (it == e.attributes.constEnd()) continue;
    // The limit applies to the shown value, before scaling: an injury proneness of 55 is cut to 40
    // and stored as 400.
    const int v = qBound(0, *it, f.maximum);
    p->*f.value = quint16(IsInjuryProneness(f) ? v * kInjuryPronenessScale : v);
  }
  for (const PlayerPotentialField& f : kEditedPotentials) {
    auto it = e.attributes.constFind(f.name);
    if (it != e.attributes.constEnd()) p->*f.value = qBound(0, *it, kMaxEditedPotential);
  }
  p->CalcOverallRating(true);
  p->CalcAbility(true, false);
  p->CalcAbility(false, false);
  // Needs the new birth date, potentials and ratings. A potential of 150 against a rating of 100
  // with 70 weeks to the peak gives an offensive rate of (21 - 14) / 70 = 0.1 a week. With no full
  // week left it returns early and the old rates stay.
  p->CalcDevelopmentRates();
  p->ClampRatingsToScale();
  RecomposeScoutingReports(*p);
  p->waiverClaims.clear();
  Edited(*p);
  return true;
}

// All arguments are checked before anything is allocated, so a refusal with kNoIndex leaves the
// player list as it was.
qint32 CreateRequestedPlayer(qint32 league, qint32 nation, int position, int quality, const QString& first,
                             const QString& last) {
  const CLeague* l = GetLeagueByIndex(league);
  const CNation* n = GetNationByIndex(nation);
  if (!l || !n || position < kPositionGoalie || position > kPositionRightWing || quality < kMinRequestedQuality ||
      quality > kMaxRequestedQuality)
    return kNoIndex;
  auto* p = new CPlayer();
  // The size before the append is the position he takes in the list, so his id and his index
  // agree. The list then holds the pointer.
  p->id = g_PlayerList.size();
  g_PlayerList.append(p);
  p->GenerateRequestedPlayer(l, n, quint16(position), quint16(quality), first, last);
  for (int i = 0; i < g_LeagueList.size(); ++i) {
    const CLeague* each = g_LeagueList.at(i);
    // His rights start out free in each full league with a draft index; unlike EditsRights, this
    // does not ask whether the league is playable.
    if (each && each->isFullLeague && each->draftIndex >= 0) p->SetRightsTeam(i, kRightsFree);
  }
  p->changed = 1;
  EmitWorldEvent(PlayerEdited{p->id});
  return p->id;
}

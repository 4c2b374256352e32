// Text selection: one entry of a category for the objects of a request.
#include <QDate>
#include <algorithm>
#include <climits>
#include <cstring>
#include <type_traits>
#include <utility>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/textring.h"
#include "world/records/base/wordtables.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/texts/textgamestate.h"
#include "world/texts/textlibrary.h"

bool g_TextEntryTags = false;
const CTextGameState* g_TextGameState = nullptr;

namespace {
// The test handler and the results handed out in turn. Nothing asks for a text before main, so
// both are plain globals, read without the guard of a function's static.
TextRequestHandler g_requestHandler;
TextRing<10> g_results;

TextRequestHandler& RequestHandler() { return g_requestHandler; }

constexpr int kMaxRounds = 9998;

// The overall-value level of the conditions: 10 above 800, else the rating band.
int OverallLevel(quint16 overall) { return overall > 800 ? 10 : ConvertOverallValueToBand(overall); }

// Every value of the match state reads 0 outside a match.
CTextGameState NoMatch() {
  CTextGameState state;
  state.PuckZone = state.PreviousPuckZone = 0;
  return state;
}

// Puck column of a zone: 0 left lane, 1 centre, 2 right lane.
int PuckColumn(int zone) {
  if (zone < 1 || zone > 24) return 1;
  return (zone - 1) % 3;
}

// Condition 10 and 11: remaining injury days against the days to the league's last game.
bool InjuryOutlastsSeason(const CPlayer& player, bool beyondFourWeeks) {
  const CTeam* team = GetTeamByIndex(player.team);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  if (!league) return false;
  if (beyondFourWeeks ? league->seasonPhase != kPhaseRegularSeason
                      : league->seasonPhase != kPhaseRegularSeason && league->seasonPhase != kPhasePreseason)
    return false;
  const CGame* last = GetGameByIndex(league->id, -1, league->GetScheduleSize() - 1);
  const QDate today = WorldDate();
  if (!last || !today.isValid() || !last->date.isValid()) return false;
  const qint64 days = today.daysTo(last->date) + (beyondFourWeeks ? 28 : 0);
  return player.injuryDaysLeft > static_cast<quint16>(days & 0xFFFF);
}
}  // namespace

void CTextLibrary::SetRequestHandler(TextRequestHandler handler) { RequestHandler() = std::move(handler); }

const QString& CTextLibrary::GetText(int category, CTextObject object1, int kind1, CTextObject object2, int kind2,
                                     CTextObject object3, int kind3, CTextObject object4, int kind4,
                                     CTextObject object5, int kind5, CTextObject object6, int kind6) {
  CTextRequest request;
  request.category = category;
  const CTextObject objects[CTextContext::kRequestSlots] = {object1, object2, object3, object4, object5, object6};
  const int kinds[CTextContext::kRequestSlots] = {kind1, kind2, kind3, kind4, kind5, kind6};
  for (int i = 0; i < CTextContext::kRequestSlots; ++i) {
    request.objects[i] = objects[i];
    request.kinds[i] = kinds[i];
  }
  return GetText(request);
}

const QString& CTextLibrary::GetText(const CTextRequest& request) {
  QString& out = g_results.Next();
  FillText(request, out);
  return out;
}

QString CTextLibrary::TakeText(const CTextRequest& request) {
  QString out;
  FillText(request, out);
  return out;
}

void CTextLibrary::FillText(const CTextRequest& request, QString& out) {
  if (const TextRequestHandler& handler = RequestHandler()) {
    out = handler(request);
    return;
  }

  CTextLibrary* library = g_TextLibrary;
  TEXT_CATEGORY* found = library ? library->FindCategory(request.category) : nullptr;
  if (!found) {
    out = QStringLiteral("#Error: category not found");
    return;
  }
  // The request's pairs; the slots behind them stay empty as the library's Reset left them
  // (nothing else writes its context).
  // Copied as the plain arrays they are: a memcpy of a fixed size is inlined.
  CTextContext& context = library->context;
  static_assert(std::is_trivially_copyable<CTextObject>::value, "objects are copied as bytes");
  std::memcpy(context.objects, request.objects, sizeof request.objects);
  std::memcpy(context.kinds, request.kinds, sizeof request.kinds);
  // Written out: the loop is not unrolled.
  static_assert(CTextContext::kRequestSlots == 6, "a request holds six pairs");
  const int* kinds = request.kinds;
  context.personCount = (kinds[0] == kTextPerson) + (kinds[1] == kTextPerson) + (kinds[2] == kTextPerson) +
                        (kinds[3] == kTextPerson) + (kinds[4] == kTextPerson) + (kinds[5] == kTextPerson);
  found->get_text(context, out);
}

void CTextEntry::CountUse() {
  if (uses < INT_MAX) ++uses;
  usedMark1 = usedMark2 = true;
}

void CTextEntry::Use(QString& out) {
  CountUse();
  out = text;
  if (g_TextEntryTags) out = QStringLiteral("[%1-%2] ").arg(categoryId == 4 ? -1 : categoryId).arg(id) + text;
}

void TEXT_CATEGORY::get_text(CTextContext& callContext, QString& out) {
  // Every path below sets `out`; its buffer is kept for the filled text.
  context = &callContext;
  const int count = entries.size();
  if (count == 0) {
    out = QStringLiteral("#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category %1.").arg(id);
    return;
  }
  int minUse = INT_MAX;
  if (selectionPrepared && !hasChecked) {
    // A plain entry's check always passes: its state of an earlier lookup stands.
    for (const CTextEntry* entry : qAsConst(entries)) minUse = std::min(minUse, entry->uses);
  } else {
    for (CTextEntry* entry : qAsConst(entries)) {
      minUse = std::min(minUse, entry->uses);
      entry->conditionState = -1;
    }
  }
  // The most uses are needed only once the walk comes round: most lookups pick before. No use
  // is above them, so the next use met before is the same as when it starts from them.
  int maxUse = INT_MIN;
  bool maxFound = false;

  int start = index + 1;
  if (start < 0 || start >= count) start = 0;
  index = start;
  int relax = -1;
  int pass = hasConditional ? 1 : 2;
  int nextUse = INT_MAX;
  bool hope = false;

  CTextEntry* picked = nullptr;
  while (!picked) {
    CTextEntry& e = *entries.at(index);
    if (minUse < e.uses && e.uses < nextUse) nextUse = e.uses;

    bool candidate = true;
    if (pass == 1 && !e.HasConditions() && !(e.gameChance > 0.0))
      candidate = false;
    else if (!e.enabled)
      candidate = false;
    else if (!(e.uses <= minUse || relax >= 4))
      candidate = false;
    else if (e.oncePerX2 && e.usedMark2 && relax < 6)
      candidate = false;
    else if (e.oncePerX1 && e.usedMark1 && relax < 8)
      candidate = false;
    else if (e.id == lastId && count > 1 && relax < 10)
      candidate = false;
    else {
      if (e.conditionState < 0) {
        // An entry without exclusions or conditions always passes.
        const bool plain = e.exclusions1.isEmpty() && e.exclusions2.isEmpty() && e.conditions.isEmpty();
        e.conditionState = plain || CheckConditions(e) ? 1 : 0;
      }
      candidate = e.conditionState == 1;
    }
    if (candidate) {
      picked = &e;
      break;
    }

    index = index + 1 >= count ? 0 : index + 1;
    if (e.enabled && e.conditionState != 0) hope = true;
    if (index == start) {
      if (!maxFound) {
        for (const CTextEntry* entry : qAsConst(entries)) maxUse = std::max(maxUse, entry->uses);
        maxFound = true;
        nextUse = std::min(nextUse, maxUse);
      }
      ++pass;
      if (relax >= 0)
        ++relax;
      else if (minUse >= nextUse && nextUse >= maxUse && pass > 3)
        relax = 0;
      minUse = nextUse;
      nextUse = maxUse;
      if (!hope) break;
      hope = false;
    }
    if (pass - 1 > kMaxRounds) break;
  }

  if (!picked) {
    out = QStringLiteral("#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category %1.").arg(id);
    return;
  }

  lastId = picked->id;
  // A category whose entries name no other has nothing to disable.
  if (!selectionPrepared || hasChecked) {
    for (CTextEntry* excluded : qAsConst(picked->exclusions1)) excluded->enabled = false;
    for (CTextEntry* excluded : qAsConst(picked->exclusions2)) excluded->enabled = false;
    if (selectionPrepared) {
      for (CTextEntry* other : qAsConst(picked->namedBy)) other->enabled = false;
    } else {
      for (CTextEntry* other : qAsConst(entries)) {
        if (other->id == picked->id) continue;
        auto names = [&](const QList<CTextEntry*>& list) {
          for (const CTextEntry* listed : list)
            if (listed->id == picked->id) return true;
          return false;
        };
        if (names(other->exclusions1) || names(other->exclusions2)) other->enabled = false;
      }
    }
  }
  // A tagged text carries its tag in front: its tokens are found in the whole text. An untagged
  // one is filled from its tokens, which hold the text.
  if (g_TextEntryTags) {
    picked->Use(out);
    ReplaceTokens(out);
  } else {
    picked->CountUse();
    FillEntryTokens(*picked, out);
  }
}

const void* TEXT_CATEGORY::FindNth(int kind, int n) const {
  if (!context) return nullptr;
  int seen = 0;
  for (int i = 0; i < CTextContext::kSlots; ++i)
    if (context->kinds[i] == kind && ++seen == n) return context->objects[i].Get();
  return nullptr;
}

const void* TEXT_CATEGORY::FindObject(int kind, int n) const {
  if (!context) return nullptr;
  if (kind == kTextPerson) {
    // The n-th person object when there are n, else the n-th player or kind 13 to 15. Requests
    // rarely hold person objects: they are counted without a branch, where the library has not.
    int persons = context->personCount;
    if (persons < 0) {
      persons = 0;
      for (int i = 0; i < CTextContext::kSlots; ++i) persons += context->kinds[i] == kTextPerson;
    }
    const bool person = persons >= n;
    int seen = 0;
    for (int i = 0; i < CTextContext::kSlots; ++i) {
      const int k = context->kinds[i];
      const bool match = person ? k == kTextPerson
                                : k == kTextPlayer || k == kTextPerson13 || k == kTextPerson14 || k == kTextPerson15;
      if (match && ++seen == n) return context->objects[i].Get();
    }
    return nullptr;
  }
  int seen = 0;
  for (int i = 0; i < CTextContext::kSlots; ++i)
    if (context->kinds[i] == kind && ++seen == n) return context->objects[i].Get();
  if (kind == kTextLeague) {
    for (int i = 0; i < CTextContext::kSlots; ++i) {
      if (context->kinds[i] != kTextTeam) continue;
      const auto* team = static_cast<const CTeam*>(context->objects[i].Get());
      if (!team) continue;
      if (CLeague* league = GetLeagueByIndex(team->league)) return league;
    }
    return nullptr;
  }
  return nullptr;
}

const CPerson* TEXT_CATEGORY::FindPerson(int n) const {
  return static_cast<const CPerson*>(FindObject(kTextPerson, n));
}

const CPlayer* TEXT_CATEGORY::FindFirstPlayer() const {
  const auto* person = static_cast<const CPerson*>(FindFirstObject(kTextPlayer));
  return person && person->role == -1 ? static_cast<const CPlayer*>(person) : nullptr;
}

bool TEXT_CATEGORY::CheckConditions(CTextEntry& e) const {
  for (const CTextEntry* excluded : qAsConst(e.exclusions1))
    if (excluded->usedMark1) return false;
  for (const CTextEntry* excluded : qAsConst(e.exclusions2))
    if (excluded->usedMark2) return false;
  if (e.conditions.isEmpty()) return true;

  const CPerson* person = FindPerson(1);
  const CPlayer* personPlayer = person && person->role == -1 ? static_cast<const CPlayer*>(person) : nullptr;
  const CPlayer* player = FindFirstPlayer();
  const auto* contract = static_cast<const CContract*>(FindFirstObject(kTextContract));
  const CTextGameState state = g_TextGameState ? *g_TextGameState : NoMatch();
  const int fromColumn = PuckColumn(state.PreviousPuckZone);
  const int toColumn = PuckColumn(state.PuckZone);

  for (const CTextCondition* c : qAsConst(e.conditions)) {
    const double v = c->value;
    bool holds = true;
    switch (c->id) {
      case 1:
        holds = personPlayer && OverallLevel(personPlayer->overallRating) >= v;
        break;
      case 2:
        holds = contract && ((v == 0) == (contract->status != CContract::kNext));
        break;
      case 3:
        holds = contract && contract->moneyVerdict == v;
        break;
      case 4:
        holds = contract && contract->lengthVerdict == v;
        break;
      case 5:
        holds = person && person->GetAge() <= v;
        break;
      case 6:
        holds = person && person->GetAge() >= v;
        break;
      case 7:
        holds = player && player->loyalty / 5.0 <= v;
        break;
      case 8:
      case 14:
        holds = player && player->professionalism <= v;
        break;
      case 9:
        holds = player && player->injuryDaysLeft >= v;
        break;
      case 10:
        holds = player && InjuryOutlastsSeason(*player, true);
        break;
      case 11:
        holds = player && InjuryOutlastsSeason(*player, false);
        break;
      case 12:
        holds = player && (v == 0 ? !player->playingHurt : player->playingHurt);
        break;
      case 13:
        holds = player && player->leadership >= v;
        break;
      case 15:
        holds = player && player->professionalism >= v;
        break;
      case 16:
        holds = player && OverallLevel(player->overallRating) <= v;
        break;
      case 17:
        holds = contract && contract->GetAverageSalary(false) >= v;
        break;
      case 18:
        holds = contract && contract->GetYearsRemaining() >= v;
        break;
      case 19:
        holds = player && player->greed / 4 <= v;
        break;
      case 21:
        holds = player && player->adaptability / 4 <= v;
        break;
      case 23:
        holds = player && player->sportsmanship / 4 <= v;
        break;
      case 25:
        holds = player && player->loyalty / 4 <= v;
        break;
      case 33:
        holds = player && player->adaptability / 4 >= v;
        break;
      case 40:
        holds = player && player->greed / 4 >= v;
        break;
      case 41:
        holds = player && player->loyalty / 4 >= v;
        break;
      case 43:
        holds = player && player->sportsmanship / 4 >= v;
        break;
      case 46:
        holds = state.stateNumber == v;
        break;
      case 47:
        holds = state.stateFlagB && state.stateFlagC;
        break;
      case 48:
        holds = g_WorldState && g_WorldState->Season == v;
        break;
      case 49:
        holds = (fromColumn == 0 || fromColumn == 1) && toColumn == 2;
        break;
      case 50:
        holds = (fromColumn == 1 || fromColumn == 2) && toColumn == 0;
        break;
      case 51:
        holds = (fromColumn == 0 || fromColumn == 2) && toColumn == 1;
        break;
      case 52:
        holds = state.goalieHeldPuck != 0;
        break;
      default:
        break;
    }
    if (!holds) return false;
  }
  return true;
}

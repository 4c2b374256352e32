// The link router: anchors in texts select a record and show its screen.
#include "ui/shell/linkrouter.h"

#include <QRegularExpression>

#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/store/fwd.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The search is case sensitive, so a word that occurs in capitals too needs its second spelling
// here.
struct KindWord {
  LinkKind kind;
  const char* word;
  const char* upper;  // a second spelling, or null
};

// In the order they are tested: a word that contains another comes first.
const KindWord kKindWords[] = {
    {LinkKind::kPage, "page", nullptr},
    {LinkKind::kDraft, "draft", nullptr},
    {LinkKind::kGameResultPlayoff, "game_result_po", nullptr},
    {LinkKind::kGameResult, "game_result", nullptr},
    {LinkKind::kTeamInfo, "TEAMINFO", nullptr},
    {LinkKind::kTeam, "team", "TEAM"},
    {LinkKind::kLeagueStandings, "league_standings", "LEAGUE_STANDINGS"},
    {LinkKind::kLeague, "league", "LEAGUE"},
    {LinkKind::kPlayerGame, "player_game", nullptr},
    {LinkKind::kPlayerCareerRetired, "player_career_retired", nullptr},
    {LinkKind::kPlayerRetired, "player_retired", nullptr},
    {LinkKind::kPlayerCareer, "player_career", nullptr},
    {LinkKind::kPlayer, "player", "PLAYER"},
    {LinkKind::kPersonal, "personal", "PERSONAL"},
};

// Looks for each word anywhere in the text and takes the first entry that hits, so the table order
// decides. "player_career_retired#7" also contains "player_career" and "player", and "TEAMINFO#3"
// contains "TEAM"; with the shorter word first, either link would get the wrong kind.
LinkKind FindKind(const QString& text) {
  for (const KindWord& entry : kKindWords) {
    if (text.contains(QLatin1String(entry.word)) || (entry.upper && text.contains(QLatin1String(entry.upper))))
      return entry.kind;
  }
  return LinkKind::kNone;
}
}  // namespace

// Finds the kind first, since it picks the pattern the whole text must match. The kind is stored
// in the result last, so each early return hands back kNone, which openLabelLink ignores.
LabelLink ParseLabelLink(const QString& text) {
  // At most nine digits are accepted, so the largest value, 999999999, fits an int and the toInt
  // calls below cannot overflow.
  static const QRegularExpression kPlain(QStringLiteral("^[A-Za-z_]+#(-?\\d{1,9})$"));
  // The third integer is accepted but not captured: "page#4;12;3" gives number 4 and second 12.
  static const QRegularExpression kPage(QStringLiteral("^[A-Za-z_]+#(-?\\d{1,9})(?:;(-?\\d{1,9})(?:;-?\\d{1,9})?)?$"));
  // "game_result_po#14#3" gives game 14 and tournament 3; with "game_result_po#14" the second
  // group stays empty.
  static const QRegularExpression kPlayoff(QStringLiteral("^[A-Za-z_]+#(-?\\d{1,9})(?:#(-?\\d{1,9}))?$"));
  LabelLink link;
  const LinkKind kind = FindKind(text);
  if (kind == LinkKind::kNone) return link;
  // A staff index read from the retired list would name another person.
  if (kind == LinkKind::kPersonal && text.contains(QLatin1String("retired"), Qt::CaseInsensitive)) return link;

  const QRegularExpression& form = kind == LinkKind::kPage                ? kPage
                                   : kind == LinkKind::kGameResultPlayoff ? kPlayoff
                                                                          : kPlain;
  const QRegularExpressionMatch match = form.match(text);
  if (!match.hasMatch()) return link;
  link.number = match.captured(1).toInt();
  // The last captured index reaches 2 only when the optional group took part in the match. kPlain
  // has a single group, so its kinds never get a second number.
  link.hasSecond = match.lastCapturedIndex() >= 2 && !match.captured(2).isEmpty();
  if (link.hasSecond) link.second = match.captured(2).toInt();
  const bool gameKind = kind == LinkKind::kGameResult || kind == LinkKind::kGameResultPlayoff;
  // A fresh LabelLink is returned because link already holds the negative number.
  if (link.number < 0 && kind != LinkKind::kPage && !gameKind) return LabelLink();
  link.kind = kind;
  return link;
}

// A text like "team#12" becomes a URL with the fragment "12", and toString in the other overload
// joins the two again for the parser.
void BaseScreen::openLabelLink(QString link) { openLabelLink(QUrl(link, QUrl::TolerantMode)); }

// Parses the anchor, stores the record it names in the matching selection global and then shows
// the screen. The global has to be written before show is called: when the screen is already
// current, updateMainScreen gets no index, so the global is the only thing that carries the new
// record.
void BaseScreen::openLabelLink(QUrl url) {
  const LabelLink link = ParseLabelLink(url.toString());
  if (link.kind == LinkKind::kNone || !upperArea) return;
  // Over a live game only its own player profile opens: the other pages lead nowhere back to it.
  if (LiveGameOpen() && link.kind != LinkKind::kPlayerGame) return;
  const ScreenId current = CurrentScreenId();  // kNoScreen with no current screen: no id matches
  // Refreshes the screen of `id` when it is current, else asks the top bar for it.
  auto show = [&](ScreenId id, const std::function<void()>& open, bool refreshFlag = false) {
    if (current == id)
      updateMainScreen(refreshFlag);
    else
      open();
  };
  UpperArea* bar = upperArea;
  const int n = link.number;
  switch (link.kind) {
    // Page links select no record and do not go through show, so they ask the top bar even when
    // the screen is already current.
    case LinkKind::kPage: {
      // A missing parameter is passed on as -1. Just the roster and the league roster take it; the
      // other pages ignore it.
      const int parameter = link.hasSecond ? link.second : -1;
      // A page link names its screen by number.
      switch (static_cast<ScreenId>(n)) {
        case ScreenId::kRoster:
          bar->openRosterScreenSlot(false, parameter);
          break;
        case ScreenId::kLineup:
          bar->openLinupScreenSlot(false);
          break;
        case ScreenId::kManagerNews:
          bar->openManagerNewsScreenSlot(false);
          break;
        case ScreenId::kScouting:
          bar->openScoutingScreenSlot(false);
          break;
        case ScreenId::kDraft:
          bar->openDraftScreenSlot(false);
          break;
        case ScreenId::kManagerOptions:
          bar->openManagerOptionsScreenSlot(false);
          break;
        case ScreenId::kLeagueRoster:
          bar->openLeagueRosterScreenSlot(false, parameter);
          break;
        case ScreenId::kProtectPlayers:
          bar->openProtectPlayersScreenSlot(false);
          break;
        case ScreenId::kTeamHome:
          bar->openTeamHomeScreenSlot(false);
          break;
        case ScreenId::kPossibleFreeAgents:
          bar->openPossibleFreeAgentsScreenSlot(false);
          break;
        case ScreenId::kJobOffers:
          bar->openJobOffersScreenSlot(false);
          break;
        // A number that matches none of the screens above does nothing.
        default:
          break;
      }
      return;
    }
    case LinkKind::kDraft:
      // From here on n is 0 or more except for the two game kinds, because ParseLabelLink drops
      // other negative numbers.
      g_SelectedDraft = n;
      show(ScreenId::kDraft, [bar] { bar->openDraftScreenSlot(false); });
      return;
    case LinkKind::kGameResultPlayoff:
    case LinkKind::kGameResult: {
      // The league of the manager's club, when he has one; else the league stays.
      const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
      const CTeam* club = manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
      // A club without a league is skipped because the cast would turn -1 into 65535. This runs
      // before the index checks below, so it takes effect even when the game itself is then
      // refused.
      if (club && club->league >= 0) g_CurrentLeague = quint16(club->league);
      if (link.kind == LinkKind::kGameResultPlayoff) {
        // A playoff game needs both numbers. The check comes before either global is written, so
        // an incomplete link leaves the previous game selected.
        if (!link.hasSecond || n < 0 || link.second < 0) return;
        g_CurrentGameTournament = link.second;
        g_CurrentGameIndex = n;
      } else {
        // An ordinary result also needs a current league, either the one set above or the one
        // chosen earlier.
        if (n < 0 || g_CurrentLeague >= kNoLeague) return;
        g_CurrentGameIndex = n;
        // Without this reset, a tournament left by an earlier playoff link would stay paired with
        // the new game index.
        g_CurrentGameTournament = -1;
      }
      show(ScreenId::kBoxscore, [bar] { bar->openBoxscoreScreenSlot(false); });
      return;
    }
    case LinkKind::kTeamInfo:
      g_SelectedTeam = n;
      show(ScreenId::kTeamHome, [bar] { bar->openTeamHomeScreenSlot(false); });
      return;
    case LinkKind::kTeam:
      g_SelectedTeam = n;
      show(ScreenId::kRoster, [bar] { bar->openRosterScreenSlot(false, -1); });
      return;
    case LinkKind::kLeagueStandings:
      g_CurrentLeague = quint16(n);
      show(ScreenId::kStandings, [bar] { bar->openStandingsScreenSlot(false, -1); });
      return;
    case LinkKind::kLeague:
      g_CurrentLeague = quint16(n);
      show(ScreenId::kLeagueHome, [bar] { bar->openLeagueHomeScreenSlot(false); });
      return;
    case LinkKind::kPlayerGame:
      // The one kind that gets past the live game check above. It does not go through show, so the
      // player statistics are opened anew on every click.
      g_SelectedPlayer = n;
      openGameReportPlayerstatsScreen();
      return;
    case LinkKind::kPlayerCareerRetired:
      g_SelectedPlayer = n;
      // The four player cases that follow differ in the last two arguments: true for the retired
      // kinds and false for the others, then 5 for the career kinds and 0 for the plain ones.
      show(ScreenId::kPlayerInfo, [bar] { bar->openPlayerInfoScreenSlot(false, true, 5); });
      return;
    case LinkKind::kPlayerRetired:
      g_SelectedPlayer = n;
      // The only call of show that passes true on to updateMainScreen when the player screen is
      // already current.
      show(
          ScreenId::kPlayerInfo, [bar] { bar->openPlayerInfoScreenSlot(false, true, 0); }, true);
      return;
    case LinkKind::kPlayerCareer:
      g_SelectedPlayer = n;
      show(ScreenId::kPlayerInfo, [bar] { bar->openPlayerInfoScreenSlot(false, false, 5); });
      return;
    case LinkKind::kPlayer:
      g_SelectedPlayer = n;
      show(ScreenId::kPlayerInfo, [bar] { bar->openPlayerInfoScreenSlot(false, false, 0); });
      return;
    case LinkKind::kPersonal:
      g_SelectedStaff = n;
      show(ScreenId::kStaffInfo, [bar] { bar->openStaffInfoScreenSlot(false); });
      return;
    case LinkKind::kNone:
      return;
  }
}

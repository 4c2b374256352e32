// The live game's rink: the zone marker of the play, the faded logos and a numbered flag for
// every shot and goal.
#include <QLabel>
#include <QPixmap>

#include "sim/sim.h"
#include "sim/simstate.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/base/settings.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/teams/team.h"

namespace {

// The zone 25 - z lies half a turn round the rink from z (band b to 9 - b, lane l to 4 - l).
constexpr int kMirrorSum = 25;
// A breakaway is shown in front of the net: the middle lane of band 7.
constexpr int kBreakawayZone = 20;

constexpr int kGiveaway = 3;
constexpr int kTakeaway = 4;
constexpr int kNoEvent = 6;

QLabel* MakeMarker(QWidget* rink, const CTeam* team) {
  auto* marker = new QLabel(rink);
  marker->setScaledContents(true);
  marker->hide();
  marker->setPixmap(QPixmap::fromImage(CreateActiveZoneImage(team)));
  return marker;
}

void AddFadedLogo(QWidget* rink, CTeam* team, const QRect& at) {
  auto* logo = new LogoLabel(rink);
  logo->setGeometry(at);
  if (team) SetFadedPixmap(logo, team->GetLogoPixmap());
}

QString FillMarkerStyle(QString style, const QColor& primary, const QColor& text) {
  return style.replace(QLatin1String("[PRIMARY_COLOR]"), primary.name())
      .replace(QLatin1String("[TEXTCOLOR]"), text.name());
}

}  // namespace

GameFieldBox::GameFieldBox(QWidget* parent) : Module(parent) {
  setObjectName(QStringLiteral("GameRink"));
  resize(kWidth, kHeight);
  CTeam* home = g_CSim ? g_CSim->HomeTeam : nullptr;
  CTeam* away = g_CSim ? g_CSim->AwayTeam : nullptr;
  homeZoneMarker = MakeMarker(this, home);
  awayZoneMarker = MakeMarker(this, away);
  neutralZoneMarker = MakeMarker(this, nullptr);
  // The marker moves at most ticks: kept, each move would draw the flags under it again.
  for (QLabel* marker : {homeZoneMarker, awayZoneMarker, neutralZoneMarker}) PaintAlways(marker);
  AddFadedLogo(this, away, QRect(79, 83, 150, 150));
  AddFadedLogo(this, home, QRect(413, 83, 150, 150));
}

GameFieldBox::~GameFieldBox() { flagLabels.clear(); }

QPoint GameFieldBox::ZoneMarkerPosition(int zone) {
  static constexpr int kBandX[] = {20, 75, 160, 245, 331, 413, 499, 556};
  static constexpr int kLaneY[] = {25, 125, 224};
  const int x = zone >= 1 && zone <= 24 ? kBandX[(zone - 1) / 3] : 0;
  // The bottom lane takes every value outside the top and the middle lanes.
  const int lane = zone >= 1 && zone <= 24 ? (zone - 1) % 3 : 2;
  return {x, kLaneY[lane]};
}

QPoint GameFieldBox::FaceoffMarkerPosition(int zone) {
  switch (zone) {
    case 4:
      return {87, 54};
    case 6:
      return {87, 194};
    case 10:
      return {214, 54};
    case 12:
      return {214, 194};
    case 11:
    case 14:
      return {287, 124};
    case 13:
      return {362, 54};
    case 15:
      return {362, 194};
    case 19:
      return {488, 54};
    case 21:
      return {488, 194};
    default:
      return {0, 0};
  }
}

void GameFieldBox::HideMarkers() {
  // Also while the rink itself is hidden (the other view), so no stale marker comes back with it.
  for (QLabel* marker : {homeZoneMarker, awayZoneMarker, neutralZoneMarker}) marker->hide();
}

void GameFieldBox::PlaceMarker(QLabel* marker, QPoint at) {
  if (!marker) return;
  marker->setGeometry(at.x(), at.y(), kMarkerSize, kMarkerSize);
  marker->raise();
  marker->show();
}

QLabel* GameFieldBox::MarkerOfTeam(const CTeam* team) const {
  if (!g_CSim || !team) return nullptr;
  if (team == g_CSim->HomeTeam) return homeZoneMarker;
  if (team == g_CSim->AwayTeam) return awayZoneMarker;
  return nullptr;
}

void GameFieldBox::show_active_zone(quint16 zone, int possession, bool faceoffAware) {
  HideMarkers();
  if (!g_CSim) return;
  const CSim& sim = *g_CSim;
  const bool faceoff = faceoffAware && sim.restartKind == kRestartFaceoff;
  const CTeam* team = possession != 0 ? sim.HomeTeam : sim.AwayTeam;
  const QPoint at = faceoff ? FaceoffMarkerPosition(zone) : ZoneMarkerPosition(zone);
  PlaceMarker(possession == 2 || faceoff ? neutralZoneMarker : MarkerOfTeam(team), at);
  PrepareSpareFlag();
}

void GameFieldBox::show_active_zone(quint16 zone, bool neutral, bool faceoffAware, bool breakaway) {
  HideMarkers();
  if (!g_CSim) return;
  const CSim& sim = *g_CSim;
  bool faceoff = false;
  const bool byTurnover = faceoffAware && !breakaway;
  int side = sim.puckSideAtStepStart;
  if (byTurnover) {
    side = sim.puckSide;
    faceoff = sim.restartKind == kRestartFaceoff;
  } else if (!faceoffAware && !breakaway &&
             (sim.EventCode == kGiveaway || sim.EventCode == kTakeaway || sim.EventCode == kNoEvent)) {
    side = sim.puckSide;
  }
  const CTeam* team = side == 1 ? sim.HomeTeam : side == 0 ? sim.AwayTeam : nullptr;
  int z = breakaway ? kBreakawayZone : zone;
  if ((byTurnover ? sim.puckSide : sim.puckSideAtStepStart) == 1) z = kMirrorSum - z;
  const QPoint at = faceoff ? FaceoffMarkerPosition(z) : ZoneMarkerPosition(z);
  PlaceMarker(neutral || faceoff ? neutralZoneMarker : MarkerOfTeam(team), at);
  PrepareSpareFlag();
}

void GameFieldBox::hide_active_zone() { HideMarkers(); }

void GameFieldBox::show_shot() {
  const CGame* game = g_CSim ? g_CSim->Game : nullptr;
  if (!game) return;
  for (int index = flagLabels.size(); index < game->highlights.size(); ++index) AddFlag(index);
}

GameFieldBox::FlagStyles GameFieldBox::StylesOf(quint16 kind, const CTeam* team) {
  FlagStyles styles;
  styles.shot = kind == 1;
  if (g_CSettings && kind == 1) {
    styles.flag = g_CSettings->style_shot_marker;
  } else if (g_CSettings && kind == 2) {
    styles.flag = g_CSettings->style_goal_marker;
    styles.number = g_CSettings->style_goal_marker_text;
  }
  QColor primary = kind == 1 ? QColor(Qt::black) : QColor(Qt::white);
  QColor text = kind == 1 ? QColor(Qt::white) : QColor(Qt::black);
  if (team) {
    primary = team->GetPrimaryColor();
    text = team->GetTextColor();
  }
  styles.flag = FillMarkerStyle(styles.flag, primary, text);
  styles.number = FillMarkerStyle(styles.number, primary, text);
  styles.key = styles.flag + QChar(0) + styles.number + QChar(styles.shot ? 's' : 'g');
  return styles;
}

GameFlagLabel* GameFieldBox::MakeFlag(const FlagStyles& styles) {
  auto* flag = new GameFlagLabel(this);
  flag->hide();
  flag->resize(kFlagSize, kFlagSize);
  flag->setAlignment(Qt::AlignCenter);
  flag->setStyleSheet(styles.flag);
  auto* number = new KeptTextLabel(flag);
  number->setGeometry(0, 0, kFlagSize, kFlagSize);
  number->setAlignment(Qt::AlignCenter);
  if (styles.shot) {
    number->setObjectName(QStringLiteral("GameFlagText"));
  } else {
    number->setStyleSheet(styles.number);
  }
  return flag;
}

void GameFieldBox::PrepareSpareFlag() {
  if (spareFlagsReady || !g_CSim) return;
  // Not in the call after a shot took its spare: that tick draws the shot, the next makes it.
  if (spareJustTaken) {
    spareJustTaken = false;
    return;
  }
  // One a call: a shot of either kind by either side finds its flag styled and polished.
  for (const quint16 kind : {quint16(1), quint16(2)}) {
    for (const CTeam* team :
         {static_cast<const CTeam*>(g_CSim->HomeTeam), static_cast<const CTeam*>(g_CSim->AwayTeam)}) {
      const FlagStyles styles = StylesOf(kind, team);
      if (spareFlags.value(styles.key)) continue;
      GameFlagLabel* flag = MakeFlag(styles);
      flag->ensurePolished();
      spareFlags.insert(styles.key, flag);
      return;
    }
  }
  spareFlagsReady = true;
}

void GameFieldBox::AddFlag(int index) {
  const CGameEvent& r = *g_CSim->Game->highlights.at(index);
  const int n = index + 1;
  const FlagStyles styles = StylesOf(r.kind, GetTeamByIndex(r.team));
  GameFlagLabel* flag = spareFlags.take(styles.key);
  if (flag) {
    // On top of the flags before it, as a new one would be.
    flag->raise();
    spareFlagsReady = false;
    spareJustTaken = true;
  } else {
    flag = MakeFlag(styles);
  }
  flag->move(r.extra1, r.extra2);
  flag->highlightIndex = n - 1;
  if (auto* number = flag->findChild<KeptTextLabel*>()) number->setNum(n);
  flagLabels.append(flag);
  flag->setVisible(check_flag(n - 1));
}

void GameFieldBox::show_flags() {
  for (GameFlagLabel* flag : qAsConst(flagLabels)) {
    flag->show();
    if (!check_flag(flag->highlightIndex)) flag->hide();
  }
}

bool GameFieldBox::check_flag(int index) {
  const CGame* game = g_CSim ? g_CSim->Game : nullptr;
  if (!game || index < 0 || index >= game->highlights.size()) return false;
  // A highlight of another kind (a penalty recorded last in a shot's step) has no place on the rink.
  const CGameEvent& event = *game->highlights.at(index);
  return (event.kind == 1 || event.kind == 2) && PassesHighlightFilter(event);
}

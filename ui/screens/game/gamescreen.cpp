// The live game screen: construction, the tab row, the step loop and the game controls.
#include "ui/screens/game/gamescreen.h"

#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>

#include "sim/sim.h"
#include "sim/simstate.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/module.h"
#include "ui/screens/game/playbyplaystrip.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/menus/gametabrow.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The screen as parent deletes the timer with itself and lets BaseScreen::CloseLiveGameScreen find
// it among the children and stop it. The timer repeats until stopped, so a slot that wants a
// single shot has to stop it.
QTimer* MakeGameTimer(GameScreen* screen, void (GameScreen::*slot)()) {
  auto* timer = new QTimer(screen);
  QObject::connect(timer, &QTimer::timeout, screen, slot);
  return timer;
}

}  // namespace

// Settings, timers and the manager's team are settled before BuildTabs and CreatePanels, which
// read them or connect the menu to slots that use them.
GameScreen::GameScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  if (g_CSettings) {
    watchMode = g_CSettings->watch_mode;
    userAdvance = g_CSettings->user_advance;
    const int pbp = PbpIntervalForSpeed(g_CSettings->pbp_speed);
    // A negative result leaves the interval at its initial value.
    if (pbp >= 0) pbpInterval = pbp;
  }
  if (HasGame()) shownClock = g_CSim->Clock;
  setFocusPolicy(Qt::StrongFocus);
  setFocus();
  grabKeyboard();

  const CTeam* home = HasGame() ? g_CSim->HomeTeam : nullptr;
  const QString arenaPath = GetArenaBackgroundPath(home, g_ScreenWidth);
  if (!arenaPath.isEmpty()) arena.load(arenaPath);
  // The picture is painted in paintEvent: a path never goes into a style sheet.
  setObjectName(arena.isNull() ? GetGameScreenObjectName() : QStringLiteral("Gamescreen"));
  setGeometry(0, 0, g_ContentWidth, g_ContentHeight);

  stepTimer = MakeGameTimer(this, &GameScreen::simStep);
  pbpTimer = MakeGameTimer(this, &GameScreen::updatePbPText);
  clockTimer = MakeGameTimer(this, &GameScreen::updateClock);
  goalTimer = MakeGameTimer(this, &GameScreen::updateGoalText);
  running = false;
  // Starting as taken lets the first step play on even when the engine is in a break state,
  // instead of stopping again for PLAY.
  breakTaken = true;
  stepInterval = kFirstStepInterval;

  const CTeam* colours = home;
  if (HasGame()) {
    const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
    // Without a manager, -1 matches no club and the tabs keep the home colours.
    const int teamId = manager ? manager->team : -1;
    if (teamId >= 0 && (teamId == g_CSim->HomeTeam->id || teamId == g_CSim->AwayTeam->id)) {
      if (const CTeam* own = GetTeamByIndex(teamId)) {
        colours = own;
        managersTeamPlaying = true;
      }
    }
  }
  BuildTabs(colours);
  CreatePanels();
}

GameScreen::~GameScreen() { releaseKeyboard(); }

// Guards the unchecked uses of g_CSim, its Game and both teams in the other methods.
bool GameScreen::HasGame() const { return g_CSim && g_CSim->Game && g_CSim->HomeTeam && g_CSim->AwayTeam; }

void GameScreen::BuildTabs(const CTeam* colours) {
  // GAME is the page on view: it keeps the active style, stays enabled and does nothing.
  const GameTabActions actions = {nullptr, [this] { emit openGameLineupScreen(); },
                                  [this] { emit openGameTacticScreen(); }, [this] { emit openGameStatsScreen(); },
                                  [this] { emit openGameReportScreen(); }};
  tabs = BuildGameTabRow(this, GameTab::kGame, colours, managersTeamPlaying, actions, CurrentGameTab::kEnabled);
  const QPushButton* last = tabs.last();
  auto* changeViewTab = new QPushButton(tr("CHANGE VIEW"), this);
  changeViewTab->setObjectName(QStringLiteral("tab_first"));
  // QRect::right() is the last pixel inside, hence the + 1 before the gap of 5: a tab at x = 500
  // with width 110 has right() 609, so the next one starts at 615.
  changeViewTab->setGeometry(last->geometry().right() + 1 + 5, 5, 110, 28);
  changeViewTab->setStyleSheet(MakeGameTabStyles(colours).normal);
  connect(changeViewTab, &QPushButton::clicked, this, &GameScreen::changeView);
  tabs << changeViewTab;
  for (QPushButton* tab : qAsConst(tabs)) {
    KeptTab kept;
    kept.tab = tab;
    keptTabs << kept;
    // The filter holds back a tab's own painting while its picture is used, and counts events that
    // may alter its look.
    tab->installEventFilter(this);
  }
}

void GameScreen::CreatePanels() {
  const int width = g_ScreenWidth;
  for (const GameLayoutPlacement& p : LoadGameLayoutPlacements(width)) {
    Module* panel = CreateGamePanel(this, p.name, p.x, p.y, width, panels);
    if (!panel) continue;
    if (auto* stats = qobject_cast<PlayerStatsBox*>(panel)) {
      connect(stats, &PlayerStatsBox::openPlayerInfoGameScreen, this, &GameScreen::openPlayerInfoGameScreen);
    } else if (auto* lines = qobject_cast<LinesBox*>(panel)) {
      connect(lines, &LinesBox::openLabelLink, this, &GameScreen::openLabelLink);
    } else if (auto* highlights = qobject_cast<HighlightsBox*>(panel)) {
      connect(highlights, &HighlightsBox::openLabelLink, this, &GameScreen::openLabelLink);
    } else if (auto* info = qobject_cast<PlayerInfoBox*>(panel)) {
      connect(info, &PlayerInfoBox::openLabelLink, this, &GameScreen::openLabelLink);
    } else if (auto* menu = qobject_cast<GameMenuBox*>(panel)) {
      connect(menu, &GameMenuBox::StartGame, this, &GameScreen::startStopSim);
      connect(menu, &GameMenuBox::finishGame, this, &GameScreen::FinishGame);
      connect(menu, &GameMenuBox::simToPeriodEnd, this, &GameScreen::simToPeriodEnd);
      connect(menu, &GameMenuBox::updatePbpText, this, &GameScreen::updatePbPText);
      connect(menu, &GameMenuBox::SetTurnBasedMode, this, &GameScreen::SetTurnBasedMode);
      connect(menu, &GameMenuBox::SetWatchMode, this, &GameScreen::SetWatchMode);
      connect(menu, &GameMenuBox::SetPbpSpeed, this, &GameScreen::SetPbpSpeedSlot);
      connect(menu, &GameMenuBox::SetClockSpeed, this, &GameScreen::SetClockSpeedSlot);
      connect(menu, &GameMenuBox::openQuestionDialog, this, &GameScreen::openQuestionDialog);
      // Comes after the connections, so that a signal sent by this call would already reach the
      // screen.
      menu->SetTurnBased(userAdvance);
    }
  }
}

// Finds out whether the background covers each pixel, which WA_OpaquePaintEvent promises to Qt.
// With the promise wrongly made, old pixels would show through, so without an arena picture the
// style's drawing is tried out on an image and its alpha values are read.
void GameScreen::CheckOpaqueBackground() {
  backgroundChecked = true;
  backgroundColour = QColor();
  checkedSize = size();
  bool opaque = false;
  if (!arena.isNull()) {
    opaque = !arena.hasAlphaChannel();
  } else if (!size().isEmpty()) {
    QImage probe(size(), QImage::Format_ARGB32_Premultiplied);
    // Pixels the style leaves untouched stay transparent and so fail the alpha test below.
    probe.fill(Qt::transparent);
    {
      QStyleOption option;
      option.initFrom(this);
      // The enclosing block ends this painter before the image's pixels are read.
      QPainter painter(&probe);
      style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    opaque = true;
    const QRgb first = probe.pixel(0, 0);
    bool uniform = true;
    for (int y = 0; y < probe.height() && opaque; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
      opaque = std::all_of(line, line + probe.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
      uniform = uniform && std::all_of(line, line + probe.width(), [first](QRgb pixel) { return pixel == first; });
    }
    // One opaque colour throughout is filled, without the style's own drawing at every paint.
    if (opaque && uniform) backgroundColour = QColor::fromRgba(first);
  }
  setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

// Takes `area` in screen coordinates, also when the painter is shifted onto a tab's picture. It
// may leave the painter clipped, so callers that draw on with the same painter must restore it.
void GameScreen::PaintBackground(QPainter& painter, const QRegion& area) {
  if (arena.isNull() && backgroundColour.isValid()) {
    for (const QRect& part : area) painter.fillRect(part, backgroundColour);
  } else if (arena.isNull()) {
    painter.setClipRegion(area, Qt::IntersectClip);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
  } else {
    painter.setClipRegion(area, Qt::IntersectClip);
    painter.drawPixmap(rect(), arena);
  }
}

void GameScreen::paintEvent(QPaintEvent* event) {
  if (!backgroundChecked || checkedSize != size()) CheckOpaqueBackground();
  // Starts from the whole screen and takes away what visible panels cover opaquely, so that
  // nothing is painted only to be hidden.
  QRegion behind(rect());
  for (const Module* panel : findChildren<Module*>(QString(), Qt::FindDirectChildrenOnly))
    if (panel->isVisibleTo(this)) behind -= panel->OpaqueRect().translated(panel->pos());
  QPainter painter(this);
  // A paint away from the tabs, where they are and where their pictures were made, leaves them as
  // they are: Qt paints none of them.
  const bool reachesTabs = std::any_of(keptTabs.cbegin(), keptTabs.cend(), [event](const KeptTab& kept) {
    // Both rectangles count: a tab that has moved must be dealt with at its new place and where
    // its picture was drawn.
    return (kept.tab && event->region().intersects(kept.tab->geometry())) ||
           (kept.kept && event->region().intersects(kept.look.geometry));
  });
  // Qt paints a parent before its children, so the decision made here is in force when the tabs'
  // own paint events reach eventFilter.
  const QRegion keptArea = reachesTabs ? UpdateKeptTabs(PainterTargetFormat(painter)) : QRegion();
  // Without the save and restore, a clip set for the background, which leaves out keptArea, would
  // also cut away the pictures drawn afterwards.
  painter.save();
  PaintBackground(painter, (behind - keptArea) & event->region());
  painter.restore();
  for (const KeptTab& kept : qAsConst(keptTabs)) {
    if (!reachesTabs || !kept.kept || !event->region().intersects(kept.look.geometry)) continue;
    painter.drawImage(kept.look.geometry.topLeft(), kept.picture);
  }
}

// Two equal looks mean the old picture can be drawn again, so a property that affects the drawing
// has to be part of this comparison.
bool GameScreen::TabLook::operator==(const TabLook& o) const {
  return geometry == o.geometry && screenSize == o.screenSize && state == o.state && paletteKey == o.paletteKey &&
         iconKey == o.iconKey && backgroundKey == o.backgroundKey && changes == o.changes && iconSize == o.iconSize &&
         font == o.font && text == o.text && styleSheet == o.styleSheet && objectName == o.objectName;
}

// Fills `look` with what the tab's picture depends on. On false, `look` may be incomplete and the
// tab has to paint itself.
bool GameScreen::ReadTabLook(const KeptTab& kept, TabLook& look) const {
  QPushButton* tab = kept.tab;
  // Only a plain button, not under the mouse, focused or held, that paints all it shows itself.
  if (!tab || tab->parentWidget() != this || tab->isHidden() || tab->underMouse() || tab->hasFocus() || tab->isDown() ||
      tab->menu() || tab->graphicsEffect() || tab->autoFillBackground() ||
      tab->testAttribute(Qt::WA_StyledBackground) || tab->testAttribute(Qt::WA_OpaquePaintEvent) ||
      !tab->findChildren<QWidget*>().isEmpty())
    return false;
  look.geometry = tab->geometry();
  if (!rect().contains(look.geometry)) return false;
  look.screenSize = size();
  // Each property has its own bit, so one comparison covers them together: an enabled autoDefault
  // tab in the active window gives 1 + 2 + 64 = 67, and a right-to-left layout adds 128.
  look.state = (tab->isEnabled() ? 1u : 0u) | (tab->isActiveWindow() ? 2u : 0u) | (tab->isChecked() ? 4u : 0u) |
               (tab->isCheckable() ? 8u : 0u) | (tab->isDefault() ? 16u : 0u) | (tab->isFlat() ? 32u : 0u) |
               (tab->autoDefault() ? 64u : 0u) | (uint(tab->layoutDirection()) << 7) |
               (tab->testAttribute(Qt::WA_SetStyle) ? 256u : 0u);
  look.paletteKey = tab->palette().cacheKey();
  look.iconKey = tab->icon().cacheKey();
  look.iconSize = tab->iconSize();
  look.backgroundKey = arena.cacheKey() ^ (palette().cacheKey() << 1);
  // Tab events count from bit 0 and background changes from bit 16: 3 tab events and 2 background
  // changes give 3 + 131072 = 131075.
  look.changes = kept.changes + (backgroundChanges << 16);
  look.font = tab->font();
  look.text = tab->text();
  look.styleSheet = tab->styleSheet();
  look.objectName = tab->objectName();
  return true;
}

// Brings the tabs' pictures up to date and returns the area they cover, which paintEvent leaves
// out of the background. A tab outside that area paints itself as usual.
QRegion GameScreen::UpdateKeptTabs(QImage::Format format) {
  // The picture holds the screen's background under the tab: only one that covers the screen,
  // painted alike wherever it is drawn.
  const bool possible = keepsTabPictures && devicePixelRatioF() == 1.0 && testAttribute(Qt::WA_OpaquePaintEvent) &&
                        (arena.isNull() || arena.size() == size()) &&
                        (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32);
  if (!possible) {
    DropKeptTabs();
    return {};
  }
  QRegion area;
  const QObjectList& siblings = children();
  for (KeptTab& kept : keptTabs) {
    TabLook look;
    bool keep = ReadTabLook(kept, look);
    if (keep) {
      // Nothing below the tab reaches into it: the picture stands for all that is drawn there.
      for (QObject* object : siblings) {
        // children() runs from bottom to top of the stacking order, so the siblings ahead of the
        // tab are the ones beneath it.
        if (object == kept.tab) break;
        auto* below = qobject_cast<QWidget*>(object);
        if (below && !below->isWindow() && !below->isHidden() && below->geometry().intersects(look.geometry)) {
          keep = false;
          break;
        }
      }
    }
    if (!keep) {
      kept.kept = false;
      kept.readable = false;
      kept.picture = QImage();
      continue;
    }
    // A picture dropped while the tab changed is no change of its own.
    const bool lookChanged =
        !kept.readable || !(kept.look == look) || (!kept.picture.isNull() && kept.picture.format() != format);
    // Two changed checks in a row give up the picture but remember the new look. If the next check
    // finds that look unchanged, changedLast is cleared and the missing picture is made again.
    if (lookChanged && kept.changedLast) {
      // Changing at every paint: it paints itself until it holds still.
      kept.kept = false;
      kept.look = look;
      kept.readable = true;
      kept.picture = QImage();
      continue;
    }
    kept.changedLast = lookChanged;
    if (lookChanged || kept.picture.isNull()) {
      // Made in the paint target's format, so that drawing it needs no conversion.
      QImage picture(look.geometry.size(), format);
      picture.fill(Qt::transparent);
      {
        QPainter behind(&picture);
        // Shifts screen coordinates so that the tab's corner falls on the picture's (0, 0). The
        // block ends this painter before render() paints on the same image.
        behind.translate(-look.geometry.topLeft());
        PaintBackground(behind, look.geometry);
      }
      // render() sends the tab a paint event, which eventFilter would swallow if the tab still
      // counts as kept from an earlier paint.
      capturingTab = true;
      // DrawWindowBackground is left out, so the screen background just painted stays beneath the
      // tab.
      kept.tab->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
      capturingTab = false;
      kept.picture = picture;
      kept.look = look;
      kept.readable = true;
    }
    kept.kept = true;
    area += look.geometry;
  }
  return area;
}

// Clearing changedLast as well lets the next suitable paint make a picture at once instead of
// waiting for an unchanged look.
void GameScreen::DropKeptTabs() {
  for (KeptTab& kept : keptTabs) {
    kept.kept = false;
    kept.readable = false;
    kept.changedLast = false;
    kept.picture = QImage();
  }
}

void GameScreen::SetKeepsTabPictures(bool on) {
  keepsTabPictures = on;
  if (!on) DropKeptTabs();
  update();
}

bool GameScreen::IsTabKept(int index) const { return index >= 0 && index < keptTabs.size() && keptTabs[index].kept; }

bool GameScreen::eventFilter(QObject* watched, QEvent* event) {
  for (KeptTab& kept : keptTabs) {
    if (kept.tab != watched) continue;
    if (event->type() == QEvent::Paint) {
      // Returning true stops the tab from painting over the picture that already stands in its
      // place.
      if (kept.kept && !capturingTab) return true;
    } else if (ChangesKeptLook(event->type())) {
      ++kept.changes;
    }
    break;
  }
  return ScreenBase::eventFilter(watched, event);
}

// The background is examined again at the next paint, and the raised count makes the tabs'
// pictures outdated, since they contain that background.
void GameScreen::changeEvent(QEvent* event) {
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
    backgroundChecked = false;
    ++backgroundChanges;
  }
  ScreenBase::changeEvent(event);
}

bool GameScreen::CanAdvancePlayByPlay() const {
  return userAdvance && panels.menu && panels.menu->isUserAdvanceEnabled();
}

// Plays one engine step, logs its lines and leaves it to DecideShow how they are shown. The timer
// is stopped first, so that it cannot fire again while the step is still being shown.
void GameScreen::simStep() {
  stepTimer->stop();
  if (!HasGame()) {
    Pause();
    return;
  }
  CSim& sim = *g_CSim;
  const bool breakState = sim.restartKind == kRestartOpenPeriod || sim.restartKind == kRestartShootoutNext;
  // A break stops play once. The step that finds it with breakTaken false sets the flag and shows
  // PLAY; after PLAY the same state passes this test, and the flag is cleared below for the next
  // break. A clock of -1 ends the game whatever the flag says.
  if ((!breakTaken && breakState) || sim.Clock == -1) {
    if (!breakTaken && breakState) breakTaken = true;
    running = false;
    if (sim.Clock == -1) {
      // The deciding step may have been shown without a board update (a sudden-death goal).
      if (panels.boxScore) panels.boxScore->UpdateBoxScore();
      ShowGameOver();
    } else if (panels.menu) {
      panels.menu->changePlayButton(true);
    }
    return;
  }
  // With mode 0 the headline search below is skipped for the shootout.
  if (sim.restartKind == kRestartShootoutNext) watchMode = 0;
  if (breakTaken && breakState) {
    breakTaken = false;
    if (panels.boxScore) panels.boxScore->UpdateBoxScore();
    // Setting the intervals anew ends the zero delays that simToPeriodEnd put in place for the
    // period before.
    SetIntervalsFromSettings();
  }

  stepHasHeadline = false;
  stepLines.clear();
  stepLines << sim.PreStep();
  stepLines << sim.PlayStep();
  // No post-step on a finished game: it would still run penalty clocks, ice time and injuries.
  if (sim.Clock != -1) stepLines << sim.PostStep();
  // Every screen of the game may read the players' times and energies until the next step.
  sim.SettleGameTimes();
  if (watchMode != 0) {
    for (const QString& line : qAsConst(stepLines)) {
      if (line.contains(QLatin1String("**"))) {
        stepHasHeadline = true;
        break;
      }
    }
  }
  // Taken before this step's lines are logged, so the size is the index of the first of them: with
  // 240 lines logged, attackStart becomes 240. A move from zone 12 to 18 sets it, one from 18 to
  // 20 does not.
  if (sim.PreviousPuckZone <= 15 && sim.PuckZone >= 16) attackStart = g_PlayByPlayLog.size();
  const int count = stepLines.size();
  for (int i = 0; i < count; ++i) {
    QString line = stepLines[i];
    lineRecords << BuildGameLineRecord(line, i, count, sim.EventCode, sim.puckSideAtStepStart, sim.puckSide,
                                       sim.PreviousPuckZone, sim.PuckZone);
    g_PlayByPlayLog << line;
  }
  // Brings the shown clock level with the engine in a break, so that Resume goes on with a step
  // and not with running the clock.
  if (sim.restartKind == kRestartOpenPeriod || sim.restartKind == kRestartShootoutNext) shownClock = sim.Clock;
  DecideShow();
}

// Leaves goalTimer alone, so a goal blink goes on through a pause; Resume checks for that.
void GameScreen::Pause() {
  if (panels.menu) panels.menu->changePlayButton(true);
  running = false;
  clockTimer->stop();
  pbpTimer->stop();
  // A pending step would otherwise play on behind PLAY and start a second chain on resume.
  stepTimer->stop();
}

// Picks up where play stopped: unfinished feed lines come first, then the shown clock catches up,
// and only then does the engine step on. With 1187 shown and the engine at 1180 the clock timer
// starts; with both at 1180 the step timer does.
void GameScreen::Resume() {
  if (panels.menu) panels.menu->changePlayButton(false);
  running = true;
  if (feedActive) {
    // A goal blink in progress goes on with the feed by itself.
    if (goalTimer->isActive()) return;
    // Under User Advance one line is shown now, and no timer is started here for the next.
    if (CanAdvancePlayByPlay()) {
      updatePbPText();
    } else {
      pbpTimer->start(pbpInterval);
    }
  } else if (!HasGame() || shownClock == g_CSim->Clock) {
    if (panels.boxScore) panels.boxScore->UpdateBoxScore();
    stepTimer->start(stepInterval);
  } else {
    clockTimer->start(clockInterval);
  }
}

void GameScreen::startStopSim() {
  if (running) {
    Pause();
  } else {
    Resume();
  }
}

// Pausing first stops timers that still run at the old delays; Resume then starts the right one
// with 0, which fires as soon as the event loop is free. Play still goes step by step through
// simStep, and so halts at the next break.
void GameScreen::simToPeriodEnd() {
  if (running) Pause();
  pbpInterval = 0;
  stepInterval = 0;
  clockInterval = 0;
  Resume();
}

// Plays the rest in one go, without timers or DecideShow, so the window does not react until the
// loop is done. The feed is marked finished because its remaining lines are no longer played out.
void GameScreen::simToEnd() {
  if (running) Pause();
  stepTimer->stop();
  pbpTimer->stop();
  clockTimer->stop();
  goalTimer->stop();
  feedActive = false;
  feedFinished = true;
  if (panels.textSmall) panels.textSmall->show();
  if (!HasGame()) return;
  CSim& sim = *g_CSim;
  // The step limit guarantees an end even if the engine never reports the game as over.
  for (int step = 0; step < CSim::kMaxGameSteps && sim.Clock != -1; ++step) {
    sim.PreStep();
    stepLines << sim.PlayStep();
    if (sim.Clock != -1) sim.PostStep();
  }
  if (sim.Clock != -1) {
    if (g_trace_mode)
      TraceLog(QStringLiteral("Game Screen - game still running after %1 steps: ended").arg(CSim::kMaxGameSteps));
    // FinishGame books only at -1, so a game cut off at the limit has to be given that clock too.
    sim.Clock = -1;
  }
  // Once is enough here, as no screen reads the players' times between the steps of this loop.
  sim.SettleGameTimes();
  shownClock = sim.Clock;
  if (panels.boxScore) panels.boxScore->SetBoxScore();
  if (panels.textSmall) {
    for (const QString& line : qAsConst(stepLines)) panels.textSmall->updateText(StripGameLineCodes(line), false, true);
  }
  ShowGameOver();
}

void GameScreen::ShowGameOver() {
  running = false;
  if (panels.menu) {
    // The menu's slot also picks the three stars; without a menu panel the other branch does it,
    // so the choice does not depend on the layout.
    panels.menu->finishGameSlot();
  } else if (HasGame()) {
    g_CSim->SelectThreeStars();
  }
}

void GameScreen::FinishGame() {
  // Booked once, and only a game that is over.
  if (gameFinished || (HasGame() && g_CSim->Clock != -1)) return;
  // Set before booking, so that a second call returns at the check above. Without a game nothing
  // is booked, but closeMatch is still sent.
  gameFinished = true;
  if (HasGame() && !g_CSim->Game->played) {  // not booked already by a finish in the background
    g_CSim->EndGame(true);
    g_CSim->Game->played = true;
  }
  emit closeMatch();
}

// The returned view is kept because the next press alternates from it.
void GameScreen::changeView() { view = ChangeGameView(view, panels); }

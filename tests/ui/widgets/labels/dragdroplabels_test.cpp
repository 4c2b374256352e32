/*
 * Drives lineup slots, position markers, zones and linked text with hand-made events and compares
 * the signals, drag texts and globals that result. A left press arms a label, a move far enough
 * away hands a drag to RunDrag, and HandleDrop on the receiving label parses the drag's text and
 * emits a signal. OpenLabel records the drag in place of running it, so both ends can be tested
 * without a real one. In TextLabel the link under the mouse decides between opening a popup,
 * closing it and asking for the context menu.
 */
#include "ui/widgets/labels/dragdroplabels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QMouseEvent>
#include <QPair>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "ui/shell/basescreen.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

namespace {
// `button` is the one that caused the event and `held` the buttons down after it, as Qt defines
// them. Moves therefore pass NoButton and put the pressed button in `held`.
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}
// On the release the button is already up, so nothing is held any more.
void Click(QWidget* target, Qt::MouseButton button, const QPoint& pos = QPoint(3, 3)) {
  SendMouse(target, QEvent::MouseButtonPress, pos, button, button);
  SendMouse(target, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

// Labels whose drags are recorded instead of run, with their drop handlers open to the test.
template <class Base>
class OpenLabel : public Base {
 public:
  using Base::Base;
  // The texts of the drags started so far, oldest first.
  QStringList dragged;
  using Base::dragEnterEvent;

 protected:
  // The drag owns its mime data, so the text is read before the delete. Running the drag for real
  // would wait in a loop of its own for a drop that never comes.
  void RunDrag(QDrag* drag) override {
    dragged << drag->mimeData()->text();
    delete drag;
  }
};
class OpenLineupLabel : public OpenLabel<LineupLabel> {
 public:
  using OpenLabel<LineupLabel>::OpenLabel;
  using LineupLabel::dropEvent;
};
using OpenPositionLabel = OpenLabel<PositionLabel>;

// Every signal of a lineup slot, as one text per emission.
void RecordLineupSignals(LineupLabel& label, QStringList& log) {
  // The slot's own index comes first in the log; "change" adds the slot the player came from.
  QObject::connect(&label, &LineupLabel::labelClicked,
                   [&log](USHORT s) { log << QStringLiteral("clicked %1").arg(s); });
  QObject::connect(&label, &LineupLabel::playerDroped, [&log](USHORT s) { log << QStringLiteral("droped %1").arg(s); });
  QObject::connect(&label, &LineupLabel::playerDropedChange,
                   [&log](USHORT s, USHORT from) { log << QStringLiteral("change %1 %2").arg(s).arg(from); });
  QObject::connect(&label, &LineupLabel::clearLabel, [&log](USHORT s) { log << QStringLiteral("clear %1").arg(s); });
  QObject::connect(&label, &LineupLabel::BackSlotClicked, [&log] { log << QStringLiteral("back"); });
  QObject::connect(&label, &LineupLabel::NextSlotClicked, [&log] { log << QStringLiteral("next"); });
}

TEST(DragDropLabels, ShouldStartDragFromTheStartDistanceWithTheLeftButtonAlone) {
  // The distance is taken from the application, so the cases hold whatever the platform's setting
  // is.
  const int d = QApplication::startDragDistance();
  const QPoint press(10, 10);
  struct Case {
    bool enabled, armed;
    Qt::MouseButtons held;
    QPoint pos;
    bool starts;
  };
  // The distance is the sum of both axes. With d = 11 the third case moves 5 and 6, which is
  // exactly 11 and starts a drag, while d - 1 along one axis does not.
  const QList<Case> cases = {
      {true, true, Qt::LeftButton, press, false},
      {true, true, Qt::LeftButton, press + QPoint(d - 1, 0), false},
      {true, true, Qt::LeftButton, press + QPoint(d / 2, d - d / 2), true},  // exactly d, both axes
      {true, true, Qt::LeftButton, press - QPoint(0, d), true},
      {true, true, Qt::LeftButton, press + QPoint(3 * d, 2 * d), true},
      {true, true, Qt::RightButton, press + QPoint(d, 0), false},
      {true, true, Qt::LeftButton | Qt::RightButton, press + QPoint(d, 0), false},
      {true, true, Qt::NoButton, press + QPoint(d, 0), false},
      {false, true, Qt::LeftButton, press + QPoint(d, 0), false},
      {true, false, Qt::LeftButton, press + QPoint(d, 0), false},  // this press has dragged already
  };
  for (int i = 0; i < cases.size(); ++i) {
    const Case& c = cases.at(i);
    EXPECT_EQ(ShouldStartDrag(c.enabled, c.armed, c.held, press, c.pos), c.starts) << "case " << i;
  }
}

TEST(DragDropLabels, LineupSlotDragsOncePerLeftPressAtTheStartDistance) {
  const int d = QApplication::startDragDistance();
  OpenLineupLabel label(nullptr);
  label.slotIndex = 3;
  label.playerId = 55;
  const QPoint press(5, 5);
  // The left button is held and the distance reached, but the label has seen no press, so it must
  // not drag.
  SendMouse(&label, QEvent::MouseMove, press + QPoint(d, 0), Qt::NoButton, Qt::LeftButton);  // no press yet
  SendMouse(&label, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
  SendMouse(&label, QEvent::MouseMove, press + QPoint(d - 1, 0), Qt::NoButton, Qt::LeftButton);
  EXPECT_TRUE(label.dragged.isEmpty());
  SendMouse(&label, QEvent::MouseMove, press + QPoint(0, d), Qt::NoButton, Qt::LeftButton);
  // The move before this one has used up the press, so going further must not start a second drag.
  SendMouse(&label, QEvent::MouseMove, press + QPoint(0, 2 * d), Qt::NoButton, Qt::LeftButton);
  // The text is 0, the player id 55 and the slot index 3, joined by slashes.
  EXPECT_EQ(label.dragged, QStringList{QStringLiteral("0/55/3")});
  SendMouse(&label, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);

  // A new left press may drag again; the right button alone or with the left never does.
  SendMouse(&label, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
  SendMouse(&label, QEvent::MouseMove, press + QPoint(d, d), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(label.dragged.size(), 2);
  SendMouse(&label, QEvent::MouseButtonPress, press, Qt::RightButton, Qt::RightButton);
  SendMouse(&label, QEvent::MouseMove, press + QPoint(d, d), Qt::NoButton, Qt::RightButton);
  SendMouse(&label, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
  // The right button joins a left press that could still drag; with both held the move must start
  // nothing.
  SendMouse(&label, QEvent::MouseButtonPress, press, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  SendMouse(&label, QEvent::MouseMove, press + QPoint(d, d), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(label.dragged.size(), 2);
  // With dragging switched off even a plain left press and a long move add nothing to the list.
  label.dragEnabled = false;
  SendMouse(&label, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
  SendMouse(&label, QEvent::MouseMove, press + QPoint(d, d), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(label.dragged.size(), 2);

  // The slot's own payload lands on another slot as a plain drop of the dragged player.
  LineupLabel target(nullptr);
  target.slotIndex = 8;
  QStringList log;
  RecordLineupSignals(target, log);
  // The recorded text goes in as it was sent, with the dragging label as its source. This ties the
  // format written by the drag to the one read by the drop.
  EXPECT_TRUE(target.HandleDrop(label.dragged.first(), &label));
  EXPECT_EQ(target.playerId, 55);
  EXPECT_EQ(log, QStringList{QStringLiteral("droped 8")});
}

TEST(DragDropLabels, PositionMarkerDragsItsIndexAndAsksForThePopup) {
  const int d = QApplication::startDragDistance();
  OpenPositionLabel marker(nullptr);
  // -1 means no player. The marker can be dragged but takes no drops itself.
  EXPECT_EQ(marker.playerId, -1);
  EXPECT_FALSE(marker.acceptDrops());
  marker.positionIndex = 4;
  marker.playerId = 17;
  SendMouse(&marker, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
  SendMouse(&marker, QEvent::MouseMove, QPoint(2 + d, 2), Qt::NoButton, Qt::LeftButton);
  SendMouse(&marker, QEvent::MouseMove, QPoint(2 + 2 * d, 2), Qt::NoButton, Qt::LeftButton);
  // Two moves past the distance still give one drag, and its text is the bare position index, the
  // form that ZoneLabel::HandleDrop reads.
  EXPECT_EQ(marker.dragged, QStringList{QStringLiteral("4")});

  QList<QPair<int, bool>> opened;
  int closed = 0;
  QObject::connect(&marker, &PositionLabel::OpenPlayerPopup,
                   [&opened](int player, bool retired) { opened << qMakePair(player, retired); });
  QObject::connect(&marker, &PositionLabel::ClosePlayerPopup, [&closed] { ++closed; });
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(&marker, &enter);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&marker, &leave);
  // Entering the marker asks for the popup of its player, 17, with the retired flag false; leaving
  // it asks once for closing.
  EXPECT_EQ(opened, (QList<QPair<int, bool>>{qMakePair(17, false)}));
  EXPECT_EQ(closed, 1);
}

TEST(DragDropLabels, LineupSlotTakesOnlyWellFormedDropsFromTheProgram) {
  QWidget programWidget;
  struct Case {
    QString text;
    bool fromProgram;
    QStringList signalsOut;
    int player, previous;
    USHORT source;
  };
  const QStringList none;
  // A text is accepted by its first number. In "7/55/3" it is not 0, so the slot takes player 55,
  // keeps its old player 10 as previousPlayerId, notes source slot 3 and emits the change. After a
  // leading 0 the source slot is ignored and may be left out. "7/55" fails for want of a source
  // slot, and 70000 does not fit a USHORT, which ends at 65535.
  const QList<Case> cases = {
      {"7/55/3", true, {"change 2 3"}, 55, 10, 3},
      {"0/1234/5", true, {"droped 2"}, 1234, -1, 0},
      {"0/1234", true, {"droped 2"}, 1234, -1, 0},
      {"7/55/3", false, none, 10, -1, 0},
      {"0/1234/5", false, none, 10, -1, 0},
      {"Zamboni", true, none, 10, -1, 0},
      {"", true, none, 10, -1, 0},
      {"0", true, none, 10, -1, 0},
      {"0/x", true, none, 10, -1, 0},
      {"x/55/3", true, none, 10, -1, 0},
      {"0/-3", true, none, 10, -1, 0},
      {"7/55", true, none, 10, -1, 0},
      {"7/55/z", true, none, 10, -1, 0},
      {"7/55/70000", true, none, 10, -1, 0},
  };
  for (const Case& c : cases) {
    // A new slot holding player 10 is made for each case, so a refused drop must leave 10, -1 and
    // 0 behind.
    LineupLabel slot(nullptr);
    slot.slotIndex = 2;
    slot.playerId = 10;
    QStringList log;
    RecordLineupSignals(slot, log);
    // A null source stands for a drop from another program. The result must be true exactly when a
    // signal is expected.
    EXPECT_EQ(slot.HandleDrop(c.text, c.fromProgram ? &programWidget : nullptr), !c.signalsOut.isEmpty())
        << c.text.toStdString();
    EXPECT_EQ(log, c.signalsOut) << c.text.toStdString();
    EXPECT_EQ(slot.playerId, c.player) << c.text.toStdString();
    EXPECT_EQ(slot.previousPlayerId, c.previous) << c.text.toStdString();
    EXPECT_EQ(slot.sourceSlot, c.source) << c.text.toStdString();
  }

  // A drop event from outside the program carries no source: refused at the door and on the drop.
  OpenLineupLabel slot(nullptr);
  slot.playerId = 10;
  QStringList log;
  RecordLineupSignals(slot, log);
  QMimeData data;
  data.setText(QStringLiteral("0/1234/5"));
  QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // The event is accepted beforehand, so finding it unaccepted afterwards shows that the handler
  // itself refused it.
  enter.accept();
  slot.dragEnterEvent(&enter);
  EXPECT_FALSE(enter.isAccepted());
  QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  drop.accept();
  slot.dropEvent(&drop);
  EXPECT_FALSE(drop.isAccepted());
  EXPECT_EQ(slot.playerId, 10);
  EXPECT_TRUE(log.isEmpty());
}

TEST(DragDropLabels, LineupSlotClicksClearsAndHistoryButtons) {
  // The history position and top are globals used outside this test, so both are put back at the
  // end.
  const int savedPos = g_HistoryPos, savedTop = g_HistoryTop;
  LineupLabel slot(nullptr);
  slot.slotIndex = 6;
  QStringList log;
  RecordLineupSignals(slot, log);
  // Three entries, at positions 0 to 2. At 0 only the forward button has somewhere to go, at 2
  // only the back button; the other button must stay silent.
  g_HistoryTop = 3;

  g_HistoryPos = 0;
  Click(&slot, Qt::BackButton);
  Click(&slot, Qt::ForwardButton);
  EXPECT_EQ(log, QStringList{QStringLiteral("next")});
  log.clear();
  g_HistoryPos = 2;  // the last entry
  Click(&slot, Qt::ForwardButton);
  Click(&slot, Qt::BackButton);
  EXPECT_EQ(log, QStringList{QStringLiteral("back")});
  log.clear();

  Click(&slot, Qt::RightButton);
  Click(&slot, Qt::LeftButton);
  // clearEnabled false silences the right click, but dragEnabled false does not stop a left click
  // from being reported. The middle button reports nothing, which leaves one "clear" and two
  // "clicked" in the log.
  slot.clearEnabled = false;
  slot.dragEnabled = false;
  Click(&slot, Qt::RightButton);
  Click(&slot, Qt::LeftButton);
  Click(&slot, Qt::MiddleButton);
  EXPECT_EQ(log, (QStringList{"clear 6", "clicked 6", "clicked 6"}));
  g_HistoryPos = savedPos;
  g_HistoryTop = savedTop;
}

TEST(DragDropLabels, ZoneTakesAPositionIndexAndReportsClicks) {
  QWidget programWidget;
  ZoneLabel zone(nullptr);
  EXPECT_TRUE(zone.acceptDrops());
  zone.zoneIndex = 9;
  QList<QPair<int, int>> dropped;
  QList<int> clicked;
  QObject::connect(&zone, &ZoneLabel::posDroped,
                   [&dropped](USHORT p, USHORT z) { dropped << qMakePair(int(p), int(z)); });
  QObject::connect(&zone, &ZoneLabel::labelClicked, [&clicked](USHORT z) { clicked << z; });

  EXPECT_TRUE(zone.HandleDrop(QStringLiteral("4"), &programWidget));
  EXPECT_FALSE(zone.HandleDrop(QStringLiteral("4"), nullptr));
  // "0/12" has the form of a lineup slot's text, so a player dragged from a slot cannot land on a
  // zone by mistake.
  for (const QString& bad : {QString(), QStringLiteral("4x"), QStringLiteral("-1"), QStringLiteral("0/12")})
    EXPECT_FALSE(zone.HandleDrop(bad, &programWidget)) << bad.toStdString();
  EXPECT_EQ(dropped, (QList<QPair<int, int>>{qMakePair(4, 9)}));

  Click(&zone, Qt::LeftButton);
  Click(&zone, Qt::RightButton);
  Click(&zone, Qt::MiddleButton);
  // The left and right buttons both count as a click on the zone, the middle one does not.
  EXPECT_EQ(clicked, (QList<int>{9, 9}));
}

TEST(DragDropLabels, LinkDecisions) {
  struct Hover {
    QString target;
    PlayerLinkHover::Kind kind;
    int player;
    bool retired;
  };
  // A player link with an id of 0 or more opens the card, and one with a negative id closes it. A
  // player link whose number is missing or unreadable changes nothing. Other targets close the
  // card, "Player#3" among them: the prefix is matched by case, and only "player" and "PLAYER"
  // count.
  const QList<Hover> hovers = {
      {"player_retired#8", PlayerLinkHover::Open, 8, true},
      {"player#8", PlayerLinkHover::Open, 8, false},
      {"PLAYER#8", PlayerLinkHover::Open, 8, false},
      {"player_career#8", PlayerLinkHover::Open, 8, false},
      {"player_career_retired#8", PlayerLinkHover::Open, 8, false},  // a career link names the active player
      {"player#-1", PlayerLinkHover::Close, -1, false},
      {"player_retired#-4", PlayerLinkHover::Close, -1, false},
      {"player#", PlayerLinkHover::Nothing, -1, false},
      {"player_retired", PlayerLinkHover::Nothing, -1, false},
      {"player#8x", PlayerLinkHover::Nothing, -1, false},
      {"team#3", PlayerLinkHover::Close, -1, false},
      {"Player#3", PlayerLinkHover::Close, -1, false},
      {"", PlayerLinkHover::Close, -1, false},
  };
  for (const Hover& h : hovers) {
    const PlayerLinkHover got = HoverForLink(h.target);
    EXPECT_EQ(got.kind, h.kind) << h.target.toStdString();
    EXPECT_EQ(got.player, h.player) << h.target.toStdString();
    EXPECT_EQ(got.retired, h.retired) << h.target.toStdString();
  }

  // Only a plain "player#" or "PLAYER#" link with a readable id of 0 or more gets a menu. Retired
  // and career links give -1, and so does a player link that does not stand at the start of the
  // target.
  const QList<QPair<QString, int>> menus = {
      {"PLAYER#8", 8}, {"player#0", 0},    {"player_retired#8", -1}, {"player_career#8", -1}, {"player#-1", -1},
      {"player#", -1}, {"player#abc", -1}, {"team#3", -1},           {"page#0;player#5", -1}, {"", -1},
  };
  for (const auto& m : menus) EXPECT_EQ(ContextPlayerForLink(m.first), m.second) << m.first.toStdString();
}

// The centre of the second character of `word` in the browser's viewport.
QPoint WordPoint(TextLabel& text, const QString& word) {
  const QTextCursor found = text.document()->find(word);
  QTextCursor at(text.document());
  // One step in from the start keeps the point off the outer edge of the word, so it falls within
  // the link. The rectangle is in viewport coordinates, the same as the mouse events sent there.
  at.setPosition(found.selectionStart() + 1);
  return text.cursorRect(at).center();
}

TEST(DragDropLabels, TextLinksAskForPopupsAndTheContextMenu) {
  const qint32 savedPlayer = g_SelectedPlayer;
  const QPoint savedPopup = g_PopupPos;
  QWidget screen;
  TextLabel text(&screen);
  text.setGeometry(40, 30, 500, 200);
  text.setHtml(
      QStringLiteral("<p><a href=\"player#8\">Alpha</a> plain <a href=\"player_retired#8\">Bravo</a> "
                     "<a href=\"team#3\">Charlie</a> <a href=\"PLAYER#9\">Delta</a></p>"));
  screen.resize(600, 300);
  screen.show();
  // The text must be laid out at its shown size before the word positions are read.
  QApplication::processEvents();

  QList<QPair<int, bool>> opened;
  int closed = 0, menus = 0;
  QList<QUrl> clicked;
  QObject::connect(&text, &TextLabel::OpenPlayerPopup,
                   [&opened](int player, bool retired) { opened << qMakePair(player, retired); });
  QObject::connect(&text, &TextLabel::ClosePlayerPopup, [&closed] { ++closed; });
  QObject::connect(&text, &TextLabel::openContextMenu, [&menus] { ++menus; });
  QObject::connect(&text, &QTextBrowser::anchorClicked, [&clicked](const QUrl& url) { clicked << url; });

  const QPoint alpha = WordPoint(text, QStringLiteral("Alpha"));
  const QPoint bravo = WordPoint(text, QStringLiteral("Bravo"));
  const QPoint charlie = WordPoint(text, QStringLiteral("Charlie"));
  const QPoint delta = WordPoint(text, QStringLiteral("Delta"));
  // If these points missed their links, the later checks that nothing happens would pass for the
  // wrong reason.
  ASSERT_EQ(text.anchorAt(alpha), QStringLiteral("player#8"));
  ASSERT_EQ(text.anchorAt(delta), QStringLiteral("PLAYER#9"));

  // The browser is a scroll area, so its mouse events go to the viewport and not to the label
  // itself.
  QWidget* view = text.viewport();
  SendMouse(view, QEvent::MouseMove, alpha, Qt::NoButton, Qt::NoButton);
  // The popup position is kept in the coordinates of the surrounding screen: the label stands at
  // 40, 30 in it, so a viewport point alone would be off.
  EXPECT_EQ(g_PopupPos, view->mapTo(&screen, alpha));
  SendMouse(view, QEvent::MouseMove, bravo, Qt::NoButton, Qt::NoButton);
  SendMouse(view, QEvent::MouseMove, charlie, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(opened, (QList<QPair<int, bool>>{qMakePair(8, false), qMakePair(8, true)}));
  // Going straight from Alpha to Bravo closes nothing, as the second card replaces the first. The
  // one close comes from the team link.
  EXPECT_EQ(closed, 1);
  // Leaving the label over a link closes the card it opened.
  SendMouse(view, QEvent::MouseMove, bravo, Qt::NoButton, Qt::NoButton);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&text, &leave);
  EXPECT_EQ(closed, 2);

  // The browser shows no menu of its own over a link (a stray one is closed at once).
  bool ownMenu = false;
  // A menu run with exec would hold the test in its own event loop. The zero timer still fires
  // inside that loop, notes the menu and closes it, so the test goes on.
  QTimer::singleShot(0, [&ownMenu] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      ownMenu = true;
      popup->close();
    }
  });
  QContextMenuEvent contextMenu(QContextMenuEvent::Mouse, delta, view->mapToGlobal(delta));
  QApplication::sendEvent(view, &contextMenu);
  QApplication::processEvents();
  EXPECT_FALSE(ownMenu);

  g_SelectedPlayer = -1;
  // Bravo is a retired player's link: no menu is asked for and the selection keeps its -1. On
  // Delta the player is selected along with the request, so the menu can find him.
  Click(view, Qt::RightButton, bravo);
  EXPECT_EQ(menus, 0);
  EXPECT_EQ(g_SelectedPlayer, -1);
  Click(view, Qt::RightButton, delta);
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(g_SelectedPlayer, 9);

  // A left click on a link only reports it; the browser stays on its text.
  Click(view, Qt::LeftButton, alpha);
  EXPECT_EQ(clicked, QList<QUrl>{QUrl(QStringLiteral("player#8"))});
  // The left click must not have asked for another menu; the count still stands at the one from
  // Delta.
  EXPECT_EQ(menus, 1);
  EXPECT_TRUE(text.toPlainText().contains(QStringLiteral("Charlie")));

  g_SelectedPlayer = savedPlayer;
  g_PopupPos = savedPopup;
}
}  // namespace

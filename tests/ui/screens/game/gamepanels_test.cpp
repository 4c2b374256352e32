// The panels of the live game screen: dragging by the top band, the controls panel's selectors,
// switch and buttons, and the play-by-play strip's colours and plain text.
#include "ui/screens/game/gamepanels.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <algorithm>
#include <functional>
#include <iterator>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/playbyplaystrip.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/game.h"
#include "world/records/store/fwd.h"
#include "world/teams/team.h"

namespace {

void SendGamePanelMouse(QWidget* panel, QEvent::Type type, QPoint local, Qt::MouseButton button,
                        Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(local), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(panel, &event);
}

void PressGamePanel(QWidget* panel, QPoint local, Qt::MouseButton button = Qt::LeftButton) {
  SendGamePanelMouse(panel, QEvent::MouseButtonPress, local, button, button);
}

// Moves the cursor to `parentPos` (parent coordinates) with `held` pressed.
void DragGamePanelTo(QWidget* panel, QPoint parentPos, Qt::MouseButtons held = Qt::LeftButton) {
  SendGamePanelMouse(panel, QEvent::MouseMove, panel->mapFromParent(parentPos), Qt::NoButton, held);
}

// Records every emission of the controls panel's outgoing signals as "name(argument)".
QStringList* RecordGameMenuSignals(GameMenuBox* box) {
  auto* log = new QStringList;
  QObject::connect(box, &QObject::destroyed, [log] { delete log; });
  QObject::connect(box, &GameMenuBox::StartGame, [log] { *log << "StartGame"; });
  QObject::connect(box, &GameMenuBox::updatePbpText, [log] { *log << "updatePbpText"; });
  QObject::connect(box, &GameMenuBox::finishGame, [log] { *log << "finishGame"; });
  QObject::connect(box, &GameMenuBox::simToPeriodEnd, [log] { *log << "simToPeriodEnd"; });
  QObject::connect(box, &GameMenuBox::SetTurnBasedMode,
                   [log](bool on) { *log << QStringLiteral("TurnBased(%1)").arg(on); });
  QObject::connect(box, &GameMenuBox::SetWatchMode, [log](int v) { *log << QStringLiteral("WatchMode(%1)").arg(v); });
  QObject::connect(box, &GameMenuBox::SetPbpSpeed, [log](int v) { *log << QStringLiteral("PbpSpeed(%1)").arg(v); });
  QObject::connect(box, &GameMenuBox::SetClockSpeed, [log](int v) { *log << QStringLiteral("ClockSpeed(%1)").arg(v); });
  QObject::connect(box, &GameMenuBox::openQuestionDialog,
                   [log](int v) { *log << QStringLiteral("Question(%1)").arg(v); });
  return log;
}

// Visible (to the panel) and enabled state of the six buttons, in the order PLAY, STOP,
// USER ADVANCE, SIM END, SIM PERIOD END, END GAME: "E" shown and enabled, "D" shown and
// disabled, "-" hidden.
QString GameMenuButtonStates(const GameMenuBox& box) {
  QString states;
  for (const QPushButton* b : {box.PlayButton(), box.StopButton(), box.UserAdvanceButton(), box.SimEndButton(),
                               box.SimPeriodEndButton(), box.EndGameButton()}) {
    states += !b->isVisibleTo(&box) ? QLatin1Char('-') : b->isEnabled() ? QLatin1Char('E') : QLatin1Char('D');
  }
  return states;
}

// A label that counts its own paints.
class CountingLabel : public QLabel {
 public:
  using QLabel::QLabel;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    QLabel::paintEvent(event);
  }
};

}  // namespace

TEST(GamePanelModule, PressInTheTopBandStartsADrag) {
  QWidget parent;
  parent.resize(800, 600);
  GameMenuBox panel(&parent);
  panel.move(100, 100);
  const struct {
    QPoint at;
    Qt::MouseButton button;
    bool drags;
  } cases[] = {
      {{10, 59}, Qt::LeftButton, true},  {{10, 60}, Qt::LeftButton, false}, {{231, 0}, Qt::LeftButton, true},
      {{232, 5}, Qt::LeftButton, false}, {{10, 5}, Qt::RightButton, false}, {{10, 5}, Qt::MiddleButton, false},
  };
  for (const auto& c : cases) {
    PressGamePanel(&panel, {10, 5});  // a drag in progress, which the press below ends or restarts
    PressGamePanel(&panel, c.at, c.button);
    EXPECT_EQ(panel.IsDragging(), c.drags) << c.at.x() << "," << c.at.y() << " button " << c.button;
    if (c.drags) {
      EXPECT_EQ(panel.DragOffset(), c.at);
    }
  }
}

// The panel keeps its styled background between paints: it must look as the style draws it, and
// follow a new style sheet and a new size at once.
TEST(GamePanelModule, KeptBackgroundFollowsTheStyleSheetAndTheSize) {
  class StyledWidget : public QWidget {
   protected:
    void paintEvent(QPaintEvent*) override {
      QStyleOption option;
      option.initFrom(this);
      QPainter painter(this);
      style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
  };
  QWidget parent;
  Module panel(&parent);
  panel.setObjectName(QStringLiteral("GameBox"));
  StyledWidget plain;
  plain.setObjectName(panel.objectName());
  plain.setAutoFillBackground(true);
  const struct {
    const char* sheet;
    int radius;
  } styles[] = {{"#GameBox { background: #FFFFFF; border: 2px solid #1C3455; border-radius: 12px; }", 12},
                {"#GameBox { background: #13233A; border: 1px solid #C8102E; border-radius: 30px; }", 30}};
  for (const QSize size : {QSize(232, 202), QSize(300, 120)}) {
    for (const auto& style : styles) {
      parent.setStyleSheet(QLatin1String(style.sheet));
      plain.setStyleSheet(QLatin1String(style.sheet));
      panel.resize(size);
      plain.resize(size);
      const QImage drawn = plain.grab().toImage();
      // The smoothed pixels of the rounded corners may round apart; nothing else may.
      const int corner = style.radius + 2;
      const auto inCorner = [&](int x, int y) {
        return (x < corner || x >= size.width() - corner) && (y < corner || y >= size.height() - corner);
      };
      for (int pass = 0; pass < 2; ++pass) {
        const QImage kept = panel.grab().toImage();
        ASSERT_EQ(kept.size(), drawn.size());
        int apart = 0;
        for (int y = 0; y < drawn.height(); ++y)
          for (int x = 0; x < drawn.width(); ++x)
            if (!inCorner(x, y) && kept.pixel(x, y) != drawn.pixel(x, y)) ++apart;
        EXPECT_EQ(apart, 0) << size.width() << " " << style.sheet << " pass " << pass;
      }
    }
  }
}

// The panel draws its kept background over what lies behind it in parts (its inside filled, the
// opaque border copied, the corners blended, a clear background not at all): together they must
// give the pixels of the whole picture drawn over the screen.
TEST(GamePanelModule, BorderPartsGiveTheWholePictureOverTheScreen) {
  const char* const sheets[] = {
      "#GameBox { background: #13233A; border: 1px solid #2F4B6E; border-radius: 3px; }",
      "#GameBox { background: #FFFFFF; border: 3px solid #2F4B6E; border-radius: 48px; }",
      "#GameBox { background: #FFFFFF; border: 2px solid rgba(200, 16, 46, 120); border-radius: 6px; }",
      "#GameBox { background: transparent; }",
      "#GameBox { background: rgba(19, 35, 58, 128); border-radius: 3px; }",
  };
  for (const char* sheet : sheets) {
    QWidget screen;
    screen.setObjectName(QStringLiteral("screen"));
    screen.setStyleSheet(QStringLiteral("QWidget#screen { background: #D4A017; } ") + QLatin1String(sheet));
    screen.resize(400, 300);
    Module panel(&screen);
    panel.setObjectName(QStringLiteral("GameBox"));
    panel.setGeometry(30, 20, 300, 240);
    screen.grab();  // the panel's picture is made at its first paint
    QImage whole(panel.size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
      QStyleOption option;
      option.initFrom(&panel);
      QPainter painter(&whole);
      panel.style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, &panel);
    }
    const QImage drawn = screen.grab().toImage();
    QImage expected(drawn.size(), drawn.format());
    expected.fill(QColor(0xD4, 0xA0, 0x17));
    {
      QPainter painter(&expected);
      painter.drawImage(panel.pos(), whole);
    }
    EXPECT_EQ(drawn, expected) << sheet;
  }
}

// The inside the panel fills in one colour, which the screen behind skips: every pixel there is
// that colour, it reaches past the rounded corners, and a see-through or shaded panel has none.
TEST(GamePanelModule, OpaqueRectIsWhereTheBackgroundIsOneOpaqueColour) {
  QWidget parent;
  Module panel(&parent);
  panel.setObjectName(QStringLiteral("GameBox"));
  panel.resize(232, 202);
  EXPECT_TRUE(panel.OpaqueRect().isEmpty()) << "not painted yet";
  const struct {
    const char* sheet;
    int maxInset;  // 0: no opaque inside
  } cases[] = {
      {"#GameBox { background: #13233A; border: 1px solid #2F4B6E; border-radius: 3px; }", 3},
      {"#GameBox { background: #FFFFFF; border: 3px solid #2F4B6E; border-radius: 48px; }", 20},
      {"#GameBox { background: rgba(19, 35, 58, 128); border-radius: 3px; }", 0},
      {"#GameBox { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 #FFFFFF, "
       "stop:1 #13233A); }",
       0},
  };
  for (const auto& c : cases) {
    parent.setStyleSheet(QLatin1String(c.sheet));
    const QImage drawn = panel.grab().toImage();
    const QRect inside = panel.OpaqueRect();
    if (c.maxInset == 0) {
      EXPECT_TRUE(inside.isEmpty()) << c.sheet;
      continue;
    }
    ASSERT_FALSE(inside.isEmpty()) << c.sheet;
    EXPECT_LE(inside.left(), c.maxInset) << c.sheet;
    EXPECT_EQ(inside, panel.rect().adjusted(inside.left(), inside.left(), -inside.left(), -inside.left()));
    const QRgb colour = drawn.pixel(inside.center());
    EXPECT_EQ(qAlpha(colour), 255);
    int apart = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      for (int x = inside.left(); x <= inside.right(); ++x) apart += drawn.pixel(x, y) != colour;
    EXPECT_EQ(apart, 0) << c.sheet;
    panel.resize(240, 202);
    EXPECT_TRUE(panel.OpaqueRect().isEmpty()) << "a new size is not painted yet";
    panel.resize(232, 202);
  }
}

// Children drawn from the panel's kept picture look exactly as children painting themselves, in
// every state a step or the user brings: a text changed once, at every paint, a child raised,
// hidden, restyled, under the mouse, held down, disabled, unticked; and a child that paints the
// same pixels as before is not painted again.
TEST(GamePanelModule, KeptChildPicturesLookAsTheChildrenPaintThemselves) {
  QWidget parent;
  parent.setStyleSheet(QStringLiteral(
      "#GameBox { background: #13233A; border: 1px solid #2F4B6E; border-radius: 3px; }"
      "QLabel#head { background: #2F4B6E; color: #FFFFFF; font-weight: bold; padding-left: 8px; }"
      "QLabel { color: #FFFFFF; } QLabel#flag { background: #C8102E; border: 2px solid #FFFFFF; border-radius: 9px; }"
      "QPushButton { background: #FFFFFF; border: 1px solid #2F4B6E; border-radius: 3px; }"
      "QPushButton:hover { background: #D4A017; } QPushButton:pressed { background: #1F5FA8; }"
      "QPushButton:disabled { color: #56677C; } QCheckBox { color: #FFFFFF; }"));
  Module panel(&parent);
  panel.setObjectName(QStringLiteral("GameBox"));
  panel.resize(300, 200);
  auto* head = new CountingLabel(QStringLiteral("HEAD"), &panel);
  head->setObjectName(QStringLiteral("head"));
  head->setGeometry(4, 4, 200, 22);
  auto* clock = new CountingLabel(QStringLiteral("20:00"), &panel);
  clock->setGeometry(10, 30, 80, 20);
  auto* caption = new CountingLabel(QStringLiteral("SHOTS ON GOAL"), &panel);
  caption->setGeometry(40, 40, 120, 20);  // over the clock
  auto* button = new QPushButton(QStringLiteral("PLAY"), &panel);
  button->setGeometry(10, 70, 100, 22);
  auto* check = new QCheckBox(QStringLiteral("1ST PERIOD"), &panel);
  check->setGeometry(120, 70, 110, 22);
  check->setChecked(true);
  auto* combo = new ComboBox(&panel);
  combo->addItems({QStringLiteral("Normal"), QStringLiteral("Fast")});
  combo->setGeometry(10, 100, 130, 22);
  auto* flag = new QLabel(&panel);
  flag->setObjectName(QStringLiteral("flag"));
  flag->setGeometry(150, 100, 20, 20);
  auto* number = new QLabel(QStringLiteral("7"), flag);
  number->setGeometry(0, 0, 20, 20);
  number->setAlignment(Qt::AlignCenter);
  auto* edge = new QLabel(QStringLiteral("AT THE EDGE"), &panel);
  edge->setGeometry(200, 180, 100, 20);  // across the border, onto a rounded corner
  auto* strip = new CountingLabel(QStringLiteral("ON THE BORDER"), &panel);
  strip->setObjectName(QStringLiteral("head"));
  strip->setGeometry(0, 150, 300, 20);  // over the opaque border strips, both sides

  const auto drawnAlone = [&] {
    panel.SetKeepsChildPictures(false);
    const QImage image = panel.grab().toImage();
    panel.SetKeepsChildPictures(true);
    return image;
  };
  const struct {
    const char* state;
    std::function<void()> change;
  } steps[] = {
      {"first", [] {}},
      {"text once", [&] { caption->setText(QStringLiteral("SHOTS")); }},
      {"clock 1", [&] { clock->setText(QStringLiteral("19:59")); }},
      {"clock 2", [&] { clock->setText(QStringLiteral("19:58")); }},
      {"clock 3", [&] { clock->setText(QStringLiteral("19:57")); }},
      {"clock stops", [] {}},
      {"raised", [&] { clock->raise(); }},
      {"hidden", [&] { caption->hide(); }},
      {"shown", [&] { caption->show(); }},
      {"restyled", [&] { flag->setStyleSheet(QStringLiteral("QLabel#flag { background: #1F5FA8; }")); }},
      {"moved", [&] { flag->move(160, 120); }},
      {"hovered", [&] { button->setAttribute(Qt::WA_UnderMouse, true); }},
      {"left", [&] { button->setAttribute(Qt::WA_UnderMouse, false); }},
      {"held", [&] { button->setDown(true); }},
      {"released", [&] { button->setDown(false); }},
      {"disabled", [&] { button->setEnabled(false); }},
      {"unticked", [&] { check->setChecked(false); }},
      {"chosen", [&] { combo->setCurrentIndex(1); }},
      {"removed", [&] { delete number; }},
  };
  for (const auto& step : steps) {
    step.change();
    const QImage alone = drawnAlone();
    for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(panel.grab().toImage(), alone) << step.state << " pass " << pass;
  }
  // Steady children are drawn from the picture, the one over the border strips too; the clock
  // still changing paints itself, and so does the caption over it.
  const int headPaints = head->paints;
  const int stripPaints = strip->paints;
  const int captionPaints = caption->paints;
  const int clockPaints = clock->paints;
  clock->setText(QStringLiteral("19:56"));
  panel.grab();
  clock->setText(QStringLiteral("19:55"));
  panel.grab();
  EXPECT_EQ(head->paints, headPaints);
  EXPECT_EQ(strip->paints, stripPaints);
  EXPECT_GT(clock->paints, clockPaints);
  EXPECT_GT(caption->paints, captionPaints);
}

// A child that paints itself at every paint (the rink's marker) above kept ones: the kept
// picture, drawn again under it in one pass over the panel, must never hold it, or it would show
// where it was once it moved on.
TEST(GamePanelModule, ChildrenPaintingThemselvesStayOutOfTheKeptPicture) {
  QWidget parent;
  parent.setStyleSheet(QStringLiteral(
      "#GameBox { background: #13233A; border: 2px solid #2F4B6E; border-radius: 4px; }"
      "QLabel { color: #FFFFFF; } QLabel#marker { background: #D4A017; border-radius: 6px; color: #000000; }"));
  struct Panel {
    Module* box;
    QList<QLabel*> rows;
    QLabel* marker;
  };
  const auto makePanel = [&parent](bool keeps) {
    Panel made{new Module(&parent), {}, nullptr};
    made.box->setObjectName(QStringLiteral("GameBox"));
    made.box->resize(320, 120);
    made.box->SetKeepsChildPictures(keeps);
    for (int row = 0; row < 4; ++row) {
      auto* label = new QLabel(QStringLiteral("ROW %1").arg(row), made.box);
      label->setAlignment(Qt::AlignCenter);
      label->setGeometry(0, 10 + 25 * row, 320, 25);  // across the side borders
      made.rows << label;
    }
    made.marker = new QLabel(made.box);
    made.marker->setObjectName(QStringLiteral("marker"));
    made.marker->setAlignment(Qt::AlignCenter);
    return made;
  };
  const Panel kept = makePanel(true);
  const Panel alone = makePanel(false);
  for (int step = 0; step < 12; ++step) {
    for (const Panel* panel : {&kept, &alone}) {
      panel->marker->setGeometry(20 + 23 * step, 5 + 9 * (step % 4), 40, 30);
      panel->marker->setText(QString::number(step));
      panel->marker->setVisible(step != 9);
      // Now one row, now another changes under the marker's path.
      panel->rows[step % 4]->setText(QStringLiteral("ROW %1 / %2").arg(step % 4).arg(step));
    }
    // One paint a step, as a tick paints: the marker changes at every paint.
    EXPECT_EQ(kept.box->grab().toImage(), alone.box->grab().toImage()) << "step " << step;
  }
}

// The rink's marker among its flags: left out of the kept picture (PaintAlways), it paints itself
// at every paint, whether it moves, stands still or hides, and the flags under the places it
// leaves are not drawn again; a kept flag that moves is drawn again at its two places alone, not
// over the flags between them. The panel looks at every paint as one whose children paint
// themselves.
TEST(GamePanelModule, AChildPaintedAlwaysAndAMovedChildLeaveTheOthersInThePicture) {
  QWidget parent;
  parent.setStyleSheet(QStringLiteral(
      "#GameBox { background: #FFFFFF; border: 3px solid #2F4B6E; border-radius: 12px; }"
      "QLabel#flag { background: #C8102E; border: 1px solid #000000; border-radius: 9px; color: #FFFFFF; }"
      "QLabel#marker { background: #D4A017; border-radius: 6px; }"));
  struct Panel {
    Module* box;
    QList<CountingLabel*> flags;  // a row of them, the last one moving along it
    CountingLabel* marker;
  };
  const auto makePanel = [&parent](bool keeps) {
    Panel made{new Module(&parent), {}, nullptr};
    made.box->setObjectName(QStringLiteral("GameBox"));
    made.box->resize(400, 160);
    made.box->SetKeepsChildPictures(keeps);
    for (int i = 0; i < 6; ++i) {
      auto* flag = new CountingLabel(QString::number(i + 1), made.box);
      flag->setObjectName(QStringLiteral("flag"));
      flag->setAlignment(Qt::AlignCenter);
      flag->setGeometry(40 + 50 * i, 60, 20, 20);
      made.flags << flag;
    }
    made.marker = new CountingLabel(made.box);
    made.marker->setObjectName(QStringLiteral("marker"));
    made.marker->setGeometry(30, 50, 70, 40);
    made.box->PaintAlways(made.marker);
    return made;
  };
  const Panel kept = makePanel(true);
  const Panel alone = makePanel(false);
  const QRect markerPlaces[] = {{30, 50, 70, 40},  {30, 50, 70, 40},  {30, 50, 70, 40},  {130, 50, 70, 40},
                                {130, 50, 70, 40}, {230, 30, 70, 70}, {230, 30, 70, 70}, {30, 50, 70, 40}};
  const struct {
    const char* step;
    std::function<void(const Panel&)> change;
    int moving;  // the flag drawn again, -1 for none
  } steps[] = {
      {"first", [](const Panel&) {}, -1},
      {"marker stays", [](const Panel&) {}, -1},
      {"stays again", [](const Panel&) {}, -1},
      {"marker moves", [](const Panel&) {}, -1},
      {"marker hides", [](const Panel& p) { p.marker->hide(); }, -1},
      {"marker back", [](const Panel& p) { p.marker->show(); }, -1},
      {"flag leaps the row", [](const Panel& p) { p.flags.last()->move(40, 110); }, 5},
      {"flag leaps back", [](const Panel& p) { p.flags.last()->move(290, 60); }, 5},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    for (const Panel* panel : {&kept, &alone}) {
      panel->marker->setGeometry(markerPlaces[i]);
      steps[i].change(*panel);
    }
    QVector<int> flagPaints;
    for (const CountingLabel* flag : qAsConst(kept.flags)) flagPaints << flag->paints;
    const int markerPaints = kept.marker->paints;
    EXPECT_EQ(kept.box->grab().toImage(), alone.box->grab().toImage()) << steps[i].step;
    EXPECT_EQ(kept.marker->paints, markerPaints + (kept.marker->isHidden() ? 0 : 1)) << steps[i].step;
    if (i == 0) continue;  // the first paint draws every flag into the picture
    for (int f = 0; f < kept.flags.size(); ++f)
      EXPECT_EQ(kept.flags[f]->paints, flagPaints[f] + (f == steps[i].moving ? 1 : 0))
          << steps[i].step << " flag " << f;
  }
}

// A lines-panel label whose fatigue changes at every paint stays in the kept picture and is drawn
// again only where its text changed: the panel must look as one whose children paint themselves.
TEST(GamePanelModule, KeptLineupLabelIsDrawnAgainWhereItsTextChanged) {
  class WatchedLabel : public GameLineupLabel {
   public:
    using GameLineupLabel::GameLineupLabel;
    QRect painted;        // the last paint's area, by its own paint or into the panel's picture
    bool direct = false;  // painted into the picture, without a paint event

    void PaintText(QPainter& painter, const QRegion& region) override {
      painted = region.boundingRect();
      direct = true;
      GameLineupLabel::PaintText(painter, region);
    }

   protected:
    void paintEvent(QPaintEvent* event) override {
      painted = event->region().boundingRect();
      direct = false;
      GameLineupLabel::paintEvent(event);
    }
  };
  // Over a clear background the changed digits are drawn straight into the picture; a label
  // with a background of its own, or with a kept neighbour over the change, is rendered there.
  const struct {
    const char* name;
    const char* labelStyle;
    bool neighbour;
    bool direct;
  } variants[] = {
      {"clear", "background: transparent;", false, true},
      {"coloured", "background: #204060;", false, false},
      {"neighbour", "background: transparent;", true, false},
  };
  for (const auto& v : variants) {
    QWidget parent;
    parent.setStyleSheet(QStringLiteral("#GameBox { background: #13233A; border: 1px solid #2F4B6E; border-radius: "
                                        "3px; } GameLineupLabel { %1 color: #FFFFFF; font-size: 12px; padding: "
                                        "0px 4px; } QLabel#over { color: #FFD000; font-size: 12px; }")
                             .arg(QLatin1String(v.labelStyle)));
    struct Panel {
      Module* box;
      WatchedLabel* label;
    };
    const auto makePanel = [&parent, &v](bool keeps) {
      auto* box = new Module(&parent);
      box->setObjectName(QStringLiteral("GameBox"));
      box->resize(400, 60);
      box->SetKeepsChildPictures(keeps);
      auto* label = new WatchedLabel(box);
      label->setGeometry(5, 15, 390, 25);
      label->setAlignment(Qt::AlignCenter);
      label->setTextFormat(Qt::RichText);
      if (v.neighbour) {
        // Over the right half of the label, where the fatigue changes.
        auto* over = new QLabel(QStringLiteral("x"), box);
        over->setObjectName(QStringLiteral("over"));
        over->setGeometry(200, 20, 195, 15);
      }
      return Panel{box, label};
    };
    const Panel kept = makePanel(true);
    const Panel alone = makePanel(false);
    const QString smith = QStringLiteral(
        "<a href=player_game#7 style=\"color: #B2C2F0;text-decoration:none;font-weight:bold\">A. Smith</a>");
    const QString jones = QStringLiteral(
        "<a href=player_game#8 style=\"color: #B2C2F0;text-decoration:none;font-weight:bold\">B. Jones</a>");
    const struct {
      QString text;
      bool partly;  // drawn again in part only
    } texts[] = {
        {smith + QStringLiteral(" (GF: 18:56 / SF: 0:31)"), false},
        {smith + QStringLiteral(" (GF: 18:55 / SF: 0:32)"), true},
        {smith + QStringLiteral(" (GF: 18:54 / SF: 0:33)"), true},
        {smith + QStringLiteral(" (GF: 11:11 / SF: 0:11)"), false},  // kerned ones: another width
        {smith + QStringLiteral(" (GF: 11:10 / SF: 0:12)"), false},
        {smith + QStringLiteral(" (GF: 11:10 / SF: 0:12)"), false},  // alike
        {jones + QStringLiteral(" (GF: 11:09 / SF: 0:13)"), false},
        {QStringLiteral("-"), false},
        {jones + QStringLiteral(" (GF: 11:08 / SF: 0:14)"), false},
        {jones, false},
        {jones + QStringLiteral(" (GF: 9:59 / SF: 1:00)"), false},
        {jones + QStringLiteral(" (GF: 9:58 / SF: 1:01)"), true},
    };
    for (const auto& t : texts) {
      const std::string what = std::string(v.name) + ": " + t.text.toStdString();
      kept.label->setText(t.text);
      alone.label->setText(t.text);
      // Alike texts differ nowhere; QLabel's own text cannot tell.
      EXPECT_EQ(kept.label->TextChangeRegion(t.text),
                t.text == QLatin1String("-") ? QRegion(kept.label->rect()) : QRegion());
      kept.label->painted = QRect();
      EXPECT_EQ(kept.box->grab().toImage(), alone.box->grab().toImage()) << what;
      if (t.partly) {
        EXPECT_FALSE(kept.label->painted.isEmpty()) << what;
        EXPECT_LT(kept.label->painted.width(), kept.label->width() / 2) << what;
        EXPECT_EQ(kept.label->direct, v.direct) << what;
      }
      EXPECT_EQ(kept.box->grab().toImage(), alone.box->grab().toImage()) << what << " again";
    }
  }
}

TEST(GamePanelModule, DragKeepsTheGrabbedPointUnderTheCursorInsideTheParent) {
  QWidget parent;
  parent.resize(800, 600);
  GameTextBoxSmall panel(&parent);
  panel.move(100, 100);
  PressGamePanel(&panel, {10, 20});
  DragGamePanelTo(&panel, {160, 170});
  EXPECT_EQ(panel.pos(), QPoint(150, 150));
  // Beyond the left or the top edge the panel stays put; back inside the move resumes.
  DragGamePanelTo(&panel, {-1, 300});
  DragGamePanelTo(&panel, {300, -1});
  EXPECT_EQ(panel.pos(), QPoint(150, 150));
  DragGamePanelTo(&panel, {5, 5});
  EXPECT_EQ(panel.pos(), QPoint(-5, -15));  // the panel itself may leave the parent
  // A right-button press ends the drag: moving with it held does nothing.
  PressGamePanel(&panel, {10, 20}, Qt::RightButton);
  DragGamePanelTo(&panel, {400, 400}, Qt::RightButton);
  EXPECT_EQ(panel.pos(), QPoint(-5, -15));
}

TEST(GamePanelControls, FreshPanelShowsTheStoredChoicesAndThePausedState) {
  ScopedSettings scoped;
  scoped.settings.watch_mode = 3;
  scoped.settings.pbp_speed = 1;
  scoped.settings.clock_speed = 4;
  scoped.settings.user_advance = true;
  GameMenuBox box(nullptr);
  EXPECT_EQ(box.objectName(), QStringLiteral("GameBox"));
  EXPECT_EQ(box.size(), QSize(232, 202));
  EXPECT_EQ(box.WatchModeBox()->currentText(), QStringLiteral("Action Expanded"));
  EXPECT_EQ(box.PbpSpeedBox()->currentText(), QStringLiteral("Slow"));
  EXPECT_EQ(box.ClockSpeedBox()->currentText(), QStringLiteral("Very Fast"));
  EXPECT_EQ(box.WatchModeBox()->count(), 6);
  EXPECT_EQ(box.PbpSpeedBox()->count(), 5);
  EXPECT_FALSE(box.UserAdvanceCheck()->isChecked());
  EXPECT_EQ(GameMenuButtonStates(box), QStringLiteral("E-DEE-"));
  EXPECT_FALSE(box.isUserAdvanceEnabled());
  EXPECT_EQ(box.PlayButton()->geometry(), box.StopButton()->geometry());
  EXPECT_EQ(box.SimEndButton()->geometry(), box.EndGameButton()->geometry());

  // The screen hands its User Advance flag over once.
  QStringList* log = RecordGameMenuSignals(&box);
  scoped.settings.user_advance = false;
  box.SetTurnBased(true);
  EXPECT_TRUE(box.UserAdvanceCheck()->isChecked());
  EXPECT_TRUE(scoped.settings.user_advance);
  EXPECT_EQ(*log, QStringList{"TurnBased(1)"});
  // A click on the box turns it off again, through the same slot.
  box.UserAdvanceCheck()->click();
  EXPECT_FALSE(scoped.settings.user_advance);
  EXPECT_EQ(log->last(), QStringLiteral("TurnBased(0)"));
}

TEST(GamePanelControls, SelectorsStoreAndEmitEvenTheSameChoice) {
  ScopedSettings scoped;
  scoped.settings.watch_mode = 2;
  GameMenuBox box(nullptr);
  QStringList* log = RecordGameMenuSignals(&box);
  emit box.WatchModeBox()->activated(2);  // the selected item again
  emit box.WatchModeBox()->activated(5);
  emit box.PbpSpeedBox()->activated(4);
  emit box.ClockSpeedBox()->activated(0);
  EXPECT_EQ(*log, (QStringList{"WatchMode(2)", "WatchMode(5)", "PbpSpeed(4)", "ClockSpeed(0)"}));
  EXPECT_EQ(scoped.settings.watch_mode, 5);
  EXPECT_EQ(scoped.settings.pbp_speed, 4);
  EXPECT_EQ(scoped.settings.clock_speed, 0);
}

TEST(GamePanelControls, ButtonsEmitAndFollowTheGame) {
  ScopedSettings scoped;
  GameMenuBox box(nullptr);
  QStringList* log = RecordGameMenuSignals(&box);
  box.PlayButton()->click();
  box.changePlayButton(false);
  EXPECT_EQ(GameMenuButtonStates(box), QStringLiteral("-EDEE-"));
  box.StopButton()->click();
  box.changePlayButton(true);
  box.SimEndButton()->click();
  box.SimPeriodEndButton()->click();
  EXPECT_EQ(*log, (QStringList{"StartGame", "StartGame", "Question(14)", "simToPeriodEnd"}));
  // SIM END only asks: the panel itself is unchanged.
  EXPECT_EQ(GameMenuButtonStates(box), QStringLiteral("E-DEE-"));

  box.setUserAdvanceDisabled(false);
  EXPECT_TRUE(box.isUserAdvanceEnabled());
  box.UserAdvanceButton()->click();
  EXPECT_EQ(log->last(), QStringLiteral("updatePbpText"));

  // Game over, whichever of PLAY and STOP is showing; USER ADVANCE stays as it was.
  for (bool showPlay : {true, false}) {
    GameMenuBox over(nullptr);
    over.changePlayButton(showPlay);
    over.finishGameSlot();
    EXPECT_EQ(GameMenuButtonStates(over), showPlay ? QStringLiteral("D-D--E") : QStringLiteral("-DD--E"));
  }
  box.finishGameSlot();
  EXPECT_EQ(GameMenuButtonStates(box), QStringLiteral("D-E--E"));
  box.EndGameButton()->click();
  EXPECT_EQ(log->last(), QStringLiteral("finishGame"));
}

TEST(GamePanelControls, GameOverPicksTheThreeStars) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  g.game->homeGoals = 3;
  g.game->awayGoals = 1;
  ScopedSettings scoped;
  GameMenuBox box(nullptr);
  box.finishGameSlot();
  EXPECT_NE(g.game->stars[0], kNoIndex);
}

TEST(GamePanelStrip, ColoursFollowTheSideWithThePuck) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  ScopedSettings scoped;
  scoped.settings.style_pbp =
      QStringLiteral("QLabel { background: [BGCOLOR]; border: 1px [BGCOLOR]; color: [TEXTCOLOR]; }");
  g.home.team->primaryColor = QColor(0x10, 0x20, 0x30);
  g.home.team->textColor = QColor(0xee, 0xee, 0xee);
  g.away.team->primaryColor = QColor(0xaa, 0x00, 0x00);
  g.away.team->textColor = QColor(0x00, 0x00, 0x11);
  const QString home = QStringLiteral("QLabel { background: #102030; border: 1px #102030; color: #eeeeee; }");
  const QString away = QStringLiteral("QLabel { background: #aa0000; border: 1px #aa0000; color: #000011; }");
  const QString grey = QStringLiteral("QLabel { background: #a0a0a4; border: 1px #a0a0a4; color: #000000; }");

  GameTextBoxSmall strip(nullptr);
  QLabel* label = strip.Label();
  EXPECT_EQ(strip.objectName(), QStringLiteral("GameBoxTransparent"));
  EXPECT_EQ(label->objectName(), QStringLiteral("PbpText"));
  EXPECT_EQ(label->geometry(), QRect(0, 0, 1017, 45));
  EXPECT_EQ(label->text(), QString());
  EXPECT_EQ(label->styleSheet(), grey);

  // Turnover side = the side now, attacking side = the side at the step's start.
  g_CSim->puckSide = 0;
  g_CSim->puckSideAtStepStart = 1;
  const struct {
    bool neutral, useTurnover;
    int eventCode;
    const QString& style;
  } live[] = {
      {true, false, 2, grey},
      {false, true, 2, away},
      {false, false, 2, home},
      {false, false, 6, away},
  };
  for (const auto& c : live) {
    g_CSim->EventCode = c.eventCode;
    strip.updateText(QStringLiteral("line"), c.neutral, c.useTurnover);
    EXPECT_EQ(label->styleSheet(), c.style) << c.neutral << c.useTurnover << c.eventCode;
  }
  const struct {
    int possession;
    const QString& style;
  } archive[] = {{0, away}, {1, home}, {2, grey}, {5, home}, {-1, home}};
  for (const auto& c : archive) {
    strip.updateText(QStringLiteral("line"), c.possession);
    EXPECT_EQ(label->styleSheet(), c.style) << c.possession;
  }

  // Without teams both colours are invalid and read "#000000".
  g_CSim->HomeTeam = nullptr;
  g_CSim->AwayTeam = nullptr;
  strip.updateText(QStringLiteral("line"), 1);
  EXPECT_EQ(label->styleSheet(),
            QStringLiteral("QLabel { background: #000000; border: 1px #000000; color: #000000; }"));
}

TEST(GamePanelStrip, EngineLinesShowAsPlainText) {
  ScopedSettings scoped;
  GameTextBoxSmall strip(nullptr);
  EXPECT_EQ(strip.Label()->textFormat(), Qt::PlainText);
  const QString line = QStringLiteral("<b>Smith</b> & <a href=\"x\">Jones</a> score");
  strip.updateText(line, true, true);
  EXPECT_EQ(strip.Label()->text(), line);
  EXPECT_EQ(strip.Label()->textFormat(), Qt::PlainText);
}

// The live game's scoreboard: logos, names, score, shots on goal, clock, period and penalties.
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsColorizeEffect>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <algorithm>

#include "sim/sim.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/base/textformat.h"
#include "world/records/game.h"
#include "world/teams/team.h"

namespace {

// Builds the scoreboard's labels from one table, then finds them again by object name whenever a
// value changes. createBox makes the labels and ends with SetBoxScore, which fills in teams,
// clock, score and period and empties the penalty slots. Afterwards UpdateBoxScore refreshes
// goals, shots and period, while UpdateBoxScoreTime refreshes the clock and the penalty slots. The
// names in the table are thus the link between layout and updates, and a label that is not found
// is skipped. The logo boxes are tinted by an effect that draws its last picture again while
// nothing it depends on has changed.
enum class BoardClass { Plain, Text, Score, Penalty };

// One label of the board. The kind decides the class that is created, and the lookups of scores,
// period and penalty slots ask for that class as well as the name, so changing either can cut a
// label off from its updates.
struct BoardChild {
  BoardClass kind;
  const char* name;  // empty: no object name
  QRect geometry;
  Qt::Alignment alignment;  // 0: the default
  const char* text;         // null: no text
  int scaled;               // -1 untouched, 0 off, 1 on
};

constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft;

// The children in drawing order (later ones above earlier ones). The shot captions are 55 pixels
// wide about the same centre, where "ON GOAL" fits at the skin's smallest readable size.
const BoardChild kBoardChildren[] = {
    {BoardClass::Plain, "Scoreboard_logobox_away", {2, 2, 146, 146}, {}, nullptr, 0},
    {BoardClass::Plain, "logo_away", {15, 3, 120, 120}, {}, nullptr, 1},
    {BoardClass::Plain, "Scoreboard_team_away", {2, 128, 146, 23}, kCentre, nullptr, -1},
    {BoardClass::Text, "", {153, 2, 120, 35}, kCentre, "VISITOR", -1},
    {BoardClass::Score, "Sccoreboard_score_away", {153, 37, 120, 35}, kCentre, nullptr, -1},
    {BoardClass::Plain, "Scoreboard_text_small", {158, 82, 75, 25}, kLeft, "PENALTY", -1},
    {BoardClass::Penalty, "Sccoreboard_penalty_one_away", {213, 82, 40, 25}, kLeft, "", -1},
    {BoardClass::Penalty, "Sccoreboard_penalty_two_away", {248, 82, 40, 25}, kLeft, "", -1},
    {BoardClass::Plain, "Scoreboard_text_small", {168, 107, 55, 16}, kCentre, "SHOTS", -1},
    {BoardClass::Plain, "Scoreboard_text_small", {168, 123, 55, 16}, kCentre, "ON GOAL", -1},
    {BoardClass::Score, "Sccoreboard_shots_away", {223, 110, 75, 30}, kLeft, nullptr, -1},
    {BoardClass::Plain, "Scoreboard_time", {273, 2, 238, 70}, kCentre, nullptr, -1},
    {BoardClass::Plain, "white_border", {293, 7, 198, 65}, kCentre, nullptr, -1},
    {BoardClass::Score, "Sccoreboard_period", {273, 72, 238, 70}, kCentre, nullptr, -1},
    {BoardClass::Plain, "Scoreboard_text_small", {312, 102, 70, 70}, kLeft, "PERIOD", -1},
    {BoardClass::Text, "", {507, 2, 120, 35}, kCentre, "HOME", -1},
    {BoardClass::Score, "Sccoreboard_score_home", {507, 37, 120, 35}, kCentre, nullptr, -1},
    {BoardClass::Plain, "Scoreboard_text_small", {492, 82, 75, 25}, kLeft, "PENALTY", -1},
    {BoardClass::Penalty, "Sccoreboard_penalty_one_home", {547, 82, 40, 25}, kLeft, "", -1},
    {BoardClass::Penalty, "Sccoreboard_penalty_two_home", {587, 82, 40, 25}, kLeft, "", -1},
    {BoardClass::Plain, "Scoreboard_text_small", {512, 107, 55, 16}, kCentre, "SHOTS", -1},
    {BoardClass::Plain, "Scoreboard_text_small", {512, 123, 55, 16}, kCentre, "ON GOAL", -1},
    {BoardClass::Score, "Sccoreboard_shots_home", {567, 110, 75, 30}, kLeft, nullptr, -1},
    {BoardClass::Plain, "white_border", {151, 2, 478, 146}, kCentre, nullptr, -1},
    {BoardClass::Plain, "Scoreboard_logobox_home", {632, 2, 146, 146}, {}, nullptr, 0},
    {BoardClass::Plain, "logo_home", {645, 3, 120, 120}, {}, nullptr, 1},
    {BoardClass::Plain, "Scoreboard_team_home", {632, 128, 146, 20}, kCentre, nullptr, -1},
};

// The parent owns the new label. Plain leaves the switch for the return below; with no default
// case, a compiler can warn when a new kind is not handled.
QLabel* MakeBoardLabel(BoardClass kind, QWidget* parent) {
  switch (kind) {
    case BoardClass::Text:
      return new ScoreboardLabelText(parent);
    case BoardClass::Score:
      return new ScoreboardLabelScore(parent);
    case BoardClass::Penalty:
      return new ScoreboardLabelTextPenalty(parent);
    case BoardClass::Plain:
      break;
  }
  return new KeptTextLabel(parent);
}

// The colourize effect of the logo boxes, keeping its last picture: Qt renders and tints the box
// afresh at every paint of the board, and the box only changes with the skin or its size. While
// nothing the box is drawn from has changed, the kept picture is drawn; otherwise the box is
// rendered and compared. The tint follows Qt's own: grey, the colour screened over it, blended in
// at the strength, the box's alpha kept.
class CachedColorizeEffect : public QGraphicsColorizeEffect {
 public:
  // `box` is the label the effect is set on: while it has no child widgets, its look follows
  // from the fields of SourceState and the style events counted in styleChanges.
  CachedColorizeEffect(QLabel* box, QObject* parent) : QGraphicsColorizeEffect(parent), box(box) {
    box->installEventFilter(this);
  }

 protected:
  // Counts events that may change the box's look without showing in the other fields of
  // SourceState. A higher count makes the kept state differ, so the next draw renders the box
  // again. The event itself goes on to the base class.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::StyleChange:
      case QEvent::PaletteChange:
      case QEvent::FontChange:
      case QEvent::Polish:
      case QEvent::DynamicPropertyChange:
      case QEvent::LayoutDirectionChange:
      case QEvent::ChildAdded:
      case QEvent::ChildRemoved:
        ++styleChanges;
        break;
      default:
        break;
    }
    return QGraphicsColorizeEffect::eventFilter(watched, event);
  }

  // Takes one of three ways, cheapest first: draw the kept picture without rendering the box;
  // render the box but reuse the tint when its pixels are the same; or render and tint afresh.
  void draw(QPainter* painter) override {
    // At zero strength there is nothing to tint, so the box is drawn as it is.
    if (qFuzzyIsNull(strength())) {
      drawSource(painter);
      return;
    }
    // The source pixmap sits at the painter's origin when that is a whole-pixel move.
    const QTransform& transform = painter->worldTransform();
    const QPoint origin(qRound(transform.dx()), qRound(transform.dy()));
    // True only for a pure shift by whole pixels. A shift of (10, 20) passes; (10.5, 20) or any
    // scaling does not, and the box is then rendered.
    const bool moveOnly =
        transform.type() <= QTransform::TxTranslate && origin.x() == transform.dx() && origin.y() == transform.dy();
    // Read before the box is rendered: a style event during rendering raises the count past the
    // one stored here, so the next draw does not take the shortcut.
    const SourceState state = ReadSource(painter);
    // Colour and strength belong to the effect, not to the box, so they are compared apart from
    // the state.
    if (moveOnly && state.known && state == keptState && !tinted.isNull() && color() == lastColour &&
        strength() == lastStrength) {
      DrawTinted(painter, origin);
      return;
    }
    QPoint offset;
    // Renders the box in device pixels; offset receives the place where the result has to be
    // drawn.
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset);
    if (source.isNull()) return;
    const QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Reached also when the state is unknown or has changed. If the pixels, colour and strength
    // are still the same, the tint is spared.
    if (tinted.isNull() || image != lastSource || color() != lastColour || strength() != lastStrength) {
      lastSource = image;
      lastColour = color();
      lastStrength = strength();
      tinted = Tint(image);
    }
    // The shortcut draws at origin, so the state is kept only if this picture belongs there too.
    // Otherwise an empty state, with known false, makes the next draw render again.
    keptState = moveOnly && offset == origin ? state : SourceState{};
    DrawTinted(painter, offset);
  }

 private:
  // What the box's look depends on, cheap to read and compare. Pixmap and palette are represented
  // by their cache keys, so no pixels are compared.
  struct SourceState {
    // While false, the state must not be used to skip rendering, even if two such states are
    // equal.
    bool known = false;
    QSize size;
    qreal ratio = 0;
    QString text;
    qint64 pixmap = 0;
    qint64 palette = 0;
    QString font;
    QStyle::State state;
    int styleChanges = 0;
    bool operator==(const SourceState& o) const {
      return known == o.known && size == o.size && ratio == o.ratio && text == o.text && pixmap == o.pixmap &&
             palette == o.palette && font == o.font && state == o.state && styleChanges == o.styleChanges;
    }
  };

  SourceState ReadSource(const QPainter* painter) const {
    SourceState read;
    // A movie or a child widget can change the picture without changing any field here, so the
    // state stays unknown. The same holds once the label has been deleted.
    if (!box || box->movie() || box->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) return read;
    QStyleOption option;
    option.initFrom(box);
    read.known = true;
    read.size = box->size();
    // Part of the state because a picture rendered for one pixel ratio does not fit a device with
    // another.
    read.ratio = painter->device() ? painter->device()->devicePixelRatioF() : 0;
    read.text = box->text();
    read.pixmap = box->pixmap(Qt::ReturnByValue).cacheKey();
    read.palette = box->palette().cacheKey();
    read.font = box->font().key();
    read.state = option.state;
    read.styleChanges = styleChanges;
    return read;
  }

  // The position is in device pixels, so the painter's transform is lifted for the drawing and put
  // back after. With a shift of (10, 20) left on, a picture meant for (10, 20) would land at (20,
  // 40).
  void DrawTinted(QPainter* painter, QPoint at) const {
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(at, tinted);
    painter->setWorldTransform(restore);
  }

 private:
  // Works in three steps: a grey copy, the colour screened over it, and the result laid over the
  // original at the effect's strength.
  QImage Tint(const QImage& image) const {
    QImage grey(image.size(), image.format());
    // Without the same ratio, the grey copy would be drawn onto the original at another size.
    grey.setDevicePixelRatio(image.devicePixelRatio());
    for (int y = 0; y < image.height(); ++y) {
      const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      auto* out = reinterpret_cast<QRgb*>(grey.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        // The pixels are premultiplied, so no channel exceeds alpha, and neither does their
        // weighted mean; the grey pixel stays valid. Red 100, green 50, blue 0 gives (1100 + 800)
        // / 32 = 59.
        const int g = qGray(in[x]);
        out[x] = qRgba(g, g, g, qAlpha(in[x]));
      }
    }
    {
      QPainter screen(&grey);
      // Screen only lightens: black turns into the colour, white stays white.
      screen.setCompositionMode(QPainter::CompositionMode_Screen);
      screen.fillRect(grey.rect(), color());
    }
    // Painting detaches this copy, so image stays unchanged for the alpha step below and for the
    // comparison at the next draw.
    QImage blended = image;
    {
      QPainter blend(&blended);
      blend.setOpacity(strength());
      blend.drawImage(0, 0, grey);
    }
    // The fill also coloured the transparent pixels, such as any around the box's shape; the
    // original alpha hides them again.
    if (image.hasAlphaChannel()) blended.setAlphaChannel(image.convertToFormat(QImage::Format_Alpha8));
    return blended;
  }

  // Turns null by itself when the label is deleted.
  QPointer<QLabel> box;
  int styleChanges = 0;
  // The state that the kept picture was made from. It starts out unknown, so the first tinted draw
  // renders the box.
  SourceState keptState;
  QImage lastSource, tinted;
  QColor lastColour;
  qreal lastStrength = 0;
};

bool HasTeams() { return g_CSim && g_CSim->HomeTeam && g_CSim->AwayTeam; }

// Fills one side's logo, tinted logo box and name. Each label is looked up on its own, so a
// missing one does not stop the others. The team must not be null; SetBoxScore checks that through
// HasTeams.
void SetTeamSide(QWidget* board, CTeam* team, const char* logo, const char* logoBox, const char* name) {
  if (auto* label = board->findChild<QLabel*>(QLatin1String(logo))) label->setPixmap(team->GetLogoPixmap());
  if (auto* box = board->findChild<QLabel*>(QLatin1String(logoBox))) {
    // A new effect on each call, so its kept picture starts empty.
    auto* effect = new CachedColorizeEffect(box, board);
    effect->setColor(team->GetPrimaryColor());
    box->setGraphicsEffect(effect);  // deletes the effect the box had before
  }
  if (auto* label = board->findChild<QLabel*>(QLatin1String(name))) {
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; font-family: Arimo; font-size: 11px; font-weight: bold; }")
                             .arg(team->GetSecondaryColor().name()));
    // Cut short where it does not fit its box.
    QFont font(QStringLiteral("Arimo"));
    font.setBold(true);
    // Weight and size repeat the style sheet above. If the two differ, the name is measured in one
    // font and drawn in another.
    font.setPixelSize(11);
    const QString name = team->GetFullName(-1).toUpper();
    // Leaves 4 pixels spare: a label 146 wide gives the text 142.
    const QString shown = QFontMetrics(font).elidedText(name, Qt::ElideRight, label->width() - 4);
    label->setText(shown);
    // A name cut short keeps the whole of it in the tool tip.
    label->setToolTip(shown == name ? QString() : QStringLiteral("<p>%1</p>").arg(name.toHtmlEscaped()));
  }
}

}  // namespace

BoxScoreBox::BoxScoreBox(QWidget* parent) : Module(parent) {
  resize(kWidth, kHeight);
  createBox();
}

void BoxScoreBox::createBox() {
  setObjectName(QStringLiteral("Scoreboard_background_1024"));
  for (const BoardChild& child : kBoardChildren) {
    QLabel* label = MakeBoardLabel(child.kind, this);
    if (*child.name) label->setObjectName(QLatin1String(child.name));
    label->setGeometry(child.geometry);
    // A zero alignment counts as false and leaves the label's default.
    if (child.alignment) label->setAlignment(child.alignment);
    // Team names and numbers come from the world: never read as markup.
    label->setTextFormat(Qt::PlainText);
    if (child.text) label->setText(QLatin1String(child.text));
    // -1 skips the call; 0 and 1 switch scaling off and on.
    if (child.scaled >= 0) label->setScaledContents(child.scaled == 1);
  }
  // Finds the labels by name, so they must all exist by now.
  SetBoxScore();
}

// Writes one number by label name, as two-digit text for SetBoxScore or as a plain number for
// UpdateBoxScore.
void BoxScoreBox::SetScoreLabel(const char* name, int value, bool twoDigits) {
  auto* label = findChild<ScoreboardLabelScore*>(QLatin1String(name));
  if (!label) return;
  if (twoDigits) {
    label->setText(ConvertNumberToTwoDigitString(static_cast<quint16>(value)));
  } else {
    label->setNum(value);
  }
}

void BoxScoreBox::SetBoxScore() {
  // Both teams are needed; with one missing, neither side is touched.
  if (HasTeams()) {
    SetTeamSide(this, g_CSim->AwayTeam, "logo_away", "Scoreboard_logobox_away", "Scoreboard_team_away");
    SetTeamSide(this, g_CSim->HomeTeam, "logo_home", "Scoreboard_logobox_home", "Scoreboard_team_home");
  }
  if (auto* time = findChild<QLabel*>(QStringLiteral("Scoreboard_time"))) {
    // A clock of -1 is shown as 0:00, the same as no simulation at all.
    time->setText(!g_CSim || g_CSim->Clock == -1 ? QStringLiteral("0:00") : g_CSim->GetClockText());
  }
  // Without a game the score and shot labels keep what they show.
  if (const CGame* game = g_CSim ? g_CSim->Game : nullptr) {
    SetScoreLabel("Sccoreboard_score_away", game->awayGoals, true);
    SetScoreLabel("Sccoreboard_score_home", game->homeGoals, true);
    SetScoreLabel("Sccoreboard_shots_away", game->CountShotsOnGoal(false), true);
    SetScoreLabel("Sccoreboard_shots_home", game->CountShotsOnGoal(true), true);
  }
  if (auto* period = findChild<ScoreboardLabelScore*>(QStringLiteral("Sccoreboard_period")))
    period->setText(g_CSim ? g_CSim->GetPeriodLabel() : QString());
  // Selected by class alone, which reaches the slots of both sides at once.
  for (ScoreboardLabelTextPenalty* slot : findChildren<ScoreboardLabelTextPenalty*>()) slot->setText(QString());
}

// Leaves the clock, team sides and penalty slots alone. Without a game nothing changes.
void BoxScoreBox::UpdateBoxScore() {
  const CGame* game = g_CSim ? g_CSim->Game : nullptr;
  if (!game) return;
  SetScoreLabel("Sccoreboard_score_away", game->awayGoals, false);
  SetScoreLabel("Sccoreboard_score_home", game->homeGoals, false);
  SetScoreLabel("Sccoreboard_shots_away", game->CountShotsOnGoal(false), false);
  SetScoreLabel("Sccoreboard_shots_home", game->CountShotsOnGoal(true), false);
  if (auto* period = findChild<ScoreboardLabelScore*>(QStringLiteral("Sccoreboard_period")))
    period->setText(g_CSim->GetPeriodLabel());
}

// The clock given here is the one to display, and the penalty slots count from it too.
// updatePeriod is only a switch: -1 leaves the period as it is, any other value has it read again
// from the simulation.
void BoxScoreBox::UpdateBoxScoreTime(int clock, int updatePeriod) {
  if (auto* time = findChild<QLabel*>(QStringLiteral("Scoreboard_time")))
    time->setText(ConvertSecondsToTimeString(clock, false));
  UpdatePenaltySlots(true, clock);
  UpdatePenaltySlots(false, clock);
  if (updatePeriod != -1) {
    if (auto* period = findChild<ScoreboardLabelScore*>(QStringLiteral("Sccoreboard_period")))
      period->setText(g_CSim ? g_CSim->GetPeriodLabel() : QString());
  }
}

// Shows up to two running penalties of one side. The side's counter decides whether the slots are
// emptied, and the dressed players supply the times.
void BoxScoreBox::UpdatePenaltySlots(bool home, int shownClock) {
  auto* one = findChild<ScoreboardLabelTextPenalty*>(home ? QStringLiteral("Sccoreboard_penalty_one_home")
                                                          : QStringLiteral("Sccoreboard_penalty_one_away"));
  auto* two = findChild<ScoreboardLabelTextPenalty*>(home ? QStringLiteral("Sccoreboard_penalty_two_home")
                                                          : QStringLiteral("Sccoreboard_penalty_two_away"));
  if (!one || !two || !g_CSim) return;
  const CSim& sim = *g_CSim;
  const int counter = home ? sim.homeActivePenalties : sim.awayActivePenalties;
  if (counter <= 0) {
    one->setText(QString());
    two->setText(QString());
    return;
  }
  if (!sim.Game) return;
  QList<CPlayer*> serving;
  for (CPlayer* p : sim.Game->dressedPlayers) {
    // gameSide is 1 for home and 0 for away; a penaltyTimeLeft of -1 marks a player with no
    // penalty running.
    if (!p || p->gameSide != (home ? 1 : 0) || p->penaltyTimeLeft == -1) continue;
    // sortValue is a field on the player that the comparator reads. It is overwritten here, so a
    // value set earlier for another sort is lost.
    p->sortValue = p->penaltyTimeLeft;
    serving.append(p);
  }
  if (serving.isEmpty()) return;  // the counter runs ahead of the box: the slots keep their text
  std::sort(serving.begin(), serving.end(), SortPlayersBySortValueDesc);
  // The time left as of the clock on display, which runs ahead of the engine clock.
  const auto shown = [&](const CPlayer* p) {
    // Shifts the time left by the gap between the two clocks: 90 seconds left at engine clock 600,
    // with 603 on display, shows 93 seconds.
    return ConvertSecondsToTimeString(p->penaltyTimeLeft - sim.Clock + shownClock, false);
  };
  // A single penalty takes the first slot, and the second is emptied of any earlier time.
  if (serving.size() == 1) {
    one->setText(shown(serving[0]));
    two->setText(QString());
    return;
  }
  // Two or more: the two that come out first, larger time first.
  const int n = serving.size();
  // The list runs from most to least time left, so the last two entries end soonest. With 240, 120
  // and 45 seconds left, the slots show 120 and 45, and the 240 waits until one of them ends.
  one->setText(shown(serving[n - 2]));
  two->setText(shown(serving[n - 1]));
}

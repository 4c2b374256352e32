#pragma once
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QRegion>
#include <QStaticText>
#include <QVector>
#include <functional>

class CPlayer;
class QPainter;
class CTeam;
class UpperArea;

// Label classes that exist to give the skin's style sheet a class name of their own. Each one
// is a plain QLabel; the click classes also let the mouse follow their links.

class StandartLabel : public QLabel {
  Q_OBJECT

 public:
  explicit StandartLabel(QWidget* parent = nullptr);
};

class StandartLabelHead : public QLabel {
  Q_OBJECT

 public:
  explicit StandartLabelHead(QWidget* parent = nullptr);
};

class StandartLabelPadding : public QLabel {
  Q_OBJECT

 public:
  explicit StandartLabelPadding(QWidget* parent = nullptr);
};

class StandartLabelClick : public QLabel {
  Q_OBJECT

 public:
  explicit StandartLabelClick(QWidget* parent = nullptr);
};

class StandartLabelClickNoPadding : public QLabel {
  Q_OBJECT

 public:
  explicit StandartLabelClickNoPadding(QWidget* parent = nullptr);
};

class StandartLabelClickCalendar : public QLabel {
  Q_OBJECT

 public:
  explicit StandartLabelClickCalendar(QWidget* parent = nullptr);
};

class HeaderLabelDialog : public QLabel {
  Q_OBJECT

 public:
  explicit HeaderLabelDialog(QWidget* parent = nullptr);
};

class HeaderLabelDialogBlack : public QLabel {
  Q_OBJECT

 public:
  explicit HeaderLabelDialogBlack(QWidget* parent = nullptr);
};

class ComplexMenuHeaderLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ComplexMenuHeaderLabel(QWidget* parent = nullptr);
};

class TransparentHeaderLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TransparentHeaderLabel(QWidget* parent = nullptr);
};

class BoxRowLabel : public QLabel {
  Q_OBJECT

 public:
  explicit BoxRowLabel(QWidget* parent = nullptr);
};

class BoxAlternateRowLabel : public QLabel {
  Q_OBJECT

 public:
  explicit BoxAlternateRowLabel(QWidget* parent = nullptr);
};

class BlackBackgroundLabel : public QLabel {
  Q_OBJECT

 public:
  explicit BlackBackgroundLabel(QWidget* parent = nullptr);
};

class PanelProfileLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PanelProfileLabel(QWidget* parent = nullptr);
};

class PlayoffLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PlayoffLabel(QWidget* parent = nullptr);
};

class LogoLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LogoLabel(QWidget* parent = nullptr);
};

class GameFlagLabel : public QLabel {
  Q_OBJECT

 public:
  explicit GameFlagLabel(QWidget* parent = nullptr);

  int highlightIndex = -1;  // position of its highlight in the game's highlight list; set by the rink
};

class GameInfoLabel : public QLabel {
  Q_OBJECT

 public:
  explicit GameInfoLabel(QWidget* parent = nullptr);
};

// A one-line plain text kept laid out between paints: QLabel shapes its text afresh at every
// paint, and the live game's boards repaint many small labels each step.
struct KeptLabelText {
  QString text;
  QFont font;
  QStaticText laidOut;
};

// Whether the label's text can be painted from a KeptLabelText: false for rich text, a picture,
// wrapping, several lines, a shortcut or a disabled label, which QLabel paints itself.
bool CanKeepLabelText(const QLabel& label);
// Paints the label's frame (through drawFrame, QFrame's own) and its text as QLabel does, from
// `kept`; false, painting nothing, when CanKeepLabelText does not hold.
bool PaintKeptLabelText(QLabel& label, KeptLabelText& kept, const std::function<void(QPainter&)>& drawFrame);

// A QLabel that paints a one-line plain text through PaintKeptLabelText.
class KeptTextLabel : public QLabel {
  Q_OBJECT

 public:
  explicit KeptTextLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  KeptLabelText kept;
};

// A widget that can tell where its pixels differ from those it painted with another text, all
// else alike: a picture kept of it is then drawn again only there.
class TextChangeArea {
 public:
  virtual ~TextChangeArea() = default;
  // The parts of the widget, in its own coordinates, that painting `before` in place of the
  // present text would paint otherwise; empty when alike, the whole widget when it cannot tell.
  virtual QRegion TextChangeRegion(const QString& before) = 0;
  // Whether the widget paints nothing but its text, over whatever lies under it: no frame and a
  // background that leaves every pixel as it was.
  virtual bool PaintsTextAlone() { return false; }
  // Where its text may paint, in its own coordinates; where PaintsTextAlone holds, the widget
  // leaves every pixel outside as it was.
  virtual QRect TextInkRect() { return {}; }
  // Paints the text within `region` (the widget's own coordinates, `painter` at its top left) as
  // its paint would there; only where PaintsTextAlone holds.
  virtual void PaintText(QPainter& painter, const QRegion& region) {
    Q_UNUSED(painter);
    Q_UNUSED(region);
  }
};

// A player on the ice in the live game's lines panel. A game link with its fatigue after it
// ("<a href=… style=…>name</a> (GF: … / SF: …)") is painted from kept plain texts: Qt would
// parse and lay out a rich-text document at every change, and the fatigue changes at every
// step. The fatigue is drawn from kept pieces (each digit and colon, and the words between), put
// where one laid-out line puts them, so that a new value costs no layout and only the digits that
// changed have to be drawn again. Any other text, and every click or hover on the link, stays
// QLabel's own.
class GameLineupLabel : public QLabel, public TextChangeArea {
  Q_OBJECT

 public:
  explicit GameLineupLabel(QWidget* parent = nullptr);

  QRegion TextChangeRegion(const QString& before) override;
  bool PaintsTextAlone() override;
  QRect TextInkRect() override;
  void PaintText(QPainter& painter, const QRegion& region) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct PlacedPiece {
    QStaticText text;
    qreal x = 0;  // from the start of the fatigue
  };
  struct Piece {
    QStaticText text;
    qreal advance = 0;
  };
  using TailLayout = QVector<PlacedPiece>;

  // Splits text() when it changed; false when QLabel must paint it.
  bool PrepareLinkText();
  // Lays out the text after the link from the kept pieces; false for a text not of plain words.
  bool LayOutTail(const QString& tail, TailLayout& layout, QSizeF& size);
  const Piece& PieceOf(const QString& piece);
  qreal Kerning(QChar left, QChar right);
  QPointF TextTopLeft() const;
  // The link and the fatigue pieces that reach `dirty`; PrepareLinkText has held.
  void PaintLinkText(QPainter& painter, const QRegion& dirty);

  // Whether the background leaves the pixels under the label as they were, as last probed, and
  // what it was probed with.
  struct BackgroundProbe {
    QSize size;
    qint64 palette = 0;
    int changes = -1;
    bool operator==(const BackgroundProbe& o) const {
      return size == o.size && palette == o.palette && changes == o.changes;
    }
  };
  BackgroundProbe probed;
  bool backgroundClear = false;
  bool probing = false;  // the probe's own render: the text is left out
  int lookChanges = 0;   // style, palette, font, polish and property events

  QString preparedText;
  int headLength = 0;  // of the link in preparedText, up to its "</a>"
  bool linkText = false;
  QColor linkColour;
  bool linkBold = false;
  QFont preparedFont, preparedNameFont;
  QStaticText nameText;
  TailLayout tailPieces;
  QSizeF tailSize;
  // The text prepared before preparedText with the same link, and its fatigue's layout.
  QString previousText;
  TailLayout previousPieces;
  QSizeF previousSize;
  // Pieces and kerning in the label's font; a few dozen entries, emptied when the font changes.
  QFont pieceFont;
  QHash<QString, Piece> pieces;
  QHash<quint32, qreal> kerning;
};

class PlayerInfoLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PlayerInfoLabel(QWidget* parent = nullptr);
};

class PlayerInfoTextLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PlayerInfoTextLabel(QWidget* parent = nullptr);
};

class ScoreboardLabelText : public QLabel {
  Q_OBJECT

 public:
  explicit ScoreboardLabelText(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  KeptLabelText kept;
};

class ScoreboardLabelScore : public QLabel {
  Q_OBJECT

 public:
  explicit ScoreboardLabelScore(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  KeptLabelText kept;
};

class ScoreboardLabelTextPenalty : public QLabel {
  Q_OBJECT

 public:
  explicit ScoreboardLabelTextPenalty(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  KeptLabelText kept;
};

// The title band of a screen; with the team-colour option on it takes a team's colours.
class HeaderLabel : public QLabel {
  Q_OBJECT

 public:
  explicit HeaderLabel(QWidget* parent = nullptr);

 public slots:
  // The team's primary and text colours from the skin's team-colour header style; no team takes
  // the selected team. Nothing changes without a team or with the option off.
  void setStyle(CTeam* team = nullptr);
};

// A boxed panel with its title in a child named "BoxHeaderLabel".
class BackgroundLabel : public QLabel {
  Q_OBJECT

 public:
  BackgroundLabel(QWidget* parent, const QString& title);
  void SetTitle(const QString& title);
};

class BackgroundLabelTransparent : public QLabel {
  Q_OBJECT

 public:
  BackgroundLabelTransparent(QWidget* parent, const QString& title);
  void SetTitle(const QString& title);
};

// The row of award icons of a person in the top bar: up to 16 icons with a count badge each.
class AwardsLabel : public QLabel {
  Q_OBJECT

 public:
  explicit AwardsLabel(QWidget* parent);

  // Shows the awards `person` has won; `retired` when he comes from the retired list. Award place
  // 0 of every full league, then place 1 ..., one icon per award with the count of its seasons;
  // the general manager's award never shows.
  void SetAwards(const CPlayer* person, bool retired);

  QList<QLabel*> icons;   // 16, from the left
  QList<QLabel*> badges;  // 16, "award_number"
};

// Shows `pixmap` on `label` at 15 % opacity.
void SetFadedPixmap(QLabel* label, const QPixmap& pixmap);

// Sets `label` to the club's link by its full name; when that is wider than `width`, to the link by
// its name without the nickname, with the full name in the tool tip.
void SetClubLinkToFit(QLabel* label, const CTeam& club, int width);

// PLAYER INFO: one player of the running game, stepped through the dressed players.
#include <QPushButton>
#include <algorithm>

#include "sim/sim.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/textformat.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kCaptionX = 5;
constexpr int kCaptionWidth = 90;
// Values start where the captions end: 5 + 90 = 95. They reach to 95 + 142 = 237.
constexpr int kValueX = 95;
constexpr int kValueWidth = 142;
constexpr int kRowHeight = 22;

// The game's dressed players, both clubs, by position and last name.
QList<CPlayer*> SortedDressedPlayers() {
  QList<CPlayer*> players;
  if (g_CSim && g_CSim->Game)
    for (CPlayer* p : g_CSim->Game->dressedPlayers)
      if (p) players << p;
  // Stable, so players who compare equal keep their order in dressedPlayers and an index means the
  // same player from one step to the next while that list is unchanged.
  std::stable_sort(players.begin(), players.end(), SortPlayersByPositionAsc);
  return players;
}

// The panel owns the label as its parent. The object name is the key by which SetValue finds it
// later; a label given an empty name stays unnamed, which suits captions whose text is fixed.
GameInfoLabel* AddInfoLabel(QWidget* panel, const QString& name, const QString& text, const QRect& rect) {
  auto* label = new GameInfoLabel(panel);
  if (!name.isEmpty()) label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setGeometry(rect);
  return label;
}
}  // namespace

PlayerInfoBox::PlayerInfoBox(QWidget* parent) : Module(parent) {
  resize(kWidth, kHeight);
  createBox();
}

void PlayerInfoBox::createBox() {
  setObjectName(QStringLiteral("GameBox"));
  AddGamePanelHeader(this, tr("PLAYER INFO"));
  previousButton = new QPushButton(QStringLiteral("<"), this);
  previousButton->setObjectName(QStringLiteral("GameControlButton"));
  previousButton->setGeometry(5, 35, 30, 22);
  connect(previousButton, &QPushButton::clicked, this, &PlayerInfoBox::prevPlayerSlot);
  nextButton = new QPushButton(QStringLiteral(">"), this);
  nextButton->setObjectName(QStringLiteral("GameControlButton"));
  nextButton->setGeometry(202, 35, 30, 22);
  connect(nextButton, &QPushButton::clicked, this, &PlayerInfoBox::nextPlayerSlot);

  GameInfoLabel* name = AddInfoLabel(this, QStringLiteral("_Name"), QString(), QRect(40, 35, 162, 22));
  // Replaces the plain text set by AddInfoLabel: updateBox puts link HTML here, and linkActivated
  // is emitted only for text shown as markup.
  name->setTextFormat(Qt::RichText);
  name->setAlignment(Qt::AlignCenter);
  connect(name, &QLabel::linkActivated, this, &PlayerInfoBox::openLabelLink);
  GameInfoLabel* picture = AddInfoLabel(this, QStringLiteral("_Pic"), QString(), QRect(69, 57, 94, 85));
  // The photo is stretched to the label's 94 x 85 pixels, whatever its own size.
  picture->setScaledContents(true);

  // A row has either a fixed text or a caption name, not both. The named captions are those whose
  // wording depends on whether the player is a goalie, so updateBox fills them. QT_TR_NOOP only
  // marks a text for translation; the tr call in the loop below looks it up.
  const struct {
    const char* caption;  // object name of a caption filled later, or null
    const char* text;
    const char* value;
  } rows[] = {
      {nullptr, QT_TR_NOOP("Team"), "_Team"},
      {nullptr, QT_TR_NOOP("Position"), "_Pos"},
      {"_Shots", nullptr, "_ShotsVal"},
      {nullptr, QT_TR_NOOP("Jersey Number"), "_Number"},
      {nullptr, QT_TR_NOOP("Height"), "_Height"},
      {nullptr, QT_TR_NOOP("Weight"), "_Weight"},
      {nullptr, QT_TR_NOOP("Birthplace"), "_Birthplace"},
      {"_Stat1", nullptr, "_Stat1Val"},
      {"_Stat2", nullptr, "_Stat2Val"},
      {"_Stat3", nullptr, "_Stat3Val"},
      {"_Stat4", nullptr, "_Stat4Val"},
  };
  int y = 147;
  for (const auto& r : rows) {
    // A null caption name becomes an empty string here, which AddInfoLabel takes as no name.
    AddInfoLabel(this, QLatin1String(r.caption), r.text ? tr(r.text) : QString(),
                 QRect(kCaptionX, y, kCaptionWidth, kRowHeight));
    AddInfoLabel(this, QLatin1String(r.value), QString(), QRect(kValueX, y, kValueWidth, kRowHeight));
    // Eleven rows of 22 pixels from 147: the last starts at 367 and ends at 389.
    y += kRowHeight;
  }
  playerIndex = 0;
  // Comes last because updateBox reaches the labels by name, so they must all exist by now.
  updateBox();
}

void PlayerInfoBox::SetValue(const char* name, const QString& text) {
  // A name that matches no label is skipped silently, so the names here and in createBox must be
  // changed together.
  if (auto* label = findChild<GameInfoLabel*>(QLatin1String(name))) label->setText(text);
}

void PlayerInfoBox::updateBox(CPlayer* player) {
  // Without a given player the away goalie is preferred, and the home goalie is taken only when
  // the away net is empty.
  if (!player && g_CSim) player = g_CSim->awayGoalie ? g_CSim->awayGoalie : g_CSim->homeGoalie;
  if (!player) {
    // Both nets empty: the first dressed player.
    if (g_CSim && g_CSim->Game)
      for (CPlayer* p : g_CSim->Game->dressedPlayers)
        if (p && !player) player = p;
  }
  // Stored even when null. In that case the return below leaves the labels with their former text.
  shownPlayer = player;
  if (!player) return;
  // Team and city may both be missing: the team name is then empty, the league passed on is -1,
  // and the birthplace shows a dash.
  const CTeam* team = GetTeamByIndex(player->team);
  const CCity* city = GetCityByIndex(player->GetBirthCityIndex());
  const bool goalie = player->position == kPositionGoalie;

  SetValue("_Name", player->GetGameLinkHtml(true));
  if (auto* picture = findChild<GameInfoLabel*>(QStringLiteral("_Pic"))) picture->setPixmap(player->GetPhotoPixmap());
  SetValue("_Team", team ? team->GetFullName(-1) : QString());
  SetValue("_Pos", player->GetPlayablePositionsText());
  SetValue("_Shots", goalie ? tr("Catches") : tr("Shots"));
  SetValue("_ShotsVal", player->GetHandednessText());
  SetValue("_Number", QString::number(player->jersey));
  SetValue("_Height", player->GetHeightText());
  SetValue("_Weight", player->GetWeightText());
  SetValue("_Birthplace", city ? city->GetNameWithState() : QStringLiteral("-"));

  const int league = team ? team->league : -1;
  QString captions[4];
  QString values[4];
  captions[0] = tr("Games Played");
  if (goalie) {
    // Has to come before the reads below, which take the figures from the player's own
    // goalieTotals rather than from a result of this call.
    player->CalcGoalieGameTotals(league, -1, -1, 1, -1);
    const auto& totals = player->goalieTotals;
    captions[1] = tr("Wins");
    captions[2] = tr("Losses");
    captions[3] = tr("Save %");
    values[0] = QString::number(totals.gamesPlayed);
    values[1] = QString::number(totals.wins);
    values[2] = QString::number(totals.losses);
    // Until a shot has been faced there is no percentage to show, so 0.0 is formatted instead of
    // the stored one.
    values[3] = ConvertPctToString(totals.shotsAgainst > 0 ? totals.savePercentage : 0.0);
  } else {
    player->CalcSkaterGameTotals(league, -1, -1, 1, -1);
    const auto& totals = player->skaterTotals;
    captions[1] = tr("Goals");
    captions[2] = tr("Assists");
    captions[3] = tr("Points");
    values[0] = QString::number(totals.gamesPlayed);
    values[1] = QString::number(totals.goals);
    values[2] = QString::number(totals.assists);
    values[3] = QString::number(totals.points);
  }
  static const char* const kCaptionNames[] = {"_Stat1", "_Stat2", "_Stat3", "_Stat4"};
  static const char* const kValueNames[] = {"_Stat1Val", "_Stat2Val", "_Stat3Val", "_Stat4Val"};
  // Captions and values pair up by index with the two name tables: for a goalie, index 3 puts
  // "Save %" into _Stat4 and its figure into _Stat4Val.
  for (int i = 0; i < 4; ++i) {
    SetValue(kCaptionNames[i], captions[i]);
    SetValue(kValueNames[i], values[i]);
  }
}

void PlayerInfoBox::StepTo(int step) {
  // Built afresh at each step, so the list may have become shorter since playerIndex was set.
  const QList<CPlayer*> players = SortedDressedPlayers();
  if (players.isEmpty()) return;
  const int last = players.size() - 1;
  // Wraps at both ends and brings a stale index back into range. With 40 players last is 39: back
  // from 0 gives 39, forward from 39 gives 0, and an index of 45 goes to 39 backwards or to 0
  // forwards.
  if (step < 0)
    playerIndex = static_cast<quint16>(playerIndex == 0 || playerIndex > last ? last : playerIndex - 1);
  else
    playerIndex = static_cast<quint16>(playerIndex < last ? playerIndex + 1 : 0);
  // The entry is never null, as SortedDressedPlayers leaves nulls out, so the goalie fallback of
  // updateBox is not used when stepping.
  updateBox(players.at(playerIndex));
}

void PlayerInfoBox::prevPlayerSlot() { StepTo(-1); }

void PlayerInfoBox::nextPlayerSlot() { StepTo(1); }

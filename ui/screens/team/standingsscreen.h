/*
 * Declares the widget that lays out league and tournament standings, together with its state, its
 * signals and the private steps that fill it. The public fields hold the chosen view, the league
 * and pointers to the table and its four panels. LookUp() returns one Lookups value holding
 * tournaments, rules and the manager's team, and that value is passed by const reference to the
 * methods that show the league and tournament views. The drawing work is split in two groups, one
 * for league tables and one for tournament tables and brackets.
 */
#pragma once
#include <QList>
#include <QVector>

#include "ui/shell/screenbase.h"

class BackgroundLabel;
class BackgroundLabelTransparent;
class CHistoryEntry;
class CLeague;
class CLeagueRules;
class CTeam;
class CTournament;
class QTreeWidgetItem;
class Table;

// The current league's standings in one of nine views: three league tables (by division, by
// conference, whole league) and six tournament views (a table, a one- or two-conference bracket
// of series boxes, or a group table above a knockout bracket).
class StandingsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kStandings;

  // The numbers are written out so that adding or moving a name can't shift a value held
  // elsewhere. The field view is a plain quint16 and not this type, so the compiler won't stop a
  // number above 8 from being stored in it.
  enum View : quint16 {
    kDivisionView = 0,
    kConferenceView = 1,
    kLeagueView = 2,
    kPlayoffsView = 3,
    kPrePlayoffsView = 4,
    kRelegationView = 5,
    kTournamentView = 6,
    kRelegationUpView = 7,
    kPreRelegationView = 8,
  };

  explicit StandingsScreen(QWidget* parent);
  StandingsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~StandingsScreen() override;

  void SaveToHistory() override;

  quint16 view = 0;  // the standings view shown; the screen manager reads and writes it
  quint16 leagueIndex = 0;
  // Starts as null while leagueIndex starts at 0, so an index of 0 alone doesn't prove that a
  // league has been found.
  CLeague* league = nullptr;

  Table* table = nullptr;
  BackgroundLabel* tablePanel = nullptr;
  BackgroundLabelTransparent* bracketPanel = nullptr;
  BackgroundLabelTransparent* twoConferencePanel = nullptr;
  BackgroundLabelTransparent* groupPanel = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openDraftScreen(bool fromHistory);
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueDudScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openTeamHomeScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openRosterScreen(bool fromHistory, int mode);
  void updateSubButtons(int index);

 public slots:
  void showStandings();
  void updateScreen() override;
  void OpenTeamSlot(QTreeWidgetItem* item, int button);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Plain pointers with no destructor, so a Lookups owns nothing and must not outlive the objects
  // it points to. Null stands for a tournament or rule set that wasn't filled in, and managerTeam
  // starts at -1, which can't be a list position.
  struct Lookups {
    CTournament* playoffs = nullptr;
    CTournament* prePlayoffs = nullptr;
    CTournament* preRelegation = nullptr;  // only while not active
    CTournament* relegation = nullptr;
    const CLeagueRules* rules = nullptr;
    int managerTeam = -1;
  };

  void setupUi();
  void TakeScreenArea();
  void SetPanelGeometry(QWidget* panel, int x, int y, int width, int height);
  Lookups LookUp() const;
  void SetColumns();

  // League tables (standingsscreen.cpp).
  void AddHeadingRow(const QStringList& headings, bool centred = false);
  void AddTeamRows(const QList<CTeam*>& teams, const Lookups& lookups, const QList<int>& marks);
  void ShowDivisionView(const Lookups& lookups);
  void ShowConferenceView(const Lookups& lookups);
  void ShowLeagueView(const Lookups& lookups);
  int SecondLeagueMark(int teams) const;

  // Tournament views (standingsbrackets.cpp).
  void BuildOneConferenceBracket();
  void BuildTwoConferenceBracket();
  void BuildGroupBracket();
  CTournament* ViewTournament() const;
  void ShowTournamentView(const Lookups& lookups);
  void FillTournamentTable(CTournament* t, const Lookups& lookups, bool groupStage);
  void DrawGroupBracket(CTournament* t);
  void DrawTwoConferenceBracket(CTournament* t);
  void DrawOneConferenceBracket(CTournament* t);
  void FillBox(QWidget* panel, const QString& name, const QVector<int>& series, int number, CTournament* t,
               bool nickname, bool compact);
  void HideBoxes(QWidget* panel, const QStringList& names);
  void SetLines(QWidget* panel, const QString& stem, int from, int to, bool visible);
};

#pragma once
#include <QList>

#include "ui/shell/screenbase.h"
#include "world/records/store/fwd.h"

class QButtonGroup;
class QCheckBox;

// Chooses the playable leagues of a quick start: the base leagues as fixed rows, then by nation a
// check box per further playable league. Clicks change the league flags at once; OK applies the
// choice to the world and hands over to the manager set-up.
class SelectLeaguesDialog : public BaseDialog {
  Q_OBJECT

 public:
  SelectLeaguesDialog(QWidget* parent, const QString& title, const QString& message, const QString& okText,
                      const QString& cancelText, const QString& helpText);

  // The leagues offered when the dialog was built, best quality first.
  QList<CLeague*> listedLeagues;
  QLabel* contentLabel = nullptr;  // "clip_content_background", inside the scroll area

 signals:
  void OpenProgressBar(int steps);
  void UpdateProgressBar(int step, QString text);
  void closeSelectLeaguesDialog();

 public slots:
  void changePlayable(int id);
  void selectAllSlot();
  void deselectAllSlot();
  void okReactionSlot() override;

 private:
  QCheckBox* LeagueBox(int id) const;
  // Every listed league's box shows the league's flag.
  void ShowListedFlags();

  QButtonGroup* m_group = nullptr;
  bool m_applied = false;
};

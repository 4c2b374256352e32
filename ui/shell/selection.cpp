/*
 * Holds part of the selection and resets all of it, including the globals defined elsewhere;
 * league and nation restart at 0, the other indexes at -1.
 */
#include "ui/shell/selection.h"

#include "world/records/store/fwd.h"

quint16 g_CurrentNation = 0;
qint32 g_SelectedStaff = -1;
qint32 g_SelectedDraft = -1;
int g_CurrentGameTournament = -1;
int g_SelectedTradeOffer = -1;

void ResetSelection() {
  g_CurrentManager = kNoManager;
  g_CurrentLeague = 0;
  g_CurrentNation = 0;
  g_SelectedTeam = -1;
  g_SelectedPlayer = -1;
  g_SelectedStaff = -1;
  g_SelectedDraft = -1;
  g_CurrentGameIndex = -1;
  g_CurrentGameTournament = -1;
  g_SelectedTradeOffer = -1;
}

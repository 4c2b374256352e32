#pragma once
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// A kind of player mood event: its text and its effect on the mood. Players refer to kinds by
// number; a kind's id equals its position in g_MoodEventKindList.
class CMoodEventKind {
 public:
  CMoodEventKind() = default;

  quint16 id = 9999;
  QString name;
  QString secondText;
  qint32 effect = 0;             // mood change while the event is held
  QList<quint16> replaces;       // kinds removed when this one is added, and blocked while it is held
  quint16 duration = 999;        // days held; 9999 until removed; 0 left to the mood logic
  qint32 nextKind = -1;          // kind it may escalate into; -1 none
  quint16 escalationChance = 0;  // percent at each monthly check
};

constexpr int kMoodEventKindCount = 27;

// Fills g_MoodEventKindList with the fixed table of kinds, kind i at position i. Kinds already
// in the list are freed first, so the list never holds a kind twice.
void BuildMoodEventKinds();

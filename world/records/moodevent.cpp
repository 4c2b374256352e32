/*
 * Builds the list of mood event kinds from one constant table, a heap-allocated kind for each row.
 * A row's number becomes the kind's id and its place in g_MoodEventKindList, and nextKind and
 * kReplacedByDemotion name kinds by that same number. Rows therefore cannot be moved or inserted
 * without renumbering both.
 */
#include "world/records/moodevent.h"

#include <initializer_list>

#include "world/records/store/worldlists.h"

namespace {
struct KindRow {
  const char* name;
  qint32 effect;
  quint16 duration;
  qint32 nextKind;
  // Goes with nextKind: row 0 may turn into row 1 and row 1 into row 2, each with a chance of 5,
  // while row 2 has -1 and 0 and ends the chain.
  quint16 escalationChance;
  bool demotion;  // replaces the positive ice-time, captaincy, performance, streak and award kinds
};

constexpr quint16 kForever = 9999;

// clang-format off
const KindRow kKinds[kMoodEventKindCount] = {
    {"Was Sent to Lower-Level Team", -20, kForever, 1, 5, true},
    {"Was Sent to Lower-Level Team", -50, kForever, 2, 5, true},
    {"Was Sent to Lower-Level Team", -80, kForever, -1, 0, true},
    {"Insufficient Icetime", -30, kForever, -1, 0, false},
    {"Icetime", 20, kForever, -1, 0, false},
    {"Captaincy Level Reduced", -7, 60, -1, 0, false},
    {"Captaincy Level Reduced", -15, 60, -1, 0, false},
    {"Captaincy Level Reduced", -25, 60, -1, 0, false},
    {"Captaincy Level", 7, 60, -1, 0, false},
    {"Captaincy Level", 15, 60, -1, 0, false},
    {"Captaincy Level", 25, 60, -1, 0, false},
    {"Disliked Team", -10, kForever, -1, 0, false},
    {"Favourite Team", 10, kForever, -1, 0, false},
    {"Unacceptable Major Role", -20, kForever, -1, 0, false},
    {"Role", 20, 90, -1, 0, false},
    {"Offersheet Matched", -10, 120, -1, 0, false},
    {"Contract Negotiations Aborted", -15, kForever, -1, 0, false},
    {"New Contract", 15, 90, -1, 0, false},
    {"Poor Team Performance", -15, kForever, -1, 0, false},
    {"Good Team Performance", 15, 0, -1, 0, false},
    {"Cold Streak", -15, kForever, -1, 0, false},
    {"Hot Streak", 15, 0, -1, 0, false},
    {"Award Won", 15, 30, -1, 0, false},
    {"Move Me", 0, kForever, -1, 0, false},
    {"Totally Unacceptable Major Role", -40, kForever, -1, 0, false},
    {"Unacceptable Supplementary Role", -20, kForever, -1, 0, false},
    {"Totally Unacceptable Supplementary Role", -30, kForever, -1, 0, false},
};
// clang-format on

const std::initializer_list<quint16> kReplacedByDemotion = {4, 8, 9, 10, 19, 21, 22};
}  // namespace

void BuildMoodEventKinds() {
  // The old objects die here, so a kind pointer kept from before the call must be fetched again.
  qDeleteAll(g_MoodEventKindList);
  g_MoodEventKindList.clear();
  // The table is declared with this size, so a missing row would still compile and give a kind
  // with a null name.
  for (int i = 0; i < kMoodEventKindCount; ++i) {
    const KindRow& row = kKinds[i];
    auto* kind = new CMoodEventKind();
    kind->id = static_cast<quint16>(i);
    kind->name = QString::fromLatin1(row.name);
    kind->effect = row.effect;
    kind->duration = row.duration;
    kind->nextKind = row.nextKind;
    kind->escalationChance = row.escalationChance;
    // Rows 0 to 2 get the list; the other kinds replace nothing.
    if (row.demotion) kind->replaces = QList<quint16>(kReplacedByDemotion);
    g_MoodEventKindList.append(kind);
  }
}

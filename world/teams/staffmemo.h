#pragma once
#include <QtGlobal>

class CTeam;

// Holds a club's general manager (CTeam::GetGeneralManagerIndex) for a stretch of work that
// changes no staff, such as one club's pass over the free agents, where every salary demand asks
// for him: the staff list is walked once instead of once per player. Memos nest; each covers
// only its own club.
class GeneralManagerMemo {
 public:
  explicit GeneralManagerMemo(const CTeam& team);
  ~GeneralManagerMemo();
  GeneralManagerMemo(const GeneralManagerMemo&) = delete;
  GeneralManagerMemo& operator=(const GeneralManagerMemo&) = delete;

 private:
  const CTeam* m_previousTeam;
  qint32 m_previousIndex;
};

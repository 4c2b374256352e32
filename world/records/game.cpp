#include "world/records/game.h"

#include "world/records/database/streamutil.h"

void CGame::Read(QDataStream& in) {
  in >> id;
  date = ReadDateYmd(in);
  in >> league >> tournament >> played >> homeGoals >> awayGoals >> attendance;
  in >> homeTeam >> awayTeam >> type >> arena;
}

void CGame::Write(QDataStream& out) const {
  out << id;
  WriteDateYmd(out, date);
  out << league << tournament << played << homeGoals << awayGoals << attendance;
  out << homeTeam << awayTeam << type << arena;
}

/*
 * Completes a generated master database and writes it out. BuildShippedMasterDatabase takes the
 * result of BuildMasterDatabase and passes it through three steps that change it in place: regions
 * are added, the player list is filled up, and the junior playoffs are moved to fixed positions.
 * References between records are positions in the lists, so a step that moves records must also
 * correct those that point to them.
 */
#include "world/masterdb/mastergenerator.h"

#include <QHash>
#include <utility>

#include "world/masterdb/masterimport.h"

namespace {

using K = MasterKind;

// The letter-scan records and the name each gets: every cut of the scan leaves one accented
// letter that the name lists hold.
struct ScanName {
  // A position in the filled player list, so it must stay below that list's size.
  int record;
  const char* first;  // null: the record's own
  const char* last;
};
const ScanName kScanNames[] = {
    {20032, nullptr, "Castañon"},  // ñ
    {18118, "Jiří", "Kočí"},       // ř, č
    {18019, "René", nullptr},      // é
    {18127, nullptr, "Schlüter"},  // ü
    {17396, nullptr, "Đokić"},     // Đ
    {17419, nullptr, "Marković"},  // ć
};

struct RegionPlan {
  const char* name;
  int id;
  const char* nations;  // abbreviations, ';'-separated
  const char* states;   // "NATION/SHORT", ';'-separated
};
// The geographic regions the world creation reads by name (and the one of id 45).
const RegionPlan kRegions[] = {
    {"USA & CANADA: All of USA + Canada", 101, "CAN;USA", ""},
    {"CANADIAN PROVINCE: Ontario", 102, "", "CAN/ON"},
    {"CANADIAN PROVINCE: Québec", 103, "", "CAN/QC"},
    {"CANADIAN REGION: Western", 104, "", "CAN/BC;CAN/AB;CAN/SK;CAN/MB"},
    {"CANADIAN REGION: Territories", 105, "", "CAN/NT;CAN/YT;CAN/NU"},
    {"CANADIAN REGION: Maritimes", 106, "", "CAN/NS;CAN/NB;CAN/PE;CAN/NL"},
    {"New England US", 107, "", "USA/CT;USA/ME;USA/MA;USA/NH;USA/RI;USA/VT"},
    {"Southeast US", 108, "", "USA/NC;USA/SC;USA/GA;USA/FL;USA/AL;USA/MS;USA/TN;USA/KY"},
    {"Eastern US", 109, "", "USA/NJ;USA/NY;USA/PA;USA/DE;USA/DC;USA/MD;USA/VA;USA/WV"},
    {"Midwest US", 110, "", "USA/OH;USA/IN;USA/IL;USA/MI;USA/WI;USA/MN;USA/IA;USA/MO;USA/ND;USA/SD;USA/NE;USA/KS"},
    {"Western US", 111, "", "USA/WA;USA/OR;USA/CA;USA/NV;USA/ID;USA/MT;USA/WY;USA/UT;USA/CO;USA/AK;USA/HI"},
    {"Central US", 112, "", "USA/TX;USA/OK;USA/AR;USA/LA"},
    {"Southwest US", 113, "", "USA/AZ;USA/NM"},
    {"Northern Europe", 114, "SWE;FIN;NOR;DEN;ISL", ""},
    {"Former USSR", 115, "RUS;BLR;UKR;LAT;LTU;EST;KAZ;MDA;GEO;ARM;AZE;KGZ;TJK;TKM;UZB", ""},
    {"Central Europe", 116, "GER;AUT;SUI;LIE;CZE;SVK;POL;HUN;SLO", ""},
    {"Western Europe", 45, "GBR;IRL;FRA;BEL;NED;LUX;ESP;POR;ITA;MON;AND;SMR;MLT", ""},
    {"Southeastern Europe", 117, "CRO;SRB;BIH;MNE;MKD;ALB;BUL;ROU;GRE;TUR;CYP", ""},
    {"Non-European/NA IIHF Members", 118, "AUS;CHN;JPN;KOR;PRK;MEX;ARG;BRA;CHI;COL;RSA;NZL;IND;ISR;MGL;TPE;THA;UAE",
     ""},
};

// Builds the region records from kRegions. Members are stored as positions in the nation and state
// lists, so these lists must be filled before and keep their order afterwards.
void AddRegions(MasterDatabase& db) {
  QHash<QString, int> nations, states;
  const QVector<MasterRecord>& nationRecords = db.Of(K::kNations);
  for (int k = 0; k < nationRecords.size(); ++k) nations.insert(nationRecords[k].Text(4), k);
  const QVector<MasterRecord>& stateRecords = db.Of(K::kStates);
  for (int k = 0; k < stateRecords.size(); ++k) {
    const int nation = static_cast<int>(stateRecords[k].Int(2));
    // Field 2 of a state is the position of its nation. The key joins both short texts, as in
    // "CAN/ON", so equal state texts in two nations do not clash. A state without a valid nation
    // gets no key.
    if (nation >= 0 && nation < nationRecords.size())
      states.insert(nationRecords[nation].Text(4) + QLatin1Char('/') + stateRecords[k].Text(4), k);
  }
  for (const RegionPlan& plan : kRegions) {
    MasterRecord r(K::kRegions);
    r.SetInt(1, plan.id);
    r.SetText(2, QString::fromUtf8(plan.name));
    QVector<qint32> members;
    // A code that the database does not hold is passed over, so a region may end up with fewer
    // members than its plan names.
    for (const QString& code : QString::fromLatin1(plan.nations).split(QLatin1Char(';'), Qt::SkipEmptyParts))
      if (nations.contains(code)) members << nations.value(code);
    r.SetList(3, members);
    // The record keeps its own value of the list, so the vector can be reused for the states.
    members.clear();
    for (const QString& code : QString::fromLatin1(plan.states).split(QLatin1Char(';'), Qt::SkipEmptyParts))
      if (states.contains(code)) members << states.value(code);
    r.SetList(4, members);
    db.Of(K::kRegions).append(r);
  }
}

// Unsigned and retired players, copies of the generated ones under new ids, names and birth
// years, until the file holds kMasterPlayerRecords records.
void TopUpPlayers(MasterDatabase& db, int season) {
  QVector<MasterRecord>& players = db.Of(K::kPlayers);
  const int generated = players.size();
  // Nothing to copy from; the remainders below would also divide by zero.
  if (generated == 0) return;
  for (int k = generated; k < kMasterPlayerRecords; ++k) {
    // Both sources lie among the generated players, so copies are not copied again. With 1000
    // generated, k = 1001 takes record 1 and the first name of record 7010 % 1000 = 10.
    MasterRecord r = players.at(k % generated);
    const MasterRecord& other = players.at((k * 7 + 3) % generated);
    // The new id equals the position at which the record is appended.
    r.SetInt(1, k);
    r.SetText(3, other.Text(3));  // another first name for the same last name
    const bool retired = k % 3 == 0;
    // Every third position is a retired player. For season 2015, k = 20001 is retired and gets
    // 2015 - 40 - 6 = 1969; k = 20000 is not and gets 2015 - 19 - 8 = 1988.
    r.SetInt(5, retired ? season - 40 - k % 15 : season - 19 - k % 12);
    // Both blocks are cleared, or the copy would keep the team and contract of its source in one
    // of them.
    for (const MasterPlayerBlock* b : {&MasterPlayerCurrentBlock(), &MasterPlayerOpeningBlock()}) {
      r.SetInt(b->team, -1);
      r.SetInt(b->franchise, -1);
      r.SetInt(b->active, !retired);
      r.SetInt(b->length, 0);
      r.SetList(b->salary, {});
      r.SetList(b->rights, {});
    }
    r.SetList(90, {});
    r.SetList(91, {});
    r.SetInt(157, 0);
    // The append may move the list in memory, so the reference to the other player must not be
    // used after it.
    players.append(r);
  }
  // Runs after the filling, so that the positions exist and no copy picks up one of these names.
  for (const ScanName& scan : kScanNames) {
    MasterRecord& r = players[scan.record];
    if (scan.first) r.SetText(3, QString::fromUtf8(scan.first));
    if (scan.last) r.SetText(2, QString::fromUtf8(scan.last));
  }
}

// The junior leagues' playoffs become tournament records 2, 3 and 4; the rules' playoff
// references follow them.
void PlaceJuniorPlayoffs(MasterDatabase& db) {
  QVector<MasterRecord>& tournaments = db.Of(K::kTournaments);
  QList<int> junior;
  for (const MasterRecord& league : db.Of(K::kLeagues)) {
    if (league.Int(51) == -1) continue;  // a professional league
    for (const MasterRecord& rules : db.Of(K::kRules)) {
      const int playoffs = static_cast<int>(rules.Int(97));
      // Field 14 of a league names its rules by their field 1, and field 97 of the rules is a
      // tournament position. Playoffs shared by several leagues are taken once, in league order.
      if (rules.Int(1) == league.Int(14) && playoffs >= 0 && playoffs < tournaments.size() &&
          !junior.contains(playoffs))
        junior << playoffs;
    }
  }
  QVector<int> order;  // new position -> old position
  // Takes the tournaments other than the first three junior ones, in their old order; a fourth
  // junior playoff would stay among them.
  for (int k = 0; k < tournaments.size(); ++k)
    if (!junior.mid(0, 3).contains(k)) order << k;
  // With six tournaments and junior playoffs 4, 1, 5, the rest is 0, 2, 3 and the result 0, 2, 4,
  // 1, 5, 3. The minimum keeps the insertion inside a list with fewer than two others.
  for (int j = 0; j < junior.size() && j < 3; ++j) order.insert(std::min(2 + j, order.size()), junior.at(j));
  QVector<int> moved(tournaments.size());
  QVector<MasterRecord> placed;
  for (int now = 0; now < order.size(); ++now) {
    // The reverse lookup, old position to new: in that example moved[4] is 2 and moved[3] is 5.
    moved[order[now]] = now;
    placed << tournaments.at(order[now]);
  }
  tournaments = placed;
  // Covers all rules, not just the junior ones, since other tournaments shift as well. A reference
  // outside the list, such as -1, stays as it is.
  for (MasterRecord& rules : db.Of(K::kRules)) {
    const int playoffs = static_cast<int>(rules.Int(97));
    if (playoffs >= 0 && playoffs < moved.size()) rules.SetInt(97, moved[playoffs]);
  }
}

}  // namespace

MasterDatabase BuildShippedMasterDatabase(const MasterInfo& info, int season) {
  MasterDatabase db = BuildMasterDatabase(info);
  AddRegions(db);
  TopUpPlayers(db, season);
  PlaceJuniorPlayoffs(db);
  return db;
}

bool WriteWorldAsMasterDatabase(const QString& folder, const MasterInfo& info, int season, QString* error) {
  // The face fields go into the player file for season 2015 only, so reading the folder back needs
  // withFaces set to match.
  return WriteMasterDatabase(folder, BuildShippedMasterDatabase(info, season), season == 2015, error);
}

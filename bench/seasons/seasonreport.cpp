/*
 * Turns finished season rows into two reports, a JSON document and a Markdown text, and reads the
 * reference figures that the Markdown sets beside them. The table in RealismFields drives both the
 * JSON's realism object and the Markdown's last table through member pointers, so a figure added
 * there appears in both. SeasonsJson treats each row by itself, while SeasonsMarkdown also
 * compares the first row with the last to give growth per season, so the rows have to come in
 * season order. Nothing is read from the world here; the rows arrive already filled.
 */
#include "bench/seasons/seasonreport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

// Built once on the first call and shared from then on. Each entry holds the key, the member to
// read, the name looked up among the reference figures and the decimals. The order is that of the
// Markdown lines, and the decimals apply to the Markdown only, since the JSON gets the full value.
const QList<RealismField>& RealismFields() {
  static const QList<RealismField> fields = {
      {"goalsVsSetting", &RealismRow::goalsVsSetting, "", 2},
      {"penaltiesVsSetting", &RealismRow::penaltiesVsSetting, "", 2},
      {"assistsVsSetting", &RealismRow::assistsVsSetting, "", 2},
      {"fightsVsSetting", &RealismRow::fightsVsSetting, "", 2},
      {"attemptsVsSetting", &RealismRow::attemptsVsSetting, "", 2},
      {"goalsPerTeamGame", &RealismRow::goalsPerTeamGame, "goalsPerTeamGame", 2},
      {"shotsPerTeamGame", &RealismRow::shotsPerTeamGame, "shotsPerTeamGame", 1},
      {"savePct", &RealismRow::savePct, "savePct", 3},
      {"powerPlaysPerTeamGame", &RealismRow::powerPlaysPerTeamGame, "powerPlaysPerTeamGame", 2},
      {"powerPlayPct", &RealismRow::powerPlayPct, "powerPlayPct", 3},
      {"pimPerTeamGame", &RealismRow::pimPerTeamGame, "pimPerTeamGame", 1},
      {"pastRegulationPct", &RealismRow::pastRegulationPct, "pastRegulationPct", 3},
      {"decidedInOvertimePct", &RealismRow::decidedInOvertimePct, "decidedInOvertimePct", 3},
      {"emptyNetGoalsPerGame", &RealismRow::emptyNetGoalsPerGame, "emptyNetGoalsPerGame", 2},
      {"topScorerPoints", &RealismRow::topScorerPoints, "topScorerPoints", 0},
      {"busiestGoalieGames", &RealismRow::busiestGoalieGames, "busiestGoalieGames", 0},
  };
  return fields;
}

// Stops at the first bad line and returns false; `out` then still holds the figures read before
// it, so a caller should use the list only on success.
bool ReadReferenceFigures(const QByteArray& text, QList<ReferenceFigure>* out, QString* error) {
  out->clear();
  const QList<QByteArray> lines = text.split('\n');
  bool header = true;
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = QString::fromUtf8(lines.at(i)).trimmed();
    // Blank lines and # lines are passed over before the header is looked for, so notes may stand
    // above it. They still count in the line number of an error.
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    // The first line left is dropped as the header whatever it holds, so the file has to have one.
    if (header) {
      header = false;
      continue;
    }
    const QStringList cells = line.split(QLatin1Char(','));
    bool number = false;
    // `number` stays false both for a wrong count of cells and for text that is no number, so the
    // one test below covers both. A comma inside the source text makes a fourth cell and the line
    // is refused. The value needs a decimal point whatever the user's locale is.
    const double value = cells.size() == 3 ? cells.at(1).trimmed().toDouble(&number) : 0.0;
    if (!number || cells.at(0).trimmed().isEmpty()) {
      if (error) *error = QStringLiteral("line %1: not \"figure,value,source\": %2").arg(i + 1).arg(line);
      return false;
    }
    out->append({cells.at(0).trimmed(), value, cells.at(2).trimmed()});
  }
  return true;
}

// If the file cannot be opened, `out` is left as it was; a parse error empties it first and then
// keeps what came before the bad line.
bool ReadReferenceFile(const QString& path, QList<ReferenceFigure>* out, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
  }
  if (ReadReferenceFigures(file.readAll(), out, error)) return true;
  // The parser was given the same pointer and has already written its message, which gets the path
  // put in front.
  if (error) *error = path + QStringLiteral(", ") + *error;
  return false;
}

// The result indexes LeagueAges::bands and has to follow the order of kAgeBandNames. Under 21 is
// band 0, the ages 21 to 30 go in pairs, 31 to 33 is band 6 and anything older band 7. Age 24
// gives (24 - 21) / 2 + 1 = 2 by whole-number division, the same as 23.
int AgeBand(int age) {
  if (age < 21) return 0;
  if (age <= 30) return (age - 21) / 2 + 1;
  return age <= 33 ? 6 : 7;
}

namespace {
// The number of games is not in the field table and is added by hand. `taken` is not written, so a
// count of 0 games is what tells a reader that LeagueRealism found nothing to measure.
QJsonObject RealismJson(const RealismRow& r) {
  QJsonObject o;
  for (const RealismField& f : RealismFields()) o.insert(QLatin1String(f.key), r.*f.value);
  o.insert(QStringLiteral("games"), r.games);
  return o;
}

// Gathers three members of the row under one key: the memory figures, the message text counts and
// the folder parts. The figures in `peakMemory` are not written here; only the Markdown shows
// them.
QJsonObject MemoryJson(const SeasonRow& row) {
  QJsonArray parts;
  for (const MemoryPart& p : row.memory.parts)
    parts.append(QJsonObject{{QStringLiteral("name"), p.name},
                             {QStringLiteral("kept"), p.kept},
                             {QStringLiteral("count"), p.count},
                             {QStringLiteral("bytes"), p.bytes},
                             {QStringLiteral("fileBytes"), p.fileBytes}});
  QJsonArray folder;
  for (const FolderPart& p : row.folderParts)
    folder.append(QJsonObject{
        {QStringLiteral("name"), p.name}, {QStringLiteral("files"), p.files}, {QStringLiteral("bytes"), p.bytes}});
  return QJsonObject{{QStringLiteral("heapMB"), row.memory.heapMB},
                     {QStringLiteral("textsOfNoMessage"), row.messageTexts.withoutMessage},
                     {QStringLiteral("messagesWithoutText"), row.messageTexts.missing},
                     {QStringLiteral("seasonPeakHeapMB"), row.memory.seasonPeakHeapMB},
                     {QStringLiteral("seasonPeakHeapDate"), row.memory.seasonPeakHeapDate},
                     {QStringLiteral("residentMB"), row.memory.rssMB},
                     {QStringLiteral("parts"), parts},
                     {QStringLiteral("folderParts"), folder}};
}

QJsonObject SeasonJson(const SeasonRow& row) {
  QJsonObject breaks;
  // Written with iterators because a range loop over a Qt map gives the values without their keys.
  for (auto it = row.breaksByKind.cbegin(); it != row.breaksByKind.cend(); ++it) breaks.insert(it.key(), it.value());
  QJsonObject o;
  o.insert(QStringLiteral("season"), row.season);
  o.insert(QStringLiteral("invariantBreaks"), row.invariantBreaks);
  o.insert(QStringLiteral("breaksByKind"), breaks);
  o.insert(QStringLiteral("sidesDressedShort"), row.sidesDressedShort);
  o.insert(QStringLiteral("sidesWithoutTwoGoalies"), row.sidesWithoutTwoGoalies);
  o.insert(QStringLiteral("shortestActiveRoster"), row.shortestActiveRoster);
  o.insert(QStringLiteral("players"), row.players);
  o.insert(QStringLiteral("freeAgents"), row.freeAgents);
  o.insert(QStringLiteral("retired"), row.retired);
  o.insert(QStringLiteral("staff"), row.staff);
  o.insert(QStringLiteral("contractsPastEnd"), row.contractsPastEnd);
  o.insert(QStringLiteral("newsItems"), row.newsItems);
  o.insert(QStringLiteral("medianRosterAge"), row.medianRosterAge);
  o.insert(QStringLiteral("medianAgeWithJuniors"), row.medianAgeWithJuniors);
  o.insert(QStringLiteral("busiestGoalieGames"), row.busiestGoalieGames);
  o.insert(QStringLiteral("topScorerPoints"), row.topScorerPoints);
  o.insert(QStringLiteral("wallSeconds"), row.wallSeconds);
  o.insert(QStringLiteral("simSeconds"), row.simSeconds);
  o.insert(QStringLiteral("simCpuSeconds"), row.simCpuSeconds);
  o.insert(QStringLiteral("autosaves"), row.autosaves);
  o.insert(QStringLiteral("autosaveSeconds"), row.autosaveSeconds);
  o.insert(QStringLiteral("autosaveCpuSeconds"), row.autosaveCpuSeconds);
  o.insert(QStringLiteral("peakMB"), row.peakMB);
  o.insert(QStringLiteral("daysOverContractMaximum"), row.contractMaximum.clubDays);
  // The key is left out when no club was recorded over its maximum, so readers must treat it as
  // optional.
  if (!row.contractMaximum.worstClub.isEmpty())
    o.insert(QStringLiteral("contractMaximumWorst"),
             QJsonObject{{QStringLiteral("club"), row.contractMaximum.worstClub},
                         {QStringLiteral("count"), row.contractMaximum.worstCount},
                         {QStringLiteral("maximum"), row.contractMaximum.worstMaximum}});
  const StaffPerClub& staff = row.staffPerClub;
  o.insert(QStringLiteral("staffPerClub"), QJsonObject{{QStringLiteral("clubs"), staff.clubs},
                                                       {QStringLiteral("generalManagers"), staff.generalManagers},
                                                       {QStringLiteral("headCoaches"), staff.headCoaches},
                                                       {QStringLiteral("assistantCoaches"), staff.assistantCoaches},
                                                       {QStringLiteral("scouts"), staff.scouts},
                                                       {QStringLiteral("all"), staff.all},
                                                       {QStringLiteral("unemployed"), staff.unemployed}});
  const LeagueAges& ages = row.topLeagueAges;
  QJsonObject pyramid;
  // The band names become the keys, so they must differ from one another or one count would
  // overwrite another. A QJsonObject keeps its keys sorted, so the file does not promise the bands
  // in age order.
  for (int b = 0; b < kAgeBands; ++b) pyramid.insert(QLatin1String(kAgeBandNames[b]), ages.bands[b]);
  o.insert(QStringLiteral("topLeagueAges"), QJsonObject{{QStringLiteral("players"), ages.players},
                                                        {QStringLiteral("median"), ages.median},
                                                        {QStringLiteral("over30Share"), ages.over30Share},
                                                        {QStringLiteral("pyramid"), pyramid}});
  const LeagueBudgets& budgets = row.topLeagueBudgets;
  o.insert(QStringLiteral("topLeagueBudgets"), QJsonObject{{QStringLiteral("clubs"), budgets.clubs},
                                                           {QStringLiteral("payrollBudget"), budgets.payrollBudget},
                                                           {QStringLiteral("staffBudget"), budgets.staffBudget},
                                                           {QStringLiteral("staffPayroll"), budgets.staffPayroll},
                                                           {QStringLiteral("payroll"), budgets.payroll}});
  o.insert(QStringLiteral("gameFolderMB"), row.gameFolderMB);
  o.insert(QStringLiteral("gameFolderFiles"), row.gameFolderFiles);
  o.insert(QStringLiteral("memory"), MemoryJson(row));
  // A season without a check (no 15 November) has nothing to compare: null.
  o.insert(QStringLiteral("continueIdentical"), row.continueRun ? QJsonValue(row.continueIdentical) : QJsonValue());
  // Optional as well: the key is there only when the check left a note.
  if (!row.continueNote.isEmpty()) o.insert(QStringLiteral("continueNote"), row.continueNote);
  o.insert(QStringLiteral("realism"), RealismJson(row.realism));
  return o;
}

// Plain notation without an exponent or group separators, so Fixed(1234567.891, 1) gives
// 1234567.9.
QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// Three outcomes: a dash for a season without the check, which the JSON writes as null, and
// otherwise yes or NO.
QString ContinueCell(const SeasonRow& row) {
  if (!row.continueRun) return QStringLiteral("-");
  return row.continueIdentical ? QStringLiteral("yes") : QStringLiteral("NO");
}

// Takes a share from 0 to 1 and adds no sign, as the column heading carries it: 0.283 gives 28.3.
QString Percent(double share) { return Fixed(100.0 * share, 1); }

// The club tables: staff per club (beside the first season's), league 0's ages and budgets.
void ClubTables(QTextStream& out, const QList<SeasonRow>& rows) {
  out << "\n## Staff per club (active clubs of the playable leagues)\n\n"
         "| season | clubs | general managers | head coaches | assistant coaches | scouts | all staff | "
         "all vs first % | unemployed staff |\n";
  // The separator needs one cell for each heading, nine here; with another number many Markdown
  // readers no longer see a table. A new column therefore means a change to the heading, this
  // count and the row below.
  out << "|" << QString(QStringLiteral("---|")).repeated(9) << "\n";
  // The base for the change column. With 12.0 staff per club in the first season, 12.6 later reads
  // as 5.0. A base of 0 would divide by zero, so the cells show a dash then.
  const double first = rows.isEmpty() ? 0.0 : rows.first().staffPerClub.all;
  for (const SeasonRow& r : rows) {
    const StaffPerClub& s = r.staffPerClub;
    out << "| " << r.season << " | " << s.clubs << " | " << Fixed(s.generalManagers, 2) << " | "
        << Fixed(s.headCoaches, 2) << " | " << Fixed(s.assistantCoaches, 2) << " | " << Fixed(s.scouts, 2) << " | "
        << Fixed(s.all, 2) << " | " << (first > 0 ? Fixed(100.0 * (s.all - first) / first, 1) : QStringLiteral("-"))
        << " | " << s.unemployed << " |\n";
  }

  out << "\n## League 0, active rosters by age\n\n| season | players | median | over 30 % |";
  for (const char* band : kAgeBandNames) out << " " << band << " |";
  // Four fixed columns and one for each band, so the table follows when kAgeBands and the names
  // change together.
  out << "\n|" << QString(QStringLiteral("---|")).repeated(4 + kAgeBands) << "\n";
  for (const SeasonRow& r : rows) {
    const LeagueAges& a = r.topLeagueAges;
    out << "| " << r.season << " | " << a.players << " | " << Fixed(a.median, 1) << " | " << Percent(a.over30Share)
        << " |";
    // The counts stand in the order of the band names that were written into the heading.
    for (int n : a.bands) out << " " << n << " |";
    out << "\n";
  }

  out << "\n## League 0, means per club\n\n"
         "| season | clubs | payroll budget | staff budget | staff payroll | payroll |\n";
  out << "|" << QString(QStringLiteral("---|")).repeated(6) << "\n";
  for (const SeasonRow& r : rows) {
    const LeagueBudgets& b = r.topLeagueBudgets;
    out << "| " << r.season << " | " << b.clubs << " | " << Fixed(b.payrollBudget, 0) << " | "
        << Fixed(b.staffBudget, 0) << " | " << Fixed(b.staffPayroll, 0) << " | " << Fixed(b.payroll, 0) << " |\n";
  }
}

// Units of 1024 * 1024 bytes, so 5242880 bytes are 5.0; the floating-point divisor keeps the
// fraction.
double MB(qint64 bytes) { return bytes / (1024.0 * 1024.0); }

// The change from the first row to the last, per season.
double PerSeason(double first, double last, int rows) { return rows > 1 ? (last - first) / (rows - 1) : 0.0; }

// Returns null when the season had no such part, and callers take that as 0. The pointer leads
// into the row's own list and holds only as long as that list is unchanged.
const FolderPart* FindFolderPart(const SeasonRow& row, const QString& name) {
  for (const FolderPart& p : row.folderParts)
    if (p.name == name) return &p;
  return nullptr;
}

qint64 PartsBytes(const SeasonRow& row, int kept) {  // kept: 1 kept, 0 the others, -1 all
  qint64 bytes = 0;
  // A negative argument takes every part. The values 1 and 0 split the parts into two groups
  // without overlap, so their sums add up to the whole.
  for (const MemoryPart& p : row.memory.parts)
    if (kept < 0 || p.kept == (kept == 1)) bytes += p.bytes;
  return bytes;
}

// Each part's first and last figure and its growth per season; the heap in use at the time, and
// with `withTotals` the resident and peak figures of the season ends.
void PartsTable(QTextStream& out, const QString& title, const SeasonRow& first, const SeasonRow& last, int n,
                MemoryFigures SeasonRow::*figures, bool withTotals) {
  // The member pointer chooses which figures of the row are shown, `memory` or `peakMemory`, so
  // the same code writes both tables.
  const MemoryFigures& f0 = first.*figures;
  const MemoryFigures& f1 = last.*figures;
  auto sum = [](const MemoryFigures& m) {
    qint64 bytes = 0;
    for (const MemoryPart& p : m.parts) bytes += p.bytes;
    return bytes;
  };
  out << "\n## " << title << "\n\n"
      << "| part | kept | count " << first.season << " | count " << last.season << " | MB " << first.season << " | MB "
      << last.season << " | MB per season |\n";
  out << "|" << QString(QStringLiteral("---|")).repeated(7) << "\n";
  // The last season's parts decide the lines. They are matched to the first season's by name, not
  // by position, and a part that was not there yet starts from 0, so its whole size counts as
  // growth.
  for (const MemoryPart& p : f1.parts) {
    const MemoryPart* f = nullptr;
    for (const MemoryPart& q : f0.parts)
      if (q.name == p.name) f = &q;
    const qint64 fCount = f ? f->count : 0, fBytes = f ? f->bytes : 0;
    out << "| " << p.name << " | " << (p.kept ? "yes" : "no") << " | " << fCount << " | " << p.count << " | "
        << Fixed(MB(fBytes), 1) << " | " << Fixed(MB(p.bytes), 1) << " | "
        << Fixed(PerSeason(MB(fBytes), MB(p.bytes), n), 2) << " |\n";
  }
  // What the heap holds beyond the listed parts: 900 MB in use with 640 MB in parts leaves 260.
  // The parts are counted in bytes and must be converted before they are subtracted.
  const double firstRest = f0.heapMB - MB(sum(f0)), lastRest = f1.heapMB - MB(sum(f1));
  out << "| heap not in the parts above | no | - | - | " << Fixed(firstRest, 1) << " | " << Fixed(lastRest, 1) << " | "
      << Fixed(PerSeason(firstRest, lastRest, n), 2) << " |\n";
  out << "| heap in use | - | - | - | " << Fixed(f0.heapMB, 1) << " | " << Fixed(f1.heapMB, 1) << " | "
      << Fixed(PerSeason(f0.heapMB, f1.heapMB, n), 2) << " |\n";
  // The peak line reads `peakMB` from the row itself, not from the chosen figures, so it fits only
  // the table of the season ends.
  if (!withTotals) return;
  out << "| resident | - | - | - | " << Fixed(f0.rssMB, 1) << " | " << Fixed(f1.rssMB, 1) << " | "
      << Fixed(PerSeason(f0.rssMB, f1.rssMB, n), 2) << " |\n";
  out << "| peak | - | - | - | " << Fixed(first.peakMB, 1) << " | " << Fixed(last.peakMB, 1) << " | "
      << Fixed(PerSeason(first.peakMB, last.peakMB, n), 2) << " |\n";
}

// The players' records by part as their writers put them into "players.dat" and "retired.dat"
// at the season's end, beside those two files as the season's last save left them.
void PlayerFileTable(QTextStream& out, const SeasonRow& first, const SeasonRow& last, int n) {
  out << "\n## What the players' files hold (their records as written at the season's end)\n\n"
      << "| part | kept | file MB " << first.season << " | file MB " << last.season << " | MB per season |\n";
  out << "|" << QString(QStringLiteral("---|")).repeated(5) << "\n";
  qint64 sum0 = 0, sum1 = 0;
  for (const MemoryPart& p : last.memory.parts) {
    // A part with no bytes in the players' files has no line here, though it can have one in the
    // memory tables.
    if (p.fileBytes == 0) continue;
    qint64 f = 0;
    for (const MemoryPart& q : first.memory.parts)
      if (q.name == p.name) f = q.fileBytes;
    // Both sums are built from the lines shown, so the total below agrees with the column above
    // it.
    sum0 += f;
    sum1 += p.fileBytes;
    out << "| " << p.name << " | " << (p.kept ? "yes" : "no") << " | " << Fixed(MB(f), 2) << " | "
        << Fixed(MB(p.fileBytes), 2) << " | " << Fixed(PerSeason(MB(f), MB(p.fileBytes), n), 2) << " |\n";
  }
  out << "| all parts | - | " << Fixed(MB(sum0), 2) << " | " << Fixed(MB(sum1), 2) << " | "
      << Fixed(PerSeason(MB(sum0), MB(sum1), n), 2) << " |\n";
  // Adds up whichever of the two files the row's folder parts name; a file that is not among them
  // adds nothing.
  auto saved = [](const SeasonRow& r) {
    qint64 bytes = 0;
    for (const char* name : {"players.dat", "retired.dat"})
      if (const FolderPart* part = FindFolderPart(r, QLatin1String(name))) bytes += part->bytes;
    return MB(bytes);
  };
  // A different measure from the line above: the size of the files on disk, not the sum of the
  // records' parts, so the two need not be equal.
  out << "| players.dat and retired.dat as saved | - | " << Fixed(saved(first), 2) << " | " << Fixed(saved(last), 2)
      << " | " << Fixed(PerSeason(saved(first), saved(last), n), 2) << " |\n";
}

// Memory and the game folder: per season, then each part's first and last figure and its growth
// per season, so that every MB the run grows by has its line.
void GrowthTables(QTextStream& out, const QList<SeasonRow>& rows) {
  // Must come before first() and last(), which may not be called on an empty list.
  if (rows.isEmpty()) return;
  const SeasonRow& first = rows.first();
  const SeasonRow& last = rows.last();
  // The count of rows, not of steps: PerSeason divides by one less. Three seasons that go from 100
  // to 130 MB grow by 15 each, and a single season shows 0.
  const int n = rows.size();
  out << "\n## Memory and game folder by season\n\n"
         "| season | peak MB | resident MB | heap in use MB | season's most heap MB | on | kept records MB | other "
         "parts MB | heap not in the parts MB | folder MB | folder files | texts of no message | messages without "
         "text |\n";
  out << "|" << QString(QStringLiteral("---|")).repeated(13) << "\n";
  for (const SeasonRow& r : rows) {
    // These two and the remainder worked out below add up to the heap in use: 1000 MB with 600
    // kept and 150 in other parts leaves 250.
    const double kept = MB(PartsBytes(r, 1)), other = MB(PartsBytes(r, 0));
    out << "| " << r.season << " | " << Fixed(r.peakMB, 0) << " | " << Fixed(r.memory.rssMB, 0) << " | "
        << Fixed(r.memory.heapMB, 1) << " | " << Fixed(r.memory.seasonPeakHeapMB, 1) << " | "
        << r.memory.seasonPeakHeapDate << " | " << Fixed(kept, 1) << " | " << Fixed(other, 1) << " | "
        << Fixed(r.memory.heapMB - kept - other, 1) << " | " << Fixed(r.gameFolderMB, 1) << " | " << r.gameFolderFiles
        << " | " << r.messageTexts.withoutMessage << " | " << r.messageTexts.missing << " |\n";
  }

  // The member pointer and the flag go together: season-end figures come with the resident and
  // peak lines, the figures near the highest heap use without them.
  PartsTable(out, QStringLiteral("Where the memory goes (season ends, %1 to %2)").arg(first.season).arg(last.season),
             first, last, n, &SeasonRow::memory, true);
  // The dates in the title come from `memory`, while the figures in the table come from
  // `peakMemory`.
  PartsTable(out,
             QStringLiteral("Where the memory goes near the season's most heap in use (%1 and %2)")
                 .arg(first.memory.seasonPeakHeapDate, last.memory.seasonPeakHeapDate),
             first, last, n, &SeasonRow::peakMemory, false);
  out << "\n## Where the game folder goes (the season's last save)\n\n"
      << "| part | files " << first.season << " | files " << last.season << " | MB " << first.season << " | MB "
      << last.season << " | MB per season |\n";
  out << "|" << QString(QStringLiteral("---|")).repeated(6) << "\n";
  // As in the memory tables, the last season's parts set the lines, and one the first season
  // lacked starts from 0 files and 0 bytes.
  for (const FolderPart& p : last.folderParts) {
    const FolderPart* f = FindFolderPart(first, p.name);
    const int fFiles = f ? f->files : 0;
    const qint64 fBytes = f ? f->bytes : 0;
    out << "| " << p.name << " | " << fFiles << " | " << p.files << " | " << Fixed(MB(fBytes), 2) << " | "
        << Fixed(MB(p.bytes), 2) << " | " << Fixed(PerSeason(MB(fBytes), MB(p.bytes), n), 2) << " |\n";
  }
  // Taken from the measured size and file count of the whole folder, not added up from the lines
  // above.
  out << "| all | " << first.gameFolderFiles << " | " << last.gameFolderFiles << " | " << Fixed(first.gameFolderMB, 2)
      << " | " << Fixed(last.gameFolderMB, 2) << " | " << Fixed(PerSeason(first.gameFolderMB, last.gameFolderMB, n), 2)
      << " |\n";
  PlayerFileTable(out, first, last, n);
}

}  // namespace

// Seasons keep the order of `rows` because they go into an array; the keys inside each object are
// sorted by Qt.
QByteArray SeasonsJson(const QString& world, quint32 seed, const QList<SeasonRow>& rows) {
  QJsonArray seasons;
  for (const SeasonRow& row : rows) seasons.append(SeasonJson(row));
  QJsonObject root;
  root.insert(QStringLiteral("world"), world);
  // QJsonValue has no constructor for an unsigned 32-bit number, and a plain int would turn a seed
  // above 2147483647 negative. The 64-bit type holds every seed.
  root.insert(QStringLiteral("seed"), static_cast<qint64>(seed));
  root.insert(QStringLiteral("seasons"), seasons);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Writes the season table first, then breaks, clubs, growth and the realism figures. Most tables
// have a line per season, but the realism table is turned round, with a line per figure and a
// column per season. An empty `rows` leaves headings without lines and drops the growth section.
QByteArray SeasonsMarkdown(const QString& world, quint32 seed, const QList<SeasonRow>& rows,
                           const QList<ReferenceFigure>& reference) {
  QString text;
  // The stream writes into `text` through the pointer, so `text` is declared first and outlives
  // it.
  QTextStream out(&text);
  out << "# Seasons of " << world << " (seed " << seed << ")\n\n";
  out << "| season | breaks | dressed short | no 2 goalies | shortest roster | players | free agents | retired | "
         "staff | contracts past end | news | median age | with juniors | busiest goalie | top scorer | wall s | day "
         "advance s | "
         "day advance CPU s | peak MB | continue identical | days over contract max | folder MB | folder files |\n";
  // Has to match the 23 headings above and the 23 values written for each row.
  out << "|" << QString(QStringLiteral("---|")).repeated(23) << "\n";
  for (const SeasonRow& r : rows)
    out << "| " << r.season << " | " << r.invariantBreaks << " | " << r.sidesDressedShort << " | "
        << r.sidesWithoutTwoGoalies << " | " << r.shortestActiveRoster << " | " << r.players << " | " << r.freeAgents
        << " | " << r.retired << " | " << r.staff << " | " << r.contractsPastEnd << " | " << r.newsItems << " | "
        << Fixed(r.medianRosterAge, 1) << " | " << Fixed(r.medianAgeWithJuniors, 1) << " | " << r.busiestGoalieGames
        << " | " << r.topScorerPoints << " | " << Fixed(r.wallSeconds, 1) << " | " << Fixed(r.simSeconds, 1) << " | "
        << Fixed(r.simCpuSeconds, 1) << " | " << Fixed(r.peakMB, 0) << " | " << ContinueCell(r) << " | "
        << r.contractMaximum.clubDays << " | " << Fixed(r.gameFolderMB, 1) << " | " << r.gameFolderFiles << " |\n";

  out << "\n## Breaks by kind\n\n";
  for (const SeasonRow& r : rows) {
    out << "- " << r.season << ":";
    // Says so in words, as a season without breaks would otherwise end at the colon.
    if (r.breaksByKind.isEmpty()) out << " none";
    for (auto it = r.breaksByKind.cbegin(); it != r.breaksByKind.cend(); ++it)
      out << " " << it.key() << " " << it.value();
    // The notes follow the counts on the same line and appear only if there is something to tell,
    // as with the optional keys in the JSON.
    if (!r.continueNote.isEmpty()) out << " (continue: " << r.continueNote << ")";
    if (!r.contractMaximum.worstClub.isEmpty())
      out << " (contract maximum: worst " << r.contractMaximum.worstClub << " with " << r.contractMaximum.worstCount
          << " of " << r.contractMaximum.worstMaximum << ")";
    out << "\n";
  }
  ClubTables(out, rows);
  GrowthTables(out, rows);

  out << "\n## League 0, regular season\n\n| figure | reference |";
  for (const SeasonRow& r : rows) out << " " << r.season << " |";
  // Two fixed columns, the figure and its reference, and then one for each season.
  out << "\n|---|---|" << QString(QStringLiteral("---|")).repeated(rows.size()) << "\n";
  for (const RealismField& f : RealismFields()) {
    QString ref = QStringLiteral("-");
    // The search does not stop at a match, so if the reference file names a figure twice, the
    // later value is shown. The value is rounded to the same decimals as the seasons beside it.
    for (const ReferenceFigure& figure : reference)
      if (figure.figure == QLatin1String(f.reference)) ref = Fixed(figure.value, f.decimals);
    out << "| " << f.key << " | " << ref << " |";
    // Without the `taken` test a season that was not measured would show its unfilled values as if
    // they were results.
    for (const SeasonRow& r : rows)
      out << " " << (r.realism.taken ? Fixed(r.realism.*f.value, f.decimals) : "-") << " |";
    out << "\n";
  }
  if (!reference.isEmpty()) {
    out << "\nReference figures (approximate):";
    // Each source is named once, in the order of its first appearance, however many figures come
    // from it.
    QStringList sources;
    for (const ReferenceFigure& figure : reference)
      if (!sources.contains(figure.source)) sources << figure.source;
    out << " " << sources.join(QStringLiteral("; ")) << ".\n";
  }
  // Whatever the stream still holds has to reach `text` before it is converted to bytes.
  out.flush();
  return text.toUtf8();
}

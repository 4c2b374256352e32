#include "bench/seasons/seasonreport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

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

bool ReadReferenceFigures(const QByteArray& text, QList<ReferenceFigure>* out, QString* error) {
  out->clear();
  const QList<QByteArray> lines = text.split('\n');
  bool header = true;
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = QString::fromUtf8(lines.at(i)).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (header) {
      header = false;
      continue;
    }
    const QStringList cells = line.split(QLatin1Char(','));
    bool number = false;
    const double value = cells.size() == 3 ? cells.at(1).trimmed().toDouble(&number) : 0.0;
    if (!number || cells.at(0).trimmed().isEmpty()) {
      if (error) *error = QStringLiteral("line %1: not \"figure,value,source\": %2").arg(i + 1).arg(line);
      return false;
    }
    out->append({cells.at(0).trimmed(), value, cells.at(2).trimmed()});
  }
  return true;
}

bool ReadReferenceFile(const QString& path, QList<ReferenceFigure>* out, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
  }
  if (ReadReferenceFigures(file.readAll(), out, error)) return true;
  if (error) *error = path + QStringLiteral(", ") + *error;
  return false;
}

namespace {
QJsonObject RealismJson(const RealismRow& r) {
  QJsonObject o;
  for (const RealismField& f : RealismFields()) o.insert(QLatin1String(f.key), r.*f.value);
  o.insert(QStringLiteral("games"), r.games);
  return o;
}

QJsonObject SeasonJson(const SeasonRow& row) {
  QJsonObject breaks;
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
  // A season without a check (no 15 November) has nothing to compare: null.
  o.insert(QStringLiteral("continueIdentical"), row.continueRun ? QJsonValue(row.continueIdentical) : QJsonValue());
  if (!row.continueNote.isEmpty()) o.insert(QStringLiteral("continueNote"), row.continueNote);
  o.insert(QStringLiteral("realism"), RealismJson(row.realism));
  return o;
}

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString ContinueCell(const SeasonRow& row) {
  if (!row.continueRun) return QStringLiteral("-");
  return row.continueIdentical ? QStringLiteral("yes") : QStringLiteral("NO");
}
}  // namespace

QByteArray SeasonsJson(const QString& world, quint32 seed, const QList<SeasonRow>& rows) {
  QJsonArray seasons;
  for (const SeasonRow& row : rows) seasons.append(SeasonJson(row));
  QJsonObject root;
  root.insert(QStringLiteral("world"), world);
  root.insert(QStringLiteral("seed"), static_cast<qint64>(seed));
  root.insert(QStringLiteral("seasons"), seasons);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray SeasonsMarkdown(const QString& world, quint32 seed, const QList<SeasonRow>& rows,
                           const QList<ReferenceFigure>& reference) {
  QString text;
  QTextStream out(&text);
  out << "# Seasons of " << world << " (seed " << seed << ")\n\n";
  out << "| season | breaks | dressed short | no 2 goalies | shortest roster | players | free agents | retired | "
         "staff | contracts past end | news | median age | with juniors | busiest goalie | top scorer | wall s | day "
         "advance s | "
         "day advance CPU s | peak MB | continue identical |\n";
  out << "|" << QString(QStringLiteral("---|")).repeated(20) << "\n";
  for (const SeasonRow& r : rows)
    out << "| " << r.season << " | " << r.invariantBreaks << " | " << r.sidesDressedShort << " | "
        << r.sidesWithoutTwoGoalies << " | " << r.shortestActiveRoster << " | " << r.players << " | " << r.freeAgents
        << " | " << r.retired << " | " << r.staff << " | " << r.contractsPastEnd << " | " << r.newsItems << " | "
        << Fixed(r.medianRosterAge, 1) << " | " << Fixed(r.medianAgeWithJuniors, 1) << " | " << r.busiestGoalieGames
        << " | " << r.topScorerPoints << " | " << Fixed(r.wallSeconds, 1) << " | " << Fixed(r.simSeconds, 1) << " | "
        << Fixed(r.simCpuSeconds, 1) << " | " << Fixed(r.peakMB, 0) << " | " << ContinueCell(r) << " |\n";

  out << "\n## Breaks by kind\n\n";
  for (const SeasonRow& r : rows) {
    out << "- " << r.season << ":";
    if (r.breaksByKind.isEmpty()) out << " none";
    for (auto it = r.breaksByKind.cbegin(); it != r.breaksByKind.cend(); ++it)
      out << " " << it.key() << " " << it.value();
    if (!r.continueNote.isEmpty()) out << " (continue: " << r.continueNote << ")";
    out << "\n";
  }

  out << "\n## League 0, regular season\n\n| figure | reference |";
  for (const SeasonRow& r : rows) out << " " << r.season << " |";
  out << "\n|---|---|" << QString(QStringLiteral("---|")).repeated(rows.size()) << "\n";
  for (const RealismField& f : RealismFields()) {
    QString ref = QStringLiteral("-");
    for (const ReferenceFigure& figure : reference)
      if (figure.figure == QLatin1String(f.reference)) ref = Fixed(figure.value, f.decimals);
    out << "| " << f.key << " | " << ref << " |";
    for (const SeasonRow& r : rows)
      out << " " << (r.realism.taken ? Fixed(r.realism.*f.value, f.decimals) : "-") << " |";
    out << "\n";
  }
  if (!reference.isEmpty()) {
    out << "\nReference figures (approximate):";
    QStringList sources;
    for (const ReferenceFigure& figure : reference)
      if (!sources.contains(figure.source)) sources << figure.source;
    out << " " << sources.join(QStringLiteral("; ")) << ".\n";
  }
  out.flush();
  return text.toUtf8();
}

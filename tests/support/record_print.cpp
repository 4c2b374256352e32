/*
 * Turns world records into text, one line per field, so that two of them can be compared as
 * strings. Each PrintRecord overload makes a fresh FieldPrinter and hands it to VisitFields, which
 * calls the printer back for the listed fields. The printer writes plain values through the Text
 * overloads and pointers as positions in a list, and it enters VisitFields again for nested
 * records under a longer prefix. That prefix and the growing output are the state these calls
 * share. PrintWorldTables and PrintNamePools drive the same printer over globals, read at the
 * moment of the call.
 */
#include "support/record_print.h"

#include <QLocale>
#include <array>
#include <cstddef>
#include <type_traits>

#include "world/records/database/database.h"
#include "world/records/personpictures.h"

// The record sizes of the project's one toolchain (g++ on x86-64 Linux). A field added to a
// record changes its size and stops the build here: add it to the record's VisitFields list in
// record_print.h (then PrintRecord and FillEveryField see it), then update the size.
#if defined(__x86_64__) && defined(__linux__)
#define VKR_RECORD_SIZE(Type, bytes) static_assert(sizeof(Type) == (bytes), "update VisitFields(" #Type ")");
// CPerson is the base of CPlayer and CPersonal, so a change to it can move their sizes as well and
// trip three of these lines.
VKR_RECORD_SIZE(CPerson, 112)
VKR_RECORD_SIZE(CPlayer, 1640)
VKR_RECORD_SIZE(CPlayerTransaction, 40)
VKR_RECORD_SIZE(CScoutingReport, 120)
VKR_RECORD_SIZE(CPlayerTemplate, 120)
VKR_RECORD_SIZE(CContract, 248)
VKR_RECORD_SIZE(CGameLineKey, 16)
VKR_RECORD_SIZE(CSeasonLineKey, 16)
VKR_RECORD_SIZE(CTotalsKey, 16)
VKR_RECORD_SIZE(CSkaterGameLine, 128)
VKR_RECORD_SIZE(CSkaterStatLine, 120)
VKR_RECORD_SIZE(CGoalieGameLine, 64)
VKR_RECORD_SIZE(CGoalieStatLine, 56)
VKR_RECORD_SIZE(CSkaterStatTotals, 312)
VKR_RECORD_SIZE(CGoalieStatTotals, 80)
VKR_RECORD_SIZE(CFaceData, 80)
VKR_RECORD_SIZE(CPersonName, 24)
VKR_RECORD_SIZE(CPersonal, 448)
VKR_RECORD_SIZE(CTrainingSchedule, 56)
VKR_RECORD_SIZE(CoachRecordLine, 36)
VKR_RECORD_SIZE(CTeam, 6280)
VKR_RECORD_SIZE(CTeamHistoryEntry, 184)
VKR_RECORD_SIZE(CTeamStatLine, 84)
VKR_RECORD_SIZE(CTacticTemplate, 4888)
VKR_RECORD_SIZE(CLeague, 760)
VKR_RECORD_SIZE(CLeagueRules, 536)
VKR_RECORD_SIZE(CPenaltyType, 56)
VKR_RECORD_SIZE(CAward, 40)
VKR_RECORD_SIZE(CTournament, 288)
VKR_RECORD_SIZE(CDraft, 176)
VKR_RECORD_SIZE(CLeagueEvent, 48)
VKR_RECORD_SIZE(CHallOfFame, 120)
VKR_RECORD_SIZE(CGame, 200)
VKR_RECORD_SIZE(CGameEvent, 32)
VKR_RECORD_SIZE(CGameStatsTable, 16)
VKR_RECORD_SIZE(CTradeOffer, 152)
VKR_RECORD_SIZE(CTradeHistoryEntry, 120)
VKR_RECORD_SIZE(CTradeTransaction, 24)
VKR_RECORD_SIZE(CMessage, 120)
VKR_RECORD_SIZE(CInboxEntry, 16)
VKR_RECORD_SIZE(CContinent, 40)
VKR_RECORD_SIZE(CNation, 256)
VKR_RECORD_SIZE(CState, 48)
VKR_RECORD_SIZE(CCity, 48)
VKR_RECORD_SIZE(CRegion, 64)
VKR_RECORD_SIZE(CArena, 24)
VKR_RECORD_SIZE(CMoodEventKind, 56)
VKR_RECORD_SIZE(CInjuryType, 56)
VKR_RECORD_SIZE(CSavedGameEntry, 112)
VKR_RECORD_SIZE(CWorldState, 144)
#undef VKR_RECORD_SIZE
#endif

namespace {

// --- Value notation ---
// Every overload is declared before the templates so that nested containers find each other.

QString Text(bool value);
// A float lands here by promotion and prints as the double it becomes: 0.1f gives
// 0.10000000149011612.
QString Text(double value);
QString Text(const QString& value);
QString Text(const QByteArray& value);
QString Text(const QDate& value);
QString Text(const QColor& value);
// A bool takes the plain overload above, which beats a template on an equal match, so flags print
// as true or false and not as 1 or 0.
template <class T>
std::enable_if_t<std::is_integral<T>::value, QString> Text(T value);
template <class A, class B>
QString Text(const QPair<A, B>& value);
template <class T>
QString Text(const QList<T>& values);
template <class T>
QString Text(const QVector<T>& values);
template <class T, std::size_t N>
QString Text(const std::array<T, N>& values);
// Taking the array by reference keeps its length N. For a table of tables T is the inner array, so
// a 2 by 3 table of zeros prints as [[0, 0, 0], [0, 0, 0]].
template <class T, std::size_t N>
QString Text(const T (&values)[N]);

template <class It>
QString Join(It first, It last) {
  // An empty range gives [], and the values 1 and 2 give [1, 2].
  QStringList parts;
  for (It it = first; it != last; ++it) parts << Text(*it);
  return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString Text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// The shortest digits that read back as the same double.
QString Text(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// Quoted, with line breaks, quotes and control characters escaped; a null text is "null".
QString Text(const QString& value) {
  // Null and empty stay apart here, although QString's == calls them equal. The word has no
  // quotes, so it differs from a text that reads null.
  if (value.isNull()) return QStringLiteral("null");
  QString out = QStringLiteral("\"");
  for (const QChar c : value) {
    // The backslash is escaped too; otherwise a text holding a backslash and an n would print like
    // a line break.
    if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
      out += QLatin1Char('\\');
      out += c;
    } else if (c == QLatin1Char('\n')) {
      out += QStringLiteral("\\n");
    } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
      // Two hex digits, padded with a zero: a tab, which is 9, becomes \x09.
      out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    } else {
      out += c;
    }
  }
  return out + QLatin1Char('"');
}

QString Text(const QByteArray& value) {
  if (value.isNull()) return QStringLiteral("null");
  // The prefix tells bytes from a text with the same characters.
  return QStringLiteral("bytes ") + Text(QString::fromLatin1(value));
}

QString Text(const QDate& value) {
  if (value.isNull()) return QStringLiteral("null");
  return value.isValid() ? value.toString(Qt::ISODate) : QStringLiteral("invalid day %1").arg(value.toJulianDay());
}

QString Text(const QColor& value) {
  if (!value.isValid()) return QStringLiteral("invalid");
  const QString rgb = value.name(QColor::HexArgb);
  // QColor treats equal channels with a different spec as unequal, so a spec other than Rgb is
  // shown: opaque red set as HSV gives #ffff0000 (spec 2).
  return value.spec() == QColor::Rgb ? rgb : QStringLiteral("%1 (spec %2)").arg(rgb).arg(int(value.spec()));
}

// Bytes print as numbers, not characters.
template <class T>
std::enable_if_t<std::is_integral<T>::value, QString> Text(T value) {
  // Widening by signedness keeps both ends of the range: a qint8 of -1 prints -1, and the largest
  // quint64 prints 18446744073709551615.
  return QString::number(static_cast<std::conditional_t<std::is_signed<T>::value, qlonglong, qulonglong>>(value));
}

template <class A, class B>
QString Text(const QPair<A, B>& value) {
  // The two-argument arg fills both places in one pass, so a %2 inside the first text is left
  // alone; chained calls would replace it.
  return QStringLiteral("(%1, %2)").arg(Text(value.first), Text(value.second));
}

template <class T>
QString Text(const QList<T>& values) {
  return Join(values.begin(), values.end());
}

template <class T>
QString Text(const QVector<T>& values) {
  return Join(values.begin(), values.end());
}

template <class T, std::size_t N>
QString Text(const std::array<T, N>& values) {
  return Join(values.begin(), values.end());
}

template <class T, std::size_t N>
QString Text(const T (&values)[N]) {
  return Join(std::begin(values), std::end(values));
}

// indexOf compares pointers, not contents, and gives the first match, so the head of the list
// prints as #0. The const_cast is needed because the list holds T*; the record is only compared.
// The fixed text for a missing record keeps addresses, which change from run to run, out of the
// output.
template <class T>
QString RefText(const T* record, const QList<T*>& list) {
  if (!record) return QStringLiteral("null");
  const int index = list.indexOf(const_cast<T*>(record));
  return index >= 0 ? QStringLiteral("#%1").arg(index) : QStringLiteral("(not in the list)");
}

// Writes the fields handed to it as lines; sub-records get their path as prefix.
class FieldPrinter {
 public:
  template <class T>
  void operator()(const char* name, const T& value) {
    Line(QLatin1String(name), Text(value));
  }
  template <class R>
  void Record(const char* name, R& record) {
    Nested(QLatin1String(name), record);
  }
  template <class R>
  void Owned(const char* name, R* record) {
    // A null pointer still leaves one line, so a record that gains or loses its sub-record shows
    // in a comparison.
    if (record)
      Nested(QLatin1String(name), *record);
    else
      Line(QLatin1String(name), QStringLiteral("none"));
  }
  template <class R>
  void Records(const char* name, QList<R*>& records) {
    // The count comes first so that an empty list leaves a trace too.
    Line(QLatin1String(name) + QStringLiteral(".count"), QString::number(records.size()));
    for (int i = 0; i < records.size(); ++i) {
      const QString item = QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i);
      // A null slot gets its own line, so the entries after it keep the index they have in the
      // list.
      if (records.at(i))
        Nested(item, *records[i]);
      else
        Line(item, QStringLiteral("null"));
    }
  }
  template <class R>
  void Records(const char* name, QVector<R>& records) {
    Line(QLatin1String(name) + QStringLiteral(".count"), QString::number(records.size()));
    for (int i = 0; i < records.size(); ++i)
      Nested(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i), records[i]);
  }
  // T is deduced from both arguments, so the pointer and the list must name the same record type.
  template <class T>
  void Ref(const char* name, const T* record, const QList<T*>& list) {
    Line(QLatin1String(name), RefText(record, list));
  }
  template <class T>
  void Refs(const char* name, const QList<T*>& records, const QList<T*>& list) {
    QStringList parts;
    // Order, repeats and null slots are kept, as in [#4, null, #4].
    for (const T* record : records) parts << RefText(record, list);
    Line(QLatin1String(name), QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']'));
  }
  // The caller passes no list to index, so the game is named by its own numbers.
  void GameRef(const char* name, const CGame* game) {
    Line(QLatin1String(name), game ? QStringLiteral("game %1 of league %2, tournament %3")
                                         .arg(game->id)
                                         .arg(game->league)
                                         .arg(game->tournament)
                                   : QStringLiteral("null"));
  }
  // The size stands for the picture. Pixels are not printed, so two different pictures of 32x32
  // give the same line.
  void Image(const char* name, const QPixmap* picture) {
    Line(QLatin1String(name),
         picture ? QStringLiteral("%1x%2").arg(picture->width()).arg(picture->height()) : QStringLiteral("none"));
  }
  void Image(const char* name, const QImage& picture) {
    Line(QLatin1String(name), picture.isNull() ? QStringLiteral("none")
                                               : QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
  }
  // A line of a value held outside any record.
  void Line(const QString& name, const QString& value) {
    // With the prefix "faceData." and the name beard, a value that prints as 2 gives
    // faceData.beard=2.
    m_out += m_prefix + name + QLatin1Char('=') + value + QLatin1Char('\n');
  }

  const QString& Out() const { return m_out; }

 private:
  template <class R>
  void Nested(const QString& name, R& record) {
    // Put back after the visit, because the fields that follow belong to the outer record again.
    const QString outer = m_prefix;
    m_prefix += name + QLatin1Char('.');
    // Looked up when the template is instantiated, through the record's own namespace, so the
    // field list of a nested type may stand later in the header than the list that uses it.
    VisitFields(*this, record);
    m_prefix = outer;
  }

  // Empty at the top level, otherwise the path of the open record with a dot at its end.
  QString m_prefix;
  // Grows with each line and is not cleared, so a printer serves one output.
  QString m_out;
};

// The printer changes nothing; the field lists take records by non-const reference only so that
// the filler can share them.
template <class R>
QString Print(const R& record) {
  FieldPrinter printer;
  VisitFields(printer, const_cast<R&>(record));
  return printer.Out();
}

}  // namespace

// The overload follows the static type: a player passed as CPerson& prints the person fields
// alone.
QString PrintRecord(const CPerson& r) { return Print(r); }
QString PrintRecord(const CPlayer& r) { return Print(r); }
QString PrintRecord(const CPlayerTransaction& r) { return Print(r); }
QString PrintRecord(const CScoutingReport& r) { return Print(r); }
QString PrintRecord(const CPlayerTemplate& r) { return Print(r); }
QString PrintRecord(const CContract& r) { return Print(r); }
QString PrintRecord(const CSkaterGameLine& r) { return Print(r); }
QString PrintRecord(const CSkaterStatLine& r) { return Print(r); }
QString PrintRecord(const CGoalieGameLine& r) { return Print(r); }
QString PrintRecord(const CGoalieStatLine& r) { return Print(r); }
QString PrintRecord(const CSkaterStatTotals& r) { return Print(r); }
QString PrintRecord(const CGoalieStatTotals& r) { return Print(r); }
QString PrintRecord(const CFaceData& r) { return Print(r); }
QString PrintRecord(const CPersonName& r) { return Print(r); }
QString PrintRecord(const CPersonal& r) { return Print(r); }
QString PrintRecord(const CTrainingSchedule& r) { return Print(r); }
QString PrintRecord(const CoachRecordLine& r) { return Print(r); }
QString PrintRecord(const CTeam& r) { return Print(r); }
QString PrintRecord(const CTeamHistoryEntry& r) { return Print(r); }
QString PrintRecord(const CTeamStatLine& r) { return Print(r); }
QString PrintRecord(const CTacticTemplate& r) { return Print(r); }
QString PrintRecord(const CLeague& r) { return Print(r); }
QString PrintRecord(const CLeagueRules& r) { return Print(r); }
QString PrintRecord(const CPenaltyType& r) { return Print(r); }
QString PrintRecord(const CAward& r) { return Print(r); }
QString PrintRecord(const CTournament& r) { return Print(r); }
QString PrintRecord(const CDraft& r) { return Print(r); }
QString PrintRecord(const CLeagueEvent& r) { return Print(r); }
QString PrintRecord(const CHallOfFame& r) { return Print(r); }
QString PrintRecord(const CGame& r) { return Print(r); }
QString PrintRecord(const CGameEvent& r) { return Print(r); }
QString PrintRecord(const CTradeOffer& r) { return Print(r); }
QString PrintRecord(const CTradeHistoryEntry& r) { return Print(r); }
QString PrintRecord(const CTradeTransaction& r) { return Print(r); }
QString PrintRecord(const CInboxEntry& r) { return Print(r); }
QString PrintRecord(const CContinent& r) { return Print(r); }
QString PrintRecord(const CNation& r) { return Print(r); }
QString PrintRecord(const CState& r) { return Print(r); }
QString PrintRecord(const CCity& r) { return Print(r); }
QString PrintRecord(const CRegion& r) { return Print(r); }
QString PrintRecord(const CArena& r) { return Print(r); }
QString PrintRecord(const CMoodEventKind& r) { return Print(r); }
QString PrintRecord(const CInjuryType& r) { return Print(r); }
QString PrintRecord(const CSavedGameEntry& r) { return Print(r); }
QString PrintRecord(const CWorldState& r) { return Print(r); }

QString PrintRecord(const CMessage& r) {
  // Built by hand and not through Print, because the two texts are missing from the field list and
  // have to follow it.
  FieldPrinter printer;
  auto& message = const_cast<CMessage&>(r);
  VisitFields(printer, message);
  // Loaded texts only: reading them here would load the file.
  const bool loaded = message.HasText();
  printer.Line(QStringLiteral("subject"), loaded ? Text(message.GetSubject()) : QStringLiteral("(not loaded)"));
  printer.Line(QStringLiteral("body"), loaded ? Text(message.GetBody()) : QStringLiteral("(not loaded)"));
  return printer.Out();
}

QString PrintWorldTables() {
  FieldPrinter printer;
  // A missing world state or hall of fame leaves no line at all, unlike the world option below,
  // which then reads "no game".
  if (g_WorldState) printer.Record("worldState", *g_WorldState);
  if (g_HallOfFame) printer.Record("hallOfFame", *g_HallOfFame);
  printer("currentManager", g_CurrentManager);
  printer.Line(QStringLiteral("worldOption"), g_Database ? Text(g_Database->worldOption) : QStringLiteral("no game"));
  // A missing beard table prints like an empty one, as beardTable=[]. Model 7 with weight 20 would
  // print as (7, 20).
  QList<QPair<qint32, qint16>> beards;
  if (const BeardTable* table = GetBeardTable())
    for (int i = 0; i < table->Count(); ++i) beards.append({table->ModelNumber(i), table->Weight(i)});
  printer("beardTable", beards);
  printer("ethnicityFaceTable", g_EthnicityFaceTable);
  return printer.Out();
}

QString PrintNamePools() {
  FieldPrinter printer;
  for (int pool = 0; pool < kNamePoolCount; ++pool) {
    // The temporary text behind qPrintable lives until the end of this statement, and Refs has
    // copied the name into the output by then.
    printer.Refs(qPrintable(QStringLiteral("lastNamePools[%1]").arg(pool)), g_LastNamePools[pool], g_NameList);
    printer.Refs(qPrintable(QStringLiteral("firstNamePools[%1]").arg(pool)), g_FirstNamePools[pool], g_NameList);
  }
  printer("lastNameTotals", g_LastNameTotals);
  printer("firstNameTotals", g_FirstNameTotals);
  return printer.Out();
}

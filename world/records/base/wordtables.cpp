/*
 * Turns small record numbers into display words, either by position in a table or by the first
 * upper bound that holds the value. The tables are static and keep the English source text; Word
 * and the band functions pass the chosen entry to Tr, so translation happens at each call and not
 * when a table is built. The position of an entry is the stored number it stands for, so
 * reordering a table changes the meaning of existing records. Position codes and overall-value
 * bands skip translation.
 */
#include "world/records/base/wordtables.h"

#include <QCoreApplication>
#include <cstddef>

#include "world/records/base/textformat.h"

namespace {
// The context "Words" has to match the one in the QT_TRANSLATE_NOOP entries, or the lookup finds
// no translation and shows the English text. Looking up at each call also lets a language change
// take effect on the next call.
QString Tr(const char* word) { return QCoreApplication::translate("Words", word); }

// The word at `value - first`; empty outside the table.
template <std::size_t N>
QString Word(const char* const (&table)[N], int value, int first = 0) {
  // `first` is the record value that belongs to entry 0. A table starting at -1 maps -1 to entry 0
  // and 12 to entry 13; a table starting at 1 maps 0 to -1, which the next check turns into empty
  // text.
  const int at = value - first;
  // N is deduced from the table, so a word added at the end widens the accepted range without
  // another edit. The cast keeps the comparison signed.
  if (at < 0 || at >= static_cast<int>(N)) return QString();
  return Tr(table[at]);
}

// A band table: the word of the first band whose upper bound is not below the value.
struct Band {
  // Inclusive: a value equal to the bound still belongs to this band.
  int upTo;
  const char* word;
};
// Bands must be in rising order of upTo, because the search stops at the first match. There is no
// lower limit, so the first band also takes everything below its bound. A value above the last
// bound gives nullptr, which the caller has to rule out or handle.
template <std::size_t N>
const char* BandWord(const Band (&bands)[N], int value) {
  for (const Band& band : bands)
    if (value <= band.upTo) return band.word;
  return nullptr;
}
}  // namespace

QString ConvertFanLoyaltyToString(qint16 loyalty) {
  // QT_TRANSLATE_NOOP only marks the words for the translation tools and leaves the plain literal
  // in the table. The actual translation follows in Word.
  static const char* const kWords[] = {
      QT_TRANSLATE_NOOP("Words", "Disloyal"), QT_TRANSLATE_NOOP("Words", "Normal"),
      QT_TRANSLATE_NOOP("Words", "Loyal"),    QT_TRANSLATE_NOOP("Words", "Very Loyal"),
      QT_TRANSLATE_NOOP("Words", "Fanatic"),
  };
  return Word(kWords, loyalty);
}

QString ConvertMarketSizeToString(qint16 size) {
  // Six entries for sizes 0 to 5. A negative size or one of 6 and more gives empty text through
  // Word's range check.
  static const char* const kWords[] = {
      QT_TRANSLATE_NOOP("Words", "Very Small"), QT_TRANSLATE_NOOP("Words", "Small"),
      QT_TRANSLATE_NOOP("Words", "Average"),    QT_TRANSLATE_NOOP("Words", "Big"),
      QT_TRANSLATE_NOOP("Words", "Very Big"),   QT_TRANSLATE_NOOP("Words", "Huge"),
  };
  return Word(kWords, size);
}

QString ConvertMajorRoleToString(quint16 role, bool shortForm) {
  // Entry n is the name of role n, and GetMajorRoleDescription keeps its texts in the same order
  // from role 1 on. A role added or moved here needs the same change there, and the role numbers
  // tested for the short form must still fit.
  static const char* const kLong[] = {
      QT_TRANSLATE_NOOP("Words", "None"),
      QT_TRANSLATE_NOOP("Words", "Offensive Forward"),
      QT_TRANSLATE_NOOP("Words", "Playmaker"),
      QT_TRANSLATE_NOOP("Words", "Goalscorer"),
      QT_TRANSLATE_NOOP("Words", "Power Forward"),
      QT_TRANSLATE_NOOP("Words", "Offensive Defenceman"),
      QT_TRANSLATE_NOOP("Words", "Two-Way Forward"),
      QT_TRANSLATE_NOOP("Words", "Agitator"),
      QT_TRANSLATE_NOOP("Words", "Enforcer"),
      QT_TRANSLATE_NOOP("Words", "Two-Way Defenceman"),
      QT_TRANSLATE_NOOP("Words", "Checking Forward"),
      QT_TRANSLATE_NOOP("Words", "Grinder"),
      QT_TRANSLATE_NOOP("Words", "Defensive Defenceman"),
      QT_TRANSLATE_NOOP("Words", "Starting Goalie"),
      QT_TRANSLATE_NOOP("Words", "Backup Goalie"),
  };
  // Narrow screens shorten three of the words.
  if (shortForm && (role == 1 || role == 5 || role == 12)) {
    // Holds just the shortened words, so its positions are not role numbers: role 1 takes entry 0,
    // role 5 entry 1 and role 12 entry 2. The condition above and the selection below must name
    // the same roles, since the selection sends any other role to the last entry.
    static const char* const kShort[] = {
        QT_TRANSLATE_NOOP("Words", "Off. Forward"),
        QT_TRANSLATE_NOOP("Words", "Off. Defenceman"),
        QT_TRANSLATE_NOOP("Words", "Def. Defenceman"),
    };
    return Tr(kShort[role == 1 ? 0 : role == 5 ? 1 : 2]);
  }
  // Also reached with shortForm set for the roles that have no shorter word. An unknown role such
  // as 15 falls outside the table and gives empty text.
  return Word(kLong, role);
}

QString ConvertSupplementaryRoleToString(quint16 role) {
  // Entry n names role n. GetSupplementaryRoleDescription follows this order without the "None"
  // entry, so both tables have to change together.
  static const char* const kWords[] = {
      QT_TRANSLATE_NOOP("Words", "None"),
      QT_TRANSLATE_NOOP("Words", "Franchise Player"),
      QT_TRANSLATE_NOOP("Words", "Star Player"),
      QT_TRANSLATE_NOOP("Words", "Leader"),
      QT_TRANSLATE_NOOP("Words", "Blue-Chip Prospect"),
      QT_TRANSLATE_NOOP("Words", "Prospect"),
      QT_TRANSLATE_NOOP("Words", "Fringe Prospect"),
      QT_TRANSLATE_NOOP("Words", "Policeman"),
      QT_TRANSLATE_NOOP("Words", "Depth"),
  };
  return Word(kWords, role);
}

QString GetMajorRoleDescription(quint16 role) {
  // Starts at role 1, because "None" has no explanation. Text n - 1 therefore explains the word at
  // entry n of the long role table: role 13 takes entry 12, the text for the starting goalie.
  static const char* const kTexts[] = {
      QT_TRANSLATE_NOOP("Words",
                        "The forward is expected to help his team offensively at the expense of his defensive play, "
                        "but with no particular emphasis on physical play.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The player's primary purpose is distributing the puck to his teammates so they can score, at "
                        "the expense of creating opportunities for himself or being defensively conscientious.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The player's primary purpose is to get into scoring position and put the puck in the net "
                        "himself, at the expense of creating opportunities for his teammates or being defensively "
                        "conscientious.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The player is expected to use his size and strength to create offensive "
                        "opportunities.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The defenceman is expected to help his team offensively by joining the rush and taking "
                        "chances that may neglect his defensive responsibilities.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The forward is expected to perform well both offensively and defensively, with no "
                        "special emphasis on either.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The player is expected to play an abrasive physical style, designed to draw "
                        "penalties from his opponents.<br>"),
      QT_TRANSLATE_NOOP("Words", "The player is to play a physical game and intimidate the opposition.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The defenceman is expected to perform well both offensively and defensively, with "
                        "no special emphasis on either.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The forward is expected to play conservatively, sacrificing offensive opportunities to play "
                        "a conservative defensive game, but not in a particularly physical way.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The player is expected to play a physical, somewhat conservative game, going into corners "
                        "for the puck and wearing down his opponents with fearless play.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The defenceman is expected to play as a stay-at-home defenceman, sacrificing offensive "
                        "opportunities to play a conservative defensive game.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The goalie is expected to start most games, only occasionally being relieved by "
                        "his backup.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The goalie is expected to spend most games on the bench, occasionally relieving "
                        "the starter.<br>"),
  };
  // With 1 as the first value, role 0 becomes position -1 and gives empty text, so a caller can
  // pass "None" without a test of its own.
  return Word(kTexts, role, 1);
}

QString GetSupplementaryRoleDescription(quint16 role) {
  // One text fewer than the supplementary role words, again because role 0 has none. Role 4 reads
  // entry 3, the text that belongs to "Blue-Chip Prospect".
  static const char* const kTexts[] = {
      QT_TRANSLATE_NOOP("Words", "The player is considered to be the best one on his team.<br>"),
      QT_TRANSLATE_NOOP("Words", "The player is considered to be one of the top players on his team.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The player is expected to provide leadership for his teammates, possibly as a "
                        "captain or alternate.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "This young player is expected to play a major role on the team at some point in "
                        "the future.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "This young player is likely to play a regular on the team at some point in the "
                        "future.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "This young player may eventually become a regular, but the odds are against "
                        "it.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "The player is expected to respond to any intimidation attempts by the opposing "
                        "team, and is encouraged to fight if necessary.<br>"),
      QT_TRANSLATE_NOOP("Words",
                        "This player is not considered to be a regular on the team, only filling in when "
                        "circumstances dictate he is needed as a replacement.<br>"),
  };
  return Word(kTexts, role, 1);
}

QString ConvertExperienceToString(quint16 experience) {
  // The bands are uneven, so each row carries its own bound: 12 passes 0, 5 and 10 and stops at
  // 15, "Still Inexperienced", while 98 is still "Great" and 99 is the first "Living Legend".
  static const Band kBands[] = {
      {0, QT_TRANSLATE_NOOP("Words", "Greenhorn")},
      {5, QT_TRANSLATE_NOOP("Words", "Very Inexperienced")},
      {10, QT_TRANSLATE_NOOP("Words", "Inexperienced")},
      {15, QT_TRANSLATE_NOOP("Words", "Still Inexperienced")},
      {30, QT_TRANSLATE_NOOP("Words", "Below Average")},
      {50, QT_TRANSLATE_NOOP("Words", "Average")},
      {65, QT_TRANSLATE_NOOP("Words", "Solid")},
      {80, QT_TRANSLATE_NOOP("Words", "Good")},
      {90, QT_TRANSLATE_NOOP("Words", "Very Good")},
      {98, QT_TRANSLATE_NOOP("Words", "Great")},
      {65535, QT_TRANSLATE_NOOP("Words", "Living Legend")},
  };
  // No null check is needed, because the last bound is the largest quint16 and so some band
  // matches every input. Lowering that bound would break this.
  return Tr(BandWord(kBands, experience));
}

QString ConvertRatingToWord(quint16 rating) {
  // Each bound is the upper, even number of a pair: 13 and 14 both stop at 14 and read "Good". A
  // rating of 0 falls into the first band together with 1 and 2.
  static const Band kBands[] = {
      {2, QT_TRANSLATE_NOOP("Words", "Very Poor")}, {4, QT_TRANSLATE_NOOP("Words", "Poor")},
      {6, QT_TRANSLATE_NOOP("Words", "Low")},       {8, QT_TRANSLATE_NOOP("Words", "Below Average")},
      {10, QT_TRANSLATE_NOOP("Words", "Average")},  {12, QT_TRANSLATE_NOOP("Words", "Above Average")},
      {14, QT_TRANSLATE_NOOP("Words", "Good")},     {16, QT_TRANSLATE_NOOP("Words", "Very Good")},
      {18, QT_TRANSLATE_NOOP("Words", "Great")},    {20, QT_TRANSLATE_NOOP("Words", "Excellent")},
  };
  // Unlike the experience bands, this table ends below the range of its type: 21 matches no band
  // and comes back as nullptr, which turns into the untranslated dash.
  const char* word = BandWord(kBands, rating);
  return word ? Tr(word) : QStringLiteral("-");
}

QString ConvertStaffAttributeToString(qint16 attribute) {
  // Defence training comes before offence training, unlike the coaching entries.
  static const char* const kWords[] = {
      QT_TRANSLATE_NOOP("Words", "Negotiating"),        QT_TRANSLATE_NOOP("Words", "Player Management"),
      QT_TRANSLATE_NOOP("Words", "Scouting Abilities"), QT_TRANSLATE_NOOP("Words", "Scouting Potentials"),
      QT_TRANSLATE_NOOP("Words", "Coaching Forwards"),  QT_TRANSLATE_NOOP("Words", "Coaching Defence"),
      QT_TRANSLATE_NOOP("Words", "Coaching Goalies"),   QT_TRANSLATE_NOOP("Words", "Coaching Prospects"),
      QT_TRANSLATE_NOOP("Words", "Defense Training"),   QT_TRANSLATE_NOOP("Words", "Offense Training"),
      QT_TRANSLATE_NOOP("Words", "Physical Training"),
  };
  // The table covers attributes 0 to 10, so 8 is "Defense Training" and 9 "Offense Training". A
  // negative attribute gives empty text.
  return Word(kWords, attribute);
}

QString ConvertTrainingFocusToString(int focus) {
  // From -1; 8 to 12 train the player for a new position.
  static const char* const kWords[] = {
      QT_TRANSLATE_NOOP("Words", "None"),
      QT_TRANSLATE_NOOP("Words", "Off. Skill"),
      QT_TRANSLATE_NOOP("Words", "Off. Mental"),
      QT_TRANSLATE_NOOP("Words", "Def. Skill"),
      QT_TRANSLATE_NOOP("Words", "Def. Mental"),
      QT_TRANSLATE_NOOP("Words", "Goalie Skill"),
      QT_TRANSLATE_NOOP("Words", "Goalie Mental"),
      QT_TRANSLATE_NOOP("Words", "Phy. Skating"),
      QT_TRANSLATE_NOOP("Words", "Phy. Non-Skating"),
      QT_TRANSLATE_NOOP("Words", "New Pos. LD"),
      QT_TRANSLATE_NOOP("Words", "New Pos. RD"),
      QT_TRANSLATE_NOOP("Words", "New Pos. LW"),
      QT_TRANSLATE_NOOP("Words", "New Pos. C"),
      QT_TRANSLATE_NOOP("Words", "New Pos. RW"),
  };
  // The -1 shifts each focus up by one entry: -1 reads "None", 0 reads "Off. Skill" and 8 reads
  // entry 9, "New Pos. LD". Without it, "None" would be shown for focus 0.
  return Word(kWords, focus, -1);
}

QString ConvertDraftRoundToString(quint16 round) {
  // The first three rounds are complete phrases without a number to fill in, so a translation can
  // use its own wording for them.
  if (round == 1) return Tr(QT_TRANSLATE_NOOP("Words", "1st round pick"));
  if (round == 2) return Tr(QT_TRANSLATE_NOOP("Words", "2nd round pick"));
  if (round == 3) return Tr(QT_TRANSLATE_NOOP("Words", "3rd round pick"));
  // Later rounds take the ending of their ordinal ("21st", "22nd", "24th").
  const QString ending = ConvertNumberToOrdinalString(round).right(2);
  // Each ending has a phrase of its own, because the ending is part of the text to translate. The
  // number goes in after translation, which lets a translation place %1 where its grammar needs
  // it; round 21 takes this phrase and becomes "21st round pick".
  if (ending == QLatin1String("st")) return Tr(QT_TRANSLATE_NOOP("Words", "%1st round pick")).arg(round);
  if (ending == QLatin1String("nd")) return Tr(QT_TRANSLATE_NOOP("Words", "%1nd round pick")).arg(round);
  if (ending == QLatin1String("rd")) return Tr(QT_TRANSLATE_NOOP("Words", "%1rd round pick")).arg(round);
  // Takes every ending that is not matched above, so the function has a phrase for any round.
  return Tr(QT_TRANSLATE_NOOP("Words", "%1th round pick")).arg(round);
}

QString GetPickRoundText(int round) {
  // The same source texts and context as in ConvertDraftRoundToString, so one translation entry
  // serves both functions.
  if (round == 1) return Tr(QT_TRANSLATE_NOOP("Words", "1st round pick"));
  if (round == 2) return Tr(QT_TRANSLATE_NOOP("Words", "2nd round pick"));
  if (round == 3) return Tr(QT_TRANSLATE_NOOP("Words", "3rd round pick"));
  return Tr(QT_TRANSLATE_NOOP("Words", "%1th round pick")).arg(round);
}

QString ConvertLineToString(int line) {
  // From -1, in the order the lineup keeps the slots; only the even-strength lines carry a point.
  static const char* const kWords[] = {
      QT_TRANSLATE_NOOP("Words", "None"),          QT_TRANSLATE_NOOP("Words", "1st. Line"),
      QT_TRANSLATE_NOOP("Words", "2nd. Line"),     QT_TRANSLATE_NOOP("Words", "3rd. Line"),
      QT_TRANSLATE_NOOP("Words", "4th. Line"),     QT_TRANSLATE_NOOP("Words", "1st PP 5 on 4"),
      QT_TRANSLATE_NOOP("Words", "2nd PP 5 on 4"), QT_TRANSLATE_NOOP("Words", "1st PP 5 on 3"),
      QT_TRANSLATE_NOOP("Words", "2nd PP 5 on 3"), QT_TRANSLATE_NOOP("Words", "1st PK 4 on 5"),
      QT_TRANSLATE_NOOP("Words", "2nd PK 4 on 5"), QT_TRANSLATE_NOOP("Words", "3rd PK 4 on 5"),
      QT_TRANSLATE_NOOP("Words", "1st PK 3 on 5"), QT_TRANSLATE_NOOP("Words", "2nd PK 3 on 5"),
      QT_TRANSLATE_NOOP("Words", "1st 4 on 4"),    QT_TRANSLATE_NOOP("Words", "2nd 4 on 4"),
  };
  // The slots run from -1 to 14 over sixteen words. Slot 0 is "1st. Line", slot 4 reads entry 5,
  // "1st PP 5 on 4", and slot 14 is the last entry; slot 15 gives empty text.
  return Word(kWords, line, -1);
}

QString ConvertPositionToString(qint16 position) {
  // Plain codes without a translation mark, so they read the same in every language.
  static const char* const kCodes[] = {"G", "LD", "RD", "LW", "C", "RW"};
  // The range is tested before the table is read, and the 6 must follow the number of codes.
  // Anything else gives empty text, as in the translated tables.
  return position >= 0 && position < 6 ? QString::fromLatin1(kCodes[position]) : QString();
}

int ConvertOverallValueToBand(quint16 value) {
  // Inclusive upper bounds in rising order; the position of a bound is its band number. Inserting
  // one renumbers all bands after it, which changes what conditions on those numbers select.
  static const int kUpperBounds[] = {200, 300, 350, 400, 450, 500, 550, 650, 700};
  int band = 0;
  // Counts the bounds that the value exceeds. For 525 these are 200, 300, 350, 400, 450 and 500,
  // so the loop returns 6 at bound 550.
  for (int bound : kUpperBounds) {
    if (value <= bound) return band;
    ++band;
  }
  // Reached only above the last bound, when the count equals the number of bounds: 701 gives 9.
  return band;
}

// Text tokens: "[%key]" in a picked text is replaced by a value drawn from the request's
// objects. The texts become rich text, so every value taken from a record or a string object
// is HTML-escaped; links come escaped from their builders.
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/base/textformat.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/texts/textgamestate.h"
#include "world/texts/textlibrary.h"

namespace {
// Stands in for a value that is missing or empty, so the words around a token stay apart. It lives
// as long as the program, which lets TokenValues point at its characters.
const QString kBlank = QStringLiteral(" ");

// The text as toHtmlEscaped gives it; one without a character to escape is shared, not copied.
QString EscapeText(const QString& text) {
  // The four characters all lie at or below '>', where letters do not.
  for (const QChar c : text) {
    // One comparison lets letters through: 'a' is 97 and '>' is 62, so the four equality tests run
    // for digits, spaces and punctuation alone.
    const ushort u = c.unicode();
    if (u <= '>' && (u == '<' || u == '>' || u == '&' || u == '"')) return text.toHtmlEscaped();
  }
  // The result shares the data of `text`. AddName depends on this: it tells by the shared data
  // that a name needed no escape.
  return text;
}

// The escaped forms of the texts escaped last, by their data: the same few names fill most
// tokens. A remembered text holds a reference to its data, so that data is neither changed
// (a writer detaches from it) nor freed while it is remembered: the same data is the same text.
// Only data a string owns is remembered; raw data may change under it.
struct EscapeMemo {
  // A text has exactly one slot it can be in. Two texts that fall on the same slot push each other
  // out, which costs a new escape but gives no wrong result.
  static constexpr int kSlots = 256;
  // source[i] and escaped[i] belong together and are written as a pair by Remember.
  QString source[kSlots];
  QString escaped[kSlots];
};
EscapeMemo memo;  // empty strings until used: no guard on every call

// The slow path, kept out of line so that Esc stays small where it is inlined. It overwrites
// whatever the slot held and so drops the reference to the earlier text.
Q_NEVER_INLINE void Remember(const QString& text, int slot) {
  memo.escaped[slot] = EscapeText(text);
  memo.source[slot] = text;
}

// Inline: a remembered text is a few loads.
inline QString Esc(const QString& text) {
  // data_ptr() is a non-const member, hence the cast; it gives the data pointer without detaching,
  // and nothing is written through it.
  const QString::DataPtr data = const_cast<QString&>(text).data_ptr();
  // String literals and raw data have an alloc of 0, and so has the shared empty string. They go
  // round the memo and are scanned on each call.
  if (data->alloc == 0) return EscapeText(text);
  // The low four bits of a heap address say little because of alignment, so they are dropped. Data
  // at 0x1230 gives 0x123, which is 291, and 291 % 256 is slot 35.
  const int slot = static_cast<int>((reinterpret_cast<quintptr>(data) >> 4) % EscapeMemo::kSlots);
  // isSharedWith compares data pointers, not characters. An equal text held in other data counts
  // as new and takes over the slot.
  if (!memo.source[slot].isSharedWith(text)) Remember(text, slot);
  // Returned by value: the caller's string holds its own reference and survives when the slot is
  // overwritten.
  return memo.escaped[slot];
}
QString Num(qint64 value) { return QString::number(value); }

// Takes the first of "#1".."#max" out of the key; 0 when it holds none.
int TakeObjectNumber(QString& key, int max) {
  // Most keys name no object: no mark to build and look for.
  if (!key.contains(QLatin1Char('#'))) return 0;
  // The smallest number found wins, wherever it stands in the key. "teamlink#2 nick" gives 2 and
  // leaves "teamlink nick".
  for (int n = 1; n <= max; ++n) {
    const QString mark = QStringLiteral("#%1").arg(n);
    const int at = key.indexOf(mark);
    if (at >= 0) {
      // Just the mark goes and the spaces around it stay. The rest is later compared whole with
      // the known keys, so "teamlink #2" leaves a trailing space and matches none of them.
      key.remove(at, mark.size());
      return n;
    }
  }
  return 0;
}

// A role of -1 marks a player. The static_cast checks nothing itself, so this test has to come
// before it; a null person gives null.
const CPlayer* AsPlayer(const CPerson* person) {
  return person && person->role == -1 ? static_cast<const CPlayer*>(person) : nullptr;
}

// An all-star game's team numbers index the list of all-star teams, so the same number means
// another team there than in a normal game.
const CTeam* GameTeam(const CGame& game, bool home) {
  const int index = home ? game.homeTeam : game.awayTeam;
  return game.type == CGame::kAllStarGame ? GetAllStarTeamByIndex(index) : GetTeamByIndex(index);
}

// `bad` is set on every call, so the caller need not clear it. An empty name alone does not signal
// failure; the flag does.
QString DivisionName(const CTeam& team, const CLeague& league, bool* bad) {
  *bad = false;
  // A team with division -1 belongs to no division and takes the league's name; this is a valid
  // result, not a bad one.
  if (team.division == -1) return league.name;
  // The index is held against both the division count and the list of names, since the two could
  // differ in length and at() needs a valid index.
  if (team.division < 0 || team.division >= league.CountDivisions() || team.division >= league.divisionNames.size()) {
    *bad = true;
    if (g_trace_mode) TraceLog(QStringLiteral("Team Division > Size"));
    return {};
  }
  return league.divisionNames.at(team.division);
}

// Without a world the season reads 0, which the "season" token then shows as "0-1".
int Season() { return g_WorldState ? g_WorldState->Season : 0; }

// The next "[%" at or after `from`; -1 when none. A search for the bracket alone is the faster scan.
int FindTokenOpen(const QString& text, int from) {
  // A bracket without '%' behind it is ordinary text and is passed over: in "[a] [%x]" the search
  // from 0 gives 4. The size test covers a '[' that ends the text.
  for (int at = text.indexOf(QLatin1Char('['), from); at >= 0; at = text.indexOf(QLatin1Char('['), at + 1))
    if (at + 1 < text.size() && text.at(at + 1) == QLatin1Char('%')) return at;
  return -1;
}
}  // namespace

namespace {
// The value groups of a token, tried in this order on the words of its key.
enum TokenGroup : qint32 {
  kGroupTeam,
  kGroupPerson,
  kGroupNotable,
  kGroupPlayer,
  kGroupLeague,
  kGroupStats,
  kGroupGame,
  kGroupInjury,
  kGroupOther
};

// The words are looked for anywhere in the key, in lower case, and the first hit decides. A new
// key that contains one of these words lands in that word's group, whatever it is meant for.
qint32 GroupOf(const QString& key) {
  auto has = [&](const char* word) { return key.contains(QLatin1String(word)); };
  // Before "player": "team best player" is a value of the team.
  if (has("team")) return kGroupTeam;
  if (has("person")) return kGroupPerson;
  // Before "player" too, since "notable players" contains that word but is answered by
  // LeagueValue.
  if (has("notable")) return kGroupNotable;
  // "game goalie wins" and its like are read from the player's season line, so they must be caught
  // before the "goalie" and "game" tests below.
  if (has("player") || has("game goalie")) return kGroupPlayer;
  if (has("league")) return kGroupLeague;
  if (has("skater") || has("goalie")) return kGroupStats;  // before "game": "skater_gamesplayed"
  if (has("game")) return kGroupGame;
  if (has("injury")) return kGroupInjury;
  return kGroupOther;
}

// The person keys, found once per token.
enum PersonKey : qint32 {
  kPersonFirst,
  kPersonLast,
  kPersonFirstLast,
  kPersonLastFirst,
  kPersonNickname,
  kPersonAge,
  kPersonLink,
  kPersonFirstLink,
  kPersonLastLink,
  kPersonHeight,
  kPersonWeight,
  kPersonGmSalary,
  kPersonGmYears,
  kPersonHometown,
  kPersonNation,
  kPersonUnknown
};

// The highest object number each group's key may carry; 0 for the groups that read none.
int ObjectNumbersOf(qint32 group) {
  // The limit is also the switch for cutting the mark out: a group with 0 keeps its key whole.
  switch (group) {
    case kGroupTeam:
    case kGroupNotable:
    case kGroupLeague:
      return 3;
    case kGroupPerson:
    case kGroupPlayer:
      return 5;
    default:
      // "string#2" falls here and keeps its "#2", because get_replacement_other compares the key
      // with the mark in it.
      return 0;
  }
}

// Declared ahead for FindTokens; the definitions follow in later blocks of the same unnamed
// namespace.
qint32 PersonKeyOf(const QString& key);
qint32 TeamKeyOf(const QString& key);

// The tokens of `text` as the replacement scan meets them: the scan moves on behind each token,
// and one without its closing bracket ends it.
void FindTokens(const QString& text, CTextTemplate& found) {
  found.tokens.clear();
  // The template holds its own reference to the text, so the positions below stay right even if
  // the caller's string is changed afterwards.
  found.source = text;
  // Starts as the whole length and loses each token's length. "Hi [%personage]!" has 16
  // characters, its token 12, so 4 remain.
  found.plainSize = text.size();
  found.ready = true;
  int from = 0;
  while (from < text.size()) {
    const int open = FindTokenOpen(text, from);
    if (open < 0) break;
    // The first ']' closes the token, so a key cannot contain one. Starting at open + 2 skips the
    // "[%".
    const int close = text.indexOf(QLatin1Char(']'), open + 2);
    // Everything from an unclosed token onward stays in the text as it is written.
    if (close < 0) break;
    CTextToken token;
    token.open = open;
    token.close = close;
    const QStringRef raw = text.midRef(open, close - open + 1);
    // Compares the token as written, brackets and case included, so "[%PersonAge]" and
    // "[%personage]" count as two tokens. Skipping entries that are repeats themselves makes
    // sameAs point at the first occurrence, whose value is then already drawn.
    for (int i = 0; i < found.tokens.size() && token.sameAs < 0; ++i) {
      const CTextToken& earlier = found.tokens.at(i);
      if (earlier.sameAs < 0 && text.midRef(earlier.open, earlier.close - earlier.open + 1) == raw) token.sameAs = i;
    }
    // A repeat gets no key, group or code; FillTokens must look at sameAs before it reads those.
    if (token.sameAs < 0) {
      // Lower case here makes tokens independent of case, as the group words and key tables are
      // lower case. In "Hi [%personage]!" open is 3 and close is 14, so nine characters from 5 are
      // taken.
      token.key = text.mid(open + 2, close - open - 2).toLower();
      token.group = GroupOf(token.key);
      // The mark must be out before the codes are looked up, because TeamKeyOf and PersonKeyOf
      // compare the whole key.
      if (const int max = ObjectNumbersOf(token.group)) token.number = TakeObjectNumber(token.key, max);
      if (token.group == kGroupTeam) token.code = TeamKeyOf(token.key);
      if (token.group == kGroupPerson) token.code = PersonKeyOf(token.key);
    }
    // Repeats are added too: each token in the text has its entry, in text order, and FillTokens
    // numbers its values the same way.
    found.tokens.append(token);
    found.plainSize -= close - open + 1;
    from = close + 1;
  }
}
}  // namespace

// Passes on what FindTokens worked out once: team and person values are chosen by code, the other
// groups compare the key's text again on each call.
QString TEXT_CATEGORY::TokenValue(const CTextToken& token) const {
  switch (token.group) {
    case kGroupTeam:
      return TeamValue(token.key, token.number, token.code);
    case kGroupPerson:
      return PersonValue(token.key, token.number, token.code);
    case kGroupNotable:
    case kGroupLeague:
      return LeagueValue(token.key, token.number);
    case kGroupPlayer:
      return PlayerValue(token.key, token.number);
    case kGroupStats:
      return get_replacement_stats(token.key);
    case kGroupGame:
      return get_replacement_game(token.key);
    case kGroupInjury:
      return get_replacement_injury(token.key);
    default:
      return get_replacement_other(token.key);
  }
}

namespace {
// The values of a text's tokens in text order, each held as its characters: a value that outlives
// the fill (a name of the person, the blank) is only pointed at, with no count on its data; one
// made for the fill is kept here, built in place. A text holds a handful; longer ones take their
// room from the heap.
class TokenValues {
 public:
  // `count` must be the number of values that will be added, as no later step makes room. The
  // owned strings get raw memory: a QString is constructed there when Add needs it.
  explicit TokenValues(int count)
      : m_views(count <= kInline ? m_inlineViews : new View[count]),
        m_owned(count <= kInline ? reinterpret_cast<QString*>(m_inlineOwned)
                                 : static_cast<QString*>(::operator new(sizeof(QString) * count))) {}
  ~TokenValues() {
    // Just the strings that Add constructed are destroyed; the memory behind them was never made
    // into objects.
    for (int i = 0; i < m_ownedSize; ++i) m_owned[i].~QString();
    // Views and strings are placed by the same test on the count, so this one comparison tells
    // where both came from.
    if (m_views != m_inlineViews) {
      delete[] m_views;
      ::operator delete(m_owned);
    }
  }
  // A copy would point into the other object's inline arrays and destroy the same strings a second
  // time.
  TokenValues(const TokenValues&) = delete;
  TokenValues& operator=(const TokenValues&) = delete;

  // The next value, kept: a blank in place of an empty one. Gives its size.
  int Add(QString&& value) {
    if (value.isEmpty()) return Borrow(kBlank);
    // Built at a fixed place and not touched again until the destructor, so the pointer to its
    // characters stays good for the whole fill.
    const QString* slot = new (m_owned + m_ownedSize++) QString(std::move(value));
    return Put(slot->constData(), slot->size());
  }
  // The next value, pointed at: it outlives the fill. A blank in place of an empty one.
  int Borrow(const QString& value) {
    // The view keeps a bare pointer and no reference. A temporary string must go through Add, or
    // its characters are gone before they are copied.
    const QString& shown = value.isEmpty() ? kBlank : value;
    return Put(shown.constData(), shown.size());
  }
  // `earlier` is a token's index. It fits because each token adds exactly one view, borrowed or
  // owned. The characters are shared, not copied.
  int AddSame(int earlier) { return Put(m_views[earlier].data, m_views[earlier].size); }
  const QChar* Data(int i) const { return m_views[i].data; }
  int Size(int i) const { return m_views[i].size; }

 private:
  struct View {
    const QChar* data;
    int size;
  };
  // Does not check for room: the caller adds no more values than the count given to the
  // constructor.
  int Put(const QChar* data, int size) {
    m_views[m_size++] = View{data, size};
    return size;
  }
  static constexpr int kInline = 8;
  View m_inlineViews[kInline];
  // Plain bytes with the alignment of a QString, so that a text with few owned values constructs
  // no unused strings.
  alignas(QString) unsigned char m_inlineOwned[sizeof(QString) * kInline];
  View* m_views;
  QString* m_owned;
  int m_size = 0;
  // Counts the strings made by Add. It falls behind m_size as soon as a value is borrowed or
  // repeated.
  int m_ownedSize = 0;
};

// A name's value as Esc gives it, pointed at when it needs no escape (the name itself outlives the
// fill), else kept.
inline int AddName(TokenValues& values, const QString& name) {
  const QString::DataPtr data = const_cast<QString&>(name).data_ptr();
  // Same test and slot as in Esc, done here by hand because the question is whether the escaped
  // form is the name's own data.
  if (data->alloc != 0) {
    const int slot = static_cast<int>((reinterpret_cast<quintptr>(data) >> 4) % EscapeMemo::kSlots);
    if (!memo.source[slot].isSharedWith(name)) Remember(name, slot);
    // Points at the name and not at the memo, whose slot a later name of the same fill may take
    // over.
    if (memo.escaped[slot].isSharedWith(name)) return values.Borrow(name);
  }
  // Names with a character to escape, and those the memo does not take, are held by the fill's own
  // string.
  return values.Add(Esc(name));
}
}  // namespace

namespace {
// Copies n characters and gives the end of the copy. The pieces of a filled text are mostly a few
// characters: they are moved as two overlapping words, longer ones by memcpy.
inline QChar* CopyChars(QChar* out, const QChar* in, int n) {
  const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(QChar);
  auto* to = reinterpret_cast<unsigned char*>(out);
  const auto* from = reinterpret_cast<const unsigned char*>(in);
  // `word` serves for its type alone. Five characters are 10 bytes: the first word covers bytes 0
  // to 7, the last 2 to 9. Both are loaded before either is stored.
  const auto move = [&](auto word) {
    constexpr std::size_t size = sizeof word;
    decltype(word) first;
    decltype(word) last;
    std::memcpy(&first, from, size);
    std::memcpy(&last, from + bytes - size, size);
    std::memcpy(to, &first, size);
    std::memcpy(to + bytes - size, &last, size);
  };
  // Two 8-byte words reach 16 bytes at most; anything longer would leave a hole in the middle.
  if (bytes > 16) {
    std::memcpy(to, from, bytes);
  } else if (bytes > 8) {
    move(std::uint64_t());
  } else if (bytes >= 4) {
    // For 4 to 8 bytes: three characters are 6 bytes, covered by bytes 0 to 3 and 2 to 5. Below
    // that, one character is copied directly and zero characters copy nothing.
    move(std::uint32_t());
  } else if (bytes == 2) {
    *out = *in;
  }
  return out + n;
}
}  // namespace

void TEXT_CATEGORY::FillTokens(const CTextTemplate& found, QString& text) const {
  // A token met again takes the value already drawn for it; the values are drawn in text order.
  const int count = found.tokens.size();
  // Without tokens `text` is left as it came and not set from found.source. ReplaceTokens passes
  // the source itself; a caller that passes another string has to put the text there itself.
  if (count == 0) return;
  const CTextToken* tokens = found.tokens.constData();
  TokenValues values(count);
  // The final length is summed while the values are drawn: with 4 plain characters and an age of
  // "30" it comes to 6, for "Hi 30!". The copy loop relies on this sum being exact.
  int size = found.plainSize;
  for (int i = 0; i < count; ++i) {
    const CTextToken& token = tokens[i];
    if (token.sameAs >= 0) {
      size += values.AddSame(token.sameAs);
    } else if (token.group == kGroupPerson && token.code == kPersonLast) {
      // Most tokens are a last name: taken here as PersonValue gives it.
      const CPerson* person = PersonOf(token.number);
      // Must give the same as PersonValue does for kPersonLast; a change to one belongs in the
      // other as well.
      size += person ? AddName(values, person->GetLastName()) : values.Borrow(kBlank);
    } else {
      size += values.Add(TokenValue(token));
    }
  }
  // One string of the final size, filled piece by piece: `text` itself when nothing else holds
  // its data and it has the room (the library hands out the same few strings in turn), else a
  // new one. The values are drawn before: one that shares `text`'s data keeps it from reuse.
  QString result;
  // isDetached() is also what protects the source: when `text` shares its data with found.source
  // or with a value, writing in place would destroy characters still to be read.
  const bool inPlace = size > 0 && text.isDetached() && text.capacity() >= size;
  QString& target = inPlace ? text : result;
  if (inPlace)
    text.resize(size);
  else
    result = QString(size, Qt::Uninitialized);
  // From here on the writing goes through a bare pointer without bounds checks; the target must
  // already have its final size.
  QChar* out = target.data();
  const QChar* in = found.source.constData();
  int from = 0;
  for (int i = 0; i < count; ++i) {
    const CTextToken& token = tokens[i];
    // The plain run before the token; its length is 0 where two tokens touch or the text opens
    // with one.
    out = CopyChars(out, in + from, token.open - from);
    out = CopyChars(out, values.Data(i), values.Size(i));
    from = token.close + 1;
  }
  // The rest behind the last token, which may be empty.
  CopyChars(out, in + from, found.source.size() - from);
  // `text` changes last, after every piece has been copied.
  if (!inPlace) text = std::move(result);
}

// `found` shares the data of `text`, so FillTokens builds a new string here instead of overwriting
// its own source.
void TEXT_CATEGORY::ReplaceTokens(QString& text) const {
  CTextTemplate found;
  FindTokens(text, found);
  FillTokens(found, text);
}

// The stored positions and keys fit the text as it is at this call; if the text changes, this has
// to run again.
void CTextEntry::FindTextTokens() { FindTokens(text, tokens); }

// For a key that did not come through FindTokens. It is taken by value because the number is cut
// out of it, and it must already be in lower case.
QString TEXT_CATEGORY::get_replacement_team(QString key) const {
  const int n = TakeObjectNumber(key, 3);
  return TeamValue(key, n, TeamKeyOf(key));
}

namespace {
// The team keys, found once per token.
enum TeamKey : qint32 {
  kTeamRecord,
  kTeamDivision,
  kTeamDivisionPosition,
  kTeamBestPlayer,
  kTeamBestProspect,
  kTeamBudget,
  kTeamPayroll,
  kTeamCapHit,
  kTeamObjective,
  kTeamChampionships,
  kTeamLink,
  kTeamLinkNick,
  kTeamLinkNickOnly,
  kTeamLinkNickLeague,
  kTeamName,
  kTeamNameNick,
  kTeamNickname,
  kTeamUnknown
};

// Expects the key in lower case with its number removed, and matches it whole. Some values have
// two spellings that share a code.
qint32 TeamKeyOf(const QString& key) {
  if (key == QLatin1String("team record num")) return kTeamRecord;
  if (key == QLatin1String("team division")) return kTeamDivision;
  if (key == QLatin1String("team division position")) return kTeamDivisionPosition;
  if (key == QLatin1String("team best player")) return kTeamBestPlayer;
  if (key == QLatin1String("team best prospect")) return kTeamBestProspect;
  if (key == QLatin1String("team budget")) return kTeamBudget;
  if (key == QLatin1String("team payroll")) return kTeamPayroll;
  if (key == QLatin1String("team caphit")) return kTeamCapHit;
  if (key == QLatin1String("team season objective")) return kTeamObjective;
  if (key == QLatin1String("team number champions")) return kTeamChampionships;
  if (key == QLatin1String("teamlink")) return kTeamLink;
  if (key == QLatin1String("teamlink nick") || key == QLatin1String("teamlink nickname")) return kTeamLinkNick;
  if (key == QLatin1String("teamlink nickonly")) return kTeamLinkNickOnly;
  if (key == QLatin1String("teamlink nick leagueabb")) return kTeamLinkNickLeague;
  if (key == QLatin1String("teamname")) return kTeamName;
  if (key == QLatin1String("teamname nick") || key == QLatin1String("teamname nickname")) return kTeamNameNick;
  if (key == QLatin1String("teamnickname")) return kTeamNickname;
  return kTeamUnknown;
}
}  // namespace

QString TEXT_CATEGORY::TeamValue(const QString& key, int n, qint32 code) const {
  // A number without a matching team falls back to the first: "#3" in a request with two teams
  // shows team 1, as does a key without a number.
  const auto* team = static_cast<const CTeam*>(n > 0 ? FindNth(kTextTeam, n) : nullptr);
  if (!team) team = static_cast<const CTeam*>(FindNth(kTextTeam, 1));
  if (!team) return kBlank;
  // May be null; the cases that read the league's fields check it first.
  CLeague* league = GetLeagueByIndex(team->league);

  switch (code) {
    case kTeamRecord: {
      const CTeamStatLine& s = team->seasonLine;
      // Overtime and shootout results are folded in: 30 wins, 4 in overtime and 2 in a shootout
      // are passed as 36. Losses after overtime or shootout form one sum of their own.
      return ConvertHomeAwayRecordToString(
          league, s.Counter(kStatWins) + s.Counter(kStatOvertimeWins) + s.Counter(kStatShootoutWins),
          s.Counter(kStatLosses), s.Counter(kStatOvertimeLosses) + s.Counter(kStatShootoutLosses),
          s.Counter(kStatTies));
    }
    case kTeamDivision: {
      if (!league) return kBlank;
      bool bad = false;
      const QString name = DivisionName(*team, *league, &bad);
      return bad ? kBlank : Esc(name);
    }
    case kTeamDivisionPosition: {
      if (!league) return kBlank;
      bool bad = false;
      // Called for the flag alone: a division out of range must not reach the standings. Division
      // -1 passes and is handed on as it is.
      DivisionName(*team, *league, &bad);
      if (bad) return kBlank;
      QList<CTeam*> sorted;
      league->GetSortedStandings(sorted, -1, team->division);
      // The list position counts from 0, so the leader gets 1; a team not in the list would give
      // 0. The cast is there because the list holds non-const pointers; the team is not changed.
      const int place = sorted.indexOf(const_cast<CTeam*>(team)) + 1;
      return ConvertNumberToOrdinalString(place);
    }
    case kTeamBestPlayer:
    case kTeamBestProspect: {
      const CPlayer* best = code == kTeamBestPlayer ? team->GetBestPlayer() : team->GetBestProspect();
      if (!best) return QStringLiteral("-");
      // Both values go into one arg call, which fills the places in a single pass, so a "%2"
      // inside the first value is not taken for a place.
      return QStringLiteral("%1 %2").arg(best->GetPositionAbbreviation(false), best->GetHtmlLink(true, false, false));
    }
    case kTeamBudget:
      return ConvertMoneyToString(team->payrollBudget);
    case kTeamPayroll:
      return ConvertMoneyToString(team->GetPayroll(true, false));
    case kTeamCapHit:
      return ConvertMoneyToString(team->GetPayroll(true, true));
    case kTeamObjective:
      return team->GetOwnerGoalText();
    case kTeamChampionships:
      return Num(team->CountChampionships());
    case kTeamLink:
      return team->GetHtmlLink(0);
    case kTeamLinkNick:
      return team->GetHtmlLink(1);
    case kTeamLinkNickOnly:
      return team->GetHtmlLink(2);
    case kTeamLinkNickLeague: {
      QString link = team->GetHtmlLink(1);
      // The link is markup already and must not be escaped again; the abbreviation is plain text
      // and must be. A team without a league gets the link alone.
      if (league) link += QStringLiteral(" (%1)").arg(Esc(league->abbreviation));
      return link;
    }
    case kTeamName:
      return Esc(team->name);
    case kTeamNameNick: {
      QString name = team->name;
      if (!team->nickname.isEmpty()) name += QLatin1Char(' ') + team->nickname;
      return Esc(name);
    }
    case kTeamNickname:
      return Esc(team->nickname.isEmpty() ? team->name : team->nickname);
    default:
      // An unknown team key shows up in the text itself, without brackets and number. The league,
      // player, game and statistics groups give a blank in that case.
      return key;
  }
}

QString TEXT_CATEGORY::get_replacement_person(QString key) const {
  const int n = TakeObjectNumber(key, 5);
  return PersonValue(key, n, PersonKeyOf(key));
}

namespace {
qint32 PersonKeyOf(const QString& key) {
  if (key == QLatin1String("personname f")) return kPersonFirst;
  if (key == QLatin1String("personname l") || key == QLatin1String("personnamegame l")) return kPersonLast;
  if (key == QLatin1String("personname f l")) return kPersonFirstLast;
  if (key == QLatin1String("personname l, f")) return kPersonLastFirst;
  if (key == QLatin1String("personnickname")) return kPersonNickname;
  if (key == QLatin1String("personage")) return kPersonAge;
  if (key == QLatin1String("personlink") || key == QLatin1String("personlink f l")) return kPersonLink;
  if (key == QLatin1String("personlink f")) return kPersonFirstLink;
  if (key == QLatin1String("personlink l")) return kPersonLastLink;
  if (key == QLatin1String("person height")) return kPersonHeight;
  if (key == QLatin1String("person weight")) return kPersonWeight;
  if (key == QLatin1String("person gm contract salary")) return kPersonGmSalary;
  if (key == QLatin1String("person gm contract years")) return kPersonGmYears;
  if (key == QLatin1String("personhometown")) return kPersonHometown;
  if (key == QLatin1String("personnation")) return kPersonNation;
  return kPersonUnknown;
}
}  // namespace

QString TEXT_CATEGORY::PersonValue(const QString& key, int n, qint32 code) const {
  const CPerson* person = PersonOf(n);
  if (!person) return kBlank;
  // Passed on to the link builders, so links of retired people are requested differently.
  const bool retired = person->retired;
  // Guards the casts to CPersonal below: a player is not one, so salary and contract years of a
  // player read as a blank.
  const bool staff = person->role != -1;

  switch (code) {
    case kPersonFirst:
      return Esc(person->GetFirstName());
    case kPersonLast:
      return Esc(person->GetLastName());
    case kPersonFirstLast:
      return Esc(person->GetFirstName() + QLatin1Char(' ') + person->GetLastName());
    case kPersonLastFirst:
      return Esc(person->GetLastName() + QLatin1String(", ") + person->GetFirstName());
    case kPersonNickname:
      return Esc(person->GetThirdName());
    case kPersonAge:
      return Num(person->GetAge());
    case kPersonLink:
      return person->GetHtmlLink(true, retired, false);
    case kPersonFirstLink:
      return person->GetFirstNameLink(retired);
    case kPersonLastLink:
      return person->GetLastNameLink(retired);
    case kPersonHeight:
      return Esc(person->GetHeightText());
    case kPersonWeight:
      return Esc(person->GetWeightText());
    case kPersonGmSalary:
      return staff ? ConvertMoneyToString(static_cast<const CPersonal*>(person)->salary) : kBlank;
    case kPersonGmYears:
      return staff ? Num(static_cast<const CPersonal*>(person)->contractYears) : kBlank;
    case kPersonHometown:
      return Esc(person->GetBirthCityName());
    case kPersonNation: {
      // Nations are looked up only while a world is open; otherwise the value is a blank.
      const CNation* nation = IsWorldOpen() ? GetNationById(person->nationality) : nullptr;
      return nation ? Esc(nation->GetName()) : kBlank;
    }
    default:
      return key;
  }
}

QString TEXT_CATEGORY::get_replacement_league(QString key) const {
  const int n = TakeObjectNumber(key, 3);
  return LeagueValue(key, n);
}

QString TEXT_CATEGORY::LeagueValue(const QString& key, int n) const {
  // FindObject falls back to the league of a team in the request when it has no n-th league
  // object, so league tokens also work for requests that hold just a team.
  const auto* league = static_cast<const CLeague*>(n > 0 ? FindObject(kTextLeague, n) : nullptr);
  if (!league) league = static_cast<const CLeague*>(FindObject(kTextLeague, 1));
  if (!league) return kBlank;

  if (key == QLatin1String("leagueabbr") || key == QLatin1String("league abbr")) return Esc(league->abbreviation);
  if (key == QLatin1String("leaguename") || key == QLatin1String("league name")) return Esc(league->name);
  // The year is the world's season, yet the token still needs a league: without one the return
  // above gives a blank.
  if (key == QLatin1String("leagueyear")) return Num(Season());
  if (key == QLatin1String("notable players")) return GetNotablePlayersText();
  if (key == QLatin1String("leaguefinals")) {
    const CTournament* finals = league->GetPlayoffTournament(false);
    return finals ? Esc(finals->name) : QStringLiteral("Championship");
  }
  return kBlank;
}

QString TEXT_CATEGORY::get_replacement_player(QString key) const {
  const int n = TakeObjectNumber(key, 5);
  return PlayerValue(key, n);
}

QString TEXT_CATEGORY::PlayerValue(const QString& key, int n) const {
  const CPerson* person = PersonOf(n);
  const CPlayer* player = AsPlayer(person);
  // Staff members and an empty request end here, so every player key gives a blank for them.
  if (!player) return kBlank;

  if (key == QLatin1String("playerlink")) return player->GetHtmlLink(true, false, false);
  if (key == QLatin1String("playerposition")) return player->GetPositionWord();
  if (key == QLatin1String("playerposition abbr")) return player->GetPositionAbbreviation(true);
  if (key == QLatin1String("playerposition capital")) return player->GetPositionName();
  // May be null, which the goalie keys below turn into a blank.
  const CGoalieStatLine* line = player->currentGoalieSeasonLine;
  if (key == QLatin1String("game goalie wins")) return line ? Num(line->wins) : kBlank;
  if (key == QLatin1String("game goalie losses")) return line ? Num(line->losses) : kBlank;
  if (key == QLatin1String("game goalie ties")) return line ? Num(line->overtimeLosses) : kBlank;
  if (key == QLatin1String("game goalie gaa")) {
    if (!line) return kBlank;
    // A goalie without ice time would divide by zero.
    if (line->secondsPlayed <= 0) return QStringLiteral("0.00");
    // Goals per 60 minutes: 5 goals in 7200 seconds are 5 * 3600 / 7200 = 2.5. The 3600.0 keeps
    // the division from being an integer one.
    return ConvertDoubleToString(2, line->goalsAgainst * 3600.0 / line->secondsPlayed);
  }
  return kBlank;
}

QString TEXT_CATEGORY::get_replacement_game(const QString& key) const {
  const auto* game = static_cast<const CGame*>(FindFirstObject(kTextGame));
  if (!game) return kBlank;
  if (key == QLatin1String("game arena")) {
    const CArena* arena = GetArenaByIndex(game->arena);
    return arena ? Esc(arena->name) : kBlank;
  }
  if (key == QLatin1String("game competition")) return game->GetTypeName();
  if (key == QLatin1String("game attendance")) return ConvertNumberToGroupedString(game->attendance);
  if (key == QLatin1String("game score")) {
    // The higher score comes first whoever is at home: 2 to 5 reads "5 - 2".
    const int high = std::max(game->homeGoals, game->awayGoals);
    const int low = std::min(game->homeGoals, game->awayGoals);
    return QStringLiteral("%1 - %2").arg(high).arg(low);
  }
  if (key == QLatin1String("game faceoff won")) {
    // Without a match state the condition is false, and the away team is the one looked up.
    const CTeam* team = GameTeam(*game, g_TextGameState && g_TextGameState->faceoffWonByHome);
    return team ? Esc(team->name) : kBlank;
  }
  return kBlank;
}

QString TEXT_CATEGORY::get_replacement_stats(const QString& key) const {
  const CPlayer* player = AsPlayer(FindPerson(1));
  if (!player) return kBlank;
  const CSkaterStatTotals& s = player->skaterTotals;
  const CGoalieStatTotals& g = player->goalieTotals;
  // Built at the first call and kept. The numbers just link a key to its case below; "goaliet" and
  // "goalieotl" share one and so show the same value.
  static const QHash<QString, int> kKeys = {{QStringLiteral("skater_gamesplayed"), 1},
                                            {QStringLiteral("skater_goals"), 2},
                                            {QStringLiteral("skater_assists"), 3},
                                            {QStringLiteral("skater_points"), 4},
                                            {QStringLiteral("skater_penaltymins"), 5},
                                            {QStringLiteral("skater_plusminus"), 6},
                                            {QStringLiteral("skater_shootpercentage"), 7},
                                            {QStringLiteral("skater_gwg"), 8},
                                            {QStringLiteral("skater_gfg"), 9},
                                            {QStringLiteral("skater_shg"), 10},
                                            {QStringLiteral("skater_ppg"), 11},
                                            {QStringLiteral("skater_ppa"), 12},
                                            {QStringLiteral("skater_sha"), 13},
                                            {QStringLiteral("goaliegamesplayed"), 20},
                                            {QStringLiteral("goalieminsplayed"), 21},
                                            {QStringLiteral("goaliegaa"), 22},
                                            {QStringLiteral("goaliew"), 23},
                                            {QStringLiteral("goaliel"), 24},
                                            {QStringLiteral("goaliet"), 25},
                                            {QStringLiteral("goalieotl"), 25},
                                            {QStringLiteral("goalieso"), 26},
                                            {QStringLiteral("goaliesaves"), 27},
                                            {QStringLiteral("goaliega"), 28},
                                            {QStringLiteral("goaliesvpercent"), 29},
                                            {QStringLiteral("goalie goals"), 30},
                                            {QStringLiteral("goalie assists"), 31},
                                            {QStringLiteral("goalie points"), 32},
                                            {QStringLiteral("goalie pim"), 33}};
  // A key not in the table gives 0, which no case uses, and so a blank.
  switch (kKeys.value(key, 0)) {
    case 1:
      return Num(s.gamesPlayed);
    case 2:
      return Num(s.goals);
    case 3:
      return Num(s.assists);
    case 4:
      return Num(s.points);
    case 5:
      return Num(s.penaltyMinutes);
    case 6:
      return Num(s.plusMinus);
    case 7:
      return ConvertDoubleToString(1, s.shootingPercentage);
    case 8:
      return Num(s.gameWinningGoals);
    case 9:
      return Num(s.firstGoals);
    case 10:
      return Num(s.shortHandedGoals);
    case 11:
      return Num(s.powerPlayGoals);
    case 12:
      return Num(s.powerPlayAssists);
    case 13:
      return Num(s.shortHandedAssists);
    case 20:
      return Num(g.gamesPlayed);
    case 21:
      return ConvertSecondsToTimeString(g.secondsPlayed, true);
    case 22:
      return ConvertDoubleToString(2, g.goalsAgainstAverage);
    case 23:
      return Num(g.wins);
    case 24:
      return Num(g.losses);
    case 25:
      return Num(g.overtimeLosses);
    case 26:
      return Num(g.shutouts);
    case 27:
      return Num(g.saves);
    case 28:
      return Num(g.goalsAgainst);
    case 29:
      return ConvertPctToString(g.savePercentage);
    case 30:
      return Num(g.goals);
    case 31:
      return Num(g.assists);
    case 32:
      return Num(g.points);
    case 33:
      return Num(g.penaltyMinutes);
    default:
      return kBlank;
  }
}

QString TEXT_CATEGORY::get_replacement_injury(const QString& key) const {
  const CPlayer* player = AsPlayer(FindPerson(1));
  const CInjuryType* type = player ? GetInjuryTypeByIndex(player->injury) : nullptr;
  // Stands before all the keys, so even "injurydate", which does not use the type, is a blank for
  // a player without a known injury.
  if (!type) {
    if (g_trace_mode) TraceLog(QStringLiteral("TextEngine get_replacement_injury - Injury -> NULL "));
    return kBlank;
  }
  if (key == QLatin1String("injuryevent")) {
    if (!FindFirstObject(kTextGame)) return kBlank;
    static const char* const kEvents[] = {"fighting", "skating", "colliding with the board", "colliding with the goal"};
    // A draw of 0.6 gives 2.4, cut to 2: "colliding with the board". The min keeps the index
    // inside the table should the draw reach 1. Repeats of the token in one text show the same
    // event, as FillTokens draws it once.
    const int pick = std::min(static_cast<int>(std::trunc(4.0 * RandUnit())), 3);
    return QLatin1String(kEvents[pick]);
  }
  if (key == QLatin1String("injury")) return Esc(type->name.toLower());
  if (key == QLatin1String("injury capital")) return Esc(type->name);
  if (key == QLatin1String("injurydescription")) return Esc(type->text2.toLower());
  if (key == QLatin1String("injurydescription capital")) return Esc(type->text3);
  if (key == QLatin1String("injurydate")) return ConvertDateToShortString(WorldDate());
  if (key == QLatin1String("injurytime") || key == QLatin1String("injurytime capital"))
    return ConvertDaysToDurationString(player->injuryDaysLeft);
  return key;
}

QString TEXT_CATEGORY::get_replacement_other(const QString& key) const {
  const auto* team = static_cast<const CTeam*>(FindFirstObject(kTextTeam));
  const auto* contract = static_cast<const CContract*>(FindFirstObject(kTextContract));
  if (key == QLatin1String("arena")) {
    // Answers for the team's own arena, and just when the request holds no game; with a game,
    // "game arena" is the key that gives a value.
    if (FindFirstObject(kTextGame) || !team) return kBlank;
    const CArena* arena = GetArenaByIndex(team->arena);
    return arena ? Esc(arena->name) : kBlank;
  }
  // The season's first year and the next: 2030 reads "2030-2031".
  if (key == QLatin1String("season")) return QStringLiteral("%1-%2").arg(Season()).arg(Season() + 1);
  // Both spellings are listed because this group's keys keep their '#'. Row n - 1 belongs to the
  // n-th string.
  static const char* const kStringKeys[5][2] = {{"string#1", "string1"},
                                                {"string#2", "string2"},
                                                {"string#3", "string3"},
                                                {"string#4", "string4"},
                                                {"string#5", "string5"}};
  for (int n = 1; n <= 5; ++n) {
    if (key == QLatin1String(kStringKeys[n - 1][0]) || key == QLatin1String(kStringKeys[n - 1][1]) ||
        (n == 1 && key == QLatin1String("string"))) {
      // Unlike teams and leagues, a missing n-th string does not fall back to the first; it gives
      // a blank.
      const auto* text = static_cast<const QString*>(FindNth(kTextString, n));
      return text ? Esc(*text) : kBlank;
    }
  }
  if (key == QLatin1String("contract years")) return contract ? Num(contract->GetYearsRemaining()) : kBlank;
  if (key == QLatin1String("contract years word")) {
    if (!contract) return kBlank;
    const int years = contract->GetYearsRemaining();
    // Just 1 takes the singular; 0 reads "0 years".
    return Num(years) + (years == 1 ? QStringLiteral(" year") : QStringLiteral(" years"));
  }
  if (key == QLatin1String("contract salary average")) {
    if (!contract) return kBlank;
    const int years = contract->GetYearsRemaining();
    // Spreads the total over the remaining years: 6,000,000 over 3 years shows 2,000,000. With no
    // years left there is nothing to divide by.
    return years > 0 ? ConvertMoneyToString(contract->GetTotalValue() / years) : kBlank;
  }
  if (key == QLatin1String("contract salary total"))
    return contract ? ConvertMoneyToString(contract->GetTotalValue()) : kBlank;
  if (key == QLatin1String("local tv deal length")) return team ? Num(team->tvContractYears) : kBlank;
  if (key == QLatin1String("local tv money")) return team ? ConvertMoneyToString(team->localTvRevenue) : kBlank;
  // The league's national television deal is its shared money pool and the seasons until it changes.
  if (key == QLatin1String("national tv deal length") || key == QLatin1String("national tv money")) {
    const auto* league = static_cast<const CLeague*>(FindFirstObject(kTextLeague));
    if (!league) return kBlank;
    return key == QLatin1String("national tv money") ? ConvertMoneyToString(league->sharedMoneyPool)
                                                     : Num(league->moneyPoolCountdown);
  }
  if (key == QLatin1String("month") || key == QLatin1String("month previous")) {
    const QDate today = WorldDate();
    if (!today.isValid()) return kBlank;
    int month = today.month();
    // January is followed back to December: month 1 gives 12, month 7 gives 6.
    if (key == QLatin1String("month previous")) month = month == 1 ? 12 : month - 1;
    return GetLongMonthName(month);
  }
  // An unknown key of this last group appears in the text as it is, which makes a misspelt token
  // visible.
  return key;
}

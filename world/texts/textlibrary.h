#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>
#include <cstddef>
#include <functional>

class CContract;
class CGame;
class CLeague;
class CPerson;
class CPlayer;
class CTeam;
class QXmlStreamAttributes;

// Kinds of the objects a text request carries.
enum TextObjectKind : int {
  kTextGame = 1,
  kTextPlayer = 2,
  kTextPerson = 7,  // a player or a staff member
  kTextTeam = 8,
  kTextString = 9,
  kTextLeague = 11,
  kTextContract = 12,
  kTextPerson13 = 13,  // 13 to 15 count as persons in the person lookup
  kTextPerson14 = 14,
  kTextPerson15 = 15,
  kTextNone = 16
};

// One object of a text request. Players and staff members are held through their person part,
// so a kind-2 and a kind-7 slot read the same address.
class CTextObject {
 public:
  CTextObject() = default;
  CTextObject(std::nullptr_t) {}
  CTextObject(const CGame* game) : m_object(game) {}
  CTextObject(const CPerson* person) : m_object(person) {}
  CTextObject(const CTeam* team) : m_object(team) {}
  CTextObject(const QString* text) : m_object(text) {}
  CTextObject(const CLeague* league) : m_object(league) {}
  CTextObject(const CContract* contract) : m_object(contract) {}
  const void* Get() const { return m_object; }
  bool operator==(const CTextObject& other) const { return m_object == other.m_object; }

 private:
  const void* m_object = nullptr;
};

// The objects of the lookup in progress: ten slots, of which a request fills the first six.
struct CTextContext {
  static constexpr int kSlots = 10;
  static constexpr int kRequestSlots = 6;
  CTextObject objects[kSlots];
  int kinds[kSlots];
  // How many slots hold a person (kind 7), when the writer of the slots counted them; -1 when not
  // known (a context filled by hand): the person lookup then counts them itself.
  int personCount = -1;

  CTextContext() { Reset(); }
  void Reset();
};

// When set, every picked text starts with "[category-entry] ". The program start copies the
// trace switch into it once.
extern bool g_TextEntryTags;

struct CTextCondition {
  qint32 id = 0;
  double value = 0.0;
};

// The "[%key]" tokens of a text, found once: where each stands, which group of values and which
// object it asks for, and whether an earlier token of the same text already gives its value.
struct CTextToken {
  qint32 open = 0;  // the token is text[open .. close]
  qint32 close = 0;
  qint32 sameAs = -1;  // an earlier token of the same text, whose value it takes
  qint32 group = 0;    // the value group, chosen by the words of the key
  qint32 number = 0;   // the object number taken out of the key; 0 none
  qint32 code = -1;    // the key among its group's keys, where the group names them
  QString key;         // lower case, the number mark taken out
};
struct CTextTemplate {
  QString source;  // the text the tokens were found in, sharing its data
  QVector<CTextToken> tokens;
  qint32 plainSize = 0;  // the characters of the source outside its tokens
  bool ready = false;
};

// One text variant of a category.
class CTextEntry {
 public:
  CTextEntry() { ResetForGame(); }
  ~CTextEntry();
  CTextEntry(const CTextEntry&) = delete;
  CTextEntry& operator=(const CTextEntry&) = delete;

  // Stores the text unescaped: \" becomes ", \' becomes ' and "(nl)(nl)" becomes "<br><br>".
  void SetText(const QString& text);
  const QString& GetText() const { return text; }
  // Fresh per-game state; an entry with a per-game chance draws whether it is available.
  void ResetForGame();
  // Counts a pick and gives the text.
  void Use(QString& out);
  // Counts a pick: its uses and both used marks.
  void CountUse();
  bool HasConditions() const { return !conditions.isEmpty(); }
  // Finds the tokens of the text, unless they were found in this text already. The text may have
  // been set again since its tokens were found: then its data is not shared.
  void PrepareTokens() {
    if (!tokens.ready || !tokens.source.isSharedWith(text)) FindTextTokens();
  }
  // Finds the tokens of the text as it is now.
  void FindTextTokens();

  qint32 id = 0;
  qint32 categoryId = 0;
  QString text;
  QList<CTextCondition*> conditions;  // owned
  QList<CTextEntry*> exclusions1;     // not owned
  QList<CTextEntry*> exclusions2;     // not owned
  double gameChance = -1.0;           // percent; -1 always available
  bool oncePerX1 = false;
  bool oncePerX2 = false;
  qint32 uses = 0;
  bool enabled = true;
  bool usedMark1 = false;
  bool usedMark2 = false;
  qint16 conditionState = -1;  // during one lookup: -1 not tested, 0 failed, 1 passed
  CTextTemplate tokens;        // found when the library loads (again if the text changed)
  // The other entries of its category whose exclusion lists name its id: a pick of it disables
  // them. Found when the library loads (TEXT_CATEGORY::PrepareSelection).
  QVector<CTextEntry*> namedBy;
};

// A category of text variants, asked for by its id.
class TEXT_CATEGORY {
 public:
  explicit TEXT_CATEGORY(qint32 categoryId) : id(categoryId) {}
  ~TEXT_CATEGORY();
  TEXT_CATEGORY(const TEXT_CATEGORY&) = delete;
  TEXT_CATEGORY& operator=(const TEXT_CATEGORY&) = delete;

  void ResetForGame();
  // A uniform random order of the entries (Fisher-Yates over the global generator).
  void Shuffle();
  // Finds each entry's namedBy list once; the selection then reads it in place of a walk over
  // every entry's exclusion lists. The entries and their exclusions are final.
  void PrepareSelection();
  // Picks one entry for the context and gives its text with the tokens filled in, or the
  // failure text when none can serve.
  void get_text(CTextContext& context, QString& out);
  bool CheckConditions(CTextEntry& entry) const;

  // The n-th object (from 1) of a kind in the context; the league falls back to the league of
  // the first team with one, a person to the players and the kinds 13 to 15.
  const void* FindObject(int kind, int n) const;
  const void* FindFirstObject(int kind) const { return FindNth(kind, 1); }
  const void* FindNth(int kind, int n) const;  // no fallback
  const CPerson* FindPerson(int n) const;
  const CPlayer* FindFirstPlayer() const;  // the first kind-2 object that is a player
  // The person of a token's object number: the n-th person, else (or for 0) the first.
  const CPerson* PersonOf(int n) const {
    const CPerson* person = n > 0 ? FindPerson(n) : nullptr;
    return person ? person : FindPerson(1);
  }

  // Replaces every "[%key]" of the text; inserted values are not searched again.
  void ReplaceTokens(QString& text) const;
  // The entry's text with its tokens replaced, as ReplaceTokens gives it; the tokens are found
  // once per text.
  void FillEntryTokens(CTextEntry& entry, QString& out) const {
    entry.PrepareTokens();
    // With tokens the filled text replaces `out` whole; without, it is the source.
    if (entry.tokens.tokens.isEmpty())
      out = entry.tokens.source;
    else
      FillTokens(entry.tokens, out);
  }
  QString get_replacement_team(QString key) const;
  QString get_replacement_person(QString key) const;
  QString get_replacement_league(QString key) const;
  QString get_replacement_player(QString key) const;
  QString get_replacement_game(const QString& key) const;
  QString get_replacement_stats(const QString& key) const;
  QString get_replacement_injury(const QString& key) const;
  QString get_replacement_other(const QString& key) const;
  // The token's value: its group's replacement for its key and object number.
  QString TokenValue(const CTextToken& token) const;
  // Replaces the found tokens of found.source; `text` becomes the result (unchanged without tokens).
  void FillTokens(const CTextTemplate& found, QString& text) const;

  qint32 id;
  QList<CTextEntry*> entries;  // owned
  qint32 index = -1;
  qint32 lastId = -1;
  bool hasConditional = false;
  bool selectionPrepared = false;         // the entries' namedBy lists are found
  bool hasChecked = false;                // found with them: some entry has exclusions or conditions
  const CTextContext* context = nullptr;  // the context of the call in progress

 private:
  // The groups' replacements for a key whose object number `n` was taken out (0 none).
  QString TeamValue(const QString& key, int n, qint32 code) const;    // code: the key's TeamKeyOf
  QString PersonValue(const QString& key, int n, qint32 code) const;  // code: the key's PersonKeyOf
  QString LeagueValue(const QString& key, int n) const;
  QString PlayerValue(const QString& key, int n) const;
};

// The six (object, kind) pairs of a request, as a recording fake sees them.
struct CTextRequest {
  int category = 0;
  CTextObject objects[CTextContext::kRequestSlots];
  int kinds[CTextContext::kRequestSlots];
};
// Stands in for the library when set: it receives every request and its result is the text.
using TextRequestHandler = std::function<QString(const CTextRequest&)>;

// The loaded template file "english.xml".
class CTextLibrary {
 public:
  CTextLibrary();
  ~CTextLibrary();
  CTextLibrary(const CTextLibrary&) = delete;
  CTextLibrary& operator=(const CTextLibrary&) = delete;

  // Reads "english.xml" from the "text" folder of the custom data folder. False with *error
  // set (file and line) when the folder or the file is missing or the file is damaged; the
  // library then stays as it was. On success the per-game reset runs.
  bool Load(QString* error = nullptr);
  // The same from a given folder (the one that holds "english.xml").
  bool LoadFromFolder(const QString& folder, QString* error = nullptr);
  void Clear();
  // Fresh per-game selection state of every category: the game set-up runs it before every game.
  void ResetForGame();

  // The first category (file order) with that id; null when none.
  TEXT_CATEGORY* FindCategory(int categoryId) const {
    if (categoryId >= 0 && categoryId < kDirectIds)
      return categoryId < categoryByDirectId.size() ? categoryByDirectId.at(categoryId) : nullptr;
    return categoryById.value(categoryId, nullptr);
  }
  const QList<TEXT_CATEGORY*>& Categories() const { return categories; }
  const QString& FileVersion() const { return fileVersion; }

  // One text of category `category` for up to six objects; pairs not needed are (null, 16).
  // Uses the global library; without one (no game open) or without the category the text is
  // "#Error: category not found". The result is one of ten strings used in turn: callers copy it.
  static const QString& GetText(int category, CTextObject object1 = {}, int kind1 = kTextNone, CTextObject object2 = {},
                                int kind2 = kTextNone, CTextObject object3 = {}, int kind3 = kTextNone,
                                CTextObject object4 = {}, int kind4 = kTextNone, CTextObject object5 = {},
                                int kind5 = kTextNone, CTextObject object6 = {}, int kind6 = kTextNone);
  // The same for a request laid out as its six pairs.
  static const QString& GetText(const CTextRequest& request);
  // The same text as a string of the caller's own, outside the ring: for a caller that keeps it,
  // a copy out of the ring would share the data and leave the ring nothing to refill in place.
  static QString TakeText(const CTextRequest& request);
  // Tests: routes every request to `handler` instead (an empty handler restores the library).
  static void SetRequestHandler(TextRequestHandler handler);

  // Creates the global library for a new or loaded game, destroying the old one, and loads it.
  // The library exists afterwards even when loading fails (it is then empty).
  static bool CreateForGame(QString* error = nullptr);
  // Destroys the global library (closing a game).
  static void Destroy();

 private:
  // Fills `out` with the request's text (the handler's when one is set).
  static void FillText(const CTextRequest& request, QString& out);

  QString fileVersion;
  QList<TEXT_CATEGORY*> categories;  // owned, file order
  // The first category of each id: those below kDirectIds in a table by id (a request's category
  // is one look-up), the others by hash.
  static constexpr int kDirectIds = 1024;
  QVector<TEXT_CATEGORY*> categoryByDirectId;
  QHash<int, TEXT_CATEGORY*> categoryById;
  CTextContext context;
};

// The one library of the open game; null while none is loaded.
extern CTextLibrary* g_TextLibrary;

// Reader of the template file: an element loop over the XML stream that fills a category list.
class CTextFileReader {
 public:
  CTextFileReader(QList<TEXT_CATEGORY*>& categories, QString& fileVersion)
      : m_categories(categories), m_fileVersion(fileVersion) {}

  // Reads folder/fileName. False with *error naming the file (and the line of an XML error).
  bool ReadFile(const QString& folder, const QString& fileName, QString* error);

  void StartElement(const QString& name, const QXmlStreamAttributes& attributes);
  void EndElement(const QString& name);
  void AppendCharacters(const QString& text);

 private:
  CTextEntry* FindEntryById(qint32 entryId) const;

  QList<TEXT_CATEGORY*>& m_categories;
  QString& m_fileVersion;
  TEXT_CATEGORY* m_category = nullptr;
  CTextEntry* m_entry = nullptr;
  bool m_collecting = false;
  QString m_collected;
};

// The text library: its categories and entries, loading and the per-game reset.
#include "world/texts/textlibrary.h"

#include <QDir>
#include <cmath>
#include <utility>

#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"

CTextLibrary* g_TextLibrary = nullptr;

namespace {
const QString kTextFileName = QStringLiteral("english.xml");
}  // namespace

void CTextContext::Reset() {
  for (int i = 0; i < kSlots; ++i) {
    objects[i] = CTextObject();
    kinds[i] = kTextNone;
  }
  // Tells the person lookup to count the slots itself, as nobody has counted them yet.
  personCount = -1;
}

// --- Entries and categories ---

CTextEntry::~CTextEntry() { qDeleteAll(conditions); }

void CTextEntry::SetText(const QString& value) {
  text = value;
  text.replace(QLatin1String("\\\""), QLatin1String("\""));
  text.replace(QLatin1String("\\'"), QLatin1String("'"));
  // Just pairs are replaced: three marks in a row become "<br><br>(nl)".
  text.replace(QLatin1String("(nl)(nl)"), QLatin1String("<br><br>"));
}

void CTextEntry::ResetForGame() {
  uses = 0;
  usedMark1 = usedMark2 = false;
  if (gameChance > 0.0) {
    const double u = RandUnit();
    // Both sides are in millionths: a chance of 12.5 percent gives 125000, so a draw of up to
    // 0.125 enables the entry.
    enabled = std::trunc(gameChance * 10000.0) >= u * 1000000.0;
    // An entry with a per-game chance counts as once-only in both ways, whatever the file says.
    oncePerX1 = oncePerX2 = true;
  } else {
    enabled = true;
  }
}

TEXT_CATEGORY::~TEXT_CATEGORY() { qDeleteAll(entries); }

void TEXT_CATEGORY::ResetForGame() {
  index = -1;
  for (CTextEntry* entry : qAsConst(entries)) {
    entry->ResetForGame();
    // This flag is set here but not cleared, so it holds from the first reset on.
    if (entry->HasConditions() || entry->gameChance > 0.0) hasConditional = true;
  }
  lastId = -1;
}

void TEXT_CATEGORY::PrepareSelection() {
  hasChecked = false;
  for (CTextEntry* named : qAsConst(entries)) {
    if (!named->exclusions1.isEmpty() || !named->exclusions2.isEmpty() || named->HasConditions()) hasChecked = true;
    // Emptied first, so that a second run does not list an entry twice.
    named->namedBy.clear();
    for (CTextEntry* other : qAsConst(entries)) {
      if (other->id == named->id) continue;
      const auto names = [&](const QList<CTextEntry*>& list) {
        for (const CTextEntry* listed : list)
          if (listed->id == named->id) return true;
        return false;
      };
      // Turns the exclusions round: if entry 7 names entry 3, entry 3 gets 7 in its namedBy. Ids
      // are compared, not pointers. Every pair of entries is looked at, which is why it is done
      // once at loading.
      if (names(other->exclusions1) || names(other->exclusions2)) named->namedBy.append(other);
    }
  }
  selectionPrepared = true;
}

void TEXT_CATEGORY::Shuffle() {
  for (int i = entries.size() - 1; i > 0; --i) {
    // The draw has to include i itself, otherwise no entry could stay in place and the order would
    // not be uniform.
    const int j = RandIndex(i + 1);
    if (j != i) entries.swapItemsAt(i, j);
  }
  index = 0;
}

// --- Library ---

CTextLibrary::CTextLibrary() { context.Reset(); }

CTextLibrary::~CTextLibrary() { Clear(); }

// Deleting a category deletes its entries and their conditions. Both look-up tables point to the
// same categories and must be emptied along with the list.
void CTextLibrary::Clear() {
  qDeleteAll(categories);
  categories.clear();
  categoryById.clear();
  categoryByDirectId.clear();
}

void CTextLibrary::ResetForGame() {
  for (TEXT_CATEGORY* category : qAsConst(categories)) {
    // The reset must run before the shuffle, as it sets the index to -1 and the shuffle then sets
    // it to 0.
    category->ResetForGame();
    category->Shuffle();
  }
}

bool CTextLibrary::Load(QString* error) {
  // The custom data folder's "text" folder takes the place of the one the game ships with.
  const QString customFolder = g_FolderList.value(VKR_CUST_DATA);
  QString textFolder;
  for (const QString& base : {customFolder, g_FolderList.value(VKR_APP_DATA)}) {
    QDir folder(base);
    // An empty path would make QDir use the working directory, so it is ruled out first. The first
    // "text" folder found is final: if the file is missing there, loading fails without a look at
    // the other folder.
    if (!base.isEmpty() && folder.cd(QStringLiteral("text"))) {
      textFolder = folder.absolutePath();
      break;
    }
  }
  if (textFolder.isEmpty()) {
    const QString message = QStringLiteral("%1: missing, no \"text\" folder").arg(kTextFileName);
    if (error) *error = message;
    if (g_trace_mode) TraceLog(QStringLiteral("Text templates - %1 in \"%2\"").arg(message, customFolder));
    return false;
  }
  return LoadFromFolder(textFolder, error);
}

bool CTextLibrary::LoadFromFolder(const QString& folder, QString* error) {
  // Read into a fresh list: a damaged file leaves the library as it was.
  QList<TEXT_CATEGORY*> read;
  QString version;
  CTextFileReader reader(read, version);
  QString message;
  if (!reader.ReadFile(folder, kTextFileName, &message)) {
    qDeleteAll(read);
    if (error) *error = message;
    if (g_trace_mode) TraceLog(QStringLiteral("Text templates - %1 in \"%2\"").arg(message, folder));
    return false;
  }
  // From here on nothing can fail, so the old categories may go.
  Clear();
  categories = std::move(read);
  for (TEXT_CATEGORY* category : qAsConst(categories)) {
    if (category->id >= 0 && category->id < kDirectIds) {
      if (categoryByDirectId.size() <= category->id) categoryByDirectId.resize(category->id + 1);
      // The first category with an id keeps the place. A later one with the same id stays in the
      // list and is owned, but FindCategory does not find it.
      if (!categoryByDirectId.at(category->id)) categoryByDirectId[category->id] = category;
    } else if (!categoryById.contains(category->id)) {
      categoryById.insert(category->id, category);
    }
    for (CTextEntry* entry : qAsConst(category->entries)) entry->PrepareTokens();
    category->PrepareSelection();
  }
  fileVersion = version;
  // Comes last, since it draws the chances and shuffles the entries of the finished categories.
  ResetForGame();
  return true;
}

bool CTextLibrary::CreateForGame(QString* error) {
  Destroy();
  // The global is set before loading, so it is there even when Load gives false.
  g_TextLibrary = new CTextLibrary();
  return g_TextLibrary->Load(error);
}

void CTextLibrary::Destroy() {
  delete g_TextLibrary;
  // Without this the next Destroy, which CreateForGame calls first, would delete the same library
  // again.
  g_TextLibrary = nullptr;
}

// The reader of the template file "english.xml".
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include "world/texts/textlibrary.h"

namespace {
// Whole numbers: text that is no number gives 0, as does a missing attribute.
qint32 IntAttribute(const QXmlStreamAttributes& attributes, const char* name) {
  return attributes.value(QLatin1String(name)).toInt();
}
double RealAttribute(const QXmlStreamAttributes& attributes, const char* name) {
  return attributes.value(QLatin1String(name)).toDouble();
}
}  // namespace

// Feeds each XML event to the handlers below, which fill the caller's list as they go. After a
// failure part way the list holds what was read up to there, and the caller must delete it, as
// LoadFromFolder does. `error` may be null.
bool CTextFileReader::ReadFile(const QString& folder, const QString& fileName, QString* error) {
  const QString path = QDir(folder).filePath(fileName);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    if (error) *error = fileName + (file.exists() ? QStringLiteral(": cannot be read") : QStringLiteral(": missing"));
    return false;
  }
  QXmlStreamReader xml(&file);
  // The loop also ends on an XML error, so hasError afterwards is what tells a damaged file from a
  // finished one.
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        StartElement(xml.name().toString(), xml.attributes());
        break;
      case QXmlStreamReader::EndElement:
        EndElement(xml.name().toString());
        break;
      case QXmlStreamReader::Characters:
        // One text may arrive in several pieces, so they are joined until the closing TXT.
        AppendCharacters(xml.text().toString());
        break;
      default:
        break;
    }
  }
  if (xml.hasError()) {
    if (error)
      *error = QStringLiteral("%1: damaged at line %2 (%3)")
                   .arg(fileName, QString::number(xml.lineNumber()), xml.errorString());
    return false;
  }
  return true;
}

// Searches all categories read so far, in file order, and gives the first entry with the id.
CTextEntry* CTextFileReader::FindEntryById(qint32 entryId) const {
  for (const TEXT_CATEGORY* category : m_categories)
    for (CTextEntry* entry : category->entries)
      if (entry->id == entryId) return entry;
  return nullptr;
}

void CTextFileReader::StartElement(const QString& name, const QXmlStreamAttributes& attributes) {
  // Any opening element stops the collecting. An element nested in a TXT therefore makes
  // EndElement store nothing for that TXT.
  m_collecting = false;
  if (name == QLatin1String("TXT")) {
    m_collecting = true;
    m_collected.clear();
    return;
  }
  const bool any = !attributes.isEmpty();
  if (name == QLatin1String("TEXT_FILE")) {
    if (any) m_fileVersion = attributes.value(QLatin1String("fileversion")).toString();
  } else if (name == QLatin1String("CAT")) {
    m_category = new TEXT_CATEGORY(any ? IntAttribute(attributes, "id") : 0);
    m_categories.append(m_category);
    // Keeps a condition or exclusion that stands before the new category's first OBJ from landing
    // on an entry of the category before.
    m_entry = nullptr;
  } else if (name == QLatin1String("OBJ")) {
    if (!m_category) return;
    m_entry = new CTextEntry();
    m_entry->categoryId = m_category->id;
    // Appended at once, so the category owns the entry even when it has no attributes and the
    // method returns early.
    m_category->entries.append(m_entry);
    if (!any) return;
    m_entry->id = IntAttribute(attributes, "id");
    if (attributes.hasAttribute(QLatin1String("text")))
      m_entry->SetText(attributes.value(QLatin1String("text")).toString());
    if (attributes.hasAttribute(QLatin1String("usage_chance_for_game"))) {
      const double chance = RealAttribute(attributes, "usage_chance_for_game");
      // A chance of 0 or less is stored as -1, which means available in every game, not switched
      // off.
      m_entry->gameChance = chance > 0.0 ? chance : -1.0;
    }
    if (attributes.hasAttribute(QLatin1String("only_once_per_x1")))
      m_entry->oncePerX1 = IntAttribute(attributes, "only_once_per_x1") != 0;
    if (attributes.hasAttribute(QLatin1String("only_once_per_x2")))
      m_entry->oncePerX2 = IntAttribute(attributes, "only_once_per_x2") != 0;
  } else if (name == QLatin1String("COND")) {
    if (!m_entry) return;
    // The entry takes ownership and deletes the condition in its destructor.
    auto* condition = new CTextCondition();
    if (any) {
      condition->id = IntAttribute(attributes, "id");
      condition->value = RealAttribute(attributes, "value");
    }
    m_entry->conditions.append(condition);
  } else if (name == QLatin1String("MUTEX1") || name == QLatin1String("MUTEX2")) {
    // Only entries read so far can be named; a "value" attribute is not part of the format.
    if (!m_entry || !any) return;
    CTextEntry* excluded = FindEntryById(IntAttribute(attributes, "dont_use_id"));
    // An id not found is passed over without an error.
    if (!excluded) return;
    (name == QLatin1String("MUTEX1") ? m_entry->exclusions1 : m_entry->exclusions2).append(excluded);
  }
}

void CTextFileReader::EndElement(const QString& name) {
  if (name == QLatin1String("TXT")) {
    // An empty TXT leaves a text set by the "text" attribute in place; one with content replaces
    // it.
    if (m_collecting && m_entry && !m_collected.isEmpty()) m_entry->SetText(m_collected);
    m_collecting = false;
    m_collected.clear();
  } else if (name == QLatin1String("OBJ")) {
    // Conditions and exclusions after the closing OBJ are ignored. The category stays open until
    // the next CAT.
    m_entry = nullptr;
  }
}

void CTextFileReader::AppendCharacters(const QString& text) {
  // Characters outside a TXT, such as the line breaks between elements, are dropped.
  if (m_collecting) m_collected += text;
}

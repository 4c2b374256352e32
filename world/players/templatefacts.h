#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

#include "world/records/store/fwd.h"

// Facts read from the names of the player templates (style words and the like), kept by template
// index: a template's facts are read again only when its name has changed, so that a lineup's
// players do not search the same name over and over. The reader must look at the name alone.
class TemplateFacts {
 public:
  using Reader = quint8 (*)(const CPlayerTemplate& archetype);
  explicit TemplateFacts(Reader read) : read_(read) {}

  // The reader's answer for the template at `index`; 0 when there is none.
  quint8 Of(int index);

 private:
  struct Entry {
    QString name;
    quint8 facts = 0;
    bool read = false;
  };
  static constexpr int kMaxKept = 4096;  // templates further on are read every time

  Reader read_;
  std::vector<Entry> entries_;
};

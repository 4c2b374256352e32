#pragma once
#include <QString>

// Results of a text operation handed out in turn, so that one line can be built from several
// calls: a result stays valid until the operation has run N more times.
template <int N>
class TextRing {
 public:
  QString& Next() {
    QString& text = m_texts[m_next];
    if (++m_next == N) m_next = 0;
    return text;
  }

 private:
  QString m_texts[N];
  int m_next = 0;
};

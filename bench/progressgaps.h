#pragma once
#include <QElapsedTimer>
#include <QString>
#include <string>

#include "world/fictional/fictionalprogress.h"

// The longest time between two progress calls of one run.
class GapMeter {
 public:
  void Start() {
    m_clock.start();
    m_last = 0;
  }
  // `next` names the call that ends the gap.
  void Mark(const QString& next = QStringLiteral("end")) {
    const qint64 now = m_clock.nsecsElapsed();
    if (now - m_last > m_longest) {
      m_longest = now - m_last;
      m_before = next;
    }
    m_last = now;
  }
  FictionalProgress Progress() {
    return {[this](int) { Mark(QStringLiteral("open")); }, [this](int, const QString& text) { Mark(text); },
            [this] { Mark(QStringLiteral("close")); }};
  }
  double LongestMs() const { return m_longest / 1e6; }
  // The longest gap and the call that ended it, as a benchmark label.
  std::string Label() const { return QStringLiteral("longest gap before %1").arg(m_before).toStdString(); }

 private:
  QElapsedTimer m_clock;
  qint64 m_last = 0;
  qint64 m_longest = 0;
  QString m_before;
};

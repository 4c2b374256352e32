// Every progress dialog the shell opens, as it opens: its maximum and each value its bar showed,
// in order, with the time of each by `clock` (0 without one).
#pragma once
#include <QChildEvent>
#include <QEvent>
#include <QObject>
#include <QProgressBar>
#include <functional>
#include <utility>
#include <vector>

#include "ui/shell/progressdialog.h"

class ProgressDialogWatch : public QObject {
 public:
  struct Bar {
    int maximum = 0;
    std::vector<int> values;
    std::vector<qint64> times;
  };
  explicit ProgressDialogWatch(QObject* shell, std::function<qint64()> clock = {}) : m_clock(std::move(clock)) {
    shell->installEventFilter(this);
  }
  std::vector<Bar> bars;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ChildPolished) return false;
    auto* dialog = qobject_cast<ProgressDialog*>(static_cast<QChildEvent*>(event)->child());
    if (!dialog || !dialog->bar || dialog->property("watched").toBool()) return false;
    dialog->setProperty("watched", true);
    const size_t index = bars.size();
    bars.push_back({dialog->bar->maximum(), {}, {}});
    connect(dialog->bar, &QProgressBar::valueChanged, this, [this, index](int value) {
      if (index >= bars.size()) return;  // the bars were cleared while the dialog stayed open
      bars[index].values.push_back(value);
      bars[index].times.push_back(m_clock ? m_clock() : 0);
    });
    return false;
  }

 private:
  std::function<qint64()> m_clock;
};

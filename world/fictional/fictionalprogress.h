#pragma once
#include <QString>
#include <functional>

// How the world work of the fictional-world wizard reports to a progress display. Every member
// may be empty. The caller lets pending events run in `update`; the work calls it often enough
// that no two calls lie more than a few tens of milliseconds apart.
struct FictionalProgress {
  std::function<void(int total)> open;
  std::function<void(int value, const QString& text)> update;
  std::function<void()> close;

  void Open(int total) const {
    if (open) open(total);
  }
  void Update(int value, const QString& text) const {
    if (update) update(value, text);
  }
  void Close() const {
    if (close) close();
  }
};

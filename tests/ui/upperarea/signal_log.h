#pragma once
// Records every emission of one signal with its arguments, for the top bar's tests (QtTest's
// spy is not linked).
#include <QList>
#include <QObject>
#include <QVariant>

class SignalLog {
 public:
  template <class T, class... A>
  SignalLog(T* sender, void (T::*signal)(A...)) {
    QObject::connect(sender, signal, &m_context,
                     [this](A... args) { calls.append(QVariantList{QVariant::fromValue(args)...}); });
  }
  SignalLog(const SignalLog&) = delete;
  SignalLog& operator=(const SignalLog&) = delete;

  int count() const { return calls.size(); }
  bool isEmpty() const { return calls.isEmpty(); }
  const QVariantList& first() const { return calls.first(); }
  const QVariantList& last() const { return calls.last(); }
  const QVariantList& at(int i) const { return calls.at(i); }
  QVariantList takeFirst() { return calls.takeFirst(); }
  QVariantList takeLast() { return calls.takeLast(); }
  void clear() { calls.clear(); }
  QList<QVariantList>::const_iterator begin() const { return calls.begin(); }
  QList<QVariantList>::const_iterator end() const { return calls.end(); }

  QList<QVariantList> calls;

 private:
  QObject m_context;  // the connection ends with the log
};

#pragma once
// Records every emission of one signal with its arguments, for the top bar's tests (QtTest's
// spy is not linked).
#include <QList>
#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>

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

// Makes a log of `signal` on the sender a test hands it later: for tables of signals.
template <class T>
using SignalLogMaker = std::function<std::unique_ptr<SignalLog>(T*)>;
template <class T, class... A>
SignalLogMaker<T> LogMaker(void (T::*signal)(A...)) {
  return [signal](T* sender) { return std::make_unique<SignalLog>(sender, signal); };
}

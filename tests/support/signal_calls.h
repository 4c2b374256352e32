#pragma once
#include <QList>
#include <QObject>
#include <QVariant>
#include <memory>

// The arguments of every emission of one of the sender's signals (its own or one it inherits),
// in order, each as a list of QVariants.
template <class Sender, class Owner, class... Args>
std::shared_ptr<QList<QList<QVariant>>> RecordCalls(Sender* sender, void (Owner::*signal)(Args...)) {
  auto calls = std::make_shared<QList<QList<QVariant>>>();
  QObject::connect(static_cast<Owner*>(sender), signal,
                   [calls](Args... args) { calls->append(QList<QVariant>{QVariant(args)...}); });
  return calls;
}

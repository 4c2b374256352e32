#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>

// Runs the event loop until `done` holds or `ms` have passed; whether it holds.
template <typename Done>
bool RunEventsUntil(Done done, int ms = 20000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

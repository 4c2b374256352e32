#pragma once
// The progress of a manager's move relayed to a widget's progress signals, with the event loop
// run at each step so that the window stays alive through the scouting pass.
#include <QCoreApplication>

#include "world/staff/humanmanagers.h"

template <class Sender>
ManagerMoveCallbacks EventLoopMoveProgress(Sender* sender) {
  ManagerMoveCallbacks callbacks;
  callbacks.openProgress = [sender](int steps) {
    emit sender->OpenProgressBar(steps);
    QCoreApplication::processEvents();
  };
  callbacks.updateProgress = [sender](int step, const QString& text) {
    emit sender->UpdateProgressBar(step, text);
    QCoreApplication::processEvents();
  };
  callbacks.closeProgress = [sender] { emit sender->CloseProgressBar(); };
  callbacks.idle = [] { QCoreApplication::processEvents(); };
  return callbacks;
}

/*
 * Runs the linked Google Tests under a QApplication with a temporary home and the offscreen
 * platform, unless the environment already sets either one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/window/screengroups.h"

int main(int argc, char** argv) {
  QTemporaryDir home;
  if (qEnvironmentVariableIsEmpty("VKR_HOME")) qputenv("VKR_HOME", home.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegisterScreenGroups();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

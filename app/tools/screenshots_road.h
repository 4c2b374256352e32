#pragma once
#include <QString>

class QWidget;
class BaseScreen;

// Walks the main road a new user takes in the program's window `window` (its screen manager
// `manager`, just started) and writes one picture per step into `folder` as
// "road-NN-<step>-<width>x<height>.png": quick start of the shipped world, leagues, manager, home,
// roster views, lineup, tactics, a contract and a trade offer, a week, a live game and its box
// score, save, close and load. Each step that cannot be walked is printed; their count.
int WalkMainRoad(QWidget& window, BaseScreen& manager, const QString& folder);

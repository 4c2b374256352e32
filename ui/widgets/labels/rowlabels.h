#pragma once

class QLabel;
class QWidget;

// A plain-text row label of a boxed panel in the row or the alternate-row style.
QLabel* NewRowLabel(QWidget* parent, bool alternate);

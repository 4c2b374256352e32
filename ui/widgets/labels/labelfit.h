#pragma once

class QLabel;
class QString;

// Fits a one-line label's text to its width, once its text and geometry are set: a text wider
// than the label is cut at its end with an ellipsis and the whole text goes to the tool tip. In a
// rich text the text of its first link is cut (the link's target stays). A text that fits, or a
// word-wrapped label, is left as it is.
void FitLabelText(QLabel* label);

// The label's whole text: what FitLabelText cut, else the text it shows.
QString WholeLabelText(const QLabel* label);

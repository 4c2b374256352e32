#pragma once
// Small helpers of the fictional-world wizard's pages: find-or-make children by object name, so
// a page built again reuses its widgets, and labels filled as plain or rich text.
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QComboBox;

namespace wizard {

// The nations of the world for the wizard's nation lists: those producing top players first,
// then the others, each group by name (a leading "The " ignored), with their flags as icons.
struct NationEntry {
  QIcon flag;
  QString name;
  int index = -1;  // position in the nation list
};
struct NationList {
  QList<NationEntry> major;
  QList<NationEntry> other;
};
NationList SortedNations();
// Appends the entries to `combo`: the major group, a separator, the others; data the index.
void FillNationCombo(QComboBox* combo, const NationList& nations);

// The direct child of `parent` of class T named `name`; a new one when there is none.
template <class T>
T* Child(QWidget* parent, const QString& name) {
  if (T* found = parent->findChild<T*>(name, Qt::FindDirectChildrenOnly)) return found;
  auto* made = new T(parent);
  made->setObjectName(name);
  return made;
}

// A label showing `text` as plain text (typed names never turn into markup), shown.
inline void PlainLabel(QLabel* label, const QString& text, const QRect& geometry, bool wordWrap) {
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(wordWrap);
  label->setText(text);
  label->setGeometry(geometry);
  label->show();
}

// A label showing one of the wizard's own texts with line breaks ("<br>"), word-wrapped, shown.
inline void RichLabel(QLabel* label, const QString& text, const QRect& geometry) {
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setText(text);
  label->setGeometry(geometry);
  label->show();
}

}  // namespace wizard

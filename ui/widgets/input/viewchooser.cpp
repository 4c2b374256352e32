/*
 * Maps between view codes and chooser rows by filtering the entry table for blind mode on every
 * call. Fill adds separators as rows of their own, so positions count them too.
 */
#include "ui/widgets/input/viewchooser.h"

#include <QComboBox>
#include <QCoreApplication>

QList<const ViewChoice*> ViewChoices::Offered(bool blind) const {
  QList<const ViewChoice*> offered;
  for (int i = 0; i < m_count; ++i)
    if (!blind || !m_entries[i].detailed) offered << &m_entries[i];
  return offered;
}

int ViewChoices::ViewAt(int position, bool blind) const {
  const QList<const ViewChoice*> offered = Offered(blind);
  return position >= 0 && position < offered.size() ? offered.at(position)->view : -1;
}

int ViewChoices::PositionOf(int view, bool blind) const {
  // Separators carry -1, so a negative code would otherwise match the first of them.
  if (view < 0) return -1;
  const QList<const ViewChoice*> offered = Offered(blind);
  for (int i = 0; i < offered.size(); ++i)
    if (offered.at(i)->view == view) return i;
  return -1;
}

void ViewChoices::Fill(QComboBox& box, bool blind) const {
  box.clear();
  for (const ViewChoice* choice : Offered(blind)) {
    if (choice->text)
      box.addItem(QCoreApplication::translate(m_context, choice->text));
    else
      box.insertSeparator(box.count());
  }
}

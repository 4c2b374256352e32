#pragma once
#include <QList>
#include <cstddef>

class QComboBox;

// One entry of a table-view chooser: its text (null for a separator), the view code it stands for
// (-1 at a separator) and whether blind mode, which hides the detailed ratings, leaves it out.
struct ViewChoice {
  const char* text;
  int view;
  bool detailed;
};

// A view chooser's entries in order, as offered with or without blind mode.
class ViewChoices {
 public:
  template <std::size_t N>
  ViewChoices(const ViewChoice (&entries)[N], const char* textContext)
      : m_entries(entries), m_count(static_cast<int>(N)), m_context(textContext) {}

  // The view code at a chooser position; -1 for a separator or a position without an entry.
  int ViewAt(int position, bool blind) const;
  // The chooser position of a view code; -1 when the chooser does not offer it.
  int PositionOf(int view, bool blind) const;
  // Clears the box and fills it with the offered entries and separators, the texts translated in
  // the chooser's context.
  void Fill(QComboBox& box, bool blind) const;

 private:
  QList<const ViewChoice*> Offered(bool blind) const;

  const ViewChoice* m_entries;
  int m_count;
  const char* m_context;
};

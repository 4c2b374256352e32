#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <functional>

class CMessage;
class QTreeWidgetItem;

// The message lists of the inbox, the league news and the team news.
inline const QColor kNewsSelectedColour(147, 15, 15);
inline const QColor kNewsReadColour(150, 150, 150);
inline const QColor kNewsUnreadColour(0, 0, 0);
constexpr int kNewsDateWidth = 90;

// Whether a list gives the message a row: DUD stories and removed messages stay out.
bool IsNewsRow(const CMessage* message);
// The rows of the listed messages that have one: the plain subject in `column`, the date in the next
// ("Today" on the world date, else dd/MM/yyyy), the message id as column 0's user data, and both
// columns in `colour` of the message unless that is invalid.
QList<QTreeWidgetItem*> NewNewsRows(const QList<CMessage*>& messages, int column, const QString& todayText,
                                    const std::function<QColor(const CMessage&)>& colour);
// The rows of the listed news-network reports (undeleted DUD stories): the plain subject in column
// 0 and the message id as its user data.
QList<QTreeWidgetItem*> NewReportRows(const QList<CMessage*>& messages);
// Line feeds of a stored body shown as line breaks; the rest is the body's own markup.
QString NewsBodyHtml(QString body);

class CPersonal;
class ComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;
class Table;

// A plain-text label named `name`, child of `parent`: the news pages' bars, panels and captions.
QLabel* NewNewsLabel(QWidget* parent, const char* name);

// The page that the league news and the team news share: the messages of one filter on the left,
// newest first, the message shown on the right, and the four buttons along the bottom. The screen
// builds it, connects the buttons and the list to its slots and fills `messages`; the page lists
// them and shows `message`, which reads the manager's entry for it.
struct NewsPage {
  static constexpr int kAllMessages = 2010;  // the filter code of every message
  // The filter code of a filter box item, and the item of a code (0 for a code without one).
  static int FilterCode(int index);
  static int FilterItem(int code);

  CPersonal* manager = nullptr;  // fetched again by every refresh
  QList<CMessage*> messages;     // listed by the last refresh, newest first
  qint32 message = -1;           // the id of the message shown; -1 none
  qint32 filter = kAllMessages;
  qint32 currentRow = 0;
  int rowCount = 0;  // rows of the last refresh

  QPushButton* deleteButton = nullptr;
  QPushButton* deleteAllButton = nullptr;
  QPushButton* readAllButton = nullptr;
  QPushButton* respondButton = nullptr;
  ComboBox* filterBox = nullptr;
  Table* table = nullptr;
  QLabel* footerLabel = nullptr;
  QLabel* idValue = nullptr;
  QLabel* statusLabel = nullptr;
  QLabel* typeLabel = nullptr;
  QLabel* subjectLabel = nullptr;
  QLabel* dateLabel = nullptr;
  QScrollArea* textArea = nullptr;
  QLabel* textLabel = nullptr;

  // The widgets, children of `screen` in drawing order, the top bar's background first.
  void BuildNewsPage(QWidget* screen);
  void PlaceNewsPage(int width, int height);
  // Under the unread filter only the messages with an unread entry of the manager stay.
  void KeepUnreadIfFiltered();
  // The first listed message is shown when none is.
  void ChooseNewestIfNone();
  // The table refilled from `messages` under the column titles, the panel cleared and the message
  // shown, the footer counted and the remembered row scrolled to. True when showing the message
  // lowered the manager's unread count.
  bool FillNewsPage(const QString& subjectTitle, const QString& dateTitle);
  // A click in the list: the row remembered and the clicked message chosen.
  void ChooseNewsItem(QTreeWidgetItem* item);

 private:
  bool ShowNewsMessage(CMessage& shown);

  QLabel* topBar = nullptr;
  QLabel* subBar[2] = {};
  QLabel* bottomBar = nullptr;
  QLabel* listPanel = nullptr;
  QLabel* footerBackground = nullptr;
  QLabel* messagePanel = nullptr;
  QLabel* titleBar = nullptr;
  QLabel* idCaption = nullptr;
  QLabel* headerBackgrounds[2] = {};
  QLabel* captions[4] = {};
};

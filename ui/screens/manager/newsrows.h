#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <functional>

class CMessage;
class QTreeWidgetItem;

// The message lists of the inbox and the league news.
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
// Line feeds of a stored body shown as line breaks; the rest is the body's own markup.
QString NewsBodyHtml(QString body);

// The default skin's text files: the style templates of "sub_buttons.txt", the one palette of
// both files, and a rule in "default.qss" for every object name the built screens and dialogs set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTreeWidget>
#include <functional>
#include <map>

#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/skin/palette.h"
#include "world/staff/managerpost.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The raw reads and the program's own loaders below both get this folder, so the text that is
// scanned and the text that is applied come from the same files.
const QString kSkinFolder = TestSourceDir() + QStringLiteral("/data/skins/default");

// The order matters: index k here names entry k of the `texts` array in the first test, the loop
// there runs to 16, and its check for a filled path stops before 12. A key added or moved here has
// to be added or moved there too, and those two numbers kept in step.
const char* const kStyleKeys[] = {
    "style_normal",
    "style_active",
    "style_normal_no_team",
    "style_active_no_team",
    "style_disabled",
    "style_table_header_team_color",
    "style_table_header_normal",
    "style_upper_area_menu_quick",
    "style_upper_area_menu_button",
    "style_upper_area_menu",
    "style_header_team_color",
    "style_finish_today_button",
    "style_pbp",
    "style_shot_marker",
    "style_goal_marker",
    "style_goal_marker_text",
};

// Object names that need no look of their own. Keep this short: a name that shows anything
// belongs in the style sheet.
const QSet<QString> kUnstyledNames = {};

// A file that cannot be opened comes back empty, the same as an empty file. The fault scans find
// nothing in empty text, so a caller that expects no faults must first assert that the text is not
// empty.
QByteArray ReadSkinFile(const QString& name) {
  QFile file(QDir(kSkinFolder).filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WithoutComments(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
}

// The declaration blocks of a style sheet: the text between each pair of braces.
QStringList DeclarationBlocks(const QString& sheet) {
  // The pattern admits no brace inside a block, so a match is always an innermost pair. Text
  // without braces gives an empty list.
  QStringList blocks;
  const QString text = WithoutComments(sheet);
  QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\\{([^{}]*)\\}")).globalMatch(text);
  while (it.hasNext()) blocks << it.next().captured(1);
  return blocks;
}

// Every "#name" of the selectors (the text outside the braces).
QSet<QString> RuledNames(const QString& sheet) {
  QString selectors = WithoutComments(sheet);
  // The blocks go first because a colour looks just like an object name: in "#b { color: #F4F7FB;
  // }" what is left is "#b ", which gives "b" and not "F4F7FB".
  selectors.remove(QRegularExpression(QStringLiteral("\\{[^{}]*\\}")));
  QSet<QString> names;
  QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("#([A-Za-z0-9_]+)")).globalMatch(selectors);
  while (it.hasNext()) names.insert(it.next().captured(1));
  return names;
}

// Every class a selector names (the type part of each compound selector: "BoxRowLabel",
// "QLabel" of "QLabel#title", "QMenu" of "QMenu::item").
QSet<QString> RuledClasses(const QString& sheet) {
  QString selectors = WithoutComments(sheet);
  selectors.remove(QRegularExpression(QStringLiteral("\\{[^{}]*\\}")));
  QSet<QString> classes;
  // A class name must stand at the start or after white space, a comma or a combinator. In
  // "QLabel#title, QMenu::item" that gives QLabel and QMenu, while "title" follows "#" and "item"
  // follows ":" and so are passed over.
  const QRegularExpression type(QStringLiteral("(?:^|[\\s,>+~])([A-Za-z_][A-Za-z0-9_]*)"));
  QRegularExpressionMatchIterator it = type.globalMatch(selectors);
  while (it.hasNext()) classes.insert(it.next().captured(1));
  return classes;
}

// One line per colour literal of the declarations that is not a palette colour, and per font
// size below 11 px (or not in pixels). Placeholders, quoted texts and picture paths are no colours.
QStringList PaletteFaults(const QString& sheet) {
  // Within a block the faults come in the order of the scans, not of the text: first hex literals,
  // then rgb() and rgba(), then colour words and font sizes by declaration. A test that compares
  // the whole list relies on this.
  QStringList faults;
  // Qt's own list of colour names includes "transparent", which paints no colour, so it is taken
  // out and may be used freely. The names are lowered here and the words below are too, which
  // makes the match ignore case.
  const QSet<QString> named = [] {
    QSet<QString> set;
    for (const QString& n : QColor::colorNames()) set.insert(n.toLower());
    set.remove(QStringLiteral("transparent"));
    return set;
  }();
  for (QString block : DeclarationBlocks(sheet)) {
    // These three removals work on a copy of the block and must come before the scans. Without the
    // first, "url(x/#ABCDEF.png)" would be reported as a foreign colour; the other two do the same
    // for quoted text and for placeholders such as "[TEXTCOLOR]".
    block.remove(QRegularExpression(QStringLiteral("url\\([^)]*\\)")));
    block.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
    block.remove(QRegularExpression(QStringLiteral("\\[[A-Z_%]+\\]")));
    // The pattern takes hex runs of any length so that odd ones are seen and reported. Counting
    // the "#", sizes 4 and 7 are accepted, that is #RGB and #RRGGBB; an eight-digit literal is a
    // fault even if its colour is in the palette.
    QRegularExpressionMatchIterator hex = QRegularExpression(QStringLiteral("#[0-9A-Fa-f]+\\b")).globalMatch(block);
    while (hex.hasNext()) {
      const QString literal = hex.next().captured(0);
      const QColor colour(literal);
      if ((literal.size() != 4 && literal.size() != 7) || !IsSkinPaletteColour(colour)) faults << literal;
    }
    // Just the three colour numbers are compared, so a palette colour may be used at any opacity.
    // "rgba(1, 2, 3, 40)" is looked up as (1, 2, 3) and, when foreign, reported with its full
    // text.
    QRegularExpressionMatchIterator fn =
        QRegularExpression(QStringLiteral("rgba?\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)[^)]*\\)"))
            .globalMatch(block);
    while (fn.hasNext()) {
      const QRegularExpressionMatch m = fn.next();
      if (!IsSkinPaletteColour(QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())))
        faults << m.captured(0);
    }
    for (const QString& declaration : block.split(QLatin1Char(';'))) {
      // The first colon parts the property from its value, and only the value is searched for
      // colour words. The blank piece after the last semicolon has no colon and is skipped.
      const int colon = declaration.indexOf(QLatin1Char(':'));
      if (colon < 0) continue;
      const QString property = declaration.left(colon).trimmed();
      const QString value = declaration.mid(colon + 1);
      QRegularExpressionMatchIterator word = QRegularExpression(QStringLiteral("[A-Za-z]+")).globalMatch(value);
      while (word.hasNext()) {
        const QString w = word.next().captured(0).toLower();
        if (named.contains(w) && !IsSkinPaletteColour(QColor(w))) faults << w;
      }
      if (property == QLatin1String("font-size")) {
        // The value must be a whole number of pixels and nothing else. "11px" passes, "10px" is
        // too small, and "12pt" fails for its unit however large it is. The value keeps its
        // leading blank, which is why the report reads "font-size: 10px".
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^\\s*(\\d+)px\\s*$")).match(value);
        if (!size.hasMatch() || size.captured(1).toInt() < 11) faults << QStringLiteral("font-size:%1").arg(value);
      }
    }
  }
  return faults;
}

// One line per declaration block that puts text on a background below 4.5:1.
QStringList ContrastFaults(const QString& sheet) {
  QStringList faults;
  // The part before the property name keeps "color" from matching the tail of "background-color"
  // or "border-color", where a hyphen stands in front of it.
  const QRegularExpression text(QStringLiteral("(?:^|;|\\s)color\\s*:\\s*(#[0-9A-Fa-f]{6})"));
  const QRegularExpression background(QStringLiteral("(?:^|;|\\s)background-color\\s*:\\s*(#[0-9A-Fa-f]{6})"));
  for (const QString& block : DeclarationBlocks(sheet)) {
    const QRegularExpressionMatch t = text.match(block);
    const QRegularExpressionMatch b = background.match(block);
    // A pair is judged only if one block sets both colours as six-digit hex. Named colours,
    // placeholders, rgba() and a background inherited from another rule leave nothing to compare
    // here, so such a block is passed over. If a property is repeated, its first value counts.
    if (!t.hasMatch() || !b.hasMatch()) continue;
    const double ratio = ContrastRatio(QColor(t.captured(1)), QColor(b.captured(1)));
    if (ratio < 4.5) faults << QStringLiteral("%1 on %2 (%3)").arg(t.captured(1), b.captured(1)).arg(ratio, 0, 'f', 2);
  }
  return faults;
}

// The sorted object names in the widget tree of `root` (itself included) that have no "#name"
// rule and are not on the unstyled list; empty names and Qt's own "qt_" names do not count.
QStringList NamesWithoutRule(const QWidget& root, const QSet<QString>& ruled) {
  // A set, so a name shared by many widgets is listed once.
  QSet<QString> missing;
  // `findChildren` returns descendants at every depth but not the widget it is called on, so the
  // root is put in by hand.
  QList<const QWidget*> widgets{&root};
  for (const QWidget* child : root.findChildren<QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    if (!ruled.contains(name) && !kUnstyledNames.contains(name)) missing.insert(name);
  }
  // A set has no fixed order; sorting makes the result comparable with a literal list and the
  // messages stable from run to run.
  QStringList sorted = missing.values();
  sorted.sort();
  return sorted;
}

// Collects Qt's messages about style sheets it cannot parse while it lives.
struct ParseWarnings {
  // The handler is process-wide, so the one in place is kept and put back by the destructor. The
  // list of messages is not emptied here: whoever uses the guard clears `Seen()` before the step
  // it wants to judge.
  ParseWarnings() { previous = qInstallMessageHandler(&ParseWarnings::Handle); }
  ~ParseWarnings() { qInstallMessageHandler(previous); }
  // Qt takes a plain function pointer, so this is static and cannot reach an instance. Messages of
  // other kinds are not passed on to the previous handler while the guard lives.
  static void Handle(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QLatin1String("Could not parse"))) Seen() << message;
  }
  // One list for the whole process. It outlives the guard and would carry messages from one case
  // or test into the next without a clear.
  static QStringList& Seen() {
    static QStringList seen;
    return seen;
  }
  QtMessageHandler previous;
};

// The real sheet as the application's for the life of the guard.
struct AppliedSheet {
  // The old sheet is read in the initialiser, before the body replaces it. If the file is not
  // found the test is marked as failed but runs on.
  AppliedSheet() : previous(qApp->styleSheet()) {
    bool found = false;
    qApp->setStyleSheet(LoadSkinStyleSheet(kSkinFolder, &found));
    EXPECT_TRUE(found);
  }
  // The sheet belongs to the application, which the tests share, so it must not stay set for the
  // tests that follow.
  ~AppliedSheet() { qApp->setStyleSheet(previous); }
  QString previous;
};
}  // namespace

// Works in two halves: the raw file is checked for its keys, then the program's reader fills a
// `CSettings` from the same file and the resulting texts are checked.
TEST(SkinButtonStyles, SixteenKeysInOrderAndSkinPathFilledInTheFirstTwelve) {
  const QList<QByteArray> lines = ReadSkinFile(QStringLiteral("sub_buttons.txt")).split('\n');
  QStringList keys;
  for (const QByteArray& line : lines) {
    if (line.trimmed().isEmpty()) continue;
    // The key ends at the first " = ", so the style text after it may contain more of them. A line
    // without the separator is taken whole, which makes the comparison below fail and show that
    // line. It follows that a template must stay on one line.
    const int at = line.indexOf(" = ");
    keys << QString::fromLatin1(at < 0 ? line : line.left(at));
  }
  QStringList expected;
  for (const char* key : kStyleKeys) expected << QLatin1String(key);
  EXPECT_EQ(keys, expected);

  CSettings settings;
  ReadButtonStyles(kSkinFolder, &settings);
  const QString texts[] = {settings.style_normal,
                           settings.style_active,
                           settings.style_normal_no_team,
                           settings.style_active_no_team,
                           settings.style_disabled,
                           settings.style_table_header_team_color,
                           settings.style_table_header_normal,
                           settings.style_upper_area_menu_quick,
                           settings.style_upper_area_menu_button,
                           settings.style_upper_area_menu,
                           settings.style_header_team_color,
                           settings.style_finish_today_button,
                           settings.style_pbp,
                           settings.style_shot_marker,
                           settings.style_goal_marker,
                           settings.style_goal_marker_text};
  // The absence of the placeholder would also hold if no template named a picture at all. This
  // flag asks for the positive proof: the folder's absolute path has to appear in at least one of
  // the first twelve texts.
  bool pictureNamed = false;
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(kStyleKeys[k]);
    EXPECT_FALSE(texts[k].trimmed().isEmpty());
    // The last four are not filled at start-up: a picture there would keep the placeholder.
    EXPECT_FALSE(texts[k].contains(QLatin1String("[%SKINPATH]"), Qt::CaseInsensitive));
    if (k < 12 && texts[k].contains(QDir(kSkinFolder).absolutePath())) pictureNamed = true;
  }
  EXPECT_TRUE(pictureNamed);  // the FINISH TODAY style names its icon
}

// Each template, filled in as its users fill it, is a style sheet Qt can parse on the kind of
// widget it is set on.
TEST(SkinButtonStyles, FilledTemplatesParseOnTheirWidgets) {
  CSettings settings;
  ReadButtonStyles(kSkinFolder, &settings);
  // Fills a copy, so the templates in `settings` stay as read. The brackets are part of each
  // search text, so the order of the replacements does not matter: "[TEXT]" does not occur inside
  // "[TEXTCOLOR]", nor "[PRIMARY_COLOR]" inside "[PRIMARY_COLOR_HOVER]".
  auto fill = [](QString style) {
    return style.replace(QLatin1String("[PRIMARY_COLOR_HOVER]"), QLatin1String("#550000"))
        .replace(QLatin1String("[PRIMARY_COLOR]"), QLatin1String("#aa0000"))
        .replace(QLatin1String("[BGCOLOR]"), QLatin1String("rgba(12,34,56,100)"))
        .replace(QLatin1String("[TEXTCOLOR]"), QLatin1String("#ffffff"))
        .replace(QLatin1String("[BACKGROUND]"), QLatin1String("#aa0000"))
        .replace(QLatin1String("[BORDER]"), QLatin1String("#ffcc00"))
        .replace(QLatin1String("[TEXT]"), QLatin1String("#ffffff"));
  };
  // `key` serves the failure message, `style` points into `settings`, which must outlive the
  // table, and `make` builds a new widget of the kind that takes the style.
  const struct {
    const char* key;
    const QString* style;
    std::function<QWidget*()> make;
  } cases[] = {
      {"style_normal", &settings.style_normal, [] { return new QPushButton; }},
      {"style_active", &settings.style_active, [] { return new QPushButton; }},
      {"style_normal_no_team", &settings.style_normal_no_team, [] { return new QPushButton; }},
      {"style_active_no_team", &settings.style_active_no_team, [] { return new QPushButton; }},
      {"style_disabled", &settings.style_disabled, [] { return new QPushButton; }},
      {"style_table_header_team_color", &settings.style_table_header_team_color, [] { return new QTreeWidget; }},
      {"style_table_header_normal", &settings.style_table_header_normal, [] { return new QTreeWidget; }},
      {"style_upper_area_menu_quick", &settings.style_upper_area_menu_quick, [] { return new QLabel; }},
      {"style_upper_area_menu_button", &settings.style_upper_area_menu_button, [] { return new QPushButton; }},
      {"style_upper_area_menu", &settings.style_upper_area_menu, [] { return new QWidget; }},
      {"style_header_team_color", &settings.style_header_team_color, [] { return new QLabel; }},
      {"style_finish_today_button", &settings.style_finish_today_button, [] { return new QPushButton; }},
      {"style_pbp", &settings.style_pbp, [] { return new QLabel; }},
      {"style_shot_marker", &settings.style_shot_marker, [] { return new QLabel; }},
      {"style_goal_marker", &settings.style_goal_marker, [] { return new QLabel; }},
      {"style_goal_marker_text", &settings.style_goal_marker_text, [] { return new QLabel; }},
  };
  ParseWarnings warnings;
  for (const auto& c : cases) {
    // Cleared for each case, so a warning is charged to the template that caused it and not to the
    // ones after it.
    ParseWarnings::Seen().clear();
    QWidget* widget = c.make();
    widget->setStyleSheet(fill(*c.style));
    // A widget is normally polished when it is first shown. Forcing it here makes Qt work through
    // the sheet without opening a window. The header of a tree is a widget of its own and needs
    // the same call.
    widget->ensurePolished();
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) tree->header()->ensurePolished();
    EXPECT_TRUE(ParseWarnings::Seen().isEmpty()) << c.key << ": " << qPrintable(ParseWarnings::Seen().join('\n'));
    // These widgets have no parent, so nothing else frees them.
    delete widget;
  }
}

TEST(SkinPalette, BothTextFilesUseOnlyPaletteColoursAndReadableSizes) {
  const QString sheet = QString::fromLatin1(ReadSkinFile(QStringLiteral("default.qss")));
  const QString buttons = QString::fromLatin1(ReadSkinFile(QStringLiteral("sub_buttons.txt")));
  // Both scans return an empty list for empty text, so without these asserts an unreadable file
  // would pass.
  ASSERT_FALSE(sheet.isEmpty());
  ASSERT_FALSE(buttons.isEmpty());
  for (const QString* text : {&sheet, &buttons}) {
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the faults themselves.
    EXPECT_EQ(PaletteFaults(*text), QStringList()) << (text == &sheet ? "default.qss" : "sub_buttons.txt");
    EXPECT_EQ(ContrastFaults(*text), QStringList()) << (text == &sheet ? "default.qss" : "sub_buttons.txt");
  }
  // The scan above sees just the colours that meet in one block. These pairs are looked up in the
  // palette by name and measured directly, so they are held to the same limit wherever they are
  // used.
  for (const SkinTextPair& pair : kSkinTextPairs) {
    EXPECT_GE(
        ContrastRatio(SkinPaletteColour(QLatin1String(pair.text)), SkinPaletteColour(QLatin1String(pair.background))),
        4.5)
        << pair.text << " on " << pair.background;
  }
  // The sheet parses as the application's.
  ParseWarnings warnings;
  ParseWarnings::Seen().clear();
  {
    // The label gives the application's sheet a widget to be polished with. The inner scope ends
    // before the messages are read, so both the label and the sheet are gone by then.
    AppliedSheet applied;
    QLabel probe;
    probe.ensurePolished();
  }
  EXPECT_TRUE(ParseWarnings::Seen().isEmpty()) << qPrintable(ParseWarnings::Seen().join('\n'));
}

// The checks themselves find what they are for.
TEST(SkinPalette, ChecksNameForeignColoursSmallFontsAndPoorContrast) {
  // Each block pairs faults with lookalikes that must pass. In "a" the hex, the rgba() and "tan"
  // are foreign; in "b" the picture path and the placeholder are ignored and 10px is reported; in
  // "c" the unit is wrong and the contrast poor; in "d" nothing is reported, 11px being the
  // smallest size allowed.
  const QString sample = QStringLiteral(
      "/* #123456 in a comment */ QLabel#a { color: #123456; background: rgba(1, 2, 3, 40); border-color: tan; }"
      "#b { font-size: 10px; border-image: url(x/#ABCDEF.png); color: [TEXTCOLOR]; background-color: #F4F7FB; }"
      "#c { color: #FFFFFF; font-size: 12pt; background-color: #F4F7FB; }"
      "#d { color: white; background-color: transparent; font-size: 11px; }");
  EXPECT_EQ(PaletteFaults(sample),
            (QStringList{QStringLiteral("#123456"), QStringLiteral("rgba(1, 2, 3, 40)"), QStringLiteral("tan"),
                         QStringLiteral("font-size: 10px"), QStringLiteral("font-size: 12pt")}));
  // Block "c" alone sets both colours in six-digit hex. Block "a" has no `background-color`, "b"
  // has a placeholder for its text colour, and "d" uses names.
  EXPECT_EQ(ContrastFaults(sample), QStringList{QStringLiteral("#FFFFFF on #F4F7FB (1.07)")});
  // The "#123456" in the leading comment stands outside the braces, so it would turn up here as a
  // name if comments were not removed first.
  EXPECT_EQ(RuledNames(sample),
            (QSet<QString>{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
}

TEST(SkinCoverage, TheWalkNamesAWidgetWithoutARule) {
  QWidget root;
  // This name and "PopupBg" below are expected to have rules in the real sheet; if either rule
  // goes, it joins the result and the test fails.
  root.setObjectName(QStringLiteral("HomeScreen"));
  // The other named widgets hang below this panel, so the walk has to go deeper than the root's
  // direct children to find them.
  auto* panel = new QLabel(&root);
  panel->setObjectName(QStringLiteral("PopupBg"));
  (new QLabel(panel))->setObjectName(QStringLiteral("no_such_rule_xyz"));
  (new QPushButton(panel))->setObjectName(QStringLiteral("qt_scrollarea_viewport"));
  new QLabel(&root);  // no name
  const QSet<QString> ruled = RuledNames(QString::fromLatin1(ReadSkinFile(QStringLiteral("default.qss"))));
  EXPECT_EQ(NamesWithoutRule(root, ruled), QStringList{QStringLiteral("no_such_rule_xyz")});
}

// With the real sheet applied, every screen of the catalogue and every dialog opened on the
// fixture world: each object name of the widgets shown has a rule.
TEST(SkinCoverage, EveryScreenAndDialogNameHasARule) {
  const QSet<QString> ruled = RuledNames(QString::fromLatin1(ReadSkinFile(QStringLiteral("default.qss"))));
  // Stops at once if the sheet could not be read or its names not extracted; otherwise each name
  // met would be reported as missing.
  ASSERT_TRUE(ruled.contains(QStringLiteral("PopupBg")));
  // Declared before the world and the shell and so destroyed after them: the old sheet comes back
  // once both are torn down.
  AppliedSheet applied;
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  // `emplace` leaves an existing entry alone, so the place stays the first one where the name
  // turned up.
  std::map<QString, QString> missing;  // name -> where it was first seen
  // Holds the names met whether or not they have a rule. The check at the end uses it to prove
  // that the walk reached the shell, the screens and the dialogs, since an empty walk would find
  // nothing missing.
  QSet<QString> seen;
  // Reads the widgets that exist at the moment of the call, so it has to run after something is
  // opened and before it is closed.
  auto collect = [&](const QString& where) {
    for (const QString& name : NamesWithoutRule(*shell.manager, ruled)) missing.emplace(name, where);
    for (const QWidget* widget : shell.manager->findChildren<QWidget*>()) seen.insert(widget->objectName());
  };
  shell.manager->openStartScreen(false);
  collect(QStringLiteral("start screen"));
  shell.EnterGame();
  for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row) {
    // These rows are opened over a running game, so one is started first. It is closed again after
    // the walk, and the next row starts without it.
    if (row->overLiveGame) shell.manager->openGameScreen();
    row->open(*shell.manager, false);
    // A widget handed to `deleteLater` remains a child until the deletion runs. Without this step
    // the names of the previous screen could be collected again under this row.
    RunDeferredDeletes();
    collect(QLatin1String(row->className));
    if (shell.manager->gameScreen) shell.manager->closeGameScreen();
    if (row->id == ScreenId::kCredits) shell.EnterGame();  // the credits lead to the start screen only
    while (!shell.manager->OpenDialogs().isEmpty()) shell.manager->closeDialog();
    RunDeferredDeletes();
  }

  const QString t = QStringLiteral("Title");
  const QString x = QStringLiteral("Text");
  const QString ok = QStringLiteral("OK");
  // The index of the first person, or -1 when the list is empty.
  const int staff = g_PersonalList.isEmpty() ? -1 : 0;
  // The rows run in order on one world and one shell, and what a row changes stays for the rows
  // after it. The lambdas capture locals of this test by reference, so the table cannot be used
  // beyond it.
  const struct {
    const char* opener;
    std::function<void(BaseScreen&)> open;
  } openers[] = {
      {"openMessageDialog", [&](BaseScreen& m) { m.openMessageDialog(t, x, ok, ok, ok); }},
      {"openMessageDialogLong", [&](BaseScreen& m) { m.openMessageDialogLong(t, x, ok, ok, {}); }},
      {"openLoadGameDialog", [&](BaseScreen& m) { m.openLoadGameDialog(t, x, ok, ok, {}); }},
      {"openEnterGameNameDialog", [&](BaseScreen& m) { m.openEnterGameNameDialog(t, x, ok, ok, {}); }},
      {"openEnterTextDialog", [&](BaseScreen& m) { m.openEnterTextDialog(t, x, ok, ok, {}); }},
      {"openEnterTweetDialog", [&](BaseScreen& m) { m.openEnterTweetDialog(t, x, ok, ok, {}, x); }},
      {"openStartFictionalDialog", [](BaseScreen& m) { m.openStartFictionalDialog(); }},
      {"openSelectLeaguesDialog", [](BaseScreen& m) { m.openSelectLeaguesDialog(); }},
      {"openAddManagerDialog", [](BaseScreen& m) { m.openAddManagerDialog(); }},
      {"openNewGameDialog", [](BaseScreen& m) { m.openNewGameDialog(false); }},
      {"openLoadQuickstartDialog", [](BaseScreen& m) { m.openLoadQuickstartDialog(); }},
      {"openSaveAsDialog", [](BaseScreen& m) { m.openSaveAsDialog(); }},
      {"openSaveQuickstartDialog", [](BaseScreen& m) { m.openSaveQuickstartDialog(); }},
      {"openCloseGameDialog", [](BaseScreen& m) { m.openCloseGameDialog(); }},
      {"openSimToDateDialog", [](BaseScreen& m) { m.openSimToDateDialog(); }},
      {"OpenAboutDialogSlot", [](BaseScreen& m) { m.OpenAboutDialogSlot(); }},
      {"openSettingsScreen", [](BaseScreen& m) { m.openSettingsScreen(); }},
      {"openFilterDialog", [](BaseScreen& m) { m.openFilterDialog(); }},
      {"openHelpDialog", [](BaseScreen& m) { m.openHelpDialog(3); }},
      {"openQuestionDialog", [&](BaseScreen& m) { m.openQuestionDialog(4, x); }},
      {"openComplexMenuDialog", [](BaseScreen& m) { m.openComplexMenuDialog(2); }},
      {"openCreateTeamFileDialog", [](BaseScreen& m) { m.openCreateTeamFileDialog(); }},
      {"openAddRemoveGmDialog", [](BaseScreen& m) { m.openAddRemoveGmDialog(); }},
      {"openSelectGmDialog", [](BaseScreen& m) { m.openSelectGmDialog(true); }},
      {"openCreatePlayerDialog", [](BaseScreen& m) { m.openCreatePlayerDialog(); }},
      {"openSignStaffDialog", [](BaseScreen& m) { m.openSignStaffDialog(); }},
      {"openApplyForJobDialog",
       [&](BaseScreen& m) {
         // a commissioner may take over any team of a playable league
         CPersonal* commissioner = world.AddHumanManager(-1);
         commissioner->commissioner = true;
         g_CurrentManager = static_cast<quint16>(commissioner->id);
         // There is no early exit, so the last team the check accepts stays selected. If none is
         // accepted, the earlier selection stands.
         for (const CTeam* team : g_TeamList)
           if (CheckManagerPost(*commissioner, team) == ManagerPostRefusal::kNone) g_SelectedTeam = team->id;
         m.openApplyForJobDialog();
       }},
      {"openExpandLeagueDialog",
       [&](BaseScreen& m) {
         // Adds a commissioner of its own instead of counting on the one from the row above, so
         // this row does not depend on that one having run.
         CPersonal* commissioner = world.AddHumanManager(-1);
         commissioner->commissioner = true;
         g_CurrentManager = static_cast<quint16>(commissioner->id);
         m.openExpandLeagueDialog(0);
       }},
      {"openAddScoutJobDialog", [&](BaseScreen& m) { m.openAddScoutJobDialog(staff); }},
      {"openRosterLimitDialog", [](BaseScreen& m) { m.openRosterLimitDialog(1, 0); }},
      {"openTradeEligibleAnswer", [](BaseScreen& m) { m.openTradeEligibleAnswer(0, 0); }},
      {"openProgressDialog", [](BaseScreen& m) { m.openProgressDialog(5); }},
      {"openColorPickerDialog", [](BaseScreen& m) { m.openColorPickerDialog(Qt::red); }},
      // Last, from the start screen as a player opens it: the historical start reads its data into
      // the open game and its cancel empties the world, which the closed screens no longer hold.
      {"openStartHistoricalDialog",
       [](BaseScreen& m) {
         m.openStartScreen(false);
         RunDeferredDeletes();
         m.openStartHistoricalDialog();
       }},
  };
  for (const auto& o : openers) {
    o.open(*shell.manager);
    // The names must be taken while the dialog is open; the lines after this close it.
    collect(QLatin1String(o.opener));
    while (!shell.manager->OpenDialogs().isEmpty()) shell.manager->closeDialog();
    // The progress dialog and the colour picker are closed by calls of their own, besides the loop
    // over the open dialogs. Both steps run after each opener; where there is no picker,
    // `findChild` returns null and it is skipped.
    shell.manager->closeProgressDialog();
    if (auto* picker = shell.manager->findChild<QColorDialog*>()) picker->close();
    RunDeferredDeletes();
  }

  // The walk saw the shell, the screens and the dialogs.
  for (const char* name :
       {"UpperAreaBackground", "ButtonLabel", "StartScreen", "HomeScreen", "DialogOverlay", "PopupBg", "dialog_header",
        "dialog_text", "dialog_button_ok", "dialog_button", "progress_text", "_option1"})
    EXPECT_TRUE(seen.contains(QLatin1String(name))) << name;
  QStringList lines;
  // The map is sorted by name, so the report is too, with each line in the form "name (place)".
  for (const auto& entry : missing) lines << QStringLiteral("%1 (%2)").arg(entry.first, entry.second);
  EXPECT_TRUE(lines.isEmpty()) << "object names without a rule in default.qss:\n" << qPrintable(lines.join('\n'));
}

// The label and widget classes the style sheet paints by class, and the names of the player
// boxes, the pop-up, the lineup and tactics editors and the series box, have rules of their own.
TEST(SkinCoverage, LabelClassesAndPlayerWidgetNamesHaveRules) {
  const QString sheet = QString::fromLatin1(ReadSkinFile(QStringLiteral("default.qss")));
  const QSet<QString> classes = RuledClasses(sheet);
  // These three try `RuledClasses` on the real sheet before its result is used: a plain type is
  // found, while a sub-control and an object name are not taken for classes.
  EXPECT_TRUE(classes.contains(QStringLiteral("QMenu")));
  EXPECT_FALSE(classes.contains(QStringLiteral("item")));  // "::item" is no class
  EXPECT_FALSE(classes.contains(QStringLiteral("award_number")));
  const QStringList classNames =
      QStringLiteral(
          "StandartLabel StandartLabelHead StandartLabelPadding StandartLabelClick StandartLabelClickNoPadding "
          "StandartLabelClickCalendar HeaderLabel HeaderLabelDialog HeaderLabelDialogBlack ComplexMenuHeaderLabel "
          "TransparentHeaderLabel BoxRowLabel BoxAlternateRowLabel BackgroundLabel BackgroundLabelTransparent "
          "BlackBackgroundLabel PanelProfileLabel PlayoffLabel LogoLabel GameFlagLabel GameInfoLabel GameLineupLabel "
          "PlayerInfoLabel PlayerInfoTextLabel ScoreboardLabelText ScoreboardLabelScore ScoreboardLabelTextPenalty "
          "AwardsLabel PlayoffStandartLabel PlayerPersonalDetailsLabel PlayerContractLabel StarLabel PlayerPopupLabel "
          "LineupLabel PositionLabel ZoneLabel TextLabel PlayerContextMenu")
          .split(QLatin1Char(' '));
  // Gathers the classes and the names, so one run reports all that is missing; the names get a "#"
  // in front to tell them apart.
  QStringList missing;
  for (const QString& name : classNames)
    if (!classes.contains(name)) missing << name;

  // A fixed list, so these names are checked even if no widget that carries them is built in the
  // tests. They are compared as exact text, including case.
  QStringList names =
      QStringLiteral(
          "BoxHeaderLabel award_number BoxHeaderLabelSmallBold player_pic Nationality playerInfo talent "
          "talent_img potential potential_img very_low low high very_high NoHover Header "
          "header_teamcolor lineupDrop LogoHome LogoAway SeatHome SeatAway TeamHome TeamAway ScoreHome "
          "ScoreAway BoxRow_Nationality_Icon BoxRow_Nationality_Icon2 BoxRowContent_Nationality2 "
          "BoxRowContent_TeamVal BoxRow_Happiness_Icon")
          .split(QLatin1Char(' '));
  // Gives cat1 and cat1_val up to cat4 and cat4_val. The next line does the same for the zones,
  // normal_z1 and active_z1 up to 11.
  for (int i = 1; i <= 4; ++i) names << QStringLiteral("cat%1").arg(i) << QStringLiteral("cat%1_val").arg(i);
  for (int z = 1; z <= 11; ++z) names << QStringLiteral("normal_z%1").arg(z) << QStringLiteral("active_z%1").arg(z);
  // Each word stands for two names, the row's caption and its content: "Age" gives BoxRow_Age and
  // BoxRowContent_Age.
  for (const char* row :
       {"Name", "Nickname", "Age", "Birthdate", "City", "Nationality", "Height", "Weight", "Shoots", "Team",
        "Happiness", "Teamrole", "SupRole", "Salary", "CapHit", "Expiry", "Waiver", "FaType", "MinorOption"})
    names << QStringLiteral("BoxRow_%1").arg(QLatin1String(row))
          << QStringLiteral("BoxRowContent_%1").arg(QLatin1String(row));
  const QSet<QString> ruled = RuledNames(sheet);
  for (const QString& name : names)
    if (!ruled.contains(name)) missing << QLatin1Char('#') + name;
  EXPECT_TRUE(missing.isEmpty()) << "no rule in default.qss for: " << qPrintable(missing.join(QStringLiteral(", ")));
}

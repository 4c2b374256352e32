/*
 * Keeps one table of skin picture files with their expected sizes and turns enum values, ratings
 * and frame numbers into paths, pixmaps and images. The table is built at the first SkinFiles()
 * call; look-ups for pictures, rating bars, awards and frames find their rows by position, so the
 * build order and the offsets must change together. Loaders join the relative path to the current
 * skin's folder, worked out anew from global settings at each call, while the top bar paths and
 * the zone marker use the default skin. Failures travel as empty paths and end as null pictures.
 * Arena backgrounds come from the open game's folder, not the table.
 */
#include "world/skin/skinfiles.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>
#include <algorithm>

#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
// The fallback of SkinName(). DefaultSkinFile() spells the same folder in its own literal, so a
// rename has to touch both.
const QString kDefaultSkin = QStringLiteral("default");
// Lower bound for the year in a dated arena background's name. The year before it also serves as
// the upper bound when no world is loaded, which leaves no year that fits.
constexpr int kFirstBackgroundYear = 1901;
// Has to stay equal to kRatingBarSteps - 1, the last bar in the table.
constexpr quint16 kTopBarImage = 20;  // rating bars run from 0 to 20

// One hand-written table row. The path is relative to the folder its group lives in, and width and
// height are the pixels the file itself must have, which MissingSkinFiles compares exactly for the
// skin's pictures.
struct PictureFile {
  const char* path;
  int width;
  int height;
  const char* description;
};

// In SkinPicture order.
const PictureFile kPictures[] = {
    {"icons/star_gold.png", 25, 25, "captains in the player menus; a potential star of the star rows"},
    {"icons/star_silver.png", 25, 25, "assistants in the player menus; an ability star of the star rows"},
    {"icons/star_half_gold.png", 25, 25, "the half star that ends a row of potential stars"},
    {"icons/star_half_silver.png", 25, 25, "the half star that ends a row of ability stars"},
    {"icons/icon_dressed.png", 20, 20, "dressed players in the roster tables; the Dress Player menu entry"},
    {"icons/player_status_injured.png", 20, 20, "an injured player in the status column"},
    {"icons/player_status_lightly_injured.png", 20, 20, "a player playing hurt with at most 20 percent off"},
    {"icons/player_mood_great.png", 20, 20, "mood icon: very happy (happiness column, 28 x 20 detail box row)"},
    {"icons/player_mood_very_good.png", 20, 20, "mood icon: happy"},
    {"icons/player_mood_good.png", 20, 20, "mood icon: content"},
    {"icons/player_mood_undecided.png", 20, 20, "mood icon: undecided"},
    {"icons/player_mood_unhappy.png", 20, 20, "mood icon: unhappy"},
    {"icons/player_mood_very_unhappy.png", 20, 20, "mood icon: very unhappy"},
    {"icons/player_mood_angry.png", 20, 20, "mood icon: angry"},
    {"images/rating_bar_bg.png", 200, 16, "the empty bar behind every rating bar of the profile pages (stretched)"},
    {"game/flag_yellow.png", 32, 32, "a home shot in the live game's highlight list (40-wide label, not scaled)"},
    {"game/flag_green.png", 32, 32, "an away shot in the highlight list"},
    {"game/flag_blue_goal.png", 32, 32, "an away goal in the highlight list"},
    {"game/flag_red_goal.png", 32, 32, "a home goal in the highlight list"},
    {"game/active_zone.png", 70, 70, "the puck's zone on the live rink (70 x 70 marker); black is the transparent key"},
    {"buttons/filter_button_up.png", 100, 24, "the selected tab of the league wizard's structure page (stretched)"},
    {"buttons/filter_button_over.png", 100, 24, "a wizard tab under the pointer"},
    {"buttons/filter_button_disabled.png", 100, 24, "a wizard tab that is not selected"},
    {"buttons/action_button_up.png", 100, 24, "the view buttons of the league information panel (stretched)"},
    {"buttons/action_button_over.png", 100, 24, "a view button under the pointer, and the selected view"},
    {"assistantGmPic.png", 139, 182, "the help dialog's picture for the assistant's advice (139 x 182 label)"},
    {"pageHelpPic.png", 139, 182, "the help dialog's picture for the help of a page (139 x 182 label)"},
    {"upper_area/finsih_icon.png", 16, 16, "the icon of the top bar's FINISH TODAY button"},
    {"upper_area/upper_area_button_mid_up.png", 100, 34, "the top bar's menu buttons (border image, 34 high)"},
    {"upper_area/quick_home.png", 20, 20, "the quick panel's manager-home button"},
    {"upper_area/quick_news.png", 20, 20, "the quick panel's news button"},
    {"upper_area/quick_search.png", 20, 20, "the quick panel's player-search button"},
    {"upper_area/quick_bookmarks.png", 20, 20, "the quick panel's bookmarks button"},
    {"upper_area/arrow_back.png", 8, 8, "the back arrows of the top bar (history, calendar, browsing)"},
    {"upper_area/arrow_next.png", 8, 8, "the forward arrows of the top bar"},
    {"upper_area/game_save.png", 54, 44, "the GAME menu's save button"},
    {"upper_area/game_save_as.png", 54, 44, "the GAME menu's save-as button"},
    {"upper_area/game_save_quickstart.png", 54, 44, "the GAME menu's quick-start save button"},
    {"upper_area/game_setup.png", 54, 44, "the GAME menu's setup button"},
    {"upper_area/game_start_screen.png", 54, 44, "the GAME menu's start-screen button"},
    {"upper_area/game_online_league.png", 54, 44, "the GAME menu's online-league button"},
    {"upper_area/game_exit.png", 54, 44, "the GAME menu's exit button"},
    {"dud_report_screen/DUD_logo.png", 155, 150, "the news network's logo in the top bar's 155 x 150 picture"},
    {"start_screen/exit_up.png", 80, 20, "the start page's exit button"},
    {"start_screen/exit_over.png", 80, 20, "the exit button under the pointer"},
    {"start_screen/vkr_logo.png", 300, 221, "the game's logo on the start page"},
    {"start_screen/continue_up.png", 299, 40, "the start page's continue button"},
    {"start_screen/continue_over.png", 299, 40, "the continue button under the pointer"},
    {"start_screen/continue_disabled.png", 299, 40, "the continue button without a last game"},
    {"start_screen/custom_up.png", 299, 40, "the start page's new fictional game button"},
    {"start_screen/custom_over.png", 299, 40, "the fictional game button under the pointer"},
    {"start_screen/load_up.png", 299, 40, "the start page's load game button"},
    {"start_screen/load_over.png", 299, 40, "the load game button under the pointer"},
    {"start_screen/quickstart_up.png", 299, 40, "the start page's quick start button"},
    {"start_screen/quickstart_over.png", 299, 40, "the quick start button under the pointer"},
    {"start_screen/modern_up.png", 299, 40, "the start page's new modern game button"},
    {"start_screen/modern_over.png", 299, 40, "the modern game button under the pointer"},
    {"start_screen/preferences_up.png", 299, 40, "the start page's preferences button"},
    {"start_screen/preferences_over.png", 299, 40, "the preferences button under the pointer"},
    {"start_screen/historical_up.png", 299, 40, "the start page's new historical game button"},
    {"start_screen/historical_over.png", 299, 40, "the historical game button under the pointer"},
    {"start_screen/small_up.png", 80, 23, "the start page's small link buttons, behind their own text"},
    {"start_screen/small_over.png", 80, 23, "a small link button under the pointer"},
    {"start_screen/qrnh_logo.png", 40, 41, "the publisher's mark in the start page's corner"},
    {"start_screen/dranvel_logo.png", 40, 41, "the studio's mark in the start page's corner"},
    {"tactics/rink_tactics.png", 540, 270, "the rink of the tactics editors' zone board (540 x 270 label)"},
    {"wizard/assistant.png", 380, 747, "the fictional-world wizard's assistant beside its pages (380 x 747 label)"},
    {"icons/spin_up.png", 8, 5, "the up arrow of a number box's step buttons"},
    {"icons/spin_down.png", 8, 5, "the down arrow of a number box's step buttons"},
    {"dud_report_screen/dud_teaser.png", 348, 230, "the picture above the news network's list of reports"},
    {"images/champ_icon_history.png", 163, 75,
     "the team history's championship mark beside the title count (163 x 75 label)"},
    {"images/accomplishments_icon.png", 56, 60, "the team season's medal beside its accomplishments (56 x 60 label)"},
    {"icons/world_icon.png", 20, 20, "the globe before the title of the leagues-of-the-world picker"},
    {"icons/world_page_prev.png", 13, 12, "the picker's arrow to its first page"},
    {"icons/world_page_next.png", 13, 12, "the picker's arrow to its second page"},
    {"images/scouting_icon_personality.png", 50, 50, "the scouting report's personality mark"},
    {"images/scouting_icon_strength.png", 50, 50, "the scouting report's strengths mark"},
    {"images/scouting_icon_weakness.png", 50, 50, "the scouting report's weaknesses mark"},
    {"images/scouting_icon_ability.png", 50, 50, "the scouting report's ability mark"},
    {"images/scouting_icon_potential.png", 50, 50, "the scouting report's potential mark"},
    {"images/scouting_icon_current_role.png", 50, 50, "the scouting report's current-role mark"},
    {"icons/help_close.png", 12, 12, "the cross of the help panel's close button"},
};
// Guards the number of rows, not their order: two swapped rows still compile and give each enum
// value the other's picture. A new SkinPicture value needs its row at the same position.
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == static_cast<size_t>(SkinPicture::Count),
              "one file per skin picture");

// By award kind.
const char* const kAwardFiles[] = {"award_mvp.png",
                                   "award_playoff_mvp.png",
                                   "award_best_goalie.png",
                                   "award_best_defender.png",
                                   "award_best_rookie.png",
                                   "award_best_gm.png",
                                   "award_best_defensive_forward.png",
                                   "award_goals.png",
                                   "award_points.png",
                                   "award_plusminus.png",
                                   "award_save_percentage.png",
                                   "award_goals_against.png"};
// Read with the same index as kAwardFiles, so both arrays need the same length and order. The
// texts go into the table's descriptions only.
const char* const kAwardNames[] = {
    "most valuable player", "playoff most valuable player", "best goalie", "best defender", "best rookie",
    "best general manager", "best defensive forward",       "most goals",  "most points",   "best plus-minus",
    "best save percentage", "fewest goals against"};
// Taken from kAwardFiles alone; with its 12 files the valid kinds are 0 to 11.
constexpr int kAwardFileCount = sizeof(kAwardFiles) / sizeof(kAwardFiles[0]);

// A bare file name, to which kMenuIconFolder is added, and the text for the table's description.
struct MenuIconFile {
  const char* file;
  const char* entry;  // the menu entries that show it
};

// In PlayerMenuIcon order.
const MenuIconFile kMenuIcons[] = {
    {"icon_remove_offer.png", "Remove Offer"},
    {"icon_to_injury_list.png", "To Injury List"},
    {"icon_to_major_team.png", "To Active Roster and the moves to the franchise team"},
    {"icon_to_reserve_list.png", "To Reserve List"},
    {"icon_claim_player.png", "Claim Player"},
    {"icon_withdraw_claim.png", "Withdraw Claim"},
    {"icon_assign_scout.png", "the Assign Scout sub-menu"},
    {"icon_change_team_role.png", "the two team role sub-menus"},
    {"icon_change_position.png", "the Change Position sub-menu"},
    {"icon_change_jersey_no.png", "the Change Jersey Number sub-menu"},
    {"icon_scratch_player.png", "Scratch Player"},
    {"icon_renew_contract.png", "Renew Contract and Offer Contract"},
    {"icon_trade_offer.png", "Trade Offer and Transfer Offer"},
    {"icon_to_major_team.png", "To Active Roster and the moves to the franchise team"},
    {"icon_to_farm_team.png", "the moves and assignments to a farm team"},
    {"icon_buyout_rights.png", "Buyout Rights"},
    {"icon_remove_from_trade_block.png", "Remove From Trade Block"},
    {"icon_place_on_trade_block.png", "Place On Trade Block"},
    {"icon_add_to_shortlist.png", "Add To Shortlist"},
    {"icon_remove_from_shortlist.png", "Remove From Shortlist"},
    {"icon_lapse_player_rights.png", "Lapse Player Rights and Compliance Buyout"},
};
// Counts loaders, not files: there are 21 rows but 20 different files, because
// icon_to_major_team.png stands in two of them.
static_assert(sizeof(kMenuIcons) / sizeof(kMenuIcons[0]) == static_cast<size_t>(PlayerMenuIcon::Count),
              "one file per player menu loader");
// Joined to the file names by plain concatenation, hence the slash at the end. Both the table and
// PlayerMenuIconFilePath build from it, which keeps their paths equal.
const QString kMenuIconFolder = QStringLiteral("icons/player_menu/");

// In DefaultPicture order. DefaultPictureFiles() reads rows up to DefaultPicture::Count, so a new
// enum value needs a row here.
const PictureFile kDefaultPictures[] = {
    {"default_player_skater.png", 170, 154, "a skater without portrait"},
    {"default_player_goalie.png", 170, 154, "a goalie without portrait"},
    {"default_personnel.png", 170, 154, "a staff member without portrait"},
};

// Turns a constant row into a table entry. The index is the row's enum value, passed in by the
// caller because the row does not hold it.
SkinFileEntry Entry(const PictureFile& file, SkinFileGroup group, int index) {
  return {QString::fromLatin1(file.path), file.width, file.height, QString::fromLatin1(file.description), group, index};
}

// The order of the blocks is part of the contract. Single pictures, rating bars and awards are
// found by counting from the front, the animation frames by counting from the back. A block of a
// new kind can therefore go between the awards and the frames without moving any look-up, but not
// elsewhere.
QVector<SkinFileEntry> BuildSkinFiles() {
  QVector<SkinFileEntry> files;
  for (int i = 0; i < static_cast<int>(SkinPicture::Count); ++i)
    files.append(Entry(kPictures[i], SkinFileGroup::Picture, i));
  for (int step = 0; step < kRatingBarSteps; ++step) {
    // Two digits with a leading zero: step 7 gives "images/rating_bar_07.png", step 15
    // "images/rating_bar_15.png".
    files.append({QStringLiteral("images/rating_bar_%1.png").arg(step, 2, 10, QLatin1Char('0')), 200, 16,
                  QStringLiteral("the rating bar of a rating of %1, stretched over the bar background").arg(step),
                  SkinFileGroup::RatingBar, step});
  }
  for (int kind = 0; kind < kAwardFileCount; ++kind) {
    files.append({QStringLiteral("awards/") + QLatin1String(kAwardFiles[kind]), 27, 27,
                  QStringLiteral("award icon (27 x 27, top bar's award row): ") + QLatin1String(kAwardNames[kind]),
                  SkinFileGroup::Award, kind});
  }
  // Paths already listed, so that a file shared by two menu icons gets one entry and
  // MissingSkinFiles reports it once.
  QStringList menuFiles;
  for (int i = 0; i < static_cast<int>(PlayerMenuIcon::Count); ++i) {
    const QString path = kMenuIconFolder + QLatin1String(kMenuIcons[i].file);
    // ToMajorTeam (13) is skipped here, as ToActiveRoster (2) has already added the same file.
    // From that point on a row's position in this block no longer equals the enum value, so the
    // block cannot be indexed by PlayerMenuIcon.
    if (menuFiles.contains(path)) continue;
    menuFiles.append(path);
    files.append({path, 16, 16, QStringLiteral("player menu icon: ") + QLatin1String(kMenuIcons[i].entry),
                  SkinFileGroup::PlayerMenuIcon, i});
  }
  // The zone pictures of the tactics rink, each at the size of the zones that show it.
  const QSize zoneSizes[kTacticZoneStyles] = {{43, 96}, {43, 81}, {43, 96}, {77, 96}, {77, 81}, {77, 96},
                                              {77, 96}, {77, 96}, {77, 96}, {43, 96}, {43, 96}};
  // All normal pictures come first, then all active ones, which gives the index its two runs, 1 to
  // 11 and 12 to 22.
  for (int active = 0; active < 2; ++active) {
    for (int style = 1; style <= kTacticZoneStyles; ++style) {
      // Styles count from 1, the size array from 0. The normal and active pictures of a style
      // share one size.
      const QSize size = zoneSizes[style - 1];
      // Style 4 as the puck's zone gives "tactics/active_z4.png", 77 x 96, with index 4 + 11 = 15.
      files.append({QStringLiteral("tactics/%1_z%2.png").arg(QLatin1String(active ? "active" : "normal")).arg(style),
                    size.width(), size.height(),
                    QStringLiteral("zone style %1 of the tactics rink%2")
                        .arg(style)
                        .arg(QLatin1String(active ? ", while it is the puck's zone" : "")),
                    SkinFileGroup::TacticZone, style + active * kTacticZoneStyles});
    }
  }
  // This block has to stay last and complete, because SimAnimationFrameFilePath counts back from
  // the end of the table. Frame 7 becomes "sim_animation/007.png".
  for (int frame = 1; frame <= kSimAnimationFrameFiles; ++frame) {
    files.append({QStringLiteral("sim_animation/%1.png").arg(frame, 3, 10, QLatin1Char('0')), 300, 25,
                  QStringLiteral("frame %1 of the simulation screen's 25-pixel animation strip").arg(frame),
                  SkinFileGroup::SimAnimationFrame, frame});
  }
  // With the present counts: 82 pictures + 21 bars + 12 awards + 20 menu icons + 22 zones + 72
  // frames = 229 entries.
  return files;
}

// Looked up at each call rather than kept, so a folder set later is picked up. Callers take an
// empty text as "not known yet".
QString DataFolder() { return g_FolderList.value(VKR_APP_DATA); }

// A skin name from the settings names a folder inside "skins" only; anything else (a path, a
// hidden or empty name) falls back on the default skin.
QString SkinName() {
  // Without loaded settings the name stays empty and the test below turns it into the default
  // skin.
  const QString name = g_CSettings ? g_CSettings->current_skin : QString();
  // The test looks at the form of the name only: "classic" passes, while "../classic", ".classic"
  // and "C:classic" do not. The leading dot rule also covers "." and "..".
  const bool plain = !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/')) &&
                     !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'));
  // Whether the folder exists is not tested; a plain name without a folder is still returned and
  // its pictures then load as null.
  return plain ? name : kDefaultSkin;
}

// A file of the current skin; empty while the data folder is not known, so that nothing is
// looked up relative to the working folder.
QString SkinFile(const QString& relative) {
  // GetSkinPath() ends in a slash, so plain concatenation is enough. An empty relative path is
  // what the look-ups return for a value out of range; passing it on as empty keeps the skin
  // folder itself from being taken for a file.
  const QString skin = GetSkinPath();
  return skin.isEmpty() || relative.isEmpty() ? QString() : skin + relative;
}

// A file of the default skin, whatever skin is chosen.
QString DefaultSkinFile(const QString& relative) {
  // Expects a relative path that is not empty; the callers here pass look-ups of fixed SkinPicture
  // values.
  const QString data = DataFolder();
  return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("skins/default/") + relative);
}

// The common end of the pixmap loaders. An empty path, a missing file and an unreadable one all
// give a null pixmap, so callers can test isNull() alone. Like any use of QPixmap it needs a
// running QGuiApplication.
QPixmap LoadSkinPixmap(const QString& relative) {
  const QString file = SkinFile(relative);
  return file.isEmpty() ? QPixmap() : QPixmap(file);
}

// The first table row of each numbered set.
constexpr int kFirstRatingBar = static_cast<int>(SkinPicture::Count);
// Rating bars start at row 82, right after the single pictures, and awards at 82 + 21 = 103. Both
// follow the enum and the step count by themselves as long as BuildSkinFiles keeps its block
// order.
constexpr int kFirstAward = kFirstRatingBar + kRatingBarSteps;
}  // namespace

// Built once, at the first call, and then unchanged, so the reference stays valid for the rest of
// the run. The build reads kMenuIconFolder, a QString set up at program start, so this must not be
// called from the static initialisers of another source file.
const QVector<SkinFileEntry>& SkinFiles() {
  static const QVector<SkinFileEntry> files = BuildSkinFiles();
  return files;
}

// The lambda runs once, at the first call, and lets the finished list be const. These files are
// kept apart from SkinFiles() because they are not part of a skin, so MissingSkinFiles does not
// check them.
const QVector<SkinFileEntry>& DefaultPictureFiles() {
  static const QVector<SkinFileEntry> files = [] {
    QVector<SkinFileEntry> list;
    for (int i = 0; i < static_cast<int>(DefaultPicture::Count); ++i)
      list.append(Entry(kDefaultPictures[i], SkinFileGroup::DefaultPicture, i));
    return list;
  }();
  return files;
}

// The single pictures open the table, so the enum value is the row. Count itself and cast values
// outside the enum give an empty path instead of running into the rating bars.
QString SkinFilePath(SkinPicture picture) {
  const int i = static_cast<int>(picture);
  return i >= 0 && i < static_cast<int>(SkinPicture::Count) ? SkinFiles().at(i).path : QString();
}

QString RatingBarFilePath(int step) {
  // Clamping keeps the row inside the bar block: step -3 reads row 82 (bar 00), step 25 row 102
  // (bar 20).
  return SkinFiles().at(kFirstRatingBar + std::clamp(step, 0, kRatingBarSteps - 1)).path;
}

QString AwardIconFilePath(int kind) {
  // Kind 0 is row 103 and kind 11 row 114. Row 115 already belongs to the player menu icons, so
  // the range test is needed even though at() would accept it.
  return kind >= 0 && kind < kAwardFileCount ? SkinFiles().at(kFirstAward + kind).path : QString();
}

// Reads kMenuIcons directly, since the table holds the shared file once and has no row for each
// icon. ToActiveRoster and ToMajorTeam thus both get a path.
QString PlayerMenuIconFilePath(PlayerMenuIcon icon) {
  const int i = static_cast<int>(icon);
  return i >= 0 && i < static_cast<int>(PlayerMenuIcon::Count) ? kMenuIconFolder + QLatin1String(kMenuIcons[i].file)
                                                               : QString();
}

QString SimAnimationFrameFilePath(int frame) {
  if (frame < 1 || frame > kSimAnimationFrameFiles) return QString();
  const QVector<SkinFileEntry>& files = SkinFiles();
  // With 229 entries frame 1 is row 229 - 72 + 1 - 1 = 157 and frame 72 the last row, 228.
  // Counting from the end makes this independent of how many menu icons or zone pictures stand
  // before the frames.
  return files.at(files.size() - kSimAnimationFrameFiles + frame - 1).path;
}

// Gives a bare file name; the caller adds the folder.
QString DefaultPictureFileName(DefaultPicture picture) {
  const int i = static_cast<int>(picture);
  return i >= 0 && i < static_cast<int>(DefaultPicture::Count) ? DefaultPictureFiles().at(i).path : QString();
}

// Tests the folder against the whole table, in table order. Besides the two kinds of line named in
// the header it can give "<path>: not a picture". Files in the folder that the table does not know
// are ignored.
QStringList MissingSkinFiles(const QString& skinFolder) {
  QStringList missing;
  const QDir folder(skinFolder);
  for (const SkinFileEntry& entry : SkinFiles()) {
    const QString file = folder.filePath(entry.path);
    // Asks the reader for the size instead of loading the picture, which spares decoding for
    // formats that store it in their header.
    const QSize size = QImageReader(file).size();
    // Tested before the size, because a file that is not there gives an invalid size too and would
    // otherwise be reported as "not a picture".
    if (!QFileInfo(file).isFile()) {
      missing.append(entry.path + QStringLiteral(": missing"));
    } else if (!size.isValid()) {
      missing.append(entry.path + QStringLiteral(": not a picture"));
    } else if (size != QSize(entry.width, entry.height)) {
      // A 24 x 25 gold star gives "icons/star_gold.png: 24 x 25, wants 25 x 25". The path is
      // filled in first, so a table path must not contain a marker such as "%2", which the next
      // arg() would replace.
      missing.append(QStringLiteral("%1: %2 x %3, wants %4 x %5")
                         .arg(entry.path)
                         .arg(size.width())
                         .arg(size.height())
                         .arg(entry.width)
                         .arg(entry.height));
    }
  }
  return missing;
}

// Tested from the widest down, so a width gets the largest class it reaches: 1366 gives 1280, and
// anything smaller than 1280, zero and negatives included, gives 1024. The result becomes part of
// the arena background's file name, so a changed class asks for other files.
int GetScreenWidthClass(int screenWidth) {
  if (screenWidth >= 1900) return 1900;
  if (screenWidth >= 1280) return 1280;
  return 1024;
}

// Skin name and data folder are read at each call, so a new skin setting counts from the next load
// on; pictures already loaded are not replaced.
QString GetSkinPath() {
  const QString data = DataFolder();
  if (data.isEmpty()) return QString();
  // QDir::filePath joins the parts without looking at the disk.
  return QDir(data).filePath(QStringLiteral("skins/") + SkinName()) + QLatin1Char('/');
}

QString GetRatingBarImageName(int value) {
  // The cast comes before the comparison, so negatives wrap round to large numbers and end at the
  // top bar: -1 becomes 65535, then 20. RatingBarFilePath on its own would clamp -1 to 0.
  const quint16 step = std::min(static_cast<quint16>(value), kTopBarImage);
  return QFileInfo(RatingBarFilePath(step)).completeBaseName();
}

// Maps the value exactly as GetRatingBarImageName does; the two have to change together, or name
// and picture would differ.
QPixmap LoadRatingBarImage(int value) {
  return LoadSkinPixmap(RatingBarFilePath(std::min(static_cast<quint16>(value), kTopBarImage)));
}

QPixmap LoadRatingBarBackground() { return LoadSkinPixmap(SkinFilePath(SkinPicture::RatingBarBackground)); }

QPixmap LoadStarIcon(bool gold) {
  return LoadSkinPixmap(SkinFilePath(gold ? SkinPicture::StarGold : SkinPicture::StarSilver));
}

QPixmap LoadHalfStarIcon(bool gold) {
  return LoadSkinPixmap(SkinFilePath(gold ? SkinPicture::StarHalfGold : SkinPicture::StarHalfSilver));
}

QPixmap LoadDressedIcon() { return LoadSkinPixmap(SkinFilePath(SkinPicture::DressedIcon)); }

// The icon loaders below go through here, and an icon without a path gives a null pixmap.
QPixmap LoadPlayerMenuIcon(PlayerMenuIcon icon) { return LoadSkinPixmap(PlayerMenuIconFilePath(icon)); }
QPixmap LoadIconRemoveOffer() { return LoadPlayerMenuIcon(PlayerMenuIcon::RemoveOffer); }
QPixmap LoadIconToInjuryList() { return LoadPlayerMenuIcon(PlayerMenuIcon::ToInjuryList); }
QPixmap LoadIconToActiveRoster() { return LoadPlayerMenuIcon(PlayerMenuIcon::ToActiveRoster); }
QPixmap LoadIconToReserveList() { return LoadPlayerMenuIcon(PlayerMenuIcon::ToReserveList); }
QPixmap LoadIconClaimPlayer() { return LoadPlayerMenuIcon(PlayerMenuIcon::ClaimPlayer); }
QPixmap LoadIconWithdrawClaim() { return LoadPlayerMenuIcon(PlayerMenuIcon::WithdrawClaim); }
QPixmap LoadIconAssignScout() { return LoadPlayerMenuIcon(PlayerMenuIcon::AssignScout); }
QPixmap LoadIconChangeTeamRole() { return LoadPlayerMenuIcon(PlayerMenuIcon::ChangeTeamRole); }
QPixmap LoadIconChangePosition() { return LoadPlayerMenuIcon(PlayerMenuIcon::ChangePosition); }
QPixmap LoadIconChangeJerseyNo() { return LoadPlayerMenuIcon(PlayerMenuIcon::ChangeJerseyNo); }
QPixmap LoadIconScratchPlayer() { return LoadPlayerMenuIcon(PlayerMenuIcon::ScratchPlayer); }
QPixmap LoadIconRenewContract() { return LoadPlayerMenuIcon(PlayerMenuIcon::RenewContract); }
QPixmap LoadIconTradeOffer() { return LoadPlayerMenuIcon(PlayerMenuIcon::TradeOffer); }
// Shows the same file as LoadIconToActiveRoster, but through its own enum value, so the two can be
// given different pictures in kMenuIcons alone.
QPixmap LoadIconToMajorTeam() { return LoadPlayerMenuIcon(PlayerMenuIcon::ToMajorTeam); }
QPixmap LoadIconToFarmTeam() { return LoadPlayerMenuIcon(PlayerMenuIcon::ToFarmTeam); }
QPixmap LoadIconBuyoutRights() { return LoadPlayerMenuIcon(PlayerMenuIcon::BuyoutRights); }
QPixmap LoadIconRemoveFromTradeBlock() { return LoadPlayerMenuIcon(PlayerMenuIcon::RemoveFromTradeBlock); }
QPixmap LoadIconPlaceOnTradeBlock() { return LoadPlayerMenuIcon(PlayerMenuIcon::PlaceOnTradeBlock); }
QPixmap LoadIconAddToShortlist() { return LoadPlayerMenuIcon(PlayerMenuIcon::AddToShortlist); }
QPixmap LoadIconRemoveFromShortlist() { return LoadPlayerMenuIcon(PlayerMenuIcon::RemoveFromShortlist); }
QPixmap LoadIconLapsePlayerRights() { return LoadPlayerMenuIcon(PlayerMenuIcon::LapsePlayerRights); }

// Gives a path, not a pixmap, and does not test whether the file is there.
QString GetFinishTodayIconPath() { return DefaultSkinFile(SkinFilePath(SkinPicture::FinishTodayIcon)); }

QString GetTopBarMenuButtonPath() { return DefaultSkinFile(SkinFilePath(SkinPicture::TopBarMenuButton)); }

QPixmap LoadNewsNetworkLogo() { return LoadSkinPixmap(SkinFilePath(SkinPicture::NewsNetworkLogo)); }

QString GetArenaBackgroundPath(const CTeam* team, int screenWidth) {
  // Both are normal states for a caller, no team chosen or no game open, and give an empty path.
  if (!team || !g_GameFolders.game) return QString();
  const QString key = team->GetLogoFileName(false);
  if (key.isEmpty()) return QString();
  const QDir folder(g_GameFolders.game->filePath(QStringLiteral("graphics/arena_backgrounds")));
  // Key "abc" at a width of 1366 gives the stem "abc_1280"; the files that count are then
  // "abc_1280.png" and those starting with "abc_1280_".
  const QString stem = key + QLatin1Char('_') + QString::number(GetScreenWidthClass(screenWidth));
  const QString undated = stem + QStringLiteral(".png");
  const QString datedPrefix = stem + QLatin1Char('_');
  // Widened before the addition, so the largest season value cannot overflow. Season 2023 allows
  // years up to 2024. Without a world the limit is 1900, below the first year, and the undated
  // file alone can be chosen.
  const qint64 lastYear = g_WorldState ? static_cast<qint64>(g_WorldState->Season) + 1 : kFirstBackgroundYear - 1;

  // One pass over the folder in place of a file test per year: the newest year not after next
  // season wins, whatever the season value is.
  qint64 bestYear = -1;
  // Only remembered during the pass, since a dated file found later still takes precedence.
  bool hasUndated = false;
  // A folder that does not exist gives an empty list, and the result is then an empty path.
  const QStringList files = folder.entryList(QDir::Files);
  for (const QString& file : files) {
    if (file == undated) {
      hasUndated = true;
      continue;
    }
    if (!file.startsWith(datedPrefix) || !file.endsWith(QLatin1String(".png"))) continue;
    // The 4 is the length of ".png". For "abc_1280_2019.png" that is 17 - 9 - 4 = 4 characters,
    // "2019". The prefix ends in "_" and the suffix starts with ".", so they cannot overlap and
    // the length is never negative.
    const QString yearText = file.mid(datedPrefix.size(), file.size() - datedPrefix.size() - 4);
    bool ok = false;
    const int year = yearText.toInt(&ok);
    // The path is rebuilt from the number at the end, so the text has to be exactly what the
    // number prints as. "02019" or "+2019" would parse, but lead to a file name that is not in the
    // folder.
    if (!ok || QString::number(year) != yearText) continue;
    if (year >= kFirstBackgroundYear && year <= lastYear && year > bestYear) bestYear = year;
  }
  // Accepted years start at 1901, so -1 still means that no dated file fitted.
  if (bestYear >= 0) return folder.filePath(datedPrefix + QString::number(bestYear) + QStringLiteral(".png"));
  return hasUndated ? folder.filePath(undated) : QString();
}

// Uses the picture as a stencil: its shape decides which pixels are drawn, and its own colours and
// shading are dropped.
QImage CreateActiveZoneImage(const CTeam* team) {
  const QString file = DefaultSkinFile(SkinFilePath(SkinPicture::ActiveZone));
  QImage image;
  // Always the default skin's marker, whatever skin is chosen.
  if (file.isEmpty() || !image.load(file, "PNG")) return QImage();
  // In a 32-bit format with alpha, setPixel takes a colour value and can store transparency. In a
  // palette picture it would take a palette index instead.
  image = image.convertToFormat(QImage::Format_ARGB32);
  // rgba() carries the alpha of the team's colour along, so a translucent colour gives a
  // translucent marker.
  const QRgb fill = team ? team->GetPrimaryColor().rgba() : QColor(0xA3, 0xA3, 0xA3).rgba();
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      // The mask leaves the alpha out, so a pixel counts as black when red, green and blue are all
      // 0, however transparent it is. The match is exact: a near-black such as (1, 0, 0) is filled
      // with the colour.
      const bool black = (image.pixel(x, y) & RGB_MASK) == 0;
      image.setPixel(x, y, black ? qRgba(0, 0, 0, 0) : fill);
    }
  }
  return image;
}

// PICTURE on the player and staff profiles: the portrait rendered again or anew, face and photo
// imports, single face features, and the portrait's status.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

#include "faces/facemodels.h"
#include "faces/facerenderer.h"
#include "faces/hairstyles.h"
#include "faces/pictureedits.h"
#include "ui/shell/programstart.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/actionmenu.h"
#include "ui/upperarea/upperarea.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/facedata.h"
#include "world/records/personpictures.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
constexpr int kMenuWidth = 220;
constexpr int kMenuTop = 27;
const QString kMark = QStringLiteral("* ");

// Null when the folder is not set or does not exist on disk. Most callers hand that null on to the
// person or face functions; ImportPhotoFile instead skips the import.
QDir* PicturesFolder(bool isPlayer) {
  QDir* folder = isPlayer ? g_GameFolders.playerPics : g_GameFolders.personnelPics;
  return folder && folder->exists() ? folder : nullptr;
}

// A submenu of (text, value) entries, the one equal to `marked` with "* " in front.
QMenu* AddChoices(QMenu* menu, const QString& title, const QList<QPair<QString, int>>& entries, int marked,
                  bool enabled) {
  // The value travels in the action's data, and the slots read it back from there, so the "* " in
  // the text never affects what is chosen. A `marked` of -1 matches no entry of the colour lists,
  // which count from 0.
  QMenu* sub = menu->addMenu(title);
  for (const auto& entry : entries) {
    QAction* action = sub->addAction(entry.second == marked ? kMark + entry.first : entry.first);
    action->setData(entry.second);
  }
  sub->setEnabled(enabled);
  return sub;
}

// The value of an entry is its index: a count of 6 gives the values 0 to 5, in the order in which
// `name` numbers them.
QList<QPair<QString, int>> Names(QString (*name)(int), int count) {
  QList<QPair<QString, int>> entries;
  for (int i = 0; i < count; ++i) entries.append({name(i), i});
  return entries;
}

// Renders the person's portrait now (a new face of his facial type when he has none).
void RenderNow(CPerson* person, bool isPlayer) { person->GetPortraitFileName(isPlayer); }
}  // namespace

// Picks the person by the screen the menu was last built for, and sets isPlayer on every path,
// even when the result is null. RefreshPicture relies on the two matching when it casts the
// person.
CPerson* UpperArea::PicturePerson(bool* isPlayer) const {
  *isPlayer = pictureMenuScreen == ScreenId::kPlayerInfo;
  if (pictureMenuScreen == ScreenId::kPlayerInfo) return GetPlayerByIndex(g_SelectedPlayer);
  if (pictureMenuScreen == ScreenId::kStaffInfo) return GetPersonalByIndex(g_SelectedStaff);
  return nullptr;
}

// exec blocks until the menu closes, and the chosen action's slot runs within that time. The
// horizontal offset is the one updatePictureMenu worked out last.
void UpperArea::openPictureMenu() {
  pictureMenu->exec(pictureButton->mapToGlobal(QPoint(pictureMenuOffsetX, kMenuTop)));
}

// Rebuilds the whole menu, so the marks and enabled states match the person at that moment. The
// second parameter is ignored; RefreshPicture passes -1 for it.
void UpperArea::updatePictureMenu(ScreenId screenId, int) {
  // Stored before anything else because PicturePerson, called below and by every slot, reads it.
  pictureMenuScreen = screenId;
  // clear() leaves the feature submenus, which the menu owns: they go too, later, since a
  // rebuild may run from one of their own entries.
  for (QMenu* sub : pictureMenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) sub->deleteLater();
  pictureMenu->clear();
  pictureButton->show();
  bool isPlayer = false;
  CPerson* person = PicturePerson(&isPlayer);
  // On any other screen the menu stays empty, as it was cleared above.
  if (screenId != ScreenId::kPlayerInfo && screenId != ScreenId::kStaffInfo) return;
  const CFaceData* face = person ? person->faceData : nullptr;
  // Without a face the type falls back to 0, which marks the first entry of the facial type list.
  const int facialType = face ? person->faceType : 0;
  // The fixed width must be set before the offset is worked out: it makes the first term below 0,
  // so the menu never shifts right. In a bar 1280 wide, a button at 1100 gives 1280 - 1100 - 220 =
  // -40 and the menu opens 40 pixels further left; a button at 900 gives 160, and the offset stays
  // 0.
  pictureMenu->setFixedWidth(kMenuWidth);
  // At the button's left edge, moved left as far as the bar's right edge asks.
  pictureMenuOffsetX = qMin(pictureMenu->width() - kMenuWidth, width() - pictureButton->x() - kMenuWidth);
  // These three entries depend on the portrait renderer and are greyed out without it; the photo
  // import and the reload below stay enabled.
  const bool usable = IsPortraitRendererAvailable();
  for (const auto& entry : {qMakePair(tr("Regenerate same picture"), &UpperArea::RegenerateSamePicture),
                            qMakePair(tr("New fictional picture"), &UpperArea::NewFictionalPicture),
                            qMakePair(tr("Import PhotoFit (Facegen) file"), &UpperArea::ImportPhotoFitFile)}) {
    QAction* action = pictureMenu->addAction(entry.first);
    action->setEnabled(usable);
    connect(action, &QAction::triggered, this, entry.second);
  }
  pictureMenu->addAction(tr("Import photo file"), this, &UpperArea::ImportPhotoFile);
  pictureMenu->addAction(tr("Auto-reload picture"), this, &UpperArea::AutoReloadPicture);

  // "(None)" already holds the value 0, so a style numbered 0 is left out of the loop. An
  // ampersand in a style's name is doubled because a single one in an action's text would be taken
  // as a shortcut marker and vanish.
  QList<QPair<QString, int>> beards{{tr("(None)"), 0}};
  for (const CHairStyle* style : qAsConst(g_BeardStyles))
    if (style && style->number != 0)
      beards.append({QString(style->name).replace(QLatin1Char('&'), QStringLiteral("&&")), style->number});
  // Without a face nothing is marked and the submenu is disabled, since its slot would return
  // without a change. The colour submenus follow the same pattern.
  connect(AddChoices(pictureMenu, tr("Set beard style"), beards, face ? face->beard : -1, face != nullptr),
          &QMenu::triggered, this, &UpperArea::setBeardStyle);
  connect(AddChoices(pictureMenu, tr("Set hair color"), Names(GetHairColourName, 6), face ? face->hairColour : -1,
                     face != nullptr),
          &QMenu::triggered, this, &UpperArea::setHairColor);
  connect(AddChoices(pictureMenu, tr("Set beard color"), Names(GetHairColourName, 6), face ? face->beardColour : -1,
                     face != nullptr),
          &QMenu::triggered, this, &UpperArea::setBeardColor);
  // Enabled even without a face, as setFacialType, unlike the slots of the other submenus, asks
  // only for a person.
  connect(AddChoices(pictureMenu, tr("Set facial type"), Names(GetEthnicityName, 6), facialType, true),
          &QMenu::triggered, this, &UpperArea::setFacialType);
  connect(AddChoices(pictureMenu, tr("Set eye color"), Names(GetEyeColourName, 4), face ? face->eyeColour : -1,
                     face != nullptr),
          &QMenu::triggered, this, &UpperArea::setEyeColor);
  if (g_DeveloperTools) {
    pictureMenu->addAction(tr("Age += 5 years"), this, &UpperArea::IncreaseAge)->setEnabled(face != nullptr);
    pictureMenu->addAction(tr("Weight += 10 lbs"), this, &UpperArea::IncreaseWeight)->setEnabled(face != nullptr);
  }
  pictureMenu->addAction(tr("Show Info"), this, &UpperArea::ShowInfo);
}

// Clearing first means that a null player leaves an empty picture rather than the previous
// person's.
void UpperArea::update_person_picture(CPlayer* player) {
  photo->clear();
  if (player) photo->setPixmap(QPixmap(player->GetPhotoPixmap()));
  photo->show();
}

void UpperArea::update_person_picture(CPersonal* person) {
  photo->clear();
  if (person) photo->setPixmap(GetPersonalPhotoPixmap(person));
  photo->show();
}

// The casts hold only if isPlayer comes from the same PicturePerson call as the person. Rebuilding
// the menu afterwards moves the "* " to the newly chosen values.
void UpperArea::RefreshPicture(CPerson* person, bool isPlayer) {
  if (isPlayer)
    update_person_picture(static_cast<CPlayer*>(person));
  else
    update_person_picture(static_cast<CPersonal*>(person));
  updatePictureMenu(pictureMenuScreen, -1);
}

// Stops when there is no face, because RenderNow would then create a new one instead of repeating
// the old. IncreaseAge and IncreaseWeight end here to show their change.
void UpperArea::RegenerateSamePicture() {
  bool isPlayer = false;
  CPerson* person = PicturePerson(&isPlayer);
  if (!person || !person->faceData) return;
  RenderNow(person, isPlayer);
  RefreshPicture(person, isPlayer);
}

// The reset has to come before the render; in the other order the fresh portrait would be the one
// that is reset.
void UpperArea::NewFictionalPicture() {
  bool isPlayer = false;
  CPerson* person = PicturePerson(&isPlayer);
  if (!person) return;
  person->ResetPortrait(PicturesFolder(isPlayer));
  RenderNow(person, isPlayer);
  RefreshPicture(person, isPlayer);
}

// Does the same reset as NewFictionalPicture but leaves out RenderNow, so the picture shown is
// whatever the pixmap call in update_person_picture then supplies.
void UpperArea::AutoReloadPicture() {
  bool isPlayer = false;
  CPerson* person = PicturePerson(&isPlayer);
  if (!person) return;
  person->ResetPortrait(PicturesFolder(isPlayer));
  RefreshPicture(person, isPlayer);
}

void UpperArea::ImportPhotoFile() {
  bool isPlayer = false;
  CPerson* person = PicturePerson(&isPlayer);
  if (!person) return;
  const QString file = g_AskTemplateFile(this, tr("Open Photo File"), g_FolderList.value(VKR_CUST_DATA),
                                         tr("Images (*.png *.jpg *.jpeg *.tiff)"));
  // Cancelling the dialog gives an empty name, and a folder or a vanished file fails isFile; in
  // these cases person and menu stay untouched.
  if (file.isEmpty() || !QFileInfo(file).isFile()) return;
  // Without a pictures folder the import is skipped, yet the refresh still runs and shows the
  // picture the person already had.
  if (QDir* folder = PicturesFolder(isPlayer)) person->ImportPicture(file, folder);
  RefreshPicture(person, isPlayer);
}

void UpperArea::ImportPhotoFitFile() {
  bool isPlayer = false;
  CPerson* person = PicturePerson(&isPlayer);
  if (!person) return;
  const QString file =
      g_AskTemplateFile(this, tr("Open PhotoFit File"), g_FolderList.value(VKR_CUST_DATA), tr("PhotoFit Files (*.fg)"));
  if (file.isEmpty() || !QFileInfo(file).isFile() || !g_FaceRenderer) return;
  // A bad file leaves the person's face and portrait as they were.
  if (!ImportFaceFile(*person, file, PicturesFolder(isPlayer))) return;
  // An imported face is only data until it is rendered, so this must precede the refresh.
  RenderNow(person, isPlayer);
  RefreshPicture(person, isPlayer);
}

// Writes the chosen entry's value into the face field that `field` points to, then renders and
// refreshes. Choosing the third hair colour, for example, stores 2 in hairColour. A null action
// skips the person lookup and ends in the same early return.
void UpperArea::SetFaceFeature(QAction* action, qint32 CFaceData::*field) {
  bool isPlayer = false;
  CPerson* person = action ? PicturePerson(&isPlayer) : nullptr;
  if (!person || !person->faceData) return;
  person->faceData->*field = action->data().toInt();
  RenderNow(person, isPlayer);
  RefreshPicture(person, isPlayer);
}

void UpperArea::setHairColor(QAction* action) { SetFaceFeature(action, &CFaceData::hairColour); }
void UpperArea::setBeardColor(QAction* action) { SetFaceFeature(action, &CFaceData::beardColour); }
void UpperArea::setEyeColor(QAction* action) { SetFaceFeature(action, &CFaceData::eyeColour); }

// Does not go through SetFaceFeature because two fields must change together, beard and
// renderedBeard, both with the same 16-bit value.
void UpperArea::setBeardStyle(QAction* action) {
  bool isPlayer = false;
  CPerson* person = action ? PicturePerson(&isPlayer) : nullptr;
  if (!person || !person->faceData) return;
  const qint16 style = static_cast<qint16>(action->data().toInt());
  person->faceData->beard = style;
  person->faceData->renderedBeard = style;
  RenderNow(person, isPlayer);
  RefreshPicture(person, isPlayer);
}

void UpperArea::setFacialType(QAction* action) {
  bool isPlayer = false;
  CPerson* person = action ? PicturePerson(&isPlayer) : nullptr;
  if (!person) return;
  // Facial types are 1..5: "Not set" stands for the first.
  SetPersonFacialType(*person, static_cast<qint16>(action->data().toInt()), isPlayer, PicturesFolder(isPlayer));
  RenderNow(person, isPlayer);
  RefreshPicture(person, isPlayer);
}

void UpperArea::IncreaseAge() {
  bool isPlayer = false;
  CPerson* person = PicturePerson(&isPlayer);
  if (!person || !person->faceData) return;
  // Moving the birth date back makes the person older: someone aged 20 becomes 25. A birthday on
  // 29 February turns into the 28th, as the year five years earlier is never a leap year.
  person->SetBirthDate(person->GetBirthDate().addYears(-5));
  RegenerateSamePicture();
  // The main screen is asked to update too, since the change affects the person's own data and not
  // just the portrait.
  emit updateMainScreen(false);
}

void UpperArea::IncreaseWeight() {
  bool isPlayer = false;
  CPerson* person = PicturePerson(&isPlayer);
  if (!person || !person->faceData) return;
  AddPersonWeight(*person);
  RegenerateSamePicture();
  emit updateMainScreen(false);
}

// Needs a person but no face, so the status can also be read for someone without a portrait.
void UpperArea::ShowInfo() {
  bool isPlayer = false;
  CPerson* person = PicturePerson(&isPlayer);
  if (!person) return;
  emit openMessageDialogLong(tr("Picture Info"), person->GetPictureStatusText(), QStringLiteral("OK"), QString(),
                             QString());
}

#pragma once
#include <QtGlobal>

// File versions of "tactic_templates.dat" and of the exported template files, oldest first; both
// are always in the Qt 5 stream. The gating rule is in world/records/store/streamutil.h; a new
// version goes before kCurrent, which then names it.

namespace TacticTemplateFileVersion {
constexpr qint32 kFirst = 0;  // zone cells as u16
constexpr qint32 kWithQt5Stream = kFirst;
constexpr qint32 kWithByteZoneCells = 1;
constexpr qint32 kWithCategory = 2;
constexpr qint32 kWithExtraFlag = 2;
constexpr qint32 kWithMagic = 3;
constexpr qint32 kWithoutExtraFlag = 3;
constexpr qint32 kCurrent = kWithMagic;
}  // namespace TacticTemplateFileVersion

#pragma once
#include <QImage>
#include <QSize>
#include <QString>

// The size of a drawn nation flag: it fits a table row unscaled, and the labels that show
// flags larger scale it.
constexpr int kNationFlagWidth = 24;
constexpr int kNationFlagHeight = 16;
inline QSize NationFlagSize() { return QSize(kNationFlagWidth, kNationFlagHeight); }

// Draws a flag from its drawing "<layout>:<colour>;<colour>;..." at the size given. Layouts:
//   h        horizontal bands of equal height, top to bottom (2..15 colours)
//   v        vertical bands of equal width, left to right (2..15 colours)
//   nordic   field; cross [; inner cross] — the off-centre Scandinavian cross
//   cross    field; cross — a centred cross that stops short of the edges (Swiss style)
//   disc     field; disc — a centred disc
//   canton   field; canton [; more bands…] — with the field drawn as the given bands (h), a
//            rectangle in the upper hoist quarter
//   saltire  field; saltire [; cross [; inner cross]] — a diagonal cross, with an optional full
//            centred cross over it
//   triangle field; triangle [; more bands…] — with the field drawn as the given bands (h), a
//            triangle at the hoist
// Colours are "#RRGGBB"; spaces around the parts are ignored. The field of canton and triangle
// holds at most 14 bands. A drawing that does not parse, or a size with a side of 0 or over 4096,
// gives a null image and *error says why. The same input always gives the same image.
QImage DrawNationFlag(const QString& spec, const QSize& size, QString* error = nullptr);

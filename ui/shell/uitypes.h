#pragma once

// The 16-bit unsigned type the screens' signals and slots carry (screen ids, modes, kinds).
typedef unsigned short USHORT;

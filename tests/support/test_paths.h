#pragma once

#include <QString>

// Where the tests and benches find the source tree and the build's assembled data folder. The two paths are compiled
// into one file only, so that every other test file compiles the same in any checkout (and is shared by the compiler
// cache).
QString TestSourceDir();  // the source tree's root
QString BuildDataDir();   // <build>/data

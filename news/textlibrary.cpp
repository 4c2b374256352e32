/*
 * Defines the global library pointer, null at start, and an empty reset.
 */
#include "news/textlibrary.h"

CTextLibrary* g_TextLibrary = nullptr;

void CTextLibrary::ResetForGame() {}

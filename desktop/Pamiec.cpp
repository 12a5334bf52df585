/*
 * Clears the pixmap cache before trimming, so its freed blocks can go too.
 */
#include "Pamiec.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void OddajWolnaPamiec() {
  QPixmapCache::clear();
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

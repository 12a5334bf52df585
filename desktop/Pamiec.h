// Memory given back after the big one-off jobs (a dialog closed, a picture decoded).
#pragma once

// The allocator keeps freed medium-sized blocks for reuse; after a dialog or a decode they would
// stay resident for nothing. Also empties the pixmap cache, filled by the file dialog's icons.
void OddajWolnaPamiec();

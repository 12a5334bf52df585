// The faces shipped beside the program (the folder "Czcionki" of the Windows packages), for the
// systems that lack the ones its texts ask for.
#pragma once

// Adds every font file of the folder "Czcionki" beside the executable to the program's fonts,
// and lets each of Windows' faces the program's texts ask for (the dialog face, MS Sans Serif,
// Courier New, ...) that the system lacks stand for a shipped one: Wine has none of them, and
// its stand-in for Tahoma is a serif face. Nothing changes where there is no such folder (Linux,
// where fontconfig maps the names) or where the system has the faces (Windows itself).
void DodajCzcionkiProgramu();

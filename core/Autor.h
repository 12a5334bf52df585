// Who makes Pastelundia and on what terms it is passed on: the copyright line, the notices,
// the credits of the language versions and the maker's addresses, kept together here.
// The addresses stay under the reserved example.org domain until the program has its own.
#pragma once

namespace Autor {

constexpr char AdresPoczty[] = "pastelundia@example.org";
constexpr char StronaZeSchematem[] = "https://www.example.org/pastelundia/";
constexpr char StronaBezSchematu[] = "www.example.org/pastelundia/";

constexpr char CopyrightPolski[] = "© 2026 Zespół Pastelundii";
// English and Italian share one line.
constexpr char CopyrightObcy[] = "© 2026 The Pastelundia team";

constexpr char LicencjaPolska[] =
    "Pastelundia jest darmowa. Możesz ją kopiować i dawać innym bez żadnych opłat, jeśli "
    "przekazujesz ją w całości i bez zmian, razem z plikami pomocy. Program nie jest objęty "
    "żadną gwarancją. Szczegóły znajdziesz w pliku pomocy.";
constexpr char LicencjaAngielska[] =
    "Pastelundia is free. You may copy it and pass it on to others free of charge, as long as "
    "you pass it on whole and unchanged, with its help files. It comes with no warranty of any "
    "kind. See the help document for details.";
constexpr char LicencjaWloska[] =
    "Pastelundia è gratuita. Puoi copiarla e darla ad altri senza alcun compenso, purché "
    "completa e senza modifiche, insieme ai file di aiuto. È fornita senza alcuna garanzia. "
    "Per i dettagli consulta il file di aiuto.";

// The credit panel: the language version and who made it.
// Short names: the credit panel is one line of 237 pixels.
constexpr char AutorWersjiPolskiej[] = "Pastelundia";
constexpr char TlumaczAngielski[] = "the Pastelundia team";
constexpr char TlumaczWloskiKrotko[] = "team Pastelundia";
constexpr char TlumaczWloskiPelny[] = "Il team di traduzione di Pastelundia";
constexpr char AdresTlumaczaWloskiego[] = "italiano@example.org";

}  // namespace Autor

// The desktop's thumbnail cache, shared with file managers: the freedesktop Thumbnail Managing
// Standard (thumbnails in $XDG_CACHE_HOME/thumbnails/{normal,large}/, named by the MD5 of the
// file's URI, a PNG that names its file in Thumb::URI and its modification time in Thumb::MTime).
// A thumbnail is ours to write when missing or stale, and anyone's to reuse when it is current.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace MiniaturyPulpitu {

// The standard's two sizes: the longer side of a thumbnail at most this many pixels.
constexpr int BokNormalnej = 128;
constexpr int BokDuzej = 256;

// $XDG_CACHE_HOME/thumbnails (~/.cache/thumbnails).
QString Folder();
// The file's URI as the standard names it: file:// and the absolute path, each byte outside
// letters, digits and !$&'()*+,-./:=@_~ written %XX (as GLib's file managers write it).
QByteArray AdresPliku(const QString& sciezka);
// The MD5 of the URI in lower-case hex, and ".png".
QString NazwaMiniatury(const QByteArray& adres);
// Where the thumbnail of the file lies: "large" for more than 128 pixels, "normal" otherwise.
QString SciezkaMiniatury(const QString& plik, int bok = BokDuzej);
// Where a failed attempt of this program is kept (fail/pastelundia-VERSION/).
QString SciezkaNieudanej(const QString& plik);

// The cached thumbnail when it is current: its Thumb::URI names the file and its Thumb::MTime
// equals the file's modification time. A null image otherwise (none, stale, unreadable).
QImage CzytajMiniature(const QString& plik, int bok = BokDuzej);
// Whether this program's failed attempt for the file is current (the file has not changed since).
bool NieudanaAktualna(const QString& plik);

// The picture reduced to fit the size (never enlarged), as RGB32: the thumbnail's pixels.
QImage Zmniejsz(const QImage& obraz, int bok = BokDuzej);
// Writes the thumbnail of the file (the picture reduced as above) with its URI, modification time,
// size and this program's name; written beside and renamed, readable by the user alone. False
// when it could not be written (a read-only cache: the thumbnail is then only shown) or when the
// file is one of the cache's own, which the standard leaves without thumbnails.
bool ZapiszMiniature(const QString& plik, const QImage& obraz, int bok = BokDuzej);
// Notes that the file could not be made into a thumbnail, so that it is not read again until it changes.
bool ZapiszNieudana(const QString& plik);

}  // namespace MiniaturyPulpitu

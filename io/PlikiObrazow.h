// Reading and writing picture files. Every failure throws EBlad with the message the user sees;
// a failed read never hands back a partly read picture.
#pragma once
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "Bitmapa.h"

// The largest picture the program takes in, from any file or from the clipboard: 16384 x 16384
// pixels in area (1 GiB of 32-bit pixels). Checked from the header, before anything is allocated.
constexpr std::int64_t MaksPikseliObrazu = std::int64_t{16384} * 16384;
// PNG's own limit on a side.
constexpr std::uint32_t MaksBokPNG = 65535;

// Throws the size message when a w x h picture is not allowed (empty or above the limit).
void SprawdzRozmiarObrazu(std::int64_t szerokosc, std::int64_t wysokosc);

// What a file holds, as the open path tells it: BMP and PNG by the name's extension (exactly
// ".bmp" or ".png"), JPEG, WebP and PDF by their first bytes whatever the name is.
enum class TRodzajPliku { Nieznany, BMP, PNG, JPEG, WebP, PDF };
// Reads at most the first kilobyte. Nieznany for a file that cannot be read, too.
TRodzajPliku RodzajPliku(const QString& nazwa);
// The same from the first bytes alone (JPEG, WebP, PDF; Nieznany otherwise).
TRodzajPliku RodzajZTresci(const std::uint8_t* dane, std::size_t rozmiar);

// The one door for pictures coming in: the reader that RodzajPliku picks (a PDF's first page, from
// the PDF helper: io/PlikPDF.h). A file of no kind read here throws a message naming the file, and
// its kind where it can be told, and saying that it cannot be opened.
TBitmapa WczytajObraz(const QString& nazwa);
// The same, with the kind RodzajPliku already gave for this file.
TBitmapa WczytajObraz(const QString& nazwa, TRodzajPliku rodzaj);

// Reads a Windows bitmap of any common kind (core, INFO, V4, V5 headers; 1, 4, 8, 16, 24, 32 bits;
// BI_RGB, RLE4, RLE8, BITFIELDS; top-down) into 32 bits. Transparency setting off.
TBitmapa WczytajBMP(const QString& nazwaPliku);
// Reads a PNG of any standard kind into 32 bits: alpha dropped, 16-bit samples scaled to 8; a single
// transparent colour (tRNS) switches the transparency setting on.
TBitmapa WczytajPNG(const QString& nazwaPliku);

// Reads a JPEG (baseline, progressive, greyscale, RGB, CMYK and YCCK, Adobe's inverted inks too)
// and turns it upright as its EXIF orientation says. Transparency setting off.
TBitmapa WczytajJPEG(const QString& nazwaPliku);
// Reads a still WebP (lossy or lossless); alpha is laid on white. Transparency setting off.
TBitmapa WczytajWebP(const QString& nazwaPliku);
// A WebP's size from its first bytes alone (Qt has no WebP reader here); invalid for anything
// else or a header that cannot be read.
QSize RozmiarWebP(const QString& nazwaPliku);

// Writes the picture as a 32 bpp BI_RGB bitmap (fourth byte 0xFF). An existing target is replaced
// only by a complete file.
void ZapiszBMP(const TBitmapa& bitmapa, const QString& nazwaPliku);
// Writes the picture as 8-bit RGB PNG, with tRNS when its transparency setting is on.
void ZapiszPNG(const TBitmapa& bitmapa, const QString& nazwaPliku);

// Whether every alpha of a Format_Alpha8 plane is full (such a plane says nothing).
bool CalaNieprzezroczysta(const QImage& alfa);
// The pixels laid on white by their Format_Alpha8 plane of the same size, as a new Format_RGB32
// picture; null when there is no memory for it.
QImage NaBialym(const TWidokPikseli& piksele, const QImage& alfa);

// The picture as 32-bit pixels (Format_RGB32); a picture already in that form is shared, not copied.
QImage Do32Bitow(const QImage& obraz);

// Tests only: called on this thread after each piece a file write puts on the disk, with the
// bytes written so far; it may throw to stop the write there (as a crash part-way would, but
// with the old file kept). None by default, and every other thread is untouched.
using TPoKawalkuZapisu = void (*)(std::uint64_t zapisane);
void UstawPoKawalkuZapisu(TPoKawalkuZapisu obserwator);

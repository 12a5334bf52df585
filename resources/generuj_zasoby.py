#!/usr/bin/env python3
"""Draws the toolbar's pictures and writes them as XPM beside this script.

The eight 30 x 30 button glyphs (black outlines on magenta, which the buttons make transparent),
the seven 14 x 14 palette tab gradients and the 15 x 15 swap arrow. Shapes are pixel masks
filled with a colour and outlined in black, so the edges stay crisp on the button face.
Run it again after changing a drawing: python3 resources/generuj_zasoby.py
"""
import math
import os

TU = os.path.dirname(os.path.abspath(__file__))
MAGENTA = (255, 0, 255)
CZARNY = (0, 0, 0)
N = 30


class Obraz:
    def __init__(self, w=N, h=N, tlo=MAGENTA):
        self.w, self.h = w, h
        self.p = [[tlo] * w for _ in range(h)]

    def set(self, x, y, k):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y][x] = k

    def maluj(self, maska, kolor, obrys=CZARNY):
        """Fills the mask with the colour and draws its border pixels in the outline colour."""
        for (x, y) in maska:
            brzeg = any((x + dx, y + dy) not in maska for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            self.set(x, y, obrys if (brzeg and obrys) else kolor)

    def wypelnij(self, maska, kolor):
        for (x, y) in maska:
            self.set(x, y, kolor)


def maska(warunek, w=N, h=N):
    return {(x, y) for y in range(h) for x in range(w) if warunek(x + 0.5, y + 0.5)}


def wielokat(punkty):
    def w(px, py):
        wewnatrz = False
        n = len(punkty)
        for i in range(n):
            x1, y1 = punkty[i]
            x2, y2 = punkty[(i + 1) % n]
            if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
                wewnatrz = not wewnatrz
        return wewnatrz
    return maska(w)


def elipsa(cx, cy, rx, ry):
    return maska(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1)


def prostokat(x0, y0, x1, y1):
    """Pixels x0..x1, y0..y1 inclusive."""
    return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}


def zaokraglony(x0, y0, x1, y1, r):
    def w(x, y):
        if not (x0 <= x <= x1 + 1 and y0 <= y <= y1 + 1):
            return False
        cx = min(max(x, x0 + r), x1 + 1 - r)
        cy = min(max(y, y0 + r), y1 + 1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return maska(w)


def luk(cx, cy, r, grubosc, od, do):
    """A band along a circle, angles in degrees, y pointing down, from od to do (od < do)."""
    def w(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > grubosc / 2:
            return False
        a = math.degrees(math.atan2(y - cy, x - cx))
        for k in (-360, 0, 360):
            if od <= a + k <= do:
                return True
        return False
    return maska(w)


def odcinek(x1, y1, x2, y2, grubosc):
    def w(x, y):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= grubosc / 2
    return maska(w)


def pasek(x1, y1, x2, y2, grubosc):
    """A band with square ends."""
    dx, dy = x2 - x1, y2 - y1
    d = math.hypot(dx, dy)
    nx, ny = -dy / d * grubosc / 2, dx / d * grubosc / 2
    return wielokat([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)])


# ---- the glyphs

def otworz():
    o = Obraz()
    tyl = wielokat([(2, 8), (10, 8), (12, 11), (23, 11), (23, 27), (2, 27)])
    o.maluj(tyl, (222, 170, 30))
    przod = wielokat([(2, 27), (7, 16), (29, 16), (23.5, 27)])
    o.maluj(przod, (255, 222, 80))
    # Highlight along the front flap's top edge.
    for x in range(8, 28):
        if (x, 17) in przod and (x, 18) in przod:
            o.set(x, 17, (255, 244, 170))
    strzalka = luk(20, 9.5, 6, 2.6, 180, 360)
    o.wypelnij(strzalka, CZARNY)
    grot = wielokat([(22, 8.5), (30, 8.5), (26, 14)])
    o.wypelnij(grot, CZARNY)
    return o


def zapisz():
    o = Obraz()
    cialo = wielokat([(2, 2), (24, 2), (28, 6), (28, 28), (2, 28)])
    o.maluj(cialo, (120, 185, 245))
    etykieta = prostokat(7, 2, 23, 14)
    o.maluj(etykieta, (255, 255, 255))
    for y in (5, 7, 9, 11):
        for x in range(9, 22):
            o.set(x, y, CZARNY)
    o.wypelnij(prostokat(8, 19, 22, 28), CZARNY)
    o.wypelnij(prostokat(17, 21, 19, 26), (120, 185, 245))
    # A light rim on the body's left edge.
    for y in range(3, 28):
        o.set(3, y, (185, 220, 255))
    return o


def krzywa(p0, p1, p2, grubosc, kroki=24):
    """A thick quadratic Bezier band, from p0 towards p1, ending at p2."""
    punkty = []
    for i in range(kroki + 1):
        t = i / kroki
        punkty.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                       (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]))
    m = set()
    for a, b in zip(punkty, punkty[1:]):
        m |= odcinek(a[0], a[1], b[0], b[1], grubosc)
    return m


def cofnij():
    o = Obraz()
    p0, p1, p2 = (27.5, 10), (14.5, 3), (10.5, 15)
    pas = krzywa(p0, p1, p2, 6.5)
    dx, dy = p2[0] - p1[0], p2[1] - p1[1]
    d = math.hypot(dx, dy)
    tx, ty = dx / d, dy / d
    nx, ny = -ty, tx
    bx, by = p2[0] - 1.5 * tx, p2[1] - 1.5 * ty  # the head's base sits a little back on the band
    grot = wielokat([(bx + 8.5 * nx, by + 8.5 * ny), (bx + 12 * tx, by + 12 * ty), (bx - 8.5 * nx, by - 8.5 * ny)])
    o.maluj(pas | grot, (172, 162, 212))
    # A lighter stripe along the band's upper side gives it some roundness.
    for (x, y) in krzywa((26.5, 8.5), (14.5, 1.7), (9.8, 13), 1.0):
        if (x, y) in pas and o.p[y][x] != CZARNY:
            o.set(x, y, (220, 214, 242))
    return o


def wstaw_tekst():
    o = Obraz()
    klawisz = zaokraglony(1, 1, 28, 28, 5)
    o.maluj(klawisz, (140, 140, 145))
    wierzch = zaokraglony(4, 3, 25, 23, 4)
    o.maluj(wierzch, (205, 205, 210), (110, 110, 115))
    litera = wielokat([(7, 5), (23, 5), (23, 10), (17.5, 10), (17.5, 22), (12.5, 22), (12.5, 10), (7, 10)])
    o.maluj(litera, MAGENTA)
    return o


def narzedzia():
    o = Obraz()
    # The spanner, from the lower left up to an open jaw at the upper right.
    trzon = pasek(5, 25, 19, 11, 4.5)
    glowa = elipsa(21.5, 8.5, 6, 6)
    paszcza = pasek(21.5, 8.5, 29, 1, 4.2)
    koniec = elipsa(5, 25, 3.6, 3.6)
    klucz = (trzon | glowa | koniec) - paszcza
    o.maluj(klucz, (170, 172, 180))
    otwor = elipsa(5, 25, 1.3, 1.3)
    o.wypelnij(otwor, CZARNY)
    # The hammer: a brown handle from the lower right, a grey head at the upper left.
    trzonek = pasek(26.5, 26.5, 10, 10, 4.2)
    o.maluj(trzonek, (150, 92, 40))
    obuch = pasek(3, 14, 14, 3, 7.5)
    o.maluj(obuch, (120, 122, 130))
    for (x, y) in pasek(4.5, 13.5, 13.5, 4.5, 1.2):
        if o.p[y][x] != CZARNY:
            o.set(x, y, (190, 192, 200))
    return o


def informacje():
    o = Obraz()
    tarcza = elipsa(15, 15, 14, 14)
    o.maluj(tarcza, (130, 195, 255))
    for (x, y) in luk(15, 15, 11.5, 1.3, 200, 260):
        o.set(x, y, (200, 230, 255))
    o.wypelnij(elipsa(15, 8, 2.3, 2.3), CZARNY)
    o.wypelnij(prostokat(13, 12, 16, 22), CZARNY)
    o.wypelnij(prostokat(11, 12, 12, 13), CZARNY)
    o.wypelnij(prostokat(11, 22, 18, 23), CZARNY)
    return o


def pomoc():
    o = Obraz()
    kartki = prostokat(5, 4, 27, 27)
    o.maluj(kartki, (255, 244, 205))
    for y in range(6, 27, 3):
        o.set(26, y, (200, 185, 150))
    for x in range(7, 27, 3):
        o.set(x, 26, (200, 185, 150))
    okladka = prostokat(2, 2, 24, 24)
    o.maluj(okladka, (135, 60, 175))
    o.wypelnij(prostokat(3, 3, 4, 23), (95, 35, 130))
    znak = luk(13.5, 10, 5, 4.2, 160, 450) | pasek(13.5, 14, 13.5, 18, 4.2)
    kropka = prostokat(12, 19, 15, 22)
    o.maluj(znak | kropka, (255, 221, 0))
    return o


def zamknij():
    o = Obraz()
    o.maluj(prostokat(2, 1, 18, 28), (120, 120, 125))
    o.maluj(prostokat(4, 3, 16, 28), (60, 60, 66))
    skrzydlo = wielokat([(17, 3), (28, 0), (28, 30), (17, 29)])
    o.maluj(skrzydlo, (160, 98, 45))
    # Two sunken panels on the leaf, drawn in perspective like the leaf itself.
    ciemny = (120, 70, 30)
    for (x0, x1) in ((19, 23),):
        for y0, y1 in ((5, 13), (18, 26)):
            for x in range(x0, x1 + 1):
                t = (x - 17) / 11
                o.set(x, int(round(y0 - t * 1.5)), ciemny)
                o.set(x, int(round(y1 + t * 1.5)), (195, 135, 80))
            for y in range(int(round(y0 - (x0 - 17) / 11 * 1.5)), int(round(y1 + (x0 - 17) / 11 * 1.5)) + 1):
                o.set(x0, y, ciemny)
            for y in range(int(round(y0 - (x1 - 17) / 11 * 1.5)), int(round(y1 + (x1 - 17) / 11 * 1.5)) + 1):
                o.set(x1, y, (195, 135, 80))
    o.maluj(elipsa(25.5, 15.5, 1.5, 1.8), (255, 215, 0))
    return o


GLIFY = {
    "Otworz": otworz, "Zapisz": zapisz, "Cofnij": cofnij, "WstawTekst": wstaw_tekst,
    "Narzedzia": narzedzia, "Informacje": informacje, "Pomoc": pomoc, "Zamknij": zamknij,
}

ZAKLADKI = {
    "Zolty": "FCF7AA FBF5A3 FAF49C F9F395 F8F28E F7F187 F6F080 F5EF7A F4EE73 F3EC6B F2EB63 F1EA5B F0E953 EFE84B",
    "Pomaranczowy": "FFDDBC FED9B4 FDD5AC FDD1A5 FCCD9D FCC996 FBC58E FBC187 FBBD7F FAB876 FAB46D F9AF65 F9AB5C F8A653",
    "Czerwony": "FAC0C0 F9B9B9 F8B2B2 F7ABAB F6A4A4 F59D9D F49696 F38F8F F28787 F17F7F F07777 EF6F6F EE6767 ED5F5F",
    "Zielony": "C7F4DB C0F2D6 BAF0D2 B4EECD AEECC9 A8EAC4 A2E8C0 9CE6BC 95E4B8 8EE2B3 87E0AE 80DEA9 79DCA4 72DA9F",
    "Niebieski": "B6D7FA AFD2F8 A8CEF7 A1CAF6 9AC6F5 93C2F4 8CBEF3 85BAF2 7EB6F1 76B1EF 6EACEE 66A8ED 5EA3EC 569EEB",
    "Fioletowy": "F9C7FF F7BFFE F6B7FD F5B0FD F3A8FC F2A1FC F199FB F092FB EF8AFB ED81FA EC79F9 EA70F9 E968F8 E75FF7",
    "Szary": "DAD6D6 D6D1D1 D2CDCD CEC9C9 CAC5C5 C6C1C1 C2BDBD BEB9B9 BAB5B5 B5B0B0 B1ABAB ADA6A6 A8A1A1 A49C9C",
}

ZAMIEN = [
    "..#............",
    ".###...........",
    "#.#.#..........",
    "..#............",
    "..#............",
    "..#............",
    "..#............",
    "..#............",
    "..#............",
    "..#............",
    "..#.........#..",
    "..#..........#.",
    "..#############",
    ".............#.",
    "............#..",
]

ZNAKI = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-*/=@$%&<>!?~^"


def xpm(nazwa, obraz, opis):
    kolory = []
    for wiersz in obraz.p:
        for k in wiersz:
            if k not in kolory:
                kolory.append(k)
    if len(kolory) > len(ZNAKI):
        raise SystemExit(f"{nazwa}: too many colours ({len(kolory)})")
    znak = {k: ZNAKI[i] for i, k in enumerate(kolory)}
    linie = [f"/* XPM */", f"/* {opis} */", f"static const char *{nazwa}[] = {{",
             f'"{obraz.w} {obraz.h} {len(kolory)} 1",']
    for k in kolory:
        linie.append(f'"{znak[k]} c #{k[0]:02X}{k[1]:02X}{k[2]:02X}",')
    for i, wiersz in enumerate(obraz.p):
        koniec = "," if i < obraz.h - 1 else ""
        linie.append('"' + "".join(znak[k] for k in wiersz) + '"' + koniec)
    linie.append("};")
    return "\n".join(linie) + "\n"


def main():
    for nazwa, rysuj in GLIFY.items():
        o = rysuj()
        assert o.p[N - 1][0] == MAGENTA, nazwa + ": the bottom-left pixel must be the transparent magenta"
        with open(os.path.join(TU, "glify", nazwa + ".xpm"), "w") as f:
            f.write(xpm(nazwa, o, f"button glyph {nazwa}, 30 x 30, magenta is transparent"))
    for nazwa, wiersze in ZAKLADKI.items():
        o = Obraz(14, 14)
        for y, rrggbb in enumerate(wiersze.split()):
            k = tuple(int(rrggbb[i:i + 2], 16) for i in (0, 2, 4))
            for x in range(14):
                o.set(x, y, k)
        with open(os.path.join(TU, "zakladki", nazwa + ".xpm"), "w") as f:
            f.write(xpm(nazwa, o, f"palette tab {nazwa}, 14 x 14, one colour per row"))
    o = Obraz(15, 15, (255, 255, 255))
    for y, wiersz in enumerate(ZAMIEN):
        for x, c in enumerate(wiersz):
            if c == "#":
                o.set(x, y, CZARNY)
    with open(os.path.join(TU, "Zamien.xpm"), "w") as f:
        f.write(xpm("Zamien", o, "swap arrow, 15 x 15, white is transparent"))


if __name__ == "__main__":
    main()

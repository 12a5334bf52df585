// The core's stand-ins for Windows functions against the functions themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "ApiWindows.h"
#include "Jezyk.h"
#include "RozmiarCzcionki.h"

TEST(MulDivJakWindows, Tabela) {
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  const struct {
    std::int32_t a, b, c;
  } przypadki[] = {
      {12, 96, 72},  {-12, 96, 72}, {12, -96, 72}, {12, 96, -72}, {5, 1, 2},      {-5, 1, 2},     {7, 1, 3},
      {-7, 1, 3},    {1, 1, 0},     {0, 5, 7},     {Max, 2, 2},   {Max, Max, Max}, {Max, 2, 1},    {-Max, 1, 1},
      {-Max - 1, 1, 1}, {-Max - 1, -1, 1}, {16, 120, 72}, {16, 144, 72}, {24, 72, 96},  {-1, 1, 2},    {3, 1, -2},     {65536, 65536, 65536},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(MulDiv(p.a, p.b, p.c), ApiWindows::MulDiv(p.a, p.b, p.c)) << p.a << " * " << p.b << " / " << p.c;
  std::mt19937 losowe(2026);
  std::uniform_int_distribution<std::int32_t> male(-5000, 5000), dzielnik(1, 300);
  for (int i = 0; i < 20000; ++i) {
    const std::int32_t a = male(losowe), b = male(losowe), c = (i % 2 ? 1 : -1) * dzielnik(losowe);
    ASSERT_EQ(MulDiv(a, b, c), ApiWindows::MulDiv(a, b, c)) << a << " * " << b << " / " << c;
  }
}

// On Windows the language comes from the system's own locale identifier.
TEST(JezykWindows, ZIdentyfikatoraSystemu) {
  EXPECT_EQ(SystemowyLCID(), ApiWindows::DomyslnyLCID());
  EXPECT_EQ(JezykSystemu(), JezykDlaLCID(ApiWindows::DomyslnyLCID()));
  const std::string lokal = SystemowyLokal();
  ASSERT_FALSE(lokal.empty());
  EXPECT_EQ(lokal.find('-'), std::string::npos) << lokal;
  // Our own table agrees with Windows' name for the identifier, where the table has it.
  const std::uint32_t z_tabeli = LCIDNazwyLokalu(lokal);
  if (z_tabeli != LokalNieznany) {
    EXPECT_EQ(z_tabeli, ApiWindows::DomyslnyLCID()) << lokal;
  }
}

// Which picture pixel a press lands on at a scale factor: the one the scaled picture shows on
// the device pixel pressed. The device columns are those seen on the screen with a one-pixel
// black line at picture column 20 (and a frame at column 0).
#include <gtest/gtest.h>

#include "Obraz.h"

TEST(ObrazSkala, NaciskTrafiaPikselWidocznyNaUrzadzeniu) {
  const struct {
    double skala;
    int urzadzenie, piksel;
  } przypadki[] = {
      {1.0, 0, 0},    {1.0, 19, 19},  {1.0, 20, 20},  {1.0, 21, 21},
      {2.0, 0, 0},    {2.0, 1, 0},    {2.0, 39, 19},  {2.0, 40, 20},  {2.0, 41, 20}, {2.0, 42, 21},
      {1.25, 24, 19}, {1.25, 25, 20}, {1.25, 26, 21}, {1.25, 49, 39},
      // At 1.5 a device centre can fall on a border between picture pixels: the first one shows.
      {1.5, 0, 0},    {1.5, 1, 0},    {1.5, 2, 1},    {1.5, 29, 19},  {1.5, 30, 20}, {1.5, 31, 20},
      {1.5, 32, 21},  {1.5, 58, 38},  {1.5, 59, 39},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(PikselPodUrzadzeniem(p.urzadzenie / p.skala, p.skala), p.piksel)
        << "scale " << p.skala << ", device pixel " << p.urzadzenie;
}

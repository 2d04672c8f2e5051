// The table files in data/ are what the generator writes, and hold what the fits expect.
#include <gtest/gtest.h>

#include <cmath>

#include "mirtale_prueba.h"
#include "platform/item_reader.h"
#include "tools/tablas_mirtale/tablas_mirtale.h"

namespace {

using mirtale_prueba::fuente;
using mirtale_prueba::leer;

std::vector<double> numeros(const std::string& bytes) {
  platform::ItemReader r(bytes);
  std::vector<double> v;
  while (auto n = r.number()) v.push_back(*n);
  return v;
}

TEST(Tablas, LosFicherosDeDataSonLosDelGenerador) {
  // To regenerate: build tablas-mirtale and run it with the repository's data/ folder.
  EXPECT_EQ(leer(fuente("data/Gum.txt")), tablas_mirtale::fichero_gumbel());
  EXPECT_EQ(leer(fuente("data/log.txt")), tablas_mirtale::fichero_lognormal());
  EXPECT_EQ(leer(fuente("data/good.txt")), tablas_mirtale::fichero_goodrich());
}

TEST(Tablas, GumbelTieneLosPeriodosHabituales) {
  const auto v = numeros(tablas_mirtale::fichero_gumbel());
  ASSERT_EQ(v.size(), 28u);
  const std::vector<double> E(v.begin(), v.begin() + 14);
  for (double T : {2, 5, 10, 25, 50, 100})
    EXPECT_NE(std::find(E.begin(), E.end(), 1 - 1 / T), E.end()) << T;
  for (size_t j = 0; j < 14; ++j) EXPECT_NEAR(v[14 + j], -std::log(-std::log(E[j])), 1e-10);
  EXPECT_NEAR(v[14 + 9], 2.2504, 1e-4);  // E = 0.9
}

TEST(Tablas, LogNormal) {
  const auto v = numeros(tablas_mirtale::fichero_lognormal());
  ASSERT_EQ(v.size(), 700u);
  EXPECT_EQ(v[0], 0.5);
  EXPECT_NEAR(v[123], 0.1093, 1e-4);   // tail at 1.23
  EXPECT_NEAR(v[196], 0.0250, 1e-4);   // tail at 1.96
  for (size_t m = 1; m < 420; ++m) EXPECT_LT(v[m], v[m - 1]);
  EXPECT_EQ(v[420 + 9], 0.0);          // N(10), the median
  EXPECT_NEAR(v[420 + 18], 1.6449, 1e-4);
  EXPECT_NEAR(v[420], -v[420 + 18], 1e-10);
  EXPECT_TRUE(std::isfinite(v[439]));
}

TEST(Tablas, Goodrich) {
  const auto v = numeros(tablas_mirtale::fichero_goodrich());
  ASSERT_EQ(v.size(), 260u);
  for (size_t c = 1; c < 160; ++c) EXPECT_LT(v[c - 1], v[c]) << c;
  EXPECT_NEAR(v[104], 2.0, 1e-9);     // t = 1: the exponential law
  EXPECT_NEAR(v[4], -1.1395, 1e-4);   // t = 0
  EXPECT_EQ(v[160], 1.0);             // Γ(1.00)
  EXPECT_NEAR(v[160 + 50], std::sqrt(M_PI) / 2, 1e-10);  // Γ(1.50)
  // log.txt ends with the same tables.
  const auto l = numeros(tablas_mirtale::fichero_lognormal());
  EXPECT_EQ(std::vector<double>(l.begin() + 440, l.end()), v);
}

}  // namespace

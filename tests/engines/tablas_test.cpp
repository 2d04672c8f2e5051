// The day-length tables in data/ are exactly what the generator writes, within the record
// limits the engines search, and close to the classic published tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/textfile.h"
#include "tools/tablas_etp/tablas_etp.h"

namespace {

std::string datos(const char* nombre) {
  return platform::readFileBytes(std::string(BRISALDE_SOURCE_DIR "/data/") + nombre).value_or("");
}

// The record of `latitud`, its values after the latitude.
std::vector<double> registro(const std::string& tabla, const std::string& latitud) {
  std::istringstream lineas(tabla);
  std::string linea;
  while (std::getline(lineas, linea)) {
    std::istringstream items(linea);
    std::string lat;
    items >> lat;
    if (lat != latitud) continue;
    std::vector<double> v;
    for (std::string s; items >> s;) v.push_back(std::stod(s));
    return v;
  }
  return {};
}

TEST(TablasEtp, ComprobadasEnDataSonLasDelGenerador) {
  // To change them on purpose: build the target tablas_etp and run it with data/ as argument.
  EXPECT_EQ(datos("CORRETPT.DAT"), tablas_etp::tabla_thornthwaite());
  EXPECT_EQ(datos("corretpc.dat"), tablas_etp::tabla_blaney());
}

TEST(TablasEtp, CabenEnLosRegistrosQueSeExaminan) {
  const std::string th = tablas_etp::tabla_thornthwaite(), bc = tablas_etp::tabla_blaney();
  EXPECT_LE(std::count(th.begin(), th.end(), '\n'), 19);
  EXPECT_LE(std::count(bc.begin(), bc.end(), '\n'), 36);
  EXPECT_EQ(registro(th, "27").size(), 12u);
  EXPECT_EQ(registro(th, "44").size(), 12u);
  EXPECT_EQ(registro(bc, "27").size(), 13u);
  EXPECT_EQ(registro(bc, "43.5").size(), 13u);
  EXPECT_EQ(registro(bc, "44").size(), 13u);
  EXPECT_NE(th.find("\r\n"), std::string::npos);
}

TEST(TablasEtp, ParecidasALasTablasClasicas) {
  // Latitude 40 N, October first: Thornthwaite's factors and Blaney-Criddle's percentages
  // as the classic tables print them.
  const double thornthwaite[] = {0.96, 0.83, 0.81, 0.84, 0.83, 1.03,
                                 1.11, 1.24, 1.25, 1.27, 1.18, 1.04};
  const double blaney[] = {7.75, 6.72, 6.52, 6.76, 6.72, 8.33, 8.95, 10.02, 10.08, 10.22, 9.54, 8.39};
  const auto th = registro(tablas_etp::tabla_thornthwaite(), "40");
  const auto bc = registro(tablas_etp::tabla_blaney(), "40");
  ASSERT_EQ(th.size(), 12u);
  ASSERT_EQ(bc.size(), 13u);
  for (int m = 0; m < 12; ++m) {
    EXPECT_NEAR(th[m], thornthwaite[m], 0.015) << m;
    EXPECT_NEAR(bc[m], blaney[m], 0.1) << m;
  }
  EXPECT_NEAR(bc[12], 100, 0.05);
}

}  // namespace

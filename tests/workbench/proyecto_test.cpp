// The project file written in one commit: the same bytes as a key-by-key write of the same
// keys, for every type and over a file that already holds another project; and a save killed
// at random moments by SIGKILL, which leaves the old project or the new one, never a mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>

#include "etp_prueba.h"
#include "platform/testing/ficheros_prueba.h"
#include "platform/cp1252.h"
#include "platform/profile.h"
#include "workbench/etp_proyecto.h"

namespace {

using namespace etp;
using namespace etp_prueba;

class Proyecto : public ::testing::Test {
 public:
  Proyecto() : separador_(',') { llenar_meses_y_separador(); }

  // A project of `años` years whose every temperature is `base` plus its row, in tenths.
  static void llenar(CajasEtp& c, EstadoEtp& e, int años, double base) {
    c.titulo = "Cuenca del Duero";
    c.salida = "/datos/informe.txt";
    c.primer = "1950";
    c.años = std::to_string(años);
    c.estacion = "Soria";
    c.latitud = "41";
    c.estacionplu = "Soria pluvio";
    c.ficheroETP = "/datos/etp.txt";
    c.FicheroPrec = "/datos/lluvia.txt";
    c.SalidaBalance = "/datos/balance.txt";
    c.Text1 = "Soria";
    for (int k = 1; k <= kCultivos; ++k) c.cultivo[static_cast<size_t>(k)] = "05,0";
    for (int h = 1; h <= 5; ++h) c.hipotesis[static_cast<size_t>(h)] = "050,00";
    for (int r = 0; r < kFilasTabla; ++r) {
      e.tabla_temperaturas[static_cast<size_t>(r)].temperatura = platform::localeForm(base + r / 10.0);
      e.tabla_pluviometria[static_cast<size_t>(r)].pluviometria = platform::localeForm(500 + base + r);
    }
  }
  // The file named by a key-by-key write of the same keys, as projects were written before.
  static void clave_a_clave(const std::string& ruta, Metodo m, const CajasEtp& c, const EstadoEtp& e) {
    for (const ClaveProyecto& k : claves_proyecto(m, c, e))
      ASSERT_TRUE(platform::writeProfileString(k.seccion, k.clave, k.valor, ruta));
  }
  std::set<std::string> ficheros() const { return prueba::nombres(dir.str()); }

  platform::ScopedDecimalSeparator separador_;
  platform::TempDir dir;
};

TEST_F(Proyecto, UnaSolaEscrituraDaLosMismosBytesQueClaveAClave) {
  // What the file held before: nothing, or another project with keys in other letter cases,
  // a section of its own and an unterminated last line.
  const std::string anterior =
      "; notas\r\n[cabecera]\r\ntipo=BALANCE\r\nPROYECTO=viejo\r\n[Otra]\r\nx=1\r\n[Balance]\r\nmetodo= 2";
  struct Caso {
    const char* nombre;
    Metodo metodo;
    int años;
    bool sobre_otro;
  };
  const Caso casos[] = {
      {"Thornthwaite de 50 años", kThornthwaite, 50, false},
      {"Thornthwaite sobre otro", kThornthwaite, 3, true},
      {"Blaney-Criddle", kBlaney, 2, true},
      {"Turc-Coutagne", kTurcCoutagne, 10, true},
      {"Balance", kBalance, 2, true},
      {"Balance nuevo", kBalance, 2, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CajasEtp c;
    EstadoEtp e;
    llenar(c, e, caso.años, 12);
    const std::string una = dir.file("una.in"), clave = dir.file("clave.in");
    std::filesystem::remove(una);
    std::filesystem::remove(clave);
    if (caso.sobre_otro) {
      platform::writeFileBytes(una, anterior);
      platform::writeFileBytes(clave, anterior);
    }
    ASSERT_TRUE(guardar_proyecto(una, caso.metodo, c, e));
    clave_a_clave(clave, caso.metodo, c, e);
    EXPECT_EQ(leer(una), leer(clave));
  }
}

// One stored value read back under either separator: the number texts come back in the
// locale's form whichever separator they were saved with, a crop text that fits the other
// separator's mask takes the locale's separator, a hypothesis is read with the separator it
// carries; texts that are no number, missing keys and the latitude come back as before.
TEST(ProyectoLeido, NumerosGuardadosConCualquierSeparador) {
  struct Caso {
    char sep;
    Metodo metodo;
    const char* linea;  // the stored "key=value" line, in its section; nullptr: no such key
    const char* destino;
    const char* esperado;
  };
  const Caso casos[] = {
      {'.', kBlaney, "Porcentaje1=50,0", "cultivo_1", "50.0"},
      {',', kBlaney, "Porcentaje1=50.0", "cultivo_1", "50,0"},
      {',', kBlaney, "Porcentaje1=50,0", "cultivo_1", "50,0"},
      {'.', kBlaney, "Porcentaje1=5 ,5", "cultivo_1", "5 .5"},
      {'.', kBlaney, "Porcentaje1=50,05", "cultivo_1", "50,05"},
      {',', kBlaney, "Porcentaje1=5.0", "cultivo_1", "5.0"},
      {'.', kBlaney, nullptr, "cultivo_1", "00,0"},
      {',', kBlaney, nullptr, "cultivo_1", "00,0"},
      {'.', kBalance, "Hipotesis1=075,50", "hipotesis_1", "075.50"},
      {',', kBalance, "Hipotesis1=75.5", "hipotesis_1", "075,50"},
      {',', kBalance, "Hipotesis1=075,50", "hipotesis_1", "075,50"},
      {'.', kBalance, "Hipotesis1=120.05", "hipotesis_1", "120.05"},
      {',', kBalance, "Hipotesis1=1.234,5", "hipotesis_1", "001,00"},
      {'.', kBalance, "Hipotesis1=5", "hipotesis_1", "005.00"},
      {'.', kBalance, "Hipotesis1=abc", "hipotesis_1", "000.00"},
      {',', kBalance, nullptr, "hipotesis_1", "000,00"},
      {'.', kBlaney, "Temperatura1=12,5", "T0", "12.5"},
      {',', kThornthwaite, "Temperatura1=12.5", "T0", "12,5"},
      {',', kThornthwaite, "Temperatura1=12,5", "T0", "12,5"},
      {'.', kThornthwaite, "Temperatura1=12,5,3", "T0", "12,5,3"},
      {'.', kThornthwaite, "Temperatura1=", "T0", ""},
      {'.', kTurcCoutagne, "Temperatura0=14,8", "T0", "14.8"},
      {',', kTurcCoutagne, "Pluviometria0=700.5", "P0", "700,5"},
      {'.', kTurcCoutagne, "Pluviometria0=612", "P0", "612"},
      {'.', kThornthwaite, "Años=2,0", "años", "2"},
      {',', kTurcCoutagne, "Años=1.0", "i_n", "1"},
      {'.', kBlaney, "Primer=1990", "primer", "1990"},
      {',', kTurcCoutagne, "Primer=19.5", "i_p", "19,5"},
      {'.', kThornthwaite, "latitud=40,5", "latitud", "40,5"},
      {',', kBlaney, "latitud=40.5", "latitud", "40.5"},
  };
  platform::TempDir dir;
  const std::string ruta = dir.file("p.in");
  for (const Caso& c : casos) {
    const std::string linea = c.linea ? c.linea : "";
    SCOPED_TRACE(std::string(1, c.sep) + " " + tipo_de(c.metodo) + " " + linea);
    platform::ScopedDecimalSeparator separador(c.sep);
    std::string seccion = "Cabecera";
    if (linea.starts_with("Porcentaje")) seccion = "Porcentajes";
    if (linea.starts_with("Hipotesis")) seccion = "Balance";
    if (linea.starts_with("Temperatura") || linea.starts_with("Pluviometria")) seccion = "Valores";
    // A line of [Cabecera] goes before the other keys: the first occurrence of a key wins.
    std::string fichero = "[Cabecera]\r\n" + (seccion == "Cabecera" && c.linea ? linea + "\r\n" : "") + "Tipo=" +
                          tipo_de(c.metodo) + "\r\nPrimer=1990\r\nAños=1\r\n";
    if (seccion != "Cabecera") fichero += "[" + seccion + "]\r\n" + linea + "\r\n";
    platform::writeFileBytes(ruta, platform::utf8ToCp1252(fichero));

    EstadoEtp e;
    const ProyectoLeido p = leer_proyecto(ruta, c.metodo, e);
    const std::string destino = c.destino;
    std::string leido = "<nada>";
    if (destino == "T0") leido = e.tabla_temperaturas[0].temperatura;
    if (destino == "P0") leido = e.tabla_pluviometria[0].pluviometria;
    for (const auto& [nombre, valor] : p.cajas)
      if (nombre == destino) leido = valor;
    for (size_t k = 0; k < p.cultivo.size(); ++k)
      if (destino == "cultivo_" + std::to_string(k)) leido = p.cultivo[k].value_or("<nada>");
    for (size_t h = 0; h < p.hipotesis.size(); ++h)
      if (destino == "hipotesis_" + std::to_string(h)) leido = p.hipotesis[h].value_or("<nada>");
    EXPECT_EQ(leido, c.esperado);
  }
}

// A 50-year Thornthwaite project saved over an older one, the saving process killed with
// SIGKILL at 20 random moments of the save: each time the file is the old project or the new
// one byte for byte and loads as such, and nothing stays beside it but temporary files of
// the save, which the next save removes.
TEST_F(Proyecto, UnGuardadoInterrumpidoDejaElProyectoViejoOElNuevo) {
  CajasEtp c_viejo, c_nuevo;
  EstadoEtp viejo, nuevo;
  llenar(c_viejo, viejo, 50, 10);
  llenar(c_nuevo, nuevo, 50, 20);
  c_nuevo.titulo = "Cuenca del Ebro";
  const std::string ruta = dir.file("th.in");

  ASSERT_TRUE(guardar_proyecto(ruta, kThornthwaite, c_nuevo, nuevo));
  const std::string bytes_nuevo = leer(ruta);
  std::vector<long> duraciones;
  for (int i = 0; i < 5; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(guardar_proyecto(ruta, kThornthwaite, c_viejo, viejo));
    duraciones.push_back(static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count()));
  }
  std::sort(duraciones.begin(), duraciones.end());
  const std::string bytes_viejo = leer(ruta);
  ASSERT_NE(bytes_viejo, bytes_nuevo);

  const unsigned semilla = std::random_device{}();
  SCOPED_TRACE("semilla " + std::to_string(semilla) + ", guardado de " + std::to_string(duraciones[2]) + " us");
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<long> espera(100, std::max(300L, duraciones[2]));
  int quedan_viejos = 0, quedan_nuevos = 0;
  for (int vez = 0; vez < 20; ++vez) {
    SCOPED_TRACE("vez " + std::to_string(vez));
    ASSERT_TRUE(guardar_proyecto(ruta, kThornthwaite, c_viejo, viejo));
    EXPECT_EQ(ficheros(), std::set<std::string>{"th.in"});

    ASSERT_TRUE(prueba::matar_durante([&] { guardar_proyecto(ruta, kThornthwaite, c_nuevo, nuevo); },
                                      std::chrono::microseconds(espera(azar))));

    const std::string bytes = leer(ruta);
    const bool es_viejo = bytes == bytes_viejo, es_nuevo = bytes == bytes_nuevo;
    ASSERT_TRUE(es_viejo || es_nuevo) << bytes.size() << " bytes";
    (es_viejo ? quedan_viejos : quedan_nuevos)++;
    const EstadoEtp& esperado = es_viejo ? viejo : nuevo;
    ASSERT_EQ(tipo_proyecto(ruta), kThornthwaite);
    EstadoEtp cargado;
    const ProyectoLeido p = leer_proyecto(ruta, kThornthwaite, cargado);
    EXPECT_EQ(p.cajas.front().second, (es_viejo ? c_viejo : c_nuevo).titulo);
    for (size_t r = 0; r < 600; ++r)
      ASSERT_EQ(cargado.tabla_temperaturas[r].temperatura, esperado.tabla_temperaturas[r].temperatura) << r;
    // At most the save's own temporary files, which the next save removes.
    std::set<std::string> quedan = ficheros();
    std::erase_if(quedan, [&](const std::string& n) { return platform::isTempPathOf(dir.file(n), ruta); });
    EXPECT_EQ(quedan, std::set<std::string>{"th.in"});
  }
  ASSERT_TRUE(guardar_proyecto(ruta, kThornthwaite, c_nuevo, nuevo));
  EXPECT_EQ(ficheros(), std::set<std::string>{"th.in"});
  RecordProperty("viejos", quedan_viejos);
  RecordProperty("nuevos", quedan_nuevos);
}

}  // namespace

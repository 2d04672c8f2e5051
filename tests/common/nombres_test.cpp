// Names and texts through the five project formats: a character that Windows-1252 lacks or a
// line break in a box stops the save with the message that names it, before anything is
// written; names and paths of up to 255 bytes, and every character of the code page, are
// written and come back whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "common/common.h"
#include "common/escritura.h"
#include "correlation/cor_proyecto.h"
#include "distfit/proyecto_mirtale.h"
#include "doublemass/dm_proyecto.h"
#include "platform/cp1252.h"
#include "platform/testing/ficheros_prueba.h"
#include "typicalyears/ti_proyecto.h"
#include "workbench/etp_proyecto.h"

namespace {

using prueba::leer;
using prueba::nombres;

// A project format through its title box and its report box.
struct Formato {
  const char* nombre;
  std::function<Guardado(const std::string& fichero, const std::string& titulo, const std::string& informe)> guardar;
  // The title and the report path that the file gives back.
  std::function<std::pair<std::string, std::string>(const std::string& fichero)> cargar;
};

template <typename Entradas>
std::pair<std::string, std::string> cargado(CargaProyecto (*cargar)(const std::string&, Entradas&),
                                            const std::string& fichero, std::string Entradas::*titulo,
                                            std::string Entradas::*informe) {
  Entradas e;
  EXPECT_EQ(cargar(fichero, e), CargaProyecto::correcta);
  return {e.*titulo, e.*informe};
}

const Formato kFormatos[] = {
    {"dobles masas",
     [](const std::string& f, const std::string& t, const std::string& i) {
       doblemasa::EntradasDobleMasa e;
       e.titulo = t;
       e.informe = i;
       return doblemasa::guardar_proyecto(f, e);
     },
     [](const std::string& f) {
       using E = doblemasa::EntradasDobleMasa;
       return cargado(&doblemasa::cargar_proyecto, f, &E::titulo, &E::informe);
     }},
    {"años tipo",
     [](const std::string& f, const std::string& t, const std::string& i) {
       tipo::EntradasTipo e;
       e.informe = t;
       e.resultados = i;
       return tipo::guardar_proyecto(f, e);
     },
     [](const std::string& f) {
       using E = tipo::EntradasTipo;
       return cargado(&tipo::cargar_proyecto, f, &E::informe, &E::resultados);
     }},
    {"correlación",
     [](const std::string& f, const std::string& t, const std::string& i) {
       correlacion::EntradasCorrelacion e;
       e.titular = t;
       e.resultados = i;
       return correlacion::guardar_proyecto(f, e);
     },
     [](const std::string& f) {
       using E = correlacion::EntradasCorrelacion;
       return cargado(&correlacion::cargar_proyecto, f, &E::titular, &E::resultados);
     }},
    {"evapotranspiración",
     [](const std::string& f, const std::string& t, const std::string& i) {
       etp::CajasEtp c;
       c.titulo = t;
       c.salida = i;
       c.años = "1";
       const auto e = std::make_unique<etp::EstadoEtp>();
       e->tabla_temperaturas[0].temperatura = t;
       return etp::guardar_proyecto(f, etp::kThornthwaite, c, *e);
     },
     [](const std::string& f) {
       const auto e = std::make_unique<etp::EstadoEtp>();
       EXPECT_EQ(etp::tipo_proyecto(f), etp::kThornthwaite);
       const etp::ProyectoLeido p = etp::leer_proyecto(f, etp::kThornthwaite, *e);
       EXPECT_EQ(e->tabla_temperaturas[0].temperatura, p.cajas.at(0).second);
       return std::pair{p.cajas.at(0).second, p.cajas.at(1).second};
     }},
    {"ajuste",
     [](const std::string& f, const std::string& t, const std::string& i) {
       mirtale::CajasProyecto c;
       c.titulo = t;
       c.salida = i;
       c.años = "1";
       const auto datos = std::make_unique<mirtale::TablaDatos>();
       (*datos)[0].valor = "612,4";
       return mirtale::guardar_proyecto(f, c, *datos);
     },
     [](const std::string& f) {
       mirtale::CajasProyecto c;
       const auto datos = std::make_unique<mirtale::TablaDatos>();
       EXPECT_TRUE(mirtale::leer_proyecto(f, c, *datos));
       return std::pair{c.titulo, c.salida};
     }},
};

class Nombres : public ::testing::Test {
 protected:
  Nombres() { llenar_meses_y_separador(); }
  platform::TempDir dir;
};

// Each refused text, in the title and in the report path, over an earlier project and as a
// new file: the message names the character (or the line break), the earlier project keeps
// its bytes and no file is created.
TEST_F(Nombres, UnTextoQueElFicheroNoAdmiteNoSeGuardaYSeDiceCual) {
  struct Caso {
    std::string texto;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"ΔP.txt", platform::outsideCp1252Message(U'Δ')},
      {"CO₂ medio", platform::outsideCp1252Message(U'₂')},
      {"Łódź", platform::outsideCp1252Message(U'Ł')},
      {"Lluvia 🌧", platform::outsideCp1252Message(U'🌧')},
      {"Cuenca\nalta", mensaje_salto_de_linea("Cuenca\nalta")},
      {"Cuenca\r\nalta", mensaje_salto_de_linea("Cuenca\r\nalta")},
      {"Cuenca\ralta", mensaje_salto_de_linea("Cuenca\ralta")},
  };
  EXPECT_EQ(platform::outsideCp1252Message(U'Δ'),
            "El carácter \"Δ\" (U+0394) no existe en Windows-1252 y no se puede escribir");
  EXPECT_EQ(mensaje_salto_de_linea("a\nb"), "El texto \"a\nb\" tiene un salto de línea y no se puede escribir");
  for (const Formato& f : kFormatos) {
    SCOPED_TRACE(f.nombre);
    const std::string anterior = dir.file("anterior");
    ASSERT_TRUE(f.guardar(anterior, "Cuenca del Duero", "/datos/informe.txt"));
    const std::string bytes = leer(anterior);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.texto);
      for (const bool en_titulo : {true, false}) {
        const std::string titulo = en_titulo ? c.texto : "Cuenca", informe = en_titulo ? "/datos/i.txt" : c.texto;
        const Guardado sobre = f.guardar(anterior, titulo, informe);
        EXPECT_FALSE(sobre);
        EXPECT_EQ(sobre.mensaje, c.mensaje);
        EXPECT_EQ(leer(anterior), bytes);
        const Guardado nuevo = f.guardar(dir.file("nuevo"), titulo, informe);
        EXPECT_FALSE(nuevo);
        EXPECT_EQ(nuevo.mensaje, c.mensaje);
        EXPECT_EQ(nombres(dir.str()), std::set<std::string>{"anterior"});
      }
    }
    std::filesystem::remove(anterior);
  }
}

// The project file named with characters the code page lacks or with 255 bytes, a path of
// 255-byte names in a box, and every character of the code page: written and read back.
TEST_F(Nombres, NombresLargosYCaracteresDeLaPaginaSeGuardanEnteros) {
  const std::string largo(255, 'n');
  const std::string ruta_larga = "/datos/" + std::string(255, 'c') + "/" + largo;
  const std::string pagina = "Año ñ € œ „ Š ‰ ¿ ß ÿ «»";
  for (const Formato& f : kFormatos) {
    SCOPED_TRACE(f.nombre);
    for (const std::string& fichero : {dir.file("ΔP₂ 🌧.in"), dir.file(largo)}) {
      SCOPED_TRACE(fichero.size());
      const Guardado g = f.guardar(fichero, pagina, ruta_larga);
      ASSERT_TRUE(g) << g.mensaje;
      EXPECT_EQ(f.cargar(fichero), std::pair(pagina, ruta_larga));
      EXPECT_EQ(leer(fichero).find('?'), std::string::npos);
      std::filesystem::remove(fichero);
    }
    EXPECT_TRUE(nombres(dir.str()).empty());
  }
}

// A project that an editor saved with a UTF-8 byte-order mark before its first line reads as
// the same project without it.
TEST_F(Nombres, UnProyectoConMarcaDeOrdenDeBytesSeLeeComoSinElla) {
  for (const Formato& f : kFormatos) {
    SCOPED_TRACE(f.nombre);
    const std::string fichero = dir.file("proyecto");
    ASSERT_TRUE(f.guardar(fichero, "Cuenca del Duero", "/datos/informe.txt"));
    prueba::escribir(dir, "proyecto", "\xEF\xBB\xBF" + leer(fichero));
    const std::pair<std::string, std::string> esperado{"Cuenca del Duero", "/datos/informe.txt"};
    EXPECT_EQ(f.cargar(fichero), esperado);
  }
}

}  // namespace

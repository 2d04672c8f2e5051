// The distribution-fitting window's year boxes as a user meets them: real key presses and
// clicks, and the questions and messages in Qt's real modal boxes, which take the activation
// from the window while they are up (offscreen here, under Xvfb in the xcb run).
#include <gtest/gtest.h>

#include <QLineEdit>

#include "common/cajas_serie.h"
#include "distfit/entrada_mirtale.h"
#include "distfit/mirtale_textos.h"
#include "mirtale_prueba.h"
#include "platform/testing/eventos_reales.h"
#include "platform/testing/scripted.h"

namespace {

using namespace mirtale;
using namespace mirtale_prueba;
using namespace prueba;
using platform::askEvent;
using platform::Event;
using platform::messageEvent;

const Event kCambiar = askEvent(cajas_serie::kCambiarSerie, cajas_serie::kTituloCambiarSerie);

class Foco : public ::testing::Test {
 public:
  Foco() {
    desktop.realMessageBoxes = true;
    ventana = std::make_unique<entrada_mirtale>(estado);
    activar(*ventana);
  }
  void TearDown() override { EXPECT_TRUE(desktop.exhausted()) << "answers left unused"; }

  QLineEdit& caja(const char* nombre) { return *ventana->findChild<QLineEdit*>(QString::fromUtf8(nombre)); }
  QWidget& control(const char* nombre) { return *ventana->findChild<QWidget*>(QString::fromUtf8(nombre)); }
  std::string texto(const char* nombre) { return caja(nombre).text().toStdString(); }
  std::string año(int fila) { return ventana->findChild<RejillaDatos*>("DBGrid1")->item(fila, 0)->text().toStdString(); }
  QWidget* foco() { return ventana->focusWidget(); }

  // "Cargar Serie" clicked, with five years from 1960.
  void cargar() {
    const std::string ruta = carpeta.file("serie.txt");
    platform::writeFileBytes(ruta, "1960 500\r\n1961 600\r\n1962 700\r\n1963 800\r\n1964 900\r\n");
    desktop.chooseFile(ruta);
    pulsar(control("Command3"));
    ASSERT_EQ(texto("primer"), "1960");
    ASSERT_EQ(texto("años"), "5");
  }

  Carpeta carpeta;
  platform::ScriptedDesktop desktop;
  EstadoMirtale estado;
  std::unique_ptr<entrada_mirtale> ventana;
};

// After "Sí" the years follow the new first year, although the Tab's move happened while the
// question had the activation; leaving the loaded number of years asks nothing.
TEST_F(Foco, TrasSiSeRecalculanLosAñosYLaCajaSiguienteNoPregunta) {
  cargar();
  pulsar(caja("primer"));
  teclear(caja("primer"), "1970");
  desktop.answerYes();
  tab(*ventana);
  EXPECT_EQ(año(0), "1970");
  EXPECT_EQ(año(5), "1975");
  EXPECT_EQ(estado.datos[4].valor, "900");
  ASSERT_EQ(foco(), &caja("años"));

  tab(*ventana);
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{kCambiar.text});
  EXPECT_EQ(foco(), &caja("primers"));
}

// "Nuevo" with the focus in "Número de años": the emptied box lets a click through.
TEST_F(Foco, NuevoNoAtrapaEnLaCajaVaciada) {
  cargar();
  pulsar(caja("años"));
  desktop.answerYes();
  elegir(*ventana, "archivo", "nuevo");
  EXPECT_EQ(texto("años"), "");
  activar(*ventana);
  desktop.cancelFile();
  pulsar(control("Command3"));
  ASSERT_EQ(desktop.events.size(), 3u);
  EXPECT_EQ(desktop.events[1], askEvent(textos::kNuevo, textos::kTituloNuevo));
  EXPECT_EQ(desktop.events[2].kind, Event::Kind::Open);
}

// A refused year keeps the focus with the text as typed; the range check of the years to fit
// keeps it too.
TEST_F(Foco, UnCambioRechazadoSeQuedaEnLaCaja) {
  cargar();
  pulsar(caja("primer"));
  teclear(caja("primer"), "1799");
  tab(*ventana);
  EXPECT_EQ(desktop.events.back(), messageEvent(cajas_serie::kAñoIncorrecto));
  EXPECT_EQ(foco(), &caja("primer"));
  EXPECT_EQ(texto("primer"), "1799");
  teclear(caja("primer"), "1960");
  pulsar(caja("primers"));
  EXPECT_EQ(foco(), &caja("primers"));
  teclear(caja("primers"), "1990");
  pulsar(caja("titulo"));
  EXPECT_EQ(desktop.events.back(), messageEvent(textos::kRangoIncorrecto));
  EXPECT_EQ(foco(), &caja("primers"));
  EXPECT_EQ(desktop.messageTexts().size(), 2u);
}

}  // namespace

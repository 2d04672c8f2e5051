// The workbench window driven headless: its start state and method pages, the view options
// and file choices, the project file through its commands, New and Exit, the checks of the
// year boxes, the loaders and a Thornthwaite run from the window to its chart.
#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/rejilla_datos.h"
#include "platform/testing/rejilla_prueba.h"
#include "etp_prueba.h"
#include "platform/cp1252.h"
#include "platform/testing/eventos_reales.h"
#include "workbench/caja_mascara.h"
#include "workbench/dibujo.h"
#include "workbench/etp_ejecutores.h"
#include "workbench/entrada.h"
#include "workbench/etp_mascaras.h"
#include "workbench/etp_textos.h"
#include "common/cajas_serie.h"
#include "common/salidas.h"
#include "engines/textos_motores.h"
#include "tests/common/pdf_ventana.h"

namespace {

using namespace etp;
using namespace etp_prueba;
using platform::askEvent;
using platform::Event;
using platform::messageEvent;
namespace textos = etp::textos;

class Ventana : public ConSeparador {
 public:
  // The window is built over the base's `estado` and never shown here, so the handlers run without
  // focus or activation. Tests read and write `estado`'s tables directly to see what the window
  // did. Only the two tests that call `show()` need a visible window.
  Ventana() { ventana = std::make_unique<entrada>(estado); }

  // A missing object name shows up as a test failure that carries the name, instead of an
  // anonymous null dereference later.
  QLineEdit* caja(const std::string& nombre) {
    auto* e = ventana->findChild<QLineEdit*>(QString::fromStdString(nombre));
    EXPECT_NE(e, nullptr) << nombre;
    return e;
  }
  // The box as a masked box, for `poner` and `mascara()`. It is null when no `CajaMascara` has the
  // name.
  CajaMascara* mascara(const std::string& nombre) { return ventana->findChild<CajaMascara*>(QString::fromStdString(nombre)); }
  // `setText` is a program change, not a typed one. So a year box set this way is not checked when
  // it is left, and no question is asked, as the focus tests show.
  void poner(const std::string& nombre, const std::string& t) { caja(nombre)->setText(QString::fromStdString(t)); }
  // Reads through the window's own `texto` accessor by name, the same path the window uses for its
  // saves, rather than from the `QLineEdit`.
  std::string texto(const std::string& nombre) { return ventana->texto(nombre.c_str()); }
  QAction* accion(const char* nombre) { return ventana->findChild<QAction*>(nombre); }
  QWidget* control(const char* nombre) { return ventana->findChild<QWidget*>(nombre); }
  bool marcado(const char* nombre) { return ventana->findChild<QRadioButton*>(nombre)->isChecked(); }
  platform::RejillaDatos* rejilla(const char* nombre) { return ventana->findChild<platform::RejillaDatos*>(nombre); }
  // A cell that has no item yields a marker text, so a comparison fails with a readable value
  // instead of crashing on null.
  std::string celda(const char* r, int fila, int col) {
    auto* item = rejilla(r)->item(fila, col);
    return item ? item->text().toStdString() : std::string("<sin celda>");
  }
  // The file choice is queued with the scripted desktop before the handler runs, because the
  // handler opens the save dialog at once. The path is returned even when the save is refused, so
  // tests can check that nothing was written.
  std::string guardar(const std::string& nombre) {
    const std::string ruta = carpeta.otra(nombre);
    desktop.chooseFile(ruta);
    ventana->guardarcomo_Click();
    return ruta;
  }
  // Same order as `guardar`: the answer to the open dialog first, then the handler that asks for
  // it.
  void abrir(const std::string& ruta) {
    desktop.chooseFile(ruta);
    ventana->abrir_Click();
  }
  // The boxes of a one-year Thornthwaite project.
  void llenar_thornthwaite() {
    poner("titulo", "Cuenca");
    poner("salida", carpeta.otra("informe.txt"));
    poner("primer", "1990");
    poner("años", "2");
    poner("estacion", "Soria");
    poner("latitud", "40");
    poner("ficheroETP", carpeta.otra("serie.txt"));
    poner_temperaturas(estado);
  }

  std::unique_ptr<entrada> ventana;
};

// The state of a freshly built window, before any method, project or load has touched it.
TEST_P(Ventana, EstadoAlCargar) {
  EXPECT_EQ(ventana->objectName(), "entrada");
  EXPECT_EQ(ventana->windowTitle().toStdString(), "Evapotranspiración Potencial y Balance");
  EXPECT_EQ(ventana->findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);
  EXPECT_EQ(ventana->metodo(), kThornthwaite);
  EXPECT_TRUE(accion("vgra")->isChecked());
  EXPECT_TRUE(accion("verre")->isChecked());
  EXPECT_TRUE(marcado("Option1_1") && marcado("Metodo_1") && marcado("Metodo1_1"));
  EXPECT_EQ(estado.zona_climatica, 1);
  // The crop boxes carry the mask for the current separator, so one expected value serves both
  // runs of the suite.
  EXPECT_EQ(mascara("cultivo_1")->mascara(), mascara_cultivo(sep()));
  EXPECT_EQ(texto("cultivo_20"), dec("00", "0"));
  // The total box starts empty even though every crop shows a zero share. It is only filled when a
  // crop is summed.
  EXPECT_EQ(texto("cultivo_0"), "");
  EXPECT_EQ(mascara("hipotesis_5")->mascara(), std::string("###") + sep() + "##");
  EXPECT_EQ(texto("hipotesis_1"), dec("000", "00"));
  EXPECT_TRUE(caja("entrada")->isReadOnly());
  EXPECT_EQ(caja("latitud")->maxLength(), 4);
  // Until a method is chosen every page can be used.
  for (const char* n : {"Frame4", "Frame6", "Frame7", "Frame8", "DBGrid2", "FicheroPrec", "Text1"})
    EXPECT_TRUE(control(n)->isEnabled()) << n;
  // Column 1 holds the rainfall, as the `fila_rejilla` values below show with `{label, rainfall,
  // temperature}`. The temperature grid hides that column.
  EXPECT_TRUE(rejilla("DBGrid1")->isColumnHidden(1));
  // Both grids show 450 rows, while the tables behind them take up to 601 rows on a project load.
  EXPECT_EQ(rejilla("DBGrid1")->rowCount(), 450);
  EXPECT_EQ(rejilla("DBGrid2")->rowCount(), 450);
  for (const char* a : {"nuevo", "abrir", "guardarcomo", "calcular", "salir", "Thorwait", "Etpblane", "Turcouta",
                        "Balance", "menu_visual", "menu_carga_ayuda"})
    EXPECT_NE(accion(a), nullptr) << a;
}

// Each method command enables and empties its own set of pages and boxes. The order here walks
// from Thornthwaite through Blaney-Criddle and Turc-Coutagne to the balance.
TEST_P(Ventana, LasPaginasSiguenAlMetodo) {
  poner("ficheroETP", "e.txt");
  poner("FicheroPrec", "p.txt");
  ventana->Thorwait_Click();
  for (const char* n : {"Frame6", "DBGrid2", "Frame7", "Frame8", "FicheroPrec", "Frame4", "Frame5", "Text1"})
    EXPECT_FALSE(control(n)->isEnabled()) << n;
  EXPECT_EQ(texto("ficheroETP"), "e.txt");
  // Thornthwaite keeps the ETP series path but clears the rainfall file, and it blanks the crops.
  EXPECT_EQ(texto("FicheroPrec"), "");
  EXPECT_EQ(texto("cultivo_3"), blanco_cultivo(sep()));

  ventana->Etpblane_Click();
  EXPECT_TRUE(accion("Etpblane")->isChecked());
  EXPECT_FALSE(accion("Thorwait")->isChecked());
  EXPECT_TRUE(control("Frame5")->isEnabled());
  // Blaney-Criddle clears the ETP series path that Thornthwaite kept.
  EXPECT_EQ(texto("ficheroETP"), "");

  ventana->Turcouta_Click();
  EXPECT_TRUE(control("DBGrid2")->isEnabled());
  EXPECT_FALSE(control("latitud")->isEnabled());
  EXPECT_FALSE(control("ficheroETP")->isEnabled());

  // A value planted before the balance command is gone afterwards: the command empties the
  // temperature table.
  estado.tabla_temperaturas[3].temperatura = "5";
  ventana->Balance_Click();
  EXPECT_FALSE(control("Frame2")->isEnabled());
  EXPECT_TRUE(control("Frame8")->isEnabled());
  EXPECT_EQ(estado.tabla_temperaturas[3], fila_rejilla{});
  // The balance command empties the rainfall table too, even when chosen while the balance is
  // already the method.
  estado.tabla_pluviometria[3].pluviometria = "5";
  ventana->Balance_Click();
  EXPECT_EQ(estado.tabla_pluviometria[3], fila_rejilla{});
  EXPECT_EQ(ventana->metodo(), kBalance);
}

// The two view options toggle independently: each click flips only its own flag.
TEST_P(Ventana, OpcionesDeVistaYEleccionDeFicheros) {
  ventana->vgra_Click();
  EXPECT_FALSE(ventana->ver_grafico());
  EXPECT_TRUE(ventana->ver_resultados());
  ventana->verre_Click();
  EXPECT_FALSE(ventana->ver_resultados());
  EXPECT_TRUE(ventana->ver_grafico());
  ventana->verre_Click();
  EXPECT_TRUE(ventana->ver_grafico() && ventana->ver_resultados());

  desktop.chooseFile("/datos/etp.txt");
  ventana->Command3_Click();
  EXPECT_EQ(texto("ficheroETP"), "/datos/etp.txt");
  // A cancelled "..." of salida takes the name the dialog returned last.
  desktop.cancelFile();
  ventana->Command2_Click();
  EXPECT_EQ(texto("salida"), "/datos/etp.txt");
  desktop.cancelFile();
  ventana->Command3_Click();
  EXPECT_EQ(texto("ficheroETP"), "");
  // The first event is `Command3`'s dialog, a save dialog with a `*.*` filter.
  EXPECT_EQ(desktop.events.front(), (Event{Event::Kind::Save, "", "*.*"}));

  desktop.events.clear();
  desktop.cancelFile();
  // A cancelled viewer choice starts nothing: only its dialog appears among the events. A chosen
  // file starts the viewer on it. `vista_Click(1)` starts the viewer with no file.
  ventana->menu_visual_Click();
  desktop.chooseFile("/datos/informe.txt");
  ventana->menu_visual_Click();
  ventana->vista_Click(1);
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Open, "", "*.*"},
                                                {Event::Kind::Open, "", "*.*"},
                                                {Event::Kind::Start, programa_visor() + "|/datos/informe.txt", ""},
                                                {Event::Kind::Start, programa_visor(), ""}}));
}

// ---- Project file ----

TEST_P(Ventana, ProyectoThornthwaiteIdaYVuelta) {
  llenar_thornthwaite();
  // One year, so only twelve `Temperatura` keys are written, numbered from 1.
  poner("años", "1");
  const std::string ruta = guardar("th.in");
  EXPECT_EQ(texto("entrada"), ruta);
  // Sections and keys come out in this fixed order with CRLF line ends. The whole file is
  // compared, so an added or reordered key fails the test.
  std::string esperado = "[Cabecera]\r\nTipo=THORWAIT\r\nProyecto=Cuenca\r\nSalida=" + carpeta.otra("informe.txt") +
                         "\r\nPrimer=1990\r\nAños=1\r\nestacion=Soria\r\nlatitud=40\r\nficheroETP=" +
                         carpeta.otra("serie.txt") + "\r\n[Valores]\r\n";
  for (int k = 1; k <= 12; ++k)
    esperado += "Temperatura" + std::to_string(k) + "=" + platform::localeForm(kTemperaturas[0][k - 1]) + "\r\n";
  // The file is written in Windows-1252, which matters for the `ñ` in `Años`.
  EXPECT_EQ(leer(ruta), platform::utf8ToCp1252(esperado));

  // `nuevo` asks before emptying, so the answer is queued first.
  desktop.answerYes();
  ventana->nuevo_Click();
  EXPECT_EQ(texto("titulo"), "");
  // The method is switched away before the open, so the Thornthwaite method seen afterwards comes
  // from the file's `Tipo`.
  ventana->Balance_Click();
  abrir(ruta);
  EXPECT_EQ(ventana->metodo(), kThornthwaite);
  EXPECT_EQ(texto("entrada"), ruta);
  EXPECT_EQ(texto("titulo"), "Cuenca");
  EXPECT_EQ(texto("latitud"), "40");
  EXPECT_EQ(texto("ficheroETP"), carpeta.otra("serie.txt"));
  // Monthly rows start in October of the first year and end in September of the next calendar
  // year, under the first year's label. With `Primer=1990` and `Años=1`, rows 0 to 11 run from
  // 1990-Octubre to 1990-Septiembre, and row 12 stays empty.
  EXPECT_EQ(estado.tabla_temperaturas[0], (fila_rejilla{"1990-Octubre", "", dec("16", "2")}));
  EXPECT_EQ(estado.tabla_temperaturas[11].etiqueta, "1990-Septiembre");
  EXPECT_EQ(estado.tabla_temperaturas[12], fila_rejilla{});
  EXPECT_EQ(celda("DBGrid1", 0, 2), dec("16", "2"));
  EXPECT_TRUE(control("Frame2")->isEnabled());
  EXPECT_EQ(desktop.events.back(), (Event{Event::Kind::Open, ruta, "(*.in) (Fichero de entrada)|*.in"}));
}

TEST_P(Ventana, ProyectoBlaneyIdaYVuelta) {
  ventana->Etpblane_Click();
  llenar_thornthwaite();
  poner("FicheroPrec", "lluvia.txt");

  // A real click on the zone button updates `estado.zona_climatica` at once.
  ventana->findChild<QRadioButton*>("Option1_3")->click();
  EXPECT_EQ(estado.zona_climatica, 3);
  mascara("cultivo_2")->poner(dec("40", "5"));
  const std::string ruta = guardar("bc.in");
  const std::string bytes = leer(ruta);
  EXPECT_NE(bytes.find("latitud=40\r\nzona=3\r\nFicheroPrec=lluvia.txt\r\nficheroETP="), std::string::npos);
  // Unset crops are saved with the mask's zero text. The second crop keeps its typed share.
  EXPECT_NE(bytes.find("[Porcentajes]\r\nPorcentaje1=" + dec("00", "0") + "\r\nPorcentaje2=" + dec("40", "5")), std::string::npos);
  // Two years of months give keys `Temperatura1` to `Temperatura24`.
  EXPECT_NE(bytes.find("Temperatura24="), std::string::npos);

  desktop.answerYes();
  ventana->nuevo_Click();
  EXPECT_EQ(texto("cultivo_2"), blanco_cultivo(sep()));
  // The zone is moved back to 1 before the open, so zone 3 afterwards can only come from the file.
  ventana->findChild<QRadioButton*>("Option1_1")->click();
  abrir(ruta);
  EXPECT_EQ(ventana->metodo(), kBlaney);
  EXPECT_EQ(estado.zona_climatica, 3);
  EXPECT_TRUE(marcado("Option1_3"));
  EXPECT_EQ(texto("cultivo_2"), dec("40", "5"));
  EXPECT_EQ(texto("FicheroPrec"), "lluvia.txt");
  EXPECT_EQ(estado.tabla_temperaturas[23], (fila_rejilla{"1991-Septiembre", "", dec("21", "3")}));
}

TEST_P(Ventana, ProyectoBlaneySinPorcentajes) {
  const std::string ruta = carpeta.otra("sin.in");
  // The section and key names are in small and capital letters that differ from what the window
  // writes, and there is no `[Porcentajes]` section.
  platform::writeFileBytes(ruta, "[cabecera]\r\ntipo=ETPBLANE\r\nZONA=7\r\n");
  ventana->Etpblane_Click();
  mascara("cultivo_1")->poner(dec("12", "0"));
  abrir(ruta);
  // "00,0" fits only a comma mask; the zone takes the number though no button carries it.
  EXPECT_EQ(texto("cultivo_1"), sep() == ',' ? "00,0" : "12.0");
  // The zone is stored even though no radio button carries 7, so the checked button stays on the
  // first zone.
  EXPECT_EQ(estado.zona_climatica, 7);
  EXPECT_TRUE(marcado("Option1_1"));
}

TEST_P(Ventana, ProyectoTurcCoutagneIdaYVuelta) {
  ventana->Turcouta_Click();
  poner("primer", "1990");
  poner("años", "2");
  poner("estacionplu", "Pluvio");
  ventana->findChild<QRadioButton*>("Metodo_2")->click();
  // The Turc-Coutagne rows are years. The first two rows get a temperature and a rainfall each.
  estado.tabla_temperaturas[0].temperatura = dec("14", "8");
  estado.tabla_temperaturas[1].temperatura = "15";
  estado.tabla_pluviometria[0].pluviometria = "612";
  estado.tabla_pluviometria[1].pluviometria = dec("700", "5");
  const std::string ruta = guardar("tc.in");
  // Turc keys are numbered from 0, unlike the monthly keys, which start at 1. `Metodo` is written
  // with a space before the digit, and an empty `latitud` key is still written.
  EXPECT_NE(leer(ruta).find("estacionplu=Pluvio\r\nlatitud=\r\nMetodo= 2\r\n[Valores]\r\nTemperatura0=" + dec("14", "8") +
                            "\r\nTemperatura1=15\r\nPluviometria0=612\r\nPluviometria1=" + dec("700", "5") + "\r\n"),
            std::string::npos);
  desktop.answerYes();
  ventana->nuevo_Click();
  // The method is moved back to 1 before the open, so `metodo_turc` 2 comes from the file.
  ventana->findChild<QRadioButton*>("Metodo_1")->click();
  abrir(ruta);
  EXPECT_EQ(ventana->metodo(), kTurcCoutagne);
  EXPECT_EQ(texto("i_p"), "1990");
  EXPECT_EQ(texto("i_n"), "2");
  EXPECT_EQ(estado.metodo_turc, 2);
  // Each row's label is its year, 1990 plus the row index, in both tables.
  EXPECT_EQ(estado.tabla_pluviometria[1], (fila_rejilla{"1991", dec("700", "5"), ""}));
  EXPECT_EQ(estado.tabla_temperaturas[0], (fila_rejilla{"1990", "", dec("14", "8")}));
  EXPECT_EQ(celda("DBGrid2", 1, 1), dec("700", "5"));
}

TEST_P(Ventana, ProyectoBalanceSobreUnoThornthwaite) {
  llenar_thornthwaite();
  const std::string ruta = guardar("bal.in");
  // The balance is chosen over a window that already saved a Thornthwaite project to the same
  // path. The second save below goes over that file.
  ventana->Balance_Click();
  ventana->findChild<QRadioButton*>("Metodo1_2")->click();
  poner("SalidaBalance", "/r/b.txt");
  poner("Text1", "Soria");
  poner("FicheroPrec", "/r/p.txt");
  poner("ficheroETP", "/r/e.txt");
  mascara("hipotesis_1")->poner(dec("075", "50"));
  // A blank hypothesis is saved as its blank text but comes back as the zero text on open.
  mascara("hipotesis_2")->poner(blanco_hipotesis(sep()));
  guardar("bal.in");
  const std::string bytes = leer(ruta);
  EXPECT_NE(bytes.find("Tipo=BALANCE\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("Temperatura24="), std::string::npos);  // the old keys stay
  EXPECT_NE(bytes.find("[Balance]\r\nmetodo= 2\r\nsalida=/r/b.txt\r\ntermom=Soria\r\nHipotesis1=" + dec("075", "50") +
                       "\r\nHipotesis2=" + blanco_hipotesis(sep()) + "\r\nHipotesis3=" + dec("000", "00")),
            std::string::npos);
  EXPECT_NE(bytes.find("FPREC=/r/p.txt\r\nFETP=/r/e.txt\r\n"), std::string::npos);

  desktop.answerYes();
  ventana->nuevo_Click();
  // `nuevo` puts the balance type back to 1 and checks its first button.
  EXPECT_TRUE(marcado("Metodo1_1"));
  EXPECT_EQ(estado.tipo_balance, 1);
  ventana->Thorwait_Click();
  abrir(ruta);
  EXPECT_EQ(ventana->metodo(), kBalance);
  EXPECT_EQ(estado.tipo_balance, 2);
  EXPECT_TRUE(marcado("Metodo1_2"));
  EXPECT_EQ(texto("hipotesis_1"), dec("075", "50"));
  EXPECT_EQ(texto("hipotesis_2"), dec("000", "00"));
  EXPECT_EQ(texto("cultivo_4"), dec("00", "0"));
  EXPECT_EQ(texto("Text1"), "Soria");
  EXPECT_EQ(texto("ficheroETP"), "/r/e.txt");
  // Opening a balance project leaves the temperature table empty, even though the file still holds
  // the Thornthwaite keys.
  EXPECT_EQ(estado.tabla_temperaturas[0], fila_rejilla{});
}

// Projects saved under one decimal separator and opened, in the window loaded anew, under the
// other: crops, hypotheses and temperatures show the same numbers with the new separator, and
// the engine's input files come out byte for byte as before the save. The latitude keeps its
// text, which the runners read with a point in every locale.
TEST_P(Ventana, ProyectoAbiertoConElOtroSeparador) {
  // Saved and opened through Qt's real file dialogs.
  desktop.realFileDialogs = true;
  // The separator the projects are reopened under: the opposite of this run's.
  const char otro = sep() == ',' ? '.' : ',';
  const auto en_otro = [&](const std::string& entero, const std::string& decimales) {
    return entero + otro + decimales;
  };
  // The engine's input files for a Blaney-Criddle run, joined with `|` so a single comparison
  // covers all three, in the program folder.
  const auto ficheros_blaney = [&] {
    EXPECT_TRUE(entradas_blaney(ventana->cajas(), estado));
    std::string todo;
    for (const char* f : {"ETPBLANE.INP", "est1tem.dat", "CULTIVO.INP"}) todo += leer(carpeta.prog(f)) + "|";
    return todo;
  };

  ventana->Etpblane_Click();
  llenar_thornthwaite();
  poner("latitud", dec("40", "5"));
  mascara("cultivo_1")->poner(dec("50", "0"));
  // `poner` only sets the crop's text, so the total is summed by hand, as the window does after a
  // user's change. 50,0 plus 12,5 gives the 62,5 checked next.
  ventana->cultivo_sumar_porcentajes(1);
  mascara("cultivo_7")->poner(dec("12", "5"));
  ventana->cultivo_sumar_porcentajes(7);
  ASSERT_EQ(texto("cultivo_0"), dec("62", "5"));
  const std::string entradas = ficheros_blaney();
  const std::string bc = guardar("bc.in");
  ventana->Balance_Click();
  mascara("hipotesis_1")->poner(dec("075", "50"));
  mascara("hipotesis_2")->poner(dec("120", "05"));
  const std::string bal = guardar("bal.in");

  {
    // The separator switch lasts to the end of this block. The window is rebuilt inside it, so its
    // masks take the other separator.
    platform::ScopedDecimalSeparator otro_separador(otro);
    llenar_meses_y_separador();
    ventana = std::make_unique<entrada>(estado);
    abrir(bc);
    EXPECT_EQ(texto("cultivo_1"), en_otro("50", "0"));
    EXPECT_EQ(texto("cultivo_7"), en_otro("12", "5"));
    EXPECT_EQ(texto("cultivo_2"), en_otro("00", "0"));
    // The total keeps its text until the user next changes a crop.
    EXPECT_EQ(texto("cultivo_0"), "");
    EXPECT_EQ(texto("latitud"), dec("40", "5"));
    EXPECT_EQ(estado.tabla_temperaturas[0].temperatura, en_otro("16", "2"));
    EXPECT_EQ(celda("DBGrid1", 23, 2), en_otro("21", "3"));
    // The engine's files come out the same under either separator, so they do not depend on how
    // the boxes show numbers.
    EXPECT_EQ(ficheros_blaney(), entradas);
    ventana->cultivo_sumar_porcentajes(7);
    EXPECT_EQ(texto("cultivo_0"), en_otro("62", "5"));

    abrir(bal);
    EXPECT_EQ(texto("hipotesis_1"), en_otro("075", "50"));
    EXPECT_EQ(texto("hipotesis_2"), en_otro("120", "05"));
    EXPECT_EQ(texto("hipotesis_3"), en_otro("000", "00"));
  }
  // Run again after the scoped separator has been restored, as it is run after the switch inside
  // the block.
  llenar_meses_y_separador();
}

TEST_P(Ventana, ProyectoDeOtroTipoOCancelado) {
  estado.tabla_temperaturas[0].temperatura = "7";
  poner("titulo", "mío");
  const std::string ruta = carpeta.otra("otro.in");
  // A type in small letters is another type; the section and key names match in any case.
  platform::writeFileBytes(ruta, "[CABECERA]\r\nTIPO=balance\r\n");
  abrir(ruta);
  // A wrong type gives only its message. No box or table is touched, and the project path stays
  // empty.
  EXPECT_EQ(desktop.events.back(), messageEvent(textos::kTipoIncorrecto));
  EXPECT_EQ(texto("entrada"), "");
  EXPECT_EQ(texto("titulo"), "mío");
  EXPECT_EQ(estado.tabla_temperaturas[0].temperatura, "7");

  desktop.events.clear();
  desktop.cancelFile();
  // A cancelled open records its dialog and nothing else: no message, and the table is not
  // emptied.
  ventana->abrir_Click();
  EXPECT_EQ(desktop.events.size(), 1u);
  EXPECT_EQ(estado.tabla_temperaturas[0].temperatura, "7");

  // A long path comes back whole.
  const std::string largo = "/" + std::string(150, 'c') + "/informe.txt";
  // A 150-character directory name plus the file name, read back into the salida box unshortened.
  platform::writeFileBytes(ruta, "[cabecera]\r\ntipo=THORWAIT\r\nsalida=" + largo + "\r\n");
  abrir(ruta);
  EXPECT_EQ(texto("salida"), largo);
}

// A title pasted with its line breaks, the keyboard's way: the box holds it on one line, and
// the project saved from it loads back whole, every key after the title included. A title
// with a character that Windows-1252 lacks is refused with its message, and the saved
// project stays as it was.
TEST_P(Ventana, UnTituloPegadoConSaltosDeLineaSeGuardaEnUnaLinea) {
  llenar_thornthwaite();
  caja("titulo")->clear();
  // CRLF and LF breaks, pasted with Ctrl+V through a real key event, as a user would.
  QGuiApplication::clipboard()->setText("Cuenca\r\ndel Duero\n");
  QTest::keyClick(caja("titulo"), Qt::Key_V, Qt::ControlModifier);
  // Each break, CRLF or LF, becomes one space, so the trailing LF leaves a trailing space in the
  // box.
  EXPECT_EQ(texto("titulo"), "Cuenca del Duero ");
  const std::string ruta = guardar("titulo.in");
  EXPECT_TRUE(desktop.events.back().kind == Event::Kind::Save) << desktop.events.back().text;
  const std::string bytes = leer(ruta);
  // Every box the project holds is emptied first, so the values seen after the open can only come
  // from the file.
  for (const char* n : {"titulo", "salida", "primer", "años", "estacion", "latitud", "ficheroETP"}) poner(n, "");
  abrir(ruta);
  // The reloaded title comes back without the trailing space the box held.
  EXPECT_EQ(texto("titulo"), "Cuenca del Duero");
  EXPECT_EQ(texto("salida"), carpeta.otra("informe.txt"));
  EXPECT_EQ(texto("primer"), "1990");
  EXPECT_EQ(texto("años"), "2");
  EXPECT_EQ(texto("estacion"), "Soria");
  EXPECT_EQ(texto("ficheroETP"), carpeta.otra("serie.txt"));
  EXPECT_EQ(estado.tabla_temperaturas[23].temperatura, platform::localeForm(kTemperaturas[1][11]));

  desktop.events.clear();
  poner("titulo", "Cuenca ΔP");
  guardar("titulo.in");
  // `Δ` has no Windows-1252 byte, so the save stops with that character's message.
  EXPECT_EQ(desktop.events.back(), messageEvent(platform::outsideCp1252Message(U'Δ')));
  // The refused save leaves the earlier file's bytes untouched.
  EXPECT_EQ(leer(ruta), bytes);
}

TEST_P(Ventana, GuardarEnUnSitioImposibleSeDice) {
  // A path in a directory that does not exist: the save reports the write failure instead of
  // failing silently.
  const std::string ruta = carpeta.otra("no/existe.in");
  desktop.chooseFile(ruta);
  ventana->guardarcomo_Click();
  EXPECT_EQ(desktop.events.back(), messageEvent(mensaje_escritura(ruta)));
  desktop.events.clear();
  desktop.cancelFile();
  ventana->guardarcomo_Click();
  // A cancelled save shows only its dialog. Its filter names an output file, while the open
  // dialog's names an input file.
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Save, "", "(*.in) (Fichero de salida)|*.in"}}));

  // A table of the program's, named in another letter case, is never replaced by a project.
  const std::string tabla = leer(carpeta.prog("CORRETPT.DAT"));
  desktop.chooseFile(carpeta.prog("corretpt.dat"));
  ventana->guardarcomo_Click();
  EXPECT_EQ(desktop.events.back(),
            messageEvent("No se puede utilizar " + carpeta.prog("corretpt.dat") + " porque es un fichero del programa."));
  EXPECT_EQ(leer(carpeta.prog("CORRETPT.DAT")), tabla);
  // The project is not written under the lower-case name either, on a file system where the two
  // names differ.
  EXPECT_FALSE(platform::isRegularFile(carpeta.prog("corretpt.dat")));
}

// A project is never saved over a file loaded into the grids, through Qt's real dialog: the
// data-file message, and the file keeps its bytes.
TEST_P(Ventana, ElProyectoNoReemplazaLosFicherosCargados) {
  // Real Qt dialogs, so the refusal is checked on the path the dialog returns.
  desktop.realFileDialogs = true;
  const std::string temperaturas = carpeta.otra("soria.txt");
  const std::string lluvia = carpeta.otra("lluvia.txt");
  platform::writeFileBytes(temperaturas, "1990 14.8\r\n");
  platform::writeFileBytes(lluvia, "1990 612.4\r\n");
  ventana->Turcouta_Click();
  desktop.chooseFile(temperaturas);
  ventana->Command6_Click();
  desktop.chooseFile(lluvia);
  ventana->Command5_Click();
  ASSERT_TRUE(desktop.messageTexts().empty());
  // Each loaded file, the temperatures and then the rainfall, is offered as the project's path in
  // turn.
  for (const std::string& cargado : {temperaturas, lluvia}) {
    const std::string antes = leer(cargado);
    desktop.events.clear();
    desktop.chooseFile(cargado);
    ventana->guardarcomo_Click();
    EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{mensaje_choque(cargado, Choque::entrada)});
    EXPECT_EQ(leer(cargado), antes);
  }
}

// ---- New and exit ----

TEST_P(Ventana, NuevoYSalir) {
  llenar_thornthwaite();
  // The Turc first-year box, which `nuevo` leaves alone, as checked below.
  poner("i_p", "1960");
  desktop.answerNo();
  // Answering No to the question keeps every box as it was.
  ventana->nuevo_Click();
  EXPECT_EQ(texto("titulo"), "Cuenca");
  desktop.answerYes();
  ventana->nuevo_Click();
  EXPECT_EQ(desktop.events, (std::vector<Event>{askEvent(textos::kNuevo, textos::kTituloNuevo),
                                                askEvent(textos::kNuevo, textos::kTituloNuevo)}));
  for (const char* n : {"titulo", "salida", "primer", "años", "estacion", "latitud", "ficheroETP", "entrada"})
    EXPECT_EQ(texto(n), "") << n;
  EXPECT_EQ(texto("i_p"), "1960");
  EXPECT_EQ(estado.tabla_temperaturas[0], fila_rejilla{});

  // Shown so that closing on exit can be seen in `isVisible`.
  ventana->show();
  desktop.answerNo();
  ventana->salir_Click();
  EXPECT_TRUE(ventana->isVisible());
  desktop.answerYes();
  ventana->salir_Click();
  EXPECT_FALSE(ventana->isVisible());
}

// A number of years from a project file, however written, through the real commands: the
// load reads no key beyond row 600 and never overflows, leaving the box rebuilds the labels
// and keeps every loaded row, the save writes no key beyond row 600, and "Calcular" stops with
// the engine's message for the years it cannot take (Thornthwaite's "Error en el calculo").
// The file holds more keys than the table has rows.
TEST_P(Ventana, CualquierNumeroDeAñosDeUnProyecto) {
  const std::string sin_años = textos_motores::kSinAños;
  struct Caso {
    std::string años;
    // Filled rows go up to 601, rows 0 to 600, from the keys `Temperatura1` to `Temperatura601`.
    int filas;          // temperature rows the load fills
    std::string caja;   // what the box shows (it takes at most four characters)
    int claves;         // Temperatura keys of the save
    std::string thornthwaite, blaney, turc;  // the run's message; empty for a run that completes
  };
  // Three message texts of the engines, one per method. Which one a case expects is set per case.
  const std::string muchos = textos_motores::kErrorCalculo, bc = textos_motores::kAñosBlaney,
                    tc = textos_motores::kAñosTurc;
  const std::vector<Caso> casos = {
      {"1e9", 601, "1e9", 601, muchos, bc, tc},
      {"2e8", 601, "2e8", 601, muchos, bc, tc},
      {"-5", 0, "-5", 0, sin_años, bc, tc},
      {"3.7", 48, dec("3", "7"), 48, "", "", ""},
      {"99999999999999999999", 601, "9999", 601, muchos, bc, tc},
      {"", 0, "", 0, sin_años, bc, tc},
      {"abc", 0, "abc", 0, sin_años, bc, tc},
      {"600", 601, "600", 601, muchos, bc, tc},
      {"601", 601, "601", 601, muchos, bc, tc},
  };
  // Key `k` holds `10 + k % 12`: key 1 is 11, key 12 is 10, key 13 is 11 again. Row `r` is loaded
  // from key `r + 1`.
  const auto valor = [](int clave) { return std::to_string(10 + clave % 12); };
  for (const auto& [tipo, metodo] : {std::pair{"THORWAIT", kThornthwaite}, std::pair{"ETPBLANE", kBlaney}}) {
    for (const Caso& caso : casos) {
      SCOPED_TRACE(std::string(tipo) + " Años=" + caso.años);
      std::string proyecto = std::string("[Cabecera]\r\nTipo=") + tipo + "\r\nSalida=" + carpeta.otra("informe.txt") +
                             "\r\nPrimer=1950\r\nAños=" + caso.años + "\r\nestacion=Soria\r\nlatitud=40\r\nzona=1\r\n" +
                             "ficheroETP=" + carpeta.otra("serie.txt") + "\r\n[Porcentajes]\r\nPorcentaje1=100.0\r\n";
      for (int k = 2; k <= kCultivos; ++k) proyecto += "Porcentaje" + std::to_string(k) + "=0.0\r\n";
      proyecto += "[Valores]\r\n";
      // 700 keys, more than the table's rows, so a load that read past its cap would show up.
      for (int k = 1; k <= 700; ++k) proyecto += "Temperatura" + std::to_string(k) + "=" + valor(k) + "\r\n";
      const std::string ruta = carpeta.otra("años.in");
      platform::writeFileBytes(ruta, platform::utf8ToCp1252(proyecto));
      // Rows 501 to 600 keep what they held through a load: each case starts empty.
      estado.tabla_temperaturas = {};
      abrir(ruta);
      ASSERT_EQ(ventana->metodo(), metodo);
      EXPECT_EQ(texto("años"), caso.caja);
      for (int r = 0; r < kFilasTabla; ++r) {
        const fila_rejilla esperada =
            r < caso.filas ? fila_rejilla{std::to_string(1950 + r / 12) + "-" + meses[static_cast<size_t>(r % 12 + 1)],
                                          "", valor(r + 1)}
                           : fila_rejilla{};
        ASSERT_EQ(estado.tabla_temperaturas[static_cast<size_t>(r)], esperada) << "fila " << r;
      }

      // Leaving the box rebuilds the labels of the rows it has and empties none of them.
      const TablaSerie cargada = estado.tabla_temperaturas;
      // `años_GotFocus` records the box's text. Leaving with that same text asks nothing, so no
      // answer needs to be queued.
      ventana->años_GotFocus();
      EXPECT_TRUE(ventana->dejar_caja(caja("años")));
      EXPECT_EQ(estado.tabla_temperaturas, cargada);

      const std::string copia = guardar("copia.in");
      const std::string guardado = leer(copia);
      // `Años` is saved as the box shows it, rewritten separator and shortened text included.
      EXPECT_NE(guardado.find(platform::utf8ToCp1252("Años=" + caso.caja + "\r\n")), std::string::npos);
      // Keys are checked up to two past the 601-row cap: present for exactly the loaded rows,
      // absent beyond.
      for (int k = 1; k <= 602; ++k) {
        const std::string clave = "\r\nTemperatura" + std::to_string(k) + "=";
        EXPECT_EQ(guardado.find(clave + valor(k) + "\r\n") != std::string::npos, k <= caso.claves) << clave;
      }
      std::filesystem::remove(copia);

      // The run: no chart and no viewer, so a run that completes shows nothing.
      if (ventana->ver_grafico()) ventana->vgra_Click();
      if (ventana->ver_resultados()) ventana->verre_Click();
      desktop.events.clear();
      ventana->calcular_Click();
      // Thornthwaite and Blaney-Criddle give different messages for the same counts: a count too
      // large is a calculation error for one and a count error for the other.
      const std::string& mensaje = metodo == kThornthwaite ? caso.thornthwaite : caso.blaney;
      EXPECT_EQ(desktop.messageTexts(), mensaje.empty() ? std::vector<std::string>{} : std::vector{mensaje});
    }
  }
}

// The first year of a project is taken the same one way, as a whole year: the labels of
// both layouts.
TEST_P(Ventana, ElPrimerAñoDeUnProyectoEsUnAñoEntero) {
  // The first year goes through one whole-number conversion in both layouts. Halves go to the even
  // year: 1950.5 gives 1950, 1951.5 gives 1952. A comma is read like a point, unreadable text
  // gives 0, and 1e12 stops at the largest `int`.
  const std::pair<const char*, const char*> casos[] = {
      {"1950", "1950"}, {"1.95e3", "1950"}, {"1950,4", "1950"}, {"1950.5", "1950"}, {"1951.5", "1952"},
      {"", "0"},        {"abc", "0"},       {"1e12", "2147483647"}};
  for (const auto& [primer, año] : casos) {
    SCOPED_TRACE(std::string("Primer=") + primer);
    for (const char* tipo : {"THORWAIT", "TURCOUTA"}) {
      const std::string ruta = carpeta.otra("primer.in");
      platform::writeFileBytes(ruta, platform::utf8ToCp1252(std::string("[Cabecera]\r\nTipo=") + tipo +
                                                            "\r\nPrimer=" + primer + "\r\nAños=2\r\n"));
      abrir(ruta);
      if (std::string(tipo) == "THORWAIT") {
        // The monthly layout labels row 0 with the year and October.
        EXPECT_EQ(estado.tabla_temperaturas[0].etiqueta, std::string(año) + "-Octubre");
      } else {
        EXPECT_EQ(estado.tabla_temperaturas[0].etiqueta, año);
        // The yearly layout's second rainfall row is the first year plus one, in the locale's
        // number form.
        EXPECT_EQ(estado.tabla_pluviometria[1].etiqueta, platform::localeForm(std::stod(año) + 1));
      }
    }
  }
}

// The same for a Turc-Coutagne project, whose rows are years: a temperature and a rainfall
// key per row, none beyond row 600.
TEST_P(Ventana, CualquierNumeroDeAñosDeUnProyectoTurcCoutagne) {
  // In the yearly layout the load also stops at 601 rows, so 600 years fill exactly 600 rows while
  // 601 or more fill 601. The count 3.7 gives 4 years.
  const std::pair<std::string, int> casos[] = {{"1e9", 601}, {"2e8", 601}, {"-5", 0},  {"3.7", 4},   {"99999999999999999999", 601},
                                               {"", 0},      {"abc", 0},   {"600", 600}, {"601", 601}};
  for (const auto& [años, filas] : casos) {
    SCOPED_TRACE("Años=" + años);
    std::string proyecto = "[Cabecera]\r\nTipo=TURCOUTA\r\nSalida=" + carpeta.otra("turc.txt") + "\r\nPrimer=1950\r\nAños=" +
                           años + "\r\nestacion=Soria\r\nestacionplu=Soria\r\nMetodo= 1\r\n[Valores]\r\n";
    // Keys from 0 to 699. A temperature at key `i` is `10 + i % 7`, and a rainfall is `600 + i`,
    // so each row's value identifies its key.
    for (int i = 0; i < 700; ++i) proyecto += "Temperatura" + std::to_string(i) + "=" + std::to_string(10 + i % 7) + "\r\n";
    for (int i = 0; i < 700; ++i) proyecto += "Pluviometria" + std::to_string(i) + "=" + std::to_string(600 + i) + "\r\n";
    const std::string ruta = carpeta.otra("años.in");
    platform::writeFileBytes(ruta, platform::utf8ToCp1252(proyecto));
    // Both tables are emptied so each case starts from nothing.
    estado.tabla_temperaturas = estado.tabla_pluviometria = {};
    abrir(ruta);
    ASSERT_EQ(ventana->metodo(), kTurcCoutagne);
    for (int i = 0; i < kFilasTabla; ++i) {
      const std::string año = std::to_string(1950 + i);
      const auto t = i < filas ? fila_rejilla{año, "", std::to_string(10 + i % 7)} : fila_rejilla{};
      const auto p = i < filas ? fila_rejilla{año, std::to_string(600 + i), ""} : fila_rejilla{};
      ASSERT_EQ(estado.tabla_temperaturas[static_cast<size_t>(i)], t) << "fila " << i;
      ASSERT_EQ(estado.tabla_pluviometria[static_cast<size_t>(i)], p) << "fila " << i;
    }
    const std::string guardado = leer(guardar("copia.in"));
    // Keys are checked up to 601, one past the last row a 601-year load can fill.
    for (int i = 0; i <= 601; ++i) {
      const std::string n = std::to_string(i);
      EXPECT_EQ(guardado.find("\r\nTemperatura" + n + "=") != std::string::npos, i < filas) << i;
      EXPECT_EQ(guardado.find("\r\nPluviometria" + n + "=" + std::to_string(600 + i) + "\r\n") != std::string::npos,
                i < filas) << i;
    }
    std::filesystem::remove(carpeta.otra("copia.in"));
    desktop.events.clear();
    ventana->calcular_Click();
    // Only the 4-year case runs to the end, which starts the viewer on the report because the view
    // options are still on. Every other count gets the Turc years message.
    if (filas == 4)
      EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Start, programa_visor() + "|" + carpeta.otra("turc.txt"), ""}}));
    else
      EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{textos_motores::kAñosTurc});
  }
}

// ---- Year boxes ----

TEST_P(Ventana, ComprobacionesAlDejarLasCajasDeAños) {
  // One leave of a year box: the starting texts, the text typed, the answer to a question if one
  // is asked, the events expected and whether the leave is accepted.
  struct Caso {
    const char* caja;
    std::string primer, años, nuevo;
    std::optional<bool> respuesta;
    std::vector<Event> eventos;
    bool aceptada;
  };
  const Event cambiar = askEvent(cajas_serie::kCambiarSerie, cajas_serie::kTituloCambiarSerie);
  const std::vector<Caso> casos = {
      {"primer", "1950", "3", "19a0", {}, {messageEvent(cajas_serie::kPrimerNoNumerico)}, false},
      {"primer", "1950", "3", "1799", {}, {messageEvent(cajas_serie::kAñoIncorrecto)}, false},
      {"primer", "1950", "3", "2201", {}, {messageEvent(cajas_serie::kAñoIncorrecto)}, false},
      {"primer", "1950", "3", "2200", true, {cambiar}, true},
      {"primer", "1950", "3", "1960", false, {cambiar}, false},
      {"primer", "1950", "3", "1950", {}, {}, true},
      {"primer", "", "", "1960", {}, {}, true},
      {"años", "1950", "3", "3x", {}, {messageEvent(cajas_serie::kAñosNoNumerico)}, false},
      {"años", "1950", "3", "501", {}, {messageEvent(cajas_serie::kAñosIncorrecto)}, false},
      {"años", "1950", "3", "-2", {}, {messageEvent(cajas_serie::kAñosIncorrecto)}, false},
      {"años", "1950", "3", dec("2", "5"), true, {cambiar}, true},
      {"años", "1950", "3", "500", true, {cambiar}, true},
      {"años", "1950", "3", "4", false, {cambiar}, false},
      {"años", "", "3", "4", {}, {}, true},
  };
  for (const Caso& c : casos) {
    desktop.events.clear();
    poner("primer", c.primer);
    poner("años", c.años);
    QLineEdit* e = caja(c.caja);
    // `GotFocus` records the starting text before the new text is set. Without it, every leave
    // would count as a change.
    if (std::string(c.caja) == "primer") ventana->primer_GotFocus();
    else ventana->años_GotFocus();
    e->setText(QString::fromStdString(c.nuevo));
    // An answer is queued only for cases that ask, so an unexpected question finds no answer.
    if (c.respuesta) *c.respuesta ? desktop.answerYes() : desktop.answerNo();
    EXPECT_EQ(ventana->dejar_caja(e), c.aceptada) << c.caja << " " << c.nuevo;
    EXPECT_EQ(desktop.events, c.eventos) << c.caja << " " << c.nuevo;
  }
}

// Real key and mouse events: the check runs before the focus moves and can keep it.
TEST_P(Ventana, LaComprobacionCorreAntesDeQueSeVayaElFoco) {
  // Shown, with the page of the year boxes current, so key and mouse events reach the box and the
  // tab bar.
  ventana->show();
  auto* pestañas = ventana->findChild<QTabWidget*>("SSTab1");
  pestañas->setCurrentIndex(1);
  QLineEdit* e = caja("años");
  e->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  prueba::teclear(*e, "3x");  // typed: a text the program sets is not checked
  // The Tab press goes straight to the box, so the focus move comes after the check that refuses
  // it.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(e, &tab);
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(cajas_serie::kAñosNoNumerico)});
  // A press on another page's tab is refused too, and the page stays.
  QTabBar* barra = pestañas->tabBar();
  const QPoint punto = barra->tabRect(0).center();
  // A press on tab 0 while the bad text is still in the box brings a second message, and the page
  // stays on tab 1.
  QMouseEvent pulsar(QEvent::MouseButtonPress, punto, barra->mapToGlobal(punto), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(barra, &pulsar);
  EXPECT_EQ(desktop.events.size(), 2u);
  EXPECT_EQ(pestañas->currentIndex(), 1);
}

TEST_P(Ventana, DejarLasCajasRehaceLasEtiquetas) {
  poner("primer", "1950");
  poner("años", "2");
  // A rainfall value planted before the leave, to show what leaving the monthly boxes does to the
  // rainfall table.
  estado.tabla_pluviometria[0].pluviometria = "80";
  ventana->años_GotFocus();
  EXPECT_TRUE(ventana->dejar_caja(caja("años")));
  EXPECT_EQ(celda("DBGrid1", 13, 0), "1951-Noviembre");
  // The rainfall table is rebuilt with yearly labels from the first year, and its value is
  // emptied.
  EXPECT_EQ(estado.tabla_pluviometria[0], (fila_rejilla{"1950", "", ""}));

  poner("i_p", "1960");
  poner("i_n", "2");
  // Leaving `i_n` without `GotFocus` asks the question. Even after No, the leave is accepted and
  // the labels stay as they were.
  desktop.answerNo();
  EXPECT_TRUE(ventana->dejar_caja(caja("i_n")));
  EXPECT_EQ(estado.tabla_pluviometria[0].etiqueta, "1950");
  desktop.answerYes();
  EXPECT_TRUE(ventana->dejar_caja(caja("i_n")));
  // After Yes, the rainfall labels start from `i_p`: 1960 in row 0, 1961 in row 1.
  EXPECT_EQ(celda("DBGrid2", 1, 0), "1961");
}

TEST_P(Ventana, LaRejillaGuardaElValorTecleado) {
  estado.tabla_temperaturas[4].etiqueta = "1990-Febrero";
  ventana->Thorwait_Click();
  rejilla("DBGrid1")->editar_celda(4, 2, QString::fromStdString(dec("12", "5")));
  EXPECT_EQ(estado.tabla_temperaturas[4].temperatura, dec("12", "5"));
  // An edit of the label column is not kept: the cell still shows the label.
  rejilla("DBGrid1")->editar_celda(4, 0, "1750");
  EXPECT_EQ(celda("DBGrid1", 4, 0), "1990-Febrero");
}

TEST_P(Ventana, CargarTemperaturas) {
  estado.tabla_temperaturas[0].temperatura = "7";
  // A cancelled load leaves the table as it was.
  desktop.cancelFile();
  ventana->Command6_Click();
  EXPECT_EQ(estado.tabla_temperaturas[0].temperatura, "7");
  const std::string ruta = carpeta.otra("t.txt");
  platform::writeFileBytes(ruta, "1950 16.5 11 8 7 8 10 12 16 21 24 24 20\r\n");
  desktop.chooseFile(ruta);
  ventana->Command6_Click();
  EXPECT_EQ(texto("primer"), "1950");
  EXPECT_EQ(texto("años"), "1");
  EXPECT_EQ(celda("DBGrid1", 0, 0), "1950");
  // The cell shows the file's text with its point, under either separator.
  EXPECT_EQ(celda("DBGrid1", 0, 2), "16.5");
  desktop.chooseFile(carpeta.otra("no.txt"));
  ventana->Command6_Click();
  EXPECT_EQ(desktop.events.back(), messageEvent(mensaje_lectura(carpeta.otra("no.txt"))));

  // A station lacking 1951: the load stops and says so; the grid and the boxes keep 1950.
  const std::string hueco = carpeta.otra("hueco.txt");
  platform::writeFileBytes(hueco, "1950 1 2 3 4 5 6 7 8 9 10 11 12\r\n1952 1 2 3 4 5 6 7 8 9 10 11 12\r\n");
  desktop.chooseFile(hueco);
  ventana->Command6_Click();
  // A missing year stops the load with a message naming that year. The boxes and the grid keep the
  // earlier load.
  EXPECT_EQ(desktop.events.back(), messageEvent("El fichero " + hueco + " no contiene el año 1951."));
  EXPECT_EQ(texto("años"), "1");
  EXPECT_EQ(celda("DBGrid1", 0, 2), "16.5");

  // The rainfall loader the same way, with a year repeated.
  estado.tabla_pluviometria[0].pluviometria = "600";
  // A repeated year is reported as the next year missing, and the rainfall table keeps its earlier
  // value.
  platform::writeFileBytes(hueco, "1990,612\r\n1990,700\r\n");
  desktop.chooseFile(hueco);
  ventana->Command5_Click();
  EXPECT_EQ(desktop.events.back(), messageEvent("El fichero " + hueco + " no contiene el año 1991."));
  EXPECT_EQ(estado.tabla_pluviometria[0].pluviometria, "600");
}

// Every text of the grids shows whole: values of 15 significant digits or with an exponent
// from a file, the labels of a year and a month, a long value typed into a cell, the
// headers. The label column holds the longest label from the start, so it keeps its width
// when the labels are rebuilt.
TEST_P(Ventana, LasColumnasCabenSusTextos) {
  // The texts each grid shows cut off. An empty list means every text fits.
  const auto recortados = [this](const char* r) { return platform::prueba::textos_recortados(*rejilla(r)); };
  const std::string ruta = carpeta.otra("anchos.txt");
  // One year, 2200, with twelve values. The second value has an exponent and must stay as written.
  platform::writeFileBytes(ruta, "2200 -123456789.012345 -1.23456789012345E-100 123456789012345 100 112.8 -999.9 "
                                 "1 2 3 4 5 6\r\n");
  desktop.chooseFile(ruta);
  ventana->Command6_Click();
  EXPECT_EQ(celda("DBGrid1", 1, 2), "-1.23456789012345E-100");
  EXPECT_EQ(recortados("DBGrid1"), std::vector<std::string>{});
  // The label column's width is measured before `recalcular` rebuilds the labels, to show it does
  // not change.
  const int ancho_etiqueta = rejilla("DBGrid1")->columnWidth(0);
  ventana->recalcular();
  // The last row of 2200's months holds the longest label the grid gets here.
  EXPECT_EQ(celda("DBGrid1", 11, 0), "2200-Septiembre");
  EXPECT_EQ(recortados("DBGrid1"), std::vector<std::string>{});
  EXPECT_EQ(rejilla("DBGrid1")->columnWidth(0), ancho_etiqueta);
  // A typed value longer than any loaded one, shown whole after the edit.
  rejilla("DBGrid1")->editar_celda(3, 2, "-1234567890123456789.0123456789");
  EXPECT_EQ(celda("DBGrid1", 3, 2), "-1234567890123456789.0123456789");
  EXPECT_EQ(recortados("DBGrid1"), std::vector<std::string>{});

  // A one-line rainfall file whose values use exponents. The second value is the one checked in
  // the rainfall column.
  platform::writeFileBytes(ruta, "-1.23456789012345E+100,-1.23456789012345E-100\r\n");
  desktop.chooseFile(ruta);
  ventana->Command5_Click();
  EXPECT_EQ(celda("DBGrid2", 0, 1), "-1.23456789012345E-100");
  EXPECT_EQ(recortados("DBGrid2"), std::vector<std::string>{});
}

TEST_P(Ventana, PorcentajesDeCultivoDesdeLaVentana) {
  ventana->Etpblane_Click();
  mascara("cultivo_1")->poner(dec("60", "0"));
  // `poner` only sets the text, so the sum runs by hand, as after the user's change.
  ventana->cultivo_sumar_porcentajes(1);
  EXPECT_EQ(texto("cultivo_0"), dec("60", "0"));
  EXPECT_EQ(texto("cultivo_2"), dec("00", "0"));
  mascara("cultivo_2")->poner(dec("50", "0"));
  // 60 plus 50 would pass 100, so the second crop goes back to zero and the total stays at 60.
  ventana->cultivo_sumar_porcentajes(2);
  EXPECT_EQ(texto("cultivo_2"), dec("00", "0"));
  EXPECT_EQ(texto("cultivo_0"), dec("60", "0"));
  // Text that does not fit the crop mask is refused by `poner`.
  EXPECT_FALSE(mascara("cultivo_3")->poner("123"));
}

// ---- A Thornthwaite run from the window ----

TEST_P(Ventana, CalculoThornthwaiteConInformeYGrafica) {
  llenar_thornthwaite();
  ventana->Thorwait_Click();
  chart::Chart primero, segundo, vuelta;
  // Runs while the chart window is modal. Two steps forward from the first year come back to it,
  // and one step back lands on the second of the two years.
  desktop.modalHandlers.push_back([&](QWidget& w) {
    auto& d = static_cast<dibujo&>(w);
    primero = d.grafica();
    d.siguiente_Click();
    segundo = d.grafica();
    d.siguiente_Click();
    vuelta = d.grafica();
    d.anterior_Click();
    EXPECT_EQ(d.año_actual(), 2);
    d.a3_Click();
  });
  ventana->calcular_Click();
  // The viewer starts on the report before the chart opens.
  EXPECT_EQ(desktop.events,
            (std::vector<Event>{{Event::Kind::Start, programa_visor() + "|" + carpeta.otra("informe.txt"), ""},
                                {Event::Kind::Modal, "dibujo", "Grafico"}}));
  EXPECT_TRUE(platform::isRegularFile(carpeta.otra("informe.txt")));
  // The report is written both to the path in the box and to the program folder.
  EXPECT_TRUE(platform::isRegularFile(carpeta.prog("informe.txt")));
  // The ETP series file begins with the first year's line.
  EXPECT_EQ(leer(carpeta.otra("serie.txt")).substr(0, 8), " 1990 \r\n");
  EXPECT_EQ(primero.title, textos::kTituloThornthwaite);
  EXPECT_EQ(primero.footnote.rfind("AÑO: 1990   ETP ANUAL: ", 0), 0u);
  EXPECT_NE(primero.footnote.find("   ESTACIÓN TERMOMÉRICA: Soria"), std::string::npos);
  EXPECT_EQ(segundo.footnote.rfind("AÑO: 1991 ", 0), 0u);
  EXPECT_EQ(vuelta, primero);
  // The chart's cells hold the engine's values in the locale's number form.
  EXPECT_EQ(primero.cell(1, 1), platform::localeForm(etp_thornthwaite[1][1]));
}

// Without a printer the chart goes to a PDF chosen in the save dialog: never over the loaded
// temperature file nor the project, and over another file only after a "Sí".
TEST_P(Ventana, ElPdfDelGraficoNoReemplazaLosFicherosCargados) {
  std::string contenido;
  for (int a = 0; a < 2; ++a) {
    contenido += std::to_string(1990 + a);
    // The loaded file is written with points, whatever the locale's separator.
    for (double t : kTemperaturas[a]) contenido += " " + platform::pointForm(t);
    contenido += "\r\n";
  }
  const std::string temperaturas = carpeta.otra("soria.txt");
  const std::string otro = carpeta.otra("notas.txt");
  platform::writeFileBytes(temperaturas, contenido);
  platform::writeFileBytes(otro, "notas de campo");
  ventana->Thorwait_Click();
  llenar_thornthwaite();
  desktop.chooseFile(temperaturas);
  ventana->Command6_Click();
  // The project is saved under a path that `comprobar_pdf_del_grafico` must also refuse as the
  // PDF's target.
  const std::string proyecto = guardar("soria.in");
  // The viewer is turned off so the run goes straight to the chart.
  ventana->verre_Click();
  prueba::comprobar_pdf_del_grafico<dibujo>(desktop, {temperaturas, proyecto}, otro);
  ventana->calcular_Click();
  // Every chart step queued by the helper was used by the run.
  EXPECT_TRUE(desktop.modalHandlers.empty());
}

TEST_P(Ventana, SinGraficaTrasUnaEjecucionRechazada) {
  llenar_thornthwaite();
  ventana->Etpblane_Click();
  // A latitude outside the Blaney-Criddle range stops the run with the engine's message alone.
  // With the viewer off, nothing else shows.
  poner("latitud", "50");
  poner("ficheroETP", carpeta.otra("serie.txt"));
  ventana->verre_Click();
  ventana->calcular_Click();
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent("ERROR EN LA ENTRADA DE DATOS. (27 < LATITUD < 44)")});
}

// A latitude the table lacks: its message alone, no viewer on the earlier report, no chart,
// and every file as the earlier run left it, but for the protocol, which tells the balance
// that the last run did not complete.
TEST_P(Ventana, LatitudQueLaTablaNoTieneNoAbreElInformeAnterior) {
  llenar_thornthwaite();
  ventana->Thorwait_Click();
  ventana->vgra_Click();
  ventana->calcular_Click();
  // A first run that completes, so the report and files of a finished run exist before the refused
  // one.
  ASSERT_EQ(error_calculo, 0);
  desktop.events.clear();
  const auto antes = carpeta.contenido();
  // 40.4 is not a whole degree, so the table has no row for it.
  poner("latitud", "40.4");
  ventana->calcular_Click();
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(
                                "La latitud " + dec("40", "4") +
                                " no está en la tabla CORRETPT.DAT, que tiene las latitudes de 27 a 44 en grados enteros.")});
  EXPECT_EQ(carpeta.contenido(), carpeta.sin_ejecucion_completa(antes, "Soria"));
}

// An empty temperature file gives no year: "Calcular" says so and writes nothing.
TEST_P(Ventana, SinAñosQueCalcularSeDice) {
  llenar_thornthwaite();
  ventana->Thorwait_Click();
  const std::string vacio = carpeta.otra("vacio.txt");
  platform::writeFileBytes(vacio, "");
  desktop.chooseFile(vacio);
  ventana->Command6_Click();
  // A file with no lines sets the count of years to 0.
  EXPECT_EQ(texto("años"), "0");
  desktop.events.clear();
  ventana->calcular_Click();
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent("No hay ningún año que calcular.")});
  EXPECT_FALSE(platform::isRegularFile(carpeta.otra("informe.txt")));
  // Neither the report nor the engine's input file is written.
  EXPECT_FALSE(platform::isRegularFile(carpeta.prog("THORWAIT.INP")));
}

// The files loaded into the grids are files the run reads: no method writes its report or
// its ETP series over one of them, by its path or through a link, and the file stays as it
// was. New forgets them with the tables.
TEST_P(Ventana, NingunMetodoEscribeSobreElFicheroCargado) {
  const std::string mensual = carpeta.otra("temperaturas.txt"), anual = carpeta.otra("anuales.txt"),
                    lluvias = carpeta.otra("lluvias.txt"), enlace = carpeta.otra("enlace.txt");
  platform::writeFileBytes(mensual, "1990 16.2 11.5 8.1 7 8.4 10.9 12.8 16.5 21 24.3 24 20.6\r\n"
                                    "1991 15 10.2 7.5 6.3 7.9 11.4 13 17.2 22.1 25 24.8 21.3\r\n");
  platform::writeFileBytes(anual, "1990,14.8\r\n1991,10.5\r\n");
  platform::writeFileBytes(lluvias, "1990,612.4\r\n1991,700\r\n");
  // A link to the monthly file, to show that a path reaching a loaded file through a link is
  // refused too.
  std::filesystem::create_symlink(mensual, enlace);
  struct Caso {
    const char* nombre;
    // The method command each case picks through a pointer to member, so one loop covers all three
    // methods.
    void (entrada::*metodo)();
    std::vector<std::string> cargados;  // temperatures, then rainfall
    const char* caja;
    std::string ruta;
  };
  const std::vector<Caso> casos = {
      {"Thornthwaite, informe", &entrada::Thorwait_Click, {mensual}, "salida", mensual},
      {"Thornthwaite, serie por un enlace", &entrada::Thorwait_Click, {mensual}, "ficheroETP", enlace},
      {"Blaney-Criddle, informe", &entrada::Etpblane_Click, {mensual}, "salida", mensual},
      {"Blaney-Criddle, serie", &entrada::Etpblane_Click, {mensual}, "ficheroETP", mensual},
      {"Turc, informe sobre las temperaturas", &entrada::Turcouta_Click, {anual, lluvias}, "salida", anual},
      {"Turc, informe sobre las lluvias", &entrada::Turcouta_Click, {anual, lluvias}, "salida", lluvias},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    (ventana.get()->*caso.metodo)();
    desktop.chooseFile(caso.cargados[0]);
    ventana->Command6_Click();
    if (caso.cargados.size() > 1) {
      desktop.chooseFile(caso.cargados[1]);
      ventana->Command5_Click();
    }
    poner("salida", carpeta.otra("informe.txt"));
    poner("ficheroETP", carpeta.otra("serie.txt"));
    poner("estacion", "Soria");
    poner("latitud", "40");
    // One box is set to the loaded file's path, or to the link, after the other boxes got free
    // paths.
    poner(caso.caja, caso.ruta);
    desktop.events.clear();
    const auto antes = carpeta.contenido();
    ventana->calcular_Click();
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(mensaje_choque(caso.ruta, Choque::entrada))});
    // Turc-Coutagne leaves the folder exactly as before. The other methods leave it as an
    // incomplete run.
    EXPECT_EQ(carpeta.contenido(),
              caso.metodo == &entrada::Turcouta_Click ? antes : carpeta.sin_ejecucion_completa(antes, "Soria"));
  }

  // Once New has emptied the tables, the file is free to be written again.
  desktop.answerYes();
  ventana->nuevo_Click();
  // `nuevo` also forgets the loaded file paths, so they no longer stop a report or series path.
  EXPECT_TRUE(estado.fichero_temperaturas.empty());
  EXPECT_TRUE(estado.fichero_pluviometria.empty());
}

// Each test runs twice, once with a comma and once with a point as the decimal separator, named by
// `nombre_separador`.
INSTANTIATE_TEST_SUITE_P(Separadores, Ventana, ::testing::Values(',', '.'), nombre_separador);

}  // namespace

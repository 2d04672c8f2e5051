// The main window: its controls, the project commands, "Nuevo" and "Salir", the file
// choices, the run's messages and the commands that start the viewer.

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "common/common.h"
#include "ti_ventana_prueba.h"
#include "typicalyears/ti_abrir.h"
#include "typicalyears/ti_principal.h"
#include "typicalyears/ti_textos.h"

namespace {

using platform::Event;
using platform::askEvent;
using platform::messageEvent;
using ti_prueba::escribir;
using ti_prueba::leer;

// Each test gets a window that is already loaded and shown, plus the inherited temporary folder
// `dir` and the scripted `desktop`, which records events and supplies the answers to dialogs.
class Principal : public ti_prueba::VentanaPrueba {
 protected:
  void SetUp() override {
    VentanaPrueba::SetUp();
    principal.Form_Load();
    // Showing the window lets the exit test use isVisible to tell whether "Salir" closed it.
    principal.show();
  }
  // The rows between 0 and 5 stay empty, which checks that stations need not be consecutive; the
  // comma decimal, the comma and space in a file name and the quoted title have to survive the
  // project round trip and the messages.
  tipo::EntradasTipo dos_estaciones() {
    tipo::EntradasTipo e;
    e.filas[0] = {dir.file("norte.txt"), "30", "350,5", "700"};
    e.filas[5] = {dir.file("sur, bajo.txt"), "25", "400", "800"};
    e.resultados = dir.file("informe.txt");
    e.balance = dir.file("balance.txt");
    e.informe = "\"Cuenca\", alta";
    return e;
  }

  ti_principal principal;
};

TEST_F(Principal, ControlsCarryTheirNamesCaptionsAndTooltips) {
  EXPECT_EQ(principal.windowTitle().toStdString(), "Calculo de años Tipo");
  // Object names are numbered 0 to 8 while the visible labels say "Estacion 1" to "Estacion 9".
  for (int i = 0; i < 9; ++i) {
    const QString n = QString::number(i);
    EXPECT_EQ(principal.findChild<QLabel*>("Label3_" + n)->text(), QStringLiteral("Estacion %1").arg(i + 1));
    EXPECT_EQ(caja(principal, "series_" + n)->toolTip(), "Fichero de serie");
    EXPECT_EQ(caja(principal, "Text1_" + n)->toolTip(), "Número de años");
    EXPECT_EQ(caja(principal, "Text2_" + n)->toolTip(), "Límite inferior para los cálculos");
    EXPECT_EQ(caja(principal, "Text3_" + n)->toolTip(), "Límite superior para los cálculos");
    auto* examinar = principal.findChild<QPushButton*>("examinar_" + n);
    auto* vista = principal.findChild<QPushButton*>("vista_" + n);
    ASSERT_TRUE(examinar && vista);
    EXPECT_EQ(examinar->text(), " ...");
    EXPECT_EQ(examinar->toolTip(), "Explorar");
    EXPECT_EQ(vista->text(), "Vista Previa");
    EXPECT_EQ(vista->toolTip(), "Vista Previa");
  }
  const std::pair<const char*, const char*> rotulos[] = {
      {"Label1", "Nº Años"}, {"Label2", "Limite"}, {"limite", "Inferior"}, {"Label5", "Limite"},
      {"limsup", "Superior"}, {"Label4", "Nombre del Fichero para el Informe"},
      {"Label7", "Fichero de salida para entrada Balance"}, {"Label6", "Título del Informe"}};
  for (const auto& [nombre, texto] : rotulos)
    EXPECT_EQ(principal.findChild<QLabel*>(nombre)->text(), QString::fromUtf8(texto)) << nombre;
  EXPECT_EQ(caja(principal, "resultados")->toolTip(), "Fichero destino de resultados");
  EXPECT_EQ(caja(principal, "Balance")->toolTip(), "Fichero de salida para utilizar en el programa Balance");
  EXPECT_EQ(caja(principal, "informe")->toolTip(), "Título del Informe");
  // Command1 and Command2 are the browse buttons for the report box and the balance box, as the
  // file-choice test shows, and they carry no tooltip.
  for (const char* nombre : {"Command1", "Command2"}) {
    auto* b = principal.findChild<QPushButton*>(nombre);
    EXPECT_EQ(b->text(), "   ...   ");
    EXPECT_EQ(b->toolTip(), "");
  }
  auto* procesar = principal.findChild<QPushButton*>("procesar");
  EXPECT_EQ(procesar->text(), "Procesar Datos");
  EXPECT_EQ(procesar->toolTip(), "Proceder con los cálculos");
  // "menu_imprimir" is the action captioned "Nuevo"; the tests use its name, not its caption.
  const std::pair<const char*, const char*> menus[] = {
      {"menu_imprimir", "Nuevo"}, {"menu_abrirproyecto", "Abrir Proyecto"}, {"menu_guardar", "Guardar Proyecto"},
      {"menu_salir", "Salir"}, {"menu_informe", "Visualizar Informe"}, {"menu_carga_ayuda", "Ayuda de Años Tipo"}};
  for (const auto& [nombre, texto] : menus) {
    auto* a = principal.findChild<QAction*>(nombre);
    ASSERT_NE(a, nullptr) << nombre;
    EXPECT_EQ(a->text(), QString::fromUtf8(texto));
  }
  EXPECT_EQ(principal.findChild<QAction*>("menu_carga_ayuda")->shortcut(), QKeySequence(Qt::Key_F1));
  // A freshly loaded window holds entries equal to a default-constructed EntradasTipo.
  EXPECT_EQ(principal.entradas(), tipo::EntradasTipo{});
}

TEST_F(Principal, ValidationFailuresShowInOneBoxAndKeepTheEntries) {
  // With every box empty, four validation texts are joined in this order into a single message,
  // each ending in CRLF.
  principal.procesar_Click();
  const std::string todo = std::string(ti_textos::kFaltanSeries) + "\r\n" + ti_textos::kFaltaInforme + "\r\n" +
                           ti_textos::kFaltaTitulo + "\r\n" + ti_textos::kFaltaBalance + "\r\n";
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(todo)});

  desktop.events.clear();
  tipo::EntradasTipo e = dos_estaciones();
  // The series files exist, even though empty, so the file checks pass and the run reaches the
  // number check, where "veinte" fails.
  escribir(dir, "norte.txt", "");
  escribir(dir, "sur, bajo.txt", "");
  e.filas[5].años = "veinte";
  principal.poner_entradas(e);
  principal.procesar_Click();
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(std::string(ti_textos::kNoNumericos) + "\r\n")});
  // A refused run leaves every box exactly as it was entered.
  EXPECT_EQ(principal.entradas(), e);
}

// The series skips 2002, so the run stops; the only event is the message, which means the viewer
// is not started on the report left by an earlier run.
TEST_F(Principal, ARunThatStopsStartsNoViewerOnAnEarlierReport) {
  const std::string registros = "2001 1 2 3 4 5 6 7 8 9 10 11 12\r\n2003 1 2 3 4 5 6 7 8 9 10 11 12\r\n";
  tipo::EntradasTipo e = ti_prueba::una_estacion(dir, escribir(dir, "hueco.txt", registros), "2");
  escribir(dir, "informe.txt", "informe anterior");
  principal.poner_entradas(e);
  principal.procesar_Click();
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent("El fichero " + e.filas[0].series +
                                                            " no contiene el año 2002.")});
  EXPECT_EQ(leer(e.resultados), "informe anterior");
}

TEST_F(Principal, ProjectRoundTripThroughTheMenus) {
  // The comma separator shows that the project stores the lower limit "350,5" in point form and
  // that loading it gives "350.5" back.
  platform::ScopedDecimalSeparator sep(',');
  const tipo::EntradasTipo e = dos_estaciones();
  principal.poner_entradas(e);
  const std::string proyecto = dir.file("p.tip");

  desktop.chooseFile(proyecto);
  principal.findChild<QAction*>("menu_guardar")->trigger();
  // A project file starts with the header line "PROYECTO TIPO" and CRLF.
  EXPECT_EQ(leer(proyecto).substr(0, 15), "PROYECTO TIPO\r\n");

  // "Nuevo" asks first, so a yes answer must be queued before it is triggered.
  desktop.answerYes();
  principal.findChild<QAction*>("menu_imprimir")->trigger();
  EXPECT_EQ(principal.entradas(), tipo::EntradasTipo{});

  desktop.chooseFile(proyecto);
  principal.findChild<QAction*>("menu_abrirproyecto")->trigger();
  tipo::EntradasTipo esperadas = e;
  esperadas.filas[0].inferior = "350.5";  // saved with a point
  EXPECT_EQ(principal.entradas(), esperadas);
  // Saving and opening use the project filter, and only "Nuevo" asks a question in between.
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Save, "", ti_textos::kFiltroProyecto},
                                                askEvent(ti_textos::kPreguntaNuevo, ti_textos::kTituloNuevo),
                                                {Event::Kind::Open, "", ti_textos::kFiltroProyecto}}));
}

TEST_F(Principal, ProjectOfAnotherKindOrACancelledDialogChangesNothing) {
  const tipo::EntradasTipo e = dos_estaciones();
  principal.poner_entradas(e);
  // The header here differs from "PROYECTO TIPO" only in case and is still refused, so the check
  // is case-sensitive.
  desktop.chooseFile(escribir(dir, "otro.tip", "proyecto tipo\r\n/x.txt\r\n"));
  principal.menu_abrirproyecto_Click();
  desktop.cancelFile();
  principal.menu_abrirproyecto_Click();
  desktop.cancelFile();
  principal.menu_guardar_Click();
  // The two cancelled dialogs add no message; only the refused header produces one.
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{ti_textos::kNoEsProyecto});
  EXPECT_EQ(principal.entradas(), e);

  // A project that cannot be written or read says so.
  desktop.events.clear();
  // A path in a folder that does not exist cannot be saved and gives the write message; a missing
  // project gives the read message.
  desktop.chooseFile(dir.file("no/existe/p.tip"));
  principal.menu_guardar_Click();
  desktop.chooseFile(dir.file("falta.tip"));
  principal.menu_abrirproyecto_Click();
  EXPECT_EQ(desktop.messageTexts(), (std::vector<std::string>{mensaje_escritura(dir.file("no/existe/p.tip")),
                                                               mensaje_lectura(dir.file("falta.tip"))}));
  EXPECT_EQ(principal.entradas(), e);
}

TEST_F(Principal, NewAndExitAskFirst) {
  const tipo::EntradasTipo e = dos_estaciones();
  principal.poner_entradas(e);
  // A no answer keeps the entries and a yes answer clears them; the menu action and the Click
  // method both ask the same question.
  desktop.answerNo();
  principal.menu_imprimir_Click();
  EXPECT_EQ(principal.entradas(), e);
  desktop.answerYes();
  principal.menu_imprimir_Click();
  EXPECT_EQ(principal.entradas(), tipo::EntradasTipo{});

  desktop.answerNo();
  principal.findChild<QAction*>("menu_salir")->trigger();
  EXPECT_TRUE(principal.isVisible());
  desktop.answerYes();
  principal.menu_salir_Click();
  EXPECT_FALSE(principal.isVisible());
  EXPECT_EQ(desktop.events, (std::vector<Event>{askEvent(ti_textos::kPreguntaNuevo, ti_textos::kTituloNuevo),
                                                askEvent(ti_textos::kPreguntaNuevo, ti_textos::kTituloNuevo),
                                                askEvent(ti_textos::kPreguntaSalir, ti_textos::kTituloSalir),
                                                askEvent(ti_textos::kPreguntaSalir, ti_textos::kTituloSalir)}));
}

// Cancelling a series dialog empties that series box, while cancelling the report dialog keeps the
// report box as it was.
TEST_F(Principal, FileChoicesFillTheirBoxesAndACancelEmptiesOnlyASeriesBox) {
  caja(principal, "series_4")->setText("/antes.txt");
  caja(principal, "resultados")->setText("/informe_antes.txt");
  desktop.cancelFile();
  principal.findChild<QPushButton*>("examinar_4")->click();
  EXPECT_EQ(caja(principal, "series_4")->text(), "");
  desktop.chooseFile("/datos/serie.txt");
  principal.examinar_Click(4);
  desktop.cancelFile();
  principal.Command1_Click();
  desktop.chooseFile("/datos/balance.txt");
  principal.findChild<QPushButton*>("Command2")->click();
  EXPECT_EQ(caja(principal, "series_4")->text(), "/datos/serie.txt");
  EXPECT_EQ(caja(principal, "resultados")->text(), "/informe_antes.txt");
  EXPECT_EQ(caja(principal, "Balance")->text(), "/datos/balance.txt");
  desktop.chooseFile("/datos/informe.txt");
  principal.Command1_Click();
  EXPECT_EQ(caja(principal, "resultados")->text(), "/datos/informe.txt");
  // Series are chosen with an open dialog, while the report and balance files use a save dialog,
  // all with the filter "*.*".
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Open, "", "*.*"},
                                                {Event::Kind::Open, "", "*.*"},
                                                {Event::Kind::Save, "", "*.*"},
                                                {Event::Kind::Save, "", "*.*"},
                                                {Event::Kind::Save, "", "*.*"}}));
}

// A cancelled report choice starts nothing; a chosen one starts the viewer with the path, spaces
// included, after "|".
TEST_F(Principal, ReportAndHelpOpenInTheViewer) {
  desktop.cancelFile();
  principal.menu_informe_Click();
  desktop.chooseFile("/datos/mi informe.txt");
  principal.findChild<QAction*>("menu_informe")->trigger();
  principal.findChild<QAction*>("menu_carga_ayuda")->trigger();
  const std::vector<Event> esperados = {
      {Event::Kind::Open, "", "*.*"},
      {Event::Kind::Open, "", "*.*"},
      {Event::Kind::Start, programa_visor() + "|/datos/mi informe.txt", ""},
      {Event::Kind::Start, programa_visor() + "|" + platform::programFile("TIPO.txt"), ""},
  };
  EXPECT_EQ(desktop.events, esperados);
}

// Each handler runs while the window is modal; the second window must start empty although the
// first was filled, so every call builds a new window.
TEST_F(Principal, TheLauncherOpensAnEmptyWindowModalEachTime) {
  for (int vez = 0; vez < 2; ++vez) {
    desktop.modalHandlers.push_back([](QWidget& w) {
      auto& ventana = dynamic_cast<ti_principal&>(w);
      EXPECT_EQ(ventana.entradas(), tipo::EntradasTipo{});
      EXPECT_TRUE(ventana.isVisible());
      tipo::EntradasTipo e;
      e.informe = "escrito";
      ventana.poner_entradas(e);
    });
    abrir_tipo();
  }
  // Each call to abrir_tipo records exactly one Modal event, named after the window class and
  // carrying its title.
  EXPECT_EQ(desktop.events.size(), 2u);
  EXPECT_EQ(desktop.events[0], (Event{Event::Kind::Modal, "ti_principal", "Calculo de años Tipo"}));
}

}  // namespace

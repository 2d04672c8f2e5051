// The restitution window on the state of a real run: the restored station byte for byte
// (worked out by esperado_correlacion.py) and every way it refuses.

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <filesystem>

#include "cor_ventana_prueba.h"
#include "correlation/cor_grafica.h"
#include "correlation/cor_inicio.h"
#include "correlation/cor_rest.h"
#include "correlation/cor_textos.h"
#include "common/common.h"
#include "platform/testing/eventos_reales.h"

namespace {

using cor_prueba::escribir;
using cor_prueba::esperado;
using cor_prueba::leer;
using platform::Event;
using platform::messageEvent;

// Each test starts after a full correlation run by cor_inicio, so the restitution window works on
// the global state that run left.
class Restitucion : public cor_prueba::VentanaPrueba {
 protected:
  void SetUp() override {
    VentanaPrueba::SetUp();
    e = tres_estaciones();
    inicio.Form_Load();
    inicio.poner_entradas(e);
    inicio.Command1_Click();
    // Command1 must have opened the graph window; without it the run failed and there is no state
    // to restore from.
    ASSERT_NE(inicio.grafica(), nullptr);
    inicio.grafica()->close();
    borrar_cerradas();
    // Events are cleared so each test's expected list holds only what the test itself causes.
    desktop.events.clear();
  }
  // Opens the restitution as "Restituir Estación" does, runs `accion` while it is shown
  // and returns whether it is still open afterwards (a window that closed itself may be
  // gone once real events have run).
  bool con_restitucion(const std::function<void(cor_rest&)>& accion) {
    bool abierta = false;
    // The window is shown modally, so the test body runs inside the handler the desktop calls with
    // the shown widget, while the click on Command2 is still in progress.
    desktop.modalHandlers.push_back([&](QWidget& w) {
      auto& r = static_cast<cor_rest&>(w);
      // The QPointer turns null if `accion` leads to the window being deleted, so `abierta` never
      // reads a destroyed widget.
      const QPointer<cor_rest> viva = &r;
      accion(r);
      abierta = viva && viva->isVisible();
    });
    control<QPushButton>(inicio, "Command2")->click();
    borrar_cerradas();
    return abierta;
  }
  // Opens the list's drop-down with a click on its arrow and clicks the item `texto`.
  static void elegir_en_lista(QComboBox& lista, const std::string& texto) {
    const int i = lista.findText(QString::fromStdString(texto), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << texto;
    QWidget* ventana = lista.window();
    // A point six pixels inside the right edge, at half height, lands on the combo box's arrow.
    const QPoint flecha(lista.width() - 6, lista.height() / 2);
    QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, lista.mapTo(ventana, flecha));
    QAbstractItemView* vista = lista.view();
    // The drop-down opens as its own window, so the click on the item waits until that window is
    // exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vista->window()));
    // The drop-down ignores a release that comes right after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QPoint punto = vista->visualRect(lista.model()->index(i, 0)).center();
    // The pointer is moved onto the item before clicking, so the click lands on an item the view
    // already has under the cursor.
    QTest::mouseMove(vista->viewport(), punto);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
    prueba::esperar();
    // Clicking an item closes the drop-down; if it stayed visible, the choice did not happen.
    ASSERT_FALSE(vista->window()->isVisible());
  }
  // Sets the texts directly, with no key or mouse events, so the lists' current index is untouched
  // and the window can only go by the edit text.
  static void elegir(cor_rest& r, const std::string& base, const std::string& otra, const std::string& salida) {
    control<QComboBox>(r, "Combo1")->setEditText(QString::fromStdString(base));
    control<QComboBox>(r, "Combo2")->setEditText(QString::fromStdString(otra));
    control(r, "Text1")->setText(QString::fromStdString(salida));
  }

  // The run's entries; their series paths are the stations the lists must offer.
  correlacion::EntradasCorrelacion e;
  cor_inicio inicio;
};

// The lists hold series 0, 3 and 8 in that order, with nothing chosen and no text, and the labels
// and tooltips are fixed texts.
TEST_F(Restitucion, TheWindowOffersTheStationsOfTheLastRun) {
  con_restitucion([&](cor_rest& r) {
    EXPECT_EQ(r.windowTitle(), "Restituir Estacion");
    for (const char* nombre : {"Combo1", "Combo2"}) {
      auto* c = control<QComboBox>(r, nombre);
      ASSERT_EQ(c->count(), 3);
      EXPECT_EQ(c->itemText(0).toStdString(), e.series[0]);
      EXPECT_EQ(c->itemText(1).toStdString(), e.series[3]);
      EXPECT_EQ(c->itemText(2).toStdString(), e.series[8]);
      EXPECT_EQ(c->currentIndex(), -1);
      EXPECT_EQ(c->currentText(), "");
    }
    EXPECT_EQ(control<QComboBox>(r, "Combo1")->toolTip(), "Fichero de la estación base");
    EXPECT_EQ(control<QComboBox>(r, "Combo2")->toolTip(), "Fichero de la estación a restituir");
    EXPECT_EQ(control(r, "Text1")->toolTip(), "Fichero destino para la estación restituida");
    EXPECT_EQ(control<QPushButton>(r, "Command1")->text(), "Restituir");
    EXPECT_EQ(control<QPushButton>(r, "Command2")->text(), "Salir");
    EXPECT_EQ(control<QPushButton>(r, "Command3")->text(), "   ...   ");
    // Salir closes the window; the only event is its opening, and no cor_rest stays visible.
    control<QPushButton>(r, "Command2")->click();
  });
  EXPECT_EQ(desktop.events, std::vector<Event>{ventana("cor_rest", "Restituir Estacion")});
  EXPECT_EQ(visibles("cor_rest"), 0);
}

TEST_F(Restitucion, RestoredStationsByteForByte) {
  struct Caso {
    // Box numbers in e.series: 0 maps to item 0, 3 to item 1, and 8 to item 2, the order checked
    // in the first test.
    int base, otra;  // boxes
    const char* esperado;
  };
  // Station 3 from station 1 by the line of the pair; station 2 from station 3 by the same
  // line solved the other way.
  for (const Caso& c : {Caso{0, 8, "restituida_1_3.txt"}, Caso{8, 3, "restituida_3_2.txt"}}) {
    desktop.events.clear();
    const std::string salida = dir.file(c.esperado);
    const bool abierta = con_restitucion([&](cor_rest& r) {
      control<QComboBox>(r, "Combo1")->setCurrentIndex(c.base == 0 ? 0 : 2);
      control<QComboBox>(r, "Combo2")->setCurrentIndex(c.otra == 8 ? 2 : 1);
      control(r, "Text1")->setText(QString::fromStdString(salida));
      // A successful restitution closes the window, tells kEstacionRestituida, and writes a file
      // that must match the golden file byte for byte.
      r.Command1_Click();
    });
    EXPECT_FALSE(abierta);
    EXPECT_EQ(leer(salida), esperado(c.esperado)) << c.esperado;
    EXPECT_EQ(desktop.events, (std::vector<Event>{ventana("cor_rest", "Restituir Estacion"),
                                                  messageEvent(cor_textos::kEstacionRestituida)}));
  }
}

// A missing value whose estimate from the base is no finite number: the message names the
// base station's file and the year, the window stays open and no file is written.
TEST_F(Restitucion, AnEstimateTooLargeIsToldAndNothingIsWritten) {
  // The global state left by SetUp is altered before the window opens; k is the run's first index,
  // whose year the message must name.
  correlacion::EstadoCorrelacion& estado = correlacion::estado();
  const int k = estado.indice_inicio;
  // Datos 1 is the base series[0] and datos 3 the station series[8], as the message naming
  // series[0] shows; -1 is the missing value to estimate, and 1E+308 with recta_v[1][3] = 2 must
  // give a non-finite estimate.
  estado.datos[1][static_cast<size_t>(k)][correlacion::kValorAnual] = 1E+308;
  estado.datos[3][static_cast<size_t>(k)][correlacion::kValorAnual] = -1;
  estado.recta_v[1][3] = 2;
  const std::string salida = dir.file("restituida.txt");
  const bool abierta = con_restitucion([&](cor_rest& r) {
    elegir(r, e.series[0], e.series[8], salida);
    r.Command1_Click();
  });
  EXPECT_TRUE(abierta);
  // The year appears in locale form, and the window stays open after the message.
  EXPECT_EQ(desktop.events,
            (std::vector<Event>{ventana("cor_rest", "Restituir Estacion"),
                                messageEvent("El fichero " + e.series[0] + " tiene en el año " +
                                             platform::localeForm(estado.años_serie[static_cast<size_t>(k)]) +
                                             " un valor demasiado grande para el cálculo.")}));
  EXPECT_FALSE(std::filesystem::exists(salida));
}

TEST_F(Restitucion, RefusalsLeaveTheWindowOpenAndNoFile) {
  const std::string salida = dir.file("restituida.txt");
  // The stations' contents are read first so every case can check that none of them was touched.
  const std::string sur = leer(e.series[8]);
  const std::string norte = leer(e.series[0]);
  const std::string centro = leer(e.series[3]);
  // The program's folder is the test's: one of its tables, and links from another folder.
  const std::string tabla = escribir(dir, "CORRETPT.DAT", "tabla de Thornthwaite\r\n");
  std::filesystem::create_directory(dir.file("otra"));
  // Links in another folder reach a station and the table under different paths, so comparing path
  // texts alone would miss them.
  std::filesystem::create_symlink(e.series[8], dir.file("otra/enlace.txt"));
  std::filesystem::create_hard_link(e.series[3], dir.file("otra/duro.txt"));
  std::filesystem::create_symlink(tabla, dir.file("otra/tabla.dat"));
  // This path names a data file only once the ".." is resolved.
  const std::string arriba = dir.str() + "/otra/../sur.txt";
  const auto datos = [](const std::string& r) {
    return "No se puede escribir en " + r + " porque es uno de los ficheros de datos.";
  };
  const auto programa = [](const std::string& r) {
    return "No se puede utilizar " + r + " porque es un fichero del programa.";
  };
  struct Caso {
    const char* nombre;
    std::string base, otra, salida, mensaje;
  };
  // Each case expects exactly one message; an empty output is refused before the lists are looked
  // at, even when the lists are wrong too. The missing-output text ends in CRLF.
  const Caso casos[] = {
      {"no output", e.series[0], e.series[8], "", std::string(cor_textos::kFaltaSalida) + "\r\n"},
      {"no output, whatever the lists", "x", "", "", std::string(cor_textos::kFaltaSalida) + "\r\n"},
      {"a path not of the run", e.series[0], dir.file("otra.txt"), salida, cor_textos::kSeriesNoIndicadas},
      {"letter case differs", e.series[0], dir.file("SUR.txt"), salida, cor_textos::kSeriesNoIndicadas},
      {"empty base", "", e.series[8], salida, cor_textos::kSeriesNoIndicadas},
      {"the same station twice", e.series[3], e.series[3], salida, cor_textos::kMismaEstacion},
      {"the output is a station", e.series[0], e.series[3], e.series[8], datos(e.series[8])},
      {"the output is the base", e.series[0], e.series[3], e.series[0], datos(e.series[0])},
      {"the output is the station to restore", e.series[0], e.series[3], e.series[3], datos(e.series[3])},
      {"through ..", e.series[0], e.series[3], arriba, datos(arriba)},
      {"through .", e.series[0], e.series[3], dir.str() + "/./sur.txt", datos(dir.str() + "/./sur.txt")},
      {"a symbolic link", e.series[0], e.series[3], dir.file("otra/enlace.txt"), datos(dir.file("otra/enlace.txt"))},
      {"a hard link", e.series[0], e.series[3], dir.file("otra/duro.txt"), datos(dir.file("otra/duro.txt"))},
      {"a table of the program", e.series[0], e.series[3], tabla, programa(tabla)},
      {"a link to a table of the program", e.series[0], e.series[3], dir.file("otra/tabla.dat"),
       programa(dir.file("otra/tabla.dat"))},
      {"a table in another letter case", e.series[0], e.series[3], dir.file("corretpt.dat"),
       programa(dir.file("corretpt.dat"))},
      {"an output that cannot be written", e.series[0], e.series[8], dir.file("no/existe/r.txt"),
       mensaje_escritura(dir.file("no/existe/r.txt"))},
  };
  for (const Caso& c : casos) {
    desktop.events.clear();
    const bool abierta = con_restitucion([&](cor_rest& r) {
      elegir(r, c.base, c.otra, c.salida);
      r.Command1_Click();
    });
    // Every refusal keeps the window open.
    EXPECT_TRUE(abierta) << c.nombre;
    EXPECT_EQ(desktop.events, (std::vector<Event>{ventana("cor_rest", "Restituir Estacion"), messageEvent(c.mensaje)}))
        << c.nombre;
    // After any refusal there is no output file, the stations and the table are unchanged, and no
    // lowercase copy of the table has been created.
    EXPECT_FALSE(platform::isRegularFile(salida)) << c.nombre;
    EXPECT_EQ(leer(e.series[8]), sur) << c.nombre;
    EXPECT_EQ(leer(e.series[0]), norte) << c.nombre;
    EXPECT_EQ(leer(e.series[3]), centro) << c.nombre;
    EXPECT_EQ(leer(tabla), "tabla de Thornthwaite\r\n") << c.nombre;
    EXPECT_FALSE(std::filesystem::exists(dir.file("corretpt.dat"))) << c.nombre;
    // Refused windows are still open and are closed here, so the next case opens a fresh window.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "cor_rest") w->close();
    borrar_cerradas();
  }
}

// The lists as the user fills them: the path typed into each list's box and the box left by
// Tab or Enter, or the path chosen in the drop-down list with the mouse; then the output
// typed and "Restituir" clicked with the mouse. A list takes only the exact path of a
// station, letter case included; nothing completes or corrects what was typed.
TEST_F(Restitucion, TheListsTakeOnlyThePathsTypedExactly) {
  desktop.realMessageBoxes = true;
  enum class Forma { Tab, Enter, Lista };
  struct Caso {
    const char* nombre;
    std::string base, otra;
    Forma forma;
    const char* restituida;  // the expected file; none when refused
  };
  const std::string norte = e.series[0];
  const std::string sur = e.series[8];
  const Caso casos[] = {
      {"the base in capitals", dir.file("NORTE.TXT"), sur, Forma::Tab, nullptr},
      {"one letter of the station to restore, left by Enter", norte, dir.file("Sur.txt"), Forma::Enter, nullptr},
      {"the beginning of a path", norte.substr(0, norte.size() - 5), sur, Forma::Tab, nullptr},
      {"the exact paths", norte, sur, Forma::Tab, "restituida_1_3.txt"},
      {"the exact paths, left by Enter", norte, sur, Forma::Enter, "restituida_1_3.txt"},
      {"the paths chosen in the drop-down lists", norte, sur, Forma::Lista, "restituida_1_3.txt"},
  };
  const std::string salida = dir.file("restituida.txt");
  for (const Caso& c : casos) {
    desktop.events.clear();
    // Any output left by an earlier case is removed, so the exists check applies only to this
    // case.
    std::filesystem::remove(salida);
    const bool abierta = con_restitucion([&](cor_rest& r) {
      prueba::activar(r);
      auto* lista1 = control<QComboBox>(r, "Combo1");
      auto* lista2 = control<QComboBox>(r, "Combo2");
      // The base list first, then the list of the station to restore, each filled in the way the
      // case names.
      for (auto [lista, texto] : {std::pair{lista1, c.base}, std::pair{lista2, c.otra}}) {
        if (c.forma == Forma::Lista) {
          elegir_en_lista(*lista, texto);
          continue;
        }
        QLineEdit& caja = *lista->lineEdit();
        // The box is clicked and the path typed key by key, as a user would.
        prueba::pulsar(caja);
        prueba::teclear(caja, QString::fromStdString(texto));
        if (c.forma == Forma::Enter) {
          // Enter is the key on which an editable combo box may insert or change the typed text;
          // the checks below require it to stay exactly as typed.
          QTest::keyClick(&caja, Qt::Key_Return);
          prueba::esperar();
        }
        // Tab leaves the box, which is when a completer could replace the text.
        prueba::tab(r);
      }
      QLineEdit& destino = *control(r, "Text1");
      prueba::pulsar(destino);
      prueba::teclear(destino, QString::fromStdString(salida));
      // Both lists still show exactly what was typed or chosen before the click.
      EXPECT_EQ(lista1->currentText().toStdString(), c.base) << c.nombre;
      EXPECT_EQ(lista2->currentText().toStdString(), c.otra) << c.nombre;
      // On success the window closes itself and may be deleted, so the lists are read again only
      // while it is alive.
      const QPointer<cor_rest> viva = &r;
      prueba::pulsar(*control<QPushButton>(r, "Command1"));
      if (viva) {
        EXPECT_EQ(lista1->currentText().toStdString(), c.base) << c.nombre;
        EXPECT_EQ(lista2->currentText().toStdString(), c.otra) << c.nombre;
      }
    });
    // Exact paths restore station series[8] from series[0], the same result as restituida_1_3.txt
    // above, and close the window; every other case is refused with kSeriesNoIndicadas.
    if (c.restituida) {
      EXPECT_FALSE(abierta) << c.nombre;
      EXPECT_EQ(desktop.events, (std::vector<Event>{ventana("cor_rest", "Restituir Estacion"),
                                                    messageEvent(cor_textos::kEstacionRestituida)}))
          << c.nombre;
      EXPECT_EQ(leer(salida), esperado(c.restituida)) << c.nombre;
    } else {
      EXPECT_TRUE(abierta) << c.nombre;
      EXPECT_EQ(desktop.events, (std::vector<Event>{ventana("cor_rest", "Restituir Estacion"),
                                                    messageEvent(cor_textos::kSeriesNoIndicadas)}))
          << c.nombre;
      EXPECT_FALSE(std::filesystem::exists(salida)) << c.nombre;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "cor_rest") w->close();
    borrar_cerradas();
  }
}

TEST_F(Restitucion, TheOutputDialogEmptiesTheBoxWhenCancelled) {
  con_restitucion([&](cor_rest& r) {
    // The desktop answers the next save dialog with this path, and the button copies it into the
    // output box.
    desktop.chooseFile("/datos/restituida.txt");
    control<QPushButton>(r, "Command3")->click();
    EXPECT_EQ(control(r, "Text1")->text(), "/datos/restituida.txt");
    desktop.cancelFile();
    // A cancelled dialog empties the box instead of keeping the path chosen before.
    r.Command3_Click();
    EXPECT_EQ(control(r, "Text1")->text(), "");
    r.Command2_Click();
  });
  // Both clicks open a save dialog with the filter "*.*".
  EXPECT_EQ(desktop.events, (std::vector<Event>{ventana("cor_rest", "Restituir Estacion"),
                                                {Event::Kind::Save, "", "*.*"},
                                                {Event::Kind::Save, "", "*.*"}}));
}

}  // namespace

// The preview of a series: the grid that "Vista Previa" shows modal, and its refusals.

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>

#include "platform/rejilla_vista.h"
#include "platform/testing/rejilla_prueba.h"
#include "common/common.h"
#include "ti_ventana_prueba.h"
#include "typicalyears/ti_principal.h"
#include "typicalyears/ti_textos.h"
#include "typicalyears/ti_vista.h"

namespace {

using platform::Event;
using platform::messageEvent;
using ti_prueba::escribir;

// The cells of a grid, row by row, and the state of its window.
struct Vista {
  // Every cell's text, row by row; row 0 holds the headers.
  std::vector<std::vector<std::string>> celdas;
  // Texts that textos_recortados finds cut short in the grid.
  std::vector<std::string> recortados;
  std::vector<int> anchos;
  int minimo = 0;  // 670 twips in the grid's pixels
  bool columna0_oculta = false;
  bool visible = false;
};

// Fixture with the main form loaded and shown before each test, since each preview is opened from
// one of the form's buttons.
class VistaPrevia : public ti_prueba::VentanaPrueba {
 protected:
  void SetUp() override {
    VentanaPrueba::SetUp();
    principal.Form_Load();
    principal.show();
  }

  // Previews the file `contenido` from row `fila` and returns what the grid showed.
  Vista ver(const std::string& contenido, int fila = 3) {
    // Each call rewrites the same s.txt. Row 3 is the default, so the test uses box series_3 and
    // button vista_3.
    caja(principal, "series_" + QString::number(fila))->setText(QString::fromStdString(escribir(dir, "s.txt", contenido)));
    Vista v;
    // The handler runs while the preview is modal, so the grid is read before the window closes. v
    // is captured by reference and stays empty if no modal opens.
    desktop.modalHandlers.push_back([&v](QWidget& w) {
      auto& vista = dynamic_cast<ti_vista&>(w);
      RejillaVista& t = vista.tablon();
      v.visible = vista.isVisible();
      v.columna0_oculta = t.isColumnHidden(0);
      v.recortados = platform::prueba::textos_recortados(t);
      v.minimo = platform::prueba::pixeles(t, 670);
      for (int c = 0; c < t.columnas(); ++c) v.anchos.push_back(t.columnWidth(c));
      for (int r = 0; r < t.filas(); ++r) {
        auto& fila = v.celdas.emplace_back();
        for (int c = 0; c < t.columnas(); ++c) fila.push_back(t.textMatrix(r, c).toStdString());
      }
    });
    principal.findChild<QPushButton*>("vista_" + QString::number(fila))->click();
    // Each preview must open exactly one modal titled "Vista Previa". The events are then cleared
    // so a later call starts afresh.
    EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Modal, "ti_vista", "Vista Previa"}}));
    desktop.events.clear();
    return v;
  }

  ti_principal principal;
};

TEST_F(VistaPrevia, ShowsOneRecordPerRowWithASignBlank) {
  std::string treinta;
  for (int y = 0; y < 30; ++y) treinta += std::to_string(1950 + y) + " 45.3 0 -2.5 .5 1 2 3 4 5 6 7 8\r\n";
  const Vista v = ver(treinta);
  // The grid has 200 rows (the header row and 199 records) whatever the file length, and 14
  // columns, the first one hidden.
  ASSERT_EQ(v.celdas.size(), 200u);
  ASSERT_EQ(v.celdas[0].size(), 14u);
  EXPECT_TRUE(v.visible);
  EXPECT_TRUE(v.columna0_oculta);
  EXPECT_EQ(v.celdas[0], (std::vector<std::string>{"", "Años ", "Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio",
                                                   "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre",
                                                   "Diciembre"}));
  // Non-negative values get a leading blank in place of a sign, so " 45.3" lines up with "-2.5",
  // and ".5" keeps no leading zero.
  EXPECT_EQ(v.celdas[1], (std::vector<std::string>{"", " 1950", " 45.3", " 0", "-2.5", " .5", " 1", " 2", " 3", " 4",
                                                   " 5", " 6", " 7", " 8"}));
  EXPECT_EQ(v.celdas[30][1], " 1979");
  // Row 30 holds 1979, the thirtieth record, and every row after the data is all empty.
  EXPECT_EQ(v.celdas[31], std::vector<std::string>(14, ""));
  EXPECT_EQ(v.celdas[199], std::vector<std::string>(14, ""));
}

TEST_F(VistaPrevia, RecordsAreThirteenItemsWhateverTheLineBreaks) {
  // In the preview an item that is not a number shows as " 0" rather than ending the record, and a
  // record split over two lines shows exactly like the one-line form.
  const Vista una = ver("1990 1 2 3 4 5 6 7 8 9 10 11 12\r\n1991 a 2 3 4 5 6 7 8 9 10 11 12\r\n");
  const Vista dos = ver("1990,1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n1991,x,2,3,4,5,6\r\n7,8,9,10,11,12\r\n");
  EXPECT_EQ(una.celdas, dos.celdas);
  EXPECT_EQ(una.celdas[2][2], " 0");  // an item that is not a number
  EXPECT_EQ(una.celdas[2][13], " 12");
  EXPECT_EQ(una.celdas[3][1], "");
}

TEST_F(VistaPrevia, StopsAtTheGridsCapacityAndShowsAShortLastRecord) {
  std::string larga;
  for (int y = 0; y < 250; ++y) larga += std::to_string(1800 + y) + " 1 2 3 4 5 6 7 8 9 10 11 12\r\n";
  // Of 250 records, only 199 fit, so the last row holds 1800 + 198.
  EXPECT_EQ(ver(larga).celdas[199][1], " 1998");

  // A cut-short record fills only the cells it has, and the trailing blank line adds no row.
  const Vista corta = ver("1990 1 2 3 4 5 6 7 8 9 10 11 12\r\n1991 5 6\r\n\r\n");
  EXPECT_EQ(corta.celdas[2], (std::vector<std::string>{"", " 1991", " 5", " 6", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(corta.celdas[3][1], "");

  // An empty file still opens the grid with its headers and empty rows.
  const Vista vacia = ver("");
  EXPECT_EQ(vacia.celdas[0][2], "Enero");
  EXPECT_EQ(vacia.celdas[1], std::vector<std::string>(14, ""));
}

// Scrolled down to the last of 199 records, the headers still stand at the top of the grid,
// over the columns they name.
TEST_F(VistaPrevia, TheHeadersStayInViewWhenTheGridScrolls) {
  std::string larga;
  for (int y = 0; y < 199; ++y) larga += std::to_string(1800 + y) + " 1 2 3 4 5 6 7 8 9 10 11 12\r\n";
  caja(principal, "series_0")->setText(QString::fromStdString(escribir(dir, "larga.txt", larga)));
  desktop.modalHandlers.push_back([](QWidget& w) {
    RejillaVista& t = dynamic_cast<ti_vista&>(w).tablon();
    // Pending events are processed so that the geometry and the scroll position read next are
    // current.
    QCoreApplication::processEvents();
    const QRect datos = t.viewport()->geometry();
    // Row 0 holds the header texts, yet the top row in view is 1, so those texts are shown through
    // the horizontal header instead; this is why they stay in view when the grid scrolls.
    EXPECT_EQ(t.rowAt(0), 1);  // the first record, not the headers a second time
    t.scrollToBottom();
    QCoreApplication::processEvents();
    // A positive scroll value shows the records did not all fit and the grid really moved.
    ASSERT_GT(t.verticalScrollBar()->value(), 0);

    // Just inside the top of the grid, left and right.
    const int arriba = t.frameWidth() + 2;
    const auto izquierda = platform::prueba::cabecera_en(t, {datos.left() + 2, arriba});
    ASSERT_TRUE(izquierda);
    EXPECT_EQ(izquierda->orientacion, Qt::Horizontal);
    EXPECT_EQ(izquierda->seccion, 1);
    EXPECT_EQ(izquierda->texto, "Años ");
    const auto derecha = platform::prueba::cabecera_en(t, {datos.right() - 2, arriba});
    ASSERT_TRUE(derecha);
    // The header at the right edge belongs to the column under that point, so the headers scroll
    // sideways with the columns.
    EXPECT_EQ(derecha->seccion, t.columnAt(datos.width() - 2));
    std::vector<std::string> cabeceras;
    for (int c = 1; c < 14; ++c) {
      EXPECT_EQ(t.model()->headerData(c, Qt::Horizontal).toString(), t.textMatrix(0, c)) << c;
      cabeceras.push_back(t.textMatrix(0, c).toStdString());
    }
    EXPECT_EQ(cabeceras, (std::vector<std::string>{"Años ", "Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio",
                                                   "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre",
                                                   "Diciembre"}));
    // The last record shows whole below them.
    EXPECT_EQ(t.textMatrix(199, 1), " 1998");
    // The last record fits whole in the viewport, not hidden under the header.
    EXPECT_TRUE(t.viewport()->rect().contains(t.visualRect(t.model()->index(199, 1))));
  });
  principal.vista_Click(0);
  // The handler has been used up, which shows the modal did open.
  EXPECT_TRUE(desktop.modalHandlers.empty());
  desktop.events.clear();
}

// Each column is as wide as its longest text, and never below its 670 twips: values of 100
// and more with their sign blank, 15 significant digits, exponents, and the headers.
TEST_F(VistaPrevia, EveryTextShowsWhole) {
  // Records with values of 100 and more, 15 significant digits and exponents, and a plain record
  // as the baseline.
  const char* const registros[] = {
      "1980 100 112.8 999.9 1234.5 -100 -999.9 150 100 100 100 100 100\r\n",
      "1981 -123456789.012345 123456789012345 -.123456789012345 1 2 3 4 5 6 7 8 9\r\n",
      "-1.23456789012345E+100 -1.23456789012345E-100 1E+300 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1\r\n",
      "1980 1 2 3 4 5 6 7 8 9 10 11 12\r\n",
  };
  for (const char* registro : registros) {
    SCOPED_TRACE(registro);
    const Vista v = ver(registro);
    EXPECT_EQ(v.recortados, std::vector<std::string>{});
    // Each shown column is at least 670 twips wide, as measured in the grid's pixels.
    for (int c = 1; c < 14; ++c) EXPECT_GE(v.anchos[static_cast<size_t>(c)], v.minimo) << c;
  }
  EXPECT_EQ(ver(registros[0]).celdas[1][2], " 100");
}

TEST_F(VistaPrevia, AnEmptyBoxDoesNothingAndAMissingFileSaysSo) {
  // An empty box opens no window and posts no event.
  principal.vista_Click(0);
  EXPECT_TRUE(desktop.events.empty());
  caja(principal, "series_8")->setText(QString::fromStdString(dir.file("falta.txt")));
  principal.vista_Click(8);
  caja(principal, "series_8")->setText(QString::fromStdString(dir.str()));
  principal.vista_Click(8);
  // A missing file and a folder give the same message and open no preview.
  EXPECT_EQ(desktop.events, (std::vector<Event>{messageEvent(ti_textos::kNoSeEncuentra),
                                                messageEvent(ti_textos::kNoSeEncuentra)}));
}

TEST_F(VistaPrevia, AceptarClosesTheWindow) {
  caja(principal, "series_0")->setText(QString::fromStdString(escribir(dir, "s.txt", "1990 1 2 3 4 5 6 7 8 9 10 11 12\r\n")));
  bool cerrada = false;
  desktop.modalHandlers.push_back([&cerrada](QWidget& w) {
    // Command1, captioned "Aceptar", hides the window, and the preview stays a single modal event.
    w.findChild<QPushButton*>("Command1")->click();
    cerrada = !w.isVisible();
    EXPECT_EQ(w.findChild<QPushButton*>("Command1")->text(), "Aceptar");
  });
  principal.vista_Click(0);
  EXPECT_TRUE(cerrada);
  EXPECT_EQ(desktop.events.size(), 1u);
}

}  // namespace

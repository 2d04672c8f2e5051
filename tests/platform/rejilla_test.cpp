// The grids' columns: each at least its minimum and wide enough for its longest text, in
// the font in use, whatever fills or empties the grid.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QScrollBar>

#include "platform/rejilla_datos.h"
#include "platform/rejilla_vista.h"
#include "platform/testing/rejilla_prueba.h"

namespace platform {
namespace {

using prueba::cabecera_en;
using prueba::pixeles;
using prueba::textos_recortados;
const std::vector<std::string> kNinguno;

TEST(RejillaVista, AColumnKeepsItsWidthInTwipsAndWidensForALongerText) {
  RejillaVista r(5, 3, 1, 1);
  r.setColWidth(0, 0);
  r.setColWidth(1, 670);
  r.setColWidth(2, 670);
  EXPECT_TRUE(r.isColumnHidden(0));
  EXPECT_EQ(r.columnWidth(1), pixeles(r, 670));

  r.setTextMatrix(0, 1, "Septiembre");
  r.setTextMatrix(1, 2, " 1");
  r.setTextMatrix(2, 0, "-1.23456789012345E-100");  // a hidden column stays hidden
  EXPECT_EQ(textos_recortados(r), kNinguno);
  EXPECT_GT(r.columnWidth(1), pixeles(r, 670));
  EXPECT_EQ(r.columnWidth(2), pixeles(r, 670));
  EXPECT_TRUE(r.isColumnHidden(0));

  // Emptied, the columns go back to their widths; a width given later counts the texts.
  r.limpiar();
  EXPECT_EQ(r.columnWidth(1), pixeles(r, 670));
  r.setTextMatrix(3, 2, "-123456789.012345");
  r.setColWidth(2, 200);
  EXPECT_EQ(textos_recortados(r), kNinguno);
  r.setColWidth(2, 0);
  EXPECT_TRUE(r.isColumnHidden(2));
  r.setColWidth(2, 670);
  EXPECT_FALSE(r.isColumnHidden(2));
  EXPECT_EQ(textos_recortados(r), kNinguno);
}

TEST(RejillaVista, AnotherFontMeasuresTheTextsAgain) {
  RejillaVista r(3, 2, 1, 1);
  r.setColWidth(0, 0);
  r.setColWidth(1, 670);
  r.setTextMatrix(1, 1, " 1234.5");
  const int antes = r.columnWidth(1);
  QFont grande = r.font();
  grande.setPointSizeF(grande.pointSizeF() * 2.5);
  r.setFont(grande);
  EXPECT_GT(r.columnWidth(1), antes);
  EXPECT_EQ(textos_recortados(r), kNinguno);
  r.setFont(QFont());
  EXPECT_EQ(r.columnWidth(1), antes);
}

// Scrolled to the bottom right, the fixed row still heads the columns shown and the fixed
// column, given a width, still names the rows shown; neither takes the user's clicks or
// drags.
TEST(RejillaVista, TheFixedRowAndColumnStayInViewWhenTheGridScrolls) {
  RejillaVista r(60, 20, 1, 1);
  r.setColWidth(0, 900);
  for (int c = 1; c < 20; ++c) r.setColWidth(c, 670);
  for (int c = 1; c < 20; ++c) r.setTextMatrix(0, c, "Columna " + QString::number(c));
  for (int f = 1; f < 60; ++f) {
    r.setTextMatrix(f, 0, "Fila " + QString::number(f));
    for (int c = 1; c < 20; ++c) r.setTextMatrix(f, c, QString::number(f * 100 + c));
  }
  r.setTextMatrix(37, 0, "Una fila con un nombre bastante largo");
  EXPECT_EQ(r.textMatrix(37, 0), "Una fila con un nombre bastante largo");
  EXPECT_EQ(r.textMatrix(0, 19), "Columna 19");
  EXPECT_EQ(textos_recortados(r), kNinguno);
  r.resize(360, 240);
  r.show();
  QCoreApplication::processEvents();
  r.scrollTo(r.model()->index(59, 19));
  QCoreApplication::processEvents();
  ASSERT_GT(r.horizontalScrollBar()->value(), 0);
  ASSERT_GT(r.verticalScrollBar()->value(), 0);

  const QRect datos = r.viewport()->geometry();
  const auto izquierda = cabecera_en(r, {r.frameWidth() + 2, datos.center().y()});
  ASSERT_TRUE(izquierda);
  EXPECT_EQ(izquierda->orientacion, Qt::Vertical);
  EXPECT_EQ(izquierda->seccion, r.rowAt(datos.height() / 2));
  EXPECT_EQ(izquierda->texto, "Fila " + QString::number(izquierda->seccion));
  EXPECT_GE(r.verticalHeader()->width(), pixeles(r, 900));

  const auto arriba = cabecera_en(r, {datos.center().x(), r.frameWidth() + 2});
  ASSERT_TRUE(arriba);
  EXPECT_EQ(arriba->orientacion, Qt::Horizontal);
  EXPECT_EQ(arriba->seccion, r.columnAt(datos.width() / 2));
  EXPECT_EQ(arriba->texto, "Columna " + QString::number(arriba->seccion));

  for (const QHeaderView* cabecera : {r.horizontalHeader(), r.verticalHeader()}) {
    EXPECT_FALSE(cabecera->sectionsClickable());
    EXPECT_FALSE(cabecera->highlightSections());
    EXPECT_EQ(cabecera->sectionResizeMode(1), QHeaderView::Fixed);
  }

  // The headers measure their texts again in another font.
  const int ancho = r.verticalHeader()->width();
  QFont grande = r.font();
  grande.setPointSizeF(grande.pointSizeF() * 2.5);
  r.setFont(grande);
  EXPECT_GT(r.verticalHeader()->width(), ancho);
  EXPECT_EQ(textos_recortados(r), kNinguno);

  // Width 0 hides the fixed column again.
  r.setColWidth(0, 0);
  EXPECT_TRUE(r.isColumnHidden(0));
  EXPECT_TRUE(r.verticalHeader()->isHidden());
  EXPECT_EQ(r.textMatrix(37, 0), "Una fila con un nombre bastante largo");
}

TEST(RejillaDatos, ColumnsHoldTheirHeaderTheRowsShownAndAnEditedValue) {
  std::vector<std::string> valores = {"1", "-1.23456789012345E-100"};
  RejillaDatos r({"Año-Mes", "Una cabecera bastante larga"});
  r.leer_filas = [&valores](std::vector<FilaRejilla>& b, const std::optional<std::string>& inicio, bool) {
    size_t n = 0;
    for (size_t i = inicio ? std::stoul(*inicio) + 1 : 0; i < valores.size() && n < b.size(); ++i, ++n)
      b[n] = {{"1950", valores[i]}, std::to_string(i)};
    return static_cast<int>(n);
  };
  r.escribir_fila = [&valores](const FilaRejilla& f, const std::string& m) {
    if (f.celdas[1]) valores[std::stoul(m)] = *f.celdas[1];
    return true;
  };
  EXPECT_GT(r.columnWidth(1), r.horizontalHeader()->defaultSectionSize());
  r.setColWidthForText(0, "0000-Septiembre");
  EXPECT_EQ(textos_recortados(r), kNinguno);
  const int etiqueta = r.columnWidth(0);

  r.refrescar();
  EXPECT_EQ(textos_recortados(r), kNinguno);
  EXPECT_EQ(r.columnWidth(0), etiqueta);
  r.editar_celda(0, 1, "-1234567890123456789.0123456789");
  EXPECT_EQ(textos_recortados(r), kNinguno);
  r.setColumnWidth(0, 10);  // the widths are the grid's: a refresh sets them again
  r.refrescar();
  EXPECT_EQ(r.columnWidth(0), etiqueta);
  EXPECT_EQ(textos_recortados(r), kNinguno);

  // Shorter values narrow the column again, down to its header.
  const int ancho = r.columnWidth(1);
  valores = {"1"};
  r.refrescar();
  EXPECT_LT(r.columnWidth(1), ancho);
  EXPECT_EQ(textos_recortados(r), kNinguno);
}

}  // namespace
}  // namespace platform

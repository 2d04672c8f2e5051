#include "platform/rejilla.h"

#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace platform {

Rejilla::Rejilla(int filas, int columnas, QWidget* parent) : QTableWidget(filas, columnas, parent) {}

void Rejilla::setColWidth(int columna, int twips) {
  if (columna < 0 || columna >= columnCount()) return;
  minimo_de(columna).twips = twips;
  const bool oculta = twips * logicalDpiX() / 1440 == 0;
  if (columna == columna_cabecera_)
    verticalHeader()->setHidden(oculta);
  else
    setColumnHidden(columna, oculta);
  ajustarColumna(columna);
}

void Rejilla::setColWidthForText(int columna, const QString& texto) {
  if (columna < 0 || columna >= columnCount()) return;
  minimo_de(columna).texto = texto;
  ajustarColumna(columna);
}

int Rejilla::anchoParaColumnas() const {
  int ancho = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  if (!verticalHeader()->isHidden()) ancho += anchoCabeceraVertical();
  for (int c = 0; c < columnCount(); ++c)
    if (!isColumnHidden(c)) ancho += columnWidth(c);
  if (const QScreen* pantalla = screen()) ancho = std::min(ancho, pantalla->availableGeometry().width() * 9 / 10);
  return ancho;
}

void Rejilla::columnaEnCabecera(int columna) {
  columna_cabecera_ = columna;
  setColumnHidden(columna, true);
  ajustarCabeceraVertical();
}

void Rejilla::ajustarColumnas() {
  for (int c = 0; c < columnCount(); ++c) ajustarColumna(c);
}

void Rejilla::ajustarColumna(int columna) {
  if (columna == columna_cabecera_)
    ajustarCabeceraVertical();
  else if (!isColumnHidden(columna))
    setColumnWidth(columna, std::max(minimo(columna), anchoContenido(columna)));
}

// The header measures its own texts (its sizeHint, which looks at the first and the last
// hundred rows: every row of a grid of up to 200); it is laid out at the width that holds
// them and the column's minimum.
void Rejilla::ajustarCabeceraVertical() {
  if (columna_cabecera_ < 0) return;
  QHeaderView* cabecera = verticalHeader();
  cabecera->setFixedWidth(std::max(minimo(columna_cabecera_), cabecera->sizeHint().width()));
  updateGeometries();
}

// What the grid lays its vertical header out at.
int Rejilla::anchoCabeceraVertical() const {
  const QHeaderView* cabecera = verticalHeader();
  return std::min(std::max(cabecera->minimumWidth(), cabecera->sizeHint().width()), cabecera->maximumWidth());
}

void Rejilla::ensanchar(int fila, int columna) {
  if (columna == columna_cabecera_) {
    ajustarCabeceraVertical();
    return;
  }
  if (isColumnHidden(columna)) return;
  const int necesario = fila >= 0                      ? anchoCelda(fila, columna)
                        : horizontalHeader()->isHidden() ? 0
                                                         : horizontalHeader()->sectionSizeHint(columna);
  if (necesario > columnWidth(columna)) setColumnWidth(columna, necesario);
}

void Rejilla::changeEvent(QEvent* evento) {
  QTableWidget::changeEvent(evento);
  if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange) ajustarColumnas();
}

Rejilla::Minimo& Rejilla::minimo_de(int columna) {
  const size_t c = static_cast<size_t>(columna);
  if (minimos_.size() <= c) minimos_.resize(c + 1);
  return minimos_[c];
}

// Without a minimum of its own a column is at least as wide as the grid makes a new one.
int Rejilla::minimo(int columna) const {
  const size_t c = static_cast<size_t>(columna);
  if (c >= minimos_.size() || (minimos_[c].twips < 0 && minimos_[c].texto.isEmpty()))
    return horizontalHeader()->defaultSectionSize();
  const Minimo& m = minimos_[c];
  return std::max(m.twips < 0 ? 0 : m.twips * logicalDpiX() / 1440, anchoTexto(m.texto, font()));
}

// What a cell needs to show `texto` whole: the style's measure of an item with that text
// (the text in the font plus the cell margins) and the grid line.
int Rejilla::anchoTexto(const QString& texto, const QFont& fuente) const {
  if (texto.isEmpty()) return 0;
  QStyleOptionViewItem opcion;
  initViewItemOption(&opcion);
  opcion.font = fuente;
  opcion.fontMetrics = QFontMetrics(fuente);
  opcion.features |= QStyleOptionViewItem::HasDisplay;
  opcion.text = texto;
  const int ancho = style()->sizeFromContents(QStyle::CT_ItemViewItem, &opcion, QSize(), this).width();
  return ancho + (showGrid() ? 1 : 0);
}

int Rejilla::anchoCelda(int fila, int columna) const {
  const QTableWidgetItem* celda = item(fila, columna);
  if (!celda || celda->text().isEmpty()) return 0;
  return anchoTexto(celda->text(), celda->data(Qt::FontRole).isValid() ? celda->font() : font());
}

int Rejilla::anchoContenido(int columna) const {
  int ancho = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sectionSizeHint(columna);
  for (int f = 0; f < rowCount(); ++f) ancho = std::max(ancho, anchoCelda(f, columna));
  return ancho;
}

}  // namespace platform

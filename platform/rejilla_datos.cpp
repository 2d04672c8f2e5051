/*
 * Fills the grid from its window's leer_filas in batches and hands each cell the user edits to
 * escribir_fila. marcadores_ keeps each shown row's bookmark by row index. cargando_ keeps the
 * grid's own filling from counting as an edit.
 */
#include "platform/rejilla_datos.h"

#include <QHeaderView>

namespace platform {

namespace {
// Rows asked for in one call. refrescar stops at the first call that fills fewer: 120 rows take
// calls of 50, 50 and 20.
constexpr size_t kFilasPorLectura = 50;
}

RejillaDatos::RejillaDatos(const QStringList& columnas, QWidget* parent) : Rejilla(0, 0, parent) {
  setColumnCount(static_cast<int>(columnas.size()));
  setHorizontalHeaderLabels(columnas);
  // Row height follows the font, so a font change keeps text uncut.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  setSelectionMode(QAbstractItemView::SingleSelection);
  ajustarColumnas();
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { celda_editada(item); });
}

void RejillaDatos::mostrar_fila(int fila, const FilaRejilla& datos) {
  for (int c = 0; c < columnCount(); ++c) {
    const size_t i = static_cast<size_t>(c);
    const QString texto = i < datos.celdas.size() && datos.celdas[i] ? QString::fromStdString(*datos.celdas[i]) : QString();
    if (QTableWidgetItem* item = this->item(fila, c)) {
      item->setText(texto);
    } else {
      setItem(fila, c, new QTableWidgetItem(texto));
    }
  }
  // Needs marcadores_ to hold an entry at fila already; refrescar adds one before each call.
  marcadores_[static_cast<size_t>(fila)] = datos.marcador;
}

void RejillaDatos::refrescar() {
  // Set while filling, so the itemChanged signals that setText and setItem raise reach no
  // escribir_fila.
  cargando_ = true;
  setRowCount(0);
  marcadores_.clear();
  if (leer_filas) {
    std::optional<std::string> inicio;
    for (;;) {
      std::vector<FilaRejilla> buffer(kFilasPorLectura);
      const int servidas = leer_filas(buffer, inicio, false);
      for (int i = 0; i < servidas; ++i) {
        const int fila = rowCount();
        setRowCount(fila + 1);
        marcadores_.emplace_back();
        mostrar_fila(fila, buffer[static_cast<size_t>(i)]);
      }
      if (servidas < static_cast<int>(kFilasPorLectura) || servidas == 0) break;
      // The next batch starts after the last row shown.
      inicio = marcadores_.back();
    }
  }
  ajustarColumnas();
  cargando_ = false;
}

std::string RejillaDatos::marcador(int fila) const {
  return fila >= 0 && fila < static_cast<int>(marcadores_.size()) ? marcadores_[static_cast<size_t>(fila)] : std::string();
}

void RejillaDatos::editar_celda(int fila, int columna, const QString& texto) {
  if (QTableWidgetItem* item = this->item(fila, columna)) item->setText(texto);
}

void RejillaDatos::celda_editada(QTableWidgetItem* item) {
  if (cargando_ || !escribir_fila) return;
  const int fila = item->row();
  FilaRejilla editada;
  // Only the edited cell carries a value; the others stay empty optionals, meaning unedited.
  editada.celdas.resize(static_cast<size_t>(columnCount()));
  editada.celdas[static_cast<size_t>(item->column())] = item->text().toStdString();
  editada.marcador = marcador(fila);
  escribir_fila(editada, editada.marcador);
  // Show the row as the window now holds it.
  if (leer_filas) {
    std::vector<FilaRejilla> buffer(1);
    // Reading one row after the previous row's bookmark gives this row again; row 0 is read from
    // the beginning.
    const std::optional<std::string> inicio = fila > 0 ? std::optional(marcador(fila - 1)) : std::nullopt;
    cargando_ = true;
    if (leer_filas(buffer, inicio, false) == 1) {
      mostrar_fila(fila, buffer[0]);
      // Only widens, so a shorter new text leaves the column as it was.
      for (int c = 0; c < columnCount(); ++c) ensanchar(fila, c);
    }
    cargando_ = false;
  }
}

}  // namespace platform

#pragma once
// The tools' editable grid. It holds no data of its own: it asks its window for the rows to show
// and hands every edited row back, as a data-bound grid in unbound mode does. Rows cannot
// be added or deleted. Its columns widen to the texts they show.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rejilla.h"

namespace platform {

// One row as the grid and its window pass it: the cells (an unedited cell of a written row
// carries no value) and the row's position, its index written in digits.
struct FilaRejilla {
  std::vector<std::optional<std::string>> celdas;
  std::string marcador;
};

class RejillaDatos : public Rejilla {
  Q_OBJECT
 public:
  explicit RejillaDatos(const QStringList& columnas, QWidget* parent = nullptr);

  // Fills up to buffer.size() rows, forwards or backwards, starting after (or before) the
  // row at `inicio`, or from the beginning; returns how many rows were filled.
  std::function<int(std::vector<FilaRejilla>& buffer, const std::optional<std::string>& inicio, bool atras)>
      leer_filas;
  // Takes an edited row; false when the row was not written.
  std::function<bool(const FilaRejilla& fila, const std::string& marcador)> escribir_fila;

  // Drops the rows shown and asks for them again.
  void refrescar();
  // What the user does when typing `texto` into a cell and leaving it.
  void editar_celda(int fila, int columna, const QString& texto);
  // The bookmark of a shown row.
  std::string marcador(int fila) const;

 private:
  void celda_editada(QTableWidgetItem* item);
  void mostrar_fila(int fila, const FilaRejilla& datos);
  bool cargando_ = false;
  std::vector<std::string> marcadores_;
};

}  // namespace platform

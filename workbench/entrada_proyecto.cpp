// The workbench's project commands: "&Guardar Proyecto" and "&Abrir Proyecto".
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/numtext.h"
#include "common/common.h"
#include "common/salidas.h"
#include "workbench/caja_mascara.h"
#include "workbench/entrada.h"
#include "workbench/etp_textos.h"

namespace etp {

void entrada::guardarcomo_Click() {
  terminar_cultivos();
  CommonDialog1.fileName.clear();
  CommonDialog1.filter = "(*.in) (Fichero de salida)|*.in";
  const bool elegido = CommonDialog1.showSave();
  CommonDialog1.filter = "*.*";
  if (!elegido || CommonDialog1.fileName.empty()) return;
  caja_entrada->setText(QString::fromStdString(CommonDialog1.fileName));
  guardarS();
}

void entrada::guardarS() {
  const int m = metodo();
  if (m == 0) return;
  const std::string ruta = caja_entrada->text().toStdString();
  // A project never goes over a file loaded into the grids, nor over a file of the program's.
  if (!comprobar_salida(ruta, {estado_.fichero_temperaturas, estado_.fichero_pluviometria})) return;
  // A project that was not written is said so, and why: the user believes it saved.
  if (const Guardado g = guardar_proyecto(ruta, static_cast<etp::Metodo>(m), cajas(), estado_); !g)
    platform::desktop().message(g.mensaje);
}

void entrada::abrir_Click() {
  CommonDialog1.filter = "(*.in) (Fichero de entrada)|*.in";
  const bool elegido = CommonDialog1.showOpen();
  CommonDialog1.filter = "*.*";
  // A cancelled dialog changes nothing: the tables the user has typed stay.
  if (!elegido || CommonDialog1.fileName.empty()) return;
  const std::string ruta = CommonDialog1.fileName;
  caja_entrada->setText(QString::fromStdString(ruta));
  const auto tipo = tipo_proyecto(ruta);
  if (!tipo) {
    platform::desktop().message(textos::kTipoIncorrecto);
    caja_entrada->clear();
    return;
  }
  vaciar_tablas(estado_);
  if (*tipo == kBalance) {
    marcar_metodo(Balance);
    activar(kBalance);
    poner_cultivos(cero_cultivo(separador()[0]));
    vaciar_tablas(estado_);
  } else {
    activar(*tipo);
  }
  aplicar_proyecto(*tipo, leer_proyecto(ruta, *tipo, estado_));
  refrescar_rejillas();
}

void entrada::aplicar_proyecto(etp::Metodo tipo, const ProyectoLeido& p) {
  for (const auto& [nombre, valor] : p.cajas)
    if (auto* e = findChild<QLineEdit*>(QString::fromStdString(nombre))) e->setText(QString::fromStdString(valor));
  // Each value that does not fit its box is passed over; the box keeps its text.
  for (int k = 1; k <= kCultivos; ++k)
    if (p.cultivo[static_cast<size_t>(k)]) cultivo[static_cast<size_t>(k)]->poner(*p.cultivo[static_cast<size_t>(k)]);
  for (int h = 1; h <= 5; ++h)
    if (p.hipotesis[static_cast<size_t>(h)]) hipotesis[static_cast<size_t>(h)]->poner(*p.hipotesis[static_cast<size_t>(h)]);
  // The settings take the stored number even where no button carries it.
  if (p.zona_climatica) {
    estado_.zona_climatica = *p.zona_climatica;
    if (*p.zona_climatica >= 1 && *p.zona_climatica <= 4)
      seleccionar(Option1[static_cast<size_t>(*p.zona_climatica)], &entrada::Option1_Click, *p.zona_climatica);
  }
  if (p.metodo_turc) {
    estado_.metodo_turc = *p.metodo_turc;
    if (*p.metodo_turc >= 1 && *p.metodo_turc <= 3)
      seleccionar(Metodo[static_cast<size_t>(*p.metodo_turc)], &entrada::Metodo_Click, *p.metodo_turc);
  }
  if (p.tipo_balance) {
    estado_.tipo_balance = *p.tipo_balance;
    if (*p.tipo_balance >= 1 && *p.tipo_balance <= 3)
      seleccionar(Metodo1[static_cast<size_t>(*p.tipo_balance)], &entrada::Metodo1_Click, *p.tipo_balance);
  }
  switch (tipo) {
    case kThornthwaite: marcar_metodo(Thorwait); break;
    case kBlaney: marcar_metodo(Etpblane); break;
    case kTurcCoutagne: marcar_metodo(Turcouta); break;
    case kBalance: break;
  }
}

}  // namespace etp

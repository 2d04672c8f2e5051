#pragma once
// The runners of the four methods: each writes its engine's input and data files into the
// program's folder from the workbench's boxes, settings and tables, calls the engine and
// shows the report; and the calculation command that checks the paths and picks the runner.

#include <chrono>
#include <string>
#include <vector>

#include "engines/ficheros_motor.h"
#include "workbench/etp_estado.h"
#include "workbench/etp_proyecto.h"

namespace etp {

// The input files of each runner, written into the program's folder once every text in them
// is known to fit Windows-1252; what each file held before is remembered in `respaldo` when
// given. False (after telling the user) when a character does not fit or a file cannot be
// written: the engine must not run on an earlier input.
bool entradas_thornthwaite(const CajasEtp& cajas, const EstadoEtp& estado, motor::Respaldo* respaldo = nullptr);
bool entradas_blaney(const CajasEtp& cajas, const EstadoEtp& estado, motor::Respaldo* respaldo = nullptr);
// Turns the decimal commas of the series rows into points in the tables themselves too,
// once the files are written.
bool entradas_turc_coutagne(const CajasEtp& cajas, EstadoEtp& estado, motor::Respaldo* respaldo = nullptr);

// How long a run waits for another run that holds the program's folder: a few seconds.
extern std::chrono::milliseconds espera_carpeta_ocupada;

// The runners. Each first takes the program's folder for itself (another run holding it is
// waited for up to espera_carpeta_ocupada), then checks that no result of the run goes over
// a file that the run reads (the loaded files included) or a file of the program's, and that
// every text of the engine's input files fits Windows-1252; a run that is refused or fails
// leaves every file as it was, the input files of the program's folder included, and shows
// no report; only a Thornthwaite or Blaney-Criddle run that held the folder leaves
// "PROTOC.BAL" saying that no run completed (motor::protocolo_sin_terminar), so that the
// balance that follows stops. True when the run completed.
bool thorwaitc(const CajasEtp& cajas, const EstadoEtp& estado, bool ver_resultados);
bool etpblanec(const CajasEtp& cajas, const EstadoEtp& estado, bool ver_resultados);
bool turcoutac(const CajasEtp& cajas, EstadoEtp& estado);
bool Balancec(const CajasEtp& cajas, const EstadoEtp& estado, bool ver_resultados);

// "&Calcular" for the checked method (0 when none is): the path checks, the runner, and
// whether the chart window must follow.
bool calcular(int metodo, const CajasEtp& cajas, EstadoEtp& estado, bool ver_grafico, bool ver_resultados);

// A report at `ruta` (a bare name lies in the program's folder): a copy left in the
// program's folder when it lies elsewhere, then the viewer. The copy takes the report's own
// name, or a name of its own where that is a file of the program's or one of `ocupados`, the
// files of the run.
void mostrar_informe(const std::string& ruta, const std::vector<std::string>& ocupados);

}  // namespace etp

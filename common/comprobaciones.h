#pragma once
// Checks the tools' main windows share before a run: the message of the raised flags, the
// decimal mark of a typed number, and the file checks of the series and the report.

#include <initializer_list>
#include <span>
#include <string>

// A check's flag and the text it adds to the message when raised.
struct Aviso {
  bool levantado;
  const char* texto;
};

// The texts of the raised flags in the order given, each followed by CR LF; empty when none
// is raised.
std::string texto_avisos(std::initializer_list<Aviso> avisos);

// `texto` with every decimal point or comma turned into `separador`, so that either mark
// reads as the locale's.
std::string con_separador(std::string texto, char separador);

// The file checks of a run, stopping at the first failure: every named series must open
// for reading; the report, when named, must pass the rule of what a run may write
// (comprobar_salida: neither one of the series nor a file of the program) before its
// write check, so nothing is created when it is refused. False, after the failed check's
// message, when one fails.
bool comprobar_ficheros_ejecucion(std::span<const std::string> series, const std::string& informe);

#pragma once
// Program-wide state and the helpers every tool shares: the file checks, the path and
// replace-all functions, the month names and the viewer that shows reports. No toolkit
// behind this header: the computations use it too.

#include <array>
#include <cstdint>
#include <string>

// File-error flag of the last file check: 0, or -1 when the file failed to open.
extern int16_t error_fichero;
// Calculation-error flag of the evapotranspiration engines.
extern int16_t error_calculo;
// The folder the program ended start-up in (its own folder). The folder texts carry no
// final separator: a file in the folder is path_programa + "/" + name.
extern std::string path_inicial;
// The program's folder, and the copy the distribution-fitting tool reads.
extern std::string path_programa;
extern std::string path_mirtale;
// Month names of the hydrological year, 1 = "Octubre" .. 12 = "Septiembre"; 0 stays empty.
// Filled when the workbench opens.
extern std::array<std::string, 13> meses;
// The decimal separator of the user's locale, one character; filled when the workbench opens.
extern std::string separador_decimal;
// The help text last chosen by mostrar_ayuda.
extern std::string fichero_ayuda;

// The texts of the file checks.
std::string mensaje_lectura(const std::string& nombre);
std::string mensaje_escritura(const std::string& nombre);
// A year-labelled series whose records skip, repeat or disorder a year: "El fichero <nombre>
// no contiene el año <año>.", the year as the tool writes it.
std::string mensaje_falta_año(const std::string& nombre, const std::string& año);
// A value of the file's year <año> with which a sum, a square or another result of the run
// is no finite number: "El fichero <nombre> tiene en el año <año> un valor demasiado grande
// para el cálculo."
std::string mensaje_valor_excesivo(const std::string& nombre, const std::string& año);
// A result of the file's values that is no finite number with no one year at fault: "Los
// valores del fichero <nombre> dan un resultado demasiado grande para el cálculo."
std::string mensaje_resultado_excesivo(const std::string& nombre);

// Opens the file for reading and closes it; on failure error_fichero := -1 and the user is
// told. A folder, a pipe or a device fails the check.
void comprobar_lectura(const std::string& nombre);
// Proves the file can be written (platform::probeWritable) without creating, emptying or
// changing anything under its name; as above.
void comprobar_escritura(const std::string& nombre);

// The file-name part of a path (after its last "\" or "/"), and the folder part up to and
// including that separator.
std::string nombre_fichero(const std::string& ruta);
std::string carpeta_fichero(const std::string& ruta);

// Replaces every occurrence of `buscar` in `texto` (the caller's text changes too) and
// returns the result. An empty `buscar` changes nothing; a replacement that contains the
// searched text is not searched again.
std::string reemplazar_todo(std::string& texto, const std::string& buscar, const std::string& nuevo);
// `s` with the n characters that begin at position pos (from 1) replaced by `nuevo`.
std::string reemplazar_en(const std::string& s, int pos, const std::string& nuevo, int n);

// The program's folder without its final separator ("/" stays "/"), as path_programa holds
// it and as messages name it.
std::string carpeta_programa();

// Fills the month names and the decimal separator, as the workbench does when it opens.
void llenar_meses_y_separador();

// The viewer that stands in for Notepad, beside the executable.
std::string programa_visor();
// Starts the viewer on a text file, by its absolute path, without waiting (an argument
// list, never a shell);
// when it cannot be started the user is told. False then.
bool abrir_en_visor(const std::string& ruta);
std::string mensaje_visor();

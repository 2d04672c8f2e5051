#pragma once
// The one rule before a run writes a file: it never writes over a file that the same run
// reads, nor over a file of the program's folder that the program only reads (coefficient
// tables, help texts, the programs themselves). Files are compared by device and inode, so
// links, ".." and another letter case on a case-insensitive disk are caught; a name of
// the program's folder that answers to one of those files in another letter case is
// refused too, since it would stand beside it as a second file of the same name.

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

// The files of the program's folder that the program reads and never writes.
const std::vector<std::string>& ficheros_solo_lectura();

enum class Choque { ninguno, entrada, programa };

// Why `salida` may not be written by a run that reads `entradas` (empty entries ignored).
Choque choque_de_salida(const std::string& salida, std::span<const std::string> entradas);
Choque choque_de_salida(const std::string& salida, std::initializer_list<std::string> entradas);

// True when `ruta` as given, or the file its links lead to (which may not be there yet),
// lies in the program's folder under a name that `reservado` takes.
bool reservado_en_carpeta_programa(const std::string& ruta, bool (*reservado)(const std::string& nombre));

// True for the names of the files the program keeps in its folder (the engines' input and
// exchange files, and the files of the one rule: tables, help texts, programs): no copy or
// result of a run, nor a printed PDF, may take them.
bool es_fichero_del_programa(const std::string& nombre);

// The message that names the file: "No se puede escribir en <salida> porque es uno de los
// ficheros de datos." or "No se puede utilizar <salida> porque es un fichero del programa."
std::string mensaje_choque(const std::string& salida, Choque choque);

// The rule with its message: false, after telling the user, when `salida` may not be written.
bool comprobar_salida(const std::string& salida, std::span<const std::string> entradas);
bool comprobar_salida(const std::string& salida, std::initializer_list<std::string> entradas);

// The rule for a PDF that printing writes where no printer is installed: never over one of
// `entradas` (the document printed, or the files a window shows) nor over a file the program
// keeps in its folder (es_fichero_del_programa). False after telling the user.
bool comprobar_pdf(const std::string& ruta, const std::vector<std::string>& entradas);
// Makes the desktop apply comprobar_pdf to the PDF files it writes. Called once at start-up.
void aplicar_regla_a_los_pdf();

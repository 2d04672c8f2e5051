#pragma once
// What the fuzz harnesses share. The readers under test take paths, so each input goes
// into files of a folder of the process's own (inside $BRISALDE_FUZZ_TMP when set, else in
// /dev/shm when there is one, so that the atomic writes' syncs cost nothing); message
// boxes stay silent; a broken promise of a reader stops the run as a crash does, with the
// promise named.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace arnes {

// The folder, made at the first call and removed when the process ends normally.
const std::string& carpeta();

// Writes `bytes` as `nombre` in the folder (whole, unsynced) and returns its path.
std::string fichero(const std::string& nombre, std::string_view bytes);

// Removes every entry of the folder.
void vaciar_carpeta();

// An input of several files: each starts at a line "--8<-- NAME" (NAME made of letters,
// digits, ".", "_" and "-"); what comes before the first such line is the preamble. An
// input with no such line is one file named `nombre_unico`, its preamble empty.
struct Ficheros {
  std::string preambulo;
  std::vector<std::pair<std::string, std::string>> ficheros;  // name and bytes, in order
};
Ficheros separar(std::string_view datos, const std::string& nombre_unico);

// The first item of the text read as a number (blanks and line ends skipped), 0 when none,
// rounded and held within the 16-bit range.
int16_t primer_año(std::string_view texto);

// Message boxes and questions of the readers and engines: recorded nowhere, answered No.
void sin_mensajes();

// Stops the process as a crash when `cumple` is false.
void exige(bool cumple, const char* promesa);

inline std::string_view bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace arnes

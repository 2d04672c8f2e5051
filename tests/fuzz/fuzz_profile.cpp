// Initialisation files: any file read for the keys the projects use and for a key named in
// its own first lines, at full and short buffers; then a write of one key and a commit of
// several, each of which reads back as written; then writes whose sections, keys and values
// are pieces of the input itself, applied one by one, in a batch and by the model of one
// write (tests/platform/perfil_referencia.h) over the same file: each is refused or accepted
// alike, and all three leave the same bytes.

#include <algorithm>
#include <vector>

#include "arnes.h"
#include "platform/cp1252.h"
#include "platform/item_reader.h"
#include "platform/profile.h"
#include "platform/textfile.h"
#include "tests/platform/perfil_referencia.h"

namespace {

// A section and a key found in the file itself: the last "[...]" and "...=" lines of its
// first eight, so that the fuzzer reaches the keys it makes.
std::pair<std::string, std::string> propios(std::string_view bytes) {
  std::string seccion = "Cabecera", clave = "Tipo";
  platform::ItemReader lector(bytes);
  for (int i = 0; i < 8; ++i) {
    const auto linea = lector.line();
    if (!linea) break;
    const size_t abre = linea->find('['), cierra = linea->find(']');
    if (abre != std::string::npos && cierra != std::string::npos && cierra > abre)
      seccion = linea->substr(abre + 1, cierra - abre - 1);
    else if (const size_t igual = linea->find('='); igual != std::string::npos)
      clave = linea->substr(0, igual);
  }
  return {seccion, clave};
}

// A name as the tools write them: letters and digits.
bool nombre_simple(const std::string& n) {
  return !n.empty() && n.size() <= 32 && std::all_of(n.begin(), n.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = arnes::bytes(data, size);
  const std::string ruta = arnes::fichero("proyecto.in", bytes);
  const auto [suya, clave] = propios(bytes);
  const std::string seccion = nombre_simple(suya) ? suya : "Cabecera";
  const std::pair<std::string, std::string> claves[] = {
      {"Cabecera", "Tipo"}, {"Cabecera", "Titulo"}, {"Datos", "Primer"}, {"Datos", "Años"},
      {"Temperaturas", "T1"}, {suya, clave}};
  for (const auto& [s, k] : claves) {
    platform::getProfileString(s, k, "(ninguno)", ruta);
    for (size_t buffer : {size_t{0}, size_t{1}, size_t{5}})
      arnes::exige(static_cast<size_t>(platform::utf8Length(
                       platform::getProfileString(s, k, "por defecto", ruta, buffer))) + 1 <= std::max<size_t>(buffer, 1),
                   "a value fits the reader's buffer");
  }

  // A key written reads back, an existing one as a new one.
  for (const auto& [s, k] : {std::pair<std::string, std::string>{"Cabecera", "Tipo"}, {"Fuzz", "Nueva"}}) {
    arnes::exige(platform::writeProfileString(s, k, "escrito", ruta), "a key can be written");
    arnes::exige(platform::getProfileString(s, k, "", ruta) == "escrito", "a key written reads back");
  }
  // Several keys, one commit.
  arnes::fichero("proyecto.in", bytes);
  platform::ProfileEditor editor(ruta);
  editor.write("Datos", "Primer", "1950");
  editor.write(seccion, "Otra", "dos");
  editor.write("Datos", "Primer", "1960");
  arnes::exige(editor.commit(), "a commit can be written");
  arnes::exige(platform::getProfileString("Datos", "Primer", "", ruta) == "1960", "the last write of a key wins");
  arnes::exige(platform::getProfileString(seccion, "Otra", "", ruta) == "dos", "a committed key reads back");

  // The input's last line cut at "|" gives up to four writes of a section, a key and a value.
  const size_t fin = bytes.find_last_of('\n');
  const std::string_view ultima = fin == std::string_view::npos ? bytes : bytes.substr(fin + 1);
  std::vector<std::string> piezas;
  for (size_t i = 0; piezas.size() < 12;) {
    const size_t barra = ultima.find('|', i);
    piezas.emplace_back(ultima.substr(i, barra == std::string_view::npos ? std::string_view::npos : barra - i));
    if (barra == std::string_view::npos) break;
    i = barra + 1;
  }
  // Line breaks are written as "\r" and "\n" in the input's last line.
  for (std::string& p : piezas)
    for (const auto& [marca, salto] : {std::pair<std::string, std::string>{"\\r", "\r"}, {"\\n", "\n"}})
      for (size_t at; (at = p.find(marca)) != std::string::npos;) p.replace(at, marca.size(), salto);
  const std::string uno = arnes::fichero("uno.in", bytes), lote = arnes::fichero("lote.in", bytes),
                    modelo = arnes::fichero("modelo.in", bytes);
  platform::ProfileEditor juntas(lote);
  for (size_t i = 0; i + 2 < piezas.size(); i += 3) {
    const bool sola = platform::writeProfileString(piezas[i], piezas[i + 1], piezas[i + 2], uno);
    arnes::exige(juntas.write(piezas[i], piezas[i + 1], piezas[i + 2]) == sola,
                 "a batch refuses what a single write refuses");
    arnes::exige(perfil_referencia::escribir(piezas[i], piezas[i + 1], piezas[i + 2], modelo) == sola,
                 "the model refuses what a single write refuses");
    arnes::exige(sola == platform::isWritableProfileEntry(piezas[i], piezas[i + 1], piezas[i + 2]),
                 "a write is refused only for its entry");
  }
  arnes::exige(juntas.commit(), "a batch can be written");
  arnes::exige(platform::readFileBytes(lote) == platform::readFileBytes(uno),
               "a batch leaves the bytes that single writes leave");
  arnes::exige(platform::readFileBytes(uno) == platform::readFileBytes(modelo),
               "single writes leave the bytes that the model's leave");
  return 0;
}

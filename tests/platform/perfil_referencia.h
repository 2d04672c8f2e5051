#pragma once
// A model of one write to an initialisation file, written apart from platform/profile.cpp
// so that the tests compare its writes with an independent implementation: the file read
// whole into lines, the key rewritten in place, or added after the last non-blank line of
// its section, or a new section at the end of the file, and the file written again.

#include <string>
#include <string_view>
#include <vector>

#include "platform/cp1252.h"
#include "platform/profile.h"
#include "platform/textfile.h"

namespace perfil_referencia {

struct Linea {
  std::string texto;  // UTF-8, without its line end
  std::string fin;    // the bytes that ended it, empty on an unterminated last line
};

inline std::vector<Linea> lineas(const std::string& utf8) {
  std::vector<Linea> out;
  size_t i = 0;
  while (i < utf8.size()) {
    size_t j = i;
    while (j < utf8.size() && utf8[j] != '\r' && utf8[j] != '\n') ++j;
    Linea l{utf8.substr(i, j - i), {}};
    if (j < utf8.size()) {
      const size_t largo = utf8[j] == '\r' && j + 1 < utf8.size() && utf8[j + 1] == '\n' ? 2 : 1;
      l.fin = utf8.substr(j, largo);
      j += largo;
    }
    out.push_back(std::move(l));
    i = j;
  }
  return out;
}

inline std::string_view sin_blancos(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

inline bool iguales(std::string_view a, std::string_view b) {
  const auto baja = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (baja(a[i]) != baja(b[i])) return false;
  return true;
}

// The name of a "[name]" line, or false.
inline bool seccion(std::string_view linea, std::string_view& nombre) {
  const std::string_view t = sin_blancos(linea);
  if (t.size() < 2 || t.front() != '[') return false;
  const size_t cierra = t.find(']');
  if (cierra == std::string_view::npos) return false;
  nombre = sin_blancos(t.substr(1, cierra - 1));
  return true;
}

// The key of a "key=value" line that is no comment, or false.
inline bool clave(std::string_view linea, std::string_view& nombre) {
  const size_t igual = linea.find('=');
  if (igual == std::string_view::npos) return false;
  const std::string_view t = sin_blancos(linea);
  if (!t.empty() && t.front() == ';') return false;
  nombre = sin_blancos(linea.substr(0, igual));
  return true;
}

// One write on the lines of a file.
inline void aplicar(std::vector<Linea>& lineas, std::string_view s, std::string_view k, std::string_view v) {
  const std::string entrada = std::string(k) + "=" + std::string(v);
  size_t cabecera = lineas.size();  // the section's "[name]" line
  size_t tras = lineas.size();      // its last non-blank line
  for (size_t i = 0; i < lineas.size(); ++i) {
    std::string_view nombre;
    if (seccion(lineas[i].texto, nombre)) {
      if (cabecera != lineas.size()) break;
      if (iguales(nombre, s)) cabecera = tras = i;
    } else if (cabecera != lineas.size()) {
      if (clave(lineas[i].texto, nombre) && iguales(nombre, k)) {
        lineas[i].texto = entrada;
        return;
      }
      if (!sin_blancos(lineas[i].texto).empty()) tras = i;
    }
  }
  if (!lineas.empty() && lineas.back().fin.empty()) lineas.back().fin = "\r\n";
  if (cabecera == lineas.size()) {
    lineas.push_back({"[" + std::string(s) + "]", "\r\n"});
    lineas.push_back({entrada, "\r\n"});
  } else {
    lineas.insert(lineas.begin() + static_cast<long>(tras) + 1, Linea{entrada, "\r\n"});
  }
}

// The model of platform::writeProfileString: the same refusals, then the write above.
inline bool escribir(std::string_view s, std::string_view k, std::string_view v, const std::string& ruta) {
  if (!platform::isWritableProfileEntry(s, k, v)) return false;
  const auto bytes = platform::readFileBytes(ruta);
  std::vector<Linea> ls = bytes ? lineas(platform::cp1252ToUtf8(*bytes)) : std::vector<Linea>();
  aplicar(ls, s, k, v);
  std::string texto;
  for (const Linea& l : ls) texto += l.texto + l.fin;
  return platform::writeFileAtomic(ruta, platform::utf8ToCp1252(texto));
}

}  // namespace perfil_referencia

// The house rules, read from the #include lines of every source file: a folder uses only
// the floors below it, two tools never use each other, and nothing a toolkit-free core
// library includes, directly or through other headers, is a Qt header.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The floors, bottom up. A folder may include its own files and those of any lower floor,
// except a folder reserved for some of the floors above.
struct Capa {
  const char* carpeta;
  int piso;
  std::set<std::string> solo_para;  // empty: every higher floor may use it
};
const Capa kCapas[] = {
    {"platform", 0, {}},
    {"common", 1, {}},
    {"engines", 2, {"workbench"}},
    {"registry", 3, {}},
    {"distfit", 3, {}},
    {"doublemass", 3, {}},
    {"typicalyears", 3, {}},
    {"correlation", 3, {}},
    {"workbench", 3, {}},
    {"viewer", 3, {}},
    {"tools", 3, {}},
    {"shell", 4, {}},
};
// Folders above the house: they may include anything and are not checked.
const std::set<std::string> kFuera = {"tests", "bench", "data", "scripts"};

const Capa* capa(const std::string& carpeta) {
  for (const Capa& c : kCapas)
    if (carpeta == c.carpeta) return &c;
  return nullptr;
}

// The tree checked: the source tree, or BRISALDE_TREE when set (to check another checkout).
fs::path raiz() {
  const char* otra = std::getenv("BRISALDE_TREE");
  return otra && *otra ? fs::path(otra) : fs::path(BRISALDE_SOURCE_DIR);
}

struct Include {
  bool sistema;  // <...>
  std::string nombre;
};

std::vector<Include> includes(const fs::path& fichero) {
  static const std::regex linea(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> out;
  std::ifstream in(fichero);
  std::string l;
  std::smatch m;
  while (std::getline(in, l))
    if (std::regex_search(l, m, linea)) out.push_back({m[1] == "<", m[2]});
  return out;
}

// Every C++ source file of the tree, relative to its root.
std::vector<fs::path> fuentes(const fs::path& r) {
  std::vector<fs::path> out;
  for (auto it = fs::recursive_directory_iterator(r); it != fs::recursive_directory_iterator(); ++it) {
    const std::string nombre = it->path().filename().string();
    if (it->is_directory() && it.depth() == 0 && (nombre.rfind("build", 0) == 0 || nombre[0] == '.')) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) out.push_back(fs::relative(it->path(), r));
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string carpeta_superior(const fs::path& relativa) { return relativa.begin()->string(); }

// A quoted include as a path relative to the root: "a/b.h" from the root, "b.h" beside the
// file that includes it.
fs::path resuelto(const fs::path& desde, const std::string& nombre) {
  if (nombre.find('/') != std::string::npos) return fs::path(nombre).lexically_normal();
  return (desde.parent_path() / nombre).lexically_normal();
}

// What breaks the floors in the tree at `r`.
std::vector<std::string> faltas_de_pisos(const fs::path& r) {
  std::vector<std::string> faltas;
  for (const fs::path& f : fuentes(r)) {
    const std::string propia = carpeta_superior(f);
    if (kFuera.count(propia)) continue;
    const Capa* yo = capa(propia);
    if (!yo) {
      faltas.push_back(f.string() + ": its folder has no floor in the house");
      continue;
    }
    for (const Include& i : includes(r / f)) {
      if (i.sistema) continue;
      const std::string otra = carpeta_superior(resuelto(f, i.nombre));
      if (otra == propia) continue;
      const Capa* ella = capa(otra);
      if (!ella) {
        faltas.push_back(f.string() + " includes " + i.nombre + ", outside the house");
      } else if (ella->piso > yo->piso) {
        faltas.push_back(f.string() + " includes " + i.nombre + ", a higher floor");
      } else if (ella->piso == yo->piso) {
        faltas.push_back(f.string() + " includes " + i.nombre + ", another folder of its floor");
      } else if (!ella->solo_para.empty() && !ella->solo_para.count(propia)) {
        faltas.push_back(f.string() + " includes " + i.nombre + ", which only " + *ella->solo_para.begin() +
                         " may use");
      }
    }
  }
  return faltas;
}

// The build's static libraries: sources (relative to the root) and what each links.
struct Biblioteca {
  std::vector<fs::path> fuentes;
  std::vector<std::string> enlaces;
};

std::vector<std::string> partes(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string p;
  while (std::getline(in, p, sep))
    if (!p.empty()) out.push_back(p);
  return out;
}

std::map<std::string, Biblioteca> bibliotecas() {
  std::map<std::string, Biblioteca> out;
  std::ifstream in(BRISALDE_LIBRARIES_FILE);
  std::string l;
  while (std::getline(in, l)) {
    const auto campos = partes(l + "|", '|');
    if (campos.size() < 3) continue;
    Biblioteca& b = out[campos[0]];
    for (const std::string& s : partes(campos[2], ';')) {
      const fs::path p = fs::path(s).is_absolute() ? fs::path(s) : fs::path(campos[1]) / s;
      b.fuentes.push_back(fs::relative(p, BRISALDE_SOURCE_DIR).lexically_normal());
    }
    if (campos.size() > 3) b.enlaces = partes(campos[3], ';');
  }
  return out;
}

// The files of the libraries that link no Qt, directly or through another library.
std::vector<fs::path> fuentes_sin_qt() {
  const auto libs = bibliotecas();
  std::set<std::string> con_qt;
  for (bool cambio = true; cambio;) {
    cambio = false;
    for (const auto& [nombre, b] : libs) {
      if (con_qt.count(nombre)) continue;
      for (const std::string& e : b.enlaces)
        if (e.rfind("Qt6::", 0) == 0 || con_qt.count(e)) {
          con_qt.insert(nombre);
          cambio = true;
          break;
        }
    }
  }
  std::vector<fs::path> out;
  for (const auto& [nombre, b] : libs)
    if (!con_qt.count(nombre)) out.insert(out.end(), b.fuentes.begin(), b.fuentes.end());
  return out;
}

// A core file from which a Qt header is reached, with the chain of includes that reaches it.
std::vector<std::string> faltas_de_nucleos(const fs::path& r, const std::vector<fs::path>& nucleos) {
  std::vector<std::string> faltas;
  for (const fs::path& inicio : nucleos) {
    std::map<fs::path, std::string> visto{{inicio, inicio.string()}};
    std::vector<fs::path> pendientes{inicio};
    while (!pendientes.empty()) {
      const fs::path f = pendientes.back();
      pendientes.pop_back();
      for (const Include& i : includes(r / f)) {
        if (i.sistema) {
          if (i.nombre.rfind("Q", 0) == 0)
            faltas.push_back(visto[f] + " includes <" + i.nombre + ">, a Qt header in a core library");
          continue;
        }
        const fs::path g = resuelto(f, i.nombre);
        if (visto.count(g) || !fs::exists(r / g)) continue;
        visto[g] = visto[f] + " -> " + g.string();
        pendientes.push_back(g);
      }
    }
  }
  return faltas;
}

std::string lista(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += "  " + s + "\n";
  return out;
}

TEST(Capas, CadaCarpetaUsaSoloLosPisosDeAbajo) {
  const auto faltas = faltas_de_pisos(raiz());
  EXPECT_TRUE(faltas.empty()) << faltas.size() << " includes break the floors:\n" << lista(faltas);
}

TEST(Capas, LasBibliotecasNucleoNoIncluyenQt) {
  const auto nucleos = fuentes_sin_qt();
  ASSERT_FALSE(nucleos.empty());
  // The engines and the tools' computations are among them.
  EXPECT_NE(std::find(nucleos.begin(), nucleos.end(), fs::path("engines/balance.cpp")), nucleos.end());
  const auto faltas = faltas_de_nucleos(raiz(), nucleos);
  EXPECT_TRUE(faltas.empty()) << lista(faltas);
}

// The rules themselves, on a small tree of their own.
TEST(Capas, LasReglasVenCadaFalta) {
  const fs::path r = fs::temp_directory_path() / ("capas_" + std::to_string(::getpid()));
  fs::remove_all(r);
  const auto escribir = [&](const std::string& f, const std::string& texto) {
    fs::create_directories((r / f).parent_path());
    std::ofstream(r / f) << texto;
  };
  escribir("platform/a.h", "#include <string>\n");
  escribir("common/b.h", "#include \"platform/a.h\"\n#include \"shell/x.h\"\n");
  escribir("distfit/c.cpp", "#include \"correlation/d.h\"\n#include \"engines/e.h\"\n#include \"c.h\"\n");
  escribir("distfit/c.h", "  #  include <QString>\n");
  escribir("workbench/w.cpp", "#include \"engines/e.h\"\n");
  escribir("nueva/n.cpp", "");
  const auto faltas = faltas_de_pisos(r);
  EXPECT_EQ(faltas, (std::vector<std::string>{
                        "common/b.h includes shell/x.h, a higher floor",
                        "distfit/c.cpp includes correlation/d.h, another folder of its floor",
                        "distfit/c.cpp includes engines/e.h, which only workbench may use",
                        "nueva/n.cpp: its folder has no floor in the house",
                    }));
  EXPECT_EQ(faltas_de_nucleos(r, {"distfit/c.cpp", "workbench/w.cpp"}),
            (std::vector<std::string>{
                "distfit/c.cpp -> distfit/c.h includes <QString>, a Qt header in a core library"}));
  fs::remove_all(r);
}

}  // namespace

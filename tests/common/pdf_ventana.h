#pragma once
// A window printed where no printer is installed, through Qt's real save dialog and message
// boxes and the program's rule: the PDF never replaces one of the window's inputs, and any
// other existing file only after a "Sí".

#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/common.h"
#include "common/salidas.h"
#include "platform/printing.h"
#include "platform/testing/ficheros_prueba.h"
#include "platform/testing/scripted.h"

namespace prueba {

// While it lives, the desktop has no printer, shows the real file dialogs and message boxes,
// and PDF files pass the program's rule.
class ImpresionSinImpresora {
 public:
  explicit ImpresionSinImpresora(platform::ScriptedDesktop& desktop) : desktop_(desktop) {
    desktop_.printerInstalled = false;
    desktop_.realFileDialogs = true;
    desktop_.realMessageBoxes = true;
    aplicar_regla_a_los_pdf();
  }
  ~ImpresionSinImpresora() {
    platform::setPdfCheck(nullptr);
    desktop_.printerInstalled = true;
    desktop_.realFileDialogs = false;
    desktop_.realMessageBoxes = false;
  }
  ImpresionSinImpresora(const ImpresionSinImpresora&) = delete;
  ImpresionSinImpresora& operator=(const ImpresionSinImpresora&) = delete;

 private:
  platform::ScriptedDesktop& desktop_;
};

// `imprimir` prints the window to a PDF that cannot be written: in a folder that is missing
// beside `otro`, under `otro` (a regular file), and with every write failing past a few
// bytes. Each time the user is told that the file cannot be written, by its name, and nothing
// is left at the name, in its folder or in the temporary folder.
inline void comprobar_pdf_que_no_se_escribe(platform::ScriptedDesktop& desktop, const std::function<void()>& imprimir,
                                            const std::string& otro) {
  const std::string carpeta = std::filesystem::path(otro).parent_path().string();
  const platform::TempDir temporal;
  const struct {
    std::string pdf;
    std::optional<rlim_t> limite;  // the size past which every write fails
  } casos[] = {
      {carpeta + "/falta/grafica.pdf", std::nullopt},
      {otro + "/grafica.pdf", std::nullopt},
      {carpeta + "/grafica.pdf", 16},
  };
  const auto antes = nombres(carpeta);
  const std::string bytes = leer(otro);
  for (const auto& c : casos) {
    SCOPED_TRACE("PDF en " + c.pdf);
    desktop.events.clear();
    desktop.chooseFile(c.pdf);
    {
      const CarpetaTemporal en(temporal.str());
      std::optional<EscriturasFallidas> limite;
      if (c.limite) limite.emplace(*c.limite);
      imprimir();
    }
    EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{mensaje_escritura(c.pdf)});
    EXPECT_EQ(nombres(carpeta), antes);
    EXPECT_TRUE(nombres(temporal.str()).empty());
  }
  EXPECT_EQ(leer(otro), bytes);
}

// `imprimir` prints the window. Each of `entradas` chosen as the PDF is refused with the
// data-file message and keeps its bytes. `otro`, an existing file, keeps its bytes after a
// "No" (which brings the dialog back) and a cancel, and becomes a PDF of one page after a
// "Sí". A PDF that cannot be written is told as comprobar_pdf_que_no_se_escribe says.
inline void comprobar_pdf_de_ventana(platform::ScriptedDesktop& desktop, const std::function<void()>& imprimir,
                                     const std::vector<std::string>& entradas, const std::string& otro) {
  ImpresionSinImpresora sin_impresora(desktop);
  for (const std::string& e : entradas) {
    SCOPED_TRACE("PDF sobre " + e);
    const std::string antes = leer(e);
    desktop.events.clear();
    desktop.chooseFile(e);
    imprimir();
    EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{mensaje_choque(e, Choque::entrada)});
    EXPECT_EQ(leer(e), antes);
  }
  SCOPED_TRACE("PDF sobre " + otro);
  const std::string antes = leer(otro);
  const std::string pregunta = platform::replaceQuestion(otro);
  desktop.events.clear();
  desktop.chooseFile(otro);
  desktop.answerNo();
  desktop.cancelFile();
  imprimir();
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{pregunta});
  EXPECT_EQ(leer(otro), antes);

  desktop.events.clear();
  desktop.chooseFile(otro);
  desktop.answerYes();
  imprimir();
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{pregunta});
  EXPECT_EQ(paginas_pdf(otro), 1);
  EXPECT_TRUE(desktop.exhausted());
  comprobar_pdf_que_no_se_escribe(desktop, imprimir, otro);
}

// The same check on the chart window of type `Grafico` that the desktop shows modal next
// ("&Imprimir" is its a2_Click, "&Salir" its a3_Click, which closes it afterwards).
template <typename Grafico>
void comprobar_pdf_del_grafico(platform::ScriptedDesktop& desktop, std::vector<std::string> entradas, std::string otro) {
  desktop.modalHandlers.push_back([&desktop, entradas = std::move(entradas), otro = std::move(otro)](QWidget& w) {
    auto& grafico = static_cast<Grafico&>(w);
    comprobar_pdf_de_ventana(desktop, [&grafico] { grafico.a2_Click(); }, entradas, otro);
    grafico.a3_Click();
  });
}

}  // namespace prueba

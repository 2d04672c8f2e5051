#pragma once
// A window printed where no printer is installed, through Qt's real save dialog and message
// boxes and the program's rule: the PDF never replaces one of the window's inputs, and any
// other existing file only after a "Sí".

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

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

// `imprimir` prints the window. Each of `entradas` chosen as the PDF is refused with the
// data-file message and keeps its bytes. `otro`, an existing file, keeps its bytes after a
// "No" (which brings the dialog back) and a cancel, and becomes a PDF of one page after a
// "Sí".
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

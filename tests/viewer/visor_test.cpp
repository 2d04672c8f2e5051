// The text viewer: Windows-1252 files and their line ends, files it must refuse without
// hanging, and the editor's menus: saving, the unsaved-changes question, refused
// characters and searching.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <filesystem>

#include "common/common.h"
#include "platform/testing/ficheros_prueba.h"
#include "platform/testing/ventanas_prueba.h"
#include "platform/textfile.h"
#include "viewer/visor.h"

namespace {

using platform::Answer;
using platform::Event;
using platform::askYesNoCancelEvent;
using platform::messageEvent;
using K = Event::Kind;

TEST(Visor, DecodesWindows1252AndEveryLineEnd) {
  platform::TempDir tmp;
  const std::string f = tmp.file("informe.txt");
  ASSERT_TRUE(platform::writeFileBytes(f, "A\xd1O 1987\r\nCa\xf1" "ada \x80 5,5\rfin\nult"));
  EXPECT_EQ(texto_visor(f), QString::fromUtf8("AÑO 1987\nCañada € 5,5\nfin\nult"));
}

TEST(Visor, RefusesWhatIsNotARegularFile) {
  platform::TempDir tmp;
  const std::string fifo = tmp.file("tuberia");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& ruta : {tmp.file("falta.txt"), tmp.str(), fifo, std::string("/dev/zero")})
    EXPECT_EQ(texto_visor(ruta), std::nullopt) << ruta;
}

TEST(Visor, ShowsTheFileEditableInAFixedWidthFont) {
  platform::TempDir tmp;
  const std::string f = tmp.file("DM.txt");
  ASSERT_TRUE(platform::writeFileBytes(f, "  1961   612.4\r\n  1962   548.0\r\n"));
  Visor v;
  EXPECT_EQ(v.windowTitle(), "Sin título - Brisalde");
  EXPECT_TRUE(v.abrir(f));
  EXPECT_EQ(v.texto(), "  1961   612.4\n  1962   548.0\n");
  EXPECT_EQ(v.windowTitle(), "DM.txt - Brisalde");
  auto* edit = v.findChild<QPlainTextEdit*>("texto");
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->isReadOnly());
  EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_TRUE(QFontInfo(edit->font()).fixedPitch());
  EXPECT_FALSE(v.abrir(tmp.file("falta.txt")));
  EXPECT_EQ(v.texto(), "");
  EXPECT_EQ(v.windowTitle(), "Sin título - Brisalde");
}

TEST(Visor, MenusInSpanishWithTheUsualShortcuts) {
  struct Entrada {
    const char* nombre;
    const char* texto;
    const char* atajo;  // one of the entry's shortcuts; "" for none required
  };
  const std::vector<std::pair<QString, std::vector<Entrada>>> menus = {
      {"Archivo",
       {{"menu_archivo_nuevo", "Nuevo", "Ctrl+N"},
        {"menu_archivo_abrir", "Abrir...", "Ctrl+O"},
        {"menu_archivo_guardar", "Guardar", "Ctrl+S"},
        {"menu_archivo_guardar_como", "Guardar como...", ""},
        {"menu_archivo_imprimir", "Imprimir...", "Ctrl+P"},
        {"menu_archivo_salir", "Salir", ""}}},
      {"Edición",
       {{"menu_edicion_deshacer", "Deshacer", "Ctrl+Z"},
        {"menu_edicion_rehacer", "Rehacer", ""},
        {"menu_edicion_cortar", "Cortar", "Ctrl+X"},
        {"menu_edicion_copiar", "Copiar", "Ctrl+C"},
        {"menu_edicion_pegar", "Pegar", "Ctrl+V"},
        {"menu_edicion_buscar", "Buscar...", "Ctrl+F"},
        {"menu_edicion_buscar_siguiente", "Buscar siguiente", "F3"},
        {"menu_edicion_seleccionar_todo", "Seleccionar todo", "Ctrl+A"}}},
      {"Ver",
       {{"menu_ver_aumentar", "Aumentar el tamaño de la letra", "Ctrl++"},
        {"menu_ver_reducir", "Reducir el tamaño de la letra", "Ctrl+-"}}},
  };
  const auto sin_acelerador = [](QString t) { return t.remove('&'); };
  Visor v;
  const QList<QAction*> barra = v.menuBar()->actions();
  ASSERT_EQ(barra.size(), static_cast<qsizetype>(menus.size()));
  for (size_t m = 0; m < menus.size(); ++m) {
    EXPECT_EQ(sin_acelerador(barra[m]->text()), menus[m].first);
    std::vector<std::string> nombres;
    for (QAction* a : barra[m]->menu()->actions())
      if (!a->isSeparator()) nombres.push_back(a->objectName().toStdString());
    std::vector<std::string> esperados;
    for (const Entrada& e : menus[m].second) {
      esperados.push_back(e.nombre);
      auto* a = v.findChild<QAction*>(e.nombre);
      ASSERT_NE(a, nullptr) << e.nombre;
      EXPECT_EQ(sin_acelerador(a->text()), QString::fromUtf8(e.texto));
      if (*e.atajo) {
        EXPECT_TRUE(a->shortcuts().contains(QKeySequence(e.atajo))) << e.nombre;
      }
    }
    EXPECT_EQ(nombres, esperados);
  }
}

// Types the text into the widget, a key press for each character (QTest's own typing
// knows only ASCII).
void teclear(QWidget* w, const QString& texto) {
  for (const QChar c : texto) {
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &tecla);
  }
}

class VisorPrueba : public prueba::PruebaDeVentanas {
 protected:
  // The fixture closes every window at the end: no question then.
  void TearDown() override {
    edit()->document()->setModified(false);
    PruebaDeVentanas::TearDown();
  }
  QPlainTextEdit* edit() { return control<QPlainTextEdit>(v, "texto"); }
  void menu(const char* nombre) { control<QAction>(v, nombre)->trigger(); }
  // Types `texto` at the end of line `linea` (from 0).
  void escribir_en(int linea, const QString& texto) {
    QTextCursor c(edit()->document()->findBlockByNumber(linea));
    c.movePosition(QTextCursor::EndOfBlock);
    edit()->setTextCursor(c);
    teclear(edit(), texto);
  }
  Visor v;
};

struct stat estado(const std::string& ruta) {
  struct stat st {};
  EXPECT_EQ(::stat(ruta.c_str(), &st), 0) << ruta;
  return st;
}

TEST_F(VisorPrueba, AnEditedFileIsSavedByteForByteInWindows1252WithCrLf) {
  struct Caso {
    std::string antes;
    int linea;
    const char* tecleado;
    std::string despues;
  };
  const Caso casos[] = {
      // Accents, the euro, a non-breaking space, a byte the code page leaves undefined, a
      // form-feed line and the end-of-file mark come back as they were.
      {"A\xd1O 1987\r\nCa\xf1" "ada \x80 5,5\xa0\x81\r\n\f\r\nfin\x1a", 0, " é€ñ",
       "A\xd1O 1987 \xe9\x80\xf1\r\nCa\xf1" "ada \x80 5,5\xa0\x81\r\n\f\r\nfin\x1a"},
      // Any line end read is written CR LF.
      {"uno\ndos\rtres\n", 2, "!", "uno\r\ndos\r\ntres!\r\n"},
  };
  for (const Caso& c : casos) {
    const std::string ruta = prueba::escribir(dir, "informe.txt", c.antes);
    ASSERT_TRUE(v.abrir(ruta));
    escribir_en(c.linea, QString::fromUtf8(c.tecleado));
    EXPECT_EQ(v.windowTitle(), "*informe.txt - Brisalde");
    menu("menu_archivo_guardar");
    EXPECT_EQ(prueba::leer(ruta), c.despues);
    EXPECT_EQ(v.windowTitle(), "informe.txt - Brisalde");
  }
  // A line break typed, also Shift+Enter, is a CR LF too.
  const std::string ruta = prueba::escribir(dir, "serie.txt", "1961\r\n");
  ASSERT_TRUE(v.abrir(ruta));
  escribir_en(0, "");
  QTest::keyClick(edit(), Qt::Key_Return);
  QTest::keyClicks(edit(), "1962");
  QTest::keyClick(edit(), Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(edit(), "1963");
  menu("menu_archivo_guardar");
  EXPECT_EQ(prueba::leer(ruta), "1961\r\n1962\r\n1963\r\n");
  EXPECT_TRUE(desktop.events.empty());
}

TEST_F(VisorPrueba, ANewDocumentIsSavedThroughTheSaveDialog) {
  const std::string ruta = dir.file("nuevo.txt");
  teclear(edit(), "año");
  EXPECT_EQ(v.windowTitle(), "*Sin título - Brisalde");
  desktop.chooseFile(ruta);
  menu("menu_archivo_guardar");
  EXPECT_EQ(prueba::leer(ruta), "a\xf1o");
  EXPECT_EQ(v.ruta(), ruta);
  EXPECT_EQ(v.windowTitle(), "nuevo.txt - Brisalde");
  EXPECT_EQ(desktop.events, (std::vector<Event>{{K::Save, "", "*.*"}}));
}

TEST_F(VisorPrueba, AnUnchangedFileIsNeverRewritten) {
  const std::string ruta = prueba::escribir(dir, "DM.txt", "uno\ndos");  // LF, as it came
  ASSERT_TRUE(v.abrir(ruta));
  const struct stat antes = estado(ruta);
  menu("menu_archivo_guardar");
  // Changed and changed back is unchanged too.
  escribir_en(0, "x");
  menu("menu_edicion_deshacer");
  EXPECT_EQ(v.windowTitle(), "DM.txt - Brisalde");
  menu("menu_archivo_guardar");
  desktop.chooseFile(ruta);
  menu("menu_archivo_guardar_como");
  const struct stat despues = estado(ruta);
  EXPECT_EQ(despues.st_ino, antes.st_ino);
  EXPECT_EQ(despues.st_mtim.tv_sec, antes.st_mtim.tv_sec);
  EXPECT_EQ(despues.st_mtim.tv_nsec, antes.st_mtim.tv_nsec);
  EXPECT_EQ(prueba::leer(ruta), "uno\ndos");
  EXPECT_EQ(desktop.events, (std::vector<Event>{{K::Save, ruta, "*.*"}}));
}

TEST_F(VisorPrueba, AFailedSaveIsReportedAndLeavesTheFileAsItWas) {
  // The file's folder gone.
  std::filesystem::create_directory(dir.file("sub"));
  const std::string perdido = prueba::escribir(dir, "sub/informe.txt", "1961\r\n");
  ASSERT_TRUE(v.abrir(perdido));
  escribir_en(0, " 612,4");
  std::filesystem::remove_all(dir.file("sub"));
  menu("menu_archivo_guardar");
  EXPECT_FALSE(std::filesystem::exists(dir.file("sub")));
  EXPECT_EQ(v.windowTitle(), "*informe.txt - Brisalde");

  // A write that fails halfway (the file size limit), over an existing file.
  const std::string ruta = prueba::escribir(dir, "serie.txt", "1961\r\n");
  ASSERT_TRUE(v.abrir(ruta));
  escribir_en(0, QString(64, '9'));
  struct rlimit limite {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
  const struct rlimit pequeño = {16, limite.rlim_max};
  const auto senal = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &pequeño), 0);
  menu("menu_archivo_guardar");
  ::setrlimit(RLIMIT_FSIZE, &limite);
  ::signal(SIGXFSZ, senal);
  EXPECT_EQ(prueba::leer(ruta), "1961\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.str()), {}), 1);  // no temporary left
  EXPECT_EQ(v.windowTitle(), "*serie.txt - Brisalde");
  // The changes are still unsaved.
  desktop.answer(Answer::No);
  v.close();
  EXPECT_EQ(desktop.events, (std::vector<Event>{messageEvent(mensaje_escritura(perdido)),
                                                messageEvent(mensaje_escritura(ruta)),
                                                askYesNoCancelEvent("¿Desea guardar los cambios de serie.txt?")}));
}

TEST_F(VisorPrueba, ACharacterWindows1252CannotHoldIsRefusedByName) {
  const std::string ruta = prueba::escribir(dir, "informe.txt", "1961\r\n");
  ASSERT_TRUE(v.abrir(ruta));
  escribir_en(0, "");
  // Typed, composed and pasted.
  teclear(edit(), "Ω");
  QInputMethodEvent compuesto;
  compuesto.setCommitString(QString::fromUtf8("😀"));
  QApplication::sendEvent(edit(), &compuesto);
  QApplication::clipboard()->setText(QString::fromUtf8(" 612,4 → 548,0"));
  menu("menu_edicion_pegar");
  EXPECT_EQ(v.texto(), "1961\n");
  EXPECT_EQ(v.windowTitle(), "informe.txt - Brisalde");
  // What fits goes in.
  QApplication::clipboard()->setText(QString::fromUtf8(" € ‰ œ"));
  menu("menu_edicion_pegar");
  EXPECT_EQ(v.texto(), QString::fromUtf8("1961 € ‰ œ\n"));
  // Nor is a character that came in otherwise ever saved as "?".
  edit()->insertPlainText(QString::fromUtf8("ŉ"));
  menu("menu_archivo_guardar");
  EXPECT_EQ(prueba::leer(ruta), "1961\r\n");
  desktop.answer(Answer::No);
  v.close();
  EXPECT_EQ(desktop.messageTexts(),
            (std::vector<std::string>{"El carácter \"Ω\" (U+03A9) no existe en Windows-1252 y no se puede escribir",
                                      "El carácter \"😀\" (U+1F600) no existe en Windows-1252 y no se puede escribir",
                                      "El carácter \"→\" (U+2192) no existe en Windows-1252 y no se puede escribir",
                                      "El carácter \"ŉ\" (U+0149) no existe en Windows-1252 y no se puede escribir",
                                      "¿Desea guardar los cambios de informe.txt?"}));
}

TEST_F(VisorPrueba, UnsavedChangesAreAskedAboutBeforeClosing) {
  struct Caso {
    Answer respuesta;
    bool cierra;
    std::string fichero;
  };
  const Caso casos[] = {
      {Answer::Yes, true, "1961 612,4\r\n"},
      {Answer::No, true, "1961\r\n"},
      {Answer::Cancel, false, "1961\r\n"},
  };
  for (const Caso& c : casos) {
    Visor visor;
    const std::string ruta = prueba::escribir(dir, "informe.txt", "1961\r\n");
    ASSERT_TRUE(visor.abrir(ruta));
    visor.show();
    visor.findChild<QPlainTextEdit*>("texto")->moveCursor(QTextCursor::EndOfLine);
    QTest::keyClicks(visor.findChild<QPlainTextEdit*>("texto"), " 612,4");
    desktop.events.clear();
    desktop.answer(c.respuesta);
    visor.findChild<QAction*>("menu_archivo_salir")->trigger();
    EXPECT_EQ(desktop.events, std::vector<Event>{askYesNoCancelEvent("¿Desea guardar los cambios de informe.txt?")});
    EXPECT_EQ(visor.isVisible(), !c.cierra) << static_cast<int>(c.respuesta);
    EXPECT_EQ(prueba::leer(ruta), c.fichero) << static_cast<int>(c.respuesta);
  }
  // Unchanged, it closes without a word.
  v.show();
  desktop.events.clear();
  menu("menu_archivo_salir");
  EXPECT_FALSE(v.isVisible());
  EXPECT_TRUE(desktop.events.empty());
}

TEST_F(VisorPrueba, ASaveThatDoesNotHappenKeepsTheWindowAndItsChanges) {
  // New, with unsaved text: Yes, then the save dialog cancelled.
  v.show();
  QTest::keyClicks(edit(), "borrador");
  desktop.answer(Answer::Yes);
  desktop.cancelFile();
  v.close();
  EXPECT_TRUE(v.isVisible());
  // Nuevo and Abrir ask too; Cancel keeps the text.
  desktop.answer(Answer::Cancel);
  menu("menu_archivo_nuevo");
  desktop.answer(Answer::Cancel);
  menu("menu_archivo_abrir");
  EXPECT_EQ(v.texto(), "borrador");
  // No drops it.
  desktop.answer(Answer::No);
  menu("menu_archivo_nuevo");
  EXPECT_EQ(v.texto(), "");
  EXPECT_EQ(v.windowTitle(), "Sin título - Brisalde");
  const std::string pregunta = "¿Desea guardar los cambios de Sin título?";
  EXPECT_EQ(desktop.events, (std::vector<Event>{askYesNoCancelEvent(pregunta), {K::Save, "", "*.*"},
                                                askYesNoCancelEvent(pregunta), askYesNoCancelEvent(pregunta),
                                                askYesNoCancelEvent(pregunta)}));
}

TEST_F(VisorPrueba, OpenShowsAnotherFileOrSaysWhyItCannot) {
  const std::string ruta = prueba::escribir(dir, "TIPO.txt", "Tipo\r\n");
  const std::string falta = dir.file("falta.txt");
  desktop.chooseFile(ruta);
  menu("menu_archivo_abrir");
  EXPECT_EQ(v.texto(), "Tipo\n");
  EXPECT_EQ(v.windowTitle(), "TIPO.txt - Brisalde");
  desktop.chooseFile(falta);
  menu("menu_archivo_abrir");
  EXPECT_EQ(v.texto(), "Tipo\n");
  EXPECT_EQ(v.ruta(), ruta);
  EXPECT_EQ(desktop.events, (std::vector<Event>{{K::Open, "", "*.*"}, {K::Open, ruta, "*.*"},
                                                messageEvent(mensaje_lectura(falta))}));
}

TEST_F(VisorPrueba, FindAndFindNext) {
  v.abrir(prueba::escribir(dir, "ETP.txt", "Lluvia anual\r\nlluvia de mayo\r\nNieve\r\nLLUVIA\r\n"));
  // F3 before any search opens the dialog.
  menu("menu_edicion_buscar_siguiente");
  EXPECT_EQ(desktop.events, (std::vector<Event>{{K::Modeless, "buscar", "Buscar"}}));
  auto* dialogo = control<QDialog>(v, "buscar");
  control<QLineEdit>(*dialogo, "buscar_texto")->setText("lluvia");
  const auto hallado = [&] {
    const QTextCursor c = edit()->textCursor();
    return std::pair(c.blockNumber(), c.selectedText());
  };
  control<QPushButton>(*dialogo, "buscar_siguiente")->click();
  EXPECT_EQ(hallado(), std::pair(0, QString("Lluvia")));
  menu("menu_edicion_buscar_siguiente");
  EXPECT_EQ(hallado(), std::pair(1, QString("lluvia")));
  menu("menu_edicion_buscar_siguiente");
  EXPECT_EQ(hallado(), std::pair(3, QString("LLUVIA")));
  menu("menu_edicion_buscar_siguiente");  // on from the top
  EXPECT_EQ(hallado(), std::pair(0, QString("Lluvia")));
  control<QCheckBox>(*dialogo, "buscar_mayusculas")->setChecked(true);
  menu("menu_edicion_buscar_siguiente");
  EXPECT_EQ(hallado(), std::pair(1, QString("lluvia")));
  menu("menu_edicion_buscar_siguiente");
  EXPECT_EQ(hallado(), std::pair(1, QString("lluvia")));
  // The selection is what Buscar offers next.
  QTextCursor c(edit()->document()->findBlockByNumber(2));
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  edit()->setTextCursor(c);
  menu("menu_edicion_buscar");
  EXPECT_EQ(control<QLineEdit>(*dialogo, "buscar_texto")->text(), "Nieve");
  control<QLineEdit>(*dialogo, "buscar_texto")->setText("granizo");
  menu("menu_edicion_buscar_siguiente");
  EXPECT_EQ(hallado(), std::pair(2, QString("Nieve")));  // the selection stays
  EXPECT_EQ(desktop.events, (std::vector<Event>{{K::Modeless, "buscar", "Buscar"},
                                                {K::Modeless, "buscar", "Buscar"},
                                                messageEvent("No se encuentra \"granizo\"")}));
}

}  // namespace

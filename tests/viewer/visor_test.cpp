// The text viewer: Windows-1252 files and their line ends, files it must refuse without
// hanging, and the editor's menus: saving, the unsaved-changes question, refused
// characters and searching.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <filesystem>
#include <functional>

#include "common/ayuda.h"
#include "common/common.h"
#include "platform/cp1252.h"
#include "platform/qt_desktop.h"
#include "platform/testing/eventos_reales.h"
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
  // A cursor at the start of line `linea` (from 0) of a file with "\n" line ends.
  QTextCursor cursor_en_linea(int linea) {
    const QString texto = v.texto();
    int posicion = 0;
    for (int n = 0; n < linea; ++n) posicion = static_cast<int>(texto.indexOf('\n', posicion)) + 1;
    QTextCursor c(edit()->document());
    c.setPosition(posicion);
    return c;
  }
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

// Through Qt's real save dialog and boxes, as every text editor does: "Guardar como", and the
// first "Guardar" of a new document, replace an existing file only after a "Sí"; a "No" brings
// the dialog back with the name chosen and leaves the file as it was.
TEST_F(VisorPrueba, SavingOverAnotherExistingFileAsksFirst) {
  desktop.realFileDialogs = true;
  desktop.realMessageBoxes = true;
  const std::string informe = prueba::escribir(dir, "informe.txt", "Informe\r\n");
  const std::string sur = prueba::escribir(dir, "sur.txt", "1961 612,4\r\n");
  const Event pregunta_sur = platform::askEvent("El fichero sur.txt ya existe. ¿Desea reemplazarlo?");
  const Event pregunta_informe = platform::askEvent("El fichero informe.txt ya existe. ¿Desea reemplazarlo?");
  ASSERT_TRUE(v.abrir(informe));
  v.show();

  // No, then the dialog cancelled: the series as it was, the report still the document.
  desktop.chooseFile(sur);
  desktop.answerNo();
  desktop.cancelFile();
  menu("menu_archivo_guardar_como");
  EXPECT_EQ(prueba::leer(sur), "1961 612,4\r\n");
  EXPECT_EQ(v.windowTitle(), "informe.txt - Brisalde");
  // Sí: replaced, and the document is that file from then on.
  desktop.chooseFile(sur);
  desktop.answerYes();
  menu("menu_archivo_guardar_como");
  EXPECT_EQ(prueba::leer(sur), "Informe\r\n");
  EXPECT_EQ(v.windowTitle(), "sur.txt - Brisalde");
  EXPECT_EQ(desktop.events, (std::vector<Event>{{K::Save, informe, "*.*"}, pregunta_sur, {K::Save, sur, "*.*"},
                                                {K::Save, informe, "*.*"}, pregunta_sur}));

  // A new document: its first "Guardar" asks the same.
  menu("menu_archivo_nuevo");
  teclear(edit(), "borrador");
  desktop.events.clear();
  desktop.chooseFile(informe);
  desktop.answerNo();
  desktop.chooseFile(informe);
  desktop.answerYes();
  menu("menu_archivo_guardar");
  EXPECT_EQ(prueba::leer(informe), "borrador");
  EXPECT_EQ(v.windowTitle(), "informe.txt - Brisalde");
  EXPECT_EQ(desktop.events, (std::vector<Event>{{K::Save, "", "*.*"}, pregunta_informe, {K::Save, informe, "*.*"},
                                                pregunta_informe}));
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
  {
    const prueba::EscriturasFallidas limite(16);
    ASSERT_TRUE(limite.puesto());
    menu("menu_archivo_guardar");
  }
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

namespace {

// ---- The file on disk: changed by another program, gone, or one of the program's own ----

const std::string kPregunta = "El fichero informe.txt ha cambiado en el disco desde que se abrió. ¿Desea reemplazarlo?";

TEST_F(VisorPrueba, ASaveOverAFileThatChangedOnDiskAsksFirst) {
  // Each way the file can change under the viewer: replaced by another (as a run does),
  // appended to, rewritten in place to the same size at a later time.
  const std::function<void(const std::string&)> cambios[] = {
      [](const std::string& r) { platform::writeFileBytes(r, "Ejecuci\xf3n 2\r\n"); },
      [](const std::string& r) { platform::appendFileBytes(r, "1961\r\n"); },
      [](const std::string& r) {
        struct stat st = estado(r);
        FILE* f = std::fopen(r.c_str(), "r+");
        std::fputs("X", f);
        std::fclose(f);
        const struct timespec tiempos[2] = {st.st_atim, {st.st_mtim.tv_sec + 1, st.st_mtim.tv_nsec}};
        ::utimensat(AT_FDCWD, r.c_str(), tiempos, 0);
      },
  };
  for (const auto& cambio : cambios) {
    const std::string ruta = prueba::escribir(dir, "informe.txt", "Ejecuci\xf3n 1\r\n");
    ASSERT_TRUE(v.abrir(ruta));
    escribir_en(0, " nota");
    cambio(ruta);
    const std::string otro = prueba::leer(ruta);
    desktop.events.clear();
    // No: the file stays as the other program left it, the changes stay unsaved.
    desktop.answerNo();
    menu("menu_archivo_guardar");
    EXPECT_EQ(prueba::leer(ruta), otro);
    EXPECT_EQ(v.windowTitle(), "*informe.txt - Brisalde");
    // Closing: the unsaved-changes question, Sí, then this one, No: the window stays.
    v.show();
    desktop.answer(Answer::Yes);
    desktop.answerNo();
    v.close();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(prueba::leer(ruta), otro);
    // Sí: the document replaces it, and from then on it is the viewer's file again.
    desktop.answerYes();
    menu("menu_archivo_guardar");
    EXPECT_EQ(prueba::leer(ruta), "Ejecuci\xf3n 1 nota\r\n");
    escribir_en(0, "!");
    menu("menu_archivo_guardar");
    EXPECT_EQ(prueba::leer(ruta), "Ejecuci\xf3n 1 nota!\r\n");
    EXPECT_EQ(v.windowTitle(), "informe.txt - Brisalde");
    EXPECT_EQ(desktop.events,
              (std::vector<Event>{platform::askEvent(kPregunta),
                                  askYesNoCancelEvent("¿Desea guardar los cambios de informe.txt?"),
                                  platform::askEvent(kPregunta), platform::askEvent(kPregunta)}));
  }
  // "Guardar como" onto the same file asks the same; onto another, nothing.
  const std::string ruta = prueba::escribir(dir, "informe.txt", "Ejecuci\xf3n 1\r\n");
  ASSERT_TRUE(v.abrir(ruta));
  escribir_en(0, " nota");
  platform::writeFileBytes(ruta, "Ejecuci\xf3n 2\r\n");
  desktop.events.clear();
  desktop.chooseFile(ruta);
  desktop.answerNo();
  menu("menu_archivo_guardar_como");
  EXPECT_EQ(prueba::leer(ruta), "Ejecuci\xf3n 2\r\n");
  desktop.chooseFile(dir.file("copia.txt"));
  menu("menu_archivo_guardar_como");
  EXPECT_EQ(prueba::leer(dir.file("copia.txt")), "Ejecuci\xf3n 1 nota\r\n");
  EXPECT_EQ(v.windowTitle(), "copia.txt - Brisalde");
  EXPECT_EQ(desktop.events, (std::vector<Event>{{K::Save, ruta, "*.*"}, platform::askEvent(kPregunta),
                                                {K::Save, ruta, "*.*"}}));
}

// The line (from 0) at the top of the text box and the cursor's line.
std::pair<int, int> lineas_vistas(QPlainTextEdit* edit) {
  const QString texto = edit->document()->toRawText();
  const auto linea = [&](int posicion) {
    int n = 0;
    for (int i = 0; i < posicion; ++i)
      if (texto[i] == QChar::ParagraphSeparator || texto[i] == QChar::LineSeparator) ++n;
    return n;
  };
  return {linea(edit->cursorForPosition(QPoint(0, 0)).position()), linea(edit->textCursor().position())};
}

// A report of `lineas` lines as the run `ejecucion` writes it.
std::string informe(int lineas, int ejecucion) {
  std::string s;
  for (int i = 0; i < lineas; ++i) s += std::to_string(i) + " ejecuci\xf3n " + std::to_string(ejecucion) + "\r\n";
  return s;
}

TEST_F(VisorPrueba, ADocumentWithoutChangesFollowsItsFileAndKeepsItsPlace) {
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  // A report, and one long enough to be held many lines to a paragraph.
  for (const int lineas : {300, 3 * kLineasSinAgrupar}) {
    const std::string ruta = prueba::escribir(dir, "informe.txt", informe(lineas, 1));
    ASSERT_TRUE(v.abrir(ruta));
    edit()->verticalScrollBar()->setValue(edit()->verticalScrollBar()->maximum() / 2);
    edit()->setTextCursor(edit()->cursorForPosition(QPoint(30, 40)));
    const auto vistas = lineas_vistas(edit());
    ASSERT_GT(vistas.first, 0);
    // Each run replaces the file; the viewer shows the new one where the old one was, and
    // keeps watching it.
    for (const int ejecucion : {2, 3}) {
      platform::writeFileBytes(ruta, informe(lineas, ejecucion));
      const QString esperado = QString::fromStdString(platform::cp1252ToUtf8(informe(lineas, ejecucion))).remove('\r');
      EXPECT_TRUE(QTest::qWaitFor([&] { return v.texto() == esperado; }, 5000)) << lineas << " " << ejecucion;
      EXPECT_EQ(lineas_vistas(edit()), vistas) << lineas << " " << ejecucion;
      EXPECT_EQ(v.windowTitle(), "informe.txt - Brisalde");
    }
  }
  // Changes undone: the document follows the file again.
  const std::string ruta = prueba::escribir(dir, "informe.txt", informe(3, 1));
  ASSERT_TRUE(v.abrir(ruta));
  escribir_en(0, "x");
  platform::writeFileBytes(ruta, informe(3, 2));
  v.seguir_fichero();
  EXPECT_EQ(v.texto(), "0 ejecución 1x\n1 ejecución 1\n2 ejecución 1\n");
  menu("menu_edicion_deshacer");
  EXPECT_TRUE(QTest::qWaitFor([&] { return v.texto() == "0 ejecución 2\n1 ejecución 2\n2 ejecución 2\n"; }, 5000));
  EXPECT_TRUE(desktop.events.empty());
}

// The real desktop installed for its lifetime.
struct EscritorioReal {
  EscritorioReal() { platform::setDesktop(&qt); }
  ~EscritorioReal() { platform::setDesktop(nullptr); }
  platform::QtDesktop qt;
};

// With the real boxes and keys: the question is a modal box, and a run that replaces the file
// meanwhile does not change the document under it.
TEST(VisorConCajasReales, TheQuestionIsAskedInAModalBoxAndTheDocumentStaysMeanwhile) {
  EscritorioReal escritorio;
  platform::TempDir dir;
  const std::string ruta = prueba::escribir(dir, "informe.txt", informe(3, 1));
  Visor v;
  ASSERT_TRUE(v.abrir(ruta));
  ASSERT_NO_FATAL_FAILURE(prueba::activar(v));
  auto* edit = v.findChild<QPlainTextEdit*>("texto");
  edit->moveCursor(QTextCursor::EndOfLine);
  QTest::keyClicks(edit, " nota");
  platform::writeFileBytes(ruta, informe(3, 2));
  QStringList cajas;
  const auto anotar = [&](QMessageBox& caja) { cajas << caja.windowTitle() + ": " + caja.text(); };
  const auto guardar = [&] { QTest::keyClick(v.windowHandle(), Qt::Key_S, Qt::ControlModifier); };
  prueba::responder("No", guardar, [&](QMessageBox& caja) {
    anotar(caja);
    platform::writeFileBytes(ruta, informe(3, 3));
    QTest::qWait(300);  // the watch is heard, inside the box's event loop
  });
  EXPECT_EQ(prueba::leer(ruta), informe(3, 3));
  EXPECT_EQ(v.texto(), "0 ejecución 1 nota\n1 ejecución 1\n2 ejecución 1\n");
  EXPECT_EQ(v.windowTitle(), "*informe.txt - Brisalde");
  ASSERT_NO_FATAL_FAILURE(prueba::activar(v));
  prueba::responder("Sí", guardar, anotar);
  EXPECT_EQ(prueba::leer(ruta), "0 ejecuci\xf3n 1 nota\r\n1 ejecuci\xf3n 1\r\n2 ejecuci\xf3n 1\r\n");
  EXPECT_EQ(v.windowTitle(), "informe.txt - Brisalde");
  const QString pregunta = QStringLiteral("Brisalde: ") + QString::fromStdString(kPregunta);
  EXPECT_EQ(cajas, QStringList({pregunta, pregunta}));
}

TEST_F(VisorPrueba, BackInTheWindowTheFileIsLookedAtAgain) {
  const std::string ruta = prueba::escribir(dir, "informe.txt", informe(3, 1));
  ASSERT_TRUE(v.abrir(ruta));
  ASSERT_NO_FATAL_FAILURE(prueba::activar(v));
  platform::writeFileBytes(ruta, informe(3, 2));
  // At once, before the file's watch is heard.
  QEvent activacion(QEvent::ActivationChange);
  QApplication::sendEvent(&v, &activacion);
  EXPECT_EQ(v.texto(), "0 ejecución 2\n1 ejecución 2\n2 ejecución 2\n");
}

TEST_F(VisorPrueba, AFileThatIsGoneKeepsItsTextAndIsWrittenAnew) {
  const std::string ruta = prueba::escribir(dir, "informe.txt", "1961\r\n");
  ASSERT_TRUE(v.abrir(ruta));
  std::filesystem::remove(ruta);
  v.seguir_fichero();
  EXPECT_EQ(v.texto(), "1961\n");
  EXPECT_EQ(v.windowTitle(), "informe.txt - Brisalde");
  // Saved without a question: there is nothing on disk to replace.
  menu("menu_archivo_guardar");
  EXPECT_EQ(prueba::leer(ruta), "1961\r\n");
  std::filesystem::remove(ruta);
  escribir_en(0, " 612,4");
  menu("menu_archivo_guardar");
  EXPECT_EQ(prueba::leer(ruta), "1961 612,4\r\n");
  // Back on disk from a run, it is followed again.
  std::filesystem::remove(ruta);
  v.seguir_fichero();
  platform::writeFileBytes(ruta, "1962\r\n");
  EXPECT_TRUE(QTest::qWaitFor([&] { return v.texto() == "1962\n"; }, 5000));
  EXPECT_TRUE(desktop.events.empty());
}

TEST_F(VisorPrueba, TheProgramsOwnFilesAreShownAndPrintedButNeverWritten) {
  // F1 in the correlation window: CR.txt from the program's folder.
  std::filesystem::copy_file(BRISALDE_PROGRAM_DIR "/CR.txt", dir.file("CR.txt"));
  const std::string original = prueba::leer(dir.file("CR.txt"));
  mostrar_ayuda(3);
  ASSERT_EQ(desktop.events.size(), 1u);
  const std::string ruta = desktop.events[0].title.substr(desktop.events[0].title.find('|') + 1);
  EXPECT_EQ(ruta, dir.file("CR.txt"));
  ASSERT_TRUE(v.abrir(ruta));
  desktop.events.clear();
  escribir_en(0, " (notas)");
  menu("menu_archivo_guardar");
  // Another name of it, in another letter case, neither.
  desktop.chooseFile(dir.file("cr.TXT"));
  menu("menu_archivo_guardar_como");
  EXPECT_EQ(prueba::leer(ruta), original);
  EXPECT_FALSE(std::filesystem::exists(dir.file("cr.TXT")));
  // Printed as it is shown.
  desktop.chooseFile(dir.file("CR.pdf"));
  menu("menu_archivo_imprimir");
  EXPECT_TRUE(std::filesystem::exists(dir.file("CR.pdf")));
  // Saved anywhere else.
  desktop.chooseFile(dir.file("notas.txt"));
  menu("menu_archivo_guardar_como");
  std::string notas = original;
  notas.insert(notas.find("\r\n"), " (notas)");
  EXPECT_EQ(prueba::leer(dir.file("notas.txt")), notas);
  EXPECT_EQ(v.windowTitle(), "notas.txt - Brisalde");
  EXPECT_EQ(desktop.events,
            (std::vector<Event>{messageEvent("No se puede utilizar " + ruta + " porque es un fichero del programa."),
                                {K::Save, ruta, "*.*"},
                                messageEvent("No se puede utilizar " + dir.file("cr.TXT") +
                                             " porque es un fichero del programa."),
                                {K::PrintDialog, "CR.txt", ""},
                                {K::Save, ruta, "*.*"}}));
}

// ---- Typing, searching, long files ----

TEST_F(VisorPrueba, AZeroWidthNoBreakSpaceIsRefusedLikeAnyOther) {
  const std::string ruta = prueba::escribir(dir, "informe.txt", "1961\r\n");
  ASSERT_TRUE(v.abrir(ruta));
  escribir_en(0, "");
  const QString bom(QChar(0xFEFF));
  teclear(edit(), bom);
  QApplication::clipboard()->setText(QStringLiteral(" 612,4") + bom);
  menu("menu_edicion_pegar");
  EXPECT_EQ(v.texto(), "1961\n");
  edit()->insertPlainText(bom);
  menu("menu_archivo_guardar");
  EXPECT_EQ(prueba::leer(ruta), "1961\r\n");
  desktop.answer(Answer::No);
  v.close();
  const std::string mensaje = "El carácter \"\xEF\xBB\xBF\" (U+FEFF) no existe en Windows-1252 y no se puede escribir";
  EXPECT_EQ(desktop.messageTexts(),
            (std::vector<std::string>{mensaje, mensaje, mensaje, "¿Desea guardar los cambios de informe.txt?"}));
}

TEST_F(VisorPrueba, ACharacterRefusedFarDownLeavesTheFileAsItWas) {
  // Megabytes go to the disk before the character is met: the file stays, no temporary is left.
  const std::string ruta = prueba::escribir(dir, "informe.txt", informe(100000, 1));
  ASSERT_TRUE(v.abrir(ruta));
  QTextCursor c(edit()->document());
  c.movePosition(QTextCursor::End);
  c.insertText(QString::fromUtf8("Ω"));
  menu("menu_archivo_guardar");
  EXPECT_EQ(prueba::leer(ruta), informe(100000, 1));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.str()), {}), 1);
  EXPECT_EQ(desktop.messageTexts(),
            std::vector<std::string>{"El carácter \"Ω\" (U+03A9) no existe en Windows-1252 y no se puede escribir"});
}

TEST_F(VisorPrueba, F3FindsTheNextMatchFromTheFindBox) {
  v.abrir(prueba::escribir(dir, "ETP.txt", "Lluvia anual\r\nlluvia de mayo\r\nNieve\r\nLLUVIA\r\n"));
  v.show();
  menu("menu_edicion_buscar");
  auto* dialogo = control<QDialog>(v, "buscar");
  auto* caja = control<QLineEdit>(*dialogo, "buscar_texto");
  ASSERT_NO_FATAL_FAILURE(prueba::activar(*dialogo));
  ASSERT_EQ(QApplication::focusWidget(), caja);
  // Real key events, through the dialog's window.
  QTest::keyClicks(caja, "lluvia");
  EXPECT_EQ(caja->text(), "lluvia");
  for (const int linea : {0, 1, 3, 0}) {
    QTest::keyClick(dialogo->windowHandle(), Qt::Key_F3);
    const QTextCursor c = edit()->textCursor();
    EXPECT_EQ(std::pair(c.blockNumber(), c.selectedText().toLower().toStdString()), std::pair(linea, std::string("lluvia")));
  }
  EXPECT_EQ(QApplication::focusWidget(), caja);
  EXPECT_EQ(desktop.events, (std::vector<Event>{{K::Modeless, "buscar", "Buscar"}}));
}

TEST_F(VisorPrueba, ALongFileIsEditedAndSavedByteForByte) {
  // Lines ended every way, accents, the undefined bytes; many lines to a paragraph.
  std::string antes;
  const int lineas = 3 * kLineasSinAgrupar;
  for (int i = 0; i < lineas; ++i)
    antes += std::to_string(i) + " Ca\xf1" "ada \x80\x81" + (i % 5 == 0 ? "\n" : i % 11 == 0 ? "\r" : "\r\n");
  const std::string ruta = prueba::escribir(dir, "serie.txt", antes);
  ASSERT_TRUE(v.abrir(ruta));
  EXPECT_LE(edit()->document()->blockCount(), lineas / kLineasPorParrafo + 2);
  // Unchanged, never rewritten.
  const struct stat st = estado(ruta);
  menu("menu_archivo_guardar");
  EXPECT_EQ(estado(ruta).st_ino, st.st_ino);
  // A line found far down, a line typed after it and one joined to the next.
  auto* buscar = control<QAction>(v, "menu_edicion_buscar");
  buscar->trigger();
  control<QLineEdit>(*control<QDialog>(v, "buscar"), "buscar_texto")->setText("20000 Ca");
  menu("menu_edicion_buscar_siguiente");
  QTextCursor c = edit()->textCursor();
  c.movePosition(QTextCursor::EndOfLine);
  edit()->setTextCursor(c);
  QTest::keyClick(edit(), Qt::Key_Return);
  QTest::keyClicks(edit(), "nueva");
  QTest::keyClick(edit(), Qt::Key_Delete);
  menu("menu_archivo_guardar");
  std::string despues;
  for (int i = 0; i < lineas; ++i) {
    despues += std::to_string(i) + " Ca\xf1" "ada \x80\x81";
    if (i == 20000) despues += "\r\nnueva";
    if (i != 20000) despues += "\r\n";
  }
  EXPECT_EQ(prueba::leer(ruta), despues);
  EXPECT_EQ(desktop.events, (std::vector<Event>{{K::Modeless, "buscar", "Buscar"}}));
}

TEST_F(VisorPrueba, ThreeClicksSelectTheLineAlsoInALongFile) {
  for (const int lineas : {100, 3 * kLineasSinAgrupar}) {
    ASSERT_TRUE(v.abrir(prueba::escribir(dir, "serie.txt", informe(lineas, 1))));
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    const QPoint punto = edit()->cursorRect(cursor_en_linea(5)).center() + QPoint(12, 0);
    QTest::mouseDClick(edit()->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    QTest::mouseClick(edit()->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    EXPECT_EQ(edit()->textCursor().selectedText().toStdString(), "5 ejecución 1") << lineas;
    EXPECT_EQ(edit()->verticalScrollBar()->value(), 0) << lineas;
  }
}

}  // namespace

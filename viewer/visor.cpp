/*
 * A main window that edits one plain text held in a QPlainTextEdit that refuses anything
 * Windows-1252 cannot hold, and keeps it in step with its file on disk. Opening, new and save all
 * end in tomar_fichero, which records the path and its stamp and, once the first screen has been
 * painted, points a QFileSystemWatcher at the file and its folder. Watcher signals, undoing back
 * to an unchanged document, and window activation all restart a 50 ms single-shot timer whose
 * timeout runs seguir_fichero. That call reloads through recargar only when the stamp differs and
 * the document has no changes, keeping the cursor's line and column and the top line. Saving
 * passes through comprobar_salida, then reemplazar_si_cambio, then escribir, which writes through
 * an atomic file and takes the new stamp.
 */
#include "viewer/visor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>

#include "common/common.h"
#include "common/salidas.h"
#include "platform/cp1252.h"
#include "platform/window_setup.h"
#include "viewer/impresion.h"

std::string pregunta_guardar(const QString& nombre) {
  return "¿Desea guardar los cambios de " + nombre.toStdString() + "?";
}

std::string pregunta_cambiado_en_disco(const QString& nombre) {
  return "El fichero " + nombre.toStdString() + " ha cambiado en el disco desde que se abrió. ¿Desea reemplazarlo?";
}

std::string mensaje_no_encontrado(const QString& buscado) {
  return "No se encuentra \"" + buscado.toStdString() + "\"";
}

namespace {

// Refuses, with a message, a text that Windows-1252 cannot hold.
bool rechazar(const QString& texto) {
  // True only when a character was found, so callers drop the input exactly when the message has
  // been shown.
  const auto c = caracter_fuera_de_cp1252(texto);
  if (c) platform::desktop().message(platform::outsideCp1252Message(*c));
  return c.has_value();
}

// The lines of a paragraph: one more than the line separators in it.
int lineas_de(const QTextBlock& parrafo) { return 1 + static_cast<int>(parrafo.text().count(QChar::LineSeparator)); }

// Both counted from 0, with lines split at paragraph ends and at line separators alike.
struct LineaColumna {
  int linea;
  int columna;
};

// The line (from 0) of a position in the document, counted as the file counts them, and the
// column in it.
LineaColumna linea_de(const QTextDocument& documento, int posicion) {
  const QTextBlock parrafo = documento.findBlock(posicion);
  int linea = 0;
  // Adds the lines of every paragraph before the one holding the position, which takes time in
  // proportion to the paragraphs above it.
  for (QTextBlock b = documento.begin(); b.isValid() && b != parrafo; b = b.next()) linea += lineas_de(b);
  const QString antes = parrafo.text().left(posicion - parrafo.position());
  return {linea + static_cast<int>(antes.count(QChar::LineSeparator)),
          static_cast<int>(antes.size() - 1 - antes.lastIndexOf(QChar::LineSeparator))};
}

// A cursor at the column of the line, each as near as the document allows.
QTextCursor cursor_en(QTextDocument& documento, int linea, int columna) {
  QTextBlock b = documento.begin();
  for (int n = lineas_de(b); b.next().isValid() && linea >= n; n = lineas_de(b)) {
    linea -= n;
    b = b.next();
  }
  const QString texto = b.text();
  qsizetype inicio = 0;
  // Skips separators to the wanted line; with too few of them, it stays on the paragraph's last
  // line.
  for (; linea > 0; --linea) {
    const qsizetype fin = texto.indexOf(QChar::LineSeparator, inicio);
    if (fin < 0) break;
    inicio = fin + 1;
  }
  // The end of that line, so that a column past it is clamped to the line's end and not carried
  // onto the next line.
  qsizetype fin = texto.indexOf(QChar::LineSeparator, inicio);
  if (fin < 0) fin = texto.size();
  QTextCursor c(b);
  c.setPosition(b.position() + static_cast<int>(std::min(inicio + columna, fin)));
  return c;
}

}  // namespace

// The text box: typed, composed, pasted and dropped text must fit Windows-1252.
class EditorCp1252 : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  // A refused key is accepted so that it goes no further; nothing is inserted.
  void keyPressEvent(QKeyEvent* e) override {
    if (rechazar(e->text()))
      e->accept();
    else
      QPlainTextEdit::keyPressEvent(e);
  }
  void inputMethodEvent(QInputMethodEvent* e) override {
    // The event still goes to the base with an empty commit, so the composition is ended without
    // inserting the refused text.
    if (rechazar(e->commitString())) e->setCommitString(QString());
    QPlainTextEdit::inputMethodEvent(e);
  }
  void insertFromMimeData(const QMimeData* source) override {
    // A refused paste inserts nothing at all; data without text goes to the base unchanged.
    if (source->hasText() && rechazar(source->text())) return;
    QPlainTextEdit::insertFromMimeData(source);
  }
  // A third click selects the line, not the whole paragraph of a long file.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // Records when and where the double click fell, for the press that may follow.
    QPlainTextEdit::mouseDoubleClickEvent(e);
    doble_clic_.start();
    donde_ = e->position().toPoint();
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint aqui = e->position().toPoint();
    // A third click is a left press within the double-click interval of the double click and
    // nearer to it than the drag distance.
    const bool tercero = e->button() == Qt::LeftButton && doble_clic_.isValid() &&
                         doble_clic_.elapsed() < QApplication::doubleClickInterval() &&
                         (aqui - donde_).manhattanLength() < QApplication::startDragDistance();
    // Invalidated on every press, so a fourth click is an ordinary one.
    doble_clic_.invalidate();
    if (!tercero) {
      QPlainTextEdit::mousePressEvent(e);
      return;
    }
    QTextCursor linea = cursorForPosition(aqui);
    // With wrapping off, a layout line ends at a line separator, so only the clicked file line is
    // selected, without its line end.
    linea.movePosition(QTextCursor::StartOfLine);
    linea.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    setTextCursor(linea);
    e->accept();
  }

 private:
  // Valid only between a double click and the next press.
  QElapsedTimer doble_clic_;
  QPoint donde_;
};

// Buscar: the text sought and its case; "Buscar siguiente" finds it again.
class DialogoBuscar : public QDialog {
 public:
  // A child of the viewer; Cancel only hides it, so the same dialog, with its text and case box,
  // is reused by Visor::buscar.
  DialogoBuscar(Visor& visor, QAction& buscar_siguiente) : QDialog(&visor) {
    setObjectName(QStringLiteral("buscar"));
    setWindowTitle(QStringLiteral("Buscar"));
    texto = new QLineEdit(this);
    texto->setObjectName(QStringLiteral("buscar_texto"));
    auto* etiqueta = new QLabel(QStringLiteral("&Buscar:"), this);
    etiqueta->setBuddy(texto);
    mayusculas = new QCheckBox(QStringLiteral("&Coincidir mayúsculas y minúsculas"), this);
    mayusculas->setObjectName(QStringLiteral("buscar_mayusculas"));
    auto* siguiente = new QPushButton(QStringLiteral("Buscar &siguiente"), this);
    siguiente->setObjectName(QStringLiteral("buscar_siguiente"));
    // Enter in the text field presses "Buscar siguiente".
    siguiente->setDefault(true);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("buscar_cancelar"));
    cancelar->setAutoDefault(false);
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(etiqueta, 0, 0);
    rejilla->addWidget(texto, 0, 1);
    rejilla->addWidget(siguiente, 0, 2);
    rejilla->addWidget(mayusculas, 1, 0, 1, 2);
    rejilla->addWidget(cancelar, 1, 2);
    // The viewer's handler reads `texto` and `mayusculas` from this dialog each time.
    connect(siguiente, &QPushButton::clicked, &visor, &Visor::buscar_siguiente);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::hide);
    // F3 finds the next match here too, also from the text box.
    addAction(&buscar_siguiente);
  }
  // Read by Visor::buscar_siguiente; an empty text sends the user back to this dialog.
  QLineEdit* texto;
  QCheckBox* mayusculas;
};

Visor::Visor(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("visor"));
  texto_ = new EditorCp1252(this);
  texto_->setObjectName(QStringLiteral("texto"));
  // Without wrapping, each file line is one layout line, which the scroll restore in recargar and
  // the triple click rely on.
  texto_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fijo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // Fixed-pitch families tried after the system's own, for systems whose fixed font is missing.
  fijo.setFamilies({fijo.family(), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                    QStringLiteral("Courier New")});
  fijo.setStyleHint(QFont::TypeWriter);
  fijo.setFixedPitch(true);
  texto_->setFont(fijo);
  // After setFont, as the tab distance is measured in the font just set.
  ajustar_tabuladores();
  setCentralWidget(texto_);
  construir_menus();
  // The title's "*" follows the modified mark.
  connect(texto_->document(), &QTextDocument::modificationChanged, this, &Visor::poner_titulo);
  seguimiento_ = new QTimer(this);
  seguimiento_->setSingleShot(true);
  // Each signal restarts the running timer, so the several signals of one file replacement end in
  // one seguir_fichero, 50 ms after the last of them.
  seguimiento_->setInterval(50);
  connect(seguimiento_, &QTimer::timeout, this, &Visor::seguir_fichero);
  // A document whose changes are undone follows its file again.
  connect(texto_->document(), &QTextDocument::modificationChanged, seguimiento_, [this](bool cambiado) {
    if (!cambiado) seguimiento_->start();
  });
  // The watch on the file costs the system some milliseconds: it starts once the first
  // screen has been painted, so that the window shows without waiting for it.
  texto_->viewport()->installEventFilter(this);
  poner_titulo();
  resize(820, 600);
}

void Visor::construir_menus() {
  using platform::addNamedAction;
  using platform::addNamedMenu;
  // Takes the platform's standard key sequences rather than fixed keys.
  const auto atajo = [](QAction* a, QKeySequence::StandardKey k) { a->setShortcuts(k); };

  QMenu* archivo = addNamedMenu(*menuBar(), QStringLiteral("&Archivo"), QStringLiteral("menu_archivo"));
  atajo(addNamedAction(*archivo, QStringLiteral("&Nuevo"), QStringLiteral("menu_archivo_nuevo"), *this,
                       [this] { nuevo(); }),
        QKeySequence::New);
  atajo(addNamedAction(*archivo, QStringLiteral("&Abrir..."), QStringLiteral("menu_archivo_abrir"), *this,
                       [this] { abrir_otro(); }),
        QKeySequence::Open);
  atajo(addNamedAction(*archivo, QStringLiteral("&Guardar"), QStringLiteral("menu_archivo_guardar"), *this,
                       [this] { guardar(); }),
        QKeySequence::Save);
  atajo(addNamedAction(*archivo, QStringLiteral("Guardar &como..."), QStringLiteral("menu_archivo_guardar_como"),
                       *this, [this] { guardar_como(); }),
        QKeySequence::SaveAs);
  archivo->addSeparator();
  atajo(addNamedAction(*archivo, QStringLiteral("&Imprimir..."), QStringLiteral("menu_archivo_imprimir"), *this,
                       [this] { imprimir(); }),
        QKeySequence::Print);
  archivo->addSeparator();
  atajo(addNamedAction(*archivo, QStringLiteral("&Salir"), QStringLiteral("menu_archivo_salir"), *this,
                       [this] { close(); }),
        QKeySequence::Quit);

  QMenu* edicion = addNamedMenu(*menuBar(), QStringLiteral("&Edición"), QStringLiteral("menu_edicion"));
  QAction* deshacer = addNamedAction(*edicion, QStringLiteral("&Deshacer"), QStringLiteral("menu_edicion_deshacer"),
                                     *this, [this] { texto_->undo(); });
  atajo(deshacer, QKeySequence::Undo);
  QAction* rehacer = addNamedAction(*edicion, QStringLiteral("&Rehacer"), QStringLiteral("menu_edicion_rehacer"),
                                    *this, [this] { texto_->redo(); });
  atajo(rehacer, QKeySequence::Redo);
  edicion->addSeparator();
  QAction* cortar = addNamedAction(*edicion, QStringLiteral("Cor&tar"), QStringLiteral("menu_edicion_cortar"), *this,
                                   [this] { texto_->cut(); });
  atajo(cortar, QKeySequence::Cut);
  QAction* copiar = addNamedAction(*edicion, QStringLiteral("&Copiar"), QStringLiteral("menu_edicion_copiar"), *this,
                                   [this] { texto_->copy(); });
  atajo(copiar, QKeySequence::Copy);
  atajo(addNamedAction(*edicion, QStringLiteral("&Pegar"), QStringLiteral("menu_edicion_pegar"), *this,
                       [this] { texto_->paste(); }),
        QKeySequence::Paste);
  edicion->addSeparator();
  atajo(addNamedAction(*edicion, QStringLiteral("&Buscar..."), QStringLiteral("menu_edicion_buscar"), *this,
                       [this] { buscar(); }),
        QKeySequence::Find);
  // Kept so that the find dialog can add it too and F3 works while the dialog has focus.
  buscar_siguiente_ = addNamedAction(*edicion, QStringLiteral("Buscar &siguiente"),
                                     QStringLiteral("menu_edicion_buscar_siguiente"), *this,
                                     [this] { buscar_siguiente(); });
  atajo(buscar_siguiente_, QKeySequence::FindNext);
  edicion->addSeparator();
  atajo(addNamedAction(*edicion, QStringLiteral("Seleccionar &todo"), QStringLiteral("menu_edicion_seleccionar_todo"),
                       *this, [this] { texto_->selectAll(); }),
        QKeySequence::SelectAll);
  // Disabled at first; the editor's availability signals enable them from then on.
  for (QAction* a : {deshacer, rehacer, cortar, copiar}) a->setEnabled(false);
  connect(texto_, &QPlainTextEdit::undoAvailable, deshacer, &QAction::setEnabled);
  connect(texto_, &QPlainTextEdit::redoAvailable, rehacer, &QAction::setEnabled);
  connect(texto_, &QPlainTextEdit::copyAvailable, cortar, &QAction::setEnabled);
  connect(texto_, &QPlainTextEdit::copyAvailable, copiar, &QAction::setEnabled);

  QMenu* ver = addNamedMenu(*menuBar(), QStringLiteral("&Ver"), QStringLiteral("menu_ver"));
  atajo(addNamedAction(*ver, QStringLiteral("&Aumentar el tamaño de la letra"), QStringLiteral("menu_ver_aumentar"),
                       *this,
                       [this] {
                         texto_->zoomIn();
                         // Zoom changes the font, so the tab stops are measured again to stay at 8
                         // blanks.
                         ajustar_tabuladores();
                       }),
        QKeySequence::ZoomIn);
  atajo(addNamedAction(*ver, QStringLiteral("&Reducir el tamaño de la letra"), QStringLiteral("menu_ver_reducir"),
                       *this,
                       [this] {
                         texto_->zoomOut();
                         ajustar_tabuladores();
                       }),
        QKeySequence::ZoomOut);
}

bool Visor::abrir(const std::string& ruta) {
  const auto fichero = leer_fichero_visor(ruta);
  if (!fichero) {
    // A failed read still replaces the text, leaving an empty untitled document with no file
    // watched.
    cargar(std::string(), QString(), std::nullopt);
    return false;
  }
  cargar(ruta, fichero->texto, fichero->sello);
  return true;
}

void Visor::cargar(const std::string& ruta, const QString& texto, std::optional<platform::FileStamp> sello) {
  texto_->setPlainText(texto);  // also clears the undo history and the modified mark
  tomar_fichero(ruta, sello);
}

void Visor::tomar_fichero(const std::string& ruta, std::optional<platform::FileStamp> sello) {
  ruta_ = ruta;
  sello_ = sello;
  poner_titulo();
  // Before the first paint the watch is deferred; eventFilter starts it then.
  if (pintado_) vigilar();
}

bool Visor::eventFilter(QObject* watched, QEvent* event) {
  // Acts only on the first paint of the text area, as `pintado_` stays true afterwards.
  if (!pintado_ && watched == texto_->viewport() && event->type() == QEvent::Paint) {
    pintado_ = true;
    // After the paint, and what changed meanwhile is seen then.
    QMetaObject::invokeMethod(
        this,
        [this] {
          vigilar();
          // Run after vigilar, so that a change between the read and the start of the watch is
          // still caught.
          seguir_fichero();
        },
        Qt::QueuedConnection);
  }
  return QMainWindow::eventFilter(watched, event);
}

void Visor::vigilar() {
  // Built on the first call and kept.
  if (!vigia_) {
    vigia_ = new QFileSystemWatcher(this);
    // A run replaces the file by renaming another over it: the folder changes, and the
    // watch on the old file ends.
    connect(vigia_, &QFileSystemWatcher::fileChanged, seguimiento_, qOverload<>(&QTimer::start));
    connect(vigia_, &QFileSystemWatcher::directoryChanged, seguimiento_, qOverload<>(&QTimer::start));
  }
  // Every earlier path is dropped first, so only the current file and its folder are watched.
  if (!vigia_->files().isEmpty()) vigia_->removePaths(vigia_->files());
  if (!vigia_->directories().isEmpty()) vigia_->removePaths(vigia_->directories());
  vigilado_.reset();
  if (ruta_.empty()) return;
  const QFileInfo fichero(QString::fromStdString(ruta_));
  // The folder is watched even when the file is missing, so a file that appears there is noticed.
  if (fichero.absoluteDir().exists()) vigia_->addPath(fichero.absolutePath());
  const auto id = platform::fileId(ruta_);
  // `vigilado_` is set only when the id is known and the watch was added; otherwise it stays empty
  // and the next seguir_fichero that finds a stamp tries again.
  if (id && vigia_->addPath(fichero.absoluteFilePath())) vigilado_ = id;
}

void Visor::seguir_fichero() {
  if (ruta_.empty()) return;
  const auto ahora = platform::fileStamp(ruta_);
  // Another file at the path, or the first one back: the watch moves to it.
  if (pintado_ && ahora && ahora->id != vigilado_) vigilar();
  // A file that is gone keeps the text; the same stamp means nothing changed; a modified document
  // keeps the user's changes.
  if (!ahora || ahora == sello_ || texto_->document()->isModified()) return;
  // A file that cannot be read now leaves the document as it is, and no message is shown.
  if (const auto fichero = leer_fichero_visor(ruta_)) recargar(*fichero);
}

void Visor::recargar(const FicheroVisor& fichero) {
  QTextDocument& documento = *texto_->document();
  // The top visible line comes from the character at the viewport's top-left corner.
  const int arriba = linea_de(documento, texto_->cursorForPosition(QPoint(0, 0)).position()).linea;
  const auto [linea, columna] = linea_de(documento, texto_->textCursor().position());
  const int horizontal = texto_->horizontalScrollBar()->value();

  // Also clears the undo history and the modified mark, so the reload cannot be undone.
  texto_->setPlainText(fichero.texto);
  sello_ = fichero.sello;

  texto_->setTextCursor(cursor_en(documento, linea, columna));
  // The same line on top: its paragraph laid out first, so that its lines are counted.
  const QTextCursor tope = cursor_en(documento, arriba, 0);
  const QTextBlock parrafo = tope.block();
  // Called only to lay out the paragraph, so that its layout exists and its firstLineNumber
  // counts.
  documento.documentLayout()->blockBoundingRect(parrafo);
  // lineNumber may be -1 for a line not found; max with 0 below falls back to the paragraph's
  // first line.
  const int dentro = parrafo.layout()->lineForTextPosition(tope.positionInBlock()).lineNumber();
  // The vertical bar of a plain text edit counts layout lines, which with wrapping off are the
  // file's lines.
  texto_->verticalScrollBar()->setValue(parrafo.firstLineNumber() + std::max(dentro, 0));
  texto_->horizontalScrollBar()->setValue(horizontal);
}

void Visor::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Back from another window: the file may have changed meanwhile.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) seguir_fichero();
}

QString Visor::texto() const {
  // toPlainText would turn non-breaking spaces into blanks.
  QString t = texto_->document()->toRawText();
  // Both separators become "\n", as the document splits lines at either of them.
  t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  t.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return t;
}

QString Visor::nombre() const {
  return ruta_.empty() ? QStringLiteral("Sin título") : QFileInfo(QString::fromStdString(ruta_)).fileName();
}

void Visor::poner_titulo() {
  const QString marca = texto_->document()->isModified() ? QStringLiteral("*") : QString();
  setWindowTitle(marca + nombre() + QStringLiteral(" - Brisalde"));
}

void Visor::ajustar_tabuladores() {
  // One tab is 8 blanks wide: a space 7.5 px wide gives stops every 60 px.
  texto_->setTabStopDistance(8 * QFontMetricsF(texto_->font()).horizontalAdvance(QLatin1Char(' ')));
}

bool Visor::seguir_sin_cambios() {
  if (!texto_->document()->isModified()) return true;
  // Asked only when the document has unsaved changes.
  switch (platform::desktop().askYesNoCancel(pregunta_guardar(nombre()))) {
    case platform::Answer::Yes:
      // A cancelled or failed save keeps the user on the document.
      return guardar();
    case platform::Answer::No:
      return true;
    case platform::Answer::Cancel:
      break;
  }
  return false;
}

void Visor::closeEvent(QCloseEvent* event) {
  if (seguir_sin_cambios())
    event->accept();
  else
    event->ignore();
}

void Visor::nuevo() {
  if (seguir_sin_cambios()) cargar(std::string(), QString(), std::nullopt);
}

void Visor::abrir_otro() {
  if (!seguir_sin_cambios()) return;
  // The dialog starts at the current file, and after showOpen it holds the chosen path.
  dialogo_.fileName = ruta_;
  if (!dialogo_.showOpen()) return;
  const auto fichero = leer_fichero_visor(dialogo_.fileName);
  if (!fichero) {
    platform::desktop().message(mensaje_lectura(dialogo_.fileName));
    return;
  }
  cargar(dialogo_.fileName, fichero->texto, fichero->sello);
}

bool Visor::guardar() {
  // An untitled document takes its name in the save dialog.
  if (ruta_.empty()) return guardar_como();
  // A file that was not changed is never rewritten; one that is gone is written anew.
  if (!texto_->document()->isModified() && platform::fileStamp(ruta_)) return true;
  // The checks run in order: the question about a change on disk comes only when comprobar_salida
  // passes, and nothing is written when either refuses.
  return comprobar_salida(ruta_, std::span<const std::string>()) && reemplazar_si_cambio() && escribir(ruta_);
}

bool Visor::guardar_como() {
  dialogo_.fileName = ruta_;
  // Until a name is chosen that is new or may be replaced; "No" to the question brings the
  // dialog back with the name chosen.
  for (;;) {
    if (!dialogo_.showSave()) return false;
    const std::string destino = dialogo_.fileName;
    // Compared as files, not as spelled paths, so another spelling of the same file counts as the
    // same.
    const bool mismo = !ruta_.empty() && platform::sameFile(destino, ruta_);
    // The file itself, unchanged: nothing to write.
    if (mismo && !texto_->document()->isModified()) {
      // Takes the path as chosen, with the stamp already held.
      tomar_fichero(destino, sello_);
      return true;
    }
    // A refused destination ends the save, and the dialog does not come back.
    if (!comprobar_salida(destino, std::span<const std::string>())) return false;
    // The document's own file asks only when it changed on disk; any other is asked about,
    // as the dialog itself asks nothing.
    if (mismo) return reemplazar_si_cambio() && escribir(destino);
    // When mayReplace returns false, the loop shows the dialog again with the name chosen.
    if (platform::mayReplace(platform::desktop(), destino)) return escribir(destino);
  }
}

bool Visor::reemplazar_si_cambio() {
  const auto ahora = platform::fileStamp(ruta_);
  // True when the file is gone (it is written anew) or unchanged since read; otherwise the user
  // decides.
  return !ahora || ahora == sello_ || platform::desktop().ask(pregunta_cambiado_en_disco(nombre()));
}

bool Visor::escribir(const std::string& ruta) {
  // Written as it is encoded; a character refused on the way leaves the file as it was.
  platform::AtomicFile fichero(ruta);
  // Each encoded chunk goes into the atomic file; a refused character returns before commit, so
  // the file on disk is untouched.
  const auto rechazado = volcar_documento(*texto_->document(), [&](std::string_view trozo) { fichero.write(trozo); });
  if (rechazado) {
    platform::desktop().message(platform::outsideCp1252Message(*rechazado));
    return false;
  }
  if (!fichero.commit()) {
    platform::desktop().message(mensaje_escritura(ruta));
    return false;
  }
  // Emits modificationChanged, which starts the follow timer; tomar_fichero sets the new stamp
  // before that timer runs, so the file just written is not read back.
  texto_->document()->setModified(false);
  tomar_fichero(ruta, platform::fileStamp(ruta));
  return true;
}

void Visor::imprimir() {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setDocName(nombre());
  // The print job is named after the path, or after "Sin título" for a new document.
  platform::desktop().printDocument(impresora, ruta_.empty() ? nombre().toStdString() : ruta_, [this](QPrinter& p) {
    // imprimir_texto gives -1 when the printer could not be started, which is passed on as false.
    return imprimir_texto(p, texto(), texto_->font()) >= 0;
  });
}

void Visor::buscar() {
  // Built once, on first use.
  if (!buscar_) buscar_ = new DialogoBuscar(*this, *buscar_siguiente_);
  const QString seleccion = texto_->textCursor().selectedText();
  // Only a selection within one line is taken, as the search field holds a single line.
  if (!seleccion.isEmpty() && !seleccion.contains(QChar::ParagraphSeparator) &&
      !seleccion.contains(QChar::LineSeparator))
    buscar_->texto->setText(seleccion);
  buscar_->texto->selectAll();
  buscar_->texto->setFocus();
  platform::desktop().showModeless(*buscar_);
}

void Visor::buscar_siguiente() {
  if (!buscar_ || buscar_->texto->text().isEmpty()) {
    buscar();
    return;
  }
  const QString buscado = buscar_->texto->text();
  QTextDocument::FindFlags modo;
  if (buscar_->mayusculas->isChecked()) modo |= QTextDocument::FindCaseSensitively;
  // Searches forward from the cursor, which after a find holds the previous match, so repeated
  // finds move on.
  QTextCursor hallado = texto_->document()->find(buscado, texto_->textCursor(), modo);
  if (hallado.isNull()) hallado = texto_->document()->find(buscado, 0, modo);  // on from the top
  if (hallado.isNull()) {
    platform::desktop().message(mensaje_no_encontrado(buscado));
    return;
  }
  // Selecting the match also scrolls it into view.
  texto_->setTextCursor(hallado);
}

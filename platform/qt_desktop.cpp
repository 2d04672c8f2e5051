#include "qt_desktop.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QWidget>

#include "printing.h"

namespace platform {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A box that shows its text exactly as given: a path or a title may hold "<", "&" or what
// looks like a tag, and the text's own line breaks stay.
void plainText(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }

// Ends a local event loop when the watched window is hidden or destroyed.
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget& w, QEventLoop& loop) : loop_(loop) { w.installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    // A minimised window gets a Hide event too but stays visible.
    if (e->type() == QEvent::Hide && !static_cast<QWidget*>(o)->isVisible()) loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

std::string patterns(const std::string& p) {
  // "*.*" hides files without a dot; "*" shows them all. Patterns are separated by blanks.
  std::string out;
  for (size_t i = 0; i < p.size(); ++i) {
    if (p.compare(i, 3, "*.*") == 0) {
      out += '*';
      i += 2;
    } else {
      out += p[i] == ';' ? ' ' : p[i];
    }
  }
  return out;
}

}  // namespace

std::string qtFilter(const std::string& filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::string out;
  for (size_t i = 0; i < parts.size(); i += 2) {
    const bool paired = i + 1 < parts.size();
    const std::string pat = patterns(paired ? parts[i + 1] : parts[i]);
    std::string desc = paired ? parts[i] : (pat == "*" ? "Todos los archivos" : parts[i]);
    if (!out.empty()) out += ";;";
    out += desc + " (" + pat + ")";
  }
  return out;
}

char decimalSeparatorOf(const QLocale& locale) {
  // By code points: some locales write their digits beyond the first plane (Chakma, Adlam).
  for (const char32_t c : locale.toString(4.0 / 5.0).toUcs4()) {
    if (QChar::isDigit(c)) continue;
    const bool escribible = c > 0x20 && c < 0x7F && c != '+' && c != '-';
    return escribible ? static_cast<char>(c) : '.';
  }
  return '.';
}

char systemDecimalSeparator() { return decimalSeparatorOf(QLocale::system()); }

void QtDesktop::message(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, q(title), q(text));
  plainText(box);
  box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
  box.exec();
}

bool QtDesktop::ask(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::Question, q(title), q(text));
  plainText(box);
  QPushButton* yes = box.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
  box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
  box.exec();
  return box.clickedButton() == yes;
}

Answer QtDesktop::askYesNoCancel(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::Question, q(title), q(text));
  plainText(box);
  QPushButton* yes = box.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
  // The reject role makes it the button of Esc and of the close box too.
  box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
  box.exec();
  if (box.clickedButton() == yes) return Answer::Yes;
  if (box.clickedButton() == no) return Answer::No;
  return Answer::Cancel;
}

std::unique_ptr<QFileDialog> fileDialog(const std::string& filter, const std::string& fileName, bool save) {
  auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), QString(), QString(),
                                              q(qtFilter(filter)));
  // Qt's own dialog, so that it speaks the program's language rather than the desktop's.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The original asked nothing before a file was replaced.
  if (save) dialog->setOption(QFileDialog::DontConfirmOverwrite);
  if (!fileName.empty()) dialog->selectFile(q(fileName));
  return dialog;
}

namespace {

std::optional<std::string> runFileDialog(const std::string& filter, const std::string& fileName, bool save) {
  auto owned = fileDialog(filter, fileName, save);
  // A window that goes away while the dialog is open takes its child dialog with it.
  const QPointer<QFileDialog> dialog(owned.get());
  const int result = owned->exec();
  if (!dialog) {
    (void)owned.release();
    return std::nullopt;
  }
  if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog->selectedFiles().constFirst();
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace

std::optional<std::string> QtDesktop::openFile(const std::string& filter, const std::string& fileName) {
  return runFileDialog(filter, fileName, false);
}

std::optional<std::string> QtDesktop::saveFile(const std::string& filter, const std::string& fileName) {
  return runFileDialog(filter, fileName, true);
}

void QtDesktop::showModal(QWidget& window) {
  QPointer<QWidget> guard(&window);
  QEventLoop loop;
  HideWatcher watcher(window, loop);
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  window.raise();
  window.activateWindow();
  if (window.isVisible()) loop.exec();
  if (guard) guard->removeEventFilter(&watcher);
}

void QtDesktop::showModeless(QWidget& window) {
  // A window shown modal before keeps blocking the others unless told otherwise.
  if (!window.isVisible()) window.setWindowModality(Qt::NonModal);
  window.show();
  window.raise();
  window.activateWindow();
}

bool QtDesktop::printDocument(QPrinter& printer, const std::string& document, const PaintPages& paint) {
  if (!printerInstalled()) return printToPdf(*this, printer, document, paint);
  if (!showPrintDialog(printer, QApplication::activeWindow())) return false;
  return paintOrTell(*this, &printer, paint);
}

bool QtDesktop::printWindow(QWidget& window, const std::vector<std::string>& inputs) {
  if (!printerInstalled()) return printWindowToPdf(*this, window, inputs);
  // Qt's choice: the default printer, or the first one when none is the default.
  return paintOrTell(*this, nullptr, [&window](QPrinter& p) { return paintWindow(window, p); });
}

bool QtDesktop::startProgram(const std::string& program, const std::vector<std::string>& args) {
  QStringList list;
  for (const auto& a : args) list << q(a);
  return QProcess::startDetached(q(program), list);
}

void QtDesktop::setBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The caller waits without returning to the event loop: the cursor is shown now.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace platform
